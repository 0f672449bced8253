#pragma once
// Zones: the thermally modelled spaces of a design variation, in the order the engine numbers them.
#include <array>
#include <memory>
#include <string>

#include "building/externalwall.h"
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

    // The zone's external walls, among which its windows, doors and opaque louvres find their
    // parent wall; not owned here, none until the zone has a wall list.
    TElements* ExternalWallList = nullptr;
    // The walls the zone owns (ExternalWallList points to them), in the zone's code, their
    // constructions among the variation's external-wall constructions.
    std::unique_ptr<TElmExternalWalls> ExternalWalls;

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
};

}  // namespace zor
