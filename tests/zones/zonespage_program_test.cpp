// The Zones tab in the whole program: the shipped example house opened in the main window, a
// zone's volume edited on the tab, saved, opened again and written into the engine's deck.
#include <QApplication>
#include <QTabBar>
#include <QTest>
#include <regex>
#include <sstream>

#include "building/designvariation.h"
#include "building/project.h"
#include "databook/databook.h"
#include "main/projectcommands.h"
#include "projectfolder.h"
#include "zones/zonespage.h"

using namespace zor;

namespace {

// Follows one zone's volume through the running program: picked in the list, edited in the detail,
// saved, read back after reopening and found in the deck. The helpers work through menus, the tab
// bar, mouse and keys, so the pages are joined as they are for a user, while the checks read the
// project model directly. The steps depend on each other: a project has to be open before the tab
// is shown, and the pages are fetched again after it is reopened.
class ZonesTabInTheProgram : public zortest::ProjectFolderTest {
protected:
    ZonesTabInTheProgram() { Program().ProjectFeedback = false; }
    // The setting belongs to the program and not to this fixture, so it is put back for the tests
    // that run after this one.
    ~ZonesTabInTheProgram() override { Program().ProjectFeedback = true; }

    void Open(const std::string& path) {
        // Queued before the click, because the menu handler asks for the file name while it runs.
        files.answers.push_back(path);
        Main().mnuOpenProjectClick(Main().mnuOpenProject);
        ASSERT_NE(CurrentProject, nullptr);
    }
    // The user picks the Zones tab.
    TfrmZonesMain& ShowZonesTab() {
        TfrmDatabook& book = *Main().Databook;
        book.pgcDesign->tabBar()->setCurrentIndex(book.TabIndex(dpZones));
        auto* page = book.PageAs<TfrmZonesMain>(dpZones);
        if (!page) throw std::runtime_error("no zones page");
        EXPECT_EQ(book.ActivePage(), dpZones);
        return *page;
    }
    int RowOf(TfrmZonesMain& page, const std::string& name) {
        // Row 0 holds the headings, so a real zone is at 1 or above and -1 means not listed; the
        // callers check for more than 0 before using the row.
        const SortGridCore& g = page.frmZonesContent->frmZones->grdMaster->Core();
        for (int row = 1; row < g.RowCount(); ++row)
            if (g.Cells(TfrmZones::colName, row) == name) return row;
        return -1;
    }
    void Click(TfrmZonesMain& page, int row) {
        TSortGrid* grid = page.frmZonesContent->frmZones->grdMaster;
        // Sent to the viewport, as that is the widget which receives mouse events in a Qt scroll
        // area, with the cell's centre given in its coordinates.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellCentreInViewport(TfrmZones::colName, row));
    }
    // The user types into a field, replacing what it held.
    static void Type(TSpinField* field, const QString& text) {
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }
    float VolumeOf(const std::string& name) { return CurrentProject->Current()->Zones->getByBoName(name, true)->znVolume; }
};

}  // namespace

TEST_F(ZonesTabInTheProgram, AVolumeEditedOnTheTabIsSavedListedAndWrittenIntoTheDeck) {
    const std::string path = Projects() + "ExampleHouse.PRO";
    Open(path);
    TfrmZonesMain& page = ShowZonesTab();
    TfrmZone& detail = *page.frmZonesContent->frmZone;
    const int row = RowOf(page, "Bedrooms");
    ASSERT_GT(row, 0);
    Click(page, row);
    ASSERT_EQ(detail.edtName->text(), "Bedrooms");
    // Read before the edits, so the refused 12000 can be compared with what the zone held at the
    // start.
    const float before = VolumeOf("Bedrooms");

    // A volume out of range: the range message, the focus stays, nothing is stored.
    QApplication::setActiveWindow(&Main());
    detail.spnVolume->setFocus();
    Type(detail.spnVolume, "12000");
    QTest::keyClick(detail.spnVolume, Qt::Key_Return);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Volume exceeds allowable range [0 - 9999.9] metres"});
    EXPECT_EQ(QApplication::focusWidget(), detail.spnVolume);
    // Apply with the value still there: said once more, and still nothing stored.
    QTest::mouseClick(detail.btnApply, Qt::LeftButton);
    // The list is not cleared in between, so two equal entries mean one from Enter and exactly one
    // more from Apply.
    EXPECT_EQ(Messages(), std::vector<std::string>(2, "Volume exceeds allowable range [0 - 9999.9] metres"));
    EXPECT_EQ(QApplication::focusWidget(), detail.spnVolume);
    EXPECT_FLOAT_EQ(VolumeOf("Bedrooms"), before);

    Type(detail.spnVolume, "160");
    QTest::mouseClick(detail.btnApply, Qt::LeftButton);
    EXPECT_FLOAT_EQ(VolumeOf("Bedrooms"), 160);
    EXPECT_TRUE(Program().DataChanged);
    Main().mnuSaveProjectClick(Main().mnuSaveProject);
    EXPECT_FALSE(Program().DataChanged);
    // Closing drops the project from memory, so the 160 found after reopening can only have come
    // from the saved file.
    Main().mnuCloseProjectClick(Main().mnuCloseProject);
    ASSERT_EQ(CurrentProject, nullptr);

    Open(path);
    EXPECT_FLOAT_EQ(VolumeOf("Bedrooms"), 160);
    // Fetched again after the reopening, so nothing relies on the page reference taken for the
    // closed project.
    TfrmZonesMain& reopened = ShowZonesTab();
    const int listed = RowOf(reopened, "Bedrooms");
    ASSERT_GT(listed, 0);
    // The list shows two decimals, where the deck below is expected to carry one.
    EXPECT_EQ(reopened.frmZonesContent->frmZones->grdMaster->Core().Cells(TfrmZones::colVolume, listed), "160.00");

    Main().mnuCheckDataClick(Main().mnuCheckData);
    std::istringstream deck(zortest::ReadText(Folder() + "scratch"));
    std::string line, card;
    // Keeps the last line that starts with the card's prefix and contains the name between blanks.
    // If none matches, card stays empty and the search below fails.
    while (std::getline(deck, line))
        if (line.rfind(" 3  2", 0) == 0 && line.find(" Bedrooms ") != std::string::npos) card = line;
    // Only blanks may stand between the name and the number, so 1160.0 would not pass for 160.0;
    // the escaped point matches a real point only.
    EXPECT_TRUE(std::regex_search(card, std::regex(" Bedrooms +160\\.0 "))) << card;
}
