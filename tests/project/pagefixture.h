#pragma once
// The main window with a project open in its data book, whose Project tab is the real project
// page, over the small postcode library; file choosers and dialogs answered by the test.
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "building/designvariation.h"
#include "building/project.h"
#include "databook/databook.h"
#include "main/mainwindow.h"
#include "mainfixture.h"
#include "platform/filechooser.h"
#include "postcodefixture.h"
#include "project/projectpage.h"

namespace zortest {

class ProjectPageTest : public MainWindowTest {
protected:
    ProjectPageTest() {
        Configure();
        window = std::make_unique<zor::TfrmMain>();
        window->resize(1000, 900);
        window->show();
        InstallPostcodeFixture();
        project = zor::TProject::make(nullptr, true);
        project->prProjectName = "Hillside";
        project->FileName = Folder() + "PROJECTS/Hillside.PRO";
        first = project->AddDesignVariation(true);
        first->boName = "Base Design";
        zor::CurrentProject = project.get();
        zor::SetFileChooser(&files);
    }
    ~ProjectPageTest() override {
        window.reset();
        zor::CurrentProject = nullptr;
        zor::SetFileChooser(nullptr);
    }

    // The main window makes the data book, whose Project tab loads the page.
    void Open() {
        window->CreateDatabook();
        book = window->Databook;
        page = dynamic_cast<zor::TfrmProjectMain*>(book->Page(zor::dpProject));
        ASSERT_NE(page, nullptr);
        c = page->frmProjectContent;
    }

    zor::TDesignVariation* AddVariation(const std::string& name) {
        zor::TDesignVariation* v = project->AddDesignVariation(true);
        v->boName = name;
        project->SetCurrentDV(0);
        return v;
    }

    // The user types into a field, replacing what it held.
    static void Type(QLineEdit* edit, const QString& text) {
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, text);
    }
    // The user picks an entry of a drop-down list.
    static void Choose(QComboBox* list, int index) {
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    static std::vector<std::string> Entries(const QComboBox* list) {
        std::vector<std::string> entries;
        for (int i = 0; i < list->count(); ++i) entries.push_back(list->itemText(i).toStdString());
        return entries;
    }
    std::vector<std::string> Captions() const {
        std::vector<std::string> captions;
        for (const auto& m : recording.ui.messages) captions.push_back(m.caption);
        return captions;
    }

    std::unique_ptr<zor::TProject> project;
    zor::TDesignVariation* first = nullptr;
    std::unique_ptr<zor::TfrmMain> window;
    zor::TfrmDatabook* book = nullptr;
    zor::TfrmProjectMain* page = nullptr;
    zor::TfrmProjectContent* c = nullptr;
    zor::ScriptedFileChooser files;
};

}  // namespace zortest
