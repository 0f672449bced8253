// The Water tab in the main window's data book, over the "water" fixture project in non-rating
// mode: the heading, the occupants, the item cycle of the Watersource, Indoor and Outdoor tabs and
// what leaving the tab writes back, driven through the widgets.
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include "building/designvariation.h"
#include "building/project.h"
#include "config/globals.h"
#include "databook/databook.h"
#include "main/mainwindow.h"
#include "mainfixture.h"
#include "objects/objectstream.h"
#include "platform/toolkit.h"
#include "reportfixtures.h"
#include "water/wateredit.h"
#include "water/waterpage.h"
#include "water/watersystem.h"
#include "water/watertables.h"
#include "platform/userinterface.h"

using namespace zor;

namespace {

// A kitchen-sink frame of the smallest kind, to show what the host does with a frame's edits: one
// field for the filled volume.
class SinkFrame : public TfrmWaterDetail {
public:
    // The signal is connected before ClearDetail runs, so the first "0" put into the empty field
    // already reports a change through DataChanged. The same holds for text set by LoadDetail: the
    // frame does not tell loading from typing, and that is left to the host.
    explicit SinkFrame(QWidget* parent) : TfrmWaterDetail(parent) {
        edtFilledVolume = new QLineEdit(client());
        edtFilledVolume->setObjectName(QStringLiteral("edtFilledVolume"));
        QObject::connect(edtFilledVolume, &QLineEdit::textChanged, this, [this] { DataChanged(edtFilledVolume); });
        ClearDetail();
    }
    void ClearDetail() override {
        // The item is set before the text, because a changed text emits textChanged at once and
        // DataChanged would otherwise run with the previous item.
        item_ = nullptr;
        edtFilledVolume->setText(QStringLiteral("0"));
    }
    void LoadDetail(TWater* item) override {
        item_ = item;
        // The cast is unchecked. It holds because the fixture registers this frame for
        // wawKitchenSink and no other type.
        edtFilledVolume->setText(QString::number(static_cast<TWatKitchenSinkTap*>(item)->kiFilledVolume));
    }
    void SaveDetail(TWater* item) override {
        item_ = item;
        // Text that is not a number is stored as 0, since toFloat returns 0 when it cannot
        // convert.
        static_cast<TWatKitchenSinkTap*>(item)->kiFilledVolume = edtFilledVolume->text().toFloat();
    }
    QLineEdit* edtFilledVolume;
};

// Builds a main window over the fixture project and gives the tests helpers that act through the
// widgets. A test first prepares the project, then calls Open, which sets book, page and c; Tab,
// Click, Choose and RowOf need those pointers. What the program would say to the user is collected
// in recording.ui.
class WaterPageTest : public zortest::MainWindowTest {
protected:
    WaterPageTest() {
        // The registration is global to the process, so the destructor takes it back. It has to be
        // in place before a page asks for the kitchen sink's frame.
        RegisterWaterDetailFrame(wawKitchenSink, [](QWidget* parent) { return new SinkFrame(parent); });
        fixture = zortest::MakeReportFixture("water");
        // A copy, taken before Configure runs, so the file written below holds the fixture's
        // values whatever happens to the global series in between.
        const std::vector<float> rainfall = RainfallSeries();
        // The fixture starts the program afresh, seams and all.
        SetUserInterface(&recording.ui);
        Configure();
        // Ownership moves from the fixture to this class, and fixture.Project is null from here
        // on.
        project = std::move(fixture.Project);
        project->FileName = Folder() + "PROJECTS/Water House.PRO";
        // Sydney, whose rainfall file holds the fixture's own series.
        MemoryStream rain;
        // The layout is the one ReadRainfallFile expects: the number of days as a 32-bit integer,
        // then one single per day.
        rain.WriteInt32(static_cast<std::int32_t>(rainfall.size()));
        for (float day : rainfall) rain.WriteSingle(day);
        std::filesystem::create_directories(Program().RainfallDirectory);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the climate zone is set and its rainfall can be asked for.
        std::ofstream(Program().RainfallDirectory + "RAINFL01.DAT", std::ios::binary)
            .write(reinterpret_cast<const char*>(rain.Bytes().data()), static_cast<std::streamsize>(rain.Size()));
        project->SetprClimateZone(1);
        // CurrentProject does not own the project. It has to point at the new one before the
        // window is built and be cleared before the project goes.
        CurrentProject = project.get();
        window = std::make_unique<TfrmMain>();
        window->resize(1200, 950);
        window->show();
    }
    ~WaterPageTest() override {
        // The window goes first, while the project its widgets show is still alive and
        // CurrentProject still points to it.
        window.reset();
        CurrentProject = nullptr;
        UnregisterWaterDetailFrame(wawKitchenSink);
    }

    // Looks up the current variation on each call, so the result follows SetCurrentDV and a
    // replaced WaterSystem. A reference kept across such a change would still mean the old system.
    // The variation must have a water system, since the pointer is not checked.
    TWaterSystem& System() const { return static_cast<TWaterSystem&>(*project->Current()->WaterSystem); }

    // The data book in non-rating mode with the Water tab shown as the user's click shows it.
    void Open() {
        // The order matters: the data book must exist before it can be fetched, and the mode is
        // switched before the Water tab is expected to be shown. A failed ASSERT here leaves Open
        // but not the calling test, which would then go on with null pointers.
        window->CreateDatabook();
        book = window->Databook;
        window->mnuNonRatingModeClick(nullptr);
        ASSERT_TRUE(book->TabShown(dpWater));
        page = dynamic_cast<TfrmWaterMain*>(book->Page(dpWater));
        ASSERT_NE(page, nullptr);
        c = page->frmWaterContent;
        book->pgcDesign->setCurrentIndex(book->TabIndex(dpWater));
        // Building and showing the page may already have set the change mark. It is cleared last,
        // so a later true comes from what the test did.
        Program().DataChanged = false;
    }
    void Tab(TfrmWaterContent::Tab tab) { c->ShowTab(tab); }
    void Click(QPushButton* button) {
        // A disabled button ignores a simulated click, and the test would fail later with a less
        // clear message. Checking first names the button.
        ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // The user picks a type of the host's drop-down list by its name.
    void Choose(const char* name) {
        QComboBox* list = c->frmWater->cmbGroupType;
        // findText gives -1 for a name that is not in the list, so this also checks that the type
        // is on offer in the current tab.
        const int index = list->findText(QString::fromUtf8(name));
        ASSERT_GE(index, 0) << name;
        list->setCurrentIndex(index);
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
        // signal is sent by hand. Without it a handler waiting for activated would not run.
        emit list->activated(index);
    }
    std::vector<std::string> Column(TfrmWaterListBase* list, int col) const {
        std::vector<std::string> cells;
        // Data rows are numbered from 1 up to and including DataRows, and Cell takes the column
        // before the row.
        for (int r = 1; r <= list->DataRows(); ++r) cells.push_back(list->Cell(col, r));
        return cells;
    }
    // Gives the row of the first item of that type in the form SelectRow takes, counted from 1: a
    // match at index 0 of the column is row 1. A type that is not listed gives -1.
    int RowOf(const std::string& type) const {
        const auto types = Column(c->frmWaters, 1);
        const auto it = std::find(types.begin(), types.end(), type);
        return it == types.end() ? -1 : static_cast<int>(it - types.begin()) + 1;
    }
    // The whole water system as bytes. Comparing two of these catches a change in any written
    // field, also one that no list on the page shows.
    std::vector<std::uint8_t> Block() const {
        MemoryStream stream;
        System().WriteToStream(stream, true);
        return stream.Bytes();
    }
    // Counts in the system's items and not in the list on screen, so a pending row that has no
    // item yet is not included.
    int CountOf(int type) const {
        int n = 0;
        for (TBunObject* i : *System().Waters) n += static_cast<TWater*>(i)->waWaterType == type;
        return n;
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& m : recording.ui.messages) texts.push_back(m.message);
        return texts;
    }
    std::string Label(QLabel* label) const { return label->text().toStdString(); }

    zortest::ReportFixture fixture;
    std::unique_ptr<TProject> project;
    std::unique_ptr<TfrmMain> window;
    TfrmDatabook* book = nullptr;
    TfrmWaterMain* page = nullptr;
    TfrmWaterContent* c = nullptr;
};

TEST_F(WaterPageTest, ASystemWithoutOccupantsOrFixturesGetsOccupantOneAndZeroTotals) {
    TDesignVariation& dv = *project->Current();
    // Replaces the fixture's system with an empty one before the page opens, so that Open has to
    // deal with a house without occupants.
    dv.WaterSystem = TWaterSystem::make(&dv, true);
    Open();
    EXPECT_EQ(System().Occupants->GetCount(), 1);
    EXPECT_EQ(Column(c->frmWatOccupants, 1), std::vector<std::string>{"Occupant 1"});
    EXPECT_EQ(c->frmWatOccupant->edtFullName->text(), QStringLiteral("Occupant 1"));
    TfrmWaterHeading* h = page->frmWaterHeading;
    EXPECT_EQ(Label(h->lblTitle), "Water System");
    for (QLabel* value : {h->lblHeadingWaterUse, h->lblHeadingPotableWaterUse, h->lblHeadingRainwaterUse,
                          h->lblHeadingGreywaterUse, h->lblHeadingTreatedwaterUse, h->lblHeadingBoreWaterUse})
        EXPECT_EQ(Label(value), "0.00") << value->objectName().toStdString();
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(recording.ui.messages.empty()) << Messages().front();
}

TEST_F(WaterPageTest, TheHeadingShowsTheDailyFiguresWithTwoDecimalsLaidOutAfterTheTitle) {
    Open();
    const WaterHeadingTotals t = HeadingTotals(&System());
    // Guards against a hollow comparison: with totals of zero, labels that were never filled in
    // could pass as "0.00".
    ASSERT_GT(t.Potable, 0.0f);
    ASSERT_GT(t.Bore, 0.0f);
    TfrmWaterHeading* h = page->frmWaterHeading;
    EXPECT_EQ(Label(h->lblHeadingWaterUse), FloatToStrDec2(t.Total));
    EXPECT_EQ(Label(h->lblHeadingPotableWaterUse), FloatToStrDec2(t.Potable));
    EXPECT_EQ(Label(h->lblHeadingRainwaterUse), FloatToStrDec2(t.Rainwater));
    EXPECT_EQ(Label(h->lblHeadingGreywaterUse), FloatToStrDec2(t.Greywater));
    EXPECT_EQ(Label(h->lblHeadingTreatedwaterUse), FloatToStrDec2(t.Treated));
    EXPECT_EQ(Label(h->lblHeadingBoreWaterUse), FloatToStrDec2(t.Bore));
    EXPECT_EQ(h->edtWaterUse->text().toStdString(), FloatToStrDec2(t.Total));
    // The positions are worked out from the actual label widths, so the check holds for any font:
    // 50 pixels after the title, then 10 between a caption and its figure.
    EXPECT_EQ(h->lblWaterUse->x(), h->lblTitle->x() + h->lblTitle->width() + 50);
    EXPECT_EQ(h->lblHeadingWaterUse->x(), h->lblWaterUse->x() + h->lblWaterUse->width() + 10);
    EXPECT_EQ(h->lblGreywaterUse->x(), h->lblRainwaterUse->x());
    EXPECT_GT(h->lblGreywaterUse->y(), h->lblRainwaterUse->y());
    EXPECT_EQ(Column(c->frmWatOccupants, 1), (std::vector<std::string>{"Alex Sample", "Sam Sample"}));
}

TEST_F(WaterPageTest, NewLawnApplyMakesALawnAndEnterInTheTypeListApplies) {
    Open();
    Tab(TfrmWaterContent::Outdoor);
    EXPECT_EQ(c->frmWater->Group(), 2);
    const int rows = c->frmWaters->DataRows();
    const int lawns = CountOf(wawLawn);
    // New only adds a pending row to the list. The item itself is made by Apply, which is why the
    // row count rises here and the lawn count further down.
    Click(c->frmWaters->btnNew);
    EXPECT_EQ(c->frmWaters->DataRows(), rows + 1);
    EXPECT_TRUE(c->frmWater->cmbGroupType->isEnabled());
    Choose("Lawn");
    EXPECT_TRUE(c->frmWater->btnApply->isEnabled());
    Click(c->frmWater->btnApply);
    EXPECT_EQ(CountOf(wawLawn), lawns + 1);
    TWater* made = c->CurrentWater;
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->waWaterType, wawLawn);
    // A lawn is an object of the garden class, and waWaterType alone tells the two apart. Code
    // that goes by the class would count lawns as gardens.
    EXPECT_NE(dynamic_cast<TWatGarden*>(made), nullptr);
    EXPECT_EQ(c->frmWaters->Cell(1, rows + 1), "Lawn");
    // Once the item exists its type is fixed, so the drop-down list is closed to further choices.
    EXPECT_FALSE(c->frmWater->cmbGroupType->isEnabled());
    EXPECT_TRUE(Program().DataChanged);

    const int gardens = CountOf(wawGarden);
    Click(c->frmWaters->btnNew);
    Choose("Garden");
    c->frmWater->cmbGroupType->setFocus();
    // Return in the type list does what the Apply button does. The list gets the focus first
    // because the key belongs to the focused widget.
    QTest::keyClick(c->frmWater->cmbGroupType, Qt::Key_Return);
    EXPECT_EQ(CountOf(wawGarden), gardens + 1);
    EXPECT_EQ(c->frmWaters->Cell(1, rows + 2), "Garden");
}

// Both ways of dropping a pending item are compared byte for byte with the state before New.
// Deleting a row that has no item behind it must not bring up a message either.
TEST_F(WaterPageTest, NewThenCancelOrDeleteLeavesTheBlockAsItWas) {
    Open();
    Tab(TfrmWaterContent::Indoor);
    const auto before = Block();
    const auto types = Column(c->frmWaters, 1);
    Click(c->frmWaters->btnNew);
    Choose("Bath");
    Click(c->frmWater->btnCancel);
    EXPECT_EQ(Column(c->frmWaters, 1), types);
    EXPECT_EQ(Block(), before);

    Click(c->frmWaters->btnNew);
    Choose("Toilet");
    Click(c->frmWaters->btnDelete);
    EXPECT_EQ(Column(c->frmWaters, 1), types);
    EXPECT_EQ(Block(), before);
    EXPECT_TRUE(recording.ui.messages.empty()) << Messages().front();
}

TEST_F(WaterPageTest, WatersourceListKeepsPotableWaterFirstAndEachSourceSingle) {
    Open();
    Tab(TfrmWaterContent::Watersource);
    EXPECT_EQ(Column(c->frmWaters, 1), (std::vector<std::string>{"Potable Water", "Rainwater Tank",
                                                                 "On-site Treatment System", "Greywater Diversion",
                                                                 "Bore Water"}));
    EXPECT_FALSE(c->frmWaters->btnNew->isEnabled()) << "five sources fill the list";
    c->frmWaters->SelectRow(1);
    EXPECT_FALSE(c->frmWaters->btnDelete->isEnabled());
    const auto all = Block();
    // The handler is called directly because the disabled button cannot be clicked. It refuses on
    // its own as well, so the rule does not depend on the button's state.
    c->frmWaters->btnDeleteClick();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Can not delete Potable Water"});
    EXPECT_EQ(Block(), all);
    // Emptied so that the list of refusals further down can be compared as a whole.
    recording.ui.messages.clear();
    // isVisibleTo asks whether the sheet would show if pgControl did, so windows further up do not
    // affect the answer.
    EXPECT_FALSE(c->frmWater->tsDetail->isVisibleTo(c->frmWater->pgControl)) << "nothing to edit";
    c->frmWaters->SelectRow(5);
    EXPECT_TRUE(c->frmWaters->btnDelete->isEnabled());
    Click(c->frmWaters->btnDelete);
    EXPECT_FALSE(System().HasWaterType(wawBore));
    EXPECT_TRUE(c->frmWaters->btnNew->isEnabled());

    // Taken after the bore is deleted, so it is the state that the refused choices have to leave
    // alone.
    const auto before = Block();
    Click(c->frmWaters->btnNew);
    EXPECT_FALSE(c->frmWaters->btnNew->isEnabled()) << "the pending row is the fifth";
    for (const char* refused : {"Rainwater Tank", "On-site Treatment System", "Greywater Diversion"}) {
        Choose(refused);
        EXPECT_FALSE(c->frmWater->btnApply->isEnabled());
        // Enter applies all the same, and makes nothing.
        QTest::keyClick(c->frmWater->cmbGroupType, Qt::Key_Return);
    }
    // Three choices and three presses of Enter give three messages: choosing a source that exists
    // already reports it, and the Enter that follows adds no second one.
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Can only have one Rainwater Tank",
                                                    "Can only have one On-site Treatment",
                                                    "Can only have one Greywater"}));
    EXPECT_EQ(CountOf(wawRainwaterTank), 1);
    EXPECT_EQ(Block(), before) << "a refused source changes nothing";
    // The bore was deleted above, so it is the one type of the five that can be made again, and it
    // fills the list once more.
    Choose("Bore Water");
    Click(c->frmWater->btnApply);
    EXPECT_EQ(CountOf(wawBore), 1);
    EXPECT_FALSE(c->frmWaters->btnNew->isEnabled());
}

TEST_F(WaterPageTest, DeletingTheBoreLeavesAToiletWithPotableWaterOnly) {
    TWater* toilet = System().FindWaterByType(wawToilet);
    // The toilet lists the bore first and potable water second. Deleting the bore has to take out
    // the first entry and keep the other, or the toilet would name a source that no longer exists.
    toilet->waWaterSource = {"wawsBore", "wawsPotable"};
    Open();
    Tab(TfrmWaterContent::Watersource);
    c->frmWaters->SelectRow(RowOf("Bore Water"));
    Click(c->frmWaters->btnDelete);
    EXPECT_EQ(toilet->waWaterSource, std::vector<std::string>{"wawsPotable"});
    EXPECT_TRUE(Program().DataChanged);
    EXPECT_EQ(Label(page->frmWaterHeading->lblHeadingBoreWaterUse), "0.00");
}

TEST_F(WaterPageTest, LeavingIndoorForOutdoorAppliesThePendingEdit) {
    Open();
    Tab(TfrmWaterContent::Indoor);
    c->frmWaters->SelectRow(RowOf("Kitchen Sink & Tap"));
    auto* frame = dynamic_cast<SinkFrame*>(c->frmWater->ShownFrame());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->edtFilledVolume->text(), QStringLiteral("8"));
    // Setting the text emits textChanged, the frame calls DataChanged, and the host enables Apply.
    // Nothing is in the item yet; it still holds 8 until the change of tab saves the frame.
    frame->edtFilledVolume->setText(QStringLiteral("11"));
    EXPECT_TRUE(c->frmWater->btnApply->isEnabled());
    Tab(TfrmWaterContent::Outdoor);
    EXPECT_FLOAT_EQ(static_cast<TWatKitchenSinkTap*>(System().FindWaterByType(wawKitchenSink))->kiFilledVolume, 11);
    EXPECT_TRUE(Program().DataChanged);
    EXPECT_FALSE(c->frmWater->Unsaved());
}

TEST_F(WaterPageTest, EnterInADetailFieldApplies) {
    Open();
    Tab(TfrmWaterContent::Indoor);
    c->frmWaters->SelectRow(RowOf("Kitchen Sink & Tap"));
    auto* frame = dynamic_cast<SinkFrame*>(c->frmWater->ShownFrame());
    ASSERT_NE(frame, nullptr);
    frame->edtFilledVolume->setFocus();
    frame->edtFilledVolume->setText(QStringLiteral("12"));
    QTest::keyClick(frame->edtFilledVolume, Qt::Key_Return);
    EXPECT_FLOAT_EQ(static_cast<TWatKitchenSinkTap*>(System().FindWaterByType(wawKitchenSink))->kiFilledVolume, 12);
    EXPECT_FALSE(c->frmWater->Unsaved());
    // The list has to show the new use as well. The row is looked up again and compared with the
    // figure the item itself gives after the edit.
    EXPECT_EQ(c->frmWaters->Cell(2, RowOf("Kitchen Sink & Tap")),
              FloatToStrDec2(System().FindWaterByType(wawKitchenSink)->GetwaWaterUse()));
}

// Leaving the Water tab (or saving) with a pending edit writes it with the change mark and
// fresh balances; a pending new item is still not made.
TEST_F(WaterPageTest, LeavingTheTabWritesAPendingEditAsAChange) {
    Open();
    Tab(TfrmWaterContent::Indoor);
    c->frmWaters->SelectRow(RowOf("Kitchen Sink & Tap"));
    auto* frame = dynamic_cast<SinkFrame*>(c->frmWater->ShownFrame());
    ASSERT_NE(frame, nullptr);
    const std::string totalBefore = Label(page->frmWaterHeading->lblHeadingWaterUse);
    frame->edtFilledVolume->setText(QStringLiteral("30"));
    // The potable item's recalculate flag is cleared after the edit, so a new total in the heading
    // cannot come from a flag left set by an earlier step.
    System().FindWaterByType(wawPotable)->SetRecalculate(false);
    book->SaveOnExit();
    auto* sink = static_cast<TWatKitchenSinkTap*>(System().FindWaterByType(wawKitchenSink));
    EXPECT_FLOAT_EQ(sink->kiFilledVolume, 30);
    EXPECT_TRUE(Program().DataChanged) << "closing asks to save";
    EXPECT_NE(Label(page->frmWaterHeading->lblHeadingWaterUse), totalBefore) << "the heading follows";
    EXPECT_EQ(Label(page->frmWaterHeading->lblHeadingWaterUse), FloatToStrDec2(HeadingTotals(&System()).Total));

    const int items = System().Waters->GetCount();
    // The second half has a pending row in place of a pending edit. SaveOnExit must not turn it
    // into a dishwasher, so the number of items stays the same.
    Click(c->frmWaters->btnNew);
    Choose("Dishwasher");
    book->SaveOnExit();
    EXPECT_EQ(System().Waters->GetCount(), items);
}

TEST_F(WaterPageTest, DeletingAShowerTakesItsOccupantRecords) {
    Open();
    // The code is copied before the delete, because the shower object is gone afterwards. Occupant
    // records refer to their fixture by this code and not by a pointer.
    const int shower = System().FindWaterByType(wawShower)->boCode;
    Tab(TfrmWaterContent::Indoor);
    c->frmWaters->SelectRow(RowOf("Shower"));
    Click(c->frmWaters->btnDelete);
    EXPECT_FALSE(System().HasWaterType(wawShower));
    for (TBunObject* r : *System().OccupantWaters)
        EXPECT_NE(static_cast<TWatOccupantWater*>(r)->owWaterEntityBOCode, shower);
    Tab(TfrmWaterContent::Occupants);
    // The two occupants stay; with the shower's records gone, column 8 falls to zero for both.
    EXPECT_EQ(Column(c->frmWatOccupants, 8), (std::vector<std::string>{"0.00", "0.00"}));
}

TEST_F(WaterPageTest, AnotherVariationShowsOnlyItsOwnItemsAndOccupants) {
    TDesignVariation* other = project->AddDesignVariation(true);
    other->boName = "Other";
    other->WaterSystem = TWaterSystem::make(other, true);
    auto& second = static_cast<TWaterSystem&>(*other->WaterSystem);
    second.AddOccupant()->ocFullName = "Kim Other";
    second.AddWater(wawToilet);
    // Opens on the first variation, so the page is filled with its items and occupants before the
    // switch. Anything kept from it would then show up under the second.
    project->SetCurrentDV(0);
    Open();
    Tab(TfrmWaterContent::Indoor);
    Tab(TfrmWaterContent::Occupants);
    // The project and the data book each keep a current variation, and both have to be told.
    project->SetCurrentDV(1);
    book->setDesignVariation(1);
    // Setting the tab that is already current emits no signal in Qt. Going to another tab and back
    // makes the page leave and enter, and so load the second variation.
    book->pgcDesign->setCurrentIndex(book->TabIndex(dpProject));
    book->pgcDesign->setCurrentIndex(book->TabIndex(dpWater));
    EXPECT_EQ(Column(c->frmWatOccupants, 1), std::vector<std::string>{"Kim Other"});
    EXPECT_EQ(c->CurrentOccupant, second.Occupants->GetItem(0));
    EXPECT_EQ(c->StormwaterItem, second.Stormwater());
    Tab(TfrmWaterContent::Indoor);
    EXPECT_EQ(Column(c->frmWaters, 1), std::vector<std::string>{"Toilet"});
    EXPECT_EQ(c->CurrentWater, second.FindWaterByType(wawToilet));
}

TEST_F(WaterPageTest, OccupantsKeepOneApplyANameBeforeNewAndCancelRestoresIt) {
    TDesignVariation& dv = *project->Current();
    dv.WaterSystem = TWaterSystem::make(&dv, true);
    static_cast<TWaterSystem&>(*dv.WaterSystem).AddOccupant()->ocFullName = "Pat";
    Open();
    Click(c->frmWatOccupants->btnDelete);
    EXPECT_EQ(Messages(), std::vector<std::string>{"The house must contain at least 1 Occupant"});
    EXPECT_EQ(System().Occupants->GetCount(), 1);

    // The typed text is added to the name in the field, which gives "Pat Renamed". It stays
    // pending, as Apply is not pressed.
    QTest::keyClicks(c->frmWatOccupant->edtFullName, " Renamed");
    EXPECT_TRUE(c->frmWatOccupant->btnApply->isEnabled());
    // Asked for before the click, since the occupant that New adds takes this name and a later
    // call could give another.
    const std::string next = System().NewOccupantName();
    // New first applies the pending name to the first occupant and then adds the second. The other
    // way round, the edit would be lost or land on the new occupant.
    Click(c->frmWatOccupants->btnNew);
    EXPECT_EQ(System().Occupants->GetItem(0)->ocFullName, "Pat Renamed");
    ASSERT_EQ(System().Occupants->GetCount(), 2);
    EXPECT_EQ(System().Occupants->GetItem(1)->ocFullName, next);
    EXPECT_EQ(Column(c->frmWatOccupants, 1), (std::vector<std::string>{"Pat Renamed", next}));
    EXPECT_EQ(c->frmWatOccupant->edtFullName->text().toStdString(), next);

    // Cleared so that the true further down can only come from the edit and its Cancel.
    Program().DataChanged = false;
    c->frmWatOccupant->edtFullName->setText(QStringLiteral("Someone"));
    Click(c->frmWatOccupant->btnCancel);
    EXPECT_EQ(c->frmWatOccupant->edtFullName->text().toStdString(), next);
    EXPECT_EQ(System().Occupants->GetItem(1)->ocFullName, next);
    EXPECT_TRUE(Program().DataChanged) << "Cancel still tells the main window";
    EXPECT_FALSE(c->frmWatOccupant->btnApply->isEnabled());
}

}  // namespace

namespace {

// The example project in non-rating mode with water: a renamed occupant and a new shower are in
// the project file written afterwards and read back.
TEST_F(WaterPageTest, TheExampleHouseKeepsARenamedOccupantAndANewShowerThroughSaveAndOpen) {
    const std::string file = Folder() + "PROJECTS/ExampleHouse.PRO";
    project = OpenProjectFile(file);
    // The assignment above destroyed the fixture's project, and CurrentProject still held its
    // address. It has to be set again before Open builds the data book from it.
    CurrentProject = project.get();
    Open();
    // System() does not check the pointer, so the test stops here if opening the page left the
    // house without a water system.
    ASSERT_NE(project->Current()->WaterSystem, nullptr);
    EXPECT_GE(System().Occupants->GetCount(), 1);
    c->frmWatOccupants->SelectRow(1);
    c->frmWatOccupant->edtFullName->setText(QStringLiteral("Robin"));
    Click(c->frmWatOccupant->btnApply);
    Tab(TfrmWaterContent::Indoor);
    Click(c->frmWaters->btnNew);
    Choose("Shower");
    Click(c->frmWater->btnApply);
    ASSERT_TRUE(System().HasWaterType(wawShower));
    EXPECT_TRUE(Program().DataChanged);
    EXPECT_EQ(Label(page->frmWaterHeading->lblHeadingWaterUse), FloatToStrDec2(HeadingTotals(&System()).Total));
    // SaveOnExit hands what is pending on the page to the project, so it comes before the file is
    // written.
    book->SaveOnExit();
    SaveProjectFile(*project, file);

    // Reads the file into a second project, so the checks below see what was stored and not the
    // objects still in memory.
    const std::unique_ptr<TProject> reopened = OpenProjectFile(file);
    auto& system = static_cast<TWaterSystem&>(*reopened->Current()->WaterSystem);
    EXPECT_EQ(system.Occupants->GetItem(0)->ocFullName, "Robin");
    ASSERT_TRUE(system.HasWaterType(wawShower));
    // Each comparison adds 1 or 0, so this counts the records that carry the shower's code. With
    // two occupants it has to be 2.
    int records = 0;
    for (TBunObject* r : *system.OccupantWaters)
        records += static_cast<TWatOccupantWater*>(r)->owWaterEntityBOCode == system.FindWaterByType(wawShower)->boCode;
    EXPECT_EQ(records, system.Occupants->GetCount()) << "one shower record per occupant";
}

TEST_F(WaterPageTest, HelpGoesToTheContextOfTheTabAndTheItemType) {
    Open();
    // Four requests in this order: the occupant list gives 9005, the Indoor list 9010, the
    // selected toilet 9150, and the detail of a new Outdoor row with no type chosen yet 9015.
    Click(c->frmWatOccupants->btnHelp);
    Tab(TfrmWaterContent::Indoor);
    Click(c->frmWaters->btnHelp);
    c->frmWaters->SelectRow(RowOf("Toilet"));
    Click(c->frmWater->btnHelp);
    Tab(TfrmWaterContent::Outdoor);
    Click(c->frmWaters->btnNew);
    Click(c->frmWater->btnHelp);
    std::vector<int> contexts;
    for (const HelpRequest& r : help.requests) contexts.push_back(r.Context);
    EXPECT_EQ(contexts, (std::vector<int>{9005, 9010, 9150, 9015}));
}

}  // namespace
