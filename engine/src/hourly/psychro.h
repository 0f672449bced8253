#pragma once
// Moist-air properties, the comfort test of a zone and the cooling-coil model. Temperatures in
// degrees C, humidity ratios in g of water per kg of dry air, relative humidity in %, pressures in
// kPa, loads in W.
namespace kelvra {

inline constexpr double kAtmosphere = 101.325;  // kPa

// Saturation vapour pressure (kPa) at t.
float p1(float t);
// Humidity ratio at t and relative humidity rh.
float tandrh(float t, float rh);
// Relative humidity at t and humidity ratio w; above saturation rh is 100 and w becomes the
// saturation humidity ratio at t.
float tandw(float t, float& w);
// The coil's empirical leaving-humidity functions.
float fna(float w);
float fnb(float w);

// The cooling effect (K) of an air speed v (m/s) on the comfort boundary; 0 in still air.
float airSpeedCoolingEffect(float v);

// 1 when a zone at t (air speed v, humidity ratio w) is comfortable with the boundary tb at 50 %
// relative humidity, or is below the lower limit tl; else 0.
int checkcondition(float t, float tb, float tl, float v, float w);

struct CoilResult {
  float runtime = 0.0f;   // fraction of the hour the coil runs
  float supplyW = 0.0f;   // supply humidity ratio
  float total = 0.0f;     // W
  float sensible = 0.0f;  // W
  float latent = 0.0f;    // W, coil latent plus ventilation latent
};

// One zone and hour of the cooling coil. tr room temperature, wr room humidity ratio (updated),
// wo outdoor humidity ratio, x outdoor-air fraction of the supply, to outdoor temperature, ts
// supply temperature, flow coil air flow (L/s), q required sensible load (W, positive), g moisture
// gain (W), vz zone volume (m3), n air changes per hour.
CoilResult coilld(float tr, float& wr, float wo, float x, float to, float ts, float flow, float q, float g, float vz,
                  float n);

// The zone's humidity ratio over one hour without a coil: the moisture gain g (W) against the
// outdoor air at n air changes; clamped to 0 and to saturation at tr.
void freeMoisture(float tr, float& wr, float wo, float g, float vz, float n);

}  // namespace kelvra
