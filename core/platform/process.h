#pragma once
// Starting the other programs of the system and waiting for them. Programs are started from an
// argument vector, never through a shell; the working folder is set for the child only.
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace zor {

// Low-level run: starts argv[0] with the given arguments in workingFolder (empty: the caller's),
// waits for it without a time limit and returns its exit code; -1 when it could not be started.
// A child killed by a signal gives 128 + the signal number, as a shell would report it.
int64_t RunProgram(const std::vector<std::string>& argv, const std::string& workingFolder);

// The file that stands for a program named as the other platform names it: looked up without
// regard to case, and "X.exe" is the file "X" beside it when no "X.exe" exists. Empty when missing.
std::string ResolveProgramFile(const std::string& path);

// Starts the program named by CommandLine (its full path alone, no arguments; at most 512
// characters) in WorkingFolder and waits for it. Returns the exit code, or -1 when it cannot start.
// A WorkingFolder that does not exist raises InOutError before anything is started. ShowWindow is
// the show mode of the other platform; it has no meaning here.
int64_t StartProcessAndWait(const std::string& CommandLine, int ShowWindow, const std::string& WorkingFolder);

// A child program that runs while the caller goes on: the rating program starts the engine with it
// and watches it from its event loop, so that its window stays live. Batch modes use the blocking
// StartProcessAndWait. The child runs in a process group of its own; terminating it ends the group.
class ChildProcess {
public:
    ChildProcess() = default;
    // A child still running is terminated and reaped, never left behind.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Starts argv[0] (found as StartProcessAndWait finds its program) with the other arguments in
    // WorkingFolder (empty: the caller's). False, with ExitCode() -1, when the program is missing or
    // cannot start. A WorkingFolder that does not exist raises InOutError before anything starts.
    // InternalError when a child of this object is still running.
    bool Start(const std::vector<std::string>& argv, const std::string& WorkingFolder);
    // Without blocking: true while the child runs; collects its exit code once it has ended.
    bool Poll();
    // Waits at most Timeout for the child to end; true when it has ended (or never started).
    bool Wait(std::chrono::milliseconds Timeout);
    // Waits without a time limit.
    void Wait();
    // Asks the child's group to end, and forces it after Grace; returns once the child is reaped.
    void Terminate(std::chrono::milliseconds Grace = std::chrono::milliseconds(2000));

    bool Running() const { return pid_ > 0; }
    // The exit code once the child has ended: as StartProcessAndWait gives it (-1 not started,
    // 128 + the signal number for a child ended by a signal).
    int64_t ExitCode() const { return exitCode_; }

private:
    bool Reap(bool block);

    pid_t pid_ = 0;
    int64_t exitCode_ = -1;
};

// Opens FileName with its default action and waits: a program is run with Parameters split into
// arguments (blanks separate, double quotes group); any other file is handed to the desktop's
// opener ("xdg-open"). -1 when it cannot be started; otherwise the exit code.
int64_t ShellExecuteAndWait(const std::string& FileName, const std::string& Parameters, const std::string& Directory,
                            int ShowCmd);

// True when a running process's program file matches ExeName, compared without regard to case
// with its name and with its full path; a ".exe" suffix on either side is ignored.
bool IsProcessRunning(const std::string& ExeName);

// The version flags of the other platform, from a version triple; platform 1 is the 9x family,
// 2 the NT family.
struct WindowsVersionFlags {
    bool IsWin95 = false, IsWin98 = false, IsWinNT4 = false, IsWin2000 = false, IsWinXP = false;
};
WindowsVersionFlags WindowsVersionFlagsFor(int major, int minor, int platform);

// A value of the program's version information: "FileVersion" and "ProductVersion" give the
// program's version text, other names the empty text.
std::string GetVersionInfoString(const std::string& Name);

}  // namespace zor
