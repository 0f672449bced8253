#pragma once
// The water system of a design variation: its occupants, its water items (fixtures, supply sources,
// the stormwater item) and the per-occupant use records, their editing operations, the fixture
// totals and the block the system writes into the design variation's stream.
#include <array>
#include <memory>
#include <string>

#include "water/watersources.h"

namespace zor {

class TWaters : public TBunList {
    ZOR_CLASS(TWaters, TBunList)
public:
    TWater* GetItem(int index) const { return static_cast<TWater*>(TBunList::GetItem(index)); }
    std::unique_ptr<TBunObject> NewItem(bool AInit) override { return TWater::make(this, AInit); }

    // The item with that code; when none and Complain, first shows "Internal error:
    // TWaters.getByBoCode - boCode(<code>) not on list".
    TWater* getByBoCode(int Code, bool Complain) const;
    // A new item of the type's class named after the type, not added; none for 0, 11 and 18 and,
    // for 24, while the list holds its Stormwater item (a system keeps only one).
    std::unique_ptr<TWater> CreateByType(int Type, bool AInit) const;
    bool HasType(int Type) const { return FindByType(Type) != nullptr; }
    TWater* FindByType(int Type) const;
    bool HasFixtures() const;
    TWater* AddPotablewater();
    TWater* AddStormwater();

    // Filtered iteration for the item lists: group 0 none, 1 all items, 2 indoor fixtures,
    // 3 outdoor fixtures, 4 supply sources.
    void SetGroup(int Group) { group_ = Group; }
    int Group() const { return group_; }
    bool InGroup(const TWater* Item) const;
    TWater* First();
    TWater* Next();
    bool HasCurrent() const { return iterator_ < GetCount(); }
    int GroupCount() const;
    TWater* GetGroupItem(int n) const;

private:
    int group_ = 0;
    int iterator_ = 0;
};

class TWatOccupants : public TBunList {
    ZOR_CLASS(TWatOccupants, TBunList)
public:
    TWatOccupant* GetItem(int index) const { return static_cast<TWatOccupant*>(TBunList::GetItem(index)); }
    std::unique_ptr<TBunObject> NewItem(bool AInit) override { return TWatOccupant::make(this, AInit); }
    // When none and Complain, first shows "Internal error: TWatOccupants.getBOByBoCode -
    // boCode(<code>) not on list".
    TWatOccupant* getBOByBoCode(int Code, bool Complain) const;
    std::unique_ptr<TWatOccupant> CreateOccupant() { return TWatOccupant::make(this, true); }
};

class TWatOccupantWaters : public TBunList {
    ZOR_CLASS(TWatOccupantWaters, TBunList)
public:
    TWatOccupantWater* GetItem(int index) const {
        return static_cast<TWatOccupantWater*>(TBunList::GetItem(index));
    }
    std::unique_ptr<TBunObject> NewItem(bool AInit) override { return TWatOccupantWater::make(this, AInit); }
    // A new record of the kind's class with its kind set, not added; none for waoNone.
    std::unique_ptr<TWatOccupantWater> CreateByKind(int Kind, bool AInit = true);
    void DeleteByOccupant(int Code);
    // The records of the fixture with that code.
    void DeleteByWaterEntity(int Code);
};

// The record kind that goes with a fixture type (waoNone for the others).
TWAOccupantWaterType OccupantKindOfType(int Type);

class TWaterSystem : public TBunObject {
    ZOR_CLASS(TWaterSystem, TBunObject)
public:
    std::unique_ptr<TWatOccupants> Occupants;
    std::unique_ptr<TWaters> Waters;
    std::unique_ptr<TWatOccupantWaters> OccupantWaters;
    // Folders of the sources' diagnostic lists.
    std::string DebugRainwater, DebugStormwater, DebugPotablewater, DebugGreywater, DebugTreatedwater,
        DebugBorewater;

    bool HasWaterType(int Type) const { return Waters->HasType(Type); }
    bool IsWaterTypePresent(int Type) const { return Waters->HasType(Type); }
    TWater* FindWaterByType(int Type) const { return Waters->FindByType(Type); }
    TWatStormwater* Stormwater() const;

    std::string NewOccupantName() const;
    TWatOccupant* AddOccupant();
    void AddOccupantWaters(int OccupantCode);
    void DeleteOccupant(int Code);
    // The new item (none for 24 while the system has its Stormwater item).
    TWater* AddWater(int Type);
    void RemoveSourceFromWaters(int Type);
    void SetHouseRoofArea(float Area);
    void UpdateStormwaterRainfall();

    float GetWaterUseOfType(int Type) const;
    float GetwsWaterUse() const;
    float GetwsIndoorWaterUse() const;
    float GetwsOutdoorWaterUse() const;
    float GetwsDishwasherWaterUse() const { return GetWaterUseOfType(wawDishwasher); }
    float GetwsKitchenSinkWaterUse() const { return GetWaterUseOfType(wawKitchenSink); }
    float GetwsClothesWasherWaterUse() const { return GetWaterUseOfType(wawClothesWasher); }
    float GetwsLaundryTubWaterUse() const { return GetWaterUseOfType(wawLaundryTub); }
    float GetwsShowerWaterUse() const { return GetWaterUseOfType(wawShower); }
    float GetwsBathWaterUse() const { return GetWaterUseOfType(wawBath); }
    float GetwsSpaIndoorWaterUse() const { return GetWaterUseOfType(wawIndoorSpa); }
    float GetwsBathroomBasinWaterUse() const { return GetWaterUseOfType(wawBathroomBasin); }
    float GetwsToiletWaterUse() const { return GetWaterUseOfType(wawToilet); }
    float GetwsAirConWaterUse() const { return GetWaterUseOfType(wawAirCon); }
    float GetwsSwimmingPoolWaterUse() const { return GetWaterUseOfType(wawSwimmingPool); }
    float GetwsSpaOutdoorWaterUse() const { return GetWaterUseOfType(wawOutdoorSpa); }
    float GetwsWaterFeatureWaterUse() const { return GetWaterUseOfType(wawWaterFeature); }
    float GetwsGardenWaterUse() const { return GetWaterUseOfType(wawGarden); }
    float GetwsLawnWaterUse() const { return GetWaterUseOfType(wawLawn); }
    float GetwsCarWashWaterUse() const { return GetWaterUseOfType(wawCarWash); }
    // The demand in summer, autumn, winter and spring: gardens and lawns by their seasonal use.
    void GetwsWaterDemand(std::array<float, 4>& Demand) const;

    // Totals per source. Seasonal: the first source item of the type, zeros without one.
    void GetSourceSeasonalUse(int Type, Seasons& Values) const;
    void GetwsGreywaterUse(Seasons& Values) const { GetSourceSeasonalUse(wawGreywaterDiversion, Values); }
    void GetwsTreatedwaterUse(Seasons& Values) const { GetSourceSeasonalUse(wawOnsiteTreatmentSystem, Values); }
    void GetwsRainwaterUse(Seasons& Values) const { GetSourceSeasonalUse(wawRainwaterTank, Values); }
    void GetwsPotablewaterUse(Seasons& Values) const { GetSourceSeasonalUse(wawPotable, Values); }
    void GetwsBorewaterUse(Seasons& Values) const { GetSourceSeasonalUse(wawBore, Values); }
    // Daily means (L/day): the plain mean of the source's four seasons; 0 without the source
    // (potable water: without fixtures).
    float GetwsDailyGreywaterUse() const { return DailySourceUse(wawGreywaterDiversion); }
    float GetwsDailyTreatedWaterUse() const { return DailySourceUse(wawOnsiteTreatmentSystem); }
    float GetwsDailyRainWaterUse() const { return DailySourceUse(wawRainwaterTank); }
    float GetwsDailyBoreWaterUse() const { return DailySourceUse(wawBore); }
    float GetwsDailyPotableWaterUse() const;
    // Yearly figures (L/year); 0 without fixtures or without the source.
    float GetAnnualGreywaterUse() const;
    float GetAnnualTreatedWaterUse() const;
    float GetAnnualRainWaterUse() const;
    float GetAnnualBoreWaterUse() const;
    float GetAnnualPotableWaterUse() const;
    // The water-system star rating, which has no scale: always 0.
    float GetwsWaterUsageStarRating() const { return 0.0f; }
    // Sets the recalculation flag of every supply source (after an edit of any item). The flag
    // belongs to the sources' kept results, so a reader of a const system may set it too.
    void SetSourcesRecalculate() const;

    float DailySourceUse(int Type) const;
    // Empties the occupants and records and brings the items back to a new system's two, when Deep.
    void ResetToDefaults(bool Deep) override;

protected:
    void AfterCreate(bool init) override;
    // The block: occupants (each stream twice), items (type byte and stream), records (kind byte
    // and stream twice). A type byte that names no item class or a kind byte 0 is a StreamError
    // naming the block and the entry.
    void WriteExtras(MemoryStream& Stream, bool Deep) override;
    void ReadExtras(MemoryStream& Stream, bool Deep) override;
};

}  // namespace zor
