// Corrections of air gaps, roof spaces and subfloors on a small series of three zones.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "hourly/bufferzones.h"
#include "tempdir.h"

using namespace kelvra;

namespace {

// Three zones whose series hold four values each; a heat input into zone b moves zone f's value k
// by q × imm(b, f) × 0.5^(k - 1).
class FakeSeries : public ZoneSeries {
 public:
  static constexpr int kValues = 4;
  FakeSeries() {
    for (int b = 1; b <= 3; ++b)
      for (int f = 1; f <= 3; ++f) imm[b][f] = b == f ? 0.003f : 0.0006f;
  }
  float current(int z) const override { return t[z][1]; }
  float last(int z) const override { return lastT[z]; }
  float immediate(int b, int z) const override { return imm[b][z]; }
  void addHeatInput(int b, float q) override {
    inputs[b] += q;
    for (int f = 1; f <= 3; ++f) {
      float scale = 1.0f;
      for (int k = 1; k <= kValues; ++k, scale *= 0.5f) t[f][k] += q * imm[b][f] * scale;
    }
  }
  void setAll(int z, float value) {
    for (int k = 1; k <= kValues; ++k) t[z][k] = value;
    lastT[z] = value;
  }
  float imm[4][4] = {};
  float t[4][kValues + 1] = {};
  float lastT[4] = {};
  std::map<int, float> inputs;
};

struct SpecialZonesTest : ::testing::Test {
  SpecialZonesTest() : s(folder.path()) {
    s.sizeForDeck();
    s.zones.nzones = 3;
    s.numerics.maxItG = 20;
    s.numerics.convG = 0.001f;
  }
  // Zone 1 an air gap over zone 2, its partition of 10 m2 with resistances r1 and r2.
  void gap(float r1, float r2) {
    s.names.zoneType(1) = "AirGpT";
    s.specialzones.botz(1) = 2;
    s.airgaps.res1(1) = r1;
    s.airgaps.res2(1) = r2;
    s.airgaps.area(1) = 10.0f;
  }
  // Zone 2 a roof space with ceiling zone 3 and roof zone 1: 100 m2 of ceiling, 115 m2 of roof
  // pitched 22.5 degrees, the geometry of the zone model.
  void roofSpace() {
    Roofspaces& r = s.roofspaces;
    r.ac(2) = 100.0f;
    r.lc(2) = 10.0f;
    r.hc0(2) = 2.0f;
    r.ar(2) = 115.0f;
    r.hr0(2) = 2.5f;
    r.hx0(2) = 4.5f;
    r.pitch(2) = 22.5f;
    r.lr(2) = 0.5f * 10.0f / std::cos(22.5f * 0.017453292f);
    r.sect(2) = 0.25f * 100.0f * std::tan(22.5f * 0.017453292f);
    r.remis(2) = 0.9f;
  }
  void subfloor() {
    Subflspaces& f = s.subflspaces;
    f.ag(2) = 80.0f;
    f.lg(2) = std::sqrt(80.0f);
    f.hg0(2) = 2.0f;
    f.af(2) = 80.0f;
    f.lf(2) = std::sqrt(80.0f);
    f.hf0(2) = 1.5f;
    f.hx0(2) = 4.5f;
    f.sect(2) = 40.0f / std::sqrt(80.0f);
    f.remis(2) = 0.9f;
  }
  zortest::TempDir folder;  // before the state, which takes its path
  EngineState s;
  FakeSeries t;
};

TEST_F(SpecialZonesTest, AirPropertiesAt300K) {
  const AirProperties a = airproperties(300.0f);
  EXPECT_NEAR(a.prandtl, 0.709f, 0.0005f);
  EXPECT_NEAR(a.viscosity, 1.848e-5f, 0.001e-5f);
  EXPECT_NEAR(a.density, 1.178f, 0.0005f);
  EXPECT_NEAR(a.conductivity, 0.02624f, 0.00001f);
}

TEST_F(SpecialZonesTest, CriticalGrashofByPitch) {
  EXPECT_FLOAT_EQ(criticalGrashof(15.0f), 1.0e6f);
  EXPECT_NEAR(criticalGrashof(75.0f) / 1.0e9f, 5.31f, 0.01f);
  EXPECT_FLOAT_EQ(criticalGrashof(75.01f), 5.0e9f);
  const float mid = criticalGrashof(45.0f);
  EXPECT_GT(mid, 1.0e6f);
  EXPECT_LT(mid, 5.31e9f);
}

TEST_F(SpecialZonesTest, ConvectionLawBoundaries) {
  SurfaceFilm f;
  f.d = 1.0f;
  f.prandtl = 0.71f;
  // Ra exactly 8e6 is still the 0.54 law; above it the 0.15 law.
  f.rayleigh = 8.0e6f;
  EXPECT_FLOAT_EQ(naturalHorizontal(f, false), 0.54f * std::pow(8.0e6f, 0.25f));
  f.rayleigh = 1.0e7f;
  EXPECT_FLOAT_EQ(naturalHorizontal(f, false), 0.15f * std::pow(1.0e7f, 0.333333f));
  // A pitch of exactly 2 with the roof warmer uses the 0.58 law; exactly 0.1 with the roof cooler
  // the horizontal laws.
  f.rayleigh = 1.0e6f;
  EXPECT_FLOAT_EQ(naturalTilted(f, true, 2.0f), 0.58f * std::pow(1.0e6f, 0.2f));
  EXPECT_FLOAT_EQ(naturalTilted(f, false, 0.1f), 0.54f * std::pow(1.0e6f, 0.25f));
  EXPECT_GT(naturalTilted(f, true, 2.01f), 0.0f);
  EXPECT_NE(naturalTilted(f, true, 2.01f), 0.58f * std::pow(1.0e6f, 0.2f));
  // Above the critical Grashof number the turbulent term joins.
  f.grashof = 2.0e6f;
  f.rayleigh = f.grashof * f.prandtl;
  const float sine = std::sin(10.0f * 0.017453292f);
  const float expected = 0.14f * (std::pow(f.rayleigh, 0.3333333f) - std::pow(1.0e6f * 0.71f, 0.333333f)) +
                         0.56f * std::pow(1.0e6f * 0.71f * sine, 0.25f);
  EXPECT_FLOAT_EQ(naturalTilted(f, false, 10.0f), expected);
  // Re exactly 5e5 is laminar.
  f.reynolds = 5.0e5f;
  EXPECT_FLOAT_EQ(forcedConvection(f), 0.664f * std::pow(0.71f, 0.333333f) * std::sqrt(5.0e5f));
  f.reynolds = 1.0e6f;
  EXPECT_FLOAT_EQ(forcedConvection(f), std::pow(0.71f, 0.333333f) * (0.037f * std::pow(1.0e6f, 0.8f) - 850.0f));
  // Still air gives no forced convection.
  EXPECT_FLOAT_EQ(forcedConvection(surfaceFilm(30.0f, 20.0f, 5.0f, 0.0f)), 0.0f);
}

TEST_F(SpecialZonesTest, GapWithEqualResistancesOrTemperaturesChangesNothing) {
  struct Case {
    float r1, r2, tz, tb;
  } cases[] = {{0.2f, 0.2f, 30.0f, 20.0f}, {0.1f, 0.5f, 22.0f, 22.0f}};
  for (const Case& c : cases) {
    FakeSeries series;
    gap(c.r1, c.r2);
    series.setAll(1, c.tz);
    series.setAll(2, c.tb);
    const CorrectionResult r = gapadjust(s, series, 1, 2);
    EXPECT_TRUE(r.applied);
    EXPECT_FLOAT_EQ(r.heat[0], 0.0f);
    EXPECT_FLOAT_EQ(series.t[1][1], c.tz);
    EXPECT_FLOAT_EQ(series.t[2][4], c.tb);
  }
  EXPECT_TRUE(s.files.messages.lines().empty());
}

TEST_F(SpecialZonesTest, GapConductanceFollowsTheWarmerSide) {
  // R1 = 0.1 applies when the gap is not warmer than its bottom zone, R2 = 0.5 when it is.
  gap(0.1f, 0.5f);
  s.numerics.maxItG = 0;  // one pass with the last temperatures
  const float mean = 0.5f * (1.0f / 0.1f + 1.0f / 0.5f);
  struct Case {
    float lastGap, lastBottom, u;
  } cases[] = {{15.0f, 20.0f, 10.0f}, {25.0f, 20.0f, 2.0f}, {20.0f, 20.0f, 10.0f}};
  for (const Case& c : cases) {
    FakeSeries series;
    series.setAll(1, 18.0f);
    series.setAll(2, 21.0f);
    series.lastT[1] = c.lastGap;
    series.lastT[2] = c.lastBottom;
    const CorrectionResult r = gapadjust(s, series, 1, 2);
    EXPECT_EQ(r.passes, 1);
    EXPECT_FLOAT_EQ(r.heat[0], 10.0f * (c.u - mean) * (21.0f - 18.0f));
    // The input goes into the gap and the same amount leaves the bottom zone.
    EXPECT_FLOAT_EQ(series.inputs[1], r.heat[0]);
    EXPECT_FLOAT_EQ(series.inputs[2], -r.heat[0]);
  }
  EXPECT_EQ(s.files.messages.lines().size(), 3u);
  EXPECT_EQ(s.files.messages.lines()[0], " Gap zone:   1: more than   0iterations");
}

TEST_F(SpecialZonesTest, GapIterationLimit) {
  gap(0.1f, 0.5f);
  t.setAll(1, 18.0f);
  t.setAll(2, 21.0f);
  s.numerics.maxItG = 1;
  s.numerics.convG = 1.0e-9f;
  const CorrectionResult r = gapadjust(s, t, 1, 2);
  EXPECT_EQ(r.passes, 2);
  ASSERT_EQ(s.files.messages.lines().size(), 1u);
  EXPECT_EQ(s.files.messages.lines()[0], " Gap zone:   1: more than   1iterations");
  // With room to settle the gap converges without a message, and its input pulls the two
  // temperatures together (the harmonic mean is above the conductance of the warm gap).
  FakeSeries settled;
  settled.setAll(1, 18.0f);
  settled.setAll(2, 21.0f);
  s.numerics.maxItG = 20;
  s.numerics.convG = 0.001f;
  const CorrectionResult c = gapadjust(s, settled, 1, 2);
  EXPECT_LT(c.passes, 21);
  EXPECT_EQ(s.files.messages.lines().size(), 1u);
  EXPECT_GT(c.heat[0], 0.0f);
}

TEST_F(SpecialZonesTest, EqualTemperaturesGiveNoRoofOrSubfloorInput) {
  roofSpace();
  subfloor();
  for (bool roof : {true, false}) {
    FakeSeries series;
    for (int z = 1; z <= 3; ++z) series.setAll(z, 21.5f);
    const CorrectionResult r = roof ? roofspaceadjust(s, series, 2, 3, 1, 0.3f) : subfladjust(s, series, 2, 1, 3, 0.3f);
    EXPECT_TRUE(r.applied);
    for (float q : r.heat) EXPECT_FLOAT_EQ(q, 0.0f);
    for (int z = 1; z <= 3; ++z) EXPECT_FLOAT_EQ(series.t[z][1], 21.5f);
  }
}

TEST_F(SpecialZonesTest, RoofSpaceSinglePassAgainstTheZoneModel) {
  roofSpace();
  s.numerics.maxItG = 1;
  // A sunny roof (zone 1) over cooler air (2) and a ceiling (3) in between.
  t.setAll(1, 45.0f);
  t.setAll(2, 30.0f);
  t.setAll(3, 24.0f);
  const CorrectionResult r = roofspaceadjust(s, t, 2, 3, 1, 0.0f);
  ASSERT_TRUE(r.applied);
  EXPECT_EQ(r.passes, 1);
  // The inputs balance.
  EXPECT_NEAR(r.heat[0] + r.heat[1] + r.heat[2], 0.0f, 1e-3f);
  // Worked from the coefficients: radiation at the mean surface temperature, natural convection
  // only (no flow), warm roof facing down and a ceiling cooler than the air above it.
  const float tm = 0.5f * (45.0f + 24.0f) + 273.15f;
  const float hx = 0.9f * 4.0f * 5.6697e-8f * tm * tm * tm;
  const SurfaceFilm roofFilm = surfaceFilm(45.0f, 30.0f, s.roofspaces.lr(2), 0.0f);
  const float hr = std::pow(std::pow(naturalTilted(roofFilm, true, 22.5f), 3.0f), 0.3333333f);
  const SurfaceFilm ceilFilm = surfaceFilm(24.0f, 30.0f, 10.0f, 0.0f);
  const float hc = std::pow(std::pow(naturalHorizontal(ceilFilm, true), 3.0f), 0.333333f);
  const float x = 100.0f * (hx - 4.5f), y = 115.0f * (hr - 2.5f), z = 100.0f * (hc - 2.0f);
  EXPECT_NEAR(r.heat[0], x * (24.0f - 45.0f) + y * (30.0f - 45.0f), 1e-2f);
  EXPECT_NEAR(r.heat[1], y * (45.0f - 30.0f) + z * (24.0f - 30.0f), 1e-2f);
  EXPECT_NEAR(r.heat[2], x * (45.0f - 24.0f) + z * (30.0f - 24.0f), 1e-2f);
  EXPECT_FLOAT_EQ(t.inputs[1], r.heat[0]);
  EXPECT_FLOAT_EQ(t.inputs[3], r.heat[2]);
}

TEST_F(SpecialZonesTest, LaterPassesMeasureAgainstThePassBefore) {
  // The iteration settles and the inputs of its last pass are far below those of a single pass
  // against the zone model's coefficients.
  roofSpace();
  subfloor();
  for (bool roof : {true, false}) {
    FakeSeries one, many;
    for (FakeSeries* f : {&one, &many}) {
      f->setAll(1, roof ? 45.0f : 19.0f);
      f->setAll(2, roof ? 30.0f : 14.0f);
      f->setAll(3, roof ? 24.0f : 12.0f);
    }
    s.numerics.maxItG = 1;
    const CorrectionResult first = roof ? roofspaceadjust(s, one, 2, 3, 1, 0.5f) : subfladjust(s, one, 2, 1, 3, 0.5f);
    s.numerics.maxItG = 50;
    const CorrectionResult last = roof ? roofspaceadjust(s, many, 2, 3, 1, 0.5f) : subfladjust(s, many, 2, 1, 3, 0.5f);
    EXPECT_GT(last.passes, 1);
    EXPECT_LT(last.passes, 50);
    EXPECT_GT(std::fabs(first.heat[1]), 1.0f);
    EXPECT_LT(std::fabs(last.heat[1]), 0.1f * std::fabs(first.heat[1]));
  }
}

TEST_F(SpecialZonesTest, SkippedWithoutGeometryOrPasses) {
  roofSpace();
  t.setAll(1, 45.0f);
  t.setAll(2, 30.0f);
  t.setAll(3, 24.0f);
  s.numerics.maxItG = 0;
  EXPECT_FALSE(roofspaceadjust(s, t, 2, 3, 1, 0.2f).applied);
  s.numerics.maxItG = 10;
  s.roofspaces.sect(2) = 0.0f;  // no ceiling elements found by the zone model
  EXPECT_FALSE(roofspaceadjust(s, t, 2, 3, 1, 0.2f).applied);
  gap(0.0f, 0.0f);
  s.airgaps.area(1) = 0.0f;  // no partition to the bottom zone
  EXPECT_FALSE(gapadjust(s, t, 1, 2).applied);
  EXPECT_TRUE(t.inputs.empty());
  EXPECT_FLOAT_EQ(t.t[2][1], 30.0f);
}

}  // namespace

namespace {

TEST_F(SpecialZonesTest, RunAwayGapIterationAppliesNothing) {
  // Cross responses far above the self responses make the gap's iteration grow pass by pass.
  gap(0.3f, 0.6f);
  s.airgaps.area(1) = 15.0f;
  t.imm[1][1] = 0.0027f;
  t.imm[2][2] = 0.0166f;
  t.imm[1][2] = t.imm[2][1] = 0.077f;
  t.setAll(1, 18.7f);
  t.setAll(2, 21.7f);
  const CorrectionResult r = gapadjust(s, t, 1, 2);
  EXPECT_EQ(r.passes, 21);
  EXPECT_EQ(r.heat[0], 0.0f);
  EXPECT_FLOAT_EQ(t.t[1][1], 18.7f);
  EXPECT_FLOAT_EQ(t.t[2][1], 21.7f);
  ASSERT_EQ(s.files.messages.lines().size(), 1u);  // the limit is still reported
}

}  // namespace
