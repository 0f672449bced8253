/*
 * Compares a design variation's new embodied CO2 total with the one held in
 * Program().gLastEmbodiedTotal and passes both to a dialog callback when they differ. Calls from
 * the two editors go through the applicability guards first, and for the element editor the inputs
 * are rebuilt before the total is calculated.
 */
#include "embodied/embodiedchange.h"

#include "building/designvariation.h"
#include "config/globals.h"
#include "config/projectdefaults.h"
#include "embodied/embodiedtakeoff.h"
#include "platform/toolkit.h"

namespace zor {

bool DisplayEmbodiedChanges() {
    const ProgramContext& p = Program();
    return !p.ConfigProjectDefaults || p.ConfigProjectDefaults->cfDisplayECO2Changes;
}

bool EmbodiedChangeCheckApplies(const TDesignVariation& Variation) {
    return !Variation.IsRatingMode() && Program().UsingEmbodied && EmbodiedLibraryPresent();
}

EmbodiedChangeCheck CheckEmbodiedChange(TDesignVariation* Variation, EmbodiedChangeSource Source,
                                        const EmbodiedDifferenceDialog& ShowDialog) {
    EmbodiedChangeCheck result;
    if (!Variation) return result;
    if (Source != EmbodiedChangeSource::EmbodiedPage) {
        if (!EmbodiedChangeCheckApplies(*Variation)) return result;
        if (Source == EmbodiedChangeSource::ElementEditor) CalcEmbodiedInputs(*Variation);
    }
    result.Ran = true;
    result.NewTotal = CalcEmbodiedTotal(*Variation);
    float& last = Program().gLastEmbodiedTotal;
    // Exact comparison: any change, however small, is shown.
    if (DisplayEmbodiedChanges() && last != result.NewTotal && !IsMissingValue(last)) {
        if (ShowDialog) ShowDialog(last, result.NewTotal);
        result.DialogShown = static_cast<bool>(ShowDialog);
        last = result.NewTotal;
    }
    // A missing recorded total gives nothing to compare, so that check opens no dialog and stores
    // its own total as the baseline for the following check.
    if (IsMissingValue(last)) last = result.NewTotal;
    return result;
}

}  // namespace zor
