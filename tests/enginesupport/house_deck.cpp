// The ventilated house: a living zone and a bedroom with natural ventilation, a roof space, a
// subfloor and a skillion roof with an air gap, each split into its surface zones as the rating
// program writes them. Its weather file is LIB\WEATHER\CLIMAT01.TXT, its hourly temperature file
// Temperatures/house.tem.
#include "house_deck.h"

#include <cstdio>

#include "fixtures.h"

namespace {

// Eight characters and the terminator just fill the buffer, so number may have at most three
// digits; rest then starts at column 9.
std::string card(int number, const std::string& rest) {
  char head[9];
  std::snprintf(head, sizeof head, " 1%3d   ", number);
  return std::string(head) + rest;
}

// A wall of two layers whose second is a film: the zone model's reference conductance is 1 / R.
std::string filmWall(int c, int material) { return opaqueCard(c, {{70, 0.0}, {material, 0.0}}); }

}  // namespace

// Lists the project cards, the materials, each construction's name card followed by its layer
// card, then each zone card followed by its items, and the closing card. A surface item's number
// is the number of a construction defined above. A surface between two zones is entered in both
// with equal area, each naming the other. Where the layers are not symmetrical, the far side uses
// a construction with the reverse order, such as 81 seen from the living zone and 52 from above.
std::vector<std::string> houseDeck() {
  std::vector<std::string> d = {
      "C  House with a roof space, a subfloor and an air gap",
      " 1  1   Ventilated house                    1/7/24    Sydney      2003000000000",
      " 1  2   LIB\\WEATHER\\CLIMAT01.TXT",
      " 1  3     -339  1512  1500",
      " 1  7   output.txt",
      " 1  9   Temperatures/house.tem",
      " 1 10   energy.txt",
      card(12, fields({100, 10, 0.0001, 0.001, 0.8, 5, 50, 0.001, 50, 0.001, 0.5}, 8, 5)),
      " 1 13  1" + fields({0.7, 0.4, -0.3, -0.5, -0.5, -0.3, 0.4, 0.7}),
      " 1 13  2" + fields({-0.5, -0.3, 0.4, 0.7, 0.7, 0.4, -0.3, -0.5}),
      card(14, fields({0.5})),
      " 1 15     0.20" + fields({55.0, 32.0, 0.0, 0.0, 0.0, 0.0, 55.0}),
      card(26, fields({3, 2.5})),
      materialCard(10, 1500.0, 1.2, 1.0, 1, "Brick"),
      materialCard(20, 850.0, 5.8, 0.0, 1, "Plasterboard"),
      materialCard(44, 1800.0, 0.8, 0.0, 1, "Ground fill"),
      materialCard(45, 2300.0, 0.7, 0.0, 1, "Concrete"),
      materialCard(60, 30.0, 25.0, 0.0, 1, "Glass fibre batts"),
      materialCard(61, 1000.0, 7.0, 0.0, 1, "Timber"),
      materialCard(70, 0.0, 0.001, 0.0, 0, "Surface"),
      materialCard(71, 0.0, 0.4, 0.0, 0, "Roof space to roof"),
      materialCard(72, 0.0, 0.5, 0.0, 0, "Roof space to ceilings"),
      materialCard(73, 0.0, 0.222, 0.0, 0, "Roof space radiant"),
      materialCard(74, 0.0, 0.5, 0.0, 0, "Subfloor to ground"),
      materialCard(75, 0.0, 0.66, 0.0, 0, "Subfloor to floors"),
      materialCard(76, 0.0, 0.222, 0.0, 0, "Subfloor radiant"),
      materialCard(77, 0.0, 0.4, 0.5, 0, "Reflective air gap"),
      nameCard(21, "Brick veneer"), opaqueCard(21, {{10, 110.0}, {60, 90.0}, {20, 10.0}}),
      nameCard(31, "Roof tiles"), opaqueCard(31, {{10, 20.0}}),
      nameCard(32, "Metal deck"), opaqueCard(32, {{10, 10.0}}),
      nameCard(41, "Slab on ground"), opaqueCard(41, {{44, 100.0}, {45, 100.0}}),
      nameCard(42, "Ground"), opaqueCard(42, {{44, 200.0}}),
      nameCard(52, "Ceiling from above"), opaqueCard(52, {{60, 150.0}, {20, 10.0}}),
      nameCard(53, "Timber floor"), opaqueCard(53, {{61, 19.0}}),
      nameCard(54, "Skillion lining from above"), opaqueCard(54, {{60, 90.0}, {20, 10.0}}),
      nameCard(81, "Ceiling"), opaqueCard(81, {{20, 10.0}, {60, 150.0}}),
      nameCard(82, "Timber floor from below"), opaqueCard(82, {{61, 19.0}}),
      nameCard(84, "Skillion lining"), opaqueCard(84, {{20, 10.0}, {60, 90.0}}),
      nameCard(111, "Partition"), opaqueCard(111, {{20, 10.0}, {60, 50.0}, {20, 10.0}}),
      nameCard(112, "Roofspace - ToAbove"), filmWall(112, 71),
      nameCard(113, "Roofspace - ToBelow"), filmWall(113, 72),
      nameCard(114, "Subfloor - ToBelow"), filmWall(114, 74),
      nameCard(115, "Subfloor - ToAbove"), filmWall(115, 75),
      nameCard(116, "Roofspace - RadiantNonReflective"), filmWall(116, 73),
      nameCard(117, "Subfloor - RadiantNonReflective"), filmWall(117, 76),
      nameCard(118, "Air gap"), filmWall(118, 77),
  };
  // Cards go out in the order of the calls, so a zone's items must follow its own zone card.
  auto z = [&](const std::string& c) { d.push_back(c); };
  auto wall = [&](int zone, double width, double azim) {
    // The walls are all 2.4 m high and the third value is the area: a width of 8.0 gives 2.4, 8.0,
    // 19.2.
    z(itemCard(zone, 21, {2.4, width, 2.4 * width, azim, 0.6, 0.5, 0.9, 0, 0, 0, 0, 0, 0.1, 0}));
  };
  // Cards 401 to 504 come in pairs of twelve values, 24 for each pair. Only the pair 501 and 502
  // varies: six zeros, then 20.0 for the other eighteen.
  auto schedules = [&](int zone, double gain) {
    z(itemCard(zone, 401, std::vector<double>(12, gain), 1));
    z(itemCard(zone, 402, std::vector<double>(12, gain), 1));
    z(itemCard(zone, 403, std::vector<double>(12, 50.0), 1));
    z(itemCard(zone, 404, std::vector<double>(12, 50.0), 1));
    z(itemCard(zone, 501, {0, 0, 0, 0, 0, 0, 20, 20, 20, 20, 20, 20}, 1));
    z(itemCard(zone, 502, std::vector<double>(12, 20.0), 1));
    z(itemCard(zone, 503, std::vector<double>(12, 25.0), 1));
    z(itemCard(zone, 504, std::vector<double>(12, 25.0), 1));
    // Item 300 has thirteen values like an opening card and takes the number just before the first
    // opening, 301.
    z(itemCard(zone, 300, {0.0, 2.4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    z(itemCard(zone, 605, {0, 24, 23, 21, 0, 0}, 0));
  };
  // Width, Cd, Perc, Low, High, CpIndx, Type, Expon, AdjZon, ConTyp, MidHt, Contrl, Louvre
  auto opening = [&](int zone, int k, double width, double cp, int adj) {
    // An adj of 0 makes an outside opening from 0.9 to 2.1 with ConTyp 0. Otherwise it is an inner
    // one from floor level to 2.0 with ConTyp 1, and its calls pass a cp of -1 in place of 1 or 2,
    // the numbers on the two card 13 lines above.
    z(itemCard(zone, 300 + k, {width, 0.6, 100, adj ? 0.0 : 0.9, adj ? 2.0 : 2.1, cp, 1, 0.5,
                                static_cast<double>(adj), adj ? 1.0 : 0.0, 0, 0, 0}));
  };

  // 1 living: 8 m x 5 m under the roof space, over the subfloor.
  z(zoneCard(1, "LIVING", 96.0, "Normal", {}, 0, 0.5, 0.1, 0.8));
  // Three outside walls only: the fourth side is the 12.0 partition to zone 10, 5 m by 2.4 m. The
  // zone volume of 96.0 is 8 x 5 x 2.4.
  wall(1, 8.0, 0.0);
  wall(1, 8.0, 180.0);
  wall(1, 5.0, 270.0);
  z(itemCard(1, 111, {12.0, 0.5, 10, 0.0}));
  // The ceiling and the floor name surface zones 5 and 6, not the roof space 2 and subfloor 3
  // behind them; those are reached through the film walls 113 and 115.
  z(itemCard(1, 81, {40.0, 0.5, 5, 0.0}));
  z(itemCard(1, 53, {40.0, 0.5, 6, 0.6}));
  schedules(1, 300.0);
  opening(1, 1, 1.2, 1, 0);
  opening(1, 2, 1.2, 2, 0);
  // The same doorway is opening 2 of the bedroom, so a change to its width belongs in both places.
  opening(1, 3, 0.8, -1, 10);
  // 2 roof space, 3 subfloor.
  z(zoneCard(2, "ROOFSPACE", 30.0, "RoofSA", {5, 4, 0.9}, 0, 3.0, 0.0, 1.0));
  // The area is that of both roof slopes together, 2 x 21.65, and must match item 112 of zone 4.
  z(itemCard(2, 112, {43.3, 0.5, 4, 0.0}));
  z(itemCard(2, 113, {40.0, 0.5, 5, 0.0}));
  z(zoneCard(3, "SUBFLOOR", 24.0, "SubFlA", {6, 7, 0.9}, 0, 2.0, 0.0, 0.5));
  z(itemCard(3, 114, {40.0, 0.5, 7, 0.0}));
  z(itemCard(3, 115, {40.0, 0.5, 6, 0.0}));
  // 4 underside of roof, 5 top of ceilings, 6 underside of floors, 7 top of ground.
  z(zoneCard(4, "UNDERSIDE ROOF", 0.0, "Normal", {}, 1));
  // Each slope covers half of the 40 m2 ceiling: 20 / cos(22.5) is 21.65.
  z(itemCard(4, 31, {21.65, 0.0, 22.5, 0.7, 0.3, 0.9, 0.0}));
  z(itemCard(4, 31, {21.65, 180.0, 22.5, 0.7, 0.3, 0.9, 0.0}));
  z(itemCard(4, 112, {43.3, 0.5, 2, 0.0}));
  // The radiant link joins zones 4 and 5 directly, past the roof space air in zone 2, and is
  // entered again under zone 5.
  z(itemCard(4, 116, {40.0, 0.5, 5, 0.0}));
  z(zoneCard(5, "TOP CEILINGS", 0.0, "Normal", {}, 1));
  z(itemCard(5, 52, {40.0, 0.5, 1, 0.0}));
  z(itemCard(5, 113, {40.0, 0.5, 2, 0.0}));
  z(itemCard(5, 116, {40.0, 0.5, 4, 0.0}));
  z(zoneCard(6, "UNDER FLOORS", 0.0, "Normal", {}, 1));
  z(itemCard(6, 82, {40.0, 0.5, 1, 0.0}));
  z(itemCard(6, 115, {40.0, 0.5, 3, 0.0}));
  z(itemCard(6, 117, {40.0, 0.5, 7, 0.0}));
  z(zoneCard(7, "TOP GROUND", 0.0, "Normal", {}, 1));
  z(itemCard(7, 114, {40.0, 0.5, 3, 0.0}));
  z(itemCard(7, 117, {40.0, 0.5, 6, 0.0}));
  // The ground and slab items have three values, because no neighbour zone number is given.
  z(itemCard(7, 42, {40.0, 0.5, 0.0}));
  // 8 and 9: the air gap of the bedroom's skillion roof.
  z(zoneCard(8, "Air Gap Top 1", 0.6, "AirGpT", {9}, 1));
  // The 15.0 is the bedroom's 3 m x 5 m plan area, used for each layer of the skillion roof down
  // to its lining.
  z(itemCard(8, 32, {15.0, 90.0, 5.0, 0.6, 0.3, 0.9, 0.0}));
  z(itemCard(8, 118, {15.0, 0.5, 9, 0.0}));
  z(zoneCard(9, "Air Gap Bot 1", 0.6, "Normal", {}, 1));
  z(itemCard(9, 118, {15.0, 0.5, 8, 0.0}));
  // Construction 54 is the lining seen from the gap; the bedroom enters it as 84 with the layers
  // reversed.
  z(itemCard(9, 54, {15.0, 0.5, 10, 0.0}));
  // 10 bedroom: 3 m x 5 m on a slab, beside the living zone.
  z(zoneCard(10, "BEDROOM", 36.0, "Normal", {}, 0, 0.5, 0.1, 0.8));
  wall(10, 3.0, 0.0);
  wall(10, 3.0, 180.0);
  wall(10, 5.0, 90.0);
  // The other side of the living zone's partition, which takes the place of a fourth outside wall
  // here.
  z(itemCard(10, 111, {12.0, 0.5, 1, 0.0}));
  z(itemCard(10, 84, {15.0, 0.5, 9, 0.0}));
  z(itemCard(10, 41, {15.0, 0.5, 0.6}));
  schedules(10, 100.0);
  opening(10, 1, 0.8, 2, 0);
  opening(10, 2, 0.8, -1, 1);
  d.push_back(" 9");
  return d;
}
