// Stand-in for the airflow network until the network itself is built: it prepares nothing and
// reports a converged solution with no flows.
#include "airflow.h"

#include "state.h"

namespace kelvra {

NetworkTemperatures makeNetworkTemperatures() { return NetworkTemperatures(0, limits::kZones + 1, 0.0f); }

void setOutdoorTemperature(NetworkTemperatures& t, float outdoor) {
  t(0) = outdoor;
  t(limits::kZones + 1) = outdoor;
}

void checkventinput(EngineState& s) { s.airflow.others.counter = 0; }

void mix2(EngineState& s, const NetworkTemperatures&, float, float, int, int& status) {
  s.airflow.flow.qin.fill(0.0f);
  s.airflow.flow.qout.fill(0.0f);
  status = 0;
}

}  // namespace kelvra
