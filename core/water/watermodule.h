#pragma once
// Installs the water module into the program: the loaders of its reference tables (run by the
// module switches) and the services the building model calls for its water systems.
namespace zor {

void InstallWaterModule();

}  // namespace zor
