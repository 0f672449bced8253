#pragma once
// The data groups of the results writer.
#include "base/array.h"

namespace kelvra {

// What the hourly loop hands to the results writer.
struct Psa {
  int mode = 0;          // 1 start, 2 step, 3 day, 4 month, 5 run
  int daysInMonth = 0;
  int step = 0;          // step of the day, 1..N
  Vec1<float> tout;      // (step 1..1440) outdoor temperature
  Vec1<float> tzone;     // (z) zone temperature of the current step
};

// The results writer's working values.
struct Psb {
  Vec1<double> monthSum, periodSum;          // (0..z) sums of the step temperatures
  Vec1<double> monthRange, periodRange;      // (0..z) sums of the daily ranges
  Vec1<float> dayHigh, dayLow;               // (0..z)
  Vec1<int> daySet;                          // (0..z) 1 once the day has a value
  Vec2<float> dayTemps;                      // (step 1..N, 0..z) the current day's temperatures
  Vec2<float> stepHeat, stepSens, stepLat;   // (step 1..1440, z) the day's step energies
  Vec2<int> monthCount, periodCount;         // (bin 1..8, request)
  Vec1<double> monthTempSum, periodTempSum;  // (request)
  int daysEnded = 0, monthsEnded = 0, periodDays = 0;
};

}  // namespace kelvra
