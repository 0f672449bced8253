// Check Data and Run Simulation of the main window: the data-check lists, the deck, the engine run
// (the real engine, and scripts in its place for its failures), the star rating in the status
// line, the engine's error report and the batch error list.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "building/designvariation.h"
#include "building/project.h"
#include "config/globals.h"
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
    void Run() { Main().mnuRunSimulationClick(Main().mnuRunSimulation); }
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
    const std::string golden = std::string(ZOR_TEST_SOURCE_DIR) + "/golden/check_without_postcode.txt";
    if (std::getenv("ZOR_UPDATE_GOLDEN")) std::ofstream(golden, std::ios::binary) << lines;
    EXPECT_EQ(lines, zortest::ReadText(golden));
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
    } cases[] = {
        {"a non-zero exit code", "exit 3", rmRating},
        {"no results, rating mode", "exit 0", rmRating},
        {"no results, non-rating mode", "exit 0", rmNonRating},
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
        EXPECT_FALSE(Messages().empty());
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
