/*
 * Checks single steps of the plant calculation, hvacsystem, on two zones with made-up responses.
 * twoZones builds the state, the test fills the free-running temperatures in rf.T and the limits
 * in sysa, and Inputs supplies the PlantStep for the call. hvacsystem changes rf.T in place and
 * leaves loads, peaks and counters in sysb. Since the responses are the same at every point, the
 * heat inputs follow from two linear equations.
 */
#include <gtest/gtest.h>

#include "hourly/hourly.h"
#include "hourly_fixture.h"
#include "hourly/plant.h"

using namespace kelvra;

namespace {

// Two zones whose heat inputs act with immediate responses a (own) and c (other), the same at
// every future point.
void twoZones(EngineState& s, const TestFolder& f, float a, float c) {
  setUpState(s, f, 2, true);
  finishState(s);
  std::vector<float> own(218, a), other(218, c);
  // Inputs 451 and 452 are the heat inputs of zones 1 and 2. Each zone answers its own with a and
  // the other's with c, so the matrix is symmetric, and it is singular when a equals c.
  addResponse(s, 1, 451, 2, own.data());
  addResponse(s, 1, 452, 2, other.data());
  addResponse(s, 2, 452, 2, own.data());
  addResponse(s, 2, 451, 2, other.data());
  finishResponses(s);
  s.sysa.ncondz = 2;
  for (int z = 1; z <= 2; ++z) {
    s.sysa.condz(z) = z;
    s.sysa.heated(z) = s.sysa.cooled(z) = 1;
    s.sysb.wzone(z) = 8.0f;
    s.sysb.coilFlow(z) = 4.0f * 100.0f / 3.6f;
  }
}

// The PlantStep from step() holds pointers to these members, so the Inputs object must outlive the
// hvacsystem call. Tests therefore keep it in a named variable. Cooling requests start at 0, and a
// test that wants cooling must set them.
struct Inputs {
  Vec1<float> infiltration{1, 2, 0.5f}, inflow{1, 2, 0.0f};
  Vec1<int> windows{1, 2, 0}, request{1, 2, 0};
  PlantStep step(int s, float drybulb) {
    PlantStep in;
    in.outdoorW = 8.0f;
    in.drybulb = drybulb;
    in.step = s;
    // The day's high follows the dry bulb, so one argument is enough to drive the cut-off test.
    in.dayHigh = drybulb;
    in.month = 7;
    in.infiltration = &infiltration;
    in.inflow = &inflow;
    in.windows = &windows;
    in.coolRequest = &request;
    return in;
  }
};

}  // namespace

TEST(Plant, HoldsTwoHeatedZonesExactlyAtTheirLimits) {
  TestFolder f;
  EngineState s(f.path());
  twoZones(s, f, 0.01f, 0.002f);
  for (int k = 1; k <= 218; ++k) {
    s.rf.T(1)[k] = 10.0f;
    s.rf.T(2)[k] = 12.0f;
  }
  s.sysa.heat(5, 1) = 20.0f;
  s.sysa.heat(5, 2) = 21.0f;
  Inputs in;
  hvacsystem(s, in.step(5, 5.0f));
  EXPECT_NEAR(s.rf.T(1)[1], 20.0f, 1e-3f);
  EXPECT_NEAR(s.rf.T(2)[1], 21.0f, 1e-3f);
  EXPECT_NEAR(s.rf.T(2)[218], 21.0f, 1e-3f);  // the same input reaches every future point here
  // 0.01 q1 + 0.002 q2 = 10, 0.002 q1 + 0.01 q2 = 9
  const double q1 = (10 * 0.01 - 9 * 0.002) / (0.01 * 0.01 - 0.002 * 0.002);
  const double q2 = (9 * 0.01 - 10 * 0.002) / (0.01 * 0.01 - 0.002 * 0.002);
  // The equations give q1 = 854.2 W and q2 = 729.2 W. For zone 1 that is 3.075 MJ in the hour and
  // a peak of 0.854 kW, entered in all three peak slots at once.
  EXPECT_NEAR(s.sysb.sensLoad(1), q1, 0.5);
  EXPECT_NEAR(s.sysb.hourHeat(2), q2 * 0.0036, 1e-3);
  EXPECT_NEAR(s.sysb.dayHeat(1), q1 * 0.0036, 1e-3);
  for (int k = 1; k <= 3; ++k) EXPECT_NEAR(s.sysb.peakHeat(k, 1), q1 * 0.001, 1e-3);
  EXPECT_EQ(s.sysb.conditionedHour(1), 1);
}

TEST(Plant, CoolsARequestingZoneToItsLimitAndCountsTheCoil) {
  TestFolder f;
  EngineState s(f.path());
  twoZones(s, f, 0.01f, 0.0f);
  for (int k = 1; k <= 218; ++k) {
    s.rf.T(1)[k] = 28.0f;
    s.rf.T(2)[k] = 28.0f;
  }
  s.sysa.cool(14, 1) = 25.0f;
  s.sysa.cool(14, 2) = 25.0f;
  Inputs in;
  in.request(1) = 1;  // zone 2 does not ask for cooling
  hvacsystem(s, in.step(14, 32.0f));
  EXPECT_NEAR(s.rf.T(1)[1], 25.0f, 1e-3f);
  // With c = 0 zone 1's cooling cannot reach zone 2, so its temperature must stay exactly as it
  // was. Zone 1 needs 3 K / 0.01 = 300 W, or 1.08 MJ.
  EXPECT_EQ(s.rf.T(2)[1], 28.0f);
  EXPECT_NEAR(s.sysb.hourSens(1), 300.0 * 0.0036, 1e-3);
  EXPECT_GE(s.sysb.hourLat(1), 0.0f);
  EXPECT_EQ(s.sysb.hourHeat(1), 0.0f);
  EXPECT_NEAR(s.sysb.peakSens(3, 1), 0.3f, 1e-3f);
  EXPECT_EQ(s.sysb.conditionedHour(2), 0);
}

TEST(Plant, TargetOnTheWrongSideGetsNoInput) {
  TestFolder f;
  EngineState s(f.path());
  twoZones(s, f, 0.01f, 0.009f);
  // Zone 2 is warm above its limit, zone 1 far below: solved together, zone 2 would need cooling
  // from a heating thermostat.
  for (int k = 1; k <= 218; ++k) {
    s.rf.T(1)[k] = 5.0f;
    s.rf.T(2)[k] = 19.9f;
  }
  s.sysa.heat(3, 1) = 20.0f;
  s.sysa.heat(3, 2) = 20.0f;
  Inputs in;
  hvacsystem(s, in.step(3, 0.0f));
  EXPECT_GT(s.sysb.sensLoad(1), 0.0f);
  // Solving both rows would give about 7847 W for zone 1 and -7053 W for zone 2. The heating limit
  // may not extract heat, so zone 2 gets none and zone 1 is still heated.
  EXPECT_EQ(s.sysb.sensLoad(2), 0.0f);
}

TEST(Plant, SingularSystemKeepsTheFreeRunningTemperaturesAndIsCounted) {
  TestFolder f;
  EngineState s(f.path());
  twoZones(s, f, 0.01f, 0.01f);  // both zones respond alike to both inputs
  for (int k = 1; k <= 218; ++k) s.rf.T(1)[k] = s.rf.T(2)[k] = 10.0f;
  s.sysa.heat(1, 1) = s.sysa.heat(1, 2) = 20.0f;
  Inputs in;
  hvacsystem(s, in.step(1, 0.0f));
  // The determinant 0.01 x 0.01 - 0.01 x 0.01 is 0, so no pair of inputs can be found.
  EXPECT_EQ(s.sysb.singularPlant, 1);
  EXPECT_EQ(s.rf.T(1)[1], 10.0f);
  EXPECT_EQ(s.sysb.hourHeat(1), 0.0f);
}

// Three calls share one state. The first two leave the plant off, so the temperatures are still 10
// when the third call, with a high of 4 under the cut-off of 5, takes both zones.
TEST(Plant, MonthlySwitchAndCutOffKeepThePlantOff) {
  TestFolder f;
  EngineState s(f.path());
  twoZones(s, f, 0.01f, 0.0f);
  for (int k = 1; k <= 218; ++k) s.rf.T(1)[k] = s.rf.T(2)[k] = 10.0f;
  s.sysa.heat(2, 1) = s.sysa.heat(2, 2) = 20.0f;
  s.additionalcontrol.heatMonths(7) = 0;
  Inputs in;
  hvacsystem(s, in.step(2, 0.0f));
  EXPECT_EQ(s.sysb.nplant, 0);
  s.additionalcontrol.heatMonths(7) = 1;
  s.additionalcontrol.heatCutOff = 5.0f;  // the day's highest dry bulb must stay below it
  hvacsystem(s, in.step(2, 6.0f));
  EXPECT_EQ(s.sysb.nplant, 0);
  hvacsystem(s, in.step(2, 4.0f));
  EXPECT_EQ(s.sysb.nplant, 2);
}
