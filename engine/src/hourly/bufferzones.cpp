// Corrections of air gaps, roof spaces and subfloors for temperature-dependent coefficients.
#include <cmath>

#include "base/constants.h"
#include "base/fortran.h"
#include "hourly/hourly.h"
#include "hourly/plant.h"
#include "hourly/bufferzones.h"

namespace kelvra {

namespace {

constexpr float kGravity = 9.8f;
constexpr float kStefanBoltzmann = 5.6697e-8f;
constexpr float kKelvin = 273.15f;
constexpr float kDegToRad = kDegRadSingle;
// The two single-precision thirds the correlations were fitted with.
constexpr float kThird6 = 0.333333f;
constexpr float kThird7 = 0.3333333f;

bool zoneInRange(const EngineState& s, int z) { return z >= 1 && z <= s.zones.nzones; }

// Natural and forced convection combined.
float combined(float natural, float forced, float third) {
  return std::pow(natural * natural * natural + forced * forced * forced, third);
}

float horizontalCoefficient(float ts, float ta, float length, float speed, bool stable, float third) {
  const SurfaceFilm f = surfaceFilm(ts, ta, length, speed);
  return combined(naturalHorizontal(f, stable), forcedConvection(f), third);
}

// The data of one roof space or subfloor: surface 1 (roof or floor), the air zone and surface 2
// (ceiling or ground).
struct ThreeZones {
  int z1 = 0, p = 0, z2 = 0;
  float area1 = 0.0f, area2 = 0.0f;  // the radiative link uses the area of surface 2
  float length1 = 0.0f, length2 = 0.0f;
  float hx0 = 0.0f, h10 = 0.0f, h20 = 0.0f;
  float emissivity = 0.0f;
  float section = 0.0f;
  bool roof = false;
  float pitch = 0.0f;  // degrees, roof only
};

// Surface 1's coefficient: the tilted roof underside, or the floor underside (warm side down).
float surface1Coefficient(const ThreeZones& d, float t1, float tp, float speed) {
  const SurfaceFilm f = surfaceFilm(t1, tp, d.length1, speed);
  const float natural = d.roof ? naturalTilted(f, t1 > tp, d.pitch) : naturalHorizontal(f, t1 > tp);
  return combined(natural, forcedConvection(f), kThird7);
}

CorrectionResult threeZoneAdjust(EngineState& s, ZoneSeries& t, const ThreeZones& d, float flow) {
  CorrectionResult res;
  if (!zoneInRange(s, d.z1) || !zoneInRange(s, d.p) || !zoneInRange(s, d.z2)) return res;
  // Without lengths or a section (no matching elements) the correlations divide by zero: the
  // zone then keeps the zone model's fixed coefficients.
  if (!(d.length1 > 0.0f) || !(d.length2 > 0.0f) || !(d.section > 0.0f)) return res;
  const int maxIt = s.numerics.maxItG;
  if (maxIt < 1) return res;
  const float speed = flow / d.section;
  const int zone[3] = {d.z1, d.p, d.z2};
  float resp[3][3];  // resp[y][x] = R(1, 450 + zone y, zone x)
  float start[3];
  for (int x = 0; x < 3; ++x) {
    start[x] = t.current(zone[x]);
    for (int y = 0; y < 3; ++y) resp[y][x] = t.immediate(zone[y], zone[x]);
  }
  float t1 = start[0], tp = start[1], t2 = start[2];
  float hx0 = d.hx0, h10 = d.h10, h20 = d.h20;
  float q[3] = {0.0f, 0.0f, 0.0f};
  float firstChange = -1.0f, change = 0.0f;
  bool converged = false;
  for (int pass = 1; pass <= maxIt; ++pass) {
    res.passes = pass;
    const float tm = 0.5f * (t1 + t2) + kKelvin;
    const float hx = d.emissivity * 4.0f * kStefanBoltzmann * tm * tm * tm;
    const float h1 = surface1Coefficient(d, t1, tp, speed);
    // Surface 2 lies below the air: stable when it is cooler than the air.
    const float h2 = horizontalCoefficient(t2, tp, d.length2, speed, t2 < tp, kThird6);
    const float x = d.area2 * (hx - hx0);
    const float y = d.area1 * (h1 - h10);
    const float z = d.area2 * (h2 - h20);
    q[0] = x * (t2 - t1) + y * (tp - t1);
    q[1] = y * (t1 - tp) + z * (t2 - tp);
    q[2] = x * (t1 - t2) + z * (tp - t2);
    float est[3];
    for (int k = 0; k < 3; ++k) est[k] = start[k] + q[0] * resp[0][k] + q[1] * resp[1][k] + q[2] * resp[2][k];
    change = (std::fabs(est[0] - t1) + std::fabs(est[1] - tp) + std::fabs(est[2] - t2)) / 3.0f;
    if (firstChange < 0.0f) firstChange = change;
    converged = change < s.numerics.convG;
    if (converged) break;
    t1 = est[0];
    tp = est[1];
    t2 = est[2];
    // Each later pass measures the coefficients against those of the pass before, so the heat
    // inputs of the last pass shrink as the iteration settles.
    hx0 = hx;
    h10 = h1;
    h20 = h2;
  }
  // A run-away iteration applies nothing (see the air gap).
  if (!converged && (!(change <= firstChange) || !std::isfinite(q[0] + q[1] + q[2]))) q[0] = q[1] = q[2] = 0.0f;
  for (int k = 0; k < 3; ++k) {
    res.heat[k] = q[k];
    t.addHeatInput(zone[k], q[k]);
  }
  res.applied = true;
  return res;
}

}  // namespace

AirProperties airproperties(float kelvin) {
  const float tk = kelvin;
  const float root = std::sqrt(tk);
  AirProperties a;
  a.prandtl = 0.788f - 0.0002631f * tk;
  a.viscosity = 1.4593e-6f * tk * root / (tk + 110.4f);
  a.density = 353.513f / tk;
  a.conductivity = 0.002645f * root / (1.0f + 245.4f * std::exp(-27.63f / tk) / tk);
  return a;
}

float criticalGrashof(float pitchDegrees) {
  if (pitchDegrees <= 15.0f) return 1.0e6f;
  if (pitchDegrees > 75.0f) return 5.0e9f;
  return std::pow(10.0f, pitchDegrees / (0.087f * pitchDegrees + 1.187f));
}

SurfaceFilm surfaceFilm(float ts, float ta, float length, float speed) {
  const float tf = 0.5f * (ts + ta) + kKelvin;
  const AirProperties a = airproperties(tf);
  SurfaceFilm f;
  f.prandtl = a.prandtl;
  f.grashof = kGravity * a.density * a.density * std::fabs(ts - ta) * length * length * length /
              (a.viscosity * a.viscosity * tf);
  f.rayleigh = f.grashof * a.prandtl;
  f.reynolds = a.density * speed * length / a.viscosity;
  f.d = a.conductivity / length;
  return f;
}

float naturalTilted(const SurfaceFilm& f, bool surfaceWarmer, float pitchDegrees) {
  const float sine = std::sin(pitchDegrees * kDegToRad);
  if (surfaceWarmer) {
    if (pitchDegrees > 2.0f) return f.d * 0.56f * std::pow(f.rayleigh * sine, 0.25f);
    return f.d * 0.58f * std::pow(f.rayleigh, 0.2f);
  }
  if (pitchDegrees > 0.1f) {
    const float gc = criticalGrashof(pitchDegrees);
    if (f.grashof > gc)
      return f.d * (0.14f * (std::pow(f.rayleigh, kThird7) - std::pow(gc * f.prandtl, kThird6)) +
                    0.56f * std::pow(gc * f.prandtl * sine, 0.25f));
    return f.d * 0.56f * std::pow(f.rayleigh * sine, 0.25f);
  }
  return naturalHorizontal(f, false);
}

float naturalHorizontal(const SurfaceFilm& f, bool stable) {
  if (stable) return f.d * 0.58f * std::pow(f.rayleigh, 0.2f);
  if (f.rayleigh > 8.0e6f) return f.d * 0.15f * std::pow(f.rayleigh, kThird6);
  return f.d * 0.54f * std::pow(f.rayleigh, 0.25f);
}

float forcedConvection(const SurfaceFilm& f) {
  const float pr = std::pow(f.prandtl, kThird6);
  if (f.reynolds > 5.0e5f) return f.d * pr * (0.037f * std::pow(f.reynolds, 0.8f) - 850.0f);
  return f.d * 0.664f * pr * std::sqrt(f.reynolds);
}

CorrectionResult gapadjust(EngineState& s, ZoneSeries& t, int z, int b) {
  CorrectionResult res;
  if (!zoneInRange(s, z) || !zoneInRange(s, b)) return res;
  const float r1 = s.airgaps.res1(z), r2 = s.airgaps.res2(z), area = s.airgaps.area(z);
  // A gap without its partition (no area, no resistances) has no link to correct; a zero
  // resistance would make every series infinite.
  if (!(area > 0.0f) || !(r1 > 0.0f) || !(r2 > 0.0f)) return res;
  const float mean = 0.5f * (1.0f / r1 + 1.0f / r2);
  const float a = t.immediate(z, z), c = t.immediate(b, z), d = t.immediate(z, b), e = t.immediate(b, b);
  const float tz = t.current(z), tb = t.current(b);
  const int maxIt = s.numerics.maxItG;
  float g = tz, h = tb, heat = 0.0f;
  float firstChange = -1.0f, change = 0.0f;
  bool converged = false;
  for (int pass = 0;; ++pass) {
    res.passes = pass + 1;
    const bool warmer = pass == 0 ? t.last(z) > t.last(b) : g > h;
    const float u = warmer ? 1.0f / r2 : 1.0f / r1;
    heat = area * (u - mean) * (h - g);
    const float k = tz + heat * a - heat * c;
    const float j = tb + heat * d - heat * e;
    change = 0.5f * (std::fabs(k - g) + std::fabs(j - h));
    if (firstChange < 0.0f) firstChange = change;
    converged = change <= s.numerics.convG;
    if (pass >= maxIt) {
      s.files.messages.line(" Gap zone: " + fmtI(z, 3) + ": more than " + fmtI(maxIt, 3) + "iterations");
      break;
    }
    if (converged) break;
    g = k;
    h = j;
  }
  // An iteration that ran away (its last change above its first) has no meaningful input; applying
  // it would wreck every zone's series.
  if (!converged && (!(change <= firstChange) || !std::isfinite(heat))) heat = 0.0f;
  t.addHeatInput(z, heat);
  t.addHeatInput(b, -heat);
  res.heat[0] = heat;
  res.heat[1] = -heat;
  res.applied = true;
  return res;
}

CorrectionResult roofspaceadjust(EngineState& s, ZoneSeries& t, int p, int c, int r, float flow) {
  if (!zoneInRange(s, p)) return {};
  const Roofspaces& rs = s.roofspaces;
  ThreeZones d;
  d.z1 = r;
  d.p = p;
  d.z2 = c;
  d.area1 = rs.ar(p);
  d.area2 = rs.ac(p);
  d.length1 = rs.lr(p);
  d.length2 = rs.lc(p);
  d.hx0 = rs.hx0(p);
  d.h10 = rs.hr0(p);
  d.h20 = rs.hc0(p);
  d.emissivity = rs.remis(p);
  d.section = rs.sect(p);
  d.roof = true;
  d.pitch = rs.pitch(p);
  return threeZoneAdjust(s, t, d, flow);
}

CorrectionResult subfladjust(EngineState& s, ZoneSeries& t, int p, int f, int g, float flow) {
  if (!zoneInRange(s, p)) return {};
  const Subflspaces& sf = s.subflspaces;
  ThreeZones d;
  d.z1 = f;
  d.p = p;
  d.z2 = g;
  d.area1 = sf.af(p);
  d.area2 = sf.ag(p);
  d.length1 = sf.lf(p);
  d.length2 = sf.lg(p);
  d.hx0 = sf.hx0(p);
  d.h10 = sf.hf0(p);
  d.h20 = sf.hg0(p);
  d.emissivity = sf.remis(p);
  d.section = sf.sect(p);
  return threeZoneAdjust(s, t, d, flow);
}

}  // namespace kelvra

// The corrections inside the hourly loop: the zones' series are the loop's, and a heat input acts
// through the heat-input response factors of the zone model.
namespace kelvra {

namespace {

class LoopSeries : public ZoneSeries {
 public:
  explicit LoopSeries(EngineState& s) : s_(s) {}
  float current(int z) const override { return s_.rf.T(z)[1]; }
  float last(int z) const override { return s_.stuff.tlast(z); }
  float immediate(int b, int z) const override { return s_.rf.immediate(b, z); }
  void addHeatInput(int b, float q) override { superposeHeatInput(s_.rf, b, q); }

 private:
  EngineState& s_;
};

}  // namespace

void gapadjust_s(EngineState& s, int z, int botz) {
  LoopSeries t(s);
  gapadjust(s, t, z, botz);
}

void roofspaceadjust_s(EngineState& s, int p, int ceilz, int roofz, float flow) {
  LoopSeries t(s);
  roofspaceadjust(s, t, p, ceilz, roofz, flow);
}

void subfladjust_s(EngineState& s, int p, int florz, int grndz, float flow) {
  LoopSeries t(s);
  subfladjust(s, t, p, florz, grndz, flow);
}

LouvreHeat calcopaquelouvres(float tzone, float tsolair, float u, float area, float /*direct*/, float /*diffuse*/) {
  LouvreHeat h;
  h.q = u * area * (tsolair - tzone);
  return h;
}

}  // namespace kelvra
