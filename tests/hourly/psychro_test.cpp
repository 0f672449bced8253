/*
 * Checks the moist-air functions, the comfort rule, the cooling coil and the zone moisture balance
 * as plain functions, without an EngineState. Expected values come from published tables, from
 * short hand calculations or from running two functions against each other. Several functions take
 * the room humidity by reference and write the new value back, so the tests pass a variable and
 * look at it afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "hourly/psychro.h"

using namespace kelvra;

TEST(Psychrometrics, SaturationPressureMatchesSteamTables) {
  // Saturation pressure over water (kPa), ASHRAE Fundamentals table of moist air.
  struct Row {
    float t;
    double p;
  } rows[] = {{0.0f, 0.6112}, {10.0f, 1.2282}, {20.0f, 2.3392}, {25.0f, 3.1697},
              {30.0f, 4.2467}, {40.0f, 7.3844}, {50.0f, 12.3513}};
  // Comparing the ratio with 1 gives the same 0.3 % tolerance at 0.6 kPa as at 12 kPa.
  for (const auto& r : rows) EXPECT_NEAR(p1(r.t) / r.p, 1.0, 0.003) << r.t;
}

TEST(Psychrometrics, HumidityRatioAndRelativeHumidityAreInverse) {
  // 20 C and 50 %: about 7.26 g/kg at standard pressure.
  EXPECT_NEAR(tandrh(20.0f, 50.0f), 7.26f, 0.03f);
  EXPECT_NEAR(tandrh(20.0f, 100.0f), 14.75f, 0.08f);
  for (float t : {5.0f, 18.0f, 31.0f}) {
    float w = tandrh(t, 60.0f);
    EXPECT_NEAR(tandw(t, w), 60.0f, 0.01f);
  }
}

TEST(Psychrometrics, AboveSaturationCapsAtHundredAndLowersTheHumidity) {
  float w = 30.0f;
  // 30 g/kg is far above the 14.75 or so that air at 20 C can hold. The result is capped at 100,
  // and w itself is lowered to the saturation value.
  EXPECT_EQ(tandw(20.0f, w), 100.0f);
  EXPECT_NEAR(w, tandrh(20.0f, 100.0f), 1e-4f);
}

TEST(Comfort, Cases) {
  const float w50 = tandrh(25.0f, 50.0f);
  struct Case {
    const char* what;
    float t, tb, tl, v, w;
    int expected;
  } cases[] = {
      {"still air below the boundary", 24.0f, 25.0f, 0.0f, 0.0f, w50, 1},
      {"still air above the boundary", 26.0f, 25.0f, 0.0f, 0.0f, w50, 0},
      {"speed exactly 0.2 uses the still-air rule", 26.0f, 25.0f, 0.0f, 0.2f, w50, 0},
      {"still air too humid", 20.0f, 25.0f, 0.0f, 0.0f, 12.5f, 0},
      {"too humid but below the lower limit", 20.0f, 25.0f, 21.0f, 0.0f, 12.5f, 1},
      // The moved boundary is capped at the still-air one.
      {"moving air within the capped boundary", 25.9f, 25.0f, 0.0f, 1.0f, 6.0f, 1},
      {"moving air beyond the capped boundary", 26.1f, 25.0f, 0.0f, 1.0f, 6.0f, 0},
      {"moving air beyond the extended boundary", 29.0f, 25.0f, 0.0f, 1.0f, w50, 0},
      {"moving air but above 90 % humidity", 20.0f, 25.0f, 0.0f, 1.0f, 14.0f, 0},
      {"dry air uses the 4 g/kg boundary", 25.5f, 25.0f, 0.0f, 0.0f, 2.0f, 1},
  };
  // A result of 1 means the condition counts as comfortable, 0 that it does not.
  for (const auto& c : cases) EXPECT_EQ(checkcondition(c.t, c.tb, c.tl, c.v, c.w), c.expected) << c.what;
  // Only the speed above 0.2 counts: 1.0 gives 0.8 x 4.72 = 3.776 K. That moves a boundary of 25
  // to 28.776, which is why the case at 29 fails.
  EXPECT_NEAR(airSpeedCoolingEffect(1.0f), 0.8f * (6.0f - 1.6f * 0.8f), 1e-5f);
  EXPECT_EQ(airSpeedCoolingEffect(0.2f), 0.0f);
}

TEST(Coil, LoadAboveCapacityRunsTheWholeHour) {
  float wr = 10.0f;
  // Capacity 1.212 * 100 * (26 - 14) = 1454 W; 3000 W asked.
  const CoilResult r = coilld(26.0f, wr, 12.0f, 0.0f, 32.0f, 14.0f, 100.0f, 3000.0f, 100.0f, 100.0f, 0.5f);
  EXPECT_EQ(r.runtime, 1.0f);
  EXPECT_NEAR(r.sensible, 3000.0f, 1.0f);  // the air flow grew to carry the load
  EXPECT_GT(r.latent, 0.0f);
  EXPECT_LT(wr, 10.0f);
}

TEST(Coil, PartLoadRunsAFractionAndDriesTheRoom) {
  float wr = 12.0f;
  const CoilResult r = coilld(25.0f, wr, 8.0f, 0.0f, 30.0f, 14.0f, 200.0f, 1000.0f, 0.0f, 150.0f, 0.5f);
  // The coil could deliver 1.212 x 200 x (25 - 14) = 2666 W, so 1000 W needs 0.375 of the hour.
  EXPECT_NEAR(r.runtime, 1000.0 / (1.212 * 200 * 11), 1e-4);
  EXPECT_NEAR(r.sensible, 1000.0f, 0.5f);
  EXPECT_LT(wr, 12.0f);
  EXPECT_GT(r.supplyW, 0.0f);
  EXPECT_LT(r.supplyW, wr);  // the supply is drier than the room it settles
}

TEST(Coil, ShortRuntimeEndsWithTheUncooledBalance) {
  float wr = 9.0f;
  const CoilResult r = coilld(25.0f, wr, 9.0f, 0.0f, 30.0f, 14.0f, 200.0f, 100.0f, 0.0f, 150.0f, 1.0f);
  // 100 W of 2666 W is a runtime of 0.0375.
  EXPECT_LT(r.runtime, 0.1f);
  EXPECT_NEAR(wr, 9.0f, 1e-5f);  // no gain, outdoor air as humid as the room
}

TEST(Moisture, ZoneWithoutVentilationGainsItsMoisture) {
  float w = 8.0f;
  freeMoisture(22.0f, w, 5.0f, 100.0f, 60.0f, 0.0f);
  // Without air exchange the gain simply adds up: 1.2 x 100 / 60 = 2 g/kg, from 8 to 10.
  EXPECT_NEAR(w, 8.0f + 1.2f * 100.0f / 60.0f, 1e-4f);
  float dry = 0.5f;
  freeMoisture(22.0f, dry, 0.0f, -500.0f, 10.0f, 0.0f);
  EXPECT_EQ(dry, 0.0f);  // never below 0
  float wet = 14.0f;
  // The outdoor air is at 14 g/kg too, so ventilation cannot lower the value; only the cap at
  // about 10.7 does.
  freeMoisture(15.0f, wet, 14.0f, 0.0f, 10.0f, 1.0f);
  EXPECT_NEAR(wet, tandrh(15.0f, 100.0f), 1e-4f);  // capped at saturation
}

TEST(Moisture, VentilatedZoneApproachesItsBalance) {
  float w = 8.0f;
  const float n = 2.0f, vol = 100.0f, g = 200.0f, wo = 6.0f;
  freeMoisture(22.0f, w, wo, g, vol, n);
  // The balance is 1.2 + 6 = 7.2 g/kg. Two air changes in the hour leave exp(-2) = 0.135 of the
  // first difference of 0.8, so w ends near 7.31.
  const double balance = g / (0.8333 * vol * n) + wo;
  EXPECT_NEAR(w, balance - (balance - 8.0) * std::exp(-2.0), 1e-4);
}
