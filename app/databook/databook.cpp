/*
 * Hosts the editor pages as tabs and controls when they save, load and appear. A page number is
 * fixed, while its tab index shifts as tabs are taken out, so sheets_, frames_, captions_ and
 * shown_ are all indexed by page. When the user changes tab, the old page saves and may refuse,
 * then the new page loads, then tab visibility is worked out again. Changes made in code run under
 * changingInCode_ and load nothing by themselves. Pages reach the shell through a host object that
 * forwards their calls.
 */
#include "databook/databook.h"

#include <QResizeEvent>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>
#include <filesystem>

#include "building/designvariation.h"
#include "building/project.h"
#include "common/loadingscope.h"
#include "config/globals.h"
#include "databook/placeholderpages.h"
#include "main/shellcontext.h"
#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/userinterface.h"
#include "water/watersystem.h"

namespace zor {

// A reference to the shell's own pointer: assigning to this name changes what the shell sees.
EditorPage*& frmThermostatMain = Shell().ThermostatPage;

namespace {
// The host given to the pages. It forwards to the shell's host, except that showing a design
// variation or a temperature file is handled by the data book itself.
class DatabookPageHost : public EditorHost {
public:
    explicit DatabookPageHost(TfrmDatabook& book) : book_(book) {}
    void DataChanged() override { shell().DataChanged(); }
    void InvalidateResults() override { shell().InvalidateResults(); }
    bool RatingModeTicked() const override { return shell().RatingModeTicked(); }
    void ApplyVariationRatingMode() override { shell().ApplyVariationRatingMode(); }
    void UpdateCommandStates() override { shell().UpdateCommandStates(); }
    void SetStatusText(int panel, const std::string& text) override { shell().SetStatusText(panel, text); }
    void ShowHelp(const HelpRequest& request) override { shell().ShowHelp(request); }
    void ShowDesignVariation(int index) override { book_.setDesignVariation(index); }
    void ShowTemperatureFile(const std::string& name) override { book_.ShowTemperatureFile(name); }

private:
    // Looked up at each call rather than stored, because the constructor hands this object to the
    // pages and the shell's host may be set or changed later. Until then the calls go to the
    // detached host.
    EditorHost& shell() const { return book_.ShellHost() ? *book_.ShellHost() : DetachedEditorHost(); }
    TfrmDatabook& book_;
};
}  // namespace

EditorHost& TfrmDatabook::PageHost() const { return *pageHost_; }

TfrmDatabook::TfrmDatabook(QWidget* owner)
    : TMDIchildBase(owner), pageHost_(std::make_unique<DatabookPageHost>(*this)) {
    setObjectName(QStringLiteral("frmDatabook"));
    setWindowTitle(QStringLiteral("DataBook"));
    resize(637, 478);

    pgcDesign = new QTabWidget(this);
    pgcDesign->setObjectName(QStringLiteral("pgcDesign"));
    pgcDesign->setFocusPolicy(Qt::NoFocus);
    pgcDesign->tabBar()->setFocusPolicy(Qt::NoFocus);
    setWidget(pgcDesign);
    const auto& tabs = DatabookTabs();
    // All pages start with a tab, even those without a frame; UpdateTabVisibility below takes out
    // the ones that do not apply.
    for (int page = 0; page < DatabookPageCount; ++page) {
        auto* sheet = new QWidget;
        sheet->setObjectName(QString::fromUtf8(tabs[page].Sheet));
        auto* fill = new QVBoxLayout(sheet);
        fill->setContentsMargins(0, 0, 0, 0);
        sheets_[page] = sheet;
        captions_[page] = QString::fromUtf8(tabs[page].Caption);
        pgcDesign->addTab(sheet, captions_[page]);
        shown_[page] = true;
        if (!tabs[page].Make) AddUnavailableNote(sheet, captions_[page]);
    }

    // Creates a page's frame when its table entry says it is to be created. Otherwise frames_
    // keeps a null entry, which is why the other methods test the frame before using it.
    auto makeFrame = [this, &tabs](int page) {
        if (!tabs[page].Created || !tabs[page].Created()) return;
        EditorPage* frame = MakeDatabookPage(page, sheets_[page]);
        if (!frame) return;
        sheets_[page]->layout()->addWidget(frame->Frame());
        frames_[page] = frame;
        frame->setHost(&PageHost());
    };
    makeFrame(dpProject);
    // Clicks on the project page's module choices lead directly to the update of the matching tab.
    if (ProjectPage* project = ProjectFrame()) {
        project->SetOnLightingClick([this](QObject* sender) { UpdateLightingTab(sender); });
        project->SetOnHotwaterClick([this](QObject* sender) { UpdateHotwaterTab(sender); });
        project->SetOnWaterClick([this](QObject* sender) { UpdateWaterTab(sender); });
        project->SetOnEmbodiedClick([this](QObject* sender) { UpdateEmbodiedTab(sender); });
    }
    for (int page : {dpConstructions, dpElements, dpZones, dpShading, dpVentilation, dpThermostat}) makeFrame(page);
    // Follows the loop that makes the thermostat page; before it, the entry would still be null.
    frmThermostatMain = frames_[dpThermostat];
    for (int page : {dpOccupants, dpLighting, dpHotwater, dpWater, dpEmbodied}) makeFrame(page);

    // The tabs are settled before currentChanged is connected, so building the window triggers no
    // save or load.
    UpdateTabVisibility();
    setActivePage(dpProject);
    connect(pgcDesign, &QTabWidget::currentChanged, this, [this](int index) { tabChanged(index); });
    connect(this, &QMdiSubWindow::aboutToActivate, this, [this] { FormActivate(this); });
}

TfrmDatabook::~TfrmDatabook() {
    // Cleared only while it still points to this book's page, so that a page registered by another
    // data book is left alone.
    if (frmThermostatMain && frmThermostatMain == frames_[dpThermostat]) frmThermostatMain = nullptr;
    // The frames go with their sheets; while Qt takes the page control down nothing may reach them,
    // nor the data book, whose own part is gone by then.
    disconnect(pgcDesign, nullptr, this, nullptr);
    // A field left with a refused entry takes the focus back as its sheet goes, which would
    // activate this half-destroyed window.
    disconnect(this, &QMdiSubWindow::aboutToActivate, this, nullptr);
    frames_.fill(nullptr);
}

// Compares sheets instead of using the tab index, which differs from the page number once a tab is
// out. Gives -1 when no sheet is current.
int TfrmDatabook::ActivePage() const {
    for (int page = 0; page < DatabookPageCount; ++page)
        if (sheets_[page] == pgcDesign->currentWidget()) return page;
    return -1;
}

// Counts the shown pages before this one. With pages 0, 1 and 3 shown, page 3 has index 2, and
// page 2 gives -1.
int TfrmDatabook::TabIndex(int page) const {
    if (!shown_[page]) return -1;
    int index = 0;
    for (int before = 0; before < page; ++before) index += shown_[before] ? 1 : 0;
    return index;
}

// ---- project and variation ----

void TfrmDatabook::setProject(TProject* project) {
    Project = project;
    // Project must be set first, as setDesignVariation reads it. Without a project the index is
    // -1, which that method ignores.
    setDesignVariation(project ? project->CurrentIndex() : -1);
}

void TfrmDatabook::setDesignVariation(int index) {
    // An index outside 0 to GetCount() - 1 changes neither the pages nor the title.
    if (!Project || !Project->DesignVariations || index < 0 || index >= Project->DesignVariations->GetCount()) return;
    TDesignVariation* variation = Project->DesignVariations->GetItem(index);
    for (int page : {dpConstructions, dpElements, dpZones})
        if (EditorPage* frame = frames_[page]) frame->setDesignVariation(variation);
    setWindowTitle(QStringLiteral("Databook  (") + QString::fromStdString(variation->boName) + QStringLiteral(")"));
}

// ---- changing tabs ----

void TfrmDatabook::setActivePage(int page) {
    // The old value is put back instead of false, so that a call made inside another guarded
    // change does not lift the outer guard.
    const bool before = changingInCode_;
    changingInCode_ = true;
    if (shown_[page]) pgcDesign->setCurrentWidget(sheets_[page]);
    changingInCode_ = before;
    // Reads back the real active page: when the requested page has no tab, the current one stays.
    activePageBefore_ = ActivePage();
}

void TfrmDatabook::tabChanged(int index) {
    // Only a tab the user chose gets here unguarded. By then the page control already shows it, so
    // the tab being left is put back first: it writes back while it is still the active page, and a
    // refusal leaves it there without anything loading.
    if (changingInCode_ || index < 0) return;
    // Going from page 2 to page 5 gives page = 5 and left = 2. Sheet 2 is put back and saves; if
    // it agrees, page 5 is shown again and loaded. After a refusal activePageBefore_ is still 2,
    // matching the tab on view.
    const int page = ActivePage();
    const int left = activePageBefore_;
    if (left >= 0 && left != page && shown_[left]) {
        {
            // Blocks the signal of the temporary switch, which would otherwise call this method
            // again.
            const QSignalBlocker quiet(pgcDesign);
            pgcDesign->setCurrentWidget(sheets_[left]);
        }
        bool allow = true;
        pgcDesignChanging(this, allow);
        if (!allow) return;
        setActivePage(page);
    } else {
        activePageBefore_ = page;
    }
    pgcDesignChange(this);
}

void TfrmDatabook::pgcDesignChanging(QObject*, bool& AllowChange) {
    AllowChange = true;
    const int page = ActivePage();
    EditorPage* frame = page >= 0 ? frames_[page] : nullptr;
    if (!frame) return;
    // Saving comes before the veto is asked, so the answer can take the outcome of the save into
    // account. A veto counts on the constructions page alone.
    frame->SaveOnExit();
    if (page == dpConstructions && frame->Veto()) AllowChange = false;
}

void TfrmDatabook::pgcDesignChange(QObject*) {
    {
        // Pages may leave IsLoading as they like; the data book puts it back.
        LoadingScope loading{LoadingScope::RestoreOnly{}};
        // The inner block ends before the tabs are updated, so IsLoading already has its former
        // value by then.
        loadPage(ActivePage());
    }
    UpdateTabVisibility();
}

// Order matters: the preparation of the variation comes first, then the project, the size and
// finally the load, which can rely on all of them.
void TfrmDatabook::loadPage(int page) {
    EditorPage* frame = page >= 0 ? frames_[page] : nullptr;
    if (!frame) return;
    const DatabookTab& tab = DatabookTabs()[page];
    // The size is read before setProject, so ResizeContent gets the size the frame had on entry
    // even if setting the project changes it.
    const int h = frame->Frame()->height();
    const int w = frame->Frame()->width();
    TDesignVariation* variation = Project ? Project->Current() : nullptr;
    // ConstructionAreasStep() gives a callable that may be empty, so it is tested before it is
    // called.
    if (variation && tab.Before == BeforeLoad::ConstructionAreas && ConstructionAreasStep())
        ConstructionAreasStep()(*variation);
    // Adds an occupant when the variation has a water system but no water occupants, so repeated
    // loads do not add more. Systems of another class are left as they are.
    if (variation && tab.Before == BeforeLoad::WaterOccupant && variation->WaterSystem &&
        !variation->HasWaterOccupants())
        if (auto* water = dynamic_cast<TWaterSystem*>(variation->WaterSystem.get())) water->AddOccupant();
    if (tab.SetsProject) frame->setProject(Project);
    if (tab.ResizesOnLoad) frame->ResizeContent(h, w);
    frame->load();
}

// Loads the active page again without saving it first.
void TfrmDatabook::ReloadActivePage() { pgcDesignChange(nullptr); }

void TfrmDatabook::SaveOnExit() {
    const int page = ActivePage();
    if (EditorPage* frame = page >= 0 ? frames_[page] : nullptr) frame->SaveOnExit();
}

// n counts the tabs on view from 0. With pages 0, 1 and 3 shown, n = 2 activates page 3. For 0, or
// a number with no such tab, nothing happens.
void TfrmDatabook::ActivateVisibleTab(int n) {
    if (n == 0 || n >= DatabookPageCount) return;
    int shown = 0;
    for (int page = 0; page < DatabookPageCount; ++page) {
        if (!TabShown(page)) continue;
        if (shown == n) {
            setActivePage(page);
            // setActivePage suppresses the load, so it is called for here.
            pgcDesignChange(nullptr);
            return;
        }
        ++shown;
    }
}

bool TfrmDatabook::IsPageActive(const std::string& sheet) const {
    const int page = DatabookPageOfSheet(sheet.c_str());
    // The first test matters when no sheet is current: a negative page would otherwise equal the
    // -1 from ActivePage.
    return page >= 0 && page == ActivePage();
}

// ---- rating mode ----

void TfrmDatabook::ChangeOfRatingMode() {
    for (int page : {dpZones, dpElements})
        if (EditorPage* frame = frames_[page]) frame->ChangeOfRatingMode(nullptr);
}

void TfrmDatabook::HotwaterRatingModeChanged(bool changed) {
    if (changed && Program().UsingHotwater && frames_[dpHotwater]) frames_[dpHotwater]->ChangeOfRatingMode(this);
}

void TfrmDatabook::ThermostatRatingModeChanged(bool changed) {
    // Goes through the shell's pointer instead of frames_, so it reaches whichever thermostat page
    // is registered there.
    if (changed && Program().UsingThermostat && frmThermostatMain) frmThermostatMain->ChangeOfRatingMode(nullptr);
}

void TfrmDatabook::ConstructionsRatingModeChanged(bool changed) {
    if (changed && frames_[dpConstructions]) frames_[dpConstructions]->ChangeOfRatingMode(this);
}

// ---- which tabs show ----

void TfrmDatabook::EnableModuleChoices(bool flag) {
    // The four module tabs read this flag when they are next updated; setting it does not move any
    // tab.
    ModuleChoicesEnabled = flag;
    if (ProjectPage* project = ProjectFrame()) project->EnableModuleChoices(flag);
}

void TfrmDatabook::showTab(int page, bool shown) {
    // Qt moves the active page off a tab it takes out; that move is the data book's, so it loads
    // nothing. (Tabs are taken out rather than hidden: Qt scrolls a row with hidden tabs wrongly.)
    const bool before = changingInCode_;
    changingInCode_ = true;
    // A page already in the wanted state falls through both branches, so the update methods can be
    // called repeatedly.
    if (shown && !shown_[page]) {
        // Marked as shown before TabIndex is asked, which gives -1 for a hidden page; on removal
        // the mark is cleared afterwards for the same reason. With pages 0, 1 and 3 shown, page 2
        // goes in at index 2, ahead of page 3.
        shown_[page] = true;
        pgcDesign->insertTab(TabIndex(page), sheets_[page], captions_[page]);
    } else if (!shown && shown_[page]) {
        pgcDesign->removeTab(TabIndex(page));
        shown_[page] = false;
    }
    changingInCode_ = before;
    // Taking out the active tab makes Qt pick another, and the next user change must treat that
    // one as the page being left.
    activePageBefore_ = ActivePage();
}

void TfrmDatabook::UpdateTabVisibility() {
    const ProgramContext& p = Program();
    showTab(dpThermostat, p.UsingThermostat);
    UpdateLightingTab(this);
    UpdateWaterTab(this);
    UpdateHotwaterTab(this);
    UpdateEmbodiedTab(this);
    showTab(dpOccupants, p.UsingOccupants);
    showTab(dpHeating, p.UsingHeating);
    showTab(dpAppliances, p.UsingZEH_Appliance);
    showTab(dpZEHCooling, p.UsingZEH_Cooling);
    showTab(dpZEHLighting, p.UsingZEH_Lighting);
    showTab(dpScenario, p.ProjectHevzo);
    // Comes after both lighting tabs are settled. The caption is built from the other tab's
    // caption, so repeated updates do not add the suffix twice, and it is kept in captions_ so
    // that a tab put back later still has it.
    if (TabShown(dpLighting) && TabShown(dpZEHLighting)) {
        captions_[dpZEHLighting] = captions_[dpLighting] + QStringLiteral(" - ZEH");
        pgcDesign->setTabText(TabIndex(dpZEHLighting), captions_[dpZEHLighting]);
    }
}

void TfrmDatabook::UpdateLightingTab(QObject*) {
    const ProjectPage* project = ProjectFrame();
    showTab(dpLighting, Program().UsingLighting && ModuleChoicesEnabled && project && project->LightingChosen());
}

void TfrmDatabook::UpdateWaterTab(QObject*) {
    const ProjectPage* project = ProjectFrame();
    showTab(dpWater, Program().UsingWater && ModuleChoicesEnabled && project && project->WaterChosen());
}

void TfrmDatabook::UpdateHotwaterTab(QObject*) {
    const ProgramContext& p = Program();
    const ProjectPage* project = ProjectFrame();
    // With ProjectHevzo set, the tab needs neither the module choices nor the project page, unlike
    // the lighting, water and embodied tabs.
    showTab(dpHotwater,
            p.UsingHotwater && (p.ProjectHevzo || (ModuleChoicesEnabled && project && project->HotwaterChosen())));
}

void TfrmDatabook::UpdateEmbodiedTab(QObject*) {
    const ProjectPage* project = ProjectFrame();
    // Tested last, so the library is looked for only when the other conditions hold.
    showTab(dpEmbodied, Program().UsingEmbodied && ModuleChoicesEnabled && project && project->EmbodiedChosen() &&
                            EmbodiedLibraryPresent());
}

// ---- what the project and ventilation frames offer through the data book ----

void TfrmDatabook::ShowTemperatureFile(const std::string& text) {
    // Ignored unless the project page is the active one.
    if (ProjectPage* project = ProjectFrame(); project && ActivePage() == dpProject) project->ShowTemperatureFile(text);
}

void TfrmDatabook::RefreshTemperatureFile() {
    if (ProjectPage* project = ProjectFrame(); project && ActivePage() == dpProject) project->RefreshTemperatureFile();
}

void TfrmDatabook::NewDesignVariation() {
    if (ProjectPage* project = ProjectFrame()) project->NewDesignVariation();
}

void TfrmDatabook::rotateVentilationAzimuth(int angle) {
    // Without a ventilation page the call does nothing, as in the two methods below.
    if (auto* ventilation = PageAs<VentilationPage>(dpVentilation)) ventilation->rotateVentilationAzimuth(angle);
}

void TfrmDatabook::setVentilationAzimuth(int azimuth) {
    if (auto* ventilation = PageAs<VentilationPage>(dpVentilation)) ventilation->setVentilationAzimuth(azimuth);
}

void TfrmDatabook::setVentilation(TVentilation* value) {
    if (auto* ventilation = PageAs<VentilationPage>(dpVentilation)) ventilation->setVentilation(value);
}

// ---- the feedback program's page file ----

bool TfrmDatabook::WriteActivePageFile() {
    // The line starts with the page number, not the tab index, followed by the captions of the
    // shown tabs. With page 3 active and pages 0, 1 and 3 shown, it is 3 and three captions,
    // separated by commas.
    std::string line = std::to_string(ActivePage());
    for (int page = 0; page < DatabookPageCount; ++page)
        if (TabShown(page)) line.append(",").append(captions_[page].toStdString());
    line += "\n";
    const std::string folder = ResolvePath(Program().ProgramDirectory + "Feedback/");
    const std::string file = IncludeTrailingPathDelimiter(folder) + "ActivePage.txt";
    try {
        // The feedback program's folder may not be there yet; the page file is written all the same.
        std::error_code ignored;
        // This overload reports failure through the error code instead of throwing; if the folder
        // is really unusable, the write below fails and the user gets the message.
        std::filesystem::create_directories(folder, ignored);
        WriteFileAtomically(ResolvePath(file), line);
    } catch (const InOutError& e) {
        UI().MessageDlg("", e.what(), MsgDlgType::Error, mbOK);
        return false;
    }
    return true;
}

// ---- size and activation ----

void TfrmDatabook::ResizeProjectPage() {
    EditorPage* frame = frames_[dpProject];
    if (frame && ActivePage() == dpProject) frame->ResizeContent(frame->Frame()->height(), frame->Frame()->width());
}

void TfrmDatabook::FormResize(QObject*) {
    const int page = ActivePage();
    EditorPage* frame = page >= 0 ? frames_[page] : nullptr;
    // Pages whose table entry does not ask for it keep their size when the window changes.
    if (frame && DatabookTabs()[page].ResizesWithBook)
        frame->ResizeContent(frame->Frame()->height(), frame->Frame()->width());
}

void TfrmDatabook::resizeEvent(QResizeEvent* event) {
    // The base class goes first, so the sub-window has dealt with its new size before the page is
    // measured.
    TMDIchildBase::resizeEvent(event);
    FormResize(this);
}

void TfrmDatabook::FormActivate(QObject* sender) {
    if (OnActivated) OnActivated(sender);
}

void TfrmDatabook::SetMainCallback(Notify notify, QWidget* mainWindow) {
    notify_ = std::move(notify);
    mainWindow_ = mainWindow;
}

}  // namespace zor
