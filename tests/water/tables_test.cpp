// The water tables: files and their look-ups, the rainfall file and the rainfall calendar.
#include <gtest/gtest.h>

#include <cstring>

#include "config/configuration.h"
#include "config/globals.h"
#include "objects/objectstream.h"
#include "platform/errors.h"
#include "platform/paths.h"
#include "reference/tablefile.h"
#include "tempdir.h"
#include "water/water.h"
#include "water/watertables.h"
#include "watertestdata.h"

using namespace zor;
using zortest::AddRow;
using zortest::AddStar;
using zortest::TempDir;

namespace {

// Runs each test on freshly reset program state with a temporary folder as the library directory,
// so the table names given to the loaders resolve to files the test wrote. The helpers write those
// files in the binary form the loaders read: a 32-bit count, then the entries.
class WaterTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes before the directory is set, since a reset afterwards could drop it
        // again.
        ResetProgram();
        Program().LibraryDirectory = dir.path();
    }
    void TearDown() override { ResetProgram(); }

    // A rainfall file of the given day count holding n values of 1 mm (n defaults to the count).
    std::string rainfallFile(const std::string& name, std::int32_t days, int values = -1) {
        MemoryStream s;
        s.WriteInt32(days);
        // The count in the file and the number of values are independent, so the two can disagree:
        // 365 days with 300 values is cut short, with 366 one value is left over. A negative
        // values argument means as many as days, while 0 really writes none.
        for (int i = 0; i < (values < 0 ? days : values); ++i) s.WriteSingle(1.0f);
        return dir.file(name, s.BytesAsString());
    }

    // A star-table file with rows of (rating, value).
    std::string starFile(const std::string& name, std::initializer_list<std::pair<const char*, float>> rows) {
        MemoryStream s;
        s.WriteInt32(static_cast<std::int32_t>(rows.size()));
        for (auto [rating, value] : rows) {
            auto row = TWatCorrespondingValueStarOthers::make(nullptr, false);
            row->Rating = rating;
            row->Value = value;
            WriteTableRow(s, rating, *row);
        }
        return dir.file(name, s.BytesAsString());
    }

    TempDir dir;
};

// 3652 days are ten years, with 366 days in the third and the seventh. A shorter series is matched
// to the end of that pattern, so 1461 days are its last four years and begin with a long one: day
// 365 is still in year 0 and day 366 opens year 1.
TEST_F(WaterTablesTest, TheCalendarPlacesDaysInTheLastYearsOfTheTen) {
    const struct {
        std::size_t length;
        int day, year, dayOfYear;
        bool last;
    } cases[] = {
        {3652, 0, 0, 0, false},     {3652, 730, 2, 0, false},   {3652, 1095, 2, 365, true},
        {3652, 1096, 3, 0, false},  {3652, 3651, 9, 364, true}, {1461, 365, 0, 365, true},
        {1461, 366, 1, 0, false},   {365, 364, 0, 364, true},
    };
    for (const auto& c : cases) {
        const RainfallCalendar calendar(c.length);
        const auto d = calendar.At(c.day);
        EXPECT_EQ(d.Year, c.year) << c.length << " day " << c.day;
        EXPECT_EQ(d.DayOfYear, c.dayOfYear) << c.length << " day " << c.day;
        EXPECT_EQ(d.LastOfYear, c.last) << c.length << " day " << c.day;
    }
    const RainfallCalendar ten(3652), four(1461);
    ASSERT_EQ(ten.Years(), 10);
    const int tenLengths[] = {365, 365, 366, 365, 365, 365, 366, 365, 365, 365};
    for (int y = 0; y < 10; ++y) EXPECT_EQ(ten.YearLength(y), tenLengths[y]);
    ASSERT_EQ(four.Years(), 4);
    EXPECT_EQ(four.YearLength(0), 366);
    // Days count from 0, so 3651 is the last day of this calendar and 3652 is one past it.
    EXPECT_THROW(ten.At(3652), RangeError);
    // Lengths outside the calendar have no years.
    for (std::size_t n : {0u, 364u, 366u, 731u, 4017u}) EXPECT_EQ(RainfallCalendar(n).Years(), 0) << n;
    // Each accepted length adds one more year going back from the last: 1095 is three years of
    // 365, the fourth brings 366 and gives 1461, and the eighth takes 2556 to 2922. That is why
    // 366 and 731 above have no years.
    for (std::size_t n : {365u, 730u, 1095u, 1461u, 1826u, 2191u, 2556u, 2922u, 3287u, 3652u})
        EXPECT_TRUE(RainfallCalendar::IsSeriesLength(n)) << n;
}

// The cases sit on both sides of each change of season. Season 0 wraps around the end of the year:
// it covers days 333 to 365 and 0 to 57.
TEST_F(WaterTablesTest, SeasonsFollowTheDayOfYear) {
    const std::pair<int, int> cases[] = {{0, 0},   {57, 0},  {58, 1},  {149, 1}, {150, 2},
                                         {241, 2}, {242, 3}, {332, 3}, {333, 0}, {365, 0}};
    for (auto [day, season] : cases) EXPECT_EQ(RainfallCalendar::SeasonOfDayOfYear(day), season) << day;
}

TEST_F(WaterTablesTest, ARainfallFileFillsTheSeries) {
    ReadRainfallFile(rainfallFile("RAINFALL/R.DAT", 1461));
    EXPECT_EQ(RainfallSeries().size(), 1461u);
    EXPECT_EQ(RainfallSeries()[1460], 1.0f);
}

// The counts 364, 4017, 1000 and -1 are not series lengths, while 365 is a good count that 300 or
// 366 values contradict. The huge count has just two values behind it and must end in the same
// StreamError, not in a failed allocation.
TEST_F(WaterTablesTest, RainfallFilesOutsideTheCalendarOrOfTheWrongSizeAreRefusedAndLeaveNoSeries) {
    const struct {
        const char* name;
        std::int32_t days;
        int values;
    } cases[] = {
        {"short.dat", 364, 364}, {"long.dat", 4017, 4017}, {"odd.dat", 1000, 1000},
        {"negative.dat", -1, 0}, {"truncated.dat", 365, 300}, {"trailing.dat", 365, 366},
        {"huge.dat", 0x7fffffff, 2},
    };
    for (const auto& c : cases) {
        // A series is already in place, so the empty check below shows that a refused read clears
        // it.
        RainfallSeries().assign(365, 2.0f);
        const std::string path = rainfallFile(c.name, c.days, c.values);
        try {
            ReadRainfallFile(path);
            ADD_FAILURE() << c.name << " was read";
        } catch (const StreamError& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
        EXPECT_TRUE(RainfallSeries().empty()) << c.name;
    }
    const std::string missing = dir.path() + "none.dat";
    try {
        ReadRainfallFile(missing);
        ADD_FAILURE();
    } catch (const ZorError& e) {
        EXPECT_EQ(std::string(e.what()), missing + " missing!!!");
    }
    // Too short even for its count.
    EXPECT_THROW(ReadRainfallFile(dir.file("empty.dat", "ab")), StreamError);
}

TEST_F(WaterTablesTest, StarLookUps) {
    StarTable table;
    AddStar(table, "0 star", 0, 20);
    AddStar(table, "3 star", 0, 9);
    // The expected 9.01 is the 3 star row's value plus 0.01, not the largest number in the table,
    // which is 20.
    EXPECT_FLOAT_EQ(MaxStarRatedValue(table), 9.01f);
    EXPECT_FLOAT_EQ(StarRatedValue(table, "3 STAR"), 9.0f);
    // A rating without a row gives 0 and does not throw, so the result alone cannot tell it from a
    // row whose value is 0.
    EXPECT_EQ(StarRatedValue(table, "6 star"), 0.0f);
    EXPECT_EQ(FindStarRow(table, "0 Star"), table[0].get());
    EXPECT_EQ(MaxStarRatedValue(StarTable{}), 0.0f);
}

TEST_F(WaterTablesTest, NamedLookUps) {
    zortest::InstallSmallTables();
    EXPECT_EQ(SpaBathVolume("Large (350 L)"), 350.0f);
    EXPECT_EQ(SpaBathVolume("medium"), 275.0f);
    EXPECT_EQ(SpaBathVolume("Huge (900 L)"), 0.0f);
    EXPECT_EQ(ToiletLeakageRate("fast"), 100.0f);
    EXPECT_EQ(ClothesWasherCapacity("Large"), 9.0f);
    EXPECT_FLOAT_EQ(HotwaterFraction("showers"), 0.55f);
    EXPECT_EQ(HotwaterFraction("Kettles"), 0.0f);
    // Air conditioners: evaporative ones by type and bleed, refrigerative ones none.
    EXPECT_EQ(AirConConsumptionRate(waatEntire, waacEvaporative, 0.5f), 25.0f);
    EXPECT_EQ(AirConConsumptionRate(waatEntire, waacEvaporative, 0.0f), 20.0f);
    EXPECT_EQ(AirConConsumptionRate(waatSingle, waacEvaporative, 0.5f), 5.0f);
    EXPECT_EQ(AirConConsumptionRate(waatEntire, waacRefrigerative, 0.5f), 0.0f);
    // Cuts the table down to its first row. The waatSingle rate, 5 above, is then gone, and the
    // look-up gives 0 instead of reading past the end.
    WaterTables().WaterAirConRateTable.resize(1);
    EXPECT_EQ(AirConConsumptionRate(waatSingle, waacEvaporative, 0.5f), 0.0f);
}

TEST_F(WaterTablesTest, AShortApplicationRateTableIsSearchedAsFarAsItGoesAndNeverBeyondSevenRows) {
    auto& table = WaterTables().WaterGardenApplicationRateTable;
    // Nine rows, m0 to m8, so that m7 is in the table and yet past the limit of the search.
    for (int i = 0; i < 9; ++i) AddRow(table).Method = std::string("m").append(std::to_string(i));
    EXPECT_EQ(FindGardenApplicationRate("M6"), table[6].get());
    EXPECT_EQ(FindGardenApplicationRate("m7"), nullptr);
    // Now the table's own size is the limit: m5 would be within seven rows, but its row is gone.
    table.resize(2);
    EXPECT_EQ(FindGardenApplicationRate("m1"), table[1].get());
    EXPECT_EQ(FindGardenApplicationRate("m5"), nullptr);
}

TEST_F(WaterTablesTest, EndUseSourcesCopiesTheRowsNames) {
    SourcesTable table;
    auto& row = AddRow(table);
    row.EndUse = "Toilet";
    row.Names = {"Greywater", "Potable Water"};
    // The list starts with an entry of its own to show that the call replaces the contents and
    // does not append. An end use without a row empties the list.
    std::vector<std::string> list{"stale"};
    EndUseSources("TOILET", table, list);
    EXPECT_EQ(list, row.Names);
    EndUseSources("Shower", table, list);
    EXPECT_TRUE(list.empty());
}

// The word toilet is in the folder name alone. The rows must still be read in the layout starFile
// wrote, or rating and value would not come back.
TEST_F(WaterTablesTest, AStarTableInAFolderNamedToiletKeepsItsOwnRows) {
    starFile("toilet/showers.dat", {{"0 star", 20}, {"3 star", 9}});
    StarTable table;
    LoadStarRatingFile(table, "toilet/showers.dat");
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[1]->Rating, "3 star");
    EXPECT_EQ(table[1]->Value, 9.0f);
}

TEST_F(WaterTablesTest, MissingAndDamagedTableFiles) {
    StarTable table;
    try {
        LoadStarRatingFile(table, "none.dat");
        ADD_FAILURE();
    } catch (const ZorError& e) {
        EXPECT_EQ(std::string(e.what()), dir.path() + "none.dat missing!!!");
    }
    WaterTable<TWatSpaBathVolume> spas;
    EXPECT_THROW(LoadWaterTableFile(spas, "none.dat"), InOutError);
    // A name from the library index may not leave the library folder.
    EXPECT_THROW(LoadStarRatingFile(table, "../outside.dat"), UnsafePathError);
    EXPECT_THROW(LoadStarRatingFile(table, "/etc/passwd"), UnsafePathError);
    // A damaged file leaves the table empty and names the file.
    const std::string whole = ReadFileBytes(starFile("stars.dat", {{"0 star", 20}, {"3 star", 9}}));
    // Dropping three bytes damages the second and last row while the count still says 2. Rows are
    // counted from 1 in the message, hence "row 2".
    dir.file("cut.dat", whole.substr(0, whole.size() - 3));
    // A row from before shows that a failed load keeps neither the old rows nor the intact first
    // row of the file.
    AddStar(table, "stale", 0, 1);
    try {
        LoadStarRatingFile(table, "cut.dat");
        ADD_FAILURE();
    } catch (const StreamError& e) {
        EXPECT_NE(std::string(e.what()).find("cut.dat, row 2"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(table.empty());
}

TEST_F(WaterTablesTest, LoadingAndFreeingTheLibraryEmptiesTheRainfallSeries) {
    Program().ConfigLibrary = TConfigLibrary::make(nullptr, true);
    RainfallSeries().assign(365, 1.0f);
    // The index names no files: the first table is missing and the series is already gone.
    EXPECT_THROW(LoadWaterLibrary(), ZorError);
    EXPECT_TRUE(RainfallSeries().empty());
    // The load above threw, so the tables are filled directly to give FreeWaterLibrary something
    // to empty.
    zortest::InstallSmallTables();
    RainfallSeries().assign(365, 1.0f);
    FreeWaterLibrary();
    EXPECT_TRUE(RainfallSeries().empty());
    EXPECT_TRUE(WaterTables().WaterTapStarTable.empty());
    EXPECT_TRUE(WaterTables().WaterAirConRateTable.empty());
}

}  // namespace
