// The sortable grid's rules without a widget: selection, cell kinds, validation, the bulk bracket
// and the layout of painted cells.
#include <gtest/gtest.h>

#include "platform/userinterface.h"
#include "sortgridcore.h"

namespace zor {
namespace {

// Records what the core asks of the screen.
struct RecordingHooks : GridViewHooks {
    // The lock and busy counters are balances, up by one on a call with true and down by one on
    // false, so a test that ends at 0 shows that the calls paired up. The other four are totals.
    int locks = 0, busy = 0, drags = 0, popups = 0, comboShows = 0, comboHides = 0;
    bool enabled = true;
    void LockPainting(bool locked) override { locks += locked ? 1 : -1; }
    void SetBusyCursor(bool b) override { busy += b ? 1 : -1; }
    void EnabledChanged(bool e) override { enabled = e; }
    void StartDrag() override { ++drags; }
    void PopupMenu(int, int) override { ++popups; }
    void ShowComboList() override { ++comboShows; }
    void HideComboList() override { ++comboHides; }
    bool HasPopupMenu() const override { return hasMenu; }
    // Off by default; a test of the right button turns it on before it clicks.
    bool hasMenu = false;
};

// A grid of 4 columns and 6 data rows: column 1 check boxes, column 2 combos, column 3 ellipsis.
struct Grid : ::testing::Test {
    SortGridCore g;
    RecordingHooks hooks;
    ScopedRecordingUI ui;
    int rowSelected = 0, modifiedEvents = 0;
    std::vector<std::tuple<int, int, bool>> checked;
    std::vector<std::tuple<int, int, std::string>> comboSet;
    std::vector<std::pair<int, int>> ellipsis;

    // The cells are filled before the handlers are connected, so filling them does not reach the
    // counters of this fixture.
    void SetUp() override {
        g.SetHooks(&hooks);
        g.SetColCount(4);
        // The count includes the header: row 0 is the header and rows 1 to 6 hold data, which
        // makes 7 the first index out of range.
        g.SetRowCount(7);
        for (int r = 1; r < 7; ++r) g.SetCells(0, r, "Row " + std::to_string(r));
        // The header row returns before any flag is set, so its cells stay plain in every column.
        // For data rows the column alone decides the kind, and column 0 is the plain text column.
        g.OnGetCellFormat = [](int col, int row, TGridDrawState, TFormatOptions&, bool& check, bool& combo, bool& el) {
            if (row == 0) return;
            check = col == 1;
            combo = col == 2;
            el = col == 3;
        };
        g.OnRowSelected = [this] { ++rowSelected; };
        g.OnModified = [this] { ++modifiedEvents; };
        g.OnSetChecked = [this](int c, int r, bool s) { checked.emplace_back(c, r, s); };
        g.OnSetComboBox = [this](int c, int r, const std::string& s) { comboSet.emplace_back(c, r, s); };
        g.OnSetEllipsis = [this](int c, int r) { ellipsis.emplace_back(c, r); };
        // The items are deliberately out of alphabetical order, so that a test can tell the sorted
        // list from the order in which the handler offered it.
        g.OnGetComboBox = [](int, int, std::vector<std::string>& items, int&, int&, bool&) {
            items = {"Weatherboard", "Brick veneer", "Cavity brick"};
        };
    }
    // Rows are taken as 24 pixels high and columns as 64 wide. At(2, 3) gives y = 3 * 24 + 12 =
    // 84, the middle of row 3, and a right edge of 64 * 3 = 192.
    static MouseCell At(int col, int row, int x = 30) { return {col, row, x, row * 24 + 12, 64 * (col + 1), false}; }
    // Press and release fall on the same point, so no drag can start between them. The default is
    // a plain click in column 0, which is neither a check box, a combo nor an ellipsis cell.
    void Click(int row, TShiftState shift = 0, int col = 0) {
        g.MouseDown(TMouseButton::mbLeft, shift, At(col, row));
        g.MouseUp(TMouseButton::mbLeft, shift, At(col, row));
    }
    std::vector<int> Selected() const { return g.SelectedRows(); }
};

// Uses a bare core without hooks, handlers or sizes, to show what holds straight after
// construction.
TEST(SortGridNew, RowOneIsSelectedAndCountsOneEvenWhenEmpty) {
    SortGridCore g;
    EXPECT_TRUE(g.IsRowSelected(1));
    EXPECT_FALSE(g.IsRowSelected(0));
    EXPECT_EQ(g.SelectedCount(), 1);
    EXPECT_EQ(g.Cells(0, 1), "");
    EXPECT_EQ(g.Row(), 1);
    EXPECT_FALSE(g.Modified());
    // After clearing, three views of the selection differ: the list of rows is empty, the count is
    // still 1 and the order holds the single entry -1. A caller that needs to know whether a row
    // is selected must look at the list, not at the count.
    g.ClearSelection();
    EXPECT_TRUE(g.SelectedRows().empty());
    EXPECT_EQ(g.SelectedCount(), 1);  // an empty selection counts 1
    EXPECT_EQ(g.SelectionOrder(), std::vector<int>{-1});
}

TEST_F(Grid, SelectedCountFollowsTheRangeWhileRangeSelectionIsOn) {
    g.SetOptions(g.Options() | goRangeSelect);
    g.FocusCell(0, 2);
    // The focus stays on row 2 while the other end goes to row 5. Both ends count: 5 - 2 + 1 = 4.
    g.MoveAnchor(0, 5);
    EXPECT_EQ(g.SelectedCount(), 4);
    // Only the option is cleared, the focus is not moved, and the count falls back from the range
    // to 1.
    g.SetOptions(g.Options() & ~goRangeSelect);
    EXPECT_EQ(g.SelectedCount(), 1);
}

TEST_F(Grid, CheckBoxReadsOnlyExactTrue) {
    struct Case { const char* text; bool checked; } cases[] = {
        {"true", true}, {"True", false}, {"1", false}, {"TRUE", false}, {"", false}, {"yes", false}};
    for (const auto& c : cases) {
        g.SetCells(1, 2, c.text);
        EXPECT_EQ(g.GetChecked(1, 2), c.checked) << c.text;
    }
    // The same text that checks a cell in column 1 is put in column 0, so the kind of the cell is
    // what makes the difference.
    g.SetCells(0, 2, "true");
    EXPECT_FALSE(g.GetChecked(0, 2)) << "a plain cell is never checked";
}

TEST_F(Grid, SetCheckedWritesTrueOrEmptyAndRaisesOnce) {
    g.SetChecked(1, 3, true);
    EXPECT_EQ(g.Cells(1, 3), "true");
    // Unchecking writes an empty string, not "false", and raises its own event with the new state.
    g.SetChecked(1, 3, false);
    EXPECT_EQ(g.Cells(1, 3), "");
    ASSERT_EQ(checked.size(), 2u);
    EXPECT_EQ(checked[0], std::make_tuple(1, 3, true));
    EXPECT_EQ(checked[1], std::make_tuple(1, 3, false));
    g.SetCells(0, 3, "keep");
    // Setting a cell of another kind is ignored as a whole: the text stays and the event count
    // remains 2.
    g.SetChecked(0, 3, true);  // a plain cell
    EXPECT_EQ(g.Cells(0, 3), "keep");
    EXPECT_EQ(checked.size(), 2u);
}

TEST_F(Grid, RowSelectionByMouse) {
    g.SetMultiSelect(true);
    EXPECT_TRUE(g.Options() & goRowSelect);
    Click(2);
    EXPECT_EQ(Selected(), (std::vector<int>{2}));
    EXPECT_EQ(g.Row(), 2);
    // Ctrl adds and removes rows; the last joined becomes current.
    Click(4, ssCtrl);
    EXPECT_EQ(Selected(), (std::vector<int>{2, 4}));
    EXPECT_EQ(g.Row(), 4);
    // Ctrl on a row that is already selected takes it out. As row 4 was the current row, the
    // current row goes back to row 2, the one still selected.
    Click(4, ssCtrl);
    EXPECT_EQ(Selected(), (std::vector<int>{2}));
    EXPECT_EQ(g.Row(), 2);
    // Ctrl on the only selected row keeps it.
    Click(2, ssCtrl);
    EXPECT_EQ(Selected(), (std::vector<int>{2}));
    EXPECT_EQ(g.SelectedCount(), 1);
    // Shift after a plain click: the rows between, never the header.
    Click(5);
    // The Shift key is sent as a key event of its own around the click, besides the shift state
    // that the click carries, as a real keyboard would do.
    g.KeyDown(VK_SHIFT, ssShift);
    Click(3, ssShift);
    g.KeyUp(VK_SHIFT, 0);
    EXPECT_EQ(Selected(), (std::vector<int>{3, 4, 5}));
    // The range was drawn upwards from 5 to 3, yet the current row stays at 5, where the plain
    // click began it.
    EXPECT_EQ(g.Row(), 5);
    g.KeyDown(VK_SHIFT, ssShift);
    // A Shift click on the header would make a range that reaches up to row 0; the header must
    // stay out of it.
    g.MouseDown(TMouseButton::mbLeft, ssShift, At(0, 0));
    g.MouseUp(TMouseButton::mbLeft, ssShift, At(0, 0));
    g.KeyUp(VK_SHIFT, 0);
    EXPECT_FALSE(g.IsRowSelected(0));
    // A plain click makes one row the only one again.
    Click(6);
    EXPECT_EQ(Selected(), (std::vector<int>{6}));
    // Checks only that the event came at all; how many times the clicks above raise it is left
    // open.
    EXPECT_GT(rowSelected, 0);
}

TEST_F(Grid, KeyboardSelectionWithShift) {
    g.SetMultiSelect(true);
    Click(2);
    g.KeyDown(VK_SHIFT, ssShift);
    // Each Down with Shift held lengthens the range by one row: from 2 to 3, then to 4.
    g.KeyDown(VK_DOWN, ssShift);
    g.KeyUp(VK_DOWN, ssShift);
    g.KeyDown(VK_DOWN, ssShift);
    g.KeyUp(VK_DOWN, ssShift);
    g.KeyUp(VK_SHIFT, 0);
    EXPECT_EQ(Selected(), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(g.SelectedCount(), 3);
    // Without Shift, Down starts from row 2, where the range began, and not from its far end: the
    // result is row 3 alone, not row 5.
    g.KeyDown(VK_DOWN, 0);
    g.KeyUp(VK_DOWN, 0);
    EXPECT_EQ(Selected(), (std::vector<int>{3}));
    EXPECT_EQ(g.Row(), 3);
    // Range selection is switched on for the Shift keys only, so the option must be off again once
    // Shift is released and a plain move is made.
    EXPECT_FALSE(g.Options() & goRangeSelect);
}

TEST_F(Grid, MovingTheCurrentRowAsksFirstThenSelects) {
    std::vector<std::string> events;
    // The handler records the question and refuses row 5. Both handlers write to one list, so the
    // list also proves the order: the question comes before the selection.
    g.OnSelectCell = [&](int, int row, bool& can) {
        events.push_back("select " + std::to_string(row));
        can = row != 5;
    };
    g.OnRowSelected = [&] { events.push_back("selected"); };
    g.SetRow(3);
    EXPECT_EQ(events, (std::vector<std::string>{"select 3", "selected"}));
    EXPECT_EQ(Selected(), (std::vector<int>{3}));
    events.clear();
    g.SetRow(3);  // the current row: nothing
    EXPECT_TRUE(events.empty());
    g.SetRow(5);  // refused
    EXPECT_EQ(g.Row(), 3);
    // Data rows run from 1 to 6, so the values tried are one below zero, the header, the first
    // index past the end and one far past it. Unlike a refusal by the handler, which leaves the
    // row quietly, these throw.
    for (int bad : {-1, 0, 7, 100}) EXPECT_THROW(g.SetRow(bad), EGridError) << bad;
    try {
        g.SetRow(9);
    } catch (const EGridError& e) {
        EXPECT_STREQ(e.what(), "Grid index out of range");
    }
}

TEST_F(Grid, GotoCellClampsAndSelectsOnlyThatRow) {
    g.SetMultiSelect(true);
    // Two rows are selected beforehand so that any row left over from the old selection would show
    // up in the checks below.
    g.SelectRow(2, true);
    g.SelectRow(4, true);
    // Columns are held to 0 to 3 and rows to 1 to 6: (9, 99) becomes (3, 6) and (-4, -2) becomes
    // (0, 1), since the row stops below the header. A position in range is taken as it is.
    struct Case { int col, row, wantCol, wantRow; } cases[] = {{9, 99, 3, 6}, {-4, -2, 0, 1}, {2, 3, 2, 3}};
    for (const auto& c : cases) {
        g.GotoCell(c.col, c.row, true);
        EXPECT_EQ(g.Col(), c.wantCol);
        EXPECT_EQ(g.Row(), c.wantRow);
        EXPECT_EQ(Selected(), std::vector<int>{c.wantRow});
        EXPECT_EQ(g.SelectionOrder(), std::vector<int>{c.wantRow});
    }
    // However many times painting was locked during the moves, every lock has been released.
    EXPECT_EQ(hooks.locks, 0);
}

// The handler can accept or refuse, and can also replace the text. Accepted text is stored as
// typed or as replaced; refused text gives way to the old value, unless the handler supplied
// another, which is then stored.
TEST_F(Grid, ValidationOnLeavingTheCell) {
    struct Case {
        bool valid;
        std::string handlerValue;  // empty: NewValue left as it came
        std::string want;
    } cases[] = {
        {true, "", "typed"},
        {true, "TYPED", "TYPED"},
        {false, "", "old"},
        {false, "fixed", "fixed"},
    };
    for (const auto& c : cases) {
        // Each case gets its own core, so neither the text nor the modified state of one case
        // leaks into the next.
        SortGridCore v;
        v.SetColCount(2);
        v.SetRowCount(3);
        v.SetOptions(v.Options() | goEditing);
        v.SetCells(0, 1, "old");
        // Writing the cell is part of the preparation; clearing the flag here sets the state that
        // a refused entry must come back to.
        v.SetModified(false);
        std::string oldSeen;
        v.OnCellValidate = [&](int, int, const std::string& oldValue, std::string& newValue, bool& valid) {
            oldSeen = oldValue;
            if (!c.handlerValue.empty()) newValue = c.handlerValue;
            valid = c.valid;
        };
        // The grid is entered while the cell still holds "old" and is unmodified, before anything
        // is typed.
        v.DoEnter();
        v.SetEditText(0, 1, "typed");
        // Typing alone marks the grid as modified, before the entry has been validated.
        EXPECT_TRUE(v.Modified());
        v.SetRow(2);  // leaving the cell validates it
        EXPECT_EQ(oldSeen, "old");
        EXPECT_EQ(v.Cells(0, 1), c.want);
        // The flag follows the verdict, not the text: in the last case the cell changes from "old"
        // to "fixed", yet the grid ends unmodified because the entry was refused.
        EXPECT_EQ(v.Modified(), c.valid) << "an invalid entry returns to the remembered state";
    }
}

TEST_F(Grid, EnterValidatesAndUnchangedTextDoesNotAsk) {
    int asked = 0;
    // Refuses everything and counts the questions, so a needless question shows in the count and a
    // needed one in the restored text.
    g.OnCellValidate = [&](int, int, const std::string&, std::string&, bool& valid) {
        ++asked;
        valid = false;
    };
    g.DoEnter();
    // Enter with no edit behind it has nothing to validate, so the handler is not called.
    g.KeyDown(VK_RETURN, 0);
    EXPECT_EQ(asked, 0);
    g.SetEditText(0, 1, "changed");
    g.KeyDown(VK_RETURN, 0);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(g.Cells(0, 1), "Row 1");
}

TEST_F(Grid, ModifiedRaisesEveryTime) {
    modifiedEvents = 0;
    g.SetModified(true);
    g.SetModified(true);
    // Clearing the flag raises nothing, while setting it raises the event even when it is already
    // set: three calls, two events.
    g.SetModified(false);
    EXPECT_EQ(modifiedEvents, 2);
    // Storing user settings counts as a modification too and brings the third event.
    g.SetUserSettings({"a=1"});
    EXPECT_EQ(modifiedEvents, 3);
    EXPECT_EQ(g.UserSettings(), std::vector<std::string>{"a=1"});
}

TEST_F(Grid, BulkBracketDoesNotNest) {
    // Turned on first so that the last check means something: if the second BeginUpdate saved the
    // value again, it would save the false set by the first one and EndUpdate would bring that
    // back.
    g.SortOptions().UpdateOnSizeChange = true;
    int sizeChanged = 0;
    g.OnSizeChanged = [&](int, int) { ++sizeChanged; };
    g.BeginUpdate();
    g.BeginUpdate();
    EXPECT_TRUE(g.NowUpdating());
    EXPECT_FALSE(g.Enabled());
    EXPECT_FALSE(hooks.enabled);
    EXPECT_FALSE(g.SortOptions().UpdateOnSizeChange);
    g.SetRowCount(50);  // waits for the end of the bracket
    EXPECT_EQ(sizeChanged, 0);
    EXPECT_EQ(g.RowCount(), 50);
    // One EndUpdate closes the bracket although BeginUpdate ran twice. A caller that nests
    // brackets therefore ends the outer one with the inner call.
    g.EndUpdate();
    EXPECT_FALSE(g.NowUpdating());
    EXPECT_TRUE(g.Enabled());
    EXPECT_TRUE(hooks.enabled);
    EXPECT_EQ(hooks.locks, 0);
    EXPECT_EQ(hooks.busy, 0);
    // The change from 7 to 50 rows took effect at once, but its event was held back and is raised
    // once here.
    EXPECT_EQ(sizeChanged, 1);
    EXPECT_TRUE(g.SortOptions().UpdateOnSizeChange) << "the setting before the first BeginUpdate comes back";
}

TEST_F(Grid, PressingSpaceActsOnTheCurrentCell) {
    g.FocusCell(1, 2);
    // The action hangs on the release of the key, so no press is sent.
    g.KeyUp(VK_SPACE, 0);
    EXPECT_TRUE(g.GetChecked(1, 2));
    g.FocusCell(2, 2);
    g.KeyUp(VK_SPACE, 0);
    EXPECT_TRUE(g.ComboList().Visible);
    // Closes the list without writing a choice, so the cell's text is not touched before the next
    // step.
    g.CloseComboList(false);
    g.FocusCell(3, 2);
    g.KeyUp(VK_SPACE, 0);
    EXPECT_EQ(ellipsis, (std::vector<std::pair<int, int>>{{3, 2}}));
    g.FocusCell(0, 2);
    g.KeyUp(VK_SPACE, 0);
    // Space on the plain cell adds nothing: one check from column 1 and one ellipsis from column 3
    // are all that was raised.
    EXPECT_EQ(checked.size(), 1u);
    EXPECT_EQ(ellipsis.size(), 1u);
}

TEST_F(Grid, ComboListOpensSortedOnTheCellTextAndWritesTheChoice) {
    g.SetCells(2, 3, "Cavity brick");
    g.MouseDown(TMouseButton::mbLeft, 0, At(2, 3));
    g.MouseUp(TMouseButton::mbLeft, 0, At(2, 3));
    const auto& list = g.ComboList();
    ASSERT_TRUE(list.Visible);
    EXPECT_EQ(list.Items, (std::vector<std::string>{"Brick veneer", "Cavity brick", "Weatherboard"}));
    // The index belongs to the sorted list. "Cavity brick" stands at 1 there, but at 2 in the
    // order the handler gave.
    EXPECT_EQ(list.ItemIndex, 1);
    g.SetComboItemIndex(2);
    // The argument true takes the chosen item: it goes into the cell and is reported once. Item 2
    // of the sorted list is "Weatherboard".
    g.CloseComboList(true);
    EXPECT_EQ(g.Cells(2, 3), "Weatherboard");
    EXPECT_EQ(comboSet, (std::vector<std::tuple<int, int, std::string>>{{2, 3, "Weatherboard"}}));
    // A handler that offers nothing leaves the list closed.
    g.OnGetComboBox = [](int, int, std::vector<std::string>&, int&, int&, bool&) {};
    g.OpenComboList(2, 3);
    EXPECT_FALSE(g.ComboList().Visible);
}

// A size of 0 from the handler means that the list works it out: the column width plus 1, and 16
// pixels an item plus 5, for at most 15 items. Three items give 53, twenty give 245 and not 325.
// Sizes above 0 are used as they are.
TEST_F(Grid, ComboListSize) {
    struct Case { int items, width, height, wantW, wantH; } cases[] = {
        {3, 0, 0, 65, 3 * 16 + 5}, {20, 0, 0, 65, 15 * 16 + 5}, {3, 200, 90, 200, 90}};
    for (const auto& c : cases) {
        g.OnGetComboBox = [&](int, int, std::vector<std::string>& items, int& w, int& h, bool&) {
            items.assign(c.items, "x");
            w = c.width;
            h = c.height;
        };
        g.OpenComboList(2, 1);
        EXPECT_EQ(g.ComboListSize(64), std::make_pair(c.wantW, c.wantH)) << c.items;
    }
}

TEST_F(Grid, EditorModeMoveOntoComboOpensListAndStays) {
    g.SetOptions(g.Options() | goEditing);
    g.FocusCell(0, 2);
    // The refused move returns false and leaves the focus where it was, yet it still has an
    // effect, as the list opens for the cell that was aimed at.
    EXPECT_FALSE(g.FocusCell(2, 2));
    EXPECT_EQ(g.Col(), 0);
    EXPECT_TRUE(g.ComboList().Visible);
    EXPECT_FALSE(g.FocusCell(1, 2)) << "a check-box cell refuses the move too";
    EXPECT_TRUE(g.FocusCell(3, 2));
}

TEST_F(Grid, EllipsisOnlyInTheRightmostSixteenPixels) {
    const int right = 256;
    // With the right edge at 256 the button covers x = 240 to 255. The edge is exclusive, so 240
    // is the last hit on the left and 239 the first miss.
    for (auto [x, raised] : {std::pair{right - 1, true}, {right - 16, true}, {right - 17, false}, {200, false}}) {
        ellipsis.clear();
        MouseCell at{3, 2, x, 60, right, false};
        g.MouseDown(TMouseButton::mbLeft, 0, at);
        g.MouseUp(TMouseButton::mbLeft, 0, at);
        EXPECT_EQ(!ellipsis.empty(), raised) << x;
    }
}

TEST_F(Grid, RightClickWithMenuPopsUpAndTogglesCheck) {
    hooks.hasMenu = true;
    // One right click does two things in a check-box cell: it opens the menu and toggles the
    // check.
    g.MouseDown(TMouseButton::mbRight, 0, At(1, 4));
    g.MouseUp(TMouseButton::mbRight, 0, At(1, 4));
    EXPECT_EQ(hooks.popups, 1);
    EXPECT_TRUE(g.GetChecked(1, 4));
    g.MouseDown(TMouseButton::mbRight, 0, At(1, 0));
    g.MouseUp(TMouseButton::mbRight, 0, At(1, 0));
    EXPECT_EQ(hooks.popups, 1) << "no menu on the header";
}

TEST_F(Grid, DragStartsBeyondTenPixelsFromAPressOnASelectedRow) {
    g.SetMultiSelect(true);
    // The row is selected by a full click first; the drag needs a second press on a row that is
    // already selected.
    Click(3);
    g.MouseDown(TMouseButton::mbLeft, 0, At(0, 3));
    // The press was at (30, 84). This point is 5 across and 10 down, more than 10 in a straight
    // line, and still starts nothing: the two offsets are not combined. One more pixel down starts
    // the drag.
    g.MouseMove(ssLeft, 35, 3 * 24 + 12 + 10);
    EXPECT_EQ(hooks.drags, 0);
    g.MouseMove(ssLeft, 35, 3 * 24 + 12 + 11);
    EXPECT_EQ(hooks.drags, 1);
    g.MouseMove(ssLeft, 35, 3 * 24 + 12 + 40);
    EXPECT_EQ(hooks.drags, 1) << "the start point is forgotten";
}

TEST_F(Grid, HeaderClickDirections) {
    std::vector<std::string> seqs;
    // Only the direction is recorded; the column is checked later through the sort options.
    g.OnSort = [&](const std::string& seq, int) { seqs.push_back(seq); };
    g.HeaderClick(0, false);  // the sort column, ascending: descending
    g.HeaderClick(0, false);
    // Going to another column starts ascending again, whatever the direction of the column before.
    g.HeaderClick(2, false);
    g.HeaderClick(2, true);
    EXPECT_EQ(seqs, (std::vector<std::string>{"Descending", "Ascending", "Ascending", "Descending"}));
    g.SortOptions().CanSort = false;
    g.HeaderClick(3, false);
    EXPECT_EQ(g.SortOptions().SortCol, 2);
    // The stored direction is ascending here, although the last sequence handed to the handler was
    // "Descending".
    EXPECT_EQ(g.SortOptions().SortDirection, TSortDirection::sdAscending);
}

// Every character is 7 pixels wide, lines 12 high.
TextMeasure FixedMeasure() {
    // A fixed measure makes the expected positions plain arithmetic, independent of the fonts on
    // the machine.
    return {[](const TFont&, const std::string& s) { return static_cast<int>(s.size()) * 7; },
            [](const TFont&) { return 12; }};
}

// "Construction" needs 12 * 7 = 84 pixels, so it fits in 84 but not in 83, where nine letters and
// two dots take 77. At 5 pixels the result stops at "C..", three characters counting the dots,
// though it needs 21. "Ab" is shorter than that and is never cut.
TEST(SortGridCaption, ElisionKeepsAtLeastThreeCharacters) {
    struct Case { std::string caption; int width; std::string want; } cases[] = {
        {"Name", 40, "Name"},
        {"Construction", 84, "Construction"},
        {"Construction", 83, "Construct.."},
        {"Construction", 40, "Con.."},
        {"Construction", 5, "C.."},
        {"Ab", 3, "Ab"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SortGridCore::ElideCaption(c.caption, c.width, {}, FixedMeasure()), c.want) << c.width;
}

TEST_F(Grid, LayoutOfCells) {
    g.SetMultiSelect(true);
    g.SetCells(0, 0, "Name");
    g.SetRowHeights(0, 24);
    Click(2);
    const TextMeasure m = FixedMeasure();
    // Selected rows are highlighted, others not.
    EXPECT_EQ(g.LayoutCell(0, 2, {0, 48, 64, 72}, m).Background, clHighlight);
    EXPECT_EQ(g.LayoutCell(0, 3, {0, 72, 64, 96}, m).Background, clWindow);
    // The sort column's header moves right for the arrow.
    auto header = g.LayoutCell(0, 0, {0, 0, 64, 24}, m);
    // The text starts at the usual margin of 2 plus 11 for the arrow, which takes up x from 3 to
    // 11.
    EXPECT_EQ(header.TextX, 2 + 11);
    ASSERT_EQ(header.Pictures.size(), 1u);
    EXPECT_EQ(header.Pictures[0].Kind, CellPaint::Image::Up);
    EXPECT_EQ(header.Pictures[0].Rect, (TRect{3, 8, 11, 15}));
    // A check cell draws no text and a centred 10 x 10 picture.
    g.SetCells(1, 3, "true");
    auto check = g.LayoutCell(1, 3, {64, 72, 128, 96}, m);
    EXPECT_TRUE(check.Text.empty());
    ASSERT_EQ(check.Pictures.size(), 1u);
    EXPECT_EQ(check.Pictures[0].Kind, CellPaint::Image::Checked);
    // Centred in a cell of 64 by 24: 64 + (64 - 10) / 2 = 91 across and 72 + (24 - 10) / 2 = 79
    // down.
    EXPECT_EQ(check.Pictures[0].Rect, (TRect{91, 79, 101, 89}));
    // Right and middle alignment.
    g.SetAlignmentHorz(TAlignment::taRightJustify);
    g.SetAlignmentVert(TVertAlignment::taMiddle);
    auto cell = g.LayoutCell(0, 4, {0, 96, 64, 120}, m);
    // "Row 4" has five characters, 35 pixels, and the margin of 2 is kept on the right as well: 64
    // - 35 - 2 = 27.
    EXPECT_EQ(cell.TextX, 64 - 5 * 7 - 2);
    EXPECT_EQ(cell.TextY, 96 + (24 - 12) / 2);
    // Combo button in the current cell only; ellipsis in the current row but not the current cell.
    g.FocusCell(2, 2);
    EXPECT_EQ(g.LayoutCell(2, 2, {128, 48, 192, 72}, m).Pictures.size(), 1u);
    EXPECT_EQ(g.LayoutCell(3, 2, {192, 48, 256, 72}, m).Pictures.size(), 1u);
    EXPECT_EQ(g.LayoutCell(3, 3, {192, 72, 256, 96}, m).Pictures.size(), 0u);
    // Rows are blank inside the bulk bracket.
    g.BeginUpdate();
    EXPECT_TRUE(g.LayoutCell(0, 2, {0, 48, 64, 72}, m).Blank);
    // The header is still laid out inside the bracket; only data rows go blank.
    EXPECT_FALSE(g.LayoutCell(0, 0, {0, 0, 64, 24}, m).Blank);
    g.EndUpdate();
}

TEST_F(Grid, RowStyleFromTheCellPastTheLastColumn) {
    const TextMeasure m = FixedMeasure();
    // Blue text on black for column 0. Both colours differ from the row style below, so each check
    // shows which of the two styles won.
    g.ColumnStyles()[0] = {clBlue, clBlack, false, true, false, true};
    EXPECT_EQ(g.LayoutCell(0, 3, {0, 72, 64, 96}, m).Font.Color, clBlue) << "the column's style without a row style";
    // With four columns, column 4 lies just past the last one. Its text is the row's style and
    // overrides the column's.
    g.SetCells(4, 3, "clRed,1,0,0,clWhite");
    g.SetColCount(5);  // the style text moves out with the count
    g.SetColCount(4);
    // The count went up and down again, and the text is back in the cell just past the last
    // column.
    EXPECT_EQ(g.Cells(4, 3), "clRed,1,0,0,clWhite");
    const auto cell = g.LayoutCell(0, 3, {0, 72, 64, 96}, m);
    EXPECT_EQ(cell.Font.Color, clRed);
    EXPECT_TRUE(cell.Font.Bold);
    EXPECT_FALSE(cell.Font.Italic);
    EXPECT_EQ(cell.Background, clWhite);
    // Row 4 has no style text and keeps the column's background, so the style of row 3 works on
    // its own row only.
    EXPECT_EQ(g.LayoutCell(0, 4, {0, 96, 64, 120}, m).Background, clBlack);
}

// The fields are the font colour, then 1 or 0 for bold, italic and underline, then the background
// colour. A colour may be a name or a hexadecimal number after a dollar sign.
TEST(SortGridStyles, CommaTextOfFiveFields) {
    TFontSetting s;
    EXPECT_TRUE(s.SetCommaText("clRed,1,0,1,$00FF00"));
    EXPECT_EQ(s.FontColour, clRed);
    EXPECT_TRUE(s.Bold);
    EXPECT_FALSE(s.Italic);
    EXPECT_TRUE(s.Underline);
    EXPECT_EQ(s.BackgroundColour, 0x00FF00);
    EXPECT_TRUE(s.Present);
    TFontSetting bad;
    // Too few fields are refused, and so are five fields with an unknown colour name. Neither
    // attempt marks the style as present.
    EXPECT_FALSE(bad.SetCommaText("clRed,1,0"));
    EXPECT_FALSE(bad.SetCommaText("notacolour,1,0,1,clRed"));
    EXPECT_FALSE(bad.Present);
}

}  // namespace
}  // namespace zor
