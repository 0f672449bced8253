// The house-roof check of the Stormwater editor without widgets: its verdict and the upper limits
// it leaves on the two share fields.
#include <gtest/gtest.h>

#include <string>

#include "water/stormwaterrules.h"

using namespace zor;

namespace {

TEST(HouseRoofShares, LimitsFollowTheSharesWhileTheyFitTheRoof) {
    const struct {
        double tank, drainage, garden;
        bool passes;
        double gardenMax, drainageMax;
    } cases[] = {
        {25, 50, 25, true, 75, 50},   // exactly the whole roof
        {25, 0, 0, true, 75, 75},
        {0, 0, 0, true, 100, 100},
        {70, 20, 10, true, 30, 20},
        {25, 60, 25, false, 0, 0},    // 110 percent: both limits removed
        {100, 1, 0, false, 0, 0},
        {0, 0, 101, false, 0, 0},
    };
    for (const auto& c : cases) {
        const HouseRoofVerdict v = CheckHouseRoofShares(c.tank, c.drainage, c.garden);
        SCOPED_TRACE(std::to_string(c.tank) + " " + std::to_string(c.drainage) + " " + std::to_string(c.garden));
        EXPECT_EQ(v.Passes, c.passes);
        EXPECT_EQ(v.GardenLawnMax, c.gardenMax);
        EXPECT_EQ(v.DrainageMax, c.drainageMax);
    }
}

TEST(HouseRoofShares, EachFieldHasItsOwnMessageWithOneAmpersandShown) {
    EXPECT_STREQ(HouseRoofShareMessage(HouseRoofShare::Drainage),
                 "Exceeded maximum allowed value for percent directed to drainage runoff from house roof!");
    EXPECT_STREQ(HouseRoofShareMessage(HouseRoofShare::GardenLawn),
                 "Exceeded maximum allowed value for percent directed to garden & lawn runoff from house roof!");
}

}  // namespace
