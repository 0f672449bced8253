// The shipped water tables and rainfall files: each table reads back through the module's readers to
// the rows of its source, and the rainfall files hold ten years near their places' normals.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "csvrows.h"
#include "config/configuration.h"
#include "config/globals.h"
#include "config/startup.h"
#include "platform/toolkit.h"
#include "platform/userinterface.h"
#include "water/water.h"
#include "water/watertables.h"

using namespace zor;

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Shipped data is checked from two sides: the CSV sources are read as text, while the same tables
// are loaded through the program as users get them. Rows are paired by position, and a column
// header names the property it is compared with, so one pair of helpers serves tables of different
// row types. The set-up must have loaded the configuration and the library before any test asks
// for a table. Later tests check that lookups find the keys they need and that the rainfall files
// add up to plausible years.
Rows Source(const std::string& name) {
    return zortest::CsvRows(std::string(ZOR_WATER_SOURCES) + "/" + name);
}

// Each column of the header (from `first` on) compared with the row's property of that name.
void ExpectColumns(const Component& row, const std::vector<std::string>& header, const std::vector<std::string>& values,
                   std::size_t first, const std::string& where) {
    // A "*" header ends the named columns. The value index is shifted by first: with first at 1,
    // header column 2 goes with value 1, while with first at 0 both indexes agree.
    for (std::size_t i = first + 1; i < header.size() && header[i] != "*"; ++i) {
        const PropInfo* p = row.GetClassInfo().FindProperty(header[i]);
        // A fatal assertion leaves only this helper, so the caller carries on with the next row.
        ASSERT_NE(p, nullptr) << where << " " << header[i];
        const std::string& v = values[i - first];
        switch (p->kind) {
            case PropKind::String: EXPECT_EQ(GetStrProp(row, *p), v) << where; break;
            case PropKind::Float:
                // Both sides are narrowed to float, since a decimal such as 0.1 read as double
                // would differ from the same number stored as float.
                EXPECT_EQ(static_cast<float>(GetFloatProp(row, *p)), static_cast<float>(TextToFloat(v))) << where;
                break;
            case PropKind::Integer: EXPECT_EQ(GetOrdProp(row, *p), TextToInt(v)) << where; break;
            // Property kinds without a case fail instead of passing unchecked, so a column of a
            // new kind needs its own comparison here.
            default: ADD_FAILURE() << where << " " << header[i];
        }
    }
}

// Compares a loaded table with its CSV source, row by row in the same order. The first row is the
// header, and a table with nested rows has a second header below it.
template <class Row>
void ExpectTable(const WaterTable<Row>& table, const std::string& source) {
    const Rows rows = Source(source);
    ASSERT_FALSE(rows.empty()) << source;
    const auto& header = rows[0];
    // A second header starts with "@" followed by more text, while a nested data row has "@" alone
    // in its first cell.
    const bool sub = rows.size() > 1 && rows[1][0].size() > 1 && rows[1][0][0] == '@';
    std::vector<std::size_t> starts;
    // Only the main rows are collected. With a second header they start at index 2, and rows
    // marked "@" belong to the main row above them.
    for (std::size_t i = sub ? 2 : 1; i < rows.size(); ++i)
        if (rows[i][0] != "@") starts.push_back(i);
    // The sizes must match before the loop, which uses one index for both the table and the
    // starts.
    ASSERT_EQ(table.size(), starts.size()) << source;
    for (std::size_t r = 0; r < starts.size(); ++r) {
        const auto& values = rows[starts[r]];
        const std::string where = source + " row " + values[0];
        ExpectColumns(*table[r], header, values, 0, where);
        // The compile-time test is needed because other row types have no Seasons member, and a
        // plain if would not compile for them.
        if constexpr (std::is_same_v<Row, TWatGardenLawnWatering>) {
            for (std::size_t s = 0; s < 4; ++s) {
                ASSERT_NE(table[r]->Seasons[s], nullptr) << where;
                // The four season rows directly follow their main row: for a main row at index 2
                // they are at 3 to 6. Their columns come from the second header, shifted by one
                // for the "@" cell.
                ExpectColumns(*table[r]->Seasons[s], rows[1], rows[starts[r] + 1 + s], 1, where);
            }
        }
        if constexpr (std::is_same_v<Row, TWatWaterSources>) {
            const std::size_t from = header.size() - 1;
            // The names have no fixed count, so everything from the last header column to the end
            // of the row is taken, in order.
            EXPECT_EQ(table[r]->Names, std::vector<std::string>(values.begin() + static_cast<std::ptrdiff_t>(from), values.end()))
                << where;
        }
    }
}

class ShippedWater : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgram();
        // This object lives to the end of the set-up, so it covers both the configuration and the
        // library loading.
        ScopedRecordingUI ui;
        InitializeConfiguration(ZOR_PROGRAM_DIR);
        LoadWaterLibrary();
    }
    void TearDown() override { ResetProgram(); }
};

// Each table is listed by hand with its source. A table left out goes unnoticed, so a new one
// needs its own line.
TEST_F(ShippedWater, EveryTableReadsBackToItsSource) {
    const WaterLibrary& w = WaterTables();
    ExpectTable(w.WaterDishwasherStarTable, "dishwasher_stars.csv");
    ExpectTable(w.WaterTapStarTable, "tap_stars.csv");
    ExpectTable(w.WaterClothesWasherStarTable, "clotheswasher_stars.csv");
    ExpectTable(w.WaterShowerStarTable, "shower_stars.csv");
    ExpectTable(w.WaterToiletStarTable, "toilet_stars.csv");
    ExpectTable(w.WaterGardenWateringTable, "garden_watering.csv");
    ExpectTable(w.WaterLawnWateringTable, "lawn_watering.csv");
    ExpectTable(w.WaterClothesWasherCapacityTable, "clotheswasher_capacity.csv");
    ExpectTable(w.WaterSpaBathVolumeTable, "spabath_volume.csv");
    ExpectTable(w.WaterToiletLeakageTable, "toilet_leakage.csv");
    ExpectTable(w.WaterHotwaterSplitTable, "hotwater_split.csv");
    ExpectTable(w.WaterAirConRateTable, "aircon_rates.csv");
    ExpectTable(w.WaterGardenApplicationRateTable, "garden_application.csv");
    ExpectTable(w.WaterRunoffCoefficientTable, "runoff_coefficients.csv");
    ExpectTable(w.WaterSourcesTable, "water_sources.csv");
    ExpectTable(w.WaterRecycleSourcesTable, "water_recycle.csv");
}

// Lookups go by text, so a renamed or misspelt row would only show when a fixture asks for it; the
// keys are tried here directly.
TEST_F(ShippedWater, TheKeysTheModuleAsksForAreThere) {
    const WaterLibrary& w = WaterTables();
    // The list holds pointers, so the tables are examined in place and not copied.
    for (const StarTable* t : {&w.WaterDishwasherStarTable, &w.WaterTapStarTable, &w.WaterClothesWasherStarTable,
                               &w.WaterShowerStarTable})
        EXPECT_NE(FindStarRow(*t, "0 star"), nullptr);
    EXPECT_NE(FindStarRow(w.WaterToiletStarTable, "0 star"), nullptr);
    EXPECT_NE(FindStarRow(w.WaterToiletStarTable, "3 star"), nullptr);
    EXPECT_EQ(w.WaterClothesWasherCapacityTable.size(), 3u);
    for (const char* size : gSpaSizeNames) EXPECT_GT(SpaBathVolume(size), 0) << size;
    for (const char* leak : {"slow", "fast"}) EXPECT_GT(ToiletLeakageRate(leak), 0) << leak;
    for (const char* a : {"Dishwashers", "Faucet Flow", "Sink Filling", "Clothes Washers", "Showers", "Bath Filling"})
        EXPECT_NE(std::find_if(w.WaterHotwaterSplitTable.begin(), w.WaterHotwaterSplitTable.end(),
                               [&](const auto& r) { return r->Appliance == a; }),
                  w.WaterHotwaterSplitTable.end())
            << a;
    // Only the order of the two rates is fixed, so the table's numbers can change as long as the
    // last argument 1 gives more than 0.
    EXPECT_GT(AirConConsumptionRate(waatEntire, waacEvaporative, 1), AirConConsumptionRate(waatEntire, waacEvaporative, 0));
    EXPECT_GT(AirConConsumptionRate(waatSingle, waacEvaporative, 0), 0);
    ASSERT_EQ(w.WaterGardenApplicationRateTable.size(), 7u);
    for (std::size_t m = 0; m < 7; ++m) {
        // The application table must follow the order of the method names, position by position,
        // while the watering tables need only contain each name.
        EXPECT_EQ(w.WaterGardenApplicationRateTable[m]->Method, gGardenMethodNames[m]);
        EXPECT_NE(FindGardenLawnWatering(w.WaterGardenWateringTable, gGardenMethodNames[m]), nullptr);
        EXPECT_NE(FindGardenLawnWatering(w.WaterLawnWateringTable, gGardenMethodNames[m]), nullptr);
    }
    for (const char* s : {"Shed Roof / House Roof", "Bricks / Tiles", "Pervious Paving", "Gravel", "Concrete", "Lawn",
                          "Garden", "First Flush"})
        EXPECT_GT(RunoffCoefficient(s), 0) << s;
    for (int t = 1; t <= wawCarWash; ++t) {
        // The type codes also include some that are not fixtures, and these are skipped.
        if (!IsFixture(t)) continue;
        std::vector<std::string> sources;
        EndUseSources(gWaterTypeNames[static_cast<std::size_t>(t)], w.WaterSourcesTable, sources);
        EXPECT_FALSE(sources.empty()) << t;
        const bool grey = std::find(sources.begin(), sources.end(), "Greywater") != sources.end();
        // The equality works both ways: greywater must be offered for toilets, gardens and lawns,
        // and must not appear for another fixture.
        EXPECT_EQ(grey, t == wawToilet || t == wawGarden || t == wawLawn) << t;
        // A source name unknown to the index lookup would give a negative index, so a spelling
        // that differs between table and code fails here.
        for (const auto& s : sources) EXPECT_GE(SourceIndexOfName(s), 0) << s;
    }
}

TEST_F(ShippedWater, RainfallFilesHoldTenYearsNearTheirNormals) {
    const Rows normals = Source("rainfall.csv");
    for (const auto& row : normals) {
        // The source also has rows of other kinds, which have no rainfall file to read.
        if (row[1] != "rain") continue;
        double normal = 0;
        // Columns 2 to 13 are the twelve months, added up to the normal for a year.
        for (std::size_t m = 2; m < 14; ++m) normal += TextToFloat(row[m]);
        ReadRainfallFile(Program().RainfallDirectory + row[0]);
        const auto& series = RainfallSeries();
        // Ten years of 365 days plus two leap days make 3652. The exact size for each file in turn
        // also shows that reading replaces the earlier series and does not append to it.
        ASSERT_EQ(series.size(), 3652u) << row[0];
        // The sum is kept in double so that thousands of float additions do not build up rounding
        // error.
        double total = 0;
        for (float d : series) {
            ASSERT_GE(d, 0.0f);
            total += d;
        }
        // The mean year may differ from the normal by a fifth: for a normal of 600, between 480
        // and 720.
        EXPECT_NEAR(total / 10, normal, 0.2 * normal) << row[0];
    }
}

}  // namespace
