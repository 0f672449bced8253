#pragma once
// Which of the zone detail's fields apply to a zone type, and which the rating mode fixes, as one
// table without widgets: the zone editors only apply what it says.
//
//   type            mode        reflective  heights  heated/cooled  fans  simple roof  infiltration
//   habitable       rating      off         on       locked on      on    no           other
//   habitable       non-rating  off         on       free           on    no           other
//   other, garage   either      off         on       free           on    no           other
//   roof space      either      free        off      locked off     no    yes          roof space
//   sub-floor       either      free        on       locked off     no    no           sub-floor
//   no type         either      off         on       as left        no    no           other
#include "building/designvariation.h"
#include "building/zone.h"

namespace zor {

// What the Heated and Cooled ticks may do.
enum class Conditioning {
    Free,       // enabled, ticks as they are
    LockedOn,   // ticked and disabled
    LockedOff,  // unticked and disabled
    AsLeft,     // no type: left as the detail's reset left them (unticked and disabled)
};

// The infiltration frame a zone of the type edits.
enum class InfiltrationClass { SubFloor, RoofSpace, Other };

struct ZoneTypeRule {
    bool ReflectiveFree = false;  // else disabled and unticked
    bool HeightsEnabled = true;   // floor height and maximum ceiling height
    Conditioning HeatedCooled = Conditioning::AsLeft;
    bool CeilingFans = false;     // the ceiling-fan group shown and enabled
    bool SimpleRoof = false;      // the Simple Roof button and its label shown
    bool CalcVolume = false;      // the type allows the volume estimate
    InfiltrationClass Infiltration = InfiltrationClass::Other;
};

ZoneTypeRule ZoneTypeRules(TZoneTypes Type, TRatingModeTypes Mode);

// Living, Bedroom and Living/Kitchen.
bool IsHabitableZoneType(TZoneTypes Type);
InfiltrationClass InfiltrationClassOf(TZoneTypes Type);

// The zone list's window-area column: the mark is red (and bold) when the zone fails the 15 %
// test and its type is habitable or not set; other, garage, roof-space and sub-floor zones are
// never marked red.
bool WindowMarkIsRed(TZoneTypes Type, bool RatioAtLeast15);
// The list's hint for the first selected zone: a habitable zone that fails the test.
bool WindowHintApplies(TZoneTypes Type, bool RatioAtLeast15);
extern const char* const WindowRatioHint;  // "This zone is habitable but window area is less than ..."

}  // namespace zor
