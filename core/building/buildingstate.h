#pragma once
// State the building model shares program-wide: the design variation being edited and calculated,
// and what the element card writers need to know while one deck is written (the card writers are
// not reentrant).
namespace zor {

class TDesignVariation;

// The current design variation; nullptr while no project is open. TProject::SetCurrentDV keeps it
// equal to the project's current variation, and a variation that is freed while current clears it.
TDesignVariation*& CurrentDV();

// From which side a zone's floors/ceilings are being visited.
enum FloorCeilingSides { fcsFloor = 0, fcsCeiling = 1, fcsNeither = 2 };

struct ElementDeckState {
    // Engine number and boCode of the zone whose element cards are being written.
    int CurrentZoneNumber = 0;
    int CurrentZoneCode = -1;
    // Set while TZone::IterateElements visits floors (fcsFloor) or ceilings (fcsCeiling).
    int FloorCeilingSide = fcsNeither;
};
ElementDeckState& ElementDeck();

// CurrentDV to none and the element deck state to its start values (tests, closing a project).
void ResetBuildingState();

}  // namespace zor
