// Floor areas and the sums and counts over the zones that the checks, the deck writer, the reports
// and the modules use.
#include <functional>
#include <string>

#include "building/designvariation.h"
#include "building/internalwall.h"
#include "building/modulehooks.h"
#include "building/zone.h"

namespace zor {

namespace {

// Computes project-wide figures by passing small lambdas to a few shared loops: SumOver and
// CountOf run on ForEachZone, and the wall and skylight loops nest inside it. Most methods just
// read the zones, but the floor area and perimeter methods also store results in them. Figures
// based on gross floor area therefore depend on CalcGrossFloorAreas having run. Lighting figures
// go through module hooks and count as 0 when the hook or the object is absent.
template <class Visit>
void ForEachZone(const TZones& Zones, Visit visit) {
    for (TBunObject* item : Zones) visit(*static_cast<TZone*>(item));
}

// The visitor receives a mutable zone, which lets the perimeter sums recalculate a zone before
// reading it. An empty list gives 0.
template <class Value>
float SumOver(const TZones& Zones, Value value) {
    float sum = 0;
    ForEachZone(Zones, [&](TZone& z) { sum += value(z); });
    return sum;
}

template <class Test>
int CountOf(const TZones& Zones, Test test) {
    int count = 0;
    ForEachZone(Zones, [&](const TZone& z) { count += test(z) ? 1 : 0; });
    return count;
}

bool IsRoofOrSubfloor(const TZone& Zone) { return Zone.znType == ztRoofspace || Zone.znType == ztSubfloor; }
bool IsConditioned(const TZone& Zone) { return Zone.znIsHeated || Zone.znIsCooled; }

using LightingFigure = std::function<float(const TBunObject&)> ModuleObjectHooks::*;

// One figure of a lighting object; 0 without the object or the module's service.
float Figure(const TBunObject* Lighting, LightingFigure Which) {
    // Which is a pointer to a member of the hook table, so one function serves the different
    // figures.
    const auto& get = ModuleHooks().*Which;
    return Lighting && get ? get(*Lighting) : 0.0f;
}

// A figure of the lit zones' main objects and of the Living/Kitchen zones' kitchen objects.
float LightingSum(const TZones& Zones, LightingFigure Which) {
    // The kitchen object counts only while the zone is Living/Kitchen, so one left over from an
    // earlier type adds nothing.
    return SumOver(Zones, [&](const TZone& z) {
        if (!z.HasLighting()) return 0.0f;
        float sum = Figure(z.Lighting.get(), Which);
        if (z.IsLivingKitchen()) sum += Figure(z.KitchenLighting.get(), Which);
        return sum;
    });
}

template <class Visit>
void ForEachWall(const TZones& Zones, Visit visit) {
    ForEachZone(Zones, [&](const TZone& z) {
        for (TBunObject* wall : *z.ExternalWalls) visit(*static_cast<TElmExternalWall*>(wall));
    });
}

template <class Visit>
void ForEachSkylight(const TZones& Zones, Visit visit) {
    ForEachZone(Zones, [&](const TZone& z) {
        for (TBunObject* roof : *z.Roofs)
            for (TBunObject* s : *static_cast<TElmRoof*>(roof)->Skylights) visit(*static_cast<TElmSkylight*>(s));
    });
}

// Compares by name, so two constructions with the same name give one entry. The list keeps the
// order of first appearance, and entries already in it on the call count as present.
void AddOnce(std::vector<std::string>& List, const TConstruction* Construction) {
    if (!Construction) return;
    for (const std::string& name : List)
        if (name == Construction->boName) return;
    List.push_back(Construction->boName);
}

}  // namespace

// Leaves GrossFloorArea alone; CalcGrossFloorAreas resets that one itself.
void TZones::ClearFloorAreas() {
    ForEachZone(*this, [](TZone& z) { z.FloorArea = z.FloorAreaOnGround = z.NetFloorArea = 0; });
}

float TZones::CalcGrossFloorAreas() {
    TDesignVariation* dv = nullptr;
    // Climbs the whole owner chain, so the variation need not be the direct owner. The current
    // variation is the fallback.
    for (Component* c = Owner(); c && !dv; c = c->Owner()) dv = dynamic_cast<TDesignVariation*>(c);
    if (!dv) dv = CurrentDV();
    if (!dv) throw InternalError("TZones.CalcGrossFloorAreas called with CurrentDV = nil");
    dv->CalcFloorAreas();
    float total = 0;
    ForEachZone(*this, [&](TZone& z) {
        // Set to 0 before the type test so that roof spaces and subfloors do not keep an old
        // value.
        z.GrossFloorArea = 0;
        if (IsRoofOrSubfloor(z)) return;
        double gross = z.FloorArea;
        for (TBunObject* item : *z.ExternalWalls) {
            const auto* wall = static_cast<const TElmExternalWall*>(item);
            gross += wall->elLength * wall->ConstructionThickness();
        }
        // A wall between two zones is shared: each has half of its footprint.
        for (TBunObject* item : *dv->InternalWalls) {
            const auto* wall = static_cast<const TElmInternalWall*>(item);
            // A wall whose other side is reported as pzCurrent is not shared with a second zone
            // and is left out.
            if (!wall->IsAdjacentTo(z.boCode) || wall->OtherZone(z.boCode, true) == pzCurrent) continue;
            gross += 0.5 * wall->elLength * wall->ConstructionThickness();
        }
        z.GrossFloorArea = static_cast<float>(gross);
        total += z.GrossFloorArea;
    });
    return total;
}

float TZones::TotalWallArea() const {
    return SumOver(*this, [](const TZone& z) { return z.ExternalWalls->TotalArea(); });
}

float TZones::TotalWallNetArea() const {
    return SumOver(*this, [](const TZone& z) { return z.ExternalWalls->TotalNetArea(); });
}

// Uses the net area; a zone counts if it is heated or cooled, and once if it is both.
float TZones::ConditionedFloorArea() const {
    return SumOver(*this, [](const TZone& z) { return IsConditioned(z) ? z.NetFloorArea : 0.0f; });
}

// Reads GrossFloorArea as stored, so CalcGrossFloorAreas must have run since the last change.
float TZones::ConditionedGrossFloorArea() const {
    return SumOver(*this, [](const TZone& z) { return IsConditioned(z) ? z.GrossFloorArea : 0.0f; });
}

bool TZones::HasGarage() const {
    return CountOf(*this, [](const TZone& z) { return z.znType == ztGarage; }) > 0;
}

// The highest ceiling level, floor height plus ceiling height, outside roof spaces. The found flag
// lets the first zone set the value even if its level is below -1; with no zone to measure the
// result stays -1, which the infiltration code replaces by a default.
float TZones::MaxCeilingHeight() const {
    float highest = -1;
    bool found = false;
    ForEachZone(*this, [&](const TZone& z) {
        if (z.znType == ztRoofspace) return;
        const float top = z.znFloorHeight + z.znCeilingHeight;
        if (!found || top > highest) highest = top;
        found = true;
    });
    return highest;
}

// Counts by exclusion: garages, temporary zones and zones without a type are included.
int TZones::CountHabitable() const {
    return CountOf(*this, [](const TZone& z) { return !IsRoofOrSubfloor(z); });
}

int TZones::CountLivingKitchen() const {
    return CountOf(*this, [](const TZone& z) { return z.znType == ztLivingKitchen; });
}

int TZones::CountRoofspaces() const {
    return CountOf(*this, [](const TZone& z) { return z.znType == ztRoofspace; });
}

int TZones::CountSubfloors() const {
    return CountOf(*this, [](const TZone& z) { return z.znType == ztSubfloor; });
}

// The first living zone in list order, or -1. A Living/Kitchen zone does not qualify.
int TZones::LivingZoneCode() const {
    for (TBunObject* item : *this)
        if (static_cast<const TZone*>(item)->znType == ztLiving) return item->boCode;
    return -1;
}

bool TZones::UsesShadingScheme(int Code) const {
    return CountOf(*this, [&](const TZone& z) { return z.UsesShadingScheme(Code); }) > 0;
}

float TZones::LightingAnnualEnergy() const { return LightingSum(*this, &ModuleObjectHooks::GetliAnnualEnergyConsumed); }

float TZones::LightingCO2() const { return LightingSum(*this, &ModuleObjectHooks::GetliAnnualCO2Consumed); }

float TZones::LightingArea() const { return LightingSum(*this, &ModuleObjectHooks::GetliArea); }

// Adds the wattage of an object only if its planned annual energy exceeds 0.01, so lighting that
// is installed but not planned for use is left out. The test is made separately for the main and
// the kitchen object.
float TZones::LightingPower() const {
    return SumOver(*this, [](const TZone& z) {
        if (!z.HasLighting()) return 0.0f;
        float sum = 0;
        for (const TBunObject* lighting : {z.Lighting.get(), z.KitchenLighting.get()})
            if (Figure(lighting, &ModuleObjectHooks::GetliPlannedAnnualEnergyConsumed) > 0.01f)
                sum += Figure(lighting, &ModuleObjectHooks::GetliEffectiveZoneWattage);
        return sum;
    });
}

// Recalculates each subfloor's perimeter before adding it, which is why the method is not const.
float TZones::SubfloorPerimeter() {
    return SumOver(*this, [](TZone& z) {
        if (z.znType != ztSubfloor) return 0.0f;
        z.CalcPerimeter();
        return z.znPerimeter;
    });
}

// Covers the zones on the ground other than subfloors, so no zone is counted both here and in
// SubfloorPerimeter.
float TZones::GroundFloorPerimeter() {
    return SumOver(*this, [](TZone& z) {
        if (z.znType == ztSubfloor || z.FloorAreaOnGround <= 0.001f) return 0.0f;
        z.CalcPerimeter();
        return z.znPerimeter;
    });
}

float TZones::EavesArea() const {
    return SumOver(*this, [](const TZone& z) { return z.EavesArea(); });
}

float TZones::SubfloorFloorArea() const {
    return SumOver(*this, [](const TZone& z) { return z.znType == ztSubfloor ? z.FloorArea : 0.0f; });
}

// Weights the heights by floor area and multiplies by 1000. Heights 0.5 over area 60 and 0.8 over
// area 40 give 62 / 100 = 0.62, returned as 620.
float TZones::SubfloorAverageHeight() const {
    double weighted = 0, area = 0;
    ForEachZone(*this, [&](const TZone& z) {
        if (z.znType != ztSubfloor) return;
        weighted += static_cast<double>(z.znCeilingHeight) * z.FloorArea;
        area += z.FloorArea;
    });
    // Returns before the division when there is no subfloor, or when its height or area is zero.
    if (weighted <= 0) return 0;
    return static_cast<float>(weighted / area * 1000.0);
}

float TZones::ExternalWallFramedArea(const TConstructions& List) const {
    return SumOver(*this, [&](const TZone& z) { return z.ExternalWalls->FramedArea(List); });
}

// Adds to the caller's list without clearing it, so names from several calls can be gathered.
// Windows without a construction are skipped by AddOnce.
void TZones::ListWindowGlazings(std::vector<std::string>& List) const {
    ForEachWall(*this, [&](const TElmExternalWall& wall) {
        for (TBunObject* window : *wall.Windows) AddOnce(List, static_cast<TElement*>(window)->GetConstruct());
    });
}

// Together with ListRoofWindowGlazings this splits the same skylight lists by type, so a new
// skylight type would be listed here.
void TZones::ListSkylightGlazings(std::vector<std::string>& List) const {
    ForEachSkylight(*this, [&](const TElmSkylight& s) {
        if (s.skType != TSkylightType::stRoofWindow) AddOnce(List, s.GetConstruct());
    });
}

void TZones::ListRoofWindowGlazings(std::vector<std::string>& List) const {
    ForEachSkylight(*this, [&](const TElmSkylight& s) {
        if (s.skType == TSkylightType::stRoofWindow) AddOnce(List, s.GetConstruct());
    });
}

// Passes the same Inputs to one wall after another, so the walls' contributions meet in a single
// object. The overload below does this for the list form of the data.
void TZones::UpdateEmbodiedWindows(EmbodiedWindowInputs& Inputs, const EmbodiedWindowRows& Rows) const {
    ForEachWall(*this, [&](const TElmExternalWall& wall) { wall.UpdateEmbodiedWindows(Inputs, Rows); });
}

void TZones::UpdateEmbodiedWindows(TBunList& Inputs, const TBunList& WindowDatas) const {
    ForEachWall(*this, [&](const TElmExternalWall& wall) { wall.UpdateEmbodiedWindows(Inputs, WindowDatas); });
}

}  // namespace zor
