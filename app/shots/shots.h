#pragma once
// The windows and pages that zorshots renders, each made by a function. Every component of the
// rating program adds its own with one registering function called from RegisterAllShots.
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zor {

struct Shot {
    std::string name;  // the picture's file name without ".png"
    std::function<std::unique_ptr<QWidget>()> make;
};

std::vector<Shot>& Shots();
void RegisterShot(std::string name, std::function<std::unique_ptr<QWidget>()> make);

// The frame, dialog and picture bases.
void RegisterCommonShots();
// The library updater's dialog.
void RegisterLibraryShots();

// The main window, the data-check window and the locale window.
void RegisterMainWindowShots();

// The project defaults dialog, the Advanced configuration dialogs and the special settings; the
// rotate and mirror dialogs; the module switches and module export dialogs.
void RegisterSettingsShots();

// The main window with the program folder's example project open and its data-check window.
void RegisterProjectShots(const std::string& programFolder);
// The embodied-CO2 difference dialog, after an increase and after a decrease.
void RegisterEmbodiedShots();
// The project page filled from the program folder's example project; the postcode selection dialog.
void RegisterProjectPageShots(const std::string& programFolder);
// The Embodied tab over the program folder's example project (non-rating, with the module): its
// summary (embodied-summary), its emission factors with a material shown (embodied-factors) and
// its Input page on each kind the example has (embodied-input-<kind>).
void RegisterEmbodiedPageShots(const std::string& programFolder);
// The Water tab on each of its five tabs, over the project the factory builds when the picture is
// rendered (water-occupants, water-watersource, water-indoor, water-outdoor, water-stormwater).
class TProject;
void RegisterWaterPageShots(std::function<TProject*()> makeProject);
// The element list base over the walls of the program folder's example project, the detail base
// under two of them; the Elements tab without zones and over the example project.
void RegisterElementListShots(const std::string& programFolder);
// The openings tab frame (windows, doors, opaque louvres) and the edit dialog of each kind.
void RegisterOpeningShots(std::function<TProject*()> makeProject);
// The internal walls, floors and ceilings pages over the example project's Living/Kitchen.
void RegisterPartitionPageShots(const std::string& programFolder);
// The zone detail's infiltration frames, the simple roof dialog of each shape and the volume
// estimate's warning.
void RegisterZoneShots();
// The Zones tab over the program folder's example project: a selection for each infiltration frame
// and one of zones of differing types.
void RegisterZonesPageShots(const std::string& programFolder);
// The material selector and the two bridging dialogs, on the program folder's material library.
void RegisterConstructionShots(const std::string& programFolder);
// The layer grid and its Apply/Cancel host on a wall of the given external-wall list (made when the
// shot is taken), in non-rating and in rating mode.
class TConstructions;
void RegisterConstructionEditorShots(std::function<TConstructions*()> externalWalls, const std::string& wallName);
// The Constructions tab on each construction type, over the project given.
void RegisterConstructionTypeShots(std::function<TProject*()> project);
// The external-wall content with a wall selected, the screens and the wing-wall dialogs, over the
// project the factory builds when each picture is rendered.
void RegisterExternalWallShots(std::function<TProject*()> makeProject);
// The Thermostat, Occupants, Ventilation and Shading tabs over the program folder's example project
// (the thermostat switched on), and the pressure-coefficient dialog over its walls.
void RegisterThermalInputShots(const std::string& programFolder);
// Every component's shots, once.
void RegisterAllShots();

// Renders every registered shot to <folder>/<name>.png offscreen; returns the names written and
// adds a line to `failures` for each picture that could not be written.
std::vector<std::string> RenderShots(const std::string& folder, std::vector<std::string>& failures);

}  // namespace zor
