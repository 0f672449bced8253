/*
 * Computes the complex thermal response of a ground floor slab at one frequency: g1 for the slab's
 * own side and g2 for the transfer through the ground. At zero frequency groundmodel uses a closed
 * steady formula for both. Otherwise it combines three values of lz, taken at arguments scaled by
 * the wall thickness and the slab's shape. Edge insulation then scales the results by fitted
 * factors interpolated between curves.
 */
#include "response/ground.h"

#include <algorithm>
#include <cmath>

#include "base/constants.h"

namespace kelvra {

namespace {

double modulus(cdouble z) {
  const double a = std::fabs(z.real()), b = std::fabs(z.imag());
  const double big = std::max(a, b), small = std::min(a, b);
  // Dividing by the larger part keeps the squares from overflowing; the zero test avoids 0 / 0.
  if (big == 0.0) return 0.0;
  const double r = small / big;
  return big * std::sqrt(1.0 + r * r);
}

// Fitted corrections for edge insulation of 0.5, 1 and 5 (curves 1..3).
struct Curve {
  double a, b, c, t, e, d, f0, floor;
};
// Entry 0 is a placeholder for no insulation: both factor functions return 1 for it without
// reading its zeros.
constexpr Curve kCurves[4] = {
    {0, 0, 0, 0, 0, 0, 0, 0},
    {3.39977598, 0.922889352, 3.35416508, 1462.21631, 0.382030189, 2.32128739, -1.3986938, 0.582},
    {3.23934698, 0.911895514, 3.18652797, 315.69458, 0.40204826, 1.71513605, -0.803642452, 0.526},
    {3.27594876, 0.89984566, 3.2153666, 224.089249, 0.40500614, 1.73234856, -0.832852602, 0.47},
};
constexpr double kBounds[4] = {0.0, 0.5, 1.0, 5.0};

double selfFactor(int j, double s) {
  if (j == 0) return 1.0;
  const Curve& c = kCurves[j];
  return (c.a * s + c.b) / (c.c * s + 1.0);
}

double transferFactor(int j, double x) {
  if (j == 0) return 1.0;
  const Curve& c = kCurves[j];
  return c.d / (std::pow(x / c.t, c.e) + 1.0) + c.f0;
}

}  // namespace

cdouble lz(cdouble z) {
  // Large arguments use the leading asymptotic term, smaller ones the series below. z must not be
  // 0, where the logarithm has no finite value.
  if (modulus(z) >= 3.0) return 1.0 / (4.0 * z);
  constexpr double g = 0.11593151837587357;
  constexpr double pi = 3.1415927410125732, invPi = 0.31830987732601135;
  constexpr double c[4] = {2.3333332538604736, 2.0333333015441895, 2.1761903762817383, 2.33730149269104};
  constexpr double d[4] = {12.0, 960.0, 80640.0, 9289728.0};
  const cdouble l = std::log(z);
  cdouble sum = g - l + (pi / 4.0) * z;
  const cdouble z2 = z * z;
  cdouble power = 1.0;
  for (int k = 0; k < 4; ++k) {
    power *= z2;
    sum += (l - g - c[k]) * power / d[k];
  }
  return invPi * sum;
}

void groundmodel(const Gground& ground, float omega, cdouble& g1, cdouble& g2) {
  const double area = ground.slabArea, perimeter = ground.perimeter;
  const double w = ground.wallThickness != 0.0f ? ground.wallThickness : 0.2f;
  const double k = ground.conductivity != 0.0f ? ground.conductivity : 1.5f;
  const double alpha = ground.diffusivity != 0.0f ? ground.diffusivity : 4.6f;
  const double re = ground.edgeInsulation;
  // The slab's shape number: area 100, perimeter 40 and thickness 0.2 give 25. Area and perimeter
  // must be non-zero, since both are divided by.
  const double h = 2.0 * area / (perimeter * w);

  // Handled apart because q would be 0 and lz would take the logarithm of 0.
  if (omega == 0.0f) {
    constexpr double pi = kPi;
    double g0 = -2.0 * k * (h * std::log(1.0 + 1.0 / h) + std::log(1.0 + h)) / (pi * w * h);
    if (re > 0.0) g0 *= (1.0 + 5.0970974 * re) / (1.0 + 5.68546057 * re);
    g1 = g2 = cdouble(g0, 0.0);
    return;
  }
  const double om = omega;
  const cdouble q = std::sqrt(cdouble(0.0, om * 10000.0 / alpha));
  const cdouble f = lz(w * q) + h * lz(h * w * q) - (1.0 + h) * lz((1.0 + h) * w * q);
  g1 = -k * (q + (perimeter / area) * f);
  // The transfer term carries the sign of the self term, like every transfer entry of the
  // response stage: it tends to the steady value above as the frequency goes to 0.
  g2 = -k * (perimeter / area) * f;
  if (re > 0.0) {
    const double r = std::min(re, 5.0);
    const int j = r <= 0.5 ? 1 : (r <= 1.0 ? 2 : 3);
    // The weight of the lower curve. Insulation 0.75 selects j = 2 and u = 0.5, halfway between
    // curves 1 and 2; 0.25 lies halfway between no correction and curve 1.
    const double u = (kBounds[j] - r) / (kBounds[j] - kBounds[j - 1]);
    const double x = 1000.0 * om;
    const double s = static_cast<double>(std::sqrt(static_cast<float>(x)));
    double fs = selfFactor(j, s) - u * (selfFactor(j, s) - selfFactor(j - 1, s));
    fs = std::clamp(fs, 0.0, 1.0);
    g1 *= fs;
    double ft = transferFactor(j, x) - u * (transferFactor(j, x) - transferFactor(j - 1, x));
    if (ft > 1.0) ft = 1.0;
    if (ft < kCurves[j].floor) ft = kCurves[j].floor;
    g2 *= ft;
  }
}

}  // namespace kelvra
