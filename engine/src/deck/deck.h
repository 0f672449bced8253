#pragma once
// The deck reader: the card stream, the project cards, the end of reading (output files, report
// heading) and the seams where the construction, zone and end cards, the data files and the
// derived tables of the zone model plug in.
#include <string>

#include "base/cards.h"
#include "base/fortran.h"
#include "base/stop.h"
#include "state.h"

namespace kelvra {

// Reads the open deck to its end (the deck channel is closed here). Only the cards are read: the
// driver then sets up the special zones, checks the network's input, creates the outputs and
// sizes the later phases. True when the deck reached its end card and passed the end-of-deck checks.
[[nodiscard]] bool readat(EngineState& s, CardReader& deck);

// The defaults set before the first card.
void setDeckDefaults(EngineState& s);
// One card of data type 1.
void readProjectCard(EngineState& s, const Card& card);
// After the last card: the output files the deck names and the report heading.
void createOutputs(EngineState& s);

// An index read from a card (zone, construction, scheme, file, curtain, blind number) that selects
// a table entry: anything outside 1..limit is illegal data, never an access past the table.
int checkedIndex(int value, int limit);

}  // namespace kelvra
