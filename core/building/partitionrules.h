#pragma once
// The rules of the partition pages (internal walls, floors, ceilings) without their widgets: how a
// partition is shown from the zone whose page lists it, how the detail's choices are written back,
// when an opening is allowed, which partitions a page lists (and so may delete), how pasted copies
// are rebased onto the shown zone, and which floor constructions stand on the ground.
//
// A partition is stored once, from its zone A (the zone that holds an internal wall, the zone above
// a floor/ceiling); zone B may also be a pseudo-zone (pzCurrent to pzGround) or -1, not set. The
// pages pass the shown zone's code, or AllZones for "<All>".
#include <optional>
#include <string>

#include "building/floorceiling.h"
#include "building/internalwall.h"

namespace zor {

class TConstruction;
class TZone;
class TZones;

// The shown zone of a page that lists every zone's partitions.
constexpr int AllZones = -1;

// Which of the three pages.
enum class PartitionPage { InternalWalls, Floors, Ceilings };

// ---- internal walls seen from a zone

// The zone a wall is seen from: the shown zone, or with "<All>" the wall's zone A.
int WallReferenceZone(const TElmInternalWall& Wall, int ShownZone);

// What a wall's row and the detail show, seen from Reference (WallReferenceZone).
struct WallView {
    bool FromB = false;    // seen from its zone B: the sides and the direction are swapped
    int Number = -1;       // its number among the walls of the zone it is seen from
    // The code whose name "Adjacent Zone" shows: a zone, pzNeighbour, or -1 for an empty text. A
    // wall inside one zone (pzCurrent) shows zone A, its own zone.
    int Adjacent = -1;
    bool Forward = true;   // the layer order as seen from Reference
};
WallView SeeWall(const TElmInternalWall& Wall, int ShownZone);

// The order radios of the detail: one checked, or neither (several walls, or nothing chosen).
enum class OrderChoice { Neither, Forward, Reverse };

// What the "Adjacent Zone" box holds when it is saved.
struct AdjacentChoice {
    enum Kind { Empty, Neighbour, Zone } What = Empty;
    int ZoneCode = -1;  // for Zone: the zone of that name
};

// Writes the box and the radios into one wall seen from Reference:
//  - an empty box keeps the sides and the direction;
//  - a zone chosen replaces the other side (zone B seen from A, zone A seen from B) and, with a
//    radio checked, sets the direction as seen from Reference; choosing Reference itself makes
//    the wall one inside that zone (zone A Reference, zone B pzCurrent, the order as shown);
//  - "Neighbour" seen from A puts the neighbour in zone B and keeps the direction; seen from B,
//    the shown zone becomes zone A and the neighbour zone B, and the stored direction is the one
//    the radios show (the stored one inverted when neither is checked), so that the wall keeps
//    facing as the user saw it and pseudo-zones stay in zone B.
void SaveWallAdjacency(TElmInternalWall& Wall, int Reference, const AdjacentChoice& Choice, OrderChoice Order);

// The facts the opening rule of the internal-wall detail looks at.
struct WallOpeningFacts {
    bool NewWallPending = false;       // a wall is being created (its zone is the shown zone)
    const TZone* Shown = nullptr;      // the shown zone; nullptr with "<All>"
    bool ListEmpty = false;
    const TZone* Reference = nullptr;  // the shown zone, or with "<All>" zone A of the current wall
    AdjacentChoice::Kind Box = AdjacentChoice::Empty;
    const TZone* Chosen = nullptr;     // the zone the box names; nullptr when no zone has the name
    const TElmInternalWall* Current = nullptr;  // the wall last loaded or saved
};
bool WallOpeningAllowed(const WallOpeningFacts& Facts);

// ---- floors and ceilings

// The text a floor/ceiling side shows: a pseudo-zone's name ("Neighbour", "Ground", "Outdoor Air"),
// a zone's name, or empty for -1 and for a zone that is not there.
std::string SideText(int Code, const TZones& Zones);
// The code a side box's text saves: pseudo-zone names their codes, a zone's name its code, a name
// no zone bears -1 (the zone list says so when Complain); nullopt for an empty box (keep).
std::optional<int> SideCode(const std::string& Text, const TZones& Zones, bool Complain);

// Whether a floor/ceiling construction stands on the ground: layer 1 is the ground-contact
// material and layers 2 to 10 have no material.
bool IsGroundConstruction(const TConstruction* Construction);

// Edge insulation applies only to floors on the ground whose construction is not a ground one.
bool EdgeInsulationAllowed(int BelowCode, bool GroundConstruction);

// The facts the opening rule of the floor and ceiling details looks at. The box is "Under the
// Floor" on the floors page and "Above the Ceiling" on the ceilings page: the side across from
// the shown zone.
struct FloorCeilingOpeningFacts {
    std::optional<int> Box;            // the code the box shows; nullopt when empty
    const TZone* Shown = nullptr;      // nullptr with "<All>"
    // With "<All>": the zone across from the last selected element (below a floor, above a
    // ceiling), when that is a zone.
    const TZone* LastAcross = nullptr;
    const TZones* Zones = nullptr;     // where the box's zone code is found
};
bool FloorCeilingOpeningAllowed(const FloorCeilingOpeningFacts& Facts);

// What Apply writes into a floor's insect screens: the box's state over outdoor air, none under
// any other choice, and the floor's own when the box is grey or "Under the Floor" is blank
// (floors whose sides differ keep theirs).
bool InsectScreensToSave(bool Stored, std::optional<int> BelowBox, std::optional<bool> Box);

// ---- listing, deleting and pasting

// Whether the page of ShownZone lists the partition, and so whether its Delete may remove it:
// walls touching the zone (every wall with "<All>"), floors whose zone above is it (with "<All>"
// every floor under a real zone), ceilings whose zone below is it (with "<All>" every ceiling over
// a real zone).
bool ListedOn(PartitionPage Page, const TElmPartition& Partition, int ShownZone);

// A pasted copy made a partition of the shown zone: its side there is the shown zone, the other
// side is reset to not set unless it is a pseudo-zone, which is kept. Pasted walls take
// FirstZone as their parent zone, floors and ceilings the shown zone.
void RebasePasted(PartitionPage Page, TElmPartition& Copy, int ShownZone, int FirstZone);

}  // namespace zor
