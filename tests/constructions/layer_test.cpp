/*
 * Checks how a construction layer works out, stores, copies, clears and streams its bridging data.
 * BridgedAreaFraction turns spacings and thicknesses into a share of the area, and a layer's
 * getters return that share unless a non-zero stored fraction takes its place. A copied layer
 * keeps the share of its source, even when its own spacing changes later. The fixture resets the
 * global program state before a test starts, so no test depends on what an earlier one left
 * behind.
 */
#include <gtest/gtest.h>

#include "constructions/constructionlayer.h"
#include "config/globals.h"
#include "objects/objectstream.h"

using namespace zor;

namespace {

class LayerTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProgram(); }
};

TEST_F(LayerTest, BridgedFractionFromStudsAndNoggings) {
    struct Case {
        float studSpacing, studThickness, noggingSpacing, noggingThickness;
        double fraction;
    };
    // Studs take 45 / 600 = 0.075 and noggings 45 / 1200 = 0.0375 of the area. Their product,
    // 0.0028125, is subtracted because it lies in both shares. A spacing of zero means that set is
    // absent: its share is 0 and nothing is divided by it.
    const Case cases[] = {
        {600, 45, 1200, 45, 0.075 + 0.0375 - 0.0028125},  // 0.1096875: crossings counted once
        {600, 45, 0, 45, 0.075},
        {0, 45, 1200, 45, 0.0375},
        {0, 45, 0, 45, 0.0},
        {450, 35, 900, 0, 35.0 / 450},
    };
    for (const Case& c : cases) {
        BridgingDimensions d;
        d.StudSpacing = c.studSpacing;
        d.StudThickness = c.studThickness;
        d.NoggingsSpacing = c.noggingSpacing;
        d.NoggingsThickness = c.noggingThickness;
        d.StudDepth = 90;  // depth and flange width do not enter the fraction
        d.StudFlangeWidth = 35;
        EXPECT_NEAR(BridgedAreaFraction(d), c.fraction, 1e-12) << c.studSpacing << " " << c.noggingSpacing;
    }
    auto layer = TConstructionLayer::make(nullptr, true);
    // The values are positional: spacing, depth, thickness and flange width of the studs, then the
    // same four for the noggings. Swapping depth and thickness would still compile but give
    // another fraction.
    layer->Bridging1 = {600, 90, 45, 0, 1200, 90, 45, 0};
    EXPECT_NEAR(layer->GetBridgedFraction1(), 0.1096875, 1e-12);
}

TEST_F(LayerTest, AStoredFractionWinsUnlessItIsZero) {
    auto layer = TConstructionLayer::make(nullptr, true);
    layer->Bridging2.StudSpacing = 600;
    layer->Bridging2.StudThickness = 45;
    EXPECT_DOUBLE_EQ(layer->GetBridgedFraction2(), 0.075);
    layer->StoredFraction2 = 0.2;
    EXPECT_DOUBLE_EQ(layer->GetBridgedFraction2(), 0.2);
    // Zero doubles as the mark for "nothing stored", so a stored fraction of exactly 0 cannot be
    // expressed: the getter goes back to 45 / 600.
    layer->StoredFraction2 = 0;
    EXPECT_DOUBLE_EQ(layer->GetBridgedFraction2(), 0.075);
}

TEST_F(LayerTest, ACopiedLayerKeepsItsSourcesFractionWhenItsSpacingChanges) {
    auto source = TConstructionLayer::make(nullptr, true);
    source->clMaterial = 14;
    source->clThickness = 90;
    source->clBridged = true;
    source->clFrameType = ftSteel;
    source->clBridgeMaterial1 = 23;
    source->Bridging1.StudSpacing = 600;
    source->Bridging1.StudThickness = 45;
    source->clBridgeMaterial1SmallAirGapWidth = 3;
    source->EffectiveThickness = {70, 71, 72};
    auto copy = TConstructionLayer::make(nullptr, true);
    copy->AssignLayer(*source);
    EXPECT_EQ(copy->clMaterial, 14);
    EXPECT_EQ(copy->clThickness, 90);
    EXPECT_TRUE(copy->clBridged);
    EXPECT_EQ(copy->clFrameType, ftNone);  // the frame type is not copied
    EXPECT_EQ(copy->clBridgeMaterial1, 23);
    EXPECT_EQ(copy->clBridgeMaterial1SmallAirGapWidth, 3);
    EXPECT_EQ(copy->EffectiveThickness[hfMean], 70);
    // Worked out afresh, the copy would now give 45 / 300 = 0.15. It still answers 0.075, the
    // value its source had when it was assigned.
    copy->Bridging1.StudSpacing = 300;
    EXPECT_DOUBLE_EQ(copy->GetBridgedFraction1(), 0.075);
    EXPECT_DOUBLE_EQ(source->GetBridgedFraction1(), 0.075);
}

TEST_F(LayerTest, AClearedLayerHasMaterialMinusOneAndBridgeMaterialsZero) {
    auto layer = TConstructionLayer::make(nullptr, true);
    EXPECT_EQ(layer->boExtCode, 3);
    EXPECT_EQ(layer->clMaterial, -1);
    EXPECT_EQ(layer->clBridgeMaterial1, 0);
    EXPECT_EQ(layer->clBridgeMaterial2, 0);
    layer->clMaterial = 5;
    layer->clBridgeMaterial1 = 23;
    layer->clFrameType = ftTimber;
    layer->Bridging2.NoggingsDepth = 4;
    layer->StoredFraction1 = 0.3;
    layer->ClearLayer();
    EXPECT_EQ(layer->clMaterial, -1);
    EXPECT_EQ(layer->clBridgeMaterial1, 0);
    EXPECT_EQ(layer->clFrameType, ftNone);
    EXPECT_EQ(layer->Bridging2.NoggingsDepth, 0);
    EXPECT_EQ(layer->StoredFraction1, 0);
}

TEST_F(LayerTest, StreamWriteReadWriteIsByteIdentical) {
    auto layer = TConstructionLayer::make(nullptr, true);
    layer->clBridged = true;
    layer->clMaterial = 27;
    layer->clThickness = 90;
    layer->clFrameType = ftSteel;
    layer->clBridgeMaterial1 = 23;
    layer->clBridgeMaterial2 = 919;
    layer->clBridgeMaterial2SmallAirGapThick = 10;
    layer->clBridgeMaterial2SmallAirGapWidth = 50;
    // 0.75 and 2.5 are exact in binary, so the values read back can be compared with plain
    // equality.
    layer->Bridging1 = {600, 90, 0.75f, 35, 1200, 90, 0.75f, 35};
    layer->Bridging2.NoggingsFlangeWidth = 2.5f;
    MemoryStream first;
    layer->WriteToStream(first, false);
    auto back = TConstructionLayer::make(nullptr, false);
    first.Rewind();
    back->ReadFromStream(first, false);
    // Being at the end shows that the reader takes exactly as many bytes as the writer produced; a
    // field missing on one side would shift whatever follows it.
    EXPECT_TRUE(first.AtEnd());
    EXPECT_EQ(back->Bridging1.StudThickness, 0.75f);
    EXPECT_EQ(back->Bridging2.NoggingsFlangeWidth, 2.5f);
    EXPECT_EQ(back->clFrameType, ftSteel);
    MemoryStream second;
    back->WriteToStream(second, false);
    EXPECT_EQ(second.Bytes(), first.Bytes());
}

}  // namespace
