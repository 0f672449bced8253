#include "main/program.h"

#include <QDialog>
#include <QTimer>
#include <cctype>
#include <iostream>
#include <memory>

#include "config/globals.h"
#include "installmodules.h"
#include "config/startup.h"
#include "main/batchmodes.h"
#include "main/mainwindow.h"
#include "main/splashscreen.h"
#include "platform/errors.h"
#include "platform/filechooser.h"
#include "platform/qtuserinterface.h"
#include "platform/toolkit.h"
#include "platform/userinterface.h"

namespace zor {

namespace {
std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string extensionOf(const std::string& name) {
    const std::size_t dot = name.find_last_of('.');
    const std::size_t slash = name.find_last_of("/\\");
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::string();
    return name.substr(dot);
}

// Puts the process's dialog seams back as they were when the run ends.
class SeamScope {
public:
    SeamScope(bool install, bool hidden) : install_(install) {
        if (!install_) return;
        if (hidden) {
            SetUserInterface(&batchUI_);
            SetDialogRunner(&batchDialogs_);
            SetFileChooser(&batchFiles_);
        } else {
            SetUserInterface(&qtUI_);
        }
    }
    ~SeamScope() {
        if (!install_) return;
        SetUserInterface(nullptr);
        SetDialogRunner(nullptr);
        SetFileChooser(nullptr);
    }

private:
    bool install_;
    BatchUserInterface batchUI_;
    BatchDialogRunner batchDialogs_;
    BatchFileChooser batchFiles_;
    QtUserInterface qtUI_;
};
}  // namespace

int BatchDialogRunner::Run(QDialog& dialog) {
    std::cerr << dialog.windowTitle().toStdString() << '\n';
    dialog.reject();
    return mrCancel;
}

bool BatchFileChooser::ChooseOpen(const FileChooserRequest& request, std::string& fileName) {
    std::cerr << request.Title << "(no file chosen in a batch run)\n";
    fileName.clear();
    return false;
}

bool BatchFileChooser::ChooseSave(const FileChooserRequest& request, std::string& fileName) {
    return ChooseOpen(request, fileName);
}

bool ArgumentsKeepMainWindowHidden(const std::vector<std::string>& args) {
    if (args.empty()) return false;
    const std::string mode = upper(args[0]);
    // As the check of the arguments reads it, so that "00" is the hidden mode 0 there and here.
    if (mode == "FI") {
        int importMode = -1;
        try {
            importMode = args.size() >= 4 ? TextToInt(args[3]) : -1;
        } catch (const std::exception&) {
        }
        return importMode == 0;
    }
    if (mode == "IS") return true;
    if (mode == "FB") return args.size() < 2 || upper(extensionOf(args[1])) != ".PRO";
    return false;
}

int RunZorvath(QApplication& app, const std::vector<std::string>& args, const ProgramOptions& options) {
    Application() = ApplicationState{};
    ProgramArguments() = args;
    const bool hidden = ArgumentsKeepMainWindowHidden(args);
    Application().HiddenStart = hidden;
    // The program context carries the seams, so it must exist before they are installed.
    Program();
    // The modules reach the building model through its hooks, which must be in place before the
    // configuration loads their libraries.
    InstallModules();
    // Arguments that will be refused come from a script or a terminal: the refusal goes to standard
    // error instead of a dialog that nobody there answers.
    const bool refused = !args.empty() && !ParseArguments(args).Valid;
    SeamScope seams(options.InstallDialogSeams, hidden || refused);

    try {
        InitializeConfiguration(options.ProgramDirectory);
    } catch (const std::exception& e) {
        UI().MessageDlg("", e.what(), MsgDlgType::Error, mbOK);
        return 1;
    }

    // A batch run (hidden, or refused for standard error) has no one to show a splash to, so it
    // neither shows one nor waits out its minimum time.
    std::unique_ptr<TfrmSplashScreen> splash;
    if (!hidden && !refused) {
        splash = std::make_unique<TfrmSplashScreen>();
        splash->show();
        splash->repaint();
    }
    auto endSplash = [&splash] {
        if (!splash) return;
        splash->WaitMinimumTime();
        splash.reset();
    };
    QApplication::setApplicationName(QStringLiteral("Kelvra"));

    std::unique_ptr<TfrmMain> main;
    try {
        main = std::make_unique<TfrmMain>(hidden);
    } catch (const std::exception& e) {
        endSplash();
        UI().MessageDlg("", e.what(), MsgDlgType::Error, mbOK);
        return 1;
    }
    endSplash();

    if (!hidden && !Application().Terminated) main->show();
    if (Application().Terminated) return Application().ExitCode;
    if (options.OnEventLoop) QTimer::singleShot(0, &app, options.OnEventLoop);
    const int code = app.exec();
    return Application().Terminated ? Application().ExitCode : code;
}

}  // namespace zor
