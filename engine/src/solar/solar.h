#pragma once
// The sun and what it does to the building: the sun's position and the calendar, the sky model,
// the sol-air temperatures of the outside surfaces, the outside shading of walls and windows, the
// heat balance of glazing and the solar gains of windows, skylights and roof windows. Each part
// has its own header; this one gathers them for the phases that use the solar routines.
#include "solar/solar_gains.h"
#include "solar/solar_glazing.h"
#include "solar/solar_position.h"
#include "solar/solar_shading.h"
#include "solar/solar_sky.h"
