#pragma once
// The rating program's own mutable state beside the model's program context: the main window, the
// open project, the command line, the status poster, the installed seams of the shell and the
// state of a batch run. Everything lives in one object so one reset (ResetShell) returns the shell
// to how the program starts; the widget tests reset it with the program context.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/globals.h"
#include "main/statusline.h"

class QWidget;

namespace zor {

class TProject;
class TDesignVariation;
class TfrmMain;
class TZorPasteCtrl;
class EditorPage;
class HelpRouter;

// The program's own state as the main block sees it: told to terminate, with which exit code.
struct ApplicationState {
    bool Terminated = false;
    int ExitCode = 0;
    // Set before the main window exists when the arguments keep it hidden (a batch mode).
    bool HiddenStart = false;
};

// The parsed command line (the command-line batch modes fill and use it).
struct TParams {
    bool HasParams = false;
    bool Hidden = false;
    int ParamCount = 0;
    std::string Mode;
    std::string InputFile, InputExt, OutputFile, OutputExt;
    // The FI mode digit; -1 when none.
    int ImportMode = -1;
    // The data-book tab to show (0: the Project tab stays).
    int TabNumber = 0;
    bool Valid = false;
    // The last command (import, open, save, simulate, output name) went through.
    bool Success = false;
};

// The tick count (milliseconds, wrapping at 32 bits) and the sleep of the splash wait. Tests
// install a fake pair so that nothing waits.
struct SplashTiming {
    std::function<std::uint32_t()> Ticks;
    std::function<void(int milliseconds)> Sleep;
};

// The state of one hidden run: its exit code (the first failure's) and the lists being run, so
// that a list naming itself, directly or through others, is refused instead of running forever.
struct BatchRunState {
    int code = 0;
    std::vector<std::string> lists;
    std::string replacing;  // the existing output the step under way writes over
};

struct ShellContext {
    ShellContext();
    ~ShellContext();
    ShellContext(const ShellContext&) = delete;
    ShellContext& operator=(const ShellContext&) = delete;

    // The title text: "Kelvra V" and the program version.
    QString AppTitle;
    // The open project (null while none is open) and, when the project commands made it, its owner.
    TProject* CurrentProject = nullptr;
    std::unique_ptr<TProject> OwnedProject;
    TfrmMain* MainWindow = nullptr;
    // The thermostat page of the data book that exists.
    EditorPage* ThermostatPage = nullptr;
    // The paste control of the editors (owned; made and freed by CreatePasteCtrl / FreePasteCtrl).
    TZorPasteCtrl* PasteCtrl = nullptr;

    ApplicationState Application;
    TParams Params;
    // The program's arguments after its own name, as given to the main block.
    std::vector<std::string> Arguments;
    BatchRunState BatchRun;

    TMessages StatusMessages;
    TMainGUI MainGUI;

    // Installed seams; empty or null: the program's own.
    std::function<FormatSettings()> FormatSource;
    HelpRouter* InstalledHelp = nullptr;
    SplashTiming Splash;
    std::function<EditorPage*(int page, QWidget* sheet)> PageFactory;
    // Works out the construction areas of a variation before the Constructions page loads.
    std::function<void(TDesignVariation&)> ConstructionAreas;
};

ShellContext& Shell();
// Everything of the shell back to how the program starts: the owned project and the paste control
// are freed, the installed seams removed.
void ResetShell();

}  // namespace zor
