// The outside assessments of the toolbar: Feedback asks to save, writes the page file and the
// runtime XML into the feedback folder, starts the feedback program with the two paths and ends
// the rating program; the zero-emission command exports the runtime XML, asks for the mapper's
// output file and runs the mapper from an argument vector.
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "building/designvariation.h"
#include "building/project.h"
#include "building/result.h"
#include "config/globals.h"
#include "main/mainwindow.h"
#include "mainfixture.h"
#include "platform/filechooser.h"
#include "platform/paths.h"

using namespace zor;
namespace fs = std::filesystem;

namespace {

// A program that writes its arguments, one a line, into the file beside it named by Record.
void writeRecorder(const std::string& path, const std::string& record) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" << record << "\"\n";
    fs::permissions(path, fs::perms::owner_all);
}

std::string waitForFile(const std::string& path) {
    QElapsedTimer timer;
    timer.start();
    while (!fs::exists(path) && timer.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 50);
    return fs::exists(path) ? zortest::ReadText(path) : std::string();
}

class FeedbackCommands : public zortest::MainWindowTest {
protected:
    FeedbackCommands() {
        Configure();
        SetFileChooser(&chooser);
        project = TProject::make(nullptr, true);
        project->FileName = Folder() + "PROJECTS/Quote \"house\".PRO";
        project->SetprClimateZone(1);
        dv = project->AddDesignVariation(true);
        dv->boName = "Base Design";
        CurrentProject = project.get();
        Application() = ApplicationState{};
    }
    ~FeedbackCommands() override {
        SetFileChooser(nullptr);
        CurrentProject = nullptr;
        Application() = ApplicationState{};
    }

    ScriptedFileChooser chooser;
    std::unique_ptr<TProject> project;
    TDesignVariation* dv = nullptr;
};

TEST_F(FeedbackCommands, WithoutAResultNothingIsStarted) {
    writeRecorder(Folder() + "Feedback/Feedback", Folder() + "feedback-args.txt");
    TfrmMain window;
    window.btnRunFeedbackClick(nullptr);
    ASSERT_EQ(recording.ui.messages.size(), 1u);
    EXPECT_EQ(recording.ui.messages[0].message,
              "The simulation encountered problems: the feedback program cannot be run.");
    EXPECT_FALSE(Application().Terminated);
    EXPECT_EQ(waitForFile(Folder() + "feedback-args.txt"), "");
}

TEST_F(FeedbackCommands, AfterARunItAsksToSaveWritesTheFilesStartsTheProgramAndEnds) {
    writeRecorder(Folder() + "Feedback/Feedback", Folder() + "feedback-args.txt");
    dv->Result = TResult::make(dv, true);
    Program().DataChanged = true;
    TfrmMain window;
    window.CreateDatabook();
    // Cancel at the save question abandons the command.
    recording.ui.answers = {mrCancel};
    window.btnRunFeedbackClick(nullptr);
    EXPECT_FALSE(Application().Terminated);
    EXPECT_FALSE(fs::exists(Folder() + "Feedback/Quote \"house\".XML"));

    // No: nothing saved, the feedback program starts with the two paths as they are.
    recording.ui.answers = {mrNo};
    window.btnRunFeedbackClick(nullptr);
    EXPECT_TRUE(Application().Terminated);
    EXPECT_TRUE(fs::exists(Folder() + "Feedback/ActivePage.txt"));
    const std::string xml = Folder() + "Feedback/Quote \"house\".XML";
    EXPECT_TRUE(fs::exists(xml));
    EXPECT_EQ(waitForFile(Folder() + "feedback-args.txt"), project->FileName + "\n" + xml + "\n");
}

TEST_F(FeedbackCommands, TheZeroEmissionOutputWithoutReplaceIsPassedAloneAsItsOwnArgument) {
    const std::string bin = Folder() + "bin/";
    writeRecorder(bin + "java", Folder() + "java-args.txt");
    const char* oldPath = std::getenv("PATH");
    const std::string savedPath = oldPath ? oldPath : "";
    setenv("PATH", (bin + ":" + savedPath).c_str(), 1);
    fs::create_directories(Folder() + "PelgroMapper");
    std::ofstream(Folder() + "PelgroMapper/PelgroMapper.jar") << "jar";
    std::ofstream(Folder() + "scratch") << "deck";
    const std::string out = Folder() + "PelgroMapper/pelgro out.xml";
    std::ofstream(out) << "old";

    TfrmMain window;
    chooser.answers = {out};
    recording.ui.answers = {mrNo};
    window.btnRunHevzoClick(nullptr);
    setenv("PATH", savedPath.c_str(), 1);
    // The window waits for the mapper from its event loop.
    for (int i = 0; i < 3000 && window.WaitingForChild(); ++i) QTest::qWait(10);
    EXPECT_FALSE(window.WaitingForChild());

    ASSERT_FALSE(chooser.requests.empty());
    const auto& request = chooser.requests.back();
    EXPECT_EQ(request.Title, "Save Output As: ");
    EXPECT_EQ(request.Filter, "Pelgro XML files (*.xml)|*.XML|All files (*.*)|*.*");
    EXPECT_EQ(request.FileName, "pelgroOut");
    const std::string xml = ResolvePath(Folder() + "output/") + "Quote \"house\".XML";
    EXPECT_TRUE(fs::exists(xml));
    const std::string args = zortest::ReadText(Folder() + "java-args.txt");
    EXPECT_EQ(args, "-jar\n" + ResolvePath(Folder() + "PelgroMapper/PelgroMapper.jar") + "\n" +
                        ResolvePath(Folder() + "scratch") + "\n" + xml + "\n" + out + "\n");
}

}  // namespace
