#pragma once
// The rules of the sub-floor infiltration editor, without widgets: from the openness shown, the
// wall-cavity answer ticked and the vent area shown they give which questions are asked, which can
// be answered, the answer a newly asked question starts with, and the vent area shown.
//
// An Enclosed sub-floor asks whether a wall cavity lets air flow past it; only the answer No asks
// for the area of the sub-floor's vent openings. An Open or Very Open sub-floor asks neither.
namespace zor {

// List positions of the editor's openness and vent-area lists ("Enclosed", "Open", "Very Open";
// "1000" … "6000"); a list showing no selection is at NoPosition.
inline constexpr int NoPosition = -1;
inline constexpr int OpennessEnclosed = 0;
inline constexpr int VentArea1000 = 0;
inline constexpr int VentArea6000 = 4;

enum class CavityAnswer { None, Yes, No };

struct SubfloorInputs {
    int Openness = NoPosition;
    CavityAnswer Answer = CavityAnswer::None;
    // The zones shown together hold different answers and none has been given for all of them:
    // the question stays unanswered, so that each zone keeps its own.
    bool AnswerDiffers = false;
    int VentArea = NoPosition;
    // Likewise for the vent areas: no selection stands for "each zone keeps its own".
    bool VentAreaDiffers = false;
    // The vent area last chosen on this page, which the answer No brings back.
    int RememberedVentArea = VentArea6000;
};

struct SubfloorControls {
    bool CavityEnabled = false, CavityVisible = false;
    CavityAnswer Answer = CavityAnswer::None;
    bool VentAreaEnabled = false, VentAreaVisible = false;
    int VentArea = NoPosition;
};

// The state the editor shows after a change of openness, answer or vent area. A newly asked
// question is answered No, or Yes when the remembered vent area is the smallest ("1000"); with No
// a blank vent area takes the remembered one, with Yes or no answer the vent area shows none.
SubfloorControls SubfloorRules(const SubfloorInputs& In);

}  // namespace zor
