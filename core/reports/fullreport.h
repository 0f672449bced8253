#pragma once
// The full building data report: the page frame (header, footer, body area), the order and
// conditions of its sections, the helpers every section shares (title bars, page-break tests,
// continued table headings, wrapped header fields) and its first section, the simulation report
// read from the engine's error report. The later sections register their writers with
// FullReportSections; a section nobody has registered prints nothing.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "reports/canvas.h"

namespace zor {

class TConstruction;
class TProject;
class TDesignVariation;
class TfrmReportFull;

// The page header's field values, as the project holds them.
struct ReportHeaderFields {
    std::string ProjectName;
    std::string FileName;
    int Postcode = 0;
    int ClimateZone = 0;
    std::string ClientName;
    std::string SiteAddress;
    std::string DesignOption;  // the name of the project's current design variation
    std::string DateAssessment;
    std::string TimeAssessment;
};

// Everything a report reads besides the drawing: given by the caller, so the report changes
// nothing and reads no window.
struct ReportContext {
    const TProject* Project = nullptr;
    const TDesignVariation* DV = nullptr;  // CurrentDV
    ReportHeaderFields Header;
    std::string AppTitle;
    // The rating scheme's title, two lines under the program title.
    std::array<std::string, 2> SchemeTitle{"House Thermal Performance Rating", "Building Data Report"};
    bool NonRating = false;  // the check state of the "Non-Rating Mode" menu item
    bool UsingLighting = false, UsingHotwater = false, UsingWater = false, ProjectHevzo = false;
    bool UsingHeating = false;
    std::string ProgramDirectory;  // with its trailing "/"
    std::function<DateTimeParts()> Now = [] { return Clock::now(); };
};

// A context from the program's state: its module switches, folder and CurrentDV, with the header
// fields the project holds.
ReportContext MakeReportContext(const TProject* Project, bool NonRating, std::string AppTitle);

// The kinds of table whose headings are repeated on a new page.
enum ContinuedHeadingKind {
    chWindowsInWalls, chWindowsInWallsContinued, chSkylights, chSkylightsContinued, chExternalWallsMain,
    chDoorsInWalls, chRoofs, chFloors, chCeilings, chInternalWalls, chRoofWindows, chOpaqueLouvres,
    chExternalWallsWingWalls, chExternalWallsScreens, chShadingSchemes, ContinuedHeadingKinds
};

// The section writers of the body, in the order the body calls them.
struct FullReportSections {
    using Writer = std::function<void(TfrmReportFull&)>;
    Writer ConstructionDetails, Zones, ZoneElementTables, ShadingSchemes, Ventilation, HotwaterSummary,
        LightingSummary, WaterSummary;
    // Each table's title bar and column headings, given the title bar's text.
    using HeadingWriter = std::function<void(TfrmReportFull&, const std::string& TitleBar)>;
    std::array<HeadingWriter, ContinuedHeadingKinds> ContinuedHeadings;
};
// The writers every new report starts with; each section registers its own here.
FullReportSections& RegisteredFullReportSections();

// A report's form: what it reads, the canvas it draws on and the page events the canvas calls.
class TReportForm {
public:
    explicit TReportForm(ReportContext Context);
    virtual ~TReportForm() = default;
    TReportForm(const TReportForm&) = delete;
    TReportForm& operator=(const TReportForm&) = delete;

    ReportContext Context;
    ReportCanvas Report;
    // Header fields wrapped onto a second line (each report says over which pages it counts).
    int HeaderWrapCount = 0;

    // Lays out the whole report.
    const ReportDocument& Execute();

    // ---- page events ----
    virtual void RvSystem1NewPage() = 0;
    virtual void RvSystem1PrintHeader() = 0;
    // Both reports' footer.
    void RvSystem1PrintFooter();
    virtual void RvSystem1Print() = 0;

    // A header field through PrintWrappedHeaderField, counted when it wraps.
    void WrapHeaderField(std::string_view Label, std::string_view Value);
};

class TfrmReportFull : public TReportForm {
public:
    explicit TfrmReportFull(ReportContext Context);

    FullReportSections Sections;
    // HeaderWrapCount counts over all pages; page 1's body starts lower by it.

    // ---- page events ----
    void RvSystem1NewPage() override;
    void RvSystem1PrintHeader() override;
    void RvSystem1Print() override;

    // ---- helpers of the sections ----
    void PrintSectionHeading(std::string_view Title, std::string_view Suffix, bool NewLine);
    // Starts a new page when the lines left are not more than the construction's layers + 4 (when
    // one is given) + 4 + Extra.
    void NeedNewPage(const TConstruction* Construction, int Extra);
    bool IsPageFull() const;
    bool CheckLinesLeft(int Needed, bool BreakPage);
    void PrintContinuedHeading(int Kind, int RowNumber, int RowCount, const std::string& ZonePrefix,
                               const std::string& Title);

    // ---- sections ----
    void PrintSimulationReport();
};

// ---- the page frame both reports share ----

// The three boxes with the emblem twice, the program title between them and the rating scheme's
// two lines; leaves the position at the top of the project details (Y 59, 10 pt).
void PrintReportBanner(ReportCanvas& Report, const ReportContext& Context);
// The shaded title bar of a section: Title in bold 10 pt, centred across X 25 to 185; bold stays on.
void PrintTitleBar(ReportCanvas& Report, std::string_view Title, bool NewLine);
// "Label: " and Value in one box across X 25 to 185; a value of more than 60 characters is cut at
// its last blank among characters 60 down to 2 (else after character 60) and goes on on a second
// line. True when it did.
bool PrintWrappedHeaderField(ReportCanvas& Report, std::string_view Label, std::string_view Value);
// "Page N of T" and the print time on the section's bottom line; the body's bottom is then Y 280.
void PrintReportFooter(ReportCanvas& Report, const ReportContext& Context);
// The engine's error report, when Folder holds one, in boxed groups of message, file and text:
// Heading prints the section's title bar; ContinueOnNewPage starts a new page and sets the body's
// position and font there, when a group no longer fits.
void PrintEngineMessages(ReportCanvas& Report, const std::string& Folder, const std::function<void()>& Heading,
                         const std::function<void()>& ContinueOnNewPage);

}  // namespace zor
