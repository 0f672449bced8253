#pragma once
// Natural ventilation inside a time step: windows with their stickiness, the air exchange of each
// zone with outdoors, and the iteration over the airflow network with the opening fractions, the
// opaque louvres and the comfort rule, until the zones' air temperatures settle.
//
// The network's own flags are the state: a zone takes part in the network while its `venton` is
// 1 (`nvent` counts them), its `ventfac` is its opening fraction, and an opening is open while its
// `oactive` is 1. An opening with `ooper` 1 follows its zone's window (a controlled opening); one
// with `ooper` 0 stays open whatever the window does (uncontrolled).
#include "hourly/hourly.h"

namespace kelvra {

// Steps 7 to 10 of a time step, in their order: network reset, windows, outdoor conductances and
// the ventilation iteration. Leaves the settled temperatures in w.tstar.
void ventilationControl(EngineState& s, HourlyWork& w, int step);

// The parts, for the tests.
void networkReset(EngineState& s, HourlyWork& w);
void windowControl(EngineState& s, HourlyWork& w, int step);
void outdoorConductance(EngineState& s, HourlyWork& w, int step);
void openingStates(EngineState& s, HourlyWork& w);
void opaqueLouvres(EngineState& s, HourlyWork& w, int step);
// The conductances and air speeds from the flows of a network solution with the given status.
void applyNetwork(EngineState& s, HourlyWork& w, int status);
// One pass's opening-fraction rule; true when it changed a fraction.
bool openingFraction(EngineState& s, HourlyWork& w, int pass);
// One pass's comfort rule; true when it closed a window (rerun set when the network must solve again).
bool comfortRule(EngineState& s, HourlyWork& w, int step, bool& rerun);
// Passes of the iteration: returns the number of passes run.
int ventilationIteration(EngineState& s, HourlyWork& w, int step);

// The zone has an opening that stays open whatever its window does.
bool hasUncontrolledOpening(const EngineState& s, int z);
// The zone has a controlled opening to outdoors, the openings its opening fraction scales.
bool hasFractionControl(const EngineState& s, int z);

}  // namespace kelvra
