/*
 * Turns a typed postcode or a site address into candidate records of the postcode list.
 * PostcodeKey prepares the text that PostcodeRun looks up, while PostcodesForAddress scans the
 * whole list, twice if need be. The returned pointers belong to the list and end with its entries.
 */
#include "reference/postcodesearch.h"

#include <algorithm>

#include "platform/paths.h"
#include "platform/toolkit.h"

namespace zor {

std::string PostcodeKey(std::string_view Typed) {
    std::string key = Trim(Typed);
    if (key.size() == 4 && key[0] == '0') key.erase(0, 1);
    return key;
}

std::vector<const TPostCode*> PostcodeRun(const TPostcodeList& List, std::string_view Key) {
    std::vector<const TPostCode*> run;
    const int first = List.IndexOf(Key);
    if (first < 0) return run;
    for (int i = first; i < List.Count(); ++i) {
        const auto& entry = List.At(i);
        // With keys 2000, 2000, 2001, 2000 the run for 2000 has two records.
        if (!SameText(entry.name, Key)) break;
        run.push_back(entry.object.get());
    }
    return run;
}

std::vector<const TPostCode*> PostcodesForAddress(const TPostcodeList& List, std::string_view Address) {
    std::vector<const TPostCode*> found;
    const std::string address = UpperCase(Address);
    if (address.empty()) return found;
    for (const auto& entry : List) {
        const std::string& locality = entry.object->pcLocality;
        // The locality is compared as stored, so this pass relies on localities being in capitals.
        if (!locality.empty() && address.find(locality) != std::string::npos) found.push_back(entry.object.get());
    }
    // The second pass serves partly typed names: "syd" finds SYDNEY.
    if (!found.empty()) return found;
    for (const auto& entry : List) {
        const std::string& locality = entry.object->pcLocality;
        if (locality.size() >= address.size() && UpperCase(locality).find(address) != std::string::npos)
            found.push_back(entry.object.get());
    }
    return found;
}

std::vector<int> PostcodeClimateZones(const TPostCode& Record) {
    // Keeps the range inside the array: a stored 7 gives five zones, a stored -1 gives none.
    const int count = std::clamp(Record.pcNumClimateZones, 0, TPostCode::MaxClimateZones);
    return std::vector<int>(Record.ClimateZones.begin(), Record.ClimateZones.begin() + count);
}

}  // namespace zor
