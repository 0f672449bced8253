/*
 * Declares four detail frames on top of TfrmWatFixture, each overriding the same trio of
 * ClearDetail, LoadDetail and SaveDetail, the last two taking the TWater item they work on.
 * TfrmWatWaterBody serves several water types from one class, told apart by the type and Layout
 * given to its constructor. TfrmWatGarden instead holds its type in a member that can be switched
 * after it is built. The controls are public pointers, while the private methods belong to each
 * frame's own upkeep.
 */
#pragma once
// The detail frames of the outdoor spa, water feature, swimming pool, car wash, garden and lawn,
// and of the air conditioner.
#include <QFrame>

#include "water/fixtureframe.h"

namespace zor {

// The outdoor spa, water feature and swimming pool: a body of water filled and topped up.
class TfrmWatWaterBody : public TfrmWatFixture {
    Q_OBJECT
public:
    // Holds addresses rather than values, so writing through a pointer changes the variable behind
    // it. A Fields must not outlive the item that fieldsOf took it from.
    struct Fields {
        float* area;
        int* filling;
        int* toppingUp;
        float* depth;
        float* nominalTopUp;
        TWAUseUnit* fillingUnit;
        TWAUseUnit* toppingUpUnit;
    };
    // The two names are bare pointers, so they need strings that live long enough, such as
    // literals.
    struct Layout {
        const char* areaName;
        const char* areaCaption;
        double areaMax, depthMax;
        float area;  // after ClearDetail
    };
    TfrmWatWaterBody(QWidget* parent, TWAWaterType type, const Layout& layout);
    void ClearDetail() override;
    void LoadDetail(TWater* item) override;
    void SaveDetail(TWater* item) override;
    TSpinField *spnArea, *spnFrequencyOfFilling, *spnFrequencyOfToppingUp, *spnAverageDepth, *spnNominalTopUp, *spnVolume;
    QComboBox *cmbFrequencyOfFillingUnit, *cmbFrequencyOfToppingUpUnit;

private:
    // The const covers the frame alone: the item comes in as non-const and the pointers returned
    // can be written through.
    Fields fieldsOf(TWater* item) const;
    void updateVolume();
    TWAWaterType type_;
    float clearArea_;
};

class TfrmWatCarWash : public TfrmWatFixture {
    Q_OBJECT
public:
    explicit TfrmWatCarWash(QWidget* parent);
    void ClearDetail() override;
    void LoadDetail(TWater* item) override;
    void SaveDetail(TWater* item) override;
    QComboBox *cmbMethodOfWash, *cmbFrequencyOfWashUnit;
    TSpinField *spnFrequencyOfWash, *spnBucketVolume, *spnNumberOfBucketUse, *spnHoseWaterDischarged,
        *spnDurationOfHoseUse;
    std::vector<QWidget*> pnlBucketVolume, pnlHoseWaterDischarged;

private:
    void showWashMethod(bool bucket);
};

class TfrmWatGarden : public TfrmWatFixture {
    Q_OBJECT
public:
    explicit TfrmWatGarden(QWidget* parent);
    void ClearDetail() override;
    void LoadDetail(TWater* item) override;
    void SaveDetail(TWater* item) override;
    // Every type but wawLawn becomes wawGarden, so a call with wawBore, for example, gives a
    // garden.
    void SetGardenWaterType(int type) override { GardenWaterType = type == wawLawn ? wawLawn : wawGarden; }
    TWAWaterType GardenWaterType = wawGarden;
    QComboBox* cmbMethodOfWatering;
    TSpinField *spnApplicationRate, *spnExposedArea;
    QLabel *lblApplicationRateUnit, *lblWateringDurationOrBucket, *lblWateringDurationOrBucketUnit;
    // This array and spnDurationOrBucket share one season index, 0 for summer to 3 for spring.
    std::array<QComboBox*, 4> cmbFrequencyOfWatering;  // summer .. spring
    std::array<TSpinField*, 4> spnDurationOrBucket;

private:
    void methodClicked();
    void showMethodCaptions();
    void applyWateringSchedule();
    void updateSeasonControls(bool noWatering);
    void frequencyClicked(int season);
    // Compares the list position with the enum value, so the entries must stand in the order of
    // the wagm values.
    bool doNotWater() const { return cmbMethodOfWatering->currentIndex() == wagmNone; }
};

class TfrmWatAirConditioner : public TfrmWatFixture {
    Q_OBJECT
public:
    explicit TfrmWatAirConditioner(QWidget* parent);
    void ClearDetail() override;
    void LoadDetail(TWater* item) override;
    void SaveDetail(TWater* item) override;
    QComboBox *cmbAirConType, *cmbAirConCycle, *cmbNumberOfCoolingDaysUnit;
    QCheckBox* chkBleedRate;
    TSpinField *spnBleedRate, *spnNumberOfSystems, *spnNumberOfCoolingDays, *spnLengthOfCoolingDay,
        *spnRateOfConsumption;

private:
    void applyRules();
    void typeClicked();
    void cycleClicked();
    void bleedClicked();
    void updateConsumptionRate();
    void showBleed(bool on);
    QLabel* lblTreatment_ = nullptr;
    std::vector<QWidget*> bleedRow_;
};

}  // namespace zor
