#pragma once
// Installs the hot-water module into the program: the loaders of its reference tables and of the
// CO2 factors (run by the module switches) and the services the building model calls for the
// hot-water systems of its design variations.
namespace zor {

void InstallHotwaterModule();

}  // namespace zor
