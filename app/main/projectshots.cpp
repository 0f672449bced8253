// The main window with a project file of a program folder open and its data-check window.
#include "building/project.h"
#include "config/startup.h"
#include "main/debugwindow.h"
#include "main/mainwindow.h"
#include "platform/paths.h"
#include "platform/userinterface.h"
#include "shots/shots.h"

namespace zor {

void RegisterProjectShots(const std::string& programFolder) {
    RegisterShot("main-window-example-project", [programFolder]() -> std::unique_ptr<QWidget> {
        Program();
        ScopedRecordingUI quiet;
        const std::string folder = IncludeTrailingPathDelimiter(programFolder);
        InitializeConfiguration(folder);
        auto window = std::make_unique<TfrmMain>();
        window->setWindowState(Qt::WindowNoState);
        window->resize(1000, 760);
        window->setAttribute(Qt::WA_DontShowOnScreen);
        window->show();
        if (window->DoFileOpen(folder + "PROJECTS/ExampleHouse.PRO", window.get()))
            // The check of the save: it lists what the example lacks without writing a deck into the
            // program folder.
            window->mnuCheckDataClick(nullptr);
        return window;
    });
    // The Debug menu's zone listing of the example project.
    RegisterShot("debug-zones-example-project", [programFolder]() -> std::unique_ptr<QWidget> {
        Program();
        ScopedRecordingUI quiet;
        const std::string folder = IncludeTrailingPathDelimiter(programFolder);
        InitializeConfiguration(folder);
        TfrmMain window;
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.show();
        auto debug = std::make_unique<TfrmDebug>();
        debug->SetCaption(QStringLiteral("Debug Zones"));
        if (window.DoFileOpen(folder + "PROJECTS/ExampleHouse.PRO", &window)) {
            debug->setProject(CurrentProject);
            debug->ShowZones();
        }
        // The listing is a snapshot: the project goes with the main window.
        debug->setProject(nullptr);
        return debug;
    });
}

}  // namespace zor
