/*
 * Moves the special settings between a settings object owned elsewhere and the controls of two
 * dialogs. The base class keeps the pointer, checks it and passes a reference to LoadDetail and
 * SaveDetail, which each dialog implements for its own fields. SetConfig must therefore come
 * before LoadConfig or SaveConfig. The OK and Cancel handlers only record the outcome in the
 * program-wide DialogResult, so edits reach the settings object through SaveConfig alone.
 */
#include "settings/specialdlgs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>

#include "common/look.h"
#include "config/configuration.h"
#include "config/globals.h"
#include "platform/errors.h"

namespace zor {

namespace {
const SpinLimits kCoolingLeeway{1, 0, 10, 0.1, 0};

// Wrapping lets a long sentence run over several lines in the first column instead of widening the
// dialog. The parent owns the label and deletes it.
QLabel* wrapped(QWidget* parent, const QString& caption) {
    auto* label = new QLabel(caption, parent);
    label->setWordWrap(true);
    return label;
}
}  // namespace

// Only the pointer to the class name is kept, so it must stay valid as long as the dialog; the two
// dialogs pass string literals, which last for the whole program.
TfrmSpecialSettingsDlg::TfrmSpecialSettingsDlg(QWidget* owner, const char* className)
    : TfrmZorBaseDlg(owner), className_(className) {
    setObjectName(QString::fromLatin1(className + 1));  // the form's name: the class name without its "T"
    MatchScreenDpi();
}

void TfrmSpecialSettingsDlg::LoadConfig() {
    // The check stands here, so LoadDetail can take a reference and needs no test of its own. The
    // message starts with the concrete class, for example
    // TfrmSpecialCeilingFanControlDlg.LoadDetail error.
    if (!settings_) throw InternalError(std::string(className_) + ".LoadDetail error");
    LoadDetail(*settings_);
}

void TfrmSpecialSettingsDlg::SaveConfig() {
    if (!settings_) throw InternalError(std::string(className_) + ".SaveDetail error");
    SaveDetail(*settings_);
}

// DialogResult is shared by the whole program, so a caller has to read it before another dialog
// sets it again.
void TfrmSpecialSettingsDlg::btnOkClick() { Program().DialogResult = mrOk; }
void TfrmSpecialSettingsDlg::btnCancelClick() { Program().DialogResult = mrCancel; }

TfrmSpecialVentilationControlParametersDlg::TfrmSpecialVentilationControlParametersDlg(QWidget* owner)
    : TfrmSpecialSettingsDlg(owner, "TfrmSpecialVentilationControlParametersDlg") {
    QWidget* b = body();
    spinOpeningStack = new TFreeSpinField(b);
    spinOpeningStack->setObjectName(QStringLiteral("spinOpeningStack"));
    spinOpeningStack->SetRange(1, 10000);
    spinOpeningStack->SetIncrement(1);
    spinOpeningStack->SetNumber(1);
    spinCoolingLeeway = MakeSpinField(b, QStringLiteral("spinCoolingLeeway"), kCoolingLeeway);
    rbWriteFlowFileYes = new QRadioButton(QStringLiteral("Yes"), b);
    rbWriteFlowFileYes->setObjectName(QStringLiteral("rbWriteFlowFileYes"));
    rbWriteFlowFileNo = new QRadioButton(QStringLiteral("No"), b);
    rbWriteFlowFileNo->setObjectName(QStringLiteral("rbWriteFlowFileNo"));
    // One button of the pair is down from the start, so the choice is defined even before a load.
    rbWriteFlowFileNo->setChecked(true);
    // The cast gives both elements one type, without which the braced list could not be deduced
    // for the loop.
    for (TSpinField* field : {static_cast<TSpinField*>(spinOpeningStack), spinCoolingLeeway}) field->setFixedWidth(80);

    auto* grid = new QGridLayout(b);
    grid->setContentsMargins(12, 12, 12, 4);
    grid->setColumnStretch(0, 1);
    QLabel* stickLabel = wrapped(b, QStringLiteral("Period controlled openings must remain in current state after last change:"));
    stickLabel->setBuddy(spinOpeningStack);
    grid->addWidget(stickLabel, 0, 0);
    grid->addWidget(spinOpeningStack, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Hours"), b), 0, 2);
    QLabel* leewayLabel = wrapped(b, QStringLiteral("Temperature increment above neutrality to establish upper comfort limit:"));
    leewayLabel->setBuddy(spinCoolingLeeway);
    grid->addWidget(leewayLabel, 1, 0);
    grid->addWidget(spinCoolingLeeway, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Degrees"), b), 1, 2);
    grid->addWidget(wrapped(b, QStringLiteral("Write hourly air flows to file Airflow.txt:")), 2, 0);
    auto* flowFile = new QHBoxLayout;
    flowFile->addWidget(rbWriteFlowFileYes);
    flowFile->addWidget(rbWriteFlowFileNo);
    // This row has no unit label, so the two buttons span the field column and the unit column.
    grid->addLayout(flowFile, 2, 1, 1, 2);
    // The empty fourth row takes up spare height and keeps the three real rows together at the
    // top.
    grid->setRowStretch(3, 1);

    ChainTabOrder({spinOpeningStack, spinCoolingLeeway, rbWriteFlowFileYes, rbWriteFlowFileNo, btnOk, btnCancel});
    resize(411, 224);
    CentreOnScreen(this);
}

void TfrmSpecialVentilationControlParametersDlg::LoadDetail(TSpecialConfig& Settings) {
    spinOpeningStack->SetNumber(Settings.OpeningStick);
    spinCoolingLeeway->SetValue(Settings.CoolingLeeway);
    // Qt does not let the checked button of an exclusive pair be unchecked directly; checking the
    // other one moves the choice. Setting both buttons covers either value: true takes effect in
    // this line, false in the next.
    rbWriteFlowFileYes->setChecked(Settings.WriteFlowFile);
    rbWriteFlowFileNo->setChecked(!Settings.WriteFlowFile);
}

void TfrmSpecialVentilationControlParametersDlg::SaveDetail(TSpecialConfig& Settings) {
    // Halves go to the even neighbour (2.5 gives 2, 3.5 gives 4): the default rounding mode.
    Settings.OpeningStick = static_cast<int>(std::nearbyint(RangedValue(spinOpeningStack)));
    Settings.CoolingLeeway = RangedValue(spinCoolingLeeway);
    // One of the two buttons is down, so No not being checked means the same as Yes being checked.
    Settings.WriteFlowFile = !rbWriteFlowFileNo->isChecked();
}

TfrmSpecialCeilingFanControlDlg::TfrmSpecialCeilingFanControlDlg(QWidget* owner)
    : TfrmSpecialSettingsDlg(owner, "TfrmSpecialCeilingFanControlDlg") {
    QWidget* b = body();
    // Neither button is checked here; the first choice comes from LoadDetail. Sharing one parent
    // makes the two exclude each other.
    rbCoolToCooling = new QRadioButton(QStringLiteral("Cool to cooling thermostat"), b);
    rbCoolToCooling->setObjectName(QStringLiteral("rbCoolToCooling"));
    rbCeilingFanBenefit = new QRadioButton(QStringLiteral("Cool to cooling thermostat + ceiling fan temperature benefit"), b);
    rbCeilingFanBenefit->setObjectName(QStringLiteral("rbCeilingFanBenefit"));
    auto* layout = new QVBoxLayout(b);
    layout->setContentsMargins(16, 16, 16, 4);
    layout->addWidget(rbCoolToCooling);
    layout->addWidget(rbCeilingFanBenefit);
    layout->addStretch(1);

    ChainTabOrder({rbCoolToCooling, rbCeilingFanBenefit, btnOk, btnCancel});
    resize(351, 152);
    CentreOnScreen(this);
}

void TfrmSpecialCeilingFanControlDlg::LoadDetail(TSpecialConfig& Settings) {
    // True checks the plain cooling thermostat and false the one with the fan benefit. SaveDetail
    // uses the same mapping in reverse, so the two must be changed together.
    rbCoolToCooling->setChecked(Settings.AddFanDeltaT);
    rbCeilingFanBenefit->setChecked(!Settings.AddFanDeltaT);
}

void TfrmSpecialCeilingFanControlDlg::SaveDetail(TSpecialConfig& Settings) {
    Settings.AddFanDeltaT = !rbCeilingFanBenefit->isChecked();
}

}  // namespace zor
