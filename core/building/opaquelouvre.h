#pragma once
// Opaque louvres: openings in an external wall that are neither glazed nor doors, owned by the
// wall's opaque-louvre list. They share the door's design (building/door.h) under their own prefix,
// with other defaults, the external-wall constructions and a louvre flag on their card.
#include <memory>
#include <string>

#include "building/element.h"

namespace zor {

class TDesignVariation;

// Shown with the door's names (gDoorGapSizeNames).
enum TOpaqueLouvreGapSize { gsolSmall, gsolMedium, gsolLarge };

class TElmOpaqueLouvre : public TElmExternalElement {
    ZOR_CLASS(TElmOpaqueLouvre, TElmExternalElement)
public:
    float olHeadHeight = 0;        // m
    float olHorizontalOffset = 0;  // m from the left end of the wall
    int olOpenableType = 0;
    int olOpenablePercent = 0;
    bool olWeatherStripped = false;
    std::string olName;
    int olParentWall = -1;  // boCode of the wall; -1 none
    TOpaqueLouvreGapSize olGapSize = gsolSmall;

    // The element defaults and a head height of 2.1 m.
    void InitObject() override;
    // Copies head height, offset, openable type and percent into another louvre; any other target
    // is ComponentError.
    void AssignTo(TBunObject& Target) const;
    void WriteToStream(MemoryStream& Stream, bool Deep) override;
    void ReadFromStream(MemoryStream& Stream, bool Deep) override;

    float GetelArea() const override;
    // The parent wall's azimuth; -9999 when its zone or the wall is missing.
    int GetexAzimuth() const override;
    // Adds the findings of the louvre's data check; nothing when its zone is not found.
    void Check() const;
    // The door card's fields and the louvre flag 1 at column 92.
    void WriteScratch() override;
    // " L", parent wall, insect screens, openable percent and code.
    void WriteScratch2() override;

protected:
    void AfterCreate(bool init) override;
    bool KeepsStoredArea() const override { return false; }
};

// The opaque louvres of one wall.
class TElmOpaqueLouvres : public TElements {
    ZOR_CLASS(TElmOpaqueLouvres, TElements)
public:
    int ParentCode = -1;  // boCode of the wall

    std::unique_ptr<TBunObject> NewItem(bool AInit) override { return TElmOpaqueLouvre::make(this, AInit); }
    TElmOpaqueLouvre* GetItem(int Index) const { return ItemAs<TElmOpaqueLouvre>(Index); }
    // Constructions are looked up among the variation's external-wall constructions.
    void UseConstructionsOf(const TDesignVariation& Variation);
    void CheckAll() const;

protected:
    void AfterCreate(bool init) override;
    void Adopt(TElement& Element) override;
};

}  // namespace zor
