// A zone's lighting objects: made while the lighting module is in use and the zone type is lit
// (two for Living/Kitchen), streamed after the zone's lists, and switched on for the project when a
// zone of an older program needs them.
#include "building/modulehooks.h"
#include "building/project.h"
#include "building/zone.h"
#include "objects/bunobject.h"

namespace zor {

namespace {

// Keeps a zone's two lighting objects in step with its type and with the project's list of active
// modules. CreateLighting, AddModule and CreateKitchenLighting make missing objects and leave
// existing ones in place; the Free methods drop them. WriteModules and ReadModules pass the stream
// to the objects that exist, main before kitchen, so the objects must have been created before
// reading.
constexpr const char* kLighting = "mtLighting";

// Does nothing without an object or without the module's hook, so callers need not test for
// either.
void SetZoneType(TBunObject* Lighting, const char* TypeName) {
    const auto& set = ModuleHooks().SetliZoneType;
    if (Lighting && set) set(*Lighting, LightingSelectionIDByName(TypeName));
}

}  // namespace

ModuleList* TZone::StoredModules() const {
    auto* project = dynamic_cast<TProject*>(GetProject());
    return project ? &project->StoredModules : nullptr;
}

const ModuleList* TZone::UnusedModules() const {
    auto* project = dynamic_cast<TProject*>(GetProject());
    return project ? &project->UnusedModules : nullptr;
}

// Living/Kitchen is answered before the lookup by type name, because its two objects use the
// separate names Living and Kitchen. For other types, selection ID 0 means unlit.
bool TZone::HasLighting() const {
    if (znType == ztNone) return false;
    if (znType == ztLivingKitchen) return true;
    const auto index = static_cast<std::size_t>(znType);
    return index < gZoneTypeNames.size() && LightingSelectionIDByName(gZoneTypeNames[index]) != 0;
}

void TZone::SetLightingZoneTypes() {
    SetZoneType(Lighting.get(), "Living");
    SetZoneType(KitchenLighting.get(), "Kitchen");
}

void TZone::CreateLighting() {
    const bool on = Program().UsingLighting;
    if (!TConfigModules::ModuleIsPresent(on, znModules, LightingVersion, StoredVersion, kLighting) || !HasLighting())
        return;
    const bool init = TConfigModules::ModuleIsNew(on, znModules, LightingVersion, StoredVersion, kLighting);
    // Existing objects are kept, so a repeated call does not discard their data.
    if (!Lighting) Lighting = MakeLighting(this, init);
    if (IsLivingKitchen()) {
        if (!KitchenLighting) KitchenLighting = MakeLighting(this, init);
        SetLightingZoneTypes();
    }
    // Without the module's factory no object can be made, and none is expected.
    if (!Lighting && ModuleAvailable(mtLighting)) throw ZorError("Zone for lighting but FznLighting not created!!!");
}

void TZone::CreateKitchenLighting() {
    if (!IsLivingKitchen() || KitchenLighting) return;
    KitchenLighting = MakeLighting(this, true);
    SetLightingZoneTypes();
}

// For use after a change of zone type: both objects go once the new type is unlit.
void TZone::FreeLightingIfUnlit() {
    if (!Lighting || HasLighting()) return;
    Lighting.reset();
    KitchenLighting.reset();
}

void TZone::FreeKitchenLighting() { KitchenLighting.reset(); }

void TZone::AddModule(const std::string& Name, bool Init) {
    if (!AnsiSameText(Name, kLighting)) return;
    ModuleList* active = StoredModules();
    // The module is activated before the object is made and taken off the list again below if none
    // results.
    if (active) ConfigModules().AddModule(kLighting, *active);
    if (HasLighting() && !Lighting) {
        Lighting = MakeLighting(this, Init);
        if (Lighting && IsLivingKitchen()) {
            if (!KitchenLighting) KitchenLighting = MakeLighting(this, Init);
            SetLightingZoneTypes();
        }
    }
    // A zone that holds no lighting object does not keep the module on.
    if (!Lighting && active) ConfigModules().RemoveModule(kLighting, *active);
}

void TZone::AddModulesForVersion(int Version) {
    if (Version < LightingVersion) return;
    if (ModuleList* active = StoredModules()) ConfigModules().AddModule(kLighting, *active);
}

void TZone::AttachModules() { CreateLighting(); }

void TZone::WriteModules(MemoryStream& Stream, bool Deep) {
    if (!TConfigModules::Holds(znModules, kLighting)) return;
    // A module the project lists as unused is not written, even if the zone still holds its
    // objects.
    if (const ModuleList* dropped = UnusedModules(); dropped && TConfigModules::Holds(*dropped, kLighting)) return;
    if (Lighting) Lighting->WriteToStream(Stream, Deep);
    if (KitchenLighting) KitchenLighting->WriteToStream(Stream, Deep);
}

void TZone::ReadModules(MemoryStream& Stream, bool Deep) {
    // Returns before touching the stream when an older zone does not list the module, so the
    // position stays right for the data that follows.
    if (StoredVersion < LightingVersion && !TConfigModules::Holds(znModules, kLighting)) return;
    if (Lighting) Lighting->ReadFromStream(Stream, Deep);
    if (KitchenLighting) KitchenLighting->ReadFromStream(Stream, Deep);
}

}  // namespace zor
