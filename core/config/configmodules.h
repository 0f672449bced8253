#pragma once
// The assessment modules beside the thermal rating, and the one service that switches a module on
// for one project when the project holds its data while the program has it switched off.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zor {

enum TModuleTypes {
    mtLighting,
    mtHotwater,
    mtWater,
    mtHeating,
    mtZEHAppliance,
    mtZEHLighting,
    mtZEHCooling,
    mtZEHScenario,
    mtEmbodied,
    mtZEHBackwardDesign,
    // What ModuleType gives for a name that is no module; never a module of its own.
    mtNone
};
constexpr int ModuleTypeCount = 10;

// The names shown for the modules, by module type; "" for mtNone.
extern const std::array<const char*, ModuleTypeCount> ModuleDisplayNames;
const char* ModuleDisplayName(TModuleTypes Type);

// A module list: module names without duplicates; names compare without regard to case.
using ModuleList = std::vector<std::string>;

// The keywords of the program's module switches, each its switch's own name, in the order the
// module switches dialog shows them ("UsingEmbodied", which it does not show, last).
extern const std::array<const char*, 16> ModuleSwitchKeywords;
// The program switch of a keyword (without regard to case); nullptr for a word that is none.
bool* ModuleSwitchOf(std::string_view Keyword);

class TConfigModules {
public:
    // The keyword list starts as the keywords of the switches that are on.
    TConfigModules();

    // The module keyword list: a switch is on exactly when its keyword is here. The module
    // switches dialog adds and deletes keywords as it switches.
    std::vector<std::string> Keywords;
    // Sets every module switch from Keywords.
    void SwitchesFromKeywords() const;

    // The enumeration value's name ("mtLighting" ...); "" for mtNone.
    static std::string ModuleName(TModuleTypes Type);
    // The module of that name (without regard to case); mtNone for a name that is no module (names
    // come from project files, so callers test for it before indexing by the value).
    static TModuleTypes ModuleType(std::string_view Name);

    static bool Holds(const ModuleList& List, std::string_view Name);
    static void AddModuleName(ModuleList& List, TModuleTypes Type);
    // Empties List and adds the modules whose program switch is on.
    static void ActiveModules(ModuleList& List);
    static bool NeedsCO2Factors(const ModuleList& List);
    static bool NeedsSpaceConditioning(const ModuleList& List);
    static bool ModuleIsPresent(bool Switch, const ModuleList& List, int MinVersion, int Version, std::string_view Name);
    static bool ModuleIsNew(bool Switch, const ModuleList& List, int MinVersion, int Version, std::string_view Name);

    // Switches one module on (off) for the project whose extra modules are Active, loading (freeing)
    // the module's tables through the installed loaders.
    void AddModule(std::string_view Name, ModuleList& Active);
    void RemoveModule(std::string_view Name, ModuleList& Active);
    void AddModules(const ModuleList& Stored, ModuleList& Active);
    void RemoveModules(const ModuleList& Stored, ModuleList& Active);
    void AddModulesForVersion(int Version, ModuleList& Active);
    void RemoveModulesForVersion(int Version, ModuleList& Active);
};

// The one module configuration of the program (made at start-up; made on first use otherwise).
TConfigModules& ConfigModules();

}  // namespace zor
