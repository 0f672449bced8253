/*
 * Checks what the project cards that name data files do with them: card 1 27 loads the material
 * table and the film resistances, and card 1 2 averages the outdoor temperature of the weather
 * file. A test writes a file into its own folder, reads the card through stopOf, and then looks at
 * the engine state or at the message of the stop.
 */
#include <gtest/gtest.h>

#include "deck/deck.h"
#include "fixtures.h"

using namespace kelvra;

namespace {

class DataFiles : public ::testing::Test {
 protected:
  DataFiles() : s(folder.path()) { setDeckDefaults(s); }
  // Returns the stop's one-line message, or "(no stop)" when the card is accepted, so success and
  // failure can both be checked by comparing text.
  std::string stopOf(const std::string& image) {
    try {
      readProjectCard(s, Card(image));
    } catch (const EngineStop& e) {
      return e.reportMessage();
    }
    return "(no stop)";
  }
  TestFolder folder;
  EngineState s;
};

TEST_F(DataFiles, MaterialTableAndFilmResistances) {
  auto rows = standardMaterials();
  // A second record for number 10, placed after the standard rows, to see which one wins.
  rows.push_back({10, "Brick, later record", 1600.0f, 1.1f, 0.0f, 'y'});
  writeMaterialFile(folder, "LIB/MATS.BIN", rows);
  EXPECT_EQ(stopOf(" 1 27   lib/mats.bin"), "(no stop)");
  EXPECT_FLOAT_EQ(s.cr.mcap(20), 850.0f);
  EXPECT_FLOAT_EQ(s.cr.mres2(20), 5.8f);  // 0 takes mres
  EXPECT_FLOAT_EQ(s.cr.mres2(50), 0.3f);
  EXPECT_EQ(s.cr.mthick(50), 0);
  EXPECT_EQ(s.cr.mthick(3), 1);
  EXPECT_FLOAT_EQ(s.cr.mres(10), 1.1f);  // the later record replaces the earlier one
  EXPECT_EQ(s.cr.mthick(10), 1);         // "y" counts as "Y"
  EXPECT_EQ(s.mat.name(903).substr(0, 19), "Inside surface film");
  // Names keep a fixed width of 60 characters, filled with blanks.
  EXPECT_EQ(s.mat.name(903).size(), 60u);
  EXPECT_FLOAT_EQ(s.bss.rfilm[0], 0.12f);  // 903
  EXPECT_FLOAT_EQ(s.bss.rfilm[1], 0.04f);  // 906
  EXPECT_FLOAT_EQ(s.bss.rfilm[2], 0.02f);  // 916
  EXPECT_FLOAT_EQ(s.cr.mres(999), 0.0f);   // a number without a record stays empty
}

TEST_F(DataFiles, DamagedMaterialFilesNameFileAndRecord) {
  // The last argument leaves out the end of the file. Two records come before the materials, so
  // record 13 is the one after ten materials.
  writeMaterialFile(folder, "NOEND.BIN", standardMaterials(), false);
  EXPECT_EQ(stopOf(" 1 27   NOEND.BIN"), "Material file NOEND.BIN: record 13 is missing: the file ends early");
  writeMaterialFile(folder, "BADNO.BIN", {{1000, "Too high", 0.0f, 1.0f, 0.0f, 'N'}});
  EXPECT_EQ(stopOf(" 1 27   BADNO.BIN"), "Material file BADNO.BIN: record 3 gives material number 1000 (1 to 999 allowed)");
  // The first two records pass whatever their text; the size is checked at the first material
  // record.
  writeRecords(folder, "SIZE.BIN", {"title", "1234", std::string(100, ' ')});
  EXPECT_EQ(stopOf(" 1 27   SIZE.BIN"), "Material file SIZE.BIN: record 3 has 100 bytes where 107 were expected");
  // The length in front says 4 and the one behind says 5.
  std::string broken = std::string("\x04\0\0\0", 4) + "abcd" + std::string("\x05\0\0\0", 4);
  folder.write("FRAME.BIN", broken);
  EXPECT_EQ(stopOf(" 1 27   FRAME.BIN"), "Material file FRAME.BIN: record 1 has a broken frame");
}

TEST_F(DataFiles, WeatherMeanOverTheRecordsOfOneYear) {
  struct Case {
    int records;
    double mean;
  };
  // Records 1-8760 at 10.0 degrees, any further at 30.0: only the first 8784 records count.
  const Case cases[] = {{8760, 10.0}, {8784, (8760 * 10.0 + 24 * 30.0) / 8784}, {9000, (8760 * 10.0 + 24 * 30.0) / 8784},
                        {24, 10.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.records);
    std::string w;
    // Temperatures are written in tenths of a degree: " 100" is 10.0 and " 300" is 30.0.
    for (int h = 0; h < c.records; ++h) w += std::string("    0101  ") + (h < 8760 ? " 100" : " 300") + "100 0000\n";
    folder.write("WEATHER/CLIMAT02.TXT", w);
    EXPECT_EQ(stopOf(" 1  2   WEATHER\\CLIMAT02.TXT"), "(no stop)");
    // For 8784 and 9000 records the mean is (87600 + 720) / 8784 = 10.055; counting all 9000 would
    // give 10.533. A short file is averaged over the records it has.
    EXPECT_NEAR(s.common.meanOutdoor, c.mean, 1e-4);
    // A mean of 10.0 gives a start temperature of 7.0 + 7.2 = 14.2.
    EXPECT_NEAR(s.common.startTemperature, 0.7 * c.mean + 7.2, 1e-4);
  }
}

}  // namespace
