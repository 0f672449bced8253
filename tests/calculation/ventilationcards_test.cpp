// The network ventilation model's cards: wind-pressure sets (card 1 13) and the ventilation cards
// of each occupied zone (300 and the openings from 301).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "building/designvariation.h"
#include "building/project.h"
#include "building/ventilation.h"
#include "config/globals.h"
#include "deckfixture.h"
#include "houses.h"
#include "platform/toolkit.h"

using namespace zor;
using namespace zortest;

namespace {

using namespace zortest::shipped;

// Footprint 8 m wide (facing azimuth 0) and 10 m deep.
constexpr double kWidth = 8, kDepth = 10;

// The tests build a small house by hand, write its deck and compare whole cards with text
// formatted independently by OpeningFields and SetCard, so a shifted column fails as surely as a
// wrong number. Sets and openings are tied together by an index: a wall or roof takes its number
// when its coefficient set is written, and its opening cards repeat that number in the CpIndx
// column. Errors and warnings collect in program-wide lists, which are read once the deck is
// written. The last test calls the writer of the sets directly instead of going through the whole
// deck.
class VentilationCards : public DeckWriterTest {
protected:
    VentilationCards() {
        // Set for the whole fixture because the sets and openings belong to this model; a test of
        // the simple model has to change it before writing.
        dv->dvVentilationModel = vmNetwork;
        // With the footprint facing 0, a wall at azimuth 0 has the 8 m side across the wind and
        // one at 90 the 10 m side. That decides whether a test expects ln(8/10) or ln(10/8) as the
        // side ratio.
        dv->Ventilation->veAzimuth = 0;
        dv->Ventilation->veFootprintWidth = static_cast<float>(kWidth);
        dv->Ventilation->veFootprintHeight = static_cast<float>(kDepth);
    }

    // Every card that starts with Prefix, in deck order.
    static std::vector<std::string> Cards(const std::string& deck, const std::string& Prefix) {
        std::vector<std::string> out;
        // rfind with position 0 can match nowhere but at the start of the line, so the same digits
        // further along a card do not count.
        for (const std::string& line : DeckLines(deck))
            if (line.rfind(Prefix, 0) == 0) out.push_back(line);
        return out;
    }
    static std::string ZonePrefix(int Zone, int Item) {
        char prefix[16];
        // Zone and item take three columns each, so zone 1, item 301 gives " 3  1301". The prefix
        // is eight characters long, which is why the tests cut cards with substr(8).
        std::snprintf(prefix, sizeof prefix, " 3%3d%3d", Zone, Item);
        return prefix;
    }
    // The opening cards of a zone (items 301 to 400).
    static std::vector<std::string> Openings(const std::string& deck, int Zone) {
        std::vector<std::string> out;
        // Walking the item numbers returns the cards in item order, whatever their order in the
        // deck. The range runs well past the engine's 50 openings per zone, so surplus cards are
        // still counted.
        for (int item = 301; item <= 400; ++item)
            for (const std::string& card : Cards(deck, ZonePrefix(Zone, item))) out.push_back(card);
        return out;
    }
    static bool Contains(const std::vector<std::string>& List, const std::string& Text) {
        return std::find(List.begin(), List.end(), Text) != List.end();
    }
};

// The fields of an opening card as the engine reads them, formatted here on their own.
std::string OpeningFields(double Width, int Perc, double Low, double High, int CpIndx, int Type, int AdjZon,
                          int ConTyp = 0) {
    // Ten fields of six columns, with 0.6 under Cd and 0.5 under Expon. The three columns after
    // them, MidHt, Contrl and Louvre, are filled or left blank depending on the kind of opening,
    // so the callers append them as literal text.
    char text[128];
    std::snprintf(text, sizeof text, "%6.2f%6.1f%6d%6.2f%6.2f%6d%6d%6.1f%6d%6d", Width, 0.6, Perc, Low, High, CpIndx,
                  Type, 0.5, AdjZon, ConTyp);
    return text;
}

std::string SetCard(int Index, const std::array<float, 8>& Values) {
    // Five characters, a three-column index and eight fields of six columns. Hence substr(0, 8) on
    // a set card yields its number and substr(8, 6) its first coefficient, the one for wind from
    // 0.
    std::string card = " 1 13";
    char field[16];
    std::snprintf(field, sizeof field, "%3d", Index);
    card += field;
    for (float v : Values) {
        std::snprintf(field, sizeof field, "%6.2f", static_cast<double>(v));
        card += field;
    }
    return card;
}

TEST_F(VentilationCards, TheSimpleModelWritesNoWindPressuresAndNoOpenings) {
    HouseBuilder b = Builder();
    BuildBoxOnSlab(b);
    // The windows are made to open, so the missing cards below follow from the model and not from
    // a house that has nothing to open.
    for (TBunObject* w : *b.ZoneNamed("Living")->ExternalWalls)
        for (TBunObject* x : *static_cast<TElmExternalWall*>(w)->Windows) static_cast<TElement*>(x)->elOpeningArea = 50;
    dv->dvVentilationModel = vmSimple;
    PrepareByHand();
    const std::string deck = Write();
    // The two headings must stand on adjacent lines, which leaves no room for a set between them.
    EXPECT_NE(deck.find("\nC Cp data\nC Shielding factor\n"), std::string::npos);
    EXPECT_TRUE(Cards(deck, " 1 13").empty());
    EXPECT_TRUE(Cards(deck, ZonePrefix(1, 300)).empty());
    EXPECT_TRUE(Openings(deck, 1).empty());
    EXPECT_EQ(deck.find("C Ventilation data"), std::string::npos);
}

TEST_F(VentilationCards, OneOpeningWallGivesSetOneAndTheClosingSet) {
    HouseBuilder b = Builder();
    TZone& living = *b.Zone("Living", ztLiving, 20);
    TElmExternalWall& north = *b.Wall(living, "North", 5, 2.4f, 0, kBrick);
    b.Window(north, "North window", 1.2f, 1.2f, kSingleClear, 50);
    // This wall has no opening and so must not take a set: the deck holds set 1 for the north wall
    // and the closing set 999, nothing else.
    b.Wall(living, "East", 4, 2.4f, 90, kBrick);
    // A zone without openings of its own, while the variation has none between zones.
    b.Zone("Bedroom", ztBedroom, 12);
    PrepareByHand();
    const std::string deck = Write();

    const std::vector<std::string> sets = Cards(deck, " 1 13");
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[0].substr(0, 8), " 1 13  1");
    EXPECT_EQ(sets[1], " 1 13999 -0.50 -0.50 -0.50 -0.50 -0.50 -0.50 -0.50 -0.50");
    EXPECT_EQ(north.ewCPindex, 1);
    EXPECT_NE(deck.find("C Cp data\n" + sets[0] + "\n"), std::string::npos);

    // Facing the wind (rel 0) without wing walls: the correlation head-on, with the footprint's
    // width across the wind.
    const double G = std::log(kWidth / kDepth);
    const float z = 0.5f * 2.4f;
    EXPECT_FLOAT_EQ(north.WindPressureCoefficients[0], WallPressureCoefficient(1.0f, z, 0.0f, static_cast<float>(G)));
    EXPECT_EQ(sets[0], SetCard(1, north.WindPressureCoefficients));

    // Floor height, ceiling height, mechanical supply and mechanical exhaust, in the order of the
    // heading checked below.
    EXPECT_EQ(Cards(deck, ZonePrefix(1, 300)), std::vector<std::string>{" 3  1300  0.00  2.40   0.0   0.0"});
    EXPECT_NE(deck.find("C Ventilation data\nC General ventilation data\nC        FlrHtCeilHtMecSupMechEx\n" +
                        Cards(deck, ZonePrefix(1, 300))[0] +
                        "\nC Data for each ventilation opening\n"
                        "C    No. Width    Cd  Perc   Low  HighCpIndx  Type ExponAdjZonConTyp MidHtContrlLouvre\n"),
              std::string::npos);
    EXPECT_TRUE(Cards(deck, ZonePrefix(2, 300)).empty());
}

TEST_F(VentilationCards, AFootprintWithoutWidthGivesNoNumberToTheEngine) {
    HouseBuilder b = Builder();
    b.Wall(*b.Zone("Living", ztLiving, 20), "North", 5, 2.4f, 0, kBrick)->elOpeningArea = 1;
    // A width of 0 makes the side ratio ln(0/10), which is not finite, so no usable coefficient
    // can come out of the correlation.
    dv->Ventilation->veFootprintWidth = 0;
    PrepareByHand();
    const std::string deck = Write();
    // The field is filled with asterisks to its full six columns, so the columns after it keep
    // their place, and the error names the card and set.
    EXPECT_EQ(Cards(deck, " 1 13")[0].substr(8, 6), "******");
    EXPECT_TRUE(Contains(Program().DataCheckMessages, "Card 1 13 (set 1): the value NAN is not a number"));
}

// One wall per case; each coefficient is either the stagnation value 0.6 or the correlation at an
// angle, with the footprint's side ratio seen from the wall or turned by a quarter (-G). The
// angles are worked out by hand from the wall's azimuth for each direction 0, 45, ..., 315.
struct Term {
    // Degrees between wind and wall as handed to the correlation, folded into 0 to 180; not used
    // when sign is 0.
    double angle;
    int sign;  // +1: G, -1: -G, 0: the constant 0.6
};
// The stagnation entry: sign 0 selects the constant 0.6, and the angle is a mere filler.
constexpr Term S{0, 0};
struct WallCase {
    const char* name;
    int azimuth;
    bool left, right, courtyard;
    // Indexed by wind direction in steps of 45 degrees, so terms[2] belongs to wind from 90.
    Term terms[8];
};
// In the first row the wall faces 90: wind from 0 meets it at 90 degrees, wind from 90 head-on at
// 0, and wind from 225 at 135. Comparing rows, the courtyard flag changes nothing with no wing
// wall or with both, but it does with one. The left and right rows are not mirror images, so one
// cannot be derived from the other. Turning the right-hand courtyard wall from 100 to 90 degrees
// moves wind from 315 from the correlation at 145 to stagnation.
const WallCase kWallCases[] = {
    {"no wing wall", 90, false, false, false,
     {{90, 1}, {45, 1}, {0, 1}, {45, 1}, {90, 1}, {135, 1}, {180, 1}, {135, 1}}},
    {"right wing wall", 90, false, true, false,
     {S, S, {90, -1}, {135, -1}, {180, -1}, {135, 1}, {180, 1}, {135, 1}}},
    {"left wing wall", 90, true, false, false,
     {{180, -1}, {135, -1}, S, S, S, {135, 1}, {180, 1}, {135, 1}}},
    {"courtyard, both wing walls", 90, true, true, true,
     {{180, -1}, S, S, S, {180, -1}, {135, -1}, {90, -1}, {135, -1}}},
    {"recess between two fins", 90, true, true, false,
     {{180, -1}, S, S, S, {180, -1}, {135, -1}, {90, -1}, {135, -1}}},
    {"courtyard, left wing wall", 80, true, false, true,
     {{10, 1}, {55, 1}, {100, 1}, S, S, {145, -1}, {100, 1}, {145, 1}}},
    {"courtyard, right wing wall", 100, false, true, true,
     {S, S, {100, 1}, {55, 1}, {10, 1}, {145, 1}, {100, 1}, {145, -1}}},
    {"courtyard, right wing wall, square on", 90, false, true, true,
     {S, S, {90, 1}, {45, 1}, {0, 1}, {135, 1}, {90, 1}, S}},
    {"courtyard, no wing wall", 90, false, false, true,
     {{90, 1}, {45, 1}, {0, 1}, {45, 1}, {90, 1}, {135, 1}, {180, 1}, {135, 1}}},
};

TEST_F(VentilationCards, WingWallAndCourtyardSetsFollowTheCorrelation) {
    HouseBuilder b = Builder();
    TZone& living = *b.Zone("Living", ztLiving, 60, 2.7f, 0.5f);
    // Kept in table order, so that walls[k], kWallCases[k] and set number k + 1 describe the same
    // wall.
    std::vector<TElmExternalWall*> walls;
    for (const WallCase& c : kWallCases) {
        TElmExternalWall& wall = *b.Wall(living, c.name, 3, 2.7f, c.azimuth, kBrick);
        // Without an opening the wall would get no set, and the numbering of all later cases would
        // shift.
        wall.elOpeningArea = 1;
        // The projection is what makes a wing wall count, so the helper sets it; the wall called
        // flat below gets one straight from make, without it.
        auto wing = [](float projection) {
            auto w = TWingWall::make(nullptr, true);
            w->wwProjection = projection;
            return w;
        };
        if (c.left) wall.SetewWingWallLeft(wing(0.6f));
        if (c.right) wall.SetewWingWallRight(wing(0.9f));
        wall.ewWallInCourtyard = c.courtyard;
        walls.push_back(&wall);
    }
    // A wing wall that does not project does not shelter.
    TElmExternalWall& flat = *b.Wall(living, "flat wing wall", 3, 2.7f, 90, kBrick);
    flat.elOpeningArea = 1;
    flat.SetewWingWallRight(TWingWall::make(nullptr, true));
    PrepareByHand();
    const std::string deck = Write();
    const std::vector<std::string> sets = Cards(deck, " 1 13");
    // One set for each table row, one for the flat wall and the closing set: 9 + 2 = 11.
    ASSERT_EQ(sets.size(), std::size(kWallCases) + 2);

    // Every wall here faces within 45 degrees of a footprint side of the depth: G = ln(depth / width).
    const double G = std::log(kDepth / kWidth);
    // Half the wall height plus the raised floor: 1.35 + 0.5 = 1.85 m.
    const float z = 0.5f * 2.7f + 0.5f;
    for (std::size_t k = 0; k < std::size(kWallCases); ++k) {
        const WallCase& c = kWallCases[k];
        for (int i = 0; i < 8; ++i) {
            const Term& t = c.terms[i];
            // Sign 0 bypasses the correlation; -1 hands it -G, the ratio of the footprint turned
            // by a quarter.
            const float expected = t.sign == 0 ? 0.6f
                                               : WallPressureCoefficient(1.0f, z, static_cast<float>(t.angle),
                                                                         static_cast<float>(t.sign * G));
            EXPECT_FLOAT_EQ(walls[k]->WindPressureCoefficients[static_cast<std::size_t>(i)], expected)
                << c.name << ", wind from " << 45 * i;
        }
        EXPECT_EQ(walls[k]->ewCPindex, static_cast<int>(k) + 1) << c.name;
        EXPECT_EQ(sets[k], SetCard(static_cast<int>(k) + 1, walls[k]->WindPressureCoefficients)) << c.name;
    }
    // The first case is also a wall at azimuth 90 without shelter, so its eight coefficients must
    // match exactly.
    EXPECT_EQ(flat.WindPressureCoefficients, walls[0]->WindPressureCoefficients);
}

TEST_F(VentilationCards, OpeningsOfEveryKindInTheirOrderAndNumbering) {
    HouseBuilder b = Builder();
    TZone& living = *b.Zone("Living", ztLivingKitchen, 40);
    TZone& bedroom = *b.Zone("Bedroom", ztBedroom, 12);
    TZone& upper = *b.Zone("Upper", ztOtherNight, 12, 2.7f, 0.6f);
    TZone& roofSpace = *b.Zone("Roof Space", ztRoofspace, 60, 1.2f, 2.4f);
    // A roof space whose infiltration choices are unset raises a data-check error, and this test
    // fails on any message.
    roofSpace.znIFrsFoilType = infUnsarked;
    roofSpace.znIFrsSurfaceType = infTiles;
    roofSpace.znIFrsVentType = infStandard;
    // An opening area on a wall is in m² and becomes a square where the height allows it: 1.5 m²
    // gives 1.22 m by 1.22 m, starting at the floor.
    b.InternalWall("Living|Bedroom", living.boCode, bedroom.boCode, 4, 2.4f, kStud)->elOpeningArea = 1.5f;
    // Living spans 0 to 2.4 m and Upper starts at 0.6 m, which leaves a common height of 1.8 m. A
    // 2 m square does not fit, so the width becomes 4 / 1.8 = 2.22 m. Living sees the opening from
    // 0.6 to 2.4, Upper from 0 to 1.8, and both cards give the middle as 1.50.
    b.InternalWall("Upper|Living", upper.boCode, living.boCode, 4, 2.4f, kStud)->elOpeningArea = 4;
    // An opening towards a neighbour leads to no zone of the model and gets no card, as the
    // expected list shows.
    b.InternalWall("Living|Neighbour", living.boCode, pzNeighbour, 4, 2.4f, kStud)->elOpeningArea = 1;

    TElmExternalWall& north = *b.Wall(living, "North", 8, 2.4f, 0, kBrick);
    north.elOpeningArea = 2;
    // For louvres, doors and windows the opening area is a percentage: half of 0.6 m gives a width
    // of 0.30. The awning window keeps a further 0.75 of its half: 1.2 x 0.5 x 0.75 = 0.45.
    b.Louvre(north, "Louvre", 0.6f, 1.2f, kBrick)->elOpeningArea = 50;
    b.Door(north, "Door", 0.9f, 2.1f, kDoor)->elOpeningArea = 50;
    b.Window(north, "Awning", 1.2f, 1.2f, kSingleClear, 50)->wiWindowType = wtAwning;
    // It has no opening percentage, so it must neither get a card nor use up a number between the
    // open door and the window.
    b.Door(north, "Shut door", 0.9f, 2.1f, kDoor);
    // Insect screens on the north wall's openings pass 85 % of the air.
    north.elHasInsectScreens = true;
    // The flag is set on each louvre, door and window as well as on the wall, so that 85 is
    // expected on cards 303 to 306.
    for (TElements* list : {static_cast<TElements*>(north.OpaqueLouvres.get()), static_cast<TElements*>(north.Doors.get()),
                            static_cast<TElements*>(north.Windows.get())})
        for (TBunObject* item : *list) static_cast<TElement*>(item)->elHasInsectScreens = true;
    TElmExternalWall& east = *b.Wall(living, "East", 8, 2.4f, 90, kBrick);
    east.elOpeningArea = 9;
    east.elHasInsectScreens = false;
    TElmRoof& roof = *b.Roof(living, "Roof", 40, 0, 5, kMetalRoof);
    b.RoofWindow(roof, "Hatch", 1.0f, kRoofWindow, 50);
    b.FloorCeiling("Slab", living.boCode, pzGround, 38, kSlab);
    b.FloorCeiling("Bay", living.boCode, pzOutdoorAir, 2, kTimberFloor)->elOpeningArea = 0.25f;
    TElmExternalWall& bedroomWall = *b.Wall(bedroom, "Bedroom E", 3, 2.4f, 90, kBrick);
    TElmWindow& bedroomWindow = *b.Window(bedroomWall, "Bedroom window", 1.2f, 1.2f, kSingleClear, 50);
    bedroomWindow.wiWindowType = wtSliding;
    bedroomWindow.elHasInsectScreens = false;
    PrepareByHand();
    const std::string deck = Write();
    // Adding a failure for each message prints its text, which a bare check for an empty list
    // would not.
    for (const std::string& message : Program().DataCheckMessages) ADD_FAILURE() << message;
    EXPECT_TRUE(Program().DataCheckWarnings.empty());

    // Sets: the roof first, then the walls, zone by zone.
    EXPECT_EQ(roof.roCPindex, 1);
    EXPECT_EQ(north.ewCPindex, 2);
    EXPECT_EQ(east.ewCPindex, 3);
    EXPECT_EQ(bedroomWall.ewCPindex, 4);
    // The nearly flat roof has -0.5 from each direction, the same values as the closing set, yet
    // it has a number of its own.
    EXPECT_EQ(Cards(deck, " 1 13")[0], SetCard(1, {-0.5f, -0.5f, -0.5f, -0.5f, -0.5f, -0.5f, -0.5f, -0.5f}));

    // The order is part of the check: internal walls, then each external wall with its own
    // opening, louvres, doors and windows, then roof windows, then floors.
    const std::vector<std::string> expected = {
        // Internal walls: level with the bedroom, then the overlap with the raised upper zone.
        " 3  1301" + OpeningFields(std::sqrt(1.5), 100, 0, std::sqrt(1.5), -1, 1, 2, 1) + "  0.00     0",
        " 3  1302" + OpeningFields(4 / 1.8, 100, 0.6, 2.4, -1, 1, 3, 4) + "  1.50     0",
        // The north wall's own opening (2 m² in 2.4 m), its louvre, door and awning window.
        " 3  1303" + OpeningFields(1.41, 85, 0, 1.41, 2, 1, 0) + "           0",
        " 3  1304" + OpeningFields(0.30, 85, 0, 1.2, 2, 1, 0) + "                 1",
        " 3  1305" + OpeningFields(0.45, 85, 0, 2.1, 2, 1, 0),
        " 3  1306" + OpeningFields(0.45, 85, 0.9, 2.1, 2, 1, 0),
        // 9 m² cannot be a square within 2.4 m.
        " 3  1307" + OpeningFields(3.75, 100, 0, 2.4, 3, 1, 0) + "           0",
        // The roof window centred on the zone's height.
        " 3  1308" + OpeningFields(std::sqrt(0.5), 85, 0.5 * (2.4 - std::sqrt(0.5)), 0.5 * (2.4 + std::sqrt(0.5)), 1, 1, 0),
        // The floor over outdoor air takes the closing set.
        " 3  1309" + OpeningFields(0.5, 85, 0, 0.5, 999, 5, 0) + "           0",
    };
    EXPECT_EQ(Openings(deck, 1), expected);

    // The next zone numbers from 301 again; the opening between level zones from its side.
    EXPECT_EQ(Openings(deck, 2), (std::vector<std::string>{
                                     " 3  2301" + OpeningFields(std::sqrt(1.5), 100, 0, std::sqrt(1.5), -1, 1, 1, 1) +
                                         "  0.00     0",
                                     " 3  2302" + OpeningFields(0.60, 100, 0.9, 2.1, 4, 1, 0),
                                 }));
    // From the raised zone the overlap starts at its own floor.
    EXPECT_EQ(Openings(deck, 3), (std::vector<std::string>{
                                     " 3  3301" + OpeningFields(4 / 1.8, 100, 0, 1.8, -1, 1, 1, 4) +
                                         "  1.50     0",
                                 }));
    // The roof space is zone 4 and gets no ventilation cards, although it is part of the network
    // model's house.
    EXPECT_TRUE(Cards(deck, ZonePrefix(4, 300)).empty());
}

TEST_F(VentilationCards, WindowDoorAndLouvreSpansWithTheirWarnings) {
    struct WindowCase {
        TWindowType type;
        float head, height;
        // The expected card values; head and height above are what goes into the window.
        double width, low, high;
        // Null means that the case must raise no warning at all.
        const char* warning;  // after "Zone Living, Wall 1, Window <n>"
    };
    // The span runs from head height minus window height up to the head. A head at 1.0 with height
    // 1.2 would start at -0.2, so the span moves up to 0 to 1.2. A head at 2.7 moves down to 1.2
    // to 2.4 under the ceiling. The warning then depends on the bottom as entered: 2.7 - 1.2 = 1.5
    // is below the 2.4 m ceiling, 4.0 - 1.2 = 2.8 is above it.
    const WindowCase cases[] = {
        {wtCasement, 2.1f, 1.2f, 0.60, 0.9, 2.1, nullptr},
        {wtAwning, 2.1f, 1.2f, 0.45, 0.9, 2.1, nullptr},
        {wtLouvre, 2.1f, 1.2f, 0.45, 0.9, 2.1, nullptr},
        {wtCasement, 1.0f, 1.2f, 0.60, 0, 1.2, ": Window head height too low, window height OK"},
        {wtCasement, 2.7f, 1.2f, 0.60, 1.2, 2.4, ": Window head height too high, window height OK, window bottom OK"},
        {wtCasement, 4.0f, 1.2f, 0.60, 1.2, 2.4,
         ": Window head height too high, window height OK, window bottom too high"},
        // 1.2 x 3.0 x 50 / (100 x 2.4), then the louvre's 0.75.
        {wtLouvre, 2.1f, 3.0f, 0.5625, 0, 2.4, ": Window height exceeds ceiling height"},
    };
    HouseBuilder b = Builder();
    TZone& living = *b.Zone("Living", ztLiving, 20);
    TElmExternalWall& wall = *b.Wall(living, "North", 20, 2.4f, 0, kBrick);
    wall.elHasInsectScreens = false;
    for (const WindowCase& c : cases) {
        TElmWindow& w = *b.Window(wall, "Window", 1.2f, c.height, kSingleClear, 50);
        w.wiWindowType = c.type;
        w.wiHeadHeight = c.head;
        w.elHasInsectScreens = false;
    }
    // Taller than the zone, so it is cut to 2.4 m and widened to keep its open area: 0.9 x 2.7 x
    // 0.5 / 2.4 = 0.51 m instead of 0.45. The louvre below goes from 0.25 to 0.3125 in the same
    // way.
    TElmDoor& door = *b.Door(wall, "Tall door", 0.9f, 2.7f, kDoor);
    door.elOpeningArea = 50;
    door.elHasInsectScreens = true;
    TElmOpaqueLouvre& louvre = *b.Louvre(wall, "Tall louvre", 0.5f, 3.0f, kBrick);
    louvre.elOpeningArea = 50;
    louvre.elHasInsectScreens = true;
    PrepareByHand();
    const std::string deck = Write();

    const std::vector<std::string> cards = Openings(deck, 1);
    ASSERT_EQ(cards.size(), std::size(cases) + 2);
    // The louvre, then the door, then the windows.
    EXPECT_EQ(cards[0].substr(8), OpeningFields(0.3125, 85, 0, 2.4, 1, 1, 0) + "                 1");
    EXPECT_EQ(cards[1].substr(8), OpeningFields(0.9 * 2.7 * 50 / 240, 85, 0, 2.4, 1, 1, 0));
    std::vector<std::string> warnings = {"Zone Living, Wall 1: Opaque Louvre height exceeds ceiling height",
                                         "Zone Living, Wall 1, Door 1: Door height exceeds ceiling height"};
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const WindowCase& c = cases[k];
        // The offset of 2 skips the louvre and the door, which come first although they were added
        // after the windows.
        EXPECT_EQ(cards[k + 2].substr(8), OpeningFields(c.width, 100, c.low, c.high, 1, 1, 0)) << "window " << k + 1;
        if (c.warning) warnings.push_back("Zone Living, Wall 1, Window " + std::to_string(k + 1) + c.warning);
    }
    // Both lists are sorted because this test fixes which warnings appear, not their order.
    std::sort(warnings.begin(), warnings.end());
    std::vector<std::string> actual = Program().DataCheckWarnings;
    std::sort(actual.begin(), actual.end());
    EXPECT_EQ(actual, warnings);
    EXPECT_TRUE(Program().DataCheckMessages.empty());
}

TEST_F(VentilationCards, ZonesWithoutCommonHeightOrCeilingAreErrors) {
    HouseBuilder b = Builder();
    TZone& living = *b.Zone("Living", ztLiving, 20);
    TZone& upper = *b.Zone("Upper", ztBedroom, 12, 2.4f, 3.0f);
    TZone& flat = *b.Zone("Flat", ztOther, 12, 0);
    // Living ends at 2.4 m and Upper starts at 3.0 m, so the shared wall has no height in common;
    // the error is expected once from each side.
    b.InternalWall("Living|Upper", living.boCode, upper.boCode, 4, 2.4f, kStud)->elOpeningArea = 1;
    TElmExternalWall& wall = *b.Wall(flat, "Flat N", 4, 2.4f, 0, kBrick);
    wall.elOpeningArea = 1;
    b.Window(wall, "Flat window", 1.2f, 1.2f, kSingleClear, 50);
    b.RoofWindow(*b.Roof(flat, "Flat roof", 12, 0, 5, kMetalRoof), "Flat hatch", 1.0f, kRoofWindow, 50);
    PrepareByHand();
    const std::string deck = Write();

    const auto& errors = Program().DataCheckMessages;
    EXPECT_TRUE(Contains(errors, "Living has a shared wall to another zone, but the zone floor heights are inconsistent"));
    EXPECT_TRUE(Contains(errors, "Upper has a shared wall to another zone, but the zone floor heights are inconsistent"));
    EXPECT_TRUE(Contains(errors, "Zone Flat: Ceiling height is zero"));
    EXPECT_TRUE(Contains(errors, "Ceiling height in a zone or zones is zero"));
    // The card is still written, with a nominal width of 0.10, and the errors above report the
    // house.
    EXPECT_EQ(Openings(deck, 1)[0].substr(8, 30), "  0.10   0.6   100  3.00  0.10");
    // A zone without height gives its openings a nominal size instead of dividing by it.
    for (const std::string& card : Openings(deck, 3)) EXPECT_EQ(card.substr(8, 6), "  0.10") << card;
    // Wall, window and roof window. Without this count the loop above would also pass on an empty
    // list.
    EXPECT_EQ(Openings(deck, 3).size(), 3u);
}

TEST_F(VentilationCards, AnOpeningWiderThanItsFieldIsAnError) {
    HouseBuilder b = Builder();
    TElmExternalWall& wall = *b.Wall(*b.Zone("Living", ztLiving, 20), "Hangar door", 900, 2.4f, 0, kBrick);
    // 5000 m² within a height of 2.4 m needs a width of 2083.33 m, seven characters for a
    // six-column field.
    wall.elOpeningArea = 5000;
    PrepareByHand();
    const std::string deck = Write();
    EXPECT_EQ(Openings(deck, 1)[0].substr(8, 6), "******");
    EXPECT_TRUE(Contains(Program().DataCheckMessages,
                         "Opening card 301 of zone (Living): the value 2083.33 does not fit in 6 columns"));
}

TEST_F(VentilationCards, MoreOpeningsThanTheEngineTakesInAZoneIsAnError) {
    HouseBuilder b = Builder();
    TZone& living = *b.Zone("Living", ztLiving, 20);
    TZone& bedroom = *b.Zone("Bedroom", ztBedroom, 20);
    // Living gets 50 wall openings and Bedroom 49; the shared opening counts in both zones, making
    // 51 and 50. Bedroom thus stands exactly on the limit.
    for (int i = 0; i < 50; ++i) b.Wall(living, std::string("W").append(std::to_string(i)), 1, 2.4f, 0, kBrick)->elOpeningArea = 0.5f;
    for (int i = 0; i < 49; ++i) b.Wall(bedroom, std::string("W").append(std::to_string(i)), 1, 2.4f, 0, kBrick)->elOpeningArea = 0.5f;
    b.InternalWall("Living|Bedroom", living.boCode, bedroom.boCode, 4, 2.4f, kStud)->elOpeningArea = 1;
    PrepareByHand();
    const std::string deck = Write();
    EXPECT_EQ(Openings(deck, 1).size(), 51u);
    // Comparing the whole list also proves that the zone with 50 openings raises nothing.
    EXPECT_EQ(Program().DataCheckMessages,
              std::vector<std::string>{"Zone (Living): 51 ventilation openings; the engine takes at most 50."});
}

TEST_F(VentilationCards, SetsPastTheLastNumberKeepTheirNumberAndRefuseTheDeck) {
    HouseBuilder b = Builder();
    TZone& living = *b.Zone("Living", ztLiving, 20);
    TZone& bedroom = *b.Zone("Bedroom", ztBedroom, 20);
    // These walls use up the numbers 1 to 998; 999 is taken by the closing set, so the next wall
    // or roof has none left.
    for (int i = 0; i < 998; ++i) b.Wall(living, "W", 1, 2.4f, 0, kBrick)->elOpeningArea = 0.5f;
    TElmExternalWall& late = *b.Wall(bedroom, "Late", 1, 2.4f, 0, kBrick);
    late.elOpeningArea = 0.5f;
    // A recognisable number set beforehand, to show that the writer leaves it alone when it has no
    // new one to give.
    late.ewCPindex = 7;
    TElmRoof& roof = *b.Roof(bedroom, "Roof", 20, 0, 5, kMetalRoof);
    b.RoofWindow(roof, "Hatch", 1, kRoofWindow, 50);
    roof.roCPindex = 0;

    // The set writer needs an installed deck to write into. The deck is closed before its text is
    // read, and abandoned after that, so the order of these steps matters.
    DeckContext& deck = InstallDeck(DeckContext::InMemory(false));
    dv->Zones->WriteScratchCp();
    deck.Close();
    const std::vector<std::string> sets = Cards(deck.Text(), " 1 13");
    AbandonDeck();

    // 998 numbered sets, the two past the limit and the closing set.
    ASSERT_EQ(sets.size(), 1001u);
    EXPECT_EQ(sets[997].substr(0, 8), " 1 13998");
    EXPECT_EQ(roof.roCPindex, 0);
    EXPECT_EQ(sets[998].substr(0, 8), " 1 13  0");
    EXPECT_EQ(late.ewCPindex, 7);
    EXPECT_EQ(sets[999].substr(0, 8), " 1 13  7");
    EXPECT_EQ(sets[1000].substr(0, 8), " 1 13999");
    // One message is expected for the roof and one for the late wall, while the data check sums up
    // the whole excess in a single error.
    int shown = 0;
    for (const auto& m : ui.ui.messages) shown += m.message == "Cp Index > 998" ? 1 : 0;
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(Program().DataCheckMessages,
              std::vector<std::string>{
                  "Card 1 13: 1000 wind-pressure coefficient sets of walls and roofs; the engine takes at most 998."});
}

}  // namespace
