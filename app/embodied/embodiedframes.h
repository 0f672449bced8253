#pragma once
// What the Embodied tab's list and detail frames share. A list frame: margin strips around one
// grid of whole-row selection with one row selected and no sorting, a hidden button strip, the
// rows reloaded with the grid's events muted, and the row-selected and cell-selected callbacks.
// A detail frame: a group box with Help, Cancel and Apply, Apply and Cancel enabled exactly while
// it holds unapplied changes, and the apply callback.
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <initializer_list>
#include <string>

#include "common/zorbase.h"

class QHBoxLayout;

namespace zor {

class TSortGrid;

class TfrmEmbodiedList : public TfrmZorBase {
    Q_OBJECT
public:
    struct Column {
        const char* caption;
        int width;
    };
    TfrmEmbodiedList(QWidget* parent, const char* name, std::initializer_list<Column> columns, bool columnSizing);

    // Row 1 emptied, two rows in all.
    void ClearRows();
    // The spare empty row at the end goes when there are at least three rows.
    void RemoveSpareRow();
    TSortGrid* Grid() const { return grdMaster; }
    // The first selected data row; -1 when none.
    int FirstSelectedRow() const;
    // Its object; null when none.
    void* FirstSelectedObject() const;
    void SetOnRowSelected(std::function<void()> callback) { onRowSelected_ = std::move(callback); }
    void SetOnCellSelected(std::function<void()> callback) { onCellSelected_ = std::move(callback); }

    // The selection changed: the frame's bookkeeping, then the row-selected callback.
    virtual void grdMasterRowSelected();
    // Before the selection moves: the cell-selected callback (the detail applies pending edits).
    void grdMasterSelectCell();

    QWidget *pnlLeft, *pnlTop, *pnlRight, *pnlButtons;
    TSortGrid* grdMaster;

protected:
    // Refills the rows: Fill adds them with NextRow while IsLoading is on, the hourglass shows, the
    // grid's updates and events wait, also when Fill fails; afterwards the rows are those filled,
    // with one empty row when there were none.
    void ReloadRows(const std::function<void()>& Fill);
    // The next data row, added as needed.
    int NextRow();
    // Makes the data row current and selected without telling anyone.
    void SelectRowQuietly(int row);
    void RowSelected() {
        if (onRowSelected_) onRowSelected_();
    }

private:
    int lastRow_ = -1;
    bool quiet_ = false;
    std::function<void()> onRowSelected_;
    std::function<void()> onCellSelected_;
};

class TfrmEmbodiedDetail : public TfrmZorBase {
    Q_OBJECT
public:
    TfrmEmbodiedDetail(QWidget* parent, const char* name, const QString& caption, int helpContext);

    void SetOnApply(std::function<void()> callback) { onApply_ = std::move(callback); }
    void UpdateButtons();
    void ApplyIfDirty();

    // Marks the project changed and runs the apply callback.
    void btnApplyClick();
    virtual void btnCancelClick() = 0;
    void btnHelpClick();
    // A field's change, ignored while IsLoading is on.
    void DataWasChanged();

    bool Dirty = false;
    QGroupBox* grpDetails;
    QPushButton *btnHelp, *btnCancel, *btnApply;

protected:
    // The three buttons right-aligned, for the frame's layout.
    QHBoxLayout* ButtonRow();
    // A read-only field on the button face.
    static void ReadOnlyLook(QWidget* control);
    // The assumption notes of the library file of that name into the memo ("No assumptions" without
    // a name or a file; nothing for a damaged file).
    static void LoadNotes(QPlainTextEdit* memo, const std::string& fileName);

private:
    int helpContext_;
    std::function<void()> onApply_;
};

}  // namespace zor
