#pragma once
// The rating program's main block: configuration, splash, the argument peek that decides a hidden
// start, the main window, the splash wait and the event loop.
#include <QApplication>
#include <functional>
#include <string>
#include <vector>

#include "platform/dialogrunner.h"
#include "platform/filechooser.h"

namespace zor {

struct ProgramOptions {
    // The program folder; empty: the running program's.
    std::string ProgramDirectory;
    // Install the program's dialog seams (Qt ones, or the batch ones for a hidden start). Tests
    // keep their own.
    bool InstallDialogSeams = true;
    // Runs once the event loop has started (tests end the loop from here).
    std::function<void()> OnEventLoop;
};

// Whether the arguments (without the program's name) keep the main window hidden from the start:
// FI with a fourth argument "0", iS, FB with a second argument whose extension is not ".PRO".
// Nothing is validated here.
bool ArgumentsKeepMainWindowHidden(const std::vector<std::string>& args);

// Runs the program on an existing application object; returns the exit code.
int RunZorvath(QApplication& app, const std::vector<std::string>& args, const ProgramOptions& options);

// The file chooser of a hidden start: nothing is asked; the request is named on standard error
// and answered as cancelled.
class BatchFileChooser : public FileChooser {
public:
    bool ChooseOpen(const FileChooserRequest& request, std::string& fileName) override;
    bool ChooseSave(const FileChooserRequest& request, std::string& fileName) override;
};

// The dialog runner of a hidden start: no dialog is shown; each is named on standard error and
// answered with Cancel, which closes it.
class BatchDialogRunner : public DialogRunner {
public:
    int Run(QDialog& dialog) override;
};

}  // namespace zor
