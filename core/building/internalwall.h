#pragma once
// Internal walls: vertical partitions between two zones, inside one zone (-100) or against a
// neighbouring building (-101). A wall between two zones is written in both zones' blocks, each
// time with the absorptance of the face towards that zone.
#include <memory>

#include "building/partition.h"

namespace zor {

class TConstructions;

// Whether the construction's layers run from zone A to zone B or the other way.
enum TDirections { ldForward, ldReverse };

class TElmInternalWall : public TElmPartition {
    ZOR_CLASS(TElmInternalWall, TElmPartition)
public:
    TDirections inLayerDirection = ldForward;

    // The element defaults and the project's default internal-wall height.
    void InitObject() override;
    void WriteToStream(MemoryStream& Stream, bool Deep) override;
    // Older files stored a wall inside one zone with both sides equal: such a wall reads with
    // B = -100.
    void ReadFromStream(MemoryStream& Stream, bool Deep) override;
    // Length x height; a derived wall keeps the area it was made with.
    float GetelArea() const override;
    // Action 10 adds the rounded area of a wall against a neighbour.
    void IterateAction(int Action, int& Sum, int ZoneNumber) override;
    // The card with the absorptance of the face towards the current zone (the mean for a wall
    // inside one zone).
    void WriteScratch() override;
    // The data-check findings of the wall.
    void Check();

protected:
    void AfterCreate(bool init) override;
    bool KeepsStoredArea() const override { return Derived; }
};

class TElmInternalWalls : public TElmPartitions {
    ZOR_CLASS(TElmInternalWalls, TElmPartitions)
public:
    std::unique_ptr<TBunObject> NewItem(bool AInit) override { return TElmInternalWall::make(this, AInit); }
    TElmInternalWall* GetItem(int Index) const { return ItemAs<TElmInternalWall>(Index); }
    // Appends, then numbers the walls anew.
    TElmInternalWall* Add(std::unique_ptr<TElmInternalWall> Wall);
    TElmInternalWall* AddNew();
    using TElements::getByBoCode;
    TElmInternalWall* getByBoCode(int Code, bool Complain) const;
    // A wall made for one calculation between A and B with the given construction and area.
    TElmInternalWall* AddDerived(int A, int Construction, float Area, int B);
    void CheckAll();
    // Some wall has the zone on one side and a zone (code > 0) on the other.
    bool ConnectsZone(int ZoneCode, bool Quiet) const;
    // The net area of the framed walls of the embodied-CO2 take-off: walls of at least three
    // layers with fewer than two layers of the module's material sets and some layer of material
    // 201 to 760.
    double FramedArea(const TConstructions& Constructions) const;

protected:
    void AfterCreate(bool init) override;
};

}  // namespace zor
