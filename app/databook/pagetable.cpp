/*
 * Decides which frame goes on each tab and holds the table of captions, module switches and load
 * recipes. A frame's maker is looked for in three places in turn: the factory set in the shell
 * context, the maker registered for the page, then the placeholder named in the table's row. Rows
 * and registrations share TDatabookPage as their index, so the enum and the table must change
 * together.
 */
#include "databook/pagetable.h"

#include <cstring>

#include "building/designvariation.h"
#include "config/globals.h"
#include "databook/placeholderpages.h"
#include "main/shellcontext.h"

namespace zor {

namespace {
bool always() { return true; }
bool usingOccupants() { return Program().UsingOccupants; }
bool usingLighting() { return Program().UsingLighting; }
bool usingHotwater() { return Program().UsingHotwater; }
bool usingWater() { return Program().UsingWater; }
bool usingEmbodied() { return Program().UsingEmbodied; }

DatabookPageFactory& factoryOverride() { return Shell().PageFactory; }

// Filled while the program's static objects are made, before any data book exists.
std::array<EditorPage* (*)(QWidget*), DatabookPageCount>& registeredMakers() {
    // Made on first use, so it exists for whichever source file registers first. The braces leave
    // each slot null, which stands for no maker registered.
    static std::array<EditorPage* (*)(QWidget*), DatabookPageCount> makers{};
    return makers;
}
}  // namespace

const std::array<DatabookTab, DatabookPageCount>& DatabookTabs() {
    using B = BeforeLoad;
    // The three flags closing a row are SetsProject, ResizesOnLoad and ResizesWithBook: Elements,
    // with false, true, true, is not handed the project on load but is resized then and with the
    // book.
    static const std::array<DatabookTab, DatabookPageCount> tabs{{
        {"tbsProject", "Project", always, MakeProjectPlaceholder, B::Nothing, true, true, true},
        {"tbsConstructions", "Constructions", always, MakeConstructionsPlaceholder, B::ConstructionAreas, true, false,
         true},
        {"tbsZones", "Zones", always, MakeZonesPlaceholder, B::Nothing, true, true, true},
        {"tbsShading", "Shading", always, MakeShadingPlaceholder, B::Nothing, true, true, true},
        {"tbsElements", "Elements", always, MakeElementsPlaceholder, B::Nothing, false, true, true},
        {"tbsVentilation", "Ventilation", always, MakeVentilationPlaceholder, B::Nothing, true, true, true},
        {"tbsThermostatSettings", "Thermostat settings", always, MakeThermostatPlaceholder, B::Nothing, true, false,
         false},
        {"tbsOccupants", "Occupants", usingOccupants, MakeOccupantsPlaceholder, B::Nothing, true, false, false},
        {"tbsLighting", "Lighting", usingLighting, MakeLightingPlaceholder, B::Nothing, true, true, true},
        {"tbsHotwater", "Hotwater", usingHotwater, MakeHotwaterPlaceholder, B::Nothing, true, true, true},
        {"tbsWater", "Water", usingWater, MakeWaterPlaceholder, B::WaterOccupant, true, true, true},
        {"tbsHeating", "Space Heating", nullptr, nullptr, B::Nothing, false, false, false},
        {"tbsAppliances", "Appliances", nullptr, nullptr, B::Nothing, false, false, false},
        {"tbsZEHLighting", "Lighting", nullptr, nullptr, B::Nothing, false, false, false},
        {"tbsZEHCooling", "Cooling", nullptr, nullptr, B::Nothing, false, false, false},
        {"tbsScenario", "Scenario", nullptr, nullptr, B::Nothing, false, false, false},
        {"tbsEmbodied", "Embodied", usingEmbodied, MakeEmbodiedPlaceholder, B::Nothing, true, false, false},
    }};
    return tabs;
}

int DatabookPageOfSheet(const char* sheet) {
    // Sheet names tell apart tabs that share a caption: "tbsLighting" gives 8 and "tbsZEHLighting"
    // gives 13, both captioned Lighting.
    for (int page = 0; page < DatabookPageCount; ++page)
        if (std::strcmp(DatabookTabs()[page].Sheet, sheet) == 0) return page;
    return -1;
}

bool RegisterDatabookPage(TDatabookPage page, EditorPage* (*make)(QWidget* sheet)) {
    // A later registration for the same page replaces the earlier one; at() throws for a page out
    // of range.
    registeredMakers().at(page) = make;
    return true;
}

void SetDatabookPageFactory(DatabookPageFactory factory) { factoryOverride() = std::move(factory); }

EditorPage* MakeDatabookPage(int page, QWidget* sheet) {
    // A set factory's answer is final, even null: neither the registered maker nor the placeholder
    // is tried after it.
    if (factoryOverride()) return factoryOverride()(page, sheet);
    if (auto make = registeredMakers().at(page)) return make(sheet);
    const DatabookTab& tab = DatabookTabs().at(page);
    return tab.Make ? tab.Make(sheet) : nullptr;
}

std::function<void(TDesignVariation&)>& ConstructionAreasStep() { return Shell().ConstructionAreas; }

}  // namespace zor
