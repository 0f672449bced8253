#pragma once
// The services of the airflow network that the rest of the engine calls.
#include "array.h"

namespace kelvra {

struct EngineState;

// Temperatures handed to the network for one solution, indexes 0..151: zones 1..150 by zone
// number; the outdoor air at index 0 and, the same value, at index 151 (the network reads it
// there).
using NetworkTemperatures = Vec1<float>;
NetworkTemperatures makeNetworkTemperatures();
void setOutdoorTemperature(NetworkTemperatures& t, float outdoor);

// Prepares the network's derived opening data from the ventilation cards already stored. Called
// once by the deck reader after the deck is closed and before the output files are opened. Writes
// no message, opens no file and never stops the run.
void checkventinput(EngineState& s);

// Solves the network for the zones whose in-network flag is set and stores the flows of every open
// opening (group flow). t: zone temperatures of the previous step; wspeed m/s; wdir degrees;
// hour: the step of the day; status: 0 converged, 1 stalled, 2 no convergence, 3 diverging,
// 4/5/6 a pressure became NaN/+inf/-inf. An opening whose pressure-coefficient set is unknown
// stops the run.
void mix2(EngineState& s, const NetworkTemperatures& t, float wspeed, float wdir, int hour, int& status);

}  // namespace kelvra
