/*
 * Builds the occupancy library by crossing climate zones with two profile templates. The source
 * table is first read whole into zones and templates and checked; then each zone's climate file
 * gives a mean temperature, from which a neutral temperature is derived. That value replaces the N
 * entries in the hourly schedules, so the same template yields different profiles from zone to
 * zone. The library is written once at the end, so an error on the way leaves no partial output.
 */
#include "gen_occupancy.h"

#include <cmath>
#include <map>
#include <sstream>

#include "building/occupancy.h"
#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/toolkit.h"
#include "zorgen.h"

using namespace zor;

namespace zorgen {

namespace {

// The mean dry-bulb temperature (°C) of a climate file: columns 11-14 of every record, in 0.1 °C.
double AnnualMeanTemperature(const std::string& path) {
    std::istringstream in(ReadFileBytes(path));
    std::string line;
    double sum = 0;
    long count = 0;
    while (std::getline(in, line)) {
        // Lines too short to hold the temperature columns, such as blank ones, are left out of
        // both sum and count.
        if (line.size() < 14) continue;
        // Offset 10 counts from zero, hence column 11. The field is trimmed before parsing: " 215"
        // gives 21.5 and " -35" gives -3.5.
        sum += TextToInt(Trim(line.substr(10, 4))) / 10.0;
        ++count;
    }
    if (count == 0) throw ZorError(path + ": no weather records");
    return sum / static_cast<double>(count);
}

// Values stay as text until a zone is being built, because an N among the hours has no number
// before that zone's mean is known.
struct Template {
    std::vector<std::string> controls;
    std::map<std::string, std::vector<std::string>> hours;  // schedule -> 24 texts
};

float Number(const std::string& text, const std::string& where) {
    try {
        return static_cast<float>(TextToFloat(text));
    } catch (const std::exception&) {
        throw ZorError(where + ": not a number: \"" + text + "\"");
    }
}

}  // namespace

void occupancyProfiles(const std::string& source, const std::string& output) {
    std::vector<std::pair<int, std::string>> zones;
    std::map<std::string, Template> templates;
    std::vector<std::string> order;  // profile names in table order
    for (const auto& row : readCsv(source)) {
        const std::string where = source + ": " + row[0] + (row.size() > 1 ? "," + row[1] : "");
        // Kind and length must both match: controls carry 2 leading fields and 15 values, hours 3
        // leading fields and 24 values.
        if (row[0] == "zone" && row.size() == 3) {
            zones.emplace_back(TextToInt(row[1]), row[2]);
        } else if (row[0] == "controls" && row.size() == 17) {
            // A profile joins the order at its first controls line, and only if no hours line has
            // created its entry yet. Controls must therefore precede the profile's hours, or the
            // order check after the loop fails.
            if (!templates.count(row[1])) order.push_back(row[1]);
            templates[row[1]].controls.assign(row.begin() + 2, row.end());
        } else if (row[0] == "hours" && row.size() == 27) {
            templates[row[1]].hours[row[2]].assign(row.begin() + 3, row.end());
        } else {
            throw ZorError(where + ": not a zone, controls or hours line of the right length");
        }
    }
    if (order != std::vector<std::string>{"Living", "Bedroom"})
        throw ZorError(source + ": the profiles must be Living, then Bedroom");
    for (std::size_t i = 1; i < zones.size(); ++i)
        if (zones[i].first <= zones[i - 1].first) throw ZorError(source + ": zones must rise (the search relies on it)");

    // Climate files are looked up beside the output, not the source, so they must be in place
    // there before this runs.
    const std::string weather = ExtractFilePath(output) + "WEATHER/";
    OccupancyProfiles profiles;
    for (const auto& [zone, climateFile] : zones) {
        const double mean = AnnualMeanTemperature(weather + climateFile);
        // Neutral temperature rises with the annual mean and is rounded to 0.1: a mean of 9.3
        // gives 17.8 + 2.883 = 20.683, stored as 20.7.
        const float neutral = static_cast<float>(std::round((17.8 + 0.31 * mean) * 10.0) / 10.0);
        for (const std::string& name : order) {
            const Template& t = templates[name];
            const std::string where = source + ": " + name;
            auto o = TOccupancy::make(nullptr, false);
            o->boName = "CZ" + std::string(zone < 10 ? "0" : "") + std::to_string(zone) + " " + name;
            o->ocOccupCode = zone;
            o->ocStateStr = "DE";
            // Controls are taken by position, so the table's column order must match the
            // assignments below; c[0] is the third field of the line.
            const auto& c = t.controls;
            o->ocBlindsDrawnTemp = Number(c[0], where);
            o->ocBlindsDrawnSolar = Number(c[1], where);
            o->ocBlindsSC = Number(c[2], where);
            o->ocCurtainClose = TextToInt(c[3]);
            o->ocCurtainOpen = TextToInt(c[4]);
            o->ocCurtainTemp = Number(c[5], where);
            o->ocCurtainSolar = Number(c[6], where);
            o->ocVentA = Number(c[7], where);
            o->ocVentB = Number(c[8], where);
            o->ocVentOnTemp = Number(c[9], where);
            o->ocVentOffTemp = Number(c[10], where);
            o->ocVentOnTime = Number(c[11], where);
            o->ocVentOffTime = Number(c[12], where);
            o->ocBaseAirChanges = Number(c[13], where);
            o->ocDeltaTFan = TextToInt(c[14]);
            const std::pair<const char*, TOccupancy::Hours*> schedules[] = {
                {"heating", &o->Heating}, {"cooling", &o->Cooling}, {"sensible", &o->Sensible}, {"latent", &o->Latent}};
            for (const auto& [schedule, values] : schedules) {
                const auto it = t.hours.find(schedule);
                // All four schedules are required for both profiles; hours stored under another
                // schedule name are never read.
                if (it == t.hours.end()) throw ZorError(where + ": no " + schedule + " hours");
                for (std::size_t h = 0; h < 24; ++h) {
                    const std::string& text = it->second[h];
                    (*values)[h] = text == "N" ? neutral : Number(text, where + " " + schedule);
                }
            }
            // Profiles end up by rising zone, Living before Bedroom within each.
            profiles.push_back(std::move(o));
        }
    }
    WriteOccupancyLibrary(output, profiles);
}

}  // namespace zorgen
