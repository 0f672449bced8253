/*
 * Holds heating and cooling temperatures for day, waking night and sleeping night, and derives the
 * cooling triggers from the climate's neutral temperature. InitObject clears all of them to zero;
 * SetDefaults then fills in usable values, with each trigger kept at or above the cooling setting
 * of its period.
 */
#include "building/thermostat.h"

#include <algorithm>

namespace zor {

ZOR_REGISTER_CLASS(TThermostat) {
    p.Float("thHeatingDaytimeUsage", &TThermostat::thHeatingDaytimeUsage);
    p.Float("thHeatingNighttimeWakingUsage", &TThermostat::thHeatingNighttimeWakingUsage);
    p.Float("thHeatingNighttimeSleepingUsage", &TThermostat::thHeatingNighttimeSleepingUsage);
    p.Float("thCoolingDaytimeUsage", &TThermostat::thCoolingDaytimeUsage);
    p.Float("thCoolingNighttimeWakingUsage", &TThermostat::thCoolingNighttimeWakingUsage);
    p.Float("thCoolingNighttimeSleepingUsage", &TThermostat::thCoolingNighttimeSleepingUsage);
    p.Float("thCoolingDaytimeUsageTriggerNC", &TThermostat::thCoolingDaytimeUsageTriggerNC);
    p.Float("thCoolingNighttimeWakingUsageTriggerNC", &TThermostat::thCoolingNighttimeWakingUsageTriggerNC);
    p.Float("thCoolingNighttimeSleepingUsageTriggerNC", &TThermostat::thCoolingNighttimeSleepingUsageTriggerNC);
    p.Float("thCoolingDaytimeUsageTriggerC", &TThermostat::thCoolingDaytimeUsageTriggerC);
    p.Float("thCoolingNighttimeWakingUsageTriggerC", &TThermostat::thCoolingNighttimeWakingUsageTriggerC);
    p.Float("thCoolingNighttimeSleepingUsageTriggerC", &TThermostat::thCoolingNighttimeSleepingUsageTriggerC);
}

void TThermostat::InitObject() {
    inherited::InitObject();
    thHeatingDaytimeUsage = thHeatingNighttimeWakingUsage = thHeatingNighttimeSleepingUsage = 0;
    thCoolingDaytimeUsage = thCoolingNighttimeWakingUsage = thCoolingNighttimeSleepingUsage = 0;
    thCoolingDaytimeUsageTriggerNC = thCoolingNighttimeWakingUsageTriggerNC = thCoolingNighttimeSleepingUsageTriggerNC = 0;
    thCoolingDaytimeUsageTriggerC = thCoolingNighttimeWakingUsageTriggerC = thCoolingNighttimeSleepingUsageTriggerC = 0;
}

void TThermostat::SetDefaults(float NeutralTemperature, float Leeway) {
    // All six triggers start from this sum. Neutral 25 with leeway 2.5 gives 27.5, so the NC
    // triggers become 27.5, 27.5 and 26, and the C triggers 25.5, 25.5 and 24.
    const float n = NeutralTemperature + Leeway;
    thHeatingDaytimeUsage = 20;
    thHeatingNighttimeWakingUsage = 18;
    thHeatingNighttimeSleepingUsage = 15;
    // The cooling settings must be assigned before the triggers, which read them as lower limits.
    thCoolingDaytimeUsage = 24;
    thCoolingNighttimeWakingUsage = 24;
    thCoolingNighttimeSleepingUsage = 22.5f;
    thCoolingDaytimeUsageTriggerNC = std::max(n, 24.0f);
    thCoolingNighttimeWakingUsageTriggerNC = std::max(n, thCoolingNighttimeWakingUsage);
    // Sleeping hours use a trigger 1.5 degrees lower. In a cool climate the limit takes over: with
    // n at 22.5, n - 1.5 is 21, so the result is 22.5.
    thCoolingNighttimeSleepingUsageTriggerNC = std::max(n - 1.5f, thCoolingNighttimeSleepingUsage);
    // The C triggers lie 2 degrees below their NC counterparts before the limits apply; for
    // sleeping hours, 1.5 + 2 gives the 3.5 below.
    thCoolingDaytimeUsageTriggerC = std::max(n - 2.0f, thCoolingDaytimeUsage);
    thCoolingNighttimeWakingUsageTriggerC = std::max(n - 2.0f, thCoolingNighttimeWakingUsage);
    thCoolingNighttimeSleepingUsageTriggerC = std::max(n - 3.5f, thCoolingNighttimeSleepingUsage);
}

}  // namespace zor
