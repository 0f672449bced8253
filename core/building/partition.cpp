/*
 * Visits partitions zone by zone, deciding which side of each one counts for an action, and
 * numbers, marks and writes them. IterateForZone reads the visiting side once, filters the list
 * through TakesPart and passes the rest to IterateAction. The side is shared state, so
 * SetFloorCeilingSide must run before a visit that depends on it. Likewise, WriteScratch relies on
 * the deck's current zone and on CardAbsorptance being set beforehand.
 */
#include "building/partition.h"

#include "config/deckcontext.h"
#include "building/designvariation.h"
#include "building/zone.h"
#include "constructions/constructionlist.h"
#include "constructions/opaqueconstruction.h"
#include "config/deckfields.h"
#include "config/globals.h"
#include "platform/userinterface.h"

namespace zor {

const std::array<const char*, 4> gEdgeInsulationNames = {"None", "R0.5", "R1.0", "R1.5"};
const std::array<double, 4> gEdgeInsulationResistance = {0.0, 0.5, 1.0, 1.5};

TZone* PartitionZone(int Code, bool Complain) {
    TDesignVariation* dv = CurrentDV();
    return dv ? dv->Zones->getByBoCode(Code, Complain) : nullptr;
}

int FloorCeilingSide() {
    const DeckContext* deck = CurrentDeck();
    return deck ? deck->FloorCeilingSide : Program().FloorCeilingSide;
}

void SetFloorCeilingSide(int Side) {
    // The program's value is set even while a deck is written, so it still holds this side once
    // there is no current deck.
    Program().FloorCeilingSide = Side;
    if (DeckContext* deck = CurrentDeck()) deck->FloorCeilingSide = Side;
}

bool IsZoneCode(int Code) { return Code >= 0 && PartitionZone(Code, false); }

// ---- TElmPartition ----

ZOR_REGISTER_CLASS(TElmPartition) {
    p.Enumeration("paEdgeInsulation", &TElmPartition::paEdgeInsulation, "TEdgeInsulation",
                  {"eiNone", "ei05", "ei10", "ei15"});
}

void TElmPartition::WriteToStream(MemoryStream& Stream, bool Deep) { TElement::WriteToStream(Stream, Deep); }

void TElmPartition::ReadFromStream(MemoryStream& Stream, bool Deep) { TElement::ReadFromStream(Stream, Deep); }

void TElmPartition::IterateAction(int Action, int& Sum, int ZoneNumber) {
    if (Action != eaWriteCards) {
        inherited::IterateAction(Action, Sum, ZoneNumber);
        return;
    }
    // Modelled holds back the first deck's card alone; the second deck's line depends on
    // Scratch2Enabled and is written for an unmodelled partition too.
    if (Modelled) WriteScratch();
    if (Program().Scratch2Enabled) WriteScratch2();
}

// The result indexes the construction's InUse and EngineNumber arrays. Ground, ordinary zones and
// an unset -1 all reach the default, so each code yields one of the four contexts.
int TElmPartition::ContextOf(int Code) {
    switch (Code) {
        case pzCurrent: return ucWithinZone;
        case pzNeighbour: return ucToNeighbour;
        case pzOutdoorAir: return ucExternal;
        default: return ucBetweenZones;
    }
}

int TElmPartition::GetContext() const { return ContextOf(AdjZoneB); }

void TElmPartition::MarkConstructionUsed() {
    if (TConstruction* construction = GetConstruct()) {
        // With zone 5 on side A and outdoor air (-102) on side B, entries 3 and 2 are marked,
        // while GetConstructIndex reads entry 2, the context of side B.
        construction->InUse[static_cast<std::size_t>(ContextOf(AdjZoneA))] = true;
        construction->InUse[static_cast<std::size_t>(ContextOf(AdjZoneB))] = true;
    }
}

int TElmPartition::GetConstructIndex() {
    const TElements& list = OwnerList("GetConstructIndex");
    if (elConstruction < 0 || !list.PrimaryConstructions) return -1;
    TConstruction* construction = list.PrimaryConstructions->getByBoCode(elConstruction, true);
    if (!construction) return -1;
    return construction->EngineNumber[static_cast<std::size_t>(GetContext())] + CeilingNumberOffset();
}

namespace {

const TCnsDividing* DividingConstruction(const TElmPartition& p, const char* caller) {
    // The owner's class is tested before the static_cast, which has no check of its own; a
    // partition without an owner also throws here. The result is null too when the construction is
    // not a TCnsDividing.
    if (!dynamic_cast<TElmPartitions*>(p.Owner()))
        throw InternalError(std::string(caller) + ": Owner not a TElmPartitions");
    const auto& list = static_cast<const TElmPartitions&>(*p.Owner());
    if (p.elConstruction < 0 || !list.PrimaryConstructions) return nullptr;
    return dynamic_cast<const TCnsDividing*>(list.PrimaryConstructions->getByBoCode(p.elConstruction, true));
}

}  // namespace

int TElmPartition::GetConstructFirstAbsorbtance() const {
    const TCnsDividing* c = DividingConstruction(*this, "GetConstructFirstAbsorbtance");
    return c ? c->ecAbsorptanceFirst : -1;
}

int TElmPartition::GetConstructLastAbsorbtance() const {
    const TCnsDividing* c = DividingConstruction(*this, "GetConstructLastAbsorbtance");
    return c ? c->ecAbsorptanceLast : -1;
}

// A result of -1 can also mean that the partition does touch the zone but its other side is not
// set. A pseudo-zone comes back as its own code, such as -100 for a wall inside one zone.
int TElmPartition::OtherZone(int ZoneCode, bool Quiet) const {
    if (ZoneCode == AdjZoneA) return AdjZoneB;
    if (ZoneCode == AdjZoneB) return AdjZoneA;
    if (!Quiet) UI().MessageDlg("", "Error: Zone not connected to this partition!", MsgDlgType::Error, mbOK);
    return -1;
}

void TElmPartition::WriteScratch() {
    inherited::WriteScratch();
    const double net = static_cast<double>(GetelArea()) - static_cast<double>(elOpeningArea);
    DeckCard card(CardName());
    // Two decimals fit 6 columns up to 999.99; 1234.56 would need seven characters, so larger
    // areas lose their decimals.
    card.Real(net, 6, net <= 999.99 ? 2 : 0).Real(CardAbsorptance, 6, 2);
    const int other = OtherZone(Deck().CurrentZoneCode, false);
    // Pseudo-zones and -1 are negative, so the card then ends after the absorptance.
    if (other >= 0)
        if (TZone* zone = PartitionZone(other, false)) card.Int(zone->EngineNumber, 6);
    WriteDeckLine(Deck().Out(), card.Line());
}

// ---- TElmPartitions ----

ZOR_REGISTER_CLASS(TElmPartitions) {}

bool TElmPartitions::TakesPart(const TElmPartition& Partition, int Action, int ZoneCode, int Side) {
    const bool isA = Partition.IsZoneA(ZoneCode), isB = Partition.IsZoneB(ZoneCode);
    // Actions 16 and 17 count only surfaces of an ordinary zone.
    auto ordinaryZone = [&] {
        const TZone* zone = PartitionZone(ZoneCode, false);
        return zone && zone->znType != ztRoofspace && zone->znType != ztSubfloor;
    };
    switch (Action) {
        case eaAddAreaInUse:
            // Without a side, the area counts from zone A alone, so a partition between two zones
            // is not added twice. With a side, the zone must also be the parent: with A 3, B 2 and
            // parent 3, it counts on the floor visit of zone 3 but not on the ceiling visit of
            // zone 2.
            if (Side == fcsNeither) return isA;
            if (Side == fcsFloor) return isA && Partition.elParentZone == ZoneCode;
            return Side == fcsCeiling && isB && Partition.elParentZone == ZoneCode;
        case eaAirGapSplit: return Side == fcsCeiling ? isB : isA;
        case eaFloorsAboveSubfloor: return Side == fcsFloor && isA;
        case eaCeilingsBelowRoofspace: return Side == fcsCeiling && isB;
        case eaFloorsAboveZone: return Side == fcsFloor && isA && ordinaryZone();
        case eaCeilingsBelowZone: return Side == fcsCeiling && isB && ordinaryZone();
        default: return isA || isB;
    }
}

void TElmPartitions::IterateForZone(int Action, int ZoneCode, int& Sum, int Kind) {
    if (Action == eaWriteCards && Program().Scratch2Enabled) WriteScratch2(Kind);
    const TZone* zone = PartitionZone(ZoneCode, false);
    const int zoneNumber = zone ? zone->EngineNumber : -1;
    const int side = FloorCeilingSide();
    // A split appends derived partitions; they are not visited in this pass.
    const int count = GetCount();
    for (int i = 0; i < count; ++i) {
        TElmPartition* partition = GetItem(i);
        if (TakesPart(*partition, Action, ZoneCode, side)) partition->IterateAction(Action, Sum, zoneNumber);
    }
}

void TElmPartitions::NumberPartitions() {
    if (GetCount() == 0) return;
    TDesignVariation* dv = CurrentDV();
    if (!dv) return;
    // The first item's class decides for the whole list, so one list must not mix internal walls
    // with floors and ceilings.
    if (GetItem(0)->InheritsFrom("TElmInternalWall")) {
        dv->Zones->ResetInternalWallCounters();
        for (TBunObject* item : *this) {
            auto* wall = static_cast<TElmPartition*>(item);
            // A wall is numbered as soon as it is added, before the editor has given it its zone.
            if (wall->AdjZoneA >= 0)
                if (TZone* a = dv->Zones->getByBoCode(wall->AdjZoneA, true)) wall->NumberInA = ++a->InternalWallCounter;
            // Side B may hold a pseudo-zone or -1, hence the look-up without complaint.
            if (TZone* b = dv->Zones->getByBoCode(wall->AdjZoneB, false)) wall->NumberInB = ++b->InternalWallCounter;
        }
        return;
    }
    dv->Zones->ResetFloorCeilingCounters();
    for (TBunObject* item : *this) {
        auto* element = static_cast<TElmPartition*>(item);
        // Zone above first, then zone below; a floor whose two sides are one zone is visited twice.
        for (int code : {element->AdjZoneA, element->AdjZoneB}) {
            TZone* zone = dv->Zones->getByBoCode(code, false);
            if (!zone) continue;
            if (element->IsZoneA(zone->boCode)) element->NumberInA = ++zone->FloorCounter;
            if (element->IsZoneB(zone->boCode)) element->NumberInB = ++zone->CeilingCounter;
        }
    }
}

void TElmPartitions::SetDerived(TElmPartition& Partition, int A, int Construction, float Area, int B) {
    Partition.Derived = true;
    Partition.AdjZoneA = A;
    Partition.AdjZoneB = B;
    Partition.elArea = Area;
    Partition.elConstruction = Construction;
    Partition.elOpeningArea = 0;
    Partition.elCloseable = false;
}

void TElmPartitions::DeleteZonePartitions(int ZoneCode) {
    // Going backwards keeps the indexes still to be visited valid, as a deletion moves only later
    // items. ZoneCode must be a real code, since -1 would match partitions with an unset side.
    for (int i = GetCount() - 1; i >= 0; --i)
        if (GetItem(i)->IsAdjacentTo(ZoneCode)) Delete(i);
}

}  // namespace zor
