// The Zones tab over the program folder's example project: one selection for each infiltration
// frame and one of two zones of differing types.
#include <vector>

#include "building/designvariation.h"
#include "building/project.h"
#include "config/startup.h"
#include "platform/paths.h"
#include "platform/userinterface.h"
#include "shots/shots.h"
#include "zones/zonespage.h"

namespace zor {

namespace {

// Loads configuration, libraries and project, fills the page, then selects the rows whose names
// are listed. A name that matches no row is passed over; if none matches, the selection stays as
// load left it.
std::unique_ptr<QWidget> zonesTab(const std::string& programFolder, const std::vector<std::string>& selected) {
    Program();
    ScopedRecordingUI quiet;
    const std::string folder = IncludeTrailingPathDelimiter(programFolder);
    InitializeConfiguration(folder);
    // Static because the returned page keeps plain pointers to the project and its variation. The
    // next call replaces the project, so a page from an earlier call must not be used after that.
    static std::unique_ptr<TProject> project;
    auto page = std::make_unique<TfrmZonesMain>();
    page->resize(1000, 680);
    try {
        LoadProgramLibraries();
        project = OpenProjectFile(folder + "PROJECTS/ExampleHouse.PRO");
    } catch (const std::exception&) {
        // Without the example the tab shows an empty variation.
        project = TProject::make(nullptr, true);
        project->AddDesignVariation(true)->boName = "Base";
    }
    page->setProject(project.get());
    page->setDesignVariation(project->Current());
    page->ResizeContent(680, 1000);
    page->load();
    SortGridCore& grid = page->frmZonesContent->frmZones->grdMaster->Core();
    bool first = true;
    // Row 0 holds no zone; the zones start at row 1.
    for (int row = 1; row < grid.RowCount(); ++row) {
        for (const std::string& name : selected) {
            if (grid.Cells(TfrmZones::colName, row) != name) continue;
            // Only the first match moves the current cell. Further matches are just added by
            // SelectRow, which is how two zones of differing types end up selected together.
            if (first)
                grid.GotoCell(0, row, true);
            grid.SelectRow(row, true);
            first = false;
        }
    }
    return page;
}

}  // namespace

void RegisterZonesPageShots(const std::string& programFolder) {
    // The folder is captured by value: the callback can run after the caller's string is gone.
    RegisterShot("zones-page-others", [programFolder] { return zonesTab(programFolder, {"Living/Kitchen"}); });
    RegisterShot("zones-page-roofspace", [programFolder] { return zonesTab(programFolder, {"Roof Space"}); });
    RegisterShot("zones-page-subfloor", [programFolder] { return zonesTab(programFolder, {"Sub-floor"}); });
    RegisterShot("zones-page-differing-types",
                 [programFolder] { return zonesTab(programFolder, {"Bedrooms", "Sub-floor"}); });
}

}  // namespace zor
