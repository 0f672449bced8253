/*
 * Calculates how much water each supply source is asked for and delivers, and how much stormwater
 * runs off. The sources form a cascade of greywater, treated water, rainwater, bore and potable
 * water: each simulation fetches what the sources before it supply, spreads that over its own
 * fixtures in list order, and treats the rest as its demand. Results are kept in the objects, and
 * the getters run the simulation before they read them. Bore and potable water balance by day when
 * the tank supplies water, otherwise by season. Stormwater stands outside the cascade and reads
 * the tank's yearly overflow and first flush.
 */
#include "water/watersources.h"

#include <algorithm>
#include <numeric>

#include "building/project.h"
#include "config/globals.h"
#include "platform/paths.h"
#include "platform/toolkit.h"
#include "reference/referencetables.h"
#include "water/watersystem.h"
#include "water/watertables.h"

namespace zor {

namespace {

const NameList kUseUnitValues = {"wafuDay", "wafuWeek", "wafuMonth", "wafuYear"};

// ---- The cascade's common rules ----

// The upstream sources in cascade order; a source allocates over the first few of them.
enum Upstream { UpGreywater, UpTreated, UpRain, UpBore, UpstreamCount };
// Indexed by Upstream. The supplies that the simulations pass to Allocate are written in this same
// order, so a change here must be made in those calls too.
constexpr std::array<TWAWaterSource, UpstreamCount> kUpstreamSource = {wawsGreywater, wawsOnSite, wawsRain, wawsBore};
using Supplies = std::array<double, UpstreamCount>;

// A fixture a source serves: its need in each season and the upstream sources it lists. Gardens
// and lawns need their seasonal use (without the leaking tap), other fixtures their daily use.
struct Participant {
    std::array<double, 4> need{};
    std::array<bool, UpstreamCount> lists{};
};

bool ServesAnyFixture(int Type) { return IsFixture(Type); }
// These types limit the demand as well as the supply: a shower that lists greywater adds nothing
// to the diversion's demand, because Participants skips it.
bool GreywaterServes(int Type) { return Type == wawToilet || Type == wawGarden || Type == wawLawn; }
bool TreatedServes(int Type) {
    return Type == wawClothesWasher || Type == wawToilet || Type == wawWaterFeature || Type == wawGarden ||
           Type == wawLawn;
}

// The fixtures of the served types that list Source, in list order, their needs taken once.
std::vector<Participant> Participants(const TWaterSystem& System, TWAWaterSource Source, bool (*Serves)(int)) {
    std::vector<Participant> result;
    for (TBunObject* i : *System.Waters) {
        const auto* item = static_cast<const TWater*>(i);
        if (!Serves(item->waWaterType) || !item->ListsSource(Source)) continue;
        Participant p;
        if (item->waWaterType == wawGarden || item->waWaterType == wawLawn) {
            // The cast is unchecked and relies on garden and lawn items being TWatGarden objects.
            const auto* garden = static_cast<const TWatGarden*>(item);
            for (int s = 0; s < 4; ++s) p.need[static_cast<std::size_t>(s)] = garden->SeasonalUse(s);
        } else {
            // Other fixtures have no seasonal pattern, so their daily use stands for all four
            // seasons.
            p.need.fill(item->GetwaWaterUse());
        }
        for (std::size_t u = 0; u < UpstreamCount; ++u) p.lists[u] = item->ListsSource(kUpstreamSource[u]);
        result.push_back(p);
    }
    return result;
}

// The demand left for a source in one step once the first Upstreams sources have supplied what
// they have, earlier fixtures in the list served first. The supplies start full on every step.
double Allocate(const std::vector<Participant>& Fixtures, int Season, Supplies Left, int Upstreams) {
    // Left is a copy, so the caller's supplies stay untouched. With 50 of greywater and two
    // fixtures that list it, needing 30 and 40, the first takes 30, the second gets the remaining
    // 20, and the result is 20. With Upstreams 0 the result is simply the sum of the needs.
    double demand = 0;
    for (const Participant& p : Fixtures) {
        double need = p.need[static_cast<std::size_t>(Season)];
        for (std::size_t u = 0; u < static_cast<std::size_t>(Upstreams); ++u) {
            // A supply passes by a fixture that does not list it and stays available for later
            // fixtures.
            if (!p.lists[u]) continue;
            // When supply and need are equal the second branch runs, and it also leaves both at 0.
            // A supply of 0 or less matches neither branch and so cannot raise the need.
            if (Left[u] > need) {
                Left[u] -= need;
                need = 0;
            } else if (Left[u] > 0) {
                need -= Left[u];
                Left[u] = 0;
            }
        }
        demand += need;
    }
    return demand;
}

bool AnyPositive(const std::vector<float>& v) {
    return std::any_of(v.begin(), v.end(), [](float x) { return x > 0; });
}
bool AnyPositive(const Seasons& v) {
    return std::any_of(v.begin(), v.end(), [](float x) { return x > 0; });
}

template <class T>
const T* FirstOfType(const TWaterSystem& System, int Type) {
    // The result is null both when the system has no item of the type and when the item is of
    // another class.
    return dynamic_cast<const T*>(System.FindWaterByType(Type));
}

// What a seasonal upstream source (greywater diversion or on-site treatment) supplies: its
// consumption in each season once it is up to date, or nothing.
Seasons SeasonalSupply(const TWaterSystem& System, int Type) {
    const TWater* source = System.FindWaterByType(Type);
    if (!source) return {};
    // Called for its effect, not its value: it brings the source's balance up to date, which in
    // turn updates the sources further up the cascade.
    source->GetwaWaterUse();
    Seasons consumption{};
    source->GetSeasonalWaterUse(consumption);
    return AnyPositive(consumption) ? consumption : Seasons{};
}

// The tank's daily consumption once it is up to date, when it supplies water at all: the bore
// and the potable water then balance day by day.
std::vector<float> TankSupply(const TWaterSystem& System) {
    const auto* tank = FirstOfType<TWatRainwaterTank>(System, wawRainwaterTank);
    if (!tank) return {};
    tank->GetwaWaterUse();
    const std::vector<float>& consumption = tank->DailySeries(TWatRainwaterTank::Consumption);
    // An empty result tells the bore and potable simulations to balance over the four seasons. It
    // is returned when the tank delivers nothing on any day and when the series holds no year.
    if (!AnyPositive(consumption) || RainfallCalendar(consumption.size()).Years() == 0) return {};
    return consumption;
}

// The steps of a balance over the rainfall series (daily mode) or over the four seasons.
struct Step {
    int season = 0;
    bool yearEnd = false;
};
// Calls f with a running step number and the step's season. Years of 365 and 366 days give steps 0
// to 730, with yearEnd set at 364 and 730; with DailyDays 0 there are four steps, and the last one
// ends the only year.
template <class F>
void ForEachStep(std::size_t DailyDays, F f) {
    if (DailyDays == 0) {
        for (int k = 0; k < 4; ++k) f(k, Step{k, k == 3});
        return;
    }
    const RainfallCalendar calendar(DailyDays);
    // The number runs on across the years, because the callers use it as an index into series that
    // cover the whole period.
    int k = 0;
    for (int y = 0; y < calendar.Years(); ++y) {
        const int length = calendar.YearLength(y);
        for (int e = 0; e < length; ++e) f(k++, Step{RainfallCalendar::SeasonOfDayOfYear(e), e == length - 1});
    }
}

// An empty list gives 0 instead of a division by zero. The start value 0.0 makes the sum run in
// double, which matters for long daily series.
double Mean(const std::vector<float>& v) {
    return v.empty() ? 0.0 : std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
}
// The four seasons weigh the same whatever their length: 10, 20, 30 and 40 give 25. Converting the
// first value makes the whole sum run in double.
float SeasonMean(const Seasons& v) { return static_cast<float>((double(v[0]) + v[1] + v[2] + v[3]) / 4); }

// Sum of GetwaWaterUse over the items of the given types that send their waste water to Treatment.
float InflowOf(const TWaterSystem* System, bool (*Types)(int), TWAWaterUsedTreatment Treatment) {
    if (!System) return 0.0f;
    double sum = 0;
    for (TBunObject* i : *System->Waters) {
        const auto* item = static_cast<const TWater*>(i);
        // The use is asked for only once type and destination match, so items that send their
        // waste water elsewhere are not calculated here.
        if (Types(item->waWaterType) && item->waWaterUsedTreatment == Treatment) sum += item->GetwaWaterUse();
    }
    return static_cast<float>(sum);
}

bool HasFixtures(const TWaterSystem* System) { return System && System->Waters->HasFixtures(); }

// The number of values becomes part of the name, so 730 values of "RainwaterDemandList " go to
// "RainwaterDemandList 730.csv", and a list of another length goes to another file. Folder is
// joined as it is and must therefore end in a separator.
std::string ListPath(const std::string& Folder, const std::string& Name, std::size_t Count) {
    return Folder + Name + std::to_string(Count) + ".csv";
}
void WriteFloats(const std::string& Folder, const std::string& Name, const std::vector<float>& Values) {
    WriteFloatList(ListPath(Folder, Name, Values.size()), Values);
}
void WriteSeasons(const std::string& Folder, const std::string& Name, const Seasons& Values) {
    WriteSeasonList(ListPath(Folder, Name, 4), Values);
}

}  // namespace

// ---- Diagnostic lists ----

void WriteFloatList(const std::string& Path, const std::vector<float>& Values) {
    // The folder has to exist before the file is written. The text is put together in memory
    // first, one value a line, so that the file is written in a single step; an empty list gives
    // an empty text.
    ForceFolder(ExtractFilePath(Path));
    std::string text;
    for (float v : Values) text += FloatToStrDec2(v) + "\n";
    WriteFileAtomically(Path, text);
}

void WriteIntList(const std::string& Path, const std::vector<int>& Values) {
    ForceFolder(ExtractFilePath(Path));
    std::string text;
    for (int v : Values) text += std::to_string(v) + "\n";
    WriteFileAtomically(Path, text);
}

void WriteSeasonList(const std::string& Path, const Seasons& Values) {
    WriteFloatList(Path, std::vector<float>(Values.begin(), Values.end()));
}

// ---- Greywater diversion ----

ZOR_REGISTER_CLASS(TWatGreywaterDiversion) {
    p.Float("grDiurnalUsePatternCoefficient", &TWatGreywaterDiversion::grDiurnalUsePatternCoefficient);
}
// The type is set after the base class has done its part, so the base cannot overwrite it. The
// system finds its sources by this type.
void TWatGreywaterDiversion::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    SetItemType(wawGreywaterDiversion);
}

float TWatGreywaterDiversion::GetgrInflow() const {
    // Toilet water is left out here even when the toilet is set to greywater; the on-site
    // treatment system accepts it.
    return InflowOf(System(), [](int t) { return IsIndoorFixture(t) && t != wawToilet; }, wawdGreywater);
}

// The diversion has no store, so each season stands alone and delivers the smaller of inflow share
// and demand. An inflow of 200 with a coefficient of 0.5 makes 100 available; seasons that need 80
// and 150 then consume 80 and 100.
void TWatGreywaterDiversion::SimulateGreywaterDiversion() const {
    if (!Recalculate()) return;
    // The old figures are cleared before the first return, so a system that has lost its fixtures
    // reports 0 and not its last results.
    gGreywaterSeasonalDemand = {};
    gGreywaterSeasonalConsumption = {};
    dailyDemand_ = dailyConsumption_ = 0;
    const TWaterSystem* system = System();
    // This return skips RecalculationDone, so the run is not reported as finished.
    if (!HasFixtures(system)) return;
    const double available = double(grDiurnalUsePatternCoefficient) * GetgrInflow();
    const std::vector<Participant> fixtures = Participants(*system, wawsGreywater, GreywaterServes);
    for (std::size_t s = 0; s < 4; ++s) {
        // Greywater is first in the cascade, so no other supply is deducted and the demand is the
        // full need of its fixtures.
        const double demand = Allocate(fixtures, static_cast<int>(s), {}, 0);
        gGreywaterSeasonalDemand[s] = static_cast<float>(demand);
        gGreywaterSeasonalConsumption[s] = static_cast<float>(std::min(available, demand));
    }
    dailyDemand_ = SeasonMean(gGreywaterSeasonalDemand);
    dailyConsumption_ = SeasonMean(gGreywaterSeasonalConsumption);
    // Comes last, once the figures are complete, so that results are marked as current only when
    // they are.
    RecalculationDone();
}

// The pattern of the getters in these classes: run the simulation, which returns at once when
// Recalculate says there is nothing to do, then hand out the kept figure.
float TWatGreywaterDiversion::GetwaWaterUse() const {
    SimulateGreywaterDiversion();
    return dailyConsumption_;
}
float TWatGreywaterDiversion::GetgrDailyDemand() const {
    SimulateGreywaterDiversion();
    return dailyDemand_;
}
void TWatGreywaterDiversion::GetSeasonalWaterUse(Seasons& Values) const {
    SimulateGreywaterDiversion();
    Values = gGreywaterSeasonalConsumption;
}
void TWatGreywaterDiversion::GetSeasonalDemand(Seasons& Values) const {
    SimulateGreywaterDiversion();
    Values = gGreywaterSeasonalDemand;
}
// Writes the lists as the last run left them and starts no simulation, so the figures are current
// only if a getter has run since the last change.
void TWatGreywaterDiversion::WriteDebugLists() const {
    const TWaterSystem* system = System();
    if (!system) return;
    WriteSeasons(system->DebugGreywater, "GreywaterDemandList ", gGreywaterSeasonalDemand);
    WriteSeasons(system->DebugGreywater, "GreywaterConsumptionList ", gGreywaterSeasonalConsumption);
}

// ---- On-site treatment system ----

ZOR_REGISTER_CLASS(TWatOnsiteTreatmentSystem) {
    p.Float("trDiurnalUsePatternCoefficient", &TWatOnsiteTreatmentSystem::trDiurnalUsePatternCoefficient);
    p.Float("trCapacity", &TWatOnsiteTreatmentSystem::trCapacity);
    p.Boolean("trHas24HrEmptyCycle", &TWatOnsiteTreatmentSystem::trHas24HrEmptyCycle);
}
void TWatOnsiteTreatmentSystem::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    SetItemType(wawOnsiteTreatmentSystem);
}

float TWatOnsiteTreatmentSystem::GettrInflow() const {
    // The whole indoor group counts, toilets included, as long as the item sends its waste water
    // to the on-site system.
    return InflowOf(System(), IsIndoorFixture, wawdOnSite);
}

// One balance step per season, with the store carried into the next. With inflow 100, capacity 50
// and demand 70, the first season consumes 70 and stores 30. If the second needs 60, it has 130
// available, consumes 60, stores 50 and overflows 20.
void TWatOnsiteTreatmentSystem::SimulateOnsiteTreatmentSystem() const {
    if (!Recalculate()) return;
    gTreatedSeasonalDemand = gTreatedSeasonalConsumption = SeasonalStored = SeasonalOverflow = GreywaterSupply = {};
    dailyDemand_ = dailyConsumption_ = 0;
    const TWaterSystem* system = System();
    if (!HasFixtures(system)) return;
    const double inflow = GettrInflow();
    // Kept in the object and not in a local variable because WriteDebugLists writes it too.
    GreywaterSupply = SeasonalSupply(*system, wawGreywaterDiversion);
    const std::vector<Participant> fixtures = Participants(*system, wawsOnSite, TreatedServes);
    double previous = 0;
    for (std::size_t s = 0; s < 4; ++s) {
        // Only the greywater slot is filled and only one upstream is counted, as rain and bore
        // come after treated water in the cascade.
        const double demand = Allocate(fixtures, static_cast<int>(s), {GreywaterSupply[s], 0, 0, 0}, 1);
        // A system that empties every 24 hours never draws on its store.
        const double available = trHas24HrEmptyCycle ? inflow * trDiurnalUsePatternCoefficient : inflow + previous;
        // With the 24-hour cycle an inflow of 100 and a coefficient of 0.3 allow at most 30,
        // whatever the store holds.
        const double consumption = std::min(available, demand);
        // Consumption is taken out before the capacity is applied, so water used in the same
        // season needs no room in the store.
        const double stored = std::min(double(trCapacity), previous + inflow - consumption);
        // Whatever neither was used nor fits is overflow. The lower bound of 0 keeps a rounding
        // difference from turning it negative.
        const double overflow = std::max(0.0, inflow - consumption + previous - stored);
        gTreatedSeasonalDemand[s] = static_cast<float>(demand);
        gTreatedSeasonalConsumption[s] = static_cast<float>(consumption);
        SeasonalStored[s] = static_cast<float>(stored);
        SeasonalOverflow[s] = static_cast<float>(overflow);
        previous = stored;
    }
    dailyDemand_ = SeasonMean(gTreatedSeasonalDemand);
    dailyConsumption_ = SeasonMean(gTreatedSeasonalConsumption);
    RecalculationDone();
}

float TWatOnsiteTreatmentSystem::GetwaWaterUse() const {
    SimulateOnsiteTreatmentSystem();
    return dailyConsumption_;
}
float TWatOnsiteTreatmentSystem::GettrDailyDemand() const {
    SimulateOnsiteTreatmentSystem();
    return dailyDemand_;
}
void TWatOnsiteTreatmentSystem::GetSeasonalWaterUse(Seasons& Values) const {
    SimulateOnsiteTreatmentSystem();
    Values = gTreatedSeasonalConsumption;
}
void TWatOnsiteTreatmentSystem::GetSeasonalDemand(Seasons& Values) const {
    SimulateOnsiteTreatmentSystem();
    Values = gTreatedSeasonalDemand;
}
void TWatOnsiteTreatmentSystem::WriteDebugLists() const {
    const TWaterSystem* system = System();
    if (!system) return;
    const std::string& f = system->DebugTreatedwater;
    WriteSeasons(f, "TreatedWaterDemandList ", gTreatedSeasonalDemand);
    WriteSeasons(f, "TreatedWaterConsumptionList ", gTreatedSeasonalConsumption);
    WriteSeasons(f, "FtrVolumeStoredList ", SeasonalStored);
    WriteSeasons(f, "FtrOverflowList ", SeasonalOverflow);
    WriteSeasons(f, "GreywaterConsumptionList ", GreywaterSupply);
}

// ---- Rainwater tank ----

ZOR_REGISTER_CLASS(TWatRainwaterTank) {
    p.Float("raCapacity", &TWatRainwaterTank::raCapacity);
    p.Float("raFirstFlushVolume", &TWatRainwaterTank::raFirstFlushVolume);
    p.Integer("raPercentDirectToTankShedRoof", &TWatRainwaterTank::raPercentDirectToTankShedRoof);
    p.Integer("raPercentDirectToTankHouseRoof", &TWatRainwaterTank::raPercentDirectToTankHouseRoof);
    p.Enumeration("raFirstFlushVolumeUnit", &TWatRainwaterTank::raFirstFlushVolumeUnit, "TWAUseUnit", kUseUnitValues);
}
void TWatRainwaterTank::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    SetItemType(wawRainwaterTank);
}

void TWatRainwaterTank::ResetSeries() const {
    // The series is shared by the tanks and may not be loaded yet. The search goes up the owners
    // to the nearest project and has it load the series; without a project above, the series stays
    // empty.
    if (RainfallSeries().empty())
        for (const Component* c = Owner(); c; c = c->Owner())
            if (const auto* project = dynamic_cast<const TProject*>(c)) {
                project->LoadRainfall();
                break;
            }
    // Read after the possible load, since the load changes the length.
    const std::size_t n = RainfallSeries().size();
    for (auto& series : daily_) series.assign(n, 0.0f);
    // The integer division gives the number of years, as leap days are too few to add one: 1461
    // days give 4.
    for (auto& series : yearly_) series.assign(n / 365, 0.0f);
    gRainwaterSeasonalDemand = gRainwaterSeasonalConsumption = GreywaterSupply = TreatedSupply = {};
    dailyDemand_ = dailyConsumption_ = dailyFirstFlush_ = dailyOverflow_ = annualConsumption_ = 0;
}

float TWatRainwaterTank::GetraRunoffCoefficientRoof() const { return RunoffCoefficient("Shed Roof / House Roof"); }

void TWatRainwaterTank::SimulateRainwaterTank() const {
    if (!Recalculate()) return;
    // Must come before the rainfall is read, because it may load the series as well as clear the
    // results.
    ResetSeries();
    const std::vector<float>& rain = RainfallSeries();
    const RainfallCalendar calendar(rain.size());
    // No rainfall (no climate zone): every figure stays 0 until a series comes.
    if (calendar.Years() == 0) {
        // The lists are emptied so that their zeros do not pass for a series of dry days. As
        // RecalculationDone is not reached, the run is not reported as finished.
        for (auto& series : daily_) series.clear();
        for (auto& series : yearly_) series.clear();
        return;
    }
    const std::size_t n = rain.size();

    // The demand of a day depends only on its season: the upstream supplies start full every day.
    std::array<double, 4> demandOfSeason{};
    // Without a system the demand stays 0, but the tank still fills and overflows with the rain.
    if (const TWaterSystem* system = System()) {
        GreywaterSupply = SeasonalSupply(*system, wawGreywaterDiversion);
        TreatedSupply = SeasonalSupply(*system, wawOnsiteTreatmentSystem);
        const std::vector<Participant> fixtures = Participants(*system, wawsRain, ServesAnyFixture);
        for (std::size_t s = 0; s < 4; ++s)
            demandOfSeason[s] =
                Allocate(fixtures, static_cast<int>(s), {GreywaterSupply[s], TreatedSupply[s], 0, 0}, 2);
    }
    const double roof = GetraRunoffCoefficientRoof();
    // The part of the roofs that drains to the tank: 60 percent of a house roof of 150 and 50
    // percent of a shed roof of 40 give 110. The casts to double keep the fractions.
    const double catchment =
        raPercentDirectToTankHouseRoof * double(HouseRoofArea) / 100 + raPercentDirectToTankShedRoof * double(ShedRoofArea) / 100;
    // The volume is entered per day, week, month or year and is converted to a daily amount here,
    // because the loop deducts it day by day.
    const double firstFlushCap = raFirstFlushVolume * TWater::UseUnitFactor(raFirstFlushVolumeUnit, wafuDay);

    std::array<double, 4> seasonDemand{}, seasonConsumption{};
    std::array<int, 4> seasonDays{};
    double totalDemand = 0, totalConsumption = 0, yearFirstFlush = 0, yearOverflow = 0, yearConsumption = 0;
    double dailyFirstFlushSum = 0, dailyOverflowSum = 0;
    auto& firstFlush = daily_[FirstFlush];
    auto& inflowSeries = daily_[Inflow];
    auto& demandSeries = daily_[Demand];
    auto& consumptionSeries = daily_[Consumption];
    auto& storedSeries = daily_[Stored];
    auto& overflowSeries = daily_[Overflow];
    int year = 0;
    ForEachStep(n, [&](int d, Step step) {
        const auto k = static_cast<std::size_t>(d);
        const auto s = static_cast<std::size_t>(step.season);
        const double runoff = roof * rain[k] * catchment;
        // Light rain is lost entirely to the first flush: with a cap of 20, a runoff of 15 leaves
        // no inflow, while a runoff of 990 leaves 970.
        const double ff = std::min(firstFlushCap, runoff);
        const double inflow = std::max(0.0, runoff - ff);
        // The tank starts empty on the first day; afterwards each day begins with what the day
        // before left.
        const double previous = k > 0 ? storedSeries[k - 1] : 0.0;
        const double demand = demandOfSeason[s];
        // A day may use its own inflow before the capacity is applied. With 1000 stored, inflow
        // 970, demand 300 and capacity 1500, it consumes 300, keeps 1500 and overflows 170.
        const double consumption = std::min(previous + inflow, demand);
        const double stored = std::min(double(raCapacity), previous + inflow - consumption);
        const double overflow = std::max(0.0, inflow - consumption + previous - stored);
        firstFlush[k] = static_cast<float>(ff);
        inflowSeries[k] = static_cast<float>(inflow);
        demandSeries[k] = static_cast<float>(demand);
        consumptionSeries[k] = static_cast<float>(consumption);
        storedSeries[k] = static_cast<float>(stored);
        overflowSeries[k] = static_cast<float>(overflow);
        seasonDemand[s] += demand;
        seasonConsumption[s] += consumption;
        ++seasonDays[s];
        totalDemand += demand;
        totalConsumption += consumption;
        yearFirstFlush += ff;
        yearOverflow += overflow;
        yearConsumption += consumption;
        // Closes a year: its sums go into the yearly lists, its daily averages into the running
        // sums, and the yearly sums start again at 0. The amount stored is not reset, so the tank
        // carries its water into the new year.
        if (step.yearEnd) {
            const auto y = static_cast<std::size_t>(year);
            yearly_[YearConsumption][y] = static_cast<float>(yearConsumption);
            yearly_[YearOverflow][y] = static_cast<float>(yearOverflow);
            yearly_[YearFirstFlush][y] = static_cast<float>(yearFirstFlush);
            // Dividing by the year's own length first, and by the number of years after the loop,
            // gives a leap year the same weight as any other.
            const double length = calendar.YearLength(year);
            dailyFirstFlushSum += yearFirstFlush / length;
            dailyOverflowSum += yearOverflow / length;
            yearFirstFlush = yearOverflow = yearConsumption = 0;
            ++year;
        }
    });
    for (std::size_t s = 0; s < 4; ++s) {
        // A season without days keeps the 0 from ResetSeries instead of dividing by zero.
        if (seasonDays[s] == 0) continue;
        gRainwaterSeasonalDemand[s] = static_cast<float>(seasonDemand[s] / seasonDays[s]);
        gRainwaterSeasonalConsumption[s] = static_cast<float>(seasonConsumption[s] / seasonDays[s]);
    }
    // Averaged over the days, so longer seasons weigh more, unlike the seasonal mean that
    // greywater and treated water use.
    dailyDemand_ = static_cast<float>(totalDemand / static_cast<double>(n));
    dailyConsumption_ = static_cast<float>(totalConsumption / static_cast<double>(n));
    dailyFirstFlush_ = static_cast<float>(dailyFirstFlushSum / calendar.Years());
    dailyOverflow_ = static_cast<float>(dailyOverflowSum / calendar.Years());
    annualConsumption_ = static_cast<float>(Mean(yearly_[YearConsumption]));
    RecalculationDone();
}

float TWatRainwaterTank::GetwaWaterUse() const {
    SimulateRainwaterTank();
    return dailyConsumption_;
}
float TWatRainwaterTank::GetraDailyDemand() const {
    SimulateRainwaterTank();
    return dailyDemand_;
}
float TWatRainwaterTank::GetraDailyOverflow() const {
    SimulateRainwaterTank();
    return dailyOverflow_;
}
float TWatRainwaterTank::GetraDailyFirstFlush() const {
    SimulateRainwaterTank();
    return dailyFirstFlush_;
}
float TWatRainwaterTank::GetAnnualConsumption() const {
    SimulateRainwaterTank();
    return annualConsumption_;
}
void TWatRainwaterTank::GetSeasonalWaterUse(Seasons& Values) const {
    SimulateRainwaterTank();
    Values = gRainwaterSeasonalConsumption;
}
void TWatRainwaterTank::GetSeasonalDemand(Seasons& Values) const {
    SimulateRainwaterTank();
    Values = gRainwaterSeasonalDemand;
}
void TWatRainwaterTank::WriteDebugLists() const {
    const TWaterSystem* system = System();
    if (!system) return;
    const std::string& f = system->DebugRainwater;
    WriteFloats(f, "FraDailyRainfall ", RainfallSeries());
    WriteFloats(f, "RainwaterDemandList ", daily_[Demand]);
    WriteFloats(f, "RainwaterConsumptionList ", daily_[Consumption]);
    WriteFloats(f, "RainwaterAnnualConsumptionList ", yearly_[YearConsumption]);
    WriteFloats(f, "RainwaterVolumeStoredList ", daily_[Stored]);
    WriteFloats(f, "RainwaterOverflowList ", daily_[Overflow]);
    WriteFloats(f, "RainwaterFirstFlushList ", daily_[FirstFlush]);
    WriteFloats(f, "RainwaterStormwaterInflowList ", daily_[Inflow]);
    // Despite the file names, this list and the next hold one sum per year, not daily values.
    WriteFloats(f, "RainwaterDailyOverflowList ", yearly_[YearOverflow]);
    WriteFloats(f, "RainwaterDailyFirstFlushList ", yearly_[YearFirstFlush]);
    WriteSeasons(f, "RainwaterSeasonalDemandList ", gRainwaterSeasonalDemand);
    WriteSeasons(f, "RainwaterSeasonalConsumptionList ", gRainwaterSeasonalConsumption);
    WriteSeasons(f, "GreywaterConsumptionList ", GreywaterSupply);
    WriteSeasons(f, "TreatedWaterConsumptionList ", TreatedSupply);
    // The same figures as in RainwaterSeasonalConsumptionList, written again under a second name.
    WriteSeasons(f, "Consumption ", gRainwaterSeasonalConsumption);
}

// ---- Bore ----

ZOR_REGISTER_CLASS(TWatWaterBore) {
    p.Float("brWaterPump", &TWatWaterBore::brWaterPump);
    p.Enumeration("brWaterPumpUnit", &TWatWaterBore::brWaterPumpUnit, "TWAUseUnit", kUseUnitValues);
}
void TWatWaterBore::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    SetItemType(wawBore);
}

// Demand is what the three sources before the bore leave over, and the pump limits what is
// delivered. If fixtures that list every source need 500, with 100 of greywater and 150 of rain,
// the demand is 250; a pump limit of 200 leaves 50 to potable water.
void TWatWaterBore::SimulateWaterBore() const {
    if (!Recalculate()) return;
    gBoreSeasonalDemand = gBoreSeasonalConsumption = GreywaterSupply = TreatedSupply = {};
    stepDemand_.clear();
    stepConsumption_.clear();
    yearlyConsumption_.clear();
    rainSupply_.clear();
    dailyDemand_ = dailyConsumption_ = annualConsumption_ = 0;
    const TWaterSystem* system = System();
    if (!HasFixtures(system)) return;

    GreywaterSupply = SeasonalSupply(*system, wawGreywaterDiversion);
    TreatedSupply = SeasonalSupply(*system, wawOnsiteTreatmentSystem);
    // The length of this series decides the mode: with days in it the balance runs by day, and
    // empty it runs over four seasons.
    rainSupply_ = TankSupply(*system);
    const std::size_t days = rainSupply_.size();
    const std::size_t n = days > 0 ? days : 4;
    stepDemand_.assign(n, 0.0f);
    stepConsumption_.assign(n, 0.0f);
    yearlyConsumption_.reserve(days > 0 ? days / 365 : 1);
    const std::vector<Participant> fixtures = Participants(*system, wawsBore, ServesAnyFixture);
    // The pump's amount is converted from its own unit to a day, because the demand of a step is a
    // daily figure in both modes.
    const double limit = brWaterPump * TWater::UseUnitFactor(brWaterPumpUnit, wafuDay);

    std::array<double, 4> seasonDemand{}, seasonConsumption{};
    std::array<int, 4> seasonSteps{};
    double totalDemand = 0, totalConsumption = 0, yearSum = 0;
    ForEachStep(days, [&](int step, Step at) {
        const auto k = static_cast<std::size_t>(step);
        const auto s = static_cast<std::size_t>(at.season);
        const double rain = days > 0 ? rainSupply_[k] : 0.0;
        const double demand = Allocate(fixtures, at.season, {GreywaterSupply[s], TreatedSupply[s], rain, 0}, 3);
        const double consumption = std::min(limit, demand);
        stepDemand_[k] = static_cast<float>(demand);
        stepConsumption_[k] = static_cast<float>(consumption);
        seasonDemand[s] += demand;
        seasonConsumption[s] += consumption;
        ++seasonSteps[s];
        totalDemand += demand;
        totalConsumption += consumption;
        // In seasonal mode a step holds the amount of one day, so it is multiplied by the days of
        // its season before it counts towards the year. In daily mode it is already the amount to
        // add.
        yearSum += days > 0 ? consumption : consumption * gSeasonDays[s];
        if (at.yearEnd) {
            // Seasonal mode reaches a year end once, so the list then has a single entry and the
            // annual mean is that year.
            yearlyConsumption_.push_back(static_cast<float>(yearSum));
            yearSum = 0;
        }
    });
    for (std::size_t s = 0; s < 4; ++s) {
        if (seasonSteps[s] == 0) continue;
        gBoreSeasonalDemand[s] = static_cast<float>(seasonDemand[s] / seasonSteps[s]);
        gBoreSeasonalConsumption[s] = static_cast<float>(seasonConsumption[s] / seasonSteps[s]);
    }
    // n is the number of days or 4, so in seasonal mode this is the plain mean of the four
    // seasons.
    dailyDemand_ = static_cast<float>(totalDemand / static_cast<double>(n));
    dailyConsumption_ = static_cast<float>(totalConsumption / static_cast<double>(n));
    annualConsumption_ = static_cast<float>(Mean(yearlyConsumption_));
    RecalculationDone();
}

float TWatWaterBore::GetwaWaterUse() const {
    SimulateWaterBore();
    return dailyConsumption_;
}
float TWatWaterBore::GetbrDailyDemand() const {
    SimulateWaterBore();
    return dailyDemand_;
}
float TWatWaterBore::GetAnnualConsumption() const {
    SimulateWaterBore();
    return annualConsumption_;
}
void TWatWaterBore::GetSeasonalWaterUse(Seasons& Values) const {
    SimulateWaterBore();
    Values = gBoreSeasonalConsumption;
}
void TWatWaterBore::GetSeasonalDemand(Seasons& Values) const {
    SimulateWaterBore();
    Values = gBoreSeasonalDemand;
}
void TWatWaterBore::WriteDebugLists() const {
    const TWaterSystem* system = System();
    if (!system) return;
    const std::string& f = system->DebugBorewater;
    WriteFloats(f, "BoreWaterDemandList ", stepDemand_);
    WriteFloats(f, "BoreWaterConsumptionList ", stepConsumption_);
    WriteFloats(f, "BoreWaterAnnualConsumptionList ", yearlyConsumption_);
    WriteSeasons(f, "BoreWaterSeasonalDemandList ", gBoreSeasonalDemand);
    WriteSeasons(f, "BoreWaterSeasonalConsumptionList ", gBoreSeasonalConsumption);
    WriteSeasons(f, "GreywaterConsumptionList ", GreywaterSupply);
    WriteSeasons(f, "TreatedwaterConsumptionList ", TreatedSupply);
    WriteFloats(f, "RainwaterConsumptionList ", rainSupply_);
}

// ---- Potable water ----

ZOR_REGISTER_CLASS(TWatPotablewater) {}
void TWatPotablewater::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    SetItemType(wawPotable);
}

// Potable water closes the cascade and has no limit: what the other four sources leave over is
// both its demand and its use. It therefore has no separate consumption list, and GetwaWaterUse
// returns the demand.
void TWatPotablewater::SimulatePotablewater() const {
    if (!Recalculate()) return;
    gPotableSeasonalDemand = AnnualSeasonalDemand = GreywaterSupply = TreatedSupply = {};
    stepDemand_.clear();
    yearlyDemand_.clear();
    rainSupply_.clear();
    boreSupply_.clear();
    dailyDemand_ = annualDemand_ = 0;
    const TWaterSystem* system = System();
    if (!HasFixtures(system)) return;

    GreywaterSupply = SeasonalSupply(*system, wawGreywaterDiversion);
    TreatedSupply = SeasonalSupply(*system, wawOnsiteTreatmentSystem);
    if (const auto* bore = FirstOfType<TWatWaterBore>(*system, wawBore)) {
        // Brings the bore's steps up to date before they are read. The bore takes its mode from
        // the same TankSupply, so step k means the same day or season in both lists.
        bore->GetwaWaterUse();
        if (AnyPositive(bore->StepConsumption())) boreSupply_ = bore->StepConsumption();
    }
    rainSupply_ = TankSupply(*system);
    const std::size_t days = rainSupply_.size();
    const std::size_t n = days > 0 ? days : 4;
    stepDemand_.assign(n, 0.0f);
    const std::vector<Participant> fixtures = Participants(*system, wawsPotable, ServesAnyFixture);

    std::array<double, 4> seasonDemand{}, yearSeason{}, seasonTotals{};
    std::array<int, 4> seasonSteps{};
    double yearSum = 0;
    ForEachStep(days, [&](int step, Step at) {
        const auto k = static_cast<std::size_t>(step);
        const auto s = static_cast<std::size_t>(at.season);
        const double rain = days > 0 ? rainSupply_[k] : 0.0;
        // A bore that delivers nothing leaves the list empty, and the test then reads 0 instead of
        // going past its end.
        const double bore = k < boreSupply_.size() ? boreSupply_[k] : 0.0;
        const double demand =
            Allocate(fixtures, at.season, {GreywaterSupply[s], TreatedSupply[s], rain, bore}, UpstreamCount);
        stepDemand_[k] = static_cast<float>(demand);
        seasonDemand[s] += demand;
        ++seasonSteps[s];
        const double amount = days > 0 ? demand : demand * gSeasonDays[s];
        yearSum += amount;
        yearSeason[s] += amount;
        if (at.yearEnd) {
            yearlyDemand_.push_back(static_cast<float>(yearSum));
            // The seasons are added to the totals only at a year end, so the division by the
            // number of years below covers complete years.
            for (std::size_t q = 0; q < 4; ++q) seasonTotals[q] += yearSeason[q];
            yearSeason = {};
            yearSum = 0;
        }
    });
    for (std::size_t s = 0; s < 4; ++s) {
        if (seasonSteps[s] > 0) gPotableSeasonalDemand[s] = static_cast<float>(seasonDemand[s] / seasonSteps[s]);
        // Here the figure is the amount of a whole season in an average year, while
        // gPotableSeasonalDemand holds the amount of one day in that season.
        if (!yearlyDemand_.empty())
            AnnualSeasonalDemand[s] = static_cast<float>(seasonTotals[s] / static_cast<double>(yearlyDemand_.size()));
    }
    // Taken from the seasonal means with equal weight, also in daily mode, where tank and bore
    // average over the days.
    dailyDemand_ = SeasonMean(gPotableSeasonalDemand);
    annualDemand_ = static_cast<float>(Mean(yearlyDemand_));
    RecalculationDone();
}

float TWatPotablewater::GetwaWaterUse() const {
    SimulatePotablewater();
    return dailyDemand_;
}
float TWatPotablewater::GetpoAnnualDemand() const {
    SimulatePotablewater();
    return annualDemand_;
}
void TWatPotablewater::GetSeasonalWaterUse(Seasons& Values) const {
    SimulatePotablewater();
    Values = gPotableSeasonalDemand;
}
void TWatPotablewater::GetAnnualSeasonalDemand(Seasons& Values) const {
    SimulatePotablewater();
    Values = AnnualSeasonalDemand;
}
void TWatPotablewater::WriteDebugLists() const {
    const TWaterSystem* system = System();
    if (!system) return;
    const std::string& f = system->DebugPotablewater;
    WriteFloats(f, "PotableWaterDemandList ", stepDemand_);
    WriteSeasons(f, "PotableWaterSeasonalDailyDemandList ", gPotableSeasonalDemand);
    WriteSeasons(f, "PotableWaterAnnualSeasonalDemandList ", AnnualSeasonalDemand);
    WriteSeasons(f, "GreywaterConsumptionList ", GreywaterSupply);
    WriteSeasons(f, "TreatedwaterConsumptionList ", TreatedSupply);
    WriteFloats(f, "RainwaterConsumptionList ", rainSupply_);
    WriteFloats(f, "BorewaterConsumptionList ", boreSupply_);
    WriteFloats(f, "FpoAnnualDemandList ", yearlyDemand_);
}

// ---- Stormwater ----

ZOR_REGISTER_CLASS(TWatStormwater) {
    p.Float("stAreaBrick", &TWatStormwater::stAreaBrick);
    p.Float("stAreaPaving", &TWatStormwater::stAreaPaving);
    p.Float("stAreaGravel", &TWatStormwater::stAreaGravel);
    p.Float("stAreaConcrete", &TWatStormwater::stAreaConcrete);
    p.Integer("stPercentDirectToDrainageShedRoof", &TWatStormwater::stPercentDirectToDrainageShedRoof);
    p.Integer("stPercentDirectToDrainageHouseRoof", &TWatStormwater::stPercentDirectToDrainageHouseRoof);
    p.Integer("stPercentDirectToGardenLawnShedRoof", &TWatStormwater::stPercentDirectToGardenLawnShedRoof);
    p.Integer("stPercentDirectToGardenLawnHouseRoof", &TWatStormwater::stPercentDirectToGardenLawnHouseRoof);
}
void TWatStormwater::AfterCreate(bool init) {
    inherited::AfterCreate(init);
    SetItemType(wawStormwater);
}

// Fills two parallel lists, the rainfall total and the number of days of each year, which
// YearRunoff reads at the same index. An empty series leaves the lists as they are.
void TWatStormwater::BuildAnnualRainfall() {
    const std::vector<float>& series = RainfallSeries();
    if (series.empty()) return;
    const RainfallCalendar calendar(series.size());
    AnnualRainfall.assign(static_cast<std::size_t>(calendar.Years()), 0.0f);
    DaysInYear.assign(static_cast<std::size_t>(calendar.Years()), 0);
    for (int y = 0; y < calendar.Years(); ++y) {
        double total = 0;
        // The calendar gives the position of the year's first day, so leap years do not shift the
        // years that follow.
        for (int d = 0; d < calendar.YearLength(y); ++d) total += series[static_cast<std::size_t>(calendar.YearStart(y) + d)];
        AnnualRainfall[static_cast<std::size_t>(y)] = static_cast<float>(total);
        DaysInYear[static_cast<std::size_t>(y)] = calendar.YearLength(y);
    }
}

float TWatStormwater::GetstRainfallAnnual() const { return static_cast<float>(Mean(AnnualRainfall)); }

namespace {
// Sum of a figure over the items of one type of the stormwater item's system.
template <class F>
float SumOverType(const TWater& Storm, int Type, F Figure) {
    const TWaterSystem* system = Storm.System();
    if (!system) return 0.0f;
    double sum = 0;
    for (TBunObject* i : *system->Waters)
        if (static_cast<const TWater*>(i)->waWaterType == Type) sum += Figure(*static_cast<const TWater*>(i));
    return static_cast<float>(sum);
}
// The cast is valid only for items of TWatGarden, so this figure may be asked of lawns and gardens
// alone.
float ExposedArea(const TWater& Item) { return static_cast<const TWatGarden&>(Item).gaExposedArea; }
float WaterUse(const TWater& Item) { return Item.GetwaWaterUse(); }
}  // namespace

const TWatRainwaterTank* TWatStormwater::Tank() const {
    const TWaterSystem* system = System();
    return system ? FirstOfType<TWatRainwaterTank>(*system, wawRainwaterTank) : nullptr;
}

float TWatStormwater::GetstAreaLawn() const { return SumOverType(*this, wawLawn, ExposedArea); }
float TWatStormwater::GetstAreaGarden() const { return SumOverType(*this, wawGarden, ExposedArea); }
float TWatStormwater::GetstVolumeUsedLawn() const { return SumOverType(*this, wawLawn, WaterUse); }
float TWatStormwater::GetstVolumeUsedGarden() const { return SumOverType(*this, wawGarden, WaterUse); }
float TWatStormwater::GetstVolumeUsedCarwash() const { return SumOverType(*this, wawCarWash, WaterUse); }
float TWatStormwater::GetstVolumeRainwaterFirstflush() const {
    const TWatRainwaterTank* tank = Tank();
    return tank ? tank->GetraDailyFirstFlush() : 0.0f;
}
float TWatStormwater::GetstVolumeRainwaterTankOverflow() const {
    const TWatRainwaterTank* tank = Tank();
    return tank ? tank->GetraDailyOverflow() : 0.0f;
}
int TWatStormwater::GetstPercentDirectToTankHouseRoof() const {
    const TWatRainwaterTank* tank = Tank();
    return tank ? tank->raPercentDirectToTankHouseRoof : 0;
}

float TWatStormwater::GetstRunoffCoefficientBricksTiles() const { return RunoffCoefficient("Bricks / Tiles"); }
float TWatStormwater::GetstRunoffCoefficientPaving() const { return RunoffCoefficient("Pervious Paving"); }
float TWatStormwater::GetstRunoffCoefficientGravel() const { return RunoffCoefficient("Gravel"); }
float TWatStormwater::GetstRunoffCoefficientConcrete() const { return RunoffCoefficient("Concrete"); }
float TWatStormwater::GetstRunoffCoefficientLawn() const { return RunoffCoefficient("Lawn"); }
float TWatStormwater::GetstRunoffCoefficientGarden() const { return RunoffCoefficient("Garden"); }
float TWatStormwater::GetstRunoffCoefficientFirstFlush() const { return RunoffCoefficient("First Flush"); }
float TWatStormwater::GetstRunoffCoefficientRoof() const { return RunoffCoefficient("Shed Roof / House Roof"); }
// Car wash water takes the coefficient of concrete.
float TWatStormwater::GetstRunoffCoefficientCarwash() const { return RunoffCoefficient("Concrete"); }

// Adds up the yearly runoff from rain, watering, car washing and tank, then divides by the days of
// the year to give a daily figure. An index outside either list, or a year without days, gives 0.
float TWatStormwater::YearRunoff(int Year) const {
    if (Year < 0 || static_cast<std::size_t>(Year) >= AnnualRainfall.size() ||
        static_cast<std::size_t>(Year) >= DaysInYear.size() || DaysInYear[static_cast<std::size_t>(Year)] <= 0)
        return 0.0f;
    const auto y = static_cast<std::size_t>(Year);
    const double R = AnnualRainfall[y], days = DaysInYear[y];
    double firstFlush = 0, overflow = 0;
    if (const TWatRainwaterTank* tank = Tank()) {
        const auto& ff = tank->YearlySeries(TWatRainwaterTank::YearFirstFlush);
        const auto& ov = tank->YearlySeries(TWatRainwaterTank::YearOverflow);
        // The tank's lists can be shorter than the rainfall list, or empty when it had no rain to
        // work with, so each is tested by itself; a missing year adds nothing.
        if (y < ff.size()) firstFlush = ff[y];
        if (y < ov.size()) overflow = ov[y];
    }
    const double H = HouseRoofArea, S = ShedRoofArea;
    const double roof = GetstRunoffCoefficientRoof(), garden = GetstRunoffCoefficientGarden();
    const double surfaces = double(GetstRunoffCoefficientBricksTiles()) * stAreaBrick +
                            double(GetstRunoffCoefficientPaving()) * stAreaPaving +
                            double(GetstRunoffCoefficientGravel()) * stAreaGravel +
                            double(GetstRunoffCoefficientConcrete()) * stAreaConcrete;
    // Dividing by 100.0 keeps the percentages fractional, where an integer division would turn 50
    // percent into 0. Half of a house roof of 150 counts as 75 before the roof coefficient.
    const double toDrainage =
        roof * (stPercentDirectToDrainageHouseRoof / 100.0 * H + stPercentDirectToDrainageShedRoof / 100.0 * S);
    // Roof water led onto garden or lawn is reduced twice, by the roof and then by the garden
    // coefficient. With 0.9 and 0.2, half of a roof of 100 counts as an area of 9.
    const double toGardenLawn = garden * roof *
                                (stPercentDirectToGardenLawnHouseRoof / 100.0 * H +
                                 stPercentDirectToGardenLawnShedRoof / 100.0 * S);
    const double lawnArea = GetstAreaLawn(), gardenArea = GetstAreaGarden();
    // The daily watering is raised to a year and added to the rain on the area. With 100 a day,
    // rainfall 600, area 50 and coefficient 0.2, this is (36525 + 30000) * 0.2 = 13305. Without an
    // area the watering is not counted either.
    const double lawnTerm =
        lawnArea > 0 ? GetstRunoffCoefficientLawn() * (GetstVolumeUsedLawn() * 365.25 + R * lawnArea) : 0.0;
    const double gardenTerm = gardenArea > 0 ? garden * (GetstVolumeUsedGarden() * 365.25 + R * gardenArea) : 0.0;
    const double carwashTerm = GetstVolumeUsedCarwash() * 365.25 * GetstRunoffCoefficientCarwash();
    // Rain is multiplied by the effective areas, while the other terms are already yearly amounts.
    // The tank's overflow counts in full, its first flush only by its coefficient.
    return static_cast<float>((R * (surfaces + toDrainage + toGardenLawn) + lawnTerm + gardenTerm + carwashTerm +
                               GetstRunoffCoefficientFirstFlush() * firstFlush + overflow) /
                              days);
}

float TWatStormwater::GetwaWaterUse() const {
    // Nothing is cached here: the list is rebuilt on each call, and without a tank or annual
    // rainfall it stays empty and the result is 0.
    yearlyRunoff_.clear();
    const TWatRainwaterTank* tank = Tank();
    if (!tank || AnnualRainfall.empty()) return 0.0f;
    // The tank's yearly overflow and first flush must belong to the current inputs.
    tank->GetwaWaterUse();
    for (int y = 0; y < static_cast<int>(AnnualRainfall.size()); ++y) yearlyRunoff_.push_back(YearRunoff(y));
    // The entries are daily figures already, so their mean is the daily runoff of an average year.
    return static_cast<float>(Mean(yearlyRunoff_));
}

void TWatStormwater::WriteDebugLists() const {
    const TWaterSystem* system = System();
    if (!system) return;
    const std::string& f = system->DebugStormwater;
    WriteFloats(f, "StormwaterRainfallAnnual ", AnnualRainfall);
    // The day counts are integers and need their own writer; the path follows the same naming as
    // the other lists.
    WriteIntList(ListPath(f, "StormwaterDaysInTimeseries ", DaysInYear.size()), DaysInYear);
    WriteFloats(f, "StormwaterRunoff ", yearlyRunoff_);
    const TWatRainwaterTank* tank = Tank();
    const std::vector<float> none;
    // Without a tank the two tank files are still written, empty and with 0 in their names.
    WriteFloats(f, "RainwaterDailyFirstFlushList ", tank ? tank->YearlySeries(TWatRainwaterTank::YearFirstFlush) : none);
    WriteFloats(f, "RainwaterDailyOverflowList ", tank ? tank->YearlySeries(TWatRainwaterTank::YearOverflow) : none);
}

}  // namespace zor
