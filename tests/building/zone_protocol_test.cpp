// The element protocol of the zones: which elements each action reaches for each kind, in which
// order and from which side, traced over the house with every element kind; rotation and
// mirroring; the protocol's precondition.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "building/partition.h"
#include "config/deckfields.h"
#include "constructions/material.h"
#include "deckfiles.h"
#include "goldentext.h"
#include "houses.h"

namespace zortest {

using namespace zor;

// What the traced elements report while the protocol runs: "<name>@<side>" per visit.
std::vector<std::string>* gVisits = nullptr;

// The side is shared state that the protocol sets while it visits floors and ceilings. It is read
// at the moment of the visit, because it no longer holds afterwards.
const char* SideName() {
    switch (FloorCeilingSide()) {
        case fcsFloor: return "floor";
        case fcsCeiling: return "ceiling";
        default: return "neither";
    }
}
// Nothing is recorded while gVisits is null, so traced elements can be built and used outside a
// trace without leaving entries.
void Visit(const TElement& e) {
    if (gVisits) gVisits->push_back(e.boName + "@" + SideName());
}
// Stands for the element's card in the deck, so that the deck shows the order of the cards among
// the lists' comment cards.
void Card(const TElement& e) { WriteDeckLine(Deck().Out(), "card " + e.boName); }

// Elements that report each visit, then respond as their class does (cards only as markers).
#define TRACED_ELEMENT(Name, Base)                                                     \
    class Name : public Base {                                                         \
        ZOR_CLASS(Name, Base)                                                          \
    public:                                                                            \
        void IterateAction(int Action, int& Sum, int ZoneNumber) override {            \
            Visit(*this);                                                              \
            inherited::IterateAction(Action, Sum, ZoneNumber);                         \
        }                                                                              \
        void WriteScratch() override { Card(*this); }                                  \
    };                                                                                 \
    ZOR_REGISTER_CLASS(Name) {}
// Windows, doors and louvres are reached through IterateOpening, so the trace has to hook in there
// and not in IterateAction. The visit is recorded before the inherited call, which puts an element
// ahead of whatever that call reaches in turn.
#define TRACED_OPENING(Name, Base)                                                     \
    class Name : public Base {                                                         \
        ZOR_CLASS(Name, Base)                                                          \
    public:                                                                            \
        void IterateOpening(int Action, int& Sum, int ZoneNumber) override {           \
            Visit(*this);                                                              \
            inherited::IterateOpening(Action, Sum, ZoneNumber);                        \
        }                                                                              \
        void WriteScratch() override { Card(*this); }                                  \
    };                                                                                 \
    ZOR_REGISTER_CLASS(Name) {}
// Partitions write their own cards when visited with action 2; the visit shows it.
#define TRACED_PARTITION(Name, Base)                                                   \
    class Name : public Base {                                                         \
        ZOR_CLASS(Name, Base)                                                          \
    public:                                                                            \
        void IterateAction(int Action, int& Sum, int ZoneNumber) override {            \
            Visit(*this);                                                              \
            if (Action != eaWriteCards) inherited::IterateAction(Action, Sum, ZoneNumber); \
        }                                                                              \
    };                                                                                 \
    ZOR_REGISTER_CLASS(Name) {}

// The macro chosen must match the method by which the protocol reaches the class. Skylights take
// the element form, unlike the openings in walls, and the two partition classes take the form that
// holds back their own cards.
TRACED_ELEMENT(TTracedWall, TElmExternalWall)
TRACED_OPENING(TTracedWindow, TElmWindow)
TRACED_OPENING(TTracedDoor, TElmDoor)
TRACED_OPENING(TTracedLouvre, TElmOpaqueLouvre)
TRACED_ELEMENT(TTracedRoof, TElmRoof)
TRACED_ELEMENT(TTracedSkylight, TElmSkylight)
TRACED_PARTITION(TTracedFloorCeiling, TElmFloorCeiling)
TRACED_PARTITION(TTracedInternalWall, TElmInternalWall)

class TracedMaker : public ElementMaker {
public:
    // Each factory hands back a new, initialised object as a pointer to its base class. The
    // builder fills it like an ordinary element, and the overrides report the visits without the
    // house knowing about them.
    std::unique_ptr<TElmExternalWall> Wall(Component* o) override { return TTracedWall::make(o, true); }
    std::unique_ptr<TElmWindow> Window(Component* o) override { return TTracedWindow::make(o, true); }
    std::unique_ptr<TElmDoor> Door(Component* o) override { return TTracedDoor::make(o, true); }
    std::unique_ptr<TElmOpaqueLouvre> Louvre(Component* o) override { return TTracedLouvre::make(o, true); }
    std::unique_ptr<TElmRoof> Roof(Component* o) override { return TTracedRoof::make(o, true); }
    std::unique_ptr<TElmSkylight> Skylight(Component* o) override { return TTracedSkylight::make(o, true); }
    std::unique_ptr<TElmFloorCeiling> FloorCeiling(Component* o) override { return TTracedFloorCeiling::make(o, true); }
    std::unique_ptr<TElmInternalWall> InternalWall(Component* o) override { return TTracedInternalWall::make(o, true); }
};

namespace {

// Each test starts with a freshly built house of traced elements, numbered zones and an empty
// record of visits.
class ZoneProtocol : public HouseTest {
protected:
    void SetUp() override {
        // The builder is given the address of the fixture's maker, so the house is made of traced
        // classes throughout.
        HouseBuilder b = Builder(&maker);
        BuildEveryKind(b);
        dv->Zones->NumberZones();
        // Recording starts last, so nothing that happens while the house is built or numbered gets
        // into a trace.
        gVisits = &visits;
    }
    // The vector belongs to the fixture, so the global pointer must be cleared before it goes.
    // Elements used by later tests would otherwise write to a vector that no longer exists.
    void TearDown() override { gVisits = nullptr; }

    TracedMaker maker;
    std::vector<std::string> visits;
};

// The action value is the index, so the names must stay in the order of the actions, starting with
// count at 0; write cards, for example, is action 2. The names are printed in the trace, so
// rewording one changes the expected text.
const char* const kActionNames[] = {"count", "area", "write cards", "area in use", "rotate", "mirror",
                                    "air-gap split", "mark modelled", "mark construction used",
                                    "floors on ground or outdoor air", "neighbour areas", "floors on ground",
                                    "floors above subfloor", "floors above neighbour", "ceilings below roof space",
                                    "ceilings below neighbour", "ceilings below zone", "floors above zone",
                                    "floors above outdoor air"};
// The kind value is the index here in the same way, with windows at 0.
const char* const kKindNames[] = {"windows", "skylights", "external walls", "doors", "roofs", "floors",
                                  "ceilings", "internal walls", "all", "roof windows", "opaque louvres"};

// One house serves all the combinations. Turns, mirrorings and marks from earlier ones remain when
// the later ones run, so the order of the loops is part of the expected text.
TEST_F(ZoneProtocol, EveryActionOfEveryKindVisitsTheElementsOfTheStepTable) {
    std::ostringstream trace;
    for (int action = eaCount; action <= eaFloorsAboveOutdoorAir; ++action) {
        for (int kind = ekWindows; kind <= ekOpaqueLouvres; ++kind) {
            trace << "action " << action << " (" << kActionNames[action] << "), kind " << kind << " ("
                  << kKindNames[kind] << ")\n";
            // The sum goes in and out. For a rotation it brings the angle in; for the rest it
            // starts at zero. It is set once per combination and not per zone, so the printed
            // figure is a running total over the zones so far.
            int sum = action == eaRotate ? 90 : 0;
            // The traced elements write their marker cards to the open deck, so one must be open
            // before the first zone is visited. Opening it for each kind keeps the kinds' cards
            // apart.
            if (action == eaWriteCards) OpenMemoryDeck();
            for (TBunObject* item : *dv->Zones) {
                auto* zone = static_cast<TZone*>(item);
                // The visits are cleared for each zone, while the sum is carried on.
                visits.clear();
                zone->IterateElements(action, kind, sum);
                // The side must be reset after each call; a value left over would put a false side
                // on the visits of the next zone.
                EXPECT_EQ(FloorCeilingSide(), fcsNeither);
                trace << "  " << zone->boName << ":";
                for (const std::string& v : visits) trace << " " << v << ";";
                trace << " sum " << sum << "\n";
            }
            // Closing yields the cards as text for the trace, and the deck is then abandoned so
            // that the next kind can open a new one.
            if (action == eaWriteCards) {
                for (const std::string& line : Lines(CloseDeckFiles("scratch"))) trace << "  | " << line << "\n";
                AbandonDeck();
            }
        }
    }
    // The whole trace is compared as one text, so a changed order fails just as a missing or
    // additional visit does.
    EXPECT_EQ(trace.str(), Golden("zone_protocol.txt", trace.str()));
}

TEST_F(ZoneProtocol, TheVariationRunsTheProtocolOverEveryZoneWithOneSum) {
    int all = 0;
    // The variation takes the kind first and then the action, whereas a zone and the zone list
    // take the action first. Mind the order when moving a call from one to the other.
    dv->IterateElements(ekAll, eaAreaSum, all);
    int perZone = 0;
    for (TBunObject* z : *dv->Zones) perZone += static_cast<TZone*>(z)->ElementAreaSum(ekAll);
    EXPECT_EQ(all, perZone);
    EXPECT_GT(all, 0);
    // The sum starts at 5 to show that the protocol adds to what it is given and does not reset
    // it: the house's three windows make it 8. A caller that wants a plain count has to start from
    // zero.
    int windows = 5;
    dv->Zones->IterateElements(eaCount, ekWindows, windows);
    EXPECT_EQ(windows, 5 + 3);
}

TEST_F(ZoneProtocol, WithoutACurrentDesignVariationTheProtocolStops) {
    // CurrentDV() gives access to the shared pointer itself, so it can be cleared here. The test's
    // own dv still leads to the zones, which shows that the protocol depends on the current
    // variation and not on the one that holds the zone.
    CurrentDV() = nullptr;
    int sum = 0;
    try {
        // The zone has to stop with an error instead of returning a count of zero, which a caller
        // could take for a real result.
        dv->Zones->GetItem(0)->IterateElements(eaCount, ekAll, sum);
        FAIL() << "no error";
    } catch (const InternalError& e) {
        EXPECT_STREQ(e.what(), "TZone.IterateElements called with CurrentDV = nil");
    }
}

// These tests use the ordinary element classes: they check the resulting geometry and need no
// trace.
class Orientation : public HouseTest {};

// Azimuths of the every-kind house's walls, openings, roofs and skylights, by name.
std::vector<std::pair<std::string, int>> Azimuths(const TDesignVariation& dv) {
    // Walks the zones in list order and puts each holder before what it holds. Of a wall's
    // contents its Windows list is read, and of a roof's its Skylights.
    std::vector<std::pair<std::string, int>> out;
    for (TBunObject* z : *dv.Zones) {
        auto* zone = static_cast<TZone*>(z);
        for (TBunObject* w : *zone->ExternalWalls) {
            auto* wall = static_cast<TElmExternalWall*>(w);
            out.emplace_back(wall->boName, wall->GetexAzimuth());
            for (TBunObject* o : *wall->Windows) out.emplace_back(o->boName, static_cast<TElmWindow*>(o)->GetexAzimuth());
        }
        for (TBunObject* r : *zone->Roofs) {
            auto* roof = static_cast<TElmRoof*>(r);
            out.emplace_back(roof->boName, roof->GetexAzimuth());
            for (TBunObject* s : *roof->Skylights) out.emplace_back(s->boName, static_cast<TElmSkylight*>(s)->GetexAzimuth());
        }
    }
    return out;
}

// The bytes of both partition lists, taken before and after a rotation, show any change in what
// the partitions store, without a list of their fields.
std::string PartitionBytes(TDesignVariation& dv) {
    MemoryStream s;
    dv.FloorCeilings->WriteToStream(s, true);
    dv.InternalWalls->WriteToStream(s, true);
    return s.BytesAsString();
}

TEST_F(Orientation, RotationTurnsWallsRoofsAndWhatTheyHoldButNoPartition) {
    // The house's azimuths: walls 300, 210, 120, 30; Living's roof 300, the main roof 120.
    struct Case {
        int angle;
        std::vector<std::pair<std::string, int>> expected;
    };
    // Results are kept from 0 to 359 in both directions: 300 + 90 becomes 30, 30 - 90 becomes 300,
    // and with more than a full turn 300 + 420 = 720 becomes 0. Windows and skylights are expected
    // to follow the wall or roof that holds them.
    const std::vector<Case> cases = {
        {90,
         {{"Living N", 30}, {"Living N window", 30}, {"Living W", 300}, {"Living W window", 300}, {"Bedroom E", 210},
          {"Bedroom E window", 210}, {"Garage S", 120}, {"Living roof", 30}, {"Living roof window", 30},
          {"Main roof", 210}, {"Skylight to Living", 210}, {"Sub-floor E", 210}}},
        {-90,
         {{"Living N", 210}, {"Living N window", 210}, {"Living W", 120}, {"Living W window", 120}, {"Bedroom E", 30},
          {"Bedroom E window", 30}, {"Garage S", 300}, {"Living roof", 210}, {"Living roof window", 210},
          {"Main roof", 30}, {"Skylight to Living", 30}, {"Sub-floor E", 30}}},
        {420,
         {{"Living N", 0}, {"Living N window", 0}, {"Living W", 270}, {"Living W window", 270}, {"Bedroom E", 180},
          {"Bedroom E window", 180}, {"Garage S", 90}, {"Living roof", 0}, {"Living roof window", 0},
          {"Main roof", 180}, {"Skylight to Living", 180}, {"Sub-floor E", 180}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        // Each angle gets a new variation, as turns on the same house would add up. dv has to be
        // replaced before the builder is made, so that the house goes into the new variation.
        dv = project->AddDesignVariation(true);
        HouseBuilder b = Builder();
        BuildEveryKind(b);
        const std::string partitions = PartitionBytes(*dv);
        // As the building is rotated: the walls, then the roofs.
        int angle = c.angle;
        dv->IterateElements(ekExternalWalls, eaRotate, angle);
        // The angle is passed by reference, so it is set again before the second pass and does not
        // depend on what the first one left in it.
        angle = c.angle;
        dv->IterateElements(ekRoofs, eaRotate, angle);
        std::vector<std::pair<std::string, int>> expected = c.expected;
        // Both lists are sorted by name, so the comparison does not depend on the order in which
        // the house was built or walked.
        std::sort(expected.begin(), expected.end());
        std::vector<std::pair<std::string, int>> actual = Azimuths(*dv);
        std::sort(actual.begin(), actual.end());
        EXPECT_EQ(actual, expected);
        EXPECT_EQ(PartitionBytes(*dv), partitions);
    }
}

// Seen from outside, a mirrored wall has its left and right exchanged, so its azimuth, wing walls
// and openings must change together.
TEST_F(Orientation, MirroringSwapsWingWallsAndMovesOpeningsAlongTheWall) {
    HouseBuilder b = Builder();
    BuildEveryKind(b);
    TZone& living = *b.ZoneNamed("Living");
    TElmExternalWall& north = *living.ExternalWalls->GetItem(0);
    auto left = TWingWall::make(nullptr, true);
    // The projection marks the wing wall, so that it can be recognised on the other side
    // afterwards.
    left->wwProjection = 1.5f;
    north.SetewWingWallLeft(std::move(left));
    north.ewHasWingWalls = true;
    const TElmWindow& window = *north.Windows->GetItem(0);
    // The offset is copied because window is a reference to the live object, whose offset the
    // mirroring overwrites.
    const float offset = window.wiHorizontalOffset;
    // For a mirroring the sum parameter carries the axis. With 0 the azimuth becomes 180 less
    // itself, brought into the range of a full turn: 180 - 300 = -120, which is 240.
    int axis = 0;
    living.IterateElements(eaMirror, ekExternalWalls, axis);
    EXPECT_EQ(north.GetexAzimuth(), 240);  // 300 mirrored about the east-west line
    EXPECT_EQ(north.ewWingWallLeft, nullptr);
    ASSERT_NE(north.ewWingWallRight, nullptr);
    EXPECT_FLOAT_EQ(north.ewWingWallRight->wwProjection, 1.5f);
    // The distance from one end of the wall becomes the distance from the other. On a wall of 10
    // m, for example, a window 2.4 m wide at 1 m would move to 10 - 2.4 - 1 = 6.6 m.
    EXPECT_FLOAT_EQ(window.wiHorizontalOffset, north.elLength - window.elLength - offset);
    EXPECT_EQ(living.Roofs->GetItem(0)->GetexAzimuth(), 300);  // roofs are a step of their own
}

}  // namespace
}  // namespace zortest
