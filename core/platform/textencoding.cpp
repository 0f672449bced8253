/*
 * Converts text between UTF-8 and Windows-1252 and reads text files into lines of UTF-8. Whatever
 * interprets UTF-8 here goes through DecodeUtf8, which moves the index forward by at least one
 * byte per call, so the loops built on it end on malformed input too. ReadTextLines settles the
 * encoding for the whole file at once and only then splits the text.
 */
#include "platform/textencoding.h"

#include <array>

#include "platform/paths.h"

namespace zor {

namespace {

// Windows-1252 0x80..0x9F; the five undefined bytes map to the C1 control of the same value, as the
// platform's conversion does.
constexpr std::array<char32_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The lead byte carries the length in its top bits and each following byte carries six bits:
// U+20AC becomes E2 82 AC. The code point is not checked here; the caller passes only table
// entries and single-byte values.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

// The index must lie inside the text, since the first byte is read without a test. After a false
// return cp may hold a partial value and must not be used.
bool DecodeUtf8(std::string_view s, std::size_t& i, char32_t& cp) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        cp = b0;
        ++i;
        return true;
    }
    std::size_t len = 0;
    char32_t min = 0;
    if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        cp = b0 & 0x1F;
        min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        cp = b0 & 0x0F;
        min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        cp = b0 & 0x07;
        min = 0x10000;
    } else {
        ++i;
        return false;
    }
    // Tested before the following bytes are read, so the loop below cannot run past the end.
    if (i + len > s.size()) {
        ++i;
        return false;
    }
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            // Only the lead byte is passed over, so the byte that broke the sequence is tried
            // again as a start: in E2 41 42 both letters survive.
            ++i;
            return false;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // C0 80 has the right bit pattern but decodes to 0, below the minimum of 0x80 for two bytes,
    // and is refused here.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return false;
    }
    i += len;
    return true;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        // A plain char may be negative above 0x7F, which would spoil both the comparisons and the
        // table index.
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80)
            out += c;
        else if (b < 0xA0)
            AppendUtf8(out, kCp1252High[b - 0x80]);
        else
            AppendUtf8(out, b);
    }
    return out;
}

// Each byte that cannot be decoded gives its own "?", so the two bytes E2 82 at the end of a text
// give two.
std::string Utf8ToWindows1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp = 0;
        if (!DecodeUtf8(utf8, i, cp)) {
            out += '?';
            continue;
        }
        // These code points equal their Windows-1252 byte. The range 0x80 to 0x9F has to go
        // through the table: U+0081 is found there, U+0080 is not and becomes "?".
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            out += static_cast<char>(cp);
            continue;
        }
        char mapped = '?';
        for (std::size_t k = 0; k < kCp1252High.size(); ++k)
            if (kCp1252High[k] == cp) {
                mapped = static_cast<char>(0x80 + k);
                break;
            }
        out += mapped;
    }
    return out;
}

bool IsValidUtf8(std::string_view bytes) {
    std::size_t i = 0;
    char32_t cp = 0;
    while (i < bytes.size())
        if (!DecodeUtf8(bytes, i, cp)) return false;
    return true;
}

bool IsSevenBitAscii(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

std::vector<std::string> ReadTextLines(const std::string& Path) {
    const std::string bytes = ReadFileBytes(Path);
    std::string text;
    // A single invalid byte switches the whole file to Latin-1, and then each byte of its other
    // non-ASCII characters becomes a character of its own.
    if (IsValidUtf8(bytes)) {
        text = bytes;
    } else {
        for (const char ch : bytes) {
            const auto b = static_cast<unsigned char>(ch);
            if (b < 0x80) {
                text += ch;
            } else {
                // Two bytes are enough for 0x80 to 0xFF: E9 becomes C3 A9. Unlike in
                // Windows1252ToUtf8, 0x80 to 0x9F become control characters.
                text += static_cast<char>(0xC0 | (b >> 6));
                text += static_cast<char>(0x80 | (b & 0x3F));
            }
        }
    }
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.push_back(line);
            line.clear();
            // Without this step the line feed of a pair would add an empty line.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += text[i];
        }
    }
    // A final line end adds no empty line: "a\n" gives one line and "a\n\n" gives two.
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace zor
