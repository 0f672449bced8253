// The command-line batch modes: the arguments checked into TParams, and whole runs of the staged
// program in private program folders, each under a time limit, so a run that waits on a dialog
// fails instead of hanging.
#include <QApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "building/designvariation.h"
#include "building/element.h"
#include "building/project.h"
#include "calculation/calculation.h"
#include "building/result.h"
#include "config/globals.h"
#include "databook/databook.h"
#include "main/batchmodes.h"
#include "main/program.h"
#include "platform/toolkit.h"
#include "projectfolder.h"
#include "tempdir.h"
#include "xml/runtimexml.h"

using namespace zor;
using zortest::ReadText;
namespace fs = std::filesystem;

// ---- the arguments ----

TEST(BatchArguments, EachModeChecksItsArguments) {
    zortest::TempDir dir;
    const std::string xml = dir.file("house.xml", "x"), pro = dir.file("House.PRO", "x"),
                      list = dir.file("jobs.Bat", "x"), text = dir.file("notes.txt", "x");
    const std::string missingPro = dir.path() + "gone.PRO";
    struct Case {
        std::vector<std::string> args;
        bool valid, hidden;
        std::string input, inputExt, output, outputExt;
        int importMode, tab;
    };
    const Case cases[] = {
        {{}, false, false, "", "", "", "", -1, 0},
        {{"FI", xml, "-", "0"}, true, true, xml, ".xml", "-", "", 0, 0},
        {{"fi", xml, "out/x.pdf", "1", "3"}, true, false, xml, ".xml", "out/x.pdf", ".pdf", 1, 3},
        {{"FI", xml, "outdir", "00"}, true, true, xml, ".xml", "outdir", "", 0, 0},
        // A sixth argument leaves the fifth unread.
        {{"FI", xml, "-", "1", "x", "y"}, true, false, xml, ".xml", "-", "", 1, 0},
        {{"FI", xml, "-"}, false, false, "", "", "", "", -1, 0},
        {{"FI", xml, "-", "2"}, false, false, xml, ".xml", "-", "", -1, 0},
        {{"FI", xml, "-", "zero"}, false, false, xml, ".xml", "-", "", -1, 0},
        {{"FI", xml, "-", "1", "third"}, false, false, xml, ".xml", "-", "", 1, 0},
        {{"FI", pro, "-", "0"}, false, false, "", "", "", "", -1, 0},
        {{"iS", pro}, true, true, pro, ".PRO", "", "", -1, 0},
        {{"IS", list, "-"}, true, true, list, ".Bat", "-", "", -1, 0},
        {{"is", xml, "/tmp/out"}, true, true, xml, ".xml", "/tmp/out", "", -1, 0},
        {{"iS", missingPro}, false, false, "", "", "", "", -1, 0},
        {{"iS", text}, false, false, "", "", "", "", -1, 0},
        {{"iS"}, false, false, "", "", "", "", -1, 0},
        {{"FB", pro, "2"}, true, false, pro, ".PRO", pro, ".PRO", -1, 2},
        {{"fb", xml}, true, true, xml, ".xml", xml, ".xml", -1, 0},
        {{"FB", pro, "tab"}, false, false, pro, ".PRO", pro, ".PRO", -1, 0},
        // The tab is read only with a project file and exactly three arguments.
        {{"FB", xml, "tab"}, true, true, xml, ".xml", xml, ".xml", -1, 0},
        {{"FB", list}, false, false, "", "", "", "", -1, 0},
        {{"XX", xml, "-", "0"}, false, false, "", "", "", "", -1, 0},
    };
    for (const Case& c : cases) {
        std::string text;
        for (const std::string& a : c.args) text += a + " ";
        SCOPED_TRACE(text);
        const TParams p = ParseArguments(c.args);
        EXPECT_EQ(p.ParamCount, static_cast<int>(c.args.size()));
        EXPECT_EQ(p.HasParams, !c.args.empty());
        EXPECT_EQ(p.Mode, c.args.empty() ? std::string() : c.args[0]);
        EXPECT_EQ(p.Valid, c.valid);
        EXPECT_EQ(p.Hidden, c.hidden);
        EXPECT_FALSE(p.Success);
        EXPECT_EQ(p.InputFile, c.input);
        EXPECT_EQ(p.InputExt, c.inputExt);
        EXPECT_EQ(p.OutputFile, c.output);
        EXPECT_EQ(p.OutputExt, c.outputExt);
        EXPECT_EQ(p.ImportMode, c.importMode);
        EXPECT_EQ(p.TabNumber, c.tab);
        // The start-up's peek and the check agree on which runs keep the window hidden.
        if (c.valid) {
            EXPECT_EQ(ArgumentsKeepMainWindowHidden(c.args), c.hidden);
        }
    }
}

// ---- whole runs of the program ----

namespace {

struct RunResult {
    int code = -1;
    std::string err;
    double seconds = 0;
};

class BatchRuns : public zortest::ProjectFolderTest {
protected:
    BatchRuns() {
        // The program takes its folder from where its file lies, so the private folder gets a file
        // of its own (a hard link where the file system allows one).
        const fs::path program = fs::path(ZOR_PROGRAM_DIR) / "zorvath4";
        const fs::path copy = fs::path(Folder()) / "zorvath4";
        std::error_code error;
        fs::create_hard_link(program, copy, error);
        if (error) fs::copy_file(program, copy);
    }

    // Runs the program in the folder (by default the program folder) and waits at most the limit.
    RunResult Zorvath(const QStringList& args, int limitSeconds = 60, const std::string& cwd = "") {
        QProcess process;
        const auto start = StartZorvath(process, args, cwd);
        return EndOf(process, args, start, limitSeconds);
    }
    std::chrono::steady_clock::time_point StartZorvath(QProcess& process, const QStringList& args,
                                                       const std::string& cwd = "") {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(QString::fromStdString(cwd.empty() ? Folder() : cwd));
        const auto start = std::chrono::steady_clock::now();
        process.start(QString::fromStdString(Folder() + "zorvath4"), args);
        return start;
    }
    RunResult EndOf(QProcess& process, const QStringList& args, std::chrono::steady_clock::time_point start,
                    int limitSeconds) {
        RunResult r;
        if (!process.waitForFinished(limitSeconds * 1000)) {
            process.kill();
            process.waitForFinished();
            ADD_FAILURE() << "zorvath4 " << args.join(' ').toStdString() << " did not end within " << limitSeconds
                          << " s:\n"
                          << process.readAllStandardError().toStdString();
            return r;
        }
        r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        r.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        r.err = process.readAllStandardError().toStdString();
        EXPECT_EQ(r.err.find("Sanitizer"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("runtime error"), std::string::npos) << r.err;
        std::printf("zorvath4 %s: exit %d, %.2f s\n", args.join(' ').toStdString().c_str(), r.code, r.seconds);
        return r;
    }

    std::string Output(const std::string& name) const { return Folder() + "OUTPUT/" + name; }

    // The box house as a runtime XML file in the projects folder, written by the program itself.
    std::string WriteBoxXml(const std::string& name, bool withPostcode = true) {
        const std::string pro = WriteBoxProject(name + ".PRO", withPostcode);
        const RunResult r = Zorvath({"iS", QString::fromStdString(pro), QString::fromStdString(Projects())});
        EXPECT_EQ(r.code, 0) << r.err;
        return Projects() + name + ".XML";
    }
};

// Whether the transcript asks to replace the file whose path ends in Tail and, on the next line,
// says that it was replaced.
bool AskedThenReplaced(const std::string& err, const std::string& tail) {
    const std::string question = tail + " already exists!\nDo you want to replace it?\n";
    const size_t at = err.find(question);
    if (at == std::string::npos) return false;
    const size_t next = at + question.size();
    const std::string line = err.substr(next, err.find('\n', next) - next);
    const std::string done = tail + " replaced.";
    return line.size() >= done.size() && line.compare(line.size() - done.size(), done.size(), done) == 0;
}

std::string errorText(const RunResult& r) { return "exit " + std::to_string(r.code) + "\n" + r.err; }

}  // namespace

TEST_F(BatchRuns, ConvertsAProjectFileToRuntimeXmlAndBackAgain) {
    WriteBoxProject("Box.PRO");
    // Without an output argument the XML goes to the default output folder, found in any case.
    RunResult r = Zorvath({"iS", "PROJECTS/Box.PRO"});
    ASSERT_EQ(r.code, 0) << errorText(r);
    const std::string first = ReadText(Output("Box.XML"));
    ASSERT_EQ(first.rfind("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"", 0), 0u) << first.substr(0, 80);

    // The XML to a project file and back, twice: the building travels whole, and the second round
    // gives the same file again (the first import names the temperature file after the project
    // and stores the floor areas its check works out).
    const auto round = [&] {
        RunResult back = Zorvath({"iS", QString::fromStdString(Output("Box.XML")), "output/"});
        EXPECT_EQ(back.code, 0) << errorText(back);
        EXPECT_TRUE(fs::exists(Output("Box.PRO")));
        back = Zorvath({"IS", "OUTPUT/Box.PRO", "-"});
        EXPECT_EQ(back.code, 0) << errorText(back);
        // Replacing the earlier export was a question, answered Yes.
        EXPECT_NE(back.err.find("Box.XML already exists!\nDo you want to replace it?"), std::string::npos) << back.err;
        return ReadText(Output("Box.XML"));
    };
    const std::string second = round();
    const std::string third = round();
    EXPECT_EQ(third, second);
    const auto building = [](const std::string& xml) { return xml.substr(xml.find("<Ventilation>")); };
    EXPECT_EQ(building(second), building(first));
    EXPECT_FALSE(fs::exists(Folder() + "ErrorList.txt"));
}

TEST_F(BatchRuns, AListRunsEachLineAndNestedListsButNeverItself) {
    WriteBoxProject("Box.PRO");
    const std::string other = WriteBoxXml("Other");
    fs::remove(Projects() + "Other.PRO");
    std::ofstream(Projects() + "inner.bat") << "  " << other << "  \r\n";
    // Lines are trimmed, CR LF and empty lines do no harm, other extensions do nothing.
    std::ofstream(Projects() + "Jobs.BAT") << "PROJECTS/Box.PRO\r\n\r\nPROJECTS\\inner.bat\r\nnotes.txt\n";
    RunResult r = Zorvath({"iS", "PROJECTS/Jobs.BAT", "results"});
    ASSERT_EQ(r.code, 0) << errorText(r);
    EXPECT_TRUE(fs::exists(Folder() + "results/Box.XML"));
    EXPECT_TRUE(fs::exists(Folder() + "results/Other.PRO"));

    // A list naming itself is refused at once; one naming the list that runs it, likewise.
    std::ofstream(Projects() + "self.BAT") << "PROJECTS/self.BAT\n";
    r = Zorvath({"iS", "PROJECTS/self.BAT"}, 20);
    EXPECT_EQ(r.code, ecInvalidArguments) << r.err;
    EXPECT_NE(r.err.find("PROJECTS/self.BAT is already being run"), std::string::npos) << r.err;
    std::ofstream(Projects() + "a.BAT") << Projects() << "b.BAT\n";
    std::ofstream(Projects() + "b.BAT") << "PROJECTS/Box.PRO\nPROJECTS/a.BAT\n";
    r = Zorvath({"iS", "PROJECTS/a.BAT", "cycle"}, 20);
    EXPECT_EQ(r.code, ecInvalidArguments) << r.err;
    // The good line of the cycle still ran.
    EXPECT_TRUE(fs::exists(Folder() + "cycle/Box.XML"));

    // A line naming a file that is not there fails the list, the others still run.
    std::ofstream(Projects() + "Missing.BAT") << "PROJECTS/Gone.PRO\nPROJECTS/Box.PRO\n";
    r = Zorvath({"iS", "PROJECTS/Missing.BAT", "missing"}, 20);
    EXPECT_EQ(r.code, ecFailed) << r.err;
    EXPECT_NE(r.err.find("PROJECTS/Gone.PRO is missing!"), std::string::npos) << r.err;
    EXPECT_TRUE(fs::exists(Folder() + "missing/Box.XML"));
}

// The example converted to runtime XML and back to a project file, and again: from the second
// round on the files come out byte for byte the same, the object-code counter included.
TEST_F(BatchRuns, TheExampleConvertsToTheSameFilesRoundAfterRound) {
    RunResult r = Zorvath({"iS", "PROJECTS/ExampleHouse.PRO", "-"});
    ASSERT_EQ(r.code, 0) << errorText(r);
    const auto round = [&] {
        RunResult back = Zorvath({"iS", QString::fromStdString(Output("ExampleHouse.XML")), "output/"});
        EXPECT_EQ(back.code, 0) << errorText(back);
        const std::string pro = ReadText(Output("ExampleHouse.PRO"));
        back = Zorvath({"iS", "OUTPUT/ExampleHouse.PRO", "-"});
        EXPECT_EQ(back.code, 0) << errorText(back);
        return std::pair{pro, ReadText(Output("ExampleHouse.XML"))};
    };
    const auto second = round();
    const auto third = round();
    EXPECT_EQ(third.second, second.second);
    EXPECT_TRUE(third.first == second.first) << "the project files differ";
}

namespace {

// The stormwater lines of a runtime XML text (every "<st…>" element).
std::vector<std::string> stormwaterLines(const std::string& xml) {
    std::vector<std::string> lines;
    for (size_t at = 0; (at = xml.find("<st", at)) != std::string::npos; ++at)
        if (std::isupper(static_cast<unsigned char>(xml[at + 3]))) lines.push_back(xml.substr(at, xml.find('\n', at) - at));
    return lines;
}

}  // namespace

TEST_F(BatchRuns, FeedbackRewritesTheExampleWithItsStarRating) {
    RunResult r = Zorvath({"iS", "PROJECTS/ExampleHouse.PRO", "-"});
    ASSERT_EQ(r.code, 0) << errorText(r);
    const std::string xml = Output("ExampleHouse.XML");
    EXPECT_NE(ReadText(xml).find("<dvStarRating>0.0</dvStarRating>"), std::string::npos);
    const std::vector<std::string> stormwater = stormwaterLines(ReadText(xml));
    EXPECT_EQ(std::count_if(stormwater.begin(), stormwater.end(),
                            [](const std::string& l) { return l.rfind("<stRainfallAnnual>0.00<", 0) == 0; }),
              0);

    // Started with a name relative to where it runs: the file named is the one rewritten.
    r = Zorvath({"FB", "output/ExampleHouse.XML"}, 300);
    ASSERT_EQ(r.code, 0) << errorText(r);
    std::printf("feedback run of the example: %.1f s\n", r.seconds);
    const std::string after = ReadText(xml);
    // The import loaded the rainfall of the project's climate zone, as the project file did.
    EXPECT_EQ(stormwaterLines(after), stormwater);
    EXPECT_GE(stormwater.size(), 20u);
    const std::string deck = ReadText(Folder() + "scratch");
    EXPECT_FALSE(fs::exists(Folder() + "ErrorList.txt"));

    // The project file's own road gives the same deck, and its rating of the annual results the
    // engine left is the one written into the XML.
    TDesignVariation* const current = CurrentDV();
    const int lastCode = Program().gbLastCode;
    std::unique_ptr<TProject> project = OpenProjectFile(Projects() + "ExampleHouse.PRO");
    TDesignVariation& dv = *project->Current();
    dv.InternalWalls->NumberPartitions();
    dv.FloorCeilings->NumberPartitions();
    project->SetprClimateZone(project->prClimateZone);
    const CalculationOutcome checked = CheckData(*project);
    ASSERT_TRUE(checked.DeckWritten) << checked.Failure;
    const auto withoutDate = [](std::string text) {
        std::size_t line = 0;
        for (int i = 0; i < 2; ++i) line = text.find('\n', line) + 1;
        return text.erase(line, text.find('\n', line) - line);
    };
    EXPECT_EQ(withoutDate(ReadText(Folder() + "scratch")), withoutDate(deck));
    CurrentDV() = &dv;
    dv.CalcFloorAreas();
    std::unique_ptr<TResult> rated = TResult::make(&dv, true);
    ASSERT_TRUE(rated->ReadResults(dv.ConditionedFloorArea));
    const std::string expected = "<dvStarRating>" + FloatToStrDec2(rated->reStarRating) + "</dvStarRating>";
    std::printf("the example's rating: %s\n", expected.c_str());
    EXPECT_NE(after.find(expected), std::string::npos) << expected;
    EXPECT_GT(rated->reStarRating, 0);
    rated.reset();
    project.reset();
    CurrentDV() = current;
    Program().gbLastCode = lastCode;
}

// Two ratings started together in one program folder share its deck and its annual results: they
// take turns at the engine, and each file gets the example's rating, the one a rating alone gives.
TEST_F(BatchRuns, TwoRatingsStartedTogetherInOneFolderBothGiveTheExamplesRating) {
    RunResult r = Zorvath({"iS", "PROJECTS/ExampleHouse.PRO", "-"});
    ASSERT_EQ(r.code, 0) << errorText(r);
    const std::vector<std::string> names = {"Alone.XML", "First.XML", "Second.XML"};
    for (const std::string& name : names) fs::copy_file(Output("ExampleHouse.XML"), Output(name));
    const auto rating = [](const std::string& xml) {
        const std::size_t at = xml.find("<dvStarRating>");
        return at == std::string::npos ? std::string() : xml.substr(at, xml.find('<', at + 1) - at);
    };

    r = Zorvath({"FB", QString::fromStdString(Output("Alone.XML"))}, 300);
    ASSERT_EQ(r.code, 0) << errorText(r);
    const std::string alone = rating(ReadText(Output("Alone.XML")));
    ASSERT_NE(alone, "<dvStarRating>0.0");

    QProcess first, second;
    const QStringList firstArgs = {"FB", QString::fromStdString(Output("First.XML"))};
    const QStringList secondArgs = {"FB", QString::fromStdString(Output("Second.XML"))};
    const auto firstStart = StartZorvath(first, firstArgs);
    const auto secondStart = StartZorvath(second, secondArgs);
    const RunResult a = EndOf(first, firstArgs, firstStart, 600);
    const RunResult b = EndOf(second, secondArgs, secondStart, 600);
    EXPECT_EQ(a.code, 0) << errorText(a);
    EXPECT_EQ(b.code, 0) << errorText(b);
    EXPECT_EQ(rating(ReadText(Output("First.XML"))), alone);
    EXPECT_EQ(rating(ReadText(Output("Second.XML"))), alone);
}

TEST_F(BatchRuns, DataCheckErrorsEndInTheErrorListAndLeaveTheInput) {
    const std::string xml = WriteBoxXml("NoPostcode", false);
    const std::string before = ReadText(xml);
    const RunResult r = Zorvath({"FB", QString::fromStdString(xml)});
    EXPECT_EQ(r.code, ecDataCheckErrors) << r.err;
    const std::string list = ReadText(Folder() + "ErrorList.txt");
    EXPECT_EQ(list.substr(0, list.find('\n')), "1,Project page: Postcode has not been entered.");
    EXPECT_NE(r.err.find("Errors found in loaded xml has been dumped to"), std::string::npos) << r.err;
    EXPECT_EQ(ReadText(xml), before);
}

TEST_F(BatchRuns, ImportPrintsTheSummaryAsPdfAndRunsSayWhatTheyReplaced) {
    const std::string xml = WriteBoxXml("Box");
    // An earlier output in the way: the transcript asks whether to replace it, and then says what
    // the run did with it.
    fs::create_directories(Folder() + "OUTPUT");
    std::ofstream(Output("Box.PDF")) << "an old report";
    RunResult r = Zorvath({"FI", QString::fromStdString(xml), "-", "0"}, 300);
    ASSERT_EQ(r.code, 0) << errorText(r);
    EXPECT_EQ(ReadText(Output("Box.PDF")).substr(0, 5), "%PDF-");
    EXPECT_TRUE(AskedThenReplaced(r.err, "OUTPUT/Box.PDF")) << r.err;

    // The feedback mode writes over its own input: the same question, and the same answer told.
    r = Zorvath({"FB", QString::fromStdString(xml)}, 300);
    ASSERT_EQ(r.code, 0) << errorText(r);
    EXPECT_TRUE(AskedThenReplaced(r.err, "PROJECTS/Box.XML")) << r.err;
}

TEST_F(BatchRuns, FailuresEndWithTheirCodes) {
    const std::string xml = WriteBoxXml("Box");
    // Invalid arguments: the refusal on standard error, nothing run.
    RunResult r = Zorvath({"FI", QString::fromStdString(xml), "-", "2"}, 20);
    EXPECT_EQ(r.code, ecInvalidArguments);
    EXPECT_NE(r.err.find("Invalid input parameters!\nApplication abort..."), std::string::npos) << r.err;
    // After the refusal, a usage line; a missing input file is named before it.
    const std::string usage = "\nUsage: zorvath4 [FI file.XML OUT 0|1 [TAB] | iS file.PRO|file.XML|list.BAT [OUT] | ";
    EXPECT_NE(r.err.find(usage), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("No such file"), std::string::npos) << r.err;
    for (const QStringList& refused : {QStringList{"--help"}, QStringList{"foo"}}) {
        r = Zorvath(refused, 20);
        EXPECT_EQ(r.code, ecInvalidArguments) << r.err;
        EXPECT_NE(r.err.find("Invalid input parameters!\nApplication abort..."), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(usage), std::string::npos) << r.err;
    }
    r = Zorvath({"iS", "PROJECTS/Nowhere.PRO"}, 20);
    EXPECT_EQ(r.code, ecInvalidArguments) << r.err;
    EXPECT_NE(r.err.find("Application abort...\nNo such file: PROJECTS/Nowhere.PRO\nUsage: zorvath4 "), std::string::npos)
        << r.err;

    // An output folder that cannot be made: a regular file stands where it would go.
    std::ofstream(Folder() + "plain") << "x";
    r = Zorvath({"iS", "PROJECTS/Box.PRO", QString::fromStdString(Folder() + "plain/sub")}, 20);
    EXPECT_EQ(r.code, ecOutputNotWritten);
    EXPECT_NE(r.err.find("plain/sub/ - unable to create directory path!"), std::string::npos) << r.err;
    r = Zorvath({"iS", "PROJECTS/Box.PRO", "C:\\Kelvra\\out.XML"}, 20);
    EXPECT_EQ(r.code, ecOutputNotWritten) << r.err;

    // A damaged XML file is an error naming the file; nothing is written.
    std::ofstream(Projects() + "Damaged.XML") << "<?xml version=\"1.0\"?>\r\n<Project><prClientName>";
    r = Zorvath({"iS", "PROJECTS/Damaged.XML"}, 20);
    EXPECT_EQ(r.code, ecFailed);
    EXPECT_NE(r.err.find("Damaged.XML"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(Output("Damaged.PRO")));

    // An engine that fails, and one that leaves no annual results.
    FakeEngine("exit 3");
    r = Zorvath({"FI", QString::fromStdString(xml), "-", "0"}, 30);
    EXPECT_EQ(r.code, ecEngineFailed) << r.err;
    EXPECT_NE(r.err.find("Error executing Kelvra Engine"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(Output("Box.PDF")));
    FakeEngine("printf '12.5\\n' > zorrep.dt2");
    const std::string before = ReadText(xml);
    r = Zorvath({"FB", QString::fromStdString(xml)}, 30);
    EXPECT_EQ(r.code, ecEngineFailed) << r.err;
    EXPECT_EQ(ReadText(xml), before);
}

TEST_F(BatchRuns, ANonRatingRunNeedsItsThreeAnnualEnergies) {
    const std::string pro = WriteBoxProject("Free.PRO");
    {
        // The box in non-rating mode; the open project keeps its variation and codes.
        TDesignVariation* const current = CurrentDV();
        const int lastCode = Program().gbLastCode;
        std::unique_ptr<TProject> project = OpenProjectFile(pro);
        project->Current()->dvRatingMode = rmNonRating;
        SaveProjectFile(*project, pro);
        project.reset();
        CurrentDV() = current;
        Program().gbLastCode = lastCode;
    }
    RunResult r = Zorvath({"iS", QString::fromStdString(pro), QString::fromStdString(Projects())});
    ASSERT_EQ(r.code, 0) << errorText(r);
    const std::string xml = Projects() + "Free.XML";
    FakeEngine("printf '12.5\\n3.0\\n' > zorrep.dt2");
    r = Zorvath({"FB", QString::fromStdString(xml)}, 30);
    EXPECT_EQ(r.code, ecEngineFailed) << r.err;
    FakeEngine("printf '12.5\\n3.0\\n1.25\\n' > zorrep.dt2");
    r = Zorvath({"FB", QString::fromStdString(xml)}, 30);
    EXPECT_EQ(r.code, ecSuccess) << r.err;
}

// The visible modes run in this process: the project opens on the tab asked for and the program
// goes on as if started without arguments.
TEST_F(BatchRuns, VisibleModesOpenTheProjectOnItsTab) {
    const std::string xml = WriteBoxXml("Box");
    const std::string pro = Projects() + "Box.PRO";
    window.reset();
    struct Case {
        std::vector<std::string> args;
        std::string file;
        int tab;
    };
    const Case cases[] = {{{"FI", xml, "-", "1", "3"}, xml, 3}, {{"fb", pro, "2"}, pro, 2}, {{"FB", pro}, pro, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + std::to_string(c.tab));
        ProgramOptions options;
        options.ProgramDirectory = Folder();
        options.InstallDialogSeams = false;
        bool looped = false;
        options.OnEventLoop = [&] {
            looped = true;
            // The loop ends whatever the checks find: a failed one must not leave the program running.
            struct Quit {
                ~Quit() { QCoreApplication::quit(); }
            } quit;
            for (const std::string& m : Messages()) ADD_FAILURE() << m;
            ASSERT_NE(frmMain, nullptr);
            EXPECT_TRUE(frmMain->isVisible());
            ASSERT_NE(CurrentProject, nullptr);
            EXPECT_EQ(CurrentProject->FileName, c.file);
            ASSERT_TRUE(frmMain->Databook);
            EXPECT_EQ(frmMain->Databook->TabIndex(frmMain->Databook->ActivePage()), c.tab);
            EXPECT_FALSE(Params().HasParams);
            frmMain->mnuMainFrmExit->trigger();
        };
        const int code = RunZorvath(zortest::TestApp(), c.args, options);
        EXPECT_TRUE(looped);
        EXPECT_EQ(code, 0);
        EXPECT_TRUE(Messages().empty()) << (Messages().empty() ? std::string() : Messages().front());
    }
}

// Damaged and hostile inputs of the converting run: each ends with its code and a message naming
// the file, never with an abort, and a save that failed is never counted as written.
TEST_F(BatchRuns, DamagedInputsEndWithTheirCodeAndAMessageNamingTheFile) {
    const std::string pro = WriteBoxProject("Huge.PRO");
    {
        auto project = OpenProjectFile(pro);
        static_cast<TElement*>(project->Current()->FloorCeilings->GetItem(0))->elArea = 1e30f;
        SaveProjectFile(*project, pro);
    }
    // A floor area far out of range: the run says which file it was working on.
    RunResult r = Zorvath({"iS", "PROJECTS/Huge.PRO", "-"}, 30);
    EXPECT_TRUE(r.code == ecSuccess || r.code == ecFailed || r.code == ecOutputNotWritten) << errorText(r);
    if (r.code != ecSuccess) {
        EXPECT_NE(r.err.find("Huge.PRO"), std::string::npos) << r.err;
    }
    EXPECT_EQ(r.err.find("terminate called"), std::string::npos) << r.err;

    // A project file that cannot be written where the output goes (a folder stands there).
    const std::string xml = WriteBoxXml("Box");
    fs::create_directories(Folder() + "taken/Box.PRO");
    r = Zorvath({"iS", QString::fromStdString(xml), QString::fromStdString(Folder() + "taken/Box.PRO")}, 30);
    EXPECT_EQ(r.code, ecOutputNotWritten) << errorText(r);
    EXPECT_NE(r.err.find("Cannot write"), std::string::npos) << r.err;

    // Text that no saved project could hold again: refused on reading, naming element and line.
    std::string text = ReadText(xml);
    const std::size_t at = text.find("<boName>");
    ASSERT_NE(at, std::string::npos);
    text.insert(at + 8, "&#55296;");
    std::ofstream(Projects() + "Surrogate.XML", std::ios::binary) << text;
    r = Zorvath({"iS", "PROJECTS/Surrogate.XML", "-"}, 30);
    EXPECT_EQ(r.code, ecFailed) << errorText(r);
    EXPECT_NE(r.err.find("Surrogate.XML"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("not valid Unicode"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(Output("Surrogate.PRO")));
}
