// The engine run: the engine program chosen by the switches runs on the deck in the program folder,
// and its annual results become the design variation's result.
#include "calculation/enginerun.h"

#include <filesystem>
#include <system_error>

#include "building/designvariation.h"
#include "building/project.h"
#include "calculation/deck.h"
#include "config/configuration.h"
#include "config/globals.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/toolkit.h"
#include "platform/userinterface.h"
#include "reports/fullreport.h"

namespace zor {

namespace fs = std::filesystem;

namespace {

void ShowError(const std::string& Message) { UI().MessageDlg("", Message, MsgDlgType::Error, mbOK); }

std::string ProgramFile(const std::string& Name) { return ResolvePath(Program().ProgramDirectory + Name); }

// The path made absolute and free of "." and ".." without touching the disk.
fs::path Normal(const std::string& Path) {
    std::error_code error;
    fs::path p = fs::absolute(fs::path(ToSlashes(Path)), error);
    return (error ? fs::path(ToSlashes(Path)) : p).lexically_normal();
}

bool InsideFolder(const std::string& File, const std::string& Folder) {
    const fs::path file = Normal(File), folder = Normal(Folder);
    const fs::path relative = file.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != ".." && relative.is_relative();
}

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

std::string UserTemperatureFile(const TProject& Project) {
    const ProgramContext& p = Program();
    const bool temperatures = !p.Configuration || p.Configuration->WriteTemperatureFile;
    return temperatures ? Project.prTemperatureFile : p.TemperatureDirectory + "temps.tem";
}

std::string EngineTemperatureFile(const std::string& UserFile) {
    const std::string& program = Program().ProgramDirectory;
    if (UserFile.empty() || !fs::path(ToSlashes(UserFile)).is_absolute() || InsideFolder(UserFile, program))
        return UserFile;
    return IncludeTrailingPathDelimiter(program) + "Temperatures/" + ExtractFileName(UserFile);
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

int64_t TDesignVariation::ExecuteEngine(int ShowMode) {
    UI().SetBusy(true);
    struct Idle {
        ~Idle() { UI().SetBusy(false); }
    } idle;
    const std::string program = ChooseEngineProgram();
    if (ResolveProgramFile(program).empty()) {
        EngineRunFailure = program + " is missing!";
        ShowError(EngineRunFailure);
        return -1;
    }
    return StartProcessAndWait(program, ShowMode, Program().ProgramDirectory);
}

bool TDesignVariation::RunEngine() {
    EngineRunFailure.clear();
    const auto fail = [this](const std::string& Why) {
        EngineRunFailure = Why;
        Result.reset();
        return false;
    };

    // A stale result must never be read as this run's.
    const std::string results = ProgramFile("zorrep.dt2");
    std::error_code error;
    if (FileExists(results)) fs::remove(results, error);

    for (const auto& [deck, text] : {std::pair{ScratchFileName(), "scratch is not available. In use by another application?"},
                                     std::pair{Scratch2FileName(), "scratch2 is not available. In use by another application?"}}) {
        if (deck == Scratch2FileName() && !Program().Scratch2Enabled) continue;
        if (IsFileAvailable(deck)) continue;
        UI().MessageDlg("", text, MsgDlgType::Information, mbOK);
        return fail(text);
    }

    // The engine writes its outputs only inside the program folder: a temperature file the user
    // keeps elsewhere is written there first and moved after the run.
    const TProject& project = OwningProject(*this, "TDesignVariation.RunEngine");
    const std::string userTemperatures = UserTemperatureFile(project);
    const std::string engineTemperatures = EngineTemperatureFile(userTemperatures);
    const bool moveTemperatures = ResolvePath(userTemperatures) != ResolvePath(engineTemperatures);
    if (moveTemperatures) {
        ForceFolder(ExtractFilePath(engineTemperatures));
        fs::remove(ResolvePath(engineTemperatures), error);
    }

    const int64_t code = ExecuteEngine(1);
    Result.reset();
    if (code != 0) {
        ShowError("Error executing Kelvra Engine");
        return fail(EngineRunFailure.empty() ? "Error executing Kelvra Engine (exit code " + std::to_string(code) + ")"
                                             : EngineRunFailure);
    }

    if (dvDeleteScratch) {
        const std::string deck = ResolvePath(ScratchFileName());
        if (FileExists(deck) && !fs::remove(deck, error)) ShowError("Cannot delete scratch file.");
    }

    // The engine ends with 0 also when it stopped on bad input: only a run that left its annual
    // results and no error report succeeded, in either mode.
    const std::vector<std::string> report = EngineErrorReport();
    if (!report.empty() || FileExists(ProgramFile("errorrpt.txt")))
        return fail("The engine stopped: " + (report.empty() ? std::string("errorrpt.txt") : Trim(report.front())));

    Result = TResult::make(this, true);
    if (!IsRatingMode()) {
        if (!NonEmptyFile(results)) {
            ShowError("Error executing Kelvra Engine");
            return fail("The engine wrote no annual results");
        }
        Result->reStarRating = -1;
    } else {
        bool rated = false;
        std::string why = "Error executing Kelvra Engine - Stars not OK";
        try {
            rated = Result->ReadResults(ConditionedFloorArea);
        } catch (const std::exception& e) {
            why = e.what();
        }
        if (!rated) {
            ShowError("Error executing Kelvra Engine - Stars not OK");
            return fail(why);
        }
    }

    if (moveTemperatures && FileExists(engineTemperatures)) {
        const std::string target = ResolvePath(userTemperatures);
        const std::string why = MoveFile(ResolvePath(engineTemperatures), target);
        if (!why.empty())
            ShowError("Cannot move the temperature file " + engineTemperatures + " to " + target + ": " + why);
    }
    return true;
}

}  // namespace zor
