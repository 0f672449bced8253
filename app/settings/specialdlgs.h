#pragma once
// The two dialogs of the program-wide special settings: the ventilation control (how long
// controlled openings keep their state, the cooling leeway, the hourly air-flow report) and the
// ceiling fans' cooling. Both edit the settings object in memory; it is written to its file when
// the program closes.
#include <QLabel>
#include <QRadioButton>

#include "common/spinfield.h"
#include "common/zorbasedlg.h"
#include "common/controls.h"

namespace zor {

class TSpecialConfig;

// What both dialogs share: the settings object (not owned), load and save, the outcome in
// DialogResult. Loading or saving without settings is an internal error naming the dialog.
class TfrmSpecialSettingsDlg : public TfrmZorBaseDlg {
    Q_OBJECT
public:
    void SetConfig(TSpecialConfig* Settings) { settings_ = Settings; }
    void LoadConfig();
    void SaveConfig();

protected:
    TfrmSpecialSettingsDlg(QWidget* owner, const char* className);
    virtual void LoadDetail(TSpecialConfig& Settings) = 0;
    virtual void SaveDetail(TSpecialConfig& Settings) = 0;
    void btnOkClick() override;
    void btnCancelClick() override;

private:
    TSpecialConfig* settings_ = nullptr;
    const char* className_;
};

class TfrmSpecialVentilationControlParametersDlg : public TfrmSpecialSettingsDlg {
    Q_OBJECT
public:
    explicit TfrmSpecialVentilationControlParametersDlg(QWidget* owner = nullptr);

    TFreeSpinField* spinOpeningStack;
    TSpinField* spinCoolingLeeway;
    QRadioButton *rbWriteFlowFileYes, *rbWriteFlowFileNo;

protected:
    void LoadDetail(TSpecialConfig& Settings) override;
    void SaveDetail(TSpecialConfig& Settings) override;
};

class TfrmSpecialCeilingFanControlDlg : public TfrmSpecialSettingsDlg {
    Q_OBJECT
public:
    explicit TfrmSpecialCeilingFanControlDlg(QWidget* owner = nullptr);

    QRadioButton *rbCoolToCooling, *rbCeilingFanBenefit;

protected:
    void LoadDetail(TSpecialConfig& Settings) override;
    void SaveDetail(TSpecialConfig& Settings) override;
};

}  // namespace zor
