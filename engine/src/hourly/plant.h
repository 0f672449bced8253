#pragma once
// The plant step of one hour: the heating and cooling that hold the conditioned zones at their
// thermostat limits, superposed on the zones' future temperatures, the zones' humidity, and the
// energies and peaks of the hour.
#include "state.h"

namespace kelvra {

// The values of the step that the hourly loop hands to the plant; the per-zone values are indexed
// by zone number.
struct PlantStep {
  float outdoorW = 0.0f;   // outdoor humidity ratio, g/kg
  float drybulb = 0.0f;    // outdoor dry bulb, C
  int step = 1;            // step of the day, 1..N
  float dayHigh = 0.0f;    // the day's highest dry bulb: the temperature of both cut-off tests
  int month = 1;
  const Vec1<float>* infiltration = nullptr;  // air changes per hour
  const Vec1<float>* inflow = nullptr;        // natural inflow from outside, m3/s
  const Vec1<int>* windows = nullptr;         // 0 closed, 1 open
  const Vec1<int>* coolRequest = nullptr;     // 1 when the zone is conditioned this step
};

// Index of step s (1..N) in the daily schedules of the deck, whose hour 24 is stored as hour 0.
inline int scheduleIndex(int step, int stepsPerDay) { return step % stepsPerDay; }

void hvacsystem(EngineState& s, const PlantStep& in);

// Adds q x R(k, 450 + b, z) to T(k, z) for every zone z and k = 1..nk.
void superposeHeatInput(Rf& rf, int b, float q);

}  // namespace kelvra
