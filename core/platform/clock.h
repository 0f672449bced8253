#pragma once
// The program's one source of the current date and time. Tests inject a fixed time so that
// decks, date texts and library expiry are reproducible.
#include <functional>

#include "platform/calendar.h"

namespace zor {

struct DateTimeParts {
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

class Clock {
public:
    // The current local date and time (or the injected one).
    static DateTimeParts now();
    // Replaces the time source; an empty function restores the system clock.
    static void setSource(std::function<DateTimeParts()> source);
    // Fixes the clock at one instant.
    static void setFixed(const DateTimeParts& t);
    static void reset();
};

// Date-times as stored in project and library files: days since 30 December 1899, the fraction of
// the day as the time.
double EncodeDateTime(const DateTimeParts& t);
DateTimeParts DecodeDateTime(double value);

}  // namespace zor
