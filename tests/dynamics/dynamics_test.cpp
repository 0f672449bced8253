// The whole engine against physics: a box under constant weather settles where its conductance
// puts it, its heating follows the steady heat balance, and under a daily sine of outdoor
// temperature it damps and delays the swing as the frequency response of its walls says.
#include <gtest/gtest.h>

#include <cmath>

#include "box_model.h"

using namespace dyn;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDay = 86400.0;
// With enough repeats of the first day the slowest of these boxes (concrete inside the insulation,
// a time constant of about six days) is settled to well below 0.1 %.
constexpr int kWarmup = 60;

struct NamedBox {
  const char* name;
  Box box;
};

std::vector<NamedBox> boxes() {
  return {{"light", lightBox()}, {"heavy", heavyBox()}, {"brick veneer", brickVeneerBox()}};
}

double lagHours(std::complex<double> ratio) {
  double lag = -std::arg(ratio) * 24.0 / (2.0 * kPi);
  return lag < 0.0 ? lag + 24.0 : lag;
}

TEST(BoxPhysics, FreeRunningBoxSettlesAtTheGainsOverItsConductance) {
  for (const auto& [name, base] : boxes()) {
    Box box = base;
    box.gains = 300.0;
    const Result r = run(box, constantDay(10.0), 2, kWarmup);
    ASSERT_EQ(r.runstatus, 0) << name;
    const double expected = 300.0 / totalConductance(box);
    EXPECT_NEAR(r.lastZone - 10.0, expected, 0.01 * expected) << name << ": " << totalConductance(box) << " W/K";
    for (double t : r.zone) EXPECT_NEAR(t, r.lastZone, 0.005 * expected) << name << ": not settled";
  }
}

// A deck without a material file has no surface films: the walls then lose heat through their
// layers alone, and nothing takes them for floors on the ground.
TEST(BoxPhysics, WithoutFilmsTheWallsStayWalls) {
  Box box = brickVeneerBox();
  box.materialFile = false;
  box.gains = 300.0;
  const Result r = run(box, constantDay(10.0), 2, kWarmup);
  ASSERT_EQ(r.runstatus, 0);
  const double expected = 300.0 / totalConductance(box);
  EXPECT_NEAR(r.lastZone - 10.0, expected, 0.01 * expected) << totalConductance(box) << " W/K";
}

TEST(BoxPhysics, HeatedBoxUsesTheSteadyHeatingEnergy) {
  for (const auto& [name, base] : boxes()) {
    Box box = base;
    box.gains = 100.0;
    box.heating = 20.0;
    const int days = 4;
    const Result r = run(box, constantDay(5.0), days, kWarmup);
    ASSERT_EQ(r.runstatus, 0) << name;
    const double watts = totalConductance(box) * (20.0 - 5.0) - box.gains;
    const double expected = watts * days * kDay * 1e-6;
    EXPECT_NEAR(r.heating, expected, 0.01 * expected) << name;
    for (double t : r.zone) EXPECT_NEAR(t, 20.0, 0.01) << name;
  }
}

TEST(BoxPhysics, MoreGainsSaveTheirOwnEnergyInHeating) {
  const int days = 4;
  Box box = brickVeneerBox();
  box.heating = 20.0;
  box.gains = 0.0;
  const Result without = run(box, constantDay(2.0), days, kWarmup);
  box.gains = 400.0;
  const Result with = run(box, constantDay(2.0), days, kWarmup);
  ASSERT_EQ(without.runstatus, 0);
  ASSERT_EQ(with.runstatus, 0);
  const double saved = 400.0 * days * kDay * 1e-6;
  EXPECT_NEAR(without.heating - with.heating, saved, 0.01 * saved);
  // Gains above the losses leave nothing to heat.
  box.gains = 1.2 * totalConductance(box) * 18.0;
  EXPECT_EQ(run(box, constantDay(2.0), days, kWarmup).heating, 0.0);
}

// The zone's daily harmonic over the outdoor one, as the engine simulates it.
struct Swing {
  std::complex<double> ratio;
  double amplitude, lag;
};

Swing simulatedSwing(const Box& box, const Day& outdoor) {
  const Result r = run(box, outdoor, 3, kWarmup);
  EXPECT_EQ(r.runstatus, 0);
  if (r.runstatus != 0) return {0.0, 0.0, 0.0};
  for (int h = 0; h < 24; ++h) EXPECT_NEAR(r.outdoor[static_cast<std::size_t>(h)], outdoor[static_cast<std::size_t>(h)], 1e-4);
  const std::complex<double> ratio = dailyHarmonic(r.zone) / dailyHarmonic(outdoor);
  return {ratio, std::abs(ratio), lagHours(ratio)};
}

// The engine joins the hourly weather values by straight lines; the daily harmonic of such a
// polyline is that of its corners times (sin x / x)^2 with x = pi / 24.
std::complex<double> expectedRatio(const Box& box) {
  const double x = kPi / 24.0;
  const double polyline = std::pow(std::sin(x) / x, 2.0);
  return zoneResponse(box, 2.0 * kPi / kDay) * polyline;
}

TEST(BoxPhysics, DailySineIsDampedAndDelayedAsTheWallsFrequencyResponseSays) {
  const Day outdoor = sineDay(20.0, 5.0, 15.0);
  for (const auto& [name, box] : boxes()) {
    const Swing got = simulatedSwing(box, outdoor);
    const std::complex<double> want = expectedRatio(box);
    EXPECT_LT(got.amplitude, 1.0) << name;
    EXPECT_GT(got.lag, 0.0) << name;
    EXPECT_LT(got.lag, 12.0) << name;
    // Within 1 % of the amplitude and 6 minutes of phase.
    EXPECT_NEAR(got.amplitude, std::abs(want), 0.01 * std::abs(want)) << name;
    EXPECT_NEAR(got.lag, lagHours(want), 0.1) << name;
  }
}

// The ground under a slab is a store that barely feels a day's swing: joined to the zone it can
// only damp the zone further than a floor that passes no heat at all would.
TEST(BoxPhysics, BoxOnTheGroundDampsTheDailySwingFurther) {
  const Day outdoor = sineDay(20.0, 5.0, 15.0);
  const Swing slab = simulatedSwing(slabBox(), outdoor);
  const double adiabatic = std::abs(zoneResponse(slabBox(), 2.0 * kPi / kDay, false));
  EXPECT_LT(slab.amplitude, adiabatic);
  EXPECT_GT(slab.lag, 0.0);
  EXPECT_LT(slab.lag, 12.0);
}

TEST(BoxPhysics, HeavyBoxSwingsLessAndLaterThanALightOneOfTheSameInsulation) {
  const Day outdoor = sineDay(20.0, 5.0, 15.0);
  const Swing light = simulatedSwing(lightBox(), outdoor);
  const Swing heavy = simulatedSwing(heavyBox(), outdoor);
  // Their steady conductances hardly differ: the difference is the mass inside the insulation.
  EXPECT_NEAR(totalConductance(heavyBox()) / totalConductance(lightBox()), 1.0, 0.05);
  EXPECT_LT(heavy.amplitude, 0.5 * light.amplitude);
  EXPECT_GT(heavy.lag, light.lag);
  // Both follow the mean: a day's mean zone temperature is the outdoor mean.
  for (const Box& box : {lightBox(), heavyBox()}) {
    const Result r = run(box, outdoor, 3, kWarmup);
    double mean = 0.0;
    for (double t : r.zone) mean += t / 24.0;
    EXPECT_NEAR(mean, 20.0, 0.05);
  }
}

}  // namespace
