/*
 * Refills a list from the program's shared error and warning lists each time its window is about
 * to be activated or a caller asks for it, and posts a one-line summary to status panel 0. Close,
 * resize and window-state changes are handed to callbacks set by the owner, so the window needs no
 * knowledge of the main window. Filling can itself activate the window, and a flag stops that from
 * starting a second fill.
 */
#include "main/datacheck.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QScopedValueRollback>

#include "config/globals.h"
#include "main/statusline.h"

namespace zor {

TfrmDataCheck::TfrmDataCheck(QWidget* parent) : TMDIchildBase(parent) {
    setObjectName(QStringLiteral("frmDataCheck"));
    setWindowTitle(QStringLiteral("Data Check"));
    lbMessages = new QListWidget(this);
    lbMessages->setObjectName(QStringLiteral("lbMessages"));
    setWidget(lbMessages);
    connect(this, &QMdiSubWindow::aboutToActivate, this, [this] { FormActivate(this); });
}

void TfrmDataCheck::ShowMessages() {
    // Bringing the window to the front activates it, and activation fills it again: once is enough.
    if (filling_) return;
    const QScopedValueRollback<bool> guard(filling_, true);
    const std::vector<std::string>& errors = Program().DataCheckMessages;
    const std::vector<std::string>& warnings = Program().DataCheckWarnings;
    StatusText = QStringLiteral(" checked.  Errors: %1  Warnings: %2").arg(errors.size()).arg(warnings.size());

    lbMessages->clear();
    if (SavingMode) {
        lbMessages->addItem(QStringLiteral("Missing or incomplete items in project"));
        lbMessages->addItem(QString(74, QLatin1Char('-')));
    } else {
        lbMessages->addItem(QStringLiteral("Errors"));
        lbMessages->addItem(QString(10, QLatin1Char('-')));
    }
    for (const std::string& e : errors) lbMessages->addItem(QString::fromStdString(e));
    lbMessages->addItem(QStringLiteral(" "));
    // The heading's row depends on the number of errors. With two errors, rows 0 and 1 are the
    // heading, 2 and 3 the errors and 4 the blank, so this is 5 and the first warning is row 7.
    const int warningHeading = lbMessages->count();
    // During a save the heading is left out when there are no warnings; otherwise it stands even
    // over an empty list.
    if (!SavingMode || !warnings.empty()) {
        lbMessages->addItem(QStringLiteral("Warnings"));
        lbMessages->addItem(QString(16, QLatin1Char('-')));
    }
    for (const std::string& w : warnings) lbMessages->addItem(QString::fromStdString(w));

    if (!errors.empty())
        lbMessages->setCurrentRow(2);
    else if (!warnings.empty())
        lbMessages->setCurrentRow(warningHeading + 2);
    // Warnings alone do not raise the window here. There is no MDI area when the window stands on
    // its own.
    if (!errors.empty() && mdiArea()) {
        if (isMinimized()) showNormal();
        mdiArea()->setActiveSubWindow(this);
    }
    StatusMessages().SetStatusText(0, errors.empty() && warnings.empty() ? QStringLiteral(" checked and OK") : StatusText);
    lbMessages->setCurrentRow(0);
}

QStringList TfrmDataCheck::Lines() const {
    QStringList lines;
    for (int i = 0; i < lbMessages->count(); ++i) lines << lbMessages->item(i)->text();
    return lines;
}

void TfrmDataCheck::FormActivate(QObject*) { ShowMessages(); }

void TfrmDataCheck::FormResize(QObject* sender) {
    if (OnResized) OnResized(sender);
}

void TfrmDataCheck::closeEvent(QCloseEvent* event) {
    if (OnClosed) OnClosed(this);
    TMDIchildBase::closeEvent(event);
}

void TfrmDataCheck::resizeEvent(QResizeEvent* event) {
    TMDIchildBase::resizeEvent(event);
    FormResize(this);
}

void TfrmDataCheck::changeEvent(QEvent* event) {
    TMDIchildBase::changeEvent(event);
    // Maximising and restoring change the window state without always resizing the window.
    if (event->type() == QEvent::WindowStateChange) FormResize(this);
}

}  // namespace zor
