/*
 * Checks how zone cards fill the tables of zones, elements, sol-air paths, openings, schedules and
 * outputs, and where those tables refuse more. The item number on a card selects its meaning: low
 * numbers add building elements, 300 and up ventilation, 401 to 600 gains and thermostats, 601 and
 * up controls, fans and output requests. Cards build on the state left by earlier ones, so the
 * order within a test matters. Faults appear either as IllegalData or as an engine stop with a
 * message, and endOfDeckChecks looks at what can be judged only once the cards are in.
 */
#include <gtest/gtest.h>

#include "deck/deck.h"
#include "fixtures.h"
#include "deck/zones_deck.h"

using namespace kelvra;

namespace {

class ZoneCards : public ::testing::Test {
 protected:
  ZoneCards() : s(folder.path()) { setDeckDefaults(s); }
  bool read(const std::string& image) { return readZoneCard(s, Card(image)); }
  // The orderly stop a card causes: its line on the message output and its one-line message.
  std::pair<std::string, std::string> stopOf(const std::string& image) {
    try {
      read(image);
    } catch (const EngineStop& e) {
      return {e.messageLines(), e.reportMessage()};
    }
    return {"", "(no stop)"};
  }
  // Runs the checks that follow the last card and returns their stop in the same form as stopOf.
  std::pair<std::string, std::string> endStop() {
    try {
      endOfDeckChecks(s);
    } catch (const EngineStop& e) {
      return {e.messageLines(), e.reportMessage()};
    }
    return {"", "(no stop)"};
  }
  // Values of a wall card: the area 9.6 is 2.4 x 4.0, the azimuth comes fourth, and the last value
  // numbers the wall's louvre, 0 for none.
  static std::vector<double> wall(double azim, int louvre = 0) {
    return {2.4, 4.0, 9.6, azim, 0.6, 0.5, 0.9, 0, 0, 0, 0, 0, 0.1, static_cast<double>(louvre)};
  }
  TestFolder folder;
  EngineState s;
};

TEST_F(ZoneCards, ZoneCard) {
  // The values after the flag 0 are the infiltration terms A = 0.5 and B = 0.25 and the wind
  // factor 0.8.
  read(zoneCard(2, "Living", 120.0, "Normal", {}, 0, 0.5, 0.25, 0.8));
  EXPECT_EQ(s.names.zoneName(2), "         Living");
  EXPECT_EQ(s.names.zoneType(2), "Normal");
  EXPECT_FLOAT_EQ(s.zones.zvol(2), 120.0f);
  EXPECT_FLOAT_EQ(s.wind.wsred(2), 0.8f);
  EXPECT_EQ(s.zn.infiltration(2), 1);
  EXPECT_EQ(s.bss.ownslot(2), 1);  // B is not 0
  EXPECT_EQ(s.bss.estsg(2), 1);
  // This zone names zone 2 as its ceiling side and zone 9 as its roof side. Its flag of 1 keeps it
  // out of the temperature output list, which is why ntempz is 1 below.
  read(zoneCard(7, "", 30.0, "RoofSA", {2, 9, 0.9}, 1, 0.0, 0.0, 1.2));
  // A blank name is replaced by one made from the zone number; names are right-justified in 15
  // characters.
  EXPECT_EQ(s.names.zoneName(7), "         ZON  7");
  EXPECT_EQ(s.specialzones.ceilz(7), 2);
  EXPECT_EQ(s.specialzones.roofz(7), 9);
  EXPECT_FLOAT_EQ(s.roofspaces.remis(7), 0.9f);
  EXPECT_EQ(s.bss.ownslot(9), 1);  // the zones a special zone names use their heat-input slots
  EXPECT_FLOAT_EQ(s.wind.wsredMax, 1.2f);
  read(zoneCard(2, "Living", 120.0));  // read again: listed once
  EXPECT_EQ(s.prin2.ntempz, 1);
  EXPECT_EQ(s.prin2.tempz(1), 2);
  EXPECT_EQ(s.zones.nzones, 1);  // only element cards raise it

  // Zone types are matched by case: "normal" is not "Normal".
  const auto stop = stopOf(zoneCard(3, "Bed", 40.0, "normal"));
  EXPECT_EQ(stop.first, " Zone type not recognised: zone            3");
  EXPECT_EQ(stop.second, "Zone type not recognised: zone 3");
  // The zone an air gap refers to has to lie in the table too, which ends at 150.
  EXPECT_THROW(read(zoneCard(4, "Gap", 10.0, "AirGpT", {151})), IllegalData);
}

TEST_F(ZoneCards, ZoneNumbersAndElementTableLimits) {
  EXPECT_THROW(read(zoneCard(0, "Zero", 10.0)), IllegalData);
  EXPECT_THROW(read(zoneCard(151, "Far", 10.0)), IllegalData);
  EXPECT_THROW(read(itemCard(-1, 41, {10.0, 0.5, 0.2})), IllegalData);
  EXPECT_TRUE(read(itemCard(151, 401, std::vector<double>(12, 100.0), 0)));  // gains beyond 150 are ignored
  EXPECT_THROW(read(itemCard(0, 401, std::vector<double>(12, 100.0), 0)), IllegalData);
  // The items run through 141 to 200, so the limit of 200 belongs to the zone and not to a
  // construction.
  for (int k = 1; k <= 200; ++k) read(itemCard(3, 141 + k % 60, {1.0, 0.5, 0.0}));
  EXPECT_EQ(s.bss.nel(3), 200);
  // nzones follows the highest zone number with elements, not how many zones have them: only zone
  // 3 has any here.
  EXPECT_EQ(s.zones.nzones, 3);
  EXPECT_THROW(read(itemCard(3, 41, {1.0, 0.5, 0.0})), IllegalData);
  EXPECT_EQ(s.bss.nel(3), 200);
  // Scheme, curtain, blind and zone numbers that would select no table entry.
  EXPECT_THROW(read(itemCard(1, 1, {1.2, 1.0, 0.0, -1})), IllegalData);
  // The tenth value is the curtain number; 21 is beyond its table.
  EXPECT_THROW(read(itemCard(1, 1, {1.2, 1.0, 0.0, 0, 0, 0, 0, 0, 0, 21})), IllegalData);
  EXPECT_THROW(read(itemCard(1, 51, {10.0, 0.5, 151, 0.1})), IllegalData);
  // Refused cards must not count as elements: the numbers are checked before the element is added.
  EXPECT_EQ(s.bss.nel(1), 0);
}

TEST_F(ZoneCards, WindowsAndSkylightsPerZone) {
  // Distinct values 1 to 8 fill the scheme, curtain and blind fields, so a shifted column would
  // show. The area is 1.2 x 1.5 = 1.8.
  for (int w = 1; w <= 30; ++w) read(itemCard(3, 1 + w % 10, {1.2, 1.5, 90.0, 1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(s.shad.nwin(3), 30);
  EXPECT_FLOAT_EQ(s.shad.winArea(3, 30), 1.8f);
  EXPECT_FLOAT_EQ(s.bss.elarea(30, 3), 1.8f);
  EXPECT_EQ(s.shad.winScSch3(3, 30), 6);
  EXPECT_EQ(s.shad.winCurtn(3, 30), 7);
  EXPECT_EQ(s.shad.winBlind(3, 30), 8);
  EXPECT_EQ(s.zn.glazed(3), 1);
  // The 31st window exceeds the 30 places. The message output keeps the number in a wide field,
  // and the one-line message closes it up to a single blank.
  auto stop = stopOf(itemCard(3, 1, {1.2, 1.5, 90.0}));
  EXPECT_EQ(stop.first, " TOO MANY WINDOWS IN ZONE            3");
  EXPECT_EQ(stop.second, "TOO MANY WINDOWS IN ZONE 3");

  // Ten skylights fill the zone's places, and the next one stops the run.
  for (int k = 1; k <= 10; ++k) read(itemCard(4, 11, {0.8, 0.0, 20.0, 0, 1, 4, 1.5, 0.6, 0.7, 0.5, 1, 0.2, 1}));
  EXPECT_EQ(s.shad.nsky(4), 10);
  EXPECT_EQ(s.shad.skyZonlit(4, 10), 4);
  EXPECT_FLOAT_EQ(s.shad.skyShLen(4, 10), 1.5f);
  EXPECT_EQ(s.shad.skyShadE(4, 10), 1);
  EXPECT_EQ(s.zn.glazed(4), 0);  // a skylight does not glaze the zone, a roof window does
  stop = stopOf(itemCard(4, 12, {0.8, 0.0, 20.0}));
  EXPECT_EQ(stop.second, "TOO MANY SKYLIGHTS IN ZONE 4");
  // Kind 3 marks a roof window. It is set by hand because no construction card is read here; item
  // 15 looks at entry 5, just as item 11 looks at entry 1.
  s.skylight.kind(5) = 3;
  read(itemCard(5, 15, {0.8, 0.0, 20.0, 2, 0, 99, 99}));
  EXPECT_EQ(s.zn.glazed(5), 1);
  EXPECT_EQ(s.shad.skyShadI(5, 1), 2);
  EXPECT_EQ(s.shad.skyZonlit(5, 1), 0);  // skylight-only fields are not read for roof windows
}

TEST_F(ZoneCards, SolAirPaths) {
  read(itemCard(1, 31, {50.0, 90.0, 22.5, 0.7, 0.3, 0.9, 0.4}));
  read(itemCard(2, 32, {30.0, 90.0, 22.5, 0.7, 0.3, 0.9, 0.2}));  // same surface: shares the path
  // Differs from the path above in the sixth value alone, 0.85 against 0.9, and that is enough for
  // a second path. The construction number plays no part, since items 31 and 32 share one.
  read(itemCard(2, 31, {20.0, 90.0, 22.5, 0.7, 0.3, 0.85, 0.0}));
  EXPECT_EQ(s.shad.nroof, 2);
  EXPECT_EQ(s.bss.elpath(1, 1), 1);
  EXPECT_EQ(s.bss.elpath(1, 2), 1);
  EXPECT_EQ(s.bss.elpath(2, 2), 2);
  EXPECT_FLOAT_EQ(s.shad.roofSlope(1), 22.5f);
  EXPECT_FLOAT_EQ(s.bss.ceilsum(2), 0.2f);  // every roof counts in its zone's ceiling sum

  read(itemCard(1, 21, wall(0.0)));
  // Same surface as the wall before it, but with louvre 1, which then points to path 2 and
  // construction 22.
  read(itemCard(1, 22, wall(0.0, 1)));
  EXPECT_EQ(s.shad.nwall, 2);  // every wall opens a path of its own
  EXPECT_EQ(s.shad.nlouvre(1), 1);
  EXPECT_EQ(s.shad.louvrePath(1, 1), 2);
  EXPECT_EQ(s.shad.louvreCons(1, 1), 22);
  // Element 3 of zone 1, after its roof and its first wall.
  EXPECT_FLOAT_EQ(s.bss.elarea(3, 1), 9.6f);
  // Two walls exist, and 2 x 99 more bring the table to exactly 200.
  for (int z = 3; z <= 4; ++z)
    for (int k = 1; k <= 99; ++k) read(itemCard(z, 21, wall(k)));
  EXPECT_EQ(s.shad.nwall, 200);
  EXPECT_EQ(stopOf(itemCard(5, 21, wall(0.0))).second, "TOO MANY WALL SOL-AIR PATHS");
  // Two roof paths exist; azimuths 3 to 100 add 98 more, so that path k has azimuth k.
  for (int k = 3; k <= 100; ++k) read(itemCard(6, 31, {1.0, static_cast<double>(k), 10.0, 0.5, 0.5, 0.9}));
  EXPECT_EQ(s.shad.nroof, 100);
  read(itemCard(6, 31, {1.0, 50.0, 10.0, 0.5, 0.5, 0.9}));  // joins path 50
  // The table is full, so a surface that matches no path stops the run, while the one before it
  // could still join.
  EXPECT_EQ(stopOf(itemCard(6, 31, {1.0, 359.0, 10.0, 0.5, 0.5, 0.9})).second, "TOO MANY ROOF SOL-AIR PATHS");
}

TEST_F(ZoneCards, VentilationOpenings) {
  // The louvred wall comes first because the opening 301 below refers to it.
  read(itemCard(2, 22, wall(0.0, 1)));
  read(itemCard(2, 300, {0.5, 2.4, 0.01, 0.02}));
  // Mid-height is the floor level plus half the height: 0.5 + 2.4 / 2 = 1.7. The exhaust flow is
  // stored with its sign reversed.
  EXPECT_FLOAT_EQ(s.airflow.geo.zmid(2), 1.7f);
  EXPECT_FLOAT_EQ(s.airflow.flow.mexhaust(2), -0.02f);
  EXPECT_EQ(s.airflow.pressure.irefz, 2);
  // Mid-height 1.2 lies below the 1.7 of zone 2, so the pressure reference moves to zone 1.
  read(itemCard(1, 300, {0.0, 2.4}));
  read(itemCard(3, 300, {0.0, 2.4}));  // equal mid-height: the first zone stays the reference
  EXPECT_EQ(s.airflow.pressure.irefz, 1);

  read(itemCard(2, 301, {0.9, 0.6, 85, 0.0, 1.2, 4, 1, 0.5, 0, 0, 0, 1, 1}));
  read(itemCard(2, 302, {0.5, 0.6, 100, 0.0, 2.0, -1, 2, 0.5, 3, 1, 1.25, 0, 0}));
  const auto& a = s.airflow;
  EXPECT_EQ(a.ventzones.nvzone, 1);
  EXPECT_EQ(a.ventzones.vzone(1), 2);
  EXPECT_EQ(a.ventzones.venton(2), 1);
  EXPECT_EQ(a.open1.nopen(2), 2);
  // The card gives a percentage: 85 becomes 0.85.
  EXPECT_FLOAT_EQ(a.open1.ofrac(2, 1), 0.85f);
  EXPECT_FLOAT_EQ(a.geo.omid(2, 1), 1.7f);  // blank: the zone's mid-height
  EXPECT_FLOAT_EQ(a.geo.omid(2, 2), 1.25f);
  EXPECT_EQ(a.outdoor.ocpset(2, 1), 4);
  EXPECT_EQ(a.outdoor.ocpset(2, 2), -1);
  EXPECT_EQ(a.ventzones.extvent(2), 1);
  EXPECT_EQ(a.type.ooper(2, 1), 0);
  EXPECT_EQ(a.type.ooper(2, 2), 1);
  EXPECT_EQ(a.type.zfixed(2), 1);
  EXPECT_EQ(a.type.oadj(2, 2), 3);
  EXPECT_EQ(a.horizontalopenings.present, 1);
  // The opening takes over the path and construction of the louvred wall: path 1, construction 22.
  EXPECT_EQ(a.type.olouvrePath(2, 1), 1);
  EXPECT_EQ(a.type.olouvreConstruction(2, 1), 22);

  // Two openings exist, and 48 more fill the 50 places of the zone.
  for (int k = 3; k <= 50; ++k) read(itemCard(2, 300 + k, {0.5, 0.6, 100, 0.0, 1.0}));
  EXPECT_EQ(a.open1.nopen(2), 50);
  const auto stop = stopOf(itemCard(2, 351, {0.5, 0.6, 100, 0.0, 1.0}));
  EXPECT_EQ(stop.first, " TOO MANY VENTILATION OPENINGS IN ZONE            2, MAX. =           50");
  EXPECT_EQ(stop.second, "TOO MANY VENTILATION OPENINGS IN ZONE 2, MAX. = 50");
}

TEST_F(ZoneCards, SchedulesControlsAndFans) {
  // Item 501 holds hours 1 to 12 and item 502 hours 13 to 24. Hour 24 is stored at index 0, so the
  // last value of the second card lands there.
  std::vector<double> heat(12, 20.0);
  heat[2] = 0.0;  // hour 3
  read(itemCard(1, 501, heat, 1));
  std::vector<double> heat2(12, 18.0);
  heat2[11] = 0.0;  // hour 24
  read(itemCard(1, 502, heat2, 1));
  EXPECT_FLOAT_EQ(s.sysa.heat(1, 1), 20.0f);
  // A set-point of 0 means no heating in that hour. It is stored as -99, which no zone temperature
  // falls below; for cooling the counterpart is 99.
  EXPECT_FLOAT_EQ(s.sysa.heat(3, 1), -99.0f);
  EXPECT_FLOAT_EQ(s.sysa.heat(23, 1), 18.0f);
  EXPECT_FLOAT_EQ(s.sysa.heat(0, 1), -99.0f);
  EXPECT_EQ(s.sysa.heated(1), 1);
  EXPECT_EQ(s.sysa.hvac, 1);
  read(itemCard(2, 504, std::vector<double>(12, 0.0), 1));
  EXPECT_FLOAT_EQ(s.sysa.cool(0, 2), 99.0f);
  // The zone counts as cooled once the card is read, even with zeros in all its hours.
  EXPECT_EQ(s.sysa.cooled(2), 1);
  std::vector<double> gains(12, 0.0);
  // The gain for hour 24 goes to index 0, as the set-points do.
  gains[11] = 450.0;
  read(itemCard(1, 402, gains, 0));
  EXPECT_FLOAT_EQ(s.zn.gainS(0, 1), 450.0f);
  read(itemCard(1, 403, std::vector<double>(12, 60.0), 0));
  EXPECT_FLOAT_EQ(s.zn.gainL(12, 1), 60.0f);

  read(" 3  1601     7    18  22.0 300.0");
  read(" 3  1604  26.0 500.0");
  read(" 3  1605     9    17  24.0  21.0   0.0   0.0");
  // Card 601 fills entries 1 to 4, card 604 entries 11 and 12, and card 605 entries 13 to 18.
  // Entries 5 to 10 belong to cards not read here and keep their defaults.
  const float v[18] = {7, 18, 22, 300, 0, 0, 99, 9999, 99, 9999, 26, 500, 9, 17, 24, 21, 0, 0};
  for (int k = 1; k <= 18; ++k) EXPECT_FLOAT_EQ(s.var.v(k, 1), v[k - 1]) << k;
  EXPECT_TRUE(read(" 3  1450 anything"));  // read and ignored

  read(itemCard(3, 701, {1.5, 120.0}) + "     1");
  EXPECT_EQ(s.ceilingfans.effective(3), 1);
  EXPECT_EQ(s.ceilingfans.coolFlag(3), 1);
  EXPECT_FLOAT_EQ(s.ceilingfans.power(3), 120.0f);
  // The speed above 0.2 counts: 1.5 - 0.2 = 1.3, giving 7.8 - 2.704 = 5.096.
  EXPECT_NEAR(s.ceilingfans.benefit(3), 6 * 1.3 - 1.6 * 1.3 * 1.3, 1e-5);
  // At 0.2 the benefit is zero, and the fan is not marked effective.
  read(itemCard(4, 701, {0.2, 60.0}) + "     0");
  EXPECT_EQ(s.ceilingfans.effective(4), 0);
  const auto stop = stopOf(itemCard(3, 701, {1.51, 120.0}) + "     1");
  EXPECT_EQ(stop.first, " ERROR: Ceiling fan air speed for zone            3 too large. Max. value = 1.5");
}

TEST_F(ZoneCards, TemperatureDistributionRequests) {
  read(itemCard(2, 801, {7.0, 24.0}));
  EXPECT_EQ(s.prin2.ndist, 1);
  EXPECT_EQ(s.prin2.distZone(1), 2);
  EXPECT_EQ(s.prin2.distFirst(1), 7);
  // Hour 24 is stored as 0, as in the schedules.
  EXPECT_EQ(s.prin2.distLast(1), 0);
  EXPECT_THROW(read(itemCard(2, 801, {7.0, 25.0})), IllegalData);
  // One request exists; 149 more fill the table. The next is refused and leaves the count at 150.
  for (int k = 2; k <= 150; ++k) read(itemCard(1, 801, {0.0, 23.0}));
  EXPECT_EQ(s.prin2.ndist, 150);
  EXPECT_THROW(read(itemCard(1, 801, {0.0, 23.0})), IllegalData);
  EXPECT_EQ(s.prin2.ndist, 150);
}

TEST_F(ZoneCards, ItemCodesThatEndTheDeck) {
  // These numbers lie outside the item bands or just beyond their edges. Reading returns false for
  // them, which ends the deck without a stop.
  for (int item : {201, 250, 299, 702, 800, 802, 999}) {
    SCOPED_TRACE(item);
    EXPECT_FALSE(read(itemCard(1, item, {1.0})));
  }
  EXPECT_FALSE(read(" 3  1 -1"));
}

TEST_F(ZoneCards, EndOfDeckChecks) {
  // The flag 1 takes the zone out of the temperature output, so the check finds none to print
  // until zone 2 is read.
  read(zoneCard(1, "Living", 100.0, "Normal", {}, 1));
  EXPECT_EQ(endStop().second, "NO ZONES AVAILABLE FOR TEMPERATURE OUTPUT. RUN STOPPED");
  read(zoneCard(2, "Bed", 40.0));
  read(itemCard(1, 41, {20.0, 0.5, 0.3}));
  read(itemCard(2, 41, {20.0, 0.5, 0.3}));
  read(itemCard(3, 41, {20.0, 0.5, 0.3}));
  // Cooling in zone 2 and heating in zone 3 are each enough to list a zone as conditioned; zone 1
  // has neither and is left out.
  read(itemCard(2, 503, std::vector<double>(12, 25.0), 1));
  read(itemCard(3, 501, std::vector<double>(12, 20.0), 1));
  EXPECT_EQ(endStop().second, "(no stop)");
  EXPECT_EQ(s.sysa.ncondz, 2);
  EXPECT_EQ(s.sysa.condz(1), 2);
  EXPECT_EQ(s.sysa.condz(2), 3);

  // Zone 3 gets a ventilation opening and then, on card 605, ventilation control values with 0.1
  // in the last field. Both cards are accepted alone; the conflict is found at the end of the
  // deck.
  read(itemCard(3, 301, {0.5, 0.6, 100, 0.0, 1.0}));
  read(" 3  3605     9    17  24.0  21.0   0.0   0.1");
  const auto stop = endStop();
  EXPECT_EQ(stop.first, " CONFLICTING VENTILATION DATA, ZONE            3");
}

TEST_F(ZoneCards, AirGapTakesThePartitionLayer) {
  // The tables are filled by hand in place of construction and material cards: the second layer of
  // construction 60 is the gap, with a different resistance for each direction.
  s.bss.lmat(60, 2) = 50;
  s.cr.mres(50) = 0.5f;
  s.cr.mres2(50) = 0.3f;
  read(zoneCard(5, "Gap", 2.0, "AirGpT", {4}, 1));
  read(itemCard(5, 60, {12.0, 0.5, 3, 0.0}));  // not towards the bottom zone
  EXPECT_FLOAT_EQ(s.airgaps.area(5), 0.0f);
  // Zone 4 is the one the zone card named, so this partition supplies the gap's resistances and
  // its area of 12.5.
  read(itemCard(5, 60, {12.5, 0.5, 4, 0.0}));
  EXPECT_FLOAT_EQ(s.airgaps.res1(5), 0.5f);
  EXPECT_FLOAT_EQ(s.airgaps.res2(5), 0.3f);
  EXPECT_FLOAT_EQ(s.airgaps.area(5), 12.5f);
  EXPECT_EQ(s.bss.ownslot(4), 1);
}

}  // namespace
