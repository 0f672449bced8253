#pragma once
// Zone responses: the weighted construction responses summed per zone and path, the coupling of
// the zones through their air temperatures at every frequency, and the exponential fit that turns
// each response into response factors for the hourly loop.
#include "base/pathnumbers.h"
#include "state.h"

namespace kelvra {

inline constexpr int kRates = 59;

// The inverse of the fit matrix 1 / (sqrt2^(k-i) + sqrt2^(i-k)), k, i = 1..59.
void buildVal(Val& val);
// Rate j of the exponential series, per hour.
double beta(int j);

// In-place coupling of the zones at all 60 frequencies.
void zone(EngineState& s);

// The zone-response phases: the zones' frequency responses coupled through their air (harmnc),
// then their response factors for the hourly loop (clbehv); each leaves runstatus non-zero when it
// fails.
void harmnc(EngineState& s);
void clbehv(EngineState& s);

// Sizes the tables of the response phases for the zones the deck described.
void sizeZoneModelAfterDeck(EngineState& s);

}  // namespace kelvra
