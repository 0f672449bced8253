#pragma once
// The "ECO2 Emission Factors" page of the Embodied tab: the list of the variation's materials with
// their five emission factors, the factor used and the recycled share, and the detail in which the
// assessor edits one material's factors and chooses the one used, or brings one material or all of
// them back to the data file's values.
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>
#include <functional>

#include "common/spinfield.h"
#include "common/zorbase.h"

namespace zor {

class TDesignVariation;
class TEmbodied;
class TEmbodieds;
class TSortGrid;

inline constexpr int kEmbodiedFactorHelpContext = 10650;
// Materials above this index are the program's own and never offered for editing.
inline constexpr int kEmbodiedLastListedIndex = 300;

class TfrmEmbodiedPercentRecycleds : public TfrmZorBase {
    Q_OBJECT
public:
    explicit TfrmEmbodiedPercentRecycleds(QWidget* parent = nullptr);

    // Given before every load.
    void SetMaterials(TEmbodieds* materials, TDesignVariation* variation);
    virtual void LoadRow(TEmbodied* material);
    // One row per material with an index of at most 300; the current row stays; the detail is not
    // told (it follows only the user's selection).
    virtual void LoadRows();
    void ClearRows();
    void RemoveSpareRow();
    TSortGrid* Grid() const { return grdMaster; }
    // The first selected data row; -1 when none.
    int FirstSelectedRow() const;
    TEmbodied* FirstSelectedMaterial() const;
    void SetOnRowSelected(std::function<void()> callback) { onRowSelected_ = std::move(callback); }
    void SetOnCellSelected(std::function<void()> callback) { onCellSelected_ = std::move(callback); }
    void SelectAll();

    void grdMasterRowSelected();
    void grdMasterSelectCell();
    void btnSelectAllClick() { SelectAll(); }

    QWidget* pnlLeft;
    QWidget* pnlTop;
    QWidget* pnlRight;
    QWidget* pnlButtons;
    QPushButton* btnSelectAll;
    QPushButton* btnHelp;
    TSortGrid* grdMaster;

private:
    TEmbodieds* materials_ = nullptr;
    TDesignVariation* variation_ = nullptr;
    int lastRow_ = -1;
    bool quiet_ = false;
    std::function<void()> onRowSelected_;
    std::function<void()> onCellSelected_;
};

class TfrmEmbodiedPercentRecycled : public TfrmZorBase {
    Q_OBJECT
public:
    explicit TfrmEmbodiedPercentRecycled(QWidget* parent = nullptr);

    void SetVariation(TDesignVariation* variation) { variation_ = variation; }
    virtual void LoadData(TEmbodied* material);
    // The fields into the material, whether or not they were changed; the modified mark is decided
    // against the data file's values.
    virtual void SaveData(TEmbodied* material);
    virtual void ClearData();
    void SetOnApply(std::function<void()> callback) { onApply_ = std::move(callback); }
    void UpdateButtons();
    void ApplyIfDirty();

    void btnApplyClick();
    void btnCancelClick();
    void btnHelpClick();
    void DataWasChanged();
    void spinFactorUsedChange() { DataWasChanged(); }
    void btnReturnToDefaultSingleClick();
    void btnReturnToDefaultAllClick();

    // The material shown; after "ALL" the reloaded one of the same name.
    TEmbodied* Material = nullptr;
    bool Dirty = false;

    QGroupBox* grpDetails;
    QLineEdit* editItemIndex;
    QLineEdit* editMaterial;
    TSpinField* spinPercentRecycled;
    std::array<TSpinField*, 5> spinCO2EMF;
    TSpinField* spinFactorUsed;
    QPlainTextEdit* memoDescription;
    QPushButton* btnReturnToDefaultSingle;
    QPushButton* btnReturnToDefaultAll;
    QPushButton *btnHelp, *btnCancel, *btnApply;

private:
    // The material's five factors and the factor used into their spins.
    void ShowFactors(const TEmbodied& material);

    TDesignVariation* variation_ = nullptr;
    std::function<void()> onApply_;
};

}  // namespace zor
