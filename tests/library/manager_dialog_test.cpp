// The "Library Manager" and "Library Selector" driven through their widgets, offscreen, on a
// temporary program folder.
#include <QElapsedTimer>
#include <QTest>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <iostream>
#include <gtest/gtest.h>

#include "building/externalwall.h"
#include "building/zone.h"
#include "library/librarymanager.h"
#include "librarymanagerfixture.h"
#include "platform/helprouter.h"
#include "platform/dialogrunner.h"
#include "platform/filechooser.h"
#include "uifixture.h"

using namespace zor;

namespace {

// Each test opens the real dialog modally and works on it from a script that the scripted dialog
// runner calls while the dialog is open. Expectations inside the script therefore see live
// widgets, and those after Run see what outlasts the dialog: the type, the remembered file names,
// the library files and the recorded messages. Answers are used in the order they were queued, so
// a script that makes the manager open a second dialog must queue that dialog's answer before the
// click.
class ManagerDialogTest : public zortest::LibraryFolderTest {
protected:
    // The file chooser is installed as a bare pointer. The members already exist when the
    // constructor body runs, so the address is valid here.
    ManagerDialogTest() {
        zortest::TestApp();
        SetFileChooser(&chooser);
    }
    // This body runs before the members are destroyed, so the global pointer is cleared while the
    // chooser still exists.
    ~ManagerDialogTest() override { SetFileChooser(nullptr); }

    // Runs the manager on the type with the scripted callback; returns what ShowLibraryManager gave.
    bool Run(TConstructionType& type, std::function<void(TfrmLibraryEnhanced&)> script) {
        // The script is captured by value because the runner keeps it after this statement. The
        // cast is unchecked: the dialog that takes this answer must be the manager, so no other
        // answer may be waiting in front of it.
        dialogs.runner.answers.push_back([script](QDialog& d) { script(static_cast<TfrmLibraryEnhanced&>(d)); });
        return ShowLibraryManager(nullptr, *dv, type);
    }
    // Keeps the order of the tree, so a comparison with this result also checks how the top level
    // is sorted.
    static std::vector<std::string> TopLevel(const QTreeWidget* tree) {
        std::vector<std::string> texts;
        for (int i = 0; i < tree->topLevelItemCount(); ++i) texts.push_back(tree->topLevelItem(i)->text(0).toStdString());
        return texts;
    }
    // A leaf is a node without children at any depth, including a childless one at the top level.
    // The result is sorted, so comparisons do not depend on the tree's order. The iterator takes a
    // non-const tree, hence the cast; nothing is changed.
    static std::vector<std::string> Leaves(const QTreeWidget* tree) {
        std::vector<std::string> texts;
        for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it)
            if ((*it)->childCount() == 0) texts.push_back((*it)->text(0).toStdString());
        std::sort(texts.begin(), texts.end());
        return texts;
    }
    // Searches all depths of the first column and gives the first exact match, or nullptr, which
    // callers also use to test that an item is present.
    static QTreeWidgetItem* Node(QTreeWidget* tree, const QString& text) {
        const auto found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }
    // Qt emits activated for a user's choice but not for setCurrentIndex, so it is emitted by hand
    // afterwards, when the box already shows the new text. A failed ASSERT leaves this helper
    // alone; the calling script goes on.
    static void Choose(QComboBox* box, const QString& text) {
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    static std::vector<std::string> Rows(const QListWidget* list) {
        std::vector<std::string> rows;
        for (int i = 0; i < list->count(); ++i) rows.push_back(list->item(i)->text().toStdString());
        return rows;
    }
    // The old selection is dropped first, so exactly the given rows end up selected. Every text
    // must be in the list, because first() on an empty result is not allowed.
    static void SelectRows(QListWidget* list, const std::vector<QString>& texts) {
        list->clearSelection();
        for (const QString& text : texts) list->findItems(text, Qt::MatchExactly).first()->setSelected(true);
    }

    ScopedScriptedDialogs dialogs;
    // Records each request and hands out the queued answers. Once they are used up, a request
    // counts as cancelled.
    ScriptedFileChooser chooser;
};

}  // namespace

TEST_F(ManagerDialogTest, OpensOnTheGivenTypeAndReturnsTheTypeShownLastOnClose) {
    dv->dvLastUsedLibraryFile.fill("");
    TConstructionType type = ctWindow;
    EXPECT_TRUE(Run(type, [&](TfrmLibraryEnhanced& d) {
        EXPECT_EQ(d.windowTitle(), "Library Manager");
        EXPECT_EQ(d.cboLibType->currentText(), "Window");
        EXPECT_EQ(d.grpLibrary->title(), "Library Data (Small_1.0.0.0.0.0.WIN):");
        EXPECT_EQ(d.grpProject->title(), "Project Data (0 items)");
        EXPECT_FALSE(d.SaveBtn->isEnabled());
        // isVisible is true only if the widget and all its parents are shown, so these checks
        // depend on the script running after the dialog has appeared.
        EXPECT_TRUE(d.pnlFilter->isVisible());
        EXPECT_TRUE(d.pnlWindowData->isVisible());
        // The value panel is shown for windows from the start but stays disabled until an item
        // with values is clicked.
        EXPECT_FALSE(d.pnlWindowData->isEnabled());
        EXPECT_EQ(d.cboSystemUmin->currentText(), "0.0");
        EXPECT_EQ(d.cboSystemUmax->currentText(), "10.0");
        EXPECT_EQ(d.cboSolatHeatGainMax->currentText(), "1.0");
        EXPECT_EQ(TopLevel(d.treeLibrary), (std::vector<std::string>{"Acme", "Bolt", "Plain single"}));

        Choose(d.cboLibType, "External Wall");
        EXPECT_TRUE(d.SaveBtn->isEnabled());
        EXPECT_FALSE(d.pnlFilter->isVisible());
        EXPECT_FALSE(d.pnlWindowData->isVisible());
        EXPECT_EQ(d.grpLibrary->title(), "Library Data (Small.WLE):");
        EXPECT_EQ(TopLevel(d.treeLibrary), (std::vector<std::string>{"Brick veneer", "Weatherboard"}));
        d.btnOk->click();
    }));
    EXPECT_EQ(type, ctExternalWall);
    // Checked before the second run below, which would add its own caption.
    EXPECT_EQ(dialogs.runner.captions, std::vector<std::string>{"Library Manager"});

    // Rejecting the dialog gives false and leaves the caller's type as it was, in contrast to the
    // OK button above.
    dialogs.runner.answers.push_back([](QDialog& d) { d.reject(); });
    type = ctDoor;
    EXPECT_FALSE(ShowLibraryManager(nullptr, *dv, type));
    EXPECT_EQ(type, ctDoor);
}

TEST_F(ManagerDialogTest, TabOrderFollowsTheControlsFromTopToBottom) {
    TConstructionType type = ctWindow;
    Run(type, [](TfrmLibraryEnhanced& d) {
        const std::vector<QWidget*> expected = {d.cboLibType, d.btnChangeLibrary, d.btnNewLibrary, d.treeLibrary,
                                                d.cboSystemUmin, d.cboSystemUmax, d.cboSolatHeatGainMin,
                                                d.cboSolatHeatGainMax, d.LoadBtn, d.SaveBtn, d.lbProject,
                                                d.edtSystemU, d.btnOk, d.btnHelp};
        std::vector<QWidget*> seen;
        QWidget* w = d.cboLibType;
        // The focus chain is a ring that also holds widgets outside the list, so those are skipped
        // and repeats ignored. The limit of 200 steps ends the walk if an expected control is not
        // in the ring; the comparison then fails instead of the loop running forever.
        for (int i = 0; i < 200 && seen.size() < expected.size(); ++i, w = w->nextInFocusChain())
            if (std::find(expected.begin(), expected.end(), w) != expected.end() &&
                std::find(seen.begin(), seen.end(), w) == seen.end())
                seen.push_back(w);
        EXPECT_EQ(seen, expected);
        d.btnOk->click();
    });
}

TEST_F(ManagerDialogTest, FiltersRebuildTheTreeWithBoundsIncluded) {
    TConstructionType type = ctWindow;
    Run(type, [&](TfrmLibraryEnhanced& d) {
        // "Acme double 3.0" has a system U-value of exactly 3.0, so it stays in the tree only if
        // the upper bound is included.
        Choose(d.cboSystemUmin, "1.0");
        Choose(d.cboSystemUmax, "3.0");
        EXPECT_EQ(Leaves(d.treeLibrary), (std::vector<std::string>{"Acme double 3.0", "Bolt triple 1.0"}));
        // The solar gain filter applies on top of the two U-value bounds: the Acme window with
        // 0.50 passes a minimum of 0.4, the Bolt window drops out.
        Choose(d.cboSolatHeatGainMin, "0.4");
        EXPECT_EQ(Leaves(d.treeLibrary), std::vector<std::string>{"Acme double 3.0"});
        d.btnOk->click();
    });
}

TEST_F(ManagerDialogTest, ValuePanelShowsTheClickedItemAndHidesGlassAndFrameForGenerics) {
    TConstructionType type = ctWindow;
    Run(type, [&](TfrmLibraryEnhanced& d) {
        // Find gives the library's own object, so changing it here, before the click, is enough
        // for the panel to show the new value. A frame value of 2.5 differs from the system's 3.0,
        // so a mix-up of the two boxes would show.
        TConstruction* acme = d.Manager().Library()->Find("Acme double 3.0");
        static_cast<TCnsGlazed*>(acme)->gcFrameUValue = 2.5f;
        QTreeWidgetItem* node = Node(d.treeLibrary, "Acme double 3.0");
        d.treeLibrary->setCurrentItem(node);
        // setCurrentItem does not emit itemClicked, so a click is imitated in two steps: make the
        // node current, then send the signal.
        emit d.treeLibrary->itemClicked(node, 0);
        EXPECT_TRUE(d.pnlWindowData->isEnabled());
        EXPECT_EQ(d.edtSystemU->text(), "3.00");
        EXPECT_EQ(d.edtSystemSHGC->text(), "0.50");
        EXPECT_EQ(d.edtFrameU->text(), "2.50");
        EXPECT_EQ(d.edtFrameArea->text(), "25");
        EXPECT_TRUE(d.grpGlass->isVisible());

        // A manufacturer node carries nothing to show.
        QTreeWidgetItem* maker = Node(d.treeLibrary, "Acme");
        d.treeLibrary->setCurrentItem(maker);
        emit d.treeLibrary->itemClicked(maker, 0);
        EXPECT_FALSE(d.pnlWindowData->isEnabled());

        // Loaded into the project, a generic system shows its system values only.
        acme->coManufacturer = "Generics";
        // The manufacturer was changed on the library object after the tree was built, so the node
        // is still found by its name. Loading carries the new manufacturer into the project.
        d.treeLibrary->setCurrentItem(Node(d.treeLibrary, "Acme double 3.0"));
        d.LoadBtn->click();
        // The project began without windows, so the loaded one is row 0, the item whose click is
        // sent next.
        SelectRows(d.lbProject, {"Acme double 3.0"});
        emit d.lbProject->itemClicked(d.lbProject->item(0));
        EXPECT_TRUE(d.pnlWindowData->isEnabled());
        EXPECT_FALSE(d.grpGlass->isVisible());
        EXPECT_FALSE(d.grpFrame->isVisible());
        d.btnOk->click();
    });
}

TEST_F(ManagerDialogTest, LoadAndSaveMoveConstructionsBetweenProjectAndLibrary) {
    AddProjectConstruction(ctExternalWall, "Project wall");
    TConstructionType type = ctExternalWall;
    Run(type, [&](TfrmLibraryEnhanced& d) {
        EXPECT_EQ(Rows(d.lbProject), std::vector<std::string>{"Project wall"});
        // With nothing selected, loading must give a message and leave the project list alone; the
        // list checked after the double click holds no extra row.
        d.treeLibrary->clearSelection();
        d.LoadBtn->click();
        ASSERT_EQ(ui.ui.messages.size(), 1u);
        EXPECT_NE(ui.ui.messages[0].message.find("Nothing loadable"), std::string::npos);

        QTreeWidgetItem* node = Node(d.treeLibrary, "Weatherboard");
        d.treeLibrary->setCurrentItem(node);
        // A double click on a library item loads it just as the load button does.
        emit d.treeLibrary->itemDoubleClicked(node, 0);
        EXPECT_EQ(Rows(d.lbProject), (std::vector<std::string>{"Project wall", "Weatherboard"}));
        EXPECT_EQ(d.grpProject->title(), "Project Data (2 items)");

        SelectRows(d.lbProject, {"Project wall"});
        // The right arrow key in the project list saves the selected construction to the library.
        QTest::keyClick(d.lbProject, Qt::Key_Right);
        EXPECT_NE(Node(d.treeLibrary, "Project wall"), nullptr);
        d.btnOk->click();
    });
    // Read from disk after the dialog has closed, so this proves that the saved wall reached the
    // file and not just the tree.
    EXPECT_EQ(ReadOpaque(ctExternalWall, "Small.WLE"), (std::vector<std::string>{"Brick veneer", "Project wall", "Weatherboard"}));
}

TEST_F(ManagerDialogTest, ProjectDeleteKeepsConstructionsInUseAndTheMenuFollowsTheSelection) {
    TConstruction* used = AddProjectConstruction(ctExternalWall, "Used wall");
    AddProjectConstruction(ctExternalWall, "Spare");
    auto* zone = static_cast<TZone*>(dv->Zones->Add(dv->Zones->NewItem(true)));
    auto wall = TElmExternalWall::make(zone->ExternalWalls.get(), true);
    wall->SetelLength(3);
    wall->SetelHeight(2.4f);
    // A wall refers to its construction by code, not by pointer. This link is what makes "Used
    // wall" count as in use.
    wall->elConstruction = used->boCode;
    zone->ExternalWalls->Add(std::move(wall));
    TConstructionType type = ctExternalWall;
    Run(type, [&](TfrmLibraryEnhanced& d) {
        d.lbProject->clearSelection();
        EXPECT_FALSE(d.ProjectDeleteOffered());
        // A right click off every row deselects all; on a row it selects that row only.
        SelectRows(d.lbProject, {"Spare", "Used wall"});
        // The point lies 3 pixels above the bottom of the viewport, well below the two rows, so it
        // hits no item.
        QTest::mousePress(d.lbProject->viewport(), Qt::RightButton, {}, QPoint(5, d.lbProject->viewport()->height() - 3));
        EXPECT_TRUE(d.SelectedProjectNames().empty());
        // Row 1 is "Used wall" although it was added first: the list does not follow the order of
        // adding.
        QTest::mousePress(d.lbProject->viewport(), Qt::RightButton, {},
                          d.lbProject->visualItemRect(d.lbProject->item(1)).center());
        EXPECT_EQ(d.SelectedProjectNames(), std::vector<std::string>{"Used wall"});
        // An open popup takes the keyboard input in Qt, so the menu is closed before the key test.
        d.ProjectPopupMenu->close();

        SelectRows(d.lbProject, {"Spare", "Used wall"});
        EXPECT_TRUE(d.ProjectDeleteOffered());
        d.lbProject->setFocus();
        // One key press covers both selected rows: "Spare" goes, while the wall in use stays and
        // causes a message. A refused item does not stop the deletion of the others.
        QTest::keyClick(d.lbProject, Qt::Key_Delete);
        EXPECT_EQ(Rows(d.lbProject), std::vector<std::string>{"Used wall"});
        EXPECT_EQ(d.grpProject->title(), "Project Data (1 items)");
        d.btnOk->click();
    });
    // The count is asserted first because the next line indexes the second message.
    ASSERT_EQ(ui.ui.messages.size(), 2u);
    EXPECT_EQ(ui.ui.messages[1].message, "Sorry but the item (Used wall) you are deleting is currently in use.");
}

TEST_F(ManagerDialogTest, LibraryDeleteIsOfferedForOpaqueItemsOnly) {
    TConstructionType type = ctFloorCeiling;
    Run(type, [&](TfrmLibraryEnhanced& d) {
        d.treeLibrary->setCurrentItem(Node(d.treeLibrary, "Timber floor"));
        EXPECT_TRUE(d.LibraryDeleteOffered());
        d.TVDeleteLibClick();
        EXPECT_EQ(TopLevel(d.treeLibrary), std::vector<std::string>{"Concrete slab"});
        EXPECT_TRUE(d.LibraryListActive);

        Choose(d.cboLibType, "Window");
        d.treeLibrary->setCurrentItem(Node(d.treeLibrary, "Plain single"));
        EXPECT_FALSE(d.LibraryDeleteOffered());
        d.btnOk->click();
    });
    // The dialog was showing windows when it closed, yet the floor file has lost the item:
    // switching the type does not discard the deletion.
    EXPECT_EQ(ReadOpaque(ctFloorCeiling, "Small.FLR"), std::vector<std::string>{"Concrete slab"});
}

TEST_F(ManagerDialogTest, ChangeAndNewLibraryAskForAFileOfTheType) {
    WriteOpaque(ctRoof, "Other.ROF", {"Flat roof"});
    TConstructionType type = ctRoof;
    Run(type, [&](TfrmLibraryEnhanced& d) {
        chooser.answers = {dir.path() + "LIB/Other.ROF"};
        d.btnChangeLibrary->click();
        ASSERT_EQ(chooser.requests.size(), 1u);
        EXPECT_EQ(chooser.requests[0].Title, "Open Library: ");
        EXPECT_EQ(chooser.requests[0].Filter, "Kelvra Library files (*.rof)|*.ROF");
        EXPECT_EQ(chooser.requests[0].InitialDir, Program().LibraryDirectory);
        EXPECT_EQ(d.grpLibrary->title(), "Library Data (Other.ROF):");
        EXPECT_EQ(TopLevel(d.treeLibrary), std::vector<std::string>{"Flat roof"});

        // The single queued answer was used by the first click, so the chooser returns no file
        // this time.
        d.btnChangeLibrary->click();  // cancelled: nothing changes
        EXPECT_EQ(d.grpLibrary->title(), "Library Data (Other.ROF):");

        // The name is given without an extension; the manager adds the one of the current type,
        // giving "Fresh.ROF".
        chooser.answers = {dir.path() + "LIB/Fresh"};
        d.btnNewLibrary->click();
        EXPECT_EQ(chooser.requests.back().Title, "New Library: ");
        EXPECT_EQ(chooser.requests.back().InitialDir, Program().LibraryDirectory);
        EXPECT_EQ(d.grpLibrary->title(), "Library Data (Fresh.ROF):");
        EXPECT_EQ(d.treeLibrary->topLevelItemCount(), 0);
        d.btnOk->click();
    });
    // The new library becomes the last used one for roofs, while the configuration keeps the
    // library opened before it. No file exists yet, because nothing was saved into the new
    // library.
    EXPECT_EQ(dv->dvLastUsedLibraryFile[ctRoof], "Fresh.ROF");
    EXPECT_EQ(Program().Configuration->LibraryNames[ctRoof], "Other.ROF");
    EXPECT_FALSE(FileExists(Program().LibraryDirectory + "Fresh.ROF"));
}

TEST_F(ManagerDialogTest, WindowsChangeThroughTheSelectorWhichOpensAgainAfterAnExpiredChoice) {
    InstallWindowHistory({{"G", "1.0.0.0.0.0", "Small"}, {"C", "2.0.0.0.0.0", "Acme"}});
    // An end date in 2001 has passed, so choosing this library counts as expired; the 2099 date of
    // the next one has not.
    WriteWindowLibrary("Acme_2.0.0.0.0.0.WIN", EncodeLibDate(2001, 1, 1), {{"Old Acme", "Acme", "Timber", 3.0f, 0.5f}});
    WriteWindowLibrary("Bolt_3.WIN", EncodeLibDate(2099, 1, 1), {{"Bolt window", "Bolt", "uPVC", 2.0f, 0.4f}});
    dir.file("LIB/WINDOWS/AllWindows.csv", "Acme_2.0.0.0.0.0\r\n");
    Program().CustomWindowLibValid = true;
    TConstructionType type = ctWindow;
    // Builds an answer that picks one library by name and confirms. The name is captured by value
    // because the answer runs after pick has returned.
    auto pick = [](const QString& name) {
        return [name](QDialog& s) {
            auto& selector = static_cast<TfrmLibrarySelector&>(s);
            const auto rows = selector.lsbAvailable->findItems(name, Qt::MatchExactly);
            ASSERT_EQ(rows.size(), 1);
            selector.lsbAvailable->setCurrentItem(rows.first());
            selector.btnOk->click();
        };
    };
    Run(type, [&](TfrmLibraryEnhanced& d) {
        // Both selector answers are queued before the one click below, since that click opens the
        // selector twice: first for the expired choice, then again.
        dialogs.runner.answers.push_back([](QDialog& s) {
            auto& selector = static_cast<TfrmLibrarySelector&>(s);
            EXPECT_EQ(selector.lsbAvailable->item(0)->text(), "Acme_2.0.0.0.0.0");
            selector.lsbAvailable->setCurrentItem(selector.lsbAvailable->item(0));
            selector.btnOk->click();
        });
        // Expired: the generic library is shown, the custom ones are left out, and the selector opens again.
        dialogs.runner.answers.push_back([](QDialog& s) {
            auto& selector = static_cast<TfrmLibrarySelector&>(s);
            EXPECT_TRUE(selector.lsbAvailable->findItems("Acme_2.0.0.0.0.0", Qt::MatchExactly).isEmpty());
            selector.btnCancel->click();
        });
        d.btnChangeLibrary->click();
        EXPECT_EQ(d.grpLibrary->title(), "Library Data (Small_1.0.0.0.0.0.WIN):");
        EXPECT_FALSE(Program().CustomWindowLibValid);

        // "Bolt_3" can still be chosen although CustomWindowLibValid is now false.
        dialogs.runner.answers.push_back(pick("Bolt_3"));
        d.btnChangeLibrary->click();
        EXPECT_EQ(d.grpLibrary->title(), "Library Data (Bolt_3.WIN):");
        EXPECT_EQ(Leaves(d.treeLibrary), std::vector<std::string>{"Bolt window"});
        d.btnOk->click();
    });
    // Four dialogs ran: the manager, two selectors from the first click and one from the second.
    EXPECT_EQ(dialogs.runner.captions, (std::vector<std::string>{"Library Manager", "Library Selector", "Library Selector",
                                                                 "Library Selector"}));
    EXPECT_EQ(dv->dvLastUsedLibraryFile[ctWindow], "Bolt_3.WIN");
}

TEST_F(ManagerDialogTest, SelectorChoosesNothingWithoutASelection) {
    TfrmLibrarySelector selector(nullptr, Program().WindowLibDirectory, "AllWindows.csv", "WIN");
    dialogs.runner.answers.push_back([](QDialog& s) {
        auto& d = static_cast<TfrmLibrarySelector&>(s);
        EXPECT_EQ(d.windowTitle(), "Library Selector");
        EXPECT_EQ(d.lsbAvailable->count(), 1);
        // Confirming without a selection still closes with mrOk, so a caller must also check that
        // the chosen name is not empty.
        d.lsbAvailable->clearSelection();
        d.btnOk->click();
    });
    EXPECT_EQ(RunDialog(selector), mrOk);
    EXPECT_TRUE(selector.ChosenName().empty());

    dialogs.runner.answers.push_back([](QDialog& s) {
        auto& d = static_cast<TfrmLibrarySelector&>(s);
        d.lsbAvailable->setCurrentItem(d.lsbAvailable->item(0));
        // A double click confirms like the OK button. The same selector object is run a second
        // time, and the file name it gives has the extension added to the listed name.
        emit d.lsbAvailable->itemDoubleClicked(d.lsbAvailable->item(0));
    });
    EXPECT_EQ(RunDialog(selector), mrOk);
    EXPECT_EQ(selector.ChosenFileName(), "Small_1.0.0.0.0.0.WIN");
}

TEST_F(ManagerDialogTest, HelpAsksForTheManagersContext) {
    RecordingHelpRouter help;
    SetHelpRouter(&help);
    TConstructionType type = ctDoor;
    Run(type, [](TfrmLibraryEnhanced& d) {
        d.btnHelp->click();
        // Asking for help leaves the manager open, so it still has to be closed here.
        d.btnOk->click();
    });
    // The router is a local object, so the global pointer to it is cleared before the test ends.
    SetHelpRouter(nullptr);
    ASSERT_EQ(help.requests.size(), 1u);
    EXPECT_EQ(help.requests[0].Context, 1650);
}

TEST_F(ManagerDialogTest, AThousandWindowsBuildTheirTreeQuickly) {
    std::vector<zortest::WindowItem> items;
    // Because 50 is a multiple of 25, each maker gets just two U-values. Maker 20 has 1.0 + 20 x
    // 0.1 = 3.0 and 1.0 + 45 x 0.1 = 5.5, maker 21 has 3.1 and 5.6. A maximum of 3.0 thus keeps
    // makers 0 to 20, which is 21 nodes.
    for (int i = 0; i < 1000; ++i)
        items.push_back({"Window " + std::to_string(i), "Maker " + std::to_string(i % 25), i % 2 ? "Timber" : "Aluminium",
                         1.0f + (i % 50) * 0.1f, 0.2f + (i % 7) * 0.1f});
    // Written under the name of the library the manager opens for windows, so the large one is
    // loaded without choosing it.
    WriteWindowLibrary("Small_1.0.0.0.0.0.WIN", EncodeLibDate(2099, 12, 31), items);
    TConstructionType type = ctWindow;
    Run(type, [&](TfrmLibraryEnhanced& d) {
        QElapsedTimer timer;
        timer.start();
        // The tree was already filled when the dialog opened; filling it again here times the
        // build alone, without loading the file or creating the dialog.
        d.FillLibraryTree();
        // restart returns the time so far and sets the timer back to zero, so the second figure
        // covers the filter change alone.
        const qint64 build = timer.restart();
        Choose(d.cboSystemUmax, "3.0");
        const qint64 rebuild = timer.elapsed();
        std::cout << "tree of 1000 windows: " << build << " ms, rebuilt on a filter change: " << rebuild << " ms\n";
        // Makers 21 to 24 make no window of 3.0 or less.
        EXPECT_EQ(d.treeLibrary->topLevelItemCount(), 21);
        // Generous: sanitizer builds on a shared machine run several times slower than a release build.
        EXPECT_LT(build, 500);
        EXPECT_LT(rebuild, 500);
        d.btnOk->click();
    });
}
