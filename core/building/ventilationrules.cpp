/*
 * Does the arithmetic behind the compass dial, the footprint drawing and the scheme names in
 * functions that keep no state, so they can be called in any order. BearingOfPoint turns a point
 * into an angle and PlaceNorthLabel an angle into a point, both counting degrees counter-clockwise
 * from the top.
 */
#include "building/ventilationrules.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "building/rounding.h"

namespace zor {

// Steps over the seam instead of taking a remainder: 365 gives 0, not 5.
int WrapAzimuth(int value) {
    if (value > 359) value = 0;
    if (value < 0) value = 359;
    return value;
}

namespace {
double atanDegrees(double ratio) { return std::atan(ratio) * 180.0 / std::numbers::pi; }
}  // namespace

double BearingOfPoint(DialPoint point, DialPoint centre) {
    const double dx = point.x - centre.x;
    const double dy = centre.y - point.y;  // positive above the centre
    if (dy >= 0) {
        // Each branch adds to or subtracts from the nearest horizontal axis; a point 10 right and
        // 10 up gives 270 + 45 = 315.
        if (dx > 0) return 270.0 + atanDegrees(dy / dx);
        if (dx == 0) return 0.0;
        return 90.0 - atanDegrees(dy / -dx);
    }
    if (dx < 0) return 90.0 + atanDegrees(-dy / -dx);
    if (dx == 0) return 180.0;
    return 270.0 - atanDegrees(-dy / dx);
}

// A bearing of 359.6 rounds to 360, which WrapAzimuth would turn into 0.
int DialBearing(DialPoint point, DialPoint centre) { return RoundHalfEven(BearingOfPoint(point, centre)); }

DialPoint PlaceNorthLabel(double angle, int circleLeft, int circleTop, int circleWidth, int labelWidth,
                          int labelHeight) {
    const double r = circleWidth / 2.0;
    const int cx = circleLeft + RoundHalfEven(r);
    const int cy = circleTop + RoundHalfEven(r);
    // The quarter turn makes angle 0 give theta -90, so the offset is (0, -r), the top of the
    // circle.
    const double theta = (angle - 90.0) * std::numbers::pi / 180.0;
    DialPoint at{cx + RoundHalfEven(-r * std::cos(theta)), cy + RoundHalfEven(r * std::sin(theta))};
    if (angle < 180) at.x -= labelWidth;
    if (angle > 270 || angle < 90) at.y -= labelHeight;
    return at;
}

FootprintRect FootprintOnBase(double lengthMm, double widthMm, int baseWidth, int baseHeight) {
    const double length = std::max(lengthMm / 1000.0, 1.0);
    const double width = std::max(widthMm / 1000.0, 1.0);
    const int margin = (baseWidth / 12) * 2;
    // On a 200 by 200 base the margin is 32, so a 20 m by 10 m footprint gets 168 / 20 = 8.4. As a
    // float that lies just under 8.4, hence 167 by 83 pixels.
    const float scale =
        static_cast<float>(std::min((baseWidth - margin) / width, (baseHeight - margin) / length));
    FootprintRect rect;
    rect.height = static_cast<int>(std::trunc(length * static_cast<double>(scale)));
    rect.width = static_cast<int>(std::trunc(width * static_cast<double>(scale)));
    rect.top = static_cast<int>(std::trunc((baseHeight - rect.height) / 2.0));
    rect.left = static_cast<int>(std::trunc((baseWidth - rect.width) / 2.0));
    return rect;
}

int RotationDifference(double shownAzimuth, double savedAzimuth) {
    // Truncates towards zero and does not wrap: 10 shown against 350 saved gives -340.
    return static_cast<int>(std::trunc(shownAzimuth - savedAzimuth));
}

std::string ProposedSchemeName(int schemeCount) { return "Scheme " + std::to_string(schemeCount + 1); }

}  // namespace zor
