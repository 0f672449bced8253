// The occupancy a zone builds for a calculation, and its lighting objects with their stream block.
#include <gtest/gtest.h>

#include <string>

#include "building/modulehooks.h"
#include "houses.h"

namespace zortest {

using namespace zor;

namespace {

// Profiles whose every hourly value is Value.
std::unique_ptr<TOccupancy> Profile(Component* Owner, float Value, const std::string& Name) {
    // The profile is built initialised, so fields not set below keep their defaults and still take
    // part in the byte comparison of copies.
    auto p = TOccupancy::make(Owner, true);
    p->boName = Name;
    // The temperature is one above the hourly value, so a copy that mixed the two up would show:
    // 999 per hour goes with 1000 here.
    p->ocVentOnTemp = Value + 1;
    for (auto* hours : {&p->Cooling, &p->Heating, &p->Sensible, &p->Latent}) hours->fill(Value);
    // T1 gets half the hourly value, so that it cannot be mistaken for one of the four series
    // filled above.
    p->T1.fill(Value / 2);
    return p;
}

// The fixture owns both profiles and lends the variation raw pointers to them, so they have to
// stay alive for as long as a test builds occupancies.
class Occupancy : public HouseTest {
protected:
    void SetUp() override {
        // The two profiles hold values far apart, 999 and 40, so a figure in a built occupancy
        // tells which of them it came from.
        living = Profile(nullptr, 999, "Living profile");
        bedroom = Profile(nullptr, 40, "Bedroom profile");
        dv->LivingProfile = living.get();
        dv->BedroomProfile = bedroom.get();
        // A family of 3 is the starting point for the worked figures; tests that need another size
        // overwrite it before they build.
        dv->dvFamily = 3;
    }
    // The zone count goes into the name, so zones added in one test have different names. The
    // builder belongs to this call, while the zone stays in the variation's list, which is why a
    // reference can be returned.
    TZone& AddZone(TZoneTypes type, float floorArea) {
        HouseBuilder b = Builder();
        TZone& zone = *b.Zone("Zone " + std::to_string(dv->Zones->GetCount()), type, floorArea);
        // The area is set by hand because no floor element is added here, and the gains are scaled
        // by it.
        zone.FloorArea = floorArea;
        return zone;
    }
    std::unique_ptr<TOccupancy> living, bedroom;
};

// Writes the occupancy to bytes under a borrowed code and then puts its own code back. A copy and
// its profile may differ in their codes, so writing both with the same one leaves a comparison of
// everything else the stream carries, without naming the fields one by one.
std::string StreamWithCode(TOccupancy& o, int code) {
    const int own = o.boCode;
    o.boCode = code;
    MemoryStream s;
    o.WriteToStream(s, true);
    o.boCode = own;
    return s.BytesAsString();
}

// These types take no gains of their own: the day types copy the living profile and the night type
// copies the bedroom one.
TEST_F(Occupancy, OtherAndGarageZonesGetExactCopiesOfTheirProfile) {
    struct Case {
        TZoneTypes type;
        bool night;
    };
    for (const Case c : {Case{ztOther, false}, Case{ztGarage, false}, Case{ztOtherNight, true}}) {
        SCOPED_TRACE(gZoneTypeNames[c.type]);
        TZone& zone = AddZone(c.type, 80);
        zone.BuildOccupancy();
        ASSERT_NE(zone.Occupancy, nullptr);
        TOccupancy& profile = c.night ? *bedroom : *living;
        EXPECT_EQ(StreamWithCode(*zone.Occupancy, 0), StreamWithCode(profile, 0));
        // The profiles have no owner, so the owner must have been set for the copy and not taken
        // over with the contents.
        EXPECT_EQ(zone.Occupancy->Owner(), &zone);
    }
}

// For a living zone the table gains replace the profile's hourly values. If they were added
// instead, the profile's 999 would show in every sum below.
TEST_F(Occupancy, ALivingZoneGetsTheFamilysGainsWhateverTheProfileHeld) {
    // 80 m², family 3: P = 0.825, Q = 0.75.
    TZone& zone = AddZone(ztLiving, 80);
    zone.BuildOccupancy();
    const TOccupancy& o = *zone.Occupancy;
    // Index 7 is hour 8, since the arrays start at hour 1. With G1 180 and G2 280 this is 180 x
    // 0.825 + 280 x 0.75 = 148.5 + 210. The latent gain is half of the G2 part, 0.5 x 0.75 x 280 =
    // 105.
    EXPECT_FLOAT_EQ(o.Sensible[7], 358.5f);  // hour 8
    EXPECT_FLOAT_EQ(o.Latent[7], 105.0f);
    EXPECT_FLOAT_EQ(o.Sensible[12], 140 * 0.75f);  // hour 13: G2 only
    EXPECT_FLOAT_EQ(o.Latent[12], 140 * 0.5f * 0.75f);
    // Both tables contribute in this hour: 247.5 + 157.5 = 405.
    EXPECT_FLOAT_EQ(o.Sensible[19], 300 * 0.825f + 210 * 0.75f);  // hour 20
    // An hour without gains has to come out as zero and not keep the profile's value.
    EXPECT_FLOAT_EQ(o.Sensible[0], 0);                              // hour 1
    EXPECT_FLOAT_EQ(o.Latent[23], 0);
    EXPECT_FLOAT_EQ(o.Heating[0], 999);  // the rest is the profile's
    EXPECT_FLOAT_EQ(o.ocVentOnTemp, 1000);
}

// F is the floor area over 80 m², held between 0.1 and 2, and N is the family size rounded to a
// whole number. The cases sit on both sides of the limits and on the two halves where rounding to
// even differs from rounding up: 2.5 gives 2, while 3.5 gives 4.
TEST_F(Occupancy, TheFloorAreaFactorIsLimitedAndTheFamilyRoundsHalvesToEven) {
    struct Case {
        float area, family;
        double sensibleHour8;  // F x (180 P + 280 Q)
    };
    // With F 1 and N 3 the base figure is 358.5, so the area cases are plain multiples of it: 0.1
    // gives 35.85 and 2 gives 717. The last two cases keep F at 1 and change N: 180 x 0.66 + 280 x
    // 0.5 = 258.8, and 180 x 0.99 + 280 = 458.2.
    const Case cases[] = {
        {80, 3, 358.5},
        {4, 3, 35.85},         // F 0.05 limited to 0.1
        {400, 3, 717.0},       // F 5 limited to 2
        {8, 3, 35.85},         // F exactly 0.1
        {80, 2.5f, 258.8},     // N 2: P 0.66, Q 0.5
        {80, 3.5f, 458.2},     // N 4: P 0.99, Q 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.area) + " m², family " + std::to_string(c.family));
        // The family is read while the occupancy is built, so it has to be set before
        // BuildOccupancy.
        dv->dvFamily = c.family;
        TZone& zone = AddZone(ztLiving, c.area);
        zone.BuildOccupancy();
        EXPECT_NEAR(zone.Occupancy->Sensible[7], c.sensibleHour8, 1e-3);
    }
}

// For these two types the table gains correct the profile instead of replacing it. With F P and Q
// below 1 the corrections are negative, so a low profile would go below zero without the lower
// limit.
TEST_F(Occupancy, BedroomAndLivingKitchenGainsAreAddedToTheProfileAndNeverNegative) {
    // 80 m², family 3 (F 1): a = -0.175 G1, b = -0.25 G2; the bedroom profile holds 40 everywhere.
    TZone& bed = AddZone(ztBedroom, 80);
    bed.BuildOccupancy();
    EXPECT_FLOAT_EQ(bed.Occupancy->Sensible[0], 0);  // hour 1: G2 200, 40 - 50 stops at 0
    // The latent correction is half of the G2 one: 0.5 x 0.25 x 200 = 25, which leaves 15 and does
    // not reach the limit.
    EXPECT_FLOAT_EQ(bed.Occupancy->Latent[0], 40 - 25);
    EXPECT_FLOAT_EQ(bed.Occupancy->Sensible[19], 40 - 17.5f);  // hour 20: G1 100
    EXPECT_FLOAT_EQ(bed.Occupancy->Sensible[11], 40);          // hour 12: no table gains
    // A small zone of a small family: everything below zero stops at zero.
    dv->dvFamily = 0;
    // With family 0 and F 0.1, b is -1: the bedroom's first hour would be 40 - 200 and must stop
    // at 0. The Living/Kitchen type starts from 999 and stays well above zero, so it shows that
    // the limit leaves ordinary values alone.
    for (TZoneTypes type : {ztBedroom, ztLivingKitchen}) {
        SCOPED_TRACE(gZoneTypeNames[type]);
        TZone& zone = AddZone(type, 4);
        zone.BuildOccupancy();
        for (std::size_t h = 0; h < 24; ++h) {
            EXPECT_GE(zone.Occupancy->Sensible[h], 0) << h + 1;
            EXPECT_GE(zone.Occupancy->Latent[h], 0) << h + 1;
        }
    }
    // The zone added last in the loop above is the Living/Kitchen one, so the order of the types
    // there matters. For hour 8 the sum is 999 - 174.06 - 280 = 544.94, and for hour 12 it is 999
    // - 140 = 859.
    TZone& lk = *dv->Zones->GetItem(dv->Zones->GetCount() - 1);
    // F 0.1, P 0.33, Q 0 on the living profile's 999.
    EXPECT_FLOAT_EQ(lk.Occupancy->Sensible[7], 999 + (0.1f * 0.33f - 1) * 180 + (0 - 1) * 280);  // hour 8
    EXPECT_FLOAT_EQ(lk.Occupancy->Latent[7], 999 + 0.5f * (0 - 1) * 280);
    EXPECT_FLOAT_EQ(lk.Occupancy->Sensible[11], 999 + 140 * (0 - 1));  // hour 12: G2 140
}

// The list decides by zone type whether to build at all. An unoccupied zone keeps a null
// occupancy, so whoever reads it has to allow for null.
TEST_F(Occupancy, TheListBuildsOccupanciesForTheOccupiedZoneTypesOnly) {
    TZone& lounge = AddZone(ztLiving, 50);
    TZone& roof = AddZone(ztRoofspace, 50);
    TZone& none = AddZone(ztNone, 50);
    TZone& garage = AddZone(ztGarage, 20);
    dv->Zones->BuildOccupancy();
    EXPECT_NE(lounge.Occupancy, nullptr);
    EXPECT_NE(garage.Occupancy, nullptr);
    EXPECT_EQ(roof.Occupancy, nullptr);
    EXPECT_EQ(none.Occupancy, nullptr);
    // The published property hands the occupancy out; the stream never carries it.
    const PropInfo* p = TZone::StaticClassInfo().FindProperty("znOccupancy");
    ASSERT_NE(p, nullptr);
    // The property must give the very object the zone holds, not a copy, hence the comparison of
    // pointers.
    EXPECT_EQ(GetObjectProp(lounge, *p), lounge.Occupancy.get());
    EXPECT_FALSE(p->IsStreamed());
}

// ---- Lighting ----

// The lighting module's object as the zones see it: its zone type and the figures the sums read.
class TTestLighting : public TBunObject {
    ZOR_CLASS(TTestLighting, TBunObject)
public:
    int liZoneType = 0;
    float area = 0, wattage = 0, energy = 0, co2 = 0, planned = 0;
    // Set by InitObject alone, so it tells an object made new from one made without initialisation
    // and filled from a stream.
    bool initialised = false;
    void InitObject() override {
        inherited::InitObject();
        initialised = true;
    }
};
// These three properties are what the stream test relies on: it sets the area and the wattage and
// expects them back. The energy, CO2 and planned figures serve the sums and are not registered.
ZOR_REGISTER_CLASS(TTestLighting) {
    p.Integer("liZoneType", &TTestLighting::liZoneType);
    p.Float("liArea", &TTestLighting::area);
    p.Float("liWattage", &TTestLighting::wattage);
}

// The cast is unchecked and the pointer is dereferenced, so use it on a lighting object that
// exists and came from the factory in InstallModule.
TTestLighting& L(const std::unique_ptr<TBunObject>& o) { return static_cast<TTestLighting&>(*o); }

// The module is not installed in a set-up step, because several tests first need the zones'
// behaviour without it. A test calls InstallModule at the point where the module should appear.
class Lighting : public HouseTest {
protected:
    // The lighting zone types: Living 1, Bedroom 2, Kitchen 3.
    void InstallModule() {
        ModuleObjectHooks& h = ModuleHooks();
        // The factory captures the fixture and reads refuse at each call, so a test can make it
        // fail after installation. The hook must not be called once the fixture is gone.
        h.CreateLighting = [this](Component* zone, bool init) -> std::unique_ptr<TBunObject> {
            // Null stands for a module that is present but could not make its object, which
            // differs from a module that is absent.
            if (refuse) return nullptr;
            return TTestLighting::make(zone, init);
        };
        h.SetliZoneType = [](TBunObject& o, int type) { static_cast<TTestLighting&>(o).liZoneType = type; };
        h.GetliZoneType = [](const TBunObject& o) { return static_cast<const TTestLighting&>(o).liZoneType; };
        h.GetliArea = [](const TBunObject& o) { return static_cast<const TTestLighting&>(o).area; };
        h.GetliEffectiveZoneWattage = [](const TBunObject& o) { return static_cast<const TTestLighting&>(o).wattage; };
        h.GetliAnnualEnergyConsumed = [](const TBunObject& o) { return static_cast<const TTestLighting&>(o).energy; };
        h.GetliAnnualCO2Consumed = [](const TBunObject& o) { return static_cast<const TTestLighting&>(o).co2; };
        h.GetliPlannedAnnualEnergyConsumed = [](const TBunObject& o) {
            return static_cast<const TTestLighting&>(o).planned;
        };
        // Zero means that the name is not a lighting zone type; a garage gets that answer.
        h.LightingZoneTypeIDByName = [](const std::string& name) {
            return name == "Living" ? 1 : name == "Bedroom" ? 2 : name == "Kitchen" ? 3 : 0;
        };
    }
    TZone& AddZone(TZoneTypes type) {
        HouseBuilder b = Builder();
        return *b.Zone(std::string(gZoneTypeNames[type]) + std::to_string(dv->Zones->GetCount()), type, 20);
    }
    bool refuse = false;
};

// Living/Kitchen is lit by its own type, whatever the module says, while Living and Bedroom depend
// on the module's look-up by name.
TEST_F(Lighting, AZoneIsLitWhenItsTypeIsALightingZoneTypeOrLivingKitchen) {
    struct Case {
        TZoneTypes type;
        bool withModule, withoutModule;
    };
    const Case cases[] = {{ztNone, false, false},    {ztLiving, true, false},     {ztBedroom, true, false},
                          {ztLivingKitchen, true, true}, {ztGarage, false, false}, {ztRoofspace, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        TZone& zone = AddZone(c.type);
        // This has to come before InstallModule, as it checks the answer with empty hooks.
        EXPECT_EQ(zone.HasLighting(), c.withoutModule);
        InstallModule();
        EXPECT_EQ(zone.HasLighting(), c.withModule);
        // The hooks are shared state, so they are emptied again; otherwise the next case would
        // start with the module in place.
        ModuleHooks() = ModuleObjectHooks();
    }
}

TEST_F(Lighting, ALivingKitchenZoneGetsTwoObjectsWithTheirZoneTypes) {
    InstallModule();
    TZone& lk = AddZone(ztLivingKitchen);
    TZone& bed = AddZone(ztBedroom);
    TZone& garage = AddZone(ztGarage);
    // The garage is asked as well: CreateLighting on an unlit zone must do nothing, not fail.
    for (TZone* z : {&lk, &bed, &garage}) z->CreateLighting();
    ASSERT_NE(lk.Lighting, nullptr);
    ASSERT_NE(lk.KitchenLighting, nullptr);
    EXPECT_EQ(L(lk.Lighting).liZoneType, 1);
    EXPECT_EQ(L(lk.KitchenLighting).liZoneType, 3);
    EXPECT_TRUE(L(lk.Lighting).initialised);  // new to the zone: initialised
    ASSERT_NE(bed.Lighting, nullptr);
    EXPECT_EQ(bed.KitchenLighting, nullptr);
    EXPECT_EQ(garage.Lighting, nullptr);

    // A zone that is no longer lit drops its objects; a Living/Kitchen its kitchen object.
    lk.znType = ztGarage;
    // The type is changed first because this call decides from it. Both objects have to go, not
    // just the main one.
    lk.FreeLightingIfUnlit();
    EXPECT_EQ(lk.Lighting, nullptr);
    EXPECT_EQ(lk.KitchenLighting, nullptr);
    lk.znType = ztLivingKitchen;
    lk.CreateLighting();
    lk.FreeKitchenLighting();
    EXPECT_EQ(lk.KitchenLighting, nullptr);
    // The kitchen object can be made again on its own, and must then get its zone type once more.
    lk.CreateKitchenLighting();
    ASSERT_NE(lk.KitchenLighting, nullptr);
    EXPECT_EQ(L(lk.KitchenLighting).liZoneType, 3);
}

// The two situations differ in the hook: with none set, CreateLighting returns quietly and leaves
// null, while a hook that returns null makes it raise.
TEST_F(Lighting, AnUnavailableModuleMakesNoObjectAndRaisesNothingButAFailedOneRaises) {
    TZone& lk = AddZone(ztLivingKitchen);
    EXPECT_NO_THROW(lk.CreateLighting());
    EXPECT_EQ(lk.Lighting, nullptr);
    InstallModule();
    refuse = true;
    try {
        lk.CreateLighting();
        // FAIL records the failure and returns from the test, so the catch below handles nothing
        // but the zone's own error.
        FAIL() << "no error";
    } catch (const ZorError& e) {
        EXPECT_STREQ(e.what(), "Zone for lighting but FznLighting not created!!!");
    }
}

TEST_F(Lighting, TheSumsCountTheLitZonesObjects) {
    InstallModule();
    TZone& lk = AddZone(ztLivingKitchen);
    TZone& bed = AddZone(ztBedroom);
    AddZone(ztGarage);
    for (TBunObject* z : *dv->Zones) static_cast<TZone*>(z)->CreateLighting();
    auto set = [](TBunObject& o, float area, float watts, float energy, float co2, float planned) {
        auto& l = static_cast<TTestLighting&>(o);
        l.area = area, l.wattage = watts, l.energy = energy, l.co2 = co2, l.planned = planned;
    };
    set(*lk.Lighting, 30, 200, 400, 300, 5);
    set(*lk.KitchenLighting, 10, 100, 150, 120, 0.01f);  // no planned energy worth counting
    set(*bed.Lighting, 12, 60, 90, 70, 1);
    // The bedroom and both Living/Kitchen objects count: 640 in all. The garage has no object and
    // must add nothing.
    EXPECT_FLOAT_EQ(dv->Zones->LightingAnnualEnergy(), 400 + 150 + 90);
    EXPECT_FLOAT_EQ(dv->Zones->LightingCO2(), 300 + 120 + 70);
    EXPECT_FLOAT_EQ(dv->Zones->LightingArea(), 30 + 10 + 12);
    // The power leaves out the kitchen's 100 W because its planned energy of 0.01 is too small to
    // count, which gives 260. The other three sums do not apply that condition.
    EXPECT_FLOAT_EQ(dv->Zones->LightingPower(), 200 + 60);
    // A bedroom whose type is no longer a lighting zone type is not counted.
    ModuleHooks().LightingZoneTypeIDByName = [](const std::string& name) { return name == "Living" ? 1 : 0; };
    // The bedroom still holds its object, so the sum must ask whether the zone is lit and not just
    // whether an object exists. Living/Kitchen stays in although the look-up no longer knows
    // Kitchen: 400 + 150 = 550.
    EXPECT_FLOAT_EQ(dv->Zones->LightingAnnualEnergy(), 400 + 150);
}

TEST_F(Lighting, TheLightingBlockFollowsTheListsWhenTheZoneNamesTheModule) {
    InstallModule();
    TZone& lk = AddZone(ztLivingKitchen);
    lk.CreateLighting();
    L(lk.Lighting).area = 33;
    L(lk.KitchenLighting).wattage = 44;
    auto bytes = [](TZone& z) {
        MemoryStream s;
        z.WriteToStream(s, true);
        return s.BytesAsString();
    };
    auto read = [&](const std::string& b) {
        MemoryStream s;
        s.Write(b.data(), b.size());
        s.Rewind();
        // The zone is made without initialisation, so what it holds afterwards comes from the
        // stream and not from defaults.
        std::unique_ptr<TZone> z = TZone::make(dv->Zones.get(), false);
        z->ReadFromStream(s, true);
        // A reader that skipped the lighting block or stopped inside it would leave bytes behind.
        EXPECT_TRUE(s.AtEnd());
        return z;
    };
    const std::string without = bytes(lk);
    // The objects already exist; naming the module in the zone's list is what brings their block
    // into the stream.
    lk.znModules = {"mtLighting"};
    const std::string with = bytes(lk);
    EXPECT_GT(with.size(), without.size());

    std::unique_ptr<TZone> copy = read(with);
    ASSERT_NE(copy->Lighting, nullptr);
    EXPECT_FLOAT_EQ(L(copy->Lighting).area, 33);
    EXPECT_FLOAT_EQ(L(copy->KitchenLighting).wattage, 44);
    EXPECT_FALSE(L(copy->Lighting).initialised);  // named by the stream: read, not initialised
    // Writing the copy again must give the same bytes, which also covers what the single checks
    // above do not look at.
    EXPECT_EQ(bytes(*copy), with);

    // A save that drops the module leaves the block out.
    project->UnusedModules = {"mtLighting"};
    const std::string dropped = bytes(lk);
    project->UnusedModules.clear();
    // The objects are moved out of the zone while its module list still names the module.
    // UnusedModules is empty again by now, so their absence alone has to give the same bytes as
    // the save that dropped the module.
    std::unique_ptr<TBunObject> main = std::move(lk.Lighting), kitchen = std::move(lk.KitchenLighting);
    EXPECT_EQ(bytes(lk), dropped);
}

TEST_F(Lighting, TheModuleIsSwitchedOnForTheProjectWhenAZoneNeedsIt) {
    Program().UsingLighting = false;
    InstallModule();
    TZone& garage = AddZone(ztGarage);
    TZone& bed = AddZone(ztBedroom);
    // An unlit zone does not switch the module on for the project, even when asked for it by name.
    garage.AddModule("MTLIGHTING", true);
    EXPECT_TRUE(project->StoredModules.empty());
    EXPECT_EQ(garage.Lighting, nullptr);
    // The zone is lit this time, but the module is another one, so the lighting module still must
    // not be stored.
    bed.AddModule("mtHotwater", true);
    EXPECT_TRUE(project->StoredModules.empty());
    // Only a lit zone together with the lighting module gives both effects: the project stores the
    // module and the zone gets its object.
    bed.AddModule("mtLighting", true);
    EXPECT_EQ(project->StoredModules, ModuleList{"mtLighting"});
    ASSERT_NE(bed.Lighting, nullptr);

    // The list is emptied so that what follows can come from the version calls alone: version 1
    // adds nothing, version 2 adds the lighting module.
    project->StoredModules.clear();
    bed.AddModulesForVersion(1);
    EXPECT_TRUE(project->StoredModules.empty());
    bed.AddModulesForVersion(2);
    EXPECT_EQ(project->StoredModules, ModuleList{"mtLighting"});
}

}  // namespace
}  // namespace zortest
