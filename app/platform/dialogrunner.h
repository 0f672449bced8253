#pragma once
// Every modal dialog of the rating program is shown through this seam. The program runs dialogs
// modally; tests install the scripted runner, whose callbacks fill in and answer each dialog
// while it is shown without a modal loop, so no test waits on a dialog nobody answers.
#include <deque>
#include <functional>
#include <string>
#include <vector>

class QDialog;

namespace zor {

class DialogRunner {
public:
    virtual ~DialogRunner() = default;
    // Shows the dialog until it is closed and returns its result (a modal result, 1 OK, 2 Cancel).
    virtual int Run(QDialog& dialog) = 0;
};

// The installed runner; the modal one until another is installed.
DialogRunner& Dialogs();
// Installs a runner (not owned); nullptr restores the modal one.
void SetDialogRunner(DialogRunner* runner);

// Shows a dialog through the installed runner.
int RunDialog(QDialog& dialog);

class ModalDialogRunner : public DialogRunner {
public:
    int Run(QDialog& dialog) override;
};

// Answers dialogs from a queue of callbacks, one per dialog in the order they are shown. Each
// callback gets the dialog already shown and answers it (fills fields, clicks OK or Cancel). A
// dialog without a queued callback, or one its callback leaves open, is a fault of the test: it is
// closed and reported by a std::logic_error naming its caption.
class ScriptedDialogRunner : public DialogRunner {
public:
    int Run(QDialog& dialog) override;

    std::deque<std::function<void(QDialog&)>> answers;
    std::vector<std::string> captions;  // the captions of the dialogs shown, in order
};

// Installs a scripted runner for the lifetime of a scope.
class ScopedScriptedDialogs {
public:
    ScopedScriptedDialogs() { SetDialogRunner(&runner); }
    ~ScopedScriptedDialogs() { SetDialogRunner(nullptr); }
    ScopedScriptedDialogs(const ScopedScriptedDialogs&) = delete;
    ScopedScriptedDialogs& operator=(const ScopedScriptedDialogs&) = delete;
    ScriptedDialogRunner runner;
};

}  // namespace zor
