// The Elements tab through its widgets: the heading's zone and type lists over fixture houses, the
// warning without zones, the remembered zone, type and rows, the pending edits applied when a
// drop-down opens or the tab is left, with a test wall content for the external walls.
#include <gtest/gtest.h>

#include <QTest>

#include "common/pastectrl.h"
#include "houses.h"
#include "platform/clipboard.h"
#include "uifixture.h"
#include "wallcontent.h"

using namespace zor;
using zortest::WallContent;

namespace {

// Starts with a variation that has no zones and with no page. A test builds its house and sets the
// remembered zone, type or rows in dv, then calls Open, because the load is what reads them.
class ElementsPageTest : public zortest::UiTest {
protected:
    ElementsPageTest() {
        zortest::LoadProgramFolder(ZOR_PROGRAM_DIR);
        project = TProject::make(nullptr);
        dv = project->AddDesignVariation(true);
        CreatePasteCtrl();
        // Has to come before Open, where the page is made, for Walls to find the test content.
        RegisterElementsContent(etExternalWalls, WallContent::Make);
    }
    // The page is destroyed while the project, the paste control and the factory's registration
    // are still there. The registration is global and is undone for the next test.
    ~ElementsPageTest() override {
        page.reset();
        RegisterElementsContent(etExternalWalls, nullptr);
        FreePasteCtrl();
        project.reset();
    }

    // The tab made and shown as the data book does: the variation, then load.
    void Open() {
        page = std::make_unique<TfrmElementsMain>();
        page->resize(900, 640);
        page->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(page.get()));
        page->setDesignVariation(dv);
        // The arguments are height, then width, the reverse of resize above: 900 wide and 640
        // high.
        page->ResizeContent(640, 900);
        page->load();
    }
    TfrmElementsHeading& Heading() { return *page->frmHeading; }
    // Throws if the external walls have some other content, which happens when the factory was not
    // registered in time.
    WallContent& Walls() { return dynamic_cast<WallContent&>(*page->Content(etExternalWalls)); }
    void ClickRow(int row) {
        TSortGrid* grid = Walls().list->grdMaster();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->CellCentreInViewport(TPlainWallList::colName, row));
    }

    ScopedRecordingUI recording;
    ScopedMemoryClipboard clipboard;
    std::unique_ptr<TProject> project;
    TDesignVariation* dv = nullptr;
    std::unique_ptr<TfrmElementsMain> page;
};

}  // namespace

TEST_F(ElementsPageTest, AVariationWithoutZonesShowsTheWarningAndDisablesBothLists) {
    Open();
    EXPECT_EQ(Heading().lblTitle->text(), QStringLiteral("Missing zones!"));
    EXPECT_TRUE(Heading().lblTitle->font().bold());
    EXPECT_EQ(Heading().lblTitle->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_FALSE(Heading().cmbZone->isEnabled());
    EXPECT_FALSE(Heading().cmbElementType->isEnabled());
    EXPECT_EQ(Heading().cmbZone->count(), 0);
    // No selection is -999, which is kept apart from -1, the value for all zones. Code that tests
    // only for -1 would take a missing zone for a real one.
    EXPECT_EQ(Heading().GetSelectedZone(), -999);
    EXPECT_TRUE(Walls().isVisible());
    EXPECT_FALSE(Walls().list->btnNew->isEnabled()) << "no element without a zone";
    EXPECT_FALSE(Walls().detail->cmbConstruction->isEnabled());
    // Nothing is applied when the tab is left.
    page->SaveOnExit();
    EXPECT_EQ(Walls().applied, 0);

    // Zones added later: the tab shows them at its next load, in the plain title.
    zortest::HouseBuilder b(*dv);
    zortest::BuildTwoZonesUnderRoofSpace(b);
    // The same page is loaded again, so the red and bold of the warning must be taken back and
    // both lists enabled, not just the text changed.
    page->load();
    EXPECT_EQ(Heading().lblTitle->text(), QStringLiteral("External Wall"));
    EXPECT_FALSE(Heading().lblTitle->font().bold());
    EXPECT_TRUE(Heading().cmbZone->isEnabled());
    EXPECT_TRUE(Heading().cmbElementType->isEnabled());
}

TEST_F(ElementsPageTest, WithOneZoneThatZoneIsAlwaysSelected) {
    zortest::HouseBuilder b(*dv);
    zortest::BuildBoxOnSlab(b);
    // Asks for all zones on purpose. With one zone in the variation the heading selects that zone
    // instead, which keeps New available.
    dv->dvLastElementZone = -1;
    Open();
    EXPECT_EQ(zortest::Entries(Heading().cmbZone), (std::vector<std::string>{"<All>", "Living"}));
    EXPECT_EQ(Heading().cmbZone->currentText(), QStringLiteral("Living"));
    EXPECT_EQ(Walls().ZoneCode, b.ZoneNamed("Living")->boCode);
    EXPECT_TRUE(Walls().list->btnNew->isEnabled());
    EXPECT_EQ(Walls().list->grdMaster()->Core().RowCount() - 1, 4);
    // The rule also holds for a later call, not only while loading: asking for -1 leaves Living
    // selected.
    Heading().SelectZone(-1);
    EXPECT_EQ(Heading().cmbZone->currentText(), QStringLiteral("Living"));
}

TEST_F(ElementsPageTest, AllZonesListEveryWallAndOfferNeitherNewNorPaste) {
    zortest::HouseBuilder b(*dv);
    zortest::BuildTwoZonesUnderRoofSpace(b);
    dv->dvLastElementZone = b.ZoneNamed("Bedrooms")->boCode;
    Open();
    EXPECT_EQ(zortest::Entries(Heading().cmbZone), (std::vector<std::string>{"<All>", "Living", "Bedrooms", "Roof Space"}));
    EXPECT_EQ(Heading().cmbZone->currentText(), QStringLiteral("Bedrooms"));
    EXPECT_TRUE(Walls().list->btnNew->isEnabled());
    // Walls are copied and Paste is seen enabled first. When it is disabled later, the reason is
    // the choice of all zones and not an empty clipboard.
    Walls().list->btnSelectAllClick();
    QTest::mouseClick(Walls().list->btnCopy, Qt::LeftButton);
    EXPECT_TRUE(Walls().list->btnPaste->isEnabled());

    zortest::ChooseEntry(Heading().cmbZone, QStringLiteral("<All>"));
    EXPECT_EQ(dv->dvLastElementZone, -1);
    EXPECT_EQ(Walls().ZoneCode, -1);
    // Living and Bedrooms have 3 walls each and the roof space has none, which gives 6 rows.
    EXPECT_EQ(Walls().list->grdMaster()->Core().RowCount() - 1, 6);
    EXPECT_FALSE(Walls().list->btnNew->isEnabled());
    EXPECT_FALSE(Walls().list->btnPaste->isEnabled());
}

TEST_F(ElementsPageTest, ChoosingAZoneOrATypeStartsTheListAtItsFirstRow) {
    zortest::HouseBuilder b(*dv);
    zortest::BuildTwoZonesUnderRoofSpace(b);
    dv->dvLastElementZone = b.ZoneNamed("Living")->boCode;
    Open();
    ClickRow(3);
    EXPECT_EQ(dv->LastElementRow, 3);
    // Set by hand so that there is an opening row to forget. The zone change puts it at -1, while
    // the element row ends at 1 because the new list opens there.
    dv->LastOpeningRow = 2;
    zortest::ChooseEntry(Heading().cmbZone, QStringLiteral("Bedrooms"));
    EXPECT_EQ(dv->LastElementRow, 1);
    EXPECT_EQ(Walls().list->grdMaster()->Core().Row(), 1);
    EXPECT_EQ(dv->LastOpeningRow, -1);
    EXPECT_EQ(dv->dvLastElementZone, b.ZoneNamed("Bedrooms")->boCode);

    // Moves off row 1 again, as otherwise the type change would have nothing to reset. The zone
    // must stay Bedrooms through that change.
    ClickRow(2);
    zortest::ChooseEntry(Heading().cmbElementType, QStringLiteral("Roof"));
    EXPECT_EQ(dv->LastElementRow, 1) << "forgotten, then the roof list opens at its first row";
    EXPECT_EQ(dv->dvLastElementType, etRoofs);
    EXPECT_EQ(dv->dvLastElementZone, b.ZoneNamed("Bedrooms")->boCode);
    EXPECT_EQ(Heading().lblTitle->text(), QStringLiteral("Roof"));
    EXPECT_TRUE(page->Content(etRoofs)->isVisible());
    EXPECT_FALSE(Walls().isVisible());
    EXPECT_EQ(page->ShownContent(), page->Content(etRoofs));

    // Back to the walls: the list opens at row 1 again.
    zortest::ChooseEntry(Heading().cmbElementType, QStringLiteral("External Wall"));
    EXPECT_TRUE(Walls().isVisible());
    EXPECT_EQ(Walls().list->grdMaster()->Core().Row(), 1);
    EXPECT_EQ(dv->LastElementRow, 1);
}

TEST_F(ElementsPageTest, TheTabOpensOnTheRememberedZoneAndType) {
    zortest::HouseBuilder b(*dv);
    zortest::BuildTwoZonesUnderRoofSpace(b);
    // Both values are set before Open and differ from the first entries, so a heading that ignored
    // them would show something else.
    dv->dvLastElementZone = b.ZoneNamed("Roof Space")->boCode;
    dv->dvLastElementType = etCeilings;
    Open();
    EXPECT_EQ(Heading().cmbZone->currentText(), QStringLiteral("Roof Space"));
    EXPECT_EQ(Heading().cmbElementType->currentText(), QStringLiteral("Ceiling"));
    EXPECT_EQ(Heading().lblTitle->text(), QStringLiteral("Ceiling"));
    EXPECT_TRUE(page->Content(etCeilings)->isVisible());
    EXPECT_FALSE(Walls().isVisible()) << "one content shows";

    // A remembered zone that is gone leaves the last zone.
    dv->dvLastElementZone = 12345;
    dv->dvLastElementType = etExternalWalls;
    // The old page is destroyed before Open makes another, so the result comes from the new load
    // and not from a selection left in the old heading.
    page.reset();
    Open();
    EXPECT_EQ(Heading().cmbZone->currentText(), QStringLiteral("Roof Space"));
}

TEST_F(ElementsPageTest, OpeningEitherDropDownAppliesThePendingEdits) {
    zortest::HouseBuilder b(*dv);
    zortest::BuildTwoZonesUnderRoofSpace(b);
    TZone* living = b.ZoneNamed("Living");
    dv->dvLastElementZone = living->boCode;
    Open();
    auto* wall = living->ExternalWalls->GetItem(0);
    for (TDropDownList* list : {Heading().cmbZone, Heading().cmbElementType}) {
        SCOPED_TRACE(list->objectName().toStdString());
        // One metre more than the present length, so each round has a real change. A wall of 5 m
        // gets 6000 typed in the first round and 7000 in the second.
        const float length = wall->elLength + 1;
        zortest::TypeInto(Walls().detail->spnLength, QString::number(static_cast<int>(length * 1000)));
        // The model is still unchanged after typing, which proves that opening the list is what
        // writes the value.
        EXPECT_NE(wall->elLength, length);
        // The edits must be written as the list opens, before a choice can load other elements
        // into the detail. Hiding it again chooses nothing.
        list->showPopup();
        list->hidePopup();
        EXPECT_FLOAT_EQ(wall->elLength, length);
        // A disabled Apply button shows that nothing is left pending.
        EXPECT_FALSE(Walls().detail->btnApply->isEnabled());
    }
    // Leaving the tab does the same.
    zortest::TypeInto(Walls().detail->spnHeight, QStringLiteral("2600"));
    page->SaveOnExit();
    EXPECT_FLOAT_EQ(wall->elHeight, 2.6f);
}

TEST_F(ElementsPageTest, TheListTakesTheExtraHeightAndKeepsItsDesignSize) {
    zortest::HouseBuilder b(*dv);
    zortest::BuildTwoZonesUnderRoofSpace(b);
    Open();
    // Both heights are taken at 640 and compared after growing to 840. The list must take up the
    // extra height while the detail keeps its own.
    const int detailHeight = Walls().pnlDetail->height();
    const int listHeight = Walls().pnlMaster->height();
    page->resize(900, 840);
    page->ResizeContent(840, 900);
    // Lets the layout settle, since sizes read before the events are handled could be the old
    // ones.
    QCoreApplication::processEvents();
    EXPECT_EQ(Walls().pnlDetail->height(), detailHeight);
    EXPECT_GT(Walls().pnlMaster->height(), listHeight);
    // Smaller than the content needs. The list does not shrink along with the page but keeps at
    // least 700 by 200.
    page->resize(500, 300);
    QCoreApplication::processEvents();
    EXPECT_GE(Walls().pnlMaster->height(), 200);
    EXPECT_GE(Walls().pnlMaster->width(), 700);
}
