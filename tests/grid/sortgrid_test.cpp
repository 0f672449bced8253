// The sortable grid widget driven through the mouse and keyboard at cell centres, offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QIntValidator>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QTest>
#include <QWheelEvent>
#include <cmath>

#include "platform/userinterface.h"
#include "sortgrid.h"

namespace zor {
namespace {

// A shown grid of 4 columns and 6 data rows: column 1 check boxes, column 2 combos, column 3 ellipsis.
struct GridWidget : ::testing::Test {
    TSortGrid grid;
    // Refers to the core inside the widget, so it has to be declared after grid: members are
    // initialised in the order of their declaration.
    SortGridCore& core = grid.Core();
    ScopedRecordingUI ui;
    // The handlers from SetUp write down each combo choice and ellipsis click here, so tests can
    // check both the cell and how often the event came.
    std::vector<std::tuple<int, int, std::string>> comboSet;
    std::vector<std::pair<int, int>> ellipsis;

    void SetUp() override {
        core.SetColCount(4);
        core.SetRowCount(7);
        core.SetDefaultRowHeight(20);
        for (int r = 1; r < 7; ++r) core.SetCells(0, r, "Row " + std::to_string(r));
        for (int c = 0; c < 4; ++c) core.SetColWidths(c, 90);
        // Row 0 returns before the flags are touched, so captions stay plain. Every data row gets
        // its kind from the column alone, and column 0 is ordinary text.
        core.OnGetCellFormat = [](int col, int row, TGridDrawState, TFormatOptions&, bool& check, bool& combo,
                                  bool& el) {
            if (row == 0) return;
            check = col == 1;
            combo = col == 2;
            el = col == 3;
        };
        // The items are deliberately out of alphabetical order, since the tests expect the opened
        // list to show "Brick veneer" first.
        core.OnGetComboBox = [](int, int, std::vector<std::string>& items, int&, int&, bool&) {
            items = {"Weatherboard", "Brick veneer", "Cavity brick"};
        };
        core.OnSetComboBox = [this](int c, int r, const std::string& s) { comboSet.emplace_back(c, r, s); };
        core.OnSetEllipsis = [this](int c, int r) { ellipsis.emplace_back(c, r); };
        grid.resize(420, 200);
        grid.show();
        // Click positions come from the laid-out cells, so the window has to be up first. A failed
        // ASSERT in SetUp makes gtest skip the test body.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
        // Tests that type look for the cell editor through QApplication::focusWidget, which needs
        // an active window with the focus inside the grid.
        grid.activateWindow();
        grid.setFocus();
    }
    void TearDown() override { grid.hide(); }

    // Mouse events have to go to the viewport, as that is where a Qt scroll area receives them.
    // Keys are sent to the grid itself.
    QWidget* View() { return grid.viewport(); }
    QPoint Centre(int col, int row) { return grid.CellCentreInViewport(col, row); }
    // The position is in viewport coordinates and is worked out at each call, so it follows
    // scrolling and changed column widths.
    void Click(int col, int row, Qt::KeyboardModifiers mods = {}, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mouseClick(View(), b, mods, Centre(col, row));
    }
    std::vector<int> Selected() const { return core.SelectedRows(); }
};

TEST_F(GridWidget, PlainCtrlAndShiftClicks) {
    core.SetMultiSelect(true);
    Click(0, 2);
    EXPECT_EQ(Selected(), (std::vector<int>{2}));
    EXPECT_EQ(core.Row(), 2);
    Click(0, 4, Qt::ControlModifier);
    EXPECT_EQ(Selected(), (std::vector<int>{2, 4}));
    // The second Ctrl click takes row 4 out again, leaving row 2 as the only selected row and the
    // start of the Shift range below.
    Click(0, 4, Qt::ControlModifier);
    EXPECT_EQ(Selected(), (std::vector<int>{2}));
    // A held key reaches the grid through key events of its own besides the modifier on the click,
    // so both are sent. The release ends it before the plain click on row 6.
    QTest::keyPress(&grid, Qt::Key_Shift, Qt::ShiftModifier);
    Click(0, 5, Qt::ShiftModifier);
    QTest::keyRelease(&grid, Qt::Key_Shift);
    EXPECT_EQ(Selected(), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(core.SelectedCount(), 4);
    Click(0, 6);
    EXPECT_EQ(Selected(), (std::vector<int>{6}));
}

TEST_F(GridWidget, RightClickWithPopupMenuTogglesCheckUnderIt) {
    QMenu menu;
    menu.addAction("Select all");
    grid.SetPopupMenu(&menu);
    // One right click both opens the menu and toggles the check box under the pointer. The menu
    // must open without blocking, or the checks made while it is up would not be reached.
    Click(1, 3, {}, Qt::RightButton);
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(core.Cells(1, 3), "true");
    menu.hide();
}

TEST_F(GridWidget, EditorModeMoveOntoComboOpensListKeepsCellAndChoiceIsWritten) {
    core.SetOptions(core.Options() | goEditing);
    Click(0, 2);
    ASSERT_EQ(core.Col(), 0);
    Click(2, 2);
    // The click opens the list for cell (2, 2) while the current cell stays at (0, 2), so the
    // choice must be written to the clicked cell, not the current one.
    EXPECT_EQ(core.Col(), 0);
    EXPECT_EQ(core.Row(), 2);
    QListWidget* list = grid.ComboListWidget();
    ASSERT_TRUE(list->isVisible());
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->text(), "Brick veneer");
    // The list is sorted, so index 1 is "Cavity brick", although the handler gave it as the third
    // item. The rectangle is taken while the list is shown and laid out.
    const QRect item = list->visualItemRect(list->item(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(core.Cells(2, 2), "Cavity brick");
    EXPECT_EQ(comboSet, (std::vector<std::tuple<int, int, std::string>>{{2, 2, "Cavity brick"}}));
}

TEST_F(GridWidget, TypingEditsTheCellAndEnterValidatesIt) {
    core.SetOptions(core.Options() | goEditing);
    std::vector<std::pair<std::string, std::string>> asked;
    // Refuses every entry and keeps both values. The old one must be the text from before the
    // editing began, not a state between two keystrokes.
    core.OnCellValidate = [&](int, int, const std::string& oldValue, std::string& newValue, bool& valid) {
        asked.emplace_back(oldValue, newValue);
        valid = false;
    };
    core.SetModified(false);
    core.FocusCell(0, 2);  // remembers the cell and the modified state
    // The first key opens the editor and replaces the text, so the cell ends as "xyz" and not "Row
    // 2xyz". The remaining keys go to the editor, which then has the focus.
    QTest::keyClick(&grid, Qt::Key_X);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, &grid);
    QTest::keyClicks(editor, "yz");
    // The cell follows each keystroke before Enter is pressed, which is why a refused entry needs
    // the remembered text to go back to.
    EXPECT_EQ(core.Cells(0, 2), "xyz");
    EXPECT_TRUE(core.Modified());
    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], std::make_pair(std::string("Row 2"), std::string("xyz")));
    EXPECT_EQ(core.Cells(0, 2), "Row 2") << "an invalid entry is put back";
    EXPECT_FALSE(core.Modified());
}

TEST_F(GridWidget, APageShapesTheInPlaceEditorOfEachCell) {
    core.SetOptions(core.Options() | goEditing);
    std::vector<std::pair<int, int>> shaped;
    grid.OnShapeEditor = [&](QLineEdit& editor, int col, int row) {
        shaped.emplace_back(col, row);
        // The editor becomes the parent of the validator and deletes it along with itself, so the
        // handler keeps no pointer to it.
        editor.setValidator(new QIntValidator(0, 9999, &editor));
    };
    core.FocusCell(0, 3);
    QTest::keyClick(&grid, Qt::Key_1);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, &grid);
    QTest::keyClicks(editor, "a2b3");
    EXPECT_EQ(core.Cells(0, 3), "123") << "the validator keeps the letters out of the cell";
    // The handler runs once when the editor opens for a cell, not again for each key.
    EXPECT_EQ(shaped, (std::vector<std::pair<int, int>>{{0, 3}}));
}

TEST_F(GridWidget, EllipsisRaisedOnlyInTheRightmostSixteenPixels) {
    const QRect cell = grid.CellRect(3, 2);
    // 8 pixels from the right edge is inside the button and 30 is outside, so the second click
    // must leave the count at one.
    QTest::mouseClick(View(), Qt::LeftButton, {}, QPoint(cell.right() - 8, cell.center().y()));
    EXPECT_EQ(ellipsis.size(), 1u);
    QTest::mouseClick(View(), Qt::LeftButton, {}, QPoint(cell.right() - 30, cell.center().y()));
    EXPECT_EQ(ellipsis.size(), 1u);
}

TEST_F(GridWidget, SpaceOnEachKind) {
    core.FocusCell(1, 2);
    QTest::keyClick(&grid, Qt::Key_Space);
    EXPECT_EQ(core.Cells(1, 2), "true");
    // Unchecking writes an empty text, not "false", so an unchecked box equals a cell that was
    // never filled.
    QTest::keyClick(&grid, Qt::Key_Space);
    EXPECT_EQ(core.Cells(1, 2), "");
    core.FocusCell(3, 2);
    QTest::keyClick(&grid, Qt::Key_Space);
    EXPECT_EQ(ellipsis, (std::vector<std::pair<int, int>>{{3, 2}}));
    core.FocusCell(2, 2);
    QTest::keyClick(&grid, Qt::Key_Space);
    ASSERT_TRUE(grid.ComboListWidget()->isVisible());
    // The list takes the second space and picks its current item, the first in sorted order, as
    // the cell was still empty.
    QTest::keyClick(grid.ComboListWidget(), Qt::Key_Space);
    EXPECT_EQ(core.Cells(2, 2), "Brick veneer");
    core.FocusCell(0, 2);
    QTest::keyClick(&grid, Qt::Key_Space);
    EXPECT_EQ(core.Cells(0, 2), "Row 2");
}

TEST_F(GridWidget, HighlightOnSelectedRowsOnly) {
    core.SetMultiSelect(true);
    Click(0, 2);
    Click(0, 4, Qt::ControlModifier);
    // Grabs the viewport and not the whole grid, so that the rectangles from CellRect fit the
    // image without an offset.
    const QImage image = View()->grab().toImage();
    const QColor highlight = grid.palette().color(QPalette::Highlight);
    for (int row = 1; row < 7; ++row) {
        const QRect cell = grid.CellRect(0, row);
        const QColor sample = image.pixelColor(cell.right() - 4, cell.center().y());  // right of the text
        // Comparing two truth values checks both sides: rows 2 and 4 must have the highlight
        // colour and the other four must not.
        EXPECT_EQ(sample == highlight, row == 2 || row == 4) << row;
    }
}

TEST_F(GridWidget, WideCaptionEndsInTwoDotsKeepingThreeCharacters) {
    const QFontMetrics fm(grid.ToQFont(core.Font()));
    core.SetCells(1, 0, "Construction");
    core.SetCells(0, 0, "Zone");
    // Moves the sort to another column, so that no room is taken for the arrow in the caption
    // under test.
    core.SortOptions().SortCol = 3;
    // The widths come from the font in use, one pixel more than the wanted text needs. At 2 pixels
    // nothing fits, yet shortening stops at three characters, the dots included.
    struct Case { int width; QString want; } cases[] = {
        {fm.horizontalAdvance("Construction") + 1, "Construction"},
        {fm.horizontalAdvance("Cons..") + 1, "Cons.."},
        {2, "C.."},
    };
    for (const auto& c : cases) {
        core.SetColWidths(1, c.width);
        EXPECT_EQ(grid.DisplayedCaption(1), c.want) << c.width;
    }
}

TEST_F(GridWidget, FillingInsideTheBracketRepaintsOnce) {
    // Lets the paints left over from showing the window happen first, so they are not counted
    // below.
    QApplication::processEvents();
    const int before = grid.PaintCount();
    QElapsedTimer timer;
    timer.start();
    // Without the bracket, the 80,000 cell writes and the two size changes could each ask for a
    // repaint. Inside it they are gathered into one, done when the events are processed.
    core.BeginUpdate();
    core.SetColCount(8);
    core.SetRowCount(10001);
    for (int r = 1; r <= 10000; ++r)
        for (int c = 0; c < 8; ++c) core.SetCells(c, r, std::to_string(r * 8 + c));
    core.EndUpdate();
    QApplication::processEvents();
    EXPECT_EQ(grid.PaintCount() - before, 1);
    EXPECT_LT(timer.elapsed(), 20000);
}

TEST_F(GridWidget, PaintingCostDoesNotGrowWithTheRowCount) {
    int cells = 0;
    grid.OnDrawCell = [&](QPainter&, int, int, const QRect&, TGridDrawState) { ++cells; };
    auto paintedCells = [&](int rows) {
        core.BeginUpdate();
        core.SetRowCount(rows + 1);
        for (int r = 1; r <= rows; ++r) core.SetCells(0, r, "x");
        core.EndUpdate();
        QApplication::processEvents();
        // Set to zero after the pending events, so that only the forced repaint is counted.
        // repaint() paints before it returns, so the count is complete.
        cells = 0;
        View()->repaint();
        return cells;
    };
    // 100 rows of 20 pixels already overfill the 200-pixel window, so both grids show the same
    // number of cells and the counts must be equal.
    const int few = paintedCells(100);
    EXPECT_GT(few, 0);
    EXPECT_EQ(paintedCells(10000), few);
}

TEST_F(GridWidget, ColumnsThatFitFillTheWidthAfterAResize) {
    core.SetColWidths(0, 40);
    core.SetColWidths(1, 25);
    core.SetColWidths(2, 60);
    core.SetColWidths(3, 45);
    const std::vector<int> before{40, 25, 60, 45};
    // The widths have to be set before this, because the resize is what sets off the filling. They
    // add up to 170, which fits.
    grid.resize(517, 200);
    QApplication::processEvents();
    // Read after the resize because a frame or scroll bar can make the viewport narrower than 517.
    // At a full 517 the widths would be 121, 76, 182 and 136, and the 2 pixels left would make
    // column 1 78 wide.
    const int available = grid.viewport()->width();
    const double ratio = available / 170.0;
    std::vector<int> want;
    int total = 0;
    for (int w : before) {
        want.push_back(static_cast<int>(std::floor(w * ratio)));
        total += want.back();
    }
    want[1] += available - total;  // the narrowest
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(core.ColWidths(c), want[c]) << c;
        // The core and the Qt view each hold the widths, so both are checked to show that they
        // stay in step.
        EXPECT_EQ(grid.columnWidth(c), want[c]) << c;
    }
}

TEST_F(GridWidget, AutoSizedColumnIsItsWidestTextPlusAnX) {
    const QFontMetrics fm(grid.ToQFont(core.Font()));
    core.SetCells(0, 4, "A rather longer text");
    core.AutoSizeColumn(0, false);
    EXPECT_EQ(core.ColWidths(0), fm.horizontalAdvance("A rather longer text") + fm.horizontalAdvance("X"));
    // A double click on the header edge of a column sizes it.
    core.SetCells(1, 0, "Shaded");
    core.SetCells(1, 5, "true");
    // Starts far wider than the caption needs, so the double click has to shrink the column. The
    // events are processed before the header edge is read.
    core.SetColWidths(1, 150);
    QApplication::processEvents();
    const QRect header = grid.CellRect(1, 0);
    QTest::mouseDClick(grid.horizontalHeader()->viewport(), Qt::LeftButton, {},
                       QPoint(header.right() - 1, header.center().y()));
    // The caption is wider than "true" and sets the width. Column 1 is not the sort column, so
    // nothing is added for the arrow.
    EXPECT_EQ(core.ColWidths(1), fm.horizontalAdvance("Shaded") + fm.horizontalAdvance("X"));
}

TEST_F(GridWidget, WheelScrollsByAVisiblePage) {
    core.BeginUpdate();
    core.SetRowCount(201);
    for (int r = 1; r <= 200; ++r) core.SetCells(0, r, "Row " + std::to_string(r));
    core.EndUpdate();
    QApplication::processEvents();
    const int page = core.VisibleRowCount();
    // With a page of one row the step of page - 1 would be zero, and the scrolling checks would
    // prove nothing.
    ASSERT_GT(page, 2);
    auto wheel = [&](int dy) {
        // An angle of 120 is one notch of the wheel, and a negative one turns it down. sendEvent
        // delivers at once and does not take ownership, so the event can live on the stack.
        QWheelEvent ev(QPointF(20, 20), grid.viewport()->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, dy),
                       Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid.viewport(), &ev);
        QApplication::processEvents();
    };
    wheel(-120);
    EXPECT_EQ(core.TopRow(), 1 + page - 1);
    // The view counts data rows from 0 and the core from 1, with the captions as row 0, hence the
    // + 1.
    EXPECT_EQ(grid.rowAt(0) + 1, core.TopRow());
    wheel(-120);
    EXPECT_EQ(core.TopRow(), 2 * page - 1);
    wheel(120);
    // Up goes back two rows, not a page: with 8 visible rows the top goes 1, 8, 15, 13.
    EXPECT_EQ(core.TopRow(), 2 * page - 3);
    EXPECT_EQ(grid.rowAt(0) + 1, core.TopRow());
}

TEST_F(GridWidget, ExtendedKeysInsertAndDeleteRows) {
    core.SetExtendedKeys(true);
    std::vector<int> inserted, deleted;
    core.OnRowInsert = [&](int r) { inserted.push_back(r); };
    core.OnRowDelete = [&](int r) { deleted.push_back(r); };
    core.FocusCell(0, 2);
    QTest::keyClick(&grid, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(core.RowCount(), 8);
    EXPECT_EQ(core.Cells(0, 2), "");
    EXPECT_EQ(core.Cells(0, 3), "Row 2");
    // The current row is still 2, the new empty row, so deleting removes that one and "Row 2"
    // moves back up from row 3.
    QTest::keyClick(&grid, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(core.RowCount(), 7);
    EXPECT_EQ(core.Cells(0, 2), "Row 2");
    EXPECT_EQ(inserted, std::vector<int>{2});
    EXPECT_EQ(deleted, std::vector<int>{2});
}

}  // namespace
}  // namespace zor

int main(int argc, char** argv) {
    // Has to come before the QApplication, which picks its platform plugin when it is constructed.
    // Offscreen lets the widget tests run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt needs the application object before any widget exists, and the fixture holds a TSortGrid,
    // so it is created before the tests run.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
