/*
 * Keeps lists of active module names in step with the program-wide switches, and loads or frees
 * the module libraries as names enter or leave a list. The lists belong to the callers, while the
 * switches live in Program() and are reached by module type or by keyword. AddModules and
 * AddModulesForVersion pick the names that a stored list or a version number calls for and pass
 * them one by one to AddModule; the two removing functions mirror them through RemoveModule. A
 * module whose own switch is on is left alone by this adding and removing. Names are compared
 * without regard to case.
 */
#include "config/configmodules.h"

#include <algorithm>
#include <memory>

#include "objects/bunobject.h"
#include "config/globals.h"
#include "config/modulelibraries.h"

namespace zor {

// Indexed by the numeric value of TModuleTypes, as is moduleNames below, so both must follow the
// order of the enumeration.
const std::array<const char*, ModuleTypeCount> ModuleDisplayNames = {
    "Lighting",           "Hotwater",         "Water",           "Space Heating",           "Appliances (Hevzo)",
    "Lighting (Hevzo)",   "Cooling (Hevzo)",  "Scenario (Hevzo)", "Embodied CO2 Calculator", "Backward Design"};

namespace {

const std::array<const char*, ModuleTypeCount> moduleNames = {
    "mtLighting",    "mtHotwater",    "mtWater",       "mtHeating",  "mtZEHAppliance",
    "mtZEHLighting", "mtZEHCooling",  "mtZEHScenario", "mtEmbodied", "mtZEHBackwardDesign"};

// The program switch of a module; nullptr for the two modules that have none.
bool* SwitchOf(TModuleTypes type) {
    ProgramContext& p = Program();
    switch (type) {
        case mtLighting: return &p.UsingLighting;
        case mtHotwater: return &p.UsingHotwater;
        case mtWater: return &p.UsingWater;
        case mtHeating: return &p.UsingHeating;
        case mtZEHAppliance: return &p.UsingZEH_Appliance;
        case mtZEHLighting: return &p.UsingZEH_Lighting;
        case mtZEHCooling: return &p.UsingZEH_Cooling;
        case mtEmbodied: return &p.UsingEmbodied;
        default: return nullptr;
    }
}

// A module without a switch counts as switched off.
bool SwitchedOn(TModuleTypes type) {
    const bool* s = SwitchOf(type);
    return s && *s;
}

// A library loader that was not registered is an empty function; calling that directly would throw
// std::bad_function_call.
void Call(const std::function<void()>& f) {
    if (f) f();
}

void Remove(ModuleList& list, std::string_view name) {
    list.erase(std::remove_if(list.begin(), list.end(), [name](const std::string& s) { return AnsiSameText(s, name); }),
               list.end());
}

// The names AddModulesForVersion and RemoveModulesForVersion handle, each with the version above
// which a variation holds its data.
constexpr std::pair<TModuleTypes, int> versionModules[] = {{mtHotwater, 3},     {mtWater, 4},      {mtZEHAppliance, 5},
                                                           {mtZEHLighting, 6},  {mtZEHCooling, 7}, {mtHeating, 8},
                                                           {mtEmbodied, 9}};

}  // namespace

// Must keep the order of the switches array in ModuleSwitchOf, since a keyword and its switch are
// paired by index. The static_assert there compares the number of entries, not their order.
const std::array<const char*, 16> ModuleSwitchKeywords = {
    "UsingLighting",   "UsingHotwater",  "UsingWater",    "UsingHeating",        "UsingZEH_Appliance", "UsingZEH_Lighting",
    "UsingZEH_Cooling", "UsingThermostat", "NFRCGlazing", "UsingOccupants",      "IsAuditor",          "ProjectBrisko",
    "ProjectHevzo",    "ProjectFeedback", "RemoveUnusedModules", "UsingEmbodied"};

bool* ModuleSwitchOf(std::string_view Keyword) {
    ProgramContext& p = Program();
    bool* const switches[] = {&p.UsingLighting,      &p.UsingHotwater,     &p.UsingWater,       &p.UsingHeating,
                              &p.UsingZEH_Appliance, &p.UsingZEH_Lighting, &p.UsingZEH_Cooling, &p.UsingThermostat,
                              &p.NFRCGlazing,        &p.UsingOccupants,    &p.IsAuditor,        &p.ProjectBrisko,
                              &p.ProjectHevzo,       &p.ProjectFeedback,   &p.RemoveUnusedModules, &p.UsingEmbodied};
    static_assert(std::size(switches) == ModuleSwitchKeywords.size());
    for (std::size_t i = 0; i < ModuleSwitchKeywords.size(); ++i)
        if (AnsiSameText(Keyword, ModuleSwitchKeywords[i])) return switches[i];
    return nullptr;
}

// Collects the keywords of the switches that are on at this moment. The dereference needs no check
// because each keyword comes from the table that ModuleSwitchOf searches.
TConfigModules::TConfigModules() {
    for (const char* keyword : ModuleSwitchKeywords)
        if (*ModuleSwitchOf(keyword)) Keywords.emplace_back(keyword);
}

void TConfigModules::SwitchesFromKeywords() const {
    // Assigns every switch, so one whose keyword is absent from Keywords is turned off.
    for (const char* keyword : ModuleSwitchKeywords) *ModuleSwitchOf(keyword) = Holds(Keywords, keyword);
}

const char* ModuleDisplayName(TModuleTypes Type) {
    return Type >= 0 && Type < ModuleTypeCount ? ModuleDisplayNames[static_cast<std::size_t>(Type)] : "";
}

std::string TConfigModules::ModuleName(TModuleTypes Type) {
    return Type >= 0 && Type < ModuleTypeCount ? moduleNames[static_cast<std::size_t>(Type)] : "";
}

// The inverse of ModuleName; an unknown name gives mtNone, for which AddModule and RemoveModule do
// nothing.
TModuleTypes TConfigModules::ModuleType(std::string_view Name) {
    for (int i = 0; i < ModuleTypeCount; ++i)
        if (AnsiSameText(Name, moduleNames[static_cast<std::size_t>(i)])) return static_cast<TModuleTypes>(i);
    return mtNone;
}

bool TConfigModules::Holds(const ModuleList& List, std::string_view Name) {
    return std::any_of(List.begin(), List.end(), [Name](const std::string& s) { return AnsiSameText(s, Name); });
}

void TConfigModules::AddModuleName(ModuleList& List, TModuleTypes Type) {
    const std::string name = ModuleName(Type);
    if (!name.empty() && !Holds(List, name)) List.push_back(name);
}

// Replaces the list's content, in a fixed order. The scenario and backward design modules have no
// switch and so do not appear.
void TConfigModules::ActiveModules(ModuleList& List) {
    List.clear();
    for (TModuleTypes t : {mtLighting, mtHotwater, mtWater, mtHeating, mtZEHAppliance, mtZEHLighting, mtZEHCooling,
                           mtEmbodied})
        if (SwitchedOn(t)) AddModuleName(List, t);
}

bool TConfigModules::NeedsCO2Factors(const ModuleList& List) {
    return Holds(List, "mtZEHLighting") || Holds(List, "mtZEHCooling") || Holds(List, "mtHeating");
}

bool TConfigModules::NeedsSpaceConditioning(const ModuleList& List) {
    return Holds(List, "mtZEHCooling") || Holds(List, "mtHeating");
}

bool TConfigModules::ModuleIsPresent(bool Switch, const ModuleList& List, int MinVersion, int Version,
                                     std::string_view Name) {
    return Switch || Holds(List, Name) || Version >= MinVersion;
}

bool TConfigModules::ModuleIsNew(bool Switch, const ModuleList& List, int MinVersion, int Version,
                                 std::string_view Name) {
    const bool lacksAndOlder = !Holds(List, Name) && Version < MinVersion;
    // With the switch on, an empty list makes the module new whatever the version; otherwise the
    // name must be absent and the version below the minimum. For a minimum of 5, version 9 and an
    // empty list, the answer is true with the switch on and false with it off.
    return Switch ? (List.empty() || lacksAndOlder) : lacksAndOlder;
}

void TConfigModules::AddModule(std::string_view Name, ModuleList& Active) {
    if (Holds(Active, Name)) return;
    const ProgramContext& p = Program();
    const ModuleLibraryLoaders& m = ModuleLoaders();
    const TModuleTypes type = ModuleType(Name);
    switch (type) {
        case mtLighting:
            // The two lighting modules exclude each other: the ZEH lighting libraries are freed
            // before the ordinary lighting library is loaded.
            if (Holds(Active, "mtZEHLighting")) FreeZEHLightingLibraries();
            if (!p.UsingLighting) {
                if (p.UsingZEH_Lighting) FreeZEHLightingLibraries();
                Call(m.LoadLightingLibrary);
                Active.emplace_back(Name);
            }
            break;
        case mtHotwater:
            if (!p.UsingHotwater) {
                Call(m.LoadHotwaterLibrary);
                Active.emplace_back(Name);
            }
            break;
        case mtWater:
            if (!p.UsingWater) {
                Call(m.LoadWaterLibrary);
                Active.emplace_back(Name);
            }
            break;
        case mtHeating:
        case mtZEHAppliance:
        case mtZEHCooling:
        case mtEmbodied:
            // These four have no library call of their own here, so only the list entry changes.
            // The shared CO2 factors are loaded by the callers.
            if (!SwitchedOn(type)) Active.emplace_back(Name);
            break;
        case mtZEHLighting:
            // Ordinary lighting wins: if it is in the list or switched on, the ZEH lighting module
            // is not added.
            if (!Holds(Active, "mtLighting") && !p.UsingZEH_Lighting && !p.UsingLighting) {
                LoadZEHLightingLibraries();
                Active.emplace_back(Name);
            }
            break;
        default:
            break;
    }
}

void TConfigModules::RemoveModule(std::string_view Name, ModuleList& Active) {
    if (!Holds(Active, Name)) return;
    const ProgramContext& p = Program();
    const ModuleLibraryLoaders& m = ModuleLoaders();
    const TModuleTypes type = ModuleType(Name);
    switch (type) {
        case mtLighting:
            if (!p.UsingLighting) {
                Call(m.FreeLightingLibrary);
                // Gives back the ZEH lighting libraries that AddModule freed to make room, as
                // their switch is still on.
                if (p.UsingZEH_Lighting) LoadZEHLightingLibraries();
                Remove(Active, Name);
            }
            break;
        case mtHotwater:
            if (!p.UsingHotwater) {
                Call(m.FreeHotwaterLibrary);
                Remove(Active, Name);
            }
            break;
        case mtWater:
            if (!p.UsingWater) {
                Call(m.FreeWaterLibrary);
                Remove(Active, Name);
            }
            break;
        case mtHeating:
        case mtZEHAppliance:
        case mtZEHCooling:
        case mtEmbodied:
            if (!SwitchedOn(type)) Remove(Active, Name);
            break;
        case mtZEHLighting:
            if (!p.UsingZEH_Lighting && !p.UsingLighting) {
                FreeZEHLightingLibraries();
                Remove(Active, Name);
            }
            break;
        default:
            break;
    }
}

void TConfigModules::AddModules(const ModuleList& Stored, ModuleList& Active) {
    if (Stored.empty()) return;
    ModuleList switchedOn;
    ActiveModules(switchedOn);
    // A copy: Stored may be the list being added to.
    for (const std::string& name : ModuleList(Stored))
        if (!Holds(switchedOn, name)) AddModule(name, Active);
    // Tested once, after all names are in, because several modules share the CO2 library.
    if (NeedsCO2Factors(Active)) Call(ModuleLoaders().LoadCO2EmissionsLibrary);
}

void TConfigModules::RemoveModules(const ModuleList& Stored, ModuleList& Active) {
    if (Active.empty()) return;
    // Must come before the removal: afterwards Active may no longer name the modules that show the
    // library was needed.
    if (NeedsCO2Factors(Active)) Call(ModuleLoaders().FreeCO2EmissionsLibrary);
    if (Stored.empty()) return;
    ModuleList switchedOn;
    ActiveModules(switchedOn);
    // A copy again, as Stored may be Active itself; Remove would otherwise shift the strings being
    // iterated over and viewed through Name.
    for (const std::string& name : ModuleList(Stored))
        if (!Holds(switchedOn, name)) RemoveModule(name, Active);
}

void TConfigModules::AddModulesForVersion(int Version, ModuleList& Active) {
    if (Version < 4) return;
    for (const auto& [type, above] : versionModules)
        if (Version > above) AddModule(ModuleName(type), Active);
    if (NeedsCO2Factors(Active)) Call(ModuleLoaders().LoadCO2EmissionsLibrary);
}

void TConfigModules::RemoveModulesForVersion(int Version, ModuleList& Active) {
    if (Version < 4) return;
    // The same comparison as in AddModulesForVersion, so the same version selects the same modules
    // for removal; RemoveModule still keeps those that are switched on.
    for (const auto& [type, above] : versionModules)
        if (Version > above) RemoveModule(ModuleName(type), Active);
}

TConfigModules& ConfigModules() {
    std::shared_ptr<TConfigModules>& slot = Program().ConfigModules;
    // Made on first use and then kept in the program context. Its constructor reads the switches
    // at that time, so later changes to them do not reach Keywords by themselves.
    if (!slot) slot = std::make_shared<TConfigModules>();
    return *slot;
}

}  // namespace zor
