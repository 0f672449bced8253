// The layer checks of the construction editors: the grid check over the cells' texts, the check of
// the layer objects with the totals it works out, and the bridging marks of a reopened project.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "building/designvariation.h"
#include "building/project.h"
#include "config/configuration.h"
#include "constructions/layerchecks.h"
#include "constructions/opaqueconstruction.h"
#include "platform/paths.h"
#include "platform/toolkit.h"
#include "platform/userinterface.h"
#include "testlibrary.h"

using namespace zor;
using namespace zortest;

namespace {

using Lines = std::vector<std::string>;

// Numbers of two extra materials that SetUp adds to the test library; the tests refer to them by
// number in layers and by name in grid rows.
constexpr int Insulation = 120;
constexpr int Vented = 121;

// Fixture for both checks. It extends the test library with materials that trigger special rules,
// records message boxes instead of showing them, and counts how often the checker reports a
// changed construction.
class LayerChecksTest : public ConstructionTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, because the materials below are added to the library
        // that is current after it.
        ConstructionTest::SetUp();
        AddMaterial(*MaterialLibrary(), 902, "Ground contact", 0, 0, false);
        AddMaterial(*MaterialLibrary(), Insulation, kInsulationPleaseSpecify, 25.0f);
        AddMaterial(*MaterialLibrary(), Vented, "Ventilated cavity", 0.09f, 0, false)->mtVentilated = true;
        SetUserInterface(&ui.ui);
        // ListLayerErrors does no checking while this handler is empty, so a fixture without it
        // would make the tests that expect error lines fail.
        checker.ConstructionChanged = [this] { ++changed; };
    }

    // A one-row grid: material, thickness, and optionally the bridging cells.
    static LayerRowText Row(const std::string& material, const std::string& thickness, bool bridged = false,
                            const std::string& b1 = "", const std::string& f1 = "", const std::string& b2 = "",
                            const std::string& f2 = "") {
        // The leading "1" is the layer number that appears in the messages. Tests with several
        // rows overwrite it when the number matters.
        return {"1", material, thickness, bridged, b1, f1, b2, f2};
    }

    std::unique_ptr<TCnsExternal> Wall(int material, int thickness) {
        auto wall = TCnsExternal::make(nullptr, true);
        wall->boName = "Wall";
        wall->ConstructionType = ctExternalWall;
        SetLayer(*wall, 1, material, thickness);
        return wall;
    }

    ScopedRecordingUI ui;
    LayerChecker checker;
    int changed = 0;
};

// ---- the grid check ----

struct RowCase {
    // Printed when a case fails, since the loop runs all cases through the same assertion line.
    const char* what;
    LayerRowText row;
    Lines expected;  // without the construction's name; empty: the row passes
};

// Pairs of neighbouring values pin the limits: 999 passes and 1000 fails, while ground fill may go
// up to 10000. -99 is let through as a special value although -98 counts as negative. The bridging
// rules also look at rows that are not ticked, as the cases with a lone material 2 or a zero
// fraction show.
TEST_F(LayerChecksTest, GridRowsPassOrFailRuleByRule) {
    const std::string timber = "Timber (Softwood)";
    const std::vector<RowCase> cases = {
        {"999 mm", Row("Board", "999"), {}},
        {"1000 mm", Row("Board", "1000"), {"Layer 1)  has a material thickness exceeding the maximum allowed of 999"}},
        {"ground fill 10000 mm", Row("Ground fill", "10000"), {}},
        {"ground fill 10001 mm",
         Row("Ground fill", "10001"),
         {"Layer 1)  has a material thickness exceeding the maximum allowed of 10000"}},
        {"-99 mm", Row("Board", "-99"), {}},
        {"-98 mm", Row("Board", "-98"), {"Layer 1)  has negative material thickness"}},
        {"ground contact at 0", Row("Ground contact", "0"), {}},
        {"ground contact empty", Row("Ground contact", ""), {}},
        {"board at 0", Row("Board", "0.0"), {"Layer 1: Board has zero (0) material thickness"}},
        {"decimal thickness", Row("Board", "12.5"), {"Layer 1: Board has an invalid material thickness"}},
        {"unknown material", Row("Plaster of Paris", "10"), {"Layer 1 has no material type"}},
        {"ticked without bridge material",
         Row("Batt", "90", true),
         {"Layer 1 is bridged but has no bridging material specified"}},
        {"ticked with None only",
         Row("Batt", "90", true, "None", "0.0750"),
         {"Layer 1 is bridged but has no bridging material specified"}},
        {"ticked with both None",
         Row("Batt", "90", true, "None", "0.0000", "None", "0.0000"),
         {"Layer 1 is bridged but has no bridging material specified"}},
        {"ticked with studs", Row("Batt", "90", true, timber, "0.0750"), {}},
        {"material 2 None with a fraction",
         Row("Batt", "90", true, timber, "0.0750", "None", "0.1000"),
         {"Layer 1 is bridged with no bridging material 2 specified but has a non-zero fraction"}},
        {"material 2 None without a fraction", Row("Batt", "90", true, timber, "0.0750", "None", "0.0000"), {}},
        {"material 2 without 1, unticked",
         Row("Batt", "90", false, "", "", timber, "0.0750"),
         {"Layer 1 has a bridge material 2 but no bridge material 1. If there is only one bridging material, enter "
          "it as material 1"}},
        {"material 1 with a zero fraction, unticked",
         Row("Batt", "90", false, timber, "0.0000"),
         {"Layer 1 (Timber (Softwood)) is bridged but has a zero fraction"}},
        {"both, material 1 at zero",
         Row("Batt", "90", true, timber, "", "Steel", "0.0100"),
         {"Layer 1 (Timber (Softwood)) is bridged but has a zero fraction"}},
        {"both, material 2 at zero",
         Row("Batt", "90", true, timber, "0.0750", "Steel", "0.0000"),
         {"Layer 1 (Steel) is bridged but has a zero fraction"}},
        {"both with fractions", Row("Batt", "90", true, timber, "0.0750", "Steel", "0.0100"), {}},
    };
    for (const RowCase& c : cases) {
        Lines expected;
        // The construction's name heads the list when there is at least one error. A passing row
        // must give a completely empty list, so the name is not expected on its own.
        if (!c.expected.empty()) {
            expected.push_back("Wall");
            expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        }
        EXPECT_EQ(LayerRowErrors("Wall", {c.row}), expected) << c.what;
    }
}

TEST_F(LayerChecksTest, GridNamesEachRowAndSaysInsulationOnce) {
    std::vector<LayerRowText> rows = {Row(kInsulationPleaseSpecify, "90"), Row("Board", "0"),
                                      Row(kInsulationPleaseSpecify, "90"), Row("Board", "1000"), Row("", ""),
                                      Row("Nothing", "5")};  // not read: after the empty row
    // The fifth row gets no layer number, as an unused grid row has none, and reading stops there.
    // Otherwise the sixth row, whose material is unknown, would add a "has no material type" line.
    // Rows 1 and 3 share one insulation line that carries no layer number.
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].LayerNumber = i == 4 ? "" : std::to_string(i + 1);
    EXPECT_EQ(LayerRowErrors("Wall", rows),
              (Lines{"Wall", "Invalid material (Insulation - please specify) selected",
                     "Layer 2: Board has zero (0) material thickness",
                     "Layer 4)  has a material thickness exceeding the maximum allowed of 999"}));
}

// CheckLayers answers true when it found errors, so false means the rows may be saved. Without a
// construction it also answers false, even for a row that would fail. Error lines are joined with
// carriage returns into one message, and that box appears although ShowErrors is off; the flag
// belongs to the check of the layer objects.
TEST_F(LayerChecksTest, GridCheckShowsOneBoxAndRefuses) {
    auto wall = Wall(Board, 10);
    EXPECT_FALSE(checker.CheckLayers(wall.get(), {Row("Board", "10")}));
    EXPECT_TRUE(ui.ui.messages.empty());
    EXPECT_FALSE(checker.CheckLayers(nullptr, {Row("Board", "12.5")}));

    EXPECT_TRUE(checker.CheckLayers(wall.get(), {Row("Board", "12.5"), Row("Board", "-98")}));
    ASSERT_EQ(ui.ui.messages.size(), 1u);
    EXPECT_EQ(ui.ui.messages[0].message,
              "Wall\rLayer 1: Board has an invalid material thickness\rLayer 2)  has negative material thickness");
    EXPECT_EQ(ui.ui.messages[0].type, MsgDlgType::Error);
    EXPECT_EQ(ui.ui.messages[0].buttons, mbOK);
    EXPECT_FALSE(checker.ShowErrors);
}

TEST_F(LayerChecksTest, RowsOfAConstructionPassTheGridCheck) {
    auto wall = Wall(Cladding, 20);
    SetLayer(*wall, 2, Batt, 90);
    TConstructionLayer& l = *wall->Layer(2);
    l.clBridged = true;
    l.clBridgeMaterial1 = Timber;
    // No fraction is stored, so the row's text comes from the dimensions: 45 / 600 = 0.075,
    // written with four decimals as "0.0750". The grid check needs that text to be non-zero for a
    // ticked row.
    l.Bridging1 = {600, 90, 45, 0, 0, 0, 0, 0};
    const std::vector<LayerRowText> rows = LayerRowsOf(*wall);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].MaterialName, "Batt");
    EXPECT_EQ(rows[1].BridgeMaterial1, "Timber (Softwood)");
    EXPECT_EQ(rows[1].Fraction1, "0.0750");
    EXPECT_TRUE(LayerRowErrors("Wall", rows).empty());
}

// ---- the check of the layer objects ----

struct LayerCase {
    const char* what;
    // A function rather than ready data, because each case changes a wall that the loop builds
    // afresh.
    std::function<void(TConstruction&)> setUp;  // on a wall of one batt layer of 90 mm
    Lines expected;
};

TEST_F(LayerChecksTest, LayerObjectsPassOrFailRuleByRule) {
    // Builds a case's set-up from two materials with their fractions. The default depth of 90
    // keeps the stud depth rule quiet, so cases that are about something else report a single
    // error.
    auto bridge = [](int m1, double f1, int m2 = 0, double f2 = 0, bool ticked = true, float depth = 90) {
        // The values are captured by copy because the returned function runs later, when the
        // parameters of the outer call no longer exist.
        return [=](TConstruction& c) {
            TConstructionLayer& l = *c.Layer(1);
            l.clBridged = ticked;
            l.clBridgeMaterial1 = m1;
            l.clBridgeMaterial2 = m2;
            l.StoredFraction1 = f1;
            l.StoredFraction2 = f2;
            l.Bridging1.StudDepth = depth;
        };
    };
    auto thickness = [this](int material, int t) {
        return [=](TConstruction& c) { SetLayer(c, 1, material, t); };
    };
    // The object check differs from the grid check in places. Material 2 given as None with a
    // fraction is accepted when the layer is not ticked. Stud depth is tested here and not in the
    // grid, and it counts for an unticked layer too once both materials are set. That last case
    // also has a zero first fraction, yet the depth line is the only one reported.
    const std::vector<LayerCase> cases = {
        {"999 mm", thickness(Batt, 999), {}},
        {"1000 mm", thickness(Batt, 1000), {"Error: Layer 1 has a material thickness exceeding the maximum allowed of 999"}},
        {"ground fill 10000", thickness(44, 10000), {}},
        {"ground fill 10001",
         thickness(44, 10001),
         {"Error: Layer 1 has a material thickness exceeding the maximum allowed of 10000"}},
        {"-99", thickness(Batt, -99), {}},
        {"-98", thickness(Batt, -98), {"Error: Layer 1 has negative material thickness"}},
        {"902 at 0", thickness(902, 0), {}},
        {"batt at 0", thickness(Batt, 0), {"Error: Layer1) has zero (0) material thickness"}},
        {"no material", thickness(-1, 10), {"Error: Layer 1 has no material type"}},
        {"ticked without material", bridge(0, 0), {"Error: Layer 1 is bridged but has no bridging material specified"}},
        {"ticked with None", bridge(NoneMaterial, 0.1), {"Error: Layer 1 is bridged but has no bridging material specified"}},
        {"ticked with studs", bridge(Timber, 0.075), {}},
        {"material 2 None with a fraction",
         bridge(Timber, 0.075, NoneMaterial, 0.1),
         {"Error: Layer 1 is bridged but bridging material 2 is specified as None and has a non-zero fraction"}},
        {"material 2 None, unticked", bridge(Timber, 0.075, NoneMaterial, 0.1, false), {}},
        {"material 2 without 1, unticked",
         bridge(0, 0, Timber, 0.075, false),
         {"Error: Layer 1 has a bridge material 2 but no bridge material 1. If there is only one bridging material, "
          "enter it as material 1"}},
        {"studs without depth",
         bridge(Timber, 0.075, 0, 0, true, 0),
         {"Error: Layer 1 is bridged but has zero stud depth (f)"}},
        {"two materials without depth",
         bridge(Timber, 0, Steel, 0.01, false, 0),
         {"Error: Layer 1 is bridged but has zero stud depth (f)"}},
        {"two materials with depth", bridge(Timber, 0.075, Steel, 0.01), {}},
    };
    for (const LayerCase& c : cases) {
        auto wall = Wall(Batt, 90);
        c.setUp(*wall);
        Lines expected;
        if (!c.expected.empty()) {
            expected.push_back("Wall");
            expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        }
        EXPECT_EQ(checker.ListLayerErrors(wall.get()), expected) << c.what;
        // Totals are filled exactly when the construction passes. After any error they must be
        // empty, so figures from the previously checked wall cannot remain beside the error list.
        EXPECT_EQ(checker.Totals.Empty(), !expected.empty()) << c.what;
    }
    EXPECT_TRUE(ui.ui.messages.empty()) << "nothing is shown while the show-errors flag is off";
}

// The check changes the layers it is given: the second set's stud depth goes from 35 to 90 and its
// noggings depth from 0 to 70, both taken from the first set. Code that calls it must not treat it
// as read-only.
TEST_F(LayerChecksTest, SecondSetTakesTheFirstSetsDepths) {
    auto wall = Wall(Batt, 90);
    TConstructionLayer& l = *wall->Layer(1);
    l.clBridged = true;
    l.clBridgeMaterial1 = Timber;
    l.clBridgeMaterial2 = Steel;
    l.StoredFraction1 = 0.075;
    l.StoredFraction2 = 0.01;
    l.Bridging1.StudDepth = 90;
    l.Bridging1.NoggingsDepth = 70;
    l.Bridging2.StudDepth = 35;
    EXPECT_TRUE(checker.ListLayerErrors(wall.get()).empty());
    EXPECT_EQ(l.Bridging2.StudDepth, 90);
    EXPECT_EQ(l.Bridging2.NoggingsDepth, 70);
}

// Both layers use the unspecified insulation, which is reported once, while the zero thickness is
// reported for its own layer. The changed handler still runs once although the check failed.
TEST_F(LayerChecksTest, ErrorsShowInOneBoxOnlyWithTheFlag) {
    auto wall = Wall(Insulation, 90);
    SetLayer(*wall, 2, Insulation, 0);
    checker.ShowErrors = true;
    const Lines lines = checker.ListLayerErrors(wall.get());
    EXPECT_EQ(lines, (Lines{"Wall", "Invalid material (Insulation - please specify) selected",
                            "Error: Layer2) has zero (0) material thickness"}));
    ASSERT_EQ(ui.ui.messages.size(), 1u);
    EXPECT_EQ(ui.ui.messages[0].message,
              "Wall\rInvalid material (Insulation - please specify) selected\rError: Layer2) has zero (0) material "
              "thickness");
    EXPECT_EQ(changed, 1);
}

// The wall has a zero thickness that would normally be reported. With no handler the check returns
// an empty list and shows nothing, but it still clears the totals left from before, here the
// "1.00".
TEST_F(LayerChecksTest, NothingWithoutTheListsHandler) {
    auto wall = Wall(Batt, 0);
    checker.Totals.RUp = "1.00";
    checker.ConstructionChanged = nullptr;
    checker.ShowErrors = true;
    EXPECT_TRUE(checker.ListLayerErrors(wall.get()).empty());
    EXPECT_TRUE(checker.Totals.Empty());
    EXPECT_TRUE(ui.ui.messages.empty());
}

// A layer adds its thickness in metres times its resistance per metre, for example 0.090 * 25 =
// 2.25. The sum 0.04 + 2.25 + 0.05 + 0.16 gives R 2.50, and U is its reciprocal, 1 / 2.50 = 0.40.
// Up and down agree because these materials have the same resistance both ways.
TEST_F(LayerChecksTest, TotalsOfAPlainWall) {
    auto wall = Wall(Cladding, 20);   // 0.04
    SetLayer(*wall, 2, Batt, 90);     // 2.25
    SetLayer(*wall, 3, Board, 10);    // 0.05, films 0.16: 2.50 in all
    ASSERT_TRUE(checker.ListLayerErrors(wall.get()).empty());
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(checker.Totals.RUp, "2.50");
    EXPECT_EQ(checker.Totals.RDown, "2.50");
    EXPECT_EQ(checker.Totals.UUp, "0.40");
    EXPECT_EQ(checker.Totals.UDown, "0.40");
}

// Cladding, board, a ventilated cavity, batt: the layers outside the cavity and the outside film
// count at 0.55 on an external wall only.
TEST_F(LayerChecksTest, VentilatedLayerOfAnExternalWall) {
    // Shared by both walls so that the construction type is what makes the results differ. The
    // cavity's resistance does not depend on thickness: at 25 mm it still counts as 0.09.
    auto build = [this](TConstruction& c) {
        c.boName = "Vented";
        SetLayer(c, 1, Cladding, 20);  // 0.04
        SetLayer(c, 2, Board, 10);     // 0.05
        SetLayer(c, 3, Vented, 0);     // 0.09, fixed
        SetLayer(c, 4, Batt, 90);      // 2.25
        c.Layer(3)->clThickness = 25;
    };
    auto wall = TCnsExternal::make(nullptr, true);
    wall->ConstructionType = ctExternalWall;
    build(*wall);
    ASSERT_TRUE(checker.ListLayerErrors(wall.get()).empty());
    EXPECT_NEAR(wall->Layer(1)->EffectiveResistance[hfUp], 0.04 * 0.55, 1e-6);
    EXPECT_NEAR(wall->Layer(2)->EffectiveResistance[hfDown], 0.05 * 0.55, 1e-6);
    EXPECT_NEAR(wall->Layer(3)->EffectiveResistance[hfUp], 0.09, 1e-6);
    // In numbers: 0.0495 for the two reduced layers, 0.09 for the cavity, 2.25 for the batt, 0.12
    // for the inside film and 0.022 for the reduced outside film, together 2.5315. The batt lies
    // inside the cavity and keeps its full value.
    const double expected = (0.04 + 0.05) * 0.55 + 0.09 + 2.25 + 0.12 + 0.55 * 0.04;
    for (int x = 0; x < 3; ++x) EXPECT_NEAR(wall->TotalResistance[x], expected, 1e-5);
    EXPECT_EQ(checker.Totals.RUp, FloatToStrDec2(expected));
    EXPECT_EQ(checker.Totals.UDown, FloatToStrDec2(1 / expected));

    // The same layers in an internal wall keep their full values and full films, 2.59 in all,
    // although the cavity is still marked as ventilated.
    auto partition = TCnsDividing::make(nullptr, true);
    partition->ConstructionType = ctInternalWall;
    build(*partition);
    ASSERT_TRUE(checker.ListLayerErrors(partition.get()).empty());
    EXPECT_NEAR(partition->Layer(1)->EffectiveResistance[hfUp], 0.04, 1e-6);
    for (int x = 0; x < 3; ++x) EXPECT_NEAR(partition->TotalResistance[x], 0.04 + 0.05 + 0.09 + 2.25 + 0.16, 1e-5);
}

TEST_F(LayerChecksTest, VentilatedRuleNeedsBothSurfaceFilms) {
    for (int missing : {903, 906}) {
        // The library is replaced in each round so that one film is missing at a time. The
        // ventilated material has to be added again because it went with the old library.
        SetMaterialLibrary(TestLibrary());
        AddMaterial(*MaterialLibrary(), Vented, "Ventilated cavity", 0.09f, 0, false)->mtVentilated = true;
        // Deletion works by boCode while the films are known by their mtIndex, hence the lookup
        // first.
        MaterialLibrary()->DeleteByBoCode(MaterialLibrary()->getByMtIndex(missing)->boCode);
        auto wall = Wall(Cladding, 20);
        SetLayer(*wall, 2, Vented, 25);
        const std::string text = "Error: material " + std::to_string(missing) + " is missing from the material library";
        EXPECT_EQ(checker.ListLayerErrors(wall.get()), (Lines{"Wall", text}));
        EXPECT_TRUE(checker.Totals.Empty());
    }
}

// Ground contact has no resistance and this library holds no surface films, so the total is 0 and
// U cannot be taken as 1 / R. Missing films are no error here because the wall has no ventilated
// layer. The zero U is written "0.0", unlike the "0.00" of R.
TEST_F(LayerChecksTest, ZeroTotalGivesZeroForBothU) {
    auto lib = TMaterials::make(nullptr);
    AddMaterial(*lib, 902, "Ground contact", 0, 0, false);
    AddMaterial(*lib, Cladding, "Cladding", 2.0f);
    SetMaterialLibrary(std::move(lib));
    auto wall = Wall(902, 0);
    ASSERT_TRUE(checker.ListLayerErrors(wall.get()).empty());
    EXPECT_EQ(checker.Totals.RUp, "0.00");
    EXPECT_EQ(checker.Totals.UUp, "0.0");
    EXPECT_EQ(checker.Totals.UDown, "0.0");
}

// ---- the shipped library ----

class ShippedLayerChecks : public ::testing::Test {
protected:
    // Loads the material file that comes with the program instead of a small built library, so
    // these tests also fail when that data no longer suits the checks.
    void SetUp() override {
        ResetProgram();
        InitializeFolders(std::string(ZOR_PROGRAM_DIR) + "/");
        auto lib = TMaterials::make(nullptr);
        lib->LoadMaterialLibrary(std::string(ZOR_PROGRAM_DIR) + "/LIB/MATDATA.DAT");
        SetMaterialLibrary(std::move(lib));
        SetUserInterface(&ui.ui);
    }
    void TearDown() override { ResetProgram(); }
    ScopedRecordingUI ui;
};

TEST_F(ShippedLayerChecks, PlainWallTotalsItsLayersAndBothFilms) {
    TMaterials& lib = *MaterialLibrary();
    auto wall = TCnsExternal::make(nullptr, true);
    wall->boName = "Brick, batts, plasterboard";
    const std::vector<std::pair<int, int>> layers = {{52, 110}, {227, 90}, {11, 10}};
    // The sum starts with the two surface films, numbers 903 and 906, which belong to the total
    // without being layers of the wall.
    double expected = lib.getByMtIndex(903)->mtResistanceUp + lib.getByMtIndex(906)->mtResistanceUp;
    int n = 0;
    for (auto [material, thickness] : layers) {
        ++n;
        wall->coNumLayers = n;
        // Material and thickness are held twice, in the layer object and behind LayerMaterial and
        // LayerThickness. Both are set so that it makes no difference which one a calculation
        // reads.
        wall->Layer(n)->clMaterial = wall->LayerMaterial(n) = material;
        wall->Layer(n)->clThickness = wall->LayerThickness(n) = thickness;
        expected += thickness / 1000.0 * lib.getByMtIndex(material)->mtResistanceUp;
    }
    LayerChecker checker;
    checker.ConstructionChanged = [] {};
    ASSERT_TRUE(checker.ListLayerErrors(wall.get()).empty());
    // The total is text with two decimals, so it can differ from the exact sum by rounding; the
    // tolerance of 0.01 allows for that.
    EXPECT_NEAR(std::stod(checker.Totals.RUp), expected, 0.01);
    EXPECT_NEAR(std::stod(checker.Totals.RDown), expected, 0.01);
}

// Guards what the code assumes about the data: the unspecified insulation is found by its name,
// exactly one material is ventilated, and the group "Special" holds the numbers 901 to 917 and
// those from 998 up, with no others in it.
TEST_F(ShippedLayerChecks, LibraryHasTheCheckedMaterials) {
    TMaterials& lib = *MaterialLibrary();
    ASSERT_TRUE(lib.getByBoName(kInsulationPleaseSpecify, false));
    int ventilated = 0;
    for (int i = 0; i < lib.GetCount(); ++i) {
        const TMaterial& m = *lib.GetMaterial(i);
        if (m.mtVentilated) ++ventilated;
        if ((m.mtIndex >= 901 && m.mtIndex <= 917) || m.mtIndex >= 998)
            EXPECT_EQ(m.mtLevel_0_Name, "Special") << m.mtIndex;
        else
            EXPECT_NE(m.mtLevel_0_Name, "Special") << m.mtIndex;
    }
    EXPECT_EQ(ventilated, 1);
}

// A reopened non-rating project counts its bridging as the layer editor would have set it, and
// its layers with stud dimensions keep the mark that their fraction came from them.
TEST_F(ShippedLayerChecks, ReopenedProjectKeepsItsBridging) {
    auto project = TProject::make(nullptr, true);
    TDesignVariation& dv = *project->AddDesignVariation(true);
    dv.dvRatingMode = rmNonRating;
    TConstructions& walls = *dv.ExternalWallConstructions();
    auto made = walls.NewItem(true);
    // The plain pointer is taken before ownership moves into the list. It stays usable because the
    // move hands over the object without relocating it.
    auto* wall = static_cast<TConstruction*>(made.get());
    walls.Add(std::move(made));
    wall->boName = "Studs";
    wall->ConstructionType = ctExternalWall;
    const std::vector<std::pair<int, int>> layers = {{52, 110}, {227, 90}, {11, 10}};
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        wall->coNumLayers = n;
        wall->Layer(n)->clMaterial = wall->LayerMaterial(n) = layers[i].first;
        wall->Layer(n)->clThickness = wall->LayerThickness(n) = layers[i].second;
    }
    TConstructionLayer& studs = *wall->Layer(2);
    studs.clBridged = true;
    studs.clBridgeMaterial1 = 201;
    studs.Bridging1 = {600, 90, 45, 0, 0, 0, 0, 0};
    // Marks the first fraction as worked out from the stud dimensions, here 45 / 600. The test
    // later expects this mark on layer 2 alone, and for the first set alone.
    studs.WorkingFlag1 = true;
    wall->SetLayerEditFlag(true);  // shown on the page in non-rating mode
    wall->CalcLayerProperties();
    // Taken before saving, as the reference for the reopened project. The comparisons below are
    // exact, so nothing may be lost on the way through the file.
    const DirectionValues shown = wall->TotalResistance;

    const std::string file = ::testing::TempDir() + "layerchecks_bridging.PRO";
    SaveProjectFile(*project, file);
    std::unique_ptr<TProject> reopened = OpenProjectFile(file);
    ASSERT_TRUE(reopened);
    TConstruction* back = reopened->Current()->ExternalWallConstructions()->GetConstruction(0);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->BridgingEnabled);
    EXPECT_TRUE(back->Layer(2)->WorkingFlag1);
    EXPECT_FALSE(back->Layer(2)->WorkingFlag2);
    EXPECT_FALSE(back->Layer(1)->WorkingFlag1);
    // Calculated before the edit flag is set again, which shows that opening the file is enough to
    // make the bridging count. The second calculation shows that setting the flag afterwards does
    // not change the result.
    back->CalcLayerProperties();
    EXPECT_EQ(back->TotalResistance, shown) << "before a visit";
    back->SetLayerEditFlag(true);  // the visit
    back->CalcLayerProperties();
    EXPECT_EQ(back->TotalResistance, shown) << "after a visit";

    // In rating mode bridging does not count, visited or not.
    reopened->Current()->dvRatingMode = rmRating;
    // Overwrites the same file with the rating mode changed, so the mode is what separates this
    // reopening from the first one.
    SaveProjectFile(*reopened, file);
    std::unique_ptr<TProject> rating = OpenProjectFile(file);
    EXPECT_FALSE(rating->Current()->ExternalWallConstructions()->GetConstruction(0)->BridgingEnabled);
}

}  // namespace
