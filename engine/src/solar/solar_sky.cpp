// The sky model and the sol-air temperatures of the roof and wall paths of one step, and the
// sizes of the solar tables.
#include "solar/solar_sky.h"

#include <cmath>

#include "solar/solar.h"

namespace kelvra {

// The arguments of resize come in pairs of lowest and highest index, so these tables count from 1.
// Windows and skylights share one glazing table, hence G as the sum of both construction limits.
void sizeSolarDeckTables(EngineState& s) {
  constexpr int Z = limits::kZones, NW = limits::kWindowsPerZone, NS = limits::kSkylightsPerZone;
  constexpr int G = limits::kWindowConstructions + limits::kSkylightConstructions;
  auto& w = s.wind41;
  w.npanes.resize(1, G);
  for (auto* v : {&w.ucg, &w.emisOut, &w.emisIn, &w.hoStd, &w.hiStd, &w.sref}) v->resize(1, G);
  w.rnode.resize(1, G, 1, 4);
  w.rpane.resize(1, G, 1, 3);
  w.trans.resize(1, G, 1, 10);
  w.absorb.resize(1, G, 1, 3, 1, 10);

  auto& k = s.skylight;
  k.trans.resize(1, limits::kSkylightConstructions, 1, 10);
  k.udiff.resize(1, limits::kSkylightConstructions);
  k.diffuser.resize(1, limits::kSkylightConstructions);

  auto& h = s.shad;
  h.nwin.resize(1, Z);
  h.nsky.resize(1, Z);
  for (auto* v : {&h.winCons, &h.winHSSch1, &h.winHSSch2, &h.winVShSch, &h.winScSch1, &h.winScSch2, &h.winScSch3,
                  &h.winCurtn, &h.winBlind})
    v->resize(1, Z, 1, NW);
  for (auto* v : {&h.winHeight, &h.winWidth, &h.winArea, &h.winAzim}) v->resize(1, Z, 1, NW);
  for (auto* v : {&h.skyCons, &h.skyShadI, &h.skyShadE, &h.skyZonlit, &h.skyDiff}) v->resize(1, Z, 1, NS);
  for (auto* v : {&h.skyArea, &h.skyAzim, &h.skySlope, &h.skyShLen, &h.skyShArea, &h.skyShRefl, &h.skyShRes})
    v->resize(1, Z, 1, NS);
  // With a count of 0 the roof loop of solahf does nothing until roof paths are entered; nwall
  // does the same for the walls.
  h.nroof = 0;
  for (auto* v : {&h.roofAzim, &h.roofSlope, &h.roofAbsE, &h.roofEmiss}) v->resize(1, limits::kRoofPaths);
  h.nwall = 0;
  for (auto* v : {&h.wallHeight, &h.wallWidth, &h.wallAzim, &h.wallAbsE, &h.wallEmiss})
    v->resize(1, limits::kWallPaths);
  for (auto* v : {&h.wallHShSch, &h.wallVShSch, &h.wallScSch1, &h.wallScSch2, &h.wallScSch3})
    v->resize(1, limits::kWallPaths);
}

void sizeSolarTables(EngineState& s) {
  constexpr int Z = limits::kZones, N = limits::kStepsPerDayMax;
  auto& c = s.clim;
  for (auto* v : {&c.salt, &c.sazi, &c.dhor, &c.dnor, &c.tdb, &c.wspd, &c.moist, &c.wdir, &c.gbeam, &c.rso})
    v->resize(1, N);
  c.cloud.resize(1, N);

  // Path indices start at 0 because row 0 carries the outdoor air temperature, which solahf writes
  // each step.
  s.common.texc.resize(0, limits::kPaths, 1, N);
  auto& st = s.stuff;
  st.hexc.resize(0, limits::kPaths, 1, N);
  st.umax = 0.0f;
  st.umin = 100.0f;
  st.winCover.resize(1, N, 1, Z);
  st.roofCover.resize(1, N, 1, Z);
  st.thermoOn.resize(1, Z);
  st.tlast.resize(1, Z);

  auto& d = s.diffuseshad;
  // The last argument fills the factors with 1, so the product Kv x Kh x Ks in solahf leaves the
  // sky diffuse whole until other factors are written.
  for (auto* v : {&d.winKs, &d.winKh, &d.winKv}) v->resize(1, Z, 1, limits::kWindowsPerZone, 1.0f);
  for (auto* v : {&d.wallKs, &d.wallKh, &d.wallKv}) v->resize(1, limits::kWallPaths, 1.0f);
}

namespace {

// Coefficients f11, f12, f13, f21, f22, f23 of the simplified anisotropic sky for tilted
// surfaces (Perez et al., Solar Energy 1987), one row per clearness bin.
constexpr double kPerez[8][6] = {
    {0.041, 0.621, -0.105, -0.040, 0.074, -0.031},  {0.054, 0.966, -0.166, -0.016, 0.114, -0.045},
    {0.227, 0.866, -0.250, 0.069, -0.002, -0.062},  {0.486, 0.670, -0.373, 0.148, -0.137, -0.056},
    {0.819, 0.106, -0.465, 0.268, -0.497, -0.029},  {1.020, -0.260, -0.514, 0.306, -0.804, 0.046},
    {1.009, -0.708, -0.433, 0.287, -1.286, 0.166},  {0.936, -1.121, -0.352, 0.226, -2.449, 0.383},
};
// Upper clearness of bins 1..7; bin 8 is everything above.
constexpr double kClearnessBounds[7] = {1.056, 1.253, 1.586, 2.134, 3.230, 5.980, 10.080};

float nonNegative(double x) { return x < 0.0 ? 0.0f : static_cast<float>(x); }

}  // namespace

// The early return also keeps the division by dh away from zero. Example: altitude 0.5236 (30
// degrees), ibn 500 and dh 100 give air mass 2, clearness 6.0 and brightness 0.145; 6.0 lies above
// 5.980, so row 6 applies and f1 is about 0.45, f2 about 0.27.
void perez(float altitude, float ibn, float dh, float& f1, float& f2) {
  f1 = 0.0f;
  f2 = 0.0f;
  if (dh < 0.0001f || altitude < 0.0001f) return;
  const double z = kPi / 2.0 - altitude;
  const double airMass = std::min(1.0 / std::cos(z), 3.0);
  const double clearness = (static_cast<double>(dh) + ibn) / dh;
  const double brightness = airMass * dh / 1377.0;
  // Row 7 stands when no bound holds the clearness. The bounds are inclusive, so exactly 1.056
  // still takes row 0.
  int bin = 7;
  for (int b = 0; b < 7; ++b) {
    if (clearness <= kClearnessBounds[b]) {
      bin = b;
      break;
    }
  }
  const double* c = kPerez[bin];
  f1 = static_cast<float>(c[0] + c[1] * brightness + c[2] * z);
  f2 = static_cast<float>(c[3] + c[4] * brightness + c[5] * z);
}

void solahf(EngineState& s, int step, float tolerance, float windfactor) {
  auto& clim = s.clim;
  auto& texc = s.common.texc;
  auto& hexc = s.stuff.hexc;
  // The tables are indexed by step of the day, so without this the entries would carry over what
  // the same step of the day before left there.
  for (int p = 301; p <= 450; ++p) {
    texc(p, step) = 0.0f;
    hexc(p, step) = 0.0f;
  }
  clim.gbeam(step) = 0.0f;
  // With both at 0 the anisotropic diffuse formulas below reduce to the isotropic ones.
  float f1 = 0.0f, f2 = 0.0f;

  const double alt = clim.salt(step), azi = clim.sazi(step);
  const double dh = clim.dhor(step), ibn = clim.dnor(step);
  const double to = clim.tdb(step);
  const bool anisotropic = s.common.reportSwitch(9) == 0;

  if (alt >= 0.0) {
    // Above 5 degrees the circumsolar part is divided by the sine of the altitude; below, a fixed
    // factor close to 1 / sin(5 degrees) keeps it from growing without bound. With f1 0.45, dh
    // 100, ibn 500 and 30 degrees the beam is 500 + 45 / 0.5 = 590.
    perez(clim.salt(step), clim.dnor(step), clim.dhor(step), f1, f2);
    // The circumsolar part of the diffuse travels with the beam from here on.
    const double gb = alt > 0.08726646 ? ibn + f1 * dh / std::cos(kPi / 2.0 - alt) : ibn + f1 * dh * 11.473713;
    // f1 can be negative under a dull sky, which could push the beam below zero.
    clim.gbeam(step) = nonNegative(gb);
  }
  const double gbeam = clim.gbeam(step);
  // Outside surface resistance, falling with wind: about 0.088 in still air and 0.036 at 5 m/s
  // with windfactor 1.
  clim.rso(step) = static_cast<float>(1.0 / (11.3 + 3.31 * static_cast<double>(clim.wspd(step)) * windfactor));
  const double rso = clim.rso(step);
  const double longWave = 5.6697e-8 * std::pow(to + 273.15, 3) * rso;
  texc(0, step) = clim.tdb(step);

  const double sinAlt = std::sin(alt), cosAlt = std::cos(alt);
  const double sinAzi = std::sin(azi), cosAzi = std::cos(azi);
  const int cloud = clim.cloud(step);
  const auto& shad = s.shad;

  for (int p = 1; p <= shad.nroof; ++p) {
    const double gamma = shad.roofAzim(p) * kDegRad, beta = shad.roofSlope(p) * kDegRad;
    const double sinBeta = std::sin(beta), cosBeta = std::cos(beta);
    double cosTheta = cosBeta * sinAlt + sinBeta * (std::cos(gamma) * cosAzi * cosAlt + std::sin(gamma) * sinAzi * cosAlt);
    if (cosTheta < 0.0) cosTheta = 0.0;
    double id, ib;
    if (anisotropic) {
      // The cut at zero is needed because f2 can be negative and weighs more the steeper the roof.
      id = std::max(0.0, dh * ((1.0 - f1) * (1.0 + cosBeta) / 2.0 + f2 * sinBeta));
      ib = cosTheta * gbeam;
    } else {
      id = dh * (1.0 + cosBeta) / 2.0;
      ib = cosTheta * ibn;
    }
    const double a = shad.roofAbsE(p), e = shad.roofEmiss(p);
    // The long-wave loss to the sky fades with cloud: full at 0, none at 9. At 20 degrees, cloud
    // 0, emissivity 0.9 and rso 0.036 it lowers the sol-air temperature by about 1.8 K.
    texc(p, step) = static_cast<float>(to + a * rso * (ib + id) - 4.0 * e * longWave * (14.0 - 0.2 * to) * (9 - cloud) / 9.0);
  }

  for (int w = 1; w <= shad.nwall; ++w) {
    const double rel = azi - shad.wallAzim(w) * kDegRad;
    double cosTheta = cosAlt * std::cos(rel);
    float omega = 0.0f, gammap = 0.0f;
    if (cosTheta > 0.0) {
      omega = static_cast<float>(std::atan(sinAlt / cosTheta));
      // Brings the angle into -90 to 90 degrees: sun at 350 and wall at 10 give 340, from which
      // two half turns are taken, leaving -20.
      gammap = static_cast<float>(rel - kPi * std::floor(rel / kPi + 0.5));
    } else {
      cosTheta = 0.0;
    }
    double idir = 0.0;
    if (cosTheta > 0.0 && dh > 0.0) {
      const float height = shad.wallHeight(w), width = shad.wallWidth(w);
      const int sc[3] = {shad.wallScSch1(w), shad.wallScSch2(w), shad.wallScSch3(w)};
      bool inview[3] = {false, false, false};
      for (int k = 0; k < 3; ++k)
        if (sc[k] > 0) inview[k] = screenInView(shad, sc[k], height, width, gammap, omega);
      // Walls carry a single horizontal scheme, so the second one is passed as 0.
      const double fsun = calcdirectshad(s, height, width, shad.wallHShSch(w), 0, shad.wallVShSch(w), sc[0], sc[1],
                                         sc[2], inview, gammap, omega);
      // gbeam already holds the circumsolar share that the factor 1 - f1 takes out of the sky
      // diffuse, so the two must be chosen by the same switch.
      idir = std::max(0.0, cosTheta * (anisotropic ? gbeam : ibn) * fsun);
    }
    double idif = 0.0;
    if (dh > 0.0) {
      // The roof formula for a vertical surface, where the cosine of the slope is 0 and its sine
      // 1.
      const double sky = anisotropic ? std::max(0.0, dh * (0.5 * (1.0 - f1) + f2)) : 0.5 * dh;
      const auto& ds = s.diffuseshad;
      // The ground-reflected part is never shaded.
      idif = s.groundr.reflectance * 0.5 * (sinAlt * ibn + dh) +
             static_cast<double>(ds.wallKv(w)) * ds.wallKh(w) * ds.wallKs(w) * sky;
    }
    // Wall w sits on path 100 + w, the same path opaqueLouvres reads for a louvre in that wall.
    texc(100 + w, step) = static_cast<float>(to + (idir + idif) * shad.wallAbsE(w) * rso);

    auto& type = s.airflow.type;
    for (int z = 1; z <= s.zones.nzones; ++z) {
      if (type.zlouvre(z) == 0) continue;
      for (int j = 1; j <= s.airflow.open1.nopen(z); ++j) {
        if (type.olouvrePath(z, j) != w) continue;
        type.odirsol(z, j) = static_cast<float>(idir);
        type.odifsol(z, j) = static_cast<float>(idif);
      }
    }
  }

  solarGains(s, step, tolerance, windfactor, f1, f2);
}

}  // namespace kelvra
