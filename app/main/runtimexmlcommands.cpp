// The runtime-XML commands of the main window, which the batch modes and the zero-emission export
// call and no menu item shows: import a runtime XML file as the open project, export the project
// as runtime XML in full or in the feedback variant.
#include <QObject>
#include <memory>

#include <optional>

#include "building/designvariation.h"
#include "building/project.h"
#include "config/globals.h"
#include "config/projectdefaults.h"
#include "common/loadingscope.h"
#include "main/mainwindow.h"
#include "main/projectcommands.h"
#include "platform/errors.h"
#include "platform/filechooser.h"
#include "platform/paths.h"
#include "platform/toolkit.h"
#include "platform/userinterface.h"
#include "xml/runtimexml.h"

namespace zor {

namespace {
constexpr const char* kRuntimeXmlFilter = "Kelvra XML files (*.xml)|*.XML|All files (*.*)|*.*";
}  // namespace

void TfrmMain::mnuImportRuntimeClick(QObject* sender) {
    TParams& params = Params();
    params.Success = false;
    if (!params.HasParams && CurrentProject &&
        UI().MessageDlg("", "All changes to the current project will be lost.  Are you sure you want to continue?",
                        MsgDlgType::Warning, mbYesNo) != mrYes)
        return;

    std::string file;
    if (params.HasParams) {
        file = params.InputFile;
    } else {
        FileChooserRequest request;
        request.Title = "Import project from: ";
        request.Filter = kRuntimeXmlFilter;
        request.InitialDir = Program().ProjectDirectory;
        if (!FileChoosers().ChooseOpen(request, file)) file.clear();
    }
    if (file.empty()) return;
    if (!FileExists(file)) {
        UI().MessageDlg("", file + " is missing!", MsgDlgType::Error, mbOK);
        return;
    }

    ProgramContext& p = Program();
    std::optional<LoadingScope> loading(std::in_place);
    // The file is read into a project of its own: the open project goes only once the whole file
    // has been read, so a damaged file leaves the user where they were.
    std::unique_ptr<TProject> project;
    try {
        BusyCursor busy;
        project = ImportRuntimeXml(ResolvePath(file));
        project->UpdateTemperatureFile();
    } catch (const std::exception& e) {
        loading.reset();
        UI().MessageDlg("", e.what(), MsgDlgType::Error, mbOK);
        return;
    }
    if (p.ConfigProjectDefaults) project->EmissionsByState = p.ConfigProjectDefaults->cfCO2EmissionsByState;
    params.Success = true;

    CloseProjectWindows(sender);
    SetCurrentProject(std::move(project));
    CreateDataCheckWindow();
    CreateDatabook();
    if (!Hidden()) setWindowTitle(AppTitle + QStringLiteral(": ") + QString::fromStdString(file));
    // Hidden runs too: the summary a batch prints follows the ticked rating mode.
    if (const TDesignVariation* variation = CurrentProject->Current()) {
        if (variation->dvRatingMode == rmNonRating)
            mnuNonRatingModeClick(sender);
        else if (variation->dvRatingMode == rmRating)
            mnuRatingModeClick(sender);
    }
    if (!Hidden() && Databook) {
        Databook->ActivateVisibleTab(params.TabNumber);
        MdiClient->setActiveSubWindow(Databook);
    }
    PrepareLoadedProject(*CurrentProject);
    LoadImportedRainfall(*CurrentProject);
    loading.reset();
    p.DataChanged = false;
    UpdateCommandStates();
}

void TfrmMain::mnuExportFullRuntimeClick(QObject* sender) {
    TParams& params = Params();
    params.Success = false;
    if (!CurrentProject) return;
    std::string name;
    if (params.HasParams) {
        name = OutputFileName(".XML");
    } else if (sender && sender->objectName() == QLatin1String("btnRunHevzo")) {
        try {
            name = RuntimeXmlOutputName();
        } catch (const std::exception& e) {
            UI().MessageDlg("", e.what(), MsgDlgType::Error, mbOK);
            return;
        }
    } else {
        name = AskExportXmlFileName();
    }
    if (!name.empty()) params.Success = ExportRuntimeXml(name, false);
}

void TfrmMain::mnuExportFeedbackRuntimeClick(QObject*) {
    if (!CurrentProject) return;
    const std::string name = AskExportXmlFileName();
    if (!name.empty()) ExportRuntimeXml(name, true);
}

std::string TfrmMain::RuntimeXmlOutputName() {
    const char* missing = "Project file name is missing!\rOperation aborted...";
    if (!CurrentProject || CurrentProject->FileName.empty()) throw ZorError(missing);
    const std::string folder = ResolvePath(Program().ProgramDirectory + "output/");
    if (!DirectoryExists(folder) && !ForceFolder(folder)) throw ZorError(missing);
    return IncludeTrailingPathDelimiter(folder) + ChangeFileExt(ExtractFileName(CurrentProject->FileName), ".XML");
}

std::string TfrmMain::AskExportXmlFileName() {
    FileChooserRequest request;
    request.Title = "Export project as: ";
    request.Filter = kRuntimeXmlFilter;
    request.InitialDir = Program().ProjectDirectory;
    const std::string projectName = CurrentProject ? ExtractFileName(CurrentProject->FileName) : std::string();
    request.FileName = IncludeTrailingPathDelimiter(request.InitialDir) +
                       projectName.substr(0, projectName.size() > 4 ? projectName.size() - 4 : 0);
    request.CallerAsksBeforeReplacing = true;
    std::string file;
    if (!FileChoosers().ChooseSave(request, file)) return std::string();
    if (FileExists(file) && UI().MessageDlg("", "'" + file + "' already exists.\rDo you want to replace it?",
                                            MsgDlgType::Warning, mbYesNo) != mrYes)
        return std::string();
    return file;
}

bool TfrmMain::ExportRuntimeXml(const std::string& FileName, bool Feedback) {
    if (!CurrentProject) return false;
    try {
        BusyCursor busy;
        // Written beside the old file and renamed over it: a failed export keeps the old file,
        // which matters when the feedback mode writes over its own input.
        zor::ExportRuntimeXml(*CurrentProject, FileName, Feedback);
        return true;
    } catch (const std::exception& e) {
        UI().MessageDlg("", e.what(), MsgDlgType::Error, mbOK);
        return false;
    }
}

}  // namespace zor
