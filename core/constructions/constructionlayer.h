#pragma once
// One layer of an opaque construction: its material and thickness, and up to two thermal bridges
// through it (studs with or without noggings, or a small air gap). The layer also holds what the
// thermal calculation works out for it, which the construction cards read back.
#include <array>

#include "objects/bunobject.h"

namespace zor {

enum TConstructionLayerFrameTypes { ftNone, ftTimber, ftSteel };
// Display names of the frame types.
extern const std::array<const char*, 3> gConstructionLayerFrameTypeNames;

// Index of a heat-flow direction in the working arrays.
enum HeatFlow { hfMean = 0, hfUp = 1, hfDown = 2 };
using DirectionValues = std::array<float, 3>;

// The framing of one bridge, in mm.
struct BridgingDimensions {
    float StudSpacing = 0, StudDepth = 0, StudThickness = 0, StudFlangeWidth = 0;
    float NoggingsSpacing = 0, NoggingsDepth = 0, NoggingsThickness = 0, NoggingsFlangeWidth = 0;
};

class TConstructionLayer : public TBunObject {
    ZOR_CLASS(TConstructionLayer, TBunObject)
public:
    static constexpr int CurrentVersion = 3;

    bool clBridged = false;
    int clMaterial = -1;
    int clThickness = 0;
    TConstructionLayerFrameTypes clFrameType = ftNone;
    int clBridgeMaterial1 = 0;
    float clBridgeMaterial1SmallAirGapThick = 0;
    float clBridgeMaterial1SmallAirGapWidth = 0;
    BridgingDimensions Bridging1;
    int clBridgeMaterial2 = 0;
    float clBridgeMaterial2SmallAirGapThick = 0;
    float clBridgeMaterial2SmallAirGapWidth = 0;
    BridgingDimensions Bridging2;

    // Working values (not streamed).
    double StoredFraction1 = 0, StoredFraction2 = 0;  // 0: computed from the dimensions
    DirectionValues LayerResistance{};                // the layer's own material
    DirectionValues Bridge1Resistance{}, Bridge2Resistance{};
    DirectionValues EffectiveResistance{};            // after bridging
    DirectionValues EffectiveThickness{};             // mm; the mean one goes on the deck
    bool WorkingFlag1 = false, WorkingFlag2 = false;

    // Material -1, thickness, effective thicknesses and resistances 0, then ClearBridging.
    void ClearLayer();
    void ClearBridging();
    // Copies the layer's data from Source (not its frame type); the copy keeps Source's bridged
    // fractions even when its own dimensions change later.
    void AssignLayer(const TConstructionLayer& Source);

    // The stored fraction when it is not 0, else the one from the dimensions.
    double GetBridgedFraction1() const;
    double GetBridgedFraction2() const;
    // Area fraction of the layer taken by the bridge, from its stud and nogging spacing and thickness.
    double BridgedFraction1() const;
    double BridgedFraction2() const;

protected:
    explicit TConstructionLayer(Component* owner) : TBunObject(owner) { ClearLayer(); }
    void AfterCreate(bool init) override;
};

// Any stud or nogging dimension is set.
bool HasBridgingDimensions(const BridgingDimensions& d);

// t_s / s_s + t_n / s_n - crossings, by which of the spacings are non-zero.
double BridgedAreaFraction(const BridgingDimensions& d);

}  // namespace zor
