/*
 * Builds a form of four millimetre fields in two groups and moves their values to and from two
 * wing wall objects that hold metres. The Left and Right pointers have to be set before
 * LoadWingWalls, which fills the fields from them; SaveWingWalls is the way back. Pressing OK only
 * tests for empty text and writes nothing itself. A change in either projection field also drives
 * the courtyard box.
 */
#include "elements/wingwalldlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "building/editrules.h"
#include "building/wingwall.h"
#include "common/controls.h"
#include "common/enterapplies.h"
#include "platform/userinterface.h"

namespace zor {

namespace {
constexpr int WingWallHelp = 2030;
// This value has an exact float form, so comparing a stored value with == is reliable here.
constexpr float NotSet = -999;

TSpinField* wingField(QWidget* parent, const char* name) {
    TSpinField* field = MakeSpinField(parent, QString::fromLatin1(name), SpinLimits{0, 0, 20000, 100, 0});
    field->setFixedWidth(80);
    return field;
}

QGroupBox* wingGroup(QWidget* parent, const char* name, const QString& caption, TSpinField* projection,
                     TSpinField* offset) {
    QGroupBox* group = MakeGroup(parent, name, caption);
    auto* grid = new QGridLayout(group);
    AddRow(grid, QStringLiteral("Projection"), projection, QStringLiteral("mm"));
    AddRow(grid, QStringLiteral("Offset"), offset, QStringLiteral("mm"));
    return group;
}

// A value that is not set appears as 0, so the field never shows -999 or its millimetre
// equivalent.
QString shown(float metres) { return metres == NotSet ? QStringLiteral("0") : QString::number(Millimetres(metres)); }
}  // namespace

TfrmElmWingWallDlg::TfrmElmWingWallDlg(QWidget* parent) : TfrmZorBaseDlg(parent) {
    setObjectName(QStringLiteral("frmElmWingWallDlg"));
    SetCaption(QStringLiteral("Wing Walls"));
    MatchScreenDpi();
    AddHelpButton(WingWallHelp);
    QWidget* b = body();
    spnProjectionLeft = wingField(b, "spnProjectionLeft");
    spnOffsetLeft = wingField(b, "spnOffsetLeft");
    spnProjectionRight = wingField(b, "spnProjectionRight");
    spnOffsetRight = wingField(b, "spnOffsetRight");
    grpLeft = wingGroup(b, "grpLeft", QStringLiteral("Left"), spnProjectionLeft, spnOffsetLeft);
    grpRight = wingGroup(b, "grpRight", QStringLiteral("Right"), spnProjectionRight, spnOffsetRight);
    cbxWallInCourtyard = MakeCheck(b, "cbxWallInCourtyard", QStringLiteral("Wall is part of courtyard"));
    auto* layout = new QVBoxLayout(b);
    layout->setContentsMargins(10, 10, 10, 4);
    layout->addWidget(grpLeft);
    layout->addWidget(grpRight);
    layout->addWidget(cbxWallInCourtyard);
    layout->addStretch(1);
    // The fields get their starting text before the signals below are connected, so this loop does
    // not run the courtyard rule.
    for (TSpinField* field : {spnProjectionLeft, spnOffsetLeft, spnProjectionRight, spnOffsetRight})
        field->SetText(QStringLiteral("0"));
    connect(spnProjectionLeft, &TSpinField::textChanged, this, [this] { ApplyCourtyardRule(); });
    connect(spnProjectionRight, &TSpinField::textChanged, this, [this] { ApplyCourtyardRule(); });
    // Enter in the left projection is OK.
    InstallEnterApplies(spnProjectionLeft, [this] { btnOk->click(); });
    ChainTabOrder({spnProjectionLeft, spnOffsetLeft, spnProjectionRight, spnOffsetRight, cbxWallInCourtyard, btnOk,
                   btnCancel});
    resize(302, 310);
}

// A side without a holder keeps the text its fields already have. The courtyard rule is called
// directly at the end, so the box does not depend on a text change having been signalled.
void TfrmElmWingWallDlg::LoadWingWalls() {
    if (Left) {
        spnProjectionLeft->SetText(shown(Left->wwProjection));
        spnOffsetLeft->SetText(shown(Left->wwOffset));
    }
    if (Right) {
        spnProjectionRight->SetText(shown(Right->wwProjection));
        spnOffsetRight->SetText(shown(Right->wwOffset));
    }
    ApplyCourtyardRule();
}

void TfrmElmWingWallDlg::SaveWingWalls() {
    // Dividing by 1000 undoes the millimetre display: 1500 in the field is stored as 1.5.
    auto metres = [](TSpinField* field) { return static_cast<float>(RangedValue(field) / 1000); };
    if (Left) {
        Left->wwProjection = metres(spnProjectionLeft);
        Left->wwOffset = metres(spnOffsetLeft);
    }
    if (Right) {
        Right->wwProjection = metres(spnProjectionRight);
        Right->wwOffset = metres(spnOffsetRight);
    }
}

void TfrmElmWingWallDlg::ApplyCourtyardRule() {
    // Both projections have to be above zero. With 300 and 0 the box is merely unlocked, and a
    // tick set earlier stays until the user removes it.
    if (spnProjectionLeft->Value() > 0 && spnProjectionRight->Value() > 0) {
        cbxWallInCourtyard->setChecked(true);
        cbxWallInCourtyard->setEnabled(false);
    } else {
        cbxWallInCourtyard->setEnabled(true);
    }
}

void TfrmElmWingWallDlg::btnOkClick() {
    const struct {
        TSpinField* field;
        const char* line;
    } fields[] = {{spnProjectionLeft, "Left Projection must contain a value"},
                  {spnOffsetLeft, "Left Offset must contain a value"},
                  {spnProjectionRight, "Right Projection must contain a value"},
                  {spnOffsetRight, "Right Offset must contain a value"}};
    std::string message;
    // Spaces alone count as empty, while 0 passes. All four fields are tested before anything is
    // shown, so two empty ones give a single message of two lines.
    for (const auto& f : fields)
        if (f.field->Text().trimmed().isEmpty()) message += std::string(f.line) + "\n";
    if (!message.empty()) {
        UI().MessageDlg("", message, MsgDlgType::Custom, mbOK);
        // Clearing the modal result keeps the dialog open after the message. When every field has
        // text, the result is left untouched.
        SetModalResult(mrNone);
    }
}

}  // namespace zor
