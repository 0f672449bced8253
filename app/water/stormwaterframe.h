#pragma once
// The Stormwater tab's frame: the areas of the site's hard surfaces and the shares of the house
// roof's runoff sent to the drainage and to the garden and lawn, beside what the stormwater
// figures take from the rest of the system and what they yield. It keeps the house roof's three
// shares within the whole roof (the house-roof check).
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "common/spinfield.h"
#include "water/stormwaterrules.h"
#include "water/waterdetail.h"

namespace zor {

class TWatStormwater;

class TfrmWatStormwater : public TfrmWaterDetail {
    Q_OBJECT
public:
    explicit TfrmWatStormwater(QWidget* parent = nullptr);

    void ClearDetail() override;
    // Takes the Stormwater item; other items are not this frame's.
    void LoadDetail(TWater* item) override;
    void SaveDetail(TWater* item) override;
    void SetHouseRoofArea(float area) override;
    bool Unsaved() const override { return unsaved_; }

    // Runs the house-roof check for the field; false (after the field's message) when the shares
    // exceed the roof.
    bool HouseRoofCheck(HouseRoofShare field);
    void spnPercentDirectToDrainageHouseRoofInvalidEntry();
    void spnPercentDirectToGardenLawnHouseRoofInvalidEntry();
    void btnApplyClick();
    void btnCancelClick();
    void btnHelpClick();

    // Set by the page: Apply writes and reloads the item, Cancel reloads it; the main window's
    // change mark.
    std::function<void()> OnApply, OnCancel, OnMarkDataChanged;

    TSpinField *spnAreaBrick, *spnAreaPaving, *spnAreaGravel, *spnAreaConcrete;
    TSpinField *spnAreaHouseRoof, *spnAreaShedRoof, *spnAreaLawn, *spnAreaGarden;
    TSpinField *spnPercentDirectToDrainageHouseRoof, *spnPercentDirectToDrainageShedRoof;
    TSpinField *spnPercentDirectToGardenLawnHouseRoof, *spnPercentDirectToGardenLawnShedRoof;
    TSpinField *spnPercentDirectToTankHouseRoof, *spnPercentDirectToTankShedRoof;
    TSpinField *spnRunoffCoefficientCarwash, *spnRainfallAnnual;
    QLineEdit *edtVolumeUsedLawn, *edtVolumeUsedGarden, *edtVolumeUsedCarwash, *edtVolumeFirstflush,
        *edtOverflowRainwaterTank, *edtStormwaterRunoffPerDay;
    QLineEdit *edtRunoffCoefficientBricksTiles, *edtRunoffCoefficientPerviousPaving, *edtRunoffCoefficientGravel,
        *edtRunoffCoefficientConcrete, *edtRunoffCoefficientLawn, *edtRunoffCoefficientGarden,
        *edtRunoffCoefficientFirstFlush, *edtRunoffCoefficientRoof;
    QPushButton *btnApply, *btnCancel, *btnHelp;

private:
    void onDataChange(QObject* sender);
    void shareExceeded(HouseRoofShare field);
    void updateButtons();
    void markDataChanged();
    std::vector<QLineEdit*> readouts() const;

    TWatStormwater* storm_ = nullptr;
    bool unsaved_ = false;
};

}  // namespace zor
