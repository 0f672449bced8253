/*
 * Holds the two program-wide building variables behind accessors that return references, so
 * callers read and assign through the same function.
 */
#include "building/buildingstate.h"

namespace zor {

namespace {
TDesignVariation* currentDV = nullptr;
ElementDeckState elementDeck;
}  // namespace

TDesignVariation*& CurrentDV() { return currentDV; }

ElementDeckState& ElementDeck() { return elementDeck; }

void ResetBuildingState() {
    currentDV = nullptr;
    elementDeck = ElementDeckState();
}

}  // namespace zor
