/*
 * Translates between the source and unit names shown in the fixture frames and the values stored
 * with an item. It works on plain strings and on the name tables of the water model, whose
 * parallel order links a display name to its value name. No state is kept between calls.
 */
#include "water/fixturerules.h"

#include <algorithm>

#include "building/rounding.h"

namespace zor {

std::vector<std::string> OrderSourceNames(const std::vector<std::string>& Names) {
    std::vector<std::string> ordered;
    // The index is signed so that the loop can end below 0. {"Potable Water", "X", "Rainwater
    // Tank"} becomes "Rainwater Tank", "Potable Water", "X".
    for (int s = static_cast<int>(gWaterSourceNames.size()) - 1; s >= 0; --s) {
        const std::string name = gWaterSourceNames[static_cast<std::size_t>(s)];
        if (std::any_of(Names.begin(), Names.end(), [&](const std::string& n) { return n == name; }))
            ordered.push_back(name);
    }
    for (const std::string& n : Names)
        if (SourceIndexOfName(n) < 0 && std::find(ordered.begin(), ordered.end(), n) == ordered.end())
            ordered.push_back(n);
    return ordered;
}

std::vector<std::string> AssignedSourceNames(const std::vector<std::string>& Stored) {
    std::vector<std::string> names;
    for (const std::string& value : Stored) {
        // The position found in one table is the index into the other: "wawsRain" is entry 2,
        // shown as "Rainwater Tank".
        const auto it = std::find_if(gWaterSourceValueNames.begin(), gWaterSourceValueNames.end(),
                                     [&](const char* v) { return AnsiSameText(v, value); });
        names.push_back(it == gWaterSourceValueNames.end()
                            ? value
                            : gWaterSourceNames[static_cast<std::size_t>(it - gWaterSourceValueNames.begin())]);
    }
    if (names.empty()) names.push_back(gWaterSourceNames[wawsPotable]);
    return names;
}

bool SourceMayBeUnassigned(std::string_view DisplayName) {
    return !AnsiSameText(gWaterSourceNames[wawsPotable], DisplayName);
}

std::vector<std::string> StoredSourceNames(const std::vector<std::string>& Assigned) {
    std::vector<std::string> values;
    values.reserve(Assigned.size());
    for (const std::string& name : Assigned) values.push_back(SourceEnumName(name));
    return values;
}

TWAUseUnit UseUnitOfEntry(std::string_view SelectedText, bool HasSelection, TWAUseUnit Stored) {
    return HasSelection ? TWater::UseUnitFromName(SelectedText) : Stored;
}

int UseUnitEntry(const std::vector<std::string>& Offered, TWAUseUnit Unit) {
    const std::size_t u = static_cast<std::size_t>(Unit);
    if (u >= gUseUnitNames.size()) return -1;
    // The result is a position in Offered, not the unit's value: with {"Week", "Month"} offered,
    // Month gives 1.
    for (std::size_t i = 0; i < Offered.size(); ++i)
        if (AnsiSameText(Offered[i], gUseUnitNames[u])) return static_cast<int>(i);
    return -1;
}

// 2.5 gives 2 and 3.5 gives 4.
int WholeValue(double Value) { return RoundHalfEven(Value); }

std::vector<std::string> RatedCapacityNames(const WaterTable<TWatClothesWasherRatedCapacity>& Table) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < Table.size() && i < 3; ++i) names.push_back(Table[i]->Description);
    return names;
}

}  // namespace zor
