#pragma once
// Synthetic hourly climate years for the shipped climate files.
//
// Each year is built from the monthly normals of one representative place (locations.csv and
// normals.csv beside this file) and written in the engine's fixed-column hourly climate layout.
// Everything here is standard C++ and deterministic: the random weather comes from our own small
// generator with a fixed seed, so every build writes byte-identical files.
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace climgen {

// Every record carries this year; it has no leap day, like the engine's own calendar.
constexpr int kYear = 1995;
constexpr int kDaysInYear = 365;
constexpr int kHoursInYear = 8760;
constexpr std::array<int, 12> kDaysInMonth = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Raised for unreadable or implausible normals, with the file and line concerned.
class NormalsError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct Location {
    int zone = 0;            // climate number, 1 to 99
    std::string fileName;    // e.g. CLIMAT01.TXT
    std::string place;       // representative place
    double latitude = 0;     // degrees, north positive
    double longitude = 0;    // degrees, east positive
    double refMeridian = 0;  // degrees east: the meridian of the records' clock
    double elevation = 0;    // m above sea level
    double sdTemperature = 0;  // standard deviation of the day-to-day temperature anomaly, K
    double sdDewPoint = 0;     // standard deviation of the dew-point anomaly, K
};

struct MonthNormals {
    double tmax = 0;        // mean daily maximum temperature, °C
    double tmin = 0;        // mean daily minimum temperature, °C
    double dewPoint = 0;    // mean dew point, °C
    double windSpeed = 0;   // mean wind speed, m/s
    double windDirAm = 0;   // prevailing direction the wind blows from at night and in the morning, degrees
    double windDirPm = 0;   // prevailing direction in the afternoon, degrees
    double cloudOktas = 0;  // mean total cloud cover, oktas (0 to 8)
    double solarMJ = 0;     // mean daily global irradiation on a horizontal plane, MJ/m²
};

struct Site {
    Location location;
    std::array<MonthNormals, 12> months{};
};

// Reads locations.csv and normals.csv from folder. Every location needs all twelve months.
std::vector<Site> ReadNormals(const std::string& folder);

// The whole file text of one site: 8760 records of 44 characters, each ended by a line feed.
std::string GenerateYear(const Site& site);

// Writes every site's file into outFolder (created when missing); each file is written to a temporary
// name and renamed, so a failed run never leaves a half-written climate file. Returns the names.
std::vector<std::string> WriteClimateFiles(const std::string& sourceFolder, const std::string& outFolder);

// --- Physics shared with the checks -------------------------------------------------------------

// Day of the year of a date in a year without a leap day (1 January = 1).
int DayOfYear(int month, int day);

// The offset, in hours, of local mean solar time from the records' clock hour as the engine takes
// it: half an hour times the longitude difference from the reference meridian in steps of 7.5°,
// rounded to the nearest whole step (halves away from zero).
double SolarTimeOffset(double longitude, double refMeridian);

// Where the engine places the sun for a record of the given month, day and clock hour: azimuth
// clockwise from north and altitude with refraction, both in radians (the low-precision almanac
// algorithm, evaluated at the start of the record's hour).
struct SunPosition {
    double azimuth = 0;
    double altitude = 0;
};
SunPosition RecordSun(double latitude, double longitude, double refMeridian, int month, int day, int hour);

// Saturation vapour pressure over water, kPa, in the Keenan–Keyes form the engine uses.
double SaturationPressure(double temperature);
// Moisture content, g of water per kg of dry air, at standard pressure (101.325 kPa).
double MoistureFromVapourPressure(double pressure);
double SaturationMoisture(double temperature);

// Extraterrestrial normal irradiance on the day of the year, W/m².
double ExtraterrestrialNormal(int dayOfYear);

}  // namespace climgen
