// The embodied-CO2 windows that zorshots renders.
#include "building/designvariation.h"
#include "building/project.h"
#include "config/configuration.h"
#include "config/globals.h"
#include "config/startup.h"
#include "embodied/embodied.h"
#include "embodied/embodieddifference.h"
#include "embodied/embodiedmodule.h"
#include "embodied/embodiedpage.h"
#include "embodied/embodiedtakeoff.h"
#include "grid/sortgrid.h"
#include "platform/paths.h"
#include "platform/userinterface.h"
#include "shots/shots.h"

namespace zor {

void RegisterEmbodiedShots() {
    const auto difference = [](float original, float now) {
        auto dialog = std::make_unique<TfrmEmbodiedDifference>();
        dialog->OriginalTotal = original;
        dialog->NewTotal = now;
        return dialog;
    };
    RegisterShot("embodied-difference-increase", [=] { return difference(12792.5f, 13110.3f); });
    RegisterShot("embodied-difference-decrease", [=] { return difference(100.6f, 100.4f); });
}

namespace {

// The Embodied tab over the example project in non-rating mode with the module, on the page given;
// on the emission factors, the material of that name shown as after a click on its row.
std::unique_ptr<QWidget> embodiedTab(const std::string& programFolder, bool factors, const std::string& material,
                                     int inputKind = -1) {
    Program();
    ScopedRecordingUI quiet;
    const std::string folder = IncludeTrailingPathDelimiter(programFolder);
    InitializeConfiguration(folder);
    // The embodied lists are made through the hook the program installs at start.
    InstallEmbodiedModule();
    // The program INI names the embodied data file, as the main window reads it at start.
    if (Program().Configuration) {
        WindowPlacement placement;
        Program().Configuration->LoadSettings(placement);
    }
    static std::unique_ptr<TProject> project;
    try {
        LoadProgramLibraries();
        project = OpenProjectFile(folder + "PROJECTS/ExampleHouse.PRO");
    } catch (const std::exception&) {
        // Without the example the tab shows an empty variation.
        project = TProject::make(nullptr, true);
        project->AddDesignVariation(true)->boName = "Base";
    }
    TDesignVariation* dv = project->Current();
    dv->dvRatingMode = rmNonRating;
    if (!EmbodiedInputsOf(*dv)) dv->AddModule("mtEmbodied", true);
    CurrentDV() = dv;
    auto page = std::make_unique<TfrmEmbodiedMain>();
    page->resize(1100, 760);
    page->setProject(project.get());
    page->load();
    TfrmEmbodiedContent& content = *page->frmEmbodiedContent;
    if (factors) {
        content.pgcEmbodied->setCurrentWidget(content.tbsPercentRecycled);
        SortGridCore& grid = content.frmEmbodiedPercentRecycleds->grdMaster->Core();
        for (int row = 1; row < grid.RowCount(); ++row)
            if (grid.Cells(0, row) == material) {
                grid.GotoCell(0, row, true);
                content.frmEmbodiedPercentRecycleds->grdMasterRowSelected();
                break;
            }
    }
    if (inputKind >= 0) {
        // The Input page with the kind chosen in the heading: its list and its first input.
        content.pgcEmbodied->setCurrentWidget(content.tbsInput);
        page->frmEmbodiedHeading->SetInputKind(inputKind);
        page->frmEmbodiedHeading->cboEmbodiedInputTypeChange();
    }
    return page;
}

}  // namespace

void RegisterEmbodiedPageShots(const std::string& programFolder) {
    RegisterShot("embodied-summary", [programFolder] { return embodiedTab(programFolder, false, ""); });
    RegisterShot("embodied-factors",
                 [programFolder] { return embodiedTab(programFolder, true, "Timber (Softwood)"); });
    // The kinds the example has inputs of (no staircase on one level, no "Other" from the take-off).
    static constexpr std::pair<const char*, int> inputShots[] = {
        {"subfloor", eitFoundationSubfloor}, {"slab-on-ground", eitFoundationSlabOnground},
        {"roof-framing", eitRoofFraming},    {"floor-framing", eitFloorFraming},
        {"wall-framing", eitWallFraming},    {"internal-doors", eitDoorInternal},
        {"window", eitWindow}};
    for (const auto& [name, kind] : inputShots)
        RegisterShot(std::string("embodied-input-") + name,
                     [programFolder, kind = kind] { return embodiedTab(programFolder, false, "", kind); });
}

}  // namespace zor
