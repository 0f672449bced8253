/*
 * Builds the grid and button strip that a water list derives from, and keeps its rows and
 * selection consistent. Grid events reach the derived list through two virtual handlers, and both
 * are dropped while eventsDetached_ is set. Columns have to be set before rows are filled, because
 * ClearRows blanks only the columns that exist. Row 0 is the header, so data rows count from 1.
 */
#include "water/waterlistbase.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "common/controls.h"
#include "common/loadingscope.h"
#include "platform/userinterface.h"
#include "platform/helprouter.h"

namespace zor {

TfrmWaterListBase::TfrmWaterListBase(QWidget* parent) : TfrmZorBase(parent) {
    setWidgetResizable(true);
    auto* column = new QVBoxLayout(client());
    column->setContentsMargins(0, 0, 0, 0);
    grdMaster = new TSortGrid(client());
    grdMaster->setObjectName(QStringLiteral("grdMaster"));
    auto& core = grdMaster->Core();
    core.SetDefaultRowHeight(18);
    core.SetOptions(core.Options() | goRowSelect | goColSizing);
    core.SetMultiSelect(false);
    TSortOptions sorting = core.SortOptions();
    // The page finds an item from its row number (row 1 is index 0), so sorting the grid would
    // pair rows with the wrong items.
    sorting.CanSort = false;
    core.SetSortOptions(sorting);
    core.OnRowSelected = [this] {
        if (!eventsDetached_) grdMasterRowSelected();
    };
    core.OnSelectCell = [this](int, int, bool&) {
        if (!eventsDetached_) grdMasterSelectCell();
    };
    pnlButtons = new QFrame(client());
    pnlButtons->setObjectName(QStringLiteral("pnlButtons"));
    auto* buttons = new QHBoxLayout(pnlButtons);
    btnNew = MakeButton(pnlButtons, "btnNew", QStringLiteral("&New"));
    btnDelete = MakeButton(pnlButtons, "btnDelete", QStringLiteral("&Delete"));
    btnHelp = MakeButton(pnlButtons, "btnHelp", QStringLiteral("&Help"));
    buttons->addWidget(btnNew);
    buttons->addWidget(btnDelete);
    buttons->addWidget(btnHelp);
    buttons->addStretch(1);
    column->addWidget(grdMaster, 1);
    column->addWidget(pnlButtons);
    connect(btnHelp, &QPushButton::clicked, this, [this] { btnHelpClick(); });
    ChainTabOrder({grdMaster, btnNew, btnDelete, btnHelp});
}

void TfrmWaterListBase::SetColumns(std::initializer_list<std::pair<const char*, int>> columns) {
    auto& core = grdMaster->Core();
    core.SetColCount(static_cast<int>(columns.size()));
    int c = 0;
    for (const auto& [caption, width] : columns) {
        core.SetCells(c, 0, caption);
        core.SetColWidths(c, width);
        ++c;
    }
    ClearRows();
    setMinimumHeight(160);
    resize(TotalColumnWidth() + 30, 180);
}

void TfrmWaterListBase::ClearRows() {
    auto& core = grdMaster->Core();
    // One data row stays even in an empty list, so DataRows() returns 1 there, not 0.
    core.SetRowCount(2);
    for (int c = 0; c < core.ColCount(); ++c) {
        core.SetCells(c, 1, "");
        core.SetObjects(c, 1, nullptr);
    }
}

void TfrmWaterListBase::RebuildRows(const std::function<int()>& fill, bool enableGrid) {
    LoadingScope loading;
    eventsDetached_ = true;
    auto& core = grdMaster->Core();
    // Read before ClearRows, which cuts the grid to two rows and would lose the old position.
    const int noted = SelectedRow();
    ClearRows();
    UI().SetBusy(true);
    fill();
    UI().SetBusy(false);
    grdMaster->setEnabled(enableGrid);
    // With row 5 noted and three data rows refilled, RowCount is 4, so row 3 gets the focus.
    // Events are still held here, so the caller must load the detail itself.
    core.FocusCell(0, noted >= 1 && noted < core.RowCount() ? noted : core.RowCount() - 1);
    eventsDetached_ = false;
    if (IsControlShowing(grdMaster) && grdMaster->isEnabled()) grdMaster->setFocus();
}

int TfrmWaterListBase::TotalColumnWidth() const {
    int total = 0;
    // A negative width counts as zero and cannot shrink the sum.
    for (int c = 0; c < grdMaster->Core().ColCount(); ++c) total += std::max(0, grdMaster->Core().ColWidths(c));
    return total;
}

int TfrmWaterListBase::SelectedRow() const {
    const auto& core = grdMaster->Core();
    for (int r = 1; r < core.RowCount(); ++r)
        if (core.IsRowSelected(r)) return r;
    return core.Row();
}

void TfrmWaterListBase::SelectRow(int row) { grdMaster->Core().FocusCell(0, row); }

void TfrmWaterListBase::btnHelpClick() { Help().Help({HelpCommand::Context, helpContext_, {}}); }

}  // namespace zor
