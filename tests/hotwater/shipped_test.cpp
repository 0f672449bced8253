// The shipped hot-water tables: the CSV tables read back to their sources, every key the program
// builds finds its row, the climate tables cover every climate zone; and the module in a project:
// the variation's systems, their zones and the default system of a three-bedroom house.
#include <gtest/gtest.h>

#include "building/designvariation.h"
#include "building/project.h"
#include "config/globals.h"
#include "emissions/co2emissions.h"
#include "houses.h"
#include "hotwatertestdata.h"
#include "hotwater/hotwatermodule.h"
#include "hotwater/hotwaters.h"
#include "hotwater/hotwatertables.h"
#include "platform/clock.h"
#include "platform/toolkit.h"
#include "reference/referencetables.h"

using namespace zor;

namespace {

using Rows = std::vector<std::vector<std::string>>;

// The directory comes from the build as a macro, so the test reads the CSV sources themselves and
// not the tables made from them.
Rows Source(const std::string& name) { return zortest::CsvRows(std::string(ZOR_HOTWATER_SOURCES) + "/" + name); }

// Each row's columns, by the source's header, equal the loaded row's properties.
template <class Row>
void ExpectTable(const HotwaterTable<Row>& table, const std::string& source) {
    // Row 0 of the source is the header, hence the one extra row here and the r + 1 below. The
    // size check is an ASSERT because the loop indexes the source by the table's size; it leaves
    // this function only, so the caller goes on to the next table.
    const Rows rows = Source(source);
    ASSERT_EQ(table.size() + 1, rows.size()) << source;
    for (std::size_t r = 0; r < table.size(); ++r)
        for (std::size_t c = 1; c < rows[0].size(); ++c) {
            // The header text is the property's name. A column without a matching property stops
            // the comparison of this table, as p is dereferenced next. Column 0 is not compared.
            const PropInfo* p = table[r]->GetClassInfo().FindProperty(rows[0][c]);
            ASSERT_NE(p, nullptr) << source << " " << rows[0][c];
            const std::string& v = rows[r + 1][c];
            // Numbers are narrowed to float on both sides. A decimal such as 0.1 has no exact
            // binary form, so the double parsed from the text would differ from a value held in
            // single precision.
            if (p->kind == PropKind::String)
                EXPECT_EQ(GetStrProp(*table[r], *p), v) << source << " row " << r;
            else
                EXPECT_EQ(static_cast<float>(GetFloatProp(*table[r], *p)), static_cast<float>(TextToFloat(v)))
                    << source << " row " << r << " " << rows[0][c];
        }
}

class ShippedHotwater : public zortest::HouseTest {
protected:
    // The clock is fixed so that figures depending on the current month or year are the same on
    // any day the tests run.
    ShippedHotwater() {
        Clock::setFixed({2023, 6, 15, 12, 0, 0, 0});
        InstallHotwaterModule();
        LoadHotwaterLibrary();
        LoadCO2EmissionsLibrary();
    }

    // Switches the module on for this variation and returns the list the variation then holds, so
    // the reference lives no longer than that list. It throws where a test would use ASSERT, since
    // gtest's ASSERT macros work only in functions returning void.
    THotwaters& Systems(TDesignVariation& variation) {
        variation.AddModule("mtHotwater", true);
        auto* list = dynamic_cast<THotwaters*>(variation.Hotwaters.get());
        if (!list) throw std::runtime_error("the variation has no hot-water systems");
        return *list;
    }
};

// The look-ups below go through the name arrays the program itself uses, in every combination, so
// a name changed in an array but not in the table, or the other way round, fails here.
TEST_F(ShippedHotwater, TheTablesReadBackToTheirSourcesAndHoldEveryKeyTheProgramBuilds) {
    EXPECT_TRUE(ui.ui.messages.empty());
    const HotwaterLibrary& h = HotwaterTables();
    ExpectTable(h.SolarK, "solar_coefficients.csv");
    ExpectTable(h.Pipeloss, "pipe_losses.csv");
    ExpectTable(h.MaintRate, "maintenance_rates.csv");
    ExpectTable(h.CollectorLoss, "collector_losses.csv");
    for (const char* circulation : gHWSolarNames.Circulation)
        for (const char* plate : gHWSolarNames.CollectorPlate)
            EXPECT_NE(FindSolarKRow(circulation, plate), nullptr) << circulation << " " << plate;
    for (const char* distribution : gHWDistributionNames)
        for (const char* insulation : gHWInsulationNames)
            EXPECT_NE(FindPipelossRow(distribution, insulation), nullptr) << distribution << " " << insulation;
    // Gas storage is the one heater type whose key depends on tank size, so both sides of the 200
    // L limit are asked for. The other types use their plain name as the key.
    for (std::size_t t = 0; t < gHWHeaterTypeNames.size(); ++t) {
        const std::string name = gHWHeaterTypeNames[t];
        if (t == hwhtGasStorage) {
            EXPECT_NE(FindMaintRateRow(GasStorageMaintRateKey(name, 199.9f)), nullptr);
            EXPECT_NE(FindMaintRateRow(GasStorageMaintRateKey(name, 200)), nullptr);
        } else {
            EXPECT_NE(FindMaintRateRow(name), nullptr) << name;
        }
    }
    // The bearings and slopes are texts and are converted to numbers for the look-up. A pair that
    // finds no row or slope column gives 0, so a factor above 0 proves that the table covers it.
    for (const char* bearing : gHWSolarNames.Bearings)
        for (const char* slope : gHWSolarNames.Slopes)
            EXPECT_GT(CollectorLossFactor(static_cast<float>(TextToFloat(bearing)), static_cast<float>(TextToFloat(slope))), 0)
                << bearing << " " << slope;
}

TEST_F(ShippedHotwater, EveryClimateZoneLiesInOneHotwaterZoneWithAYearOfClimate) {
    std::array<std::vector<std::string>, 4> lists;
    for (int k = 1; k <= 4; ++k) ReadHotwaterClimateZoneList(k, lists[static_cast<std::size_t>(k - 1)]);
    const HotwaterLibrary& h = HotwaterTables();
    for (int zone = 1; zone <= 4; ++zone) {
        int found = 0;
        // Counting over all four lists catches both a climate zone that is left out (0) and one
        // that is listed twice (2 or more), where the result would depend on the order of the
        // lists.
        for (const auto& list : lists) found += static_cast<int>(std::count(list.begin(), list.end(), std::to_string(zone)));
        EXPECT_EQ(found, 1) << "climate zone " << zone;
        for (int m = 1; m <= 12; ++m) {
            const char* month = gHWMonthNames[static_cast<std::size_t>(m - 1)];
            // The loop counter is used here as the number of the zone column, 1 to 4. The bounds
            // are only a plausibility range for cold water in degrees.
            const float cold = FindHotwaterZoneRow(h.ColdWaterTemp, month)->GetZoneValue(zone);
            EXPECT_GT(cold, 8) << month << " " << zone;
            EXPECT_LT(cold, 35) << month << " " << zone;
            // Cold water is kept in two tables, one with named zone columns and one with a list of
            // values per month. They have to agree exactly.
            EXPECT_EQ(FindColdWaterTemperatureRow(month)->GetValue(zone), cold) << month << " " << zone;
            EXPECT_GT(FindHotwaterZoneRow(h.AbsorbedSolar, month)->GetZoneValue(zone), 0) << month << " " << zone;
            EXPECT_GT(FindHotwaterZoneRow(h.ElecHeatPumpHeating, month)->GetZoneValue(zone),
                      FindHotwaterZoneRow(h.ElecHeatPumpMaintRate, month)->GetZoneValue(zone));
        }
        // Boosters save nothing in summer, and most in winter where it is cool.
        EXPECT_EQ(FindHotwaterZoneRow(h.SolidFuelMonthlySaving, "Jan")->GetZoneValue(zone), 0) << zone;
    }
    EXPECT_GT(FindHotwaterZoneRow(h.SolidFuelMonthlySaving, "Jul")->GetZoneValue(4), 100);
}

TEST_F(ShippedHotwater, TheDefaultSystemOfAThreeBedroomHouseInEveryClimateZone) {
    zortest::HouseBuilder b = Builder();
    // Three bedrooms of 12 m² and a living room of 60 m² make 96 m².
    const std::pair<const char*, TZoneTypes> rooms[] = {
        {"Living", ztLivingKitchen}, {"Bed 1", ztBedroom}, {"Bed 2", ztBedroom}, {"Bed 3", ztBedroom}};
    for (auto [name, type] : rooms) {
        const float area = type == ztBedroom ? 12 : 60;
        TZone* zone = b.Zone(name, type, area);
        b.FloorCeiling(std::string(name) + " slab", zone->boCode, pzGround, area, "Concrete slab 100mm carpeted");
    }
    dv->CalcFloorAreas();
    THotwaters& systems = Systems(*dv);
    THotwater* h = systems.NewHotwater(true);
    // The bedrooms decide: 1 + 0.66 x 3 = 2.98 people, more than the 96 / 50 = 1.92 that the floor
    // area gives.
    EXPECT_NEAR(h->GethwOccupants(), 1 + 0.66 * 3, 1e-5);
    for (int zone = 1; zone <= 4; ++zone) {
        // One and the same system is asked again after each change of the project's climate zone.
        // The limits of 10 and 40 GJ a year are wide on purpose, as the shipped tables may be
        // revised.
        project->SetprClimateZone(zone);
        EXPECT_GE(h->GetHotwaterZone(), 1) << zone;
        EXPECT_LE(h->GetHotwaterZone(), 4) << zone;
        const float annual = h->GethwAnnualEnergyDemand();
        EXPECT_GT(annual, 10) << "climate zone " << zone;
        EXPECT_LT(annual, 40) << "climate zone " << zone;
        EXPECT_GT(systems.GethwStarRating(), 0) << zone;
    }
    EXPECT_TRUE(ui.ui.messages.empty());
}

// Each list is asked while the other variation is the current one. Counting the zones of the
// current variation would swap the two results, 1.66 and 3.64.
TEST_F(ShippedHotwater, ASystemOfAnotherVariationCountsTheZonesOfItsOwn) {
    Builder().Zone("Bed", ztBedroom, 10);
    THotwaters& first = Systems(*dv);
    TDesignVariation* second = project->AddDesignVariation(true);
    zortest::HouseBuilder other(*second);
    for (const char* name : {"Bed 1", "Bed 2", "Bed 3", "Bed 4"}) other.Zone(name, ztBedroom, 10);
    THotwaters& secondSystems = Systems(*second);
    // Variation 1 is the second one, so the first list is now the one that is not current;
    // SetCurrentDV(0) below turns this round.
    project->SetCurrentDV(1);
    EXPECT_NEAR(first.NewHotwater(true)->GethwOccupants(), 1 + 0.66, 1e-5);
    EXPECT_NEAR(secondSystems.NewHotwater(true)->GethwOccupants(), 1 + 0.66 * 4, 1e-5);
    project->SetCurrentDV(0);
    EXPECT_NEAR(secondSystems.GethwOccupants(), 1 + 0.66 * 4, 1e-5);
}

}  // namespace
