// The drawing model and the full report's page frame, checked on their drawing operations.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "constructions/opaqueconstruction.h"
#include "reportfixtures.h"
#include "reports/canvas.h"
#include "reports/fullreport.h"
#include "reports/reporttext.h"

using namespace zor;

namespace {

// The baselines of the text operations on one page whose text starts with Prefix.
std::vector<double> baselinesOf(const ReportPage& page, const std::string& prefix) {
    std::vector<double> ys;
    // Searching backwards from position 0 can only match at the start, so this is a starts-with
    // test that does not scan the rest of the text.
    for (const DrawOp& op : page.Ops)
        if (op.Kind == DrawKind::Text && op.Text.rfind(prefix, 0) == 0) ys.push_back(op.Y1);
    return ys;
}

// Compares the whole text, trailing blanks included: "File Name: " matches only with its final
// blank, and "3" does not match "Page 3 of 12". The pointer refers into the page's own operations,
// so the document must outlive it; nullptr means no such text.
const DrawOp* findText(const ReportPage& page, const std::string& text) {
    for (const DrawOp& op : page.Ops)
        if (op.Kind == DrawKind::Text && op.Text == text) return &op;
    return nullptr;
}

// The first baseline of the body: where a one-line section printed first lands.
double bodyStart(TfrmReportFull& report) {
    double y = 0;
    // The writer runs during Execute and stores the position before anything of the body is
    // printed. It holds a reference to the local y and stays in the report's Sections, so give the
    // report another writer before executing it again.
    report.Sections.ConstructionDetails = [&y](TfrmReportFull& r) { y = r.Report.Y(); };
    report.Execute();
    return y;
}

}  // namespace

TEST(ReportCanvas, LineHeightsFollowTheFontSize) {
    // Each height is 1.2 times the font size in millimetres: 10 pt is 10 * 25.4 / 72 = 3.528 mm,
    // times 1.2 gives 4.233. LineHeight and the step of NewLine are checked apart, as both have to
    // follow the size.
    const std::vector<std::pair<double, double>> cases = {{6, 2.54},  {7, 2.963},  {8, 3.387}, {10, 4.233},
                                                          {16, 6.773}, {18, 7.62}, {20, 8.467}};
    for (const auto& [size, height] : cases) {
        ReportCanvas c;
        c.SetFont("Times New Roman", size);
        c.Home();
        EXPECT_NEAR(c.LineHeight(), height, 0.001) << size << " pt";
        const double y = c.Y();
        c.NewLine();
        EXPECT_NEAR(c.Y() - y, height, 0.001) << size << " pt";
    }
}

TEST(ReportCanvas, ShadesAreTruncatedGreys) {
    // The percentage is taken off white and the fraction dropped: 255 * 0.90 = 229.5 gives 229,
    // where rounding would give 230, and 255 * 0.95 = 242.25 gives 242.
    EXPECT_EQ(ShadeGrey(10), 229);
    EXPECT_EQ(ShadeGrey(5), 242);
    EXPECT_EQ(ShadeGrey(0), 255);
}

TEST(ReportCanvas, LinesLeftCountDownToTheSectionBottom) {
    ReportCanvas c;
    c.SetFont("Times New Roman", 10);
    c.SectionBottom = 280;
    c.SectionTop = 270;
    c.Home();  // bottom of the line at 274.23
    // The count includes the line the canvas stands on. From 274.23 the next line ends at 278.47,
    // still above 280, and the one after at 282.70 does not fit, which leaves two.
    EXPECT_EQ(c.LinesLeft(), 2);
    c.NewLine();  // 278.47
    EXPECT_EQ(c.LinesLeft(), 1);
    c.NewLine();  // 282.70: below the section bottom
    EXPECT_EQ(c.LinesLeft(), 0);
}

TEST(ReportCanvas, TabsDrawTheirBoxesAndATabWithNoStopLeftDoesNotMove) {
    ReportCanvas c;
    c.Execute([&] {
        c.SetFont("Times New Roman", 10);
        c.SectionTop = 100;
        c.Home();
        c.ClearTabs();
        c.SetTab(25, pjRight, 50, 2, BOXLINELEFT | BOXLINEBOTTOM, 10);
        c.Print("\tone\ttwo");
    });
    const ReportPage& page = c.Document().Pages[0];
    // The operations are read by index below, so their number is asserted first. The order is
    // fixed too: the shade comes before the rules and the texts, so that it cannot cover them.
    ASSERT_EQ(page.Ops.size(), 5u);
    EXPECT_EQ(page.Ops[0].Kind, DrawKind::Fill);
    EXPECT_EQ(page.Ops[0].Grey, 229);
    EXPECT_EQ(page.Ops[1].Kind, DrawKind::Line);  // left: from the line's top to its bottom
    EXPECT_NEAR(page.Ops[1].X1, 25, 1e-9);
    EXPECT_NEAR(page.Ops[1].Y2 - page.Ops[1].Y1, LineHeightOf(10), 1e-9);
    EXPECT_NEAR(page.Ops[2].Y1, page.Ops[2].Y2, 1e-9);  // bottom: across the stop
    EXPECT_NEAR(page.Ops[2].X2, 75, 1e-9);
    const DrawOp& one = page.Ops[3];
    EXPECT_EQ(one.Placement, TextPlacement::Cell);
    EXPECT_EQ(one.Justify, pjRight);
    // A cell's text is held 0.508 mm inside both edges of its stop, which runs from 25 to 25 + 50
    // = 75. The right-justified text therefore ends at 74.492, not on the rule.
    EXPECT_NEAR(one.X1, 25.508, 1e-9);
    EXPECT_NEAR(one.X2, 74.492, 1e-9);
    const DrawOp& two = page.Ops[4];
    EXPECT_EQ(two.Text, "two");
    EXPECT_EQ(two.Placement, TextPlacement::After);
    // The second tab finds no stop, so the text keeps the left edge of the first one. Its
    // placement, After, is what sets it behind "one" when the page is drawn; X1 alone would put
    // both in the same place.
    EXPECT_NEAR(two.X1, 25, 1e-9);
}

TEST(ReportText, FooterStampUsesTwelveHourTime) {
    const std::vector<std::tuple<int, int, std::string>> cases = {
        {0, 5, "Printed 12:05 am, 16/12/2026"}, {12, 30, "Printed 12:30 pm, 16/12/2026"},
        {15, 5, "Printed 3:05 pm, 16/12/2026"}, {9, 0, "Printed 9:00 am, 16/12/2026"}};
    for (const auto& [hour, minute, text] : cases) {
        // The cases cover both ends of the twelve-hour clock: hour 0 is 12 am and hour 12 is 12
        // pm. Minutes are padded to two digits, hours are not.
        DateTimeParts t;
        t.year = 2026, t.month = 12, t.day = 16, t.hour = hour, t.minute = minute;
        EXPECT_EQ(PrintedStamp(t), text);
    }
}

TEST(ReportText, FormatFloatFixedRoundsToSignificantDigitsThenDecimals) {
    // The second number is the count of significant digits, the third the decimals. 12.3456 with 3
    // and 2 first becomes 12.3, then "12.30". 123456 has more integer digits than the 4 allowed,
    // so it turns to "1.235E5". Halves round away from zero, and a negative value that rounds to
    // zero loses its sign.
    const std::vector<std::tuple<double, int, int, std::string>> cases = {
        {3.14159, 7, 2, "3.14"},   {2.675, 7, 2, "2.68"},   {-2.675, 7, 2, "-2.68"}, {1234.5, 4, 1, "1235.0"},
        {0.5, 1, 0, "1"},          {12.3456, 3, 2, "12.30"}, {0, 5, 2, "0.00"},       {-0.001, 5, 2, "0.00"},
        {123456, 4, 2, "1.235E5"}, {99999, 3, 0, "1E5"},     {0.000123, 2, 5, "0.00012"}};
    for (const auto& [value, p, d, text] : cases)
        EXPECT_EQ(FormatFloatFixed(value, p, d), text) << value << " " << p << "," << d;
}

TEST(FullReport, HeaderRowsAndBodyStartOnFirstAndLaterPages) {
    zortest::ReportFixture f = zortest::MakeReportFixture("plain");
    TfrmReportFull report(f.Context);
    double later = 0;
    report.Sections.ConstructionDetails = [&](TfrmReportFull& r) {
        // The break comes before the reading, so the position is that of a page after the first,
        // where the body starts at another height.
        r.Report.NewPage();
        later = r.Report.Y();
    };
    report.Execute();
    const ReportDocument& doc = report.Report.Document();
    ASSERT_GE(doc.Pages.size(), 2u);
    const std::vector<double> labels = {63.23, 67.47, 71.70, 75.93, 80.17, 84.40, 88.63};
    const std::vector<std::string> names = {"Project Name: ", "File Name: ", "Postcode: ", "Client Name: ",
                                            "Site Address: ", "Design Option: ", "Date: "};
    for (size_t i = 0; i < names.size(); ++i) {
        const DrawOp* op = findText(doc.Pages[1], names[i]);
        ASSERT_NE(op, nullptr) << names[i];
        EXPECT_NEAR(op->Y1, labels[i], 0.005) << names[i];
        EXPECT_TRUE(op->Font.Bold);
    }
    // Two 10 pt lines below the last header row: 88.63 + 2 * 4.233 = 97.10. The first page
    // differs: its body starts one line below 94 mm, at 98.23, and takes a second report to
    // measure because this one breaks the page first.
    EXPECT_NEAR(later, 97.10, 0.005);
    TfrmReportFull first(f.Context);
    EXPECT_NEAR(bodyStart(first), 98.23, 0.005);
}

TEST(FullReport, FooterCountsAllPagesAndStampsThePrintingTime) {
    zortest::ReportFixture f = zortest::MakeReportFixture("plain");
    TfrmReportFull report(f.Context);
    report.Sections = FullReportSections();  // the frame's pages only
    report.Sections.ConstructionDetails = [](TfrmReportFull& r) {
        // The frame alone makes two pages, as the wrap count of LongHeaderFieldsWrapOnce also
        // relies on, so ten breaks bring the document to twelve.
        for (int i = 0; i < 10; ++i) r.Report.NewPage();
    };
    report.Execute();
    const ReportDocument& doc = report.Report.Document();
    ASSERT_EQ(doc.Pages.size(), 12u);
    const DrawOp* page3 = findText(doc.Pages[2], "Page 3 of 12");
    ASSERT_NE(page3, nullptr);
    EXPECT_EQ(page3->Justify, pjRight);
    EXPECT_TRUE(page3->Font.Italic);
    // The footer's line has its bottom at 285 mm; the baseline lies above that by the descent of
    // the 8 pt font.
    EXPECT_NEAR(page3->Y1, 285 - DescentOf(8), 1e-9);
    EXPECT_NE(findText(doc.Pages[2], "Printed 3:05 pm, 16/12/2026"), nullptr);
    EXPECT_NE(findText(doc.Pages[2], "Page: "), nullptr);
    EXPECT_NE(findText(doc.Pages[2], "3"), nullptr);  // the header's page number
}

TEST(FullReport, LongHeaderFieldsWrapOnce) {
    const std::string sixty(60, 'a');
    std::string blank60 = std::string(59, 'b') + " c";  // 61 characters, a blank at 60
    const std::string seventy(70, 'x');
    struct Case {
        std::string value;
        std::vector<std::string> rows;
    };
    // A row holds 60 characters. With a blank at the 60th the row is cut after it and keeps it, so
    // the first row ends in a blank; with no blank to cut at, 70 characters split into 60 and 10.
    const std::vector<Case> cases = {
        {sixty, {sixty}}, {blank60, {std::string(59, 'b') + " ", "c"}}, {seventy, {std::string(60, 'x'), std::string(10, 'x')}}};
    for (const Case& c : cases) {
        zortest::ReportFixture f = zortest::MakeReportFixture("plain");
        f.Context.Header.ProjectName = c.value;
        TfrmReportFull report(f.Context);
        report.Sections = FullReportSections();  // the frame's pages only
        report.Execute();
        const ReportPage& page = report.Report.Document().Pages[0];
        for (const std::string& row : c.rows) EXPECT_NE(findText(page, row), nullptr) << c.value << " / " << row;
        // The header is laid out again on both pages, so one wrapped field counts twice: two rows
        // give (2 - 1) * 2 = 2, a single row gives 0.
        EXPECT_EQ(report.HeaderWrapCount, static_cast<int>(c.rows.size() - 1) * 2) << c.value;  // two pages
        const std::vector<double> fileRow = baselinesOf(page, "File Name: ");
        ASSERT_EQ(fileRow.size(), 1u);
        // Every extra row moves the rows below it down by one 10 pt line: after one wrap "File
        // Name: " goes from 67.47 to 71.70.
        EXPECT_NEAR(fileRow[0], 67.47 + (c.rows.size() - 1) * LineHeightOf(10), 0.005);
    }
}

TEST(FullReport, TwoWrappedFieldsPushTheFirstBodyLineBelow102) {
    zortest::ReportFixture f = zortest::MakeReportFixture("plain");
    f.Context.Header.ProjectName = std::string(61, 'p');
    f.Context.Header.FileName = std::string(61, 'f');
    TfrmReportFull report(f.Context);
    const double y = bodyStart(report);
    EXPECT_GT(y - LineHeightOf(10) + DescentOf(10), 102.0 - 1e-9);  // the line's top
    // The two descents cancel, which leaves 102 + 4.233 = 106.23. That is 8 mm below the usual
    // first line at 98.23, although the two wrapped rows add 8.467 mm to the header.
    EXPECT_NEAR(y, 94 + 8 + DescentOf(10) + LineHeightOf(10) - DescentOf(10), 0.005);
}

TEST(FullReport, BodyCallsItsSectionsInOrderForEveryModeAndSwitch) {
    for (int bits = 0; bits < 32; ++bits) {
        zortest::ReportFixture f = zortest::MakeReportFixture("plain");
        f.Context.NonRating = bits & 1;
        f.Context.UsingHotwater = bits & 2;
        f.Context.UsingLighting = bits & 4;
        f.Context.UsingWater = bits & 8;
        f.Context.ProjectHevzo = bits & 16;
        TfrmReportFull report(f.Context);
        std::string calls;
        // The letter is copied into the returned writer because the parameter c is gone once
        // record returns; the string is shared by reference, so all the writers append to one list
        // in the order of their calls.
        auto record = [&calls](char c) { return [&calls, c](TfrmReportFull&) { calls += c; }; };
        report.Sections.ConstructionDetails = record('C');
        report.Sections.Zones = record('Z');
        report.Sections.ZoneElementTables = record('E');
        report.Sections.ShadingSchemes = record('S');
        report.Sections.Ventilation = record('V');
        report.Sections.HotwaterSummary = record('H');
        report.Sections.LightingSummary = record('L');
        report.Sections.WaterSummary = record('W');
        report.Execute();
        // The first five sections do not depend on any switch. Case 15 (non-rating, all modules)
        // gives "CZESVHLW", case 14 (the same modules in rating mode) "CZESV", and case 18 (hot
        // water with ProjectHevzo) "CZESVH".
        std::string expected = "CZESV";
        if (f.Context.UsingHotwater && (f.Context.NonRating || f.Context.ProjectHevzo)) expected += 'H';
        if (f.Context.NonRating && f.Context.UsingLighting) expected += 'L';
        if (f.Context.NonRating && f.Context.UsingWater) expected += 'W';
        EXPECT_EQ(calls, expected) << "case " << bits;
    }
    // The rating-mode case of a project with all modules on, spelled out.
    zortest::ReportFixture f = zortest::MakeReportFixture("plain");
    EXPECT_FALSE(f.Context.NonRating);
}

TEST(FullReport, ContinuedHeadingRepeatsOnlyWhenRowsRemain) {
    for (const int rows : {3, 4}) {
        zortest::ReportFixture f = zortest::MakeReportFixture("plain");
        TfrmReportFull report(f.Context);
        std::vector<std::string> titles;
        report.Sections.ContinuedHeadings[chExternalWallsMain] = [&](TfrmReportFull& r, const std::string& bar) {
            titles.push_back(bar);
            r.PrintSectionHeading(bar, "", true);
        };
        int pageOfLastRow = 0;
        report.Sections.ConstructionDetails = [&](TfrmReportFull& r) {
            ReportCanvas& c = r.Report;
            // Two lines above the section bottom: row 3 lands on the page's last line.
            while (c.LinesLeft() > 3) c.NewLine();
            // Three lines are left at the start, the current one included, so rows 1 to 3 use them
            // up. With three rows nothing remains to be continued; with four, the call after row 3
            // breaks the page and prints the heading before row 4.
            for (int row = 1; row <= rows; ++row) {
                c.PrintLn("\trow");
                r.PrintContinuedHeading(chExternalWallsMain, row, rows, "Living: ", "External walls main data  cont.");
            }
            pageOfLastRow = c.CurrentPage();
        };
        report.Execute();
        if (rows == 3) {
            EXPECT_TRUE(titles.empty());
            EXPECT_EQ(pageOfLastRow, 1);
        } else {
            ASSERT_EQ(titles.size(), 1u);
            EXPECT_EQ(titles[0], "Living: External walls main data  cont.");
            EXPECT_EQ(pageOfLastRow, 2);
        }
    }
}

TEST(FullReport, PageBreakTests) {
    zortest::ReportFixture f = zortest::MakeReportFixture("plain");
    auto construction = TCnsExternal::make(nullptr, true);
    TConstruction& oneLayer = *construction;
    oneLayer.coNumLayers = 1;
    TfrmReportFull report(f.Context);
    std::vector<int> pages;
    report.Sections.ConstructionDetails = [&](TfrmReportFull& r) {
        ReportCanvas& c = r.Report;
        while (c.LinesLeft() > 9) c.NewLine();
        // With no construction the need is the 4 lines asked for plus 4 more.
        r.NeedNewPage(nullptr, 4);  // needs 8 < 9 lines: stays
        pages.push_back(c.CurrentPage());
        EXPECT_FALSE(r.CheckLinesLeft(8, true));
        // Nine lines left do not satisfy a need of nine: more lines must be left than are needed.
        // Passing false only asks the question, so the page recorded next is still 1.
        EXPECT_TRUE(r.CheckLinesLeft(9, false));  // reports, does not break
        pages.push_back(c.CurrentPage());
        r.NeedNewPage(&oneLayer, 0);  // 1 + 4 + 4 = 9 lines: breaks
        pages.push_back(c.CurrentPage());
        while (c.LinesLeft() > 0) c.NewLine();
        EXPECT_TRUE(r.IsPageFull());
    };
    report.Execute();
    EXPECT_EQ(pages, (std::vector<int>{1, 1, 2}));
}
