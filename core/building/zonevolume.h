#pragma once
// The zone editor's volume estimate, without widgets: the zone's floor area times the mean height
// of its walls, with what makes the estimate doubtful (a ceiling and a floor each shared with
// several neighbours, walls of several heights) and the messages of a zone that cannot have one.
#include <string>
#include <vector>

namespace zor {

class TDesignVariation;
class TZone;

inline constexpr const char* kVolumeNoWallsMessage = "Volume not calculated because this zone contains NO walls";
inline constexpr const char* kVolumeNoFloorMessage = "Volume not calculated because this zone contains NO floor";

struct ZoneVolumeEstimate {
    int RoofCount = 0;        // R
    double FloorArea = 0;     // F, m²: the floor area the floors, ceilings and roofs give the zone
    // Distinct neighbours above the zone's ceilings plus its roofs, and below its floors.
    int NeighboursAbove = 0, NeighboursBelow = 0;
    int WallCount = 0;        // adjacent internal walls, then the zone's external walls
    double WallLength = 0;    // L, m
    double WallArea = 0;      // A, m²
    // The walls' heights as "2400 mm", each once, in text order.
    std::vector<std::string> WallHeights;
    // V = F × A / L, when Estimated.
    double Volume = 0;
    // The zone has walls of some length and a floor area to multiply: Volume is its estimate.
    bool Estimated = false;
    // The estimate is doubtful: the user is asked before it is taken.
    bool Ask = false;
    // The zone's messages, in this order.
    bool NoWalls = false;
    bool NoFloor = false;
};

// Every zone's floor areas worked out afresh from the variation's floors and ceilings. The
// variation must be the current one.
void RecalcZoneFloorAreas(TDesignVariation& Variation);

// The estimate for a zone of the variation, from the floor areas as last worked out.
ZoneVolumeEstimate EstimateZoneVolume(const TDesignVariation& Variation, const TZone& Zone);

// The warning's first line: "Zone volume of 120.00 m³ calculated for LIVING is only for reference
// due to conditions listed below:".
std::string VolumeWarningText(double Volume, const std::string& ZoneName);

// The wall-height line of the warning: the caption alone for one height, else followed by ": "
// and the heights separated by ", ".
std::string WallHeightsText(const std::vector<std::string>& Heights);

}  // namespace zor
