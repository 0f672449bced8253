// The full report's hot-water and lighting summaries, on the "modules" fixture (its whole report is
// compared with reviewed dumps by the render tests): the order of the summaries, the page test of a
// system, the heater rows by heater type, the fuel of the heater, the lighting blocks of the zones
// and codes without a table row.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "building/designvariation.h"
#include "building/zone.h"
#include "hotwater/hotwaters.h"
#include "lighting/lighting.h"
#include "printedlines.h"
#include "reportfixtures.h"
#include "reports/fullreport.h"
#include "reports/modulesummaries.h"

using namespace zor;
using zortest::contains;
using zortest::linesFrom;
using zortest::printedLines;
using zortest::withoutPage;

namespace {

// The list is stored under a base type, hence the cast. The reference goes to the current
// variation's own object, so fetch it again after replacing that variation's Hotwaters.
THotwaters& systemsOf(zortest::ReportFixture& f) { return static_cast<THotwaters&>(*f.Project->Current()->Hotwaters); }

// The full report of the fixture with only the given section writers (the others print nothing).
ReportDocument reportWith(zortest::ReportFixture& f, const FullReportSections& Sections) {
    // The report works on the fixture's context, so changes to the project must be made before
    // this call. The document is returned by value and does not need the local report afterwards.
    TfrmReportFull report(f.Context);
    report.Sections = Sections;
    return report.Execute();
}

ReportDocument hotwaterOnly(zortest::ReportFixture& f) {
    FullReportSections s;
    s.HotwaterSummary = PrintHotwaterSummary;
    return reportWith(f, s);
}

ReportDocument lightingOnly(zortest::ReportFixture& f) {
    FullReportSections s;
    s.LightingSummary = PrintLightingSummary;
    return reportWith(f, s);
}

// Drops the page prefix of each line, so that a comparison depends on the printed text and its
// order but not on the page where a row happens to land.
std::vector<std::string> withoutPages(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const std::string& l : lines) out.push_back(withoutPage(l));
    return out;
}

}  // namespace

TEST(ModuleSummaries, TheReportCallsHotWaterThenLightingThenWater) {
    zortest::ReportFixture f = zortest::MakeReportFixture("modules");
    TfrmReportFull report(f.Context);
    const std::vector<std::string> lines = printedLines(report.Execute());
    std::vector<std::string> headings;
    for (const std::string& l : lines) {
        const std::string text = withoutPage(l);
        // Whole lines are compared and repeats are kept, so a heading printed twice fails the test
        // just as a wrong order does.
        if (text == "Hotwater Summary" || text == "Lighting Summary" || text == "Water Summary") headings.push_back(text);
    }
    EXPECT_EQ(headings, (std::vector<std::string>{"Hotwater Summary", "Lighting Summary", "Water Summary"}));
}

TEST(ModuleSummaries, VariationWithoutSystemsPrintsTheHeadingAndItsTotalsOnly) {
    zortest::ReportFixture f = zortest::MakeReportFixture("modules");
    // An empty list takes the place of the fixture's systems. The three totals must still be
    // printed, as 0.00, with no system block between them and the heading.
    f.Project->Current()->Hotwaters = THotwaters::make(f.Project->Current(), true);
    EXPECT_EQ(withoutPages(linesFrom(printedLines(hotwaterOnly(f)), "Hotwater Summary")),
              (std::vector<std::string>{"Hotwater Summary", "Home Daily Hot Water Energy Demand (MJ/day): 0.00",
                                        "Home Annual Hot Water Energy Demand (GJ/year): 0.00",
                                        "Home Annual CO2-e Emissions (kg/year): 0.00"}));
}

TEST(ModuleSummaries, SystemLinesByHeaterAndParts) {
    struct Case {
        THWHeaterType heater;
        bool shower, solar, boosted;
        int lines;
    };
    const Case cases[] = {
        {hwhtElecInstant, false, false, false, 5}, {hwhtElecHeatPump, false, false, false, 6},
        {hwhtElecStorage, false, false, false, 7}, {hwhtGasInstant, false, false, false, 6},
        {hwhtGasStorage, false, false, false, 8},  {hwhtOil, false, false, false, 8},
        {hwhtSolidFuel, false, false, false, 8},   {hwhtElecInstant, true, false, false, 7},
        {hwhtElecInstant, false, true, false, 8},  {hwhtElecInstant, false, false, true, 6},
        {hwhtGasStorage, true, true, true, 14},
    };
    // The count is the heading, the heater's rows as listed in HeaterRowsByHeaterType, and one
    // line for each of the three parts: 1 + 1 + 3 = 5 for an instantaneous electric heater. An
    // installed shower adds 2 lines, solar 3 and the booster 1, so gas storage with all of them
    // needs 8 + 2 + 3 + 1 = 14.
    for (const Case& c : cases) {
        auto h = THotwater::make(nullptr, true);
        h->hwHeaterType = c.heater;
        h->hwHasHotwaterShower = c.shower;
        h->hwHasHotwaterSolar = c.solar;
        h->hwIsSolidFuelBoosted = c.boosted;
        EXPECT_EQ(HotwaterSystemLines(*h), c.lines) << gHWHeaterTypeNames[c.heater] << c.shower << c.solar << c.boosted;
    }
}

TEST(ModuleSummaries, SystemStaysOnAPageWithTheLinesItNeedsAndMovesWithFewer) {
    for (const int left : {6, 5, 4, 1}) {
        zortest::ReportFixture f = zortest::MakeReportFixture("modules");
        THotwater& h = *systemsOf(f).GetHotwater(0);
        h.hwHeaterType = hwhtElecInstant;
        // Without parts this heater needs 5 lines, the smallest count of all types, which puts the
        // limit between the 5 and 4 of the loop.
        h.hwHasHotwaterShower = h.hwHasHotwaterSolar = h.hwIsSolidFuelBoosted = false;
        TfrmReportFull report(f.Context);
        report.Sections = FullReportSections{};
        int before = -1, page = 0;
        report.Sections.HotwaterSummary = [&](TfrmReportFull& r) {
            // Line height follows the font size, so the size is set before the remaining lines are
            // counted; otherwise the count would not be that of the lines the heater is printed
            // in.
            r.Report.SetFontSize(8);
            r.Report.NewLine();
            while (r.Report.LinesLeft() > left) r.Report.NewLine();
            before = r.Report.LinesLeft();
            page = r.Report.CurrentPage();
            PrintHotwaterMainHeater(r, h);
        };
        const std::vector<std::string> lines = printedLines(report.Execute());
        // Fails if the writer was not called, since before is then still -1, or if the page did
        // not stop at exactly the wanted count.
        ASSERT_EQ(before, left);
        const std::vector<std::string> from =
            linesFrom(lines, "Main Heater Details | Main Heater Type: Electricity Instantaneous");
        ASSERT_FALSE(from.empty());
        // Exactly enough is enough here: 5 lines left for a system of 5 stay on the page. This
        // differs from CheckLinesLeft, which reports a shortage when the two numbers are equal.
        const int expected = left >= 5 ? page : page + 1;
        // Seven characters are "page " with one digit and the colon, so the comparison holds for
        // pages 1 to 9 only.
        EXPECT_EQ(from.front().substr(0, 7), "page " + std::to_string(expected) + ":") << left << " lines left";
        // The heater's row follows its heading on the same page.
        ASSERT_EQ(from.size(), 2u);
        EXPECT_EQ(from[1].substr(0, 7), from[0].substr(0, 7));
    }
}

TEST(ModuleSummaries, HeaterRowsByHeaterType) {
    // The fixture's first system under each heater type.
    const std::string a = "Distribution Type: Non-circulating (normal) | Grade Of Insulation: Insulated";
    // Row b belongs to the heaters with a tank and row e to those that burn a fuel. Gas
    // instantaneous has no tank and carries its fuel at the end of row e, while the fuel-burning
    // storage heaters give it a row of its own with the maintenance rate.
    const std::string b = "Tank Volume: 250.0 | Tank Location: Indoors";
    const std::string e = "Conversion Efficiency: 0.00 | Control System Wattage: 5.0";
    const std::vector<std::pair<THWHeaterType, std::vector<std::string>>> cases = {
        {hwhtElecHeatPump, {a, b}},
        {hwhtElecInstant, {a}},
        {hwhtElecStorage, {a, b, "Tariff Used: Off-Peak | Year Of Manufacture: 2019 | Cylinder Wrap Fitted: Yes"}},
        {hwhtGasInstant, {a, e + " | Fuel Source: Natural Gas"}},
        {hwhtGasStorage, {a, b, e, "Fuel Source: Natural Gas | Maintenance Rate: 0.0000"}},
        {hwhtOil, {a, b, e, "Fuel Source: Oil | Maintenance Rate: 0.0000"}},
        {hwhtSolidFuel, {a, b, e, "Fuel Source: Coal | Maintenance Rate: 0.0000"}},
    };
    for (const auto& [heater, rows] : cases) {
        zortest::ReportFixture f = zortest::MakeReportFixture("modules");
        THotwater& h = *systemsOf(f).GetHotwater(0);
        // Only the type changes; the tank, tariff and fuel values stay in the object. A row that
        // is absent is therefore left out because of the type, not for want of a value.
        h.hwHeaterType = heater;
        TfrmReportFull report(f.Context);
        report.Sections = FullReportSections{};
        report.Sections.HotwaterSummary = [&h](TfrmReportFull& r) { PrintHotwaterMainHeater(r, h); };
        std::vector<std::string> lines = withoutPages(
            linesFrom(printedLines(report.Execute()),
                      std::string("Main Heater Details | Main Heater Type: ") + gHWHeaterTypeNames[heater]));
        ASSERT_FALSE(lines.empty()) << gHWHeaterTypeNames[heater];
        // The heading served to find the block and is removed to leave the rows. Erasing from an
        // empty vector is undefined, which is why the assertion comes first.
        lines.erase(lines.begin());
        EXPECT_EQ(lines, rows) << gHWHeaterTypeNames[heater];
    }
}

TEST(ModuleSummaries, FuelSourceIsTheHeatersOwnFuel) {
    struct Case {
        THWHeaterType heater;
        const char* fuel;
    };
    const Case cases[] = {{hwhtElecHeatPump, ""},  {hwhtElecInstant, ""}, {hwhtElecStorage, ""},
                          {hwhtGasInstant, "LPG"}, {hwhtGasStorage, "LPG"}, {hwhtOil, "Oil"},
                          {hwhtSolidFuel, "Wood"}};
    for (const Case& c : cases) {
        auto h = THotwater::make(nullptr, true);
        h->hwHeaterType = c.heater;
        // Both sources are set for every heater type, so the answer can come only from the type:
        // electric heaters give an empty name despite LPG, and oil gives its own name although no
        // source says so.
        h->hwGasSource = hwgsLPG;
        h->hwSolidFuelSource = hwssWood;
        // The booster's fuel is the booster's: it never stands for the heater's.
        h->hwIsSolidFuelBoosted = true;
        // Coal differs from the heater's Wood, so a mix-up of the two fields would show in the
        // solid fuel case.
        h->hwSolidFuelBoosterFuelSource = hwssCoal;
        EXPECT_EQ(HotwaterFuelSourceName(*h), c.fuel) << gHWHeaterTypeNames[c.heater];
    }
    zortest::ReportFixture f = zortest::MakeReportFixture("modules");
    const std::vector<std::string> lines = printedLines(hotwaterOnly(f));
    EXPECT_TRUE(contains(lines, "Fuel Source: LPG | Maintenance Rate: 0.9125"));
    EXPECT_TRUE(contains(lines, "Fuel Used: Pellets"));
}

TEST(ModuleSummaries, PartsNotInstalledPrintTheirTitleOnly) {
    zortest::ReportFixture f = zortest::MakeReportFixture("modules");
    const std::vector<std::string> lines = withoutPages(linesFrom(printedLines(hotwaterOnly(f)), "Hotwater Summary"));
    // The electric storage system: a shower, no booster, no solar collectors.
    const auto first = std::find(lines.begin(), lines.end(), "Tariff Used: Off-Peak | Year Of Manufacture: 2019 | Cylinder Wrap Fitted: Yes");
    ASSERT_NE(first, lines.end());
    // The five lines after the heater's last row. The installed shower takes a title and two rows;
    // the booster and the solar system shrink to one line each, the single lines that
    // HotwaterSystemLines counts for absent parts.
    EXPECT_EQ(std::vector<std::string>(first + 1, first + 6),
              (std::vector<std::string>{"Shower Details", "System Pressure: High | Flow Rate: 7.5",
                                        "Heat Recovery System: Yes | Tepid Water Return: No",
                                        "Solid Fuel Boost: Not installed", "Solar System: Not installed"}));
}

TEST(ModuleSummaries, LivingKitchenPrintsTwoBlocksAndRoofSpacesNone) {
    zortest::ReportFixture f = zortest::MakeReportFixture("modules");
    TDesignVariation& dv = *f.Project->Current();
    // Lighting objects where the summary must not look: a roof space's and a subfloor's.
    TZone* roof = dv.Zones->getByBoName("Roof Space", false);
    ASSERT_NE(roof, nullptr);
    // The roof space gets a lighting object so that its absence from the summary is due to the
    // zone's type and not to missing data. The subfloor added below serves the same purpose.
    roof->Lighting = TLighting::make(roof, true);
    TZone* subfloor = static_cast<TZone*>(dv.Zones->Add(dv.Zones->NewItem(true)));
    subfloor->boName = "Subfloor";
    subfloor->znType = ztSubfloor;
    subfloor->Lighting = TLighting::make(subfloor, true);
    std::vector<std::string> headings;
    for (const std::string& l : printedLines(lightingOnly(f)))
        if (withoutPage(l).find(": Lighting") != std::string::npos) headings.push_back(withoutPage(l));
    // The combined zone has two blocks under the same heading, one after the other, so the
    // repeated name is expected.
    EXPECT_EQ(headings, (std::vector<std::string>{"Living/Kitchen: Lighting", "Living/Kitchen: Lighting",
                                                  "Bedroom 1: Lighting"}));
}

TEST(ModuleSummaries, UnknownLightingCodePrintsAnEmptyValue) {
    zortest::ReportFixture f = zortest::MakeReportFixture("modules");
    // A cast to a reference throws if the object is of another type, which ends the test here
    // instead of changing a wrong object.
    auto& l = dynamic_cast<TLighting&>(*f.Project->Current()->Zones->getByBoName("Bedroom 1", false)->Lighting);
    l.liDimming = 9;
    l.liSurfaceReflection = 42;
    const std::vector<std::string> lines = withoutPages(linesFrom(printedLines(lightingOnly(f)), "Bedroom 1: Lighting"));
    ASSERT_EQ(lines.size(), 4u);
    // The 23 characters run up to the next label. Two blanks follow the colon, the label's own and
    // the separator's, with the empty value between them; the rest of the row is not compared.
    EXPECT_EQ(lines[2].substr(0, 23), "Surface Reflection:  | ");
    EXPECT_EQ(lines[3], "Lamp Type: Compact Fluorescent (Integrated Ballast) | Dimming:  | Switching: Occupancy sensor");
}

TEST(ModuleSummaries, LightingSummaryStartsANewPageWithFourLinesLeft) {
    for (const int left : {5, 4}) {
        zortest::ReportFixture f = zortest::MakeReportFixture("modules");
        TfrmReportFull report(f.Context);
        report.Sections = FullReportSections{};
        int page = 0;
        report.Sections.LightingSummary = [left, &page](TfrmReportFull& r) {
            // As with the heater, the size comes before the counting. Here the lines are those of
            // 10 pt text.
            r.Report.SetFontSize(10);
            r.Report.NewLine();
            while (r.Report.LinesLeft() > left) r.Report.NewLine();
            page = r.Report.CurrentPage();
            PrintLightingSummary(r);
        };
        const std::vector<std::string> from = linesFrom(printedLines(report.Execute()), "Lighting Summary");
        ASSERT_FALSE(from.empty());
        // Five lines left keep the summary on the page and four move it to the next. Only the
        // heading's page is compared, again for page numbers of one digit.
        EXPECT_EQ(from.front().substr(0, 7), "page " + std::to_string(left == 5 ? page : page + 1) + ":") << left;
    }
}
