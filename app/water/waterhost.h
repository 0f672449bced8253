#pragma once
// The item host of the Indoor, Outdoor and Watersource tabs: the type of the item, the detail frame
// of that type, Apply, Cancel and Help, and on its Calculations tab the per-type totals of the
// group. It edits one item at a time; with no item it makes a new one of the type chosen.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <functional>
#include <map>
#include <vector>

#include "common/zorbase.h"
#include "water/waterdetail.h"

namespace zor {

class TWater;
class TWaterSystem;
class TWatOccupantWaters;

class TfrmWater : public TfrmZorBase {
    Q_OBJECT
public:
    explicit TfrmWater(QWidget* parent = nullptr);

    // A new item is being made when item is null.
    void LoadDetail(TWater* item);
    void SaveDetail(TWater* item);
    void ClearDetail();

    void SetGroup(int group);
    int Group() const { return group_; }
    // The type of the chosen combo entry: 0 for none, 24 in group 4.
    int SelectedType() const;
    // Binds the system, and the potable read-out to it.
    void SetWaterSystem(TWaterSystem* system);
    void SetOccupantWaters(TWatOccupantWaters* list);
    void SetHouseRoofArea(float area);
    void SetDefaultHelpContext(int context) { defaultHelpContext_ = context; }
    int HelpContext() const { return helpContext_; }
    void FillUsedTreatments();
    void SetSourcesRecalculate(bool flag);
    void RefreshOccupantUses();
    // Applies when changes are unsaved.
    void ApplyPending();
    void DataWasChanged(QObject* sender);
    bool Unsaved() const { return unsaved_; }
    int DetailHeight() const;
    int DetailWidth() const;

    void btnApplyClick();
    void btnCancelClick();
    void btnHelpClick();
    void cmbGroupTypeChange();
    void pgControlChange();

    // The frame of a type (the garden frame for both garden and lawn); null for types without one.
    TfrmWaterDetail* FrameOfType(int type) const;
    TfrmWaterDetail* ShownFrame() const;

    TWaterSystem* System = nullptr;
    TWater* Current = nullptr;
    std::function<void()> OnApply, OnCancel;
    // The main window's change mark, after every Apply.
    std::function<void()> OnMarkDataChanged;

    QTabWidget* pgControl;
    QWidget* tsDetail;
    QWidget* tsCalculations;
    QGroupBox* grpDetail;
    QFrame* pnlType;
    QLabel* lblGroupType;
    QComboBox* cmbGroupType;
    QStackedWidget* stkDetail;
    QFrame* pnlButtons;
    QPushButton* btnApply;
    QPushButton* btnCancel;
    QPushButton* btnHelp;
    QGroupBox* grpResults;
    QFrame* pnlIndoor;
    QFrame* pnlOutdoor;
    QFrame* pnlWatersource;
    // The sixteen read-outs of the Calculations tab, by the type they total.
    std::map<int, QLineEdit*> Readouts;
    TfrmWaterDetail* frmPotable;

private:
    void updateButtons();
    void disableDetail();
    void enableDetail();
    void hideFrames();
    void showFrame(TfrmWaterDetail* frame);
    void disableCombo();
    int helpContextOfType() const;

    std::vector<std::pair<int, TfrmWaterDetail*>> frames_;
    QWidget* noFrame_;
    int group_ = 0;
    bool unsaved_ = false;
    int defaultHelpContext_ = 9000;
    int helpContext_ = 9000;
};

}  // namespace zor
