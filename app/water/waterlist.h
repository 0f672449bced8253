#pragma once
// The item list of the Indoor, Outdoor and Watersource tabs: one row per item of the group the
// water items are filtered by, with its number, type and daily use; a blank numbered row while a
// new item is pending.
#include "water/waterlistbase.h"

namespace zor {

class TWaters;
class TWater;

class TfrmWaters : public TfrmWaterListBase {
    Q_OBJECT
public:
    explicit TfrmWaters(QWidget* parent = nullptr);

    // The system's items (not owned); their filter group decides the rows.
    TWaters* Waters = nullptr;
    Handler OnUpdateDelete, OnUpdateNew;

    void LoadRows();
    void LoadRow(int row, TWater* item);
    void LoadSelectedRow(TWater* item);
    void AddBlankRow();
    void RemoveBlankRow();

    void btnNewClick();
    void btnDeleteClick();
    // The row-selection steps: the blank row goes, pending edits are applied (not when the
    // Delete button is the origin), then the item is shown and New and Delete follow.
    void RowSelected(bool fromDelete = false);
    bool HasBlankRow() const;

protected:
    void grdMasterRowSelected() override;
};

}  // namespace zor
