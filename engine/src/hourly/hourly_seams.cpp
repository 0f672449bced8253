// Where the zone model's response factors join the hourly loop.
#include "hourly.h"

namespace kelvra {

// The zone model's response factors reach the loop's tables here. A caller that recorded its own
// tables (a test, a benchmark) keeps them.
void loadZoneResponses(EngineState& s) {
  Rf& rf = s.rf;
  if (rf.nvalues > 0 && rf.entries.empty()) {
    const int nz = s.zones.nzones;
    beginResponses(s, nz, rf.nvalues);
    for (int z = 1; z <= nz; ++z)
      for (int p = 0; p <= limits::kPaths; ++p)
        if (rf.kind(p) != 0 && rf.use(p, z) != 0) addResponse(s, z, p, rf.kind(p), &rf.r(1, p, z));
  }
  finishResponses(s);
}

}  // namespace kelvra
