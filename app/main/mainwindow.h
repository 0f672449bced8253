#pragma once
// The main window of the rating program: the one MDI frame, with its menus, toolbar and status
// line, the checks and loads of its creation, and the project windows it keeps (the data book and
// the data-check window). The handlers of the menus and toolbar are written beside the commands they
// run (main/*commands.cpp, main/batchmodes.cpp).
#include <QAction>
#include <QActionGroup>
#include <QIcon>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/globals.h"
#include "databook/databook.h"
#include "main/commandstates.h"
#include "main/datacheck.h"
#include "main/shellcontext.h"
#include "main/statusline.h"

class QComboBox;
class QPrinter;

namespace zor {

class TProject;
struct CalculationOutcome;

// The output file the zero-emission mapper is to write, and whether it may replace one.
struct ZeroEmissionOutput {
    std::string File;
    bool Replace = false;
};

ApplicationState& Application();
// Tells the program to end once control returns to the main block; the first code given stays.
void TerminateProgram(int exitCode);

// The system's regional settings that the locale check reads; the program's own by default.
// Tests install others (an empty function restores the default).
void SetSystemFormatSettings(std::function<FormatSettings()> source);
FormatSettings SystemFormatSettings();

TParams& Params();
// The program's arguments after its own name, as given to the main block.
std::vector<std::string>& ProgramArguments();

// The title text: "Kelvra V" and the program version (set by SetAppTitle).
extern QString& AppTitle;
// The open project; null while none is open.
extern TProject*& CurrentProject;

class TfrmMain;
extern TfrmMain*& frmMain;

class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window and runs its creation (FormCreate). Hidden: a batch mode runs without it.
    explicit TfrmMain(bool hidden = false, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // ---- creation, showing, closing ----
    void FormCreate(QObject* sender);
    void FormShow(QObject* sender);
    void FormCloseQuery(QObject* sender, bool& CanClose);
    void FormClose(QObject* sender);
    void FormResize(QObject* sender);
    bool CheckLocaleSettings();
    void SetAppTitle();

    // ---- Window, Help and File menu of this window ----
    void mnuPrintSetupClick(QObject* sender);
    void mnuMainFrmExitClick(QObject* sender);
    void mnuWindowNextClick(QObject* sender);
    void mnuWindowPreviousClick(QObject* sender);
    void WindowTile(QObject* sender);
    void WindowCascade(QObject* sender);
    void WindowArrange(QObject* sender);
    void mnuWindowDatabookClick(QObject* sender);
    void mnuWindowErrorsClick(QObject* sender);
    void mnuWindowReportClick(QObject* sender);
    void btnNextWindowClick(QObject* sender);
    void mnuContentsClick(QObject* sender);
    void mnuSearchforHelponClick(QObject* sender);
    void mnuHowtouseHelpClick(QObject* sender);
    void mnuAboutZorvathClick(QObject* sender);

    // ---- the data-check window ----
    void CreateDataCheckWindow();
    void ShowDataCheck(QObject* sender);
    void DataCheckClosed(QObject* sender);
    void DataCheckResized(QObject* sender);
    void DatabookActivated(QObject* sender);
    // Whether the window's close box (and Alt+F4) may close it: not while the data-check window is
    // maximised.
    bool SystemCloseEnabled() const { return systemCloseEnabled_; }

    // ---- the commands' states, the project's questions and the command line (main/commandstates.cpp,
    // main/projectcommands.cpp, main/batchmodes.cpp) ----
    virtual void UpdateCommandStates();
    virtual bool QuerySaveChanges();
    virtual void RebuildRecentMenu();
    virtual void ParseCommandLine();
    virtual void RunCommandLine(QObject* sender);
    virtual void RunImportBatch(QObject* sender);
    virtual void RunFeedbackBatch(QObject* sender);
    // ---- the command-line batch modes (main/batchmodes.cpp) ----
    void ClearCommandLine();
    void RunConvertBatch(QObject* sender);
    // Switches off the modules the open project switched on (before it is closed or freed).
    virtual void SwitchProjectModulesOff();
    virtual bool ProjectOpen() const { return CurrentProject != nullptr; }
    // Whether the open project is being saved (its data check then lists missing items).
    virtual bool ProjectSaving() const;

    // ---- command handlers of the menus and toolbar (main/*commands.cpp) ----
    virtual void mnuNewProjectClick(QObject* sender);
    virtual void mnuOpenProjectClick(QObject* sender);
    virtual void mnuCloseProjectClick(QObject* sender);
    virtual void mnuSaveProjectClick(QObject* sender);
    virtual void mnuSaveProjectAsClick(QObject* sender);
    virtual void mnuLibraryManagerClick(QObject* sender);
    virtual void mnuRotateBuildingClick(QObject* sender);
    virtual void mnuMirrorBuildingClick(QObject* sender);
    virtual void mnuCheckDataClick(QObject* sender);
    virtual void mnuRunSimulationClick(QObject* sender);
    virtual void mnuReportSummaryClick(QObject* sender);
    virtual void mnuReportBuildingDataClick(QObject* sender);
    virtual void mnuCompareRunsClick(QObject* sender);
    virtual void mnuRatingModeClick(QObject* sender);
    virtual void mnuNonRatingModeClick(QObject* sender);
    virtual void mnuAdvDiagnosticsClick(QObject* sender);
    virtual void mnuAdvGroundModelParametersClick(QObject* sender);
    virtual void mnuAdvInitialisationClick(QObject* sender);
    virtual void mnuAdvNumericsClick(QObject* sender);
    virtual void mnuAdvShadingCalculationClick(QObject* sender);
    virtual void VentilationControlParametersClick(QObject* sender);
    virtual void CeilingFanControlClick(QObject* sender);
    virtual void mnuLibraryUpdaterClick(QObject* sender);
    virtual void mnuConfigProjectDefaultsClick(QObject* sender);
    // The defaults dialog opened on a tab; with a project open its first tab also edits the
    // current variation's scratch and ventilation choices and the program's settings
    // (main/toolcommands.cpp).
    void ApplyProjectDefaults(int Page);
    // The embodied-CO2 data files the library index names, the configured one selected.
    void FillEmbodiedDataFiles(QComboBox& Box);
    // Commands no control invokes.
    void mnuConfigModulesClick(QObject* sender);
    void mnuExportEnvelopeModulesClick(QObject* sender);
    void mnuConfigureDefaultsClick(QObject* sender);
    // Tools > Project Utilities (main/projectxmlcommands.cpp).
    virtual void mnuImportProjectClick(QObject* sender);
    virtual void mnuExportProjectClick(QObject* sender);
    // The outside assessments of the toolbar (main/feedbackcommands.cpp).
    virtual void btnRunFeedbackClick(QObject* sender);
    virtual void btnRunHevzoClick(QObject* sender);
    // The zero-emission mapper's output file chosen in the save dialog (empty: cancelled) and
    // whether an existing one may be replaced.
    ZeroEmissionOutput AskZeroEmissionOutput();
    virtual void btnSetRatingModeClick(QObject* sender);
    // The hidden Debug menu (main/debugcommands.cpp).
    virtual void mnuDbgShowReportClick(QObject* sender);
    virtual void WriteSCRATCH1Click(QObject* sender);
    virtual void mnuDebugDatafillClick(QObject* sender);
    virtual void mnuDebugCalculateStarRatingClick(QObject* sender);
    virtual void mnuDebugZonesClick(QObject* sender);
    virtual void mnuDebugVentilationClick(QObject* sender);

    // ---- the summary report (main/reportcommands.cpp) ----
    // Closes the first MDI child whose caption holds "Preview - Summary".
    void ClosePreviewSummary();
    // The summary as a PDF file named by OutputFileName(".PDF"), without any dialog; true when it
    // was written. A failure is shown as "Invalid file - " with the name.
    bool PrintSummaryToPdf(QObject* sender = nullptr);
    // The batch modes' output file for an extension (".PDF", ".PRO", ".XML"); empty when there is
    // none (main/batchmodes.cpp).
    virtual std::string OutputFileName(const std::string& Extension);

    // ---- the runtime-XML commands, bound to no control (main/runtimexmlcommands.cpp) ----
    void mnuImportRuntimeClick(QObject* sender);
    void mnuExportFullRuntimeClick(QObject* sender);
    void mnuExportFeedbackRuntimeClick(QObject* sender);
    // output/ under the program folder + the project file's name with ".XML"; raises when the
    // project has no file name or the folder cannot be made.
    std::string RuntimeXmlOutputName();
    std::string AskExportXmlFileName();
    // True when the whole file was written; a failure is shown and the old file stays.
    bool ExportRuntimeXml(const std::string& FileName, bool Feedback);

    // ---- change notifications, command states and rating mode (commandstates.cpp, ratingmode.cpp) ----
    // A change that affects the thermal calculation: the result goes, the run, report, feedback
    // and Hevzo commands are disabled at once. Nothing without an open project.
    void InvalidateResults();
    // Any other change: the project is changed and the variation unchecked; the commands follow at
    // the next UpdateCommandStates. Nothing without an open project.
    void MarkDataChanged();
    void UpdateMenuStates();
    void UpdateToolbarStates();
    CommandSnapshot CommandStateSnapshot() const;
    // A command's enabled state as last set, also for items the window keeps hidden (Qt reports a
    // hidden item as disabled).
    bool CommandEnabled(const QString& name) const;
    void ToggleRatingMode();
    void ApplyVariationRatingMode();
    void mnuSetRatingModeClick(QObject* sender);
    // The rating-mode ticks: one state of the window that the radio pair shows; reports and
    // editors read it here.
    bool RatingModeTicked() const { return ratingModeTicked_; }
    bool NonRatingModeTicked() const { return !ratingModeTicked_; }
    void SetRatingModeTicks(bool rating);

    // ---- project commands (main/projectcommands.cpp) ----
    void NewProject(QObject* sender);
    // Opens the file as the new project; false when it was not opened (the old one stays open).
    bool DoFileOpen(const std::string& fileName, QObject* sender);
    // Save Project; true only when the project file was written.
    bool SaveProject(QObject* sender);
    void SaveProjectAs();
    bool ConfirmSaveWithErrors();
    void CloseProjectWindows(QObject* sender);
    void EnableExportCommand(bool enabled);
    void AddRecentFile(const std::string& fileName);
    void mnuRecentClick(QAction*) {}

    // ---- data check and simulation commands (main/calculationcommands.cpp) ----
    void ReadEngineErrorReport(QObject* sender);
    void WriteErrorList();
    // The steps of Check Data around the check itself: the preview closed, the reports disabled
    // and the page's edits written back; then the errors flag, the data-check window and the
    // command states.
    void BeginDataCheck();
    void EndDataCheck(QObject* sender);
    // Sets a command's enabled state at once and remembers it for CommandEnabled.
    void SetCommandEnabled(const QString& name, bool enabled);
    // A program the window waits for with its event loop turning (the engine, the zero-emission
    // mapper): Running is asked every few milliseconds; meanwhile the cursor is busy, status panel
    // 0 shows Activity with the seconds gone by, the data book and the commands that could change,
    // close or save the project or start another run are disabled, and a close of the window is
    // put off. Once Running answers false, all that is given back, Ended runs, and then a close
    // asked meanwhile is done.
    void WaitForChild(const QString& Activity, std::function<bool()> Running, std::function<void()> Ended);
    bool WaitingForChild() const { return childWait_ != nullptr; }
    // A close of the window while a program is waited for: true when it is put off until the
    // program has ended (the window then closes as it would have).
    bool PutOffCloseForChild();

    // ---- the data book (main/databookcommands.cpp) ----
    void CreateDatabook();
    void DatabookNotify(QObject*) {}

    // The menu item or toolbar button of a component name (mnuSaveProject, btnNew, ...).
    QAction* MenuItem(const QString& name) const;
    QToolButton* ToolButton(const QString& name) const;
    // Every toolbar button, top to bottom.
    const std::vector<QToolButton*>& ToolButtons() const { return toolButtons_; }

    // ---- controls ----
    TStatusLine* StatusLine;
    QWidget* pnlToolbar;
    QMdiArea* MdiClient;
    QMenu *mnuFile, *mnuActions, *mnuConfigure, *mnuWindow, *mnuHelp, *Debug1, *Tools1;
    QMenu *mnuViewPrintReport, *mnuAdvanced, *mnuProjectUtilities;
    QAction *mnuNewProject, *mnuOpenProject, *mnuCloseProject, *mnuSaveProject, *mnuSaveProjectAs,
        *mnuLibraryManager, *mnuPrintSetup, *mnuMainFrmExit;
    QAction *mnuRotateBuilding, *mnuMirrorBuilding, *mnuCheckData, *mnuRunSimulation, *mnuRunFeedback, *mnuRunHevzo,
        *mnuReportSummary, *mnuReportBuildingData, *mnuCompareRuns;
    QAction *mnuRatingMode, *mnuNonRatingMode, *mnuAdvDiagnostics, *mnuAdvGroundModelParameters, *mnuAdvInitialisation,
        *mnuAdvNumerics, *mnuAdvShadingCalculation, *VentilationControlParameters, *CeilingFanControl,
        *mnuLibraryUpdater, *mnuConfigureDefaults, *mnuConfigProjectDefaults;
    QActionGroup* RatingModeGroup;
    QAction *Next1, *Previous1, *Tile1, *Cascade1, *ArrangeIcons1, *mnuWindowDatabook, *mnuWindowErrors,
        *mnuWindowReport;
    QAction *mnuContents, *mnuSearchforHelpon, *mnuHowtouseHelp, *mnuAboutZorvath;
    QAction *mnuDbgShowReport, *WriteSCRATCH1, *mnuDebugDatafill, *mnuDebugCalculateStarRating, *mnuDebugZones,
        *mnuDebugVentilation, *mnuImportProject, *mnuExportProject;
    QToolButton *btnNew, *btnOpen, *btnSave, *btnLibraryManager, *btnRotateBuilding, *btnMirrorBuilding,
        *btnCheckData, *btnRunSimulation, *btnRunFeedback, *btnRunHevzo, *btnSummaryReport, *btnBuildingReport,
        *btnCompareRuns, *btnSetRatingMode, *btnNextWindow;

    // ---- state ----
    // The data book of the open project (an MDI child); null when none.
    QPointer<TfrmDatabook> Databook;
    QPointer<TfrmDataCheck> DataCheckWindow;
    Qt::WindowStates DataCheckWindowState = Qt::WindowNoState;
    // The extent the background tile covered last; Qt tiles the MDI client's background brush itself
    // over whatever area shows, so these are kept only as the window measured them.
    int BackgroundHeight = 0, BackgroundWidth = 0;
    bool Hidden() const { return hidden_; }
    // What the data book's pages and their dialogs may ask of this window.
    EditorHost& PageHost();
    // FormCreate ran to its end (the locale check passed).
    bool Created() const { return created_; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildMenus();
    void buildToolbar();
    QAction* addItem(QMenu* menu, const char* name, const char* caption, void (TfrmMain::*handler)(QObject*));
    QToolButton* addButton(const char* name, int top, const char* hint, void (TfrmMain::*handler)(QObject*));
    void FormDestroy();
    void loadLibrary(const std::function<void()>& load);

    bool hidden_;
    std::unique_ptr<EditorHost> pageHost_;
    bool created_ = false;
    bool shownOnce_ = false;
    bool exiting_ = false;
    bool systemCloseEnabled_ = true;
    std::vector<QToolButton*> toolButtons_;
    std::unique_ptr<QPrinter> printer_;
    CommandStates menuStates_, toolbarStates_;
    bool ratingModeTicked_ = true;
    // The library type the Library Manager showed last: it opens there again.
    TConstructionType libraryManagerType_ = ctExternalWall;
    // The recent-file items the last RebuildRecentMenu inserted, newest last.
    std::vector<QAction*> recentItems_;
    // The program the window waits for (main/calculationcommands.cpp).
    struct ChildWait;
    struct ChildWaitEnd {
        void operator()(ChildWait* wait) const;
    };
    std::unique_ptr<ChildWait, ChildWaitEnd> childWait_;
    bool closeAfterChild_ = false;
    void ChildWaitTick();
    // Run Simulation from the engine's end (or a run that never started it) to the command's end.
    void EndRunSimulation(QObject* sender, const CalculationOutcome& outcome);
};

// The tile of the MDI client's background and the toolbar buttons' pictures, drawn by the program.
QPixmap BackgroundTile();
QPixmap ToolbarPicture(const QString& buttonName);
// The program's icon (a house under a rating star), for the application and every window of it.
const QIcon& ProgramIcon();

}  // namespace zor
