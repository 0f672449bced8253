#pragma once
// Partitions: elements between two zones, or between a zone and a pseudo-zone (the same zone, a
// neighbour, outdoor air, the ground). They are not owned by a zone: the design variation owns one
// internal-wall list and one floor/ceiling list, and every zone finds its partitions by code. This
// is what the two kinds share: adjacency, usage context, construction number, the partition card,
// and the per-zone visit and numbering of the partition lists.
#include <array>

#include "building/element.h"

namespace zor {

class TZone;

enum TEdgeInsulation { eiNone, ei05, ei10, ei15 };
// Display names "None", "R0.5", "R1.0", "R1.5".
extern const std::array<const char*, 4> gEdgeInsulationNames;
// Thermal resistance of each kind, m²K/W.
extern const std::array<double, 4> gEdgeInsulationResistance;

// The zone of the current design variation with that code; nullptr without a current variation
// or when it is not there (with Complain, the zone list's internal-error box).
TZone* PartitionZone(int Code, bool Complain);
// The side from which partitions are being visited (fcsFloor, fcsCeiling, fcsNeither): the deck's
// while one is written, else the program's, since the element actions also run outside deck
// writing. TZone::IterateElements sets it through SetFloorCeilingSide.
int FloorCeilingSide();
void SetFloorCeilingSide(int Side);
// Whether the code names a zone of the current design variation (not a pseudo-zone, not unset).
bool IsZoneCode(int Code);

class TElmPartition : public TElement {
    ZOR_CLASS(TElmPartition, TElement)
public:
    TEdgeInsulation paEdgeInsulation = eiNone;
    // The zones on the two sides: a zone's boCode or a pseudo-zone (-100 to -103); -1 not set. The
    // concrete classes publish them under their own names.
    int AdjZoneA = -1;
    int AdjZoneB = -1;
    // The absorptance the partition card carries, set just before it is written.
    float CardAbsorptance = 0;
    // The partition's number among the partitions of zone A and of zone B; -1 until numbered.
    int NumberInA = -1;
    int NumberInB = -1;

    void WriteToStream(MemoryStream& Stream, bool Deep) override = 0;
    void ReadFromStream(MemoryStream& Stream, bool Deep) override = 0;

    bool IsAdjacentTo(int Code) const { return Code == AdjZoneA || Code == AdjZoneB; }
    bool IsZoneA(int Code) const { return Code == AdjZoneA; }
    bool IsZoneB(int Code) const { return Code == AdjZoneB; }
    // The construction usage context facing a side: -100 within zone (0), -101 to neighbour (1),
    // -102 external (2), anything else between zones (3).
    static int ContextOf(int Code);
    // The context of side B.
    int GetContext() const override;
    // Marks the construction in use for the contexts of both sides.
    void MarkConstructionUsed() override;
    // The construction's engine number for GetContext plus CeilingNumberOffset; -1 without
    // construction. The construction is looked up with complaint.
    int GetConstructIndex() override;
    // What a partition adds to its construction's engine number; none here.
    virtual int CeilingNumberOffset() const { return 0; }
    // Absorptance (%) of the first and the last face of the two-sided construction, looked up with
    // complaint; -1 without construction.
    int GetConstructFirstAbsorbtance() const;
    int GetConstructLastAbsorbtance() const;
    // The code on the other side from ZoneCode; -1 (after the box "Error: Zone not connected to
    // this partition!" unless Quiet) when the partition does not touch it.
    virtual int OtherZone(int ZoneCode, bool Quiet) const;
    // Partitions write their own cards on action 2 (when modelled; the second deck's line when it
    // is on); other elements write through their lists.
    void IterateAction(int Action, int& Sum, int ZoneNumber) override;
    // The partition card: the common fields, then the net area (2 decimals up to 999.99, none
    // above), CardAbsorptance and, when the other side is a zone, its engine number.
    void WriteScratch() override;
    // The second deck has no line for a partition unless its class writes one.
    void WriteScratch2() override {}
};

class TElmPartitions : public TElements {
    ZOR_CLASS(TElmPartitions, TElements)
public:
    TElmPartition* GetItem(int Index) const { return ItemAs<TElmPartition>(Index); }
    // Applies Action to the partitions that take part for the zone ZoneCode from the side in
    // Deck().FloorCeilingSide; for action 2 with the second deck on, the list's second-deck
    // lines come first.
    void IterateForZone(int Action, int ZoneCode, int& Sum, int Kind);
    // Gives every partition its number among the partitions of each of its zones (the counters of
    // the current variation's zones start again from 0).
    void NumberPartitions();
    // Deletes every partition touching the zone, from the last to the first.
    void DeleteZonePartitions(int ZoneCode);

protected:
    // Marks a new partition as made for one calculation between A and B, with the construction and
    // area given and nothing to open.
    static void SetDerived(TElmPartition& Partition, int A, int Construction, float Area, int B);
    // Whether the partition takes part in Action for zone ZoneCode visited from Side.
    static bool TakesPart(const TElmPartition& Partition, int Action, int ZoneCode, int Side);
};

}  // namespace zor
