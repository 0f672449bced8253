#pragma once
// Installs the lighting module into the program: the loaders of its reference tables (the whole
// library, and the three tables the zero-emission lighting option loads on its own) and of the CO2
// factors, which the module switches run, and the services through which the zones make their
// lighting objects and sum their figures.
namespace zor {

void InstallLightingModule();

}  // namespace zor
