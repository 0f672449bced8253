// The per-step schedules of the hourly loop (coverings, ventilation availability) and the
// weather record as the loop reads it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "base/cards.h"
#include "driver.h"
#include "hourly/hourly.h"
#include "hourly_fixture.h"
#include "hourly/timestep.h"

using namespace kelvra;

namespace {

void setCovering(EngineState& s, int z, int close, int open, float drawTemp) {
  s.var.v(1, z) = static_cast<float>(close);
  s.var.v(2, z) = static_cast<float>(open);
  s.var.v(3, z) = drawTemp;
}

}  // namespace

TEST(LoopSchedules, VentilationAvailabilityFollowsTheOnAndOffHours) {
  struct Case {
    int on, off;
    std::vector<int> steps;  // the steps of the day at which the zone may ventilate
  };
  const std::vector<Case> cases = {
      {0, 24, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}},
      {5, 5, {}},
      {6, 9, {8, 9, 10}},          // hours 7 to 9
      {22, 3, {1, 2, 3, 4, 24}},   // hours 0 to 3 and 23
      {24, 6, {2, 3, 4, 5, 6, 7}}, // 24 with a non-zero off hour reads as 0
  };
  TestFolder f;
  EngineState s(f.path());
  setUpState(s, f, static_cast<int>(cases.size()), false);
  finishState(s);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const int z = static_cast<int>(i) + 1;
    addFirstOrderZone(s, z, 100.0f, 6.0f);
    s.var.v(13, z) = static_cast<float>(cases[i].on);
    s.var.v(14, z) = static_cast<float>(cases[i].off);
  }
  loadZoneResponses(s);
  HourlyWork w;
  setUpWork(s, w);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const int z = static_cast<int>(i) + 1;
    std::vector<int> got;
    for (int st = 1; st <= 24; ++st)
      if (w.ventAvailable(st, z)) got.push_back(st);
    EXPECT_EQ(got, cases[i].steps) << "on " << cases[i].on << " off " << cases[i].off;
  }
}

TEST(LoopSchedules, CoveringFlagsFollowTheHoursAndTheDrawingTemperature) {
  TestFolder f;
  EngineState s(f.path());
  setUpState(s, f, 4, false);
  writeConstantWeather(f, s, 1, 15.0f);
  finishState(s);
  for (int z = 1; z <= 4; ++z) addFirstOrderZone(s, z, 100.0f, 6.0f);
  setCovering(s, 1, 18, 7, 99.0f);   // drawn 19..23 and 0..7, the test (cold enough) at 8..18
  setCovering(s, 2, 0, 0, 99.0f);    // only the tests: 15 C is below the drawing temperature
  setCovering(s, 3, 0, 0, -99.0f);   // only the tests: left to the solar test
  setCovering(s, 4, 24, 0, -99.0f);  // drawn all day
  perfrm(s);
  s.files.closeAll();
  for (int st = 1; st <= 24; ++st) {
    const int h = st - 1;
    EXPECT_EQ(s.stuff.winCover(st, 1), (h >= 8 && h <= 18) ? 0 : 1) << "hour " << h;
    EXPECT_EQ(s.stuff.winCover(st, 2), 0) << "hour " << h;
    EXPECT_EQ(s.stuff.winCover(st, 3), 2) << "hour " << h;
    EXPECT_EQ(s.stuff.winCover(st, 4), 1) << "hour " << h;
  }
}

TEST(LoopSchedules, WeatherRecordFieldsAndWindDirection) {
  // Columns: 5-6 month, 7-8 day, 9-10 hour, 11-14 dry bulb, 15-17 moisture, 22-24 wind speed,
  // 25-26 direction code, 27 cloud, 38-40 diffuse, 41-44 direct.
  auto record = [](const std::string& dir) {
    return std::string("    ") + "07" + "14" + " 9" + "-123" + " 85" + "    " + " 37" + dir + "7" + std::string(10, ' ') +
           "120" + " 850";
  };
  const Card card(record("16"));
  const WeatherRecord r = readWeatherRecord(card);
  EXPECT_EQ(r.month, 7);
  EXPECT_EQ(r.day, 14);
  EXPECT_FLOAT_EQ(r.drybulb, -12.3f);
  EXPECT_FLOAT_EQ(r.moisture, 8.5f);
  EXPECT_FLOAT_EQ(r.windSpeed, 3.7f);
  EXPECT_FLOAT_EQ(r.windDir, 0.0f);  // code 16 is 360 degrees, stored as 0
  EXPECT_EQ(r.cloud, 7);
  EXPECT_FLOAT_EQ(r.diffuse, 120.0f);
  EXPECT_FLOAT_EQ(r.direct, 850.0f);
  const WeatherRecord r15 = readWeatherRecord(Card(record("15")));
  EXPECT_FLOAT_EQ(r15.windDir, 337.5f);
}

TEST(LoopSchedules, ThermostatSwitchOnFlagRisesOnlyWhereTheScheduleSwitchesOn) {
  TestFolder f;
  EngineState s(f.path());
  setUpState(s, f, 2, true);
  finishState(s);
  for (int z = 1; z <= 2; ++z) addFirstOrderZone(s, z, 100.0f, 6.0f);
  // Zone 1 heats from hour 7 on, zone 2 cools from hour 7 on and heats all day.
  for (int h = 0; h < 24; ++h) {
    s.sysa.heat(h, 1) = (h >= 1 && h <= 6) ? -99.0f : 20.0f;
    s.sysa.cool(h, 1) = 99.0f;
    s.sysa.heat(h, 2) = 15.0f;
    s.sysa.cool(h, 2) = (h >= 1 && h <= 6) ? 99.0f : 26.0f;
  }
  s.sysa.heated(1) = s.sysa.heated(2) = s.sysa.cooled(2) = 1;
  s.sysa.ncondz = 2;
  s.sysa.condz(1) = 1;
  s.sysa.condz(2) = 2;
  loadZoneResponses(s);
  HourlyWork w;
  setUpWork(s, w);
  w.month = 1;
  s.tim.tday = s.dates.firstDay = 1;
  s.tim.tmonth = 1;
  s.common.texcLast.fill(s.common.startTemperature);
  for (int z = 1; z <= 2; ++z) s.stuff.tlast(z) = s.common.startTemperature;
  std::fill(s.rf.series.begin(), s.rf.series.end(), s.common.startTemperature);
  for (int st = 1; st <= 24; ++st) {
    s.clim.tdb(st) = 15.0f;
    s.clim.moist(st) = 8.0f;
  }
  std::vector<int> on1, on2;
  for (int st = 1; st <= 24; ++st) {
    timeStep(s, w, st);
    if (s.stuff.thermoOn(1)) on1.push_back(st);
    if (s.stuff.thermoOn(2)) on2.push_back(st);
  }
  // Zone 1's upper limit is always 99: the flag is 1 only at the step where heating switches on.
  EXPECT_EQ(on1, std::vector<int>{7});
  // Zone 2 keeps its flag from the switch-on of cooling until the upper limit is 99 again.
  EXPECT_EQ(on2, (std::vector<int>{7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}));
}
