// Floor areas, gross floor areas and the sums and counts over the zones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "houses.h"

namespace zortest {

using namespace zor;

namespace {

class ZoneSums : public HouseTest {};

// The gross area is the floor area, plus the full footprint of the external walls, plus half of
// each internal wall that has something else on its far side.
TEST_F(ZoneSums, GrossFloorAreaAddsTheWallsFootprintsAndHalfOfEachWallToAnotherZone) {
    HouseBuilder b = Builder();
    BuildTwoZonesUnderRoofSpace(b);
    TZone& living = *b.ZoneNamed("Living");
    const double brick = living.ExternalWalls->GetItem(0)->ConstructionThickness();
    const double stud = dv->InternalWalls->GetItem(0)->ConstructionThickness();
    // The thicknesses are required to be substantial, since with a thickness near zero the sums
    // below would pass even if the walls were left out.
    ASSERT_GT(brick, 0.2);
    ASSERT_GT(stud, 0.05);
    // The floor is 48 m² and the internal wall is 8 m long. With walls of 0.25 m and 0.1 m, for
    // example, this would be 48 + 5 + 0.4 = 53.4 m².
    const double living0 = 48 + 20 * brick + 0.5 * 8 * stud;  // walls of 6 + 8 + 6 m

    // A wall inside the zone adds nothing; one to a neighbour counts half like one to a zone.
    struct Case {
        const char* wall;
        int other;
        double added;
    };
    // The first case has no wall to add and checks the house as built.
    const Case cases[] = {{nullptr, 0, 0}, {"Within", pzCurrent, 0}, {"To neighbour", pzNeighbour, 0.5 * 3 * stud}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wall ? c.wall : "as built");
        if (c.wall) b.InternalWall(c.wall, living.boCode, c.other, 3, 2.4f, "Stud wall plasterboard");
        // The call stores each zone's gross area and returns their sum, so it has to run before
        // the zones are read.
        const float total = dv->Zones->CalcGrossFloorAreas();
        EXPECT_NEAR(living.GrossFloorArea, living0 + c.added, 1e-4);
        // The additional wall belongs to the living zone, so the bedrooms must stay the same in
        // all three cases.
        EXPECT_NEAR(b.ZoneNamed("Bedrooms")->GrossFloorArea, 48 + 20 * brick + 0.5 * 8 * stud, 1e-4);
        EXPECT_EQ(b.ZoneNamed("Roof Space")->GrossFloorArea, 0);
        EXPECT_NEAR(total, living.GrossFloorArea + b.ZoneNamed("Bedrooms")->GrossFloorArea, 1e-3);
        // The wall just added is the last in the list. Removing it brings back the house as built,
        // so the cases do not build on each other.
        if (c.wall) dv->InternalWalls->Delete(dv->InternalWalls->GetCount() - 1);
    }
    // The floor areas were computed on the way, with the conditioned floor area.
    EXPECT_FLOAT_EQ(living.FloorArea, 48);
    // Both zones of 48 m² count as conditioned, and the roof space does not.
    EXPECT_FLOAT_EQ(dv->ConditionedFloorArea, 96);
}

TEST_F(ZoneSums, ConditionedFloorAreasCountHeatedOrCooledZonesOnly) {
    HouseBuilder b = Builder();
    struct Row {
        const char* name;
        bool heated, cooled;
        float net, gross;
    };
    // Each net area is double the one before, so a total shows which zones are in it: 70 can be
    // nothing but 10 + 20 + 40. The zone that is both heated and cooled must count once.
    const Row rows[] = {{"Heated", true, false, 10, 11}, {"Cooled", false, true, 20, 22}, {"Both", true, true, 40, 44},
                        {"Neither", false, false, 80, 88}};
    for (const Row& r : rows) {
        TZone& z = *b.Zone(r.name, ztOther, r.net);
        z.znIsHeated = r.heated;
        z.znIsCooled = r.cooled;
        z.NetFloorArea = r.net;
        z.GrossFloorArea = r.gross;
    }
    EXPECT_FLOAT_EQ(dv->Zones->ConditionedFloorArea(), 70);
    EXPECT_FLOAT_EQ(dv->Zones->ConditionedGrossFloorArea(), 77);
}

TEST_F(ZoneSums, MaxCeilingHeightLeavesRoofSpacesOut) {
    HouseBuilder b = Builder();
    // The height counted is the floor's level plus the ceiling height. The roof space would give
    // 2.7 + 1.5 = 4.2, so the -1 below shows that it is skipped and that -1 stands for no zone to
    // measure.
    b.Zone("Roof Space", ztRoofspace, 50, 1.5f, 2.7f);
    EXPECT_EQ(dv->Zones->MaxCeilingHeight(), -1);
    b.Zone("Sub-floor", ztSubfloor, 50, 0.6f);
    b.Zone("Upstairs", ztBedroom, 50, 2.4f, 3.0f);
    b.Zone("Living", ztLiving, 50, 2.7f);
    // Upstairs wins with 3.0 + 2.4, although Living has the higher room.
    EXPECT_FLOAT_EQ(dv->Zones->MaxCeilingHeight(), 5.4f);
    auto empty = TZones::make(nullptr);
    EXPECT_EQ(empty->MaxCeilingHeight(), -1);
    EXPECT_FALSE(empty->HasGarage());
}

TEST_F(ZoneSums, CountsAndSumsOverTheHouseWithEveryKind) {
    HouseBuilder b = Builder();
    BuildEveryKind(b);
    // The floor areas must be computed first, because the sub-floor's area and average height are
    // read from them.
    dv->CalcFloorAreas();
    TZones& zones = *dv->Zones;
    EXPECT_EQ(zones.CountHabitable(), 4);
    EXPECT_EQ(zones.CountLivingKitchen(), 1);
    EXPECT_EQ(zones.CountRoofspaces(), 1);
    EXPECT_EQ(zones.CountSubfloors(), 1);
    EXPECT_TRUE(zones.HasGarage());
    EXPECT_EQ(zones.LivingZoneCode(), -1);  // Living/Kitchen is not Living
    TZone& lounge = *b.Zone("Lounge", ztLiving, 10);
    b.Zone("Study", ztLiving, 10);
    // With two living zones, the code of the first one in the list is returned. The new zones have
    // no walls, so the sums below are still those of the house.
    EXPECT_EQ(zones.LivingZoneCode(), lounge.boCode);

    // This is 25 m of wall at 2.4 m and 6 m at 0.6 m, 63.6 m² in all. The openings take 14.49 m²
    // of it and leave 49.11 m².
    EXPECT_FLOAT_EQ(zones.TotalWallArea(), (10 + 5 + 6 + 4) * 2.4f + 6 * 0.6f);
    const float openings = 2.4f * 1.5f + 0.9f * 2.1f + 0.6f * 1.2f + 1.2f * 1.2f + 1.5f * 1.2f + 2.4f * 2.1f;
    EXPECT_NEAR(zones.TotalWallNetArea(), zones.TotalWallArea() - openings, 1e-4);

    // The sub-floor: one wall of 6 m; floors on the ground of the others: Living and Garage.
    EXPECT_FLOAT_EQ(zones.SubfloorPerimeter(), 6);
    EXPECT_FLOAT_EQ(zones.GroundFloorPerimeter(), 15 + 4);
    EXPECT_FLOAT_EQ(zones.SubfloorFloorArea(), 26);
    // The result is in millimetres, while the zone's height of 0.6 is in metres.
    EXPECT_FLOAT_EQ(zones.SubfloorAverageHeight(), 600);

    TShading* scheme = static_cast<TShading*>(dv->Shadings->Add(dv->Shadings->NewItem(true)));
    scheme->shEavesProjection = 0.45f;
    // Walls refer to a shading scheme by its code. Those of two zones get it, so the eaves area is
    // their 19 m times 0.45 m, 8.55 m², and the other walls add nothing.
    for (TBunObject* w : *b.ZoneNamed("Living")->ExternalWalls) static_cast<TElmExternalWall*>(w)->exFixedShade = scheme->boCode;
    b.ZoneNamed("Garage")->ExternalWalls->GetItem(0)->exFixedShade = scheme->boCode;
    EXPECT_FLOAT_EQ(zones.EavesArea(), (15 + 4) * 0.45f);

    // The list starts with one glazing to show that the call keeps what is there, adds what is new
    // and enters no glazing twice.
    std::vector<std::string> glazings = {"Single clear 3mm aluminium frame"};
    zones.ListWindowGlazings(glazings);
    EXPECT_EQ(glazings, (std::vector<std::string>{"Single clear 3mm aluminium frame", "Double low-e 4/12/4 uPVC frame"}));
    std::vector<std::string> skylights, roofWindows;
    zones.ListSkylightGlazings(skylights);
    zones.ListRoofWindowGlazings(roofWindows);
    EXPECT_EQ(skylights, std::vector<std::string>{"Skylight double clear 4/12/4"});
    EXPECT_EQ(roofWindows, std::vector<std::string>{"Roof window double low-e 4/12/4"});
}

TEST_F(ZoneSums, SubfloorAverageHeightWeighsByFloorAreaAndIsZeroWithoutArea) {
    HouseBuilder b = Builder();
    TZone& low = *b.Zone("Low", ztSubfloor, 30, 0.4f);
    TZone& high = *b.Zone("High", ztSubfloor, 10, 1.2f);
    // Without any floor area the weights add up to zero; the result must be 0 and not a division
    // by zero.
    EXPECT_EQ(dv->Zones->SubfloorAverageHeight(), 0);
    low.FloorArea = 30;
    high.FloorArea = 10;
    // Both zones contribute 12 m³, so the average is 24 / 40 = 0.6 m or 600 mm, where a plain mean
    // of the heights would be 800.
    EXPECT_NEAR(dv->Zones->SubfloorAverageHeight(), (0.4 * 30 + 1.2 * 10) / 40 * 1000, 1e-3);
}

TEST_F(ZoneSums, WindowRatioAtLeast15ComparesWithTheRecomputedFloorArea) {
    HouseBuilder b = Builder();
    TZone& zone = *b.Zone("Room", ztBedroom, 10);
    TElmExternalWall& wall = *b.Wall(zone, "Room N", 4, 2.4f, 0, "Brick veneer uninsulated");
    b.Window(wall, "Room N window", 1.0f, 1.5f, "Single clear 3mm aluminium frame");
    // With no floor area there is no ratio to form, and the answer is false.
    EXPECT_FALSE(zone.WindowRatioAtLeast15());  // no floor yet
    zone.FloorArea = 10;  // recomputed from the floors, so this is not what counts
    b.FloorCeiling("Room floor", zone.boCode, pzGround, 10, "Concrete slab 100mm tiled");
    // The limit itself counts as reached. The bay then makes the floor 10.1 m² and the ratio about
    // 0.149, just below it.
    EXPECT_TRUE(zone.WindowRatioAtLeast15());  // 1.5 / 10
    b.FloorCeiling("Room bay", zone.boCode, pzGround, 0.1f, "Concrete slab 100mm tiled");
    EXPECT_FALSE(zone.WindowRatioAtLeast15());
}

// The embodied module's window inputs and look-up rows as plain records.
struct Inputs : EmbodiedWindowInputs {
    std::vector<EmbodiedInputFields> rows;
    int Count() const override { return static_cast<int>(rows.size()); }
    EmbodiedInputFields Get(int i) const override { return rows[static_cast<std::size_t>(i)]; }
    void Put(int i, const EmbodiedInputFields& f) override { rows[static_cast<std::size_t>(i)] = f; }
};
// The look-up rows can be read but not written back, unlike the inputs, whose Put takes the
// results.
struct Rows : EmbodiedWindowRows {
    std::vector<EmbodiedWindowDataFields> rows;
    int Count() const override { return static_cast<int>(rows.size()); }
    EmbodiedWindowDataFields Get(int i) const override { return rows[static_cast<std::size_t>(i)]; }
};

TEST_F(ZoneSums, EmbodiedWindowInputsCollectTheWindowsOfEveryWallOfEveryZone) {
    HouseBuilder b = Builder();
    BuildTwoZonesUnderRoofSpace(b);
    const int singleClear = b.Construction(ctWindow, "Single clear 3mm aluminium frame")->boCode;
    Inputs inputs;
    EmbodiedInputFields input;
    // The kind and the construction's code tell which windows the input collects; its area and CO2
    // value are left for the call to fill in.
    input.Element = EmbodiedWindowInputKind;
    input.Construction = singleClear;
    inputs.rows.push_back(input);
    Rows rows;
    EmbodiedWindowDataFields row;
    row.ECO2value = 10;
    row.Code = 77;
    rows.rows.push_back(row);
    dv->Zones->UpdateEmbodiedWindows(inputs, rows);
    // The two single-clear windows of the bedrooms.
    EXPECT_NEAR(inputs.rows[0].WindowArea, 2 * 1.5 * 1.2, 1e-5);
    // The value is the collected area times the row's figure per square metre: 3.6 x 10 = 36.
    EXPECT_NEAR(inputs.rows[0].ECO2value, 2 * 1.5 * 1.2 * 10, 1e-4);
}

}  // namespace
}  // namespace zortest
