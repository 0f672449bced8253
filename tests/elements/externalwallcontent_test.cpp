// The external-wall content with its openings area: one wall's own openings or those of several
// walls gathered, the tab change, the removals of gathered openings, the wall detail's Apply and
// the windows' schemes, and Cut and Delete of walls whose openings are shown.
#include "building/shading.h"
#include "externalwalls.h"
#include "wallcontent.h"

using namespace zor;

namespace {

// Drives the external-wall content and its nested openings area by mouse and buttons, then checks
// both the widgets and the building model behind them. The constructor tops up Living's walls; a
// test then calls Show for a zone, clicks grid rows to select walls and reads the openings list of
// a tab. Grid rows count from 1 and Wall(living, i) from 0, so row 3 is wall 2. One selected wall
// binds the openings lists to its own containers, several bind them to the content's Gathered
// lists, and removals marked there reach the walls at a later selection or commit.
class ExternalWallContentTest : public zortest::ExternalWallsTest {
protected:
    ExternalWallContentTest() {
        // Every Living wall holds a window, a door and a louvre.
        const char* kinds[] = {"N", "W", "S"};
        for (int i = 0; i < 3; ++i) {
            TElmExternalWall& wall = *Wall(living, i);
            const std::string name = std::string("Living ") + kinds[i];
            // Only a wall without windows gets one here, so a window the fixture already built is
            // not doubled. The tests rely on one per wall: two selected walls must gather exactly
            // two.
            if (wall.Windows->GetCount() == 0)
                builder->Window(wall, name + " window", 1.2f, 1.0f, zortest::shipped::kSingleClear);
            if (wall.Doors->GetCount() == 0) builder->Door(wall, name + " door", 0.9f, 2.1f, zortest::shipped::kDoor);
            // No count check here, so this relies on the walls having no louvre yet; the removal
            // test expects two louvres gathered from two walls.
            builder->Louvre(wall, name + " louvre", 0.6f, 0.4f, zortest::shipped::kBrick);
        }
    }
    TfrmElmWindowsDoorsContent& Openings() { return *content->frmOpenings; }
    TfrmOpeningList& OpeningList(int tab) { return *Openings().List(tab); }
    // Clicks the tab header instead of setting an index, so the page's own change handling runs. A
    // failed ASSERT_EQ returns from this helper only, not from the calling test.
    void ShowTab(int tab) {
        QTabBar* bar = Openings().pgcMain->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
        ASSERT_EQ(Openings().TabIndex(), tab);
    }
    // Starts at row 1 to pass the header and skips rows without an element, so a grid that holds
    // only a blank row gives an empty vector.
    std::vector<std::string> OpeningNames(int tab) {
        TfrmOpeningList& list = OpeningList(tab);
        std::vector<std::string> names;
        for (int row = 1; row < list.grdMaster()->Core().RowCount(); ++row)
            if (const TElement* e = list.RowElement(row)) names.push_back(e->boName);
        return names;
    }
    static void ClickOpening(TfrmOpeningList& list, int row, Qt::KeyboardModifiers mods = {}) {
        TSortGrid* grid = list.grdMaster();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, mods, grid->CellCentreInViewport(0, row));
    }
};

}  // namespace

TEST_F(ExternalWallContentTest, OneWallShowsItsOwnOpeningsSeveralWallsTheirsGathered) {
    Show(living);
    Click(1);
    // The pointer comparisons below tell which list object the page holds: for one wall it is the
    // wall's own container, not a copy of it.
    ASSERT_EQ(content->SingleWall, Wall(living, 0));
    TfrmOpeningList& windows = OpeningList(TfrmElmWindowsDoorsContent::tabWindows);
    EXPECT_EQ(windows.Elements, Wall(living, 0)->Windows.get());
    EXPECT_TRUE(windows.OwnList);
    EXPECT_TRUE(windows.btnNew->isEnabled());
    EXPECT_EQ(OpeningNames(TfrmElmWindowsDoorsContent::tabWindows), std::vector<std::string>{"Living N window"});

    // Rows 1 and 3 are walls 0 and 2, so the N and S windows are gathered in wall order and W is
    // left out. New is disabled along with OwnList, as a new opening would have no single wall to
    // go to.
    Click(3, Qt::ControlModifier);
    EXPECT_EQ(content->SingleWall, nullptr);
    EXPECT_EQ(windows.Elements, content->GatheredWindows.get());
    EXPECT_FALSE(windows.OwnList);
    EXPECT_FALSE(windows.btnNew->isEnabled());
    EXPECT_EQ(OpeningNames(TfrmElmWindowsDoorsContent::tabWindows),
              (std::vector<std::string>{"Living N window", "Living S window"}));

    // The user's tab change loads the doors of the same walls.
    ShowTab(TfrmElmWindowsDoorsContent::tabDoors);
    EXPECT_EQ(OpeningNames(TfrmElmWindowsDoorsContent::tabDoors),
              (std::vector<std::string>{"Living N door", "Living S door"}));
    EXPECT_EQ(OpeningList(TfrmElmWindowsDoorsContent::tabDoors).ZoneCode, living->boCode);
}

TEST_F(ExternalWallContentTest, AWindowCutFromTwoWallsLeavesItsOwnWallOnly) {
    Show(living);
    Click(1);
    Click(3, Qt::ControlModifier);
    TfrmOpeningList& windows = OpeningList(TfrmElmWindowsDoorsContent::tabWindows);
    // Row 2 of the gathered list is the S window, which belongs to wall 2.
    ClickOpening(windows, 2);
    windows.btnCut->click();
    // The counts are read after a new selection, so the test holds whether the cut reaches the
    // wall at the button or at the change of selection.
    Click(1);
    EXPECT_EQ(Wall(living, 0)->Windows->GetCount(), 1);
    EXPECT_EQ(Wall(living, 2)->Windows->GetCount(), 0) << "Living S window went from its own wall";
    EXPECT_EQ(OpeningNames(TfrmElmWindowsDoorsContent::tabWindows), std::vector<std::string>{"Living N window"});
}

TEST_F(ExternalWallContentTest, GatheredOpeningsMarkedForRemovalLeaveTheirWallsOnSelectionAndOnLeaving) {
    Show(living);
    Click(1);
    Click(2, Qt::ControlModifier);
    ASSERT_EQ(content->GatheredWindows->GetCount(), 2);
    // Removed only marks the opening in the gathered list. Its wall loses it in one of two ways,
    // each tried by one half of this test: another selection, or CommitPendingEdits.
    content->GatheredWindows->GetItem(1)->Removed = true;  // "Living W window"
    Click(3);
    EXPECT_EQ(Wall(living, 1)->Windows->GetCount(), 0);
    EXPECT_EQ(Wall(living, 0)->Windows->GetCount(), 1);

    // Wall 1 has no window left by now, but its louvre is untouched, so the louvres tab still
    // gathers two.
    Click(1);
    Click(2, Qt::ControlModifier);
    ShowTab(TfrmElmWindowsDoorsContent::tabOpaqueLouvres);
    ASSERT_EQ(content->GatheredLouvres->GetCount(), 2);
    content->GatheredLouvres->GetItem(0)->Removed = true;
    content->CommitPendingEdits();  // the tab is left
    EXPECT_EQ(Wall(living, 0)->OpaqueLouvres->GetCount(), 0);
    EXPECT_EQ(Wall(living, 1)->OpaqueLouvres->GetCount(), 1);
    // The commit also takes the marked louvre out of the gathered list, so the page does not go on
    // showing an opening that its wall has given up.
    EXPECT_EQ(content->GatheredLouvres->GetCount(), 1);
}

TEST_F(ExternalWallContentTest, ApplyingTheWallRefreshesItsRowAndItsWindowsAzimuth) {
    Show(living);
    Click(1);
    TfrmElmExternalWall& d = Detail();
    zortest::TypeInto(d.spnAzimuth, QStringLiteral("45"));
    d.btnApply->click();
    // Both grids must show 45 straight after Apply, without another click: the windows' azimuth
    // column follows that of their wall.
    EXPECT_EQ(Grid().Cells(TfrmElmExternalWalls::colAzimuth, 1), "45");
    TfrmOpeningList& windows = OpeningList(TfrmElmWindowsDoorsContent::tabWindows);
    EXPECT_EQ(windows.grdMaster()->Core().Cells(TfrmElmWindows::colAzimuth, 1), "45");
}

TEST_F(ExternalWallContentTest, TheWallsFixedShadeLacksTheSchemeOfItsWindowsAlsoAfterCancel) {
    TShading* eaves = dv->Shadings->AddNew();
    eaves->boName = "Eaves 450";
    TShading* pergola = dv->Shadings->AddNew();
    pergola->boName = "Pergola";
    // Set before Show, so the exclusion has to come from loading the selection and not from an
    // edit on the windows page.
    Wall(living, 0)->Windows->GetItem(0)->exFixedShade = pergola->boCode;
    Show(living);
    Click(1);
    TfrmElmExternalWall& d = Detail();
    EXPECT_EQ(zortest::Entries(d.cmbFixedShade), (std::vector<std::string>{"None", "Eaves 450"}));
    zortest::TypeInto(d.spnHeight, QStringLiteral("2700"));
    // Cancel puts the wall's values back, and the shade entries must come out of that still
    // without Pergola.
    d.btnCancel->click();
    EXPECT_EQ(zortest::Entries(d.cmbFixedShade), (std::vector<std::string>{"None", "Eaves 450"}));
    Click(2);
    EXPECT_EQ(zortest::Entries(d.cmbFixedShade), (std::vector<std::string>{"None", "Eaves 450", "Pergola"}))
        << "another wall's windows use none";
}

TEST_F(ExternalWallContentTest, ANewWallGetsItsOwnEmptyOpeningListsAtOnce) {
    Show(living);
    Click(1);
    Click(2, Qt::ControlModifier);
    ShowTab(TfrmElmWindowsDoorsContent::tabDoors);
    // Two walls are selected and their doors gathered at this point, so New has to rebind the page
    // to the new wall's own list without a click in the grid.
    List().btnNew->click();
    TElmExternalWall* added = Wall(living, 3);
    EXPECT_EQ(content->SingleWall, added);
    TfrmOpeningList& doors = OpeningList(TfrmElmWindowsDoorsContent::tabDoors);
    EXPECT_EQ(doors.Elements, added->Doors.get());
    EXPECT_TRUE(doors.OwnList);
    EXPECT_TRUE(doors.btnNew->isEnabled());
    EXPECT_TRUE(OpeningNames(TfrmElmWindowsDoorsContent::tabDoors).empty());
    EXPECT_EQ(Detail().LoadedCount, 1) << "the detail shows the new wall";
}

// Cut or Delete of walls whose openings are listed, gathered or own, on each tab: the walls go
// with their openings, and nothing shown keeps one of those.
TEST_F(ExternalWallContentTest, CutAndDeleteOfSeveralOrAllWallsOnEachOpeningsTab) {
    struct Case {
        int tab;
        bool cut;
        bool all;
    };
    // Three tabs, cut or delete, two walls or all of them: twelve cases.
    std::vector<Case> cases;
    for (int tab : {TfrmElmWindowsDoorsContent::tabWindows, TfrmElmWindowsDoorsContent::tabDoors,
                    TfrmElmWindowsDoorsContent::tabOpaqueLouvres})
        for (bool cut : {true, false})
            for (bool all : {false, true}) cases.push_back({tab, cut, all});
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "tab " << c.tab << (c.cut ? " cut" : " delete") << (c.all ? " all" : " two"));
        // A fresh set of three walls with their openings each time.
        while (living->ExternalWalls->GetCount() < 3) {
            // The first pass still has the constructor's three walls and builds nothing. Later
            // passes find one wall or none and add two or three, each with an opening of every
            // kind so that no tab starts empty.
            TElmExternalWall* wall = builder->Wall(*living, "Extra", 5, 2.4f, 90, zortest::shipped::kBrick);
            builder->Window(*wall, "Extra window", 1.0f, 1.0f, zortest::shipped::kSingleClear);
            builder->Door(*wall, "Extra door", 0.9f, 2.1f, zortest::shipped::kDoor);
            builder->Louvre(*wall, "Extra louvre", 0.6f, 0.4f, zortest::shipped::kBrick);
        }
        Show(living);
        ShowTab(c.tab);
        Click(1);
        if (c.all)
            List().btnSelectAll->click();
        else
            Click(2, Qt::ControlModifier);
        // Called directly so that the openings follow the selection before they are counted,
        // whichever way the walls were selected.
        content->WallsSelected();
        ASSERT_GE(OpeningNames(c.tab).size(), 2u);
        const int left = c.all ? 0 : 1;
        if (c.cut) {
            List().btnCut->click();
        } else {
            // Delete asks first, so the answer has to be queued before the click; for Cut none is
            // queued.
            recording.ui.answers.push_back(mrYes);
            List().btnDelete->click();
        }
        ASSERT_EQ(living->ExternalWalls->GetCount(), left);
        // The grid keeps one row below the header even without walls, hence the floor of one.
        EXPECT_EQ(Grid().RowCount() - 1, std::max(1, left));
        // What the tab shows now belongs to the wall left, or nothing.
        const std::vector<std::string> shown = OpeningNames(c.tab);
        // Each wall holds one opening of the kind shown, so the names left are as many as the
        // walls left.
        EXPECT_EQ(shown.size(), static_cast<size_t>(left));
        for (int tab : {TfrmElmWindowsDoorsContent::tabWindows, TfrmElmWindowsDoorsContent::tabDoors,
                        TfrmElmWindowsDoorsContent::tabOpaqueLouvres}) {
            TfrmOpeningList& list = OpeningList(tab);
            for (int row = 1; row < list.grdMaster()->Core().RowCount(); ++row) {
                if (TElement* opening = list.RowElement(row)) {
                    // Reading the name touches the element behind each row, on the hidden tabs
                    // too, so a row that still pointed to an opening gone with its wall would be
                    // met here.
                    EXPECT_FALSE(opening->boName.empty());
                }
            }
        }
        // Leaving the tab and the other tabs still work on what is left.
        content->CommitPendingEdits();
        for (int tab : {TfrmElmWindowsDoorsContent::tabWindows, TfrmElmWindowsDoorsContent::tabDoors,
                        TfrmElmWindowsDoorsContent::tabOpaqueLouvres})
            if (tab != c.tab) ShowTab(tab);
        content->DetailApplied();
    }
}
