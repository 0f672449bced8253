// Synthetic hourly climate years from monthly normals. See climgen_core.h and data/README.md.
#include "climgen_core.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <numbers>
#include <set>
#include <sstream>

namespace climgen {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDegToRad = 0.017453292;  // the engine's own factor, so the sun lands where it puts it

// Records with the sun lower than this carry no irradiance. The engine computes the same position
// in single precision; the margin keeps a record it sees below the horizon free of radiation.
constexpr double kMinAltitude = 0.001;  // rad

// Shape of the diurnal temperature cycle (after Parton and Logan, 1981): the minimum at sunrise,
// a sine through the day peaking kPeakLag hours after solar noon, an exponential fall at night.
constexpr double kPeakLag = 2.5;    // h: the maximum near 14:30 solar time
// Exponent reached at the end of the night. exp(-2.2) is still about 0.11, so nightValue rescales
// the curve to arrive exactly at the next minimum.
constexpr double kNightDecay = 2.2;

// Cloudy days are cooler by day and warmer at night.
constexpr double kCloudCoolingMax = 3.0;  // K per unit of cloud fraction above the month's mean
constexpr double kCloudWarmingMin = 2.0;
// Keeps a very cloudy day from ending up with its maximum below its minimum.
constexpr double kMinDailyRange = 1.0;  // K

// Clear-sky index limit: a broken sky can briefly give a little more than the clear sky.
constexpr double kMaxClearSkyIndex = 1.05;

// --- Small deterministic random generator -------------------------------------------------------

constexpr uint64_t kSeed = 0x4B4C56434C494D31ull;  // fixed: the files must never change by themselves

// The sequence depends on the seed alone. Copying a generator copies its position, so two copies
// deliver the same numbers.
class Rng {
  public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    // SplitMix64: tiny, well mixed and the same on every platform.
    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Dropping 11 bits leaves 53, as many as a double holds exactly, so the result is at least 0
    // and stays below 1.
    double Uniform() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
    // Sum of twelve uniforms: near-normal with unit variance, from plain arithmetic only.
    double Gauss() {
        // Twelve uniforms have mean 6 and variance 12/12 = 1. The result cannot leave the range -6
        // to 6, which bounds the extremes of the series built from it.
        double s = 0;
        for (int i = 0; i < 12; ++i) s += Uniform();
        return s - 6.0;
    }

  private:
    uint64_t state_;
};

// These numbers enter the seeds. Inserting or reordering entries would change the generated
// series, and with them the files, so a new stream belongs at the end.
enum Stream : uint64_t {
    kCloudDaily = 1,
    kCloudHourly,
    kTemperatureDaily,
    kDewPointHourly,
    kWindDaily,
    kWindHourly,
    kDirectionDaily,
    kDirectionHourly
};

// Gives a zone and quantity their own generator, so drawing more numbers for one quantity leaves
// the others as they were. The first output of a mixing generator becomes the seed, which
// separates zones and streams whose numbers differ by just one.
Rng StreamFor(int zone, Stream stream) {
    Rng mix(kSeed ^ (static_cast<uint64_t>(zone) * 0x100000001B3ull) ^ (static_cast<uint64_t>(stream) << 48));
    return Rng(mix.Next());
}

// A first-order autoregressive series with stationary standard deviation sd.
std::vector<double> Ar1(Rng rng, size_t n, double phi, double sd) {
    std::vector<double> x(n);
    // The remembered part contributes phi² sd² to the variance and the new part sd² (1 - phi²),
    // which add up to sd² again. For phi 0.6 and sd 1.2 the innovation is 1.2 * 0.8 = 0.96.
    const double innovation = sd * std::sqrt(1.0 - phi * phi);
    // The first value already has the full spread, so the series needs no run-in at the start of
    // the year.
    double v = sd * rng.Gauss();
    for (size_t i = 0; i < n; ++i) {
        if (i > 0) v = phi * v + innovation * rng.Gauss();
        x[i] = v;
    }
    return x;
}

// --- Calendar ----------------------------------------------------------------------------------

struct Calendar {
    // Indexed by the 0-based day of the year, as is dayOfMonth, whose values count from 1.
    std::array<int, kDaysInYear> month{};  // 0-based
    std::array<int, kDaysInYear> dayOfMonth{};
    std::array<int, 13> firstDay{};  // first day (0-based) of each month; [12] = 365
    std::array<double, 12> midDay{};
    Calendar() {
        int d = 0;
        for (int m = 0; m < 12; ++m) {
            firstDay[m] = d;
            // The middle is a position on the 0-based day axis: 15 for January, and 31 + 13.5 =
            // 44.5 for February.
            midDay[m] = d + (kDaysInMonth[m] - 1) / 2.0;
            for (int k = 1; k <= kDaysInMonth[m]; ++k, ++d) {
                month[d] = m;
                dayOfMonth[d] = k;
            }
        }
        // The extra entry lets loops take month m as firstDay[m] up to, but not including,
        // firstDay[m + 1], December included.
        firstDay[12] = d;
    }
    // A smooth daily value through the year: straight lines between the mid-month values.
    double Daily(const std::array<double, 12>& v, int day) const {
        // Ends at the last month whose middle is not after the day, or at -1 in the first half of
        // January.
        int k = 11;
        while (k >= 0 && midDay[k] > day) --k;
        double x0, x1, y0, y1;
        if (k < 0) {
            // December's middle, day 349, is moved back a year to -16. Day 0 then lies 16/31 of
            // the way from the December value to the January value, and the last days of December
            // use the same line from the other side.
            x0 = midDay[11] - kDaysInYear, y0 = v[11], x1 = midDay[0], y1 = v[0];
        } else if (k == 11) {
            x0 = midDay[11], y0 = v[11], x1 = midDay[0] + kDaysInYear, y1 = v[0];
        } else {
            x0 = midDay[k], y0 = v[k], x1 = midDay[k + 1], y1 = v[k + 1];
        }
        // The curve passes through the monthly values at mid-month, but its mean over a month
        // generally differs from them. That is one reason why GenerateYear corrects its inputs
        // afterwards.
        return y0 + (y1 - y0) * (day - x0) / (x1 - x0);
    }
};

const Calendar& TheCalendar() {
    static const Calendar calendar;
    return calendar;
}

// --- Text helpers --------------------------------------------------------------------------------

std::string TrimBlanks(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

std::vector<std::string> SplitCsv(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, ',')) fields.push_back(TrimBlanks(field));
    // std::getline reports no field after a final comma, so "a,b," would count as two fields
    // instead of three. Quotes have no special meaning: a comma always separates.
    if (!line.empty() && line.back() == ',') fields.emplace_back();
    return fields;
}

struct CsvTable {
    std::string path;
    std::vector<std::pair<int, std::vector<std::string>>> rows;  // line number, fields
};

// Reads a comma-separated table whose first non-comment line must be exactly the expected header.
CsvTable ReadCsv(const std::string& path, const std::vector<std::string>& header) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw NormalsError(path + ": cannot be opened");
    CsvTable table{path, {}};
    std::string line;
    int number = 0;
    bool headerSeen = false;
    while (std::getline(in, line)) {
        // Comment and blank lines are counted as well, so the number in a message is the line's
        // place in the file.
        ++number;
        std::string t = TrimBlanks(line);
        if (t.empty() || t[0] == '#') continue;
        auto fields = SplitCsv(t);
        if (!headerSeen) {
            // The callers pick fields by position, so a reordered or renamed column has to be
            // refused here. Blanks around the names have already been trimmed.
            if (fields != header) {
                std::string expected;
                for (const auto& h : header) expected += (expected.empty() ? "" : ",") + h;
                throw NormalsError(path + ":" + std::to_string(number) + ": header must be " + expected);
            }
            headerSeen = true;
            continue;
        }
        if (fields.size() != header.size())
            throw NormalsError(path + ":" + std::to_string(number) + ": " + std::to_string(header.size()) +
                               " fields expected, " + std::to_string(fields.size()) + " found");
        table.rows.emplace_back(number, std::move(fields));
    }
    if (!headerSeen) throw NormalsError(path + ": no header line");
    return table;
}

std::string Where(const CsvTable& t, int line, const std::string& column) {
    return t.path + ":" + std::to_string(line) + ": " + column;
}

// Returns the number if the whole field is one and it lies within lo to hi, both ends included;
// otherwise NormalsError names the file, line and column.
double Number(const CsvTable& t, int line, const std::string& column, const std::string& text, double lo,
              double hi) {
    double v = 0;
    const char* b = text.data();
    const char* e = b + text.size();
    // std::from_chars does not accept a leading plus sign. It ignores the locale, so the decimal
    // separator is a point on every machine.
    if (!text.empty() && *b == '+') ++b;
    auto [p, ec] = std::from_chars(b, e, v);
    // Stopping short of the end means trailing characters, as in "12x". The finite test matters
    // because from_chars also reads "inf" and "nan", and a NaN would pass both range comparisons.
    if (text.empty() || ec != std::errc() || p != e || !std::isfinite(v))
        throw NormalsError(Where(t, line, column) + " \"" + text + "\" is not a number");
    if (v < lo || v > hi) {
        char range[96];
        std::snprintf(range, sizeof range, " %s lies outside %g to %g", text.c_str(), lo, hi);
        throw NormalsError(Where(t, line, column) + range);
    }
    return v;
}

// Goes through Number, so "7.0" is accepted as 7 while "7.5" is refused.
int Integer(const CsvTable& t, int line, const std::string& column, const std::string& text, int lo, int hi) {
    double v = Number(t, line, column, text, lo, hi);
    if (v != std::floor(v)) throw NormalsError(Where(t, line, column) + " \"" + text + "\" is not a whole number");
    return static_cast<int>(v);
}

// --- Physics ---------------------------------------------------------------------------------------

double Reduce(double v, double period) {
    while (v >= period) v -= period;
    while (v < 0) v += period;
    // 725 with period 360 comes back as 5, and -30 as 330. The loops take one period at a time,
    // which suits values that are not many periods away.
    return v;
}

// Nearest integer, halves away from zero.
double Anint(double x) { return x >= 0 ? std::floor(x + 0.5) : -std::floor(-x + 0.5); }

// Works out the sun's place from its ecliptic longitude, converts that to right ascension and
// declination, and uses sidereal time to get the hour angle. The hour is universal time and may
// fall below 0 or beyond 24, as RecordSun can produce. Latitude and longitude are in radians, and
// so are both results.
SunPosition Sunazel(int year, int dayOfYear, double hour, double latitude, double longitude) {
    const int delta = year - 1949;
    // The whole part of a quarter of the years since 1949 counts the leap days passed: 0 for 1952,
    // whose own leap day is covered by dayOfYear, and 1 for 1953.
    const int leap = static_cast<int>(0.25 * delta);
    const double jd = 32916.5 + 365.0 * delta + leap + dayOfYear + hour / 24.0;
    const double t = jd - 51545.0;
    const double L = Reduce(280.46 + 0.9856474 * t, 360.0);
    const double g = Reduce(357.528 + 0.9856003 * t, 360.0) * kDegToRad;
    const double lambda = Reduce(L + 1.915 * std::sin(g) + 0.020 * std::sin(2 * g), 360.0) * kDegToRad;
    const double eps = (23.439 - 0.0000004 * t) * kDegToRad;
    const double num = std::cos(eps) * std::sin(lambda);
    const double den = std::cos(lambda);
    // atan covers half a circle. The signs of num and den select the right quadrant and bring the
    // right ascension into 0 to 2 pi.
    double ra = std::atan(num / den);
    if (den < 0)
        ra += kPi;
    else if (num < 0)
        ra += 2 * kPi;
    const double dec = std::asin(std::sin(eps) * std::sin(lambda));
    const double gmst = Reduce(6.697375 + 0.0657098242 * t + hour, 24.0);
    const double lmst = Reduce(gmst + longitude * 12.0 / kPi, 24.0);
    double ha = lmst * 15.0 * kDegToRad - ra;
    // Brings the hour angle to within half a turn of the meridian, negative before noon and
    // positive after it.
    if (ha < -kPi) ha += 2 * kPi;
    if (ha > kPi) ha -= 2 * kPi;
    const double el = std::asin(std::sin(dec) * std::sin(latitude) + std::cos(dec) * std::cos(latitude) * std::cos(ha));
    double a = -std::cos(dec) * std::sin(ha) / std::cos(el);
    // Rounding can push the quotient slightly past 1, for which asin would return NaN.
    a = std::clamp(a, -1.0, 1.0);
    double az = std::asin(a);
    // asin cannot tell north from south. The comparison is true when the sun stands in the
    // northern half of the sky; otherwise the angle is mirrored. The azimuth thus runs from north
    // through east.
    if (std::sin(dec) >= std::sin(el) * std::sin(latitude)) {
        if (std::sin(az) < 0) az += 2 * kPi;
    } else {
        az = kPi - az;
    }
    const double e = el / kDegToRad;
    // Refraction in degrees lifts the sun as seen from the ground: at e = 0 it is 3.51561 *
    // 0.1594, about 0.56. Below -0.56 degrees that value is held constant.
    const double r = e > -0.56 ? 3.51561 * (0.1594 + 0.0196 * e + 0.00002 * e * e) / (1 + 0.505 * e + 0.0845 * e * e)
                               : 0.56;
    return {az, (e + r) * kDegToRad};
}

// Clear-sky global irradiance on a horizontal plane (W/m²), after Haurwitz (1945):
// 1098 W/m² times cos z times the transmittance exp(-0.057) per air mass, here with the Kasten–Young
// air mass corrected for the station's pressure and the Sun–Earth distance of the day.
double ClearSkyGlobal(double altitude, double normalExtraterrestrial, double elevation) {
    // The altitude must be above 0, which the caller ensures with kMinAltitude.
    const double zenithDeg = 90.0 - altitude / kDegToRad;
    const double cosZ = std::sin(altitude);
    const double airMass = 1.0 / (cosZ + 0.50572 * std::pow(96.07995 - zenithDeg, -1.6364));
    // Thinner air at height shortens the path: at 1000 m the factor is exp(-0.119), about 0.89.
    const double am = airMass * std::exp(-elevation / 8434.5);
    return 1098.0 * (normalExtraterrestrial / 1367.0) * cosZ * std::exp(-0.057 * am);
}

// Diffuse fraction of the global irradiance from the hourly clearness index (Erbs, Klein and
// Duffie, 1982).
double ErbsDiffuseFraction(double kt) {
    // A dull hour is almost entirely diffuse: 0.99 at kt 0.1. The fraction falls to about 0.66 at
    // kt 0.5 and stays at 0.165 above 0.80.
    if (kt <= 0.22) return 1.0 - 0.09 * kt;
    if (kt <= 0.80) return 0.9511 - 0.1604 * kt + 4.388 * kt * kt - 16.638 * kt * kt * kt + 12.336 * kt * kt * kt * kt;
    return 0.165;
}

// Inverts MoistureFromVapourPressure algebraically to get the vapour pressure, then finds the
// temperature with that saturation pressure by halving the interval. This works because saturation
// pressure rises with temperature. Eighty halvings of a span of 160 K go beyond the precision of a
// double. The moisture is in g per kg of dry air.
double DewPointFromMoisture(double moisture) {
    const double w = 0.001 * moisture;
    const double pv = 101.325 * w / (w + 0.622);
    double lo = -80, hi = 80;
    for (int i = 0; i < 80; ++i) {
        double mid = 0.5 * (lo + hi);
        (SaturationPressure(mid) < pv ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
}

double Logistic(double x) { return 1.0 / (1.0 + std::exp(-x)); }

// Finds x in [lo, hi] with f(x) = target for a non-decreasing f; false when out of reach.
bool Solve(const std::function<double(double)>& f, double target, double lo, double hi, double& x) {
    // A target outside f(lo) to f(hi) leaves x untouched, so callers have to look at the result.
    // Testing both ends first also guarantees that the halving below closes in on a solution.
    if (f(lo) > target || f(hi) < target) return false;
    for (int i = 0; i < 100 && hi - lo > 1e-12; ++i) {
        double mid = 0.5 * (lo + hi);
        (f(mid) < target ? lo : hi) = mid;
    }
    x = 0.5 * (lo + hi);
    return true;
}

// m counts from 0, the message from 1.
std::string MonthError(const Site& site, int m, const std::string& what) {
    return site.location.fileName + " (" + site.location.place + "), month " + std::to_string(m + 1) + ": " + what;
}

// Integer field value with its range checked, so a value can never shift the record's columns.
long Field(double value, long lo, long hi, const char* name) {
    // The limits apply to the rounded value: with a limit of 999, 999.4 fits and 999.5 is refused.
    long v = std::lround(value);
    if (v < lo || v > hi) throw std::range_error(std::string(name) + " " + std::to_string(v) + " does not fit its field");
    return v;
}

}  // namespace

// --- Public physics ----------------------------------------------------------------------------

int DayOfYear(int month, int day) {
    // Month and day count from 1, and so does the result: 1 March is 59 + 1 = 60.
    const auto& c = TheCalendar();
    return c.firstDay[month - 1] + day;
}

double SolarTimeOffset(double longitude, double refMeridian) {
    // The factor is 2/15, the half hours per degree, so the offset is solar time minus clock time
    // rounded to half an hour. Longitude 5 with reference meridian 15 gives -1.33, rounded to -1,
    // and thus -0.5 h.
    return 0.5 * Anint(0.13333334 * (longitude - refMeridian));
}

SunPosition RecordSun(double latitude, double longitude, double refMeridian, int month, int day, int hour) {
    const double d = longitude - refMeridian;
    // Rounded offset minus exact offset. For longitude 5 and meridian 15 this is -0.5 + 0.667 =
    // 0.167 h. Universal time is then the hour - 1 + 0.167, and mean solar time at 5 degrees east,
    // 0.333 h later, is the hour - 0.5. The sun therefore follows the same clock as
    // SolarTimeOffset, which GenerateYear uses for temperature and wind.
    const double correction = 0.5 * Anint(0.13333334 * d) - 0.06666667 * d;
    const double universal = hour - refMeridian * 0.06666667 + correction;
    return Sunazel(kYear, DayOfYear(month, day), universal, latitude * kDegToRad, longitude * kDegToRad);
}

// Takes degrees Celsius and returns kPa: 20 °C gives about 2.34.
double SaturationPressure(double temperature) {
    const double x = 673.4 - 1.8 * temperature;
    const double tr = 1165.08997 - x;
    return 22105.8418 /
           std::exp(std::log(10.0) * x * (3.24378133 + 0.00326014007 * x + 2.00658001e-9 * x * x * x) /
                    (tr * (1 + 0.00121547002 * x)));
}

// Grams of water per kilogram of dry air at 101.325 kPa. The 2.34 kPa of saturated air at 20 °C
// give about 14.7. The pressure must stay below 101.325.
double MoistureFromVapourPressure(double pressure) { return 1000.0 * 0.622 * pressure / (101.325 - pressure); }

double SaturationMoisture(double temperature) { return MoistureFromVapourPressure(SaturationPressure(temperature)); }

// The day counts from 1. The value peaks at about 1412 W/m² around the turn of the year and drops
// to about 1322 at mid-year.
double ExtraterrestrialNormal(int dayOfYear) { return 1367.0 * (1.0 + 0.033 * std::cos(2 * kPi * dayOfYear / 365.0)); }

// --- Reading the normals -------------------------------------------------------------------------

std::vector<Site> ReadNormals(const std::string& folder) {
    const std::string sep = folder.empty() || folder.back() == '/' ? "" : "/";
    CsvTable locs = ReadCsv(folder + sep + "locations.csv",
                            {"zone", "file", "place", "latitude", "longitude", "ref_meridian", "elevation_m",
                             "sd_temperature_K", "sd_dewpoint_K"});
    std::vector<Site> sites;
    // Holds positions rather than pointers, because sites may move its elements while it grows.
    std::map<int, size_t> byZone;
    std::set<std::string> names;
    for (const auto& [line, f] : locs.rows) {
        Site s;
        Location& l = s.location;
        l.zone = Integer(locs, line, "zone", f[0], 1, 99);
        l.fileName = f[1];
        l.place = f[2];
        l.latitude = Number(locs, line, "latitude", f[3], -66, 66);
        l.longitude = Number(locs, line, "longitude", f[4], -180, 180);
        l.refMeridian = Number(locs, line, "ref_meridian", f[5], -180, 180);
        l.elevation = Number(locs, line, "elevation_m", f[6], -100, 5000);
        l.sdTemperature = Number(locs, line, "sd_temperature_K", f[7], 0, 10);
        l.sdDewPoint = Number(locs, line, "sd_dewpoint_K", f[8], 0, 10);
        if (std::fabs(l.longitude - l.refMeridian) > 30)
            throw NormalsError(Where(locs, line, "ref_meridian") + " lies more than 30 degrees from the longitude");
        // The viewer reads the climate number from characters 7 and 8 of the name.
        char number[3];
        // The buffer has room for two digits and the terminator, which suffices because the zone
        // was limited to 1 to 99 above.
        std::snprintf(number, sizeof number, "%02d", l.zone);
        const auto& n = l.fileName;
        // The size is tested first, since substr(6, 2) would throw on a name shorter than 6
        // characters. Allowing just letters, digits and points keeps path separators out of the
        // name, which is later appended to the output folder.
        bool ok = n.size() == 12 && n.substr(6, 2) == number &&
                  std::all_of(n.begin(), n.end(), [](unsigned char c) { return std::isalnum(c) || c == '.'; });
        if (!ok)
            throw NormalsError(Where(locs, line, "file") + " \"" + n +
                               "\" must be 6 characters, the 2-digit zone number and 4 more characters");
        if (byZone.count(l.zone)) throw NormalsError(Where(locs, line, "zone") + " " + f[0] + " appears twice");
        // Two zones with the same file name would overwrite each other's output.
        if (!names.insert(n).second) throw NormalsError(Where(locs, line, "file") + " " + n + " appears twice");
        byZone[l.zone] = sites.size();
        sites.push_back(std::move(s));
    }
    if (sites.empty()) throw NormalsError(locs.path + ": no location");

    CsvTable norms = ReadCsv(folder + sep + "normals.csv",
                             {"zone", "month", "tmax_C", "tmin_C", "dewpoint_C", "wind_ms", "wind_dir_am",
                              "wind_dir_pm", "cloud_oktas", "solar_MJ"});
    std::map<int, std::array<bool, 12>> seen;
    for (const auto& [line, f] : norms.rows) {
        int zone = Integer(norms, line, "zone", f[0], 1, 99);
        auto it = byZone.find(zone);
        if (it == byZone.end()) throw NormalsError(Where(norms, line, "zone") + " " + f[0] + " is not in locations.csv");
        int month = Integer(norms, line, "month", f[1], 1, 12);
        // A new zone's entry starts with twelve false flags, since std::map value-initialises what
        // operator[] creates.
        if (seen[zone][month - 1])
            throw NormalsError(Where(norms, line, "month") + " " + f[1] + " of zone " + f[0] + " appears twice");
        seen[zone][month - 1] = true;
        MonthNormals& m = sites[it->second].months[month - 1];
        m.tmax = Number(norms, line, "tmax_C", f[2], -40, 50);
        m.tmin = Number(norms, line, "tmin_C", f[3], -50, 40);
        m.dewPoint = Number(norms, line, "dewpoint_C", f[4], -40, 35);
        m.windSpeed = Number(norms, line, "wind_ms", f[5], 0.5, 20);
        m.windDirAm = Number(norms, line, "wind_dir_am", f[6], 0, 359.99);
        m.windDirPm = Number(norms, line, "wind_dir_pm", f[7], 0, 359.99);
        // The logistic cloud model stays strictly between 0 and 1, so a mean of exactly 0 or 8
        // oktas would have no solution. The limits keep a margin from both ends.
        m.cloudOktas = Number(norms, line, "cloud_oktas", f[8], 0.2, 7.8);
        m.solarMJ = Number(norms, line, "solar_MJ", f[9], 0.5, 40);
        if (m.tmax < m.tmin + 2) throw NormalsError(Where(norms, line, "tmax_C") + " must exceed tmin_C by 2 K");
        if (m.dewPoint > m.tmin + 5)
            throw NormalsError(Where(norms, line, "dewpoint_C") + " lies far above the mean minimum temperature");
    }
    // A location without a single row in normals.csv is caught as well: the look-up creates an
    // entry with no month seen, and month 1 is reported.
    for (const auto& s : sites) {
        for (int m = 0; m < 12; ++m)
            if (!seen[s.location.zone][m])
                throw NormalsError(norms.path + ": zone " + std::to_string(s.location.zone) + " has no month " +
                                   std::to_string(m + 1));
    }
    return sites;
}

// --- Generating one year -----------------------------------------------------------------------

std::string GenerateYear(const Site& site) {
    // The steps build on each other. Cloud comes first because it dims the irradiance and shifts
    // the daily temperatures; temperature precedes moisture because it sets the saturation limit.
    // Wind draws on neither. Each quantity is fitted to its monthly normals, and a month that
    // cannot be fitted raises NormalsError or, for a value too wide for its column,
    // std::range_error.
    const Location& loc = site.location;
    const Calendar& cal = TheCalendar();
    const size_t nDays = kDaysInYear, nHours = kHoursInYear;
    const double offset = SolarTimeOffset(loc.longitude, loc.refMeridian);
    auto monthOf = [&](size_t r) { return cal.month[r / 24]; };
    auto solarTime = [&](size_t r) { return static_cast<double>(r % 24) + offset; };
    auto perMonth = [&](const std::function<double(size_t)>& value) {
        std::array<double, 12> sum{};
        std::array<int, 12> count{};
        for (size_t r = 0; r < nHours; ++r) {
            sum[monthOf(r)] += value(r);
            ++count[monthOf(r)];
        }
        for (int m = 0; m < 12; ++m) sum[m] /= count[m];
        return sum;
    };
    // The member pointer picks the field, so one helper serves the different normals.
    auto normal = [&](double MonthNormals::*field) {
        std::array<double, 12> v{};
        for (int m = 0; m < 12; ++m) v[m] = site.months[m].*field;
        return v;
    };

    // Cloud: a daily and an hourly anomaly on a logistic scale, centred on each month so that the
    // month's mean cover equals its normal.
    const auto cloudDay = Ar1(StreamFor(loc.zone, kCloudDaily), nDays, 0.6, 1.2);
    const auto cloudHour = Ar1(StreamFor(loc.zone, kCloudHourly), nHours, 0.8, 0.6);
    std::vector<double> cloud(nHours);
    for (int m = 0; m < 12; ++m) {
        const int first = cal.firstDay[m] * 24, last = cal.firstDay[m + 1] * 24;
        // Raising the centre raises the cover of every hour, so the mean is non-decreasing, as
        // Solve requires. The anomalies stay fixed: 4 oktas ask for the centre at which their mean
        // cover is 0.5.
        auto meanCover = [&](double centre) {
            double s = 0;
            for (int r = first; r < last; ++r) s += Logistic(centre + cloudDay[r / 24] + cloudHour[r]);
            return s / (last - first);
        };
        double centre = 0;
        if (!Solve(meanCover, site.months[m].cloudOktas / 8.0, -15, 15, centre))
            throw NormalsError(MonthError(site, m, "the cloud cover cannot be reached"));
        for (int r = first; r < last; ++r) cloud[r] = Logistic(centre + cloudDay[r / 24] + cloudHour[r]);
    }
    // The day's mean cover is what moves its temperature extremes further down.
    std::vector<double> dayCloud(nDays, 0.0);
    for (size_t r = 0; r < nHours; ++r) dayCloud[r / 24] += cloud[r] / 24.0;

    // Sun and irradiance, at the instant the engine places the sun for each record.
    std::vector<SunPosition> sun(nHours);
    std::vector<double> clearSky(nHours, 0.0), horizontalExtra(nHours, 0.0), cloudIndex(nHours, 0.0);
    for (size_t r = 0; r < nHours; ++r) {
        const size_t d = r / 24;
        sun[r] = RecordSun(loc.latitude, loc.longitude, loc.refMeridian, cal.month[d] + 1, cal.dayOfMonth[d],
                           static_cast<int>(r % 24));
        // Below the limit clearSky and horizontalExtra both stay 0. The global irradiance is then
        // 0 too, and the loop that splits it skips the record before dividing by either the
        // extraterrestrial value or the sine.
        if (sun[r].altitude > kMinAltitude) {
            const double i0 = ExtraterrestrialNormal(static_cast<int>(d) + 1);
            clearSky[r] = ClearSkyGlobal(sun[r].altitude, i0, loc.elevation);
            horizontalExtra[r] = i0 * std::sin(sun[r].altitude);
        }
        // Kasten and Czeplak (1980): global irradiance under a cover of fraction c.
        cloudIndex[r] = 1.0 - 0.75 * std::pow(cloud[r], 3.4);
    }
    std::vector<double> global(nHours, 0.0);
    for (int m = 0; m < 12; ++m) {
        const int first = cal.firstDay[m] * 24, last = cal.firstDay[m + 1] * 24;
        // One factor per month stretches the cloud index until the daily irradiation fits. The cap
        // flattens the curve once hours reach it but never makes it fall, so Solve can still be
        // used. The sum of hourly W/m² is turned into MJ/m² per day.
        auto dailyMJ = [&](double scale) {
            double s = 0;
            for (int r = first; r < last; ++r) s += std::min(scale * cloudIndex[r], kMaxClearSkyIndex) * clearSky[r];
            return s * 3600.0 / 1e6 / kDaysInMonth[m];
        };
        double scale = 1;
        if (!Solve(dailyMJ, site.months[m].solarMJ, 0.05, 4.0, scale))
            throw NormalsError(MonthError(site, m, "the daily irradiation lies beyond the clear-sky model"));
        for (int r = first; r < last; ++r) global[r] = std::min(scale * cloudIndex[r], kMaxClearSkyIndex) * clearSky[r];
    }
    std::vector<long> diffuse(nHours, 0), direct(nHours, 0);
    for (size_t r = 0; r < nHours; ++r) {
        if (global[r] <= 0) continue;
        // The ratio to the irradiance outside the atmosphere on the same horizontal plane decides
        // how much of the light is diffuse.
        const double kt = global[r] / horizontalExtra[r];
        const double dh = ErbsDiffuseFraction(kt) * global[r];
        diffuse[r] = Field(dh, 0, 999, "diffuse irradiance");
        // Dividing by the sine turns the horizontal beam part into irradiance across the beam: 500
        // global with 100 diffuse at 30 degrees gives 800.
        direct[r] = Field((global[r] - dh) / std::sin(sun[r].altitude), 0, 9999, "direct irradiance");
    }

    // Temperature: daily extremes from the smoothed normals, a persistent day-to-day anomaly and
    // the day's cloud, joined by the diurnal cycle. The month's inputs are then corrected until the
    // records' mean daily maximum and minimum equal the normals.
    const auto anomaly = Ar1(StreamFor(loc.zone, kTemperatureDaily), nDays, 0.7, loc.sdTemperature);
    std::array<double, kDaysInYear> sunrise{}, sunset{};
    for (size_t d = 0; d < nDays; ++d) {
        // d counts from 0, hence the + 1. This simple declination serves the temperature curve
        // alone; the irradiance uses RecordSun.
        const double decl = 23.45 * kDegToRad * std::sin(2 * kPi * (284.0 + d + 1) / 365.0);
        const double cosW = std::clamp(-std::tan(loc.latitude * kDegToRad) * std::tan(decl), -1.0, 1.0);
        // The hour angle of sunset divided by 15 degrees per hour. At an equinox it is 6 h, which
        // puts sunrise at 6 and sunset at 18 solar time.
        const double halfDay = std::acos(cosW) / kDegToRad / 15.0;
        sunrise[d] = 12.0 - halfDay;
        sunset[d] = 12.0 + halfDay;
    }
    std::vector<long> temperature(nHours);
    // Fills temperature, in tenths of a degree, from a set of monthly inputs. The cloud and the
    // anomalies do not change between calls, so a difference in the result comes from the inputs
    // alone.
    auto synthesise = [&](const std::array<double, 12>& uMax, const std::array<double, 12>& uMin) {
        std::array<double, kDaysInYear> lo{}, hi{};
        for (size_t d = 0; d < nDays; ++d) {
            // Positive on days cloudier than the month's normal. A day 0.25 above it has its
            // maximum lowered by 0.75 K and its minimum raised by 0.5 K.
            const double cloudy = dayCloud[d] - site.months[cal.month[d]].cloudOktas / 8.0;
            hi[d] = cal.Daily(uMax, static_cast<int>(d)) + anomaly[d] - kCloudCoolingMax * cloudy;
            lo[d] = cal.Daily(uMin, static_cast<int>(d)) + 0.6 * anomaly[d] + kCloudWarmingMin * cloudy;
            if (hi[d] - lo[d] < kMinDailyRange) {
                const double mid = 0.5 * (hi[d] + lo[d]);
                hi[d] = mid + 0.5 * kMinDailyRange;
                lo[d] = mid - 0.5 * kMinDailyRange;
            }
        }
        auto dayValue = [&](size_t d, double t) {
            const double length = sunset[d] - sunrise[d];
            // The sine reaches its top at half of length + 2 * kPeakLag after sunrise, which is
            // solar noon + 2.5 h. Sunset therefore comes before the curve is back at the minimum,
            // and the night starts from a warmer value.
            return lo[d] + (hi[d] - lo[d]) * std::sin(kPi * (t - sunrise[d]) / (length + 2 * kPeakLag));
        };
        auto nightValue = [&](size_t d, double sinceSunset) {
            // The last day of the year is followed by the first, so the year joins up with itself.
            const size_t next = (d + 1) % nDays;
            const double night = sunrise[next] + 24.0 - sunset[d];
            const double start = dayValue(d, sunset[d]);
            const double tail = std::exp(-kNightDecay);
            // f is 1 at sunset and 0 at the next sunrise, so the night curve meets the day curve
            // at both ends without a jump.
            const double f = (std::exp(-kNightDecay * sinceSunset / night) - tail) / (1.0 - tail);
            return lo[next] + (start - lo[next]) * f;
        };
        for (size_t r = 0; r < nHours; ++r) {
            const size_t d = r / 24;
            const double t = solarTime(r);
            double value;
            if (t < sunrise[d]) {
                // The hours before sunrise belong to the night that began the day before: at 3 h
                // with a sunset at 18 h, 9 h have passed since then.
                const size_t prev = (d + nDays - 1) % nDays;
                value = nightValue(prev, t + 24.0 - sunset[prev]);
            } else if (t <= sunset[d]) {
                value = dayValue(d, t);
            } else {
                value = nightValue(d, t - sunset[d]);
            }
            temperature[r] = Field(value * 10.0, -999, 9999, "temperature");
        }
    };
    // Measures the finished records, after sampling by the hour and rounding to tenths. The
    // sampled extremes can miss hi and lo, and the night can reach its lowest point in another
    // day's hours.
    auto dailyExtremes = [&]() {
        std::array<double, 12> mx{}, mn{};
        for (size_t d = 0; d < nDays; ++d) {
            auto first = temperature.begin() + static_cast<long>(d * 24);
            auto [a, b] = std::minmax_element(first, first + 24);
            mx[cal.month[d]] += *b / 10.0 / kDaysInMonth[cal.month[d]];
            mn[cal.month[d]] += *a / 10.0 / kDaysInMonth[cal.month[d]];
        }
        return std::pair{mx, mn};
    };
    {
        auto uMax = normal(&MonthNormals::tmax), uMin = normal(&MonthNormals::tmin);
        double worst = 0;
        // Adds the remaining error to the inputs on each pass: if the records average 19.6 for a
        // normal of 20.0, the input rises by 0.4.
        for (int pass = 0; pass < 80; ++pass) {
            synthesise(uMax, uMin);
            auto [mx, mn] = dailyExtremes();
            worst = 0;
            for (int m = 0; m < 12; ++m) {
                const double eMax = site.months[m].tmax - mx[m], eMin = site.months[m].tmin - mn[m];
                worst = std::max({worst, std::fabs(eMax), std::fabs(eMin)});
                uMax[m] += eMax;
                uMin[m] += eMin;
            }
            if (worst < 0.01) break;
        }
        // The last pass changed the inputs after its records were made, so the records are made
        // once more and the result is then checked against the tolerance.
        synthesise(uMax, uMin);
        auto [mx, mn] = dailyExtremes();
        for (int m = 0; m < 12; ++m)
            if (std::fabs(mx[m] - site.months[m].tmax) > 0.05 || std::fabs(mn[m] - site.months[m].tmin) > 0.05)
                throw NormalsError(MonthError(site, m, "the mean daily extremes cannot be matched"));
    }

    // Moisture: the dew point of the smoothed normals with a slowly wandering anomaly, turned into
    // moisture content at standard pressure and never above saturation at the record's temperature.
    // The month's inputs are corrected until the mean moisture content is that of the normal.
    const auto dewAnomaly = Ar1(StreamFor(loc.zone, kDewPointHourly), nHours, 0.97, loc.sdDewPoint);
    std::vector<long> moisture(nHours);
    auto moistureFor = [&](const std::array<double, 12>& uDew) {
        for (size_t r = 0; r < nHours; ++r) {
            const double dew = cal.Daily(uDew, static_cast<int>(r / 24)) + dewAnomaly[r];
            const double w = MoistureFromVapourPressure(SaturationPressure(dew));
            // Rounding down keeps the stored tenths from exceeding saturation. The temperature is
            // read back from its record, so the limit fits the value that is written.
            const long cap = static_cast<long>(std::floor(SaturationMoisture(temperature[r] / 10.0) * 10.0));
            // The cap is applied last and wins over the lower limit of 1, so extreme cold can
            // still give 0.
            moisture[r] = std::min(std::max(1L, Field(w * 10.0, 0, 999, "moisture content")), cap);
        }
    };
    {
        auto uDew = normal(&MonthNormals::dewPoint);
        for (int pass = 0; pass < 80; ++pass) {
            moistureFor(uDew);
            auto mean = perMonth([&](size_t r) { return moisture[r] / 10.0; });
            double worst = 0;
            for (int m = 0; m < 12; ++m) {
                // The error is expressed as a dew point because uDew is one. Averaging takes place
                // on moisture content, whose mean does not correspond to the mean of the dew
                // points.
                const double e = site.months[m].dewPoint - DewPointFromMoisture(mean[m]);
                worst = std::max(worst, std::fabs(e));
                uDew[m] += e;
            }
            if (worst < 0.005) break;
        }
        moistureFor(uDew);
        auto mean = perMonth([&](size_t r) { return moisture[r] / 10.0; });
        // As with temperature, the records are made again with the final inputs and then judged,
        // here within 2 percent of the target.
        for (int m = 0; m < 12; ++m) {
            const double target = MoistureFromVapourPressure(SaturationPressure(site.months[m].dewPoint));
            if (std::fabs(mean[m] - target) > 0.02 * target)
                throw NormalsError(MonthError(site, m, "the mean moisture content cannot be matched"));
        }
    }

    // Wind: the month's mean speed, stronger in the afternoon, with day-to-day and hourly gusts of
    // change; the direction turns from the morning to the afternoon prevailing direction.
    const auto windDay = Ar1(StreamFor(loc.zone, kWindDaily), nDays, 0.5, 0.3);
    const auto windHour = Ar1(StreamFor(loc.zone, kWindHourly), nHours, 0.7, 0.2);
    const auto turnDay = Ar1(StreamFor(loc.zone, kDirectionDaily), nDays, 0.5, 30.0);
    const auto turnHour = Ar1(StreamFor(loc.zone, kDirectionHourly), nHours, 0.7, 15.0);
    std::vector<double> rawWind(nHours);
    // The exponential keeps speeds positive and makes strong gusts reach further from the mean
    // than lulls. The cosine factor swings from 1.35 at 15 h solar time down to 0.65 at 3 h.
    for (size_t r = 0; r < nHours; ++r)
        rawWind[r] = std::exp(windDay[r / 24] + windHour[r]) * (1.0 + 0.35 * std::cos(2 * kPi * (solarTime(r) - 15.0) / 24.0));
    const auto rawMean = perMonth([&](size_t r) { return rawWind[r]; });
    std::vector<long> wind(nHours), direction(nHours), cover(nHours);
    for (size_t r = 0; r < nHours; ++r) {
        const MonthNormals& n = site.months[monthOf(r)];
        // Dividing by the month's raw mean and multiplying by the normal sets the mean speed.
        // Speeds are then cut at 25 m/s, without making up for what the cut removes.
        wind[r] = Field(std::min(25.0, rawWind[r] * n.windSpeed / rawMean[monthOf(r)]) * 10.0, 0, 999, "wind speed");
        // The offset can carry solar time past midnight in either direction, while the steps below
        // expect a time of day.
        const double t = Reduce(solarTime(r), 24.0);
        // Share of the afternoon direction: 0 until 10 h, rising to 1 at 13 h, held until 18 h and
        // back to 0 at 21 h. At 11.5 h it is 0.5.
        const double afternoon = t < 10 ? 0 : t < 13 ? (t - 10) / 3 : t < 18 ? 1 : t < 21 ? (21 - t) / 3 : 0;
        // Takes the shorter way round: from 350 to 20 degrees the turn is +30, not -330.
        const double turn = Reduce(n.windDirPm - n.windDirAm + 180.0, 360.0) - 180.0;
        const double dir = Reduce(n.windDirAm + afternoon * turn + turnDay[r / 24] + turnHour[r], 360.0);
        // Sixteen sectors of 22.5 degrees, with 0 centred on north. 350 degrees rounds to sector
        // 16, which the remainder turns back into 0.
        direction[r] = std::lround(dir / 22.5) % 16;
        // Total sky cover in tenths, scaled to the one digit 0 to 9.
        cover[r] = std::clamp(std::lround(9.0 * cloud[r]), 0L, 9L);
    }

    std::string text;
    text.reserve(nHours * 45);
    char line[64];
    for (size_t r = 0; r < nHours; ++r) {
        const size_t d = r / 24;
        // The widths are minimums, so a longer value would push the following columns along; the
        // limits given to Field keep the values within them. The two empty strings print 4 and 10
        // blanks. A record takes 44 characters and a line feed, which is the 45 reserved above.
        std::snprintf(line, sizeof line, "%4d%2d%2d%2d%4ld%3ld%4s%3ld%2ld%1ld%10s%3ld%4ld\n", kYear, cal.month[d] + 1,
                      cal.dayOfMonth[d], static_cast<int>(r % 24), temperature[r], moisture[r], "", wind[r],
                      direction[r], cover[r], "", diffuse[r], direct[r]);
        text += line;
    }
    return text;
}

// Returns the paths written, in the order of locations.csv, on which the report in main depends. A
// write error part way through leaves the files already renamed in place.
std::vector<std::string> WriteClimateFiles(const std::string& sourceFolder, const std::string& outFolder) {
    namespace fs = std::filesystem;
    const auto sites = ReadNormals(sourceFolder);
    // Every year is made before the first file is written: faulty normals leave the folder as it was.
    std::vector<std::string> texts;
    for (const auto& site : sites) texts.push_back(GenerateYear(site));
    fs::create_directories(outFolder);
    std::vector<std::string> written;
    for (size_t i = 0; i < sites.size(); ++i) {
        const auto& site = sites[i];
        const std::string& text = texts[i];
        const fs::path target = fs::path(outFolder) / site.location.fileName;
        fs::path temporary = target;
        // Writing beside the target and renaming afterwards means that a failed write does not
        // leave a truncated climate file under the final name.
        temporary += ".tmp";
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out.write(text.data(), static_cast<std::streamsize>(text.size()));
            // Closing flushes what is still buffered, so the test below also catches errors that
            // appear at that point. The file must be closed before it is removed or renamed, which
            // some platforms refuse for open files.
            out.close();
            if (!out) {
                // Passing an error code keeps a failing removal from throwing in place of the
                // message about the write.
                std::error_code ignored;
                fs::remove(temporary, ignored);
                throw std::runtime_error(temporary.string() + ": cannot be written");
            }
        }
        fs::rename(temporary, target);
        written.push_back(target.string());
    }
    return written;
}

}  // namespace climgen
