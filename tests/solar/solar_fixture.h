#pragma once
// A state with every solar table sized and nothing in it, and small builders for the surfaces,
// schemes, glazing and weather of one step, filled where the solar routines read them.
#include "solar/solar.h"
#include "base/stop.h"

namespace solartest {

constexpr double kDeg = 3.14159265358979323846 / 180.0;

// Sized as after reading a deck: no zones' elements, defaults of the control values, month 1.
void prepare(kelvra::EngineState& s);

// Weather of step `step`: sun at altitude and azimuth (degrees), irradiances, dry bulb, wind, cloud.
void weather(kelvra::EngineState& s, int step, double altDeg, double aziDeg, float dh, float ibn, float tdb,
             float wind = 0.0f, int cloud = 5);

int addRoofPath(kelvra::EngineState& s, float aziDeg, float slopeDeg, float absE, float emiss);
int addWallPath(kelvra::EngineState& s, float height, float width, float aziDeg, float absE);

// A single clear pane in window construction c: U-value of the glass at the standard films
// 1/(1/23 + 0.003 + 1/8.3), frame U 3.0, frame fraction `frameF`, frame absorptance 0.5.
void singlePane(kelvra::EngineState& s, int c, float frameF = 0.2f);
// A double glazing in construction c.
void doublePane(kelvra::EngineState& s, int c, float frameF = 0.2f);

int addWindow(kelvra::EngineState& s, int z, int cons, float height, float width, float aziDeg);

}  // namespace solartest
