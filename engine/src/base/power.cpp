#include "power.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace kelvra {

namespace {

// A double c is the library's result for the exact power e when e lies within this many units in
// c's last place of c: any other double is then further from e than the library's error bound
// allows. The margin covers a bound up to 0.55 units.
constexpr double kSafeUlps = 0.45;

// The library's result, when it is provably a candidate c moved by a whole number of units in its
// last place, from eps = (c - e) / e known to far better than a unit: true and the result set, or
// false. A result at the edge of a binade has a nearer neighbour on one side, so it is left to the
// library.
bool provablyRounded(double c, double eps, double& result) {
  const auto bits = std::bit_cast<std::uint64_t>(c);
  constexpr std::uint64_t kFraction = (std::uint64_t{1} << 52) - 1;
  if ((bits >> 52) == 0 || (bits >> 52) >= 0x7ff) return false;  // not a positive normal number
  const auto fraction = static_cast<std::int64_t>(bits & kFraction);
  const double units = eps * (4503599627370496.0 + static_cast<double>(fraction));  // (c - e) / ulp(c)
  if (!(std::fabs(units) < 4.0)) return false;
  const auto shift = static_cast<std::int64_t>(units < 0.0 ? units - 0.5 : units + 0.5);
  if (!(std::fabs(units - static_cast<double>(shift)) < kSafeUlps)) return false;
  const auto moved = fraction - shift;
  if (moved <= 0 || moved >= static_cast<std::int64_t>(kFraction)) return false;
  result = std::bit_cast<double>((bits & ~kFraction) | static_cast<std::uint64_t>(moved));
  return true;
}

}  // namespace

double flowPower(double base, double exponent) {
  // Bases far from the extremes keep every square and cube below clear of overflow and of the
  // subnormal range.
  if (!(base > 1e-100 && base < 1e100)) return std::pow(base, exponent);
  double result = 0.0;
  if (exponent == 0.5) {
    const double c = std::sqrt(base);
    // The residual of a correctly rounded root is exact: (c^2 - e^2) / e^2 = 2 eps + eps^2.
    const double twoEps = std::fma(c, c, -base) / base;
    if (provablyRounded(c, 0.5 * twoEps, result)) return result;
  } else if (exponent == -0.5) {
    const double c = 1.0 / std::sqrt(base);
    // c^2 * base - 1 = 2 eps + eps^2, with c^2 split exactly into p + pl.
    const double p = c * c, pl = std::fma(c, c, -p);
    const double twoEps = std::fma(p, base, -1.0) + pl * base;
    if (provablyRounded(c, 0.5 * twoEps, result)) return result;
  } else if (exponent == 1.5) {
    const double c = base * std::sqrt(base);
    // c^2 / base^3 - 1 = 2 eps + eps^2: the squares and the cube each in two parts, whose leading
    // parts are close enough to subtract exactly.
    const double b2 = base * base, b2l = std::fma(base, base, -b2);
    const double b3 = b2 * base, b3l = std::fma(b2, base, -b3) + b2l * base;
    const double c2 = c * c, c2l = std::fma(c, c, -c2);
    const double twoEps = ((c2 - b3) + (c2l - b3l)) / b3;
    if (provablyRounded(c, 0.5 * twoEps, result)) return result;
  }
  return std::pow(base, exponent);
}

}  // namespace kelvra
