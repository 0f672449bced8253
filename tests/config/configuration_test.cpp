/*
 * Checks that settings, the library index and the engine limits survive the trip between text and
 * objects. The ConfigTest cases write small files into a temporary folder, load them through the
 * configuration classes and compare fields, or save from one object and load into a second, so
 * that the values can only have come through the file. They share the global Program() state,
 * which is reset around each test and must point at the folder before anything is loaded. The
 * EngineLimits cases need neither files nor that state: they parse literal lines and check
 * filled-in structures.
 */
#include "config/configuration.h"

#include <gtest/gtest.h>

#include <sstream>
#include <tuple>

#include "platform/errors.h"
#include "platform/paths.h"
#include "tempdir.h"

using namespace zor;

namespace {
// A Library.ini in which every key names a file of its own name.
std::unique_ptr<TConfigLibrary> fullLibrary() {
    // The names come from the reader's own key table, so a new key is covered without a change
    // here. Each value is built from its key (PARAM gets PARAM.dat), so a value that lands in the
    // wrong field gives itself away.
    auto lib = TConfigLibrary::make(nullptr);
    for (const auto& key : TConfigLibrary::Keys()) lib->ValueOf(key.name) = std::string(key.name) + ".dat";
    return lib;
}

// Splits at line feeds only, so the carriage return of a CRLF line stays at the end of its
// element. Comparisons with lines of LibraryIniText() have to include it.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string l;
    while (std::getline(in, l)) out.push_back(l);
    return out;
}

// Puts a line feed after every line, the last included. Untouched lines still carry their carriage
// return and a line replaced by a test does not, so the joined file can mix both line endings.
std::string join(const std::vector<std::string>& ls) {
    std::string out;
    for (const auto& l : ls) out += l + "\n";
    return out;
}
}  // namespace

// GoogleTest builds a new fixture for each test, so each one gets its own folder and no ini file
// is left over from another.
class ConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgram();
        InitializeFolders(dir.path());
    }
    // Runs before the fixture's members are destroyed, so the program state is dropped while the
    // temporary folder still exists.
    void TearDown() override { ResetProgram(); }
    // File names are appended straight to path(), which therefore has to end in a separator.
    zortest::TempDir dir;
};

TEST_F(ConfigTest, ProgramIniDefaultsAndWindowPlacement) {
    TConfiguration cfg(dir.path() + "Kelvra.ini");
    WindowPlacement w;
    // Kelvra.ini does not exist yet, so this load shows the defaults, a maximised window among
    // them.
    cfg.LoadSettings(w);
    EXPECT_EQ(w.left, 68);
    EXPECT_EQ(w.top, 40);
    EXPECT_EQ(w.width, 875);
    EXPECT_EQ(w.height, 615);
    EXPECT_EQ(w.state, WindowPlacement::Maximised);
    EXPECT_EQ(cfg.GlazingFramesWindows, "window.frw");
    EXPECT_EQ(cfg.GlazingFramesSkylights, "skylight.frs");
    EXPECT_TRUE(cfg.WriteTemperatureFile);
    EXPECT_EQ(cfg.LibraryNames[ctRoof], "");

    // The same object loads again after each rewrite: LoadSettings reads the file at every call,
    // not once in the constructor. A stored state of 1 gives Maximised, and 0 gives Normal.
    dir.file("Kelvra.ini", "[MainForm]\nWindowState=1\n[LibraryNames_FULL]\nLIB_Roof=roofs.lib\n");
    cfg.LoadSettings(w);
    EXPECT_EQ(w.state, WindowPlacement::Maximised);
    EXPECT_EQ(cfg.LibraryNames[ctRoof], "roofs.lib");
    dir.file("Kelvra.ini", "[MainForm]\nWindowState=0\n");
    cfg.LoadSettings(w);
    EXPECT_EQ(w.state, WindowPlacement::Normal);
}

TEST_F(ConfigTest, SavingWritesEveryKeyAndAnyStateButNormalAsTwo) {
    TConfiguration cfg(dir.path() + "Kelvra.ini");
    cfg.LibraryNames[ctWindow] = "generic.WIN";
    cfg.WriteTemperatureFile = false;
    const std::pair<WindowPlacement::State, int> states[] = {
        {WindowPlacement::Minimised, 2}, {WindowPlacement::Maximised, 2}, {WindowPlacement::Normal, 0}};
    for (auto [state, stored] : states) {
        cfg.SaveSettings({10, 20, 800, 600, state});
        // Opened anew in each round because SaveSettings has just rewritten the file. The default
        // of -1 keeps a missing WindowState from passing for the 0 that Normal stores.
        const IniFile ini(dir.path() + "Kelvra.ini");
        EXPECT_EQ(ini.ReadInteger("MainForm", "WindowState", -1), stored);
        EXPECT_EQ(ini.ReadInteger("MainForm", "Width", 0), 800);
        EXPECT_EQ(ini.ReadString("LibraryNames_FULL", "LIB_Window", ""), "generic.WIN");
        EXPECT_EQ(ini.ReadString("Defaults", "WriteTemperatureFile", ""), "0");
        // Only the key's presence matters here; this test never sets the embodied library.
        EXPECT_TRUE(ini.ValueExists("Embodied", "LIB_EmbodiedCO2"));
    }
}

TEST_F(ConfigTest, EmbodiedLibraryFallsBackToTheFirstFileThatExists) {
    // Has to be in place before LoadSettings, which takes the candidate file names from the
    // program's library index.
    Program().ConfigLibrary = TConfigLibrary::make(nullptr);
    TConfigLibrary& lib = *Program().ConfigLibrary;
    lib.libEmbodiedCO2_File1 = "eco2a.dat";
    lib.libEmbodiedCO2_File2 = "eco2b.dat";
    lib.libEmbodiedCO2_File3 = "eco2c.dat";
    lib.libEmbodiedCO2_File4 = "eco2d.dat";
    // Candidates 3 and 4 exist, 1 and 2 do not. The search passes over the first two and stops at
    // eco2c.dat, so the order of the candidates decides, not the last match.
    dir.file("LIB/eco2c.dat");
    dir.file("LIB/eco2d.dat");
    TConfiguration cfg(dir.path() + "Kelvra.ini");
    WindowPlacement w;
    cfg.LoadSettings(w);
    EXPECT_EQ(cfg.LIB_EmbodiedCO2, "eco2c.dat");
    // No mine.dat is created: a name stored in the ini file is taken as it stands, without the
    // test for existence that the fallback applies.
    dir.file("Kelvra.ini", "[Embodied]\nLIB_EmbodiedCO2=mine.dat\n");
    cfg.LoadSettings(w);
    EXPECT_EQ(cfg.LIB_EmbodiedCO2, "mine.dat");
}

TEST_F(ConfigTest, SpecialSettingsAndDetailsFiles) {
    TSpecialConfig special(dir.path() + "special.ini");
    special.Load();
    EXPECT_EQ(special.OpeningStick, 3);
    EXPECT_DOUBLE_EQ(special.CoolingLeeway, 2.5);
    EXPECT_FALSE(special.WriteFlowFile);
    EXPECT_TRUE(special.AddFanDeltaT);
    EXPECT_FALSE(special.Advanced);
    // The new values differ from the defaults checked above, so the second object cannot pass
    // without really reading the file.
    special.OpeningStick = 5;
    special.CoolingLeeway = 1.25;
    special.WriteFlowFile = true;
    special.Save();
    TSpecialConfig again(dir.path() + "special.ini");
    again.Load();
    EXPECT_EQ(again.OpeningStick, 5);
    EXPECT_DOUBLE_EQ(again.CoolingLeeway, 1.25);
    EXPECT_TRUE(again.WriteFlowFile);

    TClientConfig client;
    client.Name = "J. Citizen";
    client.PostalAddress = "1 Main St";
    client.Save(dir.path() + "client.ini");
    TClientConfig read;
    read.Load(dir.path() + "client.ini");
    EXPECT_EQ(read.Name, "J. Citizen");
    EXPECT_EQ(read.PostalAddress, "1 Main St");
    // Reads the raw file to pin the section name, which a save and load through the same class
    // would not reveal if both changed together.
    EXPECT_EQ(IniFile(dir.path() + "client.ini").ReadString("ClientDetails-FullVersion", "PostalAddress", ""),
              "1 Main St");
    TClientConfig copy;
    copy.Assign(read);
    EXPECT_EQ(copy.PostalAddress, "1 Main St");
    copy.Clear();
    EXPECT_EQ(copy.Name, "");

    TAssessorConfig assessor;
    assessor.Number = "A-17";
    assessor.Email = "a@b.c";
    assessor.Save(dir.path() + "assessor.ini");
    TAssessorConfig back;
    back.Load(dir.path() + "assessor.ini");
    EXPECT_EQ(back.Number, "A-17");
    EXPECT_EQ(back.Email, "a@b.c");
}

TEST_F(ConfigTest, LibraryIniReadsEveryKeyByPosition) {
    // The reader goes by position, so the number of keys is part of the file format. Adding or
    // removing one moves all that follow it.
    EXPECT_EQ(TConfigLibrary::Keys().size(), 113u);
    const auto written = fullLibrary();
    dir.file("LIB/Library.ini", written->LibraryIniText());
    auto made = TConfigLibrary::make(nullptr);
    TConfigLibrary& lib = *made;
    lib.ReadLibraryIni(dir.path() + "LIB/Library.ini");
    EXPECT_EQ(lib.Path, dir.path() + "LIB/Library.ini");
    EXPECT_EQ(lib.libPARAM, "PARAM.dat");
    EXPECT_EQ(lib.libMatdata, "Matdata.dat");
    EXPECT_EQ(lib.libInformation, "LibraryInformation.dat");
    EXPECT_EQ(lib.libEmbodiedCO2_File5, "EmbodiedCO2_File5.dat");
    // Writing the loaded index out again compares all keys at once; the single fields above tie
    // some of them to the members they must fill.
    EXPECT_EQ(lib.LibraryIniText(), written->LibraryIniText());
}

TEST_F(ConfigTest, LibraryIndexPublishesOneTextPerKeyInFileOrder) {
    const ClassInfo& info = TConfigLibrary::StaticClassInfo();
    ASSERT_TRUE(info.InheritsFrom("TBunObject"));
    const auto& keys = TConfigLibrary::Keys();
    // The loop indexes the class's own properties, which follow the inherited ones, with the key's
    // position. A difference in number must stop the test before an index runs past the end.
    ASSERT_EQ(info.Properties().size(), info.OwnPropertiesStart() + keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const PropInfo& p = info.Properties()[info.OwnPropertiesStart() + i];
        const std::string key = keys[i].name;
        // The property name is "lib" plus the key, so PARAM becomes libPARAM; LibraryInformation
        // is the one exception.
        EXPECT_EQ(p.name, key == "LibraryInformation" ? std::string("libInformation") : "lib" + key);
        EXPECT_EQ(p.kind, PropKind::String);
    }
    // The published property and the positional reader fill the same text.
    auto lib = TConfigLibrary::make(nullptr, true);
    EXPECT_EQ(lib->boCode, Program().gbLastCode);
    // Set through the key name and read through the published property, which shows that both
    // reach the same member.
    lib->ValueOf("LibraryInformation") = "info.dat";
    EXPECT_EQ(GetStrProp(*lib, *info.FindProperty("libInformation")), "info.dat");
    EXPECT_EQ(lib->libMatdata, "");
    EXPECT_EQ(lib->Path, "");
}

TEST_F(ConfigTest, LibraryIniValueKeepsEverythingAfterTheFirstEqualsSign) {
    std::vector<std::string> ls = lines(fullLibrary()->LibraryIniText());
    ASSERT_EQ(ls[2], "PARAM=PARAM.dat\r");
    // Cutting at the first equals sign leaves a=b.txt; cutting at the last would leave only b.txt.
    ls[2] = "PARAM=a=b.txt";
    ls[3] = "ProjectDefaults";  // no "=": the whole line
    dir.file("LIB/Library.ini", join(ls));
    auto made = TConfigLibrary::make(nullptr);
    TConfigLibrary& lib = *made;
    lib.ReadLibraryIni(dir.path() + "LIB/Library.ini");
    EXPECT_EQ(lib.libPARAM, "a=b.txt");
    EXPECT_EQ(lib.libProjectDefaults, "ProjectDefaults");
}

TEST_F(ConfigTest, LibraryIniMissingLineShiftsTheKeysThatFollow) {
    std::vector<std::string> ls = lines(fullLibrary()->LibraryIniText());
    // Lines: [General] Modules PARAM ProjectDefaults OnlineHelp [SimpleRoofImages] ImgSimpleRoofGable ...
    ASSERT_EQ(ls[4], "OnlineHelp=OnlineHelp.dat\r");
    ls.erase(ls.begin() + 4);
    dir.file("LIB/Library.ini", join(ls));
    auto made = TConfigLibrary::make(nullptr);
    TConfigLibrary& lib = *made;
    lib.ReadLibraryIni(dir.path() + "LIB/Library.ini");
    EXPECT_EQ(lib.libProjectDefaults, "ProjectDefaults.dat");
    EXPECT_EQ(lib.libOnlineHelp, "");            // took the next header line
    EXPECT_EQ(lib.libImgSimpleRoofGable, "");    // its key line was skipped as a header
    EXPECT_EQ(lib.libImgSimpleRoofHip, "");      // read the Gable line, which lacks its name
    EXPECT_EQ(lib.libImgSimpleRoofSingleSlope, "");
    EXPECT_EQ(lib.libEmbodiedCO2_File5, "");     // the shift runs to the end of the file
}

TEST_F(ConfigTest, LibraryIniEndOfFileAndMissingFile) {
    std::vector<std::string> ls = lines(fullLibrary()->LibraryIniText());
    // Cuts the file after eleven lines: ImgSiteExposureExposed is still among them, Matdata is
    // not.
    ls.resize(11);
    dir.file("LIB/Library.ini", join(ls));
    auto made = TConfigLibrary::make(nullptr);
    TConfigLibrary& lib = *made;
    // Set beforehand to show that keys beyond the end of the file are cleared, not left with their
    // earlier value.
    lib.libMatdata = "stale";
    lib.ReadLibraryIni(dir.path() + "LIB/Library.ini");
    EXPECT_EQ(lib.libImgSiteExposureExposed, "ImgSiteExposureExposed.dat");
    EXPECT_EQ(lib.libMatdata, "");
    try {
        lib.ReadLibraryIni(dir.path() + "LIB/none.ini");
        FAIL();
    } catch (const ZorError& e) {
        EXPECT_EQ(std::string(e.what()), dir.path() + "LIB/none.ini is missing!!!");
    }
}

TEST(EngineLimits, ParameterLines) {
    // In maxWin, 0 is the initial value and means the line was ignored, while -1 means it was
    // recognised but its number could not be read. Blanks before the number are accepted, a blank
    // before the closing bracket is not, and the name needs " = " after it in exactly that spacing
    // and case.
    struct Case {
        const char* line;
        int maxWin;
    } cases[] = {
        {"      PARAMETER (MaxWin = 20)", 20},
        {"      PARAMETER (MaxWin = x)", -1},
        {"PARAMETER (MaxWin = 20)", 0},
        {"      PARAMETER (MaxWin=20)", 0},
        {"      PARAMETER (MaxWin = 20 )", -1},
        {"      PARAMETER (MaxWin =   7)", 7},
        {"      parameter (MaxWin = 20)", 0},
        {"C     PARAMETER (MaxWin = 20)", 20},  // only columns 7 to 15 decide
        {"      PARAMETER (maxwin = 20)", 0},
    };
    for (const Case& c : cases) {
        // A fresh structure for each line, so that a 0 really means nothing was set.
        EngineLimits l;
        ParseEngineLimits(c.line, l);
        EXPECT_EQ(l.MaxWin, c.maxWin) << c.line;
    }
    EngineLimits l;
    // Several lines in one text, with mixed line endings. MaxSky goes from 4 to 10, and the
    // unknown name is passed over without disturbing the rest.
    ParseEngineLimits("      PARAMETER (MaxSky = 4)\n      PARAMETER (MaxOpenings = 50)\r\n"
                      "      PARAMETER (MaxSky = 10)\n      PARAMETER (Unknown = 3)\n",
                      l);
    EXPECT_EQ(l.MaxSky, 10);  // the last value wins
    EXPECT_EQ(l.MaxOpenings, 50);
}

TEST(EngineLimits, BandsMustLandOnTheEnginesRanges) {
    // A complete set that the check accepts. Each case below changes one field of a copy, so the
    // complaint can only come from that field.
    EngineLimits good;
    good.MaxWin = 10;
    good.MaxSky = 10;
    good.MaxEWall = 30;
    good.MaxRoof = good.MaxEFloor = 10;
    good.MaxFloor = good.MaxCeil = good.MaxIZWall = good.MaxIntWall = good.MaxWallNeib = 20;
    good.MaxFloorNeib = good.MaxCeilNeib = 15;
    good.MaxWindowNo = 30;
    good.MaxSkyNo = 10;
    good.MaxRoofPaths = 100;
    good.MaxWallPaths = 200;
    good.MaxOpenings = 50;
    good.MaxZoneBS = 150;
    EXPECT_EQ(CheckEngineLimits(good), "");
    struct Case {
        // A pointer to member lets the table choose the field to spoil. MaxRoof is reported under
        // the name of its whole group, so the expected text is not always the field's own name.
        int EngineLimits::*field;
        int value;
        const char* named;
    } cases[] = {
        {&EngineLimits::MaxWin, 20, "MaxWin"},      {&EngineLimits::MaxSky, 12, "MaxSky"},
        {&EngineLimits::MaxRoof, 11, "MaxEWall to MaxWallNeib"}, {&EngineLimits::MaxEWall, 3, "MaxEWall"},
        {&EngineLimits::MaxWindowNo, 31, "MaxWindowNo"}, {&EngineLimits::MaxOpenings, 0, "MaxOpenings"},
    };
    for (const Case& c : cases) {
        EngineLimits l = good;
        l.*(c.field) = c.value;
        EXPECT_NE(CheckEngineLimits(l).find(c.named), std::string::npos) << c.named << ": " << CheckEngineLimits(l);
    }
}

// Every value a settings file saves is the value it loads: no key is written under one name and
// read under another.
TEST_F(ConfigTest, EverySavedSettingLoadsBack) {
    TConfiguration program(dir.path() + "program.ini");
    for (int i = 0; i < 8; ++i) program.LibraryNames[i] = "lib" + std::to_string(i) + ".lib";
    program.GlazingFramesWindows = "w.frw";
    program.GlazingFramesSkylights = "s.frs";
    program.WriteTemperatureFile = false;
    program.LIB_EmbodiedCO2 = "co2.dat";
    // Four different numbers expose swapped coordinates, and Normal is used because Maximised is
    // what a missing key would give.
    program.SaveSettings({11, 12, 13, 14, WindowPlacement::Normal});
    TConfiguration programBack(dir.path() + "program.ini");
    WindowPlacement placed;
    programBack.LoadSettings(placed);
    EXPECT_EQ(std::make_tuple(placed.left, placed.top, placed.width, placed.height, placed.state),
              std::make_tuple(11, 12, 13, 14, WindowPlacement::Normal));
    for (int i = 0; i < 8; ++i) EXPECT_EQ(programBack.LibraryNames[i], program.LibraryNames[i]);
    EXPECT_EQ(programBack.GlazingFramesWindows, "w.frw");
    EXPECT_EQ(programBack.GlazingFramesSkylights, "s.frs");
    EXPECT_FALSE(programBack.WriteTemperatureFile);
    EXPECT_EQ(programBack.LIB_EmbodiedCO2, "co2.dat");

    TSpecialConfig special(dir.path() + "special.ini");
    // Each value is the opposite of its default or differs from it (1 against 3, 0.75 against
    // 2.5), so a key read under another name falls back to the default and fails. 0.75 is exact in
    // binary, which allows the plain comparison below.
    special.OpeningStick = 1;
    special.CoolingLeeway = 0.75;
    special.WriteFlowFile = true;
    special.AddFanDeltaT = false;
    special.Advanced = true;
    special.Save();
    TSpecialConfig specialBack(dir.path() + "special.ini");
    specialBack.Load();
    EXPECT_EQ(std::make_tuple(specialBack.OpeningStick, specialBack.CoolingLeeway, specialBack.WriteFlowFile,
                              specialBack.AddFanDeltaT, specialBack.Advanced),
              std::make_tuple(1, 0.75, true, false, true));

    TAssessorConfig assessor;
    // Every field gets a different text, so two fields that trade places are noticed as well as
    // one that is lost.
    assessor.Name = "N";
    assessor.Number = "1";
    assessor.Phone = "2";
    assessor.Fax = "3";
    assessor.Email = "4";
    assessor.Save(dir.path() + "assessor.ini");
    TAssessorConfig assessorBack;
    assessorBack.Load(dir.path() + "assessor.ini");
    EXPECT_EQ(std::tie(assessorBack.Name, assessorBack.Number, assessorBack.Phone, assessorBack.Fax, assessorBack.Email),
              std::tie(assessor.Name, assessor.Number, assessor.Phone, assessor.Fax, assessor.Email));

    TClientConfig client;
    client.Name = "N";
    client.Phone = "2";
    client.Fax = "3";
    client.Email = "4";
    client.PostalAddress = "5";
    client.Save(dir.path() + "client.ini");
    TClientConfig clientBack;
    clientBack.Load(dir.path() + "client.ini");
    EXPECT_EQ(std::tie(clientBack.Name, clientBack.Phone, clientBack.Fax, clientBack.Email, clientBack.PostalAddress),
              std::tie(client.Name, client.Phone, client.Fax, client.Email, client.PostalAddress));
}
