#pragma once
// Zones: the thermally modelled spaces of a design variation, in the order the engine numbers them.
// A zone owns its external walls (with their openings) and its roofs (with their skylights and roof
// windows), its lighting objects and, after a calculation's preparation, its occupancy; floors,
// ceilings and internal walls belong to the variation and name the zone by code.
//
// Everything that visits a zone's elements goes through TZone::IterateElements (the element
// protocol): one action (ElementAction, building/element.h) applied to the elements of one kind
// (ElementKind).
//
// Implemented in zone.cpp (data, stream, protocol, queries, the list), zoneoccupancy.cpp (the
// occupancy of a calculation), zonelighting.cpp (lighting objects and their stream block) and
// zonesums.cpp (floor areas and the sums over the zones).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "building/externalwall.h"
#include "building/occupancy.h"
#include "building/roof.h"
#include "config/configmodules.h"
#include "config/globals.h"
#include "objects/bunobject.h"

namespace zor {

class TConstructions;
class TDesignVariation;
class TElements;

enum TZoneTypes {
    ztNone,
    ztLiving,
    ztBedroom,
    ztLivingKitchen,
    ztOther,
    ztOtherNight,
    ztGarage,
    ztRoofspace,
    ztSubfloor,
    ztTemporary  // made only for a calculation; never saved
};
// The names shown in lists, data-check messages and the second deck; empty for ztNone and
// ztTemporary.
extern const std::array<const char*, 10> gZoneTypeNames;

enum TInfiltSFTypes { infNone, infEnclosed, infOpen, infVeryOpen };
enum TInfiltRSTypes1 { inf1None, infSarked, infUnsarked };
enum TInfiltRSTypes2 { inf2None, infMetal, infTiles };
enum TInfiltRSTypes3 { inf3None, infStandard, infVentilated, infHighlyVentilated };
enum TCeilingFanType { cftNone, cft900, cft1200, cft1400 };

// Display names by enumeration value, entry 0 empty.
extern const std::array<const char*, 4> gCeilingFanTypeNames;   // "900 mm diameter" ...
extern const std::array<const char*, 4> gInfiltSFTypeNames;     // "Enclosed", "Open", "Very Open"
extern const std::array<const char*, 3> gInfiltRSTypes1Names;   // "Sarked", "Unsarked"
extern const std::array<const char*, 3> gInfiltRSTypes2Names;   // "Continuous (e.g. metal deck)", ...
extern const std::array<const char*, 4> gInfiltRSTypes3Names;   // "Standard", "Ventilated", ...
// The subfloor ventilation opening areas the editors offer, entries 1 to 5: "1000" ... "6000".
extern const std::array<const char*, 6> gSubfloorVentAreaNames;

class TZone : public TBunObject {
    ZOR_CLASS(TZone, TBunObject)
public:
    static constexpr int CurrentVersion = 1;
    // The zone stream version from which the lighting block is always present.
    static constexpr int LightingVersion = 2;

    ~TZone() override;

    // Published, in stream order. An object about to be read starts from the stream's defaults
    // (0, empty, false), so that a stored 0 reads back as 0; a new zone's values are InitObject's.
    TZoneTypes znType = ztNone;
    bool znIsReflective = false;  // roof space or subfloor lined with reflective foil
    bool znIsHabitable = false;
    bool znIsInterest = false;
    float znVolume = 0;  // m³
    bool znIsHeated = false;
    bool znIsCooled = false;
    float znPerimeter = 0;  // m, the external walls' lengths (CalcPerimeter)
    TInfiltSFTypes znIFsfType = infNone;
    TInfiltRSTypes1 znIFrsFoilType = inf1None;
    TInfiltRSTypes2 znIFrsSurfaceType = inf2None;
    TInfiltRSTypes3 znIFrsVentType = inf3None;
    // The older one-flag-per-choice form of the four settings above, kept in the stream.
    bool znIFisEnclosed = false, znIFisOpen = false, znIFisVeryOpen = false, znIFisSarked = false,
         znIFisUnSarked = false, znIFisTiles = false, znIFisMetal = false, znIFisStdVentilation = false,
         znIFisVentilated = false;
    int znIFnumChimneysUnsealed = 0, znIFnumChimneysSealed = 0, znIFnumWallCeilingVents = 0,
        znIFnumExhaustFansUnsealed = 0, znIFnumExhaustFansSealed = 0, znIFnumVentDownlights = 0,
        znIFnumUnfluedGasHeaters = 0;
    float znFloorHeight = 0;       // m above ground
    float znCeilingHeight = 0;     // m above the floor
    int znCeilingFanNumber = 0;
    TCeilingFanType znCeilingFanType = cftNone;
    bool znHasWallCavity = false;                // subfloor walls with a cavity open to the subfloor
    int znAreaSubFloorVentilationOpenings = 0;   // mm² per m
    bool znHasSimpleRoof = false;
    TSimpleRoofTypes znSimproofRoofType = srtNone;
    float znSimproofLength = 0;  // m; -9999 not entered
    float znSimproofWidth = 0;   // m; -9999 not entered
    int znSimproofPitch = 0;     // degrees
    int znSimproofAzimuth = 0;   // degrees; -1 not entered
    // Modules holding data in this zone (only "mtLighting" is used).
    std::vector<std::string> znModules;

    // Not saved.
    int EngineNumber = -1;  // 1.. in list order, given before a deck is written (NumberZones)
    bool Temporary = false;  // made by the calculation preparation (type ztTemporary)
    float InfiltrationA = 0, InfiltrationB = 0;  // computed while the zone card is written
    // The version of the stream the zone was read from, kept while its module objects are attached;
    // the current version for a zone that was not read.
    int StoredVersion = CurrentVersion;
    // m²: floor area, floor area on ground and net floor area from the floors/ceilings
    // (TElmFloorCeilings::CalcZoneFloorAreas); gross floor area from TZones::CalcGrossFloorAreas.
    float FloorArea = 0, FloorAreaOnGround = 0, NetFloorArea = 0, GrossFloorArea = 0;
    // Codes of the derived zones of a calculation: a roof space's "Underside of Roof" and "Top of
    // Ceilings", a subfloor's "Underside of floors" and "Top of ground"; an air-gap top zone's
    // second link is its bottom zone; -1 none.
    int DerivedZone1 = -1, DerivedZone2 = -1;
    bool AirGapTop = false;  // the top zone ("Air Gap Top <n>") of an air-gap split
    // Running numbers while the partitions are numbered per zone.
    int InternalWallCounter = 0, FloorCounter = 0, CeilingCounter = 0;

    // The walls the zone owns (ExternalWallList points to them), in the zone's code, their
    // constructions among the variation's external-wall constructions.
    std::unique_ptr<TElmExternalWalls> ExternalWalls;
    // The external walls among which the zone's windows, doors and opaque louvres find their parent
    // wall: the zone's own ExternalWalls (not owned through this pointer).
    TElements* ExternalWallList = nullptr;
    // The zone's roofs (with their skylights and roof windows), in the zone's code, their
    // constructions among the variation's roof constructions.
    std::unique_ptr<TElmRoofs> Roofs;
    // The lighting module's objects (none while the module is off, unavailable or the zone unlit);
    // the kitchen object only for a Living/Kitchen zone.
    std::unique_ptr<TBunObject> Lighting, KitchenLighting;
    // The occupancy of the last calculation's preparation (znOccupancy); none before.
    std::unique_ptr<TOccupancy> Occupancy;

    void InitObject() override;
    // The copy takes its own code to its wall and roof lists.
    void CopyFrom(TBunObject& Source, bool Deep) override;
    // Deep also empties the wall and roof lists.
    void ResetToDefaults(bool Deep) override;

    // ---- The element protocol ----
    // Applies Action to the zone's elements of Kind, in the order walls and their openings,
    // skylights and roof windows, roofs, (for action 2 the partitions' comment cards), floors,
    // ceilings, internal walls. Sum accumulates counts and areas and carries the angle or axis of
    // rotation and mirroring. InternalError without a current design variation.
    void IterateElements(int Action, int Kind, int& Sum);
    // The rounded areas (m²) of the zone's elements of Kind.
    int ElementAreaSum(int Kind);

    // ---- Queries ----
    // Sets znPerimeter to the sum of the external walls' lengths.
    void CalcPerimeter();
    float WindowArea() const;  // the walls' window areas, m²
    float LouvreArea() const;  // the walls' opaque-louvre areas, m²
    // The variation's floors/ceilings whose zone above (FloorCount) or below (CeilingCount) is the
    // zone.
    int FloorCount() const;
    int CeilingCount() const;
    bool HasRoofs() const { return Roofs->GetCount() > 0; }
    // Some roof of the zone has a roof window with an opening area.
    bool HasRoofWindowOpening() const;
    // Some external wall of the zone uses the shading scheme.
    bool UsesShadingScheme(int Code) const;
    // Adds each external wall's length x construction thickness to Area (m²) and its length to
    // Length (m).
    void WallFootprint(float& Area, float& Length) const;
    // Each external wall's length x the eaves projection of its shading scheme, m².
    float EavesArea() const;
    // The window area is at least 15 % of the floor area (recomputed first when the zone belongs to
    // the current design variation); false for a zone without floor area.
    bool WindowRatioAtLeast15();

    // ---- Occupancy of a calculation ----
    // A new occupancy copied from the variation's living or bedroom profile, with the gains of the
    // family for living, bedroom and Living/Kitchen zones.
    void BuildOccupancy();

    // ---- Lighting ----
    // The zone type is a lighting zone type (or Living/Kitchen, which always is).
    bool HasLighting() const;
    bool IsLivingKitchen() const { return znType == ztLivingKitchen; }
    // After loading: the lighting objects of a lit zone while the module is in use for it.
    // ZorError "Zone for lighting but FznLighting not created!!!" when the available module made no
    // main object.
    void CreateLighting();
    void CreateKitchenLighting();
    // The main object takes the lighting zone type "Living", the kitchen object "Kitchen".
    void SetLightingZoneTypes();
    void FreeLightingIfUnlit();
    void FreeKitchenLighting();
    // Switches a module on for the zone (the XML import): "mtLighting" only.
    void AddModule(const std::string& Name, bool Init);
    // The modules a zone read from a stream of that version holds, on for the project.
    void AddModulesForVersion(int Version);
    void AttachModules();
    // The lighting block after the zone's lists (see the stream below).
    void WriteModules(MemoryStream& Stream, bool Deep);
    void ReadModules(MemoryStream& Stream, bool Deep);

    // The variation the zone belongs to (up its owners); nullptr for a zone outside one.
    TDesignVariation* OwningVariation() const;
    // The zone's data-check findings (building/datacheck.cpp).
    void Check();

    // ---- The zone's block of the engine's input deck (building/zonecards.cpp) ----
    // The zone card, the element cards, the ventilation cards and the schedules.
    void WriteScratch();
    // Works out the wind-speed reduction and InfiltrationA and B, and writes the zone card.
    void WriteScratchInfiltration();
    // The element cards, with the zone as the deck's current zone.
    virtual void WriteScratchElements();
    // With the network model, an occupied zone's general ventilation card 300 and its opening
    // cards from 301, when the zone or the variation has an opening (building/ventilationcards.cpp).
    void WriteScratchVentilation();
    // Gains, thermostat, covering, ventilation and fan cards of an occupied zone with an occupancy.
    void WriteScratchSchedules();
    // The occupancy's ventilation A and B factors for the variation's ventilation model.
    void SetVentilationDefaults();

protected:
    void AfterCreate(bool init) override;
    // With Deep: the external walls, the roofs and the lighting block. Reading then attaches the
    // module objects; a stream of version 0 gives no wall cavity and 6000 mm²/m of subfloor
    // openings; the zone is of the current version afterwards and its lists carry its code.
    void WriteExtras(MemoryStream& Stream, bool Deep) override;
    void ReadExtras(MemoryStream& Stream, bool Deep) override;

private:
    // The wall and roof lists follow the zone's code.
    void PassCodeToLists();
    // The project's list of modules switched on for it, and of modules dropped while it is saved;
    // nullptr for a zone outside a project.
    ModuleList* StoredModules() const;
    const ModuleList* UnusedModules() const;
};

class TZones : public TBunList {
    ZOR_CLASS(TZones, TBunList)
public:
    std::unique_ptr<TBunObject> NewItem(bool AInit) override { return TZone::make(this, AInit); }
    TZone* GetItem(int Index) const { return ItemAs<TZone>(Index); }
    using TBunList::Add;
    TZone* Add(std::unique_ptr<TZone> Zone) { return static_cast<TZone*>(TBunList::Add(std::move(Zone))); }
    using TBunList::getByBoCode;
    using TBunList::getByBoName;
    // With Complain, a miss shows "Internal error: TZones.getByBoCode - boCode(<code>) not on list"
    // (getByBoName likewise); nullptr when not found. Names compare without regard to case.
    TZone* getByBoCode(int Code, bool Complain) const;
    TZone* getByBoName(const std::string& Name, bool Complain) const;

    // TZone::IterateElements on every zone in list order with the one Sum; zones an action appends
    // are not visited.
    void IterateElements(int Action, int Kind, int& Sum);
    // The engine zone numbers 1, 2, ... in list order.
    void NumberZones();
    // Deletes the zone (complaining when it is missing) with the variation's floors/ceilings and
    // internal walls on either side of it, its roofs, and the roof windows and skylights of every
    // zone that refer to it.
    void DeleteZone(int Code);
    // Deletes every temporary zone, from the end backwards.
    void DeleteTemporary();
    void ClearDerivedZones();
    void ResetInternalWallCounters();
    void ResetFloorCeilingCounters();

    // BuildOccupancy of every zone from ztLiving to ztGarage.
    void BuildOccupancy();
    // Every zone's block of the deck, in list order (building/zonecards.cpp).
    void WriteScratch();
    // Card 1 15, the ground model (building/zonecards.cpp).
    void WriteScratchGround(float WallThickness, float SoilConductivity, float SoilDiffusivity);
    // The network model's wind-pressure sets (cards 1 13): one per roof with an opening roof window
    // and per external wall with an opening, numbered into roCPindex and ewCPindex, then the closing
    // set 999 (building/ventilationcards.cpp).
    void WriteScratchCp();
    // The zones' data check: floor areas recomputed, every zone's check, the Living/Kitchen count
    // of rating mode (building/datacheck.cpp).
    void Check();

    // ---- Floor areas and sums (zonesums.cpp) ----
    // Every zone's floor area, floor area on ground and net floor area to 0.
    void ClearFloorAreas();
    // Recomputes the variation's floor areas, then every zone's gross floor area: 0 for roof spaces
    // and subfloors, else its floor area, its external walls' length x thickness and half the
    // length x thickness of its internal walls to other zones or pseudo-zones. The sum.
    float CalcGrossFloorAreas();
    float TotalWallArea() const;
    float TotalWallNetArea() const;
    // Net (gross) floor areas of the heated or cooled zones.
    float ConditionedFloorArea() const;
    float ConditionedGrossFloorArea() const;
    bool HasGarage() const;
    // The largest floor height + ceiling height of the zones other than roof spaces; -1 for none.
    float MaxCeilingHeight() const;
    int CountHabitable() const;  // neither roof space nor subfloor
    int CountLivingKitchen() const;
    int CountRoofspaces() const;
    int CountSubfloors() const;
    // The first ztLiving zone's code; -1 for none.
    int LivingZoneCode() const;
    bool UsesShadingScheme(int Code) const;
    // Over the lit zones: the main lighting object's figure and, for Living/Kitchen, the kitchen
    // object's: kWh a year, kg CO2 a year, m².
    float LightingAnnualEnergy() const;
    float LightingCO2() const;
    float LightingArea() const;
    // The effective wattage (W) of every lighting object of a lit zone whose planned annual energy
    // exceeds 0.01 kWh.
    float LightingPower() const;
    // Perimeters (CalcPerimeter first) of the subfloors, and of the other zones with a floor on the
    // ground, m.
    float SubfloorPerimeter();
    float GroundFloorPerimeter();
    float EavesArea() const;
    float SubfloorFloorArea() const;
    // The floor-area-weighted ceiling height of the subfloors in mm; 0 without subfloor area.
    float SubfloorAverageHeight() const;
    // The framed external-wall area of the embodied-CO2 take-off against the constructions, m².
    float ExternalWallFramedArea(const TConstructions& List) const;
    // The names of the constructions of the windows, skylights and roof windows of every zone,
    // each added to List once, in the order they are met.
    void ListWindowGlazings(std::vector<std::string>& List) const;
    void ListSkylightGlazings(std::vector<std::string>& List) const;
    void ListRoofWindowGlazings(std::vector<std::string>& List) const;
    // Every external wall's windows into the variation's embodied-CO2 window inputs.
    void UpdateEmbodiedWindows(EmbodiedWindowInputs& Inputs, const EmbodiedWindowRows& Rows) const;
    void UpdateEmbodiedWindows(TBunList& Inputs, const TBunList& WindowDatas) const;
};

// The zone's design variation, else the current one; InternalError naming Caller when there is none.
TDesignVariation& ZoneVariation(const TZone& Zone, const char* Caller);

}  // namespace zor
