/*
 * Publishes the columns of the water table rows, fills the tables and the daily rainfall series
 * from files, and answers look-ups on them and on the rainfall calendar. The loaded data belongs
 * to the program context and is reached through WaterTables() and RainfallSeries(), so the loaders
 * have to run before a look-up can find a row. On an empty table a look-up raises no error but
 * gives 0, null or an empty list. Loading or freeing a table destroys its rows, so a row pointer
 * from a look-up must not be kept across either. The calendar works from a series length alone,
 * and ReadRainfallFile uses the same length test to accept a file.
 */
#include "water/watertables.h"

#include <algorithm>

#include "config/configuration.h"
#include "config/globals.h"
#include "objects/bunobject.h"
#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/toolkit.h"
#include "reference/tablefile.h"

namespace zor {

// The base publishes no property of its own; each row class below lists its own columns.
ZOR_REGISTER_CLASS(TWaterType) {}

ZOR_REGISTER_CLASS(TWatCorrespondingValueStarOthers) {
    p.String("Rating", &TWatCorrespondingValueStarOthers::Rating);
    p.Float("BaseValue", &TWatCorrespondingValueStarOthers::BaseValue);
    p.Float("Value", &TWatCorrespondingValueStarOthers::Value);
}

ZOR_REGISTER_CLASS(TWatCorrespondingValueStarToilet) {
    p.String("Rating", &TWatCorrespondingValueStarToilet::Rating);
    p.Float("FullFlushValue", &TWatCorrespondingValueStarToilet::FullFlushValue);
    p.Float("HalfFlushValue", &TWatCorrespondingValueStarToilet::HalfFlushValue);
    p.Float("AverageFlushValue", &TWatCorrespondingValueStarToilet::AverageFlushValue);
}

ZOR_REGISTER_CLASS(TWatGardenLawnWateringFrequencyDuration) {
    p.String("Season", &TWatGardenLawnWateringFrequencyDuration::Season);
    p.String("Frequency", &TWatGardenLawnWateringFrequencyDuration::Frequency);
    p.Integer("NumberOfBuckets_DurationInMin", &TWatGardenLawnWateringFrequencyDuration::NumberOfBuckets_DurationInMin);
}

// Seasons is not published here, since the four season components stand after the row and
// LoadGardenLawnWaterings reads them itself.
ZOR_REGISTER_CLASS(TWatGardenLawnWatering) { p.String("Method", &TWatGardenLawnWatering::Method); }

ZOR_REGISTER_CLASS(TWatClothesWasherRatedCapacity) {
    p.String("Description", &TWatClothesWasherRatedCapacity::Description);
    p.Float("Capacity", &TWatClothesWasherRatedCapacity::Capacity);
}

ZOR_REGISTER_CLASS(TWatSpaBathVolume) {
    p.String("Description", &TWatSpaBathVolume::Description);
    p.Float("Size", &TWatSpaBathVolume::Size);
    p.Float("Volume", &TWatSpaBathVolume::Volume);
}

ZOR_REGISTER_CLASS(TWatToiletLeakageRate) {
    p.String("Description", &TWatToiletLeakageRate::Description);
    p.Float("Rate", &TWatToiletLeakageRate::Rate);
}

ZOR_REGISTER_CLASS(TWatHotwaterTemp) {
    p.String("Appliance", &TWatHotwaterTemp::Appliance);
    p.Float("UsageTemperature", &TWatHotwaterTemp::UsageTemperature);
    p.Float("HotwaterPercent", &TWatHotwaterTemp::HotwaterPercent);
    p.Float("ColdwaterPercent", &TWatHotwaterTemp::ColdwaterPercent);
}

ZOR_REGISTER_CLASS(TWatAirConConsumptionRate) {
    p.String("CoolerType", &TWatAirConConsumptionRate::CoolerType);
    p.Float("Rate", &TWatAirConConsumptionRate::Rate);
}

ZOR_REGISTER_CLASS(TWatGardenApplicationRate) {
    p.String("Method", &TWatGardenApplicationRate::Method);
    p.Float("Rate", &TWatGardenApplicationRate::Rate);
    p.String("RateUnit", &TWatGardenApplicationRate::RateUnit);
}

ZOR_REGISTER_CLASS(TWatStormwaterRunoffCoefficient) {
    p.String("Surface", &TWatStormwaterRunoffCoefficient::Surface);
    p.Float("RunoffCoefficient", &TWatStormwaterRunoffCoefficient::RunoffCoefficient);
}

// Names is not published; LoadWaterSourcesFile reads the list that follows each row.
ZOR_REGISTER_CLASS(TWatWaterSources) { p.String("EndUse", &TWatWaterSources::EndUse); }

// Oldest year first. The ten years add up to 3652 days, the longest series accepted. A shorter
// series takes its years from the end, so changing an entry changes which lengths IsSeriesLength
// accepts and where the years of a calendar begin.
const std::array<int, 10> gRainfallYearDays = {365, 365, 366, 365, 365, 365, 366, 365, 365, 365};
const std::array<int, 4> gSeasonDays = {90, 91, 92, 91};

// A library already installed in the context is used as it stands. The reference is good for as
// long as the context holds that same library.
WaterLibrary& WaterTables() {
    ProgramContext& p = Program();
    if (!p.Water) p.Water = std::make_shared<WaterLibrary>();
    return *p.Water;
}

std::vector<float>& RainfallSeries() { return Program().RainfallSeries; }

// ---- Loading ----

namespace {

// Turns a missing library index into a readable error before any table is touched, rather than
// letting a loader follow a null pointer.
const TConfigLibrary& Names() {
    const TConfigLibrary* lib = Program().ConfigLibrary.get();
    if (!lib) throw ZorError("Library.ini is not loaded: the water tables have no file names");
    return *lib;
}

// Reads into a fresh table and installs it only once the whole file has read, so a damaged file
// leaves the table empty rather than half filled.
template <class Row>
void ReadInto(WaterTable<Row>& Table, const std::string& FileName, bool MissingMessage,
              const std::function<void(MemoryStream&, Row&)>& Extras = {}) {
    // Emptied before the file is opened, so a file that cannot be opened also leaves no rows of an
    // earlier load behind.
    Table.clear();
    MemoryStream s = OpenTableFile(FileName, MissingMessage);
    Table = ReadTableRows<Row>(s, TableFilePath(FileName), Extras);
}

}  // namespace

// The true asks for the "<path> missing!!!" message; the tables loaded with false raise the plain
// file error instead.
void LoadStarRatingFile(StarTable& Table, const std::string& FileName) { ReadInto(Table, FileName, true); }

void LoadStarRatingFile(ToiletStarTable& Table, const std::string& FileName) { ReadInto(Table, FileName, true); }

// The row type is spelled out in the call because a lambda cannot be matched to the std::function
// parameter by deduction. The lambda runs for a row to pick up what follows it in the stream.
void LoadGardenLawnWaterings(WateringTable& Table, const std::string& FileName) {
    ReadInto<TWatGardenLawnWatering>(Table, FileName, true, [](MemoryStream& s, TWatGardenLawnWatering& row) {
        // Four components are read in array order, so the file must hold them as summer, autumn,
        // winter, spring. Reading fewer would leave the stream short of the next row.
        for (auto& season : row.Seasons) {
            season = TWatGardenLawnWateringFrequencyDuration::make(&row, false);
            ReadComponent(s, *season);
        }
    });
}

// The body is visible in this source file alone, so each row type needs an explicit instantiation
// below; a call for another type compiles elsewhere but does not link.
template <class Row>
void LoadWaterTableFile(WaterTable<Row>& Table, const std::string& FileName) {
    ReadInto(Table, FileName, false);
}

void LoadWaterSourcesFile(SourcesTable& Table, const std::string& FileName) {
    ReadInto<TWatWaterSources>(Table, FileName, false,
                               [](MemoryStream& s, TWatWaterSources& row) { row.Names = ReadTableTexts(s); });
}

template void LoadWaterTableFile(WaterTable<TWatClothesWasherRatedCapacity>&, const std::string&);
template void LoadWaterTableFile(WaterTable<TWatSpaBathVolume>&, const std::string&);
template void LoadWaterTableFile(WaterTable<TWatToiletLeakageRate>&, const std::string&);
template void LoadWaterTableFile(WaterTable<TWatHotwaterTemp>&, const std::string&);
template void LoadWaterTableFile(WaterTable<TWatAirConConsumptionRate>&, const std::string&);
template void LoadWaterTableFile(WaterTable<TWatGardenApplicationRate>&, const std::string&);
template void LoadWaterTableFile(WaterTable<TWatStormwaterRunoffCoefficient>&, const std::string&);

// The files are read one after the other and the first failure ends the run: tables already read
// stay filled, the failing one is empty, and those after it keep what they held. The two watering
// schedules are loaded here along with the star tables.
void LoadWaterStarRatingTables() {
    WaterLibrary& w = WaterTables();
    const TConfigLibrary& n = Names();
    LoadStarRatingFile(w.WaterDishwasherStarTable, n.libWaterDishwasherCVstar);
    LoadStarRatingFile(w.WaterTapStarTable, n.libWaterTapCVStar);
    LoadStarRatingFile(w.WaterClothesWasherStarTable, n.libWaterClothesWasherCVStar);
    LoadStarRatingFile(w.WaterShowerStarTable, n.libWaterShowerCVStar);
    LoadStarRatingFile(w.WaterToiletStarTable, n.libWaterToiletCVStar);
    LoadGardenLawnWaterings(w.WaterGardenWateringTable, n.libWaterGardenFrequencyDuration);
    LoadGardenLawnWaterings(w.WaterLawnWateringTable, n.libWaterLawnFrequencyDuration);
}

// Leaves the garden and lawn watering tables loaded, although LoadWaterStarRatingTables reads
// them; FreeWaterLibrary clears those two itself.
void FreeWaterStarRatingTables() {
    WaterLibrary& w = WaterTables();
    w.WaterDishwasherStarTable.clear();
    w.WaterTapStarTable.clear();
    w.WaterClothesWasherStarTable.clear();
    w.WaterShowerStarTable.clear();
    w.WaterToiletStarTable.clear();
}

void LoadWaterLibrary() {
    // Cleared before anything can throw, so the old series is gone even when the index or a table
    // file is missing.
    RainfallSeries().clear();
    LoadWaterStarRatingTables();
    WaterLibrary& w = WaterTables();
    const TConfigLibrary& n = Names();
    LoadWaterTableFile(w.WaterClothesWasherCapacityTable, n.libWaterClothesWasherRatedCapacity);
    LoadWaterTableFile(w.WaterSpaBathVolumeTable, n.libWaterSpaBathVolume);
    LoadWaterTableFile(w.WaterToiletLeakageTable, n.libWaterToiletLeakageRate);
    LoadWaterTableFile(w.WaterHotwaterSplitTable, n.libWaterHotwaterTemp);
    LoadWaterTableFile(w.WaterAirConRateTable, n.libWaterAirConConsumptionRate);
    LoadWaterTableFile(w.WaterGardenApplicationRateTable, n.libWaterGardenApplicationRate);
    LoadWaterTableFile(w.WaterRunoffCoefficientTable, n.libWaterStormwaterRunoffCoefficient);
    LoadWaterSourcesFile(w.WaterSourcesTable, n.libWaterSources);
    LoadWaterSourcesFile(w.WaterRecycleSourcesTable, n.libWaterRecycleSources);
}

// Empties the tables but keeps the WaterLibrary object, so references from WaterTables() stay good
// while pointers to rows do not. A table added to the library needs a line here as well as in the
// loader.
void FreeWaterLibrary() {
    FreeWaterStarRatingTables();
    WaterLibrary& w = WaterTables();
    w.WaterGardenWateringTable.clear();
    w.WaterLawnWateringTable.clear();
    w.WaterClothesWasherCapacityTable.clear();
    w.WaterSpaBathVolumeTable.clear();
    w.WaterToiletLeakageTable.clear();
    w.WaterHotwaterSplitTable.clear();
    w.WaterAirConRateTable.clear();
    w.WaterGardenApplicationRateTable.clear();
    w.WaterRunoffCoefficientTable.clear();
    w.WaterSourcesTable.clear();
    w.WaterRecycleSourcesTable.clear();
    RainfallSeries().clear();
}

void ReadRainfallFile(const std::string& Path) {
    std::vector<float>& series = RainfallSeries();
    // Cleared ahead of all checks, so that no failure below leaves the rain of another climate
    // zone in place.
    series.clear();
    if (!FileExists(Path)) throw ZorError(Path + " missing!!!");
    MemoryStream s(ReadFileBytes(Path));
    // Throws on every call, so a check that calls it ends the function and the code after it can
    // rely on the check.
    const auto refuse = [&](const std::string& why) { throw StreamError(Path + " is no rainfall file: " + why); };
    // Without this the read of the day count could run past the end of a tiny file.
    if (s.Size() < 4) refuse("it is shorter than its day count");
    const std::int32_t n = s.ReadInt32();
    // The sign is tested before the cast, as a negative count would turn into a huge unsigned one.
    // Past this point n is at most 3652, which keeps the size sum below and the allocation small.
    if (n < 0 || !RainfallCalendar::IsSeriesLength(static_cast<std::size_t>(n)))
        refuse(std::to_string(n) + " days are not one to ten rainfall years");
    // The size must fit exactly, with no trailing bytes allowed: 365 days need 4 + 4 x 365 = 1464
    // bytes, and 1461 days need 5848.
    if (s.Size() != 4 + 4 * static_cast<std::size_t>(n))
        refuse("its size is not 4 + 4 x " + std::to_string(n) + " bytes");
    // Filled aside and moved in when complete, so a failing read leaves the shared series empty
    // and not partly filled.
    std::vector<float> days(static_cast<std::size_t>(n));
    for (float& d : days) d = s.ReadSingle();
    series = std::move(days);
}

// ---- Look-ups ----

namespace {

// Scans in file order, so of several rows with the same text the first wins. Rows at index limit
// and beyond are not looked at; the default limit covers the whole table. The pointer belongs to
// the table, and null means no match or an empty table.
template <class Row, class Key>
const Row* FirstRow(const WaterTable<Row>& Table, std::string_view Text, Key key, std::size_t limit = SIZE_MAX) {
    for (std::size_t i = 0; i < Table.size() && i < limit; ++i)
        if (AnsiSameText(key(*Table[i]), Text)) return Table[i].get();
    return nullptr;
}

}  // namespace

// An unknown rating gives 0, which looks the same as a row whose value is 0; use FindStarRow where
// the difference matters.
float StarRatedValue(const StarTable& Table, std::string_view Rating) {
    const auto* row = FindStarRow(Table, Rating);
    return row ? row->Value : 0.0f;
}

// Gives a figure just above the largest value of the rated rows, passing over "0 star". With 0
// star 15, 1 star 12 and 3 star 9 the result is 12.01.
float MaxStarRatedValue(const StarTable& Table) {
    // Keeps an empty table at exactly 0; the sum at the end would make it 0.01.
    if (Table.empty()) return 0.0f;
    float best = 0.0f;
    bool any = false;
    for (const auto& row : Table) {
        if (AnsiSameText(row->Rating, "0 star")) continue;
        // The first counted row is taken as it is, so the starting 0 does not compete with the
        // values in the table.
        best = any ? std::max(best, row->Value) : row->Value;
        any = true;
    }
    return best + 0.01f;
}

const TWatCorrespondingValueStarOthers* FindStarRow(const StarTable& Table, std::string_view Rating) {
    // The return type is written out because a lambda would otherwise return the string by value
    // and copy it for each row compared.
    return FirstRow(Table, Rating, [](const auto& r) -> const std::string& { return r.Rating; });
}

const TWatCorrespondingValueStarToilet* FindStarRow(const ToiletStarTable& Table, std::string_view Rating) {
    return FirstRow(Table, Rating, [](const auto& r) -> const std::string& { return r.Rating; });
}

float ClothesWasherCapacity(std::string_view Description) {
    const auto* row = FirstRow(WaterTables().WaterClothesWasherCapacityTable, Description,
                               [](const auto& r) -> const std::string& { return r.Description; });
    return row ? row->Capacity : 0.0f;
}

// Looks up the part of the text before its first blank, so "Large 250 L" is searched as "Large". A
// text without a blank is searched whole. A row whose description contains a blank can therefore
// not be matched.
float SpaBathVolume(std::string_view SizeText) {
    std::string word(SizeText);
    const std::size_t blank = word.find(' ');
    if (blank != std::string::npos) word.resize(blank);
    word = Trim(word);
    const auto* row = FirstRow(WaterTables().WaterSpaBathVolumeTable, word,
                               [](const auto& r) -> const std::string& { return r.Description; });
    return row ? row->Volume : 0.0f;
}

float ToiletLeakageRate(std::string_view Description) {
    const auto* row = FirstRow(WaterTables().WaterToiletLeakageTable, Description,
                               [](const auto& r) -> const std::string& { return r.Description; });
    return row ? row->Rate : 0.0f;
}

// Turns the percentage into a fraction, 60 becoming 0.6. An appliance not in the table counts as
// using no hot water.
float HotwaterFraction(std::string_view Appliance) {
    const auto* row = FirstRow(WaterTables().WaterHotwaterSplitTable, Appliance,
                               [](const auto& r) -> const std::string& { return r.Appliance; });
    return row ? row->HotwaterPercent / 100.0f : 0.0f;
}

// Picks the row by its position and not by CoolerType, so the file must keep its order: entire
// house with bleed, entire house without bleed, single room. Type 0 with BleedRate 5 reads row 0,
// with BleedRate 0 row 1; Type 1 reads row 2 whatever the bleed rate. Refrigerative cycles and
// unknown types give 0.
float AirConConsumptionRate(int Type, int Cycle, float BleedRate) {
    constexpr int entire = 0, single = 1, refrigerative = 1;
    if (Cycle == refrigerative || (Type != entire && Type != single)) return 0.0f;
    const std::size_t index = Type == single ? 2 : (BleedRate > 0 ? 0 : 1);
    const auto& table = WaterTables().WaterAirConRateTable;
    // A table too short to hold the row, or not loaded, gives 0.
    return index < table.size() ? table[index]->Rate : 0.0f;
}

// Searches the first seven rows alone; a method that stands further down the file gives null.
const TWatGardenApplicationRate* FindGardenApplicationRate(std::string_view Method) {
    return FirstRow(
        WaterTables().WaterGardenApplicationRateTable, Method,
        [](const auto& r) -> const std::string& { return r.Method; }, 7);
}

float RunoffCoefficient(std::string_view Surface) {
    const auto* row = FirstRow(WaterTables().WaterRunoffCoefficientTable, Surface,
                               [](const auto& r) -> const std::string& { return r.Surface; });
    return row ? row->RunoffCoefficient : 0.0f;
}

// Takes the table as an argument, so it serves the garden and the lawn schedule alike.
const TWatGardenLawnWatering* FindGardenLawnWatering(const WateringTable& Table, std::string_view Method) {
    return FirstRow(Table, Method, [](const auto& r) -> const std::string& { return r.Method; });
}

// Copies the names of the first matching row; later rows for the same end use are not merged in.
// List is emptied first, so an unknown end use gives an empty list, and EndUse must not be a view
// into List.
void EndUseSources(std::string_view EndUse, const SourcesTable& Table, std::vector<std::string>& List) {
    List.clear();
    for (const auto& row : Table)
        if (AnsiSameText(row->EndUse, EndUse)) {
            List = row->Names;
            return;
        }
}

// ---- Rainfall calendar ----

bool RainfallCalendar::IsSeriesLength(std::size_t N) {
    // Adds the years from the last one backwards: 365, 730, 1095, then 1461 because the fourth
    // year from the end has 366 days. So 1461 is accepted and 1460 is not, and 0 is refused
    // because at least one year is added before the comparison.
    std::size_t total = 0;
    for (int c = 1; c <= 10; ++c) {
        total += static_cast<std::size_t>(gRainfallYearDays[static_cast<std::size_t>(10 - c)]);
        if (N == total) return true;
    }
    return false;
}

// Summer spans the turn of the year, so the first and the last days both give 0. The limits are
// the same for long years, whose extra day, 365, falls into summer.
int RainfallCalendar::SeasonOfDayOfYear(int e) {
    if (e < 58) return 0;
    if (e < 150) return 1;
    if (e < 242) return 2;
    if (e < 333) return 3;
    return 0;
}

RainfallCalendar::RainfallCalendar(std::size_t N) {
    // Leaves the calendar with no years, which makes YearLength, YearStart and At throw for any
    // argument.
    if (!IsSeriesLength(N)) return;
    // The whole division gives the year count in spite of the long years, since they add at most
    // two days: 1461 / 365 is 4 and 3652 / 365 is 10.
    const int c = static_cast<int>(N / 365);
    int start = 0;
    // Takes the last c years, oldest first. For 1461 days the lengths are 366, 365, 365, 365 and
    // the starts 0, 366, 731, 1096.
    for (int y = 10 - c; y < 10; ++y) {
        lengths_.push_back(gRainfallYearDays[static_cast<std::size_t>(y)]);
        starts_.push_back(start);
        start += lengths_.back();
    }
}

int RainfallCalendar::YearLength(int Year) const {
    if (Year < 0 || Year >= Years()) throw RangeError("rainfall year " + std::to_string(Year) + " outside the calendar");
    return lengths_[static_cast<std::size_t>(Year)];
}

int RainfallCalendar::YearStart(int Year) const {
    if (Year < 0 || Year >= Years()) throw RangeError("rainfall year " + std::to_string(Year) + " outside the calendar");
    return starts_[static_cast<std::size_t>(Year)];
}

// The years lie end to end without overlap, so at most one holds d. In a series of 1461 days, day
// 365 is the last day of year 0 and day 366 is day 0 of year 1. A negative d fits no year and
// reaches the throw.
RainfallCalendar::Day RainfallCalendar::At(int d) const {
    for (int y = 0; y < Years(); ++y) {
        const int start = starts_[static_cast<std::size_t>(y)], length = lengths_[static_cast<std::size_t>(y)];
        if (d >= start && d < start + length) {
            Day day;
            day.Year = y;
            day.DayOfYear = d - start;
            day.Season = SeasonOfDayOfYear(day.DayOfYear);
            // Measured against the length of this very year, so the last day is 364 in a short
            // year and 365 in a long one.
            day.LastOfYear = day.DayOfYear == length - 1;
            return day;
        }
    }
    throw RangeError("rainfall day " + std::to_string(d) + " outside the calendar");
}

}  // namespace zor
