/*
 * Starts programs with posix_spawn and turns their wait status into an exit code.
 * StartProcessAndWait and ShellExecuteAndWait find the program file first and then block in
 * RunProgram; ChildProcess uses the same Spawn but keeps the process id, so its owner can poll,
 * wait with a limit or terminate. Within ChildProcess, Reap is the one place that collects the
 * child, storing exitCode_ and clearing pid_, and a positive pid_ is what marks a child as
 * running. Finding a process by name is separate and scans /proc.
 */
#include "platform/process.h"

#include <dirent.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fstream>
#include <thread>

#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/userinterface.h"

#ifndef ZOR_VERSION
// Used by GetVersionInfoString when the build defines no version.
#define ZOR_VERSION "0.0.0"
#endif

extern char** environ;

namespace zor {

namespace {
// access alone would also accept a folder, whose execute bit means it may be entered.
bool isExecutableFile(const std::string& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(p.c_str(), X_OK) == 0;
}

std::string stripExe(std::string_view name) {
    // The name must be longer than the suffix, so ".exe" alone is left as it is and the result is
    // never empty for a non-empty name.
    if (name.size() > 4 && SameText(name.substr(name.size() - 4), ".exe")) return std::string(name.substr(0, name.size() - 4));
    return std::string(name);
}

// Quotes group and are dropped, even inside a word: x"a b"y is the one argument "xa by". There is
// no escape character, and an unclosed quote runs to the end.
std::vector<std::string> splitParameters(const std::string& params) {
    std::vector<std::string> out;
    std::string cur;
    // have tells an argument that is present but empty from no argument: "" in quotes gives an
    // empty one, while a run of blanks gives none.
    bool quoted = false, have = false;
    for (char c : params) {
        if (c == '"') {
            quoted = !quoted;
            have = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (have) out.push_back(cur);
            cur.clear();
            have = false;
        } else {
            cur += c;
            have = true;
        }
    }
    if (have) out.push_back(cur);
    return out;
}

// Starts argv[0] in a process group of its own; 0 when it cannot be started.
pid_t Spawn(const std::vector<std::string>& argv, const std::string& workingFolder) {
    if (argv.empty() || argv[0].empty()) return 0;
    // The pointers borrow the strings of argv, which must stay unchanged until posix_spawn
    // returns. The null pointer added last ends the list.
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!workingFolder.empty()) posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // A process group of its own, so the child is not hit by signals meant for the caller's terminal.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
    // Group 0 means a new group numbered like the child itself; Terminate relies on this when it
    // signals -pid_.
    posix_spawnattr_setpgroup(&attr, 0);

    pid_t pid = 0;
    const int rc = ::posix_spawn(&pid, argv[0].c_str(), &actions, &attr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    // posix_spawn returns its error number and leaves pid unspecified on failure, so the result is
    // decided by rc alone.
    return rc == 0 ? pid : 0;
}

int64_t ExitCodeOf(int status) {
    // glibc reports a failed exec after the fork as exit code 127.
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // A child ended by SIGKILL, signal 9, gives 137.
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

// The child's folder, checked before anything starts.
std::string CheckedWorkingFolder(const std::string& WorkingFolder) {
    if (WorkingFolder.empty()) return std::string();
    std::string folder = ResolvePath(WorkingFolder);
    // The message carries the caller's spelling, not the resolved one.
    if (!DirectoryExists(folder)) throw InOutError("Cannot change to folder " + WorkingFolder);
    return folder;
}
}  // namespace

// argv[0] is used as it stands; callers resolve the program file beforehand.
int64_t RunProgram(const std::vector<std::string>& argv, const std::string& workingFolder) {
    const pid_t pid = Spawn(argv, workingFolder);
    if (pid <= 0) return -1;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        // A signal handled by the caller merely interrupts the wait, so it is resumed; other
        // errors give up.
        if (errno != EINTR) return -1;
    }
    return ExitCodeOf(status);
}

ChildProcess::~ChildProcess() {
    // May block for the default grace period before the child is forced to end.
    if (Running()) Terminate();
}

bool ChildProcess::Start(const std::vector<std::string>& argv, const std::string& WorkingFolder) {
    if (Running()) throw InternalError("Internal error: ChildProcess.Start - a child is still running");
    // Reset before the checks, so that a start that fails does not show the exit code of an
    // earlier run.
    exitCode_ = -1;
    const std::string folder = CheckedWorkingFolder(WorkingFolder);
    if (argv.empty()) return false;
    std::vector<std::string> args = argv;
    args[0] = ResolveProgramFile(argv[0]);
    if (args[0].empty()) return false;
    // Spawn gives 0 on failure, which is also the idle value of pid_, so the object can be started
    // again.
    pid_ = Spawn(args, folder);
    return Running();
}

// Returns true when no child is left to wait for, including when none was started. With block
// false it returns at once.
bool ChildProcess::Reap(bool block) {
    if (!Running()) return true;
    int status = 0;
    for (;;) {
        const pid_t r = ::waitpid(pid_, &status, block ? 0 : WNOHANG);
        // Happens only with WNOHANG: the child exists but has not ended.
        if (r == 0) return false;
        if (r < 0 && errno == EINTR) continue;
        // If waitpid fails otherwise, for instance because the child was already collected
        // elsewhere, the child counts as ended with code -1.
        exitCode_ = r == pid_ ? ExitCodeOf(status) : -1;
        // After reaping, the system may give the number to another process, so it must not be kept
        // for a later kill.
        pid_ = 0;
        return true;
    }
}

// False means ended or never started; ExitCode() then holds the result.
bool ChildProcess::Poll() { return !Reap(false); }

// Checks first, so a zero Timeout is a single poll. The pauses double from 1 ms up to 32 and then
// stay at 50; the last is cut to the time left. With 10 ms the sleeps are 1, 2, 4 and the
// remainder.
bool ChildProcess::Wait(std::chrono::milliseconds Timeout) {
    const auto end = std::chrono::steady_clock::now() + Timeout;
    auto pause = std::chrono::milliseconds(1);
    while (!Reap(false)) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= end) return false;
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause, end - now));
        pause = std::min(pause * 2, std::chrono::milliseconds(50));
    }
    return true;
}

void ChildProcess::Wait() { Reap(true); }

void ChildProcess::Terminate(std::chrono::milliseconds Grace) {
    if (!Running()) return;
    ::kill(-pid_, SIGTERM);
    // A child that ends in time is reaped here. Otherwise it is still unreaped, so its number
    // cannot have been reused when the second signal is sent.
    if (Wait(Grace)) return;
    ::kill(-pid_, SIGKILL);
    // SIGKILL cannot be caught or ignored, so this wait needs no limit.
    Reap(true);
}

// For "BIN\Engine.exe" it tries that file, then "BIN/Engine", both in any letter case. A name
// without a folder is looked up in the current folder; PATH is not searched.
std::string ResolveProgramFile(const std::string& path) {
    if (path.empty()) return std::string();
    std::string p = ResolvePath(path);
    if (isExecutableFile(p)) return p;
    const std::string name = ExtractFileName(path);
    const std::string bare = stripExe(name);
    if (bare != name) {
        p = ResolvePath(ExtractFilePath(path) + bare);
        if (isExecutableFile(p)) return p;
    }
    return std::string();
}

int64_t StartProcessAndWait(const std::string& CommandLine, int ShowWindow, const std::string& WorkingFolder) {
    (void)ShowWindow;
    // Comes first, so a missing folder raises even when the program is missing too.
    const std::string folder = CheckedWorkingFolder(WorkingFolder);
    if (CommandLine.size() > 512) return -1;
    const std::string program = ResolveProgramFile(CommandLine);
    if (program.empty()) return -1;
    UI().SetBusy(true);
    const int64_t code = RunProgram({program}, folder);
    UI().SetBusy(false);
    return code;
}

int64_t ShellExecuteAndWait(const std::string& FileName, const std::string& Parameters, const std::string& Directory,
                            int ShowCmd) {
    (void)ShowCmd;
    std::string folder;
    if (!Directory.empty()) {
        folder = ResolvePath(Directory);
        // Unlike StartProcessAndWait, a missing folder gives -1 here and raises nothing.
        if (!DirectoryExists(folder)) return -1;
    }
    std::vector<std::string> argv;
    const std::string program = ResolveProgramFile(FileName);
    if (!program.empty()) {
        argv.push_back(program);
        for (std::string& p : splitParameters(Parameters)) argv.push_back(std::move(p));
    } else {
        if (!FileExists(FileName)) return -1;
        const std::string opener = "/usr/bin/xdg-open";
        if (!isExecutableFile(opener)) return -1;
        // The code returned is then that of the opener, not of the application it hands the file
        // to.
        argv = {opener, ResolvePath(FileName)};
    }
    return RunProgram(argv, folder);
}

bool IsProcessRunning(const std::string& ExeName) {
    const std::string wanted = stripExe(ToSlashes(ExeName));
    DIR* proc = ::opendir("/proc");
    if (!proc) return false;
    bool found = false;
    while (!found) {
        dirent* e = ::readdir(proc);
        if (!e) break;
        const std::string pidName = e->d_name;
        // Processes are the entries of /proc named by digits alone.
        if (pidName.empty() || pidName.find_first_not_of("0123456789") != std::string::npos) continue;
        const std::string base = "/proc/" + pidName;
        std::vector<std::string> candidates;
        char buf[4096];
        // readlink adds no terminating null, hence the explicit length below. It fails for
        // processes the caller may not inspect, so the command line and comm are tried as well.
        const ssize_t n = ::readlink((base + "/exe").c_str(), buf, sizeof buf - 1);
        if (n > 0) {
            std::string exe(buf, static_cast<size_t>(n));
            // Linux appends this to the link once the program file has been removed or replaced;
            // the process still counts as running.
            const std::string deleted = " (deleted)";
            if (exe.size() > deleted.size() && exe.compare(exe.size() - deleted.size(), deleted.size(), deleted) == 0)
                exe.resize(exe.size() - deleted.size());
            candidates.push_back(exe);
        }
        // Arguments are separated by null bytes, so reading up to the first one gives argv[0].
        std::ifstream cmd(base + "/cmdline", std::ios::binary);
        std::string argv0;
        if (cmd && std::getline(cmd, argv0, '\0') && !argv0.empty()) candidates.push_back(argv0);
        // The kernel cuts this name to 15 characters, so a longer program name can match only
        // through the other two sources.
        std::ifstream comm(base + "/comm");
        std::string commName;
        if (comm && std::getline(comm, commName) && !commName.empty()) candidates.push_back(commName);
        for (const std::string& c : candidates) {
            // The first test matches a full path, the second a bare name.
            if (SameText(stripExe(c), wanted) || SameText(stripExe(ExtractFileName(c)), wanted)) {
                found = true;
                break;
            }
        }
    }
    ::closedir(proc);
    return found;
}

WindowsVersionFlags WindowsVersionFlagsFor(int major, int minor, int platform) {
    WindowsVersionFlags f;
    // Version 4.0 exists in both families, so the platform decides: (4, 0, 1) sets IsWin95 and (4,
    // 0, 2) sets IsWinNT4. At most one flag is set, and an unlisted triple sets none.
    const bool nine = platform == 1, nt = platform == 2;
    f.IsWin95 = nine && major == 4 && minor == 0;
    f.IsWin98 = nine && major == 4 && minor == 10;
    f.IsWinNT4 = nt && major == 4 && minor == 0;
    f.IsWin2000 = nt && major == 5 && minor == 0;
    f.IsWinXP = nt && major == 5 && minor == 1;
    return f;
}

std::string GetVersionInfoString(const std::string& Name) {
    // Names are compared exactly here, letter case included.
    if (Name == "FileVersion" || Name == "ProductVersion") return ZOR_VERSION;
    return std::string();
}

}  // namespace zor
