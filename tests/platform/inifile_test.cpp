/*
 * Checks reading and writing of INI text: look-ups that ignore letter case, defaults for absent or
 * malformed values, and saving that keeps foreign sections. Where a stored value is expected, the
 * default passed in differs from it, so a silent fallback shows.
 */
#include "platform/inifile.h"

#include <gtest/gtest.h>

#include "platform/paths.h"
#include "tempdir.h"

using namespace zor;

TEST(IniFile, SectionsAndKeysIgnoreLetterCase) {
    IniFile ini;
    // Mixes both line endings and puts spaces around one equals sign. Only the first equals sign
    // splits a line, so Name reads as a=b.
    ini.SetText("[MainForm]\r\nTopX=12\r\nwidth = 900\r\n; a comment\r\n[Other]\nName=a=b\n");
    EXPECT_EQ(ini.ReadInteger("mainform", "TOPX", 68), 12);
    EXPECT_EQ(ini.ReadInteger("MainForm", "Width", 875), 900);
    EXPECT_EQ(ini.ReadString("OTHER", "name", ""), "a=b");
    EXPECT_EQ(ini.ReadString("Other", "Missing", "dflt"), "dflt");
    EXPECT_TRUE(ini.SectionExists("other"));
    EXPECT_TRUE(ini.ValueExists("mainform", "topx"));
    EXPECT_FALSE(ini.ValueExists("mainform", "topy"));
}

TEST(IniFile, MalformedNumbersGiveTheDefault) {
    IniFile ini;
    // A number must be valid as a whole: 12x gives the default 5, not 12, and 99999999999 does not
    // fit an int. The dollar sign marks hexadecimal, so $1F is 31.
    ini.SetText("[S]\nA=abc\nB=\nC=12x\nD=$1F\nE=-7\nF=2.5\nG=1,5\nH=99999999999\nT=1\nU=0\nV=yes\n");
    const std::pair<const char*, int> ints[] = {{"A", 5}, {"B", 5}, {"C", 5}, {"D", 31}, {"E", -7}, {"F", 5}, {"H", 5}};
    for (auto [k, v] : ints) EXPECT_EQ(ini.ReadInteger("S", k, 5), v) << k;
    EXPECT_DOUBLE_EQ(ini.ReadFloat("S", "F", 0), 2.5);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("S", "G", 9), 9);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("S", "E", 9), -7);
    EXPECT_TRUE(ini.ReadBool("S", "T", false));
    EXPECT_FALSE(ini.ReadBool("S", "U", true));
    // Asking with both defaults shows that "yes" is not taken as true but yields whatever default
    // is given.
    EXPECT_TRUE(ini.ReadBool("S", "V", true));
    EXPECT_FALSE(ini.ReadBool("S", "V", false));
}

TEST(IniFile, SavingKeepsWhatTheProgramDoesNotKnow) {
    zortest::TempDir dir;
    const std::string f = dir.file("Kelvra.ini", "[Foreign]\nKeep=me\n[MainForm]\nTopX=1\n");
    // Opened in another letter case than the file on disk; reading back through f shows that the
    // existing file was updated.
    IniFile ini(dir.path() + "KELVRA.INI");
    ini.WriteInteger("mainform", "TopX", 5);
    ini.WriteBool("Defaults", "WriteTemperatureFile", true);
    ini.WriteFloat("V", "CoolingLeeway", 2.5);
    ini.UpdateFile();
    const IniFile back(f);
    EXPECT_EQ(back.ReadString("Foreign", "Keep", ""), "me");
    EXPECT_EQ(back.ReadInteger("MainForm", "TopX", 0), 5);
    EXPECT_EQ(back.ReadString("Defaults", "WriteTemperatureFile", ""), "1");
    EXPECT_EQ(back.ReadString("V", "CoolingLeeway", ""), "2.5");
    ini.DeleteKey("MAINFORM", "topx");
    ini.EraseSection("foreign");
    EXPECT_FALSE(ini.ValueExists("MainForm", "TopX"));
    EXPECT_FALSE(ini.SectionExists("Foreign"));
}

TEST(IniFile, MissingFileGivesDefaults) {
    zortest::TempDir dir;
    const IniFile ini(dir.path() + "none.ini");
    EXPECT_EQ(ini.ReadInteger("A", "B", 3), 3);
    EXPECT_FALSE(FileExists(dir.path() + "none.ini"));
}
