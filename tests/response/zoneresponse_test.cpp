#include <gtest/gtest.h>

#include <cmath>

#include "deck/deck.h"
#include "driver.h"
#include "model.h"
#include "response/response.h"
#include "response/zonemodel.h"
#include "response/zoneresponse.h"

using namespace kelvra;

namespace {

TEST(ZoneResponse, FitTableFirstRow) {
  Val v;
  buildVal(v);
  const float row[4] = {136.3226776f, -385.5787354f, 545.2907104f, -550.8267822f};
  for (int i = 1; i <= 4; ++i) EXPECT_NEAR(v.val(1, i), row[i - 1], 2e-6f * std::fabs(row[i - 1])) << i;
  for (int k = 1; k <= kRates; k += 7)
    for (int i = 1; i <= kRates; i += 5) EXPECT_FLOAT_EQ(v.val(k, i), v.val(i, k));
  EXPECT_NEAR(beta(1), 2 * static_cast<double>(3.1415927f) / 12582912.0, 1e-18);
}

// One zone: air of capacity 1.25 kJ/(m3 K) per m3 behind a pure resistance to the outdoor air.
// Its responses are those of one time constant tau = 1.25 V R / A.
class LumpedZone : public ::testing::Test {
 protected:
  void SetUp() override {
    m.material(1, 0.0f, 0.5f, false);
    m.construction(1, {{1, 0.0f}});
    m.zone(1, "ROOM", volume);
    m.element(1, 1, area);
    m.s.bss.ownslot(1) = 1;
    ASSERT_TRUE(m.run()) << (m.messages().empty() ? "" : m.messages().back());
  }
  double tau() const { return 1.25 * volume * 0.5 / area / 3.6; }  // hours
  double step(double t) const { return 1.0 - std::exp(-t / tau()); }
  const float volume = 200.0f, area = 10.0f;
  Model m;
};

TEST_F(LumpedZone, OutdoorAirFollowsTheExponentialRamp) {
  const Rf& rf = m.s.rf;
  ASSERT_EQ(rf.kind(0), 1);
  ASSERT_EQ(rf.use(0, 1), 1);
  EXPECT_NEAR(rf.steady(0, 1), 1.0, 1e-6);
  // The response to a change spread linearly over one step: the step response averaged over it.
  auto ramp = [&](double t) { return 1.0 - tau() * (std::exp(-(t - 1.0) / tau()) - std::exp(-t / tau())); };
  for (int k = 1; k <= 24; ++k) EXPECT_NEAR(rf.r(k, 0, 1), ramp(k), 5e-3) << k;
  for (int m2 = 1; m2 <= kTailValues; m2 += 20) {
    const double t = 24.0 * std::exp2((m2 - 2) / 16.0);
    EXPECT_NEAR(rf.r(24 + m2, 0, 1), ramp(t), 5e-3) << m2;
  }
}

TEST_F(LumpedZone, HeatInputPulsesAddUpToTheSteadyResponse) {
  const Rf& rf = m.s.rf;
  const int path = 451;  // slot 452: heat into zone 1
  ASSERT_EQ(rf.kind(path), 2);
  const double conductance = area / 0.5;  // W/K
  EXPECT_NEAR(rf.steady(path, 1), 1.0 / conductance, 1e-6 / conductance);
  EXPECT_NEAR(rf.r(1, path, 1), step(1.0) / conductance, 5e-3 / conductance);
  double sum = 0.0;
  for (int k = 1; k <= 24; ++k) {
    sum += rf.r(k, path, 1);
    if (k > 1) {
      EXPECT_NEAR(rf.r(k, path, 1), (step(k) - step(k - 1)) / conductance, 5e-3 / conductance) << k;
    }
  }
  EXPECT_NEAR(sum, step(24.0) / conductance, 5e-3 / conductance);
  EXPECT_NEAR(sum * conductance, 1.0, 0.01);
}

TEST(ZoneResponse, TwoIdenticalCoupledZonesRespondSymmetrically) {
  Model m;
  m.s.bss.rfilm[0] = 0.12f;
  m.s.bss.rfilm[1] = 0.04f;
  m.material(1, 0.0f, 0.3f, false);
  m.material(2, 1400.0f, 1.2f);
  m.construction(2, {{1, 0.0f}});
  m.construction(115, {{2, 90.0f}});
  for (int z = 1; z <= 2; ++z) {
    m.zone(z, z == 1 ? "EAST" : "WEST", 60.0f);
    m.element(z, 2, 6.0f);
    m.element(z, 115, 15.0f, 0.5f, 0.0f, 3 - z);
    m.s.bss.ownslot(z) = 1;
  }
  ASSERT_TRUE(m.run()) << (m.messages().empty() ? "" : m.messages().back());
  const Rf& rf = m.s.rf;
  for (int k = 1; k <= rf.nvalues; k += 9) {
    EXPECT_NEAR(rf.r(k, 451, 1), rf.r(k, 452, 2), 1e-6 + 1e-5 * std::fabs(rf.r(k, 451, 1))) << k;
    EXPECT_NEAR(rf.r(k, 452, 1), rf.r(k, 451, 2), 1e-6 + 1e-5 * std::fabs(rf.r(k, 452, 1))) << k;
    EXPECT_NEAR(rf.r(k, 0, 1), rf.r(k, 0, 2), 1e-5) << k;
  }
  // Steady state of the coupled pair: each loses through its window (g) and passes heat to the
  // other through the partition (p).
  const double g = 6.0 / (0.04 + 0.3), p = 15.0 / (0.12 + 0.09 * 1.2 + 0.12);
  const double det = (g + p) * (g + p) - p * p;
  EXPECT_NEAR(rf.steady(451, 1), (g + p) / det, 1e-4 * (g + p) / det);
  EXPECT_NEAR(rf.steady(452, 1), p / det, 1e-4 * p / det);
  EXPECT_NEAR(rf.steady(0, 1), 1.0, 1e-5);
  // The neighbour's heat arrives later than the zone's own.
  EXPECT_GT(rf.r(1, 451, 1), 10 * rf.r(1, 452, 1));
}

TEST(ZoneResponse, SingleZoneIsUnchangedByTheCoupling) {
  Model m;
  m.material(1, 0.0f, 0.5f, false);
  m.construction(1, {{1, 0.0f}});
  m.zone(1, "ROOM", 50.0f);
  m.element(1, 1, 5.0f);
  buildDerivedTables(m.s);
  m.s.files.tape52.rewind();
  calgrc(m.s);
  // Read the records without coupling: the coupling is applied by harmnc itself, so compare with
  // the uncoupled quotient of the two sums.
  harmnc(m.s);
  ASSERT_EQ(m.s.runstatus, 0);
  const auto& table = m.s.hz.r[0];
  for (int i = 1; i <= kFrequencies; i += 11) {
    const std::complex<double> expected =
        std::complex<double>(-5.0 / 0.5) / (std::complex<double>(-5.0 / 0.5, -m.s.gor.omega(i) * 1.25 * 50.0));
    EXPECT_NEAR(table(i, 1).real(), expected.real(), 1e-6) << i;
    EXPECT_NEAR(table(i, 1).imag(), expected.imag(), 1e-6) << i;
  }
}

TEST(ZoneResponse, SingularCouplingStopsWithItsMessage) {
  Model m;
  Hz& hz = m.s.hz;
  hz.nh = 2;
  hz.zoneNumber = {1, 2};
  hz.zoneName = {"A", "B"};
  hz.kind.resize(0, kSlots);
  hz.marked.resize(0, kSlots);
  for (int k = 0; k < 2; ++k) {
    hz.r.emplace_back(1, kFrequencies, 0, kSlots);
    hz.use.emplace_back(0, kSlots);
  }
  for (int i = 1; i <= kFrequencies; ++i) {
    hz.r[0](i, 603) = 1.0f;  // each zone follows the other entirely: no loss anywhere
    hz.r[1](i, 602) = 1.0f;
    hz.r[0](i, 1) = 0.25f;
  }
  hz.marked(1) = 1;
  zone(m.s);
  EXPECT_EQ(m.s.runstatus, 1);
  ASSERT_FALSE(m.messages().empty());
  EXPECT_EQ(m.messages().back(), " **ERROR** ZONAL MATRIX IS SINGULAR");
  EXPECT_EQ(hz.r[0](7, 1), std::complex<float>(0.25f));  // nothing half-coupled
  ASSERT_FALSE(m.s.errors.empty());
}

// Three zones that pass all their heat on to each other: singular in exact arithmetic, while the
// rounding of the couplings leaves pivots that pass the inversion's own test.
TEST(ZoneResponse, RoundedSingularCouplingIsRefusedToo) {
  Model m;
  Hz& hz = m.s.hz;
  hz.nh = 3;
  hz.zoneNumber = {1, 2, 3};
  hz.zoneName = {"A", "B", "C"};
  hz.kind.resize(0, kSlots);
  hz.marked.resize(0, kSlots);
  for (int k = 0; k < 3; ++k) {
    hz.r.emplace_back(1, kFrequencies, 0, kSlots);
    hz.use.emplace_back(0, kSlots);
  }
  const float share[3][3] = {{0.0f, 0.3f, 0.7f}, {0.6f, 0.0f, 0.4f}, {0.1f, 0.9f, 0.0f}};
  for (int i = 1; i <= kFrequencies; ++i)
    for (int k = 0; k < 3; ++k)
      for (int j = 0; j < 3; ++j)
        if (j != k) hz.r[static_cast<std::size_t>(k)](i, 602 + j) = share[k][j];
  zone(m.s);
  EXPECT_EQ(m.s.runstatus, 1);
}

TEST(ZoneResponse, UnknownItemCodeStops) {
  Model m;
  m.material(1, 0.0f, 0.5f, false);
  m.construction(1, {{1, 0.0f}});
  m.zone(1, "ROOM", 50.0f);
  m.element(1, 1, 5.0f);
  m.element(1, 2, 5.0f);  // construction 2 was never described
  EXPECT_FALSE(m.run());
  EXPECT_EQ(m.messages().back(), " GORCUMS NOT STORED OR NOT ALLOWED: ZONE ROOM            PATH      0 INDEX    102");
}

TEST(ZoneResponse, PathWithZeroSteadyValueGetsNoFactors) {
  Model m;
  m.material(1, 0.0f, 0.5f, false);
  m.construction(1, {{1, 0.0f}});
  m.zone(1, "ROOM", 50.0f);
  m.element(1, 1, 5.0f);
  ASSERT_TRUE(m.run());
  EXPECT_EQ(m.s.rf.use(0, 1), 1);
  EXPECT_EQ(m.s.rf.use(451, 1), 0);  // no heat-input slot marked
  EXPECT_EQ(m.s.rf.kind(451), 0);
  EXPECT_EQ(m.s.rf.r(1, 451, 1), 0.0f);
}

}  // namespace
