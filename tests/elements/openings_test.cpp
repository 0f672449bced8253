// The openings tab frame with its window, door and opaque-louvre lists and their edit dialog,
// driven through the widgets on the two-zone fixture house. The test plays the wall content: it
// hands a list one wall's own openings, or the openings of several walls gathered, as the wall
// content does when walls are selected.
#include <gtest/gtest.h>

#include <QTest>

#include "building/result.h"
#include "building/shading.h"
#include "building/zone.h"
#include "common/pastectrl.h"
#include "config/globals.h"
#include "elements/openingdetails.h"
#include "elements/openingdlg.h"
#include "elements/openingstab.h"
#include "houses.h"
#include "main/mainwindow.h"
#include "platform/clipboard.h"
#include "platform/dialogrunner.h"
#include "platform/helprouter.h"
#include "uifixture.h"
#include "wallcontent.h"

using namespace zor;

namespace {

// Runs the window, door and louvre lists and their edit dialogs on a real design variation and
// checks the opening objects, the grid cells, the recorded messages and the host's counters. Show
// loads one list, Click and Press work it, and Edit runs a script inside the dialog. Show must
// come before these, and again after an opening is changed directly if the grid is to show it.
// Scripted answers are queued before the press that needs them, since the question comes up during
// that press. The project, design variation, paste control and help router are globals, set up and
// taken down with the fixture.
class OpeningsTest : public zortest::UiTest {
protected:
    // The globals are in place before the main window and the tab frame are made. Rating mode is
    // switched off so that indoor coverings stay as a test stores them; a test of rating mode
    // ticks it itself. In a zone's wall list index 0 is N, 1 is E and 2 is S.
    OpeningsTest() {
        zortest::LoadProgramFolder(ZOR_PROGRAM_DIR);
        project = TProject::make(nullptr);
        dv = project->AddDesignVariation(true);
        zortest::HouseBuilder b(*dv);
        zortest::BuildTwoZonesUnderRoofSpace(b);
        living = b.ZoneNamed("Living");
        bedrooms = b.ZoneNamed("Bedrooms");
        livingN = Wall(living, 0);
        livingS = Wall(living, 2);
        bedroomsN = Wall(bedrooms, 0);
        bedroomsE = Wall(bedrooms, 1);
        bedroomsS = Wall(bedrooms, 2);
        auto scheme = TShading::make(dv->Shadings.get(), true);
        scheme->boName = "Eaves 600";
        // The bare pointer is taken before the unique_ptr is moved into the list. The move hands
        // over ownership without moving the object, so the pointer stays good for as long as the
        // list keeps the scheme.
        eaves = scheme.get();
        dv->Shadings->Add(std::move(scheme));
        auto other = TShading::make(dv->Shadings.get(), true);
        other->boName = "Pergola";
        pergola = other.get();
        dv->Shadings->Add(std::move(other));
        CurrentDV() = dv;
        CurrentProject = project.get();
        CreatePasteCtrl();
        SetHelpRouter(&help);
        window = std::make_unique<TfrmMain>();
        window->SetRatingModeTicks(false);
        zones = TZones::make(nullptr, false);
        // This list only refers to the zones, which belong to the design variation. If it owned
        // them they would be freed twice.
        zones->SetOwnsObjects(false);
        for (TBunObject* zone : *dv->Zones) zones->AddReference(zone);
        tab = std::make_unique<TfrmElmWindowsDoorsContent>();
        tab->resize(1100, 260);
        // The lists report to the host through these callbacks. Counting the calls lets a test
        // check both that the host was told and that it wasn't told twice.
        for (int t = 0; t < 3; ++t) tab->List(t)->SetOnChanged([this] { ++changed; });
        tab->SetOnWindowsNotify([this](TfrmElmWindows&) { ++notified; });
        tab->show();
        // The clicks are aimed at positions in the viewport, so the frame must be on screen first.
        // It is an EXPECT because a fatal assertion returns from the function and can't be used in
        // a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(tab.get()));
    }
    // The widgets go first, since their lists point at openings, shadings and constructions of the
    // project. The globals are then cleared before the project is freed, so that they don't point
    // at a dead one.
    ~OpeningsTest() override {
        tab.reset();
        window.reset();
        SetHelpRouter(nullptr);
        FreePasteCtrl();
        CurrentProject = nullptr;
        CurrentDV() = nullptr;
        project.reset();
    }

    // The index counts from 0 in the zone's own wall list, while the number shown in the grid
    // counts from 1. There is no check for a missing wall here.
    static TElmExternalWall* Wall(TZone* zone, int index) {
        return static_cast<TElmExternalWall*>(zone->ExternalWalls->GetItem(index));
    }
    TfrmElmWindows& Windows() { return *tab->frmWindows; }
    TfrmElmDoors& Doors() { return *tab->frmDoors; }
    TfrmElmOpaqueLouvres& Louvres() { return *tab->frmOpaqueLouvres; }

    // The wall content's load of a tab's list: one wall's own list, or the walls' openings gathered.
    void Show(int tabIndex, int zoneCode, const std::vector<TElmExternalWall*>& walls) {
        // The tab has to be set first, because CurrentList below depends on it.
        tab->SetTabIndex(tabIndex);
        tab->SetZoneCode(zoneCode);
        TfrmOpeningList& list = *tab->CurrentList();
        // With one wall the list works directly on that wall's openings, so New and Paste have a
        // place to put things. With several walls there is no single target: New is off, there is
        // no parent wall, and OwnList tells the list that its elements belong elsewhere.
        if (walls.size() == 1) {
            list.EnableNew(true);
            list.SetParentWall(walls[0]);
            list.Elements = &list.WallOpenings(*walls[0]);
            list.OwnList = true;
        } else {
            list.EnableNew(false);
            list.SetParentWall(nullptr);
            // The fixture keeps the gathered list alive, because the frame is only given a bare
            // pointer to it. It is a second list over openings that stay in their walls, which is
            // why a deletion has to deal with both.
            gathered = list.NewGatheredList();
            list.Gather(*gathered, walls);
            list.Elements = gathered.get();
            list.OwnList = false;
        }
        list.SetDesignVariation(dv);
        // Louvres, tab 2, draw on the external wall constructions and have no set of their own.
        // The casts give the three branches one common type, which the conditional operator needs.
        list.Constructions = tabIndex == 0   ? static_cast<TConstructions*>(dv->WindowConstructions())
                             : tabIndex == 1 ? static_cast<TConstructions*>(dv->DoorConstructions())
                                             : static_cast<TConstructions*>(dv->ExternalWallConstructions());
        list.Shadings = dv->Shadings.get();
        list.Zones = zones.get();
        // Loading comes last, since the rows are built from the fields set above.
        list.LoadRows();
    }
    // Row 0 is the header, so data rows start at 1. Passing Qt::ControlModifier adds the row to
    // the selection instead of replacing it.
    static void Click(TfrmElements& list, int row, Qt::KeyboardModifiers mods = {}) {
        TSortGrid* grid = list.grdMaster();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, mods, grid->CellCentreInViewport(0, row));
    }
    static void Press(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Runs the list's Edit with Script answering the dialog.
    void Edit(TfrmOpeningList& list, std::function<void(TfrmElmWindowDlg&)> Script) {
        // The script is queued first because the press doesn't return until the dialog has closed;
        // the script runs in between. The cast to a reference throws if another kind of dialog
        // turns up.
        dialogs.runner.answers.push_back(
            [Script](QDialog& shown) { Script(dynamic_cast<TfrmElmWindowDlg&>(shown)); });
        Press(list.btnEdit);
        // An answer left in the queue means that no dialog appeared, and so that none of the
        // script's own checks ran.
        EXPECT_TRUE(dialogs.runner.answers.empty()) << "the dialog was shown";
    }
    template <class Detail>
    static Detail& DetailOf(TfrmElmWindowDlg& dialog) {
        // Detail must be the frame class that belongs to the edited list, such as TfrmElmDoor for
        // doors.
        return *dynamic_cast<Detail*>(dialog.DetailFrame());
    }
    static void Ok(TfrmElmWindowDlg& dialog) { QTest::mouseClick(dialog.btnOk, Qt::LeftButton); }
    // Setting the index from code makes Qt send currentIndexChanged but not activated, which is
    // kept for a choice by the user. Sending it by hand lets handlers tied to either signal run,
    // as with a real choice.
    static void Choose(QComboBox* list, const QString& text) {
        const int index = list->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& m : recording.ui.messages) texts.push_back(m.message);
        return texts;
    }
    std::string Cell(TfrmElements& list, int col, int row) { return list.grdMaster()->Core().Cells(col, row); }

    ScopedRecordingUI recording;
    ScopedMemoryClipboard clipboard;
    ScopedScriptedDialogs dialogs;
    RecordingHelpRouter help;
    std::unique_ptr<TProject> project;
    TDesignVariation* dv = nullptr;
    TZone *living = nullptr, *bedrooms = nullptr;
    TElmExternalWall *livingN = nullptr, *livingS = nullptr, *bedroomsN = nullptr, *bedroomsE = nullptr,
                     *bedroomsS = nullptr;
    TShading *eaves = nullptr, *pergola = nullptr;
    std::unique_ptr<TfrmMain> window;
    std::unique_ptr<TZones> zones;
    std::unique_ptr<TElements> gathered;
    std::unique_ptr<TfrmElmWindowsDoorsContent> tab;
    // Calls of the changed callback, summed over the three lists.
    int changed = 0;
    // Calls from the window list alone, which also come when it is loaded. A test compares with an
    // earlier count or asks for at least one.
    int notified = 0;
};

TElmWindow* WindowOf(TElmExternalWall* wall, int index) { return wall->Windows->GetItem(index); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// The tab frame

TEST_F(OpeningsTest, TheTabFrameHoldsTheThreeListsAndTellsItsHostOfATabChange) {
    QTabWidget* pages = tab->pgcMain;
    ASSERT_EQ(pages->count(), 3);
    EXPECT_EQ(pages->tabText(0), QStringLiteral("Windows in Wall/s"));
    EXPECT_EQ(pages->tabText(1), QStringLiteral("Doors in Wall/s"));
    EXPECT_EQ(pages->tabText(2), QStringLiteral("Opaque Louvres in Wall/s"));
    EXPECT_EQ(tab->TabIndex(), 0);
    EXPECT_EQ(Windows().grdMaster()->Core().ColCount(), 18);
    EXPECT_EQ(Doors().grdMaster()->Core().ColCount(), 13);
    EXPECT_EQ(Louvres().grdMaster()->Core().ColCount(), 11);
    EXPECT_EQ(Windows().btnEdit->text(), QStringLiteral("Edit")) << "accelerators removed";

    int tabChanges = 0;
    // The check inside runs at the moment of the call, so it would catch a frame that tells its
    // host before switching. It also expects tab 2, so a call for the later SetTabIndex(1) would
    // fail here as well as in the count.
    tab->SetOnTabChange([&] {
        ++tabChanges;
        EXPECT_EQ(tab->TabIndex(), 2) << "the index is the new tab's when the host hears of it";
    });
    tab->SetZoneCode(living->boCode);
    QTabBar* bar = pages->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    EXPECT_EQ(tabChanges, 1);
    // The zone code was set while the windows tab was in front; after the click the louvre list
    // must have it too.
    EXPECT_EQ(Louvres().ZoneCode, living->boCode);
    tab->SetTabIndex(1);
    EXPECT_EQ(tabChanges, 1) << "a tab the host sets is no change of the user's";
    EXPECT_EQ(tab->TabIndex(), 1);
}

TEST_F(OpeningsTest, ClearListsEmptiesEveryGridAndDisablesNewAndEdit) {
    Show(0, bedrooms->boCode, {bedroomsN});
    EXPECT_TRUE(Windows().btnNew->isEnabled());
    EXPECT_TRUE(Windows().btnEdit->isEnabled());
    tab->ClearLists();
    // Only the window list was loaded, but all three have to be empty and closed to New and Edit.
    for (int t = 0; t < 3; ++t) {
        TfrmOpeningList& list = *tab->List(t);
        EXPECT_EQ(list.RowElement(1), nullptr);
        EXPECT_FALSE(list.btnNew->isEnabled());
        EXPECT_FALSE(list.btnEdit->isEnabled());
    }
    EXPECT_GE(tab->MaxListWidth(), Windows().width());
}

// ---------------------------------------------------------------------------------------------
// Window list

TEST_F(OpeningsTest, AWindowRowShowsItsWallItsMillimetresAndItsCheckBoxes) {
    // The lengths are stored in metres and shown in millimetres: 2.1 becomes "2100" and 0.45
    // becomes "450". The area stays in square metres, 1.5 x 1.2 = "1.80".
    TElmWindow* w = WindowOf(bedroomsS, 0);
    w->wiHeadHeight = 2.1f;
    w->wiHorizontalOffset = 0.45f;
    w->wiWeatherStripped = true;
    w->elHasInsectScreens = false;
    w->exFixedShade = eaves->boCode;
    w->wiIndoorCovering = icVenetianBlinds;
    Show(0, bedrooms->boCode, {bedroomsS});
    TfrmElmWindows& list = Windows();
    EXPECT_EQ(Cell(list, TfrmElmWindows::colZone, 1), "Bedrooms");
    // The wall is at index 2 of the zone's list, so it is shown as number 3.
    EXPECT_EQ(Cell(list, TfrmElmWindows::colWall, 1), "3");
    EXPECT_EQ(Cell(list, TfrmElmWindows::colWindow, 1), "Bedrooms S window");
    EXPECT_EQ(Cell(list, TfrmElmWindows::colType, 1), "Awning");
    EXPECT_EQ(Cell(list, TfrmElmWindows::colWidth, 1), "1500");
    EXPECT_EQ(Cell(list, TfrmElmWindows::colHeight, 1), "1200");
    EXPECT_EQ(Cell(list, TfrmElmWindows::colArea, 1), "1.80");
    EXPECT_EQ(Cell(list, TfrmElmWindows::colAzimuth, 1), "180") << "the wall's azimuth";
    EXPECT_EQ(Cell(list, TfrmElmWindows::colFixedShade, 1), "Eaves 600");
    EXPECT_EQ(Cell(list, TfrmElmWindows::colIndoorCovering, 1), "Venetian blinds");
    EXPECT_EQ(Cell(list, TfrmElmWindows::colHeadHeight, 1), "2100");
    EXPECT_EQ(Cell(list, TfrmElmWindows::colHorizontalOffset, 1), "450");
    EXPECT_EQ(Cell(list, TfrmElmWindows::colGapSize, 1), "") << "no gap for a weather-stripped window";
    const SortGridCore& g = list.grdMaster()->Core();
    EXPECT_TRUE(g.GetChecked(TfrmElmWindows::colWeatherStripped, 1));
    EXPECT_FALSE(g.GetChecked(TfrmElmWindows::colInsectScreens, 1));
    EXPECT_GE(notified, 1) << "the host heard of the load";
}

// Rating mode changes the stored covering and not just what is displayed. It does so at two
// moments: when the host reports the change of mode, and when a row is loaded while the mode is
// on.
TEST_F(OpeningsTest, RatingModeStoresHollandBlindsAndNonRatingKeepsTheStoredCovering) {
    TElmWindow* w = WindowOf(bedroomsN, 0);
    w->wiIndoorCovering = icVenetianBlinds;
    Show(0, bedrooms->boCode, {bedroomsN});
    EXPECT_EQ(w->wiIndoorCovering, icVenetianBlinds) << "non-rating mode keeps it";
    EXPECT_EQ(Cell(Windows(), TfrmElmWindows::colIndoorCovering, 1), "Venetian blinds");

    window->SetRatingModeTicks(true);
    // Ticking the main window's menu isn't enough here; the host has to pass the change on, and
    // the frame then updates the rows it has loaded.
    tab->ChangeOfRatingMode();
    EXPECT_EQ(w->wiIndoorCovering, icHollandBlinds);
    EXPECT_EQ(Cell(Windows(), TfrmElmWindows::colIndoorCovering, 1), "Holland blinds");

    // The covering is changed behind the list's back, so that the next load has something to
    // replace.
    w->wiIndoorCovering = icOpenWeave;
    Show(0, bedrooms->boCode, {bedroomsN});
    EXPECT_EQ(w->wiIndoorCovering, icHollandBlinds) << "loading a row in rating mode stores it";
    bool disabled = false;
    Edit(Windows(), [&](TfrmElmWindowDlg& d) {
        auto& detail = DetailOf<TfrmElmWindow>(d);
        EXPECT_EQ(detail.cmbIndoorCovering->currentText(), QStringLiteral("Holland blinds"));
        // The state is copied out while the dialog is open, because the script is the only place
        // where its widgets can be reached.
        disabled = !detail.cmbIndoorCovering->isEnabled();
        QTest::mouseClick(d.btnCancel, Qt::LeftButton);
    });
    EXPECT_TRUE(disabled);
}

// New uses the window last made with New as its template. The template is looked up again at each
// press, so a construction given to it afterwards is taken over, and a deleted one leaves the
// default.
TEST_F(OpeningsTest, NewTakesTheTemplatesConstructionTellsTheHostAndAfterTheTemplatesDeletionKeepsTheDefault) {
    Show(0, bedrooms->boCode, {bedroomsE});
    TfrmElmWindows& list = Windows();
    ASSERT_EQ(bedroomsE->Windows->GetCount(), 0);
    Press(list.btnNew);
    ASSERT_EQ(bedroomsE->Windows->GetCount(), 1);
    TElmWindow* first = WindowOf(bedroomsE, 0);
    const int defaultConstruction = first->elConstruction;
    EXPECT_EQ(first->wiParentWall, bedroomsE->boCode);
    EXPECT_EQ(first->elParentZone, bedrooms->boCode);
    EXPECT_EQ(changed, 1) << "the wall's net area is refreshed at once";
    EXPECT_EQ(list.RowElement(1), first);
    EXPECT_TRUE(list.btnEdit->isEnabled());

    const int singleClear = dv->WindowConstructions()->getByBoName(zortest::shipped::kSingleClear, true)->boCode;
    ASSERT_NE(singleClear, defaultConstruction);
    // The construction is set on the object itself, without the dialog. The next window must still
    // take it, so New reads the template when pressed and doesn't keep an earlier copy.
    first->elConstruction = singleClear;
    Press(list.btnNew);
    ASSERT_EQ(bedroomsE->Windows->GetCount(), 2);
    EXPECT_EQ(WindowOf(bedroomsE, 1)->elConstruction, singleClear) << "the template's construction";
    // The new window becomes the current row, and that row is remembered in the design variation.
    // This is also why the Delete further down hits the second window without a click.
    EXPECT_EQ(list.grdMaster()->Core().Row(), 2);
    EXPECT_EQ(dv->LastOpeningRow, 2);

    // The second new window is the template now; deleted, the next one keeps the default.
    recording.ui.answers.push_back(mrYes);
    Press(list.btnDelete);
    ASSERT_EQ(bedroomsE->Windows->GetCount(), 1);
    Press(list.btnNew);
    // The first window still has the single clear construction. Had New fallen back on the last
    // window left, this one would have got it too.
    EXPECT_EQ(WindowOf(bedroomsE, 1)->elConstruction, defaultConstruction);
}

TEST_F(OpeningsTest, CutFromAListGatheredFromTwoWallsRemovesEachWindowFromItsOwnWallOnce) {
    Show(0, bedrooms->boCode, {bedroomsN, bedroomsS});
    TfrmElmWindows& list = Windows();
    // The gathered list has no wall to put a new or pasted window in.
    EXPECT_FALSE(list.btnNew->isEnabled());
    EXPECT_FALSE(list.btnPaste->isEnabled());
    ASSERT_EQ(gathered->GetCount(), 2);
    // Each window belongs to a different wall. The cut has to find the right wall for each one,
    // and take it out of the gathered list as well, so that no row points at a freed window.
    Click(list, 1);
    Click(list, 2, Qt::ControlModifier);
    Press(list.btnCut);
    EXPECT_EQ(bedroomsN->Windows->GetCount(), 0);
    EXPECT_EQ(bedroomsS->Windows->GetCount(), 0);
    EXPECT_EQ(gathered->GetCount(), 0) << "taken out of the gathered list before it was freed";
    EXPECT_EQ(list.RowElement(1), nullptr);
    // Two windows went, but the host hears of it once.
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(PasteCtrl->State(), TZorPasteCtrl::psCut);

    // The clipboard holds both; pasted into one wall they are copies with empty names and that
    // wall's code, and no code occurs twice.
    Show(0, bedrooms->boCode, {bedroomsE});
    EXPECT_TRUE(list.btnPaste->isEnabled());
    Press(list.btnPaste);
    ASSERT_EQ(bedroomsE->Windows->GetCount(), 2);
    // Gathers the codes of walls and windows over all zones. insert gives false in second when the
    // code is already there, which would mean that a pasted window had kept the code of its source
    // or taken one in use.
    std::set<int> codes;
    for (TBunObject* zone : *dv->Zones)
        for (TBunObject* wall : *static_cast<TZone*>(zone)->ExternalWalls) {
            codes.insert(wall->boCode);
            for (TBunObject* opening : *static_cast<TElmExternalWall*>(wall)->Windows) {
                EXPECT_TRUE(codes.insert(opening->boCode).second) << "code " << opening->boCode << " twice";
            }
        }
    for (int i = 0; i < 2; ++i) {
        TElmWindow* w = WindowOf(bedroomsE, i);
        EXPECT_EQ(w->boName, "");
        EXPECT_EQ(w->wiParentWall, bedroomsE->boCode);
        EXPECT_EQ(w->elParentZone, bedrooms->boCode);
    }
    // The width of 1.5 m shows that the dimensions were carried over, although name, wall and zone
    // were replaced.
    EXPECT_FLOAT_EQ(WindowOf(bedroomsE, 0)->elLength, 1.5f);
    EXPECT_EQ(list.RowElement(2), WindowOf(bedroomsE, 1));
    EXPECT_EQ(changed, 2);
}

// The wall number stored in a window can't be relied on to find its owner. With the link at -1,
// the delete must still find the wall whose list holds the window, and leave the other wall alone.
TEST_F(OpeningsTest, ADeleteFromAGatheredListFreesAWindowWhoseWallLinkWentAstrayFromTheWallHoldingIt) {
    WindowOf(bedroomsS, 0)->wiParentWall = -1;
    Show(0, bedrooms->boCode, {bedroomsN, bedroomsS});
    // The number comes from the window's link and not from the list it was gathered from, so a
    // broken link shows as -1.
    EXPECT_EQ(Cell(Windows(), TfrmElmWindows::colWall, 2), "-1");
    recording.ui.answers.push_back(mrYes);
    Click(Windows(), 2);
    Press(Windows().btnDelete);
    EXPECT_EQ(bedroomsS->Windows->GetCount(), 0);
    EXPECT_EQ(bedroomsN->Windows->GetCount(), 1);
    EXPECT_EQ(gathered->GetCount(), 1);
}

// A zone code of -1 stands for all zones, so it can't be given to the pasted window as its parent.
// The zone has to come from the wall that receives it: Bedrooms, not Living where it was copied.
TEST_F(OpeningsTest, PasteWhileEveryZoneIsShownTakesTheZoneOfTheWallsList) {
    Show(0, living->boCode, {livingN});
    Click(Windows(), 1);
    Press(Windows().btnCopy);
    Show(0, -1, {bedroomsE});
    Press(Windows().btnPaste);
    ASSERT_EQ(bedroomsE->Windows->GetCount(), 1);
    EXPECT_EQ(WindowOf(bedroomsE, 0)->elParentZone, bedrooms->boCode);
}

// The work after the question runs for No as well as Yes. The host has to put up with a change
// report when nothing has changed, and the remembered row ends at 1, the row clicked, instead of
// the 2 set before.
TEST_F(OpeningsTest, DeleteAnsweredNoDeletesNothingButStillClampsAndTellsTheHost) {
    Show(0, bedrooms->boCode, {bedroomsN, bedroomsS});
    dv->LastOpeningRow = 2;
    recording.ui.answers.push_back(mrNo);
    Click(Windows(), 1);
    Press(Windows().btnDelete);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Are you sure you want to delete?"});
    EXPECT_EQ(bedroomsN->Windows->GetCount(), 1);
    EXPECT_EQ(bedroomsS->Windows->GetCount(), 1);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(dv->LastOpeningRow, 1);
}

// A remembered row is used only if it exists. With two rows, 5 is left as it is and the current
// row stays at 1, while 2 moves the current row. The number isn't cut down to the last row on
// loading.
TEST_F(OpeningsTest, TheRememberedRowBeyondTheRowsSetsNoCurrentRow) {
    Show(0, bedrooms->boCode, {bedroomsN, bedroomsS});
    Click(Windows(), 1);
    dv->LastOpeningRow = 5;
    Show(0, bedrooms->boCode, {bedroomsN, bedroomsS});
    EXPECT_EQ(dv->LastOpeningRow, 5);
    EXPECT_EQ(Windows().grdMaster()->Core().Row(), 1);
    dv->LastOpeningRow = 2;
    Show(0, bedrooms->boCode, {bedroomsN, bedroomsS});
    EXPECT_EQ(Windows().grdMaster()->Core().Row(), 2);
}

// ---------------------------------------------------------------------------------------------
// Window detail in the edit dialog

TEST_F(OpeningsTest, OneAwningAbove90PercentAsksForTheTypicalValueAndYesPutsItIn) {
    TElmWindow* w = WindowOf(bedroomsN, 0);
    // The typical value depends on type and size; for an awning of 1 m by 1 m it is 90. The head
    // height of 2.1 m leaves room, so the height check can't get in the way.
    w->SetelLength(1.0f);
    w->SetelHeight(1.0f);
    w->wiHeadHeight = 2.1f;
    Show(0, bedrooms->boCode, {bedroomsN});
    recording.ui.answers.push_back(mrYes);
    QString hint;
    Edit(Windows(), [&](TfrmElmWindowDlg& d) {
        auto& detail = DetailOf<TfrmElmWindow>(d);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Selected Windows"));
        EXPECT_TRUE(detail.edtName->isEnabled());
        // 95 is above the typical 90, so OK asks. After Yes the typical value is stored and the
        // typed 95 is dropped.
        zortest::TypeInto(detail.spnOpening, QStringLiteral("95"));
        Ok(d);
        hint = detail.spnOpening->toolTip();
    });
    ASSERT_EQ(recording.ui.messages.size(), 1u);
    EXPECT_EQ(recording.ui.messages[0].message,
              "A window of this type and dimension has a typical Openable value of 90%\n\nDo you wish accept this "
              "value?");
    EXPECT_EQ(w->wiOpenablePercent, 90);
    // For a window this field holds the same percentage as wiOpenablePercent, in spite of its
    // name, so both must be written together.
    EXPECT_FLOAT_EQ(w->elOpeningArea, 90);
    EXPECT_EQ(hint, QStringLiteral("A window of this type and dimension has a typical Openable value of 90 %"));
    EXPECT_EQ(Cell(Windows(), TfrmElmWindows::colOpenable, 1), "90");
    EXPECT_GE(changed, 1);
}

TEST_F(OpeningsTest, TheTypicalValueAsksOnlyAboveItAndNoKeepsTheEntry) {
    struct Case {
        TWindowType type;
        float height;
        const char* openable;
        int answer;  // 0: no question
        int stored;
        const char* hintValue;
    };
    // The question comes only when the entry is greater than the typical value: 90 against 90 is
    // silent and 95 against 90 asks. At a height of 0 the typical value is 0, so 10 asks and 0
    // doesn't. In both cases that ask, No leaves the entry as typed.
    const Case cases[] = {
        {wtAwning, 1.0f, "90", 0, 90, "90"},       // equal to the typical value: no question
        {wtAwning, 1.0f, "95", mrNo, 95, "90"},    // No keeps the entered value
        {wtDoubleHung, 0.0f, "10", mrNo, 10, "0"},  // no row for a height of 0: typical 0
        {wtOther, 0.0f, "0", 0, 0, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(gWindowTypeNames[c.type]);
        // The fixture lasts for the whole loop, so messages of an earlier case would be counted
        // again.
        recording.ui.messages.clear();
        TElmWindow* w = WindowOf(bedroomsN, 0);
        w->SetelLength(1.0f);
        w->SetelHeight(c.height);
        w->wiHeadHeight = 2.1f;
        w->SetwiWindowType(c.type);
        Show(0, bedrooms->boCode, {bedroomsN});
        // An answer is queued only where a question is due; the message count below then shows
        // whether it was asked.
        if (c.answer) recording.ui.answers.push_back(c.answer);
        QString hint;
        Edit(Windows(), [&](TfrmElmWindowDlg& d) {
            auto& detail = DetailOf<TfrmElmWindow>(d);
            // Read before anything is typed: the hint is already set when the dialog opens on one
            // window.
            hint = detail.spnOpening->toolTip();
            zortest::TypeInto(detail.spnOpening, QString::fromLatin1(c.openable));
            Ok(d);
        });
        EXPECT_EQ(recording.ui.messages.size(), c.answer ? 1u : 0u);
        EXPECT_EQ(w->wiOpenablePercent, c.stored);
        EXPECT_EQ(hint.toStdString(),
                  std::string("A window of this type and dimension has a typical Openable value of ") + c.hintValue +
                      " %");
    }
}

TEST_F(OpeningsTest, AHeightAboveTheHeadHeightIsRefusedAndABlankHeadHeightSkipsTheCheck) {
    TElmWindow* w = WindowOf(bedroomsN, 0);
    w->wiHeadHeight = 2.1f;
    // With 0 % openable the entry can't be above any typical value, so a new height doesn't bring
    // up that question. The height error is then the only message.
    w->wiOpenablePercent = 0;
    Show(0, bedrooms->boCode, {bedroomsN});
    bool stayedOpen = false;
    Edit(Windows(), [&](TfrmElmWindowDlg& d) {
        auto& detail = DetailOf<TfrmElmWindow>(d);
        // 2200 mm against a head height of 2.1 m, or 2100 mm.
        zortest::TypeInto(detail.spnHeight, QStringLiteral("2200"));
        Ok(d);
        // A refused OK leaves the dialog visible with no result set. The focus moves to the field
        // at fault, and the window keeps its 1.2 m.
        stayedOpen = d.isVisible() && d.ModalResult() == mrNone;
        EXPECT_TRUE(detail.spnHeight->hasFocus());
        EXPECT_FLOAT_EQ(w->elHeight, 1.2f) << "nothing written";
        // The dialog is still open after the refusal and has to be closed, or the press that
        // opened it would not return.
        QTest::mouseClick(d.btnCancel, Qt::LeftButton);
    });
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(recording.ui.messages.size(), 1u);
    EXPECT_EQ(recording.ui.messages[0].caption, "Window Error");
    EXPECT_EQ(recording.ui.messages[0].message, "Window height must be <= Head height");
    EXPECT_FLOAT_EQ(w->elHeight, 1.2f);

    // Two windows of different head heights: the field is blank, so no check, and each keeps its own.
    TElmWindow* other = WindowOf(bedroomsS, 0);
    other->wiHeadHeight = 2.4f;
    Show(0, bedrooms->boCode, {bedroomsN, bedroomsS});
    Click(Windows(), 1);
    Click(Windows(), 2, Qt::ControlModifier);
    Edit(Windows(), [&](TfrmElmWindowDlg& d) {
        auto& detail = DetailOf<TfrmElmWindow>(d);
        EXPECT_TRUE(detail.spnHeadHeight->IsBlank());
        // 2300 mm is more than the first window's 2.1 m, but with a blank head height there is
        // nothing to compare it with. The height goes to both windows and the blank field is not
        // written.
        zortest::TypeInto(detail.spnHeight, QStringLiteral("2300"));
        Ok(d);
    });
    EXPECT_FLOAT_EQ(w->elHeight, 2.3f);
    EXPECT_FLOAT_EQ(other->elHeight, 2.3f);
    EXPECT_FLOAT_EQ(w->wiHeadHeight, 2.1f);
    EXPECT_FLOAT_EQ(other->wiHeadHeight, 2.4f);
}

// Blank, grey or unselected means that the windows differ, and such a field is left out when OK
// writes. Openable is the one value they are given in common here, 40, so it is shown, and it is
// the one the script changes.
TEST_F(OpeningsTest, TwoWindowsShowOnlyWhatTheyShareAndKeepTheRest) {
    TElmWindow* n = WindowOf(bedroomsN, 0);
    TElmWindow* s = WindowOf(bedroomsS, 0);
    n->wiWeatherStripped = true;
    n->wiGapSize = gsSmall;
    s->wiWeatherStripped = false;
    s->wiGapSize = gsLarge;
    n->wiOutdoorCovering = ocRollerShutters;
    s->wiOutdoorCovering = oc40ShadeCloth;
    n->wiHorizontalOffset = 0.5f;
    s->wiHorizontalOffset = 1.0f;
    n->wiOpenablePercent = 40;
    s->wiOpenablePercent = 40;
    n->elOpeningArea = s->elOpeningArea = 40;
    Show(0, bedrooms->boCode, {bedroomsN, bedroomsS});
    Click(Windows(), 1);
    Click(Windows(), 2, Qt::ControlModifier);
    Edit(Windows(), [&](TfrmElmWindowDlg& d) {
        auto& detail = DetailOf<TfrmElmWindow>(d);
        // The row count includes the header. The dialog carries its own list, which must hold the
        // two selected windows.
        EXPECT_EQ(d.ListFrame()->grdMaster()->Core().RowCount() - 1, 2);
        // One name can't be given to several windows, so the field is closed and each keeps its
        // own.
        EXPECT_FALSE(detail.edtName->isEnabled());
        // The typical value is worked out for one window's type and size, so there is no hint for
        // two.
        EXPECT_TRUE(detail.spnOpening->toolTip().isEmpty());
        EXPECT_EQ(detail.chkWeatherStripped->checkState(), Qt::PartiallyChecked);
        EXPECT_EQ(detail.GapIndex(), -1);
        EXPECT_EQ(detail.cmbOutdoorCovering->currentIndex(), -1);
        EXPECT_TRUE(detail.spnHorizontalOffset->IsBlank());
        EXPECT_EQ(detail.spnOpening->Text(), QStringLiteral("40"));
        // Above the typical value, but several windows are not asked about it.
        zortest::TypeInto(detail.spnOpening, QStringLiteral("99"));
        Ok(d);
    });
    EXPECT_TRUE(recording.ui.messages.empty());
    EXPECT_EQ(n->boName, "Bedrooms N window");
    EXPECT_EQ(s->boName, "Bedrooms S window");
    EXPECT_TRUE(n->wiWeatherStripped);
    EXPECT_FALSE(s->wiWeatherStripped);
    EXPECT_EQ(n->wiGapSize, gsSmall);
    EXPECT_EQ(s->wiGapSize, gsLarge);
    EXPECT_EQ(n->wiOutdoorCovering, ocRollerShutters);
    EXPECT_EQ(s->wiOutdoorCovering, oc40ShadeCloth);
    EXPECT_FLOAT_EQ(n->wiHorizontalOffset, 0.5f);
    EXPECT_FLOAT_EQ(s->wiHorizontalOffset, 1.0f);
    EXPECT_EQ(n->wiOpenablePercent, 99);
    EXPECT_EQ(s->wiOpenablePercent, 99);
}

// The three presses go through a full turn: checked clears the gap, unchecked selects medium and
// not the stored large, checked clears it again. On OK the empty gap is not written, so the stored
// gsLarge survives although the grid shows nothing.
TEST_F(OpeningsTest, WeatherStrippingClearsAndDisablesTheGapAndUncheckingSelectsMedium) {
    TElmWindow* w = WindowOf(bedroomsN, 0);
    w->wiWeatherStripped = false;
    w->wiGapSize = gsLarge;
    Show(0, bedrooms->boCode, {bedroomsN});
    Edit(Windows(), [&](TfrmElmWindowDlg& d) {
        auto& detail = DetailOf<TfrmElmWindow>(d);
        EXPECT_EQ(detail.GapIndex(), gsLarge) << "the stored gap is shown";
        EXPECT_TRUE(detail.grpGapSize->isEnabled());
        Press(detail.chkWeatherStripped);
        EXPECT_EQ(detail.GapIndex(), -1);
        EXPECT_FALSE(detail.grpGapSize->isEnabled());
        Press(detail.chkWeatherStripped);
        EXPECT_EQ(detail.GapIndex(), gsMedium);
        EXPECT_TRUE(detail.grpGapSize->isEnabled());
        Press(detail.chkWeatherStripped);
        Ok(d);
    });
    EXPECT_TRUE(w->wiWeatherStripped);
    EXPECT_EQ(w->wiGapSize, gsLarge) << "a weather-stripped window keeps its stored gap";
    EXPECT_EQ(Cell(Windows(), TfrmElmWindows::colGapSize, 1), "");
}

// Grey is a state for showing a difference and not one the user can choose. The first click leads
// to checked and the second to unchecked, which is then written to both windows.
TEST_F(OpeningsTest, AClickTakesTheGreyWeatherStrippingOutOfGreyAndLeavesEachGapAlone) {
    TElmWindow* n = WindowOf(bedroomsN, 0);
    TElmWindow* s = WindowOf(bedroomsS, 0);
    n->wiWeatherStripped = true;
    n->wiGapSize = gsSmall;
    s->wiWeatherStripped = false;
    s->wiGapSize = gsLarge;
    Show(0, bedrooms->boCode, {bedroomsN, bedroomsS});
    Press(Windows().btnSelectAll);
    Edit(Windows(), [&](TfrmElmWindowDlg& d) {
        auto& detail = DetailOf<TfrmElmWindow>(d);
        ASSERT_EQ(detail.chkWeatherStripped->checkState(), Qt::PartiallyChecked);
        Press(detail.chkWeatherStripped);
        EXPECT_EQ(detail.chkWeatherStripped->checkState(), Qt::Checked);
        EXPECT_FALSE(detail.grpGapSize->isEnabled());
        Press(detail.chkWeatherStripped);
        EXPECT_EQ(detail.chkWeatherStripped->checkState(), Qt::Unchecked) << "grey does not come back";
        EXPECT_TRUE(detail.grpGapSize->isEnabled());
        // For a single window, unchecking selects medium. Here the two gaps differ, so none is
        // selected, and OK leaves gsSmall and gsLarge as they are.
        EXPECT_EQ(detail.GapIndex(), -1);
        Ok(d);
    });
    EXPECT_FALSE(n->wiWeatherStripped);
    EXPECT_FALSE(s->wiWeatherStripped);
    EXPECT_EQ(n->wiGapSize, gsSmall) << "no gap chosen: each keeps its own";
    EXPECT_EQ(s->wiGapSize, gsLarge);
}

TEST_F(OpeningsTest, TheFixedShadeNeverOffersTheWallsOwnSchemeWhichWallShadedByShows) {
    // The scheme on the wall itself is what removes an entry from the window's choice: with "Eaves
    // 600" on the wall, "None" and "Pergola" remain, and the wall's scheme appears in a read-only
    // field instead.
    bedroomsN->exFixedShade = eaves->boCode;
    Show(0, bedrooms->boCode, {bedroomsN});
    Edit(Windows(), [&](TfrmElmWindowDlg& d) {
        auto& detail = DetailOf<TfrmElmWindow>(d);
        EXPECT_EQ(zortest::Entries(detail.cmbFixedShade), (std::vector<std::string>{"None", "Pergola"}));
        EXPECT_EQ(detail.edtWallShadedBy->text(), QStringLiteral("Eaves 600"));
        EXPECT_TRUE(detail.edtWallShadedBy->isReadOnly());
        Choose(detail.cmbFixedShade, QStringLiteral("Pergola"));
        Ok(d);
    });
    EXPECT_EQ(WindowOf(bedroomsN, 0)->exFixedShade, pergola->boCode);
    EXPECT_EQ(Cell(Windows(), TfrmElmWindows::colFixedShade, 1), "Pergola");
}

TEST_F(OpeningsTest, EditingTellsTheHostAndTheSelectedTypeAndCoveringsAreStored) {
    Show(0, bedrooms->boCode, {bedroomsN});
    // Loading has already notified the host, so only the increase during the edit counts.
    const int before = notified;
    Edit(Windows(), [&](TfrmElmWindowDlg& d) {
        auto& detail = DetailOf<TfrmElmWindow>(d);
        // The texts chosen here must be stored as the matching enum values, which ties the order
        // of the entries in each box to the enum.
        Choose(detail.cmbWindowType, QStringLiteral("Sliding"));
        Choose(detail.cmbOutdoorCovering, QStringLiteral("Outdoor venetians"));
        Choose(detail.cmbIndoorCovering, QStringLiteral("Closed weave"));
        Ok(d);
    });
    TElmWindow* w = WindowOf(bedroomsN, 0);
    EXPECT_EQ(w->wiWindowType, wtSliding);
    EXPECT_EQ(w->wiOutdoorCovering, ocOutdoorVenetians);
    EXPECT_EQ(w->wiIndoorCovering, icClosedWeave);
    EXPECT_EQ(Cell(Windows(), TfrmElmWindows::colType, 1), "Sliding");
    EXPECT_GT(notified, before);
}

// ---------------------------------------------------------------------------------------------
// Doors and opaque louvres

TEST_F(OpeningsTest, ANewDoorTakesTheTemplatesHeadHeightConstructionAndInsectScreens) {
    Show(1, living->boCode, {livingN});
    Press(Doors().btnNew);
    ASSERT_EQ(livingN->Doors->GetCount(), 1);
    TElmDoor* first = livingN->Doors->GetItem(0);
    EXPECT_EQ(changed, 1) << "the door list tells the host of a new door";
    EXPECT_EQ(first->doParentWall, livingN->boCode);
    // The values are set on the first door after it was made, so the second can have them only by
    // copying from it at the press of New.
    first->doHeadHeight = 2.4f;
    first->elHasInsectScreens = false;
    const int door = dv->DoorConstructions()->getByBoName(zortest::shipped::kDoor, true)->boCode;
    first->elConstruction = door;
    Press(Doors().btnNew);
    TElmDoor* second = livingN->Doors->GetItem(1);
    EXPECT_FLOAT_EQ(second->doHeadHeight, 2.4f);
    EXPECT_EQ(second->elConstruction, door);
    EXPECT_FALSE(second->elHasInsectScreens);
}

TEST_F(OpeningsTest, ANewLouvreTakesTheTemplatesHeadHeightAndConstructionOnly) {
    Show(2, living->boCode, {livingN});
    Press(Louvres().btnNew);
    TElmOpaqueLouvre* first = livingN->OpaqueLouvres->GetItem(0);
    EXPECT_EQ(changed, 0) << "the louvre list does not tell the host of a new louvre";
    first->olHeadHeight = 2.6f;
    // The flag is turned away from its default on the template. If New copied it, the second
    // louvre would differ from the default and the last check would fail.
    const bool defaultScreens = first->elHasInsectScreens;
    first->elHasInsectScreens = !defaultScreens;
    // A louvre takes its construction from the external wall constructions, the same set that Show
    // hands to the list.
    const int weatherboard =
        dv->ExternalWallConstructions()->getByBoName(zortest::shipped::kBrick, true)->boCode;
    first->elConstruction = weatherboard;
    Press(Louvres().btnNew);
    TElmOpaqueLouvre* second = livingN->OpaqueLouvres->GetItem(1);
    EXPECT_FLOAT_EQ(second->olHeadHeight, 2.6f);
    EXPECT_EQ(second->elConstruction, weatherboard);
    EXPECT_EQ(second->elHasInsectScreens, defaultScreens) << "not the template's";
}

TEST_F(OpeningsTest, DoorsThatDifferInWeatherStrippingAndGapKeepTheirOwnUnlessTheUserSetsThem) {
    // A builder on the same design variation adds the second door to the fixture's wall. It has to
    // be there before Show loads the rows.
    zortest::HouseBuilder b(*dv);
    TElmDoor* a = livingS->Doors->GetItem(0);
    TElmDoor* c = b.Door(*livingS, "Back door", 0.8f, 2.0f, zortest::shipped::kDoor);
    a->doWeatherStripped = false;
    a->doGapSize = gsdLarge;
    c->doWeatherStripped = true;
    c->doGapSize = gsdSmall;
    a->exFixedShade = eaves->boCode;
    c->exFixedShade = pergola->boCode;
    Show(1, living->boCode, {livingS});
    Press(Doors().btnSelectAll);
    Edit(Doors(), [&](TfrmElmWindowDlg& d) {
        auto& detail = DetailOf<TfrmElmDoor>(d);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Selected Doors"));
        EXPECT_EQ(detail.chkWeatherStripped->checkState(), Qt::PartiallyChecked);
        EXPECT_EQ(detail.GapIndex(), -1);
        // Doors have no choice of fixed shade in this dialog. The two stored shades differ, so a
        // hidden box that was written anyway would show up below.
        EXPECT_TRUE(detail.cmbFixedShade->isHidden());
        // An edit that both doors take, 300 mm or 0.3 m, shows that OK did write, and so that the
        // untouched differences were left alone on purpose.
        zortest::TypeInto(detail.spnHorizontalOffset, QStringLiteral("300"));
        Ok(d);
    });
    EXPECT_FALSE(a->doWeatherStripped);
    EXPECT_TRUE(c->doWeatherStripped);
    EXPECT_EQ(a->doGapSize, gsdLarge);
    EXPECT_EQ(c->doGapSize, gsdSmall);
    EXPECT_FLOAT_EQ(a->doHorizontalOffset, 0.3f);
    EXPECT_FLOAT_EQ(c->doHorizontalOffset, 0.3f);
    EXPECT_EQ(a->exFixedShade, eaves->boCode) << "a door's fixed shade never changes";
    EXPECT_EQ(c->exFixedShade, pergola->boCode);

    // The user's choice of a gap takes the box out of grey and goes to both.
    Press(Doors().btnSelectAll);
    Edit(Doors(), [&](TfrmElmWindowDlg& d) {
        auto& detail = DetailOf<TfrmElmDoor>(d);
        // A weather-stripped door has no gap to choose, so picking one settles the box as
        // unchecked. Both fields are then common to the pair: the second door loses its weather
        // stripping and its small gap.
        Press(detail.rbLarge);
        EXPECT_EQ(detail.chkWeatherStripped->checkState(), Qt::Unchecked);
        Ok(d);
    });
    EXPECT_FALSE(c->doWeatherStripped);
    EXPECT_EQ(a->doGapSize, gsdLarge);
    EXPECT_EQ(c->doGapSize, gsdLarge);
}

TEST_F(OpeningsTest, ADialogWhereOnlyInsectScreensWasToggledInvalidatesTheResultsAndMarksTheProjectChanged) {
    // Kind is the tab index: 1 for doors, 2 for louvres. The wall already has a door from the
    // fixture, but a louvre has to be built.
    for (int kind : {1, 2}) {
        SCOPED_TRACE(kind);
        zortest::HouseBuilder b(*dv);
        if (kind == 2) b.Louvre(*livingS, "Vent", 0.4f, 0.3f, zortest::shipped::kBrick);
        Show(kind, living->boCode, {livingS});
        TElement* opening = tab->CurrentList()->RowElement(1);
        ASSERT_NE(opening, nullptr);
        const bool before = opening->elHasInsectScreens;
        // A result and a cleared flag are put in place first, so that the dialog is what removes
        // the one and sets the other. Insect screens are the only thing toggled, which shows that
        // this field is included in the test for changes.
        dv->Result = TResult::make(nullptr, true);
        Program().DataChanged = false;
        Edit(*tab->CurrentList(), [&](TfrmElmWindowDlg& d) {
            Press(d.DetailFrame()->chkInsectScreens);
            Ok(d);
        });
        EXPECT_EQ(opening->elHasInsectScreens, !before);
        EXPECT_TRUE(Program().DataChanged);
        EXPECT_EQ(dv->Result, nullptr);
    }
}

TEST_F(OpeningsTest, LouvresWithDifferentHeadHeightsWeatherStrippingOrGapsKeepTheirOwn) {
    zortest::HouseBuilder b(*dv);
    TElmOpaqueLouvre* a = b.Louvre(*livingN, "Vent A", 0.4f, 0.3f, zortest::shipped::kBrick);
    TElmOpaqueLouvre* c = b.Louvre(*livingN, "Vent B", 0.4f, 0.3f, zortest::shipped::kBrick);
    a->olHeadHeight = 2.1f;
    c->olHeadHeight = 2.4f;
    a->olWeatherStripped = true;
    c->olWeatherStripped = false;
    a->olGapSize = gsolLarge;
    c->olGapSize = gsolSmall;
    Show(2, living->boCode, {livingN});
    Press(Louvres().btnSelectAll);
    Edit(Louvres(), [&](TfrmElmWindowDlg& d) {
        auto& detail = DetailOf<TfrmElmOpaqueLouvre>(d);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Selected Opaque Louvres"));
        // The head height of a louvre is hidden but still takes part in loading and writing. With
        // 2.1 and 2.4 m it must be blank, or OK would give both louvres the same height without
        // the user seeing it.
        EXPECT_TRUE(detail.spnHeadHeight->isHidden());
        EXPECT_TRUE(detail.spnHeadHeight->IsBlank());
        zortest::TypeInto(detail.spnOpening, QStringLiteral("50"));
        Ok(d);
    });
    EXPECT_FLOAT_EQ(a->olHeadHeight, 2.1f);
    EXPECT_FLOAT_EQ(c->olHeadHeight, 2.4f);
    EXPECT_TRUE(a->olWeatherStripped);
    EXPECT_FALSE(c->olWeatherStripped);
    EXPECT_EQ(a->olGapSize, gsolLarge);
    EXPECT_EQ(c->olGapSize, gsolSmall);
    EXPECT_EQ(a->olOpenablePercent, 50);
    // Openable is entered as a percentage; the two checks look at a different field on each
    // louvre, and both must hold 50.
    EXPECT_FLOAT_EQ(c->elOpeningArea, 50);

    // One louvre: even a hidden weather-stripping box the user cannot reach writes nothing.
    Show(2, living->boCode, {livingN});
    Click(Louvres(), 1);
    Edit(Louvres(), [&](TfrmElmWindowDlg& d) {
        // With one louvre selected nothing differs, so the hidden fields hold real values. An edit
        // of the offset must leave weather stripping and gap alone, and the head height goes back
        // as the same 2.1 m.
        zortest::TypeInto(DetailOf<TfrmElmOpaqueLouvre>(d).spnHorizontalOffset, QStringLiteral("100"));
        Ok(d);
    });
    EXPECT_TRUE(a->olWeatherStripped);
    EXPECT_EQ(a->olGapSize, gsolLarge);
    EXPECT_FLOAT_EQ(a->olHeadHeight, 2.1f) << "one common value is written back unchanged";
}

TEST_F(OpeningsTest, ARightClickOnAnInsectScreensCellShowsTheOppositeOfThatRowsValue) {
    zortest::HouseBuilder b(*dv);
    for (const char* name : {"Vent A", "Vent B", "Vent C"})
        b.Louvre(*livingN, name, 0.4f, 0.3f, zortest::shipped::kBrick);
    TElmOpaqueLouvre* third = livingN->OpaqueLouvres->GetItem(2);
    third->elHasInsectScreens = true;
    Show(2, living->boCode, {livingN});
    TSortGrid* grid = Louvres().grdMaster();
    // Row 3 is the third louvre, at index 2. The handler is called directly with the position of
    // the cell's centre, from which it has to work out the row and column.
    const QPoint at = grid->CellCentreInViewport(TfrmElmOpaqueLouvres::colInsectScreens, 3);
    Louvres().grdMasterMouseUp(TMouseButton::mbRight, at.x(), at.y());
    // The stored value is true, so the cell must show false. The change stays in the grid: neither
    // the louvre nor the other rows follow it.
    EXPECT_FALSE(grid->Core().GetChecked(TfrmElmOpaqueLouvres::colInsectScreens, 3));
    EXPECT_EQ(grid->Core().GetChecked(TfrmElmOpaqueLouvres::colInsectScreens, 1),
              livingN->OpaqueLouvres->GetItem(0)->elHasInsectScreens)
        << "other rows as they were";
    EXPECT_TRUE(third->elHasInsectScreens) << "display only";
}

// The door list and its dialog ask for different topics, 2210 and 2230. Help leaves the dialog
// open, so the script has to cancel it to let Edit return.
TEST_F(OpeningsTest, HelpGoesToTheListsTopicAndTheDialogsOwn) {
    Show(1, living->boCode, {livingS});
    Press(Doors().btnHelp);
    ASSERT_EQ(help.requests.size(), 1u);
    EXPECT_EQ(help.requests[0].Context, 2210);
    Edit(Doors(), [&](TfrmElmWindowDlg& d) {
        QTest::mouseClick(d.btnHelp, Qt::LeftButton);
        QTest::mouseClick(d.btnCancel, Qt::LeftButton);
    });
    ASSERT_EQ(help.requests.size(), 2u);
    EXPECT_EQ(help.requests[1].Context, 2230);
}
