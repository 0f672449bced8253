// The annual results a star rating is made of, pinned for three decks: the shipped box, the shipped
// house of four zones and the ventilated house with its roof space, subfloor and air gap. Each deck
// runs through the staged engine program; the annual results file must match its answer file byte
// for byte, the report, the hourly temperature file and the loads file their recorded digests.
// A change made on purpose is recorded with ZOR_UPDATE_GOLDEN=1, and its commit says why.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "driver.h"
#include "golden.h"
#include "fixtures.h"
#include "house_deck.h"

namespace fs = std::filesystem;

namespace {

const std::string kProgram = ZOR_PROGRAM_DIR;
const std::string kAnswers = std::string(ZOR_TEST_SOURCE_DIR) + "/";

// FNV-1a over the bytes: enough to notice any change of a file whose copy is too large to keep.
std::uint64_t fnv1a(const std::string& bytes) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// One line per file: its name, its size in bytes, its number of lines and its digest.
std::string digestLine(const std::string& name, const std::string& bytes) {
  std::size_t lines = 0;
  for (char c : bytes) lines += c == '\n';
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(fnv1a(bytes)));
  return name + " " + std::to_string(bytes.size()) + " " + std::to_string(lines) + " " + hex + "\n";
}

struct AnswerDeck {
  const char* name;  // folder of its answer files
  std::string deck;
  // The outputs the deck names: report, hourly temperature file, loads file.
  std::vector<std::string> digested;
};

std::vector<AnswerDeck> answerDecks() {
  return {
      {"box", zortest::ReadWholeFile(kProgram + "/PROJECTS/box.scratch"), {"output.txt", "Temperatures/year.tem", "energy.txt"}},
      {"house", zortest::ReadWholeFile(kProgram + "/PROJECTS/house.scratch"),
       {"output.txt", "Temperatures/year.tem", "energy.txt"}},
      {"ventilated_house", deckOf(houseDeck()), {"output.txt", "Temperatures/house.tem", "energy.txt"}},
  };
}

void stage(const TestFolder& f, const std::string& deck) {
  f.write("LIB/WEATHER/CLIMAT01.TXT", zortest::ReadWholeFile(kProgram + "/LIB/WEATHER/CLIMAT01.TXT"));
  f.write("LIB/MATDATA.bin", zortest::ReadWholeFile(kProgram + "/LIB/MATDATA.bin"));
  f.write("Temperatures/.keep", "");
  f.write("scratch", deck);
}

std::string digestsOf(const TestFolder& f, const AnswerDeck& d) {
  std::string digests;
  for (const auto& name : d.digested) {
    EXPECT_TRUE(f.exists(name)) << name;
    digests += digestLine(name, f.read(name));
  }
  return digests;
}

std::string answerDir(const AnswerDeck& d) { return kAnswers + d.name + "/"; }

// Runs the staged program in `f` as the rating program starts it; returns its exit status.
int runProgram(const TestFolder& f) {
  const std::string program = kProgram + "/KelvraEngine";
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    if (chdir(f.path().c_str()) != 0) _exit(99);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(98);
  }
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

void PrintTo(const AnswerDeck& d, std::ostream* os) { *os << d.name; }

class AnnualAnswers : public ::testing::TestWithParam<AnswerDeck> {};

TEST_P(AnnualAnswers, MatchTheAnswerFiles) {
  const AnswerDeck& d = GetParam();
  ASSERT_FALSE(d.deck.empty()) << d.name;
  TestFolder f;
  stage(f, d.deck);

  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(runProgram(f), 0);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%s: %.2f s\n", d.name, seconds);
  ASSERT_FALSE(f.exists("errorrpt.txt")) << f.read("errorrpt.txt");

  const std::string zorrep = f.read("zorrep.dt2");
  const std::string digests = digestsOf(f, d);
  const std::string dir = answerDir(d);
  const std::string answerRep = zortest::GoldenFile(dir + "zorrep.dt2", zorrep);
  const std::string answerDigests = zortest::GoldenFile(dir + "digests.txt", digests);
  const bool same = zorrep == answerRep && digests == answerDigests;
  if (!same) {
    // Keep what this run wrote, to compare by hand with the answers.
    const fs::path keep = fs::path(ZOR_ACTUAL_DIR) / d.name;
    fs::remove_all(keep);
    fs::create_directories(keep / "Temperatures");
    for (const auto& name : d.digested) fs::copy_file(f.path() + name, keep / name);
    fs::copy_file(f.path() + "zorrep.dt2", keep / "zorrep.dt2");
    ADD_FAILURE() << "the outputs of " << d.name << " differ from the answer files; this run's outputs are in "
                  << keep.string();
  }
  EXPECT_EQ(zorrep, answerRep);
  EXPECT_EQ(digests, answerDigests);
}

INSTANTIATE_TEST_SUITE_P(Decks, AnnualAnswers, ::testing::ValuesIn(answerDecks()),
                         [](const auto& info) { return std::string(info.param.name); });

// A program that links the engine may set a locale whose decimal separator is a comma (the desktop
// programs do); the engine's outputs must not change.
TEST(AnnualAnswersUnderALocale, DecimalCommaGivesTheSameBytes) {
  const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"};
  const char* chosen = nullptr;
  for (const char* n : names)
    if (std::setlocale(LC_ALL, n)) {
      chosen = n;
      break;
    }
  if (!chosen) GTEST_SKIP() << "no locale with a decimal comma is installed (scripts/install-deps.sh generates de_DE.UTF-8)";
  const std::string separator = std::localeconv()->decimal_point;
  const AnswerDeck d = answerDecks().front();
  TestFolder f;
  stage(f, d.deck);
  const int code = kelvra::runEngine(f.path());
  std::setlocale(LC_ALL, "C");
  ASSERT_EQ(separator, ",") << chosen;
  ASSERT_EQ(code, 0);
  ASSERT_FALSE(f.exists("errorrpt.txt")) << f.read("errorrpt.txt");
  EXPECT_EQ(f.read("zorrep.dt2"), zortest::ReadWholeFile(answerDir(d) + "zorrep.dt2"));
  EXPECT_EQ(digestsOf(f, d), zortest::ReadWholeFile(answerDir(d) + "digests.txt"));
}

}  // namespace
