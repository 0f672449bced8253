// The supply cascade: the greywater diversion, the on-site treatment system, the rainwater tank,
// the bore and the potable water, the stormwater runoff and the system's totals per source.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <numeric>

#include "building/designvariation.h"
#include "building/project.h"
#include "config/globals.h"
#include "config/startup.h"
#include "platform/userinterface.h"
#include "water/watermodule.h"
#include "water/watersystem.h"
#include "water/watertables.h"
#include "watertestdata.h"

using namespace zor;

namespace {

using Sources = std::vector<std::string>;
// BuildFullSystem gives this list to its fixtures, so that whatever one source leaves unmet can
// pass to another, with the mains as the last resort.
const Sources kAll = {"wawsGreywater", "wawsOnSite", "wawsRain", "wawsBore", "wawsPotable"};

// Adds one row to the runoff table. The coefficient is the share of the water on a surface that
// runs off: 0.8 for the roof turns 10 mm on 100 square metres into 800 L.
void AddRunoff(const char* surface, float coefficient) {
    auto& r = zortest::AddRow(WaterTables().WaterRunoffCoefficientTable);
    r.Surface = surface;
    r.RunoffCoefficient = coefficient;
}

// A water system without a project, with one occupant and small tables of round numbers. The
// helpers below add fixtures whose daily need is a plain number of litres, so that expected
// figures can be worked out by hand.
class WaterBalanceTest : public ::testing::Test {
protected:
    // Tests that loop over cases call this again at the start of each case, so it must build
    // everything anew: the global tables and series are reset and the old system is replaced,
    // which keeps fixtures of one case out of the next.
    void SetUp() override {
        ResetProgram();
        zortest::InstallSmallTables();
        // One litre a full flush, no half flush: a toilet's record frequency is its daily need.
        WaterTables().WaterToiletStarTable[0]->FullFlushValue = 1;
        // With no half flush, a toilet record of frequency 80 means 80 L a day.
        WaterTables().WaterToiletStarTable[0]->HalfFlushValue = 0;
        for (auto [surface, c] : zortest::Pairs{{"Shed Roof / House Roof", 0.8f}, {"Bricks / Tiles", 0.7f},
                                                {"Pervious Paving", 0.3f}, {"Gravel", 0.2f}, {"Concrete", 0.9f},
                                                {"Lawn", 0.1f}, {"Garden", 0.15f}, {"First Flush", 1.0f}})
            AddRunoff(surface, c);
        system = TWaterSystem::make(nullptr, true);
        occupant = system->AddOccupant()->boCode;
    }
    void TearDown() override { ResetProgram(); }

    // A bath without records uses exactly its leak: a fixture of any daily need.
    TWatBath* Bath(float use, Sources sources, TWAWaterUsedTreatment treatment = wawdSewerage) {
        // Adding a fixture also creates use records for the occupant. They are deleted here so
        // that the leak is the bath's whole use. The loop runs backwards because a deletion moves
        // the later entries down.
        auto* bath = static_cast<TWatBath*>(system->AddWater(wawBath));
        for (int i = system->OccupantWaters->GetCount() - 1; i >= 0; --i)
            if (system->OccupantWaters->GetItem(i)->owWaterEntityBOCode == bath->boCode) system->OccupantWaters->Delete(i);
        bath->baLeakingTapRate = use;
        bath->waWaterSource = std::move(sources);
        bath->waWaterUsedTreatment = treatment;
        return bath;
    }
    // Sets the frequency in the records that belong to this toilet, matched by its boCode, so
    // toilets added earlier keep their own needs.
    TWatToilet* Toilet(float need, Sources sources) {
        auto* toilet = static_cast<TWatToilet*>(system->AddWater(wawToilet));
        for (TBunObject* r : *system->OccupantWaters)
            if (auto* t = dynamic_cast<TWatOccupantToilet*>(r); t && t->owWaterEntityBOCode == toilet->boCode) {
                t->otFullFlushFrequency = need;
                t->otHalfFlushFrequency = 0;
            }
        toilet->waWaterSource = std::move(sources);
        return toilet;
    }
    // Watered once a day at 1 L a minute: the season's minutes are its need.
    TWatGarden* Garden(Seasons needs, Sources sources, int type = wawGarden) {
        // The type may also be wawLawn, which the stormwater tests use. Needs of 10, 20, 30 and 40
        // become that many minutes at 1 L a minute, hence 10 to 40 L a day by season.
        auto* garden = static_cast<TWatGarden*>(system->AddWater(type));
        garden->gaApplicationRate = 1;
        for (std::size_t s = 0; s < 4; ++s) {
            garden->gaFrequencyOfWatering[s] = wagf1;
            garden->gaDurationOrBucketOfWatering[s] = needs[s];
        }
        garden->waWaterSource = std::move(sources);
        return garden;
    }
    template <class T>
    T* Source(int type) {
        // Reuses a source that the system already has, so a test can name the same source twice,
        // once to set it up and once to ask it, without adding a second one.
        return static_cast<T*>(system->FindWaterByType(type) ? system->FindWaterByType(type) : system->AddWater(type));
    }
    // Also sends the whole house roof to the tank and sets the roof to 100 square metres. With the
    // 0.8 roof coefficient, 1 mm of rain brings 80 L before the first flush. A test that wants no
    // roof runoff must set the area back to 0 after this call.
    TWatRainwaterTank* Tank(float capacity, float firstFlush = 0, TWAUseUnit unit = wafuDay) {
        auto* tank = Source<TWatRainwaterTank>(wawRainwaterTank);
        tank->raCapacity = capacity;
        tank->raFirstFlushVolume = firstFlush;
        tank->raFirstFlushVolumeUnit = unit;
        tank->raPercentDirectToTankHouseRoof = 100;
        system->SetHouseRoofArea(100);
        return tank;
    }
    // A rainfall series of whole rainfall years, dry but for the given days.
    static void Rain(std::size_t days, std::initializer_list<std::pair<std::size_t, float>> wet) {
        // Replaces the whole series. Days count from 0 and must lie below the given length, since
        // the index is not checked.
        RainfallSeries().assign(days, 0.0f);
        for (auto [d, mm] : wet) RainfallSeries()[d] = mm;
    }
    // Looked up without being added: a new system already has its mains supply.
    TWatPotablewater* Potable() { return static_cast<TWatPotablewater*>(system->FindWaterByType(wawPotable)); }

    std::unique_ptr<TWaterSystem> system;
    int occupant = 0;
};

void ExpectSeasons(const Seasons& actual, const Seasons& expected, const std::string& what) {
    for (std::size_t s = 0; s < 4; ++s) EXPECT_NEAR(actual[s], expected[s], 1e-3) << what << " season " << s;
}

// The expected use is the smaller of the need and coefficient times inflow. 0.5 of 100 L gives 50
// of the 80 needed, 1.0 of 100 L is held at the need of 80, and a zero coefficient or inflow gives
// nothing.
TEST_F(WaterBalanceTest, GreywaterDiversionUsesItsShareOfTheInflow) {
    struct Case {
        float coefficient, inflow, need, consumption;
    } cases[] = {{0.5f, 100, 80, 50}, {1.0f, 100, 80, 80}, {0.0f, 100, 80, 0}, {0.5f, 0, 80, 0}};
    for (const Case& c : cases) {
        SetUp();
        Bath(c.inflow, {"wawsPotable"}, wawdGreywater);
        Toilet(c.need, {"wawsGreywater", "wawsPotable"});
        Bath(500, {"wawsGreywater"});  // a bath may not draw on greywater
        auto* grey = Source<TWatGreywaterDiversion>(wawGreywaterDiversion);
        grey->grDiurnalUsePatternCoefficient = c.coefficient;
        const std::string what = "coefficient " + std::to_string(c.coefficient) + " inflow " + std::to_string(c.inflow);
        EXPECT_FLOAT_EQ(grey->GetgrInflow(), c.inflow) << what;
        EXPECT_NEAR(grey->GetwaWaterUse(), c.consumption, 1e-3) << what;
        // The demand is what eligible fixtures ask for, whether or not it can be met. It stays at
        // the toilet's need even when nothing is delivered, and the 500 L of the second bath must
        // not appear in it.
        EXPECT_NEAR(grey->GetgrDailyDemand(), c.need, 1e-3) << what;
        Seasons v{};
        grey->GetSeasonalWaterUse(v);
        ExpectSeasons(v, {c.consumption, c.consumption, c.consumption, c.consumption}, what);
    }
}

// The diversion can give 0.5 of the 40 L inflow, so 20 L. The first toilet that lists both sources
// uses these up and leaves 10 L for the treatment, the second leaves its full 30 L, and together
// they make 40 L.
TEST_F(WaterBalanceTest, TreatmentAllocatesWhatTheGreywaterLeavesInListOrder) {
    Bath(40, {"wawsPotable"}, wawdGreywater);
    Bath(0, {"wawsPotable"}, wawdOnSite);
    Toilet(50, {"wawsGreywater"});                  // greywater only: not the treatment's to allocate
    Toilet(30, {"wawsGreywater", "wawsOnSite"});    // 20 of greywater left for it: adds 10
    Toilet(30, {"wawsGreywater", "wawsOnSite"});    // the greywater is gone: adds its full need
    Source<TWatGreywaterDiversion>(wawGreywaterDiversion)->grDiurnalUsePatternCoefficient = 0.5f;
    auto* treated = Source<TWatOnsiteTreatmentSystem>(wawOnsiteTreatmentSystem);
    EXPECT_NEAR(treated->GettrDailyDemand(), 40, 1e-3);
    Seasons demand{};
    treated->GetSeasonalDemand(demand);
    ExpectSeasons(demand, {40, 40, 40, 40}, "treatment demand");
    // The greywater demand counts the three toilets in full, 50 + 30 + 30, including the part that
    // the treatment takes over.
    EXPECT_NEAR(Source<TWatGreywaterDiversion>(wawGreywaterDiversion)->GetgrDailyDemand(), 110, 1e-3);
}

// Inflow is 100 L a day in each season, and what is not used is carried on up to the capacity. In
// the first case 50 L are left over from the first season, so the second can draw 100 + 50 = 150
// L.
TEST_F(WaterBalanceTest, TreatmentStoreCarriesFromSeasonToSeason) {
    struct Case {
        bool emptyCycle;
        float capacity;
        Seasons consumption, stored, overflow;
    } cases[] = {
        {false, 1000, {50, 150, 0, 0}, {50, 0, 100, 200}, {0, 0, 0, 0}},
        {true, 1000, {50, 100, 0, 0}, {50, 50, 150, 250}, {0, 0, 0, 0}},  // the store is never used
        {false, 30, {50, 130, 0, 0}, {30, 0, 30, 30}, {20, 0, 70, 100}},
    };
    // With the 24-hour cycle the second season gets 100 L of its 150 although 50 L are stored.
    // With a capacity of 30 the first season's surplus of 50 splits into 30 stored and 20
    // overflow, and the second season can draw 100 + 30.
    for (const Case& c : cases) {
        SetUp();
        Bath(100, {"wawsPotable"}, wawdOnSite);
        Garden({50, 150, 0, 0}, {"wawsOnSite", "wawsPotable"});
        auto* treated = Source<TWatOnsiteTreatmentSystem>(wawOnsiteTreatmentSystem);
        treated->trCapacity = c.capacity;
        treated->trHas24HrEmptyCycle = c.emptyCycle;
        treated->trDiurnalUsePatternCoefficient = 1;
        const std::string what = std::string(c.emptyCycle ? "24-hour cycle" : "no cycle") + " capacity " +
                                 std::to_string(c.capacity);
        Seasons consumption{};
        treated->GetSeasonalWaterUse(consumption);
        ExpectSeasons(consumption, c.consumption, what + " consumption");
        ExpectSeasons(treated->SeasonalStored, c.stored, what + " stored");
        ExpectSeasons(treated->SeasonalOverflow, c.overflow, what + " overflow");
        // Inflow and carried store end as consumption, store and overflow.
        double previous = 0;
        for (std::size_t s = 0; s < 4; ++s) {
            // For the capacity of 30, the second season reads 100 + 30 = 130 + 0 + 0 and the third
            // 100 + 0 = 0 + 30 + 70.
            EXPECT_NEAR(100 + previous,
                        double(consumption[s]) + treated->SeasonalStored[s] + treated->SeasonalOverflow[s], 1e-3)
                << what;
            previous = treated->SeasonalStored[s];
        }
    }
}

// 10 mm on the roof gives 800 L. A first flush of 20 leaves 780 L, and a use of 300 leaves 480 L
// to store. 70 L a week count as 10 L a day, which gives 790 and 490.
TEST_F(WaterBalanceTest, TankFirstDayCollectsTheRoofLessTheFirstFlush) {
    struct Case {
        float firstFlush;
        TWAUseUnit unit;
        float capacity;
        float expectFirstFlush, expectInflow, expectStored, expectOverflow;
    } cases[] = {
        {20, wafuDay, 5000, 20, 780, 480, 0},
        {70, wafuWeek, 5000, 10, 790, 490, 0},
        {20, wafuDay, 0, 20, 780, 0, 480},  // nothing stored: what is not used overflows
    };
    for (const Case& c : cases) {
        SetUp();
        Rain(365, {{0, 10}});
        Bath(300, {"wawsRain", "wawsPotable"});
        auto* tank = Tank(c.capacity, c.firstFlush, c.unit);
        // Asked for its effect: the balance has to run before the daily series are read. The
        // annual figure is not of interest here.
        tank->GetwaWaterUse();
        const std::string what = "first flush " + std::to_string(c.firstFlush) + " capacity " + std::to_string(c.capacity);
        EXPECT_NEAR(tank->DailySeries(TWatRainwaterTank::FirstFlush)[0], c.expectFirstFlush, 1e-3) << what;
        EXPECT_NEAR(tank->DailySeries(TWatRainwaterTank::Inflow)[0], c.expectInflow, 1e-3) << what;
        // Holds for the tank of zero capacity too: a day's use is taken from that day's inflow
        // before the rest is stored or overflows.
        EXPECT_NEAR(tank->DailySeries(TWatRainwaterTank::Consumption)[0], 300, 1e-3) << what;
        EXPECT_NEAR(tank->DailySeries(TWatRainwaterTank::Stored)[0], c.expectStored, 1e-3) << what;
        EXPECT_NEAR(tank->DailySeries(TWatRainwaterTank::Overflow)[0], c.expectOverflow, 1e-3) << what;
    }
}

// Follows the store from day to day: store plus inflow less consumption, capped at 1000 L. On day
// 3 the tank is empty, 1600 L less 20 come in, 300 are used, and of the 1280 left 280 overflow.
TEST_F(WaterBalanceTest, TankFiveDayTrace) {
    Rain(365, {{0, 10}, {3, 20}, {4, 1}});
    Bath(300, {"wawsRain", "wawsPotable"});
    auto* tank = Tank(1000, 20);
    tank->GetwaWaterUse();
    // inflow, demand, consumption, store, overflow
    const std::array<std::array<float, 5>, 5> trace = {{
        {780, 300, 300, 480, 0},     // a wet day
        {0, 300, 300, 180, 0},       // dry: supplied from the store
        {0, 300, 180, 0, 0},         // the demand empties the tank
        {1580, 300, 300, 1000, 280}, // full: the rest overflows
        {60, 300, 300, 760, 0},      // the first flush takes 20 of 80
    }};
    const TWatRainwaterTank::DailyKind kinds[] = {TWatRainwaterTank::Inflow, TWatRainwaterTank::Demand,
                                                  TWatRainwaterTank::Consumption, TWatRainwaterTank::Stored,
                                                  TWatRainwaterTank::Overflow};
    for (std::size_t d = 0; d < trace.size(); ++d)
        for (std::size_t k = 0; k < 5; ++k)
            EXPECT_NEAR(tank->DailySeries(kinds[k])[d], trace[d][k], 1e-3) << "day " << d << " series " << k;
    // Four days take the full 300 L and day 2 takes the last 180. The 760 L left after day 4 are
    // used up in the dry days that follow, so they count as well.
    EXPECT_NEAR(tank->GetAnnualConsumption(), 300 * 4 + 180 + 760, 1e-2);
    // The first flush is taken on the three wet days, 20 L each, and averaged over the whole year.
    // Dry days lose nothing.
    EXPECT_NEAR(tank->GetraDailyFirstFlush(), 60.0 / 365, 1e-4);
    EXPECT_NEAR(tank->GetraDailyOverflow(), 280.0 / 365, 1e-4);
}

// An empty rainfall series is no error: the tank reports zeros, stays marked for recalculation,
// and the mains take over the bath's full 300 L.
TEST_F(WaterBalanceTest, TankWithoutRainfallGivesZeros) {
    Bath(300, {"wawsRain", "wawsPotable"});
    auto* tank = Tank(1000);
    RainfallSeries().clear();
    EXPECT_EQ(tank->GetwaWaterUse(), 0.0f);
    EXPECT_EQ(tank->GetraDailyDemand(), 0.0f);
    EXPECT_TRUE(tank->Recalculate());  // balanced once a series comes
    EXPECT_NEAR(Potable()->GetwaWaterUse(), 300, 1e-3);
}

// A tank with no rainfall loaded tries to read the file for its project's climate zone. The
// fixture's own system has no project, so a separate one is built here. The failed read throws and
// leaves the tank marked, so that the next question tries again.
TEST_F(WaterBalanceTest, TankLoadsTheRainfallOfItsProject) {
    ScopedRecordingUI ui;
    InstallWaterModule();  // the project reads the rainfall through the module
    auto project = TProject::make(nullptr, true);
    project->SetprClimateZone(7);
    Program().RainfallDirectory = "/nonexistent/rain/";
    // The tank finds its project through the variation that owns the water system.
    auto owned = TWaterSystem::make(project->AddDesignVariation(true), true);
    auto* tank = static_cast<TWatRainwaterTank*>(owned->AddWater(wawRainwaterTank));
    // Emptied after the project is set up, so that the tank has to load the rainfall itself.
    RainfallSeries().clear();
    EXPECT_THROW(tank->GetwaWaterUse(), std::exception);  // no climate-zone list: an unnamed missing file
    EXPECT_TRUE(tank->Recalculate());
}

// 700 L a week are 100 L a day. The bath asks for 150, so the bore gives its 100 and the mains the
// other 50.
TEST_F(WaterBalanceTest, BorePumpsUpToItsLimit) {
    Bath(150, {"wawsBore", "wawsPotable"});
    auto* bore = Source<TWatWaterBore>(wawBore);
    bore->brWaterPump = 700;
    bore->brWaterPumpUnit = wafuWeek;
    EXPECT_NEAR(bore->GetwaWaterUse(), 100, 1e-3);
    EXPECT_NEAR(bore->GetbrDailyDemand(), 150, 1e-3);
    EXPECT_EQ(bore->StepConsumption().size(), 4u);  // no tank: four seasons
    // Without a tank the year is the sum of the four seasons, 90 + 91 + 92 + 91 = 364 days.
    EXPECT_NEAR(bore->GetAnnualConsumption(), 100 * 364, 1e-1);
    EXPECT_NEAR(Potable()->GetwaWaterUse(), 50, 1e-3);
    EXPECT_NEAR(system->GetAnnualBoreWaterUse(), 36400, 1e-1);
}

TEST_F(WaterBalanceTest, SeasonalYearsUseTheSeasonsDays) {
    Garden({10, 20, 30, 40}, {"wawsPotable"});
    Bath(5, {});  // lists no source: counts in none
    // The daily figure is the plain mean of the four seasons, (10 + 20 + 30 + 40) / 4 = 25. It is
    // not weighted by days: the annual 9120 L over 364 days would give about 25.05.
    EXPECT_NEAR(system->GetwsDailyPotableWaterUse(), 25, 1e-4);
    EXPECT_NEAR(system->GetAnnualPotableWaterUse(), 10 * 90 + 20 * 91 + 30 * 92 + 40 * 91, 1e-2);
    Seasons perSeason{};
    // These are litres for a whole season, not a day: 10 L over 90 days make 900.
    Potable()->GetAnnualSeasonalDemand(perSeason);
    ExpectSeasons(perSeason, {900, 1820, 2760, 3640}, "litres a season");
}

// With a tank, the balance runs day by day through the rainfall series, and annual figures are
// means over its years. The 800 L last 8 days at 100 L, so the tank gives 800 L in the first year,
// none in the second, and 400 on average.
TEST_F(WaterBalanceTest, DailyYearsFollowTheRainfallYears) {
    Rain(730, {{0, 10}});  // 800 L into the tank on the first day
    Bath(100, {"wawsRain", "wawsBore", "wawsPotable"});
    Tank(5000);
    auto* bore = Source<TWatWaterBore>(wawBore);
    bore->brWaterPump = 30;
    EXPECT_NEAR(system->GetAnnualRainWaterUse(), 800.0 / 2, 1e-2);
    // The bore pumps 30 a day on the days the tank is dry, the mains the rest.
    EXPECT_NEAR(system->GetAnnualBoreWaterUse(), ((365 - 8) * 30 + 365 * 30) / 2.0, 1e-1);
    // One step for each day of the series, where a system without a tank has four seasons.
    EXPECT_EQ(bore->StepConsumption().size(), 730u);
    EXPECT_NEAR(system->GetAnnualPotableWaterUse(), ((365 - 8) * 70 + 365 * 70) / 2.0, 1e-1);
    EXPECT_EQ(Potable()->YearlyDemand().size(), 2u);
}

// Only concrete is given an area, so the runoff can be worked out by hand: 600 mm times 0.9 on 100
// square metres is 54000 L, or about 147.9 L a day over the year.
TEST_F(WaterBalanceTest, StormwaterRunoffOfTheYears) {
    Rain(365, {{10, 600}});
    system->Stormwater()->stAreaConcrete = 100;
    // The stormwater takes its rainfall through this call, so it is repeated after the series is
    // replaced further down.
    system->UpdateStormwaterRainfall();
    EXPECT_EQ(system->Stormwater()->GetwaWaterUse(), 0.0f);  // no tank, no runoff
    Tank(1000);
    // The Tank helper has just set a roof of 100 square metres. The roof goes back to 0 so that
    // the concrete alone yields runoff.
    system->Stormwater()->HouseRoofArea = 0;
    system->SetHouseRoofArea(0);
    EXPECT_NEAR(system->Stormwater()->GetwaWaterUse(), 600 * 0.9 * 100 / 365, 1e-3);

    // Two years: the mean of the years, each over its own length.
    Rain(730, {{10, 600}, {400, 300}});
    system->UpdateStormwaterRainfall();
    // The second year's 300 mm give half of the first year's runoff, about 74 L a day, so the mean
    // is near 111. The annual rainfall is the mean of 600 and 300 mm.
    EXPECT_NEAR(system->Stormwater()->GetwaWaterUse(), (600 * 90.0 / 365 + 300 * 90.0 / 365) / 2, 1e-3);
    EXPECT_NEAR(system->Stormwater()->GetstRainfallAnnual(), 450, 1e-3);
}

// Lawns are summed for both their area and their watering. While no lawn has an exposed area,
// neither rain nor watering gives runoff, even though the second lawn gets 8 L a day.
TEST_F(WaterBalanceTest, StormwaterCountsEveryLawnAndNoUnexposedOne) {
    Rain(365, {{10, 600}});
    Tank(1000);
    system->SetHouseRoofArea(0);
    system->UpdateStormwaterRainfall();
    TWatGarden* first = Garden({0, 0, 0, 0}, {"wawsPotable"}, wawLawn);
    TWatStormwater* storm = system->Stormwater();
    first->gaExposedArea = 0;
    Garden({8, 8, 8, 8}, {"wawsPotable"}, wawLawn);  // watered, no area
    EXPECT_EQ(storm->GetwaWaterUse(), 0.0f);
    first->gaExposedArea = 10;
    TWatGarden* second = Garden({0, 0, 0, 0}, {"wawsPotable"}, wawLawn);
    second->gaExposedArea = 10;
    EXPECT_FLOAT_EQ(storm->GetstAreaLawn(), 20);
    // The two exposed lawns catch 600 mm on 20 square metres, 12000 L. The watering of 8 L a day
    // adds 2922 L over 365.25 days, and a tenth of the sum runs off.
    EXPECT_NEAR(storm->GetwaWaterUse(), 0.1 * (8 * 365.25 + 600 * 20) / 365, 1e-3);
}

// A tank of zero capacity with no fixtures passes on whatever the roof delivers, so first flush
// and overflow together are the full 800 L whatever their split.
TEST_F(WaterBalanceTest, StormwaterBringsTheTankUpToDate) {
    Rain(365, {{10, 10}});
    auto* tank = Tank(0, 20);
    system->UpdateStormwaterRainfall();
    TWatStormwater* storm = system->Stormwater();
    // Roof 800 L: 20 first flush, 780 overflow, all to stormwater.
    EXPECT_NEAR(storm->GetwaWaterUse(), 800.0 / 365, 1e-3);
    tank->raFirstFlushVolume = 100;
    // The tank must be marked after the change. The stormwater questions below then refresh its
    // balance, though the tank itself is not asked: 100 L of first flush leave 700 L of overflow.
    tank->SetRecalculate(true);
    EXPECT_NEAR(storm->GetstVolumeRainwaterFirstflush(), 100.0 / 365, 1e-4);
    EXPECT_NEAR(storm->GetstVolumeRainwaterTankOverflow(), 700.0 / 365, 1e-4);
}

// Every source, every fixture listing every source.
void BuildFullSystem(TWaterSystem& s, float greyShare) {
    // Rainfall has to be in place before this function is called if the stormwater is to see it,
    // since the last step passes the series on. Two systems built with the same share and series
    // are expected to give identical figures.
    s.AddOccupant();
    auto* bath = static_cast<TWatBath*>(s.AddWater(wawBath));
    bath->baLeakingTapRate = 120;
    bath->waWaterUsedTreatment = wawdGreywater;
    auto* basin = static_cast<TWatBathroomBasin*>(s.AddWater(wawBathroomBasin));
    basin->waWaterUsedTreatment = wawdOnSite;
    s.AddWater(wawToilet);
    s.AddWater(wawClothesWasher);
    auto* garden = static_cast<TWatGarden*>(s.AddWater(wawGarden));
    garden->gaApplicationRate = 10;
    for (std::size_t q = 0; q < 4; ++q) {
        // The third season is watered weekly and the others at wagf1, so the seasons differ and a
        // mix-up between them would show in the figures.
        garden->gaFrequencyOfWatering[q] = q == 2 ? wagfWeekly : wagf1;
        garden->gaDurationOrBucketOfWatering[q] = 5;
    }
    s.AddWater(wawCarWash);
    // Runs after the last fixture is added, so that none misses the list. IsFixture leaves out
    // entries of the system that are sources themselves.
    for (TBunObject* i : *s.Waters) {
        auto* item = static_cast<TWater*>(i);
        if (IsFixture(item->waWaterType)) item->waWaterSource = kAll;
    }
    static_cast<TWatGreywaterDiversion*>(s.AddWater(wawGreywaterDiversion))->grDiurnalUsePatternCoefficient = greyShare;
    auto* treated = static_cast<TWatOnsiteTreatmentSystem*>(s.AddWater(wawOnsiteTreatmentSystem));
    treated->trDiurnalUsePatternCoefficient = 0.8f;
    treated->trCapacity = 200;
    auto* tank = static_cast<TWatRainwaterTank*>(s.AddWater(wawRainwaterTank));
    tank->raCapacity = 3000;
    // 60 percent of the 150 square metres set below feed the tank, so 90. The conservation test
    // works with the same two numbers.
    tank->raPercentDirectToTankHouseRoof = 60;
    auto* bore = static_cast<TWatWaterBore*>(s.AddWater(wawBore));
    bore->brWaterPump = 40;
    s.SetHouseRoofArea(150);
    s.UpdateStormwaterRainfall();
}

// Compared exactly, without a tolerance: the order of questions must not change even the last bit
// of a result.
struct Figures {
    std::vector<float> values;
    bool operator==(const Figures&) const = default;
};
// With potableFirst the mains are asked before the sources they depend on, which forces those to
// be balanced from within that question. The extra answer is dropped again, so both orders return
// lists of the same layout.
Figures Ask(const TWaterSystem& s, bool potableFirst) {
    Figures f;
    if (potableFirst) f.values.push_back(s.GetwsDailyPotableWaterUse());
    // The values in the braces are evaluated from left to right, so this is also the order in
    // which the sources are asked.
    for (float v : {s.GetwsDailyGreywaterUse(), s.GetwsDailyTreatedWaterUse(), s.GetwsDailyRainWaterUse(),
                    s.GetwsDailyBoreWaterUse(), s.GetwsDailyPotableWaterUse(), s.GetAnnualPotableWaterUse(),
                    s.GetAnnualBoreWaterUse(), s.GetAnnualRainWaterUse()})
        f.values.push_back(v);
    if (potableFirst) f.values.erase(f.values.begin());
    return f;
}

// 1461 days are four years including a leap day. Two equal systems are asked in different orders
// and must agree exactly.
TEST_F(WaterBalanceTest, FiguresDoNotDependOnTheOrderOfTheQuestions) {
    Rain(1461, {{5, 12}, {40, 30}, {200, 8}, {700, 25}, {1300, 40}});
    auto a = TWaterSystem::make(nullptr, true);
    auto b = TWaterSystem::make(nullptr, true);
    BuildFullSystem(*a, 0.5f);
    BuildFullSystem(*b, 0.5f);
    const Figures potableFirst = Ask(*a, true), cascade = Ask(*b, false);
    EXPECT_EQ(potableFirst, cascade);
    EXPECT_GT(cascade.values[0], 0);  // the greywater supplies
    EXPECT_GT(cascade.values[2], 0);  // the tank supplies

    // An edit of the diversion, then the mains asked first: its figures are those of a system
    // built that way, not of the diversion's stale results.
    static_cast<TWatGreywaterDiversion*>(a->FindWaterByType(wawGreywaterDiversion))->grDiurnalUsePatternCoefficient = 0.1f;
    // Needed after the direct change of a field: it marks the sources so that their earlier
    // results are not used again.
    a->SetSourcesRecalculate();
    auto c = TWaterSystem::make(nullptr, true);
    BuildFullSystem(*c, 0.1f);
    EXPECT_EQ(Ask(*a, true), Ask(*c, false));
    // Shows that the change reached the figures. Without this check, a comparison could not tell
    // whether the share matters at all.
    EXPECT_NE(Ask(*a, false), cascade);
}

// Asks one system, then another with a larger share, then the first again. Results kept in shared
// state would make the repeated answer follow the second system.
TEST_F(WaterBalanceTest, EachSystemKeepsItsOwnFigures) {
    auto a = TWaterSystem::make(nullptr, true);
    auto b = TWaterSystem::make(nullptr, true);
    BuildFullSystem(*a, 0.2f);
    BuildFullSystem(*b, 0.6f);
    Seasons greyA{}, greyB{}, again{};
    a->GetwsGreywaterUse(greyA);
    b->GetwsGreywaterUse(greyB);
    a->GetwsGreywaterUse(again);
    EXPECT_EQ(greyA, again);
    EXPECT_LT(greyA[0], greyB[0]);
    const auto* diversion = static_cast<TWatGreywaterDiversion*>(a->FindWaterByType(wawGreywaterDiversion));
    // The array kept in the diversion must be the one that the system's own question returned.
    EXPECT_EQ(diversion->gGreywaterSeasonalConsumption, greyA);
}

// First makes sure that greywater and bore do supply something, so that the zeros at the end come
// from removing the fixtures and not from a system that never worked.
TEST_F(WaterBalanceTest, SourcesOfASystemWithoutFixturesShowNothing) {
    Bath(100, {"wawsBore", "wawsPotable"}, wawdGreywater);
    Toilet(30, {"wawsGreywater", "wawsPotable"});
    Source<TWatGreywaterDiversion>(wawGreywaterDiversion)->grDiurnalUsePatternCoefficient = 1;
    Source<TWatWaterBore>(wawBore)->brWaterPump = 10;
    EXPECT_GT(system->GetwsDailyGreywaterUse(), 0);
    EXPECT_GT(system->GetwsDailyBoreWaterUse(), 0);
    // Backwards, because deleting an entry moves the following ones down.
    for (int i = system->Waters->GetCount() - 1; i >= 0; --i)
        if (IsFixture(system->Waters->GetItem(i)->waWaterType)) system->Waters->Delete(i);
    // The sources still hold the results from before the deletion and must be marked to drop them.
    system->SetSourcesRecalculate();
    EXPECT_EQ(system->GetwsDailyGreywaterUse(), 0.0f);
    EXPECT_EQ(system->GetwsDailyBoreWaterUse(), 0.0f);
    Seasons potable{};
    system->GetwsPotablewaterUse(potable);
    EXPECT_EQ(potable, Seasons{});
    EXPECT_EQ(system->GetwsDailyPotableWaterUse(), 0.0f);
    EXPECT_EQ(system->GetAnnualGreywaterUse(), 0.0f);
}

TEST_F(WaterBalanceTest, DebugListsGoUnderTheProgramFolder) {
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "water-debug-lists";
    // Files left by an earlier run would satisfy the existence checks below.
    std::filesystem::remove_all(folder);
    Program().ProgramDirectory = folder.string() + "/";
    auto s = TWaterSystem::make(nullptr, true);  // takes its folders from the program folder
    Rain(365, {{0, 10}});
    BuildFullSystem(*s, 0.5f);
    for (TBunObject* i : *s->Waters) {
        // Each entry is balanced before it writes, so that its lists hold results.
        static_cast<TWater*>(i)->GetwaWaterUse();
        static_cast<TWater*>(i)->WriteDebugLists();
    }
    const std::filesystem::path debug = folder / "debug";
    // The numbers in the file names fit the length of the lists for this rainfall: four seasons,
    // 365 days, one year.
    EXPECT_TRUE(std::filesystem::exists(debug / "greywater" / "GreywaterDemandList 4.csv"));
    EXPECT_TRUE(std::filesystem::exists(debug / "rainwater" / "RainwaterConsumptionList 365.csv"));
    EXPECT_TRUE(std::filesystem::exists(debug / "stormwater" / "StormwaterDaysInTimeseries 1.csv"));
    EXPECT_TRUE(std::filesystem::exists(debug / "potablewater" / "FpoAnnualDemandList 1.csv"));
    std::ifstream in(debug / "treatedwater" / "TreatedWaterDemandList 4.csv");
    std::string line;
    int lines = 0;
    while (std::getline(in, line)) {
        // Values are written with a decimal point, whole numbers included.
        EXPECT_NE(line.find('.'), std::string::npos);
        ++lines;
    }
    EXPECT_EQ(lines, 4);
    std::filesystem::remove_all(folder);
}

// The shipped tables and ten years of a shipped rainfall file.
class ShippedBalanceTest : public ::testing::Test {
protected:
    // The order matters: the reset clears earlier state, the configuration is loaded before the
    // water library, and the rainfall path is built from the directory held in Program() at that
    // point.
    void SetUp() override {
        ResetProgram();
        ScopedRecordingUI ui;
        InitializeConfiguration(ZOR_PROGRAM_DIR);
        LoadWaterLibrary();
        ReadRainfallFile(Program().RainfallDirectory + "RAINFL01.DAT");
    }
    void TearDown() override { ResetProgram(); }
};

// 3652 days are ten years with two leap days. Over this whole span the water from the roof must
// equal what left the tank plus what is still in it at the end.
TEST_F(ShippedBalanceTest, TheTankAndTheSourcesConserveWater) {
    ASSERT_EQ(RainfallSeries().size(), 3652u);
    auto s = TWaterSystem::make(nullptr, true);
    BuildFullSystem(*s, 0.5f);
    const auto* tank = static_cast<TWatRainwaterTank*>(s->FindWaterByType(wawRainwaterTank));
    tank->GetwaWaterUse();
    const auto sum = [&](TWatRainwaterTank::DailyKind k) {
        const auto& v = tank->DailySeries(k);
        return std::accumulate(v.begin(), v.end(), 0.0);
    };
    const auto& rain = RainfallSeries();
    // Roof water in litres: runoff coefficient times 60 percent of 150 square metres times the
    // total rainfall in millimetres.
    const double roof = tank->GetraRunoffCoefficientRoof() * 0.6 * 150 * std::accumulate(rain.begin(), rain.end(), 0.0);
    const double out = sum(TWatRainwaterTank::FirstFlush) + sum(TWatRainwaterTank::Consumption) +
                       sum(TWatRainwaterTank::Overflow) + tank->DailySeries(TWatRainwaterTank::Stored).back();
    // Compared as a ratio, because rounding in the float series adds up over thousands of days and
    // the totals are large.
    EXPECT_NEAR(out / roof, 1.0, 1e-4);
    EXPECT_EQ(tank->YearlySeries(TWatRainwaterTank::YearConsumption).size(), 10u);

    const auto* treatment = static_cast<TWatOnsiteTreatmentSystem*>(s->FindWaterByType(wawOnsiteTreatmentSystem));
    Seasons used{};
    treatment->GetSeasonalWaterUse(used);
    double previous = 0;
    for (std::size_t q = 0; q < 4; ++q) {
        // The seasonal rule of the treatment store again, now with the real inflow: inflow and
        // carried store equal use, new store and overflow.
        EXPECT_NEAR(treatment->GettrInflow() + previous,
                    double(used[q]) + treatment->SeasonalStored[q] + treatment->SeasonalOverflow[q], 1e-3);
        previous = treatment->SeasonalStored[q];
    }

    // Every fixture lists every source: the sources together meet the whole demand of each season.
    Seasons demand{}, grey{}, treated{}, rainwater{}, bore{}, potable{};
    // This balance closes because the mains take whatever the other four sources leave. A fixture
    // without the mains in its list could leave part of its demand unmet.
    s->GetwsWaterDemand(demand);
    s->GetwsGreywaterUse(grey);
    s->GetwsTreatedwaterUse(treated);
    s->GetwsRainwaterUse(rainwater);
    s->GetwsBorewaterUse(bore);
    s->GetwsPotablewaterUse(potable);
    for (std::size_t q = 0; q < 4; ++q)
        EXPECT_NEAR(double(grey[q]) + treated[q] + rainwater[q] + bore[q] + potable[q], demand[q], demand[q] * 1e-4)
            << "season " << q;
    const double daily = s->GetwsDailyGreywaterUse() + s->GetwsDailyTreatedWaterUse() + s->GetwsDailyRainWaterUse() +
                         s->GetwsDailyBoreWaterUse() + s->GetwsDailyPotableWaterUse();
    // The daily figures are unweighted means over the four seasons, so their sum is compared with
    // the plain mean of the seasonal demand.
    EXPECT_NEAR(daily, (double(demand[0]) + demand[1] + demand[2] + demand[3]) / 4, 1e-2);
}

// Asks the questions that the reports need on one full system. Where a figure can be had in two
// ways, both are compared; elsewhere the sign or a bound is checked.
TEST_F(ShippedBalanceTest, EveryOperationTheReportsCallAnswers) {
    auto s = TWaterSystem::make(nullptr, true);
    BuildFullSystem(*s, 0.5f);
    s->Stormwater()->stAreaPaving = 40;
    // Together with the 60 percent that BuildFullSystem sends to the tank, this accounts for the
    // whole house roof.
    s->Stormwater()->stPercentDirectToDrainageHouseRoof = 40;
    const auto* grey = static_cast<TWatGreywaterDiversion*>(s->FindWaterByType(wawGreywaterDiversion));
    const auto* treated = static_cast<TWatOnsiteTreatmentSystem*>(s->FindWaterByType(wawOnsiteTreatmentSystem));
    const auto* tank = static_cast<TWatRainwaterTank*>(s->FindWaterByType(wawRainwaterTank));
    const auto* bore = static_cast<TWatWaterBore*>(s->FindWaterByType(wawBore));
    const auto* potable = static_cast<TWatPotablewater*>(s->FindWaterByType(wawPotable));
    const TWatStormwater* storm = s->Stormwater();

    // The bath's leak of 120 L is the whole greywater inflow. The basin's water goes to the
    // on-site treatment, whose inflow is therefore above zero.
    EXPECT_FLOAT_EQ(grey->GetgrInflow(), 120);
    EXPECT_GT(treated->GettrInflow(), 0);
    // A source can deliver less than it is asked for but never more, so demand bounds use from
    // above for the four sources here.
    EXPECT_GE(grey->GetgrDailyDemand(), grey->GetwaWaterUse());
    EXPECT_GE(treated->GettrDailyDemand(), treated->GetwaWaterUse());
    EXPECT_GE(tank->GetraDailyDemand(), tank->GetwaWaterUse());
    EXPECT_GE(bore->GetbrDailyDemand(), bore->GetwaWaterUse());
    EXPECT_FLOAT_EQ(tank->GetraRunoffCoefficientRoof(), RunoffCoefficient("Shed Roof / House Roof"));
    EXPECT_GT(tank->GetraDailyFirstFlush() + tank->GetraDailyOverflow(), 0);
    EXPECT_NEAR(potable->GetpoAnnualDemand(), s->GetAnnualPotableWaterUse(), 1e-3);

    // The seasonal arrays the reports print are the sources' own results.
    Seasons v{};
    s->GetwsRainwaterUse(v);
    // Exact equality: the system's answer must be the source's stored array itself, not a figure
    // worked out separately.
    EXPECT_EQ(v, tank->gRainwaterSeasonalConsumption);
    s->GetwsBorewaterUse(v);
    EXPECT_EQ(v, bore->gBoreSeasonalConsumption);
    s->GetwsPotablewaterUse(v);
    EXPECT_EQ(v, potable->gPotableSeasonalDemand);
    s->GetwsTreatedwaterUse(v);
    EXPECT_EQ(v, treated->gTreatedSeasonalConsumption);
    const Seasons& r = tank->gRainwaterSeasonalConsumption;
    EXPECT_NEAR(s->GetwsDailyRainWaterUse(), (double(r[0]) + r[1] + r[2] + r[3]) / 4, 1e-4);
    // Daily litres by season times the days of that season, 90, 91, 92 and 91.
    EXPECT_NEAR(s->GetAnnualGreywaterUse(),
                grey->gGreywaterSeasonalConsumption[0] * 90.0 + grey->gGreywaterSeasonalConsumption[1] * 91.0 +
                    grey->gGreywaterSeasonalConsumption[2] * 92.0 + grey->gGreywaterSeasonalConsumption[3] * 91.0,
                1e-1);
    EXPECT_GT(s->GetAnnualTreatedWaterUse(), 0);
    EXPECT_EQ(s->GetwsWaterUsageStarRating(), 0.0f);

    EXPECT_GT(storm->GetwaWaterUse(), 0);
    const auto& rain = RainfallSeries();
    EXPECT_NEAR(storm->GetstRainfallAnnual(), std::accumulate(rain.begin(), rain.end(), 0.0) / 10, 1e-1);
    EXPECT_EQ(storm->GetstPercentDirectToTankHouseRoof(), 60);
    EXPECT_EQ(storm->GetstPercentDirectToTankShedRoof(), 0);
    // No lawn is added to the full system, so this area stays zero while garden and car wash count
    // below.
    EXPECT_EQ(storm->GetstAreaLawn(), 0.0f);
    EXPECT_GT(storm->GetstVolumeUsedGarden(), 0);
    EXPECT_GT(storm->GetstVolumeUsedCarwash(), 0);
    EXPECT_FLOAT_EQ(storm->GetstVolumeRainwaterFirstflush(), tank->GetraDailyFirstFlush());
    EXPECT_FLOAT_EQ(storm->GetstVolumeRainwaterTankOverflow(), tank->GetraDailyOverflow());
    // The car wash has no row of its own in the table and uses the coefficient of concrete.
    EXPECT_FLOAT_EQ(storm->GetstRunoffCoefficientCarwash(), storm->GetstRunoffCoefficientConcrete());
    for (float c : {storm->GetstRunoffCoefficientBricksTiles(), storm->GetstRunoffCoefficientPaving(),
                    storm->GetstRunoffCoefficientGravel(), storm->GetstRunoffCoefficientLawn(),
                    storm->GetstRunoffCoefficientGarden(), storm->GetstRunoffCoefficientFirstFlush(),
                    storm->GetstRunoffCoefficientRoof()})
        EXPECT_GT(c, 0);
    // Each yearly entry is already a daily average for its year, so the overall figure is their
    // plain mean over the ten years.
    EXPECT_NEAR(storm->GetwaWaterUse(),
                std::accumulate(storm->YearlyRunoff().begin(), storm->YearlyRunoff().end(), 0.0) / 10, 1e-3);
}

}  // namespace
