#pragma once
// The behaviour every fixture detail frame shares: the two source lists with their fixed order and
// Potable Water always assigned, the used-treatment combo, the unit combos, the leak box, the
// star-rating combo with its "0 star" flow entry, change reporting and Enter. The per-occupant
// frames (bath, shower, basin, toilet) add the occupant list with its working copies.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <memory>
#include <vector>

#include "common/spinfield.h"
#include "water/water.h"
#include "water/waterdetail.h"
#include "water/watertables.h"

namespace zor {

class TWatOccupantWater;

class TfrmWatFixture : public TfrmWaterDetail {
    Q_OBJECT
public:
    explicit TfrmWatFixture(QWidget* parent);

    void SetAvailableSources(const std::vector<std::string>& names) override;
    void SetUsedTreatments(const std::vector<std::string>& names) override;

    QListWidget* lsbAvailableWaterSources;
    QListWidget* lsbAssignedWaterSources;
    QToolButton* btnAssignWaterSource;
    QToolButton* btnUnAssignWaterSource;
    QComboBox* cmbUsedTreatment = nullptr;
    QCheckBox* chkLeakingTap = nullptr;
    TSpinField* spnLeakingTapRate = nullptr;
    QComboBox* cmbEfficiencyRating = nullptr;
    TSpinField* spnCorrespondingValue = nullptr;

    void btnAssignWaterSourceClick();
    void btnUnAssignWaterSourceClick();

protected:
    // The item's controls go into this grid: label, field, unit (columns 0-2) from row 0 on.
    QGridLayout* fields() const { return fields_; }
    int nextRow() { return row_++; }

    TSpinField* addSpin(const char* name, const QString& label, const QString& unit, double min, double max,
                        int decimals, double step, bool readOnly = false);
    QComboBox* addCombo(const char* name, const QString& label, const std::vector<std::string>& entries);
    // A frequency: a spin field with a unit combo in the unit column.
    TSpinField* addFrequency(const char* name, const char* unitName, const QString& label, const QString& unitLabel,
                             double max, int decimals, QComboBox** unitCombo,
                             const std::vector<std::string>& units = DayWeekMonth());
    void addUsedTreatment(const std::vector<std::string>& initial);
    void addLeakBox(const QString& caption, const char* rateName, const QString& unitLabel, double max);
    // The rating combo of a star table; with a flow entry, "0 star" lets the user type a flow above
    // every rated one.
    void addRating(const StarTable* table, bool flowEntry, const QString& valueLabel, const QString& unitLabel,
                   int decimals, double max, double step);

    static std::vector<std::string> DayWeekMonth();
    static void SelectText(QComboBox* combo, const std::string& text);  // without regard to case; -1 if absent
    static void SelectUnit(QComboBox* combo, TWAUseUnit unit);
    static TWAUseUnit UnitOf(const QComboBox* combo, TWAUseUnit stored);
    // Enter in the control does not apply.
    static void KeepEnter(QWidget* control);
    // Every widget in the grid row that holds the control (labels and unit combos included).
    static std::vector<QWidget*> RowWidgets(QGridLayout* grid, QWidget* control);

    void LoadSources();
    void SaveSources();
    void ClearTreatment();
    void LoadTreatment();
    void SaveTreatment();
    void LeakBoxClicked();
    void LoadLeak(float rate);
    void ClearLeak();
    void RatingClicked();
    void LoadRating(const std::string& rating, float value);
    void SaveRating(std::string& rating) const;
    void dataChange(QObject* sender) { DataChanged(sender); }

    const StarTable* starTable_ = nullptr;
    bool flowEntry_ = false;
    QLabel* lblLeakRate_ = nullptr;
    QLabel* lblLeakUnit_ = nullptr;

private:
    void updateUnassign();
    QGridLayout* fields_;
    int row_ = 0;
};

// The frames that keep one record per occupant: the occupant list with the working copies of the
// item's records, copied back in SaveDetail only.
class TfrmWatOccupantFixture : public TfrmWatFixture {
    Q_OBJECT
public:
    explicit TfrmWatOccupantFixture(QWidget* parent);
    ~TfrmWatOccupantFixture() override;

    void SetOccupants(TWatOccupants* occupants) override;
    void RefreshOccupantUses() override;

    QGroupBox* grpOccupantWaters;
    QListWidget* lsbOccupantWaters;
    TWatOccupantWater* CurrentOccupantWater() const { return current_; }
    void lsbOccupantWatersClick();

protected:
    // The occupant-use controls go into this grid.
    QGridLayout* occupantFields() const { return occupantFields_; }
    TSpinField* addOccupantFrequency(const char* name, const char* unitName, const QString& label, double max,
                                     int decimals, QComboBox** unitCombo);
    TSpinField* addOccupantSpin(const char* name, const QString& label, const QString& unit, double max, int decimals);

    virtual std::unique_ptr<TWatOccupantWater> NewRecord() const = 0;
    virtual void ShowRecord(const TWatOccupantWater& record) = 0;
    virtual void SetOccupantDefaults() = 0;
    virtual void StoreRecord(TWatOccupantWater& record) const = 0;
    // Copies the use fields (not the codes) from a working copy into the system's record.
    virtual void WriteUses(const TWatOccupantWater& from, TWatOccupantWater& to) const = 0;
    // Whether a change of the controls writes the occupant controls into the current copy.
    virtual bool StoresOnChange() const { return true; }

    void ShowOccupantWater(TWatOccupantWater* record);
    void StoreOccupantWater(TWatOccupantWater* record) const;
    void SaveOccupantWaters();
    void ClearOccupantWaters();
    // The occupant list rebuilt for the bound item (or the occupants) with its first copy shown.
    void ReloadOccupantWaters();
    // What the controls show into the current copy, then every copy into the system's records.
    void SaveCurrentAndOccupantWaters();
    void occupantDataChange(QObject* sender);
    std::vector<TWatOccupantWater*> workingCopies() const;

    std::vector<TSpinField*> occupantSpins_;
    bool showing_ = false;

private:
    TWatOccupants* occupants_ = nullptr;
    std::vector<std::unique_ptr<TWatOccupantWater>> copies_;
    TWatOccupantWater* current_ = nullptr;
    QGridLayout* occupantFields_;
    int occupantRow_ = 0;
};

}  // namespace zor
