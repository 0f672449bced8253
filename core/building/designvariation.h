#pragma once
// A design variation: one version of the house within a project. It owns the zones, the eight
// construction lists (numbered in the engine's bands), the element lists shared by its zones and
// the shading schemes; the project owns the variations and keeps one current (CurrentDV).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "building/occupancy.h"
#include "building/shading.h"
#include "building/thermostat.h"
#include "building/ventilation.h"
#include "building/zone.h"
#include "calculation/prepare.h"
#include "building/result.h"
// Internal walls and floors/ceilings.
#include "building/floorceiling.h"
#include "building/internalwall.h"
#include "constructions/glazedconstruction.h"
#include "constructions/opaqueconstruction.h"
#include "objects/bunobject.h"
#include "config/configmodules.h"
#include "config/elmdefs.h"
#include "config/globals.h"

namespace zor {

enum TRatingModeTypes { rmRating, rmNonRating };
extern const std::array<const char*, 2> gRatingModeNames;  // "Rating", "Non-Rating"

enum TVentModelTypes { vmSimple, vmNetwork };

// While it is being calculated, the variation is the construction splits' host: they find its
// calculation materials, its floor/ceiling, internal-wall and roof constructions and the shared
// split constructions through it.
class TDesignVariation : public TBunObject, public ConstructionCalculationHost {
    ZOR_CLASS(TDesignVariation, TBunObject)
public:
    static constexpr int CurrentVersion = 3;

    ~TDesignVariation() override;

    // Published, in stream order.
    TConstructionType dvLastUsedConstructionType = ctExternalWall;
    int dvLastEditedZoneIndex = 0;
    std::vector<std::string> dvDescription;
    float dvFamily = 0;  // family size, worked out by the calculation preparation
    std::string dvOutputFile;
    int dvWinSetback = 100;  // declared default: a variation read without it has 100
    TRatingModeTypes dvRatingMode = rmRating;
    TVentModelTypes dvVentilationModel = vmSimple;
    bool dvDeleteScratch = false;
    TElementType dvLastElementType = etExternalWalls;
    int dvLastElementZone = -1;
    int dvLastShadingScheme = 0;
    bool dvCheckedOK = false;
    std::string dvTemperatureFile;
    float dvNeutralTemperature = 0;  // neutral temperature of the climate
    float dvNumOccupants = 0;        // 0: worked out from dvFamily
    ModuleList dvModules;

    // Per construction type: the construction last edited and the library file last used.
    std::array<int, 8> dvLastEditedConstructionIndex{};
    std::array<std::string, 8> dvLastUsedLibraryFile;
    // The distinct glass data files of the window, skylight and roof-window constructions in use.
    std::vector<std::string> WindowGlassFiles, SkylightGlassFiles, RoofWindowGlassFiles;
    // The version the variation was read with; 0 for a new one.
    int StreamVersion = 0;
    // Set when attaching the modules made module objects with their own new codes.
    bool NewModuleObjects = false;
    // The editors' current rows, not stored: of the element lists (1-based; 0 or less unset) and
    // of the opening and skylight lists (-1 unset).
    int LastElementRow = 0;
    int LastOpeningRow = -1;

    // The result of the last run; none until a run or a read creates one.
    std::unique_ptr<TResult> Result;
    // Module objects; each nullptr while the module is not attached or not available.
    std::unique_ptr<TBunList> Hotwaters;
    std::unique_ptr<TBunObject> WaterSystem;
    std::unique_ptr<TBunList> Embodieds, EmbodiedInputs, EmbodiedWindowDatas;
    // The Embodied page's state, not stored: the input kind it shows (0 to 8, 9 none) and the rows
    // last selected in its emission-factor list, its summary list and its nine input lists.
    unsigned char EmbodiedInputKind = 9;
    std::array<int, 11> EmbodiedListRows{};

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

    // Rating mode, network ventilation, neutral temperature 0, setback 100.
    void InitObject() override;

    // The variation stream: properties, result word, then with Deep the library entries, zones,
    // construction lists, partitions, shading, ventilation, result, thermostat and module blocks.
    void WriteToStream(MemoryStream& Stream, bool Deep) override;
    void ReadFromStream(MemoryStream& Stream, bool Deep) override;

    // The library file to use for a construction type: StoredName when it is in the library folder,
    // else (glazed types) its current name through the window-library history, else the configured
    // name. A name the library folder refuses counts as missing.
    std::string RefreshLibraryName(TConstructionType Type, const std::string& StoredName) const;
    // Creates the module objects the switches, dvModules and the stream version ask for.
    void AttachModules();
    // Switches one module on for the variation (and the project).
    void AddModule(const std::string& Name, bool AInit);
    void WriteModules(MemoryStream& Stream, bool Deep);
    // StreamError naming the module when the stream holds a block of a module that is unavailable.
    void ReadModules(MemoryStream& Stream, bool Deep, int Version);
    // Rebuilds dvModules (and each zone's module list) from the data the variation holds.
    void UpdateModuleLists();
    // A zone made with AInit, named "Zone" and the number of zones before it, appended.
    TZone* AddTemporaryZone(TZoneTypes ZoneType);
    // Whether some zone has lighting.
    bool HasLighting() const;
    // The configured library file of a construction type (the program INI's "LibraryNames_FULL").
    static std::string ConfiguredLibraryName(TConstructionType Type);
    // The house's roof area handed to the water system, m².
    float HouseRoofArea() const;
    // dvNumOccupants; when it is 0, worked out from the floor areas as the family size first.
    float GetNumOccupants();
    // The family size from the habitable floor area: (area - 40) / 30, limited to 1 .. 6.
    void CalcFamily();

    // The thermostat's default settings for this variation's neutral temperature and the special
    // settings' cooling leeway (2.5 without special settings).
    void SetDefaultThermostat();
    // Loads the occupancy profiles of the variation's climate zone and state into
    // LoadedOccupancyProfiles, LivingProfile and BedroomProfile. With Report, profiles not found
    // are a message box and a data-check error; reading a project loads them quietly, since the
    // calculation's preparation reports them.
    void LoadOccupancyProfiles(bool Report = true);
    // LoadOccupancyProfiles, then the neutral temperature: the living profile's cooling setting of
    // hour 13, 0 without a living profile.
    void LoadOccupancyAndNeutralTemp(bool Report = true);

    // The zones' floor areas from the floors/ceilings (with the floor totals above), then the
    // conditioned floor area.
    void CalcFloorAreas();
    // The element protocol over every zone with one running Sum (TZones::IterateElements); note
    // that the kind comes first here.
    void IterateElements(int Kind, int Action, int& Sum);

    // ---- Simple roofs, geometry and queries (building/simpleroof.cpp, building/variationgeometry.cpp)
    // Replaces the zone's roofs and external walls by the planes of its simple roof and sets its
    // volume; with a length, width or pitch missing it says which and changes nothing.
    void GenerateSimpleRoof(TZone& Zone);
    // The three shapes, Length >= Width in m, Pitch in radians, Azimuth in degrees of position 0.
    void AddGableRoof(TZone& Zone, int RoofConstruction, int Azimuth, double Pitch, double Length, double Width,
                      int WallConstruction);
    void AddHipRoof(TZone& Zone, int RoofConstruction, int Azimuth, double Pitch, double Length, double Width);
    void AddSingleSlopeRoof(TZone& Zone, int RoofConstruction, int Azimuth, double Pitch, double Length,
                            double Width, int WallConstruction);
    // Turns every external wall and roof by Angle degrees; mirrors them about the axis Axis.
    void RotateBuilding(int Angle);
    void MirrorBuilding(int Axis);
    // Whole m²: the external walls, roofs, roof windows and skylights with the floors on the ground
    // or above outdoor air; the internal walls, floors and ceilings towards a neighbour.
    int EnvelopeArea();
    int NeighbourArea();
    float TotalRoofArea() const;
    float RoofFramedArea() const;
    bool IsRatingMode() const { return dvRatingMode == rmRating; }
    bool FloorCeilingConnectsZone(int ZoneCode) const;
    bool InternalWallConnectsZone(int ZoneCode) const;
    bool HasGarage() const;
    bool UsesShadingScheme(int Code) const;
    // Some zone has its main lighting object.
    bool HasLightingZones() const;
    // The variation's water system has at least one occupant.
    bool HasWaterOccupants() const;
    // The embodied-CO2 total in kg in the current factor mode; 0 without the module.
    float CalcEmbodiedTotal();
    // A fixed one-zone sample house, for trying the editors and reports without entering one
    // (building/samplehouse.cpp).
    void FillTestData();
    // Refreshes the glazed constructions from their libraries (with the "has been updated"
    // warnings); the windows, skylights and roof windows then follow the codes of the constructions
    // that replaced theirs.
    void RefreshGlazedConstructions();

    // ---- The engine's input deck (building/projectcards.cpp, building/zonecards.cpp) ----
    // Set while the ground card is written: the perimeter of the zones on the ground (m) and the
    // mean thickness of their external walls (m).
    float GroundPerimeter = 0;
    float AverageWallThickness = 0;
    // The variation's cards of data type 1 after the project's, data types 2 and 3 and the end
    // card, into the installed deck.
    void WriteScratchDV(float WallThickness, float SoilConductivity, float SoilDiffusivity, float RepeatsOfDay1,
                        float StartTemperature, float GridSize);
    // The glass data files of the window, skylight and roof-window constructions in use, numbered
    // on the constructions.
    void ListGlassFiles();
    // The fixed indoor (card 16) and outdoor (card 18) covering tables.
    void WriteScratchCurtains();
    void WriteScratchBlinds();
    // The shading-scheme cards 20, 21 and 22 of every wall of every zone, each type numbered from 1.
    void WriteScratchHShading();
    void WriteScratchVShading();
    void WriteScratchScreens();

    // ---- The engine run (calculation/enginerun.cpp) ----
    // Starts the engine program the switches choose in the program folder and waits for it: its
    // exit code, -1 when it is missing (with path + " is missing!") or cannot start.
    int64_t ExecuteEngine(int ShowMode);
    // Runs the engine on the deck written for this (current) variation and replaces its result;
    // true when the run succeeded and its result is usable. Why it failed: EngineRunFailure.
    bool RunEngine();
    std::string EngineRunFailure;

    // ---- The data check (building/datacheck.cpp) ----
    // The variation's checks into the data-check lists.
    void CheckDesignVariation();

    // ---- The calculation (calculation/prepare.cpp, calculation/occupancyprofiles.cpp) ----
    // Builds the derived model of one calculation and installs the variation as the splits' host;
    // findings go to the data-check errors. Leave it to CleanupCalculation (CalculationCleanup)
    // however it ends.
    void PrepareCalculation();
    // Removes every derived object and the host; harmless when nothing was prepared.
    void CleanupCalculation();
    // The derived state of the calculation under way; nullptr outside one.
    CalculationState* Calculation() const { return calculation_.get(); }
    void PrepareConstructionLists();
    // The thermostat engine's profiles: loaded, the neutral temperature set, then the two chosen
    // profiles' hourly settings overwritten from the thermostat.
    void LoadOccupancyProfilesTStat();
    void LoadOccupancyProfilesZEH();
    void CreateGroundZone();
    void CreateGroundConstruction();
    void CreateSplitConstructions();
    void SplitRoofSpaces();
    void SplitSubfloors();
    // Splits a roof or floor/ceiling whose construction holds an air gap between two new zones
    // "Air Gap Top <n>" and "Air Gap Bot <n>" (element action 6).
    void SplitAirGap(TElement& Element);
    void CalcConstructionAreas();
    // The next engine number of a derived zone.
    int NextZoneNumber();

    // ConstructionCalculationHost, for the calculation under way.
    TMaterials* CalculationMaterials() override;
    TCnsDividings* FloorCeilingConstructions() override;
    TCnsDividings* InternalWallConstructions() override;
    TCnsExternals* RoofConstructions() override;
    TConstruction* SplitConstruction(std::string_view Name) override;
    bool HasGarageZone() override;

protected:
    // Creates the owned lists, gives the construction lists their engine bands from the program's
    // engine limits and takes the owning project's climate zone, state and ground reflectance.
    void AfterCreate(bool init) override;

private:
    std::unique_ptr<CalculationState> calculation_;
};

class TDesignVariations : public TBunList {
    ZOR_CLASS(TDesignVariations, TBunList)
public:
    std::unique_ptr<TBunObject> NewItem(bool AInit) override { return TDesignVariation::make(this, AInit); }
    TDesignVariation* GetItem(int Index) const { return ItemAs<TDesignVariation>(Index); }
};

// Whether the library folder holds an embodied-CO2 library ("EmbodiedCO2QUELM*.lib", any case).
bool EmbodiedLibraryPresent();

}  // namespace zor
