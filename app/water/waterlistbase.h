#pragma once
// What the Water page's two lists share: the grid of one header row over data rows with whole-row
// selection, one row at a time, no sorting; New, Delete and Help beneath it; the grid's selection
// events, which are held while the list rebuilds its rows; and the Apply handler of the detail
// beside the list, run before the selection moves or New acts.
#include <QFrame>
#include <QPushButton>
#include <functional>
#include <initializer_list>
#include <string>

#include "common/zorbase.h"
#include "grid/sortgrid.h"

namespace zor {

class TfrmWaterListBase : public TfrmZorBase {
    Q_OBJECT
public:
    explicit TfrmWaterListBase(QWidget* parent = nullptr);

    using Handler = std::function<void()>;
    Handler OnItemSelected, OnNew, OnDelete;
    void SetApplyHandler(Handler handler) { applyHandler_ = std::move(handler); }
    void SetHelpContext(int context) { helpContext_ = context; }
    int HelpContext() const { return helpContext_; }

    // The header and one empty data row.
    void ClearRows();
    // The sum of the column widths.
    int TotalColumnWidth() const;
    // The data rows of the grid (one empty row counts).
    int DataRows() const { return grdMaster->Core().RowCount() - 1; }
    // The first selected data row; the current row when none is marked selected.
    int SelectedRow() const;
    // Selects a data row as a click would: the grid's selection events run.
    void SelectRow(int row);
    const std::string& Cell(int col, int row) const { return grdMaster->Core().Cells(col, row); }

    TSortGrid* grdMaster;
    QFrame* pnlButtons;
    QPushButton* btnNew;
    QPushButton* btnDelete;
    QPushButton* btnHelp;

protected:
    // Rebuilds the rows with the selection events held and IsLoading set: the header and one empty
    // row, then the rows fill writes from row 1 on (it returns how many it wrote, growing the grid
    // as it goes). The row selected before is selected again, or the last row when it is gone.
    void RebuildRows(const std::function<int()>& fill, bool enableGrid);
    void SetColumns(std::initializer_list<std::pair<const char*, int>> columns);
    void RunApplyHandler() {
        if (applyHandler_) applyHandler_();
    }
    // While set, the grid's selection events do nothing (the list is rebuilding its rows).
    bool eventsDetached_ = false;
    // Row selection and the click on a cell, for the derived list.
    virtual void grdMasterRowSelected() = 0;
    virtual void grdMasterSelectCell() { RunApplyHandler(); }
    virtual void btnHelpClick();

private:
    Handler applyHandler_;
    int helpContext_ = 9000;
};

}  // namespace zor
