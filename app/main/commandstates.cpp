// The command states and the two change notifications of the main window.
#include "main/commandstates.h"

#include "building/designvariation.h"
#include "building/project.h"
#include "config/configuration.h"
#include "main/mainwindow.h"

namespace zor {

// Derives which commands are usable from a snapshot of the project and pushes the result to the
// widgets. CommandStateSnapshot feeds MenuStates, ToolbarStates copies from that menu list, and
// the two update methods store the lists in menuStates_ and toolbarStates_ before setting items
// and buttons. CommandEnabled answers from those lists first, so code that changes a widget
// directly has to record the change there too. InvalidateResults does so at once after an edit
// that voids the results, while MarkDataChanged only clears the checked flag and leaves the
// commands to the next update.
CommandStates MenuStates(const CommandSnapshot& s) {
    CommandStates m;
    auto set = [&m](const char* name, bool enabled) { m.push_back({name, enabled, std::nullopt}); };
    auto setShown = [&m](const char* name, bool enabled, bool visible) { m.push_back({name, enabled, visible}); };
    for (const char* name : {"mnuNewProject", "mnuOpenProject", "mnuPrintSetup", "mnuMainFrmExit", "mnuCompareRuns"})
        set(name, true);
    for (const char* name : {"mnuCloseProject", "mnuSaveProject", "mnuSaveProjectAs", "mnuLibraryManager",
                             "mnuRotateBuilding", "mnuMirrorBuilding", "mnuCheckData", "mnuRatingMode",
                             "mnuNonRatingMode", "mnuConfigureDefaults", "mnuExportProject"})
        set(name, s.P);
    set("mnuRunSimulation", s.OK);
    // The same value enables and shows the item, so it disappears rather than turning grey when
    // the variation is unchecked or the feature is off.
    const bool feedback = s.OK && s.ProjectFeedback;
    setShown("mnuRunFeedback", feedback, feedback);
    const bool hevzo = s.OK && s.ProjectHevzo;
    setShown("mnuRunHevzo", hevzo, hevzo);
    // A result alone is not enough: after an edit that keeps Result but clears dvCheckedOK, R is
    // true and OK false, so the reports are disabled. With OK true and R false, Run Simulation is
    // enabled and the reports are not.
    for (const char* name : {"mnuViewPrintReport", "mnuReportSummary", "mnuWindowReport", "mnuReportBuildingData"})
        set(name, s.R && s.OK);
    // Visibility and use are separate here: with Advanced set in rating mode the item is shown but
    // disabled.
    setShown("mnuAdvanced", s.NR, s.Advanced);
    return m;
}

CommandStates ToolbarStates(const CommandStates& menu) {
    auto enabled = [&menu](std::string_view item) {
        // A name missing from the menu list counts as disabled, so a button whose item is dropped
        // from MenuStates goes dead instead of keeping its old state.
        const CommandState* c = FindCommand(menu, item);
        return c && c->Enabled;
    };
    static const std::pair<const char*, const char*> copies[] = {
        {"btnNew", "mnuNewProject"},
        {"btnOpen", "mnuOpenProject"},
        {"btnSave", "mnuSaveProject"},
        {"btnLibraryManager", "mnuLibraryManager"},
        {"btnRotateBuilding", "mnuRotateBuilding"},
        {"btnMirrorBuilding", "mnuMirrorBuilding"},
        {"btnCheckData", "mnuCheckData"},
        {"btnRunSimulation", "mnuRunSimulation"},
        {"btnRunFeedback", "mnuRunFeedback"},
        {"btnRunHevzo", "mnuRunHevzo"},
        {"btnSummaryReport", "mnuReportSummary"},
        {"btnBuildingReport", "mnuReportBuildingData"},
        {"btnCompareRuns", "mnuCompareRuns"},
    };
    CommandStates b;
    for (const auto& [button, item] : copies) b.push_back({button, enabled(item), std::nullopt});
    // One button stands for two menu items, so both must be enabled.
    b.push_back({"btnSetRatingMode", enabled("mnuRatingMode") && enabled("mnuNonRatingMode"), std::nullopt});
    b.push_back({"btnNextWindow", true, std::nullopt});
    return b;
}

// WaitForChild notes the state of each name here before disabling it, and ChildWaitTick puts that
// state back; a name with neither a menu item nor a button is skipped. A new command that touches
// the project or the deck has to be added by hand.
const std::vector<std::string_view>& CommandsHeldWhileChildRuns() {
    static const std::vector<std::string_view> held = {
        // the project: new, open, close, save, exit
        "mnuNewProject", "mnuOpenProject", "mnuCloseProject", "mnuSaveProject", "mnuSaveProjectAs", "mnuMainFrmExit",
        "btnNew", "btnOpen", "btnSave",
        // what edits the building, its constructions or its settings
        "mnuLibraryManager", "mnuRotateBuilding", "mnuMirrorBuilding", "mnuRatingMode", "mnuNonRatingMode",
        "mnuAdvanced", "mnuLibraryUpdater", "mnuConfigProjectDefaults", "mnuImportProject", "mnuExportProject",
        "btnLibraryManager", "btnRotateBuilding", "btnMirrorBuilding", "btnSetRatingMode",
        // the deck, the runs and what reads their results
        "mnuCheckData", "mnuRunSimulation", "mnuRunFeedback", "mnuRunHevzo", "mnuViewPrintReport", "mnuReportSummary",
        "mnuReportBuildingData", "btnCheckData", "btnRunSimulation", "btnRunFeedback", "btnRunHevzo",
        "btnSummaryReport", "btnBuildingReport",
        // the debug commands, which fill, write or rate the variation
        "mnuDbgShowReport", "WriteSCRATCH1", "mnuDebugDatafill", "mnuDebugCalculateStarRating", "mnuDebugZones",
        "mnuDebugVentilation"};
    return held;
}

// Matches the exact name, case included. The pointer goes into the caller's list, so it must not
// be kept across an update that replaces or extends that list.
const CommandState* FindCommand(const CommandStates& states, std::string_view name) {
    for (const CommandState& c : states)
        if (c.Name == name) return &c;
    return nullptr;
}

// ---- the main window's side ----

namespace {
TDesignVariation* currentVariation() { return CurrentProject ? CurrentProject->Current() : nullptr; }

// Records a state in the window's list, replacing an earlier one of the same command.
void remember(CommandStates& states, const std::string& name, bool enabled) {
    for (CommandState& c : states)
        if (c.Name == name) {
            c.Enabled = enabled;
            return;
        }
    states.push_back({name, enabled, std::nullopt});
}
}  // namespace

CommandSnapshot TfrmMain::CommandStateSnapshot() const {
    CommandSnapshot s;
    const ProgramContext& p = Program();
    s.P = ProjectOpen();
    // Without an open project or a current variation, OK, R and NR keep their false defaults,
    // which disables whatever depends on them.
    if (const TDesignVariation* v = s.P ? currentVariation() : nullptr) {
        s.OK = v->dvCheckedOK;
        s.R = v->Result != nullptr;
        s.NR = v->dvRatingMode == rmNonRating;
    }
    s.ProjectFeedback = p.ProjectFeedback;
    s.ProjectHevzo = p.ProjectHevzo;
    s.Advanced = p.SpecialConfig && p.SpecialConfig->Advanced;
    return s;
}

void TfrmMain::UpdateCommandStates() {
    // The menu goes first because the toolbar states are read from menuStates_.
    UpdateMenuStates();
    UpdateToolbarStates();
}

void TfrmMain::UpdateMenuStates() {
    // The whole list is replaced, so single states recorded since the last update are lost unless
    // the snapshot yields them again.
    menuStates_ = MenuStates(CommandStateSnapshot());
    for (const CommandState& c : menuStates_) {
        QAction* item = MenuItem(QString::fromStdString(c.Name));
        if (!item) continue;
        item->setEnabled(c.Enabled);
        // This tests whether a visibility was given, not its value: an empty one leaves the item
        // as it is, a given false hides it.
        if (c.Visible) item->setVisible(*c.Visible);
    }
}

void TfrmMain::UpdateToolbarStates() {
    toolbarStates_ = ToolbarStates(menuStates_);
    for (const CommandState& c : toolbarStates_)
        if (QToolButton* button = ToolButton(QString::fromStdString(c.Name))) button->setEnabled(c.Enabled);
}

// The recorded state wins over the widget, so a command without a widget can still be answered
// for. The widget is asked only for names in neither list, and an unknown name counts as disabled.
bool TfrmMain::CommandEnabled(const QString& name) const {
    const std::string key = name.toStdString();
    for (const CommandStates* states : {&menuStates_, &toolbarStates_})
        if (const CommandState* c = FindCommand(*states, key)) return c->Enabled;
    if (const QAction* item = MenuItem(name)) return item->isEnabled();
    if (const QToolButton* button = ToolButton(name)) return button->isEnabled();
    return false;
}

void TfrmMain::InvalidateResults() {
    TDesignVariation* v = currentVariation();
    if (!CurrentProject || !v) return;
    v->Result.reset();
    Program().DataChanged = true;
    for (QToolButton* button : {btnRunSimulation, btnSummaryReport, btnBuildingReport, btnRunFeedback, btnRunHevzo}) {
        button->setEnabled(false);
        // Without this record CommandEnabled would still report the state from before the edit,
        // and a later wait for a program would restore it.
        remember(toolbarStates_, button->objectName().toStdString(), false);
    }
    for (QAction* item : {mnuRunSimulation, mnuReportSummary, mnuReportBuildingData, mnuWindowReport, mnuRunFeedback,
                          mnuRunHevzo}) {
        item->setEnabled(false);
        remember(menuStates_, item->objectName().toStdString(), false);
    }
    // With the flag cleared, the next UpdateCommandStates also finds OK false and does not turn
    // these commands on again before a new check passes.
    v->dvCheckedOK = false;
}

// Unlike InvalidateResults, this keeps the result and touches no widget.
void TfrmMain::MarkDataChanged() {
    TDesignVariation* v = currentVariation();
    if (!CurrentProject || !v) return;
    Program().DataChanged = true;
    v->dvCheckedOK = false;
}

}  // namespace zor
