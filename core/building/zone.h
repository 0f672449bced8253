#pragma once
// Zones: the thermally modelled spaces of a design variation, in the order the engine numbers them.
#include <array>
#include <memory>
#include <string>

#include "building/externalwall.h"
#include "building/roof.h"
#include "objects/bunobject.h"

namespace zor {

class TElements;

enum TZoneTypes {
    ztNone,
    ztLiving,
    ztBedroom,
    ztLivingKitchen,
    ztOther,
    ztOtherNight,
    ztGarage,
    ztRoofspace,
    ztSubfloor,
    ztTemporary  // made only for a calculation; never saved
};
// The names shown in lists, data-check messages and the second deck; empty for ztNone and
// ztTemporary.
extern const std::array<const char*, 10> gZoneTypeNames;

class TZone : public TBunObject {
    ZOR_CLASS(TZone, TBunObject)
public:
    static constexpr int CurrentVersion = 1;

    TZoneTypes znType = ztNone;

    // Not saved: the engine's zone number (1.. in list order, given before a deck is written; -1
    // until then).
    int EngineNumber = -1;

    // The external walls among which the zone's windows, doors and opaque louvres find their parent
    // wall: the zone's own ExternalWalls (not owned through this pointer).
    TElements* ExternalWallList = nullptr;

    // Calculation state kept by the floor/ceiling and partition lists.
    bool Temporary = false;  // made by the calculation preparation (type ztTemporary)
    float znFloorHeight = 0;    // m above ground
    float znCeilingHeight = 2.4f;  // m above the floor
    // m², computed from the floors/ceilings whose zone above is this zone.
    float FloorArea = 0, FloorAreaOnGround = 0, NetFloorArea = 0;
    // Codes of the derived zones of a calculation: a roof space's "Underside of Roof" and "Top of
    // Ceilings", a subfloor's "Underside of floors" and "Top of ground"; -1 none.
    int DerivedZone1 = -1, DerivedZone2 = -1;
    // Running numbers while the partitions are numbered per zone.
    int InternalWallCounter = 0, FloorCounter = 0, CeilingCounter = 0;
    // The walls the zone owns (ExternalWallList points to them), in the zone's code, their
    // constructions among the variation's external-wall constructions.
    std::unique_ptr<TElmExternalWalls> ExternalWalls;

    // The zone's roofs (with their skylights and roof windows), in the zone's code, their
    // constructions among the variation's roof constructions.
    std::unique_ptr<TElmRoofs> Roofs;

    void InitObject() override;

protected:
    void AfterCreate(bool init) override;
    // The wall list follows the code read.
    void ReadExtras(MemoryStream& Stream, bool Deep) override;
};

class TZones : public TBunList {
    ZOR_CLASS(TZones, TBunList)
public:
    std::unique_ptr<TBunObject> NewItem(bool AInit) override { return TZone::make(this, AInit); }
    TZone* GetItem(int Index) const { return ItemAs<TZone>(Index); }
    using TBunList::getByBoCode;
    using TBunList::getByBoName;
    // With Complain, a miss shows "Internal error: TZones.getByBoCode - boCode(<code>) not on list"
    // (getByBoName likewise); nullptr when not found. Names compare without regard to case.
    TZone* getByBoCode(int Code, bool Complain) const;
    TZone* getByBoName(const std::string& Name, bool Complain) const;

    // Every zone's floor area, floor area on ground and net floor area to 0.
    void ClearFloorAreas();
    void ClearDerivedZones();
    void ResetInternalWallCounters();
    void ResetFloorCeilingCounters();
};

}  // namespace zor
