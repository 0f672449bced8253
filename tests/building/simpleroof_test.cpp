// Simple roofs generated from a zone's description, and the design variation's geometry: turning
// and mirroring the building, envelope and neighbour areas, roof sums and the yes/no queries.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "building/designvariation.h"
#include "building/result.h"
#include "water/watermodule.h"
#include "water/watersystem.h"
#include "roofhouse.h"
#include "tempdir.h"

using namespace zor;
using namespace zortest;

namespace {

constexpr double kDeg = M_PI / 180;

// Starts with one living zone in the variation. A test stores a roof description in it with
// Describe, calls GenerateSimpleRoof on dv and compares the roofs and walls the zone then holds.
class SimpleRoof : public RoofHouse {
protected:
    SimpleRoof() { zone = Zone("Living", ztLiving, 1); }

    // The zone's description of its simple roof.
    void Describe(TSimpleRoofTypes type, float length, float width, int pitch, int azimuth) {
        // This only stores the description; the zone's roofs and walls stay as they are until
        // GenerateSimpleRoof runs.
        zone->znHasSimpleRoof = true;
        zone->znSimproofRoofType = type;
        zone->znSimproofLength = length;
        zone->znSimproofWidth = width;
        zone->znSimproofPitch = pitch;
        zone->znSimproofAzimuth = azimuth;
    }
    TCnsExternal* WallConstruction(int engineNumber) {
        TCnsExternals& list = *dv->ExternalWallConstructions();
        auto* c = static_cast<TCnsExternal*>(list.Add(list.NewItem(true)));
        c->boName = "Wall " + std::to_string(engineNumber);
        c->EngineNumber.fill(engineNumber);
        return c;
    }
    TElmExternalWall* ExternalWall(TZone& z, float length, float height, int azimuth) {
        TElmExternalWall* wall = z.ExternalWalls->AddNew();
        // Length and height go through the setters, and the tests count on the area that follows
        // from them, such as 10 x 2.4 = 24.
        wall->SetelLength(length);
        wall->SetelHeight(height);
        wall->SetexAzimuth(azimuth);
        return wall;
    }

    TZone* zone = nullptr;
};

// One generated surface, roof or wall, reduced to the values that the shape tests compare, so both
// kinds fit in one list.
struct Plane {
    bool roof;
    int azimuth;
    double length, area;
};

// Lists the zone's roofs and then its external walls, in list order, and checks on the way that
// each is marked as part of a simple roof. A roof or wall added by hand would fail here. Length
// times height is compared with the area for roofs but not for walls, since a gable end is a
// triangle.
std::vector<Plane> Planes(const TZone& zone) {
    std::vector<Plane> planes;
    for (TBunObject* item : *zone.Roofs) {
        auto* r = static_cast<TElmRoof*>(item);
        planes.push_back({true, r->GetexAzimuth(), r->elLength, r->GetelArea()});
        EXPECT_TRUE(r->roIsSimpleRoof);
        EXPECT_NEAR(r->elLength * r->elHeight, r->GetelArea(), 1e-3);
    }
    for (TBunObject* item : *zone.ExternalWalls) {
        auto* w = static_cast<TElmExternalWall*>(item);
        planes.push_back({false, w->GetexAzimuth(), w->elLength, w->GetelArea()});
        EXPECT_TRUE(w->ewIsSimpleRoof);
    }
    return planes;
}

// Half the width is 4 m, so the slope is 4 / cos 30° = 4.619 m long and a roof plane has 46.19 m².
// The ridge rises 4 x tan 30° = 2.309 m, which gives end triangles of 8 x 2.309 / 2 = 9.24 m² and
// a volume of 9.238 x 10 = 92.38 m³.
TEST_F(SimpleRoof, GableOfTenByEightAtThirtyDegrees) {
    TCnsExternal* roofC = RoofConstruction(5);
    TCnsExternal* wallC = WallConstruction(6);
    Describe(srtGable, 10, 8, 30, 0);
    dv->GenerateSimpleRoof(*zone);
    ASSERT_EQ(zone->Roofs->Count(), 2);
    ASSERT_EQ(zone->ExternalWalls->GetCount(), 2);
    const std::vector<Plane> planes = Planes(*zone);
    // Planes puts the roofs first, so 0 and 180 are the two slopes, and 90 and 270 are the gable
    // ends.
    const int azimuths[] = {0, 180, 90, 270};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(planes[i].azimuth, azimuths[i]);
        EXPECT_NEAR(planes[i].length, planes[i].roof ? 10 : 8, 1e-6);
        EXPECT_NEAR(planes[i].area, planes[i].roof ? 46.19 : 9.24, 0.005);
    }
    for (TBunObject* item : *zone->Roofs) {
        auto* r = static_cast<TElmRoof*>(item);
        EXPECT_EQ(r->exPitch, 30);
        // With a single construction in the list there is nothing to choose, so the generated
        // planes take its code.
        EXPECT_EQ(r->elConstruction, roofC->boCode);
        EXPECT_EQ(r->elParentZone, zone->boCode);
    }
    for (TBunObject* item : *zone->ExternalWalls) {
        EXPECT_EQ(static_cast<TElmExternalWall*>(item)->elConstruction, wallC->boCode);
        EXPECT_EQ(static_cast<TElmExternalWall*>(item)->elParentZone, zone->boCode);
    }
    EXPECT_NEAR(zone->znVolume, 92.38, 0.005);
    EXPECT_TRUE(ui.ui.messages.empty());
}

// Every shape against its closed forms, with the width given as the larger value and an azimuth
// whose positions wrap past north.
TEST_F(SimpleRoof, ShapesMatchTheirClosedForms) {
    // L is the longer side and W the shorter one in the formulas below, whichever way round they
    // are handed to Describe.
    const double L = 12, W = 7, P = 25 * kDeg, t = std::tan(P), c = std::cos(P);
    struct Case {
        TSimpleRoofTypes type;
        double volume;
        std::vector<Plane> planes;  // roofs first, then walls, each in position order
    };
    // The rise is t x W / 2 for a gable and t x W for a single slope. A hip's planes cover W(2L -
    // W) / 4 and W² / 4 in plan, here 29.75 and 12.25 m²; two of each make 84 = 12 x 7, and
    // dividing by c gives the sloping areas. From 300 the quarter turns wrap to 30, 120 and 210.
    const Case cases[] = {
        {srtGable, t * W * W * L / 4,
         {{true, 300, L, W * L / (2 * c)}, {true, 120, L, W * L / (2 * c)}, {false, 30, W, W * W * t / 4},
          {false, 210, W, W * W * t / 4}}},
        {srtHip, t * W * W * (3 * L - W) / 12,
         {{true, 300, L, W * (2 * L - W) / (4 * c)}, {true, 30, W, W * W / (4 * c)},
          {true, 120, L, W * (2 * L - W) / (4 * c)}, {true, 210, W, W * W / (4 * c)}}},
        {srtSingleSlope, t * W * W * L / 2,
         {{true, 300, L, W * L / c}, {false, 30, W, W * W * t / 2}, {false, 120, L, W * L * t},
          {false, 210, W, W * W * t / 2}}},
    };
    for (const Case& k : cases) {
        // The same zone serves for the three shapes, so a generation must also clear away the
        // planes of the one before; otherwise the counts below would be too high.
        Describe(k.type, float(W), float(L), 25, 300);  // width larger: swapped
        dv->GenerateSimpleRoof(*zone);
        const std::vector<Plane> planes = Planes(*zone);
        ASSERT_EQ(planes.size(), k.planes.size()) << k.type;
        for (std::size_t i = 0; i < planes.size(); ++i) {
            EXPECT_EQ(planes[i].roof, k.planes[i].roof) << k.type << " " << i;
            EXPECT_EQ(planes[i].azimuth, k.planes[i].azimuth) << k.type << " " << i;
            EXPECT_NEAR(planes[i].length, k.planes[i].length, 1e-5) << k.type << " " << i;
            EXPECT_NEAR(planes[i].area, k.planes[i].area, 1e-4 * k.planes[i].area) << k.type << " " << i;
        }
        EXPECT_NEAR(zone->znVolume, k.volume, 1e-5 * k.volume) << k.type;
    }
}

TEST_F(SimpleRoof, GeneratedPlanesReplaceTheZonesRoofsAndWalls) {
    TElmExternalWall* old = ExternalWall(*zone, 5, 2.4f, 90);
    // The wall gets a window so that the replacement also has to cope with a wall that has
    // contents. The pointer old is not used after the generation, as the zone no longer holds that
    // wall.
    old->Windows->Add(TElmWindow::make(old->Windows.get(), true));
    Roof(*zone, 40);
    TZone* other = Zone("Bed", ztBedroom, 2);
    ExternalWall(*other, 4, 2.4f, 0);
    Describe(srtHip, 10, 8, 20, 0);
    dv->GenerateSimpleRoof(*zone);
    EXPECT_EQ(zone->Roofs->Count(), 4);
    // A hip roof slopes on four sides and has no wall planes, so the wall added by hand goes and
    // nothing takes its place.
    EXPECT_EQ(zone->ExternalWalls->GetCount(), 0);
    // Another zone's walls stay untouched.
    EXPECT_EQ(other->ExternalWalls->GetCount(), 1);
}

// The constructions come from the variation's lists: none gives 0, one its code, several -1 with
// a message about the choice still to make.
TEST_F(SimpleRoof, ConstructionsStillToChooseAreNamed) {
    const std::string both =
        "Multiple constructions available for Roof and/or External Wall.\rPlease go to Elements page for each and "
        "pick correct one.";
    const std::string roof =
        "Multiple constructions available for Roof.\rPlease go to Elements page for Roof and pick correct one.";
    const std::string wall =
        "Multiple constructions available for External Wall.\rPlease go to Elements page for External Wall and pick "
        "correct one.";
    struct Case {
        TSimpleRoofTypes type;
        int roofs, walls;
        std::vector<std::string> messages;
    };
    // A missing construction is not reported, so 0 and 0 gives no message. The hip cases show that
    // several wall constructions do not matter when the shape makes no walls: 2 and 2 names the
    // roof alone, and 1 and 2 gives no message.
    const Case cases[] = {
        {srtGable, 1, 2, {wall}},   {srtGable, 2, 1, {roof}},          {srtGable, 2, 2, {both}},
        {srtGable, 0, 0, {}},       {srtSingleSlope, 1, 2, {wall}},    {srtSingleSlope, 3, 3, {both}},
        {srtHip, 2, 2, {roof}},     {srtHip, 1, 2, {}},
    };
    for (const Case& k : cases) {
        // Both lists are emptied for each case so that the counts are exactly those of the table,
        // and the messages are cleared before generating so that earlier cases do not add to them.
        dv->RoofConstructions()->Clear();
        dv->ExternalWallConstructions()->Clear();
        for (int i = 0; i < k.roofs; ++i) RoofConstruction(10 + i);
        for (int i = 0; i < k.walls; ++i) WallConstruction(20 + i);
        ui.ui.messages.clear();
        Describe(k.type, 9, 6, 22, 45);
        dv->GenerateSimpleRoof(*zone);
        std::vector<std::string> messages;
        for (const auto& m : ui.ui.messages) {
            messages.push_back(m.message);
            EXPECT_EQ(m.type, MsgDlgType::Information);
        }
        EXPECT_EQ(messages, k.messages) << k.type << " " << k.roofs << " " << k.walls;
        const int roofCode = k.roofs == 0 ? 0 : k.roofs == 1 ? dv->RoofConstructions()->GetItem(0)->boCode : -1;
        const int wallCode = k.walls == 0 ? 0 : k.walls == 1 ? dv->ExternalWallConstructions()->GetItem(0)->boCode : -1;
        for (TBunObject* r : *zone->Roofs) EXPECT_EQ(static_cast<TElement*>(r)->elConstruction, roofCode);
        // For a hip roof there are no walls to visit, so the expected wall code is not used.
        for (TBunObject* w : *zone->ExternalWalls) EXPECT_EQ(static_cast<TElement*>(w)->elConstruction, wallCode);
    }
}

// A description still missing a dimension, or with a pitch no roof can have, leaves the zone's
// roofs, walls and volume alone and says what is missing.
TEST_F(SimpleRoof, AnIncompleteDescriptionChangesNothing) {
    ExternalWall(*zone, 5, 2.4f, 90);
    Roof(*zone, 40);
    zone->znVolume = 120;
    struct Case {
        float length, width;
        int pitch;
        const char* names;
    };
    // Zero and negative sizes are refused alike, and pitches 0 and 90 lie just outside the
    // accepted range of 1 to 89. The last case shows how three complaints are joined: a comma
    // after the first and "and" before the last.
    const Case cases[] = {{-9999, 8, 30, "a length greater than 0 m"},
                          {10, -9999, 30, "a width greater than 0 m"},
                          {0, -2, 30, "a length greater than 0 m and a width greater than 0 m"},
                          {10, 8, 0, "a pitch between 1 and 89 degrees"},
                          {10, 8, 90, "a pitch between 1 and 89 degrees"},
                          {-9999, -9999, 95,
                           "a length greater than 0 m, a width greater than 0 m and a pitch between 1 and 89 degrees"}};
    for (const Case& k : cases) {
        // The zone is not rebuilt between the 18 runs, so the single wall and roof added above
        // must survive each of them.
        for (TSimpleRoofTypes type : {srtGable, srtHip, srtSingleSlope}) {
            ui.ui.messages.clear();
            Describe(type, k.length, k.width, k.pitch, 0);
            dv->GenerateSimpleRoof(*zone);
            // However many values are wrong, there is one message naming them together.
            ASSERT_EQ(ui.ui.messages.size(), 1u);
            EXPECT_EQ(ui.ui.messages[0].message,
                      std::string("The simple roof of Living cannot be generated.\rPlease enter ") + k.names + ".");
            EXPECT_EQ(zone->Roofs->Count(), 1);
            EXPECT_EQ(zone->ExternalWalls->GetCount(), 1);
            // The count alone would not prove much, because a single-slope roof also has one roof
            // plane; the mark shows that it is still the roof added by hand.
            EXPECT_FALSE(static_cast<TElmRoof*>(zone->Roofs->GetItem(0))->roIsSimpleRoof);
            EXPECT_EQ(zone->znVolume, 120);
        }
    }
}

TEST_F(SimpleRoof, RoofAreaSumsAndConnections) {
    TZone* bed = Zone("Bed", ztBedroom, 2);
    TZone* lonely = Zone("Lonely", ztOther, 3);
    Roof(*zone, 40.5f);
    Roof(*zone, 12);
    Roof(*bed, 7.25f);
    // The sum runs over both zones: 40.5 + 12 + 7.25 = 59.75.
    EXPECT_FLOAT_EQ(dv->TotalRoofArea(), 59.75f);
    Wall(zone->boCode, bed->boCode, 3, 2.4f);
    Wall(lonely->boCode, -101, 3, 2.4f);  // towards a neighbour only
    // This floor leads to the ground and not to another zone, yet it counts as a connection below,
    // unlike the wall towards a neighbour.
    Floor(bed->boCode, -103, 20);
    EXPECT_TRUE(dv->InternalWallConnectsZone(zone->boCode));
    EXPECT_TRUE(dv->InternalWallConnectsZone(bed->boCode));
    EXPECT_FALSE(dv->InternalWallConnectsZone(lonely->boCode));
    EXPECT_TRUE(dv->FloorCeilingConnectsZone(bed->boCode));
    EXPECT_FALSE(dv->FloorCeilingConnectsZone(zone->boCode));
    EXPECT_TRUE(ui.ui.messages.empty());
}

// A two-zone house counted by hand (whole m², halves to the even neighbour).
TEST_F(SimpleRoof, EnvelopeAndNeighbourAreasOfAHouse) {
    TZone* bed = Zone("Bed", ztBedroom, 2);
    ExternalWall(*zone, 10, 2.4f, 0);   // 24
    ExternalWall(*zone, 8, 2.45f, 90);  // 19.6 -> 20
    ExternalWall(*bed, 4, 2.4f, 180);   // 9.6 -> 10
    // The skylights are counted beside the roof and not taken off it: 80 for the roof, then 2 and
    // 1.
    TElmRoof* roof = Roof(*zone, 80.4f);                      // 80
    Skylight(*roof, TSkylightType::stNormal, 1.5f);           // 2
    Skylight(*roof, TSkylightType::stRoofWindow, 0.6f);       // 1
    // An exact half goes to the even number, so 12.5 gives 12, while the 15.5 further down gives
    // 16.
    Roof(*bed, 12.5f);                                        // 12
    Floor(zone->boCode, -103, 80.5f);  // on the ground: 80
    Floor(bed->boCode, -102, 12.3f);   // above outdoor air: 12
    Floor(bed->boCode, -101, 15.5f);   // above a neighbour: 16 towards the neighbour
    Floor(-101, zone->boCode, 10);     // a neighbour above the living zone: 10
    Floor(bed->boCode, zone->boCode, 9);  // between the zones: neither
    Wall(bed->boCode, -101, 3, 2.4f);     // 7.2 -> 7 towards the neighbour
    Wall(zone->boCode, bed->boCode, 4, 2.4f);  // between the zones: neither
    // Each surface is rounded before it is added, 241 in all. Floors count towards the ground or
    // outdoor air, but not towards a neighbour or the other zone.
    EXPECT_EQ(dv->EnvelopeArea(), 24 + 20 + 10 + 80 + 2 + 1 + 12 + 80 + 12);
    // Floors and walls towards a neighbour add up to 33, whether the neighbour is below, above or
    // beside the zone.
    EXPECT_EQ(dv->NeighbourArea(), 16 + 10 + 7);
}

// Turning and mirroring go through every wall and roof; doing the inverse restores the building.
TEST_F(SimpleRoof, RotatingAndMirroringAreUndone) {
    TZone* bed = Zone("Bed", ztBedroom, 2);
    TElmExternalWall* north = ExternalWall(*zone, 10, 2.4f, 0);
    TElmExternalWall* east = ExternalWall(*bed, 6, 2.4f, 75);
    auto* window = static_cast<TElmWindow*>(north->Windows->Add(TElmWindow::make(north->Windows.get(), true)));
    window->SetelLength(1.5f);
    window->SetelHeight(1.2f);
    window->wiHorizontalOffset = 2;
    TElmRoof* roof = Roof(*zone, 50, -1, 200);
    TElmRoof* flat = Roof(*bed, 20, -1, 359);
    // Reads the current values at each call, in the order north wall, east wall, the two roofs,
    // window.
    auto azimuths = [&] {
        return std::vector<int>{north->GetexAzimuth(), east->GetexAzimuth(), roof->GetexAzimuth(),
                                flat->GetexAzimuth(), window->GetexAzimuth()};
    };
    const std::vector<int> before = azimuths();

    dv->RotateBuilding(90);
    // Angles wrap at 360, so 359 + 90 gives 89. The window turns with its wall from 0 to 90.
    EXPECT_EQ(azimuths(), (std::vector<int>{90, 165, 290, 89, 90}));
    // Together with the first 90 this is a full turn, so the starting angles must return exactly.
    dv->RotateBuilding(270);
    EXPECT_EQ(azimuths(), before);

    dv->MirrorBuilding(0);
    EXPECT_NE(azimuths(), before);
    // The offset is now measured from the other end of the 10 m wall: 10 - 1.5 - 2 = 6.5.
    // Mirroring again gives 10 - 1.5 - 6.5 = 2.
    EXPECT_FLOAT_EQ(window->wiHorizontalOffset, 10 - 1.5f - 2);
    dv->MirrorBuilding(0);
    EXPECT_EQ(azimuths(), before);
    EXPECT_FLOAT_EQ(window->wiHorizontalOffset, 2);
}

// A plain test without the fixture, so it resets the program itself at both ends to keep the
// temporary folders from reaching other tests.
TEST(EmbodiedLibrary, PresentWhenTheLibraryFolderHoldsOne) {
    ResetProgram();
    TempDir dir;
    InitializeFolders(dir.path());
    EXPECT_FALSE(EmbodiedLibraryPresent());  // no library folder at all
    // These near misses must not count: a name without QUELM, a wrong extension, and a folder
    // whose name would otherwise fit.
    dir.file("LIB/EmbodiedCO2.lib");
    dir.file("LIB/EmbodiedCO2QUELM.txt");
    std::filesystem::create_directories(dir.path() + "LIB/EmbodiedCO2QUELM_dir.lib");
    EXPECT_FALSE(EmbodiedLibraryPresent());
    // Differs in case and has extra text after QUELM, and is still found.
    dir.file("LIB/embodiedco2quelm_2010.LIB");
    EXPECT_TRUE(EmbodiedLibraryPresent());
    ResetProgram();
}

}  // namespace

// The debug command's sample house: every piece it names is there and refers to the others.
TEST_F(SimpleRoof, TheSampleHouseHoldsItsZoneWallWindowSchemeAndResult) {
    dv->FillTestData();
    TZone* living = nullptr;
    // The whole name has to match, so the fixture's own zone "Living" is not mistaken for the
    // sample's.
    for (TBunObject* item : *dv->Zones)
        if (item->boName == "Living Room") living = static_cast<TZone*>(item);
    ASSERT_NE(living, nullptr);
    ASSERT_EQ(living->ExternalWalls->GetCount(), 1);
    auto* wall = static_cast<TElmExternalWall*>(living->ExternalWalls->GetItem(0));
    ASSERT_NE(wall->GetConstruct(), nullptr);
    EXPECT_EQ(wall->GetConstruct()->boName, "Double Brick");
    ASSERT_EQ(wall->Windows->GetCount(), 1);
    EXPECT_EQ(wall->Windows->GetItem(0)->boName, "W1");
    // The wall refers to its shading scheme by a code, and the variation must report that code as
    // in use.
    EXPECT_TRUE(dv->UsesShadingScheme(wall->exFixedShade));
    bool concrete = false;
    // One match is enough; the list may hold other constructions as well.
    for (TBunObject* item : *dv->FloorCeilingConstructions()) concrete = concrete || item->boName == "Bare concrete";
    EXPECT_TRUE(concrete);
    ASSERT_NE(dv->Result, nullptr);
    EXPECT_FLOAT_EQ(dv->Result->reStarRating, 4.5f);
    EXPECT_FALSE(dv->Result->reRunDate.empty());
    EXPECT_TRUE(ui.ui.messages.empty());
}

TEST_F(SimpleRoof, WaterOccupantsAreCountedInTheVariationsWaterSystem) {
    InstallWaterModule();
    EXPECT_FALSE(dv->HasWaterOccupants());  // no water system at all
    dv->WaterSystem = TWaterSystem::make(dv, true);
    auto& system = static_cast<TWaterSystem&>(*dv->WaterSystem);
    // A new system may or may not start with occupants, so the expected answer is taken from its
    // own list. After AddOccupant the answer has to be yes in both cases.
    const bool before = system.Occupants->GetCount() > 0;
    EXPECT_EQ(dv->HasWaterOccupants(), before);
    system.AddOccupant();
    EXPECT_TRUE(dv->HasWaterOccupants());
}
