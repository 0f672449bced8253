// The construction details of the full building data report: every construction of the current
// design variation that is in use, by type, with its colours or window-library data, its layers
// and, for bridged layers, the bridging and fixing tables.
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "building/designvariation.h"
#include "constructions/glazedconstruction.h"
#include "constructions/material.h"
#include "constructions/opaqueconstruction.h"
#include "constructions/windowlibrary.h"
#include "platform/toolkit.h"
#include "reference/referencetables.h"
#include "reports/reporttext.h"
#include "reports/zonetables.h"
#include "platform/floattext.h"

namespace zor {

namespace {

// Serves both as printed text and as a marker: the absorptance cells compare a colour's name with
// it, so a list entry with this very name also suppresses the percentage.
constexpr const char* kNotSpecified = "Not Specified";
// The bridging and fixing tables' numbers: up to 15 significant digits, no trailing zeros, zero
// as "0".
constexpr FloatTextStyle kShortGeneral{"0", -4};

// Selects the rows printed above the layer table. Everything except Opaque is also passed to
// PrintLayerTable as glazed.
enum class Kind { Opaque, Window, Skylight, RoofWindow };

// One section of the report: the constructions, their type, the heading and the row layout. List
// may be null, in which case the section is skipped.
struct Group {
    TConstructions* List;
    TConstructionType Type;
    const char* Title;
    Kind BlockKind;
};

std::string generalText(double Value) { return FloatText(Value, kShortGeneral); }

// The framing dimensions are Singles: widened to 15 digits they would print their binary tail (1.2
// as 1.20000004768372), so they print as the shortest decimal that reads back as the same Single,
// which is the value that was entered.
std::string singleText(float Value) {
    char digits[32];
    // Without a precision, to_chars writes the shortest digits that identify the Single, so 1.2f
    // becomes "1.2" and is read back as the double 1.2. No terminator is written, so written.ptr
    // marks the end. If the conversion fails, the plainly widened value is used.
    const auto written = std::to_chars(digits, digits + sizeof digits, Value);
    double shortest = Value;
    if (written.ec == std::errc()) std::from_chars(digits, written.ptr, shortest);
    return generalText(shortest);
}

// A missing library or an unknown index gives an empty name, so the table shows a blank cell and
// the row keeps its columns.
std::string materialName(int Index) {
    const TMaterials* library = MaterialLibrary();
    const TMaterial* material = library ? library->getByMtIndex(Index) : nullptr;
    return material ? material->boName : std::string();
}

// The name at Index of a colour list; empty when the list or the entry is missing.
std::string colourName(const std::unique_ptr<TColourList>& List, int Index) {
    if (!List || Index < 0 || Index >= List->Count()) return {};
    return List->At(Index).name;
}

// An index outside the list gives an empty name. skylightRows depends on this for a frame number
// of -1.
std::string frameName(const TCnsGlazingFrames& Frames, int Index) {
    if (Index < 0 || Index >= Frames.GetCount()) return {};
    return Frames.GetItem(Index)->boName;
}

// Cuts a text longer than Width characters at its last blank among characters Width down to 2
// (the blank stays with the first part), or after character Width when there is none.
std::pair<std::string, std::string> cutAt(const std::vector<std::string>& Chars, size_t From, size_t Width) {
    // From must not exceed the number of characters, or this unsigned subtraction wraps round.
    const size_t length = Chars.size() - From;
    size_t cut = Width;
    // Positions count from 1. With a width of 10, "Solid wall panel" has its last usable blank at
    // position 6 and splits into "Solid " and "wall panel". A blank at position 1 is not
    // considered, since it would leave a first part of just the blank.
    for (size_t position = Width; position >= 2; --position)
        if (From + position - 1 < Chars.size() && Chars[From + position - 1] == " ") {
            cut = position;
            break;
        }
    // When no blank was found, cut is still Width, which can lie beyond the end of a short text.
    if (cut > length) cut = length;
    return {JoinCharacters(Chars, From, From + cut), JoinCharacters(Chars, From + cut, Chars.size())};
}

// Up to three lines: the first beside the label, cut near 80 characters, the rest cut near 92;
// whatever is left after that stays whole on the third line.
std::vector<std::string> wrappedLines(std::string_view Text) {
    // Lengths are counted in the characters Utf8Characters returns, not in bytes, so that a cut
    // does not fall inside a multibyte character.
    const std::vector<std::string> chars = Utf8Characters(Text);
    // Even an empty text comes back as one line; wrappedRow takes the first line without checking.
    if (chars.size() <= 80) return {std::string(Text)};
    std::vector<std::string> lines;
    auto [first, rest] = cutAt(chars, 0, 80);
    lines.push_back(first);
    const std::vector<std::string> restChars = Utf8Characters(rest);
    // The remainder is measured afresh, because a cut at a blank can leave the first line shorter
    // than 80. A text of 200 characters without blanks becomes lines of 80, 92 and 28.
    if (restChars.size() <= 92) {
        lines.push_back(rest);
    } else {
        auto [second, third] = cutAt(restChars, 0, 92);
        lines.push_back(second);
        lines.push_back(third);
    }
    return lines;
}

// A row's stops: the first from X 25, the others after it, left-justified, margin 2, all box lines.
void rowStops(ReportCanvas& Report, std::initializer_list<double> Widths) {
    // The widths passed in add up to 160 for each row of this report, such as 68 + 67 + 25 or 68 +
    // 92, so the right edges line up at X 185. A new row layout has to keep that sum.
    Report.ClearTabs();
    bool first = true;
    for (double width : Widths) {
        Report.SetTab(first ? 25 : ReportCanvas::AfterPrevious, pjLeft, width, 2, BOXLINEALL, 0);
        first = false;
    }
}

// One cell: the label in bold, the value regular right after it.
void labelValue(ReportCanvas& Report, const std::string& Label, const std::string& Value) {
    // The tab in front of the label enters the next stop, and the value, printed without a tab,
    // stays in the same cell. The canvas therefore measures the two together and shrinks both when
    // they do not fit. Bold is off again afterwards.
    Report.SetBold(true);
    Report.Print("\t" + Label);
    Report.SetBold(false);
    if (!Value.empty()) Report.Print(Value);
}

// Prints a full-width row whose text may need several lines. The label stands on the first line
// only, and each further line gets a box of its own.
void wrappedRow(ReportCanvas& Report, const std::string& Label, const std::string& Value) {
    rowStops(Report, {160});
    const std::vector<std::string> lines = wrappedLines(Value);
    labelValue(Report, Label, lines.front());
    Report.NewLine();
    for (size_t i = 1; i < lines.size(); ++i) {
        rowStops(Report, {160});
        Report.PrintLn("\t" + lines[i]);
    }
}

std::string areaText(const TConstruction& c) { return FormatFloatFixed(c.coAreaInUse, 6, 1) + " m²"; }

// Prints two rows, colours with the area and then absorptances, for the two faces of an opaque
// construction. The class decides which fields are read; for a dividing construction, Type also
// decides how the faces are named.
void colourRows(ReportCanvas& Report, const TConstruction& c, TConstructionType Type) {
    const ReferenceTables& reference = Reference();
    std::string firstLabel, secondLabel, firstColour, secondColour, firstAbsorptance, secondAbsorptance;
    int firstValue = 0, secondValue = 0;
    if (const auto* external = dynamic_cast<const TCnsExternal*>(&c)) {
        firstLabel = "External", secondLabel = "Internal";
        firstColour = colourName(reference.ExternalColours, external->ecColourExternal);
        secondColour = colourName(reference.InternalColours, external->ecColourInternal);
        firstValue = external->ecAbsorptanceExternal, secondValue = external->ecAbsorptanceInternal;
    } else if (const auto* dividing = dynamic_cast<const TCnsDividing*>(&c)) {
        // An internal wall has a first and a last face; other dividing constructions are described
        // from top to bottom.
        const bool internalWall = Type == ctInternalWall;
        firstLabel = internalWall ? "First" : "Top", secondLabel = internalWall ? "Last" : "Bottom";
        auto internalColour = [&](int index) {
            // For an internal wall an index below 1 means that no colour was chosen. For the other
            // dividing constructions index 0 is looked up in the list like the rest.
            return internalWall && index < 1 ? std::string(kNotSpecified) : colourName(reference.InternalColours, index);
        };
        firstColour = internalColour(dividing->ecColourFirst);
        secondColour = internalColour(dividing->ecColourLast);
        firstValue = dividing->ecAbsorptanceFirst, secondValue = dividing->ecAbsorptanceLast;
    }
    rowStops(Report, {68, 67, 25});
    labelValue(Report, firstLabel + " colour: ", firstColour);
    labelValue(Report, secondLabel + " colour: ", secondColour);
    labelValue(Report, "Area: ", areaText(c));
    Report.NewLine();
    // Decides by the colour's name rather than its index, so one test covers both the missing
    // colour of an internal wall and a list entry of that name. An absorptance without a specified
    // colour is not printed as a number.
    auto absorptance = [](const std::string& colour, int value) {
        return colour == kNotSpecified ? std::string(kNotSpecified) : std::to_string(value);
    };
    // The second cell is as wide as the last two of the row above, 67 + 25, so the first border
    // runs straight through both rows.
    rowStops(Report, {68, 92});
    labelValue(Report, firstLabel + " absorptance (%): ", absorptance(firstColour, firstValue));
    labelValue(Report, secondLabel + " absorptance (%): ", absorptance(secondColour, secondValue));
    Report.NewLine();
}

// Prints the library data, ratings, frame and area of a window or roof window. The two differ in
// the vision fractions counted and in the Remarks row, which a roof window does not get.
void windowRows(ReportCanvas& Report, const TCnsGlazed& g, bool RoofWindow) {
    wrappedRow(Report, "Manufacturer: ", LibraryDisplayName(g.gcFromLibrary));
    rowStops(Report, {68, 92});
    labelValue(Report, "Version: ", LibraryVersionText(g.gcFromLibrary));
    labelValue(Report, "Expiry Date: ", LibraryExpiryDateText(g.gcFromLibrary));
    Report.NewLine();
    rowStops(Report, {68, 67, 25});
    labelValue(Report, "System U-value (NFRC): ", FormatFloatFixed(g.gcSystemUValue, 6, 2));
    labelValue(Report, "SHGC (NFRC): ", FormatFloatFixed(g.gcSystemSHGC, 6, 2));
    labelValue(Report, "Area: ", areaText(g));
    Report.NewLine();
    const std::string frameColour = colourName(Reference().FrameColours, g.gcFrameColour);
    rowStops(Report, {68, 92});
    // Without a usable frame number, or with a bound frame, the lookup is skipped and the frame
    // counts as custom.
    labelValue(Report, "Frame type: ",
               g.gcFrameID == -1 || g.gcFrameBound ? std::string("Custom") : frameName(WindowFrames(), g.gcFrameID));
    labelValue(Report, "Frame colour: ", frameColour);
    Report.NewLine();
    // A roof window uses the second vision fraction alone, a window the sum of both. With 0.30 and
    // 0.45 the vision is 0.75, and the frame takes the remaining 25 percent.
    const double vision = RoofWindow ? static_cast<double>(g.gcVisionFraction2)
                                     : static_cast<double>(g.gcVisionFraction1) + g.gcVisionFraction2;
    // Halves go to the even neighbour, as the rest of the program rounds.
    const long fraction = std::lrint((1.0 - vision) * 100.0);
    rowStops(Report, {68, 92});
    labelValue(Report, "Frame fraction (%): ", std::to_string(fraction));
    labelValue(Report, "Frame absorptance (%): ",
               frameColour == kNotSpecified ? std::string(kNotSpecified) : std::to_string(g.gcFrameAbsorptance));
    Report.NewLine();
    // The row appears just for these two library statuses; otherwise the block is one row shorter.
    if (!RoofWindow && (g.LibraryStatus == lsObsolete || g.LibraryStatus == lsUpdated)) {
        rowStops(Report, {160});
        labelValue(Report, "Remarks: ",
                   Trim(g.gcSystemCode) + (g.LibraryStatus == lsObsolete ? " is an obsolete window" : " is an updated window"));
        Report.NewLine();
    }
}

// A skylight has fewer rows than a window: frame type with area, then the frame fraction. Its
// frames come from a list of their own, so a frame number must not be looked up among the window
// frames.
void skylightRows(ReportCanvas& Report, const TCnsGlazed& g) {
    rowStops(Report, {136, 24});
    // A frame number outside the skylight frames (a bound frame's -1) has no name to print.
    labelValue(Report, "Frame type: ", frameName(SkylightFrames(), g.gcFrameID));
    labelValue(Report, "Area: ", areaText(g));
    Report.NewLine();
    rowStops(Report, {160});
    // Printed as stored, whereas windowRows derives its percentage from the vision fractions.
    labelValue(Report, "Frame fraction (%): ", std::to_string(g.gcWinFrameFract));
    Report.NewLine();
}

// ---- the bridging and fixing tables ----

void smallTableStops(ReportCanvas& Report, const std::vector<double>& Widths, int BoxLines) {
    // Like rowStops, but the columns after the first are centred and the caller chooses the box
    // lines, so that a heading of two lines can do without a rule between them.
    Report.ClearTabs();
    bool first = true;
    for (double width : Widths) {
        Report.SetTab(first ? 25 : ReportCanvas::AfterPrevious, first ? pjLeft : pjCenter, width, 2, BoxLines, 0);
        first = false;
    }
}

// One width for each of the eleven cells of bridgingRow, together 160, the same as the layer table
// above. Adding a column means changing the widths, both heading lines and the row together.
const std::vector<double> kBridgingWidths = {36, 9, 12, 12, 13, 13, 13, 13, 15, 13, 11};

// Prints the two heading lines and leaves the canvas ready for data rows: 6 points, not bold, and
// stops with full boxes. bridgingRow sets none of this itself, so the heading has to come first.
void bridgingHeading(ReportCanvas& Report, TConstructionType Type, int Bridge) {
    const char* member = Type == ctFloorCeiling ? "Joist" : Type == ctRoof ? "Rafter" : "Stud";
    const std::string n = std::to_string(Bridge);
    const std::string m = member;
    Report.SetFontSize(6);
    Report.SetBold(true);
    // The first line has no bottom edge and the second neither top nor bottom, so the two read as
    // one cell; the top edge of the first data row closes it.
    smallTableStops(Report, kBridgingWidths, BOXLINELEFT | BOXLINERIGHT | BOXLINETOP);
    Report.PrintLn("\tBridge material  " + n + "\tBridged\t" + m + " depth\t" + m + " width\t" + m +
                   " spacing\tFlange width\tDwang depth\tDwang width\tDwang spacing\tFlange width\tFraction " + n);
    smallTableStops(Report, kBridgingWidths, BOXLINELEFT | BOXLINERIGHT);
    // The two leading tabs pass over the material column, and the tab at the end enters the last
    // column without text, so that its side lines are still drawn.
    Report.PrintLn("\t\tlayer\t(mm)\t(mm)\t(mm)\t(mm)\t(mm)\t(mm)\t(mm)\t(mm)\t");
    Report.SetBold(false);
    smallTableStops(Report, kBridgingWidths, BOXLINEALL);
}

// One data row: the bridge material, the layer, the eight framing cells (empty without the layer's
// framing details) and the bridged fraction.
void bridgingRow(ReportCanvas& Report, int Material, int LayerNo, bool Detailed,
                 const std::array<std::string, 8>& Framing, double Fraction) {
    std::vector<std::string> cells{materialName(Material), std::to_string(LayerNo)};
    // Without framing details the eight cells stay in the row as blanks. Leaving them out would
    // move the fraction into the wrong column.
    for (const std::string& cell : Framing) cells.push_back(Detailed ? cell : std::string());
    cells.push_back(generalText(Fraction));
    PrintRow(Report, cells);
}

// The detail flags are not stored: a reopened project still has the dimensions, which the
// calculation uses, so they are printed whenever one of them is there.
bool hasFraming(bool Flag, const BridgingDimensions& b) { return Flag || HasBridgingDimensions(b); }

// Prints a table for the first bridges and, if there are any, one for the second. The first
// heading is printed unconditionally, so the caller must have found a bridged layer.
void bridgingTables(ReportCanvas& Report, const TConstruction& c, TConstructionType Type) {
    bridgingHeading(Report, Type, 1);
    for (int n = 1; n <= c.coNumLayers; ++n) {
        const TConstructionLayer* layer = c.Layer(n);
        if (!layer || !layer->clBridged) continue;
        const BridgingDimensions& b = layer->Bridging1;
        bridgingRow(Report, layer->clBridgeMaterial1, n, hasFraming(layer->WorkingFlag1, b),
                    {singleText(b.StudDepth), singleText(b.StudThickness), singleText(b.StudSpacing),
                     singleText(b.StudFlangeWidth), singleText(b.NoggingsDepth), singleText(b.NoggingsThickness),
                     singleText(b.NoggingsSpacing), singleText(b.NoggingsFlangeWidth)},
                    layer->GetBridgedFraction1());
    }
    // The layers are searched beforehand because the second heading must come before its rows and
    // should not stand alone.
    bool anySecond = false;
    for (int n = 1; n <= c.coNumLayers; ++n)
        if (const TConstructionLayer* layer = c.Layer(n); layer && layer->GetBridgedFraction2() > 0) anySecond = true;
    if (!anySecond) return;
    bridgingHeading(Report, Type, 2);
    for (int n = 1; n <= c.coNumLayers; ++n) {
        const TConstructionLayer* layer = c.Layer(n);
        if (!layer || !(layer->GetBridgedFraction2() > 0)) continue;
        // The second bridge's depths are the first's: the layer check of the editors copies them.
        const BridgingDimensions &one = layer->Bridging1, &two = layer->Bridging2;
        // Depths are read from the first bridge, thicknesses and spacings from the second. The
        // flange widths are printed as a fixed "0" here.
        bridgingRow(Report, layer->clBridgeMaterial2, n, hasFraming(layer->WorkingFlag2, two),
                    {singleText(one.StudDepth), singleText(two.StudThickness), singleText(two.StudSpacing), "0",
                     singleText(one.NoggingsDepth), singleText(two.NoggingsThickness),
                     singleText(two.NoggingsSpacing), "0"},
                    layer->GetBridgedFraction2());
    }
}

// Prints a table with a single data row for the whole construction. The first two columns are as
// wide as those of the bridging table, so their borders line up; the full width is 114 instead of
// 160.
void fixingTable(ReportCanvas& Report, const TConstruction& c) {
    const std::vector<double> widths = {36, 9, 23, 23, 23};
    Report.SetFontSize(6);
    Report.SetBold(true);
    smallTableStops(Report, widths, BOXLINELEFT | BOXLINERIGHT | BOXLINETOP);
    Report.PrintLn("\tFrame type for fixing data\tLayer no.\tFixing material\tCross section area\tNo. per m²");
    smallTableStops(Report, widths, BOXLINELEFT | BOXLINERIGHT);
    // Only the cross section has a unit; the other tabs enter their stops just to draw the side
    // lines.
    Report.PrintLn("\t\t\t\t(mm²)\t");
    Report.SetBold(false);
    smallTableStops(Report, widths, BOXLINEALL);
    // Every frame type but 1 prints as "Hybrid/Cold", so the caller has to exclude constructions
    // without a frame type; PrintLayerTable lets through 1 and 2.
    PrintRow(Report, {c.coFrameType == 1 ? "Warm" : "Hybrid/Cold", std::to_string(c.coFixingLayerNo),
                      materialName(c.coFixingMaterial), FormatFloatFixed(c.coFixingCrossSectionArea, 5, 1),
                      std::to_string(c.coFixingNoPerSqM)});
}

}  // namespace

// Prints the layers of one construction and, when a layer is bridged, the bridging tables and
// perhaps the fixing table. The three columns, 10 + 125 + 25, add up to the 160 of the rows above
// them.
void PrintLayerTable(TfrmReportFull& Report, const TConstruction& Construction, bool Glazed, TConstructionType Type) {
    ReportCanvas& r = Report.Report;
    r.ClearTabs();
    r.SetTab(25, pjCenter, 10, 2, BOXLINEALL, 0);
    r.SetTab(ReportCanvas::AfterPrevious, pjLeft, 125, 2, BOXLINEALL, 0);
    r.SetTab(ReportCanvas::AfterPrevious, pjRight, 25, 2, BOXLINEALL, 0);
    r.SetBold(true);
    r.PrintLn("\tLayer\tMaterial\tThickness (mm)");
    r.SetBold(false);
    // Chooses the source of the layers: glazed constructions and those with an extension code
    // below 2 are read from the plain material and thickness arrays, the others from their layer
    // objects.
    const bool fromWords = Glazed || Construction.boExtCode < 2;
    bool bridged = false;
    // Layers count from 1 and the arrays from 0, hence n - 1. The second limit keeps the index
    // within MaxConstructionLayers whatever the stored layer count says.
    for (int n = 1; n <= Construction.coNumLayers && n <= MaxConstructionLayers; ++n) {
        const TConstructionLayer* layer = fromWords ? nullptr : Construction.Layer(n);
        // A layer object that is absent falls back to the array entry of the same number, so the
        // row is printed either way.
        const int material = layer ? layer->clMaterial : Construction.LayerMaterials[static_cast<size_t>(n - 1)];
        const int thickness = layer ? layer->clThickness : Construction.LayerThicknesses[static_cast<size_t>(n - 1)];
        // Bridging is known only from a layer object, so a construction read from the arrays gets
        // no bridging or fixing table.
        if (layer && layer->clBridged) bridged = true;
        PrintRow(r, {std::to_string(n), materialName(material), std::to_string(thickness)});
    }
    if (bridged) {
        bridgingTables(r, Construction, Type);
        if (Construction.coFrameType == 1 || Construction.coFrameType == 2) fixingTable(r, Construction);
    }
    // Leaves a gap before the next construction.
    r.NewLine();
}

// Walks through the construction types in a fixed order and prints a heading for each type in use,
// followed by one block per construction. Without a design variation nothing is printed.
void PrintConstructionDetails(TfrmReportFull& Report) {
    const TDesignVariation* dv = Report.Context.DV;
    if (!dv) return;
    // The order here is the order of the sections in the report. The first entry is treated
    // specially below, so moving it changes which section goes without the page check before its
    // heading.
    const Group groups[] = {
        {dv->ExternalWallConstructions(), ctExternalWall, "External Walls", Kind::Opaque},
        {dv->WindowConstructions(), ctWindow, "Windows", Kind::Window},
        {dv->DoorConstructions(), ctDoor, "External Doors", Kind::Opaque},
        {dv->FloorCeilingConstructions(), ctFloorCeiling, "Floor/Ceilings", Kind::Opaque},
        {dv->InternalWallConstructions(), ctInternalWall, "Internal Walls", Kind::Opaque},
        {dv->RoofConstructions(), ctRoof, "Roofs", Kind::Opaque},
        {dv->SkylightConstructions(), ctSkylight, "Skylights", Kind::Skylight},
        {dv->RoofWindowConstructions(), ctRoofWindow, "Roof Windows", Kind::RoofWindow},
    };
    ReportCanvas& r = Report.Report;
    bool firstType = true;
    for (const Group& group : groups) {
        // True for the external walls alone. The flag is cleared before the skip below, so when
        // there are no external walls the first section printed still gets its page check.
        const bool external = firstType;
        firstType = false;
        if (!group.List || group.List->GetCount() == 0 || !group.List->AnyInUse()) continue;
        const int count = group.List->GetCount();
        auto construction = [&](int i) { return group.List->GetConstruction(i); };
        if (!external) Report.NeedNewPage(construction(0), 2);
        Report.PrintSectionHeading("Construction details: ", group.Title, true);
        for (int i = 0; i < count; ++i) {
            const TConstruction& c = *construction(i);
            // AnyInUse vouches for the list as a whole; single constructions without an area in
            // use are passed over here. Written as a negation, the test also skips an area that is
            // not a number.
            if (!(c.coAreaInUse > 0)) continue;
            wrappedRow(r, "Description: ", c.boName);
            // Null for a construction that is not glazed; the window and skylight rows are then
            // left out, while the description and the layer table still appear.
            const auto* glazed = dynamic_cast<const TCnsGlazed*>(&c);
            switch (group.BlockKind) {
                case Kind::Opaque: colourRows(r, c, group.Type); break;
                case Kind::Window: if (glazed) windowRows(r, *glazed, false); break;
                case Kind::RoofWindow: if (glazed) windowRows(r, *glazed, true); break;
                case Kind::Skylight: if (glazed) skylightRows(r, *glazed); break;
            }
            // The glazed flag follows the section's kind, not the cast above, so all constructions
            // of one section read their layers by the same rule.
            PrintLayerTable(Report, c, group.BlockKind != Kind::Opaque, group.Type);
            // The room for the next construction is checked as soon as this one is finished, so
            // that a page break falls between blocks. After the last entry there is nothing to
            // check.
            if (i + 1 < count) Report.NeedNewPage(construction(i + 1), 0);
        }
    }
}

}  // namespace zor
