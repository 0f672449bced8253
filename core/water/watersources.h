#pragma once
// The supply sources of a water system and its stormwater item, with their balances.
//
// The sources meet the fixtures' needs in one fixed order, the cascade: greywater diversion,
// on-site treatment, rainwater tank, bore, potable water. Each source's balance is a cache of the
// current inputs: a getter runs it while the source's recalculation flag is set, and the results
// belong to the source object. Before a source reads an upstream source's results it brings that
// source up to date, so the figures never depend on the order in which the sources are asked.
//
// Water quantities are litres per day unless a name says otherwise; seasons run summer, autumn,
// winter, spring.
#include <array>
#include <string>
#include <vector>

#include "water/water.h"

namespace zor {

using Seasons = std::array<float, 4>;

class TWatGreywaterDiversion : public TWater {
    ZOR_CLASS(TWatGreywaterDiversion, TWater)
public:
    float grDiurnalUsePatternCoefficient = 0;  // share of the daily greywater that can be used

    // Results of the last balance (read them after a getter has brought the source up to date).
    mutable Seasons gGreywaterSeasonalDemand{}, gGreywaterSeasonalConsumption{};

    // The greywater produced: every indoor fixture but the toilet that sends its water here.
    float GetgrInflow() const;
    void SimulateGreywaterDiversion() const;
    float GetwaWaterUse() const override;
    float GetgrDailyDemand() const;
    void GetSeasonalWaterUse(Seasons& Values) const override;
    void GetSeasonalDemand(Seasons& Values) const;
    void WriteDebugLists() const override;

protected:
    void AfterCreate(bool init) override;

private:
    mutable float dailyDemand_ = 0, dailyConsumption_ = 0;
};

class TWatOnsiteTreatmentSystem : public TWater {
    ZOR_CLASS(TWatOnsiteTreatmentSystem, TWater)
public:
    float trDiurnalUsePatternCoefficient = 0, trCapacity = 0;  // capacity in litres
    bool trHas24HrEmptyCycle = false;

    mutable Seasons gTreatedSeasonalDemand{}, gTreatedSeasonalConsumption{};
    mutable Seasons SeasonalStored{}, SeasonalOverflow{};
    // The greywater supply the last balance allocated.
    mutable Seasons GreywaterSupply{};

    // The waste water treated: every indoor fixture that sends its water here.
    float GettrInflow() const;
    void SimulateOnsiteTreatmentSystem() const;
    float GetwaWaterUse() const override;
    float GettrDailyDemand() const;
    void GetSeasonalWaterUse(Seasons& Values) const override;
    void GetSeasonalDemand(Seasons& Values) const;
    void WriteDebugLists() const override;

protected:
    void AfterCreate(bool init) override;

private:
    mutable float dailyDemand_ = 0, dailyConsumption_ = 0;
};

class TWatRainwaterTank : public TWater {
    ZOR_CLASS(TWatRainwaterTank, TWater)
public:
    float raCapacity = 0, raFirstFlushVolume = 0;  // litres; first flush per raFirstFlushVolumeUnit
    int raPercentDirectToTankShedRoof = 0, raPercentDirectToTankHouseRoof = 0;
    TWAUseUnit raFirstFlushVolumeUnit = wafuDay;
    float HouseRoofArea = 0, ShedRoofArea = 0;  // m², not stored

    enum DailyKind { FirstFlush, Inflow, Demand, Consumption, Stored, Overflow, DailyKinds };
    enum YearlyKind { YearConsumption, YearOverflow, YearFirstFlush, YearlyKinds };

    mutable Seasons gRainwaterSeasonalDemand{}, gRainwaterSeasonalConsumption{};
    // The upstream supplies of the last balance.
    mutable Seasons GreywaterSupply{}, TreatedSupply{};

    // Loads the project's rainfall when the series is empty, sizes the series to it and clears
    // every result.
    void ResetSeries() const;
    float GetraRunoffCoefficientRoof() const;
    void SimulateRainwaterTank() const;
    float GetwaWaterUse() const override;
    float GetraDailyDemand() const;
    float GetraDailyOverflow() const;
    float GetraDailyFirstFlush() const;
    float GetAnnualConsumption() const;  // L/year
    void GetSeasonalWaterUse(Seasons& Values) const override;
    void GetSeasonalDemand(Seasons& Values) const;
    // The current results, without running the balance.
    const std::vector<float>& DailySeries(DailyKind Kind) const { return daily_[Kind]; }
    const std::vector<float>& YearlySeries(YearlyKind Kind) const { return yearly_[Kind]; }
    void WriteDebugLists() const override;

protected:
    void AfterCreate(bool init) override;

private:
    mutable std::array<std::vector<float>, DailyKinds> daily_;
    mutable std::array<std::vector<float>, YearlyKinds> yearly_;
    mutable float dailyDemand_ = 0, dailyConsumption_ = 0, dailyFirstFlush_ = 0, dailyOverflow_ = 0,
                  annualConsumption_ = 0;
};

class TWatWaterBore : public TWater {
    ZOR_CLASS(TWatWaterBore, TWater)
public:
    float brWaterPump = 0;  // pump limit, litres per brWaterPumpUnit
    TWAUseUnit brWaterPumpUnit = wafuDay;

    mutable Seasons gBoreSeasonalDemand{}, gBoreSeasonalConsumption{};
    mutable Seasons GreywaterSupply{}, TreatedSupply{};

    void SimulateWaterBore() const;
    float GetwaWaterUse() const override;
    float GetbrDailyDemand() const;
    float GetAnnualConsumption() const;  // L/year
    void GetSeasonalWaterUse(Seasons& Values) const override;
    void GetSeasonalDemand(Seasons& Values) const;
    // The current results, without running the balance: one value a day when the tank supplies,
    // else one a season.
    const std::vector<float>& StepDemand() const { return stepDemand_; }
    const std::vector<float>& StepConsumption() const { return stepConsumption_; }
    const std::vector<float>& YearlyConsumption() const { return yearlyConsumption_; }
    void WriteDebugLists() const override;

protected:
    void AfterCreate(bool init) override;

private:
    mutable std::vector<float> stepDemand_, stepConsumption_, yearlyConsumption_, rainSupply_;
    mutable float dailyDemand_ = 0, dailyConsumption_ = 0, annualConsumption_ = 0;
};

class TWatPotablewater : public TWater {
    ZOR_CLASS(TWatPotablewater, TWater)
public:
    mutable Seasons gPotableSeasonalDemand{};
    mutable Seasons AnnualSeasonalDemand{};  // litres a season, averaged over the years
    mutable Seasons GreywaterSupply{}, TreatedSupply{};

    void SimulatePotablewater() const;
    // The mean daily demand on the mains.
    float GetwaWaterUse() const override;
    float GetpoAnnualDemand() const;  // L/year
    void GetSeasonalWaterUse(Seasons& Values) const override;
    void GetAnnualSeasonalDemand(Seasons& Values) const;
    const std::vector<float>& StepDemand() const { return stepDemand_; }
    const std::vector<float>& YearlyDemand() const { return yearlyDemand_; }
    void WriteDebugLists() const override;

protected:
    void AfterCreate(bool init) override;

private:
    mutable std::vector<float> stepDemand_, yearlyDemand_, rainSupply_, boreSupply_;
    mutable float dailyDemand_ = 0, annualDemand_ = 0;
};

class TWatStormwater : public TWater {
    ZOR_CLASS(TWatStormwater, TWater)
public:
    float stAreaBrick = 0, stAreaPaving = 0, stAreaGravel = 0, stAreaConcrete = 0;
    int stPercentDirectToDrainageShedRoof = 0, stPercentDirectToDrainageHouseRoof = 0,
        stPercentDirectToGardenLawnShedRoof = 0, stPercentDirectToGardenLawnHouseRoof = 0;
    float HouseRoofArea = 0, ShedRoofArea = 0;  // m², not stored
    // Yearly rainfall totals (mm) and year lengths, rebuilt from the rainfall series.
    std::vector<float> AnnualRainfall;
    std::vector<int> DaysInYear;

    // Rebuilds the yearly totals from the rainfall series by the rainfall calendar; nothing when
    // the series is empty.
    void BuildAnnualRainfall();
    float GetstRainfallAnnual() const;

    // Figures of the other items; 0 when the item is absent. Lawns are summed as gardens are.
    float GetstAreaLawn() const;
    float GetstAreaGarden() const;
    float GetstVolumeUsedLawn() const;
    float GetstVolumeUsedGarden() const;
    float GetstVolumeUsedCarwash() const;
    float GetstVolumeRainwaterFirstflush() const;
    float GetstVolumeRainwaterTankOverflow() const;
    int GetstPercentDirectToTankHouseRoof() const;
    // The shed roof has no share to the tank of its own.
    int GetstPercentDirectToTankShedRoof() const { return 0; }

    float GetstRunoffCoefficientBricksTiles() const;
    float GetstRunoffCoefficientPaving() const;
    float GetstRunoffCoefficientGravel() const;
    float GetstRunoffCoefficientConcrete() const;
    float GetstRunoffCoefficientLawn() const;
    float GetstRunoffCoefficientGarden() const;
    float GetstRunoffCoefficientFirstFlush() const;
    float GetstRunoffCoefficientRoof() const;
    float GetstRunoffCoefficientCarwash() const;

    // The mean daily runoff of one rainfall year (from 0), with the tank's figures of that year.
    float YearRunoff(int Year) const;
    // The mean daily runoff over the rainfall years; 0 without a rainwater tank.
    float GetwaWaterUse() const override;
    const std::vector<float>& YearlyRunoff() const { return yearlyRunoff_; }
    void WriteDebugLists() const override;

protected:
    void AfterCreate(bool init) override;

private:
    const TWatRainwaterTank* Tank() const;
    mutable std::vector<float> yearlyRunoff_;
};

// Diagnostic lists: one value per line, reals with two decimals. WriteFloatList creates the
// file's folder when it is missing.
void WriteFloatList(const std::string& Path, const std::vector<float>& Values);
void WriteIntList(const std::string& Path, const std::vector<int>& Values);
void WriteSeasonList(const std::string& Path, const Seasons& Values);

}  // namespace zor
