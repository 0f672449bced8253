// The heat the zones receive through their skylights, roof windows and windows in one step:
// outside shading, outdoor blinds and indoor curtains, the glazing heat balance, the light shafts
// of skylights; and the optional trace of the day's weather and sol-air temperatures.
#include "solar/solar_gains.h"

#include <algorithm>
#include <cmath>

#include "base/fortran.h"
#include "base/pathnumbers.h"
#include "solar/solar.h"

namespace kelvra {

namespace {

// Control values of a zone (group var), in the order of its cards 601 to 605.
enum VarIndex {
  // The values are first indices into s.var.v, with the zone as the second, so they must follow
  // the layout of that table. The two kSkyBlind entries serve skylights and roof windows alike.
  kWinCoverSolar = 4,
  kRoofCoverSolar = 8,
  kWinBlindTemp = 9,
  kWinBlindSolar = 10,
  kSkyBlindTemp = 11,
  kSkyBlindSolar = 12,
};

// The defaults describe an opening without a curtain, which is what curtainOf returns when it
// finds no table row.
struct Curtain {
  float rc = 0.0f, tauc = 1.0f, alphac = 0.0f;
};

// Number 0 and numbers beyond the table both mean no curtain, so the table is read only inside its
// bounds.
Curtain curtainOf(const Vec2<float>& table, int number) {
  Curtain c;
  if (number > 0 && number <= table.hi1()) {
    c.rc = table(number, 1);
    c.tauc = table(number, 2);
    c.alphac = table(number, 3);
  }
  return c;
}

// A factor of 1 leaves the irradiance as it is, so a missing blind needs no separate case in the
// callers.
float blindFactor(const Vec1<float>& table, int number) {
  return number > 0 && number <= table.hi() ? table(number) : 1.0f;
}

// The zone that takes a skylight's light: the zone named on its card, or the zone that holds the
// skylight when the card names none.
int zoneLit(const EngineState& s, int z, int j) {
  const int lit = s.shad.skyZonlit(z, j);
  return lit >= 1 && lit <= limits::kZones ? lit : z;
}

// Keeps the running extremes over all glazed openings; glazedGain passes in the value it really
// used.
void updateExtremes(EngineState& s, float u) {
  s.stuff.umax = std::max(s.stuff.umax, u);
  s.stuff.umin = std::min(s.stuff.umin, u);
}

// Covering state and blind of an opening: returns the covering state and scales the irradiances
// by the blind when it acts.
short coveringAndBlind(int zoneState, float to, float blindTemp, int blind, double itest, float coverSolar,
                       float blindSolar, float fb, double& idir, double& idif) {
  short state;
  // State 2 leaves the covering to the sun. Without an active blind it closes once itest exceeds
  // coverSolar: 350 against a limit of 200 gives 1.
  if (to <= blindTemp || blind == 0) {
    state = static_cast<short>(zoneState);
    if (state == 2) state = itest > coverSolar ? 1 : 0;
  } else {
    // Above the blind's temperature the blind takes over from an automatic covering, which then
    // stays open; a fixed state is kept. If itest also exceeds blindSolar, both irradiances are
    // scaled: a direct 400 with a factor of 0.3 becomes 120.
    state = static_cast<short>(zoneState == 2 ? 0 : zoneState);
    if (itest > blindSolar) {
      idir *= fb;
      idif *= fb;
    }
  }
  return state;
}

void writeTrace(EngineState& s) {
  TextFile& r = s.files.report;
  if (!r.isOpen()) return;
  const auto& c = s.clim;
  r.emptyLine();
  r.line(" WEATHER DATA FOR" + fmtI(s.dates.day, 3) + fmtI(s.dates.month, 3));
  // At least one step per hour is assumed, so the index below cannot become zero.
  const int steps = 24 * std::max(1, s.time.nstep);
  auto row = [&](const char* caption, auto value, int decimals) {
    for (int half = 0; half < 2; ++half) {
      std::string line = caption;
      for (int k = 1; k <= 12; ++k) {
        // Picks the last step of each hour, in two lines of twelve. With 96 steps a day, the third
        // value of the second line is hour 15 and reads step 60. Multiplying before dividing keeps
        // the integer result exact.
        const int step = (half * 12 + k) * steps / 24;
        line += fmtF(static_cast<double>(value(step)), 8, decimals);
      }
      r.line(line);
    }
  };
  row(" AIR TEMPERATURE=", [&](int k) { return c.tdb(k); }, 1);
  row(" WIND SPEED     =", [&](int k) { return c.wspd(k); }, 1);
  row(" CLOUD COVER    =", [&](int k) { return static_cast<float>(c.cloud(k)); }, 0);
  row(" DIFFUSE RADN   =", [&](int k) { return c.dhor(k); }, 0);
  row(" DIRECT RADN    =", [&](int k) { return c.dnor(k); }, 0);
  row(" SOLAR ALTITUDE =", [&](int k) { return static_cast<float>(c.salt(k) * kRadDeg); }, 1);
  row(" SOLAR AZIMUTH  =", [&](int k) { return static_cast<float>(c.sazi(k) * kRadDeg); }, 1);
  r.emptyLine();
  r.line(" SOL-AIR TEMPERATURES");
  auto path = [&](int p) {
    for (int half = 0; half < 2; ++half) {
      std::string line = fmtI(p, 5) + blanks(2);
      for (int k = 1; k <= 12; ++k) line += fmtF(s.common.texc(p, (half * 12 + k) * steps / 24), 8, 1);
      r.line(line);
    }
  };
  // Roof paths are numbered from 1 and wall paths from 101, following path 0.
  path(0);
  for (int p = 1; p <= s.shad.nroof; ++p) path(p);
  for (int w = 1; w <= s.shad.nwall; ++w) path(100 + w);
}

}  // namespace

namespace {

// What every opening shares in one step: the sun, the sky and the outdoor air.
struct StepSun {
  // A reference, so routines that take a const StepSun can still add gains to the state. The
  // struct must not outlive that state.
  EngineState& s;
  int step;
  float tolerance;
  double f1, f2;
  double alt, azi, dh, ibn, gbeam;
  float to, vw;
  // The first two flags come from the same report switch and cannot both be set: 0 selects the
  // anisotropic sky, 9 the nominal U-value with the isotropic sky.
  bool anisotropic, nominalU, directOnlyTest;
  double sinAlt, cosAlt;
};

StepSun stepSun(EngineState& s, int step, float tolerance, float windfactor, float f1, float f2) {
  const auto& clim = s.clim;
  const double alt = clim.salt(step);
  // The values are matched to the fields by position, so a field moved or added in StepSun has to
  // be moved or added here too.
  return StepSun{s,
                 step,
                 tolerance,
                 f1,
                 f2,
                 alt,
                 clim.sazi(step),
                 clim.dhor(step),
                 clim.dnor(step),
                 clim.gbeam(step),
                 clim.tdb(step),
                 windfactor * clim.wspd(step),
                 s.common.reportSwitch(9) == 0,
                 s.common.reportSwitch(9) == 9,
                 s.common.reportSwitch(7) == 0,
                 std::sin(alt),
                 std::cos(alt)};
}

// The heat balance of a window or roof window and its gains into the zone.
void glazedGain(const StepSun& t, int z, int cons, double area, short cover, const GlazingStep& in) {
  // Runs the glazing heat balance and adds its results to the zone's solar and heat paths for this
  // step. The gains are added, not assigned, because several openings feed the same two paths.
  EngineState& s = t.s;
  auto& hexc = s.stuff.hexc;
  Glazing gl = glazingOf(s, cons);
  GlazingResult res;
  uvalsg(gl, cover, in, res, s.files.report);
  const float unom = s.wind41.uval(cons);
  // With the nominal value in place, the U-value difference in the heat gain below becomes zero.
  if (t.nominalU) res.u = unom;
  updateExtremes(s, res.u);
  const double tz = s.stuff.tlast(z);
  hexc(solarPath(z), t.step) += static_cast<float>(0.9 * area * res.qt);
  // Conduction enters only as the departure from the nominal U-value. With 5.5 against 5.0,
  // outdoors at 10 and the zone at 20, that term is 0.5 times -10, or -5 per unit of area.
  hexc(heatPath(z), t.step) += static_cast<float>(
      (0.9 * res.qc + 0.9 * res.qp + (static_cast<double>(res.u) - unom) * (static_cast<double>(t.to) - tz) + res.qf) *
      area);
}

// What the glazing heat balance of an opening of zone z needs of the step, its sun and its curtain.
void fillGlazingStep(const StepSun& t, int z, double cosTheta, double idir, double idif, const Curtain& c,
                     GlazingStep& in) {
  // Sets all that windows and roof windows have in common. The callers set cosDiffuse and the
  // replacement values themselves, and must pass irradiances already reduced by the blind.
  in.to = t.to;
  in.v = t.vw;
  in.tz = static_cast<float>(t.s.stuff.tlast(z));
  in.cosTheta = static_cast<float>(cosTheta);
  in.idir = static_cast<float>(idir);
  in.idif = static_cast<float>(idif);
  in.rc = c.rc;
  in.tauc = c.tauc;
  in.alphac = c.alphac;
  in.thermostat = t.s.stuff.thermoOn(z);
  in.tolerance = t.tolerance;
}

// The irradiance on a skylight or roof window j of zone z.
struct SkyOpening {
  // All zeros mean no sun on the opening.
  double cosTheta = 0.0, idir = 0.0, idif = 0.0, itest = 0.0;
};

SkyOpening skyOpening(const StepSun& t, int z, int j, double f1, double f2) {
  const auto& shad = t.s.shad;
  SkyOpening o;
  const double beta = shad.skySlope(z, j) * kDegRad;
  const double gamma = shad.skyAzim(z, j) * kDegRad;
  // Cosine of the angle between the sun and the normal of the tilted plane. For a horizontal
  // opening it reduces to the sine of the altitude, 0.5 with the sun at 30 degrees.
  o.cosTheta = std::cos(beta) * t.sinAlt + std::sin(beta) * t.cosAlt * std::cos(t.azi - gamma);
  // A negative cosine means the sun is behind the plane.
  if (o.cosTheta < 0.0) o.cosTheta = 0.0;
  // If the sun is down or behind the plane, the diffuse part stays zero as well. A skylight then
  // takes the conduction branch of skylightGain.
  if (t.alt >= 0.0 && o.cosTheta > 0.0) {
    if (t.anisotropic) {
      o.idir = o.cosTheta * t.gbeam;
      // The bound keeps a negative f2 from turning the diffuse irradiance negative on a steep
      // opening.
      o.idif = std::max(0.0, t.dh * ((1.0 - f1) * (1.0 + std::cos(beta)) / 2.0 + f2 * std::sin(beta)));
    } else {
      o.idir = o.cosTheta * t.ibn;
      // The share of the sky that the tilted plane sees: all of it when flat, 0.75 at a slope of
      // 60 degrees.
      o.idif = t.dh * (1.0 + std::cos(beta)) / 2.0;
    }
  }
  o.itest = t.directOnlyTest ? o.idir : o.idir + o.idif;
  return o;
}

// A skylight (kind 1) or a skylight with a shaft (kind 2): the light reaching the zone it lights,
// or without sun the conduction through the glazing and the shaft.
void skylightGain(const StepSun& t, int z, int j, int k, SkyOpening o) {
  EngineState& s = t.s;
  const auto& shad = s.shad;
  const auto& var = s.var.v;
  auto& hexc = s.stuff.hexc;
  const int step = t.step;
  const float to = t.to;
  const double tz = s.stuff.tlast(z);
  const int kind = s.skylight.kind(k);
  const double area = shad.skyArea(z, j);
  const double tiltDeg = shad.skySlope(z, j);
  double idir = o.idir, idif = o.idif;
  // The skylight sits in zone z but may light another zone. Light goes to the lit zone, while heat
  // through the shaft walls is exchanged with z.
  const int lit = zoneLit(s, z, j);
  const double us = s.skylight.uval(k);
  const double p = shad.skyShArea(z, j);
  const bool diffuser = shad.skyDiff(z, j) == 1;
  // Sun and conduction exclude each other: a step with any irradiance adds no conduction here.
  if (idir > 0.0 || idif > 0.0) {
    const int blind = shad.skyShadE(z, j);
    // The blind acts only if the outdoor air is warm enough, a blind is given and the sun is
    // strong enough.
    if (to > var(kSkyBlindTemp, z) && blind != 0 && o.itest > var(kSkyBlindSolar, z)) {
      const double fb = blindFactor(s.wind41.skylightBlind, blind);
      idir *= fb;
      idif *= fb;
    }
    float table[10];
    for (int i = 1; i <= 10; ++i) table[i - 1] = s.skylight.trans(k, i);
    // Rounding can lift the cosine slightly above 1, for which acos would return NaN.
    const double theta = std::acos(std::min(1.0, o.cosTheta)) * kRadDeg;
    // Diffuse light is treated as a beam arriving at this one angle: 30 degrees for a flat
    // skylight, 15 for a slope of 45.
    const double thetaD = std::fabs(30.0 - tiltDeg);
    const double tTheta = interpolateAngle(table, theta), tD = interpolateAngle(table, thetaD);
    const double rho = shad.skyShRefl(z, j);
    double shaftTheta, shaftD;
    // Kind 1 uses one shaft efficiency for direct and diffuse light. With p at four times the
    // opening area w is 1, and a reflectance of 0.81 passes about 0.54. The tests on area and rho
    // avoid dividing by zero.
    if (kind == 1) {
      const double w = area > 0.0 ? p / (4.0 * area) : 0.0;
      shaftTheta = shaftD = rho > 0.0 ? std::exp((0.9107 - 1.3684 / std::sqrt(rho)) * w) : 0.0;
    } else {
      // Four times the shaft length over the diameter of a circle with the opening's area. A
      // length of 2 and a diameter of 1 give 8; at 45 degrees and a reflectance of 0.95 the
      // exponent is 8 / pi and about 0.88 of the light passes. Slanting light is reflected more
      // often and loses more.
      const double ratio = area > 0.0 ? 4.0 * 0.5 * shad.skyShLen(z, j) * std::sqrt(kPi / area) : 0.0;
      shaftTheta = std::pow(rho, ratio * std::tan(theta * kDegRad) / kPi);
      shaftD = std::pow(rho, ratio * std::tan(thetaD * kDegRad) / kPi);
    }
    const double xf = s.skylight.frameF(k);
    double eTheta = tTheta * shaftTheta, eD = tD * shaftD;
    const double dfac = s.skylight.diffuser(k);
    if (diffuser) {
      eTheta *= dfac;
      eD *= dfac;
    }
    const double gain = (1.0 - xf) * (idif * eD + idir * eTheta) * area;
    // The extra heat is a share of the light before the diffuser, so its factor is divided out
    // again: a gain of 80 with a factor of 0.8 adds 0.05 times 100, or 5. A zero factor is
    // excluded because of that division.
    if (diffuser && dfac > 0.0) hexc(heatPath(lit), step) += static_cast<float>(0.05 * gain / dfac);
    hexc(solarPath(lit), step) += static_cast<float>(gain);
  } else {
    // No sun on it: conduction through the glazing and the shaft.
    const double tl = s.stuff.tlast(lit);
    const double ua = us * area;
    const double ks = p / (0.218 + shad.skyShRes(z, j));
    if (diffuser) {
      const double kd = s.skylight.udiff(k) * area;
      // The shaft temperature at which the flows from zone z, outdoors and the lit zone cancel.
      // With ks = 1, ua = 2, kd = 2, both zones at 20 and outdoors at 0 it is 60 / 5 = 12; the lit
      // zone then receives -16 and zone z -8.
      const double tm = (ks * tz + ua * to + kd * tl) / (kd + ua + ks);
      hexc(heatPath(lit), step) += static_cast<float>(kd * (tm - tl));
      hexc(heatPath(z), step) += static_cast<float>(ks * (tm - tz));
    } else {
      // Without a diffuser the shaft is taken to be at the lit zone's temperature. The ks terms in
      // the two lines are equal and opposite, so they move heat between the zones without creating
      // any, and vanish when both are the same zone.
      hexc(heatPath(lit), step) += static_cast<float>((to - tl) * ua + (tz - tl) * ks);
      hexc(heatPath(z), step) += static_cast<float>((tl - tz) * ks);
    }
  }
}

// A roof window (kind 3): its covering and blind, then the glazing heat balance.
void roofWindowGain(const StepSun& t, int z, int j, int k, SkyOpening o) {
  EngineState& s = t.s;
  const auto& shad = s.shad;
  const auto& var = s.var.v;
  // The construction number as stored, without the offset of 10 taken off for k. The U-value
  // tables are read with cons, the skylight tables with k.
  const int cons = shad.skyCons(z, j);
  double idir = o.idir, idif = o.idif;
  GlazingStep in;
  in.cosDiffuse = static_cast<float>(std::cos(std::fabs(30.0 - shad.skySlope(z, j)) * kDegRad));
  const int blind = shad.skyShadE(z, j);
  // Must come before fillGlazingStep, because it may scale idir and idif in place.
  const short cover = coveringAndBlind(s.stuff.roofCover(t.step, z), t.to, var(kSkyBlindTemp, z), blind, o.itest,
                                       var(kRoofCoverSolar, z), var(kSkyBlindSolar, z),
                                       blindFactor(s.wind41.skylightBlind, blind), idir, idif);
  const Curtain c = curtainOf(s.skylight.roofCurtain, shad.skyShadI(z, j));
  fillGlazingStep(t, z, o.cosTheta, idir, idif, c, in);
  for (int r = 1; r <= 4; ++r) in.replacement[r - 1] = s.skylight.replacement(k, r);
  glazedGain(t, z, cons, shad.skyArea(z, j), cover, in);
}

// Window i of zone z: outside shading, blind and curtain, then the glazing heat balance.
void windowGain(const StepSun& t, int z, int i, int cons) {
  EngineState& s = t.s;
  const auto& shad = s.shad;
  const auto& var = s.var.v;
  const double f1 = t.f1, f2 = t.f2, dh = t.dh, ibn = t.ibn, sinAlt = t.sinAlt;
  const bool anisotropic = t.anisotropic;
  const double rel = t.azi - shad.winAzim(z, i) * kDegRad;
  double cosTheta = t.cosAlt * std::cos(rel);
  float omega = 0.0f, gammap = 0.0f;
  if (cosTheta > 0.0) {
    // The sun's height angle projected onto the vertical plane at right angles to the window, used
    // for the shading by overhangs and screens.
    omega = static_cast<float>(std::atan(sinAlt / cosTheta));
    // Brings the angle into the range from -90 to 90 degrees by removing half turns. This is valid
    // because the sun is known to be in front of the window: 350 degrees becomes -10.
    gammap = static_cast<float>(rel - kPi * std::floor(rel / kPi + 0.5));
  } else {
    cosTheta = 0.0;
  }
  const Curtain c = curtainOf(s.wind41.curtain, shad.winCurtn(z, i));
  double idir = 0.0;
  // Shading is worked out only with the sun in front of the window and diffuse light present;
  // otherwise the direct part stays zero.
  if (cosTheta > 0.0 && dh > 0.0) {
    const float height = shad.winHeight(z, i), width = shad.winWidth(z, i);
    const int sc[3] = {shad.winScSch1(z, i), shad.winScSch2(z, i), shad.winScSch3(z, i)};
    bool inview[3] = {false, false, false};
    for (int k = 0; k < 3; ++k)
      if (sc[k] > 0) inview[k] = screenInView(shad, sc[k], height, width, gammap, omega);
    const double fsun = calcdirectshad(s, height, width, shad.winHSSch1(z, i), shad.winHSSch2(z, i),
                                       shad.winVShSch(z, i), sc[0], sc[1], sc[2], inview, gammap, omega);
    idir = std::max(0.0, cosTheta * (anisotropic ? t.gbeam : ibn) * fsun);
  }
  double idif = 0.0;
  // Unlike the openings in skyOpening, a window facing away from the sun still receives diffuse
  // light.
  if (dh > 0.0) {
    const double sky = anisotropic ? std::max(0.0, dh * (0.5 * (1.0 - f1) + f2)) : 0.5 * dh;
    const auto& ds = s.diffuseshad;
    // Ground-reflected light is added in full, and only the sky part is reduced by the shading
    // factors. With a reflectance of 0.2, sinAlt 0.5, ibn 600 and dh 100 the ground gives 40; an
    // unshaded isotropic sky adds 50.
    idif = s.groundr.reflectance * 0.5 * (sinAlt * ibn + dh) +
           static_cast<double>(ds.winKv(z, i)) * ds.winKh(z, i) * ds.winKs(z, i) * sky;
  }
  const double itest = t.directOnlyTest ? idir : idir + idif;
  const int blind = shad.winBlind(z, i);
  const short cover = coveringAndBlind(s.stuff.winCover(t.step, z), t.to, var(kWinBlindTemp, z), blind, itest,
                                       var(kWinCoverSolar, z), var(kWinBlindSolar, z),
                                       blindFactor(s.wind41.windowBlind, blind), idir, idif);
  GlazingStep in;
  in.cosDiffuse = 0.5f;
  fillGlazingStep(t, z, cosTheta, idir, idif, c, in);
  for (int r = 1; r <= 4; ++r) in.replacement[r - 1] = s.wind41.replacement(cons, r);
  glazedGain(t, z, cons, shad.winArea(z, i), cover, in);
}

}  // namespace

// Computes the sun's values once, then adds up the openings zone by zone. Zone temperatures,
// thermostat states and covering states are read from s, so they must be current before the call.
void solarGains(EngineState& s, int step, float tolerance, float windfactor, float f1, float f2) {
  const StepSun t = stepSun(s, step, tolerance, windfactor, f1, f2);
  const auto& shad = s.shad;
  for (int z = 1; z <= s.zones.nzones; ++z) {
    for (int j = 1; j <= shad.nsky(z); ++j) {
      // Skylight constructions are stored with an offset of 10, so a stored 13 is entry 3. Numbers
      // outside the table are skipped without any gain, as are unknown kinds below.
      const int k = shad.skyCons(z, j) - 10;
      if (k < 1 || k > limits::kSkylightConstructions) continue;
      const SkyOpening o = skyOpening(t, z, j, f1, f2);
      const int kind = s.skylight.kind(k);
      if (kind == 1 || kind == 2) skylightGain(t, z, j, k, o);
      else if (kind == 3) roofWindowGain(t, z, j, k, o);
    }
    for (int i = 1; i <= shad.nwin(z); ++i) {
      const int cons = shad.winCons(z, i);
      if (cons < 1 || cons > limits::kWindowConstructions) continue;
      windowGain(t, z, i, cons);
    }
  }

  if (s.common.reportSwitch(7) > 1) writeTrace(s);
}

}  // namespace kelvra
