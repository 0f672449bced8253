// The partition pages in the whole program over the example project: a ceiling's construction
// changed on the Garage's ceilings page is saved, listed on the Roof Space's floors page after the
// project is opened again and written on the Garage's ceiling card of the deck; an area out of range
// is refused.
#include <gtest/gtest.h>

#include <QTabBar>
#include <QTest>
#include <sstream>

#include "building/project.h"
#include "databook/databook.h"
#include "elements/ceilings.h"
#include "elements/floors.h"
#include "elements/internalwalls.h"
#include "platform/clipboard.h"
#include "projectfolder.h"
#include "mainfixture.h"
#include "wallcontent.h"

using namespace zor;

namespace {

// Looked up in the combo box, the grids and the deck, so the spelling must match in each.
constexpr const char* kInsulated = "Plasterboard ceiling R3.5 batts";

class PartitionPagesProgram : public zortest::ProjectFolderTest {
protected:
    // The path is queued before the menu handler runs, so that the answer is ready when the
    // handler asks for a file. A failed ASSERT ends just this helper.
    void Open(const std::string& path) {
        files.answers.push_back(path);
        Main().mnuOpenProjectClick(Main().mnuOpenProject);
        ASSERT_NE(CurrentProject, nullptr);
        ASSERT_NE(Main().Databook, nullptr);
    }
    // The page id is turned into a tab position by TabIndex, because the bar knows positions and
    // not ids.
    void ClickTab(int page) {
        TfrmDatabook& book = *Main().Databook;
        QTabBar* bar = book.pgcDesign->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(book.TabIndex(page)).center());
        ASSERT_EQ(book.ActivePage(), page);
    }
    // Fetched anew at each call, so it follows the databook of the project now open. Call it after
    // Open, as the pointers are not checked here.
    TfrmElementsMain& Tab() { return *Main().Databook->PageAs<TfrmElementsMain>(dpElements); }
    void Choose(const QString& zone, const QString& type) {
        zortest::ChooseEntry(Tab().frmHeading->cmbZone, zone);
        zortest::ChooseEntry(Tab().frmHeading->cmbElementType, type);
    }
    static int RowOf(TfrmElements& list, const std::string& name) {
        for (int row = 1; row < list.grdMaster()->Core().RowCount(); ++row)
            if (const TElement* e = list.RowElement(row); e && e->boName == name) return row;
        return 0;
    }
    static void Click(TfrmElements& list, int row) {
        TSortGrid* grid = list.grdMaster();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellCentreInViewport(2, row));
    }
    ScopedMemoryClipboard clipboard;
};

TEST_F(PartitionPagesProgram, AGarageCeilingInsulatedOnItsPageIsSavedListedAboveAndWritten) {
    const std::string path = Projects() + "ExampleHouse.PRO";
    Open(path);
    // Cleared after opening, so the next check measures the pages alone. The block also destroys
    // them before the flag is read.
    Program().DataChanged = false;
    {
        TfrmElmInternalWallsContent walls;
        TfrmElmFloorsContent floors;
        TfrmElmCeilingsContent ceilings;
    }
    EXPECT_FALSE(Program().DataChanged) << "making the pages is no edit";
    ClickTab(dpElements);
    Choose(QStringLiteral("Garage"), QStringLiteral("Ceiling"));
    EXPECT_FALSE(Program().DataChanged) << "showing the page is no edit";
    // The cast gives null when another kind of page is shown, so it checks the choice of element
    // type too.
    auto* page = dynamic_cast<TfrmElmCeilingsContent*>(Tab().ShownContent());
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->isVisible());
    const int row = RowOf(*page->list, "Garage ceiling");
    ASSERT_GT(row, 0);
    Click(*page->list, row);
    TfrmElmCeiling& detail = *page->detail;
    EXPECT_EQ(detail.cmbAdjacentZoneAbove->currentText(), QStringLiteral("Roof Space"));

    // An area out of range is refused, keeps the focus and writes nothing.
    TElmFloorCeiling* ceiling = nullptr;
    for (TBunObject* f : *CurrentProject->Current()->FloorCeilings)
        if (f->boName == "Garage ceiling") ceiling = static_cast<TElmFloorCeiling*>(f);
    ASSERT_NE(ceiling, nullptr);
    // Kept to show that the refused Apply leaves the element alone and that the accepted one
    // changes it.
    const int before = ceiling->elConstruction;
    Program().DataChanged = false;
    zortest::ChooseEntry(detail.cmbConstruction, QString::fromLatin1(kInsulated));
    EXPECT_TRUE(Program().DataChanged) << "a construction chosen marks the project changed at once";
    EXPECT_TRUE(detail.btnApply->isEnabled());
    // 1000 lies just above the upper limit of 999.99.
    zortest::TypeInto(detail.spnArea, QStringLiteral("1000"));
    QTest::mouseClick(detail.btnApply, Qt::LeftButton);
    // Lets events queued by the click run before the focus is checked.
    QCoreApplication::processEvents();
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back(), "Area exceeds allowable range [0 - 999.99] metres");
    EXPECT_TRUE(detail.spnArea->hasFocus());
    // The chosen construction has marked the project changed, yet it stays in the detail's
    // widgets: the element still has its old construction and its area of 54.
    EXPECT_EQ(ceiling->elConstruction, before);
    EXPECT_FLOAT_EQ(ceiling->elArea, 54.0f);

    // Just the area is typed again. The combo box still holds the insulated construction, which
    // this second Apply writes to the element.
    zortest::TypeInto(detail.spnArea, QStringLiteral("54"));
    QTest::mouseClick(detail.btnApply, Qt::LeftButton);
    EXPECT_NE(ceiling->elConstruction, before);
    EXPECT_EQ(page->list->grdMaster()->Core().Cells(TfrmElmCeilings::colConstruction, row), kInsulated);

    // The answer is queued ahead of the save and close calls, so no question is left waiting.
    Answer({mrYes});
    Main().mnuSaveProjectClick(Main().mnuSaveProject);
    Main().mnuCloseProjectClick(Main().mnuCloseProject);
    ASSERT_EQ(CurrentProject, nullptr);

    // The page, detail and ceiling used above belong to the closed project, so everything below is
    // looked up again.
    Open(path);
    ClickTab(dpElements);
    Choose(QStringLiteral("Roof Space"), QStringLiteral("Floor"));
    auto* floors = dynamic_cast<TfrmElmFloorsContent*>(Tab().ShownContent());
    ASSERT_NE(floors, nullptr);
    // The same element seen from the other side: it keeps its name, but Roof Space is now its zone
    // and Garage the one under the floor.
    const int floorRow = RowOf(*floors->list, "Garage ceiling");
    ASSERT_GT(floorRow, 0);
    const SortGridCore& g = floors->list->grdMaster()->Core();
    EXPECT_EQ(g.Cells(TfrmElmFloors::colConstruction, floorRow), kInsulated);
    EXPECT_EQ(g.Cells(TfrmElmFloors::colUnderFloor, floorRow), "Garage");
    EXPECT_EQ(g.Cells(TfrmElmFloors::colZone, floorRow), "Roof Space");

    // Check Data writes the deck: the construction's engine number is on the Garage's ceiling card.
    Main().mnuCheckDataClick(Main().mnuCheckData);
    ASSERT_TRUE(CurrentProject->Current()->dvCheckedOK) << (Messages().empty() ? "" : Messages().back());
    const std::string deck = zortest::ReadText(Folder() + "scratch");
    std::istringstream lines(deck);
    std::string line, number;
    // Takes the three characters after " 2N", padding included: a line starting " 2N 12" gives "
    // 12". The last matching line is kept.
    while (std::getline(lines, line))
        if (line.rfind(" 2N", 0) == 0 && line.find(kInsulated) != std::string::npos) number = line.substr(3, 3);
    ASSERT_FALSE(number.empty()) << deck;
    TZone* garage = CurrentProject->Current()->Zones->getByBoName("Garage", false);
    ASSERT_NE(garage, nullptr);
    char card[16];
    // Zone number in three columns, then the construction number as cut from the deck, then the
    // area. Zone 3 with " 12" gives " 3  3 12 54.00", which is 14 characters and fits the buffer
    // with its end mark.
    std::snprintf(card, sizeof card, " 3%3d%s 54.00", garage->EngineNumber, number.c_str());
    EXPECT_NE(deck.find(card), std::string::npos) << card << "\n" << deck;
}

}  // namespace
