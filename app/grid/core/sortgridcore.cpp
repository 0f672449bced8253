/*
 * Holds the texts, object pointers, sizes, styles and selections of a sortable grid and decides
 * what mouse and keys do to them; drawing and window work goes out through m_hooks, decisions of
 * the program come in through callbacks. Row 0 is the header, and a row of m_cells has one text
 * past the last column for the row's style. FocusCell moves the current cell after asking
 * SelectCell and derives m_selection from it and the anchor; m_selected and m_order hold the
 * separate multi-row selection. ApplyCounts keeps the parallel vectors in step. Between
 * BeginUpdate and EndUpdate, cell and size changes skip their repaints.
 */
#include "sortgridcore.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "platform/userinterface.h"
#include "gridsort.h"

namespace zor {

namespace {

// Cells and Rows return references, so an index out of range needs an object that outlives the
// call.
const std::string kEmpty;
const std::vector<std::string> kEmptyRow;

bool LessNoCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

// Code-point boundaries of a UTF-8 text, so that shortening never splits a character.
std::vector<std::string> SplitCharacters(const std::string& s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        // Bytes from 0x80 to 0xBF continue the character before them. For "é", stored as C3 A9, n
        // grows from 1 to 2 and both bytes go into one piece.
        size_t n = 1;
        while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

}  // namespace

// The counts must exist before the current cell is remembered, since remembering reads its text
// and ValidateCell later compares against it.
SortGridCore::SortGridCore() {
    ApplyCounts(5, 5);
    RememberCurrentCell();
}

// ---------------------------------------------------------------- cells, counts and sizes

void SortGridCore::ApplyCounts(int cols, int rows) {
    // The counts are set first because FitRow reads m_colCount. Growing fills new columns and rows
    // with the default sizes, while existing ones keep theirs; shrinking drops from the end, so a
    // caller that wants another row or column gone moves it there first.
    m_colCount = cols;
    m_rowCount = rows;
    m_cells.resize(rows);
    m_objects.resize(rows);
    for (int r = 0; r < rows; ++r) {
        FitRow(m_cells[r]);
        m_objects[r].resize(cols, nullptr);
    }
    m_colWidths.resize(cols, m_defaultColWidth);
    m_rowHeights.resize(rows, m_defaultRowHeight);
    m_colStyles.resize(cols);
    m_rowStyles.resize(rows);
    // The current cell and the range selection stay inside the grid.
    int lastRow = std::max(1, rows - 1);
    // lastRow is at least 1 even for a grid with a header alone, because std::clamp needs its
    // lower bound not to exceed the upper one. m_row may then be 1 without such a row existing,
    // which Cells answers with an empty text.
    m_col = std::clamp(m_col, 0, cols - 1);
    m_row = std::clamp(m_row, 1, lastRow);
    m_anchorCol = std::clamp(m_anchorCol, 0, cols - 1);
    m_anchorRow = std::clamp(m_anchorRow, 1, lastRow);
    // The selection is recomputed from the current cell and the anchor, not clamped by itself.
    // MoveRow and MoveColumn rely on this and call ApplyCounts with unchanged counts after they
    // adjust those two.
    m_selection = {std::min(m_col, m_anchorCol), std::min(m_row, m_anchorRow), std::max(m_col, m_anchorCol),
                   std::max(m_row, m_anchorRow)};
    if (m_options & goRowSelect) {
        m_selection.Left = 0;
        m_selection.Right = cols - 1;
    }
}

// Brings a row to m_colCount texts plus the style text. Growing from 3 to 5 columns moves the
// style from index 3 to index 5; shrinking from 5 to 3 drops the texts at 3 and 4 and puts the
// style at 3. A row without texts gets an empty style.
void SortGridCore::FitRow(std::vector<std::string>& cells) const {
    // The text one column past the last (a row's style) stays in its place when the count changes.
    if (cells.size() == static_cast<size_t>(m_colCount) + 1) return;
    std::string style = cells.empty() ? std::string() : std::move(cells.back());
    cells.resize(m_colCount);
    cells.push_back(std::move(style));
}

// Counts below 1 become 1. During an update just the data is resized; EndUpdate makes up for the
// layout call and the size notification.
void SortGridCore::SetRowCount(int count) {
    count = std::max(1, count);
    if (count == m_rowCount) return;
    int oldCols = m_colCount, oldRows = m_rowCount;
    ApplyCounts(m_colCount, count);
    if (m_updating) return;
    m_hooks->LayoutChanged();
    SizeChanged(oldCols, oldRows);
}

void SortGridCore::SetColCount(int count) {
    count = std::max(1, count);
    if (count == m_colCount) return;
    int oldCols = m_colCount, oldRows = m_rowCount;
    ApplyCounts(count, m_rowCount);
    if (m_updating) return;
    m_hooks->LayoutChanged();
    SizeChanged(oldCols, oldRows);
}

// With UpdateOnSizeChange on, the sort passes through BeginUpdate and EndUpdate and so comes back
// here once more. BeginUpdate has switched the option off by then, which ends the recursion;
// OnSizeChanged is then called for the inner pass too, with the current counts as the old ones.
void SortGridCore::SizeChanged(int oldColCount, int oldRowCount) {
    SetModified(true);
    if (m_sortOptions.UpdateOnSizeChange) SortByColumn(m_sortOptions.SortCol);
    m_colStyles.resize(m_colCount);
    m_rowStyles.resize(m_rowCount);
    if (m_rowCount < 2) UI().MessageDlg("", "Rowsize too small", MsgDlgType::Custom, mbOK);
    if (OnSizeChanged) OnSizeChanged(oldColCount, oldRowCount);
}

// The column test uses > and not >= so that col == m_colCount reaches the row's style text. The
// reference points into the grid, so copy the text before changing cells or counts.
const std::string& SortGridCore::Cells(int col, int row) const {
    if (row < 0 || row >= m_rowCount || col < 0 || col > m_colCount) return kEmpty;
    return m_cells[row][col];
}

// Indexes out of range are ignored, unlike in SetCol and SetRow, which throw. An equal text
// returns early and causes no repaint. This does not touch the modified flag; SetEditText does
// that for edits.
void SortGridCore::SetCells(int col, int row, std::string text) {
    if (row < 0 || row >= m_rowCount || col < 0 || col > m_colCount) return;
    auto& cell = m_cells[row][col];
    if (cell == text) return;
    cell = std::move(text);
    if (!m_updating) m_hooks->InvalidateRow(row);
}

void* SortGridCore::Objects(int col, int row) const {
    if (row < 0 || row >= m_rowCount || col < 0 || col >= m_colCount) return nullptr;
    return m_objects[row][col];
}

// There is no object slot for the style column, hence >= here. The pointer is stored as it is, and
// sorting, filtering and moving carry it along with its row's texts.
void SortGridCore::SetObjects(int col, int row, void* object) {
    if (row < 0 || row >= m_rowCount || col < 0 || col >= m_colCount) return;
    m_objects[row][col] = object;
}

// The returned row has m_colCount + 1 entries: the last one is the style text, not a cell.
const std::vector<std::string>& SortGridCore::Rows(int row) const {
    if (row < 0 || row >= m_rowCount) return kEmptyRow;
    return m_cells[row];
}

int SortGridCore::ColWidths(int col) const {
    return col >= 0 && col < m_colCount ? m_colWidths[col] : m_defaultColWidth;
}

// Negative widths are accepted, and HideRange uses -1 to hide a column. OnColumnWidthsChanged is
// not called for changes made during an update.
void SortGridCore::SetColWidths(int col, int width) {
    if (col < 0 || col >= m_colCount || m_colWidths[col] == width) return;
    m_colWidths[col] = width;
    if (m_updating) return;
    m_hooks->LayoutChanged();
    if (OnColumnWidthsChanged) OnColumnWidthsChanged();
}

int SortGridCore::RowHeights(int row) const {
    return row >= 0 && row < m_rowCount ? m_rowHeights[row] : m_defaultRowHeight;
}

void SortGridCore::SetRowHeights(int row, int height) {
    if (row < 0 || row >= m_rowCount || m_rowHeights[row] == height) return;
    m_rowHeights[row] = height;
    if (m_updating) return;
    m_hooks->LayoutChanged();
    if (OnRowHeightsChanged) OnRowHeightsChanged();
}

// Overwrites the widths of existing columns too, including those of hidden ones, which become
// visible again.
void SortGridCore::SetDefaultColWidth(int width) {
    m_defaultColWidth = width;
    std::fill(m_colWidths.begin(), m_colWidths.end(), width);
    if (!m_updating) m_hooks->LayoutChanged();
}

void SortGridCore::SetDefaultRowHeight(int height) {
    m_defaultRowHeight = height;
    std::fill(m_rowHeights.begin(), m_rowHeights.end(), height);
    if (!m_updating) m_hooks->LayoutChanged();
}

// ---------------------------------------------------------------- current cell and base selection

void SortGridCore::SetCurrentDirect(int col, int row) {
    m_col = col;
    m_row = row;
}

void SortGridCore::SetCol(int col) {
    if (col < 0 || col >= m_colCount) throw EGridError("Grid index out of range");
    if (col != m_col) FocusCell(col, m_row);
}

// Row 0 cannot become the current row: anything below FixedRows() throws, as does a row past the
// end. FocusCell may still refuse the move, so m_row can be unchanged after the call.
void SortGridCore::SetRow(int row) {
    if (row < FixedRows() || row >= m_rowCount) throw EGridError("Grid index out of range");
    if (row != m_row) FocusCell(m_col, row);
}

// Order matters here. SelectCell may veto, so nothing moves before it agrees. Click comes after
// the move but still validates the cell that was left, because m_remembered holds that one until
// ValidateCell replaces it with the new position. Returns false on a veto.
bool SortGridCore::FocusCell(int col, int row, bool moveAnchor) {
    if (col < 0 || col >= m_colCount || row < FixedRows() || row >= m_rowCount)
        throw EGridError("Grid index out of range");
    if (!SelectCell(col, row)) return false;
    SetCurrentDirect(col, row);
    // Without range selection the anchor follows the current cell whatever moveAnchor says, so the
    // selection shrinks to one cell, or to one row with goRowSelect.
    if (moveAnchor || !(m_options & goRangeSelect)) {
        m_anchorCol = col;
        m_anchorRow = row;
    }
    m_selection = {std::min(m_col, m_anchorCol), std::min(m_row, m_anchorRow), std::max(m_col, m_anchorCol),
                   std::max(m_row, m_anchorRow)};
    if (m_options & goRowSelect) {
        m_selection.Left = 0;
        m_selection.Right = m_colCount - 1;
    }
    if (!m_updating) m_hooks->InvalidateGrid();
    Click();
    m_hooks->CurrentCellMoved(true);
    return true;
}

// Extends the range while the current cell stays put. With the current cell in row 3 and the
// anchor moved to row 6, m_selection covers rows 3 to 6. SelectCell and Click are not called on
// this path. The upper row bound cannot fall below FixedRows(), which keeps std::clamp valid for a
// grid with a header alone.
void SortGridCore::MoveAnchor(int col, int row) {
    col = std::clamp(col, 0, m_colCount - 1);
    row = std::clamp(row, FixedRows(), std::max(FixedRows(), m_rowCount - 1));
    if (!(m_options & goRangeSelect)) {
        FocusCell(col, row);
        return;
    }
    m_anchorCol = col;
    m_anchorRow = row;
    m_selection = {std::min(m_col, col), std::min(m_row, row), std::max(m_col, col), std::max(m_row, row)};
    if (m_options & goRowSelect) {
        m_selection.Left = 0;
        m_selection.Right = m_colCount - 1;
    }
    if (!m_updating) m_hooks->InvalidateGrid();
    m_hooks->ScrollToCell(col, row);
}

// Switching goRowSelect on widens the present selection to full rows. Switching it off leaves the
// wide selection until the next move recomputes it.
void SortGridCore::SetOptions(TGridOptions options) {
    if (options == m_options) return;
    m_options = options;
    if (m_options & goRowSelect) {
        m_selection.Left = 0;
        m_selection.Right = m_colCount - 1;
    }
    if (!m_updating) m_hooks->InvalidateGrid();
}

// Without a handler the move is allowed; a handler vetoes by clearing the flag.
bool SortGridCore::BaseSelectCell(int col, int row) {
    bool canSelect = true;
    if (OnSelectCell) OnSelectCell(col, row, canSelect);
    return canSelect;
}

void SortGridCore::Click() {
    if (m_hasFocus) ValidateCell();
    if (OnClick) OnClick();
}

// ---------------------------------------------------------------- published properties

void SortGridCore::SetMultiSelect(bool on) {
    // Multi-row selection works on whole rows, so it switches goRowSelect on. Switching it off
    // leaves that option as it is.
    m_multiSelect = on;
    if (on) SetOptions(m_options | goRowSelect);
}

void SortGridCore::SetAlignmentHorz(TAlignment a) {
    m_alignHorz = a;
    m_hooks->InvalidateGrid();
}

void SortGridCore::SetAlignmentVert(TVertAlignment a) {
    m_alignVert = a;
    m_hooks->InvalidateGrid();
}

void SortGridCore::SetBevelStyle(TCellBevelStyle b) {
    m_bevel = b;
    m_hooks->InvalidateGrid();
}

void SortGridCore::SetUserSettings(const std::vector<std::string>& settings) {
    m_userSettings = settings;
    SetModified(true);
}

// Moves the current cell straight to row 1, without SelectCell and without validation. The rows
// keep their data; LayoutCell paints them blank while the flag is set.
void SortGridCore::SetHideRows(bool on) {
    m_hideRows = on;
    if (m_rowCount > 1) SetCurrentDirect(m_col, 1);
    m_hooks->InvalidateGrid();
}

void SortGridCore::SetFont(const TFont& font) {
    m_font = font;
    m_hooks->LayoutChanged();
}

// ---------------------------------------------------------------- the multi-row selection

bool SortGridCore::IsRowSelected(int row) const {
    // Relies on m_selected being sorted and free of duplicates, so anything that adds a row must
    // insert it at its lower_bound or rebuild the list in ascending order. m_order holds the same
    // rows in the order they were picked; its first slot is the anchor and may be -1 for none.
    return std::binary_search(m_selected.begin(), m_selected.end(), row);
}

void SortGridCore::InvalidateRow(int row) const {
    if (!m_updating) m_hooks->InvalidateRow(row);
}

// goRangeSelect is dropped first, since LayoutCell would otherwise highlight the rows of
// m_selection as well. OnRowSelected is called even when the row already had the wanted state.
void SortGridCore::SelectRow(int row, bool select) {
    SetOptions(m_options & ~goRangeSelect);
    auto it = std::lower_bound(m_selected.begin(), m_selected.end(), row);
    bool present = it != m_selected.end() && *it == row;
    if (select && !present) {
        m_selected.insert(it, row);
        m_order.push_back(row);
    } else if (!select && present) {
        RemoveFromSelection(row);
    }
    if (OnRowSelected) OnRowSelected();
    InvalidateRow(row);
}

// Counts the range while goRangeSelect is on: rows 3 to 6 give 6 - 3 + 1 = 4. The result is at
// least 1, so it does not tell whether the multi-row selection is empty.
int SortGridCore::SelectedCount() const {
    int count = (m_options & goRangeSelect) ? m_selection.Bottom - m_selection.Top + 1
                                            : static_cast<int>(m_selected.size());
    return std::max(1, count);
}

// m_order gets -1 in place of the anchor rather than becoming empty, because KeyDown and
// RemoveFromSelection treat its first entry as the anchor slot.
void SortGridCore::ClearSelection() {
    if (!m_updating) m_hooks->InvalidateGrid();
    m_selected.clear();
    m_order.assign(1, -1);
}

// The index counts in ascending row order, not in the order of picking. The row number is copied
// first, as removal changes the list it comes from.
void SortGridCore::RemoveSelectedEntry(int index) {
    if (index < 0 || index >= static_cast<int>(m_selected.size())) return;
    const int row = m_selected[index];
    RemoveFromSelection(row);
    InvalidateRow(row);
}

// Removing a later row closes the gap, removing the anchor blanks its slot: from {3, 7, 5},
// removing 7 gives {3, 5} and removing 3 gives {-1, 7, 5}.
void SortGridCore::RemoveFromSelection(int row) {
    auto it = std::lower_bound(m_selected.begin(), m_selected.end(), row);
    if (it != m_selected.end() && *it == row) m_selected.erase(it);
    // The anchor slot stays, emptied.
    auto pos = std::find(m_order.begin(), m_order.end(), row);
    if (pos == m_order.begin())
        *pos = -1;
    else if (pos != m_order.end())
        m_order.erase(pos);
}

void SortGridCore::MakeOnlySelected(int row) {
    m_selected.assign(1, row);
    m_order.assign(1, row);
}

// Turns the base range into the multi-row selection. The header is skipped, and the ascending loop
// gives m_selected its sorted order. When the range holds no data row, m_order still gets its
// empty anchor slot.
void SortGridCore::SetSelectionToRange() {
    m_selected.clear();
    m_order.clear();
    for (int r = std::max(FixedRows(), m_selection.Top); r <= m_selection.Bottom && r < m_rowCount; ++r) {
        m_selected.push_back(r);
        m_order.push_back(r);
    }
    if (m_order.empty()) m_order.push_back(-1);
    if (!m_updating) m_hooks->InvalidateGrid();
}

// ---------------------------------------------------------------- cell kinds

TGridDrawState SortGridCore::DrawState(int col, int row) const {
    TGridDrawState state = 0;
    if (m_hasFocus && col == m_col && row == m_row) state |= gdFocused;
    if (col >= m_selection.Left && col <= m_selection.Right && row >= m_selection.Top && row <= m_selection.Bottom)
        state |= gdSelected;
    return state;
}

// Decides what a cell looks like and whether it is a check box, a drop-down or an ellipsis cell.
// The grid's defaults go in first and the handler may then change any of them. Painting, clicks,
// the space key, SelectCell and column sizing ask here and store no answer, so the handler runs
// often.
void SortGridCore::GetCellFormat(int col, int row, TGridDrawState state, TFormatOptions& format, bool& checkBox,
                                 bool& comboBox, bool& ellipsis) const {
    format = TFormatOptions{};
    format.Brush.Color = row < FixedRows() ? clBtnFace : clWindow;
    format.Font = m_font;
    format.AlignmentHorz = m_alignHorz;
    format.AlignmentVert = m_alignVert;
    format.Bevel = m_bevel;
    switch (m_bevel) {
        case TCellBevelStyle::cbRaised:
            format.TopLeftColour = clBtnHighlight;
            format.BottomRightColour = clBtnShadow;
            break;
        case TCellBevelStyle::cbLowered:
            format.TopLeftColour = clBtnShadow;
            format.BottomRightColour = clBtnHighlight;
            break;
        case TCellBevelStyle::cbNone:
            format.TopLeftColour = clWindow;
            format.BottomRightColour = clWindow;
            break;
    }
    checkBox = comboBox = ellipsis = false;
    if (OnGetCellFormat) OnGetCellFormat(col, row, state, format, checkBox, comboBox, ellipsis);
}

// The text is the state: "true" is checked, anything else unchecked. A cell that the handler does
// not declare a check box reads as unchecked even if it says "true".
bool SortGridCore::GetChecked(int col, int row) const {
    TFormatOptions format;
    bool check, combo, ellipsis;
    GetCellFormat(col, row, DrawState(col, row), format, check, combo, ellipsis);
    return check && Cells(col, row) == "true";
}

// Unchecking writes an empty text, not "false". For a cell that is no check box nothing happens,
// not even the callback.
void SortGridCore::SetChecked(int col, int row, bool state) {
    TFormatOptions format;
    bool check, combo, ellipsis;
    GetCellFormat(col, row, DrawState(col, row), format, check, combo, ellipsis);
    if (!check) return;
    SetCells(col, row, state ? "true" : "");
    InvalidateRow(row);
    if (OnSetChecked) OnSetChecked(col, row, state);
}

// Decides whether a move may go ahead, with side effects. In editor mode a combo cell opens its
// list and a check box cell is refused, so the editor does not land on either. Outside editor mode
// just the OnSelectCell handler decides. FocusCell and GotoCell both stop when this returns false.
bool SortGridCore::SelectCell(int col, int row) {
    bool allowed;
    if (EditorMode()) {
        TFormatOptions format;
        bool check, combo, ellipsis;
        GetCellFormat(col, row, DrawState(col, row), format, check, combo, ellipsis);
        if (combo) {
            OpenComboList(col, row);
            // Tabbing across a combo cell goes on to the next column instead of stopping in it.
            if (m_tabDown && col < m_colCount - 2 && SelectCell(col + 1, row)) {
                // The current cell is placed here because this call returns false for the combo
                // cell, and FocusCell then leaves the position alone. If the next column is a
                // combo cell too, the recursive call returns false but may itself have moved one
                // column further.
                SetCurrentDirect(col + 1, m_row);
                m_hooks->CurrentCellMoved(true);
            }
        }
        allowed = !(combo || check) && BaseSelectCell(col, row);
    } else {
        allowed = BaseSelectCell(col, row);
    }
    // m_selectOnMove makes the row selection follow the current cell. ClearSelection is needed for
    // its repaint of the grid, which removes the highlight of rows selected before;
    // MakeOnlySelected then fills both lists.
    if (allowed && m_selectOnMove) {
        ClearSelection();
        MakeOnlySelected(row);
        if (OnRowSelected) OnRowSelected();
    }
    InvalidateRow(m_row);
    InvalidateRow(row);
    return allowed;
}

// Jumps to a cell and makes its row the single selected one. Indexes are clamped, not rejected.
// Unlike FocusCell it does not call Click, so the cell left behind is not validated here. The two
// LockPainting calls must stay paired, which is why the veto is asked before the first of them.
void SortGridCore::GotoCell(int col, int row, bool scrollIntoView) {
    if (m_rowCount < 2) return;
    col = std::clamp(col, 0, m_colCount - 1);
    row = std::clamp(row, 1, m_rowCount - 1);
    if (!SelectCell(col, row)) return;
    m_hooks->LockPainting(true);
    SetCurrentDirect(col, row);
    m_anchorCol = col;
    m_anchorRow = row;
    m_selection = {col, row, col, row};
    if (m_options & goRowSelect) {
        m_selection.Left = 0;
        m_selection.Right = m_colCount - 1;
    }
    MakeOnlySelected(row);
    if (!m_updating) m_hooks->InvalidateGrid();
    m_hooks->CurrentCellMoved(false);
    if (scrollIntoView) ScrollCellIntoView(col, row);
    m_hooks->LockPainting(false);
}

// ---------------------------------------------------------------- drop-down list

void SortGridCore::OpenComboList(int col, int row) {
    // The list opens for combo cells with a handler that supplies items. An empty list closes one
    // that is showing, without writing a value.
    TFormatOptions format;
    bool check, combo, ellipsis;
    GetCellFormat(col, row, DrawState(col, row), format, check, combo, ellipsis);
    if (!combo || !OnGetComboBox) return;
    std::vector<std::string> items;
    int width = 0, height = 0;
    bool sorted = true;
    OnGetComboBox(col, row, items, width, height, sorted);
    if (items.empty()) {
        if (m_combo.Visible) {
            m_combo.Visible = false;
            m_hooks->HideComboList();
        }
        return;
    }
    // The handler's flag starts as true, so it must clear it to keep its own order. The index is
    // looked up afterwards, since it has to match the sorted list.
    if (sorted) std::stable_sort(items.begin(), items.end(), LessNoCase);
    ComboListState list;
    list.Visible = true;
    list.Col = col;
    list.Row = row;
    list.Width = width;
    list.Height = height;
    const auto& text = Cells(col, row);
    auto found = std::find(items.begin(), items.end(), text);
    // A text that is not in the list selects item 0. The list is not empty at this point, so the
    // index is valid.
    list.ItemIndex = found == items.end() ? 0 : static_cast<int>(found - items.begin());
    list.Items = std::move(items);
    m_combo = std::move(list);
    m_hooks->ShowComboList();
}

void SortGridCore::SetComboItemIndex(int index) {
    if (index >= 0 && index < static_cast<int>(m_combo.Items.size())) m_combo.ItemIndex = index;
}

// Visible is cleared before the hook runs, so a call that comes back here from hiding the list
// returns at the first line. Col, row and text are copied out of m_combo because the callbacks
// below could open another list and replace it.
void SortGridCore::CloseComboList(bool commit) {
    if (!m_combo.Visible) return;
    m_combo.Visible = false;
    m_hooks->HideComboList();
    if (!commit || m_combo.ItemIndex < 0 || m_combo.ItemIndex >= static_cast<int>(m_combo.Items.size())) return;
    const std::string text = m_combo.Items[m_combo.ItemIndex];
    int col = m_combo.Col, row = m_combo.Row;
    SetCells(col, row, text);
    if (!m_updating) m_hooks->InvalidateColumn(col);
    m_hooks->TakeFocus();
    if (OnSetComboBox) OnSetComboBox(col, row, text);
}

// A width or height given by the handler wins. Otherwise 20 items of 18 pixels give min(20, 15) *
// 18 + 5 = 275, and 4 items give 77.
std::pair<int, int> SortGridCore::ComboListSize(int cellWidth) const {
    int count = static_cast<int>(m_combo.Items.size());
    int itemHeight = m_hooks->ListItemHeight();
    int width = m_combo.Width > 0 ? m_combo.Width : cellWidth + 1;
    // Long lists show 15 items and scroll.
    int height = m_combo.Height > 0 ? m_combo.Height : std::min(count, 15) * itemHeight + 5;
    return {width, height};
}

// ---------------------------------------------------------------- editing and validation

void SortGridCore::SetModified(bool on) {
    // OnModified is called whenever the flag is set, even if it was set before, but not when it is
    // cleared.
    m_modified = on;
    if (on && OnModified) OnModified();
}

void SortGridCore::SetEditText(int col, int row, const std::string& text) {
    // The comparison must come before SetCells, after which the texts would be equal.
    // OnSetEditText is called even when nothing changed.
    if (text != Cells(col, row)) SetModified(true);
    SetCells(col, row, text);
    if (OnSetEditText) OnSetEditText(col, row, text);
}

// Takes the state that ValidateCell compares with and goes back to: position, text and the
// modified flag from before the edit.
void SortGridCore::RememberCurrentCell() {
    m_remembered = {m_col, m_row, Cells(m_col, m_row), m_modified};
}

void SortGridCore::DoEnter() {
    RememberCurrentCell();
    m_hasFocus = true;
}

void SortGridCore::DoExit() {
    // Click comes while m_hasFocus is still set, since it validates the cell just when the grid
    // has the focus. Swapped, the last edit would leave without validation.
    Click();
    m_hasFocus = false;
}

void SortGridCore::ValidateCell() {
    // Works on a copy, because a handler that moves the current cell can replace m_remembered in
    // the middle of this.
    const Remembered old = m_remembered;
    const std::string current = Cells(old.Col, old.Row);
    if (current != old.Text) {
        std::string newValue = current;
        bool valid = true;
        if (OnCellValidate) OnCellValidate(old.Col, old.Row, old.Text, newValue, valid);
        if (valid) {
            if (newValue != current) SetCells(old.Col, old.Row, newValue);
        } else {
            // A rejected edit goes back to the old text, unless the handler supplied a
            // replacement. Old "5", typed "x", rejected: the cell holds "5" again. If the handler
            // also set newValue to "0", it holds "0". The modified flag returns to its remembered
            // state in both cases.
            SetCells(old.Col, old.Row, newValue != current ? newValue : old.Text);
            SetModified(old.Modified);
        }
    }
    RememberCurrentCell();
}

// ---------------------------------------------------------------- bulk updates

void SortGridCore::BeginUpdate() {
    // Nested calls are not counted: a second BeginUpdate adds no level, and the first EndUpdate
    // ends the update. Code that may run inside an update checks m_updating first, as SetFiltered
    // does.
    if (!m_updating) {
        // Saved only by the opening call: a second one would save the switched-off value.
        m_savedUpdateOnSizeChange = m_sortOptions.UpdateOnSizeChange;
        m_sortOptions.UpdateOnSizeChange = false;
        m_updating = true;
        m_hooks->SetBusyCursor(true);
        m_hooks->LockPainting(true);
    }
    m_enabled = false;
    m_hooks->EnabledChanged(false);
    if (OnBeginUpdate) OnBeginUpdate();
}

void SortGridCore::EndUpdate() {
    const bool wasUpdating = m_updating;
    // The flag goes down first so that the calls below take effect. UpdateOnSizeChange is restored
    // after SizeChanged: at the end of a sort it would otherwise start the next sort from here.
    // SizeChanged also sets the modified flag, which SetFiltered therefore restores for itself.
    m_updating = false;
    m_hooks->LayoutChanged();
    SizeChanged(m_colCount, m_rowCount);
    m_hooks->InvalidateGrid();
    if (wasUpdating) m_hooks->LockPainting(false);
    m_enabled = true;
    m_hooks->EnabledChanged(true);
    if (wasUpdating) {
        m_hooks->SetBusyCursor(false);
        m_sortOptions.UpdateOnSizeChange = m_savedUpdateOnSizeChange;
    }
    if (OnEndUpdate) OnEndUpdate();
}

// ---------------------------------------------------------------- mouse

void SortGridCore::MoveCurrentKeepingSelection(int col, int row) {
    // With m_selectOnMove off, SelectCell leaves m_selected alone while the current cell moves.
    // The old value is put back because KeyDown and KeyUp control it. The move can be vetoed, so
    // MouseDown compares m_row afterwards.
    bool saved = m_selectOnMove;
    m_selectOnMove = false;
    if (col != m_col || row != m_row) FocusCell(col, row);
    m_selectOnMove = saved;
}

void SortGridCore::MouseDown(TMouseButton button, TShiftState shift, const MouseCell& at) {
    // An open list is committed before anything else, while the cell it belongs to is still
    // recorded and before the press changes the current cell.
    CloseComboList(true);
    m_mouseDownCol = at.Col;
    m_mouseDownRow = at.Row;
    const bool rowSelecting = m_multiSelect && !EditorMode() && at.Row >= FixedRows() && at.Row < m_rowCount;
    if (rowSelecting) {
        const bool plainLeft = button == TMouseButton::mbLeft && !(shift & (ssShift | ssCtrl | ssAlt));
        // A plain press on an unselected row selects it at once. A press on a selected row changes
        // nothing yet and remembers the spot, so several selected rows can be dragged together;
        // without a drag, MouseUp reduces the selection to the one row.
        if (plainLeft && !IsRowSelected(at.Row)) {
            SetOptions(m_options & ~goRangeSelect);
            MoveCurrentKeepingSelection(m_col, at.Row);
            if (m_row == at.Row) {
                MakeOnlySelected(at.Row);
                if (!m_updating) m_hooks->InvalidateGrid();
                if (OnRowSelected) OnRowSelected();
            }
        } else if (IsRowSelected(at.Row)) {
            m_dragStart = std::make_pair(at.X, at.Y);
        }
    }
    const bool shiftLeftRange = button == TMouseButton::mbLeft && (shift & ssShift) && (m_options & goRangeSelect);
    // With multi-selection, MouseDown and MouseUp move the current cell by themselves, so the
    // plain cell handling below is left for the other cases: no multi-selection, Shift extending a
    // range, or an active editor.
    const bool baseHandles = !m_multiSelect || shiftLeftRange || EditorMode() || at.Row == 0;
    if (!baseHandles || button != TMouseButton::mbLeft) return;
    // The base grid: a press on a data cell moves the current cell, with Shift extends the range.
    if (at.Row >= FixedRows() && at.Row < m_rowCount && at.Col >= 0 && at.Col < m_colCount) {
        if ((shift & ssShift) && (m_options & goRangeSelect))
            MoveAnchor(at.Col, at.Row);
        else
            FocusCell(at.Col, at.Row);
    }
}

void SortGridCore::MouseMove(TShiftState buttons, int x, int y) {
    // A drag needs the left button alone, and more than 10 pixels on one axis: pressed at x = 100,
    // 110 is still a click and 111 starts the drag. The start point is reset before the hook, so
    // one press starts at most one drag.
    if (!m_dragStart || (buttons & (ssLeft | ssRight | ssMiddle)) != ssLeft) return;
    if (std::abs(x - m_dragStart->first) > 10 || std::abs(y - m_dragStart->second) > 10) {
        m_dragStart.reset();
        m_hooks->StartDrag();
    }
}

void SortGridCore::ActOnCell(int col, int row, bool fromSpace, int x, int cellRight) {
    TFormatOptions format;
    bool check, combo, ellipsis;
    // The kinds are tested in a fixed order, so a cell declared both check box and combo acts as a
    // check box. An ellipsis cell reacts within its rightmost 16 pixels, the width of its picture:
    // with the right edge at 200, from x = 184. The space key needs no position.
    GetCellFormat(col, row, DrawState(col, row), format, check, combo, ellipsis);
    if (check)
        SetChecked(col, row, !GetChecked(col, row));
    else if (combo)
        OpenComboList(col, row);
    else if (ellipsis && (fromSpace || x >= cellRight - 16) && OnSetEllipsis)
        OnSetEllipsis(col, row);
}

void SortGridCore::MouseUp(TMouseButton button, TShiftState shift, const MouseCell& at) {
    // Ends a pending drag start, so moves after the release start nothing. The cell action and the
    // header sort both require press and release on the same cell, and the border flag keeps a
    // column resize from sorting.
    m_dragStart.reset();
    m_hooks->TakeFocus();
    if (OnMouseUp) OnMouseUp(button, shift, at.X, at.Y);
    const bool dataCell = at.Row >= FixedRows() && at.Row < m_rowCount && at.Col >= 0 && at.Col < m_colCount;
    if (button == TMouseButton::mbRight && at.Row != 0 && m_hooks->HasPopupMenu()) m_hooks->PopupMenu(at.X, at.Y);
    if (dataCell && at.Col == m_mouseDownCol && at.Row == m_mouseDownRow) ActOnCell(at.Col, at.Row, false, at.X, at.CellRight);
    if (at.Row == 0 && m_mouseDownRow == 0 && at.Col == m_mouseDownCol && at.Col >= 0 && !at.OnColumnBorder) {
        HeaderClick(at.Col, button == TMouseButton::mbRight);
        return;
    }
    if (!dataCell || m_mouseDownRow < FixedRows() || button != TMouseButton::mbLeft || !m_multiSelect || EditorMode())
        return;
    const int row = at.Row;
    // Ctrl toggles a row, Shift takes over the range that MouseDown extended, and a plain click
    // reduces the selection to this row. Ctrl does not remove the last selected row.
    if (shift & ssCtrl) {
        if (!IsRowSelected(row)) {
            m_selected.insert(std::lower_bound(m_selected.begin(), m_selected.end(), row), row);
            m_order.push_back(row);
            MoveCurrentKeepingSelection(m_col, row);
        } else if (m_selected.size() > 1) {
            RemoveFromSelection(row);
            // After a removal the current cell goes to the row picked most recently: from {3, 7},
            // removing 7 moves it to row 3. The range check is needed because an emptied anchor
            // slot holds -1.
            int last = m_order.back();
            if (last >= FixedRows() && last < m_rowCount) MoveCurrentKeepingSelection(m_col, last);
        }
        SetOptions(m_options & ~goRangeSelect);
    } else if (shift & ssShift) {
        SetSelectionToRange();
    } else {
        SetOptions(m_options & ~goRangeSelect);
        MoveCurrentKeepingSelection(m_col, row);
        MakeOnlySelected(row);
    }
    if (!m_updating) m_hooks->InvalidateGrid();
    if (OnRowSelected) OnRowSelected();
}

void SortGridCore::DblClick(TMouseButton button, const MouseCell& at, bool nearHeaderEdge, int edgeCol) {
    if (button != TMouseButton::mbLeft) return;
    if (at.Row == 0 && nearHeaderEdge && edgeCol >= 0) AutoSizeColumn(edgeCol, true);
    if (OnDblClick) OnDblClick();
}

// ---------------------------------------------------------------- keyboard

void SortGridCore::KeyDown(int key, TShiftState shift) {
    // SelectCell reads m_tabDown to pass over combo cells, and KeyUp clears it. Return validates
    // at once, without waiting for a move.
    if (key == VK_TAB) m_tabDown = true;
    if (key == VK_RETURN) ValidateCell();
    if (m_multiSelect && !EditorMode()) {
        // Selecting on a move is allowed for plain navigation keys alone. Pressing Shift clears
        // the row selection and turns on range selection; arrow keys then move the anchor, and
        // releasing Shift turns the range into selected rows. Starting in row 3, Shift with two
        // presses of Down ends with rows 3, 4 and 5.
        m_selectOnMove = false;
        if (key == VK_SHIFT) {
            SetOptions(m_options | goRangeSelect);
            ClearSelection();
        } else if (shift & ssShift) {
            if (m_order.empty()) m_order.push_back(-1);
            m_order[0] = m_row;
        }
        if (IsNavigationKey(key) && !(shift & ssShift)) m_selectOnMove = true;
    }
    // Ctrl with Insert or Delete works on the current row, with Shift as well on the current
    // column. The last column and the last data row are not deleted. The key counts as handled
    // even then.
    if (m_extendedKeys && !EditorMode() && (shift & ssCtrl) && (key == VK_INSERT || key == VK_DELETE)) {
        const bool columns = (shift & ssShift) != 0;
        if (key == VK_INSERT && columns)
            InsertColumn(m_col);
        else if (key == VK_INSERT)
            InsertRow(m_row);
        else if (columns && m_colCount > 1)
            DeleteColumn(m_col);
        else if (!columns && m_rowCount > 2)
            DeleteRow(m_row);
        return;
    }
    if (!IsNavigationKey(key) && !(key == VK_TAB && (m_options & goTabs))) return;
    // The base grid's navigation: Shift with range selection moves the anchor, otherwise the current cell.
    const bool extend = (shift & ssShift) && (m_options & goRangeSelect);
    // The switch below computes a raw target that may lie outside the grid; the clamps after it
    // bring it back. Up in row 1 thus stays in row 1.
    int col = extend ? m_anchorCol : m_col;
    int row = extend ? m_anchorRow : m_row;
    const bool rowSelect = (m_options & goRowSelect) != 0;
    switch (key) {
        case VK_UP: --row; break;
        case VK_DOWN: ++row; break;
        case VK_LEFT: if (!rowSelect) --col; break;
        case VK_RIGHT: if (!rowSelect) ++col; break;
        case VK_PRIOR: row -= m_visibleRows; break;
        case VK_NEXT: row += m_visibleRows; break;
        case VK_HOME: if (rowSelect || (shift & ssCtrl)) row = 1; else col = 0; break;
        case VK_END: if (rowSelect || (shift & ssCtrl)) row = m_rowCount - 1; else col = m_colCount - 1; break;
        case VK_TAB:
            // Tab runs on across row ends: with 4 columns, column 3 of row 2 leads to column 0 of
            // row 3. In the last row the clamp holds the row, so the current cell goes back to
            // column 0 of that row.
            if (shift & ssShift) {
                if (--col < 0) { col = m_colCount - 1; --row; }
            } else if (++col >= m_colCount) {
                col = 0;
                ++row;
            }
            break;
        default: break;
    }
    // Without a data row there is no target, and the row clamp below would have its bounds the
    // wrong way round.
    if (m_rowCount < 2) return;
    col = std::clamp(col, 0, m_colCount - 1);
    row = std::clamp(row, 1, m_rowCount - 1);
    if (extend)
        MoveAnchor(col, row);
    else if (col != m_col || row != m_row)
        FocusCell(col, row);
}

void SortGridCore::KeyUp(int key, TShiftState shift) {
    if (key == VK_TAB) m_tabDown = false;
    if (m_multiSelect && !EditorMode()) {
        // Selecting on a move is on again between key presses, so a FocusCell from the program
        // selects its row. When Shift is released, the range is taken over if no rows are selected
        // yet, which is the state KeyDown left.
        m_selectOnMove = true;
        if (key == VK_SHIFT) {
            if (m_selected.empty()) SetSelectionToRange();
        } else if (IsNavigationKey(key) && !(shift & ssShift)) {
            SetSelectionToRange();
            SetOptions(m_options & ~goRangeSelect);
        }
        if (OnRowSelected) OnRowSelected();
    }
    // The zeros are placeholders: fromSpace makes ActOnCell ignore the position.
    if (key == VK_SPACE && m_rowCount > 1) ActOnCell(m_col, m_row, true, 0, 0);
}

// Letters a to z come back in upper case when no editor is active, and the search compares in
// upper case. Control characters and characters typed in the editor pass unchanged.
char SortGridCore::KeyPress(char ch) {
    if (EditorMode()) return ch;
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    if (static_cast<unsigned char>(ch) < 32 || m_rowCount < 2) return ch;
    // The next row whose sort-column text starts with the character, wrapping round to the top.
    const int col = m_sortOptions.SortCol;
    auto starts = [&](int row) {
        const auto& text = Cells(col, row);
        return !text.empty() && std::toupper(static_cast<unsigned char>(text[0])) == static_cast<unsigned char>(ch);
    };
    for (int step = 1; step < m_rowCount; ++step) {
        // Runs through rows 1 to m_rowCount - 1 and skips the header. With 5 rows and the current
        // row 4, step 1 gives (4 - 1 + 1) % 4 + 1 = 1. The last step reaches the current row
        // itself, so a lone match is found too.
        const int row = (m_row - 1 + step) % (m_rowCount - 1) + 1;
        if (starts(row)) {
            GotoCell(col, row, true);
            break;
        }
    }
    return ch;
}

// ---------------------------------------------------------------- painting

std::string SortGridCore::ElideCaption(const std::string& caption, int width, const TFont& font,
                                       const TextMeasure& measure) {
    if (measure.Width(font, caption) <= width) return caption;
    auto chars = SplitCharacters(caption);
    // Captions of one or two characters are returned whole even if they are too wide. For longer
    // ones two characters make room for the dots, "Customer" becoming "Custom..", and then one
    // more goes at a time until the text fits or one character is left.
    if (chars.size() < 3) return caption;
    chars.resize(chars.size() - 2);
    auto join = [&] {
        std::string s;
        for (const auto& c : chars) s += c;
        return s + "..";
    };
    std::string text = join();
    while (measure.Width(font, text) > width && chars.size() > 1) {
        chars.pop_back();
        text = join();
    }
    return text;
}

CellPaint SortGridCore::LayoutCell(int col, int row, const TRect& rect, const TextMeasure& measure) const {
    CellPaint p;
    p.State = DrawState(col, row);
    // Data rows are painted empty during an update or while hidden, and the format handler is not
    // asked, so it does not see half-changed data. The header is still laid out.
    if (row >= FixedRows() && (m_updating || m_hideRows)) {
        p.Blank = true;
        p.Background = clWindow;
        return p;
    }
    TFormatOptions format;
    bool check, combo, ellipsis;
    GetCellFormat(col, row, p.State, format, check, combo, ellipsis);
    p.Background = format.Brush.Color;
    p.Font = format.Font;
    // Highlighting comes from the base range or from the multi-row selection; the latter is not
    // shown while goEditing is on. A highlighted row ignores the column and row styles and takes
    // just the font and text of its format.
    const bool highlighted =
        ((m_options & goRangeSelect) && row >= m_selection.Top && row <= m_selection.Bottom) ||
        (m_multiSelect && IsRowSelected(row) && !(m_options & goEditing));
    if (highlighted) {
        p.Font.Color = clHighlightText;
        p.Background = clHighlight;
    } else {
        const TFontSetting* style = nullptr;
        const bool colPresent = col >= 0 && col < static_cast<int>(m_colStyles.size()) && m_colStyles[col].Present;
        TFontSetting given;
        // The style text stored past the last column is parsed at each layout. A readable one wins
        // over m_rowStyles, and either of them wins over the column's style. A text that does not
        // read counts as absent.
        const bool rowGiven = given.SetCommaText(Cells(m_colCount, row));
        const bool rowPresent =
            rowGiven || (row >= 0 && row < static_cast<int>(m_rowStyles.size()) && m_rowStyles[row].Present);
        if (colPresent && !rowPresent)
            style = &m_colStyles[col];
        else if (rowGiven)
            style = &given;
        else if (rowPresent)
            style = &m_rowStyles[row];
        if (style) {
            p.Font.Color = style->FontColour;
            p.Background = style->BackgroundColour;
            p.Font.Bold = style->Bold;
            p.Font.Italic = style->Italic;
            p.Font.Underline = style->Underline;
        }
    }
    const int w = rect.Width(), h = rect.Height();
    const bool sortHeader = row == 0 && col == m_sortOptions.SortCol && m_sortOptions.CanSort;
    std::string text = Cells(col, row);
    // The header caption must leave 11 pixels for the sort arrow, the same 11 by which x is
    // shifted further down. For w = 60 it has 48 pixels in the sorted column and 59 in the others.
    if (row == 0) text = ElideCaption(text, w - 1 - (sortHeader ? 11 : 0), p.Font, measure);
    // The text "true" is the state of the box and must not be drawn beside it.
    if (check) text.clear();
    const int tw = text.empty() ? 0 : measure.Width(p.Font, text);
    const int th = measure.Height(p.Font);
    int x = 2, y = 2;
    // With w = 100 and a text of 40 pixels, right alignment gives x = 58 and centring gives 30. A
    // text wider than the cell gives a negative x there, so it begins left of the cell.
    switch (format.AlignmentHorz) {
        case TAlignment::taLeftJustify: x = 2; break;
        case TAlignment::taRightJustify: x = w - tw - 2; break;
        case TAlignment::taCenter: x = (w - tw) / 2; break;
    }
    switch (format.AlignmentVert) {
        case TVertAlignment::taTopJustify: y = 2; break;
        case TVertAlignment::taBottomJustify: y = h - th - 3; break;
        case TVertAlignment::taMiddle: y = (h - th) / 2; break;
    }
    if (sortHeader) x += 11;
    p.Text = std::move(text);
    p.TextX = rect.Left + x;
    p.TextY = rect.Top + y;
    if (sortHeader) {
        // The arrow is 8 pixels wide and shrinks to w - 3 in columns of 10 pixels or less. A
        // header 24 high puts its top at 24 / 2 - 4 = 8.
        const int aw = w <= 10 ? w - 3 : 8;
        const int top = rect.Top + RowHeights(0) / 2 - 4;
        p.Pictures.push_back({m_sortOptions.SortDirection == TSortDirection::sdDescending ? CellPaint::Image::Down
                                                                                          : CellPaint::Image::Up,
                              {rect.Left + 3, top, rect.Left + 3 + aw, top + 7}});
    }
    if (check) {
        // The box is 10 by 10 and centred: with w = 50 and h = 20 it starts 20 pixels from the
        // left and 5 from the top. Narrow columns reduce the width alone.
        const int iw = w < 11 ? w - 1 : 10;
        const int left = rect.Left + (w - iw) / 2;
        const int top = rect.Top + h / 2 - 5;
        p.Pictures.push_back({GetChecked(col, row) ? CellPaint::Image::Checked : CellPaint::Image::Unchecked,
                              {left, top, left + iw, top + 10}});
    }
    const int bw = std::min(16, w);
    // Buttons appear in the current row. The combo button shows in the current cell, and in editor
    // mode in the other combo cells of the row as well, while the ellipsis shows in cells other
    // than the current one.
    if (combo && row == m_row && (col == m_col || EditorMode()))
        p.Pictures.push_back({CellPaint::Image::ComboBox, {rect.Right - bw, rect.Top, rect.Right, rect.Bottom}});
    if (ellipsis && row == m_row && col != m_col)
        p.Pictures.push_back({CellPaint::Image::Ellipsis, {rect.Right - bw, rect.Top, rect.Right, rect.Bottom}});
    // The bevel is drawn for data cells; goFixedVertLine enables its left and right sides,
    // goFixedHorzLine its top and bottom. Right and Bottom lie just outside the cell, hence the -
    // 1.
    if (format.Bevel != TCellBevelStyle::cbNone && col >= 0 && row >= FixedRows()) {
        if (m_options & goFixedVertLine) {
            p.Lines.push_back({rect.Right - 1, rect.Top, rect.Right - 1, rect.Bottom, format.BottomRightColour});
            p.Lines.push_back({rect.Left, rect.Top, rect.Left, rect.Bottom, format.TopLeftColour});
        }
        if (m_options & goFixedHorzLine) {
            p.Lines.push_back({rect.Left, rect.Bottom - 1, rect.Right, rect.Bottom - 1, format.BottomRightColour});
            p.Lines.push_back({rect.Left, rect.Top, rect.Right, rect.Top, format.TopLeftColour});
        }
    }
    return p;
}

// ---------------------------------------------------------------- sorting

void SortGridCore::HeaderClick(int col, bool rightButton) {
    auto& so = m_sortOptions;
    // The direction must be chosen before SortByColumn, which overwrites SortCol. A second left
    // click on an ascending column turns it to descending, another column starts ascending, and
    // the right button gives descending in any case.
    if (rightButton || (col == so.SortCol && so.SortDirection == TSortDirection::sdAscending))
        so.SortDirection = TSortDirection::sdDescending;
    else
        so.SortDirection = TSortDirection::sdAscending;
    if (OnSort) OnSort(so.SortDirection == TSortDirection::sdDescending ? "Descending" : "Ascending", col);
    SortByColumn(col);
    m_hooks->InvalidateGrid();
}

// Sorts the data rows by one stable pass per key over a permutation, and moves the rows once at
// the end. The update opened here holds back repaints and is closed by EndUpdate. With CanSort off
// nothing happens, not even the callbacks.
void SortGridCore::SortByColumn(int col) {
    if (!m_sortOptions.CanSort) return;
    m_sortOptions.SortCol = col;
    BeginUpdate();
    if (OnBeforeSort) OnBeforeSort(col);
    // Keys: the column first, then the secondary ones; applied from the last, so the first decides.
    std::vector<int> keys{col};
    {
        // Read after OnBeforeSort, so that handler can still change the list. Fields that are
        // empty or no plain integer are skipped, as is the main column: with col = 1, "3, x, 1"
        // adds just key 3.
        std::string_view list = m_sortOptions.SecondaryIndex;
        while (!list.empty()) {
            const auto comma = list.find(',');
            std::string field(list.substr(0, comma));
            list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
            int key = 0;
            const auto first = field.find_first_not_of(' '), last = field.find_last_not_of(' ');
            if (first == std::string::npos) continue;
            auto [end, ec] = std::from_chars(field.data() + first, field.data() + last + 1, key);
            if (ec != std::errc() || end != field.data() + last + 1 || key == col) continue;
            keys.push_back(key);
        }
    }
    // Row 0 stays in place, so position j stands for grid row j + 1. A grid with a header alone
    // gives n = 0 and the passes have nothing to do.
    const int n = std::max(0, m_rowCount - 1);
    // perm[j]: the data row (counted from 0) now at position j of the working order.
    std::vector<int> perm(n), sorted(n);
    for (int j = 0; j < n; ++j) perm[j] = j;
    const bool descending = m_sortOptions.SortDirection == TSortDirection::sdDescending;
    // Running backwards works because the passes are stable. For keys {1, 3}, the rows are ordered
    // by column 3 first; the pass for column 1 then leaves rows with equal texts in that order.
    for (auto k = keys.rbegin(); k != keys.rend(); ++k) {
        const int key = *k;
        // A key without a column is skipped, so it does not disturb the other keys.
        if (key < 0 || key >= m_colCount) continue;
        std::vector<std::string> texts(n);
        for (int j = 0; j < n; ++j) {
            // Texts are read through perm, in the order that the previous pass left. The folding
            // works on copies, so the cells keep their case.
            texts[j] = m_cells[perm[j] + 1][key];
            if (!m_sortOptions.SortCaseSensitive)
                for (auto& c : texts[j])
                    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        }
        // A handler that sets nothing leaves ssAutomatic. Without a handler the style is detected
        // from the unfolded cell texts, separately for each key.
        TSortStyle style = TSortStyle::ssAutomatic;
        if (OnGetSortStyle) {
            OnGetSortStyle(key, style);
        } else {
            std::vector<const std::string*> column(n);
            for (int j = 0; j < n; ++j) column[j] = &m_cells[perm[j] + 1][key];
            style = DetectSortStyle(column);
        }
        // The main key comes last, so its style is the one that remains when all keys are valid.
        m_sortOptions.SortStyle = style;
        for (int j = 0; j < n; ++j) sorted[j] = j;
        const auto& custom = m_sortOptions.CompareRoutine;
        // Ties go by the position before this pass in both directions, so equal keys keep their order.
        std::stable_sort(sorted.begin(), sorted.end(), [&](int a, int b) {
            const int c = CompareByStyle(texts[a], texts[b], style, custom);
            if (c == 0) return a < b;
            return descending ? c > 0 : c < 0;
        });
        std::vector<int> next(n);
        // Combines this pass with the earlier ones. With perm {2, 0, 1} and sorted {1, 2, 0}, next
        // becomes {0, 1, 2}.
        for (int j = 0; j < n; ++j) next[j] = perm[sorted[j]];
        perm.swap(next);
    }
    // Rows are rewritten from row 1 in the new order.
    std::vector<std::vector<std::string>> cells(n);
    std::vector<std::vector<void*>> objects(n);
    for (int j = 0; j < n; ++j) {
        // The rows are moved out first, because writing them back directly would overwrite rows
        // that are still needed. The style text in m_cells travels with its row; m_rowHeights and
        // m_rowStyles stay with the position.
        cells[j] = std::move(m_cells[perm[j] + 1]);
        objects[j] = std::move(m_objects[perm[j] + 1]);
    }
    std::vector<int> prev(n), newRowOf(m_rowCount, -1);
    for (int j = 0; j < n; ++j) {
        m_cells[j + 1] = std::move(cells[j]);
        m_objects[j + 1] = std::move(objects[j]);
        // prev and newRowOf are inverse maps in grid row numbers. For perm {2, 0, 1}, prev is {3,
        // 1, 2}: row 1 now holds the former row 3, and newRowOf[3] is 1. OnEndSort receives prev
        // so the program can reorder data of its own.
        prev[j] = perm[j] + 1;
        newRowOf[perm[j] + 1] = j + 1;
    }
    if (!m_selected.empty()) {
        std::vector<int> rows;
        for (int row : m_selected)
            if (row >= 1 && row < m_rowCount) rows.push_back(newRowOf[row]);
        // The selection follows its rows to their new places, so it must be sorted again for the
        // binary searches. The order of picking is lost, and m_order becomes plain row order. The
        // current cell goes to the first selected row, without SelectCell or validation.
        std::sort(rows.begin(), rows.end());
        m_selected = rows;
        m_order = rows.empty() ? std::vector<int>{-1} : rows;
        if (!rows.empty()) {
            SetCurrentDirect(m_col, rows.front());
            m_anchorCol = m_col;
            m_anchorRow = m_row;
            m_selection = {m_col, m_row, m_col, m_row};
            if (m_options & goRowSelect) {
                m_selection.Left = 0;
                m_selection.Right = m_colCount - 1;
            }
        }
    }
    // Cleared after the last pass, since the comparison uses it by reference.
    m_sortOptions.CompareRoutine = nullptr;
    if (OnEndSort) OnEndSort(prev, col);
    EndUpdate();
}

// ---------------------------------------------------------------- sizing and scrolling

void SortGridCore::AutoSizeColumn(int col, bool includeHidden) {
    if (col < 0 || col >= m_colCount) return;
    // A negative width marks a hidden column; with includeHidden it is sized too and so becomes
    // visible.
    if (m_colWidths[col] < 0 && !includeHidden) return;
    // The format handler is asked per cell, as its font decides the width. The sorted header gets
    // 12 extra pixels for the arrow. The widest text gets the width of an "X" as margin; a column
    // without texts gets the width of "xx".
    int widest = 0;
    bool allEmpty = true;
    for (int row = 0; row < m_rowCount; ++row) {
        TFormatOptions format;
        bool check, combo, ellipsis;
        GetCellFormat(col, row, DrawState(col, row), format, check, combo, ellipsis);
        const auto& text = m_cells[row][col];
        if (!text.empty()) allEmpty = false;
        int w = m_measure.Width(format.Font, text);
        if (row == 0 && col == m_sortOptions.SortCol && m_sortOptions.CanSort) w += 12;
        widest = std::max(widest, w);
    }
    SetColWidths(col, allEmpty ? m_measure.Width(m_font, "xx") : widest + m_measure.Width(m_font, "X"));
}

void SortGridCore::AutoSizeColumns(bool includeHidden) {
    BeginUpdate();
    // Inside the update the width changes cause no layout call of their own; EndUpdate makes a
    // single one. FillWidth comes last because it stretches the widths found here.
    for (int c = 0; c < m_colCount; ++c) AutoSizeColumn(c, includeHidden);
    FillWidth();
    EndUpdate();
}

int SortGridCore::VisibleColCount() const {
    int used = 0, count = 0;
    // Counts whole columns from m_leftCol on: widths of 60, 60 and 60 in a client width of 150
    // give 2. Hidden columns take no room but are counted, which FillWidth needs to recognise that
    // the last column is in view.
    for (int c = std::max(0, m_leftCol); c < m_colCount; ++c) {
        const int w = std::max(0, m_colWidths[c]);
        if (used + w > m_clientWidth) break;
        used += w;
        ++count;
    }
    return count;
}

void SortGridCore::FillWidth() {
    const int visible = VisibleColCount();
    // Columns are stretched just when those from m_leftCol to the last one fit completely. Their
    // sum is then at most the client width, so this widens columns but does not shrink them.
    if (m_leftCol + visible == m_colCount && visible > 0) {
        long long sum = 0;
        for (int c = m_leftCol; c < m_colCount; ++c)
            if (m_colWidths[c] > 0) sum += m_colWidths[c];
        if (sum > 0) {
            // The widget's client width is what the columns share: grid lines lie inside the cells.
            const double ratio = static_cast<double>(m_clientWidth) / static_cast<double>(sum);
            // Starting from a copy keeps hidden columns at their negative width.
            std::vector<int> widths(m_colWidths);
            int total = 0, narrowest = -1;
            for (int c = m_leftCol; c < m_colCount; ++c) {
                if (m_colWidths[c] <= 0) continue;
                widths[c] = static_cast<int>(std::floor(m_colWidths[c] * ratio));
                total += widths[c];
                if (narrowest < 0 || widths[c] < widths[narrowest]) narrowest = c;
            }
            // Rounding down leaves a few pixels over, which go to the narrowest column. Three
            // columns of 50 in 200 pixels become 66 each, 198 together, and the first one gets 68.
            // sum > 0 ensures that a narrowest column was found.
            widths[narrowest] += m_clientWidth - total;
            for (int c = m_leftCol; c < m_colCount; ++c) SetColWidths(c, widths[c]);
        }
    }
    if (!m_updating) m_hooks->InvalidateGrid();
}

void SortGridCore::ScrollCellIntoView(int col, int row) {
    if (m_rowCount < 2) return;
    col = std::clamp(col, 0, m_colCount - 1);
    row = std::clamp(row, 1, m_rowCount - 1);
    int left = m_leftCol;
    if (col < left) left = col;
    // VisibleColCount reads m_leftCol, so a trial value is put there for the call and taken back.
    // At least one column counts as visible, so a column wider than the window does not push the
    // view past itself.
    auto lastVisible = [&](int from) {
        const int saved = m_leftCol;
        const_cast<SortGridCore*>(this)->m_leftCol = from;
        const int count = VisibleColCount();
        const_cast<SortGridCore*>(this)->m_leftCol = saved;
        return from + std::max(1, count) - 1;
    };
    while (col > lastVisible(left) && left < col) ++left;
    // f is the top row that shows the end of the grid. With 101 rows and 20 visible, f = 81: row
    // 50 gives top 49, one row above the target, and row 90 gives 81. The top depends on the row
    // alone, so the view can shift even if the row was visible.
    const int f = std::max(1, m_rowCount - m_visibleRows);
    const int top = row > f ? f : std::max(1, row - 1);
    m_leftCol = left;
    m_topRow = top;
    m_hooks->SetTopLeft(left, top);
}

void SortGridCore::MouseWheel(bool down, TShiftState shift) {
    if (shift & ssShift)
        ScrollCellIntoView(down ? m_leftCol + VisibleColCount() : m_leftCol - 1, m_topRow);
    else
        ScrollCellIntoView(m_col, down ? m_topRow + m_visibleRows : m_topRow - 1);
}

// ---------------------------------------------------------------- filtering and hiding

void SortGridCore::SetFiltered(bool on) {
    m_filtered = on;
    auto rowOneEmpty = [&] {
        if (m_rowCount < 2) return true;
        return std::all_of(m_cells[1].begin(), m_cells[1].begin() + m_colCount,
                           [](const std::string& s) { return s.empty(); });
    };
    // An empty first data row is taken to mean that there is nothing to filter. The style text
    // past the last column does not count in this test.
    if (on && rowOneEmpty()) return;
    if (!on && m_filteredAway.empty()) return;
    const bool savedModified = m_modified;
    const bool opened = !m_updating;
    if (opened) BeginUpdate();
    if (on) {
        std::vector<StoredRow> accepted, rejected;
        // OnSetFilter must set the flag for a row to stay; without a handler the rows are all
        // rejected. Texts with their style and the object pointers move together into one list or
        // the other.
        for (int r = 1; r < m_rowCount; ++r) {
            bool accept = false;
            if (OnSetFilter) OnSetFilter(m_cells[r], accept);
            (accept ? accepted : rejected).push_back({std::move(m_cells[r]), std::move(m_objects[r])});
        }
        const int shown = std::max<int>(1, static_cast<int>(accepted.size()));
        ApplyCounts(m_colCount, 1 + shown);
        for (int r = 1; r <= shown; ++r) {
            if (r - 1 < static_cast<int>(accepted.size())) {
                m_cells[r] = std::move(accepted[r - 1].Cells);
                m_objects[r] = std::move(accepted[r - 1].Objects);
            } else {
                m_cells[r].assign(m_colCount + 1, std::string());
                m_objects[r].assign(m_colCount, nullptr);
            }
        }
        m_filteredAway = std::move(rejected);
        SortByColumn(m_sortOptions.SortCol);
        GotoCell(0, 1, true);
    } else {
        const int first = m_rowCount;
        // The stored rows are appended at the end, and the sort below puts them in their place.
        // FitRow is needed because the column count may have changed while they were away.
        ApplyCounts(m_colCount, m_rowCount + static_cast<int>(m_filteredAway.size()));
        for (size_t i = 0; i < m_filteredAway.size(); ++i) {
            auto& row = m_filteredAway[i];
            FitRow(row.Cells);
            row.Objects.resize(m_colCount, nullptr);
            m_cells[first + i] = std::move(row.Cells);
            m_objects[first + i] = std::move(row.Objects);
        }
        m_filteredAway.clear();
        if (rowOneEmpty() && m_rowCount > 2) {
            // The blank row 1 is taken out of the four row vectors by hand, since ApplyCounts
            // alone would drop the last row instead.
            m_cells.erase(m_cells.begin() + 1);
            m_objects.erase(m_objects.begin() + 1);
            m_rowHeights.erase(m_rowHeights.begin() + 1);
            m_rowStyles.erase(m_rowStyles.begin() + 1);
            ApplyCounts(m_colCount, m_rowCount - 1);
        }
        SortByColumn(m_sortOptions.SortCol);
    }
    // SortByColumn has normally ended the update already. With CanSort off it returns at once, and
    // the update opened above is still to be closed here.
    if (opened && m_updating) EndUpdate();
    // Ending the update sets the modified flag through SizeChanged. Filtering does not edit the
    // data, so the earlier state is put back directly.
    m_modified = savedModified;
}

// kind is 1 for rows and 2 for columns. The size must be saved before -1 replaces it, because
// ShowRange finds the old size in this list. Limits outside the grid are cut off.
void SortGridCore::HideRange(int kind, int first, int last) {
    const int count = kind == 1 ? m_rowCount : m_colCount;
    for (int i = std::max(0, first); i <= last && i < count; ++i) {
        m_savedSizes.push_back({kind, i, kind == 1 ? m_rowHeights[i] : m_colWidths[i]});
        kind == 1 ? SetRowHeights(i, -1) : SetColWidths(i, -1);
    }
}

void SortGridCore::ShowRange(int kind, int first, int last) {
    const int count = kind == 1 ? m_rowCount : m_colCount;
    for (int i = std::max(0, first); i <= last && i < count; ++i) {
        // Touches just what is hidden with exactly -1 and has a saved size. The size is copied out
        // before the erase, which invalidates the iterator.
        if ((kind == 1 ? m_rowHeights[i] : m_colWidths[i]) != -1) continue;
        auto it = std::find_if(m_savedSizes.begin(), m_savedSizes.end(),
                               [&](const SavedSize& s) { return s.Kind == kind && s.Index == i; });
        if (it == m_savedSizes.end()) continue;
        const int size = it->Size;
        m_savedSizes.erase(it);
        kind == 1 ? SetRowHeights(i, size) : SetColWidths(i, size);
    }
}

void SortGridCore::HideRowRange(int first, int last) { HideRange(1, first, last); }
void SortGridCore::ShowRowRange(int first, int last) { ShowRange(1, first, last); }
void SortGridCore::HideColumnRange(int first, int last) { HideRange(2, first, last); }
void SortGridCore::ShowColumnRange(int first, int last) { ShowRange(2, first, last); }

// Saved sizes are found by index, so they have to follow inserted and deleted lines. Inserting at
// 3 turns an entry for 5 into 6; deleting 3 drops the entry for 3 and turns 5 into 4.
void SortGridCore::ShiftSavedSizes(int kind, int index, bool inserted) {
    if (!inserted)
        std::erase_if(m_savedSizes, [&](const SavedSize& s) { return s.Kind == kind && s.Index == index; });
    for (auto& s : m_savedSizes)
        if (s.Kind == kind && (inserted ? s.Index >= index : s.Index > index)) s.Index += inserted ? 1 : -1;
}

// ---------------------------------------------------------------- row and column operations

namespace {

// The target index counts after the removal: moving 0 to 2 in {a, b, c, d} gives {b, c, a, d}.
template <class V>
void MoveItem(V& v, int from, int to) {
    auto item = std::move(v[from]);
    v.erase(v.begin() + from);
    v.insert(v.begin() + to, std::move(item));
}

// Where a position goes when the item at from moves to to.
int MoveAdjust(int pos, int from, int to) {
    // Moving 2 to 5 sends position 2 to 5 and shifts 3, 4 and 5 down by one; moving 5 to 2 sends 5
    // to 2 and shifts 2, 3 and 4 up by one. Positions outside the stretch stay.
    if (pos == from) return to;
    if (from < to && pos > from && pos <= to) return pos - 1;
    if (from > to && pos >= to && pos < from) return pos + 1;
    return pos;
}

}  // namespace

void SortGridCore::MoveRow(int from, int to) {
    if (from < 0 || from >= m_rowCount || to < 0 || to >= m_rowCount) throw EGridError("Grid index out of range");
    if (from == to) return;
    EditorOff off(*this);
    // Four vectors describe a row and must move together. The current cell and the anchor stay
    // with their rows, and ApplyCounts then rebuilds m_selection and keeps both off the header.
    MoveItem(m_cells, from, to);
    MoveItem(m_objects, from, to);
    MoveItem(m_rowHeights, from, to);
    MoveItem(m_rowStyles, from, to);
    m_row = MoveAdjust(m_row, from, to);
    m_anchorRow = MoveAdjust(m_anchorRow, from, to);
    ApplyCounts(m_colCount, m_rowCount);
    if (!m_updating) m_hooks->LayoutChanged();
}

void SortGridCore::MoveColumn(int from, int to) {
    if (from < 0 || from >= m_colCount || to < 0 || to >= m_colCount) throw EGridError("Grid index out of range");
    if (from == to) return;
    EditorOff off(*this);
    for (int r = 0; r < m_rowCount; ++r) {
        // from and to are below m_colCount, so the style text at the end of the row is not moved.
        MoveItem(m_cells[r], from, to);
        MoveItem(m_objects[r], from, to);
    }
    MoveItem(m_colWidths, from, to);
    MoveItem(m_colStyles, from, to);
    m_col = MoveAdjust(m_col, from, to);
    m_anchorCol = MoveAdjust(m_anchorCol, from, to);
    ApplyCounts(m_colCount, m_rowCount);
    ColumnMoved(from, to);
    if (!m_updating) m_hooks->LayoutChanged();
}

void SortGridCore::ColumnMoved(int from, int to) {
    SetModified(true);
    // The sort column stays with its data, so the arrow and later sorts still refer to the same
    // texts.
    m_sortOptions.SortCol = MoveAdjust(m_sortOptions.SortCol, from, to);
    if (OnColumnMoved) OnColumnMoved(from, to);
}

void SortGridCore::SwapRows(int a, int b) {
    if (a == b) return;
    const int lo = std::min(a, b), hi = std::max(a, b);
    // The second move starts at hi - 1 because the first one pulled that row up by one. Swapping 2
    // and 5: row 2 goes to 5, the former row 5 now sits at 4, and moving 4 to 2 finishes it.
    // Neighbours are done after the first move.
    MoveRow(lo, hi);
    MoveRow(hi - 1, lo);
}

void SortGridCore::InsertRow(int row) {
    EditorOff off(*this);
    SetRowCount(m_rowCount + 1);
    const int n = m_rowCount;
    row = std::max(1, row);
    // n already includes the new row at the end. With 5 rows before, n is 6: inserting at 3 moves
    // the new row there, while 4, the last old row, and anything beyond it append.
    if (row < n - 2)
        MoveRow(n - 1, row);
    else
        row = n - 1;
    m_cells[row].assign(m_colCount + 1, std::string());
    m_objects[row].assign(m_colCount, nullptr);
    MoveCurrentKeepingSelection(m_col, row);
    MakeOnlySelected(row);
    if (!m_updating) m_hooks->InvalidateGrid();
    ShiftSavedSizes(1, row, true);
    if (OnRowInsert) OnRowInsert(row);
}

void SortGridCore::InsertColumn(int col) {
    EditorOff off(*this);
    SetColCount(m_colCount + 1);
    // Clamped against the new count, so an index equal to the old count appends a column.
    col = std::clamp(col, 0, m_colCount - 1);
    MoveColumn(m_colCount - 1, col);
    for (int r = 0; r < m_rowCount; ++r) {
        m_cells[r][col].clear();
        m_objects[r][col] = nullptr;
    }
    if (m_rowCount > 1 && col != m_col) FocusCell(col, m_row);
    // The saved sizes are shifted with the final column index, after the clamp.
    ShiftSavedSizes(2, col, true);
    if (!m_updating) m_hooks->InvalidateGrid();
    if (OnColumnInsert) OnColumnInsert(col);
}

void SortGridCore::DeleteRow(int row) {
    if (row < 1 || row >= m_rowCount) throw EGridError("Grid index out of range");
    EditorOff off(*this);
    SetModified(true);
    if (m_rowCount < 3) {
        // The header and one row always remain.
        m_cells[1].assign(m_colCount + 1, std::string());
        m_objects[1].assign(m_colCount, nullptr);
        if (!m_updating) m_hooks->InvalidateGrid();
    } else {
        // SetRowCount cuts from the end, so the row goes there first and takes its height and
        // style with it.
        MoveRow(row, m_rowCount - 1);
        SetRowCount(m_rowCount - 1);
        ShiftSavedSizes(1, row, false);
    }
    if (OnRowDelete) OnRowDelete(row);
}

void SortGridCore::DeleteColumn(int col) {
    if (col < 0 || col >= m_colCount) throw EGridError("Grid index out of range");
    EditorOff off(*this);
    // Matters when one column is left: SetColCount does not go below 1, so that column stays, with
    // its cells emptied.
    for (int r = 0; r < m_rowCount; ++r) {
        m_cells[r][col].clear();
        m_objects[r][col] = nullptr;
    }
    MoveColumn(col, m_colCount - 1);
    SetColCount(m_colCount - 1);
    ShiftSavedSizes(2, col, false);
    if (OnColumnDelete) OnColumnDelete(col);
}

}  // namespace zor
