#pragma once
// Loading and freeing the reference tables of one assessment module, for the module switches
// dialog, which switches modules on and off while the program runs. Each goes through the loaders
// the modules install (config/globals.h): a module not built yet loads nothing. The Hevzo
// appliance, Hevzo cooling, space-heating and space-conditioning modules have no tables of their
// own, so their routines do nothing.
namespace zor {

void LoadLightingModuleLibraries();
void FreeLightingModuleLibraries();
void LoadHotwaterModuleLibraries();
void FreeHotwaterModuleLibraries();
void LoadWaterModuleLibraries();
void FreeWaterModuleLibraries();
void LoadCO2EmissionLibraries();
void FreeCO2EmissionLibraries();
// Only the lighting zone types, lamps and luminous efficacies, which Hevzo lighting needs.
void LoadZEHLightingLibraries();
void FreeZEHLightingLibraries();

void LoadZEHApplianceLibraries();
void FreeZEHApplianceLibraries();
void LoadZEHCoolingLibraries();
void FreeZEHCoolingLibraries();
void LoadHeatingLibraries();
void FreeHeatingLibraries();
void LoadSpaceConditioningLibraries();
void FreeSpaceConditioningLibraries();

}  // namespace zor
