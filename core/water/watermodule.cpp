/*
 * Fills the program's loader and hook tables with lambdas that forward to the water code, so the
 * building model can work with water systems through TBunObject alone. InstallWaterModule has to
 * run before those hooks are used.
 */
#include "water/watermodule.h"

#include "building/modulehooks.h"
#include "config/globals.h"
#include "water/watersystem.h"
#include "water/watertables.h"

namespace zor {

namespace {
// The building model hands back only objects the water module made.
TWaterSystem& AsSystem(TBunObject& object) {
    // The pointer form of dynamic_cast gives null for a foreign object, which lets the error name
    // its class.
    auto* system = dynamic_cast<TWaterSystem*>(&object);
    if (!system) throw InternalError("Internal error: water module - " + object.ClassName() + " is no water system");
    return *system;
}
}  // namespace

void InstallWaterModule() {
    ModuleLibraryLoaders& loaders = ModuleLoaders();
    loaders.LoadWaterLibrary = [] { LoadWaterLibrary(); };
    loaders.FreeWaterLibrary = [] { FreeWaterLibrary(); };

    ModuleObjectHooks& hooks = ModuleHooks();
    hooks.LoadRainfallFile = [](const std::string& FileName) { ReadRainfallFile(FileName); };
    hooks.CreateWaterSystem = [](Component* Owner, bool AInit) -> std::unique_ptr<TBunObject> {
        return TWaterSystem::make(Owner, AInit);
    };
    hooks.WaterOccupantCount = [](const TBunObject& System) {
        // AsSystem takes a non-const object, hence the cast; the system is only asked for its
        // occupant count.
        return AsSystem(const_cast<TBunObject&>(System)).Occupants->GetCount();
    };
    hooks.SetHouseRoofArea = [](TBunObject& System, float Area) { AsSystem(System).SetHouseRoofArea(Area); };
    hooks.UpdateStormwaterRainfall = [](TBunObject& System) { AsSystem(System).UpdateStormwaterRainfall(); };
}

}  // namespace zor
