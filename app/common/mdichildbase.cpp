/*
 * Gives MDI child windows a shared font and background and answers a close request by minimising.
 */
#include "common/mdichildbase.h"

#include <QCloseEvent>

#include "common/look.h"

namespace zor {

TMDIchildBase::TMDIchildBase(QWidget* parent) : QMdiSubWindow(parent) {
    setWindowTitle(QStringLiteral("MDIchildBase"));
    setFont(ProgramFont(11));
    QPalette p = palette();
    p.setColor(QPalette::Window, ClBtnFace());
    setPalette(p);
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void TMDIchildBase::closeEvent(QCloseEvent* event) {
    // An ignored close event leaves the window open.
    event->ignore();
    showMinimized();
}

}  // namespace zor
