// zorgen KIND SOURCE OUTPUT: writes one shipped file of the program folder from its readable source.
//   library-ini    SOURCE: lines "Key,file name" for every key of Library.ini, in any order
//   engine-limits  SOURCE: lines "Name,value"; OUTPUT: the engine's limits file (PARAMETER lines)
//   class-streams  SOURCE unused; OUTPUT: a new object of every registered class, streamed and read back
// Further kinds live in gen_*.cpp files and are listed in kinds() below.
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "config/configuration.h"
#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/toolkit.h"
#include "gen_reference.h"
#include "gen_materials.h"
#include "gen_glazing.h"
#include "gen_extremes.h"
#include "gen_tables.h"
#include "gen_embodied.h"
#include "gen_hotwater.h"
#include "gen_occupancy.h"
#include "gen_project.h"
#include "zorgen.h"

using namespace zor;

namespace zorgen {

// Each returned row has at least one field, so callers may read row[0] unchecked, though it can be
// empty. There is no quoting: every comma splits, and "a,,b," gives four fields, the second and
// last empty.
std::vector<std::vector<std::string>> readCsv(const std::string& path) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(ReadFileBytes(path));
    std::string line;
    while (std::getline(in, line)) {
        // getline stops at the line feed alone, so a source with Windows line ends still carries
        // the carriage return here.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string t = Trim(line);
        // The test looks at the trimmed line, so an indented "#" also starts a comment, while one
        // after other text stays data.
        if (t.empty() || t[0] == '#') continue;
        std::vector<std::string> fields;
        size_t start = 0;
        while (true) {
            const size_t comma = line.find(',', start);
            fields.push_back(Trim(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
            if (comma == std::string::npos) break;
            // After a trailing comma, start equals the line's length; substr accepts that and
            // yields the empty last field.
            start = comma + 1;
        }
        rows.push_back(fields);
    }
    return rows;
}

// Converting before resizing makes width count output bytes, one per character, so a cut cannot
// split a multi-byte UTF-8 character.
std::string Field(const std::string& utf8, std::size_t width) {
    std::string bytes = Utf8ToWindows1252(utf8);
    bytes.resize(width, ' ');
    return bytes;
}

// The length counts the payload without its two 4-byte markers: an 80-byte record takes 88 bytes
// in the file.
void Record(MemoryStream& file, const MemoryStream& record) {
    const auto length = static_cast<std::int32_t>(record.Size());
    file.WriteInt32(length);
    file.Write(record.Bytes().data(), record.Size());
    file.WriteInt32(length);
}

}  // namespace zorgen

namespace {

using zorgen::readCsv;

// Values are collected in the library object and written only once every key is present, so a
// rejected source leaves the output untouched. A key given twice keeps its last file name.
void libraryIni(const std::string& source, const std::string& output) {
    const auto made = TConfigLibrary::make(nullptr, false);
    TConfigLibrary& lib = *made;
    std::map<std::string, bool> seen;
    for (const auto& row : readCsv(source)) {
        if (row.size() != 2) throw ZorError(source + ": expected \"Key,file name\": " + row[0]);
        lib.ValueOf(row[0]) = row[1];
        seen[row[0]] = true;
    }
    // The names are compared exactly, including case, with those the source used.
    for (const auto& key : TConfigLibrary::Keys())
        if (!seen[key.name]) throw ZorError(source + ": no file named for key " + key.name);
    WriteFileAtomically(output, lib.LibraryIniText());
}

// Turns a row "N,150" into the line "      PARAMETER (N = 150)". The six blanks matter in
// fixed-form Fortran, where statements start in column 7 and a "C" in column 1 marks a comment.
void engineLimits(const std::string& source, const std::string& output) {
    std::string text = "C     Array limits of the simulation engine, read by the rating program at start-up.\r\n";
    EngineLimits limits;
    for (const auto& row : readCsv(source)) {
        if (row.size() != 2) throw ZorError(source + ": expected \"Name,value\": " + row[0]);
        const std::string line = "      PARAMETER (" + row[0] + " = " + std::to_string(TextToInt(row[1])) + ")";
        text += line + "\r\n";
        // Parsing the very line just written means the check below judges the output's own text,
        // not the source's.
        ParseEngineLimits(line, limits);
    }
    // An empty result means the limits are accepted; the check waits for all rows because it takes
    // the whole set.
    const std::string problem = CheckEngineLimits(limits);
    if (!problem.empty()) throw ZorError(source + ": " + problem);
    WriteFileAtomically(output, text);
}

}  // namespace

// The keys are the KIND words of the command line. A new kind needs a function with the Generator
// signature and a key of its own: of two equal keys the map silently keeps one.
const std::map<std::string, zorgen::Generator>& kinds() {
    static const std::map<std::string, zorgen::Generator> all = {
        {"library-ini", libraryIni},
        {"engine-limits", engineLimits},
        {"climate-zones", zorgen::climateZones},
        {"star-bands", zorgen::starBands},
        {"area-correction", zorgen::areaCorrection},
        {"postcodes", zorgen::postcodes},
        {"colours", zorgen::colours},
        {"project-defaults", zorgen::projectDefaults},
        {"material-library", zorgen::materialLibrary},
        {"material-engine", zorgen::materialEngineFile},
        {"glazing-library", zorgen::glazingLibrary},
        {"glass-data", zorgen::glassData},
        {"library-history", zorgen::libraryHistory},
        {"glazing-frames", zorgen::glazingFrames},
        {"construction-library", zorgen::constructionLibrary},
        {"class-streams", zorgen::classStreams},
        {"period-presets", zorgen::periodPresets},
        {"reference-table", zorgen::referenceTable},
        {"rainfall", zorgen::rainfall},
        {"occupancy-profiles", zorgen::occupancyProfiles},
        {"embodied-data", zorgen::embodiedData},
        {"embodied-windows", zorgen::embodiedWindows},
        {"embodied-notes", zorgen::embodiedNotes},
        {"hotwater-absorbed-solar", zorgen::hotwaterAbsorbedSolar},
        {"hotwater-cold-water", zorgen::hotwaterColdWater},
        {"hotwater-cold-water-months", zorgen::hotwaterColdWaterMonths},
        {"hotwater-solid-fuel-saving", zorgen::hotwaterSolidFuelSaving},
        {"hotwater-ambient", zorgen::hotwaterAmbient},
        {"hotwater-heat-pump-maintenance", zorgen::hotwaterHeatPumpMaintenance},
        {"hotwater-heat-pump-heating", zorgen::hotwaterHeatPumpHeating},
        {"project", zorgen::project},
    };
    return all;
}

// Exit status is 2 for a wrong argument count, 1 for a failed generator or unknown kind, and 0 on
// success. All three arguments are required, even for a kind that ignores SOURCE.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: zorgen KIND SOURCE OUTPUT\n";
        return 2;
    }
    const std::string kind = argv[1], source = argv[2], output = argv[3];
    try {
        const auto& all = kinds();
        const auto it = all.find(kind);
        if (it == all.end()) throw ZorError("unknown kind " + kind);
        it->second(source, output);
    } catch (const std::exception& e) {
        std::cerr << "zorgen: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
