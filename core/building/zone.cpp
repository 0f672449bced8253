/*
 * Keeps a zone's published data, streams it together with its walls, roofs and modules, and runs
 * actions and queries over the zone's elements. Walls and roofs are lists the zone owns from
 * AfterCreate on; floors, ceilings and internal walls sit in the design variation and are matched
 * by boCode, so that code has to agree everywhere. Element actions need a current design
 * variation, and they pass on the engine number that NumberZones gives. The zone list adds
 * numbering, lookup, per-calculation resets and a deletion that also removes what refers to the
 * zone.
 */
#include "building/zone.h"

#include "building/designvariation.h"
#include "building/floorceiling.h"
#include "building/internalwall.h"
#include "building/lookup.h"
#include "building/partition.h"
#include "config/deckcontext.h"
#include "config/deckfields.h"

namespace zor {

// Indexed by TZoneTypes, so the blank first and last entries hold the places of ztNone and
// ztTemporary and keep "Living" at 1 and "Sub-floor" at 8.
const std::array<const char*, 10> gZoneTypeNames = {"",       "Living",     "Bedroom",   "Living/Kitchen",
                                                    "Other (daytime usage)", "Other (night-time usage)",
                                                    "Garage", "Roof Space", "Sub-floor", ""};
const std::array<const char*, 4> gCeilingFanTypeNames = {"", "900 mm diameter", "1200 mm diameter",
                                                         "1400 mm diameter"};
const std::array<const char*, 4> gInfiltSFTypeNames = {"", "Enclosed", "Open", "Very Open"};
const std::array<const char*, 3> gInfiltRSTypes1Names = {"", "Sarked", "Unsarked"};
const std::array<const char*, 3> gInfiltRSTypes2Names = {"", "Continuous (e.g. metal deck)",
                                                         "Discontinuous (e.g. tiles)"};
const std::array<const char*, 4> gInfiltRSTypes3Names = {"", "Standard", "Ventilated", "Highly Ventilated"};
const std::array<const char*, 6> gSubfloorVentAreaNames = {"", "1000", "2000", "3000", "4000", "6000"};

// ---- TZone ----

ZOR_REGISTER_CLASS(TZone) {
    using Z = TZone;
    p.Enumeration("znType", &Z::znType, "TZoneTypes",
                  {"ztNone", "ztLiving", "ztBedroom", "ztLivingKitchen", "ztOther", "ztOtherNight", "ztGarage",
                   "ztRoofspace", "ztSubfloor", "ztTemporary"});
    p.Boolean("znIsReflective", &Z::znIsReflective);
    // Kept for older streams; a zone holds nothing there.
    p.Object(
        "znInfiltration", "TObject", [](const Z&) -> Component* { return nullptr; },
        [](Z&, std::unique_ptr<Component>) {});
    p.Boolean("znIsHabitable", &Z::znIsHabitable);
    p.Boolean("znIsInterest", &Z::znIsInterest);
    // The setter takes ownership and drops whatever occupancy the zone held before.
    p.Object(
        "znOccupancy", "TOccupancy", [](const Z& z) { return z.Occupancy.get(); },
        [](Z& z, std::unique_ptr<TOccupancy> v) { z.Occupancy = std::move(v); });
    p.Float("znVolume", &Z::znVolume);
    p.Boolean("znIsHeated", &Z::znIsHeated);
    p.Boolean("znIsCooled", &Z::znIsCooled);
    p.Float("znPerimeter", &Z::znPerimeter);
    p.Enumeration("znIFsfType", &Z::znIFsfType, "TInfiltSFTypes", {"infNone", "infEnclosed", "infOpen", "infVeryOpen"});
    p.Enumeration("znIFrsFoilType", &Z::znIFrsFoilType, "TInfiltRSTypes1", {"inf1None", "infSarked", "infUnsarked"});
    p.Enumeration("znIFrsSurfaceType", &Z::znIFrsSurfaceType, "TInfiltRSTypes2", {"inf2None", "infMetal", "infTiles"});
    p.Enumeration("znIFrsVentType", &Z::znIFrsVentType, "TInfiltRSTypes3",
                  {"inf3None", "infStandard", "infVentilated", "infHighlyVentilated"});
    p.Boolean("znIFisEnclosed", &Z::znIFisEnclosed);
    p.Boolean("znIFisOpen", &Z::znIFisOpen);
    p.Boolean("znIFisVeryOpen", &Z::znIFisVeryOpen);
    p.Boolean("znIFisSarked", &Z::znIFisSarked);
    p.Boolean("znIFisUnSarked", &Z::znIFisUnSarked);
    p.Boolean("znIFisTiles", &Z::znIFisTiles);
    p.Boolean("znIFisMetal", &Z::znIFisMetal);
    p.Boolean("znIFisStdVentilation", &Z::znIFisStdVentilation);
    p.Boolean("znIFisVentilated", &Z::znIFisVentilated);
    p.Integer("znIFnumChimneysUnsealed", &Z::znIFnumChimneysUnsealed);
    p.Integer("znIFnumChimneysSealed", &Z::znIFnumChimneysSealed);
    p.Integer("znIFnumWallCeilingVents", &Z::znIFnumWallCeilingVents);
    p.Integer("znIFnumExhaustFansUnsealed", &Z::znIFnumExhaustFansUnsealed);
    p.Integer("znIFnumExhaustFansSealed", &Z::znIFnumExhaustFansSealed);
    p.Integer("znIFnumVentDownlights", &Z::znIFnumVentDownlights);
    p.Integer("znIFnumUnfluedGasHeaters", &Z::znIFnumUnfluedGasHeaters);
    p.Float("znFloorHeight", &Z::znFloorHeight);
    p.Float("znCeilingHeight", &Z::znCeilingHeight);
    p.Integer("znCeilingFanNumber", &Z::znCeilingFanNumber);
    p.Enumeration("znCeilingFanType", &Z::znCeilingFanType, "TCeilingFanType", {"cftNone", "cft900", "cft1200", "cft1400"});
    p.Boolean("znHasWallCavity", &Z::znHasWallCavity);
    p.Integer("znAreaSubFloorVentilationOpenings", &Z::znAreaSubFloorVentilationOpenings);
    p.Boolean("znHasSimpleRoof", &Z::znHasSimpleRoof);
    p.Enumeration("znSimproofRoofType", &Z::znSimproofRoofType, "TSimpleRoofTypes",
                  {"srtNone", "srtHip", "srtGable", "srtSingleSlope"});
    p.Float("znSimproofLength", &Z::znSimproofLength);
    p.Float("znSimproofWidth", &Z::znSimproofWidth);
    p.Integer("znSimproofPitch", &Z::znSimproofPitch);
    p.Integer("znSimproofAzimuth", &Z::znSimproofAzimuth);
    p.StringList("znModules", &Z::znModules);
}

TZone::~TZone() = default;

// Besides restating znType and EngineNumber, this sets the members whose value in a new zone
// differs from the initialiser in the class, such as a 2.4 m ceiling instead of 0. A new field
// that starts at 0, false or empty needs no line here.
void TZone::InitObject() {
    inherited::InitObject();
    znType = ztNone;
    znCeilingHeight = 2.4f;
    znSimproofLength = -9999;
    znSimproofWidth = -9999;
    znSimproofPitch = 23;
    znSimproofAzimuth = -1;
    EngineNumber = -1;
}

void TZone::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    boExtCode = CurrentVersion;
    ExternalWalls = TElmExternalWalls::make(this);
    Roofs = TElmRoofs::make(this);
    // Both lists must exist by now, since PassCodeToLists dereferences them unchecked.
    PassCodeToLists();
    // Without a variation among the owners, PrimaryConstructions is left as the lists were made.
    if (const TDesignVariation* dv = OwningVariation()) {
        ExternalWalls->PrimaryConstructions = dv->ExternalWallConstructions();
        Roofs->PrimaryConstructions = dv->RoofConstructions();
    }
    // A second, non-owning pointer to the same list: code that replaces ExternalWalls must set
    // this again, or it dangles.
    ExternalWallList = ExternalWalls.get();
}

// The lists hold a copy of boCode, not a link to it, so this has to run after each change of the
// zone's code.
void TZone::PassCodeToLists() {
    ExternalWalls->ParentZoneCode = boCode;
    Roofs->ParentZoneCode = boCode;
}

// The walk starts at the direct owner and stops at the nearest variation.
TDesignVariation* TZone::OwningVariation() const {
    for (Component* c = Owner(); c; c = c->Owner())
        if (auto* dv = dynamic_cast<TDesignVariation*>(c)) return dv;
    return nullptr;
}

void TZone::CopyFrom(TBunObject& Source, bool Deep) {
    inherited::CopyFrom(Source, Deep);
    // The read gave the lists the source's code; the copy keeps its own.
    PassCodeToLists();
}

void TZone::ResetToDefaults(bool Deep) {
    inherited::ResetToDefaults(Deep);
    if (!Deep) return;
    ExternalWalls->Clear();
    Roofs->Clear();
}

// The order walls, roofs, modules is the stream layout; ReadExtras must read the same blocks in
// the same order and under the same Deep condition.
void TZone::WriteExtras(MemoryStream& Stream, bool Deep) {
    inherited::WriteExtras(Stream, Deep);
    if (!Deep) return;
    ExternalWalls->WriteToStream(Stream, Deep);
    Roofs->WriteToStream(Stream, Deep);
    WriteModules(Stream, Deep);
}

void TZone::ReadExtras(MemoryStream& Stream, bool Deep) {
    inherited::ReadExtras(Stream, Deep);
    // Saved here because boExtCode is overwritten with CurrentVersion at the end, while the module
    // steps and the version 0 defaults still need the version that was read.
    StoredVersion = boExtCode;
    // The lists were made before the code was read: an element added to them later must land in
    // this zone, not in zone 0.
    PassCodeToLists();
    if (Deep) {
        ExternalWalls->ReadFromStream(Stream, Deep);
        Roofs->ReadFromStream(Stream, Deep);
        // The modules are switched on and attached ahead of reading the block that holds their
        // data.
        AddModulesForVersion(StoredVersion);
        AttachModules();
        ReadModules(Stream, Deep);
    }
    // Placed outside the Deep branch, so a shallow read of a version 0 zone gets these values too.
    // 6000 is the largest choice in gSubfloorVentAreaNames.
    if (StoredVersion == 0) {
        znHasWallCavity = false;
        znAreaSubFloorVentilationOpenings = 6000;
    }
    boExtCode = CurrentVersion;
}

// ---- The element protocol ----

namespace {

// FloorCeilingSide is "neither" outside the partition steps, also when a step fails.
struct NeitherSideAfterwards {
    NeitherSideAfterwards() = default;
    NeitherSideAfterwards(const NeitherSideAfterwards&) = delete;
    NeitherSideAfterwards& operator=(const NeitherSideAfterwards&) = delete;
    ~NeitherSideAfterwards() { SetFloorCeilingSide(fcsNeither); }
};

bool KindIn(int Kind, std::initializer_list<int> Kinds) {
    for (int k : Kinds)
        if (k == Kind) return true;
    return false;
}

}  // namespace

void TZone::IterateElements(int Action, int Kind, int& Sum) {
    TDesignVariation* dv = CurrentDV();
    if (!dv) throw InternalError("TZone.IterateElements called with CurrentDV = nil");
    NeitherSideAfterwards restore;
    // The wall and roof lists are given EngineNumber, which is -1 until NumberZones has run; the
    // partition lists further down are given boCode instead.
    if (KindIn(Kind, {ekWindows, ekExternalWalls, ekDoors, ekAll, ekOpaqueLouvres}))
        ExternalWalls->IterateElements(Action, Kind, EngineNumber, Sum);
    // Skylights and roof windows are reached through the roofs but by a separate method, so ekAll
    // goes over the roof list twice, openings first.
    if (KindIn(Kind, {ekSkylights, ekAll, ekRoofWindows})) Roofs->IterateSkylights(Action, Kind, EngineNumber, Sum);
    if (KindIn(Kind, {ekRoofs, ekAll})) Roofs->IterateElements(Action, Kind, EngineNumber, Sum);
    // These headings depend on the action alone and are written for every Kind, even one that has
    // no partitions.
    if (Action == eaWriteCards) {
        WriteDeckLine(Deck().Out(), "C Floors, Ceilings, Partitions");
        WriteDeckLine(Deck().Out(), "C         Area  AbsI  AdjZ  SHGF");
    }
    // With ekAll the floor and ceiling passes call IterateForZone with identical arguments; the
    // side set just before each call is all that tells them apart.
    if (KindIn(Kind, {ekFloors, ekAll})) {
        SetFloorCeilingSide(fcsFloor);
        dv->FloorCeilings->IterateForZone(Action, boCode, Sum, Kind);
    }
    if (KindIn(Kind, {ekCeilings, ekAll})) {
        SetFloorCeilingSide(fcsCeiling);
        dv->FloorCeilings->IterateForZone(Action, boCode, Sum, Kind);
    }
    // Cleared before the internal walls, which would otherwise be visited with the ceiling side
    // still set; the guard acts only on leaving the method.
    SetFloorCeilingSide(fcsNeither);
    if (KindIn(Kind, {ekInternalWalls, ekAll})) dv->InternalWalls->IterateForZone(Action, boCode, Sum, Kind);
}

// Goes through the element protocol, so it too throws InternalError when there is no current
// design variation.
int TZone::ElementAreaSum(int Kind) {
    int sum = 0;
    IterateElements(eaAreaSum, Kind, sum);
    return sum;
}

// ---- Queries ----

namespace {

// The unchecked cast relies on ExternalWalls holding nothing but TElmExternalWall objects.
template <class Visit>
void ForEachWall(const TZone& Zone, Visit visit) {
    for (TBunObject* item : *Zone.ExternalWalls) visit(*static_cast<TElmExternalWall*>(item));
}

}  // namespace

// The total is stored in a published field, so run this again after wall lengths change and before
// znPerimeter is read. No walls gives 0.
void TZone::CalcPerimeter() {
    float sum = 0;
    ForEachWall(*this, [&](const TElmExternalWall& w) { sum += w.elLength; });
    znPerimeter = sum;
}

float TZone::WindowArea() const {
    float sum = 0;
    ForEachWall(*this, [&](const TElmExternalWall& w) { sum += w.GetewTotalWindowArea(); });
    return sum;
}

float TZone::LouvreArea() const {
    float sum = 0;
    ForEachWall(*this, [&](const TElmExternalWall& w) { sum += w.GetewTotalOpaqueLouvreArea(); });
    return sum;
}

namespace {

// The floors/ceilings of the zone's variation (the current one for a zone outside a variation).
const TElmFloorCeilings* FloorCeilingsOf(const TZone& Zone) {
    const TDesignVariation* dv = Zone.OwningVariation();
    if (!dv) dv = CurrentDV();
    // With neither variation available this is null, and FloorCount and CeilingCount then return
    // 0.
    return dv ? dv->FloorCeilings.get() : nullptr;
}

}  // namespace

int TZone::FloorCount() const {
    int count = 0;
    if (const TElmFloorCeilings* list = FloorCeilingsOf(*this))
        for (TBunObject* item : *list) count += static_cast<const TElmFloorCeiling*>(item)->IsFloorOf(boCode) ? 1 : 0;
    return count;
}

int TZone::CeilingCount() const {
    int count = 0;
    if (const TElmFloorCeilings* list = FloorCeilingsOf(*this))
        for (TBunObject* item : *list) count += static_cast<const TElmFloorCeiling*>(item)->IsCeilingOf(boCode) ? 1 : 0;
    return count;
}

bool TZone::HasRoofWindowOpening() const {
    for (TBunObject* item : *Roofs)
        if (static_cast<const TElmRoof*>(item)->HasRoofWindowOpening()) return true;
    return false;
}

bool TZone::UsesShadingScheme(int Code) const {
    bool uses = false;
    // The visit cannot stop early; once a match is found, the remaining walls just skip the
    // comparison.
    ForEachWall(*this, [&](const TElmExternalWall& w) { uses = uses || w.exFixedShade == Code; });
    return uses;
}

// Neither total is zeroed here, so the caller must initialise both and can carry them over several
// zones. A 5 m wall 0.25 m thick adds 1.25 m² and 5 m.
void TZone::WallFootprint(float& Area, float& Length) const {
    ForEachWall(*this, [&](const TElmExternalWall& w) {
        Area += static_cast<float>(w.elLength * w.ConstructionThickness());
        Length += w.elLength;
    });
}

// Corners get no special treatment: two 10 m walls under 0.6 m eaves give 12 m², however they
// meet.
float TZone::EavesArea() const {
    float sum = 0;
    ForEachWall(*this, [&](const TElmExternalWall& w) { sum += w.elLength * w.EavesProjection(); });
    return sum;
}

bool TZone::WindowRatioAtLeast15() {
    TDesignVariation* dv = OwningVariation();
    // The floor areas are computed for the current variation only.
    if (dv && dv == CurrentDV()) dv->FloorCeilings->CalcZoneFloorAreas();
    // For a zone outside the current variation this is the FloorArea last stored. Testing for 0
    // also keeps the division below defined.
    if (FloorArea == 0) return false;
    // The limit itself counts: 3 m² of windows on a 20 m² floor gives 0.15 and passes, 2.9 m²
    // gives 0.145 and does not.
    return static_cast<double>(WindowArea()) / FloorArea >= 0.15;
}

// ---- TZones ----

ZOR_REGISTER_CLASS(TZones) {}

TZone* TZones::getByBoCode(int Code, bool Complain) const {
    // A miss arrives as nullptr, which the cast leaves unchanged, so callers must test the result.
    return static_cast<TZone*>(LookUpByCode(*this, Code, Complain));
}

TZone* TZones::getByBoName(const std::string& Name, bool Complain) const {
    return static_cast<TZone*>(LookUpByName(*this, Name, Complain));
}

void TZones::IterateElements(int Action, int Kind, int& Sum) {
    // Fixing the count up front keeps the loop from reaching zones that an action appends. An
    // action must not remove zones, or the index would run past the end.
    const int count = GetCount();
    for (int i = 0; i < count; ++i) GetItem(i)->IterateElements(Action, Kind, Sum);
}

// The number is the list position plus one, so adding, deleting or moving a zone puts the numbers
// out of step until this runs again.
void TZones::NumberZones() {
    for (int i = 0; i < GetCount(); ++i) GetItem(i)->EngineNumber = i + 1;
}

void TZones::DeleteZone(int Code) {
    TZone* zone = getByBoCode(Code, true);
    // The lookup has already complained about the missing zone, so nothing else is touched.
    if (!zone) return;
    TDesignVariation* dv = zone->OwningVariation();
    if (!dv) dv = CurrentDV();
    // Partitions name their zones by code, so leaving them would keep references to a zone that is
    // gone. Without a variation this step is skipped and the zone is still deleted.
    if (dv) {
        dv->FloorCeilings->DeleteZonePartitions(Code);
        dv->InternalWalls->DeleteZonePartitions(Code);
    }
    zone->Roofs->DeleteZoneRoofs(Code);
    // Roofs of other zones can hold openings that refer to this code, hence the sweep over the
    // whole list.
    for (TBunObject* item : *this) static_cast<TZone*>(item)->Roofs->DeleteZoneRoofs(Code);
    // Comes last because the steps above still use the zone and its roofs.
    Delete(IndexOf(zone));
}

void TZones::DeleteTemporary() {
    // Going backwards means a deletion shifts only zones already visited: removing index 2 of 5
    // moves 3 and 4, both done.
    for (int i = GetCount() - 1; i >= 0; --i)
        if (GetItem(i)->Temporary) Delete(i);
}

// Only the links are reset; the derived zones themselves stay in the list.
void TZones::ClearDerivedZones() {
    for (TBunObject* item : *this) {
        auto* zone = static_cast<TZone*>(item);
        zone->DerivedZone1 = zone->DerivedZone2 = -1;
    }
}

// Needed before partitions are numbered again, or the running numbers would carry on from the
// previous pass.
void TZones::ResetInternalWallCounters() {
    for (TBunObject* item : *this) static_cast<TZone*>(item)->InternalWallCounter = 0;
}

void TZones::ResetFloorCeilingCounters() {
    for (TBunObject* item : *this) {
        auto* zone = static_cast<TZone*>(item);
        zone->FloorCounter = zone->CeilingCounter = 0;
    }
}

void TZones::BuildOccupancy() {
    for (TBunObject* item : *this) {
        auto* zone = static_cast<TZone*>(item);
        // The range test depends on the enumeration's order: values 1 to 6 pass, while ztNone,
        // roof spaces, subfloors and temporary zones are skipped and keep the occupancy they have.
        // A type inserted between ztLiving and ztGarage would be included automatically.
        if (zone->znType >= ztLiving && zone->znType <= ztGarage) zone->BuildOccupancy();
    }
}

}  // namespace zor
