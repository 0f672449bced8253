/*
 * Computes moist-air properties and builds the comfort test and the zone moisture models on them.
 * Everything rests on the saturation pressure p1: tandrh and tandw convert between relative
 * humidity and humidity ratio with it. freeMoisture and coilld both update the caller's humidity
 * ratio in place and end each update with the same clamp, while coilld also returns the loads of
 * the coil.
 */
#include "hourly/psychro.h"

#include <cmath>

namespace kelvra {

namespace {
constexpr double kMolarRatio = 0.622;
constexpr double kCriticalRankine = 1165.08997;
constexpr double kCriticalPressure = 22105.8418;
constexpr double kLn10 = 2.302585092994046;
}  // namespace

float p1(float t) {
  // Keenan-Keyes in degrees Rankine, x measured down from the critical point.
  const double x = 673.4 - 1.8 * static_cast<double>(t);
  // Absolute temperature in Rankine: at 20 C x is 637.4 and tr 527.69, which gives a pressure of
  // about 2.34 kPa.
  const double tr = kCriticalRankine - x;
  const double e = kLn10 * x * (3.24378133 + 0.00326014007 * x + 2.00658001e-9 * x * x * x) /
                   (tr * (1.0 + 0.00121547002 * x));
  return static_cast<float>(kCriticalPressure / std::exp(e));
}

// The factor 1000 gives g/kg: at 20 C and 50 % the vapour pressure is about 1.17 kPa and the
// result about 7.3.
float tandrh(float t, float rh) {
  const double pw = static_cast<double>(p1(t)) * 0.01 * static_cast<double>(rh);
  return static_cast<float>(1000.0 * kMolarRatio * pw / (kAtmosphere - pw));
}

// Inverts the formula of tandrh. Because w may be overwritten, a caller that needs its own value
// must pass a copy, as checkcondition does.
float tandw(float t, float& w) {
  const double wk = 0.001 * static_cast<double>(w);
  const double pw = kAtmosphere * wk / (wk + kMolarRatio);
  float rh = static_cast<float>(100.0 * pw / static_cast<double>(p1(t)));
  if (rh > 100.0f) {
    rh = 100.0f;
    w = tandrh(t, 100.0f);
  }
  return rh;
}

float fna(float w) {
  const double x = w;
  return static_cast<float>(3.0 + 0.2268 * x - 0.016938 * x * x - 0.000297 * x * x * x);
}

float fnb(float w) { return static_cast<float>(0.038 * static_cast<double>(w)); }

// A parabola in the speed above 0.2 m/s: 0.7 m/s gives 0.5 x 5.2 = 2.6 K. It peaks at about 5.6 K
// near 2.1 m/s and falls beyond that.
float airSpeedCoolingEffect(float v) {
  if (v <= 0.2f) return 0.0f;
  const double d = static_cast<double>(v) - 0.2;
  return static_cast<float>(d * (6.0 - 1.6 * d));
}

int checkcondition(float t, float tb, float tl, float v, float w) {
  const double T = t, Tb = tb, W = w;
  const double w50 = tandrh(tb, 50.0f);
  // The boundary is a line through tb at 50 % humidity that leans to lower temperatures as
  // humidity rises. For tb = 27 each extra g/kg lowers it by 0.023 x 13 = 0.299 K.
  const double slope = -1.0 / (0.023 * (Tb - 14.0));
  const double tw = Tb + (W - w50) / slope;
  const double t4 = Tb + (4.0 - w50) / slope;
  int flag = 0;
  if (v <= 0.2f) {
    // In still air more than 12 g/kg is never comfortable, and below 4 g/kg the boundary stops
    // leaning and stays at t4.
    flag = (W <= 12.0 && T <= (W >= 4.0 ? tw : t4)) ? 1 : 0;
  } else {
    float wz = w;
    if (tandw(t, wz) > 90.0f) {
      flag = 0;
    } else {
      const double tb2 = Tb + static_cast<double>(airSpeedCoolingEffect(v));
      const double w50b = tandrh(static_cast<float>(tb2), 50.0f);
      const double s2 = W > w50b ? -1.0 / (0.023 * (tb2 - 14.0)) : -2.0 / (0.023 * (tb2 - 14.0));
      double limit;
      if (W >= 4.0) limit = std::min(tb2 + (W - w50b) / s2, tw);
      else limit = std::min(tb2 + (4.0 - w50b) / s2, t4);
      flag = T <= limit ? 1 : 0;
    }
  }
  // Comes last so that it overrides the humidity limits: a zone below tl gets 1 however damp it
  // is.
  if (t < tl) flag = 1;
  return flag;
}

namespace {

// Clamps a humidity ratio to 0 and to saturation at t.
void clampHumidity(float t, float& w) {
  if (w < 0.0f) w = 0.0f;
  tandw(t, w);
}

// The moisture balance of a pass that runs without the coil.
float uncooledBalance(float wr, float wo, float g, float k, float vz, float n) {
  if (k != 0.0f) {
    // With air exchange the ratio decays toward the balance gk. For g = 100, k = 100 and wo = 8,
    // gk is 9, and a room at 12 ends at 9 + 3 x exp(-2) = 9.41 after two air changes.
    const double gk = static_cast<double>(g) / static_cast<double>(k) + static_cast<double>(wo);
    return static_cast<float>(gk - (gk - static_cast<double>(wr)) * std::exp(-static_cast<double>(n)));
  }
  // Without air exchange the division by k is impossible and the gain simply accumulates: 100 W in
  // 60 m3 adds 2 g/kg.
  return static_cast<float>(static_cast<double>(wr) + 1.2 * static_cast<double>(g) / static_cast<double>(vz));
}

}  // namespace

void freeMoisture(float tr, float& wr, float wo, float g, float vz, float n) {
  const float k = static_cast<float>(0.8333 * static_cast<double>(vz) * static_cast<double>(n));
  wr = uncooledBalance(wr, wo, g, k, vz, n);
  clampHumidity(tr, wr);
}

CoilResult coilld(float tr, float& wr, float wo, float x, float to, float ts, float flow, float q, float g, float vz,
                  float n) {
  CoilResult r;
  const double dt = static_cast<double>(tr) - static_cast<double>(ts);
  double v = flow;
  const double capacity = 1.212 * v * dt;
  double u;
  // At 200 L/s and 10 K the capacity is 2424 W. A load of 1212 W runs the coil half the time; 3000
  // W runs it throughout and raises the flow to about 247.5 L/s, so the load is still met.
  if (q > capacity) {
    u = 1.0;
    v = static_cast<double>(q) / (1.212 * dt);
  } else {
    u = static_cast<double>(q) / capacity;
  }
  const float k = static_cast<float>(0.8333 * static_cast<double>(vz) * static_cast<double>(n));
  double te = tr, we = wr, ws = 0.0;
  // Supply humidity depends on room humidity and the reverse, so the two are iterated until the
  // room changes by less than 0.01 g/kg, or for 100 passes at most.
  for (int pass = 0; pass < 100; ++pass) {
    const float before = wr;
    if (x < 0.01f) {
      te = tr;
      we = wr;
    } else {
      te = tr + x * (static_cast<double>(to) - tr);
      we = static_cast<double>(wr) + x * (static_cast<double>(wo) - static_cast<double>(wr));
    }
    ws = static_cast<double>(fna(static_cast<float>(we))) + static_cast<double>(fnb(static_cast<float>(we))) * ts;
    // The coil cannot add moisture, so the supply is never wetter than the entering air.
    if (ws > we) ws = we;
    bool last = false;
    if (u > 0.1) {
      wr = static_cast<float>((static_cast<double>(g) + u * 3.01 * v * ws + static_cast<double>(k) * wo) /
                              (static_cast<double>(k) + u * 3.01 * v));
    } else {
      wr = uncooledBalance(wr, wo, g, k, vz, n);
      // One pass only: uncooledBalance advances the room from its present humidity, and repeating
      // it would advance the time again.
      last = true;
    }
    clampHumidity(tr, wr);
    if (last || std::fabs(static_cast<double>(wr) - static_cast<double>(before)) < 0.01) break;
  }
  const double he = 1.01 * te + 2.575 * we;
  const double hs = 1.01 * static_cast<double>(ts) + 2.575 * ws;
  const double total = (he - hs) * u * v * 1.2;
  // 1.212 is 1.2 x 1.01, so total minus sensible leaves just the moisture term. Without outdoor
  // air te equals tr, and this gives q back.
  const double sensible = 1.212 * v * u * (te - static_cast<double>(ts));
  double lv = 1.2 * static_cast<double>(n) * (static_cast<double>(wo) - static_cast<double>(wr)) * 2500.0 / 3600.0;
  if (lv < 0.0) lv = 0.0;
  r.runtime = static_cast<float>(u);
  r.supplyW = static_cast<float>(ws);
  r.total = static_cast<float>(total);
  r.sensible = static_cast<float>(sensible);
  r.latent = static_cast<float>(total - sensible + lv);
  return r;
}

}  // namespace kelvra
