/*
 * Five Qt panels, each editing one water item through the overrides of TfrmWatFixture. LoadDetail
 * and SaveDetail receive the item as a base TWater pointer, so each implementation has to
 * establish the concrete type itself, while ClearDetail works without an item. The input widgets
 * are public raw pointers with no initialisers, so they hold no usable value until a constructor
 * assigns them.
 */
#pragma once
// The detail frames of the dishwasher, kitchen sink & tap, clothes washer, laundry tub & tap and
// spa bath.
#include "water/fixtureframe.h"

namespace zor {

class TfrmWatDishwasher : public TfrmWatFixture {
    Q_OBJECT
public:
    explicit TfrmWatDishwasher(QWidget* parent);
    void ClearDetail() override;
    void LoadDetail(TWater* item) override;
    void SaveDetail(TWater* item) override;
    TSpinField *spnPlaceSettings, *spnFrequencyOfUse, *spnBaseline;
    QComboBox* cmbFrequencyOfUseUnit;

private:
    // The row arrives as a pointer to const, so the panel can display its values but not change
    // them through it.
    void showRow(const TWatCorrespondingValueStarOthers* row);
};

class TfrmWatKitchenSinkTap : public TfrmWatFixture {
    Q_OBJECT
public:
    explicit TfrmWatKitchenSinkTap(QWidget* parent);
    void ClearDetail() override;
    void LoadDetail(TWater* item) override;
    void SaveDetail(TWater* item) override;
    // A repeated use is a count here plus a unit combo below; 3 means nothing until the unit gives
    // the period, so both must be loaded and saved together.
    TSpinField *spnFrequencyOfRinsing, *spnDurationOfRinsing, *spnFrequencyOfUse, *spnSinkFilledVolume;
    QComboBox *cmbFrequencyOfRinsingUnit, *cmbFrequencyOfUseUnit;
};

class TfrmWatClothesWasher : public TfrmWatFixture {
    Q_OBJECT
public:
    explicit TfrmWatClothesWasher(QWidget* parent);
    void ClearDetail() override;
    void LoadDetail(TWater* item) override;
    void SaveDetail(TWater* item) override;
    QComboBox *cmbRatedCapacity, *cmbFrequencyOfUseUnit;
    TSpinField *spnCapacityRating, *spnFrequencyOfUse, *spnRinseCycleFactor;

private:
    void ratedCapacityClicked();
};

class TfrmWatLaundryTubTap : public TfrmWatFixture {
    Q_OBJECT
public:
    explicit TfrmWatLaundryTubTap(QWidget* parent);
    void ClearDetail() override;
    void LoadDetail(TWater* item) override;
    void SaveDetail(TWater* item) override;
    TSpinField *spnDurationOfTapUse, *spnFrequencyOfTubUse, *spnLaundryTubFilledVolume;
    QComboBox *cmbDurationOfTapsUseUnit, *cmbFrequencyOfTubUseUnitUnit;
};

class TfrmWatIndoorSpa : public TfrmWatFixture {
    Q_OBJECT
public:
    explicit TfrmWatIndoorSpa(QWidget* parent);
    void ClearDetail() override;
    void LoadDetail(TWater* item) override;
    void SaveDetail(TWater* item) override;
    TSpinField *spnFrequencyOfUse, *spnVolumeFill;
    QComboBox *cmbFrequencyOfUseUnit, *cmbVolumeType;

private:
    void volumeTypeClicked();
};

}  // namespace zor
