#include "building/designvariation.h"
#include "building/project.h"
#include "config/globals.h"
#include "main/datacheck.h"
#include "main/localesettings.h"
#include "main/mainwindow.h"
#include "platform/userinterface.h"
#include "shots/shots.h"

namespace zor {

namespace {
void sampleCheck() {
    ProgramContext& p = Program();
    p.DataCheckMessages = {"Zone Living: no floor area", "External wall W3 in zone Bed 2: no construction"};
    p.DataCheckWarnings = {"Window W7 in zone Living: no shading scheme"};
}

std::unique_ptr<QWidget> mainWindow() {
    // Made without a program folder: the start-up messages are not part of the picture. The
    // program context carries the seams, so it exists before the quiet one is installed.
    Program();
    ScopedRecordingUI quiet;
    auto window = std::make_unique<TfrmMain>();
    window->setWindowState(Qt::WindowNoState);
    window->resize(800, 692);
    // The data-check window takes its place from the client area, which has its size once shown.
    window->setAttribute(Qt::WA_DontShowOnScreen);
    window->show();
    sampleCheck();
    window->CreateDataCheckWindow();
    window->ShowDataCheck(window.get());
    FreeDataCheckLists();
    return window;
}

// Keeps the pictured project open for as long as its main window lives.
class OpenProject : public QObject {
public:
    OpenProject(QObject* window, std::unique_ptr<TProject> project) : QObject(window), project_(std::move(project)) {
        CurrentProject = project_.get();
    }
    ~OpenProject() override {
        if (CurrentProject == project_.get()) CurrentProject = nullptr;
    }

private:
    std::unique_ptr<TProject> project_;
};

std::unique_ptr<QWidget> mainWindowWithDatabook(TRatingModeTypes mode = rmRating) {
    Program();
    ScopedRecordingUI quiet;
    auto project = TProject::make(nullptr, true);
    project->FillTestData();
    project->prProjectName = "Sample house";
    TDesignVariation* variation = project->AddDesignVariation(true);
    variation->boName = "Base Design";
    variation->FillTestData();
    variation->dvCheckedOK = true;
    variation->dvRatingMode = mode;
    auto window = std::make_unique<TfrmMain>();
    new OpenProject(window.get(), std::move(project));
    window->setWindowState(Qt::WindowNoState);
    window->resize(800, 692);
    window->setAttribute(Qt::WA_DontShowOnScreen);
    window->show();
    window->ApplyVariationRatingMode();
    window->CreateDatabook();
    window->Databook->ActivateVisibleTab(2);
    return window;
}

std::unique_ptr<QWidget> dataCheckWindow() {
    auto window = std::make_unique<TfrmDataCheck>();
    sampleCheck();
    window->ShowMessages();
    FreeDataCheckLists();
    window->resize(650, 190);
    return window;
}
}  // namespace

void RegisterMainWindowShots() {
    RegisterShot("main-window", mainWindow);
    RegisterShot("data-check", dataCheckWindow);
    RegisterShot("main-window-databook", [] { return mainWindowWithDatabook(); });
    // Status panel 1 reads "Non-Rating" whole.
    RegisterShot("main-window-nonrating", [] { return mainWindowWithDatabook(rmNonRating); });
    RegisterShot("locale-settings", [] { return std::make_unique<TfrmLocaleSettings>(); });
}

}  // namespace zor
