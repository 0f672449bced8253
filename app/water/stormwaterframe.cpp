/*
 * Shows and edits a stormwater item on its own detail frame. LoadDetail copies the item into the
 * fields and SaveDetail copies the editable values and roof areas back, while Apply and Cancel
 * only call the OnApply and OnCancel callbacks. Every spin field reports its changes to
 * onDataChange, which sets the unsaved_ flag behind the Apply and Cancel buttons. A change to
 * either editable house roof share also runs HouseRoofCheck, which weighs the tank, drainage and
 * garden shares together and then narrows or lifts the limits of the two editable ones. Since
 * setting a value from code can raise the same signal as typing, the order of steps matters in the
 * constructor and in LoadDetail.
 */
#include "water/stormwaterframe.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "common/controls.h"
#include "common/enterapplies.h"
#include "config/globals.h"
#include "platform/helprouter.h"
#include "platform/toolkit.h"
#include "platform/userinterface.h"
#include "water/fixturerules.h"
#include "water/watersources.h"

namespace zor {

namespace {

constexpr int kHelpContext = 9280;

// Both the volumes and the runoff coefficients are written through this one formatter, so all
// read-outs share a format.
QString Text2(double value) { return QString::fromStdString(FloatToStrDec2(value)); }

}  // namespace

TfrmWatStormwater::TfrmWatStormwater(QWidget* parent) : TfrmWaterDetail(parent) {
    setObjectName(QStringLiteral("frmWatStormwater"));
    auto* column = new QVBoxLayout(client());
    auto* columns = new QHBoxLayout;
    column->addLayout(columns);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);

    // Column 3 takes the spare width, so the columns before it stay compact and the rows line up
    // on the left. The grid is returned rather than the box because the callers only need
    // somewhere to add rows.
    const auto group = [this](QVBoxLayout* side, const char* name, const QString& caption) {
        QGroupBox* box = MakeGroup(client(), name, caption);
        auto* grid = new QGridLayout(box);
        grid->setColumnStretch(3, 1);
        side->addWidget(box);
        return grid;
    };
    // The areas shown come from elsewhere and are written back as shown, so they keep every
    // decimal (decimals < 0).
    const auto spin = [this](QGridLayout* grid, const char* name, const QString& caption, const QString& unit,
                             int decimals, double max, double step, bool editable) {
        // MakeWaterSpin takes the decimals before the maximum, as this lambda does. A maximum of 0
        // goes with fields the user cannot edit, since a range of 0 to 0 sets no limit (see
        // shareExceeded).
        TSpinField* field = MakeWaterSpin(client(), name, decimals, max, step, editable);
        AddRow(grid, caption, field, unit);
        // The display-only fields are connected too, so values set from code can arrive at
        // onDataChange just like typed ones. The field pointer is captured by value because the
        // lambda outlives this call.
        connect(field, &TSpinField::textChanged, this, [this, field] { onDataChange(field); });
        return field;
    };
    const auto readout = [this](QGridLayout* grid, const char* name, const QString& caption, const QString& unit) {
        QLineEdit* edit = MakeEdit(client(), name);
        // A disabled edit takes no focus, so the read-outs need no place in the tab order below.
        edit->setReadOnly(true);
        edit->setEnabled(false);
        edit->setMaximumWidth(90);
        AddRow(grid, caption, edit, unit);
        return edit;
    };
    const QString m2 = QString::fromUtf8("m\u00b2");
    const QString percent = QStringLiteral("%");

    QGridLayout* pervious = group(left, "grpPerviousArea", QStringLiteral("Pervious Area"));
    spnAreaBrick = spin(pervious, "spnAreaBrick", QStringLiteral("Area Brick"), m2, 1, 9999, 0.1, true);
    spnAreaPaving = spin(pervious, "spnAreaPaving", QStringLiteral("Area Paving"), m2, 1, 9999, 0.1, true);
    spnAreaGravel = spin(pervious, "spnAreaGravel", QStringLiteral("Area Gravel"), m2, 1, 9999, 0.1, true);
    spnAreaConcrete = spin(pervious, "spnAreaConcrete", QStringLiteral("Area Concrete"), m2, 1, 9999, 0.1, true);
    QGridLayout* roof = group(left, "grpRoofArea", QStringLiteral("Roof Area"));
    // This field is filled through SetHouseRoofArea and not from the item, so neither LoadDetail
    // nor ClearDetail touches it.
    spnAreaHouseRoof = spin(roof, "spnAreaHouseRoof", QStringLiteral("Area House Roof"), m2, -1, 0, 1, false);
    spnAreaShedRoof = spin(roof, "spnAreaShedRoof", QStringLiteral("Area Shed Roof"), m2, -1, 0, 1, false);
    QGridLayout* impervious = group(left, "grpImperviousArea", QStringLiteral("Impervious Area "));
    spnAreaLawn = spin(impervious, "spnAreaLawn", QStringLiteral("Area Lawn"), m2, -1, 0, 1, false);
    spnAreaGarden = spin(impervious, "spnAreaGarden", QStringLiteral("Area Garden"), m2, -1, 0, 1, false);
    QGridLayout* drainage =
        group(left, "grpPercentDirectToDrainage", QStringLiteral("  Percentage directed to municipal stormwater drainage  "));
    // The limit of 100 is only the starting one. Each HouseRoofCheck that passes replaces it with
    // the maximum worked out from the shares.
    spnPercentDirectToDrainageHouseRoof =
        spin(drainage, "spnPercentDirectToDrainageHouseRoof", QStringLiteral("House Roof"), percent, 0, 100, 1, true);
    spnPercentDirectToDrainageShedRoof =
        spin(drainage, "spnPercentDirectToDrainageShedRoof", QStringLiteral("Shed Roof"), percent, 0, 0, 1, false);
    QGridLayout* garden =
        group(left, "grpPercentDirectToGardenLawn", QStringLiteral("  Percentage directed to garden / lawn  "));
    spnPercentDirectToGardenLawnHouseRoof =
        spin(garden, "spnPercentDirectToGardenLawnHouseRoof", QStringLiteral("House Roof"), percent, 0, 100, 1, true);
    spnPercentDirectToGardenLawnShedRoof =
        spin(garden, "spnPercentDirectToGardenLawnShedRoof", QStringLiteral("Shed Roof"), percent, 0, 0, 1, false);
    QGridLayout* tank = group(left, "grpPercentDirectToTank", QStringLiteral("  Percentage directed to rainwater tank  "));
    spnPercentDirectToTankHouseRoof =
        spin(tank, "spnPercentDirectToTankHouseRoof", QStringLiteral("House Roof"), percent, 0, 0, 1, false);
    spnPercentDirectToTankShedRoof =
        spin(tank, "spnPercentDirectToTankShedRoof", QStringLiteral("Shed Roof"), percent, 0, 0, 1, false);
    left->addStretch(1);

    QGridLayout* coefficients = group(right, "grpRunoffCoefficients", QStringLiteral("  Runoff coefficients   "));
    edtRunoffCoefficientBricksTiles = readout(coefficients, "edtRunoffCoefficientBricksTiles", QStringLiteral("Bricks / Tiles"), {});
    edtRunoffCoefficientPerviousPaving =
        readout(coefficients, "edtRunoffCoefficientPerviousPaving", QStringLiteral("Pervious Paving"), {});
    edtRunoffCoefficientGravel = readout(coefficients, "edtRunoffCoefficientGravel", QStringLiteral("Gravel"), {});
    edtRunoffCoefficientConcrete = readout(coefficients, "edtRunoffCoefficientConcrete", QStringLiteral("Concrete"), {});
    edtRunoffCoefficientLawn = readout(coefficients, "edtRunoffCoefficientLawn", QStringLiteral("Lawn"), {});
    edtRunoffCoefficientGarden = readout(coefficients, "edtRunoffCoefficientGarden", QStringLiteral("Garden"), {});
    edtRunoffCoefficientFirstFlush =
        readout(coefficients, "edtRunoffCoefficientFirstFlush", QStringLiteral("First Flush"), {});
    edtRunoffCoefficientRoof = readout(coefficients, "edtRunoffCoefficientRoof", QStringLiteral("Shed Roof, House Roof"), {});
    QGridLayout* figures = group(right, "grpStormwater", QStringLiteral("Stormwater"));
    spnRunoffCoefficientCarwash =
        spin(figures, "spnRunoffCoefficientCarwash", QStringLiteral("Runoff coefficient from Car Wash"), {}, 2, 0, 0.01, false);
    spnRainfallAnnual = spin(figures, "spnRainfallAnnual", QStringLiteral("Annual Rainfall"), QStringLiteral("mm"), 0, 9999, 1, false);
    const QString perDay = QStringLiteral("L / day");
    edtVolumeUsedLawn = readout(figures, "edtVolumeUsedLawn", QStringLiteral("Volume of water used on Lawn"), perDay);
    edtVolumeUsedGarden = readout(figures, "edtVolumeUsedGarden", QStringLiteral("Volume of water used on Garden"), perDay);
    edtVolumeUsedCarwash = readout(figures, "edtVolumeUsedCarwash", QStringLiteral("Volume of water used on Car Wash"), perDay);
    edtVolumeFirstflush = readout(figures, "edtVolumeFirstflush", QStringLiteral("First Flush volume"), perDay);
    edtOverflowRainwaterTank = readout(figures, "edtOverflowRainwaterTank", QStringLiteral("Overflow from Rainwater Tank"), perDay);
    edtStormwaterRunoffPerDay =
        readout(figures, "edtStormwaterRunoffPerDay", QStringLiteral("Stormwater runoff"), QStringLiteral("(L/day)"));
    right->addStretch(1);

    auto* buttons = new QHBoxLayout;
    btnApply = MakeButton(client(), "btnApply", QStringLiteral("&Apply"));
    btnCancel = MakeButton(client(), "btnCancel", QStringLiteral("&Cancel"));
    btnHelp = MakeButton(client(), "btnHelp", QStringLiteral("&Help"));
    buttons->addStretch(1);
    buttons->addWidget(btnApply);
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnHelp);
    column->addLayout(buttons);
    column->addStretch(1);

    connect(btnApply, &QPushButton::clicked, this, [this] { btnApplyClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { btnHelpClick(); });
    connect(spnPercentDirectToDrainageHouseRoof, &TSpinField::invalidEntry, this,
            [this] { spnPercentDirectToDrainageHouseRoofInvalidEntry(); });
    connect(spnPercentDirectToGardenLawnHouseRoof, &TSpinField::invalidEntry, this,
            [this] { spnPercentDirectToGardenLawnHouseRoofInvalidEntry(); });
    // Enter applies from the four areas and the two shares the user edits, nowhere else.
    InstallEnterApplies(client(), [this] {
        // Focus may sit on a child inside a spin field, such as its text editor, so the loop
        // climbs the parents until it meets a listed field. If it runs out of parents, as it does
        // from a button, nothing is applied. Returning at the first match keeps one key press to
        // one apply.
        const std::vector<QWidget*> applying = {spnAreaBrick, spnAreaPaving, spnAreaGravel, spnAreaConcrete,
                                                spnPercentDirectToDrainageHouseRoof, spnPercentDirectToGardenLawnHouseRoof};
        for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
            if (std::find(applying.begin(), applying.end(), w) != applying.end()) {
                btnApplyClick();
                return;
            }
    });
    // Only the fields the user can edit and the buttons are chained. A new editable field belongs
    // here, and in the list above if Enter is to apply from it.
    ChainTabOrder({spnAreaBrick, spnAreaPaving, spnAreaGravel, spnAreaConcrete, spnPercentDirectToDrainageHouseRoof,
                   spnPercentDirectToGardenLawnHouseRoof, btnApply, btnCancel, btnHelp});
    // This has to come after all widgets exist: setting the fields to zero can raise textChanged,
    // and onDataChange then uses the buttons and all three house roof shares.
    ClearDetail();
    updateButtons();
    resize(760, 640);
}

// ClearDetail empties exactly the edits listed here. A read-out added to the frame but not to this
// list would keep showing the figure of the previous item.
std::vector<QLineEdit*> TfrmWatStormwater::readouts() const {
    return {edtVolumeUsedLawn,
            edtVolumeUsedGarden,
            edtVolumeUsedCarwash,
            edtVolumeFirstflush,
            edtOverflowRainwaterTank,
            edtStormwaterRunoffPerDay,
            edtRunoffCoefficientBricksTiles,
            edtRunoffCoefficientPerviousPaving,
            edtRunoffCoefficientGravel,
            edtRunoffCoefficientConcrete,
            edtRunoffCoefficientLawn,
            edtRunoffCoefficientGarden,
            edtRunoffCoefficientFirstFlush,
            edtRunoffCoefficientRoof};
}

// Forgets the item before touching the fields, so nothing set to zero here can be tied to it. The
// house roof area is left out of the list on purpose of its source: it does not come from the
// item, so it must survive a clear.
void TfrmWatStormwater::ClearDetail() {
    item_ = nullptr;
    storm_ = nullptr;
    for (TSpinField* field :
         {spnAreaBrick, spnAreaPaving, spnAreaGravel, spnAreaConcrete, spnAreaShedRoof, spnAreaLawn, spnAreaGarden,
          spnPercentDirectToDrainageHouseRoof, spnPercentDirectToDrainageShedRoof, spnPercentDirectToGardenLawnHouseRoof,
          spnPercentDirectToGardenLawnShedRoof, spnPercentDirectToTankHouseRoof, spnPercentDirectToTankShedRoof,
          spnRunoffCoefficientCarwash, spnRainfallAnnual})
        field->SetValue(0);
    for (QLineEdit* edit : readouts()) edit->clear();
}

// The only place that fills the field. SaveDetail writes the shown area into the item, so the
// current area has to be set here before a save.
void TfrmWatStormwater::SetHouseRoofArea(float area) { spnAreaHouseRoof->SetValue(area); }

void TfrmWatStormwater::LoadDetail(TWater* item) {
    // A null item or one of another type gives null here. The fields and the bound item then stay
    // as they were, but the steps after the block still run.
    auto* storm = dynamic_cast<TWatStormwater*>(item);
    if (storm) {
        item_ = storm_ = storm;
        spnAreaBrick->SetValue(storm->stAreaBrick);
        spnAreaPaving->SetValue(storm->stAreaPaving);
        spnAreaGravel->SetValue(storm->stAreaGravel);
        spnAreaConcrete->SetValue(storm->stAreaConcrete);
        spnAreaShedRoof->SetValue(storm->ShedRoofArea);
        spnAreaLawn->SetValue(storm->GetstAreaLawn());
        spnAreaGarden->SetValue(storm->GetstAreaGarden());
        // The tank's share first, and both editable shares before the check runs: a check of a
        // half-filled pair would weigh one item's drainage against the garden share of the item
        // shown before.
        spnPercentDirectToTankHouseRoof->SetValue(storm->GetstPercentDirectToTankHouseRoof());
        spnPercentDirectToTankShedRoof->SetValue(storm->GetstPercentDirectToTankShedRoof());
        {
            // The blockers silence textChanged until the closing brace, so neither SetValue starts
            // a check. Say the item shown before had 60 for the garden and the new one has 20 for
            // the tank, 50 for drainage and 30 for the garden: without them, setting drainage
            // would check 20, 50 and 60 instead of 20, 50 and 30.
            const QSignalBlocker drainage(spnPercentDirectToDrainageHouseRoof);
            const QSignalBlocker garden(spnPercentDirectToGardenLawnHouseRoof);
            spnPercentDirectToDrainageHouseRoof->SetValue(storm->stPercentDirectToDrainageHouseRoof);
            spnPercentDirectToGardenLawnHouseRoof->SetValue(storm->stPercentDirectToGardenLawnHouseRoof);
        }
        // Run by hand because the signals were blocked; it also sets both limits to suit this
        // item. The result is ignored: shares that fail bring up the message and lift the limits,
        // and loading carries on.
        HouseRoofCheck(HouseRoofShare::Drainage);
        spnPercentDirectToDrainageShedRoof->SetValue(storm->stPercentDirectToDrainageShedRoof);
        spnPercentDirectToGardenLawnShedRoof->SetValue(storm->stPercentDirectToGardenLawnShedRoof);
        spnRunoffCoefficientCarwash->SetValue(storm->GetstRunoffCoefficientCarwash());
        // The field shows no decimals, so the value is rounded first, with halves going away from
        // zero: 612.5 becomes 613.
        spnRainfallAnnual->SetValue(std::round(storm->GetstRainfallAnnual()));
        edtVolumeUsedLawn->setText(Text2(storm->GetstVolumeUsedLawn()));
        edtVolumeUsedGarden->setText(Text2(storm->GetstVolumeUsedGarden()));
        edtVolumeUsedCarwash->setText(Text2(storm->GetstVolumeUsedCarwash()));
        // The tank's figures need its balance.
        for (QLineEdit* edit : {edtVolumeFirstflush, edtOverflowRainwaterTank, edtStormwaterRunoffPerDay})
            edit->setText(Text2(0));
        // The three edits were set to zero just before, so they do not keep the last item's
        // figures if this callback is not run. It captures by reference, so it must be run before
        // LoadDetail returns.
        ReadFigures([&] {
            edtVolumeFirstflush->setText(Text2(storm->GetstVolumeRainwaterFirstflush()));
            edtOverflowRainwaterTank->setText(Text2(storm->GetstVolumeRainwaterTankOverflow()));
            edtStormwaterRunoffPerDay->setText(Text2(storm->GetwaWaterUse()));
        });
        edtRunoffCoefficientBricksTiles->setText(Text2(storm->GetstRunoffCoefficientBricksTiles()));
        edtRunoffCoefficientPerviousPaving->setText(Text2(storm->GetstRunoffCoefficientPaving()));
        edtRunoffCoefficientGravel->setText(Text2(storm->GetstRunoffCoefficientGravel()));
        edtRunoffCoefficientConcrete->setText(Text2(storm->GetstRunoffCoefficientConcrete()));
        edtRunoffCoefficientLawn->setText(Text2(storm->GetstRunoffCoefficientLawn()));
        edtRunoffCoefficientGarden->setText(Text2(storm->GetstRunoffCoefficientGarden()));
        edtRunoffCoefficientFirstFlush->setText(Text2(storm->GetstRunoffCoefficientFirstFlush()));
        edtRunoffCoefficientRoof->setText(Text2(storm->GetstRunoffCoefficientRoof()));
    }
    if (!Program().IsLoading) markDataChanged();
    // Must stay after all the SetValue calls, which can set the flag through onDataChange. Reset
    // any earlier, it could leave Apply and Cancel enabled for an item nobody has edited.
    unsaved_ = false;
    updateButtons();
}

// Copies the fields without checking them; btnApplyClick checks the shares before it calls
// OnApply. An item that is null or of another type is left alone. The tank shares, lawn and garden
// areas, rainfall and coefficients are only displayed, so they are not written back.
void TfrmWatStormwater::SaveDetail(TWater* item) {
    auto* storm = dynamic_cast<TWatStormwater*>(item);
    if (!storm) return;
    item_ = storm_ = storm;
    storm->stAreaBrick = static_cast<float>(spnAreaBrick->Value());
    storm->stAreaPaving = static_cast<float>(spnAreaPaving->Value());
    storm->stAreaGravel = static_cast<float>(spnAreaGravel->Value());
    storm->stAreaConcrete = static_cast<float>(spnAreaConcrete->Value());
    storm->HouseRoofArea = static_cast<float>(spnAreaHouseRoof->Value());
    storm->ShedRoofArea = static_cast<float>(spnAreaShedRoof->Value());
    storm->stPercentDirectToDrainageHouseRoof = WholeValue(spnPercentDirectToDrainageHouseRoof->Value());
    storm->stPercentDirectToDrainageShedRoof = WholeValue(spnPercentDirectToDrainageShedRoof->Value());
    storm->stPercentDirectToGardenLawnHouseRoof = WholeValue(spnPercentDirectToGardenLawnHouseRoof->Value());
    storm->stPercentDirectToGardenLawnShedRoof = WholeValue(spnPercentDirectToGardenLawnShedRoof->Value());
}

// All three shares are weighed whichever field is passed; the argument only chooses whose message
// appears on failure. Returns true only if the shares pass, and btnApplyClick relies on that to
// stop an apply.
bool TfrmWatStormwater::HouseRoofCheck(HouseRoofShare field) {
    const HouseRoofVerdict verdict =
        CheckHouseRoofShares(spnPercentDirectToTankHouseRoof->Value(), spnPercentDirectToDrainageHouseRoof->Value(),
                             spnPercentDirectToGardenLawnHouseRoof->Value());
    if (verdict.Passes) {
        // Both limits are renewed on every pass, because a change to one share can alter how much
        // the other may take.
        spnPercentDirectToGardenLawnHouseRoof->SetRange(0, verdict.GardenLawnMax);
        spnPercentDirectToDrainageHouseRoof->SetRange(0, verdict.DrainageMax);
        return true;
    }
    // Calls the same handlers as the invalidEntry signals, so a rejected entry and a failed check
    // get the same response.
    if (field == HouseRoofShare::Drainage) spnPercentDirectToDrainageHouseRoofInvalidEntry();
    else spnPercentDirectToGardenLawnHouseRoofInvalidEntry();
    return false;
}

// Leaves the numbers in the fields as they are, so the user sees the entry that caused the
// message.
void TfrmWatStormwater::shareExceeded(HouseRoofShare field) {
    // No limit on either share until the next check that passes, so the user can correct either.
    spnPercentDirectToDrainageHouseRoof->SetRange(0, 0);
    spnPercentDirectToGardenLawnHouseRoof->SetRange(0, 0);
    // Shown after the ranges are opened, so both fields already accept a correction when the
    // message appears.
    UI().MessageDlg("", HouseRoofShareMessage(field), MsgDlgType::Information, mbOK);
}

void TfrmWatStormwater::spnPercentDirectToDrainageHouseRoofInvalidEntry() { shareExceeded(HouseRoofShare::Drainage); }

void TfrmWatStormwater::spnPercentDirectToGardenLawnHouseRoofInvalidEntry() {
    shareExceeded(HouseRoofShare::GardenLawn);
}

// The loading flag holds back only the marking as changed. The share check below runs either way,
// so the limits keep up with values set during a load.
void TfrmWatStormwater::onDataChange(QObject* sender) {
    if (!Program().IsLoading) {
        markDataChanged();
        unsaved_ = true;
        updateButtons();
    }
    // The tank share needs no branch: the user cannot edit it, and LoadDetail runs the check
    // itself after setting it.
    if (sender == spnPercentDirectToDrainageHouseRoof) HouseRoofCheck(HouseRoofShare::Drainage);
    else if (sender == spnPercentDirectToGardenLawnHouseRoof) HouseRoofCheck(HouseRoofShare::GardenLawn);
}

void TfrmWatStormwater::btnApplyClick() {
    // If the shares fail, the message has been shown and the edit stays unsaved, so both buttons
    // remain enabled and nothing reaches OnApply.
    if (!HouseRoofCheck(HouseRoofShare::Drainage)) return;
    if (OnApply) OnApply();
    markDataChanged();
    // Reset after the callback, since a callback that refills the fields could set the flag again
    // through onDataChange.
    unsaved_ = false;
    updateButtons();
}

// Restores no field itself; putting the old values back is up to OnCancel. The shares are not
// checked, so an entry that fails the check does not block cancelling.
void TfrmWatStormwater::btnCancelClick() {
    if (OnCancel) OnCancel();
    markDataChanged();
    unsaved_ = false;
    updateButtons();
}

void TfrmWatStormwater::btnHelpClick() { Help().Help({HelpCommand::Context, kHelpContext, {}}); }

// Nothing calls this automatically, so any code that changes unsaved_ has to call it afterwards or
// the buttons show the old state.
void TfrmWatStormwater::updateButtons() {
    btnApply->setEnabled(unsaved_);
    btnCancel->setEnabled(unsaved_);
    btnHelp->setEnabled(true);
}

// The callback is optional. It is also called after a load, an apply and a cancel, so it does not
// mean that there are unsaved edits; unsaved_ tracks that.
void TfrmWatStormwater::markDataChanged() {
    if (OnMarkDataChanged) OnMarkDataChanged();
}

}  // namespace zor
