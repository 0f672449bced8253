#pragma once
// Temperature-dependent corrections of air gaps, roof spaces and subfloors. The zone model links
// these zones with fixed conductances; every step the corrections estimate the heat flows by which
// the real, temperature-dependent coefficients differ, iterate on the two or three temperatures
// involved and superpose the resulting heat inputs on every zone's temperature series.
#include "state.h"

namespace kelvra {

// What the corrections need of the zones' temperature series during a step.
class ZoneSeries {
 public:
  virtual ~ZoneSeries() = default;
  // T(1, z): the zone's air temperature at this step as far as the step has gone.
  virtual float current(int z) const = 0;
  // The zone's air temperature at the end of the previous step.
  virtual float last(int z) const = 0;
  // R(1, 450 + b, z): the immediate response of zone z to a unit heat input into zone b's air.
  virtual float immediate(int b, int z) const = 0;
  // A heat input q (W) into zone b's air: T(k, f) += q R(k, 450 + b, f) for every zone f and k.
  virtual void addHeatInput(int b, float q) = 0;
};

// Properties of air at an absolute temperature (K).
struct AirProperties {
  float prandtl = 0.0f;
  float viscosity = 0.0f;     // dynamic, kg/(m s)
  float density = 0.0f;       // kg/m3
  float conductivity = 0.0f;  // W/(m K)
};
AirProperties airproperties(float kelvin);

// Natural convection at a surface. Tilted: the underside of a roof pitched by the angle (degrees);
// Horizontal: a floor underside or a ceiling or ground top, given whether the surface is on the
// side where warm air stays put (floor underside warmer than the air, ceiling top cooler).
float criticalGrashof(float pitchDegrees);
struct SurfaceFilm {
  float grashof = 0.0f, rayleigh = 0.0f, reynolds = 0.0f, d = 0.0f, prandtl = 0.0f;
};
// Grashof, Rayleigh and Reynolds numbers and k / L for a surface at ts beside air at ta.
SurfaceFilm surfaceFilm(float ts, float ta, float length, float speed);
float naturalTilted(const SurfaceFilm& f, bool surfaceWarmer, float pitchDegrees);
float naturalHorizontal(const SurfaceFilm& f, bool stable);
float forcedConvection(const SurfaceFilm& f);

// What one correction did, for the tests and the run's diagnostics.
struct CorrectionResult {
  bool applied = false;   // false when the correction was skipped
  int passes = 0;
  float heat[3] = {0.0f, 0.0f, 0.0f};  // heat inputs of the last pass: gap (z, b, -);
                                        // roof space (r, p, c); subfloor (f, p, g)
};

// z an air-gap zone, b its bottom zone.
CorrectionResult gapadjust(EngineState& s, ZoneSeries& t, int z, int b);
// p a roof space, c its ceiling zone, r its roof zone, flow the air flow through p (m3/s).
CorrectionResult roofspaceadjust(EngineState& s, ZoneSeries& t, int p, int c, int r, float flow);
// p a subfloor, f its floor zone, g its ground zone, flow the air flow through p (m3/s).
CorrectionResult subfladjust(EngineState& s, ZoneSeries& t, int p, int f, int g, float flow);

// The heat input through an opaque louvre (W) and a second input that the louvre model leaves 0;
// the irradiances on the louvre's wall are passed for it but not used.
struct LouvreHeat {
  float q = 0.0f, q2 = 0.0f;
};
LouvreHeat calcopaquelouvres(float tzone, float tsolair, float u, float area, float direct, float diffuse);
// The special-zone corrections of the step.
void gapadjust_s(EngineState& s, int z, int botz);
void roofspaceadjust_s(EngineState& s, int p, int ceilz, int roofz, float flow);
void subfladjust_s(EngineState& s, int p, int florz, int grndz, float flow);

}  // namespace kelvra
