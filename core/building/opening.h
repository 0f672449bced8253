#pragma once
// What windows, doors and opaque louvres (the openings in an external wall) share: their defaults
// from the project defaults, the look-up of their zone and parent wall, the data checks of their
// name, construction and size, and the card layout of the opaque ones.
#include <string>

#include "building/element.h"

namespace zor {

class DeckCard;
class TZone;

// The element's zone among the zones of CurrentDV, looked up without complaint; nullptr when there
// is no current variation or no such zone.
TZone* ElementZone(const TElement& Element);
// The azimuth of the opening's wall: the zone ZoneCode among CurrentDV's zones, the wall WallCode
// in that zone's wall list, both without complaint; -9999 when either is missing.
int ParentWallAzimuth(int ZoneCode, int WallCode);

// The checks every opening shares, for an element of the zone named Zone. Kind names it in the
// messages ("Window", "Door", "OpaqueLouvre"); Constructions are those its construction must be
// among (none: no construction is valid). Adds, in this order: the warning for an empty name, the
// error for a construction not set or not among Constructions, the errors for a height or width of
// 0.
void CheckOpening(const TElement& Element, const char* Kind, const std::string& Zone,
                  const TConstructions* Constructions);

// The fields of a door card after the card's start: height, width, area, azimuth, external and
// internal absorptance (as fractions), emissivity and the shading-scheme numbers HShSch1, VShSch,
// ScSch1, ScSch2, ScSch3, each in 6 columns.
void AppendOpaqueCardFields(DeckCard& Card, const TElmExternalElement& Element);

// "Yes" or "No".
const char* YesNo(bool Value);

}  // namespace zor
