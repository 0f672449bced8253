#pragma once
// The services of the airflow network that the rest of the engine calls, and the steps of its
// solution (exposed so that they can be exercised one by one).
#include "base/array.h"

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

// Solution statuses of mix2.
enum NetworkStatus : int {
  kConverged = 0,
  kStalled = 1,       // pressures no longer change while the imbalance is above the bound
  kNoConvergence = 2, // the iteration limit was reached
  kDiverging = 3,     // also a singular system
  kNotANumber = 4,
  kPlusInfinity = 5,
  kMinusInfinity = 6,
};

// Room for the network's solutions of the deck's zones, taken before the year so that the hourly
// solutions allocate nothing.
void reserveNetwork(EngineState& s);

// Solves the network for the zones whose in-network flag is set and stores the flows of every open
// opening (group flow). t: zone temperatures of the previous step; wspeed m/s; wdir degrees;
// hour: the step of the day; status: one of NetworkStatus. An opening whose pressure-coefficient
// set is unknown stops the run.
void mix2(EngineState& s, const NetworkTemperatures& t, float wspeed, float wdir, int hour, int& status);

// Steps of the solution, working on the shared groups of the participating zones.
// Far-side pressures of every open opening.
void extp(EngineState& s);
// Flow coefficients of every open opening about its neutral plane.
void coeff(EngineState& s);
// One relaxed linearised solution; false when the system is singular.
bool initp(EngineState& s);
// One relaxed Newton step on the zones' flow imbalances; false when the system is singular.
bool solvep(EngineState& s);

// Real tests of a pressure: any not-a-number, plus infinity, minus infinity.
bool sisnan(float x);
bool posinf(float x);
bool neginf(float x);
// 0 for a finite pressure, else the status it gives (4, 5 or 6).
int pressureStatus(float x);

// The wind sector 1..8 of a direction in degrees (sector 1 from above 338 to 23 inclusive).
int windSector(float wdir);
// The hydrostatic start pressure of zone z.
float startPressure(const EngineState& s, int z);

}  // namespace kelvra
