/*
 * Reads colours and text styles from text for the grid. TryTextToColour tries the name table first
 * and then an integer; SetCommaText splits a comma text into five fields and hands the first and
 * the last of them to it. Both leave their target untouched when they return false, so a caller
 * keeps its earlier value after a bad text.
 */
#include "gridtypes.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace zor {

namespace {

struct NamedColour {
    const char* Name;
    TColor Colour;
};

constexpr NamedColour kColourNames[] = {
    {"clBlack", 0x000000},      {"clMaroon", 0x000080},      {"clGreen", 0x008000},
    {"clOlive", 0x008080},      {"clNavy", 0x800000},        {"clPurple", 0x800080},
    {"clTeal", 0x808000},       {"clGray", 0x808080},        {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},        {"clLime", 0x00FF00},        {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},       {"clFuchsia", 0xFF00FF},     {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},      {"clWindow", clWindow},      {"clWindowText", clWindowText},
    {"clHighlight", clHighlight}, {"clHighlightText", clHighlightText}, {"clBtnFace", clBtnFace},
    {"clBtnShadow", clBtnShadow}, {"clBtnText", clBtnText},  {"clBtnHighlight", clBtnHighlight},
    {"clGrayText", clGrayText}, {"clNone", clNone},
};

bool EqualNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view TrimView(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

}  // namespace

bool TryTextToColour(std::string_view text, TColor& colour) {
    text = TrimView(text);
    for (const auto& named : kColourNames)
        if (EqualNoCase(text, named.Name)) {
            colour = named.Colour;
            return true;
        }
    // The sign is taken before the prefix, so "-$10" reads as -16. from_chars accepts neither "$"
    // nor "0x" itself, hence the separate base.
    int base = 10;
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    if (!text.empty() && text.front() == '$') {
        base = 16;
        text.remove_prefix(1);
    } else if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty()) return false;
    long long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // The whole rest must be digits: "12px" fails on the end check. The limit of 0xFFFFFFFF admits
    // system colours in hexadecimal: "$FF000005" lies above the signed 32-bit range, and the cast
    // below turns it into clWindow.
    if (ec != std::errc() || end != text.data() + text.size() || value > 0xFFFFFFFFLL) return false;
    colour = static_cast<TColor>(static_cast<std::uint32_t>(negative ? -value : value));
    return true;
}

bool TFontSetting::SetCommaText(std::string_view text) {
    std::vector<std::string_view> fields;
    while (true) {
        auto comma = text.find(',');
        fields.push_back(TrimView(text.substr(0, comma)));
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    if (fields.size() != 5) return false;
    // Filling a local style first means that a bad colour in the last field cannot leave half a
    // style behind. A flag is set by exactly "1"; other text reads as off, not as an error.
    TFontSetting s;
    if (!TryTextToColour(fields[0], s.FontColour) || !TryTextToColour(fields[4], s.BackgroundColour)) return false;
    s.Bold = fields[1] == "1";
    s.Italic = fields[2] == "1";
    s.Underline = fields[3] == "1";
    s.Present = true;
    *this = s;
    return true;
}

}  // namespace zor
