/*
 * Builds the main window with its menus, toolbar and MDI area, and takes it from loading settings
 * and libraries to saving and freeing them. Menu items and buttons largely share handlers, which
 * receive the clicked object as sender. The constructor ends in FormCreate, which loads everything
 * and runs the command line; the first show event then starts a batch mode if one was asked for.
 * Closing asks about unsaved changes before FormClose writes the settings, and the destructor
 * frees the inner windows, the project and the libraries, in that order. State shared with other
 * code is reached through Shell() and Program().
 */
#include "main/mainwindow.h"

#include "main/batchmodes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QStatusTipEvent>

#include "common/look.h"
#include "common/pastectrl.h"
#include "common/splash.h"
#include "config/configmodules.h"
#include "config/configuration.h"
#include "config/projectdefaults.h"
#include "config/startup.h"
#include "building/maxopenable.h"
#include "constructions/glazedconstruction.h"
#include "constructions/material.h"
#include "constructions/windowlibrary.h"
#include "platform/helprouter.h"
#include "main/localesettings.h"
#include "main/projectcommands.h"
#include "main/toolbaroverflow.h"
#include "platform/dialogrunner.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/userinterface.h"
#include "reference/referencetables.h"

namespace zor {

// These names are references to fields of the shared Shell() object, not copies, so assigning
// CurrentProject here or through Shell() changes the same pointer.
QString& AppTitle = Shell().AppTitle;
TProject*& CurrentProject = Shell().CurrentProject;
TfrmMain*& frmMain = Shell().MainWindow;

ApplicationState& Application() { return Shell().Application; }

// The first call decides the exit code: after TerminateProgram(1), a later TerminateProgram(0)
// still ends with 1. Qt ignores exit() while its event loop is not running, as can be the case
// during construction, so the Terminated flag is what records the request.
void TerminateProgram(int exitCode) {
    ApplicationState& a = Application();
    if (!a.Terminated) a.ExitCode = exitCode;
    a.Terminated = true;
    if (QCoreApplication::instance()) QCoreApplication::exit(a.ExitCode);
}

namespace {
std::function<FormatSettings()>& formatSource() { return Shell().FormatSource; }

// Splits a hint into its short part (the tooltip) and its long part (the status line), at "|";
// a hint without a bar is both.
std::pair<QString, QString> splitHint(const QString& hint) {
    // Only the first bar splits. "Simulate|Run simulation" gives the tooltip "Simulate" and the
    // status text "Run simulation"; "Next Window" serves as both.
    const int bar = hint.indexOf(QLatin1Char('|'));
    if (bar < 0) return {hint, hint};
    return {hint.left(bar), hint.mid(bar + 1)};
}
}  // namespace

void SetSystemFormatSettings(std::function<FormatSettings()> source) { formatSource() = std::move(source); }

// An installed source takes precedence; with none, or after an empty function was set, the
// program's own format settings are returned.
FormatSettings SystemFormatSettings() { return formatSource() ? formatSource()() : ProgramFormatSettings(); }

TParams& Params() { return Shell().Params; }

std::vector<std::string>& ProgramArguments() { return Shell().Arguments; }

QPixmap BackgroundTile() {
    // A quiet brick bond in the button-face family, so the window stays calm behind the pages.
    QPixmap tile(64, 32);
    tile.fill(QColor(0x9A, 0xA6, 0xB4));
    QPainter p(&tile);
    p.setPen(QColor(0x8A, 0x96, 0xA4));
    p.drawLine(0, 15, 63, 15);
    p.drawLine(0, 31, 63, 31);
    // The upper course has its joints at 31 and 63, the lower one at 15 and 47. Both are 32 apart
    // and shifted by half a brick, so the bond runs on without a break when the 64 by 32 tile is
    // repeated.
    p.drawLine(31, 0, 31, 15);
    p.drawLine(63, 0, 63, 15);
    p.drawLine(15, 16, 15, 31);
    p.drawLine(47, 16, 47, 31);
    return tile;
}

// ---- construction ----

TfrmMain::TfrmMain(bool hidden, QWidget* parent) : QMainWindow(parent), hidden_(hidden) {
    // Set before anything else, so that code run from FormCreate at the end of the constructor can
    // already find the window here.
    frmMain = this;
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Zorvath 4"));
    // The windows inside (data book, data check, reports) take the application's icon.
    QApplication::setWindowIcon(ProgramIcon());
    setWindowIcon(ProgramIcon());
    setFont(ProgramFont(11));
    QPalette face = palette();
    face.setColor(QPalette::Window, ClBtnFace());
    setPalette(face);
    // Qt holds back the resize event of a window that is not shown yet, so FormResize does not run
    // before StatusLine and MdiClient exist.
    resize(800, 692);

    StatusLine = new TStatusLine(this);
    setStatusBar(StatusLine);

    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    pnlToolbar = new QWidget(central);
    pnlToolbar->setObjectName(QStringLiteral("pnlToolbar"));
    pnlToolbar->setFixedWidth(31);
    MdiClient = new QMdiArea(central);
    MdiClient->setObjectName(QStringLiteral("MdiClient"));
    MdiClient->setBackground(QBrush(BackgroundTile()));
    row->addWidget(pnlToolbar);
    row->addWidget(MdiClient, 1);
    setCentralWidget(central);

    buildMenus();
    buildToolbar();
    // Takes the list of buttons, so it has to follow buildToolbar, which fills it.
    new ToolbarOverflow(pnlToolbar, toolButtons_);
    // Comes last because it uses the status line and the toolbar buttons made above, and may go on
    // to run the command line.
    FormCreate(this);
}

TfrmMain::~TfrmMain() {
    // The project windows go first: while Qt takes them down they still report resizes, which
    // must not reach a main window that is half destroyed.
    if (DataCheckWindow) {
        DataCheckWindow->OnClosed = nullptr;
        DataCheckWindow->OnResized = nullptr;
        delete DataCheckWindow.data();
    }
    if (Databook) delete Databook.data();
    FreeOwnedProject();
    FormDestroy();
    // Cleared only while it still names this window, so destroying one window does not detach
    // another that has taken its place.
    if (frmMain == this) frmMain = nullptr;
}

// The object name is the key by which MenuItem() finds the item. The handler receives the item
// itself as sender; a null handler leaves an item that does nothing when chosen.
QAction* TfrmMain::addItem(QMenu* menu, const char* name, const char* caption,
                           void (TfrmMain::*handler)(QObject*)) {
    QAction* item = menu->addAction(QString::fromUtf8(caption));
    item->setObjectName(QString::fromUtf8(name));
    if (handler) connect(item, &QAction::triggered, this, [this, handler, item] { (this->*handler)(item); });
    return item;
}

// Names and captions are independent: a caption can be reworded freely, but a changed name breaks
// lookups through MenuItem(). Hidden menus are built in full as well, so their items can be found
// and triggered from code.
void TfrmMain::buildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainFrmMainMenu"));
    mnuFile = bar->addMenu(QStringLiteral("File"));
    mnuNewProject = addItem(mnuFile, "mnuNewProject", "New Project", &TfrmMain::mnuNewProjectClick);
    mnuOpenProject = addItem(mnuFile, "mnuOpenProject", "Open Project ...", &TfrmMain::mnuOpenProjectClick);
    mnuCloseProject = addItem(mnuFile, "mnuCloseProject", "Close Project", &TfrmMain::mnuCloseProjectClick);
    mnuFile->addSeparator();
    mnuSaveProject = addItem(mnuFile, "mnuSaveProject", "Save Project ", &TfrmMain::mnuSaveProjectClick);
    mnuSaveProject->setEnabled(false);
    mnuSaveProjectAs = addItem(mnuFile, "mnuSaveProjectAs", "Save Project As...", &TfrmMain::mnuSaveProjectAsClick);
    mnuSaveProjectAs->setEnabled(false);
    mnuFile->addSeparator();
    mnuLibraryManager = addItem(mnuFile, "mnuLibraryManager", "Library Manager", &TfrmMain::mnuLibraryManagerClick);
    mnuFile->addSeparator();
    mnuPrintSetup = addItem(mnuFile, "mnuPrintSetup", "Print Setup", &TfrmMain::mnuPrintSetupClick);
    mnuFile->addSeparator();
    mnuMainFrmExit = addItem(mnuFile, "mnuMainFrmExit", "Exit", &TfrmMain::mnuMainFrmExitClick);

    mnuActions = bar->addMenu(QStringLiteral("Actions"));
    mnuRotateBuilding = addItem(mnuActions, "mnuRotateBuilding", "Rotate building...", &TfrmMain::mnuRotateBuildingClick);
    mnuMirrorBuilding = addItem(mnuActions, "mnuMirrorBuilding", "Mirror building...", &TfrmMain::mnuMirrorBuildingClick);
    mnuCheckData = addItem(mnuActions, "mnuCheckData", "Check Data", &TfrmMain::mnuCheckDataClick);
    mnuRunSimulation = addItem(mnuActions, "mnuRunSimulation", "Run Simulation", &TfrmMain::mnuRunSimulationClick);
    mnuRunFeedback = addItem(mnuActions, "mnuRunFeedback", "Run Feedback", nullptr);
    mnuRunHevzo = addItem(mnuActions, "mnuRunHevzo", "Run Hevzo", nullptr);
    mnuViewPrintReport = mnuActions->addMenu(QStringLiteral("View/Print Report"));
    mnuViewPrintReport->setObjectName(QStringLiteral("mnuViewPrintReport"));
    // A menu and its entry in the parent menu are two objects. Both carry the name, so a search
    // among either kind finds it.
    mnuViewPrintReport->menuAction()->setObjectName(QStringLiteral("mnuViewPrintReport"));
    mnuReportSummary = addItem(mnuViewPrintReport, "mnuReportSummary", "Summary", &TfrmMain::mnuReportSummaryClick);
    mnuReportBuildingData =
        addItem(mnuViewPrintReport, "mnuReportBuildingData", "Building Data", &TfrmMain::mnuReportBuildingDataClick);
    mnuCompareRuns = addItem(mnuActions, "mnuCompareRuns", "Compare Runs...", &TfrmMain::mnuCompareRunsClick);

    mnuConfigure = bar->addMenu(QStringLiteral("Configure"));
    mnuRatingMode = addItem(mnuConfigure, "mnuRatingMode", "Rating Mode", &TfrmMain::mnuRatingModeClick);
    mnuNonRatingMode = addItem(mnuConfigure, "mnuNonRatingMode", "Non-Rating Mode", &TfrmMain::mnuNonRatingModeClick);
    RatingModeGroup = new QActionGroup(this);
    // Checking one mode item unchecks the other, so exactly one of the two modes is marked.
    RatingModeGroup->setExclusive(true);
    for (QAction* item : {mnuRatingMode, mnuNonRatingMode}) {
        item->setCheckable(true);
        RatingModeGroup->addAction(item);
    }
    mnuRatingMode->setChecked(true);
    mnuConfigure->addSeparator();
    mnuAdvanced = mnuConfigure->addMenu(QStringLiteral("Advanced"));
    mnuAdvanced->setObjectName(QStringLiteral("mnuAdvanced"));
    mnuAdvanced->menuAction()->setObjectName(QStringLiteral("mnuAdvanced"));
    mnuAdvanced->menuAction()->setVisible(false);
    mnuAdvDiagnostics = addItem(mnuAdvanced, "mnuAdvDiagnostics", "Diagnostics...", &TfrmMain::mnuAdvDiagnosticsClick);
    mnuAdvGroundModelParameters = addItem(mnuAdvanced, "mnuAdvGroundModelParameters", "Ground Model Parameters...",
                                          &TfrmMain::mnuAdvGroundModelParametersClick);
    mnuAdvInitialisation =
        addItem(mnuAdvanced, "mnuAdvInitialisation", "Initialisation...", &TfrmMain::mnuAdvInitialisationClick);
    mnuAdvNumerics = addItem(mnuAdvanced, "mnuAdvNumerics", "Numerics...", &TfrmMain::mnuAdvNumericsClick);
    mnuAdvShadingCalculation = addItem(mnuAdvanced, "mnuAdvShadingCalculation", "Shading Calculation...",
                                       &TfrmMain::mnuAdvShadingCalculationClick);
    VentilationControlParameters = addItem(mnuAdvanced, "VentilationControlParameters",
                                           "Ventilation Control Parameters...",
                                           &TfrmMain::VentilationControlParametersClick);
    CeilingFanControl = addItem(mnuAdvanced, "CeilingFanControl", "Ceiling Fan Control...", &TfrmMain::CeilingFanControlClick);
    mnuLibraryUpdater = addItem(mnuConfigure, "mnuLibraryUpdater", "Library Updater...", &TfrmMain::mnuLibraryUpdaterClick);
    mnuLibraryUpdater->setEnabled(false);
    // Two items share this caption. This one has no handler and stays hidden, so the menu shows
    // only the one that opens the defaults.
    mnuConfigureDefaults = addItem(mnuConfigure, "mnuConfigureDefaults", "Kelvra Defaults...", nullptr);
    mnuConfigureDefaults->setVisible(false);
    mnuConfigProjectDefaults =
        addItem(mnuConfigure, "mnuConfigProjectDefaults", "Kelvra Defaults...", &TfrmMain::mnuConfigProjectDefaultsClick);

    mnuWindow = bar->addMenu(QStringLiteral("Window"));
    Next1 = addItem(mnuWindow, "Next1", "Next", &TfrmMain::mnuWindowNextClick);
    Previous1 = addItem(mnuWindow, "Previous1", "Previous", &TfrmMain::mnuWindowPreviousClick);
    Tile1 = addItem(mnuWindow, "Tile1", "Tile", &TfrmMain::WindowTile);
    Cascade1 = addItem(mnuWindow, "Cascade1", "Cascade", &TfrmMain::WindowCascade);
    ArrangeIcons1 = addItem(mnuWindow, "ArrangeIcons1", "Arrange Icons", &TfrmMain::WindowArrange);
    mnuWindow->addSeparator();
    mnuWindowDatabook = addItem(mnuWindow, "mnuWindowDatabook", "Databook", &TfrmMain::mnuWindowDatabookClick);
    mnuWindowErrors = addItem(mnuWindow, "mnuWindowErrors", "Errors", &TfrmMain::mnuWindowErrorsClick);
    mnuWindowReport = addItem(mnuWindow, "mnuWindowReport", "Report", &TfrmMain::mnuWindowReportClick);
    // Qt disables what it hides and gives the item its own state back when it shows it again, so
    // the form's state is set before the item is hidden.
    mnuWindowReport->setEnabled(false);
    mnuWindowReport->setVisible(false);

    mnuHelp = bar->addMenu(QStringLiteral("Help"));
    mnuContents = addItem(mnuHelp, "mnuContents", "Contents", &TfrmMain::mnuContentsClick);
    mnuSearchforHelpon = addItem(mnuHelp, "mnuSearchforHelpon", "Search for Help on...", &TfrmMain::mnuSearchforHelponClick);
    mnuHowtouseHelp = addItem(mnuHelp, "mnuHowtouseHelp", "How to use Help", &TfrmMain::mnuHowtouseHelpClick);
    mnuHowtouseHelp->setEnabled(false);
    mnuHelp->addSeparator();
    mnuAboutZorvath = addItem(mnuHelp, "mnuAboutZorvath", "About Kelvra", &TfrmMain::mnuAboutZorvathClick);

    Debug1 = bar->addMenu(QStringLiteral("Debug"));
    Debug1->menuAction()->setObjectName(QStringLiteral("Debug1"));
    Debug1->menuAction()->setVisible(false);
    mnuDbgShowReport = addItem(Debug1, "mnuDbgShowReport", "ShowReport", &TfrmMain::mnuDbgShowReportClick);
    mnuDbgShowReport->setEnabled(false);
    mnuDbgShowReport->setVisible(false);
    WriteSCRATCH1 = addItem(Debug1, "WriteSCRATCH1", "Write SCRATCH", &TfrmMain::WriteSCRATCH1Click);
    WriteSCRATCH1->setEnabled(false);
    WriteSCRATCH1->setVisible(false);
    mnuDebugDatafill = addItem(Debug1, "mnuDebugDatafill", "Datafill", &TfrmMain::mnuDebugDatafillClick);
    mnuDebugCalculateStarRating =
        addItem(Debug1, "mnuDebugCalculateStarRating", "Calculate Star Rating", &TfrmMain::mnuDebugCalculateStarRatingClick);
    mnuDebugZones = addItem(Debug1, "mnuDebugZones", "Debug Zones", &TfrmMain::mnuDebugZonesClick);
    mnuDebugVentilation = addItem(Debug1, "mnuDebugVentilation", "Debug Ventilation", &TfrmMain::mnuDebugVentilationClick);

    Tools1 = bar->addMenu(QStringLiteral("Tools"));
    Tools1->menuAction()->setObjectName(QStringLiteral("Tools1"));
    Tools1->menuAction()->setVisible(false);
    mnuProjectUtilities = Tools1->addMenu(QStringLiteral("Project Utilities"));
    mnuProjectUtilities->menuAction()->setObjectName(QStringLiteral("mnuProjectUtilities"));
    mnuImportProject = addItem(mnuProjectUtilities, "mnuImportProject", "Import", &TfrmMain::mnuImportProjectClick);
    mnuExportProject = addItem(mnuProjectUtilities, "mnuExportProject", "Export", &TfrmMain::mnuExportProjectClick);

    // These five are found under their visible titles, such as "File", so renaming one changes its
    // lookup key too. Debug and Tools were given separate names above.
    for (QMenu* menu : {mnuFile, mnuActions, mnuConfigure, mnuWindow, mnuHelp})
        menu->menuAction()->setObjectName(menu->title());
}

// Buttons are placed by hand at the given top, without a layout. The name serves twice, as the key
// for ToolButton() and to choose the picture, and the order of the calls is the order kept in
// toolButtons_.
QToolButton* TfrmMain::addButton(const char* name, int top, const char* hint, void (TfrmMain::*handler)(QObject*)) {
    auto* button = new QToolButton(pnlToolbar);
    button->setObjectName(QString::fromUtf8(name));
    button->setAutoRaise(true);
    button->setGeometry(0, top, 31, 30);
    const auto [shortHint, longHint] = splitHint(QString::fromUtf8(hint));
    button->setToolTip(shortHint);
    button->setStatusTip(longHint);
    button->setIcon(QIcon(ToolbarPicture(QString::fromUtf8(name))));
    button->setIconSize(QSize(22, 22));
    connect(button, &QToolButton::clicked, this, [this, handler, button] { (this->*handler)(button); });
    toolButtons_.push_back(button);
    return button;
}

void TfrmMain::buildToolbar() {
    // The tops mostly step by 38, which leaves 8 pixels between buttons 30 high; the steps around
    // Feedback and Hevzo are wider. A new button needs its own free place in this sequence.
    btnNew = addButton("btnNew", 8, "New Project|Create a new project", &TfrmMain::mnuNewProjectClick);
    btnOpen = addButton("btnOpen", 46, "Open Project|Open an existing project", &TfrmMain::mnuOpenProjectClick);
    btnSave = addButton("btnSave", 84, "Save Project|Save current project", &TfrmMain::mnuSaveProjectClick);
    btnLibraryManager =
        addButton("btnLibraryManager", 122, "Library Manager|Open Library Manager", &TfrmMain::mnuLibraryManagerClick);
    btnRotateBuilding =
        addButton("btnRotateBuilding", 160, "Rotate Building|Rotate the building", &TfrmMain::mnuRotateBuildingClick);
    btnMirrorBuilding =
        addButton("btnMirrorBuilding", 198, "Mirror building|Mirror the building", &TfrmMain::mnuMirrorBuildingClick);
    btnCheckData = addButton("btnCheckData", 236, "Check Data|Check Data", &TfrmMain::mnuCheckDataClick);
    btnRunSimulation = addButton("btnRunSimulation", 274, "Simulate|Run simulation", &TfrmMain::mnuRunSimulationClick);
    btnRunFeedback =
        addButton("btnRunFeedback", 314, "Feedback|Run the Feedback program (Feedback/Feedback)", &TfrmMain::btnRunFeedbackClick);
    // FormCreate shows it again when the program context has ProjectFeedback set.
    btnRunFeedback->setVisible(false);
    btnRunHevzo = addButton("btnRunHevzo", 362, "Hevzo|Run Hevzo", &TfrmMain::btnRunHevzoClick);
    btnSummaryReport = addButton("btnSummaryReport", 434, "Summary Report|View/Print Summary Report",
                                 &TfrmMain::mnuReportSummaryClick);
    btnBuildingReport = addButton("btnBuildingReport", 472, "Building Data Report|View/Print Building Data Report",
                                  &TfrmMain::mnuReportBuildingDataClick);
    btnCompareRuns = addButton("btnCompareRuns", 510,
                               "Compare Runs|Compare results from any design variation or any project",
                               &TfrmMain::mnuCompareRunsClick);
    btnSetRatingMode = addButton("btnSetRatingMode", 548, "Set Rating Mode|Set Rating Mode (Rating / Non-Rating)",
                                 &TfrmMain::btnSetRatingModeClick);
    btnNextWindow = addButton("btnNextWindow", 586, "Next Window", &TfrmMain::btnNextWindowClick);
}

// Looks through the actions first and then through the menus' own entries. The first match wins,
// and an unknown name gives null, which the caller has to check.
QAction* TfrmMain::MenuItem(const QString& name) const {
    for (QAction* a : findChildren<QAction*>())
        if (a->objectName() == name) return a;
    for (QMenu* m : findChildren<QMenu*>())
        if (m->menuAction()->objectName() == name) return m->menuAction();
    return nullptr;
}

QToolButton* TfrmMain::ToolButton(const QString& name) const {
    for (QToolButton* b : toolButtons_)
        if (b->objectName() == name) return b;
    return nullptr;
}

// ---- creation ----

void TfrmMain::loadLibrary(const std::function<void()>& load) {
    // A library that cannot be read is reported by its message; the program goes on without it.
    try {
        load();
    } catch (const std::exception& e) {
        UI().MessageDlg("", e.what(), MsgDlgType::Error, mbOK);
    }
}

// Restores the window's placement, finds the help file, loads the libraries and then runs the
// command line. With unsuitable regional settings it returns early and created_ stays false; from
// then on closeEvent refuses a close and showEvent does not start a batch mode.
void TfrmMain::FormCreate(QObject*) {
    if (!CheckLocaleSettings()) {
        UI().MessageDlg("", "Application will be terminated...", MsgDlgType::Warning, mbOK);
        TerminateProgram(1);
        return;
    }
    // loadLibrary catches what the loaders throw as std::exception, so a library that fails to
    // load does not keep the matching SetBusy(false) from being reached.
    UI().SetBusy(true);
    ProgramContext& p = Program();

    WindowPlacement place;
    if (p.Configuration) p.Configuration->LoadSettings(place);
    // A stored width or height of zero or less leaves the size set in the constructor.
    if (place.width > 0 && place.height > 0) setGeometry(place.left, place.top, place.width, place.height);
    // Only the maximised state is brought back; a window that was minimised when it closed starts
    // in its normal state.
    if (place.state == WindowPlacement::Maximised) setWindowState(windowState() | Qt::WindowMaximized);
    if (p.SpecialConfig) p.SpecialConfig->Load();

    const std::string helpName = p.ConfigLibrary ? p.ConfigLibrary->libOnlineHelp : std::string();
    const std::string helpFile = ResolvePath(p.HelpDirectory + helpName);
    // The name is tested on its own because an empty one would turn the path into the help
    // directory itself.
    if (!helpName.empty() && FileExists(helpFile)) {
        Help().HelpFile = helpFile;
    } else {
        Help().HelpFile.clear();
        UI().MessageDlg("Online Help Error", "Online Help file is missing. Please contact the distributors",
                        MsgDlgType::Custom, mbOK);
    }

    CreatePasteCtrl();
    Databook = nullptr;
    // Makes the status line and the rating button reachable for code that does not know this
    // window; FormDestroy withdraws both.
    StatusMessages().StatusLine = StatusLine;
    MainGUI().btnSetRatingMode = btnSetRatingMode;

    // Each library has its own call, so when one fails its message is shown and the next is still
    // loaded.
    loadLibrary([] {
        // Installed before it is loaded, so after a failed load MaterialLibrary() still has an
        // object to return.
        SetMaterialLibrary(TMaterials::make(nullptr, true));
        MaterialLibrary()->LoadMaterialLibrary();
    });
    loadLibrary([] { LoadGlazingFrames(); });
    loadLibrary([] { InitColourLibraries(); });
    loadLibrary([] { LoadPostcodeLibrary(); });
    loadLibrary([] {
        ReferenceTables& t = Reference();
        t.ClimateZones = TLibClimateZones::make(nullptr, true);
        t.ClimateZones->LoadClimateZones();
    });
    MaxOpenables();
    p.ExpiredLibraries.clear();
    UI().SetBusy(false);

    btnRunFeedback->setVisible(p.ProjectFeedback);
    btnRunHevzo->setVisible(p.ProjectHevzo);
    UpdateCommandStates();
    SetAppTitle();
    // Set before the command line runs, because closeEvent turns down every close while this is
    // false.
    created_ = true;

    ParseCommandLine();
    RunCommandLine(this);
    RebuildRecentMenu();
    BackgroundHeight = height();
    BackgroundWidth = width();
}

bool TfrmMain::CheckLocaleSettings() {
    if (LocaleSettingsAcceptable(SystemFormatSettings())) return true;
    // In hidden mode the dialog gets no parent, since the main window is not there to be shown
    // behind it.
    TfrmLocaleSettings window(hidden_ ? nullptr : this);
    RunDialog(window);
    return false;
}

// At most one suffix is added: with both flags set, the thermostat text wins. The finished title
// also becomes Qt's application name and is what the About window receives.
void TfrmMain::SetAppTitle() {
    const ProgramContext& p = Program();
    AppTitle = QStringLiteral("Kelvra V") + QString::fromStdString(GetVersionInfoString("FileVersion"));
    if (p.UsingThermostat)
        AppTitle += QStringLiteral(" User-defined thermostat settings Feb 2008");
    else if (p.NFRCGlazing)
        AppTitle += QStringLiteral(" NFRC Glazing version");
    setWindowTitle(AppTitle);
    QApplication::setApplicationName(AppTitle);
}

// Starts the batch mode named on the command line. Nothing happens without parameters or in hidden
// mode, and invalid parameters end the program with code 2 unless an earlier call had already set
// a code.
void TfrmMain::FormShow(QObject* sender) {
    const TParams& params = Params();
    if (!params.HasParams || params.Hidden) return;
    if (!params.Valid) {
        TerminateProgram(2);
        return;
    }
    // The window stays: what went wrong is said, naming the file, and the user carries on.
    try {
        if (SameText(params.Mode, "FI")) RunImportBatch(sender);
        if (SameText(params.Mode, "FB")) RunFeedbackBatch(sender);
    } catch (const std::exception& e) {
        // Copied first, because params refers to the shared parameters that ClearCommandLine
        // resets, and the message below still needs the file name.
        const std::string input = params.InputFile;
        ClearCommandLine();
        UI().MessageDlg("", InputFileError(input, e.what()), MsgDlgType::Error, mbOK);
    }
}

void TfrmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Qt sends a show event each time the window reappears, so the flag limits the batch start to
    // the first one after FormCreate has finished.
    if (shownOnce_ || !created_) return;
    shownOnce_ = true;
    FormShow(this);
}

// ---- closing ----

void TfrmMain::FormCloseQuery(QObject*, bool& CanClose) {
    CanClose = QuerySaveChanges();
    // Only a confirmed close lets the project go; a cancelled one keeps working with all its modules.
    if (CanClose && ProjectOpen()) SwitchProjectModulesOff();
}

// Saves the window placement and the special configuration, then drops the configuration objects.
// Each is released right after it is saved, so a second call finds null pointers and writes
// nothing again.
void TfrmMain::FormClose(QObject*) {
    Help().Help({HelpCommand::Quit, 0, {}});
    ProgramContext& p = Program();
    if (p.Configuration) {
        WindowPlacement place;
        // While the window is maximised or minimised, geometry() is not the size it will return
        // to. normalGeometry() is, so un-maximising after the next start brings back the earlier
        // size.
        const QRect g = isMaximized() || isMinimized() ? normalGeometry() : geometry();
        place.left = g.left();
        place.top = g.top();
        place.width = g.width();
        place.height = g.height();
        place.state = isMaximized() ? WindowPlacement::Maximised
                                    : isMinimized() ? WindowPlacement::Minimised : WindowPlacement::Normal;
        p.Configuration->SaveSettings(place);
        p.Configuration.reset();
    }
    if (p.SpecialConfig) {
        p.SpecialConfig->Save();
        p.SpecialConfig.reset();
    }
    p.ConfigModules.reset();
    p.ConfigLibrary.reset();
    p.ConfigProjectDefaults.reset();
    p.ExpiredLibraries.clear();
}

// The order of the tests matters: a close that is not allowed is dropped first, one that comes
// while a child program runs is put off, and only then is the user asked about unsaved changes.
// FormClose runs after the last chance to cancel, because it gives up the configuration.
void TfrmMain::closeEvent(QCloseEvent* event) {
    const bool fromMenu = exiting_;
    // Read and cleared at once, so a later close from the title bar is not taken for the Exit
    // command.
    exiting_ = false;
    // While the data-check window is maximised, systemCloseEnabled_ is false and only the Exit
    // command gets through.
    if (!created_ || (!fromMenu && !systemCloseEnabled_)) {
        event->ignore();
        return;
    }
    // Nothing new is asked while the engine runs: the window closes as it would once it has ended.
    if (PutOffCloseForChild()) {
        event->ignore();
        return;
    }
    bool canClose = true;
    FormCloseQuery(this, canClose);
    if (!canClose) {
        event->ignore();
        return;
    }
    FormClose(this);
    event->accept();
}

// Runs from the destructor even when FormCreate returned early, so every release here has to cope
// with a library that was never loaded.
void TfrmMain::FormDestroy() {
    FreeModuleLibraries();
    FreeColourLibraries();
    Reference().Postcodes.reset();
    Reference().ClimateZones.reset();
    FreeDataCheckLists();
    FreeGlazingFrames();
    SetMaterialLibrary(nullptr);
    FreePasteCtrl();
    FreeLibraryHistories();
    // Withdrawn only while they still belong to this window, so a status line or button registered
    // by another window stays in use.
    if (StatusMessages().StatusLine == StatusLine) StatusMessages().StatusLine = nullptr;
    if (MainGUI().btnSetRatingMode == btnSetRatingMode) MainGUI().btnSetRatingMode = nullptr;
}

// ---- size ----

void TfrmMain::FormResize(QObject*) {
    // Panel 0 gets everything but 100 pixels: a window 800 wide gives it 700.
    StatusLine->SetPanelWidth(0, width() - 100);
    MdiClient->viewport()->update();
    BackgroundHeight = MdiClient->viewport()->height();
    BackgroundWidth = MdiClient->viewport()->width();
}

void TfrmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormResize(this);
}

bool TfrmMain::event(QEvent* event) {
    // The long part of a hint goes to panel 0, as the status line's automatic hints do.
    if (event->type() == QEvent::StatusTip) {
        StatusLine->SetPanelText(0, static_cast<QStatusTipEvent*>(event)->tip());
        // Reported as handled, because QMainWindow would otherwise show the tip as a temporary
        // message over the panels. Qt sends an empty tip when the pointer leaves, and that
        // replaces the text in the same way.
        return true;
    }
    return QMainWindow::event(event);
}

// ---- File, Window and Help menus ----

void TfrmMain::mnuPrintSetupClick(QObject*) {
    // Made on first use and kept with the window, so the page setup chosen once is offered again
    // the next time.
    if (!printer_) printer_ = std::make_unique<QPrinter>();
    QPageSetupDialog dialog(printer_.get(), this);
    RunDialog(dialog);
}

void TfrmMain::mnuMainFrmExitClick(QObject*) {
    // Tells closeEvent that the close comes from the menu, which lets it pass even while the close
    // box is switched off. It is cleared again below for a close() that never reached closeEvent.
    exiting_ = true;
    close();
    exiting_ = false;
}

void TfrmMain::mnuWindowNextClick(QObject*) { MdiClient->activateNextSubWindow(); }
void TfrmMain::mnuWindowPreviousClick(QObject*) { MdiClient->activatePreviousSubWindow(); }
void TfrmMain::WindowTile(QObject*) { MdiClient->tileSubWindows(); }
void TfrmMain::WindowCascade(QObject*) { MdiClient->cascadeSubWindows(); }

void TfrmMain::WindowArrange(QObject*) {
    // Lines the minimised windows up along the bottom edge of the client area, left to right.
    int left = 0;
    // Two minimised windows 160 wide land at 0 and 160. Windows that are not minimised are skipped
    // and take up no room in the row.
    for (QMdiSubWindow* child : MdiClient->subWindowList()) {
        if (!child->isMinimized()) continue;
        const QSize size = child->size();
        child->move(left, MdiClient->viewport()->height() - size.height());
        left += size.width();
    }
}

void TfrmMain::mnuWindowDatabookClick(QObject*) {
    if (!Databook) return;
    // Restored before it is activated, so the user gets the open pages and not just an active
    // title bar.
    if (Databook->isMinimized()) Databook->showNormal();
    MdiClient->setActiveSubWindow(Databook);
}

void TfrmMain::mnuWindowErrorsClick(QObject*) {
    if (!DataCheckWindow) return;
    if (DataCheckWindow->isMinimized()) DataCheckWindow->showNormal();
    MdiClient->setActiveSubWindow(DataCheckWindow);
}

void TfrmMain::mnuWindowReportClick(QObject* sender) { mnuReportSummaryClick(sender); }
void TfrmMain::btnNextWindowClick(QObject* sender) { mnuWindowNextClick(sender); }

void TfrmMain::mnuContentsClick(QObject*) { Help().Help({HelpCommand::Finder, 0, {}}); }
void TfrmMain::mnuSearchforHelponClick(QObject*) { Help().Help({HelpCommand::PartialKey, 0, {}}); }
void TfrmMain::mnuHowtouseHelpClick(QObject*) { Help().Help({HelpCommand::HelpOnHelp, 0, {}}); }
void TfrmMain::mnuAboutZorvathClick(QObject*) { ShowHelpAbout(AppTitle); }

// ---- data-check window ----

void TfrmMain::CreateDataCheckWindow() {
    // Hidden mode goes without this window, which is why the methods below test DataCheckWindow
    // before using it.
    if (hidden_) return;
    // A window left from an earlier check is taken out of the area and deleted, so there is one
    // data-check window at a time.
    if (DataCheckWindow) {
        MdiClient->removeSubWindow(DataCheckWindow);
        delete DataCheckWindow.data();
    }
    auto* window = new TfrmDataCheck;
    window->OnClosed = [this](QObject* sender) { DataCheckClosed(sender); };
    window->OnResized = [this](QObject* sender) { DataCheckResized(sender); };
    MdiClient->addSubWindow(window);
    // Assigned only after the window has joined the area. A resize reported before this point does
    // not match the pointer, and DataCheckResized ignores it.
    DataCheckWindow = window;
    // 190 is the window's height and 80 the room left beneath it: in a client area 650 high the
    // top lies at 380.
    window->setGeometry(0, MdiClient->viewport()->height() - 190 - 80, 650, 190);
    window->show();
    DataCheckWindowState = window->windowState();
}

void TfrmMain::ShowDataCheck(QObject*) {
    if (!DataCheckWindow) return;
    // Set before ShowMessages, which chooses its headings by it.
    DataCheckWindow->SavingMode = ProjectSaving();
    DataCheckWindow->ShowMessages();
    // ShowMessages raises the window for errors only; here warnings are enough. Activating it can
    // fill the list once more, so the program's message lists must still hold their entries at
    // this point.
    if (!Program().DataCheckMessages.empty() || !Program().DataCheckWarnings.empty()) {
        if (DataCheckWindow->isMinimized()) DataCheckWindow->showNormal();
        MdiClient->setActiveSubWindow(DataCheckWindow);
    }
}

// Called before the base class handles the close. Going back to the normal state first means that
// a window closed while maximised also gives the main window its close box back, through
// DataCheckResized.
void TfrmMain::DataCheckClosed(QObject* sender) {
    if (!DataCheckWindow || sender != DataCheckWindow) return;
    DataCheckWindow->showNormal();
    DataCheckWindowState = DataCheckWindow->windowState();
}

void TfrmMain::DataCheckResized(QObject* sender) {
    if (!DataCheckWindow || sender != DataCheckWindow) return;
    // Qt reports one change of state by more than one resize, so the close box follows the state
    // itself rather than its last change: closed off exactly while the window is maximised.
    systemCloseEnabled_ = !DataCheckWindow->isMaximized();
    DataCheckWindowState = DataCheckWindow->windowState();
}

// Brings a minimised data-check window back when the data book is activated, then moves the
// activation on to the next window. Once it is restored, the test for the minimised state keeps a
// further activation of the data book from repeating this.
void TfrmMain::DatabookActivated(QObject* sender) {
    if (!Databook || sender != Databook.data()) return;
    if (!DataCheckWindow || !DataCheckWindow->isMinimized()) return;
    DataCheckWindow->showNormal();
    DataCheckWindowState = DataCheckWindow->windowState();
    MdiClient->activateNextSubWindow();
}

}  // namespace zor
