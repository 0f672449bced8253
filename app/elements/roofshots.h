#pragma once
// The Roof content's pictures, over a project the caller makes when the picture is rendered: its
// roof space has a roof with a skylight and one with a roof window.
#include <functional>
#include <memory>

namespace zor {

class TProject;

// "roofs-page-one-roof" and "roofs-page-two-roofs": the roof space's roofs with the first, and with
// both, selected; "skylight-dialog-skylight" and "skylight-dialog-roof-window": the Edit dialog
// over the skylight and over the roof window.
void RegisterRoofPageShots(std::function<std::unique_ptr<TProject>()> makeProject);

}  // namespace zor
