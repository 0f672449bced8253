// The element tables of every zone: one new page per zone, then each table whose condition holds,
// walls and their openings first (doors before louvres), then partitions, roofs and skylights.
#include <array>
#include <limits>

#include "building/designvariation.h"
#include "building/zone.h"
#include "constructions/constructionlist.h"
#include "reports/reporttext.h"
#include "reports/zonetables.h"

namespace zor {

namespace {

// Passed as the cut length where a construction name is to be printed in full. It is the largest
// size_t, so no name is longer.
constexpr size_t kWhole = std::numeric_limits<size_t>::max();

// Widths holds one stop per column, and a heading string holds one tab per stop, so table A has 10
// widths and 10 tabs in each of its three heading rows. The rows built for a table must have the
// same number of cells, or values end up under the wrong heading. Kind is the slot under which the
// heading is registered for continuation pages.
struct ElementTable {
    const char* Title;
    ContinuedHeadingKind Kind;
    std::vector<double> Widths;
    std::vector<const char*> Headings;
};

// The letters are indexes into tables(), so an entry inserted in one place must be inserted at the
// same position in the other. TableCount has to stay last because it gives the array its size. The
// letters do not fix the printing order: tG is printed before tF.
enum TableLetter { tA, tB, tC, tD, tE, tF, tG, tH, tI, tJ, tK, tL, tM, tN, TableCount };

// The tables A to N: title, kind of continued heading, stop widths (mm, 160 in all) and heading rows.
const std::array<ElementTable, TableCount>& tables() {
    // Built on the first call and kept until the program ends. The registered continued headings
    // hold references to these entries, so the array must not become a temporary or be rebuilt.
    static const std::array<ElementTable, TableCount> t{{
        {"External walls main data", chExternalWallsMain, {10, 45, 10, 10, 10, 10, 10, 25, 15, 15},
         {"\tWall\tConstruction\tAzi\tL\tH\tArea\tArea\tFixed shade\tOpening\tOpening",
          "\t\t\t(deg.)\t(m)\t(m)\t(gross)\t(net)\t\t(m²)\tType", "\t\t\t\t\t\t(m²)\t(m²)\t\t\t"}},
        {"External walls wing wall data", chExternalWallsWingWalls, {10, 32, 30, 32, 28, 28},
         {"\tWall\tLeft Projection\tLeft Offset\tRight Projection\tRigth Offset\tPart of courtyard?",
          "\t\t(m)\t(m)\t(m)\t(m)\t"}},
        {"External walls screen data", chExternalWallsScreens, {10, 12, 12, 10, 20, 26, 70},
         {"\tWall\tScreen\tHeight\tWidth\tHorizontal Offset\tVertical Offset\tMonthly blocking factors",
          "\t\t\t(m)\t(m)\t(m)\t(m)\t"}},
        {"Windows in walls", chWindowsInWalls, {10, 20, 18, 70, 12, 10, 10, 10},
         {"\tWall\tWindow Name\tType\tConstruction\tAzi.\tH\tW\tArea", "\t\t\t\t\t(deg.)\t(m)\t(m)\t(m²)"}},
        {"Windows in walls (continued)", chWindowsInWallsContinued, {10, 20, 25, 25, 26, 10, 10, 12, 12, 10},
         {"\tWall\tWindow Name\tIndoor covering\tOutdoor covering\tFixed shade\tHH\tHO\tOpening\tWeather\tGap",
          "\t\t\t\t\t\t(m)\t(m)\t(%)\tstripped\tsize"}},
        {"Opaque louvres in walls", chOpaqueLouvres, {10, 20, 70, 10, 10, 10, 10, 10, 10},
         {"\tWall\tLouvre Name\tConstruction\tAzi\tH\tW\tArea\tHO\tOpenable",
          "\t\t\t\t(deg.)\t(m)\t(m)\t(m²)\t(m)\t(%)"}},
        {"Doors in walls", chDoorsInWalls, {10, 20, 49, 10, 10, 10, 10, 10, 12, 12, 7},
         {"\tWall\tDoor Name\tConstruction\tAzi\tH\tW\tArea\tHO\tOpenable\tWeather\tGap",
          "\t\t\t\t(deg.)\t(m)\t(m)\t(m²)\t(m)\t(%)\tstripped\tsize"}},
        {"Internal walls", chInternalWalls, {10, 56, 10, 8, 10, 10, 30, 12, 14},
         {"\tWall\tConstruction\tL\tH\tArea\tArea\tAdjacent Zone\tOpening\tOpening",
          "\t\t\t(m)\t(m)\t(gross)\t(net)\t\t(m²)\tType", "\t\t\t\t\t(m²)\t(m²)\t\t\t"}},
        {"Floors", chFloors, {10, 50, 12, 12, 40, 10, 12, 14},
         {"\tFloor\tConstruction\tArea\tArea\tUnder the floor\tEdge\tOpening\tOpening",
          "\t\t\t(gross)\t(net)\t\tIns.\t(m²)\tType", "\t\t\t(m²)\t(m²)\t\t\t\t"}},
        {"Ceilings", chCeilings, {10, 50, 12, 12, 50, 12, 14},
         {"\tCeiling\tConstruction\tArea\tArea\tAbove the ceiling\tOpening\tOpening",
          "\t\t\t(gross)\t(net)\t\t(m²)\tType", "\t\t\t(m²)\t(m²)\t\t\t"}},
        {"Roofs", chRoofs, {10, 66, 16, 16, 16, 16, 20},
         {"\tRoof\tConstruction\tArea (gross)\tArea (net)\tAzi\tPitch\tExposure",
          "\t\t\t(m²)\t(m²)\t(deg.)\t(deg.)\t"}},
        {"Skylights", chSkylights, {10, 20, 85, 10, 10, 10, 15},
         {"\tRoof\tSkylight name\tConstruction\tAzi\tPitch\tArea\tOutdoor", "\t\t\t\t(deg.)\t(deg.)\t(m²)\tshading"}},
        {"Skylights (continued)", chSkylightsContinued, {10, 20, 64, 15, 15, 12, 12, 12},
         {"\tRoof\tSkylight name\tZone lit\tShaft length\tShaft\tShaft\tDiffuser\tVented",
          "\t\t\t\t(m)\treflectance\tadded R\t\t"}},
        {"Roof windows", chRoofWindows, {10, 20, 57, 10, 10, 10, 15, 13, 15},
         {"\tRoof\tRoof window\tConstruction\tAzi.\tPitch\tArea\tOpenable\tIndoor\tOutdoor",
          "\t\tName\t\t(deg.)\t(deg.)\t(m²)\t(%)\tshading\tshading"}},
    }};
    return t;
}

// Serves both the first heading of a table and its repetition on a later page, which keeps the
// columns identical on both. The title bar is printed without its line feed, so that the line is
// ended after the change to size 6.
void printHeading(TfrmReportFull& r, const ElementTable& table, const std::string& bar) {
    r.PrintSectionHeading(bar, "", false);
    r.Report.SetFontSize(6);
    r.Report.NewLine();
    PrintHeadingRows(r.Report, table.Widths, table.Headings);
}

// A table's rows in the groups after which the page test is made: one row per group, except the
// screens of a wall. A group of one empty row prints a line holding a single blank.
using Row = std::vector<std::string>;
using Groups = std::vector<std::vector<Row>>;

std::string num(double v, int precision, int decimals) { return FormatFloatFixed(v, precision, decimals); }

// The opening area is not looked at, so an element without an opening also gets one of the two
// words.
std::string openingType(const TElement& e) { return e.elOpeningIsControlled ? "Controlled" : "Permanent"; }

// The codes 0, 1 and 2 give S, M and L. Another code, such as 3 or -1, leaves the cell empty
// instead of stopping the report.
std::string gap(int Size) { return Size == 0 ? "S" : Size == 1 ? "M" : Size == 2 ? "L" : ""; }

// An element without a construction gives an empty string, so its row keeps its number of cells.
// Cut limits the name to what the column of the calling table can take.
std::string constructionName(const TElement& e, size_t Cut) {
    const TConstruction* k = e.GetConstruct();
    return k ? LeftChars(k->boName, Cut) : std::string();
}

std::string azimuth(const TElmExternalElement& e) { return std::to_string(e.GetexAzimuth()); }

// Prints the tables of one zone. The row makers only build text cells and never touch the canvas,
// while print() does the output and the page breaks, so a new table needs a maker, an entry in
// tables() and a call in Print(). The constructor dereferences the design variation, which
// therefore has to be checked for null beforehand.
class ZonePage {
public:
    ZonePage(TfrmReportFull& r, const TZone& zone) : r_(r), zone_(zone), dv_(*r.Context.DV) {}

    // The wall tables are chosen by flags collected in one pass over the walls, and the remaining
    // tables by whether their maker returns rows. A zone without external walls skips the first
    // group as a whole but still gets its partitions, floors, ceilings and roofs. The zone's wall
    // and roof lists must exist, even if they are empty.
    void Print() {
        const TElmExternalWalls& walls = *zone_.ExternalWalls;
        if (walls.GetCount() > 0) {
            bool wings = false, screens = false, windows = false, doors = false, louvres = false;
            for (int i = 0; i < walls.GetCount(); ++i) {
                const TElmExternalWall& w = *walls.GetItem(i);
                wings = wings || w.ewWingWallLeft || w.ewWingWallRight || w.ewWallInCourtyard;
                screens = screens || w.HasScreens();
                windows = windows || w.HasWindows();
                doors = doors || w.HasDoors();
                louvres = louvres || w.HasLouvres();
            }
            table(tA, true, &ZonePage::wallRows);
            table(tB, wings, &ZonePage::wingRows);
            table(tC, screens, &ZonePage::screenRows);
            table(tD, windows, &ZonePage::windowRows);
            table(tE, windows, &ZonePage::windowMoreRows);
            table(tG, doors, &ZonePage::doorRows);
            table(tF, louvres, &ZonePage::louvreRows);
        }
        table(tH, &ZonePage::internalWallRows);
        table(tI, &ZonePage::floorRows);
        table(tJ, &ZonePage::ceilingRows);
        table(tK, &ZonePage::roofRows);
        table(tL, &ZonePage::skylightRows);
        table(tM, &ZonePage::skylightMoreRows);
        table(tN, &ZonePage::roofWindowRows);
    }

private:
    using Maker = Groups (ZonePage::*)();

    // A table that appears when it has rows.
    void table(TableLetter letter, Maker rows) {
        // The rows are made first because their presence is the condition. They are kept for
        // printing, so the maker runs only once.
        const Groups groups = (this->*rows)();
        if (!groups.empty()) print(letter, groups);
    }
    // Here the condition is known beforehand: the maker does not run when it is false, and when it
    // is true the heading is printed whatever the maker returns.
    void table(TableLetter letter, bool shown, Maker rows) {
        if (shown) print(letter, (this->*rows)());
    }

    // Paging works on groups, not on rows. The page is tested once before the heading and again
    // after each group, so the rows of one group are printed without a test between them.
    void print(TableLetter letter, const Groups& groups) {
        const ElementTable& t = tables()[letter];
        ReportCanvas& c = r_.Report;
        if (r_.IsPageFull()) c.NewPage();
        const std::string prefix = zone_.boName + ": ";
        printHeading(r_, t, prefix + t.Title);
        const int count = static_cast<int>(groups.size());
        for (int g = 0; g < count; ++g) {
            for (const Row& row : groups[static_cast<size_t>(g)]) {
                if (row.empty()) {
                    c.PrintLn(" ");
                } else {
                    PrintRow(c, row);
                }
            }
            // The group number is passed counting from 1, together with the total, so that the
            // callee can tell whether anything is still to come. The zone prefix goes separately
            // and is put before the title there, which makes the repeated bar read like the first
            // one with "cont." added.
            r_.PrintContinuedHeading(t.Kind, g + 1, count, prefix, std::string(t.Title) + "  cont.");
        }
        // The size goes back to 10 before the line feed, so the gap below the table is made in the
        // normal size and the next table's page test runs with that size in force.
        c.SetFontSize(10);
        c.NewLine();
    }

    // Every opening of the zone's walls, walls in order, with its wall's number.
    template <typename Each>
    void forWalls(const Each& each) const {
        // The number is the wall's position in the list plus one, and walls that a table leaves
        // out still use theirs up. If only the third wall has windows, its rows show 3, the same
        // number as in the main wall table.
        const TElmExternalWalls& walls = *zone_.ExternalWalls;
        for (int i = 0; i < walls.GetCount(); ++i) each(*walls.GetItem(i), std::to_string(i + 1));
    }

    // A missing shading list and an unknown code both give an empty cell. The main wall table does
    // its own lookup because it prints "None" in that case.
    std::string shadeName(int Code) const {
        const TShading* s = dv_.Shadings ? dv_.Shadings->getByBoCode(Code, false) : nullptr;
        return s ? s->boName : std::string();
    }

    // The zone on the other side of a partition.
    std::string adjacent(int Code) const {
        // The tests run from the special to the general: the zone itself first, then the codes
        // that have a fixed name, and only a code for which PseudoZoneName returns null is looked
        // up as a zone.
        if (Code == pzCurrent) return zone_.boName;
        if (const char* pseudo = PseudoZoneName(Code)) return pseudo;
        return ZoneNameByCode(r_, Code);
    }

    // The construction is looked up by code in the variation's list of external wall
    // constructions, not through constructionName(). The net area comes from the wall itself,
    // unlike partitions and floors, where it is worked out by subtraction.
    Groups wallRows() {
        Groups out;
        forWalls([&](const TElmExternalWall& w, const std::string& n) {
            const TConstruction* k = dv_.ExternalWallConstructions()->getByBoCode(w.elConstruction, true);
            const TShading* shade = dv_.Shadings ? dv_.Shadings->getByBoCode(w.exFixedShade, false) : nullptr;
            out.push_back({{n, k ? LeftChars(k->boName, 40) : "", azimuth(w), num(w.elLength, 8, 2),
                            num(w.elHeight, 8, 2), num(w.GetelArea(), 8, 2), num(w.GetewNetArea(), 8, 2),
                            shade ? shade->boName : "None", num(w.elOpeningArea, 8, 2), openingType(w)}});
        });
        return out;
    }

    // Walls without a wing wall on either side get no row. With a wing on one side only, the other
    // side is filled with two dashes so that the row keeps its six cells: a left wing of 0.6 and
    // 1.2 gives the wall number, those two values, two dashes and the courtyard cell.
    Groups wingRows() {
        Groups out;
        forWalls([&](const TElmExternalWall& w, const std::string& n) {
            if (!w.ewWingWallLeft && !w.ewWingWallRight) return;
            Row row{n};
            // Left comes before right to match the headings. The pointers are only borrowed, and
            // the wall keeps its wing walls.
            for (const TWingWall* wing : {w.ewWingWallLeft.get(), w.ewWingWallRight.get()}) {
                row.push_back(wing ? num(wing->wwProjection, 8, 2) : "-");
                row.push_back(wing ? num(wing->wwOffset, 8, 2) : "-");
            }
            row.push_back(YesNoCell(w.ewWallInCourtyard));
            out.push_back({row});
        });
        return out;
    }

    // One group per wall with screens: a row per screen with both dimensions, numbered among them.
    Groups screenRows() {
        Groups out;
        forWalls([&](const TElmExternalWall& w, const std::string& n) {
            if (!w.HasScreens()) return;
            std::vector<Row> rows;
            for (int i = 0; i < w.Screens->GetCount(); ++i) {
                const TExternalScreen& s = *w.Screens->GetItem(i);
                // Written as a negated test, so that a screen is passed over when either dimension
                // is zero, negative or not a number.
                if (!(s.esHeight > 0 && s.esWidth > 0)) continue;
                std::string factors;
                // Months are counted from 1. The comma goes before each value except the first,
                // which gives twelve values with eleven commas and none at the end.
                for (int month = 1; month <= 12; ++month)
                    factors.append(month > 1 ? "," : "").append(std::to_string(s.getBlockingFactors(month)));
                // The size is read before the row is added, so the first printed screen is number
                // 1. If the second of three screens has no width, the third one is printed as 2.
                rows.push_back({n, std::to_string(rows.size() + 1), num(s.esHeight, 6, 1), num(s.esWidth, 6, 1),
                                num(s.esOffsetH, 6, 1), num(s.esOffsetV, 6, 1), factors});
            }
            // Reached when the wall has screens but none with both dimensions. The empty row
            // stands in for them, so the group still takes up a line on the page.
            if (rows.empty()) rows.emplace_back();
            out.push_back(rows);
        });
        return out;
    }

    // Shared by the window, door and louvre tables: the member pointer picks the list and the
    // callback turns one element into cells. Each opening is a group of its own, so a page break
    // can fall between two openings of the same wall. The list is dereferenced untested and must
    // exist on each wall, even if it is empty.
    template <typename T, typename Each>
    Groups openings(const std::unique_ptr<T> TElmExternalWall::*List, const Each& each) {
        Groups out;
        forWalls([&](const TElmExternalWall& w, const std::string& n) {
            const T& list = *(w.*List);
            for (int i = 0; i < list.GetCount(); ++i) out.push_back({each(*list.GetItem(i), n)});
        });
        return out;
    }

    // Height is printed before length to match the H and W headings, the reverse of the main wall
    // table, where the length comes first. The other opening tables keep this order too.
    Groups windowRows() {
        return openings(&TElmExternalWall::Windows, [&](const TElmWindow& e, const std::string& n) {
            return Row{n,
                       LeftChars(e.boName, 63),
                       NameOf(gWindowTypeNames, e.wiWindowType),
                       constructionName(e, kWhole),
                       azimuth(e),
                       num(e.elHeight, 6, 2),
                       num(e.elLength, 6, 2),
                       num(e.GetelArea(), 6, 2)};
        });
    }

    // Walks the same windows in the same order as windowRows(), so the rows of the two tables
    // correspond one to one. A filter added to one of them must be added to the other.
    Groups windowMoreRows() {
        return openings(&TElmExternalWall::Windows, [&](const TElmWindow& e, const std::string& n) {
            return Row{n,
                       e.boName,
                       NameOf(gIndoorCoveringNames, e.wiIndoorCovering),
                       NameOf(gOutdoorCoveringNames, e.wiOutdoorCovering),
                       shadeName(e.exFixedShade),
                       num(e.wiHeadHeight, 6, 2),
                       num(e.wiHorizontalOffset, 6, 2),
                       num(e.elOpeningArea, 6, 2),
                       YesNoCell(e.wiWeatherStripped),
                       gap(e.wiGapSize)};
        });
    }

    Groups doorRows() {
        return openings(&TElmExternalWall::Doors, [&](const TElmDoor& e, const std::string& n) {
            return Row{n,
                       LeftChars(e.boName, 40),
                       constructionName(e, kWhole),
                       azimuth(e),
                       num(e.elHeight, 6, 2),
                       num(e.elLength, 6, 2),
                       num(e.GetelArea(), 6, 2),
                       num(e.doHorizontalOffset, 6, 2),
                       std::to_string(e.doOpenablePercent),
                       YesNoCell(e.doWeatherStripped),
                       gap(e.doGapSize)};
        });
    }

    Groups louvreRows() {
        return openings(&TElmExternalWall::OpaqueLouvres, [&](const TElmOpaqueLouvre& e, const std::string& n) {
            return Row{n,
                       e.boName,
                       constructionName(e, 62),
                       azimuth(e),
                       num(e.elHeight, 6, 2),
                       num(e.elLength, 6, 2),
                       num(e.GetelArea(), 6, 2),
                       num(e.olHorizontalOffset, 6, 2),
                       std::to_string(e.olOpenablePercent)};
        });
    }

    // Partitions belong to the design variation and not to a zone, so the whole list is searched
    // on each zone's page. One between two zones is therefore printed on both pages, each time
    // naming the other side. The numbers count the matches only: if the second and fifth
    // partitions touch this zone, they are printed as 1 and 2.
    Groups internalWallRows() {
        Groups out;
        const TElmInternalWalls& walls = *dv_.InternalWalls;
        for (int i = 0; i < walls.GetCount(); ++i) {
            const TElmInternalWall& w = *walls.GetItem(i);
            // Side A is tested first. A partition with this zone on both sides is thus listed
            // once, and its B side is shown as the adjacent one.
            const bool sideA = w.IsZoneA(zone_.boCode);
            if (!sideA && !w.IsZoneB(zone_.boCode)) continue;
            out.push_back({{std::to_string(out.size() + 1), constructionName(w, 50), num(w.elLength, 6, 2),
                            num(w.elHeight, 6, 2), num(w.GetelArea(), 6, 2),
                            num(w.GetelArea() - w.elOpeningArea, 6, 1), adjacent(sideA ? w.AdjZoneB : w.AdjZoneA),
                            num(w.elOpeningArea, 6, 2), openingType(w)}});
        }
        return out;
    }

    // The floors (zone above) or the ceilings (zone below) of the zone.
    Groups floorCeilingRows(bool Floors) {
        Groups out;
        const TElmFloorCeilings& list = *dv_.FloorCeilings;
        for (int i = 0; i < list.GetCount(); ++i) {
            const TElmFloorCeiling& f = *list.GetItem(i);
            // Zone A lies above the element and zone B below it. An element with a living room as
            // A and a garage as B is a floor on the living room's page, with the garage under it,
            // and a ceiling on the garage's page, with the living room above it.
            if (Floors ? !f.IsZoneA(zone_.boCode) : !f.IsZoneB(zone_.boCode)) continue;
            Row row{std::to_string(out.size() + 1), constructionName(f, 45), num(f.GetelArea(), 6, 1),
                    num(f.GetelArea() - f.elOpeningArea, 6, 1), adjacent(Floors ? f.AdjZoneB : f.AdjZoneA)};
            // The floors table has eight columns and the ceilings table seven. Without this empty
            // cell the opening area would slide under the edge insulation heading.
            if (Floors) row.emplace_back();  // edge insulation
            row.push_back(num(f.elOpeningArea, 6, 2));
            row.push_back(openingType(f));
            out.push_back({row});
        }
        return out;
    }
    Groups floorRows() { return floorCeilingRows(true); }
    Groups ceilingRows() { return floorCeilingRows(false); }

    // Gives roofs the same kind of number as forWalls() gives walls. The roof, skylight and roof
    // window tables all go through here, so a number means the same roof in each of them.
    template <typename Each>
    void forRoofs(const Each& each) const {
        const TElmRoofs& roofs = *zone_.Roofs;
        for (int i = 0; i < roofs.GetCount(); ++i) each(*roofs.GetItem(i), std::to_string(i + 1));
    }

    Groups roofRows() {
        Groups out;
        forRoofs([&](const TElmRoof& roof, const std::string& n) {
            out.push_back({{n, constructionName(roof, 58), num(roof.GetelArea(), 6, 2), num(roof.GetroNetArea(), 8, 2),
                            azimuth(roof), std::to_string(roof.exPitch), NameOf(gExposureNames, roof.roExposure)}});
        });
        return out;
    }

    // The skylights (or the roof windows) of the zone's roofs.
    template <typename Each>
    Groups skylights(bool RoofWindows, const Each& each) {
        Groups out;
        forRoofs([&](const TElmRoof& roof, const std::string& n) {
            const TElmSkylights& list = *roof.Skylights;
            for (int i = 0; i < list.GetCount(); ++i) {
                const TElmSkylight& s = *list.GetItem(i);
                // Comparing the two truth values lets one loop serve both selections. Each element
                // falls into exactly one of them, and a type other than stRoofWindow counts as a
                // skylight.
                if ((s.skType == TSkylightType::stRoofWindow) == RoofWindows) out.push_back({each(s, n)});
            }
        });
        return out;
    }

    Groups skylightRows() {
        return skylights(false, [&](const TElmSkylight& s, const std::string& n) {
            return Row{n, s.boName, constructionName(s, 75), azimuth(s), std::to_string(s.exPitch),
                       num(s.GetelArea(), 6, 2), NameOf(gOutdoorShadingNames, s.skOutdoorShading)};
        });
    }

    // Uses the same selection and order as skylightRows(), so the rows of both tables match. The
    // zone lit is looked up by its code and may differ from the zone whose page is being printed.
    Groups skylightMoreRows() {
        return skylights(false, [&](const TElmSkylight& s, const std::string& n) {
            return Row{n,
                       s.boName,
                       ZoneNameByCode(r_, s.skZoneLit),
                       num(s.skShaftLength, 6, 2),
                       num(s.skShaftReflectance, 6, 2),
                       num(s.skShaftResistance, 6, 2),
                       YesNoCell(s.skDiffuser),
                       YesNoCell(s.skVented)};
        });
    }

    Groups roofWindowRows() {
        return skylights(true, [&](const TElmSkylight& s, const std::string& n) {
            return Row{n,
                       s.boName,
                       constructionName(s, 50),
                       azimuth(s),
                       std::to_string(s.exPitch),
                       num(s.GetelArea(), 6, 2),
                       num(s.elOpeningArea, 15, 0),
                       NameOf(gIndoorShadingNames, s.skIndoorShading),
                       NameOf(gOutdoorShadingNames, s.skOutdoorShading)};
        });
    }

    // These are references only: the page object must not outlive the report form, the zone or the
    // variation.
    TfrmReportFull& r_;
    const TZone& zone_;
    const TDesignVariation& dv_;
};

}  // namespace

void RegisterElementTableHeadings(FullReportSections& Sections) {
    for (const ElementTable& t : tables())
        Sections.ContinuedHeadings[static_cast<size_t>(t.Kind)] = [&t](TfrmReportFull& r, const std::string& bar) {
            printHeading(r, t, bar);
        };
}

void PrintZoneElements(TfrmReportFull& r) {
    const TDesignVariation* dv = r.Context.DV;
    // This test has to come before the loop, because ZonePage dereferences the variation without
    // looking. Without a variation or zones not even a page is added.
    if (!dv || !dv->Zones) return;
    for (int i = 0; i < dv->Zones->GetCount(); ++i) {
        r.Report.NewPage();
        ZonePage(r, *dv->Zones->GetItem(i)).Print();
    }
}

}  // namespace zor
