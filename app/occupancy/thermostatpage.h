#pragma once
// The Thermostat tab: the heating and cooling setpoints and the two sets of cooling triggers of
// the current design variation, one value per usage period. Rating mode fixes them at their
// defaults (every opening of the tab stores the defaults again); non-rating mode lets the assessor
// change them.
#include <QPushButton>
#include <array>

#include "common/spinfield.h"
#include "common/zorheading.h"
#include "databook/pagebase.h"

class QFrame;

namespace zor {

class TThermostat;
class TDesignVariation;

class TfrmThermostatHeading : public TfrmZorHeading {
    Q_OBJECT
public:
    explicit TfrmThermostatHeading(QWidget* parent = nullptr);
};

class TfrmThermostatContent : public TfrmZorBase {
    Q_OBJECT
public:
    explicit TfrmThermostatContent(QWidget* parent = nullptr);

    void load();
    void LoadDetail(const TThermostat* thermostat);
    void SaveDetail(TThermostat* thermostat);
    void EnableSetpoints();
    void Apply();
    void btnCancelClick() { load(); }
    void btnRestoreDefaultsClick();
    void DataWasChanged();
    void ToggleButtons();
    void SaveOnExit() { Apply(); }

    TProject* Project = nullptr;
    EditorHost* Host = nullptr;
    bool Edited = false;

    // Heating, then cooling setpoints; then the triggers when cooling was not on in the previous
    // hour, then when it was: each day-time, waking, sleeping.
    TSpinField *spnHeatTstatDay, *spnHeatTstatWakingNight, *spnHeatTstatSleepingNight;
    TSpinField *spnCoolTstatDay, *spnCoolTstatWakingNight, *spnCoolTstatSleepingNight;
    TSpinField *spnCoolTriggerDayNC, *spnCoolTriggerWakingNightNC, *spnCoolTriggerSleepingNightNC;
    TSpinField *spnCoolTriggerDayC, *spnCoolTriggerWakingNightC, *spnCoolTriggerSleepingNightC;
    QPushButton *btnRestoreDefaults, *btnApply, *btnCancel, *btnHelp;

    // The twelve fields in the order of the thermostat's properties.
    std::array<TSpinField*, 12> Fields() const;

private:
    TDesignVariation* variation() const;
    EditorHost& host() const;
};

class TfrmThermostatMain : public TfrmEditorPage {
    Q_OBJECT
public:
    explicit TfrmThermostatMain(QWidget* parent = nullptr);

    void setHost(EditorHost* host) override;
    void setProject(TProject* project) override;
    void load() override;
    void SaveOnExit() override { frmThermostatContent->SaveOnExit(); }
    void ChangeOfRatingMode(TfrmDatabook*) override { frmThermostatContent->EnableSetpoints(); }

    QFrame* pnlHeading;
    TfrmThermostatHeading* frmThermostatHeading;
    TfrmThermostatContent* frmThermostatContent;
};

EditorPage* MakeThermostatPage(QWidget* sheet);

}  // namespace zor
