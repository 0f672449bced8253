// The airflow network: preparation of the opening data, and the hourly solution of the zone
// pressures by relaxed linearised start iterations followed by a relaxed Newton iteration on the
// zones' flow imbalances. Stored quantities are single precision; arithmetic is double.
#include "airflow/airflow.h"
#include "airflow/airflow_flows.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "base/constants.h"
#include "base/fortran.h"
#include "base/matrix.h"
#include "state.h"
#include "base/stop.h"

namespace kelvra {

namespace {

constexpr double kGravity = 9.8;
constexpr double kHydrostatic = 11.76;  // reference density 1.2 times gravity, Pa/m
constexpr double kFlowDensityFactor = 1.6666666;  // 2 / reference density
constexpr double kTiny = 1e-20;

double airDensity(double celsius) { return kDensityConstant / (celsius + 273.15); }

bool participates(const AirflowState& a, int z) { return a.ventzones.venton(z) == 1; }

// The level of the outdoor reference: the zones are measured from the reference zone.
double referenceMid(const EngineState& s) {
  const int r = s.airflow.pressure.irefz;
  return r >= 1 && r <= limits::kZones ? s.airflow.geo.zmid(r) : 0.0;
}

double referenceHalf(const EngineState& s) {
  const int r = s.airflow.pressure.irefz;
  return r >= 1 && r <= limits::kZones ? s.airflow.geo.zhalf(r) : 0.0;
}

// The position of the far zone in the linear systems: 0 for outdoors and for a zone that does not
// take part (its pressure then acts as a fixed boundary).
int farPosition(const AirflowState& a, int far) {
  if (far < 1 || far > limits::kZones) return 0;
  return a.ventzones.vpos(far);
}

// Numbers the participating zones in list order; returns their count.
int numberParticipants(AirflowState& a) {
  a.ventzones.vpos.fill(0);
  int n = 0;
  for (int v = 1; v <= a.ventzones.nvzone; ++v) {
    const int z = a.ventzones.vzone(v);
    if (participates(a, z)) a.ventzones.vpos(z) = ++n;
  }
  return n;
}

template <class F>
void forEachParticipant(const AirflowState& a, F&& f) {
  for (int v = 1; v <= a.ventzones.nvzone; ++v) {
    const int z = a.ventzones.vzone(v);
    if (participates(a, z)) f(z);
  }
}

// Solves the network's system for n unknowns; x is left in its right-hand side. False when
// singular.
bool solveSystem(EngineState& s, int n, double oneZoneFallback) {
  auto& sys = s.linear.system;
  if (n == 1) {
    const float a = sys.value(1, 1);
    sys.rhs(1) = a != 0.0f ? static_cast<float>(static_cast<double>(sys.rhs(1)) / a) : static_cast<float>(oneZoneFallback);
    return true;
  }
  return sys.solve() == 0;
}

void resetToStartPressures(EngineState& s) {
  forEachParticipant(s.airflow, [&](int z) { s.airflow.pressure.pzone(z) = startPressure(s, z); });
}

[[noreturn]] void stopForMissingCpSet(const EngineState& s, int zone, int opening) {
  ListLine l;
  l << "Opening direction for zone " << zone << " opening " << opening << " has no Cp data";
  stopForDeck(s.deckPath, l,
              "Opening direction for zone " + std::to_string(zone) + " opening " + std::to_string(opening) +
                  " has no Cp data");
}

// The hour's boundary values of every open opening of the participating zones.
void hourlySetUp(EngineState& s, const NetworkTemperatures& t, float wspeed, float wdir) {
  auto& a = s.airflow;
  const float outdoor = t(limits::kZones + 1);
  forEachParticipant(a, [&](int z) { s.temp.tzone(z) = t(z); });

  // Densities in double from the temperatures, so that a density difference is zero only when
  // the temperatures are equal and its sign always agrees with theirs.
  const double rhoOut = airDensity(outdoor);
  a.outdoor.rhoz(0) = static_cast<float>(rhoOut);
  forEachParticipant(a, [&](int z) { a.outdoor.rhoz(z) = static_cast<float>(airDensity(s.temp.tzone(z))); });

  const int sector = windSector(wdir);
  forEachParticipant(a, [&](int z) {
    const double rhoZone = airDensity(s.temp.tzone(z));
    for (int n = 1; n <= a.open1.nopen(z); ++n) {
      if (a.type.oactive(z, n) != 1) continue;
      const int far = a.type.oadj(z, n);
      double rhoFar;
      if (far > 0) {
        a.outdoor.otadj(z, n) = s.temp.tzone(far);
        a.outdoor.owind(z, n) = 0.0f;
        rhoFar = airDensity(s.temp.tzone(far));
      } else {
        a.outdoor.otadj(z, n) = outdoor;
        a.outdoor.owind(z, n) = static_cast<float>(static_cast<double>(s.wind.wsred(z)) * wspeed);
        rhoFar = rhoOut;
      }
      double d = rhoFar - rhoZone;
      if (std::fabs(d) < kTiny) d = kTiny;
      a.outdoor.odrho(z, n) = static_cast<float>(d);

      const int set = a.outdoor.ocpset(z, n);
      if (set < 0) {
        s.wind.ocp(z, n) = 0.0f;
      } else {
        int position = 0;
        for (int j = 1; j <= s.wind.ncpset; ++j)
          if (a.outdoor.cpsetno(j) == set) position = j;  // the last set of that number counts
        if (position == 0) stopForMissingCpSet(s, z, n);
        s.wind.ocp(z, n) = s.wind.cpval(position, sector);
      }
    }
  });

  forEachParticipant(a, [&](int z) {
    a.pressure.pzone(z) = startPressure(s, z);
    a.pressure.pprev(z) = a.pressure.pzone(z);
  });
}

}  // namespace

NetworkTemperatures makeNetworkTemperatures() { return NetworkTemperatures(0, limits::kZones + 1, 0.0f); }

void setOutdoorTemperature(NetworkTemperatures& t, float outdoor) {
  t(0) = outdoor;
  t(limits::kZones + 1) = outdoor;
}

bool sisnan(float x) { return std::isnan(x); }
bool posinf(float x) { return std::isinf(x) && x > 0.0f; }
bool neginf(float x) { return std::isinf(x) && x < 0.0f; }

int pressureStatus(float x) {
  if (sisnan(x)) return kNotANumber;
  if (posinf(x)) return kPlusInfinity;
  if (neginf(x)) return kMinusInfinity;
  return kConverged;
}

int windSector(float wdir) {
  if (wdir > 338.0f || wdir <= 23.0f) return 1;
  if (wdir <= 68.0f) return 2;
  if (wdir <= 113.0f) return 3;
  if (wdir <= 158.0f) return 4;
  if (wdir <= 203.0f) return 5;
  if (wdir <= 248.0f) return 6;
  if (wdir <= 293.0f) return 7;
  return 8;
}

float startPressure(const EngineState& s, int z) {
  return static_cast<float>(-(static_cast<double>(s.airflow.geo.zmid(z)) - referenceMid(s)) * kHydrostatic);
}

void checkventinput(EngineState& s) {
  auto& a = s.airflow;
  auto& g = a.geo;
  a.others.counter = 0;

  double netvol = 0.0;
  for (int v = 1; v <= a.ventzones.nvzone; ++v) {
    const int z = a.ventzones.vzone(v);
    // Larger volumes mark zones that are not real rooms.
    if (s.zones.zvol(z) < 100000.0f) netvol += s.zones.zvol(z);
  }
  a.others.netvol = static_cast<float>(netvol);

  for (int v = 1; v <= a.ventzones.nvzone; ++v) {
    const int z = a.ventzones.vzone(v);
    for (int n = 1; n <= a.open1.nopen(z); ++n) {
      const int far = a.type.oadj(z, n);
      if (far > 0 && a.type.oconn(z, n) >= 3) {
        // Heights are taken from the bottom of the overlap of the two zones.
        const double top = std::min(g.zceil(z), g.zceil(far));
        const double bottom = std::max(g.zfloor(z), g.zfloor(far));
        g.oref(z, n) = static_cast<float>(top - bottom);
        const double offset = bottom - g.zfloor(z);
        auto lower = [offset](float& h) {
          double r = h - offset;
          if (r > -0.0001 && r < 0.0) r = 0.0;
          h = static_cast<float>(r);
        };
        lower(g.olow(z, n));
        lower(g.ohigh(z, n));
      } else {
        g.oref(z, n) = g.zheight(z);
      }
      a.open1.ocoef(z, n) = static_cast<float>(static_cast<double>(a.open1.ofrac(z, n)) * a.open1.ocd(z, n) *
                                               a.geo.owidth(z, n) * std::pow(kFlowDensityFactor, a.open1.oexp(z, n)));
    }
  }
}

namespace {

// Which openings' far-side pressures a pass works out.
enum class Sides {
  kAll,
  // Only those that follow the zones' pressures: the others hang on the hour's wind, densities and
  // heights alone, so within one solution they stay as its first pass left them, and a pass over
  // them would store the same values again. An outdoor opening of the flow law in two parts still
  // takes its neutral plane, which follows the zone's pressure.
  kFollowingZones,
};

void farSidePressures(EngineState& s, Sides sides) {
  auto& a = s.airflow;
  auto& p = a.pressure;
  const double dzRef = referenceHalf(s);
  const bool all = sides == Sides::kAll;
  auto neutralPlane = [&](int z, int n, double drho) {
    p.zneutral(z, n) = static_cast<float>((static_cast<double>(p.pbot(z, n)) - p.pzone(z)) / (kGravity * drho));
  };
  forEachParticipant(a, [&](int z) {
    const double hz = a.geo.zhalf(z);
    const double dz = a.geo.zmid(z) - dzRef;
    const double rhoZone = a.outdoor.rhoz(z);
    for (int n = 1; n <= a.open1.nopen(z); ++n) {
      if (a.type.oactive(z, n) != 1) continue;
      const int far = a.type.oadj(z, n);
      const int type = a.type.otype(z, n);
      if (!all && far == 0 && type == 1) {
        neutralPlane(z, n, a.outdoor.odrho(z, n));
        continue;
      }
      if (!all && (type == 4 || type == 5)) continue;
      const double wind = a.outdoor.owind(z, n);
      const double pw = 0.5 * 1.2 * s.wind.ocp(z, n) * wind * wind;
      const double drho = a.outdoor.odrho(z, n);
      const double rhoFar = a.outdoor.rhoz(far);
      const double pFar = far > 0 ? static_cast<double>(p.pzone(far)) : 0.0;
      const double farHalf = far > 0 ? static_cast<double>(a.geo.zhalf(far)) : 0.0;
      auto setTop = [&](double top, double topRel) {
        p.ptop(z, n) = static_cast<float>(top);
        p.ptopr(z, n) = static_cast<float>(topRel);
      };
      auto setBottom = [&](double bot, double botRel) {
        p.pbot(z, n) = static_cast<float>(bot);
        p.pbotr(z, n) = static_cast<float>(botRel);
      };
      switch (type) {
        case 4: {
          const double v = pw - kGravity * drho * hz - kGravity * rhoFar * dz;
          setTop(v, v);
          break;
        }
        case 5: {
          const double v = pw + kGravity * drho * hz - kGravity * rhoFar * dz;
          setTop(v, v);
          break;
        }
        case 3: {
          const double v = pFar + kGravity * (rhoZone * hz + rhoFar * farHalf);
          setTop(v, v - pFar);
          break;
        }
        case 2: {
          const double v = pFar - kGravity * (rhoZone * hz + rhoFar * farHalf);
          setTop(v, v - pFar);
          break;
        }
        case 1: {
          if (far == 0) {
            const double rho0 = a.outdoor.rhoz(0);
            const double top = pw - kGravity * drho * hz - kGravity * rho0 * dz;
            const double bot = pw + kGravity * drho * hz - kGravity * rho0 * dz;
            setTop(top, top);
            setBottom(bot, bot);
          } else if (a.type.oconn(z, n) == 1) {
            setBottom(pFar + kGravity * drho * hz, kGravity * drho * hz);
            setTop(pFar - kGravity * drho * hz, -kGravity * drho * hz);
          } else if (a.type.oconn(z, n) == 4) {
            const double m = a.geo.omid(z, n);
            const double h = 0.5 * a.geo.oref(z, n);
            const double levels =
                kGravity * rhoFar * (a.geo.zmid(far) - m) - kGravity * rhoZone * (a.geo.zmid(z) - m);
            const double bot = pFar + kGravity * drho * h + levels;
            const double top = pFar - kGravity * drho * h + levels;
            setBottom(bot, bot - pFar);
            setTop(top, top - pFar);
          }
          // Other connection types are not written by the rating program; they keep their values.
          neutralPlane(z, n, drho);
          break;
        }
        default: break;
      }
    }
  });
}

}  // namespace

void extp(EngineState& s) { farSidePressures(s, Sides::kAll); }

void coeff(EngineState& s) {
  auto& a = s.airflow;
  auto& f = a.flow;
  forEachParticipant(a, [&](int z) {
    for (int n = 1; n <= a.open1.nopen(z); ++n) {
      if (a.type.oactive(z, n) != 1) continue;
      const bool outdoorOperable = a.type.oadj(z, n) == 0 && a.type.ooper(z, n) == 1;
      const double c = outdoorOperable ? static_cast<double>(a.ventzones.ventfac(z)) : 1.0;
      const double w = a.open1.ocoef(z, n);
      const double lo = a.geo.olow(z, n), hi = a.geo.ohigh(z, n), height = a.geo.oref(z, n);
      const double e1 = static_cast<double>(a.open1.oexp(z, n)) + 1.0;
      double bot = 0.0, top = 0.0;
      if (a.type.otype(z, n) == 1) {
        const double zn = a.pressure.zneutral(z, n);
        auto above = [&]() {
          double d = height - zn;
          if (std::fabs(d) <= kTiny) d = kTiny;
          return d;
        };
        if (zn <= lo) {
          if (zn <= -1000.0) {
            top = c * w * (hi - lo);
          } else {
            const double d = above();
            top = c * w * d / e1 * (std::pow((hi - zn) / d, e1) - std::pow((lo - zn) / d, e1));
          }
        } else if (zn >= hi) {
          if (zn >= 1000.0) bot = c * w * (hi - lo);
          else bot = c * w * zn / e1 * (std::pow(std::fabs(1.0 - lo / zn), e1) - std::pow(std::fabs(1.0 - hi / zn), e1));
        } else {
          bot = c * w * zn / e1 * std::pow(std::fabs(1.0 - lo / zn), e1);
          const double d = above();
          top = c * w * d / e1 * std::pow((hi - zn) / d, e1);
        }
      } else if (a.pressure.ptop(z, n) >= a.pressure.pzone(z)) {
        bot = c * (hi - lo) * w;
      } else {
        top = c * (hi - lo) * w;
      }
      f.cfbot(z, n) = static_cast<float>(bot);
      f.cftop(z, n) = static_cast<float>(top);
    }
  });
}

namespace {

bool relaxedLinearStep(EngineState& s, Sides sides) {
  farSidePressures(s, sides);
  coeff(s);
  auto& a = s.airflow;
  auto& sys = s.linear.system;
  const int n = numberParticipants(a);
  sys.reset(n);
  forEachParticipant(a, [&](int z) {
    const int i = a.ventzones.vpos(z);
    double rhs = static_cast<double>(a.flow.msupply(z)) + a.flow.mexhaust(z);
    double diag = 0.0;
    for (int k = 1; k <= a.open1.nopen(z); ++k) {
      if (a.type.oactive(z, k) != 1) continue;
      const int ia = farPosition(a, a.type.oadj(z, k));
      const double top = a.flow.cftop(z, k), bot = a.flow.cfbot(z, k);
      diag -= top + bot;
      if (ia > 0) {
        float& entry = sys.at(i, ia);
        entry = static_cast<float>(static_cast<double>(entry) + top + bot);
      }
      if (a.type.otype(z, k) == 1) {
        rhs += ia > 0 ? top * a.pressure.ptopr(z, k) + bot * a.pressure.pbotr(z, k)
                      : top * a.pressure.ptop(z, k) + bot * a.pressure.pbot(z, k);
      } else {
        rhs += (top + bot) * (ia > 0 ? a.pressure.ptopr(z, k) : a.pressure.ptop(z, k));
      }
    }
    float& own = sys.at(i, i);
    own = static_cast<float>(static_cast<double>(own) + diag);
    sys.rhs(i) = static_cast<float>(-rhs);
  });
  double fallback = 0.0;
  if (n == 1) forEachParticipant(a, [&](int z) { fallback = startPressure(s, z); });
  if (!solveSystem(s, n, fallback)) return false;
  const double urf = s.numerics.urfV;
  forEachParticipant(a, [&](int z) {
    const double x = sys.rhs(a.ventzones.vpos(z));
    const double p = a.pressure.pzone(z);
    a.pressure.pzone(z) = static_cast<float>(p + urf * (x - p));
  });
  return true;
}

}  // namespace

bool initp(EngineState& s) { return relaxedLinearStep(s, Sides::kAll); }

bool solvep(EngineState& s) {
  auto& a = s.airflow;
  auto& sys = s.linear.system;
  const int n = numberParticipants(a);
  double residSum = 0.0;
  sys.reset(n);
  forEachParticipant(a, [&](int z) {
    const int i = a.ventzones.vpos(z);
    double resid = static_cast<double>(a.flow.msupply(z)) + a.flow.mexhaust(z);
    double inflow = 0.0, diag = 0.0;
    const double pz = a.pressure.pzone(z);
    for (int k = 1; k <= a.open1.nopen(z); ++k) {
      if (a.type.oactive(z, k) != 1) continue;
      const int ia = farPosition(a, a.type.oadj(z, k));
      const double x = a.open1.oexp(z, k);
      const double top = a.flow.cftop(z, k), bot = a.flow.cfbot(z, k);
      double slope;
      if (a.type.otype(z, k) == 1) {
        double lowDiff = std::fabs(a.pressure.pbot(z, k) - pz), highDiff = std::fabs(a.pressure.ptop(z, k) - pz);
        if (lowDiff < kTiny) lowDiff = kTiny;
        if (highDiff < kTiny) highDiff = kTiny;
        // A side without flow (its coefficient zero) takes a zero of its coefficient's sign
        // without the powers, which stay finite and positive for such exponents.
        const bool plain = x >= 0.0 && x <= 1.0 && std::isfinite(lowDiff) && std::isfinite(highDiff);
        const bool noBot = plain && bot == 0.0, noTop = plain && top == 0.0;
        const double qBot = noBot ? bot : bot * std::pow(lowDiff, x);
        const double qTop = noTop ? top : top * std::pow(highDiff, x);
        if (a.outdoor.otadj(z, k) > s.temp.tzone(z)) {
          resid += -qBot + qTop;
          inflow += qTop;
        } else {
          resid += qBot - qTop;
          inflow += qBot;
        }
        slope = x * ((noBot ? bot : bot * std::pow(lowDiff, x - 1.0)) + (noTop ? top : top * std::pow(highDiff, x - 1.0)));
      } else {
        double diff = std::fabs(a.pressure.ptop(z, k) - pz);
        if (diff < kTiny) diff = kTiny;
        resid += (bot - top) * std::pow(diff, x);
        inflow += bot * std::pow(diff, x);
        slope = x * (bot + top) * std::pow(diff, x - 1.0);
      }
      diag -= slope;
      if (ia > 0) {
        float& entry = sys.at(i, ia);
        entry = static_cast<float>(static_cast<double>(entry) + slope);
      }
    }
    float& own = sys.at(i, i);
    own = static_cast<float>(static_cast<double>(own) + diag);
    a.flow.zresid(z) = static_cast<float>(resid);
    a.flow.zinflow(z) = static_cast<float>(inflow);
    sys.rhs(i) = static_cast<float>(-resid);
    residSum += std::fabs(static_cast<double>(a.flow.zresid(z)));
  });
  if (!solveSystem(s, n, 0.0)) return false;
  const double urf = s.numerics.urfV;
  double changeSum = 0.0;
  forEachParticipant(a, [&](int z) {
    const double p = a.pressure.pzone(z);
    a.pressure.pzone(z) = static_cast<float>(p + urf * sys.rhs(a.ventzones.vpos(z)));
    changeSum += std::fabs(static_cast<double>(a.pressure.pzone(z)) - p);
  });
  a.others.dpmean = static_cast<float>(changeSum / n);
  a.others.rmean = static_cast<float>(residSum / n);
  return true;
}

namespace {

// The pressures after each Newton iteration. An iteration is a function of the pressures it starts
// from alone, so pressures met before mean that the iterations from there on repeat the earlier
// ones exactly: a network that cannot meet the convergence test mostly settles within a few dozen
// iterations into such a cycle of a few steps, and runs it to the iteration limit.
class Recurrence {
 public:
  // Forgets the iterations of the last solution and makes room for those of one of n zones; the
  // room is kept from solution to solution, so that the hourly solutions allocate nothing.
  void start(int n, int iterations) {
    const std::size_t count = static_cast<std::size_t>(std::max(iterations, 0)) + 1;
    hashes_.clear();
    means_.clear();
    pressures_.clear();
    width_ = 0;
    hashes_.reserve(count);
    means_.reserve(count);
    pressures_.reserve(count * static_cast<std::size_t>(std::max(n, 0)));
  }
  // Records the pressures after iteration k = count() with its mean residual and change; the
  // iteration whose pressures were the same, or -1.
  int add(const EngineState& s, float rmean, float dpmean) {
    // One flat store for every iteration's pressures.
    const std::size_t from = pressures_.size();
    forEachParticipant(s.airflow, [&](int z) { pressures_.push_back(s.airflow.pressure.pzone(z)); });
    width_ = pressures_.size() - from;
    const float* p = pressures_.data() + from;
    std::uint64_t hash = 14695981039346656037ull;
    for (std::size_t i = 0; i < width_; ++i) {
      std::uint32_t bits = 0;
      std::memcpy(&bits, p + i, sizeof bits);
      hash = (hash ^ bits) * 1099511628211ull;
    }
    int earlier = -1;
    for (std::size_t i = 0; i < hashes_.size() && earlier < 0; ++i)
      if (hashes_[i] == hash && std::memcmp(pressures_.data() + i * width_, p, width_ * sizeof(float)) == 0)
        earlier = static_cast<int>(i);
    hashes_.push_back(hash);
    means_.push_back({rmean, dpmean});
    return earlier;
  }
  const float* state(int k) const { return pressures_.data() + static_cast<std::size_t>(k) * width_; }
  std::pair<float, float> means(int k) const { return means_[static_cast<std::size_t>(k)]; }

 private:
  std::size_t width_ = 0;
  std::vector<std::uint64_t> hashes_;
  std::vector<float> pressures_;
  std::vector<std::pair<float, float>> means_;
};

// The one record of the iterations, kept from solution to solution.
Recurrence& recurrence() {
  thread_local Recurrence seen;
  return seen;
}

// The pressures after iteration k repeat those after iteration j: iteration k + i does what
// iteration j + i did. The remaining iterations' tests run on the recorded means up to the one
// that ends the loop, and that last iteration runs again from its own starting pressures, which
// leaves every pressure, coefficient and flow as the whole loop would have. Returns the status.
int finishCycle(EngineState& s, const Recurrence& seen, int j, int k, int growing) {
  auto& a = s.airflow;
  const int period = k - j, limit = s.numerics.maxItV;
  auto recorded = [&](int iteration) { return j + (iteration - j - 1) % period + 1; };
  float lastResid = a.others.rmean, lastChange = a.others.dpmean;
  int status = kConverged, last = limit;
  for (int kk = k + 1; kk <= limit; ++kk) {
    const auto [rmean, dpmean] = seen.means(recorded(kk));
    if (kk > 5 && rmean > lastResid && dpmean > lastChange) ++growing;
    else growing = 0;
    lastResid = rmean;
    lastChange = dpmean;
    if (growing == 5) {
      status = kDiverging;
      last = kk;
      break;
    }
    if (rmean <= s.numerics.convV && dpmean <= s.numerics.convV) {
      last = kk;
      break;
    }
    if (rmean > s.numerics.convV && dpmean == 0.0f) {
      status = kStalled;
      last = kk;
      break;
    }
    if (kk == limit) status = kNoConvergence;
  }
  // The pressures the last iteration starts from: those after iteration last - 1.
  const float* start = seen.state(j + (last - 1 - j) % period);
  std::size_t i = 0;
  forEachParticipant(a, [&](int z) { a.pressure.pzone(z) = start[i++]; });
  farSidePressures(s, Sides::kFollowingZones);
  coeff(s);
  solvep(s);
  return status;
}

}  // namespace

void reserveNetwork(EngineState& s) {
  const int n = s.airflow.ventzones.nvzone;
  s.linear.system.reserve(n);
  recurrence().start(n, s.numerics.maxItV);
}

void mix2(EngineState& s, const NetworkTemperatures& t, float wspeed, float wdir, int hour, int& status) {
  auto& a = s.airflow;
  status = kConverged;
  a.others.wspeed = wspeed;
  // The caller keeps nvent equal to the number of participating zones; the count is taken from
  // the flags themselves so that the systems and the means always agree with them.
  const int n = numberParticipants(a);
  hourlySetUp(s, t, wspeed, wdir);

  // The first pass of the solution takes every opening's far side; the later ones only those that
  // follow the zones' pressures.
  Sides sides = Sides::kAll;
  // Start iterations: relaxed linearised solutions.
  bool singular = false;
  for (int it = 1; n > 0 && it <= s.numerics.maxIVI; ++it) {
    const bool solved = relaxedLinearStep(s, sides);
    sides = Sides::kFollowingZones;
    if (!solved) {
      singular = true;
      break;
    }
    double change = 0.0;
    forEachParticipant(a, [&](int z) {
      change += std::fabs(static_cast<double>(a.pressure.pzone(z)) - a.pressure.pprev(z));
      a.pressure.pprev(z) = a.pressure.pzone(z);
    });
    a.others.dpmean = static_cast<float>(change / n);
    if (a.others.dpmean <= s.numerics.convVI) break;
  }

  // The relaxed Newton iteration.
  auto firstNonFinite = [&]() {
    for (int v = 1; v <= a.ventzones.nvzone; ++v) {
      const int bad = pressureStatus(a.pressure.pzone(a.ventzones.vzone(v)));
      if (bad != kConverged) return bad;
    }
    return static_cast<int>(kConverged);
  };
  if (singular) {
    status = kDiverging;
  } else if (n > 0) {
    int growing = 0;
    Recurrence& seen = recurrence();
    seen.start(n, s.numerics.maxItV);
    seen.add(s, 0.0f, 0.0f);
    for (int k = 1; k <= s.numerics.maxItV; ++k) {
      farSidePressures(s, sides);
      sides = Sides::kFollowingZones;
      coeff(s);
      const float lastResid = a.others.rmean, lastChange = a.others.dpmean;
      if (!solvep(s)) {
        status = kDiverging;
        break;
      }
      const int bad = firstNonFinite();
      if (bad != kConverged) {
        status = bad;
        break;
      }
      if (k > 5 && a.others.rmean > lastResid && a.others.dpmean > lastChange) ++growing;
      else growing = 0;
      if (growing == 5) {
        status = kDiverging;
        break;
      }
      if (a.others.rmean <= s.numerics.convV && a.others.dpmean <= s.numerics.convV) break;
      if (a.others.rmean > s.numerics.convV && a.others.dpmean == 0.0f) {
        status = kStalled;
        break;
      }
      if (k == s.numerics.maxItV) {
        status = kNoConvergence;
        break;
      }
      const int earlier = seen.add(s, a.others.rmean, a.others.dpmean);
      if (earlier >= 0) {
        status = finishCycle(s, seen, earlier, k, growing);
        break;
      }
    }
    // Pressures left by the start iterations alone are checked as well.
    if (s.numerics.maxItV <= 0) status = firstNonFinite();
  }

  if (status >= kDiverging) resetToStartPressures(s);
  flowrate(s, hour, status);
}

}  // namespace kelvra
