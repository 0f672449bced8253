#pragma once
// The two-sided constructions of the Constructions page: floors/ceilings and internal walls, whose
// two outer surfaces both face a zone. The list creates, copies and deletes them; the detail edits
// the colour and solar absorptance of the first and the last surface and, in non-rating mode, the
// fixing data of steel frames, merged over the selected constructions as the one-sided detail does.
// Enter in the detail applies nothing.
#include <functional>

#include "constructions/constructiondetailframe.h"
#include "constructions/constructionlistframe.h"

namespace zor {

// New and Duplicate name and ask as the one-sided list does; only the construction made differs.
class TfrmCnsDividings : public TfrmCnsExternals {
    Q_OBJECT
public:
    explicit TfrmCnsDividings(QWidget* parent = nullptr);

    // One layer: material 14 at 10 mm for an internal wall, 20 at 19 mm for a floor/ceiling.
    void NewConstruction(const std::string& Name) override;
    // A delete that leaves constructions keeps Apply and Cancel as they were: the content's
    // after-delete callback decides, not the row-selected one.
    void btnDeleteClick() override { TfrmConstructions::btnDeleteClick(); }

protected:
    std::unique_ptr<TConstruction> MakeConstruction() override;
};

class TfrmCnsDividing : public TfrmCnsExternal {
    Q_OBJECT
public:
    explicit TfrmCnsDividing(QWidget* parent = nullptr);

    void setupMisc() override;

    // The boxes under the names of their surfaces.
    QGroupBox*& grpTopSurface = grpExternalSurface;
    QGroupBox*& grpBottomSurface = grpInternalSurface;
    QComboBox*& cmbColourFirst = cmbColourExternal;
    QComboBox*& cmbColourLast = cmbColourInternal;
    TSpinField*& spnSolarAbsorptanceFirst = spnSolarAbsorptanceExternal;
    TSpinField*& spnSolarAbsorptanceLast = spnSolarAbsorptanceInternal;

protected:
    SurfaceFields Surfaces(TConstruction& Construction) override;
    const TColourList* SurfaceColours(bool FirstBox) const override;
    // Enter neither applies nor drops the pending edits.
    void EnterPressed() override {}
};

}  // namespace zor
