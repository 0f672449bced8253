/*
 * Puts the viewer's questions and messages to the user through Qt's own dialogs, and turns a
 * temperature file that cannot be read into an error box.
 */
#include "dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>

namespace plotmira {

// Takes the parts two at a time, so a last description without a pattern is dropped. "a|*.x|b|*.*"
// becomes "a (*.x);;b (*)"; the bare "*" also matches names that have no dot.
QString NameFilters(const QString& filter) {
    const QStringList parts = filter.split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString pattern = parts[i + 1];
        if (pattern == "*.*") pattern = "*";
        filters << parts[i].trimmed() + " (" + pattern + ")";
    }
    return filters.join(";;");
}

// True does not promise a value in `file`: readProject still tests it, because a climate turned
// down by acceptClimate arrives there as an empty result without an exception.
bool ReadTemFileOrReport(ViewerDialogs& dialogs, QWidget* parent, const QString& path, const TemReadOptions& options,
                         std::optional<TemFile>& file) {
    try {
        file = ReadTemFile(path.toStdString(), options);
        return true;
    } catch (const TemFileError& e) {
        file.reset();
        dialogs.error(parent, QString::fromStdString(e.what()));
        return false;
    }
}

QString QtViewerDialogs::chooseFile(QWidget* parent, const OpenRequest& r) {
    QFileDialog dialog(parent, r.title, r.folder, NameFilters(r.filter));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setDefaultSuffix(r.defaultSuffix);
    if (!r.fileName.isEmpty()) dialog.selectFile(r.fileName);
    // An empty string stands for cancelling, which callers test with isEmpty.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

bool QtViewerDialogs::setUpPrinter(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void QtViewerDialogs::information(QWidget* parent, const QString& text) {
    QMessageBox::information(parent, QApplication::applicationName(), text, QMessageBox::Ok);
}

void QtViewerDialogs::error(QWidget* parent, const QString& text) {
    QMessageBox::critical(parent, QApplication::applicationName(), text, QMessageBox::Ok);
}

void QtViewerDialogs::beep() { QApplication::beep(); }

}  // namespace plotmira
