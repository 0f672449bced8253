#pragma once
// A design variation with zones, dividing constructions and the two partition lists, and the
// capture of the cards a zone's partitions write, shared by the partition tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/deckcontext.h"
#include "building/designvariation.h"
#include "building/floorceiling.h"
#include "building/internalwall.h"
#include "building/project.h"
#include "building/zone.h"
#include "constructions/opaqueconstruction.h"
#include "deckfiles.h"
#include "config/globals.h"
#include "platform/userinterface.h"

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
        std::vector<std::string> errors;  // fields too wide for their columns
    };
    template <class Write>
    Written Cards(const zor::TZone& zone, int side, Write write) {
        zor::DeckContext& deck = OpenMemoryDeck();
        deck.CurrentZoneNumber = zone.EngineNumber;
        deck.CurrentZoneCode = zone.boCode;
        zor::SetFloorCeilingSide(side);
        write();
        zor::SetFloorCeilingSide(zor::fcsNeither);
        Written w;
        w.deck = CloseDeckFiles("scratch");
        w.deck2 = CloseDeckFiles("SCRATCH2");
        w.errors = deck.DataCheckMessages;
        zor::AbandonDeck();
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
        zor::SetFloorCeilingSide(side);
        int sum = 0;
        list.IterateForZone(action, zone.boCode, sum, zor::ekAll);
        zor::SetFloorCeilingSide(zor::fcsNeither);
        return sum;
    }

    // A fresh program state before the dialog seam below is installed in it.
    struct FreshProgram {
        FreshProgram() {
            zor::ResetProgram();
        }
        ~FreshProgram() {
            zor::ResetProgram();
        }
    } fresh;
    zor::ScopedRecordingUI ui;
    std::unique_ptr<zor::TProject> project;
    zor::TDesignVariation* dv = nullptr;
    zor::TElmInternalWalls* walls = nullptr;
    zor::TElmFloorCeilings* floors = nullptr;
};

}  // namespace zortest
