/*
 * Builds a two-pane area: a horizontal splitter holds two sunken panels, and each panel gets a
 * layout without margins. The constructor installs those layouts, and the two setters depend on
 * them when they move a caller's widget into its pane.
 */
#include "common/detail.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "common/look.h"

namespace zor {

namespace {
QBoxLayout* paneLayout(QFrame* pane) {
    auto* layout = new QHBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}
}  // namespace

TfrmDetail::TfrmDetail(QWidget* parent) : TfrmZorBase(parent) {
    splDetail = new QSplitter(Qt::Horizontal, client());
    splDetail->setObjectName(QStringLiteral("splDetail"));
    splDetail->setHandleWidth(3);
    splDetail->setChildrenCollapsible(false);
    pnlLeft = MakePanel(splDetail, QStringLiteral("pnlLeft"), Bevel::Lowered);
    pnlLeft->setMinimumWidth(25);
    pnlClient = MakePanel(splDetail, QStringLiteral("pnlClient"), Bevel::Lowered);
    splDetail->addWidget(pnlLeft);
    splDetail->addWidget(pnlClient);
    splDetail->setStretchFactor(0, 0);
    // Only the right pane takes up extra width when the area grows.
    splDetail->setStretchFactor(1, 1);
    // 281 for the left pane, 3 for the handle and 296 for the right pane add up to the 580 set
    // below.
    splDetail->setSizes({281, 580 - 281 - 3});
    paneLayout(pnlLeft);
    paneLayout(pnlClient);
    auto* layout = new QVBoxLayout(client());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splDetail);
    resize(580, 250);
}

void TfrmDetail::SetElementFrame(QWidget* frame) {
    elementFrame_ = frame;
    // Null only clears the stored pointer; nothing is taken out of the panel.
    if (!frame) return;
    frame->setParent(pnlLeft);
    pnlLeft->layout()->addWidget(frame);
    static_cast<QBoxLayout*>(pnlLeft->layout())->setAlignment(frame, Qt::AlignLeft);
    frame->show();
}

void TfrmDetail::SetDetailFrame(QWidget* frame) {
    detailFrame_ = frame;
    if (!frame) return;
    frame->setParent(pnlClient);
    pnlClient->layout()->addWidget(frame);
    frame->show();
}

}  // namespace zor
