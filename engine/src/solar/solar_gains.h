#pragma once
// The solar gains of windows, skylights and roof windows.
#include "base/constants.h"
#include "state.h"

namespace kelvra {

// The second half of solahf: the gains through the windows, skylights and roof windows of every
// zone (called by solahf after the sol-air temperatures).
void solarGains(EngineState& s, int step, float tolerance, float windfactor, float f1, float f2);

}  // namespace kelvra
