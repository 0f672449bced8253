/*
 * Joins a layer frame and a construction detail under shared Apply, Cancel and Help buttons.
 * SetLayerFrame and SetConstructionFrame hand in the two halves, either of which may be absent. A
 * pending edit in the opaque grid enables Apply and Cancel; Apply then checks the layers, stores
 * the detail and the layers and runs the embodied check, while Cancel reloads both halves. A frame
 * that is a LayerListFrame takes the first branch in both handlers, and the grid's own save and
 * reload steps run only when there is none.
 */
#include "constructions/constructiondetailhost.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "building/designvariation.h"
#include "common/controls.h"
#include "config/globals.h"
#include "constructions/layergrid.h"
#include "embodied/embodieddifference.h"
#include "platform/helprouter.h"

namespace zor {

// The table is indexed by the type's number, so a further type needs both an entry and a higher
// bound. Type 2 gives 1615; -1 or 8 gives 0, on which btnHelpClick opens nothing.
int ConstructionHelpContext(int ConstructionType) {
    static constexpr int contexts[] = {1620, 1690, 1615, 1630, 1640, 1660, 1680, 1670};
    if (ConstructionType < 0 || ConstructionType > 7) return 0;
    return contexts[ConstructionType];
}

TfrmConstructionDetail::TfrmConstructionDetail(QWidget* parent) : TfrmZorBase(parent) {
    QWidget* c = client();
    c->setMinimumHeight(363);
    pnlDetails = new QFrame(c);
    pnlDetails->setObjectName("pnlDetails");
    pnlClient = new QFrame(pnlDetails);
    pnlClient->setObjectName("pnlClient");
    pnlClient->setFrameShape(QFrame::Panel);
    pnlClient->setFrameShadow(QFrame::Sunken);
    pnlClient->setMinimumHeight(200);
    pnlBottom = new QFrame(pnlDetails);
    pnlBottom->setObjectName("pnlBottom");
    pnlBottom->setMinimumHeight(120);
    pnlButtons = new QFrame(c);
    pnlButtons->setObjectName("pnlButtons");
    pnlButtons->setFixedHeight(41);
    btnApply = MakeButton(pnlButtons, "btnApply", "&Apply");
    btnCancel = MakeButton(pnlButtons, "btnCancel", "&Cancel");
    btnHelp = MakeButton(pnlButtons, "btnHelp", "&Help");

    auto* details = new QVBoxLayout(pnlDetails);
    details->setContentsMargins(0, 0, 0, 0);
    details->addWidget(pnlClient, 1);
    details->addWidget(pnlBottom);
    new QVBoxLayout(pnlClient);
    pnlClient->layout()->setContentsMargins(2, 2, 2, 2);
    new QVBoxLayout(pnlBottom);
    pnlBottom->layout()->setContentsMargins(0, 0, 0, 0);
    auto* buttons = new QHBoxLayout(pnlButtons);
    buttons->addWidget(btnApply);
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnHelp);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(c);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pnlDetails, 1);
    layout->addWidget(pnlButtons);

    connect(btnApply, &QPushButton::clicked, this, [this] { btnApplyClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { btnHelpClick(); });
    EmbodiedChangeCheck = [this] {
        RunEmbodiedChangeCheck(CurrentDV(), EmbodiedChangeSource::ConstructionEditor, this);
    };
    DisableApplyCancel();
}

// Null forgets the former frame and lays nothing out. The two casts decide how Apply and Cancel
// treat the frame; a widget that passes neither is shown but not saved or reloaded here.
void TfrmConstructionDetail::SetLayerFrame(QWidget* Frame) {
    layerWidget_ = Frame;
    grid_ = qobject_cast<TFrmConstructionLayersNonGlazing*>(Frame);
    layerList_ = dynamic_cast<LayerListFrame*>(Frame);
    if (!Frame) return;
    pnlClient->layout()->addWidget(Frame);
    pnlClient->setMinimumWidth(Frame->minimumSizeHint().width());
    if (grid_) {
        grid_->SetOnEditPending([this] { EnableApplyCancel(); });
        grid_->SetOnEditCleared([this] { DisableApplyCancel(); });
        grid_->SetOnApplyRequest([this] { btnApplyClick(); });
    }
}

void TfrmConstructionDetail::SetConstructionFrame(ConstructionDetailFrame* Frame) {
    detail_ = Frame;
    if (Frame && Frame->DetailWidget()) pnlBottom->layout()->addWidget(Frame->DetailWidget());
}

void TfrmConstructionDetail::EnableApplyCancel() {
    btnApply->setEnabled(true);
    btnCancel->setEnabled(true);
}

void TfrmConstructionDetail::DisableApplyCancel() {
    btnApply->setEnabled(false);
    btnCancel->setEnabled(false);
}

// The layer check comes before any write, so a refusal leaves detail and layers unsaved and the
// buttons as they were. ApplyRefused is reset first, since without a grid nothing else sets it.
void TfrmConstructionDetail::btnApplyClick() {
    ApplyRefused = false;
    if (grid_) {
        ApplyRefused = grid_->CheckLayers();
        if (ApplyRefused) return;
    }
    if (detail_) detail_->saveToMaster();
    if (layerList_) {
        layerList_->saveToMaster();
    } else if (grid_) {
        grid_->saveToMaster();
        // Taken after the save, so that a later Cancel restores the bridging as last applied and
        // not as it was before this Apply.
        grid_->SnapshotBridging();
        grid_->LoadFromMaster();
        grid_->ClearChanged();
    }
    // Both halves are stored by now, so the check works on the applied values.
    if (EmbodiedChangeCheck) EmbodiedChangeCheck();
    DisableApplyCancel();
}

void TfrmConstructionDetail::btnCancelClick() {
    if (layerList_) {
        layerList_->LoadFromMaster();
    } else if (grid_) {
        // The bridging goes back before the reload, so that the grid reads the restored state.
        grid_->RestoreBridging();
        grid_->LoadFromMaster();
        grid_->saveToMaster();
        grid_->ClearChanged();
    }
    if (detail_) detail_->LoadFromMaster();
    DisableApplyCancel();
}

void TfrmConstructionDetail::btnHelpClick() {
    const int context = ConstructionHelpContext(ConstructionType);
    if (context > 0) Help().Help(HelpRequest{HelpCommand::Context, context, {}});
}

}  // namespace zor
