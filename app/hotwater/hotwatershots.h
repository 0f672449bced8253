#pragma once
// The Hotwater tab's pictures, over the project the caller makes when they are rendered.
#include <functional>
#include <memory>

namespace zor {

class TProject;

// hotwater-page (three systems, the gas storage one with its shower-less bath, solar and booster
// frames shown), one picture per heater frame (hotwater-heater-*) and hotwater-reference.
void RegisterHotwaterPageShots(std::function<std::unique_ptr<TProject>()> makeProject);

}  // namespace zor
