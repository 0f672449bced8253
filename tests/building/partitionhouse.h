#pragma once
// A design variation with zones, dividing constructions and the two partition lists, and the
// capture of the cards a zone's partitions write, shared by the partition tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "building/buildingstate.h"
#include "building/designvariation.h"
#include "building/floorceiling.h"
#include "building/internalwall.h"
#include "building/project.h"
#include "building/zone.h"
#include "constructions/opaqueconstruction.h"
#include "deckfiles.h"
#include "foundation/globals.h"
#include "foundation/userinterface.h"
#include "tempdir.h"

namespace zortest {

class PartitionHouse : public ::testing::Test {
protected:
    PartitionHouse() {
        // The shipped engine limits as far as the partitions use them.
        zor::Program().Limits.MaxFloor = 30;
        zor::Program().Limits.MaxFloorNeib = 15;
        project = zor::TProject::make(nullptr);
        dv = project->AddDesignVariation(true);
        walls = dv->InternalWalls.get();
        floors = dv->FloorCeilings.get();
    }
    ~PartitionHouse() override { project.reset(); }

    // A zone of the variation with its engine number.
    zor::TZone* Zone(const std::string& name, zor::TZoneTypes type, int engineNumber) {
        auto* zone = static_cast<zor::TZone*>(dv->Zones->Add(dv->Zones->NewItem(true)));
        zone->boName = name;
        zone->znType = type;
        zone->EngineNumber = engineNumber;
        return zone;
    }
    // A dividing construction with the same engine number in every usage context.
    static zor::TCnsDividing* Dividing(zor::TCnsDividings& list, int engineNumber, int first = 30, int last = 70) {
        auto* c = static_cast<zor::TCnsDividing*>(list.Add(list.NewItem(true)));
        c->boName = "Dividing " + std::to_string(engineNumber);
        c->EngineNumber.fill(engineNumber);
        c->ecAbsorptanceFirst = first;
        c->ecAbsorptanceLast = last;
        return c;
    }
    zor::TElmInternalWall* Wall(int a, int b, float length, float height, int construction = -1) {
        zor::TElmInternalWall* wall = walls->AddNew();
        wall->AdjZoneA = a;
        wall->AdjZoneB = b;
        wall->SetelLength(length);
        wall->SetelHeight(height);
        wall->elConstruction = construction;
        return wall;
    }
    zor::TElmFloorCeiling* Floor(int above, int below, float area, int construction = -1) {
        zor::TElmFloorCeiling* floor = floors->AddNew();
        floor->AdjZoneA = above;
        floor->AdjZoneB = below;
        floor->elArea = area;
        floor->elConstruction = construction;
        return floor;
    }

    // What Write puts into the two decks while the cards of the zone are written from Side.
    struct Written {
        std::string deck, deck2;
    };
    template <class Write>
    Written Cards(const zor::TZone& zone, int side, Write write) {
        OpenDeckFiles(dir.path());
        auto& state = zor::ElementDeck();
        state.CurrentZoneNumber = zone.EngineNumber;
        state.CurrentZoneCode = zone.boCode;
        state.FloorCeilingSide = side;
        write();
        state.FloorCeilingSide = zor::fcsNeither;
        Written w;
        w.deck = CloseDeckFiles(dir.path(), "scratch");
        w.deck2 = CloseDeckFiles(dir.path(), "SCRATCH2");
        return w;
    }
    // The cards of a zone's partitions from one side, as the zone's element walk writes them.
    Written PartitionCards(const zor::TZone& zone, int side) {
        zor::TElmPartitions& list = side == zor::fcsNeither ? static_cast<zor::TElmPartitions&>(*walls)
                                                            : static_cast<zor::TElmPartitions&>(*floors);
        return Cards(zone, side, [&] {
            int sum = 0;
            list.IterateForZone(zor::eaWriteCards, zone.boCode, sum, zor::ekAll);
        });
    }
    // The sum of one action over a zone's partitions from one side.
    int ActionSum(zor::TElmPartitions& list, const zor::TZone& zone, int side, int action) {
        zor::ElementDeck().FloorCeilingSide = side;
        int sum = 0;
        list.IterateForZone(action, zone.boCode, sum, zor::ekAll);
        zor::ElementDeck().FloorCeilingSide = zor::fcsNeither;
        return sum;
    }

    // A fresh program state before the dialog seam below is installed in it.
    struct FreshProgram {
        FreshProgram() {
            zor::ResetProgram();
            zor::ResetBuildingState();
        }
        ~FreshProgram() {
            zor::ResetBuildingState();
            zor::ResetProgram();
        }
    } fresh;
    zor::ScopedRecordingUI ui;
    TempDir dir;
    std::unique_ptr<zor::TProject> project;
    zor::TDesignVariation* dv = nullptr;
    zor::TElmInternalWalls* walls = nullptr;
    zor::TElmFloorCeilings* floors = nullptr;
};

}  // namespace zortest
