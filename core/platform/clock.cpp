/*
 * Supplies the current local time and converts date-times to and from a day number with a
 * fraction. Clock::now asks the injected source when there is one and the system clock otherwise;
 * that source is program-wide state, so a fixed time holds until it is replaced or reset. Encoding
 * and decoding rest on the calendar's day count and treat the fraction as a distance from midnight
 * on both sides of day 0.
 */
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
    // The broken-down time has no milliseconds, so they come from the same time point as the
    // seconds.
    p.millisecond = static_cast<int>(duration_cast<milliseconds>(tp.time_since_epoch()).count() % 1000);
    return p;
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

double EncodeDateTime(const DateTimeParts& t) {
    const double days = static_cast<double>(DaysFromCivil(t.year, t.month, t.day));
    const double frac =
        (t.hour * 3600000.0 + t.minute * 60000.0 + t.second * 1000.0 + t.millisecond) / 86400000.0;
    // Before the epoch the time still counts forward from midnight, as the stored format does.
    return days >= 0 ? days + frac : days - frac;
}

DateTimeParts DecodeDateTime(double value) {
    DateTimeParts p;
    // Truncating toward zero matches the encoding before the epoch: -1.25 splits into day -1 and
    // 0.25, which is 29 December 1899, 06:00.
    const double whole = std::trunc(value);
    const long days = static_cast<long>(whole);
    const CivilDate date = CivilFromDays(days);
    p.year = date.year;
    p.month = date.month;
    p.day = date.day;
    double ms = std::round(std::fabs(value - whole) * 86400000.0);
    // Rounding can reach a full day; holding it at 23:59:59.999 keeps the hour from becoming 24.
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
