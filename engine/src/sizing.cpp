// Sizing of the engine state, group by group, by the phase that owns each group: the groups the
// deck fills before its first card, the tables of the later phases once it has been read.
#include "state.h"

#include "decktables.h"
#include "hourly.h"
#include "solar.h"
#include "zonemodel.h"
#include "zoneresponse.h"

namespace kelvra {

void EngineState::sizeForDeck() {
  sizeDeckGroups(*this);
  sizeSolarDeckTables(*this);
  sizeZoneModelForDeck(*this);
  airflow.sizeForDeck();
  sizeDeckTables(*this);
  sizeHourlyDeckGroups(*this);
}

void EngineState::sizeAfterDeck() {
  sizeSolarTables(*this);
  sizeZoneModelAfterDeck(*this);
  sizeHourlyGroups(*this);
}

}  // namespace kelvra
