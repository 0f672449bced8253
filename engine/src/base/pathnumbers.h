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
//
// Construction numbers 1..200 fall in bands by the kind of element (the Band constants below); the
// items of a zone path record are numbered by construction, a band's items shifted by an offset.
#include "base/enginelimits.h"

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

// A range first..last of construction numbers.
struct Band {
  int first;
  int last;
  constexpr bool contains(int c) const { return c >= first && c <= last; }
};

inline constexpr Band kWindows{1, 10};
inline constexpr Band kSkylights{11, 20};  // skylights and roof windows
inline constexpr Band kExternalWalls{21, 30};  // external walls, doors and opaque louvres: the wall sol-air paths
inline constexpr Band kRoofs{31, 40};  // the roof sol-air paths
inline constexpr Band kGroundFloors{41, 50};  // floors on the ground
inline constexpr Band kFloorsBetweenZones{51, 80};  // face a ceiling of the zone below
inline constexpr Band kCeilingsBetweenZones{81, 110};  // face a floor of the zone above
inline constexpr Band kWallsBetweenZones{111, 140};
inline constexpr Band kWallsWithinZone{141, 155};  // both faces inside the zone
inline constexpr Band kFloorsWithinZone{156, 170};
inline constexpr Band kCeilingsWithinZone{171, 185};
inline constexpr Band kSurfacesWithinZone{186, 200};  // counted with the walls for the solar gain
inline constexpr Band kGlazing{kWindows.first, kSkylights.last};
inline constexpr Band kBetweenZones{kFloorsBetweenZones.first, kWallsBetweenZones.last};  // have a neighbour zone
inline constexpr Band kSunlitOpaque{kExternalWalls.first, kWallsBetweenZones.last};  // one solar item each

// Offsets of a construction's items in the zone path records, by the path they belong to.
inline constexpr int kItemOwnGlazing = 100;        // zone itself: glazing
inline constexpr int kItemOwnOpaque = 500;         // zone itself: external walls up to walls between zones
inline constexpr int kItemOwnWallWithin = 1300;    // zone itself: walls within the zone
inline constexpr int kItemOwnSurfaceWithin = 1900; // zone itself: floors, ceilings and surfaces within the zone
inline constexpr int kItemOutdoorGlazing = 300;    // outdoor air: glazing
inline constexpr int kItemArea = 700;  // the element's area: ground floors outdoors, sol-air paths, neighbour zones
inline constexpr int kItemSolar = 900;             // own solar gain: external walls up to walls between zones
inline constexpr int kItemNeighbourSolar = 1100;   // neighbour's solar gain: the facing element's fraction
inline constexpr int kItemSolarFirstHalf = 1500;   // own solar gain: a wall within the zone takes it in halves
inline constexpr int kItemSolarSecondHalf = 1700;
inline constexpr int kItemSolarWithin = 2100;      // own solar gain: floors, ceilings, surfaces within the zone
inline constexpr int kItemSolarWithinOther = 2300; // their second item

}  // namespace kelvra
