/*
 * Builds the input deck as a list of text lines: project data, then materials, then constructions,
 * then one group of cards per zone, and a closing card. Later cards refer to earlier ones by
 * number: the opaque cards name materials such as 10 and 60, and the zone items name constructions
 * such as 21 and 31.
 */
#include "year_deck.h"

#include "fixtures.h"

std::vector<std::string> yearDeck(int n) {
  std::vector<std::string> d = {
      "C  Data type 1: Project data",
      " 1  1   Year test                           1/7/24    Sydney      2003000000000",
      " 1  2   LIB\\WEATHER\\CLIMAT01.TXT",
      " 1  3     -339  1512  1500",
      " 1  7   output.txt",
      " 1  9   Temperatures/year.tem",
      " 1 10   energy.txt",
      " 1 15     0.20" + fields({20.0 * n, 18.0 + 10.0 * n, 0.0, 0.0, 0.0, 0.0, 20.0 * n}),
      "C  Data type 2: Materials and constructions",
      materialCard(10, 1500.0, 1.2, 1.0, 1, "Brick"),
      materialCard(20, 850.0, 5.8, 0.0, 1, "Plasterboard"),
      materialCard(44, 1800.0, 0.8, 0.0, 1, "Ground fill"),
      materialCard(45, 2300.0, 0.7, 0.0, 1, "Concrete"),
      materialCard(60, 30.0, 25.0, 0.0, 1, "Glass fibre batts"),
      nameCard(21, "Brick veneer"),
      opaqueCard(21, {{10, 110.0}, {60, 90.0}, {20, 10.0}}),
      nameCard(31, "Tiled roof with batts"),
      opaqueCard(31, {{10, 20.0}, {60, 150.0}, {20, 10.0}}),
      nameCard(41, "Slab on ground"),
      opaqueCard(41, {{44, 100.0}, {45, 100.0}}),
      nameCard(111, "Plasterboard partition"),
      opaqueCard(111, {{20, 10.0}, {60, 50.0}, {20, 10.0}}),
      "C  Data type 3: Zones",
  };
  // The cards hold products of the zone's sizes: volume 5 * 4 * 2.4 = 48, walls 2.4 * 5 = 12 and
  // 2.4 * 4 = 9.6, roof and floor 5 * 4 = 20. A new size has to be changed in each of them.
  for (int z = 1; z <= n; ++z) {
    d.push_back(zoneCard(z, "ZONE " + std::to_string(z), 48.0, "Normal", {}, 0, 0.5, 0.1, 0.8));
    // North and south walls 5 m long, the end walls 4 m at the two ends of the row.
    d.push_back(itemCard(z, 21, {2.4, 5.0, 12.0, 0.0, 0.6, 0.5, 0.9, 0, 0, 0, 0, 0, 0.1, 0}));
    d.push_back(itemCard(z, 21, {2.4, 5.0, 12.0, 180.0, 0.6, 0.5, 0.9, 0, 0, 0, 0, 0, 0.1, 0}));
    // With n = 1 both end walls belong to the same zone.
    if (z == 1) d.push_back(itemCard(z, 21, {2.4, 4.0, 9.6, 270.0, 0.6, 0.5, 0.9, 0, 0, 0, 0, 0, 0.1, 0}));
    if (z == n) d.push_back(itemCard(z, 21, {2.4, 4.0, 9.6, 90.0, 0.6, 0.5, 0.9, 0, 0, 0, 0, 0, 0.1, 0}));
    // A partition is listed from both sides, each card naming the neighbour: for n = 3, zone 2
    // names zones 1 and 3. With n = 1 there is none.
    if (z > 1) d.push_back(itemCard(z, 111, {9.6, 0.5, static_cast<double>(z - 1), 0.0}));
    if (z < n) d.push_back(itemCard(z, 111, {9.6, 0.5, static_cast<double>(z + 1), 0.0}));
    d.push_back(itemCard(z, 31, {20.0, 0.0, 0.0, 0.7, 0.3, 0.9, 0.3}));
    d.push_back(itemCard(z, 41, {20.0, 0.5, 0.6}));
    d.push_back(itemCard(z, 401, std::vector<double>(12, 150.0), 1));
    d.push_back(itemCard(z, 402, std::vector<double>(12, 250.0), 1));
    d.push_back(itemCard(z, 403, std::vector<double>(12, 60.0), 1));
    d.push_back(itemCard(z, 404, std::vector<double>(12, 60.0), 1));
    d.push_back(itemCard(z, 501, std::vector<double>(12, 20.0), 1));
    d.push_back(itemCard(z, 502, std::vector<double>(12, 20.0), 1));
    d.push_back(itemCard(z, 503, std::vector<double>(12, 25.0), 1));
    d.push_back(itemCard(z, 504, std::vector<double>(12, 25.0), 1));
  }
  d.push_back(" 9");
  return d;
}
