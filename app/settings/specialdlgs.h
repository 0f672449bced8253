#pragma once
// The two dialogs of the program-wide special settings: the ventilation control (how long
// controlled openings keep their state, the cooling leeway, the hourly air-flow report) and the
// ceiling fans' cooling. Both edit the settings object in memory; it is written to its file when
// the program closes.
#include <QLabel>
#include <QRadioButton>

#include "common/spinfield.h"
#include "common/zorbasedlg.h"
#include "settings/settingsfields.h"

namespace zor {

class TSpecialConfig;

class TfrmSpecialVentilationControlParametersDlg : public TfrmZorBaseDlg {
    Q_OBJECT
public:
    explicit TfrmSpecialVentilationControlParametersDlg(QWidget* owner = nullptr);

    void SetConfig(TSpecialConfig* Settings) { settings_ = Settings; }
    void LoadConfig() { LoadDetail(settings_); }
    void SaveConfig() { SaveDetail(settings_); }

    TFreeSpinField* spinOpeningStack;
    TSpinField* spinCoolingLeeway;
    QRadioButton *rbWriteFlowFileYes, *rbWriteFlowFileNo;

protected:
    void btnOkClick() override;
    void btnCancelClick() override;

private:
    // InternalError without a settings object.
    void LoadDetail(TSpecialConfig* Settings);
    void SaveDetail(TSpecialConfig* Settings);

    TSpecialConfig* settings_ = nullptr;
};

class TfrmSpecialCeilingFanControlDlg : public TfrmZorBaseDlg {
    Q_OBJECT
public:
    explicit TfrmSpecialCeilingFanControlDlg(QWidget* owner = nullptr);

    void SetConfig(TSpecialConfig* Settings) { settings_ = Settings; }
    void LoadConfig() { LoadDetail(settings_); }
    void SaveConfig() { SaveDetail(settings_); }

    QRadioButton *rbCoolToCooling, *rbCeilingFanBenefit;

protected:
    void btnOkClick() override;
    void btnCancelClick() override;

private:
    void LoadDetail(TSpecialConfig* Settings);
    void SaveDetail(TSpecialConfig* Settings);

    TSpecialConfig* settings_ = nullptr;
};

}  // namespace zor
