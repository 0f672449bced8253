#pragma once
// The deck reader: the card stream, the project cards, the end of reading (output files, report
// heading) and the seams where the construction, zone and end cards, the data files and the
// derived tables of the zone model plug in.
#include <string>

#include "base/cards.h"
#include "base/fortran.h"
#include "state.h"

namespace kelvra {

// Texts of the error report for the deck and for data files.
inline constexpr const char* kDeckFaultText = "could not be read; the simulation was stopped.";
inline constexpr const char* kMissingFileText = "is missing; the simulation was stopped.";

// Reads the open deck to its end (the deck channel is closed here). Only the cards are read: the
// driver then checks the network's input, creates the outputs and sizes the later phases.
void readat(EngineState& s, CardReader& deck);

// The defaults set before the first card.
void setDeckDefaults(EngineState& s);
// One card of data type 1.
void readProjectCard(EngineState& s, const Card& card);
// After the last card: the output files the deck names and the report heading.
void createOutputs(EngineState& s);

// An index read from a card (zone, construction, scheme, file, curtain, blind number) that selects
// a table entry: anything outside 1..limit is illegal data, never an access past the table.
int checkedIndex(int value, int limit);

// Orderly stops caused by the deck: the message in list form and in one line for the report.
[[noreturn]] void stopForDeck(const EngineState& s, const ListLine& listForm, const std::string& plain);
[[noreturn]] void stopForDeck(const EngineState& s, const std::string& message);
// A data file named by the deck that does not exist.
[[noreturn]] void stopForMissingFile(const std::string& what, const std::string& name);



}  // namespace kelvra
