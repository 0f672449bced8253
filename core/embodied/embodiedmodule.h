#pragma once
// Installs the embodied-CO2 module into the program: the factories of a design variation's material
// list, input list and window look-up table, and the services the building model calls on them.
namespace zor {

void InstallEmbodiedModule();

}  // namespace zor
