#pragma once
// The multi-zone transport model of passive scalars (contaminant or moisture concentrations)
// carried by the airflow network's flows. The hourly loop does not run it; it is kept complete so
// that it can be switched on. Zones run over 1..nzones; time is in the units of the deck's
// Runge-Kutta step.
#include <iosfwd>
#include <vector>

#include "base/array.h"

namespace kelvra {

struct EngineState;

// For each scalar k: bounds the zone concentrations c(zone, k) below by 1e-30, builds the transport
// terms of the hour and integrates them from 0 to 0.0666667 x count with the deck's step.
void contam(EngineState& s, Vec2<float>& c, int count, int hour);

// Reads the scalars of the model: prompts on the message output, answers from `answers` in list
// form: the number of scalars; for each its name (10 characters) and the name of its hourly file
// (created in the program folder, headed by a line of 54 "="); then for every zone and scalar a
// scale factor and 24 hourly source values, stored scaled. Unreadable answers stop the run.
void input(EngineState& s, std::istream& answers);

// Both w1 and w2 receive the saturation humidity ratio (kg/kg) of air at t degrees C.
void init_con(float t, float& w1, float& w2);

// The transport matrix g and constant term sv of scalar k at the hour (1..24), from the flows of
// the last network solution, the mechanical flows, the sources and the outdoor concentration.
void coeff_con(EngineState& s, int k, int hour);

// Rates of change of the zone concentrations c (indexes 1..nzones).
void dcdt(const EngineState& s, double t, const std::vector<double>& c, std::vector<double>& d);

// c = c0 carried from t0 to t1 by int((t1 - t0) / dt) classical fourth-order Runge-Kutta steps.
void rk(const EngineState& s, const std::vector<double>& c0, std::vector<double>& c, double t0, double t1, double dt);

}  // namespace kelvra
