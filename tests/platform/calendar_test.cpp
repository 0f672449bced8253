#include "platform/calendar.h"

#include <gtest/gtest.h>

using namespace zor;

namespace {

// Every month end of a common and a leap year, the century rules and the month numbers the
// callers can pass outside 1 to 12.
TEST(Calendar, LeapYearsFollowTheGregorianCenturyRule) {
    const struct {
        int year;
        bool leap;
    } cases[] = {{1899, false}, {1900, false}, {1904, true}, {2000, true}, {2023, false},
                 {2024, true},  {2100, false}, {2400, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(IsLeapYear(c.year), c.leap) << c.year;
        EXPECT_EQ(DaysInMonth(c.year, 2), c.leap ? 29 : 28) << c.year;
        EXPECT_EQ(DayOfYear(c.year, 12, 31), c.leap ? 366 : 365) << c.year;
        EXPECT_EQ(IsValidDate(c.year, 2, 29), c.leap) << c.year;
    }
}

TEST(Calendar, MonthEndsOfACommonAndALeapYear) {
    const int common[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (const int year : {2023, 2024}) {
        int dayOfYear = 0;
        for (int month = 1; month <= 12; ++month) {
            const int length = common[month - 1] + (month == 2 && year == 2024 ? 1 : 0);
            EXPECT_EQ(DaysInMonth(year, month), length) << year << "-" << month;
            dayOfYear += length;
            EXPECT_EQ(DayOfYear(year, month, length), dayOfYear) << year << "-" << month;
            EXPECT_TRUE(IsValidDate(year, month, length)) << year << "-" << month;
            EXPECT_FALSE(IsValidDate(year, month, length + 1)) << year << "-" << month;
            // The day after a month's last is the first of the next, also across the year's end.
            const CivilDate next = CivilFromDays(DaysFromCivil(year, month, length) + 1);
            EXPECT_EQ(next.month, month % 12 + 1) << year << "-" << month;
            EXPECT_EQ(next.day, 1) << year << "-" << month;
            EXPECT_EQ(next.year, month == 12 ? year + 1 : year);
        }
    }
    EXPECT_EQ(DayOfYear(2024, 3, 1), 61);
    EXPECT_EQ(DayOfYear(2023, 3, 1), 60);
}

TEST(Calendar, MonthsOutsideTheYearHaveNoDays) {
    for (const int month : {-1, 0, 13}) {
        EXPECT_EQ(DaysInMonth(2024, month), 0) << month;
        EXPECT_FALSE(IsValidDate(2024, month, 1)) << month;
    }
    EXPECT_FALSE(IsValidDate(2024, 1, 0));
    EXPECT_FALSE(IsValidDate(0, 1, 1));
    EXPECT_FALSE(IsValidDate(10000, 1, 1));
    EXPECT_TRUE(IsValidDate(9999, 12, 31));
}

TEST(Calendar, DayCountsRunFromTheEndOf1899BothWays) {
    EXPECT_EQ(DaysFromCivil(1899, 12, 30), 0);
    EXPECT_EQ(DaysFromCivil(1899, 12, 29), -1);
    EXPECT_EQ(DaysFromCivil(1900, 1, 1), 2);
    EXPECT_EQ(DaysFromCivil(1900, 3, 1), 61);  // 1900 has no 29 February
    EXPECT_EQ(DaysFromCivil(2000, 1, 1), 36526);
    EXPECT_EQ(DaysFromCivil(2024, 2, 29), 45351);
    EXPECT_EQ(DaysFromCivil(1, 1, 1), -693593);
    // Every day of two centuries reads back as the date it was made from, one day after the last.
    long expected = DaysFromCivil(1890, 1, 1);
    for (int year = 1890; year <= 2110; ++year)
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; day <= DaysInMonth(year, month); ++day, ++expected) {
                ASSERT_EQ(DaysFromCivil(year, month, day), expected) << year << "-" << month << "-" << day;
                const CivilDate back = CivilFromDays(expected);
                ASSERT_EQ(back.year * 10000 + back.month * 100 + back.day, year * 10000 + month * 100 + day);
            }
    // A day beyond its month counts on into the next.
    EXPECT_EQ(DaysFromCivil(2023, 2, 29), DaysFromCivil(2023, 3, 1));
}

}  // namespace
