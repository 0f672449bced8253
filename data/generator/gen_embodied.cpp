/*
 * Turns readable tables and text into three binary files: material factors, window values and
 * notes. The two table functions work alike: each row becomes a new object, is checked against the
 * list built so far and is then moved into it, and the whole list is streamed at the end. Number
 * and ValueIndex convert the fields and turn bad ones into errors that name the source. The notes
 * skip the table reader and are stored as length-prefixed lines. Each function builds its result
 * in memory and writes the file last, so rejected input throws before any output is written.
 */
#include "gen_embodied.h"

#include <fstream>
#include <sstream>

#include "embodied/embodied.h"
#include "embodied/embodiedinput.h"
#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/toolkit.h"
#include "zorgen.h"

using namespace zor;

namespace zorgen {

namespace {
// The bounds-checked at() makes a missing field fail with the same message as an unreadable one.
// Fractions are accepted, and callers that need an int drop them by their cast.
double Number(const std::string& source, const std::vector<std::string>& row, std::size_t i, const char* what) {
    try {
        return TextToFloat(row.at(i));
    } catch (const std::exception&) {
        throw ZorError(source + ": " + row[0] + ": " + what + " is not a number");
    }
}

// Returns the position of the name, which callers cast straight to an enumeration, so the order of
// the array must match the enumerators. The comparison is exact, including case.
template <std::size_t N>
int ValueIndex(const std::string& source, const std::array<const char*, N>& names, const std::string& name) {
    for (std::size_t i = 0; i < N; ++i)
        if (name == names[i]) return static_cast<int>(i);
    throw ZorError(source + ": unknown value " + name);
}
}  // namespace

void embodiedData(const std::string& source, const std::string& output) {
    const auto rows = readCsv(source);
    auto list = TEmbodieds::make(nullptr);
    for (const auto& row : rows) {
        if (row.size() != 8) throw ZorError(source + ": expected 8 fields: " + row[0]);
        auto e = TEmbodied::make(list.get(), false);
        e->boCode = static_cast<int>(Number(source, row, 0, "the code"));
        e->boName = row[1];
        e->emIndex = static_cast<int>(Number(source, row, 2, "the index"));
        const double density = Number(source, row, 3, "the density");
        const double perKg = Number(source, row, 4, "the coefficient");
        const double stored = Number(source, row, 5, "the stored carbon");
        e->emUnit = "m3";
        e->emCO2EmissionFactor1 = static_cast<float>(perKg * density);
        // With density 500, coefficient 0.5 and stored carbon 1.5, factor 1 is 250 and factor 2 is
        // -500. A negative factor 2 is therefore valid, and only factor 1 is required to be
        // positive below.
        e->emCO2EmissionFactor2 = static_cast<float>((perKg - stored) * density);
        e->emPercentageRecycled = static_cast<int>(Number(source, row, 6, "the recycled share"));
        e->emCO2FactorUsed = 1;
        e->emDescription = row[7];
        // These lookups must come before AddEmbodied, or the entry would be found as its own
        // duplicate.
        if (e->boCode <= 0 || list->getByBoCode(e->boCode)) throw ZorError(source + ": code of " + row[1] + " is not new");
        if (list->Find(e->boName)) throw ZorError(source + ": " + row[1] + " twice");
        if (e->emCO2EmissionFactor1 <= 0) throw ZorError(source + ": " + row[1] + " needs a factor");
        list->AddEmbodied(std::move(e));
    }
    MemoryStream s;
    list->WriteToStream(s, true);
    WriteFileAtomically(output, s.BytesAsString());
}

void embodiedWindows(const std::string& source, const std::string& output) {
    auto list = TEmbodiedWindowDatas::make(nullptr);
    for (const auto& row : readCsv(source)) {
        if (row.size() != 6) throw ZorError(source + ": expected 6 fields: " + row[0]);
        auto w = TEmbodiedWindowData::make(list.get(), false);
        w->boCode = static_cast<int>(Number(source, row, 0, "the code"));
        w->ewdFraming = static_cast<TEmbodiedWindowFrameMaterialTypes>(ValueIndex(source, gEmbodiedWindowFrameValues, row[1]));
        // The position is the stored value: "wtAwning" gives 0 and "wtOther" 5. Reordering these
        // names would change the type written for existing rows.
        static const std::array<const char*, 6> kTypes = {"wtAwning", "wtCasement", "wtDoubleHung",
                                                          "wtLouvre", "wtSliding",  "wtOther"};
        w->ewdFenestrationType = static_cast<TWindowType>(ValueIndex(source, kTypes, row[2]));
        w->ewdGlass1Type = static_cast<TEmbodiedWindowGlazingTypes>(ValueIndex(source, gEmbodiedGlazingValues, row[3]));
        w->ewdPanes = static_cast<int>(Number(source, row, 4, "the panes"));
        w->ewdECO2value = static_cast<float>(Number(source, row, 5, "the CO2 per m2"));
        if (w->boCode <= 0 || list->getByBoCode(w->boCode)) throw ZorError(source + ": code " + row[0] + " is not new");
        list->Add(std::move(w));
    }
    MemoryStream s;
    list->WriteToStream(s, true);
    WriteFileAtomically(output, s.BytesAsString());
}

void embodiedNotes(const std::string& source, const std::string& output) {
    std::istringstream in(ReadFileBytes(source));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Converted before the lengths are taken, because the length written below counts
        // converted bytes: "é" is two bytes in UTF-8 but one in Windows-1252.
        lines.push_back(Utf8ToWindows1252(line));
    }
    MemoryStream s;
    // The count precedes the lines, which is why they are all collected first. An empty source
    // gives a count of 0 and nothing more.
    s.WriteInt32(static_cast<std::int32_t>(lines.size()));
    for (const std::string& line : lines) {
        s.WriteInt32(static_cast<std::int32_t>(line.size()));
        s.Write(line.data(), line.size());
    }
    WriteFileAtomically(output, s.BytesAsString());
}

}  // namespace zorgen
