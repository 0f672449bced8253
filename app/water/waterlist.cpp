/*
 * Shows the water items of a group as grid rows and keeps at most one blank row for an item still
 * being made. Each row holds its item's pointer in column 0, and null marks the blank row.
 * Selecting a row drops the blank row, runs the apply handler and then tells the page, in that
 * order; New applies first and leaves the rest to OnNew.
 */
#include "water/waterlist.h"

#include "config/globals.h"
#include "common/loadingscope.h"
#include "platform/errors.h"
#include "platform/toolkit.h"
#include "platform/userinterface.h"
#include "water/waterdetail.h"
#include "water/wateredit.h"
#include "water/watersystem.h"

namespace zor {

TfrmWaters::TfrmWaters(QWidget* parent) : TfrmWaterListBase(parent) {
    setObjectName(QStringLiteral("frmWaters"));
    SetColumns({{"Entity", 50}, {"Type", 150}, {"Water Use (L/day)", 100}, {"", 50}});
    connect(btnNew, &QPushButton::clicked, this, [this] { btnNewClick(); });
    connect(btnDelete, &QPushButton::clicked, this, [this] { btnDeleteClick(); });
}

void TfrmWaters::LoadRows() {
    if (!Waters) return;
    RebuildRows(
        [this] {
            auto& core = grdMaster->Core();
            int row = 0;
            for (TWater* item = Waters->First(); item; item = Waters->Next()) {
                // Row 0 holds the headings, so the count must be one above the last row: a third
                // item with a count of 3 raises it to 4.
                if (++row >= core.RowCount()) core.SetRowCount(row + 1);
                LoadRow(row, item);
            }
            return row;
        },
        Waters->GetCount() > 0);
}

void TfrmWaters::LoadRow(int row, TWater* item) {
    if (!item) throw InternalError("TfrmWaters LoadRow error");
    auto& core = grdMaster->Core();
    core.SetCells(0, row, std::to_string(row));
    core.SetObjects(0, row, item);
    core.SetCells(1, row, gWaterTypeNames[static_cast<std::size_t>(item->waWaterType)]);
    // Stays zero when the balance cannot run, so the row is still listed.
    float use = 0;
    ReadFigures([&] { use = item->GetwaWaterUse(); });
    core.SetCells(2, row, FloatToStrDec2(use));
}

void TfrmWaters::LoadSelectedRow(TWater* item) { LoadRow(SelectedRow(), item); }

// More data rows than items means one is blank, as with 3 rows for 2 items. An empty list with one
// data row also counts, so AddBlankRow reuses that row.
bool TfrmWaters::HasBlankRow() const { return Waters && DataRows() > Waters->GroupCount(); }

void TfrmWaters::AddBlankRow() {
    auto& core = grdMaster->Core();
    // Held only while the grid is reshaped, and lowered before the handlers below run.
    eventsDetached_ = true;
    if (!HasBlankRow()) core.SetRowCount(core.RowCount() + 1);
    const int last = core.RowCount() - 1;
    core.SetCells(0, last, std::to_string(last));
    core.SetObjects(0, last, nullptr);
    core.SetCells(1, last, "");
    core.SetCells(2, last, "");
    grdMaster->setEnabled(true);
    core.FocusCell(0, last);
    eventsDetached_ = false;
    // The blank row is the selection now: what the host showed goes, and the blank row stays.
    RunApplyHandler();
    if (OnItemSelected) OnItemSelected();
    if (OnUpdateDelete) OnUpdateDelete();
    if (OnUpdateNew) OnUpdateNew();
}

void TfrmWaters::RemoveBlankRow() {
    if (!HasBlankRow()) return;
    eventsDetached_ = true;
    auto& core = grdMaster->Core();
    // The last data row is not removed; only its number is cleared.
    if (DataRows() == 1) {
        core.SetCells(0, 1, "");
    } else {
        // A pending row is dropped whichever row the selection moved to, so that a blank row
        // exists only while its new item is pending.
        const int blank = core.RowCount() - 1;
        // Read before the row goes, since shrinking the grid can move the selection. With 4 grid
        // rows, row 3 is dropped and the focus goes to row 2.
        const bool wasSelected = SelectedRow() == blank;
        core.SetRowCount(blank);
        if (wasSelected) core.FocusCell(0, blank - 1);
    }
    eventsDetached_ = false;
}

void TfrmWaters::grdMasterRowSelected() { RowSelected(false); }

// After a delete the apply handler is skipped, so the host's edits are not written to an item just
// removed.
void TfrmWaters::RowSelected(bool fromDelete) {
    RemoveBlankRow();
    if (!fromDelete) RunApplyHandler();
    if (OnItemSelected) OnItemSelected();
    if (OnUpdateDelete) OnUpdateDelete();
    if (OnUpdateNew) OnUpdateNew();
}

void TfrmWaters::btnNewClick() {
    RunApplyHandler();
    if (OnNew) OnNew();
}

void TfrmWaters::btnDeleteClick() {
    // Recognises potable water by the text in the type column, and refuses before OnDelete is
    // called.
    if (IsPotableRowText(Cell(1, SelectedRow()))) {
        UI().MessageDlg("", std::string("Can not delete ") + gWaterTypeNames[wawPotable], MsgDlgType::Information, mbOK);
        return;
    }
    if (OnDelete) OnDelete();
    RowSelected(true);
}

}  // namespace zor
