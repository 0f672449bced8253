#pragma once
// Doors: opaque openings in an external wall, owned by the wall's door list. A door's width is
// elLength, its height elHeight; its area their product. Opaque louvres share this design
// (building/opaquelouvre.h).
#include <array>
#include <memory>
#include <string>

#include "building/element.h"

namespace zor {

class TDesignVariation;

enum TDoorGapSize { gsdSmall, gsdMedium, gsdLarge };
extern const std::array<const char*, 3> gDoorGapSizeNames;  // "Small", "Medium", "Large"

class TElmDoor : public TElmExternalElement {
    ZOR_CLASS(TElmDoor, TElmExternalElement)
public:
    float doHeadHeight = 0;        // m
    float doHorizontalOffset = 0;  // m from the left end of the wall
    int doOpenableType = 0;
    int doOpenablePercent = 0;
    bool doWeatherStripped = false;
    std::string doName;
    int doParentWall = -1;  // boCode of the wall; -1 none
    TDoorGapSize doGapSize = gsdMedium;

    // The element defaults and a head height of 2.1 m.
    void InitObject() override;
    // Copies head height, offset, openable type and percent into another door; any other target
    // is ComponentError.
    void AssignTo(TBunObject& Target) const;
    void WriteToStream(MemoryStream& Stream, bool Deep) override;
    void ReadFromStream(MemoryStream& Stream, bool Deep) override;

    float GetelArea() const override;
    // The parent wall's azimuth; -9999 when its zone or the wall is missing.
    int GetexAzimuth() const override;
    // Adds the findings of the door's data check; nothing when its zone is not found.
    void Check() const;
    // Height, width, area, azimuth, absorptances, emissivity and the shading-scheme numbers.
    void WriteScratch() override;
    // Parent wall, openable percent, code, weather stripping and insect screens.
    void WriteScratch2() override;

protected:
    void AfterCreate(bool init) override;
    bool KeepsStoredArea() const override { return false; }
};

// The doors of one wall.
class TElmDoors : public TElements {
    ZOR_CLASS(TElmDoors, TElements)
public:
    int ParentCode = -1;  // boCode of the wall

    std::unique_ptr<TBunObject> NewItem(bool AInit) override { return TElmDoor::make(this, AInit); }
    TElmDoor* GetItem(int Index) const { return ItemAs<TElmDoor>(Index); }
    // Constructions are looked up among the variation's door constructions.
    void UseConstructionsOf(const TDesignVariation& Variation);
    void CheckAll() const;

protected:
    void AfterCreate(bool init) override;
    void Adopt(TElement& Element) override;
};

}  // namespace zor
