// Sizing of the engine state, group by group, by the phase that owns each group: the groups the
// deck fills before its first card, the tables of the later phases once it has been read.
#include "state.h"

#include "deck/decktables.h"
#include "hourly/hourly.h"
#include "solar/solar.h"
#include "response/zonemodel.h"
#include "response/zoneresponse.h"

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
