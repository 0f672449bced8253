#include "config/globals.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "config/deckcontext.h"
#include "config/startup.h"
#include "constructions/construction.h"
#include "constructions/glazedconstruction.h"
#include "constructions/material.h"
#include "constructions/windowlibrary.h"
#include "platform/clock.h"
#include "platform/userinterface.h"
#include "reference/referencetables.h"
#include "tempdir.h"

using namespace zor;

class GlobalsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProgram(); }
    void TearDown() override {
        ResetProgram();
    }
};

TEST_F(GlobalsTest, FoldersTakeTheirDefaultsUnderTheProgramFolder) {
    // Spoiled on purpose: InitializeFolders must also clear the loading flag and drop old
    // messages, which is checked after the folders.
    Program().IsLoading = true;
    Program().DataCheckMessages.push_back("stale");
    // Given without a final slash; every expected folder ends in one, so later code can append a
    // file name directly.
    InitializeFolders("/opt/Tools/Rate");
    const ProgramContext& p = Program();
    // Pointers into the live context, so the loop reads the values as InitializeFolders left them.
    // The client, site and assessor folders share the project folder by default.
    const std::pair<const std::string*, const char*> cases[] = {
        {&p.ProgramDirectory, "/opt/Tools/Rate/"},
        {&p.LibraryDirectory, "/opt/Tools/Rate/LIB/"},
        {&p.WindowLibDirectory, "/opt/Tools/Rate/LIB/WINDOWS/"},
        {&p.WeatherDirectory, "/opt/Tools/Rate/LIB/WEATHER/"},
        {&p.RainfallDirectory, "/opt/Tools/Rate/LIB/RAINFALL/"},
        {&p.ProjectDirectory, "/opt/Tools/Rate/PROJECTS/"},
        {&p.ReportDirectory, "/opt/Tools/Rate/REPORTS/"},
        {&p.TemperatureDirectory, "/opt/Tools/Rate/Temperatures/"},
        {&p.HelpDirectory, "/opt/Tools/Rate/HELP/"},
        {&p.ClientDetailsDirectory, "/opt/Tools/Rate/PROJECTS/"},
        {&p.SiteDetailsDirectory, "/opt/Tools/Rate/PROJECTS/"},
        {&p.AssessorDetailsDirectory, "/opt/Tools/Rate/PROJECTS/"},
        {&p.OutputDirectory, "/opt/Tools/Rate/OUTPUT/"},
        {&p.DebugDirectory, "/opt/Tools/Rate/DEBUG/"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(*value, expected);
    EXPECT_FALSE(p.IsLoading);
    EXPECT_TRUE(p.DataCheckMessages.empty());
    EXPECT_FLOAT_EQ(p.UpDownResistanceThreshold, 0.05f);
    // Only names are set and no folder is created. This relies on the machine having no such
    // folder of its own.
    EXPECT_FALSE(std::filesystem::exists("/opt/Tools/Rate"));
}

TEST_F(GlobalsTest, DefaultProgramFolderIsTheRunningProgramsFolder) {
    InitializeFolders();
    // On Linux this link leads to the running executable. canonical resolves it, parent_path drops
    // the program's name, and the slash is added because parent_path leaves none at the end.
    const std::string self = std::filesystem::canonical("/proc/self/exe").parent_path().string() + "/";
    EXPECT_EQ(Program().ProgramDirectory, self);
}

TEST_F(GlobalsTest, SwitchesStartWithAssessmentModulesOnAndEngineVariantsOff) {
    // SetUp has just reset the program, so these are the values of a fresh start and not remains
    // of an earlier test.
    const ProgramContext& p = Program();
    EXPECT_TRUE(p.UsingLighting && p.UsingHotwater && p.UsingWater && p.UsingHeating && p.UsingOccupants &&
                p.UsingEmbodied && p.UsingZEH_Appliance && p.UsingZEH_Lighting && p.UsingZEH_Cooling &&
                p.ProjectFeedback);
    EXPECT_FALSE(p.NFRCGlazing || p.UsingThermostat || p.ProjectHevzo || p.Scratch2Enabled ||
                 p.RemoveUnusedModules || p.IsAuditor);
    EXPECT_EQ(p.gbLastCode, 0);
    EXPECT_EQ(p.Limits.MaxWin, 0);
}

TEST_F(GlobalsTest, TemperatureFileNameCutsTheProjectNameAtItsFirstFullStop) {
    InitializeFolders("/p/");
    // Backslashes separate folders here too, whatever the platform. What is left, house.old.PRO,
    // is cut at the first full stop to house and joined to Base with an underscore.
    EXPECT_EQ(TemperatureFileName("C:\\P\\house.old.PRO", "Base"), "/p/Temperatures/house_Base.tem");
    EXPECT_EQ(TemperatureFileName("/home/a/unit 3.PRO", "North facing"), "/p/Temperatures/unit 3_North facing.tem");
    EXPECT_EQ(TemperatureFileName("plain", "V"), "/p/Temperatures/plain_V.tem");
}

TEST_F(GlobalsTest, TemperatureFileNameKeepsTheFileInTheTemperatureFolder) {
    InitializeFolders("/p/");
    const struct {
        const char* variation;
        const char* file;
    } cases[] = {
        {"a/b", "/p/Temperatures/x_a_b.tem"},
        {"..\\..\\up", "/p/Temperatures/x_.._.._up.tem"},
        {"../../etc/passwd", "/p/Temperatures/x_.._.._etc_passwd.tem"},
        {"q\"*:<>?|", "/p/Temperatures/x_q_______.tem"},
        {"North (2) - 5.5 stars", "/p/Temperatures/x_North (2) - 5.5 stars.tem"},
    };
    for (const auto& c : cases) EXPECT_EQ(TemperatureFileName("/home/a/x.PRO", c.variation), c.file) << c.variation;
}

TEST_F(GlobalsTest, ListFilesAddsMatchingFilesOnly) {
    zortest::TempDir dir;
    dir.file("generic.WIN");
    dir.file("custom.win");
    dir.file("notes.txt");
    // A folder whose name fits the pattern, to show that only files are listed.
    std::filesystem::create_directory(dir.path() + "old.WIN");
    std::vector<std::string> names = {"kept"};
    ListFiles(dir.path(), "*.WIN", names, true);
    // The pattern ignores case, so custom.win matches *.WIN. Names already in the list stay in
    // front, the new ones follow in sorted order, and the last argument, true, strips the
    // extension.
    EXPECT_EQ(names, (std::vector<std::string>{"kept", "custom", "generic"}));
    names.clear();
    ListFiles(dir.path(), "*.*", names, false);
    EXPECT_EQ(names, (std::vector<std::string>{"custom.win", "generic.WIN", "notes.txt"}));
    names.clear();
    // A missing folder counts as an empty one: nothing is added and nothing is thrown.
    ListFiles(dir.path() + "missing/", "*.*", names, false);
    ListFiles(dir.path(), "*.xyz", names, false);
    EXPECT_TRUE(names.empty());
}

TEST_F(GlobalsTest, DateTimeStringsDropLeadingZerosButKeepTwoDigitMinutes) {
    struct Case {
        DateTimeParts t;
        const char *time, *date, *shortDate;
    } cases[] = {
        {{2010, 1, 1, 0, 7}, "0:07", "1/1/2010", "1/1/10"},
        {{2009, 3, 7, 9, 5}, "9:05", "7/3/2009", "7/3/09"},
        {{2026, 12, 17, 14, 30}, "14:30", "17/12/2026", "17/12/26"},
        {{2005, 10, 31, 23, 59}, "23:59", "31/10/2005", "31/10/05"},
    };
    for (const Case& c : cases) {
        // Each row replaces the fixed time of the one before, and the last stays in force until
        // the reset in TearDown. For the first row the hour 0 stays a single digit, while the
        // minute 7 is padded to give 0:07.
        Clock::setFixed(c.t);
        std::string time, date, shortDate;
        GetDateTimeStrings(time, date, shortDate);
        EXPECT_EQ(time, c.time);
        EXPECT_EQ(date, c.date);
        EXPECT_EQ(shortDate, c.shortDate);
    }
}

TEST_F(GlobalsTest, DateOrderFromTheShortDateFormat) {
    // The order is 0 for month first, 1 for day first, 2 for year, month, day and 3 for year, day,
    // month. The number of letters per part does not matter, nor does the leading space in the
    // last format.
    struct Case {
        const char* format;
        char sep;
        int order;
    } cases[] = {
        {"dd/MM/yyyy", '/', 1}, {"M/d/yyyy", '/', 0}, {"yyyy-MM-dd", '-', 2},
        {"yyyy/dd/MM", '/', 3}, {" d.M.yy", '.', 1},
    };
    for (const Case& c : cases) {
        // A new recorder for each row, so a message from one format cannot be blamed on the next.
        ScopedRecordingUI ui;
        EXPECT_EQ(GetDateOrder({c.format, c.sep, '.'}), c.order) << c.format;
        EXPECT_TRUE(ui.ui.messages.empty());
        // GetDateOrder has a side effect: it stores the separator of the given settings for the
        // whole program.
        EXPECT_EQ(Program().DateSeparator, c.sep);
    }
}

TEST_F(GlobalsTest, UnknownDateFormatIsReportedAndTakenAsDayFirst) {
    ScopedRecordingUI ui;
    // The first part is neither day, month nor year, so the result falls back to 1. The message
    // quotes the format in capitals, whatever case it came in.
    EXPECT_EQ(GetDateOrder({"gg/MM/yyyy", '/', '.'}), 1);
    ASSERT_EQ(ui.ui.messages.size(), 1u);
    EXPECT_EQ(ui.ui.messages[0].caption, "Date Format");
    EXPECT_EQ(ui.ui.messages[0].message, "GG/MM/YYYY is an invalid date format");
    EXPECT_EQ(ui.ui.messages[0].type, MsgDlgType::Error);
}

TEST_F(GlobalsTest, ProgramFormatSettingsAreDayFirstWithAFullStop) {
    ScopedRecordingUI ui;
    const FormatSettings s = ProgramFormatSettings();
    EXPECT_EQ(s.DecimalSeparator, '.');
    EXPECT_EQ(GetDateOrder(s), 1);
}

namespace {
// Replaces every loader with one that appends its name to log, so a test can compare which were
// called and in what order. The loaders keep a reference to log, so it must be alive whenever one
// of them is called.
void recordLoads(ModuleLibraryLoaders& m, std::vector<std::string>& log) {
    // The inner lambda copies only the pointer name, which is enough because the names passed in
    // are string literals and last as long as the program.
    auto rec = [&log](const char* name) { return [&log, name] { log.push_back(name); }; };
    m.LoadLightingLibrary = rec("LoadLighting");
    m.FreeLightingLibrary = rec("FreeLighting");
    m.LoadLightingZoneTypes = rec("LoadZoneTypes");
    m.LoadLightingLampTypes = rec("LoadLampTypes");
    m.LoadLightingLuminousEfficacies = rec("LoadEfficacies");
    m.FreeLightingZoneTypes = rec("FreeZoneTypes");
    m.FreeLightingLampTypes = rec("FreeLampTypes");
    m.FreeLightingLuminousEfficacies = rec("FreeEfficacies");
    m.LoadHotwaterLibrary = rec("LoadHotwater");
    m.FreeHotwaterLibrary = rec("FreeHotwater");
    m.LoadWaterLibrary = rec("LoadWater");
    m.FreeWaterLibrary = rec("FreeWater");
    m.LoadCO2EmissionsLibrary = rec("LoadCO2");
    m.FreeCO2EmissionsLibrary = rec("FreeCO2");
}

// Sets all the switches that the table varies, so no row inherits a value from the row before.
void setSwitches(bool lighting, bool hotwater, bool water, bool zehLighting, bool zehCooling, bool heating) {
    ProgramContext& p = Program();
    p.UsingLighting = lighting;
    p.UsingHotwater = hotwater;
    p.UsingWater = water;
    p.UsingZEH_Lighting = zehLighting;
    p.UsingZEH_Cooling = zehCooling;
    p.UsingHeating = heating;
}
}  // namespace

TEST_F(GlobalsTest, ModuleLibrariesFollowTheSwitches) {
    // With lighting on, its library is loaded as one; with it off but zehLighting on, the three
    // separate lighting tables are loaded instead, after the CO2 library. Heating alone also needs
    // the CO2 library, water alone does not. Freeing must mirror loading with the same choice and
    // the same order, not the reverse.
    struct Case {
        bool lighting, hotwater, water, zehLighting, zehCooling, heating;
        std::vector<std::string> loads, frees;
    } cases[] = {
        {true, true, true, true, true, true,
         {"LoadLighting", "LoadHotwater", "LoadWater", "LoadCO2"},
         {"FreeLighting", "FreeHotwater", "FreeWater", "FreeCO2"}},
        {false, false, false, true, false, false,
         {"LoadCO2", "LoadZoneTypes", "LoadLampTypes", "LoadEfficacies"},
         {"FreeCO2", "FreeZoneTypes", "FreeLampTypes", "FreeEfficacies"}},
        {false, false, true, false, false, false, {"LoadWater"}, {"FreeWater"}},
        {false, false, false, false, false, true, {"LoadCO2"}, {"FreeCO2"}},
        {false, false, false, false, false, false, {}, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> log;
        // Installed anew in each round because log is a new object each time; the loaders of the
        // previous round refer to one that is gone.
        recordLoads(ModuleLoaders(), log);
        setSwitches(c.lighting, c.hotwater, c.water, c.zehLighting, c.zehCooling, c.heating);
        LoadModuleLibraries();
        EXPECT_EQ(log, c.loads);
        log.clear();
        FreeModuleLibraries();
        EXPECT_EQ(log, c.frees);
    }
}

TEST_F(GlobalsTest, ModuleLibrariesWithoutInstalledLoadersDoNothing) {
    // The reset has left the module switches on, so both functions do reach the loaders and must
    // skip the empty ones instead of calling them.
    ModuleLoaders() = ModuleLibraryLoaders{};
    EXPECT_NO_THROW(LoadModuleLibraries());
    EXPECT_NO_THROW(FreeModuleLibraries());
}

TEST_F(GlobalsTest, NameTables) {
    // The tables are indexed by enum value or number, so they must keep the order of their enums.
    // Months count from 0, which makes 11 December.
    EXPECT_STREQ(gConstructionTypeNames[ctFloorCeiling], "Floor/Ceiling");
    EXPECT_STREQ(gConstructionTypeNames[ctRoofWindow], "Roof Window");
    EXPECT_STREQ(gSimpleRoofTypeNames[srtNone], "");
    EXPECT_STREQ(gSimpleRoofTypeNames[srtSingleSlope], "Single Slope");
    EXPECT_STREQ(gNoYesNames[1], "Yes");
    EXPECT_STREQ(gMonthNames[11], "Dec");
}

namespace {
// The smallest host that can be installed: it has nothing to offer and answers every question with
// null or false. The reset test needs only its address.
struct NoHost : ConstructionCalculationHost {
    TMaterials* CalculationMaterials() override { return nullptr; }
    TCnsDividings* FloorCeilingConstructions() override { return nullptr; }
    TCnsDividings* InternalWallConstructions() override { return nullptr; }
    TCnsExternals* RoofConstructions() override { return nullptr; }
    TConstruction* SplitConstruction(std::string_view) override { return nullptr; }
    bool HasGarageZone() override { return false; }
};
}  // namespace

// Every program-wide piece is changed, then one reset must give what a fresh start gives.
TEST_F(GlobalsTest, ResetProgramRestoresEveryProgramWidePiece) {
    // Taken before the clock is fixed below, to compare with the clock after the reset.
    const DateTimeParts fresh = Clock::now();
    ProgramContext& p = Program();
    InitializeFolders("/opt/Tools/Rate");
    p.UsingLighting = false;
    p.Scratch2Enabled = true;
    p.gbLastCode = 77;
    p.DataCheckMessages.push_back("error");
    p.Limits.MaxWin = 9;
    SetMaterialLibrary(TMaterials::make(nullptr));
    SetWindowHistory(std::make_unique<LibraryHistory>());
    SetRoofWindowHistory(std::make_unique<LibraryHistory>());
    // This call and the next two are made for their effect on the program, and their results are
    // dropped. The matching pointers in the context must be null again after the reset.
    WindowFrames();
    SkylightFrames();
    Reference();
    // The program keeps the addresses of this host and of the clipboard and user interface below.
    // All are locals, so the reset has to let go of them before the test ends.
    NoHost host;
    SetCalculationHost(&host);
    int variation = 0;
    CurrentDV() = reinterpret_cast<TDesignVariation*>(&variation);  // never dereferenced
    ModuleLoaders().LoadWaterLibrary = [] {};
    InitEmbodiedDefaults();
    Clock::setFixed({1999, 1, 2, 3, 4, 5, 0});
    // Put into the program's own clipboard, since the other one is installed only afterwards. The
    // later check therefore shows that the reset empties the original and does not merely bring it
    // back.
    TheClipboard().Put("Zone", {1, 2, 3});
    MemoryClipboard other;
    SetClipboard(&other);
    RecordingUserInterface recording;
    SetUserInterface(&recording);
    DeckContext& deck = InstallDeck(DeckContext::InMemory());
    deck.CurrentZoneNumber = 4;
    deck.ConstructionNumberOffset = 20;

    ResetProgram();

    // Fetched again instead of using p, so the checks do not depend on the reset keeping the same
    // context object.
    const ProgramContext& r = Program();
    EXPECT_TRUE(r.ProgramDirectory.empty());
    EXPECT_TRUE(r.UsingLighting);
    EXPECT_FALSE(r.Scratch2Enabled);
    EXPECT_EQ(r.gbLastCode, 0);
    EXPECT_TRUE(r.DataCheckMessages.empty());
    EXPECT_EQ(r.Limits.MaxWin, 0);
    EXPECT_EQ(MaterialLibrary(), nullptr);
    EXPECT_EQ(WindowHistory(), nullptr);
    EXPECT_EQ(RoofWindowHistory(), nullptr);
    EXPECT_EQ(r.WindowFrames, nullptr);
    EXPECT_EQ(r.SkylightFrames, nullptr);
    EXPECT_EQ(r.Reference, nullptr);
    EXPECT_EQ(r.ConstructionHost, nullptr);
    EXPECT_EQ(r.CurrentDV, nullptr);
    // A loader without a function converts to false.
    EXPECT_FALSE(ModuleLoaders().LoadWaterLibrary);
    EXPECT_EQ(Embodied().InternalDoorHeight[0], 0);
    EXPECT_TRUE(Embodied().MaterialSet1.none());
    EXPECT_NE(Clock::now().year, 1999);
    // Not an equality, so the test still passes if the year changes while it runs.
    EXPECT_GE(Clock::now().year, fresh.year);
    EXPECT_EQ(&TheClipboard(), &Seams().ProgramClipboard);
    EXPECT_FALSE(TheClipboard().Has("Zone"));
    EXPECT_EQ(&UI(), &Seams().BatchUI);
    EXPECT_EQ(CurrentDeck(), nullptr);
}
