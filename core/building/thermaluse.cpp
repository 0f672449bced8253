// The design variation's thermostat defaults and occupancy profiles.
#include "building/designvariation.h"
#include "config/configuration.h"

namespace zor {

void TDesignVariation::SetDefaultThermostat() {
    const TSpecialConfig* special = Program().SpecialConfig.get();
    const float leeway = special ? static_cast<float>(special->CoolingLeeway) : 2.5f;
    Thermostat->SetDefaults(dvNeutralTemperature, leeway);
}

void TDesignVariation::LoadOccupancyProfiles() {
    // The search of the library by climate zone and state belongs to the calculation preparation;
    // until it runs, no profile is chosen.
    LivingProfile = nullptr;
    BedroomProfile = nullptr;
    LoadedOccupancyProfiles.clear();
}

void TDesignVariation::LoadOccupancyAndNeutralTemp() {
    LoadOccupancyProfiles();
    dvNeutralTemperature = LivingProfile ? LivingProfile->Cooling[12] : 0.0f;
}

}  // namespace zor
