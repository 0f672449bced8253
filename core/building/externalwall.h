#pragma once
// External walls: the walls of a zone to outdoor air. A wall owns the openings in it (windows,
// doors, opaque louvres), up to two wing walls and the external screens in front of it; the zone
// owns its walls in a TElmExternalWalls list, whose card blocks also carry the cards of every
// opening of the zone. The shading-scheme cards of a wall and its openings are written by
// WriteScratchHShading, WriteScratchVShading and WriteScratchScreens (building/shadingcards.cpp).
#include <array>
#include <memory>

#include "building/door.h"
#include "building/element.h"
#include "building/externalscreen.h"
#include "building/opaquelouvre.h"
#include "building/window.h"
#include "building/wingwall.h"

namespace zor {

class TConstructions;

class TElmExternalWall : public TElmExternalElement {
    ZOR_CLASS(TElmExternalWall, TElmExternalElement)
public:
    bool ewAdjBuilding = false;      // the wall faces an adjacent building
    bool ewWallInCourtyard = false;  // the wall is part of a courtyard
    int ewCPindex = 0;               // number of the wall's wind-pressure card
    bool ewHasWingWalls = false;
    bool ewIsSimpleRoof = false;     // generated with a simple roof

    // Owned; none while the wall has no wing wall on that side.
    std::unique_ptr<TWingWall> ewWingWallLeft, ewWingWallRight;
    // Owned, never none.
    std::unique_ptr<TElmWindows> Windows;
    std::unique_ptr<TExternalScreens> Screens;
    std::unique_ptr<TElmDoors> Doors;
    std::unique_ptr<TElmOpaqueLouvres> OpaqueLouvres;
    // Wind-pressure coefficients, one per wind direction in steps of 45°; saved with the wall.
    std::array<float, 8> WindPressureCoefficients{};

    // No adjacent building and a height of 2.4 m (which the project default replaces).
    void InitObject() override;
    // The component stream, each wing wall behind a byte saying whether it exists, the eight
    // coefficients and, when Deep, the windows, screens, doors and opaque louvres. Reading takes
    // the lists an older stream holds (doors from version 1, louvres from version 3); the wall is of
    // the current version afterwards.
    void WriteToStream(MemoryStream& Stream, bool Deep) override;
    void ReadFromStream(MemoryStream& Stream, bool Deep) override;
    // Drops the wing walls and, when Deep, empties the owned lists.
    void ResetToDefaults(bool Deep) override;
    // New codes for the wall, its wing walls, screens and openings; the openings name the wall by
    // its new code.
    void RenewCodes() override;

    float GetelArea() const override;
    // The gross area less the areas of the windows, doors and opaque louvres and the opening
    // area; may be negative (the check reports it).
    float GetewNetArea() const;
    float GetewTotalWindowArea() const;
    float GetewTotalDoorArea() const;
    float GetewTotalOpaqueLouvreArea() const;
    // Stores the zone and makes it the zone of the opening lists (openings keep their own).
    void SetelParentZone(int Code) override;
    // Stores the azimuth and passes it to every window, door and opaque louvre.
    void SetexAzimuth(int Value) override;
    // Takes the wing wall (none removes it).
    void SetewWingWallLeft(std::unique_ptr<TWingWall> Wing);
    void SetewWingWallRight(std::unique_ptr<TWingWall> Wing);

    bool HasWindowOpening() const;  // some window has an opening area
    bool HasDoorOpening() const;
    bool HasLouvreOpening() const;
    bool HasWindows() const { return Windows->GetCount() > 0; }
    bool HasDoors() const { return Doors->GetCount() > 0; }
    bool HasLouvres() const { return OpaqueLouvres->GetCount() > 0; }
    bool HasScreens() const { return Screens->GetCount() > 0; }
    // The eaves projection of the wall's shading scheme; 0 without one.
    float EavesProjection() const;

    // The base responses, then rotation (action 4, Sum the angle) and mirroring (action 5, Sum the
    // axis), which also move the openings and swap the wing walls of a wall that has them.
    void IterateAction(int Action, int& Sum, int ZoneNumber) override;
    // Adds the findings of the wall's data check (and its openings'); nothing when its zone is not
    // found.
    void Check() const;
    // The wall card: height, width, net area, azimuth, absorptances, emissivity and its shading
    // scheme numbers.
    void WriteScratch() override;
    // Code, areas, opening area and control, colours, insect screens, wing walls and the
    // adjacent-building flag.
    void WriteScratch2() override;
    // Adds the wall's windows to the variation's embodied-CO2 window inputs.
    void UpdateEmbodiedWindows(EmbodiedWindowInputs& Inputs, const EmbodiedWindowRows& Rows) const;
    // The same over the variation's embodied inputs and window-data rows (through the module's
    // hooks; nothing while the embodied module has not installed them).
    void UpdateEmbodiedWindows(TBunList& Inputs, const TBunList& WindowDatas) const;

    // The shading-scheme cards of the wall and its openings, each card taking the number after
    // Counter (the last card of its type). Each first clears that card type's numbers on the wall
    // and its openings.
    void WriteScratchHShading(int& Counter);  // card 20: eaves and pergolas
    void WriteScratchVShading(int& Counter);  // card 21: wing walls
    void WriteScratchScreens(int& Counter);   // card 22: external screens

protected:
    void AfterCreate(bool init) override;
    bool KeepsStoredArea() const override { return false; }
    void WriteExtras(MemoryStream& Stream, bool Deep) override;
    void ReadExtras(MemoryStream& Stream, bool Deep) override;

private:
    // The opening lists follow the wall's code.
    void PassCodeToOpenings();
};

class TElmExternalWalls : public TElements {
    ZOR_CLASS(TElmExternalWalls, TElements)
public:
    std::unique_ptr<TBunObject> NewItem(bool AInit) override { return TElmExternalWall::make(this, AInit); }
    TElmExternalWall* GetItem(int Index) const { return ItemAs<TElmExternalWall>(Index); }
    // A new initialised wall in the list's zone, appended.
    TElmExternalWall* AddNew();

    void CheckAll() const;
    float TotalArea() const;     // gross areas, m²
    float TotalNetArea() const;  // net areas, m²
    bool AnyWindowOpening() const;
    bool AnyDoorOpening() const;
    bool AnyLouvreOpening() const;
    // The window constructions of every wall follow the map.
    void RemapWindowConstructions(const ConstructionCodeMap& Map);
    // The net area of the walls whose construction is among Constructions and is framed: at least
    // three layers, fewer than two of them of the embodied module's two material sets and at least
    // one of a material numbered 201 to 760.
    float FramedArea(const TConstructions& Constructions) const;

    // Action 2 writes the card blocks of the kind; action 0 counts walls (kind 2); kinds 2 and 8
    // reach the walls, kinds 0, 3, 10 and 8 the windows, doors and opaque louvres of every wall.
    void IterateElements(int Action, int Kind, int ZoneNumber, int& Sum) override;
    // The blocks of windows (kind 0), doors (3), opaque louvres (10), walls (2) or all four (8),
    // each with its comment cards, in both decks; nothing for an empty list.
    void WriteScratch(int Kind) override;

protected:
    void AfterCreate(bool init) override;
};

}  // namespace zor
