#pragma once
// The Elements tab in the whole program: a project opened through the main window and a tab of the
// data book clicked, as the user does.
#include <gtest/gtest.h>

#include <QTabBar>
#include <QTest>
#include <stdexcept>
#include <string>

#include "building/project.h"
#include "databook/databook.h"
#include "elements/elementspage.h"
#include "platform/clipboard.h"
#include "projectfolder.h"

namespace zortest {

class ElementsTabProgramTest : public ProjectFolderTest {
protected:
    void Open(const std::string& path) {
        files.answers.push_back(path);
        Main().mnuOpenProjectClick(Main().mnuOpenProject);
        ASSERT_NE(zor::CurrentProject, nullptr);
        ASSERT_NE(Main().Databook, nullptr);
    }
    void ClickTab(int page) {
        zor::TfrmDatabook& book = *Main().Databook;
        QTabBar* bar = book.pgcDesign->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(book.TabIndex(page)).center());
        ASSERT_EQ(book.ActivePage(), page);
    }
    zor::TfrmElementsMain& Tab() {
        auto* tab = Main().Databook->PageAs<zor::TfrmElementsMain>(zor::dpElements);
        if (!tab) throw std::runtime_error("the Elements tab is not the elements page");
        return *tab;
    }
    zor::ScopedMemoryClipboard clipboard;
};

}  // namespace zortest
