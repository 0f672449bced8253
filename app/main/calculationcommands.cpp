// The Actions menu's road to a star rating: Check Data validates the open project and writes the
// engine's deck, Run Simulation checks again, runs the engine and shows the rating; the engine's
// error report joins the data-check lists and batch runs write theirs to a file.
#include <QCoreApplication>
#include <cstdio>

#include "building/designvariation.h"
#include "building/project.h"
#include "calculation/calculation.h"
#include "calculation/enginerun.h"
#include "main/mainwindow.h"
#include "main/projectcommands.h"
#include "platform/paths.h"
#include "platform/toolkit.h"
#include "platform/userinterface.h"

namespace zor {

namespace {

std::string engineErrorReportPath() { return ResolvePath(Program().ProgramDirectory + "errorrpt.txt"); }

}  // namespace

void TfrmMain::SetCommandEnabled(const QString& name, bool enabled) {
    if (QAction* item = MenuItem(name)) item->setEnabled(enabled);
    if (QToolButton* button = ToolButton(name)) button->setEnabled(enabled);
    CommandStates& states = name.startsWith(QLatin1String("btn")) ? toolbarStates_ : menuStates_;
    const std::string key = name.toStdString();
    for (CommandState& c : states)
        if (c.Name == key) {
            c.Enabled = enabled;
            return;
        }
    states.push_back({key, enabled, std::nullopt});
}

// ---- Check Data ----

void TfrmMain::BeginDataCheck() {
    ClosePreviewSummary();
    for (const char* name :
         {"btnSummaryReport", "btnBuildingReport", "mnuReportSummary", "mnuReportBuildingData", "mnuWindowReport"})
        SetCommandEnabled(QString::fromLatin1(name), false);
    if (!Hidden() && Databook) Databook->SaveOnExit();
}

void TfrmMain::EndDataCheck(QObject* sender) {
    if (CurrentProject) CurrentProject->HasErrors = !Program().DataCheckMessages.empty();
    if (!Hidden()) ShowDataCheck(sender);
    UpdateCommandStates();
}

void TfrmMain::mnuCheckDataClick(QObject* sender) {
    if (!CurrentProject || !CurrentProject->Current()) return;
    TProject& project = *CurrentProject;
    ProgramContext& p = Program();
    BeginDataCheck();
    if (sender) {
        const CalculationOutcome outcome = CheckData(project);
        // A deck that could not be written leaves no error in the list: say why there is no run.
        if (!outcome.DeckWritten && !outcome.HasErrors() && !outcome.Failure.empty())
            UI().MessageDlg("", outcome.Failure, MsgDlgType::Error, mbOK);
    } else {
        // The save commands only validate: no derived model, no deck, and the variation stays
        // unchecked, so that a run needs a Check Data of its own.
        p.DataCheckMessages.clear();
        p.DataCheckWarnings.clear();
        project.Current()->dvCheckedOK = false;
        project.CheckProject();
    }
    EndDataCheck(sender);
}

// ---- Run Simulation ----

void TfrmMain::mnuRunSimulationClick(QObject* sender) {
    if (!CurrentProject || !CurrentProject->Current()) return;
    TProject& project = *CurrentProject;
    ProgramContext& p = Program();
    const bool hidden = Hidden() || Params().Hidden;
    project.Current()->Result.reset();
    Params().Success = false;
    for (const char* name : {"btnRunFeedback", "mnuRunFeedback", "btnRunHevzo", "mnuRunHevzo"})
        SetCommandEnabled(QString::fromLatin1(name), false);

    // The check, the deck and the engine run in one go: the window waits for the engine without
    // handling its messages, as it always has, so the check's window shows once the run is over.
    BeginDataCheck();
    CalculationOutcome outcome;
    {
        UI().SetBusy(true);
        outcome = RunSimulation(project);
        UI().SetBusy(false);
    }
    EndDataCheck(sender);
    TDesignVariation& variation = *project.Current();
    if (p.DataCheckMessages.empty() && p.DataCheckWarnings.empty() && !hidden && Databook)
        MdiClient->setActiveSubWindow(Databook);
    if (hidden && outcome.HasErrors()) WriteErrorList();
    if (!outcome.DeckWritten) {
        // A deck that could not be written leaves no error in the list: say why there is no run.
        if (!outcome.HasErrors() && !outcome.Failure.empty()) UI().MessageDlg("", outcome.Failure, MsgDlgType::Error, mbOK);
    } else if (!outcome.EngineRun && !DirectoryExists(p.TemperatureDirectory)) {
        // The engine's own failures have been shown by the run; the command states stay as the
        // check left them.
        UI().MessageDlg("", outcome.Failure, MsgDlgType::Error, mbOK);
        return;
    }
    const bool ok = outcome.EngineRun;
    // The windows the check brought forward fill themselves again as they are activated; that
    // happens first, so the rating is what the status line keeps.
    QCoreApplication::processEvents();
    if (ok && variation.dvRatingMode == rmRating && variation.Result) {
        char rating[32];
        std::snprintf(rating, sizeof rating, "%.1f", variation.Result->reStarRating);
        StatusMessages().SetStatusText(0, "Star Rating = " + std::string(rating) + " stars.");
    }
    if (ok) {
        Params().Success = true;
        const DateTimeParts now = Clock::now();
        project.prDateAssessment = ShortDateText(now);
        project.prTimeAssessment = LongTimeText(now).substr(0, 5);
        if (!hidden && Databook) {
            if (Databook->IsPageActive("tbsProject"))
                Databook->ReloadActivePage();
            else if (Databook->IsPageActive("tbsZEHCooling") || Databook->IsPageActive("tbsHeating") ||
                     Databook->IsPageActive("tbsScenario"))
                Databook->pgcDesignChange(sender);
        }
        p.DataChanged = true;
    }

    for (const char* name : {"mnuViewPrintReport", "btnSummaryReport", "mnuReportSummary", "btnBuildingReport",
                             "mnuReportBuildingData", "mnuWindowReport", "mnuRunFeedback", "btnRunFeedback",
                             "mnuRunHevzo", "btnRunHevzo"})
        SetCommandEnabled(QString::fromLatin1(name), ok);
    if (ok) {
        for (const char* name : {"mnuRunFeedback", "btnRunFeedback"})
            SetCommandEnabled(QString::fromLatin1(name), p.ProjectFeedback);
        for (const char* name : {"mnuRunHevzo", "btnRunHevzo"}) SetCommandEnabled(QString::fromLatin1(name), p.ProjectHevzo);
    }
    if (FileExists(engineErrorReportPath())) ReadEngineErrorReport(sender);
    QCoreApplication::processEvents();
}

// ---- the engine's error report and the batch error list ----

void TfrmMain::ReadEngineErrorReport(QObject* sender) {
    ProgramContext& p = Program();
    const std::vector<std::string> lines = EngineErrorReport();
    // The report has a message, the path of the file concerned and a text; a report cut short
    // adds what it has.
    if (!lines.empty()) p.DataCheckMessages.push_back(Trim(lines[0]));
    if (lines.size() >= 2) {
        const std::string name = ExtractFileName(Trim(lines[1]));
        const std::string text = lines.size() >= 3 ? Trim(lines[2]) : std::string();
        p.DataCheckMessages.push_back(text.empty() ? name : name + " " + text);
        if (!name.empty()) {
            const std::string key = LowerCase(name);
            for (auto w = p.DataCheckWarnings.begin(); w != p.DataCheckWarnings.end(); ++w)
                if (LowerCase(*w).find(key) != std::string::npos) {
                    p.DataCheckWarnings.erase(w);
                    break;
                }
        }
    }
    if (!Hidden()) ShowDataCheck(sender);
}

void TfrmMain::WriteErrorList() {
    const std::string path = Program().ProgramDirectory + "ErrorList.txt";
    std::string text;
    const std::vector<std::string>& errors = Program().DataCheckMessages;
    for (std::size_t i = 0; i < errors.size(); ++i) text += std::to_string(i + 1) + "," + errors[i] + "\n";
    try {
        WriteFileAtomically(path, text);
    } catch (const std::exception& e) {
        UI().MessageDlg("", e.what(), MsgDlgType::Error, mbOK);
        return;
    }
    UI().MessageDlg("", "Errors found in loaded xml has been dumped to " + path, MsgDlgType::Information, mbOK);
}

}  // namespace zor
