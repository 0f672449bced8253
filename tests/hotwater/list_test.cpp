// The hot-water systems of a design variation: the reference system, the totals, the star rating,
// the data check, and the systems' stream.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "config/globals.h"
#include "goldentext.h"
#include "hotwater/hotwatermodule.h"
#include "hotwater/hotwaters.h"
#include "platform/clock.h"
#include "platform/userinterface.h"
#include "hotwatertestdata.h"

using namespace zor;
using namespace zortest;

namespace {

// Fixture that gives each test a fresh program context with the small tables, a project and an
// empty list of systems. The list is built on the project's current variation, so the project must
// exist before the list and outlive it.
class HotwaterList : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes first, because the tables and factors installed below live in the
        // program context. The clock is fixed so that results don't depend on the day of the run.
        ResetProgram();
        SetUserInterface(&ui);
        Clock::setFixed({2023, 6, 15, 12, 0, 0, 0});
        InstallSmallHotwaterTables();
        InstallSmallCO2Factors();
        project = SmallProject();
        list = THotwaters::make(project->Current(), true);
    }
    // Takes things down in reverse: the list before the project it was built on, and the user
    // interface is unhooked while the recording object still exists.
    void TearDown() override {
        list.reset();
        project.reset();
        SetUserInterface(nullptr);
        ResetProgram();
    }

    RecordingUserInterface ui;
    std::unique_ptr<TProject> project;
    std::unique_ptr<THotwaters> list;
};

// Two hex digits per byte, sixteen bytes to a line, with no trailing space. The last byte also
// ends its line, so 18 bytes give a line of 16 and a line of 2, and an empty stream gives an empty
// string.
std::string Hex(const MemoryStream& s) {
    std::string text;
    char buf[4];
    for (std::size_t i = 0; i < s.Size(); ++i) {
        std::snprintf(buf, sizeof buf, "%02x", s.Bytes()[i]);
        text += buf;
        text += (i % 16 == 15 || i + 1 == s.Size()) ? '\n' : ' ';
    }
    return text;
}

// The expected stars agree with 4 - ln(E/R) / (2 ln c), rounded down to a half star and held
// between 0 and 10. With c = 1.16, a ratio of 0.5 gives 6.33 and so 6, a ratio of 2 gives 1.67 and
// so 1.5, and a ratio of 0.1 gives 11.8, cut to 10.
TEST(HotwaterStarRating, HalfStarsAgainstTheReferenceEmissions) {
    const struct {
        double ratio;  // E / R
        float stars;
    } cases[] = {{1, 4}, {0.5, 6}, {2, 1.5f}, {0.7, 5}, {0.1, 10}, {10, 0}};
    // Half stars are exact in a float, so plain equality is enough.
    for (const auto& c : cases)
        EXPECT_EQ(HotwaterStarRating(static_cast<float>(1000 * c.ratio), 1000, 1.16f), c.stars) << c.ratio;
}

// Emissions of zero or less win over the other conditions: 0 against a reference of 0 with
// coefficient 0.5 still gives 10. After that, a coefficient of at most 1 or a reference of at most
// 0 gives 0. A coefficient just above 1 is valid but so steep that the rating runs to one end of
// the scale.
TEST(HotwaterStarRating, RatingsWithoutMeaningGiveNoStars) {
    const struct {
        float E, R, c, stars;
    } cases[] = {
        {0, 1000, 1.16f, 10},   {-5, 1000, 1.16f, 10}, {0, 0, 0.5f, 10},   // no emissions
        {500, 1000, 1.0f, 0},   {500, 1000, 0.8f, 0},  {500, 1000, 0, 0},  // coefficient at most 1
        {2000, 1000, -2, 0},    {500, 0, 1.16f, 0},    {500, -10, 1.16f, 0},
        {500, 1000, 1.01f, 10}, {2000, 1000, 1.01f, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HotwaterStarRating(c.E, c.R, c.c), c.stars) << c.E << " " << c.R << " " << c.c;
}

TEST_F(HotwaterList, TheReferenceSystemAndTheCoefficient) {
    const THotwater& r = list->ReferenceSystem();
    EXPECT_EQ(r.Owner(), list.get());
    // The list owns the reference system but doesn't count it among its systems, so it stays out
    // of the totals.
    EXPECT_EQ(list->GetCount(), 0);
    EXPECT_EQ(r.hwSystemNumber, 0);
    EXPECT_EQ(r.hwGasSource, hwgsLPG);
    EXPECT_FLOAT_EQ(r.hwConversionEfficiency, 0.75f);
    EXPECT_FLOAT_EQ(r.GethwDailyMaintenanceRateCalc(), 0.972f * 24);
    EXPECT_TRUE(r.hwHasHotwaterShower);
    EXPECT_FALSE(r.hwHasHotwaterBath);
    EXPECT_EQ(r.hwYearOfManufacture, 2002);
    EXPECT_FLOAT_EQ(r.Shower->hwsFlowRate, 7.5f);
    // One occupant, shower 7.1 x 7.5 L, other water 22.5 L, gas storage at 75 % and 23.328 MJ a day.
    const double q = (7.1 * 7.5 * 25 + 22.5 * 45) * 0.0042;
    const double pipe = 10 * 0.0042 * 40 * 3;
    // The small tables hold the same values in every month, so the year is 365 equal days. Here q
    // is 9.844 MJ and pipe 5.04 MJ; divided by 1000 x 0.75 they give 0.01985 GJ, and maintenance
    // adds 0.02333 GJ, about 15.76 GJ a year.
    const double annual = 365 * ((q + pipe) / (1000 * 0.75) + 23.328 / 1000);
    EXPECT_NEAR(r.GethwAnnualEnergyDemand(), annual, 1e-4);
    // Uses the NSW factors, 65 for LPG and 200 for electricity, since the client is in NSW;
    // another region would double them. The result is about 855 kg.
    EXPECT_NEAR(list->GethwTotalReferenceAnnualEmissions(), 0.81 * (annual * 65 + 0.432 * 365 * 200 / 1000), 1e-2);

    EXPECT_FLOAT_EQ(list->StarRatingCoefficient(), 1.16f);
    // A coefficient of exactly 1, which would give no stars, is stored as 1.01. Values below 1 are
    // kept as they are, and the rating then comes out as 0.
    for (auto [set, stored] : {std::pair{1.0f, 1.01f}, {1.3f, 1.3f}, {0.0f, 0.0f}, {-5.0f, -5.0f}}) {
        list->SetStarRatingCoefficient(set);
        EXPECT_EQ(list->StarRatingCoefficient(), stored) << set;
    }
}

// Zero emissions rate 10 even though the reference system has emissions of its own.
TEST_F(HotwaterList, AnEmptyListRatesTenWithTotalsOfZero) {
    EXPECT_EQ(list->GethwStarRating(), 10);
    for (float total : {list->GethwOccupants(), list->GethwDailyShowerTime(), list->GethwTotalDailyEnergyDemand(),
                        list->GethwTotalControlLosses(), list->GethwTotalNetEnergyDemand(),
                        list->GethwTotalAnnualEmissions(), list->GethwTotalSavings(), list->GethwTotalLosses()})
        EXPECT_EQ(total, 0);
}

TEST_F(HotwaterList, TotalsAddTheSystemsAndRateAgainstTheReference) {
    THotwater* gas = list->NewHotwater(true);
    gas->hwSystemNumber = 1;
    gas->hwHasHotwaterShower = true;
    THotwater* heatPump = list->NewHotwater(true);
    heatPump->hwSystemNumber = 2;
    heatPump->hwHeaterType = hwhtElecHeatPump;
    heatPump->hwHasHotwaterBath = true;
    // The variation has no zones; the occupants are 1 with these two systems and 0 for an empty
    // list.
    EXPECT_FLOAT_EQ(list->GethwOccupants(), 1);
    EXPECT_EQ(list->CountShowerSystems(), 1);
    EXPECT_EQ(list->CountBathSystems(), 1);
    EXPECT_FLOAT_EQ(list->GethwTotalDailyEnergyDemand(),
                    gas->GethwDailyEnergyDemand() + heatPump->GethwDailyEnergyDemand());
    EXPECT_FLOAT_EQ(list->GethwTotalControlLosses(), gas->GetAnnualControlLosses() + heatPump->GetAnnualControlLosses());
    // Energy is in GJ, and 1 GJ is about 277.8 kWh.
    EXPECT_FLOAT_EQ(list->GethwTotalControlLosseskWh(), list->GethwTotalControlLosses() * 277.8f);
    const float net = gas->GethwAnnualEnergyDemand() + heatPump->GethwAnnualEnergyDemand();
    EXPECT_FLOAT_EQ(list->GethwTotalNetEnergyDemand(), net);
    EXPECT_NEAR(list->GethwTotalNetEnergyDemandkWh(), net * 277.8, 1e-2);
    const float e = gas->GethwEmissions() + heatPump->GethwEmissions();
    EXPECT_FLOAT_EQ(list->GethwTotalAnnualEmissions(), e);
    EXPECT_EQ(list->GethwStarRating(), HotwaterStarRating(e, list->GethwTotalReferenceAnnualEmissions(), 1.16f));
    // Keeps the comparison above from passing merely because both sides are 0.
    EXPECT_GT(list->GethwStarRating(), 0);
    list->SetStarRatingCoefficient(0.5f);
    EXPECT_EQ(list->GethwStarRating(), 0);
}

// One system with a shower or a bath is enough for the whole list, and a list without systems
// isn't reported at all.
TEST_F(HotwaterList, TheDataCheckAsksForAShowerOrABath) {
    const std::string message = "Dwelling does not have a hotwater system that connects to the shower or bath!";
    const struct {
        const char* name;
        std::function<void(THotwaters&)> build;
        bool fails;
    } cases[] = {
        {"no system", [](THotwaters&) {}, false},
        {"neither shower nor bath", [](THotwaters& l) { l.NewHotwater(true); }, true},
        {"a bath", [](THotwaters& l) { l.NewHotwater(true)->hwHasHotwaterBath = true; }, false},
        {"a shower on the second",
         [](THotwaters& l) {
             l.NewHotwater(true);
             l.NewHotwater(true)->hwHasHotwaterShower = true;
         },
         false},
    };
    for (const auto& c : cases) {
        // The list and the messages both carry over from one case to the next, so each case starts
        // by clearing them.
        list->Clear();
        c.build(*list);
        Program().DataCheckMessages.clear();
        THotwaters::CheckShowerOrBath(list.get());
        EXPECT_EQ(Program().DataCheckMessages, c.fails ? std::vector<std::string>{message} : std::vector<std::string>{})
            << c.name;
    }
    // An absent list passes; so does any list while the module is off.
    Program().DataCheckMessages.clear();
    THotwaters::CheckShowerOrBath(nullptr);
    list->Clear();
    // This system has neither shower nor bath, so with the module on it would be reported; only
    // the flag keeps the check silent.
    list->NewHotwater(true);
    Program().UsingHotwater = false;
    THotwaters::CheckShowerOrBath(list.get());
    EXPECT_TRUE(Program().DataCheckMessages.empty());
    // Through the building model's hook once the module is installed.
    Program().UsingHotwater = true;
    InstallHotwaterModule();
    // The unqualified name calls the hook, not the static member used above. The list is
    // unchanged, so the one expected message shows that the call reached the check.
    CheckShowerOrBath(list.get());
    EXPECT_EQ(Program().DataCheckMessages, std::vector<std::string>{message});
}

TEST_F(HotwaterList, ASystemWithItsPartsReadsBackEqual) {
    THotwater* h = list->NewHotwater(true);
    h->hwSystemNumber = 2;
    h->hwHeaterType = hwhtSolidFuel;
    h->hwSolidFuelSource = hwssPellets;
    h->hwTankVolume = 215.5f;
    // The shower and solar flags must be set for those parts to be written; without them the
    // values set below would be lost.
    h->hwHasHotwaterShower = true;
    h->hwHasHotwaterSolar = true;
    h->hwIsSolidFuelBoosted = true;
    h->hwsDisplacedEnergyUnit = hweMJ;
    h->Shower->hwsIsWELSRated = true;
    h->Shower->hwsWELSRating = hws4Star;
    h->Shower->hwsSystemPressure = hwsHigh;
    h->Solar->hwsCollectorBearing = 330;
    h->Solar->hwsCollectorPlate = hwcpVacuumTube;
    h->Solar->hwsStorageVolume = 300;
    MemoryStream first;
    list->WriteToStream(first, true);
    // Writing leaves the position at the end, so the stream has to be rewound before it is read.
    first.Rewind();
    auto back = THotwaters::make(project->Current(), true);
    back->ReadFromStream(first, true);
    // Reading must use up exactly what was written; a field read but not written, or the reverse,
    // would shift everything after it.
    EXPECT_EQ(first.Position(), first.Size());
    ASSERT_EQ(back->GetCount(), 1);
    const THotwater& b = *back->GetHotwater(0);
    EXPECT_EQ(b.boCode, h->boCode);
    EXPECT_EQ(b.hwSolidFuelSource, hwssPellets);
    EXPECT_EQ(b.hwTankVolume, 215.5f);
    EXPECT_EQ(b.Shower->hwsWELSRating, hws4Star);
    // No flow rate was set here: 7.5 follows from the rating and pressure that were read back,
    // while a shower left at its defaults holds 9.5.
    EXPECT_EQ(b.Shower->GetFlowRate(), 7.5f);
    EXPECT_EQ(b.Solar->hwsCollectorBearing, 330);
    EXPECT_EQ(b.Solar->hwsStorageVolume, 300);
    MemoryStream second;
    back->WriteToStream(second, true);
    // Comparing the bytes of a second write also covers the fields not checked one by one.
    EXPECT_EQ(second.Bytes(), first.Bytes());
}

TEST_F(HotwaterList, WithoutItsFlagsASystemWritesNoPartAndReadsBackDefaults) {
    THotwater* h = list->NewHotwater(true);
    h->hwSystemNumber = 1;
    h->Shower->hwsFlowRate = 12;  // kept in memory only
    h->Solar->hwsCollectionArea = 9;
    MemoryStream s;
    h->WriteToStream(s, true);
    // Pins the byte layout itself, which a round trip can't do: if writing and reading changed
    // together, the values would still match but older streams would no longer load.
    EXPECT_EQ(Hex(s), Golden("plain_system.hex", Hex(s)));
    s.Rewind();
    auto back = THotwater::make(list.get(), false);
    back->ReadFromStream(s, true);
    EXPECT_EQ(s.Position(), s.Size());
    // The 12 and the 9 set above are gone, and the parts hold their defaults.
    EXPECT_EQ(back->Shower->hwsFlowRate, 9.5f);
    EXPECT_EQ(back->Solar->hwsCollectionArea, 4.0f);
}

// Neither the coefficient of 1.4 nor the reference tank of 300 survives the round trip, while the
// ordinary system does. Code that needs other values must set them again after loading.
TEST_F(HotwaterList, AfterLoadingTheReferenceAndCoefficientHaveTheirDefaults) {
    list->NewHotwater(true)->hwHasHotwaterShower = true;
    list->SetStarRatingCoefficient(1.4f);
    list->ReferenceSystem().hwTankVolume = 300;
    MemoryStream s;
    list->WriteToStream(s, true);
    s.Rewind();
    auto back = THotwaters::make(project->Current(), true);
    back->ReadFromStream(s, true);
    EXPECT_EQ(back->GetCount(), 1);
    EXPECT_FLOAT_EQ(back->StarRatingCoefficient(), 1.16f);
    EXPECT_EQ(back->ReferenceSystem().hwTankVolume, 180.0f);
}

}  // namespace
