/*
 * Checks how values are laid into the fixed columns of a deck card, and what happens when one
 * cannot be written. DeckReal, DeckInteger and DeckText give one field each, while DeckCard
 * appends fields to its opening text and returns the whole line. Numbers that do not fit, or are
 * not numbers, become asterisks across the field, and the trouble is reported in the program-wide
 * DataCheckMessages. As the tests count those messages, the program state has to be reset before
 * they start.
 */
#include <gtest/gtest.h>

#include <limits>

#include "config/deckfields.h"
#include "config/globals.h"

using namespace zor;

namespace {

class DeckFieldsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProgram(); }
};

TEST_F(DeckFieldsTest, FieldsAreRightJustifiedAndRoundedHalfAwayFromZero) {
    struct Case {
        double value;
        int width, decimals;
        const char* text;
    };
    // The halves 0.125 and 2.5 are exact in binary, so rounding to even would give 0.12 and 2.
    // 1.005 and 12.35 are stored slightly below the written value, yet must round up as written.
    // -0.0004 rounds to zero and must lose its minus sign.
    const Case cases[] = {
        {0.125, 6, 2, "  0.13"},  {-0.125, 6, 2, " -0.13"}, {2.5, 4, 0, "   3"},   {-2.5, 4, 0, "  -3"},
        {77.628, 4, 0, "  78"},   {1.005, 6, 2, "  1.01"},  {0.0, 6, 3, " 0.000"}, {-0.0004, 6, 3, " 0.000"},
        {12.35, 6, 1, "  12.4"},  {999.9994, 8, 3, " 999.999"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DeckReal(c.value, c.width, c.decimals, "card"), c.text) << c.value;
    EXPECT_EQ(DeckInteger(21, 3, "card"), " 21");
    EXPECT_EQ(DeckInteger(-1, 3, "card"), " -1");
    EXPECT_EQ(DeckText("abc", 5, "card"), "  abc");
    EXPECT_TRUE(Program().DataCheckMessages.empty());
}

TEST_F(DeckFieldsTest, AValueWiderThanItsFieldKeepsTheColumnsAndIsAnErrorNamingCardAndValue) {
    // With 3 decimals the value is 123.457, seven characters for six columns. The message quotes
    // this rounded value, not the one passed in.
    EXPECT_EQ(DeckReal(123.4567, 6, 3, "Material card 5"), "******");
    EXPECT_EQ(DeckInteger(1000, 3, "Construction card ROOF: Tin"), "***");
    EXPECT_EQ(DeckReal(99.9999, 6, 3, "Material card 6"), "******");  // rounds up to 100.000
    // Exactly six characters, so it fits and adds no message; three are expected from four calls.
    EXPECT_EQ(DeckReal(99.999, 6, 3, "Material card 7"), "99.999");
    ASSERT_EQ(Program().DataCheckMessages.size(), 3u);
    EXPECT_EQ(Program().DataCheckMessages[0], "Material card 5: the value 123.457 does not fit in 6 columns");
    EXPECT_EQ(Program().DataCheckMessages[1], "Construction card ROOF: Tin: the value 1000 does not fit in 3 columns");
    EXPECT_EQ(Program().DataCheckMessages[2], "Material card 6: the value 100.000 does not fit in 6 columns");
}

TEST_F(DeckFieldsTest, AValueThatIsNotANumberIsAnErrorNamingCardAndValue) {
    // These get the same asterisks as a value that is too wide, but their own message, in which
    // the sign of the infinity is kept.
    EXPECT_EQ(DeckReal(std::numeric_limits<double>::quiet_NaN(), 6, 2, "Card 1 13 (set 1)"), "******");
    EXPECT_EQ(DeckReal(-std::numeric_limits<double>::infinity(), 6, 2, "Opening card 301"), "******");
    ASSERT_EQ(Program().DataCheckMessages.size(), 2u);
    EXPECT_EQ(Program().DataCheckMessages[0], "Card 1 13 (set 1): the value NAN is not a number");
    EXPECT_EQ(Program().DataCheckMessages[1], "Opening card 301: the value -INF is not a number");
}

TEST_F(DeckFieldsTest, ACardIsBuiltFromItsFieldsInOrder) {
    DeckCard card("card", " 2");
    // The pieces are " 2", " 21", three blanks, "101" and "  78", as 77.6 rounds to 78 without
    // decimals.
    card.Int(21, 3).Raw("   ").Int(101, 3).Real(77.6, 4, 0);
    EXPECT_EQ(card.Line(), " 2 21   101  78");
}

TEST_F(DeckFieldsTest, ControlCharactersInNamesBecomeBlanksSoTheCardStaysOneLine) {
    DeckCard card("card", " 2");
    // Each control character becomes one blank, so the length stays. The second text has 8
    // characters with its trailing tab and gets two blanks in front to fill 10 columns.
    card.Raw("Brick\nveneer").Text("Liv\ring\t", 10);
    EXPECT_EQ(card.Line(), " 2Brick veneer  Liv ing ");
    EXPECT_TRUE(Program().DataCheckMessages.empty());
}

TEST_F(DeckFieldsTest, AFileNameTheEngineWouldNotReadWhollyIsAnErrorNamingTheCard) {
    struct Case {
        std::string name;
        std::string error;  // empty: none
    };
    // 180 characters are still accepted and 181 are not. In the last case the line break would
    // otherwise put " 9" on a card of its own; in the message it is a blank, hence two blanks
    // before the 9.
    const Case cases[] = {
        {std::string(180, 'a'), ""},
        {std::string(181, 'a'), "Card 1 2: the file name " + std::string(181, 'a') + " is longer than 180 columns"},
        {"LIB/WEATHER/CLIMAT01.TXT\n 9", "Card 1 2: the file name LIB/WEATHER/CLIMAT01.TXT  9 holds a control character"},
    };
    for (const Case& c : cases) {
        // Clears the message of the case before, which would otherwise be counted in this one.
        ResetProgram();
        const std::string line = DeckCard("Card 1 2", " 1  2   ").File(c.name).Line();
        // Holds for the rejected names too: even with an error reported, the card stays one line.
        EXPECT_EQ(line.find('\n'), std::string::npos);
        if (c.error.empty()) {
            EXPECT_TRUE(Program().DataCheckMessages.empty()) << c.name;
            EXPECT_EQ(line, " 1  2   " + c.name);
        } else {
            ASSERT_EQ(Program().DataCheckMessages.size(), 1u) << c.name;
            EXPECT_EQ(Program().DataCheckMessages[0], c.error);
        }
    }
}

}  // namespace
