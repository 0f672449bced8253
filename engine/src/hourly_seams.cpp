// Where the special-zone corrections, the opaque louvres and the zone model's response factors join
// the hourly loop. Until the corrections exist, the special zones get none.
#include "hourly.h"

namespace kelvra {

float calcopaquelouvres(float tzone, float tsolair, float u, float area) { return u * area * (tsolair - tzone); }

void gapadjust_s(EngineState&, int, int) {}
void roofspaceadjust_s(EngineState&, int, int, int, float) {}
void subfladjust_s(EngineState&, int, int, int, float) {}

// The zone model's response factors reach the loop's tables here once the zone-response phase
// provides them; without it every zone keeps the tables the caller set up.
void loadZoneResponses(EngineState& s) {
  if (s.rf.entries.empty() && !s.rf.activePath.empty()) return;
  finishResponses(s);
}

}  // namespace kelvra
