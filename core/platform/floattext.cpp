/*
 * Turns a double into text in two stages: std::to_chars rounds it to a digit string and a decimal
 * exponent, then the point is placed by hand in fixed or exponent notation as the style asks.
 */
#include "platform/floattext.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace zor {

std::string FloatText(double Value, const FloatTextStyle& Style) {
    // This also catches negative zero, which therefore gets no minus sign.
    if (Value == 0) return Style.ZeroText;
    if (std::isnan(Value)) return "NAN";
    if (std::isinf(Value)) return Value < 0 ? "-INF" : "INF";
    // 15 significant digits as d.dddddddddddddde±x; std::to_chars never looks at the locale.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(Value), std::chars_format::scientific, 14);
    const std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
    const std::size_t e = sci.find('e');
    std::string digits;
    digits += sci[0];
    // Skips the point at index 1, so 125 yields the digits "125" and exponent 2.
    digits.append(sci.substr(2, e - 2));
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const int exponent = std::atoi(std::string(sci.substr(e + 1)).c_str());

    std::string out = Value < 0 ? "-" : "";
    if (exponent >= Style.MinFixedExponent && exponent < 15) {
        if (exponent < 0) {
            out += "0.";
            // For 0.00125 the exponent is -3, so two zeros go between the point and "125".
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += digits;
        } else {
            // Count of digits before the point. 1500 has digits "15" and needs 4, so two zeros are
            // added; 12.5 has "125" and needs 2, so the point falls after "12".
            const auto whole = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= whole) {
                out += digits;
                out.append(whole - digits.size(), '0');
            } else {
                out.append(digits, 0, whole);
                out += '.';
                out.append(digits, whole, std::string::npos);
            }
        }
    } else {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out.append(digits, 1, std::string::npos);
        }
        out += 'E';
        out += std::to_string(exponent);
    }
    return out;
}

}  // namespace zor
