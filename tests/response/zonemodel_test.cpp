/*
 * Checks the zone set-up on small buildings put straight into the engine state. Three of its steps
 * are run singly: distributeSolar treats a glazed zone as a box and writes solar shares back into
 * its elements, setupSpecialZones derives the geometry of roof spaces and subfloors, and zonePaths
 * turns elements into records of item codes and weights. The last test runs buildDerivedTables and
 * reads the records back from tape52. Each model has to be filled before its step runs, because
 * input and results share the same m.s.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "deck/deck.h"
#include "model.h"
#include "base/stop.h"
#include "response/zonemodel.h"

using namespace kelvra;

namespace {

// Returns the first record of a zone and slot, or null when the zone has no such path. Records
// with a blank name are passed over, so the end record, which repeats a real zone and slot, is
// never the answer. The pointer leads into the caller's vector and lasts only as long as that
// does.
const ZonePath* find(const std::vector<ZonePath>& paths, int zone, int slot) {
  for (const auto& p : paths)
    if (p.zone == zone && p.slot == slot && p.name != std::string(15, ' ')) return &p;
  return nullptr;
}

// A zone of floor area 16 and volume 40 (height 2.5) whose walls give the perimeter asked for.
TEST(ZoneModel, SolarBoxSides) {
  // The sides solve l1 + l2 = perimeter / 2 and l1 * l2 = 16. Wall 48 gives perimeter 20, hence 2
  // and 8. Wall 28 gives perimeter 12, and no rectangle of area 16 has so short an outline; the
  // sides are then 4 * 16 / 12 = 5.33 and 12 / 4 = 3, which keep the area.
  struct Case {
    float wallArea;  // with a 2 m2 window: perimeter = (wall + 2) / 2.5
    float l1, l2;
  } cases[] = {{38.0f, 4.0f, 4.0f}, {48.0f, 2.0f, 8.0f}, {28.0f, 4.0f * 16.0f / 12.0f, 3.0f}};
  for (const auto& c : cases) {
    Model m;
    m.zone(1, "LIVING", 40.0f);
    m.s.bss.estsg(1) = 1;
    // The position that element returns is the first index of the element arrays; the zone is the
    // second.
    const int w = m.element(1, 1, 2.0f);
    m.s.bss.elheight(w, 1) = 1.0f;
    m.element(1, 21, c.wallArea, 0.4f);
    m.element(1, 41, 16.0f, 0.7f);
    m.element(1, 171, 16.0f, 0.3f);
    distributeSolar(m.s);
    // The box has its shorter side in l1, whichever way round the case lists them.
    EXPECT_NEAR(m.s.win.l1, std::min(c.l1, c.l2), 1e-5) << c.wallArea;
    EXPECT_NEAR(m.s.win.l2, std::max(c.l1, c.l2), 1e-5) << c.wallArea;
    EXPECT_NEAR(m.s.win.l3, 2.5f, 1e-6);
  }
}

// The sun falls on the floor first, which absorbs 0.7 of it; the remaining 0.3 is spread by row 5
// of the exchange matrix. The elements start with a share of 0, so what is read here was written
// by distributeSolar.
TEST(ZoneModel, SolarFractionsFromTheFloor) {
  Model m;
  m.zone(1, "LIVING", 40.0f);
  m.s.bss.estsg(1) = 1;
  const int w = m.element(1, 1, 2.0f);
  m.s.bss.elheight(w, 1) = 1.0f;
  const int wall = m.element(1, 21, 38.0f, 0.4f);
  const int floor = m.element(1, 41, 16.0f, 0.7f);
  const int ceiling = m.element(1, 171, 16.0f, 0.3f);
  distributeSolar(m.s);
  const FMatrix& b = m.s.exchange.b;
  const float wallShare = m.s.bss.elshgf(wall, 1), floorShare = m.s.bss.elshgf(floor, 1),
              ceilShare = m.s.bss.elshgf(ceiling, 1);
  EXPECT_NEAR(floorShare, 0.3 * b(5, 5) + 0.7, 1e-6);
  EXPECT_NEAR(ceilShare, 0.3 * b(5, 4), 1e-6);
  // Four columns of the row count as wall; column 6 is left out because it is the window's loss.
  EXPECT_NEAR(wallShare, 0.3 * (b(5, 1) + b(5, 2) + b(5, 3) + b(5, 7)), 1e-6);
  // What is not lost back through the window is absorbed by the room.
  EXPECT_NEAR(wallShare + floorShare + ceilShare + 0.3 * b(5, 6), 1.0, 1e-4);
}

// Construction 1 makes the zone glazed, and no floor element is given, so the box has no base area
// to work from.
TEST(ZoneModel, GlazingWithoutFloorStops) {
  Model m;
  m.zone(2, "ROOM", 30.0f);
  m.s.bss.estsg(2) = 1;
  m.element(2, 1, 2.0f);
  m.element(2, 21, 20.0f);
  try {
    distributeSolar(m.s);
    FAIL() << "no stop";
  } catch (const EngineStop& e) {
    EXPECT_NE(e.messageLines().find("HAS GLAZING BUT ZERO FLOOR AREA OR VOLUME. CALCULATION STOPPED"),
              std::string::npos);
  }
}

class TwoZones : public ::testing::Test {
 protected:
  void SetUp() override {
    m.zone(1, "LIVING", 50.0f);
    m.zone(2, "BED", 30.0f);
    m.s.wininf.infa(1) = 0.5f;
    // Marks zone 1 for a heat input of its own, which gives it slot 452; zone 2 is left unmarked.
    m.s.bss.ownslot(1) = 1;
    m.element(1, 1, 2.0f, 0.0f, 0.0f);
    m.element(1, 21, 12.0f, 0.5f, 0.2f);
    const int p = m.roofPath(0.0f, 20.0f);
    // Both roof elements lie on the same roof path, so they must end up in one record.
    for (int k = 0; k < 2; ++k) {
      const int e = m.element(1, 31, 8.0f + k, 0.5f, 0.1f);
      m.s.bss.elpath(e, 1) = p;
    }
    m.element(1, 41, 20.0f, 0.6f, 0.5f);
    m.element(1, 51, 10.0f, 0.6f, 0.1f, 2);
    m.element(1, 111, 0.0f, 0.6f, 0.1f, 2);  // no area: no item
    m.element(2, 81, 10.0f, 0.6f, 0.35f, 1);
  }
  Model m;
};

TEST_F(TwoZones, PathRecords) {
  const auto paths = zonePaths(m.s);
  // Infiltration conductance: 25 / 1.0125 * 0.33534539, about 8.28.
  const double g = 50.0 * 0.5 / (0.025 * 0.5 + 1.0) * 0.33534539;
  const ZonePath* self = find(paths, 1, 0);
  ASSERT_TRUE(self);
  EXPECT_EQ(self->name, "LIVING");
  // Slot 0 holds the zone's own side: 22 for infiltration, 100 + construction for the window, 500
  // + construction for the opaque elements, then 2600 weighted with the volume. Code 11 closes
  // every record checked here.
  EXPECT_EQ(self->codes, (std::vector<int>{22, 101, 521, 531, 531, 541, 551, 2600, 11}));
  EXPECT_NEAR(self->weights[0], g, 1e-4);
  EXPECT_FLOAT_EQ(self->weights[7], 50.0f);
  const ZonePath* outdoor = find(paths, 1, 1);
  ASSERT_TRUE(outdoor);
  // Floor 41 stands beside the window here as 741, whereas wall 21 has slot 102 to itself.
  EXPECT_EQ(outdoor->codes, (std::vector<int>{21, 301, 741, 11}));
  const ZonePath* roof = find(paths, 1, 2);
  ASSERT_TRUE(roof);
  EXPECT_EQ(roof->codes, (std::vector<int>{731, 731, 11}));
  // Weights run parallel to the codes: one area for each roof, and 0 for the closing 11.
  EXPECT_EQ(roof->weights, (std::vector<float>{8.0f, 9.0f, 0.0f}));
  ASSERT_TRUE(find(paths, 1, 102));
  EXPECT_EQ(find(paths, 1, 102)->codes, (std::vector<int>{721, 11}));
  // Slots of a source zone z are counted from a base: 301 + z for its sun, 451 + z for its heat
  // input, 601 + z for its air as a neighbour.
  const ZonePath* solar = find(paths, 1, 302);
  ASSERT_TRUE(solar);
  EXPECT_EQ(solar->codes, (std::vector<int>{921, 931, 931, 941, 951, 11}));
  ASSERT_TRUE(find(paths, 1, 452));
  EXPECT_EQ(find(paths, 1, 452)->codes, (std::vector<int>{31, 11}));
  ASSERT_TRUE(find(paths, 1, 603));
  EXPECT_EQ(find(paths, 1, 603)->codes, (std::vector<int>{751, 11}));
  EXPECT_EQ(find(paths, 1, 303), nullptr);  // zone 2 has no glazing
  // Zone 2: no window, so no solar slot of its own; its ceiling couples it to zone 1, and zone 1's
  // sun reaches it through that ceiling with the solar fraction of zone 1's facing floor.
  EXPECT_EQ(find(paths, 2, 303), nullptr);
  ASSERT_TRUE(find(paths, 2, 302));
  EXPECT_EQ(find(paths, 2, 302)->codes, (std::vector<int>{1181, 11}));
  EXPECT_FLOAT_EQ(find(paths, 2, 302)->weights[0], 0.1f);
  EXPECT_EQ(find(paths, 2, 602)->codes, (std::vector<int>{781, 11}));
  EXPECT_EQ(find(paths, 2, 1), nullptr);
  EXPECT_EQ(find(paths, 2, 0)->codes, (std::vector<int>{581, 2600, 11}));
  // The end record repeats the last record under a blank name.
  const ZonePath& end = paths.back();
  EXPECT_EQ(end.name, std::string(15, ' '));
  EXPECT_EQ(end.zone, 2);
  EXPECT_EQ(end.slot, 0);
  EXPECT_EQ(end.codes, paths[paths.size() - 2].codes);
}

// The facing element is found by its area: 10.5 against 10 is no match. The record stays in place,
// but with weight 0 instead of 0.1.
TEST_F(TwoZones, NeighbourSunWithoutFacingElementWeighsNothing) {
  m.s.bss.elarea(1, 2) = 10.5f;  // zone 2's ceiling no longer matches zone 1's floor exactly
  const auto paths = zonePaths(m.s);
  ASSERT_TRUE(find(paths, 2, 302));
  EXPECT_EQ(find(paths, 2, 302)->weights[0], 0.0f);
}

// A roof space, zone 3, between the ceiling of zone 1 and roof zone 2. Zone 2 gets no roof
// elements here; each test adds those it needs.
class RoofSpace : public ::testing::Test {
 protected:
  void SetUp() override {
    m.material(5, 0.0f, 0.25f, false);
    m.construction(81, {{906, 0.0f}, {5, 0.0f}, {903, 0.0f}});
    m.construction(52, {{906, 0.0f}, {5, 0.0f}, {903, 0.0f}});
    m.zone(1, "LIVING", 250.0f);
    m.zone(2, "ROOF", 1.0f);
    m.zone(3, "ROOFSPACE", 40.0f, "RoofSA");
    m.s.specialzones.ceilz(3) = 1;
    m.s.specialzones.roofz(3) = 2;
    m.element(3, 81, 60.0f, 0.5f, 0.0f, 1);
    m.element(3, 81, 40.0f, 0.5f, 0.0f, 1);
    m.element(3, 52, 110.0f, 0.5f, 0.0f, 2);
    m.element(2, 52, 100.0f, 0.5f, 0.0f, 1);
  }
  Model m;
};

TEST_F(RoofSpace, Geometry) {
  const int p1 = m.roofPath(0.0f, 20.0f), p2 = m.roofPath(180.0f, 40.0f);
  m.s.bss.elpath(m.element(2, 31, 60.0f), 2) = p1;
  m.s.bss.elpath(m.element(2, 31, 60.0f), 2) = p2;
  setupSpecialZones(m.s);
  const Roofspaces& r = m.s.roofspaces;
  // Ceiling 60 + 40 = 100, taken as a square of side 10. Each conductance is 1 / 0.25 = 4.
  EXPECT_FLOAT_EQ(r.ac(3), 100.0f);
  EXPECT_FLOAT_EQ(r.lc(3), 10.0f);
  EXPECT_FLOAT_EQ(r.ar(3), 110.0f);
  EXPECT_FLOAT_EQ(r.hc0(3), 4.0f);
  EXPECT_FLOAT_EQ(r.hr0(3), 4.0f);
  EXPECT_FLOAT_EQ(r.hx0(3), 4.0f);
  // The mean of 20 and 40 degrees; both roofs have the same area.
  EXPECT_FLOAT_EQ(r.pitch(3), 30.0f);
  EXPECT_NEAR(r.lr(3), 5.0 / std::cos(30.0 * 0.017453292), 1e-4);
  // The section is a triangle over the side of 10: half of it, 5, times the rise 5 * tan(30),
  // about 14.43. The zone volume of 40 plays no part.
  EXPECT_NEAR(r.sect(3), 25.0 * std::tan(30.0 * 0.017453292), 1e-3);
  // The roof space's heat balance carries the second lumped capacity.
  const auto paths = zonePaths(m.s);
  EXPECT_EQ(find(paths, 3, 0)->codes.back(), 11);
  EXPECT_EQ(find(paths, 3, 0)->codes[find(paths, 3, 0)->codes.size() - 2], 2601);
}

TEST_F(RoofSpace, RoofZoneWithoutRoofsStops) {
  try {
    setupSpecialZones(m.s);
    FAIL() << "no stop";
  } catch (const EngineStop& e) {
    EXPECT_EQ(e.messageLines(), " ZONE            2 HAS NO ROOFS");
  }
}

// At 90 degrees the cosine under the roof length vanishes and the tangent in the section has no
// bound.
TEST_F(RoofSpace, SteepRoofStops) {
  m.s.bss.elpath(m.element(2, 31, 60.0f), 2) = m.roofPath(0.0f, 90.0f);
  EXPECT_THROW(setupSpecialZones(m.s), EngineStop);
}

TEST(ZoneModel, SubfloorGeometry) {
  Model m;
  m.material(5, 0.0f, 0.5f, false);
  m.construction(60, {{906, 0.0f}, {5, 0.0f}, {903, 0.0f}});
  m.zone(1, "LIVING", 250.0f);
  m.zone(2, "GROUND", 1.0f);
  m.zone(3, "SUBFLOOR", 36.0f, "SubFlA");
  m.s.specialzones.florz(3) = 1;
  m.s.specialzones.grndz(3) = 2;
  m.element(3, 60, 64.0f, 0.5f, 0.0f, 2);
  m.element(3, 60, 36.0f, 0.5f, 0.0f, 2);
  m.element(3, 60, 50.0f, 0.5f, 0.0f, 1);
  m.element(3, 60, 31.0f, 0.5f, 0.0f, 1);
  m.element(1, 60, 81.0f, 0.5f, 0.0f, 2);
  setupSpecialZones(m.s);
  const Subflspaces& f = m.s.subflspaces;
  EXPECT_FLOAT_EQ(f.ag(3), 100.0f);
  EXPECT_FLOAT_EQ(f.lg(3), 10.0f);
  EXPECT_FLOAT_EQ(f.af(3), 81.0f);
  EXPECT_FLOAT_EQ(f.lf(3), 9.0f);
  EXPECT_FLOAT_EQ(f.hg0(3), 2.0f);
  EXPECT_FLOAT_EQ(f.hx0(3), 2.0f);
  // Volume over ground side, 36 / 10; the floor side of 9 would give 4.
  EXPECT_FLOAT_EQ(f.sect(3), 3.6f);
}

TEST(ZoneModel, DerivedTablesLandOnTape52) {
  Model m;
  m.material(5, 800.0f, 1.0f);
  m.construction(21, {{5, 100.0f}});
  m.zone(1, "", 40.0f);
  m.element(1, 21, 10.0f);
  buildDerivedTables(m.s);
  m.s.files.tape52.rewind();
  std::vector<unsigned char> bytes;
  int records = 0;
  std::string lastName;
  while (m.s.files.tape52.read(bytes)) {
    ++records;
    // The first four records belong to the constructions. From the fifth on, a number and a
    // 15-character name lead each record, and the last name read is that of the end record.
    if (records >= 5) {
      RecordReader r(bytes);
      r.getInt();
      lastName = r.getText(15);
    }
  }
  // One construction, two lumped capacities, the end of the constructions, zone 1 slots 0 and
  // 102, and the end record.
  EXPECT_EQ(records, 7);
  EXPECT_EQ(lastName, std::string(15, ' '));
  // nb is indexed by slot + 1: slots 0 and 102 are in use, slot 1 is not.
  EXPECT_EQ(m.s.common.nb(1), 1);
  EXPECT_EQ(m.s.common.nb(103), 1);
  EXPECT_EQ(m.s.common.nb(2), 0);
}

}  // namespace
