// zorrate: rates one design variation of a project file without the rating program's windows.
//
//   zorrate [--program-dir DIR] [--variation NAME] PROJECT.PRO
//
// Loads the settings and libraries of the program folder (by default the staged program folder of
// this build), checks the variation, writes the deck, runs the engine of the program folder and
// prints the check's findings, the annual energies and the star rating. Exit code 0 when the
// variation was rated (or, in non-rating mode, simulated), 1 with the reason otherwise. Dialogs of
// the model go to standard error and are answered by the batch policy.
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "building/project.h"
#include "calculation/calculation.h"
#include "config/configuration.h"
#include "config/globals.h"
#include "installmodules.h"
#include "config/startup.h"
#include "platform/paths.h"
#include "platform/toolkit.h"
#include "platform/userinterface.h"

namespace {

constexpr const char* kUsage = "usage: zorrate [--program-dir DIR] [--variation NAME] PROJECT.PRO";

int Refuse(const std::string& Why) {
    std::cerr << "zorrate: " << Why << '\n';
    return 1;
}

std::string Energy(float MJ) { return zor::FormatFixed(MJ, 1); }

void Print(const zor::CalculationOutcome& Outcome) {
    for (const std::string& line : Outcome.Warnings) std::cout << "Warning: " << line << '\n';
    for (const std::string& line : Outcome.Errors) std::cout << "Error: " << line << '\n';
    for (const std::string& line : Outcome.ErrorReport) std::cout << "Engine: " << line << '\n';
    if (!Outcome.EngineRun) return;
    if (Outcome.HeatEnergy == -9999) {
        std::cout << "Non-rating run: no annual energies are read.\n";
        return;
    }
    std::cout << "Conditioned floor area " << zor::FormatFixed(Outcome.ConditionedFloorArea, 1) << " m2\n"
              << "Heating " << Energy(Outcome.HeatEnergy) << " MJ, sensible cooling " << Energy(Outcome.SenCoolEnergy)
              << " MJ, latent cooling " << Energy(Outcome.LatCoolEnergy) << " MJ, total "
              << Energy(Outcome.TotalEnergy) << " MJ\n"
              << "Per m2: heating " << Energy(Outcome.HeatperM2) << ", sensible cooling "
              << Energy(Outcome.SenCoolperM2) << ", latent cooling " << Energy(Outcome.LatCoolperM2) << ", total "
              << Energy(Outcome.TotalperM2) << " MJ/m2\n"
              << "Corrected per m2: heating " << Energy(Outcome.HeatperM2Adjusted) << ", sensible cooling "
              << Energy(Outcome.SenCoolperM2Adjusted) << ", latent cooling " << Energy(Outcome.LatCoolperM2Adjusted)
              << ", total " << Energy(Outcome.TotalperM2Adjusted) << " MJ/m2\n";
    if (Outcome.StarRating >= 0)
        std::cout << "Star Rating = " << zor::FormatFixed(static_cast<float>(Outcome.StarRating), 1) << " stars.\n";
}

}  // namespace

int main(int argc, char** argv) {
    std::string programDir = ZOR_PROGRAM_DIR, variation, projectFile;
    const std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if ((a == "--program-dir" || a == "--variation") && i + 1 < args.size()) {
            (a == "--program-dir" ? programDir : variation) = args[++i];
        } else if (a == "--help" || a == "-h") {
            std::cout << kUsage << '\n';
            return 0;
        } else if (!a.empty() && a[0] != '-' && projectFile.empty()) {
            projectFile = a;
        } else {
            return Refuse(std::string(kUsage));
        }
    }
    if (projectFile.empty()) return Refuse(kUsage);
    if (!zor::DirectoryExists(programDir)) return Refuse("no program folder " + programDir);

    // The project may be named relative to where zorrate was started.
    std::error_code error;
    const std::filesystem::path project = std::filesystem::absolute(projectFile, error);
    zor::Program();
    zor::InstallModules();
    zor::BatchUserInterface batch;
    zor::SetUserInterface(&batch);
    int code = 1;
    try {
        zor::InitializeConfiguration(zor::IncludeTrailingPathDelimiter(
            std::filesystem::absolute(programDir, error).lexically_normal().string()));
        zor::ProgramContext& p = zor::Program();
        zor::WindowPlacement placement;
        if (p.Configuration) p.Configuration->LoadSettings(placement);
        if (p.SpecialConfig) p.SpecialConfig->Load();
        zor::LoadProgramLibraries();
        p.ExpiredLibraries.clear();

        const zor::CalculationOutcome outcome = zor::RateProjectFile(error ? std::filesystem::path(projectFile) : project, variation);
        std::cout << "Project " << projectFile << (variation.empty() ? std::string() : ", variation " + variation)
                  << '\n';
        Print(outcome);
        code = outcome.Succeeded() && outcome.EngineRun ? 0 : Refuse(outcome.Failure.empty() ? "no rating" : outcome.Failure);
    } catch (const std::exception& e) {
        code = Refuse(e.what());
    }
    zor::SetUserInterface(nullptr);
    return code;
}
