// Sorting, finding, filtering, hiding, sizing, scrolling and the row and column operations of the
// sortable grid, without a widget.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>

#include "platform/userinterface.h"
#include "gridsort.h"
#include "sortgridcore.h"

namespace zor {
namespace {

// A grid with one text column per given list, data rows in order.
struct SortFixture : ::testing::Test {
    // gtest builds a new fixture for each test, so the grid starts with default options, no
    // handlers and no selection left from another test.
    SortGridCore g;
    ScopedRecordingUI ui;

    // Row 0 takes the captions and the data starts at row 1, so {{"b", "c", "a"}} gives one column
    // and four rows. The row count comes from the first list, so there must be at least one list
    // and the others must be as long. A second call in a test writes new contents but does not
    // itself reset options or handlers.
    void Fill(const std::vector<std::vector<std::string>>& columns) {
        g.BeginUpdate();
        g.SetColCount(static_cast<int>(columns.size()));
        g.SetRowCount(static_cast<int>(columns[0].size()) + 1);
        for (size_t c = 0; c < columns.size(); ++c) {
            g.SetCells(static_cast<int>(c), 0, "Col" + std::to_string(c));
            for (size_t r = 0; r < columns[c].size(); ++r)
                g.SetCells(static_cast<int>(c), static_cast<int>(r) + 1, columns[c][r]);
        }
        g.EndUpdate();
    }
    // Leaves out the caption row, so index 0 of the result is grid row 1.
    std::vector<std::string> Column(int c) const {
        std::vector<std::string> out;
        for (int r = 1; r < g.RowCount(); ++r) out.push_back(g.Cells(c, r));
        return out;
    }
    using V = std::vector<std::string>;
};

TEST_F(SortFixture, HeaderClicksChooseTheDirection) {
    Fill({{"b", "c", "a"}, {"2", "3", "1"}});
    // Puts the sort on another column first, so that the first click on column 0 counts as a
    // change of column and not as a repeat.
    g.SortOptions().SortCol = 1;
    // The steps share one grid, so their order matters. Column 0 is compared even after a click on
    // column 1 because whole rows move: 3, 2, 1 in column 1 brings c, b, a in column 0. The last
    // step shows that a second right click does not toggle back.
    struct Step { int col; bool right; V want; } steps[] = {
        {0, false, {"a", "b", "c"}},  // another column: ascending
        {0, false, {"c", "b", "a"}},  // the sort column again: descending
        {0, false, {"a", "b", "c"}},
        {1, true, {"c", "b", "a"}},   // a right click: descending
        {1, true, {"c", "b", "a"}},
    };
    for (const auto& s : steps) {
        g.HeaderClick(s.col, s.right);
        EXPECT_EQ(Column(0), s.want) << s.col;
    }
}

TEST_F(SortFixture, WithoutCanSortTheDirectionChangesAndNothingSorts) {
    Fill({{"b", "c", "a"}});
    g.SortOptions().CanSort = false;
    g.HeaderClick(0, false);
    // The click on column 0 counts as a repeat on the default sort column, so the direction turns
    // although the rows stay put.
    EXPECT_EQ(g.SortOptions().SortDirection, TSortDirection::sdDescending);
    EXPECT_EQ(Column(0), (V{"b", "c", "a"}));
    EXPECT_FALSE(g.NowUpdating());
}

TEST_F(SortFixture, DetectedAndGivenStyles) {
    // One empty text is enough to keep a column from being numeric, so "10" then comes before "2"
    // as text. Dates are read day first, which puts 15/01/2009 before 01/02/2009, and times by
    // value, which puts 9:15 before 10:30. Only the extended style reads the number inside "Zone
    // 9" and "Zone 10".
    struct Case { V texts; V want; TSortStyle style; bool extended; } cases[] = {
        {{"10", "2", "1.5", "-3"}, {"-3", "1.5", "2", "10"}, TSortStyle::ssNumeric, false},
        {{"10", "", "2"}, {"", "10", "2"}, TSortStyle::ssNormal, false},
        {{"01/02/2009", "15/01/2009", "31/12/2008"}, {"31/12/2008", "15/01/2009", "01/02/2009"},
         TSortStyle::ssDateTime, false},
        {{"10:30", "9:15", "23:00"}, {"9:15", "10:30", "23:00"}, TSortStyle::ssDateTime, false},
        {{"Zone 10", "Zone 9", "Zone 1"}, {"Zone 1", "Zone 10", "Zone 9"}, TSortStyle::ssNormal, false},
        {{"Zone 10", "Zone 9", "Zone 1"}, {"Zone 1", "Zone 9", "Zone 10"}, TSortStyle::ssNumericExtended, true},
        {{"beta", "Alpha", "alpha2"}, {"Alpha", "alpha2", "beta"}, TSortStyle::ssNormal, false},
    };
    for (const auto& c : cases) {
        Fill({c.texts});
        // The cases share one grid, so the handler has to be cleared again: left over from the
        // sixth case, it would force the extended style on the seventh.
        if (c.extended)
            g.OnGetSortStyle = [](int, TSortStyle& s) { s = TSortStyle::ssNumericExtended; };
        else
            g.OnGetSortStyle = nullptr;
        g.SortByColumn(0);
        EXPECT_EQ(Column(0), c.want) << c.texts[0];
        // The style used for the sort is written back to the options, whether it was detected or
        // came from the handler.
        EXPECT_EQ(g.SortOptions().SortStyle, c.style) << c.texts[0];
    }
}

TEST_F(SortFixture, EqualKeysKeepTheirOrderAndSecondaryKeysBreakTies) {
    // Column 1 numbers the rows in their first order, so reading it after a sort shows where each
    // row went.
    Fill({{"x", "y", "x", "y", "x"}, {"1", "2", "3", "4", "5"}, {"c", "a", "b", "a", "a"}});
    g.SortByColumn(0);
    EXPECT_EQ(Column(1), (V{"1", "3", "5", "2", "4"}));
    // Turning the ascending result round would give 4, 2, 5, 3, 1. The expected 2, 4, 1, 3, 5
    // reverses the keys only, not the rows within a key.
    g.SortOptions().SortDirection = TSortDirection::sdDescending;
    g.SortByColumn(0);
    EXPECT_EQ(Column(1), (V{"2", "4", "1", "3", "5"})) << "ties keep their order in descending sorts too";
    g.SortOptions().SortDirection = TSortDirection::sdAscending;
    // The secondary keys are column indexes in a comma-separated text. Among the x rows, column 2
    // holds c, b, a for rows 1, 3, 5, so they come out as 5, 3, 1. Rows 2 and 4 both hold a and
    // stay as they were.
    g.SortOptions().SecondaryIndex = "2, 0";
    g.SortByColumn(0);
    EXPECT_EQ(Column(1), (V{"5", "3", "1", "2", "4"}));
    EXPECT_EQ(Column(2), (V{"a", "b", "c", "a", "a"}));
}

TEST_F(SortFixture, SelectionFollowsTheRowsAndPrevSortArrayReportsThem) {
    Fill({{"e", "d", "c", "b", "a"}});
    g.SetMultiSelect(true);
    g.ClearSelection();
    // Rows 3 and 5 hold "c" and "a", which the sort takes to rows 3 and 1, hence the selection {1,
    // 3} afterwards.
    g.SelectRow(3, true);
    g.SelectRow(5, true);
    std::vector<int> prev;
    int sortedCol = -1, rowSelected = 0;
    // Copies the array out, since it is checked after the sort has returned. Its entries are row
    // numbers counted from 1, at index row - 1. A full reversal reads the same from old to new
    // rows as from new to old.
    g.OnEndSort = [&](const std::vector<int>& p, int col) {
        prev = p;
        sortedCol = col;
    };
    g.OnRowSelected = [&] { ++rowSelected; };
    g.SortByColumn(0);
    EXPECT_EQ(Column(0), (V{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(g.SelectedRows(), (std::vector<int>{1, 3}));
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(prev, (std::vector<int>{5, 4, 3, 2, 1}));
    EXPECT_EQ(sortedCol, 0);
    EXPECT_FALSE(g.NowUpdating());
    EXPECT_FALSE(g.SortOptions().CompareRoutine);
}

TEST_F(SortFixture, CustomComparisonIsClearedAfterTheSort) {
    Fill({{"aa", "b", "ccc"}});
    g.OnGetSortStyle = [](int, TSortStyle& s) { s = TSortStyle::ssCustom; };
    // A negative result puts the first text in front, so longer texts lead. The sizes are cast
    // before subtracting because the unsigned difference 1 - 3 would wrap to a huge value.
    g.SortOptions().CompareRoutine = [](const std::string& a, const std::string& b) {
        return static_cast<int>(b.size()) - static_cast<int>(a.size());
    };
    g.SortByColumn(0);
    EXPECT_EQ(Column(0), (V{"ccc", "aa", "b"}));
    // The routine serves one sort only and has to be set again before the next custom sort.
    EXPECT_FALSE(g.SortOptions().CompareRoutine);
}

TEST_F(SortFixture, TypingFindsTheNextRowAndWraps) {
    Fill({{"Apple", "banana", "Cherry", "Berry", "avocado"}});
    g.SortOptions().SortCol = 0;
    // The search starts below the current row, ignores case and wraps at the end: from row 4, 'B'
    // goes on past row 5 and comes round to row 2. A letter with no match, like 'z', leaves the
    // row alone.
    struct Step { char typed; int wantRow; } steps[] = {{'b', 2}, {'b', 4}, {'B', 2}, {'a', 5}, {'a', 1}, {'z', 1}};
    for (const auto& s : steps) {
        EXPECT_EQ(g.KeyPress(s.typed), static_cast<char>(std::toupper(s.typed)));
        EXPECT_EQ(g.Row(), s.wantRow) << s.typed;
    }
}

TEST_F(SortFixture, FilterWithoutHandlerAndBack) {
    Fill({{"c", "a", "b"}, {"3", "1", "2"}});
    g.SetModified(false);
    // With no handler to accept rows, all three are hidden. One empty data row remains, because
    // the grid keeps at least a caption row and one data row.
    g.SetFiltered(true);
    EXPECT_EQ(g.RowCount(), 2);
    EXPECT_EQ(Column(0), (V{""}));
    EXPECT_EQ(g.HiddenRowCount(), 3);
    g.SetFiltered(false);
    EXPECT_EQ(g.HiddenRowCount(), 0);
    EXPECT_EQ(g.RowCount(), 4);
    EXPECT_EQ(Column(0), (V{"a", "b", "c"})) << "every row back, sorted by the sort column";
    EXPECT_FALSE(g.Modified()) << "the modified state is set aside";
    EXPECT_FALSE(g.NowUpdating());
}

TEST_F(SortFixture, FilterKeepsAcceptedRowsInOrder) {
    Fill({{"x1", "y1", "x2", "y2"}});
    // The handler gets the cells of one data row, indexed by column, and decides by the first
    // character of column 0.
    g.OnSetFilter = [](const std::vector<std::string>& row, bool& accept) { accept = row[0][0] == 'x'; };
    g.SetFiltered(true);
    EXPECT_EQ(Column(0), (V{"x1", "x2"}));
    EXPECT_EQ(g.HiddenRowCount(), 2);
    EXPECT_EQ(g.Row(), 1);
    g.SetFiltered(false);
    // The first order x1, y1, x2, y2 does not come back, because taking the filter off sorts the
    // rows.
    EXPECT_EQ(Column(0), (V{"x1", "x2", "y1", "y2"}));
}

TEST_F(SortFixture, DeletingTheOnlyDataRowEmptiesIt) {
    Fill({{"only"}, {"row"}});
    std::vector<int> deleted;
    g.OnRowDelete = [&](int r) { deleted.push_back(r); };
    g.SetModified(false);
    // The row count cannot fall below two, so the last data row is emptied instead of removed. The
    // delete event and the modified state are still raised as for a real removal.
    g.DeleteRow(1);
    EXPECT_EQ(g.RowCount(), 2);
    EXPECT_EQ(Column(0), (V{""}));
    EXPECT_EQ(Column(1), (V{""}));
    EXPECT_TRUE(g.Modified());
    EXPECT_EQ(deleted, std::vector<int>{1});
    Fill({{"a", "b", "c"}});
    g.DeleteRow(2);
    EXPECT_EQ(Column(0), (V{"a", "c"}));
}

TEST_F(SortFixture, RowCountOfOneIsReported) {
    Fill({{"a", "b"}});
    std::vector<std::pair<int, int>> sizes;
    // Set after Fill, so that only the refused SetRowCount below is recorded. The event still
    // comes, with the unchanged size of 1 column and 3 rows.
    g.OnSizeChanged = [&](int c, int r) { sizes.emplace_back(c, r); };
    g.SetRowCount(1);
    ASSERT_EQ(ui.ui.messages.size(), 1u);
    EXPECT_EQ(ui.ui.messages[0].message, "Rowsize too small");
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{1, 3}}));
}

TEST_F(SortFixture, HiddenRangesGetTheirFirstSizesBack) {
    Fill({{"a", "b", "c", "d", "e"}});
    g.SetRowHeights(3, 30);
    g.SetRowHeights(4, 40);
    g.HideRowRange(3, 4);
    // The second call finds the rows already at -1. If it overwrote the stored 30 and 40, showing
    // the rows could not bring the heights back.
    g.HideRowRange(3, 4);  // recorded again, now as hidden
    EXPECT_EQ(g.RowHeights(3), -1);
    g.InsertRow(1);        // in front: the records move with the rows
    EXPECT_EQ(g.RowHeights(4), -1);
    // After the insert the two hidden rows are 4 and 5, so their heights must be found under the
    // new numbers.
    g.ShowRowRange(1, 5);
    EXPECT_EQ(g.RowHeights(4), 30);
    EXPECT_EQ(g.RowHeights(5), 40);
    g.SetColWidths(1, 0);
    g.HideColumnRange(0, 0);
    g.ShowColumnRange(0, 0);
    // Nothing in this test sets the width of column 0, so 64 is the default it had before it was
    // hidden.
    EXPECT_EQ(g.ColWidths(0), 64);
}

TEST_F(SortFixture, InsertMoveAndSwap) {
    Fill({{"a", "b", "c"}, {"1", "2", "3"}});
    std::vector<int> inserted;
    g.OnRowInsert = [&](int r) { inserted.push_back(r); };
    g.InsertRow(1);
    EXPECT_EQ(Column(0), (V{"", "a", "b", "c"}));
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.SelectedRows(), std::vector<int>{1});
    // Row 4 is the last of the five rows, so the new one becomes row 5, and that is the number the
    // event reports.
    g.InsertRow(4);  // at the last row the new row goes after it
    EXPECT_EQ(Column(0), (V{"", "a", "b", "c", ""}));
    EXPECT_EQ(inserted, (std::vector<int>{1, 5}));
    g.SwapRows(2, 4);
    EXPECT_EQ(Column(0), (V{"", "c", "b", "a", ""}));
    EXPECT_EQ(Column(1), (V{"", "3", "2", "1", ""}));
    g.SortOptions().SortCol = 1;
    g.MoveColumn(1, 0);
    EXPECT_EQ(g.SortOptions().SortCol, 0) << "the sort column moves with its column";
    // Inserting in front pushes the sort column from 0 to 1, and deleting the new column brings it
    // back to 0, so the sort stays with the same data.
    g.InsertColumn(0);
    EXPECT_EQ(g.SortOptions().SortCol, 1);
    EXPECT_EQ(g.Col(), 0);
    g.DeleteColumn(0);
    EXPECT_EQ(g.ColCount(), 2);
    EXPECT_EQ(g.SortOptions().SortCol, 0);
    EXPECT_EQ(Column(0), (V{"", "3", "2", "1", ""}));
}

TEST_F(SortFixture, ExtendedKeysInsertAndDelete) {
    Fill({{"a", "b", "c"}, {"1", "2", "3"}});
    g.KeyDown(VK_INSERT, ssCtrl);
    EXPECT_EQ(g.RowCount(), 4) << "only with ExtendedKeys";
    g.SetExtendedKeys(true);
    // Switched on so that the last check can tell whether the inserts and deletes below leave the
    // option as they found it.
    g.SetOptions(g.Options() | goAlwaysShowEditor);
    g.FocusCell(0, 2);
    g.KeyDown(VK_DELETE, ssCtrl);
    EXPECT_EQ(Column(0), (V{"a", "c"}));
    g.KeyDown(VK_INSERT, ssCtrl | ssShift);
    EXPECT_EQ(g.ColCount(), 3);
    g.KeyDown(VK_DELETE, ssCtrl | ssShift);
    EXPECT_EQ(g.ColCount(), 2);
    EXPECT_TRUE(g.Options() & goAlwaysShowEditor) << "restored after the operations";
}

TEST_F(SortFixture, ScrollIntoViewAndWheel) {
    std::vector<std::string> rows(100, "r");
    Fill({rows});
    g.SetVisibleRowCount(10);
    // The target goes one row below the top where there is room, so 50 gives 49. The top stays
    // between 1 and 91, the highest value at which ten rows fill the view up to row 100.
    struct Case { int row, wantTop; } cases[] = {{50, 49}, {1, 1}, {100, 91}, {95, 91}, {2, 1}};
    for (const auto& c : cases) {
        g.ScrollCellIntoView(0, c.row);
        EXPECT_EQ(g.TopRow(), c.wantTop) << c.row;
    }
    g.ScrollCellIntoView(0, 21);
    // Down moves by a page less one row, so one row stays in sight from page to page. Up moves by
    // two rows only.
    g.MouseWheel(true, 0);
    EXPECT_EQ(g.TopRow(), 20 + 10 - 1);
    g.MouseWheel(false, 0);
    EXPECT_EQ(g.TopRow(), 29 - 2);
}

TEST_F(SortFixture, WidthFillGivesTheRestToTheNarrowest) {
    Fill({{"a"}, {"b"}, {"c"}});
    g.SetColWidths(0, 50);
    g.SetColWidths(1, 30);
    g.SetColWidths(2, 70);
    g.SetClientWidth(301);
    // The widths add up to 150, so each is scaled by 301 / 150 and rounded down to 100, 60 and
    // 140. The one pixel left over goes to column 1, the narrowest.
    g.FillWidth();
    EXPECT_EQ(g.ColWidths(0), 100);
    EXPECT_EQ(g.ColWidths(1), 61);
    EXPECT_EQ(g.ColWidths(2), 140);
    g.SetClientWidth(100);  // the last column no longer fits: nothing changes
    g.FillWidth();
    EXPECT_EQ(g.ColWidths(1), 61);
}

TEST_F(SortFixture, AutoSizeUsesTheWidestTextAndTheArrowAllowance) {
    // Every character 7 pixels wide.
    g.SetTextMeasure({[](const TFont&, const std::string& s) { return static_cast<int>(s.size()) * 7; },
                      [](const TFont&) { return 12; }});
    Fill({{"abc", "abcdef"}, {"", ""}});
    g.SetCells(0, 0, "Name");
    g.SetCells(1, 0, "");
    g.AutoSizeColumn(0, false);
    // The longest text is 42 wide and one more character is added as margin. The caption "Name"
    // would need 28 + 12 with the arrow, which is less.
    EXPECT_EQ(g.ColWidths(0), 6 * 7 + 7);
    g.AutoSizeColumn(1, false);
    EXPECT_EQ(g.ColWidths(1), 14) << "all empty: the width of xx";
    g.SetCells(0, 0, "Long caption");
    g.AutoSizeColumn(0, false);
    // Now the caption is the widest, and as column 0 is the sort column it gets 12 more for the
    // arrow: 84 + 12 + 7.
    EXPECT_EQ(g.ColWidths(0), 12 * 7 + 12 + 7);
    // A width of -1 means hidden. Sizing leaves such a column hidden unless the second argument is
    // true, which also brings it back into view.
    g.SetColWidths(1, -1);
    g.AutoSizeColumn(1, false);
    EXPECT_EQ(g.ColWidths(1), -1);
    g.AutoSizeColumn(1, true);
    EXPECT_EQ(g.ColWidths(1), 14);
}

TEST(GridConversions, NumbersDatesAndTimes) {
    double v = 0;
    // The whole text has to be a plain decimal number, with spaces allowed around it. A decimal
    // comma, an exponent without digits, "inf" and hexadecimal are refused, although strtod would
    // take the last two.
    struct Num { const char* text; bool ok; double value; } nums[] = {
        {"2", true, 2}, {" -1.5 ", true, -1.5}, {"1e3", true, 1000}, {".5", true, 0.5}, {"+4", true, 4},
        {"1,5", false, 0}, {"", false, 0}, {"abc", false, 0}, {"1e", false, 0}, {"inf", false, 0}, {"0x10", false, 0}};
    for (const auto& n : nums) {
        EXPECT_EQ(TryTextToFloat(n.text, v), n.ok) << n.text;
        if (n.ok) {
            EXPECT_DOUBLE_EQ(v, n.value) << n.text;
        }
    }
    double a = 0, b = 0;
    ASSERT_TRUE(TryTextToDateTime("15/01/2009", a));
    ASSERT_TRUE(TryTextToDateTime("01/02/2009", b));
    EXPECT_DOUBLE_EQ(b - a, 17);
    ASSERT_TRUE(TryTextToDateTime("31/12/1899", a));
    // Dates count in days with 30/12/1899 as day 0, and the time of day is the fraction, so 12:00
    // adds 0.5.
    EXPECT_DOUBLE_EQ(a, 1);
    ASSERT_TRUE(TryTextToDateTime("01/02/2009 12:00", b));
    EXPECT_DOUBLE_EQ(b - std::floor(b), 0.5);
    // Covers a leap day in a common year, a day, month and minute out of range, too few and too
    // many parts, and empty text.
    for (const char* bad : {"29/02/2009", "32/01/2009", "01/13/2009", "2009", "1/2/3/4", "", "12:60"})
        EXPECT_FALSE(TryTextToDateTime(bad, a)) << bad;
    EXPECT_TRUE(TryTextToDateTime("29/02/2008", a));
    ASSERT_TRUE(TryTextToTime("2:30 PM", a));
    EXPECT_DOUBLE_EQ(a, 14.5 / 24);
    EXPECT_FALSE(TryTextToTime("15/01/2009", a));
}

TEST(GridConversions, MixedComparison) {
    // The numbers compare by value, so "Room 2a" comes before "Room 10a", which plain text order
    // would reverse. The result is exactly -1, 0 or 1, and an empty text comes before any other
    // here.
    struct Case { const char* a; const char* b; int want; } cases[] = {
        {"Zone 9", "Zone 10", -1}, {"Zone 10", "Zone 9", 1}, {"Room 2a", "Room 10a", -1},
        {"Zone 3", "Zone 3", 0},   {"", "x", -1},            {"x", "", -1},
        {"Bed", "Bath", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(CompareNumericExtended(c.a, c.b), c.want) << c.a << " / " << c.b;
}

}  // namespace
}  // namespace zor
