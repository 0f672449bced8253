/*
 * Holds the shell's state in one object built on the first call of Shell() and puts it back to its
 * starting values on request. The construction-area hook is set both at construction and on reset,
 * so it is callable from the start.
 */
#include "main/shellcontext.h"

#include "building/designvariation.h"
#include "building/project.h"
#include "common/pastectrl.h"

namespace zor {

namespace {
void computeConstructionAreas(TDesignVariation& variation) { variation.CalcConstructionAreas(); }
}  // namespace

ShellContext::ShellContext() : ConstructionAreas(computeConstructionAreas) {}

ShellContext::~ShellContext() { delete PasteCtrl; }

ShellContext& Shell() {
    static ShellContext shell;
    return shell;
}

void ResetShell() {
    // Fields are reset in place: the program's old global names refer to them.
    ShellContext& s = Shell();
    s.AppTitle.clear();
    // Cleared before the owner frees the project, so it never dangles; a project owned elsewhere
    // is only forgotten.
    s.CurrentProject = nullptr;
    s.OwnedProject.reset();
    s.MainWindow = nullptr;
    s.ThermostatPage = nullptr;
    delete s.PasteCtrl;
    s.PasteCtrl = nullptr;
    s.Application = ApplicationState{};
    s.Params = TParams{};
    s.Arguments.clear();
    s.BatchRun = BatchRunState{};
    s.StatusMessages = TMessages{};
    s.MainGUI = TMainGUI{};
    s.FormatSource = nullptr;
    s.InstalledHelp = nullptr;
    s.Splash = SplashTiming{};
    s.PageFactory = nullptr;
    s.ConstructionAreas = computeConstructionAreas;
}

}  // namespace zor
