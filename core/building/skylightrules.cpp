/*
 * Decides, without touching any widget, how the skylight editor reacts to a construction, a set of
 * available constructions or a chosen type. Most functions depend on their arguments alone; the
 * two construction-position functions share the last positions kept in the program context.
 * SetTypeState gathers the consequences of a type in one structure, which the editor then applies.
 */
#include "building/skylightrules.h"

#include <algorithm>
#include <functional>

#include "building/editrules.h"
#include "config/globals.h"
#include "constructions/glazedconstruction.h"
#include "platform/toolkit.h"

namespace zor {

TSkylightType SkylightKindOfConstruction(const TCnsGlazed* Construction) {
    if (!Construction) return TSkylightType::stNone;
    // Translates the construction's own enum into the element's; a value without a case counts as
    // no type.
    switch (Construction->gcSkyType) {
        case stCnsNormal: return TSkylightType::stNormal;
        case stCnsRoofWindow: return TSkylightType::stRoofWindow;
        default: return TSkylightType::stNone;
    }
}

TSkylightShaftType ShaftKindOfConstruction(const TCnsGlazed* Construction) {
    if (!Construction) return stNoneShaft;
    switch (Construction->gcSkyShaftType) {
        case stCnsRectangularShaft: return stRectangularShaft;
        case stCnsTubularShaft: return stTubularShaft;
        case stCnsRoofWindowShaft: return stRoofWindowShaft;
        default: return stNoneShaft;
    }
}

float DefaultShaftReflectance(TSkylightShaftType Shaft) {
    switch (Shaft) {
        case stRectangularShaft: return 0.75f;
        case stTubularShaft: return 0.9f;
        default: return 0.0f;
    }
}

TSkylightType KindFromConstructionsAvailable(int RoofWindowConstructions, int SkylightConstructions) {
    // Only an unambiguous offer decides: counts (1, 0) give a roof window and (0, 1) a skylight,
    // while (1, 1), (2, 0) and (0, 0) give none.
    if (RoofWindowConstructions == 1 && SkylightConstructions == 0) return TSkylightType::stRoofWindow;
    if (SkylightConstructions == 1 && RoofWindowConstructions == 0) return TSkylightType::stNormal;
    return TSkylightType::stNone;
}

bool HasMixedTypes(const std::vector<TSkylightType>& Types) {
    // Comparing neighbours is enough, because a list whose neighbours all match holds one kind. An
    // empty or single-item list is not mixed.
    return std::adjacent_find(Types.begin(), Types.end(), std::not_equal_to<>()) != Types.end();
}

int ConstructionPositionFor(TSkylightType Type, int Items) {
    // A single item wins over any remembered position. With 3 items a remembered 2 is kept and a
    // remembered 3 becomes -1; an empty box also gives -1.
    if (Items == 1) return 0;
    const ProgramContext& p = Program();
    const int remembered = Type == TSkylightType::stRoofWindow ? p.gLastRoofWindowConstructionIndex
                                                               : p.gLastSkylightConstructionIndex;
    // A position the box no longer has selects nothing.
    return remembered < Items ? remembered : -1;
}

void RememberConstructionPosition(TSkylightType Type, int Position) {
    ProgramContext& p = Program();
    if (Type == TSkylightType::stNormal)
        p.gLastSkylightConstructionIndex = Position;
    else
        p.gLastRoofWindowConstructionIndex = Position;
}

std::string ShaftLengthText(float Metres) { return std::to_string(Millimetres(Metres)); }

std::string TwoDecimals(float Value) { return FormatFixed(Value, 2); }

SkylightTypeState SetTypeState(TSkylightType Type, bool Loading, const TElmSkylight* Current,
                               float DefaultReflectance) {
    // The structure's initial values already describe a skylight with shaft, so only the roof
    // window has to change the enabled flags one by one.
    SkylightTypeState s;
    using Values = SkylightTypeState::ShaftValues;
    if (Type == TSkylightType::stRoofWindow) {
        s.RoofWindowConstructions = true;
        s.ZoneLitEnabled = false;
        s.IndoorShadingEnabled = true;
        s.DiffuserVentedEnabled = false;
        s.InsectScreensEnabled = true;
        s.OpeningEnabled = true;
        s.ShaftFieldsEnabled = false;
        s.ShaftTypeLabelEnabled = false;
        // The shaft fields are emptied whether or not the detail is loading.
        s.Values = Values::Empty;
        return s;
    }
    // Stops before any shaft value is chosen, so Values stays Keep and filling the detail does not
    // overwrite its fields.
    if (Loading) return s;
    // The null test must come first, since the next branch reads the element.
    if (!Current) {
        s.Values = Values::Empty;
        s.ShaftTypeLabelEnabled = false;
    } else if (Current->skType == TSkylightType::stNormal) {
        s.Values = Values::FromElement;
        s.ShaftTypeText = gSkylightShaftTypeNames[Current->skShaftType];
        s.ShaftLengthText = ShaftLengthText(Current->skShaftLength);
        s.ResistanceText = TwoDecimals(Current->skShaftResistance);
        s.ReflectanceText = TwoDecimals(Current->skShaftReflectance);
        s.ZoneLit = Current->skZoneLit;
    } else {
        // The element is not yet a shaft skylight, so its own shaft values are not used. The text
        // is in millimetres and matches the 1 m set by InitObject; a reflectance of 0.9 shows as
        // "0.90".
        s.Values = Values::Defaults;
        s.ShaftLengthText = "1000";
        s.ReflectanceText = TwoDecimals(DefaultReflectance);
    }
    return s;
}

}  // namespace zor
