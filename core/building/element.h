#pragma once
// What every building element and every element list have in common: the element's fields, the
// link to its construction and to that construction's engine number, the element's response to
// each action of the zone's element protocol, the first fields of every element card, and the
// list dispatch of those actions.
//
// How a concrete element class builds on this (see tests/building for a small complete example):
//   - derive from TElmExternalElement (walls and their openings, roofs and skylights) or from
//     TElmPartition (building/partition.h: internal walls, floors/ceilings) with ZOR_CLASS, and publish its own
//     properties after the inherited ones with ZOR_REGISTER_CLASS;
//   - set boExtCode to its stream version and ClipboardFormat to its format name (the constants
//     below) in AfterCreate; its list sets the list's format the same way;
//   - override WriteToStream and ReadFromStream (both abstract here), calling the inherited ones;
//     extras go into WriteExtras/ReadExtras, inherited first;
//   - override GetelArea when its area is length x height, and then KeepsStoredArea (false);
//   - override WriteScratch: inherited::WriteScratch() writes the card's first three fields into
//     the deck, then the class appends its own fields through DeckCard(CardName()) and ends the
//     line with WriteDeckLine(Deck().Out(), "");
//   - override RenewCodes when it holds nested elements or references among them;
//   - its list derives from TElements (TElmPartitions for partitions), implements NewItem and,
//     when it has a parent wall or roof, keeps ParentCode and overrides Adopt.
#include <array>
#include <memory>
#include <string>

#include "objects/bunobject.h"

namespace zor {

class TConstruction;
class TConstructions;
class TElements;

// Pseudo-zones a partition may name on one side instead of a zone.
constexpr int pzCurrent = -100;     // the same zone on both sides
constexpr int pzNeighbour = -101;   // a neighbouring building
constexpr int pzOutdoorAir = -102;
constexpr int pzGround = -103;
// The names of the pseudo-zones in lists, from -103 to -100: "Ground", "Outdoor Air", "Neighbour",
// "Current".
extern const std::array<const char*, 4> gPartitionAdjacencyNames;
// The list name of a pseudo-zone code; nullptr for any other code.
const char* PseudoZoneName(int Code);

// Stream versions (boExtCode) of the concrete element classes.
constexpr int ExternalWallVersion = 3;
constexpr int WindowVersion = 2;
constexpr int DoorVersion = 0;
constexpr int OpaqueLouvreVersion = 0;
constexpr int RoofVersion = 1;
constexpr int SkylightVersion = 0;
constexpr int InternalWallVersion = 0;
constexpr int FloorCeilingVersion = 0;

// Clipboard formats of the concrete element classes and lists. Other running copies of the program
// paste by these names, so they stay exactly as they are, the skylight list's without its "y".
inline constexpr const char* fmtElmExternalWall = "TElmExternalWall";
inline constexpr const char* fmtElmWindow = "TElmWindow";
inline constexpr const char* fmtElmDoor = "TElmDoor";
inline constexpr const char* fmtElmOpaqueLouvre = "TElmOpaqueLouvre";
inline constexpr const char* fmtElmRoof = "TElmRoof";
inline constexpr const char* fmtElmSkylight = "TElmSkylight";
inline constexpr const char* fmtElmInternalWall = "TElmInternalWall";
inline constexpr const char* fmtElmFloorCeiling = "TElmFloorCeiling";
inline constexpr const char* fmtElmExternalWalls = "TElmExternalWalls";
inline constexpr const char* fmtElmWindows = "TElmWindows";
inline constexpr const char* fmtElmDoors = "TElmDoors";
inline constexpr const char* fmtElmOpaqueLouvres = "TElmOpaqueLouvres";
inline constexpr const char* fmtElmRoofs = "TElmRoofs";
inline constexpr const char* fmtElmSkylights = "TElmSklights";
inline constexpr const char* fmtElmInternalWalls = "TElmInternalWalls";
inline constexpr const char* fmtElmFloorCeilings = "TElmFloorCeilings";

// From which side TZone::IterateElements visits partitions (FloorCeilingSide() of building/partition.h).
enum FloorCeilingSides { fcsFloor = 0, fcsCeiling = 1, fcsNeither = 2 };

// The actions of the element protocol (TZone::IterateElements) and what Sum carries for each.
enum ElementAction {
    eaCount = 0,                 // count
    eaAreaSum = 1,               // rounded areas, m²
    eaWriteCards = 2,
    eaAddAreaInUse = 3,
    eaRotate = 4,                // Sum: angle
    eaMirror = 5,                // Sum: axis
    eaAirGapSplit = 6,
    eaMarkModelled = 7,
    eaMarkConstructionUsed = 8,
    eaFloorsGroundOrOutdoor = 9,  // rounded m²
    eaNeighbourArea = 10,         // rounded m²
    eaFloorsOnGround = 11,        // 11 to 18: m² x 100, rounded after the multiplication
    eaFloorsAboveSubfloor = 12,
    eaFloorsAboveNeighbour = 13,
    eaCeilingsBelowRoofspace = 14,
    eaCeilingsBelowNeighbour = 15,
    eaCeilingsBelowZone = 16,
    eaFloorsAboveZone = 17,
    eaFloorsAboveOutdoorAir = 18,
};

// The kinds of element the protocol visits.
enum ElementKind {
    ekWindows = 0,
    ekSkylights = 1,
    ekExternalWalls = 2,
    ekDoors = 3,
    ekRoofs = 4,
    ekFloors = 5,
    ekCeilings = 6,
    ekInternalWalls = 7,
    ekAll = 8,
    ekRoofWindows = 9,
    ekOpaqueLouvres = 10,
};

class TElement : public TBunObject {
    ZOR_CLASS(TElement, TBunObject)
public:
    float elArea = 0;          // m²; read through GetelArea, written directly
    int elConstruction = -1;   // boCode of the construction; -1 none
    float elHeight = 0;        // m
    float elLength = 0;        // m (the width of an opening)
    bool elMatched = false;    // saved with the element; no element operation reads it
    int elParentZone = -1;     // boCode of the zone; -1 none
    float elOpeningArea = 0;   // m² that can be opened for ventilation
    bool elCloseable = false;
    bool elOpeningIsControlled = true;
    bool elHasInsectScreens = false;

    // Not saved. Modelled: the element is written to the deck and counts its construction as
    // used. Derived: made for one calculation and deleted afterwards. Removed: cut or deleted from
    // an editor's grid.
    bool Modelled = false;
    bool Derived = false;
    bool Removed = false;

    // Modelled and elHasInsectScreens true, Removed false.
    void InitObject() override;
    // Abstract: every concrete element class writes and reads its own stream (inherited first).
    void WriteToStream(MemoryStream& Stream, bool Deep) override = 0;
    void ReadFromStream(MemoryStream& Stream, bool Deep) override = 0;

    // Store the value and make elArea length x height.
    void SetelHeight(float Value);
    void SetelLength(float Value);

    // The element's area in m²; here the stored elArea.
    virtual float GetelArea() const;
    // Stores the zone code; walls and roofs also pass it to the lists they own.
    virtual void SetelParentZone(int Code);
    // Adds GetelArea to the construction's area in use (through its SetcoAreaInUse); during a
    // calculation only while the element is modelled.
    virtual void AddAreaInUse();
    // The construction's engine number in the external context; 0 without construction.
    virtual int GetConstructIndex();
    // The construction's usage context; here external (2).
    virtual int GetContext() const;
    // Sets the construction's in-use flag of GetContext.
    virtual void MarkConstructionUsed();
    // The element's response to one action of the element protocol; Sum accumulates, ZoneNumber is
    // the engine number of the zone being visited.
    virtual void IterateAction(int Action, int& Sum, int ZoneNumber);
    // The first three fields of the element card into the deck, Deck().Out(): " 3", the zone
    // number and the construction number, 3 columns each; the card is not ended.
    virtual void WriteScratch();
    // The same into the second deck, Deck().Out2(), with the split part's number when the
    // construction number is 0.
    virtual void WriteScratch2();
    // Gives the element (and everything nested in it) new codes and brings the references among
    // them up to date: a pasted element must not share codes with its original.
    virtual void RenewCodes();

    // The construction, looked up without complaint in the list's primary constructions and then,
    // when the list has secondary ones, with complaint there; nullptr when elConstruction < 0 or
    // not found. InternalError "GetConstructIndex: Owner not a TElements" for an element not owned
    // by an element list.
    TConstruction* GetConstruct() const;
    // The part of the split construction the engine sees (roofs the upper part, else the lower;
    // floors/ceilings the lower, else the upper; other elements none). Without construction the
    // error box "Missing element construction!" and nullptr.
    TConstruction* GetSplitConstruct() const;
    // The split part's engine number for GetContext; 0 when there is none.
    int SplitConstructIndex() const;
    // Total thickness of the construction in m; 0 without construction.
    double ConstructionThickness() const;

    // The owning element list; InternalError "<Caller>: Owner not a TElements" otherwise.
    TElements& OwnerList(const char* Caller) const;
    // Names the element in the errors of card fields that do not fit.
    std::string CardName() const;

protected:
    enum SplitPreference { spNone, spUpperFirst, spLowerFirst };
    // Which part of a split construction the element's second-deck card names; roofs
    // spUpperFirst, floors/ceilings spLowerFirst.
    virtual SplitPreference SplitPartPreference() const { return spNone; }
    // Whether the area is stored on its own (true while GetelArea returns the stored elArea).
    // Reading a stream sets elHeight and elLength after elArea, and their setters recompute the
    // area; such a class gets the area it read back once the properties are read.
    virtual bool KeepsStoredArea() const { return true; }
    void ReadExtras(MemoryStream& Stream, bool Deep) override;

private:
    // The elArea of the stream being read; see KeepsStoredArea.
    void SetStoredArea(float Value);
    float areaRead_ = 0;
    bool readingStream_ = false;
};

// An element of the building's outer envelope: external walls with their openings, roofs with
// their skylights and roof windows.
class TElmExternalElement : public TElement {
    ZOR_CLASS(TElmExternalElement, TElement)
public:
    int exAzimuth = 0;      // degrees; read and written through GetexAzimuth and SetexAzimuth
    int exFixedShade = -1;  // boCode of the shading scheme; -1 none
    int exPitch = 0;        // degrees

    // Engine numbers of the element's shading cards, given while the deck is written; never saved.
    int HShSch1 = 0, HShSch2 = 0, VShSch = 0, ScSch1 = 0, ScSch2 = 0, ScSch3 = 0;

    void WriteToStream(MemoryStream& Stream, bool Deep) override = 0;
    void ReadFromStream(MemoryStream& Stream, bool Deep) override = 0;

    virtual int GetexAzimuth() const;
    virtual void SetexAzimuth(int Value);
    // The response of windows, doors and opaque louvres (and of skylights to IterateAction): the
    // base responses of TElement, then for action 0 one more in Sum.
    virtual void IterateOpening(int Action, int& Sum, int ZoneNumber);

    // Properties of the construction, looked up with complaint in the list's primary
    // constructions; -1 without construction and for a construction that has no such property (a
    // glazed one). Each first asserts that the owner is an element list.
    int GetConstructExtAbsorbtance() const;  // %
    int GetConstructIntAbsorbtance() const;  // %
    double GetConstructEmissivity() const;
    int GetConstructExtColour() const;       // index into ExternalColours
    int GetConstructIntColour() const;       // index into InternalColours
};

// The base of every element list.
class TElements : public TBunList {
    ZOR_CLASS(TElements, TBunList)
public:
    int ParentZoneCode = -1;  // boCode of the zone the list belongs to
    // Where the elements' constructions are looked up (not owned); the secondary list serves only
    // the skylight lists of roofs (skylights primary, roof windows secondary).
    TConstructions* PrimaryConstructions = nullptr;
    TConstructions* SecondaryConstructions = nullptr;

    TElement* GetItem(int Index) const { return ItemAs<TElement>(Index); }
    // Gives the element the list's zone when it has none (and what Adopt adds), then appends it.
    TElement* Add(std::unique_ptr<TElement> Element);
    using TBunList::getByBoCode;
    // With Complain, a missing code shows "Internal error: <list class>.getByBoCode - boCode(<code>)
    // not on list"; nullptr when not found.
    TElement* getByBoCode(int Code, bool Complain) const;

    // Action 2 writes the list's cards (and the second deck's when enabled); action 0 with a kind
    // other than 0 adds the list's count; any other call passes the action to every element in
    // list order.
    virtual void IterateElements(int Action, int Kind, int ZoneNumber, int& Sum);
    // The cards of every modelled element in list order.
    virtual void WriteScratch(int Kind);
    // The second deck's cards of every roof of the list, modelled or not.
    virtual void WriteScratch2(int Kind);
    // Deletes every derived element, from the last to the first.
    void DeleteTemporary();
    bool HasOpeningArea() const;
    // RenewCodes of the elements from FirstIndex to the end (the ones just pasted).
    void RenewCodes(int FirstIndex = 0);

protected:
    // What the list gives a new element besides its zone (opening and skylight lists: the parent
    // wall or roof code when the element has none).
    virtual void Adopt(TElement& Element);
    // A new initialised element appended through Add (AddNew of the concrete lists).
    TElement* AddNewElement();
};

}  // namespace zor
