// A house through the whole engine for a year: a living zone and a bedroom with natural
// ventilation, a roof space, a subfloor and a skillion roof with an air gap, each split into its
// surface zones as the rating program writes them.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "driver.h"
#include "fixtures.h"
#include "house_deck.h"

using namespace kelvra;

namespace {

struct Row {
  int month, day, hour;
  double outdoor, living, roof, subfloor;
};

}  // namespace

TEST(HouseYear, RoofSpaceSubfloorAndAirGapRunAYearWithNaturalVentilation) {
  TestFolder f;
  std::ifstream in(std::string(ZOR_PROGRAM_DIR) + "/LIB/WEATHER/CLIMAT01.TXT", std::ios::binary);
  ASSERT_TRUE(in) << "shipped climate file";
  std::stringstream climate;
  climate << in.rdbuf();
  f.write("LIB/WEATHER/CLIMAT01.TXT", climate.str());
  f.write("Temperatures/.keep", "");
  f.write("scratch", deckOf(houseDeck()));
  EngineState s(f.path());
  const auto start = std::chrono::steady_clock::now();
  runEngine(s);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  s.files.closeAll();
  ASSERT_FALSE(f.exists("errorrpt.txt")) << f.read("errorrpt.txt");
  std::printf("house year: %.2f s, %.2f s in %ld network solutions, %ld ventilation passes (at most %d)\n", seconds,
              s.sysb.networkSeconds, s.sysb.networkSolutions, s.sysb.ventPasses, s.sysb.maxVentPasses);
  EXPECT_GT(s.sysb.networkSolutions, 100);
  EXPECT_LE(s.sysb.maxVentPasses, s.additionalcontrol.openIterations + 4);

  // Temperatures of the listed zones: living, roof space, subfloor, bedroom.
  const auto tem = f.lines("Temperatures/house.tem");
  ASSERT_EQ(tem.size(), 4u + 8760u);
  std::vector<Row> rows;
  for (std::size_t i = 4; i < tem.size(); ++i) {
    const std::string& r = tem[i];
    rows.push_back({std::stoi(r.substr(0, 6)), std::stoi(r.substr(6, 4)), std::stoi(r.substr(10, 5)),
                    std::stod(r.substr(15, 8)), std::stod(r.substr(23, 16)), std::stod(r.substr(39, 16)),
                    std::stod(r.substr(55, 16))});
  }
  // Winter nights (June to August, 1 to 5 am): the roof space lies between outdoors and the living
  // zone, except that the tiles' radiation to the night sky may take it a little below the outdoor
  // air; summer afternoons (December to February, 1 to 3 pm): it is warmer than outdoors.
  const double skyAllowance = 2.5;
  int winter = 0, between = 0, summer = 0, warmer = 0;
  double excess = 0.0, nightExcess = 0.0;
  for (const Row& r : rows) {
    if (r.month >= 6 && r.month <= 8 && r.hour >= 1 && r.hour <= 5) {
      ++winter;
      nightExcess += r.roof - r.outdoor;
      if (r.roof >= r.outdoor - skyAllowance && r.roof <= r.living + 0.05) ++between;
    }
    if ((r.month <= 2 || r.month == 12) && r.hour >= 13 && r.hour <= 15) {
      ++summer;
      excess += r.roof - r.outdoor;
      if (r.roof > r.outdoor) ++warmer;
    }
  }
  ASSERT_GT(winter, 0);
  ASSERT_GT(summer, 0);
  EXPECT_GE(between, winter * 95 / 100) << between << " of " << winter;
  EXPECT_GT(nightExcess / winter, -1.5);
  EXPECT_LT(nightExcess / winter, 1.0);
  // Cloudy afternoons leave the roof space near outdoors; on average the sun warms it.
  EXPECT_GT(warmer, summer / 2) << warmer << " of " << summer;
  EXPECT_GT(excess / summer, 0.5);
  const std::string report = f.read("output.txt");
  EXPECT_NE(report.find(" VENTILATION PASSES = "), std::string::npos);
}
