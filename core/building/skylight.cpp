/*
 * Models roof openings of two kinds, skylights with a shaft and roof windows, told apart by
 * skType. The registered properties expose each element's fields, WriteScratch turns them into a
 * fixed-width card for the engine, and Check collects findings for the user in the program's
 * shared lists. A construction is looked up in the list that belongs to the element's kind, so
 * skType decides both what is validated and how long the card is. The owning list gives an element
 * its roof's code when it takes it in.
 */
#include "building/skylight.h"

#include <string>

#include "building/designvariation.h"
#include "building/opening.h"
#include "building/zone.h"
#include "config/deckcontext.h"
#include "config/deckfields.h"
#include "config/globals.h"

namespace zor {

// Each table is indexed by the value of its enum, so entries must stay in declaration order and a
// new enum value needs an entry here: gSkylightShaftTypeNames[stTubularShaft] is "Tubular".
const std::array<const char*, 2> gExposureNames = {"Normal", "Parasol"};
const std::array<const char*, 3> gSkylightTypeNames = {"", "Skylight with shaft", "Roof Window"};
const std::array<const char*, 4> gSkylightShaftTypeNames = {"", "Rectangular", "Tubular", "Roof Window"};
const std::array<const char*, 2> gIndoorShadingNames = {"None", "Roller Blind"};
const std::array<const char*, 6> gOutdoorShadingNames = {"None",      "20% shade", "40% shade",
                                                         "60% shade", "80% shade", "100% shade"};

namespace {

// The zone of the current design variation with that code, without complaint.
const TZone* VariationZone(int Code) {
    const TDesignVariation* dv = CurrentDV();
    // Null also stands for no current variation or one without zones, so a caller has to test the
    // result before using it.
    return dv && dv->Zones ? dv->Zones->getByBoCode(Code, false) : nullptr;
}

}  // namespace

// ---- TElmSkylight ----

ZOR_REGISTER_CLASS(TElmSkylight) {
    using S = TElmSkylight;
    // The name lists run in the same order as the enum declarations; keep both in step when adding
    // a value.
    p.Enumeration("skType", &S::skType, "TSkylightType", {"stNone", "stNormal", "stRoofWindow"});
    p.Enumeration("skShaftType", &S::skShaftType, "TSkylightShaftType",
                  {"stNoneShaft", "stRectangularShaft", "stTubularShaft", "stRoofWindowShaft"});
    p.Enumeration("skIndoorShading", &S::skIndoorShading, "TIndoorShading", {"isNone", "isRollerBlind"});
    p.Enumeration("skOutdoorShading", &S::skOutdoorShading, "TOutdoorShading",
                  {"osNone", "os20shade", "os40shade", "os60shade", "os80shade", "os100shade"});
    p.Integer("skZoneLit", &S::skZoneLit);
    p.Float("skShaftLength", &S::skShaftLength);
    p.Float("skShaftReflectance", &S::skShaftReflectance);
    p.Boolean("skDiffuser", &S::skDiffuser);
    p.Boolean("skVented", &S::skVented);
    p.Integer("skParentRoof", &S::skParentRoof);
    p.Float("skShaftResistance", &S::skShaftResistance);
}

void TElmSkylight::InitObject() {
    inherited::InitObject();
    skType = TSkylightType::stNone;
    skShaftType = stNoneShaft;
    // The shaft starts at 1 m with a diffuser, unlike the member initialisers in the class, which
    // give 0 and false.
    skShaftLength = 1.0f;
    skShaftReflectance = 0;
    skDiffuser = true;
    skVented = false;
    skShaftResistance = 0;
}

void TElmSkylight::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    boExtCode = SkylightVersion;
    ClipboardFormat = fmtElmSkylight;
    // Adopt replaces a roof code only while it is -1, so this value must keep meaning "no roof
    // yet".
    skParentRoof = -1;
    skZoneLit = -1;
    skIndoorShading = isNone;
    skOutdoorShading = osNone;
}

void TElmSkylight::WriteToStream(MemoryStream& Stream, bool Deep) { TElmExternalElement::WriteToStream(Stream, Deep); }

void TElmSkylight::ReadFromStream(MemoryStream& Stream, bool Deep) { TElmExternalElement::ReadFromStream(Stream, Deep); }

void TElmSkylight::AssignTo(TBunObject& Target) const {
    // The pointer form of the cast yields null instead of throwing, so the error can name both
    // classes.
    if (!dynamic_cast<TElmSkylight*>(&Target))
        throw ComponentError("Cannot assign a " + ClassName() + " to a " + Target.ClassName());
}

void TElmSkylight::IterateAction(int Action, int& Sum, int ZoneNumber) { IterateOpening(Action, Sum, ZoneNumber); }

void TElmSkylight::WriteScratch() {
    inherited::WriteScratch();
    DeckCard card(CardName());
    // Fields are identified by position, so their order and widths must not change. The shadings
    // go out as enum values, os60shade as 3. These five fields fill 30 columns, and a shaft adds
    // six more for 66.
    card.Real(GetelArea(), 6, 2)
        .Int(GetexAzimuth(), 6)
        .Int(exPitch, 6)
        .Int(skIndoorShading, 6)
        .Int(skOutdoorShading, 6);
    if (skType == TSkylightType::stNormal) {
        // skZoneLit holds a boCode, while the card needs the zone's engine number, hence the
        // lookup.
        const TZone* lit = VariationZone(skZoneLit);
        card.Int(lit ? lit->EngineNumber : 0, 6)
            .Real(skShaftLength, 6, 2)
            .Real(0.0, 6, 2)  // the shaft's area
            .Real(skShaftReflectance, 6, 2)
            .Real(skShaftResistance, 6, 2)
            .Int(skDiffuser ? 1 : 0, 6);
    }
    WriteDeckLine(Deck().Out(), card.Line());
}

void TElmSkylight::Check() const {
    auto& p = Program();
    const TDesignVariation* dv = CurrentDV();
    const TZone* zone = ElementZone(*this);
    const std::string zoneName = zone ? zone->boName : std::string();
    const std::string label = "Skylight (" + boName + ") : ";
    if (boName.empty()) p.DataCheckWarnings.push_back("Skylight has no name.");
    if (skType == TSkylightType::stNone) p.DataCheckMessages.push_back(label + "Type has not been set.");
    if (skType == TSkylightType::stNormal && skZoneLit == -1)
        p.DataCheckMessages.push_back(label + "Zone lit has not been set.");
    // One finding at most comes from this chain: an unset construction is not also called invalid.
    // An element without a type gets no list lookup, since its kind decides which list applies.
    if (elConstruction == -1) {
        p.DataCheckMessages.push_back(label + "Has no construction.");
    } else if (skType == TSkylightType::stNormal) {
        // Without a current variation there is no list to search, so the construction counts as
        // invalid.
        if (!dv || !dv->SkylightConstructions()->getByBoCode(elConstruction))
            p.DataCheckMessages.push_back("Skylight (" + zoneName + ") : invalid construction set.");
    } else if (skType == TSkylightType::stRoofWindow) {
        if (!dv || !dv->RoofWindowConstructions()->getByBoCode(elConstruction))
            p.DataCheckMessages.push_back("Roof Window (" + zoneName + ") : invalid construction set.");
    }
    if (GetelArea() == 0) p.DataCheckMessages.push_back(label + "Area = 0 m²");
    // Roof windows are left out because they have no shaft fields on their card. InitObject sets
    // the reflectance to 0, so a shaft skylight left at that value is reported here.
    if (skType == TSkylightType::stNormal && skShaftReflectance == 0)
        p.DataCheckWarnings.push_back(label + "Shaft Reflectance = 0");
}

// ---- TElmSkylights ----

ZOR_REGISTER_CLASS(TElmSkylights) {}

void TElmSkylights::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    ClipboardFormat = fmtElmSkylights;
}

TElmSkylight* TElmSkylights::AddNew() { return static_cast<TElmSkylight*>(AddNewElement()); }

void TElmSkylights::Adopt(TElement& Element) {
    inherited::Adopt(Element);
    auto& skylight = static_cast<TElmSkylight&>(Element);
    // A code already present is kept: in a list with ParentCode 7, an element at -1 becomes 7 and
    // one at 4 stays 4.
    if (skylight.skParentRoof == -1) skylight.skParentRoof = ParentCode;
}

}  // namespace zor
