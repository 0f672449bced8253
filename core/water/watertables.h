#pragma once
// The water module's reference tables, the daily rainfall series of the project's climate zone and
// the rainfall calendar the daily balances share.
//
// Every table row is a small streamed component whose published properties are its columns; a
// table keeps its rows in file order. The tables live in one WaterLibrary held by the program
// context (WaterTables()), so tests can install small tables of their own.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "objects/objectstream.h"
#include "objects/properties.h"

namespace zor {

// Base of every row of the water tables.
class TWaterType : public Component {
    ZOR_CLASS(TWaterType, Component)
};

// A star rating and the flow or volume it stands for (dishwasher, tap, clothes washer, shower).
class TWatCorrespondingValueStarOthers : public TWaterType {
    ZOR_CLASS(TWatCorrespondingValueStarOthers, TWaterType)
public:
    std::string Rating;
    float BaseValue = 0, Value = 0;
};

// A toilet star rating and its flush volumes (litres per flush).
class TWatCorrespondingValueStarToilet : public TWaterType {
    ZOR_CLASS(TWatCorrespondingValueStarToilet, TWaterType)
public:
    std::string Rating;
    float FullFlushValue = 0, HalfFlushValue = 0, AverageFlushValue = 0;
};

// One season of a watering schedule.
class TWatGardenLawnWateringFrequencyDuration : public TWaterType {
    ZOR_CLASS(TWatGardenLawnWateringFrequencyDuration, TWaterType)
public:
    std::string Season, Frequency;
    int NumberOfBuckets_DurationInMin = 0;
};

// A watering method with its four seasons (summer, autumn, winter, spring), read after the row.
class TWatGardenLawnWatering : public TWaterType {
    ZOR_CLASS(TWatGardenLawnWatering, TWaterType)
public:
    std::string Method;
    std::array<std::unique_ptr<TWatGardenLawnWateringFrequencyDuration>, 4> Seasons;
};

class TWatClothesWasherRatedCapacity : public TWaterType {
    ZOR_CLASS(TWatClothesWasherRatedCapacity, TWaterType)
public:
    std::string Description;
    float Capacity = 0;
};

class TWatSpaBathVolume : public TWaterType {
    ZOR_CLASS(TWatSpaBathVolume, TWaterType)
public:
    std::string Description;
    float Size = 0, Volume = 0;  // Volume in litres
};

class TWatToiletLeakageRate : public TWaterType {
    ZOR_CLASS(TWatToiletLeakageRate, TWaterType)
public:
    std::string Description;
    float Rate = 0;  // L/day
};

// The share of hot water an appliance uses.
class TWatHotwaterTemp : public TWaterType {
    ZOR_CLASS(TWatHotwaterTemp, TWaterType)
public:
    std::string Appliance;
    float UsageTemperature = 0, HotwaterPercent = 0, ColdwaterPercent = 0;
};

class TWatAirConConsumptionRate : public TWaterType {
    ZOR_CLASS(TWatAirConConsumptionRate, TWaterType)
public:
    std::string CoolerType;
    float Rate = 0;  // litres per hour of cooling
};

class TWatGardenApplicationRate : public TWaterType {
    ZOR_CLASS(TWatGardenApplicationRate, TWaterType)
public:
    std::string Method;
    float Rate = 0;
    std::string RateUnit;
};

class TWatStormwaterRunoffCoefficient : public TWaterType {
    ZOR_CLASS(TWatStormwaterRunoffCoefficient, TWaterType)
public:
    std::string Surface;
    float RunoffCoefficient = 0;
};

// An end use and the names it may draw on (sources table) or send its waste water to (recycle
// table); the names follow the row in the file.
class TWatWaterSources : public TWaterType {
    ZOR_CLASS(TWatWaterSources, TWaterType)
public:
    std::string EndUse;
    std::vector<std::string> Names;
};

template <class Row>
using WaterTable = std::vector<std::unique_ptr<Row>>;
using StarTable = WaterTable<TWatCorrespondingValueStarOthers>;
using ToiletStarTable = WaterTable<TWatCorrespondingValueStarToilet>;
using WateringTable = WaterTable<TWatGardenLawnWatering>;
using SourcesTable = WaterTable<TWatWaterSources>;

// The tables of the water module; each is empty until LoadWaterLibrary fills it.
struct WaterLibrary {
    StarTable WaterDishwasherStarTable, WaterTapStarTable, WaterClothesWasherStarTable, WaterShowerStarTable;
    ToiletStarTable WaterToiletStarTable;
    WateringTable WaterGardenWateringTable, WaterLawnWateringTable;
    WaterTable<TWatClothesWasherRatedCapacity> WaterClothesWasherCapacityTable;
    WaterTable<TWatSpaBathVolume> WaterSpaBathVolumeTable;
    WaterTable<TWatToiletLeakageRate> WaterToiletLeakageTable;
    WaterTable<TWatHotwaterTemp> WaterHotwaterSplitTable;
    WaterTable<TWatAirConConsumptionRate> WaterAirConRateTable;
    WaterTable<TWatGardenApplicationRate> WaterGardenApplicationRateTable;
    WaterTable<TWatStormwaterRunoffCoefficient> WaterRunoffCoefficientTable;
    SourcesTable WaterSourcesTable, WaterRecycleSourcesTable;
};

// The tables of the program context, made (empty) on first use.
WaterLibrary& WaterTables();
// The daily rainfall of the open project's climate zone, mm per day, oldest first.
std::vector<float>& RainfallSeries();

// Loading and freeing, by the module switches. LoadWaterLibrary empties the rainfall series and
// reads the sixteen tables from the files the library index names.
void LoadWaterLibrary();
void FreeWaterLibrary();
void LoadWaterStarRatingTables();
void FreeWaterStarRatingTables();

// One star table. A missing file raises "<path> missing!!!". The toilet table alone has toilet rows.
void LoadStarRatingFile(StarTable& Table, const std::string& FileName);
void LoadStarRatingFile(ToiletStarTable& Table, const std::string& FileName);
// One watering schedule (rows with their four seasons). A missing file raises "<path> missing!!!".
void LoadGardenLawnWaterings(WateringTable& Table, const std::string& FileName);
// Any other table; a missing file raises the file error.
template <class Row>
void LoadWaterTableFile(WaterTable<Row>& Table, const std::string& FileName);
void LoadWaterSourcesFile(SourcesTable& Table, const std::string& FileName);

// Reads a rainfall file (Int32 day count, then one IEEE single per day) into the rainfall series.
// The building model reaches it as LoadRainfallFile (building/modulehooks.h) once the module is
// installed.
// The series is emptied first and stays empty when the file is missing ("<path> missing!!!") or
// is no rainfall file: a day count that is not the length of one to ten rainfall years, or a size
// other than 4 + 4 × days (StreamError naming the file).
void ReadRainfallFile(const std::string& Path);

// Look-ups; texts compare without regard to case; "first" is the first row in file order.
float StarRatedValue(const StarTable& Table, std::string_view Rating);
float MaxStarRatedValue(const StarTable& Table);
const TWatCorrespondingValueStarOthers* FindStarRow(const StarTable& Table, std::string_view Rating);
const TWatCorrespondingValueStarToilet* FindStarRow(const ToiletStarTable& Table, std::string_view Rating);
float ClothesWasherCapacity(std::string_view Description);
float SpaBathVolume(std::string_view SizeText);
float ToiletLeakageRate(std::string_view Description);
float HotwaterFraction(std::string_view Appliance);
// Type: 0 entire house, 1 single room; Cycle: 0 evaporative, 1 refrigerative.
float AirConConsumptionRate(int Type, int Cycle, float BleedRate);
const TWatGardenApplicationRate* FindGardenApplicationRate(std::string_view Method);
float RunoffCoefficient(std::string_view Surface);
const TWatGardenLawnWatering* FindGardenLawnWatering(const WateringTable& Table, std::string_view Method);
void EndUseSources(std::string_view EndUse, const SourcesTable& Table, std::vector<std::string>& List);

// The rainfall calendar: a series of N days holds the last c of the ten rainfall years
// (365, 365, 366, 365, 365, 365, 366, 365, 365, 365 days), c = N div 365.
extern const std::array<int, 10> gRainfallYearDays;
extern const std::array<int, 4> gSeasonDays;  // summer, autumn, winter, spring: 90, 91, 92, 91

class RainfallCalendar {
public:
    // Whether N days are exactly one to ten rainfall years.
    static bool IsSeriesLength(std::size_t N);
    // The season (0 summer .. 3 spring) of a day of the year.
    static int SeasonOfDayOfYear(int DayOfYear);

    // The calendar of a series of N days; a length that is no series length has no years.
    explicit RainfallCalendar(std::size_t N);
    int Years() const { return static_cast<int>(lengths_.size()); }
    int YearLength(int Year) const;  // Year from 0
    int YearStart(int Year) const;   // the series day the year begins on

    struct Day {
        int Year = 0;       // from 0
        int DayOfYear = 0;  // from 0
        int Season = 0;
        bool LastOfYear = false;
    };
    // Day d of the series (from 0); RangeError outside the calendar.
    Day At(int d) const;

private:
    std::vector<int> lengths_, starts_;
};

}  // namespace zor
