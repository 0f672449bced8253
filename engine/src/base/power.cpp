#include "power.h"

#include <cmath>

namespace kelvra {

namespace {

// A candidate c of the exact power e is the library's result when e lies within this many units
// in c's last place of c: any other double is then further from e than the library's error bound
// allows. The margin covers a bound up to 0.56 units.
constexpr double kSafeUlps = 0.44;

// Whether c is provably what std::pow gives, from eps, the relative error (c - e) / c of the
// candidate, known to far better than a unit in the last place. A power of two has a nearer
// neighbour below it, so it is left to the library.
bool provablyRounded(double c, double eps) {
  int exponent = 0;
  const double mantissa = std::frexp(c, &exponent);  // [0.5, 1)
  if (mantissa == 0.5) return false;
  // c / ulp(c) = mantissa * 2^53
  const double ulps = eps * mantissa * 9007199254740992.0;
  return std::fabs(ulps) < kSafeUlps;
}

// 2 * eps for a candidate c of base^(1/2): c*c - base, exactly as the fused product gives it.
double squareRootCandidate(double base, double& c) {
  c = std::sqrt(base);
  // The residual of a correctly rounded root is exact.
  const double r = std::fma(c, c, -base);
  return r / base;  // (c^2 - e^2) / e^2 = 2 eps + eps^2
}

}  // namespace

double flowPower(double base, double exponent) {
  // Bases far from the extremes keep every square and cube below clear of overflow and of the
  // subnormal range.
  if (!(base > 1e-100 && base < 1e100)) return std::pow(base, exponent);
  if (exponent == 0.5) {
    double c = 0.0;
    const double twoEps = squareRootCandidate(base, c);
    if (provablyRounded(c, 0.5 * twoEps)) return c;
  } else if (exponent == -0.5) {
    const double c = 1.0 / std::sqrt(base);
    // c^2 * base - 1 = 2 eps + eps^2, with c^2 split exactly into p + pl.
    const double p = c * c, pl = std::fma(c, c, -p);
    const double twoEps = std::fma(p, base, -1.0) + pl * base;
    if (provablyRounded(c, 0.5 * twoEps)) return c;
  } else if (exponent == 1.5) {
    const double root = std::sqrt(base);
    const double c = base * root;
    // c^2 / base^3 - 1 = 2 eps + eps^2: both squares and the cube in two parts each.
    const double b2 = base * base, b2l = std::fma(base, base, -b2);
    const double b3 = b2 * base, b3l = std::fma(b2, base, -b3) + b2l * base;
    const double c2 = c * c, c2l = std::fma(c, c, -c2);
    const double twoEps = ((c2 - b3) + (c2l - b3l)) / b3;
    if (provablyRounded(c, 0.5 * twoEps)) return c;
  }
  return std::pow(base, exponent);
}

}  // namespace kelvra
