// Where the construction cards, the zone and element cards, the end card, the material file and
// the derived tables of the zone model join the deck reader. Until those readers exist, their
// cards are read and left unused, and the end card has nothing to check.
#include "deck.h"

namespace kelvra {

bool readConstructionCard(EngineState&, const Card&) { return true; }

bool readZoneCard(EngineState&, const Card&) { return true; }

void endOfDeckChecks(EngineState&) {}

void loadMaterialFile(EngineState&, const std::string&) {}

}  // namespace kelvra
