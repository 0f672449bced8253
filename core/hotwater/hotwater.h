#pragma once
// One hot-water system of a design variation: the water heater with its tank, fuel and pipes, an
// optional solid-fuel booster, and the shower and solar parts it owns, which count only while the
// system's flags say so. From these, the hot-water tables, the CO2 factors and the zones of its
// design variation it computes the daily water use, the daily demand, losses and savings, the
// monthly and annual energy and the annual emissions.
//
// Units: water L/day, shower time min/day, daily energies MJ/day, monthly and annual energies GJ,
// emissions kg CO2-e a year, temperatures °C, volumes L, power W. Every figure is computed when it
// is asked for; nothing is cached. Daily figures are those of the active month: the month a monthly
// computation is running for, else the month of the clock's date.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "objects/bunobject.h"

namespace zor {

class THotwaters;
class TProject;
class TDesignVariation;

enum THWHeaterType {
    hwhtElecHeatPump,
    hwhtElecInstant,
    hwhtElecStorage,
    hwhtGasInstant,
    hwhtGasStorage,
    hwhtOil,
    hwhtSolidFuel
};
enum THWTankLocationType { hwtlOutdoors, hwtlIndoors };
enum THWGasSourceType { hwgsNaturalGas, hwgsLPG };
enum THWOilSourceType { hwosOil };
enum THWSolidFuelSourceType { hwssWood, hwssPellets, hwssCoal };
enum THWTariffType { hwttUncontrolled, hwttControlled, hwttOffPeak };
enum THWInsulationType { hwitInsulated, hwitPartiallyInsulated, hwitBare };
enum THWDistributionType { hwdtSinglePipe, hwdtCirculating };
enum THWRateUnitType { hwrutkW, hwrutMJh, hwrutMJday };
enum THWEnergyUnit { hweKWh, hweMJ };
using THWSEnergyUnit = THWEnergyUnit;
enum THWSSystemPressureType { hwsLow, hwsMedium, hwsHigh };
enum THWSWELSRating { hws0Star, hws1Star, hws2Star, hws3Star, hws4Star, hws5Star, hws6Star };
enum THWSCirculationType { hwcThermosiphon, hwcPumpCirculation };
enum THWSCollectorPlateType { hwcpPlate, hwcpVacuumTube };
enum THWSLocationType { hwslNone, hwslOutdoors, hwslIndoors };

// The names shown by the editors and reports, which are also the keys of the table look-ups.
extern const std::array<const char*, 7> gHWHeaterTypeNames;
extern const std::array<const char*, 2> gHWTankLocationNames;
extern const std::array<const char*, 2> gHWYesNoNames;
extern const std::array<const char*, 2> gHWGasSourceNames;
extern const std::array<const char*, 1> gHWOilSourceNames;
extern const std::array<const char*, 3> gHWSolidFuelSourceNames;
extern const std::array<const char*, 3> gHWTariffNames;
extern const std::array<const char*, 3> gHWInsulationNames;
extern const std::array<const char*, 2> gHWDistributionNames;
extern const std::array<const char*, 3> gHWRateUnitNames;
extern const std::array<const char*, 12> gHWMonthNames;
extern const std::array<const char*, 2> gHWEnergyUnitNames;
// The pressures "Low", "Medium", "High", then the seven WELS rating names.
extern const std::array<const char*, 10> gHWShowerPressureNames;
extern const std::array<float, 7> gHWWELSFlowRates;  // L/min by WELS rating
struct HWSolarNames {
    std::array<const char*, 2> Circulation;
    std::array<const char*, 2> CollectorPlate;
    std::array<const char*, 6> Slopes;
    std::array<const char*, 7> Bearings;
    std::array<const char*, 3> TankLocation;
    std::array<const char*, 2> EnergyUnit;
};
extern const HWSolarNames gHWSolarNames;

// The shower a system serves.
class THotwaterShower : public TBunObject {
    ZOR_CLASS(THotwaterShower, TBunObject)
public:
    THWSSystemPressureType hwsSystemPressure = hwsMedium;  // stored only
    float hwsFlowRate = 0;                                 // L/min
    bool hwsHasHeatRecoverySystem = false;                  // a drain heat recovery unit
    bool hwsHasTepidWaterReturn = false;
    bool hwsIsWELSRated = false;
    THWSWELSRating hwsWELSRating = hws0Star;

    void InitObject() override;

    // The WELS flow of the rating when rated, else hwsFlowRate.
    float GetFlowRate() const;
    float GethwsDailyShowerWaterUse() const;      // L/day
    float GethwsHeatRecoverySavings() const;      // MJ/day
    float GethwsTepidWaterReturnSavings() const;  // MJ/day

    // From the owning system; 0 when the owner is no THotwater.
    float GetOccupants() const;
    int GetHotwaterZone() const;
    int GetSystemCount() const;
    int GetDistributionType() const;
    int GetInsulationGrade() const;
    float GetDailyShowerTime() const;
    int GetActiveMonth() const;

private:
    const class THotwater* System() const;
};

// The solar collectors of a system, with an optional solar storage tank.
class THotwaterSolar : public TBunObject {
    ZOR_CLASS(THotwaterSolar, TBunObject)
public:
    bool hwsIsStandardRated = false;               // stored only
    float hwsAssumedLoad = 0;                      // MJ/day, stored only
    float hwsDisplacedEnergy = 0;                  // stored only
    THWSEnergyUnit hwsDisplacedEnergyUnit = hweKWh;  // stored only
    float hwsCollectionArea = 0;                   // m²
    THWSCirculationType hwsCirculationType = hwcThermosiphon;
    THWSCollectorPlateType hwsCollectorPlate = hwcpPlate;
    THWSLocationType hwsLocation = hwslNone;       // where the solar storage tank stands
    float hwsStorageVolume = 0;                    // L; 0 = no solar storage tank
    float hwsControlSystemWattage = 0;             // W
    bool hwsIsPerformanceCalculated = false;       // stored only
    float hwsCollectorSlope = 0;                   // degrees from the horizontal
    float hwsCollectorBearing = 0;                 // degrees: 0 north, 90 east, 270 west

    void InitObject() override;

    float GetDailySolarContribution() const;  // MJ/day
    float GetDailySolarStorageLoss() const;   // MJ/day
    float GetControlLosses() const;           // MJ/day
    float GetStorageTemperatureFactor() const;
    // From the owning system; 0 when the owner is no THotwater.
    int GetHotwaterZone() const;
    int GetActiveMonth() const;

private:
    const class THotwater* System() const;
};

class THotwater : public TBunObject {
    ZOR_CLASS(THotwater, TBunObject)
public:
    // A system made for reading starts from the stream's defaults, so that a stored 0 (the tank of
    // an instantaneous heater) reads back as 0; InitObject gives a new system its values.
    int hwSystemNumber = 0;  // 1, 2, 3 in the list; 0 the reference system
    THWHeaterType hwHeaterType = hwhtGasStorage;
    THWDistributionType hwDistributionType = hwdtSinglePipe;
    float hwTankVolume = 0;  // L
    THWTankLocationType hwLocation = hwtlIndoors;
    bool hwIsPerformanceCalculated = false;  // stored only
    float hwConversionEfficiency = 0;        // 0: from the maintenance-rate table
    float hwControlSystemWattage = 0;        // W; read through GethwControlSystemWattage
    THWGasSourceType hwGasSource = hwgsNaturalGas;
    THWOilSourceType hwOilSource = hwosOil;
    THWSolidFuelSourceType hwSolidFuelSource = hwssCoal;
    THWTariffType hwTariff = hwttUncontrolled;  // stored only
    THWInsulationType hwInsulationGrade = hwitInsulated;
    int hwYearOfManufacture = 0;            // stored only; the clock's year − 7 when made
    bool hwHasCylinderWrapFitted = false;   // stored only
    float hwMaintenanceRate = 0;            // MJ per hour; 0: from the maintenance-rate table
    THWRateUnitType hwMaintenanceRateUnit = hwrutMJday;
    bool hwIsSolidFuelBoosted = false;
    THWSolidFuelSourceType hwSolidFuelBoosterFuelSource = hwssWood;
    bool hwHasHotwaterShower = false;
    bool hwHasHotwaterBath = false;
    bool hwHasHotwaterSolar = false;
    bool hwIsConnectedToCentralHeating = false;
    float hwInstantHeaterStartupLossPerFiring = 0;  // kJ; 0: computed
    bool hwsIsStandardRated = false;                 // stored only
    float hwsAssumedLoad = 0;                        // MJ/day, stored only
    float hwsDisplacedEnergy = 0;                    // stored only
    THWEnergyUnit hwsDisplacedEnergyUnit = hweKWh;   // stored only

    // Owned parts, made with the system; each counts only while its flag is set.
    std::unique_ptr<THotwaterShower> Shower;
    std::unique_ptr<THotwaterSolar> Solar;

    void InitObject() override;

    // Context.
    int GetHotwaterZone() const;
    float GethwOccupants() const;
    float CalcOccupants() const;
    int GetSystemCount() const;
    int GetShowerSystemCount() const;
    int GetBathSystemCount() const;
    std::string GetEmissionsState() const;
    int GethwActiveMonth() const;
    // The list that owns the system; nullptr when its owner is no THotwaters.
    const THotwaters* OwnerList() const;

    // Daily figures of the active month.
    float GethwDailyShowerTime() const;
    float GethwDailyBathWaterUse() const;
    float GethwDailyOtherWaterUse() const;
    float GethwDailyWaterUse() const;
    float GethwDailyEnergyDemand() const;
    float GethwDailyEnergyDemandkWh() const;
    float GethwDailySolarSavings() const;
    float GethwDailySolidFuelBoosterSavings() const;
    float GethwDailyHeatRecoverySavings() const;
    float GethwDailySolarStorageLosses() const;
    float GethwDailySavings() const;
    float GethwDailyStorageLoss() const;
    float GethwDailyControlLosses() const;
    float GethwDailyMaintenanceRateCalc() const;
    float GethwDailyPipeloss() const;
    float GethwControlSystemWattage() const;
    // The heater's efficiency: hwConversionEfficiency, else the maintenance-rate table's.
    float Efficiency() const;

    // Monthly and annual figures.
    // GJ the heater uses in Month (1..12); ZorError "month = M energy = E" for a negative energy.
    float MonthlyHotwaterEnergy(int Month) const;
    float MonthlySolidFuelBoosterSavings(int Month) const;  // MJ
    float GethwAnnualEnergyDemand() const;
    float GethwAnnualEnergyDemandkWh() const;
    float GetAnnualControlLosses() const;
    float GethwAnnualSolidFuelBoosterSavings() const;
    float GethwAnnualSolidFuelBoosterEmissions() const;
    float GethwEmissions() const;
    float GethwStarRating() const { return -1; }

    // Table values of the active month for the system's hot-water zone; 0 without a row.
    float ColdWaterTemperature() const;
    float AmbientTemperature() const;
    // The pipe-loss row of the distribution and insulation; nullptr without one.
    const class THotwaterPipeloss* PipelossRow() const;
    // The maintenance-rate row of the heater (gas storage by tank size); nullptr without one.
    const class THotwaterMaintRate* MaintRateRow() const;
    bool IsReference() const { return hwSystemNumber == 0; }
    bool IsInstantaneous() const { return hwHeaterType == hwhtElecInstant || hwHeaterType == hwhtGasInstant; }
    // The days of the active month in the clock's year.
    int DaysInActiveMonth() const;
    // The name of the heater's fuel in the CO2 table.
    std::string FuelName() const;

protected:
    void AfterCreate(bool init) override;
    // The shower part, then the solar part, each only while its flag is set.
    void WriteExtras(MemoryStream& Stream, bool Deep) override;
    void ReadExtras(MemoryStream& Stream, bool Deep) override;

private:
    friend class ActiveMonthScope;
    // The month a monthly computation runs for; 0 between computations.
    mutable std::int16_t activeMonth_ = 0;
};

// Sets a system's active month for one monthly computation and puts it back to 0 when the
// computation ends, also when it throws.
class ActiveMonthScope {
public:
    ActiveMonthScope(const THotwater& System, int Month) : system_(System) {
        system_.activeMonth_ = static_cast<std::int16_t>(Month);
    }
    ~ActiveMonthScope() { system_.activeMonth_ = 0; }
    ActiveMonthScope(const ActiveMonthScope&) = delete;
    ActiveMonthScope& operator=(const ActiveMonthScope&) = delete;

private:
    const THotwater& system_;
};

}  // namespace zor
