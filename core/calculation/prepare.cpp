// The calculation's derived model: built on the design variation before its deck is written and
// removed again afterwards.
#include "calculation/prepare.h"

#include <fstream>
#include <string>

#include "building/designvariation.h"
#include "building/floorceiling.h"
#include "building/internalwall.h"
#include "building/roof.h"
#include "building/zone.h"
#include "constructions/material.h"
#include "constructions/opaqueconstruction.h"
#include "config/globals.h"
#include "platform/errors.h"
#include "platform/paths.h"

namespace zor {

// The index ties three arrays together: entry i here, entry i of kSplitConstructionRecipes and
// entry i of CalculationState::SplitConstructions are the same construction. SplitConstruction
// finds an entry by its exact text, so a name changed here must change at its callers too.
const std::array<std::string_view, 8> gSplitConstructionNames = {
    "Roofspace - ToBelow",          "Roofspace - ToAbove",          "Roofspace - RadiantReflective",
    "Roofspace - RadiantNonReflective", "Subfloor - ToAbove",       "Subfloor - ToBelow",
    "Subfloor - RadiantReflective", "Subfloor - RadiantNonReflective"};

namespace {

// The list (floors/ceilings or internal walls) and the material of each split construction.
struct SplitConstructionRecipe {
    bool FloorCeiling;
    int Material;
};
// In the order of gSplitConstructionNames. The material numbers do not simply rise: the reflective
// entries have 911 and 915, the non-reflective ones after them 910 and 914.
constexpr std::array<SplitConstructionRecipe, 8> kSplitConstructionRecipes = {{
    {true, 908}, {false, 909}, {false, 911}, {false, 910},
    {true, 913}, {false, 912}, {false, 915}, {false, 914},
}};

// The split mode of an air-gap split: neither roof space, subfloor, ground nor roof skin, so a
// construction already split by its air gap keeps its parts.
constexpr auto smAirGap = static_cast<TSurfaceSplitMode>(3);

// A function-local static exists from its first use, so the hook can be set or read whatever the
// order in which other globals are initialised.
PreparationStepHook& StepHook() {
    static PreparationStepHook hook;
    return hook;
}

void Step(int Number) {
    if (const PreparationStepHook& hook = StepHook()) hook(Number);
}

// Turns a call made before PrepareCalculation or after CleanupCalculation into an InternalError
// naming the caller, instead of a null dereference.
CalculationState& RequireState(CalculationState* State, const char* Caller) {
    if (!State) throw InternalError(std::string(Caller) + " called outside a calculation");
    return *State;
}

int CodeOf(const TConstruction* Construction) { return Construction ? Construction->boCode : -1; }

}  // namespace

void SetPreparationStepHook(PreparationStepHook Hook) { StepHook() = std::move(Hook); }

// Constructor and destructor are defined here because the header only forward-declares TMaterials,
// and the unique_ptr needs the complete type to delete it.
CalculationState::CalculationState() = default;
CalculationState::~CalculationState() = default;

CalculationCleanup::~CalculationCleanup() {
    try {
        dv_.CleanupCalculation();
    } catch (const std::exception& e) {
        // Never let a failed clean-up end the program from a destructor; the run is refused.
        Program().DataCheckMessages.push_back(std::string("Internal error: ") + e.what());
    }
}

// ---- The preparation ----

void TDesignVariation::PrepareCalculation() {
    // Whatever the previous calculation left (it should have left nothing) goes first, so each
    // preparation starts from the user's model.
    if (calculation_) CleanupCalculation();
    // The state is made before anything is added to the model, because CleanupCalculation does
    // nothing without it. An exception in a later step then still finds a state to undo.
    calculation_ = std::make_unique<CalculationState>();
    CalculationState& state = *calculation_;
    // Read before the first derived object draws a code; the clean-up writes this value back.
    state.FirstCode = Program().gbLastCode;
    state.Prepared = true;
    SetCalculationHost(this);

    // Kept empty; the engine variants look for it in the program folder.
    std::ofstream errs(Program().ProgramDirectory + "errs.txt", std::ios::binary | std::ios::trunc);
    Step(1);
    PrepareConstructionLists();
    Step(2);
    state.ZoneCounter = Zones->GetCount();
    state.AirGapCounter = 0;
    Step(3);
    int sum = 0;
    // IterateElements needs an accumulator, but this pass is made for its marking only and the sum
    // is not read.
    IterateElements(ekAll, eaMarkModelled, sum);
    Step(4);
    state.Materials = TMaterials::make(this);
    // Derived materials are numbered downwards from here, the first one being 899. The list must
    // be in place before the splits ask CalculationMaterials for it.
    state.Materials->DerivedIndex = 900;
    Step(5);
    CalcFloorAreas();
    Step(6);
    // The message does not stop the preparation. The caller looks at DataCheckMessages afterwards
    // and writes no deck unless it is empty.
    if (IsRatingMode() && ConditionedFloorArea < 1.0f) Program().DataCheckMessages.push_back("Conditioned Floor Area = 0m²");
    Step(7);
    // ProjectHevzo takes precedence: with both switches on, the thermostat profiles are not
    // loaded.
    if (Program().ProjectHevzo)
        LoadOccupancyProfilesZEH();
    else if (Program().UsingThermostat)
        LoadOccupancyProfilesTStat();
    else
        LoadOccupancyProfiles();
    Step(8);
    CalcFamily();
    Step(9);
    Zones->BuildOccupancy();
    Step(10);
    // Counted again after BuildOccupancy and before the first derived zone, so numbering goes on
    // from the zones present now: with 5 zones the ground zone becomes 6.
    state.ZoneCounter = Zones->GetCount();
    Step(11);
    if (OnGround) CreateGroundZone();
    Step(12);
    // Has to come before steps 13 and 14, whose SplitConstruction calls throw while an entry is
    // still null.
    CreateSplitConstructions();
    Step(13);
    SplitRoofSpaces();
    Step(14);
    SplitSubfloors();
    Step(15);
    // The constructions are split before step 16 sends the floors and roofs that use them through
    // the air-gap action.
    FloorCeilingConstructions()->SplitAirGaps();
    RoofConstructions()->SplitAirGaps();
    Step(16);
    sum = 0;
    IterateElements(ekFloors, eaAirGapSplit, sum);
    IterateElements(ekRoofs, eaAirGapSplit, sum);
    Step(17);
    // Runs after the last split, so that the derived floors, ceilings and walls count in the areas
    // and adjacency sums.
    CalcConstructionAreas();
    Step(18);
    const EngineLimits& limits = Program().Limits;
    // External walls and doors share one engine limit: three places are kept for doors, so a
    // MaxEWall of 20 leaves 17 for walls. Skylights and roof windows likewise get half of MaxSky
    // each.
    ExternalWallConstructions()->NumberConstructions(limits.MaxEWall - 3, "External Wall");
    DoorConstructions()->NumberConstructions(3, "Door");
    WindowConstructions()->NumberConstructions(limits.MaxWin, "Window");
    FloorCeilingConstructions()->NumberConstructions(limits.MaxFloor, "Floor/Ceiling");
    InternalWallConstructions()->NumberConstructions(limits.MaxIntWall, "Internal Wall");
    RoofConstructions()->NumberConstructions(limits.MaxRoof, "Roof");
    SkylightConstructions()->NumberConstructions(limits.MaxSky / 2, "Skylight");
    RoofWindowConstructions()->NumberConstructions(limits.MaxSky / 2, "Roof Window");
    Step(19);
}

void TDesignVariation::PrepareConstructionLists() {
    for (TConstructionType type : {ctExternalWall, ctDoor, ctFloorCeiling, ctInternalWall, ctRoof})
        Constructions(type)->CalcThermalProperties();
}

int TDesignVariation::NextZoneNumber() {
    // Increments first, then returns: a counter of 5 gives 6, and the next call 7.
    return ++RequireState(calculation_.get(), "TDesignVariation.NextZoneNumber").ZoneCounter;
}

void TDesignVariation::CreateGroundConstruction() {
    CalculationState& state = RequireState(calculation_.get(), "TDesignVariation.CreateGroundConstruction");
    // Both the ground zone and each subfloor ask for this construction; the first call makes it
    // and the later ones share it.
    if (state.GroundConstruction) return;
    TCnsDividing* ground = FloorCeilingConstructions()->AddGenerated("Ground");
    ground->coNumLayers = 2;
    // Layers are indexed from 1. Both have zero thickness, so the construction consists of its two
    // materials alone.
    ground->LayerMaterial(1) = MaterialNumber::Surface;
    ground->LayerMaterial(2) = MaterialNumber::GroundContact;
    ground->LayerThickness(1) = ground->LayerThickness(2) = 0;
    state.GroundConstruction = ground;
}

void TDesignVariation::CreateGroundZone() {
    CalculationState& state = RequireState(calculation_.get(), "TDesignVariation.CreateGroundZone");
    TZone* ground = AddTemporaryZone(ztTemporary);
    state.GroundZone = ground;
    CreateGroundConstruction();
    ground->EngineNumber = NextZoneNumber();
    ground->boName = "GroundZone";
    ground->znVolume = 0;
    // The user's floors on the ground are pointed at the new zone by its code, so the zone must
    // exist first. The derived floor then closes the zone with the whole FloorAreaOnGround; its
    // last argument, elsewhere the code of the zone on the other side, is pzOutdoorAir here.
    FloorCeilings->ModelFloorsOnGround(ground->boCode);
    FloorCeilings->AddDerived(ground->boCode, state.GroundConstruction->boCode, FloorAreaOnGround, pzOutdoorAir);
}

void TDesignVariation::CreateSplitConstructions() {
    CalculationState& state = RequireState(calculation_.get(), "TDesignVariation.CreateSplitConstructions");
    for (std::size_t i = 0; i < kSplitConstructionRecipes.size(); ++i) {
        const SplitConstructionRecipe& recipe = kSplitConstructionRecipes[i];
        // Entries 0 and 4, the two with FloorCeiling set, go to the floor/ceiling list and the
        // other six to the internal walls. The list owns the construction; the state keeps a plain
        // pointer to it.
        TCnsDividings* list = recipe.FloorCeiling ? FloorCeilingConstructions() : InternalWallConstructions();
        state.SplitConstructions[i] = list->AddGapConstruction(std::string(gSplitConstructionNames[i]), recipe.Material);
    }
}

namespace {

TZone* AddDerivedZone(TDesignVariation& dv, const std::string& Name) {
    TZone* zone = dv.AddTemporaryZone(ztTemporary);
    zone->boName = Name;
    return zone;
}

// The zones of the list as it stands, so that zones appended while they are visited are not.
std::vector<TZone*> ZonesOfType(const TZones& Zones, TZoneTypes Type) {
    std::vector<TZone*> found;
    for (TBunObject* item : Zones)
        if (static_cast<TZone*>(item)->znType == Type) found.push_back(static_cast<TZone*>(item));
    return found;
}

}  // namespace

void TDesignVariation::SplitRoofSpaces() {
    for (TZone* roofspace : ZonesOfType(*Zones, ztRoofspace)) {
        // Both areas are read before anything is moved: after TransferAll the roofs belong to the
        // underside zone and would no longer count for the roof space.
        const int roofArea = roofspace->ElementAreaSum(ekRoofs);
        const auto ceilingArea = static_cast<float>(FloorCeilings->FloorAreaOfZone(roofspace->boCode));
        TZone* underside = AddDerivedZone(*this, "Underside of Roof");
        roofspace->DerivedZone1 = underside->boCode;
        Step(0);
        roofspace->Roofs->TransferAll(underside->boCode);
        // Two internal walls join the three zones. This one, between roof space and underside, has
        // the roof area; the radiant one below, between ceiling top and underside, has the ceiling
        // area. With a roof of 120 over ceilings of 100 they measure 120 and 100.
        InternalWalls->AddDerived(roofspace->boCode, CodeOf(SplitConstruction("Roofspace - ToAbove")),
                                  static_cast<float>(roofArea), underside->boCode);
        TZone* top = AddDerivedZone(*this, "Top of Ceilings");
        roofspace->DerivedZone2 = top->boCode;
        FloorCeilings->WriteGroundCeilings(roofspace->boCode, top->boCode, fcsFloor);
        const char* radiant =
            roofspace->znIsReflective ? "Roofspace - RadiantReflective" : "Roofspace - RadiantNonReflective";
        InternalWalls->AddDerived(top->boCode, CodeOf(SplitConstruction(radiant)), ceilingArea, underside->boCode);
    }
}

// Divides each subfloor much as a roof space is divided, with one zone under the floors above and
// one on top of the ground. DerivedZone1 is again the upper zone and DerivedZone2 the lower.
void TDesignVariation::SplitSubfloors() {
    for (TZone* subfloor : ZonesOfType(*Zones, ztSubfloor)) {
        TZone* underside = AddDerivedZone(*this, "Underside of floors");
        subfloor->DerivedZone1 = underside->boCode;
        Step(0);
        FloorCeilings->WriteGroundCeilings(subfloor->boCode, underside->boCode, fcsCeiling);
        TZone* top = AddDerivedZone(*this, "Top of ground");
        subfloor->DerivedZone2 = top->boCode;
        // This one area serves all three derived elements: the wall from subfloor to ground top,
        // the radiant wall between the two new zones, and the ground floor itself.
        const auto area = static_cast<float>(FloorCeilings->CeilingAreaOfZone(subfloor->boCode));
        InternalWalls->AddDerived(subfloor->boCode, CodeOf(SplitConstruction("Subfloor - ToBelow")), area,
                                  top->boCode);
        const char* radiant =
            subfloor->znIsReflective ? "Subfloor - RadiantReflective" : "Subfloor - RadiantNonReflective";
        InternalWalls->AddDerived(underside->boCode, CodeOf(SplitConstruction(radiant)), area, top->boCode);
        // Needed here as well, since a design with OnGround false has not been through
        // CreateGroundZone.
        CreateGroundConstruction();
        FloorCeilings->AddDerived(top->boCode, calculation_->GroundConstruction->boCode, area, pzOutdoorAir);
        // The derived floor just added to the ground-top zone stands in for the subfloor's own
        // floors, which therefore leave the model.
        FloorCeilings->StopModellingFloorsOf(subfloor->boCode);
    }
}

void TDesignVariation::SplitAirGap(TElement& Element) {
    CalculationState& state = RequireState(calculation_.get(), "TDesignVariation.SplitAirGap");
    // Elements that are not modelled or have no construction are passed over before the counter
    // moves, so they use up no number.
    if (!Element.Modelled || !Element.GetConstruct()) return;
    const int n = ++state.AirGapCounter;
    TZone* top = AddDerivedZone(*this, "Air Gap Top " + std::to_string(n));
    top->AirGapTop = true;
    TZone* bottom = AddDerivedZone(*this, "Air Gap Bot " + std::to_string(n));
    // Only the top zone holds the link to its partner; both carry the same number in their names,
    // such as "Air Gap Top 1" and "Air Gap Bot 1".
    top->DerivedZone2 = bottom->boCode;
    Step(0);
    if (auto* floor = dynamic_cast<TElmFloorCeiling*>(&Element))
        floor->Split(top->boCode, bottom->boCode, smAirGap);
    else if (auto* roof = dynamic_cast<TElmRoof*>(&Element))
        roof->Split(top->boCode, bottom->boCode, smAirGap);
    else
        throw InternalError("TDesignVariation.SplitAirGap called for a " + Element.ClassName());
}

void TDesignVariation::CalcConstructionAreas() {
    // The passes below add to what is there, so without the reset a second call would count every
    // area twice.
    for (auto& list : ConstructionLists) list->ResetAreaInUse();
    int sum = 0;
    IterateElements(ekAll, eaAddAreaInUse, sum);
    IterateElements(ekAll, eaMarkConstructionUsed, sum);
    // The constructions page asks for the areas in use outside any calculation; the adjacency sums
    // then have nowhere to stay and are worked out only to be dropped.
    FloorAdjacencySums unkept;
    FloorAdjacencySums& sums = calculation_ ? calculation_->Sums : unkept;
    sums = FloorAdjacencySums{};
    IterateElements(ekFloors, eaFloorsOnGround, sums.FloorsOnGround);
    IterateElements(ekFloors, eaFloorsAboveSubfloor, sums.FloorsAboveSubfloors);
    IterateElements(ekFloors, eaFloorsAboveNeighbour, sums.FloorsAboveNeighbours);
    IterateElements(ekCeilings, eaCeilingsBelowRoofspace, sums.CeilingsBelowRoofspaces);
    IterateElements(ekCeilings, eaCeilingsBelowNeighbour, sums.CeilingsBelowNeighbours);
    IterateElements(ekFloors, eaFloorsAboveZone, sums.FloorsAboveZones);
    IterateElements(ekCeilings, eaCeilingsBelowZone, sums.CeilingsBelowZones);
    IterateElements(ekFloors, eaFloorsAboveOutdoorAir, sums.FloorsAboveOutdoorAir);
}

// ---- The clean-up ----

void TDesignVariation::CleanupCalculation() {
    if (!calculation_) return;
    CalculationState& state = *calculation_;
    // The state's pointers are cleared before the lists delete what they point to, so none of them
    // is left dangling if a later removal throws.
    state.Materials.reset();
    state.GroundConstruction = nullptr;
    state.SplitConstructions.fill(nullptr);
    // The three lists that a preparation adds to: through AddGenerated, AddGapConstruction or
    // SplitAirGaps.
    for (TConstructionType type : {ctFloorCeiling, ctInternalWall, ctRoof}) Constructions(type)->RemoveGeneratedConstructions();
    Zones->DeleteTemporary();
    // The user's roof spaces and subfloors survive the deletion and still carry the codes of
    // deleted zones until this call.
    Zones->ClearDerivedZones();
    state.GroundZone = nullptr;
    InternalWalls->DeleteTemporary();
    FloorCeilings->DeleteTemporary();
    // Another variation may have become the host in the meantime; its registration is left alone.
    if (Program().ConstructionHost == this) SetCalculationHost(nullptr);
    // Put back only when the objects holding the later codes are gone, or new objects could share
    // a code with them. It must also precede the reset below, which destroys what state refers to.
    Program().gbLastCode = state.FirstCode;
    calculation_.reset();
    // The areas in use were the derived model's; the pages, reports and take-offs that read them
    // afterwards (and the project file) get the user's model's again.
    TDesignVariation*& current = CurrentDV();
    // current is a reference to the program's own pointer. This variation is made the current one
    // just for the recalculation, and the earlier one is restored on both the normal and the
    // exception path. With calculation_ already reset, the adjacency sums are dropped.
    TDesignVariation* const before = current;
    current = this;
    try {
        CalcConstructionAreas();
    } catch (...) {
        current = before;
        throw;
    }
    current = before;
}

// ---- The host of the construction splits ----

TMaterials* TDesignVariation::CalculationMaterials() {
    // The state keeps ownership. During a calculation the result is still null until step 4 has
    // made the list.
    return RequireState(calculation_.get(), "TDesignVariation.CalculationMaterials").Materials.get();
}

// The cast selects the const overload; without it the function would call itself without end. The
// same holds for the two functions below.
TCnsDividings* TDesignVariation::FloorCeilingConstructions() {
    return static_cast<const TDesignVariation*>(this)->FloorCeilingConstructions();
}

TCnsDividings* TDesignVariation::InternalWallConstructions() {
    return static_cast<const TDesignVariation*>(this)->InternalWallConstructions();
}

TCnsExternals* TDesignVariation::RoofConstructions() {
    return static_cast<const TDesignVariation*>(this)->RoofConstructions();
}

// Never returns null: a known name whose construction is not made yet and an unknown name each
// throw their own message.
TConstruction* TDesignVariation::SplitConstruction(std::string_view Name) {
    CalculationState& state = RequireState(calculation_.get(), "TDesignVariation.SplitConstruction");
    for (std::size_t i = 0; i < gSplitConstructionNames.size(); ++i)
        if (gSplitConstructionNames[i] == Name) {
            if (!state.SplitConstructions[i])
                throw InternalError("TDesignVariation.SplitConstruction: " + std::string(Name) + " not made yet");
            return state.SplitConstructions[i];
        }
    throw InternalError("TDesignVariation.SplitConstruction: no split construction " + std::string(Name));
}

bool TDesignVariation::HasGarageZone() { return HasGarage(); }

}  // namespace zor
