// The CO2 emission factors: the factor file, the look-up of a fuel's row and of a row's factor for a
// state, and the shipped file.
#include <gtest/gtest.h>

#include "config/configuration.h"
#include "config/globals.h"
#include "config/startup.h"
#include "emissions/co2emissions.h"
#include "objects/objectstream.h"
#include "platform/errors.h"
#include "platform/toolkit.h"
#include "platform/userinterface.h"
#include "hotwatertestdata.h"
#include "tempdir.h"

using namespace zor;
using zortest::TempDir;

namespace {

// Describes one row of a made-up factor file by a single number, so that every factor tells which
// fuel and which state it belongs to.
struct Fuel {
    const char* name;
    float base;  // the fuel's factors are base + 1 for ACT, base + 2 for NSW, ... base + 10 for NZ
};

// Writes the layout that the loader reads: a 32-bit count, then that many rows as components. An
// empty list gives a file that holds just the count 0.
std::string FactorFile(std::initializer_list<Fuel> fuels) {
    MemoryStream s;
    s.WriteInt32(static_cast<std::int32_t>(fuels.size()));
    for (const Fuel& f : fuels) {
        auto row = TCO2Emissions::make(nullptr, false);
        row->Description = f.name;
        // The order here fixes the numbering of the states. A base of 100 gives 101 for ACT, 102
        // for NSW and 110 for NZ; these small whole numbers are exact as floats, so tests may
        // compare them for equality.
        float* columns[] = {&row->ACT, &row->NSW, &row->VIC, &row->QLD, &row->SA,
                            &row->WA,  &row->TAS, &row->NT,  &row->AUS, &row->NZ};
        for (int i = 0; i < 10; ++i) *columns[i] = f.base + static_cast<float>(i + 1);
        WriteComponent(s, *row);
    }
    return s.BytesAsString();
}

class CO2Factors : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes first because what follows is program state: the directory, the
        // configuration library and the recording interface would otherwise be lost again.
        ResetProgram();
        // A reset drops the interface installed before it.
        SetUserInterface(&ui.ui);
        Program().LibraryDirectory = dir.path();
        Program().ConfigLibrary = TConfigLibrary::make(nullptr, false);
        // The loader finds its file by joining this name to the library directory, so each test
        // has its own file in its own folder.
        Program().ConfigLibrary->libCO2Emissions = "co2.dat";
    }
    // The table and the settings are global; the reset keeps them from reaching the next test.
    void TearDown() override { ResetProgram(); }
    // A second call in the same test replaces the file, but the loaded table changes only at the
    // next load.
    void Ship(const std::string& bytes) { dir.file("co2.dat", bytes); }

    TempDir dir;
    ScopedRecordingUI ui;
};

TEST_F(CO2Factors, FuelNamesFindTheirRowsWithoutRegardToCaseAndPelletsFindsPellet) {
    // Both spellings are in the file with different factors. "Pellets" must still lead to the row
    // "Pellet", so the row named "Pellets" cannot be reached through its own name.
    Ship(FactorFile({{"Electricity", 100}, {"Natural Gas", 200}, {"Pellet", 300}, {"Pellets", 400}}));
    LoadCO2EmissionsLibrary();
    const struct {
        const char* fuel;
        const char* row;  // nullptr: none
    } cases[] = {
        {"Electricity", "Electricity"}, {"ELECTRICITY", "Electricity"}, {"natural gas", "Natural Gas"},
        {"Pellets", "Pellet"},          {"pELLETs", "Pellet"},          {"Pellet", "Pellet"},
        {"Natural Gas ", nullptr},      {"Coal", nullptr},              {"", nullptr},
    };
    for (const auto& c : cases) {
        const TCO2Emissions* row = FindCO2Emissions(c.fuel);
        // A null row is turned into a text of its own, so a fuel without a row can be compared and
        // printed like the others. The trailing space in "Natural Gas " is enough to miss.
        EXPECT_EQ(row ? row->Description : std::string("(none)"), c.row ? c.row : "(none)") << c.fuel;
    }
    // With a table loaded, an unknown fuel is an ordinary answer and brings no message.
    EXPECT_TRUE(ui.ui.messages.empty());
}

TEST_F(CO2Factors, StateCodesAreComparedExactlyAndOthersGiveZero) {
    Ship(FactorFile({{"Electricity", 100}}));
    LoadCO2EmissionsLibrary();
    const TCO2Emissions* row = FindCO2Emissions("Electricity");
    ASSERT_NE(row, nullptr);
    const std::pair<const char*, float> cases[] = {
        {"ACT", 101}, {"NSW", 102}, {"VIC", 103}, {"QLD", 104}, {"SA", 105}, {"WA", 106}, {"TAS", 107},
        {"NT", 108},  {"AUS", 109}, {"NZ", 110},  {"nsw", 0},   {"", 0},     {"NSW ", 0}, {"Aus", 0}, {"XYZ", 0},
    };
    for (auto [state, factor] : cases) EXPECT_EQ(CO2FactorForState(row, state), factor) << state;
    // A missing row gives zero as well, so the result of a look-up can be passed on without a
    // check for null.
    EXPECT_EQ(CO2FactorForState(nullptr, "NSW"), 0.0f);
}

TEST_F(CO2Factors, LoadingAgainReplacesTheRowsAndAnEmptyFileGivesAnEmptyTableSilently) {
    Ship(FactorFile({{"Electricity", 100}, {"Coal", 200}}));
    LoadCO2EmissionsLibrary();
    // The second load must not append: two rows are expected, not four.
    LoadCO2EmissionsLibrary();
    ASSERT_NE(CO2EmissionsTable(), nullptr);
    EXPECT_EQ(CO2EmissionsTable()->Rows.size(), 2u);

    Ship(FactorFile({}));
    LoadCO2EmissionsLibrary();
    ASSERT_NE(CO2EmissionsTable(), nullptr);
    EXPECT_TRUE(CO2EmissionsTable()->Rows.empty());
    // The whole chain works on an empty table: no row is found, and no row means a factor of zero.
    EXPECT_EQ(CO2FactorForState(FindCO2Emissions("Electricity"), "NSW"), 0.0f);
    EXPECT_TRUE(ui.ui.messages.empty());
}

TEST_F(CO2Factors, AMissingFileSaysSoOnceAndLeavesAnEmptyTable) {
    LoadCO2EmissionsLibrary();
    ASSERT_EQ(ui.ui.messages.size(), 1u);
    // The path and the name are joined with nothing between them, so the directory must already
    // end in a separator.
    EXPECT_EQ(ui.ui.messages[0].message, dir.path() + "co2.dat is missing!");
    EXPECT_EQ(ui.ui.messages[0].type, MsgDlgType::Error);
    EXPECT_EQ(ui.ui.messages[0].buttons, static_cast<MsgDlgButtons>(mbOK));
    ASSERT_NE(CO2EmissionsTable(), nullptr);
    EXPECT_EQ(FindCO2Emissions("Electricity"), nullptr);
    // The look-up just before found an empty table, not an absent one, and so it adds no second
    // message.
    EXPECT_EQ(ui.ui.messages.size(), 1u);
}

TEST_F(CO2Factors, AnAbsentTableSaysSoAtEveryLookUp) {
    // Nothing has been loaded yet, so there is no table at all. The message is repeated at every
    // call and not held back after the first.
    for (int call = 1; call <= 2; ++call) {
        EXPECT_EQ(FindCO2Emissions("Electricity"), nullptr);
        ASSERT_EQ(ui.ui.messages.size(), static_cast<std::size_t>(call));
        EXPECT_EQ(ui.ui.messages.back().message, "CO2 emission factors are missing ...");
    }
    Ship(FactorFile({{"Electricity", 100}}));
    LoadCO2EmissionsLibrary();
    // Freeing takes the program back to having no table, and the next look-up complains again: two
    // messages from the loop and one from here.
    FreeCO2EmissionsLibrary();
    EXPECT_EQ(CO2EmissionsTable(), nullptr);
    EXPECT_EQ(FindCO2Emissions("Electricity"), nullptr);
    EXPECT_EQ(ui.ui.messages.size(), 3u);
}

TEST_F(CO2Factors, ADamagedFileIsAnErrorNamingItAndLeavesNoHalfTable) {
    const std::string whole = FactorFile({{"Electricity", 100}, {"Coal", 200}});
    // Cut inside the second row; and a count far beyond what the file holds.
    MemoryStream huge;
    // A count of 2147483647 with no rows behind it. Reading must end in the same error as a cut
    // row, not in an attempt to make room for them all.
    huge.WriteInt32(0x7fffffff);
    for (const std::string& bytes : {whole.substr(0, whole.size() - 5), huge.BytesAsString()}) {
        // A good file is loaded first, so that the empty table at the end proves that the old rows
        // are gone as well as the rows read before the damage.
        Ship(FactorFile({{"Electricity", 100}}));
        LoadCO2EmissionsLibrary();
        Ship(bytes);
        try {
            LoadCO2EmissionsLibrary();
            ADD_FAILURE() << "a damaged file was read";
        } catch (const StreamError& e) {
            EXPECT_NE(std::string(e.what()).find(dir.path() + "co2.dat"), std::string::npos) << e.what();
        }
        ASSERT_NE(CO2EmissionsTable(), nullptr);
        EXPECT_TRUE(CO2EmissionsTable()->Rows.empty());
    }
}

TEST_F(CO2Factors, TheModuleSwitchesLoadAndFreeTheTableOnceInstalled) {
    Ship(FactorFile({{"Electricity", 100}}));
    // Installing ties the table to the shared load and free of the modules; the load function of
    // the table itself is not called in this test.
    InstallCO2Emissions();
    LoadModuleLibraries();
    ASSERT_NE(CO2EmissionsTable(), nullptr);
    EXPECT_EQ(CO2EmissionsTable()->Rows.size(), 1u);
    FreeModuleLibraries();
    EXPECT_EQ(CO2EmissionsTable(), nullptr);
}

// The shipped file reads back to its source, and every fuel the modules name has a factor in every
// region.
TEST(ShippedCO2Factors, TheFileReadsBackToItsSourceAndEveryFuelHasAFactorEverywhere) {
    ResetProgram();
    // Made after the reset, which would drop an interface installed before it.
    ScopedRecordingUI ui;
    InitializeConfiguration(ZOR_PROGRAM_DIR);
    LoadCO2EmissionsLibrary();
    EXPECT_TRUE(ui.ui.messages.empty());
    ASSERT_NE(CO2EmissionsTable(), nullptr);

    const auto rows = zortest::CsvRows(std::string(ZOR_EMISSIONS_SOURCES) + "/co2_factors.csv");
    ASSERT_GT(rows.size(), 1u);
    const auto& header = rows[0];
    const auto& table = CO2EmissionsTable()->Rows;
    // The first line of the source holds the column names, so row r of the source is row r - 1 of
    // the table.
    ASSERT_EQ(table.size(), rows.size() - 1);
    for (std::size_t r = 1; r < rows.size(); ++r) {
        EXPECT_EQ(table[r - 1]->Description, rows[r][1]);
        // From column 2 on, the headings are themselves the state codes and are passed to the
        // look-up as they stand. Column 0 serves only to name the row in a failure.
        for (std::size_t c = 2; c < header.size(); ++c)
            EXPECT_EQ(CO2FactorForState(table[r - 1].get(), header[c]), static_cast<float>(TextToFloat(rows[r][c])))
                << rows[r][0] << " " << header[c];
    }
    // These look-ups go by fuel name and not by position, so "Pellets" is tested with its special
    // rule. A fuel without a row would give 0 and fail here.
    for (const char* fuel : {"Electricity", "Natural Gas", "LPG", "Oil", "Wood", "Pellets", "Coal"})
        for (const char* state : {"ACT", "NSW", "VIC", "QLD", "SA", "WA", "TAS", "NT", "AUS", "NZ"})
            EXPECT_GT(CO2FactorForState(FindCO2Emissions(fuel), state), 0.0f) << fuel << " " << state;
    ResetProgram();
}

}  // namespace
