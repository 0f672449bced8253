#pragma once
// The Constructions tab in the main window's data book, on a private program folder: projects are
// opened through the File menu, the tab is clicked, and the page, its external-wall content and the
// content's frames are reached through the page (door and roof contents are the external-wall
// content over their own lists).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTabBar>
#include <QTest>
#include <string>
#include <vector>

#include "building/designvariation.h"
#include "building/project.h"
#include "common/newname.h"
#include "config/globals.h"
#include "constructions/constructiondetailframe.h"
#include "constructions/constructiondetailhost.h"
#include "constructions/constructionlistframe.h"
#include "constructions/externalwallscontent.h"
#include "constructions/layergrid.h"
#include "constructions/opaqueconstruction.h"
#include "databook/databook.h"
#include "elements/elementspage.h"
#include "projectfolder.h"
#include "sortgrid.h"

namespace zortest {

class ConstructionsTab : public ProjectFolderTest {
protected:
    ConstructionsTab() {
        zor::Program().ProjectFeedback = false;
    }
    ~ConstructionsTab() override {
        window.reset();
        zor::Program().ProjectFeedback = true;
    }

    void Open(const std::string& path) {
        files.answers.push_back(path);
        Main().mnuOpenProjectClick(Main().mnuOpenProject);
        ASSERT_NE(zor::CurrentProject, nullptr);
        ASSERT_NE(Main().Databook, nullptr);
    }
    void OpenBox() { Open(WriteBoxProject("Box.PRO")); }
    std::string Example() const { return Projects() + "ExampleHouse.PRO"; }

    // The user clicks a tab of the data book.
    void ClickTab(int page) {
        zor::TfrmDatabook& book = *Main().Databook;
        QTabBar* bar = book.pgcDesign->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(book.TabIndex(page)).center());
    }
    int ActivePage() const { return window->Databook->ActivePage(); }
    void ShowTab() {
        ClickTab(zor::dpConstructions);
        ASSERT_EQ(ActivePage(), zor::dpConstructions);
    }
    zor::TfrmConstructionsMain& Page() {
        auto* page = Main().Databook->PageAs<zor::TfrmConstructionsMain>(zor::dpConstructions);
        if (!page) throw std::runtime_error("the Constructions tab is not the constructions page");
        return *page;
    }
    zor::TfrmCnsExternalWallsContent& Content() {
        auto* content = dynamic_cast<zor::TfrmCnsExternalWallsContent*>(Page().CurrentContent());
        if (!content) throw std::runtime_error("no one-sided content shown");
        return *content;
    }
    zor::TfrmCnsExternals& List() { return *Content().ListFrame(); }
    zor::TfrmCnsExternal& Detail() { return *Content().DetailFrame(); }
    zor::TFrmConstructionLayersNonGlazing& Layers() { return *Content().LayerGrid(); }
    zor::TfrmConstructionDetail& Host() { return *Content().DetailHost(); }
    zor::SortGridCore& Rows() { return List().grdMaster->Core(); }
    zor::TDesignVariation& DV() { return *zor::CurrentProject->Current(); }
    zor::TCnsExternals& Walls() { return *DV().ExternalWallConstructions(); }

    // The user picks a construction type in the heading.
    void ChooseType(const QString& text) {
        QComboBox* combo = Page().frmHeading->cmbConstructionType;
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    // A click on a list row, with the keys held.
    void ClickRow(int row, Qt::KeyboardModifiers keys = {}) {
        zor::TSortGrid* grid = List().grdMaster;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, keys,
                          grid->CellCentreInViewport(zor::TfrmConstructions::colDescription, row));
    }
    // Rows 1 to n clicked with Ctrl after the first.
    void SelectRows(std::initializer_list<int> rows) {
        bool first = true;
        for (int row : rows) {
            ClickRow(row, first ? Qt::KeyboardModifiers{} : Qt::ControlModifier);
            first = false;
        }
    }
    // Typed into a layer's thickness cell as the grid's in-place editor ends an edit.
    void TypeThickness(int row, const std::string& text) {
        zor::SortGridCore& g = Layers().sgConstructionLayers->Core();
        g.ClearSelection();
        g.SetRow(row);
        g.SelectRow(row, true);
        g.SetEditText(zor::TFrmConstructionLayersNonGlazing::colThick, row, text);
    }
    // The user types into a field, replacing what it held.
    static void Type(zor::TSpinField* field, const QString& text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }
    static void Choose(QComboBox* list, const QString& text) {
        const int index = list->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    // The new-name dialog: its proposal and caption checked, then the name given (empty: cancelled).
    void AnswerNewName(const std::string& proposed, const std::string& caption, const std::string& answer) {
        dialogs.runner.answers.push_back([proposed, caption, answer](QDialog& d) {
            auto& dialog = static_cast<zor::TfrmNewName&>(d);
            EXPECT_EQ(dialog.txtNewName->text().toStdString(), proposed);
            EXPECT_EQ(dialog.windowTitle().toStdString(), caption);
            if (answer.empty()) {
                dialog.btnCancel->click();
            } else {
                dialog.txtNewName->setText(QString::fromStdString(answer));
                dialog.btnOk->click();
            }
        });
    }
    // A construction of the list with these layers (material, mm).
    static zor::TCnsExternal& Add(zor::TConstructions& list, const std::string& name,
                                  const std::vector<std::pair<int, int>>& layers) {
        auto c = zor::TCnsExternal::make(&list, true);
        c->boName = name;
        c->coNumLayers = static_cast<int>(layers.size());
        for (int i = 1; i <= c->coNumLayers; ++i) {
            c->LayerMaterial(i) = c->Layer(i)->clMaterial = layers[static_cast<std::size_t>(i - 1)].first;
            c->LayerThickness(i) = c->Layer(i)->clThickness = layers[static_cast<std::size_t>(i - 1)].second;
        }
        return static_cast<zor::TCnsExternal&>(*list.AddConstruction(std::move(c)));
    }
    std::vector<std::string> RowNames() {
        std::vector<std::string> names;
        for (int row = 1; row < Rows().RowCount(); ++row)
            names.push_back(Rows().Cells(zor::TfrmConstructions::colDescription, row));
        return names;
    }
    std::vector<int> SelectedRows() { return Rows().SelectedRows(); }
};

}  // namespace zortest
