// The project file and the libraries a project needs before it can be opened.
#include "building/designvariation.h"
#include "building/maxopenable.h"
#include "building/project.h"
#include "config/configuration.h"
#include "constructions/glazedconstruction.h"
#include "constructions/material.h"
#include "constructions/windowlibrary.h"
#include "platform/paths.h"
#include "reference/climatezones.h"
#include "reference/colours.h"
#include "reference/postcodes.h"
#include "reference/referencetables.h"

namespace zor {

void SaveProjectFile(TProject& Project, const std::string& FileName) {
    const std::string previous = Project.FileName;
    Project.FileName = FileName;
    try {
        MemoryStream stream;
        Project.WriteToStream(stream, true);
        WriteFileAtomically(FileName, stream.BytesAsString());
    } catch (...) {
        Project.FileName = previous;
        throw;
    }
}

void ExportProjectFile(TProject& Project, const std::string& FileName) {
    bool& removeUnused = Program().RemoveUnusedModules;
    const bool previous = removeUnused;
    removeUnused = true;
    try {
        MemoryStream stream;
        Project.WriteToStream(stream, true);
        removeUnused = previous;
        WriteFileAtomically(FileName, stream.BytesAsString());
    } catch (...) {
        removeUnused = previous;
        // Left filled, the list would drop these modules from the project's next save too.
        Project.UnusedModules.clear();
        throw;
    }
}

std::unique_ptr<TProject> OpenProjectFile(const std::string& FileName) {
    // ReadFileBytes names the file in its own error.
    return ReadProjectFile(ReadFileBytes(FileName), FileName);
}

std::unique_ptr<TProject> ReadProjectFile(std::string_view Bytes, const std::string& FileName) {
    ProgramContext& program = Program();
    // The open project's state that reading a file changes; put back when the file cannot be read.
    const int lastCode = program.gbLastCode;
    TDesignVariation* const currentDV = program.CurrentDV;
    const std::vector<std::string> warnings = program.DataCheckWarnings;
    const std::vector<float> rainfall = program.RainfallSeries;
    MemoryStream stream(Bytes);
    std::unique_ptr<TProject> project;
    try {
        project = TProject::make(nullptr, false);
        project->FileName = FileName;
        project->ReadFromStream(stream, true);
        if (!stream.AtEnd())
            throw StreamError(std::to_string(stream.Remaining()) + " bytes follow the project's last variation");
    } catch (const std::exception& e) {
        if (project) {
            try {
                // Modules switched on for this file alone go off again.
                project->SwitchModulesOff();
            } catch (const std::exception&) {
                // Their tables stay loaded; the open project is what matters here.
            }
        }
        project.reset();
        program.gbLastCode = lastCode;
        program.CurrentDV = currentDV;
        program.DataCheckWarnings = warnings;
        program.RainfallSeries = rainfall;
        throw StreamError("Error reading project file " + FileName + ": " + e.what());
    }
    return project;
}

namespace {

std::unique_ptr<LibraryHistory> ReadHistory(const std::string& Name) {
    auto history = std::make_unique<LibraryHistory>();
    if (!Name.empty()) LoadLibraryHistory(history.get(), CheckedJoin(Program().WindowLibDirectory, Name));
    return history;
}

}  // namespace

void LoadProgramLibraries() {
    SetMaterialLibrary(TMaterials::make(nullptr, true));
    MaterialLibrary()->LoadMaterialLibrary();
    LoadGlazingFrames();
    InitColourLibraries();
    LoadPostcodeLibrary();
    ReferenceTables& tables = Reference();
    tables.ClimateZones = TLibClimateZones::make(nullptr, true);
    tables.ClimateZones->LoadClimateZones();
    if (const TConfigLibrary* library = Program().ConfigLibrary.get()) {
        SetWindowHistory(ReadHistory(library->libWindowHistory));
        SetRoofWindowHistory(ReadHistory(library->libRoofWindowHistory));
    }
    MaxOpenables();
}

}  // namespace zor
