// The superposition skips a response only when adding it could not change a bit of the series:
// against the plain loop over series of every sign and size, the results are the same bits.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "hourly/superposition.h"

using namespace kelvra;

namespace {

std::uint32_t bitsOf(float v) { return std::bit_cast<std::uint32_t>(v); }

// Below the bound, a product added to any value at least the floor in magnitude rounds back to it,
// including at powers of two, where the floats below are twice as dense as those above.
TEST(Superposition, NegligibleBoundRoundsBackForEveryValueAboveTheFloor) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> scale(1.0f, 64.0f);
  for (float floor : {16.0f, 0.75f, 20.0f, 1e-30f, 3.0e30f}) {
    const float bound = negligibleBelow(floor);
    ASSERT_GT(bound, 0.0f);
    const float largest = std::nextafter(bound, 0.0f);
    for (int i = 0; i < 2000; ++i) {
      const float t = (i % 2 ? -1.0f : 1.0f) * (i < 8 ? std::ldexp(floor, i / 2) : floor * scale(rng));
      for (float p : {largest, -largest})
        ASSERT_EQ(bitsOf(t + p), bitsOf(t)) << "t=" << t << " p=" << p;
    }
    // Just at the smallest gap the bound is not loose by more than a factor of four.
    EXPECT_NE(std::nextafter(floor, 0.0f) - 4.0f * bound, std::nextafter(floor, 0.0f));
  }
  // Every binade, from the smallest normal floor to the largest, with its lowest and its highest
  // value: the bound is 2^(x-26) for floor = f * 2^x, f in [0.5, 1), down to the subnormal bounds.
  for (float floor = std::numeric_limits<float>::min(); std::isfinite(floor); floor *= 2.0f) {
    int x = 0;
    std::frexp(floor, &x);
    const float expected = std::ldexp(1.0f, x - 26);
    EXPECT_EQ(bitsOf(negligibleBelow(floor)), bitsOf(expected)) << floor;
    const float top = std::nextafter(2.0f * floor, 0.0f);
    EXPECT_EQ(bitsOf(negligibleBelow(top)), bitsOf(expected)) << top;
  }
  for (float floor : {0.0f, std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::quiet_NaN(),
                      std::numeric_limits<float>::infinity()})
    EXPECT_EQ(negligibleBelow(floor), 0.0f) << floor;
}

// Series near zero, near powers of two and of both signs, responses of a zone's own size down to
// far-away rooms', amounts from nothing to plant loads, a response holding a NaN: one series takes
// them in turn with the skip rule and another with the plain loop; every value stays the same bits.
TEST(Superposition, SkippedResponsesLeaveTheBitsOfThePlainSum) {
  const int n = 218;
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  const float starts[] = {20.0f, 16.0f, -0.5f, 0.0f, 31.99f};
  for (float start : starts) {
    SCOPED_TRACE("series about " + std::to_string(start));
    std::vector<float> fast(n), plain(n);
    for (int k = 0; k < n; ++k) fast[k] = plain[k] = start + (start == 16.0f ? 0.0f : 0.01f * unit(rng));
    SeriesFloor bound = measureSeries(fast.data(), n);
    for (int term = 0; term < 400; ++term) {
      std::vector<float> r(n);
      const float size = std::ldexp(1.0f, -(term % 40));
      for (int k = 0; k < n; ++k) r[k] = size * unit(rng) * (k % 17 == 0 ? 0.0f : 1.0f);
      if (term == 399) r[5] = std::numeric_limits<float>::quiet_NaN();
      const float e = (term % 3 == 0 ? 5000.0f : 0.3f) * unit(rng);
      addResponse(fast.data(), r.data(), n, e, responsePeak(r.data(), n), bound);
      for (int k = 0; k < n; ++k) plain[k] += e * r[k];
      for (int k = 0; k < n; ++k) ASSERT_EQ(bitsOf(fast[k]), bitsOf(plain[k])) << "term " << term << " k " << k;
    }
  }
}

}  // namespace
