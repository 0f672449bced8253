#pragma once
// The building sections of the full building data report: the zone tables, the element tables of
// every zone, the shading schemes and the ventilation settings of the current design variation.
// They read the variation of the report's context and change nothing.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "config/globals.h"
#include "reports/fullreport.h"

namespace zor {

class TConstruction;
class TZone;

// Puts the writers below and the heading writers of their tables into Sections.
void RegisterBuildingSections(FullReportSections& Sections);

// zonetables.cpp: habitable zones, their infiltration items, roof spaces and sub-floors.
void PrintZones(TfrmReportFull& Report);
// elementtables.cpp: a new page per zone with the tables of its elements.
void PrintZoneElements(TfrmReportFull& Report);
// shadingreport.cpp
void PrintShadingSchemes(TfrmReportFull& Report);
void PrintVentilation(TfrmReportFull& Report);
// The heading writers of the element tables, by continued-heading kind.
void RegisterElementTableHeadings(FullReportSections& Sections);
void RegisterShadingSchemeHeading(FullReportSections& Sections);
// constructiondetails.cpp: every construction in use, by type, with its layers and bridging.
void PrintConstructionDetails(TfrmReportFull& Report);
// The layer table of a construction with, for bridged layers, the bridging and fixing tables
// labelled for the type of the list it is printed from.
void PrintLayerTable(TfrmReportFull& Report, const TConstruction& Construction, bool Glazed, TConstructionType Type);

// ---- what the building sections share ----

// One stop per width from X 25 on, margin 2, each with BoxLines; the first stop FirstJustify,
// the others centred.
void SetTableStops(ReportCanvas& Report, const std::vector<double>& Widths, int BoxLines,
                   TPrintJustify FirstJustify = pjCenter);
// Heading rows in bold, each on its own line in the stops of Widths: the first with box lines
// left, right and top, a middle one left and right, the last left, right and bottom (a single row
// all four); then bold off and the data stops with all box lines.
void PrintHeadingRows(ReportCanvas& Report, const std::vector<double>& Widths, const std::vector<const char*>& Rows,
                      TPrintJustify FirstJustify = pjCenter);
// Prints the cells, each after a tab, and starts a new line.
void PrintRow(ReportCanvas& Report, const std::vector<std::string>& Cells);
// The name of an enumeration value in one of the model's name tables; empty outside it.
template <size_t N>
std::string NameOf(const std::array<const char*, N>& Names, int Index) {
    return Index >= 0 && static_cast<size_t>(Index) < N ? Names[static_cast<size_t>(Index)] : "";
}
// "Y" or "N".
std::string YesNoCell(bool Value);
// The first Count characters of a UTF-8 text.
std::string LeftChars(std::string_view Text, size_t Count);
// The name of the zone of the report's variation with that code; empty when there is none.
std::string ZoneNameByCode(const TfrmReportFull& Report, int Code);

}  // namespace zor
