#pragma once
// The heating and cooling thermostat settings by time of day that the thermostat engine variant
// uses, with the cooling trigger temperatures for non-conditioned and conditioned houses (°C).
#include "objects/bunobject.h"

namespace zor {

class TThermostat : public TBunObject {
    ZOR_CLASS(TThermostat, TBunObject)
public:
    float thHeatingDaytimeUsage = 0;
    float thHeatingNighttimeWakingUsage = 0;
    float thHeatingNighttimeSleepingUsage = 0;
    float thCoolingDaytimeUsage = 0;
    float thCoolingNighttimeWakingUsage = 0;
    float thCoolingNighttimeSleepingUsage = 0;
    float thCoolingDaytimeUsageTriggerNC = 0;
    float thCoolingNighttimeWakingUsageTriggerNC = 0;
    float thCoolingNighttimeSleepingUsageTriggerNC = 0;
    float thCoolingDaytimeUsageTriggerC = 0;
    float thCoolingNighttimeWakingUsageTriggerC = 0;
    float thCoolingNighttimeSleepingUsageTriggerC = 0;

    void InitObject() override;
    // The default settings for a climate of neutral temperature NeutralTemperature, with the
    // cooling leeway Leeway added for the triggers.
    void SetDefaults(float NeutralTemperature, float Leeway);
};

}  // namespace zor
