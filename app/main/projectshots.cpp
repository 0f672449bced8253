// The main window with a project file of a program folder open, its data-check window, its debug
// listing and the defaults dialog with the project open.
#include <QDialog>
#include <QLabel>
#include <QPixmap>

#include "building/project.h"
#include "config/startup.h"
#include "main/debugwindow.h"
#include "main/mainwindow.h"
#include "platform/dialogrunner.h"
#include "platform/paths.h"
#include "platform/userinterface.h"
#include "shots/shots.h"

namespace zor {

namespace {
// Takes a picture of the one dialog a command shows, as the command filled it, and cancels it.
class PictureOfDialog : public DialogRunner {
public:
    int Run(QDialog& dialog) override {
        dialog.setAttribute(Qt::WA_DontShowOnScreen);
        dialog.show();
        picture = dialog.grab();
        dialog.hide();
        return mrCancel;
    }
    QPixmap picture;
};
}  // namespace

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
    // The defaults command with the example project open: the tab of the project's own choices.
    RegisterShot("defaults-example-project", [programFolder]() -> std::unique_ptr<QWidget> {
        Program();
        ScopedRecordingUI quiet;
        const std::string folder = IncludeTrailingPathDelimiter(programFolder);
        InitializeConfiguration(folder);
        TfrmMain window;
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.show();
        PictureOfDialog camera;
        if (window.DoFileOpen(folder + "PROJECTS/ExampleHouse.PRO", &window)) {
            SetDialogRunner(&camera);
            window.ApplyProjectDefaults(0);
            SetDialogRunner(nullptr);
        }
        auto picture = std::make_unique<QLabel>();
        picture->setPixmap(camera.picture);
        return picture;
    });
}

}  // namespace zor
