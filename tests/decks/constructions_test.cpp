/*
 * Checks how construction cards fill the layer, window, skylight, material and name tables, and
 * how faults in glass data files are reported. The fixture writes small material and glass files
 * and names them on project cards; a construction card then finds its glazing by file number and
 * code. The thickness checks share one scheme: glazing and frame give a U-value, the surface films
 * and listed layers are taken off its resistance, and the remainder becomes a closing layer of
 * material 901, 1000 times the remainder in mm. Fault tests use stopOf to turn an engine stop into
 * a value they can compare.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "deck/constructions_deck.h"
#include "deck/deck.h"
#include "fixtures.h"

using namespace kelvra;

namespace {

// The engine state is built from folder.path(), so folder has to stay declared before s: members
// are constructed in declaration order.
class ConstructionCards : public ::testing::Test {
 protected:
  ConstructionCards() : s(folder.path()) {
    // Defaults go in first, and the files are on disk before the cards that name them. The glass
    // files get the numbers 1, 2 and 3, which the window and skylight cards below quote.
    setDeckDefaults(s);
    writeMaterialFile(folder, "LIB/MATS.BIN", standardMaterials());
    writeWindowGlass(folder, "LIB/WINDOWS/TEST.BWG",
                     {{"SG-CLEAR-6 ", 1, 5.8f}, {"DG-LOWE    ", 2, 1.2f}});
    writeWindowGlass(folder, "LIB/WINDOWS/TEST.BRG", {{"RW-DG      ", 2, 2.9f}});
    writeSkylightGlass(folder, "LIB/WINDOWS/TEST.BSG", {{"SKY-DOME", 6.0f, 3.1f, 0.65f}});
    readProjectCard(s, Card(" 1 27   LIB\\MATS.BIN"));
    readProjectCard(s, Card(" 1  4  1LIB\\WINDOWS\\TEST.BWG"));
    readProjectCard(s, Card(" 1  5  2LIB\\WINDOWS\\TEST.BRG"));
    readProjectCard(s, Card(" 1  6  3LIB\\WINDOWS\\TEST.BSG"));
  }
  bool read(const std::string& image) { return readConstructionCard(s, Card(image)); }
  // Hands back the stop a card causes. A card that reads without one gives a placeholder carrying
  // "(no stop)", so a fault that goes unnoticed ends in a failed comparison; an exception of an
  // unrelated type passes through and fails the test.
  EngineStop stopOf(const std::string& image) {
    try {
      read(image);
    } catch (const EngineStop& e) {
      return e;
    }
    return EngineStop("", "(no stop)", "", "");
  }
  TestFolder folder;
  EngineState s;
};

TEST_F(ConstructionCards, WindowWithoutListedLayersIsOneEquivalentLayer) {
  // FrameF 0: the opening's U-value is the glazing's own.
  EXPECT_TRUE(read(windowCard(4, {}, 1, "SG-CLEAR-6", {4.0, 0.0, 0.5})));
  EXPECT_FLOAT_EQ(s.wind41.uval(4), 5.8f);
  EXPECT_EQ(s.bss.iuse(4), 1);
  EXPECT_EQ(s.bss.nlay(4), 1);
  EXPECT_EQ(s.bss.lmat(4, 1), 901);
  // 1/5.8 is 0.1724; less 0.16 for the inside and outside films (0.12 + 0.04) it leaves 0.0124,
  // held as 12.4 mm.
  EXPECT_NEAR(s.bss.lthick(4, 1), 1000.0 * (1.0 / 5.8 - 0.16), 1e-3);
  EXPECT_FLOAT_EQ(s.wind41.glassFraction(4), 1.0f);
  EXPECT_FLOAT_EQ(s.wind41.frameA(4), 0.5f);
  // The glazing data of the file belong to the construction.
  EXPECT_EQ(s.wind41.npanes(4), 1);
  EXPECT_FLOAT_EQ(s.wind41.hiStd(4), 8.3f);
  EXPECT_FLOAT_EQ(s.wind41.trans(4, 10), 0.8f - 0.45f);
}

TEST_F(ConstructionCards, WindowLayersAndFrameGiveTheOverallResistance) {
  read(windowCard(1, {{3, 6.0}}, 1, "SG-CLEAR-6", {4.0, 0.25, 0.5, 0.0, 0.0, 0.0, 0.9}));
  // The frame fraction 0.25 weights the frame's 4.0 against the glazing's 5.8: 4.35 + 1.00 = 5.35.
  const double u = 5.8 * 0.75 + 0.25 * 4.0;
  EXPECT_NEAR(s.wind41.uval(1), u, 1e-5);
  EXPECT_FLOAT_EQ(s.wind41.glassFraction(1), 0.75f);
  EXPECT_FLOAT_EQ(s.wind41.replacement(1, 4), 0.9f);
  ASSERT_EQ(s.bss.nlay(1), 2);
  EXPECT_EQ(s.bss.lmat(1, 1), 3);
  EXPECT_FLOAT_EQ(s.bss.lthick(1, 1), 6.0f);
  EXPECT_EQ(s.bss.lmat(1, 2), 901);
  // 1/5.35 is 0.1869. Taking off 0.16 for the films and 0.006 for the listed 6 mm leaves 0.0209,
  // or 20.9 mm; without that step the listed layer would count twice.
  EXPECT_NEAR(s.bss.lthick(1, 2), 1000.0 * (1.0 / u - 0.16 - 0.006), 1e-3);

  // Five listed layers: a sixth, equivalent one closes the chain. A fixed-resistance pair adds
  // its harmonic mean whatever the thickness; a per-metre pair scales with it.
  read(windowCard(2, {{3, 4.0}, {50, 12.0}, {3, 4.0}, {10, 10.0}, {3, 4.0}}, 1, "DG-LOWE", {3.0, 0.0, 0.5}));
  ASSERT_EQ(s.bss.nlay(2), 6);
  const int mats[6] = {3, 50, 3, 10, 3, 901};
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(s.bss.lmat(2, k), mats[k - 1]) << k;
  // Material 50 has the pair 0.5 and 0.3, so it adds 2 x 0.5 x 0.3 / 0.8 = 0.375 despite its 12
  // mm. Material 10 adds 0.010 x 1.0909 = 0.0109. The sum is 0.5579, and 1/1.2 less that leaves
  // 0.2754, or 275.4 mm.
  const double listed = 0.16 + 0.004 + 2 * 0.5 * 0.3 / 0.8 + 0.004 + 0.010 * 2 * 1.2 * 1.0 / 2.2 + 0.004;
  EXPECT_NEAR(s.bss.lthick(2, 6), 1000.0 * (1.0 / 1.2 - listed), 1e-3);
  EXPECT_EQ(s.wind41.npanes(2), 2);
  EXPECT_FLOAT_EQ(s.wind41.rnode(2, 2), 0.17f);
}

TEST_F(ConstructionCards, SkylightsAndRoofWindows) {
  read(skylightCard(11, {}, 1, 3, "SKY-DOME", {3.0, 0.1}));
  // One tenth frame at 3.0 and nine tenths glazing at 6.0 give 0.3 + 5.4 = 5.7. Construction 11
  // uses entry 1 of the skylight tables and 12 uses entry 2, while the layer tables keep the
  // construction number.
  const double u = 0.1 * 3.0 + 0.9 * 6.0;
  EXPECT_NEAR(s.skylight.uval(1), u, 1e-5);
  EXPECT_EQ(s.skylight.kind(1), 1);
  EXPECT_FLOAT_EQ(s.skylight.frameF(1), 0.1f);
  EXPECT_FLOAT_EQ(s.skylight.glassU(1), 6.0f);
  EXPECT_FLOAT_EQ(s.skylight.udiff(1), 3.1f);
  EXPECT_FLOAT_EQ(s.skylight.diffuser(1), 0.65f);
  EXPECT_FLOAT_EQ(s.skylight.trans(1, 2), 0.7f);
  EXPECT_EQ(s.bss.lmat(11, 1), 901);
  // Here 0.04 is taken off where a window takes off 0.16: 1/5.7 = 0.1754 leaves 0.1354, or 135.4
  // mm.
  EXPECT_NEAR(s.bss.lthick(11, 1), 1000.0 * (1.0 / u - 0.04), 1e-3);

  // A roof window keeps its glazing under its construction number in the window tables and its
  // replacement values in the skylight tables.
  read(skylightCard(12, {{3, 4.0}}, 3, 2, "RW-DG", {2.0, 0.2, 0.4, 1.5, 0.0, 0.0, 0.0}));
  // 2.32 for the glazing and 0.40 for the frame give 2.72. The closing layer is then 0.3676 - 0.04
  // - 0.004 = 0.3236, or 323.6 mm.
  const double ur = 2.9 * 0.8 + 0.2 * 2.0;
  EXPECT_EQ(s.skylight.kind(2), 3);
  EXPECT_NEAR(s.wind41.uval(12), ur, 1e-5);
  EXPECT_FLOAT_EQ(s.wind41.glassFraction(12), 0.8f);
  EXPECT_FLOAT_EQ(s.skylight.replacement(2, 1), 1.5f);
  EXPECT_FLOAT_EQ(s.wind41.replacement(12, 1), 0.0f);
  EXPECT_EQ(s.wind41.npanes(12), 2);
  ASSERT_EQ(s.bss.nlay(12), 2);
  EXPECT_NEAR(s.bss.lthick(12, 2), 1000.0 * (1.0 / ur - 0.04 - 0.004), 1e-3);
}

TEST_F(ConstructionCards, MaterialCards) {
  read(materialCard(10, 1400.0, 0.9, 0.0, 1, "Common brick"));  // replaces the file's entry
  EXPECT_FLOAT_EQ(s.cr.mres(10), 0.9f);
  EXPECT_FLOAT_EQ(s.cr.mres2(10), 0.9f);  // blank mres2 takes mres
  EXPECT_EQ(s.cr.mthick(10), 1);
  EXPECT_EQ(s.mat.name(10).substr(0, 12), "Common brick");
  read(materialCard(77, 0.0, 0.4, 0.2, 0, "Cavity"));
  EXPECT_FLOAT_EQ(s.cr.mres2(77), 0.2f);
  EXPECT_EQ(s.cr.mthick(77), 0);
  // A per-metre material scales with the layer: 10 mm of resistivity 0.9 adds 0.009.
  read(materialCard(78, 0.0, 0.9, 0.0, 5, "Per metre"));
  // Material 78 has to be read before this card, because the closing thickness is worked out while
  // the window card is read. Its flag of 5 counts as per metre just as 1 does. What remains is
  // 0.1724 - 0.169 = 0.0034, or 3.4 mm.
  read(windowCard(3, {{78, 10.0}}, 1, "SG-CLEAR-6", {0.0, 0.0, 0.0}));
  EXPECT_NEAR(s.bss.lthick(3, 2), 1000.0 * (1.0 / 5.8 - 0.16 - 0.009), 1e-3);
  // Material numbers run from 1 to 999; these two are the nearest values outside.
  EXPECT_THROW(read(materialCard(0, 1.0, 1.0, 0.0, 0, "zero")), IllegalData);
  EXPECT_THROW(read(materialCard(1000, 1.0, 1.0, 0.0, 0, "too high")), IllegalData);
}

TEST_F(ConstructionCards, OpaqueCardsNamesAndTheEndOfReading) {
  read(opaqueCard(21, {{10, 110.0}, {50, 0.0}, {20, 10.0}, {0, 0.0}, {3, 5.0}}));
  EXPECT_EQ(s.bss.iuse(21), 1);
  ASSERT_EQ(s.bss.nlay(21), 3);  // taken up to the first material 0
  EXPECT_EQ(s.bss.lmat(21, 3), 20);
  EXPECT_FLOAT_EQ(s.bss.lthick(21, 1), 110.0f);
  Layers ten;
  // The tenth layer has a material of its own, so a list cut short or shifted by one would show.
  for (int k = 1; k <= 10; ++k) ten.push_back({k == 10 ? 999 : 10, 10.0 * k});
  read(opaqueCard(200, ten));
  EXPECT_EQ(s.bss.nlay(200), 10);
  EXPECT_EQ(s.bss.lmat(200, 10), 999);

  read(nameCard(21, "Brick veneer"));
  read(nameCard(4, "Aluminium window", "Clear 6 mm"));
  // Thirteen characters are compared for a name of twelve: the last one shows that the field is
  // filled with blanks.
  EXPECT_EQ(s.names.constructionName(21).substr(0, 13), "Brick veneer ");
  EXPECT_EQ(s.names.glazingName(4), "Clear 6 mm" + std::string(15, ' '));
  EXPECT_THROW(read(nameCard(0, "x")), IllegalData);
  EXPECT_THROW(read(nameCard(201, "x")), IllegalData);
  // A negative material number is refused, whereas 0 merely ends the layer list. The check of
  // iuse(22) at the end shows that the refused card left construction 22 unmarked.
  EXPECT_THROW(read(opaqueCard(22, {{-1, 10.0}})), IllegalData);

  // An opaque card numbered above 200 returns false, which ends the reading of constructions; a
  // name card with 201 throws instead.
  EXPECT_FALSE(read(opaqueCard(201, {{10, 1.0}})));
  EXPECT_FALSE(read(" 2 -1   "));
  EXPECT_EQ(s.bss.iuse(22), 0);
}

TEST_F(ConstructionCards, GlassFileFaultsStopNamingFileAndCode) {
  // The message quotes the path as the card spells it, while file() gives the path on disk, with
  // the folder in front and forward slashes.
  const EngineStop missing = stopOf(windowCard(1, {}, 1, "NOT-THERE", {0.0, 0.0, 0.0}));
  EXPECT_EQ(missing.reportMessage(), "Glazing system code NOT-THERE not found in Window glass data file LIB\\WINDOWS\\TEST.BWG");
  EXPECT_EQ(missing.file(), folder.path() + "LIB/WINDOWS/TEST.BWG");
  EXPECT_EQ(stopOf(skylightCard(11, {}, 1, 3, "NONE", {0.0, 0.0})).reportMessage(),
            "Glazing system code NONE not found in Skylight glass data file LIB\\WINDOWS\\TEST.BSG");
  // File number 7 is in range but has no file, so it gets a message of its own. The numbers 0 and
  // 21 further down lie out of range and raise IllegalData.
  EXPECT_EQ(stopOf(windowCard(1, {}, 7, "SG-CLEAR-6", {0.0, 0.0, 0.0})).reportMessage(),
            "WINDOW GLASS DATA FILE 7 IS NOT NAMED ON A CARD 1 4");
  // Naming an absent file is accepted here; the stop comes when a window card needs the file.
  readProjectCard(s, Card(" 1  4  8LIB\\WINDOWS\\GONE.BWG"));
  EXPECT_EQ(stopOf(windowCard(1, {}, 8, "SG-CLEAR-6", {0.0, 0.0, 0.0})).reportMessage(),
            "Window glass data file not found: LIB\\WINDOWS\\GONE.BWG");
  // The failed lookup must leave no empty file behind.
  EXPECT_FALSE(folder.exists("LIB/WINDOWS/GONE.BWG"));
  EXPECT_THROW(read(windowCard(1, {}, 0, "SG-CLEAR-6", {0.0, 0.0, 0.0})), IllegalData);
  EXPECT_THROW(read(windowCard(1, {}, 21, "SG-CLEAR-6", {0.0, 0.0, 0.0})), IllegalData);
}

TEST_F(ConstructionCards, GlazingFoundBehindOtherSystems) {
  WindowGlazing a{"A          ", 2, 2.0f}, b{"B          ", 2, 2.5f}, c{"C          ", 3, 1.1f};
  // C stands last and differs from A and B in panes and U-value, so a search that ends at the
  // wrong block, or loses its place between blocks, gives wrong numbers.
  writeWindowGlass(folder, "LIB/WINDOWS/THREE.BWG", {a, b, c});
  readProjectCard(s, Card(" 1  4  9LIB\\WINDOWS\\THREE.BWG"));
  read(windowCard(5, {}, 9, "C", {0.0, 0.0, 0.0}));
  EXPECT_FLOAT_EQ(s.wind41.ucg(5), 1.1f);
  EXPECT_EQ(s.wind41.npanes(5), 3);
  EXPECT_FLOAT_EQ(s.wind41.rnode(5, 4), 0.05f);
  EXPECT_FLOAT_EQ(s.wind41.absorb(5, 3, 1), 0.15f);
  // The code is kept at its full width of 11 characters, although the card gave just "C".
  EXPECT_EQ(s.wind41.glazingCode(5), "C          ");
}

TEST_F(ConstructionCards, DamagedGlassFilesNameFileAndRecord) {
  // A trailing length that does not match the leading one.
  std::string bad = std::string("\x5f\0\0\0", 4) + std::string(95, 'A') + std::string("\x5e\0\0\0", 4);
  // The leading length says 95 (hex 5f) and the trailing one 94 (hex 5e). The explicit size of 4
  // in the string constructors keeps the zero bytes, which would otherwise end the text.
  folder.write("LIB/WINDOWS/BAD.BWG", bad);
  readProjectCard(s, Card(" 1  4 10LIB\\WINDOWS\\BAD.BWG"));
  EXPECT_EQ(stopOf(windowCard(1, {}, 10, "X", {0.0, 0.0, 0.0})).reportMessage(),
            "Window glass data file LIB\\WINDOWS\\BAD.BWG: record 1 has a broken frame");
  // A record of the wrong size, and a file that ends inside a block.
  writeRecords(folder, "LIB/WINDOWS/SHORT.BWG", {std::string(50, 'x')});
  readProjectCard(s, Card(" 1  4 11LIB\\WINDOWS\\SHORT.BWG"));
  EXPECT_EQ(stopOf(windowCard(1, {}, 11, "X", {0.0, 0.0, 0.0})).reportMessage(),
            "Window glass data file LIB\\WINDOWS\\SHORT.BWG: record 1 has 50 bytes where 95 were expected");
  // A valid first record: 11 characters of code, a 4-byte pane count of 2 and 80 characters, 95
  // bytes in total.
  std::string head = text("X", 11) + std::string("\x02\0\0\0", 4) + std::string(80, ' ');
  std::string films;
  for (float v : {5.8f, 0.84f, 0.84f, 23.0f, 8.3f, 0.86f}) films.append(reinterpret_cast<const char*>(&v), 4);
  // The file stops after the second record, so the code matches and reading fails at record 3.
  writeRecords(folder, "LIB/WINDOWS/CUT.BWG", {head, films});
  readProjectCard(s, Card(" 1  4 12LIB\\WINDOWS\\CUT.BWG"));
  EXPECT_EQ(stopOf(windowCard(1, {}, 12, "X", {0.0, 0.0, 0.0})).reportMessage(),
            "Window glass data file LIB\\WINDOWS\\CUT.BWG: record 3 is missing: the file ends early");
  // This file holds a single record, yet the message is about its pane count: the count is checked
  // before record 2 is asked for.
  std::string fourPanes = text("X", 11) + std::string("\x04\0\0\0", 4) + std::string(80, ' ');
  writeRecords(folder, "LIB/WINDOWS/PANES.BWG", {fourPanes});
  readProjectCard(s, Card(" 1  4 13LIB\\WINDOWS\\PANES.BWG"));
  EXPECT_EQ(stopOf(windowCard(1, {}, 13, "X", {0.0, 0.0, 0.0})).reportMessage(),
            "Window glass data file LIB\\WINDOWS\\PANES.BWG: record 1 gives 4 panes (1 to 3 allowed)");
}

TEST_F(ConstructionCards, UnphysicalGlassDataNamesFileRecordAndValue) {
  struct Case {
    WindowGlazing glazing;
    const char* message;
  };
  // The nan row matters because nan compares false with any bound: a check that looks for values
  // below or above the limits would let it through. Zero is refused for the U-value and the
  // reference solar value but lies within the range for emissivity.
  const Case cases[] = {
      {{"X", 1, 1e6f}, "record 2 gives centre-of-glass U-value 1e+06 (above 0 to 1000 allowed)"},
      {{"X", 1, -1.0f}, "record 2 gives centre-of-glass U-value -1 (above 0 to 1000 allowed)"},
      {{"X", 1, std::nanf("")}, "record 2 gives centre-of-glass U-value nan (above 0 to 1000 allowed)"},
      {{"X", 1, 5.8f, 1.5f}, "record 2 gives outer emissivity 1.5 (0 to 1 allowed)"},
      {{"X", 1, 5.8f, 0.84f, 0.84f, 23.0f, 8.3f, 0.0f}, "record 2 gives reference solar value 0 (above 0 to 1 allowed)"},
  };
  for (const auto& c : cases) {
    // The same file and number are reused on each pass, so the messages match only if the file is
    // read afresh for each window card.
    writeWindowGlass(folder, "LIB/WINDOWS/ODD.BWG", {c.glazing});
    readProjectCard(s, Card(" 1  4 14LIB\\WINDOWS\\ODD.BWG"));
    const EngineStop stop = stopOf(windowCard(1, {}, 14, "X", {0.0, 0.0, 0.0}));
    EXPECT_EQ(stop.reportMessage(), std::string("Window glass data file LIB\\WINDOWS\\ODD.BWG: ") + c.message);
    EXPECT_EQ(stop.file(), folder.path() + "LIB/WINDOWS/ODD.BWG");
  }
  // The skylight reader has the same kind of range check, here on the diffuser factor in record 4.
  writeSkylightGlass(folder, "LIB/WINDOWS/ODD.BSG", {{"SKY", 6.0f, 3.1f, 1.7f}});
  readProjectCard(s, Card(" 1  6  2LIB\\WINDOWS\\ODD.BSG"));
  EXPECT_EQ(stopOf(skylightCard(11, {}, 1, 2, "SKY", {0.0, 0.0})).reportMessage(),
            "Skylight glass data file LIB\\WINDOWS\\ODD.BSG: record 4 gives diffuser factor 1.7 (0 to 1 allowed)");
}

}  // namespace
