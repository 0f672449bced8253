#pragma once
// The reports' drawing model: positions in millimetres from the top-left corner of an A4 portrait
// page, fonts in points, tab stops with box lines and shades, and the page sequence of a report
// drawn line by line. Each page is laid out as a list of drawing operations, so the layout is
// headless and deterministic; a renderer turns the operations into pixels or PDF. Text widths are
// the renderer's business: the layout only says where a text is anchored and how it is justified.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zor {

enum TPrintJustify { pjCenter, pjLeft, pjRight };

// Box lines of a tab stop, summed.
constexpr int BOXLINENONE = 0, BOXLINELEFT = 1, BOXLINERIGHT = 2, BOXLINETOP = 4, BOXLINEBOTTOM = 8,
              BOXLINEALL = 15;

struct ReportFont {
    std::string Name = "Times New Roman";
    double Size = 10;  // points
    bool Bold = false;
    bool Italic = false;
};

enum class DrawKind { Fill, Line, Rectangle, Image, Text, Memo };
// Where a text goes: justified inside a cell (X1..X2), right after the previous text run of the
// same line (at X1 when none precedes it), or centred on X1.
enum class TextPlacement { Cell, After, Centred };

struct DrawOp {
    DrawKind Kind = DrawKind::Line;
    // Fill, line, rectangle and image: the corners. Text: X1..X2 as placed, Y1 the baseline.
    // Memo: X1..X2 the wrapping band, Y1 the first baseline, Y2 the line height.
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    double PenWidth = 0;  // mm; 0 is a hairline of one device pixel
    int Grey = 0;         // fill colour, each of red, green and blue
    TPrintJustify Justify = pjLeft;
    TextPlacement Placement = TextPlacement::Cell;
    ReportFont Font;
    std::string Text;  // the text, the memo text or the image name
    // Not part of the dump: the right edge a text in a cell must end before (its cell's, inside the
    // margin; 0 for a text in no cell), and whether the page's footer event drew the operation.
    double Limit = 0;
    bool Footer = false;
};

struct ReportPage {
    std::vector<DrawOp> Ops;
};

struct ReportDocument {
    std::vector<ReportPage> Pages;
};

// One line per operation, positions to 0.01 mm, each page introduced by "page N".
std::string DumpDocument(const ReportDocument& Document);

// A4 in millimetres.
constexpr double A4Width = 210.0, A4Height = 297.0;
constexpr double MmPerPoint = 25.4 / 72.0;
// Margins and box-line widths are given in hundredths of an inch.
constexpr double MmPerHundredthInch = 0.254;

// The fixed font metrics of the layout: the line height is 1.2 × the size, the descent 443/2048 of
// the em (the serif face's own figure), so layouts do not depend on the installed fonts.
double LineHeightOf(double PointSize);
double DescentOf(double PointSize);
// The width of a text in the report face, in mm, from the face's own advance widths (Times New
// Roman's, which the shipped Liberation Serif shares), so that a layout can fit a text into a cell.
double TextWidthOf(std::string_view Text, const ReportFont& Font);
// The grey of a shade percentage: (100 − s) × 255 ÷ 100, truncated.
int ShadeGrey(int Percent);

class ReportCanvas {
public:
    // A stop placed right after the previous one.
    static constexpr double AfterPrevious = -1.0;

    // The page events of the report (Algorithm of the page sequence): a new page's setup, its
    // header, and the footer of a finished page.
    std::function<void()> OnNewPage, OnPrintHeader, OnPrintFooter;

    // Runs a whole report: page 1 (new page, header), the body, the last page's footer; then
    // resolves the total page count of every footer that asked for it.
    void Execute(const std::function<void()>& Body);
    // Ends the current page (its footer) and starts the next (new page, header).
    void NewPage();
    int CurrentPage() const { return static_cast<int>(document_.Pages.size()); }
    // Whether the body has drawn anything on the current page (the page events' drawing aside).
    bool BodyOnPage() const { return bodyOnPage_; }
    const ReportDocument& Document() const { return document_; }

    // ---- fonts ----
    void SetFont(std::string_view Name, double Size);  // black, no styles
    void SetFontSize(double Size);
    void SetBold(bool On) { font_.Bold = On; }
    void SetItalic(bool On) { font_.Italic = On; }
    const ReportFont& Font() const { return font_; }
    double LineHeight() const { return lineHeight_; }
    double Descent() const { return DescentOf(font_.Size); }

    // ---- position and section ----
    double X() const { return x_; }
    double Y() const { return y_; }
    void SetX(double X) { x_ = X; }
    void SetY(double Y) { y_ = Y; }
    double SectionLeft = 0, SectionRight = A4Width, SectionTop = 0, SectionBottom = A4Height;
    // Section bottom := paper height − Margin.
    void SetBottomMargin(double Margin);
    double LineBottom() const { return y_ + Descent(); }
    double LineTop() const { return LineBottom() - lineHeight_; }
    void TopOfPage();
    void Home();
    void NewLine();
    // The line to come starts where the last one ended, at the height of the font now in force: a
    // larger font after smaller lines would otherwise have its box reach up into the line above.
    void KeepLineTop();
    int LinesLeft() const;
    // The lines left once the position has moved Lines lines further down.
    int LinesLeftAfter(int Lines) const;

    // ---- tab stops ----
    void ClearTabs();
    void SetTab(double Left, TPrintJustify Justify, double Width, int Margin, int BoxLines, int Shade);
    // Widths (mm; 0 a hairline) of the last stop's left, right, top and bottom box lines.
    void SetTabLineWidths(double Left, double Right, double Top, double Bottom);

    // ---- drawing ----
    void Print(std::string_view Text);
    void PrintLn(std::string_view Text);
    void PrintCenter(std::string_view Text, double X);
    // On the section's last line, justified between section left and right; WithTotal appends the
    // report's total page count once it is known.
    void PrintFooter(std::string_view Text, TPrintJustify Justify, bool WithTotal = false);
    void Rectangle(double X1, double Y1, double X2, double Y2);
    void PrintBitmapRect(double X1, double Y1, double X2, double Y2, std::string_view Name);
    void MemoOut(std::string_view Text, double StartX, double EndX, TPrintJustify Justify);

private:
    struct TabStop {
        double Left = 0, Width = 0;
        TPrintJustify Justify = pjLeft;
        int Margin = 0;
        int BoxLines = 0;
        int Shade = 0;
        std::array<double, 4> LineWidths{};  // left, right, top, bottom
    };
    void startPage();
    // The page's footer event, its operations marked as the footer's.
    void footer();
    ReportPage& page();
    void add(DrawOp op);
    void text(std::string_view Text, TextPlacement Placement, double X1, double X2, TPrintJustify Justify);
    void enterStop(const TabStop& stop);
    // Shrinks the texts of the cell being filled when together they are wider than the cell.
    void fitCell();

    ReportDocument document_;
    std::vector<std::pair<size_t, size_t>> totals_;  // page and operation of footers awaiting the total
    ReportFont font_;
    double lineHeight_ = LineHeightOf(10);
    double lineFontSize_ = 10;  // the font size lineHeight_ was taken from
    // The texts of the cell being filled (their operations on the page and sizes as asked) and its
    // right edge inside the margin; none once the line ends or another cell starts.
    std::vector<std::pair<size_t, double>> cellTexts_;
    double cellRight_ = 0;
    bool inFooter_ = false;
    bool inPageEvent_ = false;  // a page event (new page, header, footer) is drawing
    bool bodyOnPage_ = false;
    double x_ = 0, y_ = 0;
    std::vector<TabStop> tabs_;
    int tabIndex_ = -1;
};

}  // namespace zor
