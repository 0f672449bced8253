/*
 * Shows the Water page: a heading with daily use totals above tabs that edit the occupants, water
 * items and stormwater of the project's current variation. One item list and one item detail serve
 * three of the tabs; they are moved from panel to panel while the group filter changes to match.
 * The lists and details report to the content frame, which keeps the current objects, loads and
 * saves the details, and raises callbacks that refresh the heading or mark the project as changed.
 * The project has to be set before load runs, and the system is looked up anew through System()
 * rather than stored.
 */
#include "water/waterpage.h"

#include <QVBoxLayout>
#include <algorithm>

#include "building/designvariation.h"
#include "building/project.h"
#include "common/loadingscope.h"
#include "databook/pagetable.h"
#include "platform/errors.h"
#include "platform/toolkit.h"
#include "platform/userinterface.h"
#include "water/wateredit.h"
#include "water/watersystem.h"

namespace zor {

namespace {
constexpr int kIndoorHelp = 9010, kOutdoorHelp = 9015, kWatersourceHelp = 9020;
// Used both for the heading frame and for the fixed panel around it, so the two label lines that
// ArrangeLabels puts at y 12 and 36 have to fit in it.
constexpr int kHeadingHeight = 64;

QLabel* headingLabel(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// Makes an invisible, read-only edit. Those for the water totals receive the same text as the
// visible value labels whenever the heading is cleared or loaded.
QLineEdit* hiddenEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setReadOnly(true);
    edit->hide();
    return edit;
}

QString dec2(float value) { return QString::fromStdString(FloatToStrDec2(value)); }
}  // namespace

// ---- heading ----

TfrmWaterHeading::TfrmWaterHeading(QWidget* parent) : TfrmZorHeading(parent) {
    setObjectName(QStringLiteral("frmWaterHeading"));
    lblTitle->setText(QStringLiteral("Water System"));
    lblTitle->adjustSize();
    QWidget* c = client();
    const QString unit = QStringLiteral("L/day");
    lblWaterUse = headingLabel(c, "lblWaterUse", QStringLiteral("Total Water Use"));
    lblHeadingWaterUse = headingLabel(c, "lblHeadingWaterUse", {});
    lblWaterUseUnit = headingLabel(c, "lblWaterUseUnit", unit);
    lblPotableWaterUse = headingLabel(c, "lblPotableWaterUse", QStringLiteral("Potable water"));
    lblHeadingPotableWaterUse = headingLabel(c, "lblHeadingPotableWaterUse", {});
    lblPotableWaterUseUnit = headingLabel(c, "lblPotableWaterUseUnit", unit);
    lblRainwaterUse = headingLabel(c, "lblRainwaterUse", QStringLiteral("Rainwater"));
    lblHeadingRainwaterUse = headingLabel(c, "lblHeadingRainwaterUse", {});
    lblRainwaterUseUnit = headingLabel(c, "lblRainwaterUseUnit", unit);
    lblGreywaterUse = headingLabel(c, "lblGreywaterUse", QStringLiteral("Greywater"));
    lblHeadingGreywaterUse = headingLabel(c, "lblHeadingGreywaterUse", {});
    lblGreywaterUseUnit = headingLabel(c, "lblGreywaterUseUnit", unit);
    lbTreatedwaterUse = headingLabel(c, "lbTreatedwaterUse", QStringLiteral("Treated water"));
    lblHeadingTreatedwaterUse = headingLabel(c, "lblHeadingTreatedwaterUse", {});
    lblTreatedwaterUseUnit = headingLabel(c, "lblTreatedwaterUseUnit", unit);
    lblBoreWaterUse = headingLabel(c, "lblBoreWaterUse", QStringLiteral("Bore water"));
    lblHeadingBoreWaterUse = headingLabel(c, "lblHeadingBoreWaterUse", {});
    lblBoreWaterUseUnit = headingLabel(c, "lblBoreWaterUseUnit", unit);
    lblOccupants = headingLabel(c, "lblOccupants", QStringLiteral("Occupants"));
    lblHeadingOccupants = headingLabel(c, "lblHeadingOccupants", {});
    // The occupant pair stays hidden, and ArrangeLabels gives it no position.
    lblOccupants->hide();
    lblHeadingOccupants->hide();
    edtOccupants = hiddenEdit(c, "edtOccupants");
    edtWaterUse = hiddenEdit(c, "edtWaterUse");
    edtPotableWaterUse = hiddenEdit(c, "edtPotableWaterUse");
    edtRainwaterUse = hiddenEdit(c, "edtRainwaterUse");
    edtGreywaterUse = hiddenEdit(c, "edtGreywaterUse");
    edtTreatedwaterUse = hiddenEdit(c, "edtTreatedwaterUse");
    edtBoreWaterUse = hiddenEdit(c, "edtBoreWaterUse");
    // Has to follow the creation of the labels and edits, since it writes through those pointers
    // and then measures the labels.
    ClearDetail();
    resize(900, kHeadingHeight);
}

// Puts the zero texts in place and lays the labels out again, because a value's width changes with
// its text.
void TfrmWaterHeading::ClearDetail() {
    lblHeadingOccupants->clear();
    edtOccupants->setText(QStringLiteral("0"));
    for (QLabel* value : {lblHeadingWaterUse, lblHeadingPotableWaterUse, lblHeadingRainwaterUse, lblHeadingGreywaterUse,
                          lblHeadingTreatedwaterUse, lblHeadingBoreWaterUse})
        value->setText(QStringLiteral("0.00"));
    for (QLineEdit* edit : {edtWaterUse, edtPotableWaterUse, edtRainwaterUse, edtGreywaterUse, edtTreatedwaterUse,
                            edtBoreWaterUse})
        edit->setText(QStringLiteral("0.00"));
    ArrangeLabels();
}

// Clears first, so a null system or a balance that fails leaves zeros rather than the totals of
// the system shown before.
void TfrmWaterHeading::LoadDetail(const TWaterSystem* system) {
    ClearDetail();
    if (!system) return;
    WaterHeadingTotals t;
    try {
        t = HeadingTotals(system);
    } catch (const ZorError& e) {
        // A source's balance could not run (its rainfall file is missing): the totals stay at
        // zero and the user learns why.
        UI().MessageDlg("", e.what(), MsgDlgType::Error, mbOK);
        return;
    }
    // This table and the values array below are matched by index: entry 2 is rainwater in both. A
    // total that is added or moved has to change in both places.
    const std::pair<QLabel*, QLineEdit*> shown[] = {
        {lblHeadingWaterUse, edtWaterUse},           {lblHeadingPotableWaterUse, edtPotableWaterUse},
        {lblHeadingRainwaterUse, edtRainwaterUse},   {lblHeadingGreywaterUse, edtGreywaterUse},
        {lblHeadingTreatedwaterUse, edtTreatedwaterUse}, {lblHeadingBoreWaterUse, edtBoreWaterUse}};
    const float values[] = {t.Total, t.Potable, t.Rainwater, t.Greywater, t.Treated, t.Bore};
    for (std::size_t i = 0; i < std::size(values); ++i) {
        shown[i].first->setText(dec2(values[i]));
        shown[i].second->setText(dec2(values[i]));
    }
    ArrangeLabels();
}

// Positions are chained from left to right, each group starting from the right edge of the one
// before, so the labels must take the size of their texts before anything is placed.
void TfrmWaterHeading::ArrangeLabels() {
    for (QLabel* l : client()->findChildren<QLabel*>()) l->adjustSize();
    const int line1 = 12, line2 = 36;
    // A caption, its value 10 pixels after it and its unit 5 after that; the group's right edge.
    const auto place = [](QLabel* caption, QLabel* value, QLabel* unit, int x, int y) {
        caption->move(x, y);
        value->move(caption->x() + caption->width() + 10, y);
        unit->move(value->x() + value->width() + 5, y);
        return unit->x() + unit->width();
    };
    const int titleRight = lblTitle->x() + lblTitle->width();
    // If the title ends at x 150, the total's caption starts at 200; its value and unit follow
    // from the widths of the texts.
    int right = place(lblWaterUse, lblHeadingWaterUse, lblWaterUseUnit, titleRight + 50, line1);
    right = place(lblPotableWaterUse, lblHeadingPotableWaterUse, lblPotableWaterUseUnit, right + 50, line1);
    // The right edge is not kept here because the second line starts again from the rainwater
    // caption's x, which lines greywater up beneath it.
    place(lblRainwaterUse, lblHeadingRainwaterUse, lblRainwaterUseUnit, right + 20, line1);
    right = place(lblGreywaterUse, lblHeadingGreywaterUse, lblGreywaterUseUnit, lblRainwaterUse->x(), line2);
    right = place(lbTreatedwaterUse, lblHeadingTreatedwaterUse, lblTreatedwaterUseUnit, right + 20, line2);
    right = place(lblBoreWaterUse, lblHeadingBoreWaterUse, lblBoreWaterUseUnit, right + 20, line2);
    // Either line can be the longer one, so the minimum width takes the larger right edge. Right
    // edges of 700 and 640 give 716.
    client()->setMinimumWidth(std::max(right, lblRainwaterUseUnit->x() + lblRainwaterUseUnit->width()) + 16);
}

// ---- content ----

TfrmWaterContent::TfrmWaterContent(QWidget* parent) : TfrmZorBase(parent) {
    setObjectName(QStringLiteral("frmWaterContent"));
    LoadingScope loading;
    auto* column = new QVBoxLayout(client());
    column->setContentsMargins(0, 0, 0, 0);
    pgcWater = new QTabWidget(client());
    pgcWater->setObjectName(QStringLiteral("pgcWater"));
    column->addWidget(pgcWater);
    const auto makeTab = [this](const char* name, const QString& caption) {
        auto* tab = new QWidget();
        tab->setObjectName(QString::fromLatin1(name));
        pgcWater->addTab(tab, caption);
        // Constructing the layout with the tab as parent installs it there; makePanel later gets
        // it back through tab->layout() and relies on its being a QVBoxLayout.
        new QVBoxLayout(tab);
        return tab;
    };
    const auto makePanel = [](QWidget* tab, const char* name, int stretch) {
        auto* panel = new QFrame(tab);
        panel->setObjectName(QString::fromLatin1(name));
        auto* layout = new QVBoxLayout(panel);
        layout->setContentsMargins(0, 0, 0, 0);
        static_cast<QVBoxLayout*>(tab->layout())->addWidget(panel, stretch);
        return panel;
    };
    // The order of these calls sets the tab indexes, and pgcWaterChange casts the index straight
    // to Tab. The order therefore has to agree with that enumeration.
    tbsOccupants = makeTab("tbsOccupants", QStringLiteral("Occupants"));
    tbsWatersource = makeTab("tbsWatersource", QStringLiteral("Watersource"));
    tbsIndoor = makeTab("tbsIndoor", QStringLiteral("Indoor"));
    tbsOutdoor = makeTab("tbsOutdoor", QStringLiteral("Outdoor"));
    tbsStormwater = makeTab("tbsStormwater", QStringLiteral("Stormwater"));
    pnlOccupantsMaster = makePanel(tbsOccupants, "pnlOccupantsMaster", 1);
    pnlOccupantsDetail = makePanel(tbsOccupants, "pnlOccupantsDetail", 0);
    pnlWatersourceMaster = makePanel(tbsWatersource, "pnlWatersourceMaster", 1);
    pnlWatersourceDetail = makePanel(tbsWatersource, "pnlWatersourceDetail", 0);
    pnlIndoorMaster = makePanel(tbsIndoor, "pnlIndoorMaster", 1);
    pnlIndoorDetail = makePanel(tbsIndoor, "pnlIndoorDetail", 0);
    pnlOutdoorMaster = makePanel(tbsOutdoor, "pnlOutdoorMaster", 1);
    pnlOutdoorDetail = makePanel(tbsOutdoor, "pnlOutdoorDetail", 0);
    pnlStormwaterDetail = makePanel(tbsStormwater, "pnlStormwaterDetail", 1);

    // 1. The item list.
    frmWaters = new TfrmWaters(pnlIndoorMaster);
    moveInto(frmWaters, pnlIndoorMaster);
    frmWaters->OnItemSelected = [this] { ItemSelected(); };
    frmWaters->OnNew = [this] { NewItem(); };
    frmWaters->OnDelete = [this] { DeleteItem(); };
    frmWaters->OnUpdateDelete = [this] { UpdateDeleteButton(); };
    frmWaters->OnUpdateNew = [this] { UpdateNewButton(); };
    // 2. The host, and the room the detail panels need.
    frmWater = new TfrmWater(pnlIndoorDetail);
    // The four detail panels get the same minimum height, because the item detail moves between
    // three of them and must have room in each.
    const int detailHeight = frmWater->DetailHeight();
    for (QFrame* panel : {pnlOccupantsDetail, pnlWatersourceDetail, pnlIndoorDetail, pnlOutdoorDetail})
        panel->setMinimumHeight(detailHeight);
    growTo(detailHeight + frmWaters->height(), std::max(frmWaters->TotalColumnWidth(), frmWater->DetailWidth()));
    frmWater->SetGroup(1);
    moveInto(frmWater, pnlIndoorDetail);
    frmWater->OnApply = [this] { ApplyItem(); };
    frmWater->OnCancel = [this] { CancelItem(); };
    frmWater->OnMarkDataChanged = [this] { markDataChanged(); };
    // 3. The occupants.
    frmWatOccupants = new TfrmWatOccupants(pnlOccupantsMaster);
    moveInto(frmWatOccupants, pnlOccupantsMaster);
    frmWatOccupants->OnItemSelected = [this] { OccupantSelected(); };
    frmWatOccupants->OnNew = [this] { NewOccupant(); };
    frmWatOccupants->OnDelete = [this] { DeleteOccupant(); };
    frmWatOccupants->OnMarkDataChanged = [this] { markDataChanged(); };
    frmWatOccupant = new TfrmWatOccupant(pnlOccupantsDetail);
    moveInto(frmWatOccupant, pnlOccupantsDetail);
    frmWatOccupant->OnApply = [this] { ApplyOccupant(); };
    frmWatOccupant->OnCancel = [this] { CancelOccupant(); };
    frmWatOccupant->OnMarkDataChanged = [this] { markDataChanged(); };
    // Gives the detail the selected occupant, as a list of none or one. Grid row 1 is occupant 0.
    // With no occupants the grid still has a blank row 1, and the check against the count of 0
    // keeps it from being used as an index.
    frmWatOccupant->SelectedOccupants = [this] {
        std::vector<TWatOccupant*> selected;
        const int row = frmWatOccupants->SelectedRow();
        if (frmWatOccupants->Occupants && row >= 1 && row <= frmWatOccupants->Occupants->GetCount())
            selected.push_back(frmWatOccupants->Occupants->GetItem(row - 1));
        return selected;
    };
    // A height of 0 asks for nothing, since growTo keeps the larger value; the height is raised
    // only when the occupant detail is taller than the room already reserved.
    growTo(frmWatOccupant->height() > detailHeight ? frmWatOccupants->height() + frmWatOccupant->height() : 0,
           std::max(frmWatOccupants->TotalColumnWidth(), frmWatOccupant->width()));
    // 4. The Stormwater tab's frame.
    frmWatStormwater = new TfrmWatStormwater(pnlStormwaterDetail);
    moveInto(frmWatStormwater, pnlStormwaterDetail);
    frmWatStormwater->OnApply = [this] { ApplyStormwater(); };
    frmWatStormwater->OnCancel = [this] { CancelStormwater(); };
    frmWatStormwater->OnMarkDataChanged = [this] { markDataChanged(); };
    growTo(frmWatStormwater->height(), frmWatStormwater->width());
    // 5. The lists apply what their details hold before the selection moves.
    frmWatOccupants->SetApplyHandler([this] { frmWatOccupant->ApplyPendingOccupant(); });
    frmWaters->SetApplyHandler([this] { frmWater->ApplyPending(); });
    // 6.
    pgcWater->setCurrentWidget(tbsOccupants);
    frmWatOccupants->SetHelpContext(9005);
    // Qt emits currentChanged after the switch, but activeTab_ still names the tab being left.
    // pgcWaterChanging depends on that to save the right detail, so it must run before
    // pgcWaterChange updates activeTab_.
    connect(pgcWater, &QTabWidget::currentChanged, this, [this](int) {
        pgcWaterChanging();
        pgcWaterChange();
    });
}

// Moves a frame into a panel's layout. Qt hides a widget when its parent changes, so without the
// show call the frame would vanish after a tab switch.
void TfrmWaterContent::moveInto(QWidget* frame, QFrame* panel) {
    frame->setParent(panel);
    panel->layout()->addWidget(frame);
    frame->show();
}

// Raises the minimum size and never lowers it: from 600 wide and 400 high, growTo(500, 550) gives
// 600 by 500. Height comes first here, while setMinimumSize takes the width first.
void TfrmWaterContent::growTo(int height, int width) {
    pgcWater->setMinimumSize(std::max(pgcWater->minimumWidth(), width), std::max(pgcWater->minimumHeight(), height));
}

void TfrmWaterContent::ResizeContent(int height, int width) { growTo(height, width - 5); }

// Returns null without a project, without a current variation, or when the variation's water
// system is not a TWaterSystem. Looking it up on each call means that a switch of variation takes
// effect at once.
TWaterSystem* TfrmWaterContent::System() const {
    TDesignVariation* variation = Project ? Project->Current() : nullptr;
    return variation ? dynamic_cast<TWaterSystem*>(variation->WaterSystem.get()) : nullptr;
}

// Leads to a refresh of the heading only. Marking the project as changed is the separate
// markDataChanged, so an action that needs both has to call both.
void TfrmWaterContent::dataChanged() {
    if (OnDataChanged) OnDataChanged();
}

void TfrmWaterContent::markDataChanged() {
    if (OnMarkDataChanged) OnMarkDataChanged();
}

void TfrmWaterContent::setProject(TProject* project) {
    LoadingScope loading;
    Project = project;
    TWaterSystem* system = System();
    // Passed on even when null, so the detail does not stay bound to an earlier system.
    frmWater->SetWaterSystem(system);
    if (!system) return;
    frmWater->SetOccupantWaters(system->OccupantWaters.get());
    // Project and its current variation need no check here: System() returned a system, which it
    // can do only when both exist.
    const float roof = Project->Current()->TotalRoofArea();
    system->SetHouseRoofArea(roof);
    frmWatStormwater->SetHouseRoofArea(roof);
    frmWater->SetHouseRoofArea(roof);
}

// Binds the lists and details to the current system and fills them. setProject must have run for
// the same project first, since it hands the system and the roof area to the details.
void TfrmWaterContent::load() {
    TWaterSystem* system = System();
    if (!Project || !system) {
        // Nothing of a system shown before may stay bound: it may be gone with its variation.
        LoadingScope loading;
        CurrentWater = nullptr;
        CurrentOccupant = nullptr;
        StormwaterItem = nullptr;
        frmWaters->Waters = nullptr;
        frmWaters->ClearRows();
        frmWatOccupants->Occupants = nullptr;
        frmWatOccupant->Occupants = nullptr;
        frmWatOccupants->ClearRows();
        frmWatOccupant->ClearDetail();
        frmWater->SetWaterSystem(nullptr);
        frmWater->ClearDetail();
        frmWatStormwater->ClearDetail();
        return;
    }
    {
        LoadingScope loading;
        try {
            // Comes before LoadStormwater below, which builds the annual rainfall.
            Project->LoadRainfall();
        } catch (const ZorError& e) {
            // A climate zone without its rainfall file: the balances run on no rain, and the
            // user is told which file is missing rather than the program ending.
            UI().MessageDlg("", e.what(), MsgDlgType::Error, mbOK);
        }
        // These filter numbers are one higher than the group numbers given to the detail: Indoor
        // is 2 here and 1 in frmWater->SetGroup. The tabs without an item list use 0.
        const int group = activeTab_ == Indoor ? 2 : activeTab_ == Outdoor ? 3 : activeTab_ == Watersource ? 4 : 0;
        // The filter has to be set before LoadRows, because it decides which items become rows.
        system->Waters->SetGroup(group);
        frmWaters->Waters = system->Waters.get();
        frmWaters->LoadRows();
        frmWatOccupants->Occupants = system->Occupants.get();
        frmWatOccupant->Occupants = system->Occupants.get();
        frmWatOccupants->LoadRows();
        CurrentOccupant = nullptr;
        frmWatOccupant->ClearDetail();
        const int row = frmWatOccupants->SelectedRow();
        // The blank row of an empty list also reports as row 1, so the row is checked against the
        // count before it is used as an index.
        if (system->Occupants->GetCount() > 0 && row >= 1 && row <= system->Occupants->GetCount()) {
            CurrentOccupant = system->Occupants->GetItem(row - 1);
            frmWatOccupant->LoadDetail(CurrentOccupant);
        }
        LoadStormwater();
    }
    // Nothing of the variation shown before stays current.
    CurrentWater = nullptr;
    if (activeTab_ == Indoor || activeTab_ == Outdoor || activeTab_ == Watersource)
        ItemSelected();
    else
        frmWater->ClearDetail();
}

// Saves only the detail of the tab named by activeTab_. Occupants and stormwater go through their
// own Apply click, while an item is written directly and then followed by the notifications below.
void TfrmWaterContent::SaveOnExit() {
    if (!frmWater->Unsaved() && !frmWatOccupant->Unsaved() && !frmWatStormwater->Unsaved()) return;
    if (activeTab_ == Occupants) {
        if (frmWatOccupant->Unsaved()) frmWatOccupant->btnApplyClick();
    } else if (activeTab_ == Stormwater) {
        if (frmWatStormwater->Unsaved()) frmWatStormwater->btnApplyClick();
    } else if (frmWater->Unsaved()) {
        frmWater->SaveDetail(CurrentWater);
        // What reaches an existing item is an edit like Apply's: the sources' balances must run
        // again and the project counts as changed, or closing would not ask to save it. A new
        // item that was never applied is not made here.
        if (CurrentWater) {
            // Set before dataChanged, because the heading refresh it triggers computes the totals
            // from the sources' balances.
            frmWater->SetSourcesRecalculate(true);
            markDataChanged();
            dataChanged();
        }
        // Locks the group type again, which NewItem unlocks for a pending item.
        frmWater->cmbGroupType->setEnabled(false);
        frmWater->SetEnabledColour(frmWater->cmbGroupType);
    }
}

void TfrmWaterContent::pgcWaterChanging() {
    SaveOnExit();
    frmWater->ApplyPending();
}

// Switches the page to the tab now showing. Pending edits are applied and the detail is cleared
// before the filter changes, and the row is selected last, once the list holds the new tab's
// items.
void TfrmWaterContent::pgcWaterChange() {
    const Tab tab = static_cast<Tab>(pgcWater->currentIndex());
    LoadingScope loading;
    // Updated before the lists reload, since UpdateNewButton and the apply and save paths choose
    // what to do by activeTab_.
    activeTab_ = tab;
    TWaterSystem* system = System();
    if (tab == Watersource) frmWater->SetGroup(3);
    frmWater->ApplyPending();
    frmWater->ClearDetail();
    frmWater->FillUsedTreatments();
    // Brings the shared list and detail to a tab. The filter picks the rows and the group sets up
    // the detail; they are numbered differently, so Indoor passes 2 and 1. The filter must be set
    // before LoadRows reads it.
    const auto showItems = [&](int help, QFrame* master, int filter, int group, QFrame* detail) {
        frmWaters->SetHelpContext(help);
        frmWater->SetDefaultHelpContext(help);
        moveInto(frmWaters, master);
        if (system) system->Waters->SetGroup(filter);
        frmWaters->LoadRows();
        frmWater->SetGroup(group);
        moveInto(frmWater, detail);
    };
    switch (tab) {
        case Indoor: showItems(kIndoorHelp, pnlIndoorMaster, 2, 1, pnlIndoorDetail); break;
        case Outdoor: showItems(kOutdoorHelp, pnlOutdoorMaster, 3, 2, pnlOutdoorDetail); break;
        case Watersource: showItems(kWatersourceHelp, pnlWatersourceMaster, 4, 3, pnlWatersourceDetail); break;
        case Occupants:
            frmWatOccupants->LoadRows();
            if (system) system->Waters->SetGroup(0);
            break;
        case Stormwater:
            // No water item is current on this tab; its own item is kept in StormwaterItem.
            CurrentWater = nullptr;
            if (system) system->Waters->SetGroup(0);
            LoadStormwater();
            break;
    }
    // Selecting the row again fills the detail for the new tab. Stormwater needs no such step
    // because LoadStormwater has already filled its frame.
    if (tab == Occupants)
        frmWatOccupants->SelectRow(frmWatOccupants->SelectedRow());
    else if (tab != Stormwater)
        frmWaters->RowSelected();
    ScrollToTop();
}

// ---- the item cycle ----

void TfrmWaterContent::ItemSelected() {
    TWaterSystem* system = System();
    LoadingScope loading;
    frmWater->ClearDetail();
    CurrentWater = nullptr;
    if (!system) return;
    const int row = frmWaters->SelectedRow();
    // The index counts within the filtered group, not among all the system's items: row 3 on the
    // Outdoor tab is the third outdoor item.
    if (row >= 1) CurrentWater = system->Waters->GetGroupItem(row - 1);
    if (CurrentWater) frmWater->LoadDetail(CurrentWater);
}

void TfrmWaterContent::UpdateNewButton() {
    // DataRows counts the blank row too, so an empty list passes 1 here.
    frmWaters->btnNew->setEnabled(ItemNewEnabled(activeTab_ == Watersource ? 3 : 0, frmWaters->DataRows()));
}

void TfrmWaterContent::UpdateDeleteButton() {
    // Looks at the first data row only, whichever row is selected: its two leading cells tell a
    // real item from a blank or merely numbered row.
    frmWaters->btnDelete->setEnabled(ItemDeleteEnabled(frmWaters->Cell(1, 1), !frmWaters->Cell(0, 1).empty(),
                                                       frmWaters->grdMaster->Core().IsRowSelected(1)));
}

// Adds nothing to the system. It shows a blank row with no current item, and ApplyItem creates the
// item once a type has been chosen.
void TfrmWaterContent::NewItem() {
    CurrentWater = nullptr;
    frmWaters->AddBlankRow();
    UpdateDeleteButton();
    frmWater->cmbGroupType->setEnabled(true);
    frmWater->SetEnabledColour(frmWater->cmbGroupType);
    frmWater->LoadDetail(nullptr);
}

// Writes the detail to the current item, creating that item first when a new one is pending. On
// the Stormwater tab it hands over to ApplyStormwater.
void TfrmWaterContent::ApplyItem() {
    TWaterSystem* system = System();
    if (activeTab_ == Stormwater) {
        ApplyStormwater();
        return;
    }
    if (!system) return;
    if (!CurrentWater) {
        const int type = frmWater->SelectedType();
        // An item is created only if the type belongs to the detail's group and OneSourceRefusal
        // returns no text. Otherwise CurrentWater stays null and the block below is skipped,
        // leaving the blank row pending.
        if (GroupEntryOfType(frmWater->Group(), type) > 0 && OneSourceRefusal(*system, type).empty())
            CurrentWater = system->AddWater(type);
    }
    if (CurrentWater) {
        frmWater->SaveDetail(CurrentWater);
        // Has to come before dataChanged, so that the totals in the heading are computed from
        // balances that take in this edit.
        frmWater->SetSourcesRecalculate(true);
        if (IsSupplySource(CurrentWater->waWaterType))
            frmWaters->LoadRows();
        else
            frmWaters->LoadSelectedRow(CurrentWater);
        frmWater->LoadDetail(CurrentWater);
    }
    dataChanged();
}

// Loads the stored values over the edits. With no current item a new one was pending, so its blank
// row goes as well.
void TfrmWaterContent::CancelItem() {
    frmWater->ClearDetail();
    frmWater->LoadDetail(CurrentWater);
    if (!CurrentWater) frmWaters->RemoveBlankRow();
}

void TfrmWaterContent::DeleteItem() {
    TWaterSystem* system = System();
    // Without a current item there is only a pending blank row to take away, and the system is
    // left as it was.
    if (!CurrentWater || !system) {
        frmWaters->RemoveBlankRow();
        return;
    }
    DeleteWaterItem(*system, CurrentWater->boCode);
    // Dropped before the list reloads, so nothing goes on using the item just deleted.
    CurrentWater = nullptr;
    frmWaters->LoadRows();
    // One data row means either a single remaining item or the blank row of an empty list;
    // ItemSelected handles both.
    if (frmWaters->DataRows() == 1) ItemSelected();
    // The last row becomes the selected one: deleting the second of four items leaves three rows
    // and selects row 3.
    frmWaters->SelectRow(frmWaters->DataRows());
    if (system->Waters->GroupCount() == 0) {
        frmWater->ClearDetail();
        frmWater->SetGroup(frmWater->Group());
    }
    frmWater->SetSourcesRecalculate(true);
    dataChanged();
    markDataChanged();
}

// ---- the occupant cycle ----

void TfrmWaterContent::OccupantSelected() {
    TWaterSystem* system = System();
    if (!frmWatOccupants->Occupants || !system) return;
    LoadingScope loading;
    CurrentOccupant = nullptr;
    frmWatOccupant->ClearDetail();
    const int row = frmWatOccupants->SelectedRow();
    if (row >= 1 && row <= system->Occupants->GetCount()) {
        CurrentOccupant = system->Occupants->GetItem(row - 1);
        frmWatOccupant->LoadDetail(CurrentOccupant);
    }
}

// Unlike NewItem, this adds the occupant to the system at once, so Cancel afterwards does not take
// it away again.
void TfrmWaterContent::NewOccupant() {
    TWaterSystem* system = System();
    if (!system) return;
    CurrentOccupant = system->AddOccupant();
    frmWatOccupants->LoadRows();
    // Relies on the new occupant being last in the list, so that the last row and the item at
    // GetCount() - 1 are the same one.
    frmWatOccupants->SelectRow(frmWatOccupants->DataRows());
    frmWatOccupant->LoadDetail(system->Occupants->GetItem(system->Occupants->GetCount() - 1));
    frmWater->SetSourcesRecalculate(true);
    dataChanged();
}

void TfrmWaterContent::DeleteOccupant() {
    TWaterSystem* system = System();
    if (!CurrentOccupant || !system) return;
    system->DeleteOccupant(CurrentOccupant->boCode);
    // Cleared before the reload, because the selection handlers run by SelectRow must not meet the
    // deleted occupant.
    CurrentOccupant = nullptr;
    frmWatOccupants->LoadRows();
    frmWatOccupants->SelectRow(frmWatOccupants->DataRows());
    if (system->Occupants->GetCount() == 0) {
        frmWatOccupant->ClearDetail();
    } else {
        // Matches the last row selected above; with three occupants left, row 3 is index 2.
        CurrentOccupant = system->Occupants->GetItem(system->Occupants->GetCount() - 1);
        frmWatOccupant->LoadDetail(CurrentOccupant);
    }
    frmWater->SetSourcesRecalculate(true);
    dataChanged();
    markDataChanged();
    frmWater->RefreshOccupantUses();
}

void TfrmWaterContent::ApplyOccupant() {
    if (!CurrentOccupant) return;
    frmWatOccupant->SaveDetail(CurrentOccupant);
    frmWatOccupants->LoadRows();
}

// Goes back to the stored values only. An occupant made by NewOccupant stays in the list.
void TfrmWaterContent::CancelOccupant() {
    if (CurrentOccupant) frmWatOccupant->LoadDetail(CurrentOccupant);
}

// ---- the Stormwater tab ----

void TfrmWaterContent::LoadStormwater() {
    TWaterSystem* system = System();
    StormwaterItem = nullptr;
    if (!system) return;
    StormwaterItem = system->Stormwater();
    // The cast relies on AddWater creating a TWatStormwater for the type wawStormwater.
    if (!StormwaterItem) StormwaterItem = static_cast<TWatStormwater*>(system->AddWater(wawStormwater));
    if (!StormwaterItem) return;
    // Done before LoadDetail, so the frame is filled from rainfall figures that are already built.
    StormwaterItem->BuildAnnualRainfall();
    LoadingScope loading;
    frmWatStormwater->LoadDetail(StormwaterItem);
}

void TfrmWaterContent::ApplyStormwater() {
    if (StormwaterItem) {
        frmWatStormwater->SaveDetail(StormwaterItem);
        // The read-outs show the runoff of the areas and shares just written.
        frmWatStormwater->LoadDetail(StormwaterItem);
    }
    // Raised even when there is no stormwater item, so the heading is refreshed in either case.
    dataChanged();
}

void TfrmWaterContent::CancelStormwater() {
    if (StormwaterItem) frmWatStormwater->LoadDetail(StormwaterItem);
}

// ---- main frame ----

TfrmWaterMain::TfrmWaterMain(QWidget* sheet) : TfrmEditorPage(sheet) {
    setObjectName(QStringLiteral("frmWaterMain"));
    setWidgetResizable(true);
    auto* column = new QVBoxLayout(client());
    column->setContentsMargins(0, 0, 0, 0);
    pnlHeading = new QFrame(client());
    pnlHeading->setObjectName(QStringLiteral("pnlHeading"));
    pnlHeading->setFixedHeight(kHeadingHeight);
    auto* headingLayout = new QVBoxLayout(pnlHeading);
    headingLayout->setContentsMargins(0, 0, 0, 0);
    frmWaterHeading = new TfrmWaterHeading(pnlHeading);
    frmWaterHeading->setFrameShape(QFrame::NoFrame);
    headingLayout->addWidget(frmWaterHeading);
    column->addWidget(pnlHeading);
    frmWaterContent = new TfrmWaterContent(client());
    frmWaterContent->setWidgetResizable(true);
    column->addWidget(frmWaterContent, 1);
    // The two callbacks are kept apart: the first recomputes the heading's totals, the second
    // tells the host that the project has changes.
    frmWaterContent->OnDataChanged = [this] { RefreshHeading(); };
    frmWaterContent->OnMarkDataChanged = [this] { Host().DataChanged(); };
}

void TfrmWaterMain::setProject(TProject* project) {
    TfrmEditorPage::setProject(project);
    frmWaterContent->setProject(project);
}

// The content gets what the heading leaves: a height of 600 less the fixed 64 passes on 536.
void TfrmWaterMain::ResizeContent(int height, int width) {
    frmWaterContent->ResizeContent(height - pnlHeading->height(), width);
}

// Clears the heading first, so old totals do not stand while the content loads. The heading is
// refreshed last, because its totals need the project, roof area and rainfall that the two content
// calls set up.
void TfrmWaterMain::load() {
    if (!frmWaterHeading) throw InternalError("frmWaterHeading should be already created at frmWaterMain.create");
    if (!frmWaterContent) throw InternalError("frmWaterContent should be already created at frmWaterMain.create");
    frmWaterHeading->ClearDetail();
    frmWaterContent->setProject(Project);
    frmWaterContent->load();
    RefreshHeading();
    frmWaterContent->show();
}

void TfrmWaterMain::SaveOnExit() { frmWaterContent->SaveOnExit(); }

void TfrmWaterMain::RefreshHeading() { frmWaterHeading->LoadDetail(frmWaterContent->System()); }

EditorPage* MakeWaterPage(QWidget* sheet) { return new TfrmWaterMain(sheet); }

namespace {
// The initialiser makes the call as the program starts, which ties the Water page's number to its
// factory before the page is asked for.
const bool registered = RegisterDatabookPage(dpWater, MakeWaterPage);
}  // namespace

}  // namespace zor
