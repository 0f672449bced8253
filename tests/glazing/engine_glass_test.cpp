// The engine finds every glazing code of the shipped libraries in their shipped glass data files,
// so the rating program's libraries and the engine's glass data agree.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "deck/datafiles.h"
#include "deck/deck.h"
#include "base/stop.h"

using namespace kelvra;

namespace {

// The glazing codes of one source table of data/glazing.
std::vector<std::string> CodesOf(const std::string& table) {
    std::ifstream in(std::string(ZOR_TEST_SOURCE_DIR) + "/../../data/glazing/" + table);
    std::vector<std::string> codes;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#' || line.rfind("library-date", 0) == 0) continue;
        codes.push_back(line.substr(0, line.find(',')));
    }
    return codes;
}

std::string Windows() { return std::string(ZOR_PROGRAM_DIR) + "/LIB/WINDOWS/"; }

TEST(ShippedGlassData, EveryWindowAndRoofWindowCodeIsFound) {
  struct Case {
    const char* table;
    const char* file;
    int construction;
  };
  for (const Case& c : {Case{"windows.csv", "Generic_1.0.0.0.0.0.BWG", 1},
                        Case{"roofwindows.csv", "Generic_1.0.0.0.0.0.BRG", 11}}) {
    const auto codes = CodesOf(c.table);
    ASSERT_GE(codes.size(), 3u) << c.table;
    for (const std::string& code : codes) {
      SCOPED_TRACE(code);
      EngineState s(std::string(ZOR_PROGRAM_DIR) + "/");
      setDeckDefaults(s);
      ASSERT_NO_THROW(readWindowGlazing(s, c.construction, Windows() + c.file, c.file, code));
      EXPECT_EQ(s.wind41.glazingCode(c.construction), code);
      const int n = s.wind41.npanes(c.construction);
      EXPECT_GE(n, 1);
      EXPECT_LE(n, 3);  // single, double and triple glazing
      EXPECT_GT(s.wind41.ucg(c.construction), 1.0f);
      EXPECT_LT(s.wind41.ucg(c.construction), 6.0f);
      EXPECT_FLOAT_EQ(s.wind41.hoStd(c.construction), 25.0f);
      // Clear float passes most of the sun; three panes, two of them coated, still over a third.
      EXPECT_GT(s.wind41.trans(c.construction, 1), 0.35f);
      EXPECT_EQ(s.wind41.trans(c.construction, 10), 0.0f);
      // Panes absorb, and the sum with the transmittance stays below 1.
      float sum = s.wind41.trans(c.construction, 1);
      for (int p = 1; p <= n; ++p) sum += s.wind41.absorb(c.construction, p, 1);
      EXPECT_LT(sum, 1.0f);
    }
  }
}

TEST(ShippedGlassData, EverySkylightCodeIsFound) {
  const auto codes = CodesOf("skylights.csv");
  ASSERT_GE(codes.size(), 3u);
  for (const std::string& code : codes) {
    SCOPED_TRACE(code);
    EngineState s(std::string(ZOR_PROGRAM_DIR) + "/");
    setDeckDefaults(s);
    ASSERT_NO_THROW(readSkylightGlazing(s, 1, Windows() + "Generic_1.0.0.0.0.0.BSG", "Generic_1.0.0.0.0.0.BSG", code));
    EXPECT_GT(s.skylight.glassU(1), 1.0f);
    EXPECT_GT(s.skylight.trans(1, 1), 0.4f);
    EXPECT_GT(s.skylight.udiff(1), 1.0f);
    EXPECT_GT(s.skylight.diffuser(1), 0.0f);
  }
}

TEST(ShippedGlassData, AnUnknownCodeStopsNamingItAndTheFile) {
  EngineState s(std::string(ZOR_PROGRAM_DIR) + "/");
  setDeckDefaults(s);
  try {
    readWindowGlazing(s, 1, Windows() + "Generic_1.0.0.0.0.0.BWG", "Generic_1.0.0.0.0.0.BWG", "NOT-A-CODE1");
    FAIL() << "no stop";
  } catch (const EngineStop& e) {
    EXPECT_NE(e.reportMessage().find("NOT-A-CODE1"), std::string::npos) << e.reportMessage();
  }
}

}  // namespace
