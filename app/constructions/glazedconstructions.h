#pragma once
// The glazed constructions of the Constructions page: windows, skylights and roof windows. They come
// into a design variation only through the library manager (New and Duplicate stay disabled), so the
// list selects and deletes them and the detail edits only their frame data:
//   windows and roof windows  the frame colour and its solar absorptance, with the glazing system's
//                             U-value and SHGC shown read-only;
//   skylights                 the frame type from the skylight frames library and the frame fraction
//                             (a construction whose frame the library entry fixes shows "Custom").
// The detail merges the selected constructions and writes only what it shows, never a zero, so a
// blank or zero field keeps each construction's own value. The rating mode changes nothing here.
#include <QLineEdit>
#include <functional>

#include "constructions/constructiondetailframe.h"
#include "constructions/constructionlistframe.h"

namespace zor {

class TCnsGlazed;

class TfrmCnsGlazeds : public TfrmConstructions {
    Q_OBJECT
public:
    explicit TfrmCnsGlazeds(QWidget* parent = nullptr);

    // The layer list wrote a construction: its row shows the new description.
    void ConstructionChanged() override { RefreshSelectedRows(); }
    // Glazed constructions come from the library manager only.
    void NewConstruction(const std::string&) override {}
    void DuplicateConstruction(int, const std::string&) override {}
    void btnNewClick() override {}
    void btnDuplicateClick() override {}
    // The base's delete, then the data-check warnings of deleted systems dropped.
    void btnDeleteClick() override;
    void grdMasterRowSelected() override;
    std::function<void()> OnRowSelected;
};

class TfrmCnsGlazed : public TfrmConstruction {
    Q_OBJECT
public:
    explicit TfrmCnsGlazed(QWidget* parent = nullptr);

    void LoadDetail(TConstruction& Construction) override;
    void saveDetail(TConstruction& Construction) override;
    void clearDetail() override;
    void setupMisc() override;

    void cmbTypeChange();
    void cmbFrameColourChange();

    QFrame* pnlFrameDataType;
    QFrame* pnlFrameDataColour;
    QFrame* pnlSystemData;
    QComboBox* cmbType;
    TSpinField* spnFraction;
    QLabel* lblFrameUValue;
    QLabel* lblFrameUValueUnit;
    TSpinField* editFrameUValue;
    QComboBox* cmbFrameColour;
    TSpinField* spnSolarAbsorptance;
    QLineEdit* edtNumSystemUValue;
    QLineEdit* edtNumSHGC;

    static constexpr const char* Custom = "Custom";

private:
    bool WindowTypes() const;
    // The panels shown for the type (hidden ones are neither loaded nor written).
    bool ShowsFrameType() const;
    bool ShowsFrameColour() const;
};

}  // namespace zor
