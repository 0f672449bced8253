// Internal walls and floors/ceilings: adjacency, construction numbers and cards by side, the area
// actions, numbering, floor areas, splits, ventilation openings through floors, checks, streams.
#include <gtest/gtest.h>

#include <functional>

#include "constructions/material.h"
#include "config/deckfields.h"
#include "config/startup.h"
#include "partitionhouse.h"
#include "testutil.h"

using namespace zor;
using namespace zortest;

namespace {

class Partitions : public PartitionHouse {};

// Round trip for a wall stored with the same zone on both sides. Reading turns side B into
// pzCurrent, so from then on the wall counts as standing inside one zone and gives that zone one
// card instead of two.
TEST_F(Partitions, AnOldWallWithEqualSidesReadsAsInsideOneZone) {
    TZone* living = Zone("Living", ztLiving, 3);
    TCnsDividing* c = Dividing(*dv->InternalWallConstructions(), 141);
    TElmInternalWall* old = Wall(living->boCode, living->boCode, 4.0f, 2.5f, c->boCode);
    // The bytes are taken before Delete(0), which removes the wall from the list. The pointer old
    // must not be used after that, so the rest of the test works from the bytes alone.
    const Bytes stored = ObjectStream(*old, true);
    walls->Delete(0);

    auto made = walls->NewItem(false);
    MemoryStream s(stored);
    made->ReadFromStream(s, true);
    // NewItem returns a pointer to a base type, so ownership is released, cast down and wrapped
    // again before Add takes it. The returned raw pointer is only a view of the element in the
    // list.
    auto* wall = walls->Add(std::unique_ptr<TElmInternalWall>(static_cast<TElmInternalWall*>(made.release())));
    EXPECT_EQ(wall->AdjZoneA, living->boCode);
    EXPECT_EQ(wall->AdjZoneB, pzCurrent);
    EXPECT_FLOAT_EQ(wall->GetelArea(), 10.0f);
    // Written once, with the mean of the two faces and no adjacent zone, once the calculation has
    // marked it modelled.
    ActionSum(*walls, *living, fcsNeither, eaMarkModelled);
    // The card holds zone number 3, construction 141, the area 4.0 x 2.5 = 10.00 and the
    // absorptance. Faces of 30 and 70 average to 0.50, and the adjacent-zone column is left off
    // completely.
    EXPECT_EQ(PartitionCards(*living, fcsNeither).deck, " 3  3141 10.00  0.50\n");
    EXPECT_TRUE(ui.ui.messages.empty());

    // What it writes back reads back to the same bytes.
    const Bytes written = ObjectStream(*wall, true);
    // This second object has no owning list. Comparing its output with the bytes it was read from
    // shows that the changed side B is stable: a second pass through the stream changes nothing
    // more.
    auto again = TElmInternalWall::make(nullptr, false);
    MemoryStream s2(written);
    again->ReadFromStream(s2, true);
    EXPECT_EQ(ObjectStream(*again, true), written);
}

// The zone on side A sees the first face and the zone on side B the last one, with the layers
// running forward. Reversing the direction swaps the faces but leaves the area and the adjacent
// zone alone.
TEST_F(Partitions, AWallBetweenZonesIsWrittenInBothWithTheFaceTowardsEach) {
    TZone* three = Zone("Zone 3", ztLiving, 3);
    TZone* five = Zone("Zone 5", ztBedroom, 5);
    TCnsDividing* c = Dividing(*dv->InternalWallConstructions(), 111, 30, 70);
    TElmInternalWall* wall = Wall(three->boCode, five->boCode, 5.0f, 2.0f, c->boCode);
    // The construction has faces 30 and 70, side A is zone 3 and side B is zone 5. Forward gives
    // zone 3 the value 0.30 and zone 5 the value 0.70; reverse exchanges them. The last column is
    // the number of the zone across the wall.
    const struct {
        TDirections direction;
        TZone* zone;
        const char* card;
    } cases[] = {
        {ldForward, three, " 3  3111 10.00  0.30     5\n"},
        {ldForward, five, " 3  5111 10.00  0.70     3\n"},
        {ldReverse, three, " 3  3111 10.00  0.70     5\n"},
        {ldReverse, five, " 3  5111 10.00  0.30     3\n"},
    };
    for (const auto& k : cases) {
        wall->inLayerDirection = k.direction;
        EXPECT_EQ(PartitionCards(*k.zone, fcsNeither).deck, k.card) << k.zone->boName << " " << k.direction;
    }
    // A wall not modelled writes nothing.
    wall->Modelled = false;
    EXPECT_EQ(PartitionCards(*three, fcsNeither).deck, "");
}

TEST_F(Partitions, NetAreaKeepsTwoDecimalsUpTo999_99) {
    TZone* zone = Zone("Living", ztLiving, 2);
    TCnsDividing* c = Dividing(*dv->FloorCeilingConstructions(), 41);
    TElmFloorCeiling* floor = Floor(zone->boCode, pzGround, 0, c->boCode);
    const struct {
        float area, opening;
        const char* field;
    } cases[] = {
        {1234.4f, 0, "  1234"}, {999.99f, 0, "999.99"}, {1000.4f, 0.5f, "999.90"}, {12.5f, 0, " 12.50"},
        {1000.0f, 0, "  1000"},
    };
    // The same floor is changed in place for each row, so its zone, construction and absorptance
    // stay fixed and only the area field of the card can differ.
    for (const auto& k : cases) {
        floor->elArea = k.area;
        floor->elOpeningArea = k.opening;
        EXPECT_EQ(PartitionCards(*zone, fcsFloor).deck, std::string(" 3  2 41") + k.field + "  0.30\n") << k.area;
    }
    EXPECT_TRUE(PartitionCards(*zone, fcsFloor).errors.empty());
    // Too wide even without decimals: refused, not shifted.
    floor->elArea = 1234567.0f;
    // 1234567 has seven digits and cannot fit in six columns. The field is filled with stars so
    // that the absorptance after it keeps its position, and one error is recorded.
    const Written wide = PartitionCards(*zone, fcsFloor);
    EXPECT_EQ(wide.deck, " 3  2 41******  0.30\n");
    EXPECT_EQ(wide.errors.size(), 1u);
}

// Halves go to the even neighbour, so 10.5 becomes 10 and 11.5 becomes 12. Both orders of the
// sides are tried for walls, because the neighbour may be on A or on B.
TEST_F(Partitions, NeighbourAreaIsRoundedToEvenAndCountedOnlyAgainstANeighbour) {
    TZone* x = Zone("X", ztLiving, 1);
    TZone* y = Zone("Y", ztBedroom, 2);
    TZone* z = Zone("Z", ztBedroom, 3);
    Wall(x->boCode, pzNeighbour, 10.5f, 1.0f);
    Wall(pzNeighbour, y->boCode, 11.5f, 1.0f);
    // This wall joins two zones of the dwelling. Its 7 m² must appear neither in the sum for X,
    // which stays 10, nor in the sum for Z, which stays 0.
    Wall(z->boCode, x->boCode, 7.0f, 1.0f);
    EXPECT_EQ(ActionSum(*walls, *x, fcsNeither, eaNeighbourArea), 10);
    EXPECT_EQ(ActionSum(*walls, *y, fcsNeither, eaNeighbourArea), 12);
    EXPECT_EQ(ActionSum(*walls, *z, fcsNeither, eaNeighbourArea), 0);

    Floor(z->boCode, pzNeighbour, 3.5f);  // a floor over a neighbour
    Floor(pzNeighbour, z->boCode, 2.5f);  // a ceiling under one
    // A floor element belongs to the zone above as a floor and to the zone below as a ceiling, so
    // the side argument picks which one is summed: 3.5 rounds to 4 as floor, 2.5 to 2 as ceiling.
    // With neither side chosen nothing is added.
    EXPECT_EQ(ActionSum(*floors, *z, fcsFloor, eaNeighbourArea), 4);
    EXPECT_EQ(ActionSum(*floors, *z, fcsCeiling, eaNeighbourArea), 2);
    EXPECT_EQ(ActionSum(*floors, *z, fcsNeither, eaNeighbourArea), 0);
}

// Each action filters on what lies across the floor and is valid for one side only. Living has one
// floor or ceiling of each kind with a different area, so a sum that picks up the wrong element
// shows a wrong number.
TEST_F(Partitions, FloorAreaActionsBySide) {
    TZone* living = Zone("Living", ztLiving, 1);
    TZone* roof = Zone("Roof", ztRoofspace, 2);
    TZone* sub = Zone("Sub", ztSubfloor, 3);
    TZone* bed = Zone("Bed", ztBedroom, 4);
    // In Floor the first code is the zone above and the second the zone below. The first five
    // elements are therefore floors of Living, and the last three are its ceilings.
    Floor(living->boCode, pzGround, 10.25f);
    Floor(living->boCode, pzOutdoorAir, 2.5f);
    Floor(living->boCode, sub->boCode, 20.0f);
    Floor(living->boCode, bed->boCode, 5.0f);
    Floor(living->boCode, pzNeighbour, 1.0f);
    Floor(roof->boCode, living->boCode, 30.0f);
    Floor(bed->boCode, living->boCode, 4.0f);
    Floor(pzNeighbour, living->boCode, 3.0f);
    // Apart from the first row, the sums are in hundredths of a square metre: 10.25 m² gives 1025.
    // The first row is in whole square metres, where 2.5 rounds to the even 2. The last two rows
    // ask for the wrong side and get 0.
    const struct {
        int action, side, sum;
    } cases[] = {
        {eaFloorsGroundOrOutdoor, fcsFloor, 10 + 2},  // 10.25 and 2.5 rounded one by one
        {eaFloorsOnGround, fcsFloor, 1025},         {eaFloorsAboveSubfloor, fcsFloor, 2000},
        {eaFloorsAboveNeighbour, fcsFloor, 100},    {eaCeilingsBelowRoofspace, fcsCeiling, 3000},
        {eaCeilingsBelowNeighbour, fcsCeiling, 300}, {eaCeilingsBelowZone, fcsCeiling, 400},
        {eaFloorsAboveZone, fcsFloor, 500},          {eaFloorsAboveOutdoorAir, fcsFloor, 250},
        {eaFloorsOnGround, fcsCeiling, 0},           {eaCeilingsBelowRoofspace, fcsFloor, 0},
    };
    for (const auto& k : cases)
        EXPECT_EQ(ActionSum(*floors, *living, k.side, k.action), k.sum) << "action " << k.action << " side " << k.side;
    // The ordinary-zone sums leave roof spaces out even from their own side.
    EXPECT_EQ(ActionSum(*floors, *roof, fcsFloor, eaFloorsAboveZone), 0);
}

// Walls and floors apply different rules here. A wall connects only when a real zone stands on its
// other side; for floors a neighbour on the other side is enough.
TEST_F(Partitions, ConnectsZoneNeedsAnotherZoneOnTheOtherSide) {
    TZone* x = Zone("X", ztLiving, 1);
    TZone* y = Zone("Y", ztBedroom, 2);
    Wall(x->boCode, pzCurrent, 3, 2);
    Wall(x->boCode, pzNeighbour, 3, 2);
    EXPECT_FALSE(walls->ConnectsZone(x->boCode, false));
    EXPECT_FALSE(walls->ConnectsZone(y->boCode, false));
    // X is on side B of this wall, whereas in the walls before it X was on side A, so the search
    // has to look at both sides.
    Wall(y->boCode, x->boCode, 3, 2);
    EXPECT_TRUE(walls->ConnectsZone(x->boCode, false));
    EXPECT_TRUE(ui.ui.messages.empty());

    EXPECT_FALSE(floors->ConnectsZone(y->boCode));
    // Y lies below a neighbour and has no other floor or ceiling. That alone changes the answer to
    // true.
    Floor(pzNeighbour, y->boCode, 10);
    EXPECT_TRUE(floors->ConnectsZone(y->boCode));
}

TEST_F(Partitions, OtherZoneAndTheDerivedZonesOfACalculation) {
    TZone* living = Zone("Living", ztLiving, 1);
    TZone* roof = Zone("Roof", ztRoofspace, 2);
    TZone* sub = Zone("Sub", ztSubfloor, 3);
    TElmFloorCeiling* ceiling = Floor(roof->boCode, living->boCode, 50);
    TElmFloorCeiling* floor = Floor(living->boCode, sub->boCode, 50);
    TElmInternalWall* wall = Wall(roof->boCode, living->boCode, 1, 1);
    EXPECT_EQ(ceiling->OtherZone(living->boCode, false), roof->boCode);  // no calculation: the zone itself

    TZone* top = Zone("Top of Ceilings", ztTemporary, 4);
    top->Temporary = true;
    TZone* under = Zone("Underside of floors", ztTemporary, 5);
    under->Temporary = true;
    // The two codes are not interchangeable: a roof space above is replaced through DerivedZone2,
    // a subfloor below through DerivedZone1.
    roof->DerivedZone2 = top->boCode;
    sub->DerivedZone1 = under->boCode;
    EXPECT_EQ(ceiling->OtherZone(living->boCode, false), top->boCode);
    EXPECT_EQ(floor->OtherZone(living->boCode, false), under->boCode);
    EXPECT_EQ(wall->OtherZone(living->boCode, false), roof->boCode);  // walls are taken as they are
    // Seen from the temporary zone itself the replacement must not be applied, or the element
    // between Roof and its own derived zone would report Top as being on both sides.
    TElmFloorCeiling* derived = Floor(roof->boCode, top->boCode, 50);
    EXPECT_EQ(derived->OtherZone(top->boCode, false), roof->boCode);  // seen from a temporary zone
    EXPECT_TRUE(ui.ui.messages.empty());

    // Roof is on neither side of this floor, so the answer is -1. The second argument decides
    // whether that is silent (true) or also shows an error message (false).
    EXPECT_EQ(floor->OtherZone(roof->boCode, true), -1);
    EXPECT_TRUE(ui.ui.messages.empty());
    EXPECT_EQ(floor->OtherZone(roof->boCode, false), -1);
    ASSERT_EQ(ui.ui.messages.size(), 1u);
    EXPECT_EQ(ui.ui.messages[0].message, "Error: Zone not connected to this partition!");
}

// Floors and ceilings share one construction but need separate numbers on the deck, so the ceiling
// side adds an offset: 30 below a zone or the ground, 15 below a neighbour. Construction 7 thus
// becomes 37 or 22.
TEST_F(Partitions, CeilingsAreNumberedAfterTheFloorsOfTheirConstruction) {
    TZone* x = Zone("X", ztLiving, 1);
    TZone* y = Zone("Y", ztBedroom, 2);
    TCnsDividing* c = Dividing(*dv->FloorCeilingConstructions(), 7);
    TElmFloorCeiling* between = Floor(x->boCode, y->boCode, 20, c->boCode);
    TElmFloorCeiling* neighbourAbove = Floor(pzNeighbour, y->boCode, 20, c->boCode);
    TElmFloorCeiling* groundAbove = Floor(pzGround, y->boCode, 20, c->boCode);
    TElmFloorCeiling* none = Floor(x->boCode, y->boCode, 20);
    // With neither side selected the plain number 7 is returned. An element without construction
    // gives -1 and no offset is added to it, so -1 stays recognisable on the ceiling side too.
    const struct {
        TElmFloorCeiling* element;
        int side, number;
    } cases[] = {
        {between, fcsFloor, 7},        {between, fcsCeiling, 7 + 30}, {neighbourAbove, fcsCeiling, 7 + 15},
        {groundAbove, fcsCeiling, 37}, {between, fcsNeither, 7},      {none, fcsCeiling, -1},
    };
    for (const auto& k : cases) {
        // The side is shared state that GetConstructIndex reads, not an argument. It has to be set
        // before each call, and it is put back to fcsNeither after the last one so that later
        // calls do not add an offset.
        SetFloorCeilingSide(k.side);
        EXPECT_EQ(k.element->GetConstructIndex(), k.number) << "side " << k.side;
    }
    EXPECT_TRUE(ui.ui.messages.empty());
    // Outdoor air above a ceiling is no side the engine numbers ceilings for.
    TElmFloorCeiling* outdoor = Floor(pzOutdoorAir, y->boCode, 20, c->boCode);
    SetFloorCeilingSide(fcsCeiling);
    // The number is returned without an offset and the invalid side is reported once in a message
    // that includes its code, -102.
    EXPECT_EQ(outdoor->GetConstructIndex(), 7);
    ASSERT_EQ(ui.ui.messages.size(), 1u);
    EXPECT_EQ(ui.ui.messages[0].message, "fcAdjZoneBelow invalid: -102");
    SetFloorCeilingSide(fcsNeither);

    // The two cards of the floor between X and Y: X's floor with the upper face, Y's ceiling
    // with the lower face and the offset number.
    ui.ui.messages.clear();
    // These elements also touch X or Y and would add cards of their own. Switching them off leaves
    // only the element named between, so each deck can be compared as a single line.
    none->Modelled = neighbourAbove->Modelled = groundAbove->Modelled = outdoor->Modelled = false;
    EXPECT_EQ(PartitionCards(*x, fcsFloor).deck, " 3  1  7 20.00  0.30     2\n");
    EXPECT_EQ(PartitionCards(*y, fcsCeiling).deck, " 3  2 37 20.00  0.70     1\n");
    EXPECT_EQ(PartitionCards(*x, fcsCeiling).deck, "");
}

TEST_F(Partitions, ConstructionsAreMarkedUsedForBothSides) {
    TZone* x = Zone("X", ztLiving, 1);
    TCnsDividing* c = Dividing(*dv->InternalWallConstructions(), 120);
    Wall(x->boCode, pzNeighbour, 2, 2, c->boCode);
    // The action works by its side effect on the construction and adds nothing to the sum, hence
    // the expected 0. One wall sets entries 1 and 3 of InUse together and leaves 0 and 2
    // untouched.
    EXPECT_EQ(ActionSum(*walls, *x, fcsNeither, eaMarkConstructionUsed), 0);
    EXPECT_EQ(c->InUse, (std::array<bool, 4>{false, true, false, true}));
}

// Zone figures depend on the floors alone, while the totals of the variation also depend on the
// type of the zone. A subfloor counts in FloorAreaOnGround but not as habitable and does not set
// OnGround; a garage is not habitable but does set it.
TEST_F(Partitions, FloorAreasOfZonesAndVariation) {
    const struct {
        TZoneTypes type;
        float habitable, nonSubfloor;
        bool onGround;
    } cases[] = {{ztLiving, 120, 120, true}, {ztSubfloor, 0, 0, false}, {ztGarage, 0, 120, true}};
    for (const auto& k : cases) {
        // Zones and floors are both emptied for each row, because a floor left from the previous
        // row would refer to a zone that no longer exists and would add to the totals.
        dv->Zones->Clear();
        floors->Clear();
        TZone* zone = Zone("Z", k.type, 1);
        TElmFloorCeiling* floor = Floor(zone->boCode, pzGround, 120);
        // With no opening the net area equals the gross 120, which lets all three zone figures
        // share one expected value.
        floor->elOpeningArea = 0;
        floors->CalcZoneFloorAreas();
        EXPECT_FLOAT_EQ(zone->FloorArea, 120) << k.type;
        EXPECT_FLOAT_EQ(zone->FloorAreaOnGround, 120) << k.type;
        EXPECT_FLOAT_EQ(zone->NetFloorArea, 120) << k.type;
        EXPECT_FLOAT_EQ(dv->HabitableFloorArea, k.habitable) << k.type;
        EXPECT_FLOAT_EQ(dv->FloorAreaOnGround, 120) << k.type;
        EXPECT_FLOAT_EQ(dv->NonSubfloorFloorAreaOnGround, k.nonSubfloor) << k.type;
        EXPECT_EQ(dv->OnGround, k.onGround) << k.type;
    }
    // Sums start again each time; the openings come off the net area only.
    dv->Zones->Clear();
    floors->Clear();
    TZone* upper = Zone("Upper", ztBedroom, 1);
    TZone* lower = Zone("Lower", ztLiving, 2);
    // Upper keeps a gross area of 40 and a net area of 40 - 1.5 = 38.5. The habitable total uses
    // gross areas, 40 + 60 = 100, and only the 60 of Lower is on the ground.
    Floor(upper->boCode, lower->boCode, 40)->elOpeningArea = 1.5f;
    Floor(lower->boCode, pzGround, 60);
    floors->CalcZoneFloorAreas();
    // The second call is deliberate. If the sums were not reset first, Upper would come to 80 and
    // the habitable total to 200.
    floors->CalcZoneFloorAreas();
    EXPECT_FLOAT_EQ(upper->FloorArea, 40);
    EXPECT_FLOAT_EQ(upper->NetFloorArea, 38.5f);
    EXPECT_FLOAT_EQ(upper->FloorAreaOnGround, 0);
    EXPECT_FLOAT_EQ(dv->HabitableFloorArea, 100);
    EXPECT_FLOAT_EQ(dv->FloorAreaOnGround, 60);
    EXPECT_DOUBLE_EQ(floors->FloorAreaOfZone(lower->boCode), 60);
    // The floor between the two zones is the floor of Upper and also the ceiling of Lower, so the
    // same 40 m² is found from below.
    EXPECT_DOUBLE_EQ(floors->CeilingAreaOfZone(lower->boCode), 40);
}

// The estimate compares the sum of floors with the sum of ceilings. When more than one thing lies
// on one side and a single thing on the other, the single side wins, otherwise the larger sum
// does.
TEST_F(Partitions, TheZoneEditorsFloorAreaEstimate) {
    TZone* z = Zone("Z", ztLiving, 1);
    TZone* roof = Zone("Roof", ztRoofspace, 2);
    TZone* a = Zone("A", ztBedroom, 3);
    TZone* b = Zone("B", ztBedroom, 4);
    // Under a roof space, over two zones: the ceiling sum even though the floors are larger.
    Floor(roof->boCode, z->boCode, 100);
    Floor(z->boCode, a->boCode, 60);
    Floor(z->boCode, b->boCode, 50);
    // Z has one ceiling of 100 m² and floors of 60 + 50 = 110 m² over two zones. The side with the
    // single neighbour is taken, which gives 100.
    EXPECT_DOUBLE_EQ(floors->ZoneFloorArea(z->boCode, 0, 0), 100);
    // CountAboveZone counts the different things beneath the zone, that is where it is the upper
    // side, and CountBelowZone counts those over it. The names describe the position of the zone,
    // not that of its neighbours.
    EXPECT_EQ(floors->CountAboveZone(z->boCode), 2);
    EXPECT_EQ(floors->CountBelowZone(z->boCode), 1);
    // The same thing twice counts once: over one zone, the larger sum.
    floors->Delete(2);
    Floor(z->boCode, a->boCode, 50);
    EXPECT_DOUBLE_EQ(floors->ZoneFloorArea(z->boCode, 0, 0), 110);
    EXPECT_EQ(floors->CountAboveZone(z->boCode), 1);

    // On the ground with two things above (a roof and a zone): the floor sum.
    TZone* g = Zone("G", ztLiving, 5);
    Floor(g->boCode, pzGround, 40);
    Floor(a->boCode, g->boCode, 30);
    Floor(g->boCode, g->boCode, 5);  // both sides the zone: a floor only
    // The floors add up to 40 + 5 = 45 and the ceilings to 30 plus the passed 70, which is 100.
    // The second argument adds one to the things above, making two, so the floor sum is chosen;
    // with 0 the larger sum, 100, is.
    EXPECT_DOUBLE_EQ(floors->ZoneFloorArea(g->boCode, 1, 70), 45);
    EXPECT_DOUBLE_EQ(floors->ZoneFloorArea(g->boCode, 0, 70), 100);  // one thing above: the larger
    // Only the floor from A to G counts here. The element with G on both sides is treated as a
    // floor and adds no ceiling.
    EXPECT_EQ(floors->CountBelowZone(g->boCode), 1);
}

// An element has one number in each zone it touches, counted in list order within that zone. A
// side that is not a real zone gets -1.
TEST_F(Partitions, PartitionsAreNumberedPerZone) {
    TZone* x = Zone("X", ztLiving, 1);
    TZone* y = Zone("Y", ztBedroom, 2);
    TZone* z = Zone("Z", ztBedroom, 3);
    // The element is made without an owner and handed over by the move. Add renumbers the whole
    // list, so the numbers can be checked without an explicit call to NumberPartitions.
    auto wall = [&](int a, int b) {
        auto made = TElmInternalWall::make(nullptr, true);
        made->AdjZoneA = a;
        made->AdjZoneB = b;
        return walls->Add(std::move(made));  // numbers the list each time
    };
    TElmInternalWall* w1 = wall(x->boCode, y->boCode);
    TElmInternalWall* w2 = wall(x->boCode, pzCurrent);
    TElmInternalWall* w3 = wall(y->boCode, z->boCode);
    // w1 is the first wall of X and of Y. w2 is the second of X and has no zone on side B. w3 is
    // the second of Y and the first of Z.
    EXPECT_EQ(std::make_pair(w1->NumberInA, w1->NumberInB), std::make_pair(1, 1));
    EXPECT_EQ(std::make_pair(w2->NumberInA, w2->NumberInB), std::make_pair(2, -1));
    EXPECT_EQ(std::make_pair(w3->NumberInA, w3->NumberInB), std::make_pair(2, 1));

    // Floors and ceilings have separate counters per zone. This element takes floor 1 and ceiling
    // 1 of X on the first visit and overwrites them with 2 and 2 on the second, so the next floor
    // of X is number 3.
    TElmFloorCeiling* same = Floor(x->boCode, x->boCode, 10);
    TElmFloorCeiling* xy = Floor(x->boCode, y->boCode, 10);
    TElmFloorCeiling* ground = Floor(y->boCode, pzGround, 10);
    floors->NumberPartitions();
    // One zone on both sides: visited twice, keeping the later numbers.
    EXPECT_EQ(std::make_pair(same->NumberInA, same->NumberInB), std::make_pair(2, 2));
    EXPECT_EQ(std::make_pair(xy->NumberInA, xy->NumberInB), std::make_pair(3, 1));
    EXPECT_EQ(std::make_pair(ground->NumberInA, ground->NumberInB), std::make_pair(1, -1));
    EXPECT_EQ(x->FloorCounter, 3);
    EXPECT_EQ(x->CeilingCounter, 2);
    floors->NumberPartitions();  // counters start again
    EXPECT_EQ(same->NumberInA, 2);
    EXPECT_TRUE(ui.ui.messages.empty());

    // Every element that touches Y on either side goes, which leaves only the one inside X. In the
    // same way, deleting the walls of X removes w1 and w2 and keeps w3.
    floors->DeleteZonePartitions(y->boCode);
    EXPECT_EQ(floors->GetCount(), 1);
    walls->DeleteZonePartitions(x->boCode);
    ASSERT_EQ(walls->GetCount(), 1);
    EXPECT_EQ(walls->GetItem(0), w3);
}

TEST_F(Partitions, EdgeInsulationIsAveragedOverEveryFloorOnTheGround) {
    TZone* x = Zone("X", ztLiving, 1);
    TZone* y = Zone("Y", ztBedroom, 2);
    TZone* sub = Zone("Sub", ztSubfloor, 3);
    // With no floors in the list the average is 0, not a division by zero.
    EXPECT_DOUBLE_EQ(floors->AverageEdgeInsulation(), 0);
    Floor(pzNeighbour, x->boCode, 10);           // a ceiling under a neighbour, listed first
    // The zone above is -1, so looking up its type finds no zone. The calculation has to get past
    // this element without a message, which the last check of the test confirms.
    Floor(-1, pzGround, 10)->paEdgeInsulation = ei15;  // a floor without its zone above
    Floor(x->boCode, pzGround, 10)->paEdgeInsulation = ei10;
    Floor(y->boCode, pzGround, 10)->paEdgeInsulation = ei05;
    Floor(sub->boCode, pzGround, 10)->paEdgeInsulation = ei15;
    TElmFloorCeiling* derived = Floor(x->boCode, pzGround, 10);
    derived->paEdgeInsulation = ei15;
    derived->Derived = true;
    EXPECT_DOUBLE_EQ(floors->AverageEdgeInsulation(), 0.75);
    EXPECT_TRUE(ui.ui.messages.empty());
}

// The construction side of a calculation: the variation's floor/ceiling list and the shared
// roof-space construction.
class SplitHost : public ConstructionCalculationHost {
public:
    explicit SplitHost(TDesignVariation& dv) : dv_(dv) {
        materials = TMaterials::make(nullptr);
        roofspaceToBelow = dv.FloorCeilingConstructions()->AddGapConstruction("Roofspace - ToBelow", 908);
        // Registering comes last in the constructor, so the calculation code can only reach the
        // host once its materials and its shared construction exist. The destructor unregisters
        // it, otherwise a pointer to a destroyed local would remain.
        SetCalculationHost(this);
    }
    ~SplitHost() override { SetCalculationHost(nullptr); }
    TMaterials* CalculationMaterials() override { return materials.get(); }
    TCnsDividings* FloorCeilingConstructions() override { return dv_.FloorCeilingConstructions(); }
    TCnsDividings* InternalWallConstructions() override { return dv_.InternalWallConstructions(); }
    TCnsExternals* RoofConstructions() override { return dv_.RoofConstructions(); }
    // Only the one shared construction is known by name; any other name gives a null pointer.
    TConstruction* SplitConstruction(std::string_view name) override {
        return name == "Roofspace - ToBelow" ? roofspaceToBelow : nullptr;
    }
    bool HasGarageZone() override { return false; }

    std::unique_ptr<TMaterials> materials;
    TConstruction* roofspaceToBelow = nullptr;

private:
    TDesignVariation& dv_;
};

// The split leaves the original in the list but switches it off, and appends two derived floors
// with the temporary zone between them: Roof over Top, then Top over Bed.
TEST_F(Partitions, AFloorAboveARoofSpaceSplitsIntoTwoDerivedFloors) {
    SplitHost host(*dv);
    TZone* roof = Zone("Roof", ztRoofspace, 1);
    TZone* bed = Zone("Bed", ztBedroom, 2);
    TZone* top = Zone("Top of Ceilings", ztTemporary, 3);
    TCnsDividing* c = Dividing(*dv->FloorCeilingConstructions(), 60);
    // The original stays at index 0, so the upper copy is at 1 and the lower at 2. The checks
    // below rely on this order.
    TElmFloorCeiling* floor = Floor(roof->boCode, bed->boCode, 80, c->boCode);
    floor->elOpeningArea = 0.5f;
    floors->WriteGroundCeilings(roof->boCode, top->boCode, fcsFloor);

    ASSERT_EQ(floors->GetCount(), 3);
    EXPECT_FALSE(floor->Modelled);
    TElmFloorCeiling* upper = floors->GetItem(1);
    TElmFloorCeiling* lower = floors->GetItem(2);
    EXPECT_TRUE(upper->Derived && lower->Derived);
    EXPECT_EQ(std::make_pair(upper->AdjZoneA, upper->AdjZoneB), std::make_pair(roof->boCode, top->boCode));
    EXPECT_EQ(upper->elConstruction, host.roofspaceToBelow->boCode);
    EXPECT_EQ(std::make_pair(lower->AdjZoneA, lower->AdjZoneB), std::make_pair(top->boCode, bed->boCode));
    // The upper copy uses the shared construction of the host. The lower one uses the LowerPart of
    // the original construction, which this test never sets itself: the split creates it and names
    // it after the original with "-Lower".
    EXPECT_EQ(lower->elConstruction, c->LowerPart->boCode);
    EXPECT_EQ(c->LowerPart->boName, "Dividing 60-Lower");
    // The copies take over the values but keep codes of their own.
    EXPECT_FLOAT_EQ(lower->elArea, 80);
    EXPECT_FLOAT_EQ(lower->elOpeningArea, 0.5f);
    EXPECT_NE(lower->boCode, floor->boCode);
    EXPECT_NE(lower->boCode, upper->boCode);

    // Only derived elements are removed. The user's own floor survives as the same object, so
    // pointers to it stay valid after a calculation.
    floors->DeleteTemporary();
    ASSERT_EQ(floors->GetCount(), 1);
    EXPECT_EQ(floors->GetItem(0), floor);
    EXPECT_TRUE(ui.ui.messages.empty());
}

// Splitting around an air gap replaces one floor with three derived ones, from Above through the
// two gap zones down to Below. The second half shows what happens when the construction has no
// parts for this.
TEST_F(Partitions, SplitsBetweenTwoZonesAddTheAirGapAndReportAFloorWithoutALowerPart) {
    TZone* above = Zone("Above", ztLiving, 1);
    TZone* below = Zone("Below", ztBedroom, 2);
    TZone* gapTop = Zone("Air Gap Top 1", ztTemporary, 3);
    TZone* gapBottom = Zone("Air Gap Bottom 1", ztTemporary, 4);
    TCnsDividings& list = *dv->FloorCeilingConstructions();
    TCnsDividing* c = Dividing(list, 60);
    // With Split already set, the parts assigned here are the ones used. Each has its own number,
    // so the checks can tell which part went into which copy.
    c->Split = true;  // split around its air gap before
    c->UpperPart = Dividing(list, 61);
    c->AirGapPart = Dividing(list, 62);
    c->LowerPart = Dividing(list, 63);
    TElmFloorCeiling* floor = Floor(above->boCode, below->boCode, 25, c->boCode);
    floor->Split(gapTop->boCode, gapBottom->boCode, smRoofspace);
    ASSERT_EQ(floors->GetCount(), 4);
    // The copies are appended as upper, lower and then air gap, not from top to bottom. The list
    // order is therefore different from the physical order.
    const struct {
        int a, b;
        TConstruction* part;
    } made[] = {{above->boCode, gapTop->boCode, c->UpperPart},
                {gapBottom->boCode, below->boCode, c->LowerPart},
                {gapTop->boCode, gapBottom->boCode, c->AirGapPart}};
    for (int i = 0; i < 3; ++i) {
        const TElmFloorCeiling* e = floors->GetItem(i + 1);
        EXPECT_EQ(std::make_pair(e->AdjZoneA, e->AdjZoneB), std::make_pair(made[i].a, made[i].b)) << i;
        EXPECT_EQ(e->elConstruction, made[i].part->boCode) << i;
        EXPECT_TRUE(e->Derived) << i;
    }
    EXPECT_TRUE(ui.ui.messages.empty());

    // Neither a lower nor an air-gap part: the floor problem is reported and the lower copy keeps
    // the construction.
    floors->DeleteTemporary();
    TCnsDividing* bare = Dividing(list, 64);
    bare->Split = true;
    bare->UpperPart = Dividing(list, 65);
    TElmFloorCeiling* other = Floor(above->boCode, below->boCode, 25, bare->boCode);
    // Both gap zones are the same and there is no air-gap part, so only two copies are made: the
    // floor from before, this one and its two copies give 4 elements. The lower copy at index 3
    // falls back to the whole construction.
    other->Split(gapTop->boCode, gapTop->boCode, smRoofspace);
    ASSERT_EQ(floors->GetCount(), 4);
    EXPECT_EQ(floors->GetItem(3)->elConstruction, bare->boCode);
    EXPECT_EQ(floors->GetItem(3)->AdjZoneA, gapTop->boCode);
    ASSERT_EQ(ui.ui.messages.size(), 1u);
    EXPECT_EQ(ui.ui.messages[0].message,
              "You are either using a floor construction in an inappropriate way,\r"
              "or you are using the same floor construction above different types of zones.\r"
              "See Important Note in Help | Assessment | Kelvra Rating Mode | Using \r"
              "Kelvra | Elements | Floors | Floor Details.\r"
              "(This message may appear several times)");
    EXPECT_EQ(Program().DataCheckMessages,
              std::vector<std::string>{"Floor problem: see Important Note in Help  | Assessment | Kelvra Rating Mode | "
                                       "Using Kelvra | Elements | Floors | Floor Details."});

    // A floor with no construction cannot be split at all. This is treated as a programming error
    // and thrown, unlike the missing lower part above, which is reported to the user while the
    // work goes on.
    auto* loose = Floor(above->boCode, below->boCode, 5);
    try {
        loose->Split(gapTop->boCode, gapTop->boCode, smRoofspace);
        // This is reached only if Split returns normally, and makes the test fail when no
        // exception is thrown.
        FAIL() << "no assertion";
    } catch (const InternalError& e) {
        EXPECT_STREQ(e.what(), "TElmFloorCeiling.Split called with AConstruct = nil");
    }
}

// A floor on the ground gets one derived copy, with the ground zone as its lower side and the
// UpperPart as its construction. The original is then switched off so that its area is not
// modelled twice.
TEST_F(Partitions, FloorsOnTheGroundAreModelledOnTheGroundZone) {
    TZone* living = Zone("Living", ztLiving, 1);
    TZone* ground = Zone("GroundZone", ztTemporary, 2);
    TCnsDividings& list = *dv->FloorCeilingConstructions();
    TCnsDividing* slab = Dividing(list, 41);
    slab->Split = true;
    slab->UpperPart = Dividing(list, 42);
    TElmFloorCeiling* onGround = Floor(living->boCode, pzGround, 90, slab->boCode);
    // It has the same split construction but lies over a neighbour, so it must stay modelled and
    // get no copy. It shows that the side below decides, not the construction.
    TElmFloorCeiling* between = Floor(living->boCode, pzNeighbour, 10, slab->boCode);
    floors->ModelFloorsOnGround(ground->boCode);
    ASSERT_EQ(floors->GetCount(), 3);
    EXPECT_FALSE(onGround->Modelled);
    EXPECT_TRUE(between->Modelled);
    const TElmFloorCeiling* made = floors->GetItem(2);
    EXPECT_TRUE(made->Derived);
    EXPECT_EQ(std::make_pair(made->AdjZoneA, made->AdjZoneB), std::make_pair(living->boCode, ground->boCode));
    EXPECT_EQ(made->elConstruction, slab->UpperPart->boCode);

    floors->DeleteTemporary();
    // A ground floor without a construction has no part to put into the copy, so the call throws.
    Floor(living->boCode, pzGround, 5);
    EXPECT_THROW(floors->ModelFloorsOnGround(ground->boCode), InternalError);
}

TEST_F(Partitions, OpeningsThroughFloorsAndCeilings) {
    TZone* upper = Zone("Upstairs", ztBedroom, 2);
    TZone* lower = Zone("Downstairs", ztLiving, 4);
    TZone* roof = Zone("Roof", ztRoofspace, 5);
    upper->znFloorHeight = 3.0f;
    lower->znCeilingHeight = 2.4f;
    Floor(upper->boCode, pzOutdoorAir, 1)->elOpeningArea = 0.25f;
    Floor(upper->boCode, lower->boCode, 20)->elOpeningArea = 1.0f;
    Floor(upper->boCode, roof->boCode, 20)->elOpeningArea = 0.04f;
    Floor(upper->boCode, pzGround, 20);  // no opening
    Floor(roof->boCode, lower->boCode, 20)->elOpeningArea = 0.5f;  // under a roof space: none
    // A derived floor repeats the opening of the floor it was made from. It is skipped, otherwise
    // the same air path would be written twice during a calculation.
    TElmFloorCeiling* derived = Floor(upper->boCode, pzOutdoorAir, 1);
    derived->elOpeningArea = 0.25f;
    derived->Derived = true;
    // The counter is raised before it is used, so the first card is 301. Elements without a card
    // use no number: three cards for Upstairs end at 303, and the ceiling of Downstairs continues
    // with 304.
    int counter = 300;
    const std::string floorsOfUpper = Cards(*upper, fcsFloor, [&] { floors->WriteOpeningCards(counter); }).deck;
    EXPECT_EQ(floorsOfUpper,
              " 3  2301  0.50   0.6    85  0.00  0.50   999     5   0.5     0     0           0\n"
              " 3  2302  1.00   0.6   100  0.00  1.00    -1     2   0.5     4     0           0\n"
              " 3  2303  0.20   0.6   100  0.00  0.20     0     0   0.5     0     0           0\n");
    EXPECT_EQ(counter, 303);
    const std::string ceilingsOfLower = Cards(*lower, fcsCeiling, [&] { floors->WriteOpeningCards(counter); }).deck;
    EXPECT_EQ(ceilingsOfLower, " 3  4304  1.00   0.6   100  0.00  1.00    -1     3   0.5     2     0           0\n");
    // The floor height of 3.0 and the ceiling height of 2.4 do not agree. The same opening is
    // written from both zones, so the warning comes twice, each time naming the zone being written
    // first.
    EXPECT_EQ(Program().DataCheckWarnings,
              (std::vector<std::string>{
                  "Upstairs floor is not at the same height as Downstairs ceiling - results may not be correct",
                  "Downstairs ceiling is not at the same height as Upstairs floor - results may not be correct"}));
    // No screens: all open.
    floors->GetItem(0)->elHasInsectScreens = false;
    // A difference of 0.05 between 2.45 and 2.4 is within the tolerance, so no warning follows.
    // The warnings from the earlier calls are cleared first, since they build up in shared state.
    upper->znFloorHeight = 2.45f;
    Program().DataCheckWarnings.clear();
    EXPECT_EQ(Cards(*upper, fcsFloor, [&] { floors->WriteOpeningCards(counter); }).deck.substr(0, 30),
              " 3  2305  0.50   0.6   100  0.");
    EXPECT_TRUE(Program().DataCheckWarnings.empty());
}

// The second deck is written only for the floor side, one line per floor under a heading. The area
// column is the gross 75.50, with the opening of 0.25 in a column of its own.
TEST_F(Partitions, SecondDeckFloorBlock) {
    Program().Scratch2Enabled = true;
    TZone* living = Zone("Living", ztLiving, 1);
    TZone* none = Zone("Unset", ztNone, 2);
    TCnsDividing* c = Dividing(*dv->FloorCeilingConstructions(), 41);
    TElmFloorCeiling* slab = Floor(living->boCode, pzGround, 75.5f, c->boCode);
    slab->paEdgeInsulation = ei10;
    slab->elOpeningArea = 0.25f;
    Floor(living->boCode, none->boCode, 10, c->boCode);  // over a zone without type: no line
    const Written w = PartitionCards(*living, fcsFloor);
    // The last column is the code of the element, which is assigned when it is created. It is
    // formatted here with the same width instead of being fixed in the expected text.
    EXPECT_EQ(w.deck2, "C \nC Floors\nC       " + std::string(" EdgInsu EdgInsV    AreaOpenArea FloorCo") + "\n" +
                           " 3  1 41    R1.0     1.0   75.50    0.25" + DeckInteger(slab->boCode, 8, "") + "\n");
    EXPECT_EQ(PartitionCards(*living, fcsCeiling).deck2, "");
    EXPECT_EQ(PartitionCards(*none, fcsFloor).deck2, "");
}

// Each row builds one element and lists the exact messages expected, in order. Both lists are
// checked every time, so an element must also cause no messages from the other list's check.
TEST_F(Partitions, ChecksOfWallsAndFloors) {
    TZone* x = Zone("Lounge", ztLiving, 1);
    TZone* y = Zone("Bed 1", ztBedroom, 2);
    // The two constructions come from different lists. Using the one from the wrong list is how
    // the rows provoke "invalid construction set", which differs from having no construction at
    // all.
    TCnsDividing* wallConstruction = Dividing(*dv->InternalWallConstructions(), 111);
    TCnsDividing* floorConstruction = Dividing(*dv->FloorCeilingConstructions(), 51);
    // The element is made by a function so that it is created only when its row runs, after the
    // lists have been emptied. The zones and constructions it captures are never cleared and stay
    // valid.
    struct Case {
        std::function<void()> make;
        std::vector<std::string> errors, warnings;
    };
    const Case cases[] = {
        {[&] { Wall(x->boCode, y->boCode, 3, 2, wallConstruction->boCode); }, {}, {}},
        {[&] { Wall(x->boCode, y->boCode, 3, 2); }, {"Internal Wall (Lounge): Construction type not set."}, {}},
        {[&] { Wall(x->boCode, -1, 3, 2, floorConstruction->boCode); },
         {"Internal Wall (Lounge): invalid construction set.", "Internal Wall (Lounge): Adjacent Zone has not been set."},
         {}},
        {[&] { Wall(x->boCode, pzCurrent, 0, 0, wallConstruction->boCode); },
         {"Internal Wall (Lounge): Height = 0m", "Internal Wall (Lounge): Length = 0m"}, {}},
        {[&] { Wall(x->boCode, y->boCode, 3, 2, wallConstruction->boCode)->elOpeningArea = 7; },
         {"An Internal Wall between (Lounge) and (Bed 1) has a negative net area"}, {}},
        {[&] { Wall(x->boCode, pzNeighbour, 1000, 1000, wallConstruction->boCode); },
         {"An Internal Wall between (Lounge) and () has a net area > 999999"},
         {"An Internal Wall between (Lounge) and () has a net area > 999.99"}},
        {[&] { Floor(x->boCode, y->boCode, 20, floorConstruction->boCode); }, {}, {}},
        {[&] { Floor(x->boCode, y->boCode, 20, wallConstruction->boCode); },
         {"Floor/Ceiling (zone: Lounge): invalid construction set."}, {}},
        {[&] { Floor(-1, -1, 0); },
         {"Floor/Ceiling (zone: ): Construction type not set.", "Floor/Ceiling (zone: ): Area = 0 m²",
          "Floor/Ceiling (zone: ): Zone Under has not been set.", "Floor/Ceiling (zone: ): Zone Above has not been set."},
         {}},
        {[&] { Floor(x->boCode, y->boCode, 2, floorConstruction->boCode)->elOpeningArea = 3; },
         {"A floor/ceiling between (Lounge) and (Bed 1) has a negative net area"}, {}},
        {[&] { Floor(x->boCode, pzOutdoorAir, 2, floorConstruction->boCode)->elOpeningArea = 3; },
         {"A floor in (Lounge) has a negative net area"}, {}},
        {[&] { Floor(x->boCode, pzGround, 1000, floorConstruction->boCode); }, {},
         {"Floor/Ceiling (zone: Lounge): Area > 999.99"}},
        {[&] { Floor(x->boCode, pzGround, 2e6f, floorConstruction->boCode); },
         {"Floor/Ceiling (zone: Lounge): Area > 999999"}, {"Floor/Ceiling (zone: Lounge): Area > 999.99"}},
    };
    // The limits are strict and add up: 1000 is over 999.99 and gives a warning, while 2e6 is also
    // over 999999 and gives both the warning and an error. The index in the failure text
    // identifies the row.
    int i = 0;
    for (const Case& k : cases) {
        walls->Clear();
        floors->Clear();
        Program().DataCheckMessages.clear();
        Program().DataCheckWarnings.clear();
        k.make();
        walls->CheckAll();
        floors->CheckAll();
        EXPECT_EQ(Program().DataCheckMessages, k.errors) << "case " << i;
        EXPECT_EQ(Program().DataCheckWarnings, k.warnings) << "case " << i;
        ++i;
    }
    EXPECT_TRUE(ui.ui.messages.empty());
}

TEST_F(Partitions, StreamsClipboardFormatsAndDerivedAreas) {
    TZone* x = Zone("X", ztLiving, 1);
    TElmInternalWall* wall = Wall(x->boCode, pzNeighbour, 3, 2.5f);
    // The values set here, and ei15 on the floor, are chosen so that a field lost in the stream
    // can be noticed. The direction is not compared by itself below; it is covered by comparing
    // the bytes written again.
    wall->inLayerDirection = ldReverse;
    wall->paEdgeInsulation = ei05;
    TElmFloorCeiling* floor = Floor(x->boCode, pzGround, 42.25f);
    floor->paEdgeInsulation = ei15;
    EXPECT_EQ(wall->ClipboardFormat, "TElmInternalWall");
    EXPECT_EQ(walls->ClipboardFormat, "TElmInternalWalls");
    EXPECT_EQ(floor->ClipboardFormat, "TElmFloorCeiling");
    EXPECT_EQ(floors->ClipboardFormat, "TElmFloorCeilings");
    EXPECT_EQ(wall->boExtCode, 0);
    // Walls and floors go through the same steps using their common base types, so the list has to
    // create an element of its own kind in NewItem before the stream is read into it.
    const std::pair<TElmPartition*, TElmPartitions*> streamed[] = {{wall, walls}, {floor, floors}};
    for (const auto& [p, list] : streamed) {
        const Bytes written = ObjectStream(*p, true);
        auto read = list->NewItem(false);
        MemoryStream s(written);
        read->ReadFromStream(s, true);
        auto* copy = static_cast<TElmPartition*>(read.get());
        EXPECT_EQ(copy->AdjZoneA, p->AdjZoneA);
        EXPECT_EQ(copy->AdjZoneB, p->AdjZoneB);
        EXPECT_EQ(copy->paEdgeInsulation, p->paEdgeInsulation);
        EXPECT_FLOAT_EQ(copy->GetelArea(), p->GetelArea());
        EXPECT_EQ(ObjectStream(*copy, true), written);
    }
    // A new wall has the project's default height; a derived one keeps its area through a copy.
    EXPECT_FLOAT_EQ(walls->AddNew()->elHeight, 2.4f);
    // A derived wall is given its area directly, with no length or height. GetelArea has to return
    // that stored 33.5, and the copy must carry it over as well.
    TElmInternalWall* derived = walls->AddDerived(x->boCode, -1, 33.5f, pzCurrent);
    EXPECT_FLOAT_EQ(derived->GetelArea(), 33.5f);
    auto into = TElmInternalWall::make(walls, true);
    into->Derived = true;
    into->CopyFrom(*derived, false);
    EXPECT_FLOAT_EQ(into->GetelArea(), 33.5f);
    TElmFloorCeiling* derivedFloor = floors->AddDerived(x->boCode, -1, 12.5f, pzGround);
    EXPECT_TRUE(derivedFloor->Derived);
    EXPECT_FALSE(derivedFloor->elCloseable);
    EXPECT_FLOAT_EQ(derivedFloor->GetelArea(), 12.5f);
}

// The absorptances are whole percentages here and fractions on the cards. The construction is
// looked up through the owning list, so an element without one cannot answer and throws, while a
// missing construction just gives -1 without a message.
TEST_F(Partitions, FaceAbsorptancesNeedAPartitionList) {
    TCnsDividing* c = Dividing(*dv->InternalWallConstructions(), 111, 25, 75);
    TElmInternalWall* wall = Wall(-1, -1, 1, 1, c->boCode);
    EXPECT_EQ(wall->GetConstructFirstAbsorbtance(), 25);
    EXPECT_EQ(wall->GetConstructLastAbsorbtance(), 75);
    wall->elConstruction = -1;
    EXPECT_EQ(wall->GetConstructLastAbsorbtance(), -1);
    EXPECT_EQ(wall->GetConstructIndex(), -1);
    auto loose = TElmInternalWall::make(nullptr, true);
    try {
        loose->GetConstructFirstAbsorbtance();
        FAIL() << "no assertion";
    } catch (const InternalError& e) {
        EXPECT_STREQ(e.what(), "GetConstructFirstAbsorbtance: Owner not a TElmPartitions");
    }
    EXPECT_TRUE(ui.ui.messages.empty());
}

// Only walls recognised as framed are summed, by net area: 10 + 5 = 15. Each of the three that
// must be left out has 5 m², so counting one by mistake would give at least 20.
TEST_F(Partitions, FramedWallsOfTheEmbodiedTakeOff) {
    TZone* x = Zone("X", ztLiving, 1);
    TCnsDividings& list = *dv->InternalWallConstructions();
    // Layers are numbered from 1 and the vector from 0, hence n - 1. A material is stored in the
    // construction and also in the layer object where one exists, so both places agree whichever
    // is read.
    auto layered = [&](std::vector<int> materials) {
        TCnsDividing* c = Dividing(list, 111);
        for (int n = 1; n <= static_cast<int>(materials.size()); ++n) {
            c->LayerMaterial(n) = materials[static_cast<std::size_t>(n - 1)];
            if (c->Layer(n)) c->Layer(n)->clMaterial = materials[static_cast<std::size_t>(n - 1)];
        }
        c->coNumLayers = static_cast<int>(materials.size());
        return c;
    };
    // The material sets are shared state, reduced to one material each so that the layer lists
    // below are easy to follow. The defaults are put back at the end, or later tests would see
    // these sets.
    Embodied().MaterialSet1.reset();
    Embodied().MaterialSet1.set(50);
    Embodied().MaterialSet2.reset();
    Embodied().MaterialSet2.set(60);
    Wall(x->boCode, pzCurrent, 4, 2.5f, layered({999, 50, 300, 999})->boCode);        // framed: 10
    Wall(x->boCode, pzCurrent, 2, 2.5f, layered({999, 50, 60, 300, 999})->boCode);    // two set layers
    Wall(x->boCode, pzCurrent, 2, 2.5f, layered({999, 50, 999})->boCode);            // no framing
    Wall(x->boCode, pzCurrent, 2, 2.5f, layered({300, 999})->boCode);                // too few layers
    // This wall qualifies with three layers and no material from either set. Its area is 3 x 2
    // less the opening of 1, which gives the 5 that completes the total.
    TElmInternalWall* open = Wall(x->boCode, pzCurrent, 3, 2, layered({999, 760, 999})->boCode);
    open->elOpeningArea = 1;  // framed: 5
    EXPECT_DOUBLE_EQ(walls->FramedArea(list), 15);
    Embodied() = EmbodiedDefaults();
}

}  // namespace
