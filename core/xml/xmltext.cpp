/*
 * Converts values and whole texts between their in-memory form and the form the exchanged XML
 * uses. Character escapes and comma lists work on single values, while the encoding functions run
 * over a complete document and share one UTF-8 decoder and one test for characters XML can carry.
 * Enumeration names are resolved to indexes last, with one type accepting a second set of names.
 * Nothing here keeps state between calls except constant tables.
 */
#include "xml/xmltext.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "objects/properties.h"

namespace zor {

std::string BoolText(bool Value) { return Value ? "true" : "false"; }

namespace {

// The escape table in the order the replacements run; the trade-mark sign comes last.
const std::array<std::pair<const char*, const char*>, 16> kEscapes = {{
    {"&", "&#38;"},
    {"\u00A2", "&#162;"},
    {"\u00A9", "&#169;"},
    {"\u00F7", "&#247;"},
    {">", "&#62;"},
    {"<", "&#60;"},
    {"\u00B5", "&#181;"},
    {"\u00B7", "&#183;"},
    {"\u00B6", "&#182;"},
    {"\u00B1", "&#177;"},
    {"\u20AC", "&#8364;"},
    {"\u00A3", "&#163;"},
    {"\u00AE", "&#174;"},
    {"\u00A7", "&#167;"},
    {"\u00A5", "&#165;"},
    {"\u2122", "&#8482;"},
}};

// Replacements are not searched again, so a To that contains From causes no repeated growth. From
// must not be empty: the search position would then never advance.
std::string ReplaceAll(std::string Text, std::string_view From, std::string_view To) {
    std::string out;
    std::size_t pos = 0;
    for (std::size_t hit; (hit = Text.find(From, pos)) != std::string::npos; pos = hit + From.size()) {
        out.append(Text, pos, hit - pos);
        out.append(To);
    }
    // After a hit pos is at least From.size(), so 0 means there was none and the text can go back
    // uncopied.
    if (pos == 0) return Text;
    out.append(Text, pos, std::string::npos);
    return out;
}

}  // namespace

// "<&" first becomes "<&#38;" and then "&#60;&#38;". Moving "&" further down the table would
// escape the ampersands of references already written.
std::string EscapeXmlText(std::string_view Text) {
    std::string out(Text);
    for (const auto& [character, reference] : kEscapes) out = ReplaceAll(std::move(out), character, reference);
    return out;
}

// Recognises just the decimal references of the table; other references, such as "&quot;", pass
// through unchanged.
std::string UnescapeXmlText(std::string_view Text) {
    std::string out(Text);
    for (const auto& [character, reference] : kEscapes) out = ReplaceAll(std::move(out), reference, character);
    return out;
}

std::string CommaText(const std::vector<std::string>& Items) {
    // Without the quotes, a list of one empty item would read the same as an empty list.
    if (Items.size() == 1 && Items[0].empty()) return "\"\"";
    std::string out;
    for (std::size_t i = 0; i < Items.size(); ++i) {
        if (i > 0) out += ',';
        const std::string& item = Items[i];
        bool quote = false;
        // The cast to unsigned keeps UTF-8 bytes from 0x80 up from counting as control characters
        // where char is signed.
        for (const char c : item)
            if (static_cast<unsigned char>(c) <= ' ' || c == ',' || c == '"') quote = true;
        if (!quote) {
            out += item;
            continue;
        }
        out += '"';
        for (const char c : item) {
            if (c == '"') out += '"';
            out += c;
        }
        out += '"';
    }
    return out;
}

// Traced on a, "b ""c""", the result is three items: a, then b "c", then an empty one for the
// comma at the end. A blank alone also separates, so "a b" gives two items. Items is cleared
// before Text is read, so Text must not point into its strings.
void SetCommaText(std::vector<std::string>& Items, std::string_view Text) {
    Items.clear();
    std::size_t p = 0;
    const std::size_t n = Text.size();
    const auto blank = [&](std::size_t i) { return i < n && static_cast<unsigned char>(Text[i]) <= ' '; };
    while (blank(p)) ++p;
    while (p < n) {
        std::string item;
        if (Text[p] == '"') {
            ++p;
            while (p < n) {
                if (Text[p] == '"') {
                    if (p + 1 < n && Text[p + 1] == '"') {
                        item += '"';
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                item += Text[p++];
            }
        } else {
            const std::size_t start = p;
            while (p < n && static_cast<unsigned char>(Text[p]) > ' ' && Text[p] != ',') ++p;
            item.assign(Text.substr(start, p - start));
        }
        Items.push_back(std::move(item));
        while (blank(p)) ++p;
        if (p < n && Text[p] == ',') {
            // Nothing follows the last comma, so the main loop would end without adding the empty
            // item after it. An empty item between two commas comes from the unquoted branch
            // instead.
            if (p + 1 == n) Items.emplace_back();
            do ++p;
            while (blank(p));
        }
    }
}

std::vector<std::string> FromCommaText(std::string_view Text) {
    std::vector<std::string> items;
    SetCommaText(items, Text);
    return items;
}

namespace {

// The code point starting at Text[i] and its length in bytes; U+FFFD and one byte for a byte that
// does not start a well-formed UTF-8 sequence (overlong forms and surrogates included).
std::pair<char32_t, std::size_t> DecodeUtf8(std::string_view Text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(Text[k]); };
    const unsigned char b0 = byte(i);
    if (b0 < 0x80) return {b0, 1};
    std::size_t len = 0;
    // min is the smallest code point that needs this length. C0 80 decodes to 0, which lies below
    // 0x80, and is therefore refused as overlong.
    char32_t cp = 0, min = 0;
    if ((b0 & 0xE0) == 0xC0) len = 2, cp = b0 & 0x1F, min = 0x80;
    else if ((b0 & 0xF0) == 0xE0) len = 3, cp = b0 & 0x0F, min = 0x800;
    else if ((b0 & 0xF8) == 0xF0) len = 4, cp = b0 & 0x07, min = 0x10000;
    else return {0xFFFD, 1};
    if (i + len > Text.size()) return {0xFFFD, 1};
    // Each continuation byte adds six bits: E2 82 AC gives 0x20AC. A failure reports one byte, so
    // decoding resumes at the very next byte and can pick up an intact character there.
    for (std::size_t k = 1; k < len; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return {0xFFFD, 1};
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {0xFFFD, 1};
    return {cp, len};
}

bool CarriedByXml(char32_t cp) {
    const bool carried = cp >= 0x20 || cp == '\t' || cp == '\n' || cp == '\r';
    return carried && cp != 0xFFFE && cp != 0xFFFF;
}

}  // namespace

// The bytes C3 A9 become the single byte E9, while the euro sign becomes "&#8364;". A byte that is
// not UTF-8 is decoded as U+FFFD and so comes out as "&#65533;".
std::string Utf8ToXmlLatin1(std::string_view Text) {
    std::string out;
    out.reserve(Text.size());
    for (std::size_t i = 0; i < Text.size();) {
        const auto [cp, len] = DecodeUtf8(Text, i);
        i += len;
        if (!CarriedByXml(cp)) continue;
        if (cp <= 0xFF)
            out += static_cast<char>(cp);
        else
            out += "&#" + std::to_string(static_cast<unsigned long>(cp)) + ";";
    }
    return out;
}

// The two top bits go into the lead byte and the other six into the second: E9 becomes C3 A9.
std::string Latin1ToUtf8(std::string_view Text) {
    std::string out;
    out.reserve(Text.size());
    for (const char c : Text) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            out += c;
        } else {
            out += static_cast<char>(0xC0 | (b >> 6));
            out += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return out;
}

std::string Utf8ForXml(std::string_view Text) {
    std::string out;
    out.reserve(Text.size());
    for (std::size_t i = 0; i < Text.size();) {
        const auto [cp, len] = DecodeUtf8(Text, i);
        if (CarriedByXml(cp)) {
            // The length tells a damaged byte from a real U+FFFD, which takes three bytes and is
            // copied as it stands.
            if (cp == 0xFFFD && len == 1 && static_cast<unsigned char>(Text[i]) >= 0x80)
                out += "\uFFFD";
            else
                out.append(Text, i, len);
        }
        i += len;
    }
    return out;
}

int XmlEnumValueIndex(const PropInfo& Prop, std::string_view Value) {
    const int index = Prop.FindValueName(Value);
    // The type's own names take precedence; the second set is tried for this one type and after
    // they have failed.
    if (index >= 0 || Prop.typeName != "TGapSize") return index;
    static const PropInfo louvreNames = [] {
        PropInfo p;
        p.valueNames = {"gsolSmall", "gsolMedium", "gsolLarge"};
        return p;
    }();
    const int alias = louvreNames.FindValueName(Value);
    // The position in the louvre list serves as the index, so it counts only while the type has
    // that many values.
    return alias < static_cast<int>(Prop.valueNames.size()) ? alias : -1;
}

}  // namespace zor
