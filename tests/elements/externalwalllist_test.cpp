// The external-wall list and content through their widgets: the walls of one zone or of all, New
// with its template, Copy and Paste into another zone with the walls' openings, Cut of the last
// wall, and the check cells that only show the walls' flags.
#include <set>

#include "externalwalls.h"
#include "platform/clipboard.h"

using namespace zor;

namespace {

// Checks the wall list as a view over the model: which rows it shows, what New, Copy, Paste, Cut
// and Delete do to a zone's walls, and which row is current afterwards. Show fills the grid from
// one zone, or from all of them when given null; clicks select rows and the buttons act on that
// selection. Row 0 is the header, so in a single zone row n is wall n - 1. Cells, model and the
// remembered rows in dv have to agree after a step, so the tests read them side by side.
class ExternalWallListTest : public zortest::ExternalWallsTest {
protected:
    std::vector<std::string> Column(int col) {
        std::vector<std::string> cells;
        for (int row = 1; row < Grid().RowCount(); ++row) cells.push_back(Grid().Cells(col, row));
        return cells;
    }
    // Every code of the variation's walls and of what they hold.
    std::multiset<int> WallCodes() const {
        // A multiset keeps repeated codes, which a set would silently hide.
        std::multiset<int> codes;
        for (TBunObject* z : *dv->Zones)
            for (TBunObject* w : *static_cast<TZone*>(z)->ExternalWalls) {
                auto* wall = static_cast<TElmExternalWall*>(w);
                codes.insert(wall->boCode);
                for (TBunList* list : std::initializer_list<TBunList*>{wall->Windows.get(), wall->Doors.get(),
                                                                        wall->OpaqueLouvres.get(), wall->Screens.get()})
                    for (TBunObject* item : *list) codes.insert(item->boCode);
                // Wing walls are held singly and not in a list, and the pointer is null where the
                // wall has none.
                for (TWingWall* wing : {wall->ewWingWallLeft.get(), wall->ewWingWallRight.get()})
                    if (wing) codes.insert(wing->boCode);
            }
        return codes;
    }
};

// Repeats collapse in the set, so the sizes differ as soon as one code occurs twice: 5, 7, 7 gives
// 2 against 3.
bool Unique(const std::multiset<int>& codes) { return std::set<int>(codes.begin(), codes.end()).size() == codes.size(); }

}  // namespace

TEST_F(ExternalWallListTest, AllZonesNumberTheWallsWithinEachZoneAndOfferNoNewOrPaste) {
    Show(living);
    Click(1);
    List().btnCopy->click();  // the clipboard holds walls
    // Paste is enabled here first, so its being disabled under all zones comes from that view and
    // not from an empty clipboard.
    EXPECT_TRUE(List().btnPaste->isEnabled());
    Show(nullptr);
    EXPECT_EQ(Column(TfrmElmExternalWalls::colZone),
              (std::vector<std::string>{"Living", "Living", "Living", "Bedrooms", "Bedrooms", "Bedrooms", "Roof Space"}));
    EXPECT_EQ(Column(TfrmElmExternalWalls::colWall), (std::vector<std::string>{"1", "2", "3", "1", "2", "3", "1"}));
    EXPECT_FALSE(List().btnNew->isEnabled());
    EXPECT_FALSE(List().btnPaste->isEnabled());
    EXPECT_EQ(Grid().Cells(TfrmElmExternalWalls::colNetArea, 1), "9.90") << "6 x 2.4 less the 4.5 m² window";
    EXPECT_EQ(Grid().Cells(TfrmElmExternalWalls::colGrossArea, 1), "14.40");
    EXPECT_EQ(Grid().Cells(TfrmElmExternalWalls::colLength, 1), "6000");
}

TEST_F(ExternalWallListTest, NewTakesTheLastNewWallAsTemplateUntilItIsDeleted) {
    Show(bedrooms);
    // Read from a newly made wall, so the test does not depend on which construction the default
    // is.
    const int defaultConstruction = TElmExternalWall::make(nullptr, true)->elConstruction;
    List().btnNew->click();
    ASSERT_EQ(bedrooms->ExternalWalls->GetCount(), 4);
    TElmExternalWall* first = Wall(bedrooms, 3);
    EXPECT_EQ(first->elParentZone, bedrooms->boCode);
    EXPECT_EQ(Grid().Row(), 4);
    EXPECT_TRUE(Grid().IsRowSelected(4));
    first->elConstruction = weatherboard;
    first->elHasInsectScreens = true;
    // The first wall was changed after New had made it, and the second still takes the changes:
    // the template is read at this click, not when the first was created.
    List().btnNew->click();
    TElmExternalWall* second = Wall(bedrooms, 4);
    EXPECT_EQ(second->elConstruction, weatherboard);
    EXPECT_TRUE(second->elHasInsectScreens);
    EXPECT_EQ(Grid().Cells(TfrmElmExternalWalls::colWall, 5), "5");

    // The second is the template now; deleted, New takes the model's defaults.
    recording.ui.answers.push_back(mrYes);
    // New left the second wall selected, so Delete removes that one. The first, with its
    // weatherboard, is still in the zone, yet it must not become the template again.
    List().btnDelete->click();
    ASSERT_EQ(bedrooms->ExternalWalls->GetCount(), 4);
    List().btnNew->click();
    TElmExternalWall* third = Wall(bedrooms, 4);
    EXPECT_EQ(third->elConstruction, defaultConstruction);
    EXPECT_FALSE(third->elHasInsectScreens);
}

TEST_F(ExternalWallListTest, WallsPastedIntoAnotherZoneBringTheirWindowsUnnamed) {
    // Wall 1 gets a window, wing walls and a screen, so the paste has nested objects that need new
    // codes of their own.
    builder->Window(*Wall(living, 1), "Living W window", 2.0f, 1.2f, zortest::shipped::kSingleClear);
    GiveWingWalls(*Wall(living, 1), 0.5f, 0.5f, false);
    Wall(living, 1)->Screens->AddNew();
    Show(living);
    Click(1);
    Click(2, Qt::ControlModifier);
    List().btnCopy->click();
    Show(bedrooms);
    ASSERT_TRUE(List().btnPaste->isEnabled());
    List().btnPaste->click();
    ASSERT_EQ(bedrooms->ExternalWalls->GetCount(), 5);
    EXPECT_EQ(Grid().RowCount() - 1, 5);
    for (int i : {3, 4}) {
        TElmExternalWall* copy = Wall(bedrooms, i);
        // Bedrooms had three walls, so the copies are 3 and 4, and i - 3 leads back to Living's
        // walls 0 and 1.
        const TElmExternalWall* source = Wall(living, i - 3);
        EXPECT_EQ(copy->elParentZone, bedrooms->boCode) << i;
        EXPECT_NE(copy->boCode, source->boCode);
        ASSERT_EQ(copy->Windows->GetCount(), 1) << i;
        const TElmWindow* window = copy->Windows->GetItem(0);
        EXPECT_EQ(window->boName, "") << i;
        // A window refers to its wall and zone by code. These links and the list's ParentCode must
        // all be rewritten, or the copy's window would still point to Living.
        EXPECT_EQ(window->wiParentWall, copy->boCode) << i;
        EXPECT_EQ(window->elParentZone, bedrooms->boCode) << i;
        EXPECT_EQ(copy->Windows->ParentCode, copy->boCode) << i;
        EXPECT_EQ(Grid().Cells(TfrmElmExternalWalls::colZone, i + 1), "Bedrooms");
    }
    EXPECT_EQ(Wall(bedrooms, 4)->Screens->GetCount(), 1);
    EXPECT_TRUE(Wall(bedrooms, 4)->ewWingWallLeft);
    EXPECT_TRUE(Unique(WallCodes())) << "no code twice after the paste";
    EXPECT_EQ(Wall(living, 0)->Windows->GetItem(0)->boName, "Living N window") << "the source keeps its names";
}

TEST_F(ExternalWallListTest, CuttingTheLastOfFiveWallsLeavesRowFourCurrent) {
    builder->Wall(*living, "Living E1", 4, 2.4f, 90, zortest::shipped::kBrick);
    builder->Wall(*living, "Living E2", 4, 2.4f, 90, zortest::shipped::kBrick);
    Show(living);
    ASSERT_EQ(Grid().RowCount() - 1, 5);
    Click(5);
    EXPECT_EQ(dv->LastElementRow, 5);
    // The remembered row has to come back from 5 to 4 with this cut, or it would lie beyond the
    // grid's last row.
    List().btnCut->click();
    EXPECT_EQ(living->ExternalWalls->GetCount(), 4);
    EXPECT_EQ(Grid().RowCount() - 1, 4);
    EXPECT_EQ(dv->LastElementRow, 4);
    EXPECT_EQ(Grid().Row(), 4);
    EXPECT_TRUE(Grid().IsRowSelected(4));
    EXPECT_FALSE(Grid().IsRowSelected(1));
    EXPECT_EQ(Detail().LoadedCount, 1) << "the detail shows the new current wall";
    EXPECT_TRUE(clipboard.clipboard().Has(TfrmElmExternalWalls::ClipboardFormat));
}

TEST_F(ExternalWallListTest, CheckCellsShowTheFlagsAndARightClickLeavesThemSo) {
    Wall(living, 1)->elHasInsectScreens = true;
    Show(living);
    const int screens = TfrmElmExternalWalls::colScreens, insect = TfrmElmExternalWalls::colInsectScreens;
    EXPECT_EQ(Grid().Cells(insect, 2), "true");
    Click(1, {}, screens, Qt::RightButton);
    EXPECT_EQ(Grid().Row(), 1);
    EXPECT_EQ(Grid().Cells(screens, 1), "") << "a wall without screens stays unchecked";
    Click(2, {}, insect, Qt::RightButton);
    EXPECT_EQ(Grid().Cells(insect, 2), "true");
    // A left click right on the check cell is where an editable box would toggle; here it only
    // makes the row current.
    Click(1, {}, screens);
    EXPECT_FALSE(Wall(living, 0)->ewAdjBuilding) << "the list never writes a flag back";
    EXPECT_EQ(dv->LastElementRow, 1);

    // Every release forgets the opening row: the wall's windows show from their first.
    for (const char* name : {"Living N 2", "Living N 3"})
        builder->Window(*Wall(living, 0), name, 1.0f, 1.0f, zortest::shipped::kSingleClear);
    Click(2);
    // Row 3 exists among the wall's three windows, so ending on row 1 shows that the remembered
    // row was dropped and not just found out of range.
    dv->LastOpeningRow = 3;
    Click(1);
    EXPECT_EQ(content->frmOpenings->frmWindows->grdMaster()->Core().RowCount() - 1, 3);
    EXPECT_EQ(content->frmOpenings->frmWindows->grdMaster()->Core().Row(), 1);
}

TEST_F(ExternalWallListTest, WithoutZonesTheContentIsEmptyAndDisabled) {
    Show(living);
    Click(1);
    content->ShowNoZones();
    // The header and the one blank row that stays when there are no walls.
    EXPECT_EQ(Grid().RowCount(), 2);
    EXPECT_EQ(Detail().cmbConstruction->count(), 0);
    EXPECT_FALSE(Detail().chkWingWalls->isChecked());
    EXPECT_FALSE(Detail().btnApply->isEnabled());
}
