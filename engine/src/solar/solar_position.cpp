// The sun's position for a weather record and the calendar of the simulated year.
#include "solar/solar_position.h"

#include <algorithm>
#include <cmath>

#include "solar/solar.h"

namespace kelvra {

namespace {

// The simulated year: no leap day, whatever the weather file's year.
constexpr int kSimulatedYear = 1995;

// A remainder, never a loop: an angle of any size returns at once. For the angles of a real
// place and year the remainder is exact, as the subtractions of a period it replaces were.
double reduce(double v, double period) {
  double r = std::fmod(v, period);
  if (r < 0.0) r += period;
  return r;
}

}  // namespace

int intb(double x) { return static_cast<int>(x); }

void daynumber(int day, int month, int year, int& dayofyear) {
  double base = 0.5;
  int m0 = 1;
  int leap = 0;
  if (month >= 3) {
    base = 59.5;
    m0 = 3;
    const double x = 0.25 * year;
    leap = intb(x - intb(x - 0.1));
  }
  dayofyear = intb(base + 30.6 * (month - m0)) + day + leap;
}

void sunazel(int year, int dayofyear, double hour, float latitude, float longitude, float& azimuth,
             float& altitude) {
  const double twoPi = 2.0 * kPi;
  const int delta = year - 1949;
  const int leap = static_cast<int>(0.25 * delta);
  // The Julian day needs double precision: a single-precision value resolves it to minutes only.
  const double jd = 32916.5 + 365.0 * delta + leap + dayofyear + hour / 24.0;
  const double t = jd - 51545.0;

  const double meanLongitude = reduce(280.46 + 0.9856474 * t, 360.0);
  const double g = reduce(357.528 + 0.9856003 * t, 360.0) * kDegRad;
  const double lambda =
      reduce(meanLongitude + 1.915 * std::sin(g) + 0.020 * std::sin(2.0 * g), 360.0) * kDegRad;
  const double eps = (23.439 - 0.0000004 * t) * kDegRad;

  const double num = std::cos(eps) * std::sin(lambda);
  const double den = std::cos(lambda);
  double ra = std::atan(num / den);
  if (den < 0.0) {
    ra += kPi;
  } else if (num < 0.0) {
    ra += twoPi;
  }
  const double dec = std::asin(std::sin(eps) * std::sin(lambda));

  const double gmst = reduce(6.697375 + 0.0657098242 * t + hour, 24.0);
  const double lmst = reduce(gmst + static_cast<double>(longitude) * 12.0 / kPi, 24.0);
  double ha = lmst * 15.0 * kDegRad - ra;
  if (ha < -kPi) ha += twoPi;
  if (ha > kPi) ha -= twoPi;

  const double lat = latitude;
  const double el = std::asin(std::sin(dec) * std::sin(lat) + std::cos(dec) * std::cos(lat) * std::cos(ha));
  const double a = std::clamp(-std::cos(dec) * std::sin(ha) / std::cos(el), -1.0, 1.0);
  double az = std::asin(a);
  if (std::sin(dec) >= std::sin(el) * std::sin(lat)) {
    if (std::sin(az) < 0.0) az += twoPi;
  } else {
    az = kPi - az;
  }

  const double e = el / kDegRad;
  const double r = e > -0.56 ? 3.51561 * (0.1594 + 0.0196 * e + 0.00002 * e * e) / (1.0 + 0.505 * e + 0.0845 * e * e)
                             : 0.56;
  azimuth = static_cast<float>(az);
  altitude = static_cast<float>((e + r) * kDegRad);
}

void solpos(const EngineState& s, int month, int day, float hour, float& azimuth, float& altitude) {
  int dayofyear = 0;
  daynumber(day, month, kSimulatedYear, dayofyear);
  const double universal = static_cast<double>(hour) - static_cast<double>(s.where.refLongitude) * 0.06666667 +
                           static_cast<double>(s.where.clockCorrection);
  sunazel(kSimulatedYear, dayofyear, universal, s.where.latitude, s.where.longitude, azimuth, altitude);
}

}  // namespace kelvra
