/*
 * Turns numbers, times and UTF-8 text into the strings the reports print. Numbers are limited by
 * significant digits as well as by decimals, and change to E notation when their integer part is
 * too long. Text is split into whole characters, so that it can be cut and rejoined by character
 * index without breaking a multi-byte one.
 */
#include "reports/reporttext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/toolkit.h"

namespace zor {

namespace {

// The shortest decimal digits of |Value| and the power of ten of the first one.
void shortestDigits(double Value, std::string& Digits, int& Exponent) {
    // Needs a finite value, which FormatFloatFixed checks beforehand, since infinity and NaN have
    // no exponent to find. 1234567 is written as 1.234567e+06 and gives the digits 1234567 and
    // exponent 6.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(Value), std::chars_format::scientific);
    const std::string text(buf, res.ptr);
    const size_t e = text.find('e');
    Digits.clear();
    for (size_t i = 0; i < e; ++i)
        if (text[i] != '.') Digits += text[i];
    Exponent = std::stoi(text.substr(e + 1));
}

std::string scientific(double Value, int Precision) {
    std::string digits;
    int exponent = 0;
    shortestDigits(Value, digits, exponent);
    if (static_cast<int>(digits.size()) > Precision) {
        const bool up = digits[static_cast<size_t>(Precision)] >= '5';
        digits.resize(static_cast<size_t>(Precision));
        if (up) {
            // Rounding up carries leftwards through nines. If all are nines, a 1 goes in front,
            // the last digit is dropped and the exponent rises: 9999999 at precision 6 becomes
            // 1E7.
            int i = Precision - 1;
            while (i >= 0 && digits[static_cast<size_t>(i)] == '9') digits[static_cast<size_t>(i--)] = '0';
            if (i < 0) {
                digits.insert(digits.begin(), '1');
                digits.pop_back();
                ++exponent;
            } else {
                ++digits[static_cast<size_t>(i)];
            }
        }
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string out = Value < 0 ? "-" : "";
    out += digits.substr(0, 1);
    if (digits.size() > 1) out.append(".").append(digits, 1);
    return out + "E" + std::to_string(exponent);
}

}  // namespace

std::string FormatFloatFixed(double Value, int Precision, int Decimals) {
    if (Precision < 1) Precision = 1;
    if (Decimals < 0) Decimals = 0;
    if (!std::isfinite(Value)) return FormatFixed(Value, Decimals);
    if (Value == 0) return FormatFixed(0, Decimals);
    std::string digits;
    int exponent = 0;
    shortestDigits(Value, digits, exponent);
    const int integerDigits = exponent + 1;
    // At precision 6, 1234567 has seven integer digits and gives 1.23457E6.
    if (integerDigits > Precision) return scientific(Value, Precision);
    // One rounding, at whichever comes first: the last significant digit or the last decimal.
    const int rounded = std::min(Decimals, Precision - integerDigits);
    std::string text = FormatFixed(Value, rounded);
    if (rounded < Decimals) {
        // Zeros fill the decimals that precision does not cover; the point is added only when none
        // were printed.
        if (rounded == 0) text += ".";
        text.append(static_cast<size_t>(Decimals - rounded), '0');
    }
    return text;
}

std::string PrintedStamp(const DateTimeParts& Time) {
    // Hours 0 and 12 both show as 12, told apart by am and pm; 13 shows as 1 pm.
    const int hour12 = Time.hour % 12 == 0 ? 12 : Time.hour % 12;
    char buf[64];
    std::snprintf(buf, sizeof buf, "Printed %d:%02d %s, %02d/%02d/%04d", hour12, Time.minute,
                  Time.hour < 12 ? "am" : "pm", Time.day, Time.month, Time.year);
    return buf;
}

std::vector<std::string> Utf8Characters(std::string_view Text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < Text.size();) {
        const auto lead = static_cast<unsigned char>(Text[i]);
        // A stray continuation or invalid lead byte counts as one character, so the loop always
        // advances.
        size_t n = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 1;
        n = std::min(n, Text.size() - i);
        out.emplace_back(Text.substr(i, n));
        i += n;
    }
    return out;
}

// To is exclusive, and indices past the end are ignored.
std::string JoinCharacters(const std::vector<std::string>& Characters, size_t From, size_t To) {
    std::string s;
    for (size_t i = From; i < To && i < Characters.size(); ++i) s += Characters[i];
    return s;
}

}  // namespace zor
