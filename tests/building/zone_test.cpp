// Zones: their stream, the look-ups and deletions of the zone list, and the fixture houses.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "constructions/material.h"
#include "houses.h"

namespace {

using namespace zor;
using zortest::HouseBuilder;

// Builds fixture houses in a design variation and checks what its zone list does with them:
// streaming, look-ups, deletion, numbering and the queries on walls and roofs. Bytes and ReadZone
// are the two halves of the round trip: one turns a zone into a string, the other turns that
// string into a separate zone outside the list. The tests work on the fixture's dv, which is
// filled through a HouseBuilder before zones are looked up by name. Complaints gather in
// ui.ui.messages, so the order of silent and complaining calls matters where messages are counted.
std::string Bytes(TBunObject& Object, bool Deep = true) {
    MemoryStream s;
    Object.WriteToStream(s, Deep);
    return s.BytesAsString();
}

// A zone of the list read from Bytes (not added to the list).
std::unique_ptr<TZone> ReadZone(TZones& List, const std::string& Bytes) {
    MemoryStream s;
    s.Write(Bytes.data(), Bytes.size());
    // Writing leaves the stream at its end, so without going back to the start the read would find
    // nothing.
    s.Rewind();
    std::unique_ptr<TZone> zone = TZone::make(&List, false);
    zone->ReadFromStream(s, true);
    return zone;
}

class Zones : public zortest::HouseTest {};

TEST_F(Zones, EveryFixtureHouseWritesReadsAndWritesItsZonesByteForByte) {
    const std::vector<std::pair<const char*, std::function<void(HouseBuilder&)>>> houses = {
        {"box on a slab", zortest::BuildBoxOnSlab},
        {"two zones under a roof space", zortest::BuildTwoZonesUnderRoofSpace},
        {"bedroom wing on a subfloor", zortest::BuildBedroomWingOnSubfloor},
        {"reflective roof", zortest::BuildReflectiveRoof},
        {"every kind", zortest::BuildEveryKind},
    };
    for (const auto& [name, build] : houses) {
        SCOPED_TRACE(name);
        // dv is replaced before Builder() is called, so each house goes into a variation of its
        // own and the count check below cannot be met by zones of the house before.
        dv = project->AddDesignVariation(true);
        HouseBuilder b = Builder();
        build(b);
        ASSERT_GT(dv->Zones->GetCount(), 0);
        for (TBunObject* item : *dv->Zones) {
            const std::string first = Bytes(*item);
            std::unique_ptr<TZone> copy = ReadZone(*dv->Zones, first);
            // Comparing a second write with the first covers the zone's whole stream without
            // naming its fields: one read in the wrong order or width shifts or changes the bytes.
            EXPECT_EQ(Bytes(*copy), first) << item->boName;
        }
        // The whole list the same way.
        MemoryStream s;
        dv->Zones->WriteToStream(s, true);
        auto list = TZones::make(dv);
        s.Rewind();
        list->ReadFromStream(s, true);
        MemoryStream again;
        list->WriteToStream(again, true);
        // s has been read by now, so this relies on BytesAsString giving the whole buffer whatever
        // the read position is.
        EXPECT_EQ(again.BytesAsString(), s.BytesAsString());
    }
}

TEST_F(Zones, AVersion0StreamGetsNoWallCavityAnd6000AndReadsAsTheCurrentVersion) {
    struct Case {
        int version;
        bool cavity;
        int area;
    };
    // Both cases write a zone holding true and 1000. Version 0 comes back with false and 6000,
    // which therefore come from the reader and not from the zone, while version 1 brings back the
    // zone's own values.
    for (const Case c : {Case{0, false, 6000}, Case{1, true, 1000}}) {
        SCOPED_TRACE(c.version);
        HouseBuilder b = Builder();
        TZone& sub = *b.Zone("Sub-floor " + std::to_string(c.version), ztSubfloor, 20, 0.6f);
        sub.znHasWallCavity = true;
        sub.znAreaSubFloorVentilationOpenings = 1000;
        // The writer takes the stream's version from boExtCode. After reading, that number is kept
        // in StoredVersion, while boExtCode itself moves on to CurrentVersion.
        sub.boExtCode = c.version;
        std::unique_ptr<TZone> read = ReadZone(*dv->Zones, Bytes(sub));
        EXPECT_EQ(read->znHasWallCavity, c.cavity);
        EXPECT_EQ(read->znAreaSubFloorVentilationOpenings, c.area);
        EXPECT_EQ(read->StoredVersion, c.version);
        EXPECT_EQ(read->boExtCode, TZone::CurrentVersion);
    }
}

TEST_F(Zones, ElementsAddedToAReadOrCopiedZoneTakeItsCode) {
    HouseBuilder b = Builder();
    zortest::BuildBoxOnSlab(b);
    TZone& living = *b.ZoneNamed("Living");
    std::unique_ptr<TZone> read = ReadZone(*dv->Zones, Bytes(living));
    ASSERT_EQ(read->boCode, living.boCode);
    // The two zones differ in their code: the read one takes Living's code from the stream, while
    // this one is made with a code of its own, which CopyFrom leaves alone. New elements must
    // follow the zone's code in both situations.
    std::unique_ptr<TZone> copy = TZone::make(dv->Zones.get(), true);
    copy->CopyFrom(living, true);
    ASSERT_NE(copy->boCode, living.boCode);
    for (TZone* zone : {read.get(), copy.get()}) {
        EXPECT_EQ(zone->ExternalWalls->AddNew()->elParentZone, zone->boCode);
        EXPECT_EQ(zone->Roofs->AddNew()->elParentZone, zone->boCode);
        // Elements read with the zone keep the zone they name.
        EXPECT_EQ(zone->ExternalWalls->GetItem(0)->elParentZone, living.boCode);
    }
}

TEST_F(Zones, DeletingAZoneTakesItsPartitionsRoofsAndTheSkylightsAndRoofWindowsThatReferToIt) {
    HouseBuilder b = Builder();
    zortest::BuildEveryKind(b);
    TZone& living = *b.ZoneNamed("Living");
    // The code is kept in a local because DeleteZone destroys the zone and leaves the reference
    // living dangling. mainRoof stays usable, since its zone is not the one deleted.
    const int code = living.boCode;
    TElmRoof& mainRoof = *b.ZoneNamed("Roof Space")->Roofs->GetItem(0);
    // A roof window of Living set in another zone's roof goes too; one of that zone stays.
    b.RoofWindow(mainRoof, "Roof window of Living", 1, "Roof window double low-e 4/12/4")->elParentZone = code;
    b.RoofWindow(mainRoof, "Roof window of the roof space", 1, "Roof window double low-e 4/12/4");

    dv->Zones->DeleteZone(code);

    // The look-up passes false so that this expected miss adds no message; the last line of the
    // test needs the message list to be empty.
    EXPECT_EQ(dv->Zones->getByBoCode(code, false), nullptr);
    std::vector<std::string> partitions;
    // Floors and ceilings are collected before internal walls, and the expected names follow that
    // order as well as the order within each list. A change in either breaks the comparison even
    // if the right partitions survive.
    for (TBunObject* e : *dv->FloorCeilings) partitions.push_back(e->boName);
    for (TBunObject* e : *dv->InternalWalls) partitions.push_back(e->boName);
    EXPECT_EQ(partitions, (std::vector<std::string>{"Bedroom floor", "Bedroom bay", "Garage slab", "Sub-floor ground",
                                                    "Bedroom ceiling", "Garage ceiling", "Garage over neighbour",
                                                    "Loft floor", "Garage under neighbour", "Bedroom|Neighbour"}));
    std::vector<std::string> skylights;
    for (TBunObject* s : *mainRoof.Skylights) skylights.push_back(s->boName);
    EXPECT_EQ(skylights, std::vector<std::string>{"Roof window of the roof space"});
    EXPECT_EQ(dv->Zones->GetCount(), 5);
    EXPECT_TRUE(ui.ui.messages.empty());
}

TEST_F(Zones, DeletingAMissingZoneComplainsAndChangesNothing) {
    HouseBuilder b = Builder();
    zortest::BuildBoxOnSlab(b);
    dv->Zones->DeleteZone(9999);
    ASSERT_EQ(ui.ui.messages.size(), 1u);
    // The message names getByBoCode, so DeleteZone finds its zone through the complaining form of
    // that look-up. The counts below show that a miss removes neither the zone nor its floor.
    EXPECT_EQ(ui.ui.messages[0].message, "Internal error: TZones.getByBoCode - boCode(9999) not on list");
    EXPECT_EQ(dv->Zones->GetCount(), 1);
    EXPECT_EQ(dv->FloorCeilings->GetCount(), 1);
}

TEST_F(Zones, NamesAreFoundWithoutRegardToCaseAndAMissOnlyComplainsWhenAsked) {
    HouseBuilder b = Builder();
    zortest::BuildTwoZonesUnderRoofSpace(b);
    EXPECT_EQ(dv->Zones->getByBoName("bedrooms", true), b.ZoneNamed("Bedrooms"));
    // The silent miss comes first and is followed by the check for no messages. Messages
    // accumulate, so after the complaining call that check could no longer hold.
    EXPECT_EQ(dv->Zones->getByBoName("Attic", false), nullptr);
    EXPECT_TRUE(ui.ui.messages.empty());
    EXPECT_EQ(dv->Zones->getByBoName("Attic", true), nullptr);
    ASSERT_EQ(ui.ui.messages.size(), 1u);
    EXPECT_EQ(ui.ui.messages[0].message, "Internal error: TZones.getByBoName - boName(Attic) not on list");
}

TEST_F(Zones, NumberingFollowsTheListAndTemporaryZonesGoFromTheEnd) {
    HouseBuilder b = Builder();
    zortest::BuildTwoZonesUnderRoofSpace(b);
    for (const char* name : {"Underside of Roof", "Top of Ceilings"}) {
        TZone* t = b.Zone(name, ztTemporary, 0);
        t->Temporary = true;
    }
    TZone& roofSpace = *b.ZoneNamed("Roof Space");
    // The derived zones are held as codes, not pointers, so deleting the temporary zones does not
    // by itself make these fields invalid to read; they would just name zones that are gone.
    roofSpace.DerivedZone1 = b.ZoneNamed("Underside of Roof")->boCode;
    roofSpace.DerivedZone2 = b.ZoneNamed("Top of Ceilings")->boCode;
    // Numbers start at 1 and follow list order: the house's three zones get 1 to 3 and the two
    // temporary ones, added last, get 4 and 5.
    dv->Zones->NumberZones();
    std::vector<int> numbers;
    for (TBunObject* z : *dv->Zones) numbers.push_back(static_cast<TZone*>(z)->EngineNumber);
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5}));

    dv->Zones->DeleteTemporary();
    // Called after the temporary zones are removed, this puts -1, the mark for no derived zone, in
    // place of their codes.
    dv->Zones->ClearDerivedZones();
    EXPECT_EQ(dv->Zones->GetCount(), 3);
    EXPECT_EQ(roofSpace.DerivedZone1, -1);
    EXPECT_EQ(roofSpace.DerivedZone2, -1);
}

TEST_F(Zones, HasRoofWindowOpeningLooksAtEveryRoof) {
    // Per roof: what it holds (n none, o roof window with an opening area, c closed roof window,
    // s skylight with an opening area).
    struct Case {
        const char* roofs;
        bool expected;
    };
    // "on" and "no" place the opening window in the first and in the second roof, so neither a
    // search that stops at the first roof nor one that keeps just the last answer passes. "cc" has
    // windows without opening area, and the empty string makes a zone without roofs.
    for (const Case c : {Case{"on", true}, Case{"no", true}, Case{"cc", false}, Case{"sn", false}, Case{"", false}}) {
        SCOPED_TRACE(c.roofs);
        HouseBuilder b = Builder();
        TZone& zone = *b.Zone(std::string("Zone ") + c.roofs, ztLiving, 40);
        for (const char* r = c.roofs; *r; ++r) {
            TElmRoof& roof = *b.Roof(zone, "Roof", 20, 0, 10, "Metal roof sheet");
            if (*r == 'o') b.RoofWindow(roof, "RW", 1, "Roof window single clear 4mm", 0.5f);
            if (*r == 'c') b.RoofWindow(roof, "RW", 1, "Roof window single clear 4mm", 0);
            // The skylight is given the same 0.5 opening area as the window in the 'o' case, so
            // "sn" is false because of the kind of element and not for lack of an opening.
            if (*r == 's') b.Skylight(roof, "SK", 1, zone, "Skylight single clear 4mm")->elOpeningArea = 0.5f;
        }
        EXPECT_EQ(zone.HasRoofWindowOpening(), c.expected);
        // For the empty string the first character is the terminating zero, so the expected value
        // becomes false; otherwise at least one roof was built.
        EXPECT_EQ(zone.HasRoofs(), *c.roofs != 0);
    }
}

TEST_F(Zones, TheReflectiveRoofHoldsAReflectiveAirSpace) {
    HouseBuilder b = Builder();
    zortest::BuildReflectiveRoof(b);
    const TElmRoof& roof = *b.ZoneNamed("Roof Space")->Roofs->GetItem(0);
    const TConstruction* c = roof.GetConstruct();
    ASSERT_NE(c, nullptr);
    bool reflectiveGap = false;
    // Layers are numbered from 1 up to and including coNumLayers. Each layer gives a material
    // number, which the library resolves through getByMtIndex.
    for (int n = 1; n <= c->coNumLayers; ++n) {
        const TMaterial* m = MaterialLibrary()->getByMtIndex(c->LayerMaterialNumber(n));
        ASSERT_NE(m, nullptr);
        // Both conditions must hold for the same layer: a reflective name on one material and an
        // exceeded threshold on another do not add up to a reflective gap. The name search is
        // case-sensitive.
        reflectiveGap = reflectiveGap || (m->ExceedsUpDownThreshold() && m->boName.find("Reflective") != std::string::npos);
    }
    EXPECT_TRUE(reflectiveGap);
    EXPECT_TRUE(b.ZoneNamed("Roof Space")->znIsReflective);
}

TEST_F(Zones, ZoneQueriesOverTheWallsAndPartitions) {
    HouseBuilder b = Builder();
    zortest::BuildEveryKind(b);
    TZone& living = *b.ZoneNamed("Living");
    TElmExternalWall& north = *living.ExternalWalls->GetItem(0);
    // CalcPerimeter stores its result in znPerimeter, so it has to run before the field is read.
    living.CalcPerimeter();
    EXPECT_FLOAT_EQ(living.znPerimeter, 15);
    EXPECT_FLOAT_EQ(living.WindowArea(), 2.4f * 1.5f + 1.2f * 1.2f);
    EXPECT_FLOAT_EQ(living.LouvreArea(), 0.6f * 1.2f);
    EXPECT_EQ(living.FloorCount(), 1);
    EXPECT_EQ(living.CeilingCount(), 1);
    EXPECT_EQ(b.ZoneNamed("Roof Space")->FloorCount(), 3);
    EXPECT_EQ(b.ZoneNamed("Garage")->FloorCount(), 2);

    // Starting from 1 and 2 instead of zero shows that WallFootprint adds to its arguments: the
    // length ends at 2 + 15 = 17, and with walls 0.2 thick the area would end at 1 + 15 * 0.2 = 4.
    float area = 1, length = 2;  // added to
    living.WallFootprint(area, length);
    const double thickness = north.ConstructionThickness();
    // With a thickness of zero the area check below would pass without any footprint being added,
    // so a real thickness is required first.
    ASSERT_GT(thickness, 0.1);
    EXPECT_NEAR(area, 1 + 15 * thickness, 1e-5);
    EXPECT_FLOAT_EQ(length, 17);

    TShading* scheme = static_cast<TShading*>(dv->Shadings->Add(dv->Shadings->NewItem(true)));
    scheme->shEavesProjection = 0.6f;
    // Asked before any wall names the new scheme, so the later true comes from setting
    // exFixedShade and not from the scheme's mere presence in the list.
    EXPECT_FALSE(living.UsesShadingScheme(scheme->boCode));
    north.exFixedShade = scheme->boCode;
    EXPECT_TRUE(living.UsesShadingScheme(scheme->boCode));
    EXPECT_TRUE(dv->Zones->UsesShadingScheme(scheme->boCode));
    // The eaves run along 10 m with the scheme's 0.6 projection, giving 6, and not along the whole
    // 15 m perimeter.
    EXPECT_FLOAT_EQ(living.EavesArea(), 10 * 0.6f);
}

}  // namespace
