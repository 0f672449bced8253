// The zone blocks of the deck: zone cards by type, infiltration, schedules, fans and the ground card.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "building/designvariation.h"
#include "building/project.h"
#include "config/configuration.h"
#include "config/globals.h"
#include "deckfixture.h"

using namespace zor;
using namespace zortest;

namespace {

// Houses are built by hand, written as a deck and checked column by column on the card of each
// zone. ZoneCard finds a zone's main card and Card its numbered item cards; zones are numbered in
// the order in which they were added. Expected figures are recomputed in the tests from the
// inputs, with a tolerance of half the last printed digit where a number is read back from the
// card. HasError looks in the program-wide message list, so it is meaningful once the deck has
// been prepared and written.
class ZoneCards : public DeckWriterTest {
protected:
    // The card of zone n with the given item code in columns 6-8.
    static std::string Card(const std::string& deck, int zone, int item) {
        char prefix[16];
        std::snprintf(prefix, sizeof prefix, " 3%3d%3d", zone, item);
        return CardStarting(deck, prefix);
    }
    static std::string ZoneCard(const std::string& deck, int zone) {
        char prefix[16];
        // The three blanks stand where an item card has its number, so this cannot match an item
        // card such as " 3  1601".
        std::snprintf(prefix, sizeof prefix, " 3%3d   ", zone);
        return CardStarting(deck, prefix);
    }
    bool HasError(const std::string& message) const {
        const auto& m = Program().DataCheckMessages;
        // The whole text has to match; a message that merely contains the wanted words does not
        // count.
        return std::find(m.begin(), m.end(), message) != m.end();
    }
};

TEST_F(ZoneCards, VolumeNameAndTypeColumns) {
    HouseBuilder b = Builder();
    TZone& big = *b.Zone("A twenty char name!!", ztLiving, 100);
    big.znVolume = 12000;
    TZone& small = *b.Zone("Small", ztBedroom, 100);
    small.znVolume = 250;
    PrepareByHand();
    const std::string deck = Write();
    const std::string first = ZoneCard(deck, 1), second = ZoneCard(deck, 2);
    // Three blank item columns, then the name cut to 15 characters.
    EXPECT_EQ(first.substr(5, 18), "   A twenty char n");
    // With one decimal, 12000.0 would take seven columns, so the large volume loses its decimal
    // while 250.0 keeps it.
    EXPECT_EQ(first.substr(23, 6), " 12000");
    EXPECT_EQ(second.substr(23, 6), " 250.0");
    EXPECT_EQ(first.substr(47, 12), "Normal     1");
    EXPECT_EQ(first.size(), 59u);  // listed in the temperature file
}

TEST_F(ZoneCards, InfiltrationOfAnOccupiedZone) {
    HouseBuilder b = Builder();
    BuildBoxOnSlab(b);
    TZone& living = *b.ZoneNamed("Living");
    // Set by hand because both infiltration factors are divided by the volume.
    living.znVolume = 192;
    living.znIFnumChimneysUnsealed = 1;
    living.znIFnumExhaustFansSealed = 2;
    project->prWindFactorA = 0.7f;
    project->prWindFactorB = 0.25f;
    PrepareByHand();
    const std::string card = ZoneCard(Write(), 1);
    // Floor 80 m², chimney, two sealed fans, one door of medium gap, windows of medium gap.
    const double FA = 80;
    const double doorA = 1.74861 + 0.027733, doorB = 0.58287 + 0.009245;
    const double windowA = 0.073954 * FA, windowB = 0.024651 * FA;
    // The terms are floor, two sealed fans, chimney, door, a second share by floor area and
    // windows; the factor 1.5 applies to the last three. They sum to about 35.69, and 35.69 x 3.6
    // / 192 puts 0.67 on the card. B sums to about 78.00 and gives 1.46.
    const double A = 0.011554 * FA + 2 * 1.12 + 16.7 + 1.5 * doorA + 1.5 * 0.035759 * FA + 1.5 * windowA;
    const double B = 0.003851 * FA + 72.41294 + 1.5 * doorB + 1.5 * 0.01192 * FA + 1.5 * windowB;
    EXPECT_NEAR(std::stod(card.substr(29, 6)), A * 3.6 / 192, 0.005);
    EXPECT_NEAR(std::stod(card.substr(35, 6)), B * 3.6 / 192, 0.005);
    // Reference height 2.4 m (the highest ceiling): 0.7 x (2.4 / 10)^0.25.
    EXPECT_NEAR(std::stod(card.substr(41, 6)), 0.7 * std::pow(0.24, 0.25), 0.005);
    // The zone keeps the unrounded value, so it can be checked more closely than the two decimals
    // on the card.
    EXPECT_NEAR(living.InfiltrationA, A * 3.6 / 192, 1e-4);
}

TEST_F(ZoneCards, RoofSpaceAndSubfloorCoefficientsAndLinks) {
    HouseBuilder b = Builder();
    BuildTwoZonesUnderRoofSpace(b);
    TZone& roof = *b.ZoneNamed("Roof Space");
    roof.znIFrsFoilType = infUnsarked;
    roof.znIFrsSurfaceType = infTiles;
    roof.znIFrsVentType = infStandard;
    roof.znIsReflective = true;
    TZone& under = *b.Zone("Underside of Roof", ztTemporary, 0);
    TZone& top = *b.Zone("Top of Ceilings", ztTemporary, 0);
    under.Temporary = top.Temporary = true;
    // The two links appear on the card in reverse order: CeilZ is 5, the second derived zone, and
    // RoofZ is 4, the first.
    roof.DerivedZone1 = under.boCode;
    roof.DerivedZone2 = top.boCode;
    PrepareByHand();
    const std::string deck = Write();
    EXPECT_NE(deck.find("C                  Name   Vol     A     B WsRed  Type EstSG CeilZ RoofZ REmis\n" + ZoneCard(deck, 3)),
              std::string::npos);
    EXPECT_EQ(ZoneCard(deck, 3).substr(29, 12), "  6.00  2.50");
    EXPECT_EQ(ZoneCard(deck, 3).substr(47), "RoofSA     1     5     4  0.05");
    EXPECT_EQ(ZoneCard(deck, 4).substr(29, 12), "  0.00  0.00");
    // The temporary zones have no links, but carry a 1 in the field after REmis, where an ordinary
    // zone's card has already ended.
    EXPECT_EQ(ZoneCard(deck, 4).substr(47), "Normal     1                       1");
}

TEST_F(ZoneCards, SubfloorOpeningsAndAirGapTop) {
    HouseBuilder b = Builder();
    BuildBedroomWingOnSubfloor(b);
    TZone& sub = *b.ZoneNamed("Sub-floor");
    sub.znHasWallCavity = false;
    sub.znAreaSubFloorVentilationOpenings = 3000;
    project->SetprTerrain(ttOpen);
    TZone& gapTop = *b.Zone("Air Gap Top 1", ztTemporary, 0);
    TZone& gapBot = *b.Zone("Air Gap Bot 1", ztTemporary, 0);
    gapTop.Temporary = gapBot.Temporary = gapTop.AirGapTop = true;
    gapBot.AirGapTop = false;
    // The top of the air gap is zone 4 and names its bottom, zone 5, in the column after the type
    // and the 1.
    gapTop.DerivedZone2 = gapBot.boCode;
    PrepareByHand();
    const std::string deck = Write();
    sub.CalcPerimeter();
    // P x V / (FA x h) = 18 x 3000 / 24 = 2250, so the card must show about 0.22 for A and 0.51
    // for B.
    const double P = 18, V = 3000, FA = 40, h = 0.6;
    EXPECT_EQ(sub.znPerimeter, P);
    const std::string card = ZoneCard(deck, 3);
    EXPECT_NEAR(std::stod(card.substr(29, 6)), 9.612e-05 * P * V / (FA * h), 0.005);
    EXPECT_NEAR(std::stod(card.substr(35, 6)), 0.74 * 0.0003046 * P * V / (FA * h), 0.005);
    EXPECT_EQ(card.substr(47), "SubFlA     1     0     0  0.82");
    EXPECT_EQ(ZoneCard(deck, 4).substr(47), "AirGpT     1     5                 1");
}

TEST_F(ZoneCards, SchedulesByZoneType) {
    HouseBuilder b = Builder();
    TZone& living = *b.Zone("Living", ztLiving, 50);
    // Cooled but not heated: the zone has to lose cards 501 and 502 and keep 503 and 504. The
    // garage has neither, and drops the 401 to 404 group as well.
    living.znIsHeated = false;
    living.znIsCooled = true;
    TZone& garage = *b.Zone("Garage", ztGarage, 30);
    garage.znIsHeated = garage.znIsCooled = false;
    dv->dvVentilationModel = vmSimple;
    PrepareByHand();
    const std::string deck = Write();
    for (int item : {401, 402, 403, 404, 503, 504, 601, 602, 603, 604, 605}) EXPECT_FALSE(Card(deck, 1, item).empty()) << item;
    for (int item : {501, 502}) EXPECT_TRUE(Card(deck, 1, item).empty()) << item;
    for (int item : {401, 402, 403, 404, 501, 503}) EXPECT_TRUE(Card(deck, 2, item).empty()) << item;
    for (int item : {601, 602, 603, 604, 605}) EXPECT_FALSE(Card(deck, 2, item).empty()) << item;
    EXPECT_EQ(Card(deck, 1, 402), " 3  1402   220   230   240   250   260   270   280   290   300   310   320   330");
    EXPECT_EQ(Card(deck, 1, 504), " 3  1504  25.5  25.5  25.5  25.5  25.5  25.5  25.5  25.5  25.5  25.5  25.5  27.0");
    EXPECT_EQ(Card(deck, 1, 601), " 3  1601    18     7  20.0 250.0");
    EXPECT_EQ(Card(deck, 1, 604), " 3  1604  27.0 300.0");
    // The simple model: A factor 3.0, B factor the base air changes.
    EXPECT_EQ(Card(deck, 1, 605), " 3  1605     7    22  25.0  23.5   3.0   0.5");
    dv->dvVentilationModel = vmNetwork;
    // Writing again after the change of model zeroes the last two factors and leaves the rest of
    // the card as it was.
    EXPECT_EQ(Card(Write(), 1, 605), " 3  1605     7    22  25.0  23.5   0.0   0.0");
}

TEST_F(ZoneCards, CeilingFans) {
    // T is also the upper limit of Y. Two fans over 20 m² give Y = 1.09 and v = 0.39; over 5 m²
    // the product would be 4.38, so it is held at 2.42 and v is 0.66. With no floor Y is 0 and v
    // is 0.20.
    const double T = 6 * 0.46 - 1.6 * 0.46 * 0.46;  // 1200 mm fans: c = 0.66
    EXPECT_NEAR(T, 2.42144, 1e-9);
    struct Case {
        float floor;  // m², 0: none
        bool addDeltaT;
        double Y;
    } cases[] = {
        {0, true, 0.0},                   // no floor area: Y = 0
        {20, false, 2 * T * 4.52 / 20},   // below T
        {5, true, T},                     // 2 x T x 4.52 / 5 is above T
    };
    for (const Case& c : cases) {
        // A fresh project for each case, so that the zone is number 1 again. The builder has to be
        // made after it, as it works on the current variation.
        project = TProject::make(nullptr);
        dv = project->AddDesignVariation(true);
        HouseBuilder b = Builder();
        TZone& living = *b.Zone("Living", ztLiving, c.floor);
        if (c.floor > 0) b.FloorCeiling("Living slab", living.boCode, pzGround, c.floor, "Concrete slab 100mm tiled");
        living.znCeilingFanNumber = 2;
        living.znCeilingFanType = cft1200;
        Program().SpecialConfig->AddFanDeltaT = c.addDeltaT;
        PrepareByHand();
        const double v = 2.075 - std::sqrt(3.5156 - 0.625 * c.Y);
        char expected[64];
        // The last column is the inverse of the setting: 0 when AddFanDeltaT is on, 1 when it is
        // off.
        std::snprintf(expected, sizeof expected, " 3  1701%6.2f   120%6d", v, c.addDeltaT ? 0 : 1);
        EXPECT_EQ(Card(Write(), 1, 701), expected) << c.floor;
    }
}

TEST_F(ZoneCards, UnsetChoicesAreDataCheckErrorsAndWriteNoCardFromMissingConstants) {
    HouseBuilder b = Builder();
    TZone& living = *b.Zone("Living", ztLiving, 40);
    living.znCeilingFanNumber = 1;
    // A fan is present but has no type, so there are no constants to compute card 701 from: it is
    // left out and an error is raised.
    living.znCeilingFanType = cftNone;
    TZone& roof = *b.Zone("Roof Space", ztRoofspace, 40, 1.0f);
    roof.znIFrsVentType = inf3None;
    TZone& sub = *b.Zone("Sub-floor", ztSubfloor, 40, 0.6f);
    sub.znIFsfType = infNone;
    PrepareByHand();
    const std::string deck = Write();
    EXPECT_TRUE(Card(deck, 1, 701).empty());
    EXPECT_TRUE(HasError("Zone (Living) : Ceiling fan type has not been set."));
    EXPECT_TRUE(HasError("Zone (Roof Space) : Infiltration has not been set."));
    EXPECT_TRUE(HasError("Zone (Sub-floor) : Infiltration has not been set."));
    // Unset infiltration, unlike an unset fan, does not suppress the card; the zone keeps its
    // place in the deck.
    EXPECT_FALSE(ZoneCard(deck, 2).empty());
}

TEST_F(ZoneCards, GroundCardAndItsErrors) {
    HouseBuilder b = Builder();
    BuildBoxOnSlab(b);
    project->prExternalWallThickness = 0.25f;
    project->prAvgSoilConductivity = 1.4f;
    project->prAvgSoilDiffusivity = 4.6f;
    PrepareByHand();
    const std::string card = CardStarting(Write(), " 1 15");
    char expected[96];
    // Reflectance and edge insulation are taken from the variation after writing, so for these two
    // the test checks their place on the card and not how they are worked out.
    std::snprintf(expected, sizeof expected, " 1 15   %6.1f    80    36   0.3   1.4   4.6%6.2f  80.0", dv->GroundReflectance,
                  dv->FloorCeilings->AverageEdgeInsulation());
    EXPECT_EQ(card, expected);
    EXPECT_FLOAT_EQ(dv->GroundPerimeter, 36.0f);
    EXPECT_GT(dv->AverageWallThickness, 0.1f);
    // Checked before the house is spoilt below, since the second half relies on errors that must
    // not be there yet.
    EXPECT_TRUE(Program().DataCheckMessages.empty());

    // A subfloor on the ground without walls, and no perimeter at all around the slab.
    HouseBuilder b2 = Builder();
    TZone& sub = *b2.Zone("Bare sub-floor", ztSubfloor, 20, 0.6f);
    sub.znIFsfType = infOpen;
    b2.FloorCeiling("Bare ground", sub.boCode, pzGround, 20, "Concrete slab 100mm tiled");
    // The walls stay in the zone but lose their length, so the slab remains while its perimeter
    // adds up to zero. That is a different error from the sub-floor, which has no walls at all.
    for (TBunObject* wall : *b2.ZoneNamed("Living")->ExternalWalls) static_cast<TElement*>(wall)->elLength = 0;
    PrepareByHand();
    Write();
    EXPECT_TRUE(HasError("There are no external walls in zone Bare sub-floor."));
    EXPECT_TRUE(HasError(
        "The total perimeter of external walls around the ground is zero. Check external walls in zones with a floor "
        "above ground."));
}

}  // namespace
