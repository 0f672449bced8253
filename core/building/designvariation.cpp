/*
 * Builds a design variation, saves it and loads it again. AfterCreate makes the zones, the eight
 * construction lists and the other parts it owns; the stream methods then visit those parts in one
 * fixed order, with the optional modules last. On loading, the version found in the stream decides
 * which blocks are read, module objects are attached before their data is read, and glazed
 * constructions may be refreshed from their libraries. The module names kept in dvModules are a
 * record of which optional objects exist, rebuilt by UpdateModuleLists. Several steps also use the
 * owning project, and skip that work when there is none.
 */
#include "building/designvariation.h"

#include <algorithm>

#include "building/modulehooks.h"
#include "building/project.h"
#include "building/shading.h"
#include "building/zone.h"
#include "config/configuration.h"
#include "constructions/constructionlist.h"
#include "constructions/windowlibrary.h"
#include "platform/paths.h"

namespace zor {

// Follows the order of dvRatingMode's registered names, rmRating before rmNonRating.
const std::array<const char*, 2> gRatingModeNames = {"Rating", "Non-Rating"};

ZOR_REGISTER_CLASS(TDesignVariation) {
    p.Enumeration("dvLastUsedConstructionType", &TDesignVariation::dvLastUsedConstructionType, "TConstructionType",
                  {"ctExternalWall", "ctWindow", "ctDoor", "ctFloorCeiling", "ctInternalWall", "ctRoof", "ctSkylight",
                   "ctRoofWindow"});
    p.Integer("dvLastEditedZoneIndex", &TDesignVariation::dvLastEditedZoneIndex);
    p.StringList("dvDescription", &TDesignVariation::dvDescription);
    p.Float("dvFamily", &TDesignVariation::dvFamily);
    p.String("dvOutputFile", &TDesignVariation::dvOutputFile);
    // The default equals the 100 that InitObject sets. Change both together, or an object read
    // without this property would disagree with a new one.
    p.Integer("dvWinSetback", &TDesignVariation::dvWinSetback).Default(100);
    p.Enumeration("dvRatingMode", &TDesignVariation::dvRatingMode, "TRatingModeTypes", {"rmRating", "rmNonRating"});
    p.Enumeration("dvVentilationModel", &TDesignVariation::dvVentilationModel, "TVentModelTypes",
                  {"vmSimple", "vmNetwork"});
    p.Boolean("dvDeleteScratch", &TDesignVariation::dvDeleteScratch);
    p.Enumeration("dvLastElementType", &TDesignVariation::dvLastElementType, "TElementType",
                  {"etExternalWalls", "etInternalWalls", "etFloors", "etCeilings", "etRoofs"});
    p.Integer("dvLastElementZone", &TDesignVariation::dvLastElementZone);
    p.Integer("dvLastShadingScheme", &TDesignVariation::dvLastShadingScheme);
    p.Boolean("dvCheckedOK", &TDesignVariation::dvCheckedOK);
    p.String("dvTemperatureFile", &TDesignVariation::dvTemperatureFile);
    p.Float("dvNeutralTemperature", &TDesignVariation::dvNeutralTemperature);
    p.Float("dvNumOccupants", &TDesignVariation::dvNumOccupants);
    p.StringList("dvModules", &TDesignVariation::dvModules);
}

TDesignVariation::~TDesignVariation() {
    // The comparison matters: freeing a variation that is not current must leave the current one
    // in place.
    if (CurrentDV() == this) CurrentDV() = nullptr;
    // A variation freed in the middle of a calculation must not stay the splits' host.
    if (Program().ConstructionHost == this) SetCalculationHost(nullptr);
}

void TDesignVariation::InitObject() {
    inherited::InitObject();
    dvWinSetback = 100;
    dvRatingMode = rmRating;
    dvVentilationModel = vmNetwork;
    dvDeleteScratch = false;
    dvNeutralTemperature = 0;
}

// Makes the owned parts in an order that matters: the construction lists come before the walls and
// floors that point into them. With init false the object is about to be read from a stream, but
// the parts must exist all the same, since ReadFromStream fills them without creating them.
void TDesignVariation::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    boExtCode = CurrentVersion;
    Zones = TZones::make(this);
    // Walls, doors and roofs share a list class, as do the glazed kinds. The index is what tells
    // them apart, and it has to agree with the casts in the typed getters below.
    ConstructionLists[ctExternalWall] = TCnsExternals::make(this);
    ConstructionLists[ctWindow] = TCnsGlazeds::make(this);
    ConstructionLists[ctDoor] = TCnsExternals::make(this);
    ConstructionLists[ctFloorCeiling] = TCnsDividings::make(this);
    ConstructionLists[ctInternalWall] = TCnsDividings::make(this);
    ConstructionLists[ctRoof] = TCnsExternals::make(this);
    ConstructionLists[ctSkylight] = TCnsGlazeds::make(this);
    ConstructionLists[ctRoofWindow] = TCnsGlazeds::make(this);
    std::array<TConstructions*, 8> lists{};
    for (std::size_t i = 0; i < lists.size(); ++i) lists[i] = ConstructionLists[i].get();
    // The bands are shared out over all eight lists at once, so this has to wait until the last of
    // them exists.
    AssignConstructionNumberBands(lists, Program().Limits);
    InternalWalls = TElmInternalWalls::make(this);
    // PrimaryConstructions is a plain pointer to a list this variation owns, so that list must not
    // be replaced while the walls use it.
    InternalWalls->PrimaryConstructions = InternalWallConstructions();
    FloorCeilings = TElmFloorCeilings::make(this);
    FloorCeilings->PrimaryConstructions = FloorCeilingConstructions();
    Shadings = TShadings::make(this);
    // A variation about to be read takes them from the stream: made like it, they draw no codes.
    Ventilation = TVentilation::make(this, init);
    Thermostat = TThermostat::make(this, init);
    // Without a project, the climate zone, state and ground reflectance are not set here, and the
    // temperature file name is built from an empty project name.
    auto* project = dynamic_cast<TProject*>(GetProject());
    if (project) {
        ClimateZone = project->prClimateZone;
        ClientState = project->prClientState;
        GroundReflectance = project->prGroundReflectance;
    }
    dvLastUsedConstructionType = ctExternalWall;
    dvLastElementType = etExternalWalls;
    dvLastElementZone = -1;
    dvCheckedOK = false;
    dvNumOccupants = 0;
    dvTemperatureFile = TemperatureFileName(project ? project->FileName : std::string(), boName);
    for (int t = ctExternalWall; t <= ctRoofWindow; ++t)
        dvLastUsedLibraryFile[static_cast<std::size_t>(t)] = ConfiguredLibraryName(static_cast<TConstructionType>(t));
    dvLastEditedConstructionIndex.fill(0);
    Program().gLastEmbodiedTotal = -9999.0f;
}

// The range is tested before the type becomes an array index, so a wrong value throws instead of
// reading past the eight lists.
TConstructions* TDesignVariation::Constructions(TConstructionType Type) const {
    if (Type < ctExternalWall || Type > ctRoofWindow)
        throw InternalError("Internal error: TDesignVariation.Constructions - type " + std::to_string(Type));
    return ConstructionLists[static_cast<std::size_t>(Type)].get();
}

namespace {
template <class L>
L* TypedList(const TDesignVariation& dv, TConstructionType type) {
    // An unchecked cast: L must be the class AfterCreate made for this type.
    return static_cast<L*>(dv.Constructions(type));
}
}  // namespace

TCnsExternals* TDesignVariation::ExternalWallConstructions() const { return TypedList<TCnsExternals>(*this, ctExternalWall); }
TCnsGlazeds* TDesignVariation::WindowConstructions() const { return TypedList<TCnsGlazeds>(*this, ctWindow); }
TCnsExternals* TDesignVariation::DoorConstructions() const { return TypedList<TCnsExternals>(*this, ctDoor); }
TCnsDividings* TDesignVariation::FloorCeilingConstructions() const {
    return TypedList<TCnsDividings>(*this, ctFloorCeiling);
}
TCnsDividings* TDesignVariation::InternalWallConstructions() const {
    return TypedList<TCnsDividings>(*this, ctInternalWall);
}
TCnsExternals* TDesignVariation::RoofConstructions() const { return TypedList<TCnsExternals>(*this, ctRoof); }
TCnsGlazeds* TDesignVariation::SkylightConstructions() const { return TypedList<TCnsGlazeds>(*this, ctSkylight); }
TCnsGlazeds* TDesignVariation::RoofWindowConstructions() const { return TypedList<TCnsGlazeds>(*this, ctRoofWindow); }

std::string TDesignVariation::ConfiguredLibraryName(TConstructionType Type) {
    const ProgramContext& program = Program();
    if (!program.Configuration) return {};
    return program.Configuration->LibraryNames[static_cast<std::size_t>(Type)];
}

// Keeps the stored name if that file exists in the library folder. Otherwise windows, skylights
// and roof windows are resolved from the stored and configured names and their extension, while
// the other five types take the configured library: a roof whose stored library is missing gets
// the configured roof library.
std::string TDesignVariation::RefreshLibraryName(TConstructionType Type, const std::string& StoredName) const {
    if (!StoredName.empty()) {
        try {
            if (FileExists(CheckedJoin(Program().LibraryDirectory, StoredName))) return StoredName;
        } catch (const UnsafePathError&) {
            // A name that would leave the library folder counts as missing.
        }
    }
    const std::string configured = ConfiguredLibraryName(Type);
    switch (Type) {
        case ctWindow: return ResolveLibraryFileName(StoredName, configured, ".WIN", false);
        case ctSkylight: return ResolveLibraryFileName(StoredName, configured, ".SKY", false);
        case ctRoofWindow: return ResolveLibraryFileName(StoredName, configured, ".RWI", false);
        default: return configured;
    }
}

namespace {

TProject* OwningProject(const TDesignVariation& dv) { return dynamic_cast<TProject*>(dv.GetProject()); }

// The project's extra modules; a variation outside a project switches modules on for nobody.
ModuleList& StoredModulesOf(TDesignVariation& dv, ModuleList& scratch) {
    // The result refers either to the project's list or to scratch, so scratch has to stay alive
    // as long as the result is used.
    TProject* project = OwningProject(dv);
    return project ? project->StoredModules : scratch;
}

[[noreturn]] void ThrowUnavailable(const char* module) {
    throw StreamError("The project holds data of the module " + std::string(module) +
                      ", which this program does not provide");
}

// The warning of a glazed list refreshed from its library.
const char* RefreshWarning(TConstructionType type) {
    switch (type) {
        case ctWindow: return "Construction window has been updated with the latest library";
        case ctSkylight: return "Construction skylight has been updated with the latest library";
        default: return "Construction roof window has been updated with the latest library";
    }
}

}  // namespace

// The order of the blocks is the file format: a change here needs the same change in
// ReadFromStream and a version test for older files. A shallow write ends after the result word.
void TDesignVariation::WriteToStream(MemoryStream& Stream, bool Deep) {
    WriteComponent(Stream, *this);
    // Readers skip the word; the byte before the result decides.
    Stream.WriteInt32(Result ? 1 : 0);
    if (!Deep) return;
    for (int t = ctExternalWall; t <= ctRoofWindow; ++t) {
        const auto i = static_cast<std::size_t>(t);
        // Filling an empty name changes the variation itself and not just the stream, so writing
        // is not free of side effects.
        if (dvLastUsedLibraryFile[i].empty()) dvLastUsedLibraryFile[i] = ConfiguredLibraryName(static_cast<TConstructionType>(t));
        Stream.WriteInt32(dvLastEditedConstructionIndex[i]);
        Stream.WriteAnsiText(dvLastUsedLibraryFile[i]);
    }
    Zones->WriteToStream(Stream, Deep);
    for (auto& list : ConstructionLists) list->WriteToStream(Stream, Deep);
    InternalWalls->WriteToStream(Stream, Deep);
    FloorCeilings->WriteToStream(Stream, Deep);
    Shadings->WriteToStream(Stream, Deep);
    Ventilation->WriteToStream(Stream, Deep);
    // This byte tells the reader whether a result block follows; without it the thermostat data
    // would be taken for a result.
    Stream.WriteByte(Result ? 1 : 0);
    if (Result) Result->WriteToStream(Stream, true);
    Thermostat->WriteToStream(Stream, Deep);
    WriteModules(Stream, Deep);
}

void TDesignVariation::ReadFromStream(MemoryStream& Stream, bool Deep) {
    // ReadComponent replaces boExtCode with the version in the stream. That number moves to
    // StreamVersion for the rest of the load, and the object's own version is put back at the end,
    // also after a failure.
    const int ownVersion = boExtCode;
    TProject* project = OwningProject(*this);
    try {
        ReadComponent(Stream, *this);
        StreamVersion = boExtCode;
        const int V = StreamVersion;
        Stream.ReadInt32();  // the result word
        if (Deep) {
            // Streams below version 2 hold seven entries. The eighth, for roof windows, then
            // starts at index 0 with the configured library, and nothing is read for it.
            const int entries = V < 2 ? 7 : 8;
            for (int t = 0; t < 8; ++t) {
                const auto i = static_cast<std::size_t>(t);
                const auto type = static_cast<TConstructionType>(t);
                if (t < entries) {
                    dvLastEditedConstructionIndex[i] = Stream.ReadInt32();
                    dvLastUsedLibraryFile[i] = RefreshLibraryName(type, Stream.ReadAnsiText());
                } else {
                    dvLastEditedConstructionIndex[i] = 0;
                    dvLastUsedLibraryFile[i] = ConfiguredLibraryName(type);
                }
            }
            Zones->ReadFromStream(Stream, Deep);
            for (int t = ctExternalWall; t <= ctRoofWindow; ++t) {
                TConstructions& list = *ConstructionLists[static_cast<std::size_t>(t)];
                list.ReadFromStream(Stream, Deep);
                // Not streamed: the editors rely on it.
                for (TBunObject* item : list) static_cast<TConstruction*>(item)->ConstructionType = static_cast<TConstructionType>(t);
                // Nor is whether bridging counts, which the layer editor sets from the rating mode
                // when it shows a construction: set it here as it would, so the deck of a reopened
                // project does not depend on which constructions were shown.
                for (TBunObject* item : list) static_cast<TConstruction*>(item)->SetLayerEditFlag(!IsRatingMode());
            }
            // Needs the zones and the constructions in place, because changed codes are carried
            // over to windows and skylights. In auditor mode the constructions stay as they were
            // stored.
            if (!Program().IsAuditor) RefreshGlazedConstructions();
            InternalWalls->ReadFromStream(Stream, Deep);
            FloorCeilings->ReadFromStream(Stream, Deep);
            Shadings->ReadFromStream(Stream, Deep);
            Ventilation->ReadFromStream(Stream, Deep);
            Result.reset();
            if (Stream.ReadByte() == 1) {
                Result = TResult::make(this, false);
                Result->ReadFromStream(Stream, true);
            }
            // Streams below version 3 have no thermostat block; reading one would consume the
            // bytes that follow. The defaults are set further down, provided the climate zone is
            // known.
            if (V > 2) Thermostat->ReadFromStream(Stream, Deep);
            // Called for its side effect: the floors are loaded by now, so a stored occupant
            // number of 0 can be replaced by one worked out from the floor area.
            GetNumOccupants();
            // These three steps depend on each other: the module names are completed first, then
            // the objects for them are made, and then their data is read. Without a project,
            // dvModules itself receives the names.
            ConfigModules().AddModulesForVersion(V, StoredModulesOf(*this, dvModules));
            AttachModules();
            ReadModules(Stream, Deep, V);
            if (project) {
                project->SetprClimateZone(project->prClimateZone);
                if (project->prClimateZone != -1) {
                    LoadOccupancyAndNeutralTemp(false);
                    if (V < 3 || Thermostat->thCoolingDaytimeUsage == 0) SetDefaultThermostat();
                }
            }
        }
    } catch (...) {
        // The exception goes on to the caller, but the file name and version are restored first,
        // so that the half-read object does not keep values from the stream.
        dvTemperatureFile = TemperatureFileName(project ? project->FileName : std::string(), boName);
        boExtCode = ownVersion;
        throw;
    }
    // The stored name is replaced by one built from the project's present file name, so a project
    // that was moved or renamed does not go on using its former temperature file.
    dvTemperatureFile = TemperatureFileName(project ? project->FileName : std::string(), boName);
    boExtCode = ownVersion;
}

// Updates the glazed lists from their libraries and then corrects the elements that refer to them.
// If construction 12 became 15, the map holds 12 to 15 and windows using 12 are switched over;
// leaving this out would point them at another construction or none.
void TDesignVariation::RefreshGlazedConstructions() {
    TProject* project = OwningProject(*this);
    for (TConstructionType type : {ctWindow, ctSkylight, ctRoofWindow}) {
        auto* list = static_cast<TCnsGlazeds*>(Constructions(type));
        if (list->RefreshFromLibraries()) {
            if (project) project->LibraryRefreshed = true;
            AddWarningOnce(RefreshWarning(type));
        }
        std::vector<std::pair<std::string, int>> changes;
        list->GetCodeChanges(changes);
        ConstructionCodeMap map;
        // The previous code arrives as text, and std::stoi throws if it does not begin with a
        // number.
        for (const auto& [previous, current] : changes) map[std::stoi(previous)] = current;
        for (TBunObject* item : *Zones) {
            auto* zone = static_cast<TZone*>(item);
            if (type == ctWindow)
                zone->ExternalWalls->RemapWindowConstructions(map);
            else
                zone->Roofs->RemapSkylightConstructions(map, type == ctSkylight ? TSkylightType::stNormal : TSkylightType::stRoofWindow);
        }
    }
}

// Creates the objects of modules that are switched on or held by the data. Objects that already
// exist are kept, so a second call does not discard their contents.
void TDesignVariation::AttachModules() {
    const ProgramContext& program = Program();
    const int V = StreamVersion;
    TProject* project = OwningProject(*this);
    if (!Hotwaters && TConfigModules::ModuleIsPresent(program.UsingHotwater, dvModules, 4, V, "mtHotwater")) {
        Hotwaters = MakeHotwaters(this);
        if (Hotwaters && project) project->LoadHotwaterClimateZones();
    }
    if (!WaterSystem && TConfigModules::ModuleIsPresent(program.UsingWater, dvModules, 5, V, "mtWater")) {
        // A water system the stream has no data for is made with its initial values, and
        // NewModuleObjects records that something was added to the loaded project.
        const bool isNew = TConfigModules::ModuleIsNew(program.UsingWater, dvModules, 5, V, "mtWater");
        WaterSystem = MakeWaterSystem(this, isNew);
        if (WaterSystem && isNew) NewModuleObjects = true;
    }
    if (program.UsingEmbodied || TConfigModules::Holds(dvModules, "mtEmbodied")) {
        if (!Embodieds) Embodieds = MakeEmbodieds(this);
        if (!EmbodiedInputs) EmbodiedInputs = MakeEmbodiedInputs(this);
        if (!EmbodiedWindowDatas) EmbodiedWindowDatas = MakeEmbodiedWindowDatas(this);
    }
}

// Switches a module on for a variation already in use. The name goes into the project's stored
// modules, or into a list dropped on return if there is no project. dvModules is not touched;
// UpdateModuleLists enters the name there.
void TDesignVariation::AddModule(const std::string& Name, bool AInit) {
    ModuleList scratch;
    ConfigModules().AddModule(Name, StoredModulesOf(*this, scratch));
    if (Name == "mtHotwater") {
        if (!Hotwaters) Hotwaters = MakeHotwaters(this);
        if (TProject* project = OwningProject(*this); project && Hotwaters) project->LoadHotwaterClimateZones();
    } else if (Name == "mtWater") {
        if (!WaterSystem) WaterSystem = MakeWaterSystem(this, AInit);
    } else if (Name == "mtEmbodied") {
        // The three lists exist together: the take-off and the total need all of them.
        if (!Embodieds) Embodieds = MakeEmbodieds(this);
        if (!EmbodiedInputs) EmbodiedInputs = MakeEmbodiedInputs(this);
        if (!EmbodiedWindowDatas) EmbodiedWindowDatas = MakeEmbodiedWindowDatas(this);
    }
}

void TDesignVariation::WriteModules(MemoryStream& Stream, bool Deep) {
    TProject* project = OwningProject(*this);
    // A module is written if dvModules lists it and the project has not marked it as unused, so
    // dropping a module leaves its data out of the stream while the object stays in memory.
    const auto wanted = [&](const char* name) {
        return TConfigModules::Holds(dvModules, name) && !(project && TConfigModules::Holds(project->UnusedModules, name));
    };
    if (wanted("mtHotwater") && Hotwaters) Hotwaters->WriteToStream(Stream, Deep);
    if (wanted("mtWater") && WaterSystem) WaterSystem->WriteToStream(Stream, Deep);
    if (wanted("mtEmbodied") && EmbodiedInputs) {
        const ModuleObjectHooks& hooks = ModuleHooks();
        // The inputs are worked out again just before they are written, so the stream matches the
        // building as it is now.
        if (hooks.CalcEmbodiedInputs) hooks.CalcEmbodiedInputs(*this);
        if (Embodieds && hooks.SaveEmbodiedUserData && Program().Configuration)
            hooks.SaveEmbodiedUserData(*Embodieds, Program().Configuration->LIB_EmbodiedCO2, 0);
        EmbodiedInputs->WriteToStream(Stream, Deep);
    }
}

void TDesignVariation::ReadModules(MemoryStream& Stream, bool Deep, int Version) {
    // Streams above version 3 are read with a hot water block and those above version 4 with a
    // water block too. Below that, the name in dvModules decides: version 4 has the first, and the
    // second only if listed.
    const bool hotwaterBlock = Version > 3 || TConfigModules::Holds(dvModules, "mtHotwater");
    if (hotwaterBlock) {
        // A block with no object to read it cannot be stepped over, and the blocks after it would
        // be misread, so loading ends with an exception.
        if (!Hotwaters) ThrowUnavailable("mtHotwater");
        Hotwaters->ReadFromStream(Stream, Deep);
    }
    const bool waterBlock = Version > 4 || TConfigModules::Holds(dvModules, "mtWater");
    if (waterBlock && !WaterSystem) ThrowUnavailable("mtWater");
    if (WaterSystem) {
        if (waterBlock) WaterSystem->ReadFromStream(Stream, Deep);
        // Done for a newly made water system as well as for one just read. The roof area and the
        // rainfall are set before the stormwater update, which comes last.
        SetHouseRoofArea(WaterSystem.get(), HouseRoofArea());
        if (TProject* project = OwningProject(*this)) project->LoadRainfall();
        UpdateStormwaterRainfall(WaterSystem.get());
    }
    if (TConfigModules::Holds(dvModules, "mtEmbodied")) {
        if (!EmbodiedInputs) ThrowUnavailable("mtEmbodied");
        EmbodiedInputs->ReadFromStream(Stream, Deep);
    }
    const ModuleObjectHooks& hooks = ModuleHooks();
    const std::string library = Program().Configuration ? Program().Configuration->LIB_EmbodiedCO2 : std::string();
    if (Embodieds && hooks.LoadEmbodiedData) {
        hooks.LoadEmbodiedData(*Embodieds, library, 1, Deep);
        hooks.LoadEmbodiedData(*Embodieds, library, 0, Deep);
    }
    if (EmbodiedWindowDatas && hooks.LoadEmbodiedWindowDatas && Program().ConfigLibrary)
        hooks.LoadEmbodiedWindowDatas(*EmbodiedWindowDatas, Program().ConfigLibrary->libEmbodiedWindowLookUpTable, Deep);
}

// Rebuilds the module names from the objects that exist, leaving out those the project has
// dropped. An empty hot water or embodied input list does not count as a module, while a water
// system counts as soon as it exists.
void TDesignVariation::UpdateModuleLists() {
    TProject* project = OwningProject(*this);
    const auto add = [&](TModuleTypes type) {
        if (project && TConfigModules::Holds(project->UnusedModules, TConfigModules::ModuleName(type))) return;
        TConfigModules::AddModuleName(dvModules, type);
    };
    const bool lightingDropped =
        project && TConfigModules::Holds(project->UnusedModules, TConfigModules::ModuleName(mtLighting));
    for (TBunObject* item : *Zones) {
        auto* zone = static_cast<TZone*>(item);
        // Zones keep a list of their own. It is cleared even if lighting was dropped, so no old
        // entry remains.
        zone->znModules.clear();
        if (zone->Lighting && !lightingDropped) TConfigModules::AddModuleName(zone->znModules, mtLighting);
    }
    dvModules.clear();
    if (HasLighting()) add(mtLighting);
    if (Hotwaters && Hotwaters->GetCount() > 0) add(mtHotwater);
    if (WaterSystem) add(mtWater);
    if (EmbodiedInputs && EmbodiedInputs->GetCount() > 0) add(mtEmbodied);
}

bool TDesignVariation::HasLighting() const {
    for (TBunObject* item : *Zones)
        if (static_cast<TZone*>(item)->Lighting) return true;
    return false;
}

float TDesignVariation::HouseRoofArea() const { return TotalRoofArea(); }

// One person for each 30 m² of habitable area above 40 m², held between 1 and 6: 130 m² gives 3,
// 50 m² is raised to 1 and 250 m² is cut to 6.
void TDesignVariation::CalcFamily() { dvFamily = std::clamp((HabitableFloorArea - 40.0f) / 30.0f, 1.0f, 6.0f); }

// Zero means not yet worked out. CalcFamily yields at least 1, so the calculation runs once and
// its result is kept: later changes to the floor area have no effect here until dvNumOccupants is
// set back to 0.
float TDesignVariation::GetNumOccupants() {
    if (dvNumOccupants == 0) {
        CalcFloorAreas();
        CalcFamily();
        dvNumOccupants = dvFamily;
    }
    return dvNumOccupants;
}

TZone* TDesignVariation::AddTemporaryZone(TZoneTypes ZoneType) {
    std::unique_ptr<TZone> zone = TZone::make(Zones.get(), true);
    // The count is taken before the zone is added, so with three zones present the new one is
    // called "Zone3".
    zone->boName = "Zone" + std::to_string(Zones->GetCount());
    zone->znType = ZoneType;
    zone->Temporary = ZoneType == ztTemporary;
    zone->znIsReflective = false;
    // The list takes ownership; the returned pointer is for use only while the zone stays in it.
    return static_cast<TZone*>(Zones->Add(std::move(zone)));
}
void TDesignVariation::CalcFloorAreas() {
    // The conditioned area is taken from the zones, so their own areas are brought up to date
    // first.
    FloorCeilings->CalcZoneFloorAreas();
    ConditionedFloorArea = Zones->ConditionedFloorArea();
}

// The arguments change places on the way: this method takes the kind first, the zone list takes
// the action first. Both are integers, so the compiler would not notice a mix-up.
void TDesignVariation::IterateElements(int Kind, int Action, int& Sum) { Zones->IterateElements(Action, Kind, Sum); }

ZOR_REGISTER_CLASS(TDesignVariations) {}

float TDesignVariation::CalcEmbodiedTotal() {
    const ModuleObjectHooks& hooks = ModuleHooks();
    // Gives 0 if the embodied inputs or the hook that does the calculation are absent, so a caller
    // cannot tell that from a true total of 0.
    return EmbodiedInputs && hooks.CalcEmbodiedTotal ? hooks.CalcEmbodiedTotal(*this) : 0.0f;
}

}  // namespace zor
