#pragma once
// The "Summary" page of the Embodied tab: one row per material the building uses (quantity, the
// factor in use, the emission), then one row per window type in use, and a read-only detail of the
// selected row with the library's important notice.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>

#include "common/spinfield.h"
#include "common/zorbase.h"

namespace zor {

class TDesignVariation;
class TEmbodied;
class TEmbodieds;
class TEmbodiedWindowData;
class TEmbodiedWindowDatas;
class TSortGrid;

inline constexpr int kEmbodiedSummaryHelpContext = 10150;

class TfrmEmbodiedSummarys : public TfrmZorBase {
    Q_OBJECT
public:
    explicit TfrmEmbodiedSummarys(QWidget* parent = nullptr);

    // Given before every load.
    void SetLists(TEmbodieds* materials, TEmbodiedWindowDatas* windows, TDesignVariation* variation);
    virtual void LoadRow(TEmbodied* material);
    // The materials in use (index at most 300), then the window rows in use; then the remembered
    // row is selected and shown through the row callback.
    virtual void LoadRows();
    void LoadWindowRow(TEmbodiedWindowData* window);
    void ClearRows();
    void RemoveSpareRow();
    TSortGrid* Grid() const { return grdMaster; }
    int FirstSelectedRow() const;
    // The object of the first selected row: a TEmbodied or a TEmbodiedWindowData; null when none.
    void* FirstSelectedObject() const;
    void SetOnRowSelected(std::function<void()> callback) { onRowSelected_ = std::move(callback); }
    void SetOnCellSelected(std::function<void()> callback) { onCellSelected_ = std::move(callback); }

    void grdMasterRowSelected();
    void grdMasterSelectCell();

    QWidget* pnlButtons;
    QPushButton *btnNew, *btnDuplicate, *btnDelete, *btnHelp;
    TSortGrid* grdMaster;

private:
    // The next data row, added as needed.
    int NextRow();

    TEmbodieds* materials_ = nullptr;
    TEmbodiedWindowDatas* windows_ = nullptr;
    TDesignVariation* variation_ = nullptr;
    int lastRow_ = -1;
    bool quiet_ = false;
    std::function<void()> onRowSelected_;
    std::function<void()> onCellSelected_;
};

class TfrmEmbodiedSummary : public TfrmZorBase {
    Q_OBJECT
public:
    explicit TfrmEmbodiedSummary(QWidget* parent = nullptr);

    virtual void LoadData(TEmbodied* material);
    // Keeps the object and writes nothing: the summary is read-only.
    virtual void SaveData(void* object);
    virtual void ClearData();
    void LoadWindowData(TEmbodiedWindowData* window);
    void SetOnApply(std::function<void()> callback) { onApply_ = std::move(callback); }
    void UpdateButtons();
    void ApplyIfDirty();

    void btnApplyClick();
    void btnCancelClick();
    void btnHelpClick();
    void DataWasChanged();

    TEmbodied* Material = nullptr;
    void* Shown = nullptr;
    bool Dirty = false;

    QGroupBox* grpDetails;
    QLineEdit* editMaterial;
    QLineEdit* editQuantity;
    QLabel* lblUnit;
    QGroupBox* grpCO2;
    TSpinField* spnCO2Factor;
    QLabel* lblCO2Unit;
    QLineEdit* editCO2Emissions;
    QGroupBox* grpNotice;
    QPlainTextEdit* memoAssumptions;
    QPushButton *btnHelp, *btnCancel, *btnApply;

private:
    void LoadNotice();
    std::function<void()> onApply_;
};

}  // namespace zor
