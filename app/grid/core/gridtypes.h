#pragma once
// Plain value types of the sortable grid, shared by its core and its widget. Colours follow the
// platform's convention: 0x00BBGGRR for plain colours, the high byte 0xFF for the system colours
// that the widget takes from its palette.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zor {

using TColor = std::int32_t;

constexpr TColor SystemColour(int index) { return static_cast<TColor>(0xFF000000u | static_cast<unsigned>(index)); }
constexpr TColor clWindow = SystemColour(5);
constexpr TColor clWindowText = SystemColour(8);
constexpr TColor clHighlight = SystemColour(13);
constexpr TColor clHighlightText = SystemColour(14);
constexpr TColor clBtnFace = SystemColour(15);
constexpr TColor clBtnShadow = SystemColour(16);
constexpr TColor clGrayText = SystemColour(17);
constexpr TColor clBtnText = SystemColour(18);
constexpr TColor clBtnHighlight = SystemColour(20);
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clNone = 0x1FFFFFFF;

inline bool IsSystemColour(TColor c) { return (static_cast<std::uint32_t>(c) & 0xFF000000u) == 0xFF000000u; }

// A colour name ("clRed") or an integer value (decimal, or hexadecimal after "$" or "0x"); false when
// the text is neither.
bool TryTextToColour(std::string_view text, TColor& colour);

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
enum class TVertAlignment { taTopJustify, taBottomJustify, taMiddle };
enum class TCellBevelStyle { cbNone, cbRaised, cbLowered };
enum class TSortStyle { ssAutomatic, ssNormal, ssNumeric, ssNumericExtended, ssDateTime, ssTime, ssCustom };
enum class TSortDirection { sdAscending, sdDescending };
enum class TMyPrintRange { prAll, prSelected };
enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// Shift state of a mouse or key event, as flags.
enum ShiftFlag : unsigned { ssShift = 1u << 0, ssAlt = 1u << 1, ssCtrl = 1u << 2, ssLeft = 1u << 3, ssRight = 1u << 4, ssMiddle = 1u << 5 };
using TShiftState = unsigned;

// The base grid's options, as flags.
enum GridOption : unsigned {
    goFixedVertLine = 1u << 0,
    goFixedHorzLine = 1u << 1,
    goVertLine = 1u << 2,
    goHorzLine = 1u << 3,
    goRangeSelect = 1u << 4,
    goDrawFocusSelected = 1u << 5,
    goRowSizing = 1u << 6,
    goColSizing = 1u << 7,
    goRowMoving = 1u << 8,
    goColMoving = 1u << 9,
    goEditing = 1u << 10,
    goTabs = 1u << 11,
    goRowSelect = 1u << 12,
    goAlwaysShowEditor = 1u << 13,
    goThumbTracking = 1u << 14,
};
using TGridOptions = unsigned;
constexpr TGridOptions DefaultGridOptions = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect;

// Draw state handed to the cell-format event.
enum GridDrawFlag : unsigned { gdSelected = 1u << 0, gdFocused = 1u << 1, gdFixed = 1u << 2 };
using TGridDrawState = unsigned;

// Virtual key codes the grid reacts to.
enum GridKey : int {
    VK_TAB = 0x09, VK_RETURN = 0x0D, VK_SHIFT = 0x10, VK_CONTROL = 0x11, VK_MENU = 0x12, VK_ESCAPE = 0x1B,
    VK_SPACE = 0x20, VK_PRIOR = 0x21, VK_NEXT = 0x22, VK_END = 0x23, VK_HOME = 0x24, VK_LEFT = 0x25,
    VK_UP = 0x26, VK_RIGHT = 0x27, VK_DOWN = 0x28, VK_INSERT = 0x2D, VK_DELETE = 0x2E,
};
inline bool IsNavigationKey(int key) { return key >= VK_PRIOR && key <= VK_DOWN; }

struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool operator==(const TRect&) const = default;
};

// The base grid's cell range selection.
struct TGridRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const TGridRect&) const = default;
};

struct TFont {
    std::string Name;
    int Size = 9;  // points
    TColor Color = clWindowText;
    bool Bold = false, Italic = false, Underline = false;
    bool operator==(const TFont&) const = default;
};

struct TBrush {
    TColor Color = clWindow;
};

// The record the cell-format event receives, prefilled by the grid.
struct TFormatOptions {
    TBrush Brush;
    TFont Font;
    TAlignment AlignmentHorz = TAlignment::taLeftJustify;
    TVertAlignment AlignmentVert = TVertAlignment::taTopJustify;
    TCellBevelStyle Bevel = TCellBevelStyle::cbNone;
    TColor TopLeftColour = clWindow;
    TColor BottomRightColour = clWindow;
};

// Comparison routine of the custom sort style: negative, zero or positive.
using TSortCompare = std::function<int(const std::string&, const std::string&)>;

struct TSortOptions {
    bool CanSort = true;
    std::string SecondaryIndex;
    TSortStyle SortStyle = TSortStyle::ssNormal;
    bool SortCaseSensitive = false;
    int SortCol = 0;
    TSortDirection SortDirection = TSortDirection::sdAscending;
    bool UpdateOnSizeChange = false;
    TSortCompare CompareRoutine;  // for ssCustom; cleared after every sort
};

// Stored for the pages; the grid has no print operation.
struct TPrintOptions {
    std::string JobTitle, PageTitle;
    unsigned Copies = 0;
    TMyPrintRange PrintRange = TMyPrintRange::prAll;
    unsigned FromRow = 0, ToRow = 0, PreviewPage = 0;
};

// Text style of one column or one row.
struct TFontSetting {
    TColor FontColour = clWindowText;
    TColor BackgroundColour = clWindow;
    bool Bold = false, Italic = false, Underline = false;
    bool Present = false;
    // Comma text of five fields: font colour, bold, italic, underline, background colour; true and a
    // present style when every field reads.
    bool SetCommaText(std::string_view text);
};
using TFontList = std::vector<TFontSetting>;

}  // namespace zor
