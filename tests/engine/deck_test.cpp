/*
 * Feeds single project cards to readProjectCard and checks what they leave in the engine state.
 * The fixture gives each test a new folder and a state already filled by setDeckDefaults; the
 * helpers build card images column by column. Cards read within one test act on the same state, so
 * later expectations can depend on earlier cards. Bad cards are checked in two ways: by the exact
 * message of an EngineStop, or by the IllegalData exception.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "deck/deck.h"
#include "testfolder.h"

using namespace kelvra;

namespace {

// Fields of a card: each value right-justified in `width` columns with `decimals`.
std::string fields(const std::vector<double>& values, int width = 6, int decimals = 2) {
  std::string s;
  char buf[64];
  for (double v : values) {
    // The width is a minimum: a value that needs more columns pushes all later ones to the right.
    // At width 8 with 5 decimals, 100 prints as 100.00000, which takes nine.
    std::snprintf(buf, sizeof buf, "%*.*f", width, decimals, v);
    s += buf;
  }
  return s;
}

// " 1" + card number in columns 3-5 + index in columns 6-8 + the rest from column 9.
std::string projectCard(int number, const std::string& rest, int index = 0) {
  char head[16];
  // Index 0 leaves columns 6-8 blank, which an integer field reads as 0. Index 999 fills them
  // completely, as in " 1 20999"; a larger one would shift the rest of the card.
  if (index == 0) std::snprintf(head, sizeof head, " 1%3d   ", number);
  else std::snprintf(head, sizeof head, " 1%3d%3d", number, index);
  return head + rest;
}

class ProjectCards : public ::testing::Test {
 protected:
  // The defaults are set before any card is read, as the tests of partly filled cards rely on
  // them.
  ProjectCards() : s(folder.path()) { setDeckDefaults(s); }
  void read(const std::string& image) { readProjectCard(s, Card(image)); }
  // The message of the orderly stop the card causes.
  std::string stopOf(const std::string& image) {
    // Only EngineStop is turned into text; an exception of an unrelated type leaves the helper and
    // fails the test. The fallback text makes a card that is wrongly accepted show up as a
    // mismatch.
    try {
      read(image);
    } catch (const EngineStop& e) {
      return e.reportMessage();
    }
    return "(no stop)";
  }
  // Must stay declared before `s`: members are initialised in order of declaration, and the state
  // is built from the folder's path.
  TestFolder folder;
  EngineState s;
};

TEST_F(ProjectCards, DefaultsBeforeTheFirstCard) {
  EXPECT_EQ(s.additionalcontrol.stickiness, 1);
  EXPECT_FLOAT_EQ(s.additionalcontrol.coolLeeway, 2.5f);
  EXPECT_FLOAT_EQ(s.additionalcontrol.openLowTemp, 19.0f);
  EXPECT_FLOAT_EQ(s.additionalcontrol.openHighTemp, 20.0f);
  EXPECT_FLOAT_EQ(s.additionalcontrol.openFactor, 0.8f);
  EXPECT_EQ(s.additionalcontrol.openIterations, 50);
  EXPECT_FLOAT_EQ(s.additionalcontrol.coolCutOff, -99.0f);
  EXPECT_FLOAT_EQ(s.additionalcontrol.heatCutOff, 99.0f);
  EXPECT_EQ(s.additionalcontrol.airSpeedMethod, 0);
  EXPECT_EQ(s.additionalcontrol.heatMonths(7), 1);
  EXPECT_EQ(s.additionalcontrol.coolMonths(12), 1);
  EXPECT_EQ(s.grid.grid, 40);
  EXPECT_EQ(s.prin2.extraResultsName, "None");
  // For the large tables one cell stands for the rest, often at an end of the range, such as hour
  // index 23 or scheme 999.
  EXPECT_FLOAT_EQ(s.sysa.cool(23, 150), 99.0f);
  EXPECT_FLOAT_EQ(s.sysa.heat(0, 1), -99.0f);
  EXPECT_FLOAT_EQ(s.shad.horizontalTrans(999, 12), 1.0f);
  EXPECT_FLOAT_EQ(s.shad.screenTrans(1, 1), 1.0f);
  EXPECT_FLOAT_EQ(s.shad.vertical(5, 1), 0.0f);
  EXPECT_FLOAT_EQ(s.wind41.windowBlind(20), 1.0f);
  EXPECT_FLOAT_EQ(s.wind41.skylightBlind(1), 1.0f);
  const float var[18] = {0, 0, 99, 9999, 0, 0, 99, 9999, 99, 9999, 99, 9999, 0, 0, 99, 99, 0, 0};
  for (int k = 1; k <= 18; ++k) EXPECT_FLOAT_EQ(s.var.v(k, 42), var[k - 1]) << k;
  EXPECT_EQ(s.zones.nzones, 1);
}

TEST_F(ProjectCards, JobCardAndReportSwitches) {
  // The first literal is exactly 70 columns long, so the ten report switches fall in columns 71 to
  // 80, one digit each. The texts keep their trailing blanks: the job name is 36 columns wide.
  read(" 1  1   Test house                          7/3/09    Sydney      2003" "1234567891");
  EXPECT_EQ(s.ch.jobName, "Test house" + std::string(26, ' '));
  EXPECT_EQ(s.ch.date, "7/3/09    ");
  EXPECT_EQ(s.ch.location, "Sydney      ");
  EXPECT_EQ(s.tim.year, 2003);
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(s.common.reportSwitch(k), k == 10 ? 1 : k) << k;
  // Without switch 10 the diagnostic switches go, the solar ones stay.
  read(" 1  1   Test house                          7/3/09    Sydney      2003" "123456789 ");
  // Switches 3 to 6 and 8 become 0 although the card gives them digits; 1, 2, 7 and 9 keep theirs.
  const int expected[10] = {1, 2, 0, 0, 0, 0, 7, 0, 9, 0};
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(s.common.reportSwitch(k), expected[k - 1]) << k;
}

TEST_F(ProjectCards, ClockCorrectionKeepsTheLocalSolarTimeRule) {
  struct Case {
    const char* fields;
    float latitude, correction;
  };
  // The fields are latitude, longitude and reference longitude in tenths of a degree. With d the
  // longitude less the reference, the correction is d / 15 hours rounded to the nearest half hour,
  // less d / 15 itself. For 115.9 and 120.0, d is -4.1 and d / 15 is -0.2733, which rounds to -0.5
  // and leaves -0.2267.
  const Case cases[] = {
      {"  -339  1512  1500", -33.9f, -0.08f},       // d = 1.2: rounds to 0 half hours
      {"  -320  1159  1200", -32.0f, -0.226667f},   // d = -4.1: -0.5 + 0.2733
      {"   400 -1050 -1050", 40.0f, 0.0f},
      {"  -355  1500  1500", -35.5f, 0.0f},          // implied decimal
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fields);
    read(std::string(" 1  3   ") + c.fields);
    EXPECT_NEAR(s.common.latitudeDegrees, c.latitude, 1e-5);
    // The latitude is held twice, in degrees and in radians; the factor is pi / 180.
    EXPECT_NEAR(s.where.latitude, c.latitude * 0.017453292, 1e-6);
    EXPECT_NEAR(s.where.clockCorrection, c.correction, 1e-5);
  }
  // The state keeps the values of the last card read, here 1500 as 150.0 degrees.
  EXPECT_NEAR(s.where.refLongitude, 150.0f, 1e-5);
}

TEST_F(ProjectCards, GlassFileIndexesAreChecked) {
  read(projectCard(4, "LIB\\WINDOWS\\a.bwg", 3));
  read(projectCard(5, "b.brg", 20));
  read(projectCard(6, "c.bsg", 1));
  EXPECT_EQ(s.common.windowGlassFile(3), "LIB\\WINDOWS\\a.bwg");
  EXPECT_EQ(s.common.roofWindowGlassFile(20), "b.brg");
  EXPECT_EQ(s.common.skylightGlassFile(1), "c.bsg");
  EXPECT_EQ(s.common.windowGlassFile(1), "");
  // Valid indexes run from 1 to 20, so 21, 0 and -1 are all refused.
  EXPECT_THROW(read(projectCard(4, "x", 21)), IllegalData);
  EXPECT_THROW(read(" 1  4  0x"), IllegalData);
  EXPECT_THROW(read(" 1  5 -1x"), IllegalData);
}

TEST_F(ProjectCards, IterationWindAndGroundCards) {
  // Five decimals are needed because 0.0001 would print as 0.00 with two. The nine columns of
  // 100.00000 shift the later values by one, but in eight-column fields this only moves a final
  // zero to the front of the next: the second reads 010.0000, still 10.
  read(" 1 12   " + fields({100, 10, 0.0001, 0.01, 0.8, 5, 20, 0.001, 20, 0.001, 0.7}, 8, 5));
  EXPECT_EQ(s.numerics.maxItV, 100);
  EXPECT_EQ(s.numerics.maxIVI, 10);
  EXPECT_FLOAT_EQ(s.numerics.convV, 0.0001f);
  EXPECT_FLOAT_EQ(s.numerics.convVI, 0.01f);
  EXPECT_FLOAT_EQ(s.numerics.urfV, 0.8f);
  EXPECT_FLOAT_EQ(s.mixc.rungeK, 5.0f);
  EXPECT_EQ(s.numerics.maxItT, 20);
  EXPECT_EQ(s.numerics.maxItG, 20);
  EXPECT_FLOAT_EQ(s.numerics.urfT, 0.7f);

  read(" 1 14   " + fields({0.75}));
  EXPECT_FLOAT_EQ(s.ventfactors.shielding, 0.75f);
  // The method was left blank on this card and becomes 2; on the next card 3.9 is cut to 3.
  EXPECT_EQ(s.additionalcontrol.airSpeedMethod, 2);
  read(" 1 14   " + fields({0.5, 3.9}));
  EXPECT_EQ(s.additionalcontrol.airSpeedMethod, 3);

  // The three zeros stand for values not given and are replaced by 0.2, 1.5 and 4.6; the values
  // around them are taken as they are.
  read(" 1 15   " + fields({0.2, 120, 44, 0, 0, 0, 0.5, 150}));
  EXPECT_FLOAT_EQ(s.groundr.reflectance, 0.2f);
  EXPECT_FLOAT_EQ(s.gground.slabArea, 120.0f);
  EXPECT_FLOAT_EQ(s.gground.wallThickness, 0.2f);
  EXPECT_FLOAT_EQ(s.gground.conductivity, 1.5f);
  EXPECT_FLOAT_EQ(s.gground.diffusivity, 4.6f);
  EXPECT_FLOAT_EQ(s.gground.edgeInsulation, 0.5f);
  EXPECT_FLOAT_EQ(s.condfa.condarea, 150.0f);
}

TEST_F(ProjectCards, PressureCoefficientSets) {
  read(projectCard(13, fields({0.7, 0.3, -0.5, -0.6, -0.4, -0.6, -0.5, 0.3}), 7));
  EXPECT_EQ(s.wind.ncpset, 1);
  // Sets are stored in the order read, and the number on the card is kept beside them: set number
  // 7 lies in place 1.
  EXPECT_EQ(s.airflow.outdoor.cpsetno(1), 7);
  EXPECT_FLOAT_EQ(s.wind.cpval(1, 3), -0.5f);
  EXPECT_THROW(read(projectCard(13, fields({0.1}), 0)), IllegalData);
  // The numbers repeat after 900 cards, which is allowed. These 998 cards and the first one make
  // 999, so the card refused just before must not have been counted.
  for (int k = 2; k <= 999; ++k) read(projectCard(13, fields({0.1}), k % 900 + 1));
  EXPECT_EQ(s.wind.ncpset, 999);
  EXPECT_EQ(stopOf(projectCard(13, fields({0.1}), 1)), "TOO MANY PRESSURE COEFFICIENT SETS. MAXIMUM ALLOWED = 999");
}

TEST_F(ProjectCards, CurtainsAndBlinds) {
  read(projectCard(16, fields({0, 0, 0}), 4));
  // A second value of 0 is stored as 1, while the 0.2 and 0.3 style of non-zero values below is
  // kept unchanged.
  EXPECT_FLOAT_EQ(s.wind41.curtain(4, 2), 1.0f);
  read(projectCard(17, fields({0.03, 0.2, 0.3}), 1));
  EXPECT_FLOAT_EQ(s.skylight.roofCurtain(1, 1), 0.03f);
  EXPECT_FLOAT_EQ(s.skylight.roofCurtain(1, 3), 0.3f);
  read(projectCard(18, fields({0.35}), 20));
  EXPECT_FLOAT_EQ(s.wind41.windowBlind(20), 0.35f);
  read(projectCard(19, fields({0.0}), 2));
  EXPECT_FLOAT_EQ(s.wind41.skylightBlind(2), 0.0f);

  struct Case {
    std::string card, message;
  };
  // Indexes go up to 20 and factors from 0 to 1; with two decimals, 1.01 and -0.01 are the nearest
  // values outside. The messages are compared whole, including their odd wording.
  const Case stops[] = {
      {projectCard(16, fields({0, 0.5, 0.1}), 21), "TOO MANY INDOOR CURTAINS (MAX = 20). CALCULATION STOPPED"},
      {projectCard(17, fields({0, 0.5, 0.1}), 21), "TOO MANY INDOOR CURTAINS (MAX = 20). CALCULATION STOPPED"},
      {projectCard(16, fields({0, 1.1, 0.1}), 1), "WINDOW CURTAIN DATA UNPHYSICAL. CALCULATION STOPPED"},
      {projectCard(17, fields({0, 0.5, 1.01}), 1), "ROOF WINDOW CURTAIN DATA UNPHYSICAL. CALCULATION STOPPED"},
      {projectCard(18, fields({0.5}), 21), "TOO MANY OUTDOOR BLINDS FOR WINDOWS (MAX = 20). CALCULATION STOPPED"},
      {projectCard(18, fields({1.01}), 1), "***** ERROR: WINDOW BLIND DATA UNPHYSICAL. CALCULATION STOPPED"},
      {projectCard(18, fields({-0.01}), 1), "***** ERROR: WINDOW BLIND DATA UNPHYSICAL. CALCULATION STOPPED"},
      {projectCard(19, fields({0.5}), 21),
       "TOO MANY OUTDOOR BLINDS FOR SKYLIGHTS IR ROOF WINDOWS (MAX = 20). CALCULATION STOPPED"},
      {projectCard(19, fields({2}), 1),
       "***** ERROR: SKYLIGHT OR ROOF WINDOW BLIND DATA UNPHYSICAL. CALCULATION STOPPED"},
  };
  for (const auto& c : stops) {
    SCOPED_TRACE(c.card);
    EXPECT_EQ(stopOf(c.card), c.message);
  }
  // An index below 1 raises IllegalData, whereas one above 20 gives the messages in the table. The
  // blank index columns of the first card read as 0.
  EXPECT_THROW(read(projectCard(16, fields({0, 0, 0}), 0) + " "), IllegalData);
  EXPECT_THROW(read(" 1 18 -1" + fields({0.5})), IllegalData);
}

TEST_F(ProjectCards, ShadingSchemes) {
  std::vector<double> h = {0.6, 0.3, 0, 0};
  // The twelve monthly blocking factors follow four other values, and m == 5 is June.
  for (int m = 0; m < 12; ++m) h.push_back(m == 5 ? 1.0 : 0.25);
  read(projectCard(20, fields(h), 999));
  EXPECT_FLOAT_EQ(s.shad.horizontal(999, 1), 0.6f);
  // The state holds what passes through, 1 less the blocking factor: June's 1.0 becomes 0 and the
  // 0.25 of the other months becomes 0.75.
  EXPECT_FLOAT_EQ(s.shad.horizontalTrans(999, 6), 0.0f);
  EXPECT_FLOAT_EQ(s.shad.horizontalTrans(999, 1), 0.75f);
  read(projectCard(21, fields({1, 2, 3, 4}), 5));
  EXPECT_FLOAT_EQ(s.shad.vertical(5, 4), 4.0f);
  std::vector<double> sc = {2, 3, 1, 0.5, 0.2};
  for (int m = 0; m < 12; ++m) sc.push_back(0.5);
  read(projectCard(22, fields(sc, 6, 3), 12));
  EXPECT_FLOAT_EQ(s.shad.screen(12, 2), 3.0f);
  EXPECT_FLOAT_EQ(s.shad.screenTrans(12, 12), 0.5f);

  std::vector<double> tooMuch = h;
  // Entry 10 is July, after the four leading values. The card is printed with four decimals, since
  // two would round 1.0001 to an allowed 1.00.
  tooMuch[10] = 1.0001;
  struct Case {
    std::string card, message;
  };
  const Case stops[] = {
      {projectCard(20, fields(tooMuch, 6, 4), 1),
       "* ERROR: HORIZONTAL SHADING SCHEME BLOCKING FACTOR NOT BETWEEN 0 AND 1 *"},
  };
  for (const auto& c : stops) {
    SCOPED_TRACE(c.card);
    EXPECT_EQ(stopOf(c.card), c.message);
  }
  std::vector<double> badScreen = sc;
  // Entry 16 is December, the last of the months after five leading values, so this also shows
  // that the check reaches the end of the card.
  badScreen[16] = -0.1;
  EXPECT_EQ(stopOf(projectCard(22, fields(badScreen), 1)), "* ERROR: SCREEN SCHEME BLOCKING FACTOR NOT BETWEEN 0 AND 1*");
  EXPECT_THROW(read(projectCard(21, fields({1}), 0)), IllegalData);
}

TEST_F(ProjectCards, StartTemperatureGridAndControls) {
  // Set by hand because no weather card is read here; the start temperature below is worked out
  // from it.
  s.common.meanOutdoor = 15.0f;
  read(" 1 23   " + fields({2, 1, -60, 0, 5}));
  EXPECT_EQ(s.common.repeatsDay1, 2);
  EXPECT_EQ(s.common.repeatFlag, 1);
  // The -60 on the card is not used as a temperature: the start becomes 0.7 * 15 + 7.2 = 17.7. The
  // 18 on the next card is taken directly.
  EXPECT_NEAR(s.common.startTemperature, 0.7 * 15 + 7.2, 1e-5);
  // A grid of 0 gives the default 40. The largest accepted value is 100, so 101 and -1 are refused
  // below.
  EXPECT_EQ(s.grid.grid, 40);
  EXPECT_FLOAT_EQ(s.solarcut.solarcut, 5.0f);
  read(" 1 23   " + fields({0, 0, 18, 100}));
  EXPECT_FLOAT_EQ(s.common.startTemperature, 18.0f);
  EXPECT_EQ(s.grid.grid, 100);
  EXPECT_THROW(read(" 1 23   " + fields({0, 0, 18, 101})), IllegalData);
  EXPECT_THROW(read(" 1 23   " + fields({0, 0, 18, -1})), IllegalData);

  read(" 1 24   " + fields({18, 21, 0.5, 30.7, -10, 30}));
  EXPECT_FLOAT_EQ(s.additionalcontrol.openLowTemp, 18.0f);
  // The 30.7 on the card is cut to 30, not rounded to 31.
  EXPECT_EQ(s.additionalcontrol.openIterations, 30);
  EXPECT_FLOAT_EQ(s.additionalcontrol.heatCutOff, 30.0f);

  read(projectCard(25, fields({1, 0, 1.7, 0.5, 2, -0.5, 1, 1, 1, 1, 0, 1}), 1));
  // Each month is cut to an integer first and then becomes 0 or 1: 1.7 and 2 give 1, while 0.5 and
  // -0.5 give 0.
  const int heat[12] = {1, 0, 1, 0, 1, 0, 1, 1, 1, 1, 0, 1};
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(s.additionalcontrol.heatMonths(m), heat[m - 1]) << m;
  read(projectCard(25, fields({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), 3));  // other tables are ignored
  EXPECT_EQ(s.additionalcontrol.coolMonths(1), 1);
  read(projectCard(25, fields({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), 2));
  EXPECT_EQ(s.additionalcontrol.coolMonths(1), 0);

  read(" 1 26   " + fields({0, 3}));
  // A stickiness of 0 on the card gives 1.
  EXPECT_EQ(s.additionalcontrol.stickiness, 1);
  EXPECT_FLOAT_EQ(s.additionalcontrol.coolLeeway, 3.0f);
  read(" 1 26   " + fields({4, 1}) + "  99.0");
  EXPECT_EQ(s.additionalcontrol.stickiness, 4);
}

TEST_F(ProjectCards, OutputNamesStayInsideTheProgramFolder) {
  read(" 1  7   OUTPUT\\report.txt");
  EXPECT_EQ(s.common.reportName, "OUTPUT\\report.txt");
  // The path is joined to the name directly, so it must end with a separator.
  read(" 1  9   " + folder.path() + "Temperatures\\temps.tem");  // the folder's own absolute path
  EXPECT_EQ(s.common.temperatureName, folder.path() + "Temperatures\\temps.tem");
  read(" 1  8   None");
  EXPECT_EQ(s.prin2.extraResultsName, "None");
  read(" 1 11  0/etc/unused.txt");  // the flow report is off: the name is never used
  EXPECT_EQ(s.flowfile.flowrep, 0);
  read(" 1 11  1airflow.txt");
  EXPECT_EQ(s.flowfile.flowrep, 1);
  // Both kinds of slash separate folders, and a step upwards counts wherever it stands:
  // OUTPUT/../../x.txt goes into OUTPUT and then two levels up, one above the program folder. A
  // drive letter and a foreign absolute path are refused too.
  for (const std::string card : {" 1  7   /etc/passwd", " 1  9   ..\\temps.tem", " 1  8   OUTPUT/../../x.txt",
                                 " 1 11  1C:\\flow.txt", " 1  7   /tmp/elsewhere/output.txt"}) {
    SCOPED_TRACE(card);
    EXPECT_NE(stopOf(card).find("lies outside the program folder"), std::string::npos);
  }
}

TEST_F(ProjectCards, MissingDataFilesStopWithoutCreatingThem) {
  EXPECT_EQ(stopOf(" 1  2   LIB\\WEATHER\\CLIMAT99.TXT"), "Weather file not found: LIB\\WEATHER\\CLIMAT99.TXT");
  // Looking for a missing file must not create its folder.
  EXPECT_FALSE(folder.exists("LIB"));
  EXPECT_EQ(stopOf(" 1 27   LIB\\matdata.bin"), "Material file not found: LIB\\matdata.bin");
  EXPECT_FALSE(folder.exists("LIB"));
  folder.write("LIB/MATDATA.BIN", "");  // found, but it holds no material list
  // The file is found despite the different case and slashes, and the message keeps the spelling
  // of the card.
  EXPECT_EQ(stopOf(" 1 27   lib\\matdata.bin"), "Material file lib\\matdata.bin: record 1 is missing: the file ends early");
}

TEST_F(ProjectCards, WeatherMean) {
  std::string w;
  // Temperatures stand in tenths in columns 11-14. The first 8784 hours, 366 days, are at 10.0
  // degrees and the other 216 at 90.0, which would lift the mean to 11.92 if they were counted.
  for (int h = 0; h < 9000; ++h) w += std::string("    0101  ") + (h < 8784 ? " 100" : " 900") + "\r\n";
  folder.write("LIB/WEATHER/CLIMAT01.TXT", w);
  std::string card = " 1  2   lib/weather/climat01.txt";
  card.resize(200, ' ');
  card[193] = '1';  // column 194: the humidity-output switch
  read(card);
  EXPECT_EQ(s.wshum.wshum, 1);
  EXPECT_FLOAT_EQ(s.common.meanOutdoor, 10.0f);  // only the first 8784 records count
  // Reading the weather also sets the start temperature: 0.7 * 10 + 7.2 = 14.2.
  EXPECT_NEAR(s.common.startTemperature, 14.2, 1e-5);
  EXPECT_EQ(s.common.weatherBaseName, "climat01.txt");

  folder.write("LIB/WEATHER/EMPTY.TXT", "");
  // Without records there is nothing to divide by, so an empty file must stop the run with a
  // message.
  EXPECT_EQ(stopOf(" 1  2   LIB\\WEATHER\\EMPTY.TXT"), "Calculation of outdoor mean temperature failed");
  folder.write("LIB/WEATHER/BAD.TXT", "    0101   1x0\n");
  EXPECT_THROW(read(" 1  2   LIB\\WEATHER\\BAD.TXT"), IllegalData);
}

TEST_F(ProjectCards, UnknownCardNumbersAreIgnored) {
  // A card number without a meaning passes without a stop, whatever text follows it.
  EXPECT_NO_THROW(read(" 1 28   anything at all"));
  EXPECT_NO_THROW(read(" 1 99"));
}

}  // namespace
