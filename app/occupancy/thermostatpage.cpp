/*
 * Shows and edits the twelve temperatures of the current variation's thermostat. The table
 * kSettings and the array from Fields() run in the same order, so loading, saving and restoring
 * defaults are loops that pair setting i with field i. Loading goes from the thermostat to the
 * fields, Apply goes back and raises triggers that are too low, and Restore Defaults changes the
 * fields alone. Code that sets fields without meaning an edit does so inside a LoadingScope,
 * because DataWasChanged reacts to every other change.
 */
#include "occupancy/thermostatpage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "building/designvariation.h"
#include "building/project.h"
#include "building/thermostat.h"
#include "common/controls.h"
#include "common/headedpage.h"
#include "common/loadingscope.h"
#include "config/configuration.h"
#include "config/globals.h"
#include "databook/pagetable.h"
#include "platform/errors.h"
#include "platform/userinterface.h"

namespace zor {

namespace {

const SpinLimits kHeating{1, 13, 20, 0.1, 4};
// Serves the cooling setpoints and both groups of triggers. With the same limits, a trigger field
// can take any value its setpoint field can, which SaveDetail needs when it raises a trigger.
const SpinLimits kCooling{1, 22, 31, 0.1, 4};

// The thermostat's twelve settings, in the order of its properties and of Fields().
constexpr std::array<float TThermostat::*, 12> kSettings = {
    &TThermostat::thHeatingDaytimeUsage,          &TThermostat::thHeatingNighttimeWakingUsage,
    &TThermostat::thHeatingNighttimeSleepingUsage, &TThermostat::thCoolingDaytimeUsage,
    &TThermostat::thCoolingNighttimeWakingUsage,  &TThermostat::thCoolingNighttimeSleepingUsage,
    &TThermostat::thCoolingDaytimeUsageTriggerNC, &TThermostat::thCoolingNighttimeWakingUsageTriggerNC,
    &TThermostat::thCoolingNighttimeSleepingUsageTriggerNC, &TThermostat::thCoolingDaytimeUsageTriggerC,
    &TThermostat::thCoolingNighttimeWakingUsageTriggerC,    &TThermostat::thCoolingNighttimeSleepingUsageTriggerC};
// Positions in kSettings: 0 to 2 are heating, 3 to 5 cooling, 6 to 8 the triggers after an hour
// without cooling, 9 to 11 those after an hour with it. Each group of three runs day, waking
// night, sleeping night. Moving an entry means changing these two constants and Fields() as well.
constexpr int kFirstCooling = 3;
constexpr int kFirstTrigger = 6;

// One group box of three periods, each a caption, its field and the unit.
QGroupBox* PeriodGroup(QWidget* parent, const char* name, const QString& caption,
                       std::initializer_list<std::pair<const char*, TSpinField**>> fields, const SpinLimits& limits) {
    QGroupBox* box = MakeGroup(parent, name, caption);
    auto* grid = new QGridLayout(box);
    static const QString periods[] = {QStringLiteral("Day-time usage:"),
                                      QStringLiteral("Night-time usage: Waking hours:"),
                                      QStringLiteral("Night-time usage: Sleeping hours:")};
    // Counts through the captions, so the list may hold at most three fields, given in the order
    // day, waking, sleeping. The address in each pair lets the new field be stored straight into
    // the form's member.
    int i = 0;
    for (const auto& [fieldName, field] : fields) {
        *field = MakeSpinField(box, QString::fromLatin1(fieldName), limits);
        (*field)->setFixedWidth(70);
        AddRow(grid, periods[i++], *field, QString::fromUtf8("°C"));
    }
    return box;
}

}  // namespace

TfrmThermostatHeading::TfrmThermostatHeading(QWidget* parent) : TfrmZorHeading(parent) {
    setObjectName(QStringLiteral("frmThermostatHeading"));
    lblTitle->setText(QStringLiteral("Thermostat Settings"));
    lblTitle->adjustSize();
}

// ---- content ----

TfrmThermostatContent::TfrmThermostatContent(QWidget* parent) : TfrmZorBase(parent) {
    setObjectName(QStringLiteral("frmThermostatContent"));
    QWidget* c = client();
    // PeriodGroup creates the fields and fills the member pointers. All four calls must come
    // before the first use of Fields(), which copies those pointers.
    QGroupBox* heating = PeriodGroup(c, "gbxHeating", QStringLiteral("Heating Thermostat Settings"),
                                     {{"spnHeatTstatDay", &spnHeatTstatDay},
                                      {"spnHeatTstatWakingNight", &spnHeatTstatWakingNight},
                                      {"spnHeatTstatSleepingNight", &spnHeatTstatSleepingNight}},
                                     kHeating);
    QGroupBox* cooling = PeriodGroup(c, "gbxCooling", QStringLiteral("Cooling Thermostat Settings"),
                                     {{"spnCoolTstatDay", &spnCoolTstatDay},
                                      {"spnCoolTstatWakingNight", &spnCoolTstatWakingNight},
                                      {"spnCoolTstatSleepingNight", &spnCoolTstatSleepingNight}},
                                     kCooling);
    QGroupBox* notOn =
        PeriodGroup(c, "gbxTriggerNC",
                    QStringLiteral("Cooling Trigger Temperatures: cooling was NOT ON in previous hour"),
                    {{"spnCoolTriggerDayNC", &spnCoolTriggerDayNC},
                     {"spnCoolTriggerWakingNightNC", &spnCoolTriggerWakingNightNC},
                     {"spnCoolTriggerSleepingNightNC", &spnCoolTriggerSleepingNightNC}},
                    kCooling);
    QGroupBox* on = PeriodGroup(c, "gbxTriggerC",
                                QStringLiteral("Cooling Trigger Temperatures: cooling was ON in previous hour"),
                                {{"spnCoolTriggerDayC", &spnCoolTriggerDayC},
                                 {"spnCoolTriggerWakingNightC", &spnCoolTriggerWakingNightC},
                                 {"spnCoolTriggerSleepingNightC", &spnCoolTriggerSleepingNightC}},
                                kCooling);
    btnRestoreDefaults = MakeButton(c, "btnRestoreDefaults", QStringLiteral("Restore Defaults"));
    btnRestoreDefaults->setFixedWidth(120);
    btnApply = MakeButton(c, "btnApply", QStringLiteral("&Apply"));
    btnCancel = MakeButton(c, "btnCancel", QStringLiteral("&Cancel"));
    btnHelp = MakeButton(c, "btnHelp", QStringLiteral("&Help"));
    btnApply->setEnabled(false);
    btnCancel->setEnabled(false);

    auto* groups = new QGridLayout;
    groups->addWidget(heating, 0, 0);
    groups->addWidget(cooling, 0, 1);
    groups->addWidget(notOn, 1, 0);
    groups->addWidget(on, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnRestoreDefaults);
    buttons->addStretch(1);
    for (QPushButton* b : {btnApply, btnCancel, btnHelp}) buttons->addWidget(b);
    auto* column = new QVBoxLayout(c);
    column->setContentsMargins(16, 8, 16, 8);
    column->addLayout(groups);
    column->addStretch(1);
    column->addLayout(buttons);

    for (TSpinField* field : Fields())
        connect(field, &TSpinField::textChanged, this, [this] { DataWasChanged(); });
    connect(btnRestoreDefaults, &QPushButton::clicked, this, [this] { btnRestoreDefaultsClick(); });
    connect(btnApply, &QPushButton::clicked, this, [this] { Apply(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
    // The tab order follows Fields(): down each group in turn, then the four buttons.
    const auto fields = Fields();
    std::vector<QWidget*> order(fields.begin(), fields.end());
    for (QPushButton* b : {btnRestoreDefaults, btnApply, btnCancel, btnHelp}) order.push_back(b);
    // Qt links two widgets per call, so the chain is built from front to back, each widget being
    // tied to the one before it: 16 widgets give 15 links.
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
    resize(720, 360);
}

// The order must match kSettings entry for entry. A swap here would compile and silently store one
// period's temperature in another.
std::array<TSpinField*, 12> TfrmThermostatContent::Fields() const {
    return {spnHeatTstatDay,          spnHeatTstatWakingNight,     spnHeatTstatSleepingNight,
            spnCoolTstatDay,          spnCoolTstatWakingNight,     spnCoolTstatSleepingNight,
            spnCoolTriggerDayNC,      spnCoolTriggerWakingNightNC, spnCoolTriggerSleepingNightNC,
            spnCoolTriggerDayC,       spnCoolTriggerWakingNightC,  spnCoolTriggerSleepingNightC};
}

// Looked up at every call rather than kept, so the page follows the project when its current
// variation changes. A non-null result also means that Project is set.
TDesignVariation* TfrmThermostatContent::variation() const { return Project ? Project->Current() : nullptr; }

// Gives callers a host in every case, so they need no null check.
EditorHost& TfrmThermostatContent::host() const { return Host ? *Host : DetachedEditorHost(); }

// Does nothing without a variation or a thermostat, leaving the fields and the Edited mark as they
// were.
void TfrmThermostatContent::load() {
    TDesignVariation* dv = variation();
    if (!dv || !dv->Thermostat) return;
    {
        // Held over the whole block, so that neither the defaults nor the loaded values count as
        // edits.
        LoadingScope loading;
        // Comes before the defaults are worked out, since btnRestoreDefaultsClick reads the
        // variation's neutral temperature.
        dv->LoadOccupancyAndNeutralTemp();
        // Rating mode stores the defaults at every opening; a thermostat never set gets them too.
        if (dv->IsRatingMode() || dv->Thermostat->thCoolingDaytimeUsage == 0) {
            btnRestoreDefaultsClick();
            // Stores the defaults just put in the fields. Filling them set no Edited mark, so the
            // host is told only if an edit was already pending.
            Apply();
        }
        // Reads the values back from the thermostat, so the fields show what was stored, including
        // any trigger that was raised.
        LoadDetail(dv->Thermostat.get());
        EnableSetpoints();
    }
    Edited = false;
    ToggleButtons();
}

void TfrmThermostatContent::LoadDetail(const TThermostat* thermostat) {
    if (!thermostat) throw InternalError("TfrmThermostatContent.LoadDetail error");
    // load() already holds a scope; this one keeps a direct call from marking an edit too.
    LoadingScope loading;
    const auto fields = Fields();
    for (std::size_t i = 0; i < fields.size(); ++i) fields[i]->SetValue(thermostat->*kSettings[i]);
}

void TfrmThermostatContent::SaveDetail(TThermostat* thermostat) {
    if (!thermostat) throw InternalError("TfrmThermostatContent.SaveDetail error");
    const auto fields = Fields();
    // The setpoints are stored first because the loop below compares each trigger with the
    // setpoint already in the thermostat.
    for (int i = 0; i < kFirstTrigger; ++i) thermostat->*kSettings[i] = static_cast<float>(RangedValue(fields[i]));
    // A trigger below the cooling setpoint of its period would start cooling before the setpoint
    // is reached: it is raised to the setpoint, in the thermostat and on screen.
    for (int i = kFirstTrigger; i < 12; ++i) {
        // The remainder finds the period, whichever trigger group i is in. For i = 10, (10 - 6) %
        // 3 is 1, which gives entry 4, the cooling setpoint of the waking night. If that is 25.0
        // and the trigger 24.5, the trigger becomes 25.0; a trigger of 26 stays.
        const float setpoint = thermostat->*kSettings[kFirstCooling + (i - kFirstTrigger) % 3];
        float trigger = static_cast<float>(RangedValue(fields[i]));
        if (trigger < setpoint) {
            trigger = setpoint;
            // Without the scope, correcting the field would set Edited in the middle of Apply,
            // before Apply tests it.
            LoadingScope loading;
            fields[i]->SetValue(trigger);
        }
        thermostat->*kSettings[i] = trigger;
    }
}

void TfrmThermostatContent::EnableSetpoints() {
    const TDesignVariation* dv = variation();
    // Only the non-rating mode allows editing. In any other mode, or without a variation, the
    // fields are read-only.
    const bool editable = dv && dv->dvRatingMode == rmNonRating;
    for (TSpinField* field : Fields()) {
        field->setEnabled(editable);
        SetEnabledColour(field);
    }
}

// The fields are stored even when nothing was edited, because load() uses this to put the defaults
// into the thermostat. Only the notice to the host depends on Edited, which is why the mark is
// cleared last.
void TfrmThermostatContent::Apply() {
    TDesignVariation* dv = variation();
    if (dv && dv->Thermostat) {
        SaveDetail(dv->Thermostat.get());
        if (Edited) host().DataChanged();
    }
    Edited = false;
    ToggleButtons();
}

// Fills the fields and leaves the thermostat alone. After a click on the button the changed fields
// mark an edit, and the user still has to apply it; when load() calls it, the open LoadingScope
// prevents the mark.
void TfrmThermostatContent::btnRestoreDefaultsClick() {
    TDesignVariation* dv = variation();
    if (!dv) return;
    float neutral = dv->dvNeutralTemperature;
    if (Project->prClimateZone == -1) {
        UI().MessageDlg("", "Climate Zone has not been set", MsgDlgType::Information, mbOK);
        // The defaults are still worked out after the message, from a neutral temperature of 0
        // instead of the variation's own.
        neutral = 0;
    }
    const TSpecialConfig* special = Program().SpecialConfig.get();
    // A scratch thermostat that draws no object code: the variation's own changes only on Apply.
    const auto defaults = TThermostat::make(nullptr, false);
    // Without special settings a cooling leeway of 2.5 is used.
    defaults->SetDefaults(neutral, special ? static_cast<float>(special->CoolingLeeway) : 2.5f);
    const auto fields = Fields();
    for (std::size_t i = 0; i < fields.size(); ++i) fields[i]->SetValue(defaults.get()->*kSettings[i]);
}

void TfrmThermostatContent::DataWasChanged() {
    // Keeps values set by the program from enabling Apply and Cancel.
    if (Program().IsLoading) return;
    Edited = true;
    ToggleButtons();
}

void TfrmThermostatContent::ToggleButtons() {
    btnApply->setEnabled(Edited);
    btnCancel->setEnabled(Edited);
    btnHelp->setEnabled(true);
}

// ---- main ----

TfrmThermostatMain::TfrmThermostatMain(QWidget* parent) : TfrmEditorPage(parent) {
    setObjectName(QStringLiteral("frmThermostatMain"));
    frmThermostatHeading = new TfrmThermostatHeading;
    frmThermostatContent = new TfrmThermostatContent;
    pnlHeading = PlaceHeadingAndContent(this, frmThermostatHeading, frmThermostatContent);
}

// The content has its own host pointer, used by host(), so it is set along with the page's.
void TfrmThermostatMain::setHost(EditorHost* host) {
    TfrmEditorPage::setHost(host);
    frmThermostatContent->Host = host;
}

// The content receives the project itself, not a variation, and asks it for the current one
// whenever needed. Nothing is shown until load() runs.
void TfrmThermostatMain::setProject(TProject* project) {
    TfrmEditorPage::setProject(project);
    frmThermostatContent->Project = project;
}

void TfrmThermostatMain::load() {
    if (!frmThermostatContent)
        throw InternalError("frmThermostatContent should be already created at frmThermostatMain.create");
    frmThermostatContent->load();
    frmThermostatContent->show();
}

EditorPage* MakeThermostatPage(QWidget* sheet) { return new TfrmThermostatMain(sheet); }
namespace {
// Initialising this constant is what registers the page for dpThermostat.
const bool registered = RegisterDatabookPage(dpThermostat, MakeThermostatPage);
}

}  // namespace zor
