// Every page of the reports keeps its drawing where it belongs: a text inside its cell, no text
// crossed by a box's rule, nothing of the body on or below the footer. Checked on the operations of
// the fixtures' reports, with the report face's own widths.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/userinterface.h"
#include "reportfixtures.h"
#include "reports/canvas.h"
#include "reports/fullreport.h"
#include "reports/summaryreport.h"

using namespace zor;

namespace {

constexpr double kTolerance = 0.01;  // mm

// Liberation Serif's (Times New Roman's) cap height, as a share of the em.
constexpr double kCapHeight = 0.662;

struct Placed {
    const DrawOp* Op;
    double Left, Right;
};

// Where the renderer puts each text of a page: a cell's text justified in it, a run right after the
// run before it on the same baseline.
std::vector<Placed> placeTexts(const ReportPage& page) {
    std::vector<Placed> placed;
    double runEnd = 0, runBaseline = -1;
    for (const DrawOp& op : page.Ops) {
        if (op.Kind != DrawKind::Text) continue;
        const double width = TextWidthOf(op.Text, op.Font);
        double left = op.X1;
        if (op.Placement == TextPlacement::Cell)
            left = op.Justify == pjLeft ? op.X1 : op.Justify == pjRight ? op.X2 - width : (op.X1 + op.X2 - width) / 2;
        else if (op.Placement == TextPlacement::Centred)
            left = op.X1 - width / 2;
        else
            left = runBaseline == op.Y1 ? std::max(runEnd, op.X1) : op.X1;
        placed.push_back({&op, left, left + width});
        runEnd = left + width;
        runBaseline = op.Y1;
    }
    return placed;
}

// The faults of one page, one line each.
std::vector<std::string> pageFaults(const ReportPage& page) {
    std::vector<std::string> faults;
    const std::vector<Placed> texts = placeTexts(page);
    double footerTop = A4Height;
    for (const Placed& t : texts)
        if (t.Op->Footer) footerTop = std::min(footerTop, t.Op->Y1 - LineHeightOf(t.Op->Font.Size) + DescentOf(t.Op->Font.Size));

    for (const Placed& t : texts) {
        const DrawOp& op = *t.Op;
        if (op.Placement == TextPlacement::Cell && (t.Left < op.X1 - kTolerance || t.Right > op.X2 + kTolerance))
            faults.push_back("\"" + op.Text + "\" is wider than its cell");
        if (op.Limit > 0 && t.Right > op.Limit + kTolerance) faults.push_back("\"" + op.Text + "\" runs out of its cell");
        if (!op.Footer && op.Y1 + DescentOf(op.Font.Size) > footerTop + kTolerance)
            faults.push_back("\"" + op.Text + "\" reaches the footer");
        // A horizontal rule through the text's capitals: its box is lower than the text.
        const double capTop = op.Y1 - kCapHeight * op.Font.Size * MmPerPoint;
        for (const DrawOp& line : page.Ops)
            if (line.Kind == DrawKind::Line && std::abs(line.Y1 - line.Y2) < 1e-9 && line.Y1 > capTop + 0.1 &&
                line.Y1 < op.Y1 - 0.1 && std::min(line.X1, line.X2) < t.Right && std::max(line.X1, line.X2) > t.Left) {
                faults.push_back("a rule crosses \"" + op.Text + "\"");
                break;
            }
    }
    for (const DrawOp& op : page.Ops)
        if (!op.Footer && (op.Kind == DrawKind::Line || op.Kind == DrawKind::Fill) &&
            std::max(op.Y1, op.Y2) > footerTop + kTolerance)
            faults.push_back("a box line reaches the footer at " + std::to_string(std::max(op.Y1, op.Y2)));
    return faults;
}

std::vector<std::string> documentFaults(const ReportDocument& doc) {
    std::vector<std::string> faults;
    for (size_t p = 0; p < doc.Pages.size(); ++p)
        for (const std::string& fault : pageFaults(doc.Pages[p])) faults.push_back("page " + std::to_string(p + 1) + ": " + fault);
    return faults;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

}  // namespace

TEST(PageFit, FullReportsKeepEveryDrawingInItsPlace) {
    for (const char* name : {"constructions", "modules", "elements", "water", "sample"}) {
        zortest::ReportFixture f = zortest::MakeReportFixture(name);
        ScopedRecordingUI quiet;  // a wall of the elements' house has no construction
        TfrmReportFull report(f.Context);
        const ReportDocument doc = report.Execute();
        const std::vector<std::string> faults = documentFaults(doc);
        EXPECT_TRUE(faults.empty()) << name << ":\n" << joined(faults);
    }
}

TEST(PageFit, SummaryReportsKeepEveryDrawingInItsPlace) {
    for (const char* name : {"nonrating", "modules", "rated"}) {
        zortest::ReportFixture f = zortest::MakeReportFixture(name);
        TfrmReportSummary report(f.Context);
        const ReportDocument doc = report.Execute();
        const std::vector<std::string> faults = documentFaults(doc);
        EXPECT_TRUE(faults.empty()) << name << ":\n" << joined(faults);
    }
}

// The report of a house with no engine messages and no construction in use starts its zones on
// its first page, which is not left blank below its header.
TEST(PageFit, NoPageIsBlankBelowItsHeader) {
    zortest::ReportFixture f = zortest::MakeReportFixture("elements");
    ScopedRecordingUI quiet;  // a wall of the house has no construction
    TfrmReportFull report(f.Context);
    const ReportDocument doc = report.Execute();
    ASSERT_FALSE(doc.Pages.empty());
    const auto hasBody = [](const ReportPage& page) {
        return std::any_of(page.Ops.begin(), page.Ops.end(),
                           [](const DrawOp& op) { return op.Kind == DrawKind::Text && op.Y1 > 94 && !op.Footer; });
    };
    EXPECT_TRUE(hasBody(doc.Pages.front()));
}

// A text too wide for its cell is set smaller until it fits; one that fits keeps its size.
TEST(PageFit, TextsShrinkToTheirCell) {
    ReportCanvas c;
    c.Execute([&] {
        c.SetFont("Times New Roman", 6);
        c.Home();
        c.ClearTabs();
        c.SetTab(25, pjCenter, 11, 2, BOXLINEALL, 0);
        c.SetTab(ReportCanvas::AfterPrevious, pjCenter, 11, 2, BOXLINEALL, 0);
        c.PrintLn("\t0.0827469135802469\t0.5");
        // A bold label and its value run on in one cell.
        c.ClearTabs();
        c.SetTab(25, pjLeft, 35, 2, BOXLINEALL, 0);
        c.SetTab(ReportCanvas::AfterPrevious, pjLeft, 45, 2, BOXLINEALL, 0);
        c.SetFontSize(8);
        c.Print("\t");
        c.SetBold(true);
        c.Print("Surface Reflection: ");
        c.SetBold(false);
        c.Print("Light (70%)");
        c.Print("\t");
        c.SetBold(true);
        c.Print("Lumination Type: ");
        c.NewLine();
    });
    const ReportPage& page = c.Document().Pages[0];
    std::vector<const DrawOp*> texts;
    for (const DrawOp& op : page.Ops)
        if (op.Kind == DrawKind::Text) texts.push_back(&op);
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_LT(texts[0]->Font.Size, 6);
    EXPECT_GT(texts[0]->Font.Size, 3);
    EXPECT_EQ(texts[1]->Font.Size, 6);
    // The label and its value shrink together; the next cell's label keeps its size.
    EXPECT_LT(texts[2]->Font.Size, 8);
    EXPECT_EQ(texts[2]->Font.Size, texts[3]->Font.Size);
    EXPECT_EQ(texts[4]->Font.Size, 8);
    EXPECT_EQ(joined(pageFaults(page)), "");
}

// A heading bar after the small print of a table keeps its full height below the table's last row.
TEST(PageFit, AHeadingAfterSmallPrintKeepsItsHeight) {
    zortest::ReportFixture f = zortest::MakeReportFixture("plain");
    TfrmReportFull report(f.Context);
    report.Sections.ConstructionDetails = [](TfrmReportFull& r) {
        r.Report.SetFontSize(6);
        r.Report.ClearTabs();
        r.Report.SetTab(25, pjLeft, 160, 2, BOXLINEALL, 0);
        r.Report.PrintLn("\ta row in small print");
        r.PrintSectionHeading("Construction details: ", "Windows", true);
    };
    const ReportDocument doc = report.Execute();
    const ReportPage& page = doc.Pages.front();
    double rowBottom = 0, barTop = 0, barBottom = 0;
    for (const DrawOp& op : page.Ops) {
        if (op.Kind == DrawKind::Text && op.Text == "a row in small print") rowBottom = op.Y1 + DescentOf(6);
        if (op.Kind == DrawKind::Fill) barTop = op.Y1, barBottom = op.Y2;
    }
    EXPECT_NEAR(barTop, rowBottom, 0.005);
    EXPECT_NEAR(barBottom - barTop, LineHeightOf(10), 0.005);
    EXPECT_EQ(joined(pageFaults(page)), "");
}
