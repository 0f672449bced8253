// The sun's position and the calendar: the worked positions, the calendar's day numbers, a year of
// hours against an independent almanac (the NOAA solar calculator's algorithm, written out here),
// and agreement with the sun the shipped climate files were made for.
#include <gtest/gtest.h>

#include <cmath>

#include "base/cards.h"
#include "climgen_core.h"
#include "deck/deck.h"
#include "solar/solar.h"

using namespace kelvra;

namespace {

constexpr double kDeg = 3.14159265358979323846 / 180.0;

// Card 1 3 with latitude, longitude and reference longitude in degrees.
void placeAt(EngineState& s, const char* lat, const char* lon, const char* ref) {
  char line[64];
  std::snprintf(line, sizeof line, " 1  3   %6s%6s%6s", lat, lon, ref);
  readProjectCard(s, Card(line));
}

struct Sun {
  double azimuth, altitude;  // degrees
};

Sun engineSun(const EngineState& s, int month, int day, int hour) {
  float az = 0, alt = 0;
  solpos(s, month, day, static_cast<float>(hour), az, alt);
  return {az / kDeg, alt / kDeg};
}

// The NOAA solar calculator (after Meeus), for universal time `ut` hours of day `doy` of 1995.
// Returns the azimuth clockwise from north and the refracted elevation, plus the elevation before
// refraction.
struct NoaaSun {
  double azimuth, elevation, geometric;
};
NoaaSun noaa(int doy, double ut, double latDeg, double lonDeg) {
  const double jd = 2449718.5 + (doy - 1) + ut / 24.0;
  const double jc = (jd - 2451545.0) / 36525.0;
  const double l0 = std::fmod(280.46646 + jc * (36000.76983 + jc * 0.0003032), 360.0);
  const double m = 357.52911 + jc * (35999.05029 - 0.0001537 * jc);
  const double ecc = 0.016708634 - jc * (0.000042037 + 0.0000001267 * jc);
  const double c = std::sin(m * kDeg) * (1.914602 - jc * (0.004817 + 0.000014 * jc)) +
                   std::sin(2 * m * kDeg) * (0.019993 - 0.000101 * jc) + std::sin(3 * m * kDeg) * 0.000289;
  const double trueLong = l0 + c;
  const double omega = 125.04 - 1934.136 * jc;
  const double appLong = trueLong - 0.00569 - 0.00478 * std::sin(omega * kDeg);
  const double meanObliq = 23 + (26 + (21.448 - jc * (46.815 + jc * (0.00059 - jc * 0.001813))) / 60) / 60;
  const double obliq = meanObliq + 0.00256 * std::cos(omega * kDeg);
  const double dec = std::asin(std::sin(obliq * kDeg) * std::sin(appLong * kDeg));
  const double y = std::pow(std::tan(obliq * kDeg / 2), 2);
  const double eqTime = 4 / kDeg * (y * std::sin(2 * l0 * kDeg) - 2 * ecc * std::sin(m * kDeg) +
                                    4 * ecc * y * std::sin(m * kDeg) * std::cos(2 * l0 * kDeg) -
                                    0.5 * y * y * std::sin(4 * l0 * kDeg) - 1.25 * ecc * ecc * std::sin(2 * m * kDeg));
  double tst = std::fmod(ut * 60 + eqTime + 4 * lonDeg, 1440.0);
  if (tst < 0) tst += 1440;
  const double ha = tst / 4 < 0 ? tst / 4 + 180 : tst / 4 - 180;
  const double lat = latDeg * kDeg;
  const double cosZen = std::sin(lat) * std::sin(dec) + std::cos(lat) * std::cos(dec) * std::cos(ha * kDeg);
  const double zen = std::acos(std::clamp(cosZen, -1.0, 1.0));
  const double el = 90 - zen / kDeg;
  double refr = 0;
  const double te = std::tan(el * kDeg);
  if (el > 85) refr = 0;
  else if (el > 5) refr = 58.1 / te - 0.07 / std::pow(te, 3) + 0.000086 / std::pow(te, 5);
  else if (el > -0.575) refr = 1735 + el * (-518.2 + el * (103.4 + el * (-12.79 + el * 0.711)));
  else refr = -20.772 / te;
  refr /= 3600;
  const double a = std::acos(std::clamp((std::sin(lat) * std::cos(zen) - std::sin(dec)) / (std::cos(lat) * std::sin(zen)), -1.0, 1.0)) / kDeg;
  const double az = ha > 0 ? std::fmod(a + 180, 360) : std::fmod(540 - a, 360);
  return {az, el + refr, el};
}

class SolarPosition : public ::testing::Test {
 protected:
  SolarPosition() : s("/tmp") { s.sizeForDeck(); }
  EngineState s;
};

TEST_F(SolarPosition, WorkedPositionsReproduce) {
  placeAt(s, "-33.9", "151.2", "150.0");
  EXPECT_NEAR(s.where.clockCorrection, -0.08, 1e-6);
  // Universal time 12 - 10 - 0.08 = 1.92 h on day 15.
  int doy = 0;
  daynumber(15, 1, 1995, doy);
  EXPECT_EQ(doy, 15);
  Sun noon = engineSun(s, 1, 15, 12);
  EXPECT_NEAR(noon.azimuth, 9.7, 0.3);
  EXPECT_NEAR(noon.altitude, 77.2, 0.1);
  EXPECT_NEAR(engineSun(s, 1, 15, 8).azimuth, 94.0, 0.6);
  EXPECT_NEAR(engineSun(s, 1, 15, 16).azimuth, 268.0, 0.6);
  float az = 0, alt = 0;
  sunazel(1995, 15, 1.92, s.where.latitude, s.where.longitude, az, alt);
  EXPECT_NEAR(az / kDeg, noon.azimuth, 1e-4);
  EXPECT_NEAR(alt / kDeg, noon.altitude, 1e-4);

  placeAt(s, "40.0", "-105.0", "-105.0");
  EXPECT_EQ(s.where.clockCorrection, 0.0f);
  Sun denver = engineSun(s, 6, 21, 12);
  EXPECT_NEAR(denver.azimuth, 178.6, 0.2);
  EXPECT_NEAR(denver.altitude, 73.4, 0.1);
}

TEST_F(SolarPosition, ClockHoursAreLocalMeanSolarTimeInHalfHours) {
  placeAt(s, "-31.9", "115.9", "120.0");
  EXPECT_NEAR(s.where.clockCorrection, -0.5 + 0.27333, 1e-4);
  // So the record's hour is taken as 0.5 h before the sun's local mean time: the sun of clock hour
  // 12 stands where the almanac puts it at local mean solar time 11:30.
  int doy = 0;
  daynumber(10, 3, 1995, doy);
  const double ut = 11.5 - 115.9 / 15.0;
  NoaaSun ref = noaa(doy, ut, -31.9, 115.9);
  Sun sun = engineSun(s, 3, 10, 12);
  EXPECT_NEAR(sun.altitude, ref.elevation, 0.05);
  EXPECT_NEAR(sun.azimuth, ref.azimuth, 0.1);
}

TEST_F(SolarPosition, CalendarHasNoLeapDay) {
  const int offsets[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  for (int m = 1; m <= 12; ++m) {
    int doy = 0;
    daynumber(1, m, 1995, doy);
    EXPECT_EQ(doy, offsets[m - 1] + 1) << m;
  }
  int feb29 = 0, mar1 = 0, leapMar1 = 0;
  daynumber(29, 2, 1995, feb29);
  daynumber(1, 3, 1995, mar1);
  daynumber(1, 3, 1996, leapMar1);
  EXPECT_EQ(feb29, 60);
  EXPECT_EQ(mar1, 60);
  EXPECT_EQ(leapMar1, 61);
  EXPECT_EQ(intb(7.99), 7);
  // A 29 February of a weather file is simulated as 1 March.
  placeAt(s, "-33.9", "151.2", "150.0");
  EXPECT_EQ(engineSun(s, 2, 29, 10).altitude, engineSun(s, 3, 1, 10).altitude);
}

TEST_F(SolarPosition, BelowTheHorizonTheRefractionIsFixed) {
  // Find a night hour with the sun near 10 degrees below the horizon and compare with the almanac's
  // geometric elevation: the engine adds 0.56 degrees.
  placeAt(s, "-33.9", "151.2", "150.0");
  bool found = false;
  for (int h = 0; h < 24 && !found; ++h) {
    NoaaSun ref = noaa(172, h - 10.0 - 0.08, -33.9, 151.2);
    if (ref.geometric > -20 && ref.geometric < -2) {
      found = true;
      EXPECT_NEAR(engineSun(s, 6, 21, h).altitude - ref.geometric, 0.56, 0.02);
    }
  }
  EXPECT_TRUE(found);
}

// A year of hours at three latitudes: within 0.1 degree of the almanac's altitude whenever the sun
// is above 5 degrees, and the azimuth close too.
TEST_F(SolarPosition, AYearOfHoursAgreesWithTheAlmanac) {
  struct Place {
    const char *lat, *lon, *ref;
    double latD, lonD, refD;
  } places[] = {{"-33.9", "151.2", "150.0", -33.9, 151.2, 150.0},
                {"1.3", "103.8", "105.0", 1.3, 103.8, 105.0},
                {"60.2", "24.9", "30.0", 60.2, 24.9, 30.0}};
  for (const auto& p : places) {
    placeAt(s, p.lat, p.lon, p.ref);
    double worstAlt = 0, worstAz = 0;
    int sunny = 0;
    for (int m = 1; m <= 12; ++m) {
      for (int d = 1; d <= climgen::kDaysInMonth[static_cast<std::size_t>(m - 1)]; ++d) {
        int doy = 0;
        daynumber(d, m, 1995, doy);
        for (int h = 0; h < 24; ++h) {
          const double ut = h - p.refD / 15.0 + s.where.clockCorrection;
          NoaaSun ref = noaa(doy, ut, p.latD, p.lonD);
          Sun sun = engineSun(s, m, d, h);
          if (ref.elevation <= 5) continue;
          ++sunny;
          worstAlt = std::max(worstAlt, std::fabs(sun.altitude - ref.elevation));
          if (ref.elevation < 85) {
            double daz = std::fabs(sun.azimuth - ref.azimuth);
            daz = std::min(daz, 360 - daz);
            worstAz = std::max(worstAz, daz * std::cos(ref.elevation * kDeg));
          }
        }
      }
    }
    EXPECT_GT(sunny, 2500) << p.lat;
    EXPECT_LT(worstAlt, 0.1) << p.lat;
    EXPECT_LT(worstAz, 0.1) << p.lat;
  }
}

// The shipped climate files carry irradiances for the sun the engine places at each record.
TEST_F(SolarPosition, TheClimateFilesSunIsTheEngines) {
  struct Place {
    const char *lat, *lon, *ref;
    double latD, lonD, refD;
  } places[] = {{"-33.9", "151.2", "150.0", -33.9, 151.2, 150.0}, {"-12.5", "130.8", "142.5", -12.5, 130.8, 142.5}};
  for (const auto& p : places) {
    placeAt(s, p.lat, p.lon, p.ref);
    for (int m = 1; m <= 12; m += 3)
      for (int h = 0; h < 24; ++h) {
        const auto ref = climgen::RecordSun(p.latD, p.lonD, p.refD, m, 17, h);
        float az = 0, alt = 0;
        solpos(s, m, 17, static_cast<float>(h), az, alt);
        EXPECT_NEAR(alt, ref.altitude, 1e-4) << p.lat << " " << m << " " << h;
        EXPECT_NEAR(std::sin(az), std::sin(ref.azimuth), 1e-4);
        EXPECT_NEAR(std::cos(az), std::cos(ref.azimuth), 1e-4);
      }
  }
}

}  // namespace
