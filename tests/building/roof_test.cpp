// Roofs, skylights and roof windows: net area, the roof list's helpers, actions, checks, the
// calculation's transfer and split, pasting and streams.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "building/roof.h"
#include "constructions/material.h"
#include "config/startup.h"
#include "platform/clipboard.h"
#include "platform/toolkit.h"
#include "roofhouse.h"
#include "testutil.h"

using namespace zor;
using namespace zortest;

namespace {

using Roofs = RoofHouse;
// stNone is the type a new skylight starts with. The visits count it among the skylights and not
// the roof windows, while the checks report it as a type that has not been set.
constexpr TSkylightType stNone = TSkylightType::stNone, stNormal = TSkylightType::stNormal,
                        stRoofWindow = TSkylightType::stRoofWindow;

// Net area is gross area less the skylights and less the roof's own opening: 100 - (1.2 + 0.8) =
// 98, and with an opening of 1.5 it is 96.5. The list's TotalArea stays gross at 100.
TEST_F(Roofs, NetAreaLeavesOutSkylightsAndTheOpening) {
    TZone* x = Zone("X", ztLiving, 1);
    TElmRoof* roof = Roof(*x, 100);
    Skylight(*roof, stNormal, 1.2f);
    Skylight(*roof, stRoofWindow, 0.8f);
    EXPECT_FLOAT_EQ(roof->GetroTotalSkylightArea(), 2.0f);
    EXPECT_FLOAT_EQ(roof->GetroNetArea(), 98.0f);
    roof->elOpeningArea = 1.5f;
    EXPECT_FLOAT_EQ(roof->GetroNetArea(), 96.5f);
    EXPECT_FLOAT_EQ(x->Roofs->TotalArea(), 100.0f);
    EXPECT_EQ(x->Roofs->Count(), 1);

    EXPECT_FALSE(roof->HasRoofWindowOpening());
    roof->Skylights->GetItem(0)->elOpeningArea = 0.3f;  // a skylight's opening does not count
    EXPECT_FALSE(roof->HasRoofWindowOpening());
    roof->Skylights->GetItem(1)->elOpeningArea = 0.3f;
    EXPECT_TRUE(roof->HasRoofWindowOpening());
}

// A new roof takes its zone from the list it is added to, and a new skylight takes both roof and
// zone from its list. The constructions are compared as pointers: the lists refer to the
// variation's own construction lists.
TEST_F(Roofs, NewRoofsAndSkylightsTakeTheirDefaultsAndOwners) {
    TZone* x = Zone("X", ztLiving, 1);
    TElmRoof* roof = x->Roofs->AddNew();
    EXPECT_EQ(roof->elParentZone, x->boCode);
    EXPECT_EQ(roof->exPitch, 23);
    EXPECT_EQ(roof->roExposure, exFullSun);
    EXPECT_TRUE(roof->Modelled);
    EXPECT_EQ(roof->boExtCode, 1);
    EXPECT_EQ(x->Roofs->PrimaryConstructions, dv->RoofConstructions());
    EXPECT_EQ(roof->Skylights->ParentCode, roof->boCode);
    EXPECT_EQ(roof->Skylights->PrimaryConstructions, dv->SkylightConstructions());
    // The skylight list holds both kinds, so it has two sources: skylight constructions first and
    // roof-window constructions second.
    EXPECT_EQ(roof->Skylights->SecondaryConstructions, dv->RoofWindowConstructions());
    TElmSkylight* s = roof->Skylights->AddNew();
    EXPECT_EQ(s->skParentRoof, roof->boCode);
    EXPECT_EQ(s->elParentZone, x->boCode);
    EXPECT_EQ(s->skType, stNone);
    EXPECT_EQ(s->skShaftType, stNoneShaft);
    EXPECT_FLOAT_EQ(s->skShaftLength, 1.0f);
    EXPECT_TRUE(s->skDiffuser);
    EXPECT_FALSE(s->skVented);
    EXPECT_EQ(s->skZoneLit, -1);
    EXPECT_EQ(s->boExtCode, 0);
    // A roof moved to another zone takes its skylight list along.
    roof->SetelParentZone(77);
    EXPECT_EQ(roof->Skylights->ParentZoneCode, 77);
    EXPECT_EQ(roof->Skylights->AddNew()->elParentZone, 77);

    EXPECT_EQ(roof->ClipboardFormat, "TElmRoof");
    EXPECT_EQ(x->Roofs->ClipboardFormat, "TElmRoofs");
    EXPECT_EQ(s->ClipboardFormat, "TElmSkylight");
    EXPECT_EQ(roof->Skylights->ClipboardFormat, "TElmSklights");
    EXPECT_STREQ(gSkylightTypeNames[1], "Skylight with shaft");
    EXPECT_STREQ(gOutdoorShadingNames[os100shade], "100% shade");

    // Assigning a skylight copies nothing; another class is refused.
    TElmSkylight* other = roof->Skylights->AddNew();
    other->skShaftLength = 3;
    // The target is the argument: s is checked and has to keep its length of 1, not take the 3 of
    // other.
    other->AssignTo(*s);
    EXPECT_FLOAT_EQ(s->skShaftLength, 1.0f);
    EXPECT_THROW(other->AssignTo(*roof), ComponentError);
}

TEST_F(Roofs, AZoneIsLitByASkylightOnAnyRoof) {
    TZone* x = Zone("X", ztLiving, 1);
    TZone* y = Zone("Y", ztBedroom, 2);
    EXPECT_FALSE(x->Roofs->LitsZone(y->boCode));
    // The -1 stands for no construction, which plays no part in this test.
    Skylight(*Roof(*x, 20), stNormal, 1, -1, y->boCode)->skVented = true;
    Skylight(*Roof(*x, 20), stRoofWindow, 1)->skVented = true;  // the last roof lights nothing
    // The second roof now has a skylight behind its roof window, so LitsZone finds x only by going
    // through the whole list of each roof.
    Skylight(*x->Roofs->GetItem(1), stNormal, 1, -1, x->boCode);
    EXPECT_TRUE(x->Roofs->LitsZone(y->boCode));
    EXPECT_TRUE(x->Roofs->LitsZone(x->boCode));
    EXPECT_FALSE(x->Roofs->LitsZone(99));
    // Two of the three are vented; the skylight added last keeps the default and is not.
    EXPECT_EQ(x->Roofs->CountVented(), 2);
}

// Three things go with a zone: its own roofs, the roof windows whose parent zone it is, and the
// shaft skylights that light it, the last two also when they sit in another zone's roof.
TEST_F(Roofs, DeletingAZoneDropsItsRoofsItsRoofWindowsAndTheSkylightsLightingIt) {
    TZone* x = Zone("X", ztLiving, 1);
    TZone* y = Zone("Y", ztBedroom, 2);
    TElmRoof* onX = Roof(*x, 50);
    Skylight(*onX, stNormal, 1, -1, y->boCode)->boName = "lights Y";
    Skylight(*onX, stNormal, 1, -1, x->boCode)->boName = "lights X";
    Skylight(*onX, stRoofWindow, 1)->boName = "window of X";
    TElmSkylight* yWindow = Skylight(*onX, stRoofWindow, 1);
    yWindow->boName = "window of Y";
    // The roof window belongs to zone Y while it stays in the list of a roof on X, so it can only
    // be found by its own elParentZone.
    yWindow->elParentZone = y->boCode;
    Skylight(*onX, stRoofWindow, 1, -1, y->boCode)->boName = "window lighting Y";  // not a shaft: stays
    Roof(*y, 30);
    Roof(*y, 30);

    // Each zone's list is asked in turn, because a list deals only with its own roofs: Y's call
    // drops both of its roofs, and X's call clears out the skylights tied to Y. Y has two
    // neighbouring roofs, so a deletion that skipped an entry would leave one behind.
    for (TZone* zone : {x, y}) zone->Roofs->DeleteZoneRoofs(y->boCode);
    EXPECT_EQ(y->Roofs->Count(), 0);
    ASSERT_EQ(x->Roofs->Count(), 1);
    std::vector<std::string> left;
    for (TBunObject* s : *onX->Skylights) left.push_back(s->boName);
    EXPECT_EQ(left, (std::vector<std::string>{"lights X", "window of X", "window lighting Y"}));
}

// The cases run one after another on the same roof, so each starts from the azimuth the last one
// left: 350 + 20 wraps to 10, 10 - 30 wraps to 340, and that is then mirrored. The skylights must
// follow at each step.
TEST_F(Roofs, RotatingAndMirroringTurnTheRoofWithItsSkylights) {
    TZone* x = Zone("X", ztLiving, 1);
    TElmRoof* roof = Roof(*x, 40, -1, 350);
    Skylight(*roof, stNormal, 1);
    Skylight(*roof, stRoofWindow, 1);
    const struct {
        int action, sum, azimuth;
    } cases[] = {{eaRotate, 20, 10}, {eaRotate, -30, 340}, {eaMirror, 0, MirrorAzimuth(340, 0)}};
    for (const auto& c : cases) {
        // For a rotation, sum carries the angle in. The walk takes it by reference, so it gets a
        // copy and the table stays constant.
        int sum = c.sum;
        x->Roofs->IterateElements(c.action, ekRoofs, 1, sum);
        EXPECT_EQ(roof->GetexAzimuth(), c.azimuth) << c.action << " " << c.sum;
        for (TBunObject* s : *roof->Skylights)
            EXPECT_EQ(static_cast<TElmSkylight*>(s)->GetexAzimuth(), c.azimuth) << c.action << " " << c.sum;
    }
}

// The area sum is an integer and halves go to the even neighbour: 1.5 counts as 2, 2.5 also as 2
// and 3.5 as 4. That gives 4 for skylights, 4 for roof windows and 8 for all.
TEST_F(Roofs, SkylightVisitsByKind) {
    TZone* x = Zone("X", ztLiving, 1);
    TElmRoof* first = Roof(*x, 40);
    Skylight(*first, stNone, 1.5f);
    Skylight(*first, stNormal, 2.5f);
    Skylight(*Roof(*x, 40), stRoofWindow, 3.5f);
    const struct {
        int action, kind, sum;
    } cases[] = {
        {eaCount, ekSkylights, 2}, {eaCount, ekRoofWindows, 1}, {eaCount, ekAll, 3},
        {eaAreaSum, ekSkylights, 2 + 2}, {eaAreaSum, ekRoofWindows, 4}, {eaAreaSum, ekAll, 8},
    };
    for (const auto& c : cases) {
        int sum = 0;
        x->Roofs->IterateSkylights(c.action, c.kind, 1, sum);
        EXPECT_EQ(sum, c.sum) << c.action << " " << c.kind;
    }
    int roofs = 0;
    // With ekAll the element walk counts the two roofs and leaves out the three skylights on them.
    x->Roofs->IterateElements(eaCount, ekAll, 1, roofs);
    EXPECT_EQ(roofs, 2);
}

TEST_F(Roofs, SkylightConstructionsAreRemappedByType) {
    TZone* x = Zone("X", ztLiving, 1);
    TElmRoof* roof = Roof(*x, 40);
    TElmSkylight* shaft = Skylight(*roof, stNormal, 1, 5);
    TElmSkylight* window = Skylight(*roof, stRoofWindow, 1, 5);
    TElmSkylight* kept = Skylight(*roof, stNormal, 1, 6);
    // Code 5 becomes 50, while a mapping to 0 means there is no replacement, so a skylight with
    // code 6 keeps it.
    const ConstructionCodeMap map = {{5, 50}, {6, 0}};
    // Skylights and roof windows draw their codes from different lists, so the same 5 can mean two
    // constructions. A pass therefore changes only the type it is given, and the roof window waits
    // for the second call.
    x->Roofs->RemapSkylightConstructions(map, stNormal);
    EXPECT_EQ(shaft->elConstruction, 50);
    EXPECT_EQ(window->elConstruction, 5);
    EXPECT_EQ(kept->elConstruction, 6);
    x->Roofs->RemapSkylightConstructions(map, stRoofWindow);
    EXPECT_EQ(window->elConstruction, 50);
}

// Each case builds one roof in an empty list, runs CheckAll and compares the complete lists of
// errors and warnings, so an extra message fails as surely as a missing one.
TEST_F(Roofs, ChecksOfRoofsAndSkylights) {
    TZone* x = Zone("Loft", ztLiving, 1);
    const int roofC = RoofConstruction(31)->boCode, skyC = Glazed(false, 11)->boCode, winC = Glazed(true, 16)->boCode;
    // Messages, warnings and roofs are cleared before each case, as they would otherwise add up.
    // The two lists are returned as copies, so the next run cannot change them.
    const auto run = [&](auto setUp) {
        Program().DataCheckMessages.clear();
        Program().DataCheckWarnings.clear();
        x->Roofs->Clear();
        setUp();
        x->Roofs->CheckAll();
        return std::make_pair(Program().DataCheckMessages, Program().DataCheckWarnings);
    };
    using Texts = std::vector<std::string>;
    const struct {
        const char* name;
        // The set-up functions capture the locals by reference and run only when run calls them,
        // after the list has been cleared.
        std::function<void()> setUp;
        Texts errors, warnings;
    } cases[] = {
        {"sound roof", [&] { Roof(*x, 40, roofC); }, {}, {}},
        {"no construction", [&] { Roof(*x, 40); }, {"Roof (zone: Loft): Construction type not set."}, {}},
        {"not a roof construction", [&] { Roof(*x, 40, skyC); }, {"Roof (zone: Loft): invalid construction set."}, {}},
        {"no area", [&] { Roof(*x, 0, roofC); }, {"Roof (zone: Loft): Area = 0 m²"}, {}},
        {"negative net area",
         [&] { Skylight(*Roof(*x, 1, roofC), stNormal, 2, skyC, x->boCode)->skShaftReflectance = 0.5f; },
         {"Roof (zone: Loft): Net area is negative"},
         {}},
        {"roof outside the variation's zones: its skylights still checked",
         [&] {
             // This roof has no construction either, but no message is expected for it: in a zone
             // the variation does not know, the roof's own checks are passed over.
             TElmRoof* r = Roof(*x, 40);
             r->SetelParentZone(999);
             Skylight(*r, stNone, 1, skyC);
         },
         {"Skylight (Sky 1) : Type has not been set."},
         {}},
        {"sound skylight and roof window",
         [&] {
             TElmRoof* r = Roof(*x, 40, roofC);
             // A shaft passes only with a construction, an area, a lit zone and a reflectance
             // above 0. The roof window below it needs neither of the last two.
             Skylight(*r, stNormal, 1, skyC, x->boCode)->skShaftReflectance = 0.8f;
             Skylight(*r, stRoofWindow, 1, winC);
         },
         {},
         {}},
        {"unnamed skylight without type",
         [&] { Skylight(*Roof(*x, 40, roofC), stNone, 1, skyC)->boName.clear(); },
         {"Skylight () : Type has not been set."},
         {"Skylight has no name."}},
        {"shaft without zone lit or reflectance",
         [&] { Skylight(*Roof(*x, 40, roofC), stNormal, 1, skyC); },
         {"Skylight (Sky 1) : Zone lit has not been set."},
         {"Skylight (Sky 1) : Shaft Reflectance = 0"}},
        {"no construction, no area",
         [&] { Skylight(*Roof(*x, 40, roofC), stRoofWindow, 0); },
         {"Skylight (Sky 1) : Has no construction.", "Skylight (Sky 1) : Area = 0 m²"},
         {}},
        {"skylight with a roof-window construction names the zone",
         [&] { Skylight(*Roof(*x, 40, roofC), stNormal, 1, winC, x->boCode)->skShaftReflectance = 0.5f; },
         {"Skylight (Loft) : invalid construction set."},
         {}},
        {"roof window with a skylight construction names the zone",
         [&] { Skylight(*Roof(*x, 40, roofC), stRoofWindow, 1, skyC); },
         {"Roof Window (Loft) : invalid construction set."},
         {}},
        {"zone of the skylight missing",
         [&] { Skylight(*Roof(*x, 40, roofC), stRoofWindow, 1, skyC)->elParentZone = 999; },
         {"Roof Window () : invalid construction set."},
         {}},
    };
    for (const auto& c : cases) {
        const auto [errors, warnings] = run(c.setUp);
        EXPECT_EQ(errors, c.errors) << c.name;
        EXPECT_EQ(warnings, c.warnings) << c.name;
    }
    // The findings go to the two lists only; nothing is shown to the user.
    EXPECT_TRUE(ui.ui.messages.empty());
}

// The construction side of a calculation: the variation's construction lists.
class SkinHost : public ConstructionCalculationHost {
public:
    // Registers itself once its members are set up, and the destructor takes the registration
    // back, so a SkinHost has to stay in scope for as long as roofs are being transferred.
    explicit SkinHost(TDesignVariation& dv) : dv_(dv), materials(TMaterials::make(nullptr)) { SetCalculationHost(this); }
    ~SkinHost() override { SetCalculationHost(nullptr); }
    TMaterials* CalculationMaterials() override { return materials.get(); }
    TCnsDividings* FloorCeilingConstructions() override { return dv_.FloorCeilingConstructions(); }
    TCnsDividings* InternalWallConstructions() override { return dv_.InternalWallConstructions(); }
    TCnsExternals* RoofConstructions() override { return dv_.RoofConstructions(); }
    TConstruction* SplitConstruction(std::string_view) override { return nullptr; }
    bool HasGarageZone() override { return false; }

private:
    TDesignVariation& dv_;
    std::unique_ptr<TMaterials> materials;
};

// Transfer leaves the original in its list but no longer modelled, and puts a derived copy into
// the target zone. The copy has its own code, keeps name, area, orientation and exposure, and uses
// the upper part of the construction.
TEST_F(Roofs, TransferMovesADerivedSkinCopyIntoTheTargetZone) {
    SkinHost host(*dv);
    TZone* space = Zone("Roof space", ztRoofspace, 1);
    TZone* under = Zone("Underside of Roof", ztTemporary, 2);
    TCnsExternal* tiles = RoofConstruction(31, 70, 30, 0.85f);
    TElmRoof* roof = Roof(*space, 120, tiles->boCode, 90, 25);
    roof->boName = "Main roof";
    roof->roExposure = exParasol;
    Skylight(*roof, stNormal, 1.5f);
    Roof(*space, 10, tiles->boCode);

    // Both roofs share one construction, so both copies can use the one upper part made from it.
    space->Roofs->TransferAll(under->boCode);
    EXPECT_FALSE(roof->Modelled);
    EXPECT_TRUE(tiles->Split);
    ASSERT_NE(tiles->UpperPart, nullptr);
    // This part did not exist before the call; it is named after its source with "-Skin" added.
    EXPECT_EQ(tiles->UpperPart->boName, "Roof 31-Skin");
    ASSERT_EQ(under->Roofs->Count(), 2);
    TElmRoof* copy = under->Roofs->GetItem(0);
    EXPECT_NE(copy->boCode, roof->boCode);
    EXPECT_TRUE(copy->Derived);
    EXPECT_TRUE(copy->Modelled);
    EXPECT_EQ(copy->elParentZone, under->boCode);
    EXPECT_EQ(copy->elConstruction, tiles->UpperPart->boCode);
    EXPECT_EQ(copy->boName, "Main roof");
    EXPECT_FLOAT_EQ(copy->elArea, 120);
    EXPECT_EQ(copy->GetexAzimuth(), 90);
    EXPECT_EQ(copy->exPitch, 25);
    EXPECT_EQ(copy->roExposure, exParasol);
    EXPECT_EQ(copy->Skylights->GetCount(), 0);  // without its sub-lists
    // The originals are still there, which lets the clean-up restore the list by dropping copies
    // alone.
    EXPECT_EQ(space->Roofs->Count(), 2);

    // The clean-up removes the copies only.
    under->Roofs->DeleteTemporary();
    EXPECT_EQ(under->Roofs->Count(), 0);

    TElmRoof* bare = Roof(*space, 5);
    try {
        // Without a construction there is nothing to take a skin from, so Transfer throws an
        // InternalError; FAIL catches the case where it returns normally.
        bare->Transfer(under->boCode);
        FAIL() << "no assertion";
    } catch (const InternalError& e) {
        EXPECT_STREQ(e.what(), "TElmRoof.Transfer called with AConstruct = nil");
    }
}

// Split replaces a roof by a copy with the upper part in the top zone, and by internal walls that
// stand for the layers below: the lower part between bottom zone and room, and the air gap part
// between top and bottom.
TEST_F(Roofs, SplitAtAnAirGapMakesATopCopyAndInternalWalls) {
    TZone* x = Zone("X", ztLiving, 1);
    TZone* top = Zone("Air Gap Top", ztTemporary, 2);
    TZone* bottom = Zone("Air Gap Bottom", ztTemporary, 3);
    TCnsExternal* c = RoofConstruction(31);
    c->Split = true;  // split around its air gap before
    // The parts are put in place by hand, so this test gets by without a calculation host.
    c->UpperPart = RoofConstruction(32);
    c->AirGapPart = Dividing(*dv->InternalWallConstructions(), 120);
    c->LowerPart = Dividing(*dv->InternalWallConstructions(), 121);

    // Run once with separate top and bottom zones and once with the same zone for both.
    for (const bool sameZone : {false, true}) {
        const int bottomCode = sameZone ? top->boCode : bottom->boCode;
        TElmRoof* roof = Roof(*x, 64.5f, c->boCode);
        roof->Split(top->boCode, bottomCode, smRoofspace);
        EXPECT_FALSE(roof->Modelled);
        ASSERT_EQ(top->Roofs->Count(), 1);
        TElmRoof* copy = top->Roofs->GetItem(0);
        EXPECT_TRUE(copy->Derived);
        EXPECT_EQ(copy->elConstruction, c->UpperPart->boCode);
        EXPECT_EQ(copy->elParentZone, top->boCode);
        struct Wall {
            int a, b, construction;
        };
        std::vector<Wall> expected = {{bottomCode, x->boCode, c->LowerPart->boCode}};
        // With one zone for both sides, the air gap wall would join that zone to itself, so it is
        // left out and only the lower wall remains.
        if (!sameZone) expected.push_back({top->boCode, bottom->boCode, c->AirGapPart->boCode});
        ASSERT_EQ(walls->GetCount(), static_cast<int>(expected.size())) << sameZone;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const TElmInternalWall* w = walls->GetItem(static_cast<int>(i));
            EXPECT_EQ(w->AdjZoneA, expected[i].a) << i;
            EXPECT_EQ(w->AdjZoneB, expected[i].b) << i;
            EXPECT_EQ(w->elConstruction, expected[i].construction) << i;
            EXPECT_TRUE(w->Derived) << i;
            // Each wall takes the full area of the roof it stands for.
            EXPECT_FLOAT_EQ(w->GetelArea(), 64.5f) << i;
        }
        // Walls, copies and roofs are removed before the second run, whose counts start from empty
        // lists.
        walls->DeleteTemporary();
        top->Roofs->DeleteTemporary();
        x->Roofs->Clear();
    }
    TElmRoof* bare = Roof(*x, 5);
    EXPECT_THROW(
        {
            try {
                bare->Split(top->boCode, bottom->boCode, smRoofspace);
            } catch (const InternalError& e) {
                EXPECT_STREQ(e.what(), "TElmRoof.Split called with AConstruct = nil");
                // Thrown again after its text has been checked, so that EXPECT_THROW sees the
                // exception too.
                throw;
            }
        },
        InternalError);
}

// A deep paste brings the skylights along, and renewing the codes must give each object its own
// code while each skylight's skParentRoof still matches its roof.
TEST_F(Roofs, APastedRoofTakesNewCodesAndItsSkylightsFollowIt) {
    TZone* x = Zone("X", ztLiving, 1);
    TElmRoof* roof = Roof(*x, 40);
    Skylight(*roof, stNormal, 1);
    Skylight(*roof, stRoofWindow, 1);
    // Keeps the copied roof in memory for this test.
    ScopedMemoryClipboard clipboard;
    roof->CopyToClipboard(true);
    TElmRoof* pasted = x->Roofs->AddNew();
    pasted->PasteFromClipboard(true);
    ASSERT_EQ(pasted->Skylights->GetCount(), 2);
    x->Roofs->RenewCodes(1);
    std::set<int> codes;
    std::size_t seen = 0;
    for (TBunObject* r : *x->Roofs) {
        codes.insert(r->boCode);
        ++seen;
        for (TBunObject* s : *static_cast<TElmRoof*>(r)->Skylights) {
            codes.insert(s->boCode);
            ++seen;
            EXPECT_EQ(static_cast<TElmSkylight*>(s)->skParentRoof, r->boCode);
        }
    }
    // A set drops duplicates, so equal numbers mean that the two roofs and four skylights have six
    // different codes.
    EXPECT_EQ(codes.size(), seen);
    EXPECT_EQ(pasted->Skylights->ParentCode, pasted->boCode);
}

TEST_F(Roofs, StreamsKeepTheStoredAreasAndRestoreTheVersion) {
    TZone* x = Zone("X", ztLiving, 1);
    TElmRoof* roof = Roof(*x, 88.25f, -1, 45, 30);
    roof->SetelLength(12);  // a length without height leaves the stored area as it is read
    // Set after the length, so that 88.25 is the value stored whatever SetelLength did to the
    // area.
    roof->elArea = 88.25f;
    roof->roExposure = exParasol;
    roof->roIsSimpleRoof = true;
    roof->roCPindex = 4;
    TElmSkylight* s = Skylight(*roof, stNormal, 1.44f, -1, x->boCode);
    s->SetelLength(1.2f);
    s->elArea = 1.44f;
    s->skShaftType = stTubularShaft;
    s->skOutdoorShading = os60shade;
    s->skIndoorShading = isRollerBlind;
    s->skShaftResistance = 0.35f;
    const Bytes written = ObjectStream(*roof, true);
    auto read = TElmRoof::make(x->Roofs.get(), false);
    // Cleared first, so that the 1 expected below can only come from reading.
    read->boExtCode = 0;
    MemoryStream in(written);
    read->ReadFromStream(in, true);
    EXPECT_EQ(read->boExtCode, 1);
    EXPECT_FLOAT_EQ(read->GetelArea(), 88.25f);
    // The net area is worked out again from what was read: 88.25 - 1.44 = 86.81.
    EXPECT_FLOAT_EQ(read->GetroNetArea(), 88.25f - 1.44f);
    ASSERT_EQ(read->Skylights->GetCount(), 1);
    // The list has to point at the roof as read, or skylights added later would name the wrong
    // parent.
    EXPECT_EQ(read->Skylights->ParentCode, read->boCode);
    const TElmSkylight* back = read->Skylights->GetItem(0);
    EXPECT_FLOAT_EQ(back->GetelArea(), 1.44f);
    EXPECT_EQ(back->skOutdoorShading, os60shade);
    EXPECT_EQ(ObjectStream(*read, true), written);
    // The read-only areas are not in the stream.
    const std::string text(written.begin(), written.end());
    EXPECT_EQ(text.find("roNetArea"), std::string::npos);
    EXPECT_EQ(text.find("roTotalSkylightArea"), std::string::npos);

    // Without Deep, neither the skylights nor the list's count.
    auto shallow = TElmRoof::make(x->Roofs.get(), false);
    const Bytes flat = ObjectStream(*roof, false);
    MemoryStream flatIn(flat);
    shallow->ReadFromStream(flatIn, false);
    EXPECT_EQ(shallow->Skylights->GetCount(), 0);
    // The reader must use up the shallow stream exactly; a mismatch would leave bytes over for
    // whatever follows.
    EXPECT_EQ(flatIn.Position(), flat.size());
}

// FramedArea adds up net areas. A roof of one layer counts when its material is outside
// MaterialSet2, and a roof of several layers counts when exactly one of them is inside it.
TEST_F(Roofs, FramedRoofsOfTheEmbodiedTakeOff) {
    TZone* x = Zone("X", ztLiving, 1);
    auto layered = [&](std::vector<int> materials) {
        TCnsExternal* c = RoofConstruction(31);
        for (int n = 1; n <= static_cast<int>(materials.size()); ++n) {
            // Layers count from 1 and the vector from 0. The material is also written to the layer
            // object where there is one, so both places agree.
            c->LayerMaterial(n) = materials[static_cast<std::size_t>(n - 1)];
            if (c->Layer(n)) c->Layer(n)->clMaterial = materials[static_cast<std::size_t>(n - 1)];
        }
        c->coNumLayers = static_cast<int>(materials.size());
        return c->boCode;
    };
    // The set is emptied first, so that 60 is its only member and the table below can be read
    // directly.
    Embodied().MaterialSet2.reset();
    Embodied().MaterialSet2.set(60);
    Embodied().MaterialSet1.set(70);  // the first set plays no part
    Roof(*x, 10, layered({300}));                     // one layer outside the set: 10
    Roof(*x, 20, layered({60}));                      // one layer in the set
    // The 70 is in the first set only, so a single layer counts. The skylight comes off: 30 - 2 =
    // 28.
    Skylight(*Roof(*x, 30, layered({999, 60, 70, 999})), stNormal, 2);  // exactly one: net 28
    Roof(*x, 40, layered({999, 60, 60, 999}));        // two in the set
    Roof(*x, 50, layered({999, 300, 999}));           // none in the set
    // The layers would qualify, but the roof then gets a code that no construction has, so it adds
    // nothing.
    Roof(*x, 60, layered({999, 60, 999}))->elConstruction = 12345;  // construction not found
    // Only the first and third roofs count: 10 + 28 = 38.
    EXPECT_FLOAT_EQ(x->Roofs->FramedArea(*dv->RoofConstructions()), 38);
    // Embodied() is shared by the whole program, so the defaults are put back for the tests that
    // follow.
    Embodied() = EmbodiedDefaults();
}

}  // namespace
