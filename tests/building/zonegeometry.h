#pragma once
// A project whose one design variation is current, with zones and the bare geometry of their
// elements (lengths, heights, areas and the zones on either side), without constructions: enough
// for what the zone editors work out from the geometry alone.
#include <memory>
#include <string>

#include "building/designvariation.h"
#include "building/externalwall.h"
#include "building/floorceiling.h"
#include "building/internalwall.h"
#include "building/project.h"
#include "building/roof.h"
#include "building/ventilation.h"
#include "building/zone.h"

namespace zortest {

struct ZoneGeometry {
    ZoneGeometry() : project(zor::TProject::make(nullptr)), dv(project->AddDesignVariation(true)) {}

    zor::TZone& Zone(const std::string& name, zor::TZoneTypes type) {
        auto* zone = static_cast<zor::TZone*>(dv->Zones->Add(dv->Zones->NewItem(true)));
        zone->boName = name;
        zone->znType = type;
        return *zone;
    }
    zor::TElmExternalWall& Wall(zor::TZone& zone, float length, float height) {
        zor::TElmExternalWall& wall = *zone.ExternalWalls->AddNew();
        wall.SetelLength(length);
        wall.SetelHeight(height);
        return wall;
    }
    // Between the zone and another zone or a pseudo-zone.
    zor::TElmInternalWall& InternalWall(int a, int b, float length, float height) {
        zor::TElmInternalWall& wall = *dv->InternalWalls->AddNew();
        wall.AdjZoneA = a;
        wall.AdjZoneB = b;
        wall.SetelLength(length);
        wall.SetelHeight(height);
        return wall;
    }
    // The floor of the zone above and the ceiling of the zone below.
    zor::TElmFloorCeiling& Floor(int above, int below, float area) {
        zor::TElmFloorCeiling& floor = *dv->FloorCeilings->AddNew();
        floor.AdjZoneA = above;
        floor.AdjZoneB = below;
        floor.elArea = area;
        return floor;
    }
    zor::TElmRoof& Roof(zor::TZone& zone, float area) {
        zor::TElmRoof& roof = *zone.Roofs->AddNew();
        roof.elArea = area;
        return roof;
    }

    std::unique_ptr<zor::TProject> project;
    zor::TDesignVariation* dv;
};

}  // namespace zortest
