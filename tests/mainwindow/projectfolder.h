#pragma once
// The main window on a private copy of the program folder in which projects can be opened, saved,
// checked and run: the engine and the climate files are linked from the staged folder, the file
// choosers and message dialogs are scripted, and fixture houses are written as project files.
#include <memory>
#include <string>
#include <vector>

#include "main/mainwindow.h"
#include "mainfixture.h"
#include "platform/filechooser.h"

namespace zortest {

class ProjectFolderTest : public MainWindowTest {
protected:
    ProjectFolderTest();
    ~ProjectFolderTest() override;

    zor::TfrmMain& Main() { return *window; }
    std::string Projects() const { return Folder() + "PROJECTS/"; }
    // Writes the one-zone box house, ready for a run in climate zone 1, as a project file in the
    // projects folder and returns its path. Without a postcode the project page is incomplete.
    std::string WriteBoxProject(const std::string& fileName, bool withPostcode = true,
                                const std::string& variationName = "Base Design");
    // Replaces the engine by a shell script (the lines after "#!/bin/sh").
    void FakeEngine(const std::string& script);
    // The texts of the messages and questions shown so far.
    std::vector<std::string> Messages() const;
    // Queues the answers to the next questions.
    void Answer(std::initializer_list<int> answers);
    // The window's caption after the program's title.
    std::string CaptionAfterTitle() const;

    zor::ScriptedFileChooser files;
    std::unique_ptr<zor::TfrmMain> window;
};

}  // namespace zortest
