/*
 * Models an opaque louvre set in an external wall, with its defaults, its data check and its lines
 * in the two deck outputs. A louvre refers to its wall by code, and its azimuth is looked up
 * through that code. The list class fills in the code when it adopts a louvre that has none.
 * Constructions come from the variation's external-wall list, both for the list and for the check.
 */
#include "building/opaquelouvre.h"

#include "building/designvariation.h"
#include "building/elementdefaults.h"
#include "building/opening.h"
#include "building/zone.h"
#include "config/deckcontext.h"
#include "config/deckfields.h"
#include "config/globals.h"
#include "config/projectdefaults.h"

namespace zor {

ZOR_REGISTER_CLASS(TElmOpaqueLouvre) {
    using D = TElmOpaqueLouvre;
    p.Float("olHeadHeight", &D::olHeadHeight);
    p.Float("olHorizontalOffset", &D::olHorizontalOffset);
    p.Integer("olOpenableType", &D::olOpenableType);
    p.Integer("olOpenablePercent", &D::olOpenablePercent);
    p.Boolean("olWeatherStripped", &D::olWeatherStripped);
    p.String("olName", &D::olName);
    p.Integer("olParentWall", &D::olParentWall);
    p.Enumeration("olGapSize", &D::olGapSize, "TGapSize", {"gsolSmall", "gsolMedium", "gsolLarge"});
}

void TElmOpaqueLouvre::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    boExtCode = OpaqueLouvreVersion;
    ClipboardFormat = fmtElmOpaqueLouvre;
    // -1 marks a louvre without a wall, which Adopt looks for.
    olParentWall = -1;
    olWeatherStripped = false;
    elHasInsectScreens = DefaultChecked(&TConfigProjectDefaults::cfOpaqueInsectScreensChk);
    olGapSize = gsolSmall;
    olOpenablePercent = 90;
    // A new louvre has no size until it is given one; the data check reports it until then.
    SetelHeight(0);
    SetelLength(0);
}

void TElmOpaqueLouvre::InitObject() {
    inherited::InitObject();
    olHeadHeight = 2.1f;
}

void TElmOpaqueLouvre::AssignTo(TBunObject& Target) const {
    auto* louvre = dynamic_cast<TElmOpaqueLouvre*>(&Target);
    // The target must be a louvre too; any other type raises an error before anything is changed.
    if (!louvre) throw ComponentError("Cannot assign a " + ClassName() + " to a " + Target.ClassName());
    // Four opening settings are copied. The target keeps its own size, name, parent wall, gap size
    // and weather stripping.
    louvre->olHeadHeight = olHeadHeight;
    louvre->olHorizontalOffset = olHorizontalOffset;
    louvre->olOpenableType = olOpenableType;
    louvre->olOpenablePercent = olOpenablePercent;
}

void TElmOpaqueLouvre::WriteToStream(MemoryStream& Stream, bool Deep) { TElmExternalElement::WriteToStream(Stream, Deep); }

void TElmOpaqueLouvre::ReadFromStream(MemoryStream& Stream, bool Deep) { TElmExternalElement::ReadFromStream(Stream, Deep); }

float TElmOpaqueLouvre::GetelArea() const { return elLength * elHeight; }

// Worked out on each call, so the louvre follows its wall when that wall is turned.
int TElmOpaqueLouvre::GetexAzimuth() const { return ParentWallAzimuth(elParentZone, olParentWall); }

void TElmOpaqueLouvre::Check() const {
    const TZone* zone = ElementZone(*this);
    // The findings are reported under the zone's name, so a louvre without a zone is passed over.
    if (!zone) return;
    CheckOpening(*this, "OpaqueLouvre", zone->boName, CurrentDV()->ExternalWallConstructions());
}

void TElmOpaqueLouvre::WriteScratch() {
    inherited::WriteScratch();
    DeckCard card(CardName());
    AppendOpaqueCardFields(card, *this);
    // The louvre flag in the last column of the header's "Louvre" field; "SHGFra" stays blank.
    card.Int(1, 12);
    WriteDeckLine(Deck().Out(), card.Line());
}

void TElmOpaqueLouvre::WriteScratch2() {
    inherited::WriteScratch2();
    DeckCard card(CardName());
    // This line goes to the second output and identifies the louvre by its own code in the last
    // column, after the wall's code, the insect-screen answer and the openable percentage.
    card.Raw(" L").Int(olParentWall, 8).Text(YesNo(elHasInsectScreens), 8).Int(olOpenablePercent, 8).Int(boCode, 8);
    WriteDeckLine(Deck().Out2(), card.Line());
}

ZOR_REGISTER_CLASS(TElmOpaqueLouvres) {}

void TElmOpaqueLouvres::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    ClipboardFormat = fmtElmOpaqueLouvres;
}

void TElmOpaqueLouvres::UseConstructionsOf(const TDesignVariation& Variation) {
    // The same list that Check passes on, so a construction code means the same in both places.
    PrimaryConstructions = Variation.ExternalWallConstructions();
}

void TElmOpaqueLouvres::Adopt(TElement& Element) {
    inherited::Adopt(Element);
    auto& louvre = static_cast<TElmOpaqueLouvre&>(Element);
    // Fills a gap without overriding: with ParentCode 12 a louvre at -1 gets 12, while one already
    // on wall 7 stays there.
    if (louvre.olParentWall == -1) louvre.olParentWall = ParentCode;
}

void TElmOpaqueLouvres::CheckAll() const {
    for (TBunObject* item : Items()) static_cast<const TElmOpaqueLouvre*>(item)->Check();
}

}  // namespace zor
