#pragma once
// Program-wide state of the rating program: working folders, module switches, the object-code
// counter, the data-check lists, the engine's array limits, the flags that coordinate editors, the
// loaded libraries, the platform seams and the deck being written. It lives in one context
// reachable from everywhere; ResetProgram() puts all of it back to its start, so a test starts
// from a known state with one call.
//
// Process-wide by design: the class registry (classes register once, at static initialisation, and
// a reset cannot re-run that) and the name tables below (constants).
#include <array>
#include <bitset>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/seams.h"

namespace zor {

class TConfiguration;
class TSpecialConfig;
class TConfigLibrary;
class TConfigProjectDefaults;
class TLibraryInformation;
struct ReferenceTables;
struct WaterLibrary;
struct HotwaterLibrary;
struct CO2EmissionsLibrary;
struct LightingLibrary;
class TConfigModules;
struct ModuleObjectHooks;
class TMaterials;
class ConstructionCalculationHost;
struct LibraryHistory;
class TCnsGlazingFrames;
class TMaxOpenables;
class TDesignVariation;
class DeckContext;

enum TConstructionType {
    ctExternalWall,
    ctWindow,
    ctDoor,
    ctFloorCeiling,
    ctInternalWall,
    ctRoof,
    ctSkylight,
    ctRoofWindow
};
extern const std::array<const char*, 8> gConstructionTypeNames;

enum TSimpleRoofTypes { srtNone, srtHip, srtGable, srtSingleSlope };
extern const std::array<const char*, 4> gSimpleRoofTypeNames;

extern const std::array<const char*, 2> gNoYesNames;
extern const std::array<const char*, 12> gMonthNames;

// The engine's array limits, in the order of the limits file.
struct EngineLimits {
    int MaxWin = 0, MaxSky = 0, MaxEWall = 0, MaxRoof = 0, MaxEFloor = 0, MaxFloor = 0, MaxCeil = 0,
        MaxIZWall = 0, MaxIntWall = 0, MaxFloorNeib = 0, MaxCeilNeib = 0, MaxWallNeib = 0, MaxRoofPaths = 0,
        MaxWallPaths = 0, MaxZoneBS = 0, MaxWindowNo = 0, MaxSkyNo = 0, MaxOpenings = 0;
};

// The loaders of the modules' reference tables. Each module installs its own when it is built;
// a loader that is not installed does nothing, so start-up works without the module.
struct ModuleLibraryLoaders {
    std::function<void()> LoadLightingLibrary, FreeLightingLibrary;
    std::function<void()> LoadLightingZoneTypes, LoadLightingLampTypes, LoadLightingLuminousEfficacies;
    std::function<void()> FreeLightingZoneTypes, FreeLightingLampTypes, FreeLightingLuminousEfficacies;
    std::function<void()> LoadHotwaterLibrary, FreeHotwaterLibrary;
    std::function<void()> LoadWaterLibrary, FreeWaterLibrary;
    std::function<void()> LoadCO2EmissionsLibrary, FreeCO2EmissionsLibrary;
    // The factories and services of the modules' objects (building/modulehooks.h).
    std::shared_ptr<ModuleObjectHooks> Objects;
};
ModuleLibraryLoaders& ModuleLoaders();

// Program-wide values of the embodied-CO2 module filled at start-up.
struct EmbodiedDefaults {
    int InternalDoorHeight[2] = {0, 0};    // mm, for the two internal-door kinds
    int InternalDoorWidth[2] = {0, 0};     // mm
    int InternalDoorThickness[2] = {0, 0}; // mm
    std::bitset<256> MaterialSet1, MaterialSet2;
    // Whether a material number lies in a set; numbers outside 0..255 lie in neither.
    static bool InSet(const std::bitset<256>& set, int material) {
        return material >= 0 && material < 256 && set.test(static_cast<size_t>(material));
    }
};

struct ProgramContext {
    ProgramContext();
    ~ProgramContext();
    ProgramContext(const ProgramContext&) = delete;
    ProgramContext& operator=(const ProgramContext&) = delete;

    // Working folders; each ends with "/".
    std::string ProgramDirectory, LibraryDirectory, WindowLibDirectory, WeatherDirectory, RainfallDirectory,
        ProjectDirectory, ReportDirectory, TemperatureDirectory, HelpDirectory, ClientDetailsDirectory,
        SiteDetailsDirectory, AssessorDetailsDirectory, OutputDirectory, DebugDirectory;

    // Module switches.
    bool UsingLighting = true, UsingHotwater = true, UsingWater = true, UsingHeating = true, UsingOccupants = true,
         UsingEmbodied = true, UsingZEH_Appliance = true, UsingZEH_Lighting = true, UsingZEH_Cooling = true,
         ProjectFeedback = true;
    bool NFRCGlazing = false, UsingThermostat = false, ProjectHevzo = false, Scratch2Enabled = false,
         RemoveUnusedModules = false, IsAuditor = false;
    // The project scheme of the outside organisation whose flag the runtime XML carries (prIsBrisko).
    bool ProjectBrisko = false;

    int gbLastCode = 0;
    bool IsLoading = false;
    bool DataChanged = false;
    int DialogResult = 0;
    std::vector<std::string> DataCheckMessages;
    std::vector<std::string> DataCheckWarnings;
    EngineLimits Limits;
    float UpDownResistanceThreshold = 0.05f;
    bool CustomWindowLibValid = false, CustomRoofWindowLibValid = false;
    std::vector<std::string> ExpiredLibraries;
    bool NewInternalWallPending = false;
    // The construction-box positions the skylight editor last chose for a skylight with a shaft
    // and for a roof window, for the next element of that kind; -1 none yet.
    int gLastSkylightConstructionIndex = -1;
    int gLastRoofWindowConstructionIndex = -1;
    int NewInternalWallRow = 0;
    bool CtrlClicked = false;
    // Set and read by the hot-water editor pages only.
    bool NewHotwaterPending = false;
    // The embodied CO2 total (kg) last recorded for the current design variation; -9999 for none.
    float gLastEmbodiedTotal = -9999.0f;
    unsigned char gEmbodiedFactorMode = 0;
    bool IsWin95 = false, IsWin98 = false, IsWinNT4 = false, IsWin2000 = false, IsWinXP = false;

    // Settings objects made by the start-up configuration.
    std::unique_ptr<TConfiguration> Configuration;
    std::unique_ptr<TSpecialConfig> SpecialConfig;
    std::unique_ptr<TConfigLibrary> ConfigLibrary;
    std::unique_ptr<TConfigProjectDefaults> ConfigProjectDefaults;
    std::unique_ptr<TLibraryInformation> LibraryInformation;
    // The module configuration (config/configmodules.h), made at start-up.
    std::shared_ptr<TConfigModules> ConfigModules;
    // Parts of the layers above, held type-erased so the context needs none of their headers.
    // The rating and climate reference tables, made on first use (reference/referencetables.h).
    std::shared_ptr<ReferenceTables> Reference;
    // The water module's reference tables (water/watertables.h), made on first use.
    std::shared_ptr<WaterLibrary> Water;
    // The hot-water module's reference tables (hotwater/hotwatertables.h), made on first use.
    std::shared_ptr<HotwaterLibrary> Hotwater;
    // The CO2 emission factors (emissions/co2emissions.h); absent until first loaded.
    std::shared_ptr<CO2EmissionsLibrary> CO2Emissions;
    // The lighting module's reference tables (lighting/lightingtables.h), made on first use.
    std::shared_ptr<LightingLibrary> Lighting;
    // The material library (constructions/material.h).
    std::shared_ptr<TMaterials> Materials;
    // The window and roof-window library histories, read on first use (constructions/windowlibrary.h).
    std::shared_ptr<LibraryHistory> WindowHistory, RoofWindowHistory;
    // The window and skylight glazing-frame libraries (constructions/glazedconstruction.h).
    std::shared_ptr<TCnsGlazingFrames> WindowFrames, SkylightFrames;
    // The typical openable percentages of windows (building/maxopenable.h).
    std::shared_ptr<TMaxOpenables> MaxOpenables;
    // The design variation being calculated, for the construction splits (not owned).
    ConstructionCalculationHost* ConstructionHost = nullptr;
    // The current design variation (not owned); the building model sets it.
    TDesignVariation* CurrentDV = nullptr;

    ModuleLibraryLoaders ModuleLoaders;
    EmbodiedDefaults Embodied;
    // The daily rainfall of the open project's climate zone (mm, oldest day first); the water
    // module fills it.
    std::vector<float> RainfallSeries;

    // The clock hook, the clipboard and the user-interface seam; installed while this context lives.
    PlatformSeams Seams;
    // The side from which partitions are visited while no deck is written (the data check, the
    // calculation preparation and the reports run the element actions too); building/partition.h.
    int FloorCeilingSide = 2;
    // The deck being written (config/deckcontext.h), installed for one deck.
    std::unique_ptr<DeckContext> Deck;

    // The program's date separator, made equal to the system's by GetDateOrder.
    char DateSeparator = '/';
};

// The one program context.
ProgramContext& Program();
// Puts every program-wide value back to its start value (tests).
void ResetProgram();
// The program context's current design variation (not owned; nullptr while none).
TDesignVariation*& CurrentDV();

// The folder of the running program file, with its trailing "/".
std::string RunningProgramFolder();

// Sets ProgramDirectory (the running program's folder unless one is given) and every other folder
// to its default; empties the data-check lists; creates no folder on disk.
void InitializeFolders(const std::string& programDirectory = std::string());
void FreeDataCheckLists();

// TemperatureDirectory + the project file's name without folder, cut before its first full stop,
// + "_" + VariationName + ".tem"; a path separator or a character the variation name dialog refuses
// (" * / : < > ? \ |) becomes "_", so the file always lies in the temperature folder.
std::string TemperatureFileName(const std::string& ProjectFile, const std::string& VariationName);

// Adds to Strings the names of the files (not folders) of Folder that match Mask, sorted without
// regard to case; WithoutExtension drops each name's extension. A missing folder adds nothing.
void ListFiles(const std::string& Folder, const std::string& Mask, std::vector<std::string>& Strings,
               bool WithoutExtension);

// From the clock: "9:05", "7/3/2009", "7/3/09".
void GetDateTimeStrings(std::string& Time, std::string& Date, std::string& ShortDate);

// The system's short date settings the program depends on.
struct FormatSettings {
    std::string ShortDateFormat = "dd/MM/yyyy";
    char DateSeparator = '/';
    char DecimalSeparator = '.';
};
// The settings the program actually formats with (its own C-locale formatting).
FormatSettings ProgramFormatSettings();

// 0 month first, 1 day first, 2 year-month, 3 year-day; an unknown order shows "Date Format" and
// gives 1. Makes the program's date separator equal to the settings'.
int GetDateOrder(const FormatSettings& settings);

// Sets the program's version flags and returns IsWin2000. This system is not Windows: every flag
// is false.
bool CheckWindowsVersion();

void LoadModuleLibraries();
void FreeModuleLibraries();

}  // namespace zor
