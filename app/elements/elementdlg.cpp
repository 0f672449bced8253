/*
 * Stacks a list frame above a detail frame in one modal dialog and carries an edit from a main
 * list through both. Edit copies the main frame's lists and design variation into the two frames,
 * places them, sizes the dialog and runs it; on OK the detail is saved and the main list reloads.
 * Program().DialogResult is the shared value through which the detail's Apply tells the OK button
 * whether the dialog may close.
 */
#include "elements/elementdlg.h"

#include <QVBoxLayout>

#include "common/controls.h"
#include "common/look.h"
#include "config/globals.h"
#include "elements/elementdetail.h"
#include "elements/elementlist.h"
#include "platform/dialogrunner.h"
#include "platform/helprouter.h"

namespace zor {

namespace {
constexpr int BottomMargin = 40;
}

TfrmElementDlg::TfrmElementDlg(QWidget* parent) : TfrmZorBaseDlg(parent) {
    setObjectName(QStringLiteral("frmElementDlg"));
    pnlClient = MakePanel(body(), QStringLiteral("pnlClient"), Bevel::None);
    pnlMaster = MakePanel(pnlClient, QStringLiteral("pnlMaster"), Bevel::None);
    pnlDetail = MakePanel(pnlClient, QStringLiteral("pnlDetail"), Bevel::None);
    for (QFrame* panel : {pnlMaster, pnlDetail}) {
        auto* layout = new QVBoxLayout(panel);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    auto* client = new QVBoxLayout(pnlClient);
    client->setContentsMargins(0, 0, 0, 0);
    client->setSpacing(0);
    client->addWidget(pnlMaster);
    client->addWidget(pnlDetail);
    auto* layout = new QVBoxLayout(body());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pnlClient);
    layout->addStretch(1);

    btnHelp = new QPushButton(QStringLiteral("&Help"), pnlBottom);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    // With auto default off, Help does not become the dialog's default button and so does not take
    // Enter.
    btnHelp->setAutoDefault(false);
    btnHelp->setGeometry(8, 8, 75, 25);
    connect(btnHelp, &QPushButton::clicked, this, [this] {
        if (HelpContext != 0) Help().Help({HelpCommand::Context, HelpContext, {}});
    });
}

void TfrmElementDlg::SetListFrame(TfrmElements* frame) {
    list_ = frame;
    frame->setParent(pnlMaster);
    pnlMaster->layout()->addWidget(frame);
    pnlMaster->setFixedHeight(frame->height());
    // setParent hides a widget, so the frame has to be shown again.
    frame->show();
}

void TfrmElementDlg::SetDetailFrame(TfrmElement* frame) {
    detail_ = frame;
    frame->setParent(pnlDetail);
    pnlDetail->layout()->addWidget(frame);
    pnlDetail->setFixedHeight(frame->height());
    resize(frame->width(), height());
    frame->show();
}

// Needs both frames in place, since it adds up their panels' fixed heights: a list of 120, a
// detail of 300 and a button bar of 41 give 420 + 41 + 40 = 501.
void TfrmElementDlg::FitToFrames() {
    const int client = pnlMaster->height() + pnlDetail->height();
    pnlClient->setFixedHeight(client);
    resize(width(), client + pnlBottom->height() + BottomMargin);
}

void TfrmElementDlg::btnOkClick() {
    // The detail's Apply decides: it leaves 1 when it wrote the fields, 2 when it refused them.
    SetModalResult(mrNone);
    if (!detail_) return;
    // Cleared first, so that an mrOk left by an earlier run cannot pass for this Apply's answer.
    Program().DialogResult = mrNone;
    detail_->btnApplyClick();
    if (Program().DialogResult == mrOk) SetModalResult(mrOk);
}

int TfrmElementDlg::Edit(TfrmElements& Main, TfrmElements* List, TfrmElement* Detail, const QString& Caption) {
    List->SetEmbedded(true);
    List->setFixedSize(List->size());
    List->SetRowSelect(false);
    List->SetDesignVariation(Main.DesignVariation());
    List->Elements = Main.Elements;
    List->Zones = Main.Zones;
    List->Constructions = Main.Constructions;
    // Null when Main is not an external list; Shadings is then set to null instead of keeping an
    // old value.
    auto* externalMain = dynamic_cast<TfrmExternalElements*>(&Main);
    if (auto* externalList = dynamic_cast<TfrmExternalElements*>(List))
        externalList->Shadings = externalMain ? externalMain->Shadings : nullptr;
    List->SourceGrid = Main.grdMaster();

    Detail->HideButtons(true);
    Detail->MasterGrid = Main.grdMaster();
    Detail->Elements = Main.Elements;
    Detail->Constructions = Main.Constructions;
    Detail->SetDesignVariation(Main.DesignVariation());
    if (auto* externalDetail = dynamic_cast<TfrmExternalElement*>(Detail))
        externalDetail->Shadings = externalMain ? externalMain->Shadings : nullptr;

    SetCaption(Caption);
    SetListFrame(List);
    List->LoadSelectedRows();
    List->SelectAllRows();
    SetDetailFrame(Detail);
    FitToFrames();
    Detail->LoadFromMaster();
    const int result = RunDialog(*this);
    if (result == mrOk) {
        // The save comes before LoadRows, which clears the row objects of the grid Detail was
        // given as MasterGrid.
        Detail->saveToMaster();
        Main.LoadRows();
    }
    return result;
}

}  // namespace zor
