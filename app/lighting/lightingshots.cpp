/*
 * Registers two pictures of the lighting page, each with a callback that makes its project,
 * prepares it and returns a loaded page. The projects stay in static pointers because the page
 * keeps only a raw pointer to its project, which must outlive it.
 */
#include "lighting/lightingshots.h"

#include "building/designvariation.h"
#include "building/element.h"
#include "building/floorceiling.h"
#include "building/project.h"
#include "building/zone.h"
#include "grid/sortgrid.h"
#include "lighting/lightingpage.h"
#include "platform/clock.h"
#include "shots/shots.h"

namespace zor {

namespace {

// Each lit zone stands on a floor of the area it was given, so the page shows real figures.
void StandOnFloors(TDesignVariation& dv) {
    for (int i = 0; i < dv.Zones->GetCount(); ++i) {
        TZone* zone = dv.Zones->GetItem(i);
        // Unlit zones and those without a positive area get no floor.
        if (!zone->HasLighting() || zone->FloorArea <= 0) continue;
        auto floor = TElmFloorCeiling::make(dv.FloorCeilings.get(), true);
        floor->boName = zone->boName + " floor";
        floor->AdjZoneA = zone->boCode;
        floor->AdjZoneB = pzGround;
        floor->elArea = zone->FloorArea;
        // The move gives the floor away, so its fields are filled in before this.
        dv.FloorCeilings->Add(std::move(floor));
    }
}

std::unique_ptr<QWidget> Page(TProject* project, const std::vector<int>& rows) {
    auto page = std::make_unique<TfrmLightingMain>();
    page->resize(1100, 640);
    page->setProject(project);
    page->ResizeContent(640, 1100);
    // Loading reads the project's current variation, so the project is set first.
    page->load();
    TfrmLightingContent& content = *page->frmLightingContent;
    SortGridCore& grid = content.frmLightings->grdMaster->Core();
    if (!rows.empty()) {
        // Drops the selection left by loading, so that the detail shows just the rows asked for.
        grid.ClearSelection();
        grid.GotoCell(0, rows.front(), true);
        for (int row : rows) grid.SelectRow(row, true);
        // Fills the detail once more from the finished selection, whatever callbacks ran while it
        // was being built.
        content.RowSelected();
    }
    return page;
}

}  // namespace

void RegisterLightingPageShots(std::function<std::unique_ptr<TProject>()> makeProject) {
    static std::unique_ptr<TProject> house, empty;
    RegisterShot("lighting-page", [makeProject]() -> std::unique_ptr<QWidget> {
        house = makeProject();
        // The fixture's fixed clock is of no use to the pictures after this one.
        Clock::reset();
        StandOnFloors(*house->Current());
        return Page(house.get(), {1, 2});
    });
    RegisterShot("lighting-page-missing-zones", [makeProject]() -> std::unique_ptr<QWidget> {
        empty = makeProject();
        Clock::reset();
        TDesignVariation* bare = empty->AddDesignVariation(true);
        bare->boName = "No zones yet";
        // The bare variation is taken as the last in the list and made current, since the page
        // loads the current one.
        empty->SetCurrentDV(empty->DesignVariations->GetCount() - 1);
        return Page(empty.get(), {});
    });
}

}  // namespace zor
