#include "building/shadingcards.h"

#include <string>

#include "building/designvariation.h"
#include "building/externalwall.h"
#include "building/opening.h"
#include "building/shading.h"
#include "building/zone.h"
#include "config/deckcontext.h"
#include "config/deckfields.h"
#include "config/globals.h"

namespace zor {

const TShading* FindShadingScheme(int Code) {
    const TDesignVariation* dv = CurrentDV();
    return dv && dv->Shadings ? dv->Shadings->getByBoCode(Code, false) : nullptr;
}

namespace {

// Every element whose numbers a wall's pass sets: the wall, then its windows, doors and opaque
// louvres.
std::vector<TElmExternalElement*> WallAndOpenings(TElmExternalWall& Wall) {
    std::vector<TElmExternalElement*> all{&Wall};
    for (TElements* list : {static_cast<TElements*>(Wall.Windows.get()), static_cast<TElements*>(Wall.Doors.get()),
                            static_cast<TElements*>(Wall.OpaqueLouvres.get())})
        for (TBunObject* item : *list) all.push_back(static_cast<TElmExternalElement*>(item));
    return all;
}

// A shading card's start: " 1", the card type and the scheme number in 3 columns.
DeckCard ShadingCard(int Type, int Number) {
    DeckCard card("Shading card " + std::to_string(Type) + " " + std::to_string(Number), " 1 " + std::to_string(Type));
    card.Int(Number, 3);
    return card;
}

// Twelve monthly percentages as fractions, 2 decimals.
template <class Factor>
void AppendFactors(DeckCard& Card, Factor PercentOfMonth) {
    for (int month = 1; month <= 12; ++month) Card.Real(PercentOfMonth(month) / 100.0, 6, 2);
}

void End(const DeckCard& Card) { WriteDeckLine(Deck().Out(), Card.Line()); }

// Card 20 of a scheme with the offsets given: eaves projection, eaves offset, pergola projection,
// pergola offset (2 decimals each), then the scheme's factors.
void WriteHorizontal(int Number, const TShading& S, double EavesOffset, double PergolaOffset) {
    DeckCard card = ShadingCard(20, Number);
    card.Real(S.shEavesProjection, 6, 2).Real(EavesOffset, 6, 2).Real(S.shPergolaProjection, 6, 2).Real(PergolaOffset, 6, 2);
    AppendFactors(card, [&](int m) { return S.BlockingFactors[static_cast<std::size_t>(m - 1)]; });
    End(card);
}

// Card 20 of a scheme as it stands.
void WriteHorizontal(int Number, const TShading& S) {
    WriteHorizontal(Number, S, S.shEavesOffset, S.shPergolaOffset);
}

// Card 20 of the wall's scheme for an opening whose head stands Head metres above the floor: the
// offsets are taken from the opening's head instead of the wall's top.
void WriteHorizontalForOpening(int Number, const TShading& S, float WallHeight, float Head) {
    const double drop = static_cast<double>(WallHeight) - Head;
    WriteHorizontal(Number, S, S.shEavesOffset + drop, S.shPergolaProjection > 0 ? S.shPergolaOffset + drop : 0.0);
}

// One side's pair of card 21: projection and offset (1 decimal) when the wing wall acts, else two
// whole zeros.
void AppendWingPair(DeckCard& Card, bool Acts, double Projection, double Offset) {
    if (Acts)
        Card.Real(Projection, 6, 1).Real(Offset, 6, 1);
    else
        Card.Int(0, 6).Int(0, 6);
}

// Card 22 of a screen with the offsets given.
void WriteScreen(int Number, const TExternalScreen& S, double OffsetH, double OffsetV) {
    DeckCard card = ShadingCard(22, Number);
    card.Real(S.esHeight, 6, 1).Real(S.esWidth, 6, 1).Real(S.esDistance, 6, 1).Real(OffsetH, 6, 1).Real(OffsetV, 6, 1);
    AppendFactors(card, [&](int m) { return S.getBlockingFactors(m); });
    End(card);
}

// The number of a screen position (0 to 2) of an element.
int& ScreenNumber(TElmExternalElement& E, int Position) {
    return Position == 0 ? E.ScSch1 : Position == 1 ? E.ScSch2 : E.ScSch3;
}

// The opening geometry the shading cards need: where along the wall it starts and how high its
// head stands. Doors and opaque louvres stand on the floor, so their head is their height.
struct OpeningPlace {
    TElmExternalElement* element;
    float offset;  // m from the wall's left end
    float head;    // m above the floor
    const char* kind;  // as the offset error names it
};

std::vector<OpeningPlace> Places(const TElmExternalWall& Wall) {
    std::vector<OpeningPlace> places;
    for (TBunObject* item : *Wall.Windows) {
        auto* w = static_cast<TElmWindow*>(item);
        places.push_back({w, w->wiHorizontalOffset, w->wiHeadHeight, "window"});
    }
    for (TBunObject* item : *Wall.Doors) {
        auto* d = static_cast<TElmDoor*>(item);
        places.push_back({d, d->doHorizontalOffset, d->elHeight, "door"});
    }
    for (TBunObject* item : *Wall.OpaqueLouvres) {
        auto* l = static_cast<TElmOpaqueLouvre*>(item);
        places.push_back({l, l->olHorizontalOffset, l->elHeight, "opaque louvre"});
    }
    return places;
}

}  // namespace

void TElmExternalWall::WriteScratchHShading(int& Counter) {
    for (TElmExternalElement* e : WallAndOpenings(*this)) e->HShSch1 = e->HShSch2 = 0;
    const TShading* wallScheme = FindShadingScheme(exFixedShade);
    if (!wallScheme) {
        for (TBunObject* item : *Windows) {
            auto* window = static_cast<TElmWindow*>(item);
            if (const TShading* own = FindShadingScheme(window->exFixedShade)) {
                window->HShSch1 = ++Counter;
                WriteHorizontal(Counter, *own);
            }
        }
        return;
    }
    HShSch1 = ++Counter;
    WriteHorizontal(Counter, *wallScheme);
    for (const OpeningPlace& place : Places(*this)) {
        place.element->HShSch1 = ++Counter;
        WriteHorizontalForOpening(Counter, *wallScheme, elHeight, place.head);
        // Only a window's own scheme counts; doors and louvres ignore theirs.
        if (!place.element->InheritsFrom("TElmWindow")) continue;
        if (const TShading* own = FindShadingScheme(place.element->exFixedShade)) {
            place.element->HShSch2 = ++Counter;
            WriteHorizontal(Counter, *own);
        }
    }
}

void TElmExternalWall::WriteScratchVShading(int& Counter) {
    for (TElmExternalElement* e : WallAndOpenings(*this)) e->VShSch = 0;
    const bool left = ewWingWallLeft && ewWingWallLeft->Acts();
    const bool right = ewWingWallRight && ewWingWallRight->Acts();
    if (!left && !right) return;
    const double leftProjection = left ? ewWingWallLeft->wwProjection : 0, leftOffset = left ? ewWingWallLeft->wwOffset : 0;
    const double rightProjection = right ? ewWingWallRight->wwProjection : 0,
                 rightOffset = right ? ewWingWallRight->wwOffset : 0;

    VShSch = ++Counter;
    DeckCard card = ShadingCard(21, Counter);
    AppendWingPair(card, left, leftProjection, leftOffset);
    AppendWingPair(card, right, rightProjection, rightOffset);
    End(card);

    const TZone* zone = ElementZone(*this);
    const std::string zoneName = zone ? zone->boName : std::string();
    for (const OpeningPlace& place : Places(*this)) {
        const double fromLeft = left ? leftOffset + elLength - place.element->elLength - place.offset : 0.0;
        const double fromRight = right ? rightOffset + place.offset : 0.0;
        if (fromLeft < 0 || fromRight < 0)
            Program().DataCheckMessages.push_back("Zone (" + zoneName + "): For some " + place.kind +
                                                  " in this zone, Width + Horizontal Offset exceeds its parent wall length");
        place.element->VShSch = ++Counter;
        DeckCard opening = ShadingCard(21, Counter);
        AppendWingPair(opening, left, leftProjection, fromLeft);
        AppendWingPair(opening, right, rightProjection, fromRight);
        End(opening);
    }
}

void TElmExternalWall::WriteScratchScreens(int& Counter) {
    for (TElmExternalElement* e : WallAndOpenings(*this)) e->ScSch1 = e->ScSch2 = e->ScSch3 = 0;
    if (!HasScreens()) return;
    for (int position = 0; position < TExternalScreens::Positions && position < Screens->GetCount(); ++position) {
        const TExternalScreen& screen = *Screens->GetItem(position);
        if (!screen.Acts()) continue;
        ScreenNumber(*this, position) = ++Counter;
        WriteScreen(Counter, screen, screen.esOffsetH, screen.esOffsetV);
        for (const OpeningPlace& place : Places(*this)) {
            ScreenNumber(*place.element, position) = ++Counter;
            // A window's vertical offset is taken from its head; doors and louvres stand on the floor.
            const bool window = place.element->InheritsFrom("TElmWindow");
            const double offsetV =
                window ? static_cast<double>(screen.esOffsetV) - place.head + place.element->elHeight : screen.esOffsetV;
            WriteScreen(Counter, screen, static_cast<double>(screen.esOffsetH) + place.offset, offsetV);
        }
    }
}

}  // namespace zor
