// The Lighting tab in the main window's data book, over the "modules" report fixture (a
// Living/Kitchen zone and a bedroom lit, a roof space) in non-rating mode with Lighting ticked:
// the heading, the grid of lit zones, the detail's rules, multi-selection and Apply, driven
// through the widgets.
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <cmath>
#include <memory>

#include "building/designvariation.h"
#include "building/element.h"
#include "building/floorceiling.h"
#include "building/project.h"
#include "building/zone.h"
#include "common/look.h"
#include "config/globals.h"
#include "config/startup.h"
#include "databook/databook.h"
#include "databook/pagetable.h"
#include "grid/sortgrid.h"
#include "installmodules.h"
#include "lighting/lighting.h"
#include "lighting/lightingpage.h"
#include "lighting/lightingrows.h"
#include "lighting/lightingtables.h"
#include "main/mainwindow.h"
#include "mainfixture.h"
#include "platform/toolkit.h"
#include "reportfixtures.h"
#include "reports/modulesummaries.h"

using namespace zor;

namespace {

// The constructor makes the model and the window but no data book, so a test can still change
// zones, floors, shares and lamp tables. Open() then builds the book from that state and fills the
// widget pointers, which are null until it has run. Tests drive the widgets and afterwards compare
// the model objects with the cells and fields shown.
class LightingPage : public zortest::MainWindowTest {
protected:
    LightingPage() {
        // The fixture starts the program afresh: the recording user interface goes back in, and
        // the configuration of the program folder keeps the fixture's tables.
        fixture = zortest::MakeReportFixture("modules");
        // This must follow MakeReportFixture, which starts the program afresh; the beep counts in
        // the tests are read from this recording interface.
        SetUserInterface(&recording.ui);
        // The tables are moved out before Configure and moved back after it, so what Configure
        // loads cannot take their place. The CO2 figures are held over in the same way, as a copy.
        LightingLibrary tables = std::move(LightingTables());
        auto co2 = Program().CO2Emissions;
        Configure();
        LightingTables() = std::move(tables);
        Program().CO2Emissions = co2;
        // Set after Configure, so that the settings it brings in cannot undo it. Together with the
        // non-rating mode below, it is the state in which the tests expect the Lighting tab to be
        // shown.
        Program().UsingLighting = true;
        project = fixture.Project.get();
        dv = project->Current();
        dv->dvRatingMode = rmNonRating;
        living = dv->Zones->getByBoName("Living/Kitchen", true);
        bedroom = dv->Zones->getByBoName("Bedroom 1", true);
        CurrentProject = project;
        window = std::make_unique<TfrmMain>();
        window->resize(1200, 900);
        // The window has to be shown before the tests run: isVisible() on a field is true only
        // when its ancestors are visible too.
        window->show();
        // Qt gives a widget the keyboard focus only in an active window, and Type and Leave both
        // work through setFocus().
        QApplication::setActiveWindow(window.get());
    }
    // The window goes first, while the project its pages point into is still alive: the fixture
    // member that owns the project is destroyed after this body has run.
    ~LightingPage() override {
        window.reset();
        CurrentProject = nullptr;
    }

    // A floor under the zone, so that the variation's floor areas give it that area.
    void Floor(TZone& zone, float area) {
        // The fields are filled in before Add, because moving the pointer into the list leaves the
        // local one empty.
        auto floor = TElmFloorCeiling::make(dv->FloorCeilings.get(), true);
        floor->boName = zone.boName + " floor";
        floor->AdjZoneA = zone.boCode;
        floor->AdjZoneB = pzGround;
        floor->elArea = area;
        dv->FloorCeilings->Add(std::move(floor));
    }

    // The data book made and the Lighting tab shown as the user picks it.
    void Open() {
        // The ASSERT macros need a function returning void, so the widgets found here are handed
        // over in members and not as a result.
        window->CreateDatabook();
        book = window->Databook;
        ASSERT_TRUE(book->TabShown(dpLighting));
        // The change goes through the tab bar, so the book reacts to its signal as it would to a
        // click. TabIndex turns the page constant into the tab's position.
        book->pgcDesign->tabBar()->setCurrentIndex(book->TabIndex(dpLighting));
        page = dynamic_cast<TfrmLightingMain*>(book->Page(dpLighting));
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(book->ActivePage(), dpLighting);
        content = page->frmLightingContent;
        grid = content->frmLightings->grdMaster;
        d = content->frmLighting;
    }

    // Row 0 is the heading, so zone rows start at 1. The click is sent to the viewport because
    // that is the widget a scroll area takes mouse events on, and the cell centre is given in its
    // coordinates.
    void Click(int row, Qt::KeyboardModifiers mods = {}, int col = 0) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, mods, grid->CellCentreInViewport(col, row));
    }
    // Selecting all first makes the typed keys replace the old text. Nothing is confirmed here:
    // Enter, Leave or the Apply button is left to the test, so the state between typing and
    // applying can be checked.
    static void Type(TSpinField* field, const QString& text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
    }
    // Leaves the field as Tab would.
    void Leave(TSpinField* field) {
        (field == d->spnHeight ? d->spnNumLamps : d->spnHeight)->setFocus();
        // Handles events still queued after the focus change, so the checks that follow see the
        // corrected text.
        QApplication::processEvents();
    }
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the signal is emitted by hand. The text must match an entry exactly; findText gives -1
    // otherwise, and the assertion stops before that could clear the list.
    static void Choose(QComboBox* list, const QString& text) {
        const int index = list->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    static std::vector<std::string> Entries(const QComboBox* list) {
        std::vector<std::string> entries;
        for (int i = 0; i < list->count(); ++i) entries.push_back(list->itemText(i).toStdString());
        return entries;
    }
    // In a Living/Kitchen zone Main is the living part and Kitchen the second object. Both
    // references point into the zone, so edits made through the page show up in them directly.
    TLighting& Main(TZone* zone) { return *LightingsOf(*zone).Main; }
    TLighting& Kitchen() { return *LightingsOf(*living).Kitchen; }
    // Columns run from 0 to 13 in the order of the headings checked in
    // CellsResultsAndHeadingFollowTheModel; row 0 holds those headings.
    std::string Cell(int col, int row) const { return grid->Core().Cells(col, row); }
    // The row goes into the program-wide table, so call this before Open and with an ID the
    // fixture's lamps do not use.
    static void AddLamp(int id, const char* description) {
        auto row = TLightingSelection::make(nullptr, false);
        row->ID = id;
        row->Description = description;
        LightingTables().Lamps->Rows.push_back(std::move(row));
    }

    // Owns the project. It is declared ahead of the window, so it also outlives it when members
    // are destroyed in reverse order.
    zortest::ReportFixture fixture;
    // This and the raw pointers below own nothing: the model ones point into the fixture, the
    // widget ones into the window.
    TProject* project = nullptr;
    TDesignVariation* dv = nullptr;
    TZone *living = nullptr, *bedroom = nullptr;
    std::unique_ptr<TfrmMain> window;
    TfrmDatabook* book = nullptr;
    TfrmLightingMain* page = nullptr;
    TfrmLightingContent* content = nullptr;
    TSortGrid* grid = nullptr;
    TfrmLighting* d = nullptr;
};

TEST_F(LightingPage, AVariationWithoutZonesSaysSoAndDisablesTheGrid) {
    // The floor gives the first variation a lit area. Its energy is then checked to differ from
    // 0.00, so the 0.00 expected later shows that the heading was reset and was not zero from the
    // start.
    Floor(*living, 40);
    TDesignVariation* empty = project->AddDesignVariation(true);
    empty->boName = "Empty";
    empty->dvRatingMode = rmNonRating;
    // Makes the variation with zones current before the book is built, whichever one adding left
    // current.
    project->SetCurrentDV(0);
    Open();
    const TfrmLightingHeading& h = *page->frmLightingHeading;
    const QLabel* title = h.lblTitle;
    EXPECT_EQ(title->text().toStdString(), "Electric Lighting");
    EXPECT_FALSE(title->font().bold());
    EXPECT_NE(h.lblAnnualEnergyValue->text().toStdString(), "0.00");

    // The variation without zones: its title, no rows to pick, and no figures of the house left.
    project->SetCurrentDV(1);
    // Three steps belong to a switch: the project's current variation, the book's variation, then
    // load() to refill the page. The way back below repeats them with index 0.
    book->setDesignVariation(1);
    page->load();
    EXPECT_EQ(title->text().toStdString(), "Missing Zones");
    EXPECT_TRUE(title->font().bold());
    EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_FALSE(grid->isEnabled());
    // The detail must let go of the object of the previous variation, or a later edit would be
    // written to a zone that is no longer shown.
    EXPECT_EQ(d->Lighting, nullptr);
    EXPECT_EQ(h.lblAnnualEnergyValue->text().toStdString(), "0.00");
    EXPECT_EQ(h.lblAverageIlluminationValue->text().toStdString(), "0.00");

    // Going back proves that the red title and the disabled grid are undone by load() and do not
    // stick.
    project->SetCurrentDV(0);
    book->setDesignVariation(0);
    page->load();
    EXPECT_EQ(title->text().toStdString(), "Electric Lighting");
    EXPECT_EQ(title->palette().color(QPalette::WindowText), ClWindowText());
    EXPECT_TRUE(grid->isEnabled());
}

TEST_F(LightingPage, ZonesWithoutFloorAreaGiveADensityOfZero) {
    // The fixture's zones stand on no floor: every lit area is 0.
    Open();
    // Makes sure the case is really met: the heading divides the lighting power by this area, and
    // a division by 0 would show as inf or nan instead of 0.00.
    ASSERT_EQ(dv->Zones->LightingArea(), 0.0f);
    EXPECT_EQ(page->frmLightingHeading->lblAverageIlluminationValue->text().toStdString(), "0.00");
    for (int row = 1; row <= 3; ++row) EXPECT_EQ(Cell(4, row), "0") << "width, row " << row;
}

TEST_F(LightingPage, ALivingKitchenZoneSharesItsAreaAndTheKitchenShareStaysInRange) {
    Floor(*living, 32);
    Floor(*bedroom, 14);
    // Shares and lengths of 0 stand for values not yet set. Opening the page fills them in: half
    // of 32 m2 each is 16 m2, and a square room of that area is 4 m long, shown as 4000 mm.
    Kitchen().liPercentOfZoneArea = 0;
    Main(living).liPercentOfZoneArea = 0;
    Main(living).liLength = Kitchen().liLength = 0;
    const bool changedBefore = Program().DataChanged;
    Open();
    // The heading row plus living, kitchen and bedroom.
    ASSERT_EQ(grid->Core().RowCount(), 4);
    EXPECT_EQ(Main(living).liPercentOfZoneArea, 50);
    EXPECT_EQ(Kitchen().liPercentOfZoneArea, 50);
    EXPECT_FLOAT_EQ(Main(living).liLength, 4);
    EXPECT_FLOAT_EQ(Kitchen().liLength, 4);
    EXPECT_EQ(Cell(3, 1), "4000");
    EXPECT_EQ(Cell(3, 2), "4000");
    EXPECT_EQ(Program().DataChanged, changedBefore) << "making the rows ready is no edit";

    // The living object's share is the kitchen's rest: its field is shown but closed.
    Click(1);
    EXPECT_TRUE(d->spnPercentOfZoneArea->isVisible());
    EXPECT_FALSE(d->spnPercentOfZoneArea->isEnabled());
    EXPECT_FALSE(d->spnLength->isEnabled());

    // The kitchen's share of 30 % gives the living object 70 %.
    Click(2);
    ASSERT_EQ(d->Lighting, &Kitchen());
    ASSERT_TRUE(d->spnPercentOfZoneArea->isEnabled());
    // Typing alone already updates the figures beside the field: 30 % of 32 m2 is 9.60 m2, and its
    // square root, 3.098 m, gives a length of 3098 mm. Return then writes the share to the model.
    Type(d->spnPercentOfZoneArea, QStringLiteral("30"));
    EXPECT_EQ(d->spnArea->Text().toStdString(), "9.60");
    EXPECT_EQ(d->spnLength->Value(), std::round(std::sqrt(9.6) * 1000));
    QTest::keyClick(d->spnPercentOfZoneArea, Qt::Key_Return);
    EXPECT_EQ(Kitchen().liPercentOfZoneArea, 30);
    EXPECT_EQ(Main(living).liPercentOfZoneArea, 70);
    // The living part is made square again from its new share: 70 % of 32 m2 is 22.4 m2, so about
    // 4.73 m.
    EXPECT_FLOAT_EQ(Main(living).liLength, std::sqrt(0.7f * 32));
    EXPECT_TRUE(Program().DataChanged);
    EXPECT_EQ(grid->Core().SelectedRows(), (std::vector<int>{2})) << "the selection is kept";

    // 150 % would leave the living part a negative share: the field takes 100 at most, with a
    // beep, on leaving it and on Enter (which then applies nothing yet).
    const int beeps = recording.ui.beeps;
    Type(d->spnPercentOfZoneArea, QStringLiteral("150"));
    Leave(d->spnPercentOfZoneArea);
    EXPECT_EQ(d->spnPercentOfZoneArea->Text().toStdString(), "100");
    EXPECT_EQ(recording.ui.beeps, beeps + 1);
    Type(d->spnPercentOfZoneArea, QStringLiteral("-5"));
    EXPECT_EQ(d->spnPercentOfZoneArea->Text().toStdString(), "5") << "no sign can be typed";
    Type(d->spnPercentOfZoneArea, QStringLiteral("200"));
    QTest::keyClick(d->spnPercentOfZoneArea, Qt::Key_Return);
    EXPECT_EQ(d->spnPercentOfZoneArea->Text().toStdString(), "100");
    EXPECT_EQ(recording.ui.beeps, beeps + 2);
    EXPECT_EQ(Kitchen().liPercentOfZoneArea, 30) << "the corrected value is not applied unseen";
    // click() does not move the focus, so the field is not left first and Apply has to bring 150
    // down to 100 by itself before it writes.
    Type(d->spnPercentOfZoneArea, QStringLiteral("150"));
    d->btnApply->click();
    EXPECT_EQ(Kitchen().liPercentOfZoneArea, 100);
    EXPECT_EQ(Main(living).liPercentOfZoneArea, 0);
    // With the kitchen at 100 % the living part has an area and a length of 0. A width worked out
    // as area over length would be 0/0, which is why both are checked for NaN.
    EXPECT_FALSE(std::isnan(Main(living).liLength));
    EXPECT_FALSE(std::isnan(Main(living).GetliWidth()));
}

TEST_F(LightingPage, SeveralRowsBlankWhatDiffersAndApplyWritesOnlyWhatIsShown) {
    Floor(*living, 40);
    Floor(*bedroom, 14);
    Open();
    // The living object (6 luminaires of one 9 W lamp of type 7, switching 1) and the bedroom's
    // (1 luminaire of two 13 W lamps of type 5, switching 3); both on the light surface.
    Click(1);
    EXPECT_FALSE(Program().CtrlClicked);
    // Ctrl adds the bedroom's row to the selection instead of replacing it. Row 2, the kitchen,
    // stays out and serves as the control at the end.
    Click(3, Qt::ControlModifier);
    EXPECT_TRUE(Program().CtrlClicked);
    ASSERT_EQ(grid->Core().SelectedRows(), (std::vector<int>{1, 3}));
    // An index of -1 is an empty choice: lamp types 7 and 5 differ, as do switchings 1 and 3. The
    // surface and the height of 2.4 m agree, so they stay filled in.
    EXPECT_EQ(d->cmbLampType->currentIndex(), -1);
    EXPECT_EQ(d->cmbSwitching->currentIndex(), -1);
    EXPECT_EQ(d->cmbSurfaceReflection->currentText().toStdString(), "Light (70/50/20)");
    EXPECT_TRUE(d->spnLampWattage->IsBlank());
    EXPECT_TRUE(d->spnNumLamps->IsBlank());
    EXPECT_TRUE(d->spnNumLuminations->IsBlank());
    EXPECT_EQ(d->spnHeight->Text().toStdString(), "2400");

    // The one blank field given a value. Apply must write 4 to both objects and leave each its own
    // lamp type, wattage, luminaire count and switching, as a blank means "differs" and not zero.
    Type(d->spnNumLamps, QStringLiteral("4"));
    EXPECT_TRUE(d->btnApply->isEnabled());
    d->btnApply->click();
    for (TLighting* l : {&Main(living), &Main(bedroom)}) EXPECT_EQ(l->liNumLamps, 4);
    EXPECT_EQ(Main(living).liLampType, 7);
    EXPECT_EQ(Main(living).GetliLampWattage(), 9);
    EXPECT_EQ(Main(living).liNumLumination, 6);
    EXPECT_EQ(Main(living).liSwitching, 1);
    EXPECT_EQ(Main(bedroom).liLampType, 5);
    EXPECT_EQ(Main(bedroom).GetliLampWattage(), 13);
    EXPECT_EQ(Main(bedroom).liNumLumination, 1);
    EXPECT_EQ(Main(bedroom).liSwitching, 3);
    EXPECT_EQ(Kitchen().liNumLamps, 2) << "a row not selected";
    EXPECT_EQ(grid->Core().SelectedRows(), (std::vector<int>{1, 3}));
    EXPECT_EQ(Cell(11, 1), "4");
    EXPECT_EQ(Cell(11, 3), "4");
    EXPECT_FALSE(d->btnApply->isEnabled());
}

TEST_F(LightingPage, ASortedGridStillEditsTheObjectOfTheRowPicked) {
    Floor(*living, 40);
    Floor(*bedroom, 14);
    Open();
    // The first click sorts the names downwards, the second upwards.
    grid->Core().HeaderClick(0, false);
    grid->Core().HeaderClick(0, false);
    ASSERT_EQ(Cell(0, 1), "Bedroom 1");
    Click(1);
    // In zone order row 1 is the living object, so a page that took the row number as an index
    // would edit the wrong one. The living count is checked below for that reason.
    ASSERT_EQ(d->Lighting, &Main(bedroom));
    Type(d->spnNumLamps, QStringLiteral("7"));
    d->btnApply->click();
    EXPECT_EQ(Main(bedroom).liNumLamps, 7);
    EXPECT_EQ(Main(living).liNumLamps, 1);
    EXPECT_EQ(Kitchen().liNumLamps, 2);
    // The grid is back in zone order with the bedroom's row still the one selected.
    EXPECT_EQ(Cell(0, 3), "Bedroom 1");
    // The selection follows the object and not the row number: the bedroom was picked in row 1 and
    // is now in row 3.
    EXPECT_EQ(grid->Core().SelectedRows(), (std::vector<int>{3}));
    EXPECT_EQ(d->Lighting, &Main(bedroom));
}

TEST_F(LightingPage, TheSurfaceDecidesOnIndirectAndALampTypeBringsItsWattage) {
    // Added before Open, so the lamp is in the table when the page is built and its list can offer
    // it.
    AddLamp(8, "Mains Voltage Halogen");
    Floor(*bedroom, 14);
    Open();
    Click(3);
    ASSERT_EQ(d->Lighting, &Main(bedroom));
    EXPECT_EQ(Entries(d->cmbLuminationType),
              (std::vector<std::string>{"Direct", "Diffuser (enclosed)", "Downlight", "Indirect"}));
    // Indirect is offered for the light surface but not for the medium one, so the luminaire list
    // is refilled on each change of surface.
    Choose(d->cmbSurfaceReflection, QStringLiteral("Medium (50/30/20)"));
    EXPECT_EQ(Entries(d->cmbLuminationType), (std::vector<std::string>{"Direct", "Diffuser (enclosed)", "Downlight"}));
    Choose(d->cmbSurfaceReflection, QStringLiteral("Light (70/50/20)"));
    EXPECT_EQ(d->cmbLuminationType->findText(QStringLiteral("Indirect")), 3);
    Choose(d->cmbLuminationType, QStringLiteral("Indirect"));
    d->btnApply->click();
    // The model stores the table's ID, 4, while the entry stands at position 3 in the list; the
    // two must not be mixed up.
    EXPECT_EQ(Main(bedroom).liLuminationType, 4);
    EXPECT_EQ(Cell(7, 3), "Indirect");
    ASSERT_FALSE(d->btnApply->isEnabled());

    // Cleared because the steps above were edits too. The flag found set below, before Apply is
    // clicked, therefore comes from choosing the lamp.
    Program().DataChanged = false;
    Choose(d->cmbLampType, QStringLiteral("Mains Voltage Halogen"));
    EXPECT_EQ(d->spnLampWattage->Text().toStdString(), "75");
    EXPECT_TRUE(d->btnApply->isEnabled()) << "the lamp's wattage counts as an edit";
    EXPECT_TRUE(Program().DataChanged);
    d->btnApply->click();
    EXPECT_EQ(Main(bedroom).liLampType, 8);
    // Without an efficacy row for the lamp, the entered wattage stays.
    EXPECT_EQ(Main(bedroom).GetliLampWattage(), 75);
}

TEST_F(LightingPage, ALengthGivesTheWidthAndCancelPutsTheObjectBack) {
    Floor(*bedroom, 14);
    Open();
    Click(3);
    ASSERT_EQ(d->Lighting, &Main(bedroom));
    EXPECT_FALSE(d->spnPercentOfZoneArea->isVisible()) << "a full-zone object";
    ASSERT_TRUE(d->spnLength->isEnabled());
    EXPECT_FALSE(d->spnWidth->isEnabled());
    // The area stays fixed and the width follows from it: 14 m2 over 5 m is 2.8 m, shown as 2800
    // mm. That is why the width field itself is closed.
    Type(d->spnLength, QStringLiteral("5000"));
    EXPECT_EQ(d->spnWidth->Text().toStdString(), "2800");
    EXPECT_TRUE(d->btnCancel->isEnabled());
    d->btnCancel->click();
    EXPECT_EQ(d->spnLength->Text().toStdString(), "3800");
    EXPECT_FALSE(d->btnApply->isEnabled());
    // The field returning to 3800 is not enough; the object must hold 3.8 m as well, so nothing of
    // the typed 5000 is left in the model.
    EXPECT_FLOAT_EQ(Main(bedroom).liLength, 3.8f);
}

TEST_F(LightingPage, OnlyAnOtherZoneChoosesItsLightingZoneType) {
    TZone* study = static_cast<TZone*>(dv->Zones->Add(dv->Zones->NewItem(true)));
    study->boName = "Study nook";
    // The type is set before CreateLighting, so the lighting is made for the kind of zone it
    // belongs to. The name comes before Floor, which builds the floor's name from it.
    study->znType = ztOther;
    study->CreateLighting();
    Floor(*study, 9);
    Open();
    // The heading, the three rows of the fixture and the new zone, which comes last as row 4.
    ASSERT_EQ(grid->Core().RowCount(), 5);
    EXPECT_EQ(Cell(1, 4), "Other (daytime usage)");
    Click(4);
    ASSERT_EQ(d->Lighting, &Main(study));
    EXPECT_TRUE(d->cmbZoneType->isEnabled());
    // For such a zone the list is cut down to these four types, so a position in it is not an ID:
    // Study is second here but is stored as 5.
    EXPECT_EQ(Entries(d->cmbZoneType), (std::vector<std::string>{"Bathroom/Laundry", "Study", "Other (daytime usage)",
                                                                 "Other (night-time usage)"}));
    EXPECT_EQ(d->cmbZoneType->currentText().toStdString(), "Other (daytime usage)");
    Choose(d->cmbZoneType, QStringLiteral("Study"));
    d->btnApply->click();
    EXPECT_EQ(Main(study).StoredZoneType(), 5);
    EXPECT_EQ(Cell(1, 4), "Study");

    Click(3);
    // A bedroom's lighting type follows from the zone, so the list is closed and greyed. It holds
    // the whole table again, which shows that the four entries of the previous row were replaced.
    EXPECT_FALSE(d->cmbZoneType->isEnabled());
    EXPECT_EQ(d->cmbZoneType->currentText().toStdString(), "Bedroom");
    EXPECT_EQ(d->cmbZoneType->count(), static_cast<int>(LightingTables().ZoneTypes->Rows.size()));
    EXPECT_EQ(d->cmbZoneType->palette().color(QPalette::Text), ClGrayText());
}

TEST_F(LightingPage, TheGridTakesTheHeightTheDetailLeaves) {
    Open();
    // These sizes hide the grid member of the same name for the rest of the test.
    const QSize grid = TfrmLightings::DesignSize(), detail = TfrmLighting::DesignSize();
    content->ResizeContent(900, 1300);
    // ResizeContent takes the height first, then the width. A visible horizontal scroll bar takes
    // 20 pixels off the height left for the grid.
    const int scrollBar = content->horizontalScrollBar()->isVisible() ? 20 : 0;
    EXPECT_EQ(content->pnlMaster->height(), 900 - detail.height() - scrollBar);
    EXPECT_EQ(content->pnlDetail->y(), content->pnlMaster->height());
    // Both panels are 5 pixels narrower than the 1300 given.
    EXPECT_EQ(content->pnlMaster->width(), 1295);
    EXPECT_EQ(content->pnlDetail->width(), 1295);
    // Too little room: the grid keeps its own height, the content scrolls.
    content->ResizeContent(grid.height() + detail.height() - 10, 600);
    // The height given is 10 pixels less than the two design heights together. The grid falls back
    // to its design size, and the detail starts right below it, running past the visible part.
    EXPECT_EQ(content->pnlMaster->height(), grid.height());
    EXPECT_EQ(content->pnlMaster->width(), grid.width());
    EXPECT_EQ(content->pnlDetail->y(), grid.height());
}

TEST_F(LightingPage, CellsResultsAndHeadingFollowTheModel) {
    Floor(*living, 40);
    Floor(*bedroom, 14);
    Open();
    // The objects in the order of the grid's rows; the living zone comes twice, once for each of
    // its two parts.
    const std::vector<std::pair<TZone*, TLighting*>> rows = {
        {living, &Main(living)}, {living, &Kitchen()}, {bedroom, &Main(bedroom)}};
    ASSERT_EQ(grid->Core().RowCount(), 4);
    const char* headings[14] = {"Zone Name",   "Zone Type",       "Consumption (kWhr/yr)", "Length (mm)", "Width (mm)",
                                "Height (mm)", "Surface Reflection", "Lumination Type",  "No. Luminaires",
                                "Lamp Type",   "Lamp(W)",         "No. Lamps",             "Dimming",     "Switching"};
    for (int c = 0; c < 14; ++c) EXPECT_EQ(Cell(c, 0), headings[c]) << c;
    EXPECT_EQ(grid->Core().ColWidths(0), 200);
    EXPECT_EQ(grid->Core().ColWidths(9), 200);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const TLighting& l = *rows[r].second;
        const int row = static_cast<int>(r) + 1;
        const LightingLibrary& t = LightingTables();
        // The cells are worked out again from the model: lengths are kept in metres and shown as
        // whole millimetres, the energy has two decimals, and the stored IDs are turned into names
        // through the tables.
        const std::string expected[14] = {rows[r].first->boName,
                                          LightingSelectionNameByID(t.ZoneTypes.get(), l.GetliZoneType()),
                                          FormatFixed(l.GetliAnnualEnergyConsumed(), 2),
                                          FormatFixed(l.liLength * 1000.0, 0),
                                          FormatFixed(l.GetliWidth() * 1000.0, 0),
                                          FormatFixed(l.liHeight * 1000.0, 0),
                                          LightingSelectionNameByID(t.Surfaces.get(), l.liSurfaceReflection),
                                          LightingSelectionNameByID(t.Luminations.get(), l.liLuminationType),
                                          std::to_string(l.liNumLumination),
                                          LightingSelectionNameByID(t.Lamps.get(), l.liLampType),
                                          std::to_string(l.GetliLampWattage()),
                                          std::to_string(l.liNumLamps),
                                          LightingSelectionNameByID(t.Dimmings.get(), l.liDimming),
                                          LightingSelectionNameByID(t.Switchings.get(), l.liSwitching)};
        for (int c = 0; c < 14; ++c) EXPECT_EQ(Cell(c, row), expected[c]) << "column " << c << " row " << row;
    }
    // Fixed texts beside the computed ones: a lookup that failed in the same way for the grid and
    // for the expected value would pass the loop above.
    EXPECT_EQ(Cell(1, 1), "Living");
    EXPECT_EQ(Cell(1, 2), "Kitchen");

    Click(2);
    const TLighting& k = Kitchen();
    auto text = [](double v) { return FormatFixed(v, 2); };
    EXPECT_EQ(d->edtLumensProvided->text().toStdString(), text(k.GetliMaintainedLumensProvided()));
    EXPECT_EQ(d->edtThresholdLMR->text().toStdString(), text(k.GetliThresholdLMR()));
    EXPECT_EQ(d->edtLumenTopUp->text().toStdString(), text(k.GetliLumenTopUp()));
    EXPECT_EQ(d->edtTopUpWattage->text().toStdString(), text(k.RoundedTopUpWattage()));
    EXPECT_EQ(d->edtAnnualEnergy->text().toStdString(), text(k.GetliAnnualEnergyConsumed()));
    // The size is asserted first, since the indexes up to 15 used below would otherwise reach past
    // the end.
    ASSERT_EQ(d->Details.size(), 16u);
    EXPECT_EQ(d->Details[1]->text().toStdString(), text(k.RoomIndex()));
    EXPECT_EQ(d->Details[3]->text().toStdString(), text(k.GetliUtilisationFactor()));
    EXPECT_EQ(d->Details[14]->text().toStdString(), text(k.GetliPlannedAnnualEnergyConsumed()));
    EXPECT_EQ(d->Details[15]->text().toStdString(), text(k.GetliArea()));
    // The calculation tab is the current one and the first two are hidden.
    EXPECT_EQ(d->pgResults->currentWidget(), d->tbsCalculation);
    EXPECT_FALSE(d->pgResults->isTabVisible(0));
    EXPECT_FALSE(d->pgResults->isTabVisible(1));

    const TfrmLightingHeading& h = *page->frmLightingHeading;
    const TZones& zones = *dv->Zones;
    // Without a lit area the quotient expected below would have no meaning. The fixture's zones
    // have none of their own, so it comes from the two floors added at the start.
    ASSERT_GT(zones.LightingArea(), 0.0f);
    EXPECT_EQ(h.lblAnnualEnergyValue->text().toStdString(), text(zones.LightingAnnualEnergy()));
    EXPECT_EQ(h.lblAnnualCO2Value->text().toStdString(), text(zones.LightingCO2()));
    // The figure is the lighting power over the lit area, divided as double before it is rounded
    // to two decimals.
    EXPECT_EQ(h.lblAverageIlluminationValue->text().toStdString(),
              text(static_cast<double>(zones.LightingPower()) / zones.LightingArea()));
    // Caption, value and unit 10 pixels apart; 50 pixels to the next group.
    EXPECT_EQ(h.lblAnnualEnergyValue->x(), h.lblAnnualEnergy->x() + h.lblAnnualEnergy->width() + 10);
    EXPECT_EQ(h.lblAnnualEnergyUnit->x(), h.lblAnnualEnergyValue->x() + h.lblAnnualEnergyValue->width() + 10);
    EXPECT_EQ(h.lblAnnualCO2->x(), h.lblAnnualEnergyUnit->x() + h.lblAnnualEnergyUnit->width() + 50);

    // Help: the detail's button and F1 in the page.
    d->btnHelp->click();
    // back() on an empty list is undefined, so the test stops here if the button made no request.
    ASSERT_FALSE(help.requests.empty());
    EXPECT_EQ(help.requests.back().Context, 7010);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_F1);
    EXPECT_EQ(help.requests.back().Context, 7000);

    // Leaving the tab writes a pending edit back.
    Type(d->spnNumLuminations, QStringLiteral("3"));
    // Apply is not clicked: the change of tab alone has to write the 3 typed for the kitchen,
    // still the selected row from Click(2).
    book->pgcDesign->tabBar()->setCurrentIndex(book->TabIndex(dpProject));
    EXPECT_EQ(Kitchen().liNumLumination, 3);
}

}  // namespace

namespace {

// The shipped example house, switched to non-rating mode with Lighting ticked: an edit made on the
// tab survives saving and opening the project again.
class ExampleHouseLighting : public zortest::MainWindowTest {
protected:
    ExampleHouseLighting() {
        // As the program does at start-up.
        InstallModules();
        Configure();
        // The copied program folder holds no rainfall series: the other modules stay off.
        ProgramContext& p = Program();
        // The module switches are set before LoadProgramLibraries, so the libraries are loaded
        // with lighting on and water, hot water and embodied energy off.
        p.UsingLighting = true;
        p.UsingWater = p.UsingHotwater = p.UsingEmbodied = false;
        LoadProgramLibraries();
        // The path lies in the copied program folder, so the test can save over the project.
        file = Folder() + "PROJECTS/ExampleHouse.PRO";
    }
    // Same order as in the other fixture: the window is gone before the project it shows is freed.
    ~ExampleHouseLighting() override {
        window.reset();
        CurrentProject = nullptr;
    }

    // Used for both the first opening and the reopening. It replaces project and window, so before
    // a second call the old window must be closed and the old project released. The result is null
    // when the tab is not shown, which callers have to check.
    TfrmLightingMain* OpenOnLightingTab() {
        project = OpenProjectFile(file);
        // Set after every load, so the tab's showing does not depend on the mode stored in the
        // file.
        project->Current()->dvRatingMode = rmNonRating;
        CurrentProject = project.get();
        window = std::make_unique<TfrmMain>();
        window->resize(1200, 900);
        window->show();
        window->CreateDatabook();
        TfrmDatabook* book = window->Databook;
        if (!book->TabShown(dpLighting)) return nullptr;
        book->pgcDesign->tabBar()->setCurrentIndex(book->TabIndex(dpLighting));
        return dynamic_cast<TfrmLightingMain*>(book->Page(dpLighting));
    }

    std::string file;
    std::unique_ptr<TProject> project;
    std::unique_ptr<TfrmMain> window;
};

TEST_F(ExampleHouseLighting, FourLampsInTheLivingZoneAreSavedAndShownAgain) {
    TfrmLightingMain* page = OpenOnLightingTab();
    ASSERT_NE(page, nullptr) << "the Lighting tab shows";
    TSortGrid* grid = page->frmLightingContent->frmLightings->grdMaster;
    TfrmLighting* d = page->frmLightingContent->frmLighting;
    // At least the heading and the two parts of the first zone.
    ASSERT_GE(grid->Core().RowCount(), 3);
    ASSERT_EQ(grid->Core().Cells(0, 1), "Living/Kitchen");
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellCentreInViewport(0, 1));
    d->spnNumLamps->selectAll();
    QTest::keyClicks(d->spnNumLamps, "4");
    d->btnApply->click();
    EXPECT_EQ(grid->Core().Cells(11, 1), "4");
    const TDesignVariation& dv = *project->Current();
    // Taken from the model after the edit and kept as text, so it outlives the project and can be
    // compared with the reopened one.
    const std::string energy = FormatFixed(dv.Zones->LightingAnnualEnergy(), 2);
    EXPECT_EQ(page->frmLightingHeading->lblAnnualEnergyValue->text().toStdString(), energy);
    SaveProjectFile(*project, file);
    // The program ends (freeing its libraries) and starts again.
    window.reset();
    // The order matters: window, current project, then the project itself, and the libraries are
    // loaded anew once nothing of the old project is left.
    CurrentProject = nullptr;
    project.reset();
    LoadModuleLibraries();

    // The earlier page and grid pointers died with the window, so both are fetched again before
    // use.
    page = OpenOnLightingTab();
    ASSERT_NE(page, nullptr);
    grid = page->frmLightingContent->frmLightings->grdMaster;
    EXPECT_EQ(grid->Core().Cells(11, 1), "4");
    EXPECT_EQ(page->frmLightingHeading->lblAnnualEnergyValue->text().toStdString(), energy);
    // The summary report's lighting page prints the same energy.
    EXPECT_EQ(FormatFixed(HouseLightingTotals(project->Current()).AnnualEnergy, 2), energy);
}

}  // namespace
