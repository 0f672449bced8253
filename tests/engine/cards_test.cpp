/*
 * Checks how fixed-width card columns become numbers and text. The field tests pass single strings
 * to readRealField and readIntegerField and expect either a value or IllegalData. Cutting a real
 * to an integer and slicing a whole Card are tested separately, with columns counted from 1.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/cards.h"

using namespace kelvra;

namespace {

struct RealCase {
  const char* field;
  int implied;
  float value;
};

TEST(CardFields, RealsReadWithBlanksAsZerosAndImpliedDecimals) {
  // A blank after a digit counts as a zero, so "  15  " is 1500. Implied decimals apply only
  // without a written point: "   1E2" with one decimal is 0.1 times 100, or 10.
  const RealCase cases[] = {
      {"    15", 0, 15.0f},      {"  15  ", 0, 1500.0f},   {"      ", 0, 0.0f},     {"  -355", 1, -35.5f},
      {" -35.5", 1, -35.5f},     {"  1.25", 1, 1.25f},     {"   155", 1, 15.5f},    {"  +2.5", 0, 2.5f},
      {" - 15 ", 0, -150.0f},    {"     -", 0, 0.0f},      {" 1.5E2", 0, 150.0f},  {"1.5E 2", 0, 150.0f},
      {" 1.5+2", 0, 150.0f},     {" 1.5D-1", 0, 0.15f},    {"   .25", 0, 0.25f},    {"    3.", 1, 3.0f},
      {"    12", 2, 0.12f},      {"1 5   ", 0, 105000.0f}, {"  0.00", 0, 0.0f},    {"   1E2", 1, 10.0f},   {" 1.5E ", 0, 1.5f},     {"   .  ", 0, 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    EXPECT_FLOAT_EQ(readRealField(c.field, c.implied), c.value);
  }
}

TEST(CardFields, IllegalRealsAreReported) {
  // A lone point in the last column has no digit, and the blanks in "1E2   " make the exponent
  // 2000.
  const char* bad[] = {"  1.2.3", "   abc", "  12x ", " --1  ", "     .", "  1e99", " 1,5  ",
                       "\t  12 ", " 1.5E+", "  NaN ", "  inf ", "\xff  1  ", "1E2   "};
  for (const char* f : bad) {
    SCOPED_TRACE(f);
    EXPECT_THROW(readRealField(f), IllegalData);
  }
}

TEST(CardFields, IntegersReadWithBlanksAsZeros) {
  struct Case {
    const char* field;
    int value;
  };
  // The lowest int is written as a subtraction because 2147483648 does not fit an int literal.
  const Case cases[] = {{"  7", 7}, {"7  ", 700}, {"   ", 0}, {" -3", -3}, {"- 3", -3}, {" +0", 0},
                        {" 1 ", 10}, {"-", 0}, {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    EXPECT_EQ(readIntegerField(c.field), c.value);
  }
  for (const char* f : {" 1.", " a ", "1-2", "2147483648", "99999999999999999999", "+-1"}) {
    SCOPED_TRACE(f);
    EXPECT_THROW(readIntegerField(f), IllegalData);
  }
}

TEST(CardFields, RealsCutTowardZeroIntoIntegers) {
  EXPECT_EQ(cutToInteger(2.9f), 2);
  EXPECT_EQ(cutToInteger(-2.9f), -2);
  EXPECT_THROW(cutToInteger(3e10f), IllegalData);
  EXPECT_THROW(cutToInteger(std::nanf("")), IllegalData);
}

TEST(CardImage, ColumnsPaddedAndCut) {
  Card c(" 1  7   output.txt");
  EXPECT_EQ(c.image().size(), 200u);
  EXPECT_EQ(c.integer(1, 2), 1);
  EXPECT_EQ(c.integer(3, 5), 7);
  EXPECT_EQ(c.trimmedText(9, 188), "output.txt");
  EXPECT_EQ(c.text(9, 12), "outp");
  // Text past column 200 is dropped, so 250 nines leave 200.
  Card longer(std::string(250, '9'));
  EXPECT_EQ(longer.image(), std::string(200, '9'));
  EXPECT_TRUE(Card("c comment").isComment());
  EXPECT_TRUE(Card("C").isComment());
  EXPECT_FALSE(Card(" C").isComment());
}

}  // namespace
