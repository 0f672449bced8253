/*
 * Hosts one water item at a time, with its detail frames stacked on one tab and the group's daily
 * totals on another. The page sets the group and the system, then LoadDetail binds an item, picks
 * the frame by its type and fills it; a null item leaves the choice of frame to the type list.
 * Edits come back through DataWasChanged, which raises the unsaved flag and enables Apply and
 * Cancel. Apply and Cancel do not touch the item here but call the page's handlers and then lower
 * the flag. The potable read-out stands outside the stack, so showing and hiding treat it
 * separately.
 */
#include "water/waterhost.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "common/controls.h"
#include "common/enterapplies.h"
#include "common/loadingscope.h"
#include "platform/helprouter.h"
#include "platform/toolkit.h"
#include "platform/userinterface.h"
#include "water/potableframe.h"
#include "water/wateredit.h"
#include "water/watersystem.h"

namespace zor {

namespace {

// The detail frames in the order the host makes them; the garden frame serves the lawn too.
constexpr int kFrameOrder[] = {wawKitchenSink,   wawClothesWasher, wawLaundryTub,   wawIndoorSpa,
                               wawAirCon,        wawDishwasher,    wawBath,         wawBathroomBasin,
                               wawShower,        wawToilet,        wawOutdoorSpa,   wawWaterFeature,
                               wawGarden,        wawCarWash,       wawRainwaterTank, wawSwimmingPool,
                               wawBore,          wawGreywaterDiversion, wawOnsiteTreatmentSystem};

// One total on the Calculations tab: the type it sums, the object name of its edit and the caption
// beside it. The order in a table decides the place in the grid.
struct Readout {
    int type;
    const char* name;
    const char* caption;
};
constexpr Readout kIndoorReadouts[] = {
    {wawKitchenSink, "edtKitchenSinks", "Kitchen Sinks"},
    {wawClothesWasher, "edtClothesWashers", "Clothes Washers"},
    {wawLaundryTub, "edtLaundryTubs", "Laundry Tubs"},
    {wawBath, "edtBaths", "Baths"},
    {wawIndoorSpa, "edtSpasIndoor", "Spas"},
    {wawBathroomBasin, "edtBathroomBasins", "Bathroom Basins"},
    {wawToilet, "edtToilets", "Toilets"},
    {wawAirCon, "edtAirCon", "Air Conditioner"},
    {wawDishwasher, "edtDishwashers", "Dishwashers"},
    {wawShower, "edtShowers", "Showers"},
};
constexpr Readout kOutdoorReadouts[] = {
    {wawOutdoorSpa, "edtSpaOutdoor", "Spa"},   {wawGarden, "edtGardens", "Gardens"},
    {wawWaterFeature, "edtWaterFeature", "Water Feature"}, {wawSwimmingPool, "edtPool", "Pool"},
    {wawCarWash, "edtCarWashes", "Car Washes"}, {wawLawn, "edtLawn", "Lawn"},
};

}  // namespace

// Builds both tabs, makes the frames and connects the signals, then leaves the host disabled until
// LoadDetail enables it.
TfrmWater::TfrmWater(QWidget* parent) : TfrmZorBase(parent) {
    setObjectName(QStringLiteral("frmWater"));
    setWidgetResizable(true);
    auto* column = new QVBoxLayout(client());
    column->setContentsMargins(0, 0, 0, 0);
    pgControl = new QTabWidget(client());
    pgControl->setObjectName(QStringLiteral("pgControl"));
    column->addWidget(pgControl);

    tsDetail = new QWidget();
    tsDetail->setObjectName(QStringLiteral("tsDetail"));
    pgControl->addTab(tsDetail, QStringLiteral("Detail"));
    auto* detailColumn = new QVBoxLayout(tsDetail);
    grpDetail = MakeGroup(tsDetail, "grpDetail", QStringLiteral("Detail"));
    detailColumn->addWidget(grpDetail);
    auto* groupColumn = new QVBoxLayout(grpDetail);
    pnlType = new QFrame(grpDetail);
    pnlType->setObjectName(QStringLiteral("pnlType"));
    auto* typeRow = new QHBoxLayout(pnlType);
    cmbGroupType = MakeList(pnlType, "cmbGroupType");
    cmbGroupType->setMinimumWidth(200);
    lblGroupType = MakeLabel(pnlType, QStringLiteral("Type"), cmbGroupType);
    lblGroupType->setObjectName(QStringLiteral("lblGroupType"));
    typeRow->addWidget(lblGroupType);
    typeRow->addWidget(cmbGroupType);
    typeRow->addStretch(1);
    stkDetail = new QStackedWidget(grpDetail);
    stkDetail->setObjectName(QStringLiteral("stkDetail"));
    // An empty page that stands for "no frame": a stacked widget shows one of its pages at all
    // times, so hiding the frames means switching to this one.
    noFrame_ = new QWidget(stkDetail);
    stkDetail->addWidget(noFrame_);
    pnlButtons = new QFrame(grpDetail);
    pnlButtons->setObjectName(QStringLiteral("pnlButtons"));
    auto* buttonRow = new QHBoxLayout(pnlButtons);
    btnApply = MakeButton(pnlButtons, "btnApply", QStringLiteral("&Apply"));
    btnCancel = MakeButton(pnlButtons, "btnCancel", QStringLiteral("&Cancel"));
    btnHelp = MakeButton(pnlButtons, "btnHelp", QStringLiteral("&Help"));
    buttonRow->addStretch(1);
    buttonRow->addWidget(btnApply);
    buttonRow->addWidget(btnCancel);
    buttonRow->addWidget(btnHelp);
    groupColumn->addWidget(pnlType);
    groupColumn->addWidget(stkDetail, 1);
    groupColumn->addWidget(pnlButtons);

    tsCalculations = new QWidget();
    tsCalculations->setObjectName(QStringLiteral("tsCalculations"));
    pgControl->addTab(tsCalculations, QStringLiteral("Calculations"));
    auto* calcColumn = new QVBoxLayout(tsCalculations);
    grpResults = MakeGroup(tsCalculations, "grpResults", QStringLiteral("Results"));
    calcColumn->addWidget(grpResults);
    auto* resultsColumn = new QVBoxLayout(grpResults);
    // Generic over the table so that both arrays, which differ in length, can be passed by
    // reference. It also enters each edit in Readouts, where pgControlChange finds it by type.
    const auto makePanel = [this, resultsColumn](const char* name, const auto& readouts) {
        auto* panel = new QFrame(grpResults);
        panel->setObjectName(QString::fromLatin1(name));
        auto* grid = new QGridLayout(panel);
        int i = 0;
        for (const Readout& r : readouts) {
            auto* edit = MakeEdit(panel, r.name);
            edit->setReadOnly(true);
            edit->setEnabled(false);
            edit->setText(QStringLiteral("0.00"));
            // Five rows to a block, and three columns to a block for caption, value and unit.
            // Entry 7, the air conditioner, gets row 2 and column 3, so its value is in column 4
            // and its unit in column 5.
            const int row = i % 5, col = (i / 5) * 3;
            grid->addWidget(new QLabel(QString::fromUtf8(r.caption), panel), row, col);
            grid->addWidget(edit, row, col + 1);
            grid->addWidget(new QLabel(QStringLiteral("L/day"), panel), row, col + 2);
            Readouts[r.type] = edit;
            ++i;
        }
        resultsColumn->addWidget(panel);
        return panel;
    };
    pnlIndoor = makePanel("pnlIndoor", kIndoorReadouts);
    pnlOutdoor = makePanel("pnlOutdoor", kOutdoorReadouts);
    pnlWatersource = new QFrame(grpResults);
    pnlWatersource->setObjectName(QStringLiteral("pnlWatersource"));
    resultsColumn->addWidget(pnlWatersource);
    // Made like the other frames but kept out of frames_ and the stack. It gets no change or Apply
    // handler, as SaveDetail writes nothing for potable water.
    frmPotable = MakeWaterDetailFrame(wawPotable, grpResults);
    frmPotable->setObjectName(QStringLiteral("frmWatPotablewater"));
    resultsColumn->addWidget(frmPotable, 1);
    frmPotable->hide();

    // The frames live as long as the host and are reused for item after item. The change handler
    // is set only after a frame is made, so the defaults it shows while being built do not count
    // as edits.
    for (int type : kFrameOrder) {
        TfrmWaterDetail* frame = MakeWaterDetailFrame(type, stkDetail);
        stkDetail->addWidget(frame);
        frame->OnDataChanged = [this](QObject* sender) { DataWasChanged(sender); };
        frame->SetApplyHandler([this] { btnApplyClick(); });
        frames_.emplace_back(type, frame);
    }

    connect(btnApply, &QPushButton::clicked, this, [this] { btnApplyClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { btnHelpClick(); });
    // The activated signal comes only from a choice by the user, so setting the index in
    // LoadDetail, ClearDetail or SetGroup does not run cmbGroupTypeChange.
    connect(cmbGroupType, &QComboBox::activated, this, [this](int) { cmbGroupTypeChange(); });
    connect(pgControl, &QTabWidget::currentChanged, this, [this](int) { pgControlChange(); });
    InstallEnterApplies(pnlType, [this] { btnApplyClick(); });
    ChainTabOrder({cmbGroupType, btnApply, btnCancel, btnHelp});

    pgControl->setCurrentWidget(tsDetail);
    disableDetail();
    updateButtons();
    // Must follow the making of the frames, since both measures are taken over frames_.
    resize(DetailWidth() + 40, DetailHeight() + 40);
}

// A lawn is looked up as a garden before the search. The stormwater type is not in kFrameOrder and
// so gives null, which callers have to check.
TfrmWaterDetail* TfrmWater::FrameOfType(int type) const {
    if (type == wawLawn) type = wawGarden;
    if (type == wawPotable) return frmPotable;
    for (const auto& [t, frame] : frames_)
        if (t == type) return frame;
    return nullptr;
}

// isVisibleTo tells whether the read-out was hidden itself, even while its tab or the whole window
// is not on screen. When the stack shows the empty page the cast gives null.
TfrmWaterDetail* TfrmWater::ShownFrame() const {
    if (frmPotable->isVisibleTo(grpResults)) return frmPotable;
    return dynamic_cast<TfrmWaterDetail*>(stkDetail->currentWidget());
}

void TfrmWater::hideFrames() {
    stkDetail->setCurrentWidget(noFrame_);
    frmPotable->hide();
}

// Hides nothing itself, so callers run hideFrames first; otherwise a potable read-out shown
// earlier would stay and ShownFrame would go on returning it. A null frame leaves the display as
// it is.
void TfrmWater::showFrame(TfrmWaterDetail* frame) {
    if (!frame) return;
    if (frame == frmPotable) {
        frmPotable->show();
        return;
    }
    stkDetail->setCurrentWidget(frame);
}

void TfrmWater::disableDetail() {
    pgControl->setEnabled(false);
    cmbGroupType->setEnabled(false);
    SetEnabledColour(cmbGroupType);
    grpDetail->setEnabled(false);
}

void TfrmWater::enableDetail() {
    pgControl->setEnabled(true);
    grpDetail->setEnabled(true);
}

void TfrmWater::disableCombo() {
    cmbGroupType->setEnabled(false);
    SetEnabledColour(cmbGroupType);
}

// Apply and Cancel follow unsaved_, so each method that changes the flag calls this afterwards.
void TfrmWater::updateButtons() {
    btnApply->setEnabled(unsaved_);
    btnCancel->setEnabled(unsaved_);
    btnHelp->setEnabled(true);
}

int TfrmWater::helpContextOfType() const { return HelpContextOfWaterType(SelectedType(), defaultHelpContext_); }

// Binds the item and shows its frame. Fixtures keep both tabs, potable water has only Calculations
// and the other types with a frame only Detail, so both tabs are first made visible again to undo
// what the previous item hid. With no item or no system the frames stay hidden and no type is
// chosen.
void TfrmWater::LoadDetail(TWater* item) {
    {
        // The scope covers the filling of the controls and ends with the block, before the flag,
        // the buttons and the help context are set.
        LoadingScope loading;
        pgControl->setTabVisible(0, true);
        pgControl->setTabVisible(1, true);
        pgControl->setCurrentWidget(tsDetail);
        Current = item;
        hideFrames();
        cmbGroupType->setCurrentIndex(-1);
        if (item && System) {
            const int type = item->waWaterType;
            TfrmWaterDetail* frame = FrameOfType(type);
            if (IsFixture(type)) {
                const std::vector<std::string> sources = ItemSources(*System, *item);
                if (frame) {
                    // The source names go in before the item is loaded, so the frame has its list
                    // when it shows the item's source. The same holds for the shower's occupants.
                    frame->SetAvailableSources(sources);
                    if (type == wawShower) frame->SetOccupants(System->Occupants.get());
                    frame->LoadDetail(item);
                }
            } else if (type == wawPotable) {
                pgControl->setTabVisible(0, false);
                pgControl->setCurrentWidget(tsCalculations);
                if (frame) frame->LoadDetail(item);
            } else if (frame) {
                pgControl->setTabVisible(1, false);
                frame->LoadDetail(item);
            }
            showFrame(frame);
            cmbGroupType->setCurrentIndex(GroupEntryOfType(group_, type));
        }
        enableDetail();
    }
    // A newly loaded item has no edits, whatever was pending before. ApplyPending therefore has to
    // run earlier if those edits are to be kept.
    unsaved_ = false;
    updateButtons();
    // Read after the combo index is set, because the context depends on SelectedType.
    helpContext_ = helpContextOfType();
}

// Current is set even when nothing is written: null, potable water and types without a frame all
// end here with no change to the item.
void TfrmWater::SaveDetail(TWater* item) {
    Current = item;
    if (!item || item->waWaterType == wawPotable) return;
    if (TfrmWaterDetail* frame = FrameOfType(item->waWaterType)) frame->SaveDetail(item);
}

// Clears the frame on show and disables the host, but hides nothing. Index 0 is set only when the
// list has entries.
void TfrmWater::ClearDetail() {
    Current = nullptr;
    if (cmbGroupType->count() > 0) cmbGroupType->setCurrentIndex(0);
    if (auto* frame = dynamic_cast<TfrmWaterDetail*>(stkDetail->currentWidget())) frame->ClearDetail();
    if (frmPotable->isVisibleTo(grpResults)) frmPotable->ClearDetail();
    disableDetail();
}

// Refills the type list and picks the totals panel for the group. Adding the first entry to an
// empty combo box selects it, without the activated signal and so without marking an edit. Group 4
// ends with a message and an empty list.
void TfrmWater::SetGroup(int group) {
    group_ = group;
    cmbGroupType->clear();
    hideFrames();
    pnlIndoor->setVisible(group == 1);
    pnlOutdoor->setVisible(group == 2);
    pnlWatersource->setVisible(group == 3);
    if (group == 4) {
        UI().MessageDlg("", "There is no group type wagStormwater!", MsgDlgType::Error, mbOK);
        return;
    }
    for (const std::string& name : GroupTypeNames(group)) cmbGroupType->addItem(QString::fromStdString(name));
}

int TfrmWater::SelectedType() const {
    if (group_ == 4) return wawStormwater;
    return TypeOfGroupEntry(group_, cmbGroupType->currentIndex());
}

void TfrmWater::SetWaterSystem(TWaterSystem* system) {
    System = system;
    if (auto* potable = dynamic_cast<TfrmWatPotablewater*>(frmPotable)) potable->SetWaterSystem(system);
}

// Takes the occupants from System, so SetWaterSystem has to come first; without a system the four
// frames get null occupants but still the list.
void TfrmWater::SetOccupantWaters(TWatOccupantWaters* list) {
    for (int type : {wawShower, wawBath, wawBathroomBasin, wawToilet})
        if (TfrmWaterDetail* frame = FrameOfType(type)) {
            frame->SetOccupants(System ? System->Occupants.get() : nullptr);
            frame->OccupantWaters = list;
        }
}

void TfrmWater::SetHouseRoofArea(float area) {
    if (TfrmWaterDetail* frame = FrameOfType(wawRainwaterTank)) frame->SetHouseRoofArea(area);
}

void TfrmWater::FillUsedTreatments() {
    if (!System) return;
    // Each treatment type gets a list worked out for it alone.
    for (int type : UsedTreatmentTypes())
        if (TfrmWaterDetail* frame = FrameOfType(type)) frame->SetUsedTreatments(UsedTreatments(*System, type));
}

// Sets the flag on the system's own source items, not through the frames, so it also reaches
// sources that are not being edited. Types the system does not have are skipped.
void TfrmWater::SetSourcesRecalculate(bool flag) {
    if (!System) return;
    for (int type : {wawPotable, wawBore, wawRainwaterTank, wawOnsiteTreatmentSystem, wawGreywaterDiversion})
        if (TWater* source = System->FindWaterByType(type)) source->SetRecalculate(flag);
}

void TfrmWater::RefreshOccupantUses() {
    for (int type : {wawShower, wawBath, wawBathroomBasin, wawToilet})
        if (TfrmWaterDetail* frame = FrameOfType(type)) frame->RefreshOccupantUses();
}

void TfrmWater::ApplyPending() {
    if (unsaved_) btnApplyClick();
}

// Checks IsLoading again because cmbGroupTypeChange calls it directly, without going through a
// frame's DataChanged.
void TfrmWater::DataWasChanged(QObject*) {
    if (Program().IsLoading) return;
    unsaved_ = true;
    updateButtons();
}

// The tallest frame decides, so the host need not change size when the type changes. With a
// tallest frame of 120 and panels of 40 each the result is 120 + 40 + 40 + 50 = 250, and the
// constructor makes the host 290 high.
int TfrmWater::DetailHeight() const {
    int tallest = 0;
    for (const auto& [type, frame] : frames_) tallest = std::max(tallest, frame->height());
    return tallest + pnlType->sizeHint().height() + pnlButtons->sizeHint().height() + 50;
}

int TfrmWater::DetailWidth() const {
    int widest = 0;
    for (const auto& [type, frame] : frames_) widest = std::max(widest, frame->width());
    return widest;
}

// The flag is lowered after the page's handler, so changes reported while it writes and reloads do
// not leave the host unsaved. The type list is then locked, as the item's type is settled.
void TfrmWater::btnApplyClick() {
    if (OnApply) OnApply();
    if (OnMarkDataChanged) OnMarkDataChanged();
    unsaved_ = false;
    updateButtons();
    disableCombo();
}

// Works like Apply but leaves the main window's change mark alone.
void TfrmWater::btnCancelClick() {
    if (OnCancel) OnCancel();
    unsaved_ = false;
    updateButtons();
    disableCombo();
}

void TfrmWater::btnHelpClick() { Help().Help({HelpCommand::Context, helpContextOfType(), {}}); }

// Swaps the frame for the type the user picked. A refused type returns before hideFrames, so the
// frame on show, the help context and the unsaved flag stay as they were.
void TfrmWater::cmbGroupTypeChange() {
    const int type = SelectedType();
    if (System) {
        const std::string refusal = OneSourceRefusal(*System, type);
        if (!refusal.empty()) {
            UI().MessageDlg("", refusal, MsgDlgType::Information, mbOK);
            return;
        }
    }
    hideFrames();
    TfrmWaterDetail* frame = IsItemType(type) && type != wawPotable ? FrameOfType(type) : nullptr;
    if (frame) {
        // Only a new item gets source names here; with an item bound or no system the list is
        // empty.
        if (IsFixture(type)) frame->SetAvailableSources(Current || !System ? std::vector<std::string>{}
                                                                           : NewItemSources(*System, type));
        // Garden and lawn share a frame, so it is told which one it edits before ClearDetail shows
        // the defaults.
        if (type == wawGarden || type == wawLawn) {
            frame->SetGardenWaterType(type);
            frame->ClearDetail();
        }
        showFrame(frame);
    }
    helpContext_ = helpContextOfType();
    // The "none" entries leave nothing to apply. Any other choice counts as an edit, so Apply is
    // available even before a field is changed.
    if (type == wawIndoorNone || type == wawOutdoorNone || type == wawWatersourceNone) {
        unsaved_ = false;
        updateButtons();
    } else {
        DataWasChanged(cmbGroupType);
    }
}

// The totals are worked out only when the tab comes to the front. All are set to zero first, so
// the other groups' read-outs, or all of them without a system, show 0.00.
void TfrmWater::pgControlChange() {
    if (pgControl->currentWidget() != tsCalculations) return;
    for (auto& [type, edit] : Readouts) edit->setText(QStringLiteral("0.00"));
    if (!System) return;
    if (group_ == 1)
        for (const Readout& r : kIndoorReadouts)
            Readouts[r.type]->setText(QString::fromStdString(FloatToStrDec2(System->GetWaterUseOfType(r.type))));
    if (group_ == 2)
        for (const Readout& r : kOutdoorReadouts)
            Readouts[r.type]->setText(QString::fromStdString(FloatToStrDec2(System->GetWaterUseOfType(r.type))));
    if (group_ == 3) {
        if (TWater* potable = System->FindWaterByType(wawPotable)) frmPotable->LoadDetail(potable);
    }
}

}  // namespace zor
