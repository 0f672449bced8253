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

// Shows the window hidden from the screen and opens the example project of the program folder in
// it, with the configuration of that folder; false when the project does not open.
bool openExample(TfrmMain& window, const std::string& programFolder) {
    Program();
    const std::string folder = IncludeTrailingPathDelimiter(programFolder);
    InitializeConfiguration(folder);
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();
    return window.DoFileOpen(folder + "PROJECTS/ExampleHouse.PRO", &window);
}
}  // namespace

void RegisterProjectShots(const std::string& programFolder) {
    RegisterShot("main-window-example-project", [programFolder]() -> std::unique_ptr<QWidget> {
        ScopedRecordingUI quiet;
        auto window = std::make_unique<TfrmMain>();
        window->setWindowState(Qt::WindowNoState);
        window->resize(1000, 760);
        if (openExample(*window, programFolder))
            // The check of the save: it lists what the example lacks without writing a deck into the
            // program folder.
            window->mnuCheckDataClick(nullptr);
        return window;
    });
    // The Debug menu's zone listing of the example project.
    RegisterShot("debug-zones-example-project", [programFolder]() -> std::unique_ptr<QWidget> {
        ScopedRecordingUI quiet;
        TfrmMain window;
        auto debug = std::make_unique<TfrmDebug>();
        debug->SetCaption(QStringLiteral("Debug Zones"));
        if (openExample(window, programFolder)) {
            debug->setProject(CurrentProject);
            debug->ShowZones();
        }
        // The listing is a snapshot: the project goes with the main window.
        debug->setProject(nullptr);
        return debug;
    });
    // The defaults command with the example project open: the tab of the project's own choices.
    RegisterShot("defaults-example-project", [programFolder]() -> std::unique_ptr<QWidget> {
        ScopedRecordingUI quiet;
        TfrmMain window;
        PictureOfDialog camera;
        if (openExample(window, programFolder)) {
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
