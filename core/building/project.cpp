/*
 * Registers the properties a project saves and carries the project from creation through editing
 * to its stream. The setters keep the project and its design variations in step by copying a
 * changed value into every variation, while one variation is tracked as current both here and in
 * the program-wide CurrentDV. Writing first gathers the module names of the variations, then emits
 * code counter, object, switches, variations and current index; reading takes them back in exactly
 * that order. The module, rainfall and temperature-file methods also change program-wide state, so
 * their effect reaches beyond the project they are called on.
 */
#include "building/project.h"

#include <algorithm>

#include "building/designvariation.h"
#include "building/modulehooks.h"
#include "config/configuration.h"
#include "config/globals.h"
#include "platform/paths.h"
#include "platform/userinterface.h"
#include "reference/climatezones.h"
#include "reference/postcodes.h"
#include "reference/referencetables.h"

namespace zor {

// Both text tables and both wind factor tables are indexed by the ordinal of TTerrainTypes, with
// entry 0 standing for ttNone. A new terrain type needs an entry in each of them and in the
// enumeration names registered below.
const std::array<const char*, 5> gTerrainTypeNames = {"", "Exposed", "Open", "Suburban", "Protected"};
const std::array<const char*, 5> gTerrainTypeDescriptions = {
    "", "Exposed - Flat open country with few or no trees or buildings",
    "Open - Normal countryside with some trees and scattered buildings",
    "Suburban - Low-rise built-up areas in the suburbs of towns and cities",
    "Protected - High-density inner city or CBD, with tall building"};
// Suburban has ordinal 3, so it takes 0.67 from this table and 0.25 from the next.
const std::array<float, 5> gTerrainWindFactorA = {0.0f, 1.0f, 0.85f, 0.67f, 0.47f};
const std::array<float, 5> gTerrainWindFactorB = {0.0f, 0.15f, 0.20f, 0.25f, 0.35f};

// Keep the entries in the order the header declares as stream order. Those with a Setter name the
// method that also passes the value on to the variations or derives further fields from it.
ZOR_REGISTER_CLASS(TProject) {
    p.Integer("prClimateZone", &TProject::prClimateZone).Setter(&TProject::SetprClimateZone);
    p.Float("prLatitude", &TProject::prLatitude);
    p.String("prLocation", &TProject::prLocation);
    p.Float("prLongitude", &TProject::prLongitude);
    p.Float("prRefLong", &TProject::prRefLong);
    p.Enumeration("prTerrain", &TProject::prTerrain, "TTerrainTypes",
                  {"ttNone", "ttExposed", "ttOpen", "ttSuburban", "ttProtected"})
        .Setter(&TProject::SetprTerrain);
    p.Float("prGroundReflectance", &TProject::prGroundReflectance).Setter(&TProject::SetprGroundReflectance);
    p.String("prWeatherFile", &TProject::prWeatherFile);
    p.String("prOutputFile", &TProject::prOutputFile);
    p.String("prTemperatureFile", &TProject::prTemperatureFile);
    p.String("prEnergyFile", &TProject::prEnergyFile);
    p.String("prAirFlowFile", &TProject::prAirFlowFile);
    // The name is worked out from the climate zone on each read, and the empty setter discards a
    // value found in a file.
    p.String("prRainFile", &TProject::GetprRainFile, [](TProject&, const std::string&) {});
    p.String("prWindowGlassDataFile", &TProject::prWindowGlassDataFile);
    p.String("prSkylightGlassDataFile", &TProject::prSkylightGlassDataFile);
    p.Float("prWindFactor", &TProject::prWindFactor);
    p.Float("prWindFactorA", &TProject::prWindFactorA);
    p.Float("prWindFactorB", &TProject::prWindFactorB);
    p.Integer("prYearNo", &TProject::prYearNo);
    p.String("prClientName", &TProject::prClientName);
    p.String("prClientPhone", &TProject::prClientPhone);
    p.String("prClientFax", &TProject::prClientFax);
    p.String("prClientEmail", &TProject::prClientEmail);
    p.String("prClientPostalAddress", &TProject::prClientPostalAddress);
    p.Integer("prClientPostcode", &TProject::prClientPostcode);
    p.String("prClientState", &TProject::prClientState).Setter(&TProject::SetprClientState);
    p.String("prClientSiteAddress", &TProject::prClientSiteAddress);
    p.String("prCouncil", &TProject::prCouncil);
    p.String("prAssessorName", &TProject::prAssessorName);
    p.String("prAssessorNumber", &TProject::prAssessorNumber);
    p.String("prAssessorPhone", &TProject::prAssessorPhone);
    p.String("prAssessorFax", &TProject::prAssessorFax);
    p.String("prAssessorEmail", &TProject::prAssessorEmail);
    p.String("prDateAssessment", &TProject::prDateAssessment);
    p.String("prTimeAssessment", &TProject::prTimeAssessment);
    p.String("prProjectCode", &TProject::prProjectCode);
    p.Float("prExternalWallThickness", &TProject::prExternalWallThickness);
    p.Float("prAvgSoilConductivity", &TProject::prAvgSoilConductivity);
    p.Float("prAvgSoilDiffusivity", &TProject::prAvgSoilDiffusivity);
    p.Integer("prRepeatsOfDay1", &TProject::prRepeatsOfDay1);
    p.Float("prStartTemp", &TProject::prStartTemp);
    p.Integer("prPIMaxIterations", &TProject::prPIMaxIterations);
    p.Float("prPIConvergence", &TProject::prPIConvergence);
    p.Float("prPIUnderRelaxation", &TProject::prPIUnderRelaxation);
    p.Integer("prPCMaxIterations", &TProject::prPCMaxIterations);
    p.Float("prPCConvergence", &TProject::prPCConvergence);
    p.Float("prPCUnderRelaxation", &TProject::prPCUnderRelaxation);
    p.Integer("prTCMaxIterations", &TProject::prTCMaxIterations);
    p.Float("prTCConvergence", &TProject::prTCConvergence);
    p.Float("prTCUnderRelaxation", &TProject::prTCUnderRelaxation);
    p.Integer("prXYGridDimensions", &TProject::prXYGridDimensions);
    p.String("prProjectName", &TProject::prProjectName);
    p.StringList("prModules", &TProject::prModules);
    p.Boolean("prIsBrisko", &TProject::prIsBrisko).Default(false);
}

TProject::~TProject() {
    // The variations go first: their module objects may still look at the project's lists.
    DesignVariations.reset();
    if (CurrentDV() && CurrentDV()->GetProject() == this) CurrentDV() = nullptr;
}

// The list is made whatever init says, because the setters and ReadFromStream dereference
// DesignVariations without a check.
void TProject::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    DesignVariations = TDesignVariations::make(this);
}

void TProject::InitObject() {
    inherited::InitObject();
    SetprTerrain(ttSuburban);
    SetprGroundReflectance(0.2f);
    // The project has just taken its code; the objects of the new project count from 1 again.
    Program().gbLastCode = 0;
    prNp.fill(0);
    prExternalWallThickness = 0.2f;
    prAvgSoilConductivity = 1.5f;
    prAvgSoilDiffusivity = 4.6f;
    prRepeatsOfDay1 = 10;
    prStartTemp = 20;
    prPIMaxIterations = 100;
    prPIConvergence = 0.01f;
    prPIUnderRelaxation = 0.2f;
    prPCMaxIterations = 100;
    prPCConvergence = 0.001f;
    prPCUnderRelaxation = 0.2f;
    prTCMaxIterations = 100;
    prTCConvergence = 0.1f;
    prTCUnderRelaxation = 0.2f;
    prXYGridDimensions = 40;
    prProjectName.clear();
}

// Without a climate-zone table the result is the bare rainfall directory, not an empty string.
std::string TProject::GetprRainFile() const {
    std::string name;
    const ReferenceTables& tables = Reference();
    if (tables.ClimateZones) name = tables.ClimateZones->GetRainfallFileName(prClimateZone);
    return Program().RainfallDirectory + name;
}

// The value is not checked here; -1 is legal and marks the zone as not set, in the project and in
// all its variations.
void TProject::SetprClimateZone(int Value) {
    prClimateZone = Value;
    for (TBunObject* item : *DesignVariations) static_cast<TDesignVariation*>(item)->ClimateZone = Value;
}

void TProject::SetprClientState(const std::string& Value) {
    prClientState = Value;
    for (TBunObject* item : *DesignVariations) static_cast<TDesignVariation*>(item)->ClientState = Value;
}

void TProject::SetprGroundReflectance(float Value) {
    prGroundReflectance = Value;
    if (!current_) return;
    for (TBunObject* item : *DesignVariations) static_cast<TDesignVariation*>(item)->GroundReflectance = Value;
}

// The ordinal picks one entry from each wind table, so ttNone sets both coefficients to 0. An
// ordinal outside 0 to 4 makes at() throw std::out_of_range.
void TProject::SetprTerrain(TTerrainTypes Value) {
    prTerrain = Value;
    const auto i = static_cast<std::size_t>(Value);
    prWindFactorA = gTerrainWindFactorA.at(i);
    prWindFactorB = gTerrainWindFactorB.at(i);
}

// The modules are attached while the variation is still held locally, so one that fails to attach
// never enters the list. With two variations present the new one gets index 2. The returned
// pointer does not own the variation; the list does.
TDesignVariation* TProject::AddDesignVariation(bool AInit) {
    std::unique_ptr<TDesignVariation> variation = TDesignVariation::make(this, AInit);
    variation->AttachModules();
    DesignVariations->Add(std::move(variation));
    SetCurrentDV(DesignVariations->GetCount() - 1);
    return current_;
}

// The lookup comes first, so an index that is refused leaves the previous current variation in
// place.
void TProject::SetCurrentDV(int Index) {
    TDesignVariation* variation = DesignVariations->GetItem(Index);
    currentIndex_ = Index;
    current_ = variation;
    CurrentDV() = variation;
}

void TProject::WriteToStream(MemoryStream& Stream, bool Deep) {
    // Must precede WriteComponent, which writes prModules as part of the object; otherwise the
    // stream would carry the module names of an earlier state.
    CollectModules();
    Stream.WriteInt32(Program().gbLastCode);
    WriteComponent(Stream, *this);
    for (int np : prNp) Stream.WriteInt32(np);
    // A shallow write ends after the diagnostic switches, and a reader must pass the same Deep
    // value to match it.
    if (Deep) {
        Stream.WriteInt32(DesignVariations->GetCount());
        for (TBunObject* item : *DesignVariations) static_cast<TDesignVariation*>(item)->WriteToStream(Stream, Deep);
        Stream.WriteInt32(currentIndex_);
    }
    // Leaving out modules holds for one write only; the next save starts with nothing excluded.
    UnusedModules.clear();
}

// Expects a project whose variation list is still empty: the loop below makes index i current
// right after adding, which is the new variation only when the list started at zero.
void TProject::ReadFromStream(MemoryStream& Stream, bool Deep) {
    const int lastCode = Stream.ReadInt32();
    // The counter is set before anything is read, so objects made along the way draw codes beyond
    // the last one the file had used.
    Program().gbLastCode = lastCode;
    ReadComponent(Stream, *this);
    // The project's modules are passed on before any variation is made or read.
    ConfigModules().AddModules(prModules, StoredModules);
    for (int& np : prNp) np = Stream.ReadInt32();
    if (Deep) {
        // Each variation takes at least its result word and an object stream.
        const int count = Stream.ReadCount(8);
        // A project needs a current variation, and with a count of zero no index could pass the
        // range check below.
        if (count <= 0) throw StreamError("TProject.ReadFromStream: No DVs");
        for (int i = 0; i < count; ++i) {
            DesignVariations->Add(TDesignVariation::make(this, false));
            SetCurrentDV(i);
            try {
                current_->ReadFromStream(Stream, Deep);
            } catch (const StreamError&) {
                // Stream errors go on with their own text. Other exceptions are wrapped with the
                // variation's number counted from 1, so a failure at i = 0 names design variation
                // 1.
                throw;
            } catch (const std::exception& e) {
                throw StreamError("Error reading design variation " + std::to_string(i + 1) + ": " + e.what());
            }
        }
        const int index = Stream.ReadInt32();
        if (index < 0 || index >= count)
            throw StreamError("TProject.ReadFromStream: current design variation " + std::to_string(index) +
                              " outside 0.." + std::to_string(count - 1));
        SetCurrentDV(index);
        // Objects made for reading draw codes (a construction's spare layer slots, a water system's
        // default items) that the file's own then replace or that nothing looks up. The file's last
        // code holds again, so an opened project saves back as it was, unless a variation made
        // module objects of its own that keep their new codes.
        bool newObjects = false;
        for (TBunObject* item : *DesignVariations) newObjects = newObjects || static_cast<TDesignVariation*>(item)->NewModuleObjects;
        if (!newObjects) Program().gbLastCode = lastCode;
    }
    // The three convergence limits return to the values InitObject gives, whatever the file held.
    prPIConvergence = 0.01f;
    prPCConvergence = 0.001f;
    prTCConvergence = 0.1f;
    // Done after the variations are in the list, so that the setter reaches them all. Only -9999
    // keeps the stored zone; a result of -1 is passed on and leaves the zone unset.
    const int zone = ClimateZoneFromPostcode(prClientPostcode, prClimateZone);
    if (zone != -9999) SetprClimateZone(zone);
}

// Without a postcode or a state the longitude stays as it is.
void TProject::SetRefLongFromState() {
    if (prClientPostcode == 0 || prClientState.empty()) return;
    // A time zone's meridian is 15 degrees per hour: 8 hours give 120, 9.5 give 142.5 and 10 give
    // 150. An abbreviation not listed here also ends at 150.
    if (prClientState == "WA")
        prRefLong = 120;
    else if (prClientState == "SA" || prClientState == "NT")
        prRefLong = 142.5f;
    else
        prRefLong = 150;
}

// Tries the project's own name, then the current variation's, and makes up a name only when
// neither qualifies. The initial "temps.txt" fails on its extension.
void TProject::UpdateTemperatureFile() {
    // Only a temperature file is kept: a name from a file must not make the engine write its
    // temperatures over another of the program folder's files.
    const auto inProgramFolder = [](const std::string& file) {
        // The folder is compared as a whole, so a file in a subfolder of the program folder does
        // not qualify.
        return !file.empty() && SameText(ExtractFileExt(file), ".tem") && FileExists(file) &&
               SameText(ExtractFilePath(file), Program().ProgramDirectory);
    };
    if (inProgramFolder(prTemperatureFile)) return;
    // Reached as soon as the project's own name is turned down, so writing temperatures is
    // switched on even when the variation's name is then used.
    if (Program().Configuration) Program().Configuration->WriteTemperatureFile = true;
    if (current_ && inProgramFolder(current_->dvTemperatureFile)) {
        prTemperatureFile = current_->dvTemperatureFile;
        return;
    }
    // The name is stored in project and variation alike, so that both point at the same file.
    const std::string name = TemperatureFileName(FileName, current_ ? current_->boName : std::string());
    prTemperatureFile = name;
    if (current_) current_->dvTemperatureFile = name;
}

// Returns -9999 for an unknown postcode or when CurrentZone already fits, and -1 when no single
// zone can be settled on. For a postcode with zones 21 and 60, a current zone of 60 gives -9999
// and a current zone of 5 gives -1.
int TProject::ClimateZoneFromPostcode(int Postcode, int CurrentZone) {
    const TPostCode* record = FindPostcode(Postcode);
    if (!record) return -9999;
    // Keeps the loop below inside the record's fixed array even if the table holds a count that is
    // negative or too large.
    const int count = std::clamp(record->pcNumClimateZones, 0, TPostCode::MaxClimateZones);
    if (count == 0) {
        UI().MessageDlg("Postcode Error", "Postcode not found.|Please select another postcode.", MsgDlgType::Error,
                        mbOK);
        return -1;
    }
    if (count == 1) return record->ClimateZones[0] == CurrentZone ? -9999 : record->ClimateZones[0];
    for (int i = 0; i < count; ++i)
        if (record->ClimateZones[static_cast<std::size_t>(i)] == CurrentZone) return -9999;
    return -1;
}

// With water off or no climate zone set, the program-wide series is emptied, so no rainfall from
// another project remains.
void TProject::LoadRainfall() const {
    if (Program().UsingWater && prClimateZone > 0)
        LoadRainfallFile(GetprRainFile());
    else
        Program().RainfallSeries.clear();
}

void TProject::LoadImportedRainfall() {
    // The series is the program's, not the project's: without this an import would keep the
    // rainfall of the project open before it (or none at all).
    if (Program().UsingWater && prClimateZone > 0 && !FileExists(GetprRainFile()))
        Program().RainfallSeries.clear();
    else
        LoadRainfall();
    // Has to follow the loading above, because the stormwater takes its years from the series as
    // it stands now.
    for (TBunObject* item : *DesignVariations)
        UpdateStormwaterRainfall(static_cast<TDesignVariation*>(item)->WaterSystem.get());
}

// Builds the union of the variations' modules in the order first met. Lists A, B and B, C with C
// in UnusedModules give A, B.
void TProject::CollectModules() {
    prModules.clear();
    for (TBunObject* item : *DesignVariations) {
        auto* dv = static_cast<TDesignVariation*>(item);
        dv->UpdateModuleLists();
        for (const std::string& name : dv->dvModules)
            if (!TConfigModules::Holds(UnusedModules, name) && !TConfigModules::Holds(prModules, name))
                prModules.push_back(name);
    }
}

// Call this before WriteToStream: CollectModules reads the list there, and the write empties it
// when done.
void TProject::CollectUnusedModules() {
    UnusedModules.clear();
    const ProgramContext& program = Program();
    const auto add = [this](TModuleTypes type) { TConfigModules::AddModuleName(UnusedModules, type); };
    for (TBunObject* item : *DesignVariations) {
        auto* dv = static_cast<TDesignVariation*>(item);
        // Hot water goes when its list is empty or when removal was asked for; water and lighting,
        // having no such test, go only when it was asked for.
        if (!program.UsingHotwater && dv->Hotwaters && (dv->Hotwaters->GetCount() == 0 || program.RemoveUnusedModules))
            add(mtHotwater);
        if (!program.UsingWater && dv->WaterSystem && program.RemoveUnusedModules) add(mtWater);
        if (!program.UsingLighting && dv->HasLighting() && program.RemoveUnusedModules) add(mtLighting);
        if (!program.UsingEmbodied && dv->EmbodiedInputs &&
            (dv->EmbodiedInputs->GetCount() == 0 || program.RemoveUnusedModules))
            add(mtEmbodied);
    }
}

void TProject::SwitchModulesOff() {
    TConfigModules& modules = ConfigModules();
    // With no module names recorded, the current variation's stream version and its lighting data
    // decide what is removed instead.
    if (prModules.empty() && current_) {
        modules.RemoveModulesForVersion(current_->StreamVersion, StoredModules);
        if (current_->HasLighting()) modules.RemoveModule("mtLighting", StoredModules);
    }
    modules.RemoveModules(prModules, StoredModules);
}

std::string TProject::EmissionsState() const { return EmissionsByState ? prClientState : "AUS"; }

void TProject::FillTestData() {
    prClientName = "Jo Sample";
    prClientPhone = "03 9555 0101";
    prClientFax = "03 9555 0102";
    prClientEmail = "jo.sample@example.com";
    prClientPostalAddress = "PO Box 12, Sampleton";
    prClientSiteAddress = "7 Trial Street, Sampleton";
    prCouncil = "Sampleton Shire";
    prLocation = "Sampleton";
    prAssessorName = "Alex Assessor";
    prAssessorNumber = "A-0001";
    prAssessorPhone = "03 9555 0200";
    prAssessorFax = "03 9555 0201";
    prAssessorEmail = "alex.assessor@example.com";
    prProjectCode = "SAMPLE-1";
    // These four go through their setters so that the variations and wind factors follow; the
    // fields above belong to the project alone.
    SetprClientState("VIC");
    SetprClimateZone(21);
    SetprTerrain(ttSuburban);
    SetprGroundReflectance(0.2f);
}

void TProject::LoadHotwaterClimateZones() {
    if (HotwaterClimateZonesLoaded) return;
    for (int kind = 1; kind <= 4; ++kind)
        LoadHotwaterClimateZoneList(kind, HotwaterClimateZones[static_cast<std::size_t>(kind - 1)]);
    // Set only after all four lists are in, so a load that throws is tried again from the first
    // kind at the next call.
    HotwaterClimateZonesLoaded = true;
}

}  // namespace zor
