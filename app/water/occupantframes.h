/*
 * Four Qt detail frames extend the TfrmWatOccupantFixture base and fill in its hooks. The public
 * overrides take a whole TWater item, while the protected ones work on a single TWatOccupantWater
 * record: create it, show it, set its defaults, store it or copy its uses into another. Both
 * groups work on the same spin fields and combos, which are the frame's visible state. The toilet
 * frame goes further, with click handlers and rules driven by its own combos.
 */
#pragma once
// The detail frames of the bath, shower, bathroom basin and toilet: each with the occupant list
// and the uses of the occupant selected in it.
#include "water/fixtureframe.h"

namespace zor {

class TfrmWatBath : public TfrmWatOccupantFixture {
    Q_OBJECT
public:
    explicit TfrmWatBath(QWidget* parent);
    void ClearDetail() override;
    void LoadDetail(TWater* item) override;
    void SaveDetail(TWater* item) override;
    TSpinField *spnVolumePerUse, *spnBathFillFrequency;
    QComboBox* cmbBathFillFrequencyUnit;

protected:
    // The record comes back in a unique_ptr, so the caller owns it and its lifetime does not
    // depend on the frame.
    std::unique_ptr<TWatOccupantWater> NewRecord() const override;
    void ShowRecord(const TWatOccupantWater& record) override;
    void SetOccupantDefaults() override;
    // Const, so storing reads the controls and changes only the record passed in.
    void StoreRecord(TWatOccupantWater& record) const override;
    // Here the first record is read and the second written; swapping the two arguments would not
    // compile if the source is const.
    void WriteUses(const TWatOccupantWater& from, TWatOccupantWater& to) const override;
};

class TfrmWatShower : public TfrmWatOccupantFixture {
    Q_OBJECT
public:
    explicit TfrmWatShower(QWidget* parent);
    void ClearDetail() override;
    void LoadDetail(TWater* item) override;
    void SaveDetail(TWater* item) override;
    TSpinField *spnShowerFrequency, *spnShowerDuration;
    QComboBox* cmbShowerFrequencyUnit;

protected:
    std::unique_ptr<TWatOccupantWater> NewRecord() const override;
    void ShowRecord(const TWatOccupantWater& record) override;
    void SetOccupantDefaults() override;
    void StoreRecord(TWatOccupantWater& record) const override;
    void WriteUses(const TWatOccupantWater& from, TWatOccupantWater& to) const override;
};

class TfrmWatBathroomBasin : public TfrmWatOccupantFixture {
    Q_OBJECT
public:
    explicit TfrmWatBathroomBasin(QWidget* parent);
    void ClearDetail() override;
    void LoadDetail(TWater* item) override;
    void SaveDetail(TWater* item) override;
    TSpinField *spnBasinFilledVolume, *spnBasinFillFrequency, *spnTapUseFrequency, *spnTapUseDuration;
    // The fill unit combo has the same member name as the one in TfrmWatBath, but each frame has
    // its own.
    QComboBox *cmbBathFillFrequencyUnit, *cmbTapUseFrequencyUnit;

protected:
    std::unique_ptr<TWatOccupantWater> NewRecord() const override;
    void ShowRecord(const TWatOccupantWater& record) override;
    void SetOccupantDefaults() override;
    void StoreRecord(TWatOccupantWater& record) const override;
    void WriteUses(const TWatOccupantWater& from, TWatOccupantWater& to) const override;
};

class TfrmWatToilet : public TfrmWatOccupantFixture {
    Q_OBJECT
public:
    explicit TfrmWatToilet(QWidget* parent);
    void ClearDetail() override;
    void LoadDetail(TWater* item) override;
    void SaveDetail(TWater* item) override;
    QComboBox *cmbToiletType, *cmbCisternLeak;
    TSpinField *spnCisternLeakRate, *spnCorrespondingValueFullFlush, *spnCorrespondingValueHalfFlush;
    TSpinField *spnToiletFullFlushFrequency, *spnToiletHalfFlushFrequency;
    QComboBox *cmbToiletFullFlushFrequencyUnit, *cmbToiletHalfFlushFrequencyUnit;

protected:
    std::unique_ptr<TWatOccupantWater> NewRecord() const override;
    void ShowRecord(const TWatOccupantWater& record) override;
    void SetOccupantDefaults() override;
    void StoreRecord(TWatOccupantWater& record) const override;
    void WriteUses(const TWatOccupantWater& from, TWatOccupantWater& to) const override;
    // The toilet answers false here, while the bath, shower and basin frames keep the base's
    // answer.
    bool StoresOnChange() const override { return false; }

private:
    // The combo gives -1 while nothing is selected, so test the result before using it as an
    // index.
    int type() const { return cmbToiletType->currentIndex(); }
    void applyTypeRules();
    void typeClicked();
    void toiletRatingClicked();
    void cisternLeakClicked();
    void setOccupantFlushes(int type);
    void clearOccupantFlushes(int type);
    // Plain pointers: clearing this vector does not delete the widgets.
    std::vector<QWidget*> halfRow_;
};

}  // namespace zor
