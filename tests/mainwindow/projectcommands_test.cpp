// New, Open, Save, Save As and Close of the main window, with scripted file choosers and answers,
// in a private copy of the program folder.
#include <sys/resource.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <filesystem>

#include "building/designvariation.h"
#include "building/project.h"
#include "config/globals.h"
#include "main/projectcommands.h"
#include "platform/paths.h"
#include "platform/userinterface.h"
#include "projectfolder.h"

using namespace zor;

namespace fs = std::filesystem;

namespace {

// Drives the commands through their click handlers. Answers to file choosers and to questions are
// queued beforehand in separate lists, so a test fixes what each list returns but not the order
// between a chooser and a question.
class ProjectCommands : public zortest::ProjectFolderTest {
protected:
    // Needs an open project, as it follows CurrentProject unchecked. Call it again after each
    // Open() instead of keeping the reference, because opening replaces the project.
    TDesignVariation& Variation() { return *CurrentProject->Current(); }
    // Queues the path as the chooser's next answer and then runs the Open command. Questions the
    // command asks on the way need their answers queued before this call.
    void Open(const std::string& path) {
        files.answers.push_back(path);
        Main().mnuOpenProjectClick(Main().mnuOpenProject);
    }
    static const char* const kErrorsQuestion;
};

// The \r is the line break of the program's message texts and has to match exactly.
const char* const ProjectCommands::kErrorsQuestion = "Project has missing or incomplete items.\rDo you want to continue?";

// Holds the process's file size limit low for a scope, as a full disk would; the signal a write
// beyond it raises is ignored, so the write fails with an error instead.
class FileSizeLimit {
public:
    // The limit holds for the whole process, not just for the project file, so keep the object's
    // scope tight around the one command that is meant to fail.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        // Only the soft limit is lowered. The hard limit stays as it was, which lets the
        // destructor raise the soft one again without special rights.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit goes back before the signal handling does; the other way round, a write in
        // between could still raise the signal with its default action, which ends the process.
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit old_{};
    void (*previous_)(int) = nullptr;
};

}  // namespace

TEST_F(ProjectCommands, NewProjectStartsTheBaseDesign) {
    Main().mnuNewProjectClick(Main().mnuNewProject);
    ASSERT_NE(CurrentProject, nullptr);
    EXPECT_EQ(CaptionAfterTitle(), ": New Project");
    EXPECT_EQ(Variation().boName, "Base Design");
    EXPECT_EQ(CurrentDV(), &Variation());
    // The name is made of project title, underscore and variation name. A project without a file
    // counts as "New Project" here, and the name changes once it is saved.
    EXPECT_EQ(Variation().dvTemperatureFile, Folder() + "Temperatures/New Project_Base Design.tem");
    EXPECT_EQ(Main().StatusLine->PanelText(1), "Rating");
    // Starting a project is not a change of data, so closing it straight away has nothing to ask
    // about.
    EXPECT_FALSE(Program().DataChanged);
    EXPECT_FALSE(Program().IsLoading);
    EXPECT_TRUE(Main().Databook);
    EXPECT_TRUE(Main().DataCheckWindow);
    for (const char* command : {"mnuSaveProject", "mnuSaveProjectAs", "mnuCloseProject", "mnuCheckData", "mnuExportProject"})
        EXPECT_TRUE(Main().CommandEnabled(command)) << command;
    // A project this new can be saved, checked and exported, but not yet simulated.
    EXPECT_FALSE(Main().CommandEnabled("mnuRunSimulation"));
    // The assessment is stamped with the program's date and time texts.
    EXPECT_EQ(CurrentProject->prDateAssessment.size(), 10u);
    EXPECT_EQ(CurrentProject->prTimeAssessment.size(), 8u);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ProjectCommands, SavingANewProjectAsksForAFileAndItsErrors) {
    Main().mnuNewProjectClick(nullptr);
    // The new project has no postcode: the save lists what is missing and asks before saving.
    Answer({mrYes});
    // A project never saved has no file name, so plain Save has to ask for one just as Save As
    // does.
    files.answers.push_back(Projects() + "Fresh.PRO");
    Main().mnuSaveProjectClick(Main().mnuSaveProject);
    ASSERT_EQ(recording.ui.messages.size(), 1u);
    EXPECT_EQ(recording.ui.messages[0].caption, "Save Project");
    EXPECT_EQ(recording.ui.messages[0].message, kErrorsQuestion);
    ASSERT_EQ(files.requests.size(), 1u);
    EXPECT_EQ(files.requests[0].Title, "Save project as: ");
    EXPECT_EQ(files.requests[0].Filter, "Kelvra project files (*.pro)|*.PRO|All files (*.*)|*.*");
    EXPECT_EQ(files.requests[0].InitialDir, Folder() + "PROJECTS/");
    EXPECT_EQ(files.requests[0].DefaultExt, "PRO");
    EXPECT_TRUE(fs::exists(Projects() + "Fresh.PRO"));
    EXPECT_EQ(CurrentProject->FileName, Projects() + "Fresh.PRO");
    EXPECT_EQ(CaptionAfterTitle(), ": " + Projects() + "Fresh.PRO");
    // Saving renames the temperature file along with the project: "New Project_Base Design.tem"
    // has become "Fresh_Base Design.tem".
    EXPECT_EQ(Variation().dvTemperatureFile, Folder() + "Temperatures/Fresh_Base Design.tem");
    EXPECT_FALSE(Program().DataChanged);
    EXPECT_FALSE(CurrentProject->Saving);
    EXPECT_TRUE(Params().Success);
    // The data-check window lists the missing items under their own heading.
    EXPECT_EQ(Main().DataCheckWindow->Lines().value(0), "Missing or incomplete items in project");
    // The recent-file slots keep nothing, so the menu bar shows only its menus.
    for (QAction* a : Main().menuBar()->actions()) EXPECT_TRUE(a->menu() != nullptr) << a->text().toStdString();
}

TEST_F(ProjectCommands, NoToTheErrorsQuestionWritesNothing) {
    const std::string path = WriteBoxProject("NoPostcode.PRO", false);
    Open(path);
    const std::string before = zortest::ReadText(path);
    // Set by hand, so the check below can tell a save that was given up from one that cleared the
    // mark.
    Program().DataChanged = true;
    Answer({mrNo});
    Main().mnuSaveProjectClick(Main().mnuSaveProject);
    ASSERT_EQ(Messages(), std::vector<std::string>{kErrorsQuestion});
    EXPECT_EQ(zortest::ReadText(path), before);
    EXPECT_TRUE(Program().DataChanged);
    EXPECT_FALSE(Params().Success);
    // Answered No, a save asked for by "Data has changed..." keeps the project open.
    Answer({mrYes, mrNo});
    // Yes goes to the question about changed data and No to the one about missing items. The save
    // therefore does not succeed, and closing has to stop rather than drop the changes.
    Main().mnuCloseProjectClick(Main().mnuCloseProject);
    EXPECT_NE(CurrentProject, nullptr);
    EXPECT_EQ(zortest::ReadText(path), before);
}

TEST_F(ProjectCommands, AProjectNamedAfterAnXmlFileIsSavedAsAProjectFile) {
    Open(WriteBoxProject("x.PRO"));
    // Changed in memory only; no such file exists on disk. The save has to swap the extension,
    // turning x.xml into x.PRO, or a project would be written under an XML name.
    CurrentProject->FileName = Projects() + "x.xml";
    Main().mnuSaveProjectClick(Main().mnuSaveProject);
    // Prints what the data check found, so a failure here shows why the save stopped to ask.
    for (const std::string& e : Program().DataCheckMessages) ADD_FAILURE() << e;
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(fs::exists(Projects() + "x.xml"));
    EXPECT_EQ(CurrentProject->FileName, Projects() + "x.PRO");
    EXPECT_EQ(CaptionAfterTitle(), ": " + Projects() + "x.PRO");
}

TEST_F(ProjectCommands, SaveAsAsksBeforeReplacingAFile) {
    Open(WriteBoxProject("Box.PRO"));
    // The other variation name makes this file differ from Box.PRO, so comparing its text later
    // really shows whether it was overwritten.
    const std::string other = WriteBoxProject("Other.PRO", true, "Other variation");
    const std::string before = zortest::ReadText(other);
    // No to the question shows the chooser again; the second choice is a new file.
    files.answers = {other, Projects() + "Copy.PRO"};
    Answer({mrNo});
    Main().mnuSaveProjectAsClick(Main().mnuSaveProjectAs);
    EXPECT_EQ(Messages(), std::vector<std::string>{"'" + other + "' already exists.\rDo you want to replace it?"});
    // One request comes from opening Box.PRO and two from Save As, the second after the No.
    ASSERT_EQ(files.requests.size(), 3u);
    // The chooser is offered the current path without its extension.
    EXPECT_EQ(files.requests[1].FileName, Projects() + "Box");
    EXPECT_EQ(zortest::ReadText(other), before);
    EXPECT_TRUE(fs::exists(Projects() + "Copy.PRO"));
    EXPECT_EQ(CurrentProject->FileName, Projects() + "Copy.PRO");
    // A cancelled chooser saves nothing and keeps the name.
    Main().mnuSaveProjectAsClick(Main().mnuSaveProjectAs);
    // No answers were left in the queue for the last chooser, which counts as a cancel.
    EXPECT_EQ(CurrentProject->FileName, Projects() + "Copy.PRO");
    EXPECT_FALSE(CurrentProject->Saving);
}

TEST_F(ProjectCommands, SaveAsThroughTheFileDialogAsksOnceBeforeReplacing) {
    Open(WriteBoxProject("Box.PRO"));
    const std::string other = WriteBoxProject("Other.PRO", true, "Other variation");
    const std::string before = zortest::ReadText(other);
    // The platform's file dialog this time, answered through the dialog runner. A question of the
    // dialog's own runs modally inside it: it is counted and answered Yes, so the test goes on.
    SetFileChooser(nullptr);
    // Counts questions raised by the file dialog itself, as opposed to the program's own, which
    // arrive in Messages().
    int dialogQuestions = 0;
    QTimer watch;
    watch.setInterval(20);
    // A modal box runs an event loop of its own, and the timer keeps firing inside it. That is the
    // only way to reach a box that would otherwise block the test for good.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++dialogQuestions;
            box->done(QMessageBox::Yes);
        }
    });
    watch.start();
    // Makes an answer for the dialog runner. The file name is captured by copy, because the answer
    // runs later, when the dialog opens.
    auto choose = [](const std::string& file) {
        return [file](QDialog& d) {
            auto& chooser = dynamic_cast<QFileDialog&>(d);
            // Typed into the name field, as the user does.
            auto* name = chooser.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            // Inside the lambda a failed assertion only leaves the lambda, so the dialog would
            // stay unaccepted while the test itself goes on.
            ASSERT_NE(name, nullptr);
            name->setText(QString::fromStdString(file));
            // QFileDialog keeps accept() protected while QDialog has it public. The call is
            // virtual, so the file dialog's own checks, such as the one for an existing file,
            // still run.
            static_cast<QDialog&>(chooser).accept();
        };
    };
    dialogs.runner.answers.push_back(choose(other));
    dialogs.runner.answers.push_back(choose(Projects() + "Copy.PRO"));
    Answer({mrNo});  // No to the program's question: back to the file dialog
    Main().mnuSaveProjectAsClick(Main().mnuSaveProjectAs);
    watch.stop();
    // The scripted chooser is put back before the checks, as the rest of the fixture works with
    // it.
    SetFileChooser(&files);
    // Zero means the dialog does not ask about replacing on its own; otherwise the user would have
    // to answer the same question twice.
    EXPECT_EQ(dialogQuestions, 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{"'" + other + "' already exists.\rDo you want to replace it?"});
    // The dialog opened twice, once for each choice. Opening Box.PRO does not count, as that still
    // went through the scripted chooser.
    EXPECT_EQ(std::count(dialogs.runner.captions.begin(), dialogs.runner.captions.end(), "Save project as: "), 2);
    EXPECT_EQ(zortest::ReadText(other), before);
    EXPECT_EQ(CurrentProject->FileName, Projects() + "Copy.PRO");
    EXPECT_TRUE(fs::exists(Projects() + "Copy.PRO"));
}

TEST_F(ProjectCommands, AFailedWriteKeepsTheOldFileAndTheProject) {
    const std::string path = WriteBoxProject("Box.PRO");
    Open(path);
    const std::string before = zortest::ReadText(path);
    // Gives the save something new to write, so an unchanged file proves that the write did not
    // get through.
    Variation().boName = "Renamed";
    // The Project page writes itself back before every save: it is to show the new name.
    Main().Databook->ReloadActivePage();
    Program().DataChanged = true;
    {
        // 64 bytes are far too few for a project, so the write breaks off partway. The block ends
        // the limit before the checks read files and report.
        const FileSizeLimit full(64);
        Main().mnuSaveProjectClick(Main().mnuSaveProject);
    }
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find(path), std::string::npos) << Messages()[0];
    // The old text is complete, which writing straight over the file could not guarantee once it
    // failed halfway.
    EXPECT_EQ(zortest::ReadText(path), before);
    // The changes are still unsaved, so the mark has to stay for the next close to ask again.
    EXPECT_TRUE(Program().DataChanged);
    EXPECT_EQ(CurrentProject->FileName, path);

    // Closing asks to save; a save that fails keeps the project open.
    Answer({mrYes});
    {
        const FileSizeLimit full(64);
        Main().mnuCloseProjectClick(Main().mnuCloseProject);
    }
    // Fatal on failure, because Variation() below follows this pointer.
    ASSERT_NE(CurrentProject, nullptr);
    EXPECT_EQ(Variation().boName, "Renamed");
    EXPECT_EQ(zortest::ReadText(path), before);

    // Save As into a file that cannot be written keeps the project's own name.
    files.answers.push_back(Projects() + "Elsewhere.PRO");
    {
        const FileSizeLimit full(64);
        Main().mnuSaveProjectAsClick(Main().mnuSaveProjectAs);
    }
    EXPECT_EQ(CurrentProject->FileName, path);
    // A failed save leaves no partial file under the new name either.
    EXPECT_FALSE(fs::exists(Projects() + "Elsewhere.PRO"));
    EXPECT_EQ(CaptionAfterTitle(), ": " + path);
}

TEST_F(ProjectCommands, OpenShowsTheProjectAndItsEmptyCheck) {
    const std::string path = WriteBoxProject("Box.PRO");
    Open(path);
    ASSERT_NE(CurrentProject, nullptr);
    ASSERT_EQ(files.requests.size(), 1u);
    EXPECT_EQ(files.requests[0].Title, "Open file: ");
    EXPECT_EQ(files.requests[0].Filter, "Kelvra project files (*.pro)|*.PRO|All files (*.*)|*.*");
    EXPECT_EQ(files.requests[0].InitialDir, Folder() + "PROJECTS/");
    EXPECT_EQ(CurrentProject->FileName, path);
    EXPECT_EQ(CaptionAfterTitle(), ": " + path);
    EXPECT_EQ(Variation().dvTemperatureFile, Folder() + "Temperatures/Box_Base Design.tem");
    // Loading fills in the project's data, but that must not count as a change by the user.
    EXPECT_FALSE(Program().DataChanged);
    EXPECT_TRUE(Params().Success);
    EXPECT_TRUE(Main().CommandEnabled("mnuExportProject"));
    // The heading tells the two checks apart: opening lists under "Errors", while a save with gaps
    // lists under "Missing or incomplete items in project".
    EXPECT_EQ(Main().DataCheckWindow->Lines().value(0), "Errors");
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ProjectCommands, AMissingOrDamagedFileLeavesTheOpenProject) {
    Open(WriteBoxProject("Box.PRO"));
    // The addresses are kept so the checks can show that the same project and variation are still
    // open, not a reloaded copy.
    TProject* const open = CurrentProject;
    TDesignVariation* const variation = CurrentDV();
    const int lastCode = Program().gbLastCode;

    Open(Projects() + "Nowhere.PRO");
    EXPECT_EQ(Messages(), std::vector<std::string>{Projects() + "Nowhere.PRO is missing!"});

    const std::string damaged = Projects() + "Damaged.PRO";
    const std::string whole = zortest::ReadText(WriteBoxProject("Whole.PRO"));
    // Half of a valid file: it starts out as a real project and breaks off, so reading begins
    // normally and fails only later.
    WriteFileAtomically(damaged, whole.substr(0, whole.size() / 2));
    Open(damaged);
    // The first message is still the one about the missing file, so the damaged one adds exactly
    // one.
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_NE(Messages()[1].find(damaged), std::string::npos) << Messages()[1];
    EXPECT_EQ(CurrentProject, open);
    EXPECT_EQ(CurrentDV(), variation);
    // The failed load got partway, so this counts as state it has to leave, or put back, as it was
    // before.
    EXPECT_EQ(Program().gbLastCode, lastCode);
    EXPECT_FALSE(Params().Success);
    EXPECT_EQ(CaptionAfterTitle(), ": " + Projects() + "Box.PRO");
    EXPECT_TRUE(Main().Databook);
    EXPECT_FALSE(Program().IsLoading);
}

TEST_F(ProjectCommands, ChangedDataIsAskedAboutBeforeItIsGivenUp) {
    Open(WriteBoxProject("Box.PRO"));
    TProject* const open = CurrentProject;
    Program().DataChanged = true;
    // Cancel keeps the project, for Close, New and Open alike.
    Answer({mrCancel, mrCancel, mrCancel});
    Main().mnuCloseProjectClick(Main().mnuCloseProject);
    Main().mnuNewProjectClick(Main().mnuNewProject);
    Main().mnuOpenProjectClick(Main().mnuOpenProject);
    EXPECT_EQ(Messages(), std::vector<std::string>(3, "Data has changed. Save before closing?"));
    EXPECT_EQ(recording.ui.messages[0].type, MsgDlgType::Warning);
    EXPECT_EQ(CurrentProject, open);
    // The single request comes from the first Open. The cancelled one stopped at the question and
    // never showed a chooser.
    EXPECT_EQ(files.requests.size(), 1u);

    // Open asks again after a No, once the file is chosen.
    const std::string other = WriteBoxProject("Other.PRO");
    // The No lets the chooser appear; the Cancel answers the second question, which comes after
    // the file is chosen and keeps the project.
    Answer({mrNo, mrCancel});
    Open(other);
    // Three from the cancelled commands and two from this Open.
    EXPECT_EQ(Messages().size(), 5u);
    EXPECT_EQ(CurrentProject, open);

    // No gives the project up unsaved.
    Answer({mrNo});
    Main().mnuCloseProjectClick(Main().mnuCloseProject);
    EXPECT_EQ(CurrentProject, nullptr);
    // The current variation belongs to the closed project, so it has to be cleared with it or it
    // would point at a deleted object.
    EXPECT_EQ(CurrentDV(), nullptr);
    EXPECT_EQ(CaptionAfterTitle(), "");
    EXPECT_FALSE(Main().Databook);
    EXPECT_FALSE(Main().DataCheckWindow);
    EXPECT_FALSE(Main().CommandEnabled("mnuSaveProject"));
}

TEST_F(ProjectCommands, CancelOnExitKeepsTheProgramAndTheProjectsModules) {
    Open(WriteBoxProject("Box.PRO"));
    ASSERT_NE(Program().ConfigModules, nullptr);
    // A copy, not a reference, so modules switched off during the cancelled exit would show as a
    // difference.
    const std::vector<std::string> keywords = Program().ConfigModules->Keywords;
    const bool lighting = Program().UsingLighting;
    Program().DataChanged = true;
    Answer({mrCancel});
    Main().mnuMainFrmExitClick(Main().mnuMainFrmExit);
    EXPECT_TRUE(Main().isVisible());
    EXPECT_NE(CurrentProject, nullptr);
    EXPECT_EQ(Program().ConfigModules->Keywords, keywords);
    EXPECT_EQ(Program().UsingLighting, lighting);
}

TEST_F(ProjectCommands, OpeningANonRatingProjectSwitchesTheMenus) {
    const std::string path = WriteBoxProject("Box.PRO");
    Open(path);
    ASSERT_TRUE(Main().RatingModeTicked());
    // Changed in memory and written directly, past the Save command and its questions. The data is
    // not marked as changed, so the next Open asks nothing.
    Variation().dvRatingMode = rmNonRating;
    SaveProjectFile(*CurrentProject, path);
    Open(path);
    EXPECT_TRUE(Main().NonRatingModeTicked());
    EXPECT_EQ(Variation().dvRatingMode, rmNonRating);
    // Reopening has to carry the stored mode to the menus and the status line as well, not just to
    // the variation.
    EXPECT_EQ(Main().StatusLine->PanelText(1), "Non-Rating");
}

TEST_F(ProjectCommands, OldWindowConstructionsAreReportedOnceWithNfrcGlazing) {
    const std::string path = WriteBoxProject("Box.PRO");
    Open(path);
    // Guards the loop below: with no window constructions there would be nothing to mark, and the
    // message could not be expected.
    ASSERT_GT(Variation().WindowConstructions()->GetCount(), 0);
    for (TConstructions* list : {Variation().WindowConstructions(), Variation().RoofWindowConstructions()})
        for (TBunObject* construction : *list) construction->boExtCode = 3;
    SaveProjectFile(*CurrentProject, path);
    // An auditor's project keeps its constructions as stored instead of refreshing them.
    Program().IsAuditor = true;
    // The first load has the glazing switch untouched and stays silent, which shows that the old
    // constructions alone do not bring up the message.
    Open(path);
    EXPECT_TRUE(Messages().empty());
    Program().NFRCGlazing = true;
    Open(path);
    Program().NFRCGlazing = false;
    Program().IsAuditor = false;
    // Both lists were marked, yet there is a single message for the whole project and not one per
    // list or construction.
    EXPECT_EQ(Messages(), std::vector<std::string>{"All Window and Roof Window Constructions will need to be "
                                                   "re-selected as the Construction Library has changed."});
}

TEST_F(ProjectCommands, TheEditorsRowsAreNotStored) {
    const std::string path = WriteBoxProject("Box.PRO");
    Open(path);
    // The starting values differ: the element row begins at 0 and the opening row at -1.
    EXPECT_EQ(Variation().LastElementRow, 0);
    EXPECT_EQ(Variation().LastOpeningRow, -1);
    // 5 and 3 are unlike the starting values, so a row that did get into the file would show after
    // reopening.
    Variation().LastElementRow = 5;
    Variation().LastOpeningRow = 3;
    Main().mnuSaveProjectClick(Main().mnuSaveProject);
    // Builds a new project from the file; the calls to Variation() below therefore read the loaded
    // object and not the one edited above.
    Open(path);
    EXPECT_EQ(Variation().LastElementRow, 0);
    EXPECT_EQ(Variation().LastOpeningRow, -1);
}
