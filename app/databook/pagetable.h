#pragma once
// The tabs of the data book, in page order: one row per tab with everything the data book needs to
// know of it: the tab sheet's name and caption, when its main frame is made, the factory that
// makes it and how the frame is loaded when its tab is shown.
#include <QWidget>
#include <array>
#include <functional>

#include "databook/editorpage.h"

namespace zor {

class TDesignVariation;

enum TDatabookPage {
    dpProject, dpConstructions, dpZones, dpShading, dpElements, dpVentilation, dpThermostat, dpOccupants,
    dpLighting, dpHotwater, dpWater, dpHeating, dpAppliances, dpZEHLighting, dpZEHCooling, dpScenario, dpEmbodied,
    DatabookPageCount
};

// What the data book does before the frame's own load calls.
enum class BeforeLoad {
    Nothing,
    // The current variation's construction areas are worked out first.
    ConstructionAreas,
    // A variation with a water system but no occupant gets one.
    WaterOccupant,
};

struct DatabookTab {
    const char* Sheet;    // the tab sheet's component name
    const char* Caption;  // the tab's caption
    // Whether the main frame is made (the module switches); null: the tab never holds a frame.
    bool (*Created)();
    // Makes the placeholder frame on its tab sheet (the sheet owns it), until the page's own
    // folder registers its maker.
    EditorPage* (*Make)(QWidget* sheet);
    // The load recipe: the step before, then setProject, ResizeContent and load as flagged.
    BeforeLoad Before;
    bool SetsProject;
    bool ResizesOnLoad;
    // The frame follows the data book's own resizes.
    bool ResizesWithBook;
};

// The seventeen tabs, indexed by TDatabookPage.
const std::array<DatabookTab, DatabookPageCount>& DatabookTabs();
// The page of a tab sheet's name; -1 for a name that is no tab sheet of the data book.
int DatabookPageOfSheet(const char* sheet);

// A page's folder registers the maker of its tab's frame, from a namespace-scope initialiser in
// its own source file; a tab without one keeps the table's placeholder. True, for that initialiser.
bool RegisterDatabookPage(TDatabookPage page, EditorPage* (*make)(QWidget* sheet));

// Tests replace the table's factories: a set factory makes every main frame the data book creates.
using DatabookPageFactory = std::function<EditorPage*(int page, QWidget* sheet)>;
void SetDatabookPageFactory(DatabookPageFactory factory);
EditorPage* MakeDatabookPage(int page, QWidget* sheet);

// Works out the construction areas of a variation before the Constructions page loads
// (TDesignVariation::CalcConstructionAreas); tests record it instead.
std::function<void(TDesignVariation&)>& ConstructionAreasStep();

}  // namespace zor
