// The full report's water summary and its item tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "building/designvariation.h"
#include "golden.h"
#include "printedlines.h"
#include "platform/toolkit.h"
#include "reportfixtures.h"
#include "reports/fullreport.h"
#include "reports/waterreport.h"
#include "water/watersystem.h"
#include "water/watertables.h"

using namespace zor;
using zortest::contains;
using zortest::linesFrom;
using zortest::printedLines;
using zortest::withoutPage;

namespace {

const std::string kSource = ZOR_TEST_SOURCE_DIR;

// A row as its widths and its cells: "35,15,40,70|Water Use: 1.00 litres / day|Sink Use: |…".
std::string rowText(const WaterRow& row) {
    // Widths are joined by commas and printed without decimals. Each cell then adds a bar, its
    // label and its value, so an empty cell shows as two bars in a row.
    std::string s;
    for (size_t i = 0; i < row.Widths.size(); ++i) s.append(i ? "," : "").append(FormatFixed(row.Widths[i], 0));
    for (const WaterCell& c : row.Cells) s += "|" + c.Label + c.Value;
    return s;
}

// The table is built anew on each call, so a change to the item between two calls shows in the
// second.
std::vector<std::string> tableText(const TWaterSystem& system, const TWater& item) {
    std::vector<std::string> rows;
    for (const WaterRow& row : WaterItemTable(system, item)) rows.push_back(rowText(row));
    return rows;
}

// The "water" fixture's project with a new water system of its own: the fixture's tables and
// rainfall, a new system's potable water and stormwater, and no occupant.
struct WaterCase {
    zortest::ReportFixture f = zortest::MakeReportFixture("water");
    // A plain pointer into the system that the fixture's variation owns. It does not keep the
    // system alive and dangles if WaterSystem is replaced again.
    TWaterSystem* system = nullptr;

    WaterCase() {
        TDesignVariation& dv = *f.Project->Current();
        dv.WaterSystem = TWaterSystem::make(&dv, true);
        system = static_cast<TWaterSystem*>(dv.WaterSystem.get());
    }
    template <class T>
    T& add(int type) {
        // The cast is unchecked: T has to be the class that AddWater creates for this type.
        // Several types can share a class, as the garden and the lawn do with TWatGarden.
        return static_cast<T&>(*system->AddWater(type));
    }
    std::vector<std::string> report() {
        // Each call runs a fresh report over the system as it stands, so items are added first.
        // The lines come back as strings of their own and outlive the report.
        TfrmReportFull report(f.Context);
        return printedLines(report.Execute());
    }
};

}  // namespace

TEST(WaterReport, FullReportOfEveryItemTypeMatchesItsGolden) {
    zortest::ReportFixture f = zortest::MakeReportFixture("water");
    TfrmReportFull report(f.Context);
    zortest::ExpectGolden(DumpDocument(report.Execute()), kSource + "/golden/water_full_dump.txt", "the water report");
}

TEST(WaterReport, SummaryFollowsOnlyInNonRatingModeWithTheModuleOn) {
    // Each switch is turned off once while the other stays on, so neither can bring up the summary
    // by itself.
    for (const auto& [nonRating, usingWater] : {std::pair{true, true}, {false, true}, {true, false}}) {
        zortest::ReportFixture f = zortest::MakeReportFixture("water");
        f.Context.NonRating = nonRating;
        f.Context.UsingWater = usingWater;
        TfrmReportFull report(f.Context);
        // linesFrom gives an empty list when the heading is not printed, which is how absence is
        // told here and in the next test.
        const bool printed = !linesFrom(printedLines(report.Execute()), "Water Summary").empty();
        EXPECT_EQ(printed, nonRating && usingWater) << nonRating << usingWater;
    }
}

TEST(WaterReport, VariationWithoutWaterSystemPrintsNoSummary) {
    zortest::ReportFixture f = zortest::MakeReportFixture("water");
    // The module's switch is left as the fixture sets it; only the system goes, so the report has
    // to cope with a null one.
    f.Project->Current()->WaterSystem.reset();
    TfrmReportFull report(f.Context);
    EXPECT_TRUE(linesFrom(printedLines(report.Execute()), "Water Summary").empty());
}

TEST(WaterReport, PotableOnlyPrintsZerosForTheOtherSourcesAndPotableAsTheTotal) {
    WaterCase c;
    auto& shower = c.add<TWatShower>(wawShower);
    shower.waWaterSource = {"wawsPotable"};
    // The case has no occupant, so nobody showers and the leak is the whole use: 12.5 litres a
    // day, and 12.5 × 364 = 4550 litres a year.
    shower.shLeakingRoseRate = 12.5f;
    const std::vector<std::string> lines = linesFrom(c.report(), "Water Summary");
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(lines[1], "page 2: Total Water Use: 12.50 litres / day");
    EXPECT_EQ(lines[2],
              "page 2: Potable Water Use: 12.50 litres / day | Rain Water Use: 0.00 litres / day | Grey Water Use: "
              "0.00 litres / day");
    EXPECT_EQ(lines[3], "page 2: Treated Water Use: 0.00 litres / day | Bore Water Use: 0.00 litres / day");
    // The seasons' days: 90 + 91 + 92 + 91.
    EXPECT_EQ(lines[4], "page 2: Total Water Use: 4550 litres / year");
    EXPECT_EQ(lines[6], "page 2: Treated Water Use: 0 litres / year | Bore Water Use: 0 litres / year");
}

TEST(WaterReport, ItemBlocksEndWithTheirSourcesAndTreatment) {
    WaterCase c;
    // A type the sources table does not list: the label stands alone.
    auto& rows = WaterTables().WaterSourcesTable;
    // The table is reached by reference, so the erase changes the one the report reads. It comes
    // after the WaterCase, whose fixture has to be in place first.
    std::erase_if(rows, [](const auto& r) { return r->EndUse == "Car Wash"; });
    c.add<TWatCarWash>(wawCarWash);
    c.add<TWatDishwasher>(wawDishwasher).waWaterUsedTreatment = wawdSewerage;
    c.add<TWatBath>(wawBath).waWaterUsedTreatment = wawdOnSite;
    const std::vector<std::string> lines = c.report();

    const std::vector<std::string> wash = linesFrom(lines, "Car Wash");
    ASSERT_GE(wash.size(), 4u);
    // The block is the heading, two rows and this label. The next line is already the dishwasher's
    // heading, because the blocks follow the order in which the items were added.
    EXPECT_EQ(wash[3], "page 2: Water Sources: ");
    EXPECT_EQ(wash[4], "page 2: Dishwasher") << "an outdoor use has no treatment row";

    const std::vector<std::string> dish = linesFrom(lines, "Dishwasher");
    ASSERT_GE(dish.size(), 5u);
    EXPECT_EQ(dish[3], "page 2: Water Sources: Rainwater Tank, Bore Water, Potable Water");
    EXPECT_EQ(dish[4], "page 2: Used Treatment: Sewerage");
    EXPECT_TRUE(contains(lines, "Used Treatment: On-site Treatment System"));
    // The sources and the stormwater item have neither row.
    const std::vector<std::string> potable = linesFrom(lines, "Potable Water");
    ASSERT_GE(potable.size(), 4u);
    // Potable water has its heading and two rows, so the next block's heading at index 3 shows
    // that neither a sources row nor a treatment row was printed.
    EXPECT_EQ(potable[3], "page 2: Stormwater");
}

TEST(WaterReport, OccupantBlockSumsTheOccupantsRecords) {
    WaterCase c;
    // The occupant is added before the items, so that each item below has a record for Robin to be
    // summed.
    TWatOccupant& o = *c.system->AddOccupant();
    o.ocFullName = "Robin";
    c.add<TWatShower>(wawShower);
    c.add<TWatShower>(wawShower);
    c.add<TWatBathroomBasin>(wawBathroomBasin);
    const std::vector<std::string> lines = linesFrom(c.report(), "Occupant: Robin");
    ASSERT_GE(lines.size(), 7u);
    // There is no bath in this system, yet its row is printed with a frequency of zero, as the
    // toilet's are below. The rows of the block therefore keep fixed places.
    EXPECT_EQ(lines[1], "page 2: Bathroom:  | Bath:  | Frequency: 0.0 times / month");
    EXPECT_EQ(lines[2], "page 2: Basin:  | Frequency: 3.0 times / week");
    // The single basin item feeds both this row and the one above: one for filling the basin, one
    // for running its tap.
    EXPECT_EQ(lines[3], "page 2: Basin Tap:  | Frequency: 5.0 times / day | Duration: 15.0 seconds");
    // Two showers' records of 6 a week for 7.1 minutes each.
    EXPECT_EQ(lines[4], "page 2: Shower:  | Frequency: 12.0 times / week | Duration: 14.2 minutes");
    EXPECT_EQ(lines[5], "page 2: Toilet | Full Flush:  | Frequency: 0.0 times / day");
    EXPECT_EQ(lines[6], "page 2: Half Flush:  | Frequency: 0.0 times / day");
}

TEST(WaterReport, BlockAtThePageFootContinuesUnderTheTypeName) {
    // Lines left before the shower's block, and whether its sources row goes on a new page.
    for (const auto& [left, continues] : {std::pair{6, true}, {20, false}}) {
        // A structured binding cannot be captured by a lambda before C++20, so the lambda below
        // uses this plain copy.
        const int linesLeft = left;
        WaterCase c;
        // A new system starts with potable water and stormwater; clearing them leaves the shower
        // as the one block printed.
        c.system->Waters->Clear();
        c.add<TWatShower>(wawShower);
        TfrmReportFull report(c.f.Context);
        // The hook takes the place of the normal summary. It sets the font before counting, feeds
        // blank lines until no more than linesLeft remain, and then prints the items directly,
        // without the summary's heading and totals. It captures by reference, which holds because
        // Execute runs within the same pass.
        report.Sections.WaterSummary = [&](TfrmReportFull& r) {
            r.Report.SetFont("Times New Roman", 8);
            while (r.Report.LinesLeft() > linesLeft) r.Report.NewLine();
            TWaterReport(r, *c.system).PrintWaterItems();
        };
        const std::vector<std::string> lines = linesFrom(printedLines(report.Execute()), "Shower");
        ASSERT_GE(lines.size(), 4u);
        // The heading and the first rows stay on page 2 in both cases; only the sources row after
        // them may move.
        EXPECT_EQ(withoutPage(lines[2]), "Efficiency Rating: 0 star | Coresponding Value: 20.00 litres / minute")
            << linesLeft;
        if (continues) {
            // A row carried over is preceded by the type name with "(con't)", so the sources row
            // slips from index 3 to 4.
            EXPECT_EQ(lines[3], "page 3: Shower (con't)");
            EXPECT_EQ(lines[4], "page 3: Water Sources: Rainwater Tank, Bore Water, Potable Water");
        } else {
            EXPECT_EQ(lines[3], "page 2: Water Sources: Rainwater Tank, Bore Water, Potable Water");
        }
    }
}

namespace {

// The lowest point a page's body draws at: text with its descent, lines, boxes and fills. The
// italic footer below the body is left out.
double deepestBodyPoint(const ReportPage& page) {
    double deepest = 0;
    for (const DrawOp& op : page.Ops) {
        // The footer is told apart by its italic font, not by its position, so italic text in the
        // body would go unmeasured as well.
        if (op.Kind == DrawKind::Text && op.Font.Italic) continue;
        // Text is placed by its baseline, so the descent of its font size is added to Y1. Other
        // shapes may be given with either end first, hence the larger of Y1 and Y2.
        const double bottom = op.Kind == DrawKind::Text || op.Kind == DrawKind::Memo
                                  ? op.Y1 + DescentOf(op.Font.Size)
                                  : std::max(op.Y1, op.Y2);
        deepest = std::max(deepest, bottom);
    }
    return deepest;
}

// The printed lines of the water section without their pages and without the headings of a block
// carried over, so that a block reads the same wherever the page breaks fall.
std::vector<std::string> blockLines(const std::vector<std::string>& lines, const std::string& first) {
    // Page numbers and "(con't)" headings are the parts that change with the page breaks. What is
    // left runs from the block's heading to the end of the report, so later blocks are compared
    // too.
    std::vector<std::string> out;
    for (const std::string& line : linesFrom(lines, first))
        if (withoutPage(line).find(" (con't)") == std::string::npos) out.push_back(withoutPage(line));
    return out;
}

}  // namespace

// Every block of the summary, whatever its length, starts with the page foot at each distance
// from it in turn: nothing is drawn below the body's bottom (280 mm) and every row is printed.
TEST(WaterReport, NoBlockRunsOffThePageWhereverThePageFootFalls) {
    struct Block {
        const char* name;
        // Runs on a fresh WaterCase for each distance, so nothing added in one pass reaches the
        // next.
        std::function<void(WaterCase&)> build;
        const char* first;  // the block's heading
        bool occupants;     // the occupants' blocks rather than the items'
    };
    // The cases differ in length and shape. Stormwater adds nothing because a new system already
    // has it; the leak, the bleed rate, the treatments and the additional occupants each lengthen
    // a block by rows that a page break could split.
    const std::vector<Block> blocks = {
        {"stormwater", [](WaterCase&) {}, "Stormwater", false},
        {"garden", [](WaterCase& c) { c.add<TWatGarden>(wawGarden).gaLeakingTapRate = 1; }, "Garden", false},
        {"lawn", [](WaterCase& c) { c.add<TWatGarden>(wawLawn); }, "Lawn", false},
        {"air conditioner",
         [](WaterCase& c) {
             auto& aircon = c.add<TWatAirConditioner>(wawAirCon);
             aircon.aiNumberOfSystems = 2;
             aircon.aiBleedRate = 3;
             aircon.waWaterUsedTreatment = wawdSewerage;
         },
         "Air Conditioner", false},
        {"rainwater tank", [](WaterCase& c) { c.add<TWatRainwaterTank>(wawRainwaterTank); }, "Rainwater Tank", false},
        {"shower of four occupants",
         [](WaterCase& c) {
             // The occupants come before the shower, which then has a usage row for each of the
             // four.
             for (const char* name : {"Alex", "Sam", "Kim", "Jo"}) c.system->AddOccupant()->ocFullName = name;
             c.add<TWatShower>(wawShower).waWaterUsedTreatment = wawdGreywater;
         },
         "Shower", false},
        {"occupants",
         [](WaterCase& c) {
             for (const char* name : {"Alex", "Sam"}) c.system->AddOccupant()->ocFullName = name;
         },
         "Occupant: Alex", true},
    };
    for (const Block& block : blocks) {
        SCOPED_TRACE(block.name);
        // Holds the lines from the pass with 40 lines left, the reference for the passes after it.
        // The loop must therefore start at 40 and count down.
        std::vector<std::string> whole;
        for (int left = 40; left >= 1; --left) {
            WaterCase c;
            // The loop runs backwards because a deletion shifts the items behind it; going
            // forwards would skip some. It also has to come before build, or it would delete the
            // item under test.
            if (!block.occupants) {
                // The block alone; the stormwater comes last, as in every system.
                for (int i = c.system->Waters->GetCount() - 1; i >= 0; --i)
                    if (c.system->Waters->ItemAs<TWater>(i)->waWaterType != wawStormwater) c.system->Waters->Delete(i);
            }
            block.build(c);
            TfrmReportFull report(c.f.Context);
            // As in the test above, the hook fills the page down to the wanted distance and calls
            // the printing method directly, here choosing between the occupants' blocks and the
            // items'.
            report.Sections.WaterSummary = [&](TfrmReportFull& r) {
                r.Report.SetFont("Times New Roman", 8);
                while (r.Report.LinesLeft() > left) r.Report.NewLine();
                TWaterReport water(r, *c.system);
                if (block.occupants)
                    water.PrintWaterOccupants();
                else
                    water.PrintWaterItems();
            };
            const ReportDocument& document = report.Execute();
            // The small allowance is for rounding in the summed line heights, so a row that ends
            // right at 280 mm still passes.
            for (size_t p = 0; p < document.Pages.size(); ++p)
                EXPECT_LE(deepestBodyPoint(document.Pages[p]), 280.0 + 1e-9) << left << " lines left, page " << p + 1;
            const std::vector<std::string> lines = blockLines(printedLines(document), block.first);
            if (left == 40) {
                whole = lines;
                // Without this check a heading that is never printed would give empty lists in
                // each pass, and they would all compare equal.
                EXPECT_GE(whole.size(), 5u);
            } else {
                EXPECT_EQ(lines, whole) << left << " lines left";
            }
        }
    }
}

TEST(WaterItemTables, RowsFollowTheItemsData) {
    WaterCase c;
    auto& sink = c.add<TWatKitchenSinkTap>(wawKitchenSink);
    sink.kiEfficiencyRating = "3 star";
    auto& garden = c.add<TWatGarden>(wawGarden);
    // The four entries run summer, autumn, winter, spring. The cases below read summer at row 2
    // (once a day, 2) and autumn at row 3 (weekly, 3).
    garden.gaFrequencyOfWatering = {wagf1, wagfWeekly, wagfNever, wagf2Weekly};
    garden.gaDurationOrBucketOfWatering = {2, 3, 0, 4};
    auto& wash = c.add<TWatCarWash>(wawCarWash);
    auto& aircon = c.add<TWatAirConditioner>(wawAirCon);
    auto& potable = *c.system->FindWaterByType(wawPotable);

    struct Case {
        const char* name;
        // Run just before the item's table is built; an empty one reads the state that earlier
        // cases left.
        std::function<void()> change;
        const TWater* item;
        size_t row;
        std::string expected;
    };
    // The cases share the items and run in order, and their changes stay. The garden's leak row
    // reads "By Hand - Hose" only because the case before it chose the hose, and the refrigerative
    // air conditioner has to be checked before the case that makes it evaporative.
    const std::vector<Case> cases = {
        {"sink without a leak", [] {}, &sink, 1,
         "35,15,40,70||Tap Use: |Frequency: 1.0 times / day|Duration: 30.0 seconds"},
        {"sink with a leak", [&] { sink.kiLeakingTapRate = 4; }, &sink, 1,
         "35,15,40,35,35||Tap Use: |Frequency: 1.0 times / day|Duration: 30.0 seconds|Leakage: 4.00 litres / day"},
        {"sink's rating", [] {}, &sink, 2, "50,110|Efficiency Rating: 3 star|Coresponding Value: 9.00 litres / minute"},
        {"garden by hand with a bucket", [&] { garden.gaMethodOfWatering = wawmHandBucket; }, &garden, 2,
         "40,60,60|Summer: |Frequency: Once a Day|#Buckets: 2"},
        {"garden by hose", [&] { garden.gaMethodOfWatering = wawmHandHose; }, &garden, 3,
         "40,60,60|Autumn: |Frequency: Once a Week|Duration: 3 minutes"},
        {"garden's leak", [&] { garden.gaLeakingTapRate = 1; }, &garden, 1,
         "50,55,55|Method of Watering: By Hand - Hose|Application Rate: 0.00 litres / minute|Leakage: 1.00 litres / day"},
        {"car wash by bucket", [] {}, &wash, 1, "40,50,70|Method of Wash: Bucket|#Buckets: 3|Bucket Volume: 10 litres"},
        {"car wash by hose", [&] { wash.caMethodOfWash = wacwHose; }, &wash, 1,
         "40,50,70|Method of Wash: Hose|Duration: 10 minutes|Hose Water Discharged: 10 litres / minute"},
        {"air conditioner without systems", [] {}, &aircon, 0,
         "40,25,95|Water Use: 0.00 litres / day|Air Conditioner: |Type: Entire House"},
        {"refrigerative air conditioner", [] {}, &aircon, 1, "40,25,95|||Cycle: Refrigerative"},
        {"air conditioner without bleed", [] {}, &aircon, 2,
         "80,80|Number of Cooling Days: 30 days / year|Length of Cooling: 9.7 hours / day"},
        {"evaporative air conditioner", [&] { aircon.aiAirConCycle = waacEvaporative; }, &aircon, 1,
         "40,25,40,55|||Cycle: Evaporative|Water Consumption Rate: 20.0 litres / hour"},
        {"air conditioner with two systems and a bleed",
         [&] {
             // The bleed rate adds a row at index 2, where the cooling days stood two cases
             // earlier. Both settings stay for the next case, which changes nothing and reads the
             // total they lead to.
             aircon.aiNumberOfSystems = 2;
             aircon.aiBleedRate = 3;
         },
         &aircon, 2, "40,25,40,55||||Bleed Rate: 3.0 litres / hour"},
        // (25 + 3) L/h × 2 systems × 9.7 h × 30 days a year.
        {"air conditioner's systems", [] {}, &aircon, 0,
         "40,25,40,55|Water Use: 44.62 litres / day|Air Conditioner: |Type: Entire House|Number of Systems: 2"},
        {"potable water's use", [] {}, &potable, 0, "160|Water Use: 0.00 litres / day"},
        {"potable water's seasons", [] {}, &potable, 1,
         "20,35,35,35,35|Consumption: |Summer: 0.00 litres / day|Autumn: 0.00 litres / day|Winter: 0.00 litres / "
         "day|Spring: 0.00 litres / day"},
    };
    for (const Case& k : cases) {
        k.change();
        const std::vector<std::string> rows = tableText(*c.system, *k.item);
        // The assertion keeps the index below within the table when a row is missing.
        ASSERT_GT(rows.size(), k.row) << k.name;
        EXPECT_EQ(rows[k.row], k.expected) << k.name;
    }
    // This count relies on the bleed rate set in the cases above; without it the table would be
    // one row shorter.
    EXPECT_EQ(tableText(*c.system, aircon).size(), 4u) << "the bleed row";
    EXPECT_EQ(tableText(*c.system, potable).size(), 2u);
}

TEST(WaterItemTables, OccupantRowsSkipRecordsWhoseOccupantIsGone) {
    WaterCase c;
    for (const char* name : {"Alex", "Sam", "Kim"}) c.system->AddOccupant()->ocFullName = name;
    auto& shower = c.add<TWatShower>(wawShower);
    auto& toilet = c.add<TWatToilet>(wawToilet);
    // The occupant goes, its records stay behind.
    c.system->Occupants->DeleteByBoCode(c.system->Occupants->GetItem(1)->boCode);
    const std::vector<std::string> rows = tableText(*c.system, shower);
    // 3 × 20 × 6 × 7.1 / 7 = 365.14; counting the two remaining occupants alone would give 243.43.
    // The use and the printed rows thus follow different rules, and this pins both.
    EXPECT_EQ(rows, (std::vector<std::string>{
                        // The model still counts the record left behind: 3 × 20 L/min × 6 × 7.1 min / 7.
                        "160|Water Use: 365.14 litres / day",
                        "40,20,60,40|Occupant: Alex|Shower Use: |Frequency: 6.0 times / week|Duration: 7.1 minutes",
                        "40,20,60,40|Occupant: Kim|Shower Use: |Frequency: 6.0 times / week|Duration: 7.1 minutes",
                        "50,110|Efficiency Rating: 0 star|Coresponding Value: 20.00 litres / minute"}));
    int groups = 0;
    // OpensGroup is a flag, so adding it up counts the rows that open a group: one for each
    // remaining occupant, none for Sam.
    for (const WaterRow& row : WaterItemTable(*c.system, toilet)) groups += row.OpensGroup;
    EXPECT_EQ(groups, 2);
}

TEST(WaterItemTables, RatingMissingFromTheStarTablePrintsItsLabelsAlone) {
    WaterCase c;
    c.system->AddOccupant();
    auto& dishwasher = c.add<TWatDishwasher>(wawDishwasher);
    auto& toilet = c.add<TWatToilet>(wawToilet);
    dishwasher.diEfficiencyRating = toilet.toEfficiencyRating = "9 star";
    // The rating is the table's last row, hence back(). An unknown rating is still printed as
    // entered, while the values looked up for it stay blank.
    EXPECT_EQ(tableText(*c.system, dishwasher).back(), "50,50,60|Efficiency Rating: 9 star|Baseline: |Coresponding Value: ");
    EXPECT_EQ(tableText(*c.system, toilet).back(),
              "40,30,45,45|Efficiency Rating: 9 star|Coresponding Value: |Full Flash: |Half Flash: ");
    // The rating in capitals finds its values, and the row keeps the spelling it was given.
    dishwasher.diEfficiencyRating = toilet.toEfficiencyRating = "4 STAR";
    EXPECT_EQ(tableText(*c.system, dishwasher).back(),
              "50,50,60|Efficiency Rating: 4 STAR|Baseline: 2.00 litres|Coresponding Value: 0.85 litres / place settings");
    // The toilet's own "Coresponding Value" stays blank even for a known rating; its figures stand
    // in the two flush cells.
    EXPECT_EQ(tableText(*c.system, toilet).back(),
              "40,30,45,45|Efficiency Rating: 4 STAR|Coresponding Value: |Full Flash: 4.00 litres / flush|Half Flash: "
              "2.50 litres / flush");
}
