#pragma once
// The hot-water data of one design variation: its systems (the page allows three), a reference
// system and the coefficient of the hot-water star rating. Only the systems are saved (the list
// stream); the reference system and the coefficient get their defaults back on every load.
#include <memory>

#include "hotwater/hotwater.h"
#include "objects/bunobject.h"

namespace zor {

// The dwelling's hot-water stars (0 to 10 in half stars) for annual emissions E against the
// reference emissions R with the coefficient c: 8 − ln(E / R) / ln(c), rounded down, clamped to
// 0 .. 20 and halved. No emissions rate 10. Where the logarithms have no meaning or turn the scale
// over (c at most 1, or R at most 0 while E is above 0) the rating is 0.
float HotwaterStarRating(float E, float R, float c);

class THotwaters : public TBunList {
    ZOR_CLASS(THotwaters, TBunList)
public:
    static constexpr float DefaultStarRatingCoefficient = 1.16f;

    std::unique_ptr<TBunObject> NewItem(bool AInit) override { return THotwater::make(this, AInit); }
    // A new system owned by the list, appended.
    THotwater* NewHotwater(bool AInit);
    void AddHotwater(std::unique_ptr<THotwater> System);
    THotwater* GetHotwater(int Index) const { return ItemAs<THotwater>(Index); }
    int CountShowerSystems() const;
    int CountBathSystems() const;

    THotwater& ReferenceSystem() const { return *reference_; }
    // Puts the reference system's defaults over the THotwater defaults.
    void SetReferenceDefaults();
    float StarRatingCoefficient() const { return coefficient_; }
    // Exactly 1 is stored as 1.01: the rating divides by the coefficient's logarithm.
    void SetStarRatingCoefficient(float Value);

    // Totals over the systems in list order; 0 for an empty list.
    float GethwOccupants() const;
    float GethwDailyShowerTime() const;
    float GethwTotalDailyEnergyDemand() const;
    float GethwTotalControlLosses() const;
    float GethwTotalControlLosseskWh() const;
    float GethwTotalNetEnergyDemand() const;
    float GethwTotalNetEnergyDemandkWh() const;
    float GethwTotalAnnualEmissions() const;
    float GethwTotalReferenceAnnualEmissions() const;
    float GethwStarRating() const;
    // Not computed: always 0 (the exports still write them).
    float GethwTotalSavings() const { return 0; }
    float GethwTotalDailyShowerWaterUse() const { return 0; }
    float GethwTotalDailyBathWaterUse() const { return 0; }
    float GethwTotalDailyOtherWaterUse() const { return 0; }
    float GethwTotalDailyWaterUse() const { return 0; }
    float GethwTotalDailyPipeLosses() const { return 0; }
    float GethwTotalSolarSavings() const { return 0; }
    float GethwTotalSolidFuelBoosterSavings() const { return 0; }
    float GethwTotalHeatRecoverySavings() const { return 0; }
    float GethwTotalShowerTepidWaterReturnSavings() const { return 0; }
    float GethwTotalSolarStorageLosses() const { return 0; }
    float GethwTotalLosses() const { return 0; }
    float GethwTotalMaintenanceRate() const { return 0; }

    // The data check's finding: while the module is on, a list with systems none of which serves a
    // shower or a bath adds "Dwelling does not have a hotwater system that connects to the shower
    // or bath!" to the data-check errors. An absent list counts as empty.
    static void CheckShowerOrBath(const THotwaters* List);

protected:
    void AfterCreate(bool init) override;

private:
    std::unique_ptr<THotwater> reference_;
    float coefficient_ = DefaultStarRatingCoefficient;
};

}  // namespace zor
