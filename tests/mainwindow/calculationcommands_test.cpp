// Check Data and Run Simulation of the main window: the data-check lists, the deck, the engine run
// (the real engine, and scripts in its place for its failures), the star rating in the status
// line, the engine's error report and the batch error list.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include "building/designvariation.h"
#include "building/project.h"
#include "calculation/calculation.h"
#include "config/globals.h"
#include "golden.h"
#include "main/commandstates.h"
#include "platform/process.h"
#include "platform/userinterface.h"
#include "projectfolder.h"

using namespace zor;

namespace fs = std::filesystem;

namespace {

class CalculationCommands : public zortest::ProjectFolderTest {
protected:
    CalculationCommands() { Program().ProjectFeedback = false; }
    ~CalculationCommands() override { Program().ProjectFeedback = true; }

    TDesignVariation& Variation() { return *CurrentProject->Current(); }
    void Open(const std::string& path) {
        files.answers.push_back(path);
        Main().mnuOpenProjectClick(Main().mnuOpenProject);
        ASSERT_NE(CurrentProject, nullptr);
        ASSERT_EQ(CurrentProject->FileName, path);
    }
    void Check() { Main().mnuCheckDataClick(Main().mnuCheckData); }
    // Run Simulation to its end: the window gives the engine to its event loop, which turns here.
    void Run() {
        Main().mnuRunSimulationClick(Main().mnuRunSimulation);
        WaitForTheRun();
    }
    void WaitForTheRun() {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(600);
        while (Main().WaitingForChild() && std::chrono::steady_clock::now() < end) QTest::qWait(5);
        ASSERT_FALSE(Main().WaitingForChild()) << "the run did not end";
    }
    std::string InFolder(const std::string& name) const { return Folder() + name; }
    void WriteErrorReport(const std::string& text) { std::ofstream(InFolder("errorrpt.txt"), std::ios::binary) << text; }
    // How many of the report commands are enabled, of all six.
    int ReportsEnabledCount() const {
        int enabled = 0;
        for (const char* command : {"mnuViewPrintReport", "mnuReportSummary", "mnuReportBuildingData", "mnuWindowReport",
                                    "btnSummaryReport", "btnBuildingReport"})
            enabled += window->CommandEnabled(command) ? 1 : 0;
        return enabled;
    }
    bool ReportsEnabled() const { return ReportsEnabledCount() == 6; }
    bool AnyReportEnabled() const { return ReportsEnabledCount() > 0; }
};

}  // namespace

TEST_F(CalculationCommands, AMissingPostcodeListsTheProjectPageAndWritesNoDeck) {
    Open(WriteBoxProject("NoPostcode.PRO", false));
    WriteErrorReport("an old report\n");
    Check();
    std::string lines;
    for (const QString& line : Main().DataCheckWindow->Lines()) lines += line.toStdString() + "\n";
    EXPECT_EQ(lines, zortest::Golden("check_without_postcode.txt", lines));
    EXPECT_FALSE(fs::exists(InFolder("scratch")));
    EXPECT_EQ(zortest::ReadText(InFolder("errorrpt.txt")), "an old report\n");
    EXPECT_TRUE(CurrentProject->HasErrors);
    EXPECT_FALSE(Variation().dvCheckedOK);
    EXPECT_FALSE(Main().CommandEnabled("mnuRunSimulation"));
    EXPECT_FALSE(Main().CommandEnabled("btnRunSimulation"));

    // A run stops at the same errors, with no engine started.
    FakeEngine("touch engine-started");
    Run();
    EXPECT_FALSE(fs::exists(InFolder("engine-started")));
    EXPECT_FALSE(Params().Success);
    EXPECT_FALSE(AnyReportEnabled());
}

TEST_F(CalculationCommands, ACleanCheckWritesTheDeckAndASaveTakesTheRunAwayAgain) {
    Open(WriteBoxProject("Box.PRO"));
    WriteErrorReport("an old report\n");
    Check();
    EXPECT_TRUE(Program().DataCheckMessages.empty()) << Program().DataCheckMessages.front();
    EXPECT_FALSE(fs::exists(InFolder("errorrpt.txt")));
    EXPECT_TRUE(fs::exists(InFolder("scratch")));
    EXPECT_TRUE(Variation().dvCheckedOK);
    EXPECT_FALSE(CurrentProject->HasErrors);
    EXPECT_TRUE(Main().CommandEnabled("mnuRunSimulation"));
    EXPECT_TRUE(Main().CommandEnabled("btnRunSimulation"));

    // The save validates only: no question for a clean project, and a run needs a new check.
    Main().mnuSaveProjectClick(Main().mnuSaveProject);
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(Variation().dvCheckedOK);
    EXPECT_FALSE(Main().CommandEnabled("mnuRunSimulation"));
    EXPECT_FALSE(Main().CommandEnabled("btnRunSimulation"));
}

TEST_F(CalculationCommands, RunningTheBoxShowsItsStarRating) {
    // The variation's name holds a separator; its temperature file stays in the temperature folder.
    Open(WriteBoxProject("Box.PRO", true, "a/b"));
    Program().DataChanged = false;
    Run();
    ASSERT_NE(Variation().Result, nullptr) << (Messages().empty() ? "" : Messages().back());
    const float stars = Variation().Result->reStarRating;
    EXPECT_GE(stars, 0.0f);
    EXPECT_LE(stars, 10.0f);
    char expected[64];
    std::snprintf(expected, sizeof expected, "Star Rating = %.1f stars.", stars);
    EXPECT_EQ(Main().StatusLine->PanelText(0).toStdString(), expected);
    EXPECT_TRUE(fs::exists(InFolder("Temperatures/Box_a_b.tem")));
    EXPECT_TRUE(Params().Success);
    EXPECT_TRUE(Program().DataChanged);
    EXPECT_EQ(CurrentProject->prTimeAssessment.size(), 5u);
    EXPECT_EQ(CurrentProject->prTimeAssessment[2], ':');
    EXPECT_TRUE(ReportsEnabled());
    EXPECT_FALSE(Main().CommandEnabled("mnuRunFeedback"));
    EXPECT_FALSE(Main().CommandEnabled("btnRunFeedback"));
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}

TEST_F(CalculationCommands, AFailedEngineRunLeavesTheReportsDisabled) {
    const struct {
        const char* name;
        const char* script;
        TRatingModeTypes mode;
        std::vector<std::string> messages;
    } cases[] = {
        {"a non-zero exit code", "exit 3", rmRating, {"Error executing Kelvra Engine"}},
        {"no results, rating mode", "exit 0", rmRating,
         {"Unable to find " + InFolder("ZORREP.DT2"), "Error executing Kelvra Engine - Stars not OK"}},
        {"no results, non-rating mode", "exit 0", rmNonRating, {"Error executing Kelvra Engine"}},
    };
    const std::string path = WriteBoxProject("Box.PRO");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open(path);
        if (c.mode == rmNonRating) Main().mnuNonRatingModeClick(Main().mnuNonRatingMode);
        FakeEngine(c.script);
        recording.ui.messages.clear();
        Run();
        EXPECT_FALSE(Params().Success);
        EXPECT_FALSE(AnyReportEnabled());
        EXPECT_FALSE(Main().StatusLine->PanelText(0).startsWith("Star Rating"));
        EXPECT_EQ(Messages(), c.messages);
        Program().DataChanged = false;
    }
}

TEST_F(CalculationCommands, TheEnginesErrorReportJoinsTheLists) {
    const struct {
        const char* name;
        const char* report;
        std::vector<std::string> errors;
        std::vector<std::string> warnings;
    } cases[] = {
        {"a full report",
         "  Cannot open the climate file  \r\nC:\\KELVRA\\LIB\\WEATHER\\CLIMAT01.TXT\r\n  was not found \r\n",
         {"Cannot open the climate file", "CLIMAT01.TXT was not found"},
         {"Zone Living: small window"}},
        {"one line", "Cannot open the climate file\n", {"Cannot open the climate file"},
         {"Weather file climat01.txt is an old one", "Zone Living: small window"}},
        {"an empty report", "", {}, {"Weather file climat01.txt is an old one", "Zone Living: small window"}},
    };
    Open(WriteBoxProject("Box.PRO"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Program().DataCheckMessages.clear();
        Program().DataCheckWarnings = {"Weather file climat01.txt is an old one", "Zone Living: small window"};
        WriteErrorReport(c.report);
        Main().ReadEngineErrorReport(nullptr);
        EXPECT_EQ(Program().DataCheckMessages, c.errors);
        EXPECT_EQ(Program().DataCheckWarnings, c.warnings);
    }
}

TEST_F(CalculationCommands, ARunThatLeavesAnErrorReportShowsIt) {
    Open(WriteBoxProject("Box.PRO"));
    FakeEngine("printf 'Missing file\\r\\n/somewhere/CLIMAT01.TXT\\r\\nis missing\\r\\n' > errorrpt.txt");
    Run();
    EXPECT_FALSE(AnyReportEnabled());
    const std::vector<std::string>& errors = Program().DataCheckMessages;
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "Missing file");
    EXPECT_EQ(errors[1], "CLIMAT01.TXT is missing");
    EXPECT_EQ(Main().DataCheckWindow->Lines().value(2), "Missing file");
}

TEST_F(CalculationCommands, TheBatchErrorListNumbersEachError) {
    Program().DataCheckMessages = {"Project page: Postcode has not been entered.",
                                   "Project page: State has not been set.",
                                   "Project page: Climate Zone has not been set."};
    Main().WriteErrorList();
    EXPECT_EQ(zortest::ReadText(InFolder("ErrorList.txt")),
              "1,Project page: Postcode has not been entered.\n2,Project page: State has not been set.\n"
              "3,Project page: Climate Zone has not been set.\n");
    EXPECT_EQ(Messages(), std::vector<std::string>{"Errors found in loaded xml has been dumped to " + InFolder("ErrorList.txt")});
}

TEST_F(CalculationCommands, TheShippedExampleRunsToItsStarRating) {
    const std::string example = Projects() + "ExampleHouse.PRO";
    ASSERT_TRUE(fs::exists(example));
    using Clock = std::chrono::steady_clock;
    const auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
    const auto t0 = Clock::now();
    Open(example);
    const auto t1 = Clock::now();
    Check();
    const auto t2 = Clock::now();
    EXPECT_TRUE(Program().DataCheckMessages.empty()) << Program().DataCheckMessages.front();
    Run();
    const auto t3 = Clock::now();
    std::printf("open %.3f s, check %.3f s, run %.3f s\n", seconds(t1 - t0), seconds(t2 - t1), seconds(t3 - t2));

    // The rating the model gives the annual results the engine left.
    std::unique_ptr<TResult> rated = TResult::make(&Variation(), true);
    ASSERT_TRUE(rated->ReadResults(Variation().ConditionedFloorArea));
    char expected[64];
    std::snprintf(expected, sizeof expected, "Star Rating = %.1f stars.", rated->reStarRating);
    EXPECT_EQ(Main().StatusLine->PanelText(0).toStdString(), expected);
    EXPECT_TRUE(Params().Success);
    EXPECT_TRUE(ReportsEnabled());
    EXPECT_FALSE(Main().CommandEnabled("mnuRunFeedback"));
    EXPECT_FALSE(Main().CommandEnabled("btnRunFeedback"));
}

// The engine of a run the window waits for: three seconds asleep, then the engine itself.
TEST_F(CalculationCommands, TheWindowStaysLiveWhileTheEngineRuns) {
    Open(Projects() + "ExampleHouse.PRO");
    FakeEngine("echo started >> engine-starts\nsleep 3\nexec '" ZOR_PROGRAM_DIR "/KelvraEngine'");
    Check();
    ASSERT_TRUE(Program().DataCheckMessages.empty()) << Program().DataCheckMessages.front();
    const std::string dataCheckText = Main().StatusLine->PanelText(0).toStdString();

    // A timer of the test's own measures how the event loop turns.
    int fired = 0;
    qint64 longestGap = 0;
    QElapsedTimer sinceLast;
    QTimer beat;
    beat.setInterval(10);
    QObject::connect(&beat, &QTimer::timeout, [&] {
        ++fired;
        longestGap = std::max(longestGap, sinceLast.restart());
    });
    sinceLast.start();
    beat.start();
    QElapsedTimer clickTime;
    clickTime.start();
    Main().mnuRunSimulationClick(Main().mnuRunSimulation);
    const qint64 click = clickTime.elapsed();
    ASSERT_TRUE(Main().WaitingForChild());

    // While it runs: every command that could change, close or save the project or start another
    // run is disabled, the data book with them, and the status line counts the seconds.
    QTest::qWait(1200);
    for (std::string_view name : CommandsHeldWhileChildRuns()) {
        const QString command = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
        ASSERT_TRUE(Main().MenuItem(command) || Main().ToolButton(command)) << name;
        EXPECT_FALSE(Main().CommandEnabled(command)) << name;
    }
    EXPECT_TRUE(Main().CommandEnabled("mnuCompareRuns"));
    ASSERT_NE(Main().Databook, nullptr);
    EXPECT_FALSE(Main().Databook->isEnabled());
    const QString running = Main().StatusLine->PanelText(0);
    EXPECT_TRUE(running.startsWith("The simulation engine is running (") && running.endsWith(" s)") &&
                running != "The simulation engine is running (0 s)")
        << running.toStdString();
    // The window repaints and resizes.
    Main().resize(900, 700);
    QTest::qWait(50);
    EXPECT_EQ(Main().size(), QSize(900, 700));

    // A second run, a check or the mapper asked for all the same start nothing and change no list.
    const std::vector<std::string> errors = Program().DataCheckMessages;
    Main().mnuRunSimulationClick(Main().mnuRunSimulation);
    Main().mnuCheckDataClick(Main().mnuCheckData);
    Main().btnRunHevzoClick(Main().btnRunHevzo);
    EXPECT_EQ(Program().DataCheckMessages, errors);
    EXPECT_TRUE(Messages().empty()) << Messages().front();

    WaitForTheRun();
    beat.stop();
    std::printf("Run Simulation on the example: the click took %lld ms, the event loop turned %d times, "
                "its longest pause %lld ms\n",
                static_cast<long long>(click), fired, static_cast<long long>(longestGap));
    EXPECT_GE(fired, 20);
    EXPECT_EQ(zortest::ReadText(InFolder("engine-starts")), "started\n");

    // Afterwards the window shows the rating of the annual results the engine left, as before.
    std::unique_ptr<TResult> rated = TResult::make(&Variation(), true);
    ASSERT_TRUE(rated->ReadResults(Variation().ConditionedFloorArea));
    char expected[64];
    std::snprintf(expected, sizeof expected, "Star Rating = %.1f stars.", rated->reStarRating);
    EXPECT_EQ(Main().StatusLine->PanelText(0).toStdString(), expected);
    EXPECT_NE(Main().StatusLine->PanelText(0).toStdString(), dataCheckText);
    EXPECT_TRUE(Params().Success);
    EXPECT_TRUE(ReportsEnabled());
    EXPECT_TRUE(Main().CommandEnabled("mnuRunSimulation"));
    EXPECT_TRUE(Main().CommandEnabled("mnuSaveProject"));
    EXPECT_TRUE(Main().Databook->isEnabled());
    EXPECT_TRUE(fs::exists(CurrentProject->prTemperatureFile)) << CurrentProject->prTemperatureFile;
    const float windowStars = Variation().Result->reStarRating;

    // The blocking road of the batch modes and zorrate rates the file the same.
    const CalculationOutcome blocking = RateProjectFile(Projects() + "ExampleHouse.PRO", "");
    ASSERT_TRUE(blocking.Succeeded()) << blocking.Failure;
    EXPECT_FLOAT_EQ(static_cast<float>(blocking.StarRating), windowStars);
}

TEST_F(CalculationCommands, AClosePutOffDuringTheRunIsDoneOnceTheEngineHasEnded) {
    Open(WriteBoxProject("Box.PRO"));
    FakeEngine("sleep 1\nprintf '  4500.0\\n  3200.0\\n   400.0\\n' > zorrep.dt2");
    Main().mnuRunSimulationClick(Main().mnuRunSimulation);
    ASSERT_TRUE(Main().WaitingForChild());
    // Nothing new is asked: the close waits for the engine.
    EXPECT_FALSE(Main().close());
    EXPECT_TRUE(Main().isVisible());
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    const std::size_t helpRequests = help.requests.size();
    Answer({mrNo});
    WaitForTheRun();
    EXPECT_TRUE(Params().Success) << (Messages().empty() ? "" : Messages().front());
    // The run's end first, then the close as it always is: the question to save the rated
    // project, the help closed, the window gone.
    QTest::qWait(50);
    EXPECT_FALSE(Main().isVisible());
    ASSERT_GT(help.requests.size(), helpRequests);
    EXPECT_EQ(help.requests.back().Command, HelpCommand::Quit);
    EXPECT_EQ(Messages().size(), 1u);
}

// Another program running on the program folder (here a stand-in that holds the folder's lock): the
// window refuses the run and the check at once and keeps what it had.
TEST_F(CalculationCommands, AnotherRunInTheFolderIsRefusedWithAMessage) {
    Open(WriteBoxProject("Box.PRO"));
    Check();
    ASSERT_TRUE(Variation().dvCheckedOK);
    FakeEngine("touch engine-started");
    // The stand-in holds the lock itself, not the command it runs: ending it lets the folder go.
    ChildProcess other;
    ASSERT_TRUE(other.Start({"/usr/bin/flock", "-o", Folder(), "sh", "-c", "touch locked; sleep 30"}, Folder()));
    for (int i = 0; i < 500 && !fs::exists(InFolder("locked")); ++i) QTest::qWait(10);
    ASSERT_TRUE(fs::exists(InFolder("locked")));
    const std::string deck = zortest::ReadText(InFolder("scratch"));
    const std::string refusal = "Another simulation is running in the program folder " + Folder() +
                                ". Try again when it has finished.";
    Run();
    EXPECT_EQ(Messages(), std::vector<std::string>{refusal});
    Check();
    EXPECT_EQ(Messages(), (std::vector<std::string>{refusal, refusal}));
    EXPECT_FALSE(fs::exists(InFolder("engine-started")));
    EXPECT_TRUE(Variation().dvCheckedOK);
    EXPECT_TRUE(Main().CommandEnabled("mnuRunSimulation"));
    EXPECT_EQ(zortest::ReadText(InFolder("scratch")), deck);

    // Once the other run has ended the window's run goes through.
    other.Terminate();
    recording.ui.messages.clear();
    FakeEngine("touch engine-started\nprintf '  4500.0\\n  3200.0\\n   400.0\\n' > zorrep.dt2");
    Run();
    EXPECT_TRUE(fs::exists(InFolder("engine-started")));
    EXPECT_TRUE(Params().Success) << (Messages().empty() ? "" : Messages().front());
}
