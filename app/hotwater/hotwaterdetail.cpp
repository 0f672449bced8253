/*
 * Builds and runs the page that shows and edits one hot water system, the one current_ points to.
 * LoadData copies the system into the widgets and sub-frames, an edit reaches DataWasChanged and
 * sets pending_, and SaveData copies the widgets back when the user applies or moves to another
 * grid row. Widgets are filled under a LoadingScope, and DataWasChanged ignores calls made while
 * Program().IsLoading is set, so that filling the page need not count as an edit. A second, hidden
 * tab holds calculated figures, which ShowResults fills by caption. The owner can take over
 * applying and cancelling through onApply_ and onCancel_, and hears of changes through onChanged_.
 */
#include "hotwater/hotwaterdetail.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QTabBar>
#include <QVBoxLayout>

#include "common/controls.h"
#include "common/enterapplies.h"
#include "common/loadingscope.h"
#include "config/globals.h"
#include "hotwater/hotwaterrules.h"
#include "hotwater/hotwaters.h"
#include "platform/errors.h"
#include "platform/helprouter.h"
#include "platform/toolkit.h"
#include "platform/userinterface.h"

namespace zor {

namespace {

constexpr const char* kShowerBathMessage = "Dwelling does not have a hotwater system that connects to the shower or bath!";

// The results page: caption, unit (the kWh unit after a bar where it differs).
const struct {
    // The caption is also the lookup key: ShowResults names its rows by the same text, and the
    // field's object name is made from it. It must stay unique and match those strings exactly, or
    // ResultField returns null and the caller dereferences it.
    const char* caption;
    const char* unit;
    // Differs from unit in just two rows, Daily Energy Load (MJ to kWh) and Annual Energy Demand
    // (GJ to kWh). Those are the two rows for which ShowResults picks another getter when kWh_ is
    // set, so both places must change together.
    const char* unitKWh;
} kResults[] = {
    {"Occupants", "", ""},
    {"Climate Zone", "", ""},
    {"Total Num Systems", "", ""},
    {"Daily Other Water Use", "Litres", "Litres"},
    {"Total Daily Water Use", "Litres", "Litres"},
    {"Daily Heat Recovery Savings", "MJ", "MJ"},
    {"Daily Storage Losses", "MJ", "MJ"},
    {"Daily Savings", "MJ", "MJ"},
    {"Daily Control Losses", "MJ", "MJ"},
    {"Daily Pipe Losses", "MJ", "MJ"},
    {"Daily Energy Load", "MJ", "kWh"},
    {"Annual Energy Demand", "GJ", "kWh"},
    {"Daily Maintenance Rate Calc", "MJ", "MJ"},
    {"CO2-e Emissions", "kgCO2-e", "kgCO2-e"},
    {"Daily Solid Fuel Booster Savings", "MJ", "MJ"},
    {"Daily Solar Savings", "MJ", "MJ"},
    {"Daily Solar Storage Losses", "MJ", "MJ"},
    {"Daily Bath Water Use", "Litres", "Litres"},
    {"Daily Shower Time", "Minutes", "Minutes"},
    {"Daily Shower Water Use", "Litres", "Litres"},
    {"Daily Shower Heat Recovery", "MJ", "MJ"},
    {"Daily Shower Tepid Water Return", "MJ", "MJ"},
};

// The layout may still be empty here. Once set on the box it belongs to the box, and callers go on
// adding widgets through the pointer they kept.
QGroupBox* group(QWidget* parent, const char* name, const QString& caption, QLayout* layout) {
    QGroupBox* box = MakeGroup(parent, name, caption);
    box->setLayout(layout);
    layout->setContentsMargins(6, 4, 6, 4);
    return box;
}

}  // namespace

// Every widget is created before the signals are connected, and ClearData runs last because it
// touches nearly all of them. The page therefore starts with no system, the sub-frames hidden and
// editing disabled.
TfrmHotwater::TfrmHotwater(QWidget* parent) : TfrmZorBase(parent) {
    setObjectName(QStringLiteral("frmHotwater"));
    pgControl = new QTabWidget(client());
    pgControl->setObjectName(QStringLiteral("pgControl"));
    tsDetail = new QWidget;
    tsDetail->setObjectName(QStringLiteral("tsDetail"));
    tsCalculations = new QWidget;
    tsCalculations->setObjectName(QStringLiteral("tsCalculations"));
    pgControl->addTab(tsDetail, QStringLiteral("Detail"));
    pgControl->addTab(tsCalculations, QStringLiteral("Detailed Calculation Results"));
    // The results page is kept filled but never offered.
    pgControl->tabBar()->hide();
    pgControl->setDocumentMode(true);
    auto* outer = new QVBoxLayout(client());
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(pgControl);

    auto* detail = new QVBoxLayout(tsDetail);
    detail->setContentsMargins(4, 4, 4, 4);
    detail->setSpacing(4);
    lblShowerBathMessage = new QLabel(QString::fromUtf8(kShowerBathMessage), tsDetail);
    lblShowerBathMessage->setObjectName(QStringLiteral("lblShowerBathMessage"));
    lblShowerBathMessage->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    lblShowerBathMessage->hide();
    detail->addWidget(lblShowerBathMessage);

    auto* heater = new QVBoxLayout;
    grpHeater = group(tsDetail, "grpHeater", QStringLiteral("  Properties of selected Water Heater  "), heater);
    cmbMainHeaterType = MakeList(grpHeater, "cmbMainHeaterType");
    // The list index is cast straight to THWHeaterType elsewhere, so the names must stand in the
    // order of the enum values.
    for (const char* name : gHWHeaterTypeNames) cmbMainHeaterType->addItem(QString::fromUtf8(name));
    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(MakeLabel(grpHeater, QStringLiteral("Water Heater Type:"), cmbMainHeaterType));
    typeRow->addWidget(cmbMainHeaterType);
    typeRow->addStretch(1);
    heater->addLayout(typeRow);
    frmElecPump = new TfrmHotwaterElecPump(grpHeater);
    frmElecInstant = new TfrmHotwaterElecInstant(grpHeater);
    frmElecStorage = new TfrmHotwaterElecStorage(grpHeater);
    frmGasInstant = new TfrmHotwaterGasInstant(grpHeater);
    frmStorage = new TfrmHotwaterStorage(grpHeater);
    // All five heater frames share one layout. ShowHeaterFrame keeps a single one visible, and
    // hidden widgets take no space in the layout, so the group shrinks to the frame in use.
    for (THotwaterSubFrame* frame : heaterFrames())
        heater->addWidget(frame);
    detail->addWidget(grpHeater);

    auto* outletRow = new QHBoxLayout;
    rgpHasShowerBath = group(tsDetail, "rgpHasShowerBath", QStringLiteral("Hotwater connects to"), outletRow);
    rbShowers = new QRadioButton(QStringLiteral("Showers"), rgpHasShowerBath);
    rbShowers->setObjectName(QStringLiteral("rbShowers"));
    rbBath = new QRadioButton(QStringLiteral("Bath"), rgpHasShowerBath);
    rbBath->setObjectName(QStringLiteral("rbBath"));
    outletRow->addWidget(rbShowers, 1);
    outletRow->addWidget(rbBath, 1);
    // The group makes the two buttons exclusive and gives one buttonClicked signal for both.
    // setOutlet lifts the exclusiveness briefly when neither should be checked.
    outlets_ = new QButtonGroup(this);
    outlets_->addButton(rbShowers);
    outlets_->addButton(rbBath);
    detail->addWidget(rgpHasShowerBath);

    auto* shower = new QVBoxLayout;
    grpShower = group(tsDetail, "grpShower", QStringLiteral("Shower"), shower);
    chkShower = MakeCheck(grpShower, "chkShower", QStringLiteral("Has a Shower"));
    frmShower = new TfrmHotwaterShower(grpShower);
    shower->addWidget(chkShower);
    shower->addWidget(frmShower);
    detail->addWidget(grpShower);

    auto* bath = new QVBoxLayout;
    grpBath = group(tsDetail, "grpBath", QStringLiteral("Bath"), bath);
    chkBath = MakeCheck(grpBath, "chkBath", QStringLiteral("Has a bath"));
    bath->addWidget(chkBath);
    detail->addWidget(grpBath);

    auto* booster = new QVBoxLayout;
    grpSolidFuel = group(tsDetail, "grpSolidFuel", QStringLiteral("Solid Fuel Boost"), booster);
    chkSolidFuelBoost = MakeCheck(grpSolidFuel, "chkSolidFuelBoost", QStringLiteral("Has a Solid Fuel Booster"));
    frmSolidFuel = new TfrmHotwaterSolidFuel(grpSolidFuel);
    booster->addWidget(chkSolidFuelBoost);
    booster->addWidget(frmSolidFuel);
    detail->addWidget(grpSolidFuel);

    auto* solar = new QVBoxLayout;
    grpSolar = group(tsDetail, "grpSolar", QStringLiteral("Solar System"), solar);
    chkSolarSystem = MakeCheck(grpSolar, "chkSolarSystem", QStringLiteral("Has a Solar System"));
    frmSolar = new TfrmHotwaterSolar(grpSolar);
    solar->addWidget(chkSolarSystem);
    solar->addWidget(frmSolar);
    detail->addWidget(grpSolar);

    pnlButtons = new QFrame(tsDetail);
    pnlButtons->setObjectName(QStringLiteral("pnlButtons"));
    auto* buttons = new QHBoxLayout(pnlButtons);
    buttons->setContentsMargins(0, 4, 0, 0);
    btnApply = MakeButton(pnlButtons, "btnApply", QStringLiteral("&Apply"));
    btnCancel = MakeButton(pnlButtons, "btnCancel", QStringLiteral("&Cancel"));
    btnHelp = MakeButton(pnlButtons, "btnHelp", QStringLiteral("&Help"));
    buttons->addWidget(btnApply);
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnHelp);
    buttons->addStretch(1);
    detail->addWidget(pnlButtons);
    detail->addStretch(1);

    buildResults();

    // Sub-frames report edits and apply requests through these callbacks, so they need no
    // knowledge of the page. An apply request takes the same path as the Apply button.
    for (THotwaterSubFrame* frame : subFrames()) {
        frame->onDataChange = [this] { DataWasChanged(); };
        frame->SetApplyCallback([this] { btnApplyClick(); });
        frame->hide();
    }
    // activated and buttonClicked come from user action, not from setCurrentIndex or setChecked,
    // so filling the page does not run these two handlers. The check boxes below use toggled,
    // which also fires on changes made by code, and their handlers therefore test IsLoading.
    connect(cmbMainHeaterType, &QComboBox::activated, this, [this](int index) { heaterTypeChosen(index); });
    connect(outlets_, &QButtonGroup::buttonClicked, this, [this](QAbstractButton* b) { outletChosen(b); });
    for (QCheckBox* box : {chkShower, chkBath})
        connect(box, &QCheckBox::toggled, this, [this] { showerOrBathTicked(); });
    connect(chkSolarSystem, &QCheckBox::toggled, this, [this] {
        if (Program().IsLoading) return;
        ShowPartFrames();
        DataWasChanged();
    });
    connect(chkSolidFuelBoost, &QCheckBox::toggled, this, [this] {
        if (Program().IsLoading) return;
        ShowPartFrames();
        DataWasChanged();
    });
    connect(btnApply, &QPushButton::clicked, this, [this] { btnApplyClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { btnHelpClick(); });
    // Enter applies only while a system is loaded and no read-only load is under way. It does not
    // look at pending_, so it can apply an unchanged page, which the disabled Apply button would
    // not.
    InstallEnterApplies(tsDetail, [this] {
        if (!readOnly_ && current_) btnApplyClick();
    });
    ChainTabOrder({cmbMainHeaterType, rbShowers, rbBath, chkShower, chkBath, chkSolidFuelBoost, chkSolarSystem,
                   btnApply, btnCancel, btnHelp});
    resize(560, 600);
    ClearData();
}

std::vector<THotwaterSubFrame*> TfrmHotwater::heaterFrames() const {
    return {frmElecPump, frmElecInstant, frmElecStorage, frmGasInstant, frmStorage};
}

// Heater frames come first, then the three optional parts. The constructor, EnableEditing and
// ClearData loop over this list, so a new sub-frame must be added here to be wired, refreshed and
// cleared.
std::vector<THotwaterSubFrame*> TfrmHotwater::subFrames() const {
    std::vector<THotwaterSubFrame*> frames = heaterFrames();
    frames.insert(frames.end(), {frmShower, frmSolar, frmSolidFuel});
    return frames;
}

// The button panel is included, so DisableEditing covers Apply, Cancel and Help as well as the
// fields.
std::vector<QWidget*> TfrmHotwater::editingGroups() const {
    return {grpHeater, rgpHasShowerBath, grpShower, grpBath, grpSolidFuel, grpSolar, pnlButtons};
}

// Adds one results_ entry for each kResults row in the same order. SetEnergyUnits relies on this
// when it uses one index for both.
void TfrmHotwater::buildResults() {
    auto* form = new QGridLayout(tsCalculations);
    int row = 0;
    for (const auto& r : kResults) {
        auto* field = new QLineEdit(tsCalculations);
        // Spaces are dropped to form the object name: "Daily Pipe Losses" gives
        // edtDailyPipeLosses.
        field->setObjectName(QStringLiteral("edt") + QString::fromUtf8(r.caption).remove(QLatin1Char(' ')));
        field->setReadOnly(true);
        auto* unit = new QLabel(QString::fromUtf8(r.unit), tsCalculations);
        form->addWidget(new QLabel(QString::fromUtf8(r.caption), tsCalculations), row, 0);
        form->addWidget(field, row, 1);
        form->addWidget(unit, row, 2);
        results_.push_back({r.caption, field, unit});
        ++row;
    }
    // row now equals the number of results, 22, so the note lands just below the last one (row 21)
    // and spans all three columns.
    auto* note = new QLabel(QStringLiteral("Click APPLY button on DETAIL page to make changes to OCCUPANTS."),
                            tsCalculations);
    form->addWidget(note, row, 0, 1, 3);
}

// Compares the whole caption, case included, and returns null when no row has it. The callers here
// pass captions from the table and do not test for null.
QLineEdit* TfrmHotwater::ResultField(const QString& caption) const {
    for (const ResultRow& r : results_)
        if (QString::fromUtf8(r.caption) == caption) return r.field;
    return nullptr;
}

// Changes the unit labels only. The figures keep their old unit until the next ShowResults, which
// reads kWh_, so a caller that switches units must show the results again.
void TfrmHotwater::SetEnergyUnits(bool kWh) {
    kWh_ = kWh;
    for (std::size_t i = 0; i < results_.size(); ++i)
        results_[i].unit->setText(QString::fromUtf8(kWh ? kResults[i].unitKWh : kResults[i].unit));
}

void TfrmHotwater::ClearResults() {
    LoadingScope loading;
    for (const ResultRow& r : results_) r.field->clear();
    // The climate zone shows this placeholder instead of a blank until ShowResults has a zone to
    // write.
    ResultField(QStringLiteral("Climate Zone"))->setText(QStringLiteral("xxxx"));
}

// Clears the page first, so a null system or a failed calculation leaves no figures from the
// system shown before. Rows that don't apply to this system are never added to the list and stay
// blank.
void TfrmHotwater::ShowResults(const THotwater* system) {
    ClearResults();
    if (!system) return;
    const THotwater& s = *system;
    // Every figure is worked out before any is shown, so a failing month leaves the page cleared.
    std::vector<std::pair<const char*, std::string>> shown;
    try {
        auto two = [](double value) { return FormatFixed(value, 2); };
        shown = {
            {"Occupants", FormatFixed(s.GethwOccupants(), 1)},
            {"Climate Zone", std::to_string(s.GetHotwaterZone())},
            {"Total Num Systems", std::to_string(s.GetSystemCount())},
            {"Daily Other Water Use", two(s.GethwDailyOtherWaterUse())},
            {"Total Daily Water Use", two(s.GethwDailyWaterUse())},
            {"Daily Heat Recovery Savings", two(s.GethwDailyHeatRecoverySavings())},
            {"Daily Storage Losses", two(s.GethwDailyStorageLoss())},
            {"Daily Savings", two(s.GethwDailySavings())},
            {"Daily Control Losses", two(s.GethwDailyControlLosses())},
            {"Daily Pipe Losses", two(s.GethwDailyPipeloss())},
            {"Daily Energy Load", two(kWh_ ? s.GethwDailyEnergyDemandkWh() : s.GethwDailyEnergyDemand())},
            {"Annual Energy Demand", two(kWh_ ? s.GethwAnnualEnergyDemandkWh() : s.GethwAnnualEnergyDemand())},
            {"Daily Maintenance Rate Calc", two(s.GethwDailyMaintenanceRateCalc())},
            {"CO2-e Emissions", two(s.GethwEmissions())},
        };
        // The rows from here on depend on what the system has. A system without a booster gets an
        // empty field, not 0.00.
        if (s.hwIsSolidFuelBoosted)
            shown.emplace_back("Daily Solid Fuel Booster Savings", two(s.GethwDailySolidFuelBoosterSavings()));
        if (s.hwHasHotwaterSolar) {
            shown.emplace_back("Daily Solar Savings", two(s.GethwDailySolarSavings()));
            shown.emplace_back("Daily Solar Storage Losses", two(s.GethwDailySolarStorageLosses()));
        }
        if (s.GethwDailyBathWaterUse() > 0) shown.emplace_back("Daily Bath Water Use", two(s.GethwDailyBathWaterUse()));
        // The Shower object is dereferenced only under this flag, so a system with the flag set
        // must have one.
        if (s.hwHasHotwaterShower) {
            shown.emplace_back("Daily Shower Time", two(s.GethwDailyShowerTime()));
            shown.emplace_back("Daily Shower Water Use", two(s.Shower->GethwsDailyShowerWaterUse()));
            shown.emplace_back("Daily Shower Heat Recovery", two(s.Shower->GethwsHeatRecoverySavings()));
            shown.emplace_back("Daily Shower Tepid Water Return", two(s.Shower->GethwsTepidWaterReturnSavings()));
        }
    } catch (const ZorError&) {
        // Figures already collected are dropped with the list. Only ZorError is handled this way;
        // other exceptions pass to the caller.
        return;
    }
    LoadingScope loading;
    for (const auto& [caption, text] : shown) ResultField(QString::fromUtf8(caption))->setText(ToQ(text));
}

// The flag says that a shower or bath is connected, so true hides the warning and false shows it.
void TfrmHotwater::ShowShowerBathMessage(bool flag) { lblShowerBathMessage->setVisible(!flag); }

// ---- loading, saving, clearing ----

TfrmHotwaterHeater* TfrmHotwater::heaterFrame(THWHeaterType type) const {
    switch (type) {
        case hwhtElecHeatPump: return frmElecPump;
        case hwhtElecInstant: return frmElecInstant;
        case hwhtElecStorage: return frmElecStorage;
        case hwhtGasInstant: return frmGasInstant;
        // Three heater types share one frame, which is why ShowHeaterFrame has to tell it which of
        // them it stands for.
        case hwhtGasStorage:
        case hwhtOil:
        case hwhtSolidFuel: return frmStorage;
    }
    // Reached only for a value outside the enumerators, so the result is never null.
    return frmStorage;
}

void TfrmHotwater::ShowHeaterFrame(THWHeaterType type) {
    for (THotwaterSubFrame* frame : heaterFrames())
        frame->hide();
    heaterFrame(type)->show();
    // Must come after the frame is chosen: the shared frame cannot tell gas storage, oil and solid
    // fuel apart by itself.
    if (heaterFrame(type) == frmStorage) frmStorage->SetHeaterType(type);
}

// Passing null unchecks both buttons, since neither equals it. outletChosen can call this to undo
// a choice without being run again, because setChecked does not emit buttonClicked.
void TfrmHotwater::setOutlet(QAbstractButton* button) {
    // With no choice both buttons are unchecked, which an exclusive group does not allow.
    outlets_->setExclusive(false);
    rbShowers->setChecked(button == rbShowers);
    rbBath->setChecked(button == rbBath);
    outlets_->setExclusive(true);
}

// Brings the shower and bath widgets in line with what current_ stores. It runs on loading and
// again after applying, when the stored flags may have changed.
void TfrmHotwater::ShowShowerBath() {
    if (!current_) return;
    LoadingScope loading;
    chkShower->setChecked(current_->hwHasHotwaterShower);
    chkBath->setChecked(current_->hwHasHotwaterBath);
    grpShower->setVisible(current_->hwHasHotwaterShower);
    grpBath->setVisible(current_->hwHasHotwaterBath);
    // isHidden reads the group's own state, whereas isVisible would be false whenever the page
    // itself is not on screen. Shower wins when the system has both: shower and bath gives
    // rbShowers, bath alone gives rbBath, neither gives null.
    rememberedOutlet_ = !grpShower->isHidden() ? rbShowers : !grpBath->isHidden() ? rbBath : nullptr;
    setOutlet(rememberedOutlet_);
    if (current_->hwHasHotwaterShower) {
        frmShower->LoadData(*current_);
        frmShower->show();
    } else {
        frmShower->hide();
    }
}

// The check boxes decide what is shown, but the fields come from current_. Ticking a box thus
// reloads its frame from the system, and unticking only hides the frame.
void TfrmHotwater::ShowPartFrames() {
    if (!current_) return;
    if (chkSolarSystem->isChecked()) {
        frmSolar->LoadData(*current_);
        frmSolar->show();
    } else {
        frmSolar->hide();
    }
    if (chkSolidFuelBoost->isChecked()) {
        frmSolidFuel->LoadData(*current_);
        frmSolidFuel->show();
    } else {
        frmSolidFuel->hide();
    }
}

// ShowModes has to follow EnableControls, which would otherwise turn back on the fields a
// sub-frame had greyed for its mode.
void TfrmHotwater::EnableEditing() {
    for (QWidget* w : editingGroups())
        EnableControls(w);
    for (THotwaterSubFrame* frame : subFrames())
        frame->ShowModes();
}

void TfrmHotwater::DisableEditing() {
    for (QWidget* w : editingGroups())
        DisableControls(w);
}

// A null system only drops the pointer; the widgets keep their contents, and ClearData is the call
// that empties the page. For a real system the order matters: enable, fill, then disable what may
// not be edited.
void TfrmHotwater::LoadData(THotwater* system) {
    current_ = system;
    if (!system) return;
    LoadingScope loading;
    // The groups are enabled first: the sub-frames then grey what their own modes leave off.
    pnlButtons->show();
    EnableEditing();
    cmbMainHeaterType->setCurrentIndex(system->hwHeaterType);
    ShowHeaterFrame(system->hwHeaterType);
    heaterFrame(system->hwHeaterType)->LoadData(*system);
    ShowShowerBath();
    chkSolarSystem->setChecked(system->hwHasHotwaterSolar);
    chkSolidFuelBoost->setChecked(system->hwIsSolidFuelBoosted);
    ShowPartFrames();
    // Only a new system's heater can still be chosen.
    if (!Program().NewHotwaterPending) DisableControls(cmbMainHeaterType);
    // A read-only load leaves the results page as it was.
    if (!readOnly_) ShowResults(system);
    pending_ = false;
    UpdateButtons();
}

// Returns false when the heater frame refuses its fields, and then none of the assignments here
// have run. With no heater type selected (index -1) the heater part is skipped and the rest is
// still saved.
bool TfrmHotwater::SaveData(THotwater& system) {
    const int type = cmbMainHeaterType->currentIndex();
    if (type >= 0) {
        // The heater frame checks its fields before anything is written.
        if (!heaterFrame(static_cast<THWHeaterType>(type))->SaveData(system)) return false;
        system.hwHeaterType = static_cast<THWHeaterType>(type);
    }
    system.hwHasHotwaterShower = chkShower->isChecked();
    system.hwHasHotwaterBath = chkBath->isChecked();
    // The shower frame is saved whether or not the shower is ticked, unlike the solar and solid
    // fuel frames below, which are saved only when their box is ticked.
    frmShower->SaveData(system);
    system.hwHasHotwaterSolar = chkSolarSystem->isChecked();
    if (system.hwHasHotwaterSolar) frmSolar->SaveData(system);
    system.hwIsSolidFuelBoosted = chkSolidFuelBoost->isChecked();
    if (system.hwIsSolidFuelBoosted) frmSolidFuel->SaveData(system);
    return true;
}

// Dropping current_ first makes the handlers that test it do nothing while the widgets are reset.
// The caller's system is not written to, so unsaved edits are lost.
void TfrmHotwater::ClearData() {
    current_ = nullptr;
    LoadingScope loading;
    cmbMainHeaterType->setCurrentIndex(-1);
    for (THotwaterSubFrame* frame : subFrames()) {
        frame->ClearData();
        frame->hide();
    }
    rememberedOutlet_ = nullptr;
    setOutlet(nullptr);
    for (QCheckBox* box : {chkShower, chkBath, chkSolarSystem, chkSolidFuelBoost}) box->setChecked(false);
    DisableEditing();
    pending_ = false;
    UpdateButtons();
}

// Editing is disabled after LoadData because LoadData shows the button panel and enables every
// group. readOnly_ is set only for the length of this call, and the disabled controls are what
// remains afterwards.
void TfrmHotwater::LoadDataReadOnly(THotwater* system) {
    readOnly_ = true;
    LoadData(system);
    pnlButtons->hide();
    DisableEditing();
    DisableControls(cmbMainHeaterType);
    readOnly_ = false;
}

// ---- editing ----

void TfrmHotwater::UpdateButtons() {
    btnApply->setEnabled(pending_);
    btnCancel->setEnabled(pending_);
    btnHelp->setEnabled(true);
}

// Follows the type selected in the list, not the one stored in the system, so help matches an
// unsaved choice. Gas storage gives 8060, and an empty selection (index -1) falls to the default,
// 8010.
int TfrmHotwater::HelpContextForHeater() const {
    switch (cmbMainHeaterType->currentIndex()) {
        case hwhtElecHeatPump: return 8020;
        case hwhtElecInstant: return 8030;
        case hwhtElecStorage: return 8040;
        case hwhtGasInstant: return 8050;
        case hwhtGasStorage: return 8060;
        case hwhtOil: return 8070;
        case hwhtSolidFuel: return 8080;
        default: return 8010;
    }
}

// The common end of an edit. onChanged_ is called on each change, not just the first, and an empty
// callback is skipped.
void TfrmHotwater::DataWasChanged() {
    if (Program().IsLoading) return;
    if (onChanged_) onChanged_();
    pending_ = true;
    UpdateButtons();
}

// Serves both boxes, so it tests the shower box whichever one was toggled. Ticking the bath while
// the shower is on therefore reloads the shower frame from current_.
void TfrmHotwater::showerOrBathTicked() {
    if (Program().IsLoading) return;
    if (current_) {
        if (chkShower->isChecked()) {
            frmShower->LoadData(*current_);
            frmShower->show();
        } else {
            // SaveData still saves the shower frame when the shower is off, so the rating tick is
            // cleared here and not left set behind a hidden frame.
            frmShower->chkIsWELSRated->setChecked(false);
            frmShower->hide();
        }
    }
    DataWasChanged();
}

// Asks the rules whether the outlet may change, given how many systems in the owning list already
// serve showers and baths. The groups and boxes are then set from the radio buttons, so a refused
// choice falls back to the remembered one by the same path.
void TfrmHotwater::outletChosen(QAbstractButton* button) {
    if (!current_) return;
    if (!readOnly_) {
        const THotwaters* list = current_->OwnerList();
        // A system that belongs to no list is judged with both counts at 0.
        const int showers = list ? list->CountShowerSystems() : 0;
        const int baths = list ? list->CountBathSystems() : 0;
        const auto outlet = button == rbBath ? HotwaterOutlet::Bath : HotwaterOutlet::Showers;
        if (auto refusal = ShowerOrBathRefusal(outlet, showers, baths)) {
            UI().MessageDlg("", *refusal, MsgDlgType::Information, mbOK);
            setOutlet(rememberedOutlet_);
        } else {
            rememberedOutlet_ = button;
        }
    }
    grpShower->setVisible(rbShowers->isChecked());
    grpBath->setVisible(rbBath->isChecked());
    // Setting a box emits toggled only if its state changes. Going from Showers to Bath unticks
    // one and ticks the other, so showerOrBathTicked runs twice and marks the page changed; boxes
    // that already match cause no edit.
    chkShower->setChecked(!grpShower->isHidden());
    chkBath->setChecked(!grpBath->isHidden());
}

// Shows the frame for the new type without loading it from current_. The system keeps its old type
// until SaveData writes the new one.
void TfrmHotwater::heaterTypeChosen(int index) {
    if (Program().IsLoading || index < 0) return;
    {
        // The flag is raised only around ShowHeaterFrame and then returns to its earlier value, so
        // a system that was already new stays marked as new.
        const bool before = Program().NewHotwaterPending;
        Program().NewHotwaterPending = true;
        ShowHeaterFrame(static_cast<THWHeaterType>(index));
        Program().NewHotwaterPending = before;
    }
    DataWasChanged();
}

// With onApply_ set the owner does the saving and SaveData is not called from here. Either way a
// false result returns early, leaving pending_ set and the edits on the page to be corrected.
void TfrmHotwater::btnApplyClick() {
    if (!current_) return;
    if (onApply_) {
        if (!onApply_()) return;
    } else if (!SaveData(*current_)) {
        return;
    }
    if (onChanged_) onChanged_();
    // Applying settles the heater type, so the list is locked as it is when LoadData shows an
    // existing system.
    DisableControls(cmbMainHeaterType);
    pending_ = false;
    UpdateButtons();
    ShowShowerBath();
}

// Restores nothing itself: bringing back the stored values is left to onCancel_. pending_ is
// cleared after both callbacks, so a change they report does not leave the buttons enabled.
void TfrmHotwater::btnCancelClick() {
    if (onCancel_) onCancel_();
    if (onChanged_) onChanged_();
    pending_ = false;
    UpdateButtons();
}

void TfrmHotwater::btnHelpClick() { Help().Help({HelpCommand::Context, HelpContextForHeater(), {}}); }

// Runs before the grid moves its selection and may veto the move. With nothing pending, no system
// or a load under way, the move is allowed without saving. It calls SaveData directly, not
// onApply_.
void TfrmHotwater::SelectCellHandler(TSortGrid*, bool& canSelect) {
    canSelect = true;
    if (!pending_ || Program().IsLoading || !current_) return;
    // The row being left still holds the system shown: its edits are written before the move, and
    // a refused field keeps the row.
    if (!SaveData(*current_)) {
        canSelect = false;
        return;
    }
    // Cleared before onChanged_, so if the callback leads back into this handler the edits are not
    // saved a second time.
    pending_ = false;
    if (onChanged_) onChanged_();
    UpdateButtons();
}

}  // namespace zor
