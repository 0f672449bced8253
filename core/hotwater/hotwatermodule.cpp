/*
 * Fills the program's loader and hook tables with callbacks that forward to the hot-water code, so
 * the building model handles hot-water lists only as TBunList. The callbacks run when they are
 * called later; installing them reads no hot-water table.
 */
#include "hotwater/hotwatermodule.h"

#include "building/modulehooks.h"
#include "config/globals.h"
#include "emissions/co2emissions.h"
#include "hotwater/hotwaters.h"
#include "hotwater/hotwatertables.h"

namespace zor {

void InstallHotwaterModule() {
    InstallCO2Emissions();
    ModuleLibraryLoaders& loaders = ModuleLoaders();
    loaders.LoadHotwaterLibrary = [] { LoadHotwaterLibrary(); };
    loaders.FreeHotwaterLibrary = [] { FreeHotwaterLibrary(); };

    ModuleObjectHooks& hooks = ModuleHooks();
    hooks.LoadHotwaterClimateZoneList = [](int Zone, std::vector<std::string>& List) {
        ReadHotwaterClimateZoneList(Zone, List);
    };
    hooks.CreateHotwaters = [](Component* Owner) -> std::unique_ptr<TBunList> { return THotwaters::make(Owner, true); };
    // The cast also yields null for a null List, and CheckShowerOrBath returns early on null.
    hooks.CheckShowerOrBath = [](const TBunList* List) {
        // The building model hands back only lists the module made; anything else counts as absent.
        THotwaters::CheckShowerOrBath(dynamic_cast<const THotwaters*>(List));
    };
}

}  // namespace zor
