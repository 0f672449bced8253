#pragma once
// Floors/ceilings: horizontal partitions, the floor of the zone above (A) and the ceiling of the
// zone below (B), either of which may be a pseudo-zone. Besides their two cards they carry the
// floor areas of the zones and the variation, the splits of the calculation preparation (above
// roof spaces, subfloors, air gaps and the ground) and the ventilation openings through floors
// and ceilings.
#include <memory>

#include "building/partition.h"
#include "constructions/construction.h"

namespace zor {

class TElmFloorCeiling : public TElmPartition {
    ZOR_CLASS(TElmFloorCeiling, TElmPartition)
public:
    void WriteToStream(MemoryStream& Stream, bool Deep) override;
    void ReadFromStream(MemoryStream& Stream, bool Deep) override;

    bool IsFloorOf(int Code) const { return AdjZoneA == Code; }
    bool IsCeilingOf(int Code) const { return AdjZoneB == Code; }

    // From the floor side the context of B, from the ceiling side that of A, otherwise within zone.
    int GetContext() const override;
    // From the ceiling side the engine numbers ceilings after the floors of the same construction:
    // MaxFloorNeib under a neighbour, MaxFloor under the ground or a zone; 0 otherwise.
    int CeilingNumberOffset() const override;
    // A roof space on the other side stands for its "Top of Ceilings" zone and a subfloor for its
    // "Underside of floors" zone while they exist, unless ZoneCode is itself a temporary zone.
    int OtherZone(int ZoneCode, bool Quiet) const override;
    // The area sums of actions 9 to 18 by side, the air-gap split of action 6.
    void IterateAction(int Action, int& Sum, int ZoneNumber) override;
    // The floor card of zone A (absorptance of the first face) or the ceiling card of zone B (of
    // the last face), by side.
    void WriteScratch() override;
    // The floor's line in the second deck.
    void WriteScratch2() override;
    // Replaces the element, for one calculation, by an upper copy below First, a lower copy above
    // Second and, when they differ, an air-gap copy between them.
    void Split(int First, int Second, TSurfaceSplitMode Mode);
    void Check();

protected:
    void AfterCreate(bool init) override;
    SplitPreference SplitPartPreference() const override { return spLowerFirst; }
};

class TElmFloorCeilings : public TElmPartitions {
    ZOR_CLASS(TElmFloorCeilings, TElmPartitions)
public:
    std::unique_ptr<TBunObject> NewItem(bool AInit) override { return TElmFloorCeiling::make(this, AInit); }
    TElmFloorCeiling* GetItem(int Index) const { return ItemAs<TElmFloorCeiling>(Index); }
    TElmFloorCeiling* AddNew();
    using TElements::getByBoCode;
    TElmFloorCeiling* getByBoCode(int Code, bool Complain) const;
    // A floor/ceiling made for one calculation between A (above) and B (below).
    TElmFloorCeiling* AddDerived(int A, int Construction, float Area, int B);
    void CheckAll();

    // Area of the zone's own floors (ceilings), derived ones left out, m².
    double FloorAreaOfZone(int ZoneCode) const;
    double CeilingAreaOfZone(int ZoneCode) const;
    void StopModellingFloorsOf(int ZoneCode);
    bool ConnectsZone(int ZoneCode) const;
    // Mean edge-insulation resistance of the floors on the ground, subfloors left out; 0 for none.
    double AverageEdgeInsulation() const;

    // The zones' floor areas and the current variation's floor totals.
    void CalcZoneFloorAreas();
    // The floor area of the zone editor's volume estimate.
    double ZoneFloorArea(int ZoneCode, int RoofCount, double RoofArea) const;
    // Distinct things above the zone's ceilings, and below its floors.
    int CountBelowZone(int ZoneCode) const;
    int CountAboveZone(int ZoneCode) const;

    // Splits every floor (Side 0) or ceiling (Side 1) of zone Zone against the derived zone NewZone.
    void WriteGroundCeilings(int Zone, int NewZone, int Side);
    // Replaces every floor on the ground by a derived copy on the ground zone GroundZone.
    void ModelFloorsOnGround(int GroundZone);
    // The current zone's ventilation-opening cards through floors or ceilings, by side; Counter is
    // the zone's opening number, advanced before each card.
    void WriteOpeningCards(int& Counter);
    // The second deck's floor block header of the current zone.
    void WriteScratch2(int Kind) override;

protected:
    void AfterCreate(bool init) override;
};

}  // namespace zor
