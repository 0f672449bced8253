// Solar gains of windows, skylights and roof windows into the zones' heat inputs.
#include <gtest/gtest.h>

#include <cmath>

#include "solar_fixture.h"
#include "testfolder.h"

using namespace kelvra;
using namespace solartest;

namespace {

class Gains : public ::testing::Test {
 protected:
  Gains() : s("/tmp") {
    prepare(s);
    s.zones.nzones = 2;
    singlePane(s, 1);
    s.stuff.tlast(1) = 22.0f;
    s.stuff.tlast(2) = 18.0f;
  }
  void clearInputs(int step) {
    for (int p = 451; p <= 600; ++p) s.stuff.hexc(p, step) = 0.0f;
  }
  int skylight(int z, int kind, float area, float slope, float azimuth) {
    const int j = ++s.shad.nsky(z);
    const int cons = 11, k = 1;
    s.shad.skyCons(z, j) = cons;
    s.shad.skyArea(z, j) = area;
    s.shad.skySlope(z, j) = slope;
    s.shad.skyAzim(z, j) = azimuth;
    s.shad.skyZonlit(z, j) = 2;
    s.shad.skyShLen(z, j) = 1.0f;
    s.shad.skyShArea(z, j) = 3.0f;
    s.shad.skyShRefl(z, j) = 0.8f;
    s.shad.skyShRes(z, j) = 1.0f;
    s.skylight.kind(k) = kind;
    s.skylight.uval(k) = 4.0f;
    s.skylight.frameF(k) = 0.1f;
    s.skylight.udiff(k) = 3.0f;
    s.skylight.diffuser(k) = 0.8f;
    for (int i = 1; i <= 10; ++i) s.skylight.trans(k, i) = 0.8f - 0.08f * (i - 1);
    return j;
  }
  EngineState s;
};

TEST_F(Gains, ASkylightShaftOfNoReflectancePassesNothing) {
  const int j = skylight(1, 1, 1.0f, 0.0f, 0.0f);
  weather(s, 10, 50.0, 0.0, 150.0f, 600.0f, 28.0f);
  solahf(s, 10, 0.01f, 1.0f);
  const float withShaft = s.stuff.hexc(302, 10);
  EXPECT_GT(withShaft, 100.0f);
  EXPECT_EQ(s.stuff.hexc(301, 10), 0.0f);  // the light goes to the zone lit
  s.shad.skyShRefl(1, j) = 0.0f;
  solahf(s, 10, 0.01f, 1.0f);
  EXPECT_EQ(s.stuff.hexc(302, 10), 0.0f);
  // A tubular shaft of no reflectance passes only the light that needs no reflection.
  s.skylight.kind(1) = 2;
  solahf(s, 10, 0.01f, 1.0f);
  EXPECT_EQ(s.stuff.hexc(302, 10), 0.0f);
}

TEST_F(Gains, ASkylightWithoutSunConducts) {
  const int j = skylight(1, 1, 1.5f, 10.0f, 180.0f);
  weather(s, 2, 0.0, 0.0, 0.0f, 0.0f, 8.0f);
  clearInputs(2);
  solahf(s, 2, 0.01f, 1.0f);
  const double ua = 4.0 * 1.5, ks = 3.0 / (0.218 + 1.0);
  EXPECT_NEAR(s.stuff.hexc(452, 2), (8.0 - 18.0) * ua + (22.0 - 18.0) * ks, 1e-3);
  EXPECT_NEAR(s.stuff.hexc(451, 2), (18.0 - 22.0) * ks, 1e-4);
  EXPECT_EQ(s.stuff.hexc(302, 2), 0.0f);
  // With a diffuser the glazing, shaft and diffuser meet at one temperature.
  s.shad.skyDiff(1, j) = 1;
  clearInputs(2);
  solahf(s, 2, 0.01f, 1.0f);
  const double kd = 3.0 * 1.5;
  const double tm = (ks * 22 + ua * 8 + kd * 18) / (kd + ua + ks);
  EXPECT_NEAR(s.stuff.hexc(452, 2), kd * (tm - 18), 1e-3);
  EXPECT_NEAR(s.stuff.hexc(451, 2), ks * (tm - 22), 1e-3);
}

TEST_F(Gains, ASkylightFacingAwayFromTheSunConductsToo) {
  skylight(1, 1, 1.0f, 90.0f, 180.0f);  // vertical, facing south; the sun in the north
  weather(s, 3, 30.0, 0.0, 0.0f, 600.0f, 25.0f);
  clearInputs(3);
  solahf(s, 3, 0.01f, 1.0f);
  EXPECT_EQ(s.stuff.hexc(302, 3), 0.0f);
  EXPECT_NE(s.stuff.hexc(452, 3), 0.0f);
}

TEST_F(Gains, WindowGainsFollowTheGlazingBalance) {
  const int i = addWindow(s, 1, 1, 1.2f, 1.5f, 0.0f);  // facing north, the sun in the north
  weather(s, 12, 40.0, 0.0, 120.0f, 700.0f, 26.0f, 2.0f);
  clearInputs(12);
  solahf(s, 12, 0.01f, 1.0f);
  // The same window through the balance by hand.
  float f1 = 0, f2 = 0;
  perez(s.clim.salt(12), 700.0f, 120.0f, f1, f2);
  GlazingStep in;
  in.to = 26.0f;
  in.tz = 22.0f;
  in.v = 2.0f;
  in.cosTheta = static_cast<float>(std::cos(40 * kDeg));
  in.cosDiffuse = 0.5f;
  in.idir = static_cast<float>(std::cos(40 * kDeg) * s.clim.gbeam(12));
  in.idif = static_cast<float>(std::max(0.0, 120.0 * (0.5 * (1 - f1) + f2)));
  Glazing gl = glazingOf(s, 1);
  short cover = 0;
  GlazingResult r;
  uvalsg(gl, cover, in, r, s.files.report);
  const double area = 1.8;
  EXPECT_NEAR(s.stuff.hexc(301, 12), 0.9 * area * r.qt, 1e-2);
  const double unom = s.wind41.uval(1);
  EXPECT_NEAR(s.stuff.hexc(451, 12), (0.9 * r.qp + (r.u - unom) * (26.0 - 22.0) + r.qf) * area, 1e-2);
  EXPECT_EQ(s.stuff.umax, r.u);
  EXPECT_EQ(s.stuff.umin, r.u);
  // A window of no area adds nothing.
  s.shad.winArea(1, i) = 0.0f;
  clearInputs(12);
  solahf(s, 12, 0.01f, 1.0f);
  EXPECT_EQ(s.stuff.hexc(301, 12), 0.0f);
  EXPECT_EQ(s.stuff.hexc(451, 12), 0.0f);
}

TEST_F(Gains, NominalUValueRemovesTheCorrection) {
  addWindow(s, 1, 1, 1.2f, 1.5f, 90.0f);
  s.common.reportSwitch(9) = 9;
  weather(s, 1, 0.0, 0.0, 0.0f, 0.0f, 5.0f, 4.0f);
  clearInputs(1);
  solahf(s, 1, 0.01f, 1.0f);
  EXPECT_EQ(s.stuff.hexc(451, 1), 0.0f);
  EXPECT_EQ(s.stuff.umax, s.wind41.uval(1));
  EXPECT_EQ(s.stuff.umin, s.wind41.uval(1));
  // With the glazing's own U-value the night's heat loss shows as a negative input.
  s.common.reportSwitch(9) = 1;
  clearInputs(1);
  solahf(s, 1, 0.01f, 1.0f);
  EXPECT_NE(s.stuff.hexc(451, 1), 0.0f);
}

TEST_F(Gains, CurtainsAndBlindsOfWindows) {
  addWindow(s, 1, 1, 1.2f, 1.5f, 0.0f);
  weather(s, 12, 40.0, 0.0, 120.0f, 700.0f, 26.0f);
  auto gain = [&](int cover) {
    s.stuff.winCover(12, 1) = cover;
    clearInputs(12);
    solahf(s, 12, 0.01f, 1.0f);
    return s.stuff.hexc(301, 12);
  };
  // Without a curtain number the covering state does not matter.
  const float open = gain(0);
  EXPECT_EQ(gain(1), open);
  // With a curtain: drawn by schedule, and by the sun only above the drawing value (default 9999).
  s.wind41.curtain(3, 1) = 0.1f;
  s.wind41.curtain(3, 2) = 0.25f;
  s.wind41.curtain(3, 3) = 0.3f;
  s.shad.winCurtn(1, 1) = 3;
  EXPECT_NEAR(gain(1), 0.25f * open, 1e-2);
  EXPECT_EQ(gain(2), open);
  s.var.v(4, 1) = 200.0f;
  EXPECT_NEAR(gain(2), 0.25f * open, 1e-2);
  // An outdoor blind acts only above its temperature and radiation thresholds (defaults 99 C and
  // 9999 W/m2, so by default never); while it acts, a sun-drawn curtain stays open.
  s.shad.winCurtn(1, 1) = 0;
  s.shad.winBlind(1, 1) = 2;
  s.wind41.windowBlind(2) = 0.5f;
  EXPECT_EQ(gain(0), open);
  s.var.v(9, 1) = 20.0f;
  s.var.v(10, 1) = 100.0f;
  EXPECT_NEAR(gain(0), 0.5f * open, 1e-2);
  s.var.v(10, 1) = 5000.0f;
  EXPECT_EQ(gain(0), open);
}

TEST_F(Gains, RoofWindowsUseTheirOwnCurtainsAndBlinds) {
  // Roof window: construction 11 of kind 3 with the single pane's glazing.
  singlePane(s, 11);
  s.skylight.kind(1) = 3;
  const int j = ++s.shad.nsky(1);
  s.shad.skyCons(1, j) = 11;
  s.shad.skyArea(1, j) = 1.0f;
  s.shad.skySlope(1, j) = 30.0f;
  s.shad.skyAzim(1, j) = 0.0f;
  weather(s, 12, 50.0, 0.0, 120.0f, 700.0f, 26.0f);
  auto gain = [&]() {
    clearInputs(12);
    solahf(s, 12, 0.01f, 1.0f);
    return s.stuff.hexc(301, 12);
  };
  const float open = gain();
  EXPECT_GT(open, 300.0f);
  s.skylight.roofCurtain(1, 2) = 0.5f;
  s.skylight.roofCurtain(1, 1) = 0.05f;
  s.shad.skyShadI(1, j) = 1;
  s.stuff.roofCover(12, 1) = 1;
  EXPECT_NEAR(gain(), 0.5f * open, 1e-2);
  s.stuff.roofCover(12, 1) = 0;
  s.shad.skyShadE(1, j) = 1;
  s.wind41.skylightBlind(1) = 0.2f;
  s.var.v(11, 1) = 10.0f;
  s.var.v(12, 1) = 0.0f;
  EXPECT_NEAR(gain(), 0.2f * open, 1e-2);
}

}  // namespace

namespace {

TEST(SolarTrace, SolarControlAboveOneListsTheDaysWeather) {
  EngineState s("/tmp");
  prepare(s);
  TestFolder folder;
  ASSERT_TRUE(s.files.report.create(folder.path() + "output.txt"));
  addRoofPath(s, 0.0f, 20.0f, 0.5f, 0.9f);
  for (int step = 1; step <= 24; ++step) weather(s, step, 0.0, 0.0, 0.0f, 0.0f, 10.0f + step * 0.5f);
  s.dates.day = 3;
  s.dates.month = 7;
  s.common.reportSwitch(7) = 1;
  solahf(s, 1, 0.01f, 1.0f);
  s.common.reportSwitch(7) = 2;
  solahf(s, 2, 0.01f, 1.0f);
  s.files.report.close();
  const auto lines = folder.lines("output.txt");
  ASSERT_GT(lines.size(), 10u);
  EXPECT_EQ(lines[1], " WEATHER DATA FOR  3  7");
  EXPECT_EQ(lines[2].rfind(" AIR TEMPERATURE=", 0), 0u);
  EXPECT_NE(lines[2].find("    10.5    11.0"), std::string::npos);
  std::size_t count = 0;
  for (const auto& l : lines) count += l.rfind(" SOLAR AZIMUTH  =", 0) == 0;
  EXPECT_EQ(count, 2u);  // one block of two rows, written by the second call only
}

}  // namespace
