#pragma once
// The sortable grid without widgets: cells and row objects, counts and sizes, the current cell and
// the base grid's range selection, the multi-row selection kept apart from it, cell kinds asked from
// the cell-format event, editing with validation, the bulk-update bracket, and the mouse and keyboard
// rules in terms of cells. The widget translates its input into these calls and paints what
// LayoutCell describes; everything it must do on screen it is asked through GridViewHooks.
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "gridtypes.h"

namespace zor {

// Raised when a row or column outside the grid is made current.
class EGridError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// What the core asks of the screen. Every hook does nothing by default, so the core runs alone.
class GridViewHooks {
public:
    virtual ~GridViewHooks() = default;
    virtual void InvalidateGrid() {}
    virtual void InvalidateRow(int row) { (void)row; }
    virtual void InvalidateColumn(int col) { (void)col; }
    // Counts, widths or heights changed: tables, scroll ranges and repaint follow.
    virtual void LayoutChanged() {}
    virtual void CurrentCellMoved(bool scrollIntoView) { (void)scrollIntoView; }
    virtual void ShowComboList() {}
    virtual void HideComboList() {}
    virtual void StartDrag() {}
    virtual void SetBusyCursor(bool busy) { (void)busy; }
    virtual void LockPainting(bool locked) { (void)locked; }
    virtual void EnabledChanged(bool enabled) { (void)enabled; }
    virtual void TakeFocus() {}
    virtual void PopupMenu(int x, int y) { (void)x, (void)y; }
    // The base grid's minimal scroll that brings a cell into sight.
    virtual void ScrollToCell(int col, int row) { (void)col, (void)row; }
    // Scrolls so that these are the first visible column and data row.
    virtual void SetTopLeft(int leftCol, int topRow) { (void)leftCol, (void)topRow; }
    // Height of one item of the drop-down list, in pixels.
    virtual int ListItemHeight() const { return 16; }
    // Whether the grid has a popup menu of its own.
    virtual bool HasPopupMenu() const { return false; }
};

// Measures text for painting and sizing; the widget supplies its font metrics.
struct TextMeasure {
    std::function<int(const TFont&, const std::string&)> Width;
    std::function<int(const TFont&)> Height;
};

// One cell as it is to be painted: the result of the painting rules in order.
struct CellPaint {
    enum class Image { Checked, Unchecked, ComboBox, Ellipsis, Up, Down };
    struct Picture {
        Image Kind;
        TRect Rect;
    };
    struct Line {
        int X1, Y1, X2, Y2;
        TColor Colour;
    };
    bool Blank = false;  // rows blanked during a bulk update or while rows are hidden: only the fill
    TColor Background = clWindow;
    TFont Font;
    std::string Text;  // already shortened to fit in the header
    int TextX = 0, TextY = 0;
    std::vector<Picture> Pictures;
    std::vector<Line> Lines;
    TGridDrawState State = 0;
};

// The drop-down list of a combo cell while it is open.
struct ComboListState {
    bool Visible = false;
    int Col = -1, Row = -1;
    std::vector<std::string> Items;
    int ItemIndex = -1;
    int Width = 0, Height = 0;  // as the cell-format handler asked; 0 = the grid's choice
};

// Where the mouse event happened, as the widget resolved it.
struct MouseCell {
    int Col = -1, Row = -1;  // a press below the last row has the last row
    int X = 0, Y = 0;        // in the grid's client coordinates
    int CellRight = 0;       // right edge of the cell under the pointer
    bool OnColumnBorder = false;
};

class SortGridCore {
public:
    SortGridCore();
    virtual ~SortGridCore() = default;
    SortGridCore(const SortGridCore&) = delete;
    SortGridCore& operator=(const SortGridCore&) = delete;

    void SetHooks(GridViewHooks* hooks) { m_hooks = hooks ? hooks : &m_noHooks; }

    // ---- cells, counts and sizes
    int RowCount() const { return m_rowCount; }
    int ColCount() const { return m_colCount; }
    void SetRowCount(int count);
    void SetColCount(int count);
    int FixedRows() const { return 1; }
    int FixedCols() const { return 0; }
    const std::string& Cells(int col, int row) const;
    // Column ColCount holds a row's style as comma text (see TFontSetting::SetCommaText).
    void SetCells(int col, int row, std::string text);
    void* Objects(int col, int row) const;
    void SetObjects(int col, int row, void* object);
    const std::vector<std::string>& Rows(int row) const;  // the texts of one row, and its style text last
    int ColWidths(int col) const;
    void SetColWidths(int col, int width);  // -1 hides the column
    int RowHeights(int row) const;
    void SetRowHeights(int row, int height);
    int DefaultColWidth() const { return m_defaultColWidth; }
    void SetDefaultColWidth(int width);
    int DefaultRowHeight() const { return m_defaultRowHeight; }
    void SetDefaultRowHeight(int height);

    // ---- current cell and the base selection
    int Col() const { return m_col; }
    int Row() const { return m_row; }
    void SetCol(int col);  // raises EGridError outside the grid
    void SetRow(int row);  // raises EGridError outside the data rows
    const TGridRect& Selection() const { return m_selection; }
    // The base grid's move of the current cell; false when SelectCell refuses it.
    bool FocusCell(int col, int row, bool moveAnchor = true);
    // The base grid's extension of the range selection to a cell.
    void MoveAnchor(int col, int row);
    TGridOptions Options() const { return m_options; }
    void SetOptions(TGridOptions options);
    bool EditorMode() const { return (m_options & goEditing) != 0; }
    bool Enabled() const { return m_enabled; }

    // ---- published properties
    bool MultiSelect() const { return m_multiSelect; }
    void SetMultiSelect(bool on);
    TAlignment AlignmentHorz() const { return m_alignHorz; }
    void SetAlignmentHorz(TAlignment a);
    TVertAlignment AlignmentVert() const { return m_alignVert; }
    void SetAlignmentVert(TVertAlignment a);
    TCellBevelStyle BevelStyle() const { return m_bevel; }
    void SetBevelStyle(TCellBevelStyle b);
    TSortOptions& SortOptions() { return m_sortOptions; }
    const TSortOptions& SortOptions() const { return m_sortOptions; }
    void SetSortOptions(const TSortOptions& options) { m_sortOptions = options; }
    TPrintOptions& PrintOptions() { return m_printOptions; }
    const std::vector<std::string>& UserSettings() const { return m_userSettings; }
    void SetUserSettings(const std::vector<std::string>& settings);  // a copy; marks the grid modified
    bool HideRows() const { return m_hideRows; }
    void SetHideRows(bool on);
    bool ProportionalScrollBars() const { return m_proportionalScrollBars; }
    void SetProportionalScrollBars(bool on) { m_proportionalScrollBars = on; }
    bool ExtendedKeys() const { return m_extendedKeys; }
    void SetExtendedKeys(bool on) { m_extendedKeys = on; }
    const TFont& Font() const { return m_font; }
    void SetFont(const TFont& font);
    TFontList& ColumnStyles() { return m_colStyles; }
    TFontList& RowStyles() { return m_rowStyles; }

    // ---- the multi-row selection
    bool IsRowSelected(int row) const;
    void SelectRow(int row, bool select);
    int SelectedCount() const;
    void ClearSelection();
    // The selected rows in the order of the set (ascending); list pages read it and may remove entries.
    const std::vector<int>& SelectedRows() const { return m_selected; }
    void RemoveSelectedEntry(int index);
    // Anchor first (-1 after a clearing), then the rows in the order they joined.
    const std::vector<int>& SelectionOrder() const { return m_order; }

    // ---- cell kinds
    void GetCellFormat(int col, int row, TGridDrawState state, TFormatOptions& format, bool& checkBox, bool& comboBox,
                       bool& ellipsis) const;
    TGridDrawState DrawState(int col, int row) const;
    bool GetChecked(int col, int row) const;
    void SetChecked(int col, int row, bool state);
    void GotoCell(int col, int row, bool scrollIntoView);
    // The override of the base grid's SelectCell, asked for every move of the current cell.
    bool SelectCell(int col, int row);

    // ---- drop-down list of combo cells
    void OpenComboList(int col, int row);
    // Closes the list; with commit the item at ItemIndex goes into the cell it was opened for.
    void CloseComboList(bool commit);
    void SetComboItemIndex(int index);
    const ComboListState& ComboList() const { return m_combo; }
    // Width and height of the open list for a cell of the given width.
    std::pair<int, int> ComboListSize(int cellWidth) const;

    // ---- editing
    bool Modified() const { return m_modified; }
    void SetModified(bool on);
    // The in-place editor's text of a cell.
    void SetEditText(int col, int row, const std::string& text);
    void DoEnter();  // the grid receives the focus
    void DoExit();   // the grid loses the focus
    bool HasFocus() const { return m_hasFocus; }
    void ValidateCell();

    // ---- bulk updates
    bool NowUpdating() const { return m_updating; }
    virtual void BeginUpdate();
    virtual void EndUpdate();

    // ---- input, already resolved to cells
    void MouseDown(TMouseButton button, TShiftState shift, const MouseCell& at);
    void MouseMove(TShiftState buttons, int x, int y);
    void MouseUp(TMouseButton button, TShiftState shift, const MouseCell& at);
    void DblClick(TMouseButton button, const MouseCell& at, bool nearHeaderEdge, int edgeCol);
    void KeyDown(int key, TShiftState shift);
    void KeyUp(int key, TShiftState shift);
    // A typed character outside the in-place editor; returns the character the base grid sees.
    char KeyPress(char ch);
    void MouseWheel(bool down, TShiftState shift);
    void SetVisibleRowCount(int count) { m_visibleRows = count < 1 ? 1 : count; }
    int VisibleRowCount() const { return m_visibleRows; }
    // The width the columns share on screen, and the first visible column and data row, as the widget has them.
    void SetClientWidth(int width) { m_clientWidth = width; }
    int ClientWidth() const { return m_clientWidth; }
    void SetTopLeftFromView(int leftCol, int topRow) { m_leftCol = leftCol, m_topRow = topRow; }
    int TopRow() const { return m_topRow; }
    int LeftCol() const { return m_leftCol; }
    // Columns fully visible from LeftCol within the client width.
    int VisibleColCount() const;
    void SetTextMeasure(const TextMeasure& measure) { m_measure = measure; }

    // ---- painting
    CellPaint LayoutCell(int col, int row, const TRect& rect, const TextMeasure& measure) const;
    // The caption shortened with ".." to fit the width, keeping at least 3 characters.
    static std::string ElideCaption(const std::string& caption, int width, const TFont& font, const TextMeasure& measure);

    // ---- sorting
    void HeaderClick(int col, bool rightButton);
    virtual void SortByColumn(int col);
    // Not published; no page sets it: may change the column about to be sorted.
    std::function<void(int& Col)> OnBeforeSort;

    // ---- sizing and scrolling
    virtual void AutoSizeColumn(int col, bool includeHidden);
    void AutoSizeColumns(bool includeHidden);
    // After a resize: when the last column is fully visible, the visible columns share the client width.
    void FillWidth();
    void ScrollCellIntoView(int col, int row);

    // ---- filtering and hiding
    bool Filtered() const { return m_filtered; }
    void SetFiltered(bool on);
    int HiddenRowCount() const { return static_cast<int>(m_filteredAway.size()); }
    virtual void ShowRowRange(int first, int last);
    virtual void HideRowRange(int first, int last);
    virtual void ShowColumnRange(int first, int last);
    virtual void HideColumnRange(int first, int last);

    // ---- row and column operations
    void InsertRow(int row);
    void InsertColumn(int col);
    virtual void DeleteRow(int row);
    virtual void DeleteColumn(int col);
    void MoveRow(int from, int to);
    void MoveColumn(int from, int to);
    void SwapRows(int a, int b);

    // ---- events (each fires only when assigned; the sender is the grid that owns the handler)
    std::function<void(int Col, int Row, TGridDrawState State, TFormatOptions& FormatOptions, bool& CheckBox,
                       bool& Combobox, bool& Ellipsis)>
        OnGetCellFormat;
    std::function<void(int ACol, int ARow, bool State)> OnSetChecked;
    std::function<void(int ACol, int ARow, std::vector<std::string>& Strs, int& Width, int& Height, bool& Sorted)>
        OnGetComboBox;
    std::function<void(int ACol, int ARow, const std::string& Str)> OnSetComboBox;
    std::function<void(int ACol, int ARow)> OnSetEllipsis;
    std::function<void(int ACol, int ARow, const std::string& OldValue, std::string& NewValue, bool& Valid)>
        OnCellValidate;
    std::function<void()> OnModified;
    std::function<void()> OnRowSelected;
    std::function<void()> OnBeginUpdate;
    std::function<void()> OnEndUpdate;
    std::function<void(int ARow)> OnRowInsert, OnRowDelete;
    std::function<void(int ACol)> OnColumnInsert, OnColumnDelete;
    std::function<void()> OnColumnWidthsChanged, OnRowHeightsChanged;
    std::function<void(int OldColCount, int OldRowCount)> OnSizeChanged;
    std::function<void(const std::string& SortSeq, int Col)> OnSort;
    std::function<void(const std::vector<int>& PrevSortArray, int Col)> OnEndSort;
    std::function<void(int Col, TSortStyle& SortStyle)> OnGetSortStyle;
    std::function<void(const std::vector<std::string>& ARows, bool& Accept)> OnSetFilter, OnSearch;
    // The base grid's events.
    std::function<void(int ACol, int ARow, bool& CanSelect)> OnSelectCell;
    std::function<void(int ACol, int ARow, const std::string& Value)> OnSetEditText;
    std::function<void()> OnTopLeftChanged;
    std::function<void(TMouseButton Button, TShiftState Shift, int X, int Y)> OnMouseUp;
    std::function<void()> OnDblClick;
    std::function<void()> OnClick;
    std::function<void(int FromIndex, int ToIndex)> OnColumnMoved;

protected:
    // The base grid's SelectCell: asks OnSelectCell.
    bool BaseSelectCell(int col, int row);
    // The base grid's click notification, raised on each move of the current cell.
    void Click();
    // The base grid's handling of a changed row or column count, and the grid's own after it.
    virtual void SizeChanged(int oldColCount, int oldRowCount);
    void ApplyCounts(int cols, int rows);
    void RememberCurrentCell();
    void MakeOnlySelected(int row);
    void SetSelectionToRange();
    void MoveCurrentKeepingSelection(int col, int row);
    void ActOnCell(int col, int row, bool fromSpace, int x, int cellRight);
    void SetCurrentDirect(int col, int row);
    void InvalidateRow(int row) const;
    // The base grid's handling of a moved column, and the grid's own before it.
    void ColumnMoved(int from, int to);
    void ShiftSavedSizes(int kind, int index, bool inserted);
    void HideRange(int kind, int first, int last);
    void ShowRange(int kind, int first, int last);
    void RemoveFromSelection(int row);
    void FitRow(std::vector<std::string>& cells) const;
    void RemoveRowsAtEnd(int count);
    struct EditorOff {
        explicit EditorOff(SortGridCore& g) : grid(g), saved(g.m_options & goAlwaysShowEditor) {
            grid.m_options &= ~goAlwaysShowEditor;
        }
        ~EditorOff() { grid.m_options |= saved; }
        SortGridCore& grid;
        TGridOptions saved;
    };

    GridViewHooks m_noHooks;
    GridViewHooks* m_hooks = &m_noHooks;

    int m_rowCount = 0, m_colCount = 0;
    std::vector<std::vector<std::string>> m_cells;  // [row][col]
    std::vector<std::vector<void*>> m_objects;      // [row][col]
    std::vector<int> m_colWidths, m_rowHeights;
    int m_defaultColWidth = 64, m_defaultRowHeight = 24;
    int m_col = 0, m_row = 1;
    int m_anchorCol = 0, m_anchorRow = 1;
    TGridRect m_selection{0, 1, 0, 1};
    TGridOptions m_options = DefaultGridOptions;
    bool m_enabled = true;
    int m_visibleRows = 10;

    bool m_multiSelect = false;
    TAlignment m_alignHorz = TAlignment::taLeftJustify;
    TVertAlignment m_alignVert = TVertAlignment::taTopJustify;
    TCellBevelStyle m_bevel = TCellBevelStyle::cbNone;
    TSortOptions m_sortOptions;
    TPrintOptions m_printOptions;
    std::vector<std::string> m_userSettings;
    bool m_hideRows = false;
    bool m_proportionalScrollBars = false;
    bool m_extendedKeys = false;
    TFont m_font{"Sans Serif", 9, clWindowText};
    TFontList m_colStyles, m_rowStyles;

    std::vector<int> m_selected{1};  // ascending, no duplicates
    std::vector<int> m_order{1};   // anchor slot first
    bool m_selectOnMove = true;
    int m_mouseDownCol = -1, m_mouseDownRow = -1;
    std::optional<std::pair<int, int>> m_dragStart;
    bool m_hasFocus = false;
    bool m_tabDown = false;
    struct Remembered {
        int Col = 0, Row = 1;
        std::string Text;
        bool Modified = false;
    } m_remembered;
    bool m_modified = false;
    ComboListState m_combo;

    bool m_updating = false;
    bool m_savedUpdateOnSizeChange = false;

    int m_clientWidth = 320;
    int m_leftCol = 0, m_topRow = 1;
    TextMeasure m_measure{[](const TFont&, const std::string& s) { return static_cast<int>(s.size()) * 7; },
                          [](const TFont&) { return 13; }};
    bool m_filtered = false;
    struct StoredRow {
        std::vector<std::string> Cells;
        std::vector<void*> Objects;
    };
    std::vector<StoredRow> m_filteredAway;  // rows the filter rejected, in order, kept out of sight
    struct SavedSize {
        int Kind;  // 1 row, 2 column
        int Index;
        int Size;
    };
    std::vector<SavedSize> m_savedSizes;
};

}  // namespace zor
