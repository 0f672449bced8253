#pragma once
// A copy of the staged program folder (without the climate and rainfall data, which start-up does
// not read) with the configuration run on it, the dialogs recorded, the help requests recorded and
// a splash clock that never waits.
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/helprouter.h"
#include "main/splashscreen.h"
#include "platform/dialogrunner.h"
#include "platform/userinterface.h"
#include "tempdir.h"
#include "uifixture.h"

namespace zortest {

// Copies the staged program folder into a fresh folder.
void CopyProgramFolder(const std::string& target);
std::string ReadText(const std::string& path);

class MainWindowTest : public UiTest {
protected:
    MainWindowTest();
    ~MainWindowTest() override;

    // The copy's path with its trailing "/".
    std::string Folder() const { return folder.path(); }
    // Runs the start-up configuration on the copy.
    void Configure();

    TempDir folder;
    zor::ScopedRecordingUI recording;
    zor::ScopedScriptedDialogs dialogs;
    zor::RecordingHelpRouter help;
    std::uint32_t ticks = 1000;
    std::uint32_t slept = 0;
};

}  // namespace zortest
