/*
 * Keeps a wall and what is mounted on it consistent while it is created, streamed, recoded,
 * turned, checked and written as cards. The wall hands its code and zone to its opening lists and
 * its azimuth to the openings themselves, so changes to these have to go through the methods that
 * pass them on. Net area is not stored but worked out from the lists whenever the check, the cards
 * or the area sums ask for it. The list class spreads actions over its walls and their openings
 * and writes one block of cards per element kind. AfterCreate builds the owned lists, which later
 * calls rely on.
 */
#include "building/externalwall.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "building/designvariation.h"
#include "building/elementdefaults.h"
#include "building/opening.h"
#include "building/shading.h"
#include "building/shadingcards.h"
#include "building/zone.h"
#include "config/deckcontext.h"
#include "config/deckfields.h"
#include "config/globals.h"
#include "config/projectdefaults.h"
#include "constructions/constructionlist.h"
#include "platform/toolkit.h"
#include "reference/referencetables.h"

namespace zor {

namespace {

// The design variation the wall belongs to (up its owners); the current one for a wall that is not
// (yet) in a variation's zone.
const TDesignVariation* OwningVariation(const Component& Object) {
    // The climb starts at the owner, not at the object itself, and stops at the nearest variation
    // or where an owner is null.
    for (const Component* c = Object.Owner(); c; c = c->Owner())
        if (auto* dv = dynamic_cast<const TDesignVariation*>(c)) return dv;
    return CurrentDV();
}

template <class List>
float SumOfAreas(const List& Elements) {
    float sum = 0;
    // The cast relies on the list holding nothing but elements. An empty list gives 0.
    for (TBunObject* item : Elements) sum += static_cast<const TElement*>(item)->GetelArea();
    return sum;
}

// The name of a colour of the list; "invalid color" for an index that names none.
std::string ColourName(const std::unique_ptr<TColourList>& List, int Index) {
    // The list pointer is tested before Count() is called on it, so a colour list that is not
    // loaded also ends in the fallback text.
    if (Index < 0 || !List || Index >= List->Count()) return "invalid color";
    return List->At(Index).name;
}

// The offset of an opening mirrored on a wall of that length.
float MirroredOffset(float WallLength, float Width, float Offset) {
    // Measures the opening from the other end of the wall: on a 5 m wall, a 1 m wide opening at
    // 0.5 m moves to 5 - 1 - 0.5 = 3.5 m. Mirroring again brings it back to 0.5 m.
    return static_cast<float>(static_cast<double>(WallLength) - Width - Offset);
}

void WriteWingWall(MemoryStream& Stream, const std::unique_ptr<TWingWall>& Wing, bool Deep) {
    // The byte tells ReadExtras whether wing data follows, so an absent wing costs one byte and
    // nothing else.
    Stream.WriteByte(Wing ? 1 : 0);
    if (Wing) Wing->WriteToStream(Stream, Deep);
}

}  // namespace

// ---- TElmExternalWall ----

ZOR_REGISTER_CLASS(TElmExternalWall) {
    using W = TElmExternalWall;
    p.Boolean("ewAdjBuilding", &W::ewAdjBuilding).Default(false);
    // Both wing walls are set through their setters rather than directly, so that a wing assigned
    // as a property also gets this wall as its owner.
    p.Object(
        "ewWingWallLeft", "TWingWall", [](const W& w) { return w.ewWingWallLeft.get(); },
        [](W& w, std::unique_ptr<TWingWall> v) { w.SetewWingWallLeft(std::move(v)); });
    p.Object(
        "ewWingWallRight", "TWingWall", [](const W& w) { return w.ewWingWallRight.get(); },
        [](W& w, std::unique_ptr<TWingWall> v) { w.SetewWingWallRight(std::move(v)); });
    p.Boolean("ewWallInCourtyard", &W::ewWallInCourtyard);
    // The net area and the three totals are derived from the lists, so they are registered with a
    // getter and a null setter.
    p.Float("ewNetArea", &W::GetewNetArea, nullptr);
    p.Float("ewTotalWindowArea", &W::GetewTotalWindowArea, nullptr);
    p.Float("ewTotalDoorArea", &W::GetewTotalDoorArea, nullptr);
    p.Integer("ewCPindex", &W::ewCPindex);
    p.Boolean("ewHasWingWalls", &W::ewHasWingWalls);
    p.Float("ewTotalOpaqueLouvreArea", &W::GetewTotalOpaqueLouvreArea, nullptr);
    p.Boolean("ewIsSimpleRoof", &W::ewIsSimpleRoof).Default(false);
}

void TElmExternalWall::InitObject() {
    inherited::InitObject();
    ewAdjBuilding = false;
    SetelHeight(2.4f);
}

// The init argument only goes to the base; the lists, flags and default sizes below are set up
// whatever its value.
void TElmExternalWall::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    boExtCode = ExternalWallVersion;
    ClipboardFormat = fmtElmExternalWall;
    Windows = TElmWindows::make(this);
    Screens = TExternalScreens::make(this);
    Doors = TElmDoors::make(this);
    OpaqueLouvres = TElmOpaqueLouvres::make(this);
    // The lists need the variation's constructions, but there may be no variation at all; creation
    // then goes on without them.
    if (const TDesignVariation* dv = OwningVariation(*this)) {
        Windows->UseConstructionsOf(*dv);
        Doors->UseConstructionsOf(*dv);
        OpaqueLouvres->UseConstructionsOf(*dv);
    }
    // Has to follow the creation of the three lists, which it uses without a null test.
    PassCodeToOpenings();
    WindPressureCoefficients.fill(0);
    ewHasWingWalls = false;
    ewIsSimpleRoof = false;
    // A default text of 2700 passes 2.7 here. A text that is no number passes 0 instead of
    // stopping the creation of the wall, and Check reports a height of 0.
    SetelHeight(DefaultMetres(&TConfigProjectDefaults::cfExternalWallHeightValue));
    elHasInsectScreens = DefaultChecked(&TConfigProjectDefaults::cfExternalWallInsectScreenChk);
}

// The lists hold copies of the code, so this has to be called again whenever boCode may have
// changed, as RenewCodes and ReadExtras do.
void TElmExternalWall::PassCodeToOpenings() {
    Windows->ParentCode = boCode;
    Doors->ParentCode = boCode;
    OpaqueLouvres->ParentCode = boCode;
}

void TElmExternalWall::SetewWingWallLeft(std::unique_ptr<TWingWall> Wing) {
    // The owner is set while Wing still holds the object; after the move below it is null. The
    // assignment also destroys the wing held before.
    if (Wing) Wing->SetOwner(this);
    ewWingWallLeft = std::move(Wing);
}

void TElmExternalWall::SetewWingWallRight(std::unique_ptr<TWingWall> Wing) {
    if (Wing) Wing->SetOwner(this);
    ewWingWallRight = std::move(Wing);
}

// Adds nothing of its own; the data particular to a wall goes out in WriteExtras.
void TElmExternalWall::WriteToStream(MemoryStream& Stream, bool Deep) { inherited::WriteToStream(Stream, Deep); }

void TElmExternalWall::WriteExtras(MemoryStream& Stream, bool Deep) {
    inherited::WriteExtras(Stream, Deep);
    // The order from here on is the stream format: left wing, right wing, coefficients, then the
    // lists. ReadExtras takes them in the same order, so the two have to change together.
    WriteWingWall(Stream, ewWingWallLeft, Deep);
    WriteWingWall(Stream, ewWingWallRight, Deep);
    for (float c : WindPressureCoefficients) Stream.WriteSingle(c);
    // A shallow stream ends after the coefficients. It has to be read with the same Deep value, or
    // the reader would look for lists that were not written.
    if (!Deep) return;
    Windows->WriteToStream(Stream, Deep);
    Screens->WriteToStream(Stream, Deep);
    Doors->WriteToStream(Stream, Deep);
    OpaqueLouvres->WriteToStream(Stream, Deep);
}

void TElmExternalWall::ReadFromStream(MemoryStream& Stream, bool Deep) {
    inherited::ReadFromStream(Stream, Deep);
    // Has to come last: ReadExtras needs the stream's own version in boExtCode to know which lists
    // to expect.
    boExtCode = ExternalWallVersion;
}

void TElmExternalWall::ReadExtras(MemoryStream& Stream, bool Deep) {
    inherited::ReadExtras(Stream, Deep);
    // boExtCode is the stream's version here: the component stream has just been read.
    const int version = boExtCode;
    bool wingRead = false;
    for (std::unique_ptr<TWingWall>* side : {&ewWingWallLeft, &ewWingWallRight}) {
        // A zero byte also removes a wing the wall already had, so reading over an existing wall
        // leaves no old wing behind.
        if (Stream.ReadByte() == 0) {
            side->reset();
            continue;
        }
        // Made without initialisation, since its values come from the stream on the next line.
        auto wing = TWingWall::make(this, false);
        wing->ReadFromStream(Stream, Deep);
        *side = std::move(wing);
        wingRead = true;
    }
    // A wing found in the stream switches the flag on. Without one the flag keeps its value; it is
    // not cleared here.
    if (wingRead && !ewHasWingWalls) ewHasWingWalls = true;
    for (float& c : WindPressureCoefficients) c = Stream.ReadSingle();
    // The wall's code may have come from the stream, so the lists get it before they read their
    // own items.
    PassCodeToOpenings();
    if (!Deep) return;
    Windows->ReadFromStream(Stream, Deep);
    Screens->ReadFromStream(Stream, Deep);
    // The version decides how far to read: a version 2 stream holds doors but no louvres, and
    // asking it for louvres would consume bytes that belong to whatever follows the wall.
    if (version >= 1) Doors->ReadFromStream(Stream, Deep);
    if (version >= 3) OpaqueLouvres->ReadFromStream(Stream, Deep);
}

void TElmExternalWall::ResetToDefaults(bool Deep) {
    inherited::ResetToDefaults(Deep);
    ewWingWallLeft.reset();
    ewWingWallRight.reset();
    if (!Deep) return;
    // Clear() empties the lists but leaves the list objects in place, because methods such as
    // HasWindows use them without a null test.
    Windows->Clear();
    Screens->Clear();
    Doors->Clear();
    OpaqueLouvres->Clear();
}

void TElmExternalWall::RenewCodes() {
    // The base call comes first because the steps below copy boCode.
    inherited::RenewCodes();
    PassCodeToOpenings();
    for (TWingWall* wing : {ewWingWallLeft.get(), ewWingWallRight.get()})
        if (wing) wing->NewBoCode();
    for (TBunObject* screen : *Screens) screen->NewBoCode();
    Windows->RenewCodes();
    Doors->RenewCodes();
    OpaqueLouvres->RenewCodes();
    // PassCodeToOpenings reaches only the lists. The openings already in them hold the wall's code
    // in a field of their own, which would still name the old code without these loops.
    for (TBunObject* item : *Windows) static_cast<TElmWindow*>(item)->wiParentWall = boCode;
    for (TBunObject* item : *Doors) static_cast<TElmDoor*>(item)->doParentWall = boCode;
    for (TBunObject* item : *OpaqueLouvres) static_cast<TElmOpaqueLouvre*>(item)->olParentWall = boCode;
}

float TElmExternalWall::GetelArea() const { return elLength * elHeight; }

float TElmExternalWall::GetewTotalWindowArea() const { return SumOfAreas(*Windows); }

float TElmExternalWall::GetewTotalDoorArea() const { return SumOfAreas(*Doors); }

float TElmExternalWall::GetewTotalOpaqueLouvreArea() const { return SumOfAreas(*OpaqueLouvres); }

float TElmExternalWall::GetewNetArea() const {
    // Subtracts in double and narrows once at the end. A wall of 5 m by 2.4 m has 12 m²; with 3 m²
    // of windows, a door of 1.8 m² and an opening area of 0.2 m² it leaves 7 m².
    return static_cast<float>(static_cast<double>(GetelArea()) - GetewTotalWindowArea() - GetewTotalDoorArea() -
                              GetewTotalOpaqueLouvreArea() - elOpeningArea);
}

void TElmExternalWall::SetelParentZone(int Code) {
    inherited::SetelParentZone(Code);
    // The lists do not exist yet while the constructor's defaults are set.
    for (TElements* list : {static_cast<TElements*>(Windows.get()), static_cast<TElements*>(Doors.get()),
                            static_cast<TElements*>(OpaqueLouvres.get())})
        if (list) list->ParentZoneCode = Code;
}

// Only the openings are turned along with the wall; wing walls and screens are not touched here.
void TElmExternalWall::SetexAzimuth(int Value) {
    inherited::SetexAzimuth(Value);
    for (TElements* list : {static_cast<TElements*>(Windows.get()), static_cast<TElements*>(Doors.get()),
                            static_cast<TElements*>(OpaqueLouvres.get())}) {
        // The lists can still be missing while the object is being constructed, as in
        // SetelParentZone.
        if (!list) continue;
        for (TBunObject* item : *list) static_cast<TElmExternalElement*>(item)->SetexAzimuth(Value);
    }
}

bool TElmExternalWall::HasWindowOpening() const { return Windows->HasOpeningArea(); }

bool TElmExternalWall::HasDoorOpening() const { return Doors->HasOpeningArea(); }

bool TElmExternalWall::HasLouvreOpening() const { return OpaqueLouvres->HasOpeningArea(); }

float TElmExternalWall::EavesProjection() const {
    // The lookup gives null when exFixedShade names no scheme, which counts as no eaves.
    const TShading* scheme = FindShadingScheme(exFixedShade);
    return scheme ? scheme->shEavesProjection : 0.0f;
}

void TElmExternalWall::IterateAction(int Action, int& Sum, int ZoneNumber) {
    inherited::IterateAction(Action, Sum, ZoneNumber);
    if (Action == eaRotate) {
        // Sum is an input here, not a running total. A wall at 300 turned by 90 adds up to 390,
        // which is normalised before it is stored; the setter then passes the result to the
        // openings.
        SetexAzimuth(static_cast<int>(NormalizeAngle360(static_cast<double>(exAzimuth) + Sum)));
    } else if (Action == eaMirror) {
        SetexAzimuth(MirrorAzimuth(exAzimuth, Sum));
        // Mirroring turns left into right. Only the pointers change places, so the wings keep
        // their contents and this wall as their owner.
        if (ewHasWingWalls) std::swap(ewWingWallLeft, ewWingWallRight);
        for (TBunObject* item : *Windows) {
            auto* w = static_cast<TElmWindow*>(item);
            // The bare elLength is the length of the wall, while w->elLength is the width of the
            // window; doors and louvres below follow the same pattern.
            w->wiHorizontalOffset = MirroredOffset(elLength, w->elLength, w->wiHorizontalOffset);
        }
        for (TBunObject* item : *Doors) {
            auto* d = static_cast<TElmDoor*>(item);
            d->doHorizontalOffset = MirroredOffset(elLength, d->elLength, d->doHorizontalOffset);
        }
        for (TBunObject* item : *OpaqueLouvres) {
            auto* l = static_cast<TElmOpaqueLouvre*>(item);
            l->olHorizontalOffset = MirroredOffset(elLength, l->elLength, l->olHorizontalOffset);
        }
    }
}

void TElmExternalWall::Check() const {
    const TZone* zone = ElementZone(*this);
    if (!zone) return;
    auto& messages = Program().DataCheckMessages;
    const std::string& name = zone->boName;
    const TDesignVariation* dv = CurrentDV();
    // The code -1 means that no construction was chosen. Other codes have to be found among the
    // external wall constructions of the current variation, so a code whose construction has been
    // deleted is reported as invalid.
    if (elConstruction == -1)
        messages.push_back("Wall (" + name + "): Construction type not set.");
    else if (!dv->ExternalWallConstructions()->getByBoCode(elConstruction, false))
        messages.push_back("Wall (" + name + "): invalid construction set.");
    if (elHeight == 0) messages.push_back("Wall (" + name + ") : Height = 0m");
    if (elLength == 0) messages.push_back("Wall (" + name + ") : Length = 0m");
    if (HasWindows()) Windows->CheckAll();
    if (HasDoors()) Doors->CheckAll();
    if (HasLouvres()) OpaqueLouvres->CheckAll();
    // Reached when openings take up more than the wall has: 13 m² of them in a 12 m² wall leaves
    // -1. A net area of exactly 0 passes.
    if (GetewNetArea() < 0) messages.push_back("Wall (" + name + "): Net area is negative");
}

void TElmExternalWall::WriteScratch() {
    inherited::WriteScratch();
    // The fields stand in the order of the titles in kWallHeader, each six characters wide, so a
    // field added or moved here needs the same change there. The scheme numbers are those assigned
    // when the shading cards were written, so that has to happen before this card.
    DeckCard card(CardName());
    // The absorptances are divided by 100 on the way out: 65 is written as 0.65.
    card.Real(elHeight, 6, 2)
        .Real(elLength, 6, 2)
        .Real(GetewNetArea(), 6, 2)
        .Int(GetexAzimuth(), 6)
        .Real(GetConstructExtAbsorbtance() / 100.0, 6, 2)
        .Real(GetConstructIntAbsorbtance() / 100.0, 6, 2)
        .Real(GetConstructEmissivity(), 6, 2)
        .Int(HShSch1, 6)
        .Int(VShSch, 6)
        .Int(ScSch1, 6)
        .Int(ScSch2, 6)
        .Int(ScSch3, 6);
    WriteDeckLine(Deck().Out(), card.Line());
}

void TElmExternalWall::WriteScratch2() {
    inherited::WriteScratch2();
    const ReferenceTables& colours = Reference();
    DeckCard card(CardName());
    // Five fields of 8, two colour names of 30 and three flags of 8 are the widths of the second
    // header that TElmExternalWalls::WriteScratch builds for walls. The two have to stay in step.
    card.Int(boCode, 8)
        .Real(GetelArea(), 8, 2)
        .Real(GetewNetArea(), 8, 2)
        .Real(elOpeningArea, 8, 2)
        .Text(YesNo(elOpeningIsControlled), 8)
        .Text(ColourName(colours.ExternalColours, GetConstructExtColour()), 30)
        .Text(ColourName(colours.InternalColours, GetConstructIntColour()), 30)
        .Text(YesNo(elHasInsectScreens), 8)
        .Text(YesNo(ewHasWingWalls), 8)
        // The editors keep the adjacent-building flag equal to "the wall has external screens",
        // which is what the column's header names.
        .Text(YesNo(ewAdjBuilding), 8);
    WriteDeckLine(Deck().Out2(), card.Line());
}

void TElmExternalWall::UpdateEmbodiedWindows(EmbodiedWindowInputs& Inputs, const EmbodiedWindowRows& Rows) const {
    // The zor:: qualifier is needed: without it the name would find the member functions of this
    // class, which hide the free function.
    zor::UpdateEmbodiedWindows(*Windows, Inputs, Rows);
}

void TElmExternalWall::UpdateEmbodiedWindows(TBunList& Inputs, const TBunList& WindowDatas) const {
    zor::UpdateEmbodiedWindows(*Windows, Inputs, WindowDatas);
}

// ---- TElmExternalWalls ----

ZOR_REGISTER_CLASS(TElmExternalWalls) {}

void TElmExternalWalls::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    ClipboardFormat = fmtElmExternalWalls;
}

TElmExternalWall* TElmExternalWalls::AddNew() {
    auto* wall = static_cast<TElmExternalWall*>(AddNewElement());
    // The wall takes over the zone of the list, and its setter passes it on to the wall's own
    // opening lists.
    wall->SetelParentZone(ParentZoneCode);
    return wall;
}

void TElmExternalWalls::CheckAll() const {
    for (TBunObject* item : Items()) static_cast<const TElmExternalWall*>(item)->Check();
}

float TElmExternalWalls::TotalArea() const { return SumOfAreas(*this); }

float TElmExternalWalls::TotalNetArea() const {
    float sum = 0;
    // Net areas are added as they are, so a wall with a negative one lowers the total.
    for (TBunObject* item : Items()) sum += static_cast<const TElmExternalWall*>(item)->GetewNetArea();
    return sum;
}

bool TElmExternalWalls::AnyWindowOpening() const {
    // Stops at the first wall that says yes; a list without walls gives false. The two methods
    // below work the same way.
    for (TBunObject* item : Items())
        if (static_cast<const TElmExternalWall*>(item)->HasWindowOpening()) return true;
    return false;
}

bool TElmExternalWalls::AnyDoorOpening() const {
    for (TBunObject* item : Items())
        if (static_cast<const TElmExternalWall*>(item)->HasDoorOpening()) return true;
    return false;
}

bool TElmExternalWalls::AnyLouvreOpening() const {
    for (TBunObject* item : Items())
        if (static_cast<const TElmExternalWall*>(item)->HasLouvreOpening()) return true;
    return false;
}

void TElmExternalWalls::RemapWindowConstructions(const ConstructionCodeMap& Map) {
    for (TBunObject* item : Items()) {
        auto* wall = static_cast<TElmExternalWall*>(item);
        if (wall->HasWindows()) wall->Windows->RemapConstructions(Map);
    }
}

float TElmExternalWalls::FramedArea(const TConstructions& Constructions) const {
    const EmbodiedDefaults& sets = Program().Embodied;
    float sum = 0;
    for (TBunObject* item : Items()) {
        const auto* wall = static_cast<const TElmExternalWall*>(item);
        // The lookup doubles as a filter: a wall whose construction is not in the given list
        // yields null and is left out of the sum.
        const TConstruction* c = Constructions.getByBoCode(wall->elConstruction, false);
        if (!c || c->coNumLayers < 3) continue;
        int inSets = 0, framing = 0;
        // Layers are numbered from 1, and the count is capped so that the loop does not go beyond
        // the layers a construction can have.
        for (int n = 1; n <= std::min(c->coNumLayers, MaxConstructionLayers); ++n) {
            const int material = c->LayerMaterialNumber(n);
            // A layer found in both sets still counts once, because the two tests are joined in
            // one condition. The same layer may also count as framing below.
            if (EmbodiedDefaults::InSet(sets.MaterialSet1, material) || EmbodiedDefaults::InSet(sets.MaterialSet2, material))
                ++inSets;
            if (material >= 201 && material <= 760) ++framing;
        }
        // Four layers with one in the sets and one numbered 300 give inSets 1 and framing 1, so
        // the wall's net area is added. A second layer from the sets would rule the wall out.
        if (inSets < 2 && framing != 0) sum += wall->GetewNetArea();
    }
    return sum;
}

void TElmExternalWalls::IterateElements(int Action, int Kind, int ZoneNumber, int& Sum) {
    if (Action == eaWriteCards) {
        WriteScratch(Kind);
    } else if (Action == eaCount && Kind == ekExternalWalls) {
        // Counting kind ekExternalWalls is answered from the list in one step. For ekAll the same
        // action goes to IterateAction of each wall instead.
        Sum += GetCount();
    } else if (Kind == ekExternalWalls || Kind == ekAll) {
        // Sum works both ways: a total that counting adds to, but the angle or axis that rotating
        // and mirroring read.
        for (TBunObject* item : Items()) static_cast<TElmExternalWall*>(item)->IterateAction(Action, Sum, ZoneNumber);
    }
    // Windows of every wall, then doors, then opaque louvres; walls and openings in list order.
    const auto visit = [&](int OpeningKind, auto List) {
        // List is a pointer to one of the wall's list members. It is declared auto because the
        // three lists have different types, while their items share the base class used in the
        // cast.
        if (Kind != OpeningKind && Kind != ekAll) return;
        for (TBunObject* item : Items())
            for (TBunObject* opening : *(static_cast<TElmExternalWall*>(item)->*List))
                static_cast<TElmExternalElement*>(opening)->IterateOpening(Action, Sum, ZoneNumber);
    };
    visit(ekWindows, &TElmExternalWall::Windows);
    visit(ekDoors, &TElmExternalWall::Doors);
    visit(ekOpaqueLouvres, &TElmExternalWall::OpaqueLouvres);
}

namespace {

// An eight-character lead, then titles padded to six characters each. Walls and doors share it,
// and louvres append one more title.
const char* const kWallHeader =
    "C       Height Width NArea  Azim  AbsE  AbsI EmissHShSchVShSchScSch1ScSch2ScSch3SHGFra";

// Titles go through the same card writer as the values, so both are set in fields of Width
// characters.
std::string HeaderFields(std::initializer_list<const char*> Names, int Width) {
    DeckCard card("Comment card");
    for (const char* name : Names) card.Text(name, Width);
    return card.Line();
}

// One block of the list's cards: its comment cards in the deck, its comment cards in the second deck
// when asked for, then the cards of the modelled elements, each followed by its second-deck line.
void WriteBlock(const std::vector<TElement*>& Elements, const char* Title, const std::string& Header,
                bool SecondDeckHeader, const std::string& SecondHeader) {
    const bool second = Program().Scratch2Enabled;
    // The title and header go to the first deck even when the block has no elements or none that
    // is modelled.
    WriteDeckLine(Deck().Out(), std::string("C ") + Title);
    WriteDeckLine(Deck().Out(), Header);
    if (second && SecondDeckHeader) {
        WriteDeckLine(Deck().Out2(), "C ");
        WriteDeckLine(Deck().Out2(), std::string("C ") + Title);
        WriteDeckLine(Deck().Out2(), SecondHeader);
    }
    for (TElement* element : Elements) {
        // Skipping here leaves the element out of both decks, so each line in the second deck
        // still belongs to a card in the first.
        if (!element->Modelled) continue;
        element->WriteScratch();
        if (second) element->WriteScratch2();
    }
}

// The openings of one kind of every wall, wall by wall.
template <class List>
std::vector<TElement*> Openings(const TElmExternalWalls& Walls, std::unique_ptr<List> TElmExternalWall::*Kind) {
    // Kind selects one of the wall's opening lists. The result only borrows the openings, so it is
    // valid as long as the walls keep them.
    std::vector<TElement*> openings;
    for (TBunObject* wall : Walls)
        for (TBunObject* opening : *(static_cast<TElmExternalWall*>(wall)->*Kind))
            openings.push_back(static_cast<TElement*>(opening));
    return openings;
}

}  // namespace

void TElmExternalWalls::WriteScratch(int Kind) {
    // Openings live in walls, so without walls there is nothing to write and even the comment
    // cards are left out.
    if (GetCount() == 0) return;
    const bool all = Kind == ekAll;
    // For ekAll the blocks come in a fixed order: windows, doors, opaque louvres and finally the
    // walls.
    if (Kind == ekWindows || all) {
        const auto windows = Openings(*this, &TElmExternalWall::Windows);
        // An empty window list still gets its header in the first deck, but the !windows.empty()
        // argument holds back the one in the second; doors and louvres do the same.
        WriteBlock(windows, "Windows", "C       Height Width  AzimHSSch1HSSch2VShSchScSch1ScSch2ScSch3 Curtn Blind",
                   !windows.empty(),
                   "C       " + HeaderFields({"WallCo"}, 8) + HeaderFields({"Type"}, 22) +
                       HeaderFields({"Open%", "WinCode", "WeStrip", "InseScn"}, 8));
    }
    if (Kind == ekDoors || all) {
        const auto doors = Openings(*this, &TElmExternalWall::Doors);
        WriteBlock(doors, "Doors", kWallHeader, !doors.empty(),
                   "C       " + HeaderFields({"Wallbo", "Open%", "DoorCo", "WeStrip", "InseScn"}, 8));
    }
    if (Kind == ekOpaqueLouvres || all) {
        const auto louvres = Openings(*this, &TElmExternalWall::OpaqueLouvres);
        WriteBlock(louvres, "OpaqueLouvres", std::string(kWallHeader) + "Louvre", !louvres.empty(),
                   "C " + HeaderFields({"Wallbo"}, 16) + HeaderFields({" InseScn", "  Open%", "LvCode"}, 8));
    }
    if (Kind == ekExternalWalls || all) {
        std::vector<TElement*> walls;
        for (TBunObject* wall : Items()) walls.push_back(static_cast<TElement*>(wall));
        // The second header can be requested outright here, because the check at the top has made
        // sure that there is at least one wall.
        WriteBlock(walls, "Walls", kWallHeader, true,
                   "C       " + HeaderFields({"WallCo", "GrosAr", "NetArea", "OpenAr", "OpenCntl"}, 8) +
                       HeaderFields({"ExCol", "InCol"}, 30) + HeaderFields({"InsScrn", "WingWall", "ExScrn"}, 8));
    }
}

}  // namespace zor
