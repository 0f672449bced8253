/*
 * Prints the lighting, hot-water and water pages of the summary report for the current design
 * variation. The energy and usage writers first gather their totals, then draw a title bar, boxed
 * rows of label and value, and a footnote box; the star writers end a page with a star picture or
 * a non-rating line. They keep no state of their own: all of them draw on the canvas of the report
 * passed in, so the order of the calls is the order on paper. The registration function hands them
 * over as callbacks, which the report runs once it has placed the page body.
 */
#include "reports/summarymodulepages.h"

#include <string>
#include <string_view>

#include "building/designvariation.h"
#include "building/zone.h"
#include "hotwater/hotwaters.h"
#include "platform/toolkit.h"
#include "reports/modulesummaries.h"
#include "reports/reporttext.h"
#include "reports/summaryreport.h"
#include "water/watersystem.h"

namespace zor {

namespace {

// Six significant digits are kept before the two decimals are shown, so large values lose their
// last places: 12345.678 is rounded to 12345.7 and printed as "12345.70". From seven integer
// digits on the text turns scientific.
std::string twoDecimals(float Value) { return FormatFloatFixed(Value, 6, 2); }

// A value row: the bold label and the regular value, each centred in its box.
void valueRow(TfrmReportSummary& s, std::string_view Label, const std::string& Value) {
    // Label has to bring its own leading tab, while the tab of the value is added here. The two
    // stops, 90 and 70 wide from X 25, fill the same 160 as the other boxes of the page.
    ReportCanvas& r = s.Report;
    r.ClearTabs();
    r.SetBold(true);
    r.SetTab(25, pjCenter, 90, 2, BOXLINEALL, 0);
    r.SetTab(ReportCanvas::AfterPrevious, pjCenter, 70, 2, BOXLINEALL, 0);
    r.Print(Label);
    r.SetBold(false);
    r.PrintLn("\t" + Value);
}

void heading(TfrmReportSummary& s, std::string_view Title) {
    s.PrintSectionHeading(Title, true);
    s.Report.SetFontSize(10);
}

// The star section of a module that gives no rating of its own: these pages are printed in
// non-rating mode only.
void nonRatingStarSection(TfrmReportSummary& s, std::string_view Title) {
    // The bar is printed without a new line because PrintNonRatingLine starts with one of its own,
    // in 20 pt. That call also leaves the large font set, so the size goes back to 10 pt before
    // the closing empty line.
    s.PrintSectionHeading(Title, false);
    s.PrintNonRatingLine();
    s.Report.SetFontSize(10);
    s.Report.NewLine();
}

const THotwaters* hotwatersOf(const TfrmReportSummary& s) {
    const TDesignVariation* dv = s.Context.DV;
    // The cast gives null for a variation that holds no hot-water object or one of another class,
    // so callers have a single case to test.
    return dv ? dynamic_cast<const THotwaters*>(dv->Hotwaters.get()) : nullptr;
}

}  // namespace

void PrintLightingEnergy(TfrmReportSummary& s) {
    const TDesignVariation* dv = s.Context.DV;
    const LightingTotals totals = HouseLightingTotals(dv);
    // The rows are drawn twice from the one set of totals fetched above; the lambda holds a
    // reference to it and is used only inside this function.
    auto rows = [&] {
        valueRow(s, "\tHome Average Illumination Power Density (W/m²)", twoDecimals(totals.PowerDensity));
        valueRow(s, "\tHome Annual Lighting Energy (kWh)", twoDecimals(totals.AnnualEnergy));
        valueRow(s, "\tHome Annual Lighting CO2-e Emissions (kg)", twoDecimals(totals.CO2));
    };
    heading(s, "CALCULATED LIGHTING ENERGY REQUIREMENTS*");
    rows();
    s.PrintFootnoteBox({"\t* These lighting energy requirements have been calculated using a standard set of occupant "
                        "behaviours and so do not necessarily represent the usage pattern or",
                        "\tlifestyle of the intended occupants. They should be used solely for the purposes of rating "
                        "the building. They should not be used to infer actual lighting energy",
                        "\tconsumption or running costs. The settings used for the simulation are shown in the building "
                        "data report."});
    heading(s, "AREA-ADJUSTED LIGHTING ENERGY REQUIREMENTS");
    rows();

    ReportCanvas& r = s.Report;
    r.ClearTabs();
    r.SetTab(25, pjCenter, 80, 2, BOXLINEALL, 0);
    r.SetTab(ReportCanvas::AfterPrevious, pjCenter, 80, 2, BOXLINEALL, 0);
    r.SetBold(true);
    r.Print("\tHouse floor area");
    r.SetBold(false);
    // Without a variation the area is printed as 0.0 m². The unit is part of the cell's text, not
    // a column of its own.
    r.PrintLn(std::string("\t").append(FormatFloatFixed(dv ? dv->HabitableFloorArea : 0.0f, 6, 1)).append(" m²"));
    r.SetFontSize(10);
    r.NewLine();
}

void PrintLightingStarRating(TfrmReportSummary& s) { nonRatingStarSection(s, "Lighting Star Rating"); }

void PrintHotwaterEnergy(TfrmReportSummary& s) {
    const HotwaterTotals totals = HouseHotwaterTotals(s.Context.DV);
    heading(s, "CALCULATED HOT-WATER ENERGY REQUIREMENTS*");
    valueRow(s, "\tHome Daily Hot Water Energy Demand (MJ/day)", twoDecimals(totals.DailyEnergy));
    valueRow(s, "\tHome Annual Hot Water Energy Demand (GJ/year)", twoDecimals(totals.AnnualEnergy));
    valueRow(s, "\tHome Annual CO2-e Emissions (kg/year)", twoDecimals(totals.AnnualEmissions));
    s.PrintFootnoteBox({"\t* These hot-water energy requirements have been calculated using a standard set of occupant "
                        "behaviours and so do not necessarily represent the usage pattern or",
                        "\tlifestyle of the intended occupants. They should be used solely for the purposes of rating "
                        "the hot-water system. They should not be used to infer actual hot-water",
                        "\tenergy consumption or running costs. The settings used for the simulation are shown in the "
                        "building data report."});
}

void PrintHotwaterStarRating(TfrmReportSummary& s) {
    // A variation without hot-water data has nothing to rate.
    const THotwaters* systems = hotwatersOf(s);
    // Zero stars give the text "0 STARS" and the picture HSTAR00, unless the variation is in
    // non-rating mode, where neither is shown.
    s.PrintStarRatingSection("Hot-Water Star Rating", systems ? systems->GethwStarRating() : 0.0f, 200);
}

void PrintWaterUsage(TfrmReportSummary& s) {
    const TDesignVariation* dv = s.Context.DV;
    const auto* system = dv ? dynamic_cast<const TWaterSystem*>(dv->WaterSystem.get()) : nullptr;
    // These zeros are what the page shows when there is no variation, or no water object of class
    // TWaterSystem: all six rows are still printed.
    float potable = 0, bore = 0, rain = 0, treated = 0, grey = 0;
    if (system) {
        // The balances run afresh on the variation's current inputs.
        system->SetSourcesRecalculate();
        // The five getters come after the request to recalculate, so the figures on the page
        // belong to one state of the inputs.
        potable = system->GetwsDailyPotableWaterUse();
        bore = system->GetwsDailyBoreWaterUse();
        rain = system->GetwsDailyRainWaterUse();
        treated = system->GetwsDailyTreatedWaterUse();
        grey = system->GetwsDailyGreywaterUse();
    }
    // Summed in single precision, term by term.
    float total = potable;
    // Float addition depends on its order, so regrouping these terms could change the last digit
    // shown.
    total += bore;
    total += rain;
    total += treated;
    total += grey;
    heading(s, "CALCULATED WATER USAGE DEMAND*");
    // The litres go through FormatFixed with one decimal, not through the FormatFloatFixed call
    // with six significant digits that the energy pages use.
    valueRow(s, "\tHome Daily Total Water Use (L/day)", FormatFixed(total, 1));
    valueRow(s, "\tHome Daily Potable Water Use (L/day)", FormatFixed(potable, 1));
    valueRow(s, "\tHome Daily Bore Water Use (L/day)", FormatFixed(bore, 1));
    valueRow(s, "\tHome Daily Rain Water Use (L/day)", FormatFixed(rain, 1));
    valueRow(s, "\tHome Daily Treated Water Use (L/day)", FormatFixed(treated, 1));
    valueRow(s, "\tHome Daily Grey Water Use (L/day)", FormatFixed(grey, 1));
    s.PrintFootnoteBox({"\t* These daily water usages have been calculated as a yearly average using a standard set of "
                        "occupant behaviours and so do not necessarily represent the usage",
                        "\tpattern or lifestyle of the intended occupants. They should be used solely for the purposes "
                        "of rating the building water system. They should not be used to",
                        "\tinfer actual water consumption or running costs. The settings used for the simulation are "
                        "shown in the building data report."});
}

void PrintWaterStarRating(TfrmReportSummary& s) { nonRatingStarSection(s, "House Water System Star Rating"); }

void RegisterSummaryModulePages(SummaryReportSections& Sections) {
    // Each assignment replaces the writer held before, so a section set by someone else earlier is
    // lost when this runs.
    Sections.LightingEnergy = PrintLightingEnergy;
    Sections.LightingStarRating = PrintLightingStarRating;
    Sections.HotwaterEnergy = PrintHotwaterEnergy;
    Sections.HotwaterStarRating = PrintHotwaterStarRating;
    Sections.WaterUsage = PrintWaterUsage;
    Sections.WaterStarRating = PrintWaterStarRating;
}

}  // namespace zor
