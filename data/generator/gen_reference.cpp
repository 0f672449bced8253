// Kinds of the reference tables of the library folder (sources in data/reference/):
//   climate-zones     SOURCE: name,BCA zone,zone number,2008 zone,station,code,state,climate file,rainfall file
//   star-bands        SOURCE: zone,state,comment,T1..T20 (falling; a zone's default record, state 1, first)
//   area-correction   SOURCE: zone,ALow,BLow,MJPerM50,MJPerM100,AHigh,BHigh,CHigh,DHigh,EHigh,FHigh
//   postcodes         SOURCE: postcode,locality,state,comments,latitude,longitude,zone1[,.. zone5]
//   colours           SOURCE: name,solar absorptance in per cent
//   project-defaults  SOURCE: property,value (published properties of the project defaults)
// Each writes its file with the classes and stream code the rating program reads it with.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/paths.h"
#include "config/projectdefaults.h"
#include "platform/toolkit.h"
#include "reference/referencetables.h"
#include "gen_reference.h"
#include "zorgen.h"

using namespace zor;

namespace zorgen {

namespace {

// Joins the fields with commas again so that the message shows the offending row. It never
// returns, so the checks need no else.
[[noreturn]] void bad(const std::string& source, const std::vector<std::string>& row, const std::string& what) {
    std::string line;
    for (std::size_t i = 0; i < row.size(); ++i) line += (i ? "," : "") + row[i];
    throw ZorError(source + ": " + what + ": " + line);
}

// Both limits are inclusive. It has to run before a row is indexed, since the fields are then
// taken by position without further checks.
void needFields(const std::string& source, const std::vector<std::string>& row, std::size_t min, std::size_t max) {
    if (row.size() < min || row.size() > max)
        bad(source, row, "expected " + std::to_string(min) + (min == max ? "" : " to " + std::to_string(max)) +
                             " fields");
}

}  // namespace

void climateZones(const std::string& source, const std::string& output) {
    const auto list = TLibClimateZones::make(nullptr);
    std::set<int> numbers;
    for (const auto& row : readCsv(source)) {
        needFields(source, row, 9, 9);
        auto zone = TLibClimateZone::make(list.get(), true);
        zone->boName = row[0];
        zone->czBCA_CZ = TextToInt(row[1]);
        zone->czACDB_Interim_CZ = TextToInt(row[2]);
        zone->czACDB_2008_CZ = row[3];
        zone->czACDBname = row[4];
        zone->cz2LA = row[5];
        zone->czState = row[6];
        zone->czWeatherFile = row[7];
        zone->czRainfallFile = row[8];
        // The number must be unique over the whole table, not just among neighbouring rows; insert
        // reports false when it is already there.
        if (!numbers.insert(zone->czACDB_Interim_CZ).second) bad(source, row, "climate zone number given twice");
        list->Add(std::move(zone));
    }
    MemoryStream stream;
    list->WriteToStream(stream, false);
    WriteFileAtomically(output, stream.BytesAsString());
}

void starBands(const std::string& source, const std::string& output) {
    std::vector<std::unique_ptr<TStarBands>> records;
    std::set<int> zonesSeen;
    for (const auto& row : readCsv(source)) {
        needFields(source, row, 23, 23);
        auto r = TStarBands::make(nullptr, true);
        r->sbClimateZone = TextToInt(row[0]);
        r->sbStateCode = TextToInt(row[1]);
        r->sbComment = row[2];
        r->sbNumHalfBands = TStarBands::MaxHalfBands;
        for (int i = 1; i <= TStarBands::MaxHalfBands; ++i) {
            // The thresholds follow three leading fields, so T1 is field 3 and T20 is field 22,
            // the last of the 23.
            r->SetT(i, TextToInt(row[static_cast<std::size_t>(2 + i)]));
            // Each threshold must be strictly below the one before it, so equal neighbours are
            // refused as well.
            if (i > 1 && r->T(i) >= r->T(i - 1)) bad(source, row, "thresholds must fall from T1 to T20");
        }
        // A zone is recorded when its first row appears. With zones 1, 1, 2, 1 the fourth row
        // starts zone 1 again, the insert fails and the row is refused.
        const bool firstOfZone = records.empty() || records.back()->sbClimateZone != r->sbClimateZone;
        if (firstOfZone && !zonesSeen.insert(r->sbClimateZone).second)
            bad(source, row, "the records of one climate zone must stand together");
        if (firstOfZone && r->sbStateCode != 1) bad(source, row, "a zone's default record (state 1) comes first");
        records.push_back(std::move(r));
    }
    std::vector<const TStarBands*> out;
    // The writer gets borrowed pointers; records keeps ownership and must live until the file is
    // written.
    for (const auto& r : records) out.push_back(r.get());
    WriteStarBandsFile(output, out);
}

void areaCorrection(const std::string& source, const std::string& output) {
    std::vector<std::unique_ptr<TAreaCorrection>> records;
    for (const auto& row : readCsv(source)) {
        needFields(source, row, 11, 11);
        auto r = TAreaCorrection::make(nullptr, true);
        r->acClimateZone = TextToInt(row[0]);
        // The order of this array is the order of the source columns after the zone: entry 0 takes
        // field 1 and entry 9 takes field 10. Moving an entry would put values into the wrong
        // coefficient without an error.
        float* values[] = {&r->acALow,   &r->acBLow,   &r->acMJPerM50, &r->acMJPerM100, &r->acAHigh,
                           &r->acBHigh,  &r->acCHigh,  &r->acDHigh,    &r->acEHigh,     &r->acFHigh};
        for (std::size_t i = 0; i < 10; ++i) *values[i] = static_cast<float>(TextToFloat(row[i + 1]));
        records.push_back(std::move(r));
    }
    std::vector<const TAreaCorrection*> out;
    for (const auto& r : records) out.push_back(r.get());
    WriteAreaCorrectionFile(output, out);
}

void postcodes(const std::string& source, const std::string& output) {
    std::vector<std::unique_ptr<TPostCode>> records;
    std::set<int> closed;  // postcodes whose records are behind us
    for (const auto& row : readCsv(source)) {
        needFields(source, row, 7, 6 + TPostCode::MaxClimateZones);
        auto r = TPostCode::make(nullptr, true);
        r->pcPostCode = TextToInt(row[0]);
        r->pcLocality = row[1];
        // Compared with its own upper-case form and refused, not converted, so the source itself
        // stays in capitals.
        if (r->pcLocality != UpperCase(r->pcLocality)) bad(source, row, "localities are written in capitals");
        r->pcState = row[2];
        r->pcComments = row[3];
        r->pcLatitude = static_cast<float>(TextToFloat(row[4]));
        r->pcLongitude = static_cast<float>(TextToFloat(row[5]));
        // Whatever follows the six fixed fields is climate zones: 7 fields mean one zone, 8 mean
        // two. needFields has already kept the count between 1 and MaxClimateZones, so the loop
        // stays within the array.
        r->pcNumClimateZones = static_cast<int>(row.size()) - 6;
        for (int i = 0; i < r->pcNumClimateZones; ++i)
            r->ClimateZones[static_cast<std::size_t>(i)] = TextToInt(row[static_cast<std::size_t>(6 + i)]);
        // A postcode is closed once a row with another one follows. For 3000, 3000, 3001, 3000 the
        // third row closes 3000 and the fourth is refused. Several rows for one postcode are fine
        // while they stand together.
        if (!records.empty() && records.back()->pcPostCode != r->pcPostCode) closed.insert(records.back()->pcPostCode);
        if (closed.count(r->pcPostCode)) bad(source, row, "the records of one postcode must stand together");
        records.push_back(std::move(r));
    }
    std::vector<const TPostCode*> out;
    for (const auto& r : records) out.push_back(r.get());
    WritePostcodeFile(output, out);
}

void colours(const std::string& source, const std::string& output) {
    std::vector<std::pair<std::string, TColour>> list;
    for (const auto& row : readCsv(source)) {
        needFields(source, row, 2, 2);
        const int absorptance = TextToInt(row[1]);
        // Checked on the integer, before the cast to TColour further down; both 0 and 100 are
        // allowed.
        if (absorptance < 0 || absorptance > 100) bad(source, row, "absorptance outside 0 .. 100 %");
        // size counts bytes, so a character outside ASCII in UTF-8 text uses up more than one of
        // the places.
        if (row[0].empty() || row[0].size() > MaxColourNameLength) bad(source, row, "name of 1 to 30 characters");
        list.emplace_back(row[0], static_cast<TColour>(absorptance));
    }
    // An empty source fails here too, with the same message; testing for it first keeps front from
    // being called on an empty list.
    if (list.empty() || list.front().first != "Not Specified") throw ZorError(source + ": \"Not Specified\" comes first");
    WriteColourFile(output, list);
}

void projectDefaults(const std::string& source, const std::string& output) {
    const auto d = TConfigProjectDefaults::make(nullptr, false);
    const ClassInfo& info = d->GetClassInfo();
    for (const auto& row : readCsv(source)) {
        needFields(source, row, 1, 2);
        const PropInfo* p = info.FindProperty(row[0]);
        // Besides unknown names this refuses inherited properties: only those declared in the
        // project defaults class itself can be set.
        if (!p || p->declaredIn != &info) bad(source, row, "not a property of the project defaults");
        // A row with the property alone means an empty value, the same as a row ending in a comma.
        const std::string value = row.size() > 1 ? row[1] : std::string();
        // Booleans are set by the name of their value; every other kind goes through the string
        // setter.
        if (p->kind == PropKind::Boolean)
            SetEnumProp(*d, *p, value);
        else
            SetStrProp(*d, *p, value);
    }
    // SaveToFile takes no path, so the name has to be set on the object first.
    d->FileName = output;
    d->SaveToFile();
}

}  // namespace zorgen
