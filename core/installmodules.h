#pragma once
// The assessment modules (water, hot water, lighting, embodied CO2) reach the building model only
// through its hooks; a program installs them all before its configuration loads their libraries.

namespace zor {

void InstallModules();

}  // namespace zor
