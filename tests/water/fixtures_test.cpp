// The fixtures' daily use, their cold and hot parts and the gardens' seasons.
#include <gtest/gtest.h>

#include <functional>

#include "config/globals.h"
#include "water/watersystem.h"
#include "watertestdata.h"

using namespace zor;

namespace {

// Daily water use is worked out for single fixtures and compared with sums written out by hand.
// Each test starts from a reset program with the small tables installed, because rates, volumes
// and hot shares are looked up there. Most fixtures are added to a water system, whose occupants
// scale the use of showers, baths, basins and toilets; others are made alone to show what they do
// without one. A test sets the fields it needs, then asks for the total, the cold and hot parts or
// a season's use. The remaining tests cover unit conversion and reading back from a stream.
class FixturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgram();
        zortest::InstallSmallTables();
    }
    // Resetting afterwards too keeps the installed tables and settings from reaching tests that
    // run later in the same process.
    void TearDown() override { ResetProgram(); }
};

// Adds a fixture by its type code and returns it as its own class. The cast is unchecked, so T
// must be the class that belongs to the code; a wrong pair compiles and then behaves
// unpredictably.
template <class T>
T& Add(TWaterSystem& s, int type) {
    return *static_cast<T*>(s.AddWater(type));
}

// Expected values are left as formulas so that each term can be followed. A week counts 7 days, a
// month 30.44 and a year 365.25.
TEST_F(FixturesTest, DailyUseOfEachFixture) {
    const struct {
        const char* name;
        std::function<float(TWaterSystem&)> use;
        double expected;
    } cases[] = {
        {"new dishwasher", [](TWaterSystem& s) { return Add<TWatDishwasher>(s, wawDishwasher).GetwaWaterUse(); },
         (1 * 13 + 5) * 4 / 7.0},
        {"kitchen sink",
         [](TWaterSystem& s) {
             auto& k = Add<TWatKitchenSinkTap>(s, wawKitchenSink);
             // The fill adds 10 a day to 4.5 of rinsing, which makes the 14.5 expected.
             k.kiFilledVolume = 10;
             return k.GetwaWaterUse();
         },
         14.5},
        {"kitchen sink rinsing weekly",
         [](TWaterSystem& s) {
             auto& k = Add<TWatKitchenSinkTap>(s, wawKitchenSink);
             k.kiFilledVolume = 10;
             // Only the rinsing term changes with this unit: 4.5 / 7 + 10 is about 10.64, while
             // the fill stays daily.
             k.kiFrequencyOfRinsingUnit = wafuWeek;
             return k.GetwaWaterUse();
         },
         4.5 / 7 + 10},
        {"clothes washer",
         [](TWaterSystem& s) {
             auto& c = Add<TWatClothesWasher>(s, wawClothesWasher);
             c.clRinseCycleFactor = 1;
             return c.GetwaWaterUse();
         },
         7 * 10 * 4 / 7.0},
        {"laundry tub",
         [](TWaterSystem& s) {
             auto& l = Add<TWatLaundryTubTap>(s, wawLaundryTub);
             // The three terms have different periods: tap use is weekly (90 / 7), tub fills are
             // monthly (160 / 30.44) and the leak is already daily, about 19.11 together.
             l.laDurationOfTapUse = 10;
             l.laFrequencyOfTubUse = 4;
             l.laFilledVolume = 40;
             l.laLeakingTapRate = 1;
             return l.GetwaWaterUse();
         },
         9 * 10 / 7.0 + 4 * 40 / 30.44 + 1},
        {"shower, two occupants",
         [](TWaterSystem& s) {
             s.AddOccupant();
             s.AddOccupant();
             return Add<TWatShower>(s, wawShower).GetwaWaterUse();
         },
         2 * 9 * 6 * 7.1 / 7},
        {"bath, monthly fill",
         [](TWaterSystem& s) {
             s.AddOccupant();
             auto& b = Add<TWatBath>(s, wawBath);
             b.baVolumePerUse = 120;
             return b.GetwaWaterUse();
         },
         120 / 30.44},
        {"bath, yearly fill",
         [](TWaterSystem& s) {
             s.AddOccupant();
             auto& b = Add<TWatBath>(s, wawBath);
             b.baVolumePerUse = 120;
             // The fill frequency belongs to the occupant's own bath entry, not to the bath. A
             // yearly fill is first divided by 12 and then by 30.44, so 120 becomes about 0.33 a
             // day.
             static_cast<TWatOccupantBath*>(s.OccupantWaters->GetItem(0))->obFillFrequencyUnit = wafuYear;
             return b.GetwaWaterUse();
         },
         120 / 12.0 / 30.44},
        {"indoor spa", [](TWaterSystem& s) { return Add<TWatIndoorSpa>(s, wawIndoorSpa).GetwaWaterUse(); },
         4 * 275 / 30.44},
        {"bathroom basin",
         [](TWaterSystem& s) {
             s.AddOccupant();
             auto& b = Add<TWatBathroomBasin>(s, wawBathroomBasin);
             b.baFilledVolume = 2;
             // The leak is added as it stands, after the tap term of 11.25 and the fill term of 6
             // / 7.
             b.baLeakingTapRate = 0.5f;
             return b.GetwaWaterUse();
         },
         9 * 5 * 15 / 60.0 + 3 * 2 / 7.0 + 0.5},
        {"dual-flush toilet, two occupants, silent leak",
         [](TWaterSystem& s) {
             s.AddOccupant();
             s.AddOccupant();
             auto& t = Add<TWatToilet>(s, wawToilet);
             // The leak counts once per toilet, not per occupant: 2 * 15 of flushing plus 20 gives
             // 50.
             t.toCisternLeak = waclNoNoise;
             return t.GetwaWaterUse();
         },
         2 * (6 * 1 + 3 * 3) + 20},
        {"single-flush toilet",
         [](TWaterSystem& s) {
             s.AddOccupant();
             auto& t = Add<TWatToilet>(s, wawToilet);
             t.toToiletType = wattSingle;
             return t.GetwaWaterUse();
         },
         6},
        {"composting toilet, noisy leak",
         [](TWaterSystem& s) {
             s.AddOccupant();
             auto& t = Add<TWatToilet>(s, wawToilet);
             // A composting toilet uses no flush water even with an occupant, so the 100 expected
             // is the noisy leak alone.
             t.toToiletType = wattComposting;
             t.toCisternLeak = waclNoise;
             return t.GetwaWaterUse();
         },
         100},
        {"toilet of a rating without star row",
         [](TWaterSystem& s) {
             s.AddOccupant();
             auto& t = Add<TWatToilet>(s, wawToilet);
             // A rating the star table lacks gives a use of 0 instead of an error.
             t.toEfficiencyRating = "9 star";
             return t.GetwaWaterUse();
         },
         0},
        {"refrigerative air conditioner",
         [](TWaterSystem& s) {
             auto& a = Add<TWatAirConditioner>(s, wawAirCon);
             a.aiBleedRate = 2;
             a.aiNumberOfSystems = 1;
             return a.GetwaWaterUse();
         },
         2 * 1 * 9.7 * 30 / 365.25},
        {"evaporative air conditioner with bleed",
         [](TWaterSystem& s) {
             auto& a = Add<TWatAirConditioner>(s, wawAirCon);
             // The evaporative cycle adds its own 25 to the bleed rate before the number of
             // systems multiplies both: 27 * 2 * 9.7 * 30 is 15714 a year, about 43 a day. The
             // refrigerative case above has the bleed alone.
             a.aiAirConCycle = waacEvaporative;
             a.aiBleedRate = 2;
             a.aiNumberOfSystems = 2;
             return a.GetwaWaterUse();
         },
         (25 + 2) * 2 * 9.7 * 30 / 365.25},
        {"swimming pool",
         [](TWaterSystem& s) {
             auto& p = Add<TWatSwimmingPool>(s, wawSwimmingPool);
             p.swAverageDepth = 1.5f;
             p.swSurfaceArea = 32;
             p.swFrequencyOfToppingUp = 12;
             // A top-up is a fraction of the full volume. The pool holds 1.5 * 1000 * 32 = 48000,
             // and twelve top-ups of 0.05 plus one filling make 1.6 volumes a year, about 210 a
             // day.
             p.swNominalTopUp = 0.05f;
             p.swFrequencyOfFilling = 1;
             return p.GetwaWaterUse();
         },
         1.5 * 1000 * 32 * (12 * 0.05 + 1) / 365.25},
        {"water feature topped up monthly",
         [](TWaterSystem& s) {
             auto& f = Add<TWatWaterFeature>(s, wawWaterFeature);
             f.feAverageDepth = 0.5f;
             f.feArea = 2;
             f.feFrequencyOfToppingUp = 1;
             // One top-up a month counts as 12 a year, so 1000 * 1.2 is spread over 365.25 days.
             f.feFrequencyOfToppingUpUnit = wafuMonth;
             f.feNominalTopUp = 0.1f;
             return f.GetwaWaterUse();
         },
         0.5 * 1000 * 2 * (12 * 0.1) / 365.25},
        {"garden every third day in winter",
         [](TWaterSystem& s) {
             auto& g = Add<TWatGarden>(s, wawGarden);
             g.gaApplicationRate = 12;
             // Index 2 is winter. Every third day gives 12 * 10 / 3 = 40 there, the mean over four
             // seasons is 10, and the leak comes on top unaveraged, making 11.
             g.gaFrequencyOfWatering[2] = wagfEvery3;
             g.gaDurationOrBucketOfWatering[2] = 10;
             g.gaLeakingTapRate = 1;
             return g.GetwaWaterUse();
         },
         40 / 4.0 + 1},
        {"car wash by hose",
         [](TWaterSystem& s) {
             auto& c = Add<TWatCarWash>(s, wawCarWash);
             c.caMethodOfWash = wacwHose;
             // The large bucket figures would show up in the result if washing by hose did not
             // ignore them.
             c.caBucketVolume = 99;
             c.caNumberOfBucketUse = 99;
             return c.GetwaWaterUse();
         },
         3 * 10 * 10 / 30.44},
        {"car wash by bucket, weekly",
         [](TWaterSystem& s) {
             auto& c = Add<TWatCarWash>(s, wawCarWash);
             c.caFrequencyOfWashUnit = wafuWeek;
             return c.GetwaWaterUse();
         },
         3 * 30.44 / 7 * 10 * 3 / 30.44},
    };
    for (const auto& c : cases) {
        // A new system for each case keeps the occupants and fixtures of one from adding to the
        // next.
        const auto system = TWaterSystem::make(nullptr, true);
        // The tolerance is relative above 1 and a flat 1e-4 below it, so small results such as the
        // yearly bath are not held to more than float arithmetic gives.
        EXPECT_NEAR(c.use(*system), c.expected, 1e-4 * std::max(1.0, c.expected)) << c.name;
    }
}

// One system holds all the fixtures, so the two occupants apply to the shower, bath and basin
// together. Fixtures with a single hot share are checked against it as well.
TEST_F(FixturesTest, ColdAndHotPartsAddUpToTheUse) {
    const auto s = TWaterSystem::make(nullptr, true);
    s->AddOccupant();
    s->AddOccupant();
    auto& dish = Add<TWatDishwasher>(*s, wawDishwasher);
    auto& sink = Add<TWatKitchenSinkTap>(*s, wawKitchenSink);
    sink.kiFilledVolume = 10;
    sink.kiLeakingTapRate = 2;
    sink.kiFrequencyOfRinsingUnit = wafuWeek;
    auto& washer = Add<TWatClothesWasher>(*s, wawClothesWasher);
    washer.clRinseCycleFactor = 1;
    auto& tub = Add<TWatLaundryTubTap>(*s, wawLaundryTub);
    tub.laDurationOfTapUse = 20;
    tub.laFrequencyOfTubUse = 2;
    tub.laFilledVolume = 30;
    auto& shower = Add<TWatShower>(*s, wawShower);
    auto& bath = Add<TWatBath>(*s, wawBath);
    bath.baVolumePerUse = 100;
    auto& spa = Add<TWatIndoorSpa>(*s, wawIndoorSpa);
    auto& basin = Add<TWatBathroomBasin>(*s, wawBathroomBasin);
    basin.baFilledVolume = 3;
    basin.baLeakingTapRate = 1;
    const struct {
        const char* name;
        float use, cold, hot, share;  // share: the hot part's expected share, < 0 when mixed
    } cases[] = {
        {"dishwasher", dish.GetwaWaterUse(), dish.GetdiColdWaterUse(), dish.GetdiHotWaterUse(), 0.4f},
        {"kitchen sink", sink.GetwaWaterUse(), sink.GetkiColdWaterUse(), sink.GetkiHotWaterUse(), -1},
        {"clothes washer", washer.GetwaWaterUse(), washer.GetclColdWaterUse(), washer.GetclHotWaterUse(), 0.3f},
        {"laundry tub", tub.GetwaWaterUse(), tub.GetlaColdWaterUse(), tub.GetlaHotWaterUse(), -1},
        {"shower", shower.GetwaWaterUse(), shower.GetshColdWaterUse(), shower.GetshHotWaterUse(), 0.55f},
        {"bath", bath.GetwaWaterUse(), bath.GetbaColdWaterUse(), bath.GetbaHotWaterUse(), 0.7f},
        {"spa", spa.GetwaWaterUse(), spa.GetinColdWaterUse(), spa.GetinHotWaterUse(), 0.7f},
        {"basin", basin.GetwaWaterUse(), basin.GetbaColdWaterUse(), basin.GetbaHotWaterUse(), -1},
    };
    for (const auto& c : cases) {
        // A use of zero would let the sums below agree trivially, so it has to be ruled out first.
        EXPECT_GT(c.use, 0) << c.name;
        EXPECT_NEAR(c.cold + c.hot, c.use, 1e-4 * c.use) << c.name;
        if (c.share >= 0) {
            EXPECT_NEAR(c.hot, c.use * c.share, 1e-4 * c.use) << c.name;
        }
    }
    // The sink's terms each take their own share: rinsing and leak 50 %, fills 60 %.
    const double rinse = 9 * 30 / 60.0 / 7, fill = 10.0, leak = 2;
    // The hot part is about 0.32 + 6 + 1 = 7.32 of a total near 12.64. One share for everything
    // would give 6.32 at 50 % or 7.59 at 60 %, so the terms must be split separately.
    EXPECT_NEAR(sink.GetkiHotWaterUse(), rinse * 0.5 + fill * 0.6 + leak * 0.5, 1e-4);
}

// Leaks are set on purpose: inside a system a toilet's leak is added to its flushing, but without
// one the whole use is 0, leak included.
TEST_F(FixturesTest, OccupantFixturesOutsideASystemUseNothing) {
    auto shower = TWatShower::make(nullptr, true);
    shower->shLeakingRoseRate = 5;
    EXPECT_EQ(shower->GetwaWaterUse(), 0.0f);
    auto toilet = TWatToilet::make(nullptr, true);
    toilet->toCisternLeak = waclNoise;
    EXPECT_EQ(toilet->GetwaWaterUse(), 0.0f);
}

TEST_F(FixturesTest, GardensGiveOneUsePerSeasonWithoutTheirLeak) {
    auto g = TWatGarden::make(nullptr, true);
    g->gaApplicationRate = 12;
    g->gaLeakingTapRate = 3;
    // Both lists run summer, autumn, winter, spring, and an entry in one goes with the same
    // position in the other.
    g->gaFrequencyOfWatering = {wagf2, wagfWeekly, wagfEvery3, wagf3Weekly};
    g->gaDurationOrBucketOfWatering = {5, 10, 10, 7};
    EXPECT_NEAR(g->GetgaColdWaterUseSummer(), 2 * 12 * 5, 1e-4);
    EXPECT_NEAR(g->GetgaColdWaterUseAutumn(), 12 * 10 / 7.0, 1e-4);
    EXPECT_NEAR(g->GetgaColdWaterUseWinter(), 40, 1e-4);
    EXPECT_NEAR(g->GetgaColdWaterUseSpring(), 3 * 12 * 7 / 7.0, 1e-4);
    // The seasons are averaged, not summed: (120 + 17.14 + 40 + 36) / 4 is about 53.29, and the
    // leak of 3 is added once.
    EXPECT_NEAR(g->GetwaWaterUse(), (120 + 120 / 7.0 + 40 + 36) / 4 + 3, 1e-4);
}

TEST_F(FixturesTest, PeriodConversions) {
    // The factor turns a count per first unit into a count per second one: once a year is 1 /
    // 365.25 times a day, and once a day is 30.44 times a month.
    EXPECT_DOUBLE_EQ(TWater::UseUnitFactor(wafuYear, wafuDay), 1 / 365.25);
    EXPECT_DOUBLE_EQ(TWater::UseUnitFactor(wafuDay, wafuMonth), 30.44);
    EXPECT_DOUBLE_EQ(TWater::UseUnitFactor(wafuMonth, wafuYear), 12);
    EXPECT_DOUBLE_EQ(TWater::UseUnitFactor(wafuWeek, wafuWeek), 1);
    EXPECT_EQ(TWater::UseUnitFromName("month"), wafuMonth);
    // An unknown unit name falls back to the week.
    EXPECT_EQ(TWater::UseUnitFromName("fortnight"), wafuWeek);
}

TEST_F(FixturesTest, ASpaReadFromAStreamRefillsItsVolume) {
    auto spa = TWatIndoorSpa::make(nullptr, true);
    spa->SetinVolumeType(wassLarge);
    MemoryStream s;
    spa->WriteToStream(s, true);
    // Writing leaves the position at the end, so reading needs the rewind.
    s.Rewind();
    auto read = TWatIndoorSpa::make(nullptr, false);
    read->ReadFromStream(s, true);
    // 350 is the large size's volume. The default spa in the daily use cases works with 275, so a
    // volume left at that default would fail here.
    EXPECT_EQ(read->inVolumeFill, 350.0f);
}

}  // namespace
