/*
 * Runs InitializeConfiguration against a temporary program folder and checks both its results and
 * its order: folders and library index first, then the module tables, the project defaults and the
 * engine limits. The order shows because a saved library folder changes where the limits are read
 * from. A missing or refused limits file gives a message and zero limits, while a missing library
 * index throws. The last tests start the program from the real folder in ZOR_PROGRAM_DIR, so they
 * also depend on the data files there.
 */
#include "config/startup.h"

#include <gtest/gtest.h>

#include "config/configuration.h"
#include "config/messages.h"
#include "config/projectdefaults.h"
#include "platform/errors.h"
#include "platform/userinterface.h"
#include "tempdir.h"

using namespace zor;

namespace {
// A complete limits file. One test below searches it for the text "MaxWin = 10", so the spacing
// and the value there must stay as they are.
const char* kLimits =
    "C     Engine array limits\n"
    "      PARAMETER (MaxWin = 10)\n      PARAMETER (MaxSky = 10)\n      PARAMETER (MaxEWall = 30)\n"
    "      PARAMETER (MaxRoof = 10)\n      PARAMETER (MaxEFloor = 10)\n      PARAMETER (MaxFloor = 20)\n"
    "      PARAMETER (MaxCeil = 20)\n      PARAMETER (MaxIZWall = 20)\n      PARAMETER (MaxIntWall = 20)\n"
    "      PARAMETER (MaxFloorNeib = 15)\n      PARAMETER (MaxCeilNeib = 15)\n      PARAMETER (MaxWallNeib = 20)\n"
    "      PARAMETER (MaxRoofPaths = 100)\n      PARAMETER (MaxWallPaths = 200)\n      PARAMETER (MaxZoneBS = 150)\n"
    "      PARAMETER (MaxWindowNo = 30)\n      PARAMETER (MaxSkyNo = 10)\n      PARAMETER (MaxOpenings = 50)\n";

// Each test gets a folder that holds only LIB/Library.ini. Limits and defaults files are added by
// the tests that need them, so their absence is the starting state.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgram();
        // The index text is produced by the class that later reads it, so the file names set here
        // pass through a real write and read.
        auto lib = TConfigLibrary::make(nullptr);
        lib->libPARAM = "PARAM.DAT";
        lib->libMatdata = "materials.dat";
        lib->libProjectDefaults = "defaults.dat";
        lib->libInformation = "libinfo.dat";
        dir.file("LIB/Library.ini", lib->LibraryIniText());
    }
    void TearDown() override {
        ResetProgram();
        // The tests install loaders that refer to their own local variables. These are gone when
        // the test ends, so the loaders must go too.
        ModuleLoaders() = ModuleLibraryLoaders{};
    }
    zortest::TempDir dir;
};
}  // namespace

TEST_F(StartupTest, SequenceSetsUpFoldersSettingsLibraryAndLimits) {
    dir.file("LIB/PARAM.DAT", kLimits);
    std::vector<std::string> loaded;
    ModuleLoaders().LoadWaterLibrary = [&] { loaded.push_back("water"); };
    ScopedRecordingUI ui;
    InitializeConfiguration(dir.path());
    const ProgramContext& p = Program();
    EXPECT_EQ(p.LibraryDirectory, dir.path() + "LIB/");
    ASSERT_TRUE(p.Configuration && p.SpecialConfig && p.ConfigLibrary);
    EXPECT_EQ(p.Configuration->FileName(), dir.path() + "Kelvra.ini");
    EXPECT_EQ(p.ConfigLibrary->libMatdata, "materials.dat");
    EXPECT_EQ(p.Limits.MaxWin, 10);
    EXPECT_EQ(p.Limits.MaxOpenings, 50);
    // Only the water loader is installed, so exactly one entry is expected; start-up passes over
    // the modules that have none.
    EXPECT_EQ(loaded, std::vector<std::string>{"water"});
    EXPECT_TRUE(ui.ui.messages.empty());
    EXPECT_EQ(Embodied().InternalDoorHeight[1], 2040);
    EXPECT_EQ(Embodied().InternalDoorWidth[0], 820);
    EXPECT_EQ(Embodied().InternalDoorThickness[0], 35);
}

TEST_F(StartupTest, MissingLimitsFileIsReportedAndLeavesEveryLimitAtZero) {
    ScopedRecordingUI ui;
    InitializeConfiguration(dir.path());
    // The missing file is reported but start-up carries on, as the defaults and library
    // information checked further down show.
    ASSERT_EQ(ui.ui.messages.size(), 1u);
    EXPECT_EQ(ui.ui.messages[0].message, dir.path() + "LIB/PARAM.DAT is missing!!!");
    EXPECT_EQ(Program().Limits.MaxWin, 0);
    // Without a defaults file the factory values and the program's folders apply, silently.
    ASSERT_TRUE(Program().ConfigProjectDefaults && Program().LibraryInformation);
    EXPECT_EQ(Program().ConfigProjectDefaults->cfDoorHeightValue, "2100");
    EXPECT_EQ(Program().ConfigProjectDefaults->cfProjectDirectory, dir.path() + "PROJECTS/");
    EXPECT_EQ(Program().LibraryInformation->cfFileName, dir.path() + "LIB/WINDOWS/libinfo.dat");
}

TEST_F(StartupTest, ProjectDefaultsApplyAfterTheModuleTablesAndBeforeTheLimits) {
    // The saved library folder holds the limits file; the default one does not.
    const std::string other = dir.path() + "OtherLib/";
    dir.file("OtherLib/PARAM.DAT", kLimits);
    {
        auto d = TConfigProjectDefaults::make(nullptr, false);
        d->FileName = dir.path() + "LIB/defaults.dat";
        d->cfLibraryDirectory = other;
        d->cfEavesProjectionValue = "600";
        d->SaveToFile();
    }
    std::vector<std::string> seen;
    // Notes the library folder at the moment the module tables load. It is still LIB/, which shows
    // that the saved defaults have not been applied yet.
    ModuleLoaders().LoadLightingLibrary = [&] { seen.push_back(Program().LibraryDirectory); };
    ScopedRecordingUI ui;
    InitializeConfiguration(dir.path());
    EXPECT_EQ(seen, std::vector<std::string>{dir.path() + "LIB/"});
    EXPECT_TRUE(ui.ui.messages.empty());
    EXPECT_EQ(Program().LibraryDirectory, other);
    // LIB/ has no PARAM.DAT in this test, so a limit of 10 can only have been read from OtherLib/,
    // after the saved folder took effect.
    EXPECT_EQ(Program().Limits.MaxWin, 10);
    EXPECT_EQ(Program().ConfigProjectDefaults->cfEavesProjectionValue, "600");
    EXPECT_EQ(Program().ConfigProjectDefaults->cfLibraryDirectory, other);
    EXPECT_EQ(Embodied().InternalDoorHeight[0], 2040);
}

TEST_F(StartupTest, LimitsThatMissTheEngineBandsAreRefused) {
    std::string bad = kLimits;
    // The 11 characters of "MaxWin = 10" are replaced, which changes this one limit to 20 and
    // leaves the rest of the file valid.
    bad.replace(bad.find("MaxWin = 10"), 11, "MaxWin = 20");
    dir.file("LIB/PARAM.DAT", bad);
    ScopedRecordingUI ui;
    InitializeConfiguration(dir.path());
    ASSERT_EQ(ui.ui.messages.size(), 1u);
    EXPECT_NE(ui.ui.messages[0].message.find("MaxWin"), std::string::npos);
    EXPECT_EQ(Program().Limits.MaxWin, 0);
    // MaxSky is still a correct 10 in the file, yet it stays zero: one refused limit means that
    // none of the file is taken over.
    EXPECT_EQ(Program().Limits.MaxSky, 0);
}

TEST_F(StartupTest, MissingLibraryIndexStopsStartUp) {
    std::filesystem::remove(dir.path() + "LIB/Library.ini");
    ScopedRecordingUI ui;
    try {
        InitializeConfiguration(dir.path());
        FAIL();
    } catch (const ZorError& e) {
        EXPECT_EQ(std::string(e.what()), dir.path() + "LIB/Library.ini is missing!!!");
    }
    // The exception must not leave a half-read library index in the context.
    EXPECT_FALSE(Program().ConfigLibrary);
}

TEST(Startup, EmbodiedMaterialSets) {
    InitEmbodiedDefaults();
    const EmbodiedDefaults& e = Embodied();
    for (int m : {4, 5, 45}) EXPECT_TRUE(EmbodiedDefaults::InSet(e.MaterialSet1, m)) << m;
    for (int m : {3, 6, 12}) EXPECT_FALSE(EmbodiedDefaults::InSet(e.MaterialSet1, m)) << m;
    for (int m : {12, 18, 52, 60, 73, 79, 84, 99}) EXPECT_TRUE(EmbodiedDefaults::InSet(e.MaterialSet2, m)) << m;
    // Most of these lie right beside a member checked above, such as 11 and 19 around 12 to 18, to
    // catch ranges that are one too long. The last three are far out of range: 256 would turn into
    // 0 if it were cut to a byte, so numbers must be tested before any narrowing.
    for (int m : {11, 19, 61, 80, 83, 100, 256, -1, 901}) EXPECT_FALSE(EmbodiedDefaults::InSet(e.MaterialSet2, m)) << m;
}

TEST(Startup, LocaleDecision) {
    // Acceptable settings put the day before the month and use a point as the decimal separator.
    // The date separator itself does not matter, since both "/" and "." pass.
    struct Case {
        FormatSettings s;
        bool ok;
    } cases[] = {
        {{"dd/MM/yyyy", '/', '.'}, true},
        {{"d.M.yyyy", '.', '.'}, true},
        {{"dd/MM/yyyy", '/', ','}, false},
        {{"M/d/yyyy", '/', '.'}, false},
        {{"yyyy-MM-dd", '-', '.'}, false},
    };
    for (const Case& c : cases) {
        ScopedRecordingUI ui;
        EXPECT_EQ(LocaleSettingsAcceptable(c.s), c.ok) << c.s.ShortDateFormat;
    }
    ScopedRecordingUI ui;
    EXPECT_TRUE(LocaleSettingsAcceptable(ProgramFormatSettings()));
}

TEST(ShippedProgramFolder, StartsUpWithoutMessages) {
    ResetProgram();
    ScopedRecordingUI ui;
    InitializeConfiguration(ZOR_PROGRAM_DIR);
    // The text after << is evaluated only when the check fails, and then there is a first message
    // to show.
    EXPECT_TRUE(ui.ui.messages.empty()) << ui.ui.messages[0].message;
    EXPECT_EQ(Program().Limits.MaxWin, 10);
    EXPECT_EQ(Program().Limits.MaxWallNeib, 15);
    EXPECT_EQ(Program().ConfigLibrary->libMatdata, "MATDATA.DAT");
    // Every module is switched on while no module installs its table loaders.
    EXPECT_TRUE(Program().UsingLighting && Program().UsingHotwater && Program().UsingWater);
    ASSERT_TRUE(Program().ConfigProjectDefaults);
    EXPECT_EQ(Program().ConfigProjectDefaults->FileName, Program().LibraryDirectory + "ProjectDefaults.dat");
    EXPECT_EQ(Program().ConfigProjectDefaults->cfExternalWallHeightValue, "2400");
    EXPECT_EQ(Program().ProjectDirectory, Program().ProgramDirectory + "PROJECTS/");
    EXPECT_EQ(Program().LibraryInformation->cfFileName, Program().WindowLibDirectory + "libinfo.dat");
    // Reads special.ini separately through its own object, so the stick value is checked in the
    // file and not in the context.
    TSpecialConfig special(Program().ProgramDirectory + "special.ini");
    special.Load();
    EXPECT_EQ(special.OpeningStick, 3);
    ResetProgram();
}

TEST(ShippedProgramFolder, NumberedMessagesExist) {
    ResetProgram();
    // Setting the folders is enough to find the message texts; no full start-up is needed.
    InitializeFolders(ZOR_PROGRAM_DIR);
    for (int n : {407, 411, 412, 413}) {
        // A new recorder for each number, so the count of one below applies to that message alone.
        ScopedRecordingUI ui;
        std::string text;
        EXPECT_TRUE(LookupErrorText(n, text)) << n;
        EXPECT_NO_THROW(ErrorMessage(n, MsgDlgType::Warning, {""}));
        ASSERT_EQ(ui.ui.messages.size(), 1u);
        EXPECT_EQ(ui.ui.messages[0].message.find('|'), std::string::npos);
    }
    ResetProgram();
}
