#pragma once
// The headless road of a calculation, for the rating program's commands and its batch modes: the
// data check with the preparation and the deck, the engine run, and the rating of a project file
// as a whole. Each step answers with an outcome that the caller shows or prints; the dialogs of
// the steps still go through UI(). Stamping the assessment date, the status line and merging the
// engine's error report into the check's list stay with the caller.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "calculation/enginerun.h"

namespace zor {

class TDesignVariation;
class TProject;

struct CalculationOutcome {
    // The data check's findings after the check, the preparation and the deck.
    std::vector<std::string> Errors;
    std::vector<std::string> Warnings;
    // The deck "scratch" was written for the current variation (the check found no error).
    bool DeckWritten = false;
    // The engine ran and its result is usable (RunEngine returned true).
    bool EngineRun = false;
    // Annual energies, MJ; -9999 when not read (non-rating mode reads none).
    float HeatEnergy = -9999, SenCoolEnergy = -9999, LatCoolEnergy = -9999, TotalEnergy = -9999;
    // Per m² of conditioned floor area, MJ/m², and the same corrected for the house's size.
    float HeatperM2 = -9999, SenCoolperM2 = -9999, LatCoolperM2 = -9999, TotalperM2 = -9999;
    float HeatperM2Adjusted = -9999, SenCoolperM2Adjusted = -9999, LatCoolperM2Adjusted = -9999,
          TotalperM2Adjusted = -9999;
    // The conditioned floor area of the variation, m².
    float ConditionedFloorArea = 0;
    // Stars (0 .. 10); -1 when there is none (non-rating mode, or no run).
    double StarRating = -1;
    // The lines of the engine's error report "errorrpt.txt" when a run left one.
    std::vector<std::string> ErrorReport;
    // Why the step did not reach its end; empty when it did.
    std::string Failure;
    // Another run held the program folder and the policy refused to wait: nothing was done, and
    // Failure is the message to show.
    bool FolderBusy = false;

    bool HasErrors() const { return !Errors.empty(); }
    bool Succeeded() const { return Failure.empty(); }
};

// "Check Data" on the project's current variation: both lists cleared, dvCheckedOK False, the
// check; when it is clean, "errorrpt.txt" deleted, the preparation and, still clean, the deck
// (dvCheckedOK True); the clean-up always. Failure names the first error when there is one. The
// deck is the program folder's: the check holds the folder's run lock (Policy) while it works.
CalculationOutcome CheckData(TProject& Project, RunLockPolicy Policy = RunLockPolicy::Wait);

// "Run Simulation" on the project's current variation in three steps, so that a window can keep
// its event loop turning while the engine runs. The program folder's run lock is held from the
// deck to the results, until the object ends or Release.
class SimulationRun {
public:
    explicit SimulationRun(TProject& Project);
    ~SimulationRun();
    SimulationRun(const SimulationRun&) = delete;
    SimulationRun& operator=(const SimulationRun&) = delete;

    // The program folder's run taken, unless it is held already; false (FolderBusy, Failure the
    // message) when another run holds it and the policy refuses to wait.
    bool Lock(RunLockPolicy Policy);
    // Everything before the engine starts: the program folder's run taken (Lock), the variation's result freed, CheckData, the
    // temperature folder created ("Cannot create " + folder when it cannot be) and the engine
    // run's own preparation. False when no engine is to start: the outcome is then complete.
    bool Prepare(RunLockPolicy Policy);
    // Starts the engine; false when it did not start (Finish reports why).
    bool Start();
    // Without blocking: true while the engine runs.
    bool Running();
    // Waits for the engine without a time limit.
    void Wait();
    // After a Prepare that returned true and once the engine has ended (or did not start): the
    // engine run's end and the new result.
    const CalculationOutcome& Finish();
    const CalculationOutcome& Outcome() const { return outcome_; }
    // Lets the program folder go before the object ends.
    void Release() { lock_.reset(); }

private:
    TProject& project_;
    // The variation the run was prepared for, whatever becomes current meanwhile.
    TDesignVariation* variation_ = nullptr;
    CalculationOutcome outcome_;
    std::unique_ptr<ProgramFolderRunLock> lock_;
    std::unique_ptr<EngineRun> engine_;
};

// The three steps in a row, waiting for the engine (and, by default, for another run of the
// program folder to end): the road of batch modes, zorrate and tests.
CalculationOutcome RunSimulation(TProject& Project, RunLockPolicy Policy = RunLockPolicy::Wait);

// Opens the project file (the caller's libraries loaded), makes the named variation current (empty:
// the one the file keeps current) and runs RunSimulation on it. A file that cannot be opened or an
// unknown variation is a Failure and runs nothing.
CalculationOutcome RateProjectFile(const std::filesystem::path& ProjectFile, const std::string& Variation);

}  // namespace zor
