// The staged engine on damaged input, as a careless or hostile user might give it: each case ends
// in an orderly stop whose error report names the cause, or in finite, readable results; no input
// file is changed by the run and nothing hangs.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>

#include "staged.h"

namespace {

constexpr int kTimeLimitSeconds = 60;

// The deck with the first card that begins with `prefix` replaced by `card`.
void replaceCard(const TestFolder& f, const std::string& prefix, const std::string& card) {
  std::string deck = f.read("scratch");
  // The newline in the search ties the prefix to the start of a card, which also means that the
  // deck's very first line cannot match. ASSERT_NE leaves only this helper, so after a failed
  // search the deck stays as it was and the calling test goes on.
  const std::size_t line = deck.find("\n" + prefix);
  ASSERT_NE(line, std::string::npos) << prefix;
  const std::size_t at = line + 1;
  const std::size_t end = deck.find('\n', at);
  // Only the text up to the newline is replaced, so the new card may be longer or shorter than the
  // old one.
  deck.replace(at, end - at, card);
  f.write("scratch", deck);
}

// Cards added to the deck before its end card.
void addCards(const TestFolder& f, const std::string& cards) {
  std::string deck = f.read("scratch");
  const std::size_t end = deck.rfind("\n 9");
  ASSERT_NE(end, std::string::npos);
  // Inserting after the newline keeps the previous card whole. The added text must end with its
  // own newline, or the end card would be joined to it.
  deck.insert(end + 1, cards);
  f.write("scratch", deck);
}

// Columns first..first+text.size()-1 (1-based) of weather record `record` replaced by `text`.
void damageWeather(const TestFolder& f, int record, int column, const std::string& text) {
  const std::string name = "LIB/WEATHER/CLIMAT01.TXT";
  std::string weather = f.read(name);
  std::size_t at = 0;
  // Each step moves to the start of the next record, so record 1 takes no step. The file must hold
  // at least `record` records.
  for (int r = 1; r < record; ++r) at = weather.find('\n', at) + 1;
  // As many characters are overwritten as are put in, so the later columns and records keep their
  // places. The text must fit inside the record, or it would run over the line end.
  weather.replace(at + static_cast<std::size_t>(column - 1), text.size(), text);
  f.write(name, weather);
}

// A float of material record `record` (counted from 1, the title first) replaced by `value`.
void damageMaterial(const TestFolder& f, int record, std::size_t offset, float value) {
  std::string bytes = f.read("LIB/MATDATA.bin");
  // A record is a 4-byte length n, n bytes of data and 4 more bytes, so the next one starts 8 + n
  // bytes further on. With n = 100, record 2 would start at byte 108.
  std::size_t at = 0;
  for (int r = 1; r < record; ++r) {
    std::uint32_t n = 0;
    std::memcpy(&n, bytes.data() + at, 4);
    at += 8 + n;
  }
  // The 4 skips the length word, so `offset` counts from the first data byte. The bytes are copied
  // with memcpy because the float need not be aligned in the string.
  std::memcpy(bytes.data() + at + 4 + offset, &value, 4);
  f.write("LIB/MATDATA.bin", bytes);
}

// Zone 1's sensible gains in the first twelve hours, each given by the 6-column `field`.
void sensibleGains(const TestFolder& f, const std::string& field) {
  // The prefix fills columns 1 to 8 and the twelve fields fill columns 9 to 80. A field of another
  // width would shift the hours after it.
  std::string card = " 3  1401";
  for (int k = 0; k < 12; ++k) card += field;
  replaceCard(f, " 3  1401", card);
}

// One row of the table: the damage is done to the staged folder just before the run, and the cause
// is searched for as a part of the report, so it need not be the whole message.
struct Case {
  const char* name;
  std::function<void(const TestFolder&)> damage;
  const char* cause;  // a text of the error report; nullptr: the run ends in results
};

// Expected causes that quote a card repeat it as damaged, which ties the stop to the right card.
// Card prefixes must be long enough to pick one kind of card, since the first match is replaced.
const Case kCases[] = {
    {"shipped deck", [](const TestFolder&) {}, nullptr},
    {"huge longitude", [](const TestFolder& f) { replaceCard(f, " 1  3", " 1  3     -339  1E10  1500"); },
     "Illegal data in field on card:  1  3"},
    {"huge longitude 1E20", [](const TestFolder& f) { replaceCard(f, " 1  3", " 1  3     -339  1E20  1500"); },
     "Illegal data in field on card:  1  3"},
    {"huge negative reference longitude",
     [](const TestFolder& f) { replaceCard(f, " 1  3", " 1  3     -339  1512 -1E39"); },
     "Illegal data in field on card:  1  3"},
    {"latitude beyond the pole", [](const TestFolder& f) { replaceCard(f, " 1  3", " 1  3     -950  1512  1500"); },
     "Illegal data in field on card:  1  3"},
    {"unreadable weather record mid-run", [](const TestFolder& f) { damageWeather(f, 40, 38, "x"); },
     "Illegal data in weather file LIB\\WEATHER\\CLIMAT01.TXT: record 40"},
    {"weather month 13", [](const TestFolder& f) { damageWeather(f, 30, 5, "13"); },
     "Illegal data in weather file LIB\\WEATHER\\CLIMAT01.TXT: record 30"},
    {"weather at 999.9 degrees", [](const TestFolder& f) { damageWeather(f, 50, 11, "9999"); },
     "Illegal data in weather file LIB\\WEATHER\\CLIMAT01.TXT: record 50"},
    {"weather shorter than a day",
     [](const TestFolder& f) {
       const std::string w = f.read("LIB/WEATHER/CLIMAT01.TXT");
       std::size_t end = 0;
       // Ten line ends are passed, so the file keeps ten whole records, fewer than the 24 hours of
       // a day.
       for (int r = 0; r < 10; ++r) end = w.find('\n', end) + 1;
       f.write("LIB/WEATHER/CLIMAT01.TXT", w.substr(0, end));
     },
     "holds no complete day"},
    {"negative infiltration",
     [](const TestFolder& f) {
       // The two blanks that end the prefix select the zone card; " 3  1 31" and " 3  1401" have
       // other characters there and do not match.
       replaceCard(f, " 3  1  ", " 3  1            ZONE 1  48.0  0.50 -0.10  0.80Normal     1  0.00  0.00  0.00     0");
     },
     "Illegal data in field on card:  3  1            ZONE 1"},
    {"negative volume",
     [](const TestFolder& f) {
       replaceCard(f, " 3  2  ", " 3  2            ZONE 2 -48.0  0.50  0.10  0.80Normal     1  0.00  0.00  0.00     0");
     },
     "Illegal data in field on card:  3  2            ZONE 2"},
    {"negative area", [](const TestFolder& f) { replaceCard(f, " 3  3 41", " 3  3 41-20.00  0.50  0.60"); },
     "Illegal data in field on card:  3  3 41-20.00"},
    {"negative capacity on a material card",
     [](const TestFolder& f) {
       // The minus sign touches the 20 because -850.0 fills all six of its columns; fields are
       // told apart by column, not by blanks.
       replaceCard(f, " 2  0       20", " 2  0       20-850.0 5.800           1Plasterboard");
     },
     "Illegal data in field on card:  2  0       20-850.0"},
    {"gains of 1E30",
     [](const TestFolder& f) { sensibleGains(f, "  1E30"); },
     "The annual result"},
    {"gains of 1E9",
     [](const TestFolder& f) { sensibleGains(f, "   1E9"); },
     "The annual result"},
    {"gains of 1E6",
     [](const TestFolder& f) { sensibleGains(f, "   1E6"); },
     nullptr},  // three days of it still fit the fields
    {"roof of 1E30 square metres",
     [](const TestFolder& f) { replaceCard(f, " 3  1 31", " 3  1 31  1E30  0.00  0.00  0.70  0.30  0.90  0.30"); },
     "The annual result"},
    {"report named after the material file", [](const TestFolder& f) { replaceCard(f, " 1  7", " 1  7   lib\\matdata.BIN"); },
     "would replace the material file"},
    {"temperature file named after the weather file",
     [](const TestFolder& f) { replaceCard(f, " 1  9", " 1  9   LIB/weather/climat01.txt"); },
     "would replace the weather file"},
    {"report named after the deck", [](const TestFolder& f) { replaceCard(f, " 1  7", " 1  7   SCRATCH"); },
     "would replace the input deck"},
    {"loads file named errorrpt.txt", [](const TestFolder& f) { replaceCard(f, " 1 10", " 1 10   ErrorRpt.txt"); },
     "would replace the engine's file errorrpt.txt"},
    {"report named zorrep.dt2", [](const TestFolder& f) { replaceCard(f, " 1  7", " 1  7   ./ZORREP.DT2"); },
     "would replace the engine's file zorrep.dt2"},
    {"temperature file named tape52", [](const TestFolder& f) { replaceCard(f, " 1  9", " 1  9   tape52"); },
     "would replace the engine's file tape52"},
    {"loads file named as the report", [](const TestFolder& f) { replaceCard(f, " 1 10", " 1 10   OUTPUT.TXT"); },
     "would replace the output file of card 1 7"},
    {"zone card without element cards",
     [](const TestFolder& f) {
       // A zone without elements is accepted and must still end in results, unlike an element card
       // without its zone, which stops the run in the next case.
       addCards(f, " 3  5            ZONE 5  48.0  0.50  0.10  0.80Normal     1  0.00  0.00  0.00     0\n");
     },
     nullptr},
    {"element card for zone 99", [](const TestFolder& f) { addCards(f, " 3 99 41 20.00  0.50  0.60\n"); },
     "Element card for zone 99, which has no zone card:  3 99 41 20.00"},
    {"zone card past a zone without one",
     [](const TestFolder& f) {
       // Zone 6 is complete in itself, so the stop can come only from the gap at zone 5.
       addCards(f, " 3  6            ZONE 6  48.0  0.50  0.10  0.80Normal     1  0.00  0.00  0.00     0\n"
                   " 3  6 41 20.00  0.50  0.60\n");
     },
     "NO ZONE CARD FOR ZONE 5"},
    {"material file with a capacity that is not a number",
     [](const TestFolder& f) { damageMaterial(f, 3, 4 + 60 + 30, std::numeric_limits<float>::quiet_NaN()); },
     "Material file LIB\\MATDATA.bin: record 3 gives heat capacity nan"},
    {"material file with a negative resistance", [](const TestFolder& f) { damageMaterial(f, 4, 4 + 60 + 30 + 4, -1.0f); },
     "Material file LIB\\MATDATA.bin: record 4 gives resistance -1"},
};

// GoogleTest finds this overload by argument-dependent lookup and shows the case name in its
// messages; otherwise it would print the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class DamagedInput : public ::testing::TestWithParam<Case> {};

// Runs once for each row of kCases, in a folder of its own, so the damage of one case cannot reach
// another.
TEST_P(DamagedInput, EndsInAnOrderlyStopOrFiniteResults) {
  const Case& c = GetParam();
  TestFolder f;
  stageShippedDeck(f, "house.scratch", 3);
  c.damage(f);
  // The snapshot must come after the damage and before the run. Taken earlier, it would show the
  // test's own edits as changes to the input files.
  const auto before = snapshot(f);
  const StagedRun run = runStaged(f, kTimeLimitSeconds);
  // orderlyEnd gives an empty text when all is well, so on a failure the comparison prints what it
  // found.
  EXPECT_EQ(orderlyEnd(f, before, run), "");
  std::string report;
  for (const auto& line : f.lines("errorrpt.txt")) report += line + "\n";
  if (c.cause == nullptr) {
    // A run that ends in results must leave nothing in the error report, not even a remark.
    EXPECT_EQ(report, "");
  } else {
    EXPECT_NE(report.find(c.cause), std::string::npos) << report;
  }
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
  std::string name;
  // Test names may hold only letters, digits and underscores, so "weather at 999.9 degrees"
  // becomes weather_at_999_9_degrees. Case names must still differ after this change, since
  // GoogleTest refuses duplicates. The cast is needed because isalnum is undefined for negative
  // char values.
  for (const char* p = info.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Engine, DamagedInput, ::testing::ValuesIn(kCases), caseName);

}  // namespace
