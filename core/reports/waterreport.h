#pragma once
// The full report's water summary: the house's daily and annual use by source, one block per
// occupant and one block per water item, each item with its table, its water sources and its
// treatment.
//
// An item's table is data: rows of tab stops and cells, built from the item by
// WaterItemTable and drawn by one printer, so every table shares the same drawing rules (stops
// with margin 2 and all four box lines, bold labels, regular values right after them).
#include <string>
#include <utility>
#include <vector>

namespace zor {

class ReportCanvas;
class TfrmReportFull;
class TWater;
class TWaterSystem;
class TWatOccupant;

// A cell: its label (bold unless Bold is off) and the value that follows it. A cell without
// either is an empty cell.
struct WaterCell {
    std::string Label;
    std::string Value;
    bool Bold = true;
};
// A bold label alone, and a label with its value.
inline WaterCell WaterLabel(std::string Label) { return {std::move(Label), {}, true}; }
inline WaterCell WaterValue(std::string Label, std::string Value) { return {std::move(Label), std::move(Value), true}; }

// A row: the widths of its stops (the first at 25 mm, each further one right after the
// previous) and its cells. A row that opens an occupant's group is preceded by the continuation
// rule, so that the group does not start at the foot of a page.
struct WaterRow {
    std::vector<double> Widths;
    std::vector<WaterCell> Cells;
    bool OpensGroup = false;
};

// The table of an item by its type; nothing for the type codes without one. Built in the
// order the report reads the figures: a source's use comes first, which brings its balance up to
// date, so its seasonal figures that follow belong to the same inputs.
std::vector<WaterRow> WaterItemTable(const TWaterSystem& System, const TWater& Item);

// The occupant's block of six rows.
std::vector<WaterRow> WaterOccupantRows(const TWatOccupant& Occupant);

// The three rows of the daily (litres / day) or annual (litres / year) totals.
std::vector<WaterRow> WaterTotalRows(const TWaterSystem& System, bool Annual);

// "Day" .. "Year" in lower case, as a unit after a slash; empty for a value outside the units.
std::string WaterUnitName(int Unit);

// The system's occupant with that code; none once the occupant is gone.
const TWatOccupant* FindWaterOccupant(const TWaterSystem& System, int Code);

// Draws one row and ends its line.
void PrintWaterRow(ReportCanvas& Report, const WaterRow& Row);

// The water summary of the report's design variation; nothing when it has no water system.
class TWaterReport {
public:
    TWaterReport(TfrmReportFull& Report, const TWaterSystem& System);

    void PrintWaterSummary();
    void PrintWaterTotals();
    void PrintDailyWaterTotals();
    void PrintAnnualWaterTotals();
    void PrintWaterOccupants();
    void PrintWaterItems();
    // On a page with 4 lines or fewer left: a new page under the item type's name + " (con't)".
    void ContinueWaterItem(const TWater& Item);

private:
    // A new page when 4 lines or fewer are left, else an empty line.
    void BreakOrSkip();
    void NewPage();
    // A new page when a block of Lines lines (its heading and rows, at 8 pt) does not fit on what
    // is left of this one, unless this page is one the summary has just started.
    void KeepBlockOnPage(int Lines);
    // A block's title bar at 10 pt; the block's rows follow at 8 pt on the next line.
    void BlockHeading(const std::string& Title, const std::string& Suffix);
    // One row of the item's block; a row that no longer fits goes on on a new page under the
    // item type's name + " (con't)".
    void PrintItemRow(const WaterRow& Row, const TWater& Item);

    int freshPage_ = 0;       // the page the summary last started, and the position there
    double freshPageY_ = 0;

    TfrmReportFull& report_;
    ReportCanvas& canvas_;
    const TWaterSystem& system_;
};

// The section writer of the full report: the summary of the context's variation.
void PrintWaterSummary(TfrmReportFull& Report);

}  // namespace zor
