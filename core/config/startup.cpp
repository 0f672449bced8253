/*
 * Builds the program context step by step, each step relying on what the earlier ones left in
 * Program(). The folders come first because the INI paths are made from them, and the library
 * index comes before the project defaults, which take their file names from it.
 */
#include "config/startup.h"

#include "config/configmodules.h"
#include "config/configuration.h"
#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "config/projectdefaults.h"

namespace zor {

EmbodiedDefaults& Embodied() { return Program().Embodied; }

void InitEmbodiedDefaults() {
    EmbodiedDefaults& e = Embodied();
    for (int k = 0; k < 2; ++k) {
        e.InternalDoorHeight[k] = 2040;
        e.InternalDoorWidth[k] = 820;
        e.InternalDoorThickness[k] = 35;
    }
    // Cleared first, so that a repeated call gives the same sets.
    e.MaterialSet1.reset();
    e.MaterialSet2.reset();
    for (int m : {4, 5, 45}) e.MaterialSet1.set(static_cast<size_t>(m));
    // Both ends are included: {12, 18} sets seven bits, and the four ranges together set 39.
    const std::pair<int, int> ranges[] = {{12, 18}, {52, 60}, {73, 79}, {84, 99}};
    for (auto [a, b] : ranges)
        for (int m = a; m <= b; ++m) e.MaterialSet2.set(static_cast<size_t>(m));
}

void LoadLibraryConfiguration() {
    ProgramContext& p = Program();
    // An index from an earlier call is dropped first, so a missing file leaves the pointer null
    // and not out of date.
    p.ConfigLibrary.reset();
    const std::string ini = p.LibraryDirectory + "Library.ini";
    if (FileExists(ini)) {
        p.ConfigLibrary = TConfigLibrary::make(nullptr, true);
        p.ConfigLibrary->ReadLibraryIni(ini);
    }
    // The modules' tables are named in the library index: without it there is nothing to load, and
    // the missing index is what the caller reports.
    if (p.ConfigLibrary) LoadModuleLibraries();
}

void InitializeConfiguration(const std::string& programDirectory) {
    CheckWindowsVersion();
    InitializeFolders(programDirectory);
    ProgramContext& p = Program();
    p.Configuration = std::make_unique<TConfiguration>(p.ProgramDirectory + "Kelvra.ini");
    p.SpecialConfig = std::make_unique<TSpecialConfig>(p.ProgramDirectory + "special.ini");
    LoadLibraryConfiguration();
    // Checked before CreateProjectDefaults, which would accept a null index and carry on without
    // file names.
    if (!p.ConfigLibrary) throw ZorError(p.LibraryDirectory + "Library.ini is missing!!!");
    p.ConfigModules = std::make_shared<TConfigModules>();
    CreateProjectDefaults();
    ReadEngineLimits();
    InitEmbodiedDefaults();
}

bool LocaleSettingsAcceptable(const FormatSettings& settings) {
    if (settings.DecimalSeparator != '.') return false;
    return GetDateOrder(settings) == 1;
}

}  // namespace zor
