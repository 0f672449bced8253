/*
 * Forwards each load or free request to a loader function held in the shared ModuleLoaders table.
 * The table is looked up at the time of the call, so a loader installed later is picked up by the
 * next request.
 */
#include "config/modulelibraries.h"

#include <functional>

#include "config/globals.h"

namespace zor {

namespace {
// Calling an empty std::function throws std::bad_function_call, so an entry that was not installed
// is skipped here.
void run(const std::function<void()>& loader) {
    if (loader) loader();
}
}  // namespace

void LoadLightingModuleLibraries() { run(ModuleLoaders().LoadLightingLibrary); }
void FreeLightingModuleLibraries() { run(ModuleLoaders().FreeLightingLibrary); }
void LoadHotwaterModuleLibraries() { run(ModuleLoaders().LoadHotwaterLibrary); }
void FreeHotwaterModuleLibraries() { run(ModuleLoaders().FreeHotwaterLibrary); }
void LoadWaterModuleLibraries() { run(ModuleLoaders().LoadWaterLibrary); }
void FreeWaterModuleLibraries() { run(ModuleLoaders().FreeWaterLibrary); }
void LoadCO2EmissionLibraries() { run(ModuleLoaders().LoadCO2EmissionsLibrary); }
void FreeCO2EmissionLibraries() { run(ModuleLoaders().FreeCO2EmissionsLibrary); }

// Runs three separate loaders instead of LoadLightingLibrary; each is skipped on its own when it
// is not installed.
void LoadZEHLightingLibraries() {
    const ModuleLibraryLoaders& m = ModuleLoaders();
    run(m.LoadLightingZoneTypes);
    run(m.LoadLightingLampTypes);
    run(m.LoadLightingLuminousEfficacies);
}

void FreeZEHLightingLibraries() {
    const ModuleLibraryLoaders& m = ModuleLoaders();
    run(m.FreeLightingZoneTypes);
    run(m.FreeLightingLampTypes);
    run(m.FreeLightingLuminousEfficacies);
}

void LoadZEHApplianceLibraries() {}
void FreeZEHApplianceLibraries() {}
void LoadZEHCoolingLibraries() {}
void FreeZEHCoolingLibraries() {}
void LoadHeatingLibraries() {}
void FreeHeatingLibraries() {}
void LoadSpaceConditioningLibraries() {}
void FreeSpaceConditioningLibraries() {}

}  // namespace zor
