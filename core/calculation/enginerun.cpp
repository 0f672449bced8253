// The engine run: the engine program chosen by the switches runs on the deck in the program folder,
// and its annual results become the design variation's result.
#include "calculation/enginerun.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>

#include "building/designvariation.h"
#include "building/project.h"
#include "config/deckcontext.h"
#include "config/configuration.h"
#include "config/globals.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/textencoding.h"
#include "platform/toolkit.h"
#include "platform/userinterface.h"

namespace zor {

namespace fs = std::filesystem;

namespace {

void ShowError(const std::string& Message) { UI().MessageDlg("", Message, MsgDlgType::Error, mbOK); }

std::string ProgramFile(const std::string& Name) { return ResolvePath(Program().ProgramDirectory + Name); }

// Moves the finished temperature file into the user's folder: a rename, or across file systems a
// copy to a temporary name beside the target renamed over it, so a half-copied file never stands
// under the target's name. Empty on success, else why it failed.
std::string MoveFile(const std::string& From, const std::string& To) {
    std::error_code error;
    fs::rename(From, To, error);
    if (!error) return std::string();
    if (error != std::errc::cross_device_link) return error.message();
    const std::string temporary = To + ".part";
    fs::copy_file(From, temporary, fs::copy_options::overwrite_existing, error);
    if (!error) fs::rename(temporary, To, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return error.message();
    }
    fs::remove(From, error);
    return std::string();
}

bool NonEmptyFile(const std::string& Path) {
    std::error_code error;
    return FileExists(Path) && fs::file_size(Path, error) > 0 && !error;
}

}  // namespace

std::string ChooseEngineProgram() {
    const ProgramContext& p = Program();
    const std::string folder = p.ProgramDirectory;
    if (p.NFRCGlazing) return folder + "KelvraEngineNFRC";
    if (p.UsingThermostat) return folder + "KelvraEngineTStat";
    if (p.ProjectHevzo) {
        const std::string variant = folder + "KelvraEngineZEH";
        if (!ResolveProgramFile(variant).empty()) return variant;
        UI().MessageDlg("",
                        variant + " is missing!\rSimulation is run without weekend profile for heating && Cooling",
                        MsgDlgType::Warning, mbOK);
    }
    return folder + "KelvraEngine";
}

std::vector<std::string> EngineErrorReport() {
    const std::string path = ProgramFile("errorrpt.txt");
    if (!FileExists(path)) return {};
    try {
        return ReadTextLines(path);
    } catch (const std::exception& e) {
        return {e.what()};
    }
}

namespace {

// The engine program chosen by the switches, started in the program folder; false (with the error
// dialog when the program is missing) when it did not start.
bool StartChosenEngine(TDesignVariation& Variation, ChildProcess& Engine) {
    const std::string program = ChooseEngineProgram();
    if (ResolveProgramFile(program).empty()) {
        Variation.EngineRunFailure = program + " is missing!";
        ShowError(Variation.EngineRunFailure);
        return false;
    }
    return Engine.Start({program}, Program().ProgramDirectory);
}

}  // namespace

int64_t TDesignVariation::ExecuteEngine(int ShowMode) {
    (void)ShowMode;
    BusyWhile busy;
    ChildProcess engine;
    if (!StartChosenEngine(*this, engine)) return -1;
    engine.Wait();
    return engine.ExitCode();
}

bool TDesignVariation::RunEngine() {
    EngineRun run(*this);
    if (!run.Prepare()) return false;
    if (run.Start()) run.Wait();
    return run.Finish();
}

// ---- the run in three steps ----

EngineRun::EngineRun(TDesignVariation& Variation) : variation_(Variation) {}

// A run dropped while its engine still runs (the window destroyed) ends the engine with it.
EngineRun::~EngineRun() = default;

bool EngineRun::Fail(const std::string& Why) {
    variation_.EngineRunFailure = Why;
    variation_.Result.reset();
    return false;
}

bool EngineRun::Prepare() {
    variation_.EngineRunFailure.clear();

    // A stale result must never be read as this run's.
    const std::string results = ProgramFile("zorrep.dt2");
    std::error_code error;
    if (FileExists(results)) fs::remove(results, error);

    for (const auto& [deck, text] : {std::pair{ScratchFileName(), "scratch is not available. In use by another application?"},
                                     std::pair{Scratch2FileName(), "scratch2 is not available. In use by another application?"}}) {
        if (deck == Scratch2FileName() && !Program().Scratch2Enabled) continue;
        if (IsFileAvailable(deck)) continue;
        UI().MessageDlg("", text, MsgDlgType::Information, mbOK);
        return Fail(text);
    }

    // The engine writes its outputs only inside the program folder: a temperature file the user
    // keeps elsewhere is written there first and moved after the run.
    const TProject& project = OwningProject(variation_, "TDesignVariation.RunEngine");
    userTemperatures_ = UserTemperatureFile(project);
    engineTemperatures_ = EngineTemperatureFile(userTemperatures_);
    moveTemperatures_ = ResolvePath(userTemperatures_) != ResolvePath(engineTemperatures_);
    if (moveTemperatures_) {
        ForceFolder(ExtractFilePath(engineTemperatures_));
        fs::remove(ResolvePath(engineTemperatures_), error);
    }
    return true;
}

bool EngineRun::Start() {
    busy_.emplace();
    if (StartChosenEngine(variation_, engine_)) return true;
    exitCode_ = -1;
    busy_.reset();
    return false;
}

bool EngineRun::Running() {
    if (engine_.Running() && engine_.Poll()) return true;
    exitCode_ = engine_.ExitCode();
    busy_.reset();
    return false;
}

void EngineRun::Wait() {
    engine_.Wait();
    exitCode_ = engine_.ExitCode();
    busy_.reset();
}

bool EngineRun::Finish() {
    if (engine_.Running()) Wait();
    busy_.reset();
    const int64_t code = exitCode_;
    variation_.Result.reset();
    if (code != 0) {
        ShowError("Error executing Kelvra Engine");
        return Fail(variation_.EngineRunFailure.empty()
                        ? "Error executing Kelvra Engine (exit code " + std::to_string(code) + ")"
                        : variation_.EngineRunFailure);
    }

    std::error_code error;
    if (variation_.dvDeleteScratch) {
        const std::string deck = ResolvePath(ScratchFileName());
        if (FileExists(deck) && !fs::remove(deck, error)) ShowError("Cannot delete scratch file.");
    }

    // The engine ends with 0 also when it stopped on bad input: only a run that left its annual
    // results and no error report succeeded, in either mode.
    const std::vector<std::string> report = EngineErrorReport();
    if (!report.empty() || FileExists(ProgramFile("errorrpt.txt")))
        return Fail("The engine stopped: " + (report.empty() ? std::string("errorrpt.txt") : Trim(report.front())));

    const std::string results = ProgramFile("zorrep.dt2");
    variation_.Result = TResult::make(&variation_, true);
    if (!variation_.IsRatingMode()) {
        if (!NonEmptyFile(results)) {
            ShowError("Error executing Kelvra Engine");
            return Fail("The engine wrote no annual results");
        }
        variation_.Result->reStarRating = -1;
    } else {
        bool rated = false;
        std::string why = "Error executing Kelvra Engine - Stars not OK";
        try {
            rated = variation_.Result->ReadResults(variation_.ConditionedFloorArea);
        } catch (const std::exception& e) {
            why = e.what();
        }
        if (!rated) {
            ShowError("Error executing Kelvra Engine - Stars not OK");
            return Fail(why);
        }
    }

    if (moveTemperatures_ && FileExists(engineTemperatures_)) {
        const std::string target = ResolvePath(userTemperatures_);
        const std::string why = MoveFile(ResolvePath(engineTemperatures_), target);
        if (!why.empty())
            ShowError("Cannot move the temperature file " + engineTemperatures_ + " to " + target + ": " + why);
    }
    return true;
}

// ---- one run per program folder ----

namespace {

struct HeldRunLock {
    int fd = -1;
    int count = 0;
};

std::mutex& RunLocksMutex() {
    static std::mutex m;
    return m;
}

std::map<std::string, HeldRunLock>& HeldRunLocks() {
    static std::map<std::string, HeldRunLock> held;
    return held;
}

}  // namespace

std::unique_ptr<ProgramFolderRunLock> ProgramFolderRunLock::Acquire(const std::string& Folder, RunLockPolicy Policy,
                                                                     std::string& Why) {
    std::error_code error;
    const fs::path canonical = fs::canonical(ResolvePath(Folder), error);
    const std::string key = error ? NormalPath(Folder).string() : canonical.string();
    std::lock_guard<std::mutex> guard(RunLocksMutex());
    HeldRunLock& held = HeldRunLocks()[key];
    if (held.count > 0) {
        ++held.count;
        return std::unique_ptr<ProgramFolderRunLock>(new ProgramFolderRunLock(key));
    }
    // The descriptor must not pass to the engine or any other child: the lock would outlive the run.
    const int fd = ::open(key.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        for (;;) {
            if (::flock(fd, LOCK_EX | (Policy == RunLockPolicy::Refuse ? LOCK_NB : 0)) == 0) break;
            if (errno == EINTR) continue;
            if (errno == EWOULDBLOCK) {
                ::close(fd);
                HeldRunLocks().erase(key);
                Why = "Another simulation is running in the program folder " + Folder +
                      ". Try again when it has finished.";
                return nullptr;
            }
            // A file system without locks: the run goes on as it did before there were any.
            break;
        }
    }
    // A folder that cannot be opened is reported by the run itself, where it is used.
    held.fd = fd;
    held.count = 1;
    return std::unique_ptr<ProgramFolderRunLock>(new ProgramFolderRunLock(key));
}

ProgramFolderRunLock::~ProgramFolderRunLock() {
    std::lock_guard<std::mutex> guard(RunLocksMutex());
    auto found = HeldRunLocks().find(key_);
    if (found == HeldRunLocks().end() || --found->second.count > 0) return;
    if (found->second.fd >= 0) ::close(found->second.fd);
    HeldRunLocks().erase(found);
}

}  // namespace zor
