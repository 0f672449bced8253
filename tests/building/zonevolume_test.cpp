// The zone editor's volume estimate: floor area times the walls' mean height, what makes it
// doubtful, and the zones that get none.
#include <gtest/gtest.h>

#include "building/zonevolume.h"
#include "config/globals.h"
#include "zonegeometry.h"

using namespace zor;

namespace {

class ZoneVolume : public ::testing::Test {
protected:

    ZoneVolumeEstimate Estimate(const TZone& zone) {
        RecalcZoneFloorAreas(*house.dv);
        return EstimateZoneVolume(*house.dv, zone);
    }
    // A zone on a slab of the given area with four external walls 10 m long.
    TZone& Box(const char* name, float floorArea, float height) {
        TZone& zone = house.Zone(name, ztLiving);
        house.Floor(zone.boCode, pzGround, floorArea);
        for (int i = 0; i < 4; ++i) house.Wall(zone, 10, height);
        return zone;
    }

    // A fresh program before the house, whose variation it makes current.
    struct Fresh {
        Fresh() { ResetProgram(); }
        ~Fresh() { ResetProgram(); }
    } fresh;
    zortest::ZoneGeometry house;
};

}  // namespace

TEST_F(ZoneVolume, FloorAreaTimesTheWallsMeanHeightWithoutAQuestion) {
    const ZoneVolumeEstimate e = Estimate(Box("Living", 50, 2.4f));
    EXPECT_TRUE(e.Estimated);
    EXPECT_FALSE(e.Ask);
    EXPECT_NEAR(e.Volume, 120, 1e-4);
    EXPECT_DOUBLE_EQ(e.FloorArea, 50);
    EXPECT_NEAR(e.WallLength, 40, 1e-6);
    EXPECT_EQ(e.WallCount, 4);
    EXPECT_EQ(e.WallHeights, std::vector<std::string>{"2400 mm"});
    EXPECT_EQ(e.NeighboursAbove, 0);
    EXPECT_EQ(e.NeighboursBelow, 1);  // the ground
    EXPECT_FALSE(e.NoWalls);
    EXPECT_FALSE(e.NoFloor);
}

TEST_F(ZoneVolume, WallsOfSeveralHeightsAreAskedAboutAndListedOnceEachInTextOrder) {
    TZone& zone = Box("Living", 50, 2.4f);
    zone.ExternalWalls->GetItem(1)->SetelHeight(2.7f);
    house.Wall(zone, 2, 0.9f);
    house.Wall(zone, 3, 2.7f);
    const ZoneVolumeEstimate e = Estimate(zone);
    EXPECT_TRUE(e.Ask);
    EXPECT_EQ(e.WallHeights, (std::vector<std::string>{"2400 mm", "2700 mm", "900 mm"}));
    const double area = 3 * 10 * 2.4 + 10 * 2.7 + 2 * 0.9 + 3 * 2.7, length = 45;
    EXPECT_NEAR(e.Volume, 50 * area / length, 1e-3);
}

TEST_F(ZoneVolume, OnlyACeilingAndAFloorBothSharedWithSeveralNeighboursAreDoubtful) {
    TZone& middle = house.Zone("Middle", ztLiving);
    TZone& up1 = house.Zone("Up 1", ztBedroom);
    TZone& up2 = house.Zone("Up 2", ztBedroom);
    TZone& down1 = house.Zone("Down 1", ztGarage);
    for (int i = 0; i < 4; ++i) house.Wall(middle, 10, 2.4f);
    house.Floor(up1.boCode, middle.boCode, 25);
    house.Floor(up2.boCode, middle.boCode, 25);
    house.Floor(middle.boCode, down1.boCode, 25);

    // Two above, one below: taken without a question.
    ZoneVolumeEstimate e = Estimate(middle);
    EXPECT_EQ(e.NeighboursAbove, 2);
    EXPECT_EQ(e.NeighboursBelow, 1);
    EXPECT_FALSE(e.Ask);
    EXPECT_TRUE(e.Estimated);

    // Two below as well: asked; the same neighbour twice counts once.
    house.Floor(middle.boCode, pzGround, 20);
    house.Floor(middle.boCode, pzGround, 5);
    e = Estimate(middle);
    EXPECT_EQ(e.NeighboursBelow, 2);
    EXPECT_TRUE(e.Ask);
    EXPECT_EQ(e.WallHeights.size(), 1u);

    // A roof is one more thing above.
    TZone& attic = house.Zone("Attic", ztOther);
    house.Floor(attic.boCode, pzGround, 30);
    house.Floor(up1.boCode, attic.boCode, 30);
    house.Wall(attic, 6, 2.4f);
    house.Roof(attic, 12);
    e = Estimate(attic);
    EXPECT_EQ(e.RoofCount, 1);
    EXPECT_EQ(e.NeighboursAbove, 2);
}

TEST_F(ZoneVolume, InternalWallsOnEitherSideCountAsWalls) {
    TZone& hall = house.Zone("Hall", ztOther);
    TZone& living = house.Zone("Living", ztLiving);
    house.Floor(hall.boCode, pzGround, 12);
    house.InternalWall(hall.boCode, living.boCode, 4, 2.4f);   // the hall is A
    house.InternalWall(living.boCode, hall.boCode, 3, 2.4f);   // the hall is B
    house.InternalWall(hall.boCode, pzNeighbour, 4, 2.4f);
    house.InternalWall(living.boCode, pzNeighbour, 9, 3.0f);  // not the hall's
    const ZoneVolumeEstimate e = Estimate(hall);
    EXPECT_EQ(e.WallCount, 3);
    EXPECT_NEAR(e.WallLength, 11, 1e-6);
    EXPECT_NEAR(e.Volume, 12 * 2.4, 1e-4);
    EXPECT_FALSE(e.NoWalls);
}

TEST_F(ZoneVolume, AZoneWithoutWallsOrFloorGetsNoEstimateAndItsMessages) {
    TZone& bare = house.Zone("Bare", ztOther);
    ZoneVolumeEstimate e = Estimate(bare);
    EXPECT_FALSE(e.Estimated);
    EXPECT_TRUE(e.NoWalls);
    EXPECT_TRUE(e.NoFloor);

    // Walls but no floor: no estimate of 0, only the message.
    house.Wall(bare, 10, 2.4f);
    e = Estimate(bare);
    EXPECT_FALSE(e.Estimated);
    EXPECT_EQ(e.Volume, 0);
    EXPECT_FALSE(e.NoWalls);
    EXPECT_TRUE(e.NoFloor);

    // A ceiling gives the zone an area to multiply, though it still has no floor of its own.
    TZone& above = house.Zone("Above", ztBedroom);
    house.Floor(above.boCode, bare.boCode, 20);
    e = Estimate(bare);
    EXPECT_TRUE(e.Estimated);
    EXPECT_NEAR(e.Volume, 48, 1e-4);
    EXPECT_TRUE(e.NoFloor);

    // Walls of no length: neither an estimate nor the walls' message.
    TZone& flat = house.Zone("Flat", ztOther);
    house.Floor(flat.boCode, pzGround, 20);
    house.Wall(flat, 0, 2.4f);
    e = Estimate(flat);
    EXPECT_FALSE(e.Estimated);
    EXPECT_FALSE(e.NoWalls);
    EXPECT_FALSE(e.NoFloor);
}

TEST(ZoneVolumeTexts, WarningAndWallHeightLines) {
    EXPECT_EQ(VolumeWarningText(123.456, "Living/Kitchen"),
              "Zone volume of 123.46 m\u00b3 calculated for LIVING/KITCHEN is only for reference due to conditions "
              "listed below:");
    EXPECT_EQ(WallHeightsText({"2400 mm"}), "Zone has mulitple wall heights");
    EXPECT_EQ(WallHeightsText({"2400 mm", "2700 mm"}), "Zone has mulitple wall heights: 2400 mm, 2700 mm");
}
