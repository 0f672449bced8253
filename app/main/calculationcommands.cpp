// The Actions menu's road to a star rating: Check Data validates the open project and writes the
// engine's deck, Run Simulation checks again, runs the engine and shows the rating; the engine's
// error report joins the data-check lists and batch runs write theirs to a file. The window waits
// for the engine with its event loop turning; batch runs wait for it outright.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "building/designvariation.h"
#include "building/project.h"
#include "calculation/calculation.h"
#include "calculation/enginerun.h"
#include "main/mainwindow.h"
#include "main/projectcommands.h"
#include "platform/errors.h"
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
    // The deck is the program folder's: not while the window runs the engine or the mapper on it.
    if (WaitingForChild()) return;
    TProject& project = *CurrentProject;
    ProgramContext& p = Program();
    const bool hidden = Hidden() || Params().Hidden;
    // Nor while another program runs on it: the window says so rather than wait.
    std::unique_ptr<ProgramFolderRunLock> lock;
    if (sender) {
        std::string why;
        lock = ProgramFolderRunLock::Acquire(p.ProgramDirectory, hidden ? RunLockPolicy::Wait : RunLockPolicy::Refuse, why);
        if (!lock) {
            UI().MessageDlg("", why, MsgDlgType::Information, mbOK);
            return;
        }
    }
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

// ---- a program the window waits for ----

struct TfrmMain::ChildWait {
    std::unique_ptr<QTimer> timer;
    std::function<bool()> running;
    std::function<void()> ended;
    QString activity;
    QElapsedTimer clock;
    qint64 secondsShown = -1;
    QString statusText;
    std::vector<std::pair<QString, bool>> commands;
    std::vector<std::pair<QPointer<QAction>, bool>> recentItems;
    QPointer<QWidget> databook;
    bool databookEnabled = true;
};

void TfrmMain::ChildWaitEnd::operator()(ChildWait* wait) const {
    // A window destroyed while it waits gives the cursor back; the run's end is dropped with it
    // (its child program is ended).
    if (wait->ended) UI().SetBusy(false);
    // From the watch's own tick the timer is still delivering its signal: it goes once that is over.
    if (wait->timer) wait->timer.release()->deleteLater();
    delete wait;
}

void TfrmMain::WaitForChild(const QString& Activity, std::function<bool()> Running, std::function<void()> Ended) {
    if (childWait_) throw InternalError("Internal error: TfrmMain.WaitForChild - a program is waited for already");
    std::unique_ptr<ChildWait, ChildWaitEnd> wait(new ChildWait);
    wait->running = std::move(Running);
    wait->ended = std::move(Ended);
    wait->activity = Activity;
    wait->clock.start();
    wait->statusText = StatusLine->PanelText(0);
    for (std::string_view name : CommandsHeldWhileChildRuns()) {
        const QString command = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
        if (!MenuItem(command) && !ToolButton(command)) continue;
        wait->commands.emplace_back(command, CommandEnabled(command));
        SetCommandEnabled(command, false);
    }
    for (QAction* item : recentItems_) {
        wait->recentItems.emplace_back(item, item->isEnabled());
        item->setEnabled(false);
    }
    if (Databook) {
        wait->databook = Databook.data();
        wait->databookEnabled = Databook->isEnabled();
        Databook->setEnabled(false);
    }
    UI().SetBusy(true);
    wait->timer = std::make_unique<QTimer>();
    wait->timer->setInterval(25);
    connect(wait->timer.get(), &QTimer::timeout, this, &TfrmMain::ChildWaitTick);
    childWait_ = std::move(wait);
    ChildWaitTick();
    if (childWait_) childWait_->timer->start();
}

void TfrmMain::ChildWaitTick() {
    if (!childWait_) return;
    ChildWait& wait = *childWait_;
    if (wait.running()) {
        const qint64 seconds = wait.clock.elapsed() / 1000;
        if (seconds != wait.secondsShown) {
            wait.secondsShown = seconds;
            StatusLine->SetPanelText(0, wait.activity + QStringLiteral(" (%1 s)").arg(seconds));
        }
        return;
    }
    wait.timer->stop();
    UI().SetBusy(false);
    StatusLine->SetPanelText(0, wait.statusText);
    for (const auto& [command, enabled] : wait.commands) SetCommandEnabled(command, enabled);
    for (const auto& [item, enabled] : wait.recentItems)
        if (item) item->setEnabled(enabled);
    if (wait.databook) wait.databook->setEnabled(wait.databookEnabled);
    std::function<void()> ended;
    ended.swap(wait.ended);
    childWait_.reset();
    // The end runs from the event loop, which an exception must not reach: it is shown in an error
    // box, as the failure of any command is.
    try {
        ended();
    } catch (const std::exception& e) {
        UI().MessageDlg("", e.what(), MsgDlgType::Error, mbOK);
    }
    if (closeAfterChild_) {
        closeAfterChild_ = false;
        QMetaObject::invokeMethod(this, [this] { close(); }, Qt::QueuedConnection);
    }
}

bool TfrmMain::PutOffCloseForChild() {
    if (!childWait_) return false;
    closeAfterChild_ = true;
    return true;
}

// ---- Run Simulation ----

void TfrmMain::mnuRunSimulationClick(QObject* sender) {
    if (!CurrentProject || !CurrentProject->Current()) return;
    // The command is disabled while a program runs for the window; asked for all the same, it is
    // refused.
    if (WaitingForChild()) return;
    TProject& project = *CurrentProject;
    ProgramContext& p = Program();
    const bool hidden = Hidden() || Params().Hidden;
    // A batch run waits for another run of the program folder to end; the window says so at once.
    const RunLockPolicy policy = hidden ? RunLockPolicy::Wait : RunLockPolicy::Refuse;
    auto run = std::make_shared<SimulationRun>(project);
    if (!run->Lock(policy)) {
        UI().MessageDlg("", run->Outcome().Failure, MsgDlgType::Information, mbOK);
        return;
    }
    project.Current()->Result.reset();
    Params().Success = false;
    for (const char* name : {"btnRunFeedback", "mnuRunFeedback", "btnRunHevzo", "mnuRunHevzo"})
        SetCommandEnabled(QString::fromLatin1(name), false);

    BeginDataCheck();
    const bool prepared = run->Prepare(policy);
    EndDataCheck(sender);
    if (p.DataCheckMessages.empty() && p.DataCheckWarnings.empty() && !hidden && Databook)
        MdiClient->setActiveSubWindow(Databook);
    if (hidden && run->Outcome().HasErrors()) WriteErrorList();
    if (prepared && run->Start()) {
        if (hidden) {
            run->Wait();
        } else {
            // The window stays live while the engine runs: the run ends from the event loop.
            QPointer<QObject> from(sender);
            WaitForChild(
                QStringLiteral("The simulation engine is running"), [run] { return run->Running(); },
                [this, run, from] {
                    EndRunSimulation(from.data(), run->Finish());
                });
            return;
        }
    }
    if (prepared) run->Finish();
    EndRunSimulation(sender, run->Outcome());
}

void TfrmMain::EndRunSimulation(QObject* sender, const CalculationOutcome& outcome) {
    ProgramContext& p = Program();
    const bool hidden = Hidden() || Params().Hidden;
    if (!CurrentProject || !CurrentProject->Current()) return;
    TProject& project = *CurrentProject;
    TDesignVariation& variation = *project.Current();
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
