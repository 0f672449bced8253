#include "water/watermodule.h"

#include "config/globals.h"
#include "water/watersystem.h"
#include "water/watertables.h"

namespace zor {

void InstallWaterModule() {
    ModuleLibraryLoaders& loaders = ModuleLoaders();
    loaders.LoadWaterLibrary = [] { LoadWaterLibrary(); };
    loaders.FreeWaterLibrary = [] { FreeWaterLibrary(); };
}

}  // namespace zor
