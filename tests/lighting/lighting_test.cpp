// The lighting of a zone: every figure of the lumen method from small hand-made tables, the
// zone-type and nearest-wattage rules, the figures without their table rows, the object's stream and
// the two objects of a Living/Kitchen zone through a project file.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <limits>

#include "building/modulehooks.h"
#include "building/project.h"
#include "goldentext.h"
#include "houses.h"
#include "hotwatertestdata.h"
#include "lighting/lighting.h"
#include "lighting/lightingmodule.h"
#include "lighting/lightingtables.h"
#include "lightingtestdata.h"
#include "tempdir.h"

using namespace zor;
using namespace zortest;

namespace {

class Lighting : public HouseTest {
protected:
    Lighting() {
        InstallLightingModule();
        InstallSmallLightingTables();
        InstallSmallCO2Factors();
    }

    // The lighting object of a new zone of that type, lit in full: zone area 10.8 m², 3.6 m long,
    // 2.4 m high.
    TLighting& Lit(TZoneTypes Type) {
        TZone* zone = Builder().Zone(std::string(gZoneTypeNames[Type]) + std::to_string(dv->Zones->GetCount()), Type, 20);
        zone->CreateLighting();
        auto* lighting = dynamic_cast<TLighting*>(zone->Lighting.get());
        if (!lighting) throw std::runtime_error("the zone made no lighting object");
        lighting->liZoneArea = 10.8f;
        lighting->liPercentOfZoneArea = 100;
        lighting->liLength = 3.6f;
        lighting->liHeight = 2.4f;
        return *lighting;
    }
};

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

TEST_F(Lighting, ANewObjectHasItsDefaults) {
    TLighting& l = Lit(ztBedroom);
    EXPECT_EQ(l.StoredZoneType(), -1);
    EXPECT_EQ(l.liSurfaceReflection, 1);
    EXPECT_EQ(l.liLuminationType, 1);
    EXPECT_EQ(l.liNumLumination, 2);
    EXPECT_EQ(l.liLampType, 5);
    EXPECT_EQ(l.StoredLampWattage(), 13);
    EXPECT_EQ(l.liNumLamps, 4);
    EXPECT_EQ(l.liDimming, 0);
    EXPECT_EQ(l.liSwitching, 1);
    EXPECT_GT(l.boCode, 0);
}

// A bedroom of 3.6 m x 3.0 m and 2.4 m height, lit in full by two luminaires of two 13 W compact
// fluorescent lamps, worked through by hand:
//   lit area 10.8 m², width 10.8 / 3.6 = 3.0 m;
//   room index 10.8 / ((3.0 + 3.6) x (2.4 - 0.7)) = 0.963, stepped to 1: utilisation factor 0.5;
//   maintenance factor 0.8 x 0.9 = 0.72; maintained efficacy 40 lm/W (CFL 5-14 W); gear 2 W;
//   lumens provided 13 x 40 x 2 x 2 x 0.72 x 0.5 = 748.8 lm, illuminance 748.8 / 10.8 = 69.33 lux;
//   required 100 lux, acceptable 80 lux; threshold 10.8 x 80 = 864 lm > 748.8, so a shortfall:
//   top-up 10.8 x 100 - 748.8 = 331.2 lm, 331.2 / 5.005 = 66.17 W, rounded up to 120 W;
//   planned 2 x (13 + 2) x 2 x dimming 1 x switching 0.9 = 54 W; effective 120 + 54 = 174 W;
//   2 hours a day: 174 x 2 x 365 / 1000 = 127.02 kWh, planned 54 x 730 / 1000 = 39.42 kWh;
//   CO2 (a project without emissions by state: "AUS", 400 kg/GJ) 127.02 x 0.0036 x 400 = 182.909 kg.
TEST_F(Lighting, ABedroomWorkedThroughByHand) {
    TLighting& l = Lit(ztBedroom);
    l.liNumLamps = 2;
    const struct {
        const char* figure;
        std::function<float()> get;
        double expected;
    } figures[] = {
        {"zone type", [&] { return static_cast<float>(l.GetliZoneType()); }, 2},
        {"area", [&] { return l.GetliArea(); }, 10.8},
        {"width", [&] { return l.GetliWidth(); }, 3.0},
        {"room index", [&] { return l.RoomIndex(); }, 1.0},
        {"utilisation factor", [&] { return l.GetliUtilisationFactor(); }, 0.5},
        {"maintenance factor", [&] { return l.GetliMaintenanceFactor(); }, 0.72},
        {"maintained efficacy", [&] { return l.GetliMaintainedLES(); }, 40},
        {"gear", [&] { return l.GetliGearWattage(); }, 2},
        {"lumens provided", [&] { return l.GetliMaintainedLumensProvided(); }, 748.8},
        {"maintained illuminance", [&] { return l.GetliMaintainedIlluminance(); }, 748.8 / 10.8},
        {"required illuminance", [&] { return l.GetRequiredIlluminance(); }, 100},
        {"acceptable illuminance", [&] { return l.GetliAcceptableTMI(); }, 80},
        {"threshold", [&] { return l.GetliThresholdLMR(); }, 864},
        {"lumen top-up", [&] { return l.GetliLumenTopUp(); }, 331.2},
        {"top-up wattage", [&] { return l.GetliTopUpWattage(); }, 331.2 / 5.005},
        {"rounded top-up", [&] { return l.RoundedTopUpWattage(); }, 120},
        {"planned wattage", [&] { return l.GetliPlannedWattage(); }, 54},
        {"effective wattage", [&] { return l.GetliEffectiveZoneWattage(); }, 174},
        {"daily hours", [&] { return l.GetDailyHours(); }, 2},
        {"annual energy", [&] { return l.GetliAnnualEnergyConsumed(); }, 127.02},
        {"planned annual energy", [&] { return l.GetliPlannedAnnualEnergyConsumed(); }, 39.42},
        {"CO2 factor", [&] { return l.GetElectricityCO2Factor(); }, 400},
        {"annual CO2", [&] { return l.GetliAnnualCO2Consumed(); }, 182.9088},
    };
    for (const auto& f : figures) EXPECT_NEAR(f.get(), f.expected, 1e-5 * std::max(1.0, f.expected)) << f.figure;
    EXPECT_EQ(l.GetEmissionsState(), "AUS");

    // The zones' sums reach the figures through the module's services.
    EXPECT_FLOAT_EQ(dv->Zones->LightingAnnualEnergy(), l.GetliAnnualEnergyConsumed());
    EXPECT_FLOAT_EQ(dv->Zones->LightingCO2(), l.GetliAnnualCO2Consumed());
    EXPECT_FLOAT_EQ(dv->Zones->LightingArea(), 10.8f);
    EXPECT_FLOAT_EQ(dv->Zones->LightingPower(), 174);

    // By state: the client's state when the project asks for it.
    project->EmissionsByState = true;
    project->prClientState = "NSW";
    EXPECT_EQ(l.GetEmissionsState(), "NSW");
    EXPECT_NEAR(l.GetliAnnualCO2Consumed(), 127.02 * 0.0036 * 200, 1e-3);
}

TEST(LightingRoomIndex, TheRawIndexIsSteppedToTheTableIndexes) {
    const struct {
        double raw;
        float stepped;
    } cases[] = {{-3, 0.75f}, {0, 0.75f},  {0.874, 0.75f}, {0.875, 1},   {1.124, 1},  {1.125, 1.25f},
                 {1.5, 1.5f}, {1.75, 2},   {2.25, 2.5f},   {2.75, 3},    {3.49, 3},   {3.5, 4},
                 {4.49, 4},   {4.5, 5},    {40, 5}};
    for (const auto& c : cases) EXPECT_EQ(TLighting::StepRoomIndex(c.raw), c.stepped) << c.raw;
}

TEST(LightingTopUp, WattsAreRoundedUpToWholeSixties) {
    const struct {
        float watts, rounded;
    } cases[] = {{0, 0}, {0.2f, 60}, {60, 60}, {60.5f, 120}, {179, 180}};
    for (const auto& c : cases) EXPECT_EQ(TLighting::RoundUpTo60(c.watts), c.rounded) << c.watts;
}

// The edge cases, each from the bedroom above with one change.
TEST_F(Lighting, EdgeCases) {
    // A luminaire "Bare" whose maintenance factor is exactly 1, with a utilisation factor of 0.5
    // everywhere, and a lamp "Odd" whose ranges are listed out of order.
    LightingLibrary& t = LightingTables();
    AddSelection(*t.Luminations, 3, "Bare", 1.25f);
    for (float index : {0.75f, 1.0f, 1.25f, 1.5f, 2.0f, 2.5f, 3.0f, 4.0f, 5.0f})
        AddUtilisation(*t.UtilisationFactors, index, "Light", "Bare", 0.5f);
    AddSelection(*t.Lamps, 6, "Odd", 1);
    AddEfficacy(*t.LuminousEfficacies, "Odd", 10, 14, 30);
    AddEfficacy(*t.LuminousEfficacies, "Odd", 5, 9, 30);

    struct Case {
        const char* name;
        TZoneTypes zone;
        std::function<void(TLighting&)> change;
        std::function<void(TLighting&)> check;
    };
    const Case cases[] = {
        {"length 0: width 0, raw index 0", ztBedroom, [](TLighting& l) { l.liLength = 0; },
         [](TLighting& l) {
             EXPECT_EQ(l.GetliWidth(), 0);
             EXPECT_EQ(l.RoomIndex(), 0.75f);
         }},
        {"height 0.7 m: no height above the working plane", ztBedroom, [](TLighting& l) { l.liHeight = 0.7f; },
         [](TLighting& l) { EXPECT_EQ(l.RoomIndex(), 0.75f); }},
        {"lower than the working plane", ztBedroom, [](TLighting& l) { l.liHeight = 0.5f; },
         [](TLighting& l) { EXPECT_EQ(l.RoomIndex(), 0.75f); }},
        {"a large low room", ztBedroom,
         [](TLighting& l) {
             l.liZoneArea = 400;
             l.liLength = 20;
             l.liHeight = 2.5f;  // 400 / (40 x 1.8) = 5.6
         },
         [](TLighting& l) {
             EXPECT_EQ(l.RoomIndex(), 5.0f);
             EXPECT_EQ(l.GetliUtilisationFactor(), 0.6f);
         }},
        {"a share of 0 %", ztBedroom, [](TLighting& l) { l.liPercentOfZoneArea = 0; },
         [](TLighting& l) {
             EXPECT_EQ(l.GetliArea(), 0);
             EXPECT_EQ(l.GetliThresholdLMR(), 0);
             EXPECT_EQ(l.GetliLumenTopUp(), 0);
             EXPECT_EQ(l.GetliMaintainedIlluminance(), 0);
             EXPECT_EQ(l.GetliEffectiveZoneWattage(), l.GetliPlannedWattage());
         }},
        {"lumens provided equal to the threshold", ztBedroom,
         [](TLighting& l) {
             l.liLuminationType = 3;  // 10 W x 40 lm/W x 2 x 2 x 1 x 0.5 = 800 lm
             l.SetliLampWattage(10);
             l.liNumLamps = 2;
             l.liZoneArea = 10;  // threshold 10 x 0.8 x 100 = 800 lm
         },
         [](TLighting& l) {
             EXPECT_EQ(l.GetliMaintainedLumensProvided(), 800);
             EXPECT_EQ(l.GetliThresholdLMR(), 800);
             EXPECT_EQ(l.GetliLumenTopUp(), 0);
             EXPECT_EQ(l.RoundedTopUpWattage(), 0);
         }},
        {"one lumen of top-up", ztBedroom,
         [](TLighting& l) {
             l.liNumLamps = 0;       // no light of its own
             l.liZoneArea = 0.01f;   // 0.01 m² x 100 lux = 1 lm
         },
         [](TLighting& l) {
             EXPECT_FLOAT_EQ(l.GetliLumenTopUp(), 1);
             EXPECT_NEAR(l.GetliTopUpWattage(), 0.2, 0.001);
             EXPECT_EQ(l.RoundedTopUpWattage(), 60);
             EXPECT_EQ(l.GetliEffectiveZoneWattage(), 60);
         }},
        {"a dimming ID without a row", ztBedroom, [](TLighting& l) { l.liDimming = 7; },
         [](TLighting& l) {
             EXPECT_EQ(l.GetliPlannedWattage(), 0);
             EXPECT_EQ(l.GetliEffectiveZoneWattage(), l.RoundedTopUpWattage());
             EXPECT_EQ(l.GetliPlannedAnnualEnergyConsumed(), 0);
         }},
        {"a switching ID without a row", ztBedroom, [](TLighting& l) { l.liSwitching = 0; },
         [](TLighting& l) { EXPECT_EQ(l.GetliPlannedWattage(), 0); }},
        {"17 W between the ranges 5-14 W and 20-30 W", ztBedroom, [](TLighting& l) { l.SetliLampWattage(17); },
         [](TLighting& l) {
             EXPECT_EQ(l.StoredLampWattage(), 14);
             EXPECT_EQ(l.GetliLampWattage(), 14);
         }},
        {"18 W between them", ztBedroom, [](TLighting& l) { l.SetliLampWattage(18); },
         [](TLighting& l) { EXPECT_EQ(l.GetliLampWattage(), 20); }},
        {"a wattage inside a range stays", ztBedroom, [](TLighting& l) { l.SetliLampWattage(25); },
         [](TLighting& l) {
             EXPECT_EQ(l.GetliLampWattage(), 25);
             EXPECT_EQ(l.GetliMaintainedLES(), 50);
         }},
        {"3 W with the range 10-14 W listed before 5-9 W", ztBedroom,
         [](TLighting& l) {
             l.liLampType = 6;
             l.SetliLampWattage(3);
         },
         [](TLighting& l) { EXPECT_EQ(l.GetliLampWattage(), 5); }},
        {"a wattage from a file at the end of the Integer range", ztBedroom,
         [](TLighting& l) { l.SetliLampWattage(std::numeric_limits<int>::min()); },
         [](TLighting& l) { EXPECT_EQ(l.GetliLampWattage(), 5); }},
        {"Other (daytime usage) with stored ID 2", ztOther, [](TLighting& l) { l.SetliZoneType(2); },
         [](TLighting& l) {
             EXPECT_EQ(l.GetliZoneType(), 6);
             EXPECT_EQ(l.StoredZoneType(), 6);
             EXPECT_EQ(l.GetRequiredIlluminance(), 80);
         }},
        {"Other (daytime usage) with stored ID 5", ztOther, [](TLighting& l) { l.SetliZoneType(5); },
         [](TLighting& l) {
             EXPECT_EQ(l.GetliZoneType(), 5);
             EXPECT_TRUE(l.GetliIsChangeableZoneType());
             EXPECT_EQ(l.GetDailyHours(), 3);
         }},
        {"Other (night-time usage) with stored ID -1", ztOtherNight, [](TLighting& l) { l.SetliZoneType(-1); },
         [](TLighting& l) { EXPECT_EQ(l.GetliZoneType(), 7); }},
        {"a bedroom with stored ID 5 reads its own row", ztBedroom, [](TLighting& l) { l.SetliZoneType(5); },
         [](TLighting& l) {
             EXPECT_TRUE(l.GetliIsChangeableZoneType());  // the stored ID, before the rule
             EXPECT_EQ(l.GetliZoneType(), 2);
             EXPECT_FALSE(l.GetliIsChangeableZoneType());
         }},
        {"a Living/Kitchen zone keeps its IDs", ztLivingKitchen, [](TLighting& l) { l.SetliZoneType(4); },
         [](TLighting& l) { EXPECT_EQ(l.GetliZoneType(), 4); }},
        {"a zone type without a row gets 0 and no light figures", ztBedroom,
         [](TLighting& l) { static_cast<TZone*>(l.Owner())->znType = ztRoofspace; },
         [](TLighting& l) {
             EXPECT_EQ(l.GetliZoneType(), 0);
             EXPECT_EQ(l.GetRequiredIlluminance(), 0);
             EXPECT_EQ(l.GetliLumenTopUp(), 0);
             EXPECT_EQ(l.GetliAnnualEnergyConsumed(), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TLighting& l = Lit(c.zone);
        l.liNumLamps = 2;
        c.change(l);
        c.check(l);
    }

    // Without an owning zone the stored ID is read as it is.
    auto loose = TLighting::make(nullptr, true);
    loose->SetliZoneType(2);
    EXPECT_EQ(loose->GetliZoneType(), 2);
    EXPECT_EQ(loose->GetEmissionsState(), "");
}

// Missing rows give their sentinels, which the reports print, but no figure multiplies one in: no
// light is made of two missing factors, and a missing lamp row adds no negative gear.
TEST_F(Lighting, FiguresWithoutTheirRows) {
    const struct {
        const char* name;
        std::function<void(TLighting&)> change;
        float uf, mf, gear, les, planned;
    } cases[] = {
        // Luminaire 2 has a maintenance factor but no utilisation factors.
        {"no utilisation factor", [](TLighting& l) { l.liLuminationType = 2; }, -1, 0.64f, 2, 40, 54},
        {"no luminaire row", [](TLighting& l) { l.liLuminationType = 9; }, -1, -1, 2, 40, 54},
        // Lamp 9 has neither a gear row nor an efficacy; 13 W stays as entered.
        {"no lamp row", [](TLighting& l) { l.liLampType = 9; }, 0.5f, 0.72f, -1, -1, 2 * 13 * 2 * 0.9f},
        {"no efficacy for the wattage", [](TLighting&) { LightingTables().LuminousEfficacies->clear(); }, 0.5f,
         0.72f, 2, -1, 54},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InstallSmallLightingTables();
        TLighting& l = Lit(ztBedroom);
        l.liNumLamps = 2;
        c.change(l);
        EXPECT_EQ(l.GetliUtilisationFactor(), c.uf);
        EXPECT_FLOAT_EQ(l.GetliMaintenanceFactor(), c.mf);
        EXPECT_EQ(l.GetliGearWattage(), c.gear);
        EXPECT_EQ(l.GetliMaintainedLES(), c.les);
        EXPECT_EQ(l.GetliLampWattage(), 13);
        EXPECT_EQ(l.GetliMaintainedLumensProvided(), 0);
        EXPECT_EQ(l.GetliMaintainedIlluminance(), 0);
        // The whole required light is topped up: 10.8 x 100 lm, 1080 / 5.005 W, rounded up to 240 W.
        EXPECT_FLOAT_EQ(l.GetliLumenTopUp(), 1080);
        EXPECT_EQ(l.RoundedTopUpWattage(), 240);
        EXPECT_FLOAT_EQ(l.GetliPlannedWattage(), c.planned);
    }
}

TEST_F(Lighting, WithoutTablesTheFiguresAreTheirSentinelsAndTheWattageStays) {
    TLighting& l = Lit(ztBedroom);
    FreeLightingLibrary();
    l.SetliLampWattage(17);
    EXPECT_EQ(l.GetliLampWattage(), 17);
    EXPECT_EQ(l.NearestLampWattage(17), -1);
    EXPECT_EQ(l.GetliZoneType(), 0);
    EXPECT_EQ(l.GetliUtilisationFactor(), -1);
    EXPECT_EQ(l.GetliMaintenanceFactor(), -1);
    EXPECT_EQ(l.GetliGearWattage(), -1);
    EXPECT_EQ(l.GetliMaintainedLES(), -1);
    EXPECT_EQ(l.GetliMaintainedLumensProvided(), 0);
    EXPECT_EQ(l.GetliPlannedWattage(), 0);
    EXPECT_EQ(l.GetliAnnualEnergyConsumed(), 0);
}

// The stream carries what the read accessors give: the width computed from the area and length,
// the zone type through the rule and the lamp wattage through the nearest range.
TEST_F(Lighting, TheStreamCarriesTheReadValues) {
    TLighting& l = Lit(ztBedroom);
    LightingLuminousEfficacies efficacies;
    std::swap(efficacies, *LightingTables().LuminousEfficacies);
    l.SetliLampWattage(17);  // kept as entered while no range of the lamp type is known
    std::swap(efficacies, *LightingTables().LuminousEfficacies);
    l.SetliZoneType(5);
    l.SetliWidth(99);
    l.liZoneArea = 20;
    l.liPercentOfZoneArea = 50;
    l.liLength = 4;
    l.liHeight = 2.7f;
    l.liDimming = 1;
    EXPECT_EQ(l.StoredLampWattage(), 17);
    EXPECT_EQ(l.StoredZoneType(), 5);
    MemoryStream s;
    l.WriteToStream(s, true);
    EXPECT_EQ(Hex(s), Golden("bedroom_lighting.hex", Hex(s)));

    s.Rewind();
    auto back = TLighting::make(l.Owner(), false);
    back->ReadFromStream(s, true);
    EXPECT_TRUE(s.AtEnd());
    EXPECT_EQ(back->boCode, l.boCode);
    EXPECT_EQ(back->StoredZoneType(), 2);
    EXPECT_EQ(back->StoredLampWattage(), 14);
    EXPECT_EQ(back->GetliWidth(), 2.5f);
    EXPECT_EQ(back->liDimming, 1);
    EXPECT_EQ(back->liHeight, 2.7f);
    MemoryStream again;
    back->WriteToStream(again, true);
    EXPECT_EQ(again.Bytes(), s.Bytes());
}

TEST_F(Lighting, ALivingKitchenZonesTwoObjectsSurviveAProjectFile) {
    TLighting& living = Lit(ztLivingKitchen);
    TZone& zone = *static_cast<TZone*>(living.Owner());
    auto* kitchen = dynamic_cast<TLighting*>(zone.KitchenLighting.get());
    ASSERT_NE(kitchen, nullptr);
    EXPECT_EQ(living.GetliZoneType(), 1);
    EXPECT_EQ(kitchen->GetliZoneType(), 4);
    living.liPercentOfZoneArea = 70;
    living.liNumLumination = 3;
    kitchen->liZoneArea = 10.8f;
    kitchen->liPercentOfZoneArea = 30;
    kitchen->liLength = 1.8f;
    kitchen->liHeight = 2.4f;
    kitchen->liLampType = 1;
    kitchen->SetliLampWattage(60);
    kitchen->liSwitching = 1;
    const float energy = living.GetliAnnualEnergyConsumed() + kitchen->GetliAnnualEnergyConsumed();

    TempDir folder;
    const std::string file = folder.path() + "lit.PRO";
    SaveProjectFile(*project, file);
    const auto opened = OpenProjectFile(file);
    TDesignVariation* variation = opened->Current();
    TZone* read = static_cast<TZone*>(variation->Zones->GetItem(0));
    auto* l = dynamic_cast<TLighting*>(read->Lighting.get());
    auto* k = dynamic_cast<TLighting*>(read->KitchenLighting.get());
    ASSERT_NE(l, nullptr);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(l->boCode, living.boCode);
    EXPECT_EQ(k->boCode, kitchen->boCode);
    EXPECT_EQ(l->GetliZoneType(), 1);
    EXPECT_EQ(k->GetliZoneType(), 4);
    EXPECT_EQ(l->liPercentOfZoneArea, 70);
    EXPECT_EQ(l->liNumLumination, 3);
    EXPECT_EQ(k->liPercentOfZoneArea, 30);
    EXPECT_EQ(k->liLampType, 1);
    EXPECT_EQ(k->GetliLampWattage(), 60);
    EXPECT_FLOAT_EQ(k->liLength, 1.8f);
    EXPECT_FLOAT_EQ(variation->Zones->LightingAnnualEnergy(), energy);
}

}  // namespace
