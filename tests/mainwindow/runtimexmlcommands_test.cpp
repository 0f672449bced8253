// The runtime-XML commands of the main window without a command line: the import that replaces
// the open project only with a whole file, and the exports with their file names and questions.
#include <filesystem>
#include <fstream>

#include "building/designvariation.h"
#include "building/project.h"
#include "config/globals.h"
#include "installmodules.h"
#include "config/modulelibraries.h"
#include "databook/databook.h"
#include "platform/paths.h"
#include "water/watersources.h"
#include "water/watersystem.h"
#include "projectfolder.h"
#include "xml/runtimexml.h"

using namespace zor;
using zortest::ReadText;
namespace fs = std::filesystem;

namespace {

class RuntimeXmlCommands : public zortest::ProjectFolderTest {
protected:
    // The box house open, and its runtime XML in the projects folder.
    std::string OpenBoxWithXml(const std::string& name, bool rating = true) {
        const std::string pro = WriteBoxProject(name + ".PRO");
        EXPECT_TRUE(Main().DoFileOpen(pro, nullptr));
        CurrentProject->Current()->dvRatingMode = rating ? rmRating : rmNonRating;
        const std::string xml = Projects() + name + ".XML";
        ExportRuntimeXml(*CurrentProject, xml);
        return xml;
    }
};

}  // namespace

TEST_F(RuntimeXmlCommands, ImportAsksFirstAndOpensTheFileInItsRatingMode) {
    const std::string xml = OpenBoxWithXml("Free", false);
    TProject* const before = CurrentProject;
    ASSERT_TRUE(Main().RatingModeTicked());

    Answer({mrNo});
    Main().mnuImportRuntimeClick(nullptr);
    EXPECT_EQ(Messages(), std::vector<std::string>{
                              "All changes to the current project will be lost.  Are you sure you want to continue?"});
    EXPECT_TRUE(files.requests.empty());
    EXPECT_EQ(CurrentProject, before);
    EXPECT_FALSE(Params().Success);

    Answer({mrYes});
    files.answers.push_back(xml);
    Main().mnuImportRuntimeClick(nullptr);
    ASSERT_EQ(files.requests.size(), 1u);
    EXPECT_EQ(files.requests[0].Title, "Import project from: ");
    EXPECT_EQ(files.requests[0].Filter, "Kelvra XML files (*.xml)|*.XML|All files (*.*)|*.*");
    EXPECT_EQ(files.requests[0].InitialDir, Program().ProjectDirectory);
    EXPECT_TRUE(Params().Success);
    ASSERT_NE(CurrentProject, nullptr);
    EXPECT_NE(CurrentProject, before);
    EXPECT_EQ(CurrentProject->FileName, xml);
    EXPECT_EQ(CaptionAfterTitle(), ": " + xml);
    EXPECT_TRUE(Main().NonRatingModeTicked());
    EXPECT_EQ(CurrentDV(), CurrentProject->Current());
    EXPECT_TRUE(Main().Databook);
    EXPECT_FALSE(Program().IsLoading);
}

TEST_F(RuntimeXmlCommands, AFileThatCannotBeReadLeavesTheOpenProject) {
    OpenBoxWithXml("Box");
    TProject* const before = CurrentProject;
    TDesignVariation* const variation = CurrentDV();
    const std::string damaged = Projects() + "Damaged.XML";
    std::ofstream(damaged) << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<Project>\r\n<DesignVariation>";
    for (const std::string& file : {damaged, Projects() + "Gone.XML"}) {
        SCOPED_TRACE(file);
        recording.ui.messages.clear();
        Answer({mrYes});
        files.answers.push_back(file);
        Main().mnuImportRuntimeClick(nullptr);
        EXPECT_FALSE(Params().Success);
        EXPECT_EQ(CurrentProject, before);
        EXPECT_EQ(CurrentDV(), variation);
        EXPECT_TRUE(Main().Databook);
        EXPECT_FALSE(Program().IsLoading);
        ASSERT_EQ(Messages().size(), 2u);
    }
    EXPECT_EQ(Messages()[1], Projects() + "Gone.XML is missing!");
}

TEST_F(RuntimeXmlCommands, ExportAsksForTheFileAndBeforeReplacingOne) {
    const std::string xml = OpenBoxWithXml("Box");
    const std::string old = "an older export\r\n";
    std::ofstream(xml, std::ios::binary) << old;

    files.answers.push_back(xml);
    Answer({mrNo});
    Main().mnuExportFullRuntimeClick(nullptr);
    ASSERT_EQ(files.requests.size(), 1u);
    EXPECT_EQ(files.requests[0].Title, "Export project as: ");
    EXPECT_EQ(files.requests[0].FileName, IncludeTrailingPathDelimiter(Program().ProjectDirectory) + "Box");
    EXPECT_EQ(Messages(), std::vector<std::string>{"'" + xml + "' already exists.\rDo you want to replace it?"});
    EXPECT_EQ(ReadText(xml), old);
    EXPECT_FALSE(Params().Success);

    files.answers.push_back(xml);
    Answer({mrYes});
    Main().mnuExportFullRuntimeClick(nullptr);
    EXPECT_TRUE(Params().Success);
    const std::string written = ReadText(xml);
    EXPECT_NE(written.find("<Project>"), std::string::npos);

    // A folder that is not there: the failure is shown and reported, nothing is left behind.
    recording.ui.messages.clear();
    files.answers.push_back(Folder() + "nowhere/Box.XML");
    Main().mnuExportFullRuntimeClick(nullptr);
    EXPECT_FALSE(Params().Success);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("nowhere/Box.XML"), std::string::npos) << Messages()[0];
    EXPECT_FALSE(fs::exists(Folder() + "nowhere"));
}

TEST_F(RuntimeXmlCommands, TheZeroEmissionExportGoesToTheOutputFolder) {
    OpenBoxWithXml("Box");
    fs::remove_all(Folder() + "OUTPUT");
    Main().mnuExportFullRuntimeClick(Main().btnRunHevzo);
    EXPECT_TRUE(files.requests.empty());
    EXPECT_TRUE(Params().Success);
    EXPECT_EQ(Main().RuntimeXmlOutputName(), Folder() + "output/Box.XML");
    EXPECT_TRUE(fs::exists(Folder() + "output/Box.XML"));

    // A project never saved has no name to export under.
    CurrentProject->FileName.clear();
    recording.ui.messages.clear();
    Main().mnuExportFullRuntimeClick(Main().btnRunHevzo);
    EXPECT_FALSE(Params().Success);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Project file name is missing!\rOperation aborted..."});
}

namespace {

float annualRainfall(const TProject& project) {
    const auto* system = dynamic_cast<const TWaterSystem*>(project.Current()->WaterSystem.get());
    const TWatStormwater* storm = system ? system->Stormwater() : nullptr;
    return storm ? storm->GetstRainfallAnnual() : -1.0f;
}

}  // namespace

// The rainfall is the program's, loaded for the open project: an import loads the one of its own
// climate zone, as opening a project file does, and its stormwater takes its years from it.
TEST_F(RuntimeXmlCommands, AnImportLoadsTheRainfallOfItsOwnClimateZone) {
    // The water module on, as the program's settings switch it on.
    InstallModules();
    const bool usingWater = Program().UsingWater;
    Program().UsingWater = true;
    LoadWaterModuleLibraries();
    ASSERT_TRUE(Main().DoFileOpen(Projects() + "ExampleHouse.PRO", nullptr));
    ASSERT_EQ(CurrentProject->prClimateZone, 1);
    const float zone1 = annualRainfall(*CurrentProject);
    EXPECT_GT(zone1, 0.0f);
    const std::vector<float> zone1Series = Program().RainfallSeries;

    // The same house in climate zone 3 (without a postcode, which would take it back to zone 1).
    const std::string xml = Projects() + "Zone3.XML";
    ExportRuntimeXml(*CurrentProject, xml);
    std::string text = ReadText(xml);
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"<prClimateZone>1<", "<prClimateZone>3<"},
                                   {"<prClientPostcode>2000<", "<prClientPostcode>0<"}}) {
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    }
    std::ofstream(xml, std::ios::binary) << text;

    Answer({mrYes});
    files.answers.push_back(xml);
    Main().mnuImportRuntimeClick(nullptr);
    ASSERT_TRUE(Params().Success) << (Messages().empty() ? "" : Messages().back());
    ASSERT_EQ(CurrentProject->prClimateZone, 3);
    const float imported = annualRainfall(*CurrentProject);
    EXPECT_NE(Program().RainfallSeries, zone1Series);
    EXPECT_NE(imported, zone1);

    // The project file of the imported house opens with the same figures.
    const std::string pro = Projects() + "Zone3.PRO";
    SaveProjectFile(*CurrentProject, pro);
    const std::vector<float> importedSeries = Program().RainfallSeries;
    ASSERT_TRUE(Main().DoFileOpen(pro, nullptr));
    EXPECT_EQ(Program().RainfallSeries, importedSeries);
    EXPECT_EQ(annualRainfall(*CurrentProject), imported);
    Program().UsingWater = usingWater;
}
