#pragma once
// Materials: the program's material library (read once, never written) and the per-calculation
// lists of materials made by merging the layers of an air gap. Layers, bridges, fixings and the
// engine name a material by its number mtIndex, never by object.
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "objects/bunobject.h"

namespace zor {

// Material numbers with a fixed meaning.
namespace MaterialNumber {
constexpr int GroundFill = 44;           // 200 mm under a floor on ground when there is a garage
constexpr int GlazingEquivalent = 901;   // equivalent layer of a glazed construction (engine)
constexpr int GroundContact = 902;       // ground-contact marker, the only layer allowed 0 mm
constexpr int SurfaceInside = 903;       // surface resistances added to every construction total
constexpr int SurfaceOutside = 906;
constexpr int SmallAirGapHorizontal = 918;
constexpr int SmallAirGapUp = 919;
constexpr int SmallAirGapDown = 920;
constexpr int AirGapSurface = 998;       // surface on the air-gap side of split parts
constexpr int Surface = 999;             // no layer and no surface film on this side
}  // namespace MaterialNumber

class TMaterial : public TBunObject {
    ZOR_CLASS(TMaterial, TBunObject)
public:
    int mtIndex = 0;
    std::string mtLevel_0_Name;
    std::string mtLevel_1_Name;
    float mtCapacitance = 0;
    // Per metre of thickness when mtThickReq, else the layer's fixed resistance.
    float mtResistanceUp = 0;
    // 0: the upward value holds for both directions.
    float mtResistanceDown = 0;
    bool mtThickReq = false;
    bool mtThickFixed = false;
    int mtThickness = 0;
    float mtDensity = 0;
    float mtCp = 0;
    bool mtVentilated = false;

    void InitObject() override;
    // An air gap that splits constructions: the downward resistance exceeds the upward one by more
    // than the program-wide threshold.
    bool ExceedsUpDownThreshold() const;
    // The material card of the deck (data type 2, construction number 0), without line end.
    std::string MaterialCard() const;
    void WriteMaterialCard(std::ostream& Out) const;
    // Into the deck being written.
    void WriteMaterialCard() const;
};

// A pick list: material names with their numbers, in library order.
using MaterialPickList = std::vector<std::pair<std::string, int>>;

class TMaterials : public TBunList {
    ZOR_CLASS(TMaterials, TBunList)
public:
    MaterialPickList BridgingMaterials;
    MaterialPickList FrameMaterials;
    // The last number handed out to a merged material.
    int DerivedIndex = 0;

    std::unique_ptr<TBunObject> NewItem(bool AInit) override;
    TMaterial* GetMaterial(int index) const { return ItemAs<TMaterial>(index); }
    TMaterial* AddMaterial(std::unique_ptr<TMaterial> material);

    using TBunList::getByBoCode;
    using TBunList::getByBoName;
    // With Complain, a miss shows the internal-error message and gives nullptr.
    virtual TMaterial* getByBoCode(int Code, bool Complain);
    virtual TMaterial* getByBoName(std::string_view Name, bool Complain);
    // The first material with that number; nullptr when none.
    TMaterial* getByMtIndex(int Number) const;

    // Reads LibraryDirectory + the Library.ini name of the material library, then the pick lists.
    // A missing or damaged file raises the read error.
    void LoadMaterialLibrary();
    // The same from a given file: int32 count, then that many TMaterial streams.
    void LoadMaterialLibrary(const std::string& FileName);
    // Rebuilds both pick lists from the materials.
    void BuildPickLists();

    int NextDerivedIndex() { return --DerivedIndex; }

    // "C", then one card per material; nothing for an empty list.
    void WriteMaterialCards(std::ostream& Out) const;
    void WriteMaterialCards() const;  // into the deck being written
};

// The program's material library, loaded when the main window is made; nullptr until then.
TMaterials* MaterialLibrary();
void SetMaterialLibrary(std::unique_ptr<TMaterials> Library);

}  // namespace zor
