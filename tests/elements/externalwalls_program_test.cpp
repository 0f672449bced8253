// The external walls in the whole program: a wall of the example project given another
// construction on the Elements tab, saved, opened again and written into the deck by Check Data;
// and a length out of range refused with the focus kept.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabBar>
#include <QTest>
#include <regex>

#include "building/project.h"
#include "constructions/constructionlist.h"
#include "databook/databook.h"
#include "elements/externalwallcontent.h"
#include "projectfolder.h"
#include "tempdir.h"
#include "wallcontent.h"

using namespace zor;

namespace {

// The tests act through menu handlers and widgets, and look walls up by name in CurrentProject
// whenever they need one, because a wall pointer does not outlive the closing of its project.
class ExternalWallsInTheProgram : public zortest::ProjectFolderTest {
protected:
    void Open(const std::string& path) {
        // The answer for the file dialog is queued before the menu handler runs, because the
        // handler asks for the path during the call.
        files.answers.push_back(path);
        Main().mnuOpenProjectClick(Main().mnuOpenProject);
        ASSERT_NE(CurrentProject, nullptr);
        ASSERT_NE(Main().Databook, nullptr);
    }
    void ClickTab(int page) {
        TfrmDatabook& book = *Main().Databook;
        QTabBar* bar = book.pgcDesign->tabBar();
        // The page constant is not a tab position: TabIndex turns it into one, and the click lands
        // in the middle of that tab.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(book.TabIndex(page)).center());
        ASSERT_EQ(book.ActivePage(), page);
    }
    // The Elements tab on the walls of a zone.
    TfrmElmExternalWallsContent& ShowWalls(const QString& zone) {
        ClickTab(dpElements);
        auto* tab = Main().Databook->PageAs<TfrmElementsMain>(dpElements);
        if (!tab) throw std::runtime_error("the Elements tab is not the elements page");
        zortest::ChooseEntry(tab->frmHeading->cmbZone, zone);
        zortest::ChooseEntry(tab->frmHeading->cmbElementType, QStringLiteral("External Wall"));
        auto* walls = dynamic_cast<TfrmElmExternalWallsContent*>(tab->Content(etExternalWalls));
        if (!walls || !walls->isVisible()) throw std::runtime_error("the external-wall content is not shown");
        return *walls;
    }
    // The row of the wall of that name; 0 when none shows it.
    static int RowOf(TfrmElmExternalWallsContent& walls, const std::string& name) {
        const SortGridCore& g = walls.frmWalls->grdMaster()->Core();
        // The search starts at 1, below the heading row, which leaves 0 free to mean that no row
        // was found.
        for (int row = 1; row < g.RowCount(); ++row)
            if (const TElement* wall = walls.frmWalls->RowElement(row); wall && wall->boName == name) return row;
        return 0;
    }
    static void Click(TfrmElmExternalWallsContent& walls, int row) {
        TSortGrid* grid = walls.frmWalls->grdMaster();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->CellCentreInViewport(TfrmElmExternalWalls::colConstruction, row));
    }
    // Gives null when the zone or the wall is missing, or when the element found is not an
    // external wall.
    TElmExternalWall* WallNamed(const std::string& zone, const std::string& name) {
        TZone* z = CurrentProject->Current()->Zones->getByBoName(zone, false);
        return z ? dynamic_cast<TElmExternalWall*>(z->ExternalWalls->getByBoName(name)) : nullptr;
    }
    // The wall stores a construction code, which is looked up in the current variation. An unknown
    // code gives an empty name, so a comparison fails instead of following a null pointer.
    std::string ConstructionOf(const TElement& wall) {
        const TBunObject* c = CurrentProject->Current()->ExternalWallConstructions()->getByBoCode(wall.elConstruction);
        return c ? c->boName : std::string();
    }
};

}  // namespace

TEST_F(ExternalWallsInTheProgram, AConstructionChosenForAWallIsSavedAndWrittenOnItsCard) {
    const std::string path = Projects() + "ExampleHouse.PRO";
    Open(path);
    TfrmElmExternalWallsContent& walls = ShowWalls(QStringLiteral("Living/Kitchen"));
    const int row = RowOf(walls, "Living N");
    ASSERT_GT(row, 0);
    Click(walls, row);
    TfrmElmExternalWall& detail = *walls.frmWall;
    ASSERT_EQ(detail.LoadedCount, 1);
    // The wall must start with another construction, or the expectations after the edit would hold
    // without any edit.
    ASSERT_NE(ConstructionOf(*WallNamed("Living/Kitchen", "Living N")), "Brick veneer uninsulated");
    zortest::ChooseEntry(detail.cmbConstruction, QStringLiteral("Brick veneer uninsulated"));
    // A widget gets the keyboard focus only in the active window, so the window is activated
    // before setFocus and the key.
    QApplication::setActiveWindow(&Main());
    detail.cmbConstruction->setFocus();
    // Return is what commits the choice; the wall, its grid cell and the changed flag are all read
    // straight after it, with no Apply pressed.
    QTest::keyClick(detail.cmbConstruction, Qt::Key_Return);
    EXPECT_EQ(ConstructionOf(*WallNamed("Living/Kitchen", "Living N")), "Brick veneer uninsulated");
    EXPECT_EQ(walls.frmWalls->grdMaster()->Core().Cells(TfrmElmExternalWalls::colConstruction, row),
              "Brick veneer uninsulated");
    EXPECT_TRUE(Program().DataChanged);

    Main().mnuSaveProjectClick(Main().mnuSaveProject);
    Main().mnuCloseProjectClick(Main().mnuCloseProject);
    // With the project closed, what is read after the second Open can only come from the saved
    // file.
    ASSERT_EQ(CurrentProject, nullptr);
    Open(path);
    TElmExternalWall* wall = WallNamed("Living/Kitchen", "Living N");
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(ConstructionOf(*wall), "Brick veneer uninsulated");

    // The deck's construction card numbers the construction; the zone's card of the wall (8 m
    // long, facing north) carries that number.
    Main().mnuCheckDataClick(Main().mnuCheckData);
    const std::string deck = zortest::ReadText(Folder() + "scratch");
    std::smatch construction, zone;
    // The first group takes the number the deck gives the construction; the next search does the
    // same for the zone.
    ASSERT_TRUE(std::regex_search(deck, construction, std::regex(R"(\n 2N +(\d+)EXTERNAL WALL: Brick veneer uninsulated )")));
    ASSERT_TRUE(std::regex_search(deck, zone, std::regex(R"(\n 3 +(\d+) +Living/Kitchen )")));
    // Both numbers are spliced into the pattern for the wall's card. For zone 1 and construction 4
    // it would look for a line starting with 3, 1, 4, 2.40 and 8.00, then any number, then 0 for
    // north. The captured texts are digits only, so they need no escaping.
    const std::regex card("\n 3 +" + zone[1].str() + " +" + construction[1].str() + R"( +2\.40 +8\.00 +[0-9.]+ +0 )");
    EXPECT_TRUE(std::regex_search(deck, card)) << deck;
}

TEST_F(ExternalWallsInTheProgram, ALengthOutOfRangeIsRefusedWithTheFocusKept) {
    Open(Projects() + "ExampleHouse.PRO");
    TfrmElmExternalWallsContent& walls = ShowWalls(QStringLiteral("Living/Kitchen"));
    const int row = RowOf(walls, "Living N");
    ASSERT_GT(row, 0);
    Click(walls, row);
    TfrmElmExternalWall& detail = *walls.frmWall;
    // The length is kept as it was before typing, so the last expectation can tell a refused value
    // from one written and cut to the limit.
    const float before = WallNamed("Living/Kitchen", "Living N")->elLength;
    QApplication::setActiveWindow(&Main());
    // 100000 lies far above the upper limit of 99.9, and Return makes the field check it.
    zortest::TypeInto(detail.spnLength, QStringLiteral("100000"));
    QTest::keyClick(detail.spnLength, Qt::Key_Return);
    // Comparing the whole list also proves that the message came once: a second check set off by
    // the same key would add an entry.
    EXPECT_EQ(Messages(), std::vector<std::string>{"Length exceeds allowable range [0 - 99.9] metres"});
    EXPECT_EQ(QApplication::focusWidget(), detail.spnLength);
    EXPECT_FLOAT_EQ(WallNamed("Living/Kitchen", "Living N")->elLength, before);
    // The window goes with the refused value still typed: the field's focus-out while the data book
    // is taken down must reach nothing of it.
}
