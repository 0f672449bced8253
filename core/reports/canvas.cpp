#include "reports/canvas.h"

#include <cmath>

#include "platform/toolkit.h"

namespace zor {

double LineHeightOf(double PointSize) { return 1.2 * PointSize * MmPerPoint; }
double DescentOf(double PointSize) { return PointSize * 443.0 / 2048.0 * MmPerPoint; }
int ShadeGrey(int Percent) { return (100 - Percent) * 255 / 100; }

// ---- page sequence ----

void ReportCanvas::Execute(const std::function<void()>& Body) {
    document_ = ReportDocument();
    totals_.clear();
    startPage();
    if (Body) Body();
    if (OnPrintFooter) OnPrintFooter();
    const std::string total = std::to_string(document_.Pages.size());
    for (const auto& [pageIndex, opIndex] : totals_) document_.Pages[pageIndex].Ops[opIndex].Text += total;
    totals_.clear();
}

void ReportCanvas::NewPage() {
    if (!document_.Pages.empty() && OnPrintFooter) OnPrintFooter();
    startPage();
}

void ReportCanvas::startPage() {
    document_.Pages.emplace_back();
    // A new sheet starts with the whole paper as its section; the page events narrow it.
    SectionLeft = 0;
    SectionRight = A4Width;
    SectionTop = 0;
    SectionBottom = A4Height;
    tabIndex_ = -1;
    if (OnNewPage) OnNewPage();
    if (OnPrintHeader) OnPrintHeader();
}

ReportPage& ReportCanvas::page() {
    if (document_.Pages.empty()) document_.Pages.emplace_back();
    return document_.Pages.back();
}

void ReportCanvas::add(DrawOp op) { page().Ops.push_back(std::move(op)); }

// ---- fonts and position ----

void ReportCanvas::SetFont(std::string_view Name, double Size) {
    font_ = ReportFont();
    font_.Name = std::string(Name);
    font_.Size = Size;
}

void ReportCanvas::SetFontSize(double Size) { font_.Size = Size; }

void ReportCanvas::SetBottomMargin(double Margin) { SectionBottom = A4Height - Margin; }

void ReportCanvas::TopOfPage() { SectionTop = LineBottom(); }

void ReportCanvas::Home() {
    lineHeight_ = LineHeightOf(font_.Size);
    y_ = SectionTop + lineHeight_ - Descent();
    x_ = SectionLeft;
    tabIndex_ = -1;
}

void ReportCanvas::NewLine() {
    lineHeight_ = LineHeightOf(font_.Size);
    y_ += lineHeight_;
    x_ = SectionLeft;
    tabIndex_ = -1;
}

int ReportCanvas::LinesLeft() const { return LinesLeftAfter(0); }

int ReportCanvas::LinesLeftAfter(int Lines) const {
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
    if (stop.BoxLines & BOXLINELEFT) line(l, top, l, bottom, stop.LineWidths[0]);
    if (stop.BoxLines & BOXLINERIGHT) line(r, top, r, bottom, stop.LineWidths[1]);
    if (stop.BoxLines & BOXLINETOP) line(l, top, r, top, stop.LineWidths[2]);
    if (stop.BoxLines & BOXLINEBOTTOM) line(l, bottom, r, bottom, stop.LineWidths[3]);
    x_ = l;
}

// ---- drawing ----

void ReportCanvas::text(std::string_view Text, TextPlacement Placement, double X1, double X2, TPrintJustify Justify) {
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
    add(std::move(op));
}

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
    y_ = SectionBottom - Descent();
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
