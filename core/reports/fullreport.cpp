/*
 * Produces the full building report: it gathers the program and project data into a context, draws
 * the banner, header and footer, and calls the section writers in a fixed order. The canvas drives
 * the form through hooks set in the constructor, so page furniture is printed when the canvas asks
 * for it and not by the sections. The writers come from one shared registry, and one that is not
 * set is passed over. The number of wrapped header fields links the two halves, since it decides
 * how far down the body starts.
 */
#include "reports/fullreport.h"

#include <algorithm>

#include "building/designvariation.h"
#include "building/project.h"
#include "config/globals.h"
#include "constructions/construction.h"
#include "objects/objectstream.h"
#include "platform/paths.h"
#include "platform/textencoding.h"
#include "platform/toolkit.h"
#include "reports/modulesummaries.h"
#include "reports/reporttext.h"
#include "reports/zonetables.h"
#include "reports/waterreport.h"

namespace zor {

namespace {

constexpr const char* kTimes = "Times New Roman";
// Left, top and bottom lines of a section's title bar: 2 hundredths of an inch.
constexpr double kHeadingLine = 2 * MmPerHundredthInch;

}  // namespace

FullReportSections& RegisteredFullReportSections() {
    static FullReportSections sections;
    // The comma expression runs the registration and then yields true, so initialising this static
    // makes it happen once, on the first call. It must stay below the sections object that it
    // fills.
    static const bool building = (RegisterBuildingSections(sections), true);
    (void)building;
    // The three summaries are filled in only where nothing is set yet, so a writer registered
    // earlier is kept.
    if (!sections.WaterSummary) sections.WaterSummary = PrintWaterSummary;
    if (!sections.HotwaterSummary) sections.HotwaterSummary = PrintHotwaterSummary;
    if (!sections.LightingSummary) sections.LightingSummary = PrintLightingSummary;
    return sections;
}

// Without a project the header fields keep their defaults. The project and the variation are held
// as plain pointers, so both must stay alive until the report has been printed.
ReportContext MakeReportContext(const TProject* Project, bool NonRating, std::string AppTitle) {
    ReportContext c;
    const ProgramContext& program = Program();
    c.Project = Project;
    c.DV = program.CurrentDV;
    c.AppTitle = std::move(AppTitle);
    c.NonRating = NonRating;
    c.UsingLighting = program.UsingLighting;
    c.UsingHotwater = program.UsingHotwater;
    c.UsingWater = program.UsingWater;
    c.ProjectHevzo = program.ProjectHevzo;
    c.UsingHeating = program.UsingHeating;
    c.ProgramDirectory = program.ProgramDirectory;
    if (Project) {
        c.Header.ProjectName = Project->prProjectName;
        c.Header.FileName = Project->FileName;
        c.Header.Postcode = Project->prClientPostcode;
        c.Header.ClientName = Project->prClientName;
        c.Header.SiteAddress = Project->prClientSiteAddress;
        c.Header.DateAssessment = Project->prDateAssessment;
        c.Header.TimeAssessment = Project->prTimeAssessment;
        c.Header.ClimateZone = Project->prClimateZone;
        if (const TDesignVariation* dv = Project->Current()) c.Header.DesignOption = dv->boName;
    }
    return c;
}

// The hooks capture this form's address. A copied or moved form would carry hooks that still point
// at the old object.
TReportForm::TReportForm(ReportContext ctx) : Context(std::move(ctx)) {
    Report.OnNewPage = [this] { RvSystem1NewPage(); };
    Report.OnPrintHeader = [this] { RvSystem1PrintHeader(); };
    Report.OnPrintFooter = [this] { RvSystem1PrintFooter(); };
}

// The count is reset first, so that running the same form again does not start its body lower
// because of fields wrapped in the earlier run.
const ReportDocument& TReportForm::Execute() {
    HeaderWrapCount = 0;
    Report.Execute([this] { RvSystem1Print(); });
    return Report.Document();
}

void TReportForm::WrapHeaderField(std::string_view Label, std::string_view Value) {
    if (PrintWrappedHeaderField(Report, Label, Value)) ++HeaderWrapCount;
}

void TReportForm::RvSystem1PrintFooter() { PrintReportFooter(Report, Context); }

TfrmReportFull::TfrmReportFull(ReportContext ctx)
    : TReportForm(std::move(ctx)), Sections(RegisteredFullReportSections()) {}

void TfrmReportFull::RvSystem1NewPage() { Report.SetBottomMargin(17); }

// The three boxes share their edges at 60 and 150 and run from 25 to 185, the 160 mm that the
// header rows below also fill. Each picture is 27 by 30, which leaves 4 at the sides and 5 above
// and below within its box.
void PrintReportBanner(ReportCanvas& r, const ReportContext& Context) {
    r.Rectangle(25, 20, 60, 60);
    r.Rectangle(60, 20, 150, 60);
    r.Rectangle(150, 20, 185, 60);
    r.PrintBitmapRect(29, 25, 56, 55, "ZORVATHLOGO");
    r.PrintBitmapRect(154, 25, 181, 55, "ZORVATHLOGO");

    r.SectionTop = 23;
    r.SetFont(kTimes, 18);
    r.Home();
    r.MemoOut(Context.AppTitle, 62, 148, pjCenter);

    r.SetFont(kTimes, 16);
    r.SetY(50);
    r.PrintCenter(Context.SchemeTitle[0], A4Width / 2);
    r.SetY(55);
    r.PrintCenter(Context.SchemeTitle[1], A4Width / 2);

    // The section now starts at the lower edge of the boxes, so the header rows follow directly
    // beneath them.
    r.SectionTop = 60;
    r.SetY(59);
    r.SetFont(kTimes, 10);
    r.TopOfPage();
    r.Home();
}

void TfrmReportFull::RvSystem1PrintHeader() {
    ReportCanvas& r = Report;
    PrintReportBanner(r, Context);

    const ReportHeaderFields& h = Context.Header;
    WrapHeaderField("Project Name", h.ProjectName);
    WrapHeaderField("File Name", h.FileName);

    // The label brings its own tab and the value has none, so both share one cell, the label in
    // bold. The number of calls on a line must therefore match the tabs set for it.
    auto field = [&](std::string_view label, const std::string& value) {
        r.SetBold(true);
        r.Print(label);
        r.SetBold(false);
        r.Print(value);
    };
    r.ClearTabs();
    r.SetTab(25, pjLeft, 80, 2, BOXLINEALL, 0);
    r.SetTab(ReportCanvas::AfterPrevious, pjLeft, 80, 2, BOXLINEALL, 0);
    field("\tPostcode: ", std::to_string(h.Postcode));
    field("\tClimate Zone: ", std::to_string(h.ClimateZone));
    r.NewLine();

    // The first entry spells out its type so that it can be deduced for the whole list. Pointers
    // are used to avoid copying the strings, which live in the context.
    for (const auto& [label, value] : {std::pair<const char*, const std::string*>{"\tClient Name: ", &h.ClientName},
                                       {"\tSite Address: ", &h.SiteAddress},
                                       {"\tDesign Option: ", &h.DesignOption}}) {
        r.ClearTabs();
        r.SetTab(25, pjLeft, 160, 2, BOXLINEALL, 0);
        field(label, *value);
        r.NewLine();
    }

    r.ClearTabs();
    r.SetTab(25, pjLeft, 60, 2, BOXLINEALL, 0);
    r.SetTab(ReportCanvas::AfterPrevious, pjLeft, 65, 2, BOXLINEALL, 0);
    r.SetTab(ReportCanvas::AfterPrevious, pjLeft, 35, 2, BOXLINEALL, 0);
    field("\tDate: ", h.DateAssessment);
    field("\tTime: ", h.TimeAssessment);
    field("\tPage: ", std::to_string(r.CurrentPage()));
    r.NewLine();

    r.SetFont(kTimes, 10);
    r.TopOfPage();
    r.Home();
}

bool PrintWrappedHeaderField(ReportCanvas& r, std::string_view Label, std::string_view Value) {
    r.ClearTabs();
    r.SetTab(25, pjLeft, 160, 2, BOXLINEALL, 0);
    // Characters are counted, not bytes, so a name with accents is neither wrapped too early nor
    // cut inside a character.
    const std::vector<std::string> chars = Utf8Characters(Value);
    r.SetBold(true);
    r.Print(std::string("\t").append(Label).append(": "));
    r.SetBold(false);
    if (chars.size() <= 60) {
        r.Print(Value);
        r.NewLine();
        return false;
    }
    // The last blank among characters 60 down to 2; without one the cut is after character 60.
    size_t cut = 60;
    // With a blank as character 55 and none from 56 to 60, the first line takes characters 1 to 55
    // and the second starts at 56. A blank in first place is not used, because the first line
    // would then be empty.
    for (size_t i = 60; i >= 2; --i) {
        if (chars[i - 1] == " ") {
            cut = i;
            break;
        }
    }
    r.Print(JoinCharacters(chars, 0, cut));
    r.NewLine();
    // The remainder goes out as one piece whatever its length, so a field adds at most one line.
    // The wrap count relies on this.
    r.Print(std::string("\t").append(JoinCharacters(chars, cut, chars.size())));
    r.NewLine();
    return true;
}

void PrintReportFooter(ReportCanvas& r, const ReportContext& Context) {
    r.SetFont(kTimes, 8);
    r.SetItalic(true);
    r.SectionLeft = 25;
    r.SectionRight = 185;
    r.SectionBottom = 285;
    r.PrintFooter("Page " + std::to_string(r.CurrentPage()) + " of ", pjRight, true);
    r.PrintFooter(PrintedStamp(Context.Now()), pjLeft);
    // The footer is placed with the bottom edge at 285, and 280 is what later printing finds.
    r.SectionBottom = 280;
}

void TfrmReportFull::RvSystem1Print() {
    ReportCanvas& r = Report;
    const bool nonRating = Context.NonRating;
    // Each wrapped field pushes the body down by 4: it starts at 94 with none, at 98 with one and
    // at 102 with both the project and file names wrapped. The count must be complete by now, so
    // the first page's header has to come before the body.
    r.SetY(94 + 4 * HeaderWrapCount);
    r.SetFont(kTimes, 10);
    r.TopOfPage();
    r.Home();

    auto call = [this](const FullReportSections::Writer& writer) {
        if (writer) writer(*this);
    };
    PrintSimulationReport();
    call(Sections.ConstructionDetails);
    call(Sections.Zones);
    call(Sections.ZoneElementTables);
    const TDesignVariation* dv = Context.DV;
    // Both sections share this page. The break is made only if there is at least one shading
    // scheme or a ventilation object, which avoids an empty page.
    if (dv && ((dv->Shadings && dv->Shadings->GetCount() > 0) || dv->Ventilation)) r.NewPage();
    call(Sections.ShadingSchemes);
    call(Sections.Ventilation);
    // Hot water is the one summary that can also appear in a rating report, namely when
    // ProjectHevzo is set. Lighting and water need a non-rating report.
    if (Context.UsingHotwater && (nonRating || Context.ProjectHevzo)) call(Sections.HotwaterSummary);
    if (nonRating && Context.UsingLighting) call(Sections.LightingSummary);
    if (nonRating && Context.UsingWater) call(Sections.WaterSummary);
}

void TfrmReportFull::PrintSectionHeading(std::string_view Title, std::string_view Suffix, bool NewLine) {
    PrintTitleBar(Report, std::string(Title) + std::string(Suffix), NewLine);
}

void PrintTitleBar(ReportCanvas& r, std::string_view Title, bool NewLine) {
    r.SetFont(kTimes, 10);
    // After the small print of a bridging table the bar keeps its full height below the table.
    r.KeepLineTop();
    r.ClearTabs();
    r.SetTab(25, pjCenter, 160, 0, BOXLINEALL, 10);
    r.SetTabLineWidths(kHeadingLine, 0, kHeadingLine, kHeadingLine);
    r.SetBold(true);
    r.Print(std::string("\t").append(Title));
    if (NewLine) r.NewLine();
}

// For a construction of 5 layers and an Extra of 2 the need is 5 + 4 + 4 + 2 = 15 lines, and the
// page is broken when 15 or fewer are left. Without a construction only 4 + Extra lines are asked
// for.
void TfrmReportFull::NeedNewPage(const TConstruction* Construction, int Extra) {
    const int needed = (Construction ? Construction->coNumLayers + 4 : 0) + 4 + Extra;
    if (Report.LinesLeft() <= needed) Report.NewPage();
}

bool TfrmReportFull::IsPageFull() const { return Report.LinesLeft() == 0; }

// The result tells whether space was short before the call, so it is true even after a new page
// has been started. Exactly Needed lines left counts as short.
bool TfrmReportFull::CheckLinesLeft(int Needed, bool BreakPage) {
    if (Report.LinesLeft() > Needed) return false;
    if (BreakPage) Report.NewPage();
    return true;
}

void TfrmReportFull::PrintContinuedHeading(int Kind, int RowNumber, int RowCount, const std::string& ZonePrefix,
                                           const std::string& Title) {
    // Breaks only on a full page with rows still to come: row 7 of 10 can cause a break, row 10 of
    // 10 cannot, and neither can the first two rows. The new page is started before Kind is
    // checked, so a kind without a heading still gets its break.
    if (RowNumber <= 2 || Report.LinesLeft() != 0 || RowCount - RowNumber <= 0) return;
    Report.NewPage();
    if (Kind < 0 || Kind >= ContinuedHeadingKinds) return;
    if (const auto& writer = Sections.ContinuedHeadings[static_cast<size_t>(Kind)]) writer(*this, ZonePrefix + Title);
}

void TfrmReportFull::PrintSimulationReport() {
    PrintEngineMessages(
        Report, Context.ProgramDirectory, [this] { PrintSectionHeading("Simulation Report", "", true); },
        [this] {
            Report.NewPage();
            Report.SetFont(kTimes, 10);
        });
}

// The title and the page break are left to the caller's functions. If the message file is absent
// nothing is printed, not even the title.
void PrintEngineMessages(ReportCanvas& r, const std::string& Folder, const std::function<void()>& Heading,
                         const std::function<void()>& ContinueOnNewPage) {
    const std::string path = ResolvePath(Folder + "errorrpt.txt");
    if (!FileExists(path)) return;
    Heading();
    std::vector<std::string> lines;
    // Empty lines are dropped before the lines are taken in threes, since a single one would shift
    // the parts of each later group.
    for (std::string& line : ReadTextLines(path))
        if (!line.empty()) lines.push_back(std::move(line));
    r.SetBold(false);

    const size_t groups = lines.size() / 3;
    auto printLine = [&](const std::string& text, int boxLines) {
        r.ClearTabs();
        r.SetTab(25, pjLeft, 160, 2, boxLines, 0);
        r.Print("\t" + text);
        r.NewLine();
    };
    bool reopen = true;  // the box starts afresh: at the section's start and on every new page
    for (size_t g = 0; g < groups; ++g) {
        // A group does not start on the page's last line: a long report goes on on the next page
        // instead of running off the sheet.
        if (r.LinesLeft() < 2) {
            ContinueOnNewPage();
            r.SetBold(false);
            reopen = true;
        }
        const std::string& message = lines[3 * g];
        const std::string& file = lines[3 * g + 1];
        const std::string& further = lines[3 * g + 2];
        // The top edge is drawn only on the first line after a start or a page break, so
        // consecutive groups form one continuous box.
        printLine(Trim(message), BOXLINELEFT | BOXLINERIGHT | (reopen ? BOXLINETOP : 0));
        reopen = false;
        const bool closes = 3 * g + 3 == lines.size();
        // The box is closed above a page break too.
        const bool breaksAfter = g + 1 < groups && r.LinesLeftAfter(1) < 2;
        // The need for a break is foreseen before this line is printed, by asking what would be
        // left after it. The limit of 2 must stay equal to the one at the top of the loop,
        // otherwise a box would stay open at the foot of a page or be closed in its middle.
        printLine(ExtractFileName(Trim(file)) + " " + Trim(further),
                  BOXLINELEFT | BOXLINERIGHT | (closes || breaksAfter ? BOXLINEBOTTOM : 0));
    }
    r.NewLine();
    r.SetFont(kTimes, 10);
}

}  // namespace zor
