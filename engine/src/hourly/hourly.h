#pragma once
// The hourly simulation: the run over the weather file day by day with its warm-up, the calendar,
// the time step and the advance of the zones' temperature series.
#include "airflow/airflow.h"
#include "base/cards.h"
#include "state.h"
#include "hourly/superposition.h"

namespace kelvra {

// Sizing of the groups the hourly loop and the results writer use: those the deck fills (before
// the first card) and those of the loop itself (after the deck).
void sizeHourlyDeckGroups(EngineState& s);
void sizeHourlyGroups(EngineState& s);

// The response tables of the loop (group rf). beginResponses clears them for nz zones with nk
// values per path; addResponse records R(1..nk, p, z) of path p (kind 1 temperature, 2 or 3 heat
// input); finishResponses builds the active-path lists. A path added twice for a zone replaces
// the earlier values.
void beginResponses(EngineState& s, int nz, int nk);
void addResponse(EngineState& s, int z, int p, int kind, const float* values);
void finishResponses(EngineState& s);
// Fills the tables from the zone model's response factors (the zone-response phase's seam).
void loadZoneResponses(EngineState& s);

// One weather record as the loop reads it.
struct WeatherRecord {
  int month = 0, day = 0;
  float drybulb = 0.0f, moisture = 0.0f, windSpeed = 0.0f, windDir = 0.0f;
  int cloud = 0;
  float diffuse = 0.0f, direct = 0.0f;
};
// Reads one record; throws IllegalData for a field that cannot be read.
WeatherRecord readWeatherRecord(const Card& card);

// Advances zone z's temperature series by one step.
void moveon(EngineState& s, int z);

// The loop's control state per zone (index 0 the outdoor air where it has one), set up once.
struct HourlyWork {
  int nz = 0, n = 0;             // zones, steps per day
  Vec1<int> coverAllDay[2];      // (z) coverings of windows and of roof windows drawn all day
  Vec2<int> ventAvailable;       // (step 1..N, z)
  Vec1<int> window, stick;       // (z) window state, steps since its last change
  Vec2<float> g;                 // (z, 0..nz) heat transport by air into z per K of zone a
  Vec1<float> airSpeed, airSpeedUncapped, inflow;  // (z)
  Vec1<float> louvre, louvre2, louvreEffect;        // (z)
  Vec1<int> conditioned;         // (z) conditioned this step
  Vec1<float> infiltration;      // (z) air changes A + B v f
  Vec1<float> vz;                // (z) the step's wind speed at the zone
  Vec1<float> tprev, tcur;       // (0..nz)
  Vec1<float> tstar, tpass;      // (z)
  Vec1<float> q;                 // (z) heat input by air
  Vec1<int> hasUncontrolled;     // (z) an opening of the zone stays open whatever its window does
  Vec1<int> fractionControl;     // (z) the opening fraction scales controlled openings to outdoors
  int month = 0;                 // the current month of the simulation (0 before the first day)
  bool warmDone = false;
  FMatrix m{limits::kMatrixDim, limits::kMatrixDim};
  FMatrix rhs{limits::kMatrixDim, 1};
  EliminationCache exchangeSystems;  // the air-exchange systems met so far
  // Work of the coupled solve and of the heat input by air, sized once for the zones.
  Vec1<double> totalConductance;  // (z)
  Vec2<int> inflowFrom;           // (1..count, z) the zones whose air flows into z
  Vec1<int> inflowCount;          // (z)
  std::vector<HeatInput> heatInputs;
  // The heat input by air solves one fixed system, the immediate responses R(1, 450 + b, z):
  // inverted once; exchangeSingular when it cannot be.
  FMatrix r1inv{limits::kMatrixDim, limits::kMatrixDim};
  bool exchangeSingular = false;
  NetworkTemperatures net = makeNetworkTemperatures();
};

void setUpWork(EngineState& s, HourlyWork& w);


// The hourly phase: the run over the weather file day by day, with its warm-up.
void perfrm(EngineState& s);

}  // namespace kelvra
