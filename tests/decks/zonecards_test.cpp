#include <gtest/gtest.h>

#include "deck/deck.h"
#include "fixtures.h"
#include "deck/zones_deck.h"

using namespace kelvra;

namespace {

class ZoneCardBands : public ::testing::Test {
 protected:
  ZoneCardBands() : s(folder.path()) { setDeckDefaults(s); }
  bool read(const std::string& image) { return readZoneCard(s, Card(image)); }
  TestFolder folder;
  EngineState s;
};

// Every card of the gains and thermostat bands (401 to 600) gives its zone the heat-input slot,
// also the item numbers whose values are not used; the control band from 606 on does not.
TEST_F(ZoneCardBands, UnusedGainAndThermostatItemsStillMarkTheHeatSlot) {
  struct Case {
    int item;
    int zone;
    int marked;
  };
  const Case cases[] = {{405, 2, 1}, {500, 3, 1}, {505, 4, 1}, {600, 5, 1}, {606, 6, 0}, {700, 7, 0}};
  for (const Case& c : cases) {
    EXPECT_TRUE(read(itemCard(c.zone, c.item, std::vector<double>(12, 1.0))));
    EXPECT_EQ(s.bss.ownslot(c.zone), c.marked) << c.item;
  }
  // Nothing else of the zone changes.
  EXPECT_EQ(s.sysa.hvac, 0);
  EXPECT_EQ(s.zones.nzones, 1);
  // A zone beyond the table is still read and ignored.
  EXPECT_TRUE(read(itemCard(151, 450, std::vector<double>(12, 1.0))));
}

}  // namespace
