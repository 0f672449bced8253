// The hourly simulation. It fills this in; until then a clean deck runs through it without work.
#include "driver.h"

namespace kelvra {

void perfrm(EngineState&) {}

}  // namespace kelvra
