// The Hotwater tab in the main window's data book over the "modules" house (non-rating, Hotwater
// ticked; an electric storage system with a shower and an LPG storage system with a bath, solar
// collectors and a pellet booster), driven through its widgets.
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <string>

#include "building/designvariation.h"
#include "building/project.h"
#include "config/globals.h"
#include "databook/databook.h"
#include "grid/sortgrid.h"
#include "hotwater/hotwaterpage.h"
#include "hotwater/hotwaters.h"
#include "hotwater/hotwatertables.h"
#include "hotwater/hotwatermodule.h"
#include "main/mainwindow.h"
#include "mainfixture.h"
#include "platform/clock.h"
#include "platform/toolkit.h"
#include "reportfixtures.h"

using namespace zor;

namespace {

class HotwaterPage : public zortest::MainWindowTest {
protected:
    HotwaterPage() {
        // The house first (it starts the program afresh), then the program folder's configuration.
        fixture = zortest::MakeReportFixture("modules");
        // Starting afresh put the program's own seams back: the test's are installed again.
        SetUserInterface(&recording.ui);
        SetDialogRunner(&dialogs.runner);
        SetHelpRouter(&help);
        // Comes after the seams are back in place, so whatever the configuration reports or asks
        // goes to the test's own recorders.
        Configure();
        project = fixture.Project.get();
        project->FileName = Folder() + "PROJECTS/ModuleHouse.PRO";
        CurrentProject = project;
        list = static_cast<THotwaters*>(project->Current()->Hotwaters.get());
    }
    // The window goes first, while the project it shows is still the current one. The clock is put
    // back for the tests that follow.
    ~HotwaterPage() override {
        window.reset();
        CurrentProject = nullptr;
        Clock::reset();
    }

    // The main window opens the project's data book and the user shows the Hotwater tab. The main
    // window loads the modules' tables when it starts: a test's own rows go in after that.
    void Open(const std::function<void()>& afterStart = {}) {
        // The tables are loaded while the window is made, and the data book reads them when it is
        // created, so the step in between is the one chance to change them for a test.
        window = std::make_unique<TfrmMain>();
        window->resize(1000, 1000);
        window->show();
        if (afterStart) afterStart();
        window->CreateDatabook();
        book = window->Databook;
        // A failed assertion in here leaves Open but not the test that called it, which would go
        // on with null pointers.
        ASSERT_TRUE(book->TabShown(dpHotwater)) << "non-rating with Hotwater ticked shows the tab";
        page = dynamic_cast<TfrmHotwaterMain*>(book->Page(dpHotwater));
        ASSERT_NE(page, nullptr);
        content = page->frmHotwaterContent;
        detail = content->frmHotwater;
        // The tests read cells and move rows through the core of the grid, without the mouse. Its
        // row 0 is the header, so grid row n shows the system at index n - 1.
        grid = &content->frmHotwaters->grdMaster->Core();
        book->pgcDesign->setCurrentWidget(book->TabSheet(dpHotwater));
        ASSERT_EQ(book->ActivePage(), dpHotwater);
    }

    void Select(int row) { grid->SetRow(row); }
    // The user picks an entry of a drop-down list.
    static void Choose(QComboBox* list, const QString& entry) {
        const int index = list->findText(entry);
        ASSERT_GE(index, 0) << entry.toStdString();
        // Setting the index from code does not send the signal that a user's choice sends, so
        // activated is emitted by hand afterwards.
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    // Selecting everything first makes the keys replace the old value. The text is only typed: no
    // Enter follows, so the edit stays pending until the test does something about it.
    static void Type(TSpinField* field, const QString& text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& m : recording.ui.messages) texts.push_back(m.message);
        return texts;
    }
    std::string Heading(QLineEdit* edit) const { return edit->text().toStdString(); }

    zortest::ReportFixture fixture;
    TProject* project = nullptr;
    // Points into the fixture's project and does not own the list.
    THotwaters* list = nullptr;
    std::unique_ptr<TfrmMain> window;
    // These pointers are set by Open, belong to the window and are valid only as long as it lives.
    TfrmDatabook* book = nullptr;
    TfrmHotwaterMain* page = nullptr;
    TfrmHotwaterContent* content = nullptr;
    TfrmHotwater* detail = nullptr;
    SortGridCore* grid = nullptr;
};

TEST_F(HotwaterPage, NewAndDeleteKeepTheLimitTheShowerAndTheNumbering) {
    Open();
    // The header and the two systems of the house.
    ASSERT_EQ(grid->RowCount(), 3);
    EXPECT_EQ(grid->Cells(1, 1), "Electricity Storage");
    EXPECT_EQ(grid->Cells(1, 2), "Gas Storage");

    // Emptied: nothing to select or delete, a greyed detail and a heading of zeros.
    content->frmHotwaters->btnDelete->click();
    content->frmHotwaters->btnDelete->click();
    EXPECT_EQ(list->GetCount(), 0);
    EXPECT_FALSE(content->frmHotwaters->grdMaster->isEnabled());
    EXPECT_FALSE(content->frmHotwaters->btnDelete->isEnabled());
    EXPECT_FALSE(detail->cmbMainHeaterType->isEnabled());
    EXPECT_EQ(Heading(page->frmHotwaterHeading->edtAnnualEnergyDemand), "0.00");
    EXPECT_EQ(Heading(page->frmHotwaterHeading->edtEmissions), "0.00");
    // With no system there is no rating, and the field shows a bare 0, not the two decimals of the
    // other fields.
    EXPECT_EQ(Heading(page->frmHotwaterHeading->edtStarRating), "0");
    EXPECT_TRUE(Messages().empty()) << "Delete asks nothing";

    // Starting from an empty list reaches the limit with three new systems and also shows which of
    // them gets the shower.
    for (int i = 0; i < 3; ++i) content->frmHotwaters->btnNew->click();
    ASSERT_EQ(list->GetCount(), 3);
    EXPECT_TRUE(list->GetHotwater(0)->hwHasHotwaterShower) << "the first system serves the shower";
    EXPECT_FALSE(list->GetHotwater(1)->hwHasHotwaterShower);
    EXPECT_FALSE(list->GetHotwater(2)->hwHasHotwaterShower);
    EXPECT_EQ(content->CurrentSystem(), list->GetHotwater(2)) << "a new system is the one shown";
    EXPECT_TRUE(detail->cmbMainHeaterType->isEnabled()) << "a new system's heater can be chosen";
    EXPECT_NE(Heading(page->frmHotwaterHeading->edtAnnualEnergyDemand), "0.00");

    // The fourth is refused with a message and the list keeps its three systems.
    content->frmHotwaters->btnNew->click();
    EXPECT_EQ(list->GetCount(), 3);
    ASSERT_EQ(Messages(), std::vector<std::string>{"There is currently a limit of only 3 hotwater systems to a house"});

    // The codes identify the systems independently of their position, so the checks after the
    // delete can tell which ones are left.
    const int first = list->GetHotwater(0)->boCode, third = list->GetHotwater(2)->boCode;
    // Deletes the middle one. The third system moves up, keeps its code and takes number 2, in the
    // list and in the first column of the grid.
    Select(2);
    content->frmHotwaters->btnDelete->click();
    ASSERT_EQ(list->GetCount(), 2);
    EXPECT_EQ(list->GetHotwater(0)->boCode, first);
    EXPECT_EQ(list->GetHotwater(1)->boCode, third);
    EXPECT_EQ(list->GetHotwater(0)->hwSystemNumber, 1);
    EXPECT_EQ(list->GetHotwater(1)->hwSystemNumber, 2);
    EXPECT_EQ(grid->Cells(0, 2), "2");
}

TEST_F(HotwaterPage, OnlyANewSystemsHeaterTypeCanChangeUntilItsFirstApply) {
    Open();
    Select(1);
    EXPECT_FALSE(detail->cmbMainHeaterType->isEnabled()) << "a stored system keeps its heater";
    EXPECT_FALSE(detail->frmElecStorage->isHidden());

    content->frmHotwaters->btnNew->click();
    ASSERT_TRUE(detail->cmbMainHeaterType->isEnabled());
    // The panel for the chosen heater appears at once, while the system itself takes the new type
    // only at Apply.
    Choose(detail->cmbMainHeaterType, QStringLiteral("Electricity Heat Pump"));
    EXPECT_FALSE(detail->frmElecPump->isHidden());
    EXPECT_TRUE(detail->frmStorage->isHidden());
    EXPECT_TRUE(detail->btnApply->isEnabled());
    detail->btnApply->click();
    EXPECT_EQ(list->GetHotwater(2)->hwHeaterType, hwhtElecHeatPump);
    EXPECT_EQ(grid->Cells(1, 3), "Electricity Heat Pump");
    EXPECT_FALSE(detail->cmbMainHeaterType->isEnabled()) << "applied once, the heater is fixed";
}

TEST_F(HotwaterPage, ShowerAndBathCannotBothBeConnected) {
    Open();
    // The electric system serves the shower, the gas one the bath.
    Select(1);
    ASSERT_TRUE(detail->rbShowers->isChecked());
    // Refused with the first message, because this system still serves a shower.
    detail->rbBath->click();
    Select(2);
    ASSERT_TRUE(detail->rbBath->isChecked());
    detail->rbShowers->click();
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "Dwelling has shower(s), please unselect all shower(s) and then select bath(s)",
                              "Dwelling has bath(s), please unselect all baths and then select shower(s)"}));
    EXPECT_TRUE(detail->rbBath->isChecked()) << "the refused choice is undone";
    EXPECT_FALSE(detail->rbShowers->isChecked());
    EXPECT_FALSE(detail->grpBath->isHidden());
    EXPECT_TRUE(detail->grpShower->isHidden());
    // A refused choice leaves nothing to apply, so moving to another row will not write it either.
    EXPECT_FALSE(detail->EditsPending());
    EXPECT_TRUE(list->GetHotwater(1)->hwHasHotwaterBath);
    EXPECT_FALSE(list->GetHotwater(1)->hwHasHotwaterShower);

    // With the shower unticked and applied, the dwelling has no shower left: the bath can be chosen.
    Select(1);
    // The check goes by what is stored, so the unticked shower has to be applied before the bath
    // is tried again.
    detail->chkShower->click();
    detail->btnApply->click();
    ASSERT_FALSE(list->GetHotwater(0)->hwHasHotwaterShower);
    detail->rbBath->click();
    // Still the two messages from above: this time the choice went through, and it ticked the bath
    // as well.
    EXPECT_EQ(Messages().size(), 2u);
    EXPECT_TRUE(detail->chkBath->isChecked());
    detail->btnApply->click();
    EXPECT_TRUE(list->GetHotwater(0)->hwHasHotwaterBath);
}

TEST_F(HotwaterPage, AWELSRatingStoresItsTableFlowAndUntickingSetsNinePointFive) {
    Open();
    Select(1);
    TfrmHotwaterShower* shower = detail->frmShower;
    ASSERT_FALSE(shower->isHidden());
    // Ticking the box picks the lowest rating and locks the flow field, because the flow now comes
    // from the table of ratings.
    shower->chkIsWELSRated->click();
    EXPECT_EQ(shower->cmbWELSRating->currentText(), QStringLiteral("0 Star (>16.0)"));
    EXPECT_FALSE(shower->spnFlowRate->isEnabled());
    Choose(shower->cmbWELSRating, QStringLiteral("3 Star (7.5-9.0)"));
    // The flow taken for a rating is the upper end of its range: 9.0 for 7.5 to 9.0.
    EXPECT_EQ(shower->spnFlowRate->Text(), QStringLiteral("9.0"));
    detail->btnApply->click();
    // A reference to the stored shower, so it shows the state after each Apply without being
    // fetched again.
    const THotwaterShower& stored = *list->GetHotwater(0)->Shower;
    EXPECT_TRUE(stored.hwsIsWELSRated);
    EXPECT_EQ(stored.hwsWELSRating, hws3Star);
    EXPECT_FLOAT_EQ(stored.hwsFlowRate, 9.0f);

    shower->chkIsWELSRated->click();
    EXPECT_EQ(shower->spnFlowRate->Text(), QStringLiteral("9.5"));
    // An index of -1 means that no rating is shown, and the flow can be typed again.
    EXPECT_EQ(shower->cmbWELSRating->currentIndex(), -1);
    EXPECT_TRUE(shower->spnFlowRate->isEnabled());
    detail->btnApply->click();
    EXPECT_FALSE(stored.hwsIsWELSRated);
    EXPECT_FLOAT_EQ(stored.hwsFlowRate, 9.5f);
}

TEST_F(HotwaterPage, TheMaintenanceRateIsStoredPerHourAndHeldToItsUnitsMaximum) {
    Open();
    Select(2);
    THotwater& gas = *list->GetHotwater(1);
    ASSERT_FALSE(gas.hwIsConnectedToCentralHeating);
    TfrmHotwaterStorage* storage = detail->frmStorage;
    ASSERT_FALSE(storage->isHidden());
    EXPECT_EQ(storage->cmbFuel->currentText(), QStringLiteral("LPG"));

    Type(storage->spnMaintenanceRate, QStringLiteral("1"));
    Choose(storage->cmbMaintenanceUnit, QStringLiteral("kW"));
    detail->btnApply->click();
    // The stored rate is in megajoules per hour whatever unit is shown: 1 kW is 3.6 MJ/h. Over 24
    // hours that makes the 86.4 expected below.
    EXPECT_FLOAT_EQ(gas.hwMaintenanceRate, 3.6f);
    EXPECT_EQ(gas.hwMaintenanceRateUnit, hwrutkW);
    // The calculation multiplies fractions that are not exact in binary, hence a tolerance in
    // place of equality.
    EXPECT_NEAR(gas.GethwDailyMaintenanceRateCalc(), 86.4, 1e-4);

    Choose(storage->cmbMaintenanceUnit, QStringLiteral("MJ/hr"));
    Type(storage->spnMaintenanceRate, QStringLiteral("6"));
    // The limit depends on the unit chosen; in MJ/hr it is 5. Apply then reports the value, brings
    // the field to 5.00 and stops, and the edit stays pending so that the user can confirm the
    // corrected figure.
    detail->btnApply->click();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Entered value of 6 exceeded allowed range of [0 - 5]"});
    EXPECT_EQ(storage->spnMaintenanceRate->Text(), QStringLiteral("5.00"));
    EXPECT_FLOAT_EQ(gas.hwMaintenanceRate, 3.6f) << "the refused Apply wrote nothing";
    EXPECT_TRUE(detail->EditsPending());

    // Enter in the field answers a rate past the maximum the same way and applies nothing.
    Type(storage->spnMaintenanceRate, QStringLiteral("7"));
    QTest::keyClick(storage->spnMaintenanceRate, Qt::Key_Return);
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[1], "Entered value of 7 exceeded allowed range of [0 - 5]");
    EXPECT_EQ(storage->spnMaintenanceRate->Text(), QStringLiteral("5.00"));
    EXPECT_FLOAT_EQ(gas.hwMaintenanceRate, 3.6f);

    // The field now holds the 5.00 it was brought to, and a second Apply takes it without a
    // conversion, because the unit is already megajoules per hour.
    detail->btnApply->click();
    EXPECT_FLOAT_EQ(gas.hwMaintenanceRate, 5.0f);
    EXPECT_EQ(gas.hwMaintenanceRateUnit, hwrutMJh);
}

TEST_F(HotwaterPage, ASlopeThatIsNoChoiceIsKeptUntilOneIsChosen) {
    // Set before the page is opened, since the page has to meet the odd value when it loads the
    // system.
    list->GetHotwater(1)->Solar->hwsCollectorSlope = 45;
    Open();
    Select(2);
    TfrmHotwaterSolar* solar = detail->frmSolar;
    ASSERT_FALSE(solar->isHidden());
    EXPECT_EQ(solar->cmbSlope->currentIndex(), -1);
    // Changing another field makes Apply write the solar data. With nothing chosen in the slope
    // list, the stored 45 must not be overwritten.
    Type(solar->spnCollectorArea, QStringLiteral("4.2"));
    detail->btnApply->click();
    EXPECT_FLOAT_EQ(list->GetHotwater(1)->Solar->hwsCollectionArea, 4.2f);
    EXPECT_FLOAT_EQ(list->GetHotwater(1)->Solar->hwsCollectorSlope, 45.0f);
    Choose(solar->cmbSlope, QStringLiteral("40"));
    detail->btnApply->click();
    EXPECT_FLOAT_EQ(list->GetHotwater(1)->Solar->hwsCollectorSlope, 40.0f);
}

TEST_F(HotwaterPage, AnEfficiencyAndARatedHeatPumpsLoadSurviveAReload) {
    Open();
    content->frmHotwaters->btnNew->click();
    Choose(detail->cmbMainHeaterType, QStringLiteral("Electricity Instantaneous"));
    Type(detail->frmElecInstant->spnEfficiency, QStringLiteral("0.9"));
    detail->btnApply->click();
    // Going to another row and back fills the fields again from the stored system, so the text
    // checked next is not just what was typed.
    Select(1);
    Select(3);
    EXPECT_EQ(detail->frmElecInstant->spnEfficiency->Text(), QStringLiteral("0.90"));
    EXPECT_FLOAT_EQ(list->GetHotwater(2)->hwConversionEfficiency, 0.9f);

    // The house is at its limit of three, and the heater of an applied system can no longer be
    // changed. The heat pump therefore needs a system of its own, and the old one has to go first.
    content->frmHotwaters->btnDelete->click();
    content->frmHotwaters->btnNew->click();
    Choose(detail->cmbMainHeaterType, QStringLiteral("Electricity Heat Pump"));
    TfrmHotwaterElecPump* pump = detail->frmElecPump;
    // The assumed load counts only for a rated pump, so its field opens when the box is ticked.
    EXPECT_FALSE(pump->spnAssumedLoad->isEnabled());
    pump->chkRated->click();
    EXPECT_TRUE(pump->spnAssumedLoad->isEnabled());
    Type(pump->spnAssumedLoad, QStringLiteral("38.5"));
    detail->btnApply->click();
    Select(1);
    Select(3);
    EXPECT_TRUE(pump->chkRated->isChecked());
    EXPECT_EQ(pump->spnAssumedLoad->Text(), QStringLiteral("38.50"));
    EXPECT_TRUE(list->GetHotwater(2)->hwsIsStandardRated);
    EXPECT_FLOAT_EQ(list->GetHotwater(2)->hwsAssumedLoad, 38.5f);
}

TEST_F(HotwaterPage, TheHeadingShowsTheTotalsAndFollowsARatingModeChange) {
    Open();
    const auto& h = *page->frmHotwaterHeading;
    EXPECT_EQ(h.lblEnergyUnit->text(), QStringLiteral("GJ/yr"));
    // The figure shown is the net demand and the control losses of all systems together, and it is
    // compared as text with two decimals, just as the user sees it.
    EXPECT_EQ(Heading(h.edtAnnualEnergyDemand),
              FloatToStrDec2(list->GethwTotalNetEnergyDemand() + list->GethwTotalControlLosses()));
    EXPECT_EQ(Heading(h.edtEmissions), FloatToStrDec2(list->GethwTotalAnnualEmissions()));
    EXPECT_EQ(Heading(h.edtStarRating), FloatToStrDec2(list->GethwStarRating()));
    EXPECT_NE(Heading(h.edtEmissions), "0.00");

    // The data book tells the page after a change of rating mode or defaults.
    const std::string before = Heading(h.edtAnnualEnergyDemand);
    // Written straight into the system, past the page, so the heading knows nothing of it until
    // the data book passes the change on.
    list->GetHotwater(0)->hwTankVolume = 400;
    book->HotwaterRatingModeChanged(true);
    // Guards the next check: without a visible change, a heading that was never refreshed could
    // pass for a fresh one.
    EXPECT_NE(Heading(h.edtAnnualEnergyDemand), before);
    EXPECT_EQ(Heading(h.edtAnnualEnergyDemand),
              FloatToStrDec2(list->GethwTotalNetEnergyDemand() + list->GethwTotalControlLosses()));
}

TEST_F(HotwaterPage, TheZeroEmissionSwitchShowsKilowattHours) {
    // Set before the page is opened, because the units are chosen while it is being built.
    Program().ProjectHevzo = true;
    Open();
    const auto& h = *page->frmHotwaterHeading;
    EXPECT_EQ(h.lblEnergyUnit->text(), QStringLiteral("kWh/yr"));
    EXPECT_EQ(Heading(h.edtAnnualEnergyDemand),
              FloatToStrDec2(list->GethwTotalNetEnergyDemandkWh() + list->GethwTotalControlLosseskWh()));
    Select(1);
    // The switch reaches the results of the single system too, not only the totals in the heading.
    EXPECT_EQ(detail->ResultField(QStringLiteral("Annual Energy Demand"))->text().toStdString(),
              FormatFixed(list->GetHotwater(0)->GethwAnnualEnergyDemandkWh(), 2));
}

TEST_F(HotwaterPage, TheReferenceDialogTakesACoefficientAboveOne) {
    Open();
    // The answer is queued before the click, because the click runs the dialog to its end and the
    // runner needs the answer during that time. When the call returns the dialog is closed, so
    // what was noted in it can be checked.
    auto answer = [this](std::function<void(TfrmHotwaterReference&)> act) {
        dialogs.runner.answers.push_back([act](QDialog& d) { act(static_cast<TfrmHotwaterReference&>(d)); });
        page->frmHotwaterHeading->btnReference->click();
    };
    QString shown;
    answer([&](TfrmHotwaterReference& d) {
        shown = d.spnStarRatingCoefficient->Text();
        EXPECT_EQ(d.frmHotwater->cmbMainHeaterType->currentText(), QStringLiteral("Gas Storage"));
        EXPECT_TRUE(d.frmHotwater->pnlButtons->isHidden());
        EXPECT_FALSE(d.frmHotwater->frmStorage->spnTankVolume->isEnabled()) << "the reference is read-only";
        // OK with 1 still in the field stores 1.01, since a coefficient has to be above one.
        Type(d.spnStarRatingCoefficient, QStringLiteral("1"));
        d.btnOk->click();
    });
    EXPECT_EQ(shown, QStringLiteral("1.16"));
    EXPECT_FLOAT_EQ(list->StarRatingCoefficient(), 1.01f);
    answer([&](TfrmHotwaterReference& d) {
        shown = d.spnStarRatingCoefficient->Text();
        // Leaving the field with a coefficient of 1 or less brings it to 1.01.
        Type(d.spnStarRatingCoefficient, QStringLiteral("0.5"));
        QTest::keyClick(d.spnStarRatingCoefficient, Qt::Key_Return);
        EXPECT_EQ(d.spnStarRatingCoefficient->Text(), QStringLiteral("1.01"));
        // The count covers this dialog and the one before, so the correction made by OK gave no
        // beep and the one made by Enter did.
        EXPECT_EQ(recording.ui.beeps, 1);
        d.btnOk->click();
    });
    EXPECT_EQ(shown, QStringLiteral("1.01"));
    EXPECT_FLOAT_EQ(list->StarRatingCoefficient(), 1.01f);
    answer([&](TfrmHotwaterReference& d) {
        // A valid value is typed, so that it is Cancel and not the limit that keeps it out.
        Type(d.spnStarRatingCoefficient, QStringLiteral("3"));
        d.btnCancel->click();
    });
    EXPECT_FLOAT_EQ(list->StarRatingCoefficient(), 1.01f) << "Cancel changes nothing";
    EXPECT_EQ(dialogs.runner.captions.size(), 3u);
    EXPECT_EQ(dialogs.runner.captions[0], "Hot Water Reference System");
}

TEST_F(HotwaterPage, EnterLeavingTheTabOrLeavingTheRowAppliesPendingEdits) {
    Open();
    Select(2);
    Type(detail->frmStorage->spnTankVolume, QStringLiteral("220"));
    QTest::keyClick(detail->frmStorage->spnTankVolume, Qt::Key_Return);
    EXPECT_FLOAT_EQ(list->GetHotwater(1)->hwTankVolume, 220.0f) << "Enter";
    EXPECT_FALSE(detail->EditsPending());
    // A volume past the field's range is brought to its end with a beep; the next Enter applies it.
    Type(detail->frmStorage->spnTankVolume, QStringLiteral("12000"));
    // The first Enter only corrects the field. The system keeps its 220 until a second Enter
    // confirms the 10000.
    QTest::keyClick(detail->frmStorage->spnTankVolume, Qt::Key_Return);
    EXPECT_EQ(detail->frmStorage->spnTankVolume->Text(), QStringLiteral("10000"));
    EXPECT_EQ(recording.ui.beeps, 1);
    EXPECT_FLOAT_EQ(list->GetHotwater(1)->hwTankVolume, 220.0f);
    QTest::keyClick(detail->frmStorage->spnTankVolume, Qt::Key_Return);
    EXPECT_FLOAT_EQ(list->GetHotwater(1)->hwTankVolume, 10000.0f);
    Type(detail->frmStorage->spnTankVolume, QStringLiteral("250"));

    Type(detail->frmStorage->spnTankVolume, QStringLiteral("250"));
    ASSERT_TRUE(detail->EditsPending());
    // Moving to the other row applies the edit to the system being left, index 1, before the
    // detail shows index 0.
    Select(1);
    EXPECT_FLOAT_EQ(list->GetHotwater(1)->hwTankVolume, 250.0f) << "leaving the row";
    EXPECT_EQ(content->CurrentSystem(), list->GetHotwater(0));

    // Row 1 is an electric storage system, so its tank volume stands in another frame than that of
    // the gas system.
    Type(detail->frmElecStorage->spnTankVolume, QStringLiteral("300"));
    book->pgcDesign->setCurrentWidget(book->TabSheet(dpProject));
    EXPECT_EQ(book->ActivePage(), dpProject);
    EXPECT_FLOAT_EQ(list->GetHotwater(0)->hwTankVolume, 300.0f) << "leaving the tab";
}

TEST_F(HotwaterPage, ACheckCellClickMarksTheGridOnly) {
    Open();
    QWidget* view = content->frmHotwaters->grdMaster->viewport();
    ASSERT_EQ(grid->Cells(3, 1), "");
    // A real click on the bath column of the first system, sent to the viewport, which is the part
    // of a scrolling widget that receives the mouse.
    QTest::mouseClick(view, Qt::LeftButton, {}, content->frmHotwaters->grdMaster->CellCentreInViewport(3, 1));
    EXPECT_EQ(grid->Cells(3, 1), "true");
    EXPECT_FALSE(list->GetHotwater(0)->hwHasHotwaterBath) << "the system changes through the detail frame only";
    // Loading the grid again fills it from the systems, and the mark goes because no system was
    // changed.
    content->frmHotwaters->LoadGrid();
    EXPECT_EQ(grid->Cells(3, 1), "");
}

TEST_F(HotwaterPage, HelpFollowsThePageAndTheHeater) {
    Open();
    // Help from the list belongs to the page as a whole; help from the detail depends on the
    // heater of the row shown.
    content->frmHotwaters->btnHelp->click();
    Select(2);
    detail->btnHelp->click();
    Select(1);
    detail->btnHelp->click();
    ASSERT_EQ(help.requests.size(), 3u);
    EXPECT_EQ(help.requests[0].Context, 8010);
    EXPECT_EQ(help.requests[1].Context, 8060);
    EXPECT_EQ(help.requests[2].Context, 8040);
    // The help file has a section for the page and for every heater.
    const std::string text = zortest::ReadText(help.HelpFile);
    // Eight sections, from 8010 to 8080 in steps of ten.
    for (int context = 8010; context <= 8080; context += 10)
        EXPECT_NE(text.find("id=\"context-" + std::to_string(context) + "\""), std::string::npos) << context;
}

TEST_F(HotwaterPage, ANegativeMonthlyEnergyIsReportedOnceAndTheResultsStayCleared) {
    // A heat pump whose heating coefficient is below zero gives months of negative energy.
    list->GetHotwater(0)->hwHeaterType = hwhtElecHeatPump;
    // The table is replaced after the window has loaded its own, or the loading would put the
    // shipped coefficients back.
    Open([] {
        HotwaterLibrary& tables = HotwaterTables();
        tables.ElecHeatPumpHeating.clear();
        for (int m = 0; m < 12; ++m) {
            tables.ElecHeatPumpHeating.push_back(THotwaterZone::make(nullptr, false));
            THotwaterZone& row = *tables.ElecHeatPumpHeating.back();
            row.Description = gHWMonthNames[static_cast<std::size_t>(m)];
            // All four zones get the same value, so the test does not depend on the zone in which
            // the house lies.
            row.Zone1 = row.Zone2 = row.Zone3 = row.Zone4 = -0.1f;
        }
    });
    // Every month has the negative coefficient, but there is a single message: the calculation is
    // not reported again for the other months or fields.
    ASSERT_EQ(Messages().size(), 1u);
    // Checks that the message begins with this text; the rest of it is left open.
    EXPECT_EQ(Messages()[0].rfind("month = ", 0), 0u) << Messages()[0];
    EXPECT_EQ(Heading(page->frmHotwaterHeading->edtAnnualEnergyDemand), "0.00");
    EXPECT_EQ(detail->ResultField(QStringLiteral("Annual Energy Demand"))->text(), QString());
    // The page goes on: the gas system's edits still apply.
    Select(2);
    // A failed result for the first system must not block the page, so the second is edited and
    // applied as usual.
    Type(detail->frmStorage->spnTankVolume, QStringLiteral("200"));
    detail->btnApply->click();
    EXPECT_FLOAT_EQ(list->GetHotwater(1)->hwTankVolume, 200.0f);
}

}  // namespace

namespace {

// The shipped example house, as the user opens it in the program folder.
class ExampleHouseHotwater : public zortest::MainWindowTest {
protected:
    ExampleHouseHotwater() {
        // As the program does at start-up, before the configuration loads the modules' tables (the
        // copied program folder has no rainfall, which the water module would read).
        InstallHotwaterModule();
        Configure();
    }
    // Unlike the fixture above, this one does not own the project. The test's project ends with
    // the test body, so the test itself has to close the window before that.
    ~ExampleHouseHotwater() override {
        window.reset();
        CurrentProject = nullptr;
    }
    std::unique_ptr<TfrmMain> window;
};

TEST_F(ExampleHouseHotwater, ASystemAppliedOnThePageIsSavedWithTheProject) {
    const std::string file = Folder() + "PROJECTS/ExampleHouse.PRO";
    std::unique_ptr<TProject> project = OpenProjectFile(file);
    // The tab is shown for a non-rating project, so the mode is set before the data book is
    // created.
    project->Current()->dvRatingMode = rmNonRating;
    CurrentProject = project.get();
    window = std::make_unique<TfrmMain>();
    window->resize(1000, 1000);
    window->show();
    window->CreateDatabook();
    TfrmDatabook* book = window->Databook;
    ASSERT_TRUE(book->TabShown(dpHotwater));
    book->pgcDesign->setCurrentWidget(book->TabSheet(dpHotwater));
    auto* page = dynamic_cast<TfrmHotwaterMain*>(book->Page(dpHotwater));
    ASSERT_NE(page, nullptr);
    TfrmHotwaterContent* content = page->frmHotwaterContent;
    content->frmHotwaters->btnNew->click();
    TfrmHotwater* detail = content->frmHotwater;
    // A new system starts as gas storage, which is why the tank volume is typed in the storage
    // frame without a heater being chosen.
    ASSERT_EQ(detail->cmbMainHeaterType->currentText(), QStringLiteral("Gas Storage"));
    TSpinField* tank = detail->frmStorage->spnTankVolume;
    tank->setFocus();
    tank->selectAll();
    QTest::keyClicks(tank, QStringLiteral("250"));
    detail->btnApply->click();
    EXPECT_NE(page->frmHotwaterHeading->edtAnnualEnergyDemand->text(), QStringLiteral("0.00"));
    // The data book passes on what it still holds before the project is written to the file.
    window->Databook->SaveOnExit();
    SaveProjectFile(*project, file);

    // The window must let go of the first project before the file is opened again as a second,
    // separate one.
    window.reset();
    CurrentProject = nullptr;
    const std::unique_ptr<TProject> reopened = OpenProjectFile(file);
    auto* list = dynamic_cast<THotwaters*>(reopened->Current()->Hotwaters.get());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetCount(), 1);
    EXPECT_EQ(list->GetHotwater(0)->hwHeaterType, hwhtGasStorage);
    EXPECT_FLOAT_EQ(list->GetHotwater(0)->hwTankVolume, 250.0f);
    // Nobody ticked the shower: the first system of a house gets it by itself, and that has to
    // survive the file too.
    EXPECT_TRUE(list->GetHotwater(0)->hwHasHotwaterShower);
    // The reopened project works out its demand without any page having been opened for it.
    EXPECT_GT(list->GethwTotalNetEnergyDemand(), 0.0f);
}

}  // namespace

namespace {

TEST_F(HotwaterPage, AStoredEfficiencyOfZeroShowsTheTablesForTheTanksSize) {
    THotwater& gas = *list->GetHotwater(1);
    // Zero stands for no efficiency of its own, so the page has to show the one from the table.
    // The tank of 250 litres selects the row for 200 litres and more, which is given the
    // recognisable value 0.81.
    gas.hwConversionEfficiency = 0;
    gas.hwTankVolume = 250;
    Open([] {
        for (const auto& row : HotwaterTables().MaintRate)
            if (row->HeaterType == "Gas Storage >= 200L") row->Efficiency = 0.81f;
    });
    Select(2);
    EXPECT_EQ(detail->frmStorage->spnEfficiency->Text(), QStringLiteral("0.81"));
}

}  // namespace

namespace {

TEST_F(HotwaterPage, AVariationWithoutAHotWaterListGetsOne) {
    // This destroys the list that the fixture's own pointer refers to, so the test must not use
    // that pointer and fetches the new list from the project below.
    project->Current()->Hotwaters.reset();
    Open();
    // A missing list looks like an empty one: the page opens and the grid is greyed, yet New still
    // works.
    EXPECT_FALSE(content->frmHotwaters->grdMaster->isEnabled());
    content->frmHotwaters->btnNew->click();
    auto* made = dynamic_cast<THotwaters*>(project->Current()->Hotwaters.get());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetCount(), 1);
    EXPECT_EQ(grid->Cells(1, 1), "Gas Storage");
}

}  // namespace
