/*
 * Places a page's title label without a layout, so the project strip has to call adjustSize()
 * after setting the text or it could be cut off.
 */
#include "common/zorheading.h"

#include "common/look.h"

namespace zor {

TfrmZorHeading::TfrmZorHeading(QWidget* parent) : TfrmZorBase(parent) {
    lblTitle = new QLabel(client());
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setFont(ProgramFont(19));
    lblTitle->move(16, 16);
    resize(502, 60);
}

TfrmProjectHeading::TfrmProjectHeading(QWidget* parent) : TfrmZorHeading(parent) {
    lblTitle->setText(QStringLiteral("Project Data"));
    lblTitle->adjustSize();
    resize(698, 53);
}

}  // namespace zor
