// Worked cases of the thermal calculation. The expected values are computed by hand from the
// test library (surfaces 0.12 + 0.04; cladding 20 mm = 0.04, batt 90 mm = 2.25, board 10 mm = 0.05,
// timber over 90 mm = 0.72, steel over 90 mm = 0.0018 m²K/W).
#include <gtest/gtest.h>

#include <cmath>

#include "constructions/opaqueconstruction.h"
#include "constructions/thermalcalc.h"
#include "platform/userinterface.h"
#include "testlibrary.h"

using namespace zor;
using namespace zortest;

namespace {

// Absolute tolerance, wider than the rounding of the single-precision inputs and of the seven
// decimals in the expected values.
constexpr double Tol = 2e-5;

// Builds the walls of the worked cases and records the messages shown to the user, so that a test
// can check both the resistances and the reports.
class ThermalTest : public ConstructionTest {
protected:
    // Cladding, a batt layer bridged by studs of the given material, board.
    std::unique_ptr<TCnsExternal> StudWall(int studMaterial, float studThickness, float flangeWidth = 0) {
        auto wall = TCnsExternal::make(nullptr, true);
        wall->boName = "Stud wall";
        // Without bridging the wall totals 0.16 + 0.04 + 2.25 + 0.05 = 2.5. The 0.25 in the
        // expected values below is this sum without the batt layer.
        SetLayer(*wall, 1, Cladding, 20);
        SetLayer(*wall, 2, Batt, 90);
        SetLayer(*wall, 3, Board, 10);
        TConstructionLayer& l = *wall->Layer(2);
        l.clBridged = true;
        l.clBridgeMaterial1 = studMaterial;
        l.Bridging1.StudSpacing = 600;
        l.Bridging1.StudThickness = studThickness;
        l.Bridging1.StudDepth = 90;
        l.Bridging1.StudFlangeWidth = flangeWidth;
        // Bridging takes part in the calculation only with this flag set; without it the layers
        // are summed as if there were no studs.
        wall->SetLayerEditFlag(true);
        return wall;
    }
    // Expects one value in the three directions, so it suits constructions whose materials resist
    // alike upward and downward.
    static void ExpectTotals(const TConstruction& c, double value) {
        for (int x = 0; x < 3; ++x) EXPECT_NEAR(c.TotalResistance[x], value, Tol) << "direction " << x;
    }
    // Installed after the program is reset, which drops any interface installed before.
    void SetUp() override {
        ConstructionTest::SetUp();
        zor::SetUserInterface(&ui.ui);
    }
    ScopedRecordingUI ui;
};

TEST_F(ThermalTest, MaterialResistanceOverAThickness) {
    auto lib = TMaterials::make(nullptr);
    TMaterial* twoWay = AddMaterial(*lib, 1, "a", 5, 10, true);
    TMaterial* fixed = AddMaterial(*lib, 2, "b", 0.3f, 0, false);
    TMaterial* noUp = AddMaterial(*lib, 3, "c", 0, 0.4f, false);
    DirectionValues r = MaterialResistance(*twoWay, 100);
    // The mean is the harmonic one: 2 / (0.2 + 0.1) = 6.667 per metre, or 0.6667 over 100 mm. An
    // arithmetic mean would give 0.75.
    EXPECT_NEAR(r[hfMean], 2.0 / (1.0 / 5 + 1.0 / 10) * 0.1, 1e-6);
    EXPECT_NEAR(r[hfUp], 0.5, 1e-6);
    EXPECT_NEAR(r[hfDown], 1.0, 1e-6);
    r = MaterialResistance(*fixed, 100);
    // A fixed resistance ignores the 100 mm, and a downward value of 0 means "same as upward".
    EXPECT_EQ(r, (DirectionValues{0.3f, 0.3f, 0.3f}));
    r = MaterialResistance(*noUp, 100);
    // The rule does not work the other way: a missing upward value is not filled from the downward
    // one, and the mean stays 0.
    EXPECT_EQ(r[hfMean], 0);
    EXPECT_FLOAT_EQ(r[hfDown], 0.4f);
}

TEST_F(ThermalTest, SmallAirGapResistance) {
    struct Case {
        int number;
        double thickness, width, resistance;
    };
    // 10 mm by 50 mm: h_a = 0.025 / 0.01 = 2.5 in every direction, h_r = 2.09 (1 + sqrt(1.04) - 0.2) = 3.8034.
    // 40 mm by 50 mm: h_r = 3.0945; h_a = 1.25 horizontal, 1.95 upward, 0.625 downward (above 0.12 d^-0.44).
    const Case cases[] = {
        {919, 10, 50, 0.15864}, {918, 10, 50, 0.15864}, {920, 10, 50, 0.15864},
        {918, 40, 50, 0.23018}, {919, 40, 50, 0.19824}, {920, 40, 50, 0.26885},
        {919, 0, 50, 0.0},      {919, 10, 0, 1.0 / (2.5 + 2.09)},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(SmallAirGapResistance(c.number, c.thickness, c.width), c.resistance, 1e-5)
            << c.number << " " << c.thickness << " " << c.width;
}

TEST_F(ThermalTest, WithoutTheBridgingFlagTheLayersAreSummed) {
    auto wall = StudWall(Timber, 45);
    wall->SetLayerEditFlag(false);
    wall->CalcLayerProperties();
    ExpectTotals(*wall, 2.5);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(wall->Layer(n)->EffectiveThickness[hfMean], wall->Layer(n)->clThickness);
        EXPECT_EQ(wall->Layer(n)->EffectiveResistance, wall->Layer(n)->LayerResistance);
    }
    // The stud's own resistance is worked out even when bridging is off: 8 per metre x 0.09 m =
    // 0.72.
    EXPECT_NEAR(wall->Layer(2)->Bridge1Resistance[hfMean], 0.72, 1e-6);
    EXPECT_TRUE(ui.ui.messages.empty());
}

TEST_F(ThermalTest, TimberStudsTakeTheLowerLimit) {
    auto wall = StudWall(Timber, 45);  // fraction 45 / 600 = 0.075
    wall->CalcLayerProperties();
    // 0.25 + 1 / (0.925 / 2.25 + 0.075 / 0.72)
    ExpectTotals(*wall, 2.1907008);
    const TConstructionLayer& l = *wall->Layer(2);
    EXPECT_NEAR(l.EffectiveResistance[hfMean], 1.9407008, Tol);
    // The thickness of unbridged batt that would resist as much as the bridged layer, here 77.6 mm
    // instead of 90.
    EXPECT_NEAR(l.EffectiveThickness[hfMean], 90 * 1.9407008 / 2.25, 1e-4);
    EXPECT_EQ(wall->Layer(1)->EffectiveThickness[hfMean], 20);
    EXPECT_TRUE(ui.ui.messages.empty());
}

TEST_F(ThermalTest, AStoredFractionReplacesTheDimensions) {
    auto wall = StudWall(Timber, 45);
    // A stored fraction wins over the 45 / 600 = 0.075 that the dimensions would give.
    wall->Layer(2)->StoredFraction1 = 0.1;
    wall->CalcLayerProperties();
    ExpectTotals(*wall, 0.25 + 1 / (0.9 / 2.25 + 0.1 / 0.72));
}

TEST_F(ThermalTest, SteelStudsMixTheLimits) {
    // Fraction 0.75 / 600 = 0.00125. Lower 1.1284773, upper 1 / (0.99875 / 2.5 + 0.00125 / 0.2518) = 2.4724064;
    // p = 0.8 x 1.1284773 / 2.4724064 + 0.44 - 0.1 x 35 / 40 - 120 / 600 - 0.04 x 90 / 100 = 0.4816430.
    auto wall = StudWall(Steel, 0.75f, 35);
    wall->CalcLayerProperties();
    // The total is p x upper + (1 - p) x lower: 0.4816430 x 2.4724064 + 0.5183570 x 1.1284773 =
    // 1.7757713.
    ExpectTotals(*wall, 1.7757713);
    const TConstructionLayer& l = *wall->Layer(2);
    // The bridged total without the 0.25 of the other layers is credited to the one bridged layer.
    EXPECT_NEAR(l.EffectiveResistance[hfUp], 1.5257713, Tol);
    EXPECT_NEAR(l.EffectiveThickness[hfMean], 61.03085, 1e-3);
    // Without a flange width the weighting is 0: the lower limit.
    auto plain = StudWall(Steel, 0.75f, 0);
    plain->CalcLayerProperties();
    ExpectTotals(*plain, 1.1284773);
}

TEST_F(ThermalTest, FixingsThroughASteelFrame) {
    struct Case {
        int frameType;
        double total;
    };
    // dU = alpha x 50 x 10 x 12 x (2.25 / 2.5)² / (90 x 1000): 0.0432 warm, 0.0864 cold frame.
    const Case cases[] = {{1, 1.6492517}, {2, 1.5395616}, {3, 1.7757713}};
    for (const Case& c : cases) {
        auto wall = StudWall(Steel, 0.75f, 35);
        wall->coFrameType = c.frameType;
        wall->coFixingMaterial = Steel;
        wall->coFixingLayerNo = 2;
        wall->coFixingNoPerSqM = 10;
        wall->coFixingCrossSectionArea = 12;
        wall->CalcLayerProperties();
        ExpectTotals(*wall, c.total);
        // The effective values come from the bridged share before the fixing correction.
        EXPECT_NEAR(wall->Layer(2)->EffectiveResistance[hfMean], 1.5257713, Tol) << c.frameType;
    }
    EXPECT_TRUE(ui.ui.messages.empty());
    EXPECT_TRUE(Program().DataCheckMessages.empty());
}

TEST_F(ThermalTest, DirectionsFollowTheUpwardAndDownwardResistances) {
    auto c = TCnsDividing::make(nullptr, true);
    // A thickness of 0 does no harm here because the material's resistances are fixed.
    SetLayer(*c, 1, Sheltered, 0);
    c->CalcLayerProperties();
    EXPECT_NEAR(c->TotalResistance[hfMean], 2 / (1 / 0.2 + 1 / 0.22) + 0.16, 1e-6);
    EXPECT_NEAR(c->TotalResistance[hfUp], 0.36, 1e-6);
    EXPECT_NEAR(c->TotalResistance[hfDown], 0.38, 1e-6);
}

TEST_F(ThermalTest, ABridgeNamedNoneDoesNotBridge) {
    // The layer is still flagged as bridged and has a material number; the name alone turns the
    // bridge off. Its zero resistance is not used.
    auto wall = StudWall(NoneMaterial, 45);
    wall->CalcLayerProperties();
    ExpectTotals(*wall, 2.5);
    EXPECT_EQ(wall->Layer(2)->EffectiveThickness[hfMean], 90);
}

TEST_F(ThermalTest, InputErrorsAreReportedWithoutStoppingTheCalculation) {
    auto wall = StudWall(Timber, 45);
    // Layer 3 is spoilt first, yet its message comes second: the layers are checked in order.
    wall->Layer(3)->clBridgeMaterial2 = Timber;  // bridge 2 without bridge 1
    wall->Layer(2)->Bridging1.StudDepth = 0;
    wall->CalcLayerProperties();
    ASSERT_EQ(ui.ui.messages.size(), 2u);
    EXPECT_EQ(ui.ui.messages[0].message, "Error: layer2 is bridged but has zero stud depth (u)");
    EXPECT_EQ(ui.ui.messages[1].message,
              "Error: layer3 has a bridge material 2 but no bridge material 1. If there is only one bridging "
              "material, enter it as material 1");
    EXPECT_EQ(ui.ui.messages[1].type, MsgDlgType::Error);
    // The stud without depth has no resistance, so it adds no conductance: 0.25 + 2.25 / 0.925.
    ExpectTotals(*wall, 0.25 + 2.25 / 0.925);
}

TEST_F(ThermalTest, ALayerWithoutAnyConductanceAddsNothingToTheLowerLimit) {
    auto wall = StudWall(Timber, 45);
    wall->Layer(2)->clMaterial = 555;  // not in the library: no resistance of its own
    wall->Layer(2)->Bridging1.StudDepth = 0;
    wall->CalcLayerProperties();
    for (int x = 0; x < 3; ++x) EXPECT_TRUE(std::isfinite(wall->TotalResistance[x]));
    // With neither batt nor stud conducting, the layer's parallel sum is 0. It must add nothing
    // rather than become infinite, which leaves the 0.25 of the other layers.
    ExpectTotals(*wall, 0.25);
    EXPECT_EQ(wall->Layer(2)->EffectiveThickness[hfMean], 0.1f);
}

TEST_F(ThermalTest, MetalWithoutStudSpacingIsReportedAndTakesTheLowerLimit) {
    auto wall = StudWall(Steel, 0.75f, 35);
    wall->Layer(2)->Bridging1.StudSpacing = 0;
    // The stored fraction supplies the stud's share, which cannot come from thickness / spacing
    // when the spacing is 0.
    wall->Layer(2)->StoredFraction1 = 0.01;
    wall->CalcLayerProperties();
    ASSERT_EQ(ui.ui.messages.size(), 1u);
    EXPECT_EQ(ui.ui.messages[0].message, "Error: layer2 is bridged with metal but has zero stud spacing");
    // The weighting between the limits needs the spacing, so the lower limit stands.
    ExpectTotals(*wall, 0.25 + 1 / (0.99 / 2.25 + 0.01 / 0.0018));
}

TEST_F(ThermalTest, MoreThanFourBridgedLayersAreAnErrorOfTheDataCheck) {
    auto wall = TCnsExternal::make(nullptr, true);
    wall->boName = "Layered";
    wall->ConstructionType = ctExternalWall;
    wall->SetLayerEditFlag(true);
    for (int n = 1; n <= 5; ++n) {
        SetLayer(*wall, n, Batt, 90);
        // clBridged is not set here: a bridge material is enough for the layer to count as
        // bridged.
        wall->Layer(n)->clBridgeMaterial1 = Timber;
        wall->Layer(n)->Bridging1.StudSpacing = 600;
        wall->Layer(n)->Bridging1.StudThickness = 45;
        wall->Layer(n)->Bridging1.StudDepth = 90;
    }
    wall->CalcLayerProperties();
    ASSERT_EQ(Program().DataCheckMessages.size(), 1u);
    EXPECT_EQ(Program().DataCheckMessages[0],
              "External Wall Construction ('Layered'): Has 5 bridged layers; at most 4 can be calculated");
    // With too many bridged layers the studs are left out altogether, and the plain sum of batts
    // and surfaces remains.
    ExpectTotals(*wall, 5 * 2.25 + 0.16);
    // Four are combined: 81 paths.
    wall->coNumLayers = 4;
    Program().DataCheckMessages.clear();
    wall->CalcLayerProperties();
    EXPECT_TRUE(Program().DataCheckMessages.empty());
    ExpectTotals(*wall, 0.16 + 4 / (0.925 / 2.25 + 0.075 / 0.72));
}

TEST_F(ThermalTest, AFixingLayerOutsideTheConstructionIsAnErrorOfTheDataCheck) {
    auto wall = StudWall(Steel, 0.75f, 35);
    wall->coFrameType = 2;
    wall->coFixingMaterial = Steel;
    wall->coFixingLayerNo = 7;
    wall->coFixingNoPerSqM = 10;
    wall->coFixingCrossSectionArea = 12;
    wall->CalcLayerProperties();
    ASSERT_EQ(Program().DataCheckMessages.size(), 1u);
    EXPECT_EQ(Program().DataCheckMessages[0],
              "External Wall Construction ('Stud wall'): Fixing layer 7 is not one of its 3 layers");
    // The fixing correction is dropped, and the result is that of the steel studs alone.
    ExpectTotals(*wall, 1.7757713);
}

TEST_F(ThermalTest, AFixingMaterialWithoutResistanceIsReported) {
    auto wall = StudWall(Steel, 0.75f, 35);
    wall->coFrameType = 1;
    wall->coFixingMaterial = NoneMaterial;
    wall->coFixingLayerNo = 2;
    wall->coFixingNoPerSqM = 10;
    wall->coFixingCrossSectionArea = 12;
    wall->CalcLayerProperties();
    ASSERT_EQ(ui.ui.messages.size(), 1u);
    // The number in the text is that of the fixing material, 105.
    EXPECT_EQ(ui.ui.messages[0].message, "Error: construction105 has a fixing material with zero resistance");
    // The correction needs the fixing's conductivity, the reciprocal of its resistance, so with
    // zero resistance it is left out.
    ExpectTotals(*wall, 1.7757713);
}

TEST_F(ThermalTest, TheCardCarriesTheEffectiveThicknessOfABridgedLayer) {
    auto wall = StudWall(Timber, 45);
    // Must come before the card is written, since it sets the effective thicknesses the card
    // prints.
    wall->CalcLayerProperties();
    wall->EngineNumber[ucExternal] = 41;
    OpenDeck().ConstructionCardLabel = "EXTERNAL WALL: ";
    wall->WriteConstructionData(false);
    // Each layer is a material number followed by a thickness in four columns, so "102  78" is the
    // batt with its 77.6 mm rounded. The unbridged layers keep their 20 and 10 mm.
    EXPECT_EQ(Deck(), " 2N 41EXTERNAL WALL: Stud wall  Area:    0.0\n 2 41   100  20102  78101  10\n");
}

}  // namespace
