#pragma once
// The results writer: the engine report's day, month and period sections, the hourly temperature
// and loads files, the temperature distributions and the annual results file zorrep.dt2.
#include <string>

#include "state.h"

namespace kelvra {

inline constexpr const char* kMonthNames[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// Writes what the mode in psa.mode asks for (1 start, 2 after zone z at the step psa.step, 3 end
// of a day, 4 end of a month, 5 end of the run).
void scribe(EngineState& s, int zone);

// The bin (1..8) of a temperature in the distributions.
int distributionBin(float t);
// Whether step s (1..N with one step per hour) lies in the hours first..last of a request.
bool requestHasStep(int first, int last, int step);
// "0000" .. "2300"; hour 24 prints "0000".
std::string hourLabel(int hour);

// The same text as fmtF for a single-precision value, without the general formatter's cost on the
// values of the hourly files.
void appendFixed(std::string& out, float value, int width, int decimals);

}  // namespace kelvra
