// The phases after the input stage. Response factors, zone responses and step responses fill
// these in; until then a clean deck runs through them without work.
#include "driver.h"

namespace kelvra {

void calgrc(EngineState&) {}
void harmnc(EngineState&) {}
void clbehv(EngineState&) {}

}  // namespace kelvra
