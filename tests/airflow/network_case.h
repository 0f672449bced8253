#pragma once
// A small driver that runs one airflow-network solution from a case file, so the network's
// numerics can be tested apart from the deck and the hourly loop.
//
// A case file holds one record per line, fields separated by blanks, "#" starting a comment:
//   numerics MaxItV MaxIVI ConvV ConvVI UrfV
//   outdoor  temperature wind-speed wind-direction
//   cpset    number c1 c2 c3 c4 c5 c6 c7 c8
//   zone     zone floor ceiling-height volume temperature supply exhaust wind-reduction
//   opening  zone width cd percent low high cpset type exponent far-zone connection mid-height control
// Zones and openings are stored as the deck reader stores its zone, general-ventilation and
// opening cards; openings are numbered in their zone in file order.
#include <string>

#include "airflow/airflow.h"
#include "state.h"

namespace airflowtest {

struct CaseWeather {
  float outdoor = 20.0f;
  float windSpeed = 0.0f;
  float windDirection = 0.0f;
  kelvra::NetworkTemperatures t = kelvra::makeNetworkTemperatures();
};

// Sizes the state, reads the case and runs the network's preparation. Throws std::runtime_error
// naming the line of a malformed record.
CaseWeather loadCase(kelvra::EngineState& s, const std::string& path);
// The same from the text of a case.
CaseWeather loadCaseText(kelvra::EngineState& s, const std::string& text);
// The case folder of the tests.
std::string casePath(const std::string& name);

// Sets the flags as the hourly loop does before a solution: every listed zone takes part, fully
// open, every opening open.
void openEverything(kelvra::EngineState& s);
// One solution with the case's temperatures and wind; returns the status.
int solve(kelvra::EngineState& s, const CaseWeather& w, int hour = 1);

// Flow imbalance of a zone after a solution: openings in minus out plus the mechanical flows.
double imbalance(const kelvra::EngineState& s, int zone);

}  // namespace airflowtest
