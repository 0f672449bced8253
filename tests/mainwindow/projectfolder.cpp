/*
 * Links the engine and two climate folders from the staged program folder into the test's private
 * folder, then configures the program, installs the scripted chooser and shows the window, in that
 * order. House files are written from a separate project, with the global state it touches put
 * back afterwards. A test can swap the engine link for a script, then read the recorded messages
 * and caption.
 */
#include "projectfolder.h"

#include <filesystem>
#include <fstream>

#include "building/designvariation.h"
#include "building/project.h"
#include "config/globals.h"
#include "houses.h"
#include "main/projectcommands.h"

namespace zortest {

namespace fs = std::filesystem;

ProjectFolderTest::ProjectFolderTest() {
    const fs::path staged(ZOR_PROGRAM_DIR);
    fs::create_directory_symlink(staged / "LIB/WEATHER", fs::path(Folder()) / "LIB/WEATHER");
    fs::create_directory_symlink(staged / "LIB/RAINFALL", fs::path(Folder()) / "LIB/RAINFALL");
    fs::create_symlink(staged / "KelvraEngine", fs::path(Folder()) / "KelvraEngine");
    Configure();
    zor::SetFileChooser(&files);
    window = std::make_unique<zor::TfrmMain>();
    window->setWindowState(Qt::WindowNoState);
    window->resize(1000, 760);
    window->show();
}

// The window goes while its chooser is still set, and the global pointer is cleared before the
// files member it refers to is destroyed.
ProjectFolderTest::~ProjectFolderTest() {
    window.reset();
    zor::SetFileChooser(nullptr);
}

std::string ProjectFolderTest::WriteBoxProject(const std::string& fileName, bool withPostcode,
                                               const std::string& variationName) {
    using namespace zor;
    // The open project keeps its current variation and its codes.
    TDesignVariation* const current = CurrentDV();
    const int lastCode = Program().gbLastCode;
    std::unique_ptr<TProject> project = TProject::make(nullptr, true);
    TDesignVariation* dv = project->AddDesignVariation(true);
    dv->boName = variationName;
    if (withPostcode) {
        project->prClientPostcode = 2000;
        project->SetprClientState("NSW");
        project->SetprClimateZone(1);
    }
    dv->Ventilation->veFootprintHeight = 10;
    dv->Ventilation->veFootprintWidth = 8;
    HouseBuilder b(*dv);
    BuildBoxOnSlab(b);
    // Rating mode asks for a kitchen.
    b.ZoneNamed("Living")->znType = ztLivingKitchen;
    const std::string path = Projects() + fileName;
    SaveProjectFile(*project, path);
    // Destroyed before the two globals are put back, so that the restored values are the last ones
    // written.
    project.reset();
    CurrentDV() = current;
    Program().gbLastCode = lastCode;
    return path;
}

void ProjectFolderTest::FakeEngine(const std::string& script) {
    const fs::path engine = fs::path(Folder()) / "KelvraEngine";
    // Removes the link, not its target; writing through the link would overwrite the engine in the
    // staged folder.
    fs::remove(engine);
    std::ofstream(engine) << "#!/bin/sh\n" << script << "\n";
    fs::permissions(engine, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
}

std::vector<std::string> ProjectFolderTest::Messages() const {
    std::vector<std::string> texts;
    for (const auto& m : recording.ui.messages) texts.push_back(m.message);
    return texts;
}

void ProjectFolderTest::Answer(std::initializer_list<int> answers) {
    for (int a : answers) recording.ui.answers.push_back(a);
}

std::string ProjectFolderTest::CaptionAfterTitle() const {
    const QString caption = window->windowTitle();
    // A caption without the title is returned whole, so a comparison fails and shows the wrong
    // text.
    return caption.startsWith(zor::AppTitle) ? caption.mid(zor::AppTitle.size()).toStdString() : caption.toStdString();
}

}  // namespace zortest
