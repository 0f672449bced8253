// The ventilation and shading-scheme pages' rules without widgets: the azimuth wrap, the dial's
// bearing and "N" label, the footprint drawn to scale, the turn Apply gives and the scheme name.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "building/ventilationrules.h"

using namespace zor;

TEST(AzimuthWrap, PastEitherEndStartsAgainAtTheOther) {
    struct Case {
        int typed, shown;
    } cases[] = {{360, 0}, {361, 0}, {-1, 359}, {0, 0}, {359, 359}, {180, 180}};
    for (const Case& c : cases) EXPECT_EQ(WrapAzimuth(c.typed), c.shown) << c.typed;
}

TEST(DialBearing, TheFourDirectionsAndTheCentre) {
    const DialPoint centre{45, 45};
    struct Case {
        DialPoint point;
        double bearing;
    } cases[] = {{{45, 45}, 0},  {{45, 0}, 0},    {{0, 45}, 90},   {{45, 90}, 180},
                 {{90, 45}, 270}, {{0, 0}, 45},   {{0, 90}, 135},  {{90, 90}, 225}, {{90, 0}, 315}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(BearingOfPoint(c.point, centre), c.bearing) << c.point.x << "," << c.point.y;
}

TEST(DialBearing, AGridOfPointsAgreesWithTheArcTangentOfBothSides) {
    const DialPoint centre{45, 45};
    for (int x = 0; x <= 90; x += 3)
        for (int y = 0; y <= 90; y += 3) {
            if (x == centre.x && y == centre.y) continue;
            const double dx = x - centre.x, dy = centre.y - y;
            double expected = std::atan2(-dx, dy) * 180.0 / std::numbers::pi;
            if (expected < 0) expected += 360.0;
            const double bearing = BearingOfPoint({x, y}, centre);
            // Straight up is 0 on the dial, never 360.
            if (dx == 0 && dy > 0) expected = 0;
            EXPECT_NEAR(bearing, expected, 1e-9) << x << "," << y;
            EXPECT_GE(bearing, 0.0);
            EXPECT_LT(bearing, 360.0);
        }
}

TEST(DialBearing, RoundsHalvesToEven) {
    // Points whose bearing lies exactly between two whole degrees do not occur on a pixel grid, so
    // the rounding is checked where the bearing is whole and where it is nearly half.
    EXPECT_EQ(DialBearing({0, 45}, {45, 45}), 90);
    EXPECT_EQ(DialBearing({90, 44}, {45, 45}), 271);  // 270 + atan(1/45) = 271.27
    EXPECT_EQ(DialBearing({44, 0}, {45, 45}), 1);     // 90 - atan(45/1) = 1.27
}

TEST(NorthLabel, SitsOutsideTheCircleOnTheSideTheAngleGives) {
    // The dial's circle: 90 x 90 at (24, 16), so its centre is (69, 61); the label is 10 x 14.
    struct Case {
        double angle;
        DialPoint at;
    } cases[] = {
        {0, {69 - 10, 16 - 14}},  // above, its right edge on the centre line
        {90, {24 - 10, 61}},      // left of the circle
        {180, {69, 106}},         // below
        {270, {114, 61}},         // right
        {45, {69 - 32 - 10, 61 - 32 - 14}},
        {315, {69 + 32, 61 - 32 - 14}},
    };
    for (const Case& c : cases) {
        const DialPoint at = PlaceNorthLabel(c.angle, 24, 16, 90, 10, 14);
        EXPECT_EQ(at.x, c.at.x) << c.angle;
        EXPECT_EQ(at.y, c.at.y) << c.angle;
    }
}

TEST(Footprint, DrawnToScaleInItsBase) {
    struct Case {
        double lengthMm, widthMm;
        FootprintRect rect;
    } cases[] = {
        // margin 32, scale min(168 / 6, 168 / 12) = 14
        {12000, 6000, {16, 58, 168, 84}},
        {6000, 12000, {58, 16, 84, 168}},
        // a square takes the whole space inside the margins
        {12000, 12000, {16, 16, 168, 168}},
        // but 168 / 10 = 16.8 held as a float is a little less, and the sizes are truncated
        {10000, 10000, {16, 16, 167, 167}},
        // 168 / 20 = 8.4, held as a float: 20 m draw as 167 pixels, 2 m as 16
        {20000, 2000, {16, 92, 167, 16}},
        // a side under 1 m counts as 1 m, and no side divides by zero
        {0, 500, {16, 16, 168, 168}},
    };
    for (const Case& c : cases) {
        const FootprintRect r = FootprintOnBase(c.lengthMm, c.widthMm, 200, 200);
        EXPECT_EQ(r.top, c.rect.top) << c.lengthMm << " x " << c.widthMm;
        EXPECT_EQ(r.left, c.rect.left) << c.lengthMm << " x " << c.widthMm;
        EXPECT_EQ(r.height, c.rect.height) << c.lengthMm << " x " << c.widthMm;
        EXPECT_EQ(r.width, c.rect.width) << c.lengthMm << " x " << c.widthMm;
    }
}

TEST(AppliedAzimuth, TurnsByTheDifferenceTruncated) {
    struct Case {
        double shown, saved;
        int turn;
    } cases[] = {{10, 30, -20}, {30, 0, 30}, {0, 359, -359}, {45, 44.6f, 0}, {45, 43.5, 1}, {30, 30, 0}};
    for (const Case& c : cases) EXPECT_EQ(RotationDifference(c.shown, c.saved), c.turn) << c.shown << " " << c.saved;
}

TEST(SchemeName, CountsOnFromTheSchemesThereAre) {
    EXPECT_EQ(ProposedSchemeName(0), "Scheme 1");
    EXPECT_EQ(ProposedSchemeName(2), "Scheme 3");
    EXPECT_EQ(ProposedSchemeName(3), "Scheme 4");
}
