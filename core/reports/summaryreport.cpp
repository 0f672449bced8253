/*
 * Draws the printed summary of a design variation, from the page header down to the module pages.
 * The page header sets the count of wrapped fields back to zero; the body's start and the star
 * picture are then placed by that count, so the header has to be drawn before the body. The print
 * event runs the first page's sections in their order on paper, then adds a page for each module
 * that the context switches on, calling the writers held in the report's own copy of the
 * registered sections. Rows are made by setting tab stops on the canvas and printing texts that
 * begin with a tab. A variation without a result still gets its full layout, with placeholder
 * values.
 */
#include "reports/summaryreport.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "building/designvariation.h"
#include "building/project.h"
#include "building/result.h"
#include "reports/reporttext.h"
#include "reports/summarymodulepages.h"

namespace zor {

namespace {

constexpr const char* kTimes = "Times New Roman";
constexpr const char* kNonRatingLine = "\tBuilding was run in non-rating mode";

}  // namespace

// Built on the first call and shared from then on. A report copies the writers when it is
// constructed, so a change made through this reference reaches later reports but not those that
// already exist.
SummaryReportSections& RegisteredSummaryReportSections() {
    static SummaryReportSections sections;
    // The comma expression runs the registration once, as part of initialising a static. The
    // sections are passed in directly because a call back into this function from there would
    // re-enter an initialisation still in progress, which is undefined.
    static const bool modules = (RegisterSummaryModulePages(sections), true);
    (void)modules;
    return sections;
}

std::string StarText(double Stars) {
    const double whole = std::trunc(Stars);
    const double tenths = (Stars - whole) * 10;
    const int rounded = static_cast<int>(std::floor(tenths + 0.5));
    // A rounding up to the next tenth is kept, but never one into the half or the next whole star.
    const int shown = rounded == 5 || rounded == 10 ? static_cast<int>(std::trunc(tenths)) : rounded;
    const std::string w = std::to_string(static_cast<long long>(whole));
    // Strictly between 0.5 and 10 a decimal is printed even when it is zero, as in "7.0 STARS". At
    // 0.5 the text is "0 STARS".
    if (Stars > 0.5 && Stars < 10) return w + "." + std::to_string(shown) + " STARS";
    return w + " STARS";
}

std::string StarImageName(double Stars) {
    // Half stars are cut, not rounded: 5.9 gives 11.8, so HSTAR11. The limits below are applied
    // while the value is still a double, since converting one that does not fit an int is
    // undefined; they also keep the number at two digits.
    double halves = std::trunc(Stars * 2);
    if (!(halves >= 0)) halves = 0;  // also a value that is not a number
    if (halves > 20) halves = 20;
    char name[16];
    std::snprintf(name, sizeof name, "HSTAR%02d", static_cast<int>(halves));
    return name;
}

// The parameter is called ctx so that Context in the body means the member, which is filled by the
// move; ctx must not be read after it.
TfrmReportSummary::TfrmReportSummary(ReportContext ctx)
    : TReportForm(std::move(ctx)), Sections(RegisteredSummaryReportSections()) {
    Context.SchemeTitle[1] = "Summary Report";
    // A borrowed pointer: the variation keeps the result, so it has to live, with its result
    // unchanged in place, until printing is done. Without a variation it stays null, which the
    // sections below allow for.
    if (Context.DV) Result = Context.DV->Result.get();
}

// Every page's body ends at Y 280, the first one too, so a long page goes on on the next.
void TfrmReportSummary::RvSystem1NewPage() { Report.SetBottomMargin(17); }

void TfrmReportSummary::RvSystem1PrintHeader() {
    ReportCanvas& r = Report;
    // Set to zero before the two fields that may wrap, because MoveToPageBody and the star picture
    // compute their Y from this count for the current page.
    HeaderWrapCount = 0;
    PrintReportBanner(r, Context);
    PrintSectionHeading(" Project Details", true);
    const ReportHeaderFields& h = Context.Header;
    WrapHeaderField("Project Name", h.ProjectName);
    WrapHeaderField("File Name", h.FileName);

    r.ClearTabs();
    // Two stops of 80 share the usual width of 160. Print is used instead of PrintLn inside the
    // row, so the bold label and the regular value stay in one cell.
    r.SetTab(25, pjLeft, 80, 2, BOXLINEALL, 0);
    r.SetTab(ReportCanvas::AfterPrevious, pjLeft, 80, 2, BOXLINEALL, 0);
    r.SetBold(true);
    r.Print("\tPostcode: ");
    r.SetBold(false);
    r.Print(std::to_string(h.Postcode));
    r.SetBold(true);
    r.Print("\tClimate Zone: ");
    r.SetBold(false);
    r.Print(std::to_string(h.ClimateZone));
    r.NewLine();

    r.ClearTabs();
    r.SetTab(25, pjLeft, 160, 2, BOXLINEALL, 0);
    r.SetBold(true);
    r.Print("\tDesign Option: ");
    r.SetBold(false);
    r.Print(h.DesignOption);
    r.NewLine();

    // The description: four rows in one box, the first on the label's line; further lines are
    // left out.
    r.ClearTabs();
    r.SetTab(25, pjLeft, 160, 2, BOXLINELEFT | BOXLINERIGHT | BOXLINETOP, 0);
    r.SetBold(true);
    // No new line follows the label, so the first description row of the loop below is printed on
    // the same line.
    r.Print("\tDescription: ");
    r.SetBold(false);
    // Left and right cell borders for each row; together they draw only the outline of one box.
    // The first row's right cell has no top line of its own, as the label's 160 wide cell has
    // already drawn it.
    static const int boxes[4][2] = {{BOXLINELEFT | BOXLINETOP, BOXLINERIGHT},
                                    {BOXLINELEFT, BOXLINERIGHT},
                                    {BOXLINELEFT, BOXLINERIGHT},
                                    {BOXLINELEFT | BOXLINEBOTTOM, BOXLINERIGHT | BOXLINEBOTTOM}};
    const std::vector<std::string>* description = Context.DV ? &Context.DV->dvDescription : nullptr;
    for (size_t i = 0; i < 4; ++i) {
        r.ClearTabs();
        r.SetTab(25, pjLeft, 20, 2, boxes[i][0], 0);
        r.SetTab(ReportCanvas::AfterPrevious, pjLeft, 140, 2, boxes[i][1], 0);
        // A missing description, or one with fewer than four lines, is filled up with empty texts,
        // so the box keeps its height. The text column starts at X 45, 20 to the right of the
        // label.
        r.PrintLn("\t\t" + (description && i < description->size() ? (*description)[i] : std::string()));
    }
    r.SetFont(kTimes, 10);
}

// NonRating is read from the context here, whereas the star section decides by the variation's own
// dvRatingMode.
void TfrmReportSummary::RvSystem1Print() {
    const bool nonRating = Context.NonRating;
    StartPageBody();
    PrintEnergyRequirements();
    PrintAdjustedEnergyRequirements();
    PrintStarRating();
    PrintStarBands();
    PrintSimulationReport();

    // Begins a page with the client and assessor details and then runs the two writers. The tests
    // are needed because calling an empty std::function throws; they also let the heating page
    // pass nullptr for both.
    auto modulePage = [this](const SummaryReportSections::Writer& energy, const SummaryReportSections::Writer& stars) {
        Report.NewPage();
        StartPageBody();
        if (energy) energy(*this);
        if (stars) stars(*this);
    };
    const SummaryReportSections& s = Sections;
    // Lighting and water pages need non-rating mode, while hot water and heating are also printed
    // when ProjectHevzo is set. With all switches on, a rating run with ProjectHevzo therefore
    // gets two module pages and a non-rating run gets four.
    if (Context.UsingLighting && nonRating) modulePage(s.LightingEnergy, s.LightingStarRating);
    if (Context.UsingHotwater && (Context.ProjectHevzo || nonRating)) modulePage(s.HotwaterEnergy, s.HotwaterStarRating);
    if (Context.UsingWater && nonRating) modulePage(s.WaterUsage, s.WaterStarRating);
    // The heating module prints nothing of its own here: its page holds the details only.
    if (Context.UsingHeating && (Context.ProjectHevzo || nonRating)) modulePage(nullptr, nullptr);
}

void TfrmReportSummary::MoveToPageBody() {
    // Two wrapped header fields, for example, put the body at 102 + 8 = 110.
    Report.SetY(102 + 4 * HeaderWrapCount);
    Report.SetFont(kTimes, 10);
    Report.TopOfPage();
    Report.Home();
}

void TfrmReportSummary::StartPageBody() {
    MoveToPageBody();
    PrintClientDetails();
    PrintAssessorDetails();
}

void TfrmReportSummary::PrintSectionHeading(std::string_view Title, bool NewLine) {
    PrintTitleBar(Report, Title, NewLine);
}

void TfrmReportSummary::PrintLabelValue(std::string_view Label, bool NewLine, std::string_view Value) {
    Report.SetBold(true);
    Report.Print(std::string("\t").append(Label));
    Report.SetBold(false);
    Report.Print(Value);
    if (NewLine) Report.NewLine();
}

namespace {

// One row of label/value cells, each in its own stop from X 25 on.
struct DetailCell {
    double Width;
    const char* Label;
    std::string Value;
};

// The stops of the whole row are set before any text is printed, so two passes over the cells are
// needed. The widths given by the callers add up to 160, such as 45 + 45 + 70 or 110 + 50.
void detailRow(TfrmReportSummary& s, std::initializer_list<DetailCell> cells) {
    s.Report.ClearTabs();
    bool first = true;
    for (const DetailCell& c : cells) {
        s.Report.SetTab(first ? 25 : ReportCanvas::AfterPrevious, pjLeft, c.Width, 2, BOXLINEALL, 0);
        first = false;
    }
    size_t i = 0;
    // Only the last cell ends the line; a new line after an earlier one would break the row apart.
    for (const DetailCell& c : cells) s.PrintLabelValue(c.Label, ++i == cells.size(), c.Value);
}

// A text field of the project; empty without one.
std::string field(const TProject* Project, std::string TProject::*Field) { return Project ? Project->*Field : ""; }

}  // namespace

void TfrmReportSummary::PrintClientDetails() {
    const TProject* p = Context.Project;
    PrintSectionHeading("Client Details", true);
    Report.SetFontSize(10);
    detailRow(*this, {{160, "Client Name:", field(p, &TProject::prClientName)}});
    detailRow(*this, {{45, "Phone:", field(p, &TProject::prClientPhone)},
                      {45, "Fax:", field(p, &TProject::prClientFax)},
                      {70, "Email:", field(p, &TProject::prClientEmail)}});
    detailRow(*this, {{160, "Postal Address:", field(p, &TProject::prClientPostalAddress)}});
    detailRow(*this, {{160, "Site Address:", field(p, &TProject::prClientSiteAddress)}});
    // Without a project ttNone is used. The conversion to size_t turns a negative value into a
    // very large one, so the single comparison with the table size below catches both ends and
    // leaves the cell empty.
    const auto terrain = static_cast<size_t>(p ? p->prTerrain : ttNone);
    detailRow(*this, {{160, "Exposure:", terrain < gTerrainTypeNames.size() ? gTerrainTypeNames[terrain] : ""}});
    detailRow(*this, {{160, "Council submitted to (if known by assessor):", field(p, &TProject::prCouncil)}});
    Report.SetFontSize(10);
    Report.NewLine();
}

void TfrmReportSummary::PrintAssessorDetails() {
    const TProject* p = Context.Project;
    PrintSectionHeading("Assessor Details", true);
    Report.SetFontSize(10);
    detailRow(*this, {{110, "Assessor Name:", field(p, &TProject::prAssessorName)},
                      {50, "Assessor No.", field(p, &TProject::prAssessorNumber)}});
    detailRow(*this, {{45, "Phone:", field(p, &TProject::prAssessorPhone)},
                      {45, "Fax:", field(p, &TProject::prAssessorFax)},
                      {70, "Email:", field(p, &TProject::prAssessorEmail)}});
    detailRow(*this, {{110, "Assessment Date:", field(p, &TProject::prDateAssessment)},
                      {50, "Time:", field(p, &TProject::prTimeAssessment)}});
    detailRow(*this, {{160, "Project Code:", field(p, &TProject::prProjectCode)}});
    detailRow(*this, {{160, "Assessor Signature:", ""}});
    Report.SetFontSize(10);
    Report.NewLine();
}

namespace {

// A row of bold headings over a row of values, in Count boxed, centred columns of Width from
// X 25; Last ends the values' line.
void columnTable(ReportCanvas& r, int Count, double Width, std::string_view Headings,
                 const std::vector<std::string>& Values, std::string_view Last) {
    // The stops are set anew for the value row as well. Both tables made here are 160 wide: five
    // columns of 32 and ten of 16.
    auto columns = [&] {
        r.ClearTabs();
        for (int i = 0; i < Count; ++i) r.SetTab(25 + Width * i, pjCenter, Width, 2, BOXLINEALL, 0);
    };
    columns();
    r.SetBold(true);
    r.PrintLn(Headings);
    columns();
    r.SetBold(false);
    // The values bring no tabs, so one is put before each. In the energy blocks there are four
    // values for five columns, and Last fills the fifth with the unit.
    for (const std::string& v : Values) r.Print("\t" + v);
    r.PrintLn(Last);
}

// The four energies of a requirements block under their headings, in five boxed columns.
void energyBlock(TfrmReportSummary& s, std::string_view Title, const std::array<float, 4>& values) {
    s.PrintSectionHeading(Title, true);
    s.Report.SetFontSize(10);
    std::vector<std::string> texts;
    for (const float v : values) texts.push_back(FormatFloatFixed(v, 6, 1));
    columnTable(s.Report, 5, 32, "\tHeating\tCooling (sensible)\tCooling (latent)\tTotal Energy\tUnits", texts,
                "\tMJ/m².annum");
}

}  // namespace

void TfrmReportSummary::PrintEnergyRequirements() {
    // Without a result the four cells show kResultNotSet, formatted like a real figure.
    const std::array<float, 4> values =
        Result ? std::array<float, 4>{Result->reHeatperM2, Result->reSenCoolperM2, Result->reLatCoolperM2,
                                      Result->reTotalperM2}
               : std::array<float, 4>{kResultNotSet, kResultNotSet, kResultNotSet, kResultNotSet};
    energyBlock(*this, "CALCULATED ENERGY REQUIREMENTS*", values);
    PrintFootnoteBox({"\t* These energy requirements have been calculated using a standard set of occupant behaviours and so do "
                      "not necessarily represent the usage pattern or lifestyle",
                      "\tof the intended occupants. They should be used solely for the purposes of rating the building. They "
                      "should not be used to infer actual energy consumption or",
                      "\trunning costs. The settings used for the simulation are shown in the building data report."});
}

void TfrmReportSummary::PrintFootnoteBox(const std::array<const char*, 3>& Lines) {
    ReportCanvas& r = Report;
    r.SetFontSize(7);
    // Top, middle and bottom borders, one per line, so that the three rows look like one box. The
    // array has as many entries as Lines.
    static const int boxes[3] = {BOXLINELEFT | BOXLINERIGHT | BOXLINETOP, BOXLINELEFT | BOXLINERIGHT,
                                 BOXLINELEFT | BOXLINERIGHT | BOXLINEBOTTOM};
    for (size_t i = 0; i < Lines.size(); ++i) {
        r.ClearTabs();
        r.SetTab(25, pjLeft, 160, 2, boxes[i], 0);
        r.PrintLn(Lines[i]);
    }
    r.SetFontSize(10);
    r.NewLine();
}

void TfrmReportSummary::PrintAdjustedEnergyRequirements() {
    ReportCanvas& r = Report;
    const std::array<float, 4> values =
        Result ? std::array<float, 4>{Result->reHeatperM2Adjusted, Result->reSenCoolperM2Adjusted,
                                      Result->reLatCoolperM2Adjusted, Result->reTotalperM2Adjusted}
               : std::array<float, 4>{kResultNotSet, kResultNotSet, kResultNotSet, kResultNotSet};
    energyBlock(*this, "AREA-ADJUSTED ENERGY REQUIREMENTS", values);
    // The box style is a parameter because the same two columns are used first with borders for
    // the floor area and then without them for an empty row.
    auto cells = [&r](int box) {
        r.ClearTabs();
        r.SetTab(25, pjCenter, 80, 2, box, 0);
        r.SetTab(ReportCanvas::AfterPrevious, pjLeft, 80, 2, box, 0);
    };
    cells(BOXLINEALL);
    r.SetBold(true);
    r.Print("\tConditioned floor area");
    r.SetBold(false);
    // The value cell is aligned left, so the five spaces keep the number off its border. Eight
    // significant digits are allowed here instead of six, and a missing result is printed as -1.0.
    r.PrintLn("\t     " + FormatFloatFixed(Result ? Result->FloorArea : -1, 8, 1) + " m²");
    cells(BOXLINENONE);
    r.SetBold(true);
    r.Print("\t");
    r.SetBold(false);
    r.PrintLn("\t");
    r.SetFontSize(10);
    r.NewLine();
}

void TfrmReportSummary::PrintNonRatingLine() {
    ReportCanvas& r = Report;
    r.SetFontSize(20);
    // The line starts with its own new line in the large font, so callers print their title bar
    // without one. Bold and 20 pt are still set on return.
    r.NewLine();
    r.SetBold(true);
    r.ClearTabs();
    r.SetTab(25, pjCenter, 160, 2, BOXLINEALL, 0);
    r.PrintLn(kNonRatingLine);
}

void TfrmReportSummary::PrintStarRatingSection(std::string_view Title, double Stars, double ImageTop) {
    ReportCanvas& r = Report;
    PrintSectionHeading(Title, false);
    if (Context.DV && Context.DV->dvRatingMode == rmNonRating) {
        PrintNonRatingLine();
    } else {
        // With ImageTop 221 and one wrapped header field the picture runs from Y 225 to 235. It is
        // placed by fixed page positions, not by the text cursor, so text added above this section
        // moves the star text but not the picture.
        const double top = ImageTop + 4 * HeaderWrapCount;
        r.PrintBitmapRect(30, top, 115, top + 10, StarImageName(Stars));
        r.SetFontSize(20);
        r.NewLine();
        r.SetBold(true);
        r.ClearTabs();
        r.SetTab(120, pjLeft, 80, 2, BOXLINENONE, 0);
        // Print leaves the line open: the empty cell printed afterwards lands on the same line and
        // draws the frame around picture and text. The text starts at X 120, just right of the
        // picture's edge at 115.
        r.Print(std::string("\t").append(StarText(Stars)));
        // The box of the whole star line, picture included.
        r.ClearTabs();
        r.SetTab(25, pjLeft, 160, 2, BOXLINEALL, 0);
        r.PrintLn("\t");
    }
    r.SetFontSize(10);
    r.NewLine();
}

void TfrmReportSummary::PrintStarRating() {
    // Without a result the rating is 0, shown as the empty strip and "0 STARS".
    PrintStarRatingSection("Star Rating", Result ? Result->reStarRating : 0, 221);
}

void TfrmReportSummary::PrintStarBands() {
    ReportCanvas& r = Report;
    PrintSectionHeading("Area-adjusted star band score thresholds", false);
    r.SetFontSize(10);
    r.NewLine();
    // The whole-star thresholds are the even half-star ones.
    std::vector<std::string> thresholds;
    // Ten texts are collected in every case; without a result or star bands they are empty, so the
    // table keeps its columns.
    for (int n = 1; n <= 10; ++n)
        thresholds.push_back(Result && Result->StarBands ? std::to_string(Result->StarBands->T(2 * n)) : std::string());
    columnTable(r, 10, 16, "\t1 Star\t2 Stars\t3 Stars\t4 Stars\t5 Stars\t6 Stars\t7 Stars\t8 Stars\t9 Stars\t10 Stars",
                thresholds, "\t");
    r.SetFontSize(10);
    r.NewLine();
}

void TfrmReportSummary::PrintSimulationReport() {
    // PrintEngineMessages is given two callbacks: one prints the section's bar, the other goes on
    // to a new page.
    PrintEngineMessages(
        Report, Context.ProgramDirectory, [this] { PrintSectionHeading("Simulation Report", true); },
        [this] {
            // The first page's details are not repeated: the messages go on at the body's top.
            Report.NewPage();
            MoveToPageBody();
        });
}

}  // namespace zor
