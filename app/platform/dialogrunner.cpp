/*
 * Routes each dialog through a replaceable runner, looked up anew on every call, so a change of
 * runner applies from the next dialog. The modal runner blocks in exec(); the scripted one shows
 * the dialog, lets a queued callback answer it and reads the result at once.
 */
#include "platform/dialogrunner.h"

#include <QApplication>
#include <QDialog>
#include <stdexcept>

namespace zor {

namespace {
ModalDialogRunner gModal;
DialogRunner* gRunner = nullptr;
}  // namespace

DialogRunner& Dialogs() { return gRunner ? *gRunner : gModal; }

void SetDialogRunner(DialogRunner* runner) { gRunner = runner; }

int RunDialog(QDialog& dialog) { return Dialogs().Run(dialog); }

int ModalDialogRunner::Run(QDialog& dialog) { return dialog.exec(); }

int ScriptedDialogRunner::Run(QDialog& dialog) {
    const std::string caption = dialog.windowTitle().toStdString();
    captions.push_back(caption);
    if (answers.empty()) throw std::logic_error("No answer scripted for the dialog \"" + caption + "\"");
    auto answer = std::move(answers.front());
    // Taken off the queue before it is called, so a callback that opens a further dialog meets the
    // next answer, not itself.
    answers.pop_front();
    // Clears the result of an earlier run of the same dialog object.
    dialog.setResult(0);
    dialog.show();
    QApplication::processEvents();
    answer(dialog);
    if (dialog.isVisible()) {
        dialog.hide();
        throw std::logic_error("The scripted answer left the dialog \"" + caption + "\" open");
    }
    return dialog.result();
}

}  // namespace zor
