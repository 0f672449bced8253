#pragma once
// The civil calendar (proleptic Gregorian) of the program's dates: stored date-times, library
// expiry, the hot-water months and the viewer's hourly years. One place, over <chrono>'s calendar,
// so leap years and month ends are reckoned alike everywhere.
namespace zor {

struct CivilDate {
    int year = 1899;
    int month = 12;
    int day = 30;
};

bool IsLeapYear(int year);
// Days of a month (1 to 12) of a year; 0 for a month outside 1 to 12.
int DaysInMonth(int year, int month);
// Day number 1 to 366 of a valid date within its year.
int DayOfYear(int year, int month, int day);
// Whether the date exists, in years 1 to 9999.
bool IsValidDate(int year, int month, int day);

// Days since 30 December 1899 of a date, the day count of stored date-times (negative before it).
// A day beyond its month counts on into the next, as a day count does.
long DaysFromCivil(int year, int month, int day);
// The date of a day count since 30 December 1899.
CivilDate CivilFromDays(long daysSince1899);

}  // namespace zor
