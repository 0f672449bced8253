#pragma once
// Flows of the airflow network from its settled pressures, the single-sided ventilation estimate,
// the per-zone and whole-network totals, and the hourly flow report.
#include "state.h"

namespace kelvra {

// Flows of every open opening from the settled pressures, the single-sided correction, the totals
// and, when switched on, one block of the flow report. Called by mix2 at the end of every solution.
void flowrate(EngineState& s, int hour, int status);

// Whole-network sums of the participating zones: flows through openings to outdoors, mechanical
// supply and mechanical exhaust (m3/s, all non-negative).
struct FlowTotals {
  double infiltration = 0.0, exfiltration = 0.0, supply = 0.0, exhaust = 0.0;
};
FlowTotals flowTotals(const EngineState& s);
// One block of the flow report for the current solution (written to the flow report file).
void writeFlowReport(EngineState& s, int hour, int status);

}  // namespace kelvra
