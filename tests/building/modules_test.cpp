// The module list: adding and removing modules for one project by the program switches and the
// stream version, the name look-ups, and the module hooks that decide whether a module's objects
// can be made at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "building/modulehooks.h"
#include "config/configmodules.h"
#include "config/globals.h"
#include "config/startup.h"
#include "platform/userinterface.h"

using namespace zor;

namespace {

// Records every table load and free in the order they happen.
struct LoaderLog {
    std::vector<std::string> calls;
    void Install() {
        ModuleLibraryLoaders& m = ModuleLoaders();
        auto rec = [this](const char* what) { return [this, what] { calls.emplace_back(what); }; };
        m.LoadLightingLibrary = rec("load lighting");
        m.FreeLightingLibrary = rec("free lighting");
        m.LoadLightingZoneTypes = rec("load zone types");
        m.LoadLightingLampTypes = rec("load lamp types");
        m.LoadLightingLuminousEfficacies = rec("load efficacies");
        m.FreeLightingZoneTypes = rec("free zone types");
        m.FreeLightingLampTypes = rec("free lamp types");
        m.FreeLightingLuminousEfficacies = rec("free efficacies");
        m.LoadHotwaterLibrary = rec("load hotwater");
        m.FreeHotwaterLibrary = rec("free hotwater");
        m.LoadWaterLibrary = rec("load water");
        m.FreeWaterLibrary = rec("free water");
        m.LoadCO2EmissionsLibrary = rec("load co2");
        m.FreeCO2EmissionsLibrary = rec("free co2");
    }
};

void SwitchEveryModuleOff() {
    ProgramContext& p = Program();
    p.UsingLighting = p.UsingHotwater = p.UsingWater = p.UsingHeating = p.UsingEmbodied = false;
    p.UsingZEH_Appliance = p.UsingZEH_Lighting = p.UsingZEH_Cooling = false;
}

class Modules : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgram();
        log.Install();
    }
    void TearDown() override { ResetProgram(); }
    LoaderLog log;
    TConfigModules modules;
};

using Calls = std::vector<std::string>;

TEST_F(Modules, NamesAndTypesConvertBothWaysAndAnUnknownNameIsNoModule) {
    for (int i = 0; i < ModuleTypeCount; ++i) {
        const auto type = static_cast<TModuleTypes>(i);
        EXPECT_EQ(TConfigModules::ModuleType(TConfigModules::ModuleName(type)), type);
    }
    EXPECT_EQ(TConfigModules::ModuleName(mtZEHBackwardDesign), "mtZEHBackwardDesign");
    EXPECT_STREQ(ModuleDisplayName(mtEmbodied), "Embodied CO2 Calculator");
    EXPECT_EQ(TConfigModules::ModuleType("MTWATER"), mtWater);
    for (const char* name : {"", "mtNone", "Lighting", "mtWater ", "mt"}) {
        const TModuleTypes type = TConfigModules::ModuleType(name);
        EXPECT_EQ(type, mtNone) << name;
        EXPECT_STREQ(ModuleDisplayName(type), "") << name;
        EXPECT_EQ(TConfigModules::ModuleName(type), "") << name;
    }
}

TEST_F(Modules, WithEverySwitchOnAStoredListLoadsNothingAndAddsNothing) {
    ModuleList active;
    modules.AddModules({"mtHotwater", "mtWater"}, active);
    EXPECT_TRUE(active.empty());
    EXPECT_TRUE(log.calls.empty());
    modules.AddModulesForVersion(10, active);
    EXPECT_TRUE(active.empty());
    EXPECT_TRUE(log.calls.empty());
}

TEST_F(Modules, WaterOffLoadsTheWaterTablesOnceForTheProjectAndFreesThemOnRemoval) {
    Program().UsingWater = false;
    ModuleList active;
    modules.AddModules({"mtHotwater", "mtWater"}, active);
    EXPECT_EQ(active, ModuleList{"mtWater"});
    EXPECT_EQ(log.calls, Calls{"load water"});
    modules.AddModule("mtWater", active);
    modules.AddModule("MTWATER", active);  // module lists compare names without regard to case
    EXPECT_EQ(active, ModuleList{"mtWater"});
    EXPECT_EQ(log.calls, Calls{"load water"});

    modules.RemoveModules({"mtHotwater", "mtWater"}, active);
    EXPECT_TRUE(active.empty());
    EXPECT_EQ(log.calls, (Calls{"load water", "free water"}));
}

TEST_F(Modules, VersionThresholdsPickTheModulesAVariationOfThatVersionHolds) {
    SwitchEveryModuleOff();
    const struct {
        int version;
        ModuleList added;
    } cases[] = {
        {3, {}},
        {4, {"mtHotwater"}},
        {5, {"mtHotwater", "mtWater"}},
        {9, {"mtHotwater", "mtWater", "mtZEHAppliance", "mtZEHLighting", "mtZEHCooling", "mtHeating"}},
        {10, {"mtHotwater", "mtWater", "mtZEHAppliance", "mtZEHLighting", "mtZEHCooling", "mtHeating", "mtEmbodied"}},
    };
    for (const auto& c : cases) {
        ModuleList active;
        modules.AddModulesForVersion(c.version, active);
        EXPECT_EQ(active, c.added) << c.version;
        modules.RemoveModulesForVersion(c.version, active);
        EXPECT_TRUE(active.empty()) << c.version;
    }
}

TEST_F(Modules, AddingByVersionLoadsTheCO2FactorsWhenASpaceConditioningModuleCameIn) {
    ProgramContext& p = Program();
    p.UsingHotwater = p.UsingWater = p.UsingHeating = false;
    ModuleList active;
    modules.AddModulesForVersion(5, active);
    EXPECT_EQ(log.calls, (Calls{"load hotwater", "load water"}));
    log.calls.clear();
    active.clear();
    modules.AddModulesForVersion(9, active);
    EXPECT_EQ(active, (ModuleList{"mtHotwater", "mtWater", "mtHeating"}));
    EXPECT_EQ(log.calls, (Calls{"load hotwater", "load water", "load co2"}));
    EXPECT_TRUE(TConfigModules::NeedsSpaceConditioning(active));
}

TEST_F(Modules, LightingReplacesTheZeroEmissionLightingTablesAndGetsThemBack) {
    ProgramContext& p = Program();
    p.UsingLighting = false;  // zero-emission lighting stays on: its three tables are loaded
    ModuleList active;
    modules.AddModule("mtLighting", active);
    EXPECT_EQ(active, ModuleList{"mtLighting"});
    EXPECT_EQ(log.calls, (Calls{"free zone types", "free lamp types", "free efficacies", "load lighting"}));
    log.calls.clear();
    modules.RemoveModule("mtLighting", active);
    EXPECT_TRUE(active.empty());
    EXPECT_EQ(log.calls, (Calls{"free lighting", "load zone types", "load lamp types", "load efficacies"}));
}

TEST_F(Modules, ZeroEmissionLightingAloneLoadsItsThreeTables) {
    ProgramContext& p = Program();
    p.UsingLighting = p.UsingZEH_Lighting = false;
    ModuleList active;
    modules.AddModules({"mtZEHLighting"}, active);
    EXPECT_EQ(active, ModuleList{"mtZEHLighting"});
    EXPECT_EQ(log.calls, (Calls{"load zone types", "load lamp types", "load efficacies", "load co2"}));
    log.calls.clear();
    modules.RemoveModules({"mtZEHLighting"}, active);
    EXPECT_TRUE(active.empty());
    EXPECT_EQ(log.calls, (Calls{"free co2", "free zone types", "free lamp types", "free efficacies"}));
}

TEST_F(Modules, UnknownAndSwitchlessNamesChangeNothing) {
    SwitchEveryModuleOff();
    ModuleList active;
    for (const char* name : {"mtZEHScenario", "mtZEHBackwardDesign", "mtNothing"}) modules.AddModule(name, active);
    EXPECT_TRUE(active.empty());
    EXPECT_TRUE(log.calls.empty());
}

TEST_F(Modules, ActiveModulesFollowTheSwitches) {
    ModuleList list{"stale"};
    TConfigModules::ActiveModules(list);
    EXPECT_EQ(list, (ModuleList{"mtLighting", "mtHotwater", "mtWater", "mtHeating", "mtZEHAppliance", "mtZEHLighting",
                                "mtZEHCooling", "mtEmbodied"}));
    Program().UsingWater = false;
    Program().UsingEmbodied = false;
    TConfigModules::ActiveModules(list);
    EXPECT_EQ(list, (ModuleList{"mtLighting", "mtHotwater", "mtHeating", "mtZEHAppliance", "mtZEHLighting",
                                "mtZEHCooling"}));
}

TEST_F(Modules, StartUpMakesTheOneModuleConfiguration) {
    ScopedRecordingUI ui;
    InitializeConfiguration(ZOR_PROGRAM_DIR);
    ASSERT_NE(Program().ConfigModules, nullptr);
    EXPECT_EQ(&ConfigModules(), Program().ConfigModules.get());
}

TEST(ModulePresence, IsPresentAndIsNewByTheSwitchTheListAndTheVersion) {
    const struct {
        bool on;
        ModuleList list;
        int version;
        bool present, isNew;
    } cases[] = {
        {true, {}, 0, true, true},              // switch on, empty list: new
        {true, {"mtWater"}, 0, true, false},    // the list holds it: not new
        {true, {"mtHotwater"}, 0, true, true},  // lacks it, older version
        {true, {"mtHotwater"}, 5, true, false}, // lacks it, but the version holds it
        {false, {}, 0, false, true},
        {false, {}, 5, true, false},
        {false, {"mtWater"}, 0, true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TConfigModules::ModuleIsPresent(c.on, c.list, 5, c.version, "mtWater"), c.present)
            << c.on << " " << c.list.size() << " " << c.version;
        EXPECT_EQ(TConfigModules::ModuleIsNew(c.on, c.list, 5, c.version, "mtWater"), c.isNew)
            << c.on << " " << c.list.size() << " " << c.version;
    }
}

// A stand-in for a module's object.
class TTestModuleObject : public TBunObject {
    ZOR_CLASS(TTestModuleObject, TBunObject)
};

class Hooks : public ::testing::Test {
protected:
    void SetUp() override { ResetProgram(); }
    void TearDown() override { ResetProgram(); }
};

TEST_F(Hooks, AnUninstalledModuleIsUnavailableAndMakesNoObjectWhateverItsSwitch) {
    ASSERT_TRUE(Program().UsingWater);
    for (TModuleTypes t : {mtLighting, mtHotwater, mtWater, mtEmbodied}) EXPECT_FALSE(ModuleAvailable(t)) << t;
    EXPECT_FALSE(ModuleAvailable(mtNone));
    EXPECT_TRUE(ModuleAvailable(mtHeating));
    EXPECT_EQ(MakeWaterSystem(nullptr, true), nullptr);
    EXPECT_EQ(MakeHotwaters(nullptr), nullptr);
    EXPECT_EQ(MakeEmbodieds(nullptr), nullptr);
    EXPECT_EQ(MakeLighting(nullptr, true), nullptr);
    // The services of an unavailable module do nothing.
    EXPECT_EQ(WaterOccupantCount(nullptr), 0);
    EXPECT_EQ(LightingSelectionIDByName("Living"), 0);
    std::vector<std::string> zones{"stale"};
    LoadHotwaterClimateZoneList(2, zones);
    EXPECT_TRUE(zones.empty());
    CheckShowerOrBath(nullptr);
    EXPECT_TRUE(Program().DataCheckMessages.empty());
}

TEST_F(Hooks, InstalledHooksAreCalledWithTheCallersArguments) {
    Component* seenOwner = nullptr;
    bool seenInit = false;
    float seenArea = 0;
    int seenKind = 0;
    std::string seenFile;
    ModuleObjectHooks& h = ModuleHooks();
    h.CreateWaterSystem = [&](Component* owner, bool init) {
        seenOwner = owner;
        seenInit = init;
        return TTestModuleObject::make(owner, init);
    };
    h.SetHouseRoofArea = [&](TBunObject&, float area) { seenArea = area; };
    h.WaterOccupantCount = [](const TBunObject&) { return 3; };
    h.LoadRainfallFile = [&](const std::string& file) {
        seenFile = file;
        Program().RainfallSeries.assign(365, 1.5f);
    };
    h.LoadHotwaterClimateZoneList = [&](int kind, std::vector<std::string>& list) {
        seenKind = kind;
        list.push_back("1");
    };
    EXPECT_TRUE(ModuleAvailable(mtWater));
    auto owner = TTestModuleObject::make(nullptr, false);
    auto water = MakeWaterSystem(owner.get(), false);
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(seenOwner, owner.get());
    EXPECT_FALSE(seenInit);
    EXPECT_EQ(water->Owner(), owner.get());
    SetHouseRoofArea(water.get(), 142.5f);
    EXPECT_EQ(seenArea, 142.5f);
    EXPECT_EQ(WaterOccupantCount(water.get()), 3);
    LoadRainfallFile("LIB/RAINFALL/RAINFL02.DAT");
    EXPECT_EQ(seenFile, "LIB/RAINFALL/RAINFL02.DAT");
    EXPECT_EQ(Program().RainfallSeries.size(), 365u);
    std::vector<std::string> zones{"stale"};
    LoadHotwaterClimateZoneList(4, zones);
    EXPECT_EQ(seenKind, 4);
    EXPECT_EQ(zones, std::vector<std::string>{"1"});

    // The hooks and the rainfall series go with the program.
    ResetProgram();
    EXPECT_FALSE(ModuleAvailable(mtWater));
    EXPECT_TRUE(Program().RainfallSeries.empty());
}

}  // namespace

namespace {
ZOR_REGISTER_CLASS(TTestModuleObject) {}
}  // namespace
