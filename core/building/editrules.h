#pragma once
// The small rules the element editors apply to what they show and what they refuse, kept apart
// from the widgets so that every editor words and rounds them the same way.
#include <string>

namespace zor {

// Lengths are stored in whole millimetres; the editors show and take metres.
long Millimetres(double metres);

// An area as the editors show it: two decimals.
std::string AreaText(double area);

// A limit as a range message writes it: 15 significant digits at most, no trailing zeros
// ("0", "99.9", "999.99", "10").
std::string ShortNumber(double value);

// The message for a value typed outside a field's range, e.g.
// "Height exceeds allowable range [0 - 10] metres".
std::string RangeMessage(const std::string& quantity, double minimum, double maximum,
                         const std::string& unit = "metres");

// The compass point of an azimuth in degrees: "N", "NE", … "NW". The azimuth is rounded to a
// whole degree (halves to even) and taken modulo 360 keeping its sign, so a negative azimuth
// reads "N" as the sectors below 23 do.
std::string AzimuthToCompassPoint(double azimuth);

}  // namespace zor
