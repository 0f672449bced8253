/*
 * Runs real shell scripts as child processes to check the blocking start, the polled ChildProcess
 * and the search for programs and running processes, and also checks the Windows version flags.
 * The scripts report through files in temporary folders: their contents show the working folder,
 * the arguments and the process numbers, and a file made by the test can let a child go on. Loops
 * that wait for a child's report are bounded, so a silent child fails the test instead of hanging
 * it. The tests rely on /bin/sh, /proc and POSIX signals.
 */
#include "platform/process.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/errors.h"
#include "config/globals.h"
#include "platform/paths.h"
#include "tempdir.h"

using namespace zor;

namespace {
// Writes body as a shell script and returns its path. The owner's execute permission is needed
// because the program look-up rejects a file without it, as data.txt shows further down.
std::string script(const zortest::TempDir& dir, const std::string& name, const std::string& body) {
    const std::string p = dir.file(name, "#!/bin/sh\n" + body + "\n");
    std::filesystem::permissions(p, std::filesystem::perms::owner_all);
    return p;
}
}  // namespace

TEST(Process, ExitCodeIsReturned) {
    zortest::TempDir dir;
    // 255 is the largest exit status a POSIX process can report; it must stay distinct from -1,
    // which stands for a failed start.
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
    // Keeping the low 32 bits of the 64-bit -1 leaves them all set, which is 4294967295.
    EXPECT_EQ(static_cast<uint32_t>(r), 4294967295u);
    // A name of 600 characters is longer than Linux file systems usually allow; that too ends in
    // -1 and not in an exception.
    EXPECT_EQ(StartProcessAndWait(std::string(600, 'a'), 1, ""), -1);
}

TEST(Process, ChildRunsInTheWorkingFolderAndTheCallersFolderIsKept) {
    zortest::TempDir dir, work;
    // The output name is relative, so the file lands in whatever folder the child runs in.
    const std::string p = script(dir, "where", "pwd > where.txt");
    const auto before = std::filesystem::current_path();
    EXPECT_EQ(StartProcessAndWait(p, 1, work.path()), 0);
    EXPECT_EQ(std::filesystem::current_path(), before);
    std::ifstream in(work.path() + "where.txt");
    std::string line;
    std::getline(in, line);
    // Both sides are made canonical because the temporary folder may be reached through a symbolic
    // link, which pwd can print differently.
    EXPECT_EQ(std::filesystem::canonical(line), std::filesystem::canonical(work.path()));
    // A failed start leaves the caller's folder as it was too.
    EXPECT_EQ(StartProcessAndWait(dir.path() + "missing", 1, work.path()), -1);
    EXPECT_EQ(std::filesystem::current_path(), before);
}

TEST(Process, MissingWorkingFolderFailsBeforeAnythingStarts) {
    zortest::TempDir dir;
    const std::string p = script(dir, "touch", "touch started");
    // A missing working folder raises an exception, whereas a missing program is reported as -1.
    EXPECT_THROW(StartProcessAndWait(p, 1, dir.path() + "nowhere/"), InOutError);
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "started"));
}

TEST(Process, ExeNamesAndLetterCaseFindTheProgramFile) {
    zortest::TempDir dir;
    // The file has no extension, so the calls below succeed only if .exe is dropped and letter
    // case is ignored.
    script(dir, "KelvraEngine", "exit 7");
    EXPECT_EQ(StartProcessAndWait(dir.path() + "KelvraEngine.exe", 1, dir.path()), 7);
    EXPECT_EQ(StartProcessAndWait(dir.path() + "KELVRAENGINE.EXE", 1, dir.path()), 7);
    EXPECT_EQ(ResolveProgramFile(dir.path() + "kelvraengine"), dir.path() + "KelvraEngine");
    dir.file("data.txt", "x");  // not executable
    EXPECT_EQ(ResolveProgramFile(dir.path() + "data.txt"), "");
}

TEST(Process, ShellExecuteRunsProgramsWithTheirParameters) {
    zortest::TempDir dir;
    // The shell's printf repeats its format for each argument, so a bar after each one shows where
    // the parameters were split.
    const std::string p = script(dir, "args", "printf '%s|' \"$@\" > args.txt; exit 4");
    EXPECT_EQ(ShellExecuteAndWait(p, "one \"two words\" three", dir.path(), 1), 4);
    std::ifstream in(dir.path() + "args.txt");
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "one|two words|three|");
    EXPECT_EQ(ShellExecuteAndWait(dir.path() + "missing.doc", "", "", 1), -1);
}

TEST(Process, RunningProcessIsFoundByNameOrPathInAnyCase) {
    // The test program itself serves as the process that is sure to be running; /proc/self/exe
    // leads to its file.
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
    // Major and minor numbers do not suffice: 4.0 is Windows 95 on platform 1 but Windows NT 4 on
    // platform 2. Version 6.1 sets none of the flags.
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

namespace {
bool Exists(const std::string& p) { return std::filesystem::exists(p); }
}  // namespace

TEST(ChildProcess, RunsWhileTheCallerPollsAndGivesItsExitCode) {
    zortest::TempDir dir, work;
    // The child ends only once the caller lets it, so the polls below see it running.
    const std::string p = script(dir, "engine", "echo \"$1\" > started; while [ ! -e go ]; do sleep 0.01; done; exit 5");
    ChildProcess child;
    ASSERT_TRUE(child.Start({p, "deck"}, work.path()));
    // The file go does not exist yet, so the 50 milliseconds run out and Wait reports that the
    // child has not ended.
    EXPECT_FALSE(child.Wait(std::chrono::milliseconds(50)));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(child.Poll());
    EXPECT_TRUE(child.Running());
    // Created in the child's working folder, this ends its loop and lets it exit with 5.
    work.file("go");
    EXPECT_TRUE(child.Wait(std::chrono::seconds(20)));
    EXPECT_FALSE(child.Poll());
    EXPECT_EQ(child.ExitCode(), 5);
    std::ifstream in(work.path() + "started");
    std::string arg;
    std::getline(in, arg);
    EXPECT_EQ(arg, "deck");  // its argument, in its working folder
}

TEST(ChildProcess, TerminateEndsALongChildAndWhatItStarted) {
    zortest::TempDir dir;
    struct Case {
        const char* name;
        const char* body;
        // Follows the shell convention of 128 plus the signal number: on Linux 143 for SIGTERM and
        // 137 for SIGKILL.
        int64_t code;
    };
    const Case cases[] = {
        // The grandchild's number appears whole (by renaming), never as an empty file being written.
        {"polite", "echo $$ > pid; sleep 30 & echo $! > g.tmp; mv g.tmp grandchild; wait", 128 + SIGTERM},
        // One that ignores the request is forced after the grace period.
        {"deaf", "trap '' TERM; echo $$ > pid; sleep 30 & echo $! > g.tmp; mv g.tmp grandchild; while :; do wait; done", 128 + SIGKILL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Files left by the previous case would end the wait below before the new child is ready.
        std::filesystem::remove(dir.path() + "pid");
        std::filesystem::remove(dir.path() + "grandchild");
        ChildProcess child;
        ASSERT_TRUE(child.Start({script(dir, c.name, c.body)}, dir.path()));
        // Waits up to about 10 seconds. The deaf script sets its trap before it makes this file,
        // so by then it already ignores SIGTERM.
        for (int i = 0; i < 2000 && !Exists(dir.path() + "grandchild"); ++i) {
            ASSERT_TRUE(child.Poll());
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        const auto before = std::chrono::steady_clock::now();
        child.Terminate(std::chrono::milliseconds(300));
        // The scripts sleep for 30 seconds, so returning within 10 shows that they were ended and
        // not waited out.
        EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(10));
        EXPECT_FALSE(child.Running());
        EXPECT_EQ(child.ExitCode(), c.code);
        pid_t grandchild = 0;
        std::ifstream(dir.path() + "grandchild") >> grandchild;
        // With process number 0, kill would address the test's own process group, so an unread
        // number must stop the test here.
        ASSERT_GT(grandchild, 0);
        // The whole group ended: the grandchild is gone or a zombie about to be collected by init.
        for (int i = 0; i < 200 && ::kill(grandchild, 0) == 0; ++i) {
            // Signal 0 also succeeds for a zombie, so the state has to come from the third field
            // of the stat file. The second field is the command name, which has no spaces for
            // sleep, so plain extraction finds the right word.
            std::ifstream stat("/proc/" + std::to_string(grandchild) + "/stat");
            std::string pidText, comm, state;
            stat >> pidText >> comm >> state;
            if (state == "Z" || !stat) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::ifstream stat("/proc/" + std::to_string(grandchild) + "/stat");
        std::string pidText, comm, state;
        // If the process is gone, its stat file cannot be read and there is nothing left to check.
        if (stat >> pidText >> comm >> state) {
            EXPECT_EQ(state, "Z");
        }
    }
}

TEST(ChildProcess, AMissingProgramGivesTheSameResultAsTheBlockingStart) {
    zortest::TempDir dir;
    ChildProcess child;
    EXPECT_FALSE(child.Start({dir.path() + "NoSuchProgram.exe"}, dir.path()));
    EXPECT_FALSE(child.Running());
    EXPECT_FALSE(child.Poll());
    // With no child running there is nothing to wait for, so even a zero timeout counts as ended.
    EXPECT_TRUE(child.Wait(std::chrono::milliseconds(0)));
    EXPECT_EQ(child.ExitCode(), StartProcessAndWait(dir.path() + "NoSuchProgram.exe", 1, dir.path()));
    EXPECT_EQ(child.ExitCode(), -1);
    // An empty command is a failed start, not an exception.
    EXPECT_FALSE(child.Start({}, ""));
    const std::string p = script(dir, "touch", "touch started");
    EXPECT_THROW(child.Start({p}, dir.path() + "nowhere/"), InOutError);
    EXPECT_FALSE(Exists(dir.path() + "started"));
}

TEST(ChildProcess, ARunningChildIsNeverLeftBehind) {
    zortest::TempDir dir;
    // exec turns the shell into sleep under the same process number, so the number in the file is
    // that of the direct child.
    const std::string p = script(dir, "long", "echo $$ > pid; exec sleep 30");
    pid_t pid = 0;
    {
        // The block ends while the child still sleeps, which leaves the destructor to stop it.
        // Signal 0 would still succeed for a zombie, so the check after the block also proves that
        // the child was reaped.
        ChildProcess child;
        ASSERT_TRUE(child.Start({p}, dir.path()));
        // The file may be absent or still empty at first; pid then stays 0 and the loop tries
        // again.
        for (int i = 0; i < 2000 && pid <= 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            std::ifstream(dir.path() + "pid") >> pid;
        }
        ASSERT_GT(pid, 0);
        // One object holds one running child, so a second start is refused until the first has
        // ended.
        EXPECT_THROW(child.Start({p}, dir.path()), InternalError);
    }
    // Terminated and reaped by the destructor: no such process any more.
    EXPECT_NE(::kill(pid, 0), 0);
}
