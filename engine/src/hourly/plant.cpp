/*
 * Finds the heat each controlled zone needs to reach its thermostat limit, then works out
 * humidity, loads, energies and peaks from it. hvacsystem picks the zones to control, solves their
 * inputs together because heat in one zone also moves the others, and passes the inputs through
 * the moisture and coil models. The zone temperatures in Rf stay free-running until its last
 * statement, which superposes the inputs. Until then afterPlant predicts the temperature after the
 * plant from the inputs held in Sysb.
 */
#include "hourly/plant.h"

#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "hourly/psychro.h"
#include "hourly/superposition.h"

namespace kelvra {

// The span points at the local in, which outlives the call; the input is used before this returns.
void superposeHeatInput(Rf& rf, int b, float q) {
  const HeatInput in{b, q};
  superposeHeatInputs(rf, std::span<const HeatInput>(&in, 1));
}

namespace {

// The zone's temperature after the plant inputs of the listed zones.
float afterPlant(const EngineState& s, int z) {
  const Rf& rf = s.rf;
  // Summed in double, and rf is left unchanged: the real superposition comes only at the end of
  // hvacsystem.
  double t = rf.T(z)[1];
  for (int i = 1; i <= s.sysb.nplant; ++i)
    t += static_cast<double>(s.sysb.plantInput(i)) * static_cast<double>(rf.immediate(s.sysb.plantZone(i), z));
  return static_cast<float>(t);
}

// Turns the inflow into air changes per hour and adds the infiltration: 0.05 m3/s into 60 m3 is
// 180 / 60 = 3, and with 0.5 of infiltration 3.5. The volume must not be zero; both callers skip
// such zones first.
float airChanges(const EngineState& s, const PlantStep& in, int z) {
  const float vol = s.zones.zvol(z);
  return static_cast<float>(3600.0 * static_cast<double>((*in.inflow)(z)) / static_cast<double>(vol) +
                            static_cast<double>((*in.infiltration)(z)));
}

void freeMoistureAll(EngineState& s, const PlantStep& in, int sched) {
  for (int z = 1; z <= s.zones.nzones; ++z) {
    if (s.zones.zvol(z) <= 0.0f) continue;
    freeMoisture(afterPlant(s, z), s.sysb.wzone(z), in.outdoorW, s.zn.gainL(sched, z), s.zones.zvol(z),
                 airChanges(s, in, z));
  }
}

// Lifts all three rows of the zone's peaks with the same value; a row that already holds more
// keeps it.
void raise(Vec2<float>& peaks, int z, float value) {
  for (int k = 1; k <= 3; ++k)
    if (value > peaks(k, z)) peaks(k, z) = value;
}

}  // namespace

void hvacsystem(EngineState& s, const PlantStep& in) {
  Sysb& p = s.sysb;
  const int nz = s.zones.nzones;
  const int stepsPerDay = 24 * s.time.nstep;
  const int sched = scheduleIndex(in.step, stepsPerDay);
  const double w = 0.0036 / s.time.nstep;  // W over one step in MJ
  for (int z = 1; z <= nz; ++z) {
    p.sensLoad(z) = p.latLoad(z) = 0.0f;
    p.hourHeat(z) = p.hourSens(z) = p.hourLat(z) = 0.0f;
    p.conditionedHour(z) = 0;
  }
  // Cleared before the early return below, because afterPlant sums over nplant inputs and would
  // otherwise add those of the previous step.
  p.nplant = 0;
  if (!s.sysa.hvac || s.sysa.ncondz == 0) {
    freeMoistureAll(s, in, sched);
    return;
  }

  const Additionalcontrol& ac = s.additionalcontrol;
  for (int i = 1; i <= s.sysa.ncondz; ++i) {
    const int z = s.sysa.condz(i);
    const float tfree = s.rf.T(z)[1];
    const float low = s.sysa.heat(sched, z), high = s.sysa.cool(sched, z);
    float target = 0.0f;
    bool on = false;
    // Heating is tested first and wins if both could apply. Cooling does not compare tfree with
    // high here: it relies on the request made earlier in the step.
    if (tfree < low && ac.heatMonths(in.month) == 1 && in.dayHigh < ac.heatCutOff) {
      target = low;
      on = true;
    } else if ((*in.coolRequest)(z) != 0 && ac.coolMonths(in.month) == 1 && in.dayHigh >= ac.coolCutOff) {
      target = high;
      // A running fan lets the zone be held warmer: a limit of 25 with a benefit of 2 gives a
      // target of 27.
      if (s.ceilingfans.speed(z) > 0.0f && s.ceilingfans.coolFlag(z) != 0) target = high + s.ceilingfans.benefit(z);
      on = true;
    }
    if (!on) continue;
    // Controlled zones are packed into 1..nplant in the order of condz; the rows and columns of
    // the plant matrix follow this numbering.
    ++p.nplant;
    p.plantZone(p.nplant) = z;
    p.plantTarget(p.nplant) = target;
    p.plantOn(p.nplant) = 1;
    p.plantInput(p.nplant) = 0.0f;
  }

  const int n = p.nplant;
  if (n > 0) {
    bool same = static_cast<int>(p.plantInverseZones.size()) == n;
    for (int i = 1; same && i <= n; ++i) same = p.plantInverseZones[static_cast<std::size_t>(i - 1)] == p.plantZone(i);
    if (!same) {
      // The inverse depends only on which zones are under control: it is made again only when
      // they change, and is then the same bits as every step's own inversion would be.
      if (p.plantInverse.rows() < n) p.plantInverse = FMatrix(limits::kMatrixDim, limits::kMatrixDim);
      FMatrix& fresh = p.plantInverse;
      // Row i is the equation of controlled zone i, and column j the immediate response of that
      // zone to one unit of heat in controlled zone j.
      for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) fresh(i, j) = s.rf.immediate(p.plantZone(j), p.plantZone(i));
      float det = 0.0f;
      // The inverse replaces the matrix in place, and its flag is kept with it, so a singular set
      // of zones is remembered and not inverted again while the set stays the same.
      matinv(fresh, n, det, p.plantInverseFlag);
      p.plantInverseZones.assign(static_cast<std::size_t>(n), 0);
      for (int i = 1; i <= n; ++i) p.plantInverseZones[static_cast<std::size_t>(i - 1)] = p.plantZone(i);
    }
    const FMatrix& a = p.plantInverse;
    bool solved = p.plantInverseFlag == 0;
    if (solved) {
      // Each input is the inverse times the wanted temperature changes. With one zone that
      // responds by 0.002 K per W, the inverse is 500, and going from 16 to 18 takes 1000 W.
      for (int i = 1; i <= n; ++i) {
        double q = 0.0;
        for (int j = 1; j <= n; ++j) {
          const int zj = p.plantZone(j);
          q += static_cast<double>(a(i, j)) *
               (static_cast<double>(p.plantTarget(j)) - static_cast<double>(s.rf.T(zj)[1]));
        }
        // One input that is not finite rejects the whole solution, since the inputs were solved to
        // act together.
        if (!std::isfinite(q)) solved = false;
        p.plantInput(i) = static_cast<float>(q);
      }
    }
    if (!solved) {
      // A singular plant system keeps the free-running temperatures of this step.
      ++p.singularPlant;
      for (int i = 1; i <= n; ++i) p.plantInput(i) = 0.0f;
    }
    for (int i = 1; i <= n; ++i) {
      const int z = p.plantZone(i);
      const float q = p.plantInput(i), tfree = s.rf.T(z)[1], target = p.plantTarget(i);
      // Coupling can ask a zone for heat against its own need: if cooling next door pulls a zone
      // below its target of 24, a free-running 25 may come with a positive input. Such an input is
      // dropped, and the others are not solved again.
      if ((q > 0.0f && target < tfree) || (q < 0.0f && target > tfree)) p.plantInput(i) = 0.0f;
      p.sensLoad(z) = p.plantInput(i);
      p.latLoad(z) = 0.0f;
    }
  }

  // Runs after the inputs are final, since afterPlant reads them. Heated and uncontrolled zones
  // take the balance without a coil.
  for (int z = 1; z <= nz; ++z) {
    const float vol = s.zones.zvol(z);
    if (vol <= 0.0f) continue;
    const float ach = airChanges(s, in, z);
    const float g = s.zn.gainL(sched, z);
    if (p.sensLoad(z) >= 0.0f) {
      freeMoisture(afterPlant(s, z), p.wzone(z), in.outdoorW, g, vol, ach);
    } else {
      const CoilResult c = coilld(afterPlant(s, z), p.wzone(z), in.outdoorW, p.outdoorFraction, in.drybulb,
                                  p.supplyTemp, p.coilFlow(z), -p.sensLoad(z), g, vol, ach);
      // The coil's own loads replace the zone's for the energies, as they include the cooling of
      // outdoor air. The temperature still follows plantInput, which is not changed.
      p.sensLoad(z) = -c.sensible;
      p.latLoad(z) = c.latent;
    }
  }

  // Loads in W become MJ per step and kW peaks: 1000 W with two steps an hour gives 1.8 MJ and a
  // peak of 1 kW.
  for (int z = 1; z <= nz; ++z) {
    const float load = p.sensLoad(z);
    if (load > 0.0f) {
      p.hourHeat(z) = static_cast<float>(static_cast<double>(load) * w);
      raise(p.peakHeat, z, static_cast<float>(static_cast<double>(load) * 0.001));
    } else if (load < 0.0f) {
      const double qs = std::fabs(static_cast<double>(load)), ql = std::fabs(static_cast<double>(p.latLoad(z)));
      p.hourSens(z) = static_cast<float>(qs * w);
      p.hourLat(z) = static_cast<float>(ql * w);
      raise(p.peakSens, z, static_cast<float>(qs * 0.001));
      raise(p.peakLat, z, static_cast<float>(ql * 0.001));
    }
    p.dayHeat(z) += p.hourHeat(z);
    p.daySens(z) += p.hourSens(z);
    p.dayLat(z) += p.hourLat(z);
    if (load != 0.0f) p.conditionedHour(z) = 1;
  }

  // On the stack: the plant runs every step, and at most every zone is under control.
  std::array<HeatInput, limits::kZones> inputs;
  // Left to the end because everything above reads free-running temperatures. With n = 0 the span
  // is empty and nothing is added.
  for (int i = 1; i <= n; ++i) inputs[static_cast<std::size_t>(i - 1)] = {p.plantZone(i), p.plantInput(i)};
  superposeHeatInputs(s.rf, std::span<const HeatInput>(inputs.data(), static_cast<std::size_t>(n)));
}

}  // namespace kelvra
