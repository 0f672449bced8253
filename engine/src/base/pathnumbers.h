#pragma once
// The numbering of a zone's heat-flow paths, of the slots of the zone path records and of the
// response series.
//
// Hourly paths 0..600 (limits::kPaths): 0 the outdoor air, 1..100 the roof paths, 101..300 the
// wall paths, 300 + z the solar gain into zone z, 450 + z heat put into zone z's air. The slots of
// a zone path record are the paths shifted by one (slot 0 is the zone itself), followed by the
// coupling slots 601 + z of the zones' air temperatures.
//
// A zone's response to a path has N values for the steps of the day followed by kTailValues on
// the stretched grid; its temperature series holds two more (kSeriesTail).
#include "enginelimits.h"

namespace kelvra {

inline constexpr int kFirstSolarPath = 300;
inline constexpr int kFirstHeatPath = 450;
inline constexpr int kTailValues = 194;
inline constexpr int kSeriesTail = 196;

// The path of the solar gain into zone z's surfaces.
constexpr int solarPath(int z) { return kFirstSolarPath + z; }
// The path of heat put into zone z's air (gains, plant, air exchange).
constexpr int heatPath(int z) { return kFirstHeatPath + z; }
// The zone whose air a heat path feeds; outside 1..kZones for any other path.
constexpr int zoneOfHeatPath(int path) { return path - kFirstHeatPath; }
// The slot of a zone path record that carries a path.
constexpr int slotOfPath(int path) { return path + 1; }

}  // namespace kelvra
