/*
 * Runs the engine on small input decks and judges a run by the files it leaves behind. A run test
 * fills a temporary folder, or leaves something out of it, lets runEngine work there and reads
 * back the messages, the error report, the listing and the results. A stop shows in errorrpt.txt
 * and not in an exit status, so that file separates stopped runs from finished ones. Other tests
 * call the weights, the tape52 listing and the record reader directly, and the last two start the
 * built program as a process of its own.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <random>

#include "base/cards.h"
#include "driver.h"
#include "response/tape52.h"
#include "testfolder.h"

using namespace kelvra;

namespace {

// Matches text anywhere within a line, so blanks count only where the searched text itself holds
// them.
bool contains(const std::vector<std::string>& lines, const std::string& text) {
  for (const auto& l : lines)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

TEST(Driver, InterpolationWeights) {
  Valu v;
  buildWeights(v);
  // The step from 24 to 25, measured in sixteenths of a doubling: e1 is about 0.942, which gives
  // weights of about 0.956, 0.071 and 0.014. They satisfy w1 + w2 - 2 w3 = 1, a quick check when
  // the formulas are changed.
  const double e1 = 16.0 * std::log2(25.0 / 24.0);
  EXPECT_NEAR(v.w1(1), e1 * (5 - e1) / 4, 1e-6);
  EXPECT_NEAR(v.w2(1), (4 - 3 * e1 - e1 * e1) / 4, 1e-6);
  EXPECT_NEAR(v.w3(1), (e1 - e1 * e1) / 4, 1e-6);
  // Index 193 lies 192 steps beyond index 1, that is 12 doublings: 24 * 4096 = 98304. The step
  // shrinks to about 0.00023, so w1 is near 0.0003 and w2 near 0.9998.
  const double e193 = 16.0 * std::log2(1.0 + 1.0 / 98304.0);
  EXPECT_NEAR(v.w1(193), e193 * (5 - e193) / 4, 1e-7);
  EXPECT_NEAR(v.w2(193), (4 - 3 * e193 - e193 * e193) / 4, 1e-7);
  // Far out on the stretched grid the step is tiny: the middle weight takes nearly everything.
  EXPECT_NEAR(v.w2(193), 1.0, 1e-3);
  EXPECT_NEAR(v.w1(193), 0.0, 1e-3);
  // One grid step below 24 is about 22.98. The part above 22, about 0.98, goes through the same
  // three formulas.
  const double g = 24.0 / std::exp2(1.0 / 16.0), f = g - 22.0;
  EXPECT_EQ(v.offset, 21);
  EXPECT_NEAR(v.s1, f * (5 - f) / 4, 1e-6);
  EXPECT_NEAR(v.s2, (4 - 3 * f - f * f) / 4, 1e-6);
  EXPECT_NEAR(v.s3, (f - f * f) / 4, 1e-6);
}

TEST(Driver, CleanDeckRunsThroughEveryPhase) {
  TestFolder f;
  writeWeather(f, 48);
  // The placeholder makes the folder exist. The engine does not create it, and without it the run
  // stops at the hourly temperature file.
  f.write("Temperatures/.keep", "");
  f.write("scratch", deckOf(cleanDeck()));
  // The state is built here rather than inside runEngine so that its status and time settings can
  // be read after the run.
  EngineState s(f.path());
  runEngine(s);
  EXPECT_EQ(s.runstatus, 0);
  EXPECT_EQ(s.time.recordInterval, 60);
  EXPECT_EQ(s.time.nstep, 1);
  EXPECT_FALSE(f.exists("tape52"));
  EXPECT_FALSE(f.exists("errorrpt.txt"));
  EXPECT_TRUE(f.exists("zorrep.dt2"));
  EXPECT_FALSE(f.exists("energy.txt"));   // no thermostat card
  EXPECT_FALSE(f.exists("airflow.txt"));  // flow report off
  const auto tem = f.lines("Temperatures/temps.tem");
  ASSERT_FALSE(tem.empty());
  EXPECT_EQ(tem[0], "-33.9 climat01.txt");
  const auto report = f.lines("output.txt");
  EXPECT_TRUE(contains(report, "KELVRA ENGINE"));
  EXPECT_TRUE(contains(f.lines("kelvramsg.txt"), "KELVRA ENGINE"));
}

TEST(Driver, EmptyFolderStopsNamingTheMissingDeck) {
  TestFolder f;
  // The return value is 0 although the run stopped; only the two message files tell of the
  // failure.
  EXPECT_EQ(runEngine(f.path()), 0);
  const auto msg = f.lines("kelvramsg.txt");
  ASSERT_FALSE(msg.empty());
  EXPECT_TRUE(contains(msg, "INPUT DECK NOT FOUND: " + f.path() + "scratch"));
  const auto err = f.lines("errorrpt.txt");
  // An error takes three lines in the report: the message, the file concerned and what became of
  // the run.
  ASSERT_EQ(err.size(), 3u);
  EXPECT_EQ(err[0], "Input deck not found: " + f.path() + "scratch");
  EXPECT_EQ(err[1], f.path() + "scratch");
  EXPECT_EQ(err[2], "is missing; the simulation was stopped.");
  EXPECT_FALSE(f.exists("zorrep.dt2"));
  // Looking for the deck must not leave an empty one behind.
  EXPECT_FALSE(f.exists("scratch"));
}

// Illegal data does not end the reading: the engine goes on to later cards, so one run reports
// both bad cards before it stops.
TEST(Driver, IllegalDataIsReportedCardByCard) {
  TestFolder f;
  writeWeather(f, 24);
  f.write("Temperatures/.keep", "");
  auto cards = cleanDeck();
  cards.insert(cards.begin() + 4, " 1 14     0.x5");
  // Position 5 counts in the deck already grown by the first insertion, so the two bad cards stand
  // next to each other.
  cards.insert(cards.begin() + 5, " 1 23     1.0   1.0  20.0  1000");
  f.write("scratch", deckOf(cards));
  // An older report of three lines. The exact count of six further down shows that it is replaced;
  // appending would give nine.
  f.write("errorrpt.txt", "old\nreport\nhere\n");
  EngineState s(f.path());
  runEngine(s);
  EXPECT_EQ(s.runstatus, 1);
  const auto msg = f.lines("kelvramsg.txt");
  // Two lines for each bad card, its image and the error, then two blank lines and the closing
  // line.
  ASSERT_EQ(msg.size(), 7u);
  EXPECT_EQ(msg[0], " " + Card(" 1 14     0.x5").image().substr(0, 80));
  EXPECT_EQ(msg[1], "     **ERROR** Illegal data in field on above card");
  EXPECT_EQ(msg[3], "     **ERROR** Illegal data in field on above card");
  EXPECT_EQ(msg[4], "");
  EXPECT_EQ(msg[5], "");
  EXPECT_EQ(msg[6], " PROGRAM VORKALT HAS TERMINATED ABNORMALLY DUE TO ERROR(S) LISTED ABOVE");
  // The output files were opened: a report with its heading only and an empty results file.
  EXPECT_TRUE(f.exists("zorrep.dt2"));
  EXPECT_EQ(f.read("zorrep.dt2"), "");
  EXPECT_TRUE(contains(f.lines("output.txt"), "KELVRA ENGINE"));
  EXPECT_FALSE(f.exists("tape52"));  // the scratch file goes with every stop
  const auto err = f.lines("errorrpt.txt");
  ASSERT_EQ(err.size(), 6u);
  // The card keeps its own leading blank, hence the two blanks after the colon.
  EXPECT_EQ(err[0], "Illegal data in field on card:  1 14     0.x5");
  EXPECT_EQ(err[1], f.path() + "scratch");
  EXPECT_EQ(err[2], "could not be read; the simulation was stopped.");
  EXPECT_EQ(err[3], "Illegal data in field on card:  1 23     1.0   1.0  20.0  1000");
}

// Unlike illegal data, a fatal card ends the run before the output files are opened, so not even a
// report heading is left.
TEST(Driver, FatalCardStopsAtOnceWithoutResults) {
  TestFolder f;
  writeWeather(f, 24);
  auto cards = cleanDeck();
  // Number 21 is one past the limit of 20 that the message quotes.
  cards.insert(cards.begin() + 2, " 1 16 21  0.00  0.50  0.10");
  f.write("scratch", deckOf(cards));
  EngineState s(f.path());
  runEngine(s);
  const auto msg = f.lines("kelvramsg.txt");
  ASSERT_EQ(msg.size(), 1u);
  EXPECT_EQ(msg[0], " TOO MANY INDOOR CURTAINS (MAX = 20). CALCULATION STOPPED");
  EXPECT_FALSE(f.exists("zorrep.dt2"));
  EXPECT_FALSE(f.exists("output.txt"));
  const auto err = f.lines("errorrpt.txt");
  ASSERT_EQ(err.size(), 3u);
  EXPECT_EQ(err[0], "TOO MANY INDOOR CURTAINS (MAX = 20). CALCULATION STOPPED");
}

TEST(Driver, MissingWeatherFileIsNamedAndNotCreated) {
  TestFolder f;
  f.write("scratch", deckOf(cleanDeck()));
  EngineState s(f.path());
  runEngine(s);
  const auto err = f.lines("errorrpt.txt");
  ASSERT_EQ(err.size(), 3u);
  // The name is reported as the deck gives it, with its backslash and without the folder in front,
  // unlike the name of a missing deck.
  EXPECT_EQ(err[0], "Weather file not found: WEATHER\\climat01.txt");
  EXPECT_EQ(err[1], "WEATHER\\climat01.txt");
  EXPECT_FALSE(f.exists("WEATHER"));
}

TEST(Driver, OutputFileThatCannotBeCreatedStopsTheRun) {
  TestFolder f;
  writeWeather(f, 24);
  f.write("scratch", deckOf(cleanDeck()));  // no Temperatures folder
  runEngine(f.path());
  const auto err = f.lines("errorrpt.txt");
  ASSERT_EQ(err.size(), 3u);
  // The message has the name relative to the run's folder, the second line the full path.
  EXPECT_EQ(err[0], "Cannot create file Temperatures/temps.tem");
  EXPECT_EQ(err[1], f.path() + "Temperatures/temps.tem");
}

TEST(Driver, MissingRequiredCardsStopTheRun) {
  // Cards that begin with drop are left out of the clean deck; add, unless empty, is put in their
  // place near the top.
  struct Case {
    std::string drop, add, message;
  };
  // The third case exchanges its card for one with a value but no file name: the card is present,
  // yet the missing name is reported in the same way.
  const Case cases[] = {
      {" 1  7", "", "CARD 1 7 (report file name) IS MISSING FROM THE INPUT DECK"},
      {" 1  9", "", "CARD 1 9 (hourly temperature file name) IS MISSING FROM THE INPUT DECK"},
      {" 1 11", " 1 11  1", "CARD 1 11 (flow report file name) IS MISSING FROM THE INPUT DECK"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.drop);
    TestFolder f;
    writeWeather(f, 24);
    std::vector<std::string> cards;
    // Comparing at position 0 only makes this a prefix test, and the blanks in the prefix count: "
    // 1  7" does not match a card " 1 17".
    for (const auto& card : cleanDeck())
      if (card.rfind(c.drop, 0) != 0) cards.push_back(card);
    if (!c.add.empty()) cards.insert(cards.begin() + 2, c.add);
    f.write("scratch", deckOf(cards));
    runEngine(f.path());
    const auto err = f.lines("errorrpt.txt");
    ASSERT_GE(err.size(), 3u);
    // There is no Temperatures folder here, so this message coming first also shows that the cards
    // are checked before that file is opened.
    EXPECT_EQ(err[0], c.message);
    EXPECT_FALSE(f.exists("zorrep.dt2"));
  }
}

TEST(Driver, ReadingEndsAtABlankDataType) {
  TestFolder f;
  writeWeather(f, 24);
  f.write("Temperatures/.keep", "");
  auto cards = cleanDeck();
  // Both insertions go in front of the last card, which gives the order blank card, fatal card,
  // last card. The fatal card is the proof: if it were read, the run would stop as in the curtain
  // test.
  cards.insert(cards.end() - 1, "");
  cards.insert(cards.end() - 1, " 1 16 21  0.00  0.50  0.10");  // never read
  f.write("scratch", deckOf(cards));
  EngineState s(f.path());
  runEngine(s);
  EXPECT_EQ(s.runstatus, 0);
  EXPECT_FALSE(f.exists("errorrpt.txt"));
}

TEST(Driver, Tape52ListingWithReportSwitches) {
  TestFolder f;
  writeWeather(f, 24);
  f.write("Temperatures/.keep", "");
  auto cards = cleanDeck();
  // The two literals join into one card. The switches are found by column, so the blanks in the
  // first literal must keep their number.
  cards[1] = " 1  1   Test house                          7/3/09    Sydney      2003" "0000000101";
  f.write("scratch", deckOf(cards));
  EngineState s(f.path());
  runEngine(s);
  const auto report = f.lines("output.txt");
  EXPECT_TRUE(contains(report, "     DATA WRITTEN ON TAPE52"));
  EXPECT_TRUE(contains(report, "  NB  ARRAY"));
  EXPECT_TRUE(contains(report, "     751752"));
}

TEST(Driver, Tape52RecordsAreListed) {
  TestFolder f;
  EngineState s(f.path());
  // No deck is read here, so the test sizes the state and opens both files itself before the
  // listing can run.
  s.sizeForDeck();
  ASSERT_TRUE(s.files.tape52.create(f.path() + "tape52"));
  ASSERT_TRUE(s.files.report.create(f.path() + "output.txt"));
  const int flags[4] = {1, 2, 3, 4};
  writeConstructionRecord(s.files.tape52, 21, {1.5f, 2.25f}, {0.5f, 0.75f}, flags);
  // The constructions and the zones each end with a record of empty lists, numbered 10000 and 0,
  // which the listing has to get through too.
  writeConstructionRecord(s.files.tape52, 10000, {}, {}, flags);
  writeZonePathRecord(s.files.tape52, 1, "LIVING", 3, {101, 102}, {0.5f, 0.25f});
  writeZonePathRecord(s.files.tape52, 0, "", 0, {}, {});
  listTape52(s);
  // Closing writes out what is still buffered; reading the file earlier could miss lines.
  s.files.report.close();
  const auto report = f.lines("output.txt");
  // The 2 is the length of the value lists; in the zone line below, the 2 after the 3 counts the
  // paths 101 and 102.
  EXPECT_TRUE(contains(report, "    21     2                       1   2   3   4"));
  EXPECT_TRUE(contains(report, "         1.50    2.25"));
  EXPECT_TRUE(contains(report, "          LIVING            3   2"));
  EXPECT_TRUE(contains(report, "          101     102"));
}

TEST(Driver, RecordFramingIsChecked) {
  TestFolder f;
  // A record is its length in four bytes, low byte first, the data, and the length again. The
  // literal is split because a hex escape would swallow the letters "abcd", and its size is given
  // because zero bytes would otherwise end it.
  f.write("broken", std::string("\x08\x00\x00\x00" "abcd", 8));  // length 8 but 4 bytes follow
  RecordFile r;
  ASSERT_TRUE(r.openRead(f.path() + "broken"));
  std::vector<unsigned char> bytes;
  EXPECT_THROW(r.read(bytes), RecordError);
  // Here the data is complete but the closing length says 5 where the opening one says 4.
  f.write("badtail", std::string("\x04\x00\x00\x00" "abcd" "\x05\x00\x00\x00", 12));
  ASSERT_TRUE(r.openRead(f.path() + "badtail"));
  EXPECT_THROW(r.read(bytes), RecordError);
}

// Every damaged deck ends in an orderly stop (the sanitizer build catches anything worse).
TEST(Driver, DamagedDecksStopInAnOrderlyWay) {
  const std::string clean = deckOf(cleanDeck());
  // The fixed seed gives the same noise in every run, so a failure can be repeated.
  std::mt19937 random(12345);
  std::string noise;
  for (int i = 0; i < 20000; ++i) noise += static_cast<char>(random() & 0xFF);
  std::string crlf;
  for (char c : clean) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  struct Case {
    std::string deck;
    bool runs;  // still a complete deck
  };
  // The cases cut the deck short, replace it with noise, put an overlong line in front or change
  // the line ends. The long row of nines still runs because its cut-off remainder is a number,
  // while the row of x is illegal data. The case with zero bytes states its length of 9 to keep
  // them.
  const Case decks[] = {
      {clean.substr(0, clean.size() / 2), false},
      {clean.substr(0, 37), false},
      {noise, false},
      {std::string(100000, '1') + "\n" + clean, false},
      {" 1 12   " + std::string(5000, '9') + "\n" + clean, true},  // columns beyond 200 are cut
      {" 1 12   " + std::string(5000, 'x') + "\n" + clean, false},
      {crlf, true},
      {std::string("\0\0\0 1  7\0", 9), false},
      {" 1  1\n 1  3   1e9999e9999\n 1 13  1" + std::string(300, '-') + "\n", false},
  };
  int n = 0;
  for (const auto& [deck, runs] : decks) {
    SCOPED_TRACE(n++);
    TestFolder f;
    writeWeather(f, 24);
    f.write("Temperatures/.keep", "");
    f.write("scratch", deck);
    EngineState s(f.path());
    // Errors must end in the report files; an exception leaving runEngine would be a failure even
    // with a report written.
    EXPECT_NO_THROW(runEngine(s));
    if (runs) {
      EXPECT_EQ(s.runstatus, 0);
      EXPECT_FALSE(f.exists("errorrpt.txt"));
    } else {
      EXPECT_TRUE(f.exists("errorrpt.txt"));
      EXPECT_FALSE(f.lines("kelvramsg.txt").empty());
    }
  }
}

// An output that cannot be written completely (here a link to a device that is always full) stops
// the run with the error report naming it, whether the write fails during the run (the report and
// the hourly temperatures fill their buffers) or only when the file is closed (the annual results).
TEST(Driver, OutputOnAFullDeviceStopsTheRunNamingTheFile) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this system";
  for (const std::string name : {"output.txt", "Temperatures/temps.tem", "zorrep.dt2", "tape52"}) {
    SCOPED_TRACE(name);
    TestFolder f;
    writeWeather(f, 48);
    f.write("Temperatures/.keep", "");
    f.write("scratch", deckOf(cleanDeck()));
    // The link stands in place before the run, so the engine opens the device under the usual
    // name: opening succeeds and only writing fails.
    std::filesystem::create_symlink("/dev/full", f.path() + name);
    EngineState s(f.path());
    runEngine(s);
    ASSERT_TRUE(f.exists("errorrpt.txt"));
    const auto report = f.lines("errorrpt.txt");
    ASSERT_GE(report.size(), 3u);
    // A failed write names the bare file, "temps.tem", where a failed creation gives the relative
    // path.
    EXPECT_EQ(report[0], "Cannot write file " + std::filesystem::path(name).filename().string());
    EXPECT_EQ(report[1], f.path() + name);
    EXPECT_TRUE(contains(f.lines("kelvramsg.txt"), "CANNOT WRITE FILE"));
  }
}

// The staged program itself, started in Folder as the rating program starts it, its standard error
// caught in the file "stderr.txt" there; its exit status.
int runProgramIn(const std::string& folder) {
  const std::string program = std::string(ZOR_PROGRAM_DIR) + "/KelvraEngine";
  // Returns -1 when the fork fails or the program does not exit normally, for example when a
  // signal ends it. Statuses 97 to 99 come from the child's own preparations.
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    // The child leaves with _exit so that it does not flush buffers or run exit handlers copied
    // from the test program.
    if (chdir(folder.c_str()) != 0) _exit(99);
    const int err = open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (err < 0 || dup2(err, 2) < 0) _exit(97);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(98);
  }
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

TEST(Driver, ProgramInAnEmptyFolderEndsWithExitCodeZero) {
  TestFolder f;
  // A stopped run still exits with 0, so a caller has to look for errorrpt.txt to learn of it.
  EXPECT_EQ(runProgramIn(f.path()), 0);
  EXPECT_TRUE(contains(f.lines("kelvramsg.txt"), "INPUT DECK NOT FOUND"));
  EXPECT_EQ(f.lines("errorrpt.txt").size(), 3u);
  // At a terminal the stop is not silent: one line naming the report.
  const std::vector<std::string> told = f.lines("stderr.txt");
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].rfind("KelvraEngine: the run stopped: ", 0), 0u) << told[0];
  EXPECT_NE(told[0].find("(see " + (std::filesystem::path(f.path()) / "errorrpt.txt").string() + ")"),
            std::string::npos)
      << told[0];
}

TEST(Driver, ProgramWithACleanDeckSaysNothing) {
  TestFolder f;
  writeWeather(f, 48);
  f.write("Temperatures/.keep", "");
  f.write("scratch", deckOf(cleanDeck()));
  EXPECT_EQ(runProgramIn(f.path()), 0);
  EXPECT_TRUE(f.exists("zorrep.dt2"));
  EXPECT_TRUE(f.lines("stderr.txt").empty());
}

}  // namespace
