#include "platform/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/seams.h"

namespace zor {

namespace {
std::function<DateTimeParts()>& source() { return Seams().ClockSource; }

DateTimeParts systemNow() {
    using namespace std::chrono;
    const auto tp = system_clock::now();
    const std::time_t t = system_clock::to_time_t(tp);
    std::tm lt{};
    localtime_r(&t, &lt);
    DateTimeParts p;
    p.year = lt.tm_year + 1900;
    p.month = lt.tm_mon + 1;
    p.day = lt.tm_mday;
    p.hour = lt.tm_hour;
    p.minute = lt.tm_min;
    p.second = lt.tm_sec;
    p.millisecond = static_cast<int>(duration_cast<milliseconds>(tp.time_since_epoch()).count() % 1000);
    return p;
}

// Calendar date of a day number counted from 30 December 1899 (Hinnant's civil-from-days).
void civilFromDays(long daysSince1899, int& y, int& m, int& d) {
    const long z = daysSince1899 - 25569 + 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long yy = static_cast<long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2 ? 1 : 0));
}
}  // namespace

DateTimeParts Clock::now() {
    if (source()) return source()();
    return systemNow();
}

void Clock::setSource(std::function<DateTimeParts()> s) { source() = std::move(s); }

void Clock::setFixed(const DateTimeParts& t) {
    source() = [t] { return t; };
}

void Clock::reset() { source() = nullptr; }

long DaysFromCivil(int year, int month, int day) {
    const long y = year - (month <= 2 ? 1 : 0);
    const long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned mp = static_cast<unsigned>(month > 2 ? month - 3 : month + 9);
    const unsigned doy = (153 * mp + 2) / 5 + static_cast<unsigned>(day) - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const long daysSince1970 = era * 146097 + static_cast<long>(doe) - 719468;
    return daysSince1970 + 25569;
}

bool IsValidDate(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
    static const int len[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int max = len[month - 1] + ((month == 2 && leap) ? 1 : 0);
    return day <= max;
}

double EncodeDateTime(const DateTimeParts& t) {
    const double days = static_cast<double>(DaysFromCivil(t.year, t.month, t.day));
    const double frac =
        (t.hour * 3600000.0 + t.minute * 60000.0 + t.second * 1000.0 + t.millisecond) / 86400000.0;
    // Before the epoch the time still counts forward from midnight, as the stored format does.
    return days >= 0 ? days + frac : days - frac;
}

DateTimeParts DecodeDateTime(double value) {
    DateTimeParts p;
    const double whole = std::trunc(value);
    const long days = static_cast<long>(whole);
    civilFromDays(days, p.year, p.month, p.day);
    double ms = std::round(std::fabs(value - whole) * 86400000.0);
    if (ms >= 86400000.0) ms = 86400000.0 - 1;
    long msl = static_cast<long>(ms);
    p.hour = static_cast<int>(msl / 3600000);
    msl %= 3600000;
    p.minute = static_cast<int>(msl / 60000);
    msl %= 60000;
    p.second = static_cast<int>(msl / 1000);
    p.millisecond = static_cast<int>(msl % 1000);
    return p;
}

}  // namespace zor
