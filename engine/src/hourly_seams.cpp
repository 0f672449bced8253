// Where the solar routines, the special-zone corrections and the opaque louvres join the hourly
// loop. Until the solar routines exist, the sun is below the horizon for the loop and every
// sol-air temperature is the outdoor air temperature; the special zones get no correction.
#include "hourly.h"

namespace kelvra {

void solpos(EngineState&, int, int, float, float& azimuth, float& altitude) {
  azimuth = 0.0f;
  altitude = -1.0f;
}

void calcdiffuseshading(EngineState&, int) {}

void solahf(EngineState& s, int step, float, float) {
  const float to = s.clim.drybulb(step);
  s.common.texc(0, step) = to;
  for (int p = 1; p <= 300; ++p) s.common.texc(p, step) = to;
  for (int p = 301; p <= 450; ++p) {
    s.common.texc(p, step) = 0.0f;
    s.stuff.hexc(p, step) = 0.0f;
  }
}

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
