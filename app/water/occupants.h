#pragma once
// The Occupants tab: the occupants of the water system with each one's use summed over the
// shower, bath, bathroom basin and toilet items, and the detail in which an occupant is renamed.
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <map>

#include "water/waterlistbase.h"

namespace zor {

class TWatOccupant;
class TWatOccupants;

class TfrmWatOccupants : public TfrmWaterListBase {
    Q_OBJECT
public:
    explicit TfrmWatOccupants(QWidget* parent = nullptr);

    TWatOccupants* Occupants = nullptr;
    // The main window's change mark.
    Handler OnMarkDataChanged;

    void LoadRows();
    void LoadRow(int row, TWatOccupant* occupant);
    void btnNewClick();
    void btnDeleteClick();

protected:
    void grdMasterRowSelected() override;
};

class TfrmWatOccupant : public TfrmZorBase {
    Q_OBJECT
public:
    explicit TfrmWatOccupant(QWidget* parent = nullptr);

    void ClearDetail();
    void LoadDetail(TWatOccupant* occupant);
    void SaveDetail(TWatOccupant* occupant);
    // Before the selection moves or New acts: the name edit goes into the occupant being left.
    void ApplyPendingOccupant();
    bool Unsaved() const { return unsaved_; }

    void onDataChange();
    void btnApplyClick();
    void btnCancelClick();
    void btnHelpClick();

    TWatOccupant* Occupant = nullptr;
    TWatOccupants* Occupants = nullptr;
    std::function<void()> OnApply, OnCancel, OnMarkDataChanged;
    // The occupant rows selected in the list (the row being left), for the pending apply.
    std::function<std::vector<TWatOccupant*>()> SelectedOccupants;

    QGroupBox* grpDetail;
    QLineEdit* edtFullName;
    // The eight read-only totals by their control names (edtBathUse ... edtShowerDuration).
    std::map<std::string, QLineEdit*> Totals;
    QPushButton* btnApply;
    QPushButton* btnCancel;
    QPushButton* btnHelp;

private:
    void updateButtons();
    void setCaptionsGrey(bool grey);
    bool unsaved_ = false;
    std::vector<QWidget*> captions_;
};

}  // namespace zor
