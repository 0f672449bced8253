// The File menu's project commands: New, Open, Save, Save As and Close, the question before a
// changed project is given up, the confirmation before a project with errors is saved, the
// captions and the recent-file items.
#include <optional>

#include "main/projectcommands.h"

#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <cstdio>

#include "building/designvariation.h"
#include "building/project.h"
#include "config/configuration.h"
#include "config/projectdefaults.h"
#include "constructions/windowlibrary.h"
#include "common/loadingscope.h"
#include "main/mainwindow.h"
#include "platform/clipboard.h"
#include "platform/filechooser.h"
#include "platform/paths.h"
#include "platform/toolkit.h"
#include "platform/userinterface.h"

namespace zor {

namespace {

std::unique_ptr<TProject>& ownedProject() { return Shell().OwnedProject; }

bool copyEmissionsByState() {
    const TConfigProjectDefaults* defaults = Program().ConfigProjectDefaults.get();
    return defaults ? defaults->cfCO2EmissionsByState : true;
}

// Whether a construction list holds one written by a window library older than the current one.
bool holdsOldConstruction(TConstructions* list) {
    if (!list) return false;
    for (TBunObject* item : *list)
        if (item->boExtCode < 4) return true;
    return false;
}

// The embodied total of a variation just opened. A variation whose file holds no embodied inputs
// gets its automatic ones only to be totalled: they are not kept (an edit or a save makes them
// again), so that opening a project draws no object code and a project opened and written again
// keeps its counter.
float openedEmbodiedTotal(TDesignVariation& Variation) {
    TBunList* const inputs = Variation.EmbodiedInputs.get();
    if (!inputs || inputs->GetCount() > 0) return Variation.CalcEmbodiedTotal();
    int& lastCode = Program().gbLastCode;
    const int codeBefore = lastCode;
    const unsigned char kindBefore = Variation.EmbodiedInputKind;
    const auto dropMade = [&] {
        inputs->Clear();
        Variation.EmbodiedInputKind = kindBefore;
        lastCode = codeBefore;
    };
    float total = 0;
    try {
        total = Variation.CalcEmbodiedTotal();
    } catch (...) {
        dropMade();
        throw;
    }
    dropMade();
    return total;
}

}  // namespace

BusyCursor::BusyCursor() { UI().SetBusy(true); }
BusyCursor::~BusyCursor() { UI().SetBusy(false); }

void PrepareLoadedProject(TProject& Project) {
    if (TDesignVariation* variation = Project.Current()) {
        variation->InternalWalls->NumberPartitions();
        variation->FloorCeilings->NumberPartitions();
    }
    Project.SetprClimateZone(Project.prClimateZone);
}

void LoadImportedRainfall(TProject& Project) {
    // A rainfall file that cannot be read leaves the imported project open without rainfall.
    try {
        Project.LoadImportedRainfall();
    } catch (const std::exception& e) {
        Program().RainfallSeries.clear();
        UI().MessageDlg("", e.what(), MsgDlgType::Error, mbOK);
    }
}

void SetCurrentProject(std::unique_ptr<TProject> Project) {
    FreeCurrentProject();
    CurrentProject = Project.get();
    ownedProject() = std::move(Project);
}

void FreeCurrentProject() {
    if (CurrentProject && CurrentProject == ownedProject().get()) {
        ownedProject().reset();
    } else if (CurrentProject && CurrentDV() && CurrentDV()->GetProject() == CurrentProject) {
        CurrentDV() = nullptr;
    }
    CurrentProject = nullptr;
}

void FreeOwnedProject() {
    if (CurrentProject == ownedProject().get()) CurrentProject = nullptr;
    ownedProject().reset();
}

std::string ShortDateText(const DateTimeParts& t) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", t.day, t.month, t.year);
    return text;
}

std::string LongTimeText(const DateTimeParts& t) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.hour, t.minute, t.second);
    return text;
}

// ---- the question before a project is given up ----

bool TfrmMain::QuerySaveChanges() {
    if (!CurrentProject || !CurrentProject->Current()) return true;
    // A hidden batch run writes only the outputs it was asked for; what it loaded goes unsaved.
    if (Params().HasParams && Params().Hidden) return true;
    if (!Program().DataChanged && !CurrentProject->LibraryRefreshed) return true;
    switch (UI().MessageDlg("", "Data has changed. Save before closing?", MsgDlgType::Warning, mbYesNoCancel)) {
        case mrYes:
            // Only a project that reached its file may be given up: a cancelled file choice, a No
            // to the errors question or a failed write keep it.
            return SaveProject(this);
        case mrNo:
            return true;
        default:
            return false;
    }
}

bool TfrmMain::ProjectSaving() const { return CurrentProject && CurrentProject->Saving; }

void TfrmMain::SwitchProjectModulesOff() {
    if (CurrentProject) CurrentProject->SwitchModulesOff();
}

// ---- New ----

void TfrmMain::mnuNewProjectClick(QObject* sender) {
    ProgramContext& p = Program();
    p.ExpiredLibraries.clear();
    if (!QuerySaveChanges()) return;
    p.gLastEmbodiedTotal = -9999.0f;
    p.gEmbodiedFactorMode = 0;
    NewProject(sender);
}

void TfrmMain::NewProject(QObject*) {
    ProgramContext& p = Program();
    // The windows let go of the project before it is freed.
    CloseProjectWindows(nullptr);
    FreeCurrentProject();

    std::unique_ptr<TProject> project = TProject::make(nullptr, true);
    TDesignVariation* variation = project->AddDesignVariation(true);
    variation->boName = "Base Design";
    const DateTimeParts now = Clock::now();
    project->prDateAssessment = ShortDateText(now);
    project->prTimeAssessment = LongTimeText(now);
    project->EmissionsByState = copyEmissionsByState();
    SetCurrentProject(std::move(project));

    CreateDatabook();
    CreateDataCheckWindow();
    p.IsLoading = true;
    setWindowTitle(AppTitle + QStringLiteral(": New Project"));
    variation->dvTemperatureFile = TemperatureFileName("New Project", variation->boName);
    if (Databook) Databook->ShowTemperatureFile(variation->dvTemperatureFile);
    CurrentProject->CollectModules();
    ApplyVariationRatingMode();
    StatusMessages().SetStatusText(1, std::string(gRatingModeNames[variation->dvRatingMode]));
    p.IsLoading = false;
    p.DataChanged = false;

    UpdateCommandStates();
    EnableExportCommand(true);
    if (Databook) MdiClient->setActiveSubWindow(Databook);
}

// ---- Open ----

void TfrmMain::mnuOpenProjectClick(QObject* sender) {
    Program().ExpiredLibraries.clear();
    Params().Success = false;
    if (QuerySaveChanges()) {
        std::string name;
        if (Params().HasParams) {
            name = Params().InputFile;
        } else {
            FileChooserRequest request;
            request.Title = "Open file: ";
            request.Filter = kProjectFileFilter;
            request.InitialDir = Program().ProjectDirectory;
            if (!FileChoosers().ChooseOpen(request, name)) name.clear();
        }
        if (!name.empty()) DoFileOpen(name, sender);
    }
    EnableExportCommand(CurrentProject != nullptr);
}

bool TfrmMain::DoFileOpen(const std::string& fileName, QObject* sender) {
    ProgramContext& p = Program();
    if (!QuerySaveChanges()) return false;
    if (!FileExists(fileName)) {
        UI().MessageDlg("", fileName + " is missing!", MsgDlgType::Error, mbOK);
        return false;
    }
    CheckCustomLibraries();
    std::optional<LoadingScope> loading(std::in_place);

    // The file is read into a project of its own; the open project and its windows go only once
    // the whole file has been read, so a damaged file leaves the user where they were.
    std::unique_ptr<TProject> project;
    try {
        BusyCursor busy;
        project = OpenProjectFile(fileName);
        project->CollectUnusedModules();
        project->CollectModules();
    } catch (const std::exception& e) {
        loading.reset();
        UI().MessageDlg("", e.what(), MsgDlgType::Error, mbOK);
        return false;
    }
    project->SaveConfirmed = false;
    project->Saving = false;
    project->EmissionsByState = copyEmissionsByState();
    Params().Success = true;

    CloseProjectWindows(sender);
    // What was copied from the old project must not be pasted into this one.
    TheClipboard().Put(std::string(), {});
    SetCurrentProject(std::move(project));
    TProject& opened = *CurrentProject;
    TDesignVariation* variation = opened.Current();
    p.DataChanged = false;

    CreateDatabook();
    CreateDataCheckWindow();
    if (!Hidden()) {
        setWindowTitle(AppTitle + QStringLiteral(": ") + QString::fromStdString(fileName));
        if (variation && variation->dvRatingMode == rmRating && NonRatingModeTicked())
            mnuRatingModeClick(sender);
        else if (variation && variation->dvRatingMode == rmNonRating && RatingModeTicked())
            mnuNonRatingModeClick(sender);
        if (Databook) Databook->ActivateVisibleTab(Params().TabNumber);
    }

    PrepareLoadedProject(opened);

    if (p.NFRCGlazing && variation &&
        (holdsOldConstruction(variation->WindowConstructions()) ||
         holdsOldConstruction(variation->RoofWindowConstructions())))
        UI().MessageDlg("",
                        "All Window and Roof Window Constructions will need to be re-selected as the Construction "
                        "Library has changed.",
                        MsgDlgType::Warning, mbOK);

    p.gEmbodiedFactorMode = 0;
    // Figures far out of range in the file stop this sum, not the opening: the data check names them.
    p.gLastEmbodiedTotal = -9999.0f;
    try {
        if (variation) p.gLastEmbodiedTotal = openedEmbodiedTotal(*variation);
    } catch (const std::exception& e) {
        UI().MessageDlg("", fileName + ": " + e.what(), MsgDlgType::Error, mbOK);
    }
    loading.reset();
    p.DataChanged = false;
    UpdateCommandStates();
    if (!Hidden()) {
        if (Databook) MdiClient->setActiveSubWindow(Databook);
        ShowDataCheck(sender);
    }
    return true;
}

// ---- Save and Save As ----

void TfrmMain::mnuSaveProjectClick(QObject* sender) { SaveProject(sender); }

bool TfrmMain::SaveProject(QObject* sender) {
    if (!CurrentProject) return false;
    TProject& project = *CurrentProject;
    ProgramContext& p = Program();
    const QScopedValueRollback<bool> saving(project.Saving, true);
    Params().Success = false;
    const std::string previousName = project.FileName;

    bool ok = false;
    if (Params().HasParams) {
        if (SameText(Params().InputExt, ".XML")) {
            const std::string name = OutputFileName(".PRO");
            ok = !name.empty();
            if (ok) project.FileName = name;
        } else {
            UI().MessageDlg("", "Invalid file - " + Params().InputExt + "\rSave XML file to PROJECT file (*.PRO)!",
                            MsgDlgType::Error, mbOK);
        }
    } else if (!project.FileName.empty()) {
        if (sender && sender->objectName() == QLatin1String("mnuSaveProjectAs")) {
            ok = project.SaveConfirmed;
        } else {
            mnuCheckDataClick(nullptr);
            ok = ConfirmSaveWithErrors();
        }
        if (ok && SameText(ExtractFileExt(project.FileName), ".XML"))
            project.FileName = ChangeFileExt(project.FileName, ".PRO");
    } else {
        SaveProjectAs();
        ok = project.SaveConfirmed;
    }
    if (!ok) return false;

    TDesignVariation* variation = project.Current();
    const std::string previousTemperatureFile = variation ? variation->dvTemperatureFile : std::string();
    if (variation) variation->dvTemperatureFile = TemperatureFileName(project.FileName, variation->boName);
    if (!Hidden() && Databook) {
        if (variation && p.Configuration && p.Configuration->WriteTemperatureFile) {
            const QScopedValueRollback<bool> loading(p.IsLoading, true);
            Databook->ShowTemperatureFile(variation->dvTemperatureFile);
        }
        Databook->SaveOnExit();
    }

    try {
        BusyCursor busy;
        project.CollectUnusedModules();
        // Written beside the old file and renamed over it: a failed write leaves the old file whole.
        SaveProjectFile(project, project.FileName);
    } catch (const std::exception& e) {
        project.FileName = previousName;
        if (variation) variation->dvTemperatureFile = previousTemperatureFile;
        // The output name was found, but nothing was written: the batch run must not count it.
        Params().Success = false;
        UI().MessageDlg("", e.what(), MsgDlgType::Error, mbOK);
        return false;
    }
    project.LibraryRefreshed = false;
    p.DataChanged = false;
    if (!Hidden()) setWindowTitle(AppTitle + QStringLiteral(": ") + QString::fromStdString(project.FileName));
    AddRecentFile(project.FileName);
    Params().Success = true;
    return true;
}

bool TfrmMain::ConfirmSaveWithErrors() {
    if (!CurrentProject) return false;
    TProject& project = *CurrentProject;
    bool result = true;
    if (project.HasErrors) {
        const std::string message = project.Saving ? "Project has missing or incomplete items.\rDo you want to continue?"
                                                   : "Project has errors.\rDo you want to continue?";
        result = CenteredMessageDlg("Save Project", message, MsgDlgType::Warning, 0, mbYesNo) == mrYes;
    }
    project.SaveConfirmed = result;
    return result;
}

void TfrmMain::mnuSaveProjectAsClick(QObject*) {
    if (!CurrentProject) return;
    TProject& project = *CurrentProject;
    const std::string previousName = project.FileName;
    {
        const QScopedValueRollback<bool> saving(project.Saving, true);
        SaveProjectAs();
    }
    if (!project.SaveConfirmed) return;
    // A name chosen for a file that could not be written is not the project's name.
    if (!SaveProject(mnuSaveProjectAs)) project.FileName = previousName;
}

void TfrmMain::SaveProjectAs() {
    if (!CurrentProject) return;
    TProject& project = *CurrentProject;
    mnuCheckDataClick(nullptr);
    if (!ConfirmSaveWithErrors()) return;
    project.SaveConfirmed = false;

    FileChooserRequest request;
    request.Title = "Save project as: ";
    request.Filter = kProjectFileFilter;
    request.InitialDir = Program().ProjectDirectory;
    request.DefaultExt = "PRO";
    request.CallerAsksBeforeReplacing = true;
    if (!project.FileName.empty()) {
        const std::string name = ExtractFileName(project.FileName);
        request.FileName = IncludeTrailingPathDelimiter(request.InitialDir) + name.substr(0, name.size() > 4 ? name.size() - 4 : 0);
    }
    for (;;) {
        std::string chosen;
        const bool confirmed = FileChoosers().ChooseSave(request, chosen);
        project.SaveConfirmed = confirmed;
        if (confirmed && FileExists(chosen))
            project.SaveConfirmed = UI().MessageDlg("", "'" + chosen + "' already exists.\rDo you want to replace it?",
                                                    MsgDlgType::Warning, mbYesNo) == mrYes;
        if (project.SaveConfirmed) project.FileName = chosen;
        if (!confirmed || project.SaveConfirmed) break;
    }
}

// ---- Close ----

void TfrmMain::mnuCloseProjectClick(QObject* sender) {
    Program().ExpiredLibraries.clear();
    if (!QuerySaveChanges()) return;
    if (CurrentProject) CurrentProject->SwitchModulesOff();
    // The windows let go of the project before it is freed.
    CloseProjectWindows(sender);
    FreeCurrentProject();
    UpdateCommandStates();
    setWindowTitle(AppTitle);
}

void TfrmMain::CloseProjectWindows(QObject*) {
    if (Hidden()) return;
    Program().DataCheckWarnings.clear();
    Program().DataCheckMessages.clear();
    if (Databook) {
        MdiClient->removeSubWindow(Databook);
        delete Databook.data();
    }
    Databook = nullptr;
    if (DataCheckWindow) {
        DataCheckWindow->OnClosed = nullptr;
        DataCheckWindow->OnResized = nullptr;
        MdiClient->removeSubWindow(DataCheckWindow);
        delete DataCheckWindow.data();
    }
    DataCheckWindow = nullptr;
    // Qt's own subwindow wrappers close with their windows; the last one goes first.
    const QList<QMdiSubWindow*> children = MdiClient->subWindowList();
    for (auto child = children.rbegin(); child != children.rend(); ++child) (*child)->close();
}

void TfrmMain::EnableExportCommand(bool enabled) { SetCommandEnabled(QStringLiteral("mnuExportProject"), enabled); }

// ---- recent files ----

void TfrmMain::RebuildRecentMenu() {
    QMenuBar* bar = menuBar();
    while (!recentItems_.empty()) {
        QAction* item = recentItems_.back();
        recentItems_.pop_back();
        bar->removeAction(item);
        delete item;
    }
    const TConfiguration* configuration = Program().Configuration.get();
    if (!configuration) return;
    // Two places before the menu's end, as the items were inserted before the last two menus.
    auto insert = [this, bar](QAction* item) {
        const QList<QAction*> actions = bar->actions();
        QAction* before = actions.size() >= 2 ? actions[actions.size() - 2] : nullptr;
        bar->insertAction(before, item);
        recentItems_.push_back(item);
    };
    bool inserted = false;
    for (int slot = 0; slot < 4; ++slot) {
        const std::string name = configuration->GetRecentFile(slot);
        if (name.empty()) continue;
        auto* item = new QAction(QString::fromStdString(name), bar);
        connect(item, &QAction::triggered, this, [this, item] { mnuRecentClick(item); });
        insert(item);
        inserted = true;
    }
    if (inserted) {
        auto* separator = new QAction(bar);
        separator->setSeparator(true);
        insert(separator);
    }
}

void TfrmMain::AddRecentFile(const std::string& fileName) {
    if (TConfiguration* c = Program().Configuration.get()) {
        bool met = false;
        for (int slot = 0; slot <= 2; ++slot) {
            met = met || SameText(c->GetRecentFile(slot), fileName);
            if (met) c->SetRecentFile(slot, c->GetRecentFile(slot + 1));
        }
        for (int slot = 3; slot >= 1; --slot) c->SetRecentFile(slot, c->GetRecentFile(slot - 1));
        c->SetRecentFile(0, fileName);
    }
    RebuildRecentMenu();
}

}  // namespace zor
