/*
 * Edits a variation's ventilation data: the facade's azimuth, in a field and on a dial that follow
 * each other, and the footprint's length and width. TfrmVentilationMain picks the variation and
 * hands its ventilation to the content, which loads the controls from TempVentilation and saves
 * them to TheVentilation on Apply. Edits pass through DataWasChanged, which marks the page changed
 * unless it is loading. SavedAzimuth holds the azimuth last loaded or applied and is the base for
 * both Cancel and the turn of the building. TheVentilation and its working copy must be set before
 * the content's load.
 */
#include "ventilation/ventilationpage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>

#include "building/designvariation.h"
#include "building/project.h"
#include "building/ventilation.h"
#include "building/ventilationrules.h"
#include "common/controls.h"
#include "common/enterapplies.h"
#include "common/headedpage.h"
#include "common/loadingscope.h"
#include "common/look.h"
#include "config/globals.h"
#include "databook/pagetable.h"
#include "main/debugwindow.h"
#include "main/mainwindow.h"
#include "platform/dialogrunner.h"
#include "platform/errors.h"
#include "platform/toolkit.h"
#include "ventilation/compassdial.h"
#include "ventilation/footprintview.h"
#include "ventilation/pressurecoefdlg.h"

namespace zor {

namespace {
constexpr int kHelpContext = 3610;
constexpr int kDesignHeight = 430;
}  // namespace

TfrmVentilationHeading::TfrmVentilationHeading(QWidget* parent) : TfrmZorHeading(parent) {
    setObjectName(QStringLiteral("frmVentilationHeading"));
    lblTitle->setText(QStringLiteral("Ventilation Data"));
    lblTitle->adjustSize();
}

// ---- content ----

TfrmVentilationContent::TfrmVentilationContent(QWidget* parent) : TfrmZorBase(parent) {
    setObjectName(QStringLiteral("frmVentilationContent"));
    QWidget* c = client();
    gbxFootprint = MakeGroup(c, "gbxFootprint", QString());

    pnlAzimuth = MakePanel(gbxFootprint, QStringLiteral("pnlAzimuth"), Bevel::None);
    // The range goes one step past 0 to 359 at both ends, so that stepping beyond an end gives
    // spinveAzimuthChange a value to wrap.
    spinveAzimuth = MakeSpinField(pnlAzimuth, QStringLiteral("spinveAzimuth"), SpinLimits{0, -1, 360, 1, 3});
    spinveAzimuth->SetFreeDecimals(true);
    spinveAzimuth->setFixedWidth(60);
    {
        auto* row = new QHBoxLayout(pnlAzimuth);
        row->addWidget(MakeLabel(pnlAzimuth, QStringLiteral("Azimuth of highlighted facade:"), spinveAzimuth));
        row->addWidget(spinveAzimuth);
        row->addWidget(MakeLabel(pnlAzimuth, QStringLiteral("Degrees")));
        row->addStretch(1);
    }
    pnlAzimuthMode = MakePanel(gbxFootprint, QStringLiteral("pnlAzimuthMode"), Bevel::None);
    rbChangeAzimuth = new QRadioButton(QStringLiteral("Change"), pnlAzimuthMode);
    rbChangeAzimuth->setObjectName(QStringLiteral("rbChangeAzimuth"));
    rbSetAzimuth = new QRadioButton(QStringLiteral("Set"), pnlAzimuthMode);
    rbSetAzimuth->setObjectName(QStringLiteral("rbSetAzimuth"));
    rbChangeAzimuth->setChecked(true);
    {
        auto* row = new QHBoxLayout(pnlAzimuthMode);
        row->addWidget(rbChangeAzimuth);
        row->addWidget(rbSetAzimuth);
        row->addStretch(1);
    }
    pnlNorthPointer = MakePanel(gbxFootprint, QStringLiteral("pnlNorthPointer"), Bevel::None);
    pnlNorthPointer->setFixedSize(140, 120);
    frmAngle = new CompassDial(pnlNorthPointer);
    {
        auto* fill = new QVBoxLayout(pnlNorthPointer);
        fill->setContentsMargins(0, 0, 0, 0);
        fill->addWidget(frmAngle);
    }
    frmAngle->SetOnAngleChange([this] { AngleChanged(); });
    frmAngle->SetAngle(0);

    pnlBase = new FootprintView(gbxFootprint);
    // The lambda reads the two fields when it runs, so it can be installed before they are
    // created, but the footprint must not be drawn until both exist.
    pnlBase->Sides = [this] {
        return std::pair<double, double>{spinveFootprintLength->Value(), spinveFootprintWidth->Value()};
    };
    const SpinLimits footprint{0, 2000, 100000, 1000, 6};
    pnlLength = MakePanel(gbxFootprint, QStringLiteral("pnlLength"), Bevel::None);
    spinveFootprintLength = MakeSpinField(pnlLength, QStringLiteral("spinveFootprintLength"), footprint);
    spinveFootprintLength->setFixedWidth(80);
    {
        auto* row = new QHBoxLayout(pnlLength);
        row->addWidget(spinveFootprintLength);
        row->addWidget(MakeLabel(pnlLength, QStringLiteral("mm")));
    }
    pnlWidth = MakePanel(gbxFootprint, QStringLiteral("pnlWidth"), Bevel::None);
    spinveFootprintWidth = MakeSpinField(pnlWidth, QStringLiteral("spinveFootprintWidth"), footprint);
    spinveFootprintWidth->setFixedWidth(80);
    {
        auto* row = new QHBoxLayout(pnlWidth);
        row->addStretch(1);
        row->addWidget(spinveFootprintWidth);
        row->addWidget(MakeLabel(pnlWidth, QStringLiteral("mm")));
        row->addStretch(1);
    }
    {
        auto* grid = new QGridLayout(gbxFootprint);
        grid->addWidget(pnlAzimuth, 0, 0, 1, 3);
        grid->addWidget(pnlAzimuthMode, 1, 0, 1, 3);
        grid->addWidget(pnlNorthPointer, 2, 0, Qt::AlignTop);
        grid->addWidget(pnlBase, 2, 1);
        grid->addWidget(pnlLength, 2, 2, Qt::AlignVCenter);
        grid->addWidget(pnlWidth, 3, 1);
        grid->setColumnStretch(3, 1);
    }

    // Settings nothing in the program shows: they pass through load and Apply as they are.
    gpbInsectScreen = MakeGroup(c, "gpbInsectScreen", QString());
    cbxveHasInsectScreens = MakeCheck(gpbInsectScreen, "cbxveHasInsectScreens", QStringLiteral("Insect Screens"));
    cboveShielding = MakeList(gpbInsectScreen, "cboveShielding");
    // The entries must keep the order of TShieldingTypes, because LoadDetail and SaveDetail cast
    // between the index and the enum.
    cboveShielding->addItems({QStringLiteral("None"), QStringLiteral("Light"), QStringLiteral("Moderate"),
                              QStringLiteral("Heavy"), QStringLiteral("Very heavy")});
    SuppressContextMenu(cboveShielding);
    lblShielding = MakeLabel(gpbInsectScreen, QStringLiteral("Shielding"), cboveShielding);
    lblShielding->setVisible(false);
    cboveShielding->setVisible(false);
    gpbInsectScreen->setVisible(false);
    btnAdvanced = MakeButton(c, "btnAdvanced", QStringLiteral("Advanced..."));
    btnAdvanced->setVisible(false);
    btnDebugVent = new QToolButton(c);
    btnDebugVent->setObjectName(QStringLiteral("btnDebugVent"));
    btnDebugVent->setToolTip(QStringLiteral("debug ventilation data"));
    btnDebugVent->setVisible(false);

    pnlButtons = MakePanel(c, QStringLiteral("pnlButtons"), Bevel::None);
    pnlButtons->setFixedHeight(77);
    btnApply = MakeButton(pnlButtons, "btnApply", QStringLiteral("&Apply"));
    btnCancel = MakeButton(pnlButtons, "btnCancel", QStringLiteral("&Cancel"));
    btnHelp = MakeButton(pnlButtons, "btnHelp", QStringLiteral("&Help"));
    {
        auto* row = new QHBoxLayout(pnlButtons);
        row->setContentsMargins(16, 4, 16, 4);
        row->addStretch(1);
        for (QPushButton* b : {btnApply, btnCancel, btnHelp}) row->addWidget(b);
    }
    auto* column = new QVBoxLayout(c);
    column->setContentsMargins(16, 8, 16, 0);
    column->addWidget(gbxFootprint);
    column->addStretch(1);
    column->addWidget(pnlButtons);

    connect(spinveAzimuth, &TSpinField::textChanged, this, [this] { spinveAzimuthChange(); });
    for (TSpinField* side : {spinveFootprintLength, spinveFootprintWidth})
        connect(side, &TSpinField::textChanged, this, [this] { spinveFootprintLengthChange(); });
    connect(cbxveHasInsectScreens, &QCheckBox::toggled, this, [this] { DataWasChanged(); });
    // QComboBox emits activated for the user's choices alone, so LoadDetail raises nothing here.
    // The check box's toggled does fire then, and DataWasChanged drops it while loading.
    connect(cboveShielding, &QComboBox::activated, this, [this] { DataWasChanged(); });
    connect(btnApply, &QPushButton::clicked, this, [this] { btnApplyClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { btnHelpClick(); });
    connect(btnAdvanced, &QPushButton::clicked, this, [this] { btnAdvancedClick(); });
    connect(btnDebugVent, &QToolButton::clicked, this, [this] { btnDebugVentClick(); });
    InstallEnterApplies(c, [this] { btnApplyClick(); });
    ChainTabOrder({spinveAzimuth, rbChangeAzimuth, rbSetAzimuth, spinveFootprintLength, spinveFootprintWidth,
                   btnApply, btnCancel, btnHelp});
    ToggleButtons();
    resize(813, kDesignHeight);
}

// Defined here because the unique_ptr to TVentilation needs the complete type to delete it, and
// the header only declares the class.
TfrmVentilationContent::~TfrmVentilationContent() = default;

EditorHost& TfrmVentilationContent::host() const { return Host ? *Host : DetachedEditorHost(); }

// Frees the page's own copy unless the pointer passed is that copy. Another object, or null, is
// only pointed to and never deleted here.
void TfrmVentilationContent::setTempVentilation(TVentilation* ventilation) {
    if (ventilation != ownCopy_.get()) ownCopy_.reset();
    TempVentilation = ventilation;
}

void TfrmVentilationContent::MakeWorkingCopy() {
    if (!TheVentilation) {
        setTempVentilation(nullptr);
        return;
    }
    // An exact copy: the copy starts from the class's own defaults, so copying only the values that
    // differ from the declared defaults would turn "None" shielding into "Moderate".
    auto copy = TVentilation::make(nullptr, false);
    copy->CopyFrom(*TheVentilation, false);
    // The assignment destroys the previous copy, so TempVentilation has to move to the new one
    // straight after.
    ownCopy_ = std::move(copy);
    TempVentilation = ownCopy_.get();
}

// Shows TempVentilation in the controls and takes the current azimuth of TheVentilation as the new
// base for Apply and Cancel. The loading scope keeps the signals that the controls raise from
// counting as edits. When TheVentilation is set TempVentilation must be too, or LoadDetail throws.
void TfrmVentilationContent::load() {
    {
        LoadingScope loading;
        if (TheVentilation) {
            SavedAzimuth = TheVentilation->veAzimuth;
            LoadDetail(TempVentilation);
        }
        // Called directly, so the dial agrees with the field even if setting the values raised no
        // change.
        spinveAzimuthChange();
    }
    Changed = false;
    ToggleButtons();
}

// The model's lengths are scaled by 1000 for the millimetre fields, so 12.5 shows as 12500. The
// field called length carries veFootprintHeight.
void TfrmVentilationContent::LoadDetail(TVentilation* ventilation) {
    if (!ventilation) throw InternalError("TfrmVentilationContent.LoadDetail error");
    spinveAzimuth->SetValue(ventilation->veAzimuth);
    spinveFootprintLength->SetValue(ventilation->veFootprintHeight * 1000.0);
    spinveFootprintWidth->SetValue(ventilation->veFootprintWidth * 1000.0);
    cbxveHasInsectScreens->setChecked(ventilation->veHasInsectScreens);
    cboveShielding->setCurrentIndex(static_cast<int>(ventilation->veShielding));
}

void TfrmVentilationContent::SaveDetail(TVentilation* ventilation) {
    if (!ventilation) throw InternalError("TfrmTVentilation.SaveDetail error");
    ventilation->veAzimuth = static_cast<float>(RangedValue(spinveAzimuth));
    ventilation->veFootprintHeight = static_cast<float>(RangedValue(spinveFootprintLength) / 1000.0);
    ventilation->veFootprintWidth = static_cast<float>(RangedValue(spinveFootprintWidth) / 1000.0);
    ventilation->veHasInsectScreens = cbxveHasInsectScreens->isChecked();
    // With no entry selected the index is -1, which is no shielding type, and the stored one
    // stays.
    if (cboveShielding->currentIndex() >= 0)
        ventilation->SetveShielding(static_cast<TShieldingTypes>(cboveShielding->currentIndex()));
}

// Does nothing without a pending change, so SaveOnExit can call it unconditionally. The edited
// values reach the model here, and in Change mode the building turns with them.
void TfrmVentilationContent::ApplyVentilation() {
    if (!Changed) return;
    // Taken before SavedAzimuth moves to the applied value below; afterwards the two would agree
    // and nothing would turn.
    const int difference = RotationDifference(spinveAzimuth->Value(), SavedAzimuth);
    if (TempVentilation) SaveDetail(TheVentilation);
    TDesignVariation* dv = Project ? Project->Current() : nullptr;
    if (rbChangeAzimuth->isChecked() && dv) dv->RotateBuilding(difference);
    Changed = false;
    ToggleButtons();
    // Read back from the model rather than the field, so the next difference starts from what the
    // model now holds.
    if (TheVentilation) SavedAzimuth = TheVentilation->veAzimuth;
}

void TfrmVentilationContent::btnCancelClick() {
    if (TheVentilation && TempVentilation) {
        if (TempVentilation != TheVentilation) TempVentilation->CopyFrom(*TheVentilation, false);
        // When the page edits the model's object itself there is nothing to copy back, yet
        // spinveAzimuthChange has already written the typed azimuth into it. The other fields
        // reach it only through SaveDetail, so restoring the azimuth is enough.
        TempVentilation->veAzimuth = SavedAzimuth;
    }
    load();
}

void TfrmVentilationContent::btnHelpClick() { host().ShowHelp({HelpCommand::Context, kHelpContext, {}}); }

void TfrmVentilationContent::btnDebugVentClick() {
    if (!TheVentilation) return;
    TfrmDebug debug(this);
    debug.SetCaption(QStringLiteral("Debug Ventilation"));
    debug.setProject(Project);
    debug.ShowVentilation(*TheVentilation, TempVentilation);
    RunDialog(debug);
}

void TfrmVentilationContent::btnAdvancedClick() {
    TfrmVentPressureDlg dialog(this);
    dialog.setProject(Project);
    dialog.Fill();
    RunDialog(dialog);
}

// Results are invalidated by the edit itself, not by Apply. While loading, the controls' signals
// arrive here too and are ignored.
void TfrmVentilationContent::DataWasChanged() {
    if (Program().IsLoading) return;
    host().InvalidateResults();
    Changed = true;
    ToggleButtons();
}

void TfrmVentilationContent::ToggleButtons() {
    btnApply->setEnabled(Changed);
    btnCancel->setEnabled(Changed);
    btnHelp->setEnabled(true);
}

void TfrmVentilationContent::ResizeContent(int height, int width) {
    (void)width;
    // Taller than the design height the layout keeps the buttons at the foot of the page; lower,
    // the page scrolls rather than squeezing the drawing.
    (void)height;
    client()->setMinimumHeight(kDesignHeight);
}

// Passes the field's value on: the dial takes whole degrees and the working copy the full value,
// so 45.7 sets the dial to 45 and veAzimuth to 45.7. The wrap runs after both and calls this
// method again through textChanged, so the wrapped value is the last one written.
void TfrmVentilationContent::spinveAzimuthChange() {
    const double value = spinveAzimuth->Value();
    frmAngle->SetAngle(static_cast<int>(std::trunc(value)));
    if (TempVentilation) TempVentilation->veAzimuth = static_cast<float>(value);
    // Past either end the field starts again at the other; the change that raises follows the
    // wrapped value into the dial and the working copy.
    const int shown = static_cast<int>(std::trunc(value));
    if (WrapAzimuth(shown) != shown) spinveAzimuth->SetValue(WrapAzimuth(shown));
    DataWasChanged();
}

// The redraw is scheduled even while loading, when DataWasChanged does nothing, so newly loaded
// sides are drawn as well.
void TfrmVentilationContent::spinveFootprintLengthChange() {
    pnlBase->ScheduleRedraw();
    DataWasChanged();
}

void TfrmVentilationContent::AngleChanged() {
    // The dial points to north as seen from the drawing, whose highlighted facade faces up: its
    // angle is the facade's azimuth clockwise from north.
    spinveAzimuth->SetValue(frmAngle->Angle());
    DataWasChanged();
}

// ---- main ----

TfrmVentilationMain::TfrmVentilationMain(QWidget* parent) : TfrmEditorPage(parent) {
    setObjectName(QStringLiteral("frmVentilationMain"));
    frmVentilationHeading = new TfrmVentilationHeading;
    frmVentilationContent = new TfrmVentilationContent;
    pnlHeading = PlaceHeadingAndContent(this, frmVentilationHeading, frmVentilationContent);
}

void TfrmVentilationMain::setHost(EditorHost* host) {
    TfrmEditorPage::setHost(host);
    frmVentilationContent->Host = host;
}

// The order matters: the working copy is made from TheVentilation, and the content's load then
// shows that copy. With a current variation, edits not yet applied are dropped.
void TfrmVentilationMain::load() {
    if (!frmVentilationContent)
        throw InternalError("frmVentilationContent should be already created at frmVentilationMain.create");
    TfrmVentilationContent& c = *frmVentilationContent;
    c.setProject(Project);
    if (TDesignVariation* dv = Project ? Project->Current() : nullptr) {
        c.setTheVentilation(dv->Ventilation.get());
        c.MakeWorkingCopy();
    }
    c.load();
    c.show();
}

void TfrmVentilationMain::ResizeContent(int height, int width) {
    frmVentilationContent->ResizeContent(height - pnlHeading->height(), width);
}

// CurrentProject, when set, wins over the page's own project. The page is judged up to date by the
// address of the ventilation it holds. The caller's name goes into the error raised when there is
// no ventilation to work on.
TVentilation* TfrmVentilationMain::prepare(const char* caller) {
    TfrmVentilationContent& c = *frmVentilationContent;
    TProject* project = CurrentProject ? CurrentProject : Project;
    TDesignVariation* dv = project ? project->Current() : nullptr;
    TVentilation* shown = dv ? dv->Ventilation.get() : nullptr;
    // Another variation was made current since the page last loaded: it takes that one's
    // ventilation; otherwise the working copy keeps any edit not yet applied.
    if (!c.TheVentilation || c.TheVentilation != shown) {
        c.setProject(project);
        c.setTheVentilation(shown);
        c.MakeWorkingCopy();
    }
    if (!c.TheVentilation || !shown)
        throw InternalError(std::string("TheVentilation=nil in TfrmVentilationMain.") + caller);
    return shown;
}

// Writes to the model at once, without Apply. The load that follows makes the new azimuth the
// SavedAzimuth, so a later Apply does not turn the building by this amount again.
void TfrmVentilationMain::takeAzimuth(TVentilation& shown, double azimuth) {
    TfrmVentilationContent& c = *frmVentilationContent;
    c.TempVentilation->veAzimuth = static_cast<float>(std::trunc(NormalizeAngle360(azimuth)));
    shown.veAzimuth = c.TempVentilation->veAzimuth;
    c.load();
}

// Adds the angle to the working copy's azimuth, which may hold a typed value not yet applied: 350
// turned by 20 gives 370, which takeAzimuth stores as 10. DataWasChanged comes last because the
// load inside takeAzimuth clears Changed.
void TfrmVentilationMain::rotateVentilationAzimuth(int angle) {
    TVentilation* shown = prepare("setVentilationAzimuth");
    takeAzimuth(*shown, angle + frmVentilationContent->TempVentilation->veAzimuth);
    frmVentilationContent->DataWasChanged();
}

void TfrmVentilationMain::setVentilationAzimuth(int azimuth) {
    takeAzimuth(*prepare("setVentilationAzimuth"), azimuth);
}

// Points both roles at one object, which drops the page's own copy. The controls show it after the
// next load of the content; the page's load would instead go back to the current variation's
// ventilation, if there is one, and a fresh copy.
void TfrmVentilationMain::setVentilation(TVentilation* ventilation) {
    frmVentilationContent->setTheVentilation(ventilation);
    frmVentilationContent->setTempVentilation(ventilation);
}

EditorPage* MakeVentilationPage(QWidget* sheet) { return new TfrmVentilationMain(sheet); }
namespace {
const bool registered = RegisterDatabookPage(dpVentilation, MakeVentilationPage);
}

}  // namespace zor
