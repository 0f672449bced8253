// Reading the engine's hourly temperature files into the viewer's store.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "temfile.h"
#include "temfixture.h"

using namespace plotmira;

namespace {

// Expects a file that is accepted. If the parser returns nothing, the test is marked as failed and
// an empty file comes back, so the empty optional is never dereferenced. A TemFileError passes
// through to the test.
TemFile Parse(const std::string& text, const TemReadOptions& o = {}) {
    auto f = ParseTemText(text, "/data/run.tem", o);
    EXPECT_TRUE(f.has_value());
    return f ? *f : TemFile{};
}

std::string Header(int zones, const std::string& names) {
    return "-33.9 CLIMAT12.TXT\n Total number of zones = " + std::string(zones < 10 ? "  " : " ") +
           std::to_string(zones) + "\n\n Month Day Hour Outdoor" + names + "\n";
}

}  // namespace

TEST(TemFile, TwoZonesGiveThreeNamedColumnsWithTrailingBlanksKept) {
    const TemFile f = Parse(Header(2, " Living          Bed 1          ") +
                            "     1   1    0    12.3            20.1            19.5\n");
    ASSERT_EQ(f.names.size(), 3u);
    EXPECT_EQ(f.names[0], "Outdoor");
    EXPECT_EQ(f.names[1], "Living         ");
    EXPECT_EQ(f.names[2], "Bed 1          ");
    // A name field is 16 characters wide, a leading blank and 15 for the name. The field is kept
    // whole, while the name drops only that first blank.
    EXPECT_EQ(f.fields[0], " Living         ");
    EXPECT_EQ(f.weatherName, "CLIMAT12.TXT");
    EXPECT_EQ(f.climate, 12);
    ASSERT_EQ(f.columns.size(), 3u);
    EXPECT_DOUBLE_EQ(f.columns[0][0], 12.3);
    EXPECT_DOUBLE_EQ(f.columns[1][0], 20.1);
    EXPECT_DOUBLE_EQ(f.columns[2][0], 19.5);
}

TEST(TemFile, WholeFieldsGiveSignsAndHundreds) {
    // The outdoor field is 8 characters, a zone's 16: every character of them counts.
    struct Case {
        std::string outdoor, zone;
        double outdoorValue, zoneValue;
    };
    for (const Case& c : {Case{"   -12.3", "           100.0", -12.3, 100.0},
                          Case{"    -9.9", "            22.5", -9.9, 22.5},
                          Case{"  -105.0", "          -40.25", -105.0, -40.25}}) {
        // Month, day and hour take 6, 4 and 5 characters, so the outdoor field starts right after
        // the first 15.
        const TemFile f = Parse(Header(1, " Living         ") + "     7  15   12" + c.outdoor + c.zone + "\n");
        ASSERT_EQ(f.rows(), 1u);
        EXPECT_DOUBLE_EQ(f.columns[0][0], c.outdoorValue) << c.outdoor;
        EXPECT_DOUBLE_EQ(f.columns[1][0], c.zoneValue) << c.zone;
    }
}

TEST(TemFile, BadRowsAreSkippedAndBadTemperaturesLeaveGaps) {
    const TemFile f = Parse(Header(1, " Living         ") +
                            "     1   1    0    12.3            20.1\n"
                            "     1   1   xx    12.3            20.1\n"  // hour does not convert
                            "\n"                                          // empty line
                            "     1   1\n"                                // short line
                            "     1   1    1     abc            20.2\n"  // outdoor does not convert
                            "     1   1    2    12.5             x.x\n");  // zone does not convert
    // The rows for hours 0, 1 and 2 remain. A row without a readable hour has no place in time and
    // is dropped, but one with a bad temperature keeps its place and gets a NaN, so all columns
    // stay equally long.
    ASSERT_EQ(f.rows(), 3u);
    EXPECT_DOUBLE_EQ(f.days[1], 1.0 / 24);
    EXPECT_TRUE(std::isnan(f.columns[0][1]));
    EXPECT_DOUBLE_EQ(f.columns[1][1], 20.2);
    EXPECT_DOUBLE_EQ(f.columns[0][2], 12.5);
    EXPECT_TRUE(std::isnan(f.columns[1][2]));
}

// A file the engine cannot have written is refused whole, naming the line that shows it.
TEST(TemFile, ImpossibleRowsAndFilesWithoutRowsAreRefusedNamingTheLine) {
    const std::string good = "     1   1    0    12.3            20.1            19.5\n";
    struct Case {
        const char* what;
        std::string rows;
        const char* message;
    } cases[] = {
        {"30 February", good + "     2  30    0    12.3            20.1            19.5\n", "line 6: month 2, day 30"},
        {"31 April", good + "     4  31    5    12.3            20.1            19.5\n", "line 6: month 4, day 31"},
        {"month 13", "    13   1    0    12.3            20.1            19.5\n", "line 5: month 13"},
        {"hour 24", good + good + "     1   1   24    12.3            20.1            19.5\n", "line 7:"},
        {"day 0", "     1   0    0    12.3            20.1            19.5\n", "line 5: month 1, day 0"},
        {"a zone column short", good + "     1   1    1    12.3            20.1\n", "line 6: the row holds fewer"},
        {"only the outdoor column", "     1   1    0    12.3\n", "line 5: the row holds fewer columns than the 2"},
        {"no row at all", "", "holds no readable hourly row"},
        {"no row that converts", "garbage\n\n     x   y    z\n", "holds no readable hourly row"},
    };
    // The exception is caught by hand instead of with EXPECT_THROW because its text must hold both
    // the path and the expected fragment.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            ParseTemText(Header(2, " Living          Bed 1          ") + c.rows, "/data/run.tem", {});
            ADD_FAILURE() << "the file was read";
        } catch (const TemFileError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("/data/run.tem"), std::string::npos) << what;
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
        }
    }
    // 29 February is a date of a leap year's file.
    EXPECT_EQ(Parse(Header(2, " Living          Bed 1          ") + good +
                    "     2  29    0    12.3            20.1            19.5\n")
                  .rows(),
              2u);
}

TEST(TemFile, DayValuesCountFromTheFirstHour) {
    const TemFile f = Parse(YearFile({"A"}));
    ASSERT_EQ(f.rows(), 8760u);
    EXPECT_FALSE(f.leapYear);
    EXPECT_DOUBLE_EQ(f.days[0], 0.0);
    EXPECT_DOUBLE_EQ(f.days[23], 23.0 / 24);
    EXPECT_DOUBLE_EQ(f.days[24], 1.0);
    // January and February have 31 + 28 = 59 days, so 1 March starts at 59.
    EXPECT_DOUBLE_EQ(f.days[59 * 24], 59.0);  // 1 March
    EXPECT_DOUBLE_EQ(f.days.back(), 364 + 23.0 / 24);
}

TEST(TemFile, LeapFileKeepsTheLastDayAndItsOwnFlag) {
    const TemFile leap = Parse(YearFile({"A"}, true));
    ASSERT_EQ(leap.rows(), 8784u);
    EXPECT_TRUE(leap.leapYear);
    // With 29 February there are 60 days before 1 March, and the last hour belongs to day 366,
    // hence 365 + 23/24.
    EXPECT_DOUBLE_EQ(leap.days[60 * 24], 60.0);  // 1 March after 29 February
    EXPECT_DOUBLE_EQ(leap.days.back(), 365 + 23.0 / 24);
    // A file read after it places 1 March by its own calendar.
    const TemFile plain = Parse(YearFile({"A"}, false));
    EXPECT_FALSE(plain.leapYear);
    EXPECT_DOUBLE_EQ(plain.days[59 * 24], 59.0);
}

TEST(TemFile, MoreRowsThanALeapYearRefuseTheFileByName) {
    std::string text = YearFile({"A"}, true);
    // This is row 8785, one more than 366 × 24.
    text += "    12  31   23    20.0            20.0\n";
    try {
        ParseTemText(text, "/data/long.tem");
        FAIL() << "accepted 8785 rows";
    } catch (const TemFileError& e) {
        EXPECT_NE(std::string(e.what()).find("/data/long.tem"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("8784"), std::string::npos) << e.what();
    }
}

TEST(TemFile, NumbersThatAreNotIntegersStopTheReading) {
    struct Case {
        std::string text, message;
    };
    // The quoted text is what was cut from the line, blanks included: ' two' is everything after
    // the equals sign. In the last case the second line does not exist, so an empty text is
    // converted.
    for (const Case& c : {Case{"-33.9 CLIMATx1.TXT\n", "'x1' is not a valid integer value"},
                          Case{"-33.9 CLIMAT01.TXT\n Total number of zones = two\n", "' two' is not a valid integer value"},
                          Case{"-33.9 CLIMAT01.TXT\n", "'' is not a valid integer value"}}) {
        try {
            ParseTemText(c.text, "x.tem");
            ADD_FAILURE() << c.text;
        } catch (const TemFileError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

TEST(TemFile, AZoneCountItsHeaderDoesNotHoldIsRefused) {
    // The count promises three zones, but the names line holds only one field.
    EXPECT_THROW(ParseTemText(Header(3, " Living         ") + "     1   1    0    12.3\n", "x.tem"), TemFileError);
    EXPECT_THROW(ParseTemText(Header(-2, "") + "     1   1    0    12.3\n", "x.tem"), TemFileError);
    // More zones than the engine's three digits can count.
    EXPECT_THROW(ParseTemText("-33.9 CLIMAT12.TXT\n Total number of zones =1000\n\n" + std::string(23 + 16000, 'Z') +
                                  "\n     1   1    0    12.3\n",
                              "x.tem"),
                 TemFileError);
}

TEST(TemFile, AllZonesOfALargeFileAreKept) {
    std::vector<std::string> zones;
    for (int z = 1; z <= 150; ++z) zones.push_back("ZONE " + std::to_string(z));
    const TemFile f = Parse(YearFile(zones, false, 48));
    // Outdoor comes first, so 150 zones give 151 names and zone z has index z.
    ASSERT_EQ(f.names.size(), 151u);
    EXPECT_EQ(f.names[150], "ZONE 150       ");
    // Base 20, plus 150 for the column, plus 5/10 for the hour.
    EXPECT_DOUBLE_EQ(f.columns[150][5], 20.0 + 150 + 0.5);
}

TEST(TemFile, ARefusedClimateStopsAfterTheFirstLine) {
    int asked = 0;
    TemReadOptions o;
    // The callback is handed the climate number as soon as it is known. Answering false makes the
    // parser return an empty optional, not throw.
    o.acceptClimate = [&](int c) {
        asked = c;
        return false;
    };
    // The rest of the file would not even read.
    EXPECT_FALSE(ParseTemText("-33.9 CLIMAT07.TXT\n Total number of zones =  bad\n", "x.tem", o).has_value());
    EXPECT_EQ(asked, 7);
}

TEST(TemFile, WithoutTheClimateLineNothingOfItIsRead) {
    TemReadOptions o;
    o.readClimate = false;
    // The first 19 characters of the header are its climate line with the line break. They are cut
    // off and replaced by a line that could not be parsed, which must be passed over, leaving the
    // climate at 0.
    const TemFile f = Parse("garbage\n" + Header(1, " A              ").substr(19) + "     1   1    0    12.3            20.1\n", o);
    EXPECT_EQ(f.climate, 0);
    EXPECT_EQ(f.rows(), 1u);
}

TEST(TemperatureStore, EachProjectHoldsExactlyItsLastFile) {
    TemperatureStore store;
    // The two projects get files of different calendars, so that a leap flag shared between them
    // would show.
    store.replace(1, Parse(YearFile({"A", "B"}, true)));
    store.replace(2, Parse(YearFile({"C"}, false)));
    EXPECT_EQ(store.projectClimate(), 1);
    EXPECT_TRUE(store.project(1).leapYear);
    EXPECT_FALSE(store.project(2).leapYear);
    // A shorter file in place of a longer one leaves none of the longer one's rows.
    store.replace(1, Parse(YearFile({"A"}, false, 100)));
    EXPECT_EQ(store.project(1).rows(), 100u);
    EXPECT_EQ(store.project(1).columns.size(), 2u);
    EXPECT_EQ(store.project(1).columns[1].size(), 100u);
    EXPECT_FALSE(store.loaded(3));
}
