// External walls, wing walls and external screens: defaults, streams of every version, net area,
// rotation and mirroring, checks, the list's queries and dispatch, framed area and fresh codes.
#include <set>

#include "constructions/constructionlayer.h"
#include "platform/toolkit.h"
#include "wallfixture.h"

using namespace zor;
using namespace zortest;

namespace {

// With deep set, the nested lists are written too; without it only the object's own data goes into
// the stream.
std::string Bytes(TBunObject& object, bool deep = true) {
    MemoryStream s;
    object.WriteToStream(s, deep);
    return s.BytesAsString();
}

TEST_F(Walls, NewWallTakesProjectDefaultsAndHandsItsCodesToTheOpeningLists) {
    // Project defaults are texts, and this one is in millimetres: "2700" becomes 2.7 m. They must
    // be set before AddNew, because the wall takes them when it is created.
    Defaults().cfExternalWallHeightValue = "2700";
    Defaults().cfExternalWallInsectScreenChk = "true";
    TElmExternalWall* wall = walls->AddNew();
    // A new wall carries stream version 3, the newest the tests below write; a wall read from an
    // older stream is raised to the same number.
    EXPECT_EQ(wall->boExtCode, 3);
    EXPECT_FLOAT_EQ(wall->elHeight, 2.7f);
    EXPECT_TRUE(wall->elHasInsectScreens);
    EXPECT_FALSE(wall->ewAdjBuilding);
    EXPECT_FALSE(wall->ewHasWingWalls);
    EXPECT_EQ(wall->ewWingWallLeft, nullptr);
    EXPECT_EQ(wall->elParentZone, zone->boCode);
    EXPECT_EQ(walls->ParentZoneCode, zone->boCode);
    EXPECT_EQ(walls->PrimaryConstructions, dv->ExternalWallConstructions());
    // The lists must have the wall's code by now, since openings copy it from their list when they
    // are added.
    EXPECT_EQ(wall->Windows->ParentCode, wall->boCode);
    EXPECT_EQ(wall->OpaqueLouvres->ParentCode, wall->boCode);
    EXPECT_EQ(wall->Doors->ParentZoneCode, zone->boCode);
    EXPECT_EQ(wall->Windows->PrimaryConstructions, dv->WindowConstructions());
    EXPECT_EQ(wall->Doors->PrimaryConstructions, dv->DoorConstructions());
    // Louvres share the constructions of external walls, whereas windows and doors have
    // construction lists of their own.
    EXPECT_EQ(wall->OpaqueLouvres->PrimaryConstructions, dv->ExternalWallConstructions());

    // A window added to the wall takes the wall and the zone from the list.
    TElmWindow* window = AddWindow(*wall, 1, 1);
    EXPECT_EQ(window->wiParentWall, wall->boCode);
    EXPECT_EQ(window->elParentZone, zone->boCode);
    // Moving the wall to another zone moves its lists, not the openings it already has.
    wall->SetelParentZone(999);
    EXPECT_EQ(wall->Windows->ParentZoneCode, 999);
    EXPECT_EQ(window->elParentZone, zone->boCode);
}

TEST_F(Walls, ScreensKeepTheirMonthlyFactorsInRange) {
    TElmExternalWall* wall = AddWall(4, 2.4f);
    TExternalScreen* screen = wall->Screens->AddNew();
    // Months count from 1 to 12, not from 0, and a new screen starts at 100 in each of them.
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(screen->getBlockingFactors(m), 100);
    screen->setBlockingFactors(12, 40);
    EXPECT_EQ(screen->getBlockingFactors(12), 40);
    // 0 and 13 lie just outside the range on either side, so an off-by-one in either bound shows
    // up.
    for (int month : {0, 13}) {
        try {
            screen->getBlockingFactors(month);
            // ADD_FAILURE records the failure and goes on to the setter and the other month; FAIL
            // would leave the test here.
            ADD_FAILURE() << "month " << month;
        } catch (const InternalError& e) {
            EXPECT_STREQ(e.what(), "Error in TExternalScreen.getBlockingFactors: index out of range");
        }
        try {
            screen->setBlockingFactors(month, 1);
            ADD_FAILURE() << "month " << month;
        } catch (const InternalError& e) {
            EXPECT_STREQ(e.what(), "Error in TExternalScreen.setBlockingFactors: index out of range");
        }
    }
}

// A wall with two wing walls, three screens and one opening of every kind.
class FullWall : public Walls {
protected:
    void SetUp() override {
        // The base fixture has to run first, as it sets up the zone and the wall list that AddWall
        // works with.
        Walls::SetUp();
        wall = AddWall(5, 2.4f, 90);
        wall->boName = "North";
        wall->ewAdjBuilding = true;
        wall->ewCPindex = 4;
        wall->exFixedShade = 1234;
        wall->WindPressureCoefficients = {0.7f, 0.1f, -0.4f, -0.5f, -0.3f, -0.5f, -0.4f, 0.1f};
        SetWing(*wall, Left, 0.6f, 0.2f);
        SetWing(*wall, Right, 0.9f, 0.0f);
        for (int i = 0; i < 3; ++i) {
            TExternalScreen* s = wall->Screens->AddNew();
            s->esHeight = 1.0f + i;
            s->esWidth = 2.0f;
            // Screen i differs from the default in month i + 1 only, where it gets 10 x i. The
            // third screen therefore holds 20 in month 3, which the stream test looks for.
            s->setBlockingFactors(i + 1, 10 * i);
        }
        AddWindow(*wall, 1.2f, 1.5f, 2.1f, 0.5f)->wiWindowType = wtSliding;
        AddDoor(*wall, 0.9f, 2.1f, 3.0f);
        AddLouvre(*wall, 0.4f, 0.6f, 4.2f);
    }
    // Only a borrowed pointer: the wall belongs to the walls list, so clearing that list would
    // leave it dangling.
    TElmExternalWall* wall = nullptr;
};

TEST_F(FullWall, WriteReadWriteIsByteIdentical) {
    const std::string first = Bytes(*wall);
    auto copy = TElmExternalWall::make(walls, false);
    MemoryStream in(first);
    copy->ReadFromStream(in, true);
    // Being at the end shows that reading consumed exactly what was written; a leftover or surplus
    // field would shift whatever follows a wall in a larger stream.
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(Bytes(*copy), first);
    ASSERT_NE(copy->ewWingWallRight, nullptr);
    EXPECT_FLOAT_EQ(copy->ewWingWallRight->wwProjection, 0.9f);
    // The wing walls must belong to the copy, not to the wall they were written from.
    EXPECT_EQ(copy->ewWingWallLeft->Owner(), copy.get());
    EXPECT_EQ(copy->Screens->GetItem(2)->getBlockingFactors(3), 20);
    EXPECT_FLOAT_EQ(copy->WindPressureCoefficients[2], -0.4f);
    EXPECT_EQ(copy->Windows->GetItem(0)->wiWindowType, wtSliding);
    // The code travels in the stream, so the copy has the same code as the original, and its lists
    // must be given that code as well.
    EXPECT_EQ(copy->Windows->ParentCode, wall->boCode);
    // The net area takes the openings off the gross 12: 1.8 for the window, 1.89 for the door and
    // 0.24 for the louvre. It agrees only if all three lists were read.
    EXPECT_FLOAT_EQ(copy->GetewNetArea(), wall->GetewNetArea());

    // Shallow: the wing walls and coefficients travel, the lists do not.
    auto shallow = TElmExternalWall::make(walls, false);
    MemoryStream flat(Bytes(*wall, false));
    shallow->ReadFromStream(flat, false);
    EXPECT_TRUE(flat.AtEnd());
    EXPECT_NE(shallow->ewWingWallLeft, nullptr);
    EXPECT_FALSE(shallow->HasWindows());
}

TEST_F(FullWall, ReadingAWingWallSetsTheFlagAndACopyDropsWingWallsTheSourceLacks) {
    // The wing wall objects stay in place while the flag is cleared. The stream still holds them,
    // and their presence sets the flag again on reading.
    wall->ewHasWingWalls = false;
    auto copy = TElmExternalWall::make(walls, false);
    MemoryStream in(Bytes(*wall));
    copy->ReadFromStream(in, true);
    EXPECT_TRUE(copy->ewHasWingWalls);

    auto bare = TElmExternalWall::make(walls, true);
    // The target already has wing walls, screens and windows. Copying must remove what the source
    // lacks, not merely overwrite what both have.
    wall->CopyFrom(*bare, true);
    EXPECT_EQ(wall->ewWingWallLeft, nullptr);
    EXPECT_EQ(wall->ewWingWallRight, nullptr);
    EXPECT_FALSE(wall->HasScreens());
    EXPECT_FALSE(wall->HasWindows());
}

// Streams of older versions hold fewer lists: version 0 windows and screens, versions 1 and 2 also
// doors, version 3 also opaque louvres.
TEST_F(FullWall, OlderStreamsReadTheListsTheirVersionHolds) {
    struct Case {
        int version;
        bool doors, louvres;
    };
    for (const Case& c : {Case{0, false, false}, Case{1, true, false}, Case{2, true, false}, Case{3, true, true}}) {
        SCOPED_TRACE(c.version);
        // The version is written with the wall's own data, so changing it here makes the stream
        // announce an older layout.
        wall->boExtCode = c.version;
        MemoryStream old;
        // The shallow write leaves the lists out, so they can be appended by hand in the order the
        // reader expects: windows, screens, doors, louvres.
        wall->WriteToStream(old, false);
        wall->Windows->WriteToStream(old, true);
        wall->Screens->WriteToStream(old, true);
        if (c.doors) wall->Doors->WriteToStream(old, true);
        if (c.louvres) wall->OpaqueLouvres->WriteToStream(old, true);
        // Writing left the position at the end, so without this the reader would find no data.
        old.Rewind();

        auto read = TElmExternalWall::make(walls, false);
        read->ReadFromStream(old, true);
        EXPECT_TRUE(old.AtEnd());
        // Reading raises the version, so the wall is written in the current layout next time, with
        // empty lists for what the old stream did not hold.
        EXPECT_EQ(read->boExtCode, 3);
        EXPECT_EQ(read->Windows->GetCount(), 1);
        EXPECT_EQ(read->Screens->GetCount(), 3);
        EXPECT_EQ(read->Doors->GetCount(), c.doors ? 1 : 0);
        EXPECT_EQ(read->OpaqueLouvres->GetCount(), c.louvres ? 1 : 0);
    }
}

TEST_F(FullWall, DamagedStreamRaisesAStreamError) {
    std::string bytes = Bytes(*wall);
    // Cutting off the tail makes the data run out in the middle of reading. The reader must raise
    // an error rather than return a wall that is only partly filled.
    bytes.resize(bytes.size() - 7);
    auto read = TElmExternalWall::make(walls, false);
    MemoryStream in(bytes);
    EXPECT_THROW(read->ReadFromStream(in, true), StreamError);
}

TEST_F(Walls, NetAreaIsTheGrossAreaLessOpeningsAndOpeningArea) {
    TElmExternalWall* wall = AddWall(4, 2.4f);
    AddWindow(*wall, 1.2f, 1.5f);
    AddDoor(*wall, 0.9f, 2.1f);
    wall->elOpeningArea = 0.5f;
    EXPECT_FLOAT_EQ(wall->GetelArea(), 9.6f);
    EXPECT_FLOAT_EQ(wall->GetewTotalWindowArea(), 1.8f);
    EXPECT_FLOAT_EQ(wall->GetewTotalDoorArea(), 1.89f);
    // 9.6 - 1.8 - 1.89 - 0.5 = 5.41: the wall's own opening area is taken off as well as the
    // window and the door.
    EXPECT_FLOAT_EQ(wall->GetewNetArea(), 5.41f);
    AddLouvre(*wall, 2.0f, 3.0f);
    EXPECT_FLOAT_EQ(wall->GetewTotalOpaqueLouvreArea(), 6.0f);
    // 5.41 - 6 = -0.59. The result is small beside the areas subtracted, so rounding errors weigh
    // more and a fixed tolerance is used.
    EXPECT_NEAR(wall->GetewNetArea(), -0.59f, 1e-5);  // negative is kept: the check reports it
}

TEST_F(Walls, RotationNormalisesAndReachesTheOpenings) {
    TElmExternalWall* wall = AddWall(4, 2.4f, 350);
    TElmWindow* window = AddWindow(*wall, 1, 1);
    int angle = 20;
    // The sum argument carries the angle into the action here instead of collecting a result. 350
    // + 20 = 370 comes back into range as 10.
    walls->IterateElements(eaRotate, ekAll, 1, angle);
    EXPECT_EQ(wall->GetexAzimuth(), 10);
    // The window has an azimuth field of its own, which must turn with the wall; GetexAzimuth
    // below asks the wall instead.
    EXPECT_EQ(window->exAzimuth, 10);
    EXPECT_EQ(window->GetexAzimuth(), 10);  // through zone and wall
    angle = -30;
    walls->IterateElements(eaRotate, ekExternalWalls, 1, angle);
    // 10 - 30 = -20 becomes 340, so negative angles are normalised too. Naming the wall kind works
    // as well as ekAll.
    EXPECT_EQ(wall->GetexAzimuth(), 340);
}

TEST_F(Walls, MirroringMovesOpeningsAndSwapsWingWallsOnlyWithTheFlag) {
    for (bool flag : {true, false}) {
        SCOPED_TRACE(flag);
        TElmExternalWall* wall = AddWall(5, 2.4f, 30);
        TElmWindow* window = AddWindow(*wall, 1, 1, 2.1f, 0.5f);
        TElmDoor* door = AddDoor(*wall, 0.8f, 2.0f, 1.0f);
        TElmOpaqueLouvre* louvre = AddLouvre(*wall, 0.5f, 0.5f, 4.5f);
        TWingWall* left = SetWing(*wall, Left, 1, 0);
        TWingWall* right = SetWing(*wall, Right, 2, 0);
        wall->ewHasWingWalls = flag;
        int axis = 0;
        // The axis goes in through a reference that the action could change, so a copy is passed
        // and axis keeps its value for the comparison below.
        int sum = axis;
        wall->IterateAction(eaMirror, sum, 1);
        EXPECT_EQ(wall->GetexAzimuth(), MirrorAzimuth(30, axis));
        // The new offset is wall length less old offset less width. The window starts at 0.5, its
        // last argument: 5 - 0.5 - 1 = 3.5. For the door it is 5 - 1 - 0.8 = 3.2, and for the
        // louvre 5 - 4.5 - 0.5 = 0.
        EXPECT_FLOAT_EQ(window->wiHorizontalOffset, 3.5f);
        EXPECT_FLOAT_EQ(door->doHorizontalOffset, 3.2f);
        EXPECT_FLOAT_EQ(louvre->olHorizontalOffset, 0.0f);
        // The pointers themselves are compared: the wing wall objects change sides and are not
        // copied. Without the flag they stay put, although the openings have moved.
        EXPECT_EQ(wall->ewWingWallLeft.get(), flag ? right : left);
        EXPECT_EQ(wall->ewWingWallRight.get(), flag ? left : right);
    }
}

TEST_F(Walls, ChecksReportWhatIsWrongWithTheWallAndItsOpenings) {
    struct Case {
        const char* what;
        // Each change gets the fixture and a fresh wall that passes the checks, so the errors
        // listed are the complete result of that one change, in the order they are raised.
        void (*change)(Walls&, TElmExternalWall&);
        std::vector<std::string> errors;
    };
    const Case cases[] = {
        {"sound", [](Walls&, TElmExternalWall&) {}, {}},
        {"no construction", [](Walls&, TElmExternalWall& w) { w.elConstruction = -1; },
         {"Wall (Lounge): Construction type not set."}},
        {"a door construction",
         [](Walls& t, TElmExternalWall& w) { w.elConstruction = t.Opaque(*t.dv->DoorConstructions(), 22)->boCode; },
         {"Wall (Lounge): invalid construction set."}},
        {"no size",
         [](Walls&, TElmExternalWall& w) {
             // Zero height and zero length are reported one by one. The net area is then 0, which
             // is not negative, so no third error appears.
             w.SetelHeight(0);
             w.SetelLength(0);
         },
         {"Wall (Lounge) : Height = 0m", "Wall (Lounge) : Length = 0m"}},
        {"openings too large",
         [](Walls& t, TElmExternalWall& w) { t.AddWindow(w, 4, 3)->elConstruction = -1; },
         {"Window (within zone 'Lounge'): Construction type not set.", "Wall (Lounge): Net area is negative"}},
        {"a door without size",
         [](Walls& t, TElmExternalWall& w) { t.AddDoor(w, 0, 2); },
         {"Door (Door) : Width = 0m"}},
    };
    // In the case of too large openings the window takes 4 x 3 = 12 from a wall of 4 x 2.4 = 9.6,
    // leaving -2.4. The window's own error is listed first, so the openings are checked before the
    // net area.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Errors().clear();
        // Walls of the previous case must go, because CheckAll would otherwise report their errors
        // again.
        walls->Clear();
        TElmExternalWall* wall = AddWall(4, 2.4f);
        c.change(*this, *wall);
        walls->CheckAll();
        EXPECT_EQ(Errors(), c.errors);
    }
    // A wall whose zone is not in the variation is not checked.
    Errors().clear();
    // This is the wall left over from the last case. Its lack of a construction would be an error
    // if its zone 4242 could be found.
    walls->GetItem(0)->elConstruction = -1;
    walls->GetItem(0)->SetelParentZone(4242);
    walls->CheckAll();
    EXPECT_TRUE(Errors().empty());
}

TEST_F(Walls, ListQueriesAndDispatchCoverEveryWallAndOpening) {
    TElmExternalWall* a = AddWall(4, 2.5f);
    TElmExternalWall* b = AddWall(3, 2.0f);
    AddWindow(*a, 1, 1);
    AddWindow(*b, 1, 2)->elOpeningArea = 0.3f;
    AddDoor(*b, 1, 2);
    EXPECT_FLOAT_EQ(walls->TotalArea(), 16.0f);
    // The openings take 1 + 2 + 2 = 5. The opening area of 0.3 was set on a window and not on a
    // wall, so it does not lower the net area.
    EXPECT_FLOAT_EQ(walls->TotalNetArea(), 16.0f - 5.0f);
    EXPECT_TRUE(walls->AnyWindowOpening());
    EXPECT_FALSE(walls->AnyDoorOpening());
    EXPECT_FALSE(walls->AnyLouvreOpening());
    EXPECT_TRUE(b->HasWindowOpening());
    EXPECT_FALSE(a->HasWindowOpening());

    struct Count {
        int action, kind, expected;
    };
    // For ekAll the two actions differ: the count covers only the openings, 2 windows + 1 door =
    // 3, while the area sum includes the walls as well, 16 + 5 = 21. Walls are counted when their
    // own kind is asked for.
    for (const Count& c : {Count{eaCount, ekExternalWalls, 2}, Count{eaCount, ekWindows, 2}, Count{eaCount, ekDoors, 1},
                           Count{eaCount, ekOpaqueLouvres, 0}, Count{eaCount, ekAll, 3}, Count{eaAreaSum, ekAll, 10 + 6 + 1 + 2 + 2},
                           Count{eaAreaSum, ekExternalWalls, 16}, Count{eaAreaSum, ekDoors, 2}}) {
        int sum = 0;
        walls->IterateElements(c.action, c.kind, 1, sum);
        EXPECT_EQ(sum, c.expected) << "action " << c.action << " kind " << c.kind;
    }

    // The window constructions follow a map; a new code of 0 keeps the old one.
    const int oldCode = a->Windows->GetItem(0)->elConstruction;
    const int keptCode = b->Windows->GetItem(0)->elConstruction;
    walls->RemapWindowConstructions({{oldCode, 777}, {keptCode, 0}});
    EXPECT_EQ(a->Windows->GetItem(0)->elConstruction, 777);
    EXPECT_EQ(b->Windows->GetItem(0)->elConstruction, keptCode);

    // Eaves projection of the wall's scheme; 0 without one or for a code no longer there.
    TShading* scheme = dv->Shadings->AddNew();
    scheme->shEavesProjection = 0.6f;
    // The wall refers to its scheme by code and not by pointer, so the code can outlive the scheme
    // and the lookup has to cope with finding nothing.
    a->exFixedShade = scheme->boCode;
    EXPECT_FLOAT_EQ(a->EavesProjection(), 0.6f);
    EXPECT_FLOAT_EQ(b->EavesProjection(), 0.0f);
    b->exFixedShade = 99999;
    EXPECT_FLOAT_EQ(b->EavesProjection(), 0.0f);
}

TEST_F(Walls, FramedAreaCountsFramedWallsOfTheList) {
    Program().Embodied.MaterialSet1.set(10);
    Program().Embodied.MaterialSet2.set(20);
    struct Case {
        std::vector<int> materials;
        bool counts;
    };
    // The rows fit one rule: a construction counts with at least three layers, at least one of
    // them numbered 201 to 760, and no more than one in the two material sets together.
    const Case cases[] = {
        {{10, 300, 1}, true},        // one layer in a set, one framing
        {{10, 20, 300}, false},      // two in the sets
        {{1, 2, 3}, false},          // no layer between 201 and 760
        {{1, 201, 2}, true},         // the bounds count
        {{1, 760, 2}, true},
        {{1, 761, 200}, false},
        {{300, 400}, false},         // fewer than three layers
        {{300, 999, 1000}, true},    // numbers above 255 lie in no set
    };
    for (const Case& c : cases) {
        walls->Clear();
        TElmExternalWall* wall = AddWall(2, 1);
        TConstruction* construction = dv->ExternalWallConstructions()->getByBoCode(wall->elConstruction, false);
        construction->coNumLayers = static_cast<int>(c.materials.size());
        // Layers are numbered from 1, hence the + 1.
        for (std::size_t n = 0; n < c.materials.size(); ++n) construction->Layer(static_cast<int>(n) + 1)->clMaterial = c.materials[n];
        AddWindow(*wall, 1, 0.5f);
        // What is summed is the net area: 2 x 1 less a window of 1 x 0.5 gives 1.5.
        EXPECT_FLOAT_EQ(walls->FramedArea(*dv->ExternalWallConstructions()), c.counts ? 1.5f : 0.0f)
            << ::testing::PrintToString(c.materials);
        // A construction of another list does not count.
        EXPECT_FLOAT_EQ(walls->FramedArea(*dv->RoofConstructions()), 0.0f);
    }
}

TEST_F(Walls, OpeningsFindTheirWallsAzimuthThroughZoneAndWall) {
    TElmExternalWall* wall = AddWall(4, 2.4f, 135);
    TElmWindow* window = AddWindow(*wall, 1, 1);
    TElmDoor* door = AddDoor(*wall, 1, 2);
    EXPECT_EQ(window->GetexAzimuth(), 135);
    EXPECT_EQ(door->GetexAzimuth(), 135);
    window->wiParentWall = wall->boCode + 1000;
    // With the wall's code broken the search finds no wall and gives -9999, a value no normalised
    // azimuth can have. The window's own field is not used as a fallback.
    EXPECT_EQ(window->GetexAzimuth(), -9999);
    // Here the search already fails at the zone, although the door's wall code is still right.
    door->elParentZone = zone->boCode + 1000;
    EXPECT_EQ(door->GetexAzimuth(), -9999);
}

TEST_F(Walls, PastedWallGetsFreshCodesAndItsOpeningsFollowIt) {
    TElmExternalWall* wall = AddWall(5, 2.4f);
    // The wall gets one child of each kind, because each kind has to be given fresh codes
    // separately.
    SetWing(*wall, Left, 1, 0);
    wall->Screens->AddNew();
    AddWindow(*wall, 1, 1);
    AddDoor(*wall, 1, 2);
    AddLouvre(*wall, 1, 1);
    walls->CopyToClipboard(true);
    walls->PasteFromClipboard(true);
    ASSERT_EQ(walls->GetCount(), 2);
    walls->RenewCodes(1);
    TElmExternalWall* pasted = walls->GetItem(1);

    std::set<int> codes;
    int objects = 0;
    for (TElmExternalWall* w : {wall, pasted}) {
        // Only the left wing wall was set, so the right one is null and is kept out of the
        // collection, whose entries are dereferenced below.
        std::vector<TBunObject*> all{w, w->ewWingWallLeft.get()};
        for (TBunList* list : std::initializer_list<TBunList*>{w->Windows.get(), w->Doors.get(), w->OpaqueLouvres.get(),
                                                               w->Screens.get()})
            for (TBunObject* item : *list) all.push_back(item);
        for (TBunObject* o : all) {
            codes.insert(o->boCode);
            ++objects;
        }
    }
    // Each wall brings itself, a wing wall, a window, a door, a louvre and a screen, so 2 x 6 = 12
    // different codes are expected.
    EXPECT_EQ(static_cast<int>(codes.size()), objects);
    EXPECT_EQ(pasted->Windows->GetItem(0)->wiParentWall, pasted->boCode);
    EXPECT_EQ(pasted->Doors->GetItem(0)->doParentWall, pasted->boCode);
    EXPECT_EQ(pasted->OpaqueLouvres->GetItem(0)->olParentWall, pasted->boCode);
    // The list's parent code has to follow too, or openings added to the pasted wall later would
    // refer to the original.
    EXPECT_EQ(pasted->Windows->ParentCode, pasted->boCode);
    EXPECT_EQ(wall->Windows->GetItem(0)->wiParentWall, wall->boCode);
}

// Window inputs of the embodied module, kept in memory.
struct Inputs : EmbodiedWindowInputs {
    std::vector<EmbodiedInputFields> items;
    int Count() const override { return static_cast<int>(items.size()); }
    // Get returns a copy, so a changed input takes effect only once it is handed back through Put.
    EmbodiedInputFields Get(int i) const override { return items[static_cast<std::size_t>(i)]; }
    void Put(int i, const EmbodiedInputFields& v) override { items[static_cast<std::size_t>(i)] = v; }
};
// The data rows can be read but not changed: there is no counterpart to Put.
struct Rows : EmbodiedWindowRows {
    std::vector<EmbodiedWindowDataFields> items;
    int Count() const override { return static_cast<int>(items.size()); }
    EmbodiedWindowDataFields Get(int i) const override { return items[static_cast<std::size_t>(i)]; }
};

TEST_F(Walls, EmbodiedWindowInputsGrowWallByWall) {
    TElmExternalWall* a = AddWall(4, 2.4f);
    TElmExternalWall* b = AddWall(4, 2.4f);
    TElmWindow* first = AddWindow(*a, 1, 2);
    TElmWindow* second = AddWindow(*b, 1, 1);
    // Both windows must have the construction named in the input, so that the two walls add to the
    // same entry.
    second->elConstruction = first->elConstruction;
    Inputs inputs;
    EmbodiedInputFields input;
    input.Name = "Window";
    input.Element = EmbodiedWindowInputKind;
    input.Construction = first->elConstruction;
    inputs.items.push_back(input);
    Rows rows;
    rows.items.push_back({0, wtAwning, 0, 1, 10.0f, 55});
    a->UpdateEmbodiedWindows(inputs, rows);
    EXPECT_FLOAT_EQ(inputs.items[0].WindowArea, 2.0f);
    b->UpdateEmbodiedWindows(inputs, rows);
    // The second wall adds to what the first one left: 1 x 2 + 1 x 1 = 3. The area must therefore
    // start at zero before the first wall is handled.
    EXPECT_FLOAT_EQ(inputs.items[0].WindowArea, 3.0f);
    // The value follows the accumulated area and not just the last wall's share: 3 x 10 from the
    // data row gives 30. The row's 55 is recorded as the code of the data used.
    EXPECT_FLOAT_EQ(inputs.items[0].ECO2value, 30.0f);
    EXPECT_EQ(inputs.items[0].WindowDataCode, 55);
}

}  // namespace
