/*
 * Checks how a construction is divided into parts, either around an air gap (FindAirGap) or where
 * it borders another space (SurfaceSplit). A test builds the layers, runs the split and reads the
 * parts back through UpperPart, AirGapPart and LowerPart as lists of material numbers. A part gets
 * the surface marker 999 where it was cut, and one left without layers of its own becomes 999,
 * 998, 999. New parts go into the host's lists and merged gap materials into its material list.
 * Constructions that cannot be split properly leave a text in DataCheckMessages, which adds up
 * within a test, while a mode of the wrong kind throws.
 */
#include <gtest/gtest.h>

#include "constructions/opaqueconstruction.h"
#include "platform/userinterface.h"
#include "testlibrary.h"

using namespace zor;
using namespace zortest;

namespace {

class SplitTest : public ConstructionTest {
protected:
    // A floor of the given layer materials (10 mm each).
    std::unique_ptr<TCnsDividing> Floor(const std::vector<int>& materials) {
        auto floor = TCnsDividing::make(nullptr, true);
        floor->boName = "Floor";
        // The two sides differ so that a test can tell which side's value a part has taken over.
        floor->ecAbsorptanceFirst = 30;
        floor->ecAbsorptanceLast = 70;
        // Layer n is 10 x n mm thick, so layers 3 and 4 have 30 and 40 mm and a merged thickness
        // of 70 shows which layers went into it.
        for (std::size_t i = 0; i < materials.size(); ++i)
            SetLayer(*floor, static_cast<int>(i) + 1, materials[i], 10 * static_cast<int>(i + 1));
        return floor;
    }
};

TEST_F(SplitTest, TheFirstRunOfAirGapLayersIsFound) {
    struct Case {
        std::vector<int> materials;
        int first, last;
    };
    // In the second case the longer run in layers 4 and 5 is passed over: the first run counts,
    // not the longest.
    const Case cases[] = {
        {{Board, Batt, Gap, Gap, Batt, Board}, 3, 4},
        {{Board, Gap, Batt, Gap, Gap, Board}, 2, 2},
        {{Board, Gap, 555, Gap, Board}, 2, 4},  // a material not in the library neither ends nor starts a run
        {{555, Gap, Board}, 2, 2},
    };
    for (const Case& c : cases) {
        // Removes the parts of the case before. It also takes out the two gap constructions the
        // host put there, so this test must not go on to a surface split that uses them.
        host.floors->Clear();
        auto floor = Floor(c.materials);
        floor->FindAirGap();
        EXPECT_TRUE(floor->HasAirGap);
        EXPECT_TRUE(floor->Split);
        EXPECT_EQ(floor->AirGapFirstLayer, c.first);
        EXPECT_EQ(floor->AirGapLastLayer, c.last);
    }
    host.floors->Clear();
    // Sheltered differs too little between up and down (0.20 and 0.22) to count as a gap that
    // splits.
    auto plain = Floor({Board, Sheltered, Batt});
    plain->FindAirGap();
    EXPECT_FALSE(plain->HasAirGap);
    EXPECT_FALSE(plain->Split);
    EXPECT_EQ(plain->UpperPart, nullptr);
    EXPECT_EQ(host.floors->GetCount(), 0);  // no parts made
}

TEST_F(SplitTest, AFloorWithAnAirGapInLayers3And4OfSixSplitsIntoThreeParts) {
    auto floor = Floor({Board, Batt, Gap, Gap, Batt, Board});
    floor->boExtCode = 2;
    floor->FindAirGap();
    ASSERT_NE(floor->UpperPart, nullptr);
    TConstruction* upper = floor->UpperPart;
    TConstruction* gap = floor->AirGapPart;
    TConstruction* lower = floor->LowerPart;
    EXPECT_EQ(upper->boName, "Floor-Upper");
    EXPECT_EQ(gap->boName, "Floor-AirGap");
    EXPECT_EQ(lower->boName, "Floor-Lower");
    for (TConstruction* part : {upper, gap, lower}) {
        EXPECT_TRUE(part->Generated);
        // The three parts of a floor share the floor list; a roof's parts are spread over
        // different lists.
        EXPECT_EQ(part->Owner(), host.floors.get());
    }
    EXPECT_EQ(Materials(*upper), (std::vector<int>{Board, Batt, 999}));
    // Two gap layers become a single layer between surfaces. The host starts DerivedIndex at 900,
    // and the first merged material gets 899.
    EXPECT_EQ(Materials(*gap), (std::vector<int>{999, 899, 999}));
    EXPECT_EQ(Materials(*lower), (std::vector<int>{999, Batt, Board}));
    EXPECT_EQ(static_cast<TCnsDividing*>(upper)->ecAbsorptanceFirst, 30);
    EXPECT_EQ(static_cast<TCnsDividing*>(lower)->ecAbsorptanceLast, 70);
    // The merged material sums the gap layers.
    ASSERT_EQ(host.materials->GetCount(), 1);
    TMaterial* merged = host.materials->GetMaterial(0);
    EXPECT_EQ(merged->mtIndex, 899);
    // 2 x 0.15 upward and 2 x 0.40 downward. The gap's resistances are fixed, so the layers' 30
    // and 40 mm play no part in them.
    EXPECT_FLOAT_EQ(merged->mtResistanceUp, 0.30f);
    EXPECT_FLOAT_EQ(merged->mtResistanceDown, 0.80f);
    EXPECT_EQ(merged->mtThickness, 30 + 40);
    EXPECT_EQ(gap->Layer(2)->clThickness, 70);
    EXPECT_EQ(gap->Layer(2)->EffectiveThickness[hfMean], 30);  // that of the first merged layer
    // The split construction passes its area to its parts.
    floor->SetcoAreaInUse(20);
    EXPECT_EQ(lower->coAreaInUse, 20);
}

TEST_F(SplitTest, ARoofWhoseAirGapIsItsFirstLayerGetsAnUpperPartOfSurfacesOnly) {
    auto roof = TCnsExternal::make(nullptr, true);
    roof->boName = "Roof";
    roof->ecAbsorptanceExternal = 85;
    roof->ecAbsorptanceInternal = 40;
    SetLayer(*roof, 1, Gap, 50);
    SetLayer(*roof, 2, Batt, 90);
    SetLayer(*roof, 3, Board, 10);
    roof->FindAirGap();
    TConstruction* upper = roof->UpperPart;
    ASSERT_NE(upper, nullptr);
    EXPECT_EQ(upper->Owner(), host.roofs.get());
    // No layer lies outside the gap, so the upper part has nothing but surfaces around 998.
    EXPECT_EQ(Materials(*upper), (std::vector<int>{999, 998, 999}));
    EXPECT_EQ(static_cast<TCnsExternal*>(upper)->ecAbsorptanceExternal, 85);
    EXPECT_EQ(roof->AirGapPart->Owner(), host.walls.get());
    EXPECT_EQ(Materials(*roof->AirGapPart), (std::vector<int>{999, Gap, 999}));
    EXPECT_EQ(Materials(*roof->LowerPart), (std::vector<int>{999, Batt, Board}));
    // The lower part is a dividing construction, so the roof's internal absorptance arrives as
    // that of its last side.
    EXPECT_EQ(static_cast<TCnsDividing*>(roof->LowerPart)->ecAbsorptanceLast, 40);
    EXPECT_EQ(host.materials->GetCount(), 0);  // a gap of one layer is not merged
}

TEST_F(SplitTest, AnInnermostAirGapOpensTheLowerPartsInnerSide) {
    auto roof = TCnsExternal::make(nullptr, true);
    roof->boName = "Roof";
    SetLayer(*roof, 1, Cladding, 1);
    SetLayer(*roof, 2, Gap, 20);
    SetLayer(*roof, 3, 999, 0);
    roof->FindAirGap();
    // Layer 3 follows the gap but is just a surface marker, so the gap still counts as innermost.
    EXPECT_TRUE(roof->AirGapIsInnermost());
    EXPECT_FALSE(roof->AirGapIsOutermost());
    EXPECT_EQ(Materials(*roof->UpperPart), (std::vector<int>{Cladding, 999}));
    // Layer 3 is already a surface, so no closing surface comes before it.
    EXPECT_EQ(Materials(*roof->LowerPart), (std::vector<int>{999, 998, 999}));
}

TEST_F(SplitTest, APartThatWouldNeedMoreThanTenLayersIsRefusedWithAMessage) {
    // Nine gap layers and a surface on each side make 11. The limit applies to the layers before
    // merging, although the merged part would have needed three.
    auto floor = Floor({Gap, Gap, Gap, Gap, Gap, Gap, Gap, Gap, Gap, Board});
    floor->FindAirGap();
    ASSERT_EQ(Program().DataCheckMessages.size(), 1u);
    EXPECT_EQ(Program().DataCheckMessages[0],
              "Construction Floor cannot be split: its part Floor-AirGap would need 11 layers (at most 10)");
    // The refused part exists but stays empty, and no merged material is made for it. The other
    // two parts are built as usual.
    EXPECT_EQ(floor->AirGapPart->coNumLayers, 0);
    EXPECT_EQ(host.materials->GetCount(), 0);
    EXPECT_EQ(Materials(*floor->UpperPart), (std::vector<int>{999, 998, 999}));
    EXPECT_EQ(Materials(*floor->LowerPart), (std::vector<int>{999, Board}));

    // Ten layers are allowed in a construction, but the closing surface of the upper part would be
    // the eleventh.
    auto full = Floor({Board, Batt, Board, Batt, Board, Batt, Board, Batt, Board, Batt});
    full->SurfaceSplit(smSubfloor);
    ASSERT_EQ(Program().DataCheckMessages.size(), 2u);
    EXPECT_EQ(Program().DataCheckMessages[1],
              "Construction Floor cannot be split: its part Floor-Upper would need 11 layers (at most 10)");
}

TEST_F(SplitTest, SurfaceSplitsForRoofSpacesSubfloorsAndTheGround) {
    auto ceiling = Floor({Board, Batt});
    ceiling->SurfaceSplit(smRoofspace);
    EXPECT_TRUE(ceiling->Split);
    // The host's own gap construction is used here, not a new part, so the pointers themselves are
    // compared.
    EXPECT_EQ(ceiling->UpperPart, host.roofspaceToBelow);
    EXPECT_EQ(ceiling->LowerPart->boName, "Floor-Lower");
    EXPECT_EQ(Materials(*ceiling->LowerPart), (std::vector<int>{999, Board, Batt}));
    EXPECT_EQ(static_cast<TCnsDividing*>(ceiling->LowerPart)->ecAbsorptanceLast, 70);

    auto subfloor = Floor({Board, Batt});
    subfloor->SurfaceSplit(smSubfloor);
    EXPECT_EQ(Materials(*subfloor->UpperPart), (std::vector<int>{Board, Batt, 999}));
    EXPECT_EQ(static_cast<TCnsDividing*>(subfloor->UpperPart)->ecAbsorptanceFirst, 30);
    EXPECT_EQ(subfloor->LowerPart, host.subfloorToAbove);

    auto slab = Floor({Board, 44});
    // The host has no garage zone yet: the slab's own layers get a closing surface and no fill is
    // added.
    slab->SurfaceSplit(smGround);
    EXPECT_EQ(Materials(*slab->UpperPart), (std::vector<int>{Board, 44, 999}));

    host.garage = true;
    auto garageSlab = Floor({Board, Batt});
    // With a garage zone a 200 mm layer of material 44 goes in before the closing surface.
    garageSlab->SurfaceSplit(smGround);
    TConstruction* part = garageSlab->UpperPart;
    EXPECT_EQ(Materials(*part), (std::vector<int>{Board, Batt, 44, 999}));
    EXPECT_EQ(part->Layer(3)->clThickness, 200);
    // The effective thickness matters as well as the nominal one, because the deck card carries
    // the effective one.
    EXPECT_EQ(part->Layer(3)->EffectiveThickness[hfMean], 200);
    EXPECT_TRUE(Program().DataCheckMessages.empty());
}

TEST_F(SplitTest, AFullGroundPartGetsNoFillLayerButAMessage) {
    ScopedRecordingUI ui;
    host.garage = true;
    auto slab = Floor({Board, Batt, Board, Batt, Board, Batt, Board, Batt, Board});
    slab->SurfaceSplit(smGround);
    // Nine layers and the closing surface already make ten, so the fill would be the eleventh and
    // is left out.
    EXPECT_EQ(slab->UpperPart->coNumLayers, 10);
    ASSERT_EQ(Program().DataCheckMessages.size(), 1u);
    EXPECT_EQ(Program().DataCheckMessages[0],
              "Construction Floor has no room for the ground fill layer under a floor on ground (at most 10 layers)");
    EXPECT_TRUE(ui.ui.messages.empty());
}

TEST_F(SplitTest, ASecondSurfaceSplitIsReported) {
    auto floor = Floor({Board});
    floor->SurfaceSplit(smSubfloor);
    // The second split is reported even though its mode differs from the first; a construction
    // serves one context.
    floor->SurfaceSplit(smGround);
    ASSERT_EQ(Program().DataCheckMessages.size(), 1u);
    EXPECT_EQ(Program().DataCheckMessages[0],
              "Construction Floor used in more than one context.  e.g. above ground and above subfloor");
}

TEST_F(SplitTest, TheRoofSkinAndWrongKindsOfSplit) {
    auto roof = TCnsExternal::make(nullptr, true);
    roof->boName = "Tin";
    roof->ecAbsorptanceExternal = 60;
    roof->ecEmissivity = 0.3f;
    SetLayer(*roof, 1, Steel, 1);
    roof->SurfaceSplit(smRoofSkin);
    auto* skin = static_cast<TCnsExternal*>(roof->UpperPart);
    EXPECT_EQ(skin->boName, "Tin-Skin");
    EXPECT_EQ(skin->Owner(), host.roofs.get());
    EXPECT_EQ(Materials(*skin), (std::vector<int>{Steel, 999}));
    EXPECT_EQ(skin->ecAbsorptanceExternal, 60);
    EXPECT_FLOAT_EQ(skin->ecEmissivity, 0.3f);
    // A ground split of an external construction and a roof skin of a dividing one are errors of
    // the calling code, not of the input, so they throw instead of leaving a message.
    EXPECT_THROW(roof->SurfaceSplit(smGround), InternalError);
    auto floor = Floor({Board});
    EXPECT_THROW(floor->SurfaceSplit(smRoofSkin), InternalError);
    floor->SurfaceSplit(static_cast<TSurfaceSplitMode>(3));  // any other mode does nothing more
    EXPECT_EQ(floor->UpperPart, nullptr);
}

}  // namespace
