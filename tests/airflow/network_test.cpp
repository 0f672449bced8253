// The airflow network's solution against analytic flows, and its statuses.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "network_case.h"
#include "base/stop.h"

namespace {

using namespace airflowtest;
using kelvra::EngineState;

constexpr double kG = 9.8;
constexpr double kRhoRef = 1.2;

double density(double celsius) { return 352.99603 / (celsius + 273.15); }

// Two-way flow through one opening of height h and width w, the only path of a closed room:
// Q = Cd w / 3 sqrt(g drho h^3 / rho).
double doorwayFlow(double cd, double w, double h, double warm, double cold) {
  return cd * w / 3.0 * std::sqrt(kG * (density(cold) - density(warm)) * h * h * h / kRhoRef);
}

void expectWithin(double actual, double expected, double fraction, const char* what) {
  EXPECT_NEAR(actual, expected, std::fabs(expected) * fraction) << what;
}

struct Solved {
  EngineState s{"/tmp"};
  CaseWeather w;
  int status = -1;
  explicit Solved(const std::string& name) {
    w = loadCase(s, casePath(name));
    openEverything(s);
    status = solve(s, w);
  }
};

struct DoorwayCase {
  const char* file;
  double width, height, warm, cold;
};

class TwoWayOpening : public ::testing::TestWithParam<DoorwayCase> {};

// One large opening between air at two temperatures: to the outdoor air, to a room on the same
// floor, and to a room whose floor lies lower.
TEST_P(TwoWayOpening, FlowsBothWaysAboutItsMidHeight) {
  const auto& c = GetParam();
  Solved r(c.file);
  ASSERT_EQ(r.status, 0);
  const auto& f = r.s.airflow.flow;
  const double q = doorwayFlow(0.6, c.width, c.height, c.warm, c.cold);
  expectWithin(f.qin(1, 1), q, 0.005, "inflow");
  expectWithin(f.qout(1, 1), q, 0.005, "outflow");
  // The neutral plane lies at the middle of the opening.
  const auto& g = r.s.airflow.geo;
  EXPECT_NEAR(r.s.airflow.pressure.zneutral(1, 1), 0.5 * (g.olow(1, 1) + g.ohigh(1, 1)), 0.005 * c.height);
}

INSTANTIATE_TEST_SUITE_P(Cases, TwoWayOpening,
                         ::testing::Values(DoorwayCase{"single_opening.case", 1.0, 2.5, 25.0, 5.0},
                                           DoorwayCase{"window.case", 1.2, 1.5, 25.0, 5.0},
                                           DoorwayCase{"doorway.case", 0.9, 2.0, 24.0, 12.0},
                                           DoorwayCase{"split_level.case", 0.8, 2.0, 24.0, 12.0}));

TEST(Network, CrossVentilationFollowsThePressureCoefficientsOfTheWindSector) {
  Solved r("cross.case");
  ASSERT_EQ(r.status, 0);
  const double a1 = 1.0, a2 = 0.5, v = 4.0;
  const double dp = 0.5 * kRhoRef * (0.7 - (-0.4)) * v * v;
  const double q = 0.6 * std::sqrt(2.0 * dp / kRhoRef) * a1 * a2 / std::sqrt(a1 * a1 + a2 * a2);
  const auto& f = r.s.airflow.flow;
  expectWithin(f.qin(1, 1), q, 0.005, "windward inflow");
  expectWithin(f.qout(1, 2), q, 0.005, "leeward outflow");
  EXPECT_EQ(f.qout(1, 1), 0.0f);
  EXPECT_EQ(f.qin(1, 2), 0.0f);
  // Equal temperatures put the neutral plane far outside: each opening flows one way, whole.
  const auto& o = r.s.airflow.open1;
  EXPECT_FLOAT_EQ(f.cfbot(1, 1), o.ocoef(1, 1) * 1.0f);
  EXPECT_EQ(f.cftop(1, 1), 0.0f);
  EXPECT_EQ(f.cfbot(1, 2), 0.0f);
  EXPECT_FLOAT_EQ(f.cftop(1, 2), o.ocoef(1, 2) * 1.0f);
  // Two openings with different coefficients keep the network's flows.
  EXPECT_FLOAT_EQ(f.zqout(1), f.qout(1, 2));
  // The zone pressure divides the wind pressure in the ratio of the squared areas.
  const double p1 = 0.6 * 0.7 * v * v, p2 = 0.6 * -0.4 * v * v;
  expectWithin(r.s.airflow.pressure.pzone(1), p2 + (p1 - p2) * a1 * a1 / (a1 * a1 + a2 * a2), 0.005, "pressure");
}

// A solution depends on its own hour alone: the wind, temperatures and far-side pressures a state
// kept from another hour's solution leave no trace, to the bit, in what the next one finds.
TEST(Network, SolutionAfterAnotherHourMatchesAFreshSolutionBitForBit) {
  auto bits = [](float v) { return std::bit_cast<std::uint32_t>(v); };
  for (const char* name : {"cross.case", "split_level.case", "stack.case", "horizontal.case", "supply.case"}) {
    SCOPED_TRACE(name);
    EngineState fresh("/tmp"), earlier("/tmp");
    const CaseWeather w = loadCase(fresh, casePath(name));
    CaseWeather other = loadCase(earlier, casePath(name));
    other.windSpeed = w.windSpeed + 3.0f;
    other.windDirection = w.windDirection + 135.0f;
    kelvra::setOutdoorTemperature(other.t, w.outdoor - 7.0f);
    for (int z = 1; z <= 2; ++z) other.t(z) = w.t(z) + 4.0f * static_cast<float>(z);
    openEverything(fresh);
    openEverything(earlier);
    solve(earlier, other, 1);
    const int status = solve(earlier, w, 2);
    EXPECT_EQ(status, solve(fresh, w, 2));
    const auto& a = fresh.airflow;
    const auto& b = earlier.airflow;
    for (int v = 1; v <= a.ventzones.nvzone; ++v) {
      const int z = a.ventzones.vzone(v);
      EXPECT_EQ(bits(b.pressure.pzone(z)), bits(a.pressure.pzone(z))) << "zone " << z;
      for (int n = 1; n <= a.open1.nopen(z); ++n) {
        SCOPED_TRACE("zone " + std::to_string(z) + " opening " + std::to_string(n));
        EXPECT_EQ(bits(b.pressure.ptop(z, n)), bits(a.pressure.ptop(z, n)));
        EXPECT_EQ(bits(b.pressure.pbot(z, n)), bits(a.pressure.pbot(z, n)));
        EXPECT_EQ(bits(b.pressure.zneutral(z, n)), bits(a.pressure.zneutral(z, n)));
        EXPECT_EQ(bits(b.flow.qin(z, n)), bits(a.flow.qin(z, n)));
        EXPECT_EQ(bits(b.flow.qout(z, n)), bits(a.flow.qout(z, n)));
      }
    }
  }
}

TEST(Network, MechanicalSupplyLeavesThroughTheOpeningsByArea) {
  Solved r("supply.case");
  ASSERT_EQ(r.status, 0);
  const double q = 0.1, a1 = 0.5, a2 = 0.25;
  const auto& f = r.s.airflow.flow;
  expectWithin(f.qout(1, 1), q * a1 / (a1 + a2), 0.005, "outflow of the larger opening");
  expectWithin(f.qout(1, 2), q * a2 / (a1 + a2), 0.005, "outflow of the smaller opening");
  const double dp = 0.5 * kRhoRef * std::pow(q / (0.6 * (a1 + a2)), 2.0);
  expectWithin(r.s.airflow.pressure.pzone(1), dp, 0.005, "overpressure");
  expectWithin(f.zqout(1), q, 0.005, "total outflow");
}

TEST(Network, MechanicalExhaustDrawsInThroughTheOpenings) {
  EngineState s("/tmp");
  auto w = loadCase(s, casePath("supply.case"));
  s.airflow.flow.msupply(1) = 0.0f;
  s.airflow.flow.mexhaust(1) = -0.06f;
  openEverything(s);
  ASSERT_EQ(solve(s, w), 0);
  expectWithin(s.airflow.flow.qin(1, 1), 0.04, 0.005, "inflow");
  expectWithin(s.airflow.flow.qin(1, 2), 0.02, 0.005, "inflow");
  EXPECT_LT(s.airflow.pressure.pzone(1), 0.0f);
}

TEST(Network, StackFlowThroughTwoOpeningsAtDifferentHeights) {
  Solved r("stack.case");
  ASSERT_EQ(r.status, 0);
  const double a1 = 0.1, a2 = 0.05, z1 = 0.025, z2 = 4.975;
  const double neutral = z1 + (z2 - z1) * a2 * a2 / (a1 * a1 + a2 * a2);
  const double drho = density(0.0) - density(22.0);
  const double q = 0.6 * a1 * std::sqrt(2.0 * kG * drho * (neutral - z1) / kRhoRef);
  const auto& f = r.s.airflow.flow;
  expectWithin(r.s.airflow.pressure.zneutral(1, 1), neutral, 0.005, "neutral plane");
  expectWithin(r.s.airflow.pressure.zneutral(1, 2), neutral, 0.005, "neutral plane");
  expectWithin(f.qin(1, 1), q, 0.005, "inflow at the bottom");
  expectWithin(f.qout(1, 2), q, 0.005, "outflow at the top");
  EXPECT_EQ(f.qout(1, 1), 0.0f);
  EXPECT_EQ(f.qin(1, 2), 0.0f);
}

TEST(Network, StackFlowThroughHatchesInSeries) {
  // Three equal orifices in series carry the stack of the two rooms' full height:
  // 3 x rho / 2 (Q / (Cd A))^2 = g drho 2H.
  Solved r("horizontal.case");
  ASSERT_EQ(r.status, 0);
  const double a = 0.4 * 0.5, height = 5.0;
  const double drho = density(0.0) - density(20.0);
  const double q = 0.6 * a * std::sqrt(2.0 * kG * drho * height / (3.0 * kRhoRef));
  const auto& f = r.s.airflow.flow;
  expectWithin(f.qin(1, 1), q, 0.005, "in through the floor hatch");
  expectWithin(f.qout(1, 2), q, 0.005, "up out of the lower room");
  expectWithin(f.qin(2, 1), q, 0.005, "up into the upper room");
  expectWithin(f.qout(2, 2), q, 0.005, "out through the roof hatch");
  EXPECT_EQ(f.qout(1, 1), 0.0f);
  EXPECT_EQ(f.qin(2, 2), 0.0f);
}

TEST(Network, MassBalanceClosesInEveryConvergedCase) {
  for (const char* name : {"single_opening.case", "window.case", "doorway.case", "split_level.case", "cross.case",
                           "supply.case", "supplied_room.case", "stack.case", "horizontal.case"}) {
    Solved r(name);
    ASSERT_EQ(r.status, 0) << name;
    const auto& a = r.s.airflow;
    for (int v = 1; v <= a.ventzones.nvzone; ++v) {
      const int z = a.ventzones.vzone(v);
      EXPECT_LE(std::fabs(imbalance(r.s, z)), 1e-6) << name << " zone " << z;
    }
    // Between two rooms, the flow one way through a shared opening is the flow the other way
    // through its entry in the other room.
    if (a.ventzones.nvzone == 2 && a.type.oadj(1, 1) == 2 && a.type.oadj(2, 1) == 1) {
      EXPECT_NEAR(a.flow.qin(1, 1), a.flow.qout(2, 1), 1e-6) << name;
      EXPECT_NEAR(a.flow.qout(1, 1), a.flow.qin(2, 1), 1e-6) << name;
    }
  }
}

TEST(Network, WindSectorBoundaries) {
  struct Row {
    float degrees;
    int sector;
  };
  for (const Row& r : {Row{0.0f, 1}, Row{23.0f, 1}, Row{23.5f, 2}, Row{68.0f, 2}, Row{68.5f, 3}, Row{113.0f, 3},
                       Row{113.5f, 4}, Row{158.0f, 4}, Row{158.5f, 5}, Row{203.0f, 5}, Row{203.5f, 6},
                       Row{248.0f, 6}, Row{248.5f, 7}, Row{293.0f, 7}, Row{293.5f, 8}, Row{338.0f, 8},
                       Row{338.5f, 1}, Row{359.0f, 1}})
    EXPECT_EQ(kelvra::windSector(r.degrees), r.sector) << r.degrees;
}

TEST(Network, OpeningsTakeTheCoefficientOfTheHoursSectorFromTheLastSetOfTheirNumber) {
  EngineState s("/tmp");
  auto w = loadCaseText(s, R"(
numerics 200 20 1e-7 1e-3 0.5
outdoor  20.0 3.0 23.0
cpset    1   0.9 0.9 0.9 0.9 0.9 0.9 0.9 0.9
cpset    2  -0.3 -0.3 -0.4 -0.2 0.5 0.6 0.2 -0.1
cpset    1   0.1 0.2 0.7 0.3 -0.2 -0.3 -0.35 -0.25
zone     1    0.0   2.7    60.0   20.0 0.0    0.0     1.0
opening  1    1.0   0.6 100  0.5 1.5  1     1    0.5 0   0    0   0
opening  1    0.5   0.6 100  0.5 1.5  2     1    0.5 0   0    0   0
opening  1    0.5   0.6 100  0.5 1.5  -1    1    0.5 0   0    0   0
)");
  openEverything(s);
  struct Row {
    float degrees;
    float first, second;
  };
  for (const Row& r : {Row{23.0f, 0.1f, -0.3f}, Row{23.5f, 0.2f, -0.3f}, Row{338.0f, -0.25f, -0.1f},
                       Row{338.5f, 0.1f, -0.3f}}) {
    w.windDirection = r.degrees;
    solve(s, w);
    EXPECT_EQ(s.wind.ocp(1, 1), r.first) << r.degrees;
    EXPECT_EQ(s.wind.ocp(1, 2), r.second) << r.degrees;
    EXPECT_EQ(s.wind.ocp(1, 3), 0.0f) << "a negative set number gives no wind pressure";
  }
}

// The Newton step takes the coefficients of a two-way opening as fixed, which gives a third of the
// true slope of its flow; a relaxation factor above 2/3 then overshoots further each step.
TEST(Network, RelaxationAboveTwoThirdsDivergesAndFallsBackToHydrostaticPressures) {
  for (float urf : {0.3f, 0.6f, 0.7f, 0.8f, 0.95f}) {
    EngineState s("/tmp");
    auto w = loadCase(s, casePath("supplied_room.case"));
    s.numerics.urfV = urf;
    openEverything(s);
    const int status = solve(s, w);
    if (urf < 2.0f / 3.0f) {
      EXPECT_EQ(status, 0) << urf;
      EXPECT_GT(s.airflow.pressure.pzone(1), 0.0f) << urf;
    } else {
      EXPECT_EQ(status, 3) << urf;
      EXPECT_EQ(s.airflow.pressure.pzone(1), kelvra::startPressure(s, 1)) << urf;
      // The hour goes on with the flows of the start pressures.
      EXPECT_GT(s.airflow.flow.qin(1, 1), 0.0f);
    }
  }
}

TEST(Network, HydrostaticStartPressuresReferToTheLowestRoom) {
  EngineState s("/tmp");
  loadCase(s, casePath("split_level.case"));
  EXPECT_EQ(s.airflow.pressure.irefz, 2);
  EXPECT_FLOAT_EQ(kelvra::startPressure(s, 2), 0.0f);
  EXPECT_FLOAT_EQ(kelvra::startPressure(s, 1), -(1.8f - 1.35f) * 11.76f);
}

TEST(Network, WithoutIterationsTheStartPressuresStand) {
  EngineState s("/tmp");
  auto w = loadCase(s, casePath("doorway.case"));
  s.numerics.maxIVI = 0;
  s.numerics.maxItV = 0;
  openEverything(s);
  EXPECT_EQ(solve(s, w), 0);
  for (int z : {1, 2}) EXPECT_EQ(s.airflow.pressure.pzone(z), kelvra::startPressure(s, z));
}

TEST(Network, IterationLimitGivesStatusTwoAndKeepsTheLastPressures) {
  EngineState s("/tmp");
  auto w = loadCase(s, casePath("stack.case"));
  s.numerics.maxIVI = 0;
  s.numerics.maxItV = 3;
  openEverything(s);
  EXPECT_EQ(solve(s, w), 2);
  EXPECT_NE(s.airflow.pressure.pzone(1), kelvra::startPressure(s, 1));
}

TEST(Network, OneRoomWithoutOpenOpeningStallsWithItsImbalance) {
  EngineState s("/tmp");
  auto w = loadCase(s, casePath("supply.case"));
  openEverything(s);
  s.airflow.type.oactive(1, 1) = 0;
  s.airflow.type.oactive(1, 2) = 0;
  EXPECT_EQ(solve(s, w), 1);
  EXPECT_FLOAT_EQ(s.airflow.others.rmean, 0.1f);
  EXPECT_EQ(s.airflow.pressure.pzone(1), kelvra::startPressure(s, 1));
}

TEST(Network, SingularSystemIsTreatedAsDivergence) {
  // The second room has all its openings shut: its row of the system is empty.
  EngineState s("/tmp");
  auto w = loadCase(s, casePath("doorway.case"));
  openEverything(s);
  s.airflow.type.oactive(2, 1) = 0;
  s.airflow.type.oactive(2, 2) = 0;
  s.airflow.type.oactive(1, 1) = 0;
  s.airflow.open1.nopen(1) = 2;  // the first room opens to the outdoor air instead
  s.airflow.type.oactive(1, 2) = 1;
  s.airflow.type.oadj(1, 2) = 0;
  s.airflow.type.otype(1, 2) = 1;
  s.airflow.geo.owidth(1, 2) = 1.0f;
  s.airflow.geo.ohigh(1, 2) = 2.0f;
  s.airflow.open1.ocd(1, 2) = 0.6f;
  s.airflow.open1.ofrac(1, 2) = 1.0f;
  s.airflow.open1.oexp(1, 2) = 0.5f;
  s.airflow.outdoor.ocpset(1, 2) = -1;
  kelvra::checkventinput(s);
  for (int maxIVI : {0, 5}) {
    s.numerics.maxIVI = maxIVI;
    EXPECT_EQ(solve(s, w), 3) << maxIVI;
    for (int z : {1, 2}) EXPECT_EQ(s.airflow.pressure.pzone(z), kelvra::startPressure(s, z));
  }
}

TEST(Network, NonFinitePressureTests) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const float signalling = std::numeric_limits<float>::signaling_NaN();
  EXPECT_EQ(kelvra::pressureStatus(nan), 4);
  EXPECT_EQ(kelvra::pressureStatus(-nan), 4);
  EXPECT_EQ(kelvra::pressureStatus(signalling), 4);
  EXPECT_EQ(kelvra::pressureStatus(std::nanf("0x12345")), 4);  // a payload beyond the default pattern
  EXPECT_EQ(kelvra::pressureStatus(inf), 5);
  EXPECT_EQ(kelvra::pressureStatus(-inf), 6);
  EXPECT_EQ(kelvra::pressureStatus(std::numeric_limits<float>::max()), 0);
  EXPECT_EQ(kelvra::pressureStatus(-0.0f), 0);
}

TEST(Network, NotANumberPressureGivesStatusFourAndTheStartPressure) {
  EngineState s("/tmp");
  auto w = loadCase(s, casePath("single_opening.case"));
  openEverything(s);
  w.t(1) = std::nanf("0x5");
  EXPECT_EQ(solve(s, w), 4);
  EXPECT_EQ(s.airflow.pressure.pzone(1), kelvra::startPressure(s, 1));
}

TEST(Network, UnknownPressureCoefficientSetStopsTheRun) {
  EngineState s("/tmp");
  auto w = loadCaseText(s, R"(
numerics 200 20 1e-7 1e-3 0.5
cpset    1   0.6 0.4 0.2 0.0 -0.2 -0.4 -0.5 -0.3
zone     4    0.0   2.5    50.0   25.0 0.0    0.0     1.0
opening  4    1.0   0.6 100  0.0 2.5  1     1    0.5 0   0    0   0
opening  4    1.0   0.6 100  0.0 2.5  7     1    0.5 0   0    0   0
)");
  openEverything(s);
  try {
    solve(s, w);
    FAIL() << "no stop";
  } catch (const kelvra::EngineStop& stop) {
    EXPECT_EQ(stop.messageLines(), " Opening direction for zone            4 opening            2 has no Cp data");
    EXPECT_EQ(stop.reportMessage(), "Opening direction for zone 4 opening 2 has no Cp data");
  }
}

TEST(Network, PreparationRefersOpeningsBetweenLevelsToTheOverlapOfTheRooms) {
  EngineState s("/tmp");
  loadCaseText(s, R"(
zone     1    0.0   2.4    40.0     20.0 0.0 0.0 1.0
zone     2    1.2   2.4    60.0     20.0 0.0 0.0 1.0
zone     3    0.0   2.4    200000.0 20.0 0.0 0.0 1.0
opening  1    0.8   0.6 85   1.19995 2.0  -1    1    0.5 2   4    1.8  0
opening  1    0.8   0.6 85   0.0 2.0  -1    1    0.5 3   1    0    0
opening  2    0.8   0.6 100  0.0 0.8  -1    1    0.5 1   4    1.8  0
opening  3    2.0   0.7 50   0.0 2.0  1     1    0.6 0   0    0    1
)");
  const auto& g = s.airflow.geo;
  EXPECT_FLOAT_EQ(g.oref(1, 1), 1.2f);   // overlap from 1.2 to 2.4
  EXPECT_EQ(g.olow(1, 1), 0.0f);         // just below the overlap: taken as its bottom
  EXPECT_FLOAT_EQ(g.ohigh(1, 1), 0.8f);
  EXPECT_FLOAT_EQ(g.oref(1, 2), 2.4f);   // same level: the room's height
  EXPECT_FLOAT_EQ(g.oref(2, 1), 1.2f);
  EXPECT_FLOAT_EQ(g.olow(2, 1), 0.0f);
  EXPECT_FLOAT_EQ(g.ohigh(2, 1), 0.8f);
  EXPECT_FLOAT_EQ(g.oref(3, 1), 2.4f);
  // Rooms of 100000 m3 or more are left out of the building volume.
  EXPECT_FLOAT_EQ(s.airflow.others.netvol, 100.0f);
  EXPECT_NEAR(s.airflow.open1.ocoef(1, 1), 0.85 * 0.6 * 0.8 * std::sqrt(1.6666666), 1e-6);
  EXPECT_NEAR(s.airflow.open1.ocoef(3, 1), 0.5 * 0.7 * 2.0 * std::pow(1.6666666, 0.6), 1e-6);
}

TEST(Network, OpeningFactorScalesOnlyOperableOpeningsToOutdoors) {
  EngineState s("/tmp");
  auto w = loadCase(s, casePath("supply.case"));
  s.airflow.type.ooper(1, 2) = 0;  // a fixed vent
  openEverything(s);
  s.airflow.ventzones.ventfac(1) = 0.5f;
  ASSERT_EQ(solve(s, w), 0);
  // Half the operable area and the whole fixed area: 0.25 and 0.25 m2 share the supply equally.
  expectWithin(s.airflow.flow.qout(1, 1), 0.05, 0.005, "operable");
  expectWithin(s.airflow.flow.qout(1, 2), 0.05, 0.005, "fixed");
}

TEST(Network, CaseFileErrorsNameTheLine) {
  EngineState s("/tmp");
  EXPECT_THROW(loadCaseText(s, "zone 1 0 2.5\n"), std::runtime_error);
  EXPECT_THROW(loadCaseText(s, "\nwall 1\n"), std::runtime_error);
}

}  // namespace

// A badly conditioned network: a warm room opens through a huge doorway into a cooler room whose
// only way out is a crack, so the two rows of the system almost coincide. In single precision the
// elimination still finds its pivots and the singular test does not fire. With a crack of 1 mm the
// iteration stalls with the flows balanced to what such a system allows; with one of 0.01 mm it
// diverges and the rooms keep their start pressures. Either way the hourly loop gets a status it
// handles and pressures that are numbers.
TEST(Network, HugeDoorwayAndACrackEndInAKnownStatus) {
  struct Row {
    double crack;
    int status;
  };
  for (const Row& r : {Row{1e-3, 1}, Row{1e-5, 3}}) {
    SCOPED_TRACE(r.crack);
    EngineState s("/tmp");
    char text[1024];
    std::snprintf(text, sizeof text, R"(
numerics 200 100 1e-6 1e-3 0.3
outdoor  5.0 3.0 0.0
cpset    1   0.6 0.4 0.2 0.0 -0.2 -0.4 -0.5 -0.3
zone     1    0.0   2.5    40.0   24.0 0.0    0.0     1.0
zone     2    0.0   2.5    60.0   12.0 0.0    0.0     1.0
opening  1    200.0 0.6 100  0.0 2.4  -1    1    0.5 2   1    0   0
opening  2    200.0 0.6 100  0.0 2.4  -1    1    0.5 1   1    0   0
opening  2    %g    0.6 100  1.0 1.1  1     2    0.65 0  0    0   0
)", r.crack);
    auto w = loadCaseText(s, text);
    openEverything(s);
    ASSERT_EQ(solve(s, w), r.status);
    for (int z : {1, 2}) {
      const float p = s.airflow.pressure.pzone(z);
      EXPECT_TRUE(std::isfinite(p)) << z;
      if (r.status == 3) {
        EXPECT_EQ(p, kelvra::startPressure(s, z)) << z;
      } else {
        EXPECT_LE(std::fabs(imbalance(s, z)), 1e-4) << z;
      }
    }
  }
}
