/*
 * Shows messages and the folder chooser as Qt dialogs run through RunDialog. One button table
 * serves both directions: MessageDlg adds the requested buttons from it and then finds the clicked
 * one in it to get the result. Wait cursors are counted in busyDepth_, which lets the destructor
 * release those still set.
 */
#include "platform/qtuserinterface.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "platform/dialogrunner.h"

namespace zor {

namespace {
struct ButtonMap {
    MsgDlgButton flag;
    QMessageBox::StandardButton button;
    int result;
};
// Standard buttons in the order a message dialog lists them.
constexpr ButtonMap kButtons[] = {
    {mbYes, QMessageBox::Yes, mrYes},           {mbNo, QMessageBox::No, mrNo},
    {mbOK, QMessageBox::Ok, mrOk},              {mbCancel, QMessageBox::Cancel, mrCancel},
    {mbAbort, QMessageBox::Abort, mrAbort},     {mbRetry, QMessageBox::Retry, mrRetry},
    {mbIgnore, QMessageBox::Ignore, mrIgnore},  {mbNoToAll, QMessageBox::NoToAll, mrNoToAll},
    {mbYesToAll, QMessageBox::YesToAll, mrYesToAll},
};

QMessageBox::Icon iconOf(MsgDlgType type) {
    switch (type) {
        case MsgDlgType::Warning: return QMessageBox::Warning;
        case MsgDlgType::Error: return QMessageBox::Critical;
        case MsgDlgType::Information: return QMessageBox::Information;
        case MsgDlgType::Confirmation: return QMessageBox::Question;
        case MsgDlgType::Custom: break;
    }
    return QMessageBox::NoIcon;
}
}  // namespace

// The pair "\r\n" is replaced first; otherwise its "\r" would become a second line break.
// "A\r\nB|C" comes out as three lines. A bar is always a break, so a message cannot show one.
QString MessageBoxText(const std::string& message) {
    QString text = QString::fromStdString(message);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('|'), QLatin1Char('\n'));
    return text;
}

QtUserInterface::~QtUserInterface() {
    while (busyDepth_ > 0) SetBusy(false);
}

int QtUserInterface::MessageDlg(const std::string& caption, const std::string& message, MsgDlgType type,
                                MsgDlgButtons buttons, int) {
    const std::string title = caption.empty() ? DefaultCaption(type) : caption;
    QMessageBox box(iconOf(type), QString::fromStdString(title), MessageBoxText(message), QMessageBox::NoButton,
                    QApplication::activeWindow());
    // Keeps Qt from taking a message that contains something like markup for rich text.
    box.setTextFormat(Qt::PlainText);
    QAbstractButton* allButton = nullptr;
    for (const ButtonMap& b : kButtons) {
        if (buttons & b.flag) box.addButton(b.button);
        // Qt has no standard button for All, so a custom one is added and remembered by its
        // pointer.
        if (b.flag == mbNo && (buttons & mbAll)) allButton = box.addButton(QObject::tr("&All"), QMessageBox::AcceptRole);
    }
    // With no known flag set, an OK button is supplied, and clicking it returns mrOk.
    if (box.buttons().isEmpty()) box.addButton(QMessageBox::Ok);
    RunDialog(box);
    QAbstractButton* clicked = box.clickedButton();
    // Tested before the table, where a custom button has no row. The null check matters: with no
    // click and no All button both pointers are null and would compare equal.
    if (clicked && clicked == allButton) return mrAll;
    const QMessageBox::StandardButton pressed = clicked ? box.standardButton(clicked) : QMessageBox::NoButton;
    for (const ButtonMap& b : kButtons)
        if (b.button == pressed) return b.result;
    // Reached when the box closed without a clicked button, since NoButton matches no row.
    return mrCancel;
}

bool QtUserInterface::BrowseForFolder(const std::string& caption, const std::string& root, std::string& folder) {
    QFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(caption));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    const QString start = QString::fromStdString(root);
    // The empty text needs its own test, because QDir takes it for the current directory, which
    // exists.
    if (!start.isEmpty() && QDir(start).exists()) dialog.setDirectory(start);
    if (RunDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    // The result ends in exactly one slash: "/data//x/" is cleaned to "/data/x" and returned as
    // "/data/x/", while the root "/" stays as it is.
    QString chosen = QDir::cleanPath(dialog.selectedFiles().first());
    if (!chosen.endsWith(QLatin1Char('/'))) chosen += QLatin1Char('/');
    folder = chosen.toStdString();
    return true;
}

// Qt stacks override cursors, so calls nest: two with true need two with false before the normal
// cursor returns. A surplus false is ignored and cannot remove a cursor set elsewhere.
void QtUserInterface::SetBusy(bool busy) {
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++busyDepth_;
    } else if (busyDepth_ > 0) {
        QApplication::restoreOverrideCursor();
        --busyDepth_;
    }
}

}  // namespace zor

namespace zor {

void QtUserInterface::Beep() { QApplication::beep(); }

}  // namespace zor
