#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "power.h"

using namespace kelvra;

namespace {

std::uint64_t bitsOf(double v) { return std::bit_cast<std::uint64_t>(v); }

// The flow laws' powers are std::pow's bits: over a million bases spread across the binades and
// densely within one, and at the bases where a shortcut could go wrong (exact squares, powers of
// two and their neighbours, zero, negative, tiny, huge and non-finite bases).
TEST(FlowPower, IsTheLibraryPowerBitForBit) {
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<double> bases = {0.0, -0.0, -1.0, -4.0, 1e-20, 1e-100, 1e-300, 4.9e-324, 1e100, 1e300, inf, -inf,
                               std::numeric_limits<double>::quiet_NaN(), 1.0, 2.0, 4.0, 0.25, 9.0, 2.25, 1e-6};
  for (double b : {1.0, 2.0, 4.0, 0.5, 1024.0})
    for (double d : {std::nextafter(b, 0.0), std::nextafter(b, inf)}) bases.push_back(d);
  std::mt19937_64 random(20240917);
  std::uniform_real_distribution<double> binade(-40.0, 40.0), within(1.0, 2.0);
  for (int i = 0; i < 500000; ++i) bases.push_back(std::exp2(binade(random)));
  for (int i = 0; i < 500000; ++i) bases.push_back(within(random));
  for (double exponent : {0.5, -0.5, 1.5, 0.65, 1.0, 0.0, -0.35})
    for (double b : bases) {
      const double expected = std::pow(b, exponent), got = flowPower(b, exponent);
      if (std::isnan(expected)) ASSERT_TRUE(std::isnan(got)) << b << "^" << exponent;
      else ASSERT_EQ(bitsOf(got), bitsOf(expected)) << std::hexfloat << b << "^" << exponent;
    }
}

}  // namespace
