#pragma once
// The tables the deck reader fills from the construction cards, the zone and element cards and
// the data files they name.
#include "state.h"

namespace kelvra {

// Sizes (and empties) the per-zone, per-construction and per-path tables of the construction and
// zone cards. Part of sizing the deck's groups before the first card.
void sizeDeckTables(EngineState& s);

// Turns glazed construction c into listed layers plus one equivalent layer (material 901) so that
// the whole chain, with the starting resistance, has the resistance 1/U. `material` and
// `thickness` (mm) are the card's five layer pairs.
void equivalentLayers(EngineState& s, int c, const int* material, const float* thickness, float startR,
                      float u);

// The constructions and zones the deck described, listed in the report.
void echoDeck(EngineState& s);

}  // namespace kelvra
