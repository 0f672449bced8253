// Natural ventilation in the time step: two zones with windows to outdoors and a door between
// them, first-order responses, the real airflow network.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "airflow/airflow.h"
#include "deck/deck.h"
#include "driver.h"
#include "fixtures.h"
#include "hourly/hourly.h"
#include "hourly_fixture.h"
#include "hourly/ventcontrol.h"
#include "deck/zones_deck.h"

using namespace kelvra;

namespace {

std::string projectCard(int number, const std::string& rest) {
  char head[9];
  std::snprintf(head, sizeof head, " 1%3d   ", number);
  return std::string(head) + rest;
}

struct TwoZones {
  TestFolder f;
  EngineState s{f.path()};
  HourlyWork w;

  // Zone 1 (conditioned, cooling limit 25) and zone 2, each 48 m3 with a window to outdoors on
  // opposite walls and a door between them; windows open at 22 and close at 20.
  // forLoop: the tables are left for the hourly loop to finish.
  explicit TwoZones(int stickiness = 1, int method = 2, float outdoor = 30.0f, float wind = 3.0f, bool forLoop = false) {
    setUpState(s, f, 2, true);
    auto project = [&](const std::string& card) { readProjectCard(s, Card(card)); };
    project(projectCard(12, fields({100, 10, 0.0001, 0.001, 0.8, 5, 50, 0.001, 50, 0.001, 0.5}, 8, 5)));
    project(" 1 13  1" + fields({0.7, 0.4, -0.3, -0.5, -0.5, -0.3, 0.4, 0.7}));
    project(" 1 13  2" + fields({-0.5, -0.3, 0.4, 0.7, 0.7, 0.4, -0.3, -0.5}));
    project(projectCard(14, fields({0.5, static_cast<double>(method)})));
    project(projectCard(26, fields({static_cast<double>(stickiness), 2.5})));
    auto zone = [&](const std::string& card) { ASSERT_TRUE(readZoneCard(s, Card(card))); };
    for (int z = 1; z <= 2; ++z) {
      zone(zoneCard(z, "ZONE" + std::to_string(z), 48.0, "Normal", {}, 0, 0.0, 0.2, 0.8));
      zone(itemCard(z, 300, {0.0, 2.4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
      // Width, Cd, Perc, Low, High, CpIndx, Type, Expon, AdjZon, ConTyp, MidHt, Contrl, Louvre
      zone(itemCard(z, 301, {1.0, 0.6, 100, 0.9, 2.1, static_cast<double>(z), 1, 0.5, 0, 0, 0, 0, 0}));
      zone(itemCard(z, 302, {0.8, 0.6, 100, 0.0, 2.0, -1, 1, 0.5, static_cast<double>(3 - z), 1, 0, 0, 0}));
      zone(itemCard(z, 605, {0, 24, 22, 20, 0, 0}, 0));
    }
    checkventinput(s);
    s.sysa.cooled(1) = 1;
    s.sysa.ncondz = 1;
    s.sysa.condz(1) = 1;
    for (int h = 0; h < 24; ++h) s.sysa.cool(h, 1) = 25.0f;
    writeConstantWeather(f, s, 3, outdoor, wind, 10.0f, 180);
    finishState(s);
    addFirstOrderZone(s, 1, 60.0f, 8.0f);
    addFirstOrderZone(s, 2, 60.0f, 8.0f);
    s.common.startTemperature = 24.0f;
    if (forLoop) return;
    finishResponses(s);
    setUpWork(s, w);
    w.month = 1;
    for (int z = 1; z <= 2; ++z) s.sysb.wzone(z) = 10.0f;
  }
  void setZoneTemperature(int z, float t) { s.rf.T(z)[1] = t; }
  void setOutdoor(int step, float t, float wind = 3.0f) {
    s.common.texc(0, step) = t;
    s.clim.tdb(step) = t;
    s.clim.wspd(step) = wind;
  }
};

TEST(VentilationControl, ContrlZeroOpeningsFollowTheWindows) {
  TwoZones t;
  for (int z = 1; z <= 2; ++z) {
    EXPECT_EQ(t.w.hasUncontrolled(z), 0);
    EXPECT_EQ(t.w.fractionControl(z), 1);
  }
}

TEST(VentilationControl, WindowsKeepTheirStateForTheStickinessPeriod) {
  // The zone rises above the opening temperature once and then drops below the closing one.
  struct Case {
    int stickiness;
    std::vector<int> open;  // window state after each step
  } cases[] = {{1, {1, 0, 0, 0, 0}}, {3, {1, 1, 1, 0, 0}}, {4, {1, 1, 1, 1, 0}}};
  const float zone[] = {23.0f, 19.0f, 19.0f, 19.0f, 19.0f};
  for (const Case& c : cases) {
    TwoZones t(c.stickiness);
    t.w.stick(1) = c.stickiness;  // unchanged for long enough
    std::vector<int> seen;
    for (int step = 1; step <= 5; ++step) {
      t.setOutdoor(step, 15.0f);
      t.setZoneTemperature(1, zone[step - 1]);
      windowControl(t.s, t.w, step);
      seen.push_back(t.w.window(1));
    }
    EXPECT_EQ(seen, c.open) << "stickiness " << c.stickiness;
  }
  // Without ventilation availability the window closes at once, whatever its counter says.
  TwoZones t(5);
  t.w.stick(1) = 5;
  t.setOutdoor(1, 15.0f);
  t.setZoneTemperature(1, 23.0f);
  windowControl(t.s, t.w, 1);
  ASSERT_EQ(t.w.window(1), 1);
  t.w.ventAvailable(2, 1) = 0;
  windowControl(t.s, t.w, 2);
  EXPECT_EQ(t.w.window(1), 0);
  EXPECT_EQ(t.w.stick(1), 2);
}

TEST(VentilationControl, WindowsStayShutWhenOutdoorsIsMuchWarmer) {
  TwoZones t;
  t.setOutdoor(1, 28.0f);
  t.setZoneTemperature(1, 23.5f);  // above the opening temperature, but 4.5 K below outdoors
  t.setZoneTemperature(2, 24.5f);
  windowControl(t.s, t.w, 1);
  EXPECT_EQ(t.w.window(1), 0);
  EXPECT_EQ(t.w.window(2), 1);
}

// Both windows and the door open, the network solved once for the step's conditions.
void solveOpenStep(TwoZones& t, int step) {
  networkReset(t.s, t.w);
  for (int z = 1; z <= 2; ++z) t.w.window(z) = 1;
  outdoorConductance(t.s, t.w, step);
  openingStates(t.s, t.w);
  for (int z = 0; z <= 2; ++z) t.w.net(z) = z == 0 ? 20.0f : 25.0f;
  setOutdoorTemperature(t.w.net, 20.0f);
  int status = 0;
  mix2(t.s, t.w.net, t.s.clim.wspd(step), 0.0f, step, status);
  applyNetwork(t.s, t.w, status);
}

TEST(VentilationControl, AirSpeedMethodsTakeTheFastestOrTheMeanJet) {
  TwoZones t1(1, 1), t2(1, 2);
  for (TwoZones* t : {&t1, &t2}) {
    t->setOutdoor(1, 20.0f, 2.0f);
    solveOpenStep(*t, 1);
  }
  const Flow& fl = t1.s.airflow.flow;
  for (int z = 1; z <= 2; ++z) {
    // The jets of the zone's openings, from the network's flows.
    std::vector<float> speeds;
    for (int j = 1; j <= 2; ++j) {
      const float area = (t1.s.airflow.geo.ohigh(z, j) - t1.s.airflow.geo.olow(z, j)) * t1.s.airflow.geo.owidth(z, j);
      for (float q : {fl.qin(z, j), fl.qout(z, j)})
        if (q > 0.0f) speeds.push_back(q * 0.5f / area);
    }
    ASSERT_GE(speeds.size(), 2u);
    float largest = 0.0f, sum = 0.0f;
    for (float v : speeds) {
      largest = std::max(largest, v);
      sum += v;
    }
    const float cap = 1.5f;  // below the wind at the zone, 1.6
    EXPECT_NEAR(t1.w.airSpeed(z), std::min(largest, cap), 1e-5f);
    EXPECT_NEAR(t2.w.airSpeed(z), std::min(sum / static_cast<float>(speeds.size()), cap), 1e-5f);
    EXPECT_GT(t1.w.airSpeed(z), t2.w.airSpeed(z));
    // The flows in through each opening carry heat; outdoor inflow is the zone's natural inflow.
    EXPECT_NEAR(t1.w.inflow(z), 0.5f * fl.qin(z, 1), 1e-6f);
    EXPECT_NEAR(t1.w.g(z, 3 - z), 1207.0f * 0.5f * fl.qin(z, 2), 1e-3f);
  }
  // A diverging network leaves still air; the air speed never exceeds the wind at the zone.
  applyNetwork(t1.s, t1.w, kDiverging);
  EXPECT_EQ(t1.w.airSpeed(1), 0.0f);
  t2.s.clim.wspd(2) = 0.05f;
  t2.setOutdoor(2, 20.0f, 0.05f);
  solveOpenStep(t2, 2);
  EXPECT_LE(t2.w.airSpeed(1), 0.05f * 0.8f + 1e-7f);
}

TEST(VentilationControl, ComfortFailureClosesTheWindowAndConditionsTheZone) {
  TwoZones t;
  t.setOutdoor(1, 20.0f, 0.0f);
  solveOpenStep(t, 1);
  ASSERT_EQ(t.s.airflow.ventzones.venton(1), 1);
  t.w.tstar(1) = 31.0f;  // beyond 25 + 2.5 in still air
  t.w.tstar(2) = 31.0f;
  bool rerun = false;
  EXPECT_TRUE(comfortRule(t.s, t.w, 1, rerun));
  EXPECT_EQ(t.w.conditioned(1), 1);
  EXPECT_EQ(t.w.window(1), 0);
  EXPECT_TRUE(rerun);
  // Its openings all follow the window, so it leaves the network with its closed conductance.
  EXPECT_EQ(t.s.airflow.ventzones.venton(1), 0);
  EXPECT_EQ(t.s.airflow.ventzones.nvent, 1);
  EXPECT_FLOAT_EQ(t.w.g(1, 0), t.w.vz(1) * 0.2f * 48.0f * 0.33534538f);
  EXPECT_EQ(t.w.g(1, 2), 0.0f);
  // Zone 2 is not conditioned; the next pass closes the door towards the conditioned zone.
  EXPECT_EQ(t.w.window(2), 1);
  openingStates(t.s, t.w);
  EXPECT_EQ(t.s.airflow.type.oactive(2, 2), 0);
  EXPECT_EQ(t.s.airflow.type.oactive(2, 1), 1);
  // A comfortable zone stays open and unconditioned; a ceiling fan can make it comfortable.
  TwoZones fan;
  fan.setOutdoor(1, 20.0f, 0.0f);
  solveOpenStep(fan, 1);
  // Humid air fails in still air whatever the temperature; moving air lets it pass.
  fan.s.sysb.wzone(1) = 13.0f;
  fan.w.tstar(1) = 26.0f;
  fan.s.ceilingfans.speed(1) = 1.2f;
  rerun = false;
  EXPECT_FALSE(comfortRule(fan.s, fan.w, 1, rerun));
  EXPECT_EQ(fan.s.ceilingfans.fanOn(1), 1);
  EXPECT_EQ(fan.w.conditioned(1), 0);
  EXPECT_EQ(fan.w.window(1), 1);
}

TEST(VentilationControl, OpeningFractionFollowsTheZoneTemperature) {
  TwoZones t;
  t.setOutdoor(1, 15.0f);
  solveOpenStep(t, 1);
  float& fraction = t.s.airflow.ventzones.ventfac(1);
  t.w.tstar(1) = 18.0f;  // below the threshold of 20 (January's switch is on)
  t.w.tstar(2) = 23.0f;
  EXPECT_TRUE(openingFraction(t.s, t.w, 1));
  EXPECT_FLOAT_EQ(fraction, 0.8f);
  EXPECT_FLOAT_EQ(t.s.airflow.ventzones.ventfac(2), 1.0f);
  // Later passes: a settled temperature keeps the fraction; a rise by more than 0.5 K above the
  // threshold opens it again, never beyond 1.
  t.w.tpass(1) = 18.0f;
  t.w.tstar(1) = 18.03f;
  EXPECT_FALSE(openingFraction(t.s, t.w, 2));
  t.w.tpass(1) = 20.5f;
  t.w.tstar(1) = 21.2f;
  EXPECT_TRUE(openingFraction(t.s, t.w, 3));
  EXPECT_FLOAT_EQ(fraction, 1.0f);
}

TEST(VentilationControl, HotDaysStayWithinThePassLimits) {
  for (int method : {1, 2}) {
    TwoZones t(2, method, 31.0f, 3.0f, true);
    for (int h = 0; h < 24; ++h) {
      t.s.zn.gainS(h, 1) = 1500.0f;
      t.s.zn.gainS(h, 2) = 800.0f;
    }
    perfrm(t.s);
    t.s.files.closeAll();
    const Sysb& b = t.s.sysb;
    EXPECT_GT(b.networkSolutions, 0);
    EXPECT_GT(b.comfortClosings, 0);
    EXPECT_GE(b.ventPasses, 24 * 4);  // warm-up day and three days, at least one pass each
    EXPECT_LE(b.maxVentPasses, t.s.additionalcontrol.openIterations + 4);
    EXPECT_LE(b.networkSolutions, b.ventPasses);
    const std::string report = t.f.read("output.txt");
    EXPECT_NE(report.find(" VENTILATION PASSES = "), std::string::npos);
    EXPECT_NE(report.find(" WINDOWS CLOSED FOR COMFORT = "), std::string::npos);
  }
}

}  // namespace
