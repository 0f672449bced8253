/*
 * Builds the entry frames for one hot-water system and moves its values between controls and
 * model. Heater frames assemble themselves from shared row builders, most of which also register a
 * binding in fields_, so one Fill and one Write serve those rows, while the shower, solar and
 * booster frames copy their members by hand. A frame is meant to be cleared first and then loaded,
 * because some loads leave a cleared default standing; the storage frame also needs its heater
 * type set before loading. Program-made changes run under a LoadingScope, and Changed stays silent
 * while the program is loading, so what reaches onDataChange is the user's edits. SaveData returns
 * false when a field refuses its value, and the derived frames then write nothing more.
 */
#include "hotwater/hotwaterframes.h"

#include <QAbstractButton>
#include <cmath>

#include "config/globals.h"
#include "hotwater/hotwaterrules.h"
#include "hotwater/hotwatertables.h"
#include "platform/clock.h"
#include "platform/userinterface.h"

namespace zor {

namespace {

// Serves both as the upper limit of open-ended year fields and as the year a cleared frame shows.
int clockYear() { return Clock::now().year; }

// A drop-down list bound to an enumeration member: the entry of the member's ordinal is chosen, and
// the member is written only while an entry is chosen.
template <class E>
BoundField<THotwater> listField(QComboBox* list, E THotwater::*member) {
    // The list index is used directly as the enumeration's ordinal, so the entries must stand in
    // the order of the enumeration. Reordering one without the other would show and store the
    // wrong member.
    return {list, ExitRule::None,
            [list, member](const THotwater& m) { list->setCurrentIndex(static_cast<int>(m.*member)); },
            {},
            [list, member](THotwater& m) {
                // An index of -1 means nothing is chosen; the member then keeps its stored value
                // and no invalid ordinal is cast.
                if (list->currentIndex() >= 0) m.*member = static_cast<E>(list->currentIndex());
            }};
}

// The entry whose text is the value rounded to a whole number; none when no entry shows it.
void chooseByNumber(QComboBox* list, float value) {
    // A value of 44.6 rounds to 45 and selects the entry "45". When no entry matches, findText
    // returns -1, which leaves the list blank, and a save that tests for a chosen entry then keeps
    // the odd value.
    list->setCurrentIndex(list->findText(QString::number(static_cast<long>(std::lround(value))), Qt::MatchExactly));
}

}  // namespace

// ---- the sub-frames' base ----

THotwaterSubFrame::THotwaterSubFrame(QWidget* parent, const char* name) : TfrmZorBase(parent) {
    setObjectName(QString::fromUtf8(name));
    // Scroll bars are not needed because FitToRows makes the frame as tall as its rows.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_ = new QGridLayout(client());
    grid_->setContentsMargins(4, 2, 4, 2);
    grid_->setHorizontalSpacing(8);
    grid_->setVerticalSpacing(3);
    // Captions, controls and units take columns 0 to 2. The empty column 3 takes the spare width,
    // so those three stay together at the left when the frame is widened.
    grid_->setColumnMinimumWidth(0, 170);
    grid_->setColumnMinimumWidth(1, 150);
    grid_->setColumnStretch(3, 1);
}

// Takes the height from the layout's size hint, which leaves out hidden widgets. It must therefore
// run after the last row is added and again whenever rows are shown or hidden.
void THotwaterSubFrame::FitToRows() {
    client()->adjustSize();
    setFixedHeight(client()->sizeHint().height());
    setMinimumWidth(client()->sizeHint().width());
}

QComboBox* THotwaterSubFrame::List(const char* name, std::initializer_list<const char*> entries) {
    QComboBox* list = MakeList(client(), name);
    for (const char* entry : entries) list->addItem(QString::fromUtf8(entry));
    return list;
}

TSpinField* THotwaterSubFrame::Spin(const char* name, int decimals, double minValue, double maxValue, double step) {
    TSpinField* field = MakeSpinField(client(), QString::fromUtf8(name), SpinLimits{decimals, minValue, maxValue, step, 0});
    field->setFixedWidth(100);
    // As on every module page: the program's own values show as written, and a typed value outside
    // the range that the frame does not answer itself is brought to the nearer end with a beep.
    field->SetModuleBehaviour(true);
    return field;
}

QCheckBox* THotwaterSubFrame::Box(const char* name, const QString& caption) { return MakeCheck(client(), name, caption); }

// A list reports through activated, which Qt emits for the user's choice only. The toggled signal
// of a button also fires when the program sets it, which is why Changed has to test for loading. A
// control of another kind is left unconnected.
void THotwaterSubFrame::Wire(QWidget* control) {
    if (auto* spin = qobject_cast<TSpinField*>(control))
        connect(spin, &TSpinField::textChanged, this, [this] { Changed(); });
    else if (auto* list = qobject_cast<QComboBox*>(control))
        connect(list, &QComboBox::activated, this, [this] { Changed(); });
    else if (auto* box = qobject_cast<QAbstractButton*>(control))
        connect(box, &QAbstractButton::toggled, this, [this] { Changed(); });
}

void THotwaterSubFrame::Changed() {
    // Without this test, filling the controls from a system would already count as an edit of it.
    if (Program().IsLoading) return;
    if (onDataChange) onDataChange();
}

// Gathers caption, control and unit of the row added last, so that a whole row can be hidden
// together. It follows lastRow_, so it must be called before the next row is added; empty cells
// are passed over.
std::vector<QWidget*> THotwaterSubFrame::LastRowWidgets() const {
    std::vector<QWidget*> widgets;
    for (int column = 0; column < 3; ++column)
        if (QLayoutItem* item = grid_->itemAtPosition(lastRow_, column))
            if (item->widget()) widgets.push_back(item->widget());
    return widgets;
}

// ---- the heater frames' shared rows ----

void TfrmHotwaterHeater::LoadData(const THotwater& system) { fields_.Fill(system); }

// Passes on the result of the bound fields. Derived frames call this before writing their own
// members and stop at false.
bool TfrmHotwaterHeater::SaveData(THotwater& system) { return fields_.Write(system); }

// Like the other row builders, this creates the control, keeps its pointer and binds it to a
// member. A frame that leaves a row out keeps a null pointer for it, which ClearShared relies on.
QCheckBox* TfrmHotwaterHeater::CentralHeatingRow() {
    chkCentralHeating = Row({}, Box("chkCentralHeating", QStringLiteral("Connected to Central Heating")));
    fields_.Check(chkCentralHeating, &THotwater::hwIsConnectedToCentralHeating);
    return chkCentralHeating;
}

QComboBox* TfrmHotwaterHeater::DistributionRow() {
    cmbDistribution = Row(QStringLiteral("Distribution Type:"), List("cmbDistribution", gHWDistributionNames));
    fields_.Add(listField(cmbDistribution, &THotwater::hwDistributionType));
    return cmbDistribution;
}

QComboBox* TfrmHotwaterHeater::InsulationRow() {
    cmbInsulation = Row(QStringLiteral("Pipe Insulation:"), List("cmbInsulation", gHWInsulationNames));
    fields_.Add(listField(cmbInsulation, &THotwater::hwInsulationGrade));
    return cmbInsulation;
}

// The storage frame also reads this field to pick the table row for gas storage, so its value
// matters beyond its own member.
TSpinField* TfrmHotwaterHeater::TankVolumeRow() {
    spnTankVolume = Row(QStringLiteral("Tank Volume:"), Spin("spnTankVolume", 0, 0, 10000, 50), QStringLiteral("L"));
    fields_.Spin(spnTankVolume, &THotwater::hwTankVolume);
    return spnTankVolume;
}

QComboBox* TfrmHotwaterHeater::LocationRow() {
    cmbLocation = Row(QStringLiteral("Tank Location:"), List("cmbLocation", gHWTankLocationNames));
    fields_.Add(listField(cmbLocation, &THotwater::hwLocation));
    return cmbLocation;
}

// The caller gives the maximum because the scale differs by family: 1 for electric instantaneous
// heaters, 15 for the gas and storage frames.
TSpinField* TfrmHotwaterHeater::EfficiencyRow(double maximum, const QString& hint) {
    spnEfficiency =
        Row(QStringLiteral("Conversion Efficiency:"), Spin("spnEfficiency", 2, 0, maximum, 0.01), {}, hint);
    TSpinField* field = spnEfficiency;
    // A stored 0 means "the table's efficiency": the field keeps the table value it was cleared to.
    fields_.Add({field, ExitRule::KeepInRange,
                 [field](const THotwater& m) {
                     // Nothing is set for a stored 0, so the frame must have been cleared and
                     // given its table value before loading. Otherwise the number of the
                     // previously shown system would remain in the field.
                     if (m.hwConversionEfficiency != 0) field->SetValue(m.hwConversionEfficiency);
                 },
                 {},
                 [field](THotwater& m) {
                     m.hwConversionEfficiency = FieldBinding<THotwater>::SpinNumber<float>(field);
                 }});
    return spnEfficiency;
}

// Bound with two functions instead of a member because reading goes through the system's getter
// while writing goes straight to the stored wattage.
TSpinField* TfrmHotwaterHeater::WattageRow(const QString& hint) {
    spnWattage = Row(QStringLiteral("Control System Wattage:"), Spin("spnWattage", 0, 0, 10000), QStringLiteral("W"),
                     hint);
    fields_.Spin<float>(
        spnWattage, [](const THotwater& m) { return m.GethwControlSystemWattage(); },
        [](THotwater& m, float value) { m.hwControlSystemWattage = value; });
    return spnWattage;
}

TSpinField* TfrmHotwaterHeater::StartupLossRow() {
    spnStartupLoss = Row(QStringLiteral("Startup loss per firing:"), Spin("spnStartupLoss", 0, 0, 9999),
                         QStringLiteral("KJ"),
                         QStringLiteral("Set to \"0\" to activate Kelvra calculation using default values "));
    fields_.Spin(spnStartupLoss, &THotwater::hwInstantHeaterStartupLossPerFiring);
    return spnStartupLoss;
}

// Bound to the gas source alone. The storage frame builds its own fuel list because there the
// target member depends on the heater type.
QComboBox* TfrmHotwaterHeater::GasFuelRow() {
    cmbFuel = Row(QStringLiteral("Fuel Source:"), List("cmbFuel", gHWGasSourceNames));
    fields_.Add(listField(cmbFuel, &THotwater::hwGasSource));
    return cmbFuel;
}

QComboBox* TfrmHotwaterHeater::TariffRow() {
    cmbTariff = Row(QStringLiteral("Tariff Used:"), List("cmbTariff", gHWTariffNames));
    fields_.Add(listField(cmbTariff, &THotwater::hwTariff));
    return cmbTariff;
}

QCheckBox* TfrmHotwaterHeater::CylinderWrapRow() {
    chkCylinderWrap = Row({}, Box("chkCylinderWrap", QStringLiteral("Cylinder Wrap Fitted:")));
    fields_.Check(chkCylinderWrap, &THotwater::hwHasCylinderWrapFitted);
    return chkCylinderWrap;
}

// A last year of 0 stands for the current year, read once when the frame is built. YearRow(1900,
// 0) thus accepts 1900 up to this year, while YearRow(1950, 2020) has a fixed end.
TSpinField* TfrmHotwaterHeater::YearRow(int first, int last) {
    spnYear = Row(QStringLiteral("Year Of Manufacture:"), Spin("spnYear", 0, first, last ? last : clockYear()));
    fields_.Spin(spnYear, &THotwater::hwYearOfManufacture);
    return spnYear;
}

// Sets the starting values of whichever shared rows the frame has; each pointer is tested because
// no row is guaranteed. It puts the efficiency at 0, so a frame that shows the table's efficiency
// must look it up after this call, not before.
void TfrmHotwaterHeater::ClearShared() {
    LoadingScope loading;
    for (QComboBox* list : {cmbDistribution, cmbInsulation, cmbTariff})
        if (list) list->setCurrentIndex(0);
    if (cmbFuel) cmbFuel->setCurrentIndex(0);
    if (cmbLocation) cmbLocation->setCurrentIndex(hwtlOutdoors);
    if (spnTankVolume) spnTankVolume->SetValue(180);
    for (QCheckBox* box : {chkCentralHeating, chkCylinderWrap})
        if (box) box->setChecked(false);
    for (TSpinField* field : {spnEfficiency, spnWattage, spnStartupLoss})
        if (field) field->SetValue(0);
    if (spnYear) spnYear->SetValue(clockYear());
}

// When the table has no such row, or the frame has no efficiency field, nothing changes, and a
// field just cleared stays at 0.
void TfrmHotwaterHeater::EfficiencyFromTable(const std::string& key) {
    if (const THotwaterMaintRate* row = FindMaintRateRow(key); row && spnEfficiency) {
        LoadingScope loading;
        spnEfficiency->SetValue(row->Efficiency);
    }
}

// ---- heat pump ----

TfrmHotwaterElecPump::TfrmHotwaterElecPump(QWidget* parent) : TfrmHotwaterHeater(parent, "frmHotwaterElecPump") {
    // The calls run in the order in which the rows appear, and the tab chain below repeats that
    // order. A row added or moved here has to be moved there too.
    CentralHeatingRow();
    DistributionRow();
    InsulationRow();
    TankVolumeRow();
    LocationRow();
    YearRow(1900, 0);
    chkRated = Row({}, Box("chkRated", QStringLiteral("Performance Rated Using AS/NZS 4234")));
    spnAssumedLoad = Row(QStringLiteral("Assumed Load:"), Spin("spnAssumedLoad", 2, 0, 100), QStringLiteral("MJ per day"));
    spnDisplacedEnergy = Row(QStringLiteral("Displaced Energy:"), Spin("spnDisplacedEnergy", 2, 0, 20000));
    cmbDisplacedUnit = List("cmbDisplacedUnit", gHWEnergyUnitNames);
    // Placed by hand in the unit column of the displaced energy row. This must directly follow
    // that row, since lastRow_ points at the latest one, and the list needs its own Wire call for
    // its changes to be reported.
    grid_->addWidget(cmbDisplacedUnit, lastRow_, 2);
    Wire(cmbDisplacedUnit);
    connect(chkRated, &QCheckBox::toggled, this, [this](bool rated) { rated ? ShowRatedFields() : HideRatedFields(); });
    ChainTabOrder({chkCentralHeating, cmbDistribution, cmbInsulation, spnTankVolume, cmbLocation, spnYear, chkRated,
                   spnAssumedLoad, spnDisplacedEnergy, cmbDisplacedUnit});
    // The toggled signal comes only when the tick changes, so the unticked starting state has to
    // be applied here.
    HideRatedFields();
    FitToRows();
}

void TfrmHotwaterElecPump::ShowRatedFields() {
    for (QWidget* w : std::initializer_list<QWidget*>{spnAssumedLoad, spnDisplacedEnergy, cmbDisplacedUnit})
        EnableControls(w);
}

// The greyed fields keep their numbers, so ticking the box again brings them back as they were.
void TfrmHotwaterElecPump::HideRatedFields() {
    for (QWidget* w : std::initializer_list<QWidget*>{spnAssumedLoad, spnDisplacedEnergy, cmbDisplacedUnit})
        DisableControls(w);
}

// Works out the greying from the tick alone and touches no values, so it can be repeated whenever
// the controls' enabled state has been changed from elsewhere.
void TfrmHotwaterElecPump::ShowModes() { chkRated->isChecked() ? ShowRatedFields() : HideRatedFields(); }

void TfrmHotwaterElecPump::LoadData(const THotwater& system) {
    TfrmHotwaterHeater::LoadData(system);
    LoadingScope loading;
    chkRated->setChecked(system.hwsIsStandardRated);
    spnAssumedLoad->SetValue(system.hwsAssumedLoad);
    spnDisplacedEnergy->SetValue(system.hwsDisplacedEnergy);
    cmbDisplacedUnit->setCurrentIndex(system.hwsDisplacedEnergyUnit);
    // Applied directly because setChecked emits nothing when the box already has that state, as
    // when one rated system is loaded after another.
    system.hwsIsStandardRated ? ShowRatedFields() : HideRatedFields();
}

// The shared fields go first. If one of them refuses, the rating members below stay as they were.
bool TfrmHotwaterElecPump::SaveData(THotwater& system) {
    if (!TfrmHotwaterHeater::SaveData(system)) return false;
    system.hwsIsStandardRated = chkRated->isChecked();
    // An unrated pump keeps its earlier load, energy and unit in the system, unlike the solar
    // frame, which sets load and energy to 0 when the rating is unticked.
    if (system.hwsIsStandardRated) {
        system.hwsAssumedLoad = FieldBinding<THotwater>::SpinNumber<float>(spnAssumedLoad);
        system.hwsDisplacedEnergy = FieldBinding<THotwater>::SpinNumber<float>(spnDisplacedEnergy);
        if (cmbDisplacedUnit->currentIndex() >= 0)
            system.hwsDisplacedEnergyUnit = static_cast<THWEnergyUnit>(cmbDisplacedUnit->currentIndex());
    }
    return true;
}

void TfrmHotwaterElecPump::ClearData() {
    ClearShared();
    LoadingScope loading;
    chkRated->setChecked(false);
    spnAssumedLoad->SetValue(0);
    spnDisplacedEnergy->SetValue(0);
    // No unit is shown on a cleared frame. Saving a rated pump in that state keeps the unit
    // already stored.
    cmbDisplacedUnit->setCurrentIndex(-1);
    HideRatedFields();
}

// ---- electric instantaneous ----

TfrmHotwaterElecInstant::TfrmHotwaterElecInstant(QWidget* parent)
    : TfrmHotwaterHeater(parent, "frmHotwaterElecInstant") {
    DistributionRow();
    InsulationRow();
    // The efficiency here is a fraction from 0 to 1, moving in steps of 0.01.
    EfficiencyRow(1);
    StartupLossRow();
    YearRow(0, 9999);
    ChainTabOrder({cmbDistribution, cmbInsulation, spnEfficiency, spnStartupLoss, spnYear});
    FitToRows();
}

// The order matters: ClearShared puts the efficiency at 0, then the table's value replaces it.
// LoadData leaves that value standing for a system whose stored efficiency is 0.
void TfrmHotwaterElecInstant::ClearData() {
    ClearShared();
    EfficiencyFromTable(gHWHeaterTypeNames[hwhtElecInstant]);
}

// ---- electric storage ----

TfrmHotwaterElecStorage::TfrmHotwaterElecStorage(QWidget* parent)
    : TfrmHotwaterHeater(parent, "frmHotwaterElecStorage") {
    CentralHeatingRow();
    TankVolumeRow();
    LocationRow();
    TariffRow();
    DistributionRow();
    InsulationRow();
    YearRow(1900, 0);
    CylinderWrapRow();
    ChainTabOrder({chkCentralHeating, spnTankVolume, cmbLocation, cmbTariff, cmbDistribution, cmbInsulation, spnYear,
                   chkCylinderWrap});
    FitToRows();
}

// This frame has no efficiency row, so clearing needs no table lookup.
void TfrmHotwaterElecStorage::ClearData() { ClearShared(); }

// ---- gas instantaneous ----

TfrmHotwaterGasInstant::TfrmHotwaterGasInstant(QWidget* parent) : TfrmHotwaterHeater(parent, "frmHotwaterGasInstant") {
    DistributionRow();
    InsulationRow();
    EfficiencyRow(15, QStringLiteral("Ranges From 0 To 15"));
    WattageRow();
    GasFuelRow();
    StartupLossRow();
    YearRow(1950, 2020);
    ChainTabOrder({cmbDistribution, cmbInsulation, spnEfficiency, spnWattage, cmbFuel, spnStartupLoss, spnYear});
    FitToRows();
}

// Clears first and then looks up the table, for the same reason as the electric instantaneous
// frame: a stored 0 relies on the number left here.
void TfrmHotwaterGasInstant::ClearData() {
    ClearShared();
    EfficiencyFromTable(gHWHeaterTypeNames[hwhtGasInstant]);
}

// ---- gas storage, oil and solid fuel ----

TfrmHotwaterStorage::TfrmHotwaterStorage(QWidget* parent) : TfrmHotwaterHeater(parent, "frmHotwaterStorage") {
    CentralHeatingRow();
    DistributionRow();
    InsulationRow();
    TankVolumeRow();
    LocationRow();
    EfficiencyRow(15);
    WattageRow(QStringLiteral("Set to \"0\" to activate Kelvra calculation using default value 5 W"));
    cmbFuel = Row(QStringLiteral("Fuel Source:"), List("cmbFuel", gHWGasSourceNames));
    // The fuel's property follows the heater type.
    fields_.Add({cmbFuel, ExitRule::None,
                 [this](const THotwater& m) {
                     // type_ is read when the binding runs, not when it is made, so one list
                     // serves three members. SetHeaterType has to come before LoadData, or the
                     // index would be taken from one fuel enumeration and applied to the entries
                     // of another.
                     const int fuel = type_ == hwhtOil         ? static_cast<int>(m.hwOilSource)
                                      : type_ == hwhtSolidFuel ? static_cast<int>(m.hwSolidFuelSource)
                                                               : static_cast<int>(m.hwGasSource);
                     cmbFuel->setCurrentIndex(fuel);
                 },
                 {},
                 [this](THotwater& m) {
                     const int fuel = cmbFuel->currentIndex();
                     // With no fuel chosen, none of the three members is written. Otherwise only
                     // the one belonging to the current type changes and the other two keep their
                     // values.
                     if (fuel < 0) return;
                     if (type_ == hwhtOil)
                         m.hwOilSource = static_cast<THWOilSourceType>(fuel);
                     else if (type_ == hwhtSolidFuel)
                         m.hwSolidFuelSource = static_cast<THWSolidFuelSourceType>(fuel);
                     else
                         m.hwGasSource = static_cast<THWGasSourceType>(fuel);
                 }});
    // The range starts out as the one for kW and is set anew whenever the unit changes, since the
    // maximum depends on the unit.
    spnMaintenanceRate =
        Row(QStringLiteral("Maintenance Rate:"), Spin("spnMaintenanceRate", 2, 0, MaintenanceRateMaximum(hwrutkW), 0.01),
            {}, QStringLiteral("Set to \"0\" to activate Kelvra calculation using default value"));
    cmbMaintenanceUnit = List("cmbMaintenanceUnit", gHWRateUnitNames);
    grid_->addWidget(cmbMaintenanceUnit, lastRow_, 2);
    // Connected to unitChosen instead of being wired, because the range must follow the new unit
    // before the change is reported. unitChosen calls Changed itself.
    connect(cmbMaintenanceUnit, &QComboBox::activated, this, [this] { unitChosen(); });
    // A rate typed past the unit's maximum is answered with the range message, not a silent clamp.
    connect(spnMaintenanceRate, &TSpinField::invalidEntry, this, [this] { CheckMaintenanceRate(); });
    YearRow(1900, 0);
    ChainTabOrder({chkCentralHeating, cmbDistribution, cmbInsulation, spnTankVolume, cmbLocation, spnEfficiency,
                   spnWattage, cmbFuel, spnMaintenanceRate, cmbMaintenanceUnit, spnYear});
    FitToRows();
}

// A blank list counts as kW, the same unit the frame is cleared to, so the range and the
// conversions have a unit to work with.
THWRateUnitType TfrmHotwaterStorage::unit() const {
    const int index = cmbMaintenanceUnit->currentIndex();
    return index < 0 ? hwrutkW : static_cast<THWRateUnitType>(index);
}

// Runs when an entry is invalid, when the unit changes and before a save. A refused rate brings up
// the message and is replaced by the unit's maximum, and the false result stops the save, so the
// user sees the replaced number before it can be stored.
bool TfrmHotwaterStorage::CheckMaintenanceRate() {
    const double value = spnMaintenanceRate->Value();
    const std::optional<std::string> refusal = MaintenanceRateRefusal(value, unit());
    if (!refusal) return true;
    UI().MessageDlg("", *refusal, MsgDlgType::Error, mbOK);
    spnMaintenanceRate->SetValue(MaintenanceRateMaximum(unit()));
    return false;
}

// Oil offers no choice of fuel to the user, so its list is greyed again here; for the other types
// nothing is altered.
void TfrmHotwaterStorage::ShowModes() {
    if (type_ == hwhtOil) DisableControls(cmbFuel);
}

void TfrmHotwaterStorage::unitChosen() {
    // The number shown stays as it is; only the maximum follows the unit, and the number is checked
    // against it.
    spnMaintenanceRate->SetRange(0, MaintenanceRateMaximum(unit()));
    CheckMaintenanceRate();
    // Reported even when the rate was refused, because the unit itself has changed.
    Changed();
}

void TfrmHotwaterStorage::LoadData(const THotwater& system) {
    TfrmHotwaterHeater::LoadData(system);
    LoadingScope loading;
    // A stored 0 shows the table's efficiency for this tank: the heater's row was looked up before
    // the tank's volume was shown, which picks the wrong gas storage row for a tank of 200 L or more.
    if (system.hwConversionEfficiency == 0)
        if (const THotwaterMaintRate* row = system.MaintRateRow()) spnEfficiency->SetValue(row->Efficiency);
    cmbMaintenanceUnit->setCurrentIndex(system.hwMaintenanceRateUnit);
    // Unit, range and value are set in this order. The range has to fit the system's unit before
    // the rate converted to that unit is put in, or it would be measured against the limit of the
    // system shown before.
    spnMaintenanceRate->SetRange(0, MaintenanceRateMaximum(system.hwMaintenanceRateUnit));
    spnMaintenanceRate->SetValue(MaintenanceRateShown(system.hwMaintenanceRate, system.hwMaintenanceRateUnit));
}

bool TfrmHotwaterStorage::SaveData(THotwater& system) {
    // Checked before anything is written, so a refused rate leaves the whole system untouched.
    if (!CheckMaintenanceRate()) return false;
    if (!TfrmHotwaterHeater::SaveData(system)) return false;
    system.hwMaintenanceRateUnit = unit();
    // Converts the number from the unit shown back to the stored scale, the reverse of
    // MaintenanceRateShown in LoadData. Unit and rate are written together so that they keep
    // matching.
    system.hwMaintenanceRate = static_cast<float>(MaintenanceRateStored(spnMaintenanceRate->Value(), unit()));
    return true;
}

// Returns to kW with its range before the rate is zeroed. The tank volume set by ClearShared, 180
// L, is also what a following SetHeaterType uses for its lookup.
void TfrmHotwaterStorage::ClearData() {
    ClearShared();
    LoadingScope loading;
    cmbMaintenanceUnit->setCurrentIndex(hwrutkW);
    spnMaintenanceRate->SetRange(0, MaintenanceRateMaximum(hwrutkW));
    spnMaintenanceRate->SetValue(0);
}

// Refills the fuel list for the type and puts the table's efficiency and maintenance rate in the
// fields. It overwrites what they show, so it belongs after ClearData and before LoadData, which
// then brings in the system's own values.
void TfrmHotwaterStorage::SetHeaterType(THWHeaterType type) {
    type_ = type;
    LoadingScope loading;
    // The three fuel enumerations have different entries, so the list is rebuilt each time and
    // starts at the first one.
    cmbFuel->clear();
    if (type == hwhtOil)
        for (const char* fuel : gHWOilSourceNames) cmbFuel->addItem(QString::fromUtf8(fuel));
    else if (type == hwhtSolidFuel)
        for (const char* fuel : gHWSolidFuelSourceNames) cmbFuel->addItem(QString::fromUtf8(fuel));
    else
        for (const char* fuel : gHWGasSourceNames) cmbFuel->addItem(QString::fromUtf8(fuel));
    cmbFuel->setCurrentIndex(0);
    // The enabling branch is needed because the same frame may have been greyed for oil before.
    type == hwhtOil ? DisableControls(cmbFuel) : EnableControls(cmbFuel);
    const std::string name = gHWHeaterTypeNames[type];
    // Only gas storage has table rows that depend on tank size, so its key is made from the volume
    // shown at this moment; the other types are looked up by name alone.
    const std::string key =
        type == hwhtGasStorage ? GasStorageMaintRateKey(name, static_cast<float>(spnTankVolume->Value())) : name;
    // If the key finds no row, both fields keep what they had.
    if (const THotwaterMaintRate* row = FindMaintRateRow(key)) {
        spnEfficiency->SetValue(row->Efficiency);
        // The table gives MJ a day; the field shows the unit chosen.
        spnMaintenanceRate->SetValue(MaintenanceRateShown(row->MJperDay / 24.0, unit()));
    }
}

// ---- shower ----

TfrmHotwaterShower::TfrmHotwaterShower(QWidget* parent) : THotwaterSubFrame(parent, "frmHotwaterShower") {
    cmbSystemPressure = Row(QStringLiteral("System Pressure:"), List("cmbSystemPressure", {"Low", "Medium", "High"}));
    spnFlowRate = Row(QStringLiteral("Flow Rate:"), Spin("spnFlowRate", 1, 6, 25, 0.1), QStringLiteral("litres / minute"));
    chkHeatRecovery = Row({}, Box("chkHeatRecovery", QStringLiteral("Shower Drain Heat Recovery Unit present")));
    chkTepidWaterReturn = Row({}, Box("chkTepidWaterReturn", QStringLiteral("Tepid Water Return")));
    chkIsWELSRated = Row({}, Box("chkIsWELSRated", QStringLiteral("Is WELS Rated")));
    // The list starts at the fourth name of the table, so list index 0 is table entry 3. That
    // index, not the table's, is what is stored as the rating.
    cmbWELSRating = MakeList(client(), "cmbWELSRating");
    for (std::size_t r = 3; r < gHWShowerPressureNames.size(); ++r)
        cmbWELSRating->addItem(QString::fromUtf8(gHWShowerPressureNames[r]));
    Row(QStringLiteral("WELS Rating:"), cmbWELSRating);
    cmbWELSRating->setMinimumWidth(260);
    // Skipped while loading, since welsTicked would put the first rating or a flow of 9.5 over the
    // values being loaded.
    connect(chkIsWELSRated, &QCheckBox::toggled, this, [this] {
        if (!Program().IsLoading) welsTicked();
    });
    connect(cmbWELSRating, &QComboBox::activated, this, [this] {
        if (chkIsWELSRated->isChecked()) flowFromRating();
    });
    ChainTabOrder({cmbSystemPressure, spnFlowRate, chkHeatRecovery, chkTepidWaterReturn, chkIsWELSRated, cmbWELSRating});
    ShowManualMode();
    FitToRows();
}

// With a rating the flow is derived from it, so flow and pressure cannot be typed; ShowManualMode
// is the exact reverse.
void TfrmHotwaterShower::ShowWELSMode() {
    EnableControls(cmbWELSRating);
    DisableControls(cmbSystemPressure);
    DisableControls(spnFlowRate);
}

void TfrmHotwaterShower::ShowManualMode() {
    DisableControls(cmbWELSRating);
    EnableControls(cmbSystemPressure);
    EnableControls(spnFlowRate);
}

void TfrmHotwaterShower::ShowModes() { chkIsWELSRated->isChecked() ? ShowWELSMode() : ShowManualMode(); }

void TfrmHotwaterShower::flowFromRating() {
    // The rating is found by the text shown, not by the index. A text that names no rating leaves
    // the flow as it is.
    if (auto rating = WELSRatingOfName(ToStd(cmbWELSRating->currentText()))) spnFlowRate->SetValue(WELSFlowRate(*rating));
}

// Handles the user's tick. Ticking selects the first rating and takes its flow, so the rating must
// be set before flowFromRating runs; unticking blanks the rating and starts the flow at 9.5 litres
// a minute.
void TfrmHotwaterShower::welsTicked() {
    if (chkIsWELSRated->isChecked()) {
        cmbWELSRating->setCurrentIndex(0);
        ShowWELSMode();
    } else {
        cmbWELSRating->setCurrentIndex(-1);
        spnFlowRate->SetValue(9.5);
        ShowManualMode();
    }
    if (chkIsWELSRated->isChecked()) flowFromRating();
    Changed();
}

void TfrmHotwaterShower::LoadData(const THotwater& system) {
    const THotwaterShower& shower = *system.Shower;
    LoadingScope loading;
    chkIsWELSRated->setChecked(shower.hwsIsWELSRated);
    cmbSystemPressure->setCurrentIndex(shower.hwsSystemPressure);
    if (shower.hwsIsWELSRated) {
        cmbWELSRating->setCurrentIndex(shower.hwsWELSRating);
        ShowWELSMode();
        // A rated shower shows the flow of its rating, whatever flow is stored; only the unrated
        // branch reads the stored flow.
        flowFromRating();
    } else {
        cmbWELSRating->setCurrentIndex(-1);
        spnFlowRate->SetValue(shower.hwsFlowRate);
        ShowManualMode();
    }
    chkHeatRecovery->setChecked(shower.hwsHasHeatRecoverySystem);
    chkTepidWaterReturn->setChecked(shower.hwsHasTepidWaterReturn);
}

bool TfrmHotwaterShower::SaveData(THotwater& system) {
    THotwaterShower& shower = *system.Shower;
    shower.hwsIsWELSRated = chkIsWELSRated->isChecked();
    // The stored rating is left alone when the shower is unrated or no rating is chosen.
    if (shower.hwsIsWELSRated && cmbWELSRating->currentIndex() >= 0)
        shower.hwsWELSRating = static_cast<THWSWELSRating>(cmbWELSRating->currentIndex());
    if (cmbSystemPressure->currentIndex() >= 0)
        shower.hwsSystemPressure = static_cast<THWSSystemPressureType>(cmbSystemPressure->currentIndex());
    // A rated shower stores its table flow, which the field shows.
    shower.hwsFlowRate = FieldBinding<THotwater>::SpinNumber<float>(spnFlowRate);
    shower.hwsHasHeatRecoverySystem = chkHeatRecovery->isChecked();
    shower.hwsHasTepidWaterReturn = chkTepidWaterReturn->isChecked();
    return true;
}

void TfrmHotwaterShower::ClearData() {
    LoadingScope loading;
    chkHeatRecovery->setChecked(false);
    chkTepidWaterReturn->setChecked(false);
    cmbWELSRating->setCurrentIndex(-1);
}

// ---- solar ----

TfrmHotwaterSolar::TfrmHotwaterSolar(QWidget* parent) : THotwaterSubFrame(parent, "frmHotwaterSolar") {
    chkRated = Row({}, Box("chkRated", QStringLiteral("Performance Rated Using AS/NZS 4234")));
    spnAssumedLoad = Row(QStringLiteral("Assumed Load:"), Spin("spnAssumedLoad", 2, 0, 100), QStringLiteral("MJ per day"));
    spnDisplacedEnergy = Row(QStringLiteral("Displaced Energy:"), Spin("spnDisplacedEnergy", 2, 0, 20000));
    cmbDisplacedUnit = List("cmbDisplacedUnit", gHWSolarNames.EnergyUnit);
    grid_->addWidget(cmbDisplacedUnit, lastRow_, 2);
    Wire(cmbDisplacedUnit);
    spnCollectorArea =
        Row(QStringLiteral("Collector Area:"), Spin("spnCollectorArea", 2, 0, 10000, 0.01), QStringLiteral(" m²"));
    cmbCirculation = Row(QStringLiteral("Circulation:"), List("cmbCirculation", gHWSolarNames.Circulation));
    cmbCollectorType = Row(QStringLiteral("Collector Type:"), List("cmbCollectorType", gHWSolarNames.CollectorPlate));
    cmbSlope = Row(QStringLiteral("Collector Slope:"), List("cmbSlope", gHWSolarNames.Slopes), {},
                   QStringLiteral("Inclination from the horizontal"));
    cmbAzimuth = Row(QStringLiteral("Collector Azimuth:"), List("cmbAzimuth", gHWSolarNames.Bearings), {},
                     QStringLiteral("0 = North; 90 = East; 270 = West"));
    spnWattage = Row(QStringLiteral("Control System Wattage:"), Spin("spnWattage", 0, 0, 1000), QStringLiteral("Watts"),
                     QStringLiteral("Set to \"0\" to activate Kelvra calculation using default value"));
    chkStorage = Row({}, Box("chkStorage", QStringLiteral("Has a Storage Tank")));
    spnStorageVolume =
        Row(QStringLiteral("Tank Volume:"), Spin("spnStorageVolume", 0, 0, 10000, 50), QStringLiteral("Litres"));
    // Remembers caption, field and unit of the row just added, so that the tank rows can be hidden
    // as a whole. The call has to stand right after its own row, and likewise for the location
    // below.
    for (QWidget* w : LastRowWidgets()) storageRows_.push_back(w);
    cmbStorageLocation = Row(QStringLiteral("Tank Location:"), List("cmbStorageLocation", {"Outdoors", "Indoors"}));
    for (QWidget* w : LastRowWidgets()) storageRows_.push_back(w);
    connect(chkRated, &QCheckBox::toggled, this, [this](bool rated) { rated ? ShowRatedMode() : ShowCollectorMode(); });
    // Acts on the user's tick only, as LoadData and ClearData settle the tank rows themselves.
    // Ticking shows the loaded part's tank, or that of a newly made default part when none is
    // loaded; LoadStorage copies the values, so the temporary part need not outlive the call.
    connect(chkStorage, &QCheckBox::toggled, this, [this](bool ticked) {
        if (Program().IsLoading) return;
        if (ticked && part_)
            LoadStorage(*part_);
        else if (ticked)
            LoadStorage(*THotwaterSolar::make(nullptr, true));
        else
            ClearStorage();
    });
    ChainTabOrder({chkRated, spnAssumedLoad, spnDisplacedEnergy, cmbDisplacedUnit, spnCollectorArea, cmbCirculation,
                   cmbCollectorType, cmbSlope, cmbAzimuth, spnWattage, chkStorage, spnStorageVolume, cmbStorageLocation});
    ShowCollectorMode();
    // Starts with the tank rows hidden and also fits the height, so no separate FitToRows is
    // needed.
    ClearStorage();
}

// The rated fields and the collector fields exclude each other: a system is described either by
// its test rating or by its collector. A new field has to be added to both this method and
// ShowCollectorMode.
void TfrmHotwaterSolar::ShowRatedMode() {
    for (QWidget* w : std::initializer_list<QWidget*>{spnAssumedLoad, spnDisplacedEnergy, cmbDisplacedUnit})
        EnableControls(w);
    for (QWidget* w : std::initializer_list<QWidget*>{spnCollectorArea, cmbCirculation, cmbCollectorType, cmbSlope,
                                                      cmbAzimuth, spnWattage})
        DisableControls(w);
}

void TfrmHotwaterSolar::ShowCollectorMode() {
    for (QWidget* w : std::initializer_list<QWidget*>{spnAssumedLoad, spnDisplacedEnergy, cmbDisplacedUnit})
        DisableControls(w);
    for (QWidget* w : std::initializer_list<QWidget*>{spnCollectorArea, cmbCirculation, cmbCollectorType, cmbSlope,
                                                      cmbAzimuth, spnWattage})
        EnableControls(w);
}

void TfrmHotwaterSolar::ShowModes() { chkRated->isChecked() ? ShowRatedMode() : ShowCollectorMode(); }

// A part without a tank location is offered 180 L outdoors as a starting point, so ticking the box
// does not begin at 0 L. The frame is refitted after the rows appear, or they would be cut off.
void TfrmHotwaterSolar::LoadStorage(const THotwaterSolar& part) {
    LoadingScope loading;
    if (part.hwsLocation != hwslNone) {
        spnStorageVolume->SetValue(part.hwsStorageVolume);
        cmbStorageLocation->setCurrentIndex(part.hwsLocation == hwslIndoors ? 1 : 0);
    } else {
        spnStorageVolume->SetValue(180);
        cmbStorageLocation->setCurrentIndex(0);
    }
    for (QWidget* w : storageRows_) w->show();
    FitToRows();
}

// Hides the tank rows and shrinks the frame to match. The emptied values are not written as such,
// because an unticked box makes SaveData store a volume of 0 and no location.
void TfrmHotwaterSolar::ClearStorage() {
    LoadingScope loading;
    spnStorageVolume->SetValue(0);
    cmbStorageLocation->setCurrentIndex(-1);
    for (QWidget* w : storageRows_) w->hide();
    FitToRows();
}

void TfrmHotwaterSolar::LoadData(const THotwater& system) {
    const THotwaterSolar& part = *system.Solar;
    // Kept without ownership so that a later tick of the storage box can show this part's tank.
    // The part must stay alive until another is loaded or ClearData drops the pointer.
    part_ = &part;
    LoadingScope loading;
    chkRated->setChecked(part.hwsIsStandardRated);
    // Only the fields of the active mode are filled. The others keep what they showed, so the
    // frame should be cleared between systems.
    if (part.hwsIsStandardRated) {
        spnAssumedLoad->SetValue(part.hwsAssumedLoad);
        spnDisplacedEnergy->SetValue(part.hwsDisplacedEnergy);
        cmbDisplacedUnit->setCurrentIndex(part.hwsDisplacedEnergyUnit);
        ShowRatedMode();
    } else {
        spnCollectorArea->SetValue(part.hwsCollectionArea);
        spnWattage->SetValue(part.hwsControlSystemWattage);
        cmbCirculation->setCurrentIndex(part.hwsCirculationType);
        cmbCollectorType->setCurrentIndex(part.hwsCollectorPlate);
        chooseByNumber(cmbSlope, part.hwsCollectorSlope);
        chooseByNumber(cmbAzimuth, part.hwsCollectorBearing);
        ShowCollectorMode();
    }
    chkStorage->setChecked(part.hwsStorageVolume > 0);
    // Whether there is a tank is judged by the volume. The rows are set here because the box's own
    // handler does nothing while loading.
    part.hwsStorageVolume > 0 ? LoadStorage(part) : ClearStorage();
}

bool TfrmHotwaterSolar::SaveData(THotwater& system) {
    THotwaterSolar& part = *system.Solar;
    part.hwsIsStandardRated = chkRated->isChecked();
    if (part.hwsIsStandardRated) {
        part.hwsAssumedLoad = FieldBinding<THotwater>::SpinNumber<float>(spnAssumedLoad);
        part.hwsDisplacedEnergy = FieldBinding<THotwater>::SpinNumber<float>(spnDisplacedEnergy);
        if (cmbDisplacedUnit->currentIndex() >= 0)
            part.hwsDisplacedEnergyUnit = static_cast<THWSEnergyUnit>(cmbDisplacedUnit->currentIndex());
    } else {
        // Leaving the rating clears its two figures, so they do not linger in an unrated part. In
        // the rated branch above, the collector's members are left as stored.
        part.hwsAssumedLoad = 0;
        part.hwsDisplacedEnergy = 0;
        part.hwsCollectionArea = FieldBinding<THotwater>::SpinNumber<float>(spnCollectorArea);
        part.hwsControlSystemWattage = FieldBinding<THotwater>::SpinNumber<float>(spnWattage);
        if (cmbCirculation->currentIndex() >= 0)
            part.hwsCirculationType = static_cast<THWSCirculationType>(cmbCirculation->currentIndex());
        if (cmbCollectorType->currentIndex() >= 0)
            part.hwsCollectorPlate = static_cast<THWSCollectorPlateType>(cmbCollectorType->currentIndex());
        // A slope or azimuth that is none of the choices is kept until one is chosen.
        if (cmbSlope->currentIndex() >= 0) part.hwsCollectorSlope = cmbSlope->currentText().toFloat();
        if (cmbAzimuth->currentIndex() >= 0) part.hwsCollectorBearing = cmbAzimuth->currentText().toFloat();
    }
    if (chkStorage->isChecked()) {
        part.hwsStorageVolume = FieldBinding<THotwater>::SpinNumber<float>(spnStorageVolume);
        if (cmbStorageLocation->currentIndex() >= 0)
            part.hwsLocation = cmbStorageLocation->currentIndex() == 1 ? hwslIndoors : hwslOutdoors;
    } else {
        // Volume and location are reset together, which is how LoadData and LoadStorage recognise
        // a part without a tank.
        part.hwsStorageVolume = 0;
        part.hwsLocation = hwslNone;
    }
    return true;
}

void TfrmHotwaterSolar::ClearData() {
    // Dropped so that ticking the storage box on a cleared frame uses a default part and does not
    // reach for one that may be gone.
    part_ = nullptr;
    LoadingScope loading;
    chkRated->setChecked(false);
    spnAssumedLoad->SetValue(0);
    spnDisplacedEnergy->SetValue(0);
    cmbDisplacedUnit->setCurrentIndex(-1);
    spnCollectorArea->SetValue(0);
    spnWattage->SetValue(0);
    for (QComboBox* list : {cmbCirculation, cmbCollectorType, cmbSlope, cmbAzimuth}) list->setCurrentIndex(-1);
    chkStorage->setChecked(false);
    // Called outright because unticking the box while loading does not hide the rows.
    ClearStorage();
    ShowCollectorMode();
}

// ---- solid-fuel booster ----

TfrmHotwaterSolidFuel::TfrmHotwaterSolidFuel(QWidget* parent) : THotwaterSubFrame(parent, "frmHotwaterSolidFuel") {
    cmbFuelUsed = Row(QStringLiteral("Fuel Used:"), List("cmbFuelUsed", gHWSolidFuelSourceNames));
    FitToRows();
}

void TfrmHotwaterSolidFuel::LoadData(const THotwater& system) {
    LoadingScope loading;
    // The entries follow the order of the solid-fuel enumeration, so its ordinal serves as the
    // index, and the save casts it back.
    cmbFuelUsed->setCurrentIndex(system.hwSolidFuelBoosterFuelSource);
}

bool TfrmHotwaterSolidFuel::SaveData(THotwater& system) {
    // A cleared list has index -1, and saving then keeps the booster fuel already in the system.
    if (cmbFuelUsed->currentIndex() >= 0)
        system.hwSolidFuelBoosterFuelSource = static_cast<THWSolidFuelSourceType>(cmbFuelUsed->currentIndex());
    return true;
}

void TfrmHotwaterSolidFuel::ClearData() {
    LoadingScope loading;
    cmbFuelUsed->setCurrentIndex(-1);
}

}  // namespace zor
