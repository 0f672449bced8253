#!/usr/bin/env bash
# Builds the release preset and renders the programs' windows, headless, to build/screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
export QT_QPA_PLATFORM=offscreen
# Qt wants a private runtime folder; without one it says it made up its own.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR="$PWD/build/runtime"
  mkdir -p "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
fi
out=build/screenshots
mkdir -p "$out"
cmake --preset release >/dev/null

# The viewer, from a synthetic year: its main window with three series over a week (plotmira-main)
# and over a single day (plotmira-profile-day), the distribution window and the two histogram
# windows.
cmake --build --preset release --target plotmira_shots
build/release/viewer/plotmira_shots "$out"

# The sortable grid: cells of each kind with a multi-row selection and a sort arrow, a sorted and a
# filtered grid.
cmake --build --preset release --target zorgridshots
build/release/app/grid/zorgridshots "$out"

# The rating program: the new-name dialogs, the about box, the splash picture, a frame with
# disabled controls and one with the blanks of two differing selected objects
# (frame-merged-controls), the element list base over the example project's walls
# (element-list-base), the library updater's dialog with the details of an update, the library manager
# on windows (with the NFRC filter and values) and on external walls, the library selector, every page of the
# sample project's full building data report and its preview window, the pages of the report of a
# house with every zone and element kind (report_elements_page*), the construction details of
# every construction type (report_constructions_page*), the water summary's pages of the
# report fixture with every water item type, each tab of the project defaults dialog, the Advanced
# configuration dialogs and the two special-settings dialogs, the rotate dialog, the mirror dialog
# at 30 degrees, the module switches and the module export; the main window with the data book of
# a sample project, in rating and in non-rating mode (main-window-nonrating); the main window with
# the example project open and its data-check window.
# The pictures that open the example project read every module's tables, so the whole program folder
# is staged first.
cmake --build --preset release --target zorshots program_folder
build/release/app/zorshots "$out"
# zorshots also renders the summary report: the pages of a rated house (report_summary_rated_page*),
# of a non-rating house with every module's page (report_summary_nonrating_page*) and its preview
# window in the main window's MDI area (report_summary_preview).
# zorshots also renders the defaults dialog as the defaults command shows it with the example
# project open (defaults-example-project) and the debug listing of its zones (debug-zones-example-project).
# zorshots also renders the openings tab frame over the element fixture's walls (openings-windows,
# openings-doors, openings-louvres) and the edit dialog of each kind (opening-window-dialog,
# opening-door-dialog, opening-louvre-dialog).
# zorshots also renders the embodied-CO2 difference dialog after an increase and after a decrease
# (embodied-difference-increase, embodied-difference-decrease).
# zorshots also renders the Zones tab of the example project with a zone of each infiltration frame
# selected (zones-page-others, zones-page-roofspace, zones-page-subfloor) and with two zones of
# differing types (zones-page-differing-types).
# zorshots also renders the project page filled from the example project (project-page-example) and
# the postcode selection dialog with the candidates of a site address (multi-postcode-dialog).
# zorshots also renders the Embodied tab of the example project in non-rating mode: its summary
# (embodied-summary) and its emission factors with a material shown (embodied-factors).
# zorshots also renders the Embodied tab's Input page of the example project, the list of each kind
# the example has and its first input (embodied-input-subfloor, -slab-on-ground, -roof-framing,
# -floor-framing, -wall-framing, -internal-doors, -window).
# zorshots also renders the element detail base over two of the example project's walls
# (element-detail-base), the Elements tab of a variation without zones (elements-tab-no-zones) and
# the tab in the main window over the example project (elements-tab-example).
# It renders the zone detail's infiltration frames (infiltration-subfloor, infiltration-roofspace,
# infiltration-others), the simple roof dialog on each shape (simple-roof-hip, simple-roof-gable,
# simple-roof-single-slope) and the volume estimate's warning with a long list of wall heights
# (volume-warning).
# zorshots also renders the element detail base over two of the example project's walls
# (element-detail-base), the Elements tab of a variation without zones (elements-tab-no-zones) and
# the tab in the main window over the example project (elements-tab-example).
# It renders the module summaries too: the full report's hot-water and lighting summaries of a house
# with every module's data (report_modules_page*) and that house's summary module pages
# (report_summary_modules_page*).
# It renders the material selector on the shipped library (material-selector) and the bridging dialogs:
# the bridge material with a small air gap's size (bridging-material-selector) and both sets' studs and
# noggings (bridging-data-1, bridging-data-2).
# zorshots also renders the Water tab over the water fixture, one picture per tab: water-occupants,
# water-watersource, water-indoor, water-outdoor and water-stormwater; and each fixture's detail
# frame with the fixture's item: water-frame-dishwasher, water-frame-kitchen-sink,
# water-frame-clothes-washer, water-frame-laundry-tub, water-frame-shower, water-frame-bath,
# water-frame-spa-bath, water-frame-bathroom-basin, water-frame-toilet, water-frame-air-conditioner,
# water-frame-swimming-pool, water-frame-outdoor-spa, water-frame-water-feature, water-frame-garden,
# water-frame-lawn and water-frame-car-wash.
# The Watersource tab's source frames over the same fixture: water-source-tank (with its charts),
# water-source-bore, water-source-greywater, water-source-treatment, and water-potable (the potable read-out).
# zorshots also renders the Hotwater tab over the house with every module's data: its three systems
# with the gas storage system's bath, solar and solid-fuel booster frames (hotwater-page), one system
# of each heater frame (hotwater-heater-*) and the reference system's dialog (hotwater-reference).
# zorshots also renders the Lighting tab over the house with every module's data, with the
# Living/Kitchen zone's two rows selected (lighting-page), and over a variation without zones
# (lighting-page-missing-zones).
# zorshots also renders the external walls of the house with every kind, its wall with screens selected
# (external-walls-page), that wall's screens (external-screens-dialog) and the wing walls of a wall with
# two (wing-walls-dialog).
# zorshots also renders the Constructions tab in the main window over the example project, on its
# external walls (constructions-tab-example).
# And the Constructions tab on each type over the "constructions" report fixture (constructions-tab-<type>).
# zorshots also renders the partition pages over the example project's Living/Kitchen:
# elements-internal-walls, elements-floors and elements-ceilings.
# zorshots also renders the Thermostat, Occupants, Ventilation and Shading tabs over the example
# project (thermostat-page, occupants-page, ventilation-page, shading-page) and the pressure-coefficient
# dialog over its walls (pressure-coefficients-dialog).
# zorshots also renders the Roof content over the report fixture "elements": its roof space with the
# roof holding a skylight selected (roofs-page-one-roof) and with both roofs selected
# (roofs-page-two-roofs), and the skylight Edit dialog over the skylight (skylight-dialog-skylight)
# and over the roof window (skylight-dialog-roof-window).
