// The frame of the building model: project, design variations, zones, CurrentDV and the
// construction bands of a new variation.
#include <gtest/gtest.h>

#include "building/designvariation.h"
#include "building/project.h"
#include "building/zone.h"
#include "config/startup.h"
#include "platform/userinterface.h"
#include "testutil.h"

using namespace zor;
using namespace zortest;

namespace {

class Frame : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgram();
    }
    void TearDown() override {
        ResetProgram();
    }
};

TEST_F(Frame, CurrentDVAlwaysEqualsTheProjectsCurrentVariation) {
    auto project = TProject::make(nullptr);
    EXPECT_EQ(CurrentDV(), nullptr);
    TDesignVariation* first = project->AddDesignVariation(true);
    EXPECT_EQ(CurrentDV(), first);
    TDesignVariation* second = project->AddDesignVariation(true);
    EXPECT_EQ(project->Current(), second);
    EXPECT_EQ(project->CurrentIndex(), 1);
    EXPECT_EQ(CurrentDV(), second);
    project->SetCurrentDV(0);
    EXPECT_EQ(project->Current(), first);
    EXPECT_EQ(CurrentDV(), first);
    EXPECT_THROW(project->SetCurrentDV(2), InternalError);
    EXPECT_EQ(project->Current(), first);
    EXPECT_EQ(CurrentDV(), first);
    project.reset();
    EXPECT_EQ(CurrentDV(), nullptr);
}

TEST_F(Frame, ProjectValuesReachEveryVariation) {
    auto project = TProject::make(nullptr);
    project->SetprGroundReflectance(0.3f);  // no current variation yet: nothing to copy to
    project->SetprClimateZone(21);
    project->SetprClientState("NT");
    TDesignVariation* first = project->AddDesignVariation(true);
    EXPECT_EQ(first->ClimateZone, 21);
    EXPECT_EQ(first->ClientState, "NT");
    EXPECT_FLOAT_EQ(first->GroundReflectance, 0.3f);
    TDesignVariation* second = project->AddDesignVariation(true);
    project->SetprClimateZone(5);
    project->SetprClientState("TAS");
    project->SetprGroundReflectance(0.2f);
    for (TDesignVariation* dv : {first, second}) {
        EXPECT_EQ(dv->ClimateZone, 5);
        EXPECT_EQ(dv->ClientState, "TAS");
        EXPECT_FLOAT_EQ(dv->GroundReflectance, 0.2f);
    }
}

TEST_F(Frame, NewVariationDefaults) {
    auto project = TProject::make(nullptr);
    TDesignVariation* dv = project->AddDesignVariation(true);
    EXPECT_EQ(dv->boExtCode, 3);
    EXPECT_EQ(dv->dvRatingMode, rmRating);
    EXPECT_EQ(dv->dvVentilationModel, vmNetwork);
    EXPECT_EQ(dv->Zones->GetCount(), 0);
    EXPECT_EQ(dv->Shadings->GetCount(), 0);
    EXPECT_STREQ(gRatingModeNames[rmNonRating], "Non-Rating");
    const std::array<std::string, 8> classes = {"TCnsExternals", "TCnsGlazeds",   "TCnsExternals", "TCnsDividings",
                                                "TCnsDividings", "TCnsExternals", "TCnsGlazeds",   "TCnsGlazeds"};
    for (int t = ctExternalWall; t <= ctRoofWindow; ++t)
        EXPECT_EQ(dv->Constructions(static_cast<TConstructionType>(t))->ClassName(), classes[static_cast<std::size_t>(t)]);
    EXPECT_NE(dv->SkylightConstructions(), dv->RoofWindowConstructions());
}

TEST_F(Frame, ConstructionListsGetTheEngineBandsOfTheShippedLimits) {
    {
        ScopedRecordingUI ui;
        InitializeConfiguration(ZOR_PROGRAM_DIR);
        ASSERT_TRUE(ui.ui.messages.empty()) << ui.ui.messages[0].message;
    }
    auto project = TProject::make(nullptr);
    TDesignVariation* dv = project->AddDesignVariation(true);
    // (list, context, first number, last number): the engine's fixed construction ranges.
    const struct {
        TConstructionType type;
        int context, first, last;
    } bands[] = {
        {ctWindow, ucExternal, 1, 10},         {ctSkylight, ucExternal, 11, 15},
        {ctRoofWindow, ucExternal, 16, 20},    {ctExternalWall, ucExternal, 21, 27},
        {ctDoor, ucExternal, 28, 30},          {ctRoof, ucExternal, 31, 40},
        {ctFloorCeiling, ucExternal, 41, 50},  {ctFloorCeiling, ucBetweenZones, 51, 80},
        {ctInternalWall, ucBetweenZones, 111, 140}, {ctInternalWall, ucWithinZone, 141, 155},
        {ctFloorCeiling, ucToNeighbour, 156, 170},  {ctInternalWall, ucToNeighbour, 186, 200},
    };
    for (const auto& b : bands) {
        const TConstructions* list = dv->Constructions(b.type);
        const auto c = static_cast<std::size_t>(b.context);
        EXPECT_EQ(list->FirstNumber[c], b.first) << gConstructionTypeNames[b.type] << " context " << b.context;
        EXPECT_EQ(list->FirstNumber[c] + list->BandWidth[c] - 1, b.last)
            << gConstructionTypeNames[b.type] << " context " << b.context;
    }
    // Ceilings are the floors' numbers shifted by MaxFloor (between zones) or MaxFloorNeib.
    EXPECT_EQ(80 + Program().Limits.MaxFloor, 110);
    EXPECT_EQ(170 + Program().Limits.MaxFloorNeib, 185);
}

TEST_F(Frame, ZonesKeepTypeAndEngineNumber) {
    auto zones = TZones::make(nullptr);
    auto* zone = static_cast<TZone*>(zones->Add(zones->NewItem(true)));
    EXPECT_EQ(zone->EngineNumber, -1);
    EXPECT_EQ(zone->znType, ztNone);
    EXPECT_EQ(zone->boExtCode, 1);
    zone->znType = ztLivingKitchen;
    zone->boName = "Kitchen";
    EXPECT_STREQ(gZoneTypeNames[ztLivingKitchen], "Living/Kitchen");
    EXPECT_STREQ(gZoneTypeNames[ztOtherNight], "Other (night-time usage)");
    EXPECT_STREQ(gZoneTypeNames[ztSubfloor], "Sub-floor");
    ScopedRecordingUI ui;
    EXPECT_EQ(zones->getByBoName("KITCHEN", true), zone);
    EXPECT_EQ(zones->getByBoCode(zone->boCode + 1, true), nullptr);
    ASSERT_EQ(ui.ui.messages.size(), 1u);
    EXPECT_EQ(ui.ui.messages[0].message,
              "Internal error: TZones.getByBoCode - boCode(" + std::to_string(zone->boCode + 1) + ") not on list");

    const Bytes written = ObjectStream(*zone, true);
    auto read = TZone::make(nullptr, false);
    MemoryStream s(written);
    read->ReadFromStream(s, true);
    EXPECT_EQ(read->znType, ztLivingKitchen);
    EXPECT_EQ(ObjectStream(*read, true), written);
}

}  // namespace
