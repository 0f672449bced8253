/*
 * Splits an editor page into a master panel above a detail panel: the detail keeps its 250 pixels
 * and the master takes the height that is left.
 */
#include "databook/zorcontent.h"

#include <QVBoxLayout>

#include "common/look.h"

namespace zor {

TfrmZorContent::TfrmZorContent(QWidget* parent) : TfrmEditorPage(parent) {
    pnlMaster = MakePanel(client(), QStringLiteral("pnlMaster"), Bevel::Lowered);
    pnlDetail = MakePanel(client(), QStringLiteral("pnlDetail"), Bevel::Lowered);
    pnlDetail->setFixedHeight(250);
    auto* layout = new QVBoxLayout(client());
    // Without margins or a gap the two panels meet and reach the client area's edges.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pnlMaster, 1);
    layout->addWidget(pnlDetail, 0);
    resize(441, 366);
}

}  // namespace zor
