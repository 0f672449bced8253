// hotwater-* SOURCE OUTPUT: the month-and-zone tables of the hot-water module, computed from the
// climate normals of one representative place per hot-water zone. SOURCE is a CSV of settings:
//
//   normals,<path>        the monthly normals (data/climate/normals.csv), relative to SOURCE
//   locations,<path>      the places with their latitudes (data/climate/locations.csv)
//   zones,<path>          the hot-water climate-zone source: "<hot-water zone>,<group>,<climate zones>";
//                         the first climate zone listed stands for the hot-water zone
//   absorbed,<f>          absorbed solar = f x the monthly mean daily global exposure (MJ/m2)
//   heatpump_heating,<a>,<b>       heating coefficient H = a + b x ambient
//   heatpump_maintenance,<a>,<b>   maintenance coefficient R = a + b x ambient
//   solid_fuel,<a>,<b>    booster saving in MJ a month = a x max(0, b - ambient)
//
// Ambient is the mean of the monthly mean daily maximum and minimum. Cold water follows the mains
// temperature correlation of Burch and Christensen (NREL, 2007) in its own units (°F):
//   T = Tavg + 6 + ratio (dTmax / 2) sin(0.986 (day - 15 - lag) - 90),
//   ratio = 0.4 + 0.01 (Tavg - 44), lag = 35 - (Tavg - 44),
// with Tavg the annual mean and dTmax the span of the monthly means; day is the month's middle day,
// shifted by half a year south of the equator.
//
// Each table is written as the table readers read it: Int32 12, then per month the key text (the
// month's name), the THotwaterZone row with Zone1 .. Zone4. hotwater-cold-water-months writes the
// per-month cold-water file: THotwaterColdWaterTemperature rows followed by Int32 4 and the four
// zones' cold-water temperatures, so it equals the cold-water table.
#include "gen_hotwater.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>

#include "hotwater/hotwatertables.h"
#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/toolkit.h"
#include "reference/tablefile.h"
#include "zorgen.h"

using namespace zor;

namespace zorgen {

namespace {

const char* const kMonthNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

struct Normals {
    std::array<double, 12> ambient{}, solar{};
    double latitude = 0;
};

struct Settings {
    std::map<std::string, std::vector<std::string>> values;
    std::string folder;
    const std::vector<std::string>& Get(const std::string& source, const std::string& key, std::size_t count) const {
        const auto it = values.find(key);
        if (it == values.end() || it->second.size() < count)
            throw ZorError(source + ": needs " + key + " with " + std::to_string(count) + " values");
        return it->second;
    }
    double Number(const std::string& source, const std::string& key, std::size_t index) const {
        return TextToFloat(Get(source, key, index + 1)[index]);
    }
    std::string Path(const std::string& source, const std::string& key) const {
        return folder + Get(source, key, 1)[0];
    }
};

double Round(double v, double step) { return std::round(v / step) * step; }

// Per hot-water zone (0..3) the normals of the place standing for it.
std::array<Normals, 4> ZoneNormals(const std::string& source, const Settings& s) {
    std::map<int, int> climateOf;  // hot-water zone -> climate zone
    for (const auto& row : readCsv(s.Path(source, "zones"))) {
        if (row[0].empty() || !std::isdigit(static_cast<unsigned char>(row[0][0]))) continue;  // the header
        if (row.size() < 3) throw ZorError(source + ": hot-water zone " + row[0] + " lists no climate zone");
        climateOf[TextToInt(row[0])] = TextToInt(row[2]);
    }
    std::map<int, Normals> places;
    for (const auto& row : readCsv(s.Path(source, "normals"))) {
        if (row[0] == "zone") continue;
        if (row.size() < 10) throw ZorError(source + ": a normals line is short");
        const int month = TextToInt(row[1]);
        if (month < 1 || month > 12) throw ZorError(source + ": month " + row[1]);
        Normals& n = places[TextToInt(row[0])];
        n.ambient[static_cast<std::size_t>(month - 1)] = (TextToFloat(row[2]) + TextToFloat(row[3])) / 2;
        n.solar[static_cast<std::size_t>(month - 1)] = TextToFloat(row[9]);
    }
    for (const auto& row : readCsv(s.Path(source, "locations"))) {
        if (row[0] == "zone") continue;
        if (places.count(TextToInt(row[0]))) places[TextToInt(row[0])].latitude = TextToFloat(row[3]);
    }
    std::array<Normals, 4> zones;
    for (int k = 1; k <= 4; ++k) {
        const auto c = climateOf.find(k);
        if (c == climateOf.end()) throw ZorError(source + ": no climate zone stands for hot-water zone " + std::to_string(k));
        const auto p = places.find(c->second);
        if (p == places.end()) throw ZorError(source + ": no normals for climate zone " + std::to_string(c->second));
        zones[static_cast<std::size_t>(k - 1)] = p->second;
    }
    return zones;
}

std::array<double, 12> MainsTemperature(const Normals& n) {
    const auto [lo, hi] = std::minmax_element(n.ambient.begin(), n.ambient.end());
    double mean = 0;
    for (double t : n.ambient) mean += t;
    mean /= 12;
    const double tavg = mean * 9 / 5 + 32, span = (*hi - *lo) * 9 / 5;
    const double ratio = 0.4 + 0.01 * (tavg - 44), lag = 35 - (tavg - 44);
    static const int middleDay[12] = {16, 45, 75, 105, 136, 166, 197, 228, 258, 289, 319, 350};
    const double shift = n.latitude < 0 ? 182.5 : 0;
    constexpr double degree = 3.14159265358979323846 / 180;
    std::array<double, 12> t{};
    for (std::size_t m = 0; m < 12; ++m) {
        const double f = tavg + 6 + ratio * span / 2 * std::sin((0.986 * (middleDay[m] + shift - 15 - lag) - 90) * degree);
        t[m] = (f - 32) * 5 / 9;
    }
    return t;
}

using Figure = double (*)(const Settings&, const std::string&, const Normals&, std::size_t month,
                          const std::array<double, 12>& mains);

using ZoneValues = std::array<std::array<float, 4>, 12>;  // by month, then hot-water zone

ZoneValues ComputeZoneTable(const std::string& source, Figure figure, double step) {
    Settings s;
    s.folder = ExtractFilePath(source);
    for (const auto& row : readCsv(source)) s.values[row[0]] = std::vector<std::string>(row.begin() + 1, row.end());
    const auto zones = ZoneNormals(source, s);
    ZoneValues values{};
    for (std::size_t z = 0; z < 4; ++z) {
        const auto mains = MainsTemperature(zones[z]);
        for (std::size_t m = 0; m < 12; ++m)
            values[m][z] = static_cast<float>(Round(figure(s, source, zones[z], m, mains), step));
    }
    return values;
}

void WriteZoneTable(const std::string& source, const std::string& output, Figure figure, double step) {
    const ZoneValues values = ComputeZoneTable(source, figure, step);
    MemoryStream file;
    file.WriteInt32(12);
    for (std::size_t m = 0; m < 12; ++m) {
        auto row = THotwaterZone::make(nullptr, false);
        row->Description = kMonthNames[m];
        row->Zone1 = values[m][0];
        row->Zone2 = values[m][1];
        row->Zone3 = values[m][2];
        row->Zone4 = values[m][3];
        WriteTableRow(file, row->Description, *row);
    }
    WriteFileAtomically(output, file.BytesAsString());
}

double ColdWater(const Settings&, const std::string&, const Normals&, std::size_t m, const std::array<double, 12>& mains) {
    return mains[m];
}

}  // namespace

void hotwaterAbsorbedSolar(const std::string& source, const std::string& output) {
    WriteZoneTable(source, output, [](const Settings& s, const std::string& src, const Normals& n, std::size_t m,
                                      const std::array<double, 12>&) { return s.Number(src, "absorbed", 0) * n.solar[m]; },
                   0.01);
}

void hotwaterColdWater(const std::string& source, const std::string& output) {
    WriteZoneTable(source, output, ColdWater, 0.1);
}

void hotwaterSolidFuelSaving(const std::string& source, const std::string& output) {
    WriteZoneTable(source, output, [](const Settings& s, const std::string& src, const Normals& n, std::size_t m,
                                      const std::array<double, 12>&) {
        return s.Number(src, "solid_fuel", 0) * std::max(0.0, s.Number(src, "solid_fuel", 1) - n.ambient[m]);
    }, 1);
}

void hotwaterAmbient(const std::string& source, const std::string& output) {
    WriteZoneTable(source, output, [](const Settings&, const std::string&, const Normals& n, std::size_t m,
                                      const std::array<double, 12>&) { return n.ambient[m]; },
                   0.1);
}

void hotwaterHeatPumpMaintenance(const std::string& source, const std::string& output) {
    WriteZoneTable(source, output, [](const Settings& s, const std::string& src, const Normals& n, std::size_t m,
                                      const std::array<double, 12>&) {
        return s.Number(src, "heatpump_maintenance", 0) + s.Number(src, "heatpump_maintenance", 1) * n.ambient[m];
    }, 0.01);
}

void hotwaterHeatPumpHeating(const std::string& source, const std::string& output) {
    WriteZoneTable(source, output, [](const Settings& s, const std::string& src, const Normals& n, std::size_t m,
                                      const std::array<double, 12>&) {
        return s.Number(src, "heatpump_heating", 0) + s.Number(src, "heatpump_heating", 1) * n.ambient[m];
    }, 0.01);
}

void hotwaterColdWaterMonths(const std::string& source, const std::string& output) {
    const ZoneValues values = ComputeZoneTable(source, ColdWater, 0.1);
    MemoryStream file;
    file.WriteInt32(12);
    for (std::size_t m = 0; m < 12; ++m) {
        auto row = THotwaterColdWaterTemperature::make(nullptr, false);
        row->Month = kMonthNames[m];
        WriteTableRow(file, row->Month, *row);
        file.WriteInt32(4);
        for (float v : values[m]) file.WriteSingle(v);
    }
    WriteFileAtomically(output, file.BytesAsString());
}

}  // namespace zorgen
