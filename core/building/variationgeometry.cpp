// The design variation's geometric operations and queries over all its zones: turning and
// mirroring the building, the envelope and neighbour areas of the star rating, roof sums and the
// yes/no queries of the editors and reports.
#include <vector>

#include "building/designvariation.h"
#include "config/globals.h"

namespace zor {

void TDesignVariation::RotateBuilding(int Angle) {
    for (int kind : {ekExternalWalls, ekRoofs}) {
        // IterateElements takes this variable by reference: here it carries the angle in,
        // elsewhere it brings a total out. Setting it afresh for each kind gives walls and roofs
        // the same angle whatever the call leaves in it.
        int sum = Angle;
        Zones->IterateElements(4, kind, sum);
    }
}

void TDesignVariation::MirrorBuilding(int Axis) {
    for (int kind : {ekExternalWalls, ekRoofs}) {
        // Carries the axis in and is set again for each kind, as in RotateBuilding.
        int sum = Axis;
        Zones->IterateElements(5, kind, sum);
    }
}

int TDesignVariation::EnvelopeArea() {
    int sum = 0;
    for (int kind : {ekExternalWalls, ekRoofs, ekRoofWindows, ekSkylights}) Zones->IterateElements(1, kind, sum);
    // Floors go through action 9 instead of 1 but add to the same running sum, which must not be
    // reset between the calls.
    Zones->IterateElements(9, ekFloors, sum);
    return sum;
}

int TDesignVariation::NeighbourArea() {
    int sum = 0;
    // Floors are visited here too, under action 10, separately from their action 9 share in
    // EnvelopeArea.
    for (int kind : {ekInternalWalls, ekFloors, ekCeilings}) Zones->IterateElements(10, kind, sum);
    return sum;
}

float TDesignVariation::TotalRoofArea() const {
    float total = 0;
    for (TBunObject* zone : *Zones) total += static_cast<TZone*>(zone)->Roofs->TotalArea();
    return total;
}

float TDesignVariation::RoofFramedArea() const {
    float total = 0;
    // Every zone's roofs are measured against the variation's one list of roof constructions. A
    // variation without zones gives 0.
    for (TBunObject* zone : *Zones) total += static_cast<TZone*>(zone)->Roofs->FramedArea(*RoofConstructions());
    return total;
}

bool TDesignVariation::HasGarage() const { return Zones->HasGarage(); }

bool TDesignVariation::UsesShadingScheme(int Code) const { return Zones->UsesShadingScheme(Code); }

bool TDesignVariation::HasLightingZones() const {
    for (TBunObject* zone : *Zones)
        if (static_cast<TZone*>(zone)->Lighting) return true;
    return false;
}

bool TDesignVariation::FloorCeilingConnectsZone(int ZoneCode) const { return FloorCeilings->ConnectsZone(ZoneCode); }

bool TDesignVariation::InternalWallConnectsZone(int ZoneCode) const {
    return InternalWalls->ConnectsZone(ZoneCode, true);
}

bool EmbodiedLibraryPresent() {
    std::vector<std::string> files;
    // Presence is judged by file name alone; the asterisk accepts any text before the extension,
    // and no file is opened here.
    ListFiles(Program().LibraryDirectory, "EmbodiedCO2QUELM*.lib", files, false);
    return !files.empty();
}

bool TDesignVariation::HasWaterOccupants() const { return WaterOccupantCount(WaterSystem.get()) > 0; }

}  // namespace zor
