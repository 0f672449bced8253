// The climate generator's pieces: the record columns (checked against a real year written in the
// engine's layout), the sun the engine places, the psychrometrics, the reading of the normals and
// the build-time program.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "climate_record.h"
#include "climgen_core.h"
#include "platform/process.h"
#include "tempdir.h"

namespace {

namespace fs = std::filesystem;
using climatetest::ParseRecord;
using climatetest::ReadBytes;
using climatetest::SplitLines;

constexpr double kDeg = std::numbers::pi / 180.0;

// denver_sample.txt: the first two days of a converted public typical year for Denver (NREL TMY3,
// station 725650) in the engine's layout, the reference for the column positions.
TEST(ClimateRecord, TheReferenceSampleReadsByTheEngineColumns) {
    auto lines = SplitLines(ReadBytes(std::string(ZOR_TEST_SOURCE_DIR) + "/denver_sample.txt"));
    ASSERT_EQ(lines.size(), 48u);
    std::string why;
    for (const auto& line : lines) ASSERT_TRUE(ParseRecord(line, why)) << why << "\n" << line;
    auto a = *ParseRecord(lines[0], why);
    EXPECT_EQ(a.year, 1995);
    EXPECT_EQ(a.month, 1);
    EXPECT_EQ(a.day, 1);
    EXPECT_EQ(a.hour, 0);
    EXPECT_EQ(a.temperature, -194);
    EXPECT_EQ(a.moisture, 8);
    EXPECT_EQ(a.cloud, 1);
    auto b = *ParseRecord(lines[11], why);  // "1995 1 111  14 27     17144          163 542"
    EXPECT_EQ(b.hour, 11);
    EXPECT_EQ(b.temperature, 14);
    EXPECT_EQ(b.moisture, 27);
    EXPECT_EQ(b.wind, 17);
    EXPECT_EQ(b.direction, 14);
    EXPECT_EQ(b.cloud, 4);
    EXPECT_EQ(b.diffuse, 163);
    EXPECT_EQ(b.direct, 542);
}

TEST(ClimateRecord, RecordsWithFieldsOutOfTheirColumnsAreRefused) {
    const std::string good = "1995 1 111  14 27     17144          163 542";
    std::string why;
    ASSERT_TRUE(ParseRecord(good, why));
    // The good record with the text put at a 1-based column.
    auto with = [&](int column, const std::string& text) { return std::string(good).replace(column - 1, text.size(), text); };
    const std::string bad[] = {
        good + "0",                // one column too many
        good.substr(0, 43),        // one too few
        with(11, "14  "),          // dry bulb not right-justified
        with(20, "17   "),         // wind speed moved into the unused columns
        with(33, "5"),             // something in the unused columns
        with(13, "1x"),            // not a number
        with(27, " "),             // blank cloud digit
        with(15, "-27"),           // a sign where none belongs
    };
    for (const auto& line : bad) EXPECT_FALSE(ParseRecord(line, why)) << line;
}

// The reference positions of the sun that the engine computes for a record.
TEST(ClimateSun, RecordInstantsPlaceTheSunWhereTheEngineDoes) {
    struct Case {
        double lat, lon, ref;
        int month, day, hour;
        double azimuth, altitude;  // degrees; altitude < -90: not checked
    } cases[] = {
        {-33.9, 151.2, 150, 1, 15, 12, 9.7, 77.2},
        {-33.9, 151.2, 150, 1, 15, 8, 94.0, -100},
        {-33.9, 151.2, 150, 1, 15, 16, 268.0, -100},
        {40.0, -105.0, -105, 6, 21, 12, 178.6, 73.4},
    };
    for (const auto& c : cases) {
        auto sun = climgen::RecordSun(c.lat, c.lon, c.ref, c.month, c.day, c.hour);
        EXPECT_NEAR(sun.azimuth / kDeg, c.azimuth, 0.6) << c.lat << " " << c.hour;
        if (c.altitude > -90) {
            EXPECT_NEAR(sun.altitude / kDeg, c.altitude, 0.3) << c.lat << " " << c.hour;
        }
    }
    // At midnight the sun is well below the horizon and the refraction is the fixed 0.56 degrees.
    auto night = climgen::RecordSun(-33.9, 151.2, 150, 1, 15, 0);
    EXPECT_LT(night.altitude / kDeg, -20);
}

TEST(ClimateSun, TheRecordsClockIsTakenAsLocalMeanSolarTimeInHalfHours) {
    EXPECT_DOUBLE_EQ(climgen::SolarTimeOffset(151.21, 150), 0.0);    // Sydney
    EXPECT_DOUBLE_EQ(climgen::SolarTimeOffset(130.84, 142.5), -1.0);  // Darwin
    EXPECT_DOUBLE_EQ(climgen::SolarTimeOffset(144.96, 150), -0.5);    // Melbourne
    EXPECT_DOUBLE_EQ(climgen::SolarTimeOffset(133.88, 142.5), -0.5);  // Alice Springs
    EXPECT_DOUBLE_EQ(climgen::SolarTimeOffset(115.9, 120), -0.5);
    // The sun culminates at the record whose clock hour is 12:00 local mean solar time: 12:00 in
    // Sydney, 13:00 in Darwin, whose clock runs an hour ahead of its mean solar time.
    auto highest = [](double lat, double lon, double ref) {
        int best = 0;
        for (int h = 1; h < 24; ++h)
            if (climgen::RecordSun(lat, lon, ref, 3, 21, h).altitude > climgen::RecordSun(lat, lon, ref, 3, 21, best).altitude)
                best = h;
        return best;
    };
    EXPECT_EQ(highest(-33.87, 151.21, 150), 12);
    EXPECT_EQ(highest(-12.46, 130.84, 142.5), 13);
}

TEST(ClimateCalendar, DaysOfTheYearHaveNoLeapDay) {
    EXPECT_EQ(climgen::DayOfYear(1, 1), 1);
    EXPECT_EQ(climgen::DayOfYear(2, 28), 59);
    EXPECT_EQ(climgen::DayOfYear(3, 1), 60);
    EXPECT_EQ(climgen::DayOfYear(12, 31), 365);
}

TEST(ClimatePsychrometrics, SaturationAndMoistureAtStandardPressure) {
    struct Case {
        double t, kPa;
    } table[] = {{0, 0.6112}, {10, 1.2282}, {20, 2.3392}, {30, 4.2467}, {-10, 0.2865}};
    for (const auto& c : table) EXPECT_NEAR(climgen::SaturationPressure(c.t), c.kPa, 0.005 * c.kPa) << c.t;
    // Saturated air at 20 °C and 101.325 kPa holds about 14.7 g of water per kg of dry air.
    EXPECT_NEAR(climgen::SaturationMoisture(20), 14.7, 0.1);
    EXPECT_NEAR(climgen::MoistureFromVapourPressure(1.0), 622.0 / 100.325, 1e-9);
}

// --- Reading the normals --------------------------------------------------------------------------

const std::string kLocationsHeader =
    "zone,file,place,latitude,longitude,ref_meridian,elevation_m,sd_temperature_K,sd_dewpoint_K\n";
const std::string kNormalsHeader =
    "zone,month,tmax_C,tmin_C,dewpoint_C,wind_ms,wind_dir_am,wind_dir_pm,cloud_oktas,solar_MJ\n";
const std::string kOneLocation = "7,CLIMAT07.TXT,Testville,-10,150,150,0,2,2\n";

std::string TwelveMonths(int skip = 0) {
    std::string s;
    for (int m = 1; m <= 12; ++m)
        if (m != skip) s += "7," + std::to_string(m) + ",25,12,8,4,90,180,3,15\n";
    return s;
}

TEST(ClimateNormals, TheShippedNormalsAreComplete) {
    auto sites = climgen::ReadNormals(ZOR_CLIMATE_NORMALS_DIR);
    ASSERT_EQ(sites.size(), 4u);
    EXPECT_EQ(sites[0].location.place, "Sydney");
    EXPECT_DOUBLE_EQ(sites[3].location.latitude, -23.70);
    EXPECT_DOUBLE_EQ(sites[2].months[6].tmax, 13.5);  // Melbourne, July
}

TEST(ClimateNormals, FaultyNormalsAreRefusedNamingTheLine) {
    struct Case {
        const char* what;
        std::string locations, normals, message;
    } cases[] = {
        {"a missing month", kLocationsHeader + kOneLocation, kNormalsHeader + TwelveMonths(5),
         "zone 7 has no month 5"},
        {"a text for a number", kLocationsHeader + kOneLocation,
         kNormalsHeader + TwelveMonths(12) + "7,12,25,twelve,8,4,90,180,4,18\n", "normals.csv:13: tmin_C"},
        {"a value out of range", kLocationsHeader + kOneLocation,
         kNormalsHeader + TwelveMonths(12) + "7,12,25,12,8,4,90,180,9,18\n", "normals.csv:13: cloud_oktas"},
        {"a month given twice", kLocationsHeader + kOneLocation, kNormalsHeader + TwelveMonths() + TwelveMonths(),
         "normals.csv:14: month"},
        {"columns in another order", kLocationsHeader + kOneLocation,
         "zone,month,tmin_C,tmax_C,dewpoint_C,wind_ms,wind_dir_am,wind_dir_pm,cloud_oktas,solar_MJ\n" + TwelveMonths(),
         "normals.csv:1: header"},
        {"a short row", kLocationsHeader + kOneLocation, kNormalsHeader + "7,1,25,12\n", "normals.csv:2: 10 fields"},
        {"an unknown zone", kLocationsHeader + kOneLocation, kNormalsHeader + TwelveMonths() + "8,1,25,12,8,4,90,180,4,18\n",
         "normals.csv:14: zone 8"},
        {"a name without the zone number", kLocationsHeader + "7,CLIMATE7.TXT,Testville,-10,150,150,0,2,2\n",
         kNormalsHeader + TwelveMonths(), "locations.csv:2: file"},
        {"a zone given twice", kLocationsHeader + kOneLocation + "7,CLIMBT07.TXT,Other,-10,150,150,0,2,2\n",
         kNormalsHeader + TwelveMonths(), "locations.csv:3: zone"},
        {"more sun than a clear sky gives", kLocationsHeader + kOneLocation,
         kNormalsHeader + TwelveMonths(6) + "7,6,25,12,8,4,90,180,4,39\n", "month 6: the daily irradiation"},
    };
    for (const auto& c : cases) {
        zortest::TempDir folder;
        folder.file("locations.csv", c.locations);
        folder.file("normals.csv", c.normals);
        try {
            for (const auto& site : climgen::ReadNormals(folder.path())) climgen::GenerateYear(site);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const climgen::NormalsError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

TEST(ClimateNormals, AMissingFileIsNamed) {
    zortest::TempDir folder;
    folder.file("locations.csv", kLocationsHeader + kOneLocation);
    try {
        climgen::ReadNormals(folder.path());
        ADD_FAILURE() << "accepted without normals.csv";
    } catch (const climgen::NormalsError& e) {
        EXPECT_NE(std::string(e.what()).find("normals.csv: cannot be opened"), std::string::npos) << e.what();
    }
}

// --- The build-time program -----------------------------------------------------------------------

TEST(ClimateGenerator, TheProgramWritesTheStagedFilesAgainByteForByte) {
    zortest::TempDir first, second;
    ASSERT_EQ(zor::RunProgram({ZOR_CLIMGEN_EXE, ZOR_CLIMATE_NORMALS_DIR, first.path()}, ""), 0);
    ASSERT_EQ(zor::RunProgram({ZOR_CLIMGEN_EXE, ZOR_CLIMATE_NORMALS_DIR, second.path()}, ""), 0);
    for (const char* name : {"CLIMAT01.TXT", "CLIMAT02.TXT", "CLIMAT03.TXT", "CLIMAT04.TXT"}) {
        const std::string a = ReadBytes(first.path() + name);
        EXPECT_EQ(a.size(), 8760u * 45u) << name;
        EXPECT_TRUE(a == ReadBytes(second.path() + name)) << name;
        EXPECT_TRUE(a == ReadBytes(std::string(ZOR_PROGRAM_DIR) + "/LIB/WEATHER/" + name)) << name;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(first.path()), fs::directory_iterator()), 4);
}

TEST(ClimateGenerator, TheProgramFailsOnFaultyNormalsAndWritesNothing) {
    zortest::TempDir source, out;
    source.file("locations.csv", kLocationsHeader + kOneLocation);
    source.file("normals.csv", kNormalsHeader + TwelveMonths(3));
    EXPECT_EQ(zor::RunProgram({ZOR_CLIMGEN_EXE, source.path(), out.path()}, ""), 1);
    EXPECT_TRUE(fs::is_empty(out.path()));
    EXPECT_EQ(zor::RunProgram({ZOR_CLIMGEN_EXE, source.path()}, ""), 2);
}

}  // namespace
