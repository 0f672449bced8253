#include "building/designvariation.h"

#include "building/project.h"
#include "building/shading.h"
#include "building/zone.h"
#include "constructions/constructionlist.h"

namespace zor {

const std::array<const char*, 2> gRatingModeNames = {"Rating", "Non-Rating"};

ZOR_REGISTER_CLASS(TDesignVariation) {}

TDesignVariation::~TDesignVariation() {
    if (CurrentDV() == this) CurrentDV() = nullptr;
}

void TDesignVariation::InitObject() {
    inherited::InitObject();
    dvRatingMode = rmRating;
    dvVentilationModel = vmNetwork;
    dvNeutralTemperature = 0;
}

void TDesignVariation::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    boExtCode = CurrentVersion;
    Zones = TZones::make(this);
    ConstructionLists[ctExternalWall] = TCnsExternals::make(this);
    ConstructionLists[ctWindow] = TCnsGlazeds::make(this);
    ConstructionLists[ctDoor] = TCnsExternals::make(this);
    ConstructionLists[ctFloorCeiling] = TCnsDividings::make(this);
    ConstructionLists[ctInternalWall] = TCnsDividings::make(this);
    ConstructionLists[ctRoof] = TCnsExternals::make(this);
    ConstructionLists[ctSkylight] = TCnsGlazeds::make(this);
    ConstructionLists[ctRoofWindow] = TCnsGlazeds::make(this);
    std::array<TConstructions*, 8> lists{};
    for (std::size_t i = 0; i < lists.size(); ++i) lists[i] = ConstructionLists[i].get();
    AssignConstructionNumberBands(lists, Program().Limits);
    InternalWalls = TElmInternalWalls::make(this);
    InternalWalls->PrimaryConstructions = InternalWallConstructions();
    FloorCeilings = TElmFloorCeilings::make(this);
    FloorCeilings->PrimaryConstructions = FloorCeilingConstructions();
    Shadings = TShadings::make(this);
    // A variation about to be read takes them from the stream: made like it, they draw no codes.
    Ventilation = TVentilation::make(this, init);
    Thermostat = TThermostat::make(this, init);
    if (auto* project = dynamic_cast<TProject*>(GetProject())) {
        ClimateZone = project->prClimateZone;
        ClientState = project->prClientState;
        GroundReflectance = project->prGroundReflectance;
    }
}

TConstructions* TDesignVariation::Constructions(TConstructionType Type) const {
    if (Type < ctExternalWall || Type > ctRoofWindow)
        throw InternalError("Internal error: TDesignVariation.Constructions - type " + std::to_string(Type));
    return ConstructionLists[static_cast<std::size_t>(Type)].get();
}

namespace {
template <class L>
L* TypedList(const TDesignVariation& dv, TConstructionType type) {
    return static_cast<L*>(dv.Constructions(type));
}
}  // namespace

TCnsExternals* TDesignVariation::ExternalWallConstructions() const { return TypedList<TCnsExternals>(*this, ctExternalWall); }
TCnsGlazeds* TDesignVariation::WindowConstructions() const { return TypedList<TCnsGlazeds>(*this, ctWindow); }
TCnsExternals* TDesignVariation::DoorConstructions() const { return TypedList<TCnsExternals>(*this, ctDoor); }
TCnsDividings* TDesignVariation::FloorCeilingConstructions() const {
    return TypedList<TCnsDividings>(*this, ctFloorCeiling);
}
TCnsDividings* TDesignVariation::InternalWallConstructions() const {
    return TypedList<TCnsDividings>(*this, ctInternalWall);
}
TCnsExternals* TDesignVariation::RoofConstructions() const { return TypedList<TCnsExternals>(*this, ctRoof); }
TCnsGlazeds* TDesignVariation::SkylightConstructions() const { return TypedList<TCnsGlazeds>(*this, ctSkylight); }
TCnsGlazeds* TDesignVariation::RoofWindowConstructions() const { return TypedList<TCnsGlazeds>(*this, ctRoofWindow); }

void TDesignVariation::CalcFloorAreas() {
    FloorCeilings->CalcZoneFloorAreas();
    ConditionedFloorArea = Zones->ConditionedFloorArea();
}

void TDesignVariation::IterateElements(int Kind, int Action, int& Sum) { Zones->IterateElements(Action, Kind, Sum); }

ZOR_REGISTER_CLASS(TDesignVariations) {}

}  // namespace zor
