// One time step of the hourly simulation, in its fixed order: excitations, thermostat flags,
// coverings, solar gains, superposition, windows and natural ventilation with the comfort rule,
// heat carried by air, special zones, plant, and the end of the step.
#include <cmath>

#include "fortran.h"
#include "hourly.h"
#include "plant.h"
#include "psychro.h"
#include "results.h"
#include "solar.h"

namespace kelvra {

namespace {

constexpr float kAirCapacity = 1207.0f;        // J/(m3 K)
// Turns a volume in m3 times air changes per hour into W/K: 100 m3 at one change per hour gives
// about 33.5 W/K.
constexpr float kAirCapacityHour = 0.33534538f;  // 1207 / 3600

// The heat excitations are rebuilt from the temperature excitations, which never fill the
// heat-input paths: this clears them before the gains are added.
void rebuildExcitations(EngineState& s, int step) {
  for (int p = 0; p <= limits::kPaths; ++p) s.stuff.hexc(p, step) = s.common.texc(p, step);
}

// A setpoint of -99 for heating or 99 for cooling means off. The flag goes to 1 in the step where
// either setpoint comes on, otherwise to 0 while either is off, and keeps its value when both are
// set. Step 1 is compared with the last step of the day's schedule.
void thermostatFlags(EngineState& s, int step, int n) {
  if (!s.sysa.hvac) return;
  const int now = scheduleIndex(step, n), before = scheduleIndex(step == 1 ? n : step - 1, n);
  for (int z = 1; z <= s.zones.nzones; ++z) {
    if (!s.sysa.heated(z) && !s.sysa.cooled(z)) continue;
    const float low = s.sysa.heat(now, z), high = s.sysa.cool(now, z);
    const float lowBefore = s.sysa.heat(before, z), highBefore = s.sysa.cool(before, z);
    int& flag = s.stuff.thermoOn(z);
    if ((lowBefore == -99.0f && low != -99.0f) || (highBefore == 99.0f && high != 99.0f)) flag = 1;
    else if (low == -99.0f || high == 99.0f) flag = 0;
  }
}

// Set 0 reads its settings from v(1..3), set 1 from v(5..7). The flag is 1 in the period from c to
// o, which may run past midnight; outside it the flag is 0 when the outdoor air is at or below td
// and 2 when it is warmer. With c equal to o only the temperature decides.
void coveringFlags(EngineState& s, HourlyWork& w, int step) {
  const int h = step - 1;
  const float to = s.clim.tdb(step);
  for (int z = 1; z <= w.nz; ++z) {
    for (int set = 0; set < 2; ++set) {
      if (w.coverAllDay[set](z)) continue;
      const int base = set == 0 ? 1 : 5;
      const int c = static_cast<int>(s.var.v(base, z)), o = static_cast<int>(s.var.v(base + 1, z));
      const float td = s.var.v(base + 2, z);
      int flag = 2;
      if (c < o) {
        if (c < h && h <= o) flag = 1;
        else if (to <= td) flag = 0;
      } else if (o < c) {
        // The period wraps past midnight here, so the hours between o and c are the ones outside
        // it. With c 22 and o 7, h 23 gives flag 1 while h 12 falls to the temperature test.
        if (o < h && h <= c) {
          if (to <= td) flag = 0;
        } else {
          flag = 1;
        }
      } else if (to <= td) {
        flag = 0;
      }
      (set == 0 ? s.stuff.winCover : s.stuff.roofCover)(step, z) = flag;
    }
  }
}

// Adds the response of each active path to the zone temperatures, T(z)[1] being this step and
// higher indices the steps ahead. Paths of kind 2 and 3 are driven by the heat itself, the others
// by the change of temperature since the step before: 22 to 23.5 gives an excitation of 1.5. The
// excitations of the step must be complete before this runs.
void superpose(EngineState& s, int step, int n) {
  Rf& rf = s.rf;
  const float start = s.common.startTemperature;
  // Step 1 of the next day needs these values as its predecessor, and the day table is overwritten
  // as that day proceeds.
  if (step == n)
    for (int p = 0; p <= limits::kPaths; ++p) s.common.texcLast(p) = s.common.texc(p, step);
  const int nk = rf.nk;
  for (int z = 1; z <= rf.nz; ++z) {
    // Counted up before use, so the very first step of a zone sees 1 and measures its change from
    // the start temperature.
    const int count = ++rf.stepCount[static_cast<std::size_t>(z - 1)];
    float* t = rf.T(z);
    const int end = rf.activeBegin[static_cast<std::size_t>(z)];
    for (int i = rf.activeBegin[static_cast<std::size_t>(z - 1)]; i < end; ++i) {
      const int p = rf.activePath[static_cast<std::size_t>(i)];
      const int kind = rf.activeKind[static_cast<std::size_t>(i)];
      float e;
      if (kind == 2 || kind == 3) {
        e = s.stuff.hexc(p, step);
      } else {
        const float now = s.common.texc(p, step);
        if (count == 1) e = now - start;
        else if (step == 1) e = now - s.common.texcLast(p);
        else e = now - s.common.texc(p, step - 1);
      }
      if (e == 0.0f) continue;
      const float* r = rf.R(rf.activeOffset[static_cast<std::size_t>(i)]);
      for (int k = 1; k <= nk; ++k) t[k] += e * r[k];
    }
  }
}

// A zone leaves the natural-ventilation network.
void leaveNetwork(EngineState& s, HourlyWork& w, int z) {
  // The test keeps networkCount right when a zone is taken out twice.
  if (w.inNetwork(z)) {
    w.inNetwork(z) = 0;
    --w.networkCount;
  }
  w.airSpeed(z) = 0.0f;
  w.inflow(z) = 0.0f;
  // Air exchange with the other ventilation zones is cleared in both directions; the outdoor entry
  // g(z, 0) is left to the caller.
  const Ventzones& vz = s.airflow.ventzones;
  for (int i = 1; i <= vz.nvzone; ++i) {
    const int a = vz.vzone(i);
    w.g(z, a) = 0.0f;
    w.g(a, z) = 0.0f;
  }
}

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

// f is a further share on top of the opening's own fraction, normally the zone's value from
// openingFraction.
float openArea(const EngineState& s, int z, int j, float f) {
  const Geo& geo = s.airflow.geo;
  return (geo.ohigh(z, j) - geo.olow(z, j)) * geo.owidth(z, j) * s.airflow.open1.ofrac(z, j) * f;
}

// Puts all ventilation zones back into the network with their openings active and fully open. The
// later rules of the step only take openings away, so without this a closing would last beyond its
// step. The window states are not touched, since windowControl carries them from step to step.
void networkReset(EngineState& s, HourlyWork& w) {
  const Ventzones& vz = s.airflow.ventzones;
  for (int z = 1; z <= w.nz; ++z) {
    w.airSpeed(z) = 0.0f;
    w.inflow(z) = 0.0f;
    w.louvre(z) = w.louvre2(z) = w.louvreEffect(z) = 0.0f;
  }
  w.networkCount = vz.nvzone;
  for (int i = 1; i <= vz.nvzone; ++i) {
    const int z = vz.vzone(i);
    w.inNetwork(z) = 1;
    w.fraction(z) = 1.0f;
    for (int j = 1; j <= s.airflow.open1.nopen(z); ++j) s.airflow.type.oactive(z, j) = 1;
  }
  for (int i = 1; i <= s.sysa.ncondz; ++i) w.conditioned(s.sysa.condz(i)) = 0;
}

// Windows open and close at different temperatures, judged on the zone temperature before any air
// exchange of this step. A change sets stick to 1, and with a stickiness of 3 the next two steps
// only count up, so the third is the first that may change it again. Loss of availability closes
// the window at once, whatever the count.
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
      // Opening is allowed while the outdoor air is less than 4 K warmer than the zone: at 26
      // degrees inside, up to just below 30 outside.
      w.window(z) = 1;
      w.stick(z) = 1;
    }
  }
}

// Starts each zone with its wind leakage and supply air, and adds a fitted wind curve for an open
// window outside the network. Zones in the network get their value replaced by applyNetwork when
// the network is solved. A closed zone without uncontrolled openings leaves the network here.
void outdoorConductance(EngineState& s, HourlyWork& w, int step) {
  const float v = s.clim.wspd(step);
  for (int z = 1; z <= w.nz; ++z) {
    const float vz = v * s.wind.wsred(z);
    w.vz(z) = vz;
    w.infiltration(z) = s.wininf.infa(z) + s.wininf.infb(z) * v * s.wind.wsred(z);
    for (int a = 1; a <= w.nz; ++a) w.g(z, a) = 0.0f;
    const float b = s.wininf.infb(z);
    float ach = vz * b;
    if (!w.hasUncontrolled(z)) {
      if (!w.window(z)) {
        if (w.inNetwork(z)) leaveNetwork(s, w, z);
      } else if (!w.inNetwork(z)) {
        const float a605 = s.var.v(17, z), b605 = s.var.v(18, z);
        // The square root serves winds above 1 and a straight line those below; both give a605 +
        // b605 + b at exactly 1, so the curve has no jump.
        ach = vz > 1.0f ? a605 + b605 * std::sqrt(vz) + vz * b : vz * b605 + vz * b + a605;
      }
    }
    w.g(z, 0) = kAirCapacity * s.airflow.flow.msupply(z) + s.zones.zvol(z) * ach * kAirCapacityHour;
  }
}

// Decides which openings take part in the next network solution. It only switches openings off, so
// repeated passes within a step can shrink the network but not enlarge it.
void openingStates(EngineState& s, HourlyWork& w) {
  const Ventzones& vz = s.airflow.ventzones;
  Type& type = s.airflow.type;
  for (int i = 1; i <= vz.nvzone; ++i) {
    const int z = vz.vzone(i);
    const int nopen = s.airflow.open1.nopen(z);
    if (!w.inNetwork(z)) {
      for (int j = 1; j <= nopen; ++j) type.oactive(z, j) = 0;
    } else if (!w.window(z) || w.conditioned(z)) {
      // Openings marked in ooper stay active even when the zone's window is closed or the zone is
      // conditioned.
      for (int j = 1; j <= nopen; ++j)
        if (!type.ooper(z, j)) type.oactive(z, j) = 0;
    } else {
      for (int j = 1; j <= nopen; ++j) {
        // Adjacent zone 0 is the outdoors, which has no window state to check. An opening to
        // another zone needs that zone to be open as well.
        const int a = type.oadj(z, j);
        if (type.ooper(z, j) || !type.oactive(z, j) || a == 0) continue;
        if (!w.window(a) || w.conditioned(a) || !w.inNetwork(a)) type.oactive(z, j) = 0;
      }
    }
  }
  // A separate loop, so that the one above judges all zones against the same network before any of
  // them leaves it.
  for (int i = 1; i <= vz.nvzone; ++i) {
    const int z = vz.vzone(i);
    if (w.inNetwork(z) && !anyOpen(s, z)) leaveWithClosedConductance(s, w, z);
  }
  if (!s.airflow.horizontalopenings.present) return;
  for (int i = 1; i <= vz.nvzone; ++i) {
    const int z = vz.vzone(i);
    if (!w.inNetwork(z)) continue;
    const int nopen = s.airflow.open1.nopen(z);
    // With horizontal openings present, a zone stays in the network only if it has an active
    // opening of type 1.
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
      // The neighbour lists the same opening from its own side, so its entries of type 2 or 3
      // towards z are switched off too.
      for (int k = 1; k <= s.airflow.open1.nopen(a); ++k)
        if (type.oadj(a, k) == z && (type.otype(a, k) == 2 || type.otype(a, k) == 3)) type.oactive(a, k) = 0;
    }
  }
}

// Finds the heat that active opaque louvres bring into each zone, from the zone temperature of the
// step before and the sol-air temperature of the louvre's wall path, then the temperature change
// it causes in every zone through the immediate responses.
void opaqueLouvres(EngineState& s, HourlyWork& w, int step) {
  const Ventzones& vz = s.airflow.ventzones;
  const Type& type = s.airflow.type;
  bool any = false;
  for (int i = 1; i <= vz.nvzone; ++i) {
    const int z = vz.vzone(i);
    w.louvre(z) = 0.0f;
    if (!w.inNetwork(z)) continue;
    for (int j = 1; j <= s.airflow.open1.nopen(z); ++j) {
      const int path = type.olouvrePath(z, j);
      if (!type.oactive(z, j) || path <= 0) continue;
      const float u = s.bss.uval(type.olouvreConstruction(z, j));
      w.louvre(z) += calcopaquelouvres(s.stuff.tlast(z), s.common.texc(100 + path, step), u,
                                       openArea(s, z, j, w.fraction(z)));
      any = true;
    }
  }
  // Cleared before the early return, so that louvres closed since the last pass leave no effect
  // behind.
  for (int c = 1; c <= w.nz; ++c) w.louvreEffect(c) = 0.0f;
  if (!any) return;
  for (int c = 1; c <= w.nz; ++c) {
    double sum = 0.0;
    for (int i = 1; i <= vz.nvzone; ++i) {
      const int z = vz.vzone(i);
      sum += static_cast<double>(w.louvre(z)) * static_cast<double>(s.rf.immediate(z, c));
    }
    w.louvreEffect(c) = static_cast<float>(sum);
  }
}

// Turns the flows found by mix2 into conductances and air speeds. Heat is counted on the receiving
// side: an inflow of 0.1 m3/s with shielding 0.8 adds about 97 W/K to g(z, a).
void applyNetwork(EngineState& s, HourlyWork& w, int status) {
  const Ventzones& vz = s.airflow.ventzones;
  const Type& type = s.airflow.type;
  const float shielding = s.ventfactors.shielding;
  for (int i = 1; i <= vz.nvzone; ++i) {
    const int z = vz.vzone(i);
    if (!w.inNetwork(z)) continue;
    // All entries are reset in a loop of their own, because clearing g(a, z) would otherwise wipe
    // flows already added for an earlier zone.
    w.g(z, 0) = closedConductance(s, w, z);
    for (int k = 1; k <= vz.nvzone; ++k) {
      const int a = vz.vzone(k);
      if (!w.inNetwork(a)) continue;
      w.g(z, a) = 0.0f;
      w.g(a, z) = 0.0f;
    }
  }
  for (int i = 1; i <= vz.nvzone; ++i) {
    const int z = vz.vzone(i);
    w.airSpeed(z) = 0.0f;
    w.inflow(z) = 0.0f;
    if (!w.inNetwork(z)) continue;
    w.g(z, 0) += kAirCapacity * s.airflow.flow.msupply(z);
    float largest = 0.0f, sum = 0.0f;
    int found = 0;
    for (int j = 1; j <= s.airflow.open1.nopen(z); ++j) {
      if (!type.oactive(z, j)) continue;
      const float qin = s.airflow.flow.qin(z, j), qout = s.airflow.flow.qout(z, j);
      const int a = type.oadj(z, j);
      // The opening fraction applies only to controlled openings to the outdoors.
      const float f = (a != 0 || type.ooper(z, j)) ? 1.0f : w.fraction(z);
      for (float q : {qin, qout}) {
        if (q <= 0.0f) continue;
        const float area = openArea(s, z, j, f);
        const float speed = area > 0.0f ? q * shielding / area : 0.0f;
        largest = std::max(largest, speed);
        sum += speed;
        ++found;
      }
      w.g(z, a) += kAirCapacity * shielding * qin;
      if (a == 0) w.inflow(z) += shielding * qin;
    }
    float speed = s.additionalcontrol.airSpeedMethod == 1 ? largest : (found > 0 ? sum / static_cast<float>(found) : 0.0f);
    if (status == 3) speed = 0.0f;
    // The indoor speed may not exceed the local wind. airSpeedUncapped keeps this limit and
    // escapes only the fan speed limit below.
    speed = std::min(speed, w.vz(z));
    w.airSpeedUncapped(z) = speed;
    w.airSpeed(z) = std::min(speed, limits::kMaxFanSpeed);
  }
}

// Solves the zones' air temperatures coupled by the air flows. False when the system is singular.
bool coupledSolve(EngineState& s, HourlyWork& w, float to) {
  const int n = w.nz;
  const Rf& rf = s.rf;
  // Each air temperature is the free-running one plus the louvre effect plus the immediate
  // response to all air exchange; the terms with unknown temperatures move to the left side. For
  // one zone at 30 with response 0.01 K/W, g 50 W/K and outdoors at 20, that is 1.5 T = 30 + 10,
  // so T is 26.7.
  for (int z = 1; z <= n; ++z) {
    double rhs = static_cast<double>(rf.T(z)[1]) + static_cast<double>(w.louvreEffect(z));
    double outdoor = 0.0;
    for (int c = 1; c <= n; ++c) outdoor += static_cast<double>(w.g(c, 0)) * static_cast<double>(rf.immediate(c, z));
    rhs += static_cast<double>(to) * outdoor;
    w.rhs(z, 1) = static_cast<float>(rhs);
    for (int b = 1; b <= n; ++b) {
      double total = 0.0;
      for (int a = 0; a <= n; ++a) total += static_cast<double>(w.g(b, a));
      double m = (z == b ? 1.0 : 0.0) + static_cast<double>(rf.immediate(b, z)) * total;
      for (int c = 1; c <= n; ++c) m -= static_cast<double>(rf.immediate(c, z)) * static_cast<double>(w.g(c, b));
      w.m(z, b) = static_cast<float>(m);
    }
  }
  float det = 0.0f;
  int flag = 0;
  matinv(w.m, n, w.rhs, 1, det, flag);
  if (flag != 0) return false;
  // An infinite or NaN solution counts as singular too. tstar is written only after this check, so
  // a failed solve leaves it unchanged for the caller to fill.
  for (int z = 1; z <= n; ++z)
    if (!std::isfinite(w.rhs(z, 1))) return false;
  for (int z = 1; z <= n; ++z) w.tstar(z) = w.rhs(z, 1);
  return true;
}

// The opening-fraction rule; true when it changed a fraction.
bool openingFraction(EngineState& s, HourlyWork& w, int pass) {
  const Additionalcontrol& ac = s.additionalcontrol;
  // The limit depends on the month: the high temperature in heating months, the low one otherwise.
  const float tf = ac.heatMonths(w.month) == 1 ? ac.openHighTemp : ac.openLowTemp;
  const float factor = ac.openFactor;
  const Ventzones& vz = s.airflow.ventzones;
  bool changed = false;
  for (int i = 1; i <= vz.nvzone; ++i) {
    const int z = vz.vzone(i);
    if (!w.window(z) || !s.airflow.type.controlled(z) || !w.inNetwork(z)) continue;
    const float t = w.tstar(z), tp = w.tpass(z);
    // After the first pass a zone below the limit is throttled further only if its temperature
    // still moves by more than 0.05 K, which lets the iteration settle. A factor of 0.5 takes the
    // fraction from 1 to 0.5 and then 0.25.
    if (t <= tf && (pass == 1 || std::fabs(t - tp) > 0.05f)) {
      w.fraction(z) *= factor;
      // Throttling is partly undone when a zone that was above the limit has warmed by more than
      // 0.5 K since the last pass; the fraction never goes above 1.
      changed = true;
    } else if (pass > 1 && tp > tf && t > tp + 0.5f && w.fraction(z) < 1.0f) {
      w.fraction(z) = std::min(1.0f, w.fraction(z) / factor);
      changed = true;
    }
  }
  return changed;
}

// The comfort rule; true when it closed a window.
bool comfortRule(EngineState& s, HourlyWork& w, int step, bool& rerun) {
  if (!s.sysa.hvac || s.additionalcontrol.coolMonths(w.month) != 1) return false;
  const int sched = scheduleIndex(step, w.n);
  const float leeway = s.additionalcontrol.coolLeeway;
  bool closed = false;
  for (int i = 1; i <= s.sysa.ncondz; ++i) {
    const int z = s.sysa.condz(i);
    const float upper = s.sysa.cool(sched, z);
    // The accepted temperature is the setpoint plus the leeway, with the setpoint counted as at
    // most 28.5. With a leeway of 1, 25 gives 26 and 30 gives 29.5, while 99 stays 99.
    float c = upper;
    if (c <= 28.5f) c = c + leeway;
    else if (c < 99.0f) c = 28.5f + leeway;
    const float wz = s.sysb.wzone(z);
    int ok = checkcondition(w.tstar(z), c, upper, w.airSpeed(z), wz);
    if (ok) {
      s.ceilingfans.fanOn(z) = 0;
      w.conditioned(z) = 0;
      continue;
    }
    // The ceiling fan is tried only after the ventilation air speed has failed the test.
    if (s.ceilingfans.speed(z) > 0.0f) {
      ok = checkcondition(w.tstar(z), c, upper, s.ceilingfans.speed(z), wz);
      s.ceilingfans.fanOn(z) = ok ? 1 : 0;
      if (ok) {
        w.conditioned(z) = 0;
        continue;
      }
    }
    w.conditioned(z) = 1;
    // Only a window that was open counts as closed by the rule. Windows open nowhere but in
    // windowControl, so a zone can cause this at most once per step.
    if (w.window(z)) {
      w.window(z) = 0;
      closed = true;
      if (!w.inNetwork(z)) {
        w.g(z, 0) = closedConductance(s, w, z);
      } else {
        // The network must be solved again without this window. A zone with uncontrolled openings
        // stays in it.
        rerun = true;
        if (!w.hasUncontrolled(z)) leaveWithClosedConductance(s, w, z);
      }
    }
  }
  return closed;
}

// Repeats opening states, network, temperatures and the two rules until neither asks for another
// pass. Fraction changes are limited by openIterations, and a fourth pass with closings does not
// repeat. The network is solved anew only when a rule has changed it.
void ventilationIteration(EngineState& s, HourlyWork& w, int step) {
  const float to = s.common.texc(0, step);
  bool rerun = true;
  int fractionPasses = 0, comfortPasses = 0;
  for (int pass = 1;; ++pass) {
    openingStates(s, w);
    opaqueLouvres(s, w, step);
    if (w.networkCount > 0 && rerun) {
      // The network starts from the temperatures of the step before, with index 0 as the outdoors.
      for (int z = 0; z <= w.nz; ++z) w.net(z) = w.tprev(z);
      setOutdoorTemperature(w.net, w.tprev(0));
      int status = 0;
      mix2(s, w.net, s.clim.wspd(step), s.clim.wdir(step), step, status);
      rerun = false;
      applyNetwork(s, w, status);
    }
    if (!coupledSolve(s, w, to)) {
      // A singular exchange system keeps the free-running temperatures of the step.
      ++s.sysb.singularExchange;
      for (int z = 1; z <= w.nz; ++z) w.tstar(z) = s.rf.T(z)[1] + w.louvreEffect(z);
    }
    bool fractionChanged = false;
    if (fractionPasses < s.additionalcontrol.openIterations) {
      fractionChanged = openingFraction(s, w, pass);
      if (fractionChanged) {
        ++fractionPasses;
        rerun = true;
      }
    }
    const bool closed = comfortRule(s, w, step, rerun);
    if (closed) ++comfortPasses;
    const bool again = (fractionChanged && fractionPasses < s.additionalcontrol.openIterations) ||
                       (closed && comfortPasses < 4);
    if (!again) break;
    // openingFraction compares the next pass with these temperatures.
    for (int z = 1; z <= w.nz; ++z) w.tpass(z) = w.tstar(z);
  }
}

// Converts the temperature shift caused by air exchange back into a heat input, so that the
// following steps feel it too. The louvre effect is subtracted because its heat is added
// separately. In the single-zone case of 30 falling to 26.7 at 0.01 K/W, q is about -333 W, which
// equals 50 W/K x (20 - 26.7).
void heatByAir(EngineState& s, HourlyWork& w) {
  const int n = w.nz;
  bool any = false;
  for (int z = 1; z <= n; ++z) {
    w.q(z) = 0.0f;
    if (w.tstar(z) - s.rf.T(z)[1] - w.louvreEffect(z) != 0.0f || w.louvre(z) != 0.0f) any = true;
  }
  if (!any) return;
  // Without a usable inverse q stays 0 and only the louvre heat is passed on.
  if (w.exchangeSingular) {
    ++s.sysb.singularExchange;
  } else {
    for (int b = 1; b <= n; ++b) {
      double q = 0.0;
      for (int z = 1; z <= n; ++z)
        q += static_cast<double>(w.r1inv(b, z)) *
             (static_cast<double>(w.tstar(z)) - static_cast<double>(s.rf.T(z)[1]) - static_cast<double>(w.louvreEffect(z)));
      w.q(b) = std::isfinite(q) ? static_cast<float>(q) : 0.0f;
    }
  }
  for (int p = 1; p <= n; ++p) superposeHeatInput(s.rf, p, w.louvre(p) + w.q(p));
}

void specialZones(EngineState& s, HourlyWork& w) {
  for (int z = 1; z <= w.nz; ++z) {
    const std::string& type = s.names.zoneType(z);
    if (type.compare(0, 6, "Normal") == 0) continue;
    // Air flow in m3/s: g(z, 0) holds the wind-driven part and the supply air, so the constant
    // leakage infa is added here.
    const float flow = w.g(z, 0) / kAirCapacity + s.zones.zvol(z) * s.wininf.infa(z) / 3600.0f;
    if (type.compare(0, 6, "AirGpT") == 0) gapadjust_s(s, z, s.specialzones.botz(z));
    else if (type.compare(0, 6, "RoofSA") == 0) roofspaceadjust_s(s, z, s.specialzones.ceilz(z), s.specialzones.roofz(z), flow);
    else if (type.compare(0, 6, "SubFlA") == 0) subfladjust_s(s, z, s.specialzones.florz(z), s.specialzones.grndz(z), flow);
  }
}

[[noreturn]] void stopForNaN(EngineState& s, int z) {
  const std::string name = s.names.zoneName(z);
  const std::string date = fmtI(s.tim.tday, 2) + "." + fmtI(s.tim.tmonth, 2);
  ListLine l;
  l << "ZONE TEMPERATURE IS NOT A NUMBER: ZONE" << z << " " << name << " DAY " << date;
  throw EngineStop(l.str(), "The temperature of zone " + std::to_string(z) + " (" + name + ") became not a number on day " + date,
                   s.deckPath, "could not be simulated; the simulation was stopped.");
}

}  // namespace

// The order matters: excitations must be complete before superposition, which gives the
// free-running temperatures that window control and ventilation start from. The heat carried by
// air is then fed back before the special zones and the plant work on the result.
void timeStep(EngineState& s, HourlyWork& w, int step) {
  const int n = w.n;
  const int sched = scheduleIndex(step, n);
  rebuildExcitations(s, step);
  thermostatFlags(s, step, n);
  coveringFlags(s, w, step);
  solahf(s, step, 0.01f, s.wind.wsredMax);
  // The sensible internal gains go into the zones' air with the other heat inputs of the step.
  for (int z = 1; z <= w.nz; ++z) s.stuff.hexc(450 + z, step) += s.zn.gainS(sched, z);
  superpose(s, step, n);

  // Step 1 takes the outdoor temperature from the end of the day before; the first day has none,
  // so its current value stands in.
  w.tprev(0) = step > 1 ? s.common.texc(0, step - 1)
                        : (s.tim.tday == s.dates.firstDay ? s.common.texc(0, step) : s.common.texcLast(0));
  for (int z = 1; z <= w.nz; ++z) w.tprev(z) = s.stuff.tlast(z);
  w.tcur(0) = s.common.texc(0, step);

  networkReset(s, w);
  windowControl(s, w, step);
  outdoorConductance(s, w, step);
  ventilationIteration(s, w, step);

  // Done after the iteration, when the fan states are final. With 2 steps per hour a power of 60
  // adds 0.0036 / 2 x 60 = 0.108.
  for (int i = 1; i <= s.sysa.ncondz; ++i) {
    const int z = s.sysa.condz(i);
    if (s.ceilingfans.fanOn(z))
      s.ceilingfans.fanenergy += static_cast<float>(0.0036 / s.time.nstep * static_cast<double>(s.ceilingfans.power(z)));
  }
  heatByAir(s, w);
  specialZones(s, w);

  PlantStep in;
  in.outdoorW = s.clim.moist(step);
  in.drybulb = s.clim.tdb(step);
  in.step = step;
  in.dayHigh = s.clim.dayHigh;
  in.month = w.month;
  in.infiltration = &w.infiltration;
  in.inflow = &w.inflow;
  in.windows = &w.window;
  // Zones that neither ventilation nor fan could keep comfortable are the ones asking for cooling.
  in.coolRequest = &w.conditioned;
  hvacsystem(s, in);

  s.psa.tout(step) = s.common.texc(0, step);
  s.psa.step = step;
  for (int z = 1; z <= w.nz; ++z) {
    const float t = s.rf.T(z)[1];
    // Checked before the value is stored, since tlast feeds the network and the louvres of the
    // next step.
    if (std::isnan(t)) stopForNaN(s, z);
    s.stuff.tlast(z) = t;
    s.psa.tzone(z) = t;
    moveon(s, z);
    if (w.warmDone) scribe(s, z);
  }
}

}  // namespace kelvra
