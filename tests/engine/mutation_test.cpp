// Seeded mutations of the shipped decks and the data files they name, run through the staged
// engine: byte flips, truncations, swapped and duplicated lines, huge and non-finite numbers in
// the cards, the weather records and the material file. Every run must end in results or an error
// report, with no sanitizer report, no value that is not finite in any output and no input
// changed. The seeds are fixed, so a failing mutation is reproduced by its shard and number.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <sstream>
#include <vector>

#include "staged.h"

namespace {

constexpr int kShards = 8;
constexpr int kMutationsPerShard = 30;
constexpr int kTimeLimitSeconds = 60;
constexpr int kWeatherDays = 2;

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

std::string textOf(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& l : lines) text += l + "\n";
  return text;
}

class Mutator {
 public:
  explicit Mutator(std::uint32_t seed) : rng_(seed) {}
  std::size_t below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(rng_() % n); }

  // One mutation of a text file of fixed-column records; returns what it did.
  std::string mutateText(std::string& text) {
    auto lines = linesOf(text);
    if (lines.empty()) return "nothing to mutate";
    const std::size_t i = below(lines.size());
    std::string& line = lines[i];
    std::ostringstream what;
    switch (below(6)) {
      case 0: {  // a byte flipped to any value
        if (line.empty()) break;
        const std::size_t at = below(line.size());
        line[at] = static_cast<char>(below(256));
        what << "byte " << at << " of line " << i + 1 << " changed";
        break;
      }
      case 1: {  // the file cut anywhere
        std::size_t at = 0;
        for (std::size_t k = 0; k < i; ++k) at += lines[k].size() + 1;
        at += below(line.size() + 1);
        text = textOf(lines).substr(0, at);
        what << "cut after byte " << at;
        return what.str();
      }
      case 2: {
        const std::size_t j = below(lines.size());
        std::swap(lines[i], lines[j]);
        what << "lines " << i + 1 << " and " << j + 1 << " swapped";
        break;
      }
      case 3:
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i), lines[i]);
        what << "line " << i + 1 << " duplicated";
        break;
      default: {  // a huge or non-finite number written over a field
        static const char* const numbers[] = {" 1E38", "-1E38", "1E10", "-1E20", "  NaN", "  Inf", "99999", "-9999",
                                              "1.E37", "  1E6", "-1E-9", "    -"};
        const std::string n = numbers[below(std::size(numbers))];
        const std::size_t at = below(line.size() > n.size() ? line.size() - n.size() + 1 : 1);
        if (line.size() < at + n.size()) line.resize(at + n.size(), ' ');
        line.replace(at, n.size(), n);
        what << "\"" << n << "\" written at column " << at + 1 << " of line " << i + 1;
        break;
      }
    }
    text = textOf(lines);
    return what.str();
  }

  // One mutation of a binary record file: a byte changed, a float replaced or the file cut.
  std::string mutateBinary(std::string& bytes) {
    if (bytes.size() < 4) return "nothing to mutate";
    std::ostringstream what;
    const std::size_t at = below(bytes.size() - 3);
    switch (below(3)) {
      case 0:
        bytes[at] = static_cast<char>(below(256));
        what << "byte " << at << " changed";
        break;
      case 1: {
        static const float values[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                                       -std::numeric_limits<float>::infinity(), 1e38f, -1e38f, -1.0f, 1e-38f, 0.0f};
        const float v = values[below(std::size(values))];
        std::memcpy(bytes.data() + at, &v, 4);
        what << "float " << v << " written at byte " << at;
        break;
      }
      default:
        bytes.resize(at);
        what << "cut after byte " << at;
        break;
    }
    return what.str();
  }

 private:
  std::mt19937 rng_;
};

class Mutations : public ::testing::TestWithParam<int> {};

TEST_P(Mutations, EveryRunEndsInResultsOrAnErrorReport) {
  const int shard = GetParam();
  for (int k = 0; k < kMutationsPerShard; ++k) {
    const std::uint32_t seed = static_cast<std::uint32_t>(shard * 1000 + k);
    Mutator m(seed);
    TestFolder f;
    const char* deck = m.below(2) == 0 ? "house.scratch" : "box.scratch";
    stageShippedDeck(f, deck, kWeatherDays);
    // The deck most often, its data files less so; sometimes two mutations at once.
    const int count = m.below(4) == 0 ? 2 : 1;
    std::string what;
    for (int c = 0; c < count; ++c) {
      const std::size_t target = m.below(10);
      if (target < 6) {
        std::string text = f.read("scratch");
        what += "deck: " + m.mutateText(text) + "; ";
        f.write("scratch", text);
      } else if (target < 8) {
        std::string text = f.read("LIB/WEATHER/CLIMAT01.TXT");
        what += "weather: " + m.mutateText(text) + "; ";
        f.write("LIB/WEATHER/CLIMAT01.TXT", text);
      } else {
        std::string bytes = f.read("LIB/MATDATA.bin");
        what += "material file: " + m.mutateBinary(bytes) + "; ";
        f.write("LIB/MATDATA.bin", bytes);
      }
    }
    const auto before = snapshot(f);
    const StagedRun run = runStaged(f, kTimeLimitSeconds);
    EXPECT_EQ(orderlyEnd(f, before, run), "") << "seed " << seed << ", " << deck << ", " << what;
  }
}

INSTANTIATE_TEST_SUITE_P(Engine, Mutations, ::testing::Range(0, kShards));

}  // namespace
