#pragma once
// The seam between the building model and the assessment modules (water, hot water, lighting,
// embodied CO2). The modules install the factories and services of their objects here when they are
// built; the project, the design variation and the zones call them only through the functions
// below. A module whose factory is not installed is unavailable: no object of it is made, so no
// block of it is written, whatever its switch says.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "objects/bunobject.h"
#include "config/configmodules.h"

namespace zor {

// What the window valuation reads of one embodied-CO2 input, and writes back.
struct EmbodiedInputFields {
    std::string Name;        // boName
    int Element = 0;         // eiElement; 7 marks a window input
    int Construction = -1;   // eiwiConstruction: boCode of the window construction
    int FrameMaterial = 0;   // eiwiFrameMaterial
    int GlazingType = 0;     // eiwiGlazingType
    int NumPanes = 1;        // eiwiNumPanes
    float ECO2value = 0;     // eiECO2value, kg CO2-e
    float WindowArea = 0;    // summed window area, m²
    int WindowDataCode = -1; // code of the window-data row used
};

// What the window valuation reads of one row of the embodied window look-up table.
struct EmbodiedWindowDataFields {
    int Framing = 0;           // ewdFraming
    int FenestrationType = 0;  // ewdFenestrationType (TWindowType)
    int Glass1Type = 0;        // ewdGlass1Type
    int Panes = 0;             // ewdPanes
    float ECO2value = 0;       // ewdECO2value, kg CO2-e per m² of window
    int Code = 0;              // boCode
};

struct ModuleObjectHooks {
    // Water: the daily rainfall file into RainfallSeries (a missing file raises FileName +
    // " missing!!!"), and the water system of a design variation.
    std::function<void(const std::string& FileName)> LoadRainfallFile;
    std::function<std::unique_ptr<TBunObject>(Component* Owner, bool AInit)> CreateWaterSystem;
    std::function<int(const TBunObject& WaterSystem)> WaterOccupantCount;
    std::function<void(TBunObject& WaterSystem, float Area)> SetHouseRoofArea;
    std::function<void(TBunObject& WaterSystem)> UpdateStormwaterRainfall;

    // Hot water: the climate zones of one hot-water zone (Kind 1..4) into List, which is emptied
    // first; the hot-water systems of a design variation and their data check.
    std::function<void(int Kind, std::vector<std::string>& List)> LoadHotwaterClimateZoneList;
    std::function<std::unique_ptr<TBunList>(Component* Owner)> CreateHotwaters;
    std::function<void(const TBunList* Hotwaters)> CheckShowerOrBath;

    // Embodied CO2: materials, inputs and the window look-up table of a design variation.
    std::function<std::unique_ptr<TBunList>(Component* Owner)> CreateEmbodieds;
    std::function<void(TBunList& Embodieds, const std::string& FileName, int Kind, bool Deep)> LoadEmbodiedData;
    std::function<void(TBunList& Embodieds, const std::string& FileName, int Kind)> SaveEmbodiedUserData;
    std::function<std::unique_ptr<TBunList>(Component* Owner)> CreateEmbodiedInputs;
    std::function<EmbodiedInputFields(const TBunObject& Input)> GetEmbodiedInput;
    std::function<void(TBunObject& Input, const EmbodiedInputFields& Fields)> SetEmbodiedInput;
    std::function<std::unique_ptr<TBunList>(Component* Owner)> CreateEmbodiedWindowDatas;
    std::function<void(TBunList& WindowDatas, const std::string& FileName, bool Deep)> LoadEmbodiedWindowDatas;
    std::function<EmbodiedWindowDataFields(const TBunObject& Row)> GetEmbodiedWindowData;
    std::function<void(TBunObject& Variation)> CalcEmbodiedInputs;
    // The variation's embodied-CO2 total in kg, in the current factor mode.
    std::function<float(TBunObject& Variation)> CalcEmbodiedTotal;

    // Lighting: a zone's lighting object, its zone type and figures, and the zone-type table
    // (LightingSelectionIDByName over gLightingZoneTypes: 0 when no row or no table).
    std::function<std::unique_ptr<TBunObject>(Component* Zone, bool AInit)> CreateLighting;
    std::function<int(const TBunObject& Lighting)> GetliZoneType;
    std::function<void(TBunObject& Lighting, int ZoneType)> SetliZoneType;
    std::function<float(const TBunObject& Lighting)> GetliArea, GetliEffectiveZoneWattage, GetliAnnualEnergyConsumed,
        GetliAnnualCO2Consumed, GetliPlannedAnnualEnergyConsumed;
    std::function<int(const std::string& Name)> LightingZoneTypeIDByName;
};

// The installed hooks of the program (reset with the program).
ModuleObjectHooks& ModuleHooks();

// Whether the module's objects can be made: lighting, hot water, water and embodied CO2 need their
// factories; the other modules have no objects of the building model and are always available.
bool ModuleAvailable(TModuleTypes Type);

// The module objects; nullptr while the module is unavailable.
std::unique_ptr<TBunObject> MakeWaterSystem(Component* Owner, bool AInit);
std::unique_ptr<TBunList> MakeHotwaters(Component* Owner);
std::unique_ptr<TBunList> MakeEmbodieds(Component* Owner);
std::unique_ptr<TBunList> MakeEmbodiedInputs(Component* Owner);
std::unique_ptr<TBunList> MakeEmbodiedWindowDatas(Component* Owner);
std::unique_ptr<TBunObject> MakeLighting(Component* Zone, bool AInit);

// The services; each does nothing (or gives 0) while its module is unavailable.
void LoadRainfallFile(const std::string& FileName);
int WaterOccupantCount(const TBunObject* WaterSystem);
void SetHouseRoofArea(TBunObject* WaterSystem, float Area);
void UpdateStormwaterRainfall(TBunObject* WaterSystem);
void LoadHotwaterClimateZoneList(int Kind, std::vector<std::string>& List);
void CheckShowerOrBath(const TBunList* Hotwaters);
int LightingSelectionIDByName(const std::string& Name);

}  // namespace zor
