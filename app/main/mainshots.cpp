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
    RegisterShot("locale-settings", [] { return std::make_unique<TfrmLocaleSettings>(); });
}

}  // namespace zor
