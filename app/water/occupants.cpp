/*
 * Shows the occupants in a grid and one of them in a detail form where only the name can be
 * edited. One table, kTotals, both builds the read-only totals and refills them, and a second
 * table feeds the grid's columns. Typing a name sets unsaved_, which enables Apply and Cancel;
 * SaveDetail is what carries the text into an occupant. Creating, deleting, applying and
 * cancelling are passed on to handlers set from outside, and the ones called directly here are
 * tested first, so either form also works with none set.
 */
#include "water/occupants.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "common/controls.h"
#include "common/loadingscope.h"
#include "config/globals.h"
#include "platform/errors.h"
#include "platform/helprouter.h"
#include "platform/toolkit.h"
#include "platform/userinterface.h"
#include "water/watersystem.h"

namespace zor {

namespace {
constexpr int kOccupantsHelp = 9005;

// One occupant's totals: the control, its caption and unit, the getter and its decimals.
struct Total {
    // A new group box starts whenever this differs from the row before, so rows of one group must
    // stay next to each other in the table.
    const char* group;
    // Serves as the control's object name and as its key in Totals, so it must be unique.
    const char* name;
    const char* caption;
    const char* unit;
    float (TWatOccupant::*get)() const;
    // True formats the value with FloatToStrDec0, false with FloatToStrDec2.
    bool whole;
};
constexpr Total kTotals[] = {
    {"Bath", "edtBathUse", "Tub Filled", "Times Per Month", &TWatOccupant::GetocBathUse, false},
    {"Bathroom Basin", "edtBathroomBasinUse", "Basin Filled", "Times Per Week", &TWatOccupant::GetocBathroomBasinUse,
     false},
    {"Bathroom Basin", "edtBathroomBasinTapUse", "Tab Used", "Times Per Day", &TWatOccupant::GetocBathroomBasinTapUse,
     false},
    {"Bathroom Basin", "edtBathroomBasinTapTime", "Tap Duration", "Seconds", &TWatOccupant::GetocBathroomBasinTapTime,
     true},
    {"Toilet", "edtToiletFullFlushUse", "Full Flush", "Times Per Day", &TWatOccupant::GetocToiletFullFlushUse, false},
    {"Toilet", "edtToiletHalfFlushUse", "Half Flush", "Times Per Day", &TWatOccupant::GetocToiletHalfFlushUse, false},
    {"Shower", "edtShowerUse", "Used", "Times Per Week", &TWatOccupant::GetocShowerUse, false},
    {"Shower", "edtShowerDuration", "Duration", "Minutes", &TWatOccupant::GetocShowerDuration, false},
};
// The list's columns 2 to 9.
constexpr float (TWatOccupant::*kColumnGetters[])() const = {
    &TWatOccupant::GetocBathUse,           &TWatOccupant::GetocBathroomBasinUse,
    &TWatOccupant::GetocBathroomBasinTapUse, &TWatOccupant::GetocBathroomBasinTapTime,
    &TWatOccupant::GetocToiletFullFlushUse, &TWatOccupant::GetocToiletHalfFlushUse,
    &TWatOccupant::GetocShowerUse,         &TWatOccupant::GetocShowerDuration};
}  // namespace

// ---- the list ----

TfrmWatOccupants::TfrmWatOccupants(QWidget* parent) : TfrmWaterListBase(parent) {
    setObjectName(QStringLiteral("frmWatOccupants"));
    SetHelpContext(kOccupantsHelp);
    SetColumns({{"Person", 50},
                {"Name", 150},
                {"Bath Use (Times/Month)", 80},
                {"Bathroom Basin Use (Times/Week)", 105},
                {"Bathroom Basin Tap Use (Times/Day)", 110},
                {"Bathroom Basin Tap Duration (Seconds)", 125},
                {"Toilet Full Flush (Times/Day)", 90},
                {"Toilet Half Flush (Times/Day)", 90},
                {"Shower Use (Times/Week)", 90},
                {"Shower Duration (Minutes)", 90},
                {"", 50}});
    connect(btnNew, &QPushButton::clicked, this, [this] { btnNewClick(); });
    connect(btnDelete, &QPushButton::clicked, this, [this] { btnDeleteClick(); });
}

void TfrmWatOccupants::LoadRows() {
    // Without a list the grid is left as it stands.
    if (!Occupants) return;
    const int count = Occupants->GetCount();
    RebuildRows(
        [this, count] {
            // One row more than the occupants, for the header: three occupants give four rows, and
            // the loop fills rows 1 to 3.
            if (count > 0) grdMaster->Core().SetRowCount(count + 1);
            for (int i = 0; i < count; ++i) LoadRow(i + 1, Occupants->GetItem(i));
            return count;
        },
        count > 0);
}

void TfrmWatOccupants::LoadRow(int row, TWatOccupant* occupant) {
    if (!occupant) throw InternalError("TfrmOccupants LoadRow error");
    auto& core = grdMaster->Core();
    core.SetCells(0, row, std::to_string(row));
    // The row holds the occupant's address, which btnDeleteClick's handler may make stale, so load
    // the rows again once an occupant is gone.
    core.SetObjects(0, row, occupant);
    core.SetCells(1, row, occupant->ocFullName);
    // The getters must stay in the order of the captions set in the constructor: the first fills
    // column 2, bath use, and the eighth column 9, shower duration. The last column has no caption
    // and gets no text.
    int col = 2;
    for (auto get : kColumnGetters) core.SetCells(col++, row, FloatToStrDec2((occupant->*get)()));
}

void TfrmWatOccupants::btnNewClick() {
    if (OnMarkDataChanged) OnMarkDataChanged();
    // Runs before OnNew, so that a name still being edited goes to the occupant being left and not
    // to the new one.
    RunApplyHandler();
    if (OnNew) OnNew();
}

void TfrmWatOccupants::btnDeleteClick() {
    // Only a count of exactly one is refused here; in other cases, a missing list included, the
    // decision passes to OnDelete.
    if (Occupants && Occupants->GetCount() == 1) {
        UI().MessageDlg("", "The house must contain at least 1 Occupant", MsgDlgType::Information, mbOK);
        return;
    }
    if (OnDelete) OnDelete();
}

void TfrmWatOccupants::grdMasterRowSelected() {
    if (OnItemSelected) OnItemSelected();
}

// ---- the detail ----

TfrmWatOccupant::TfrmWatOccupant(QWidget* parent) : TfrmZorBase(parent) {
    setObjectName(QStringLiteral("frmWatOccupant"));
    setWidgetResizable(true);
    auto* column = new QVBoxLayout(client());
    grpDetail = MakeGroup(client(), "grpDetail", QStringLiteral("Detail"));
    column->addWidget(grpDetail);
    auto* grid = new QGridLayout(grpDetail);
    edtFullName = MakeEdit(grpDetail, "edtFullName");
    edtFullName->setMinimumWidth(200);
    auto* lblFullName = MakeLabel(grpDetail, QStringLiteral("Full Name"), edtFullName);
    lblFullName->setObjectName(QStringLiteral("lblFullName"));
    captions_ = {grpDetail, lblFullName, edtFullName};
    grid->addWidget(lblFullName, 0, 0);
    grid->addWidget(edtFullName, 0, 1, 1, 2);
    QGroupBox* group = nullptr;
    QGridLayout* groupGrid = nullptr;
    int groupCount = 0;
    for (const Total& t : kTotals) {
        if (!group || group->title() != QString::fromUtf8(t.group)) {
            group = new QGroupBox(QString::fromUtf8(t.group), grpDetail);
            groupGrid = new QGridLayout(group);
            // Boxes are laid out two to a row below the name: the first goes to row 1, column 0
            // and spans two columns, the second to row 1, column 2, the third to row 2, column 0.
            grid->addWidget(group, 1 + groupCount / 2, groupCount % 2 == 0 ? 0 : 2, 1, groupCount % 2 == 0 ? 2 : 1);
            ++groupCount;
        }
        auto* edit = MakeEdit(group, t.name);
        edit->setReadOnly(true);
        edit->setEnabled(false);
        edit->setMaximumWidth(80);
        // An empty QGridLayout already reports one row, so a box's first total lands in row 1 and
        // the next in row 2.
        const int row = groupGrid->rowCount();
        groupGrid->addWidget(new QLabel(QString::fromUtf8(t.caption), group), row, 0);
        groupGrid->addWidget(edit, row, 1);
        groupGrid->addWidget(new QLabel(QString::fromUtf8(t.unit), group), row, 2);
        Totals[t.name] = edit;
    }
    auto* buttons = new QHBoxLayout();
    btnApply = MakeButton(client(), "btnApply", QStringLiteral("&Apply"));
    btnCancel = MakeButton(client(), "btnCancel", QStringLiteral("&Cancel"));
    btnHelp = MakeButton(client(), "btnHelp", QStringLiteral("&Help"));
    buttons->addStretch(1);
    buttons->addWidget(btnApply);
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnHelp);
    column->addLayout(buttons);
    column->addStretch(1);
    connect(edtFullName, &QLineEdit::textChanged, this, [this] { onDataChange(); });
    connect(btnApply, &QPushButton::clicked, this, [this] { btnApplyClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { btnHelpClick(); });
    ChainTabOrder({edtFullName, btnApply, btnCancel, btnHelp});
    resize(620, 300);
    // Comes last because it uses the name edit, the totals and the captions, which must all exist
    // by then.
    ClearDetail();
}

void TfrmWatOccupant::setCaptionsGrey(bool grey) {
    for (QWidget* w : captions_) {
        QPalette p = w->palette();
        p.setColor(QPalette::WindowText, grey ? Qt::gray : Qt::black);
        w->setPalette(p);
    }
}

void TfrmWatOccupant::ClearDetail() {
    // Clearing the name emits textChanged. The loading scope is there so that onDataChange, which
    // tests IsLoading, does not take this for an edit by the user.
    LoadingScope loading;
    Occupant = nullptr;
    edtFullName->clear();
    for (auto& [name, edit] : Totals) edit->setText(QStringLiteral("0.00"));
    grpDetail->setEnabled(false);
    setCaptionsGrey(true);
}

// With a null occupant the fields keep what they show. In both cases the unsaved mark is dropped
// and Apply and Cancel are disabled.
void TfrmWatOccupant::LoadDetail(TWatOccupant* occupant) {
    if (occupant) {
        LoadingScope loading;
        Occupant = occupant;
        edtFullName->setText(QString::fromStdString(occupant->ocFullName));
        for (const Total& t : kTotals) {
            const float value = (occupant->*t.get)();
            Totals[t.name]->setText(QString::fromStdString(t.whole ? FloatToStrDec0(value) : FloatToStrDec2(value)));
        }
        grpDetail->setEnabled(true);
        setCaptionsGrey(false);
    }
    unsaved_ = false;
    updateButtons();
}

// Writes the name alone, since the totals are computed by the occupant's getters and cannot be
// edited here.
void TfrmWatOccupant::SaveDetail(TWatOccupant* occupant) {
    if (!occupant) return;
    Occupant = occupant;
    occupant->ocFullName = edtFullName->text().toStdString();
}

// Writes the pending name into each occupant that SelectedOccupants returns and then goes through
// the Apply path, so the owner hears of it as if the button had been pressed. Does nothing when no
// edit is pending.
void TfrmWatOccupant::ApplyPendingOccupant() {
    if (!unsaved_) return;
    if (SelectedOccupants)
        for (TWatOccupant* occupant : SelectedOccupants()) SaveDetail(occupant);
    unsaved_ = false;
    btnApplyClick();
}

void TfrmWatOccupant::onDataChange() {
    if (Program().IsLoading) return;
    if (OnMarkDataChanged) OnMarkDataChanged();
    unsaved_ = true;
    updateButtons();
}

void TfrmWatOccupant::btnApplyClick() {
    // Cleared before OnApply, so a handler that leads back into ApplyPendingOccupant finds nothing
    // pending and does not apply a second time.
    unsaved_ = false;
    if (OnApply) OnApply();
    if (OnMarkDataChanged) OnMarkDataChanged();
    updateButtons();
}

void TfrmWatOccupant::btnCancelClick() {
    if (OnCancel) OnCancel();
    if (OnMarkDataChanged) OnMarkDataChanged();
    // Cleared after OnCancel, so a change that the handler makes to the name field does not leave
    // the form marked as unsaved.
    unsaved_ = false;
    updateButtons();
}

void TfrmWatOccupant::btnHelpClick() { Help().Help({HelpCommand::Context, kOccupantsHelp, {}}); }

void TfrmWatOccupant::updateButtons() {
    btnApply->setEnabled(unsaved_);
    btnCancel->setEnabled(unsaved_);
    btnHelp->setEnabled(true);
}

}  // namespace zor
