// Natural ventilation inside a time step.
#include "hourly/ventcontrol.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "hourly/bufferzones.h"
#include "base/constants.h"
#include "hourly/plant.h"
#include "hourly/psychro.h"

namespace kelvra {

namespace {

constexpr float kAirCapacityHour = static_cast<float>(kAirCapacityPerHour);
// Limits how often a comfort closing can ask for another pass. Once the fourth closing pass has
// run, only a changed opening fraction can keep the iteration going.
constexpr int kComfortPassLimit = 4;

bool inNetwork(const EngineState& s, int z) { return s.airflow.ventzones.venton(z) == 1; }

// A zone leaves the natural-ventilation network.
void leaveNetwork(EngineState& s, HourlyWork& w, int z) {
  Ventzones& vz = s.airflow.ventzones;
  // The count drops only while the flag is still set, so calling this twice for one zone keeps
  // nvent equal to the number of raised flags.
  if (vz.venton(z) == 1) {
    vz.venton(z) = 0;
    --vz.nvent;
  }
  w.airSpeed(z) = 0.0f;
  w.inflow(z) = 0.0f;
  // Clears the exchange in both directions, or the neighbours would go on receiving air from a
  // zone that has left. The outdoor term g(z, 0) is not written here; the caller sets it.
  for (int i = 1; i <= vz.nvzone; ++i) {
    const int a = vz.vzone(i);
    w.g(z, a) = 0.0f;
    w.g(a, z) = 0.0f;
  }
}

// The outdoor conductance of a zone whose openings are shut: the wind-driven infiltration alone.
// It reads w.vz, so outdoorConductance must have run for this step.
float closedConductance(const EngineState& s, const HourlyWork& w, int z) {
  return w.vz(z) * s.wininf.infb(z) * s.zones.zvol(z) * kAirCapacityHour;
}

void leaveWithClosedConductance(EngineState& s, HourlyWork& w, int z) {
  w.g(z, 0) = closedConductance(s, w, z);
  leaveNetwork(s, w, z);
}

bool anyOpen(const EngineState& s, int z) {
  for (int j = 1; j <= s.airflow.open1.nopen(z); ++j)
    if (s.airflow.type.oactive(z, j)) return true;
  return false;
}

// The free area of an opening, with f as a further reduction such as the zone's opening fraction.
// An opening 2 high and 1 wide with ofrac 0.5 and f 0.8 gives 0.8.
float openArea(const EngineState& s, int z, int j, float f) {
  const Geo& geo = s.airflow.geo;
  return (geo.ohigh(z, j) - geo.olow(z, j)) * geo.owidth(z, j) * s.airflow.open1.ofrac(z, j) * f;
}

bool controlled(const EngineState& s, int z, int j) { return s.airflow.type.ooper(z, j) == 1; }

// Solves the zones' air temperatures coupled by the air flows. False when the system is singular.
bool coupledSolve(EngineState& s, HourlyWork& w, float to) {
  // Each zone's temperature is its free-running value plus the louvre effect plus the response to
  // the air exchange of all zones, where immediate(c, z) is the rise in z per unit of heat put
  // into c. The unknown temperatures are gathered on the left. For one zone with T 30, immediate
  // 0.01, g(1, 0) 50 and outdoors at 20: m = 1 + 0.5 = 1.5, rhs = 30 + 20 * 0.5 = 40, so T =
  // 26.67.
  const int n = w.nz;
  const Rf& rf = s.rf;
  // Each zone's total conductance, and for each zone b the zones c whose air flows into it: the
  // sums below skip the terms that are zero, which leaves every sum as it was.
  Vec1<double>& total = w.totalConductance;
  Vec2<int>& from = w.inflowFrom;
  Vec1<int>& fromCount = w.inflowCount;
  for (int b = 1; b <= n; ++b) {
    total(b) = 0.0;
    for (int a = 0; a <= n; ++a) total(b) += static_cast<double>(w.g(b, a));
    int count = 0;
    for (int c = 1; c <= n; ++c)
      if (w.g(c, b) != 0.0f) from(++count, b) = c;
    fromCount(b) = count;
  }
  for (int z = 1; z <= n; ++z) {
    double rhs = static_cast<double>(rf.T(z)[1]) + static_cast<double>(w.louvreEffect(z));
    double outdoor = 0.0;
    for (int c = 1; c <= n; ++c) outdoor += static_cast<double>(w.g(c, 0)) * static_cast<double>(rf.immediate(c, z));
    rhs += static_cast<double>(to) * outdoor;
    w.rhs(z, 1) = static_cast<float>(rhs);
    for (int b = 1; b <= n; ++b) {
      // The heat zone b loses through its total conductance gives the positive term. The heat that
      // air at b's temperature brings into the zones c, through g(c, b), is subtracted below.
      double m = (z == b ? 1.0 : 0.0) + static_cast<double>(rf.immediate(b, z)) * total(b);
      for (int i = 1; i <= fromCount(b); ++i) {
        const int c = from(i, b);
        m -= static_cast<double>(rf.immediate(c, z)) * static_cast<double>(w.g(c, b));
      }
      w.m(z, b) = static_cast<float>(m);
    }
  }
  // The solver leaves the solution in w.rhs. tstar is written only after the status and every
  // value have passed, so a failure leaves it untouched and the caller can substitute its own
  // temperatures.
  if (w.exchangeSystems.solve(w.m, n, w.rhs) != 0) return false;
  for (int z = 1; z <= n; ++z)
    if (!std::isfinite(w.rhs(z, 1))) return false;
  for (int z = 1; z <= n; ++z) w.tstar(z) = w.rhs(z, 1);
  return true;
}

void solveNetwork(EngineState& s, HourlyWork& w, int step) {
  // The network starts from tprev rather than from the tstar of the running pass, so a second
  // solve in a step reflects changed openings and fractions, not the temperatures just found.
  for (int z = 0; z <= w.nz; ++z) w.net(z) = w.tprev(z);
  setOutdoorTemperature(w.net, w.tprev(0));
  int status = 0;
  const auto start = std::chrono::steady_clock::now();
  mix2(s, w.net, s.clim.wspd(step), s.clim.wdir(step), step, status);
  s.sysb.networkSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ++s.sysb.networkSolutions;
  applyNetwork(s, w, status);
}

}  // namespace

bool hasUncontrolledOpening(const EngineState& s, int z) {
  for (int j = 1; j <= s.airflow.open1.nopen(z); ++j)
    if (!controlled(s, z, j)) return true;
  return false;
}

bool hasFractionControl(const EngineState& s, int z) {
  for (int j = 1; j <= s.airflow.open1.nopen(z); ++j)
    if (controlled(s, z, j) && s.airflow.type.oadj(z, j) == 0) return true;
  return false;
}

void networkReset(EngineState& s, HourlyWork& w) {
  // Zones that left the network, reduced fractions and closed openings last for one step only. The
  // window state and its stickiness count are not touched, because windowControl carries them from
  // step to step.
  Ventzones& vz = s.airflow.ventzones;
  for (int z = 1; z <= w.nz; ++z) {
    w.airSpeed(z) = 0.0f;
    w.inflow(z) = 0.0f;
    w.louvre(z) = w.louvre2(z) = w.louvreEffect(z) = 0.0f;
  }
  // Valid because the loop below raises the flag of each listed zone; leaveNetwork counts down
  // from here.
  vz.nvent = vz.nvzone;
  for (int i = 1; i <= vz.nvzone; ++i) {
    const int z = vz.vzone(i);
    vz.venton(z) = 1;
    vz.ventfac(z) = 1.0f;
    for (int j = 1; j <= s.airflow.open1.nopen(z); ++j) s.airflow.type.oactive(z, j) = 1;
  }
  for (int i = 1; i <= s.sysa.ncondz; ++i) w.conditioned(s.sysa.condz(i)) = 0;
}

void windowControl(EngineState& s, HourlyWork& w, int step) {
  const float to = s.common.texc(0, step);
  for (int z = 1; z <= w.nz; ++z) {
    const float t = s.rf.T(z)[1];
    if (!w.ventAvailable(step, z)) {
      w.window(z) = 0;
      ++w.stick(z);
    } else if (w.stick(z) < s.additionalcontrol.stickiness) {
      ++w.stick(z);
    } else if (w.window(z)) {
      if (t <= to || t <= s.var.v(16, z)) {
        w.window(z) = 0;
        w.stick(z) = 1;
      }
    } else if (t >= s.var.v(15, z) && t > to - 4.0f) {
      w.window(z) = 1;
      w.stick(z) = 1;
    }
  }
}

void outdoorConductance(EngineState& s, HourlyWork& w, int step) {
  const float v = s.clim.wspd(step);
  for (int z = 1; z <= w.nz; ++z) {
    const float vz = v * s.wind.wsred(z);
    w.vz(z) = vz;
    w.infiltration(z) = s.wininf.infa(z) + s.wininf.infb(z) * v * s.wind.wsred(z);
    // Wipes the zone-to-zone exchange left by the step before. Zones in the network get theirs
    // back from applyNetwork.
    for (int a = 1; a <= w.nz; ++a) w.g(z, a) = 0.0f;
    const float b = s.wininf.infb(z);
    float ach = vz * b;
    // A zone with an uncontrolled opening keeps its place in the network whatever its window does,
    // so its value here stays at infiltration until the network is solved.
    if (!w.hasUncontrolled(z)) {
      if (!w.window(z)) {
        if (inNetwork(s, z)) leaveNetwork(s, w, z);
      } else if (!inNetwork(s, z)) {
        const float a605 = s.var.v(17, z), b605 = s.var.v(18, z);
        // An open window outside the network gets an air change rate from a wind correlation. The
        // square root form above 1 and the linear form below it meet at vz = 1, where both give
        // a605 + b605 + b. With a605 2 and b605 3, vz = 4 gives 2 + 6 plus infiltration.
        ach = vz > 1.0f ? a605 + b605 * std::sqrt(vz) + vz * b : vz * b605 + vz * b + a605;
      }
    }
    // Written after leaveNetwork, which does not touch the outdoor term. Supply air is added to
    // the infiltration or window exchange.
    w.g(z, 0) = kAirCapacity * s.airflow.flow.msupply(z) + s.zones.zvol(z) * ach * kAirCapacityHour;
  }
}

void openingStates(EngineState& s, HourlyWork& w) {
  // This function only closes openings; networkReset is what opens them. An opening shut in one
  // pass therefore stays shut for the rest of the step, even if the condition that shut it goes
  // away.
  const Ventzones& vz = s.airflow.ventzones;
  Type& type = s.airflow.type;
  for (int i = 1; i <= vz.nvzone; ++i) {
    const int z = vz.vzone(i);
    const int nopen = s.airflow.open1.nopen(z);
    if (!inNetwork(s, z)) {
      for (int j = 1; j <= nopen; ++j) type.oactive(z, j) = 0;
    } else if (!w.window(z) || w.conditioned(z)) {
      for (int j = 1; j <= nopen; ++j)
        if (controlled(s, z, j)) type.oactive(z, j) = 0;
    } else {
      for (int j = 1; j <= nopen; ++j) {
        const int a = type.oadj(z, j);
        if (!controlled(s, z, j) || !type.oactive(z, j) || a == 0) continue;
        // An opening between two zones needs both sides willing: it shuts when the neighbour's
        // window is closed, or the neighbour is conditioned or out of the network. Outdoor
        // openings (oadj 0) were skipped above.
        if (!w.window(a) || w.conditioned(a) || !inNetwork(s, a)) type.oactive(z, j) = 0;
      }
    }
  }
  // Runs as a second loop so that the opening states of all zones are settled before any zone is
  // dropped for having none open.
  for (int i = 1; i <= vz.nvzone; ++i) {
    const int z = vz.vzone(i);
    if (inNetwork(s, z) && !anyOpen(s, z)) leaveWithClosedConductance(s, w, z);
  }
  if (!s.airflow.horizontalopenings.present) return;
  // A zone whose only open openings are hatches cannot balance its flows: it leaves, and the
  // hatches that lead back to it from the zones they join close too.
  for (int i = 1; i <= vz.nvzone; ++i) {
    const int z = vz.vzone(i);
    if (!inNetwork(s, z)) continue;
    const int nopen = s.airflow.open1.nopen(z);
    bool vertical = false;
    for (int j = 1; j <= nopen; ++j)
      if (type.oactive(z, j) && type.otype(z, j) == 1) vertical = true;
    if (vertical) continue;
    leaveWithClosedConductance(s, w, z);
    for (int j = 1; j <= nopen; ++j) {
      if (!type.oactive(z, j)) continue;
      type.oactive(z, j) = 0;
      const int a = type.oadj(z, j);
      if (a == 0) continue;
      for (int k = 1; k <= s.airflow.open1.nopen(a); ++k)
        if (type.oadj(a, k) == z && (type.otype(a, k) == 2 || type.otype(a, k) == 3)) type.oactive(a, k) = 0;
    }
  }
}

void opaqueLouvres(EngineState& s, HourlyWork& w, int step) {
  const Ventzones& vz = s.airflow.ventzones;
  const Type& type = s.airflow.type;
  bool any = false;
  for (int i = 1; i <= vz.nvzone; ++i) {
    const int z = vz.vzone(i);
    // Reset before the network test, so a zone that has left since the last pass contributes no
    // heat.
    w.louvre(z) = 0.0f;
    if (!type.zlouvre(z) || !inNetwork(s, z)) continue;
    for (int j = 1; j <= s.airflow.open1.nopen(z); ++j) {
      const int path = type.olouvrePath(z, j);
      if (!type.oactive(z, j) || path <= 0) continue;
      const float u = s.bss.uval(type.olouvreConstruction(z, j));
      const LouvreHeat h = calcopaquelouvres(s.stuff.tlast(z), s.common.texc(100 + path, step), u,
                                             openArea(s, z, j, vz.ventfac(z)), type.odirsol(z, j), type.odifsol(z, j));
      w.louvre(z) += h.q;
      w.louvre2(z) += h.q2;
      any = true;
    }
  }
  // Cleared ahead of the early return; otherwise the effect of an earlier pass would stay in the
  // right-hand side of coupledSolve once the last louvre has closed.
  for (int c = 1; c <= w.nz; ++c) w.louvreEffect(c) = 0.0f;
  if (!any) return;
  for (int c = 1; c <= w.nz; ++c) {
    double sum = 0.0;
    for (int i = 1; i <= vz.nvzone; ++i) {
      const int z = vz.vzone(i);
      // Turns louvre heat in zone z into a temperature rise in zone c with the same factors
      // coupledSolve uses. 200 units of heat at a factor of 0.002 raise c by 0.4.
      sum += static_cast<double>(w.louvre(z)) * static_cast<double>(s.rf.immediate(z, c));
    }
    w.louvreEffect(c) = static_cast<float>(sum);
  }
}

void applyNetwork(EngineState& s, HourlyWork& w, int status) {
  const Ventzones& vz = s.airflow.ventzones;
  const Type& type = s.airflow.type;
  const float shielding = s.ventfactors.shielding;
  // Replaces the values of the previous solution. This loop must finish before flows are added
  // below, because it clears g(a, z) as well as g(z, a) and would wipe flows already entered for
  // an earlier zone.
  for (int i = 1; i <= vz.nvzone; ++i) {
    const int z = vz.vzone(i);
    if (!inNetwork(s, z)) continue;
    w.g(z, 0) = closedConductance(s, w, z);
    for (int k = 1; k <= vz.nvzone; ++k) {
      const int a = vz.vzone(k);
      if (!inNetwork(s, a)) continue;
      w.g(z, a) = 0.0f;
      w.g(a, z) = 0.0f;
    }
  }
  const int method = s.additionalcontrol.airSpeedMethod;
  for (int i = 1; i <= vz.nvzone; ++i) {
    const int z = vz.vzone(i);
    w.airSpeed(z) = 0.0f;
    w.inflow(z) = 0.0f;
    if (!inNetwork(s, z)) continue;
    w.g(z, 0) += kAirCapacity * s.airflow.flow.msupply(z);
    float largest = 0.0f, sum = 0.0f;
    int found = 0;
    for (int j = 1; j <= s.airflow.open1.nopen(z); ++j) {
      if (!type.oactive(z, j)) continue;
      const float qin = s.airflow.flow.qin(z, j), qout = s.airflow.flow.qout(z, j);
      const int a = type.oadj(z, j);
      // The opening fraction scales only controlled openings to outdoors; openings between zones
      // and uncontrolled ones keep their full area.
      const float f = (a != 0 || !controlled(s, z, j)) ? 1.0f : vz.ventfac(z);
      // Inflow and outflow through one opening count as separate jets. With qin 0.6, qout 0.2,
      // shielding 0.5 and area 0.5 the speeds are 0.6 and 0.2, so method 1 gives 0.6 and method 2
      // gives 0.4.
      for (float q : {qin, qout}) {
        if (q <= 0.0f) continue;
        const float area = openArea(s, z, j, f);
        const float speed = area > 0.0f ? q * shielding / area : 0.0f;
        largest = std::max(largest, speed);
        sum += speed;
        ++found;
      }
      // Only inflow enters the balance of zone z, at the temperature of the side it comes from.
      w.g(z, a) += kAirCapacity * shielding * qin;
      if (a == 0) w.inflow(z) += shielding * qin;
    }
    // Method 1 takes the fastest jet, method 2 the mean of the jets; any other method (only a
    // deck without the shielding card has one, and its flows carry no speed) gives still air.
    float speed = 0.0f;
    if (method == 1) speed = largest;
    else if (method == 2) speed = found > 0 ? sum / static_cast<float>(found) : 0.0f;
    // A diverging solution loses its air speed, while its conductances stay in use.
    if (status == kDiverging) speed = 0.0f;
    speed = std::min(speed, w.vz(z));
    w.airSpeedUncapped(z) = speed;
    w.airSpeed(z) = std::min(speed, limits::kMaxFanSpeed);
  }
}

bool openingFraction(EngineState& s, HourlyWork& w, int pass) {
  const Additionalcontrol& ac = s.additionalcontrol;
  const float tf = ac.heatMonths(w.month) == 1 ? ac.openHighTemp : ac.openLowTemp;
  const float factor = ac.openFactor;
  Ventzones& vz = s.airflow.ventzones;
  bool changed = false;
  for (int i = 1; i <= vz.nvzone; ++i) {
    const int z = vz.vzone(i);
    if (!w.window(z) || !w.fractionControl(z) || !inNetwork(s, z)) continue;
    // tpass holds the temperatures of the previous pass and is filled only from the second pass
    // on, so the tests below check the pass number before reading it.
    const float t = w.tstar(z), tp = w.tpass(z);
    float& fraction = vz.ventfac(z);
    if (t <= tf) {
      // Shrinks on the first pass, and later only while the temperature still responds by more
      // than 0.05. With a factor of 0.5 the fraction goes 1, 0.5, 0.25; a rise of over 0.5 above
      // the threshold brings it back one stage, never past 1.
      if (pass == 1 || std::fabs(t - tp) > 0.05f) {
        fraction *= factor;
        changed = true;
      }
    } else if (pass > 1 && tp > tf && t > tp + 0.5f && fraction < 1.0f) {
      fraction = std::min(1.0f, fraction / factor);
      changed = true;
    }
  }
  return changed;
}

bool comfortRule(EngineState& s, HourlyWork& w, int step, bool& rerun) {
  if (!s.sysa.hvac || s.additionalcontrol.coolMonths(w.month) != 1) return false;
  const int sched = scheduleIndex(step, w.n);
  const float leeway = s.additionalcontrol.coolLeeway;
  bool closed = false;
  for (int i = 1; i <= s.sysa.ncondz; ++i) {
    const int z = s.sysa.condz(i);
    const float upper = s.sysa.cool(sched, z);
    float c = upper;
    // The leeway is added to the set point, with 28.5 as the highest base: with a leeway of 2, a
    // set point of 26 gives 28 and one of 30 gives 30.5. From 99 up the value is used unchanged.
    if (c <= 28.5f) c = c + leeway;
    else if (c < 99.0f) c = 28.5f + leeway;
    const float wz = s.sysb.wzone(z);
    int ok = checkcondition(w.tstar(z), c, upper, w.airSpeed(z), wz);
    if (ok) {
      s.ceilingfans.fanOn(z) = 0;
      w.conditioned(z) = 0;
      continue;
    }
    // The natural air speed is tried first, then the ceiling fan's. Only if both fail is the zone
    // conditioned.
    if (s.ceilingfans.speed(z) > 0.0f) {
      ok = checkcondition(w.tstar(z), c, upper, s.ceilingfans.speed(z), wz);
      s.ceilingfans.fanOn(z) = ok ? 1 : 0;
      if (ok) {
        w.conditioned(z) = 0;
        continue;
      }
    }
    w.conditioned(z) = 1;
    // Nothing in the iteration reopens a window, so a zone can be closed here at most once in a
    // step.
    if (w.window(z)) {
      w.window(z) = 0;
      closed = true;
      ++s.sysb.comfortClosings;
      // Outside the network a new outdoor conductance is enough. Inside it the flows change for
      // the neighbours too, so the network must be solved again; a zone with uncontrolled openings
      // stays in, and openingStates shuts its controlled ones on the next pass.
      if (!inNetwork(s, z)) {
        w.g(z, 0) = closedConductance(s, w, z);
      } else {
        rerun = true;
        if (!w.hasUncontrolled(z)) leaveWithClosedConductance(s, w, z);
      }
    }
  }
  return closed;
}

int ventilationIteration(EngineState& s, HourlyWork& w, int step) {
  const float to = s.common.texc(0, step);
  bool rerun = true;
  int fractionPasses = 0, comfortPasses = 0;
  const int fractionLimit = s.additionalcontrol.openIterations;
  int pass = 1;
  for (;; ++pass) {
    openingStates(s, w);
    opaqueLouvres(s, w, step);
    // The network is solved on the first pass and then only after a fraction or a networked window
    // has changed. The temperatures are solved on every pass.
    if (s.airflow.ventzones.nvent > 0 && rerun) {
      solveNetwork(s, w, step);
      rerun = false;
    }
    if (!coupledSolve(s, w, to)) {
      // A singular exchange system keeps the free-running temperatures of the step.
      ++s.sysb.singularExchange;
      for (int z = 1; z <= w.nz; ++z) w.tstar(z) = s.rf.T(z)[1] + w.louvreEffect(z);
    }
    bool fractionChanged = false;
    if (fractionPasses < fractionLimit) {
      fractionChanged = openingFraction(s, w, pass);
      if (fractionChanged) {
        ++fractionPasses;
        rerun = true;
      }
    }
    const bool closed = comfortRule(s, w, step, rerun);
    if (closed) ++comfortPasses;
    // Each rule has its own limit, and either one can ask for another pass. A pass in which
    // neither changes anything ends the loop.
    const bool again = (fractionChanged && fractionPasses < fractionLimit) || (closed && comfortPasses < kComfortPassLimit);
    if (!again) break;
    for (int z = 1; z <= w.nz; ++z) w.tpass(z) = w.tstar(z);
  }
  s.sysb.ventPasses += pass;
  s.sysb.maxVentPasses = std::max(s.sysb.maxVentPasses, pass);
  return pass;
}

void ventilationControl(EngineState& s, HourlyWork& w, int step) {
  // The reset must come first, as it would put back zones that outdoorConductance takes out. That
  // function in turn needs the new window states, and the iteration needs the reduced wind speeds
  // it stores.
  networkReset(s, w);
  windowControl(s, w, step);
  outdoorConductance(s, w, step);
  ventilationIteration(s, w, step);
}

}  // namespace kelvra
