// reference-table SOURCE OUTPUT: one reference-table file of an assessment module, from a CSV that
// names its own row class and columns, so one kind serves every module's tables.
//
//   # comments and blank lines are skipped
//   !unkeyed                                         optional, before the header: rows carry no key
//                                                   text in the file (the first field of each row
//                                                   still names it, in error messages only)
//   <RowClass>,<Column 1>,...,<Column K>[,*]      the header: a registered class and published
//                                                   properties; a last column "*" takes the rest of
//                                                   each row as a list of texts
//   @<n>,<SubClass>,<Column 1>,...                   optional: every row is followed by exactly n
//                                                   sub-rows of SubClass
//   <key text>,<value 1>,...,<value K>[,text,...]    one row: the key text written before it, then
//                                                   its column values (numbers, texts, value names)
//   @,<value 1>,...                                  one sub-row of the row above
//
// Each row is written as the table readers read it: Int32 key length and key text, the row's
// component stream, its sub-rows' component streams, then (with "*") Int32 M and M texts. The file
// starts with the row count (unkeyed rows are the component streams alone).
//
// rainfall SOURCE OUTPUT: a daily rainfall file (Int32 N, N IEEE singles in mm) of ten rainfall
// years (3652 days), from the lines "<file name>,rain,<12 monthly means in mm>" and
// "<file name>,days,<12 monthly mean numbers of rain days>" of SOURCE whose file name is OUTPUT's.
#include "gen_tables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>

#include "objects/bunobject.h"
#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/toolkit.h"
#include "reference/tablefile.h"
#include "water/watertables.h"
#include "zorgen.h"

using namespace zor;

namespace zorgen {

namespace {

struct ColumnSet {
    const ClassInfo* cls = nullptr;
    std::vector<const PropInfo*> props;
};

ColumnSet Columns(const std::string& source, const std::vector<std::string>& header, std::size_t first,
                  bool& textList) {
    ColumnSet set;
    set.cls = FindClassInfo(header[first]);
    if (!set.cls || set.cls->IsAbstract()) throw ZorError(source + ": no row class " + header[first]);
    for (std::size_t i = first + 1; i < header.size(); ++i) {
        if (header[i] == "*" && i + 1 == header.size()) {
            textList = true;
            break;
        }
        const PropInfo* p = set.cls->FindProperty(header[i]);
        if (!p || !p->IsStreamed()) throw ZorError(source + ": " + header[first] + " has no stored property " + header[i]);
        set.props.push_back(p);
    }
    return set;
}

void SetValue(Component& obj, const PropInfo& p, const std::string& text) {
    switch (p.kind) {
        case PropKind::String: SetStrProp(obj, p, text); break;
        case PropKind::Float: SetFloatProp(obj, p, TextToFloat(text)); break;
        case PropKind::Integer: SetOrdProp(obj, p, TextToInt(text)); break;
        case PropKind::Enumeration:
        case PropKind::Boolean: SetEnumProp(obj, p, text); break;
        default: throw ZorError("property " + p.name + " cannot be given in a table");
    }
}

std::unique_ptr<Component> MakeRow(const std::string& source, const ColumnSet& set,
                                   const std::vector<std::string>& row, std::size_t first) {
    if (row.size() < first + set.props.size()) throw ZorError(source + ": too few values in the row of " + row[0]);
    std::unique_ptr<Component> obj = set.cls->Create(nullptr, false);
    for (std::size_t i = 0; i < set.props.size(); ++i) {
        try {
            SetValue(*obj, *set.props[i], row[first + i]);
        } catch (const std::exception& e) {
            throw ZorError(source + ": row " + row[0] + ", " + set.props[i]->name + ": " + e.what());
        }
    }
    return obj;
}

}  // namespace

void referenceTable(const std::string& source, const std::string& output) {
    auto lines = readCsv(source);
    bool keyed = true;
    while (!lines.empty() && !lines[0][0].empty() && lines[0][0][0] == '!') {
        if (lines[0][0] != "!unkeyed") throw ZorError(source + ": unknown directive " + lines[0][0]);
        keyed = false;
        lines.erase(lines.begin());
    }
    if (lines.empty()) throw ZorError(source + ": no header");
    bool textList = false, subTexts = false;
    const ColumnSet rowColumns = Columns(source, lines[0], 0, textList);
    std::size_t next = 1, subCount = 0;
    ColumnSet subColumns;
    if (lines.size() > 1 && lines[1][0].size() > 1 && lines[1][0][0] == '@') {
        subCount = static_cast<std::size_t>(TextToInt(lines[1][0].substr(1)));
        if (lines[1].size() < 2) throw ZorError(source + ": sub-row header without class");
        subColumns = Columns(source, lines[1], 1, subTexts);
        if (subTexts) throw ZorError(source + ": sub-rows take no list of texts");
        next = 2;
    }
    MemoryStream rows;
    std::int32_t count = 0;
    for (std::size_t i = next; i < lines.size();) {
        const auto& row = lines[i++];
        if (row[0] == "@") throw ZorError(source + ": a sub-row without its row");
        const auto obj = MakeRow(source, rowColumns, row, 1);
        if (keyed)
            WriteTableRow(rows, row[0], *obj);
        else
            WriteComponent(rows, *obj);
        for (std::size_t s = 0; s < subCount; ++s, ++i) {
            if (i >= lines.size() || lines[i][0] != "@")
                throw ZorError(source + ": row " + row[0] + " needs " + std::to_string(subCount) + " sub-rows");
            WriteComponent(rows, *MakeRow(source, subColumns, lines[i], 1));
        }
        if (textList) {
            const std::size_t from = 1 + rowColumns.props.size();
            WriteTableTexts(rows, std::vector<std::string>(row.begin() + static_cast<std::ptrdiff_t>(from), row.end()));
        } else if (row.size() != 1 + rowColumns.props.size()) {
            throw ZorError(source + ": row " + row[0] + " has more values than columns");
        }
        ++count;
    }
    MemoryStream file;
    file.WriteInt32(count);
    file.Write(rows.Bytes().data(), rows.Size());
    WriteFileAtomically(output, file.BytesAsString());
}

namespace {

// SplitMix64: small, fast and the same on every platform, so every build writes the same files.
struct Random {
    std::uint64_t state;
    double Uniform() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) * (1.0 / 9007199254740992.0);
    }
};

}  // namespace

void rainfall(const std::string& source, const std::string& output) {
    const std::string name = ExtractFileName(output);
    std::array<double, 12> rain{}, days{};
    bool haveRain = false, haveDays = false;
    for (const auto& row : readCsv(source)) {
        if (!SameText(row[0], name)) continue;
        if (row.size() != 14) throw ZorError(source + ": expected file, quantity and 12 months: " + row[0]);
        auto& target = row[1] == "rain" ? rain : days;
        (row[1] == "rain" ? haveRain : haveDays) = true;
        for (std::size_t m = 0; m < 12; ++m) target[m] = TextToFloat(row[m + 2]);
    }
    if (!haveRain || !haveDays) throw ZorError(source + ": no rain and days lines for " + name);
    static const int monthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The seed follows the file name, so each zone has its own weather and every build the same.
    std::uint64_t seed = 1469598103934665603ull;
    for (char c : UpperCase(name)) seed = (seed ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    Random random{seed};

    const RainfallCalendar calendar(3652);
    std::vector<float> series;
    bool wet = false;
    for (int y = 0; y < calendar.Years(); ++y) {
        const bool leap = calendar.YearLength(y) == 366;
        for (int m = 0; m < 12; ++m) {
            const int length = monthDays[m] + (leap && m == 1 ? 1 : 0);
            const double pw = std::clamp(days[static_cast<std::size_t>(m)] / monthDays[m], 0.0, 0.95);
            // A two-state chain whose wet share is pw; wet days follow wet days more often than dry
            // ones (persistence 0.3), as daily rainfall records show.
            const double p11 = pw + 0.3 * (1 - pw), p01 = pw < 1 ? pw * (1 - p11) / (1 - pw) : 1;
            const double mean = days[static_cast<std::size_t>(m)] > 0 ? rain[static_cast<std::size_t>(m)] / days[static_cast<std::size_t>(m)] : 0;
            for (int d = 0; d < length; ++d) {
                wet = random.Uniform() < (wet ? p11 : p01);
                // Wet-day amounts are exponential about the month's mean per rain day, at least 1 mm
                // (a rain day is a day of 1 mm or more).
                const double amount = wet ? 1.0 + std::max(0.0, mean - 1.0) * -std::log(1.0 - random.Uniform()) : 0.0;
                series.push_back(static_cast<float>(std::round(amount * 10) / 10));
            }
        }
    }
    MemoryStream file;
    file.WriteInt32(static_cast<std::int32_t>(series.size()));
    for (float v : series) file.WriteSingle(v);
    ForceFolder(ExtractFilePath(output));
    WriteFileAtomically(output, file.BytesAsString());
}

}  // namespace zorgen
