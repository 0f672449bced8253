#pragma once
// The rules of the Lighting tab that need no widget: how a lit zone's objects are made ready to be
// shown (the zone's height and floor area, the shares of a Living/Kitchen zone, a length for a room
// nobody measured), what each grid cell shows, the read-outs the detail derives while the user
// types, the lamp's default wattage and the zone types a user may choose from.
#include <array>
#include <string>
#include <vector>

namespace zor {

class TDesignVariation;
class TLighting;
class TLightingSelection;
class TZone;

// The lighting objects of a lit zone: the main one, and for a Living/Kitchen zone the kitchen's
// (nullptr otherwise). Both nullptr when the zone has none.
struct ZoneLightings {
    TLighting* Main = nullptr;
    TLighting* Kitchen = nullptr;
};
ZoneLightings LightingsOf(const TZone& Zone);

// Makes the zone's lighting objects ready to be shown, as the grid does before it fills the
// zone's row(s). The main object's zone type, when it reads -1, becomes the zone-type row named as
// the zone's type. Each object's height becomes the zone's ceiling height while it is 0, its zone
// area the zone's floor area (the variation's floor areas recomputed first), its share 100 % while
// it is 0 and its length the square root of its lit area while it is 0. For a Living/Kitchen zone,
// a kitchen share of 0 gives both objects 50 %, any other gives the living object the rest, and
// both lengths follow their lit areas. A kitchen share outside 0 to 100 (which the page no longer
// takes) is brought to the nearer end first, so the living object never gets a negative share.
// Nothing here counts as an edit of the project.
void PrepareZoneLighting(TZone& Zone);

// The fourteen cells of a grid row of the object (the zone's name first), in the grid's units.
using LightingRowCells = std::array<std::string, 14>;
LightingRowCells LightingRowTexts(const TZone& Zone, const TLighting& Lighting);

// The width (mm) that goes with a length (mm) typed for a room of that lit area (m²); 0 for a
// length of 0 or less.
double LightingWidthForLength(double LitArea, double LengthMm);

// A share typed for a part of a zone: its lit area (m²), and the length and width (mm) of the
// square room of that area. All 0 for a share of 0, a share that is no number, or a zone without
// area.
struct LightingShareSize {
    double Area = 0;
    double SideMm = 0;
};
LightingShareSize LightingSizeForShare(double Percent, double ZoneArea);

// The wattage a lamp of that Description starts with (letter case ignored): 60 for
// "Incandescent GLS", 20 for "Low Voltage Tungsten Halogen + Transformer", 75 for "Mains Voltage
// Halogen", 13 for both compact fluorescent types, 20 for any other lamp.
int DefaultLampWattage(const std::string& LampDescription);

// The zone-type rows a user may choose from: every row, or for an object whose zone type is
// changeable only the rows at positions 3, 5, 6 and 7 of the table (those that exist). Empty
// without the table.
std::vector<const TLightingSelection*> OfferedLightingZoneTypes(bool Changeable);

// The highest share, percent, a part of a zone can light.
constexpr int MaxLightingShare = 100;

}  // namespace zor
