#pragma once
// The tables the deck reader fills from the construction cards, the zone and element cards and
// the data files they name.
#include "state.h"

namespace kelvra {

// Sizes (and empties) the groups the deck's cards fill: zones, names, glazing, skylights, shading
// schemes, materials, constructions, thermostats, controls and the shared names of the deck.
void sizeDeckGroups(EngineState& s);
// Sizes (and empties) the per-zone, per-construction and per-path tables of the construction and
// zone cards. Part of sizing the deck's groups before the first card.
void sizeDeckTables(EngineState& s);


// The constructions and zones the deck described, listed in the report.
void echoDeck(EngineState& s);

}  // namespace kelvra
