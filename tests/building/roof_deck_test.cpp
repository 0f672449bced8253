// The skylight, roof-window and roof cards of a zone against their golden text, each read back by
// the engine's zone-card reader, the second deck's roof block, and a roof list written, read and
// written again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "base/cards.h"
#include "deck/deck.h"
#if __has_include("deck/zones_deck.h")
#include "deck/zones_deck.h"
#endif
#include "reference/referencetables.h"
#include "roofhouse.h"
#include "goldentext.h"
#include "state.h"
#include "base/stop.h"
#include "tempdir.h"
#include "testutil.h"

using namespace zor;
using namespace zortest;

namespace {

// Extends RoofHouse with a living zone that has three roofs and three skylights, a bed zone that
// one skylight lights, and colour lists for the second deck. LivingCards writes the zone's cards;
// the tests compare them with golden text and with what the engine's reader stores. The expected
// tables further down follow from the values set in this constructor, so the two must be changed
// together.
class RoofDeck : public RoofHouse {
protected:
    RoofDeck() {
        living = Zone("Living", ztLivingKitchen, 1);
        bed = Zone("Bed", ztBedroom, 2);
        // The numbers come back from the engine as outside absorptance 0.65, inside absorptance
        // 0.30 and emissivity 0.90: the first two are percentages here and fractions on the card.
        TCnsExternal* tiles = RoofConstruction(31, 65, 30, 0.9f);
        TCnsExternal* sheet = RoofConstruction(33, 35, 50, 0.25f);
        sheet->boName = "Metal deck";
        // Colour names of the second deck; the metal deck's inside colour is not in the list.
        ReferenceTables& reference = Reference();
        reference.ExternalColours = std::make_unique<TColourList>();
        reference.ExternalColours->Add("Terracotta", 65);
        reference.ExternalColours->Add("Zincalume", 35);
        reference.InternalColours = std::make_unique<TColourList>();
        reference.InternalColours->Add("White", 30);
        // Colours are indexes counted from 0, so 0 is Terracotta outside and White inside. The
        // metal deck's 1 is Zincalume outside but lies past the single inside colour.
        tiles->ecColourExternal = 0;
        tiles->ecColourInternal = 0;
        sheet->ecColourExternal = 1;
        sheet->ecColourInternal = 1;
        TCnsGlazed* sky = Glazed(false, 11);
        TCnsGlazed* window = Glazed(true, 16);
        TElmRoof* main = Roof(*living, 96.5f, tiles->boCode, 0, 23);
        TElmSkylight* shaft = Skylight(*main, TSkylightType::stNormal, 0.36f, sky->boCode, bed->boCode);
        shaft->skIndoorShading = isRollerBlind;
        shaft->skShaftLength = 1.25f;
        shaft->skShaftReflectance = 0.85f;
        shaft->skShaftResistance = 0.4f;
        // No lit zone is given for the roof window, and its card reads back with 0 there.
        TElmSkylight* roofWindow = Skylight(*main, TSkylightType::stRoofWindow, 1.1f, window->boCode);
        roofWindow->skOutdoorShading = os40shade;
        TElmRoof* parasol = Roof(*living, 12.0f, sheet->boCode, 180, 5);
        parasol->roExposure = exParasol;
        // The shaft length is not set on this one, so its card carries the default of 1.0.
        TElmSkylight* lost = Skylight(*parasol, TSkylightType::stNormal, 0.5f, sky->boCode, 9999);  // zone missing
        lost->skDiffuser = false;
        lost->skShaftReflectance = 0.5f;
        Roof(*living, 3.0f, tiles->boCode, 270, 30)->Modelled = false;  // in the second deck only
    }

    // The cards of the living zone's skylights and roofs, as the zone's element walk writes them.
    Written LivingCards() {
        // Turned on so that deck2 is filled along with deck.
        Program().Scratch2Enabled = true;
        return Cards(*living, fcsNeither, [&] {
            int sum = 0;
            // Skylights are written before roofs, so in the engine they take elements 1 to 3 of
            // the zone and the roofs follow as 4 and 5.
            living->Roofs->IterateSkylights(eaWriteCards, ekAll, 1, sum);
            living->Roofs->IterateElements(eaWriteCards, ekRoofs, 1, sum);
        });
    }

    TZone* living = nullptr;
    TZone* bed = nullptr;
};

TEST_F(RoofDeck, CardsMatchTheGoldenTextAndReadBackInTheEngine) {
    const Written w = LivingCards();
    EXPECT_EQ(w.deck, Golden("roof_cards.txt", w.deck));
    EXPECT_EQ(w.deck2, Golden("roof_scratch2.txt", w.deck2));
    EXPECT_TRUE(w.errors.empty());
    EXPECT_TRUE(ui.ui.messages.empty());

    TempDir folder;
    kelvra::EngineState s(folder.path());
    kelvra::setDeckDefaults(s);
    // The engine's table is indexed by the construction number less 10: 11 gives 1 and 16 gives 6.
    // The kinds must be set before the cards are read.
    s.skylight.kind(1) = 1;  // construction 11: a skylight with a rectangular shaft
    s.skylight.kind(6) = 3;  // construction 16: a roof window
    std::vector<std::string> cards;
    // Lines beginning with C are left out, so only the three skylight cards and two roof cards go
    // to the reader.
    for (const std::string& line : Lines(w.deck))
        if (line.rfind("C", 0) != 0) cards.push_back(line);
    ASSERT_EQ(cards.size(), 5u);
    for (const std::string& card : cards)
        ASSERT_NO_THROW(ASSERT_TRUE(kelvra::readZoneCard(s, kelvra::Card(card)))) << card;

    // What the engine should hold for one skylight, with shading as the engine's numbers and the
    // lit zone as a zone number.
    struct Sky {
        float area, azimuth, slope;
        int indoor, outdoor, lit;
        float length, reflectance, resistance;
        int diffuser;
    };
    // In the order of writing: the shaft, the roof window and the skylight whose zone 9999 does
    // not exist. The first lights zone 2, the bed zone; the missing zone reads back as 0.
    const Sky skies[] = {
        {0.36f, 0, 23, 1, 0, 2, 1.25f, 0.85f, 0.4f, 1},
        {1.1f, 0, 23, 0, 2, 0, 0, 0, 0, 0},  // a roof window has no shaft
        {0.5f, 180, 5, 0, 0, 0, 1.0f, 0.5f, 0, 0},
    };
    const auto& h = s.shad;
    ASSERT_EQ(h.nsky(1), 3);
    for (int k = 1; k <= 3; ++k) {
        // The engine counts from 1 and this array from 0.
        const Sky& x = skies[k - 1];
        EXPECT_FLOAT_EQ(h.skyArea(1, k), x.area) << k;
        EXPECT_FLOAT_EQ(h.skyAzim(1, k), x.azimuth) << k;
        EXPECT_FLOAT_EQ(h.skySlope(1, k), x.slope) << k;
        EXPECT_EQ(h.skyShadI(1, k), x.indoor) << k;
        EXPECT_EQ(h.skyShadE(1, k), x.outdoor) << k;
        EXPECT_EQ(h.skyZonlit(1, k), x.lit) << k;
        EXPECT_FLOAT_EQ(h.skyShLen(1, k), x.length) << k;
        EXPECT_FLOAT_EQ(h.skyShArea(1, k), 0) << k;
        EXPECT_FLOAT_EQ(h.skyShRefl(1, k), x.reflectance) << k;
        EXPECT_FLOAT_EQ(h.skyShRes(1, k), x.resistance) << k;
        EXPECT_EQ(h.skyDiff(1, k), x.diffuser) << k;
    }

    struct RoofSeen {
        float area, azimuth, slope, absE, absI, emissivity;
    };
    // The parasol's outside absorptance is 0.10 although its construction has 35 percent; its
    // inside absorptance and emissivity still come from the construction. The roof that is not
    // modelled has no entry.
    const RoofSeen roofs[] = {{96.5f, 0, 23, 0.65f, 0.30f, 0.90f}, {12.0f, 180, 5, 0.10f, 0.50f, 0.25f}};
    ASSERT_EQ(h.nroof, 2);
    ASSERT_EQ(s.bss.nel(1), 5);
    for (int p = 1; p <= 2; ++p) {
        const RoofSeen& x = roofs[p - 1];
        // The three skylights come first in the zone, so roof p is element 3 + p.
        EXPECT_FLOAT_EQ(s.bss.elarea(3 + p, 1), x.area) << p;
        EXPECT_FLOAT_EQ(s.bss.elabsi(3 + p, 1), x.absI) << p;
        EXPECT_FLOAT_EQ(h.roofAzim(p), x.azimuth) << p;
        EXPECT_FLOAT_EQ(h.roofSlope(p), x.slope) << p;
        EXPECT_FLOAT_EQ(h.roofAbsE(p), x.absE) << p;
        EXPECT_FLOAT_EQ(h.roofEmiss(p), x.emissivity) << p;
    }
}

// The outside absorptance goes from 0 to 95 percent, and the card must read 0.10 each time.
TEST_F(RoofDeck, AParasolWritesTenPercentWhateverItsConstruction) {
    TZone* x = Zone("X", ztLiving, 3);
    for (int absorptance : {0, 35, 95}) {
        // Emptied for each value, so the deck holds a single roof card and the line count stays at
        // three.
        x->Roofs->Clear();
        TElmRoof* roof = Roof(*x, 10, RoofConstruction(31, absorptance)->boCode);
        roof->roExposure = exParasol;
        const std::string deck = Cards(*x, fcsNeither, [&] { x->Roofs->WriteScratch(ekRoofs); }).deck;
        const std::vector<std::string> lines = Lines(deck);
        ASSERT_EQ(lines.size(), 3u);
        // The last line is the card itself; columns 27 to 32 hold the outside absorptance.
        EXPECT_EQ(lines[2].substr(26, 6), "  0.10") << absorptance;
    }
}

TEST_F(RoofDeck, AnEmptyListWritesNoBlockAndTooWideNumbersAreReported) {
    TZone* x = Zone("X", ztLiving, 3);
    Program().Scratch2Enabled = true;
    const Written empty = Cards(*x, fcsNeither, [&] {
        int sum = 0;
        x->Roofs->IterateSkylights(eaWriteCards, ekAll, 3, sum);
        x->Roofs->IterateElements(eaWriteCards, ekRoofs, 3, sum);
    });
    EXPECT_EQ(empty.deck, "");
    EXPECT_EQ(empty.deck2, "");

    // "123456.00" does not fit its field, so the card shows asterisks and a single error gives the
    // full number.
    Roof(*x, 123456.0f, RoofConstruction(31)->boCode);
    const Written wide = Cards(*x, fcsNeither, [&] { x->Roofs->WriteScratch(ekRoofs); });
    EXPECT_NE(wide.deck.find("******"), std::string::npos);
    ASSERT_EQ(wide.errors.size(), 1u);
    EXPECT_NE(wide.errors[0].find("123456.00"), std::string::npos) << wide.errors[0];
}

// The copy is made without a zone and filled only from the stream. All three roofs return, as the
// one that is not modelled is stored too, and the first still has its two skylights.
TEST_F(RoofDeck, ListsWriteReadAndWriteTheSameBytes) {
    const Bytes first = ObjectStream(*living->Roofs, true);
    auto copy = TElmRoofs::make(nullptr);
    MemoryStream in(first);
    copy->ReadFromStream(in, true);
    ASSERT_EQ(copy->Count(), 3);
    EXPECT_EQ(copy->GetItem(0)->Skylights->GetCount(), 2);
    EXPECT_EQ(ObjectStream(*copy, true), first);
}

}  // namespace

TEST_F(RoofDeck, ALongConstructionNameIsFittedInTheSecondDeck) {
    TZone* x = Zone("X", ztLiving, 3);
    TCnsExternal* construction = RoofConstruction(31);
    construction->boName = "Tiled roof with reflective foil-Skin";  // 36 characters
    Roof(*x, 10.0f, construction->boCode);
    Program().Scratch2Enabled = true;
    const Written w = Cards(*x, fcsNeither, [&] { x->Roofs->WriteScratch2(ekRoofs); });
    // The streamed text is evaluated only when the check fails, that is when there is an error, so
    // errors[0] exists whenever it is read.
    EXPECT_TRUE(w.errors.empty()) << w.errors[0];
    // The words are capitalised and joined, which takes the 36 characters to 32, and the result is
    // cut to 30, ending in "-Sk".
    EXPECT_NE(w.deck2.find("TiledRoofWithReflectiveFoil-Sk"), std::string::npos) << w.deck2;
}
