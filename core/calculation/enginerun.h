#pragma once
// Running the simulation engine on the deck of the current design variation
// (TDesignVariation::ExecuteEngine and RunEngine) and the files around a run. A run goes in three
// steps, so that a window can watch the engine from its event loop while a batch run simply waits
// for it: Prepare, Start and, once the engine has ended, Finish. RunEngine is the three in a row.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/busywhile.h"
#include "platform/process.h"

namespace zor {

class TDesignVariation;
class TProject;

// One engine run of a design variation, the steps of RunEngine one by one.
class EngineRun {
public:
    explicit EngineRun(TDesignVariation& Variation);
    ~EngineRun();
    EngineRun(const EngineRun&) = delete;
    EngineRun& operator=(const EngineRun&) = delete;

    // Everything before the engine starts: the stale annual results deleted, the decks tested for
    // use by another program, the place of the temperature file made ready. False when the run
    // ends here (the variation's result is gone; EngineRunFailure says why).
    bool Prepare();
    // Chooses the engine program and starts it in the program folder with the busy cursor on;
    // false when it is missing or could not start (Finish then reports the failure).
    bool Start();
    // Without blocking: true while the engine runs.
    bool Running();
    // Waits for the engine without a time limit.
    void Wait();
    // Everything after the engine ended: the exit code judged, the deck deleted when asked, the
    // annual results read into a new result, the temperature file moved. What RunEngine returns.
    bool Finish();
    // The engine's exit code as ExecuteEngine gives it (-1: missing or not started).
    int64_t ExitCode() const { return exitCode_; }

private:
    bool Fail(const std::string& Why);

    TDesignVariation& variation_;
    std::string userTemperatures_, engineTemperatures_;
    bool moveTemperatures_ = false;
    ChildProcess engine_;
    std::optional<BusyWhile> busy_;
    int64_t exitCode_ = -1;
};

// Whether the program folder's run may be taken when another holds it: batch runs wait for it,
// the window refuses at once.
enum class RunLockPolicy { Wait, Refuse };

// The program folder's run, from the deck to the results: "scratch", "zorrep.dt2", "errorrpt.txt"
// and the engine's other outputs have fixed names in the folder, so only one run at a time may
// use them. An advisory lock on the folder itself, shared by every program of the system; taken
// again by the same process it only counts (a check inside a run of the same program).
class ProgramFolderRunLock {
public:
    // The lock on Folder, or null when another process holds it and the policy refuses; Why then
    // holds the message to show.
    static std::unique_ptr<ProgramFolderRunLock> Acquire(const std::string& Folder, RunLockPolicy Policy,
                                                         std::string& Why);
    ~ProgramFolderRunLock();
    ProgramFolderRunLock(const ProgramFolderRunLock&) = delete;
    ProgramFolderRunLock& operator=(const ProgramFolderRunLock&) = delete;

private:
    explicit ProgramFolderRunLock(std::string Key) : key_(std::move(Key)) {}
    std::string key_;
};

// The engine program the switches choose, in the program folder: the NFRC variant over the
// thermostat variant over the zero-emission variant over the plain engine. A zero-emission variant
// that is missing is one warning, then the plain engine. The file may be missing.
std::string ChooseEngineProgram();

// The lines of "errorrpt.txt" in the program folder; empty when there is none.
std::vector<std::string> EngineErrorReport();

}  // namespace zor
