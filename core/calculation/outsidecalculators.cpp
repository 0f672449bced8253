// The outside calculators: the feedback program and the zero-emission mapper with its tool.
#include "calculation/outsidecalculators.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "config/globals.h"
#include "platform/busywhile.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/toolkit.h"
#include "platform/userinterface.h"

namespace zor {

namespace {

// stat follows symbolic links, so a link to a program passes. The regular-file test is needed
// because a folder usually has its execute bit set too and would pass access alone.
bool IsExecutableRegularFile(const std::string& Path) {
    struct stat st {};
    return ::stat(Path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(Path.c_str(), X_OK) == 0;
}

// The shell hands these arguments over quoted for a command line; an argument vector needs none.
std::string WithoutEnclosingQuotes(const std::string& Text) {
    // The size test keeps a lone quote, which is both front and back, from counting as a pair. One
    // pair goes at most: "a b" in quotes becomes a b, while text quoted on one side only stays as
    // it is.
    if (Text.size() >= 2 && Text.front() == '"' && Text.back() == '"') return Text.substr(1, Text.size() - 2);
    return Text;
}

}  // namespace

// Tries the folders of PATH in their order and returns the first match, or an empty string when
// there is none. A name with a slash is refused, since it is already a path and not a name to
// search for.
std::string FindOnPath(const std::string& Name) {
    const char* path = std::getenv("PATH");
    if (!path || Name.empty() || Name.find('/') != std::string::npos) return std::string();
    const std::string folders = path;
    std::size_t start = 0;
    // With "/a:/b" (size 5) the entries start at 0 and 3, and the next start, 6, ends the loop.
    // After a trailing colon start equals the size, which gives one last empty entry that is
    // skipped below.
    while (start <= folders.size()) {
        std::size_t end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        const std::string folder = folders.substr(start, end - start);
        // An empty entry would mean the current folder, which a program must not be taken from.
        if (!folder.empty() && folder.front() == '/') {
            const std::string candidate = IncludeTrailingPathDelimiter(folder) + Name;
            if (IsExecutableRegularFile(candidate)) return candidate;
        }
        start = end + 1;
    }
    return std::string();
}

// Forks twice and learns through a pipe whether the program really replaced the grandchild, so
// true means started, not finished. Argv[0] must be a path to the file, because execv does not
// search PATH.
bool StartDetached(const std::vector<std::string>& Argv, const std::string& WorkingFolder) {
    if (Argv.empty() || !IsExecutableRegularFile(Argv[0])) return false;
    // Everything the children need is made before the fork: after it only plain system calls.
    std::vector<char*> args;
    // The pointers refer to the strings of Argv, which must stay unchanged until the fork; execv
    // does not write to them despite the cast.
    for (const std::string& a : Argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const char* folder = WorkingFolder.empty() ? nullptr : WorkingFolder.c_str();

    int report[2];
    // Close-on-exec makes the pipe the success signal: a successful execv closes the grandchild's
    // write end and the parent reads end of file. Without it the read would block for as long as
    // the program kept the descriptor open.
    if (::pipe2(report, O_CLOEXEC) != 0) return false;
    const pid_t middle = ::fork();
    if (middle < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return false;
    }
    if (middle == 0) {
        // The middle child ends at once, so the program is adopted by the system, which collects it.
        ::setsid();
        const pid_t grandchild = ::fork();
        if (grandchild == 0) {
            // A failed chdir is reported like a failed execv, so the program never runs in the
            // wrong folder. The caller's own current folder is not touched.
            int error = 0;
            if (folder && ::chdir(folder) != 0) error = errno;
            if (error == 0) {
                ::execv(args[0], args.data());
                error = errno;
            }
            [[maybe_unused]] const ssize_t written = ::write(report[1], &error, sizeof error);
            ::_exit(127);
        }
        ::_exit(grandchild < 0 ? 1 : 0);
    }
    ::close(report[1]);
    int status = 0;
    // Collects the middle child so that it does not remain a zombie; a signal arriving meanwhile
    // only repeats the wait.
    while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t n;
    // Blocks until the exec succeeds (n is 0) or the grandchild writes its errno (n is the size of
    // an int). The parent's own write end has to be closed before this, or end of file would never
    // come.
    while ((n = ::read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    // Nothing read: the program replaced the grandchild (the pipe closed on exec).
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && n == 0;
}

void RunFeedbackProgram(TDesignVariation& Variation, const std::string& FirstArgument,
                        const std::string& SecondArgument) {
    (void)Variation;
    const std::string path = Program().ProgramDirectory + "Feedback/Feedback";
    const std::string program = ResolveProgramFile(path);
    if (program.empty()) {
        UI().MessageDlg("", path + " missing!!!", MsgDlgType::Error, mbOK);
        return;
    }
    if (!StartDetached({program, WithoutEnclosingQuotes(FirstArgument), WithoutEnclosingQuotes(SecondArgument)},
                       ResolvePath(Program().ProgramDirectory)))
        UI().MessageDlg("", path + " could not be started.", MsgDlgType::Error, mbOK);
}

// The result is the reverse of the name: true means a file is missing and the user has been told.
// It stops at the first one, so a single call shows at most one message.
bool CheckFilesExist(const std::vector<std::string>& Files) {
    for (const std::string& file : Files) {
        if (FileExists(file)) continue;
        UI().MessageDlg("", file + " missing!!!", MsgDlgType::Error, mbOK);
        return true;
    }
    return false;
}

bool PelgroRunning() { return IsProcessRunning("PELGRO.EXE"); }

// The blocking form of the run. Finish follows even a failed Start, because Start sets the busy
// cursor before it can fail and Finish clears it.
void RunZeroEmissionModule(TDesignVariation& Variation, const std::string& DeckFile, const std::string& XmlFile,
                           const std::string& OutputName, bool Replace) {
    ZeroEmissionRun run(Variation, DeckFile, XmlFile, OutputName, Replace);
    if (!run.Prepare()) return;
    if (run.Start()) run.Wait();
    run.Finish();
}

ZeroEmissionRun::ZeroEmissionRun(TDesignVariation& Variation, std::string DeckFile, std::string XmlFile,
                                 std::string OutputName, bool Replace)
    : deck_(std::move(DeckFile)), xml_(std::move(XmlFile)), output_(std::move(OutputName)), replace_(Replace) {
    (void)Variation;
}

bool ZeroEmissionRun::Prepare() {
    const std::string jar = Program().ProgramDirectory + "PelgroMapper/PelgroMapper.jar";
    // Negated because CheckFilesExist gives true for a missing file.
    return !CheckFilesExist({jar, deck_, xml_});
}

bool ZeroEmissionRun::Start() {
    busy_.emplace();
    const std::string java = FindOnPath("java");
    if (java.empty()) return false;
    const std::string jar = ResolvePath(Program().ProgramDirectory + "PelgroMapper/PelgroMapper.jar");
    // The deck and the XML file are resolved to paths here, but the output name goes to the mapper
    // as the caller gave it.
    std::vector<std::string> argv = {java, "-jar", jar, ResolvePath(deck_), ResolvePath(xml_), output_};
    if (replace_) argv.push_back("REPLACE");
    return mapper_.Start(argv, ResolvePath(Program().ProgramDirectory));
}

bool ZeroEmissionRun::Running() { return mapper_.Running() && mapper_.Poll(); }

void ZeroEmissionRun::Wait() { mapper_.Wait(); }

// Starts the tool only after the mapper ended with 0, no instance is running yet and the property
// file names an existing file. Each of these checks returns early when it fails.
void ZeroEmissionRun::Finish() {
    // The exit code is judged below, so a caller that comes before the mapper has ended waits
    // here.
    if (mapper_.Running()) mapper_.Wait();
    const std::string programFolder = ResolvePath(Program().ProgramDirectory);
    const std::string folder = Program().ProgramDirectory + "PelgroMapper/";
    // The cursor stays busy until the tool is started, as for the whole of the blocking run.
    struct Idle {
        // Held by reference, so the destructor clears the run's own busy_ on every way out, the
        // early returns included.
        std::optional<BusyWhile>& busy;
        ~Idle() { busy.reset(); }
    } idle{busy_};
    if (mapper_.ExitCode() != 0) {
        UI().MessageDlg("", "Error encountered running Hevzo Module", MsgDlgType::Error, mbOK);
        return;
    }
    if (PelgroRunning()) return;

    const std::string prop = ResolvePath(folder + "Pelgro.prop");
    if (!FileExists(prop)) {
        UI().MessageDlg("", folder + "Pelgro.prop is missing!!!", MsgDlgType::Information, mbOK);
        return;
    }
    std::ifstream in(prop, std::ios::binary);
    // Only the first line of the file is used; an empty file leaves the name empty and ends in the
    // message below.
    std::string line;
    std::getline(in, line);
    const std::string named = Trim(line);
    std::string tool = ToSlashes(named);
    if (!tool.empty() && tool.front() != '/') tool = programFolder + tool;
    tool = ResolvePath(tool);
    if (named.empty() || !FileExists(tool)) {
        UI().MessageDlg("", named + " is missing!!!", MsgDlgType::Information, mbOK);
        return;
    }
    // The file names the program to start: nothing else than an executable program is run.
    if (!IsExecutableRegularFile(tool) || !StartDetached({tool}, programFolder))
        UI().MessageDlg("", named + " is not a program that can be started.", MsgDlgType::Error, mbOK);
}

}  // namespace zor
