#pragma once
// The rules of the skylight and roof-window editor without widgets: which kind and shaft an element
// takes from its construction, the reflectance a shaft starts with, the kind a new element takes
// from the constructions available, and what a type does to the detail's controls. The editor only
// applies what these say.
//
//   type                   zone lit  indoor shading  diffuser, vented  insect screens, openable  shaft fields
//   roof window            off       "None", on      off, unticked     on                        off, emptied
//   skylight with shaft    on        none, off       on                off, unticked             on
//   not chosen             on        none, off       on                off, unticked             on
#include <string>
#include <vector>

#include "building/skylight.h"

namespace zor {

class TCnsGlazed;

// The element kind a construction is made for; stNone without construction.
TSkylightType SkylightKindOfConstruction(const TCnsGlazed* Construction);
// The shaft a construction is made for; stNoneShaft without construction.
TSkylightShaftType ShaftKindOfConstruction(const TCnsGlazed* Construction);
// 0.75 for a rectangular shaft, 0.9 for a tubular one, else 0.
float DefaultShaftReflectance(TSkylightShaftType Shaft);
// The kind an element without one takes: a roof window when the variation offers exactly one
// roof-window construction and no skylight construction, a skylight with shaft in the opposite
// case, else none.
TSkylightType KindFromConstructionsAvailable(int RoofWindowConstructions, int SkylightConstructions);
// More than one kind among the elements.
bool HasMixedTypes(const std::vector<TSkylightType>& Types);

// The construction-box position a type selects: the only item of a one-item box, else the position
// last chosen for that kind (-1 none). A type not chosen counts as a skylight with shaft.
int ConstructionPositionFor(TSkylightType Type, int Items);
// Remembers the position chosen for the kind; a type not chosen counts as a roof window.
void RememberConstructionPosition(TSkylightType Type, int Position);

// What the detail's controls do for a type.
struct SkylightTypeState {
    bool RoofWindowConstructions = false;  // the roof-window list is offered, else the skylight list
    bool ZoneLitEnabled = true;            // off: no zone selected
    bool IndoorShadingEnabled = false;     // on: "None" selected; off: nothing selected
    bool DiffuserVentedEnabled = true;     // off: both unticked
    bool InsectScreensEnabled = false;     // off: unticked
    bool OpeningEnabled = false;           // the openable field with its label and unit
    bool ShaftFieldsEnabled = true;        // shaft length, reflectance and insulation; off: emptied
    bool ShaftTypeLabelEnabled = true;

    // What a change of type by the user writes into the shaft fields; nothing while loading.
    enum class ShaftValues {
        Keep,         // left as they are
        Empty,        // shaft type, length, reflectance and insulation emptied
        FromElement,  // the element's own shaft and lit zone
        Defaults,     // length "1000" and the construction's reflectance; type and insulation kept
    };
    ShaftValues Values = ShaftValues::Keep;
    std::string ShaftTypeText, ShaftLengthText, ReflectanceText, ResistanceText;
    int ZoneLit = -1;  // FromElement: the lit zone to select; -1 none
};

// The state of the detail for Type. Loading: the detail is being filled, so no value is written.
// Current: the element the detail loaded last (none after Cancel); DefaultReflectance: that of the
// construction the box shows.
SkylightTypeState SetTypeState(TSkylightType Type, bool Loading, const TElmSkylight* Current,
                               float DefaultReflectance);

// Numbers as the detail shows them.
std::string ShaftLengthText(float Metres);    // whole millimetres
std::string TwoDecimals(float Value);

}  // namespace zor
