// The occupancy profiles of a calculation: the living and bedroom profiles of the variation's
// climate zone and state, from the occupancy-profile library, and the thermostat engine's own
// hourly settings.
#include <string>

#include "building/designvariation.h"
#include "config/configuration.h"
#include "config/globals.h"
#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/userinterface.h"

namespace zor {

namespace {

constexpr const char* kProfileCaption = "Kelvra Check/Convert ERROR";

OccupancyProfiles ReadProfiles(Component* Owner) {
    const ProgramContext& program = Program();
    if (!program.ConfigLibrary) throw InOutError("The library configuration names no occupancy-profile library");
    return ReadOccupancyLibrary(CheckedJoin(program.LibraryDirectory, program.ConfigLibrary->libOCCUP32), Owner);
}

// Hours h1..h2 (1-based) of the array to Value.
void SetHours(TOccupancy::Hours& Hours, int h1, int h2, float Value) {
    for (int h = h1; h <= h2; ++h) Hours[static_cast<std::size_t>(h - 1)] = Value;
}

// The thermostat engine's day: the living zones are conditioned from 8 o'clock on, the bedrooms
// through the night and in the waking hours around it, not from 10 to 16.
void OverwriteSettings(TOccupancy::Hours& Living, TOccupancy::Hours& Bedroom, float Day, float Waking, float Sleeping) {
    SetHours(Living, 1, 7, 0);
    SetHours(Living, 8, 24, Day);
    SetHours(Bedroom, 1, 7, Sleeping);
    SetHours(Bedroom, 8, 9, Waking);
    SetHours(Bedroom, 10, 16, 0);
    SetHours(Bedroom, 17, 24, Waking);
}

}  // namespace

void TDesignVariation::LoadOccupancyProfiles(bool Report) {
    LivingProfile = nullptr;
    BedroomProfile = nullptr;
    LoadedOccupancyProfiles.clear();
    try {
        LoadedOccupancyProfiles = ReadProfiles(this);
    } catch (const ZorError& e) {
        // A library that cannot be read holds no profile of the climate zone: the run is refused
        // below, and the box says why.
        if (Report) UI().MessageDlg(kProfileCaption, e.what(), MsgDlgType::Error, mbOK);
    }
    const std::string state = ClientState.substr(0, 2);
    const std::size_t count = LoadedOccupancyProfiles.size();
    for (std::size_t i = 0; i < count; ++i) {
        TOccupancy& profile = *LoadedOccupancyProfiles[i];
        if (profile.ocOccupCode == ClimateZone && (profile.ocStateStr == "DE" || profile.ocStateStr == state)) {
            // The library keeps each pair together, living first; a match without its bedroom
            // profile after it counts as not found.
            if (i + 1 < count) {
                LivingProfile = &profile;
                BedroomProfile = LoadedOccupancyProfiles[i + 1].get();
            }
            break;
        }
        if (profile.ocOccupCode > ClimateZone) break;  // the library is ordered by climate zone
    }
    if (LivingProfile || ClimateZone == -1 || !Report) return;
    const std::string zone = std::to_string(ClimateZone);
    UI().MessageDlg(kProfileCaption, "Data for Occupancy Profile " + zone + " not found. N=" + std::to_string(count),
                    MsgDlgType::Error, mbOK);
    Program().DataCheckMessages.push_back("Data for Occupancy Profile " + zone + " not found.");
}

void TDesignVariation::LoadOccupancyAndNeutralTemp(bool Report) {
    LoadOccupancyProfiles(Report);
    dvNeutralTemperature = LivingProfile ? LivingProfile->Cooling[12] : 0.0f;
}

void TDesignVariation::LoadOccupancyProfilesTStat() {
    LoadOccupancyAndNeutralTemp();
    if (!LivingProfile || !BedroomProfile) return;
    const TThermostat& t = *Thermostat;
    OverwriteSettings(LivingProfile->Heating, BedroomProfile->Heating, t.thHeatingDaytimeUsage,
                      t.thHeatingNighttimeWakingUsage, t.thHeatingNighttimeSleepingUsage);
    OverwriteSettings(LivingProfile->Cooling, BedroomProfile->Cooling, t.thCoolingDaytimeUsage,
                      t.thCoolingNighttimeWakingUsage, t.thCoolingNighttimeSleepingUsage);
}

void TDesignVariation::LoadOccupancyProfilesZEH() { LoadOccupancyProfiles(); }

}  // namespace zor
