/*
 * Implements the window element, the list of windows on one wall, and the take-off that adds a
 * wall's windows to the embodied CO2 inputs. A window takes its starting values from the project
 * defaults, may then be filled from a stream, and is later checked and written out as two cards.
 * The checks and cards work on shared program state: the current design variation, the message
 * list and the deck outputs. The take-off works through abstract inputs and rows, so the same
 * matching runs on any source; the hooked adapters at the end connect it to the embodied module's
 * lists.
 */
#include "building/window.h"

#include "building/designvariation.h"
#include "building/elementdefaults.h"
#include "building/opening.h"
#include "building/zone.h"
#include "config/deckcontext.h"
#include "config/deckfields.h"
#include "config/globals.h"
#include "config/projectdefaults.h"

namespace zor {

// Indexed by enum value, so the order has to follow TOutdoorCovering; the two arrays below depend
// on TIndoorCovering and TGapSize in the same way.
const std::array<const char*, 8> gOutdoorCoveringNames = {
    "None",           "Roller shutters",   "Canvas awning, closed", "Canvas awning, vented",
    "Miniature louvres", "Outdoor venetians", "40% Shade cloth",       "60% Shade cloth"};
const std::array<const char*, 8> gIndoorCoveringNames = {
    "None", "Open weave", "Closed weave", "Heavy drapes only", "Curtains + pelmets", "Heavy drapes + pelmets",
    "Holland blinds", "Venetian blinds"};
const std::array<const char*, 3> gWindowGapSizeNames = {"Small", "Medium", "Large"};

// ---- TElmWindow ----

ZOR_REGISTER_CLASS(TElmWindow) {
    using W = TElmWindow;
    // The names pair with the enumerators by position, so a new covering needs the same place in
    // the enum, in this list and in the display names.
    p.Enumeration("wiOutdoorCovering", &W::wiOutdoorCovering, "TOutdoorCovering",
                  {"ocNone", "ocRollerShutters", "ocCanvasAwningClosed", "ocCanvasAwningVented", "ocMiniatureLouvres",
                   "ocOutdoorVenetians", "oc40ShadeCloth", "oc60ShadeCloth"});
    p.Enumeration("wiIndoorCovering", &W::wiIndoorCovering, "TIndoorCovering",
                  {"icNone", "icOpenWeave", "icClosedWeave", "icHeavyDrapesOnly", "icCurtainsPelmets",
                   "icHeavyDrapesPelmets", "icHollandBlinds", "icVenetianBlinds"});
    p.Float("wiHeadHeight", &W::wiHeadHeight);
    p.Float("wiHorizontalOffset", &W::wiHorizontalOffset);
    p.Integer("wiOpenableType", &W::wiOpenableType);
    p.Integer("wiOpenablePercent", &W::wiOpenablePercent);
    p.Boolean("wiWeatherStripped", &W::wiWeatherStripped);
    p.String("wiName", &W::wiName);
    p.Integer("wiParentWall", &W::wiParentWall);
    p.Enumeration("wiGapSize", &W::wiGapSize, "TGapSize", {"gsSmall", "gsMedium", "gsLarge"});
    // Unlike the plain fields, this one is set through SetwiWindowType, so an out-of-range value
    // is corrected on the way in.
    p.Enumeration(
        "wiWindowType", [](const W& w) { return w.wiWindowType; },
        [](W& w, TWindowType v) { w.SetwiWindowType(v); }, "TWindowType",
        {"wtAwning", "wtCasement", "wtDoubleHung", "wtLouvre", "wtSliding", "wtOther"});
    p.Boolean("wiInsectScreen", &W::wiInsectScreen);
}

void TElmWindow::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    // ReadFromStream tests this same field for 0 to recognise an old stream.
    boExtCode = WindowVersion;
    ClipboardFormat = fmtElmWindow;
    wiParentWall = -1;
    wiOpenableType = -1;
    wiGapSize = gsMedium;
    wiWeatherStripped = DefaultChecked(&TConfigProjectDefaults::cfWindowWeatherStrippedChk);
    elHasInsectScreens = DefaultChecked(&TConfigProjectDefaults::cfWindowInsectScreensChk);
    wiHeadHeight = DefaultMetresStrict(&TConfigProjectDefaults::cfWindowHeadHeightValue);
    SetelHeight(DefaultMetresStrict(&TConfigProjectDefaults::cfWindowHeightValue));
    SetelLength(DefaultMetresStrict(&TConfigProjectDefaults::cfWindowWidthValue));
    wiWindowType = WindowTypeByName(ElementDefaults().cfWindowType);
}

void TElmWindow::InitObject() {
    inherited::InitObject();
    wiHeadHeight = DefaultMetresStrict(&TConfigProjectDefaults::cfWindowHeadHeightValue);
    // Check demands this covering in rating mode, so a freshly initialised window meets that rule.
    wiIndoorCovering = icHollandBlinds;
}

// Calls no inherited version: size, construction, parent wall, name, gap size and weather
// stripping stay as the target has them.
void TElmWindow::AssignTo(TBunObject& Target) const {
    auto* window = dynamic_cast<TElmWindow*>(&Target);
    if (!window) throw ComponentError("Cannot assign a " + ClassName() + " to a " + Target.ClassName());
    window->wiOutdoorCovering = wiOutdoorCovering;
    window->wiIndoorCovering = wiIndoorCovering;
    window->wiHeadHeight = wiHeadHeight;
    window->wiHorizontalOffset = wiHorizontalOffset;
    window->wiOpenablePercent = wiOpenablePercent;
    window->wiWindowType = wiWindowType;
}

void TElmWindow::WriteToStream(MemoryStream& Stream, bool Deep) { TElmExternalElement::WriteToStream(Stream, Deep); }

void TElmWindow::ReadFromStream(MemoryStream& Stream, bool Deep) {
    // Has to come first, because the version test below looks at what the stream held.
    TElmExternalElement::ReadFromStream(Stream, Deep);
    if (boExtCode == 0) {
        // Version 0 knew neither openable types nor window types.
        wiOpenableType = -1;
        wiWindowType = wtAwning;
    }
    // Set only after the test above; earlier, it would hide that the stream was version 0.
    boExtCode = WindowVersion;
}

void TElmWindow::SetwiWindowType(int Value) { wiWindowType = ValidWindowType(Value); }

float TElmWindow::GetelArea() const { return elLength * elHeight; }

int TElmWindow::GetexAzimuth() const { return ParentWallAzimuth(elParentZone, wiParentWall); }

void TElmWindow::Check() const {
    const TZone* zone = ElementZone(*this);
    if (!zone) return;
    // Needs a current design variation, as the pointer is dereferenced without a test.
    const TDesignVariation& dv = *CurrentDV();
    if (dv.dvRatingMode == rmRating && wiIndoorCovering != icHollandBlinds)
        Program().DataCheckMessages.push_back("Window " + boName + " in zone '" + zone->boName +
                                              "' must have Holland Blinds as indoor covering in Rating Mode");
    // Runs in every rating mode, whether or not the covering message was added.
    CheckOpening(*this, "Window", zone->boName, dv.WindowConstructions());
}

void TElmWindow::WriteScratch() {
    inherited::WriteScratch();
    // The coverings go out as their enum numbers, Holland blinds as 6, so reordering either enum
    // changes the card.
    DeckCard card(CardName());
    card.Real(elHeight, 6, 2)
        .Real(elLength, 6, 2)
        .Int(GetexAzimuth(), 6)
        .Int(HShSch1, 6)
        .Int(HShSch2, 6)
        .Int(VShSch, 6)
        .Int(ScSch1, 6)
        .Int(ScSch2, 6)
        .Int(ScSch3, 6)
        .Int(wiIndoorCovering, 6)
        .Int(wiOutdoorCovering, 6);
    WriteDeckLine(Deck().Out(), card.Line());
}

void TElmWindow::WriteScratch2() {
    inherited::WriteScratch2();
    DeckCard card(CardName());
    // The type is validated again before it indexes the name table, since wiWindowType is a public
    // field that can be set without its setter.
    card.Int(wiParentWall, 8)
        .Text(gWindowTypeNames[ValidWindowType(wiWindowType)], 22)
        .Int(wiOpenablePercent, 8)
        .Int(boCode, 8)
        .Text(YesNo(wiWeatherStripped), 8)
        .Text(YesNo(elHasInsectScreens), 8);
    WriteDeckLine(Deck().Out2(), card.Line());
}

// ---- TElmWindows ----

ZOR_REGISTER_CLASS(TElmWindows) {}

void TElmWindows::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    ClipboardFormat = fmtElmWindows;
}

void TElmWindows::UseConstructionsOf(const TDesignVariation& Variation) {
    PrimaryConstructions = Variation.WindowConstructions();
}

// The cast relies on the list holding only TElmWindow items, which is what NewItem makes.
void TElmWindows::Adopt(TElement& Element) {
    inherited::Adopt(Element);
    auto& window = static_cast<TElmWindow&>(Element);
    // A window that already names a wall keeps it. ParentCode should be set before windows are
    // adopted, or they stay at -1.
    if (window.wiParentWall == -1) window.wiParentWall = ParentCode;
}

void TElmWindows::CheckAll() const {
    for (TBunObject* item : Items()) static_cast<const TElmWindow*>(item)->Check();
}

// Each window is looked up once by its old code, so a map of 1 to 2 and 2 to 1 swaps the codes
// without chaining.
void TElmWindows::RemapConstructions(const ConstructionCodeMap& Map) {
    for (TBunObject* item : Items()) {
        auto* window = static_cast<TElmWindow*>(item);
        const auto found = Map.find(window->elConstruction);
        if (found != Map.end() && found->second != 0) window->elConstruction = found->second;
    }
}

// ---- Embodied CO2 of the windows ----

namespace {

// How well a window-data row of the right frame fits a window: 10 for glazing, kind and panes, down
// to 1 for none of them.
int MatchScore(const EmbodiedWindowDataFields& Row, int Glazing, int Kind, int Panes) {
    // Two matches outrank one, and within a tier panes weigh most, then kind, then glazing: kind
    // and glazing without panes score 7, panes alone 6.
    const bool glazing = Row.Glass1Type == Glazing, kind = Row.FenestrationType == Kind, panes = Row.Panes == Panes;
    if (glazing && kind && panes) return 10;
    if (panes && kind) return 9;
    if (panes && glazing) return 8;
    if (kind && glazing) return 7;
    if (panes) return 6;
    if (kind) return 5;
    if (glazing) return 4;
    return 1;
}

}  // namespace

void UpdateEmbodiedWindows(const TElmWindows& Windows, EmbodiedWindowInputs& Inputs, const EmbodiedWindowRows& Rows) {
    for (TBunObject* item : Windows.Items()) {
        const auto& window = *static_cast<const TElmWindow*>(item);
        // Louvre windows are matched as kind wtOther; the window itself keeps its type.
        const int kind = window.wiWindowType == wtLouvre ? wtOther : window.wiWindowType;
        int frame = 0;
        int target = -1;
        bool frameFound = false;
        // Finds two things among the inputs of the window's construction: the frame, from the
        // first one named "Window", and the target, the first of the window kind. They may be
        // different inputs, so the scan goes on until both are found. Without a "Window" input the
        // frame stays 0.
        for (int i = 0; i < Inputs.Count() && (!frameFound || target < 0); ++i) {
            const EmbodiedInputFields in = Inputs.Get(i);
            if (in.Construction != window.elConstruction) continue;
            if (!frameFound && in.Name == "Window") {
                frame = in.FrameMaterial;
                frameFound = true;
            }
            if (target < 0 && in.Element == EmbodiedWindowInputKind) target = i;
        }
        // With no input to receive it, the window adds neither area nor CO2.
        if (target < 0) continue;
        EmbodiedInputFields input = Inputs.Get(target);

        // Starting at 0 lets any row of the right frame win, as the lowest score is 1. If no row
        // has the frame, the factor stays 0 and the code -1, but the area is still added.
        int score = 0, code = -1;
        float factor = 0;
        for (int r = 0; r < Rows.Count(); ++r) {
            const EmbodiedWindowDataFields row = Rows.Get(r);
            if (row.Framing != frame) continue;
            const int s = MatchScore(row, input.GlazingType, kind, input.NumPanes);
            // Among rows that share nothing but the frame, the last one counts.
            if (s > score || (s == 1 && score == 1)) {
                score = s;
                factor = row.ECO2value;
                code = row.Code;
            }
            // 10 is the highest score, so no later row could replace this one.
            if (s == 10) break;
        }
        const float area = window.GetelArea();
        // Sums over windows and over calls: 3 square metres at factor 50 add 150 here and 3 to the
        // area. Nothing is reset, so a repeated take-off needs the totals cleared beforehand.
        input.ECO2value += factor * area;
        input.WindowArea += area;
        // Overwritten rather than summed, so the input ends with the code found for its last
        // window.
        input.WindowDataCode = code;
        // Get handed out a copy, so the totals must go back before the next window of the same
        // construction reads them.
        Inputs.Put(target, input);
    }
}

// Calls the hook without testing it; the list overload of UpdateEmbodiedWindows does that before
// it builds the adapters.
EmbodiedInputFields HookedEmbodiedInputs::Get(int Index) const {
    return ModuleHooks().GetEmbodiedInput(*inputs_.GetItem(Index));
}

void HookedEmbodiedInputs::Put(int Index, const EmbodiedInputFields& Input) {
    ModuleHooks().SetEmbodiedInput(*inputs_.GetItem(Index), Input);
}

EmbodiedWindowDataFields HookedEmbodiedWindowRows::Get(int Index) const {
    return ModuleHooks().GetEmbodiedWindowData(*rows_.GetItem(Index));
}

void UpdateEmbodiedWindows(const TElmWindows& Windows, TBunList& Inputs, const TBunList& WindowDatas) {
    const ModuleObjectHooks& h = ModuleHooks();
    // All three hooks are required before anything starts, so a partly installed module leaves the
    // inputs untouched.
    if (!h.GetEmbodiedInput || !h.SetEmbodiedInput || !h.GetEmbodiedWindowData) return;
    // The adapters only hold references to the lists, which must outlive them; here they last for
    // this one call.
    HookedEmbodiedInputs inputs(Inputs);
    const HookedEmbodiedWindowRows rows(WindowDatas);
    UpdateEmbodiedWindows(Windows, inputs, rows);
}

}  // namespace zor
