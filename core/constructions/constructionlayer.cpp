/*
 * Publishes the streamed properties of a construction layer, clears and copies layers, and works
 * out the share of a layer's area that each of its two bridges takes. A bridged fraction comes
 * from the stud and nogging dimensions until AssignLayer stores a non-zero one in the copy; from
 * then on the getters return the stored value. Clearing the bridging sets the stored fractions to
 * 0, which hands the result back to the dimensions.
 */
#include "constructions/constructionlayer.h"

namespace zor {

const std::array<const char*, 3> gConstructionLayerFrameTypeNames = {"", "Timber", "Steel"};

ZOR_REGISTER_CLASS(TConstructionLayer) {
    using L = TConstructionLayer;
    p.Boolean("clBridged", &L::clBridged);
    p.Integer("clMaterial", &L::clMaterial);
    p.Integer("clThickness", &L::clThickness);
    p.Enumeration("clFrameType", &L::clFrameType, "TConstructionLayerFrameTypes", {"ftNone", "ftTimber", "ftSteel"});
    // The dimensions of one bridge, in their published order.
    auto dims = [&p](const std::string& prefix, BridgingDimensions L::*bridge) {
        // One table of member pointers serves both bridges. The prefix makes the published name,
        // so "clBridging1" with "StudSpacing" gives "clBridging1StudSpacing"; changing either part
        // changes that name.
        const std::pair<const char*, float BridgingDimensions::*> fields[] = {
            {"StudSpacing", &BridgingDimensions::StudSpacing},
            {"StudDepth", &BridgingDimensions::StudDepth},
            {"StudThickness", &BridgingDimensions::StudThickness},
            {"StudFlangeWidth", &BridgingDimensions::StudFlangeWidth},
            {"NoggingsSpacing", &BridgingDimensions::NoggingsSpacing},
            {"NoggingsDepth", &BridgingDimensions::NoggingsDepth},
            {"NoggingsThickness", &BridgingDimensions::NoggingsThickness},
            {"NoggingsFlangeWidth", &BridgingDimensions::NoggingsFlangeWidth},
        };
        for (const auto& [name, field] : fields) {
            // Both member pointers are captured by value, so the accessors do not depend on locals
            // that end with this lambda.
            p.Float(
                prefix + name, [bridge, field](const L& l) { return (l.*bridge).*field; },
                [bridge, field](L& l, float v) { (l.*bridge).*field = v; });
        }
    };
    p.Integer("clBridgeMaterial1", &L::clBridgeMaterial1);
    p.Float("clBridgeMaterial1SmallAirGapThick", &L::clBridgeMaterial1SmallAirGapThick);
    p.Float("clBridgeMaterial1SmallAirGapWidth", &L::clBridgeMaterial1SmallAirGapWidth);
    dims("clBridging1", &L::Bridging1);
    p.Integer("clBridgeMaterial2", &L::clBridgeMaterial2);
    p.Float("clBridgeMaterial2SmallAirGapThick", &L::clBridgeMaterial2SmallAirGapThick);
    p.Float("clBridgeMaterial2SmallAirGapWidth", &L::clBridgeMaterial2SmallAirGapWidth);
    dims("clBridging2", &L::Bridging2);
}

void TConstructionLayer::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    boExtCode = CurrentVersion;
}

void TConstructionLayer::ClearLayer() {
    // An emptied layer has material -1 while an emptied bridge has material 0, so a test for
    // "none" must use the right one.
    clMaterial = -1;
    clThickness = 0;
    EffectiveThickness = {0, 0, 0};
    LayerResistance = {0, 0, 0};
    EffectiveResistance[hfMean] = 0;
    ClearBridging();
}

void TConstructionLayer::ClearBridging() {
    clBridged = false;
    clFrameType = ftNone;
    clBridgeMaterial1 = 0;
    clBridgeMaterial2 = 0;
    clBridgeMaterial1SmallAirGapThick = clBridgeMaterial1SmallAirGapWidth = 0;
    clBridgeMaterial2SmallAirGapThick = clBridgeMaterial2SmallAirGapWidth = 0;
    // These must go together with the dimensions: a fraction left over from an earlier AssignLayer
    // would still be returned for a bridge that no longer has any.
    StoredFraction1 = StoredFraction2 = 0;
    Bridge1Resistance = {0, 0, 0};
    Bridge2Resistance = {0, 0, 0};
    Bridging1 = BridgingDimensions{};
    Bridging2 = BridgingDimensions{};
    WorkingFlag1 = WorkingFlag2 = false;
}

// Of the direction arrays only the mean entries are copied; the up and down entries stay as the
// target had them.
void TConstructionLayer::AssignLayer(const TConstructionLayer& Source) {
    boExtCode = Source.boExtCode;
    clBridged = Source.clBridged;
    clMaterial = Source.clMaterial;
    clThickness = Source.clThickness;
    EffectiveThickness[hfMean] = Source.EffectiveThickness[hfMean];
    clBridgeMaterial1 = Source.clBridgeMaterial1;
    clBridgeMaterial2 = Source.clBridgeMaterial2;
    clBridgeMaterial1SmallAirGapThick = Source.clBridgeMaterial1SmallAirGapThick;
    clBridgeMaterial1SmallAirGapWidth = Source.clBridgeMaterial1SmallAirGapWidth;
    clBridgeMaterial2SmallAirGapThick = Source.clBridgeMaterial2SmallAirGapThick;
    clBridgeMaterial2SmallAirGapWidth = Source.clBridgeMaterial2SmallAirGapWidth;
    LayerResistance[hfMean] = Source.LayerResistance[hfMean];
    EffectiveResistance[hfMean] = Source.EffectiveResistance[hfMean];
    Bridge1Resistance[hfMean] = Source.Bridge1Resistance[hfMean];
    Bridge2Resistance[hfMean] = Source.Bridge2Resistance[hfMean];
    Bridging1 = Source.Bridging1;
    Bridging2 = Source.Bridging2;
    WorkingFlag1 = Source.WorkingFlag1;
    WorkingFlag2 = Source.WorkingFlag2;
    // Read through the getter, so a copy of a copy keeps the first source's fraction. Studs 50
    // thick at 600 store 0.083, and changing the copy's spacing to 400 still yields 0.083. A
    // source fraction of 0 stores nothing lasting: the copy goes on computing from its own
    // dimensions.
    StoredFraction1 = Source.GetBridgedFraction1();
    StoredFraction2 = Source.GetBridgedFraction2();
}

// Depths and flange widths count here but not in the area fraction, so a bridge with only
// StudDepth set gives true and a fraction of 0.
bool HasBridgingDimensions(const BridgingDimensions& d) {
    return d.StudSpacing != 0 || d.StudDepth != 0 || d.StudThickness != 0 || d.StudFlangeWidth != 0 ||
           d.NoggingsSpacing != 0 || d.NoggingsDepth != 0 || d.NoggingsThickness != 0 || d.NoggingsFlangeWidth != 0;
}

// The crossings lie in both the stud and the nogging share, so their area is taken off once. Studs
// 50 at 600 and noggings 50 at 1200 give 0.0833 + 0.0417 - 0.0035 = 0.1215. A spacing of 0 means
// that member is absent, which also keeps it out of the divisions. The result stays below 1 only
// while each thickness is less than its spacing.
double BridgedAreaFraction(const BridgingDimensions& d) {
    const double ss = d.StudSpacing, ts = d.StudThickness, sn = d.NoggingsSpacing, tn = d.NoggingsThickness;
    if (ss != 0 && sn != 0) return ts / ss + tn / sn - tn * ts / (ss * sn);
    if (ss != 0) return ts / ss;
    if (sn != 0) return tn / sn;
    return 0;
}

double TConstructionLayer::BridgedFraction1() const { return BridgedAreaFraction(Bridging1); }
double TConstructionLayer::BridgedFraction2() const { return BridgedAreaFraction(Bridging2); }

double TConstructionLayer::GetBridgedFraction1() const {
    return StoredFraction1 != 0 ? StoredFraction1 : BridgedFraction1();
}
double TConstructionLayer::GetBridgedFraction2() const {
    return StoredFraction2 != 0 ? StoredFraction2 : BridgedFraction2();
}

}  // namespace zor
