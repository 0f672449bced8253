#pragma once
// The embodied change check: after an edit that can move the embodied CO2 of the building, the
// current design variation's new total is compared with the one last recorded, the difference
// dialog is shown when the user wants it, and the recorded total (gLastEmbodiedTotal) is kept.
// The element editors, the construction editors and the Embodied page all run this one routine.
#include <functional>

namespace zor {

class TDesignVariation;

enum class EmbodiedChangeSource {
    ElementEditor,       // guarded; rebuilds the automatic inputs from the changed building first
    ConstructionEditor,  // guarded
    EmbodiedPage,        // no guards: the page exists only while the module is on
};

// Shows the difference dialog modally with the total before and after the edit (kg).
using EmbodiedDifferenceDialog = std::function<void(float OriginalTotal, float NewTotal)>;

struct EmbodiedChangeCheck {
    bool Ran = false;          // false when a guard skipped the check
    bool DialogShown = false;
    float NewTotal = 0;        // kg, in the factor mode in force
};

// Whether an editor's change check runs for the variation: not in rating mode, the module in use
// and an embodied library in the library folder.
bool EmbodiedChangeCheckApplies(const TDesignVariation& Variation);

// The check on Variation (the current design variation), after the edit has been stored in it.
// Nothing happens without a variation.
EmbodiedChangeCheck CheckEmbodiedChange(TDesignVariation* Variation, EmbodiedChangeSource Source,
                                        const EmbodiedDifferenceDialog& ShowDialog);

// Whether the difference dialogs are wanted (the project defaults' option; true without them).
bool DisplayEmbodiedChanges();

}  // namespace zor
