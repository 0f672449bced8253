/*
 * Derives the extra constructions a calculation needs from one external or dividing construction.
 * A split copies ranges of its layers into new generated constructions, which go into the lists of
 * the calculation host, and leaves pointers to them in UpperPart, AirGapPart and LowerPart. The
 * air-gap splits read AirGapFirstLayer and AirGapLastLayer, so the gap must have been located
 * first. The surface splits treat the whole construction as one part and pair it, for a roof space
 * or subfloor, with a construction obtained from the host.
 */
#include "constructions/opaqueconstruction.h"

#include "constructions/material.h"
#include "config/deckcontext.h"
#include "config/deckfields.h"
#include "platform/errors.h"
#include "platform/userinterface.h"

namespace zor {

ZOR_REGISTER_CLASS(TConstructions) {}

// ---- TCnsExternal ----

ZOR_REGISTER_CLASS(TCnsExternal) {
    p.Integer("ecAbsorptanceExternal", &TCnsExternal::ecAbsorptanceExternal);
    p.Integer("ecColourExternal", &TCnsExternal::ecColourExternal);
    p.Integer("ecAbsorptanceInternal", &TCnsExternal::ecAbsorptanceInternal);
    p.Integer("ecColourInternal", &TCnsExternal::ecColourInternal);
    p.Float("ecEmissivity", &TCnsExternal::ecEmissivity);
}

// The base class runs first, so the defaults below are the last word. Both faces start at 50 %
// absorptance, but the colour differs: 20 outside and 12 inside.
void TCnsExternal::InitObject() {
    inherited::InitObject();
    ecAbsorptanceExternal = 50;
    ecColourExternal = 20;
    ecAbsorptanceInternal = 50;
    ecColourInternal = 12;
    ecEmissivity = 0.9f;
}

// Stamping must come before the inherited call: afterwards the base class would already have
// written with the old boExtCode in place.
void TCnsExternal::WriteToStream(MemoryStream& Stream, bool Deep) {
    boExtCode = CurrentVersion;
    inherited::WriteToStream(Stream, Deep);
}

// Cuts at the gap and sorts the pieces by kind. With five layers and the gap in layer 3, layers 1
// to 2 become an external roof construction, while layer 3 and layers 4 to 5 become dividing
// constructions in the internal wall list.
void TCnsExternal::SplitAirGap() {
    ConstructionCalculationHost& host = CalculationHost("TCnsExternal.SplitAirGap");
    const int g1 = AirGapFirstLayer, g2 = AirGapLastLayer, n = coNumLayers;
    TCnsExternal* upper = host.RoofConstructions()->AddGenerated(boName + "-Upper");
    // A gap that starts at layer 1 makes this range 1 to 0, which is empty. The outer side is then
    // flagged as open when AirGapIsOutermost says so; the side towards the gap is closed in either
    // case.
    BuildFromLayers(*upper, *this, 1, g1 - 1, (AirGapIsOutermost() ? OpenOuterSide : 0u) | CloseInnerSide);
    upper->ecAbsorptanceExternal = ecAbsorptanceExternal;
    TCnsDividing* gap = host.InternalWallConstructions()->AddGenerated(boName + "-AirGap");
    const bool gapBuilt = BuildFromLayers(*gap, *this, g1, g2, CloseOuterSide | CloseInnerSide);
    TCnsDividing* lower = host.InternalWallConstructions()->AddGenerated(boName + "-Lower");
    BuildFromLayers(*lower, *this, g2 + 1, n, CloseOuterSide | (AirGapIsInnermost() ? OpenInnerSide : 0u));
    // The lower part is a dividing construction, so the inside face of the original becomes its
    // last face.
    lower->ecAbsorptanceLast = ecAbsorptanceInternal;
    // A gap of several layers is reduced by merging what lies between the first and last layer of
    // the built part. With four layers that is 2 to 3; with fewer than three the range would be
    // empty, hence the test.
    if (g1 < g2 && gapBuilt && gap->coNumLayers >= 3) gap->MergeLayers(2, gap->coNumLayers - 1);
    UpperPart = upper;
    AirGapPart = gap;
    LowerPart = lower;
}

void TCnsExternal::WriteConstructionData(bool Reversed) {
    inherited::WriteConstructionData(Reversed);
    WriteDeckLine(Deck().Out(), "");
}

// ---- TCnsDividing ----

ZOR_REGISTER_CLASS(TCnsDividing) {
    p.Integer("ecAbsorptanceFirst", &TCnsDividing::ecAbsorptanceFirst);
    p.Integer("ecColourFirst", &TCnsDividing::ecColourFirst);
    p.Integer("ecAbsorptanceLast", &TCnsDividing::ecAbsorptanceLast);
    p.Integer("ecColourLast", &TCnsDividing::ecColourLast);
}

void TCnsDividing::InitObject() {
    inherited::InitObject();
    ecAbsorptanceFirst = 50;
    ecColourFirst = 12;
    ecAbsorptanceLast = 50;
    ecColourLast = 12;
}

void TCnsDividing::WriteToStream(MemoryStream& Stream, bool Deep) {
    boExtCode = CurrentVersion;
    inherited::WriteToStream(Stream, Deep);
}

// The version is raised after the inherited read, so the object counts as current from here on,
// whatever boExtCode it had before.
void TCnsDividing::ReadFromStream(MemoryStream& Stream, bool Deep) {
    inherited::ReadFromStream(Stream, Deep);
    boExtCode = CurrentVersion;
}

// Unlike the external split, the three parts are of the same kind as the source and share the
// floor and ceiling list. The first face goes to the upper part and the last face to the lower
// one.
void TCnsDividing::SplitAirGap() {
    ConstructionCalculationHost& host = CalculationHost("TCnsDividing.SplitAirGap");
    TCnsDividings* list = host.FloorCeilingConstructions();
    const int g1 = AirGapFirstLayer, g2 = AirGapLastLayer, n = coNumLayers;
    TCnsDividing* upper = list->AddGenerated(boName + "-Upper");
    BuildFromLayers(*upper, *this, 1, g1 - 1, (AirGapIsOutermost() ? OpenOuterSide : 0u) | CloseInnerSide);
    upper->ecAbsorptanceFirst = ecAbsorptanceFirst;
    TCnsDividing* gap = list->AddGenerated(boName + "-AirGap");
    const bool gapBuilt = BuildFromLayers(*gap, *this, g1, g2, CloseOuterSide | CloseInnerSide);
    TCnsDividing* lower = list->AddGenerated(boName + "-Lower");
    BuildFromLayers(*lower, *this, g2 + 1, n, CloseOuterSide | (AirGapIsInnermost() ? OpenInnerSide : 0u));
    lower->ecAbsorptanceLast = ecAbsorptanceLast;
    // The parts take over the boExtCode of their source in place of the one they were generated
    // with.
    for (TConstruction* part : {static_cast<TConstruction*>(upper), static_cast<TConstruction*>(gap),
                                static_cast<TConstruction*>(lower)})
        part->boExtCode = boExtCode;
    if (g1 < g2 && gapBuilt && gap->coNumLayers >= 3) gap->MergeLayers(2, gap->coNumLayers - 1);
    UpperPart = upper;
    AirGapPart = gap;
    LowerPart = lower;
}

void TCnsDividing::WriteConstructionData(bool Reversed) {
    inherited::WriteConstructionData(Reversed);
    WriteDeckLine(Deck().Out(), "");
}

// ---- Surface splits ----

void TConstruction::SurfaceSplit(TSurfaceSplitMode Mode) {
    // A construction already split is reported, but the work goes on and the pointers set below
    // replace the earlier ones.
    if (UpperPart || LowerPart)
        Program().DataCheckMessages.push_back("Construction " + boName +
                                              " used in more than one context.  e.g. above ground and above subfloor");
    Split = true;
    // Guards the modes that need separate first and last faces. The mode text serves only the
    // error message; a construction of another kind stops the split with an exception.
    auto dividing = [this](const char* mode) -> TCnsDividing& {
        auto* self = dynamic_cast<TCnsDividing*>(this);
        if (!self)
            throw InternalError(std::string("Assertion failed (uConstruction): ") + mode + " split of " + ClassName() +
                                " " + boName);
        return *self;
    };
    switch (Mode) {
        // Seen from the roof space this construction is the lower part, so its whole layer range
        // is copied there. The first side is closed, which is why only the absorptance of the last
        // face is carried over.
        case smRoofspace: {
            TCnsDividing& self = dividing("roof-space");
            ConstructionCalculationHost& host = CalculationHost("TConstruction.SurfaceSplit");
            UpperPart = host.SplitConstruction("Roofspace - ToBelow");
            TCnsDividing* lower = host.FloorCeilingConstructions()->AddGenerated(boName + "-Lower");
            BuildFromLayers(*lower, *this, 1, coNumLayers, CloseOuterSide);
            lower->ecAbsorptanceLast = self.ecAbsorptanceLast;
            LowerPart = lower;
            break;
        }
        case smSubfloor:
        // Both floor cases mirror the roof space: the construction becomes the upper part and
        // keeps its first face. They differ below it, where a subfloor gets a construction from
        // the host and ground leaves LowerPart as it was.
        case smGround: {
            TCnsDividing& self = dividing(Mode == smSubfloor ? "subfloor" : "ground");
            ConstructionCalculationHost& host = CalculationHost("TConstruction.SurfaceSplit");
            TCnsDividing* upper = host.FloorCeilingConstructions()->AddGenerated(boName + "-Upper");
            const bool built = BuildFromLayers(*upper, *this, 1, coNumLayers, CloseInnerSide);
            upper->ecAbsorptanceFirst = self.ecAbsorptanceFirst;
            UpperPart = upper;
            if (Mode == smSubfloor) {
                LowerPart = host.SplitConstruction("Subfloor - ToAbove");
            } else if (built && host.HasGarageZone()) {
                // The fill adds one layer, so a part already at MaxConstructionLayers only gets
                // the message and is calculated without it.
                if (upper->coNumLayers >= MaxConstructionLayers)
                    Program().DataCheckMessages.push_back("Construction " + boName +
                                                          " has no room for the ground fill layer under a floor "
                                                          "on ground (at most 10 layers)");
                else
                    upper->InsertLayer(upper->coNumLayers, MaterialNumber::GroundFill, 200);
            }
            break;
        }
        // Needs the external kind, because the outer absorptance and the emissivity exist only
        // there. LowerPart is not touched.
        case smRoofSkin: {
            auto* self = dynamic_cast<TCnsExternal*>(this);
            if (!self)
                throw InternalError("Assertion failed (uConstruction): roof-skin split of " + ClassName() + " " + boName);
            ConstructionCalculationHost& host = CalculationHost("TConstruction.SurfaceSplit");
            TCnsExternal* skin = host.RoofConstructions()->AddGenerated(boName + "-Skin");
            BuildFromLayers(*skin, *this, 1, coNumLayers, CloseInnerSide);
            skin->ecAbsorptanceExternal = self->ecAbsorptanceExternal;
            skin->ecEmissivity = self->ecEmissivity;
            UpperPart = skin;
            break;
        }
        // Other modes build no parts, yet the construction has been marked as Split above.
        default:
            break;
    }
}

// ---- Lists ----

ZOR_REGISTER_CLASS(TCnsExternals) {}

TCnsExternal* TCnsExternals::getBOByBoCode(int Code, bool Complain) const {
    auto* found = static_cast<TCnsExternal*>(TBunList::getByBoCode(Code));
    if (!found && Complain)
        UI().MessageDlg("", "Internal error: TCnsExternals.getBOByBoCode - boCode(" + std::to_string(Code) +
                                ") not on list",
                        MsgDlgType::Error, mbOK);
    return found;
}

// Ownership passes to the list through Add; the returned pointer is for filling in the new item
// and must not be deleted by the caller.
TCnsExternal* TCnsExternals::AddGenerated(const std::string& Name) {
    auto* c = static_cast<TCnsExternal*>(Add(TCnsExternal::make(this, true)));
    c->boName = Name;
    c->Generated = true;
    return c;
}

ZOR_REGISTER_CLASS(TCnsDividings) {}

TCnsDividing* TCnsDividings::getBOByBoCode(int Code, bool Complain) const {
    auto* found = static_cast<TCnsDividing*>(TBunList::getByBoCode(Code));
    if (!found && Complain)
        UI().MessageDlg("", "Internal error: TCnsDividings.getBOByBoCode - boCode(" + std::to_string(Code) +
                                ") not on list",
                        MsgDlgType::Error, mbOK);
    return found;
}

TCnsDividing* TCnsDividings::AddGenerated(const std::string& Name) {
    auto* c = static_cast<TCnsDividing*>(Add(TCnsDividing::make(this, true)));
    c->boName = Name;
    c->Generated = true;
    return c;
}

TCnsDividing* TCnsDividings::AddGapConstruction(const std::string& Name, int Material) {
    TCnsDividing* c = AddGenerated(Name);
    c->coNumLayers = 3;
    c->LayerMaterial(1) = MaterialNumber::Surface;
    c->LayerMaterial(2) = Material;
    c->LayerMaterial(3) = MaterialNumber::Surface;
    c->LayerThickness(1) = c->LayerThickness(2) = c->LayerThickness(3) = 0;
    return c;
}

}  // namespace zor
