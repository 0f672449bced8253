// The construction details of the full report: every construction in use by type, its rows and
// layer table, the bridging and fixing tables, page breaks, and a golden dump of the
// "constructions" fixture.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "building/designvariation.h"
#include "building/project.h"
#include "constructions/glazedconstruction.h"
#include "constructions/opaqueconstruction.h"
#include "golden.h"
#include "reportfixtures.h"
#include "reports/canvas.h"
#include "reports/fullreport.h"

using namespace zor;

namespace {

// Builds the full report from a fixture project, flattens the drawn document into plain text lines
// with page numbers, and checks those lines against expected wording. Data goes from the model
// through a report run to a drawn document, then to one list of joined lines that is searched by
// whole-line equality. Tests change the model between runs, by editing constructions or by taking
// all of them out of use and putting in their own, so the model must be set up before the run that
// prints it. One test instead compares the whole document dump with a stored file.
const std::string kSource = ZOR_TEST_SOURCE_DIR;

struct Line {
    std::string Text;  // the line's texts without trailing blanks, joined by " | "
    double Size = 0;   // the point size of its first text
};

// The texts of a page line by line (by baseline, top down), joined in the order they were drawn.
std::vector<Line> linesOf(const ReportPage& page) {
    // The key is the baseline in hundredths, so texts at 12.341 and 12.344 both land under 1234
    // and count as one line despite rounding noise. The ordered map gives the lines top down. It
    // stores pointers into the page's operations, so the page must outlive this loop.
    std::map<long, std::vector<const DrawOp*>> byLine;
    for (const DrawOp& op : page.Ops)
        if (op.Kind == DrawKind::Text) byLine[std::lround(op.Y1 * 100)].push_back(&op);
    std::vector<Line> lines;
    // Drawing order: a row's cells go left to right, each value right after its label.
    for (auto& [y, ops] : byLine) {
        Line line;
        // An entry exists only because an operation was pushed into it, so there is a first text
        // to take the size from. Later texts of the same line may have another size, which is not
        // recorded.
        line.Size = ops.front()->Font.Size;
        for (const DrawOp* op : ops) {
            // Only trailing blanks go; blanks inside a text stay, which is why expected lines can
            // hold two blanks in a row.
            std::string text = op->Text;
            while (!text.empty() && text.back() == ' ') text.pop_back();
            // An empty text drawn after the first would still add a separator. An expected line
            // that simply lacks a cell, such as "1 | 10", therefore holds only when nothing was
            // drawn for that cell.
            line.Text += (line.Text.empty() ? "" : " | ") + text;
        }
        lines.push_back(line);
    }
    return lines;
}

// Every line of the construction details, pages in order, with the page each is on.
struct Details {
    // Parallel to the page list below: entry i of one belongs to entry i of the other, so both
    // must grow together.
    std::vector<Line> lines;
    std::vector<int> page;
    // Compares the whole joined line, so "Wall 1" does not find "Wall 10". The first match in page
    // order wins, and -1 means there is none.
    int index(const std::string& text) const {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].Text == text) return static_cast<int>(i);
        return -1;
    }
    bool has(const std::string& text) const { return index(text) >= 0; }
    // For a line that is missing, -1 turns into a huge unsigned index and the vector's at()
    // throws, so the test fails instead of reading a wrong line.
    const Line& at(const std::string& text) const { return lines.at(static_cast<size_t>(index(text))); }
    // The lines from the first one starting with Prefix on, Count of them.
    std::vector<std::string> from(const std::string& text, size_t count) const {
        std::vector<std::string> out;
        for (size_t i = static_cast<size_t>(std::max(index(text), 0)); i < lines.size() && out.size() < count; ++i)
            out.push_back(lines[i].Text);
        return out;
    }
};

// Appends each page's lines in turn and numbers pages from 1, so a block that crosses a page break
// still has consecutive indexes.
Details detailsOf(const ReportDocument& doc) {
    Details d;
    for (size_t p = 0; p < doc.Pages.size(); ++p)
        for (const Line& line : linesOf(doc.Pages[p])) {
            d.lines.push_back(line);
            d.page.push_back(static_cast<int>(p) + 1);
        }
    return d;
}

// Holds the fixture for as long as a test needs its model. Each run builds a new report form, so
// edits made to the model between two runs show up in the second.
struct ConstructionsReport {
    zortest::ReportFixture fixture = zortest::MakeReportFixture("constructions");
    TDesignVariation& dv() { return *fixture.Project->Current(); }
    ReportDocument Run() {
        TfrmReportFull report(fixture.Context);
        return report.Execute();
    }
    // Takes every construction out of use, so that a test prints only what it puts in.
    void ClearUse() {
        // A zero area is what keeps a construction out of the print. The items stay in their
        // lists, so a test can still fetch one by index and bring it back by giving it an area.
        // The cast is unchecked and relies on these lists holding constructions only.
        for (auto& list : dv().ConstructionLists)
            for (TBunObject* item : list->Items()) static_cast<TConstruction*>(item)->coAreaInUse = 0;
    }
};

// A template because each construction type has its own list class. Layers count from 1 and all
// get material 4, with a thickness of ten times their number: three layers are 10, 20 and 30 mm. A
// caller that needs fields of a derived construction has to cast the result.
template <typename List>
TConstruction* addConstruction(List* list, const std::string& name, float area, int layers) {
    auto* c = static_cast<TConstruction*>(list->Add(list->NewItem(true)));
    c->boName = name;
    c->coAreaInUse = area;
    for (int n = 1; n <= layers; ++n) c->InsertLayer(n, 4, 10 * n);
    return c;
}

}  // namespace

TEST(ConstructionDetails, FixtureMatchesItsGoldenDump) {
    ConstructionsReport r;
    const ReportDocument doc = r.Run();
    zortest::ExpectGolden(DumpDocument(doc), kSource + "/golden/constructions_full_dump.txt",
                          "the constructions report");
}

TEST(ConstructionDetails, PrintsEachTypesRowsAsTheModelHoldsThem) {
    ConstructionsReport r;
    const Details d = detailsOf(r.Run());
    // Each line is looked up on its own, so the order here is for reading only. The first timber
    // fraction matches studs and dwangs less their overlap: 35/600 + 35/1350 - (35/600 × 35/1350)
    // = 0.08274691. The steel one is 1.2/900, with the extra digits of a float printed at double
    // precision.
    const std::vector<std::string> expected = {
        "Construction details: External Walls",
        "Description: | Brick veneer, timber frame, R2.0 batts",
        "External colour: | Medium | Internal colour: | White | Area: | 96.4 m²",
        "External absorptance (%): | 60 | Internal absorptance (%): | 30",
        "Layer | Material | Thickness (mm)",
        "3 | Glass fibre batts R2.0 | 90",
        // The first bridging table of a wall: stud labels, two blanks in "Bridge material  1".
        "Bridge material  1 | Bridged | Stud depth | Stud width | Stud spacing | Flange width | Dwang depth | Dwang "
        "width | Dwang spacing | Flange width | Fraction 1",
        "layer | (mm) | (mm) | (mm) | (mm) | (mm) | (mm) | (mm) | (mm)",
        "Timber (pine) | 3 | 90 | 35 | 600 | 0 | 90 | 35 | 1350 | 0 | 0.0827469135802469",
        "Frame type for fixing data | Layer no. | Fixing material | Cross section area | No. per m²",
        "(mm²)",
        "Warm | 3 | Galvanised steel screw | 12.5 | 8",
        // A colour named "Not Specified" has no absorptance.
        "External colour: | Not Specified | Internal colour: | Cream | Area: | 18.3 m²",
        "External absorptance (%): | Not Specified | Internal absorptance (%): | 40",
        "Bridge material  2 | Bridged | Stud depth | Stud width | Stud spacing | Flange width | Dwang depth | Dwang "
        "width | Dwang spacing | Flange width | Fraction 2",
        // The second bridge's depths are the first's; its flange widths print 0.
        "Steel | 2 | 90 | 1.2 | 900 | 0 | 90 | 0 | 0 | 0 | 0.00133333338631524",
        "Hybrid/Cold | 2 | Galvanised steel screw | 4.8 | 12",
        // Windows: library name, version and expiry, NFRC values, frame, fraction, remarks.
        "Construction details: Windows",
        "Manufacturer: | Acme Windows Pty Ltd",
        "Version: | 2601 | Expiry Date: | 31/12/2027",
        "System U-value (NFRC): | 6.50 | SHGC (NFRC): | 0.70 | Area: | 14.4 m²",
        "Frame type: | Aluminium | Frame colour: | Silver Anodised",
        "Frame fraction (%): | 25 | Frame absorptance (%): | 35",
        "Remarks: | ACM-001-01 is an obsolete window",
        "Frame type: | Custom | Frame colour: | Not Specified",
        "Frame fraction (%): | 25 | Frame absorptance (%): | Not Specified",
        "1 | Clear glass 3mm | 3",
        "Construction details: External Doors",
        "Construction details: Floor/Ceilings",
        "Top colour: | Cream | Bottom colour: | Not Specified | Area: | 112.0 m²",
        "Top absorptance (%): | 40 | Bottom absorptance (%): | Not Specified",
        // An internal wall's colour index 0.
        "Construction details: Internal Walls",
        "First colour: | Not Specified | Last colour: | Off White | Area: | 42.0 m²",
        "First absorptance (%): | Not Specified | Last absorptance (%): | 30",
        "Construction details: Roofs",
        "Bridge material  1 | Bridged | Rafter depth | Rafter width | Rafter spacing | Flange width | Dwang depth | "
        "Dwang width | Dwang spacing | Flange width | Fraction 1",
        "Construction details: Skylights",
        "Frame type: | Timber curb | Area: | 0.4 m²",
        "Frame fraction (%): | 15",
        "Construction details: Roof Windows",
        "Manufacturer: | Skyco Roof Windows",
        "Frame fraction (%): | 30 | Frame absorptance (%): | 25",
    };
    for (const std::string& line : expected) EXPECT_TRUE(d.has(line)) << line;
    // Out of use: nothing; the roof window has no remarks row whatever its status.
    EXPECT_FALSE(d.has("Description: | Weatherboard, out of use"));
    // The remarks must come directly after the first window's frame row. If both lines were
    // missing, -1 would be compared with 0, so the check cannot pass by accident.
    EXPECT_EQ(d.index("Remarks: | ACM-001-01 is an obsolete window"),
              d.index("Frame fraction (%): | 25 | Frame absorptance (%): | 35") + 1);
}

TEST(ConstructionDetails, OldConstructionsPrintTheirLayerWordsWithoutBridging) {
    ConstructionsReport r;
    const Details d = detailsOf(r.Run());
    // boExtCode 1: the words' layers, and no bridging table although its layer objects could say so.
    const std::vector<std::string> expected = {"Description: | Plasterboard ceiling, R3.5 batts (1998)",
                                               "Top colour: | White | Bottom colour: | Not Specified | Area: | 108.5 m²",
                                               "Top absorptance (%): | 25 | Bottom absorptance (%): | Not Specified",
                                               "Layer | Material | Thickness (mm)",
                                               "1 | Plasterboard 10mm | 10",
                                               "2 | Glass fibre batts R2.0 | 175"};
    // Compares consecutive lines, so an extra or missing row inside the block fails, which
    // separate lookups would not notice.
    EXPECT_EQ(d.from("Description: | Plasterboard ceiling, R3.5 batts (1998)", expected.size()), expected);
}

TEST(ConstructionDetails, FramingCellsFollowTheDimensionsNotOnlyTheEditorsFlag) {
    ConstructionsReport r;
    // The internal wall's studs were bridged by a fraction alone: eight empty cells.
    TConstruction* partition = r.dv().InternalWallConstructions()->GetConstruction(0);
    // Cells without a dimension draw no text, so the joined line shrinks to material, layer and
    // fraction.
    EXPECT_TRUE(detailsOf(r.Run()).has("Timber (pine) | 2 | 0.1"));
    // Dimensions there but no flag (a reopened project): they are printed.
    partition->Layer(2)->Bridging1 = {600, 90, 35, 0, 0, 0, 0, 0};
    // The dimensions are stored as spacing, depth, width but printed as depth, width, spacing, so
    // {600, 90, 35} reads 90 | 35 | 600. Once some are present, the zero ones print as 0. The
    // fraction stays at the stored 0.1 although 35/600 would give about 0.058: it is not worked
    // out again from the dimensions.
    EXPECT_TRUE(detailsOf(r.Run()).has("Timber (pine) | 2 | 90 | 35 | 600 | 0 | 0 | 0 | 0 | 0 | 0.1"));
}

TEST(ConstructionDetails, ReopenedProjectPrintsItsStudDimensions) {
    ConstructionsReport r;
    const std::string row = "Timber (pine) | 3 | 90 | 35 | 600 | 0 | 90 | 35 | 1350 | 0 | 0.0827469135802469";
    // Confirms the row before saving, so that a later failure points to the round trip through the
    // file.
    ASSERT_TRUE(detailsOf(r.Run()).has(row));
    const std::string file = ::testing::TempDir() + "constructions_report.PRO";
    SaveProjectFile(*r.fixture.Project, file);
    std::unique_ptr<TProject> reopened = OpenProjectFile(file);
    ASSERT_TRUE(reopened);
    TDesignVariation& dv = *reopened->Current();
    TConstruction* wall = dv.ExternalWallConstructions()->GetConstruction(0);
    EXPECT_TRUE(wall->Layer(3)->WorkingFlag1) << "read back from the stored stud dimensions";
    wall->coAreaInUse = 96.4f;  // worked out for a report, not read from the file
    // The context now points into the reopened project, so the run below must happen while that
    // project is alive. The helper's own dv() still returns the original variation.
    r.fixture.Context.DV = &dv;
    EXPECT_TRUE(detailsOf(r.Run()).has(row));
}

TEST(ConstructionDetails, EdgeCases) {
    struct Case {
        const char* name;
        std::function<void(TDesignVariation&)> build;
        std::function<void(const Details&)> check;
    };
    const std::string longName =
        "Double brick cavity wall with polystyrene board insulation in the cavity and a rendered external "
        "face finished in a textured acrylic coating, internally lined with plasterboard on furring channels "
        "and painted in a low sheen acrylic";
    ASSERT_GT(longName.size(), 200u);
    // Each case pairs a change to the model with a check of the printed lines. The lambdas that
    // capture by reference use the long name above, which outlives the loop that calls them.
    const std::vector<Case> cases = {
        {"walls out of use, windows in use: the windows group comes first",
         [](TDesignVariation& dv) { dv.WindowConstructions()->GetConstruction(0)->coAreaInUse = 2; },
         [](const Details& d) {
             const int first = d.index("Construction details: Windows");
             ASSERT_GE(first, 0);
             EXPECT_FALSE(d.has("Construction details: External Walls"));
             // No construction heading of another type may precede the windows, so a group without
             // constructions in use leaves no empty heading behind.
             for (int i = 0; i < first; ++i) EXPECT_EQ(d.lines[static_cast<size_t>(i)].Text.find("Construction details"), std::string::npos);
         }},
        {"a long description on three lines, cut near 80 and 92 characters",
         [&](TDesignVariation& dv) { addConstruction(dv.ExternalWallConstructions(), longName, 10, 1); },
         [&](const Details& d) {
             // Lines break at blanks. The first holds 78 characters, and "rendered" would take it
             // to 87, past 80; the second holds 84, and "plasterboard" would take it to 97, past
             // 92.
             const std::vector<std::string> lines = d.from("Description: | Double brick cavity wall with polystyrene board insulation in the cavity and a", 3);
             ASSERT_EQ(lines.size(), 3u);
             EXPECT_EQ(lines[1], "rendered external face finished in a textured acrylic coating, internally lined with");
             EXPECT_EQ(lines[2], "plasterboard on furring channels and painted in a low sheen acrylic");
         }},
        {"an unbridged construction with a warm frame prints no fixing table",
         [](TDesignVariation& dv) { addConstruction(dv.ExternalWallConstructions(), "Unbridged", 10, 2)->coFrameType = 1; },
         [](const Details& d) {
             // Shows that the construction was printed at all; without this the two absence checks
             // would also pass on an empty report.
             EXPECT_TRUE(d.has("Description: | Unbridged"));
             EXPECT_FALSE(d.has("Frame type for fixing data | Layer no. | Fixing material | Cross section area | No. per m²"));
             EXPECT_FALSE(d.has("layer | (mm) | (mm) | (mm) | (mm) | (mm) | (mm) | (mm) | (mm)"));
         }},
        {"after a bridged construction the next one of the group prints at 6 pt",
         [](TDesignVariation& dv) {
             // This wall has bridging tables, and the smaller size they leave behind carries over
             // to the next wall. The roof added below shows that a new group starts at 10 pt
             // again.
             dv.ExternalWallConstructions()->GetConstruction(0)->coAreaInUse = 20;
             addConstruction(dv.ExternalWallConstructions(), "After the tables", 10, 1);
             addConstruction(dv.RoofConstructions(), "Next group", 10, 1);
         },
         [](const Details& d) {
             EXPECT_EQ(d.at("Description: | Brick veneer, timber frame, R2.0 batts").Size, 10);
             EXPECT_EQ(d.at("Description: | After the tables").Size, 6);
             EXPECT_EQ(d.at("Description: | Next group").Size, 10);
         }},
        {"indexes outside their lists print empty names and absorptances as integers",
         [](TDesignVariation& dv) {
             auto* c = static_cast<TCnsExternal*>(addConstruction(dv.ExternalWallConstructions(), "Old colours", 10, 1));
             c->ecColourExternal = 99, c->ecAbsorptanceExternal = 55, c->ecColourInternal = -3;
             c->ecAbsorptanceInternal = 20;
             // The material index is held both by the construction and by its layer object, so
             // both are put out of range.
             c->LayerMaterial(1) = 12345;
             c->Layer(1)->clMaterial = 12345;
         },
         [](const Details& d) {
             // An index outside the colour list leaves its cell out, unlike a colour named "Not
             // Specified", whose name is printed. The absorptances below still print as set.
             EXPECT_TRUE(d.has("External colour: | Internal colour: | Area: | 10.0 m²"));
             EXPECT_TRUE(d.has("External absorptance (%): | 55 | Internal absorptance (%): | 20"));
             EXPECT_TRUE(d.has("1 | 10"));  // material 12345: an empty cell
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConstructionsReport r;
        // Must come before the case's build step, or it would zero the areas that step sets. A
        // fresh fixture for each case keeps one case's changes out of the next.
        r.ClearUse();
        c.build(r.dv());
        // A failed ASSERT inside a check leaves only that lambda, so the remaining cases still
        // run, and the trace above names the case that failed.
        c.check(detailsOf(r.Run()));
    }
}

TEST(ConstructionDetails, GroupsBreakPagesWhereTheLinesLeftRunOut) {
    ConstructionsReport r;
    r.ClearUse();
    // The layer counts run 2, 3, 4, 1 and repeat, so the blocks differ in height and meet the page
    // end at different points.
    for (int i = 1; i <= 12; ++i)
        addConstruction(r.dv().ExternalWallConstructions(), "Wall " + std::to_string(i), 10, 1 + i % 4);
    const ReportDocument doc = r.Run();
    const Details d = detailsOf(doc);
    // Each wall stays on one page: its block starts on the page that ends it.
    for (int i = 1; i <= 12; ++i) {
        const int start = d.index("Description: | Wall " + std::to_string(i));
        ASSERT_GE(start, 0) << i;
        const int layers = 1 + i % 4;
        // A block is the description, colours, absorptances and layer heading, then one line per
        // layer. Its last line is therefore start + 3 + layers: Wall 1 has two layers and ends at
        // start + 5.
        EXPECT_EQ(d.page[static_cast<size_t>(start)], d.page[static_cast<size_t>(start + 3 + layers)]) << i;
    }
    // Proves that the walls really spread over more than one page; on a single page the loop above
    // would pass without testing a break.
    EXPECT_GT(d.page[static_cast<size_t>(d.index("Description: | Wall 12"))], d.page[static_cast<size_t>(d.index("Description: | Wall 1"))]);
}
