/*
 * Converts between civil dates and a day count through std::chrono's sys_days, and answers
 * leap-year, month-length and validity questions from the same calendar.
 */
#include "platform/calendar.h"

#include <chrono>

namespace zor {

namespace {

using namespace std::chrono;

// Day 0 of the count, so 1 January 1900 is day 2.
constexpr sys_days kEpoch = sys_days{year{1899} / December / 30};

// Adding months to January lets a month past 12 carry into the year: month 13 of 2023 gives
// January 2024.
year_month YearMonth(int y, int m) { return year{y} / January + months{m - 1}; }

}  // namespace

bool IsLeapYear(int y) { return year{y}.is_leap(); }

int DaysInMonth(int y, int m) {
    if (m < 1 || m > 12) return 0;
    return static_cast<int>(static_cast<unsigned>((year{y} / month{static_cast<unsigned>(m)} / last).day()));
}

int DayOfYear(int y, int m, int d) {
    return static_cast<int>((sys_days{YearMonth(y, m) / 1} - sys_days{year{y} / January / 1}).count()) + d;
}

bool IsValidDate(int y, int m, int d) {
    // The ranges are tested first because chrono's month and day need not keep values above 255,
    // so ok() alone could judge a different number.
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > 31) return false;
    return (year{y} / month{static_cast<unsigned>(m)} / day{static_cast<unsigned>(d)}).ok();
}

long DaysFromCivil(int y, int m, int d) {
    return static_cast<long>((sys_days{YearMonth(y, m) / 1} + days{d - 1} - kEpoch).count());
}

CivilDate CivilFromDays(long daysSince1899) {
    const year_month_day date{kEpoch + days{daysSince1899}};
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

}  // namespace zor
