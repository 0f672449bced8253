// The summary report's module pages on the "modules" fixture: the pages and their sections in
// order, the lighting blocks, the hot-water stars, the water rows and the star picture's place.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "building/designvariation.h"
#include "building/zone.h"
#include "hotwater/hotwaters.h"
#include "lighting/lighting.h"
#include "printedlines.h"
#include "reportfixtures.h"
#include "reports/fullreport.h"
#include "reports/modulesummaries.h"
#include "reports/summaryreport.h"
#include "water/watersystem.h"

using namespace zor;
using zortest::linesFrom;
using zortest::printedLines;
using zortest::withoutPage;

namespace {

// The section titles of a page: the texts of the 10 % shaded title bars, in order.
std::vector<std::string> titleBars(const ReportPage& page) {
    // Each matching fill is paired with the first text operation that follows it, so the result
    // rests on the bar being drawn before its title. A bar with no text after it adds nothing.
    // Writing the bound as i + 1 < size() keeps it right for an empty page, where size() - 1 would
    // wrap round.
    std::vector<std::string> titles;
    for (size_t i = 0; i + 1 < page.Ops.size(); ++i)
        if (page.Ops[i].Kind == DrawKind::Fill && page.Ops[i].Grey == ShadeGrey(10))
            for (size_t k = i + 1; k < page.Ops.size(); ++k)
                if (page.Ops[k].Kind == DrawKind::Text) {
                    titles.push_back(page.Ops[k].Text);
                    break;
                }
    return titles;
}

// The printed lines from the one that reads From up to (not including) the one that reads To.
std::vector<std::string> between(const ReportDocument& doc, const std::string& From, const std::string& To) {
    // The From line itself lands at index 0, so the rows under a title start at index 1. If To
    // never turns up, the lines run on to the end of the report, which the size checks in the
    // tests would show.
    std::vector<std::string> out;
    for (const std::string& l : linesFrom(printedLines(doc), From)) {
        if (withoutPage(l) == To) break;
        out.push_back(withoutPage(l));
    }
    return out;
}

// Matching on the HSTAR prefix finds the picture whatever its star count; null means the page has
// none. The pointer leads into the page's own Ops, so it lasts no longer than the page does.
const DrawOp* starImage(const ReportPage& page) {
    for (const DrawOp& op : page.Ops)
        if (op.Kind == DrawKind::Image && op.Text.rfind("HSTAR", 0) == 0) return &op;
    return nullptr;
}

// The text must be equal in full: a longer text that only contains it does not count, and neither
// does an operation of another kind, such as a memo.
bool hasText(const ReportPage& page, const std::string& text) {
    for (const DrawOp& op : page.Ops)
        if (op.Kind == DrawKind::Text && op.Text == text) return true;
    return false;
}

// The cast is unchecked, so the current variation must hold a THotwaters.
THotwaters& systemsOf(zortest::ReportFixture& f) { return static_cast<THotwaters&>(*f.Project->Current()->Hotwaters); }

// A hot-water star coefficient that rates the fixture's systems 3.5 stars: 8 − ln(E/R) / ln(c)
// falls between 7 and 8 half stars when ln(c) is twice ln(E/R).
void rateHotwaterThreeAndAHalf(THotwaters& systems) {
    // For example, a ratio of 1.2 gives a coefficient of 1.44; ln(1.2) / ln(1.44) is 0.5, and 8 −
    // 0.5 = 7.5 half stars count as 7, which is 3.5 stars. Aiming midway between two half stars
    // keeps the rounding to float from tipping the result.
    const double ratio = systems.GethwTotalAnnualEmissions() / systems.GethwTotalReferenceAnnualEmissions();
    // A ratio of exactly 1 would make both logarithms zero. A failed ASSERT leaves only this
    // helper, not the test that called it.
    ASSERT_GT(ratio, 1.0) << "the fixture's systems emit more than the reference";
    systems.SetStarRatingCoefficient(static_cast<float>(ratio * ratio));
    ASSERT_EQ(systems.GethwStarRating(), 3.5f);
}

}  // namespace

TEST(SummaryModulePages, FivePagesHoldTheirSectionsInOrder) {
    zortest::ReportFixture f = zortest::MakeReportFixture("modules");
    TfrmReportSummary report(f.Context);
    const ReportDocument& doc = report.Execute();
    // The page count is asserted, not just expected, because the checks below index pages 1 to 4.
    ASSERT_EQ(doc.Pages.size(), 5u);
    const std::vector<std::string> details = {" Project Details", "Client Details", "Assessor Details"};
    // Each module page repeats the header's three title bars before its own sections, so the
    // expected list is the header's titles followed by the sections passed in.
    auto with = [&details](std::vector<std::string> sections) {
        std::vector<std::string> all = details;
        all.insert(all.end(), sections.begin(), sections.end());
        return all;
    };
    EXPECT_EQ(titleBars(doc.Pages[1]), with({"CALCULATED LIGHTING ENERGY REQUIREMENTS*",
                                             "AREA-ADJUSTED LIGHTING ENERGY REQUIREMENTS", "Lighting Star Rating"}));
    EXPECT_EQ(titleBars(doc.Pages[2]), with({"CALCULATED HOT-WATER ENERGY REQUIREMENTS*", "Hot-Water Star Rating"}));
    EXPECT_EQ(titleBars(doc.Pages[3]), with({"CALCULATED WATER USAGE DEMAND*", "House Water System Star Rating"}));
    // The last page has the header's bars and no shaded section title of its own.
    EXPECT_EQ(titleBars(doc.Pages[4]), details);
    // Indexes 1 to 3 are the lighting, hot-water and water pages. In non-rating mode each prints
    // the notice where a rated run would show stars.
    for (size_t p = 1; p < 4; ++p) {
        EXPECT_TRUE(hasText(doc.Pages[p], "Building was run in non-rating mode")) << "page " << p + 1;
        EXPECT_EQ(starImage(doc.Pages[p]), nullptr) << "page " << p + 1;
    }
}

TEST(SummaryModulePages, AreaAdjustedLightingRepeatsTheCalculatedValues) {
    zortest::ReportFixture f = zortest::MakeReportFixture("modules");
    TfrmReportSummary report(f.Context);
    const ReportDocument& doc = report.Execute();
    // The end marker of this block is the start of the next one, so the two lists meet without
    // sharing a line.
    const std::vector<std::string> calculated =
        between(doc, "CALCULATED LIGHTING ENERGY REQUIREMENTS*", "AREA-ADJUSTED LIGHTING ENERGY REQUIREMENTS");
    const std::vector<std::string> adjusted =
        between(doc, "AREA-ADJUSTED LIGHTING ENERGY REQUIREMENTS", "Lighting Star Rating");
    ASSERT_EQ(calculated.size(), 7u);  // the title, three rows and the three lines of the footnote
    ASSERT_EQ(adjusted.size(), 5u);    // the title, three rows and the floor area
    // Both lists have their title at index 0, so the same index names the same row in each.
    for (size_t i = 1; i <= 3; ++i) EXPECT_EQ(adjusted[i], calculated[i]);
    EXPECT_EQ(adjusted[1].rfind("Home Average Illumination Power Density (W/m²) | ", 0), 0u) << adjusted[1];
    // A density other than zero shows that the equality above compares real values and not two
    // empty results.
    EXPECT_NE(adjusted[1], "Home Average Illumination Power Density (W/m²) | 0.00");
    EXPECT_EQ(adjusted[4], "House floor area | 54.0 m²");
}

TEST(SummaryModulePages, LitAreaOfZeroPrintsAPowerDensityOfZeroInBothReports) {
    zortest::ReportFixture f = zortest::MakeReportFixture("modules");
    for (int i = 0; i < f.Project->Current()->Zones->GetCount(); ++i) {
        TZone* z = f.Project->Current()->Zones->GetItem(i);
        // A zone may lack either lighting object or hold another type there; dynamic_cast then
        // gives null and the zone's entry is skipped. The change has to come before the reports
        // run.
        for (TBunObject* o : {z->Lighting.get(), z->KitchenLighting.get()})
            if (auto* l = dynamic_cast<TLighting*>(o)) l->liPercentOfZoneArea = 0;
    }
    TfrmReportSummary report(f.Context);
    const std::vector<std::string> rows =
        between(report.Execute(), "CALCULATED LIGHTING ENERGY REQUIREMENTS*", "AREA-ADJUSTED LIGHTING ENERGY REQUIREMENTS");
    ASSERT_GE(rows.size(), 2u);
    // With no lit area the density would be a division by zero, and the row has to read 0.00
    // rather than an infinity or NaN.
    EXPECT_EQ(rows[1], "Home Average Illumination Power Density (W/m²) | 0.00");
    // The full report's lighting summary likewise.
    TfrmReportFull full(f.Context);
    // The sections are put back to the struct's defaults first, so that the lighting summary is
    // the only one this test assigns.
    full.Sections = FullReportSections{};
    full.Sections.LightingSummary = PrintLightingSummary;
    EXPECT_TRUE(zortest::contains(printedLines(full.Execute()),
                                  "Total Home Average Illumination Power Density (W/m²): 0.00"));
}

TEST(SummaryModulePages, HotWaterStarsInRatingModeWithTheZeroEmissionSwitch) {
    for (const bool rated : {true, false}) {
        zortest::ReportFixture f = zortest::MakeReportFixture("modules");
        // The mode is held both in the variation and in the report's context, and the two are set
        // to agree.
        f.Project->Current()->dvRatingMode = rated ? rmRating : rmNonRating;
        f.Context.NonRating = !rated;
        f.Context.ProjectHevzo = true;
        f.Context.UsingHeating = false;
        // The rating is set up in both passes, so the non-rating pass proves that the stars are
        // held back by the mode and not by a missing rating.
        rateHotwaterThreeAndAHalf(systemsOf(f));
        TfrmReportSummary report(f.Context);
        const ReportDocument& doc = report.Execute();
        // Rated: the first page, then hot water alone.
        ASSERT_EQ(doc.Pages.size(), rated ? 2u : 4u);
        // Hot water is the second page when rated, but keeps index 2, as in the first test, when
        // not.
        const ReportPage& page = doc.Pages[rated ? 1 : 2];
        ASSERT_TRUE(hasText(page, "CALCULATED HOT-WATER ENERGY REQUIREMENTS*"));
        const DrawOp* image = starImage(page);
        if (rated) {
            ASSERT_NE(image, nullptr);
            // Seven half stars make 3.5, and the picture's name carries the 07.
            EXPECT_EQ(image->Text, "HSTAR07");
            EXPECT_EQ(image->X1, 30);
            EXPECT_EQ(image->X2, 115);
            EXPECT_EQ(image->Y1, 200);
            EXPECT_EQ(image->Y2, 210);
            EXPECT_TRUE(hasText(page, "3.5 STARS"));
            EXPECT_FALSE(hasText(page, "Building was run in non-rating mode"));
        } else {
            EXPECT_EQ(image, nullptr);
            EXPECT_FALSE(hasText(page, "3.5 STARS"));
            EXPECT_TRUE(hasText(page, "Building was run in non-rating mode"));
        }
    }
}

TEST(SummaryModulePages, OneWrappedHeaderFieldMovesTheHotWaterPictureDown) {
    zortest::ReportFixture f = zortest::MakeReportFixture("modules");
    f.Project->Current()->dvRatingMode = rmRating;
    f.Context.NonRating = false;
    f.Context.ProjectHevzo = true;
    f.Context.UsingHeating = false;
    // The name is 30 + 1 + 35 = 66 characters with a single space to break at, so it takes two
    // lines in the header.
    f.Context.Header.FileName = std::string(30, 'F') + " " + std::string(35, 'G');
    TfrmReportSummary report(f.Context);
    const ReportDocument& doc = report.Execute();
    ASSERT_EQ(doc.Pages.size(), 2u);
    const DrawOp* image = starImage(doc.Pages[1]);
    ASSERT_NE(image, nullptr);
    // The top moves from the 200 of the unwrapped header to 204 and the bottom from 210 to 214, so
    // the picture shifts by 4 and keeps its height of 10.
    EXPECT_EQ(image->Y1, 204);
    EXPECT_EQ(image->Y2, 214);
}

TEST(SummaryModulePages, WaterRowsBySourceAndTheirTotal) {
    zortest::ReportFixture f = zortest::MakeReportFixture("modules");
    TfrmReportSummary report(f.Context);
    std::vector<std::string> rows = between(report.Execute(), "CALCULATED WATER USAGE DEMAND*", "House Water System Star Rating");
    ASSERT_EQ(rows.size(), 10u);  // the title, six rows and the footnote
    // The tank supplies some of the house's water: potable and rain water add up to the total.
    auto value = [&rows](size_t i) { return std::stof(rows[i].substr(rows[i].find(" | ") + 3)); };
    EXPECT_GT(value(4), 0);
    // The values are printed to one decimal, so rounding can leave the sum one tenth away from the
    // total; 0.11 allows that tenth plus float error.
    EXPECT_NEAR(value(1), value(2) + value(4), 0.11);
    EXPECT_EQ(rows[3], "Home Daily Bore Water Use (L/day) | 0.0");

    // A house that draws on potable water alone.
    zortest::ReportFixture potableOnly = zortest::MakeReportFixture("modules");
    TDesignVariation& dv = *potableOnly.Project->Current();
    dv.WaterSystem = TWaterSystem::make(&dv, true);
    // The reference is taken after the replacement, so that it names the new system and not the
    // fixture's.
    auto& water = static_cast<TWaterSystem&>(*dv.WaterSystem);
    // The shower's use is reckoned from occupants' records, so the house needs someone in it
    // before the shower is added.
    water.AddOccupant()->ocFullName = "Alex Sample";
    water.AddWater(wawShower)->waWaterSource = {"wawsPotable"};
    TfrmReportSummary second(potableOnly.Context);
    rows = between(second.Execute(), "CALCULATED WATER USAGE DEMAND*", "House Water System Star Rating");
    ASSERT_EQ(rows.size(), 10u);
    const std::string potable = rows[2].substr(rows[2].find(" | ") + 3);
    EXPECT_NE(potable, "0.0");
    // The figures are compared as printed text, so potable and total must agree to the last digit
    // shown.
    EXPECT_EQ(rows[1], "Home Daily Total Water Use (L/day) | " + potable);
    EXPECT_EQ(rows[2], "Home Daily Potable Water Use (L/day) | " + potable);
    EXPECT_EQ(std::vector<std::string>(rows.begin() + 3, rows.begin() + 7),
              (std::vector<std::string>{"Home Daily Bore Water Use (L/day) | 0.0", "Home Daily Rain Water Use (L/day) | 0.0",
                                        "Home Daily Treated Water Use (L/day) | 0.0",
                                        "Home Daily Grey Water Use (L/day) | 0.0"}));
}
