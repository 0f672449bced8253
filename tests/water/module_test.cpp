// The water module installed into the program: its table loaders run by the module switches and the
// services the building model reaches its water systems through.
#include <gtest/gtest.h>

#include "building/modulehooks.h"
#include "config/configmodules.h"
#include "config/globals.h"
#include "config/startup.h"
#include "platform/userinterface.h"
#include "water/watermodule.h"
#include "water/watersystem.h"
#include "water/watertables.h"

using namespace zor;

namespace {

class WaterModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgram();
        ScopedRecordingUI ui;
        InitializeConfiguration(ZOR_PROGRAM_DIR);
    }
    void TearDown() override { ResetProgram(); }
};

TEST_F(WaterModuleTest, TheSwitchesLoadAndFreeTheTables) {
    InstallWaterModule();
    LoadModuleLibraries();
    EXPECT_FALSE(WaterTables().WaterShowerStarTable.empty());
    EXPECT_EQ(WaterTables().WaterGardenApplicationRateTable.size(), 7u);
    FreeModuleLibraries();
    EXPECT_TRUE(WaterTables().WaterShowerStarTable.empty());

    // A project holding water data while the program has the module off loads the tables for itself.
    Program().UsingWater = false;
    ModuleList active;
    ConfigModules().AddModule("mtWater", active);
    EXPECT_FALSE(WaterTables().WaterToiletStarTable.empty());
    RainfallSeries().assign(365, 1.0f);
    ConfigModules().RemoveModule("mtWater", active);
    EXPECT_TRUE(WaterTables().WaterToiletStarTable.empty());
    EXPECT_TRUE(RainfallSeries().empty());
}

TEST_F(WaterModuleTest, TheBuildingModelReachesTheWaterSystemThroughTheHooks) {
    EXPECT_FALSE(ModuleAvailable(mtWater));
    InstallWaterModule();
    ASSERT_TRUE(ModuleAvailable(mtWater));
    LoadModuleLibraries();

    std::unique_ptr<TBunObject> made = MakeWaterSystem(nullptr, true);
    auto* system = dynamic_cast<TWaterSystem*>(made.get());
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(WaterOccupantCount(made.get()), 0);
    system->AddOccupant();
    system->AddOccupant();
    system->AddWater(wawShower);
    system->AddWater(wawRainwaterTank);
    EXPECT_EQ(WaterOccupantCount(made.get()), 2);

    SetHouseRoofArea(made.get(), 150);
    EXPECT_EQ(system->Stormwater()->HouseRoofArea, 150.0f);
    LoadRainfallFile(Program().RainfallDirectory + "RAINFL03.DAT");
    ASSERT_EQ(RainfallSeries().size(), 3652u);
    UpdateStormwaterRainfall(made.get());
    EXPECT_EQ(system->Stormwater()->AnnualRainfall.size(), 10u);

    // The block through the object the hook made, as the design variation writes and reads it.
    MemoryStream out;
    made->WriteToStream(out, true);
    std::unique_ptr<TBunObject> read = MakeWaterSystem(nullptr, false);
    out.Rewind();
    read->ReadFromStream(out, true);
    MemoryStream again;
    read->WriteToStream(again, true);
    EXPECT_EQ(again.Bytes(), out.Bytes());
    EXPECT_EQ(WaterOccupantCount(read.get()), 2);
    EXPECT_NEAR(static_cast<TWaterSystem*>(read.get())->GetwsShowerWaterUse(), system->GetwsShowerWaterUse(), 1e-4);
}

TEST_F(WaterModuleTest, AMissingRainfallFileThroughTheHookNamesIt) {
    InstallWaterModule();
    const std::string path = Program().RainfallDirectory + "RAINFL99.DAT";
    try {
        LoadRainfallFile(path);
        ADD_FAILURE();
    } catch (const ZorError& e) {
        EXPECT_EQ(std::string(e.what()), path + " missing!!!");
    }
}

}  // namespace
