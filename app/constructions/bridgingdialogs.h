#pragma once
// The two dialogs that edit one bridging set (1 or 2) of a layer of an opaque construction: the
// bridge material (with the size of a small air gap) and the studs and noggings whose share of the
// layer's area is the set's bridged fraction. Both write into the layer only when they close with
// OK; the layer grid's bridging snapshot lets the construction editor's Cancel undo that.
//
// The layer grid opens them from the bridge cells of a row ticked Bridged:
//   TfrmBridgingMaterialSelector dialog;                TfrmBridgingDetailSelector dialog;
//   dialog.SetSet(n); dialog.SetLayer(&layer);          dialog.SetSet(n); dialog.SetLayer(&layer);
//   dialog.SetMaterials(library->BridgingMaterials);    dialog.SetConstructionType(type);
//   if (RunDialog(dialog) == mrOk && dialog.Changed()) ... then LayerChecker::ListLayerErrors.
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <memory>

#include "common/spinfield.h"
#include "common/zorbasedlg.h"
#include "config/globals.h"
#include "constructions/constructionlayer.h"
#include "constructions/material.h"

namespace zor {

class TfrmBridgingMaterialSelector : public TfrmZorBaseDlg {
    Q_OBJECT
public:
    explicit TfrmBridgingMaterialSelector(QWidget* owner = nullptr);

    void SetSet(int Set) { set_ = Set; }
    void SetLayer(TConstructionLayer* Layer) { layer_ = Layer; }
    // The bridging-material pick list, shown sorted by name.
    void SetMaterials(const MaterialPickList& Materials);
    // A list click or a size change by the user.
    bool Changed() const { return changed_; }

    QListWidget* lbMaterials;
    QGroupBox* grpAirGap;
    TSpinField* spinAirGapThickness;
    TSpinField* spinAirGapWidth;
    QPushButton* btnHelp;

protected:
    void showEvent(QShowEvent* event) override;
    void btnOkClick() override;

private:
    void LoadSelection();
    void UpdateAirGapVisibility();
    bool CheckAirGap();

    TConstructionLayer* layer_ = nullptr;
    int set_ = 1;
    bool changed_ = false;
};

class TfrmBridgingDetailSelector : public TfrmZorBaseDlg {
    Q_OBJECT
public:
    explicit TfrmBridgingDetailSelector(QWidget* owner = nullptr);
    ~TfrmBridgingDetailSelector() override;

    void SetSet(int Set);
    void SetLayer(TConstructionLayer* Layer) { layer_ = Layer; }
    // Kept for the grid's call; the dialog does not depend on it.
    void SetConstructionType(TConstructionType Type) { constructionType_ = Type; }
    bool Changed() const { return changed_; }

    QGroupBox* rgFrame;
    QRadioButton* rbTimber;
    QRadioButton* rbSteel;
    TSpinField* spinFraction;
    QPushButton* btnCalculateFraction;
    QGroupBox* grpStuds;
    QComboBox* cbStudQuickSelect;
    TSpinField* spinStudDepth;
    TSpinField* spinStudWidth;
    TSpinField* spinStudFlangeWidth;
    QComboBox* cbStudSpacing;
    QPushButton* btnCopy;
    QGroupBox* grpNoggings;
    QComboBox* cbNoggingQuickSelect;
    TSpinField* spinNoggingDepth;
    TSpinField* spinNoggingWidth;
    TSpinField* spinNoggingFlangeWidth;
    QComboBox* cbNoggingSpacing;
    QPushButton* btnHelp;

protected:
    void showEvent(QShowEvent* event) override;
    void btnOkClick() override;

private:
    // A field's label and unit go with it when it is enabled or disabled.
    struct FieldRow {
        QLabel* label = nullptr;
        QWidget* control = nullptr;
        QLabel* unit = nullptr;
    };
    void setRowEnabled(const FieldRow& row, bool enabled);

    void LoadBridging();
    void SetupControls();
    void quickSelect(QComboBox* list, TSpinField* depth, TSpinField* width, bool studs);
    void valuesChange();
    void btnCopyClick();
    void spinFractionChange();
    void btnCalculateFractionClick();
    void ShowMissingValues();
    bool CheckFraction();
    void SaveBridging();
    BridgingDimensions& scratchSet();
    // The studs and noggings as the fields show them (a spacing without entry as 0).
    BridgingDimensions DimensionsShown() const;
    bool& layerMark(TConstructionLayer& layer) const { return set_ == 2 ? layer.WorkingFlag2 : layer.WorkingFlag1; }
    bool loading() const { return loading_ || Program().IsLoading; }

    FieldRow studDepth_, studWidth_, studFlange_, studSpacing_, studQuick_;
    FieldRow noggingDepth_, noggingWidth_, noggingFlange_, noggingSpacing_, noggingQuick_;

    TConstructionLayer* layer_ = nullptr;
    int set_ = 1;
    TConstructionType constructionType_ = ctExternalWall;
    bool changed_ = false;
    std::unique_ptr<TConstructionLayer> scratch_;
    bool loading_ = false;
    bool valuesChanged_ = false;
    bool fractionAdjusted_ = false;
    std::array<bool, 2> calculatedMark_{};
};

// The spacing lists' entries, in mm.
inline constexpr std::array<int, 3> kStudSpacings = {400, 480, 600};
inline constexpr std::array<int, 4> kNoggingSpacings = {600, 675, 800, 900};

}  // namespace zor
