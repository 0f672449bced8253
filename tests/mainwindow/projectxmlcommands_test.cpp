// Tools > Project Utilities: Export writes the open project as project XML into the chosen file
// (asking before it replaces one), Import puts the file's project in place of the open one, and a
// file that cannot be read leaves the open project open.
#include <QMenu>

#include "building/designvariation.h"
#include "building/project.h"
#include "config/globals.h"
#include "main/mainwindow.h"
#include "mainfixture.h"
#include "platform/filechooser.h"
#include "platform/paths.h"

using namespace zor;

namespace {

class ProjectXmlCommands : public zortest::MainWindowTest {
protected:
    ProjectXmlCommands() {
        Configure();
        SetFileChooser(&chooser);
        project = TProject::make(nullptr, true);
        project->FileName = Folder() + "PROJECTS/House One.PRO";
        project->prLocation = "Hobart & Co";
        // Bringing the project up to date looks its climate file up.
        project->SetprClimateZone(1);
        project->AddDesignVariation(true)->boName = "Base Design";
        CurrentProject = project.get();
    }
    ~ProjectXmlCommands() override {
        SetFileChooser(nullptr);
        CurrentProject = nullptr;
    }

    ScriptedFileChooser chooser;
    std::unique_ptr<TProject> project;
};

TEST_F(ProjectXmlCommands, ExportWritesTheOpenProjectIntoTheChosenFile) {
    TfrmMain window;
    const std::string file = Folder() + "OUTPUT/House One.xml";
    chooser.answers = {file};
    window.mnuExportProject->trigger();
    ASSERT_EQ(chooser.requests.size(), 1u);
    EXPECT_EQ(chooser.requests[0].Title, "Export project as: ");
    EXPECT_EQ(chooser.requests[0].Filter, "Kelvra XML files (*.xml)|*.XML|All files (*.*)|*.*");
    EXPECT_EQ(chooser.requests[0].FileName, "House One");
    EXPECT_EQ(chooser.requests[0].InitialDir, Program().OutputDirectory);
    const std::string text = ReadFileBytes(file);
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Project name=\"", 0), 0u);
    EXPECT_NE(text.find(">Hobart &amp; Co</prLocation>"), std::string::npos);
    EXPECT_NE(text.find(">House One</prProjectName>"), std::string::npos);
    EXPECT_EQ(project->prProjectName, "");
    EXPECT_TRUE(recording.ui.messages.empty());

    // An existing file is replaced only after Yes.
    project->prLocation = "Launceston";
    chooser.answers = {file};
    recording.ui.answers = {mrNo};
    window.mnuExportProject->trigger();
    ASSERT_EQ(recording.ui.messages.size(), 1u);
    EXPECT_EQ(recording.ui.messages[0].message, "'" + file + "' already exists.|Do you want to replace it?");
    EXPECT_EQ(ReadFileBytes(file), text);
    chooser.answers = {file};
    recording.ui.answers = {mrYes};
    window.mnuExportProject->trigger();
    EXPECT_NE(ReadFileBytes(file).find(">Launceston</prLocation>"), std::string::npos);
}

TEST_F(ProjectXmlCommands, ImportPutsTheFilesProjectInPlaceOfTheOpenOne) {
    TfrmMain window;
    const std::string file = Folder() + "OUTPUT/house.xml";
    chooser.answers = {file};
    window.mnuExportProject->trigger();

    chooser.answers = {file};
    window.mnuImportProject->trigger();
    ASSERT_EQ(chooser.requests.size(), 2u);
    EXPECT_EQ(chooser.requests[1].Title, "Import project from: ");
    EXPECT_EQ(chooser.requests[1].InitialDir, Program().ProjectDirectory);
    ASSERT_NE(CurrentProject, nullptr);
    EXPECT_NE(CurrentProject, project.get());
    EXPECT_EQ(CurrentProject->prLocation, "Hobart & Co");
    EXPECT_EQ(CurrentProject->FileName, file);
    EXPECT_EQ(window.windowTitle(), AppTitle + QStringLiteral(":  [") + QString::fromStdString(file) + "]");
    EXPECT_FALSE(Program().DataChanged);
    EXPECT_FALSE(Program().IsLoading);
    EXPECT_TRUE(recording.ui.messages.empty());
}

// The rainfall left by the project open before is not the imported project's; without its own
// rainfall file (none in this folder) the import still stands, with an empty series.
TEST_F(ProjectXmlCommands, ImportDropsTheRainfallOfTheProjectBeforeAndStandsWithoutItsOwn) {
    TfrmMain window;
    const std::string file = Folder() + "OUTPUT/house.xml";
    chooser.answers = {file};
    window.mnuExportProject->trigger();
    const bool usingWater = Program().UsingWater;
    Program().UsingWater = true;
    Program().RainfallSeries = {1, 2, 3};
    chooser.answers = {file};
    window.mnuImportProject->trigger();
    ASSERT_NE(CurrentProject, project.get());
    EXPECT_EQ(CurrentProject->prClimateZone, 1);
    EXPECT_TRUE(Program().RainfallSeries.empty());
    EXPECT_TRUE(recording.ui.messages.empty());
    Program().UsingWater = usingWater;
}

TEST_F(ProjectXmlCommands, AFileThatCannotBeReadLeavesTheOpenProjectOpen) {
    TfrmMain window;
    const std::string file = Folder() + "OUTPUT/broken.xml";
    WriteFileAtomically(file, "<?xml version=\"1.0\"?>\r\n<TProject><prLocation>x</TProject>\r\n");
    chooser.answers = {file};
    window.mnuImportProject->trigger();
    EXPECT_EQ(CurrentProject, project.get());
    EXPECT_EQ(project->prLocation, "Hobart & Co");
    ASSERT_EQ(recording.ui.messages.size(), 1u);
    EXPECT_EQ(recording.ui.messages[0].type, MsgDlgType::Error);
    EXPECT_NE(recording.ui.messages[0].message.find("broken.xml"), std::string::npos);

    // A project without a variation is refused in the same way: saved, it would not open again.
    const std::string empty = Folder() + "OUTPUT/empty.xml";
    WriteFileAtomically(empty, "<?xml version=\"1.0\"?>\r\n<TProject><prLocation>x</prLocation></TProject>\r\n");
    chooser.answers = {empty};
    window.mnuImportProject->trigger();
    EXPECT_EQ(CurrentProject, project.get());
    ASSERT_GE(recording.ui.messages.size(), 2u);
    EXPECT_EQ(recording.ui.messages.back().message, empty + " holds no design variation");

    // A cancelled chooser does nothing.
    chooser.answers = {""};
    window.mnuImportProject->trigger();
    EXPECT_EQ(CurrentProject, project.get());
}

}  // namespace
