/*
 * Compares the fixed-width fields and list lines of the formatted output with literal texts,
 * blanks included. The tests cover rounding, signs, overflow and values that are not finite, then
 * format one sample under two locales to show that the decimal point stays a point.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

#include "base/fortran.h"

using namespace kelvra;

namespace {

TEST(FormattedWriter, FixedPointFields) {
  struct Case {
    double value;
    int w, d;
    const char* text;
  };
  // Rounding comes before the fit is judged: 99.96 with one decimal becomes 100.0, which fills
  // five columns and overflows four.
  const Case cases[] = {
      {-12.34, 16, 1, "           -12.3"},
      {0.125, 5, 2, " 0.13"},     // a tie rounds away from zero
      {-0.125, 6, 2, " -0.13"},
      {2.5, 3, 0, " 3."},
      {0.5, 3, 2, ".50"},         // the leading zero goes when it does not fit
      {-0.04, 5, 1, "  0.0"},     // no minus sign on a zero
      {12345.6, 6, 1, "******"},  // overflow
      {12345.6, 7, 1, "12345.6"},
      {99.96, 5, 1, "100.0"},
      {99.96, 4, 1, "****"},
      {1e20, 8, 2, "********"},
      {-33.9, 5, 1, "-33.9"},
      {0.0, 9, 1, "      0.0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(fmtF(c.value, c.w, c.d), c.text);
  }
  EXPECT_EQ(fmtF(-1234.5, 6, 1), "******");
  EXPECT_EQ(fmtF(std::numeric_limits<double>::quiet_NaN(), 8, 2), "     NaN");
  EXPECT_EQ(fmtF(std::numeric_limits<double>::infinity(), 9, 1), " Infinity");
  // The full word with its sign needs nine columns, so five get the short form and three only
  // asterisks.
  EXPECT_EQ(fmtF(-std::numeric_limits<double>::infinity(), 5, 1), " -Inf");
  EXPECT_EQ(fmtF(-std::numeric_limits<double>::infinity(), 3, 1), "***");
}

TEST(FormattedWriter, IntegerTextAndListFields) {
  EXPECT_EQ(fmtI(7, 3), "  7");
  EXPECT_EQ(fmtI(-12, 3), "-12");
  EXPECT_EQ(fmtI(100, 2), "**");
  EXPECT_EQ(fmtI(-100, 3), "***");
  EXPECT_EQ(fmtA("ZONE", 6), "ZONE  ");
  EXPECT_EQ(fmtA("LIVINGROOMAREA", 6), "LIVING");
  EXPECT_EQ(blanks(3), "   ");
  ListLine l;
  l << "TOO MANY WINDOWS IN ZONE " << 7;
  // An integer takes 12 columns in a list line, a real 15, and the line itself begins with a
  // blank.
  EXPECT_EQ(l.str(), " TOO MANY WINDOWS IN ZONE            7");
  ListLine r;
  r << "x" << 1.5f;
  EXPECT_EQ(r.str(), " x     1.50000000");
}

// Fields of both forms, and the exponent form of list lines.
std::string sampleFields() {
  ListLine l;
  l << 1.5e-5 << -2.5e12 << 1234.5678 << 0.0;
  return fmtF(-1234.5678, 10, 3) + "|" + fmtF(0.125, 5, 2) + "|" + fmtF(1e20, 8, 1) + "|" + l.str();
}

TEST(FormattedWriter, FieldsDoNotDependOnTheLocale) {
  const std::string inC = sampleFields();
  EXPECT_EQ(inC, " -1234.568| 0.13|********|   1.5000000E-05 -2.5000000E+12     1234.56780     0.00000000");
  const char* chosen = nullptr;
  for (const char* n : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"})
    if (std::setlocale(LC_ALL, n)) {
      chosen = n;
      break;
    }
  if (!chosen) GTEST_SKIP() << "no locale with a decimal comma is installed (scripts/install-deps.sh generates de_DE.UTF-8)";
  // Copied at once, since a later setlocale may overwrite what localeconv points to.
  const std::string separator = std::localeconv()->decimal_point;
  const std::string inComma = sampleFields();
  // Restored before the assertions, because a failing ASSERT leaves the test and later tests would
  // run in the other locale.
  std::setlocale(LC_ALL, "C");
  // Without a comma in force, the comparison below would prove nothing.
  ASSERT_EQ(separator, ",") << chosen;
  EXPECT_EQ(inComma, inC);
}

}  // namespace
