#pragma once
// The summary report: the short printed result of a calculated design variation. Its first page
// holds the client and assessor details, the calculated and the area-adjusted energy requirements,
// the star rating with its star picture, the area-adjusted star band thresholds of the climate zone
// and the engine's messages; the lighting, hot-water, water and heating pages follow when the
// rating mode and the module switches ask for them. It reads the project, the current variation and
// its result and changes nothing.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "reports/canvas.h"
#include "reports/fullreport.h"

namespace zor {

class TResult;
class TfrmReportSummary;

// The sections of the module pages, each given the report being drawn; a section nobody has
// registered prints nothing, so those pages then hold the client and assessor details only.
struct SummaryReportSections {
    using Writer = std::function<void(TfrmReportSummary&)>;
    Writer LightingEnergy, LightingStarRating, HotwaterEnergy, HotwaterStarRating, WaterUsage, WaterStarRating;
};
// The writers every new summary starts with; each module registers its own here.
SummaryReportSections& RegisteredSummaryReportSections();

// The rating in words: "5.9 STARS" (tenths are cut, not rounded up into the next whole star),
// "10 STARS", and whole stars only at 0.5 and below.
std::string StarText(double Stars);
// The star picture of a rating: "HSTAR" and the number of half stars, two digits ("HSTAR07" for
// 3.5); a rating outside 0 .. 10 names the empty or the full strip.
std::string StarImageName(double Stars);

class TfrmReportSummary : public TReportForm {
public:
    // Takes the result of the context's variation; the caller makes sure it holds a rating.
    explicit TfrmReportSummary(ReportContext Context);

    SummaryReportSections Sections;
    const TResult* Result = nullptr;
    // HeaderWrapCount counts the page being drawn: its body and its star picture move down 4 mm
    // for each wrapped field.

    // ---- page events ----
    void RvSystem1NewPage() override;
    void RvSystem1PrintHeader() override;
    void RvSystem1Print() override;

    // ---- helpers, also of the module pages ----
    void PrintSectionHeading(std::string_view Title, bool NewLine);
    // Bold "\t" + Label, then the regular Value right behind it.
    void PrintLabelValue(std::string_view Label, bool NewLine, std::string_view Value);
    // Moves to the top of a page's body (Y 102 + 4 mm per wrapped header field) in 10 pt.
    void MoveToPageBody();
    // The body's start on every page: its position, then the client and assessor details.
    void StartPageBody();
    void PrintClientDetails();
    void PrintAssessorDetails();
    // A star-rating section: Title's bar, then either the non-rating line (the variation in
    // non-rating mode) or the star picture (from ImageTop + 4 mm per wrapped header field, 10 mm
    // high) beside the star text; then an empty line.
    void PrintStarRatingSection(std::string_view Title, double Stars, double ImageTop);
    // "Building was run in non-rating mode" in a boxed, centred 20 pt line.
    void PrintNonRatingLine();
    // Three 7 pt lines in one box across the body, then an empty 10 pt line.
    void PrintFootnoteBox(const std::array<const char*, 3>& Lines);

    // ---- sections of the first page ----
    void PrintEnergyRequirements();
    void PrintAdjustedEnergyRequirements();
    void PrintStarRating();
    void PrintStarBands();
    void PrintSimulationReport();
};

}  // namespace zor
