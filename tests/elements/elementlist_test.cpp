// The element list frame base through its widgets, over a plain wall kind on the two-zone fixture
// house: rows and columns, New, Copy, Paste, Cut and Delete as they change the model, the paste
// states, the remembered row and the detail's pending edits applied before every move.
#include <gtest/gtest.h>

#include <QTest>

#include "common/pastectrl.h"
#include "houses.h"
#include "platform/clipboard.h"
#include "platform/helprouter.h"
#include "uifixture.h"
#include "walllist.h"

using namespace zor;
using zortest::WallList;

namespace {

// Each test gets a fresh project with the two-zone house and a shown page, but no zone loaded. A
// test calls page->Show first, with a zone or with nullptr for all zones, then works the buttons
// and compares the grid with the model.
class ElementListTest : public zortest::UiTest {
protected:
    // The order matters: the zones must exist before their pointers are looked up, and the paste
    // control before the page, since making a list frame changes the paste state.
    ElementListTest() {
        zortest::LoadProgramFolder(ZOR_PROGRAM_DIR);
        project = TProject::make(nullptr);
        dv = project->AddDesignVariation(true);
        zortest::HouseBuilder b(*dv);
        zortest::BuildTwoZonesUnderRoofSpace(b);
        living = b.ZoneNamed("Living");
        bedrooms = b.ZoneNamed("Bedrooms");
        roofSpace = b.ZoneNamed("Roof Space");
        CreatePasteCtrl();
        SetHelpRouter(&help);
        page = std::make_unique<zortest::WallPage>(*dv);
        page->list.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&page->list));
    }
    // Takes things down in reverse: the page goes first, while the project and paste control it
    // uses still exist. The router is unset here because the help member dies only after this
    // body.
    ~ElementListTest() override {
        page.reset();
        SetHelpRouter(nullptr);
        FreePasteCtrl();
        project.reset();
    }

    WallList& List() { return page->list; }
    SortGridCore& Grid() { return page->list.grdMaster()->Core(); }
    // The header counts as a row in the grid core and is taken off here. An empty list still gives
    // 1, for its placeholder row.
    int DataRows() { return Grid().RowCount() - 1; }
    // Clicks the name cell of a grid row, counted from 1 for data. The control modifier adds the
    // row to the selection, and a plain click replaces it.
    void Click(int row, Qt::KeyboardModifiers mods = {}, Qt::MouseButton button = Qt::LeftButton) {
        TSortGrid* grid = List().grdMaster();
        QTest::mouseClick(grid->viewport(), button, mods, grid->CellCentreInViewport(WallList::colName, row));
    }
    std::vector<std::string> WallNames(const TZone& zone) const {
        std::vector<std::string> names;
        for (TBunObject* wall : *zone.ExternalWalls) names.push_back(wall->boName);
        return names;
    }

    ScopedRecordingUI recording;
    ScopedMemoryClipboard clipboard;
    RecordingHelpRouter help;
    std::unique_ptr<TProject> project;
    TDesignVariation* dv = nullptr;
    // Borrowed pointers into the project, valid until the destructor resets it.
    TZone *living = nullptr, *bedrooms = nullptr, *roofSpace = nullptr;
    std::unique_ptr<zortest::WallPage> page;
};

}  // namespace

// The roof space has no external walls. The grid keeps one blank row that maps to no element, so
// code reading RowElement must expect null even for row 1.
TEST_F(ElementListTest, AnEmptyListShowsOneEmptyRowAndOffersOnlyNew) {
    page->Show(roofSpace);
    EXPECT_EQ(DataRows(), 1);
    EXPECT_EQ(List().RowElement(1), nullptr);
    EXPECT_EQ(Grid().Cells(WallList::colName, 1), "");
    // Sorting is off while the only row is the placeholder.
    EXPECT_FALSE(Grid().SortOptions().CanSort);
    EXPECT_TRUE(List().btnNew->isEnabled());
    for (QPushButton* b : {List().btnCopy, List().btnCut, List().btnDelete, List().btnSelectAll, List().btnPaste})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    // The remembered row is 1 even with no element behind it, so it remains a row the grid has.
    EXPECT_EQ(dv->LastElementRow, 1);

    // Inside an edit dialog the list shows its grid alone, and can leave whole-row selection.
    List().SetEmbedded(true);
    EXPECT_TRUE(List().pnlBottom->isHidden());
    EXPECT_TRUE(List().btnNew->isHidden() || !List().btnNew->isVisibleTo(&List()));
    List().SetRowSelect(false);
    // Both option bits are masked together: 0 means neither is left, and the check after switching
    // back needs both, not just one.
    EXPECT_EQ(Grid().Options() & (goRowSelect | goRangeSelect), 0);
    List().SetRowSelect(true);
    EXPECT_EQ(Grid().Options() & (goRowSelect | goRangeSelect), goRowSelect | goRangeSelect);
}

// The grid row is always one more than the index in the element list, because of the header. Row 2
// is therefore index 1, Living W.
TEST_F(ElementListTest, RowRHoldsElementRMinusOneWithTheBaseColumns) {
    page->Show(living);
    ASSERT_EQ(DataRows(), 3);
    for (int row = 1; row <= 3; ++row) EXPECT_EQ(List().RowElement(row), living->ExternalWalls->GetItem(row - 1));
    const struct {
        int col;
        const char* text;
    } cells[] = {{WallList::colZone, "Living"},   {WallList::colName, "Living W"},
                 {WallList::colConstruction, zortest::shipped::kBrick},
                 {WallList::colLength, "8000"},   {WallList::colHeight, "2400"},
                 {WallList::colArea, "19.20"},    {WallList::colAzimuth, "270"},
                 {WallList::colShade, "None"}};
    // Lengths are shown in millimetres and the area in square metres: 8000 by 2400 is 8 × 2.4 =
    // 19.20.
    for (const auto& c : cells) EXPECT_EQ(Grid().Cells(c.col, 2), c.text) << "column " << c.col;
    EXPECT_TRUE(List().btnNew->isEnabled());
    EXPECT_TRUE(List().btnCopy->isEnabled());

    // Every zone at once: the walls of both zones, and nothing can be created or pasted.
    page->Show(nullptr);
    // The gathered list holds 3 walls of Living followed by 3 of Bedrooms, so row 4 is the first
    // Bedrooms wall. With no single zone shown, a new or pasted wall would have no zone to go to.
    EXPECT_EQ(DataRows(), 6);
    EXPECT_EQ(Grid().Cells(WallList::colZone, 4), "Bedrooms");
    EXPECT_FALSE(List().btnNew->isEnabled());
    EXPECT_FALSE(List().btnPaste->isEnabled());

    QTest::mouseClick(List().btnHelp, Qt::LeftButton);
    ASSERT_EQ(help.requests.size(), 1u);
    EXPECT_EQ(help.requests[0].Context, 2010);
}

TEST_F(ElementListTest, NewAddsAWallToTheZoneAsTheOnlySelectedLastRow) {
    page->Show(bedrooms);
    QTest::mouseClick(List().btnNew, Qt::LeftButton);
    ASSERT_EQ(bedrooms->ExternalWalls->GetCount(), 4);
    // The zone had 3 walls, so the new one is index 3 and row 4. It carries the zone's code as its
    // parent, which ties it to the zone.
    TElement* added = bedrooms->ExternalWalls->GetItem(3);
    EXPECT_EQ(added->elParentZone, bedrooms->boCode);
    ASSERT_EQ(DataRows(), 4);
    EXPECT_EQ(List().RowElement(4), added);
    EXPECT_EQ(Grid().Row(), 4);
    // The whole selection is compared, so a row left selected from before the click would fail
    // here.
    EXPECT_EQ(Grid().SelectedRows(), std::vector<int>{4});
    EXPECT_EQ(Grid().Cells(WallList::colZone, 4), "Bedrooms");
    EXPECT_EQ(dv->LastElementRow, 4);
    EXPECT_EQ(page->added, 1);

    // The first wall of an empty zone fills its one empty row.
    page->Show(roofSpace);
    QTest::mouseClick(List().btnNew, Qt::LeftButton);
    // The count stays at 1 because the wall takes over the placeholder row instead of adding a
    // second one.
    EXPECT_EQ(DataRows(), 1);
    EXPECT_EQ(List().RowElement(1), roofSpace->ExternalWalls->GetItem(0));
    EXPECT_TRUE(List().btnCopy->isEnabled());
}

// Two separate rows are copied, which shows that the paste follows the selection and not a range.
// Living W, between them, must not arrive.
TEST_F(ElementListTest, PastedWallsWithWindowsShareNoCodeWithTheirOriginals) {
    page->Show(living);
    Click(1);
    Click(3, Qt::ControlModifier);
    ASSERT_EQ(Grid().SelectedRows(), (std::vector<int>{1, 3}));
    QTest::mouseClick(List().btnCopy, Qt::LeftButton);
    EXPECT_EQ(PasteCtrl->State(), TZorPasteCtrl::psCopied);
    EXPECT_TRUE(List().btnPaste->isEnabled());

    // Paste adds to the zone on show, so the page moves to Bedrooms between Copy and Paste. That
    // load must keep the button enabled.
    page->Show(bedrooms);
    ASSERT_TRUE(List().btnPaste->isEnabled()) << "the clipboard holds walls";
    QTest::mouseClick(List().btnPaste, Qt::LeftButton);
    EXPECT_EQ(PasteCtrl->State(), TZorPasteCtrl::psPasted);
    ASSERT_EQ(WallNames(*bedrooms),
              (std::vector<std::string>{"Bedrooms N", "Bedrooms E", "Bedrooms S", "Living N", "Living S"}));
    EXPECT_EQ(DataRows(), 5);
    // Three walls plus two pasted make 5, and the last pasted one becomes the current and
    // remembered row.
    EXPECT_EQ(dv->LastElementRow, 5);
    EXPECT_EQ(Grid().Row(), 5);
    EXPECT_TRUE(Grid().IsRowSelected(5));

    auto* original = living->ExternalWalls->GetItem(0);
    auto* pasted = bedrooms->ExternalWalls->GetItem(3);
    EXPECT_NE(pasted->boCode, original->boCode);
    EXPECT_EQ(pasted->elParentZone, bedrooms->boCode);
    ASSERT_EQ(pasted->Windows->GetCount(), 1);
    auto* window = static_cast<TElmWindow*>(pasted->Windows->GetItem(0));
    EXPECT_NE(window->boCode, original->Windows->GetItem(0)->boCode);
    // The window needs a new code and must also point to the new code of its wall. With the old
    // parent code it would still refer to the wall in Living.
    EXPECT_EQ(window->wiParentWall, pasted->boCode);
    EXPECT_EQ(bedrooms->ExternalWalls->GetItem(4)->Doors->GetCount(), 1);

    // Checks the whole variation, as a new code could also clash with an element that took no part
    // in the paste. A repeated code counts 2 in the multiset.
    const std::multiset<int> codes = zortest::ZoneAndWallCodes(*dv);
    for (int code : codes) EXPECT_EQ(codes.count(code), 1u) << "code " << code << " occurs twice";
}

TEST_F(ElementListTest, ADamagedClipboardBlockPastesNothingAndTheListStaysWhole) {
    page->Show(bedrooms);
    // The block goes directly under the walls' own format, so the list offers it for pasting and
    // the failure comes only when it is read.
    TheClipboard().Put(fmtElmExternalWalls, {0x05, 0x00, 0x00, 0x00, 0x54, 0x50});
    // Called directly, the handler lets the exception through to the test and shows no message,
    // which is why just one message is counted after the button click below.
    EXPECT_ANY_THROW(List().btnPasteClick());
    // Through the button the failure is reported and the program goes on.
    QTest::mouseClick(List().btnPaste, Qt::LeftButton);
    ASSERT_EQ(recording.ui.messages.size(), 1u);
    EXPECT_EQ(recording.ui.messages[0].type, MsgDlgType::Error);
    EXPECT_EQ(bedrooms->ExternalWalls->GetCount(), 3);
    EXPECT_EQ(DataRows(), 3);
    // Besides the counts, every row must still map to its element, so a paste that failed halfway
    // cannot leave the grid out of step with the zone.
    for (int row = 1; row <= 3; ++row) EXPECT_EQ(List().RowElement(row), bedrooms->ExternalWalls->GetItem(row - 1));
}

TEST_F(ElementListTest, CutTakesTheWallsOutOfTheModelOntoTheClipboardAndKeepsTheRowInside) {
    page->Show(living);
    Click(2);
    Click(3, Qt::ControlModifier);
    // Remembers a row that will no longer exist: after the cut only row 1 is left, and the
    // remembered row has to come down from 3 to 1.
    dv->LastElementRow = 3;
    QTest::mouseClick(List().btnCut, Qt::LeftButton);
    EXPECT_EQ(PasteCtrl->State(), TZorPasteCtrl::psCut);
    EXPECT_EQ(WallNames(*living), std::vector<std::string>{"Living N"});
    // The page is told of each wall, so cutting two counts 2.
    EXPECT_EQ(page->deleted, 2);
    ASSERT_EQ(DataRows(), 1);
    EXPECT_EQ(List().RowElement(1), living->ExternalWalls->GetItem(0));
    EXPECT_EQ(dv->LastElementRow, 1);
    EXPECT_EQ(page->Shown().GetCount(), 1);

    // Reads the clipboard back into a list of its own, outside the project. Walls keep their order
    // and bring their doors with them.
    auto onClipboard = TElmExternalWalls::make(nullptr, false);
    onClipboard->PasteFromClipboard(true);
    ASSERT_EQ(onClipboard->GetCount(), 2);
    EXPECT_EQ(onClipboard->GetItem(0)->boName, "Living W");
    EXPECT_EQ(onClipboard->GetItem(1)->Doors->GetCount(), 1);
}

TEST_F(ElementListTest, DeleteAsksAndANoChangesNothing) {
    page->Show(living);
    // A copy is made first so that there is a paste state to watch: answering No leaves it at
    // psCopied, while a confirmed delete sets it to psNothing.
    QTest::mouseClick(List().btnCopy, Qt::LeftButton);
    recording.ui.answers = {mrNo};
    QTest::mouseClick(List().btnDelete, Qt::LeftButton);
    ASSERT_EQ(recording.ui.messages.size(), 1u);
    EXPECT_EQ(recording.ui.messages[0].message, "Are you sure you want to delete?");
    EXPECT_EQ(recording.ui.messages[0].type, MsgDlgType::Warning);
    EXPECT_EQ(recording.ui.messages[0].buttons, mbYesNo);
    EXPECT_EQ(living->ExternalWalls->GetCount(), 3);
    EXPECT_EQ(PasteCtrl->State(), TZorPasteCtrl::psCopied);
    EXPECT_TRUE(List().btnPaste->isEnabled());

    recording.ui.answers = {mrYes};
    QTest::mouseClick(List().btnSelectAll, Qt::LeftButton);
    QTest::mouseClick(List().btnDelete, Qt::LeftButton);
    // Messages add up over the test, so 2 means one question for each click on Delete.
    EXPECT_EQ(recording.ui.messages.size(), 2u) << "asked again: the answer is not kept";
    EXPECT_EQ(living->ExternalWalls->GetCount(), 0);
    EXPECT_EQ(PasteCtrl->State(), TZorPasteCtrl::psNothing);
    EXPECT_EQ(DataRows(), 1);
    EXPECT_EQ(List().RowElement(1), nullptr);
    EXPECT_FALSE(List().btnDelete->isEnabled());
    EXPECT_EQ(dv->LastElementRow, 1) << "the next load starts at row 1";
}

TEST_F(ElementListTest, CutFromAGatheredListMarksTheWallsAndTheirZonesKeepThem) {
    page->Show(nullptr);
    // With OwnList off the frame treats its list as a collection of walls that belong to the
    // zones. A cut then takes the wall out of the shown list and sets Removed, without taking it
    // from its zone.
    List().OwnList = false;
    Click(4);
    TElement* wall = bedrooms->ExternalWalls->GetItem(0);
    ASSERT_EQ(List().RowElement(4), wall);
    QTest::mouseClick(List().btnCut, Qt::LeftButton);
    EXPECT_TRUE(wall->Removed);
    EXPECT_EQ(bedrooms->ExternalWalls->GetCount(), 3) << "the content commits the removal later";
    // Six rows less the cut one. None of them may still map to the marked wall, or it could be
    // edited after its removal.
    EXPECT_EQ(DataRows(), 5);
    for (int row = 1; row <= 5; ++row) EXPECT_NE(List().RowElement(row), wall);
}

TEST_F(ElementListTest, ARightClickMakesTheRowUnderTheMouseCurrent) {
    page->Show(living);
    Click(3, {}, Qt::RightButton);
    EXPECT_EQ(Grid().Row(), 3);
    EXPECT_EQ(dv->LastElementRow, 3);
    // The remembered row comes back at the next load.
    page->Show(living);
    // The reload reads LastElementRow, which the right click had set to 3. Without that the list
    // would open on another row.
    EXPECT_EQ(Grid().Row(), 3);
}

TEST_F(ElementListTest, ADetailEditIsAppliedBeforeEveryMoveNotOnlyTheFirst) {
    page->Show(living);
    ASSERT_EQ(page->edtName->text(), QStringLiteral("Living N"));
    // Setting the text only makes the edit pending. The click on row 2 must write it to the wall
    // being left, index 0, before the box is filled from the wall in row 2.
    page->edtName->setText(QStringLiteral("Living North"));
    Click(2);
    EXPECT_EQ(living->ExternalWalls->GetItem(0)->boName, "Living North");
    EXPECT_EQ(page->edtName->text(), QStringLiteral("Living W"));

    // A second edit and move are needed, since a handler that worked only once would pass the
    // first half.
    page->edtName->setText(QStringLiteral("Living West"));
    Click(3);
    EXPECT_EQ(living->ExternalWalls->GetItem(1)->boName, "Living West");
    EXPECT_EQ(page->edtName->text(), QStringLiteral("Living S"));

    // Moves the frame makes itself (a reload) apply nothing.
    page->edtName->setText(QStringLiteral("Not applied"));
    // Row 3 is current with an unwritten name when the reload comes, and Living S keeps its name.
    // A reload therefore drops pending edits, so callers that want them must apply them first.
    page->Show(living);
    EXPECT_EQ(WallNames(*living), (std::vector<std::string>{"Living North", "Living West", "Living S"}));
}

TEST_F(ElementListTest, AnEmbeddedListShowsTheRowsSelectedInItsSourceGrid) {
    page->Show(living);
    Click(1);
    Click(3, Qt::ControlModifier);
    WallList selected;
    selected.SetEmbedded(true);
    selected.SetRowSelect(false);
    // The second frame borrows the page's elements and reads the selection from its grid. All of
    // these are set before LoadSelectedRows, which works from them.
    selected.Elements = &page->Shown();
    selected.Zones = dv->Zones.get();
    selected.SourceGrid = List().grdMaster();
    selected.LoadSelectedRows();
    SortGridCore& g = selected.grdMaster()->Core();
    ASSERT_EQ(g.RowCount() - 1, 2);
    EXPECT_EQ(selected.RowElement(1), living->ExternalWalls->GetItem(0));
    // Source rows 1 and 3 become rows 1 and 2 here, so row 2 maps to index 2. The rule of row
    // minus one does not hold for a list loaded this way.
    EXPECT_EQ(selected.RowElement(2), living->ExternalWalls->GetItem(2));
    EXPECT_EQ(g.Cells(WallList::colName, 2), "Living S");
}

TEST_F(ElementListTest, ASecondListFrameDisablesEveryPasteButtonUntilTheNextLoad) {
    page->Show(living);
    QTest::mouseClick(List().btnCopy, Qt::LeftButton);
    ASSERT_TRUE(List().btnPaste->isEnabled());
    {
        // Merely making another list frame resets the shared paste state and switches off the
        // button in the first one, though nobody touched that frame.
        WallList second;
        EXPECT_EQ(PasteCtrl->State(), TZorPasteCtrl::psNothing);
        EXPECT_FALSE(List().btnPaste->isEnabled());
    }
    page->Show(living);
    // The copied wall is still on the clipboard, and the load looks at it again. The button thus
    // depends on the clipboard and not only on the paste state.
    EXPECT_TRUE(List().btnPaste->isEnabled());
}
