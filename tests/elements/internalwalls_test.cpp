// The internal walls page through its widgets: a wall seen from either of its zones, the adjacent
// zone and layer order written back from either side, several walls at once, the opening rule,
// New, Copy and Paste, and what "<All>" allows.
#include "partitionfixture.h"

using namespace zor;
using zortest::ChooseEntry;

namespace {

// Works the page with simulated clicks and typed text, then compares the grid cells and detail
// fields with the wall objects behind them. A test loads the page with Walls(zone), or
// Walls(nullptr) for "<All>", picks rows, changes the detail and writes it with Apply or LeaveTab.
// A wall stores its sides as AdjZoneA and AdjZoneB and its layer order as seen from zone A, while
// the page shows both from the zone it was loaded for. Much of the checking is therefore about
// that translation, in both directions. Answers to a confirmation have to be queued before the
// button that asks for it is pressed.
class InternalWallsPage : public zortest::PartitionPagesTest {
protected:
    TfrmElmInternalWall& Detail() { return *walls->detail; }
    TfrmElmInternalWalls& List() { return *walls->list; }
    void Apply() { Press(Detail().btnApply); }
    // Every selected wall written, as leaving the tab does.
    void LeaveTab() { walls->CommitPendingEdits(); }
    // RowOf gives 0 for a name that is not listed and data rows start at 1, hence the test for
    // greater than 0. The fatal assertion leaves only this helper: the calling test goes on with
    // whatever was selected before.
    void Select(const std::string& name) {
        const int row = RowOf(List(), name);
        ASSERT_GT(row, 0) << name;
        Click(List(), row);
    }
};

// Garage begins with one wall, Living|Garage, so the new one lands in row 2. It starts with Garage
// as zone A and -1 as zone B. Picking Garage itself as the neighbour must end as pzCurrent in zone
// B and not as Garage's own code.
TEST_F(InternalWallsPage, ChoosingTheShownZoneMakesAWallInsideItWithoutOpening) {
    Walls(garage);
    Press(List().btnNew);
    ASSERT_EQ(Rows(List()), 2);
    TElmInternalWall* made = static_cast<TElmInternalWall*>(List().RowElement(2));
    EXPECT_EQ(made->AdjZoneA, garage->boCode);
    EXPECT_EQ(made->AdjZoneB, -1);
    EXPECT_TRUE(Detail().spnOpening->isEnabled()) << "a new wall of an ordinary zone may open";
    ChooseEntry(Detail().cmbAdjacentZoneB, QStringLiteral("Garage"));
    // The choice alone shuts the opening field, before anything is applied.
    EXPECT_FALSE(Detail().spnOpening->isEnabled());
    EXPECT_EQ(Detail().spnOpening->Text(), QStringLiteral("0.00"));
    Apply();
    EXPECT_EQ(made->AdjZoneA, garage->boCode);
    // Although pzCurrent is stored, both zone columns have to read "Garage", so the list must turn
    // that value back into the name of the shown zone.
    EXPECT_EQ(made->AdjZoneB, pzCurrent);
    EXPECT_EQ(Cell(List(), TfrmElmInternalWalls::colAdjacentZone, 2), "Garage");
    EXPECT_EQ(Cell(List(), TfrmElmInternalWalls::colZone, 2), "Garage");
    // Going to the other row and back fills the detail from the stored wall again. This shows that
    // pzCurrent is read back as the entry "Garage" and still closes the opening field.
    Click(List(), 1);
    Click(List(), 2);
    EXPECT_EQ(Detail().cmbAdjacentZoneB->currentText(), QStringLiteral("Garage"));
    EXPECT_FALSE(Detail().spnOpening->isEnabled());
}

TEST_F(InternalWallsPage, AWallSeenFromItsZoneBShowsTheSidesAndTheOrderTheOtherWayRound) {
    TElmInternalWall* wall = WallNamed("Living|Bedroom");
    // The stored order counts from zone A, here Living. Bedroom is zone B, so its page must show
    // the opposite, "reverse", while Living's page shows "forward".
    wall->inLayerDirection = ldForward;
    Walls(bedroom);
    const int row = RowOf(List(), "Living|Bedroom");
    ASSERT_EQ(row, 1);
    EXPECT_EQ(Cell(List(), TfrmElmInternalWalls::colZone, row), "Bedroom");
    EXPECT_EQ(Cell(List(), TfrmElmInternalWalls::colAdjacentZone, row), "Living");
    EXPECT_EQ(Cell(List(), TfrmElmInternalWalls::colWall, row), "1") << "its number among Bedroom's walls";
    EXPECT_EQ(Cell(List(), TfrmElmInternalWalls::colDirection, row), "reverse");
    Walls(living);
    EXPECT_EQ(Cell(List(), TfrmElmInternalWalls::colDirection, RowOf(List(), "Living|Bedroom")), "forward");
    // Wall numbers follow the shown zone too: Living|Garage is the second wall of Living, whatever
    // its number on Garage's page.
    EXPECT_EQ(Cell(List(), TfrmElmInternalWalls::colWall, RowOf(List(), "Living|Garage")), "2");

    Walls(bedroom);
    Select("Living|Bedroom");
    EXPECT_EQ(Detail().cmbAdjacentZoneB->currentText(), QStringLiteral("Living"));
    EXPECT_TRUE(Detail().rbtReverse->isChecked());
    LeaveTab();
    // The detail held "Living" and Reverse, the view from Bedroom. Writing it back has to undo
    // both turns: Living returns to zone A, and Reverse seen from B becomes ldForward again.
    EXPECT_EQ(wall->AdjZoneA, living->boCode) << "an unchanged Apply keeps the wall as it is";
    EXPECT_EQ(wall->AdjZoneB, bedroom->boCode);
    EXPECT_EQ(wall->inLayerDirection, ldForward);

    // A zone chosen from B's page replaces zone A; "Forward" there is reverse seen from A.
    ChooseEntry(Detail().cmbAdjacentZoneB, QStringLiteral("Garage"));
    // Bedroom stays zone B here, so the radio is still turned round on writing: Forward on the
    // page is stored as ldReverse, and the list turns it back to "forward".
    Detail().rbtForward->setChecked(true);
    Apply();
    EXPECT_EQ(wall->AdjZoneA, garage->boCode);
    EXPECT_EQ(wall->AdjZoneB, bedroom->boCode);
    EXPECT_EQ(wall->inLayerDirection, ldReverse);
    // The row number from the start is still good, because the wall remains one of Bedroom's and
    // keeps its place.
    EXPECT_EQ(Cell(List(), TfrmElmInternalWalls::colAdjacentZone, row), "Garage");
    EXPECT_EQ(Cell(List(), TfrmElmInternalWalls::colDirection, row), "forward");
}

// Choosing the neighbour moves the shown zone from side B to side A, because pzNeighbour goes into
// zone B. The order is then already seen from zone A, so the Reverse on the radios is stored as
// ldReverse without being turned, unlike a choice of another zone from the same page.
TEST_F(InternalWallsPage, NeighbourChosenFromZoneBKeepsTheShownZoneAndTheOrderItShowed) {
    TElmInternalWall* wall = WallNamed("Living|Bedroom");
    wall->inLayerDirection = ldForward;
    Walls(bedroom);
    Select("Living|Bedroom");
    ASSERT_TRUE(Detail().rbtReverse->isChecked());
    ChooseEntry(Detail().cmbAdjacentZoneB, QStringLiteral("Neighbour"));
    EXPECT_FALSE(Detail().spnOpening->isEnabled());
    Apply();
    EXPECT_EQ(wall->AdjZoneA, bedroom->boCode);
    EXPECT_EQ(wall->AdjZoneB, pzNeighbour);
    EXPECT_EQ(wall->inLayerDirection, ldReverse) << "stored as the radios showed it, now from its zone A";
    EXPECT_EQ(Cell(List(), TfrmElmInternalWalls::colDirection, RowOf(List(), "Living|Bedroom")), "reverse");
    Walls(living);
    EXPECT_EQ(RowOf(List(), "Living|Bedroom"), 0) << "no longer a wall of Living";
}

TEST_F(InternalWallsPage, TwoWallsShowNoAdjacencyNorOrderAndApplyOnlyWhatIsShared) {
    TElmInternalWall* toBedroom = WallNamed("Living|Bedroom");
    TElmInternalWall* toGarage = WallNamed("Living|Garage");
    // Only this wall's order is set. The other one is expected to be ldForward from the fixture,
    // which makes the two differ, so neither radio may be checked.
    toBedroom->inLayerDirection = ldReverse;
    // The two flags are set the opposite way round on the two walls. If writing the pair forced
    // one shared value on them, at least one of the checks after LeaveTab would fail.
    toBedroom->elCloseable = true;
    toBedroom->elHasInsectScreens = false;
    toGarage->elCloseable = false;
    toGarage->elHasInsectScreens = true;
    Walls(living);
    Click(List(), RowOf(List(), "Living|Bedroom"));
    Click(List(), RowOf(List(), "Living|Garage"), Qt::ControlModifier);
    ASSERT_EQ(Detail().SelectedElements().size(), 2u);
    // One wall borders Bedroom and the other Garage, so there is no common entry to show and the
    // box stays without a selection.
    EXPECT_EQ(Detail().cmbAdjacentZoneB->currentIndex(), -1);
    EXPECT_FALSE(Detail().rbtForward->isChecked());
    EXPECT_FALSE(Detail().rbtReverse->isChecked());

    // Leaving the tab writes them without an edit: nothing they do not share changes.
    LeaveTab();
    EXPECT_TRUE(toBedroom->elCloseable);
    EXPECT_FALSE(toBedroom->elHasInsectScreens);
    EXPECT_FALSE(toGarage->elCloseable);
    EXPECT_TRUE(toGarage->elHasInsectScreens);

    // Lengths are typed in millimetres and stored in metres: 5000 becomes 5.0 and 2700 becomes
    // 2.7. The opening is stored as typed, 1.25.
    zortest::TypeInto(Detail().spnLength, QStringLiteral("5000"));
    zortest::TypeInto(Detail().spnHeight, QStringLiteral("2700"));
    zortest::TypeInto(Detail().spnOpening, QStringLiteral("1.25"));
    Apply();
    for (TElmInternalWall* wall : {toBedroom, toGarage}) {
        SCOPED_TRACE(wall->boName);
        EXPECT_FLOAT_EQ(wall->elLength, 5.0f);
        EXPECT_FLOAT_EQ(wall->elHeight, 2.7f);
        EXPECT_FLOAT_EQ(wall->elOpeningArea, 1.25f);
        EXPECT_EQ(wall->AdjZoneA, living->boCode);
    }
    // The neighbours and orders were shown as blank, so the values typed for both walls must leave
    // these four fields as they were.
    EXPECT_EQ(toBedroom->AdjZoneB, bedroom->boCode);
    EXPECT_EQ(toGarage->AdjZoneB, garage->boCode);
    EXPECT_EQ(toBedroom->inLayerDirection, ldReverse);
    EXPECT_EQ(toGarage->inLayerDirection, ldForward);
}

TEST_F(InternalWallsPage, NoOpeningNextToARoofSpaceSubfloorOrNeighbour) {
    // Adds a wall straight to the design variation, before the page is loaded. The stored opening
    // area of 2 matters: a field reading "0.00" later must come from the rule and not from an
    // empty wall.
    auto wall = [&](const char* name, int a, int b) {
        TElmInternalWall* w = dv->InternalWalls->AddNew();
        w->boName = name;
        w->AdjZoneA = a;
        w->AdjZoneB = b;
        w->elOpeningArea = 2;
    };
    wall("Living|Roof", living->boCode, roofSpace->boCode);
    wall("Living|Sub", living->boCode, subfloor->boCode);
    wall("Sub|Living", subfloor->boCode, living->boCode);
    // A null zone stands for "<All>". The same Living and subfloor pair is listed in both orders:
    // seen from Living the subfloor beyond forbids the opening, and in "<All>" Sub|Living is
    // refused because its zone A is the subfloor. Living|Bedroom is allowed there because its zone
    // A is Living.
    const struct {
        TZone* shown;
        const char* wall;
        bool allowed;
    } cases[] = {
        {living, "Living|Garage", true},      {living, "Living|Roof", false}, {living, "Living|Sub", false},
        {bedroom, "Bedroom|Neighbour", false}, {living, "Living within", false},
        // With "<All>" the wall's zone A decides, whatever lies beyond it.
        {nullptr, "Sub|Living", false},        {nullptr, "Living|Bedroom", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.wall) + (c.shown ? " from " + c.shown->boName : " in <All>"));
        Walls(c.shown);
        Select(c.wall);
        EXPECT_EQ(Detail().spnOpening->isEnabled(), c.allowed);
        EXPECT_EQ(Detail().rbControlled->isEnabled(), c.allowed);
        // A refused wall has to show zero and no kind of opening at all, even where its stored
        // area is 2.
        if (!c.allowed) {
            EXPECT_EQ(Detail().spnOpening->Text(), QStringLiteral("0.00"));
            EXPECT_FALSE(Detail().rbControlled->isChecked());
            EXPECT_FALSE(Detail().rbPermanent->isChecked());
        }
    }
}

TEST_F(InternalWallsPage, AllZonesListEveryWallWithoutNewOrPaste) {
    Walls(living);
    // Something is copied first, so that Paste is known to be enabled. Its being disabled under
    // "<All>" then comes from the missing zone and not from an empty clipboard.
    Click(List(), 1);
    Press(List().btnCopy);
    EXPECT_TRUE(List().btnPaste->isEnabled());
    Walls(nullptr);
    EXPECT_EQ(Rows(List()), dv->InternalWalls->GetCount());
    EXPECT_FALSE(List().btnNew->isEnabled());
    EXPECT_FALSE(List().btnPaste->isEnabled());
    EXPECT_EQ(Cell(List(), TfrmElmInternalWalls::colZone, RowOf(List(), "Bedroom|Neighbour")), "Bedroom");
    EXPECT_EQ(Cell(List(), TfrmElmInternalWalls::colAdjacentZone, RowOf(List(), "Bedroom|Neighbour")), "Neighbour");
    // Delete works on all walls.
    Press(List().btnSelectAll);
    // The answer for the confirmation is queued before Delete is pressed. With all rows selected,
    // the design variation's own list must end up empty, not just the grid.
    recording.ui.answers = {mrYes};
    Press(List().btnDelete);
    EXPECT_EQ(dv->InternalWalls->GetCount(), 0);
}

// The first copy is pasted before the second one is made, so Garage gets walls from two sources.
// One own wall, one from Bedroom and three from Living make the five rows.
TEST_F(InternalWallsPage, PastedWallsBecomeWallsOfTheShownZone) {
    Walls(bedroom);
    Select("Bedroom|Neighbour");
    Press(List().btnCopy);
    Walls(garage);
    Press(List().btnPaste);
    Walls(living);
    Press(List().btnSelectAll);
    Press(List().btnCopy);
    Walls(garage);
    Press(List().btnPaste);
    // Garage's own wall (Living|Garage) first, then the pasted neighbour wall, then Living's three.
    ASSERT_EQ(Rows(List()), 5);
    // Column b is the expected zone B. Neighbour and "within" have a meaning for whichever zone
    // holds the wall and are kept, while a link to a particular zone is dropped to -1. That also
    // holds for Living|Garage, which would otherwise border Garage from Garage.
    const struct {
        int row;
        const char* name;
        int b;
    } pasted[] = {{2, "Bedroom|Neighbour", pzNeighbour},
                  {3, "Living|Bedroom", -1},
                  {4, "Living|Garage", -1},
                  {5, "Living within", pzCurrent}};
    for (const auto& p : pasted) {
        SCOPED_TRACE(p.name);
        auto* wall = static_cast<TElmInternalWall*>(List().RowElement(p.row));
        ASSERT_NE(wall, nullptr);
        EXPECT_EQ(wall->boName, p.name);
        EXPECT_EQ(wall->AdjZoneA, garage->boCode);
        EXPECT_EQ(wall->AdjZoneB, p.b);
        // A pasted wall belongs to Garage through AdjZoneA. Its parent zone is Living even so, so
        // elParentZone can't be used to tell whose wall it is.
        EXPECT_EQ(wall->elParentZone, living->boCode) << "the first zone";
        // Pasting keeps the names, so two walls now share each of these; comparing pointers is
        // what tells the copy apart.
        EXPECT_NE(wall, WallNamed(p.name)) << "a copy";
    }
    // The four walls of the fixture plus the one and the three that were pasted.
    EXPECT_EQ(dv->InternalWalls->GetCount(), 8);
    EXPECT_EQ(Cell(List(), TfrmElmInternalWalls::colWall, 5), "5");
}

// The page remembers the last new wall itself, not its construction. Once that wall is deleted the
// next one starts at -1, although the first new wall, of brick, is still in the list.
TEST_F(InternalWallsPage, ANewWallTakesTheConstructionOfTheLastNewWallWhileItExists) {
    Walls(garage);
    Press(List().btnNew);
    TElmInternalWall* first = static_cast<TElmInternalWall*>(List().RowElement(2));
    EXPECT_EQ(first->elConstruction, -1);
    ChooseEntry(Detail().cmbConstruction, QString::fromLatin1(zortest::shipped::kBrickInternal));
    EXPECT_TRUE(Detail().btnApply->isEnabled());
    Apply();
    const int brick = first->elConstruction;
    ASSERT_NE(brick, -1);
    // The selected wall is Living|Garage, of the stud construction: the new one still takes brick.
    Click(List(), 1);
    Press(List().btnNew);
    TElmInternalWall* second = static_cast<TElmInternalWall*>(List().RowElement(3));
    EXPECT_EQ(second->elConstruction, brick);
    Click(List(), 3);
    recording.ui.answers = {mrYes};
    Press(List().btnDelete);
    ASSERT_EQ(Rows(List()), 2);
    Press(List().btnNew);
    EXPECT_EQ(static_cast<TElmInternalWall*>(List().RowElement(3))->elConstruction, -1)
        << "the wall it would copy is gone";
}

// 100000 mm is 100 m, just over the limit of 99.9. The height of 3000 mm typed along with it is
// acceptable on its own, yet must stay at 2.4 m: the check has to come before any field is
// written.
TEST_F(InternalWallsPage, ABadLengthIsRefusedWithItsRangeAndNothingIsWritten) {
    Walls(living);
    Select("Living|Bedroom");
    TElmInternalWall* wall = WallNamed("Living|Bedroom");
    const float length = wall->elLength;
    zortest::TypeInto(Detail().spnLength, QStringLiteral("100000"));
    zortest::TypeInto(Detail().spnHeight, QStringLiteral("3000"));
    Apply();
    EXPECT_EQ(MessageTexts().back(), "Length exceeds allowable range [0 - 99.9] metres");
    EXPECT_FLOAT_EQ(wall->elLength, length);
    EXPECT_FLOAT_EQ(wall->elHeight, 2.4f);
}

}  // namespace
