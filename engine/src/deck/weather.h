#pragma once
// The weather file as the deck reader sees it: found and its annual mean taken.
#include <string>

#include "state.h"

namespace kelvra {

// The weather file of card 1 2: found, its annual mean computed, the default start temperature set.
void readWeatherMean(EngineState& s, const std::string& name);

}  // namespace kelvra
