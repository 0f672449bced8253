// The engine run: the program the switches choose, the deck's availability, the engine's exit code
// and its files, and the variation's result after each kind of run.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "building/project.h"
#include "config/deckcontext.h"
#include "calculation/enginerun.h"
#include "enginerunfixture.h"

using namespace zor;
namespace fs = std::filesystem;

namespace zortest {
namespace {

// Shell scripts stand in for the engine: each test writes one into its program folder and starts
// it through the variation's ExecuteEngine or RunEngine. What the script leaves in zorrep.dt2 or
// errorrpt.txt, together with its exit code, decides the outcome, which is read back from Result,
// EngineRunFailure and the recorded dialogs. The constructor plants a result and a results file of
// an earlier run, so a run has to clear both before its own outcome counts. Recorded dialogs pile
// up, so a test that compares those of a single run clears the list first.
class EngineRun : public EngineRunHouse {
protected:
    EngineRun() {
        dv->CalcFloorAreas();
        // A result of an earlier run, and its annual results file, which no run may read again.
        dv->Result = TResult::make(dv, true);
        dv->Result->reStarRating = 7;
        program.file("zorrep.dt2", "  1.0\n  1.0\n  1.0\n");
    }
};

TEST_F(EngineRun, TheSwitchesChooseTheEngineProgram) {
    // The rows also fix the precedence: with NFRC glazing and thermostat both on the NFRC engine
    // wins, and the thermostat wins over the Hevzo switch. Only a missing ZEH engine falls back to
    // the plain one with a warning; the other programs are named although no such file exists
    // here.
    const struct {
        bool nfrc, thermostat, hevzo, zehPresent;
        std::string program;
        int warnings;
    } cases[] = {
        {false, false, false, false, "KelvraEngine", 0},
        {true, true, false, false, "KelvraEngineNFRC", 0},
        {false, true, true, false, "KelvraEngineTStat", 0},
        {false, false, true, true, "KelvraEngineZEH", 0},
        {false, false, true, false, "KelvraEngine", 1},
    };
    for (const auto& c : cases) {
        ProgramContext& p = Program();
        p.NFRCGlazing = c.nfrc;
        p.UsingThermostat = c.thermostat;
        p.ProjectHevzo = c.hevzo;
        // Row four creates this file and row five needs it gone, so every row starts without it.
        fs::remove(program.path() + "KelvraEngineZEH");
        if (c.zehPresent) FakeEngine("exit 0", "KelvraEngineZEH");
        ui.ui.messages.clear();
        EXPECT_EQ(ChooseEngineProgram(), program.path() + c.program) << c.program;
        ASSERT_EQ(static_cast<int>(ui.ui.messages.size()), c.warnings) << c.program;
        if (c.warnings) {
            EXPECT_EQ(ui.ui.messages[0].message,
                      program.path() + "KelvraEngineZEH is missing!\rSimulation is run without weekend profile for "
                                       "heating && Cooling");
        }
    }
}

TEST_F(EngineRun, TheChosenEngineRunsInTheProgramFolderWithNoArguments) {
    Program().NFRCGlazing = true;
    FakeEngine("echo \"$PWD $#\" > ran.txt\n" + Results(), "KelvraEngineNFRC");
    // The default engine exits with 9, so starting the wrong program would show in the return
    // value.
    FakeEngine("exit 9");
    EXPECT_EQ(dv->ExecuteEngine(1), 0);
    // The shell prints its folder without a trailing slash; parent_path drops the one at the end
    // of program.path().
    EXPECT_EQ(Read("ran.txt"), fs::path(program.path()).parent_path().string() + " 0\n");
    EXPECT_TRUE(ui.ui.busyChanges > 0 && !ui.ui.busy);
}

TEST_F(EngineRun, AMissingEngineIsReportedAndLeavesNoResult) {
    EXPECT_EQ(dv->ExecuteEngine(1), -1);
    EXPECT_EQ(Shown(), std::vector<std::string>{program.path() + "KelvraEngine is missing!"});
    ui.ui.messages.clear();
    EXPECT_FALSE(dv->RunEngine());
    // ExecuteEngine's own message comes first and RunEngine adds the general one. EngineRunFailure
    // keeps the first, which names the cause.
    EXPECT_EQ(Shown(), (std::vector<std::string>{program.path() + "KelvraEngine is missing!",
                                                 "Error executing Kelvra Engine"}));
    EXPECT_EQ(dv->EngineRunFailure, program.path() + "KelvraEngine is missing!");
    EXPECT_EQ(dv->Result, nullptr);
    EXPECT_FALSE(Exists("zorrep.dt2"));
}

TEST_F(EngineRun, ARatingRunReadsTheNewResults) {
    // The stale annual results are gone before the engine starts.
    FakeEngine("[ -e zorrep.dt2 ] && exit 3\n" + Results());
    ASSERT_TRUE(dv->RunEngine()) << dv->EngineRunFailure;
    ASSERT_NE(dv->Result, nullptr);
    EXPECT_FLOAT_EQ(dv->Result->reHeatEnergy, 4500);
    EXPECT_FLOAT_EQ(dv->Result->reSenCoolEnergy, 3200);
    // The total is the sum of the three lines of the results file: 4500 + 3200 + 400.
    EXPECT_FLOAT_EQ(dv->Result->reTotalEnergy, 8100);
    EXPECT_FLOAT_EQ(dv->Result->FloorArea, dv->ConditionedFloorArea);
    EXPECT_GT(dv->Result->reStarRating, 0);
    EXPECT_LT(dv->Result->reStarRating, 10);
    EXPECT_TRUE(dv->EngineRunFailure.empty());
    EXPECT_TRUE(Shown().empty());
}

TEST_F(EngineRun, ANonRatingRunGivesNoRating) {
    dv->dvRatingMode = rmNonRating;
    FakeEngine(Results("     0.0", "     0.0", "     0.0"));
    ASSERT_TRUE(dv->RunEngine()) << dv->EngineRunFailure;
    EXPECT_FLOAT_EQ(dv->Result->reStarRating, -1);
    EXPECT_FLOAT_EQ(dv->Result->reHeatEnergy, kResultNotSet);
}

// The engine ends with 0 also after stopping on bad input: in both modes such a run fails.
TEST_F(EngineRun, ARunThatLeftNoResultsOrAnErrorReportFailsInBothModes) {
    // The doubled backslashes reach the shell's printf as line breaks, so the report has three
    // lines; only the first is quoted in the failure text.
    const std::string report = "printf 'Illegal data on card\\nLIB/WEATHER/CLIMAT01.TXT\\nline 12\\n' > errorrpt.txt\n";
    // An error report outweighs complete results and exit code 0, and it shows no dialog. An empty
    // failure text means that the wording is not compared, only that there is some.
    const struct {
        const char* name;
        std::string body;
        std::vector<std::string> rating, nonRating;  // the dialogs in each mode
        std::string failure;
    } cases[] = {
        {"error report and results", report + Results(), {}, {}, "The engine stopped: Illegal data on card"},
        {"error report only", report + "exit 0", {}, {}, "The engine stopped: Illegal data on card"},
        {"no results", "exit 0",
         {"Unable to find " + program.path() + "ZORREP.DT2", "Error executing Kelvra Engine - Stars not OK"},
         {"Error executing Kelvra Engine"}, ""},
        {"empty results", ": > zorrep.dt2", {"Error executing Kelvra Engine - Stars not OK"},
         {"Error executing Kelvra Engine"}, ""},
        {"exit code 2", Results("  4500.0", "  3200.0", "   400.0", 2), {"Error executing Kelvra Engine"},
         {"Error executing Kelvra Engine"}, "Error executing Kelvra Engine (exit code 2)"},
    };
    for (const auto& c : cases) {
        for (TRatingModeTypes mode : {rmRating, rmNonRating}) {
            SCOPED_TRACE(std::string(c.name) + (mode == rmRating ? ", rating" : ", non-rating"));
            // A report left by the pass before must not decide this one. The results file needs no
            // such step, because RunEngine deletes the old one itself.
            fs::remove(program.path() + "errorrpt.txt");
            dv->dvRatingMode = mode;
            // The failed pass before left Result null, so a new one is needed for the null check
            // to prove anything.
            dv->Result = TResult::make(dv, true);
            FakeEngine(c.body);
            ui.ui.messages.clear();
            EXPECT_FALSE(dv->RunEngine());
            EXPECT_EQ(dv->Result, nullptr);
            EXPECT_EQ(Shown(), mode == rmRating ? c.rating : c.nonRating);
            EXPECT_FALSE(dv->EngineRunFailure.empty());
            if (!c.failure.empty()) {
                EXPECT_EQ(dv->EngineRunFailure, c.failure);
            }
        }
    }
}

TEST_F(EngineRun, ADeckInUseStopsTheRunBeforeTheEngineStarts) {
    FakeEngine("touch started\n" + Results());
    for (const bool second : {false, true}) {
        SCOPED_TRACE(second ? "SCRATCH2" : "scratch");
        Program().Scratch2Enabled = second;
        dv->Result = TResult::make(dv, true);
        program.file("zorrep.dt2", "  1.0\n  1.0\n  1.0\n");
        const std::string deck = second ? Scratch2FileName() : ScratchFileName();
        program.file(fs::path(deck).filename().string(), "deck\n");
        // A flock lock belongs to the open file description, so this descriptor blocks another
        // open of the deck even within the same process. It must stay open until RunEngine has
        // returned.
        const int fd = ::open(deck.c_str(), O_RDWR);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::flock(fd, LOCK_EX), 0);
        ui.ui.messages.clear();
        EXPECT_FALSE(dv->RunEngine());
        ::close(fd);
        const std::string text = std::string(second ? "scratch2" : "scratch") +
                                 " is not available. In use by another application?";
        ASSERT_EQ(ui.ui.messages.size(), 1u);
        EXPECT_EQ(ui.ui.messages[0].message, text);
        EXPECT_EQ(ui.ui.messages[0].type, MsgDlgType::Information);
        EXPECT_EQ(dv->EngineRunFailure, text);
        EXPECT_EQ(dv->Result, nullptr);
        EXPECT_FALSE(Exists("zorrep.dt2"));
        EXPECT_FALSE(Exists("started"));
    }
}

TEST_F(EngineRun, TheDeckIsDeletedAfterASuccessfulRunWhenAsked) {
    dv->dvDeleteScratch = true;
    program.file("scratch", "deck\n");
    FakeEngine(Results());
    ASSERT_TRUE(dv->RunEngine()) << dv->EngineRunFailure;
    EXPECT_FALSE(Exists("scratch"));
    // A deck already gone is nothing to report.
    ASSERT_TRUE(dv->RunEngine()) << dv->EngineRunFailure;
    EXPECT_TRUE(Shown().empty());
}

// The engine writes nowhere but in its folder; the deck names the temperature file there and the
// run moves it to the user's temperature folder afterwards, and only after a successful run.
TEST_F(EngineRun, ATemperatureFileOutsideTheProgramFolderIsMovedThereAfterASuccessfulRun) {
    project->UpdateTemperatureFile();
    const std::string user = project->prTemperatureFile;
    // A match at position 0 is a prefix test: it makes sure that the user's file lies outside the
    // program folder, without which there would be nothing to move.
    ASSERT_EQ(user.rfind(temps.path(), 0), 0u) << user;
    const std::string inside = EngineTemperatureFile(user);
    EXPECT_EQ(inside, program.path() + "Temperatures/" + fs::path(user).filename().string());
    // A path already in the engine's folder maps to itself, so applying the mapping twice does no
    // harm.
    EXPECT_EQ(EngineTemperatureFile(inside), inside);

    FakeEngine("echo hours > \"" + inside + "\"\n" + Results());
    ASSERT_TRUE(dv->RunEngine()) << dv->EngineRunFailure;
    EXPECT_TRUE(fs::exists(user));
    EXPECT_FALSE(fs::exists(inside));

    // The file moved by the first run has to go, or the last check would find it.
    fs::remove(user);
    // This engine writes its temperatures but no results, so the run fails after the file exists,
    // and the file must not be moved.
    FakeEngine("echo hours > \"" + inside + "\"\nexit 0");
    EXPECT_FALSE(dv->RunEngine());
    EXPECT_FALSE(fs::exists(user));
}

}  // namespace
}  // namespace zortest
