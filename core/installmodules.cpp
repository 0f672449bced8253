/*
 * Hooks the assessment modules into the building model by running the four module installers one
 * after another.
 */
#include "installmodules.h"

#include "embodied/embodiedmodule.h"
#include "hotwater/hotwatermodule.h"
#include "lighting/lightingmodule.h"
#include "water/watermodule.h"

namespace zor {

void InstallModules() {
    InstallWaterModule();
    InstallHotwaterModule();
    InstallLightingModule();
    InstallEmbodiedModule();
}

}  // namespace zor
