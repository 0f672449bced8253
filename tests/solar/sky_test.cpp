// The anisotropic sky and the sol-air temperatures of roof and wall paths.
#include <gtest/gtest.h>

#include <cmath>

#include "solar_fixture.h"

using namespace kelvra;
using namespace solartest;

namespace {

// The published coefficient rows of the first, second and last clearness bins.
constexpr double kBin1[6] = {0.041, 0.621, -0.105, -0.040, 0.074, -0.031};
// In each row the first three numbers build f1 and the last three f2, as the expectations below
// use them.
constexpr double kBin2[6] = {0.054, 0.966, -0.166, -0.016, 0.114, -0.045};
constexpr double kBin5[6] = {0.819, 0.106, -0.465, 0.268, -0.497, -0.029};
constexpr double kBin8[6] = {0.936, -1.121, -0.352, 0.226, -2.449, 0.383};

TEST(Perez, ClearnessBinsAndAirMass) {
  struct Case {
    float altDeg, ibn, dh;
    const double* row;
  } cases[] = {
      {60.0f, 56.0f, 1000.0f, kBin1},   // clearness exactly 1.056 falls in bin 1
      {60.0f, 56.5f, 1000.0f, kBin2},   // just above it
      {60.0f, 200.0f, 100.0f, kBin5},   // 3.0
      {60.0f, 1000.0f, 90.0f, kBin8},   // above 10.08
      {10.0f, 200.0f, 100.0f, kBin5},   // air mass 5.8 is held at 3
  };
  for (const auto& c : cases) {
    float f1 = 0, f2 = 0;
    const float alt = static_cast<float>(c.altDeg * kDeg);
    perez(alt, c.ibn, c.dh, f1, f2);
    const double z = 3.14159265358979 / 2 - alt;
    // The cap matters only for the last case: at 10 degrees 1 / cos(z) is 5.76, so m becomes 3 and
    // delta is 3 * 100 / 1377 = 0.218.
    const double m = std::min(3.0, 1.0 / std::cos(z));
    const double delta = m * c.dh / 1377.0;
    // In the first case z is 0.5236 and m is 1.1547, so delta is 1.1547 * 1000 / 1377 = 0.8386 and
    // f1 is 0.041 + 0.5208 - 0.0550 = 0.5068.
    EXPECT_NEAR(f1, c.row[0] + c.row[1] * delta + c.row[2] * z, 1e-5) << c.altDeg << " " << c.ibn;
    EXPECT_NEAR(f2, c.row[3] + c.row[4] * delta + c.row[5] * z, 1e-5) << c.altDeg << " " << c.ibn;
  }
  // Starting from 1 proves that perez writes both outputs when the diffuse or the altitude is
  // negligible, instead of leaving them as they were.
  float f1 = 1, f2 = 1;
  perez(0.5f, 800.0f, 0.00005f, f1, f2);
  EXPECT_EQ(f1, 0.0f);
  EXPECT_EQ(f2, 0.0f);
  perez(0.00005f, 800.0f, 100.0f, f1, f2);
  EXPECT_EQ(f1, 0.0f);
  EXPECT_EQ(f2, 0.0f);
}

// Each test gets its own prepared state, so the path numbers the builders return start at 1 and
// nothing carries over between tests.
class SolAir : public ::testing::Test {
 protected:
  SolAir() : s("/tmp") { prepare(s); }
  EngineState s;
};

TEST_F(SolAir, WithoutBrightnessTheAnisotropicSkyIsTheIsotropicOne) {
  // Altitude below 0.0001 rad: no brightening, so both sky models give the same temperatures.
  addRoofPath(s, 0.0f, 25.0f, 0.7f, 0.9f);
  addWallPath(s, 2.4f, 5.0f, 90.0f, 0.6f);
  s.groundr.reflectance = 0.2f;
  // 0.004 degrees is 0.00007 rad, just under the limit, while beam and diffuse stay well above
  // zero, so the altitude alone turns the brightening off.
  weather(s, 3, 0.004, 95.0, 40.0f, 300.0f, 15.0f, 2.0f, 4);
  solahf(s, 3, 0.01f, 1.0f);
  // Roof path p is read from slot p of texc and wall path w from slot 100 + w, so 101 is the first
  // wall.
  const float roof = s.common.texc(1, 3), wall = s.common.texc(101, 3);
  EXPECT_EQ(s.clim.gbeam(3), 300.0f);
  // A value of 1 here selects the isotropic sky; the second run overwrites step 3, which is why
  // the first results were copied out.
  s.common.reportSwitch(9) = 1;
  solahf(s, 3, 0.01f, 1.0f);
  EXPECT_FLOAT_EQ(s.common.texc(1, 3), roof);
  EXPECT_FLOAT_EQ(s.common.texc(101, 3), wall);
  EXPECT_GT(wall, 15.0f);
}

TEST_F(SolAir, LowSunUsesTheFixedCircumsolarFactor) {
  weather(s, 1, 4.0, 80.0, 100.0f, 200.0f, 10.0f);
  solahf(s, 1, 0.01f, 1.0f);
  float f1 = 0, f2 = 0;
  perez(s.clim.salt(1), 200.0f, 100.0f, f1, f2);
  // At 4 degrees 1 / sin would be 14.34, but the expected beam keeps the constant factor; at 30
  // degrees below, the factor is 1 / sin = 2.
  EXPECT_NEAR(s.clim.gbeam(1), 200.0 + f1 * 100.0 * 11.473713, 1e-3);
  weather(s, 2, 30.0, 80.0, 100.0f, 200.0f, 10.0f, 3.0f);
  solahf(s, 2, 0.01f, 0.5f);
  perez(s.clim.salt(2), 200.0f, 100.0f, f1, f2);
  EXPECT_NEAR(s.clim.gbeam(2), 200.0 + f1 * 100.0 / std::sin(30.0 * kDeg), 1e-3);
  // The last argument of solahf scales the wind speed: 3.31 * 3.0 * 0.5 = 4.965, so rso is 1 /
  // 16.265 = 0.0615.
  EXPECT_NEAR(s.clim.rso(2), 1.0 / (11.3 + 3.31 * 3.0 * 0.5), 1e-7);
  // Slot 0 carries the plain outside air temperature.
  EXPECT_EQ(s.common.texc(0, 2), 10.0f);
}

TEST_F(SolAir, AClearNightSkyCoolsARoofBelowTheAir) {
  const int p = addRoofPath(s, 180.0f, 20.0f, 0.6f, 0.9f);
  for (int cloud : {0, 4, 9}) {
    weather(s, 5, 0.0, 0.0, 0.0f, 0.0f, 20.0f, 0.0f, cloud);
    solahf(s, 5, 0.01f, 1.0f);
    const double rso = 1.0 / 11.3;
    const double longWave = 5.6697e-8 * std::pow(293.15, 3) * rso;
    // Cloud runs from 0 (clear) to 9 (overcast). The depression is 4.55 K at 0, 5/9 of that or
    // 2.53 K at 4, and nothing at 9.
    const double depression = 4 * 0.9 * longWave * 10.0 * (9 - cloud) / 9.0;
    EXPECT_NEAR(s.common.texc(p, 5), 20.0 - depression, 1e-4) << cloud;
  }
  // Clear sky: about 4.5 K.
  weather(s, 5, 0.0, 0.0, 0.0f, 0.0f, 20.0f, 0.0f, 0);
  solahf(s, 5, 0.01f, 1.0f);
  EXPECT_NEAR(s.common.texc(p, 5), 20.0 - 4.55, 0.05);
}

TEST_F(SolAir, ARoofFacingAwayStillGetsTheSky) {
  const int away = addRoofPath(s, 180.0f, 30.0f, 0.6f, 0.9f);
  const int toward = addRoofPath(s, 0.0f, 30.0f, 0.6f, 0.9f);
  // Full cloud removes the long-wave term, so the expected temperature below holds only absorbed
  // solar heat.
  weather(s, 7, 20.0, 0.0, 100.0f, 600.0f, 25.0f, 1.0f, 9);
  s.common.reportSwitch(9) = 1;  // isotropic: only the sky diffuse reaches the far side
  solahf(s, 7, 0.01f, 1.0f);
  const double rso = s.clim.rso(7);
  // A 30 degree slope sees (1 + 0.866) / 2 = 0.933 of the sky. With rso = 1 / 14.61 the rise is
  // 0.6 * 0.0684 * 93.3, about 3.8 K.
  EXPECT_NEAR(s.common.texc(away, 7), 25.0 + 0.6 * rso * 100.0 * (1 + std::cos(30 * kDeg)) / 2, 1e-4);
  EXPECT_GT(s.common.texc(toward, 7), s.common.texc(away, 7) + 5.0f);
}

TEST_F(SolAir, WallsGetNoBeamAtNightOrFacingAway) {
  const int north = addWallPath(s, 2.4f, 4.0f, 0.0f, 0.6f);
  const int south = addWallPath(s, 2.4f, 4.0f, 180.0f, 0.6f);
  const int west = addWallPath(s, 2.4f, 4.0f, 270.0f, 0.6f);
  s.groundr.reflectance = 0.2f;
  // A louvre opening in the north wall, another in no wall.
  s.airflow.type.zlouvre(1) = 1;
  s.airflow.open1.nopen(1) = 2;
  s.airflow.type.olouvrePath(1, 1) = north;
  s.airflow.type.olouvrePath(1, 2) = 0;

  // Night: the air temperature on every wall, no long-wave term on walls.
  weather(s, 1, 0.0, 0.0, 0.0f, 0.0f, 12.0f);
  solahf(s, 1, 0.01f, 1.0f);
  for (int w : {north, south, west}) EXPECT_EQ(s.common.texc(100 + w, 1), 12.0f);

  // Sun in the north-east (southern hemisphere morning): the south and west walls get only diffuse.
  weather(s, 2, 35.0, 45.0, 120.0f, 700.0f, 18.0f);
  solahf(s, 2, 0.01f, 1.0f);
  float f1 = 0, f2 = 0;
  perez(s.clim.salt(2), 700.0f, 120.0f, f1, f2);
  // The first term is ground reflection, taken from the unbrightened beam: 0.1 * (401.5 + 120) =
  // 52.2. The second is the sky part, held at zero or above; its (1 - f1) leaves out the
  // circumsolar share that gbeam already carries.
  const double diffuse = 0.2 * 0.5 * (std::sin(35 * kDeg) * 700 + 120) + std::max(0.0, 120 * (0.5 * (1 - f1) + f2));
  const double rso = s.clim.rso(2);
  EXPECT_NEAR(s.common.texc(100 + south, 2), 18.0 + diffuse * 0.6 * rso, 1e-4);
  EXPECT_NEAR(s.common.texc(100 + west, 2), 18.0 + diffuse * 0.6 * rso, 1e-4);
  const double beam = std::cos(35 * kDeg) * std::cos(45 * kDeg) * s.clim.gbeam(2);
  EXPECT_NEAR(s.common.texc(100 + north, 2), 18.0 + (beam + diffuse) * 0.6 * rso, 1e-3);
  // The louvre receives its wall's beam and diffuse before absorptance and film resistance are
  // applied.
  EXPECT_NEAR(s.airflow.type.odirsol(1, 1), beam, 1e-2);
  EXPECT_NEAR(s.airflow.type.odifsol(1, 1), diffuse, 1e-3);
  EXPECT_EQ(s.airflow.type.odirsol(1, 2), 0.0f);
  EXPECT_EQ(s.airflow.type.odifsol(1, 2), 0.0f);

  // Without diffuse there is no direct on walls either, even with a beam.
  weather(s, 3, 35.0, 0.0, 0.0f, 700.0f, 18.0f);
  solahf(s, 3, 0.01f, 1.0f);
  EXPECT_EQ(s.common.texc(100 + north, 3), 18.0f);
  // These opening values have no step index, so the beam of step 2 was still stored here and has
  // to be overwritten with zero.
  EXPECT_EQ(s.airflow.type.odirsol(1, 1), 0.0f);
}

TEST_F(SolAir, HeatInputSlotsAreClearedEachStep) {
  // The sevens stand in for leftovers of an earlier pass; without them a routine that never
  // touched these slots could pass unnoticed.
  s.common.texc(305, 4) = 7.0f;
  s.stuff.hexc(305, 4) = 7.0f;
  s.stuff.hexc(420, 4) = 7.0f;
  weather(s, 4, 10.0, 90.0, 50.0f, 100.0f, 10.0f);
  solahf(s, 4, 0.01f, 1.0f);
  EXPECT_EQ(s.common.texc(305, 4), 0.0f);
  EXPECT_EQ(s.stuff.hexc(305, 4), 0.0f);
  EXPECT_EQ(s.stuff.hexc(420, 4), 0.0f);
}

}  // namespace
