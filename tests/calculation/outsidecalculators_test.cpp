// The outside calculators with stand-in programs: the arguments each receives, the files checked
// first, the mapper's exit code and the tool named by "Pelgro.prop".
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "calculation/outsidecalculators.h"
#include "houses.h"
#include "platform/process.h"
#include "tempdir.h"

using namespace zor;
namespace fs = std::filesystem;

namespace zortest {
namespace {

class OutsideCalculators : public HouseTest {
protected:
    OutsideCalculators() {
        Program().ProgramDirectory = program.path();
        const char* path = std::getenv("PATH");
        // getenv gives null for an unset variable, and a std::string can't be built from null.
        oldPath = path ? path : "";
        ::setenv("PATH", (stubs.path() + "bin:" + oldPath).c_str(), 1);
        deck = program.file("scratch", "deck\n");
        xml = program.file("output/My House.xml", "<Project/>\n");
        jar = program.file("PelgroMapper/PelgroMapper.jar", "jar\n");
        Mapper(0);
        Script(program.path() + "Tools/EnergyTool", "touch '" + stubs.path() + "tool started'");
        // The CR LF ending and the second line are deliberate: only the first line, without its
        // carriage return, names the tool.
        program.file("PelgroMapper/Pelgro.prop", program.path() + "Tools/EnergyTool\r\nsecond line\r\n");
    }
    // The environment belongs to the whole test process, so later tests would otherwise still
    // search this test's folders.
    ~OutsideCalculators() override { ::setenv("PATH", oldPath.c_str(), 1); }

    static void Script(const std::string& Path, const std::string& Body) {
        fs::create_directories(fs::path(Path).parent_path());
        std::ofstream(Path, std::ios::binary | std::ios::trunc) << "#!/bin/sh\n" << Body << "\n";
        ::chmod(Path.c_str(), 0755);
    }
    // The stand-in "java": writes its arguments, one a line, and its folder, then exits with Code.
    void Mapper(int Code) const {
        // The quoted "$@" keeps an argument with blanks whole, and printf repeats its format for
        // each, giving one line per argument.
        Script(stubs.path() + "bin/java", "pwd > '" + stubs.path() + "java folder'\nprintf '%s\\n' \"$@\" > '" +
                                              stubs.path() + "java args'\nexit " + std::to_string(Code));
    }
    // A file that does not exist gives an empty list, which tests read as "the mapper did not
    // run".
    std::vector<std::string> Lines(const std::string& name) const {
        std::ifstream in(stubs.path() + name);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // A program started without waiting leaves its mark a little later.
    bool Appears(const std::string& name) const {
        // Waits at most 200 times 25 ms, about five seconds, before giving up.
        for (int i = 0; i < 200; ++i) {
            if (fs::exists(stubs.path() + name)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        return false;
    }
    // The processes running the program at Path (one of the stand-ins). A detached start returns
    // only once the program has replaced the started process, so a tool that was started is seen
    // here at once, without waiting for it to leave a mark.
    static std::vector<pid_t> Running(const std::string& Path) {
        std::vector<pid_t> found;
        std::error_code error;
        // The error_code forms keep the walk from throwing when an entry can't be read, as
        // processes come and go meanwhile.
        for (fs::directory_iterator e("/proc", error), end; !error && e != end; e.increment(error)) {
            const std::string name = e->path().filename().string();
            // Only all-digit names are processes; this also keeps stol below from failing on
            // entries such as "self".
            if (name.find_first_not_of("0123456789") != std::string::npos) continue;
            std::ifstream in(e->path() / "cmdline", std::ios::binary);
            const std::string line{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            // The arguments, each ended by a zero byte: the program itself or its interpreter's script.
            if (line.find(Path + '\0') != std::string::npos) found.push_back(static_cast<pid_t>(std::stol(name)));
        }
        return found;
    }
    // The tool stand-in stays running, so that a start shows in Running until the test ends it.
    std::string LingeringTool() const {
        const std::string tool = program.path() + "Tools/EnergyTool";
        // Replaces the constructor's tool, which ends at once and could be gone before Running
        // looks. The limit of 30 seconds ends a forgotten one.
        Script(tool, "sleep 30");
        return tool;
    }
    static void ExpectNotRunning(const std::string& Path) {
        const std::vector<pid_t> running = Running(Path);
        EXPECT_TRUE(running.empty()) << Path << " was started";
        // The processes are ended even though the check has failed, so that they don't disturb
        // later tests.
        for (pid_t pid : running) ::kill(pid, SIGKILL);
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const auto& entry : ui.ui.messages) shown.push_back(entry.message);
        return shown;
    }

    TempDir program, stubs;
    std::string oldPath, deck, xml, jar;
};

TEST_F(OutsideCalculators, TheMapperGetsOneArgumentPerNameAndTheToolIsStarted) {
    // Blanks and quotation marks in the name would split or alter the argument if the command were
    // passed as one text.
    const std::string quoted = program.file("Deck \"two\".txt", "deck\n");
    RunZeroEmissionModule(*dv, quoted, xml, "House output with blanks");
    // Read without polling: the run must have waited for the mapper, whose exit code decides what
    // follows.
    EXPECT_EQ(Lines("java args"),
              (std::vector<std::string>{"-jar", jar, quoted, xml, "House output with blanks"}));
    // The program path ends in a slash, which pwd does not print; parent_path removes just that.
    EXPECT_EQ(Lines("java folder"), std::vector<std::string>{fs::path(program.path()).parent_path().string()});
    EXPECT_TRUE(Appears("tool started"));
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(ui.ui.busy);
}

TEST_F(OutsideCalculators, AMissingFileStopsTheRunBeforeTheMapper) {
    fs::remove(deck);
    RunZeroEmissionModule(*dv, deck, xml, "out");
    EXPECT_EQ(Shown(), std::vector<std::string>{deck + " missing!!!"});
    // A mapper that had been started would have written this file.
    EXPECT_FALSE(fs::exists(stubs.path() + "java args"));
}

TEST_F(OutsideCalculators, AFailedMapperStartsNoTool) {
    const std::string tool = LingeringTool();
    Mapper(1);
    RunZeroEmissionModule(*dv, deck, xml, "out");
    EXPECT_EQ(Shown(), std::vector<std::string>{"Error encountered running Hevzo Module"});
    ExpectNotRunning(tool);
}

TEST_F(OutsideCalculators, WithoutJavaTheMapperFails) {
    // PATH is also cut to the stubs folder, since a java installed on the machine would otherwise
    // be found instead.
    fs::remove(stubs.path() + "bin/java");
    ::setenv("PATH", (stubs.path() + "bin").c_str(), 1);
    RunZeroEmissionModule(*dv, deck, xml, "out");
    EXPECT_EQ(Shown(), std::vector<std::string>{"Error encountered running Hevzo Module"});
}

TEST_F(OutsideCalculators, ARunningToolIsNotStartedAgain) {
    const std::string tool = LingeringTool();
    const std::string running = program.path() + "PELGRO";
    // A real binary is copied because a script would run as its interpreter, not as a process
    // started from this path.
    fs::copy_file("/bin/sleep", running);
    ChildProcess pelgro;
    ASSERT_TRUE(pelgro.Start({running, "30"}, ""));
    RunZeroEmissionModule(*dv, deck, xml, "out");
    pelgro.Terminate();
    // The mapper still does its work; only the second start of the tool is left out.
    EXPECT_FALSE(Lines("java args").empty());
    EXPECT_TRUE(Shown().empty());
    ExpectNotRunning(tool);
}

TEST_F(OutsideCalculators, TheToolFileMustNameAnExecutableProgram) {
    const struct {
        const char* name;
        std::string prop;  // empty: no "Pelgro.prop"
        std::string shown;
    } cases[] = {
        {"no tool file", "", program.path() + "PelgroMapper/Pelgro.prop is missing!!!"},
        {"tool missing", program.path() + "Tools/None\n", program.path() + "Tools/None is missing!!!"},
        {"not executable", program.path() + "Tools/notes.txt\n",
         program.path() + "Tools/notes.txt is not a program that can be started."},
        {"a folder", program.path() + "Tools\n", program.path() + "Tools is missing!!!"},
    };
    program.file("Tools/notes.txt", "#!/bin/sh\ntouch '" + stubs.path() + "tool started'\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the file of the constructor or the previous case. A file already absent is no
        // error here.
        fs::remove(program.path() + "PelgroMapper/Pelgro.prop");
        if (!c.prop.empty()) program.file("PelgroMapper/Pelgro.prop", c.prop);
        ui.ui.messages.clear();
        RunZeroEmissionModule(*dv, deck, xml, "out");
        EXPECT_EQ(Shown(), std::vector<std::string>{c.shown});
    }
    EXPECT_FALSE(fs::exists(stubs.path() + "tool started"));
}

TEST_F(OutsideCalculators, TheFeedbackProgramGetsItsTwoArgumentsUnquoted) {
    // The arguments go to a second name and are then renamed, so that Appears can't find a
    // half-written file.
    Script(program.path() + "Feedback/Feedback",
           "printf '%s\\n' \"$@\" > '" + stubs.path() + "feedback.part'\nmv '" + stubs.path() + "feedback.part' '" +
               stubs.path() + "feedback args'");
    // One outer pair of quotes is taken off each argument, while the quotes inside the file name
    // stay.
    RunFeedbackProgram(*dv, "\"/projects/My House.PRO\"", "\"" + program.path() + "Feedback/My \"House\".xml\"");
    ASSERT_TRUE(Appears("feedback args"));
    EXPECT_EQ(Lines("feedback args"), (std::vector<std::string>{"/projects/My House.PRO",
                                                                program.path() + "Feedback/My \"House\".xml"}));
    EXPECT_TRUE(Shown().empty());
}

TEST_F(OutsideCalculators, AMissingFeedbackProgramIsReported) {
    RunFeedbackProgram(*dv, "\"a\"", "\"b\"");
    EXPECT_EQ(Shown(), std::vector<std::string>{program.path() + "Feedback/Feedback missing!!!"});
}

TEST_F(OutsideCalculators, TheFirstMissingFileIsTheOneReported) {
    // The result is true when a file is missing, so false here means that both were found.
    EXPECT_FALSE(CheckFilesExist({deck, xml}));
    EXPECT_TRUE(Shown().empty());
    // Both "a" and "b" are absent, but the check stops at the first and shows one message.
    EXPECT_TRUE(CheckFilesExist({deck, program.path() + "a", program.path() + "b"}));
    EXPECT_EQ(Shown(), std::vector<std::string>{program.path() + "a missing!!!"});
}

}  // namespace
}  // namespace zortest
