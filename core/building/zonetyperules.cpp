/*
 * Answers questions about a zone type from the type alone or with one more input, keeping no
 * state, so the functions can be called in any order. The rule table builds on the infiltration
 * and habitable tests, and the window hint shares the habitable test, while the red mark has its
 * own list of exempt types.
 */
#include "building/zonetyperules.h"

namespace zor {

const char* const WindowRatioHint = "This zone is habitable but window area is less than 15% of the zone floor area";

bool IsHabitableZoneType(TZoneTypes Type) {
    return Type == ztLiving || Type == ztBedroom || Type == ztLivingKitchen;
}

InfiltrationClass InfiltrationClassOf(TZoneTypes Type) {
    if (Type == ztSubfloor) return InfiltrationClass::SubFloor;
    if (Type == ztRoofspace) return InfiltrationClass::RoofSpace;
    return InfiltrationClass::Other;
}

ZoneTypeRule ZoneTypeRules(TZoneTypes Type, TRatingModeTypes Mode) {
    ZoneTypeRule rule;
    rule.Infiltration = InfiltrationClassOf(Type);
    // This return keeps the member defaults, so AsLeft reaches a caller only from here.
    // ztTemporary gets the same rule as ztNone.
    if (Type == ztNone || Type == ztTemporary) return rule;
    const bool roofSpace = Type == ztRoofspace, subFloor = Type == ztSubfloor;
    rule.ReflectiveFree = roofSpace || subFloor;
    rule.HeightsEnabled = !roofSpace;
    if (roofSpace || subFloor)
        rule.HeatedCooled = Conditioning::LockedOff;
    else if (Mode == rmRating && IsHabitableZoneType(Type))
        rule.HeatedCooled = Conditioning::LockedOn;
    else
        rule.HeatedCooled = Conditioning::Free;
    rule.CeilingFans = !roofSpace && !subFloor;
    rule.SimpleRoof = roofSpace;
    rule.CalcVolume = !roofSpace;
    return rule;
}

bool WindowMarkIsRed(TZoneTypes Type, bool RatioAtLeast15) {
    if (RatioAtLeast15) return false;
    switch (Type) {
        case ztOther:
        case ztOtherNight:
        case ztGarage:
        case ztRoofspace:
        case ztSubfloor:
            return false;
        // Unset and temporary types land here: red, but without the hint.
        default:
            return true;
    }
}

bool WindowHintApplies(TZoneTypes Type, bool RatioAtLeast15) { return !RatioAtLeast15 && IsHabitableZoneType(Type); }

}  // namespace zor
