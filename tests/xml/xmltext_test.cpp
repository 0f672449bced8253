// The text building blocks: number texts in their three variants, the character escapes, comma
// text, and the single-byte encoding of a document.
#include <gtest/gtest.h>

#include "xml/xmltext.h"

using namespace zor;

namespace {

// Checks the text helpers against tables of exact expected strings. Each float row is written in
// three variants, and the singles are also read back. Escapes and comma text run both ways on the
// same rows, so such a row must survive the round trip; inputs that the comma text writer would
// spell differently have a table of their own that is only read. The Latin-1 rows are only
// written, since references and dropped characters do not lead back to the same bytes.
struct FloatCase {
    double value;
    const char* runtime;
    const char* seasonal;
    const char* project;
};

TEST(FloatText, GeneralFormInEachVariant) {
    // A literal with f is a single widened to double, so 0.2f shows its rounding error within 15
    // significant digits. The variants differ in two places: zero is "0" only in the seasonal
    // form, and 5e-5f takes an exponent only in the runtime form. Negative zero loses its sign.
    const FloatCase cases[] = {
        {0.2f, "0.200000002980232", "0.200000002980232", "0.200000002980232"},
        {0.1f, "0.100000001490116", "0.100000001490116", "0.100000001490116"},
        {1.5, "1.5", "1.5", "1.5"},
        {20, "20", "20", "20"},
        {0, "0.0", "0", "0.0"},
        {-0.0, "0.0", "0", "0.0"},
        {1e-6f, "9.99999997475243E-7", "9.99999997475243E-7", "9.99999997475243E-7"},
        {5e-5f, "4.99999987368938E-5", "0.0000499999987368938", "0.0000499999987368938"},
        {1e-4, "0.0001", "0.0001", "0.0001"},
        {-2.5, "-2.5", "-2.5", "-2.5"},
        {1e15, "1E15", "1E15", "1E15"},
        {999999999999999.0, "999999999999999", "999999999999999", "999999999999999"},
        // Rounding to 15 digits carries into the next power of ten.
        {9999999999999999.0, "1E16", "1E16", "1E16"},
        {-1.25e-7, "-1.25E-7", "-1.25E-7", "-1.25E-7"},
        {3.4e38f, "3.39999995214436E38", "3.39999995214436E38", "3.39999995214436E38"},
        {1234.5678, "1234.5678", "1234.5678", "1234.5678"},
    };
    for (const FloatCase& c : cases) {
        EXPECT_EQ(FloatText(c.value, RuntimeFloats), c.runtime) << c.value;
        EXPECT_EQ(FloatText(c.value, SeasonalListFloats), c.seasonal) << c.value;
        EXPECT_EQ(FloatText(c.value, ProjectXmlFloats), c.project) << c.value;
    }
}

TEST(FloatText, SingleValuesReadBackToTheSameSingle) {
    for (const float v : {0.1f, 0.2f, 1e-6f, 5e-5f, 3.14159274f, -273.15f, 1.17549435e-38f}) {
        const std::string text = FloatText(v);
        // Nine significant digits identify any single, so the 15 written are enough for an exact
        // comparison once the parsed double is narrowed again.
        EXPECT_EQ(static_cast<float>(std::stod(text)), v) << text;
    }
}

TEST(XmlEscapes, MarkupCharactersAndTheTableBothWays) {
    // Quotes stay as they are, and so does the e with acute, although other characters of the
    // Latin-1 range become decimal references.
    const struct {
        const char* text;
        const char* escaped;
    } cases[] = {
        {"A & B <C>", "A &#38; B &#60;C&#62;"},
        {"", ""},
        {"\"quoted\" 'single'", "\"quoted\" 'single'"},
        {"\u00A2\u00A9\u00F7\u00B5\u00B7\u00B6\u00B1\u00A3\u00AE\u00A7\u00A5",
         "&#162;&#169;&#247;&#181;&#183;&#182;&#177;&#163;&#174;&#167;&#165;"},
        {"5\u20AC", "5&#8364;"},
        {"Brand\u2122", "Brand&#8482;"},
        {"caf\u00E9", "caf\u00E9"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EscapeXmlText(c.text), c.escaped) << c.text;
        EXPECT_EQ(UnescapeXmlText(c.escaped), c.text) << c.escaped;
    }
}

TEST(XmlEscapes, AnAmpersandIsEscapedBeforeTheOthers) {
    // Were "&" escaped after "<", the reference "&#60;" would become "&#38;#60;".
    EXPECT_EQ(EscapeXmlText("<&>"), "&#60;&#38;&#62;");
    EXPECT_EQ(UnescapeXmlText("&#60;&#38;&#62;"), "<&>");
}

TEST(CommaText, ListsWrittenAndReadBack) {
    // An item is quoted when it holds a blank, tab, comma or quote, and a quote inside is doubled.
    // A single empty item is written as two quotes, which keeps it apart from the empty list,
    // written as nothing.
    const struct {
        std::vector<std::string> items;
        const char* text;
    } cases[] = {
        {{"Living room", "Bed"}, "\"Living room\",Bed"},
        {{""}, "\"\""},
        {{}, ""},
        {{"say \"hi\""}, "\"say \"\"hi\"\"\""},
        {{"a,b", "c"}, "\"a,b\",c"},
        {{"mtHotwater", "mtWater"}, "mtHotwater,mtWater"},
        {{"tab\there"}, "\"tab\there\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CommaText(c.items), c.text);
        EXPECT_EQ(FromCommaText(c.text), c.items) << c.text;
    }
}

TEST(CommaText, ReadingSkipsBlanksAndSplitsAtThem) {
    // A blank separates like a comma, but blanks around a comma add no items. A trailing comma
    // does add an empty one, an unclosed quote runs to the end, and a closing quote ends its item
    // even when y follows directly.
    const struct {
        const char* text;
        std::vector<std::string> items;
    } cases[] = {
        {"  a ,  b  ", {"a", "b"}},
        {"a b", {"a", "b"}},
        {"a,", {"a", ""}},
        {"a,,b", {"a", "", "b"}},
        {"\"open", {"open"}},
        {"\"x\"y", {"x", "y"}},
    };
    for (const auto& c : cases) EXPECT_EQ(FromCommaText(c.text), c.items) << c.text;
    // The old entry shows that the list is replaced, not appended to, even by an empty text.
    std::vector<std::string> list = {"old"};
    SetCommaText(list, "");
    EXPECT_TRUE(list.empty());
}

TEST(XmlEncoding, Latin1BytesAndReferencesBeyondIt) {
    // Code points up to FF become one byte, higher ones a decimal reference: 20AC is 8364. Each
    // undecodable byte gives its own 65533, so the cut sequence E4 B8 gives two. The literal after
    // \x01 is split because the hex escape would otherwise take in the b.
    const struct {
        const char* utf8;
        std::string latin1;
    } cases[] = {
        {"caf\u00E9", "caf\xE9"},
        {"\u00FF", "\xFF"},
        {"\u20AC", "&#8364;"},
        {"\u4E2D", "&#20013;"},
        {"\U0001F600", "&#128512;"},
        // XML 1.0 cannot carry the other control characters.
        {"a\x01" "b\tc\r\nd\x1F", "ab\tc\r\nd"},
        {"\xEF\xBF\xBE", ""},
        // Bytes that are no UTF-8: a stray continuation, a cut sequence, an overlong form, a surrogate.
        {"\x80", "&#65533;"},
        {"x\xE4\xB8", "x&#65533;&#65533;"},
        {"\xC0\xAF", "&#65533;&#65533;"},
        {"\xED\xA0\x80", "&#65533;&#65533;&#65533;"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8ToXmlLatin1(c.utf8), c.latin1) << c.utf8;
    // The way back needs no table, as each Latin-1 byte equals its code point: E9 is U+00E9.
    EXPECT_EQ(Latin1ToUtf8("caf\xE9 \xFF"), "caf\u00E9 \u00FF");
}

}  // namespace
