#include "building/zone.h"

#include "building/designvariation.h"
#include "building/lookup.h"

namespace zor {

const std::array<const char*, 10> gZoneTypeNames = {"",       "Living",     "Bedroom",   "Living/Kitchen",
                                                    "Other (daytime usage)", "Other (night-time usage)",
                                                    "Garage", "Roof Space", "Sub-floor", ""};

ZOR_REGISTER_CLASS(TZone) {
    p.Enumeration("znType", &TZone::znType, "TZoneTypes",
                  {"ztNone", "ztLiving", "ztBedroom", "ztLivingKitchen", "ztOther", "ztOtherNight", "ztGarage",
                   "ztRoofspace", "ztSubfloor", "ztTemporary"});
}

void TZone::InitObject() {
    inherited::InitObject();
    znType = ztNone;
    EngineNumber = -1;
}

void TZone::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    boExtCode = CurrentVersion;
    ExternalWalls = TElmExternalWalls::make(this);
    ExternalWalls->ParentZoneCode = boCode;
    Roofs = TElmRoofs::make(this);
    Roofs->ParentZoneCode = boCode;
    for (Component* c = Owner(); c; c = c->Owner())
        if (auto* dv = dynamic_cast<TDesignVariation*>(c)) {
            ExternalWalls->PrimaryConstructions = dv->ExternalWallConstructions();
            Roofs->PrimaryConstructions = dv->RoofConstructions();
            break;
        }
    ExternalWallList = ExternalWalls.get();
}

void TZone::ReadExtras(MemoryStream& Stream, bool Deep) {
    inherited::ReadExtras(Stream, Deep);
    ExternalWalls->ParentZoneCode = boCode;
    Roofs->ParentZoneCode = boCode;
}

ZOR_REGISTER_CLASS(TZones) {}

TZone* TZones::getByBoCode(int Code, bool Complain) const {
    return static_cast<TZone*>(LookUpByCode(*this, Code, Complain));
}

TZone* TZones::getByBoName(const std::string& Name, bool Complain) const {
    return static_cast<TZone*>(LookUpByName(*this, Name, Complain));
}

void TZones::ClearFloorAreas() {
    for (TBunObject* item : *this) {
        auto* zone = static_cast<TZone*>(item);
        zone->FloorArea = zone->FloorAreaOnGround = zone->NetFloorArea = 0;
    }
}

void TZones::ClearDerivedZones() {
    for (TBunObject* item : *this) {
        auto* zone = static_cast<TZone*>(item);
        zone->DerivedZone1 = zone->DerivedZone2 = -1;
    }
}

void TZones::ResetInternalWallCounters() {
    for (TBunObject* item : *this) static_cast<TZone*>(item)->InternalWallCounter = 0;
}

void TZones::ResetFloorCeilingCounters() {
    for (TBunObject* item : *this) {
        auto* zone = static_cast<TZone*>(item);
        zone->FloorCounter = zone->CeilingCounter = 0;
    }
}

}  // namespace zor
