// The water editors' rules that need no widget: the groups of the item host, the sources an item
// may add, the waste-water destinations, the one-source refusal, New and Delete, deleting an item
// with its per-occupant records, and the heading's totals.
#include <gtest/gtest.h>

#include "config/globals.h"
#include "water/wateredit.h"
#include "water/watersystem.h"
#include "watertestdata.h"

using namespace zor;

namespace {

// Checks the editing rules of water items by calling the rule functions directly on a system,
// without a page or frame. SetUp resets the program, installs small tables, adds source and
// destination rows for the toilet and the bath, and then makes a fresh system. The tests add items
// through AddWater and compare what the rule functions return or what they leave in the system.
// The tables are shared program state, so TearDown resets them again and no test sees the rows of
// another.
class WaterEditingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgram();
        zortest::InstallSmallTables();
        WaterLibrary& w = WaterTables();
        // The toilet may draw on every source and send its waste to every destination; the bath
        // only on the tank and the mains.
        sourcesRow(w.WaterSourcesTable, "Toilet",
                   {"Greywater", "On-site Treatment", "Rainwater Tank", "Bore Water", "Potable Water"});
        sourcesRow(w.WaterSourcesTable, "Bath", {"Rainwater Tank", "Potable Water"});
        sourcesRow(w.WaterRecycleSourcesTable, "Toilet", {"Sewerage", "On-site Treatment System", "Greywater"});
        sourcesRow(w.WaterRecycleSourcesTable, "Bath", {"Sewerage", "Greywater"});
        system = TWaterSystem::make(nullptr, true);
    }
    void TearDown() override { ResetProgram(); }

    static void sourcesRow(SourcesTable& table, const char* use, std::vector<std::string> names) {
        auto& r = zortest::AddRow(table);
        r.EndUse = use;
        r.Names = std::move(names);
    }

    std::unique_ptr<TWaterSystem> system;
};

TEST_F(WaterEditingTest, GroupsOfferTheirTypesAndMapEntriesBothWays) {
    EXPECT_EQ(GroupTypeNames(3), (std::vector<std::string>{"", "Rainwater Tank", "On-site Treatment System",
                                                           "Greywater Diversion", "Bore Water"}));
    EXPECT_EQ(GroupTypeNames(1).size(), 11u);
    EXPECT_EQ(GroupTypeNames(2).front(), "");
    EXPECT_EQ(GroupTypeNames(2).back(), "Car Wash");
    EXPECT_TRUE(GroupTypeNames(4).empty());
    // Entries count from the blank name at 0, so entry 4 of group 3 is "Bore Water" in the list
    // above. An entry of -1 gives type 0, and the way back is checked for real entries only.
    const struct {
        int group, entry, type;
    } cases[] = {{1, 9, wawToilet}, {2, 5, wawLawn}, {3, 4, wawBore}, {3, 0, wawWatersourceNone}, {1, -1, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(TypeOfGroupEntry(c.group, c.entry), c.type) << c.group << "/" << c.entry;
        if (c.entry >= 0) {
            EXPECT_EQ(GroupEntryOfType(c.group, c.type), c.entry);
        }
    }
    // Group 4 has no names to offer, yet its entry 0 still maps to a type.
    EXPECT_EQ(TypeOfGroupEntry(4, 0), wawStormwater);
    EXPECT_EQ(GroupEntryOfType(3, wawPotable), -1) << "Potable Water is never made";
    EXPECT_EQ(FilterGroupOfHostGroup(1), 2);
    EXPECT_EQ(FilterGroupOfHostGroup(3), 4);
    // The lawn has a help context of its own, while the blank outdoor type falls back to the
    // number passed in.
    EXPECT_EQ(HelpContextOfWaterType(wawLawn, 9015), 9225);
    EXPECT_EQ(HelpContextOfWaterType(wawOutdoorNone, 9015), 9015);
}

TEST_F(WaterEditingTest, ItemSourcesOfferWhatTheSystemHasAndDropWhatItLacks) {
    // ItemSources does two things in one call: it returns what may still be added and also removes
    // absent sources from the item's own list. The item must therefore be looked at after the
    // call.
    TWater& toilet = *system->AddWater(wawToilet);
    system->AddWater(wawBore);
    toilet.waWaterSource = {"wawsRain", "wawsBore", "wawsPotable"};
    // No tank: the item's tank goes; the bore is assigned, so not offered; nothing else is there.
    EXPECT_EQ(ItemSources(*system, toilet), std::vector<std::string>{});
    EXPECT_EQ(toilet.waWaterSource, (std::vector<std::string>{"wawsBore", "wawsPotable"}));
    // Once the item no longer holds Potable Water it is offered again, unlike in NewItemSources,
    // which leaves it out.
    toilet.waWaterSource = {"wawsBore"};
    EXPECT_EQ(ItemSources(*system, toilet), std::vector<std::string>{"Potable Water"});
}

TEST_F(WaterEditingTest, NewItemSourcesAreThoseOfTheTableTheSystemHas) {
    EXPECT_TRUE(NewItemSources(*system, wawToilet).empty()) << "Potable Water is left out";
    system->AddWater(wawRainwaterTank);
    system->AddWater(wawGreywaterDiversion);
    // The result follows the order of the table row, not the order of adding: the tank was added
    // first but Greywater is listed first. The bath has the tank alone, because its row does not
    // name Greywater.
    EXPECT_EQ(NewItemSources(*system, wawToilet), (std::vector<std::string>{"Greywater", "Rainwater Tank"}));
    EXPECT_EQ(NewItemSources(*system, wawBath), std::vector<std::string>{"Rainwater Tank"});
    EXPECT_TRUE(NewItemSources(*system, wawCarWash).empty()) << "no row in the table";
}

TEST_F(WaterEditingTest, UsedTreatmentsKeepSewerageAndTheTreatmentsTheSystemHas) {
    // Sewerage is offered without any item behind it. Greywater is in the toilet's row too, but is
    // dropped while the system has no diversion.
    EXPECT_EQ(UsedTreatments(*system, wawToilet), std::vector<std::string>{"Sewerage"});
    system->AddWater(wawOnsiteTreatmentSystem);
    EXPECT_EQ(UsedTreatments(*system, wawToilet), (std::vector<std::string>{"Sewerage", "On-site Treatment System"}));
    // The treatment system is present by now, but the bath's row does not name it.
    EXPECT_EQ(UsedTreatments(*system, wawBath), std::vector<std::string>{"Sewerage"});
    EXPECT_EQ(UsedTreatmentTypes().size(), 10u);
    EXPECT_EQ(UsedTreatmentTypes().back(), wawToilet);
}

TEST_F(WaterEditingTest, ASecondSourceOfATypeIsRefusedWithItsDisplayName) {
    // The messages use the names of the sources table, so the treatment system is called "On-site
    // Treatment" here and not by its longer type name.
    const struct {
        int type;
        const char* message;
    } cases[] = {{wawRainwaterTank, "Can only have one Rainwater Tank"},
                 {wawOnsiteTreatmentSystem, "Can only have one On-site Treatment"},
                 {wawGreywaterDiversion, "Can only have one Greywater"},
                 {wawBore, "Can only have one Bore Water"}};
    // The items pile up over the passes, so the empty answer before each AddWater also shows that
    // sources of other types do not block a new one.
    for (const auto& c : cases) {
        EXPECT_EQ(OneSourceRefusal(*system, c.type), "") << c.type;
        system->AddWater(c.type);
        EXPECT_EQ(OneSourceRefusal(*system, c.type), c.message);
    }
    EXPECT_EQ(OneSourceRefusal(*system, wawToilet), "") << "fixtures are not limited";
    system->AddWater(wawToilet);
    EXPECT_EQ(OneSourceRefusal(*system, wawToilet), "");
}

TEST_F(WaterEditingTest, NewAndDeleteEnabling) {
    // The name comparison is case-sensitive: "Potable Water" blocks Delete, while "potable water"
    // does not, even with nothing selected. With an empty type the numbered flag decides: false
    // disables Delete and true enables it.
    const struct {
        const char* firstType;
        bool numbered, selected, enabled;
    } deletes[] = {{"Potable Water", true, true, false},
                   {"potable water", true, false, true},
                   {"Toilet", true, true, true},
                   {"", false, true, false},
                   {"", true, true, true}};
    for (const auto& d : deletes)
        EXPECT_EQ(ItemDeleteEnabled(d.firstType, d.numbered, d.selected), d.enabled)
            << d.firstType << d.numbered << d.selected;
    // For group 3 the limit lies between 4 and 5, while group 1 still accepts 12.
    EXPECT_TRUE(ItemNewEnabled(3, 4));
    EXPECT_FALSE(ItemNewEnabled(3, 5));
    EXPECT_TRUE(ItemNewEnabled(1, 12));
}

TEST_F(WaterEditingTest, DeletingAFixtureTakesItsOccupantRecords) {
    system->AddOccupant();
    system->AddOccupant();
    TWater* shower = system->AddWater(wawShower);
    TWater* toilet = system->AddWater(wawToilet);
    // The codes are copied before the deletion, so nothing below has to read the shower object
    // once it is gone.
    const int showerCode = shower->boCode, toiletCode = toilet->boCode;
    // Two occupants times two fixtures make four records, and deleting the shower must leave the
    // toilet's two.
    ASSERT_EQ(system->OccupantWaters->GetCount(), 4);
    DeleteWaterItem(*system, showerCode);
    EXPECT_FALSE(system->HasWaterType(wawShower));
    ASSERT_EQ(system->OccupantWaters->GetCount(), 2);
    for (TBunObject* r : *system->OccupantWaters)
        EXPECT_EQ(static_cast<TWatOccupantWater*>(r)->owWaterEntityBOCode, toiletCode);
    EXPECT_FLOAT_EQ(system->Occupants->GetItem(0)->GetocShowerUse(), 0.0f);
    // A code that no item has is ignored. The three items left are the toilet and two that this
    // test did not add itself.
    DeleteWaterItem(*system, 999999);
    EXPECT_EQ(system->Waters->GetCount(), 3);
}

TEST_F(WaterEditingTest, DeletingASourceTakesItFromTheOtherItemsLists) {
    TWater& toilet = *system->AddWater(wawToilet);
    TWater& bath = *system->AddWater(wawBath);
    const int bore = system->AddWater(wawBore)->boCode;
    // The toilet has a second source to fall back on and the bath has not, which is what decides
    // whether the bore is taken out of the list.
    toilet.waWaterSource = {"wawsBore", "wawsPotable"};
    bath.waWaterSource = {"wawsBore"};
    DeleteWaterItem(*system, bore);
    EXPECT_EQ(toilet.waWaterSource, std::vector<std::string>{"wawsPotable"});
    EXPECT_EQ(bath.waWaterSource, std::vector<std::string>{"wawsBore"}) << "a lone source stays until the item is loaded";
}

TEST_F(WaterEditingTest, HeadingTotalsAreZeroWithoutFixturesAndShowOnlySourcesPresent) {
    // A null system is accepted and gives zero totals.
    const WaterHeadingTotals none = HeadingTotals(nullptr);
    EXPECT_EQ(none.Total, 0.0f);
    system->AddWater(wawBore);
    const WaterHeadingTotals noFixture = HeadingTotals(system.get());
    EXPECT_EQ(noFixture.Total, 0.0f);
    EXPECT_EQ(noFixture.Potable, 0.0f);

    system->AddOccupant();
    system->AddWater(wawKitchenSink)->waWaterSource = {"wawsPotable"};
    // The sink's list was assigned directly, so the system is told to work out its sources again
    // before the totals are read.
    system->SetSourcesRecalculate();
    const WaterHeadingTotals t = HeadingTotals(system.get());
    EXPECT_GT(t.Potable, 0.0f);
    EXPECT_EQ(t.Rainwater, 0.0f) << "no tank";
    EXPECT_EQ(t.Greywater, 0.0f);
    EXPECT_EQ(t.Treated, 0.0f);
    EXPECT_FLOAT_EQ(t.Bore, system->GetwsDailyBoreWaterUse());
    // The other three sources are zero, so the total is just these two. The comparison with the
    // system's own figure below allows 0.01 for float rounding.
    EXPECT_FLOAT_EQ(t.Total, t.Potable + t.Bore);
    EXPECT_NEAR(t.Total, system->GetwsWaterUse(), 0.01f) << "every litre comes from some source";
}

}  // namespace
