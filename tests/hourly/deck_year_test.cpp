// Whole years through the engine: the shipped example decks read by the deck reader, the zone
// model's responses, the shipped climate and material file, and every output file. Their annual
// results are the answer files of the staged program's runs.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "driver.h"
#include "fixtures.h"

using namespace kelvra;

namespace {

// Binary mode keeps every byte, so the material file is copied unchanged and text comparisons see
// the real line ends. A file that cannot be opened gives an empty string, which the callers have
// to test for.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Lays out in the test folder the paths the engine run needs, with the deck under the name
// scratch. The ASSERT macros need a void function, and a failed one returns from here only, so
// runYear still goes on to start the engine.
void stageFolder(const TestFolder& f, const std::string& deck) {
  const std::string program = ZOR_PROGRAM_DIR;
  const std::string climate = readFile(program + "/LIB/WEATHER/CLIMAT01.TXT");
  ASSERT_FALSE(climate.empty()) << "shipped climate file";
  f.write("LIB/WEATHER/CLIMAT01.TXT", climate);
  f.write("LIB/MATDATA.bin", readFile(program + "/LIB/MATDATA.bin"));
  f.write("Temperatures/.keep", "");
  ASSERT_FALSE(deck.empty()) << "shipped deck";
  f.write("scratch", deck);
}

std::string shippedDeck(const std::string& name) {
  return readFile(std::string(ZOR_PROGRAM_DIR) + "/PROJECTS/" + name + ".scratch");
}

// A missing answer file gives an empty vector, which cannot equal the twelve lines already checked
// by checkAnnualLines, so the comparison fails instead of passing unnoticed.
std::vector<std::string> answerLines(const std::string& deck) {
  std::vector<std::string> out;
  std::istringstream in(readFile(std::string(ZOR_ANSWER_DIR) + "/" + deck + "/zorrep.dt2"));
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

// The line vectors serve the layout checks and the whole texts the byte comparison of two runs.
struct YearRun {
  std::vector<std::string> zorrep, tem, loads;
  std::string report, temText, loadsText;
};

YearRun runYear(const std::string& deck) {
  TestFolder f;
  stageFolder(f, deck);
  const int code = runEngine(f.path());
  EXPECT_EQ(code, 0);
  EXPECT_FALSE(f.exists("errorrpt.txt")) << (f.exists("errorrpt.txt") ? f.read("errorrpt.txt") : "");
  YearRun r;
  r.zorrep = f.lines("zorrep.dt2");
  r.tem = f.lines("Temperatures/year.tem");
  r.temText = f.read("Temperatures/year.tem");
  // Without an energy.txt both load members stay empty, so a test that needs loads must check
  // their size first.
  if (f.exists("energy.txt")) {
    r.loads = f.lines("energy.txt");
    r.loadsText = f.read("energy.txt");
  }
  r.report = f.read("output.txt");
  return r;
}

void checkAnnualLines(const std::vector<std::string>& zorrep, std::size_t lines) {
  ASSERT_EQ(zorrep.size(), lines);
  for (std::size_t i = 0; i < zorrep.size(); ++i) {
    const int width = i < 3 || i >= 6 ? 9 : 6;
    EXPECT_EQ(zorrep[i].size(), static_cast<std::size_t>(width)) << i;
    EXPECT_EQ(zorrep[i][zorrep[i].size() - (i < 6 ? 2 : 3)], '.') << zorrep[i];
  }
}

}  // namespace

TEST(DeckYear, BoxRunsAYearWithItsOutputs) {
  const YearRun a = runYear(shippedDeck("box"));
  checkAnnualLines(a.zorrep, 12);
  ASSERT_EQ(a.tem.size(), 4u + 8760u);
  EXPECT_EQ(a.tem[1], " Total number of zones =   1");
  // Hours are labelled from 0, so the year runs from hour 0 of 1 January to hour 23 of 31
  // December.
  EXPECT_EQ(a.tem[4].substr(0, 15), "     1   1    0");
  EXPECT_EQ(a.tem.back().substr(0, 15), "    12  31   23");
  ASSERT_EQ(a.loads.size(), 5u + 8760u);
  EXPECT_EQ(a.zorrep, answerLines("box"));
  // A second run of the same deck gives the same bytes.
  const YearRun b = runYear(shippedDeck("box"));
  EXPECT_EQ(a.temText, b.temText);
  EXPECT_EQ(a.loadsText, b.loadsText);
  EXPECT_EQ(a.zorrep, b.zorrep);
  EXPECT_EQ(a.report, b.report);
}

TEST(DeckYear, HouseOfSeveralZonesRunsAYear) {
  const YearRun a = runYear(shippedDeck("house"));
  checkAnnualLines(a.zorrep, 12);
  ASSERT_EQ(a.tem.size(), 4u + 8760u);
  EXPECT_EQ(a.tem[1], " Total number of zones =   4");
  // Month, day, hour and outdoor temperature take 23 characters and each zone 16, which makes 87
  // for four zones.
  EXPECT_EQ(a.tem[4].size(), 23u + 4u * 16u);
  EXPECT_EQ(a.zorrep, answerLines("house"));
}
