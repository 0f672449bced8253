#pragma once
// The layout the thermal-input pages share: a heading panel of fixed height at the top of the
// page's client, the content filling the rest.
#include <QFrame>
#include <QVBoxLayout>

#include "common/look.h"
#include "common/zorbase.h"

namespace zor {

// Makes `pnlHeading` on the frame's client, puts the heading into it and the content below it.
inline QFrame* PlaceHeadingAndContent(TfrmZorBase* frame, QWidget* heading, QWidget* content, int headingHeight = 57) {
    QFrame* pnlHeading = MakePanel(frame->client(), QStringLiteral("pnlHeading"), Bevel::None);
    pnlHeading->setFixedHeight(headingHeight);
    auto* inHeading = new QVBoxLayout(pnlHeading);
    inHeading->setContentsMargins(0, 0, 0, 0);
    heading->setParent(pnlHeading);
    inHeading->addWidget(heading);
    auto* column = new QVBoxLayout(frame->client());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(pnlHeading);
    content->setParent(frame->client());
    column->addWidget(content, 1);
    return pnlHeading;
}

}  // namespace zor
