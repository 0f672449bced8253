/*
 * Passes calls from the building model to whatever functions the modules have installed in one
 * shared set of hooks. Each wrapper fetches the set, tests its hook and either calls it or falls
 * back to an empty result. The set is created empty on first use, so the wrappers can be called
 * before anything is installed.
 */
#include "building/modulehooks.h"

#include "config/globals.h"

namespace zor {

ModuleObjectHooks& ModuleHooks() {
    // A reference to the program's own slot, so that the set made below is stored there and later
    // calls find the same one.
    std::shared_ptr<ModuleObjectHooks>& slot = ModuleLoaders().Objects;
    if (!slot) slot = std::make_shared<ModuleObjectHooks>();
    return *slot;
}

bool ModuleAvailable(TModuleTypes Type) {
    const ModuleObjectHooks& h = ModuleHooks();
    switch (Type) {
        case mtLighting: return static_cast<bool>(h.CreateLighting);
        case mtHotwater: return static_cast<bool>(h.CreateHotwaters);
        case mtWater: return static_cast<bool>(h.CreateWaterSystem);
        case mtEmbodied:
            // All three factories are required; with one missing the module counts as unavailable,
            // although the Make functions below still test their own factory alone.
            return h.CreateEmbodieds && h.CreateEmbodiedInputs && h.CreateEmbodiedWindowDatas;
        case mtNone: return false;
        default: return true;
    }
}

namespace {
// An empty std::function would throw when called, hence the test; R() is a null unique_ptr for the
// types used here.
template <class R, class F, class... A>
R MakeIf(const F& factory, A... args) {
    return factory ? factory(args...) : R();
}
}  // namespace

std::unique_ptr<TBunObject> MakeWaterSystem(Component* Owner, bool AInit) {
    return MakeIf<std::unique_ptr<TBunObject>>(ModuleHooks().CreateWaterSystem, Owner, AInit);
}
std::unique_ptr<TBunList> MakeHotwaters(Component* Owner) {
    return MakeIf<std::unique_ptr<TBunList>>(ModuleHooks().CreateHotwaters, Owner);
}
std::unique_ptr<TBunList> MakeEmbodieds(Component* Owner) {
    return MakeIf<std::unique_ptr<TBunList>>(ModuleHooks().CreateEmbodieds, Owner);
}
std::unique_ptr<TBunList> MakeEmbodiedInputs(Component* Owner) {
    return MakeIf<std::unique_ptr<TBunList>>(ModuleHooks().CreateEmbodiedInputs, Owner);
}
std::unique_ptr<TBunList> MakeEmbodiedWindowDatas(Component* Owner) {
    return MakeIf<std::unique_ptr<TBunList>>(ModuleHooks().CreateEmbodiedWindowDatas, Owner);
}
std::unique_ptr<TBunObject> MakeLighting(Component* Zone, bool AInit) {
    return MakeIf<std::unique_ptr<TBunObject>>(ModuleHooks().CreateLighting, Zone, AInit);
}

void LoadRainfallFile(const std::string& FileName) {
    if (const auto& f = ModuleHooks().LoadRainfallFile) f(FileName);
}

int WaterOccupantCount(const TBunObject* WaterSystem) {
    const auto& f = ModuleHooks().WaterOccupantCount;
    // A null water system also gives 0, because the hook takes a reference.
    return WaterSystem && f ? f(*WaterSystem) : 0;
}

void SetHouseRoofArea(TBunObject* WaterSystem, float Area) {
    if (const auto& f = ModuleHooks().SetHouseRoofArea; WaterSystem && f) f(*WaterSystem, Area);
}

void UpdateStormwaterRainfall(TBunObject* WaterSystem) {
    if (const auto& f = ModuleHooks().UpdateStormwaterRainfall; WaterSystem && f) f(*WaterSystem);
}

void LoadHotwaterClimateZoneList(int Kind, std::vector<std::string>& List) {
    // Emptied before the hook is tested, so without a hook the caller gets an empty list and no
    // leftovers.
    List.clear();
    if (const auto& f = ModuleHooks().LoadHotwaterClimateZoneList) f(Kind, List);
}

void CheckShowerOrBath(const TBunList* Hotwaters) {
    // The pointer is handed on untested, so an installed hook has to cope with a null list.
    if (const auto& f = ModuleHooks().CheckShowerOrBath) f(Hotwaters);
}

int LightingSelectionIDByName(const std::string& Name) {
    const auto& f = ModuleHooks().LightingZoneTypeIDByName;
    return f ? f(Name) : 0;
}

}  // namespace zor
