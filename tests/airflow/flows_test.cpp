// Flows from the settled pressures: the single-sided estimate, the totals and the flow report.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "airflow/airflow_flows.h"
#include "network_case.h"
#include "tempdir.h"

namespace {

using namespace airflowtest;
using kelvra::EngineState;
namespace fs = std::filesystem;

// Binary mode keeps line ends as written, so the golden comparison is byte for byte. A file that
// cannot be opened gives an empty string instead of an error.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The empirical single-sided flow of one opening; a is the open width (open fraction x width) as the
// estimate takes it, h the opening's height.
double singleOpeningEstimate(double a, double h, double inside, double outside, double wind) {
  // The mean of the two Celsius temperatures, made absolute. For 22 and 18 it is 293.15, and with
  // a = 1, h = 1.2 and wind 3 the result is about 0.118. Equal temperatures give zero, because the
  // difference is a factor of the product.
  const double tm = 0.5 * (inside + outside) + 273.15;
  return 0.0264 * a * std::pow(9.8 * std::fabs(inside - outside) / tm, 0.12) * std::pow(h, 0.36) *
         std::pow(3.0 * wind, 0.76);
}

// One zone at 22 degrees with a single window to outdoors at 18. The window is 1.0 wide, 100 %
// open and reaches from 0.6 to 1.8, which gives the a = 1.0 and h = 1.2 that the tests pass to
// singleOpeningEstimate. Changing the record means changing those arguments too.
const char* kOneWindow = R"(
numerics 200 100 1e-6 1e-3 0.3
outdoor  18.0 3.0 180.0
cpset    1   0.6 0.4 0.2 0.0 -0.2 -0.4 -0.5 -0.3
zone     1    0.0   2.5    50.0   22.0 0.0    0.0     1.0
opening  1    1.0   0.6 100  0.6 1.8  1     1    0.5 0   0    0   0
)";

// With wind 3 the estimate of about 0.118 replaces the network's flow in both directions. The
// zone's outflow is compared exactly with its inflow, while the estimate itself is matched only to
// 1e-6 because the engine stores floats.
TEST(SingleSided, OneWindowTakesTheLargerEmpiricalFlow) {
  EngineState s("/tmp");
  auto w = loadCaseText(s, kOneWindow);
  openEverything(s);
  ASSERT_EQ(solve(s, w), 0);
  const double q1 = singleOpeningEstimate(1.0, 1.2, 22.0, 18.0, 3.0);
  const auto& f = s.airflow.flow;
  EXPECT_NEAR(f.qin(1, 1), q1, 1e-6);
  EXPECT_NEAR(f.qout(1, 1), q1, 1e-6);
  EXPECT_NEAR(f.zinflow(1), q1, 1e-6);
  EXPECT_EQ(f.zqout(1), f.zinflow(1));
  EXPECT_EQ(f.zextin(1), f.qin(1, 1));
}

// Wind 0.2 lowers the estimate to about 0.015, below what the network finds from the temperature
// difference alone. The opening's two flows then come from the iteration and agree only within its
// tolerance, yet the zone totals must still be identical.
TEST(SingleSided, NetworkFlowStandsWhenLarger) {
  EngineState s("/tmp");
  auto w = loadCaseText(s, kOneWindow);
  w.windSpeed = 0.2f;
  openEverything(s);
  ASSERT_EQ(solve(s, w), 0);
  const double q1 = singleOpeningEstimate(1.0, 1.2, 22.0, 18.0, 0.2);
  const auto& f = s.airflow.flow;
  EXPECT_GT(f.qin(1, 1), q1);
  EXPECT_NEAR(f.qin(1, 1), f.qout(1, 1), 1e-6);
  EXPECT_EQ(f.zqout(1), f.zinflow(1));
}

TEST(SingleSided, ShelteredZoneUsesTheHoursWindSpeed) {
  // A wind-speed reduction of 0 gives the opening no wind; the estimate still takes the hour's
  // wind speed and stays finite.
  EngineState s("/tmp");
  auto w = loadCaseText(s, kOneWindow);
  // This must follow the load, since the zone record sets the reduction to 1.0.
  s.wind.wsred(1) = 0.0f;
  openEverything(s);
  ASSERT_EQ(solve(s, w), 0);
  EXPECT_EQ(s.airflow.outdoor.owind(1, 1), 0.0f);
  EXPECT_NEAR(s.airflow.flow.qin(1, 1), singleOpeningEstimate(1.0, 1.2, 22.0, 18.0, 3.0), 1e-6);
}

// With more than one opening on a face the estimate is a factor on the network's flow, not a flow
// of its own: the zone's inflow becomes Z / cd times the network's, shared equally between the
// openings.
TEST(SingleSided, SeveralOpeningsOfOneFaceScaleTheNetworkFlow) {
  EngineState s("/tmp");
  auto w = loadCase(s, casePath("stack.case"));
  w.windSpeed = 5.0f;
  openEverything(s);
  ASSERT_EQ(solve(s, w), 0);
  // Both openings share set 1. From the first (0.05 m high): Z = 0.08 (9 Tm U^2 / (g h^3 dT))^0.38.
  const double tm = 0.5 * (22.0 + 0.0) + 273.15, h = 0.05, dT = 22.0, cd = 0.6;
  // Here Z is about 21.2, so with cd = 0.6 the inflow grows about 35 times. The cube of the small
  // height makes it this large; the check below confirms that the scaled flow exceeds the
  // network's.
  const double z = 0.08 * std::pow(9.0 * tm * 25.0 / (9.8 * h * h * h * dT), 0.38);
  ASSERT_GT(z, cd);
  // The network's inflow of the stack case, without the estimate.
  EngineState plain("/tmp");
  // A separate state keeps the wind speed given in the case file, so its inflow can serve as the
  // unscaled q0.
  auto still = loadCase(plain, casePath("stack.case"));
  openEverything(plain);
  ASSERT_EQ(solve(plain, still), 0);
  const double q0 = plain.airflow.flow.zinflow(1);
  const auto& f = s.airflow.flow;
  EXPECT_NEAR(f.zinflow(1), z * q0 / cd, 1e-5 * z * q0 / cd);
  for (int n : {1, 2}) {
    EXPECT_NEAR(f.qin(1, n), z * q0 / (cd * 2), 1e-5 * z * q0);
    EXPECT_EQ(f.qout(1, n), f.qin(1, n));
  }
  EXPECT_EQ(f.zqout(1), f.zinflow(1));
}

// With no temperature difference the formula for Z would divide by zero, so the flows per opening
// stay as the network solved them. Nothing flows in, and the supply of 0.1 leaves through the two
// openings. The zone's total outflow is nevertheless set to its inflow, 0, while zextout still
// sums the openings and shows 0.1.
TEST(SingleSided, EqualTemperaturesKeepTheNetworkFlowsButSetOutflowToInflow) {
  EngineState s("/tmp");
  auto w = loadCaseText(s, R"(
numerics 200 100 1e-6 1e-3 0.3
outdoor  20.0 2.0 0.0
cpset    1   0.6 0.4 0.2 0.0 -0.2 -0.4 -0.5 -0.3
zone     1    0.0   2.5    50.0   20.0 0.1    0.0     1.0
opening  1    1.0   0.6 100  0.5 1.0  1     1    0.5 0   0    0   0
opening  1    1.0   0.6 100  1.5 2.0  1     1    0.5 0   0    0   0
)");
  openEverything(s);
  ASSERT_EQ(solve(s, w), 0);
  const auto& f = s.airflow.flow;
  EXPECT_NEAR(f.qout(1, 1) + f.qout(1, 2), 0.1, 1e-6);  // the supply leaves through both
  EXPECT_EQ(f.zinflow(1), 0.0f);
  EXPECT_EQ(f.zqout(1), 0.0f);
  EXPECT_NEAR(f.zextout(1), 0.1, 1e-6);
}

TEST(SingleSided, FlatFirstOpeningSkipsTheEstimate) {
  // A first opening without height would divide by zero in the estimate of several openings.
  EngineState s("/tmp");
  auto w = loadCase(s, casePath("stack.case"));
  // Changed after loading, so the input check has already run on the original height.
  s.airflow.geo.ohigh(1, 1) = s.airflow.geo.olow(1, 1);
  w.windSpeed = 5.0f;
  openEverything(s);
  // The status is left unchecked on purpose of scope: this test claims only finite flows and equal
  // zone totals, not convergence.
  solve(s, w);
  const auto& f = s.airflow.flow;
  for (int n : {1, 2}) {
    EXPECT_TRUE(std::isfinite(f.qin(1, n)));
    EXPECT_TRUE(std::isfinite(f.qout(1, n)));
  }
  EXPECT_TRUE(std::isfinite(f.zinflow(1)));
  EXPECT_EQ(f.zqout(1), f.zinflow(1));
}

// Only flows through openings to outdoors count as infiltration or exfiltration, so air passing
// through the doorway between the rooms appears in neither. Exhaust is stored negative in the
// state but totalled as a positive amount.
TEST(FlowTotals, SumOutdoorFlowsAndMechanicalFlowsOfTheParticipatingZones) {
  EngineState s("/tmp");
  auto w = loadCase(s, casePath("doorway.case"));
  s.airflow.flow.msupply(1) = 0.02f;
  s.airflow.flow.mexhaust(2) = -0.03f;
  openEverything(s);
  ASSERT_EQ(solve(s, w), 0);
  const auto& f = s.airflow.flow;
  EXPECT_EQ(f.zextin(1), 0.0f);  // the first room has no opening to outdoors
  EXPECT_EQ(f.zextin(2), f.qin(2, 2));
  EXPECT_EQ(f.zextout(2), f.qout(2, 2));
  const auto t = kelvra::flowTotals(s);
  EXPECT_DOUBLE_EQ(t.infiltration, f.zextin(2));
  EXPECT_DOUBLE_EQ(t.exfiltration, f.zextout(2));
  // The float suffix matters: the total is a widened float, and 0.02f differs from the double 0.02
  // by more than this comparison allows.
  EXPECT_DOUBLE_EQ(t.supply, 0.02f);
  EXPECT_DOUBLE_EQ(t.exhaust, 0.03f);
  // The building as a whole balances too.
  EXPECT_NEAR(t.infiltration - t.exfiltration + t.supply - t.exhaust, 0.0, 2e-6);
}

// The state the golden report was written from (golden/flowreport.f90 holds the same values).
void fillReportState(EngineState& s) {
  // No solve runs here, so zone totals are set by hand beside the flows of the openings. A changed
  // value needs the same change in the golden program and a new golden text.
  s.sizeForDeck();
  auto& a = s.airflow;
  a.ventzones.nvzone = 3;
  a.ventzones.vzone(1) = 7;
  a.ventzones.vzone(2) = 3;  // listed but not taking part
  a.ventzones.vzone(3) = 105;
  a.ventzones.venton(7) = 1;
  a.ventzones.venton(105) = 1;
  a.open1.nopen(7) = 3;
  a.open1.nopen(105) = 2;
  a.open1.nopen(3) = 1;
  a.type.oactive(3, 1) = 1;
  struct Opening {
    int zone, n, far;
    float qin, qout;
  };
  for (const Opening& o : {Opening{7, 1, 0, 0.123456f, 0.0f}, Opening{7, 3, 105, 0.0f, 0.0500005f},
                           Opening{105, 1, 7, 0.05f, 0.002f}, Opening{105, 2, 0, 123456.789f, 1.5f}}) {
    a.type.oactive(o.zone, o.n) = 1;
    a.type.oadj(o.zone, o.n) = o.far;
    a.flow.qin(o.zone, o.n) = o.qin;
    a.flow.qout(o.zone, o.n) = o.qout;
  }
  // Opening 2 lies within the zone's count of 3 but is never made active. Its inflow of 9 would
  // show up in the text if the report listed it.
  a.type.oadj(7, 2) = 0;  // closed: not listed
  a.flow.qin(7, 2) = 9.0f;
  auto& f = a.flow;
  f.zinflow(7) = 0.123456f;
  f.zinflow(105) = 0.05f;
  f.zqout(7) = 0.0500005f;
  f.zqout(105) = 1.502f;
  f.msupply(7) = 0.02f;
  f.mexhaust(7) = -0.01f;
  s.zones.zvol(7) = 45.5f;
  s.zones.zvol(105) = 0.0f;
  f.zextin(7) = 0.123456f;
  f.zextin(105) = 123456.789f;
  f.zextout(7) = 0.0f;
  f.zextout(105) = 1.5f;
  a.pressure.pzone(7) = -2.3456f;
  a.pressure.pzone(105) = 12.3455f;
  a.geo.zmid(7) = 1.35f;
  a.geo.zmid(105) = 4.2f;
  a.pressure.irefz = 7;
  a.others.netvol = 45.5f;
  s.tim.tmonth = 11;
  s.tim.tday = 3;
}

TEST(FlowReport, BlocksMatchTheGoldenText) {
  zortest::TempDir t;
  EngineState s(t.path());
  fillReportState(s);
  ASSERT_TRUE(s.files.flow.create(t.path() + "airflow.txt"));
  kelvra::writeFlowReport(s, 17, 2);
  // Closing first makes sure buffered text has reached the disk before it is read back.
  s.files.flow.close();
  EXPECT_EQ(readFile(t.path() + "airflow.txt"), readFile(std::string(ZOR_TEST_SOURCE_DIR) + "/golden/flowreport.txt"));
}

// A building volume of zero must print as a rate of 0.00 and not as the result of a division by
// zero. The check takes the last ten characters, the right-aligned number field, and the count of
// 4 keeps the test from passing when no line matches.
TEST(FlowReport, BuildingRatesShowZeroWithoutBuildingVolume) {
  zortest::TempDir t;
  EngineState s(t.path());
  fillReportState(s);
  s.airflow.others.netvol = 0.0f;
  ASSERT_TRUE(s.files.flow.create(t.path() + "airflow.txt"));
  kelvra::writeFlowReport(s, 17, 2);
  s.files.flow.close();
  std::istringstream text(readFile(t.path() + "airflow.txt"));
  std::string line;
  int rates = 0;
  while (std::getline(text, line)) {
    if (line.find("rate (ach) for the building") == std::string::npos) continue;
    ++rates;
    EXPECT_EQ(line.substr(line.size() - 10), "      0.00") << line;
  }
  EXPECT_EQ(rates, 4);
}

// The first solve leaves the file empty because the switch is still off. The two later ones each
// write a block for both rooms and one summary, hence 4 zone heads and 2 summaries.
TEST(FlowReport, OneBlockPerSolutionOnlyWhenSwitchedOn) {
  zortest::TempDir t;
  EngineState s(t.path());
  auto w = loadCase(s, casePath("doorway.case"));
  openEverything(s);
  ASSERT_TRUE(s.files.flow.create(t.path() + "airflow.txt"));
  solve(s, w, 5);  // switched off
  s.flowfile.flowrep = 1;
  s.tim.tmonth = 2;
  s.tim.tday = 28;
  solve(s, w, 6);
  solve(s, w, 6);
  s.files.flow.close();
  std::istringstream text(readFile(t.path() + "airflow.txt"));
  std::string line;
  int zoneHeads = 0, summaries = 0;
  while (std::getline(text, line)) {
    if (line.rfind(" ====== Zone ", 0) == 0) {
      ++zoneHeads;
      // The first 21 characters identify the zone and differ between heads; the rest must repeat
      // the date, the hour passed to solve and the status.
      EXPECT_EQ(line.substr(21), " Month  2 Day 28 Time step    6 Converged =   0");
    }
    if (line == " ------------------Summary ------------------") ++summaries;
  }
  EXPECT_EQ(zoneHeads, 4);
  EXPECT_EQ(summaries, 2);
}

}  // namespace
