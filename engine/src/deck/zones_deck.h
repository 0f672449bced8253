#pragma once
// Zone cards of the deck (data type 3) and the end card's checks.
#include "base/cards.h"
#include "state.h"

namespace kelvra {

// One card of data type 3; false when the card ends the reading of the deck.
bool readZoneCard(EngineState& s, const Card& card);
// The checks of the end card (data type 9) and the special zones' set-up that belongs to it.
void endOfDeckChecks(EngineState& s);
// Stops a deck whose zone cards and element cards do not name the same zones (after the last card).
void checkZoneCards(EngineState& s);

}  // namespace kelvra
