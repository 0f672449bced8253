#pragma once
// The detail frames of the embodied inputs, one class per kind (framing serves roof, floor and
// wall). Each shows one input, recomputes the derived quantities with the take-off's formulas while
// the assessor types, and writes the input back on Apply. The CO2 of the input is not computed
// here: it shows the value the last whole calculation stored.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "common/spinfield.h"
#include "embodied/embodiedframes.h"

namespace zor {

class TConfigLibrary;
class TEmbodiedInput;

class TfrmEmbodiedInputDetail : public TfrmEmbodiedDetail {
    Q_OBJECT
public:
    // notes: the library setting naming the kind's assumption notes; none for windows and others.
    TfrmEmbodiedInputDetail(QWidget* parent, const char* name, int helpContext,
                            std::string TConfigLibrary::*notes = nullptr);

    virtual void LoadData(TEmbodiedInput* input) = 0;
    virtual void SaveData(TEmbodiedInput* input) = 0;
    virtual void ClearData() = 0;
    void btnCancelClick() override;

    TEmbodiedInput* Input = nullptr;
    QPlainTextEdit* memoAssumptions = nullptr;
    TSpinField* spinTotalECO2 = nullptr;

protected:
    // A read-only result on mint green.
    TSpinField* Result(QWidget* parent, const char* name, int decimals);
    // An editable number; a negative typed value becomes 0 where minZero.
    TSpinField* Number(QWidget* parent, const char* name, int decimals, double step, bool minZero = true);
    QComboBox* Choices(QWidget* parent, const char* name, std::initializer_list<const char*> names);
    // The group "Assumptions" with its memo, and "Total ECO2 Emissions:".
    QWidget* AssumptionsGroup(QWidget* parent);
    QLayout* TotalRow(QWidget* parent);
    void LoadAssumptions();
    // A recomputation is wanted: an input is shown and nothing is loading.
    bool Live() const;

private:
    std::string TConfigLibrary::*notes_;
};

class TfrmEmbodiedSubfloor : public TfrmEmbodiedInputDetail {
    Q_OBJECT
public:
    explicit TfrmEmbodiedSubfloor(QWidget* parent);
    void LoadData(TEmbodiedInput* input) override;
    void SaveData(TEmbodiedInput* input) override;
    void ClearData() override;
    void Recalculate();

    void spinFloorLengthChange();
    void spinFloorWidthChange();
    void cboStumpMaterialChange();
    void cboStripMaterialChange();
    void cbxHeavyWallConstructionClick();

    QGroupBox *grpFloor, *grpStump, *grpPad, *grpStrip, *grpAssumptions;
    TSpinField *spinFloorArea, *spinFloorHeight, *spinFloorLength, *spinFloorWidth;
    QComboBox* cboStumpMaterial;
    TSpinField *spinStumpSpacing, *spinStumpCrossArea, *spinStumpNum, *spinStumpQuantity;
    QComboBox* cboPadMaterial;
    TSpinField *spinPadVolume, *spinPadNum, *spinPadQuantity;
    QComboBox* cboStripMaterial;
    TSpinField *spinStripCrossArea, *spinStripPerimeter, *spinStripQuantity;
    QCheckBox* cbxHeavyWallConstruction;

private:
    float height_ = 0;
};

class TfrmEmbodiedSlabOnGround : public TfrmEmbodiedInputDetail {
    Q_OBJECT
public:
    explicit TfrmEmbodiedSlabOnGround(QWidget* parent);
    void LoadData(TEmbodiedInput* input) override;
    void SaveData(TEmbodiedInput* input) override;
    void ClearData() override;
    void Recalculate();

    void spinFloorLengthChange();
    void spinFloorWidthChange();
    void cboEdgeMaterialChange();
    void cboIntMaterialChange();
    void cbxHasInternalBeamClick();

    QGroupBox *grpEdge, *grpFloor, *grpInt, *grpAssumptions;
    QComboBox* cboEdgeMaterial;
    TSpinField *spinEdgeCrossArea, *spinEdgePerimeter, *spinEdgeQuantity;
    TSpinField *spinFloorArea, *spinFloorLength, *spinFloorWidth;
    QComboBox* cboIntMaterial;
    TSpinField *spinIntSpacing, *spinIntCrossarea, *spinIntQuantity, *spinIntLength;
    QCheckBox* cbxHasInternalBeam;
};

class TfrmEmbodiedFraming : public TfrmEmbodiedInputDetail {
    Q_OBJECT
public:
    // kind: roof, floor or wall framing.
    TfrmEmbodiedFraming(QWidget* parent, const char* name, int kind);
    void LoadData(TEmbodiedInput* input) override;
    void SaveData(TEmbodiedInput* input) override;
    void ClearData() override;
    void Recalculate();

    void cboFramingMaterialChange();
    void spinVolumePerUnitAreaChange();
    void cboFloorLevelChange();

    int Kind;
    QWidget* pnlFloorLevel;
    QComboBox *cboFloorLevel, *cboFramingMaterial;
    QLabel* lblArea;
    TSpinField *spinArea, *spinVolumePerUnitArea, *spinQuantity, *spinMaterialUsed;
    QGroupBox* grpAssumptions;
};

class TfrmEmbodiedIntDoor : public TfrmEmbodiedInputDetail {
    Q_OBJECT
public:
    explicit TfrmEmbodiedIntDoor(QWidget* parent);
    void LoadData(TEmbodiedInput* input) override;
    void SaveData(TEmbodiedInput* input) override;
    void ClearData() override;
    void Recalculate();

    void cboIntDoorMaterialChange();
    void DoorDimensionChange();

    QGroupBox *grpDoor, *grpAssumptions;
    TSpinField *spinHeight, *spinWidth, *spinThickness, *spinVolume, *spinNumDoors, *spinQuantity;
    QComboBox* cboIntDoorMaterial;
};

class TfrmEmbodiedStaircase : public TfrmEmbodiedInputDetail {
    Q_OBJECT
public:
    explicit TfrmEmbodiedStaircase(QWidget* parent);
    void LoadData(TEmbodiedInput* input) override;
    void SaveData(TEmbodiedInput* input) override;
    void ClearData() override;
    void Recalculate();

    void StaircaseDimensionChange();
    void cboStairMaterialChange();
    void cboStaircaseZoneChange();

    QGroupBox *grpStaircase, *grpAssumptions;
    QComboBox *cboStaircaseZone, *cboStairMaterial;
    TSpinField *spinCeilingHeight, *spinWidth, *spinThicknessStringer, *spinHeightStringer, *spinThicknessRiser,
        *spinThicknessGoing, *spinTotalRise, *spinTotalRun, *spinQuantity;
};

class TfrmEmbodiedWindow : public TfrmEmbodiedInputDetail {
    Q_OBJECT
public:
    explicit TfrmEmbodiedWindow(QWidget* parent);
    void LoadData(TEmbodiedInput* input) override;
    void SaveData(TEmbodiedInput* input) override;
    void ClearData() override;

    QLineEdit* editConstruction;
    QComboBox *cboFrameMaterial, *cboGlazingType;
    TSpinField* spinPanes;
};

class TfrmEmbodiedOther : public TfrmEmbodiedInputDetail {
    Q_OBJECT
public:
    explicit TfrmEmbodiedOther(QWidget* parent);
    void LoadData(TEmbodiedInput* input) override;
    void SaveData(TEmbodiedInput* input) override;
    void ClearData() override;
    // The names of the current variation's listed materials.
    void FillMaterials();

    void cboOtherMaterialChange();

    QLineEdit* editDescription;
    QComboBox* cboOtherMaterial;
    TSpinField* spinQuantity;
    QGroupBox* grpUnit;
    QRadioButton *rbM3, *rbKg;
};

}  // namespace zor
