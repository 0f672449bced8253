#pragma once
// The summary report's module pages: the calculated lighting, hot-water and water requirements of
// the current design variation, each with its star-rating section.
namespace zor {

class TfrmReportSummary;
struct SummaryReportSections;

// The lighting energy twice, as calculated and as area-adjusted (lighting has no area
// adjustment, so both show the same figures), with the house floor area.
void PrintLightingEnergy(TfrmReportSummary& Report);
void PrintLightingStarRating(TfrmReportSummary& Report);
void PrintHotwaterEnergy(TfrmReportSummary& Report);
// The hot-water stars beside their picture (from Y 200, lower by 4 mm per wrapped header field);
// the non-rating line for a variation in non-rating mode.
void PrintHotwaterStarRating(TfrmReportSummary& Report);
// The daily use by source; the total is the five sources' sum.
void PrintWaterUsage(TfrmReportSummary& Report);
void PrintWaterStarRating(TfrmReportSummary& Report);

// Puts the six writers into the sections every new summary starts with.
void RegisterSummaryModulePages(SummaryReportSections& Sections);

}  // namespace zor
