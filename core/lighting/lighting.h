#pragma once
// The artificial lighting of one lit zone (a Living/Kitchen zone has a second object for its
// kitchen part). From the room's size, the surface reflection, the luminaires, lamps, dimming and
// switching it checks by the lumen method whether the planned lighting gives the illuminance the
// zone type needs, how many watts must be added when it does not, and the effective wattage, the
// annual electricity and the annual CO2-e emissions.
//
// Every figure is computed from the stored inputs and the lighting tables when it is asked for and
// rounded to a Single, and each figure is built from the Single results of those it uses. A figure
// whose table row is missing gives its sentinel (-1 for the utilisation factor, the maintenance
// factor, the gear wattage and the maintained efficacy; 0 for the illuminance and the hours), which
// the reports print; no other figure multiplies a sentinel in.
//
// Units: lengths m, areas m², illuminance lux, luminous flux lumens, power W, energy kWh a year,
// emissions kg CO2-e a year.
#include <optional>
#include <string>

#include "objects/bunobject.h"

namespace zor {

class TZone;

class TLighting : public TBunObject {
    ZOR_CLASS(TLighting, TBunObject)
public:
    // Published, in stream order; the defaults are those of InitObject.
    int liSurfaceReflection = 1;
    int liLuminationType = 1;
    int liNumLumination = 2;
    int liLampType = 5;
    int liNumLamps = 4;
    int liDimming = 0;
    int liSwitching = 1;
    float liLength = 0;
    float liHeight = 0;
    float liZoneArea = 0;
    int liPercentOfZoneArea = 0;

    void InitObject() override;

    // liZoneType through the zone-type rule: a zone of type Other (daytime or night-time usage)
    // keeps a changeable ID (3, 5, 6, 7) and otherwise gets 6 or 7; a Living/Kitchen zone keeps the
    // stored ID; any other zone gets the ID of the zone-type row named as its type (0 when none).
    // The ID read is stored. Without an owning zone the stored ID is returned.
    int GetliZoneType() const;
    void SetliZoneType(int Value) { FliZoneType = Value; }
    // The stored ID, without the rule.
    int StoredZoneType() const { return FliZoneType; }

    // The lamp wattage through the nearest-wattage rule, or the stored value when the rule has no
    // answer; a write stores the rule's answer (or the value given, likewise).
    int GetliLampWattage() const;
    void SetliLampWattage(int Value);
    int StoredLampWattage() const { return FliLampWattage; }
    // Value itself when a range of the lamp type holds it, else the nearest range bound of the lamp
    // type (the first met of two at the same distance); -1 without the efficacy table or without a
    // row of the lamp type.
    int NearestLampWattage(int Value) const;

    // liWidth reads as the lit area / liLength (0 when liLength is 0); the value written is kept
    // only to be written back.
    float GetliWidth() const;
    void SetliWidth(float Value) { FliWidth = Value; }

    float GetliArea() const;
    float GetRequiredIlluminance() const;
    float GetDailyHours() const;
    float GetliAcceptableTMI() const;
    float RoomIndex() const;
    float GetliThresholdLMR() const;
    float GetliUtilisationFactor() const;
    float GetliMaintenanceFactor() const;
    float GetliGearWattage() const;
    float GetliMaintainedLES() const;
    float GetliMaintainedLumensProvided() const;
    float GetliMaintainedIlluminance() const;
    float GetliLumenTopUp() const;
    float GetliTopUpWattage() const;
    float RoundedTopUpWattage() const;
    float GetliPlannedWattage() const;
    float GetliEffectiveZoneWattage() const;
    float GetliAnnualEnergyConsumed() const;
    float GetliPlannedAnnualEnergyConsumed() const;
    float GetElectricityCO2Factor() const;
    float GetliAnnualCO2Consumed() const;
    bool GetliIsChangeableZoneType() const;
    // The state code of the owning project's emission factors; empty without a project.
    std::string GetEmissionsState() const;

    // A raw room index stepped to the room indexes of the utilisation-factor table.
    static float StepRoomIndex(double Raw);
    // Watts up to a whole multiple of 60 (0 stays 0).
    static float RoundUpTo60(float Watts);

private:
    const TZone* Zone() const;
    // The table values the figures use; no value when the row is missing.
    std::optional<float> UtilisationFactor() const;
    std::optional<float> MaintenanceFactor() const;
    std::optional<float> GearWattage() const;
    std::optional<float> MaintainedLES() const;
    std::string LampDescription() const;

    // The rule's answer is stored when it is read, from reads that are const to the caller.
    mutable int FliZoneType = -1;
    int FliLampWattage = 13;
    float FliWidth = 0;
};

}  // namespace zor
