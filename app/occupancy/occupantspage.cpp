/*
 * Lets the user view and change one number of the design variation through a page made of a
 * heading and a content form. The main page passes the host and the project's current variation
 * down to the content, and load() then fills the field from that variation. Typing sets the Edited
 * mark, which enables Apply and Cancel; Apply writes the number back and tells the host. Host and
 * project have to be set before load() for it to have something to show.
 */
#include "occupancy/occupantspage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "building/designvariation.h"
#include "building/project.h"
#include "common/controls.h"
#include "common/headedpage.h"
#include "common/loadingscope.h"
#include "common/look.h"
#include "config/globals.h"
#include "databook/pagetable.h"
#include "platform/errors.h"
#include "platform/userinterface.h"

namespace zor {

TfrmOccupantsHeading::TfrmOccupantsHeading(QWidget* parent) : TfrmZorHeading(parent) {
    setObjectName(QStringLiteral("frmOccupantsHeading"));
    lblTitle->setText(QStringLiteral("Occupants Data"));
    lblTitle->adjustSize();
}

// ---- content ----

TfrmOccupantsContent::TfrmOccupantsContent(QWidget* parent) : TfrmZorBase(parent) {
    setObjectName(QStringLiteral("frmOccupantsContent"));
    QWidget* c = client();
    pnlDetails = MakePanel(c, QStringLiteral("pnlDetails"), Bevel::None);
    GroupBox1 = MakeGroup(pnlDetails, "GroupBox1", QString());
    spnNumOccupants = MakeSpinField(GroupBox1, QStringLiteral("spnNumOccupants"), SpinLimits{1, 0, 10, 1, 4});
    spnNumOccupants->setFixedWidth(70);
    lblNumOccupants = MakeLabel(GroupBox1, QStringLiteral("Occupants"), spnNumOccupants);
    lblNumOccupants->setObjectName(QStringLiteral("lblNumOccupants"));
    auto* inGroup = new QHBoxLayout(GroupBox1);
    inGroup->addWidget(lblNumOccupants);
    inGroup->addWidget(spnNumOccupants);
    inGroup->addStretch(1);
    auto* inDetails = new QVBoxLayout(pnlDetails);
    inDetails->setContentsMargins(16, 8, 16, 8);
    inDetails->addWidget(GroupBox1);
    inDetails->addStretch(1);

    pnlButtons = MakePanel(c, QStringLiteral("pnlButtons"), Bevel::None);
    pnlButtons->setFixedHeight(39);
    btnApply = MakeButton(pnlButtons, "btnApply", QStringLiteral("&Apply"));
    btnCancel = MakeButton(pnlButtons, "btnCancel", QStringLiteral("&Cancel"));
    btnHelp = MakeButton(pnlButtons, "btnHelp", QStringLiteral("&Help"));
    // A hidden widget takes no room in the layout, so the row shows two buttons.
    btnHelp->setVisible(false);
    auto* buttons = new QHBoxLayout(pnlButtons);
    buttons->setContentsMargins(16, 4, 16, 4);
    buttons->addStretch(1);
    for (QPushButton* b : {btnApply, btnCancel, btnHelp}) buttons->addWidget(b);
    auto* column = new QVBoxLayout(c);
    column->setContentsMargins(0, 0, 0, 0);
    // The stretch gives all spare height to the details; the button row keeps its fixed 39 pixels.
    column->addWidget(pnlDetails, 1);
    column->addWidget(pnlButtons);

    // Connected only after the field is built, so building it cannot count as an edit.
    connect(spnNumOccupants, &TSpinField::textChanged, this, [this] { DataWasChanged(); });
    connect(btnApply, &QPushButton::clicked, this, [this] { Apply(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
    ChainTabOrder({spnNumOccupants, btnApply, btnCancel, btnHelp});
    ToggleButtons();
    resize(500, 200);
}

// Without a variation it returns at once, leaving the field and the Edited mark as they were.
void TfrmOccupantsContent::load() {
    if (!Variation) return;
    {
        // Setting the field emits the same signal as typing. DataWasChanged ignores it while the
        // program is loading, so showing a number does not mark it as edited.
        LoadingScope loading;
        spnNumOccupants->SetValue(Variation->GetNumOccupants());
    }
    Edited = false;
    ToggleButtons();
}

// Stores the number only after an edit. GetNumOccupants may supply a number the variation does not
// hold itself, and merely opening and applying the page must not turn that into a stored one. When
// no host is set, the detached host receives the notice instead.
void TfrmOccupantsContent::Apply() {
    if (Edited && Variation) {
        Variation->dvNumOccupants = static_cast<float>(RangedValue(spnNumOccupants));
        (Host ? *Host : DetachedEditorHost()).DataChanged();
    }
    Edited = false;
    ToggleButtons();
}

void TfrmOccupantsContent::btnCancelClick() {
    Edited = false;
    ToggleButtons();
}

void TfrmOccupantsContent::DataWasChanged() {
    if (Program().IsLoading) return;
    Edited = true;
    ToggleButtons();
}

void TfrmOccupantsContent::ToggleButtons() {
    btnApply->setEnabled(Edited);
    btnCancel->setEnabled(Edited);
    btnHelp->setEnabled(true);
}

void TfrmOccupantsContent::SaveOnExit() {
    if (!Edited) return;
    // No leaves the variation as it is: the next opening shows the stored number.
    if (UI().MessageDlg("", "Data has changed. Save changes?", MsgDlgType::Warning, mbYesNo) == mrYes) Apply();
}

// ---- main ----

TfrmOccupantsMain::TfrmOccupantsMain(QWidget* parent) : TfrmEditorPage(parent) {
    setObjectName(QStringLiteral("frmOccupantsMain"));
    frmOccupantsHeading = new TfrmOccupantsHeading;
    frmOccupantsContent = new TfrmOccupantsContent;
    pnlHeading = PlaceHeadingAndContent(this, frmOccupantsHeading, frmOccupantsContent);
}

// The content keeps its own copy of the host pointer, so both have to be given the new one.
void TfrmOccupantsMain::setHost(EditorHost* host) {
    TfrmEditorPage::setHost(host);
    frmOccupantsContent->Host = host;
}

// The current variation is looked up here and kept as a pointer. The content does not follow a
// later change of variation by itself; this has to be called again. A null project clears it.
void TfrmOccupantsMain::setProject(TProject* project) {
    TfrmEditorPage::setProject(project);
    frmOccupantsContent->setDesignVariation(project ? project->Current() : nullptr);
}

void TfrmOccupantsMain::load() {
    if (!frmOccupantsContent)
        throw InternalError("frmOccupantsContent should be already created at frmOccupantsMain.create");
    frmOccupantsContent->load();
    frmOccupantsContent->show();
}

// The page becomes a child of the sheet, and Qt deletes it along with the sheet.
EditorPage* MakeOccupantsPage(QWidget* sheet) { return new TfrmOccupantsMain(sheet); }
namespace {
// The constant exists for its initialiser, which enters the page in the databook's table without a
// call from elsewhere.
const bool registered = RegisterDatabookPage(dpOccupants, MakeOccupantsPage);
}

}  // namespace zor
