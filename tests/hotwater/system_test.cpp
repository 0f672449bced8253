// The hot-water system model: one month of each heater type computed by hand from the small tables
// of hotwatertestdata.h, the annual figures and emissions, and the edges: tank sizes at the bounds
// of their formulas, a negative month, a daily figure after the year, leap Februaries and a climate
// zone in no hot-water list.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "config/globals.h"
#include "hotwater/hotwater.h"
#include "hotwater/hotwaters.h"
#include "platform/clock.h"
#include "platform/errors.h"
#include "platform/userinterface.h"
#include "hotwatertestdata.h"

using namespace zor;
using namespace zortest;

namespace {

// June of a year that is no leap year: 30 days.
const DateTimeParts kJune2023{2023, 6, 15, 12, 0, 0, 0};

// Every test starts from reset program state with freshly installed small tables, so a test may
// change the global tables or the clock without affecting the next one.
class HotwaterSystem : public ::testing::Test {
protected:
    // The order matters: the reset comes first, as it would undo what follows, and the list comes
    // last because it is built on the project's current variation.
    void SetUp() override {
        ResetProgram();
        SetUserInterface(&ui);
        Clock::setFixed(kJune2023);
        InstallSmallHotwaterTables();
        InstallSmallCO2Factors();
        project = SmallProject();
        dv = project->Current();
        list = THotwaters::make(dv, true);
    }
    // The list goes before the project, whose variation it was built on. The user interface is
    // unhooked because ui is a member of the fixture and dies with it, while the program's pointer
    // would stay.
    void TearDown() override {
        list.reset();
        project.reset();
        SetUserInterface(nullptr);
        ResetProgram();
    }

    // A numbered system with a shower (9.5 L/min), the only one of its list.
    THotwater& Numbered() {
        THotwater* h = list->NewHotwater(true);
        // The count is taken after the new system has joined the list, so the first system gets 1
        // and a second one 2. A new system starts with number 0, which has rules of its own.
        h->hwSystemNumber = list->GetCount();
        h->hwHasHotwaterShower = true;
        return *h;
    }

    RecordingUserInterface ui;
    std::unique_ptr<TProject> project;
    // Not owned: it points into project and is valid only as long as that lives.
    TDesignVariation* dv = nullptr;
    std::unique_ptr<THotwaters> list;
};

// With one occupant (no zones) in June, zone 2: shower 7.1 min x 9.5 L/min, other water 22.5 L.
constexpr double D = 30, Tc = 15, Ta = 10;
// 7.1 min x 9.5 L/min = 67.45 L for the shower; the other water is 2.5 L for the one occupant plus
// 20 L.
constexpr double Shower = 7.1 * 9.5, Other = 22.5;
// Shower water is warmed from 15 to 40 degrees, the other water from 15 to 60, at 0.0042 MJ per
// litre and degree: (67.45 x 25 + 22.5 x 45) x 0.0042 = 11.335 MJ a day.
constexpr double Q = (Shower * (40 - Tc) + Other * (60 - Tc)) * 0.0042;
// 3.6 x (0.864 + 0.72) = 5.702 MJ a day.
constexpr double TankIndoors = 3.6 * (0.0048 * 180 + 0.72);           // 180 L
// The two give 5.04 and 2.52 MJ a day. The factor 3 is the occupants to the power 0.75, plus 3,
// minus 1, which for one occupant is 1 + 3 - 1.
constexpr double PipeStorage = 10 * 0.0042 * 40 * 3, PipeInstant = 5 * 0.0042 * 40 * 3;  // 1^0.75 + 3 - 1

// The expected values share one pattern: demand plus pipe loss, less savings, divided by the
// efficiency, then the maintenance or tank loss, times the days of the month and divided by 1000
// to get from MJ to GJ. The cases differ in which of these terms a heater type has.
TEST_F(HotwaterSystem, OneMonthOfEachHeaterTypeAsComputedByHand) {
    const struct {
        const char* name;
        // Changes a new system from its defaults. The gas storage case leaves it empty, since that
        // is the default heater.
        std::function<void(THotwater&)> setUp;
        double energy;  // GJ in June
    } cases[] = {
        {"heat pump", [](THotwater& h) { h.hwHeaterType = hwhtElecHeatPump; },
         D * (Q + PipeStorage) / (1000 * 3) + D * TankIndoors / (1000 * 2)},
        {"electric instantaneous",
         [](THotwater& h) {
             // Eleven firings a day each warm up the heater itself: 11 x 369.6 / 900 = 4.517 MJ.
             // This loss already contains the efficiency, so it is multiplied by 0.9 before the
             // whole sum is divided by 0.9.
             h.hwHeaterType = hwhtElecInstant;
             h.hwConversionEfficiency = 0.9f;
         },
         [] {
             const double startup = (4 + 7) * ((60 - 16) * 4.2 * 2) / (0.9 * 1000);
             return D * (startup * 0.9 + Q + PipeInstant) / (1000 * 0.9);
         }()},
        {"electric storage outdoors",
         [](THotwater& h) {
             // The tank loss is given for a difference of 40 degrees between water and
             // surroundings. Outdoors at 10 degrees the difference is 50, so the loss grows by a
             // quarter, from 5.702 to 7.128 MJ a day.
             h.hwHeaterType = hwhtElecStorage;
             h.hwLocation = hwtlOutdoors;
         },
         D * (Q + TankIndoors * (60 - Ta) / 40 + PipeStorage) / 1000},
        {"gas instantaneous",
         [](THotwater& h) {
             // The loss per firing is in kJ: 11 x 50 / 1000 = 0.55 MJ a day. The factor 0.8
             // cancels the later division, so the startup loss is counted once and not raised by
             // the efficiency.
             h.hwHeaterType = hwhtGasInstant;
             h.hwInstantHeaterStartupLossPerFiring = 50;
         },
         D * (11 * 50.0 / 1000 * 0.8 + Q + PipeInstant) / (1000 * 0.8)},
        {"gas storage", [](THotwater&) {}, D * (Q + PipeStorage) / (1000 * 0.8) + D * 10 / 1000},
        {"oil with central heating",
         [](THotwater& h) {
             // Connected to central heating, the boiler is charged with the tank's loss divided by
             // the efficiency in place of a maintenance rate.
             h.hwHeaterType = hwhtOil;
             h.hwIsConnectedToCentralHeating = true;
         },
         D * (Q + PipeStorage) / (1000 * 0.75) + D * (TankIndoors / 0.75) / 1000},
        // The booster saves 600 MJ / 30 days = 20 MJ a day, more than the demand: no heating term,
        // and the surplus eats into the maintenance.
        {"boosted solid fuel",
         [](THotwater& h) {
             // The rate of 0.5 MJ/h makes 12 MJ a day. The surplus is 20 - 5.04 - 11.335 = 3.625
             // MJ, divided by the efficiency 0.6 it is 6.042, and 30 x (12 - 6.042) / 1000 leaves
             // 0.179 GJ.
             h.hwHeaterType = hwhtSolidFuel;
             h.hwMaintenanceRate = 0.5f;
             h.hwIsSolidFuelBoosted = true;
         },
         D * (12 - (20 - PipeStorage - Q) / 0.6) / 1000},
        // Collectors: 12 MJ x 0.9 x 0.5 x 4 m² = 21.6 MJ a day, again more than the demand.
        {"solar gas storage",
         [](THotwater& h) { h.hwHasHotwaterSolar = true; },
         D * (10 - (21.6 - PipeStorage - Q) / 0.8) / 1000},
    };
    for (const auto& c : cases) {
        // Without emptying the list the systems would pile up and share the dwelling's water and
        // pipe loss, and every expected value is for a system on its own.
        list->Clear();
        THotwater& h = Numbered();
        c.setUp(h);
        EXPECT_NEAR(h.MonthlyHotwaterEnergy(6), c.energy, 1e-5) << c.name;
        // Computing a given month must not move the active month, which follows the clock and
        // stays June.
        EXPECT_EQ(h.GethwActiveMonth(), 6) << c.name;
    }
}

// Turns every optional part on at once, so that the sum of the savings shows whether each term
// enters it once and with the right sign.
TEST_F(HotwaterSystem, DailyFiguresOfAGasStorageSystemWithEveryPart) {
    THotwater& h = Numbered();
    h.hwHasHotwaterSolar = true;
    h.Solar->hwsStorageVolume = 100;
    h.Solar->hwsLocation = hwslIndoors;
    h.Shower->hwsHasHeatRecoverySystem = true;
    h.Shower->hwsHasTepidWaterReturn = true;
    const double contribution = 12 * 0.9 * 0.5 * 4;
    // The day's solar gain is taken to heat the 100 L solar tank from the cold water temperature:
    // 21.6 / 0.42 + 15 = 66.4 degrees.
    const double tank = contribution / (0.0042 * 100) + Tc;
    // The same formula as for the main tank, scaled by the difference to an indoor temperature of
    // 20 degrees: 4.32 x 46.4 / 40 = 5.014 MJ a day.
    const double solarLoss = 3.6 * (0.0048 * 100 + 0.72) * (tank - 20) / 40;
    // Half of the shower water gives up its heat between 30 degrees and the cold water: 67.45 x
    // 0.5 x 15 x 0.0042 = 2.125 MJ a day.
    const double recovery = Shower * 0.5 * (30 - Tc) * 0.0042;
    const double tepid = 0.0168 * 1 * (20 - Tc) / (1 * 10);
    EXPECT_EQ(h.GetHotwaterZone(), 2);
    EXPECT_FLOAT_EQ(h.GethwOccupants(), 1);
    EXPECT_FLOAT_EQ(h.GethwDailyShowerTime(), 7.1f);
    EXPECT_NEAR(h.GethwDailyWaterUse(), Shower + Other, 1e-4);
    EXPECT_NEAR(h.GethwDailyEnergyDemand(), Q, 1e-5);
    EXPECT_NEAR(h.GethwDailyEnergyDemandkWh(), Q * 0.2778, 1e-5);
    EXPECT_NEAR(h.GethwDailySolarSavings(), contribution, 1e-5);
    EXPECT_NEAR(h.GethwDailySolarStorageLosses(), solarLoss, 1e-5);
    EXPECT_NEAR(h.GethwDailyHeatRecoverySavings(), recovery, 1e-5);
    EXPECT_NEAR(h.Shower->GethwsTepidWaterReturnSavings(), tepid, 1e-6);
    // The savings are net: pipe loss and solar tank loss are taken off, here 2.125 - 5.04 + 21.6 -
    // 5.014 + 0.008 = 13.679. With no part connected the figure is therefore negative, as the end
    // of this test shows.
    EXPECT_NEAR(h.GethwDailySavings(), recovery - PipeStorage + contribution - solarLoss + tepid, 1e-5);
    // One watt over a day is 0.0864 MJ, so the default 5 W give 0.432. The second 5 W disappear
    // once the flags are cleared below.
    EXPECT_NEAR(h.GethwDailyControlLosses(), 0.432 + 5 * 0.0864, 1e-6);
    EXPECT_NEAR(h.GethwDailyStorageLoss(), TankIndoors, 1e-5);
    EXPECT_FLOAT_EQ(h.GethwDailyMaintenanceRateCalc(), 10);
    EXPECT_FLOAT_EQ(h.GethwDailySolidFuelBoosterSavings(), 20);  // not boosted, shown all the same
    EXPECT_EQ(h.GethwStarRating(), -1);
    // Without its flags the parts count for nothing.
    h.hwHasHotwaterSolar = false;
    // Only the flags are cleared. The Solar and Shower objects keep their settings, and each
    // figure has to look at the flag before it uses them.
    h.hwHasHotwaterShower = false;
    EXPECT_EQ(h.GethwDailySolarSavings(), 0);
    EXPECT_EQ(h.GethwDailyHeatRecoverySavings(), 0);
    EXPECT_NEAR(h.GethwDailySavings(), -PipeStorage, 1e-5);
    EXPECT_NEAR(h.GethwDailyControlLosses(), 0.432, 1e-6);
}

// The small tables give gas 60, LPG 130 and electricity 200 per GJ for the state, and electricity
// 400 in the national row. Keeping these apart shows which factor each term picked.
TEST_F(HotwaterSystem, TheYearSumsTheMonthsAndTheEmissionsFollowTheClientsState) {
    THotwater& h = Numbered();
    const double perDay = (Q + PipeStorage) / (1000 * 0.8) + 10.0 / 1000;
    EXPECT_NEAR(h.GethwAnnualEnergyDemand(), 365 * perDay, 1e-4);
    // 277.8 kWh to the GJ. The factor also magnifies the rounding of the single-precision result,
    // hence the wider tolerance.
    EXPECT_NEAR(h.GethwAnnualEnergyDemandkWh(), 365 * perDay * 277.8, 0.05);
    EXPECT_NEAR(h.GetAnnualControlLosses(), 0.432 * 365 / 1000, 1e-6);
    // Two fuels add up: the 11.121 GJ of gas at 60 and the 0.158 GJ of electricity for the
    // controls at 200, together about 698.8.
    EXPECT_NEAR(h.GethwEmissions(), 365 * perDay * 60 + 0.432 * 365 * 200 / 1000, 1e-3);
    // LPG, and the national factors once emissions no longer follow the state.
    h.hwGasSource = hwgsLPG;
    // The switch is read at each call, so the same system gives the new factors without being
    // rebuilt.
    project->EmissionsByState = false;
    EXPECT_EQ(h.GetEmissionsState(), "AUS");
    EXPECT_NEAR(h.GethwEmissions(), 365 * perDay * 130 + 0.432 * 365 * 400 / 1000, 1e-3);
    // A booster burning pellets adds its savings at the pellet factor.
    project->EmissionsByState = true;
    h.hwIsSolidFuelBoosted = true;
    h.hwSolidFuelBoosterFuelSource = hwssPellets;
    // The monthly savings rise by 100 MJ from January to December and add up to 7800 MJ, which is
    // 7.8 GJ.
    EXPECT_NEAR(h.GethwAnnualSolidFuelBoosterSavings(), 7.8, 1e-5);  // 100 + 200 + ... + 1200 MJ
    EXPECT_NEAR(h.GethwAnnualSolidFuelBoosterEmissions(), 7.8 * 3, 1e-4);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(HotwaterSystem, EachHeaterBurnsItsOwnFuel) {
    const struct {
        THWHeaterType type;
        // Sets the source for the heaters that have a choice of fuel. Left empty, it shows the
        // default: natural gas for gas heaters and coal for solid fuel.
        std::function<void(THotwater&)> fuel;
        const char* name;
    } cases[] = {
        {hwhtElecHeatPump, [](THotwater&) {}, "Electricity"},
        {hwhtElecInstant, [](THotwater&) {}, "Electricity"},
        {hwhtElecStorage, [](THotwater&) {}, "Electricity"},
        {hwhtGasInstant, [](THotwater& h) { h.hwGasSource = hwgsLPG; }, "LPG"},
        {hwhtGasStorage, [](THotwater&) {}, "Natural Gas"},
        {hwhtOil, [](THotwater&) {}, "Oil"},
        {hwhtSolidFuel, [](THotwater& h) { h.hwSolidFuelSource = hwssPellets; }, "Pellets"},
        {hwhtSolidFuel, [](THotwater&) {}, "Coal"},
    };
    for (const auto& c : cases) {
        list->Clear();
        THotwater& h = Numbered();
        h.hwHeaterType = c.type;
        c.fuel(h);
        EXPECT_EQ(h.FuelName(), c.name);
    }
}

// The getter overrides the field for electric heaters but leaves the 12 W in it. Writing goes by
// the same rule, so the system read back holds 5 in the field itself, and the 12 does not survive
// saving.
TEST_F(HotwaterSystem, ElectricHeatersAlwaysCountAndStoreFiveWattsOfControls) {
    THotwater& h = Numbered();
    h.hwControlSystemWattage = 0;
    EXPECT_EQ(h.GethwControlSystemWattage(), 5);  // gas: 0 means 5
    h.hwControlSystemWattage = 12;
    EXPECT_EQ(h.GethwControlSystemWattage(), 12);
    h.hwHeaterType = hwhtElecStorage;
    EXPECT_EQ(h.GethwControlSystemWattage(), 5);
    MemoryStream s;
    h.WriteToStream(s, true);
    s.Rewind();
    auto back = THotwater::make(list.get(), false);
    back->ReadFromStream(s, true);
    EXPECT_EQ(back->hwControlSystemWattage, 5);
}

TEST_F(HotwaterSystem, ALoneDefaultSystemCountsTheWholeDwelling) {
    // Left with number 0, the system stands for the whole dwelling and takes no share from a list.
    THotwater* h = list->NewHotwater(true);
    ASSERT_EQ(h->hwSystemNumber, 0);
    AddZone(*dv, ztBedroom, 10);
    AddZone(*dv, ztBedroom, 10);
    AddZone(*dv, ztLiving, 100);
    AddZone(*dv, ztRoofspace, 500);  // neither roof spaces nor subfloors hold people
    AddZone(*dv, ztSubfloor, 500);
    // The larger of two estimates counts: one person for every 50 m², here 120 / 50 = 2.4, against
    // 2.32 from the two bedrooms. Including the roof space and subfloor would give 22.4.
    const double n = 120.0 / 50;  // above 1 + 0.66 x 2
    EXPECT_FLOAT_EQ(h->GethwOccupants(), static_cast<float>(n));
    EXPECT_NEAR(h->GethwDailyOtherWaterUse(), n * 2.5 + 20, 1e-5);
    EXPECT_NEAR(h->GethwDailyPipeloss(), 10 * 0.0042 * 40 * (std::pow(n, 0.75) + 3 - 1), 1e-5);
    // Numbered, it shares with the systems of its list: the same figures while it is alone.
    h->hwSystemNumber = 1;
    EXPECT_NEAR(h->GethwDailyOtherWaterUse(), n * 2.5 + 20, 1e-5);
    EXPECT_NEAR(h->GethwDailyPipeloss(), 10 * 0.0042 * 40 * (std::pow(n, 0.75) + 3 - 1), 1e-5);
    // Without a list it has no share.
    auto loose = THotwater::make(nullptr, true);
    // A numbered system takes its share from its list. With none, the share is 0 and not an error,
    // and the project's data fall back to neutral values: one occupant, zone 0 and an empty state.
    loose->hwSystemNumber = 1;
    EXPECT_EQ(loose->GethwDailyOtherWaterUse(), 0);
    EXPECT_EQ(loose->GethwDailyPipeloss(), 0);
    EXPECT_EQ(loose->GethwOccupants(), 1);
    EXPECT_EQ(loose->GetHotwaterZone(), 0);
    EXPECT_EQ(loose->GetEmissionsState(), "");
}

// The two limits lie on different sides: exactly 200 L belongs to the large tanks, with efficiency
// 0.7 and 12 MJ a day, while exactly 90 L still uses the small-tank loss formula. At 90 L that
// gives 4.162 MJ, at 90.1 L the other formula gives 4.149, so the loss drops slightly across the
// limit.
TEST_F(HotwaterSystem, TankSizesAtTheBoundsOfTheirFormulas) {
    THotwater& h = Numbered();
    const struct {
        float volume, efficiency, maintenance, loss;
    } cases[] = {
        {200.0f, 0.7f, 12, static_cast<float>(3.6 * (0.0048 * 200 + 0.72))},
        {199.9f, 0.8f, 10, static_cast<float>(3.6 * (0.0048 * 199.9 + 0.72))},
        {90.0f, 0.8f, 10, static_cast<float>(3.6 * (0.0084 * 90 + 0.4))},
        {90.1f, 0.8f, 10, static_cast<float>(3.6 * (0.0048 * 90.1 + 0.72))},
    };
    for (const auto& c : cases) {
        // One system is used for all cases, so each figure must be worked out from the current
        // volume and not kept from the last one.
        h.hwTankVolume = c.volume;
        EXPECT_FLOAT_EQ(h.Efficiency(), c.efficiency) << c.volume;
        EXPECT_FLOAT_EQ(h.GethwDailyMaintenanceRateCalc(), c.maintenance) << c.volume;
        EXPECT_NEAR(h.GethwDailyStorageLoss(), c.loss, 1e-5) << c.volume;
    }
}

// Showers take precedence over baths in the whole dwelling, not just within one system. What is
// left is shared equally among the systems that have the same outlet.
TEST_F(HotwaterSystem, ShowerAndBathAcrossTwoSystems) {
    THotwater& shower = Numbered();
    THotwater& bath = Numbered();
    bath.hwHasHotwaterShower = false;
    bath.hwHasHotwaterBath = true;
    EXPECT_EQ(bath.GethwDailyBathWaterUse(), 0);  // the dwelling has a shower system
    EXPECT_FLOAT_EQ(shower.GethwDailyShowerTime(), 7.1f);
    EXPECT_FLOAT_EQ(list->GethwDailyShowerTime(), 7.1f);
    // Other water is split over both systems whatever their outlets: 22.5 / 2 = 11.25 L each.
    EXPECT_NEAR(shower.GethwDailyOtherWaterUse(), Other / 2, 1e-5);
    // Two bath-only systems share the baths.
    shower.hwHasHotwaterShower = false;
    shower.hwHasHotwaterBath = true;
    // One occupant's baths take 135 L a day, so each of the two systems heats 67.5 L.
    EXPECT_FLOAT_EQ(bath.GethwDailyBathWaterUse(), 135.0f / 2);
    EXPECT_FLOAT_EQ(shower.GethwDailyShowerTime(), 0);
    EXPECT_EQ(list->GethwDailyShowerTime(), 0);
    // Two shower systems share the showers.
    shower.hwHasHotwaterShower = bath.hwHasHotwaterShower = true;
    EXPECT_FLOAT_EQ(bath.GethwDailyShowerTime(), 7.1f / 2);
    EXPECT_EQ(bath.GethwDailyBathWaterUse(), 0);
}

TEST_F(HotwaterSystem, WithoutAnEfficiencySurplusSavingsCostNothing) {
    THotwater& h = Numbered();
    h.hwHeaterType = hwhtSolidFuel;
    h.hwIsSolidFuelBoosted = true;
    // Clearing the table makes the look-up find nothing, which leaves the efficiency at 0. The
    // fixture installs the table again for the next test.
    HotwaterTables().MaintRate.clear();  // no efficiency and no maintenance rate from the table
    h.hwMaintenanceRate = 0.5f;
    EXPECT_EQ(h.Efficiency(), 0);
    // Dividing the surplus by an efficiency of 0 would give infinity. The month comes out as 0
    // instead, and the 12 MJ a day of maintenance are not charged either.
    EXPECT_EQ(h.MonthlyHotwaterEnergy(6), 0);  // savings 20 MJ above a demand of 11.3 MJ
    // Below the demand only the maintenance counts.
    h.hwIsSolidFuelBoosted = false;
    // The demand is not divided by 0 here either: the heating term drops out and 30 x 12 / 1000 =
    // 0.36 GJ of maintenance remain.
    EXPECT_NEAR(h.MonthlyHotwaterEnergy(6), D * 12 / 1000, 1e-6);
}

// The negative rate outweighs the heating of 20.47 MJ a day, so March comes to 31 x (20.47 - 24) /
// 1000 = -0.109 GJ.
TEST_F(HotwaterSystem, ANegativeMonthIsAnErrorAndLeavesNoActiveMonth) {
    THotwater& h = Numbered();
    h.hwMaintenanceRate = -1;  // -24 MJ a day
    const double energy = 31 * (Q + PipeStorage) / (1000 * 0.8) - 31 * 24.0 / 1000;
    try {
        (void)h.MonthlyHotwaterEnergy(3);
        ADD_FAILURE() << "no error";
    } catch (const ZorError& e) {
        const std::string text = e.what();
        // Searching backwards from position 0 can match only at the start, so this checks the
        // prefix.
        EXPECT_EQ(text.rfind("month = 3 energy = -0.", 0), 0u) << text;
        // "= -" skips the "= 3" of the month and finds the energy. Adding 2 lands on the minus
        // sign, so the number is parsed with it.
        EXPECT_NEAR(std::stod(text.substr(text.find("= -") + 2)), energy, 1e-5) << text;
    }
    // The active month is June again although the computation left by an exception, so a failed
    // month does not spoil later daily figures.
    EXPECT_EQ(h.GethwActiveMonth(), 6);
}

// The yearly sums step through all twelve months. Were the active month left at December, the
// daily figure would be 1200 MJ over 31 days and not June's 600 over 30.
TEST_F(HotwaterSystem, ADailyFigureAfterTheYearIsThatOfTheCurrentMonth) {
    THotwater& h = Numbered();
    h.hwIsSolidFuelBoosted = true;
    (void)h.GethwAnnualSolidFuelBoosterSavings();
    (void)h.GethwAnnualEnergyDemand();
    EXPECT_FLOAT_EQ(h.GethwDailySolidFuelBoosterSavings(), 600.0f / 30);
    EXPECT_NEAR(h.MonthlySolidFuelBoosterSavings(12), 1200, 1e-3);
    EXPECT_EQ(h.GethwActiveMonth(), 6);
}

TEST_F(HotwaterSystem, FebruaryHas29DaysInALeapYear) {
    THotwater& h = Numbered();
    const float common = h.MonthlyHotwaterEnergy(2);
    // Only the clock changes and the system stays the same, so the year is taken at each call.
    // February grows by 29/28, while March, with 31 days in both years, must match the figure of
    // the common year.
    Clock::setFixed({2024, 6, 15, 12, 0, 0, 0});
    const float leap = h.MonthlyHotwaterEnergy(2);
    EXPECT_NEAR(leap / common, 29.0 / 28, 1e-6);
    EXPECT_NEAR(h.MonthlyHotwaterEnergy(3), common / 28 * 31, 1e-5);
    EXPECT_EQ(h.hwYearOfManufacture, 2016);  // made under the 2023 clock
}

TEST_F(HotwaterSystem, AClimateZoneInNoHotwaterListIsZoneZero) {
    // Set after the project was built, as the hot-water zone is looked up at each call.
    project->prClimateZone = 12;
    THotwater& h = Numbered();
    EXPECT_EQ(h.GetHotwaterZone(), 0);
    EXPECT_EQ(h.ColdWaterTemperature(), 0);
    EXPECT_EQ(h.AmbientTemperature(), 0);
    // Zone 0 has no temperatures, so the cold water counts as 0 degrees and the demand covers the
    // full rise to 40 and 60: (2698 + 1350) x 0.0042 = 17.0 MJ a day.
    EXPECT_NEAR(h.GethwDailyEnergyDemand(), (Shower * 40 + Other * 60) * 0.0042, 1e-5);
    EXPECT_EQ(h.GethwDailySolidFuelBoosterSavings(), 0);
    // The first list holding the zone decides.
    project->prClimateZone = 7;
    EXPECT_EQ(h.GetHotwaterZone(), 2);
    project->prClimateZone = 3;
    EXPECT_EQ(h.GetHotwaterZone(), 1);
}

}  // namespace
