/*
 * Works out what the water editors may offer for an item and carries out the two changes they
 * make: dropping unavailable sources from an item and deleting an item from its system. The
 * functions keep no state between calls. Combo entries and water types are converted through one
 * range per host group, while names from the reference tables are turned into types so that the
 * system can be asked for them. ItemSources alters the item it is given and DeleteWaterItem alters
 * the system, so neither is a plain query.
 */
#include "water/wateredit.h"

#include <algorithm>
#include <array>

#include <cctype>
#include "water/watertables.h"

namespace zor {

namespace {

// The sizes are compared first because std::equal with three iterators would read past the end of
// a shorter b. The casts are needed because std::tolower is undefined for a negative char.
bool sameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The first type of each host group's combo and the number of its entries.
struct GroupRange {
    int first, count;
};
GroupRange rangeOf(int HostGroup) {
    switch (HostGroup) {
        case 1: return {wawIndoorNone, 11};
        case 2: return {wawOutdoorNone, 7};
        case 3: return {wawWatersourceNone, 5};
        // With a count of 0 an unknown group yields no names, accepts no index and matches no
        // type, so the callers need no test of their own.
        default: return {0, 0};
    }
}

}  // namespace

int FilterGroupOfHostGroup(int HostGroup) {
    switch (HostGroup) {
        case 1: return 2;
        case 2: return 3;
        case 3: return 4;
        default: return 0;
    }
}

std::vector<std::string> GroupTypeNames(int HostGroup) {
    const GroupRange r = rangeOf(HostGroup);
    std::vector<std::string> names;
    // The names come from consecutive table entries, so the types of a group must stay adjacent
    // and in the order of the combo.
    for (int i = 0; i < r.count; ++i) names.emplace_back(gWaterTypeNames[static_cast<std::size_t>(r.first + i)]);
    return names;
}

int TypeOfGroupEntry(int HostGroup, int Index) {
    // Group 4 has no range, so it is answered first, whatever the index is.
    if (HostGroup == 4) return wawStormwater;
    const GroupRange r = rangeOf(HostGroup);
    if (Index < 0 || Index >= r.count) return 0;
    return r.first + Index;
}

int GroupEntryOfType(int HostGroup, int Type) {
    const GroupRange r = rangeOf(HostGroup);
    // Type 13 in group 2, whose range starts at 11, gives entry 2; type 18 lies past that range
    // and gives -1.
    return Type >= r.first && Type < r.first + r.count ? Type - r.first : -1;
}

int HelpContextOfWaterType(int Type, int DefaultContext) {
    // The water type is the index, so the position of an entry matters; 0 marks a type that falls
    // back to DefaultContext.
    static const std::array<int, WaterTypeCount> contexts = {
        0,    9030, 9045, 9060, 9080, 9095, 9110, 9120, 9135, 9150, 9175, 0,    9195,
        9205, 9215, 9225, 9225, 9265, 0,    9295, 9340, 9375, 9385, 9390, 9280};
    if (Type < 0 || Type >= WaterTypeCount || contexts[static_cast<std::size_t>(Type)] == 0) return DefaultContext;
    return contexts[static_cast<std::size_t>(Type)];
}

std::string SourceDisplayNameOfType(int Type) {
    switch (Type) {
        case wawPotable: return gWaterSourceNames[wawsPotable];
        case wawBore: return gWaterSourceNames[wawsBore];
        case wawRainwaterTank: return gWaterSourceNames[wawsRain];
        case wawOnsiteTreatmentSystem: return gWaterSourceNames[wawsOnSite];
        case wawGreywaterDiversion: return gWaterSourceNames[wawsGreywater];
        default: return {};
    }
}

std::vector<std::string> ItemSources(const TWaterSystem& System, TWater& Item) {
    std::vector<std::string> offered;
    for (const std::string& display : Item.GetAvailableSources()) {
        const std::string value = SourceDisplayToEnumName(display);
        auto& assigned = Item.waWaterSource;
        // The item's list holds enum names while the offer holds display names, hence the
        // conversion before the search. The search is repeated for each name because an erase
        // invalidates earlier iterators.
        const auto at = std::find(assigned.begin(), assigned.end(), value);
        if (System.HasWaterType(WaterTypeFromName(display))) {
            if (at == assigned.end()) offered.push_back(display);
        } else if (at != assigned.end()) {
            assigned.erase(at);
        }
    }
    return offered;
}

std::vector<std::string> NewItemSources(const TWaterSystem& System, int Type) {
    std::vector<std::string> names, offered;
    if (Type < 0 || Type >= WaterTypeCount) return offered;
    EndUseSources(gWaterTypeNames[static_cast<std::size_t>(Type)], WaterTables().WaterSourcesTable, names);
    for (const std::string& name : names) {
        const int type = WaterTypeFromName(name);
        // Type 0 stands for an empty entry, so a name that maps to it is dropped before the system
        // is asked.
        if (type != 0 && type != wawPotable && System.HasWaterType(type)) offered.push_back(name);
    }
    return offered;
}

const std::vector<int>& UsedTreatmentTypes() {
    static const std::vector<int> types = {wawDishwasher, wawKitchenSink, wawClothesWasher, wawLaundryTub,
                                           wawIndoorSpa,  wawAirCon,      wawBath,          wawBathroomBasin,
                                           wawShower,     wawToilet};
    return types;
}

std::vector<std::string> UsedTreatments(const TWaterSystem& System, int Type) {
    std::vector<std::string> names, kept;
    if (Type < 0 || Type >= WaterTypeCount) return kept;
    EndUseSources(gWaterTypeNames[static_cast<std::size_t>(Type)], WaterTables().WaterRecycleSourcesTable, names);
    for (const std::string& name : names) {
        const int type = WaterTypeFromName(name);
        // Sewerage is kept by its text alone, as it needs no item in the system.
        if (sameText(name, "Sewerage") || (type != 0 && System.HasWaterType(type))) kept.push_back(name);
    }
    return kept;
}

std::string OneSourceRefusal(const TWaterSystem& System, int Type) {
    if (!IsSupplySource(Type) || !System.HasWaterType(Type)) return {};
    return "Can only have one " + SourceDisplayNameOfType(Type);
}

bool IsPotableRowText(const std::string& TypeText) { return sameText(TypeText, gWaterTypeNames[wawPotable]); }

bool ItemDeleteEnabled(const std::string& FirstRowType, bool FirstRowNumbered, bool FirstRowSelected) {
    if (IsPotableRowText(FirstRowType)) return !FirstRowSelected;
    return FirstRowNumbered;
}

bool ItemNewEnabled(int HostGroup, int DataRows) { return HostGroup != 3 || DataRows < 5; }

void DeleteWaterItem(TWaterSystem& System, int Code) {
    const TWater* item = System.Waters->getByBoCode(Code, false);
    if (!item) return;
    // The type is read before the deletion because the item pointer must not be used afterwards.
    const int type = item->waWaterType;
    System.Waters->DeleteByBoCode(Code);
    // The records of a shower, bath, basin or toilet belong to it: left behind, the occupants'
    // totals, the summary and the runtime XML would go on counting a fixture that is gone.
    System.OccupantWaters->DeleteByWaterEntity(Code);
    if (IsSupplySource(type)) System.RemoveSourceFromWaters(type);
}

WaterHeadingTotals HeadingTotals(const TWaterSystem* System) {
    WaterHeadingTotals t;
    if (!System || !System->Waters->HasFixtures()) return t;
    if (System->HasWaterType(wawGreywaterDiversion)) t.Greywater = System->GetwsDailyGreywaterUse();
    if (System->HasWaterType(wawOnsiteTreatmentSystem)) t.Treated = System->GetwsDailyTreatedWaterUse();
    if (System->HasWaterType(wawRainwaterTank)) t.Rainwater = System->GetwsDailyRainWaterUse();
    if (System->HasWaterType(wawBore)) t.Bore = System->GetwsDailyBoreWaterUse();
    t.Potable = System->GetwsDailyPotableWaterUse();
    // Sources the system lacks still hold 0 here, so the sum needs no further tests: potable 200
    // and rainwater 50 alone give 250.
    t.Total = t.Potable + t.Greywater + t.Treated + t.Rainwater + t.Bore;
    return t;
}

}  // namespace zor
