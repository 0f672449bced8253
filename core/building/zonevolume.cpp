/*
 * Estimates a zone's volume as floor area times mean wall height and words the warning that goes
 * with a doubtful one. The wall totals come from the variation's internal walls that touch the
 * zone and from the zone's own external walls. Estimating changes neither the variation nor the
 * zone; storing the volume is left to the caller.
 */
#include "building/zonevolume.h"

#include <set>

#include "building/designvariation.h"
#include "building/floorceiling.h"
#include "building/internalwall.h"
#include "building/zone.h"
#include "platform/paths.h"
#include "platform/toolkit.h"

namespace zor {

namespace {

struct Walls {
    int count = 0;
    double length = 0, area = 0;
    std::set<std::string> heights;

    void add(const TElement& wall) {
        ++count;
        length += wall.elLength;
        area += wall.GetelArea();
        // Heights that format to the same whole millimetre merge: 2.4 m and 2.4001 m both give
        // "2400 mm".
        heights.insert(FormatFixed(static_cast<double>(wall.elHeight) * 1000.0, 0) + " mm");
    }
};

}  // namespace

void RecalcZoneFloorAreas(TDesignVariation& Variation) {
    Variation.Zones->ClearFloorAreas();
    Variation.FloorCeilings->CalcZoneFloorAreas();
}

ZoneVolumeEstimate EstimateZoneVolume(const TDesignVariation& Variation, const TZone& Zone) {
    ZoneVolumeEstimate e;
    const int code = Zone.boCode;
    e.RoofCount = Zone.Roofs->GetCount();
    double roofArea = 0;
    for (const TBunObject* item : *Zone.Roofs) roofArea += static_cast<const TElement*>(item)->GetelArea();
    const TElmFloorCeilings& floors = *Variation.FloorCeilings;
    e.FloorArea = floors.ZoneFloorArea(code, e.RoofCount, roofArea);
    e.NeighboursAbove = floors.CountBelowZone(code) + e.RoofCount;
    e.NeighboursBelow = floors.CountAboveZone(code);

    Walls walls;
    for (const TBunObject* item : *Variation.InternalWalls) {
        const auto* wall = static_cast<const TElmInternalWall*>(item);
        // One test for both sides adds a wall once even if both name this zone; adding per side
        // would double its length and area.
        if (wall->IsZoneA(code) || wall->IsZoneB(code)) walls.add(*wall);
    }
    for (const TBunObject* item : *Zone.ExternalWalls) walls.add(*static_cast<const TElement*>(item));
    e.WallCount = walls.count;
    e.WallLength = walls.length;
    e.WallArea = walls.area;
    e.WallHeights.assign(walls.heights.begin(), walls.heights.end());

    // Without a floor area the estimate would be 0, which would replace the zone's volume on the
    // next Apply; the zone then gets no estimate, only the message that it has no floor.
    if (e.WallLength > 0 && e.WallCount > 0 && e.FloorArea > 0) {
        e.Estimated = true;
        // Dividing total area by total length weights the mean height by length: 31.2 m² of wall
        // over 12 m gives 2.6 m, and 20 m² of floor then gives 52 m³.
        e.Volume = e.FloorArea * (e.WallArea / e.WallLength);
        // Both sides must be shared: 3 above and 1 below does not ask, 2 and 2 does.
        const bool sharedBothWays = e.NeighboursAbove > 1 && e.NeighboursBelow > 1;
        e.Ask = sharedBothWays || e.WallHeights.size() > 1;
    }
    e.NoWalls = e.WallCount == 0;
    e.NoFloor = Zone.FloorArea == 0;
    return e;
}

std::string VolumeWarningText(double Volume, const std::string& ZoneName) {
    return "Zone volume of " + FormatFixed(Volume, 2) + " m\u00b3 calculated for " + UpperCase(ZoneName) +
           " is only for reference due to conditions listed below:";
}

std::string WallHeightsText(const std::vector<std::string>& Heights) {
    std::string text = "Zone has mulitple wall heights";
    if (Heights.size() == 1) return text;
    text += ": ";
    for (std::size_t i = 0; i < Heights.size(); ++i) text += (i ? ", " : "") + Heights[i];
    return text;
}

}  // namespace zor
