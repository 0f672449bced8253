/*
 * Translates between partitions as stored, from side A, and as a page shows them from a chosen
 * zone, and answers the pages' yes-or-no questions about them. SeeWall reads a wall and
 * SaveWallAdjacency writes it back under the same convention for sides and direction. The
 * functions keep no state: changes go to the wall or copy passed in, and the opening rules work on
 * facts gathered by the caller.
 */
#include "building/partitionrules.h"

#include "building/zone.h"
#include "constructions/construction.h"
#include "constructions/constructionlayer.h"
#include "constructions/material.h"

namespace zor {

namespace {

bool IsRoofspaceOrSubfloor(const TZone* zone) {
    return zone && (zone->znType == ztRoofspace || zone->znType == ztSubfloor);
}

// pzCurrent (-100) is the highest pseudo-zone code, so an unset -1 does not pass.
bool IsPseudoZone(int code) { return code <= pzCurrent; }

TDirections Inverted(TDirections direction) { return direction == ldForward ? ldReverse : ldForward; }

// The direction the radios ask for, as seen from the side they are shown from; none for neither.
std::optional<TDirections> Asked(OrderChoice order) {
    switch (order) {
        case OrderChoice::Forward: return ldForward;
        case OrderChoice::Reverse: return ldReverse;
        default: return std::nullopt;
    }
}

// The material of layer n, or 0 for a layer without one.
int MaterialOfLayer(const TConstruction& construction, int n) {
    if (construction.UsesLayerObjects()) {
        const TConstructionLayer* layer = construction.Layer(n);
        return layer ? layer->clMaterial : 0;
    }
    return construction.LayerMaterials[static_cast<std::size_t>(n - 1)];
}

}  // namespace

// ---- internal walls

int WallReferenceZone(const TElmInternalWall& Wall, int ShownZone) {
    return ShownZone == AllZones ? Wall.AdjZoneA : ShownZone;
}

WallView SeeWall(const TElmInternalWall& Wall, int ShownZone) {
    WallView view;
    const int reference = WallReferenceZone(Wall, ShownZone);
    // Side B is assumed for any reference other than AdjZoneA, without a check, so the reference
    // must be one of the wall's zones.
    view.FromB = Wall.AdjZoneA != reference;
    view.Number = view.FromB ? Wall.NumberInB : Wall.NumberInA;
    if (Wall.AdjZoneB == -1)
        view.Adjacent = -1;
    else if (Wall.AdjZoneB == pzNeighbour)
        view.Adjacent = pzNeighbour;
    else if (Wall.AdjZoneB == pzCurrent)
        view.Adjacent = Wall.AdjZoneA;
    else
        view.Adjacent = view.FromB ? Wall.AdjZoneA : Wall.AdjZoneB;
    // The outer != inverts the direction for a view from B: stored forward gives true != true,
    // shown as reverse.
    view.Forward = (Wall.inLayerDirection == ldForward) != view.FromB;
    return view;
}

void SaveWallAdjacency(TElmInternalWall& Wall, int Reference, const AdjacentChoice& Choice, OrderChoice Order) {
    // Taken before anything is written, because the branches below overwrite AdjZoneA.
    const bool fromB = Wall.AdjZoneA != Reference;
    const std::optional<TDirections> asked = Asked(Order);
    switch (Choice.What) {
        case AdjacentChoice::Empty: return;
        case AdjacentChoice::Neighbour:
            // A wall with A 2, B 5, stored forward, seen from 5 and saved without a radio becomes
            // A 5, B -101, stored reverse; it is shown as reverse before and after.
            if (fromB) {
                // The shown zone keeps the wall: it becomes zone A, so the direction is stored as seen
                // from it.
                Wall.inLayerDirection = asked ? *asked : Inverted(Wall.inLayerDirection);
                Wall.AdjZoneA = Reference;
            }
            Wall.AdjZoneB = pzNeighbour;
            return;
        case AdjacentChoice::Zone:
            if (fromB) {
                Wall.AdjZoneA = Choice.ZoneCode;
                if (asked) Wall.inLayerDirection = Inverted(*asked);
            } else {
                Wall.AdjZoneB = Choice.ZoneCode;
                if (asked) Wall.inLayerDirection = *asked;
            }
            // Seen from B without a radio, the direction is still the stored one here and is
            // inverted once; with a radio, the inverted value set above is replaced by the radio's
            // own. The wall ends with pzCurrent on side B, the form SeeWall tests for.
            if (Wall.AdjZoneA == Wall.AdjZoneB) {
                // The shown zone itself: the wall lies inside it and is seen from it as its zone A.
                // Chosen from zone B's page, the order is then stored as the radios show it, not
                // inverted, so the wall keeps facing as the user saw it.
                if (fromB) Wall.inLayerDirection = asked ? *asked : Inverted(Wall.inLayerDirection);
                Wall.AdjZoneA = Reference;
                Wall.AdjZoneB = pzCurrent;
            }
            return;
    }
}

bool WallOpeningAllowed(const WallOpeningFacts& Facts) {
    // A pending wall is judged by the shown zone alone; with "<All>" that is null and the opening
    // is allowed.
    if (Facts.NewWallPending) return !IsRoofspaceOrSubfloor(Facts.Shown);
    if (Facts.Box == AdjacentChoice::Neighbour || Facts.ListEmpty || IsRoofspaceOrSubfloor(Facts.Reference))
        return false;
    if (Facts.Box == AdjacentChoice::Empty) return true;
    if (!Facts.Chosen || IsRoofspaceOrSubfloor(Facts.Chosen)) return false;
    if (Facts.Current && Facts.Current->AdjZoneA == Facts.Current->AdjZoneB) return false;
    return Facts.Chosen != Facts.Reference;
}

// ---- floors and ceilings

std::string SideText(int Code, const TZones& Zones) {
    // An empty text goes back through SideCode as nullopt, meaning keep, so showing and saving
    // does not alter a pzCurrent side.
    if (Code == -1 || Code == pzCurrent) return {};
    if (const char* pseudo = PseudoZoneName(Code)) return pseudo;
    const TZone* zone = Zones.getByBoCode(Code, false);
    return zone ? zone->boName : std::string();
}

std::optional<int> SideCode(const std::string& Text, const TZones& Zones, bool Complain) {
    if (Text.empty()) return std::nullopt;
    for (int code : {pzNeighbour, pzOutdoorAir, pzGround})
        if (Text == PseudoZoneName(code)) return code;
    const TZone* zone = Zones.getByBoName(Text, Complain);
    return zone ? zone->boCode : -1;
}

bool IsGroundConstruction(const TConstruction* Construction) {
    if (!Construction || MaterialOfLayer(*Construction, 1) != MaterialNumber::GroundContact) return false;
    for (int n = 2; n <= MaxConstructionLayers; ++n)
        if (MaterialOfLayer(*Construction, n) > 0) return false;
    return true;
}

bool EdgeInsulationAllowed(int BelowCode, bool GroundConstruction) {
    return BelowCode == pzGround && !GroundConstruction;
}

bool FloorCeilingOpeningAllowed(const FloorCeilingOpeningFacts& Facts) {
    bool allowed = true;
    const TZone* named = nullptr;
    if (Facts.Box) {
        if (*Facts.Box == pzNeighbour || *Facts.Box == pzGround) allowed = false;
        if (*Facts.Box >= 0 && Facts.Zones) named = Facts.Zones->getByBoCode(*Facts.Box, false);
        if (IsRoofspaceOrSubfloor(named)) allowed = false;
    }
    if (Facts.Shown) {
        if (IsRoofspaceOrSubfloor(Facts.Shown)) allowed = false;
    } else if (Facts.LastAcross) {
        if (IsRoofspaceOrSubfloor(Facts.LastAcross)) allowed = false;
        // With "<All>", an ordinary zone in the box overrules a roofspace or subfloor last seen
        // across, turning the refusal just made back into true. Neighbour and ground leave named
        // null and stay refused.
        if (named && !IsRoofspaceOrSubfloor(named)) allowed = true;
    }
    return allowed;
}

bool InsectScreensToSave(bool Stored, std::optional<int> BelowBox, std::optional<bool> Box) {
    if (!Box || !BelowBox) return Stored;
    return *BelowBox == pzOutdoorAir && *Box;
}

// ---- listing, deleting and pasting

bool ListedOn(PartitionPage Page, const TElmPartition& Partition, int ShownZone) {
    switch (Page) {
        case PartitionPage::InternalWalls: return ShownZone == AllZones || Partition.IsAdjacentTo(ShownZone);
        case PartitionPage::Floors:
            // The "<All>" case stands apart because AllZones is -1, the same value as an unset
            // side, which an equality test would match.
            return ShownZone == AllZones ? Partition.AdjZoneA >= 0 : Partition.AdjZoneA == ShownZone;
        case PartitionPage::Ceilings:
            return ShownZone == AllZones ? Partition.AdjZoneB >= 0 : Partition.AdjZoneB == ShownZone;
    }
    return false;
}

void RebasePasted(PartitionPage Page, TElmPartition& Copy, int ShownZone, int FirstZone) {
    const bool ceiling = Page == PartitionPage::Ceilings;
    // The references let one set of assignments serve both orientations. A floor with A 4, B -103
    // pasted on zone 7 becomes A 7, B -103; with B 3 it becomes A 7, B -1.
    int& own = ceiling ? Copy.AdjZoneB : Copy.AdjZoneA;
    int& across = ceiling ? Copy.AdjZoneA : Copy.AdjZoneB;
    Copy.SetelParentZone(Page == PartitionPage::InternalWalls ? FirstZone : ShownZone);
    own = ShownZone;
    if (!IsPseudoZone(across)) across = -1;
}

}  // namespace zor
