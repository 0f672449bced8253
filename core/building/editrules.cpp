/*
 * Rounds and words the numbers of the element editors: lengths to millimetres, areas to two
 * decimals, limits in short form and azimuths as compass points. The functions keep no state.
 */
#include "building/editrules.h"

#include <cmath>
#include <cstdio>

#include "building/rounding.h"
#include "platform/floattext.h"

namespace zor {

long Millimetres(double metres) { return std::lround(metres * 1000.0); }

std::string AreaText(double area) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", area);
    return text;
}

std::string ShortNumber(double value) {
    // Fixed notation down to 0.00001, as the general number text of the rest of the program.
    static constexpr FloatTextStyle kShort{"0", -5};
    return FloatText(value, kShort);
}

std::string RangeMessage(const std::string& quantity, double minimum, double maximum,
                         const std::string& unit) {
    return quantity + " exceeds allowable range [" + ShortNumber(minimum) + " - " + ShortNumber(maximum) +
           "] " + unit;
}

std::string AzimuthToCompassPoint(double azimuth) {
    // Rounding comes before the sector tests, so halves on a border go to the even degree: 22.5
    // becomes 22 and reads "N", 67.5 becomes 68 and reads "E", 337.5 becomes 338 and reads "N".
    const int degrees = RoundHalfEven(azimuth) % 360;
    if (degrees >= 338 || degrees <= 22) return "N";
    if (degrees <= 67) return "NE";
    if (degrees <= 112) return "E";
    if (degrees <= 157) return "SE";
    if (degrees <= 202) return "S";
    if (degrees <= 247) return "SW";
    if (degrees <= 292) return "W";
    return "NW";
}

}  // namespace zor
