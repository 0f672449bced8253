// The rules of the partition pages without their widgets: a wall seen from either side, the save
// mapping of the adjacent zone and the order radios, the three opening rules, ground constructions
// and edge insulation, the insect-screen write, what each page lists and how pasted copies land.
#include <gtest/gtest.h>

#include "building/partitionrules.h"
#include "constructions/constructionlayer.h"
#include "constructions/material.h"
#include "partitionhouse.h"

using namespace zor;
using namespace zortest;

namespace {

// Checks the partition page rules as plain function calls, with zone codes, choices and optional
// values standing where a page would read its boxes and radios. The fixture adds two ordinary
// zones, a roof space and a sub-floor to the variation made by PartitionHouse and keeps their
// codes. A test then runs a table of cases: it builds the partitions a row needs, calls the rule
// and compares the outcome with the row. Partitions refer to zones by code, so expected sides are
// codes or the special pz values, not engine numbers.
class PartitionRules : public PartitionHouse {
protected:
    // The base constructor has already made the variation, so zones can be added at once. Codes
    // are read back from the zones because the numbers 1 to 4 given here are engine numbers, which
    // adjacency does not use.
    PartitionRules() {
        living = Zone("Living", ztLiving, 1);
        bedrooms = Zone("Bedrooms", ztBedroom, 2);
        roof = Zone("Roof Space", ztRoofspace, 3);
        sub = Zone("Sub-floor", ztSubfloor, 4);
        L = living->boCode;
        B = bedrooms->boCode;
        R = roof->boCode;
        S = sub->boCode;
    }
    // The wall belongs to the variation's list; the caller gets a reference to it. No construction
    // is passed, so elConstruction stays at -1.
    TElmInternalWall& MakeWall(int a, int b, TDirections direction) {
        TElmInternalWall* wall = Wall(a, b, 4, 2.4f);
        wall->inLayerDirection = direction;
        return *wall;
    }
    // Not owned: the zones live in dv->Zones until the base destructor resets the project.
    TZone *living, *bedrooms, *roof, *sub;
    int L = 0, B = 0, R = 0, S = 0;
};

// SeeWall turns the stored sides and layer order into what one zone's page shows. A wall stored as
// Living/Bedrooms, forward, reads from Bedrooms as adjacent to Living with its layers reversed.
TEST_F(PartitionRules, AWallIsShownFromTheZoneWhosePageListsIt) {
    // Numbered among the walls of each zone in the variation's order.
    MakeWall(L, B, ldForward);                      // Living 1, Bedrooms 1
    MakeWall(B, L, ldReverse);                      // Bedrooms 2, Living 2
    MakeWall(L, pzCurrent, ldForward);              // Living 3
    MakeWall(B, pzNeighbour, ldReverse);            // Bedrooms 3
    MakeWall(L, -1, ldForward);                     // Living 4
    // Numbering has to follow the last added wall, since the Number expected in the rows comes
    // from it.
    walls->NumberPartitions();
    // The wall column is the index in the list. The stored order is flipped when the wall is seen
    // from side B: wall 1 is stored reversed, so Bedrooms, its side A, sees reverse and Living
    // sees forward. AllZones counts as looking from side A. An unset side, -1, is passed through
    // as it is.
    const struct {
        int wall, shown;
        bool fromB;
        int number, adjacent;
        bool forward;
    } cases[] = {
        {0, L, false, 1, B, true},
        {0, B, true, 1, L, false},
        {0, AllZones, false, 1, B, true},
        {1, L, true, 2, B, true},
        {1, B, false, 2, L, false},
        {2, L, false, 3, L, true},  // inside one zone: its own zone is the adjacent one
        {3, B, false, 3, pzNeighbour, false},
        {3, AllZones, false, 3, pzNeighbour, false},
        {4, L, false, 4, -1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("wall " + std::to_string(c.wall) + " from " + std::to_string(c.shown));
        const WallView view = SeeWall(*walls->GetItem(c.wall), c.shown);
        EXPECT_EQ(view.FromB, c.fromB);
        EXPECT_EQ(view.Number, c.number);
        EXPECT_EQ(view.Adjacent, c.adjacent);
        EXPECT_EQ(view.Forward, c.forward);
    }
}

// From side A the choice goes into side B and the radio is stored directly. From side B another
// zone goes into side A and the radio is stored inverted, because the order is kept as seen from
// A. Choosing a neighbour or the shown zone itself from side B turns the wall round: the shown
// zone becomes side A, and the radio is again stored directly.
TEST_F(PartitionRules, SavingTheAdjacentZoneAndTheOrderKeepsTheWallAsTheUserSawIt) {
    using K = AdjacentChoice;
    using O = OrderChoice;
    // Traced for "zone from B replaces A": Living/Bedrooms seen from Bedrooms, with Roof Space and
    // Forward chosen, becomes Roof Space/Bedrooms stored as ldReverse, which Bedrooms sees as
    // forward. The rows with no radio all end at ldReverse, two of them starting from ldForward.
    const struct {
        const char* what;
        int a, b;
        TDirections direction;
        int reference;
        AdjacentChoice choice;
        OrderChoice order;
        int wantA, wantB;
        TDirections want;
    } cases[] = {
        {"empty box keeps all", L, B, ldReverse, L, {K::Empty}, O::Forward, L, B, ldReverse},
        {"zone from A", L, -1, ldForward, L, {K::Zone, B}, O::Reverse, L, B, ldReverse},
        {"zone from A, no radio", L, -1, ldReverse, L, {K::Zone, B}, O::Neither, L, B, ldReverse},
        {"the shown zone itself from A", L, B, ldForward, L, {K::Zone, L}, O::Forward, L, pzCurrent, ldForward},
        {"unchanged from B", L, B, ldForward, B, {K::Zone, L}, O::Reverse, L, B, ldForward},
        {"unchanged from B, reverse", L, B, ldReverse, B, {K::Zone, L}, O::Forward, L, B, ldReverse},
        {"zone from B replaces A", L, B, ldForward, B, {K::Zone, R}, O::Forward, R, B, ldReverse},
        {"zone from B, reverse", L, B, ldForward, B, {K::Zone, R}, O::Reverse, R, B, ldForward},
        {"zone from B, no radio", L, B, ldReverse, B, {K::Zone, R}, O::Neither, R, B, ldReverse},
        {"the shown zone itself from B", L, B, ldForward, B, {K::Zone, B}, O::Forward, B, pzCurrent, ldForward},
        {"the shown zone itself from B, no radio", L, B, ldForward, B, {K::Zone, B}, O::Neither, B, pzCurrent,
         ldReverse},
        {"neighbour from A keeps the order", L, B, ldReverse, L, {K::Neighbour}, O::Forward, L, pzNeighbour,
         ldReverse},
        {"neighbour from B, forward", L, B, ldForward, B, {K::Neighbour}, O::Forward, B, pzNeighbour, ldForward},
        {"neighbour from B, reverse", L, B, ldForward, B, {K::Neighbour}, O::Reverse, B, pzNeighbour, ldReverse},
        {"neighbour from B, no radio", L, B, ldForward, B, {K::Neighbour}, O::Neither, B, pzNeighbour, ldReverse},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new wall for each row, so that no row starts from sides saved by an earlier one.
        TElmInternalWall& wall = MakeWall(c.a, c.b, c.direction);
        SaveWallAdjacency(wall, c.reference, c.choice, c.order);
        EXPECT_EQ(wall.AdjZoneA, c.wantA);
        EXPECT_EQ(wall.AdjZoneB, c.wantB);
        EXPECT_EQ(wall.inLayerDirection, c.want);
        // What the page of the reference zone shows afterwards is what was saved.
        const WallView seen = SeeWall(wall, c.reference);
        // The radio is compared with the view except where it was not stored: no radio chosen, an
        // empty box that leaves the wall alone, and a neighbour chosen from side A, which keeps
        // the old order.
        if (c.order != O::Neither && c.choice.What != K::Empty &&
            !(c.choice.What == K::Neighbour && c.reference == c.a)) {
            EXPECT_EQ(seen.Forward, c.order == O::Forward);
        }
    }
}

// A new wall is judged by the shown zone: an ordinary one allows the opening even with Neighbour
// chosen, which refuses it for an existing wall. For an existing wall the chosen zone must be
// found, be ordinary and differ from the shown one, while an empty box does not forbid the
// opening.
TEST_F(PartitionRules, AnInternalWallOpensOnlyBetweenTwoOrdinaryZones) {
    using K = AdjacentChoice;
    TElmInternalWall& between = MakeWall(L, B, ldForward);
    // Holds the same code on both sides instead of pzCurrent. The "equal sides" row pairs it with
    // an ordinary chosen zone, so the refusal there can come only from the sides stored in the
    // wall.
    TElmInternalWall& same = MakeWall(L, L, ldForward);  // as an old file may hold it
    // With <All> there is no shown zone, so its pointer is null and the wall's own zone A decides:
    // the sub-floor refuses although Bedrooms is chosen.
    const struct {
        const char* what;
        WallOpeningFacts facts;
        bool allowed;
    } cases[] = {
        {"new wall in a zone", {true, living, false, nullptr, K::Neighbour}, true},
        {"new wall in a roof space", {true, roof, false, nullptr, K::Empty}, false},
        {"new wall in a subfloor", {true, sub, false, nullptr, K::Empty}, false},
        {"empty box", {false, living, false, living, K::Empty, nullptr, &between}, true},
        {"neighbour", {false, living, false, living, K::Neighbour, nullptr, &between}, false},
        {"empty list", {false, living, true, living, K::Empty}, false},
        {"shown roof space", {false, roof, false, roof, K::Zone, living, &between}, false},
        {"ordinary zone", {false, living, false, living, K::Zone, bedrooms, &between}, true},
        {"a roof space beyond", {false, living, false, living, K::Zone, roof, &between}, false},
        {"a subfloor beyond", {false, living, false, living, K::Zone, sub, &between}, false},
        {"a name no zone bears", {false, living, false, living, K::Zone, nullptr, &between}, false},
        {"the shown zone itself", {false, living, false, living, K::Zone, living, &between}, false},
        {"equal sides", {false, living, false, living, K::Zone, bedrooms, &same}, false},
        {"<All> looks at zone A", {false, nullptr, false, sub, K::Zone, bedrooms, &between}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(WallOpeningAllowed(c.facts), c.allowed);
    }
}

// A shown roof space or subfloor refuses whatever lies across. Otherwise the box decides, and an
// empty box falls back to the zone last across when <All> is shown.
TEST_F(PartitionRules, FloorsAndCeilingsOpenUnlessARoofSpaceSubfloorNeighbourOrTheGroundIsAcross) {
    const struct {
        const char* what;
        // No value means an empty box. That differs from -1, a side that is stored but unset,
        // though both allow the opening when Living is shown.
        std::optional<int> box;
        TZone* shown;
        // Set in <All> rows alone. A filled box wins over it: with the roof space last across, an
        // empty box refuses but Bedrooms in the box allows.
        TZone* lastAcross;
        bool allowed;
    } cases[] = {
        {"empty", std::nullopt, living, nullptr, true},
        {"outdoor air", pzOutdoorAir, living, nullptr, true},
        {"neighbour", pzNeighbour, living, nullptr, false},
        {"ground", pzGround, living, nullptr, false},
        {"ordinary zone", B, living, nullptr, true},
        {"roof space", R, living, nullptr, false},
        {"subfloor", S, living, nullptr, false},
        {"unset", -1, living, nullptr, true},
        {"shown roof space", B, roof, nullptr, false},
        {"shown subfloor", pzOutdoorAir, sub, nullptr, false},
        {"<All>, across a roof space", std::nullopt, nullptr, roof, false},
        {"<All>, across a roof space, box an ordinary zone", B, nullptr, roof, true},
        {"<All>, across an ordinary zone", std::nullopt, nullptr, bedrooms, true},
        {"<All>, neighbour", pzNeighbour, nullptr, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A zone code does not tell a roof space from a bedroom, so the zone list goes along with
        // it.
        EXPECT_EQ(FloorCeilingOpeningAllowed({c.box, c.shown, c.lastAcross, dv->Zones.get()}), c.allowed);
    }
}

// Ground contact must be in layer one and the other layers must be blank; a second real material
// on either side of it makes the construction an ordinary one.
TEST_F(PartitionRules, AGroundConstructionIsGroundContactAloneInLayerOne) {
    TCnsDividings& list = *dv->FloorCeilingConstructions();
    // Adds a further construction to the list at each call and fills its layers from 1 upwards, as
    // Layer counts from one. An empty list of materials leaves the layers untouched and the count
    // at 0.
    auto make = [&](std::initializer_list<int> materials) {
        TCnsDividing* c = Dividing(list, 1);
        int n = 1;
        for (int material : materials) c->Layer(n++)->clMaterial = material;
        c->coNumLayers = static_cast<int>(materials.size());
        return c;
    };
    EXPECT_TRUE(IsGroundConstruction(make({MaterialNumber::GroundContact})));
    // Materials 0 and -1 both count as blank, even though coNumLayers is 3 here.
    EXPECT_TRUE(IsGroundConstruction(make({MaterialNumber::GroundContact, 0, -1})));
    EXPECT_FALSE(IsGroundConstruction(make({MaterialNumber::GroundContact, 44})));
    EXPECT_FALSE(IsGroundConstruction(make({44, MaterialNumber::GroundContact})));
    EXPECT_FALSE(IsGroundConstruction(make({})));
    EXPECT_FALSE(IsGroundConstruction(nullptr));
    // Layer 10 counts too.
    TCnsDividing* deep = make({MaterialNumber::GroundContact});
    // coNumLayers stays at 1, so the rule has to look at the layers beyond the count as well.
    deep->Layer(10)->clMaterial = 44;
    EXPECT_FALSE(IsGroundConstruction(deep));
    // A construction of an old file keeps its materials in the layer words.
    TCnsDividing* old = make({});
    // Extension code 1 makes the rule read LayerMaterial instead of Layer. The construction was
    // made without materials, so the true result below must come from the layer words.
    old->boExtCode = 1;
    old->LayerMaterial(1) = MaterialNumber::GroundContact;
    EXPECT_TRUE(IsGroundConstruction(old));
    old->LayerMaterial(2) = 44;
    EXPECT_FALSE(IsGroundConstruction(old));
}

// The second argument tells whether the floor has a ground construction; such a floor is refused
// even on the ground.
TEST_F(PartitionRules, EdgeInsulationAppliesOnlyToAFloorOnTheGroundOfANormalConstruction) {
    EXPECT_TRUE(EdgeInsulationAllowed(pzGround, false));
    EXPECT_FALSE(EdgeInsulationAllowed(pzGround, true));
    for (int below : {pzOutdoorAir, pzNeighbour, -1, L}) EXPECT_FALSE(EdgeInsulationAllowed(below, false)) << below;
}

// Over outdoor air the box is saved, or the stored value if the box has none. With the side below
// blank the stored value stays whatever the box says, and over anything else the result is false.
TEST_F(PartitionRules, InsectScreensAreWrittenOverOutdoorAirAndKeptWhenUnderTheFloorIsBlank) {
    const struct {
        bool stored;
        std::optional<int> below;
        std::optional<bool> box;
        bool saved;
    } cases[] = {
        {false, pzOutdoorAir, true, true},   {true, pzOutdoorAir, false, false}, {true, pzGround, true, false},
        {true, L, true, false},              {true, std::nullopt, false, true},  {false, std::nullopt, true, false},
        {true, pzOutdoorAir, std::nullopt, true}, {false, pzGround, std::nullopt, false},
    };
    // In the failure text a blank side prints as -999, while a box without a value prints as 0,
    // just like an unticked one.
    for (const auto& c : cases)
        EXPECT_EQ(InsectScreensToSave(c.stored, c.below, c.box), c.saved)
            << c.stored << " " << c.below.value_or(-999) << " " << c.box.value_or(false);
}

// Codes without a text of their own, such as unset, pzCurrent or an unknown code, give an empty
// text and no message.
TEST_F(PartitionRules, SideTextsAndCodes) {
    const TZones& zones = *dv->Zones;
    const struct {
        int code;
        const char* text;
    } cases[] = {{-1, ""}, {pzNeighbour, "Neighbour"}, {pzOutdoorAir, "Outdoor Air"}, {pzGround, "Ground"},
                 {pzCurrent, ""}, {B, "Bedrooms"}, {9999, ""}};
    for (const auto& c : cases) EXPECT_EQ(SideText(c.code, zones), c.text) << c.code;
    // The three special sides and a zone must survive the trip from code to text and back.
    for (int code : {pzNeighbour, pzOutdoorAir, pzGround, B}) EXPECT_EQ(SideCode(SideText(code, zones), zones, true), code);
    // An empty text gives no value, which callers can tell from the -1 returned for a name that no
    // zone bears.
    EXPECT_EQ(SideCode("", zones, true), std::nullopt);
    // Checked before the unknown name is tried, so the one message counted below must come from
    // that lookup.
    EXPECT_TRUE(ui.ui.messages.empty());
    EXPECT_EQ(SideCode("Attic", zones, true), -1);
    ASSERT_EQ(ui.ui.messages.size(), 1u);
    EXPECT_NE(ui.ui.messages[0].message.find("TZones.getByBoName"), std::string::npos);
}

// A wall is listed for the zone on either side. A floor belongs to the zone above it, side A, and
// a ceiling to the zone below it, side B.
TEST_F(PartitionRules, EachPageListsAndDeletesOnlyItsOwnPartitions) {
    TElmInternalWall& wall = MakeWall(L, B, ldForward);
    TElmInternalWall& neighbour = MakeWall(B, pzNeighbour, ldForward);
    TElmFloorCeiling* floor = Floor(L, pzGround, 50);
    // One element on two pages: Roof Space lists it as a floor and Living as a ceiling.
    TElmFloorCeiling* ceiling = Floor(R, L, 50);
    // With a neighbour above, there is no zone whose floor it could be, so even <All> shows it
    // among the ceilings alone.
    TElmFloorCeiling* overNeighbour = Floor(pzNeighbour, B, 20);
    // Neither side is a zone, so it appears on neither the floor nor the ceiling page, even for
    // <All>.
    TElmFloorCeiling* unset = Floor(-1, -1, 20);
    using P = PartitionPage;
    const struct {
        P page;
        TElmPartition* partition;
        int shown;
        bool listed;
    } cases[] = {
        {P::InternalWalls, &wall, L, true},        {P::InternalWalls, &wall, B, true},
        {P::InternalWalls, &wall, R, false},       {P::InternalWalls, &neighbour, AllZones, true},
        {P::InternalWalls, &neighbour, L, false},  {P::Floors, floor, L, true},
        {P::Floors, floor, AllZones, true},        {P::Floors, ceiling, L, false},
        {P::Floors, ceiling, R, true},             {P::Floors, overNeighbour, AllZones, false},
        {P::Floors, unset, AllZones, false},       {P::Ceilings, ceiling, L, true},
        {P::Ceilings, ceiling, R, false},          {P::Ceilings, floor, AllZones, false},
        {P::Ceilings, overNeighbour, AllZones, true}, {P::Ceilings, unset, AllZones, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ListedOn(c.page, *c.partition, c.shown), c.listed)
            << static_cast<int>(c.page) << " " << c.partition->AdjZoneA << "/" << c.partition->AdjZoneB << " on "
            << c.shown;
}

// The side that belongs to the page becomes the shown zone: A for walls and floors, B for
// ceilings. On the opposite side a special value is kept, but a zone is cleared to -1: a floor
// pasted as Bedrooms/Roof Space becomes Living/-1.
TEST_F(PartitionRules, APastedCopyBecomesAPartitionOfTheShownZone) {
    using P = PartitionPage;
    const struct {
        P page;
        int a, b;
        int wantA, wantB, wantParent;
    } cases[] = {
        {P::InternalWalls, B, R, L, -1, S},
        {P::InternalWalls, B, pzNeighbour, L, pzNeighbour, S},
        {P::InternalWalls, B, pzCurrent, L, pzCurrent, S},
        {P::Floors, B, R, L, -1, L},
        {P::Floors, B, pzGround, L, pzGround, L},
        {P::Floors, B, pzOutdoorAir, L, pzOutdoorAir, L},
        {P::Ceilings, R, B, -1, L, L},
        {P::Ceilings, pzNeighbour, B, pzNeighbour, L, L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.page)) + ": " + std::to_string(c.a) + "/" + std::to_string(c.b));
        // The two branches give different classes, so both are cast to the shared base before the
        // conditional can choose between them.
        TElmPartition& partition = c.page == P::InternalWalls ? static_cast<TElmPartition&>(MakeWall(c.a, c.b, ldForward))
                                                              : static_cast<TElmPartition&>(*Floor(c.a, c.b, 1));
        // Living is the shown zone and the sub-floor the other zone passed in. They differ so that
        // the parent shows which was used: walls take the latter, floors and ceilings the former.
        RebasePasted(c.page, partition, L, S);
        EXPECT_EQ(partition.AdjZoneA, c.wantA);
        EXPECT_EQ(partition.AdjZoneB, c.wantB);
        EXPECT_EQ(partition.elParentZone, c.wantParent);
    }
}

}  // namespace
