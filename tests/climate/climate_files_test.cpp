// The shipped climate files as the build stages them in LIB/WEATHER: their layout, calendar,
// agreement with the normals they were made from, physical plausibility and reproducibility.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>

#include "climate_record.h"
#include "climgen_core.h"

namespace {

using climatetest::ParseRecord;
using climatetest::ReadBytes;
using climatetest::Record;
using climatetest::SplitLines;

const std::string kWeatherDir = std::string(ZOR_PROGRAM_DIR) + "/LIB/WEATHER/";
constexpr double kPi = std::numbers::pi;

struct Shipped {
    climgen::Site site;
    std::string bytes;
    std::vector<std::string> lines;
    std::vector<Record> records;  // empty when a line does not parse
};

// Read once: every test looks at the same four files.
const std::vector<Shipped>& ShippedFiles() {
    static const std::vector<Shipped> files = [] {
        std::vector<Shipped> v;
        for (auto& site : climgen::ReadNormals(ZOR_CLIMATE_NORMALS_DIR)) {
            Shipped s{site, ReadBytes(kWeatherDir + site.location.fileName), {}, {}};
            s.lines = SplitLines(s.bytes);
            std::string why;
            for (const auto& line : s.lines) {
                auto r = ParseRecord(line, why);
                if (!r) {
                    s.records.clear();
                    break;
                }
                s.records.push_back(*r);
            }
            v.push_back(std::move(s));
        }
        return v;
    }();
    return files;
}

double Global(const climgen::Location& l, const Record& r) {
    auto sun = climgen::RecordSun(l.latitude, l.longitude, l.refMeridian, r.month, r.day, r.hour);
    return r.diffuse + r.direct * std::sin(sun.altitude);
}

// Per-month means of a value over the records (by hour) or over the days (by day, from a day's 24).
template <typename F>
std::array<double, 12> MonthlyMean(const std::vector<Record>& recs, F value) {
    std::array<double, 12> sum{}, n{};
    for (const auto& r : recs) {
        sum[r.month - 1] += value(r);
        n[r.month - 1] += 1;
    }
    for (int m = 0; m < 12; ++m) sum[m] /= n[m];
    return sum;
}

template <typename F>
std::array<std::vector<double>, 12> DailyValues(const std::vector<Record>& recs, F reduce) {
    std::array<std::vector<double>, 12> days;
    for (size_t i = 0; i + 24 <= recs.size(); i += 24)
        days[recs[i].month - 1].push_back(reduce(&recs[i]));
    return days;
}

double Mean(const std::vector<double>& v) {
    double s = 0;
    for (double x : v) s += x;
    return s / v.size();
}

TEST(ClimateFiles, TheTeamsClimateZonesAreShippedUnderTheNamingContract) {
    const std::map<int, std::string> expected = {
        {1, "CLIMAT01.TXT"}, {2, "CLIMAT02.TXT"}, {3, "CLIMAT03.TXT"}, {4, "CLIMAT04.TXT"}};
    std::map<int, std::string> shipped;
    for (const auto& s : ShippedFiles()) {
        const auto& name = s.site.location.fileName;
        shipped[s.site.location.zone] = name;
        // The viewer reads the climate number from characters 7 and 8.
        ASSERT_EQ(name.size(), 12u) << name;
        EXPECT_EQ(std::stoi(name.substr(6, 2)), s.site.location.zone) << name;
        EXPECT_TRUE(std::filesystem::is_regular_file(kWeatherDir + name)) << name;
    }
    EXPECT_EQ(shipped, expected);
}

TEST(ClimateFiles, EachFileIsOneYearOfFixedColumnRecords) {
    for (const auto& s : ShippedFiles()) {
        SCOPED_TRACE(s.site.location.fileName);
        ASSERT_FALSE(s.bytes.empty());
        EXPECT_EQ(s.bytes.back(), '\n');
        EXPECT_EQ(s.bytes.find('\r'), std::string::npos);
        ASSERT_EQ(s.lines.size(), 8760u);
        std::string why;
        for (size_t i = 0; i < s.lines.size(); ++i)
            ASSERT_TRUE(ParseRecord(s.lines[i], why)) << "record " << i + 1 << ": " << why << "\n" << s.lines[i];
        ASSERT_EQ(s.bytes.size(), 8760u * 45u);
    }
}

TEST(ClimateFiles, TheCalendarRunsThroughAYearWithoutLeapDay) {
    const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (const auto& s : ShippedFiles()) {
        SCOPED_TRACE(s.site.location.fileName);
        ASSERT_EQ(s.records.size(), 8760u);
        size_t i = 0;
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= days[m - 1]; ++d)
                for (int h = 0; h < 24; ++h, ++i) {
                    const Record& r = s.records[i];
                    ASSERT_EQ(r.year, 1995);
                    ASSERT_EQ(r.month, m);
                    ASSERT_EQ(r.day, d);
                    ASSERT_EQ(r.hour, h);
                }
        // The day after 28 February is 1 March.
        EXPECT_EQ(s.records[59 * 24].month, 3);
        EXPECT_EQ(s.records[59 * 24].day, 1);
    }
}

// Mean daily maximum and minimum of the records within 0.15 K of the normals; the monthly mean
// temperature within 0.6 K of the mean of the two (the usual definition of the mean temperature,
// which the shape of the daily cycle need not meet exactly).
TEST(ClimateFiles, MonthlyTemperaturesReproduceTheNormals) {
    for (const auto& s : ShippedFiles()) {
        SCOPED_TRACE(s.site.location.fileName);
        ASSERT_EQ(s.records.size(), 8760u);
        auto maxima = DailyValues(s.records, [](const Record* d) {
            return std::max_element(d, d + 24, [](auto& a, auto& b) { return a.temperature < b.temperature; })->temperature / 10.0;
        });
        auto minima = DailyValues(s.records, [](const Record* d) {
            return std::min_element(d, d + 24, [](auto& a, auto& b) { return a.temperature < b.temperature; })->temperature / 10.0;
        });
        auto mean = MonthlyMean(s.records, [](const Record& r) { return r.temperature / 10.0; });
        for (int m = 0; m < 12; ++m) {
            SCOPED_TRACE("month " + std::to_string(m + 1));
            const auto& n = s.site.months[m];
            EXPECT_NEAR(Mean(maxima[m]), n.tmax, 0.15);
            EXPECT_NEAR(Mean(minima[m]), n.tmin, 0.15);
            EXPECT_NEAR(mean[m], 0.5 * (n.tmax + n.tmin), 0.6);
            // Day-to-day weather: the daily maxima of a month are not all alike.
            double var = 0;
            for (double x : maxima[m]) var += (x - Mean(maxima[m])) * (x - Mean(maxima[m]));
            EXPECT_GT(std::sqrt(var / maxima[m].size()), 0.5);
        }
    }
}

// The coldest hour of the month's mean day lies near sunrise, the warmest in the afternoon
// (13:00 to 16:00 local mean solar time).
TEST(ClimateFiles, TheDailyCycleHasItsMinimumNearSunriseAndItsMaximumInTheAfternoon) {
    for (const auto& s : ShippedFiles()) {
        SCOPED_TRACE(s.site.location.fileName);
        ASSERT_EQ(s.records.size(), 8760u);
        const auto& l = s.site.location;
        const double offset = climgen::SolarTimeOffset(l.longitude, l.refMeridian);
        std::array<std::array<double, 24>, 12> profile{};
        for (const auto& r : s.records) profile[r.month - 1][r.hour] += r.temperature;
        for (int m = 0; m < 12; ++m) {
            SCOPED_TRACE("month " + std::to_string(m + 1));
            int coldest = static_cast<int>(std::min_element(profile[m].begin(), profile[m].end()) - profile[m].begin());
            int warmest = static_cast<int>(std::max_element(profile[m].begin(), profile[m].end()) - profile[m].begin());
            // The first record of the 15th with the sun up: sunrise lies within the hour before it.
            int firstLight = 0;
            while (climgen::RecordSun(l.latitude, l.longitude, l.refMeridian, m + 1, 15, firstLight).altitude <= 0) ++firstLight;
            EXPECT_GE(coldest, firstLight - 2);
            EXPECT_LE(coldest, firstLight + 1);
            EXPECT_GE(warmest + offset, 13.0);
            EXPECT_LE(warmest + offset, 16.0);
        }
    }
}

// The mean daily global irradiation (diffuse plus direct normal times the sine of the altitude at
// the record's instant, over the 24 instants of the day) within 2 % of the normal, and the mean
// cloud digit within 0.2 of the normal cover scaled to 0 to 9.
TEST(ClimateFiles, MonthlyIrradiationAndCloudReproduceTheNormals) {
    for (const auto& s : ShippedFiles()) {
        SCOPED_TRACE(s.site.location.fileName);
        ASSERT_EQ(s.records.size(), 8760u);
        auto daily = DailyValues(s.records, [&](const Record* d) {
            double sum = 0;
            for (int h = 0; h < 24; ++h) sum += Global(s.site.location, d[h]) * 3600.0 / 1e6;
            return sum;
        });
        auto cloud = MonthlyMean(s.records, [](const Record& r) { return double(r.cloud); });
        for (int m = 0; m < 12; ++m) {
            SCOPED_TRACE("month " + std::to_string(m + 1));
            const auto& n = s.site.months[m];
            EXPECT_NEAR(Mean(daily[m]), n.solarMJ, 0.02 * n.solarMJ);
            EXPECT_NEAR(cloud[m], 9.0 * n.cloudOktas / 8.0, 0.2);
            // Cloudier days get less sun: the days of the month are not all alike.
            auto [lo, hi] = std::minmax_element(daily[m].begin(), daily[m].end());
            EXPECT_GT(*hi - *lo, 0.1 * n.solarMJ);
        }
    }
}

TEST(ClimateFiles, ThereIsNoIrradianceWithTheSunBelowTheHorizon) {
    for (const auto& s : ShippedFiles()) {
        SCOPED_TRACE(s.site.location.fileName);
        ASSERT_EQ(s.records.size(), 8760u);
        const auto& l = s.site.location;
        int daylight = 0;
        for (const auto& r : s.records) {
            auto sun = climgen::RecordSun(l.latitude, l.longitude, l.refMeridian, r.month, r.day, r.hour);
            SCOPED_TRACE(std::to_string(r.month) + "/" + std::to_string(r.day) + " " + std::to_string(r.hour));
            if (sun.altitude <= 0) {
                ASSERT_EQ(r.diffuse, 0);
                ASSERT_EQ(r.direct, 0);
                continue;
            }
            const double extra = climgen::ExtraterrestrialNormal(climgen::DayOfYear(r.month, r.day));
            ASSERT_LE(r.direct, extra);
            ASSERT_LE(Global(l, r), extra * std::sin(sun.altitude) + 1.0);
            // With the sun well up there is always some daylight.
            if (sun.altitude > 10 * kPi / 180) {
                ASSERT_GT(r.diffuse, 0);
                ++daylight;
            }
        }
        EXPECT_GT(daylight, 3000);
    }
}

TEST(ClimateFiles, MoistureContentIsNeverAboveSaturation) {
    for (const auto& s : ShippedFiles()) {
        SCOPED_TRACE(s.site.location.fileName);
        ASSERT_EQ(s.records.size(), 8760u);
        for (const auto& r : s.records) {
            ASSERT_GT(r.moisture, 0);
            ASSERT_LE(r.moisture / 10.0, climgen::SaturationMoisture(r.temperature / 10.0))
                << r.month << "/" << r.day << " " << r.hour;
        }
        // The monthly mean moisture content is that of the normal dew point at standard pressure.
        auto mean = MonthlyMean(s.records, [](const Record& r) { return r.moisture / 10.0; });
        for (int m = 0; m < 12; ++m) {
            const double normal = climgen::SaturationMoisture(s.site.months[m].dewPoint);
            EXPECT_NEAR(mean[m], normal, 0.03 * normal) << "month " << m + 1;
        }
    }
}

// Mean speeds within 3 % of the normals; afternoon winds from within 45 degrees of the normal
// afternoon direction (circular mean of the records between 13:00 and 18:00 solar time).
TEST(ClimateFiles, WindIsPlausibleForThePlace) {
    for (const auto& s : ShippedFiles()) {
        SCOPED_TRACE(s.site.location.fileName);
        ASSERT_EQ(s.records.size(), 8760u);
        const auto& l = s.site.location;
        const double offset = climgen::SolarTimeOffset(l.longitude, l.refMeridian);
        auto speed = MonthlyMean(s.records, [](const Record& r) { return r.wind / 10.0; });
        std::array<double, 12> east{}, north{};
        for (const auto& r : s.records) {
            ASSERT_LE(r.wind, 300);
            ASSERT_LE(r.direction, 15);
            const double t = r.hour + offset;
            if (t >= 13 && t <= 18) {
                east[r.month - 1] += std::sin(r.direction * 22.5 * kPi / 180);
                north[r.month - 1] += std::cos(r.direction * 22.5 * kPi / 180);
            }
        }
        for (int m = 0; m < 12; ++m) {
            SCOPED_TRACE("month " + std::to_string(m + 1));
            const auto& n = s.site.months[m];
            EXPECT_NEAR(speed[m], n.windSpeed, 0.03 * n.windSpeed);
            double mean = std::atan2(east[m], north[m]) * 180 / kPi;
            double diff = std::fmod(mean - n.windDirPm + 540.0, 360.0) - 180.0;
            EXPECT_LE(std::fabs(diff), 45.0) << "mean afternoon direction " << mean;
        }
    }
}

TEST(ClimateFiles, GenerationIsByteForByteReproducible) {
    for (const auto& s : ShippedFiles()) {
        SCOPED_TRACE(s.site.location.fileName);
        const std::string first = climgen::GenerateYear(s.site);
        const std::string second = climgen::GenerateYear(s.site);
        EXPECT_TRUE(first == second);
        EXPECT_TRUE(first == s.bytes) << "the staged file differs from a fresh generation";
    }
}

}  // namespace
