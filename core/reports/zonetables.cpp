/*
 * Prints the zone tables of the building report and holds the table helpers that the other
 * building sections share. PrintZones runs one pattern per zone kind: a heading lambda sets font,
 * stops and titles, then printZoneRows picks the zones of that kind and prints their rows, running
 * the heading again after a page break. Font size, bold and tab stops are state of the canvas and
 * stay set between calls. A heading therefore has to run before its rows, because it leaves behind
 * the stops that the rows are printed in.
 */
#include "reports/zonetables.h"

#include <functional>

#include "building/designvariation.h"
#include "building/zone.h"
#include "platform/toolkit.h"
#include "reports/reporttext.h"

namespace zor {

// ---- shared by the building sections ----

void SetTableStops(ReportCanvas& Report, const std::vector<double>& Widths, int BoxLines, TPrintJustify FirstJustify) {
    // The canvas keeps its stops from the table before, so they are dropped before the new columns
    // are laid out.
    Report.ClearTabs();
    // Only the first stop has a fixed position. The others are chained to the one before them, so
    // changing one width moves the columns to its right.
    for (size_t i = 0; i < Widths.size(); ++i)
        Report.SetTab(i == 0 ? 25 : ReportCanvas::AfterPrevious, i == 0 ? FirstJustify : pjCenter, Widths[i], 2,
                      BoxLines, 0);
}

void PrintHeadingRows(ReportCanvas& Report, const std::vector<double>& Widths, const std::vector<const char*>& Rows,
                      TPrintJustify FirstJustify) {
    Report.SetBold(true);
    for (size_t i = 0; i < Rows.size(); ++i) {
        // The side lines run through all heading rows while top and bottom appear once, so several
        // printed lines look like one tall heading cell.
        int box = BOXLINELEFT | BOXLINERIGHT;
        if (i == 0) box |= BOXLINETOP;
        if (i + 1 == Rows.size()) box |= BOXLINEBOTTOM;
        SetTableStops(Report, Widths, box, FirstJustify);
        Report.PrintLn(Rows[i]);
    }
    Report.SetBold(false);
    // PrintRow sets no stops of its own; it relies on the ones left here. With no heading rows at
    // all, the stops are still set.
    SetTableStops(Report, Widths, BOXLINEALL, FirstJustify);
}

void PrintRow(ReportCanvas& Report, const std::vector<std::string>& Cells) {
    std::string line;
    // The tab stands before the cell, so the first cell lands in the first stop and an empty cell
    // still keeps its column.
    for (const std::string& cell : Cells) line += "\t" + cell;
    Report.PrintLn(line);
}

std::string YesNoCell(bool Value) { return Value ? "Y" : "N"; }

std::string LeftChars(std::string_view Text, size_t Count) {
    size_t at = 0;
    for (size_t n = 0; n < Count && at < Text.size(); ++n) {
        // One character is a lead byte plus the continuation bytes after it (10xxxxxx in binary).
        // For "m³" and a Count of 2, at goes to 1 and then to 3, so the two-byte "³" is never cut
        // in half. A text shorter than Count is returned whole.
        ++at;
        while (at < Text.size() && (static_cast<unsigned char>(Text[at]) & 0xC0) == 0x80) ++at;
    }
    return std::string(Text.substr(0, at));
}

std::string ZoneNameByCode(const TfrmReportFull& Report, int Code) {
    const TDesignVariation* dv = Report.Context.DV;
    const TZone* zone = dv && dv->Zones ? dv->Zones->getByBoCode(Code, false) : nullptr;
    return zone ? zone->boName : std::string();
}

void RegisterBuildingSections(FullReportSections& Sections) {
    Sections.ConstructionDetails = PrintConstructionDetails;
    Sections.Zones = PrintZones;
    Sections.ZoneElementTables = PrintZoneElements;
    Sections.ShadingSchemes = PrintShadingSchemes;
    Sections.Ventilation = PrintVentilation;
    // The last two calls add the heading writers, which belong to tables that can run on to
    // another page.
    RegisterElementTableHeadings(Sections);
    RegisterShadingSchemeHeading(Sections);
}

// ---- the zone tables ----

namespace {

std::string value81(double v) { return FormatFloatFixed(v, 8, 1); }

// Whatever is not roof space or sub-floor is habitable, so a new zone type would join the
// habitable tables by itself. PrintZones opens those tables on CountHabitable but picks the rows
// with this test; the two have to agree, or a heading could stand without rows.
bool isHabitable(const TZone& z) { return z.znType != ztRoofspace && z.znType != ztSubfloor; }

std::string fanType(const TZone& z) {
    if (z.znCeilingFanNumber == 0) return "-";
    // A negative type turns into a huge unsigned index and fails the range test like one that is
    // too large; both give an empty name.
    const auto index = static_cast<size_t>(z.znCeilingFanType);
    std::string name = index < gCeilingFanTypeNames.size() ? gCeilingFanTypeNames[index] : "";
    const std::string diameter = " diameter";
    // Cuts the word out of the name, which shortens the text for the narrow Type column. The loop
    // ends because each pass makes the name shorter.
    for (size_t at; (at = name.find(diameter)) != std::string::npos;) name.erase(at, diameter.size());
    return name;
}

// The zones of one table, each printed by Row, with the page test after each printed row (unless
// its zone is the last of the list) and the heading again on a new page while rows remain.
// BetweenEveryZone makes the test after every zone but the last, printed or not (the first table).
void printZoneRows(TfrmReportFull& r, const TZones& zones, const std::function<bool(const TZone&)>& inTable,
                   const std::function<void()>& heading, const std::function<void(const TZone&)>& row,
                   bool BetweenEveryZone) {
    // The rows are counted beforehand so that, at a page break, it is known whether another row of
    // this table still follows.
    int rows = 0, printed = 0;
    for (int i = 0; i < zones.GetCount(); ++i)
        if (inTable(*zones.GetItem(i))) ++rows;
    for (int i = 0; i < zones.GetCount(); ++i) {
        const TZone& zone = *zones.GetItem(i);
        const bool printedHere = inTable(zone);
        if (printedHere) {
            row(zone);
            ++printed;
        }
        if (i + 1 == zones.GetCount() || !(printedHere || BetweenEveryZone)) continue;
        // The page test comes first in the condition because it has to run even when no rows
        // remain. With three rows and a break after the second, printed is 2 and the heading is
        // repeated; after the third there is none, and the next table starts on the new page.
        if (r.CheckLinesLeft(0, true) && printed < rows) heading();
    }
}

}  // namespace

void PrintZones(TfrmReportFull& r) {
    ReportCanvas& c = r.Report;
    // The zones start a page of their own; a report with nothing before them (no engine messages,
    // no construction in use) starts them on its first page rather than leave that page blank.
    if (c.BodyOnPage()) c.NewPage();
    const TDesignVariation* dv = r.Context.DV;
    if (!dv || !dv->Zones) return;
    const TZones& zones = *dv->Zones;
    auto habitable = [](const TZone& z) { return isHabitable(z); };

    // A zone kind without zones prints neither heading nor table.
    if (zones.CountHabitable() > 0) {
        // Widths, heading cells and row cells go together by position, seven each here. The widths
        // add up to 160, as they do in the other zone tables, so the right edges line up.
        const std::vector<double> widths{42, 42, 13, 15, 22, 13, 13};
        // The heading is a lambda because printZoneRows calls it again after a page break. It
        // holds widths by reference, so it must not outlive this block.
        auto heading = [&] {
            r.PrintSectionHeading("Habitable zones", "", false);
            c.NewLine();
            c.SetFontSize(8);
            PrintHeadingRows(c, widths,
                             {"\tName\tType\tVolume\tFloor\tCeiling height\tHeated\tCooled",
                              "\t\t\t(m³)\theight\tabove floor\t\t", "\t\t\t\t(m)\t(m)\t\t"},
                             pjLeft);
        };
        heading();
        printZoneRows(r, zones, habitable, heading,
                      [&](const TZone& z) {
                          PrintRow(c, {z.boName, NameOf(gZoneTypeNames, z.znType), value81(z.znVolume),
                                       value81(z.znFloorHeight), value81(z.znCeilingHeight),
                                       YesNoCell(z.znIsHeated), YesNoCell(z.znIsCooled)});
                      },
                      true);

        c.SetFontSize(10);
        // When three lines no longer fit, the test starts a new page and no spacing is needed;
        // otherwise a blank line separates the tables.
        if (!r.CheckLinesLeft(3, true)) c.NewLine();
        const std::vector<double> upper{42, 17, 21, 17, 17, 17, 12, 17};
        // Despite its title this is a table of its own, with other columns for the same zones, so
        // it also serves as the first heading.
        auto continued = [&] {
            r.PrintSectionHeading("Habitable zones (continued)", "", false);
            c.SetFontSize(8);
            c.NewLine();
            c.SetBold(true);
            // PrintHeadingRows cannot be used here, because it gives all heading rows the same
            // stops and the third row has ten columns under eight.
            SetTableStops(c, upper, BOXLINELEFT | BOXLINERIGHT | BOXLINETOP, pjLeft);
            c.PrintLn("\tName\tChimneys\tWall/Ceiling\tExhaust\tVented\tUnflued\tCeiling\tType");
            SetTableStops(c, upper, BOXLINELEFT | BOXLINERIGHT, pjLeft);
            c.PrintLn("\t\t\tvents\tfans\tdownlights\tgas heaters\tfans\t");
            // The chimney and exhaust-fan columns split into unsealed and sealed counts.
            constexpr int open = BOXLINELEFT | BOXLINERIGHT | BOXLINEBOTTOM;
            // Each split pair is 10 + 7 = 17 wide, the width of the column above it, so the
            // vertical lines meet.
            const std::vector<std::pair<double, int>> lower{{42, open},         {10, BOXLINEALL}, {7, BOXLINEALL},
                                                            {21, open},         {10, BOXLINEALL}, {7, BOXLINEALL},
                                                            {17, open},         {17, open},       {12, open},
                                                            {17, open}};
            c.ClearTabs();
            for (size_t i = 0; i < lower.size(); ++i)
                c.SetTab(i == 0 ? 25 : ReportCanvas::AfterPrevious, i == 0 ? pjLeft : pjCenter, lower[i].first, 2,
                         lower[i].second, 0);
            c.PrintLn("\t\tU/S\tS\t\tU/S\tS\t\t\t\t");
            // The ten lower stops stay set on purpose: the rows below print ten cells into them.
            c.SetBold(false);
        };
        continued();
        printZoneRows(r, zones, habitable, continued,
                      [&](const TZone& z) {
                          PrintRow(c, {z.boName, std::to_string(z.znIFnumChimneysUnsealed),
                                       std::to_string(z.znIFnumChimneysSealed),
                                       std::to_string(z.znIFnumWallCeilingVents),
                                       std::to_string(z.znIFnumExhaustFansUnsealed),
                                       std::to_string(z.znIFnumExhaustFansSealed),
                                       std::to_string(z.znIFnumVentDownlights),
                                       std::to_string(z.znIFnumUnfluedGasHeaters),
                                       std::to_string(z.znCeilingFanNumber), fanType(z)});
                      },
                      false);
    }

    if (zones.CountRoofspaces() > 0) {
        c.SetFontSize(10);
        if (!r.CheckLinesLeft(3, true)) c.NewLine();
        const std::vector<double> widths{72, 15, 17, 15, 22, 19};
        auto heading = [&] {
            r.PrintSectionHeading("Roofspace zones", "", false);
            c.SetFontSize(8);
            c.NewLine();
            PrintHeadingRows(c, widths, {"\tName\tVolume\tReflective\tSarking\tRoof surface\tOpenness", "\t\t(m³)\t\t\t\t"},
                             pjLeft);
        };
        heading();
        printZoneRows(r, zones, [](const TZone& z) { return z.znType == ztRoofspace; }, heading,
                      [&](const TZone& z) {
                          // Both choices are two-way: a foil type other than infUnsarked prints as
                          // "Sarked", and a surface other than infMetal as "Discontinuous".
                          PrintRow(c, {z.boName, value81(z.znVolume), YesNoCell(z.znIsReflective),
                                       z.znIFrsFoilType == infUnsarked ? "Unsarked" : "Sarked",
                                       z.znIFrsSurfaceType == infMetal ? "Continuous" : "Discontinuous",
                                       NameOf(gInfiltRSTypes3Names, z.znIFrsVentType)});
                      },
                      false);
    }

    if (zones.CountSubfloors() > 0) {
        c.SetFontSize(10);
        if (!r.CheckLinesLeft(3, true)) c.NewLine();
        const std::vector<double> widths{40, 15, 14, 17, 17, 17, 17, 23};
        auto heading = [&] {
            r.PrintSectionHeading("Sub-floor zones", "", false);
            c.SetFontSize(8);
            c.NewLine();
            c.SetBold(true);
            // The column headings stand open at the top, under the title bar.
            for (const char* row : {"\tName\tVolume\tFloor\tCeiling\tReflective\tOpenness\tWall\tVent area",
                                    "\t\t(m³)\theight\theight\t\t\tcavity\t(mm²/m wall)",
                                    "\t\t\t(m)\tabove floor\t\t\t\t"}) {
                SetTableStops(c, widths, BOXLINELEFT | BOXLINERIGHT, pjLeft);
                c.PrintLn(row);
            }
            // The fourth row exists for the ceiling column, whose heading needs "Ceiling",
            // "height", "above floor" and "(m)". It also closes the box at the bottom.
            SetTableStops(c, widths, BOXLINELEFT | BOXLINERIGHT | BOXLINEBOTTOM, pjLeft);
            c.PrintLn("\t\t\t\t(m)\t\t\t\t");
            c.SetBold(false);
            // Leaves the stops for the data rows, as PrintHeadingRows does for the other tables.
            SetTableStops(c, widths, BOXLINEALL, pjLeft);
        };
        heading();
        printZoneRows(r, zones, [](const TZone& z) { return z.znType == ztSubfloor; }, heading,
                      [&](const TZone& z) {
                          // Wall cavity and vent area are shown for an enclosed sub-floor only.
                          // For other types the stored values are replaced by "-".
                          const bool enclosed = z.znIFsfType == infEnclosed;
                          PrintRow(c, {z.boName, value81(z.znVolume), value81(z.znFloorHeight),
                                       value81(z.znCeilingHeight), YesNoCell(z.znIsReflective),
                                       NameOf(gInfiltSFTypeNames, z.znIFsfType),
                                       enclosed ? YesNoCell(z.znHasWallCavity) : "-",
                                       enclosed ? FormatFixed(z.znAreaSubFloorVentilationOpenings, 1) : "-"});
                      },
                      false);
    }
}

}  // namespace zor
