#pragma once
// The sky model and the sol-air temperatures of the outside surfaces; the sizes of the solar
// groups.
#include "base/constants.h"
#include "state.h"

namespace kelvra {

// The table sizes of the solar groups that the deck fills, and of the day tables.
void sizeSolarDeckTables(EngineState& s);
void sizeSolarTables(EngineState& s);

// Brightness coefficients of the anisotropic sky; both 0 when the model does not apply.
void perez(float altitude, float ibn, float dh, float& f1, float& f2);
// Everything the sun and sky give in step `step` of the day: sol-air temperatures of every roof
// and wall path, the irradiance of opaque louvres, and the solar and glazing gains of the zones.
// tolerance is handed to the glazing heat balance; windfactor is the largest wind reduction.
void solahf(EngineState& s, int step, float tolerance, float windfactor);

}  // namespace kelvra
