#pragma once
// The "Summary" page of the Embodied tab: one row per material the building uses (quantity, the
// factor in use, the emission), then one row per window type in use, and a read-only detail of the
// selected row with the library's important notice.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <string>

#include "common/spinfield.h"
#include "embodied/embodiedframes.h"

namespace zor {

class TDesignVariation;
class TEmbodied;
class TEmbodieds;
class TEmbodiedWindowData;
class TEmbodiedWindowDatas;
inline constexpr int kEmbodiedSummaryHelpContext = 10150;

class TfrmEmbodiedSummarys : public TfrmEmbodiedList {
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

    // Remembers the row in the variation, then tells the page.
    void grdMasterRowSelected() override;

    QPushButton *btnNew, *btnDuplicate, *btnDelete, *btnHelp;

private:
    // The next row: the object in column 0 and the six texts.
    void FillRow(void* object, const std::string& name, float quantity, const std::string& unit, float factor,
                 const std::string& co2Unit, float co2);

    TEmbodieds* materials_ = nullptr;
    TEmbodiedWindowDatas* windows_ = nullptr;
    TDesignVariation* variation_ = nullptr;
};

class TfrmEmbodiedSummary : public TfrmEmbodiedDetail {
    Q_OBJECT
public:
    explicit TfrmEmbodiedSummary(QWidget* parent = nullptr);

    virtual void LoadData(TEmbodied* material);
    // Keeps the object and writes nothing: the summary is read-only.
    virtual void SaveData(void* object);
    virtual void ClearData();
    void LoadWindowData(TEmbodiedWindowData* window);

    void btnCancelClick() override;

    TEmbodied* Material = nullptr;
    void* Shown = nullptr;

    QLineEdit* editMaterial;
    QLineEdit* editQuantity;
    QLabel* lblUnit;
    QGroupBox* grpCO2;
    TSpinField* spnCO2Factor;
    QLabel* lblCO2Unit;
    QLineEdit* editCO2Emissions;
    QGroupBox* grpNotice;
    QPlainTextEdit* memoAssumptions;

private:
    void LoadNotice();
};

}  // namespace zor
