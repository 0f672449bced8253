/*
 * Draws the water part of the full report: usage totals, then a block per occupant and a block per
 * water item. Plain functions first turn figures into rows of widths and cells, PrintWaterRow
 * draws them, and TWaterReport decides where pages break. Each block is built before it is placed,
 * because its row count decides whether it still fits. The source balances must be recalculated
 * before any row is built, which TWaterReport::PrintWaterSummary does first; the free function of
 * that name is the way in and leaves the report untouched without a usable water system.
 */
#include "reports/waterreport.h"

#include "building/designvariation.h"
#include "platform/paths.h"
#include "platform/toolkit.h"
#include "reports/fullreport.h"
#include "reports/reporttext.h"
#include "water/watersystem.h"

namespace zor {

namespace {

constexpr const char* kTimes = "Times New Roman";
constexpr double kFirstStop = 25;

std::string fixed(float Value, int Decimals) { return FormatFloatFixed(Value, 6, Decimals); }
std::string oneDecimal(float Value) { return FormatFixed(Value, 1); }

// A type code outside the name table gives an empty name, so its block gets a blank heading
// instead of an out-of-range read.
std::string typeName(int Type) {
    return Type >= 0 && Type < WaterTypeCount ? gWaterTypeNames[static_cast<std::size_t>(Type)] : "";
}

}  // namespace

std::string WaterUnitName(int Unit) {
    if (Unit < 0 || Unit >= static_cast<int>(gUseUnitNames.size())) return {};
    return LowerCase(gUseUnitNames[static_cast<std::size_t>(Unit)]);
}

void PrintWaterRow(ReportCanvas& Report, const WaterRow& Row) {
    Report.ClearTabs();
    for (std::size_t i = 0; i < Row.Widths.size(); ++i)
        Report.SetTab(i == 0 ? kFirstStop : ReportCanvas::AfterPrevious, pjLeft, Row.Widths[i], 2, BOXLINEALL, 0);
    for (const WaterCell& cell : Row.Cells) {
        Report.SetBold(cell.Bold);
        // The tab moves to the cell's stop, so even an empty cell must print it to keep later
        // cells in their columns. A row therefore needs a width for each cell.
        Report.Print("\t" + cell.Label);
        Report.SetBold(false);
        // The value has no tab of its own and so stays in the label's cell. Bold is already off
        // here, which also leaves it off after the row.
        if (!cell.Value.empty()) Report.Print(cell.Value);
    }
    Report.NewLine();
}

std::vector<WaterRow> WaterTotalRows(const TWaterSystem& System, bool Annual) {
    float potable, rain, grey, treated, bore;
    if (Annual) {
        potable = System.GetAnnualPotableWaterUse();
        rain = System.GetAnnualRainWaterUse();
        grey = System.GetAnnualGreywaterUse();
        treated = System.GetAnnualTreatedWaterUse();
        bore = System.GetAnnualBoreWaterUse();
    } else {
        potable = System.GetwsDailyPotableWaterUse();
        rain = System.GetwsDailyRainWaterUse();
        grey = System.GetwsDailyGreywaterUse();
        treated = System.GetwsDailyTreatedWaterUse();
        bore = System.GetwsDailyBoreWaterUse();
    }
    // Summed in single precision, term by term.
    float total = potable;
    // Float addition rounds at each step, so another order of terms could change the last printed
    // digit.
    total += bore;
    total += rain;
    total += treated;
    total += grey;
    // Only the printed text is rounded; the total is summed from the unrounded figures. The
    // printed parts of a year may therefore add up to slightly more or less than the printed
    // total.
    const int decimals = Annual ? 0 : 2;
    const std::string unit = Annual ? " litres / year" : " litres / day";
    auto value = [&](float v) { return fixed(v, decimals) + unit; };
    return {
        {{160}, {WaterValue("Total Water Use: ", value(total))}},
        {{60, 50, 50},
         {WaterValue("Potable Water Use: ", value(potable)), WaterValue("Rain Water Use: ", value(rain)),
          WaterValue("Grey Water Use: ", value(grey))}},
        {{60, 100}, {WaterValue("Treated Water Use: ", value(treated)), WaterValue("Bore Water Use: ", value(bore))}},
    };
}

std::vector<WaterRow> WaterOccupantRows(const TWatOccupant& o) {
    // Both layouts add up to 160 (20+30+110 and 20+30+55+55), the same width as the totals rows,
    // so the right edges of the boxes line up.
    const std::vector<double> three = {20, 30, 110}, four = {20, 30, 55, 55};
    const WaterCell empty = WaterLabel("");
    auto frequency = [](float v, const char* unit) { return WaterValue("Frequency: ", oneDecimal(v) + unit); };
    return {
        {three, {WaterLabel("Bathroom: "), WaterLabel("Bath: "), frequency(o.GetocBathUse(), " times / month")}},
        {three, {empty, WaterLabel("Basin: "), frequency(o.GetocBathroomBasinUse(), " times / week")}},
        {four,
         {empty, WaterLabel("Basin Tap: "), frequency(o.GetocBathroomBasinTapUse(), " times / day"),
          WaterValue("Duration: ", oneDecimal(o.GetocBathroomBasinTapTime()) + " seconds")}},
        {four,
         {empty, WaterLabel("Shower: "), frequency(o.GetocShowerUse(), " times / week"),
          WaterValue("Duration: ", oneDecimal(o.GetocShowerDuration()) + " minutes")}},
        {three, {WaterLabel("Toilet"), WaterLabel("Full Flush: "), frequency(o.GetocToiletFullFlushUse(), " times / day")}},
        {three, {empty, WaterLabel("Half Flush: "), frequency(o.GetocToiletHalfFlushUse(), " times / day")}},
    };
}

// Keeps references only, so the report and the water system must outlive this object.
TWaterReport::TWaterReport(TfrmReportFull& Report, const TWaterSystem& System)
    : report_(Report), canvas_(Report.Report), system_(System) {}

void TWaterReport::NewPage() {
    canvas_.NewPage();
    // The page header leaves its own font behind; the summary's rows are 8 pt.
    canvas_.SetFont(kTimes, 8);
    // Taken after the page header is printed, so KeepBlockOnPage can tell that nothing has been
    // drawn on this page since.
    freshPage_ = canvas_.CurrentPage();
    freshPageY_ = canvas_.Y();
}

void TWaterReport::BreakOrSkip() {
    if (canvas_.LinesLeft() <= 4)
        NewPage();
    else
        canvas_.NewLine();
}

void TWaterReport::KeepBlockOnPage(int Lines) {
    // Looking only a few lines ahead would let a longer block run through the footer; a block
    // longer than a page is carried over row by row instead (PrintItemRow).
    canvas_.SetFontSize(8);
    // BreakOrSkip may have just started this page. Without this test, a block longer than a page
    // would start yet another one and leave a page with nothing but its header.
    const bool fresh = canvas_.CurrentPage() == freshPage_ && canvas_.Y() == freshPageY_;
    // The last line needs only a line to start on, so the other lines are counted off first: a
    // block of 7 moves on when no line is left after 6.
    if (!fresh && canvas_.LinesLeftAfter(Lines - 1) == 0) NewPage();
}

void TWaterReport::PrintItemRow(const WaterRow& Row, const TWater& Item) {
    canvas_.SetFontSize(8);
    // Checked before drawing, so a row is never split from its place in the table, and the
    // repeated heading tells the reader which item goes on.
    if (canvas_.LinesLeft() == 0) {
        NewPage();
        BlockHeading(typeName(Item.waWaterType), " (con't)");
    }
    PrintWaterRow(canvas_, Row);
}

void TWaterReport::PrintWaterSummary() {
    // The balances run once for the report, on the variation's current inputs, and every figure
    // below reads their kept results.
    system_.SetSourcesRecalculate();
    PrintWaterTotals();
    PrintWaterOccupants();
    PrintWaterItems();
}

void TWaterReport::PrintWaterTotals() {
    canvas_.SetFontSize(10);
    // The heading needs its own line on the page and, with the first rows, the room the rows would
    // otherwise break the page for: a heading on the footer's line, or alone at the foot of a
    // page, starts the next page instead.
    if (report_.IsPageFull() || canvas_.LinesLeftAfter(1) <= 5)
        canvas_.NewPage();
    else
        canvas_.NewLine();
    BlockHeading("Water Summary", "");
    PrintDailyWaterTotals();
    PrintAnnualWaterTotals();
}

void TWaterReport::PrintDailyWaterTotals() {
    BreakOrSkip();
    for (const WaterRow& row : WaterTotalRows(system_, false)) PrintWaterRow(canvas_, row);
}

void TWaterReport::PrintAnnualWaterTotals() {
    BreakOrSkip();
    for (const WaterRow& row : WaterTotalRows(system_, true)) PrintWaterRow(canvas_, row);
}

void TWaterReport::PrintWaterOccupants() {
    for (const TBunObject* item : *system_.Occupants) {
        // The cast is unchecked, so the list must hold nothing but TWatOccupant objects.
        const auto& occupant = static_cast<const TWatOccupant&>(*item);
        const std::vector<WaterRow> rows = WaterOccupantRows(occupant);
        BreakOrSkip();
        // One heading plus six rows asks for 7 lines. This follows BreakOrSkip so that the empty
        // line is already taken off the space left.
        KeepBlockOnPage(1 + static_cast<int>(rows.size()));
        BlockHeading("Occupant: " + occupant.ocFullName, "");
        for (const WaterRow& row : rows) PrintWaterRow(canvas_, row);
    }
}

void TWaterReport::PrintWaterItems() {
    for (const TBunObject* i : *system_.Waters) {
        const auto& item = static_cast<const TWater&>(*i);
        const std::vector<WaterRow> rows = WaterItemTable(system_, item);
        // Only the fixtures have a list of the sources their type may draw on.
        const bool sources = IsFixture(item.waWaterType);
        const bool treatment = item.waWaterUsedTreatment != wawdNone;
        BreakOrSkip();
        // The two flags count as 0 or 1: five rows with a sources row but no treatment make
        // 1+5+1+0 = 7 lines. A row added below must be counted here too.
        KeepBlockOnPage(1 + static_cast<int>(rows.size()) + sources + treatment);
        BlockHeading(typeName(item.waWaterType), "");
        for (const WaterRow& row : rows) {
            // Runs before the row is drawn, so a group near the foot of the page opens under a
            // repeated heading.
            if (row.OpensGroup) ContinueWaterItem(item);
            PrintItemRow(row, item);
        }
        if (sources) {
            ContinueWaterItem(item);
            std::string names;
            // Joins the names with commas, none before the first; an empty list leaves the label
            // with no value.
            for (const std::string& name : item.GetAvailableSources()) names += (names.empty() ? "" : ", ") + name;
            PrintItemRow({{160}, {WaterValue("Water Sources: ", names)}}, item);
        }
        if (treatment) {
            const auto t = static_cast<std::size_t>(item.waWaterUsedTreatment);
            // Converted to an unsigned index, a negative value becomes very large, so this single
            // comparison covers both ends of the table.
            PrintItemRow({{160}, {WaterValue("Used Treatment: ", t < gWaterTreatmentNames.size() ? gWaterTreatmentNames[t] : "")}},
                         item);
        }
    }
}

const TWatOccupant* FindWaterOccupant(const TWaterSystem& System, int Code) {
    return System.Occupants->getBOByBoCode(Code, false);
}

void TWaterReport::ContinueWaterItem(const TWater& Item) {
    if (canvas_.LinesLeft() > 4) return;
    canvas_.NewPage();
    BlockHeading(typeName(Item.waWaterType), " (con't)");
}

void TWaterReport::BlockHeading(const std::string& Title, const std::string& Suffix) {
    // Drops the stops of the previous row so they don't affect the title; PrintWaterRow sets its
    // own again.
    canvas_.ClearTabs();
    canvas_.SetFontSize(10);
    report_.PrintSectionHeading(Title, Suffix, false);
    canvas_.SetFontSize(8);
    canvas_.NewLine();
}

void PrintWaterSummary(TfrmReportFull& Report) {
    const TDesignVariation* dv = Report.Context.DV;
    // The cast gives null both for an absent water system and for one of another type, so the
    // check below covers these and a missing variation.
    const auto* system = dv ? dynamic_cast<const TWaterSystem*>(dv->WaterSystem.get()) : nullptr;
    if (!system) return;
    TWaterReport(Report, *system).PrintWaterSummary();
}

}  // namespace zor
