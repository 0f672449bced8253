// A whole deck for a one-zone box, read by the engine with its data files.
#include <gtest/gtest.h>

#include <algorithm>

#include "driver.h"
#include "fixtures.h"

using namespace kelvra;

namespace {

// Writes a complete deck with its weather, material and glass files into a test folder, runs the
// engine there and checks the state and the report it leaves. Both tests start from the same
// cards: one runs them as they stand, the other swaps the end card for one that stops the reading
// early. The files have to be in place before the engine runs, because the deck only names them.
// Report lines are matched by a part of their text.
bool anyLineHas(const std::vector<std::string>& lines, const std::string& part) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// The end card must stay last, because a test below takes it off with pop_back. The paths in the
// first cards have to agree with the files writeBoxFiles makes.
std::vector<std::string> boxDeck() {
  std::vector<std::string> d = {
      "C  Data type 1: Project data",
      " 1  1   Box test                            1/7/24    Sydney      2003000000000",
      " 1  2   LIB\\WEATHER\\CLIMAT01.TXT",
      " 1  3     -339  1512  1500",
      " 1  4  1LIB\\WINDOWS\\BOX.BWG",
      " 1  7   output.txt",
      " 1  9   Temperatures/box.tem",
      " 1 10   energy.txt",
      " 1 27   LIB\\MATDATA.BIN",
      "C  Data type 2: Materials and constructions",
      materialCard(60, 30.0, 25.0, 0.0, 1, "Glass fibre batts"),
      nameCard(1, "Aluminium window", "Clear 6 mm"),
      windowCard(1, {{3, 6.0}}, 1, "AL-SG-6", {6.0, 0.2, 0.5}),
      nameCard(21, "Brick veneer"),
      opaqueCard(21, {{10, 110.0}, {50, 0.0}, {20, 10.0}}),
      nameCard(31, "Tiled roof with batts"),
      opaqueCard(31, {{10, 20.0}, {60, 90.0}, {20, 10.0}}),
      nameCard(41, "Slab on ground"),
      opaqueCard(41, {{44, 100.0}, {10, 100.0}}),
      "C  Data type 3: Zones",
      zoneCard(1, "Living", 96.0, "Normal", {}, 0, 0.5, 0.0, 0.8),
  };
  for (double azim : {0.0, 90.0, 180.0, 270.0})
    d.push_back(itemCard(1, 21, {2.4, 6.0, azim == 0.0 ? 12.4 : 14.4, azim, 0.6, 0.5, 0.9, 0, 0, 0, 0, 0, 0.1, 0}));
  d.push_back(itemCard(1, 1, {1.2, 1.8, 0.0}));
  d.push_back(itemCard(1, 31, {40.0, 0.0, 0.0, 0.7, 0.3, 0.9, 0.3}));
  d.push_back(itemCard(1, 41, {40.0, 0.5, 0.6}));
  // The round brackets matter: they give twelve values of 20.0, where braces would give a list of
  // two, 12 and 20.
  d.push_back(itemCard(1, 501, std::vector<double>(12, 20.0), 1));
  d.push_back(itemCard(1, 502, std::vector<double>(12, 20.0), 1));
  d.push_back(" 9");
  return d;
}

void writeBoxFiles(const TestFolder& f) {
  std::string w;
  for (int h = 0; h < 48; ++h) w += "    0101   180100 0000 0 0          000 000\n";
  f.write("LIB/WEATHER/CLIMAT01.TXT", w);
  f.write("Temperatures/.keep", "");
  writeMaterialFile(f, "LIB/MATDATA.BIN", standardMaterials());
  // The glass the deck asks for, AL-SG-6, is deliberately second here, so taking the first entry
  // would show up in the U-value check.
  writeWindowGlass(f, "LIB/WINDOWS/BOX.BWG", {{"AL-DG-6    ", 2, 2.9f}, {"AL-SG-6    ", 1, 5.8f}});
}

TEST(BoxDeck, ReadsCleanlyAndTheReportListsConstructionsAndZones) {
  TestFolder f;
  writeBoxFiles(f);
  f.write("scratch", deckOf(boxDeck()));
  EngineState s(f.path());
  runEngine(s);
  EXPECT_EQ(s.runstatus, 0);
  EXPECT_FALSE(f.exists("errorrpt.txt"));
  EXPECT_FALSE(anyLineHas(s.files.messages.lines(), "Illegal data"));

  EXPECT_EQ(s.zones.nzones, 1);
  // Four walls, one window, one roof and one floor make 7; the 501 and 502 cards add nothing to
  // it.
  EXPECT_EQ(s.bss.nel(1), 7);
  EXPECT_EQ(s.shad.nwall, 4);
  EXPECT_EQ(s.shad.nroof, 1);
  EXPECT_EQ(s.sysa.ncondz, 1);
  // The glass file's 5.8 counts for 0.8 and the window card's 6.0 for its 0.2: 4.64 + 1.2 = 5.84.
  // With the other glass, 2.9, it would be 3.52.
  EXPECT_NEAR(s.wind41.uval(1), 5.8 * 0.8 + 0.2 * 6.0, 1e-5);
  EXPECT_EQ(s.bss.nlay(31), 3);

  const auto report = f.lines("output.txt");
  EXPECT_TRUE(anyLineHas(report, " CONSTRUCTIONS"));
  EXPECT_TRUE(anyLineHas(report, "     1  Aluminium window"));
  EXPECT_TRUE(anyLineHas(report, "    21  Brick veneer"));
  EXPECT_TRUE(anyLineHas(report, "MATERIAL  60  Glass fibre batts"));
  EXPECT_TRUE(anyLineHas(report, " ZONES"));
  EXPECT_TRUE(anyLineHas(report, "     1           Living  Normal      96.0         7        1          0         0"));
}

TEST(BoxDeck, ItemCode250EndsTheReading) {
  auto cards = boxDeck();
  cards.pop_back();  // the end card goes behind the cards that are never read
  // The 1250 is zone 1 followed directly by item code 250.
  cards.push_back(" 3  1250");
  cards.push_back(zoneCard(2, "Never read", 40.0));
  cards.push_back(itemCard(2, 41, {20.0, 0.5, 0.6}));
  cards.push_back(" 9");
  TestFolder f;
  writeBoxFiles(f);
  f.write("scratch", deckOf(cards));
  EngineState s(f.path());
  runEngine(s);
  EXPECT_EQ(s.runstatus, 0);
  // An empty name shows that the zone card behind code 250 was not taken in.
  EXPECT_EQ(s.names.zoneName(2), "");
  EXPECT_EQ(s.zones.nzones, 1);
  // Without the end card's checks no zone is conditioned, although the thermostat cards were read.
  EXPECT_EQ(s.sysa.hvac, 1);
  EXPECT_EQ(s.sysa.ncondz, 0);
  EXPECT_TRUE(f.exists("energy.txt"));
}

}  // namespace
