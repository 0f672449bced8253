#pragma once
// The general number text shared by the exchanged XML and the printed reports.
#include <string>

namespace zor {

// How a number text is formed beside its general rule (FloatText).
struct FloatTextStyle {
    const char* ZeroText;
    // The smallest decimal exponent written in fixed notation (-4: from 0.0001).
    int MinFixedExponent;
};
// Published properties of the runtime XML: "0.0", fixed from 0.0001.
inline constexpr FloatTextStyle RuntimeFloats{"0.0", -4};
// The seasonal lists of the water system: "0", fixed from 0.00001.
inline constexpr FloatTextStyle SeasonalListFloats{"0", -5};
// The project XML: "0.0", fixed from 0.00001.
inline constexpr FloatTextStyle ProjectXmlFloats{"0.0", -5};

// The general number text: the value rounded to 15 significant digits, trailing zeros and a
// trailing point dropped; fixed notation for decimal exponents from Style.MinFixedExponent up to
// 14, otherwise mantissa, "E", a minus sign only for a negative exponent and its digits without
// leading zeros. A Single is passed widened to double, so 0.2f gives 0.200000002980232.
// Zero gives Style.ZeroText; infinities and NaN "INF", "-INF", "NAN".
std::string FloatText(double Value, const FloatTextStyle& Style = RuntimeFloats);

}  // namespace zor
