// The heat balance of glazing: film coefficients, the step's U-value and the solar parts.
#include <gtest/gtest.h>

#include <cmath>

#include "solar_fixture.h"
#include "testfolder.h"

using namespace kelvra;
using namespace solartest;

namespace {

class GlazingBalance : public ::testing::Test {
 protected:
  GlazingBalance() : s("/tmp") {
    prepare(s);
    singlePane(s, 1);
    doublePane(s, 2);
  }
  GlazingResult run(int c, GlazingStep in, short cover = 0) {
    Glazing gl = glazingOf(s, c);
    GlazingResult out;
    lastCover = cover;
    uvalsg(gl, lastCover, in, out, s.files.report);
    return out;
  }
  static GlazingStep sunny() {
    GlazingStep in;
    in.to = 30.0f;
    in.tz = 24.0f;
    in.v = 3.0f;
    in.cosTheta = 0.8f;
    in.cosDiffuse = 0.5f;
    in.idir = 500.0f;
    in.idif = 150.0f;
    return in;
  }
  EngineState s;
  short lastCover = 0;
};

TEST_F(GlazingBalance, SinglePaneNodeMatchesTheClosedForm) {
  GlazingStep in = sunny();
  in.tolerance = 1e-5f;
  const GlazingResult r = run(1, in);
  // The last balance used the films of the pass before, which agree with the final ones to within
  // the tolerance.
  const double r1 = 0.5 * 0.003 + 1.0 / r.ho, r2 = 0.5 * 0.003 + 1.0 / r.hi;
  const double theta = std::acos(0.8) / kDeg;
  const double aTheta = 0.10 + (0.10 - 0.10) * (theta - 30) / 10;  // 36.87 degrees: between 0.10 and 0.10
  const double aD = 0.11;                                            // 60 degrees
  const double src = 150.0 * aD + 500.0 * aTheta;
  const double t1 = (src + 30.0 / r1 + 24.0 / r2) / (1 / r1 + 1 / r2);
  EXPECT_NEAR(r.tnode[0], t1, 1e-3);
  // The inside radiative film follows the mean of pane and room.
  EXPECT_NEAR(r.hri, 1.2 * 2.26788e-7 * 0.84 * std::pow((t1 + 24.0) / 2 + 273.15, 3), 1e-4);
  EXPECT_GT(r.hci, 2.0f);
}

TEST_F(GlazingBalance, AtTheStandardFilmsTheUValueIsTheNominalOne) {
  for (int c : {1, 2}) {
    GlazingStep in = sunny();
    in.tolerance = 1e-4f;
    GlazingResult first = run(c, in);
    // Standard films equal to the step's own: the U-value is g Ucg + (1 - g) Uf.
    s.wind41.hoStd(c) = first.ho;
    s.wind41.hiStd(c) = first.hi;
    const GlazingResult r = run(c, in);
    const double g = s.wind41.glassFraction(c);
    EXPECT_NEAR(r.u, g * s.wind41.ucg(c) + (1 - g) * s.wind41.frameU(c), 2e-4) << c;
  }
  // Wind raises the outside film and with it the U-value.
  GlazingStep calm = sunny(), windy = sunny();
  calm.v = 0.0f;
  windy.v = 8.0f;
  EXPECT_LT(run(1, calm).u, run(1, windy).u);
}

TEST_F(GlazingBalance, NothingAtNight) {
  GlazingStep in;
  in.to = 5.0f;
  in.tz = 20.0f;
  in.v = 2.0f;
  const GlazingResult r = run(2, in);
  EXPECT_EQ(r.qt, 0.0f);
  EXPECT_EQ(r.qf, 0.0f);
  EXPECT_EQ(r.qp, 0.0f);
  EXPECT_EQ(r.qc, 0.0f);
  EXPECT_GT(r.u, 2.0f);
  EXPECT_LT(r.u, 4.0f);
}

TEST_F(GlazingBalance, CalmAirAndEqualTemperaturesGiveTheLeastConvection) {
  GlazingStep in;
  in.to = 20.0f;
  in.tz = 20.0f;
  EXPECT_FLOAT_EQ(run(1, in).hci, 2.0f);
  EXPECT_FLOAT_EQ(run(1, in).ho - 2.26788e-7f * 0.84f * std::pow(293.15f, 3), 2.0f);
  in.thermostat = 1;
  EXPECT_FLOAT_EQ(run(1, in).hci, 4.5f);
}

TEST_F(GlazingBalance, TransmittanceAtNormalAndGrazingIncidence) {
  GlazingStep in;
  in.to = 20.0f;
  in.tz = 20.0f;
  in.cosTheta = 1.0f;
  in.cosDiffuse = 0.0f;  // the diffuse at 90 degrees passes nothing
  in.idir = 400.0f;
  in.idif = 100.0f;
  const double g = s.wind41.glassFraction(1);
  EXPECT_NEAR(run(1, in).qt, 0.83 * 400 * g, 1e-3);
  in.cosTheta = 0.0f;
  EXPECT_NEAR(run(1, in).qt, 0.0, 1e-6);
  const Glazing gl = glazingOf(s, 1);
  EXPECT_EQ(interpolateAngle(gl.tau, 90.0), 0.0f);
  EXPECT_EQ(interpolateAngle(gl.tau, 0.0), 0.83f);
  EXPECT_NEAR(interpolateAngle(gl.tau, 75.0), 0.52 + (0.28 - 0.52) * 0.5, 1e-6);
}

TEST_F(GlazingBalance, AReplacementSolarValueRescalesTheSolarParts) {
  GlazingStep in = sunny();
  const GlazingResult plain = run(2, in);
  in.replacement[3] = 0.4f;  // half the reference value 0.8
  const GlazingResult half = run(2, in);
  EXPECT_NEAR(half.qt, 0.5 * plain.qt, 1e-3);
  EXPECT_NEAR(half.qp, 0.5 * plain.qp, 0.02 * plain.qp);
  EXPECT_EQ(half.qf, plain.qf);
  // A replacement U-value of the frame stays with the construction.
  in.replacement[1] = 5.0f;
  run(2, in);
  EXPECT_EQ(s.wind41.frameU(2), 5.0f);
}

TEST_F(GlazingBalance, CurtainRules) {
  // A curtain of no effect is an open curtain.
  GlazingStep in = sunny();
  const GlazingResult open = run(2, in, 1);
  EXPECT_EQ(lastCover, 0);
  // A drawn curtain: less transmitted, its absorbed part reaches the room, a lower U-value.
  in.rc = 0.1f;
  in.tauc = 0.3f;
  in.alphac = 0.4f;
  const GlazingResult drawn = run(2, in, 1);
  EXPECT_EQ(lastCover, 1);
  EXPECT_NEAR(drawn.qt, 0.3 * open.qt, 1e-3);
  EXPECT_GT(drawn.qc, 0.0f);
  EXPECT_LT(drawn.u, open.u);
  const double g = s.wind41.glassFraction(2), ucg = s.wind41.ucg(2), uf = s.wind41.frameU(2);
  const double shift = 1 / drawn.ho + 1 / drawn.hi - 1 / 23.0 - 1 / 8.3;
  EXPECT_NEAR(drawn.u, g / (1 / ucg + shift + 0.1) + (1 - g) / (1 / uf + 0.1), 1e-4);
  // The same curtain left open changes nothing.
  const GlazingResult notDrawn = run(2, in, 0);
  EXPECT_FLOAT_EQ(notDrawn.qt, open.qt);
  EXPECT_EQ(notDrawn.qc, 0.0f);
}

TEST_F(GlazingBalance, AHotFrameSwitchesItsInwardFraction) {
  GlazingStep in = sunny();
  const double g = s.wind41.glassFraction(1);
  auto expected = [&](double n) {
    auto m = [](double x) { return (6.871970 * x - 0.000134) / (0.851666 * x * x + 5.027383 * x + 1); };
    return (1 - g) * n * (m(0.8) * 500 * 0.5 + m(0.5) * 150 * 0.5);
  };
  EXPECT_NEAR(run(1, in).qf, expected(3.0 / 23.0), 1e-3);
  s.wind41.frameU(1) = 7.0f;
  EXPECT_NEAR(run(1, in).qf, expected(8.3 / (23.0 + 8.3)), 1e-3);
}

TEST_F(GlazingBalance, ABalanceThatDoesNotSettleStops) {
  TestFolder folder;
  ASSERT_TRUE(s.files.report.create(folder.path() + "output.txt"));
  GlazingStep in = sunny();
  in.tolerance = -1.0f;  // never met: the eleventh pass is reached
  EXPECT_THROW(run(2, in), EngineStop);
  // With a drawn curtain the line is written and the last films are used.
  in.rc = 0.1f;
  in.tauc = 0.5f;
  in.alphac = 0.2f;
  EXPECT_NO_THROW(run(2, in, 1));
  s.files.report.close();
  const auto lines = folder.lines("output.txt");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], " More than 10 iterations");
  EXPECT_EQ(lines[1], " More than 10 iterations");
}

}  // namespace
