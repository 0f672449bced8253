// Times the embodied-CO2 total and the rebuild of the automatic inputs on a two-storey house of 16
// zones, 60 walls, 30 windows and 15 constructions: the Embodied page's heading runs four totals
// per refresh and every input selection one more.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "building/designvariation.h"
#include "building/project.h"
#include "config/configuration.h"
#include "embodied/embodiedinput.h"
#include "embodied/embodiedmodule.h"
#include "embodied/embodiedtakeoff.h"
#include "houses.h"
#include "platform/userinterface.h"

using namespace zor;

namespace {

// Eight rooms a storey in two rows of four (5 m x 4 m each), the ground floor on slabs, the upper
// floor on timber over it, one roof space over all; every room has four walls and two windows
// (one room of the upper floor is the roof space's, so 15 rooms: 60 walls, 30 windows).
void BuildSixteenZones(zortest::HouseBuilder& b) {
    const char* walls[] = {"Brick veneer R2.0 batts", "Brick veneer uninsulated", "Weatherboard R2.0 batts"};
    const char* slabs[] = {"Concrete slab 100mm tiled", "Concrete slab 100mm carpeted"};
    const char* windows[] = {"Single clear 3mm aluminium frame", "Double low-e 4/12/4 uPVC frame"};
    const char* internal[] = {"Stud wall plasterboard", "Stud wall plasterboard R1.5 batts", "Brick internal wall 110mm"};
    std::vector<TZone*> ground, upper;
    TZone& roof = *b.Zone("Roof Space", ztRoofspace, 160, 1.5f, 5.4f);
    for (int storey = 0; storey < 2; ++storey)
        for (int room = 0; room < (storey == 0 ? 8 : 7); ++room) {
            const std::string name = (storey == 0 ? "Ground " : "Upper ") + std::to_string(room + 1);
            const TZoneTypes type = room == 0 && storey == 0 ? ztLiving : ztBedroom;
            TZone& z = *b.Zone(name, type, 20, 2.4f, storey * 2.7f);
            (storey == 0 ? ground : upper).push_back(&z);
            for (int side = 0; side < 4; ++side) {
                TElmExternalWall& w = *b.Wall(z, name + " wall " + std::to_string(side), side % 2 ? 4.0f : 5.0f, 2.4f,
                                              side * 90, walls[(room + side) % 3]);
                if (side < 2) b.Window(w, name + " window " + std::to_string(side), 1.2f, 1.2f, windows[(room + side) % 2]);
            }
            if (storey == 0) {
                b.FloorCeiling(name + " slab", z.boCode, pzGround, 20, slabs[room % 2]);
            } else {
                b.FloorCeiling(name + " floor", z.boCode, ground[static_cast<std::size_t>(room)]->boCode, 20,
                               "Suspended timber floor");
                b.FloorCeiling(name + " ceiling", roof.boCode, z.boCode, 20, "Plasterboard ceiling R3.5 batts");
            }
            if (room > 0)
                b.InternalWall(name + " partition", (storey == 0 ? ground : upper)[static_cast<std::size_t>(room - 1)]->boCode,
                               z.boCode, 4, 2.4f, internal[room % 3]);
        }
    b.FloorCeiling("Ground 8 ceiling", roof.boCode, ground[7]->boCode, 20, "Plasterboard ceiling R3.5 batts");
    b.Roof(roof, "Roof N", 90, 0, 23, "Tiled roof terracotta");
    b.Roof(roof, "Roof S", 90, 180, 23, "Tiled roof with reflective foil");
    b.Door(*static_cast<TElmExternalWall*>(ground[0]->ExternalWalls->GetItem(2)), "Front door", 0.9f, 2.1f,
           "Timber door solid core");
    // Each floor entered in the zone above it, each ceiling in the zone below it.
    for (TBunObject* item : *b.Variation().FloorCeilings) {
        auto& e = *static_cast<TElmFloorCeiling*>(item);
        e.elParentZone = e.AdjZoneA == roof.boCode ? e.AdjZoneB : e.AdjZoneA;
    }
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main() {
    ScopedRecordingUI ui;
    zortest::LoadProgramFolder(ZOR_PROGRAM_DIR);
    InstallEmbodiedModule();
    auto project = TProject::make(nullptr);
    TDesignVariation* dv = project->AddDesignVariation(true);
    zortest::HouseBuilder builder(*dv);
    BuildSixteenZones(builder);
    int constructions = 0, walls = 0, windows = 0;
    for (int t = ctExternalWall; t <= ctRoofWindow; ++t) constructions += dv->Constructions(static_cast<TConstructionType>(t))->GetCount();
    for (TBunObject* z : *dv->Zones)
        for (TBunObject* w : *static_cast<TZone*>(z)->ExternalWalls) {
            ++walls;
            windows += static_cast<TElmExternalWall*>(w)->Windows->GetCount();
        }

    using Clock = std::chrono::steady_clock;
    std::vector<double> totals, inputs;
    float total = 0;
    for (int run = 0; run < 300; ++run) {
        const auto start = Clock::now();
        CalcEmbodiedInputs(*dv);
        const auto built = Clock::now();
        total = CalcEmbodiedTotal(*dv);
        const auto done = Clock::now();
        inputs.push_back(std::chrono::duration<double, std::milli>(built - start).count());
        totals.push_back(std::chrono::duration<double, std::milli>(done - built).count());
    }
    std::printf("%zu zones, %d walls, %d windows, %d constructions, %d inputs, total %.1f kg\n",
                static_cast<std::size_t>(dv->Zones->GetCount()), walls, windows, constructions,
                EmbodiedInputsOf(*dv)->GetCount(), total);
    std::printf("CalcEmbodiedTotal %.3f ms, CalcEmbodiedInputs (with its total) %.3f ms (medians of 300)\n",
                Median(totals), Median(inputs));
    return 0;
}
