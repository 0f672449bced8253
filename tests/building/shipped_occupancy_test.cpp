// The shipped occupancy-profile library: it reads back to the rows of its readable source, and
// every climate zone of the shipped reference data has its living and then its bedroom profile.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "csvrows.h"
#include "building/occupancy.h"
#include "config/configuration.h"
#include "config/globals.h"
#include "config/startup.h"
#include "platform/toolkit.h"
#include "platform/userinterface.h"
#include "reference/climatezones.h"

using namespace zor;

namespace {

using Row = std::vector<std::string>;

std::vector<Row> sourceRows() { return zortest::CsvRows(ZOR_OCCUPANCY_SOURCE); }

// The mean of the dry-bulb temperatures (columns 11-14, 0.1 °C) of a staged climate file.
double annualMean(const std::string& file) {
    std::ifstream in(Program().WeatherDirectory + file);
    std::string line;
    double sum = 0;
    int n = 0;
    while (std::getline(in, line)) {
        // Leading blanks are skipped by stoi, so a field of " 235" adds 23.5.
        sum += std::stoi(line.substr(10, 4)) / 10.0;
        ++n;
    }
    // One line for each hour of a 365-day year, 365 x 24 = 8760. A miscount fails the test, but
    // the mean is still returned.
    EXPECT_EQ(n, 8760) << file;
    return sum / n;
}

// Loads the configuration afresh for each test and then the profiles, whose path comes from that
// configuration, so the order in SetUp matters. If start-up reports a message, SetUp stops before
// reading the library and the test body is not run.
class ShippedOccupancy : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgram();
        ScopedRecordingUI ui;
        InitializeConfiguration(ZOR_PROGRAM_DIR);
        ASSERT_TRUE(ui.ui.messages.empty());
        profiles = ReadOccupancyLibrary(Program().LibraryDirectory + Program().ConfigLibrary->libOCCUP32, nullptr);
    }
    void TearDown() override { ResetProgram(); }
    OccupancyProfiles profiles;
};

TEST_F(ShippedOccupancy, EveryClimateZoneHasALivingThenABedroomProfileInZoneOrder) {
    auto zones = TLibClimateZones::make(nullptr);
    ScopedRecordingUI ui;
    zones->LoadClimateZones();
    ASSERT_GE(zones->GetCount(), 1);
    // Zone i has its living profile at 2i and its bedroom at 2i + 1, so zone 3 uses entries 6 and
    // 7. The count must hold before the loop indexes by it.
    ASSERT_EQ(profiles.size(), 2u * static_cast<std::size_t>(zones->GetCount()));
    for (int i = 0; i < zones->GetCount(); ++i) {
        const auto* zone = zones->ItemAs<TLibClimateZone>(i);
        const TOccupancy& living = *profiles[2 * static_cast<std::size_t>(i)];
        const TOccupancy& bedroom = *profiles[2 * static_cast<std::size_t>(i) + 1];
        for (const TOccupancy* p : {&living, &bedroom}) {
            EXPECT_EQ(p->ocOccupCode, zone->czACDB_Interim_CZ) << p->boName;
            EXPECT_EQ(p->ocStateStr, "DE");
        }
        EXPECT_NE(living.boName.find("Living"), std::string::npos);
        EXPECT_NE(bedroom.boName.find("Bedroom"), std::string::npos);
        if (i > 0) {
            // The entry just before is the previous zone's bedroom. As both profiles of a pair
            // carry the same code, this makes the codes rise strictly from zone to zone.
            EXPECT_GT(living.ocOccupCode, profiles[2 * static_cast<std::size_t>(i) - 1]->ocOccupCode);
        }

        // The living profile's cooling setting at hour 13 is the climate's neutral temperature.
        const double neutral = 17.8 + 0.31 * annualMean(zone->czWeatherFile);
        // The setting is kept to one decimal, which can be off by 0.05; the extra 0.001 leaves
        // room for float error. An annual mean of 20 °C gives 17.8 + 6.2 = 24.0.
        EXPECT_NEAR(living.Cooling[12], neutral, 0.051) << zone->czWeatherFile;
        EXPECT_GT(living.Cooling[12], 20.0f);
        EXPECT_LT(living.Cooling[12], 30.0f);
    }
}

TEST_F(ShippedOccupancy, ProfilesReadBackToTheirSourceRows) {
    std::map<std::string, Row> controls;
    std::map<std::string, std::map<std::string, Row>> hours;
    std::map<int, std::string> climateFiles;
    for (const Row& r : sourceRows()) {
        // The first cell tells the rows apart: zone rows give the climate file of a zone code,
        // controls rows the settings of a room kind, and hours rows one schedule of a room kind.
        // The key cells are cut off, leaving the values.
        if (r[0] == "zone") climateFiles[std::stoi(r[1])] = r[2];
        if (r[0] == "controls") controls[r[1]] = Row(r.begin() + 2, r.end());
        if (r[0] == "hours") hours[r[1]][r[2]] = Row(r.begin() + 3, r.end());
    }
    ASSERT_EQ(profiles.size(), 2 * climateFiles.size());
    for (const auto& p : profiles) {
        const std::string kind = p->boName.find("Living") != std::string::npos ? "Living" : "Bedroom";
        const Row& c = controls.at(kind);
        // The order here must match the columns of the controls rows, since the values are
        // compared by position.
        const float values[] = {p->ocBlindsDrawnTemp, p->ocBlindsDrawnSolar, p->ocBlindsSC,
                                static_cast<float>(p->ocCurtainClose), static_cast<float>(p->ocCurtainOpen),
                                p->ocCurtainTemp, p->ocCurtainSolar, p->ocVentA, p->ocVentB, p->ocVentOnTemp,
                                p->ocVentOffTemp, p->ocVentOnTime, p->ocVentOffTime, p->ocBaseAirChanges,
                                static_cast<float>(p->ocDeltaTFan)};
        ASSERT_EQ(c.size(), std::size(values));
        for (std::size_t i = 0; i < c.size(); ++i) EXPECT_EQ(values[i], std::stof(c[i])) << p->boName << " " << i;

        // Rounded to one decimal because the comparison below is exact: a mean of 20.3 °C gives
        // 24.093 and so 24.1.
        const float neutral = static_cast<float>(
            std::round((17.8 + 0.31 * annualMean(climateFiles.at(p->ocOccupCode))) * 10.0) / 10.0);
        const std::pair<const char*, const TOccupancy::Hours*> schedules[] = {
            {"heating", &p->Heating}, {"cooling", &p->Cooling}, {"sensible", &p->Sensible}, {"latent", &p->Latent}};
        for (const auto& [name, values24] : schedules) {
            // A cell N stands for the zone's neutral temperature; other cells are plain numbers. A
            // schedule absent from the source makes at() throw, which fails the test.
            const Row& h = hours.at(kind).at(name);
            ASSERT_EQ(h.size(), 24u);
            for (std::size_t i = 0; i < 24; ++i)
                EXPECT_EQ((*values24)[i], h[i] == "N" ? neutral : std::stof(h[i])) << p->boName << " " << name << " " << i + 1;
        }
        for (const auto* t : {&p->T1, &p->T2, &p->T3, &p->T4, &p->T5, &p->T6})
            EXPECT_EQ(*t, (TOccupancy::Triple{0, 0, 0}));
    }
}

TEST_F(ShippedOccupancy, HeatingAndCoolingFollowTheDayPatternOfTheThermostat) {
    // Living 08-24; bedrooms asleep 01-07 (15 °C), awake 08-09 and 17-24 (18 °C); 20 °C by day.
    for (std::size_t z = 0; z < profiles.size(); z += 2) {
        const TOccupancy& living = *profiles[z];
        const TOccupancy& bedroom = *profiles[z + 1];
        for (int h = 1; h <= 24; ++h) {
            const std::size_t i = static_cast<std::size_t>(h - 1);
            EXPECT_EQ(living.Heating[i], h >= 8 ? 20.0f : 0.0f) << h;
            EXPECT_EQ(living.Cooling[i] > 0, h >= 8) << h;
            // Hours 10 to 16 fall through to 0, and the bedroom must then have no cooling either.
            const float bed = h <= 7 ? 15.0f : (h <= 9 || h >= 17) ? 18.0f : 0.0f;
            EXPECT_EQ(bedroom.Heating[i], bed) << h;
            EXPECT_EQ(bedroom.Cooling[i] > 0, bed > 0) << h;
        }
    }
}

}  // namespace
