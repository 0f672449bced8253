/*
 * Prepares the construction lists for one calculation and writes out the cards of the
 * constructions in use. AssignConstructionNumberBands must run first, because NumberConstructions
 * takes its starting numbers and band widths from what it stored in each list. Two marks on each
 * construction steer the rest: the InUse flags per usage context select what is numbered and
 * written, while coAreaInUse answers AnyInUse. SplitAirGaps can add generated constructions, and
 * RemoveGeneratedConstructions undoes that, so the pair brackets a calculation. Problems in the
 * input are appended to the shared data-check messages and do not stop the work.
 */
#include "constructions/constructionlist.h"

#include "constructions/glazedconstruction.h"
#include "constructions/material.h"
#include "config/deckcontext.h"
#include "config/deckfields.h"
#include "platform/userinterface.h"

namespace zor {

const char* UsageContextName(int Context) {
    switch (Context) {
    case ucWithinZone: return "within a zone";
    case ucToNeighbour: return "to a neighbour";
    case ucExternal: return "external";
    case ucBetweenZones: return "between zones";
    default: return "unknown";
    }
}

// The message does not replace the result: after it the caller still receives nullptr and has to
// handle it.
TConstruction* TConstructions::getByBoCode(int Code, bool Complain) const {
    auto* found = static_cast<TConstruction*>(TBunList::getByBoCode(Code));
    if (!found && Complain)
        UI().MessageDlg("", "Internal error: TConstructions.getByBoCode - boCode(" + std::to_string(Code) + ") not on list",
                        MsgDlgType::Error, mbOK);
    return found;
}

TConstruction* TConstructions::getByBoName(const std::string& Name, bool Complain) const {
    auto* found = static_cast<TConstruction*>(TBunList::getByBoName(Name));
    if (!found && Complain)
        UI().MessageDlg("", "Internal error: TConstructions.getByBoName - boName(" + Name + ") not on list",
                        MsgDlgType::Error, mbOK);
    return found;
}

void TConstructions::NumberConstructions(int Limit, const std::string& KindName) {
    if (GetCount() == 0) return;
    int contexts = 0;
    // The number of contexts in use by this list serves only to decide whether the message must
    // name its context.
    for (int first : FirstNumber)
        if (first > 0) ++contexts;
    for (int c = 0; c < 4; ++c) {
        const auto ci = static_cast<std::size_t>(c);
        if (FirstNumber[ci] <= 0) continue;
        // The band of the context may be narrower than the list's limit; a number beyond the band
        // would give the engine a construction of another kind.
        const int limit = BandWidth[ci] > 0 && BandWidth[ci] < Limit ? BandWidth[ci] : Limit;
        // Numbers run on without gaps over the constructions in use: with FirstNumber 121 and the
        // first and third of three in use, these get 121 and 122. The second keeps whatever
        // EngineNumber it had, so that field means something only while InUse is set.
        int next = FirstNumber[ci];
        int count = 0;
        for (TBunObject* item : Items()) {
            auto* construction = static_cast<TConstruction*>(item);
            if (!construction->InUse[ci]) continue;
            construction->EngineNumber[ci] = next++;
            // Testing for equality gives one message per context: with a limit of 3 the fourth
            // construction adds it and the fifth does not.
            if (++count == limit + 1) {
                std::string text = "Too many " + KindName + " constructions";
                if (contexts > 1) text += std::string(" (") + UsageContextName(c) + ")";
                Program().DataCheckMessages.push_back(text + ". Limit is " + std::to_string(limit));
            }
        }
    }
}

void TConstructions::WriteConstructionCards(bool Reversed) {
    if (GetCount() == 0) return;
    WriteDeckLine(Deck().Out(), "C");
    // A negative context turns into a very large unsigned value, so the single comparison below
    // catches both ends of the range before InUse is indexed.
    const auto context = static_cast<std::size_t>(Deck().ConstructionContext);
    if (context > 3)
        throw InternalError("Internal error: TConstructions.WriteConstructionCards - context " +
                            std::to_string(Deck().ConstructionContext));
    for (TBunObject* item : Items()) {
        auto* construction = static_cast<TConstruction*>(item);
        if (construction->InUse[context]) construction->WriteConstructionData(Reversed);
    }
}

// Both marks are cleared together because they are read separately: numbering and cards go by
// InUse, AnyInUse by the area.
void TConstructions::ResetAreaInUse() {
    for (TBunObject* item : Items()) {
        auto* construction = static_cast<TConstruction*>(item);
        construction->SetcoAreaInUse(0);
        construction->InUse.fill(false);
    }
}

void TConstructions::RemoveGeneratedConstructions() {
    // Walking from the end keeps the remaining indexes valid when Delete closes the gap.
    for (int i = GetCount() - 1; i >= 0; --i) {
        auto* construction = static_cast<TConstruction*>(GetItem(i));
        if (construction->Generated) {
            Delete(i);
        } else {
            // The parts may be constructions that are being deleted, so the pointers are dropped.
            // Clearing Split lets the next SplitAirGaps treat the construction again.
            construction->Split = false;
            construction->UpperPart = construction->AirGapPart = construction->LowerPart = nullptr;
        }
    }
}

void TConstructions::SplitAirGaps() {
    // A split appends generated constructions, possibly to this very list: walk the items that
    // were there before, by index.
    const int count = GetCount();
    for (int i = 0; i < count; ++i) {
        auto* construction = static_cast<TConstruction*>(GetItem(i));
        if (!construction->Split) construction->FindAirGap();
    }
}

void TConstructions::CalcThermalProperties() {
    for (TBunObject* item : Items()) static_cast<TConstruction*>(item)->CalcLayerProperties();
}

bool TConstructions::AnyInUse() const {
    for (TBunObject* item : Items())
        if (static_cast<TConstruction*>(item)->coAreaInUse > 0) return true;
    return false;
}

void TConstructions::CheckLayers() const {
    auto& messages = Program().DataCheckMessages;
    for (TBunObject* item : Items()) {
        auto* c = static_cast<TConstruction*>(item);
        // A glazed construction knows its kind from the library; the working type is the editor's.
        const auto* glazed = dynamic_cast<const TCnsGlazed*>(c);
        const int type = glazed ? static_cast<int>(glazed->gcType) : static_cast<int>(c->ConstructionType);
        const std::string prefix = std::string(gConstructionTypeNames[static_cast<std::size_t>(type)]) +
                                   " Construction ('" + c->boName + "'): ";
        // Clamping the stored count keeps the layer lookups within 1 to MaxConstructionLayers; a
        // negative count means no layers to check.
        const int layers = std::min(std::max(c->coNumLayers, 0), MaxConstructionLayers);
        for (int n = 1; n <= layers; ++n) {
            // The layer object's own material comes first; the number from LayerMaterial stands in
            // when there is no layer object.
            const int material = c->Layer(n) ? c->Layer(n)->clMaterial : c->LayerMaterial(n);
            if (material == -1 || material == 0) {
                messages.push_back(prefix + "Has a layer with no material");
                break;
            }
        }
        // Unlike the material check, this one does not stop at the first hit: two layers of 0 mm
        // give two messages.
        for (int n = 1; n <= layers; ++n)
            if (c->LayerThickness(n) == 0 && c->LayerMaterial(n) != MaterialNumber::GroundContact)
                messages.push_back(prefix + "Has a layer with thickness = 0mm");
    }
}

void AssignConstructionNumberBands(const std::array<TConstructions*, 8>& Lists, const EngineLimits& L) {
    // Zeroing every list first means that a context not set below stays at 0, which
    // NumberConstructions skips.
    for (TConstructions* list : Lists) {
        if (!list) throw InternalError("Internal error: AssignConstructionNumberBands - a list is missing");
        list->FirstNumber.fill(0);
        list->BandWidth.fill(0);
    }
    auto set = [&Lists](TConstructionType type, int context, int first, int width) {
        TConstructions* list = Lists[static_cast<std::size_t>(type)];
        list->FirstNumber[static_cast<std::size_t>(context)] = first;
        list->BandWidth[static_cast<std::size_t>(context)] = width;
    };
    // With an odd MaxSky the roof windows get the extra number: 5 splits into 2 for skylights and
    // 3 for roof windows.
    const int halfSky = L.MaxSky / 2;
    // Each letter is the first number after the preceding bands. With MaxWin 100, MaxSky 20 and
    // MaxEWall 50, windows take 1 to 100, skylights 101 to 110 and roof windows 111 to 120, so B
    // is 121. External walls then take 121 to 167, doors the last three numbers 168 to 170, and C
    // is 171. Changing one limit moves all the bands behind it.
    const int B = 1 + L.MaxWin + L.MaxSky;
    const int C = B + L.MaxEWall;
    const int D = C + L.MaxRoof;
    const int E = D + L.MaxEFloor;
    const int F = E + L.MaxFloor + L.MaxCeil;
    const int G = F + L.MaxIZWall;
    const int H = G + L.MaxIntWall;
    set(ctWindow, ucExternal, 1, L.MaxWin);
    set(ctSkylight, ucExternal, 1 + L.MaxWin, halfSky);
    set(ctRoofWindow, ucExternal, 1 + L.MaxWin + halfSky, L.MaxSky - halfSky);
    set(ctExternalWall, ucExternal, B, L.MaxEWall - 3);
    set(ctDoor, ucExternal, B + L.MaxEWall - 3, 3);
    set(ctRoof, ucExternal, C, L.MaxRoof);
    set(ctFloorCeiling, ucExternal, D, L.MaxEFloor);
    // Between zones and to a neighbour a floor/ceiling is written as a floor and as a ceiling (the
    // ceiling shifted by the floor band), so both bands must hold it.
    set(ctFloorCeiling, ucBetweenZones, E, std::min(L.MaxFloor, L.MaxCeil));
    set(ctInternalWall, ucBetweenZones, F, L.MaxIZWall);
    set(ctInternalWall, ucWithinZone, G, L.MaxIntWall);
    set(ctFloorCeiling, ucToNeighbour, H, std::min(L.MaxFloorNeib, L.MaxCeilNeib));
    set(ctInternalWall, ucToNeighbour, H + L.MaxFloorNeib + L.MaxCeilNeib, L.MaxWallNeib);
}

}  // namespace zor
