// What the rating program's main window and module switches use of the configuration: the
// recent-file slots, the module-table routines and the custom-library check.
#include <gtest/gtest.h>

#include "config/configuration.h"
#include "config/globals.h"
#include "config/modulelibraries.h"
#include "constructions/windowlibrary.h"
#include "platform/userinterface.h"
#include "tempdir.h"

using namespace zor;

namespace {
// Resets the global context before and after each test, so that loaders, flags and folders set by
// one test do not reach the next.
class ShellServicesTest : public ::testing::Test {
protected:
    ShellServicesTest() { ResetProgram(); }
    ~ShellServicesTest() override { ResetProgram(); }
};
}  // namespace

TEST_F(ShellServicesTest, RecentFilesAreNotKept) {
    TConfiguration config("unused.ini");
    // Storing a name is accepted without error, but each of the four slots still reads back empty.
    for (int slot = 0; slot < 4; ++slot) {
        config.SetRecentFile(slot, "/projects/house.PRO");
        EXPECT_EQ(config.GetRecentFile(slot), "");
    }
}

TEST_F(ShellServicesTest, ModuleRoutinesRunTheirModulesLoaders) {
    std::vector<std::string> calls;
    ModuleLibraryLoaders& m = ModuleLoaders();
    // Builds a loader that only notes its name. The inner lambda holds the list by reference, so
    // the loaders may run only while calls is alive; the name is copied as a pointer to a string
    // literal, which lasts as long as the program.
    auto record = [&calls](const char* name) { return [&calls, name] { calls.push_back(name); }; };
    m.LoadLightingLibrary = record("load lighting");
    m.FreeLightingLibrary = record("free lighting");
    m.LoadHotwaterLibrary = record("load hot water");
    m.FreeHotwaterLibrary = record("free hot water");
    m.LoadWaterLibrary = record("load water");
    m.FreeWaterLibrary = record("free water");
    m.LoadCO2EmissionsLibrary = record("load co2");
    m.FreeCO2EmissionsLibrary = record("free co2");
    m.LoadLightingZoneTypes = record("load zone types");
    m.LoadLightingLampTypes = record("load lamps");
    m.LoadLightingLuminousEfficacies = record("load efficacies");
    m.FreeLightingZoneTypes = record("free zone types");
    m.FreeLightingLampTypes = record("free lamps");
    m.FreeLightingLuminousEfficacies = record("free efficacies");

    // Pairs each routine with the exact calls expected of it, in order. An empty list means that
    // the routine runs none of the loaders installed above.
    const std::pair<void (*)(), std::vector<std::string>> cases[] = {
        {LoadLightingModuleLibraries, {"load lighting"}},
        {FreeLightingModuleLibraries, {"free lighting"}},
        {LoadHotwaterModuleLibraries, {"load hot water"}},
        {FreeHotwaterModuleLibraries, {"free hot water"}},
        {LoadWaterModuleLibraries, {"load water"}},
        {FreeWaterModuleLibraries, {"free water"}},
        {LoadCO2EmissionLibraries, {"load co2"}},
        {FreeCO2EmissionLibraries, {"free co2"}},
        {LoadZEHLightingLibraries, {"load zone types", "load lamps", "load efficacies"}},
        {FreeZEHLightingLibraries, {"free zone types", "free lamps", "free efficacies"}},
        {LoadZEHApplianceLibraries, {}},
        {FreeSpaceConditioningLibraries, {}},
        {LoadHeatingLibraries, {}},
    };
    for (const auto& [routine, expected] : cases) {
        // Without this, the calls of earlier routines would still be in the list and the
        // comparison would fail from the second case on.
        calls.clear();
        routine();
        // Comparing whole vectors checks the order too: the ZEH lighting routine must load zone
        // types, then lamps, then efficacies. A call to some other module's loader would also show
        // up as an extra entry.
        EXPECT_EQ(calls, expected);
    }
}

// A program without a module has no loaders for it (a fresh program context installs none): every
// routine passes over the missing loader instead of calling it.
TEST_F(ShellServicesTest, ModuleRoutinesWithoutLoadersDoNothing) {
    const ModuleLibraryLoaders& m = ModuleLoaders();
    // A loader left over from elsewhere would make the loop below prove nothing, so the test stops
    // here if one of these is set.
    ASSERT_FALSE(m.LoadLightingLibrary || m.LoadHotwaterLibrary || m.LoadWaterLibrary || m.LoadCO2EmissionsLibrary ||
                 m.LoadLightingZoneTypes);
    void (*const routines[])() = {
        LoadLightingModuleLibraries, FreeLightingModuleLibraries, LoadHotwaterModuleLibraries,
        FreeHotwaterModuleLibraries, LoadWaterModuleLibraries,    FreeWaterModuleLibraries,
        LoadCO2EmissionLibraries,    FreeCO2EmissionLibraries,    LoadZEHLightingLibraries,
        FreeZEHLightingLibraries,    LoadZEHApplianceLibraries,   FreeZEHApplianceLibraries,
        LoadZEHCoolingLibraries,     FreeZEHCoolingLibraries,     LoadHeatingLibraries,
        FreeHeatingLibraries,        LoadSpaceConditioningLibraries, FreeSpaceConditioningLibraries,
    };
    // An empty std::function throws std::bad_function_call when called, so a routine that did not
    // look first would fail here.
    for (auto* routine : routines) EXPECT_NO_THROW(routine());
}

TEST_F(ShellServicesTest, CustomLibraryCheckLeavesAnAuditorAlone) {
    ScopedRecordingUI recording;
    ProgramContext& p = Program();
    p.IsAuditor = true;
    // The two flags start with different values, so a check that set both to the same result would
    // be noticed whichever result it chose.
    p.CustomWindowLibValid = true;
    p.CustomRoofWindowLibValid = false;
    CheckCustomLibraries();
    EXPECT_TRUE(p.CustomWindowLibValid);
    EXPECT_FALSE(p.CustomRoofWindowLibValid);
    EXPECT_TRUE(recording.ui.messages.empty());
}

TEST_F(ShellServicesTest, CustomLibrariesWithoutHistoryAreNotValid) {
    ScopedRecordingUI recording;
    // The folder is empty, so neither of the history files named below exists in it.
    zortest::TempDir folder;
    ProgramContext& p = Program();
    p.WindowLibDirectory = folder.path();
    p.ConfigLibrary = TConfigLibrary::make(nullptr, true);
    p.ConfigLibrary->libWindowHistory = "WindowHistory.dat";
    p.ConfigLibrary->libRoofWindowHistory = "RoofWindowHistory.dat";
    // Both flags start as true, so false afterwards can only come from the check.
    p.CustomWindowLibValid = true;
    p.CustomRoofWindowLibValid = true;
    CheckCustomLibraries();
    EXPECT_FALSE(p.CustomWindowLibValid);
    EXPECT_FALSE(p.CustomRoofWindowLibValid);
    // Each library is reported separately, windows before roof windows: the first missing file
    // does not end the check. The assertion stops the test before the two lines below would index
    // a shorter list.
    ASSERT_EQ(recording.ui.messages.size(), 2u);
    EXPECT_EQ(recording.ui.messages[0].message, "Custom windows history file is missing...");
    EXPECT_EQ(recording.ui.messages[1].message, "Custom roof windows history file is missing...");
}
