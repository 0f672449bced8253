// The heat balance of a glazing system (and of a drawn curtain) for one step: film coefficients
// that follow wind, temperatures and surfaces, the step's U-value and the solar parts that reach
// the room.
#include "solar/solar_glazing.h"

#include <algorithm>
#include <cmath>

#include "base/fortran.h"
#include "base/matrix.h"
#include "solar/solar.h"
#include "base/stop.h"

namespace kelvra {

Glazing glazingOf(EngineState& s, int c) {
  auto& w = s.wind41;
  Glazing gl{w.ucg(c), w.frameU(c), w.glassFraction(c)};
  gl.emisOut = w.emisOut(c);
  gl.emisIn = w.emisIn(c);
  gl.alphaFrame = w.frameA(c);
  gl.hoStd = w.hoStd(c);
  gl.hiStd = w.hiStd(c);
  gl.sref = w.sref(c);
  gl.npanes = std::clamp(w.npanes(c), 1, 3);
  for (int k = 1; k <= 10; ++k) {
    gl.tau[k - 1] = w.trans(c, k);
    for (int p = 1; p <= 3; ++p) gl.absorb[p - 1][k - 1] = w.absorb(c, p, k);
  }
  for (int k = 1; k <= 4; ++k) gl.rnode[k - 1] = w.rnode(c, k);
  for (int k = 1; k <= 3; ++k) gl.rpane[k - 1] = w.rpane(c, k);
  return gl;
}

float interpolateAngle(const float* table, double angle) {
  double value = 0.0;
  for (int k = 1; k <= 9; ++k) {
    const double lo = 10.0 * (k - 1);
    if (lo <= angle && angle <= 10.0 * k) {
      value = table[k - 1] + (static_cast<double>(table[k]) - table[k - 1]) * (angle - lo) * 0.1;
      if (value < 0.0) value = 0.0;
    }
  }
  return static_cast<float>(value);
}

namespace {

constexpr double kFourSigma = 2.26788e-7;        // 4 x 5.6697e-8
constexpr double kFourSigmaCurtain = 2.04109e-7;  // 0.9 x 4 x 5.6697e-8
constexpr int kMaxPasses = 11;

// Incidence in degrees of a cosine (a rounding excess beyond 1 is incidence 0).
double incidence(double c) { return std::acos(std::clamp(c, -1.0, 1.0)) * kRadDeg; }

// Solar absorptance of the frame at incidence cosine x, relative to normal incidence.
double frameAngular(double x) { return (6.871970 * x - 0.000134) / (0.851666 * x * x + 5.027383 * x + 1.0); }

// Solves the tridiagonal balance of `nodes` nodes joined by the resistances r[0..nodes], with the
// outdoor temperature behind r[0] and the zone behind r[nodes].
void solveNodes(int nodes, const double* r, const double* src, double to, double tz, double* t) {
  float a[kSmallSystem][kSmallSystem] = {}, b[kSmallSystem] = {};
  for (int p = 1; p <= nodes; ++p) {
    a[p - 1][p - 1] = static_cast<float>(1.0 / r[p - 1] + 1.0 / r[p]);
    if (p > 1) a[p - 1][p - 2] = static_cast<float>(-1.0 / r[p - 1]);
    if (p < nodes) a[p - 1][p] = static_cast<float>(-1.0 / r[p]);
    double rhs = src[p - 1];
    if (p == 1) rhs += to / r[0];
    if (p == nodes) rhs += tz / r[nodes];
    b[p - 1] = static_cast<float>(rhs);
  }
  // A singular balance keeps what the elimination reached, as it always has.
  matsolveSmall(a, b, nodes);
  for (int p = 1; p <= nodes; ++p) t[p - 1] = b[p - 1];
}

void iterationLine(TextFile& report) { report.line(" More than " + fmtI(10, 2) + " iterations"); }

}  // namespace

void uvalsg(Glazing& gl, short& cover, const GlazingStep& in, GlazingResult& out, TextFile& report) {
  out.qt = out.qf = out.qp = out.qc = 0.0f;
  double src[4] = {0.0, 0.0, 0.0, 0.0};
  if (in.rc == 0.0f && in.tauc == 1.0f && in.alphac == 0.0f) cover = 0;
  if (in.replacement[0] != 0.0f) gl.ucg = in.replacement[0];
  if (in.replacement[1] != 0.0f) gl.uf = in.replacement[1];
  if (in.replacement[2] != 0.0f) gl.g = in.replacement[2];
  const bool rescale = in.replacement[3] != 0.0f;
  const double scale = rescale ? static_cast<double>(in.replacement[3]) / gl.sref : 1.0;

  const double theta = incidence(in.cosTheta), thetaD = incidence(in.cosDiffuse);
  const double tauTheta = interpolateAngle(gl.tau, theta), tauD = interpolateAngle(gl.tau, thetaD);
  const int n = gl.npanes;
  for (int p = 0; p < n; ++p) {
    src[p] = in.idif * static_cast<double>(interpolateAngle(gl.absorb[p], thetaD)) +
             in.idir * static_cast<double>(interpolateAngle(gl.absorb[p], theta));
    src[p] *= scale;
  }

  const double to = in.to, tz = in.tz, v = in.v;
  const double ucg = gl.ucg, uf = gl.uf, g = gl.g, hoStd = gl.hoStd, hiStd = gl.hiStd;
  const double rp1 = gl.rpane[0], rpn = gl.rpane[n - 1];
  const bool curtain = cover != 0;
  const int nodes = curtain ? n + 1 : n;
  const double rc = in.rc;
  const double transmitted = (tauD * in.idif + tauTheta * in.idir);
  if (curtain) src[n] = transmitted * in.alphac * scale;

  double r[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
  for (int k = 2; k <= n; ++k) r[k - 1] = gl.rnode[k - 1];
  double ho = hoStd, hi = hiStd, hci = 0.0, hri = 0.0;
  double t[4] = {0.0, 0.0, 0.0, 0.0};
  // The wind's part of the outer film is the same in every pass.
  const double windFilm = 5.6644 * std::pow(v, 1.78);
  int pass = 0;
  bool converged = false;
  while (pass < kMaxPasses && !converged) {
    ++pass;
    r[0] = 0.5 * rp1 + 1.0 / ho;
    if (curtain) {
      r[n] = 0.5 * rpn + rc;
      r[n + 1] = 1.0 / hi;
    } else {
      r[n] = 0.5 * rpn + 1.0 / hi;
    }
    solveNodes(nodes, r, src, to, tz, t);
    const double tOut = t[0], tIn = t[nodes - 1];
    const double hco = std::max(2.0, std::sqrt(windFilm + 0.7056 * std::pow(std::fabs(to - tOut), 0.666667)));
    hci = in.thermostat ? 4.5 : 2.3 * std::pow(std::fabs(tz - tIn), 0.24);
    hci = std::max(hci, 2.0);
    const double hro = kFourSigma * gl.emisOut * std::pow((tOut + to) / 2.0 + 273.15, 3);
    const double tm3 = std::pow((tIn + tz) / 2.0 + 273.15, 3);
    if (curtain && gl.emisIn >= 0.84f) hri = 1.2 * kFourSigmaCurtain * tm3;
    else hri = 1.2 * kFourSigma * gl.emisIn * tm3;
    const double hoNew = hro + hco, hiNew = hri + hci;
    converged = std::fabs(hiNew - hi) <= in.tolerance && std::fabs(hoNew - ho) <= in.tolerance;
    ho = hoNew;
    hi = hiNew;
  }
  if (pass == kMaxPasses) {
    iterationLine(report);
    if (!curtain) {
      throw EngineStop(" More than 10 iterations", "Glazing heat balance did not settle in 10 iterations",
                       report.path(), "could not be completed; the simulation was stopped.");
    }
  }
  for (int k = 0; k < nodes; ++k) out.tnode[k] = static_cast<float>(t[k]);
  out.ho = static_cast<float>(ho);
  out.hi = static_cast<float>(hi);
  out.hci = static_cast<float>(hci);
  out.hri = static_cast<float>(hri);

  const double filmShift = 1.0 / ho + 1.0 / hi - 1.0 / hoStd - 1.0 / hiStd;
  if (!curtain) {
    out.u = static_cast<float>((1.0 - g) * uf + g / (1.0 / ucg + filmShift));
  } else {
    out.u = static_cast<float>(g / (1.0 / ucg + filmShift + rc) + (1.0 - g) / (1.0 / uf + rc));
  }
  if (in.idir == 0.0f && in.idif == 0.0f) return;

  const double alphaF = gl.alphaFrame;
  double frameIn;
  if (!curtain) frameIn = uf <= 6.0 ? uf / hoStd : hiStd / (hoStd + hiStd);
  else frameIn = uf <= 6.0 ? uf / (hoStd + rc * hoStd * uf) : hiStd / (rc * hiStd * hoStd + hoStd + hiStd);
  out.qf = static_cast<float>((1.0 - g) * frameIn *
                              (std::max(0.0, frameAngular(in.cosTheta) * in.idir * alphaF) +
                               std::max(0.0, frameAngular(in.cosDiffuse) * in.idif * alphaF)));

  // Inward fraction of the heat absorbed at each pane, from the final films.
  double rr[5];
  rr[0] = 0.5 * rp1 + 1.0 / ho;
  for (int k = 2; k <= n; ++k) rr[k - 1] = gl.rnode[k - 1];
  double total;
  if (!curtain) {
    rr[n] = 0.5 * rpn + 1.0 / hi;
    total = 0.0;
    for (int k = 0; k <= n; ++k) total += rr[k];
  } else {
    total = 1.0 / hi + 0.5 * rpn + rr[0] + rc;
    for (int k = 2; k <= n; ++k) total += rr[k - 1];
  }
  double qp = 0.0, cumulative = 0.0, inwardLast = 0.0;
  for (int p = 0; p < n; ++p) {
    cumulative += rr[p];
    inwardLast = cumulative / total;
    qp += src[p] * inwardLast;
  }
  out.qp = static_cast<float>(g * qp);
  if (!curtain) {
    out.qt = static_cast<float>(transmitted * g * scale);
  } else {
    out.qt = static_cast<float>(transmitted * g * in.tauc * scale);
    out.qc = static_cast<float>(transmitted * ((0.5 * rpn + rc) / total + inwardLast) * g * in.alphac * scale);
  }
}

}  // namespace kelvra
