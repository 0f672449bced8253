// The building sections of the full report: zone tables, element tables per zone, shading schemes
// and ventilation, checked on the rows they print and on a golden dump of the "elements" fixture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "building/designvariation.h"
#include "golden.h"
#include "platform/userinterface.h"
#include "reportfixtures.h"
#include "reports/canvas.h"
#include "reports/fullreport.h"

using namespace zor;

namespace {

const std::string kSource = ZOR_TEST_SOURCE_DIR;

// The texts of a page line by line (by baseline, top down), each line's texts joined by " | " from
// left to right.
std::vector<std::string> linesOf(const ReportPage& page) {
    std::map<long, std::vector<std::pair<double, std::string>>> byLine;
    for (const DrawOp& op : page.Ops)
        if (op.Kind == DrawKind::Text) byLine[std::lround(op.Y1 * 100)].emplace_back(op.X1, op.Text);
    std::vector<std::string> lines;
    for (auto& [y, texts] : byLine) {
        std::stable_sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::string line;
        for (const auto& [x, text] : texts) line += (line.empty() ? "" : " | ") + text;
        lines.push_back(line);
    }
    return lines;
}

// The pages' lines, all pages.
std::vector<std::vector<std::string>> pagesOf(const ReportDocument& doc) {
    std::vector<std::vector<std::string>> out;
    for (const ReportPage& page : doc.Pages) out.push_back(linesOf(page));
    return out;
}

int countLines(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

bool hasLine(const std::vector<std::string>& lines, const std::string& line) { return countLines(lines, line) > 0; }

// The first page holding that line; 0 when none does.
int pageWith(const std::vector<std::vector<std::string>>& pages, const std::string& line) {
    for (size_t i = 0; i < pages.size(); ++i)
        if (hasLine(pages[i], line)) return static_cast<int>(i) + 1;
    return 0;
}

// The baseline of the first text of that content on the page; -1 when none.
double baselineOf(const ReportPage& page, const std::string& text) {
    for (const DrawOp& op : page.Ops)
        if (op.Kind == DrawKind::Text && op.Text == text) return op.Y1;
    return -1;
}

// The body's second line on a page after the first (its first line has its baseline at 97.10).
const double kSecondBodyLine = 97.10 + 4.233;
// The body's first line on the first page, below the project's details.
const double kFirstPageBodyLine = 98.233;

// The fixture's program state is fresh, so the recording user interface is installed after it.
struct ElementsReport {
    zortest::ReportFixture fixture = zortest::MakeReportFixture("elements");
    ScopedRecordingUI ui;
    TDesignVariation& dv() { return *fixture.Project->Current(); }
    TZone& zone(const std::string& name) { return *dv().Zones->getByBoName(name, true); }
    ReportDocument Run() {
        TfrmReportFull report(fixture.Context);
        return report.Execute();
    }
};

}  // namespace

TEST(ZoneTables, ElementsFixtureMatchesItsGoldenDump) {
    ElementsReport r;
    const ReportDocument doc = r.Run();
    zortest::ExpectGolden(DumpDocument(doc), kSource + "/golden/elements_full_dump.txt", "the elements report");
    // The one construction code missing from its list: one complaint for its one look-up, and an
    // empty construction cell (no text between the wall number and the azimuth).
    ASSERT_EQ(r.ui.ui.messages.size(), 1u);
    EXPECT_EQ(r.ui.ui.messages[0].message, "Internal error: TConstructions.getByBoCode - boCode(999999) not on list");
    const auto pages = pagesOf(doc);
    EXPECT_GT(pageWith(pages, "1 | 180 | 9.00 | 2.40 | 21.60 | 18.00 | Eaves 450 | 0.00 | Controlled"), 0);
}

TEST(ZoneTables, PrintsTheFixturesRowsAsTheModelHoldsThem) {
    ElementsReport r;
    const auto pages = pagesOf(r.Run());
    const std::vector<std::string> expected = {
        // Zone tables: fans without " diameter", "-" without fans; the subfloor's vent area.
        "Living | Living/Kitchen | 162.0 | 0.0 | 2.7 | Y | Y",
        "Living | 1 | 0 | 2 | 1 | 1 | 6 | 0 | 2 | 1200 mm",
        "Bedrooms | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | -",
        "Study | 0 | 0 | 0 | 0 | 0 | 0 | 1 | 1 | 1400 mm",
        "Roof Space | 96.5 | Y | Sarked | Discontinuous | Ventilated",
        "Sub-floor | 27.0 | 0.0 | 0.6 | N | Enclosed | Y | 6000.0",
        // Three screens of which only the second is sized: one row, numbered 1.
        "1 | 1 | 2.0 | 1.8 | 1.0 | 0.3 | 100,100,100,100,60,60,60,60,100,100,100,100",
        // Wing walls, "-" for a missing one; the courtyard wall without wing walls prints no row.
        "1 | 0.60 | 0.20 | - | - | N",
        "3 | 0.90 | 0.00 | 1.20 | 0.45 | N",
        // A window opening of 50 % prints 50.00.
        "1 | Living north | Holland blinds | None | North pergola | 2.10 | 1.00 | 50.00 | Y | S",
        // Internal walls: the zone's own name for -100, the neighbour, the zone by code.
        "2 | Plasterboard on timber studs | 3.20 | 2.40 | 7.68 | 7.7 | Living | 0.00 | Permanent",
        "3 | Plasterboard on timber studs | 4.00 | 2.40 | 9.60 | 8.0 | Study | 1.60 | Controlled",
        "2 | Plasterboard on timber studs | 9.00 | 2.40 | 21.60 | 21.6 | Neighbour | 0.00 | Controlled",
        // Floors over the ground, the subfloor, the neighbour and outdoor air; ceilings.
        "1 | Concrete slab on ground | 60.0 | 60.0 | Ground | 0.00 | Controlled",
        "1 | Suspended timber floor | 40.0 | 40.0 | Sub-floor | 0.00 | Controlled",
        "2 | Suspended timber floor | 5.0 | 5.0 | Outdoor Air | 0.00 | Controlled",
        "1 | Suspended timber floor | 12.0 | 12.0 | Neighbour | 0.00 | Controlled",
        "1 | Plasterboard ceiling, R3.5 batts | 60.0 | 59.6 | Roof Space | 0.36 | Controlled",
        // Roofs, the skylight in both its tables and the roof window with its opening unrounded.
        "2 | Metal deck roof | 48.00 | 47.10 | 180 | 15 | Parasol",
        "1 | Hall skylight | Clear acrylic dome | 0 | 23 | 0.36 | 20% shade",
        "1 | Hall skylight | Living | 1.20 | 0.80 | 0.50 | Y | N",
        "2 | Loft roof window | Double glazed roof window | 180 | 15 | 0.90 | 30 | Roller Blind | 40% shade",
        // Shading schemes: 0.45 and 0.3 as 0.45 and 0.30; twelve factors in one cell.
        "Eaves 450 | 0.45 | 0.30 | 0.00 | 0.00 | 100,100,100,100,100,100,100,100,100,100,100,100",
        "North pergola | 0.60 | 0.50 | 2.40 | 0.20 | 100,100,100,80,50,50,50,50,80,100,100,100",
        // Ventilation: 22.6 degrees prints 23.
        "12.5 | 9.0 | 23 | Y",
    };
    for (const std::string& line : expected) EXPECT_GT(pageWith(pages, line), 0) << line;
}

TEST(ZoneTables, ElementPagesStartWithTheFirstTableThatApplies) {
    ElementsReport r;
    // A zone of roofs only, and one without any element.
    TZone* attic = r.dv().Zones->Add(TZone::make(r.dv().Zones.get(), true));
    attic->boName = "Attic";
    attic->znType = ztRoofspace;
    TElmRoof* roof = attic->Roofs->AddNew();
    roof->elArea = 10;
    TZone* empty = r.dv().Zones->Add(TZone::make(r.dv().Zones.get(), true));
    empty->boName = "Empty";
    empty->znType = ztOther;
    const ReportDocument doc = r.Run();
    const auto pages = pagesOf(doc);

    struct Case {
        std::string zone, firstTitle;
    };
    for (const Case& c : {Case{"Living", "Living: External walls main data"}, Case{"Study", "Study: Internal walls"},
                          Case{"Roof Space", "Roof Space: Floors"}, Case{"Attic", "Attic: Roofs"}}) {
        const int page = pageWith(pages, c.firstTitle);
        ASSERT_GT(page, 0) << c.zone;
        EXPECT_NEAR(baselineOf(doc.Pages[static_cast<size_t>(page - 1)], c.firstTitle), 97.10, 0.005) << c.zone;
    }
    // The empty zone's page: the Attic's page is followed by one holding nothing below its header.
    const int atticPage = pageWith(pages, "Attic: Roofs");
    const ReportPage& blank = doc.Pages[static_cast<size_t>(atticPage)];
    for (const DrawOp& op : blank.Ops) {
        EXPECT_NE(op.Kind, DrawKind::Fill);
        if (op.Kind == DrawKind::Text) {
            EXPECT_TRUE(op.Y1 < 90 || op.Font.Italic) << op.Text;
        }
    }
}

TEST(ZoneTables, OnlyRoofSpacesPrintTheirTitleOnTheSecondBodyLine) {
    zortest::ReportFixture f = zortest::MakeReportFixture("plain");
    TDesignVariation& dv = *f.Project->Current();
    for (const char* name : {"Roof A", "Roof B"}) {
        TZone* z = dv.Zones->Add(TZone::make(dv.Zones.get(), true));
        z->boName = name;
        z->znType = ztRoofspace;
    }
    TfrmReportFull report(f.Context);
    const ReportDocument doc = report.Execute();
    const auto pages = pagesOf(doc);
    EXPECT_EQ(pageWith(pages, "Habitable zones"), 0);
    EXPECT_EQ(pageWith(pages, "Habitable zones (continued)"), 0);
    // Nothing precedes the zones in this report, so they start on its first page, whose body begins
    // lower (below the project's details).
    const int page = pageWith(pages, "Roofspace zones");
    ASSERT_EQ(page, 1);
    EXPECT_NEAR(baselineOf(doc.Pages[0], "Roofspace zones"), kFirstPageBodyLine + 4.233, 0.005);
}

TEST(ZoneTables, LongTablesBreakAfterTheFillingRowWithTheirHeadingAgain) {
    // How many window rows fill the first page of a zone's table D: with that many there is no
    // repeated heading; with more, the heading follows the filling row once.
    auto run = [](int windows, std::vector<std::vector<std::string>>& pages) {
        zortest::ReportFixture f = zortest::MakeReportFixture("plain");
        ScopedRecordingUI quiet;  // the wall has no construction
        TDesignVariation& dv = *f.Project->Current();
        TZone* z = dv.Zones->Add(TZone::make(dv.Zones.get(), true));
        z->boName = "Glasshouse";
        z->znType = ztLiving;
        TElmExternalWall* wall = z->ExternalWalls->AddNew();
        for (int i = 1; i <= windows; ++i) {
            auto* w = static_cast<TElmWindow*>(wall->Windows->Add(TElmWindow::make(wall->Windows.get(), true)));
            w->boName = std::string("W").append(std::to_string(i));
        }
        TfrmReportFull report(f.Context);
        pages = pagesOf(report.Execute());
    };
    std::vector<std::vector<std::string>> pages;
    run(100, pages);
    const int first = pageWith(pages, "Glasshouse: Windows in walls");
    ASSERT_GT(first, 0);
    const std::vector<std::string>& page = pages[static_cast<size_t>(first - 1)];
    const int onFirstPage = static_cast<int>(std::count_if(page.begin(), page.end(), [](const std::string& l) {
        return l.rfind("1 | W", 0) == 0 && l.find("Awning") != std::string::npos;
    }));
    ASSERT_GT(onFirstPage, 2);
    ASSERT_LT(onFirstPage, 100);
    const std::vector<std::string>& next = pages[static_cast<size_t>(first)];
    const auto bar = std::find(next.begin(), next.end(), "Glasshouse: Windows in walls  cont.");
    ASSERT_GT(next.end() - bar, 3);
    EXPECT_EQ(bar[1], "Wall | Window Name | Type | Construction | Azi. | H | W | Area");
    EXPECT_EQ(bar[3].rfind(std::string("1 | W").append(std::to_string(onFirstPage + 1)) + " | Awning", 0), 0u) << bar[3];

    for (const int windows : {onFirstPage, onFirstPage + 1}) {
        run(windows, pages);
        int repeated = 0;
        for (const auto& p : pages) repeated += countLines(p, "Glasshouse: Windows in walls  cont.");
        EXPECT_EQ(repeated, windows == onFirstPage ? 0 : 1) << windows;
    }
}

TEST(ShadingAndVentilation, WithoutSchemesTheVentilationBarStandsOnTheSecondLine) {
    zortest::ReportFixture f = zortest::MakeReportFixture("plain");
    TfrmReportFull report(f.Context);
    const ReportDocument doc = report.Execute();
    EXPECT_EQ(pageWith(pagesOf(doc), "Shading Schemes"), 0);
    EXPECT_NEAR(baselineOf(doc.Pages.back(), "Ventilation"), kSecondBodyLine, 0.005);
}

TEST(ShadingAndVentilation, AzimuthIsRoundedToWholeDegrees) {
    for (const auto& [azimuth, text] : std::vector<std::pair<float, std::string>>{{22.4f, "22"}, {22.6f, "23"}, {0, "0"}}) {
        zortest::ReportFixture f = zortest::MakeReportFixture("plain");
        TVentilation& v = *f.Project->Current()->Ventilation;
        v.veAzimuth = azimuth;
        v.veFootprintHeight = v.veFootprintWidth = 0;
        v.veHasInsectScreens = false;
        TfrmReportFull report(f.Context);
        const auto lines = linesOf(report.Execute().Pages.back());
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [&](const std::string& l) { return l == "0.0 | 0.0 | " + text + " | N"; }),
                  1)
            << azimuth;
    }
}

// Sixty schemes leave room on the sheet at 6 pt (about 68 rows fit under the title bar and the
// column headings), so eighty make the table overflow.
TEST(ShadingAndVentilation, ManySchemesBreakAfterTheFillingRowWithThreeHeadingRows) {
    zortest::ReportFixture f = zortest::MakeReportFixture("plain");
    TDesignVariation& dv = *f.Project->Current();
    for (int i = 1; i <= 80; ++i) dv.Shadings->AddNew()->boName = std::string("S").append(std::to_string(i));
    TfrmReportFull report(f.Context);
    const ReportDocument doc = report.Execute();
    const auto pages = pagesOf(doc);
    const int first = pageWith(pages, "Shading Schemes");
    ASSERT_GT(first, 0);
    int rows = 0, bars = 0;
    for (size_t p = static_cast<size_t>(first - 1); p < pages.size(); ++p) {
        bars += countLines(pages[p], "Shading Schemes");
        for (const std::string& line : pages[p])
            if (line.size() > 1 && line[0] == 'S' && std::isdigit(static_cast<unsigned char>(line[1]))) ++rows;
    }
    EXPECT_EQ(rows, 80);
    EXPECT_EQ(bars, 2);
    const std::vector<std::string>& next = pages[static_cast<size_t>(first)];
    const auto bar = std::find(next.begin(), next.end(), "Shading Schemes");
    ASSERT_GT(next.end() - bar, 4);
    EXPECT_EQ(bar[1], "Eaves | Other fixed shading");
    EXPECT_EQ(bar[2], "Name | Projection | Offset | Projection | Offset | Monthly blocking factors");
    EXPECT_EQ(bar[3], "(m) | (m) | (m) | (m) | (%)");
    EXPECT_EQ(bar[4].rfind("S", 0), 0u);
    // The first page's last scheme row is the one that filled it.
    const ReportPage& full = doc.Pages[static_cast<size_t>(first - 1)];
    double lastRow = 0;
    for (const DrawOp& op : full.Ops)
        if (op.Kind == DrawKind::Text && op.Text.rfind("S", 0) == 0 && op.Font.Size == 6) lastRow = std::max(lastRow, op.Y1);
    EXPECT_GT(lastRow + DescentOf(6) + LineHeightOf(6), 280.0);
}

TEST(ZoneTables, ZoneTablesRepeatTheirHeadingOnANewPageWhileRowsRemain) {
    zortest::ReportFixture f = zortest::MakeReportFixture("plain");
    TDesignVariation& dv = *f.Project->Current();
    for (int i = 1; i <= 70; ++i) {
        TZone* z = dv.Zones->Add(TZone::make(dv.Zones.get(), true));
        z->boName = std::string("Z").append(std::to_string(i));
        z->znType = ztBedroom;
    }
    TfrmReportFull report(f.Context);
    report.Sections.ZoneElementTables = nullptr;
    const auto pages = pagesOf(report.Execute());
    int bars = 0, continued = 0, rows = 0;
    for (const auto& page : pages) {
        bars += countLines(page, "Habitable zones");
        continued += countLines(page, "Habitable zones (continued)");
        for (const std::string& line : page)
            if (line.rfind("Z", 0) == 0 && line.find(" | Bedroom | ") != std::string::npos) ++rows;
    }
    EXPECT_EQ(rows, 70);
    EXPECT_EQ(bars, 2);  // the same title again, without "cont."
    EXPECT_GE(continued, 2);
}

// Table C's rows are screens, its page test is made per wall: a heading is repeated only while
// walls with screens remain.
TEST(ZoneTables, ScreenTableRepeatsItsHeadingOnlyWhileWallsRemain) {
    for (const int walls : {40, 41, 60}) {
        zortest::ReportFixture f = zortest::MakeReportFixture("plain");
        ScopedRecordingUI quiet;  // the walls have no construction
        TDesignVariation& dv = *f.Project->Current();
        TZone* z = dv.Zones->Add(TZone::make(dv.Zones.get(), true));
        z->boName = "Screened";
        z->znType = ztLiving;
        for (int i = 0; i < walls; ++i) {
            TElmExternalWall* wall = z->ExternalWalls->AddNew();
            for (int s = 0; s < 3; ++s) wall->Screens->AddNew();
            wall->Screens->GetItem(0)->esHeight = wall->Screens->GetItem(0)->esWidth = 1;
        }
        TfrmReportFull report(f.Context);
        const auto pages = pagesOf(report.Execute());
        const int first = pageWith(pages, "Screened: External walls screen data");
        ASSERT_GT(first, 0);
        const int repeated = pageWith(pages, "Screened: External walls screen data  cont.");
        int rows = 0;
        for (const auto& page : pages)
            for (const std::string& line : page)
                if (line.find(" | 1 | 1.0 | 1.0 | 0.0 | 0.0 | 100,") != std::string::npos) ++rows;
        EXPECT_EQ(rows, walls) << walls;
        // The first page of the table holds the title, two heading rows and the rows that fill it.
        const auto& page = pages[static_cast<size_t>(first - 1)];
        const int onFirst = static_cast<int>(std::count_if(page.begin(), page.end(), [](const std::string& l) {
            return l.find(" | 1 | 1.0 | 1.0 | 0.0 | 0.0 | 100,") != std::string::npos;
        }));
        EXPECT_EQ(repeated > 0, walls > onFirst) << walls << " walls, " << onFirst << " on the first page";
        if (repeated > 0) {
            EXPECT_EQ(repeated, first + 1);
        }
    }
}
