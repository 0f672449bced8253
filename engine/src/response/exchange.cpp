#include "response/exchange.h"

#include <cmath>

#include "base/constants.h"

namespace kelvra {

namespace {

// Sign of one corner of the superposition: minus for an odd number of lower limits.
constexpr double corner(int lowers) { return (lowers % 2) != 0 ? -1.0 : 1.0; }

}  // namespace

double f1(double x, double xi, double dy, double area) {
  const double c = x * x + xi * xi;
  if (c == 0.0) {
    if (dy == 0.0) return 0.0;
    return dy * (0.25 / (kPi * area)) * dy * std::log(std::fabs(dy));
  }
  const double rc = std::sqrt(c);
  return (0.5 / (kPi * area)) * (0.25 * (dy * dy - c) * std::log(dy * dy + c) + dy * rc * std::atan(dy / rc));
}

double f2(double dx, double dy, double z, double area) {
  const double m = std::sqrt(z * z + dy * dy), o = std::sqrt(z * z + dx * dx);
  double g = -0.5 * z * z * std::log(z * z + dx * dx + dy * dy);
  if (m > 0.0) g += dx * m * std::atan(dx / m);
  if (o > 0.0) g += dy * o * std::atan(dy / o);
  return (0.5 / (kPi * area)) * g;
}

double vf(double area, double x1, double x2, double xi1, double xi2, double y1, double y2, double eta1,
          double eta2) {
  const double xs[2] = {x1, x2}, xis[2] = {xi1, xi2}, ys[2] = {y1, y2}, etas[2] = {eta1, eta2};
  double sum = 0.0;
  for (int a = 0; a < 2; ++a)
    for (int b = 0; b < 2; ++b)
      for (int c = 0; c < 2; ++c)
        for (int d = 0; d < 2; ++d)
          sum += corner(4 - a - b - c - d) * f1(xs[a], xis[b], ys[c] - etas[d], area);
  return sum;
}

double vfp(double area, double z, double x1, double x2, double y1, double y2, double xi1, double xi2,
           double eta1, double eta2) {
  const double xs[2] = {x1, x2}, xis[2] = {xi1, xi2}, ys[2] = {y1, y2}, etas[2] = {eta1, eta2};
  double sum = 0.0;
  for (int a = 0; a < 2; ++a)
    for (int b = 0; b < 2; ++b)
      for (int c = 0; c < 2; ++c)
        for (int d = 0; d < 2; ++d)
          sum += corner(4 - a - b - c - d) * f2(xs[a] - xis[b], ys[c] - etas[d], z, area);
  return sum;
}

void asig(float& o1, float& o2, float& o3, float& o4, float i1, float i2, float i3, float i4) {
  o1 = i1;
  o2 = i2;
  o3 = i3;
  o4 = i4;
}

namespace {

using Factors = double[9][9];  // 1..8 used; 8 is the whole window wall

// Stores v for the four pairs of adjacent faces that share one geometry (i and j one pair of
// opposite faces, k and l the other) and the reverse factors by reciprocity.
void coperp(double v, int i, int j, int k, int l, const double* areas, Factors& f) {
  for (int from : {i, j})
    for (int to : {k, l}) {
      f[from][to] = v;
      f[to][from] = v * areas[from] / areas[to];
    }
}

// Opposite faces of equal area.
void coparll(double v, int i, int j, Factors& f) {
  f[i][j] = v;
  f[j][i] = v;
}

// The window (6) on the window wall (plane x = 0) and the rest of that wall (7).
void windvf(double l1, double l2, double l3, double x0, double x1, double z0, double z1, const double* areas,
            Factors& f) {
  const double a6 = areas[6];
  // To the side walls (planes y = 0 and y = L2), common direction along L3.
  f[6][1] = vf(a6, x0, x1, 0.0, l1, z0, z1, 0.0, l3);
  f[6][3] = vf(a6, l2 - x1, l2 - x0, 0.0, l1, z0, z1, 0.0, l3);
  // To face 4 (plane z = L3) and face 5 (plane z = 0), common direction along L2.
  f[6][4] = vf(a6, l3 - z1, l3 - z0, 0.0, l1, x0, x1, 0.0, l2);
  f[6][5] = vf(a6, z0, z1, 0.0, l1, x0, x1, 0.0, l2);
  // To the opposite wall, a distance L1 away.
  f[6][2] = vfp(a6, l1, x0, x1, z0, z1, 0.0, l2, 0.0, l3);
  for (int k = 1; k <= 5; ++k) {
    f[k][6] = f[6][k] * a6 / areas[k];
    f[7][k] = areas[7] > 0.0 ? (f[8][k] * areas[8] - f[6][k] * a6) / areas[7] : 0.0;
    f[k][7] = areas[7] > 0.0 ? f[7][k] * areas[7] / areas[k] : 0.0;
  }
  f[6][7] = f[7][6] = 0.0;
  f[6][6] = f[7][7] = 0.0;
}

}  // namespace

void exchangefactors(EngineState& s, float l1, float l2, float l3, float w, float h, float e5, float ewall,
                     float e4, float ewindow) {
  Win& win = s.win;
  win.l1 = l1;
  win.l2 = l2;
  win.l3 = l3;
  win.x0 = (l2 - w) / 2.0f;
  win.x1 = win.x0 + w;
  win.z0 = l3 - h;
  win.z1 = l3;
  double areas[9] = {0.0};
  areas[1] = areas[3] = static_cast<double>(l1) * l3;
  areas[2] = areas[8] = static_cast<double>(l2) * l3;
  areas[4] = areas[5] = static_cast<double>(l1) * l2;
  areas[6] = static_cast<double>(w) * h;
  areas[7] = areas[8] - areas[6];
  for (int k = 1; k <= 8; ++k) win.area[k] = static_cast<float>(areas[k]);
  asig(win.emis[1], win.emis[2], win.emis[3], win.emis[4], ewall, ewall, ewall, e4);
  asig(win.emis[5], win.emis[6], win.emis[7], win.emis[0], e5, ewindow, ewall, 0.0f);

  Factors f = {};
  // Adjacent faces: common edge along L3, along L2 and along L1.
  coperp(vf(areas[1], 0.0, l1, 0.0, l2, 0.0, l3, 0.0, l3), 1, 3, 2, 8, areas, f);
  coperp(vf(areas[4], 0.0, l1, 0.0, l3, 0.0, l2, 0.0, l2), 4, 5, 2, 8, areas, f);
  coperp(vf(areas[1], 0.0, l3, 0.0, l2, 0.0, l1, 0.0, l1), 1, 3, 4, 5, areas, f);
  // Opposite faces.
  coparll(vfp(areas[1], l2, 0.0, l1, 0.0, l3, 0.0, l1, 0.0, l3), 1, 3, f);
  coparll(vfp(areas[4], l3, 0.0, l1, 0.0, l2, 0.0, l1, 0.0, l2), 4, 5, f);
  coparll(vfp(areas[2], l1, 0.0, l2, 0.0, l3, 0.0, l2, 0.0, l3), 2, 8, f);
  if (areas[6] > 0.0) {
    windvf(l1, l2, l3, win.x0, win.x1, win.z0, win.z1, areas, f);
  } else {
    // No window: the whole wall is surface 7.
    for (int k = 1; k <= 5; ++k) {
      f[7][k] = f[8][k];
      f[k][7] = f[k][8];
      f[6][k] = f[k][6] = 0.0;
    }
  }
  for (int j = 1; j <= 7; ++j)
    for (int k = 1; k <= 7; ++k) win.f[j][k] = static_cast<float>(f[j][k]);

  // Gebhart factors: (I - F diag(rho)) B = F diag(eps).
  FMatrix m(7, 7), rhs(7, 7);
  for (int j = 1; j <= 7; ++j)
    for (int k = 1; k <= 7; ++k) {
      const double fjk = win.f[j][k];
      m(j, k) = static_cast<float>((j == k ? 1.0 : 0.0) - fjk * (1.0 - win.emis[k]));
      rhs(j, k) = static_cast<float>(fjk * win.emis[k]);
    }
  float det = 0.0f;
  int flag = 0;
  matinv(m, 7, rhs, 7, det, flag);
  s.exchange.b.fill(0.0f);
  for (int j = 1; j <= 7; ++j)
    for (int k = 1; k <= 7; ++k) s.exchange.b(j, k) = rhs(j, k);
}

}  // namespace kelvra
