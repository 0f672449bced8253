/*
 * Carries the behaviour that the embodied lists and details have in common. A derived list calls
 * ReloadRows with a function that adds rows through NextRow, while quiet_ holds back the grid's
 * events so that a reload is not taken for a user's selection. A detail turns field changes into
 * the Dirty flag through DataWasChanged, and Dirty decides whether Apply and Cancel can be
 * pressed. Both report outwards through callbacks that may be unset. Dirty is not cleared here: a
 * derived frame does so when it loads.
 */
#include "embodied/embodiedframes.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "common/controls.h"
#include "common/loadingscope.h"
#include "common/look.h"
#include "common/marginpanel.h"
#include "config/globals.h"
#include "embodied/embodiedconstants.h"
#include "platform/errors.h"
#include "platform/paths.h"
#include "grid/sortgrid.h"
#include "platform/helprouter.h"
#include "platform/userinterface.h"

namespace zor {

// ---- list ----

TfrmEmbodiedList::TfrmEmbodiedList(QWidget* parent, const char* name, std::initializer_list<Column> columns,
                                   bool columnSizing)
    : TfrmZorBase(parent) {
    setObjectName(QString::fromLatin1(name));
    QWidget* c = client();
    pnlLeft = MarginPanel(c, "pnlLeft", 41, 0);
    pnlTop = MarginPanel(c, "pnlTop", 0, 19);
    pnlRight = MarginPanel(c, "pnlRight", 41, 0);
    pnlButtons = MarginPanel(c, "pnlButtons", 0, 41);
    grdMaster = new TSortGrid(c);
    grdMaster->setObjectName(QStringLiteral("grdMaster"));
    SortGridCore& g = grdMaster->Core();
    g.SetColCount(static_cast<int>(columns.size()));
    // Row 0 for the captions and one empty data row, the same state that ClearRows restores.
    g.SetRowCount(2);
    g.SetDefaultRowHeight(18);
    g.SetMultiSelect(false);
    g.SetOptions(columnSizing ? g.Options() | goRowSelect | goColSizing : (g.Options() | goRowSelect) & ~goColSizing);
    // Rows stay in the order in which they were filled.
    g.SortOptions().CanSort = false;
    int col = 0;
    for (const Column& column : columns) {
        g.SetColWidths(col, column.width);
        g.SetCells(col, 0, column.caption);
        ++col;
    }
    // Runs before the grid moves, so Row() is still the old row and a click on the current row
    // reports nothing. The move is allowed in every case.
    g.OnSelectCell = [this](int, int row, bool& canSelect) {
        canSelect = true;
        if (!quiet_ && row != grdMaster->Core().Row()) grdMasterSelectCell();
    };
    g.OnRowSelected = [this] {
        if (!quiet_) grdMasterRowSelected();
    };
    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(0);
    middle->addWidget(pnlLeft);
    middle->addWidget(grdMaster, 1);
    middle->addWidget(pnlRight);
    auto* column = new QVBoxLayout(c);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(pnlTop);
    column->addLayout(middle, 1);
    column->addWidget(pnlButtons);
    setWidgetResizable(true);
    // Stays disabled until a derived list has loaded rows and enables it.
    grdMaster->setEnabled(false);
}

void TfrmEmbodiedList::ClearRows() {
    SortGridCore& g = grdMaster->Core();
    g.SetRowCount(2);
    for (int col = 0; col < g.ColCount(); ++col) {
        g.SetCells(col, 1, "");
        g.SetObjects(col, 1, nullptr);
    }
}

void TfrmEmbodiedList::RemoveSpareRow() {
    SortGridCore& g = grdMaster->Core();
    if (g.RowCount() >= 3) g.SetRowCount(g.RowCount() - 1);
}

// Counts from -1, so the first call after a reset gives row 1. The grid is kept one row longer
// than needed: filling row 3 makes at least five rows, namely captions, three data rows and a
// spare.
int TfrmEmbodiedList::NextRow() {
    SortGridCore& g = grdMaster->Core();
    const int row = ++lastRow_ + 1;
    if (g.RowCount() <= row + 1) g.SetRowCount(row + 2);
    return row;
}

void TfrmEmbodiedList::ReloadRows(const std::function<void()>& Fill) {
    SortGridCore& g = grdMaster->Core();
    LoadingScope loading;
    // Undoes the muting in its destructor, so the grid, the hourglass and quiet_ also recover when
    // Fill throws.
    struct Muted {
        TfrmEmbodiedList* self;
        explicit Muted(TfrmEmbodiedList* s) : self(s) {
            self->quiet_ = true;
            UI().SetBusy(true);
            self->grdMaster->Core().BeginUpdate();
        }
        ~Muted() {
            self->grdMaster->Core().EndUpdate();
            UI().SetBusy(false);
            self->quiet_ = false;
        }
    } muted(this);
    ClearRows();
    lastRow_ = -1;
    Fill();
    // The rows filled and one spare, which goes when there are rows.
    const int wanted = std::max(lastRow_ + 1, 1) + 2;
    // With three rows filled lastRow_ is 2, so wanted is 5 and removing the spare leaves 4. With
    // none filled the grid has 2 rows, which is below the 3 that RemoveSpareRow asks for, so the
    // blank row stays.
    if (g.RowCount() > wanted) g.SetRowCount(wanted);
    RemoveSpareRow();
}

void TfrmEmbodiedList::SelectRowQuietly(int row) {
    SortGridCore& g = grdMaster->Core();
    // Refuses the caption row and rows that a shorter reload no longer has; the selection then
    // stays as it is.
    if (row < 1 || row >= g.RowCount()) return;
    // quiet_ is a plain flag, not a count, and is off on return. Call this after ReloadRows has
    // finished, not from its Fill.
    quiet_ = true;
    struct Loud {
        bool& quiet;
        ~Loud() { quiet = false; }
    } loud{quiet_};
    if (g.Row() != row) g.SetRow(row);
    // Setting the current row may have selected it already; the selection is rebuilt just when it
    // has not.
    if (!g.IsRowSelected(row)) {
        g.ClearSelection();
        g.SelectRow(row, true);
    }
}

int TfrmEmbodiedList::FirstSelectedRow() const {
    const SortGridCore& g = grdMaster->Core();
    for (int row : g.SelectedRows())
        if (row >= 1 && row < g.RowCount()) return row;
    return -1;
}

void* TfrmEmbodiedList::FirstSelectedObject() const {
    const int row = FirstSelectedRow();
    return row < 1 ? nullptr : grdMaster->Core().Objects(0, row);
}

void TfrmEmbodiedList::grdMasterRowSelected() { RowSelected(); }

void TfrmEmbodiedList::grdMasterSelectCell() {
    if (onCellSelected_) onCellSelected_();
}

// ---- detail ----

TfrmEmbodiedDetail::TfrmEmbodiedDetail(QWidget* parent, const char* name, const QString& caption, int helpContext)
    : TfrmZorBase(parent), helpContext_(helpContext) {
    setObjectName(QString::fromLatin1(name));
    grpDetails = MakeGroup(client(), "grpDetails", caption);
    btnHelp = MakeButton(grpDetails, "btnHelp", QStringLiteral("&Help"));
    btnCancel = MakeButton(grpDetails, "btnCancel", QStringLiteral("&Cancel"));
    btnApply = MakeButton(grpDetails, "btnApply", QStringLiteral("&Apply"));
    connect(btnApply, &QPushButton::clicked, this, [this] { btnApplyClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { btnHelpClick(); });
    auto* outer = new QVBoxLayout(client());
    outer->setContentsMargins(41, 0, 41, 0);
    outer->addWidget(grpDetails);
    setWidgetResizable(true);
}

// For one call by the derived constructor, since a widget can sit in one layout at a time.
QHBoxLayout* TfrmEmbodiedDetail::ButtonRow() {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnHelp);
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnApply);
    return buttons;
}

void TfrmEmbodiedDetail::ReadOnlyLook(QWidget* control) {
    // Works on a copy of the palette, so other controls keep their colours.
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, ClBtnFace());
    control->setPalette(palette);
}

void TfrmEmbodiedDetail::LoadNotes(QPlainTextEdit* memo, const std::string& fileName) {
    std::vector<std::string> lines;
    try {
        if (fileName.empty())
            lines.emplace_back("No assumptions");
        else
            LoadEmbodiedAssumptions(CheckedJoin(Program().LibraryDirectory, fileName), lines);
    } catch (const ZorError&) {
        // Damaged notes leave the memo empty; the figures beside them are sound.
        lines.clear();
    }
    QStringList text;
    for (const std::string& line : lines) text << QString::fromStdString(line);
    memo->setPlainText(text.join(QLatin1Char('\n')));
}

void TfrmEmbodiedDetail::UpdateButtons() {
    btnApply->setEnabled(Dirty);
    btnCancel->setEnabled(Dirty);
    btnHelp->setEnabled(true);
}

void TfrmEmbodiedDetail::ApplyIfDirty() {
    if (Dirty) btnApplyClick();
}

// Runs the callback even when Dirty is off, which the return-to-default buttons rely on. It leaves
// Dirty as it is.
void TfrmEmbodiedDetail::btnApplyClick() {
    Program().DataChanged = true;
    if (onApply_) onApply_();
}

void TfrmEmbodiedDetail::btnHelpClick() { Help().Help({HelpCommand::Context, helpContext_, {}}); }

void TfrmEmbodiedDetail::DataWasChanged() {
    // Values set by the program while IsLoading is on must not enable Apply or mark the project as
    // changed.
    if (Program().IsLoading) return;
    Dirty = true;
    Program().DataChanged = true;
    UpdateButtons();
}

}  // namespace zor
