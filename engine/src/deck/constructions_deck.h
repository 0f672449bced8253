#pragma once
// Construction cards of the deck (data type 2): names, materials, glazed and opaque constructions.
#include "base/cards.h"
#include "state.h"

namespace kelvra {

// One card of data type 2; false when the card ends the reading of the deck.
bool readConstructionCard(EngineState& s, const Card& card);
// Turns glazed construction c into listed layers plus one equivalent layer (material 901) so that
// the whole chain, with the starting resistance, has the resistance 1/U. `material` and
// `thickness` (mm) are the card's five layer pairs.
void equivalentLayers(EngineState& s, int c, const int* material, const float* thickness, float startR,
                      float u);

}  // namespace kelvra
