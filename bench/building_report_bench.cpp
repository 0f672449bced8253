// The full building data report of a 16-zone house (about 40 pages of zone and element tables):
// how long its layout takes. It is meant to lay out in under 0.1 s.
#include <algorithm>
#include <chrono>
#include <iostream>
#include <string>

#include "building/designvariation.h"
#include "building/project.h"
#include "config/globals.h"
#include "reports/fullreport.h"

namespace {

using namespace zor;

// Adds a named construction to a list of any type and returns its code, which is how elements
// refer to their construction.
template <typename List>
int construction(List* list, const std::string& name) {
    TBunObject* c = list->Add(list->NewItem(true));
    c->boName = name;
    return c->boCode;
}

// Adds an opening of type T to its list. The cast down from what Add returns is valid because the
// item was made as a T in the same expression.
template <typename T, typename List>
T* opening(List& list, const std::string& name, int code, float width, float height) {
    auto* e = static_cast<T*>(list.Add(T::make(&list, true)));
    e->boName = name;
    e->elConstruction = code;
    // An opening's width is stored as its length.
    e->SetelLength(width);
    e->SetelHeight(height);
    return e;
}

// Fourteen habitable zones in a row, each with four walls of nine windows, a door, a louvre, screens
// and wing walls, under one roof space with skylights, over one subfloor.
void buildHouse(TDesignVariation& dv) {
    // The constructions and the eaves come first, because the elements below refer to them by
    // code.
    const int brick = construction(dv.ExternalWallConstructions(), "Brick veneer, R2.0 batts");
    const int glass = construction(dv.WindowConstructions(), "Double glazed, timber frame");
    const int door = construction(dv.DoorConstructions(), "Solid core timber door");
    const int slab = construction(dv.FloorCeilingConstructions(), "Concrete slab on ground");
    const int ceiling = construction(dv.FloorCeilingConstructions(), "Plasterboard ceiling, R3.5 batts");
    const int stud = construction(dv.InternalWallConstructions(), "Plasterboard on timber studs");
    const int tiles = construction(dv.RoofConstructions(), "Concrete tiles, sarked");
    const int dome = construction(dv.SkylightConstructions(), "Clear acrylic dome");
    TShading* eaves = dv.Shadings->AddNew();
    eaves->boName = "Eaves 600";

    auto zone = [&](const std::string& name, TZoneTypes type) {
        auto* z = static_cast<TZone*>(dv.Zones->Add(dv.Zones->NewItem(true)));
        z->boName = name;
        z->znType = type;
        z->znVolume = 40;
        return z;
    };
    // These two zones and the fourteen rooms make the 16 zones. They are made before the loop
    // because each room's ceiling, and every second room's floor, needs their codes.
    TZone* roofSpace = zone("Roof Space", ztRoofspace);
    TZone* subfloor = zone("Sub-floor", ztSubfloor);
    TZone* previous = nullptr;
    // In all this gives 56 external walls with 504 windows, 168 screens, 56 doors and 56 louvres,
    // besides 13 internal walls, 28 floors and ceilings, and 14 roofs with a skylight each.
    for (int n = 1; n <= 14; ++n) {
        TZone* z = zone("Room " + std::to_string(n), n % 2 ? ztLiving : ztBedroom);
        for (int azimuth = 0; azimuth < 360; azimuth += 90) {
            TElmExternalWall* wall = z->ExternalWalls->AddNew();
            wall->elConstruction = brick;
            wall->SetelLength(12);
            wall->SetelHeight(2.4f);
            wall->SetexAzimuth(azimuth);
            wall->exFixedShade = eaves->boCode;
            auto wing = TWingWall::make(nullptr, true);
            wing->wwProjection = 0.6f;
            // The wall takes over the wing wall, so its projection is set before the move and wing
            // is not used afterwards.
            wall->SetewWingWallLeft(std::move(wing));
            for (int s = 0; s < 3; ++s) {
                TExternalScreen* screen = wall->Screens->AddNew();
                screen->esHeight = screen->esWidth = 1;
            }
            // The openings fit the wall: nine windows of 1 by 1.2, a door of 1.89 and a louvre of
            // 0.24 take 12.93 of its 28.8 area.
            for (int w = 1; w <= 9; ++w)
                opening<TElmWindow>(*wall->Windows, std::string("W").append(std::to_string(w)), glass, 1, 1.2f);
            opening<TElmDoor>(*wall->Doors, "Door", door, 0.9f, 2.1f);
            opening<TElmOpaqueLouvre>(*wall->OpaqueLouvres, "Louvre", brick, 0.6f, 0.4f);
        }
        // Room 1 has no room before it, so the internal walls join rooms 1 and 2, 2 and 3, and so
        // on up to 13 and 14.
        if (previous) {
            TElmInternalWall* iw = dv.InternalWalls->AddNew();
            iw->AdjZoneA = previous->boCode;
            iw->AdjZoneB = z->boCode;
            iw->elConstruction = stud;
            iw->SetelLength(4);
        }
        TElmFloorCeiling* floor = dv.FloorCeilings->AddNew();
        floor->AdjZoneA = z->boCode;
        // Odd rooms stand on the ground, with pzGround in place of a zone code; even rooms stand
        // over the subfloor.
        floor->AdjZoneB = n % 2 ? pzGround : subfloor->boCode;
        floor->elConstruction = slab;
        floor->elArea = 16;
        TElmFloorCeiling* top = dv.FloorCeilings->AddNew();
        top->AdjZoneA = roofSpace->boCode;
        top->AdjZoneB = z->boCode;
        top->elConstruction = ceiling;
        top->elArea = 16;
        TElmRoof* roof = roofSpace->Roofs->AddNew();
        roof->elConstruction = tiles;
        roof->elArea = 20;
        TElmSkylight* sky = roof->Skylights->AddNew();
        sky->skType = TSkylightType::stNormal;
        sky->elConstruction = dome;
        sky->elArea = 0.4f;
        // The skylight belongs to a roof of the roof space but lights the room below, so it names
        // that room by code.
        sky->skZoneLit = z->boCode;
        previous = z;
    }
}

}  // namespace

int main() {
    zor::ResetProgram();
    auto project = zor::TProject::make(nullptr);
    zor::TDesignVariation* dv = project->AddDesignVariation(true);
    buildHouse(*dv);
    zor::ReportContext context = zor::MakeReportContext(project.get(), false, "Kelvra V4.0.0");
    context.DV = dv;
    context.Header.ProjectName = "Benchmark House";
    using clock = std::chrono::steady_clock;
    // Larger than any real run, so the first time measured replaces it.
    double best = 1e9;
    size_t pages = 0, ops = 0;
    // The shortest of five runs counts, since other work on the machine can only make a run
    // longer.
    for (int run = 0; run < 5; ++run) {
        // Each run gets a new report, so none can reuse an earlier layout. It is built before the
        // clock starts, so its construction is not timed.
        zor::TfrmReportFull report(context);
        const auto t0 = clock::now();
        const zor::ReportDocument& document = report.Execute();
        pages = document.Pages.size();
        ops = 0;
        // Counting the operations falls inside the timed span, but it reads just one size per
        // page.
        for (const zor::ReportPage& page : document.Pages) ops += page.Ops.size();
        best = std::min(best, std::chrono::duration<double>(clock::now() - t0).count());
    }
    std::cout << dv->Zones->GetCount() << " zones, "  << pages << " pages, " << ops << " drawing operations: layout " << best << " s (best of 5)\n";
    // The exit code carries the result for scripts: 0 when the best time is under 0.1 s, else 1. A
    // time of exactly 0.1 gives 1.
    return best < 0.1 ? 0 : 1;
}
