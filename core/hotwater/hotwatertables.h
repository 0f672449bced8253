#pragma once
// The hot-water module's reference tables: climate by month and hot-water zone (absorbed solar
// energy, cold-water and ambient temperatures, heat-pump coefficients, solid-fuel booster savings),
// heater efficiencies and maintenance rates, pipe losses, solar collector coefficients and
// orientation factors, and the assignment of climate zones to the four hot-water zones.
//
// Every row is a small streamed component whose published properties are its columns; a table
// keeps its rows in file order. The eleven tables live in one HotwaterLibrary held by the program
// context (HotwaterTables()), so tests can install small tables of their own. A table that is not
// loaded is empty, and every look-up on it finds no row; callers take no row as a value of 0.
//
// Names (months, heater, distribution, insulation, circulation and collector names) are compared
// without regard to case.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "objects/objectstream.h"
#include "objects/properties.h"

namespace zor {

// Base of every row of the hot-water tables.
class THotwaterType : public Component {
    ZOR_CLASS(THotwaterType, Component)
};

// One month (Description "Jan" .. "Dec") of a month-and-zone table: one value per hot-water zone.
class THotwaterZone : public THotwaterType {
    ZOR_CLASS(THotwaterZone, THotwaterType)
public:
    std::string Description;
    float Zone1 = 0, Zone2 = 0, Zone3 = 0, Zone4 = 0;
    // Zone1 .. Zone4 for zones 1 to 4; 0 for any other zone.
    float GetZoneValue(int Zone) const;
};

// The solar coefficient of a circulation ("Thermosiphon", "Pump Circulation") and collector type
// ("Plate", "Vacuum Tube").
class THotwaterSolarK : public THotwaterType {
    ZOR_CLASS(THotwaterSolarK, THotwaterType)
public:
    std::string CirculationType, CollectorType;
    float Value = 0;
};

// The pipe loss of a distribution ("Non-circulating (normal)", "Circulating (Ring main)") and an
// insulation grade ("Insulated", "Partially Insulated", "Uninsulated"), for heaters with a tank
// (Storage) and instantaneous ones (Instant).
class THotwaterPipeloss : public THotwaterType {
    ZOR_CLASS(THotwaterPipeloss, THotwaterType)
public:
    std::string CirculationType, Insulated;
    float Storage = 0, Instant = 0;
};

// The maintenance rate (MJ a day) and efficiency of a heater; gas storage heaters have one row
// per tank size (GasStorageMaintRateKey).
class THotwaterMaintRate : public THotwaterType {
    ZOR_CLASS(THotwaterMaintRate, THotwaterType)
public:
    std::string HeaterType;
    float MJperDay = 0, Efficiency = 0;
};

// The collector-loss factors of one collector bearing (degrees), for slopes up to 0, 20, 40, 60,
// 80 and 90 degrees.
class THotwaterCollectorLoss : public THotwaterType {
    ZOR_CLASS(THotwaterCollectorLoss, THotwaterType)
public:
    float Bearing = 0, Value0 = 0, Value20 = 0, Value40 = 0, Value60 = 0, Value80 = 0, Value90 = 0;
};

// The cold-water temperatures of one month; the values 1 .. 6 follow the row in the file.
class THotwaterColdWaterTemperature : public THotwaterType {
    ZOR_CLASS(THotwaterColdWaterTemperature, THotwaterType)
public:
    std::string Month;
    std::array<float, 6> Values{};
    // Value 1 .. 6; 0 for any other index.
    float GetValue(int Index) const;
};

// One hot-water zone of the climate-zone file: the climate zones (as decimal texts) that belong to
// it follow the row in the file.
class THotwaterClimateZone : public THotwaterType {
    ZOR_CLASS(THotwaterClimateZone, THotwaterType)
public:
    int GroupIndex = -1;
    std::vector<std::string> ClimateZones;
};

template <class Row>
using HotwaterTable = std::vector<std::unique_ptr<Row>>;
using HotwaterZoneTable = HotwaterTable<THotwaterZone>;

// The eleven tables of the hot-water module, each empty until LoadHotwaterLibrary fills it.
struct HotwaterLibrary {
    HotwaterZoneTable AbsorbedSolar, ColdWaterTemp, SolidFuelMonthlySaving, AmbientTemp, ElecHeatPumpMaintRate,
        ElecHeatPumpHeating;
    HotwaterTable<THotwaterSolarK> SolarK;
    HotwaterTable<THotwaterPipeloss> Pipeloss;
    HotwaterTable<THotwaterMaintRate> MaintRate;
    HotwaterTable<THotwaterCollectorLoss> CollectorLoss;
    HotwaterTable<THotwaterColdWaterTemperature> ColdWaterTemperature;
};

// The tables of the program context, made (empty) on first use.
HotwaterLibrary& HotwaterTables();

// Empties the eleven tables, then reads them from the files the library index names, in the order
// absorbed solar, cold water, solid-fuel saving, ambient, heat-pump maintenance, heat-pump heating,
// solar coefficients, pipe losses, maintenance rates, collector losses, per-month cold water. A
// file that cannot be read stops the load with the file error naming it: the tables read before
// stay, the later ones stay empty. A damaged file raises StreamError naming the file and row.
void LoadHotwaterLibrary();
// Empties all eleven tables.
void FreeHotwaterLibrary();

// Readers of one table file each (the name relative to the library folder); Table is emptied first
// and filled only once the whole file has read.
void ReadHotwaterTable(HotwaterZoneTable& Table, const std::string& FileName);
void ReadSolarKTable(HotwaterTable<THotwaterSolarK>& Table, const std::string& FileName);
void ReadPipelossTable(HotwaterTable<THotwaterPipeloss>& Table, const std::string& FileName);
void ReadMaintRateTable(HotwaterTable<THotwaterMaintRate>& Table, const std::string& FileName);
void ReadCollectorLossTable(HotwaterTable<THotwaterCollectorLoss>& Table, const std::string& FileName);
// Each row is followed by Int32 n (at most 6) and n singles, its values 1 .. n.
void ReadColdWaterTemperatureTable(HotwaterTable<THotwaterColdWaterTemperature>& Table, const std::string& FileName);

// Empties List, then reads the climate-zone file (libHotwaterClimateZones) row by row up to the row
// whose key is Zone as decimal text, and copies that row's climate zones into List. No such row
// leaves List empty; a missing file raises ZorError "<path> missing!!!". The building model reaches
// it as LoadHotwaterClimateZoneList (building/modulehooks.h) once the module is installed.
void ReadHotwaterClimateZoneList(int Zone, std::vector<std::string>& List);

// Look-ups; the first matching row in file order, nullptr when none.
const THotwaterZone* FindHotwaterZoneRow(const HotwaterZoneTable& Table, std::string_view Name);
const THotwaterSolarK* FindSolarKRow(std::string_view Circulation, std::string_view CollectorType);
const THotwaterPipeloss* FindPipelossRow(std::string_view Distribution, std::string_view Insulation);
const THotwaterColdWaterTemperature* FindColdWaterTemperatureRow(std::string_view Month);
const THotwaterMaintRate* FindMaintRateRow(std::string_view Key);
// The heater name followed by " >= 200L" for a tank of 200 L or more, else by " < 200L".
std::string GasStorageMaintRateKey(std::string_view HeaterName, float TankVolume);
// The factor of the first row whose bearing equals Bearing exactly (0 without one), by slope: 0
// gives Value0; up to 20 (negative slopes included) Value20; up to 40, 60, 80, 90 the value of that
// bound; above 90 the factor is 0.
float CollectorLossFactor(float Bearing, float Slope);

}  // namespace zor
