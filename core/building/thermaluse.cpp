// The design variation's thermostat defaults (its occupancy profiles: calculation/occupancyprofiles.cpp).
#include "building/designvariation.h"
#include "config/configuration.h"

namespace zor {

void TDesignVariation::SetDefaultThermostat() {
    const TSpecialConfig* special = Program().SpecialConfig.get();
    const float leeway = special ? static_cast<float>(special->CoolingLeeway) : 2.5f;
    Thermostat->SetDefaults(dvNeutralTemperature, leeway);
}

}  // namespace zor
