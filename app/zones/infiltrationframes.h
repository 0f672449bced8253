#pragma once
// The three infiltration frames of the zone detail, one per class of zone: sub-floors, roof spaces
// and every other type. The zone detail creates each once, hidden, in its Infiltration group, and
// drives it through this protocol:
//
//   frame->SetOnChange([detail] { detail->DataWasChanged(); });   // an edit in the frame
//   frame->SetOnEnter([detail] { detail->btnApplyClick(); });     // Enter in any of its controls
//
//   loading the selected zones, in list order:
//     frame->SetFirstZone(true);  frame->SetZone(first);  frame->LoadZone();
//     frame->SetFirstZone(false); for each further zone: frame->SetZone(z); frame->LoadZone();
//   saving, for each zone saved:
//     frame->SetZone(z); frame->SaveZone();
//
// With several zones loaded a control shows a value only where every zone agrees; a control left
// blank writes nothing back, so each zone keeps its own value. What a list last chose (the
// remembered positions) belongs to the frame, not to the model.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <functional>

#include "building/infiltrationrules.h"
#include "common/spinfield.h"
#include "common/zorbase.h"

namespace zor {

class TZone;

class TfrmInfiltration : public TfrmZorBase {
    Q_OBJECT
public:
    using Callback = std::function<void()>;

    void SetOnChange(Callback onChange);
    void SetOnEnter(Callback onEnter);
    void SetZone(TZone* zone) { zone_ = zone; }
    TZone* Zone() const { return zone_; }
    void SetFirstZone(bool first) { firstZone_ = first; }
    bool FirstZone() const { return firstZone_; }

    // LoadDetail of the kept zone with the program loading, so the controls' changes are no edits.
    virtual void LoadZone();
    void SaveZone();
    // InternalError "<class>.LoadDetail error" (SaveDetail likewise) without a zone.
    virtual void LoadDetail(TZone* zone) = 0;
    virtual void SaveDetail(TZone* zone) = 0;

    // An edit reaches the change callback unless the program is loading.
    void DataChanged();

protected:
    TfrmInfiltration(QWidget* parent, const char* className);
    // The zone, or InternalError naming the operation.
    TZone& Require(TZone* zone, const char* operation) const;

private:
    const char* className_;
    TZone* zone_ = nullptr;
    bool firstZone_ = false;
    Callback onChange_, onEnter_;
};

class TfrmInfiltSubFloor : public TfrmInfiltration {
    Q_OBJECT
public:
    explicit TfrmInfiltSubFloor(QWidget* parent = nullptr);

    void LoadDetail(TZone* zone) override;
    void SaveDetail(TZone* zone) override;

    int DefaultOpenness() const { return defaultOpenness_; }
    int RememberedVentArea() const { return rememberedVentArea_; }

    QComboBox* cmbOpenness;
    QFrame* pnlWallCavity;
    QLabel* lblHasWallCavity;
    QFrame* pnlHasWallCavity;
    QRadioButton *btnWallCavityYes, *btnWallCavityNo;
    QFrame* pnlAreaSubFloorVentOpenings;
    QLabel* lblAreaSubfloorVentOpenings;
    QComboBox* cboAreaSubfloorVentOpenings;

private:
    void cmbOpennessChange();
    void wallCavityClick();
    void cboAreaSubfloorVentOpeningsChange();
    // The questions, answer and vent area after a change (the sub-floor rules).
    void applyRules();
    CavityAnswer answer() const;
    void showAnswer(CavityAnswer answer);

    int defaultOpenness_;
    int rememberedVentArea_;
    // The answer and vent area of the first zone loaded, and whether a further zone differs.
    bool firstCavity_ = false;
    int firstVent_ = NoPosition;
    bool answerDiffers_ = false;
    bool ventAreaDiffers_ = false;
    bool showing_ = false;  // the rules are writing the controls
};

class TfrmInfiltRoofspace : public TfrmInfiltration {
    Q_OBJECT
public:
    explicit TfrmInfiltRoofspace(QWidget* parent = nullptr);

    // Also shows the frame.
    void LoadZone() override;
    void LoadDetail(TZone* zone) override;
    void SaveDetail(TZone* zone) override;

    int RememberedSarking() const { return remembered_[0]; }
    int RememberedSurface() const { return remembered_[1]; }
    int RememberedOpenness() const { return remembered_[2]; }

    QComboBox *cmbSarkingType, *cmbSurfaceType, *cmbOpennessType;

private:
    QComboBox* list(int index) const;
    int remembered_[3] = {0, 0, 0};
};

class TfrmInfiltOthers : public TfrmInfiltration {
    Q_OBJECT
public:
    explicit TfrmInfiltOthers(QWidget* parent = nullptr);

    void LoadDetail(TZone* zone) override;
    void SaveDetail(TZone* zone) override;

    TSpinField *spinznIFnumChimneysUnsealed, *spinznIFnumChimneysSealed, *spinznIFnumWallCeilingVents,
        *spinznIFnumExhaustFansUnsealed, *spinznIFnumExhaustFansSealed, *spinznIFnumVentDownlights,
        *spinznIFnumUnfluedGasHeaters;
};

}  // namespace zor
