// The embodied-CO2 windows that zorshots renders.
#include "embodied/embodieddifference.h"
#include "shots/shots.h"

namespace zor {

void RegisterEmbodiedShots() {
    const auto difference = [](float original, float now) {
        auto dialog = std::make_unique<TfrmEmbodiedDifference>();
        dialog->OriginalTotal = original;
        dialog->NewTotal = now;
        return dialog;
    };
    RegisterShot("embodied-difference-increase", [=] { return difference(12792.5f, 13110.3f); });
    RegisterShot("embodied-difference-decrease", [=] { return difference(100.6f, 100.4f); });
}

}  // namespace zor
