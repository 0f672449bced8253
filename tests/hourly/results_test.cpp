/*
 * Checks the number formatting, the temperature distribution helpers and the report writer scribe.
 * scribe is driven by s.psa.mode: 1 opens the output with its headings, 2 writes one step, 3
 * closes a day, 4 a month and 5 the whole period with the annual results. The tests keep to that
 * order and put known totals into the state between calls, so the expected text can be given in
 * full. Totals pass from day to month to period as the sections are written, so a value set too
 * late misses its section.
 */
#include <gtest/gtest.h>

#include <random>

#include "base/fortran.h"
#include "hourly_fixture.h"
#include "results/results.h"

using namespace kelvra;

TEST(Results, FastFixedMatchesTheGeneralFormatter) {
  // The fixed seed repeats the same values in each run, so a failure can be reproduced. Odd turns
  // draw wide values and even turns values near 0, where signs and leading zeros matter. Width 4
  // is too narrow for many of them, so overflowing fields are compared as well.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> wide(-2000.0f, 2000.0f), narrow(-1.0f, 1.0f);
  for (int i = 0; i < 20000; ++i) {
    const float v = i % 2 ? wide(rng) : narrow(rng);
    for (int d : {1, 2})
      for (int w : {4, 6, 8, 9, 16}) {
        std::string out;
        appendFixed(out, v, w, d);
        ASSERT_EQ(out, fmtF(v, w, d)) << v << " " << w << " " << d;
      }
  }
  // Chosen for the awkward cases: halves at the last digit, a negative value that rounds to zero,
  // a carry through all the nines and a number too long for the field.
  for (float v : {0.05f, -0.05f, 0.25f, -0.04f, 99999.95f, 1e9f, -12.34f}) {
    std::string out;
    appendFixed(out, v, 8, 1);
    EXPECT_EQ(out, fmtF(v, 8, 1)) << v;
  }
}

TEST(Results, DistributionBinsStepsAndLabels) {
  // A boundary belongs to the bin above it: 12.0 is in bin 2 and 15.0 in bin 3. Bins 2 to 7 are 3
  // K wide, and everything from 30 up goes to bin 8.
  EXPECT_EQ(distributionBin(11.99f), 1);
  EXPECT_EQ(distributionBin(12.0f), 2);
  EXPECT_EQ(distributionBin(14.99f), 2);
  EXPECT_EQ(distributionBin(15.0f), 3);
  EXPECT_EQ(distributionBin(29.99f), 7);
  EXPECT_EQ(distributionBin(30.0f), 8);
  // Hours 7 and 24 (stored as 0): steps 8 to 24 and step 1.
  for (int step = 1; step <= 24; ++step) EXPECT_EQ(requestHasStep(7, 0, step), step >= 8 || step == 1) << step;
  // Step n covers hour n - 1, so hours 9 to 17 are steps 10 to 18.
  for (int step = 1; step <= 24; ++step) EXPECT_EQ(requestHasStep(9, 17, step), step >= 10 && step <= 18) << step;
  EXPECT_EQ(hourLabel(7), "0700");
  EXPECT_EQ(hourLabel(0), "0000");
  EXPECT_EQ(hourLabel(24), "0000");
  EXPECT_EQ(hourLabel(23), "2300");
}

namespace {

// One conditioned zone named LIVING through one day of writer calls.
void oneDay(EngineState& s, float zoneTemp, float outdoor) {
  for (int step = 1; step <= 24; ++step) {
    s.psa.step = step;
    // One warmer step gives the day a range of 6 K and raises its mean by 6 / 24 = 0.25 K, so the
    // mean and range columns can be checked against known values.
    s.psa.tout(step) = outdoor + (step == 14 ? 6.0f : 0.0f);
    s.psa.tzone(1) = zoneTemp;
    s.psa.mode = 2;
    scribe(s, 1);
  }
}

// Sets the start and current date by hand after finishState, since no loop runs here to advance
// them. The headings, rows and period section take their dates from these fields.
void livingState(EngineState& s, const TestFolder& f) {
  setUpState(s, f, 1, true);
  s.names.zoneName(1) = "LIVING";
  s.sysa.heated(1) = s.sysa.cooled(1) = 1;
  s.sysa.ncondz = 1;
  s.sysa.condz(1) = 1;
  finishState(s);
  s.tim.tday = 5;
  s.tim.tmonth = 1;
  s.dates.firstDay = 5;
  s.dates.firstMonth = 1;
  s.dates.day = 5;
  s.dates.month = 1;
}

}  // namespace

TEST(Results, DaySectionAndRows) {
  TestFolder f;
  EngineState s(f.path());
  livingState(s, f);
  s.psa.mode = 1;
  scribe(s, 0);
  // Set once and never cleared here, so all 24 load rows show it; 1.25 prints as 1.3.
  s.sysb.hourHeat(1) = 1.25f;
  oneDay(s, -12.34f, 3.0f);
  // The day totals must be in place before mode 3, which prints them, adds them to the month and
  // clears them for the next day.
  s.sysb.dayHeat(1) = 12.34f;
  s.sysb.peakHeat(1, 1) = 1.5f;
  s.sysb.daySens(1) = 0.0f;
  s.sysb.dayLat(1) = 0.25f;
  s.sysb.peakSens(1, 1) = 0.05f;
  s.psa.mode = 3;
  scribe(s, 0);
  s.files.closeAll();

  const auto report = f.lines("output.txt");
  const std::vector<std::string> expected = {
      "",
      "",
      "          JAN 2024     DAY  5",
      " ",
      " DAY HEATING ENERGY (MJ): LIVING               12.3",
      " ",
      " PEAK HEATING DEMAND (kW): LIVING                1.5",
      " ",
      " DAY SENSIBLE COOLING ENERGY (MJ): LIVING                0.0",
      "   DAY LATENT COOLING ENERGY (MJ): LIVING                0.3",
      " ",
      " PEAK SENSIBLE COOLING DEMAND (kW): LIVING               0.1",
      "   PEAK LATENT COOLING DEMAND (kW): LIVING               0.0",
  };
  EXPECT_EQ(report, expected);
  EXPECT_EQ(s.sysb.monthHeat(1), 12.34f);
  EXPECT_EQ(s.sysb.dayHeat(1), 0.0f);
  EXPECT_EQ(s.sysb.peakHeat(1, 1), 0.0f);

  const auto tem = f.lines("temps.tem");
  ASSERT_EQ(tem.size(), 4u + 24u);
  EXPECT_EQ(tem[3], " Month Day Hour Outdoor LIVING         ");
  EXPECT_EQ(tem[4], "     1   5    0     3.0           -12.3");
  // Row 17 is the fourteenth step after four heading lines, labelled hour 13, and shows the raised
  // 3 + 6 = 9.
  EXPECT_EQ(tem[17], "     1   5   13     9.0           -12.3");
  const auto loads = f.lines("energy.txt");
  ASSERT_EQ(loads.size(), 5u + 24u);
  EXPECT_EQ(loads[0], "TEST JOB                            ");
  EXPECT_EQ(loads[1], " Total number of conditioned zones =   1");
  EXPECT_EQ(loads[3], " Month Day Hour     ----LIVING         ---");
  EXPECT_EQ(loads[5], "     1   5    0      1.3      0.0      0.0");
}

TEST(Results, WshumSwitchAddsWindAndMoistureOrDropsTheRows) {
  // With 1 each row gains a wind and a moisture column; with 2 the hourly rows are left out and
  // only the four heading lines remain.
  for (int wshum : {1, 2}) {
    TestFolder f;
    EngineState s(f.path());
    livingState(s, f);
    s.wshum.wshum = wshum;
    for (int step = 1; step <= 24; ++step) {
      s.clim.wspd(step) = 4.5f;
      s.clim.moist(step) = 7.2f;
    }
    s.psa.mode = 1;
    scribe(s, 0);
    oneDay(s, 20.0f, 10.0f);
    s.psa.mode = 3;
    scribe(s, 0);
    s.files.closeAll();
    const auto tem = f.lines("temps.tem");
    if (wshum == 2) {
      EXPECT_EQ(tem.size(), 4u);
    } else {
      ASSERT_EQ(tem.size(), 28u);
      EXPECT_EQ(tem[4], "     1   5    0    10.0            20.0             4.5             7.2");
    }
  }
}

TEST(Results, MonthAndPeriodSectionsAndAnnualResults) {
  TestFolder f;
  EngineState s(f.path());
  livingState(s, f);
  // Just above the 0.1 at which the next test gets no results per area. The small area also makes
  // the divided values large enough to check their decimals.
  s.condfa.condarea = 0.11f;
  s.prin2.ndist = 1;
  s.prin2.distZone(1) = 1;
  s.prin2.distFirst(1) = 7;
  s.prin2.distLast(1) = 0;
  // Comes after the distribution request, so that the sizes can take it into account, and before
  // the first scribe call.
  s.sizeAfterDeck();
  s.psa.mode = 1;
  scribe(s, 0);
  oneDay(s, 20.0f, 10.0f);
  s.sysb.dayHeat(1) = 100.0f;
  s.sysb.daySens(1) = 40.0f;
  s.sysb.dayLat(1) = 4.0f;
  for (int k = 1; k <= 3; ++k) {
    s.sysb.peakHeat(k, 1) = 2.0f;
    s.sysb.peakSens(k, 1) = 1.0f;
    s.sysb.peakLat(k, 1) = 0.5f;
  }
  s.psa.mode = 3;
  scribe(s, 0);
  s.psa.daysInMonth = 1;
  s.psa.mode = 4;
  scribe(s, 0);
  s.ceilingfans.fanenergy = 1.0f;
  s.psa.mode = 5;
  scribe(s, 0);
  s.files.closeAll();

  const std::string report = f.read("output.txt");
  // The outdoor mean is 10.25, printed as 10.3. The request from hour 7 to hour 24 covers 18
  // steps, all at 20 degrees, so the 18-21 bin holds 18 hours and 100 %.
  const std::string month =
      "\n\n MONTHLY SUMMARY\n ---------------\n\n"
      " MEAN TEMPERATURE AND MEAN OF DAILY TEMPERATURE RANGES FOR JAN 2024\n " + std::string(66, '-') + "\n\n"
      "        EXTERNAL LIVING          \n"
      " TEMP     10.3     20.0    \n"
      " RANGE     6.0      0.0    \n"
      " \n"
      " HEATING ENERGY (MJ): LIVING                  100.0\n"
      " \n"
      " PEAK HEATING DEMAND (kW):LIVING               2.0\n"
      " \n"
      " SENSIBLE COOLING ENERGY (MJ): LIVING                   40.0\n"
      "   LATENT COOLING ENERGY (MJ): LIVING                    4.0\n"
      " \n"
      " PEAK SENSIBLE COOLING DEMAND (kW): LIVING               1.0\n"
      "   PEAK LATENT COOLING DEMAND (kW): LIVING               0.5\n"
      "\n\n"
      "                  MONTH TEMPERATURE DISTRIBUTION FOR JAN 2024\n"
      "                  " + std::string(43, '-') + "\n\n"
      "                                    TEMP (DEG C)\n"
      "                    <12  12-15 15-18 18-21 21-24 24-27 27-30  >30    TOTAL\n"
      "                    " + std::string(45, '-') + "    -----\n\n"
      " LIVING          (0700-0000)\n"
      " No. of occurrences   0     0     0    18     0     0     0     0       18\n"
      "         %          0.0   0.0   0.0 100.0   0.0   0.0   0.0   0.0    100.0\n\n"
      "\n"
      "                  MEAN TEMPERATURES OVER STATED HOURS\n\n"
      "                     LIVING          (0700-0000)       20.0\n";
  EXPECT_NE(report.find(month), std::string::npos) << report;
  const std::string period =
      "\n\n SUMMARY FOR ENTIRE PERIOD OF CALCULATION   5. 1.2024 TO  5. 1.2024   (   1 DAYS)\n"
      " " + std::string(40, '-') + "\n\n"
      " MEAN TEMPERATURE AND MEAN OF DAILY TEMPERATURE RANGES\n " + std::string(53, '-') + "\n\n"
      "        EXTERNAL LIVING          \n"
      " TEMP     10.3     20.0    \n"
      " RANGE     6.0      0.0    \n"
      " \n"
      " HEATING ENERGY (MJ): LIVING                  100.0\n"
      " \n"
      " PEAK HEATING DEMAND (kW): LIVING               2.0\n";
  EXPECT_NE(report.find(period), std::string::npos) << report;
  EXPECT_NE(report.find("                  OVERALL TEMPERATURE DISTRIBUTION\n                  " + std::string(32, '-')),
            std::string::npos);
  // The second line is the 40 of sensible cooling plus the fan energy of 1. Dividing by 0.11 gives
  // 100 / 0.11 = 909.09, 41 / 0.11 = 372.73 and 4 / 0.11 = 36.36. The next two lines are sums:
  // 409.09 for cooling and 1318.18 with heating.
  const std::vector<std::string> zorrep = {"    100.0", "     41.0", "      4.0", "   2.0", "   1.0", "   0.5",
                                           "   909.09", "   372.73", "    36.36", "   409.09", "  1318.18", "     1.00"};
  EXPECT_EQ(f.lines("zorrep.dt2"), zorrep);
}

TEST(Results, SmallConditionedAreaGivesOnlyTheAbsoluteLines) {
  TestFolder f;
  EngineState s(f.path());
  setUpState(s, f, 1, false);
  finishState(s);
  // An area of exactly 0.1 still counts as too small, so the six lines per area are not written
  // and nothing is divided by it.
  s.condfa.condarea = 0.1f;
  s.psa.mode = 1;
  scribe(s, 0);
  s.psa.mode = 5;
  scribe(s, 0);
  s.files.closeAll();
  const std::vector<std::string> zorrep = {"      0.0", "      0.0", "      0.0", "   0.0", "   0.0", "   0.0"};
  EXPECT_EQ(f.lines("zorrep.dt2"), zorrep);
}
