#include "platform/process.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/errors.h"
#include "config/globals.h"
#include "platform/paths.h"
#include "tempdir.h"

using namespace zor;

namespace {
std::string script(const zortest::TempDir& dir, const std::string& name, const std::string& body) {
    const std::string p = dir.file(name, "#!/bin/sh\n" + body + "\n");
    std::filesystem::permissions(p, std::filesystem::perms::owner_all);
    return p;
}
}  // namespace

TEST(Process, ExitCodeIsReturned) {
    zortest::TempDir dir;
    const std::pair<int, int64_t> cases[] = {{0, 0}, {3, 3}, {255, 255}};
    for (auto [code, expected] : cases) {
        const std::string p = script(dir, "prog" + std::to_string(code), "exit " + std::to_string(code));
        EXPECT_EQ(StartProcessAndWait(p, 1, ""), expected);
    }
}

TEST(Process, MissingProgramGivesMinusOneAndAllOnesInTheLowWord) {
    zortest::TempDir dir;
    const int64_t r = StartProcessAndWait(dir.path() + "NoSuchProgram.exe", 1, dir.path());
    EXPECT_EQ(r, -1);
    EXPECT_EQ(static_cast<uint32_t>(r), 4294967295u);
    EXPECT_EQ(StartProcessAndWait(std::string(600, 'a'), 1, ""), -1);
}

TEST(Process, ChildRunsInTheWorkingFolderAndTheCallersFolderIsKept) {
    zortest::TempDir dir, work;
    const std::string p = script(dir, "where", "pwd > where.txt");
    const auto before = std::filesystem::current_path();
    EXPECT_EQ(StartProcessAndWait(p, 1, work.path()), 0);
    EXPECT_EQ(std::filesystem::current_path(), before);
    std::ifstream in(work.path() + "where.txt");
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(std::filesystem::canonical(line), std::filesystem::canonical(work.path()));
    // A failed start leaves the caller's folder as it was too.
    EXPECT_EQ(StartProcessAndWait(dir.path() + "missing", 1, work.path()), -1);
    EXPECT_EQ(std::filesystem::current_path(), before);
}

TEST(Process, MissingWorkingFolderFailsBeforeAnythingStarts) {
    zortest::TempDir dir;
    const std::string p = script(dir, "touch", "touch started");
    EXPECT_THROW(StartProcessAndWait(p, 1, dir.path() + "nowhere/"), InOutError);
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "started"));
}

TEST(Process, ExeNamesAndLetterCaseFindTheProgramFile) {
    zortest::TempDir dir;
    script(dir, "KelvraEngine", "exit 7");
    EXPECT_EQ(StartProcessAndWait(dir.path() + "KelvraEngine.exe", 1, dir.path()), 7);
    EXPECT_EQ(StartProcessAndWait(dir.path() + "KELVRAENGINE.EXE", 1, dir.path()), 7);
    EXPECT_EQ(ResolveProgramFile(dir.path() + "kelvraengine"), dir.path() + "KelvraEngine");
    dir.file("data.txt", "x");  // not executable
    EXPECT_EQ(ResolveProgramFile(dir.path() + "data.txt"), "");
}

TEST(Process, ShellExecuteRunsProgramsWithTheirParameters) {
    zortest::TempDir dir;
    const std::string p = script(dir, "args", "printf '%s|' \"$@\" > args.txt; exit 4");
    EXPECT_EQ(ShellExecuteAndWait(p, "one \"two words\" three", dir.path(), 1), 4);
    std::ifstream in(dir.path() + "args.txt");
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "one|two words|three|");
    EXPECT_EQ(ShellExecuteAndWait(dir.path() + "missing.doc", "", "", 1), -1);
}

TEST(Process, RunningProcessIsFoundByNameOrPathInAnyCase) {
    const std::string self = std::filesystem::canonical("/proc/self/exe").string();
    const std::string name = ExtractFileName(self);
    EXPECT_TRUE(IsProcessRunning(name));
    EXPECT_TRUE(IsProcessRunning(UpperCase(name)));
    EXPECT_TRUE(IsProcessRunning(name + ".exe"));
    EXPECT_TRUE(IsProcessRunning(self));
    EXPECT_FALSE(IsProcessRunning("no-such-program-zq.exe"));
    EXPECT_FALSE(IsProcessRunning("/elsewhere/" + name + "x"));
}

TEST(Process, WindowsVersionFlags) {
    struct Case {
        int major, minor, platform;
        WindowsVersionFlags f;
    } cases[] = {
        {4, 0, 1, {true, false, false, false, false}}, {4, 10, 1, {false, true, false, false, false}},
        {4, 0, 2, {false, false, true, false, false}}, {5, 0, 2, {false, false, false, true, false}},
        {5, 1, 2, {false, false, false, false, true}}, {6, 1, 2, {false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        const WindowsVersionFlags f = WindowsVersionFlagsFor(c.major, c.minor, c.platform);
        EXPECT_EQ(f.IsWin95, c.f.IsWin95);
        EXPECT_EQ(f.IsWin98, c.f.IsWin98);
        EXPECT_EQ(f.IsWinNT4, c.f.IsWinNT4);
        EXPECT_EQ(f.IsWin2000, c.f.IsWin2000);
        EXPECT_EQ(f.IsWinXP, c.f.IsWinXP);
    }
    ResetProgram();
    EXPECT_FALSE(CheckWindowsVersion());
    EXPECT_FALSE(Program().IsWinXP);
}

TEST(Process, VersionInfo) {
    EXPECT_FALSE(GetVersionInfoString("FileVersion").empty());
    EXPECT_EQ(GetVersionInfoString("Comments"), "");
}
