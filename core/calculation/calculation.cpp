// The headless road of a calculation: check, preparation and deck; the engine run; a project file
// rated as a whole.
#include "calculation/calculation.h"

#include <filesystem>
#include <system_error>

#include "building/designvariation.h"
#include "building/project.h"
#include "calculation/enginerun.h"
#include "calculation/prepare.h"
#include "config/globals.h"
#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/toolkit.h"

namespace zor {

namespace {

// Copies the program-wide lists into the outcome. A Failure already set, such as an exception's
// text, is kept; otherwise the first error takes its place, so findings alone make Succeeded()
// false.
void TakeLists(CalculationOutcome& Outcome) {
    Outcome.Errors = Program().DataCheckMessages;
    Outcome.Warnings = Program().DataCheckWarnings;
    if (Outcome.Failure.empty() && !Outcome.Errors.empty()) Outcome.Failure = Outcome.Errors.front();
}

void TakeResult(CalculationOutcome& Outcome, const TDesignVariation& Variation) {
    Outcome.ConditionedFloorArea = Variation.ConditionedFloorArea;
    const TResult* r = Variation.Result.get();
    // The floor area is copied before this return, so a variation without a result still reports
    // it while the energies and stars keep the outcome's defaults.
    if (!r) return;
    Outcome.HeatEnergy = r->reHeatEnergy;
    Outcome.SenCoolEnergy = r->reSenCoolEnergy;
    Outcome.LatCoolEnergy = r->reLatCoolEnergy;
    Outcome.TotalEnergy = r->reTotalEnergy;
    Outcome.HeatperM2 = r->reHeatperM2;
    Outcome.SenCoolperM2 = r->reSenCoolperM2;
    Outcome.LatCoolperM2 = r->reLatCoolperM2;
    Outcome.TotalperM2 = r->reTotalperM2;
    Outcome.HeatperM2Adjusted = r->reHeatperM2Adjusted;
    Outcome.SenCoolperM2Adjusted = r->reSenCoolperM2Adjusted;
    Outcome.LatCoolperM2Adjusted = r->reLatCoolperM2Adjusted;
    Outcome.TotalperM2Adjusted = r->reTotalperM2Adjusted;
    // Folds every negative rating into the single value -1, so a stored -9999 comes out as -1.
    Outcome.StarRating = r->reStarRating < 0 ? -1 : r->reStarRating;
}

// Keeps the program's current variation as it was when the road began, also when the project that
// a file was opened into is gone again.
class CurrentVariationKept {
public:
    CurrentVariationKept() : kept_(CurrentDV()) {}
    ~CurrentVariationKept() { CurrentDV() = kept_; }
    CurrentVariationKept(const CurrentVariationKept&) = delete;
    CurrentVariationKept& operator=(const CurrentVariationKept&) = delete;

private:
    // Not owned: the variation must still exist when the destructor puts the pointer back.
    TDesignVariation* kept_;
};

}  // namespace

CalculationOutcome CheckData(TProject& Project, RunLockPolicy Policy) {
    CalculationOutcome outcome;
    TDesignVariation* dv = Project.Current();
    if (!dv) {
        outcome.Failure = "The project has no design variation.";
        return outcome;
    }
    ProgramContext& program = Program();
    const std::unique_ptr<ProgramFolderRunLock> lock =
        ProgramFolderRunLock::Acquire(program.ProgramDirectory, Policy, outcome.Failure);
    if (!lock) {
        outcome.FolderBusy = true;
        return outcome;
    }
    // Done only once the lock is held: a busy folder returns above with the lists and dvCheckedOK
    // of the last check untouched.
    FreeDataCheckLists();
    dv->dvCheckedOK = false;
    try {
        Project.CheckProject();
        if (program.DataCheckMessages.empty()) {
            // A report left by an earlier run must not be taken for this calculation's.
            std::error_code error;
            const std::string report = ResolvePath(program.ProgramDirectory + "errorrpt.txt");
            if (FileExists(report)) std::filesystem::remove(report, error);
            // Constructed before the preparation so that its destructor runs on every way out of
            // this block: after WriteScratch has finished, and also when the preparation or the
            // deck throws.
            CalculationCleanup cleanup(*dv);
            dv->PrepareCalculation();
            // The list is tested again because the preparation reports its findings there too; any
            // error keeps the deck from being written.
            if (program.DataCheckMessages.empty()) {
                dv->dvCheckedOK = true;
                Project.WriteScratch();
            }
        }
    } catch (const std::exception& e) {
        outcome.Failure = e.what();
    }
    // The deck writer adds the fields and counts the engine cannot take to the errors.
    dv->dvCheckedOK = dv->dvCheckedOK && program.DataCheckMessages.empty() && outcome.Failure.empty();
    outcome.DeckWritten = dv->dvCheckedOK;
    TakeLists(outcome);
    return outcome;
}

SimulationRun::SimulationRun(TProject& Project) : project_(Project) {}

// The engine (still running when the window is destroyed) ends before the folder is let go.
SimulationRun::~SimulationRun() {
    engine_.reset();
    lock_.reset();
}

bool SimulationRun::Lock(RunLockPolicy Policy) {
    // A window may take the lock itself and call Prepare afterwards: the second call succeeds at
    // once and leaves outcome_ as it is.
    if (lock_) return true;
    outcome_ = CalculationOutcome();
    lock_ = ProgramFolderRunLock::Acquire(Program().ProgramDirectory, Policy, outcome_.Failure);
    outcome_.FolderBusy = !lock_;
    return lock_ != nullptr;
}

bool SimulationRun::Prepare(RunLockPolicy Policy) {
    if (!Lock(Policy)) return false;
    TDesignVariation* dv = project_.Current();
    // Freed before the check, so that a run which stops early leaves no old result to be taken for
    // its own. Without a current variation, CheckData reports the failure.
    if (dv) dv->Result.reset();
    // CheckData acquires the folder's lock again while lock_ holds it, so Acquire has to accept a
    // second lock from the same process. The assignment replaces the whole outcome, including
    // anything Lock had put there.
    outcome_ = CheckData(project_, Policy);
    if (!outcome_.Succeeded() || !outcome_.DeckWritten) return false;

    const std::string& folder = Program().TemperatureDirectory;
    if (!DirectoryExists(folder) && !ForceFolder(folder)) {
        outcome_.Failure = "Cannot create " + folder;
        return false;
    }
    variation_ = dv;
    // engine_ stays set even when its own Prepare fails, so the "nothing prepared" tests in Start
    // and Finish do not catch that case; the caller must heed the false returned below.
    engine_ = std::make_unique<EngineRun>(*dv);
    if (engine_->Prepare()) return true;
    // Finish is not called after a false return, so the reason, the report and the floor area are
    // gathered here.
    outcome_.Failure = dv->EngineRunFailure;
    outcome_.ErrorReport = EngineErrorReport();
    TakeResult(outcome_, *dv);
    return false;
}

bool SimulationRun::Start() {
    if (!engine_) throw InternalError("Internal error: SimulationRun.Start - nothing prepared");
    return engine_->Start();
}

// Without an engine the answer is false, so polling before Prepare is allowed.
bool SimulationRun::Running() { return engine_ && engine_->Running(); }

void SimulationRun::Wait() {
    if (engine_) engine_->Wait();
}

const CalculationOutcome& SimulationRun::Finish() {
    if (!engine_) throw InternalError("Internal error: SimulationRun.Finish - nothing prepared");
    // The remembered variation, not the project's current one, receives the reading: the user may
    // have switched while the engine ran.
    TDesignVariation* dv = variation_;
    outcome_.EngineRun = engine_->Finish();
    if (!outcome_.EngineRun) outcome_.Failure = dv->EngineRunFailure;
    outcome_.ErrorReport = EngineErrorReport();
    TakeResult(outcome_, *dv);
    return outcome_;
}

CalculationOutcome RunSimulation(TProject& Project, RunLockPolicy Policy) {
    SimulationRun run(Project);
    if (run.Prepare(Policy)) {
        // Wait is only for an engine that started, but Finish follows in both cases, because it is
        // what brings the reason for a failed start into the outcome.
        if (run.Start()) run.Wait();
        run.Finish();
    }
    return run.Outcome();
}

CalculationOutcome RateProjectFile(const std::filesystem::path& ProjectFile, const std::string& Variation) {
    CalculationOutcome outcome;
    // Declared before project and therefore destroyed after it, so the old pointer is put back
    // once the opened project is gone.
    CurrentVariationKept kept;
    std::unique_ptr<TProject> project;
    try {
        project = OpenProjectFile(ProjectFile.string());
    } catch (const std::exception& e) {
        outcome.Failure = e.what();
        return outcome;
    }
    if (!Variation.empty()) {
        // The search runs to the end, so the last of several equal names wins: for A, B, B the
        // name B gives index 2. -1 means that none matched.
        int index = -1;
        for (int i = 0; i < project->DesignVariations->GetCount(); ++i)
            if (project->DesignVariations->GetItem(i)->boName == Variation) index = i;
        if (index < 0) {
            outcome.Failure = "The project " + ProjectFile.string() + " has no design variation \"" + Variation + "\".";
            return outcome;
        }
        project->SetCurrentDV(index);
    }
    TDesignVariation* dv = project->Current();
    if (!dv) {
        outcome.Failure = "The project " + ProjectFile.string() + " has no design variation.";
        return outcome;
    }
    // As the rating program does after opening a file: the partitions numbered for the current
    // variation's zones and the climate zone handed to every variation again.
    dv->InternalWalls->NumberPartitions();
    dv->FloorCeilings->NumberPartitions();
    project->SetprClimateZone(project->prClimateZone);
    // The outcome holds copies only, so it outlives the project, which is freed on return.
    return RunSimulation(*project);
}

}  // namespace zor
