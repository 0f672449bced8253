/*
 * Models the embodied CO2 inputs of a design variation, one class or more per group of building
 * parts, with the list that stores them and the look-up table for windows. Inputs hold sizes and
 * quantities; Attribution splits the quantity by material, and CalcECO2 adds quantity times factor
 * to eiECO2value, with factors found through the owner. Because values are added and not assigned,
 * ResetValues has to run before a new calculation. The list writes a kind byte ahead of each
 * input, and MakeEmbodiedInput turns that byte back into an object on reading.
 */
#include "embodied/embodiedinput.h"

#include "config/globals.h"
#include "embodied/embodied.h"
#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/userinterface.h"

namespace zor {

namespace {
const NameList kWindowTypeValues = {"wtAwning", "wtCasement", "wtDoubleHung", "wtLouvre", "wtSliding", "wtOther"};
}  // namespace

ZOR_REGISTER_CLASS(TEmbodiedInput) {
    p.Enumeration("eiElement", &TEmbodiedInput::eiElement, "TEmbodiedInputTypes", gEmbodiedInputTypeValues);
    p.Float("eiLength", &TEmbodiedInput::eiLength);
    p.Float("eiWidth", &TEmbodiedInput::eiWidth);
    p.Float("eiThickness", &TEmbodiedInput::eiThickness);
    p.Float("eiECO2value", &TEmbodiedInput::eiECO2value);
    p.Boolean("eiIsAuto", &TEmbodiedInput::eiIsAuto);
}

void TEmbodiedInput::InitObject() {
    inherited::InitObject();
    SetDefaults();
}

// With init false, which is what the list reader passes, the defaults are set here, so the fields
// hold values before the stream is read. InitObject sets them on its own path.
void TEmbodiedInput::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    if (!init) SetDefaults();
}

void TEmbodiedInput::SetDefaults() {
    eiLength = eiWidth = eiThickness = 0;
    eiECO2value = 0;
    eiIsAuto = false;
}

// The base adds nothing and leaves eiECO2value as it stands. The subclass versions call it and
// then add their own share, so a second run without a reset in between counts that share twice.
void TEmbodiedInput::CalcECO2(int FactorMode) { (void)FactorMode; }

const TEmbodieds* TEmbodiedInput::Materials() const {
    // The input belongs to its variation directly or through the variation's input list.
    const Component* owner = Owner();
    if (dynamic_cast<const TEmbodiedInputs*>(owner)) owner = owner->Owner();
    // An input without an owner has no material table; Factor then returns 0 and the input
    // contributes nothing.
    return owner ? EmbodiedsOwnedBy(owner) : nullptr;
}

float TEmbodiedInput::Factor(const std::string& MaterialName, int FactorMode) const {
    const TEmbodieds* materials = Materials();
    return materials ? materials->GetCO2Factor(MaterialName, FactorMode) : 0.0f;
}

// Attribution supplies the split, so this value and the breakdown by material stay in step. With
// 0.5 m³ and 1.5 m³ of two materials at factors 300 and 200, 150 + 300 = 450 is added.
void TEmbodiedInput::AddAttributedCO2(int FactorMode) {
    for (const EmbodiedAttribution& m : Attribution()) eiECO2value += m.Quantity * Factor(m.Material, FactorMode);
}

// The same object is written again ExtraStreams() times. ReadExtras has to loop the same number of
// times, after its inherited part, or whatever follows in the stream is read from the wrong place.
void TEmbodiedInput::WriteExtras(MemoryStream& Stream, bool Deep) {
    inherited::WriteExtras(Stream, Deep);
    for (int level = 0; level < ExtraStreams(); ++level) WriteComponent(Stream, *this);
}

void TEmbodiedInput::ReadExtras(MemoryStream& Stream, bool Deep) {
    inherited::ReadExtras(Stream, Deep);
    for (int level = 0; level < ExtraStreams(); ++level) ReadComponent(Stream, *this);
}

// ---- Subfloor ----

ZOR_REGISTER_CLASS(TEmbodiedInputSubfloor) {
    using T = TEmbodiedInputSubfloor;
    p.Float("eisfArea", &T::eisfArea);
    p.Enumeration("eisfMaterial", &T::eisfMaterial, "TEmbodiedStumpMaterialTypes", gEmbodiedStumpMaterialValues);
    p.Float("eisfHeight", &T::eisfHeight);
    p.Float("eisfSpacing", &T::eisfSpacing);
    p.Float("eisfCrossarea", &T::eisfCrossarea);
    p.Integer("eisfNumStumps", &T::eisfNumStumps);
    p.Float("eisfQuantity", &T::eisfQuantity);
    p.Enumeration("eisfMaterialPad", &T::eisfMaterialPad, "TEmbodiedFootingMaterialTypes",
                  gEmbodiedFootingMaterialValues);
    p.Float("eisfVolumePad", &T::eisfVolumePad);
    p.Integer("eisfNumStumpsPad", &T::eisfNumStumpsPad);
    p.Float("eisfQuantityPad", &T::eisfQuantityPad);
    p.Enumeration("eisfMaterialStrip", &T::eisfMaterialStrip, "TEmbodiedFootingMaterialTypes",
                  gEmbodiedFootingMaterialValues);
    p.Float("eisfPerimeterStrip", &T::eisfPerimeterStrip);
    p.Float("eisfCrossareaStrip", &T::eisfCrossareaStrip);
    p.Float("eisfQuantityStrip", &T::eisfQuantityStrip);
    p.Boolean("eisfHeavyWallConstruction", &T::eisfHeavyWallConstruction);
}

void TEmbodiedInputSubfloor::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    boName = "Subfloor";
    // The list writes eiElement as the kind byte and picks the class from it when reading, so it
    // has to name this class.
    eiElement = eitFoundationSubfloor;
}

void TEmbodiedInputSubfloor::SetDefaults() {
    inherited::SetDefaults();
    eisfArea = 0;
    eisfMaterial = emsConcrete;
    eisfHeight = eisfSpacing = eisfCrossarea = 0;
    eisfNumStumps = 0;
    eisfQuantity = 0;
    eisfMaterialPad = emfConcrete;
    // Pads start at 0.032 m³ each, while spacing and stump cross-section start at 0 and have to be
    // filled in first: CalcEmbodiedStumps gives no stumps for a spacing of 0.
    eisfVolumePad = 0.032f;
    eisfNumStumpsPad = 0;
    eisfQuantityPad = 0;
    eisfMaterialStrip = emfConcrete;
    eisfPerimeterStrip = eisfCrossareaStrip = eisfQuantityStrip = 0;
    eisfHeavyWallConstruction = true;
}

std::vector<EmbodiedAttribution> TEmbodiedInputSubfloor::Attribution() const {
    // Stumps and pads are listed separately even when both are concrete, so one material name can
    // occur twice and a caller that wants totals by material has to add the entries up.
    std::vector<EmbodiedAttribution> a = {{StumpMaterialName(eisfMaterial), eisfQuantity},
                                          {FootingMaterialName(eisfMaterialPad), eisfQuantityPad}};
    // The strip counts only under heavy walls, so a quantity left in eisfQuantityStrip after the
    // flag goes off adds nothing.
    if (eisfHeavyWallConstruction) a.push_back({FootingMaterialName(eisfMaterialStrip), eisfQuantityStrip});
    return a;
}

void TEmbodiedInputSubfloor::CalcECO2(int FactorMode) {
    inherited::CalcECO2(FactorMode);
    AddAttributedCO2(FactorMode);
}

// ---- Slab on ground ----

ZOR_REGISTER_CLASS(TEmbodiedInputSlabOnGround) {
    using T = TEmbodiedInputSlabOnGround;
    p.Enumeration("eisgEdgeMaterial", &T::eisgEdgeMaterial, "TEmbodiedBeamMaterialTypes", gEmbodiedBeamMaterialValues);
    p.Float("eisgEdgePerimeter", &T::eisgEdgePerimeter);
    p.Float("eisgEdgeCrossarea", &T::eisgEdgeCrossarea);
    p.Float("eisgEdgeQuantity", &T::eisgEdgeQuantity);
    p.Float("eisgFloorArea", &T::eisgFloorArea);
    p.Float("eisgFloorLength", &T::eisgFloorLength);
    p.Float("eisgFloorWidth", &T::eisgFloorWidth);
    p.Enumeration("eisgIntMaterial", &T::eisgIntMaterial, "TEmbodiedBeamMaterialTypes", gEmbodiedBeamMaterialValues);
    p.Float("eisgIntSpacing", &T::eisgIntSpacing);
    p.Float("eisgIntCrossarea", &T::eisgIntCrossarea);
    p.Float("eisgIntQuantity", &T::eisgIntQuantity);
    p.Float("eisgIntLength", &T::eisgIntLength);
    p.Boolean("eisgHasInternalBeam", &T::eisgHasInternalBeam);
}

void TEmbodiedInputSlabOnGround::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    boName = "SlabOnGround";
    eiElement = eitFoundationSlabOnground;
}

void TEmbodiedInputSlabOnGround::SetDefaults() {
    inherited::SetDefaults();
    eisgEdgeMaterial = embConcrete;
    eisgEdgePerimeter = 0;
    eisgEdgeCrossarea = 0.09f;
    eisgEdgeQuantity = 0;
    eisgFloorArea = eisgFloorLength = eisgFloorWidth = 0;
    eisgIntMaterial = embConcrete;
    // Internal beams are off by default, but spacing and cross-section already hold usable values.
    // CalcEmbodiedSlabBeams needs a spacing above 0 to give any length once the flag is on.
    eisgIntSpacing = 5;
    eisgIntCrossarea = 0.09f;
    eisgIntQuantity = 0;
    eisgIntLength = 0;
    eisgHasInternalBeam = false;
}

std::vector<EmbodiedAttribution> TEmbodiedInputSlabOnGround::Attribution() const {
    std::vector<EmbodiedAttribution> a = {{BeamMaterialName(eisgEdgeMaterial), eisgEdgeQuantity}};
    // The flag decides, not the quantity: a stored eisgIntQuantity is ignored while the slab has
    // no internal beams.
    if (eisgHasInternalBeam) a.push_back({BeamMaterialName(eisgIntMaterial), eisgIntQuantity});
    return a;
}

void TEmbodiedInputSlabOnGround::CalcECO2(int FactorMode) {
    inherited::CalcECO2(FactorMode);
    AddAttributedCO2(FactorMode);
}

// ---- Framing ----

ZOR_REGISTER_CLASS(TEmbodiedInputFraming) {
    using T = TEmbodiedInputFraming;
    p.Enumeration("eifrMaterial", &T::eifrMaterial, "TEmbodiedFramingMaterialTypes", gEmbodiedFramingMaterialValues);
    p.Float("eifrArea", &T::eifrArea);
    p.Integer("eifrMaterialUsed", &T::eifrMaterialUsed);
    p.Float("eifrVolumePerUnitArea", &T::eifrVolumePerUnitArea);
    p.Float("eifrQuantity", &T::eifrQuantity);
}

void TEmbodiedInputFraming::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    // The framing defaults leave the material alone, so it is set here. eiElement is not set,
    // because roof and wall frames share this class and MakeEmbodiedInput tells them apart.
    eifrMaterial = emfrTimber;
}

void TEmbodiedInputFraming::SetDefaults() {
    inherited::SetDefaults();
    eifrArea = 0;
    // A percentage: the framing formulas divide by 100, so 100 takes the volume per area in full.
    eifrMaterialUsed = 100;
    eifrVolumePerUnitArea = 0;
    eifrQuantity = 0;
}

std::vector<EmbodiedAttribution> TEmbodiedInputFraming::Attribution() const {
    return {{FramingMaterialName(eifrMaterial), eifrQuantity}};
}

void TEmbodiedInputFraming::CalcECO2(int FactorMode) {
    inherited::CalcECO2(FactorMode);
    AddAttributedCO2(FactorMode);
}

ZOR_REGISTER_CLASS(TEmbodiedInputFramingFloor) {
    p.Integer("eiffFloorLevel", &TEmbodiedInputFramingFloor::eiffFloorLevel);
}

void TEmbodiedInputFramingFloor::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    boName = "Floor Framing";
    eiElement = eitFloorFraming;
}

void TEmbodiedInputFramingFloor::SetDefaults() {
    inherited::SetDefaults();
    eiElement = eitFloorFraming;
    eiffFloorLevel = 1;
    eifrMaterial = emfrTimber;
    eifrArea = 0;
    // Level 1 goes with the ground-floor table: 50 m² at 0.0128 m³ per m² and the inherited 100 %
    // makes 0.64 m³. Changing the level or material later does not change this figure by itself.
    eifrVolumePerUnitArea = gGroundFloorFramingVolumes[emfrTimber];
    eifrQuantity = 0;
}

// ---- Internal door ----

ZOR_REGISTER_CLASS(TEmbodiedInputDoorInt) {
    using T = TEmbodiedInputDoorInt;
    p.Float("eidoHeight", &T::eidoHeight);
    p.Float("eidoVolume", &T::eidoVolume);
    p.Integer("eidoNumDoors", &T::eidoNumDoors);
    p.Enumeration("eidoMaterial", &T::eidoMaterial, "TEmbodiedDoorIntMaterialTypes", gEmbodiedDoorMaterialValues);
    p.Float("eidoQuantity", &T::eidoQuantity);
    p.Float("eidoHardwoodVolume", &T::eidoHardwoodVolume);
    p.Float("eidoSoftboardVolume", &T::eidoSoftboardVolume);
    p.Float("eidoCardboardVolume", &T::eidoCardboardVolume);
}

void TEmbodiedInputDoorInt::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    boName = "Door Internal";
    eiElement = eitDoorInternal;
}

void TEmbodiedInputDoorInt::SetDefaults() {
    // The inherited call zeroes eiWidth and eiThickness, so it has to come before the sizes below,
    // which are in millimetres.
    inherited::SetDefaults();
    const EmbodiedDefaults& sizes = Program().Embodied;
    eidoHeight = 2040;
    eiWidth = 820;
    eiThickness = 35;
    // The program's hollow-door sizes once start-up has set them.
    if (sizes.InternalDoorHeight[emdoTimberHollow] > 0) {
        // Only the height is tested, so the program's height, width and thickness have to be set
        // together.
        eidoHeight = static_cast<float>(sizes.InternalDoorHeight[emdoTimberHollow]);
        eiWidth = static_cast<float>(sizes.InternalDoorWidth[emdoTimberHollow]);
        eiThickness = static_cast<float>(sizes.InternalDoorThickness[emdoTimberHollow]);
    }
    eidoVolume = 0;
    eidoNumDoors = 0;
    eidoMaterial = emdoTimberHollow;
    eidoQuantity = 0;
    eidoHardwoodVolume = eidoSoftboardVolume = eidoCardboardVolume = 0;
}

// The part volumes are per door and eidoQuantity covers all doors, so each share is part /
// eidoVolume × eidoQuantity. Ten hollow doors of 2040 × 820 × 35 mm hold about 0.585 m³, of which
// 0.045 m³ is hardwood and 0.100 m³ softboard.
std::vector<EmbodiedAttribution> TEmbodiedInputDoorInt::Attribution() const {
    if (eidoMaterial == emdoTimberSolid) return {{EmbodiedMaterial::HardwoodTimber, 0.7f * eidoQuantity}};
    // Until the volumes are calculated eidoVolume is 0, and the shares are then reported as 0
    // instead of dividing by it.
    const bool volume = eidoVolume != 0;
    return {{EmbodiedMaterial::HardwoodTimber, volume ? eidoHardwoodVolume / eidoVolume * eidoQuantity : 0.0f},
            {EmbodiedMaterial::Softboard, volume ? eidoSoftboardVolume / eidoVolume * eidoQuantity : 0.0f}};
}

void TEmbodiedInputDoorInt::CalcECO2(int FactorMode) {
    inherited::CalcECO2(FactorMode);
    if (eidoMaterial == emdoTimberSolid) {
        eiECO2value += eidoQuantity * Factor(EmbodiedMaterial::HardwoodTimber, FactorMode) * 0.7f;
    } else if (eidoVolume > 0) {
        // The cardboard core carries no factor.
        eiECO2value += eidoQuantity * Factor(EmbodiedMaterial::HardwoodTimber, FactorMode) * eidoHardwoodVolume /
                           eidoVolume +
                       eidoQuantity * Factor(EmbodiedMaterial::Softboard, FactorMode) * eidoSoftboardVolume / eidoVolume;
    }
}

// ---- Staircase ----

ZOR_REGISTER_CLASS(TEmbodiedInputStaircase) {
    using T = TEmbodiedInputStaircase;
    p.Integer("eiscZone", &T::eiscZone);
    p.Float("eiscCeilingHeight", &T::eiscCeilingHeight);
    p.Float("eiscThicknessRiser", &T::eiscThicknessRiser);
    p.Float("eiscThicknessGoing", &T::eiscThicknessGoing);
    p.Float("eiscTotalRise", &T::eiscTotalRise);
    p.Float("eiscTotalRun", &T::eiscTotalRun);
    p.Enumeration("eiscMaterial", &T::eiscMaterial, "TEmbodiedStaircaseMaterialTypes",
                  gEmbodiedStaircaseMaterialValues);
    p.Float("eiscQuantity", &T::eiscQuantity);
    p.Float("eiscThicknessStringer", &T::eiscThicknessStringer);
    p.Float("eiscHeightStringer", &T::eiscHeightStringer);
}

void TEmbodiedInputStaircase::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    boName = "Staircase";
    eiElement = eitStaircase;
}

void TEmbodiedInputStaircase::SetDefaults() {
    inherited::SetDefaults();
    eiscZone = -1;
    eiscCeilingHeight = 0;
    eiscThicknessRiser = eiscThicknessGoing = gEmbodiedStairThicknesses[emstRiseTimber];
    eiscTotalRise = eiscTotalRun = 0;
    eiscMaterial = emstRiseTimber;
    eiscQuantity = 0;
    eiscThicknessStringer = 25;
    eiscHeightStringer = 285;
    // Metres here, whereas a door input keeps the same field in millimetres (820). The line must
    // follow the inherited call, which sets eiWidth to 0.
    eiWidth = gEmbodiedStairWidths[emstRiseTimber];
}

std::vector<EmbodiedAttribution> TEmbodiedInputStaircase::Attribution() const {
    // One material takes the whole of eiscQuantity, whichever part of the stair its name refers
    // to.
    const bool timber = eiscMaterial == emstRiseTimber || eiscMaterial == emstGoingTimber;
    return {{timber ? EmbodiedMaterial::HardwoodTimber : EmbodiedMaterial::Softboard, eiscQuantity}};
}

void TEmbodiedInputStaircase::CalcECO2(int FactorMode) {
    inherited::CalcECO2(FactorMode);
    // Only the first material is valued as timber, every other as softboard, though the Summary
    // attributes a going in timber to timber.
    const char* material = eiscMaterial == emstRiseTimber ? EmbodiedMaterial::HardwoodTimber : EmbodiedMaterial::Softboard;
    eiECO2value += eiscQuantity * Factor(material, FactorMode);
}

// ---- Window ----

ZOR_REGISTER_CLASS(TEmbodiedInputWindow) {
    using T = TEmbodiedInputWindow;
    p.Integer("eiwiConstruction", &T::eiwiConstruction);
    p.Enumeration("eiwiFrameMaterial", &T::eiwiFrameMaterial, "TEmbodiedWindowFrameMaterialTypes",
                  gEmbodiedWindowFrameValues);
    p.Enumeration("eiwiGlazingType", &T::eiwiGlazingType, "TEmbodiedWindowGlazingTypes", gEmbodiedGlazingValues);
    p.Integer("eiwiNumPanes", &T::eiwiNumPanes);
}

void TEmbodiedInputWindow::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    boName = "Window";
    eiElement = eitWindow;
}

void TEmbodiedInputWindow::SetDefaults() {
    inherited::SetDefaults();
    eiwiConstruction = -1;
    eiwiFrameMaterial = emwfAluminium;
    eiwiGlazingType = emwgClear;
    eiwiNumPanes = 1;
    // WindowArea and WindowDataCode are not among the properties registered above. WindowArea also
    // goes back to 0 in ResetValues.
    WindowArea = 0;
    WindowDataCode = -1;
}

// ---- Other ----

ZOR_REGISTER_CLASS(TEmbodiedInputOther) {
    using T = TEmbodiedInputOther;
    p.String("eiotDescription", &T::eiotDescription);
    p.String("eiotMaterial", &T::eiotMaterial);
    p.Float("eiotQuantity", &T::eiotQuantity);
    p.Integer("eiotUnit", &T::eiotUnit);
}

void TEmbodiedInputOther::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    boName = "Other";
    eiElement = eitOther;
}

void TEmbodiedInputOther::SetDefaults() {
    inherited::SetDefaults();
    eiotDescription.clear();
    eiotMaterial.clear();
    eiotQuantity = 0;
    eiotUnit = 0;
}

// The material name goes straight to the factor look-up, without an ordinal table in between as
// for the other inputs.
std::vector<EmbodiedAttribution> TEmbodiedInputOther::Attribution() const { return {{eiotMaterial, eiotQuantity}}; }

void TEmbodiedInputOther::CalcECO2(int FactorMode) {
    inherited::CalcECO2(FactorMode);
    AddAttributedCO2(FactorMode);
}

// ---- the list ----

ZOR_REGISTER_CLASS(TEmbodiedInputs) {}

// Creates the object for a stored kind. A number without a case, eitNone included, gives null, and
// callers have to test for it. A new kind needs a case here and a place in the range WriteToStream
// checks.
std::unique_ptr<TEmbodiedInput> MakeEmbodiedInput(int Kind, Component* Owner, bool AInit) {
    switch (Kind) {
        case eitFoundationSubfloor: return TEmbodiedInputSubfloor::make(Owner, AInit);
        case eitFoundationSlabOnground: return TEmbodiedInputSlabOnGround::make(Owner, AInit);
        case eitRoofFraming:
        case eitWallFraming: {
            auto framing = TEmbodiedInputFraming::make(Owner, AInit);
            // Needed because one class serves both kinds; without it a wall frame would not be
            // written back as one.
            framing->eiElement = static_cast<TEmbodiedInputTypes>(Kind);
            return framing;
        }
        case eitFloorFraming: return TEmbodiedInputFramingFloor::make(Owner, AInit);
        case eitDoorInternal: return TEmbodiedInputDoorInt::make(Owner, AInit);
        case eitStaircase: return TEmbodiedInputStaircase::make(Owner, AInit);
        case eitWindow: return TEmbodiedInputWindow::make(Owner, AInit);
        case eitOther: return TEmbodiedInputOther::make(Owner, AInit);
        default: return nullptr;
    }
}

std::unique_ptr<TBunObject> TEmbodiedInputs::NewItem(bool AInit) { return TEmbodiedInputOther::make(this, AInit); }

TEmbodiedInput* TEmbodiedInputs::AddInput(std::unique_ptr<TEmbodiedInput> Input) {
    return static_cast<TEmbodiedInput*>(Add(std::move(Input)));
}

TEmbodiedInput* TEmbodiedInputs::getByBoName(std::string_view Name) const {
    // The cast holds only while the list contains nothing but TEmbodiedInput objects; a null
    // result stays null.
    return static_cast<TEmbodiedInput*>(TBunList::getByBoName(Name));
}

void TEmbodiedInputs::WriteToStream(MemoryStream& Stream, bool Deep) {
    Stream.WriteInt32(GetCount());
    for (TBunObject* item : *this) {
        auto* input = static_cast<TEmbodiedInput*>(item);
        const int kind = input->eiElement;
        Stream.WriteByte(static_cast<std::uint8_t>(kind));
        // An input of kind eitNone leaves only its byte, 9, in the stream. The reader gets null
        // for that byte and moves on without reading a body, so both sides must agree on which
        // kinds have one.
        if (kind >= eitFoundationSubfloor && kind <= eitOther) input->WriteToStream(Stream, Deep);
    }
}

void TEmbodiedInputs::ReadFromStream(MemoryStream& Stream, bool Deep) {
    // Each entry takes at least its kind byte.
    const int count = Stream.ReadCount(1);
    // Inputs are gathered here first and added at the end, so a stream that fails midway leaves
    // the list as it was. Nothing here clears the list, so what is read is added to any inputs it
    // already holds.
    std::vector<std::unique_ptr<TEmbodiedInput>> inputs;
    for (int i = 0; i < count; ++i) {
        const int kind = Stream.ReadByte();
        std::unique_ptr<TEmbodiedInput> input = MakeEmbodiedInput(kind, this, false);
        if (!input) continue;
        input->ReadFromStream(Stream, Deep);
        inputs.push_back(std::move(input));
    }
    for (auto& input : inputs) AddInput(std::move(input));
}

// Puts back to 0 what the calculation adds up. Without it a second CalcECO2 would add to the
// first, and 450 would become 900.
void TEmbodiedInputs::ResetValues() {
    for (TBunObject* item : *this) {
        auto* input = static_cast<TEmbodiedInput*>(item);
        input->eiECO2value = 0;
        if (auto* window = dynamic_cast<TEmbodiedInputWindow*>(input)) window->WindowArea = 0;
    }
}

// ---- window look-up table ----

ZOR_REGISTER_CLASS(TEmbodiedWindowData) {
    using T = TEmbodiedWindowData;
    p.Enumeration("ewdFraming", &T::ewdFraming, "TEmbodiedWindowFrameMaterialTypes", gEmbodiedWindowFrameValues);
    p.Enumeration("ewdFenestrationType", &T::ewdFenestrationType, "TWindowType", kWindowTypeValues);
    p.Enumeration("ewdGlass1Type", &T::ewdGlass1Type, "TEmbodiedWindowGlazingTypes", gEmbodiedGlazingValues);
    p.Integer("ewdPanes", &T::ewdPanes);
    p.Float("ewdECO2value", &T::ewdECO2value);
}

void TEmbodiedWindowData::InitObject() {
    inherited::InitObject();
    SetDefaults();
}

void TEmbodiedWindowData::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    if (!init) SetDefaults();
}

void TEmbodiedWindowData::SetDefaults() {
    ewdFraming = emwfAluminium;
    ewdFenestrationType = wtAwning;
    ewdGlass1Type = emwgClear;
    ewdPanes = 1;
    ewdECO2value = 0;
    // The totals, units and InUse are not registered properties. ewdECO2value is the row's own
    // figure, which ClearTotals leaves alone.
    TotalArea = TotalCO2 = 0;
    AreaUnit = "m²";
    CO2Unit = "kg";
    InUse = false;
}

ZOR_REGISTER_CLASS(TEmbodiedWindowDatas) {}

TEmbodiedWindowData* TEmbodiedWindowDatas::getByBoCode(int Code) const {
    return static_cast<TEmbodiedWindowData*>(TBunList::getByBoCode(Code));
}

void TEmbodiedWindowDatas::LoadFromFile(const std::string& FileName) {
    const std::string path = CheckedJoin(Program().LibraryDirectory, FileName);
    if (!FileExists(path)) {
        // A missing file is reported to the user and the present rows stay in place.
        UI().MessageDlg(DefaultCaption(MsgDlgType::Error), path + " not found.", MsgDlgType::Error, mbOK);
        return;
    }
    MemoryStream s(ReadFileBytes(path));
    // Reading goes into a temporary list, so the present rows are cleared only once the read has
    // succeeded; an exception before that leaves them as they were.
    auto rows = TEmbodiedWindowDatas::make(nullptr);
    rows->ReadFromStream(s, true);
    Clear();
    while (rows->GetCount() > 0) {
        std::unique_ptr<TBunObject> row = rows->Extract(0);
        // The rows come from the temporary list, which is destroyed on return, so they are given
        // this list as their owner before they are added.
        row->SetOwner(this);
        Add(std::move(row));
    }
}

// Clears the tallies of an earlier run; the rows and their look-up figures stay, so the file need
// not be loaded again.
void TEmbodiedWindowDatas::ClearTotals() {
    for (TBunObject* item : *this) {
        auto* row = static_cast<TEmbodiedWindowData*>(item);
        row->TotalArea = 0;
        row->TotalCO2 = 0;
        row->InUse = false;
    }
}

}  // namespace zor
