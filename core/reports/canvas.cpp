/*
 * Turns drawing calls into lists of operations, one list per page, and can write the finished
 * document out as plain text. Execute opens the first page, runs the body, closes the last page
 * and then fills in the page totals, while NewPage closes one page and opens the next. Within a
 * page a baseline moves down line by line, and a tab character in printed text enters the next tab
 * stop, drawing its shade and box before its text. Operations go through add, which marks footer
 * drawing and notes whether the body has drawn. The line height is stored when a line starts, so
 * changing the font size alone does not alter it.
 */
#include "reports/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/toolkit.h"

namespace zor {

// In millimetres: 10 points give 12 × 25.4 / 72, about 4.23 mm.
double LineHeightOf(double PointSize) { return 1.2 * PointSize * MmPerPoint; }
double DescentOf(double PointSize) { return PointSize * 443.0 / 2048.0 * MmPerPoint; }
// Multiplies before the integer division, so precision is lost just once: 10 percent gives 90 ×
// 255 / 100 = 229, 0 percent gives 255 (white) and 100 percent gives 0 (black).
int ShadeGrey(int Percent) { return (100 - Percent) * 255 / 100; }

// ---- page sequence ----

void ReportCanvas::Execute(const std::function<void()>& Body) {
    // The document and the pending totals start afresh, but font, tab stops and position carry
    // over from earlier use, so the page events or the body must set what they depend on.
    document_ = ReportDocument();
    totals_.clear();
    startPage();
    if (Body) Body();
    footer();
    // The count is final only after the last footer has run, so the totals are appended here: with
    // three pages, a stored "1 / " becomes "1 / 3". Pages and operations are addressed by index
    // because the vectors may move their elements as they grow.
    const std::string total = std::to_string(document_.Pages.size());
    for (const auto& [pageIndex, opIndex] : totals_) document_.Pages[pageIndex].Ops[opIndex].Text += total;
    totals_.clear();
}

// The footer must run before startPage, since add draws on the last page of the document. Font,
// position and tab stops pass over to the new sheet unchanged; calling Home places the first line
// in the new section.
void ReportCanvas::NewPage() {
    if (!document_.Pages.empty()) footer();
    startPage();
}

void ReportCanvas::footer() {
    if (!OnPrintFooter) return;
    // Cleared before and after the event, so that a footer text and a half-filled body cell are
    // not measured and shrunk together.
    cellTexts_.clear();
    inFooter_ = inPageEvent_ = true;
    OnPrintFooter();
    inFooter_ = inPageEvent_ = false;
    cellTexts_.clear();
}

void ReportCanvas::startPage() {
    // The page is appended before the events run, so that their drawing lands on it and
    // CurrentPage already returns its number.
    document_.Pages.emplace_back();
    // A new sheet starts with the whole paper as its section; the page events narrow it.
    SectionLeft = 0;
    SectionRight = A4Width;
    SectionTop = 0;
    SectionBottom = A4Height;
    // The remembered cell texts are indexes into the previous page's operations and would point at
    // the wrong ones, or past the end, on the new page.
    tabIndex_ = -1;
    cellTexts_.clear();
    bodyOnPage_ = false;
    // Keeps bodyOnPage_ false while the setup and the header draw. The setup comes first, so the
    // header can rely on the section and fonts it chose.
    inPageEvent_ = true;
    if (OnNewPage) OnNewPage();
    if (OnPrintHeader) OnPrintHeader();
    inPageEvent_ = false;
}

ReportPage& ReportCanvas::page() {
    // Creates a page on demand, so drawing outside Execute works too. The returned reference does
    // not survive the addition of another page.
    if (document_.Pages.empty()) document_.Pages.emplace_back();
    return document_.Pages.back();
}

void ReportCanvas::add(DrawOp op) {
    op.Footer = inFooter_;
    if (!inPageEvent_) bodyOnPage_ = true;
    page().Ops.push_back(std::move(op));
}

// ---- fonts and position ----

void ReportCanvas::SetFont(std::string_view Name, double Size) {
    // Starting from a default font drops bold and italic. The stored line height stays as it was
    // until Home, NewLine or KeepLineTop takes it from the new size.
    font_ = ReportFont();
    font_.Name = std::string(Name);
    font_.Size = Size;
}

void ReportCanvas::SetFontSize(double Size) { font_.Size = Size; }

void ReportCanvas::SetBottomMargin(double Margin) { SectionBottom = A4Height - Margin; }

// Moves the section's top to the lower edge of the current line, so that a following Home starts
// below what has been printed, such as a header.
void ReportCanvas::TopOfPage() { SectionTop = LineBottom(); }

void ReportCanvas::Home() {
    lineHeight_ = LineHeightOf(font_.Size);
    lineFontSize_ = font_.Size;
    cellTexts_.clear();
    // Chosen so that LineTop comes out exactly at SectionTop. With the top at 20 mm and 10 points,
    // the baseline is 20 + 4.23 - 0.76 = 23.47 mm.
    y_ = SectionTop + lineHeight_ - Descent();
    x_ = SectionLeft;
    tabIndex_ = -1;
}

void ReportCanvas::NewLine() {
    // The step is the height of the font now in force, not that of the line just finished. The tab
    // stops stay, and the next tab enters the first of them again.
    lineHeight_ = LineHeightOf(font_.Size);
    lineFontSize_ = font_.Size;
    y_ += lineHeight_;
    x_ = SectionLeft;
    tabIndex_ = -1;
    cellTexts_.clear();
}

void ReportCanvas::KeepLineTop() {
    // The old top is rebuilt from the size the line was measured with, not from the current font.
    // Going from 6 to 12 points at baseline 100, the top is 100 + 0.46 - 2.54 = 97.92 and the new
    // baseline 97.92 + 5.08 - 0.92 = 102.08.
    const double top = y_ + DescentOf(lineFontSize_) - LineHeightOf(lineFontSize_);
    lineHeight_ = LineHeightOf(font_.Size);
    lineFontSize_ = font_.Size;
    y_ = top + lineHeight_ - Descent();
}

int ReportCanvas::LinesLeft() const { return LinesLeftAfter(0); }

int ReportCanvas::LinesLeftAfter(int Lines) const {
    // The line at the position counts as one of those left, hence the 1 added below. With a line
    // bottom at 270, a height of 5 and a section bottom at 282, 12 / 5 truncates to 2 and the
    // result is 3.
    const double bottom = LineBottom() + Lines * lineHeight_;
    if (bottom > SectionBottom) return 0;
    // A hair of tolerance, so that a line ending exactly on the section bottom still counts.
    return static_cast<int>(std::trunc((SectionBottom - bottom) / lineHeight_ + 1e-9)) + 1;
}

// ---- tab stops ----

void ReportCanvas::ClearTabs() {
    tabs_.clear();
    tabIndex_ = -1;
}

void ReportCanvas::SetTab(double Left, TPrintJustify Justify, double Width, int Margin, int BoxLines, int Shade) {
    TabStop stop;
    stop.Left = Left;
    // The position is worked out now, so later changes to the section do not move the stop: after
    // a stop at 25 of width 10, the next one begins at 35. The first stop falls back to the
    // section's left edge.
    if (Left == AfterPrevious) stop.Left = tabs_.empty() ? SectionLeft : tabs_.back().Left + tabs_.back().Width;
    stop.Width = Width;
    stop.Justify = Justify;
    stop.Margin = Margin;
    stop.BoxLines = BoxLines;
    stop.Shade = Shade;
    tabs_.push_back(stop);
}

void ReportCanvas::SetTabLineWidths(double Left, double Right, double Top, double Bottom) {
    if (!tabs_.empty()) tabs_.back().LineWidths = {Left, Right, Top, Bottom};
}

void ReportCanvas::enterStop(const TabStop& stop) {
    const double l = stop.Left, r = stop.Left + stop.Width, top = LineTop(), bottom = LineBottom();
    // The shade goes in first, so that the box lines and the text, added later, lie on top of it.
    if (stop.Shade > 0) {
        DrawOp fill;
        fill.Kind = DrawKind::Fill;
        fill.X1 = l, fill.Y1 = top, fill.X2 = r, fill.Y2 = bottom;
        fill.Grey = ShadeGrey(stop.Shade);
        add(fill);
    }
    auto line = [&](double x1, double y1, double x2, double y2, double width) {
        DrawOp op;
        op.Kind = DrawKind::Line;
        op.X1 = x1, op.Y1 = y1, op.X2 = x2, op.Y2 = y2;
        op.PenWidth = width;
        add(op);
    };
    // Each side is a separate bit, so BoxLines 7 draws left, right and top and leaves the bottom
    // open. The widths are indexed in the order left, right, top, bottom.
    if (stop.BoxLines & BOXLINELEFT) line(l, top, l, bottom, stop.LineWidths[0]);
    if (stop.BoxLines & BOXLINERIGHT) line(r, top, r, bottom, stop.LineWidths[1]);
    if (stop.BoxLines & BOXLINETOP) line(l, top, r, top, stop.LineWidths[2]);
    if (stop.BoxLines & BOXLINEBOTTOM) line(l, bottom, r, bottom, stop.LineWidths[3]);
    x_ = l;
    cellTexts_.clear();
    cellRight_ = r - stop.Margin * MmPerHundredthInch;
}

// Runs after every text added to a cell and starts again from the sizes asked for, so repeated
// shrinking does not compound. One factor applies to all texts of the cell, which keeps a bold
// label and its value in proportion.
void ReportCanvas::fitCell() {
    if (cellTexts_.empty()) return;
    std::vector<DrawOp>& ops = page().Ops;
    const double left = ops[cellTexts_.front().first].X1;
    double wanted = 0;
    for (const auto& [index, size] : cellTexts_) {
        ReportFont asked = ops[index].Font;
        asked.Size = size;
        wanted += TextWidthOf(ops[index].Text, asked);
    }
    // A little room to spare for the renderer's rounding at screen resolutions.
    const double room = (cellRight_ - left) * 0.97;
    // Example: a cell 25 mm wide with margins of 2 has 23.98 mm inside and a room of 23.26. Texts
    // needing 30 mm are scaled by 0.775, so 10 points become 7.7.
    if (wanted <= room || room <= 0) return;
    // Down to the tenth of a point below the size that fits, and not below two fifths of the size
    // asked for: a text that needs more stays legible and overflows.
    const double scale = std::max(room / wanted, 0.4);
    for (const auto& [index, size] : cellTexts_) ops[index].Font.Size = std::floor(size * scale * 10) / 10;
}

// ---- drawing ----

void ReportCanvas::text(std::string_view Text, TextPlacement Placement, double X1, double X2, TPrintJustify Justify) {
    // An empty text adds no operation. Print relies on this for the empty run before a leading
    // tab, and PrintFooter checks for it.
    if (Text.empty()) return;
    DrawOp op;
    op.Kind = DrawKind::Text;
    op.Placement = Placement;
    op.X1 = X1;
    op.X2 = X2;
    op.Y1 = y_;
    op.Justify = Justify;
    op.Font = font_;
    op.Text = std::string(Text);
    // A text in a cell (justified in it, or run on after the cell's first text) must end inside it.
    const bool inCell = tabIndex_ >= 0 && Placement != TextPlacement::Centred && !inFooter_;
    // Centred texts and footer drawing keep a limit of 0 and are not shrunk.
    if (inCell) op.Limit = cellRight_;
    add(std::move(op));
    if (inCell) {
        // The size asked for is stored beside the index because fitCell overwrites the size in the
        // operation itself.
        cellTexts_.emplace_back(page().Ops.size() - 1, font_.Size);
        fitCell();
    }
}

// Splits the text at its tabs; the part before the first tab runs on from what the line already
// holds. "\tA\tB" yields an empty run, then A in the next stop and B in the one after. The stop
// index outlives the call, so a later Print without a tab continues in the same cell.
void ReportCanvas::Print(std::string_view Text) {
    size_t start = 0;
    bool inCell = false;
    TabStop cell;
    while (true) {
        const size_t tab = Text.find('\t', start);
        const std::string_view run = Text.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start);
        if (inCell) {
            const double margin = cell.Margin * MmPerHundredthInch;
            text(run, TextPlacement::Cell, cell.Left + margin, cell.Left + cell.Width - margin, cell.Justify);
        } else {
            // x_ is not advanced by printed text; the After placement leaves it to the renderer to
            // chain the runs.
            text(run, TextPlacement::After, x_, x_, pjLeft);
        }
        if (tab == std::string_view::npos) break;
        start = tab + 1;
        // A tab with no stop left leaves the position where it is.
        if (tabIndex_ + 1 < static_cast<int>(tabs_.size())) {
            cell = tabs_[static_cast<size_t>(++tabIndex_)];
            enterStop(cell);
            inCell = true;
        } else {
            inCell = false;
        }
    }
}

void ReportCanvas::PrintLn(std::string_view Text) {
    Print(Text);
    NewLine();
}

void ReportCanvas::PrintCenter(std::string_view Text, double X) { text(Text, TextPlacement::Centred, X, X, pjCenter); }

void ReportCanvas::PrintFooter(std::string_view Text, TPrintJustify Justify, bool WithTotal) {
    const double saved = y_;
    // Puts the line's lower edge exactly on the section bottom. The body's baseline is restored at
    // the end.
    y_ = SectionBottom - Descent();
    // This is the index the text will get if it is added. An empty text adds nothing, and then no
    // total is registered.
    const size_t before = page().Ops.size();
    text(Text, TextPlacement::Cell, SectionLeft, SectionRight, Justify);
    if (WithTotal && page().Ops.size() > before) totals_.emplace_back(document_.Pages.size() - 1, before);
    y_ = saved;
}

void ReportCanvas::Rectangle(double X1, double Y1, double X2, double Y2) {
    DrawOp op;
    op.Kind = DrawKind::Rectangle;
    op.X1 = X1, op.Y1 = Y1, op.X2 = X2, op.Y2 = Y2;
    add(op);
}

void ReportCanvas::PrintBitmapRect(double X1, double Y1, double X2, double Y2, std::string_view Name) {
    DrawOp op;
    op.Kind = DrawKind::Image;
    op.X1 = X1, op.Y1 = Y1, op.X2 = X2, op.Y2 = Y2;
    op.Text = std::string(Name);
    add(op);
}

// Stores the whole text as one operation and leaves line breaking to the renderer. The position
// does not move, so the caller must step past the memo itself.
void ReportCanvas::MemoOut(std::string_view Text, double StartX, double EndX, TPrintJustify Justify) {
    if (Text.empty()) return;
    DrawOp op;
    op.Kind = DrawKind::Memo;
    op.X1 = StartX;
    op.X2 = EndX;
    op.Y1 = y_;
    op.Y2 = LineHeightOf(font_.Size);
    op.Justify = Justify;
    op.Font = font_;
    op.Text = std::string(Text);
    add(std::move(op));
}

// ---- text widths ----

namespace {
// Advance widths in 1/2048 em of the report face (Times New Roman, whose metrics the shipped Liberation
// Serif shares) for the code points 32-126 and 160-255, regular and bold; italic takes the regular.
constexpr unsigned short kRegularWidths[] = {
    512, 682, 836, 1024, 1024, 1706, 1593, 369, 682, 682, 1024, 1155, 512, 682, 512, 569,
    1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 569, 569, 1155, 1155, 1155, 909,
    1886, 1479, 1366, 1366, 1479, 1251, 1139, 1479, 1479, 682, 797, 1479, 1251, 1821, 1479, 1479,
    1139, 1479, 1366, 1139, 1251, 1479, 1479, 1933, 1479, 1479, 1251, 682, 569, 682, 961, 1024,
    682, 909, 1024, 909, 1024, 909, 682, 1024, 1024, 569, 569, 1024, 569, 1593, 1024, 1024,
    1024, 1024, 682, 797, 569, 1024, 1024, 1479, 1024, 1024, 909, 983, 410, 983, 1108, 512,
    682, 1024, 1024, 1024, 1024, 410, 1024, 682, 1556, 565, 1024, 1155, 682, 1556, 1024, 819,
    1124, 614, 614, 682, 1180, 928, 682, 682, 614, 635, 1024, 1536, 1536, 1536, 909, 1479,
    1479, 1479, 1479, 1479, 1479, 1821, 1366, 1251, 1251, 1251, 1251, 682, 682, 682, 682, 1479,
    1479, 1479, 1479, 1479, 1479, 1479, 1155, 1479, 1479, 1479, 1479, 1479, 1479, 1139, 1024, 909,
    909, 909, 909, 909, 909, 1366, 909, 909, 909, 909, 909, 569, 569, 569, 569, 1024,
    1024, 1024, 1024, 1024, 1024, 1024, 1124, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024,
};
// Same layout as the regular table: entries 0 to 94 are code points 32 to 126, entries 95 to 190
// are 160 to 255.
constexpr unsigned short kBoldWidths[] = {
    512, 682, 1137, 1024, 1024, 2048, 1706, 569, 682, 682, 1024, 1167, 512, 682, 512, 569,
    1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 682, 682, 1167, 1167, 1167, 1024,
    1905, 1479, 1366, 1479, 1479, 1366, 1251, 1593, 1593, 797, 1024, 1593, 1366, 1933, 1479, 1593,
    1251, 1593, 1479, 1139, 1366, 1479, 1479, 2048, 1479, 1479, 1366, 682, 569, 682, 1190, 1024,
    682, 1024, 1139, 909, 1139, 909, 682, 1024, 1139, 569, 682, 1139, 569, 1706, 1139, 1024,
    1139, 1139, 909, 797, 682, 1139, 1024, 1479, 1024, 1024, 909, 807, 451, 807, 1065, 512,
    682, 1024, 1024, 1024, 1024, 451, 1024, 682, 1530, 614, 1024, 1167, 682, 1530, 1024, 819,
    1124, 614, 614, 682, 1180, 1106, 683, 682, 614, 676, 1024, 1536, 1536, 1536, 1024, 1479,
    1479, 1479, 1479, 1479, 1479, 2048, 1479, 1366, 1366, 1366, 1366, 797, 797, 797, 797, 1479,
    1479, 1593, 1593, 1593, 1593, 1593, 1167, 1593, 1479, 1479, 1479, 1479, 1479, 1251, 1139, 1024,
    1024, 1024, 1024, 1024, 1024, 1479, 909, 909, 909, 909, 909, 569, 569, 569, 569, 1024,
    1139, 1024, 1024, 1024, 1024, 1024, 1124, 1024, 1139, 1139, 1139, 1139, 1024, 1139, 1024,
};
// Anything else (rare in the reports): as wide as a capital M, so that a fit errs on the safe side.
constexpr unsigned short kOtherWidth = 1821;
}  // namespace

// Sums advance widths and scales them to the font size: a regular "A" at 10 points is 1479 / 2048
// × 10 points, about 2.55 mm.
double TextWidthOf(std::string_view Text, const ReportFont& Font) {
    const unsigned short* widths = Font.Bold ? kBoldWidths : kRegularWidths;
    double units = 0;
    for (size_t i = 0; i < Text.size();) {
        // UTF-8 decoded; a stray byte counts as one character.
        const auto c = static_cast<unsigned char>(Text[i]);
        unsigned code = c;
        size_t length = 1;
        // Two-byte sequences are decoded: C3 A9 gives 3 × 64 + 41 = 233, "é". Longer ones get a
        // code beyond the tables and so take kOtherWidth. The bound check keeps a lead byte at the
        // very end from reading past the text.
        if (c >= 0xC0 && c < 0xE0 && i + 1 < Text.size()) code = (c & 0x1Fu) << 6 | (static_cast<unsigned char>(Text[i + 1]) & 0x3Fu), length = 2;
        else if (c >= 0xE0 && c < 0xF0) code = 0x10000, length = 3;
        else if (c >= 0xF0) code = 0x10000, length = 4;
        i += length;
        if (code >= 32 && code <= 126) units += widths[code - 32];
        else if (code >= 160 && code <= 255) units += widths[code - 160 + 95];
        else units += kOtherWidth;
    }
    return units / 2048.0 * Font.Size * MmPerPoint;
}

// ---- dump ----

namespace {

std::string mm(double v) { return FormatFixed(v, 2); }

const char* justifyName(TPrintJustify j) {
    switch (j) {
        case pjCenter: return "centre";
        case pjRight: return "right";
        default: return "left";
    }
}

std::string fontText(const ReportFont& f) {
    std::string s = "\"" + f.Name + "\" " + FormatFixed(f.Size, 1);
    if (f.Bold) s += " bold";
    if (f.Italic) s += " italic";
    return s;
}

}  // namespace

// The fields written depend on the kind of operation. Font sizes are those left by fitCell, so a
// shrunk cell text shows its reduced size.
std::string DumpDocument(const ReportDocument& Document) {
    std::string out;
    for (size_t p = 0; p < Document.Pages.size(); ++p) {
        out += "page " + std::to_string(p + 1) + "\n";
        for (const DrawOp& op : Document.Pages[p].Ops) {
            const std::string corners = mm(op.X1) + " " + mm(op.Y1) + " " + mm(op.X2) + " " + mm(op.Y2);
            switch (op.Kind) {
                case DrawKind::Fill: out += "fill " + corners + " grey " + std::to_string(op.Grey); break;
                case DrawKind::Line:
                    out += "line " + corners + (op.PenWidth > 0 ? " width " + mm(op.PenWidth) : std::string(" hairline"));
                    break;
                case DrawKind::Rectangle: out += "rect " + corners; break;
                case DrawKind::Image: out += "image " + op.Text + " " + corners; break;
                case DrawKind::Text:
                    // Only a cell text has two edges and a justification to report; the other
                    // placements are fixed by X1 alone.
                    if (op.Placement == TextPlacement::Cell)
                        out += "text cell " + mm(op.X1) + " " + mm(op.X2) + " " + justifyName(op.Justify);
                    else if (op.Placement == TextPlacement::After)
                        out += "text after " + mm(op.X1);
                    else
                        out += "text centred " + mm(op.X1);
                    out += " at " + mm(op.Y1) + " " + fontText(op.Font) + " \"" + op.Text + "\"";
                    break;
                case DrawKind::Memo:
                    out += "memo " + mm(op.X1) + " " + mm(op.X2) + " " + justifyName(op.Justify) + " at " + mm(op.Y1) +
                           " step " + mm(op.Y2) + " " + fontText(op.Font) + " \"" + op.Text + "\"";
                    break;
            }
            out += "\n";
        }
    }
    return out;
}

}  // namespace zor
