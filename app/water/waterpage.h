#pragma once
// The Water tab of the data book: the water totals of the current design variation in a heading
// and, below it, the tabs Occupants, Watersource, Indoor, Outdoor and Stormwater. One item list
// and one item host serve the Watersource, Indoor and Outdoor tabs and move into the tab shown.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <functional>

#include "common/zorheading.h"
#include "databook/pagebase.h"
#include "water/waterdetail.h"
#include "water/waterhost.h"
#include "water/waterlist.h"
#include "water/occupants.h"
#include "water/stormwaterframe.h"

namespace zor {

class TWaterSystem;
class TWatOccupant;
class TWatStormwater;

class TfrmWaterHeading : public TfrmZorHeading {
    Q_OBJECT
public:
    explicit TfrmWaterHeading(QWidget* parent = nullptr);
    void ClearDetail();
    void LoadDetail(const TWaterSystem* system);
    // Lays the captions, values and units out in two lines after the title.
    void ArrangeLabels();

    QLabel *lblWaterUse, *lblHeadingWaterUse, *lblWaterUseUnit;
    QLabel *lblPotableWaterUse, *lblHeadingPotableWaterUse, *lblPotableWaterUseUnit;
    QLabel *lblRainwaterUse, *lblHeadingRainwaterUse, *lblRainwaterUseUnit;
    QLabel *lblGreywaterUse, *lblHeadingGreywaterUse, *lblGreywaterUseUnit;
    QLabel *lbTreatedwaterUse, *lblHeadingTreatedwaterUse, *lblTreatedwaterUseUnit;
    QLabel *lblBoreWaterUse, *lblHeadingBoreWaterUse, *lblBoreWaterUseUnit;
    QLabel *lblOccupants, *lblHeadingOccupants;
    QLineEdit *edtOccupants, *edtWaterUse, *edtPotableWaterUse, *edtRainwaterUse, *edtGreywaterUse,
        *edtTreatedwaterUse, *edtBoreWaterUse;
};

class TfrmWaterContent : public TfrmZorBase {
    Q_OBJECT
public:
    explicit TfrmWaterContent(QWidget* parent = nullptr);

    enum Tab { Occupants, Watersource, Indoor, Outdoor, Stormwater };

    void setProject(TProject* project);
    void load();
    void SaveOnExit();
    void ResizeContent(int height, int width);
    // Shows a tab as the user's click would.
    void ShowTab(Tab tab) { pgcWater->setCurrentIndex(tab); }
    Tab ActiveTab() const { return activeTab_; }

    void pgcWaterChanging();
    void pgcWaterChange();

    // The item cycle.
    void ItemSelected();
    void NewItem();
    void DeleteItem();
    void UpdateDeleteButton();
    void UpdateNewButton();
    void ApplyItem();
    void CancelItem();
    // The occupant cycle.
    void OccupantSelected();
    void NewOccupant();
    void DeleteOccupant();
    void ApplyOccupant();
    void CancelOccupant();
    // The Stormwater tab.
    void LoadStormwater();
    void ApplyStormwater();
    void CancelStormwater();

    // The system of the project's current variation; null without one.
    TWaterSystem* System() const;

    TProject* Project = nullptr;
    TWater* CurrentWater = nullptr;
    TWatOccupant* CurrentOccupant = nullptr;
    TWatStormwater* StormwaterItem = nullptr;
    // The heading's refresh, and the main window's change mark.
    std::function<void()> OnDataChanged, OnMarkDataChanged;

    QTabWidget* pgcWater;
    QWidget *tbsOccupants, *tbsWatersource, *tbsIndoor, *tbsOutdoor, *tbsStormwater;
    QFrame *pnlOccupantsMaster, *pnlOccupantsDetail, *pnlWatersourceMaster, *pnlWatersourceDetail, *pnlIndoorMaster,
        *pnlIndoorDetail, *pnlOutdoorMaster, *pnlOutdoorDetail, *pnlStormwaterDetail;
    TfrmWaters* frmWaters;
    TfrmWater* frmWater;
    TfrmWatOccupants* frmWatOccupants;
    TfrmWatOccupant* frmWatOccupant;
    TfrmWatStormwater* frmWatStormwater;

private:
    void dataChanged();
    void markDataChanged();
    void moveInto(QWidget* frame, QFrame* panel);
    void growTo(int height, int width);
    Tab activeTab_ = Occupants;
};

class TfrmWaterMain : public TfrmEditorPage {
    Q_OBJECT
public:
    explicit TfrmWaterMain(QWidget* sheet = nullptr);

    void setProject(TProject* project) override;
    void ResizeContent(int height, int width) override;
    void load() override;
    void SaveOnExit() override;
    void RefreshHeading();

    QFrame* pnlHeading;
    TfrmWaterHeading* frmWaterHeading;
    TfrmWaterContent* frmWaterContent;
};

EditorPage* MakeWaterPage(QWidget* sheet);

}  // namespace zor
