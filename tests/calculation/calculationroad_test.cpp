// The headless road: the check with the preparation and the deck, the run with the engine built
// here, and a project file rated by name of its variation.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <string>
#include <vector>

#include "building/project.h"
#include "calculation/calculation.h"
#include "calculation/enginerun.h"
#include "platform/process.h"
#include "enginerunfixture.h"

using namespace zor;
namespace fs = std::filesystem;

namespace zortest {
namespace {

// Drives the calculation from check to rating, with a scripted engine where the outcome must be
// known and the real one where the whole chain counts. The check prepares the model and writes the
// deck, the run hands that deck to the engine, and both report through a CalculationOutcome. Files
// in the program folder serve as evidence: "scratch" is the deck, and "started" is left by the
// scripted engine if it was launched. ProjectFileRating starts one step earlier, from a saved
// project file.
class CalculationRoad : public EngineRunHouse {};

TEST_F(CalculationRoad, ACleanCheckWritesTheDeckAndLeavesTheModelAsItWas) {
    // The old report is planted so that its absence afterwards proves the check removed it; the
    // next test shows that it survives when the check finds errors.
    program.file("errorrpt.txt", "old\nreport\nlines\n");
    const int zones = dv->Zones->GetCount();
    const CalculationOutcome outcome = CheckData(*project);
    EXPECT_TRUE(outcome.Succeeded()) << outcome.Failure;
    EXPECT_TRUE(outcome.Errors.empty());
    EXPECT_TRUE(outcome.DeckWritten);
    EXPECT_TRUE(dv->dvCheckedOK);
    EXPECT_TRUE(Exists("scratch"));
    EXPECT_FALSE(Exists("errorrpt.txt"));
    // Zones added during the preparation must be gone again, and the calculation object released,
    // once the check returns.
    EXPECT_EQ(dv->Zones->GetCount(), zones);
    EXPECT_EQ(dv->Calculation(), nullptr);
}

TEST_F(CalculationRoad, ACheckWithErrorsWritesNoDeckAndKeepsTheOldReport) {
    program.file("errorrpt.txt", "old\nreport\nlines\n");
    // This is the sole fault put into the project, so the error list must hold exactly one line,
    // and Failure repeats it.
    project->prClientPostcode = 0;
    const CalculationOutcome outcome = CheckData(*project);
    EXPECT_EQ(outcome.Errors, std::vector<std::string>{"Project page: Postcode has not been entered."});
    EXPECT_EQ(outcome.Failure, "Project page: Postcode has not been entered.");
    EXPECT_FALSE(outcome.DeckWritten);
    EXPECT_FALSE(dv->dvCheckedOK);
    EXPECT_FALSE(Exists("scratch"));
    EXPECT_TRUE(Exists("errorrpt.txt"));
}

TEST_F(CalculationRoad, ARunStopsWhenTheTemperatureFolderCannotBeMade) {
    FakeEngine("touch started\n" + Results());
    const std::string blocker = temps.file("blocker", "a file, not a folder");
    // The folder's path leads through a plain file, so creating it fails whatever permissions the
    // test runs with.
    Program().TemperatureDirectory = blocker + "/Temperatures/";
    const CalculationOutcome outcome = RunSimulation(*project);
    EXPECT_EQ(outcome.Failure, "Cannot create " + blocker + "/Temperatures/");
    EXPECT_FALSE(outcome.EngineRun);
    // The scripted engine would create this file as its first act, so its absence proves the run
    // stopped before the launch.
    EXPECT_FALSE(Exists("started"));
}

// The whole road with the engine built here, over a few days of climate, with the temperature
// folder outside the program folder.
TEST_F(CalculationRoad, ARunWithTheEngineRatesTheHouse) {
    RealEngine(3);
    dv->Result = TResult::make(dv, true);
    const CalculationOutcome outcome = RunSimulation(*project);
    ASSERT_TRUE(outcome.Succeeded()) << outcome.Failure;
    EXPECT_TRUE(outcome.EngineRun);
    EXPECT_TRUE(outcome.ErrorReport.empty());
    EXPECT_GT(outcome.TotalEnergy, 0.004f);
    EXPECT_GT(outcome.ConditionedFloorArea, 0);
    EXPECT_FLOAT_EQ(outcome.TotalperM2, outcome.TotalEnergy / outcome.ConditionedFloorArea);
    EXPECT_GE(outcome.StarRating, 0);
    EXPECT_LE(outcome.StarRating, 10);
    EXPECT_FLOAT_EQ(static_cast<float>(outcome.StarRating), dv->Result->reStarRating);
    const std::string temperatures = project->prTemperatureFile;
    // rfind with position 0 tests just the start of the string, so this checks that the path
    // begins with the test's own folder.
    EXPECT_EQ(temperatures.rfind(temps.path(), 0), 0u) << temperatures;
    EXPECT_TRUE(fs::exists(temperatures));
    // The file the engine itself writes is an intermediate one: after a good run the project's
    // temperature file remains and the engine's is removed.
    EXPECT_FALSE(fs::exists(EngineTemperatureFile(temperatures)));
}

// A deck the engine cannot read: the run fails in both modes and the engine's report says why.
TEST_F(CalculationRoad, ADamagedDeckFailsInBothModesWithTheEnginesReport) {
    RealEngine(1);
    for (TRatingModeTypes mode : {rmRating, rmNonRating}) {
        SCOPED_TRACE(mode == rmRating ? "rating" : "non-rating");
        dv->dvRatingMode = mode;
        // CheckData writes a new deck in each round, so the second mode damages a fresh deck and
        // not the one already altered. The damage has to come between this call and RunEngine.
        ASSERT_TRUE(CheckData(*project).DeckWritten);
        std::string deck = Read("scratch");
        const std::size_t card = deck.find("\n 3  1");
        ASSERT_NE(card, std::string::npos);
        // card points at the newline, so the replacement starts one further on. Eight characters
        // replace eight, which keeps the length of the line and the columns after it as they were.
        deck.replace(card + 1, 8, " 3  1 XX");
        // The temporary stream closes at the end of the statement, so the damaged deck is
        // completely on disk before the engine opens it.
        std::ofstream(program.path() + "scratch", std::ios::binary | std::ios::trunc) << deck;
        // Messages from the check are dropped here so that the last assertion of the loop covers
        // just the engine run, whose failure goes to EngineRunFailure and is not shown.
        ui.ui.messages.clear();
        EXPECT_FALSE(dv->RunEngine());
        EXPECT_EQ(dv->Result, nullptr);
        const std::vector<std::string> report = EngineErrorReport();
        // Stops the test before report.front() is called on what could be an empty list.
        ASSERT_GE(report.size(), 3u);
        EXPECT_EQ(dv->EngineRunFailure, "The engine stopped: " + report.front());
        EXPECT_TRUE(Shown().empty());
    }
}

// Another program holding the program folder's run (a stand-in holding the folder's lock): a road
// that refuses to wait changes nothing, the blocking one waits for it and then runs.
TEST_F(CalculationRoad, AnotherRunOfTheFolderIsRefusedOrWaitedFor) {
    FakeEngine("touch started\n" + Results());
    ChildProcess other;
    // The -o option closes the lock's descriptor in the command, so flock itself holds the lock
    // for as long as the command runs, about one second. The command creates "locked" after the
    // lock has been obtained.
    ASSERT_TRUE(other.Start({"/usr/bin/flock", "-o", program.path(), "sh", "-c", "touch locked; sleep 1"}, program.path()));
    // Waits at most 500 * 10 ms = 5 s for the other process; without this the refusing run could
    // get the lock first.
    for (int i = 0; i < 500 && !Exists("locked"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(Exists("locked"));
    const auto start = std::chrono::steady_clock::now();

    const CalculationOutcome refused = RunSimulation(*project, RunLockPolicy::Refuse);
    EXPECT_TRUE(refused.FolderBusy);
    EXPECT_EQ(refused.Failure, "Another simulation is running in the program folder " + program.path() +
                                   ". Try again when it has finished.");
    EXPECT_FALSE(Exists("scratch"));
    EXPECT_FALSE(Exists("started"));
    // The check writes the deck into the same folder, so it has to respect the lock as well and
    // leave no deck behind.
    const CalculationOutcome check = CheckData(*project, RunLockPolicy::Refuse);
    EXPECT_TRUE(check.FolderBusy);
    EXPECT_FALSE(Exists("scratch"));

    const CalculationOutcome waited = RunSimulation(*project);
    // The lock is held for about 1000 ms. The limit of 700 leaves room for the time between the
    // lock being taken and start being read, yet is far longer than a run that did not wait would
    // need.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(700));
    ASSERT_TRUE(waited.Succeeded()) << waited.Failure;
    EXPECT_FALSE(waited.FolderBusy);
    EXPECT_TRUE(Exists("started"));
    EXPECT_FLOAT_EQ(waited.HeatEnergy, 4500);
    other.Wait();
    EXPECT_EQ(other.ExitCode(), 0);
}

// The three steps one by one, as the window takes them: the engine runs while the caller goes on.
TEST_F(CalculationRoad, TheStepsLetTheCallerGoOnWhileTheEngineRuns) {
    // The one-second sleep keeps the scripted engine alive long enough for the polling below to
    // observe it.
    FakeEngine("sleep 1\n" + Results());
    SimulationRun run(*project);
    ASSERT_TRUE(run.Prepare(RunLockPolicy::Refuse)) << run.Outcome().Failure;
    EXPECT_TRUE(Exists("scratch"));
    ASSERT_TRUE(run.Start());
    int polls = 0;
    while (run.Running()) {
        ++polls;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // One second at 20 ms a poll gives about 50 rounds; 20 allows for a slow machine. If Start
    // waited for the engine, there would be next to none.
    EXPECT_GE(polls, 20);
    const CalculationOutcome& outcome = run.Finish();
    ASSERT_TRUE(outcome.Succeeded()) << outcome.Failure;
    EXPECT_TRUE(outcome.EngineRun);
    EXPECT_FLOAT_EQ(outcome.HeatEnergy, 4500);
    EXPECT_NE(dv->Result, nullptr);
}

// Saves a project with two variations, the second of which can be recognised in the deck by a zone
// name of its own. The base fixture's constructor has already filled the first variation.
class ProjectFileRating : public EngineRunHouse {
protected:
    ProjectFileRating() {
        LoadProgramLibraries();
        TDesignVariation* other = project->AddDesignVariation(true);
        other->boName = "Other";
        other->Ventilation->veFootprintHeight = 10;
        other->Ventilation->veFootprintWidth = 8;
        HouseBuilder b(*other);
        BuildTwoZonesUnderRoofSpace(b);
        b.ZoneNamed("Bedrooms")->boName = "Sleepout";
        // Makes the first variation current again before saving, so that rating "Other" depends on
        // the name passed and not on what was current in the file.
        project->SetCurrentDV(0);
        file = program.path() + "PROJECTS/House.PRO";
        fs::create_directories(program.path() + "PROJECTS");
        SaveProjectFile(*project, file);
    }
    std::string file;
};

TEST_F(ProjectFileRating, TheNamedVariationIsRated) {
    // The scripted engine exits with 4 unless the deck contains "Sleepout", so a successful
    // outcome proves that the deck came from the variation "Other".
    FakeEngine("grep -q Sleepout scratch || exit 4\n" + Results());
    TDesignVariation* before = CurrentDV();
    const CalculationOutcome outcome = RateProjectFile(file, "Other");
    ASSERT_TRUE(outcome.Succeeded()) << outcome.Failure;
    EXPECT_TRUE(outcome.EngineRun);
    EXPECT_FLOAT_EQ(outcome.HeatEnergy, 4500);
    EXPECT_GT(outcome.StarRating, 0);
    // Rating a file works on another project, so the caller's current variation has to be put back
    // afterwards.
    EXPECT_EQ(CurrentDV(), before);
}

TEST_F(ProjectFileRating, AMissingFileOrVariationRunsNothing) {
    FakeEngine("touch started\n" + Results());
    const CalculationOutcome unknown = RateProjectFile(file, "Attic conversion");
    EXPECT_EQ(unknown.Failure, "The project " + file + " has no design variation \"Attic conversion\".");
    const CalculationOutcome missing = RateProjectFile(program.path() + "PROJECTS/None.PRO", "");
    EXPECT_NE(missing.Failure.find("None.PRO"), std::string::npos) << missing.Failure;
    EXPECT_FALSE(unknown.EngineRun || missing.EngineRun);
    // One check covers both calls: had either launched the engine, the file would be there.
    EXPECT_FALSE(Exists("started"));
}

}  // namespace
}  // namespace zortest
