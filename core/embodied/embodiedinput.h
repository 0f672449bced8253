#pragma once
// The embodied-CO2 inputs of a design variation (foundations, framing, internal doors, staircases,
// windows and anything else the assessor adds), each valuing its own kg CO2-e from its quantities
// and the factors of its variation's materials, and the window look-up table that values windows.
#include <memory>
#include <string>
#include <vector>

#include "building/windowtype.h"
#include "embodied/embodiedconstants.h"
#include "objects/bunobject.h"

namespace zor {

class TEmbodieds;

// One material an input stands for, for the Summary: its name and quantity (CO2 = quantity × factor).
struct EmbodiedAttribution {
    std::string Material;
    float Quantity = 0;
};

class TEmbodiedInput : public TBunObject {
    ZOR_CLASS(TEmbodiedInput, TBunObject)
public:
    TEmbodiedInputTypes eiElement = eitFoundationSubfloor;
    float eiLength = 0, eiWidth = 0, eiThickness = 0;
    float eiECO2value = 0;  // kg CO2-e
    bool eiIsAuto = false;  // built and kept up to date by the take-off

    void InitObject() override;
    // The kind's defaults; the base clears its sizes, value and automatic flag, not the kind.
    virtual void SetDefaults();
    // Adds the input's CO2 in the factor mode to eiECO2value; the base adds nothing.
    virtual void CalcECO2(int FactorMode);
    // The materials the input stands for, each with its quantity; none for the base and windows.
    virtual std::vector<EmbodiedAttribution> Attribution() const { return {}; }

    // The factor of a material in the material list of the input's own design variation; 0 for an
    // empty name or without a list.
    float Factor(const std::string& MaterialName, int FactorMode) const;
    // The material list of the variation that owns the input (nullptr when it has none).
    const TEmbodieds* Materials() const;

protected:
    // Adds quantity × factor of every material the input stands for.
    void AddAttributedCO2(int FactorMode);
    void AfterCreate(bool init) override;
    // Each kind adds one more component stream of the whole object.
    void WriteExtras(MemoryStream& Stream, bool Deep) override;
    void ReadExtras(MemoryStream& Stream, bool Deep) override;
    // The class levels below the base, each adding one stream.
    virtual int ExtraStreams() const { return 0; }
};

class TEmbodiedInputSubfloor : public TEmbodiedInput {
    ZOR_CLASS(TEmbodiedInputSubfloor, TEmbodiedInput)
public:
    float eisfArea = 0;  // m²
    TEmbodiedStumpMaterialTypes eisfMaterial = emsConcrete;
    float eisfHeight = 0;     // stump height, mm
    float eisfSpacing = 0;    // m
    float eisfCrossarea = 0;  // m² per stump
    int eisfNumStumps = 0;
    float eisfQuantity = 0;
    TEmbodiedFootingMaterialTypes eisfMaterialPad = emfConcrete;
    float eisfVolumePad = 0.032f;  // m³ per pad
    int eisfNumStumpsPad = 0;
    float eisfQuantityPad = 0;
    TEmbodiedFootingMaterialTypes eisfMaterialStrip = emfConcrete;
    float eisfPerimeterStrip = 0;
    float eisfCrossareaStrip = 0;
    float eisfQuantityStrip = 0;
    bool eisfHeavyWallConstruction = true;

    void SetDefaults() override;
    void CalcECO2(int FactorMode) override;
    std::vector<EmbodiedAttribution> Attribution() const override;

protected:
    void AfterCreate(bool init) override;
    int ExtraStreams() const override { return 1; }
};

class TEmbodiedInputSlabOnGround : public TEmbodiedInput {
    ZOR_CLASS(TEmbodiedInputSlabOnGround, TEmbodiedInput)
public:
    TEmbodiedBeamMaterialTypes eisgEdgeMaterial = embConcrete;
    float eisgEdgePerimeter = 0;
    float eisgEdgeCrossarea = 0.09f;
    float eisgEdgeQuantity = 0;
    float eisgFloorArea = 0;
    float eisgFloorLength = 0, eisgFloorWidth = 0;
    TEmbodiedBeamMaterialTypes eisgIntMaterial = embConcrete;
    float eisgIntSpacing = 5;
    float eisgIntCrossarea = 0.09f;
    float eisgIntQuantity = 0;
    float eisgIntLength = 0;
    bool eisgHasInternalBeam = false;

    void SetDefaults() override;
    void CalcECO2(int FactorMode) override;
    std::vector<EmbodiedAttribution> Attribution() const override;

protected:
    void AfterCreate(bool init) override;
    int ExtraStreams() const override { return 1; }
};

// Roof or wall framing (the take-off names it and sets the kind); floor framing derives from it.
class TEmbodiedInputFraming : public TEmbodiedInput {
    ZOR_CLASS(TEmbodiedInputFraming, TEmbodiedInput)
public:
    TEmbodiedFramingMaterialTypes eifrMaterial = emfrTimber;
    float eifrArea = 0;  // m²
    int eifrMaterialUsed = 100;  // percent
    float eifrVolumePerUnitArea = 0;  // m³ per m²
    float eifrQuantity = 0;

    void SetDefaults() override;
    void CalcECO2(int FactorMode) override;
    std::vector<EmbodiedAttribution> Attribution() const override;

protected:
    void AfterCreate(bool init) override;
    int ExtraStreams() const override { return 1; }
};

class TEmbodiedInputFramingFloor : public TEmbodiedInputFraming {
    ZOR_CLASS(TEmbodiedInputFramingFloor, TEmbodiedInputFraming)
public:
    int eiffFloorLevel = 1;  // 1 = ground floor

    void SetDefaults() override;

protected:
    void AfterCreate(bool init) override;
    int ExtraStreams() const override { return 2; }
};

class TEmbodiedInputDoorInt : public TEmbodiedInput {
    ZOR_CLASS(TEmbodiedInputDoorInt, TEmbodiedInput)
public:
    float eidoHeight = 2040;  // mm
    float eidoVolume = 0;     // m³ per leaf
    int eidoNumDoors = 0;
    TEmbodiedDoorIntMaterialTypes eidoMaterial = emdoTimberHollow;
    float eidoQuantity = 0;  // m³, all leaves
    float eidoHardwoodVolume = 0, eidoSoftboardVolume = 0, eidoCardboardVolume = 0;  // m³ per leaf

    void SetDefaults() override;
    void CalcECO2(int FactorMode) override;
    std::vector<EmbodiedAttribution> Attribution() const override;

protected:
    void AfterCreate(bool init) override;
    int ExtraStreams() const override { return 1; }
};

class TEmbodiedInputStaircase : public TEmbodiedInput {
    ZOR_CLASS(TEmbodiedInputStaircase, TEmbodiedInput)
public:
    int eiscZone = -1;  // code of the zone whose ceiling height applies
    float eiscCeilingHeight = 0;
    float eiscThicknessRiser = 20, eiscThicknessGoing = 20;  // mm
    float eiscTotalRise = 0, eiscTotalRun = 0;
    TEmbodiedStaircaseMaterialTypes eiscMaterial = emstRiseTimber;
    float eiscQuantity = 0;
    float eiscThicknessStringer = 25;  // mm
    float eiscHeightStringer = 285;    // mm

    void SetDefaults() override;
    void CalcECO2(int FactorMode) override;
    std::vector<EmbodiedAttribution> Attribution() const override;

protected:
    void AfterCreate(bool init) override;
    int ExtraStreams() const override { return 1; }
};

class TEmbodiedInputWindow : public TEmbodiedInput {
    ZOR_CLASS(TEmbodiedInputWindow, TEmbodiedInput)
public:
    int eiwiConstruction = -1;  // code of the window construction
    TEmbodiedWindowFrameMaterialTypes eiwiFrameMaterial = emwfAluminium;
    TEmbodiedWindowGlazingTypes eiwiGlazingType = emwgClear;
    int eiwiNumPanes = 1;
    // Working fields: the summed area of the construction's windows (m²) and the window-data row used.
    float WindowArea = 0;
    int WindowDataCode = -1;

    void SetDefaults() override;

protected:
    void AfterCreate(bool init) override;
    int ExtraStreams() const override { return 1; }
};

class TEmbodiedInputOther : public TEmbodiedInput {
    ZOR_CLASS(TEmbodiedInputOther, TEmbodiedInput)
public:
    std::string eiotDescription;
    std::string eiotMaterial;  // a material name of the variation's material list
    float eiotQuantity = 0;
    int eiotUnit = 0;  // 0 "m³", 1 "kg"

    void SetDefaults() override;
    void CalcECO2(int FactorMode) override;
    std::vector<EmbodiedAttribution> Attribution() const override;

protected:
    void AfterCreate(bool init) override;
    int ExtraStreams() const override { return 1; }
};

// A new input of the kind, owned by Owner; nullptr for a kind outside 0..8.
std::unique_ptr<TEmbodiedInput> MakeEmbodiedInput(int Kind, Component* Owner, bool AInit);

// The inputs of a design variation. Its stream is a count, then per input a kind byte followed,
// for kinds 0 to 8, by the input's stream; other kind bytes stand alone and read as no input.
class TEmbodiedInputs : public TBunList {
    ZOR_CLASS(TEmbodiedInputs, TBunList)
public:
    // Items are made by kind when read; a plain new item is an Other input.
    std::unique_ptr<TBunObject> NewItem(bool AInit) override;
    TEmbodiedInput* GetInput(int Index) const { return ItemAs<TEmbodiedInput>(Index); }
    TEmbodiedInput* AddInput(std::unique_ptr<TEmbodiedInput> Input);
    TEmbodiedInput* getByBoName(std::string_view Name) const;

    void WriteToStream(MemoryStream& Stream, bool Deep) override;
    // Appends the inputs of the stream; a damaged stream raises StreamError and adds nothing.
    void ReadFromStream(MemoryStream& Stream, bool Deep) override;
    // Every input's eiECO2value 0 and every window input's window area 0.
    void ResetValues();
};

class TEmbodiedWindowData : public TBunObject {
    ZOR_CLASS(TEmbodiedWindowData, TBunObject)
public:
    TEmbodiedWindowFrameMaterialTypes ewdFraming = emwfAluminium;
    TWindowType ewdFenestrationType = wtAwning;
    TEmbodiedWindowGlazingTypes ewdGlass1Type = emwgClear;
    int ewdPanes = 1;
    float ewdECO2value = 0;  // kg CO2-e per m² of window

    // Working fields.
    float TotalArea = 0;
    std::string AreaUnit = "m²";
    float TotalCO2 = 0;
    std::string CO2Unit = "kg";
    bool InUse = false;

    void InitObject() override;
    virtual void SetDefaults();

protected:
    void AfterCreate(bool init) override;
};

class TEmbodiedWindowDatas : public TBunList {
    ZOR_CLASS(TEmbodiedWindowDatas, TBunList)
public:
    std::unique_ptr<TBunObject> NewItem(bool AInit) override { return TEmbodiedWindowData::make(this, AInit); }
    TEmbodiedWindowData* GetWindowData(int Index) const { return ItemAs<TEmbodiedWindowData>(Index); }
    TEmbodiedWindowData* getByBoCode(int Code) const;
    // Reads the library folder + FileName as a list stream in place of the rows held. A missing
    // file shows "<path> not found." and leaves the rows; a damaged one raises StreamError and
    // leaves them too; a name that would leave the library folder raises UnsafePathError.
    void LoadFromFile(const std::string& FileName);
    void ClearTotals();
};

}  // namespace zor
