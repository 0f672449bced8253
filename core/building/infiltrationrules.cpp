#include "building/infiltrationrules.h"

namespace zor {

SubfloorControls SubfloorRules(const SubfloorInputs& In) {
    SubfloorControls out;
    const bool enclosed = In.Openness == OpennessEnclosed;
    out.CavityEnabled = enclosed;
    out.CavityVisible = enclosed;

    // A question no longer asked loses its answer; the zones keep theirs, as a blank answer is not
    // written back.
    out.Answer = enclosed ? In.Answer : CavityAnswer::None;
    if (enclosed && out.Answer == CavityAnswer::None && !In.AnswerDiffers)
        out.Answer = In.RememberedVentArea == VentArea1000 ? CavityAnswer::Yes : CavityAnswer::No;

    switch (out.Answer) {
    case CavityAnswer::No:
        out.VentArea = In.VentArea == NoPosition && !In.VentAreaDiffers ? In.RememberedVentArea : In.VentArea;
        break;
    case CavityAnswer::Yes:
    case CavityAnswer::None:
        out.VentArea = NoPosition;
        break;
    }
    out.VentAreaEnabled = enclosed && out.Answer == CavityAnswer::No;
    out.VentAreaVisible = out.Answer == CavityAnswer::No;
    return out;
}

}  // namespace zor
