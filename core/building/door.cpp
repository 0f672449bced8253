/*
 * Sets up doors from the project defaults, publishes their properties, checks them and writes
 * their engine cards, and holds the rules of a wall's door list. TElmDoors::Adopt links an added
 * door to its zone and wall, and GetexAzimuth needs both codes because a door takes its direction
 * from the wall. The card methods let the base class open the card first, then append the door's
 * own fields and end the line.
 */
#include "building/door.h"

#include "building/designvariation.h"
#include "building/elementdefaults.h"
#include "building/opening.h"
#include "building/zone.h"
#include "config/deckcontext.h"
#include "config/deckfields.h"
#include "config/globals.h"
#include "config/projectdefaults.h"

namespace zor {

const std::array<const char*, 3> gDoorGapSizeNames = {"Small", "Medium", "Large"};

ZOR_REGISTER_CLASS(TElmDoor) {
    using D = TElmDoor;
    p.Float("doHeadHeight", &D::doHeadHeight);
    p.Float("doHorizontalOffset", &D::doHorizontalOffset);
    p.Integer("doOpenableType", &D::doOpenableType);
    p.Integer("doOpenablePercent", &D::doOpenablePercent);
    p.Boolean("doWeatherStripped", &D::doWeatherStripped);
    p.String("doName", &D::doName);
    p.Integer("doParentWall", &D::doParentWall);
    p.Enumeration("doGapSize", &D::doGapSize, "TGapSize", {"gsdSmall", "gsdMedium", "gsdLarge"});
}

void TElmDoor::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    boExtCode = DoorVersion;
    ClipboardFormat = fmtElmDoor;
    doParentWall = -1;
    doWeatherStripped = DefaultChecked(&TConfigProjectDefaults::cfDoorWeatherStrippedChk);
    elHasInsectScreens = DefaultChecked(&TConfigProjectDefaults::cfDoorInsectScreensChk);
    doGapSize = gsdMedium;
    doOpenablePercent = 100;
    // Both sizes go through their setters so that elArea follows; once the second has run it is
    // width x height, e.g. 0.8 x 2.1 gives 1.68.
    SetelHeight(DefaultMetresStrict(&TConfigProjectDefaults::cfDoorHeightValue));
    SetelLength(DefaultMetresStrict(&TConfigProjectDefaults::cfDoorWidthValue));
}

void TElmDoor::InitObject() {
    inherited::InitObject();
    doHeadHeight = 2.1f;
}

// Size, construction, name, gap size, weather stripping and parent wall are not copied: the target
// keeps its own.
void TElmDoor::AssignTo(TBunObject& Target) const {
    auto* door = dynamic_cast<TElmDoor*>(&Target);
    if (!door) throw ComponentError("Cannot assign a " + ClassName() + " to a " + Target.ClassName());
    door->doHeadHeight = doHeadHeight;
    door->doHorizontalOffset = doHorizontalOffset;
    door->doOpenableType = doOpenableType;
    door->doOpenablePercent = doOpenablePercent;
}

void TElmDoor::WriteToStream(MemoryStream& Stream, bool Deep) { TElmExternalElement::WriteToStream(Stream, Deep); }

void TElmDoor::ReadFromStream(MemoryStream& Stream, bool Deep) { TElmExternalElement::ReadFromStream(Stream, Deep); }

// Computed on each call, so the stored elArea plays no part here; this is why KeepsStoredArea is
// false for doors.
float TElmDoor::GetelArea() const { return elLength * elHeight; }

int TElmDoor::GetexAzimuth() const { return ParentWallAzimuth(elParentZone, doParentWall); }

void TElmDoor::Check() const {
    const TZone* zone = ElementZone(*this);
    if (!zone) return;
    CheckOpening(*this, "Door", zone->boName, CurrentDV()->DoorConstructions());
}

void TElmDoor::WriteScratch() {
    inherited::WriteScratch();
    DeckCard card(CardName());
    AppendOpaqueCardFields(card, *this);
    WriteDeckLine(Deck().Out(), card.Line());
}

void TElmDoor::WriteScratch2() {
    inherited::WriteScratch2();
    DeckCard card(CardName());
    card.Int(doParentWall, 8)
        .Int(doOpenablePercent, 8)
        .Int(boCode, 8)
        .Text(YesNo(doWeatherStripped), 8)
        .Text(YesNo(elHasInsectScreens), 8);
    WriteDeckLine(Deck().Out2(), card.Line());
}

ZOR_REGISTER_CLASS(TElmDoors) {}

void TElmDoors::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    ClipboardFormat = fmtElmDoors;
}

void TElmDoors::UseConstructionsOf(const TDesignVariation& Variation) {
    PrimaryConstructions = Variation.DoorConstructions();
}

// The base class fills in the zone first. Only a wall code of -1 is replaced: in a list with
// ParentCode 12, a door holding -1 gets 12 and one holding 7 keeps 7. ParentCode must therefore be
// set before doors are added.
void TElmDoors::Adopt(TElement& Element) {
    inherited::Adopt(Element);
    auto& door = static_cast<TElmDoor&>(Element);
    if (door.doParentWall == -1) door.doParentWall = ParentCode;
}

void TElmDoors::CheckAll() const {
    for (TBunObject* item : Items()) static_cast<const TElmDoor*>(item)->Check();
}

}  // namespace zor
