#pragma once
// The Lighting tab's pictures, over a project the caller makes when the picture is rendered.
#include <functional>
#include <memory>

namespace zor {

class TProject;

// "lighting-page": the house's lit zones with the Living/Kitchen zone's two rows selected;
// "lighting-page-missing-zones": a variation without zones.
void RegisterLightingPageShots(std::function<std::unique_ptr<TProject>()> makeProject);

}  // namespace zor
