// Tools > Project Utilities: the project XML's Import and Export commands of the main window.
#include <QObject>
#include <filesystem>
#include <memory>

#include <optional>

#include "building/designvariation.h"
#include "building/project.h"
#include "config/globals.h"
#include "config/projectdefaults.h"
#include "common/loadingscope.h"
#include "main/mainwindow.h"
#include "main/projectcommands.h"
#include "platform/filechooser.h"
#include "platform/paths.h"
#include "platform/userinterface.h"
#include "xml/projectxml.h"

namespace zor {

namespace {

constexpr const char* kFilter = "Kelvra XML files (*.xml)|*.XML|All files (*.*)|*.*";

}  // namespace

void TfrmMain::mnuImportProjectClick(QObject*) {
    if (!QuerySaveChanges()) return;
    FileChooserRequest request;
    request.Title = "Import project from: ";
    request.Filter = kFilter;
    const std::string output2 = ResolvePath(Program().ProgramDirectory + "output-2/");
    request.InitialDir = DirectoryExists(output2) ? output2 : Program().ProjectDirectory;
    std::string file;
    if (!FileChoosers().ChooseOpen(request, file)) return;

    BusyCursor busy;
    std::unique_ptr<TProject> project;
    try {
        // The file is read into a project of its own: a file that cannot be read leaves the open
        // project open and untouched.
        project = ImportProjectXmlFile(file);
        // The program works on a current variation, and a project without one would save to a
        // file that does not open again.
        if (!project->Current()) throw XmlError(file + " holds no design variation");
    } catch (const std::exception& e) {
        UI().MessageDlg("", e.what(), MsgDlgType::Error, mbOK);
        return;
    }
    std::optional<LoadingScope> loading(std::in_place);
    if (ProjectOpen()) SwitchProjectModulesOff();
    if (const ProgramContext& p = Program(); p.ConfigProjectDefaults)
        project->EmissionsByState = p.ConfigProjectDefaults->cfCO2EmissionsByState;
    // The project windows of the old project go before the project itself.
    if (Databook) {
        MdiClient->removeSubWindow(Databook);
        delete Databook.data();
    }
    SetCurrentProject(std::move(project));
    LoadImportedRainfall(*CurrentProject);
    CreateDatabook();
    CreateDataCheckWindow();
    ApplyVariationRatingMode();
    setWindowTitle(AppTitle + QStringLiteral(":  [") + QString::fromStdString(file) + QStringLiteral("]"));
    if (Databook) MdiClient->setActiveSubWindow(Databook);
    UpdateCommandStates();
    loading.reset();
    Program().DataChanged = false;
}

void TfrmMain::mnuExportProjectClick(QObject*) {
    if (!CurrentProject) return;
    FileChooserRequest request;
    request.Title = "Export project as: ";
    request.Filter = kFilter;
    request.FileName = ChangeFileExt(ExtractFileName(CurrentProject->FileName), "");
    request.InitialDir = Program().OutputDirectory;
    if (!request.InitialDir.empty() && !DirectoryExists(request.InitialDir)) {
        std::error_code ignored;
        std::filesystem::create_directories(ResolvePath(request.InitialDir), ignored);
    }
    request.CallerAsksBeforeReplacing = true;
    std::string file;
    if (!FileChoosers().ChooseSave(request, file)) return;
    if (FileExists(file) &&
        UI().MessageDlg("", "'" + file + "' already exists.|Do you want to replace it?", MsgDlgType::Warning,
                        mbYesNo) != mrYes)
        return;

    BusyCursor busy;
    try {
        ExportProjectXmlFile(*CurrentProject, file, request.FileName);
    } catch (const std::exception& e) {
        UI().MessageDlg("", e.what(), MsgDlgType::Error, mbOK);
    }
}

}  // namespace zor
