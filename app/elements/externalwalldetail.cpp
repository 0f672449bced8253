/*
 * Edits the properties shared by the selected external walls, with wing walls and external screens
 * behind a check box and an Edit button each. Loading merges the walls one by one through
 * LoadDetail(), after which LoadKindSteps() narrows the boxes and resets the holders. The holders
 * carry values between walls and dialogs. An accepted dialog writes to the walls at once, while
 * the state of the check boxes is written by SaveDetail() on Apply, which also drops what was
 * unticked. loading_ and LoadingScope keep values set by code from counting as the user's edits.
 */
#include "elements/externalwalldetail.h"

#include <QGridLayout>

#include "building/designvariation.h"
#include "building/shading.h"
#include "building/zone.h"
#include "common/controls.h"
#include "common/loadingscope.h"
#include "common/mergefields.h"
#include "elements/externalscreensdlg.h"
#include "elements/wingwalldlg.h"
#include "platform/dialogrunner.h"
#include "platform/errors.h"
#include "platform/userinterface.h"

namespace zor {

namespace {
constexpr int WallDetailHelp = 2020;
constexpr int Months = 12;

// Drop-down lists show 20 and 40 lines of their entries.
void showLines(QComboBox* list, int lines) { list->setMaxVisibleItems(lines); }
}  // namespace

TfrmElmExternalWall::TfrmElmExternalWall(QWidget* parent) : TfrmExternalElement(parent) {
    // Making the frame is no edit: what it writes into its fields must not mark the project changed.
    LoadingScope loading;
    setObjectName(QStringLiteral("frmElmExternalWall"));
    grpDetail->setTitle(QStringLiteral("Common Properties of Selected External Walls"));
    HelpContext = WallDetailHelp;
    // The base frame's fields that a wall does not show. The casts are needed because a braced
    // list in a range-for must have one element type.
    for (QWidget* hidden : {static_cast<QWidget*>(lblArea), static_cast<QWidget*>(spnArea),
                            static_cast<QWidget*>(lblAreaUnit), static_cast<QWidget*>(lblPitch),
                            static_cast<QWidget*>(spnPitch), static_cast<QWidget*>(lblPitchUnit),
                            static_cast<QWidget*>(chkCloseable)})
        hidden->hide();
    pnlOpeningIsControlled->show();
    spnOpening->SetDecimals(2);
    showLines(cmbConstruction, 20);
    showLines(cmbFixedShade, 40);

    QWidget* d = pnlDetail;
    chkWingWalls = MakeCheck(d, "chkWingWalls", QStringLiteral("Wing Walls:"));
    // Right-to-left puts the caption to the left of the box, in line with the other captions.
    chkWingWalls->setLayoutDirection(Qt::RightToLeft);
    btnWingWalls = MakeButton(d, "btnWingWalls", QStringLiteral("Edit..."));
    chkExternalScreens = MakeCheck(d, "chkExternalScreens", QStringLiteral("External Screens:"));
    chkExternalScreens->setLayoutDirection(Qt::RightToLeft);
    btnExternalScreens = MakeButton(d, "btnExternalScreens", QStringLiteral("Edit..."));
    QGridLayout* g = fieldGrid();
    g->addWidget(chkWingWalls, 4, 4, Qt::AlignLeft);
    g->addWidget(btnWingWalls, 4, 5);
    g->addWidget(chkExternalScreens, 5, 4, Qt::AlignLeft);
    g->addWidget(btnExternalScreens, 5, 5);

    // The boxes answer the user's clicks; what loading sets in them opens no dialog.
    connect(chkWingWalls, &QCheckBox::clicked, this, [this] { chkWingWallsClick(); });
    connect(chkExternalScreens, &QCheckBox::clicked, this, [this] { chkExternalScreensClick(); });
    // Turns an exception from a button's handler into an error message, so that it does not travel
    // on through Qt's signal delivery.
    auto guarded = [](const std::function<void()>& run) {
        try {
            run();
        } catch (const std::exception& e) {
            UI().MessageDlg(DefaultCaption(MsgDlgType::Error), e.what(), MsgDlgType::Error, mbOK);
        }
    };
    connect(btnWingWalls, &QPushButton::clicked, this, [this, guarded] { guarded([this] { btnWingWallsClick(); }); });
    connect(btnExternalScreens, &QPushButton::clicked, this,
            [this, guarded] { guarded([this] { btnExternalScreensClick(); }); });
    ChainTabOrder({cmbConstruction, spnLength, spnHeight, spnOpening, rbControlled, rbPermanent, chkInsectScreens,
                   spnAzimuth, cmbFixedShade, chkWingWalls, btnWingWalls, chkExternalScreens, btnExternalScreens,
                   btnApply, btnCancel, btnHelp});

    // The holders exist as long as the frame does, apart from being replaced by fresh ones, and
    // belong to no wall. The loading steps and both dialogs use them without a null test, so they
    // are made here.
    resetWingWallHolders();
    for (auto& holder : ScreenHolders) holder = TExternalScreen::make(nullptr, true);
    EnableOpening(false);
    DisableDetail();
    SetChanged(false);
    // After DisableDetail(), so that Help stays available while no wall is loaded.
    btnHelp->setEnabled(true);
}

void TfrmElmExternalWall::resetWingWallHolders() {
    for (auto& holder : WingWallHolders) holder = TWingWall::make(nullptr, true);
}

std::vector<TElmExternalWall*> TfrmElmExternalWall::selectedWalls() const {
    std::vector<TElmExternalWall*> walls;
    for (TElement* element : SelectedElements())
        if (auto* wall = dynamic_cast<TElmExternalWall*>(element)) walls.push_back(wall);
    return walls;
}

// ---------------------------------------------------------------------------------------------
// Enabling

void TfrmElmExternalWall::EnableDetail() {
    TfrmExternalElement::EnableDetail();
    EnableControls(cmbFixedShade);
    // Switches the wing wall and screen controls on whatever the selection; LoadKindSteps() then
    // limits them to what the selected walls permit.
    for (QWidget* control : {static_cast<QWidget*>(spnAzimuth), static_cast<QWidget*>(chkWingWalls),
                             static_cast<QWidget*>(chkExternalScreens), static_cast<QWidget*>(btnWingWalls),
                             static_cast<QWidget*>(btnExternalScreens)})
        control->setEnabled(true);
}

void TfrmElmExternalWall::DisableDetail() {
    TfrmExternalElement::DisableDetail();
    DisableControls(cmbFixedShade);
    for (QWidget* control : {static_cast<QWidget*>(spnAzimuth), static_cast<QWidget*>(chkWingWalls),
                             static_cast<QWidget*>(chkExternalScreens), static_cast<QWidget*>(btnWingWalls),
                             static_cast<QWidget*>(btnExternalScreens)})
        control->setEnabled(false);
}

void TfrmElmExternalWall::EnableOpening(bool flag) {
    TfrmExternalElement::EnableOpening(flag);
    // Only the controlled/permanent pair and the opening area belong to a wall; the closeable box
    // stays hidden either way.
}

// Walls of a roof space or subfloor may have no opening. With every zone shown, the zone of the
// last selected wall decides for the whole selection. An unknown variation or zone allows the
// opening.
bool TfrmElmExternalWall::OpeningAllowed() {
    TDesignVariation* variation = DesignVariation();
    if (!variation || !variation->Zones) return true;
    const TZone* zone = nullptr;
    if (ZoneCode == -1) {
        const std::vector<TElement*> selected = SelectedElements();
        if (!selected.empty()) zone = variation->Zones->getByBoCode(selected.back()->elParentZone, false);
    } else {
        zone = variation->Zones->getByBoCode(ZoneCode, false);
    }
    return !zone || (zone->znType != ztRoofspace && zone->znType != ztSubfloor);
}

// ---------------------------------------------------------------------------------------------
// Loading

void TfrmElmExternalWall::ClearDetail() {
    TfrmExternalElement::ClearDetail();
    LoadingScope loading;
    ClearMergedCheck(chkWingWalls, false);
    ClearMergedCheck(chkExternalScreens, false);
}

void TfrmElmExternalWall::ClearWall() {
    ClearDetail();
    SetChanged(false);
    ToggleButtons(false);
    TDesignVariation* variation = DesignVariation();
    // With no zone left there can be no wall to edit, so the cleared fields are switched off too.
    if (variation && variation->Zones && variation->Zones->GetCount() == 0) DisableDetail();
}

// Runs once for each selected wall. The first sets the boxes outright; each later one merges into
// what is shown.
void TfrmElmExternalWall::LoadDetail(TElement* element) {
    auto* wall = dynamic_cast<TElmExternalWall*>(element);
    if (!wall) throw InternalError("LoadData error");
    // Set before the base loads its fields, so that chkWingWallsClick() and
    // chkExternalScreensClick() open no dialog meanwhile.
    loading_ = true;
    TfrmExternalElement::LoadDetail(element);
    if (FirstLoad) {
        ClearMergedCheck(chkExternalScreens, wall->ewAdjBuilding);
        ClearMergedCheck(chkWingWalls, wall->ewHasWingWalls);
    } else {
        // With a second wall the screens box turns grey even if the walls agree, and SaveDetail()
        // then leaves their screens alone. The wing wall box is merged by value instead.
        chkExternalScreens->setTristate(true);
        chkExternalScreens->setCheckState(Qt::PartiallyChecked);
        MergeCheck(chkWingWalls, wall->ewHasWingWalls, false);
    }
    // A partly checked box does not count as checked, so walls that differ leave Edit off.
    btnWingWalls->setEnabled(chkWingWalls->checkState() == Qt::Checked);
    UpdateOpening();
    loading_ = false;
}

// Settles what depends on how many walls were loaded, after LoadDetail() has seen them: with one
// wall the boxes are enabled and show its state, with several or none they are disabled.
void TfrmElmExternalWall::LoadKindSteps() {
    loading_ = true;
    const std::vector<TElmExternalWall*> walls = selectedWalls();
    LoadedCount = static_cast<int>(walls.size());
    LastLoaded = walls.empty() ? nullptr : walls.back();
    // Wing walls and screens are edited for one wall at a time.
    btnWingWalls->setEnabled(false);
    chkWingWalls->setEnabled(false);
    if (LoadedCount == 1) {
        chkWingWalls->setEnabled(true);
        if (LastLoaded->ewHasWingWalls) {
            ClearMergedCheck(chkWingWalls, true);
            btnWingWalls->setEnabled(true);
        }
    }
    // btnWingWallsClick() copies only wing walls that exist, so without this a wall lacking one
    // would be shown the values of the wall selected before.
    for (auto& holder : WingWallHolders) holder->wwProjection = holder->wwOffset = NotSet;

    chkExternalScreens->setEnabled(false);
    if (LoadedCount == 1) {
        chkExternalScreens->setEnabled(true);
        // Replaces the ewAdjBuilding value that LoadDetail() put in the box with whether the wall
        // has screens.
        ClearMergedCheck(chkExternalScreens, LastLoaded->HasScreens());
    }
    btnExternalScreens->setEnabled(chkExternalScreens->checkState() == Qt::Checked);
    for (auto& holder : ScreenHolders) {
        // Sizes go back to NotSet and factors to 100, so nothing from the previous selection is
        // carried over.
        holder->esHeight = holder->esWidth = holder->esDistance = holder->esOffsetH = holder->esOffsetV = NotSet;
        for (int m = 1; m <= Months; ++m) holder->setBlockingFactors(m, 100);
    }
    loading_ = false;
}

// ---------------------------------------------------------------------------------------------
// Saving

void TfrmElmExternalWall::SaveDetail(TElement* element) {
    auto* wall = dynamic_cast<TElmExternalWall*>(element);
    if (!wall) throw InternalError("TfrmExtWall.SaveDetail() error");
    TfrmExternalElement::SaveDetail(element);
    // A grey box means that the walls were not given a common answer, so each keeps its own value.
    if (!grey(chkExternalScreens)) {
        wall->ewAdjBuilding = chkExternalScreens->isChecked();
        // Unticking deletes the wall's screens on Apply; going from the end keeps the remaining
        // indices valid.
        if (!chkExternalScreens->isChecked())
            for (int i = wall->Screens->GetCount() - 1; i >= 0; --i) wall->Screens->Delete(i);
    }
    // Only the flag is written here. The wing walls themselves go in DropWingWallsIfUnchecked(),
    // once the whole apply has succeeded.
    if (!grey(chkWingWalls)) wall->ewHasWingWalls = chkWingWalls->isChecked();
}

void TfrmElmExternalWall::DropWingWallsIfUnchecked() {
    // A grey box is no request to remove anything, so only a plainly unticked one goes on.
    if (grey(chkWingWalls) || chkWingWalls->isChecked()) return;
    for (TElmExternalWall* wall : selectedWalls()) {
        // A wall counts as in a courtyard only while it has a wing wall. With both present,
        // removing the left leaves the flag alone because the right remains, and removing the
        // right then clears it.
        wall->SetewWingWallLeft(nullptr);
        if (!wall->ewWingWallRight) wall->ewWallInCourtyard = false;
        wall->SetewWingWallRight(nullptr);
        if (!wall->ewWingWallLeft) wall->ewWallInCourtyard = false;
    }
    // Fresh holders, so that the dropped projections and offsets do not come back when the dialog
    // is next opened.
    resetWingWallHolders();
}

void TfrmElmExternalWall::btnApplyClick() {
    // The wing walls go only with an apply that went through: a refused field writes nothing.
    TfrmExternalElement::btnApplyClick();
    // The base handler reports its outcome through this result; anything but mrOk leaves the wing
    // walls and the changed state as they are.
    if (Program().DialogResult != mrOk) return;
    DropWingWallsIfUnchecked();
    SetChanged(false);
    ToggleButtons(false);
}

void TfrmElmExternalWall::btnCancelClick() {
    // The schemes taken out for the windows' sake stay out after the reload.
    std::vector<QString> kept;
    // Entry 0 is "None", which is never taken out, so both loops leave it alone.
    for (int i = 1; i < cmbFixedShade->count(); ++i) kept.push_back(cmbFixedShade->itemText(i));
    TfrmExternalElement::btnCancelClick();
    // The reload offers the full list again, so entries missing from kept are removed, from the
    // end so that indices stay valid. With None, A kept and None, A, B reloaded, only B goes.
    for (int i = cmbFixedShade->count() - 1; i >= 1; --i) {
        if (std::find(kept.begin(), kept.end(), cmbFixedShade->itemText(i)) != kept.end()) continue;
        const bool wasSelected = cmbFixedShade->currentIndex() == i;
        cmbFixedShade->removeItem(i);
        // Removing the current entry would make the combo box select another one, which would look
        // like the wall's own shade; blank is shown instead.
        if (wasSelected) cmbFixedShade->setCurrentIndex(-1);
    }
}

// Refilling starts again from the full list of shadings, so a caller passes refill once and then
// removes names one at a time. It runs as loading, so the changes to the list are not taken for an
// edit.
void TfrmElmExternalWall::ExcludeFixedShade(const std::string& name, bool refill) {
    LoadingScope loading;
    if (Shadings && refill) {
        const QString shown = cmbFixedShade->currentText();
        // An unselected box must stay blank, and its empty text must not be looked up among the
        // names.
        const bool blank = cmbFixedShade->currentIndex() < 0;
        cmbFixedShade->clear();
        cmbFixedShade->addItem(QStringLiteral("None"));
        for (int i = 0; i < Shadings->GetCount(); ++i) cmbFixedShade->addItem(ToQ(Shadings->GetItem(i)->boName));
        // A scheme that no longer exists is not found, and the resulting -1 leaves the box blank.
        cmbFixedShade->setCurrentIndex(blank ? -1 : cmbFixedShade->findText(shown));
    }
    // "None" must stay at index 0. A caller may pass it just to refill the list.
    if (name == "None") return;
    const int index = cmbFixedShade->findText(ToQ(name));
    // Not in the list: already removed for another window, or no scheme of that name.
    if (index < 0) return;
    // Deselected before the removal, so that no neighbouring scheme takes its place as the wall's
    // shade.
    if (cmbFixedShade->currentIndex() == index) cmbFixedShade->setCurrentIndex(-1);
    cmbFixedShade->removeItem(index);
}

// ---------------------------------------------------------------------------------------------
// Wing walls

void TfrmElmExternalWall::chkWingWallsClick() {
    btnWingWalls->setEnabled(chkWingWalls->checkState() == Qt::Checked);
    // Ticking the box goes straight on to the dialog; unticking only marks the data changed, and
    // the wing walls go on Apply.
    if (!loading_ && chkWingWalls->checkState() == Qt::Checked) btnWingWallsClick();
    DataChanged();
}

void TfrmElmExternalWall::btnWingWallsClick() {
    if (!Elements || !MasterGrid) return;
    TfrmElmWingWallDlg dialog(this);
    TWingWall& left = *WingWallHolders[0];
    TWingWall& right = *WingWallHolders[1];
    bool first = true;
    for (TElmExternalWall* wall : selectedWalls()) {
        const TWingWall* wallLeft = wall->ewWingWallLeft.get();
        const TWingWall* wallRight = wall->ewWingWallRight.get();
        // The first wall supplies the starting values. If it lacks a wing wall, that holder keeps
        // what it had, which is NotSet straight after loading.
        if (first) {
            if (wallLeft) left.wwProjection = wallLeft->wwProjection, left.wwOffset = wallLeft->wwOffset;
            if (wallRight) right.wwProjection = wallRight->wwProjection, right.wwOffset = wallRight->wwOffset;
            ClearMergedCheck(dialog.cbxWallInCourtyard, wall->ewWallInCourtyard);
            first = false;
            continue;
        }
        // Blanks a held value as soon as one wall lacks the wing or differs: projections of 0.5,
        // 0.5 and 0.8 keep 0.5 through the second wall and end as NotSet at the third.
        const auto differs = [](float& held, const TWingWall* wing, float TWingWall::*field) {
            if (!wing || held != wing->*field) held = NotSet;
        };
        differs(left.wwProjection, wallLeft, &TWingWall::wwProjection);
        differs(left.wwOffset, wallLeft, &TWingWall::wwOffset);
        differs(right.wwProjection, wallRight, &TWingWall::wwProjection);
        differs(right.wwOffset, wallRight, &TWingWall::wwOffset);
        MergeCheck(dialog.cbxWallInCourtyard, wall->ewWallInCourtyard, false);
    }
    dialog.Left = &left;
    dialog.Right = &right;
    dialog.LoadWingWalls();
    // OK writes the dialog's values to the holders and from there to the walls at once, without
    // waiting for Apply.
    if (RunDialog(dialog) == mrOk) {
        dialog.SaveWingWalls();
        DataChanged();
        const std::vector<TElmExternalWall*> walls = selectedWalls();
        for (TElmExternalWall* wall : walls) {
            // Missing wing walls are made first, as both sides are written below even where only
            // one was filled in.
            if (!wall->ewWingWallLeft) wall->SetewWingWallLeft(TWingWall::make(wall, true));
            if (!wall->ewWingWallRight) wall->SetewWingWallRight(TWingWall::make(wall, true));
            wall->ewWingWallLeft->wwProjection = left.wwProjection;
            wall->ewWingWallLeft->wwOffset = left.wwOffset;
            wall->ewWingWallRight->wwProjection = right.wwProjection;
            wall->ewWingWallRight->wwOffset = right.wwOffset;
        }
        if (!walls.empty() && !grey(dialog.cbxWallInCourtyard)) {
            TElmExternalWall* last = walls.back();
            // The courtyard flag needs at least one wing wall, the rule DropWingWallsIfUnchecked()
            // keeps as well.
            last->ewWallInCourtyard =
                (last->ewWingWallLeft || last->ewWingWallRight) && dialog.cbxWallInCourtyard->isChecked();
        }
    }
    // Tested after Cancel too: if the wall has no wing walls and the holders are still NotSet, the
    // tick that opened the dialog is taken back. Projections decide and offsets do not: 0 and 0.5
    // keeps the box ticked, 0 and 0 clears it.
    const bool bothZero = left.wwProjection == 0 && right.wwProjection == 0;
    const bool bothUnset = left.wwProjection == NotSet && right.wwProjection == NotSet;
    if (bothZero || bothUnset) {
        ClearMergedCheck(chkWingWalls, false);
        // The box is unticked by now, so this call switches Edit off and marks the change without
        // opening the dialog again.
        chkWingWallsClick();
    }
}

// ---------------------------------------------------------------------------------------------
// External screens

void TfrmElmExternalWall::chkExternalScreensClick() {
    btnExternalScreens->setEnabled(chkExternalScreens->checkState() == Qt::Checked);
    // As with the wing walls, a tick by the user opens the dialog at once, while one set during
    // loading does not.
    if (!loading_ && chkExternalScreens->checkState() == Qt::Checked) btnExternalScreensClick();
    DataChanged();
}

void TfrmElmExternalWall::btnExternalScreensClick() {
    const std::vector<TElmExternalWall*> walls = selectedWalls();
    TfrmElmExternalScreensDlg dialog(this);
    if (!walls.empty()) {
        // The dialog starts from the first selected wall only; the screens of different walls are
        // not merged.
        const TElmExternalWall* first = walls.front();
        for (int n = 0; n < TExternalScreens::Positions; ++n) {
            TExternalScreen& holder = *ScreenHolders[n];
            const TExternalScreen* screen = n < first->Screens->GetCount() ? first->Screens->GetItem(n) : nullptr;
            if (!screen) {
                // A position without a screen starts at 0, so the dialog sees it as empty. Its
                // factors return to 100 if the wall has screens; otherwise the holder keeps its
                // own, which are 100 after LoadKindSteps().
                holder.esHeight = holder.esWidth = holder.esDistance = holder.esOffsetH = holder.esOffsetV = 0;
                if (first->HasScreens())
                    for (int m = 1; m <= Months; ++m) holder.setBlockingFactors(m, 100);
                continue;
            }
            holder.esHeight = screen->esHeight;
            holder.esWidth = screen->esWidth;
            holder.esDistance = screen->esDistance;
            holder.esOffsetH = screen->esOffsetH;
            holder.esOffsetV = screen->esOffsetV;
            for (int m = 1; m <= Months; ++m) holder.setBlockingFactors(m, screen->getBlockingFactors(m));
        }
    }
    // Each frame gets its holder before LoadScreens(), because a frame without one loads and saves
    // nothing. Positions must not exceed the dialog's three frames.
    for (int n = 0; n < TExternalScreens::Positions; ++n) dialog.frmScreens[n]->Screen = ScreenHolders[n].get();
    dialog.LoadScreens();
    // Cancel leaves the walls untouched; only the holders have taken the first wall's values.
    if (RunDialog(dialog) != mrOk) return;
    dialog.SaveScreens();
    {
        LoadingScope loading;
        // The box follows what was entered. If the three screens are empty it is unticked, zero
        // sizes are still written below, and SaveDetail() deletes the screens on the next Apply.
        ClearMergedCheck(chkExternalScreens, !dialog.AllEmpty);
    }
    btnExternalScreens->setEnabled(!dialog.AllEmpty);
    for (TElmExternalWall* wall : walls) {
        // A wall holds no screens or all three positions.
        while (wall->Screens->GetCount() < TExternalScreens::Positions) wall->Screens->AddNew();
        // The same three holders are copied into each selected wall by value, so later edits to a
        // holder do not reach the walls.
        for (int n = 0; n < TExternalScreens::Positions; ++n) {
            const TExternalScreen& holder = *ScreenHolders[n];
            TExternalScreen& screen = *wall->Screens->GetItem(n);
            screen.esHeight = holder.esHeight;
            screen.esWidth = holder.esWidth;
            screen.esDistance = holder.esDistance;
            screen.esOffsetH = holder.esOffsetH;
            screen.esOffsetV = holder.esOffsetV;
            for (int m = 1; m <= Months; ++m) screen.setBlockingFactors(m, holder.getBlockingFactors(m));
        }
    }
    DataChanged();
}

}  // namespace zor
