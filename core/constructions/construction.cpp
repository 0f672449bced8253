/*
 * Holds a construction as a numbered stack of layers, edits and splits that stack, and writes it
 * as cards for the engine. Layers are numbered from 1 and kept twice: as plain material and
 * thickness arrays, and, where UsesLayerObjects holds, as layer objects too. The editing methods
 * change both stores together, because some readers use the arrays and others the objects.
 * FindAirGap records where the air gap lies and starts the split, MergeLayers and BuildFromLayers
 * produce reduced stacks, and WriteConstructionData writes the result. The calculation host and
 * the deck settings are shared state that must be set up beforehand.
 */
#include "constructions/construction.h"

#include <algorithm>

#include "constructions/material.h"
#include "config/deckcontext.h"
#include "config/deckfields.h"
#include "config/globals.h"
#include "platform/errors.h"
#include "platform/userinterface.h"

namespace zor {

namespace {
// An ordinary function that throws, so unlike the assert macro it also works in builds with
// NDEBUG. Since it does not return, the code after a failed check may rely on the checked range.
[[noreturn]] void Assertion(const std::string& what) {
    throw InternalError("Assertion failed (uConstruction): " + what);
}
}  // namespace

// Stores a bare pointer without taking ownership: the host must outlive its use here, and null
// marks that no calculation is running.
void SetCalculationHost(ConstructionCalculationHost* host) { Program().ConstructionHost = host; }

ConstructionCalculationHost& CalculationHost(const char* caller) {
    ConstructionCalculationHost* host = Program().ConstructionHost;
    if (!host) throw InternalError(std::string("Internal error: ") + caller + " - no design variation is being calculated");
    return *host;
}

// The layers are not listed here; WriteExtras and ReadExtras carry them, with coNumLayers telling
// how many follow. coAreaInUse goes through its setter, which may pass the value on to the parts
// of a split construction.
ZOR_REGISTER_CLASS(TConstruction) {
    using C = TConstruction;
    p.Integer("coNumLayers", &C::coNumLayers);
    p.Float("coAreaInUse", &C::coAreaInUse).Setter(&C::SetcoAreaInUse);
    p.String("coManufacturer", &C::coManufacturer);
    p.Integer("coFrameType", &C::coFrameType);
    p.Integer("coFixingLayerNo", &C::coFixingLayerNo);
    p.Integer("coFixingNoPerSqM", &C::coFixingNoPerSqM);
    p.Float("coFixingCrossSectionArea", &C::coFixingCrossSectionArea);
    p.Integer("coFixingMaterial", &C::coFixingMaterial);
    p.StringList("coImages", [](const C& c) { return c.coImages; }, nullptr);
}

void TConstruction::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    BridgingEnabled = false;
    coManufacturer.clear();
    boExtCode = CurrentVersion;
    coImages.clear();
    // All slots get an object at once, not just those in use, so for these classes Layer(n) gives
    // a usable object for each valid n.
    if (HasLayerObjects())
        for (auto& layer : Layers) layer = TConstructionLayer::make(this, true);
}

void TConstruction::InitObject() {
    inherited::InitObject();
    coFixingLayerNo = 0;
    coFixingNoPerSqM = 0;
    coFixingCrossSectionArea = 0;
    coFixingMaterial = 0;
    coFrameType = 3;
    TotalResistance = {0, 0, 0};
}

void TConstruction::ResetToDefaults(bool Deep) {
    inherited::ResetToDefaults(Deep);
    // The layers are part of every stream, deep or not: a copy must not keep layers of its own
    // beyond the source's count.
    LayerMaterials.fill(0);
    LayerThicknesses.fill(0);
    // The slots are empty in classes without layer objects, hence the null test.
    for (auto& layer : Layers)
        if (layer) {
            layer->ResetToDefaults(false);
            layer->ClearLayer();
        }
}

// Returns a reference for reading and writing. The limit is the size of the array and not
// coNumLayers, because InsertLayer and CopyLayer write to the slot just past the last layer before
// the count goes up.
int& TConstruction::LayerMaterial(int n) {
    if (n < 1 || n > MaxConstructionLayers) Assertion("layer " + std::to_string(n) + " of " + boName);
    return LayerMaterials[static_cast<std::size_t>(n - 1)];
}

int& TConstruction::LayerThickness(int n) {
    if (n < 1 || n > MaxConstructionLayers) Assertion("layer " + std::to_string(n) + " of " + boName);
    return LayerThicknesses[static_cast<std::size_t>(n - 1)];
}

// The result is null when the class has no layer objects, so callers test UsesLayerObjects or
// HasLayerObjects first.
TConstructionLayer* TConstruction::Layer(int n) const {
    if (n < 1 || n > MaxConstructionLayers) Assertion("layer " + std::to_string(n) + " of " + boName);
    return Layers[static_cast<std::size_t>(n - 1)].get();
}

int TConstruction::LayerMaterialNumber(int n) const {
    if (UsesLayerObjects()) return Layer(n)->clMaterial;
    // The cast is needed only because LayerMaterial hands out a writable reference; the value is
    // just read here.
    return const_cast<TConstruction*>(this)->LayerMaterial(n);
}

// A class may have layer objects while this object still has the older form with boExtCode below
// 2; the arrays are then the ones to read.
bool TConstruction::UsesLayerObjects() const { return HasLayerObjects() && boExtCode > 1; }

// A surface layer outside the gap does not count: with Surface as layer 1 and the gap starting at
// layer 2 the answer is still true. Ask only after FindAirGap has found a gap, since without one
// it leaves the layer numbers as they were.
bool TConstruction::AirGapIsOutermost() const {
    return AirGapFirstLayer == 1 ||
           (AirGapFirstLayer == 2 && coNumLayers >= 1 && LayerMaterialNumber(1) == MaterialNumber::Surface);
}

// The mirror case: of five layers with Surface as the fifth, a gap ending at layer 4 is innermost.
bool TConstruction::AirGapIsInnermost() const {
    return AirGapLastLayer == coNumLayers ||
           (AirGapLastLayer == coNumLayers - 1 && coNumLayers >= 1 &&
            LayerMaterialNumber(coNumLayers) == MaterialNumber::Surface);
}

// Once there is an air gap the parts stand in for the whole: they receive the area and the
// between-zones mark, while this object's own coAreaInUse keeps its value. A part with a gap of
// its own passes the area on in the same way.
void TConstruction::SetcoAreaInUse(float Area) {
    if (!HasAirGap) {
        coAreaInUse = Area;
        return;
    }
    InUse[ucBetweenZones] = false;
    for (TConstruction* part : {UpperPart, AirGapPart, LowerPart})
        if (part) {
            part->SetcoAreaInUse(Area);
            part->InUse[ucBetweenZones] = true;
        }
}

// ---- Stream ----

void TConstruction::WriteExtras(MemoryStream& Stream, bool Deep) {
    inherited::WriteExtras(Stream, Deep);
    if (coNumLayers < 0 || coNumLayers > MaxConstructionLayers)
        throw InternalError("Internal error: " + ClassName() + ".WriteToStream - " + std::to_string(coNumLayers) +
                            " layers");
    // The order is material, thickness, then the layer object if there is one. ReadExtras has to
    // read in exactly this order.
    for (int n = 1; n <= coNumLayers; ++n) {
        Stream.WriteInt32(LayerMaterial(n));
        Stream.WriteInt32(LayerThickness(n));
        if (UsesLayerObjects()) Layer(n)->WriteToStream(Stream, Deep);
    }
}

void TConstruction::ReadExtras(MemoryStream& Stream, bool Deep) {
    inherited::ReadExtras(Stream, Deep);
    // The count comes from the stream, so a bad one is reported as a stream error before it is
    // used as a layer number.
    if (coNumLayers < 0 || coNumLayers > MaxConstructionLayers)
        throw StreamError(ClassName() + " " + boName + ": " + std::to_string(coNumLayers) +
                          " layers (at most 10)");
    // Decided once before the loop. boExtCode may be raised only after the last layer: raised
    // earlier, UsesLayerObjects would turn true midway and the loop would try to read layer
    // objects that the older stream does not hold.
    const bool upgrade = HasLayerObjects() && boExtCode < 2;
    for (int n = 1; n <= coNumLayers; ++n) {
        LayerMaterial(n) = Stream.ReadInt32();
        LayerThickness(n) = Stream.ReadInt32();
        if (UsesLayerObjects()) {
            TConstructionLayer& layer = *Layer(n);
            layer.ReadFromStream(Stream, Deep);
            // The marks of a fraction worked out from studs and noggings are not stored, the
            // dimensions are: a layer with dimensions reads back as one whose fraction came from them.
            layer.WorkingFlag1 = HasBridgingDimensions(layer.Bridging1);
            layer.WorkingFlag2 = HasBridgingDimensions(layer.Bridging2);
        } else if (upgrade) {
            // The older form stores only these two values per layer, so they are copied into the
            // objects to bring both stores into step.
            Layer(n)->clMaterial = LayerMaterial(n);
            Layer(n)->clThickness = LayerThickness(n);
        }
    }
    if (upgrade) boExtCode = CurrentVersion;
}

// ---- Layers ----

void TConstruction::CopyLayer(int to, int from) {
    // Overwrites the target slot in both stores and leaves coNumLayers to the caller.
    if (UsesLayerObjects()) Layer(to)->AssignLayer(*Layer(from));
    LayerMaterial(to) = LayerMaterial(from);
    LayerThickness(to) = LayerThickness(from);
}

void TConstruction::ClearLayerAt(int n) {
    if (UsesLayerObjects()) Layer(n)->ClearLayer();
    LayerMaterial(n) = 0;
    LayerThickness(n) = 0;
}

// Of four layers, deleting the second moves 3 to 2 and 4 to 3, clears slot 4 and leaves a count of
// 3.
void TConstruction::DeleteLayer(int n) {
    if (n < 1 || n > coNumLayers) Assertion("DeleteLayer(" + std::to_string(n) + ") of " + boName);
    for (int k = n + 1; k <= coNumLayers; ++k) CopyLayer(k - 1, k);
    ClearLayerAt(coNumLayers);
    --coNumLayers;
}

void TConstruction::InsertLayer(int n, int Material, int Thickness) {
    if (n < 1) Assertion("InsertLayer(" + std::to_string(n) + ") of " + boName);
    // A full stack or a position that would leave a hole is reported to the user and changes
    // nothing. The caller gets no result, so it has to compare coNumLayers if it needs to know. n
    // equal to coNumLayers + 1 is allowed and appends.
    if (coNumLayers >= MaxConstructionLayers || n > coNumLayers + 1) {
        UI().MessageDlg("", "Error: Cannot add layer to " + boName, MsgDlgType::Error, mbOK);
        return;
    }
    // Runs from the last layer down so that no layer is overwritten before it has been copied:
    // inserting at 2 of 3 copies 3 to 4, then 2 to 3.
    for (int k = coNumLayers; k >= n; --k) CopyLayer(k + 1, k);
    // The slot still holds the layer that was just moved up; clearing it keeps that layer's other
    // data from passing to the new one.
    ClearLayerAt(n);
    LayerMaterial(n) = Material;
    LayerThickness(n) = Thickness;
    if (UsesLayerObjects()) {
        TConstructionLayer* layer = Layer(n);
        layer->clMaterial = Material;
        layer->clThickness = Thickness;
        // LayerCardLayers writes the effective thickness and not clThickness, so a new layer needs
        // it from the start.
        layer->EffectiveThickness = {static_cast<float>(Thickness), static_cast<float>(Thickness),
                                     static_cast<float>(Thickness)};
    }
    ++coNumLayers;
}

// Unlike DeleteLayer, this ignores a number out of range, moves the layer objects whenever the
// class has them, and does not clear the slot that falls out of the count.
void TConstruction::RemoveLayer(int n) {
    if (n < 1 || n > coNumLayers) return;
    for (int k = n + 1; k <= coNumLayers; ++k) {
        if (HasLayerObjects()) Layer(k - 1)->AssignLayer(*Layer(k));
        LayerMaterial(k - 1) = LayerMaterial(k);
        LayerThickness(k - 1) = LayerThickness(k);
    }
    --coNumLayers;
}

double TConstruction::GetTotalThickness() const {
    double sum = 0;
    // Adds up the plain array, and the second condition keeps the index inside it whatever the
    // count says. Thicknesses of 110, 40 and 10 give 0.16.
    for (int n = 1; n <= coNumLayers && n <= MaxConstructionLayers; ++n)
        sum += LayerThicknesses[static_cast<std::size_t>(n - 1)];
    return sum / 1000.0;
}

// ---- Air gaps and splits ----

void TConstruction::FindAirGap() {
    HasAirGap = false;
    bool inFirstRun = false;
    TMaterials* library = MaterialLibrary();
    // Without a material library the loop does not run and the construction counts as having no
    // air gap.
    for (int n = 1; library && n <= coNumLayers; ++n) {
        const TMaterial* m = library->getByMtIndex(LayerMaterialNumber(n));
        // A layer whose material is unknown neither extends nor ends a run: gap layers 2 and 4
        // around an unknown layer 3 give a gap from 2 to 4.
        if (!m) continue;
        if (m->ExceedsUpDownThreshold()) {
            if (!HasAirGap) {
                HasAirGap = true;
                inFirstRun = true;
                AirGapFirstLayer = n;
                AirGapLastLayer = n;
            } else if (inFirstRun) {
                AirGapLastLayer = n;
            }
        } else if (HasAirGap) {
            // Only the first run counts. With gap layers 2, 3 and 5 and a solid layer 4, the gap
            // is 2 to 3 and layer 5 is ignored.
            inFirstRun = false;
        }
    }
    if (HasAirGap) {
        Split = true;
        SplitAirGap();
    } else {
        // Drops the links of an earlier split without deleting the parts.
        UpperPart = AirGapPart = LowerPart = nullptr;
    }
}

// Replaces the layers First to Last by one layer of a new derived material that has the summed
// resistances and thickness. It needs a calculation in progress, because the new material goes
// into that calculation's list. First equal to Last is valid and swaps a single layer for a
// derived one.
void TConstruction::MergeLayers(int First, int Last) {
    if (First < 1 || Last > coNumLayers || First > Last)
        Assertion("MergeLayers(" + std::to_string(First) + ", " + std::to_string(Last) + ") of " + boName);
    double up = 0, down = 0;
    int thickness = 0;
    TMaterials* library = MaterialLibrary();
    for (int n = First; n <= Last; ++n) {
        const TMaterial* m = library ? library->getByMtIndex(LayerMaterialNumber(n)) : nullptr;
        if (m) {
            up += m->mtResistanceUp;
            down += m->mtResistanceDown;
        }
        // Thickness counts even when the material is not found; such a layer just adds no
        // resistance.
        thickness += UsesLayerObjects() ? Layer(n)->clThickness : LayerThickness(n);
    }
    // Both checks come before the first change to a layer, so a failure here leaves the
    // construction as it was.
    TMaterials* derived = CalculationHost("TConstruction.MergeLayers").CalculationMaterials();
    if (!derived) throw InternalError("Internal error: TConstruction.MergeLayers - no calculation materials");
    auto* merged = static_cast<TMaterial*>(derived->Add(derived->NewItem(true)));
    merged->mtResistanceUp = static_cast<float>(up);
    merged->mtResistanceDown = static_cast<float>(down);
    merged->mtThickness = thickness;
    merged->mtIndex = derived->NextDerivedIndex();
    if (UsesLayerObjects()) {
        Layer(First)->clMaterial = merged->mtIndex;
        Layer(First)->clThickness = thickness;
    }
    LayerMaterial(First) = merged->mtIndex;
    LayerThickness(First) = thickness;
    // Goes from the last down so that the numbers still to be deleted do not shift: merging 2 to 4
    // deletes 4, then 3.
    for (int n = Last; n > First; --n) DeleteLayer(n);
}

// Fills Target with the layers First to Last of Source, outermost first, and finishes each side as
// Flags ask. First greater than Last means no source layers at all, only the finishing ones.
// Target must not be Source, since its slots are overwritten while the source is still being read.
bool TConstruction::BuildFromLayers(TConstruction& Target, const TConstruction& Source, int First, int Last,
                                    unsigned Flags) {
    const bool empty = First > Last;
    // The number of layers to add on each side: an open side gets two, a closed side gets one
    // unless the source already ends there with Surface. If both flags are set for a side, open
    // wins.
    int outer = 0, inner = 0;
    if (Flags & OpenOuterSide)
        outer = 2;
    else if (Flags & CloseOuterSide)
        outer = (empty || Source.LayerMaterialNumber(First) != MaterialNumber::Surface) ? 1 : 0;
    if (Flags & OpenInnerSide)
        inner = 2;
    else if (Flags & CloseInnerSide)
        inner = (empty || Source.LayerMaterialNumber(Last) != MaterialNumber::Surface) ? 1 : 0;
    // Layers 3 to 5 with an open outer side and a closed inner side that does not end in Surface
    // need 2 + 3 + 1 = 6.
    const int needed = outer + (empty ? 0 : Last - First + 1) + inner;
    // Emptied before the size check, so a refused target is left with no layers. The refusal goes
    // to the data-check messages and is not thrown, so the caller must look at the result.
    Target.coNumLayers = 0;
    if (needed > MaxConstructionLayers) {
        Program().DataCheckMessages.push_back("Construction " + Source.boName + " cannot be split: its part " +
                                              Target.boName + " would need " + std::to_string(needed) +
                                              " layers (at most 10)");
        return false;
    }
    // Adds a layer of thickness 0. The size check above ensures that the raised count still fits
    // the arrays.
    auto append = [&Target](int material) {
        const int n = ++Target.coNumLayers;
        Target.ClearLayerAt(n);
        Target.LayerMaterial(n) = material;
        if (Target.UsesLayerObjects()) Target.Layer(n)->clMaterial = material;
    };
    if (outer == 2) {
        append(MaterialNumber::Surface);
        append(MaterialNumber::AirGapSurface);
    } else if (outer == 1) {
        append(MaterialNumber::Surface);
    }
    for (int k = First; k <= Last; ++k) {
        const int n = ++Target.coNumLayers;
        // A source without usable layer objects can still fill a target that has them: the object
        // is cleared first, then given the two array values.
        if (Target.UsesLayerObjects()) {
            if (Source.UsesLayerObjects())
                Target.Layer(n)->AssignLayer(*Source.Layer(k));
            else {
                Target.Layer(n)->ClearLayer();
                Target.Layer(n)->clMaterial = Source.LayerMaterials[static_cast<std::size_t>(k - 1)];
                Target.Layer(n)->clThickness = Source.LayerThicknesses[static_cast<std::size_t>(k - 1)];
            }
        }
        // The arrays are filled in each case, as a target without layer objects has nothing else
        // and GetTotalThickness reads only them.
        Target.LayerMaterial(n) = Source.LayerMaterials[static_cast<std::size_t>(k - 1)];
        Target.LayerThickness(n) = Source.LayerThicknesses[static_cast<std::size_t>(k - 1)];
    }
    if (inner == 2) {
        append(MaterialNumber::AirGapSurface);
        append(MaterialNumber::Surface);
    } else if (inner == 1) {
        append(MaterialNumber::Surface);
    }
    return true;
}

// ---- Cards ----

int TConstruction::CardNumber() const {
    // The context chooses one of four engine numbers and the offset is added to it: number 12 with
    // offset 100 gives card number 112. The range check protects the array index.
    const DeckContext& state = Deck();
    if (state.ConstructionContext < 0 || state.ConstructionContext > 3)
        throw InternalError("Internal error: TConstruction.WriteConstructionData - context " +
                            std::to_string(state.ConstructionContext));
    return EngineNumber[static_cast<std::size_t>(state.ConstructionContext)] + state.ConstructionNumberOffset;
}

// With Scratch2Comment the card begins with "C", as the heading lines do; the rest of the text is
// the same.
std::string TConstruction::NameCard(bool Scratch2Comment) const {
    const std::string& label = Deck().ConstructionCardLabel;
    DeckCard card("Construction card " + label + boName, Scratch2Comment ? "C 2N" : " 2N");
    card.Int(CardNumber(), 3).Raw(label).Raw(boName).Raw("  Area: ").Real(coAreaInUse, 6, 1);
    return card.Line();
}

std::string TConstruction::LayerCardStart() const {
    const std::string& label = Deck().ConstructionCardLabel;
    return DeckCard("Construction card " + label + boName, " 2").Int(CardNumber(), 3).Raw("   ").Line();
}

std::string TConstruction::LayerCardLayers(bool Reversed) const {
    const std::string& label = Deck().ConstructionCardLabel;
    DeckCard card("Construction card " + label + boName);
    // The first layer decides for the whole card: if its object has no material set (0 or -1), all
    // layers are written from the arrays, with whole thicknesses in place of effective ones.
    const bool fromObjects = HasLayerObjects() && Layer(1) && Layer(1)->clMaterial != -1 && Layer(1)->clMaterial != 0;
    const int count = std::min(std::max(coNumLayers, 0), MaxConstructionLayers);
    for (int i = 1; i <= count; ++i) {
        // With four layers, Reversed takes them as 4, 3, 2, 1.
        const int n = Reversed ? count + 1 - i : i;
        if (fromObjects)
            card.Int(Layer(n)->clMaterial, 3).Real(Layer(n)->EffectiveThickness[hfMean], 4, 0);
        else
            card.Int(LayerMaterials[static_cast<std::size_t>(n - 1)], 3)
                .Int(LayerThicknesses[static_cast<std::size_t>(n - 1)], 4);
    }
    return card.Line();
}

// Writes the name card, a column heading for the window kinds, then the layer card. The label set
// in the deck context steers it and is compared exactly, including the blank at its end.
void TConstruction::WriteConstructionData(bool Reversed) {
    ProgramContext& program = Program();
    const std::string& label = Deck().ConstructionCardLabel;
    std::ostream& out = Deck().Out();
    // Built before anything is written, so a bad context raises its error while the output is
    // still untouched.
    const std::string name = NameCard();
    WriteDeckLine(out, name);
    if (label == "WINDOW: ")
        WriteDeckLine(out, "C                                             File     System FrameU FrameF FrameA");
    else if (label == "SKYLIGHT: ")
        WriteDeckLine(out, "C                                             Type   File     System FrameU FrameF");
    else if (label == "ROOF WINDOW: ")
        WriteDeckLine(out, "C                                             Type   File              System FrameU FrameF FrameA");
    const bool windowCard = label == "WINDOW: " || label == "ROOF WINDOW: ";
    // The second output gets an extract only: name, heading and card start for windows, a
    // commented name card for floors, and nothing for other labels.
    if (program.Scratch2Enabled) {
        std::ostream& out2 = Deck().Out2();
        if (windowCard) {
            WriteDeckLine(out2, name);
            WriteDeckLine(out2, "C        SystemU SysSHGC");
        } else if (label == "FLOOR: " || label == "FLOOR:" || label == "FLOOR TO NEIGHBOUR: ") {
            WriteDeckLine(out2, "C ");
            WriteDeckLine(out2, NameCard(true));
        }
    }
    // The start and the layers are pieces of the same card, so they are sent with << and not
    // through WriteDeckLine. The second output receives the start without the layers.
    const std::string start = LayerCardStart();
    out << start;
    if (program.Scratch2Enabled && windowCard) Deck().Out2() << start;
    out << LayerCardLayers(Reversed);
}

}  // namespace zor
