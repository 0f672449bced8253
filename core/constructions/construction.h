#pragma once
// The common base of every construction of the model: up to ten layers (material and thickness
// words, and for opaque constructions ten layer objects with their bridging), the fixing data of
// steel frames, and per usage context the in-use flag and the engine number. For a calculation a
// construction splits itself into generated parts (around an air gap, above a roof space,
// subfloor or the ground, the skin of a roof), and it writes its own cards into the deck.
#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "constructions/constructionlayer.h"
#include "objects/bunobject.h"
#include "config/globals.h"

namespace zor {

class TMaterials;
class TConstruction;
class TCnsExternals;
class TCnsDividings;

constexpr int MaxConstructionLayers = 10;

// Usage contexts of a construction.
enum UsageContext { ucWithinZone = 0, ucToNeighbour = 1, ucExternal = 2, ucBetweenZones = 3 };

enum TSurfaceSplitMode { smRoofspace = 0, smSubfloor = 1, smGround = 2, smRoofSkin = 4 };

// What the splits need of the design variation being calculated. The design variation installs
// itself for its calculation (SetCalculationHost); tests install their own.
class ConstructionCalculationHost {
public:
    virtual ~ConstructionCalculationHost() = default;
    // The list of materials made by merging layers during this calculation.
    virtual TMaterials* CalculationMaterials() = 0;
    virtual TCnsDividings* FloorCeilingConstructions() = 0;
    virtual TCnsDividings* InternalWallConstructions() = 0;
    virtual TCnsExternals* RoofConstructions() = 0;
    // The shared split construction of that name ("Roofspace - ToBelow", "Subfloor - ToAbove").
    virtual TConstruction* SplitConstruction(std::string_view Name) = 0;
    // The design variation has a zone of type ztGarage.
    virtual bool HasGarageZone() = 0;
};

// The numbering of the construction cards (ConstructionContext, ConstructionNumberOffset,
// ConstructionCardLabel) is state of the deck being written (config/deckcontext.h).
static_assert(ucExternal == 2, "DeckContext::ConstructionContext starts at ucExternal");

// Installs the design variation being calculated (nullptr: none); the program context holds it.
void SetCalculationHost(ConstructionCalculationHost* host);
// The installed host; InternalError naming the caller when none is installed.
ConstructionCalculationHost& CalculationHost(const char* caller);

class TConstruction : public TBunObject {
    ZOR_CLASS(TConstruction, TBunObject)
public:
    // Stream versions: 0 and 1 carry no layer objects; 2 is the current opaque construction.
    static constexpr int CurrentVersion = 2;

    int coNumLayers = 0;
    float coAreaInUse = 0;
    std::string coManufacturer;
    int coFrameType = 0;  // 1 warm frame, 2 hybrid or cold frame, 3 not applicable
    int coFixingLayerNo = 0;
    int coFixingNoPerSqM = 0;
    float coFixingCrossSectionArea = 0;
    int coFixingMaterial = 0;
    std::vector<std::string> coImages;  // names of the pictures; not streamed

    // Layer words, 1-based through the accessors below.
    std::array<int, MaxConstructionLayers> LayerMaterials{};
    std::array<int, MaxConstructionLayers> LayerThicknesses{};
    // Layer objects; none for glazed constructions.
    std::array<std::unique_ptr<TConstructionLayer>, MaxConstructionLayers> Layers;

    bool Generated = false;
    TConstructionType ConstructionType = ctExternalWall;
    bool BridgingEnabled = false;
    int AirGapFirstLayer = 0, AirGapLastLayer = 0;
    bool Split = false;
    bool HasAirGap = false;
    std::array<int, 4> EngineNumber{};
    std::array<bool, 4> InUse{};
    TConstruction* UpperPart = nullptr;
    TConstruction* AirGapPart = nullptr;
    TConstruction* LowerPart = nullptr;
    DirectionValues TotalResistance{};  // m²K/W, mean, up, down

    void InitObject() override;
    void ResetToDefaults(bool Deep) override;

    // Layer access, n = 1..10; InternalError outside.
    int& LayerMaterial(int n);
    int& LayerThickness(int n);
    TConstructionLayer* Layer(int n) const;
    // The material of layer n as the calculation sees it: the layer object's when there are layer
    // objects, else the word.
    int LayerMaterialNumber(int n) const;

    bool UsesLayerObjects() const;
    bool AirGapIsOutermost() const;
    bool AirGapIsInnermost() const;

    virtual void SetcoAreaInUse(float Area);
    // Splits the construction around the air gap AirGapFirstLayer..AirGapLastLayer.
    virtual void SplitAirGap() = 0;
    // The construction cards; the layer card's line is left open for the subclass to end.
    virtual void WriteConstructionData(bool Reversed);

    void DeleteLayer(int n);
    void InsertLayer(int n, int Material, int Thickness);
    void RemoveLayer(int n);
    // Metres.
    double GetTotalThickness() const;
    void SetLayerEditFlag(bool Value) { BridgingEnabled = Value; }

    void FindAirGap();
    void MergeLayers(int First, int Last);
    enum BuildFlag : unsigned {
        OpenOuterSide = 1u << 0,
        CloseOuterSide = 1u << 1,
        OpenInnerSide = 1u << 2,
        CloseInnerSide = 1u << 3,
    };
    // Rebuilds Target's layers from layers First..Last of Source with surface layers as the flags
    // ask. A part that would need more than ten layers is refused with a data-check message and
    // left without layers; the result says whether it was built.
    static bool BuildFromLayers(TConstruction& Target, const TConstruction& Source, int First, int Last,
                                unsigned Flags);
    void SurfaceSplit(TSurfaceSplitMode Mode);

    // The thermal calculation of the layers and the construction's totals.
    void CalcLayerProperties();

    // The deck lines of the cards, for the label and number of the current state.
    std::string NameCard(bool Scratch2Comment = false) const;
    int CardNumber() const;

protected:
    void AfterCreate(bool init) override;
    void WriteExtras(MemoryStream& Stream, bool Deep) override;
    void ReadExtras(MemoryStream& Stream, bool Deep) override;
    // Whether the class carries layer objects (all but glazed constructions).
    virtual bool HasLayerObjects() const { return true; }
    // The layer card's start and layers, without line end.
    std::string LayerCardStart() const;
    std::string LayerCardLayers(bool Reversed) const;
    // Copies layer `from` onto layer `to` (objects and words).
    void CopyLayer(int to, int from);
    void ClearLayerAt(int n);
};

}  // namespace zor
