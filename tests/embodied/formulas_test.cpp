// The embodied-CO2 quantity formulas and the assumption notes.
#include <gtest/gtest.h>

#include <cmath>

#include "embodied/embodiedconstants.h"
#include "objects/objectstream.h"
#include "platform/errors.h"
#include "tempdir.h"

using namespace zor;

namespace {

// Checks the embodied quantity formulas against hand-worked figures, and the notes loader against
// files built in memory. The formulas return their results through reference parameters, so
// several tests seed these with -1 or leave the previous call's results in them, which shows that
// a zero was really written. NotesFile builds the bytes that the last test stores in a temporary
// folder, whole, cut short or with a false length.
struct StumpCase {
    const char* what;
    bool heavy;
    float length, width, spacing;
    int stumps;
};

TEST(EmbodiedFormulas, StumpsRoundHalvesToEven) {
    const StumpCase cases[] = {
        {"heavy walls: 6/1.6 - 1 = 2.75 gives 3 a side", true, 6, 6, 1.6f, 9},
        {"light walls: 6/1.6 + 1 = 4.75 gives 5 a side", false, 6, 6, 1.6f, 25},
        {"7/2 - 1 = 2.5 gives 2, 9/2 - 1 = 3.5 gives 4", true, 9, 7, 2, 8},
        {"spacing 0", false, 6, 6, 0, 0},
        {"negative spacing", true, 6, 6, -1, 0},
    };
    for (const StumpCase& c : cases) {
        SCOPED_TRACE(c.what);
        int n = -1;
        float volume = -1;
        // 600 mm is taken as 0.6 m, so one stump has 0.6 × 0.01 = 0.006 and the 9 of the first
        // case 0.054. A spacing of 0 or less must give zero for both results.
        CalcEmbodiedStumps(c.heavy, c.length, c.width, c.spacing, 0.01f, 600, n, volume);
        EXPECT_EQ(n, c.stumps);
        EXPECT_NEAR(volume, 0.6 * 0.01 * c.stumps, 1e-7);
    }
}

TEST(EmbodiedFormulas, FootingsAndSlabBeams) {
    float pads = 0, strip = 0;
    CalcEmbodiedFootings(9, true, 0.032f, 0.15f, 24, pads, strip);
    EXPECT_NEAR(pads, 0.288, 1e-6);
    EXPECT_NEAR(strip, 3.6, 1e-6);
    // strip still holds 3.6 from the call above, so a false flag has to write the zero, not just
    // skip the sum.
    CalcEmbodiedFootings(9, false, 0.032f, 0.15f, 24, pads, strip);
    EXPECT_EQ(strip, 0);

    float edge = 0, length = -1, internal = -1;
    // 10/5 - 1 = 1 beam across the 6 m width; 6/5 - 1 = 0.2 gives none along the length.
    CalcEmbodiedSlabBeams(true, 0.09f, 10, 6, 32, 5, 0.09f, edge, length, internal);
    EXPECT_NEAR(edge, 2.88, 1e-6);
    EXPECT_FLOAT_EQ(length, 6);
    EXPECT_NEAR(internal, 0.54, 1e-6);
    for (const auto& [beams, spacing] : {std::pair{true, 0.0f}, std::pair{false, 5.0f}}) {
        CalcEmbodiedSlabBeams(beams, 0.09f, 10, 6, 32, spacing, 0.09f, edge, length, internal);
        EXPECT_EQ(length, 0);
        EXPECT_EQ(internal, 0);
    }
}

TEST(EmbodiedFormulas, DoorVolumes) {
    float leaf = 0, quantity = 0, hardwood = 0, softboard = 0, cardboard = 0;
    CalcEmbodiedDoorVolumes(3, false, 2040, 820, 35, leaf, quantity, hardwood, softboard, cardboard);
    // The three parts of a hollow door fill its leaf: 0.00448448 + 0.0100368 + 0.04402672 =
    // 0.058548, which is 2.04 × 0.82 × 0.035. The softboard takes 6 mm of the 35 mm thickness.
    EXPECT_NEAR(hardwood, 0.00448448, 1e-8);
    EXPECT_NEAR(softboard, 0.0100368, 1e-8);
    EXPECT_NEAR(cardboard, 0.04402672, 1e-7);
    EXPECT_NEAR(leaf, 0.058548, 1e-7);
    EXPECT_NEAR(quantity, 3 * 0.058548, 1e-6);

    // The part volumes still hold the hollow door's figures here, and a solid door must clear
    // them.
    CalcEmbodiedDoorVolumes(2, true, 2040, 820, 35, leaf, quantity, hardwood, softboard, cardboard);
    EXPECT_NEAR(leaf, 2.04 * 0.82 * 0.035, 1e-7);
    EXPECT_NEAR(quantity, 2 * leaf, 1e-7);
    EXPECT_EQ(hardwood + softboard + cardboard, 0);
}

TEST(EmbodiedFormulas, StaircaseAndFraming) {
    float rise = 0, run = 0, quantity = 0;
    CalcEmbodiedStaircase(2.4f, 1, 25, 285, 20, 20, rise, run, quantity);
    EXPECT_NEAR(rise, 2.65, 1e-6);
    EXPECT_NEAR(run, 5.83, 1e-5);
    // Two stringers, 25 mm thick and 285 mm deep, follow the slope, whose length is the hypotenuse
    // of rise and run.
    const double stringers = 2 * 0.025 * std::sqrt(2.65 * 2.65 + 5.83 * 5.83) * 0.285;
    EXPECT_NEAR(quantity, 0.02 * 2.65 + 0.02 * 5.83 + stringers, 1e-6);

    using Formula = void (*)(float, float, float, float&);
    // The three formulas share one rule, with the second argument as a percentage: 50 × 80 / 100 ×
    // 0.00988 = 0.3952.
    for (Formula f : {&CalcRoofFramingQuantity, &CalcFloorFramingQuantity, &CalcWallFramingQuantity}) {
        float q = -1;
        f(50, 0, 0.00988f, q);
        EXPECT_EQ(q, 0);
        f(50, 80, 0.00988f, q);
        EXPECT_NEAR(q, 0.8 * 0.00988 * 50, 1e-6);
    }
}

TEST(EmbodiedFormulas, NameTablesKeepTheirSpellings) {
    EXPECT_STREQ(gEmbodiedFloorLevelNames[8], "Eigth floor");
    EXPECT_STREQ(gEmbodiedInputTypeNames[eitOther], "Other - miscellaneous");
    EXPECT_EQ(StumpMaterialName(emsBrick), "Brickwork: generic extruded clay brick (typical density)");
    EXPECT_EQ(FramingMaterialName(emfrSteel), "Steel");
    // An index outside the table gives an empty name.
    EXPECT_EQ(FramingMaterialName(5), "");
}

// The length is written as given, not taken from the text, so that a test can store negative or
// false lengths.
std::string NotesFile(const std::vector<std::pair<int, std::string>>& lines) {
    MemoryStream s;
    s.WriteInt32(static_cast<std::int32_t>(lines.size()));
    for (const auto& [length, text] : lines) {
        s.WriteInt32(length);
        s.Write(text.data(), text.size());
    }
    return s.BytesAsString();
}

TEST(EmbodiedFormulas, AssumptionNotes) {
    zortest::TempDir dir;
    std::vector<std::string> lines = {"stale"};
    LoadEmbodiedAssumptions(dir.path() + "missing.dat", lines);
    EXPECT_EQ(lines, std::vector<std::string>{"No assumptions"});

    // A length of 0 or less is an empty line; text is Windows-1252.
    const std::string bytes = NotesFile({{5, "First"}, {0, ""}, {-3, ""}, {4, "1 m\xB3"}});
    LoadEmbodiedAssumptions(dir.file("notes.dat", bytes), lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"First", "", "", "1 m³"}));

    // Every cut of the file is a stream error, with no half-read notes shown.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        lines = {"stale"};
        EXPECT_THROW(LoadEmbodiedAssumptions(dir.file("cut.dat", bytes.substr(0, n)), lines), StreamError) << n;
        EXPECT_TRUE(lines.empty());
    }
    // The entry claims 2^30 bytes with a single one behind it, which must end as a stream error
    // too.
    EXPECT_THROW(LoadEmbodiedAssumptions(dir.file("huge.dat", NotesFile({{1 << 30, "x"}})), lines), StreamError);
}

}  // namespace
