#pragma once
// The sun's position and the calendar.
#include "base/constants.h"
#include "state.h"

namespace kelvra {

// Integer part of a non-negative real.
int intb(double x);
// Day of the year (1 January = 1); every fourth year is a leap year.
void daynumber(int day, int month, int year, int& dayofyear);
// Sun's azimuth (radians clockwise from north, in [0, 2 pi)) and altitude (radians, refraction
// included) at universal time `hour` of the day; latitude and longitude in radians (north and
// east positive). Low-precision almanac algorithm, valid 1950-2050.
void sunazel(int year, int dayofyear, double hour, float latitude, float longitude, float& azimuth,
             float& altitude);
// The sun of a weather record: month, day and the clock hour (0..23) of the step, taken as local
// mean solar time rounded to half hours of the longitude difference (group where).
void solpos(const EngineState& s, int month, int day, float hour, float& azimuth, float& altitude);

}  // namespace kelvra
