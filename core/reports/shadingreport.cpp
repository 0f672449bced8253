// The last two building sections: the shading schemes of the variation and its ventilation.
#include "building/designvariation.h"
#include "reports/reporttext.h"
#include "reports/zonetables.h"

namespace zor {

namespace {

// The six widths add up to 160, and so do the 55, 28 and 77 of the group heading row: 28 covers
// two columns of 14, and 77 covers 14 + 14 + 49. A width changed here has to be carried over to
// those group stops.
const std::vector<double> kSchemeWidths{55, 14, 14, 14, 14, 49};

// Draws the section's first heading and is also registered as its continued heading, so the bar
// text comes from the caller and the signature has to fit a ContinuedHeadings entry.
void printSchemeHeading(TfrmReportFull& r, const std::string& bar) {
    ReportCanvas& c = r.Report;
    r.PrintSectionHeading(bar, "", false);
    c.SetFontSize(6);
    c.NewLine();
    c.SetBold(true);
    // "Eaves" spans the two eaves columns, "Other fixed shading" the pergola and factor columns.
    SetTableStops(c, {55, 28, 77}, BOXLINEALL);
    c.PrintLn("\t\tEaves\tOther fixed shading");
    PrintHeadingRows(c, kSchemeWidths,
                     {"\tName\tProjection\tOffset\tProjection\tOffset\tMonthly blocking factors",
                      "\t\t(m)\t(m)\t(m)\t(m)\t(%)"});
}

}  // namespace

void PrintShadingSchemes(TfrmReportFull& r) {
    const TDesignVariation* dv = r.Context.DV;
    // Without a variation, a list or a scheme in it nothing is printed, not even the section bar.
    if (!dv || !dv->Shadings || dv->Shadings->GetCount() == 0) return;
    ReportCanvas& c = r.Report;
    printSchemeHeading(r, "Shading Schemes");
    const int count = dv->Shadings->GetCount();
    for (int i = 0; i < count; ++i) {
        const TShading& s = *dv->Shadings->GetItem(i);
        // The comma goes in front of each factor but the first, so a scheme without factors gets
        // an empty cell.
        std::string factors;
        for (size_t m = 0; m < s.BlockingFactors.size(); ++m)
            factors.append(m > 0 ? "," : "").append(std::to_string(s.BlockingFactors[m]));
        PrintRow(c, {s.boName, FormatFloatFixed(s.shEavesProjection, 6, 2), FormatFloatFixed(s.shEavesOffset, 6, 2),
                     FormatFloatFixed(s.shPergolaProjection, 6, 2), FormatFloatFixed(s.shPergolaOffset, 6, 2),
                     factors});
        // Told after each row how many rows are out (i + 1, so 1 after the first) and how many
        // there are in all.
        r.PrintContinuedHeading(chShadingSchemes, i + 1, count, "Shading Schemes", "");
    }
}

void PrintVentilation(TfrmReportFull& r) {
    const TDesignVariation* dv = r.Context.DV;
    if (!dv || !dv->Ventilation) return;
    const TVentilation& v = *dv->Ventilation;
    ReportCanvas& c = r.Report;
    if (r.IsPageFull()) c.NewPage();
    c.SetFontSize(10);
    c.NewLine();
    c.ClearTabs();
    r.PrintSectionHeading("Ventilation", "", false);
    c.SetFontSize(6);
    c.NewLine();
    // Again 160 in total: 45 + 45 + 45 + 25.
    PrintHeadingRows(c, {45, 45, 45, 25},
                     {"\tFootprint: vertical dimension\tFootprint: horizontal dimension\tAzimuth of highlighted "
                      "facade\tInsect screens",
                      "\t(m)\t(m)\t(degrees)\t"});
    PrintRow(c, {FormatFloatFixed(v.veFootprintHeight, 6, 1), FormatFloatFixed(v.veFootprintWidth, 6, 1),
                 FormatFloatFixed(v.veAzimuth, 6, 0), YesNoCell(v.veHasInsectScreens)});
}

void RegisterShadingSchemeHeading(FullReportSections& Sections) {
    Sections.ContinuedHeadings[chShadingSchemes] = printSchemeHeading;
}

}  // namespace zor
