#pragma once
// One time step of the hourly simulation.
#include "hourly/hourly.h"

namespace kelvra {

// The work of step s of the day (1..N), ending with moveon and, once the warm-up is done, the
// hourly output.
void timeStep(EngineState& s, HourlyWork& w, int step);

}  // namespace kelvra
