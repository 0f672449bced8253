/*
 * Fills the program's table of loaders and its table of object hooks with lighting functions, so
 * that callers reach lighting through TBunObject references without naming TLighting. Hooks that
 * take an object cast it back with a check and throw InternalError when it is something else.
 * Storing the functions loads no lighting table; that happens when a caller runs one of the stored
 * loaders.
 */
#include "lighting/lightingmodule.h"

#include <type_traits>

#include "building/modulehooks.h"
#include "config/globals.h"
#include "emissions/co2emissions.h"
#include "lighting/lighting.h"
#include "lighting/lightingtables.h"

namespace zor {

namespace {

// The building model hands back only objects the lighting module made.
template <class Object>
auto& AsLighting(Object& object) {
    using Lighting = std::conditional_t<std::is_const_v<Object>, const TLighting, TLighting>;
    auto* lighting = dynamic_cast<Lighting*>(&object);
    if (!lighting)
        throw InternalError("Internal error: lighting module - " + object.ClassName() + " is no lighting object");
    return *lighting;
}

// The getter is a template argument, so each instance is a plain function with no captured state
// and can be stored in a hook directly.
template <float (TLighting::*Figure)() const>
float FigureOf(const TBunObject& object) {
    return (AsLighting(object).*Figure)();
}

}  // namespace

void InstallLightingModule() {
    InstallCO2Emissions();
    ModuleLibraryLoaders& loaders = ModuleLoaders();
    loaders.LoadLightingLibrary = [] { LoadLightingLibrary(); };
    loaders.FreeLightingLibrary = [] { FreeLightingLibrary(); };
    loaders.LoadLightingZoneTypes = [] { LoadLightingZoneTypes(); };
    loaders.LoadLightingLampTypes = [] { LoadLightingLampTypes(); };
    loaders.LoadLightingLuminousEfficacies = [] { LoadLightingLuminousEfficacies(); };
    loaders.FreeLightingZoneTypes = [] { FreeLightingZoneTypes(); };
    loaders.FreeLightingLampTypes = [] { FreeLightingLampTypes(); };
    loaders.FreeLightingLuminousEfficacies = [] { FreeLightingLuminousEfficacies(); };

    ModuleObjectHooks& hooks = ModuleHooks();
    // The caller receives ownership of the new object through the unique_ptr.
    hooks.CreateLighting = [](Component* Zone, bool AInit) -> std::unique_ptr<TBunObject> {
        return TLighting::make(Zone, AInit);
    };
    hooks.GetliZoneType = [](const TBunObject& Lighting) { return AsLighting(Lighting).GetliZoneType(); };
    hooks.SetliZoneType = [](TBunObject& Lighting, int ZoneType) {
        AsLighting(Lighting).SetliZoneType(ZoneType);
    };
    hooks.GetliArea = FigureOf<&TLighting::GetliArea>;
    hooks.GetliEffectiveZoneWattage = FigureOf<&TLighting::GetliEffectiveZoneWattage>;
    hooks.GetliAnnualEnergyConsumed = FigureOf<&TLighting::GetliAnnualEnergyConsumed>;
    hooks.GetliAnnualCO2Consumed = FigureOf<&TLighting::GetliAnnualCO2Consumed>;
    hooks.GetliPlannedAnnualEnergyConsumed = FigureOf<&TLighting::GetliPlannedAnnualEnergyConsumed>;
    // The table is fetched on each call, so the answer follows the table loaded at that moment; it
    // is 0 while that table is absent.
    hooks.LightingZoneTypeIDByName = [](const std::string& Name) {
        return LightingSelectionIDByName(LightingTables().ZoneTypes.get(), Name);
    };
}

}  // namespace zor
