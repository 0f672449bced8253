#include <gtest/gtest.h>

#include "airflow/airflow.h"
#include "state.h"

using namespace kelvra;

namespace {

TEST(EngineArrays, BoundsAreChecked) {
  Vec1<int> v(1, 3);
  v(3) = 5;
  EXPECT_EQ(v(3), 5);
  EXPECT_THROW(v(0), std::out_of_range);
  EXPECT_THROW(v(4), std::out_of_range);
  Vec2<float> m(0, 1439, 1, 150);
  m(1439, 150) = 1.0f;
  EXPECT_THROW(m(1440, 1), std::out_of_range);
  EXPECT_THROW(m(0, 0), std::out_of_range);
  Vec3<float> t(1, 2, 1, 3, 0, 4);
  t(2, 3, 4) = 7.0f;
  EXPECT_EQ(t(2, 3, 4), 7.0f);
  EXPECT_THROW(t(2, 4, 4), std::out_of_range);
  // The first index varies fastest.
  Vec2<int> a(1, 2, 1, 2);
  a(2, 1) = 9;
  EXPECT_EQ(a.size(), 4u);
}

// The zones' temperature series and the response factors are seen 1-based over one contiguous
// store: the first value of each zone's run is its [1], the last its [n], and nothing outside.
TEST(EngineArrays, ResponseAccessorsSeeEachRunOneBased) {
  Rf rf;
  rf.nz = 2;
  rf.ns = 3;
  rf.nk = 2;
  rf.series = {1, 2, 3, 4, 5, 6};
  rf.factors = {10, 20, 30, 40};
  EXPECT_EQ(rf.T(1)[1], 1.0f);
  EXPECT_EQ(rf.T(1)[3], 3.0f);
  EXPECT_EQ(rf.T(2)[1], 4.0f);
  rf.T(2)[3] = 9.0f;
  EXPECT_EQ(rf.series.back(), 9.0f);
  const Rf& view = rf;
  EXPECT_EQ(view.T(2)[2], 5.0f);
  EXPECT_EQ(view.R(0)[1], 10.0f);
  EXPECT_EQ(view.R(2)[2], 40.0f);
  EXPECT_THROW(rf.T(1)[0], std::out_of_range);
  EXPECT_THROW(rf.T(2)[4], std::out_of_range);
  EXPECT_THROW(view.R(2)[3], std::out_of_range);
}

TEST(EngineState, DeckGroupsAreSizedToTheLimits) {
  EngineState s("/tmp");
  EXPECT_EQ(s.folder, "/tmp/");
  EXPECT_EQ(s.deckPath, "/tmp/scratch");
  s.sizeForDeck();
  EXPECT_EQ(s.zones.zvol.hi(), 150);
  EXPECT_EQ(s.names.constructionName.hi(), 200);
  EXPECT_EQ(s.cr.mres.hi(), 999);
  EXPECT_EQ(s.wind.cpval.hi1(), 999);
  EXPECT_EQ(s.sysa.cool.lo1(), 0);
  EXPECT_EQ(s.sysa.cool.hi1(), 1439);
  EXPECT_EQ(s.airflow.open1.ocd.hi2(), 50);
  EXPECT_EQ(s.airflow.outdoor.rhoz.lo(), 0);
}

TEST(AirflowInterface, NoParticipatingZoneSolvesToNoFlow) {
  EngineState s("/tmp");
  s.sizeForDeck();
  s.airflow.ventzones.nvzone = 1;  // zone 3 has openings but does not take part
  s.airflow.ventzones.vzone(1) = 3;
  s.airflow.open1.nopen(3) = 2;
  checkventinput(s);
  auto t = makeNetworkTemperatures();
  setOutdoorTemperature(t, 12.5f);
  EXPECT_EQ(t(0), 12.5f);
  EXPECT_EQ(t(151), 12.5f);
  s.airflow.flow.qin(3, 2) = 1.0f;
  int status = -1;
  mix2(s, t, 3.0f, 90.0f, 1, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(s.airflow.flow.qin(3, 2), 0.0f);
}

}  // namespace
