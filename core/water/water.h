#pragma once
// The water items of a water system: the base TWater, the occupants and their per-fixture use
// records and the indoor and outdoor fixtures with their daily use. The supply sources and the
// stormwater item are in water/watersources.h.
//
// Water use is in litres per day unless a name says otherwise.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "objects/bunobject.h"

namespace zor {

class TWaterSystem;
class TWaters;
class TWatCorrespondingValueStarOthers;
class TWatCorrespondingValueStarToilet;

enum TWAWaterType {
    wawIndoorNone, wawDishwasher, wawKitchenSink, wawClothesWasher, wawLaundryTub, wawShower, wawBath,
    wawIndoorSpa, wawBathroomBasin, wawToilet, wawAirCon, wawOutdoorNone, wawSwimmingPool, wawOutdoorSpa,
    wawWaterFeature, wawGarden, wawLawn, wawCarWash, wawWatersourceNone, wawRainwaterTank,
    wawOnsiteTreatmentSystem, wawGreywaterDiversion, wawBore, wawPotable, wawStormwater
};
constexpr int WaterTypeCount = 25;
enum TWAWaterSource { wawsPotable, wawsBore, wawsRain, wawsOnSite, wawsGreywater };
enum TWAWaterUsedTreatment { wawdNone, wawdSewerage, wawdOnSite, wawdGreywater };
enum TWAUseUnit { wafuDay, wafuWeek, wafuMonth, wafuYear };
enum TWAOccupantWaterType { waoNone, waoShower, waoBath, waoBathroomBasin, waoToilet };
enum TWAWaterClothesWasherCapacity { waccSmall, waccMedium, waccLarge };
enum TWAWaterSpaSize { wassSmall, wassMedium, wassLarge };
enum TWAWaterAirConType { waatEntire, waatSingle };
enum TWAWaterAirConCycle { waacEvaporative, waacRefrigerative };
enum TWAWaterToiletType { wattDual, wattSingle, wattComposting };
enum TWAWaterToiletCisternLeak { waclNone, waclNoNoise, waclNoise };
enum TWAWaterCarWashMethod { wacwBucket, wacwHose };
enum TWAWaterGardenMethod {
    wagmNone, wawmDripIrrigation, wawmHandBucket, wawmHandHose, wawmMicrosprayIrrigation,
    wawmSprinklerFixedConnections, wawmSprinklerHoseConnections
};
enum TWAWaterGardenFrequency { wagfNever, wagf2, wagf1, wagfEvery2, wagfEvery3, wagfWeekly, wagf2Weekly, wagf3Weekly };

// Display names (also the keys of the reference tables).
extern const std::array<const char*, WaterTypeCount> gWaterTypeNames;
extern const std::array<const char*, 5> gWaterSourceNames;
extern const std::array<const char*, 4> gWaterTreatmentNames;
extern const std::array<const char*, 4> gUseUnitNames;
extern const std::array<const char*, 3> gSpaSizeNames;
extern const std::array<const char*, 2> gAirConTypeNames;
extern const std::array<const char*, 2> gAirConCycleNames;
extern const std::array<const char*, 3> gToiletTypeNames;
extern const std::array<const char*, 3> gCisternLeakNames;
extern const std::array<const char*, 2> gCarWashMethodNames;
extern const std::array<const char*, 7> gGardenMethodNames;
extern const std::array<const char*, 8> gGardenFrequencyNames;
extern const std::array<const char*, 4> gCarWashFrequencyNames;
extern const std::array<const char*, 4> gSeasonNames;
// Value names of the source enumeration, as the items' source lists hold them ("wawsRain").
extern const std::array<const char*, 5> gWaterSourceValueNames;

// Type groups.
bool IsIndoorFixture(int Type);   // 1-10
bool IsOutdoorFixture(int Type);  // 12-17
bool IsFixture(int Type);
bool IsSupplySource(int Type);    // 19-23
// Whether a type byte names an item class (1-10, 12-17, 19-24).
bool IsItemType(int Type);

// Name conversions.
TWAWaterType WaterTypeFromName(std::string_view Text);
std::string SourceDisplayToEnumName(std::string_view DisplayName);
std::string SourceEnumName(std::string_view DisplayName);
int SourceIndexOfName(std::string_view DisplayName);
TWAWaterUsedTreatment TreatmentFromText(std::string_view Text);

// Base of every water item and of the occupant.
class TWater : public TBunObject {
    ZOR_CLASS(TWater, TBunObject)
public:
    std::vector<std::string> waWaterSource;  // source value names, in cascade order
    TWAWaterType waWaterType = wawIndoorNone;
    TWAWaterUsedTreatment waWaterUsedTreatment = wawdSewerage;

    // The factor that turns a count per From period into a count per To period.
    static double UseUnitFactor(TWAUseUnit From, TWAUseUnit To);
    static TWAUseUnit UseUnitFromName(std::string_view Text);
    static void LoadAvailableSources(std::vector<std::string>& List, TWAWaterType Type);

    // The item's mean daily use (L/day).
    virtual float GetwaWaterUse() const { return 0.0f; }
    // A supply source's mean daily consumption in summer, autumn, winter and spring.
    virtual void GetSeasonalWaterUse(std::array<float, 4>& Values) const { Values.fill(0.0f); }
    // Writes the diagnostic lists of a supply source or the stormwater item (nothing for others).
    virtual void WriteDebugLists() const {}

    const std::vector<std::string>& GetAvailableSources() const { return availableSources_; }
    void SetRecalculate(bool Flag) { recalculate_ = Flag; }
    bool Recalculate() const { return recalculate_; }
    // Whether the item lists the source (its value name, such as "wawsRain").
    bool ListsSource(TWAWaterSource Source) const;

    // The water system that holds the item (through its item list); nullptr when none.
    TWaterSystem* System() const;

protected:
    // Each item class's type; fixtures also fill their available sources.
    void SetItemType(TWAWaterType Type);

    // A balance is a cache of the current inputs, so a getter may run it on a const item.
    void RecalculationDone() const { recalculate_ = false; }

private:
    std::vector<std::string> availableSources_;
    mutable bool recalculate_ = true;
};

// One person living in the house. Its stream stands twice in a row.
class TWatOccupant : public TWater {
    ZOR_CLASS(TWatOccupant, TWater)
public:
    std::string ocFullName;

    // Sums of the raw stored values of the occupant's records (0 outside a water system).
    float GetocBathUse() const;
    float GetocBathroomBasinUse() const;
    float GetocBathroomBasinTapUse() const;
    float GetocBathroomBasinTapTime() const;
    float GetocToiletFullFlushUse() const;
    float GetocToiletHalfFlushUse() const;
    float GetocShowerUse() const;
    float GetocShowerDuration() const;

protected:
    void WriteExtras(MemoryStream& Stream, bool Deep) override;
    void ReadExtras(MemoryStream& Stream, bool Deep) override;
};

// One occupant's use of one fixture.
class TWatOccupantWater : public TBunObject {
    ZOR_CLASS(TWatOccupantWater, TBunObject)
public:
    TWAOccupantWaterType owOccupantWaterType = waoNone;
    int owOccupantBOCode = 0;
    int owWaterEntityBOCode = 0;

    std::string GetOccupantName() const;
    static TWAUseUnit UseUnitFromName(std::string_view Text) { return TWater::UseUnitFromName(Text); }
};

// The four record kinds write their stream a second time after the inherited one. Fields start at
// their stream defaults (0, empty); InitObject gives a new record its defaults, so a record read
// from a stream keeps exactly what the stream holds.
class TWatOccupantRecord : public TWatOccupantWater {
    ZOR_CLASS(TWatOccupantRecord, TWatOccupantWater)
protected:
    void WriteExtras(MemoryStream& Stream, bool Deep) override;
    void ReadExtras(MemoryStream& Stream, bool Deep) override;
};

class TWatOccupantShower : public TWatOccupantRecord {
    ZOR_CLASS(TWatOccupantShower, TWatOccupantRecord)
public:
    float osUseFrequency = 0, osUseDuration = 0;
    TWAUseUnit osUseFrequencyUnit = wafuDay;

    void InitObject() override;
};

class TWatOccupantBath : public TWatOccupantRecord {
    ZOR_CLASS(TWatOccupantBath, TWatOccupantRecord)
public:
    float obFillFrequency = 0;
    TWAUseUnit obFillFrequencyUnit = wafuDay;

    void InitObject() override;
};

class TWatOccupantBathroomBasin : public TWatOccupantRecord {
    ZOR_CLASS(TWatOccupantBathroomBasin, TWatOccupantRecord)
public:
    float obFillFrequency = 0, obTapUseFrequency = 0, obTapUseDuration = 0;
    TWAUseUnit obFillFrequencyUnit = wafuDay, obTapUseFrequencyUnit = wafuDay;

    void InitObject() override;
};

class TWatOccupantToilet : public TWatOccupantRecord {
    ZOR_CLASS(TWatOccupantToilet, TWatOccupantRecord)
public:
    float otFullFlushFrequency = 0, otHalfFlushFrequency = 0;
    TWAUseUnit otFullFlushFrequencyUnit = wafuDay, otHalfFlushFrequencyUnit = wafuDay;

    void InitObject() override;
};

// ---- Fixtures ----
// As for the records: InitObject sets the defaults of a new fixture; reading starts from 0.

class TWatDishwasher : public TWater {
    ZOR_CLASS(TWatDishwasher, TWater)
public:
    int diPlaceSettings = 0;
    float diFrequencyOfUse = 0;
    std::string diEfficiencyRating ;
    TWAUseUnit diFrequencyOfUseUnit = wafuDay;

    void InitObject() override;
    const TWatCorrespondingValueStarOthers* GetdiCorrespondingValue() const;
    float GetwaWaterUse() const override;
    float GetdiColdWaterUse() const;
    float GetdiHotWaterUse() const;

protected:
    void AfterCreate(bool init) override;
};

class TWatKitchenSinkTap : public TWater {
    ZOR_CLASS(TWatKitchenSinkTap, TWater)
public:
    float kiFrequencyOfRinsing = 0;
    int kiDurationOfRinsing = 0;
    float kiLeakingTapRate = 0, kiFrequencyOfUse = 0, kiFilledVolume = 0;
    std::string kiEfficiencyRating ;
    TWAUseUnit kiFrequencyOfUseUnit = wafuDay, kiFrequencyOfRinsingUnit = wafuDay;

    void InitObject() override;
    float GetkiCorrespondingValue() const;
    float GetwaWaterUse() const override;
    float GetkiColdWaterUse() const;
    float GetkiHotWaterUse() const;

protected:
    void AfterCreate(bool init) override;
};

class TWatClothesWasher : public TWater {
    ZOR_CLASS(TWatClothesWasher, TWater)
public:
    TWAWaterClothesWasherCapacity clRatedCapacity = waccSmall;
    float clFrequencyOfUse = 0;
    std::string clEfficiencyRating ;
    float clRinseCycleFactor = 0;
    TWAUseUnit clFrequencyOfUseUnit = wafuDay;

    void InitObject() override;
    void SetclRatedCapacity(TWAWaterClothesWasherCapacity Value) { clRatedCapacity = Value; }
    float GetclCorrespondingValue() const;
    float GetclCapacityRating() const;
    float GetwaWaterUse() const override;
    float GetclColdWaterUse() const;
    float GetclHotWaterUse() const;

protected:
    void AfterCreate(bool init) override;
};

class TWatLaundryTubTap : public TWater {
    ZOR_CLASS(TWatLaundryTubTap, TWater)
public:
    float laDurationOfTapUse = 0, laLeakingTapRate = 0, laFrequencyOfTubUse = 0, laFilledVolume = 0;
    std::string laEfficiencyRating ;
    TWAUseUnit laDurationOfTapUseUnit = wafuDay, laFrequencyOfTubUseUnit = wafuDay;

    void InitObject() override;
    float GetlaCorrespondingValue() const;
    float GetwaWaterUse() const override;
    float GetlaColdWaterUse() const;
    float GetlaHotWaterUse() const;

protected:
    void AfterCreate(bool init) override;
};

class TWatShower : public TWater {
    ZOR_CLASS(TWatShower, TWater)
public:
    float shLeakingRoseRate = 0;
    std::string shEfficiencyRating ;

    void InitObject() override;
    float GetshCorrespondingValue() const;
    float GetwaWaterUse() const override;
    float GetshColdWaterUse() const;
    float GetshHotWaterUse() const;

protected:
    void AfterCreate(bool init) override;
};

class TWatBath : public TWater {
    ZOR_CLASS(TWatBath, TWater)
public:
    float baLeakingTapRate = 0, baVolumePerUse = 0;

    void InitObject() override;
    float GetwaWaterUse() const override;
    float GetbaColdWaterUse() const;
    float GetbaHotWaterUse() const;

protected:
    void AfterCreate(bool init) override;
};

class TWatIndoorSpa : public TWater {
    ZOR_CLASS(TWatIndoorSpa, TWater)
public:
    float inFrequencyOfUse = 0;
    TWAWaterSpaSize inVolumeType = wassSmall;
    float inVolumeFill = 0;  // from the spa-bath table; not stored
    float inLeakingTapRate = 0;
    TWAUseUnit inFrequencyOfUseUnit = wafuDay;

    void InitObject() override;
    // Stores the size and looks its volume up.
    void SetinVolumeType(TWAWaterSpaSize Value);
    float GetwaWaterUse() const override;
    float GetinColdWaterUse() const;
    float GetinHotWaterUse() const;

protected:
    void AfterCreate(bool init) override;
};

class TWatBathroomBasin : public TWater {
    ZOR_CLASS(TWatBathroomBasin, TWater)
public:
    float baLeakingTapRate = 0, baFilledVolume = 0;
    std::string baEfficiencyRating ;

    void InitObject() override;
    float GetbaCorrespondingValue() const;
    float GetwaWaterUse() const override;
    float GetbaColdWaterUse() const;
    float GetbaHotWaterUse() const;

protected:
    void AfterCreate(bool init) override;
};

class TWatToilet : public TWater {
    ZOR_CLASS(TWatToilet, TWater)
public:
    TWAWaterToiletCisternLeak toCisternLeak = waclNone;
    TWAWaterToiletType toToiletType = wattDual;
    std::string toEfficiencyRating ;

    void InitObject() override;
    const TWatCorrespondingValueStarToilet* GettoCorrespondingValue() const;
    float GettoLeakageRate() const;
    float GetwaWaterUse() const override;

protected:
    void AfterCreate(bool init) override;
};

class TWatAirConditioner : public TWater {
    ZOR_CLASS(TWatAirConditioner, TWater)
public:
    TWAWaterAirConType aiAirConType = waatEntire;
    TWAWaterAirConCycle aiAirConCycle = waacEvaporative;
    float aiBleedRate = 0, aiLengthOfCoolingDay = 0;
    int aiNumberOfSystems = 0, aiNumberOfCoolingDays = 0;
    TWAUseUnit aiNumberOfCoolingDaysUnit = wafuDay;

    void InitObject() override;
    void SetaiAirConType(TWAWaterAirConType Value) { aiAirConType = Value; }
    void SetaiAirConCycle(TWAWaterAirConCycle Value) { aiAirConCycle = Value; }
    float GetConsumptionRate() const;
    float GetwaWaterUse() const override;

protected:
    void AfterCreate(bool init) override;
};

// Swimming pool, outdoor spa and water feature share one use formula.
float FilledWaterUse(float Depth, float Area, int ToppingUp, TWAUseUnit ToppingUpUnit, float NominalTopUp, int Filling,
                     TWAUseUnit FillingUnit);

class TWatSwimmingPool : public TWater {
    ZOR_CLASS(TWatSwimmingPool, TWater)
public:
    float swSurfaceArea = 0;
    int swFrequencyOfFilling = 0, swFrequencyOfToppingUp = 0;
    float swAverageDepth = 0, swNominalTopUp = 0;
    TWAUseUnit swFrequencyOfFillingUnit = wafuDay, swFrequencyOfToppingUpUnit = wafuDay;

    void InitObject() override;
    float GetwaWaterUse() const override;

protected:
    void AfterCreate(bool init) override;
};

class TWatOutdoorSpa : public TWater {
    ZOR_CLASS(TWatOutdoorSpa, TWater)
public:
    float ouArea = 0;
    int ouFrequencyOfFilling = 0, ouFrequencyOfToppingUp = 0;
    float ouNominalTopUp = 0, ouAverageDepth = 0;
    TWAUseUnit ouFrequencyOfFillingUnit = wafuDay, ouFrequencyOfToppingUpUnit = wafuDay;

    void InitObject() override;
    float GetwaWaterUse() const override;

protected:
    void AfterCreate(bool init) override;
};

class TWatWaterFeature : public TWater {
    ZOR_CLASS(TWatWaterFeature, TWater)
public:
    float feArea = 0;
    int feFrequencyOfFilling = 0, feFrequencyOfToppingUp = 0;
    float feAverageDepth = 0, feNominalTopUp = 0;
    TWAUseUnit feFrequencyOfFillingUnit = wafuDay, feFrequencyOfToppingUpUnit = wafuDay;

    void InitObject() override;
    float GetwaWaterUse() const override;

protected:
    void AfterCreate(bool init) override;
};

// A garden, or a lawn (waWaterType wawLawn).
class TWatGarden : public TWater {
    ZOR_CLASS(TWatGarden, TWater)
public:
    TWAWaterGardenMethod gaMethodOfWatering = wagmNone;
    float gaExposedArea = 0, gaApplicationRate = 0, gaLeakingTapRate = 0;
    std::array<TWAWaterGardenFrequency, 4> gaFrequencyOfWatering{};  // summer .. spring
    std::array<float, 4> gaDurationOrBucketOfWatering{};

    void InitObject() override;
    static double WateringsInSeason(TWAWaterGardenFrequency Frequency, int Days);
    // The use in a season (0 summer .. 3 spring), without the leaking tap.
    float SeasonalUse(int Season) const;
    float GetgaColdWaterUseSummer() const { return SeasonalUse(0); }
    float GetgaColdWaterUseAutumn() const { return SeasonalUse(1); }
    float GetgaColdWaterUseWinter() const { return SeasonalUse(2); }
    float GetgaColdWaterUseSpring() const { return SeasonalUse(3); }
    float GetwaWaterUse() const override;

protected:
    void AfterCreate(bool init) override;
};

class TWatCarWash : public TWater {
    ZOR_CLASS(TWatCarWash, TWater)
public:
    TWAWaterCarWashMethod caMethodOfWash = wacwBucket;
    float caFrequencyOfWash = 0, caHoseWaterDischarged = 0, caDurationOfHoseUse = 0, caNumberOfBucketUse = 0,
          caBucketVolume = 0;
    TWAUseUnit caFrequencyOfWashUnit = wafuDay;

    void InitObject() override;
    float GetwaWaterUse() const override;

protected:
    void AfterCreate(bool init) override;
};

}  // namespace zor
