// The hot-water tables: the files of the eleven tables and the climate-zone file, and their
// look-ups.
#include <gtest/gtest.h>

#include "config/configuration.h"
#include "config/configmodules.h"
#include "config/globals.h"
#include "hotwater/hotwatertables.h"
#include "objects/objectstream.h"
#include "platform/errors.h"
#include "reference/tablefile.h"
#include "tempdir.h"

using namespace zor;
using zortest::TempDir;

namespace {

// These are also the keys the look-ups use, so they must match the program's month names. Month m
// stands at index m - 1.
const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// A month-and-zone table whose month m (1..12) holds base + 10 m + zone in each zone.
std::string ZoneFile(float base) {
    // A table file is a 32-bit row count followed by that many rows, each a key and the streamed
    // object. The count has to equal the rows written, as the reader goes by it.
    MemoryStream s;
    s.WriteInt32(12);
    for (int m = 1; m <= 12; ++m) {
        auto row = THotwaterZone::make(nullptr, false);
        row->Description = kMonths[m - 1];
        // The zones are separate fields, so an array of pointers lets the loop reach them by
        // number. With base 200, June in zone 2 holds 200 + 60 + 2 = 262, a value that tells
        // table, month and zone apart.
        float* zones[] = {&row->Zone1, &row->Zone2, &row->Zone3, &row->Zone4};
        for (int z = 1; z <= 4; ++z) *zones[z - 1] = base + 10.0f * m + static_cast<float>(z);
        WriteTableRow(s, row->Description, *row);
    }
    return s.BytesAsString();
}

// Writes count rows, each filled by the callback from its index. The row keys are only "row 0",
// "row 1" and so on, so look-ups in these tables can succeed only through the fields of the row.
template <class Row, class Fill>
std::string RowsFile(int count, Fill fill) {
    MemoryStream s;
    s.WriteInt32(count);
    for (int i = 0; i < count; ++i) {
        auto row = Row::make(nullptr, false);
        fill(i, *row);
        WriteTableRow(s, "row " + std::to_string(i), *row);
    }
    return s.BytesAsString();
}

// The per-month cold-water file: month m holds values m + 0.1 i for i = 1..n (n = values).
std::string ColdWaterFile(int values) {
    MemoryStream s;
    s.WriteInt32(12);
    for (int m = 1; m <= 12; ++m) {
        auto row = THotwaterColdWaterTemperature::make(nullptr, false);
        row->Month = kMonths[m - 1];
        WriteTableRow(s, row->Month, *row);
        // The values follow each row as a count and that many singles, outside the streamed
        // object. The count is a parameter so that tests can write fewer or more than a row can
        // hold.
        s.WriteInt32(values);
        for (int i = 1; i <= values; ++i) s.WriteSingle(static_cast<float>(m) + 0.1f * static_cast<float>(i));
    }
    return s.BytesAsString();
}

// The climate-zone file with a row per listed hot-water zone.
std::string ClimateZoneFile(std::initializer_list<std::pair<const char*, std::vector<std::string>>> rows) {
    // Here the key is the hot-water zone and the row object carries no data of its own. The
    // climate zones follow it as a list of texts.
    MemoryStream s;
    s.WriteInt32(static_cast<std::int32_t>(rows.size()));
    for (const auto& [key, zones] : rows) {
        auto row = THotwaterClimateZone::make(nullptr, false);
        WriteTableRow(s, key, *row);
        WriteTableTexts(s, zones);
    }
    return s.BytesAsString();
}

// Each test gets a complete set of table files in its own directory but has to load them itself,
// so a test can first replace or delete a file.
class HotwaterTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgram();
        // File names are appended to the directory as they are, so the path has to end in a
        // separator.
        Program().LibraryDirectory = dir.path();
        Program().ConfigLibrary = TConfigLibrary::make(nullptr, false);
        TConfigLibrary& n = *Program().ConfigLibrary;
        // Every table has its own file name. With the bases 100 to 600 used below, a table loaded
        // from the wrong file gives wrong values and not just a wrong count.
        n.libHotwaterAbsorbedSolar = "solar.dat";
        n.libHotwaterColdWaterTemp = "cold.dat";
        n.libHotwaterSolidFuelMonthlySaving = "solid.dat";
        n.libHotwaterAmbientTemp = "ambient.dat";
        n.libHotwaterElecHeatPumpMaintRate = "hpmaint.dat";
        n.libHotwaterElecHeatPumpHeating = "hpheat.dat";
        n.libHotwaterSolarK = "solark.dat";
        n.libHotwaterPipeloss = "pipes.dat";
        n.libHotwaterOtherMainRate = "maint.dat";
        n.libHotwaterCollectorHeatLoss = "collector.dat";
        n.libHotwaterColdWaterTemperature = "coldmonth.dat";
        n.libHotwaterClimateZones = "zones.dat";
        dir.file("solar.dat", ZoneFile(100));
        dir.file("cold.dat", ZoneFile(200));
        dir.file("solid.dat", ZoneFile(300));
        dir.file("ambient.dat", ZoneFile(400));
        dir.file("hpmaint.dat", ZoneFile(500));
        dir.file("hpheat.dat", ZoneFile(600));
        // The four rows cover both circulation types with both collectors. Row 3, pump circulation
        // with vacuum tube, holds 0.4.
        dir.file("solark.dat", RowsFile<THotwaterSolarK>(4, [](int i, THotwaterSolarK& r) {
            r.CirculationType = i < 2 ? "Thermosiphon" : "Pump Circulation";
            r.CollectorType = i % 2 ? "Vacuum Tube" : "Plate";
            r.Value = 0.1f * static_cast<float>(i + 1);
        }));
        dir.file("pipes.dat", RowsFile<THotwaterPipeloss>(2, [](int i, THotwaterPipeloss& r) {
            r.CirculationType = i ? "Circulating (Ring main)" : "Non-circulating (normal)";
            r.Insulated = "Insulated";
            r.Storage = 10.0f + static_cast<float>(i);
            r.Instant = 5.0f + static_cast<float>(i);
        }));
        dir.file("maint.dat", RowsFile<THotwaterMaintRate>(2, [](int i, THotwaterMaintRate& r) {
            r.HeaterType = i ? "Gas Storage >= 200L" : "Gas Storage < 200L";
            r.MJperDay = 10.0f + static_cast<float>(i);
        }));
        // The two bearings differ only in the column for 90 degrees, 6 against 7, which is enough
        // to show that the right row was taken.
        dir.file("collector.dat", RowsFile<THotwaterCollectorLoss>(2, [](int i, THotwaterCollectorLoss& r) {
            r.Bearing = i ? 90.0f : 0.0f;
            r.Value0 = 1;
            r.Value20 = 2;
            r.Value40 = 3;
            r.Value60 = 4;
            r.Value80 = 5;
            r.Value90 = 6 + static_cast<float>(i);
        }));
        dir.file("coldmonth.dat", ColdWaterFile(6));
        // There is no row for zone 3, and the entries "14" and "3", "1" are not in the order of
        // the keys, so a list must be returned just as it was written.
        dir.file("zones.dat", ClimateZoneFile({{"1", {"2"}}, {"2", {"4", "14"}}, {"4", {"3", "1"}}}));
    }
    void TearDown() override { ResetProgram(); }

    TempDir dir;
};

// Case is ignored but nothing else: a trailing blank or the full month name finds no row. On a row
// that is found, a zone outside 1 to 4 gives 0 and no error.
TEST_F(HotwaterTablesTest, MonthRowsAreFoundWithoutRegardToCaseAndGiveTheirZoneValues) {
    LoadHotwaterLibrary();
    const HotwaterLibrary& h = HotwaterTables();
    const struct {
        const HotwaterZoneTable* table;
        const char* month;
        int zone;
        float value;  // -1: no row
    } cases[] = {
        {&h.AbsorbedSolar, "Jan", 1, 111}, {&h.ColdWaterTemp, "JUN", 2, 262}, {&h.SolidFuelMonthlySaving, "dec", 4, 424},
        {&h.AmbientTemp, "Mar", 3, 433},   {&h.ElecHeatPumpMaintRate, "Jul", 1, 571},
        {&h.ElecHeatPumpHeating, "Aug", 4, 684}, {&h.AbsorbedSolar, "Jan", 0, 0}, {&h.AbsorbedSolar, "Jan", 5, 0},
        {&h.ColdWaterTemp, "Jan ", 1, -1}, {&h.ColdWaterTemp, "January", 1, -1},
    };
    for (const auto& c : cases) {
        const THotwaterZone* row = FindHotwaterZoneRow(*c.table, c.month);
        // The marker -1 works because no table value is negative. 0 could not serve, as it is the
        // result expected for zones 0 and 5.
        if (c.value < 0) {
            EXPECT_EQ(row, nullptr) << c.month;
            continue;
        }
        ASSERT_NE(row, nullptr) << c.month;
        EXPECT_EQ(row->GetZoneValue(c.zone), c.value) << c.month << " zone " << c.zone;
    }
}

TEST_F(HotwaterTablesTest, TheOtherLookUpsMatchTheirNamesWithoutRegardToCase) {
    LoadHotwaterLibrary();
    ASSERT_NE(FindSolarKRow("pump circulation", "VACUUM TUBE"), nullptr);
    EXPECT_FLOAT_EQ(FindSolarKRow("pump circulation", "VACUUM TUBE")->Value, 0.4f);
    EXPECT_EQ(FindSolarKRow("Thermosiphon", "Flat"), nullptr);
    ASSERT_NE(FindPipelossRow("circulating (ring main)", "insulated"), nullptr);
    EXPECT_EQ(FindPipelossRow("circulating (ring main)", "insulated")->Storage, 11.0f);
    EXPECT_EQ(FindPipelossRow("Non-circulating (normal)", "Uninsulated"), nullptr);
    ASSERT_NE(FindMaintRateRow("gas storage >= 200l"), nullptr);
    EXPECT_EQ(FindMaintRateRow("gas storage >= 200l")->MJperDay, 11.0f);
    const THotwaterColdWaterTemperature* jun = FindColdWaterTemperatureRow("jun");
    ASSERT_NE(jun, nullptr);
    // Values are counted from 1. June holds 6.1 to 6.6 at 1 to 6, and the index on either side of
    // that range reads as 0.
    for (auto [index, value] : {std::pair{0, 0.0f}, {1, 6.1f}, {6, 6.6f}, {7, 0.0f}})
        EXPECT_FLOAT_EQ(jun->GetValue(index), value) << index;
}

TEST_F(HotwaterTablesTest, GasStorageKeysSplitAt200Litres) {
    const std::pair<float, const char*> cases[] = {
        {200.0f, "Gas Storage >= 200L"}, {199.9f, "Gas Storage < 200L"}, {250.0f, "Gas Storage >= 200L"}, {0.0f, "Gas Storage < 200L"}};
    for (auto [volume, key] : cases) EXPECT_EQ(GasStorageMaintRateKey("Gas Storage", volume), key) << volume;
}

// The bearing has to equal a row's bearing exactly, so 0.5 and 45 give 0. Slopes go to the next
// column up: 20 still takes the one for 20, 20.5 the one for 40. Only a slope of exactly 0 uses
// the first column, so -5 falls to the one for 20, and above 90 the factor is 0.
TEST_F(HotwaterTablesTest, CollectorLossFactorsFollowTheExactBearingAndTheSlopeBins) {
    LoadHotwaterLibrary();
    const struct {
        float bearing, slope, factor;
    } cases[] = {
        {0, 0, 1},  {0, 20, 2}, {0, 20.5f, 3}, {0, 40, 3}, {0, 59.9f, 4}, {0, 80, 5}, {0, 90, 6}, {90, 90, 7},
        {0, 95, 0}, {0, -5, 2}, {45, 0, 0},    {45, 20, 0}, {45, 90, 0},  {0.5f, 20, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CollectorLossFactor(c.bearing, c.slope), c.factor) << "bearing " << c.bearing << " slope " << c.slope;
}

// Nothing is loaded here. Look-ups on empty tables give a null row, and the collector factor gives
// 0.
TEST_F(HotwaterTablesTest, AbsentTablesFindNoRow) {
    EXPECT_EQ(FindHotwaterZoneRow(HotwaterTables().AbsorbedSolar, "Jan"), nullptr);
    EXPECT_EQ(FindSolarKRow("Thermosiphon", "Plate"), nullptr);
    EXPECT_EQ(FindPipelossRow("Non-circulating (normal)", "Insulated"), nullptr);
    EXPECT_EQ(FindMaintRateRow("Gas Storage < 200L"), nullptr);
    EXPECT_EQ(FindColdWaterTemperatureRow("Jan"), nullptr);
    EXPECT_EQ(CollectorLossFactor(0, 20), 0.0f);
}

TEST_F(HotwaterTablesTest, TheModuleSwitchFreesAndReloadsEveryTableWithoutDuplicates) {
    // Removing and adding the module reaches the tables through these hooks, so the test has to
    // set them before it uses the switch.
    ModuleLoaders().LoadHotwaterLibrary = [] { LoadHotwaterLibrary(); };
    ModuleLoaders().FreeHotwaterLibrary = [] { FreeHotwaterLibrary(); };
    LoadHotwaterLibrary();
    // Loading again must replace the rows. If they were appended, the first count would be 24 and
    // not 12.
    LoadHotwaterLibrary();
    // A function and not a fixed list, because the sizes are taken again after each step. The
    // order must match the numbers in loaded.
    const auto sizes = [] {
        const HotwaterLibrary& h = HotwaterTables();
        return std::vector<std::size_t>{h.AbsorbedSolar.size(),         h.ColdWaterTemp.size(),
                                        h.SolidFuelMonthlySaving.size(), h.AmbientTemp.size(),
                                        h.ElecHeatPumpMaintRate.size(),  h.ElecHeatPumpHeating.size(),
                                        h.SolarK.size(),                 h.Pipeloss.size(),
                                        h.MaintRate.size(),              h.CollectorLoss.size(),
                                        h.ColdWaterTemperature.size()};
    };
    const std::vector<std::size_t> loaded = {12, 12, 12, 12, 12, 12, 4, 2, 2, 2, 12};
    EXPECT_EQ(sizes(), loaded);
    // Switched off (the program's switch off, the project's extra module removed) and on again.
    Program().UsingHotwater = false;
    // The list of active modules is passed to both calls, so that adding the module finds the
    // state its removal left behind.
    ModuleList active = {"mtHotwater"};
    ConfigModules().RemoveModule("mtHotwater", active);
    EXPECT_EQ(sizes(), std::vector<std::size_t>(11, 0));
    ConfigModules().AddModule("mtHotwater", active);
    EXPECT_EQ(sizes(), loaded);
}

// Tables are loaded one after another with no rollback. Those read before the missing file stay
// filled, while the one that failed and the later ones stay empty.
TEST_F(HotwaterTablesTest, AFileThatCannotBeReadStopsTheLoadThereNamingIt) {
    std::filesystem::remove(dir.path() + "ambient.dat");
    try {
        LoadHotwaterLibrary();
        ADD_FAILURE() << "loaded without the ambient table";
    } catch (const InOutError& e) {
        // The message has to contain the full path, which tells a user which file to restore.
        EXPECT_NE(std::string(e.what()).find(dir.path() + "ambient.dat"), std::string::npos) << e.what();
    }
    const HotwaterLibrary& h = HotwaterTables();
    EXPECT_EQ(h.SolidFuelMonthlySaving.size(), 12u);
    EXPECT_TRUE(h.AmbientTemp.empty());
    EXPECT_TRUE(h.ColdWaterTemperature.empty());
}

// A row has room for six values, so a larger count in the file has to be refused before anything
// is stored beyond them.
TEST_F(HotwaterTablesTest, AColdWaterMonthWithMoreThanSixValuesStopsTheLoad) {
    dir.file("coldmonth.dat", ColdWaterFile(7));
    try {
        LoadHotwaterLibrary();
        ADD_FAILURE() << "seven values were read";
    } catch (const StreamError& e) {
        // Rows are numbered from 1 in the message, so row 1 is January, the first one with a count
        // of seven.
        EXPECT_NE(std::string(e.what()).find("coldmonth.dat, row 1"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(HotwaterTables().ColdWaterTemperature.empty());
    // Fewer values are fine; the missing ones read as 0.
    dir.file("coldmonth.dat", ColdWaterFile(2));
    // Loading after a failed attempt has to work in the same run. February then holds 2.1 and 2.2,
    // and its third value reads as 0.
    LoadHotwaterLibrary();
    ASSERT_NE(FindColdWaterTemperatureRow("Feb"), nullptr);
    EXPECT_FLOAT_EQ(FindColdWaterTemperatureRow("Feb")->GetValue(2), 2.2f);
    EXPECT_EQ(FindColdWaterTemperatureRow("Feb")->GetValue(3), 0.0f);
}

TEST_F(HotwaterTablesTest, ClimateZoneListsComeFromTheRowOfTheirZoneOnly) {
    const struct {
        int zone;
        std::vector<std::string> list;
    } cases[] = {{1, {"2"}}, {2, {"4", "14"}}, {3, {}}, {4, {"3", "1"}}, {0, {}}, {5, {}}};
    for (const auto& c : cases) {
        // The old entry shows that the list is emptied before it is filled, also for zones without
        // a row, such as 3, 0 and 5.
        std::vector<std::string> list = {"stale"};
        ReadHotwaterClimateZoneList(c.zone, list);
        EXPECT_EQ(list, c.list) << c.zone;
    }
    // The key compares exactly.
    dir.file("zones.dat", ClimateZoneFile({{"01", {"9"}}, {"1 ", {"8"}}, {"1", {"7"}}}));
    std::vector<std::string> list;
    // The near misses "01" and "1 " come first in the file, so comparing by number or trimming
    // blanks would return 9 or 8. The new file counts at once because the lists are read from it
    // at each call.
    ReadHotwaterClimateZoneList(1, list);
    EXPECT_EQ(list, std::vector<std::string>{"7"});
}

// The list is passed by reference and is emptied even when the call ends in an exception, so a
// caller that catches the error does not go on with the zones of an earlier read.
TEST_F(HotwaterTablesTest, AMissingClimateZoneFileSaysSoAndLeavesTheListEmpty) {
    std::filesystem::remove(dir.path() + "zones.dat");
    std::vector<std::string> list = {"stale"};
    try {
        ReadHotwaterClimateZoneList(1, list);
        ADD_FAILURE() << "no error";
    } catch (const ZorError& e) {
        EXPECT_EQ(std::string(e.what()), dir.path() + "zones.dat missing!!!");
    }
    EXPECT_TRUE(list.empty());
}

}  // namespace
