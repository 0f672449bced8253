#pragma once
// The "ECO2 Emission Factors" page of the Embodied tab: the list of the variation's materials with
// their five emission factors, the factor used and the recycled share, and the detail in which the
// assessor edits one material's factors and chooses the one used, or brings one material or all of
// them back to the data file's values.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <array>

#include "common/spinfield.h"
#include "embodied/embodiedframes.h"

namespace zor {

class TDesignVariation;
class TEmbodied;
class TEmbodieds;

inline constexpr int kEmbodiedFactorHelpContext = 10650;
// Materials above this index are the program's own and never offered for editing.
inline constexpr int kEmbodiedLastListedIndex = 300;

class TfrmEmbodiedPercentRecycleds : public TfrmEmbodiedList {
    Q_OBJECT
public:
    explicit TfrmEmbodiedPercentRecycleds(QWidget* parent = nullptr);

    // Given before every load.
    void SetMaterials(TEmbodieds* materials, TDesignVariation* variation);
    virtual void LoadRow(TEmbodied* material);
    // One row per material with an index of at most 300; the current row stays; the detail is not
    // told (it follows only the user's selection).
    virtual void LoadRows();
    TEmbodied* FirstSelectedMaterial() const { return static_cast<TEmbodied*>(FirstSelectedObject()); }
    void SelectAll();

    // Remembers the row in the variation, then tells the page.
    void grdMasterRowSelected() override;
    void btnSelectAllClick() { SelectAll(); }

    QPushButton* btnSelectAll;
    QPushButton* btnHelp;

private:
    TEmbodieds* materials_ = nullptr;
    TDesignVariation* variation_ = nullptr;
};

class TfrmEmbodiedPercentRecycled : public TfrmEmbodiedDetail {
    Q_OBJECT
public:
    explicit TfrmEmbodiedPercentRecycled(QWidget* parent = nullptr);

    void SetVariation(TDesignVariation* variation) { variation_ = variation; }
    virtual void LoadData(TEmbodied* material);
    // The fields into the material, whether or not they were changed; the modified mark is decided
    // against the data file's values.
    virtual void SaveData(TEmbodied* material);
    virtual void ClearData();

    void btnCancelClick() override;
    void spinFactorUsedChange() { DataWasChanged(); }
    void btnReturnToDefaultSingleClick();
    void btnReturnToDefaultAllClick();

    // The material shown; after "ALL" the reloaded one of the same name.
    TEmbodied* Material = nullptr;

    QLineEdit* editItemIndex;
    QLineEdit* editMaterial;
    TSpinField* spinPercentRecycled;
    std::array<TSpinField*, 5> spinCO2EMF;
    TSpinField* spinFactorUsed;
    QPlainTextEdit* memoDescription;
    QPushButton* btnReturnToDefaultSingle;
    QPushButton* btnReturnToDefaultAll;

private:
    // The material's five factors and the factor used into their spins.
    void ShowFactors(const TEmbodied& material);

    TDesignVariation* variation_ = nullptr;
};

}  // namespace zor
