/*
 * Turns a chooser request into a Qt file dialog or, with a scripted chooser installed, into the
 * next queued answer. Opening and saving share runChooser on the Qt side and answerFromQueue on
 * the scripted side. The Qt dialog goes through RunDialog, so a scripted dialog runner can answer
 * it too. On every path fileName is written only on success and keeps its old value after a
 * cancel.
 */
#include "platform/filechooser.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

#include "platform/dialogrunner.h"

namespace zor {

namespace {
QtFileChooser gQt;
FileChooser* gChooser = nullptr;

QStringList splitBars(const std::string& text) {
    return QString::fromStdString(text).split(QLatin1Char('|'));
}

// Lists each pattern as written, in lower case and in upper case, leaving out repeats: "*.Pro;*.*"
// gives "*.Pro *.pro *.PRO *".
QString qtPatterns(const QString& patterns) {
    QStringList out;
    for (QString p : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        p = p.trimmed();
        if (p.isEmpty()) continue;
        // As a wildcard "*.*" asks for a full stop in the name, which would hide files without an
        // extension.
        if (p == QLatin1String("*.*")) p = QStringLiteral("*");
        for (const QString& v : {p, p.toLower(), p.toUpper()})
            if (!out.contains(v)) out << v;
    }
    return out.join(QLatin1Char(' '));
}

bool runChooser(const FileChooserRequest& request, bool save, std::string& fileName) {
    QFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(request.Title));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save && request.CallerAsksBeforeReplacing) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = QtNameFilters(request.Filter);
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    // A folder that no longer exists is passed over, and the dialog starts in its own default
    // place.
    if (!request.InitialDir.empty() && QDir(QString::fromStdString(request.InitialDir)).exists())
        dialog.setDirectory(QString::fromStdString(request.InitialDir));
    if (!request.DefaultExt.empty()) dialog.setDefaultSuffix(QString::fromStdString(request.DefaultExt));
    // Comes after setDirectory, because an absolute path here moves the dialog to that file's
    // folder.
    if (!request.FileName.empty()) dialog.selectFile(QString::fromStdString(request.FileName));
    if (RunDialog(dialog) != QDialog::Accepted) return false;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return false;
    fileName = chosen.first().toStdString();
    return true;
}

bool answerFromQueue(ScriptedFileChooser& chooser, const FileChooserRequest& request, std::string& fileName) {
    // Recorded before the answer is looked up, so cancelled requests are listed as well.
    chooser.requests.push_back(request);
    if (chooser.answers.empty()) return false;
    const std::string answer = chooser.answers.front();
    chooser.answers.pop_front();
    if (answer.empty()) return false;
    fileName = answer;
    return true;
}
}  // namespace

FileChooser& FileChoosers() { return gChooser ? *gChooser : gQt; }

void SetFileChooser(FileChooser* chooser) { gChooser = chooser; }

// Example: "Project files (*.PRO)|*.PRO" becomes "Project files (*.PRO *.pro)".
QStringList QtNameFilters(const std::string& filter) {
    QStringList out;
    const QStringList parts = splitBars(filter);
    // Steps through whole pairs; a last description without patterns is dropped, so "A|*.a|B"
    // yields one filter.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        // A description that names its own patterns gets the full list of both letter cases.
        if (description.endsWith(QLatin1Char(')')) && description.contains(QLatin1Char('(')))
            description = description.left(description.lastIndexOf(QLatin1Char('('))).trimmed();
        const QString patterns = qtPatterns(parts[i + 1]);
        if (patterns.isEmpty()) continue;
        // Without a description the patterns stand in for it: "|*.txt" gives "*.txt *.TXT (*.txt
        // *.TXT)".
        out << (description.isEmpty() ? patterns : description) + QStringLiteral(" (") + patterns +
                   QLatin1Char(')');
    }
    return out;
}

bool QtFileChooser::ChooseOpen(const FileChooserRequest& request, std::string& fileName) {
    return runChooser(request, false, fileName);
}

bool QtFileChooser::ChooseSave(const FileChooserRequest& request, std::string& fileName) {
    return runChooser(request, true, fileName);
}

bool ScriptedFileChooser::ChooseOpen(const FileChooserRequest& request, std::string& fileName) {
    return answerFromQueue(*this, request, fileName);
}

bool ScriptedFileChooser::ChooseSave(const FileChooserRequest& request, std::string& fileName) {
    return answerFromQueue(*this, request, fileName);
}

}  // namespace zor
