/*
 * Looks up an opening's zone and wall by code, collects the findings on its data and lays out its
 * deck-card fields. Both look-ups start from CurrentDV on each call and keep nothing, so their
 * results follow the variation current at that moment. Findings are appended to the program-wide
 * warning and message lists, and the card fields to a card the caller has already started.
 */
#include "building/opening.h"

#include "building/designvariation.h"
#include "building/zone.h"
#include "constructions/constructionlist.h"
#include "config/deckfields.h"
#include "config/globals.h"

namespace zor {

TZone* ElementZone(const TElement& Element) {
    TDesignVariation* dv = CurrentDV();
    if (!dv || !dv->Zones) return nullptr;
    return dv->Zones->getByBoCode(Element.elParentZone, false);
}

int ParentWallAzimuth(int ZoneCode, int WallCode) {
    constexpr int missing = -9999;
    TDesignVariation* dv = CurrentDV();
    TZone* zone = dv && dv->Zones ? dv->Zones->getByBoCode(ZoneCode, false) : nullptr;
    if (!zone || !zone->ExternalWallList) return missing;
    // The cast turns a missing wall and a list entry of another class alike into a null pointer,
    // and so into -9999.
    auto* wall = dynamic_cast<TElmExternalElement*>(zone->ExternalWallList->getByBoCode(WallCode, false));
    return wall ? wall->GetexAzimuth() : missing;
}

void CheckOpening(const TElement& Element, const char* Kind, const std::string& Zone,
                  const TConstructions* Constructions) {
    auto& p = Program();
    const std::string kind = Kind;
    if (Element.boName.empty()) p.DataCheckWarnings.push_back(kind + " (within zone '" + Zone + "') has no name.");
    // The else-if leaves at most one construction finding per element, and an unset code is not
    // looked up.
    if (Element.elConstruction == -1)
        p.DataCheckMessages.push_back(kind + " (within zone '" + Zone + "'): Construction type not set.");
    else if (!Constructions || !Constructions->getByBoCode(Element.elConstruction, false))
        p.DataCheckMessages.push_back(kind + " (within zone '" + Zone + "'): invalid construction set.");
    // The label has no closing quote after the zone; the messages have always read so.
    const std::string label = Element.boName.empty() ? "within zone '" + Zone : Element.boName;
    if (Element.elHeight == 0) p.DataCheckMessages.push_back(kind + " (" + label + ") : Height = 0m");
    if (Element.elLength == 0) p.DataCheckMessages.push_back(kind + " (" + label + ") : Width = 0m");
}

void AppendOpaqueCardFields(DeckCard& Card, const TElmExternalElement& Element) {
    // Twelve fields of 6 columns add 72 columns to the card. Dividing by 100.0 turns a percentage
    // such as 70 into 0.70.
    Card.Real(Element.elHeight, 6, 2)
        .Real(Element.elLength, 6, 2)
        .Real(Element.GetelArea(), 6, 2)
        .Int(Element.GetexAzimuth(), 6)
        .Real(Element.GetConstructExtAbsorbtance() / 100.0, 6, 2)
        .Real(Element.GetConstructIntAbsorbtance() / 100.0, 6, 2)
        .Real(Element.GetConstructEmissivity(), 6, 2)
        .Int(Element.HShSch1, 6)
        .Int(Element.VShSch, 6)
        .Int(Element.ScSch1, 6)
        .Int(Element.ScSch2, 6)
        .Int(Element.ScSch3, 6);
}

const char* YesNo(bool Value) { return gNoYesNames[Value ? 1 : 0]; }

}  // namespace zor
