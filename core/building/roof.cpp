/*
 * Holds the roofs of a zone together with the skylights and roof windows each roof owns, and
 * carries them from streaming and editing to the engine's decks. A roof passes its own code, zone
 * and azimuth down to its skylight list, so these must be changed through the setters and
 * RenewCodes, not by writing the fields. Transfer and Split clear a roof's Modelled flag and put
 * derived roofs and internal walls in other zones in its place, built from the parts of its split
 * construction. The list class adds up areas, runs checks, deletes what belongs to a zone and
 * hands actions on to the skylights.
 */
#include "building/roof.h"

#include <string>

#include "building/designvariation.h"
#include "building/internalwall.h"
#include "building/lookup.h"
#include "building/opening.h"
#include "building/zone.h"
#include "config/deckcontext.h"
#include "config/deckfields.h"
#include "config/globals.h"
#include "config/startup.h"
#include "constructions/constructionlist.h"
#include "platform/toolkit.h"
#include "reference/referencetables.h"

namespace zor {

namespace {

// The design variation the object belongs to (up its owners); the current one otherwise.
const TDesignVariation* OwningVariation(const Component& Object) {
    // The search starts at the owner and stops at the nearest variation. The fallback can be null
    // as well, so callers must test the result.
    for (const Component* c = Object.Owner(); c; c = c->Owner())
        if (auto* dv = dynamic_cast<const TDesignVariation*>(c)) return dv;
    return CurrentDV();
}

// Turns a missing current variation into an InternalError naming the caller, so code that uses the
// returned reference needs no null test of its own.
TDesignVariation& RequireCurrentDV(const char* caller) {
    TDesignVariation* dv = CurrentDV();
    if (!dv) throw InternalError(std::string(caller) + " called with CurrentDV=nil");
    return *dv;
}

// The name of a colour of the list; "invalid color" for an index that names none.
std::string ColourName(const std::unique_ptr<TColourList>& List, int Index) {
    // The null test must stand before Count(), because the colour list may not be loaded.
    if (Index < 0 || !List || Index >= List->Count()) return "invalid color";
    return List->At(Index).name;
}

// Visits skylights and roof windows alike, roof by roof, and cannot be stopped early. The visitor
// gets a modifiable skylight even from a const list; RemapSkylightConstructions writes through it.
template <class Visit>
void ForEachSkylight(const TElmRoofs& Roofs, Visit visit) {
    for (TBunObject* roof : Roofs)
        for (TBunObject* skylight : *static_cast<TElmRoof*>(roof)->Skylights) visit(*static_cast<TElmSkylight*>(skylight));
}

}  // namespace

// ---- TElmRoof ----

ZOR_REGISTER_CLASS(TElmRoof) {
    using R = TElmRoof;
    p.Enumeration("roExposure", &R::roExposure, "TExposure", {"exFullSun", "exParasol"});
    p.Integer("roCPindex", &R::roCPindex);
    // The two areas are worked out from the roof and its skylights on request, so they have a
    // getter and no setter.
    p.Float("roNetArea", &R::GetroNetArea, nullptr);
    p.Float("roTotalSkylightArea", &R::GetroTotalSkylightArea, nullptr);
    p.Boolean("roIsSimpleRoof", &R::roIsSimpleRoof);
}

void TElmRoof::InitObject() {
    inherited::InitObject();
    exPitch = 23;
}

// The skylight list is born here, after the inherited step, and takes over the roof's code and
// zone at once. Its two construction lists come from the variation the roof belongs to: the
// primary one for skylights, the secondary one for roof windows. Exposure is set only when init is
// true, while the pressure coefficients and roIsSimpleRoof are cleared either way.
void TElmRoof::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    boExtCode = RoofVersion;
    ClipboardFormat = fmtElmRoof;
    Skylights = TElmSkylights::make(this);
    Skylights->ParentCode = boCode;
    Skylights->ParentZoneCode = elParentZone;
    if (const TDesignVariation* dv = OwningVariation(*this)) {
        Skylights->PrimaryConstructions = dv->SkylightConstructions();
        Skylights->SecondaryConstructions = dv->RoofWindowConstructions();
    }
    if (init) roExposure = exFullSun;
    WindPressureCoefficients.fill(0);
    roIsSimpleRoof = false;
}

void TElmRoof::WriteToStream(MemoryStream& Stream, bool Deep) { TElmExternalElement::WriteToStream(Stream, Deep); }

// The skylights follow the inherited extras, and only in a deep write. ReadExtras must keep the
// same order and the same Deep, or the stream gets out of step.
void TElmRoof::WriteExtras(MemoryStream& Stream, bool Deep) {
    inherited::WriteExtras(Stream, Deep);
    if (Deep) Skylights->WriteToStream(Stream, Deep);
}

void TElmRoof::ReadFromStream(MemoryStream& Stream, bool Deep) {
    TElmExternalElement::ReadFromStream(Stream, Deep);
    // Whatever version the read left in boExtCode is replaced, so the roof counts as current from
    // here on.
    boExtCode = RoofVersion;
}

void TElmRoof::ReadExtras(MemoryStream& Stream, bool Deep) {
    inherited::ReadExtras(Stream, Deep);
    // The roof's code may no longer be the one AfterCreate gave the list, so it is passed on again
    // before the skylights are read.
    Skylights->ParentCode = boCode;
    if (Deep) Skylights->ReadFromStream(Stream, Deep);
}

// A shallow reset leaves the skylights in place, matching the shallow read, which brings none to
// replace them.
void TElmRoof::ResetToDefaults(bool Deep) {
    inherited::ResetToDefaults(Deep);
    if (Deep) Skylights->Clear();
}

// The order matters: the roof gets its new code first, then the list, then the skylights get
// theirs. The last loop points each skylight back at the roof's new code; without it skParentRoof
// would still hold the old one.
void TElmRoof::RenewCodes() {
    inherited::RenewCodes();
    Skylights->ParentCode = boCode;
    Skylights->RenewCodes();
    for (TBunObject* item : *Skylights) static_cast<TElmSkylight*>(item)->skParentRoof = boCode;
}

float TElmRoof::GetroTotalSkylightArea() const {
    float sum = 0;
    for (TBunObject* item : *Skylights) sum += static_cast<const TElmSkylight*>(item)->GetelArea();
    return sum;
}

// A roof of 50 m² with skylights of 3 and 2 m² and an opening area of 1 m² has a net area of 44
// m². Nothing stops the result from falling below zero; Check reports that.
float TElmRoof::GetroNetArea() const { return GetelArea() - GetroTotalSkylightArea() - elOpeningArea; }

// A roof window with an opening area of 0 does not count, nor does a skylight of another type,
// whatever its opening.
bool TElmRoof::HasRoofWindowOpening() const {
    for (TBunObject* item : *Skylights) {
        const auto* skylight = static_cast<const TElmSkylight*>(item);
        if (skylight->skType == TSkylightType::stRoofWindow && skylight->elOpeningArea > 0) return true;
    }
    return false;
}

void TElmRoof::SetelParentZone(int Code) {
    inherited::SetelParentZone(Code);
    // The list does not exist yet while the constructor's defaults are set.
    if (Skylights) Skylights->ParentZoneCode = Code;
}

// Skylights lie in the plane of the roof, so each takes the same azimuth. The list may still be
// null while the constructor's defaults are set.
void TElmRoof::SetexAzimuth(int Value) {
    inherited::SetexAzimuth(Value);
    if (!Skylights) return;
    for (TBunObject* item : *Skylights) static_cast<TElmSkylight*>(item)->SetexAzimuth(Value);
}

// Sum is an input for the first two actions, not a total: the angle to turn by, or the value
// MirrorAzimuth needs. An azimuth of 350 turned by 20 gives 370, which is normalized to 10. Going
// through SetexAzimuth takes the skylights along.
void TElmRoof::IterateAction(int Action, int& Sum, int ZoneNumber) {
    inherited::IterateAction(Action, Sum, ZoneNumber);
    switch (Action) {
        case eaRotate: SetexAzimuth(static_cast<int>(NormalizeAngle360(static_cast<double>(exAzimuth) + Sum))); break;
        case eaMirror: SetexAzimuth(MirrorAzimuth(exAzimuth, Sum)); break;
        case eaAirGapSplit: {
            // A roof already replaced by Transfer or Split has Modelled false and must not be
            // split a second time.
            if (!Modelled) break;
            TConstruction* construction = GetConstruct();
            if (!construction || !construction->HasAirGap) break;
            TDesignVariation& dv = RequireCurrentDV("TElmRoof.IterateAction");
            dv.SplitAirGap(*this);
            break;
        }
        default: break;
    }
}

void TElmRoof::WriteScratch() {
    inherited::WriteScratch();
    // Under a parasol the external absorptance is fixed at 0.10 whatever the colour. Otherwise the
    // construction's percentage becomes a fraction, 70 giving 0.70.
    const double external = roExposure == exParasol ? 0.10 : GetConstructExtAbsorbtance() / 100.0;
    DeckCard card(CardName());
    // The fields must keep the order and widths of the column headings that
    // TElmRoofs::WriteScratch puts above them.
    card.Real(GetelArea(), 6, 2)
        .Int(GetexAzimuth(), 6)
        .Int(exPitch, 6)
        .Real(external, 6, 2)
        .Real(GetConstructIntAbsorbtance() / 100.0, 6, 2)
        .Real(GetConstructEmissivity(), 6, 2);
    WriteDeckLine(Deck().Out(), card.Line());
}

void TElmRoof::WriteScratch2() {
    inherited::WriteScratch2();
    const TConstruction* construction = GetConstruct();
    const ReferenceTables& colours = Reference();
    DeckCard card(CardName());
    // The second deck is a listing for people: a long construction name is fitted to its columns
    // rather than refusing the run.
    const std::string name = construction ? construction->boName : std::string();
    // Names of up to 30 characters go in unchanged; one of 31 is fitted. A roof without a
    // construction gets an empty name, and a colour index outside its list prints as "invalid
    // color".
    card.Text(name.size() > 30 ? FitTextToWidth(30, name) : name, 30)
        .Real(GetelArea(), 6, 2)
        .Text(ColourName(colours.ExternalColours, GetConstructExtColour()), 30)
        .Text(ColourName(colours.InternalColours, GetConstructIntColour()), 30)
        .Int(boCode, 6);
    WriteDeckLine(Deck().Out2(), card.Line());
}

void TElmRoof::Check() const {
    const TDesignVariation* dv = CurrentDV();
    if (const TZone* zone = ElementZone(*this)) {
        auto& messages = Program().DataCheckMessages;
        const std::string prefix = "Roof (zone: " + zone->boName + "): ";
        // A code of -1 means that none was chosen; any other code must be found among the roof
        // constructions. Just one of these two messages can appear, but the area messages below
        // may join it.
        if (elConstruction == -1)
            messages.push_back(prefix + "Construction type not set.");
        else if (!dv->RoofConstructions()->getByBoCode(elConstruction))
            messages.push_back(prefix + "invalid construction set.");
        if (GetelArea() == 0) messages.push_back(prefix + "Area = 0 m²");
        if (GetroNetArea() < 0) messages.push_back(prefix + "Net area is negative");
    }
    // The skylights are checked even when the roof's own zone is not found.
    for (TBunObject* item : *Skylights) static_cast<const TElmSkylight*>(item)->Check();
}

// Takes the roof out of the model and makes sure its construction has been divided. Roofs can
// share a construction, so it is split only once: a later roof reuses the parts, and the mode of
// the first split stands.
TConstruction& TElmRoof::SplitConstructionFor(const char* Caller, TSurfaceSplitMode Mode) {
    Modelled = false;
    TConstruction* construction = GetConstruct();
    if (!construction) throw InternalError(std::string(Caller) + " called with AConstruct = nil");
    if (!construction->Split) construction->SurfaceSplit(Mode);
    return *construction;
}

// Returns null when the zone is not found. The zone, Derived and construction are set after
// CopyFrom because the copy would overwrite them. With a null Part the copy keeps the source
// roof's construction.
TElmRoof* TElmRoof::DerivedCopyIn(int ZoneCode, const TConstruction* Part) {
    TZone* zone = RequireCurrentDV("TElmRoof.Transfer").Zones->getByBoCode(ZoneCode, true);
    if (!zone) return nullptr;
    TElmRoof* copy = zone->Roofs->AddNew();
    copy->CopyFrom(*this, false);
    copy->SetelParentZone(ZoneCode);
    copy->Derived = true;
    if (Part) copy->elConstruction = Part->boCode;
    return copy;
}

void TElmRoof::Transfer(int ZoneCode) {
    TConstruction& construction = SplitConstructionFor("TElmRoof.Transfer", smRoofSkin);
    DerivedCopyIn(ZoneCode, construction.UpperPart);
}

// With Top 3 and Bottom 5, zone 3 gets a roof of the upper part, zone 5 a wall of the lower part
// towards the roof's own zone, and zone 3 a wall of the air-gap part towards zone 5. When both are
// the same zone the air-gap wall is left out, as it would have that zone on both sides. A part
// that does not exist is passed as -1, the code for no construction.
void TElmRoof::Split(int Top, int Bottom, TSurfaceSplitMode Mode) {
    TConstruction& construction = SplitConstructionFor("TElmRoof.Split", Mode);
    DerivedCopyIn(Top, construction.UpperPart);
    TElmInternalWalls& walls = *RequireCurrentDV("TElmRoof.Split").InternalWalls;
    const auto code = [](const TConstruction* part) { return part ? part->boCode : -1; };
    walls.AddDerived(Bottom, code(construction.LowerPart), GetelArea(), elParentZone);
    if (Top != Bottom) walls.AddDerived(Top, code(construction.AirGapPart), GetelArea(), Bottom);
}

// ---- TElmRoofs ----

ZOR_REGISTER_CLASS(TElmRoofs) {}

void TElmRoofs::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    ClipboardFormat = fmtElmRoofs;
}

TElmRoof* TElmRoofs::AddNew() {
    auto* roof = static_cast<TElmRoof*>(AddNewElement());
    // The setter also gives the zone to the new roof's skylight list, which writing the field
    // would not do.
    roof->SetelParentZone(ParentZoneCode);
    return roof;
}

TElmRoof* TElmRoofs::getByBoCode(int Code, bool Complain) const {
    return static_cast<TElmRoof*>(LookUpByCode(*this, Code, Complain));
}

// This is the gross area: skylights and openings are not taken off.
float TElmRoofs::TotalArea() const {
    float sum = 0;
    for (TBunObject* item : Items()) sum += static_cast<const TElmRoof*>(item)->elArea;
    return sum;
}

void TElmRoofs::CheckAll() const {
    for (TBunObject* item : Items()) static_cast<const TElmRoof*>(item)->Check();
}

void TElmRoofs::TransferAll(int ZoneCode) {
    // The copies go to another zone's list; should it be this one, they are not visited again.
    const int count = GetCount();
    for (int i = 0; i < count; ++i) GetItem(i)->Transfer(ZoneCode);
}

// Looks through the roofs of other zones too, because their skylights may light the zone being
// deleted. Roof windows go by the zone they belong to, ordinary skylights by the zone they light.
// The loops run backwards so that a deletion does not shift the items still to be visited, and the
// roof itself goes last because its skylights are used first.
void TElmRoofs::DeleteZoneRoofs(int ZoneCode) {
    for (int i = GetCount() - 1; i >= 0; --i) {
        TElmRoof* roof = GetItem(i);
        TElmSkylights& skylights = *roof->Skylights;
        for (int j = skylights.GetCount() - 1; j >= 0; --j) {
            const TElmSkylight* s = skylights.GetItem(j);
            if (s->skType == TSkylightType::stRoofWindow && s->elParentZone == ZoneCode) skylights.Delete(j);
        }
        for (int j = skylights.GetCount() - 1; j >= 0; --j) {
            const TElmSkylight* s = skylights.GetItem(j);
            if (s->skType == TSkylightType::stNormal && s->skZoneLit == ZoneCode) skylights.Delete(j);
        }
        if (roof->elParentZone == ZoneCode) Delete(i);
    }
}

// Type must be given because skylights and roof windows take their codes from different
// construction lists, where equal numbers can mean different constructions. A code that is absent
// from the map or mapped to 0 stays as it is.
void TElmRoofs::RemapSkylightConstructions(const ConstructionCodeMap& Map, TSkylightType Type) {
    ForEachSkylight(*this, [&](TElmSkylight& s) {
        if (s.skType != Type) return;
        const auto found = Map.find(s.elConstruction);
        if (found != Map.end() && found->second != 0) s.elConstruction = found->second;
    });
}

bool TElmRoofs::LitsZone(int ZoneCode) const {
    bool lit = false;
    ForEachSkylight(*this, [&](const TElmSkylight& s) { lit = lit || s.skZoneLit == ZoneCode; });
    return lit;
}

int TElmRoofs::CountVented() const {
    int count = 0;
    ForEachSkylight(*this, [&](const TElmSkylight& s) { count += s.skVented ? 1 : 0; });
    return count;
}

// The headings are written once, ahead of the first roof, and appear even if no roof has a
// skylight. ekAll leaves the walk to the skylight list; ekSkylights and ekRoofWindows pick single
// items by type, and another Kind reaches none.
void TElmRoofs::IterateSkylights(int Action, int Kind, int ZoneNumber, int& Sum) {
    if (Action == eaWriteCards && GetCount() > 0) {
        WriteDeckLine(Deck().Out(), "C Skylights");
        WriteDeckLine(Deck().Out(), "C         Area  Azim Slope ShadI ShadEZonlit ShLenShAreaShRefl ShRes  Diff VArea VType");
    }
    for (TBunObject* item : Items()) {
        TElmSkylights& skylights = *static_cast<TElmRoof*>(item)->Skylights;
        if (Kind == ekAll) {
            skylights.IterateElements(Action, Kind, ZoneNumber, Sum);
            continue;
        }
        for (TBunObject* s : skylights) {
            auto* skylight = static_cast<TElmSkylight*>(s);
            const bool roofWindow = skylight->skType == TSkylightType::stRoofWindow;
            if ((Kind == ekSkylights && !roofWindow) || (Kind == ekRoofWindows && roofWindow))
                skylight->IterateAction(Action, Sum, ZoneNumber);
        }
    }
}

// Adds the net areas of roofs whose construction counts as framed, judged by how many layers are
// in MaterialSet2. A single layer is framed when it is not in the set; with more layers exactly
// one must be, so three layers with one match count and with two do not. A construction without
// layers is never framed, and a roof whose code is not in Constructions is passed over.
float TElmRoofs::FramedArea(const TConstructions& Constructions) const {
    const EmbodiedDefaults& sets = Embodied();
    float sum = 0;
    for (TBunObject* item : Items()) {
        const auto* roof = static_cast<const TElmRoof*>(item);
        const TConstruction* c = Constructions.getByBoCode(roof->elConstruction, false);
        if (!c) continue;
        int inSet = 0;
        const int layers = std::min(c->coNumLayers, MaxConstructionLayers);
        for (int n = 1; n <= layers; ++n)
            if (EmbodiedDefaults::InSet(sets.MaterialSet2, c->LayerMaterialNumber(n))) ++inSet;
        const bool framed = layers == 1 ? inSet == 0 : inSet == 1;
        if (framed) sum += roof->GetroNetArea();
    }
    return sum;
}

// An empty list writes nothing, so the deck has no headings without roofs below them.
void TElmRoofs::WriteScratch(int Kind) {
    if (GetCount() == 0) return;
    WriteDeckLine(Deck().Out(), "C Roofs");
    WriteDeckLine(Deck().Out(), "C         Area  Azim  Slope AbsE  AbsI Emiss SHGFra");
    TElements::WriteScratch(Kind);
}

void TElmRoofs::WriteScratch2(int Kind) {
    // Every zone's roofs are listed, whether the zone was read from a file or made new.
    if (GetCount() == 0) return;
    std::ostream& out = Deck().Out2();
    WriteDeckLine(out, "C ");
    WriteDeckLine(out, "C Roofs");
    DeckCard header("Roof header of the second deck", "C ");
    // The widths after the name, 6, 30, 30 and 6, match the fields of TElmRoof::WriteScratch2;
    // change both together or the columns no longer line up.
    header.Text("Name", 36).Text("Area", 6).Text("External Colour", 30).Text("Internal Colour", 30).Text("boCode", 6);
    WriteDeckLine(out, header.Line());
    TElements::WriteScratch2(Kind);
}

}  // namespace zor
