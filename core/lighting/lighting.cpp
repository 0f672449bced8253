/*
 * Computes a zone's planned and topped-up lighting afresh at each read: a getter calls the getters
 * it depends on, so a changed input shows in the next result. The path runs from lit area and room
 * index through the utilisation factor to lumens, then to the shortfall, watts, energy and
 * emissions. Table lookups travel as optionals, so a missing row stays distinct from a real 0
 * until a getter picks a number for it. Reading the zone type is the one read that also writes: it
 * may replace FliZoneType, and the required illuminance and daily hours go through it.
 */
#include "lighting/lighting.h"

#include <cmath>
#include <cstdlib>

#include "building/project.h"
#include "building/zone.h"
#include "emissions/co2emissions.h"
#include "lighting/lightingtables.h"

namespace zor {

ZOR_REGISTER_CLASS(TLighting) {
    using L = TLighting;
    p.Integer("liZoneType", &L::GetliZoneType, &L::SetliZoneType);
    p.Integer("liSurfaceReflection", &L::liSurfaceReflection);
    p.Integer("liLuminationType", &L::liLuminationType);
    p.Integer("liNumLumination", &L::liNumLumination);
    p.Integer("liLampType", &L::liLampType);
    // SetliLampWattage searches the ranges of the current liLampType, so liLampType has to come
    // earlier in the stream order than the wattage.
    p.Integer("liLampWattage", &L::GetliLampWattage, &L::SetliLampWattage);
    p.Integer("liNumLamps", &L::liNumLamps);
    p.Integer("liDimming", &L::liDimming);
    p.Integer("liSwitching", &L::liSwitching);
    p.Float("liLength", &L::liLength);
    p.Float("liWidth", &L::GetliWidth, &L::SetliWidth);
    p.Float("liHeight", &L::liHeight);
    p.Float("liZoneArea", &L::liZoneArea);
    p.Integer("liPercentOfZoneArea", &L::liPercentOfZoneArea);
}

// These values repeat the member initialisers in the header, and the two sets must stay equal.
// FliLampWattage is assigned directly, without a table lookup; GetliLampWattage fits it to the
// lamp's ranges when it is read.
void TLighting::InitObject() {
    inherited::InitObject();
    FliZoneType = -1;
    liSurfaceReflection = 1;
    liLuminationType = 1;
    liNumLumination = 2;
    liLampType = 5;
    FliLampWattage = 13;
    liNumLamps = 4;
    liDimming = 0;
    liSwitching = 1;
    liLength = 0;
    FliWidth = 0;
    liHeight = 0;
    liZoneArea = 0;
    liPercentOfZoneArea = 0;
}

namespace {

const LightingLibrary& Tables() { return LightingTables(); }

// The formulas run in double and are narrowed here once, at the end. Narrowing partway through
// would change the last digits of the results.
float Single(double Value) { return static_cast<float>(Value); }

// Value1 of the row with that ID; none when the row is missing.
std::optional<float> Value1Of(const LightingSelections* Table, int ID) {
    const TLightingSelection* row = LightingSelectionByID(Table, ID);
    return row ? std::optional<float>(row->Value1) : std::nullopt;
}

}  // namespace

// Null both when there is no owner and when the owner is not a TZone.
const TZone* TLighting::Zone() const { return dynamic_cast<const TZone*>(Owner()); }

// ---- Zone type ----

int TLighting::GetliZoneType() const {
    const TZone* zone = Zone();
    if (!zone) return FliZoneType;
    switch (zone->znType) {
        case ztOther:
            // A changeable ID survives: a stored 3 stays 3, while the initial -1 becomes 6.
            if (!IsChangeableLightingZoneType(FliZoneType)) FliZoneType = 6;
            break;
        case ztOtherNight:
            if (!IsChangeableLightingZoneType(FliZoneType)) FliZoneType = 7;
            break;
        case ztLivingKitchen: break;
        default: {
            // As an unsigned index, a negative type turns into a huge number, so the single size
            // check below covers both ends of the name table.
            const auto type = static_cast<std::size_t>(zone->znType);
            const char* name = type < gZoneTypeNames.size() ? gZoneTypeNames[type] : "";
            FliZoneType = LightingSelectionIDByName(Tables().ZoneTypes.get(), name);
        }
    }
    return FliZoneType;
}

// Tests the stored ID without applying the zone's rule, so it reflects the current znType only
// after GetliZoneType has run.
bool TLighting::GetliIsChangeableZoneType() const { return IsChangeableLightingZoneType(FliZoneType); }

// ---- Lamp wattage ----

std::string TLighting::LampDescription() const { return LightingSelectionNameByID(Tables().Lamps.get(), liLampType); }

// Goes through all rows of the lamp type, since a later range may still hold Value, and meanwhile
// remembers the closest bound. With ranges 18-36 and 58-70, a Value of 47 lies 11 from both 36 and
// 58; the strict comparison keeps 36, the first met.
int TLighting::NearestLampWattage(int Value) const {
    const LightingLuminousEfficacies* rows = Tables().LuminousEfficacies.get();
    if (!rows) return -1;
    const std::string lamp = LampDescription();
    // Distances in 64 bits: a wattage read from a file may lie anywhere in the Integer range.
    auto distanceTo = [Value](int bound) { return std::llabs(static_cast<long long>(Value) - bound); };
    bool found = false;
    int best = 0;
    long long distance = 0;
    for (const auto& row : *rows) {
        if (!AnsiSameText(row->LampType, lamp)) continue;
        if (row->LampWattageMin <= Value && Value <= row->LampWattageMax) return Value;
        // The first matching row seeds best and distance with its minimum, so the comparisons
        // below have something real to beat.
        if (!found) best = row->LampWattageMin, distance = distanceTo(best), found = true;
        for (int bound : {row->LampWattageMin, row->LampWattageMax})
            if (distanceTo(bound) < distance) best = bound, distance = distanceTo(bound);
    }
    return found ? best : -1;
}

int TLighting::GetliLampWattage() const {
    const int nearest = NearestLampWattage(FliLampWattage);
    return nearest == -1 ? FliLampWattage : nearest;
}

void TLighting::SetliLampWattage(int Value) {
    // Without a range to go by the wattage entered stays: -1 is no wattage to keep.
    const int nearest = NearestLampWattage(Value);
    FliLampWattage = nearest == -1 ? Value : nearest;
}

// ---- Room ----

float TLighting::GetliArea() const { return Single(liPercentOfZoneArea / 100.0 * liZoneArea); }

float TLighting::GetliWidth() const { return liLength == 0 ? 0.0f : Single(GetliArea() / static_cast<double>(liLength)); }

// The limits lie midway between neighbouring indexes and are exclusive: 0.874 gives 0.75, but
// 0.875 gives 1.0. Zero and negative values also give 0.75, and 4.5 or more gives 5.
// UtilisationFactor compares the result with == against the table, so a value returned here must
// equal a table index exactly.
float TLighting::StepRoomIndex(double Raw) {
    static const struct {
        double below;
        float index;
    } steps[] = {{0.875, 0.75f}, {1.125, 1.0f}, {1.375, 1.25f}, {1.75, 1.5f},
                 {2.25, 2.0f},   {2.75, 2.5f},  {3.5, 3.0f},    {4.5, 4.0f}};
    for (const auto& s : steps)
        if (Raw < s.below) return s.index;
    return 5.0f;
}

// For 20 m² lit, length 5 and height 2.7, the width is 4 and the denominator 9 x 2.0 = 18; 20 / 18
// = 1.11 steps to 1.0. A zero length makes the width 0 too, and the zero denominator then gives
// the lowest step instead of a division by zero.
float TLighting::RoomIndex() const {
    const double area = GetliArea(), length = liLength, width = GetliWidth();
    // The working plane lies 0.7 m above the floor; taken as a Single, so that a room stored 0.7 m
    // high has no height above it at all.
    const double denominator = (width + length) * (static_cast<double>(liHeight) - static_cast<double>(0.7f));
    return StepRoomIndex(denominator == 0 ? 0.0 : area / denominator);
}

// ---- Required light ----

float TLighting::GetRequiredIlluminance() const {
    return Value1Of(Tables().ZoneTypes.get(), GetliZoneType()).value_or(0.0f);
}

float TLighting::GetDailyHours() const {
    const TLightingSelection* row = LightingSelectionByID(Tables().ZoneTypes.get(), GetliZoneType());
    return row ? row->Value2 : 0.0f;
}

float TLighting::GetliAcceptableTMI() const { return Single(0.8 * GetRequiredIlluminance()); }

// Uses the unrounded 0.8 product rather than GetliAcceptableTMI, which would bring in a second
// rounding.
float TLighting::GetliThresholdLMR() const {
    return Single(static_cast<double>(GetliArea()) * 0.8 * GetRequiredIlluminance());
}

// ---- Planned light ----

std::optional<float> TLighting::UtilisationFactor() const {
    const LightingLibrary& t = Tables();
    if (!t.UtilisationFactors) return std::nullopt;
    const std::string surface = LightingSelectionNameByID(t.Surfaces.get(), liSurfaceReflection);
    const std::string luminaire = LightingSelectionNameByID(t.Luminations.get(), liLuminationType);
    const float index = RoomIndex();
    for (const auto& row : *t.UtilisationFactors)
        if (row->RoomIndex == index && AnsiSameText(row->SurfaceReflectance, surface) &&
            AnsiSameText(row->LuminaireType, luminaire))
            return row->Value;
    return std::nullopt;
}

std::optional<float> TLighting::MaintenanceFactor() const {
    const std::optional<float> value = Value1Of(Tables().Luminations.get(), liLuminationType);
    return value ? std::optional<float>(Single(0.8 * *value)) : std::nullopt;
}

std::optional<float> TLighting::GearWattage() const { return Value1Of(Tables().Lamps.get(), liLampType); }

// GetliLampWattage has already moved the wattage into a range of this lamp type if one exists, so
// a value is missing only without the table or a row for the lamp. Where ranges overlap, the first
// row wins.
std::optional<float> TLighting::MaintainedLES() const {
    const LightingLuminousEfficacies* rows = Tables().LuminousEfficacies.get();
    if (!rows) return std::nullopt;
    const std::string lamp = LampDescription();
    const int watts = GetliLampWattage();
    for (const auto& row : *rows)
        if (AnsiSameText(row->LampType, lamp) && row->LampWattageMin <= watts && watts <= row->LampWattageMax)
            return row->MaintainedLuminousEfficacy;
    return std::nullopt;
}

float TLighting::GetliUtilisationFactor() const { return UtilisationFactor().value_or(-1.0f); }
float TLighting::GetliMaintenanceFactor() const { return MaintenanceFactor().value_or(-1.0f); }
float TLighting::GetliGearWattage() const { return GearWattage().value_or(-1.0f); }
float TLighting::GetliMaintainedLES() const { return MaintainedLES().value_or(-1.0f); }

float TLighting::GetliMaintainedLumensProvided() const {
    // A missing factor gives no light: multiplying two sentinels would make light out of nothing.
    const std::optional<float> uf = UtilisationFactor(), mf = MaintenanceFactor(), les = MaintainedLES();
    if (!uf || !mf || !les) return 0.0f;
    return Single(static_cast<double>(GetliLampWattage()) * *les * liNumLumination * liNumLamps * *mf * *uf);
}

float TLighting::GetliMaintainedIlluminance() const {
    const float area = GetliArea();
    return area == 0 ? 0.0f : Single(static_cast<double>(GetliMaintainedLumensProvided()) / area);
}

// ---- Top-up ----

float TLighting::GetliLumenTopUp() const {
    // A shortfall is found against the acceptable 80 % of the illuminance, then made up to all of it.
    const double provided = GetliMaintainedLumensProvided();
    // For 20 m² at 160 lux the threshold is 2560 lumens and the full need 3200: 2600 provided
    // needs no top-up, while 2500 needs 700.
    if (!(GetliThresholdLMR() - provided > 0)) return 0.0f;
    return Single(static_cast<double>(GetliArea()) * GetRequiredIlluminance() - provided);
}

float TLighting::GetliTopUpWattage() const { return Single(GetliLumenTopUp() / 5.005); }

// Whole multiples stay as they are: 60 gives 60, 61 gives 120, and the 139.9 W for a 700-lumen
// shortfall gives 180.
float TLighting::RoundUpTo60(float Watts) { return Single(60.0 * std::ceil(static_cast<double>(Watts) / 60.0)); }

float TLighting::RoundedTopUpWattage() const { return RoundUpTo60(GetliTopUpWattage()); }

// ---- Wattage, energy, emissions ----

float TLighting::GetliPlannedWattage() const {
    const LightingLibrary& t = Tables();
    // A lamp type without a row has no gear to add.
    const double gear = GearWattage().value_or(0.0f);
    const double dimming = Value1Of(t.Dimmings.get(), liDimming).value_or(0.0f);
    const double switching = Value1Of(t.Switchings.get(), liSwitching).value_or(0.0f);
    // Gear is counted once per lamp: 2 x (36 + 4) x 4 = 320 W with both multipliers at 1. A
    // missing dimming or switching row counts as 0 and brings the whole figure to 0, unlike a
    // missing gear row.
    return Single(liNumLumination * (GetliLampWattage() + gear) * liNumLamps * dimming * switching);
}

// The top-up enters already rounded to 60 W steps and is not scaled by dimming or switching: 180 +
// 320 = 500 W.
float TLighting::GetliEffectiveZoneWattage() const {
    return Single(static_cast<double>(RoundedTopUpWattage()) + GetliPlannedWattage());
}

float TLighting::GetliAnnualEnergyConsumed() const {
    // Watts x hours a day x 365 / 1000 is kWh a year: 500 W for 8 hours a day gives 1460.
    return Single(static_cast<double>(GetliEffectiveZoneWattage()) * GetDailyHours() * 365 / 1000);
}

// Leaves out the top-up, so it equals the effective figure when no light has to be added.
float TLighting::GetliPlannedAnnualEnergyConsumed() const {
    return Single(static_cast<double>(GetliPlannedWattage()) * GetDailyHours() * 365 / 1000);
}

std::string TLighting::GetEmissionsState() const {
    const auto* project = dynamic_cast<const TProject*>(GetProject());
    return project ? project->EmissionsState() : std::string();
}

float TLighting::GetElectricityCO2Factor() const {
    return CO2FactorForState(FindCO2Emissions("Electricity"), GetEmissionsState());
}

float TLighting::GetliAnnualCO2Consumed() const {
    // kWh x 0.0036 is GJ, the unit of the factors.
    return Single(static_cast<double>(GetliAnnualEnergyConsumed()) * 0.0036 * GetElectricityCO2Factor());
}

}  // namespace zor
