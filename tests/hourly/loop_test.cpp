/*
 * Runs the hourly loop, perfrm, on small zones under simple weather whose results can be worked
 * out by hand, and checks the output files it leaves. Each test prepares an EngineState in its own
 * folder, sets gains, limits and weather, calls finishState, and only then adds the zone responses
 * and runs perfrm. The output files are read after closeAll, so that everything written has
 * reached them. Two tests make the run stop and check what the EngineStop reports.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "driver.h"
#include "hourly/hourly.h"
#include "hourly_fixture.h"
#include "base/stop.h"

using namespace kelvra;

namespace {

// The zone temperatures of the last row of the hourly temperature file.
std::vector<double> lastRow(const TestFolder& f) {
  const auto lines = f.lines("temps.tem");
  std::vector<double> v;
  const std::string& row = lines.back();
  // A row holds 23 characters before the first zone, then 16 per zone: two zones start at 23 and
  // 39 in a row of 55. The bound leaves out an incomplete last column.
  for (std::size_t col = 23; col + 16 <= row.size(); col += 16) v.push_back(std::stod(row.substr(col, 16)));
  return v;
}

// The same gain in all 24 hours lets the zone reach a steady state that can be calculated.
void constantGains(EngineState& s, int z, float watts) {
  for (int h = 0; h < 24; ++h) s.zn.gainS(h, z) = watts;
}

// Makes z the only conditioned zone. A second call for another zone would overwrite condz(1)
// instead of adding to the list, although the first zone would stay marked as heated.
void heatingLimit(EngineState& s, int z, float limit) {
  s.sysa.heated(z) = 1;
  s.sysa.ncondz = 1;
  s.sysa.condz(1) = z;
  for (int h = 0; h < 24; ++h) s.sysa.heat(h, z) = limit;
}

}  // namespace

// 500 W over 100 W/K holds the zone 5 K above the outdoor 15, so it settles at 20. Twenty days
// leave enough time for the starting temperature to fade to within the tolerance.
TEST(HourlyLoop, FreeRunningBoxSettlesAtOutdoorPlusGainsOverConductance) {
  TestFolder f;
  EngineState s(f.path());
  setUpState(s, f, 1, false);
  constantGains(s, 1, 500.0f);
  writeConstantWeather(f, s, 20, 15.0f);
  finishState(s);
  addFirstOrderZone(s, 1, 100.0f, 12.0f);
  perfrm(s);
  s.files.closeAll();
  const auto tem = f.lines("temps.tem");
  ASSERT_EQ(tem.size(), 4u + 20u * 24u);
  EXPECT_EQ(tem[1], " Total number of zones =   1");
  EXPECT_EQ(tem[2], "");
  EXPECT_EQ(tem[3], " Month Day Hour Outdoor ZONE1          ");
  EXPECT_EQ(tem[4].substr(0, 23), "     1   1    0    15.0");
  EXPECT_NEAR(lastRow(f)[0], 15.0 + 500.0 / 100.0, 0.05);
}

TEST(HourlyLoop, HeatedBoxUsesTheSteadyHeatingAndFollowsItsGains) {
  // 100 W/K at 7 K below the limit: 700 W less the gains, every hour.
  for (float gains : {500.0f, 300.0f}) {
    TestFolder f;
    EngineState s(f.path());
    setUpState(s, f, 1, true);
    constantGains(s, 1, gains);
    heatingLimit(s, 1, 22.0f);
    writeConstantWeather(f, s, 10, 15.0f);
    finishState(s);
    addFirstOrderZone(s, 1, 100.0f, 12.0f);
    perfrm(s);
    s.files.closeAll();
    const auto v = zorrepValues(f);
    ASSERT_EQ(v.size(), 6u);  // no conditioned floor area
    // One watt for an hour is 0.0036 MJ. With 500 W of gains the plant supplies 200 W, or 172.8 MJ
    // in ten days; with 300 W it supplies 400 W, or 345.6 MJ.
    const double steady = (700.0 - gains) * 0.0036 * 24.0 * 10.0;
    // The warm-up passes brought the zone to its limit; the energy of the ten days is the steady one.
    EXPECT_NEAR(v[0], steady, 0.01 * steady) << gains;
    EXPECT_NEAR(v[3], (700.0 - gains) * 0.001, 0.002) << gains;
    EXPECT_EQ(v[1], 0.0);
    EXPECT_NEAR(lastRow(f)[0], 22.0, 0.05);
    const auto loads = f.lines("energy.txt");
    ASSERT_EQ(loads.size(), 5u + 240u);
    EXPECT_EQ(loads[4], "                    Heat    CoolS    CoolL");
  }
}

// Holding 20 against 10 outdoors through 50 W/K takes 500 W, which is 43.2 MJ for one day. Repeats
// that were counted as well would multiply the energy and add rows beyond the 24 of the single
// day.
TEST(HourlyLoop, WarmUpRunsTheFirstDayAgainAndOnlyTheLastPassCounts) {
  TestFolder f;
  EngineState s(f.path());
  setUpState(s, f, 1, true);
  heatingLimit(s, 1, 20.0f);
  s.common.repeatsDay1 = 5;
  writeConstantWeather(f, s, 1, 10.0f);
  finishState(s);
  addFirstOrderZone(s, 1, 50.0f, 6.0f);
  perfrm(s);
  s.files.closeAll();
  EXPECT_EQ(f.lines("temps.tem").size(), 4u + 24u);
  EXPECT_NEAR(zorrepValues(f)[0], 500.0 * 0.0036 * 24.0, 0.2);
}

TEST(HourlyLoop, MonthChangesWriteTheMonthSummaries) {
  TestFolder f;
  EngineState s(f.path());
  setUpState(s, f, 1, false);
  // Starting on the 31st puts a month change after the first day. February gets its summary as
  // well, though the run ends on its second day.
  writeConstantWeather(f, s, 3, 12.0f, 0.0f, 8.0f, 31);  // 31 January to 2 February
  finishState(s);
  addFirstOrderZone(s, 1, 100.0f, 5.0f);
  perfrm(s);
  s.files.closeAll();
  const auto& msgs = s.files.messages.lines();
  ASSERT_EQ(msgs.size(), 2u);
  EXPECT_EQ(msgs[0], " CALCULATIONS COMPLETED FOR JAN");
  EXPECT_EQ(msgs[1], " CALCULATIONS COMPLETED FOR FEB");
  const std::string report = f.read("output.txt");
  EXPECT_NE(report.find(" SUMMARY FOR ENTIRE PERIOD OF CALCULATION  31. 1.2024 TO  2. 2.2024   (   3 DAYS)"),
            std::string::npos);
  EXPECT_NE(report.find(" U-max =   0.0000 U-min = 100.0000"), std::string::npos);
}

TEST(HourlyLoop, IllegalWeatherFieldStopsTheRunNamingTheRecord) {
  TestFolder f;
  EngineState s(f.path());
  setUpState(s, f, 1, false);
  writeConstantWeather(f, s, 2, 12.0f);
  std::string text = f.read("CLIMAT01.TXT");
  // Thirty records of 45 bytes are skipped, so offset 11 falls in record 31. Day two holds records
  // 25 to 48, so the first day can be read and calculated whole before the bad field is met.
  text[30 * 45 + 11] = 'x';  // the dry bulb of a record of the second day
  f.write("CLIMAT01.TXT", text);
  finishState(s);
  addFirstOrderZone(s, 1, 100.0f, 5.0f);
  try {
    perfrm(s);
    FAIL() << "no stop";
  } catch (const EngineStop& e) {
    EXPECT_NE(e.reportMessage().find("record 31"), std::string::npos) << e.reportMessage();
    EXPECT_EQ(e.file(), s.common.weatherPath);
  }
  // Closing after the stop makes the partial output readable: the error text and the first day's
  // rows are there, while the annual results file is empty.
  s.files.closeAll();
  EXPECT_EQ(f.read("zorrep.dt2"), "");
  EXPECT_NE(f.read("output.txt").find("                    ILLEGAL DATA IN FIELD WHEN READING WEATHER DATA FILE"),
            std::string::npos);
  EXPECT_EQ(f.lines("temps.tem").size(), 4u + 24u);  // the first day only
}

TEST(HourlyLoop, NotANumberStopsNamingTheZoneAndDay) {
  TestFolder f;
  EngineState s(f.path());
  setUpState(s, f, 2, false);
  writeConstantWeather(f, s, 2, 12.0f);
  finishState(s);
  addFirstOrderZone(s, 1, 100.0f, 5.0f);
  // Only zone 2 gets the bad response, and zone 1 stays normal, so the message has to name the
  // zone that failed and not simply the first one.
  std::vector<float> bad(218, std::nanf(""));
  addResponse(s, 2, 0, 1, bad.data());
  try {
    perfrm(s);
    FAIL() << "no stop";
  } catch (const EngineStop& e) {
    EXPECT_NE(e.reportMessage().find("zone 2 (ZONE2)"), std::string::npos) << e.reportMessage();
    EXPECT_NE(e.reportMessage().find(" 1. 1"), std::string::npos) << e.reportMessage();
  }
}

// The first pass keeps the three output texts and the second compares with them. A fresh folder
// and state for each pass means that anything carried over between runs, or left unset, can show
// up as a difference. Heating, gains and wind are all active, so that more of the loop is covered.
TEST(HourlyLoop, TwoRunsAreByteIdentical) {
  std::string first[3];
  for (int run = 0; run < 2; ++run) {
    TestFolder f;
    EngineState s(f.path());
    setUpState(s, f, 2, true);
    heatingLimit(s, 2, 21.0f);
    constantGains(s, 1, 250.0f);
    writeConstantWeather(f, s, 4, 9.5f, 3.0f);
    s.wininf.infb(1) = 0.2f;
    s.wind.wsred(1) = 1.0f;
    finishState(s);
    addFirstOrderZone(s, 1, 80.0f, 9.0f);
    addFirstOrderZone(s, 2, 60.0f, 7.0f);
    perfrm(s);
    s.files.closeAll();
    const std::string now[3] = {f.read("temps.tem"), f.read("energy.txt"), f.read("output.txt")};
    for (int k = 0; k < 3; ++k) {
      if (run == 0) first[k] = now[k];
      else EXPECT_EQ(now[k], first[k]) << k;
    }
  }
}

TEST(HourlyLoop, WindDrivenInfiltrationCoolsTheZone) {
  // The wind coefficient of the zone card adds v B air changes through the air-exchange solve.
  double withWind[2];
  for (int k = 0; k < 2; ++k) {
    TestFolder f;
    EngineState s(f.path());
    setUpState(s, f, 1, false);
    constantGains(s, 1, 500.0f);
    writeConstantWeather(f, s, 15, 10.0f, k == 0 ? 0.0f : 4.0f);
    s.wininf.infb(1) = 0.25f;
    s.wind.wsred(1) = 1.0f;
    finishState(s);
    addFirstOrderZone(s, 1, 100.0f, 8.0f);
    perfrm(s);
    s.files.closeAll();
    withWind[k] = lastRow(f)[0];
  }
  // Without wind the 500 W over 100 W/K give 10 + 5 = 15.
  EXPECT_NEAR(withWind[0], 15.0, 0.05);
  // 4 m/s x 0.25 = 1 air change of 100 m3: 33.5 W/K more.
  EXPECT_NEAR(withWind[1], 10.0 + 500.0 / (100.0 + 100.0 * 0.33534538), 0.1);
}
