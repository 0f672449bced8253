#pragma once
// The project: the root of the building model, owning the design variations of which one is
// current. The project file is nothing but the project's deep stream: gbLastCode, the object stream,
// the eight diagnostic switches, the variations and the current index.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/configmodules.h"
#include "objects/bunobject.h"

namespace zor {

class TDesignVariation;
class TDesignVariations;

enum TTerrainTypes { ttNone, ttExposed, ttOpen, ttSuburban, ttProtected };
extern const std::array<const char*, 5> gTerrainTypeNames;         // "", "Exposed", ...
extern const std::array<const char*, 5> gTerrainTypeDescriptions;  // "Exposed - Flat open country ..."
extern const std::array<float, 5> gTerrainWindFactorA;
extern const std::array<float, 5> gTerrainWindFactorB;

class TProject : public TBunObject {
    ZOR_CLASS(TProject, TBunObject)
public:
    ~TProject() override;

    // Published, in stream order.
    int prClimateZone = -1;  // -1 not set
    float prLatitude = 0;
    std::string prLocation;
    float prLongitude = 0;
    float prRefLong = 0;
    TTerrainTypes prTerrain = ttNone;
    float prGroundReflectance = 0;
    std::string prWeatherFile;
    std::string prOutputFile = "output.txt";
    std::string prTemperatureFile = "temps.txt";
    std::string prEnergyFile = "energy.txt";
    std::string prAirFlowFile = "airflow.txt";
    std::string prWindowGlassDataFile;
    std::string prSkylightGlassDataFile;
    float prWindFactor = 0;
    float prWindFactorA = 0, prWindFactorB = 0;
    int prYearNo = 2003;
    std::string prClientName, prClientPhone, prClientFax, prClientEmail, prClientPostalAddress;
    int prClientPostcode = 0;
    std::string prClientState;  // state abbreviation
    std::string prClientSiteAddress, prCouncil;
    std::string prAssessorName, prAssessorNumber, prAssessorPhone, prAssessorFax, prAssessorEmail;
    std::string prDateAssessment, prTimeAssessment;
    std::string prProjectCode;
    float prExternalWallThickness = 0;
    float prAvgSoilConductivity = 0, prAvgSoilDiffusivity = 0;
    int prRepeatsOfDay1 = 0;
    float prStartTemp = 0;
    int prPIMaxIterations = 0;
    float prPIConvergence = 0, prPIUnderRelaxation = 0;
    int prPCMaxIterations = 0;
    float prPCConvergence = 0, prPCUnderRelaxation = 0;
    int prTCMaxIterations = 0;
    float prTCConvergence = 0, prTCUnderRelaxation = 0;
    int prXYGridDimensions = 0;
    std::string prProjectName;
    ModuleList prModules;
    bool prIsBrisko = false;  // declared default False: a file carries it only when set

    // The diagnostic switches np(1)..np(8) (np(1) 0, 1 or 2, the others 0 or 1): the engine's
    // report switches 3 to 10 on the first deck card. Stored after the object stream.
    std::array<int, 8> prNp{};

    std::unique_ptr<TDesignVariations> DesignVariations;
    // The project file's name, set when it is opened or saved.
    std::string FileName;
    // Modules switched on for this project only, because its data holds them while the program's
    // switch is off.
    ModuleList StoredModules;
    // Modules whose data is dropped when the project is saved; empty outside a save.
    ModuleList UnusedModules;
    // The hot-water climate-zone lists of kinds 1 to 4, filled when a variation attaches hot water.
    std::array<std::vector<std::string>, 4> HotwaterClimateZones;
    bool HotwaterClimateZonesLoaded = false;
    // CO2 emission factors follow the client's state; set from the project defaults, not stored.
    bool EmissionsByState = false;
    // Set when reading refreshed a glazed construction from its library.
    bool LibraryRefreshed = false;
    // The shell's state of the project, not stored: a save is under way, the answer of the last
    // save confirmation, and whether the last data check found errors.
    bool Saving = false;
    bool SaveConfirmed = false;
    bool HasErrors = false;

    // rainfall file of the climate zone in the rainfall folder; a stored value is not used.
    std::string GetprRainFile() const;

    // Each copies the value to every design variation (the ground reflectance only once the project
    // has a current variation).
    void SetprClimateZone(int Value);
    void SetprClientState(const std::string& Value);
    void SetprGroundReflectance(float Value);
    // Also sets the terrain's wind profile coefficients.
    void SetprTerrain(TTerrainTypes Value);

    // Suburban terrain, ground reflectance 0.2, the engine's numerics; gbLastCode back to 0.
    void InitObject() override;

    // A new variation owned by the project, its modules attached, appended and made current.
    TDesignVariation* AddDesignVariation(bool AInit);
    // Makes the variation at Index current, for the project and as CurrentDV. InternalError for an
    // index outside the list.
    void SetCurrentDV(int Index);
    int CurrentIndex() const { return currentIndex_; }
    TDesignVariation* Current() const { return current_; }

    // The project file: the stream with Deep, and the stream itself.
    void WriteToStream(MemoryStream& Stream, bool Deep) override;
    void ReadFromStream(MemoryStream& Stream, bool Deep) override;

    // With a postcode and a state: the reference longitude of the state's time zone.
    void SetRefLongFromState();
    void UpdateTemperatureFile();
    // The data check of the project page, then of the current design variation only
    // (building/datacheck.cpp).
    void CheckProject();
    // The climate zone to set for the postcode, or -9999 to keep CurrentZone.
    int ClimateZoneFromPostcode(int Postcode, int CurrentZone);
    void LoadRainfall() const;
    // After an import: LoadRainfall as opening a project file does (an empty series when the
    // climate zone's rainfall file is missing, so that the import still stands), then every
    // variation's stormwater takes its rainfall years from it.
    void LoadImportedRainfall();
    void CollectModules();
    void CollectUnusedModules();
    void SwitchModulesOff();
    std::string EmissionsState() const;
    // Sample client, assessor and site details for trying the program out.
    void FillTestData();
    // Loads the four hot-water climate-zone lists when they are not loaded yet.
    void LoadHotwaterClimateZones();

    // ---- The engine's input deck (building/projectcards.cpp) ----
    // Writes "scratch" (and "SCRATCH2" when Scratch2Enabled) in the program folder for the current
    // variation, prepared for its calculation. Fields that do not fit and limits of the engine go to
    // DataCheckMessages; a file that cannot be written raises InOutError naming it, and no deck
    // is left behind.
    void WriteScratch();
    // The same into the deck already installed (InstallDeck), which the caller closes.
    void WriteScratchCards();
    // prWeatherFile: the climate file of prClimateZone, from the climate-zone library.
    void SetWeatherFile();
    // The wind shielding factor of prTerrain.
    float ShieldingFactor() const;

protected:
    void AfterCreate(bool init) override;

private:
    int currentIndex_ = -1;
    TDesignVariation* current_ = nullptr;
};

// Writes the project's file through a temporary file renamed over the old one, and records the
// name in the project. InOutError naming the file when it cannot be written.
void SaveProjectFile(TProject& Project, const std::string& FileName);
// Writes the project less the data of the modules in its UnusedModules to another file, through a
// temporary file renamed over it, so a failed export leaves an existing file whole. The project
// keeps its own file name; RemoveUnusedModules is on for the write and has its value back after
// it, and UnusedModules is empty afterwards, also when the write fails.
void ExportProjectFile(TProject& Project, const std::string& FileName);
// Reads a project file into a new project and hands it over only once the whole file has been
// read: a missing, damaged or refused file raises an error naming the file and the failure, and the
// caller's open project stays as it was.
std::unique_ptr<TProject> OpenProjectFile(const std::string& FileName);
// The same for the bytes of a project file that FileName names.
std::unique_ptr<TProject> ReadProjectFile(std::string_view Bytes, const std::string& FileName);

// The libraries the model needs before a project opens: the material library, the glazing frames,
// the colours, postcodes and climate zones, the window-library histories and the maximum-openable
// table.
void LoadProgramLibraries();

// The project that owns the variation (up its owners); InternalError naming Caller when none does.
const TProject& OwningProject(const TDesignVariation& Variation, const char* Caller);

// The temperature file the user asked for: the project's when temperature files are written,
// else "temps.tem" in the temperature folder.
std::string UserTemperatureFile(const TProject& Project);
// Where the engine writes that file (the deck names it): the file itself when it lies inside the
// program folder (the engine writes nowhere else), else the same name in the program folder's
// "Temperatures/"; the engine run moves it to the user's folder after a successful run.
std::string EngineTemperatureFile(const std::string& UserFile);

}  // namespace zor
