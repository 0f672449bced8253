// One time step of the hourly simulation, in its fixed order: excitations, thermostat flags,
// coverings, solar gains, superposition, windows and natural ventilation with the comfort rule,
// heat carried by air, special zones, plant, and the end of the step.
#include "hourly/timestep.h"

#include <cmath>
#include <vector>

#include "hourly/bufferzones.h"
#include "base/constants.h"
#include "base/fortran.h"
#include "hourly/hourly.h"
#include "base/pathnumbers.h"
#include "hourly/plant.h"
#include "hourly/psychro.h"
#include "results/results.h"
#include "solar/solar.h"
#include "hourly/superposition.h"
#include "hourly/ventcontrol.h"

namespace kelvra {

namespace {


// The heat excitations are rebuilt from the temperature excitations, which never fill the
// heat-input paths: this clears them before the gains are added.
void rebuildExcitations(EngineState& s, int step) {
  // Assigns instead of adding, so nothing is left over from the previous day's use of this step.
  // It must run before the solar and internal gains are put in.
  for (int p = 0; p <= limits::kPaths; ++p) s.stuff.hexc(p, step) = s.common.texc(p, step);
}

// Marks when thermostat limits come into force. A heating limit of -99 and a cooling limit of 99
// stand for no limit.
void thermostatFlags(EngineState& s, int step, int n) {
  if (!s.sysa.hvac) return;
  // Step 1 is compared with the last step of the day: with 24 steps, index 1 against index 0.
  const int now = scheduleIndex(step, n), before = scheduleIndex(step == 1 ? n : step - 1, n);
  for (int z = 1; z <= s.zones.nzones; ++z) {
    if (!s.sysa.heated(z) && !s.sysa.cooled(z)) continue;
    const float low = s.sysa.heat(now, z), high = s.sysa.cool(now, z);
    const float lowBefore = s.sysa.heat(before, z), highBefore = s.sysa.cool(before, z);
    int& flag = s.stuff.thermoOn(z);
    // A limit that appears in this step sets the flag even if the other one is absent. When both
    // are in force and neither has just appeared, the flag keeps its value.
    if ((lowBefore == -99.0f && low != -99.0f) || (highBefore == 99.0f && high != 99.0f)) flag = 1;
    else if (low == -99.0f || high == 99.0f) flag = 0;
  }
}

// Sets the window and roof covering flags of the step from two clock times and one temperature per
// zone. Zones marked in coverAllDay are passed over and keep the flag they have.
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
      // Both interval tests exclude the start and include the end. With c = 9 and o = 17, h from
      // 10 to 17 gives 1; outside that, outdoor air at or below td gives 0 and warmer air 2.
      if (c < o) {
        if (c < h && h <= o) flag = 1;
        else if (to <= td) flag = 0;
      } else if (o < c) {
        // Here the period of flag 1 runs over midnight. With c = 18 and o = 7, h from 8 to 18 is
        // left to the temperature test and the other hours give 1. Equal times leave only the
        // temperature test.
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

void superpose(EngineState& s, int step, int n) {
  Rf& rf = s.rf;
  const float start = s.common.startTemperature;
  // Keeps the day's final excitations, since step 1 of the next day needs them for its difference.
  if (step == n)
    for (int p = 0; p <= limits::kPaths; ++p) s.common.texcLast(p) = s.common.texc(p, step);
  const int nk = rf.nk;
  for (int z = 1; z <= rf.nz; ++z) {
    // Counts the steps superposed on this zone; the first has no earlier excitation and is
    // measured from the start temperature instead.
    const int count = ++rf.stepCount[static_cast<std::size_t>(z - 1)];
    float* t = rf.T(z).data();
    // Nothing known yet: the first term is added and measured in one pass.
    SeriesFloor bound;
    // The active paths of all zones lie in one list, and two neighbouring entries of activeBegin
    // bound the part of zone z.
    const int end = rf.activeBegin[static_cast<std::size_t>(z)];
    for (int i = rf.activeBegin[static_cast<std::size_t>(z - 1)]; i < end; ++i) {
      const int p = rf.activePath[static_cast<std::size_t>(i)];
      const int kind = rf.activeKind[static_cast<std::size_t>(i)];
      float e;
      // Heat excitations act with their full value, temperature excitations with their change
      // since the previous step: a path going from 20 to 21 contributes 1.
      if (kind == 2 || kind == 3) {
        e = s.stuff.hexc(p, step);
      } else {
        const float now = s.common.texc(p, step);
        if (count == 1) e = now - start;
        else if (step == 1) e = now - s.common.texcLast(p);
        else e = now - s.common.texc(p, step - 1);
      }
      // If the final path is skipped here, no call gets the last flag; that can cost a measurement
      // but does not alter the result.
      if (e == 0.0f) continue;
      const int offset = rf.activeOffset[static_cast<std::size_t>(i)];
      addResponse(t, rf.R(offset).data(), nk, e, rf.peakOfActive(i), bound, i + 1 == end);
    }
  }
}

// Finds the heat that moving air brings to each zone and superposes it together with the louvre
// heat. When no zone has a temperature difference or louvre heat, it returns with all of w.q at
// zero.
void heatByAir(EngineState& s, HourlyWork& w) {
  const int n = w.nz;
  bool any = false;
  for (int z = 1; z <= n; ++z) {
    w.q(z) = 0.0f;
    if (w.tstar(z) - s.rf.T(z)[1] - w.louvreEffect(z) != 0.0f || w.louvre(z) != 0.0f) any = true;
  }
  if (!any) return;
  // A singular exchange matrix is only counted: w.q stays zero, but the louvre heat is still added
  // below.
  if (w.exchangeSingular) {
    ++s.sysb.singularExchange;
  } else {
    // Zones are solved together through the inverse, for the difference that remains once the
    // louvre effect is taken off.
    for (int b = 1; b <= n; ++b) {
      double q = 0.0;
      for (int z = 1; z <= n; ++z)
        q += static_cast<double>(w.r1inv(b, z)) *
             (static_cast<double>(w.tstar(z)) - static_cast<double>(s.rf.T(z)[1]) - static_cast<double>(w.louvreEffect(z)));
      // Unlike in the plant step, a result that is not finite cancels the heat of this zone alone.
      w.q(b) = std::isfinite(q) ? static_cast<float>(q) : 0.0f;
    }
  }
  std::vector<HeatInput>& inputs = w.heatInputs;
  inputs.resize(static_cast<std::size_t>(n));
  for (int p = 1; p <= n; ++p) inputs[static_cast<std::size_t>(p - 1)] = {p, w.louvre(p) + w.q(p)};
  superposeHeatInputs(s.rf, inputs);
}

// Lets the buffer-zone models adjust zones by the first six characters of their type. A type that
// matches none of them is left as it is.
void specialZones(EngineState& s, HourlyWork& w) {
  for (int z = 1; z <= w.nz; ++z) {
    const std::string& type = s.names.zoneType(z);
    if (type.compare(0, 6, "Normal") == 0) continue;
    // Total air flow in m3/s: the air conductance divided by the heat capacity of air, plus
    // infiltration, where 0.6 air changes an hour in 60 m3 add 0.01.
    const float flow = w.g(z, 0) / kAirCapacity + s.zones.zvol(z) * s.wininf.infa(z) / 3600.0f;
    if (type.compare(0, 6, "AirGpT") == 0) gapadjust_s(s, z, s.specialzones.botz(z));
    else if (type.compare(0, 6, "RoofSA") == 0) roofspaceadjust_s(s, z, s.specialzones.ceilz(z), s.specialzones.roofz(z), flow);
    else if (type.compare(0, 6, "SubFlA") == 0) subfladjust_s(s, z, s.specialzones.florz(z), s.specialzones.grndz(z), flow);
  }
}

// Ends the run by throwing. The caller tests for finite values, so an infinite temperature arrives
// here too.
[[noreturn]] void stopForNaN(EngineState& s, int z) {
  const std::string name = s.names.zoneName(z);
  const std::string date = fmtI(s.tim.tday, 2) + "." + fmtI(s.tim.tmonth, 2);
  ListLine l;
  l << "ZONE TEMPERATURE IS NOT A NUMBER: ZONE" << z << " " << name << " DAY " << date;
  throw EngineStop(l.str(), "The temperature of zone " + std::to_string(z) + " (" + name + ") became not a number on day " + date,
                   s.deckPath, "could not be simulated; the simulation was stopped.");
}

}  // namespace

// Advances all zones by one step. The calls depend on their order, since each later stage reads
// temperatures that the earlier ones have already changed through s.rf.
void timeStep(EngineState& s, HourlyWork& w, int step) {
  const int n = w.n;
  const int sched = scheduleIndex(step, n);
  rebuildExcitations(s, step);
  thermostatFlags(s, step, n);
  coveringFlags(s, w, step);
  solahf(s, step, 0.01f, s.wind.wsredMax);
  // The sensible internal gains go into the zones' air with the other heat inputs of the step.
  for (int z = 1; z <= w.nz; ++z) s.stuff.hexc(heatPath(z), step) += s.zn.gainS(sched, z);
  superpose(s, step, n);

  // Index 0 is the outdoor air. The first step of the first day has no predecessor and takes the
  // present value, so no change is seen; on later days step 1 takes the value that superpose saved
  // at the end of the day before.
  w.tprev(0) = step > 1 ? s.common.texc(0, step - 1)
                        : (s.tim.tday == s.dates.firstDay ? s.common.texc(0, step) : s.common.texcLast(0));
  // tlast still holds the temperatures from the end of the previous step; it is renewed only in
  // the last loop below.
  for (int z = 1; z <= w.nz; ++z) w.tprev(z) = s.stuff.tlast(z);
  w.tcur(0) = s.common.texc(0, step);

  ventilationControl(s, w, step);

  // Fan energy in MJ, for conditioned zones only: 60 W over a one-hour step adds 0.216.
  for (int i = 1; i <= s.sysa.ncondz; ++i) {
    const int z = s.sysa.condz(i);
    if (s.ceilingfans.fanOn(z))
      s.ceilingfans.fanenergy += static_cast<float>(0.0036 / s.time.nstep * static_cast<double>(s.ceilingfans.power(z)));
  }
  // Both must come before the plant, which takes the temperatures it finds as free-running and
  // sizes its inputs on them.
  heatByAir(s, w);
  specialZones(s, w);

  // The pointers refer to arrays owned by w and are needed only during the call.
  PlantStep in;
  in.outdoorW = s.clim.moist(step);
  in.drybulb = s.clim.tdb(step);
  in.step = step;
  in.dayHigh = s.clim.dayHigh;
  in.month = w.month;
  in.infiltration = &w.infiltration;
  in.inflow = &w.inflow;
  in.windows = &w.window;
  in.coolRequest = &w.conditioned;
  hvacsystem(s, in);

  s.psa.tout(step) = s.common.texc(0, step);
  s.psa.step = step;
  // The temperatures now include the plant. Each is checked before it is stored, so a value that
  // is not finite never reaches tlast or the results, and it is read before moveon is called on
  // the zone.
  for (int z = 1; z <= w.nz; ++z) {
    const float t = s.rf.T(z)[1];
    if (!std::isfinite(t)) stopForNaN(s, z);
    s.stuff.tlast(z) = t;
    s.psa.tzone(z) = t;
    moveon(s, z);
    if (w.warmDone) scribe(s, z);
  }
}

}  // namespace kelvra
