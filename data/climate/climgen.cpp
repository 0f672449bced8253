// Build-time generator of the shipped climate files: climgen <normals folder> <output folder>.
// With --report it also prints, per file and month, what the written records hold, beside the
// normals they were made from.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <sstream>
#include <string>

#include "climgen_core.h"

namespace {

// Sums the hourly records by month and prints the results next to the normals in parentheses. The
// column positions repeat the record layout that GenerateYear prints, so both must change
// together. std::stoi skips the leading blanks of padded fields.
void Report(const climgen::Site& site, const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string line;
    double t[12] = {}, mx[12] = {}, mn[12] = {}, h[12] = {}, cl[12] = {}, w[12] = {}, v[12] = {};
    int n[12] = {};
    // Start values beyond any temperature, so that the first record of a day replaces both.
    double dayMax = -1e9, dayMin = 1e9;
    const auto& l = site.location;
    while (std::getline(in, line)) {
        int month = std::stoi(line.substr(4, 2)) - 1, day = std::stoi(line.substr(6, 2)), hour = std::stoi(line.substr(8, 2));
        double temp = std::stoi(line.substr(10, 4)) / 10.0;
        double dh = std::stoi(line.substr(37, 3)), dn = std::stoi(line.substr(40, 4));
        auto sun = climgen::RecordSun(l.latitude, l.longitude, l.refMeridian, month + 1, day, hour);
        t[month] += temp;
        // Direct irradiance is measured across the beam, so the sine of the altitude brings it
        // onto the horizontal. With 100 diffuse and 800 direct at 30 degrees, the hour has 500
        // W/m², or 1.8 MJ/m².
        h[month] += (dh + dn * std::sin(sun.altitude)) * 3600e-6;
        cl[month] += line[26] - '0';
        w[month] += std::stoi(line.substr(14, 3)) / 10.0;
        v[month] += std::stoi(line.substr(21, 3)) / 10.0;
        ++n[month];
        dayMax = std::max(dayMax, temp);
        dayMin = std::min(dayMin, temp);
        // Hour 23 closes the day, which relies on the records standing in time order.
        if (hour == 23) {
            mx[month] += dayMax;
            mn[month] += dayMin;
            dayMax = -1e9;
            dayMin = 1e9;
        }
    }
    std::printf("%s %s\n mo  Tmax(n)     Tmin(n)     Tmean  mid   H(n)        cloud9(n)  W(n)        wind(n)\n",
                l.fileName.c_str(), l.place.c_str());
    for (int m = 0; m < 12; ++m) {
        const auto& o = site.months[m];
        int days = n[m] / 24;
        std::printf(" %2d %5.1f(%4.1f) %5.1f(%4.1f) %5.1f %5.1f %5.2f(%5.2f) %4.2f(%4.2f) %5.2f(%5.2f) %4.2f(%4.2f)\n",
                    m + 1, mx[m] / days, o.tmax, mn[m] / days, o.tmin, t[m] / n[m], 0.5 * (o.tmax + o.tmin),
                    h[m] / days, o.solarMJ, cl[m] / n[m], 9 * o.cloudOktas / 8, w[m] / n[m],
                    climgen::SaturationMoisture(o.dewPoint), v[m] / n[m], o.windSpeed);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // A fourth argument other than --report falls through to the usage message and exit code 2.
    bool report = argc == 4 && std::strcmp(argv[3], "--report") == 0;
    if (argc != 3 && !report) {
        std::fprintf(stderr, "usage: climgen <normals folder> <output folder> [--report]\n");
        return 2;
    }
    try {
        auto files = climgen::WriteClimateFiles(argv[1], argv[2]);
        if (report) {
            // files[i] belongs to sites[i] because WriteClimateFiles reads the same folder through
            // ReadNormals and keeps its order.
            auto sites = climgen::ReadNormals(argv[1]);
            for (size_t i = 0; i < sites.size(); ++i) Report(sites[i], files[i]);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "climgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
