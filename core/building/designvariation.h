#pragma once
// A design variation: one version of the house within a project. It owns the zones, the eight
// construction lists (numbered in the engine's bands), the element lists shared by its zones and
// the shading schemes; the project owns the variations and keeps one current (CurrentDV).
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "building/occupancy.h"
#include "building/shading.h"
#include "building/thermostat.h"
#include "building/ventilation.h"
#include "building/zone.h"
// Internal walls and floors/ceilings.
#include "building/floorceiling.h"
#include "building/internalwall.h"
#include "constructions/glazedconstruction.h"
#include "constructions/opaqueconstruction.h"
#include "objects/bunobject.h"
#include "config/globals.h"

namespace zor {

enum TRatingModeTypes { rmRating, rmNonRating };
extern const std::array<const char*, 2> gRatingModeNames;  // "Rating", "Non-Rating"

enum TVentModelTypes { vmSimple, vmNetwork };

class TDesignVariation : public TBunObject {
    ZOR_CLASS(TDesignVariation, TBunObject)
public:
    static constexpr int CurrentVersion = 3;

    ~TDesignVariation() override;

    TRatingModeTypes dvRatingMode = rmRating;
    TVentModelTypes dvVentilationModel = vmSimple;
    float dvFamily = 0;              // family size
    float dvNeutralTemperature = 0;  // neutral temperature of the climate

    // Copies of the project's values, kept up to date by the project's setters.
    int ClimateZone = -1;
    std::string ClientState;
    float GroundReflectance = 0;

    std::unique_ptr<TZones> Zones;
    // Internal walls and floors/ceilings, shared by all zones; their constructions are the internal-wall and floor/ceiling lists.
    std::unique_ptr<TElmInternalWalls> InternalWalls;
    std::unique_ptr<TElmFloorCeilings> FloorCeilings;
    // Floor totals computed by TElmFloorCeilings::CalcZoneFloorAreas, m².
    float HabitableFloorArea = 0;
    float FloorAreaOnGround = 0;             // every zone's floors on the ground
    float NonSubfloorFloorAreaOnGround = 0;  // the same without subfloors
    bool OnGround = false;                   // some zone other than a subfloor stands on the ground
    // The net floor area of the heated or cooled zones, m² (CalcFloorAreas).
    float ConditionedFloorArea = 0;
    // Splits an element whose construction holds an air gap into its air-gap zones; installed by
    // the calculation preparation.
    std::function<void(TElement&)> SplitAirGap;
    // In TConstructionType order: external walls, windows, doors, floors/ceilings, internal walls,
    // roofs, skylights, roof windows.
    std::array<std::unique_ptr<TConstructions>, 8> ConstructionLists;
    std::unique_ptr<TShadings> Shadings;
    std::unique_ptr<TVentilation> Ventilation;
    std::unique_ptr<TThermostat> Thermostat;

    // The occupancy profiles loaded for a calculation and the two chosen from them (none until a
    // search finds the variation's climate zone); kept until the next load replaces them.
    OccupancyProfiles LoadedOccupancyProfiles;
    TOccupancy* LivingProfile = nullptr;
    TOccupancy* BedroomProfile = nullptr;

    TConstructions* Constructions(TConstructionType Type) const;
    TCnsExternals* ExternalWallConstructions() const;
    TCnsGlazeds* WindowConstructions() const;
    TCnsExternals* DoorConstructions() const;
    TCnsDividings* FloorCeilingConstructions() const;
    TCnsDividings* InternalWallConstructions() const;
    TCnsExternals* RoofConstructions() const;
    TCnsGlazeds* SkylightConstructions() const;
    TCnsGlazeds* RoofWindowConstructions() const;

    // Rating mode, network ventilation, neutral temperature 0.
    void InitObject() override;

    // The thermostat's default settings for this variation's neutral temperature and the special
    // settings' cooling leeway (2.5 without special settings).
    void SetDefaultThermostat();
    // Loads the occupancy profiles of the variation's climate zone and state into
    // LoadedOccupancyProfiles, LivingProfile and BedroomProfile.
    void LoadOccupancyProfiles();
    // LoadOccupancyProfiles, then the neutral temperature: the living profile's cooling setting of
    // hour 13, 0 without a living profile.
    void LoadOccupancyAndNeutralTemp();

    // The zones' floor areas from the floors/ceilings (with the floor totals above), then the
    // conditioned floor area.
    void CalcFloorAreas();
    // The element protocol over every zone with one running Sum (TZones::IterateElements); note
    // that the kind comes first here.
    void IterateElements(int Kind, int Action, int& Sum);

protected:
    // Creates the owned lists, gives the construction lists their engine bands from the program's
    // engine limits and takes the owning project's climate zone, state and ground reflectance.
    void AfterCreate(bool init) override;
};

class TDesignVariations : public TBunList {
    ZOR_CLASS(TDesignVariations, TBunList)
public:
    std::unique_ptr<TBunObject> NewItem(bool AInit) override { return TDesignVariation::make(this, AInit); }
    TDesignVariation* GetItem(int Index) const { return ItemAs<TDesignVariation>(Index); }
};

}  // namespace zor
