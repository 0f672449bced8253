// Ventilation, thermostat and occupancy of a design variation: the footprint as the wind sees it,
// the ventilation check, the default thermostat, the occupancy stream with its 456 bytes of hourly
// arrays and the occupancy-profile library file.
#include <gtest/gtest.h>

#include <cstring>

#include "building/designvariation.h"
#include "building/occupancy.h"
#include "building/project.h"
#include "building/thermostat.h"
#include "building/ventilation.h"
#include "config/configuration.h"
#include "config/globals.h"
#include "platform/paths.h"
#include "tempdir.h"
#include "testutil.h"

using namespace zor;
using namespace zortest;

namespace {

// Check messages and the special configuration are kept in the global program state; without the
// reset, those of one test would reach the next.
class ThermalUse : public ::testing::Test {
protected:
    void SetUp() override { ResetProgram(); }
    void TearDown() override { ResetProgram(); }
};

// Directions are compared modulo 180 degrees, and the width comes first when the difference is at
// most 45. For azimuth 270 and wind 100 the difference is -170, or 10 from the opposite side, so
// the width is first; for 315 and 0 it is -315, which equals 45 and is just inside. Azimuth 0 with
// wind 46 is just outside.
TEST_F(ThermalUse, FootprintSidesTakeTheWidthFirstWhenTheWindOrItsOppositeFacesTheFirstSide) {
    auto v = TVentilation::make(nullptr);
    v->veFootprintWidth = 10;
    v->veFootprintHeight = 4;
    const struct {
        float azimuth, wind;
        bool widthFirst;
    } cases[] = {
        {0, 350, true},    // -10 lies within 45 degrees
        {270, 100, true},  // its opposite 280 does
        {170, 350, true},  // one footprint, described from either side, sees one wind alike
        {350, 350, true},
        {170, 80, false},
        {350, 80, false},
        {0, 45, true},     // the bounds belong to the width
        {0, 135, true},
        {0, 46, false},
        {0, 134, false},
        {0, 90, false},
        {90, 0, false},
        {315, 0, true},
        {-45, 300, true},  // azimuths and winds outside 0..360 are the same directions
        {720, 181, true},
    };
    for (const auto& c : cases) {
        v->veAzimuth = c.azimuth;
        float first = 0, second = 0;
        v->FootprintSides(c.wind, first, second);
        EXPECT_EQ(first, c.widthFirst ? 10.0f : 4.0f) << c.azimuth << " " << c.wind;
        EXPECT_EQ(second, c.widthFirst ? 4.0f : 10.0f) << c.azimuth << " " << c.wind;
    }
}

TEST_F(ThermalUse, OnlyAFootprintStillAtTwoByTwoFailsTheVentilationCheck) {
    auto v = TVentilation::make(nullptr);
    EXPECT_EQ(v->veShielding, stModerate);
    v->Check();
    EXPECT_EQ(Program().DataCheckMessages, std::vector<std::string>{"Ventilation page: Footprint dimensions not set."});
    // The expected message is removed first, so that the empty list after the loop speaks for the
    // passing footprints only.
    Program().DataCheckMessages.clear();
    for (auto [w, h] : {std::pair{2.0f, 10.0f}, {10.0f, 2.0f}, {2.01f, 2.0f}}) {
        v->veFootprintWidth = w;
        v->veFootprintHeight = h;
        v->Check();
    }
    EXPECT_TRUE(Program().DataCheckMessages.empty());
    EXPECT_STREQ(gShieldingTypeNames[stVeryHeavy], "Very Heavy");
    EXPECT_STREQ(gVentModelNames[vmNetwork], "Network");
}

TEST_F(ThermalUse, DefaultThermostatRaisesTheTriggersToTheCoolingSettings) {
    auto project = TProject::make(nullptr);
    TDesignVariation* dv = project->AddDesignVariation(true);
    ASSERT_NE(dv->Thermostat, nullptr);
    ASSERT_NE(dv->Ventilation, nullptr);
    EXPECT_EQ(dv->Ventilation->veFootprintWidth, 2.0f);
    // This reference is kept across the calls of SetDefaultThermostat below, so they must refill
    // the same thermostat; replacing the object would leave it dangling.
    const TThermostat& t = *dv->Thermostat;
    EXPECT_EQ(t.thCoolingDaytimeUsage, 0.0f);

    struct Case {
        float neutral, leeway;
        float nc[3], c[3];
    };
    // Neutral 26 lies high enough to show the bare sums: 26 + 2.5 = 28.5 for NC and 26.5 for C,
    // with sleeping 1.5 lower at 27 and 25. Neutral 23 with leeway 3 gives 26 for NC, but its C
    // triggers are held at the cooling settings 24 and 22.5.
    const Case cases[] = {
        // Neutral 20 with leeway 2.5: 22.5 is raised to 24 by day; the sleeping trigger 19 to 22.5.
        {20, 2.5f, {24, 24, 22.5f}, {24, 24, 22.5f}},
        {26, 2.5f, {28.5f, 28.5f, 27}, {26.5f, 26.5f, 25}},
        {23, 3.0f, {26, 26, 24.5f}, {24, 24, 22.5f}},
    };
    for (const Case& c : cases) {
        // Without a special configuration the leeway is 2.5, so the reset comes first and a
        // configuration is made only for a case with another leeway.
        Program().SpecialConfig.reset();
        if (c.leeway != 2.5f) {
            Program().SpecialConfig = std::make_unique<TSpecialConfig>("special.ini");
            Program().SpecialConfig->CoolingLeeway = c.leeway;
        }
        dv->dvNeutralTemperature = c.neutral;
        dv->SetDefaultThermostat();
        // The settings themselves are the same in all three cases; the neutral temperature moves
        // only the triggers.
        EXPECT_EQ(t.thHeatingDaytimeUsage, 20.0f);
        EXPECT_EQ(t.thHeatingNighttimeWakingUsage, 18.0f);
        EXPECT_EQ(t.thHeatingNighttimeSleepingUsage, 15.0f);
        EXPECT_EQ(t.thCoolingDaytimeUsage, 24.0f);
        EXPECT_EQ(t.thCoolingNighttimeWakingUsage, 24.0f);
        EXPECT_EQ(t.thCoolingNighttimeSleepingUsage, 22.5f);
        const float nc[3] = {t.thCoolingDaytimeUsageTriggerNC, t.thCoolingNighttimeWakingUsageTriggerNC,
                             t.thCoolingNighttimeSleepingUsageTriggerNC};
        const float co[3] = {t.thCoolingDaytimeUsageTriggerC, t.thCoolingNighttimeWakingUsageTriggerC,
                             t.thCoolingNighttimeSleepingUsageTriggerC};
        for (int i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(nc[i], c.nc[i]) << c.neutral << " " << i;
            EXPECT_FLOAT_EQ(co[i], c.c[i]) << c.neutral << " " << i;
        }
    }
}

TEST_F(ThermalUse, WithoutAProfileTheNeutralTemperatureIsZero) {
    auto project = TProject::make(nullptr);
    TDesignVariation* dv = project->AddDesignVariation(true);
    // A non-zero start shows that the load itself writes the 0.
    dv->dvNeutralTemperature = 24;
    dv->LoadOccupancyAndNeutralTemp();
    EXPECT_EQ(dv->LivingProfile, nullptr);
    EXPECT_EQ(dv->dvNeutralTemperature, 0.0f);
}

// A profile whose every array value is distinct and tells where it belongs.
std::unique_ptr<TOccupancy> sampleProfile(Component* owner, int zone) {
    auto o = TOccupancy::make(owner);
    o->boName = "Zone " + std::to_string(zone) + " Living";
    o->ocOccupCode = zone;
    o->ocStateStr = "DE";
    o->ocCurtainClose = 18;
    o->ocCurtainOpen = 7;
    o->ocVentOnTemp = 24.5f;
    o->ocDeltaTFan = 2;
    // Each profile numbers its 114 values upwards from 1000 times its zone, so zone 1 runs from
    // 1000 to 1113 and does not meet zone 2. Whole numbers of this size are exact in a float,
    // which lets the tests compare for equality.
    float v = 1000.0f * static_cast<float>(zone);
    for (auto* t : {&o->T1, &o->T2, &o->T3, &o->T4, &o->T5, &o->T6})
        for (float& x : *t) x = v++;
    // Cooling is numbered after T6 although it is streamed after T3, so arrays written in the
    // wrong order show up in the comparison.
    for (auto* a : {&o->Cooling, &o->Heating, &o->Sensible, &o->Latent})
        for (float& x : *a) x = v++;
    return o;
}

TEST_F(ThermalUse, OccupancyStreamEndsWithItsArraysInFileOrderAndReadsBackByteForByte) {
    auto o = sampleProfile(nullptr, 3);
    const Bytes written = ObjectStream(*o, true);
    // Guards the subtraction further down, which would start before the buffer if the stream were
    // shorter than its arrays.
    ASSERT_GT(written.size(), TOccupancy::ArrayBytes);

    // The last 456 bytes: T1, T2, T3, cooling, T4, T5, T6, heating, sensible, latent.
    std::vector<float> expected;
    for (auto* t : {&o->T1, &o->T2, &o->T3}) expected.insert(expected.end(), t->begin(), t->end());
    expected.insert(expected.end(), o->Cooling.begin(), o->Cooling.end());
    for (auto* t : {&o->T4, &o->T5, &o->T6}) expected.insert(expected.end(), t->begin(), t->end());
    for (auto* a : {&o->Heating, &o->Sensible, &o->Latent}) expected.insert(expected.end(), a->begin(), a->end());
    // 114 floats of 4 bytes make 456. Both sizes must hold before the memcpy, since it copies
    // ArrayBytes into a vector sized by expected.
    ASSERT_EQ(expected.size(), 114u);
    ASSERT_EQ(TOccupancy::ArrayBytes, 456u);
    std::vector<float> tail(expected.size());
    std::memcpy(tail.data(), written.data() + written.size() - TOccupancy::ArrayBytes, TOccupancy::ArrayBytes);
    EXPECT_EQ(tail, expected);

    auto back = TOccupancy::make(nullptr, false);
    MemoryStream in(written);
    back->ReadFromStream(in, true);
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(back->Heating, o->Heating);
    EXPECT_EQ(back->ocStateStr, "DE");
    // Writing the read object again covers the fields that are not compared singly.
    EXPECT_EQ(ObjectStream(*back, true), written);

    // A copy carries the arrays too (a zone's occupancy is a copy of a profile).
    auto copy = TOccupancy::make(nullptr, true);
    copy->CopyFrom(*o, true);
    EXPECT_EQ(copy->Latent, o->Latent);
    EXPECT_EQ(copy->T6, o->T6);
}

TEST_F(ThermalUse, ATruncatedOccupancyBlockIsAStreamError) {
    auto o = sampleProfile(nullptr, 1);
    Bytes bytes = ObjectStream(*o, true);
    // One missing byte cuts into the last latent value, and the read must throw rather than accept
    // a partial block.
    bytes.pop_back();
    auto back = TOccupancy::make(nullptr, false);
    MemoryStream in(bytes);
    EXPECT_THROW(back->ReadFromStream(in, true), StreamError);
}

TEST_F(ThermalUse, VentilationAndThermostatStreamsReadBackByteForByte) {
    auto v = TVentilation::make(nullptr);
    v->veAzimuth = 37.5f;
    v->veFootprintWidth = 12;
    v->veHasInsectScreens = true;
    v->SetveShielding(stVeryHeavy);
    auto t = TThermostat::make(nullptr);
    t->SetDefaults(21.3f, 2.5f);
    for (TBunObject* obj : std::initializer_list<TBunObject*>{v.get(), t.get()}) {
        const Bytes written = ObjectStream(*obj, true);
        // The class name alone picks the type to create, so both classes must be known to the
        // factory; the result comes as a component and is cast to reach the stream methods.
        auto back = CreateComponent(obj->ClassName(), nullptr, false);
        auto* read = dynamic_cast<TBunObject*>(back.get());
        ASSERT_NE(read, nullptr);
        MemoryStream in(written);
        read->ReadFromStream(in, true);
        EXPECT_TRUE(in.AtEnd());
        EXPECT_EQ(ObjectStream(*read, true), written) << obj->ClassName();
        // The deep flag must make no difference to the bytes of these two classes.
        EXPECT_EQ(ObjectStream(*obj, false), written) << obj->ClassName();
    }
}

TEST_F(ThermalUse, ProfileLibraryIsACountAndTheProfilesStreams) {
    TempDir dir;
    OccupancyProfiles profiles;
    for (int zone = 1; zone <= 3; ++zone) profiles.push_back(sampleProfile(nullptr, zone));
    const std::string file = dir.path() + "occup32.dat";
    WriteOccupancyLibrary(file, profiles);

    MemoryStream expected;
    // The whole file is compared, so nothing may stand between the 32-bit count and the streams or
    // after the last one.
    expected.WriteInt32(3);
    for (const auto& p : profiles) p->WriteToStream(expected, true);
    EXPECT_EQ(ReadFileBytes(file), expected.BytesAsString());

    // A ventilation object merely serves as the owner. It is declared before the profiles read
    // back, so it outlives them.
    auto owner = TVentilation::make(nullptr);
    const OccupancyProfiles back = ReadOccupancyLibrary(file, owner.get());
    ASSERT_EQ(back.size(), 3u);
    for (std::size_t i = 0; i < back.size(); ++i) {
        EXPECT_EQ(back[i]->Owner(), owner.get());
        EXPECT_EQ(ObjectStream(*back[i], true), ObjectStream(*profiles[i], true));
    }
}

TEST_F(ThermalUse, ADamagedProfileLibraryIsRefused) {
    TempDir dir;
    OccupancyProfiles one;
    one.push_back(sampleProfile(nullptr, 1));
    const std::string good = dir.path() + "good.dat";
    WriteOccupancyLibrary(good, one);
    const std::string bytes = ReadFileBytes(good);

    std::string hugeCount = bytes;
    // Byte 3 is the high byte of the little-endian count, so 1 becomes 0x7f000001, more than two
    // billion profiles that the file cannot hold.
    hugeCount[3] = 0x7f;
    std::string shortFile = bytes.substr(0, bytes.size() - 10);
    // The explicit length keeps the zero byte in the string; two bytes are too few even for the
    // count.
    for (const std::string& damaged : {hugeCount, shortFile, std::string("\x01\x00", 2)}) {
        const std::string file = dir.file("bad.dat", damaged);
        EXPECT_THROW(ReadOccupancyLibrary(file, nullptr), StreamError);
    }
    EXPECT_THROW(ReadOccupancyLibrary(dir.path() + "missing.dat", nullptr), ZorError);
}

}  // namespace
