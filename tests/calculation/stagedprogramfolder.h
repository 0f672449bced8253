#pragma once
// A copy of the staged program folder, with its configuration and libraries loaded, for the tests
// that rate the example house or feed it to the program: PROJECTS/ExampleHouse.PRO is `house`.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "building/project.h"
#include "config/configuration.h"
#include "config/globals.h"
#include "config/startup.h"
#include "platform/userinterface.h"
#include "tempdir.h"

namespace zortest {

class StagedProgramFolder : public ::testing::Test {
protected:
    StagedProgramFolder() {
        namespace fs = std::filesystem;
        zor::ResetProgram();
        zor::SetUserInterface(&ui);
        // The staged folder without its programs; the engine is the one built here.
        for (const auto& entry : fs::directory_iterator(ZOR_PROGRAM_DIR)) {
            const fs::path to = program.path() + entry.path().filename().string();
            if (entry.is_directory())
                fs::copy(entry.path(), to, fs::copy_options::recursive);
            else if (entry.path().extension().empty() && ::access(entry.path().c_str(), X_OK) == 0)
                continue;
            else
                fs::copy_file(entry.path(), to);
        }
        fs::create_symlink(ZOR_PROGRAM_DIR "/KelvraEngine", program.path() + "KelvraEngine");
        zor::InitializeConfiguration(program.path());
        zor::WindowPlacement placement;
        zor::Program().Configuration->LoadSettings(placement);
        zor::Program().SpecialConfig->Load();
        zor::LoadProgramLibraries();
        house = program.path() + "PROJECTS/ExampleHouse.PRO";
    }
    ~StagedProgramFolder() override {
        zor::SetUserInterface(nullptr);
        zor::ResetProgram();
    }

    zor::RecordingUserInterface ui;
    TempDir program;
    std::string house;
};

}  // namespace zortest
