// The partition and floor-opening cards of a small house against their golden text, each read
// back by the engine's zone-card reader, and the partition lists written, read and written again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "base/cards.h"
#include "deck/deck.h"
#if __has_include("deck/zones_deck.h")
#include "deck/zones_deck.h"
#endif
#include "partitionhouse.h"
#include "goldentext.h"
#include "state.h"
#include "base/stop.h"
#include "tempdir.h"
#include "testutil.h"

using namespace zor;
using namespace zortest;

namespace {

// Sets up two zones, one above the other, with partitions to each other, within a zone, to a
// neighbour and to outdoor air. HouseDeck() turns them into cards zone by zone, and the order of
// those cards is what both the golden text and the expected tables rely on. The first test then
// feeds the cards one at a time to the engine's reader and looks at the entry each one added to
// the engine's state. The second sends the lists themselves through a stream and back.
class PartitionDeck : public PartitionHouse {
protected:
    PartitionDeck() {
        living = Zone("Living", ztLivingKitchen, 1);
        bed = Zone("Bed", ztBedroom, 2);
        living->znCeilingHeight = 2.4f;
        // Bed's floor lies at the height of Living's ceiling, so the floor between them is Bed's
        // floor and Living's ceiling.
        bed->znFloorHeight = 2.4f;
        // Engine numbers in the bands the engine reads as partitions of each kind.
        TCnsDividings& wallList = *dv->InternalWallConstructions();
        TCnsDividings& floorList = *dv->FloorCeilingConstructions();
        // The two sides absorb 40 and 60 percent. Living sees 0.40 and Bed 0.60 on the shared
        // wall, the reversed wall to the neighbour also shows Bed 0.60, and the wall within Living
        // gets the mean, 0.50.
        TCnsDividing* stud = Dividing(wallList, 0, 40, 60);
        stud->EngineNumber = {141, 186, 0, 111};  // within zone, to neighbour, external, between zones
        TCnsDividing* timber = Dividing(floorList, 0, 35, 55);
        timber->EngineNumber = {0, 156, 41, 51};
        Wall(living->boCode, bed->boCode, 4.0f, 2.4f, stud->boCode);
        Wall(living->boCode, pzCurrent, 3.0f, 2.4f, stud->boCode);
        Wall(bed->boCode, pzNeighbour, 5.0f, 2.4f, stud->boCode)->inLayerDirection = ldReverse;
        Floor(living->boCode, pzNeighbour, 80.25f, timber->boCode);
        Floor(bed->boCode, living->boCode, 20.0f, timber->boCode)->elOpeningArea = 0.36f;
        Floor(bed->boCode, pzOutdoorAir, 1234.4f, timber->boCode)->elOpeningArea = 0.25f;
    }

    // The cards of every zone's partitions and floor openings, in the zone's walk order.
    std::string HouseDeck() {
        std::string deck;
        for (TZone* zone : {living, bed}) {
            deck += PartitionCards(*zone, fcsFloor).deck;
            deck += PartitionCards(*zone, fcsCeiling).deck;
            deck += PartitionCards(*zone, fcsNeither).deck;
            // Starts again for each zone and is passed on from the floor side to the ceiling side.
            // The first opening is numbered 301, and Bed's second one continues with 302.
            int counter = 300;
            for (int side : {fcsFloor, fcsCeiling})
                deck += Cards(*zone, side, [&] { floors->WriteOpeningCards(counter); }).deck;
        }
        return deck;
    }

    TZone* living = nullptr;
    TZone* bed = nullptr;
};

TEST_F(PartitionDeck, CardsMatchTheGoldenTextAndReadBackInTheEngine) {
    const std::string deck = HouseDeck();
    EXPECT_EQ(deck, Golden("partition_cards.txt", deck));
    EXPECT_TRUE(Program().DataCheckMessages.empty());
    EXPECT_TRUE(Program().DataCheckWarnings.empty());
    EXPECT_TRUE(ui.ui.messages.empty());

    // What the engine makes of each card: zone, item, then area, absorptance and adjacent zone of
    // an element, or width, heights, Cp set, type and adjacent zone of an opening.
    struct Element {
        int zone, item;
        float area, absorptance;
        int adjacent;
    };
    // In card order. The floor of 20 m² loses its opening of 0.36 and appears twice with 19.64, as
    // item 51 in Bed and 81 in Living. The outdoor floor, 1234.4 less 0.25, reaches the engine as
    // 1234.
    const Element elements[] = {
        {1, 156, 80.25f, 0.35f, 0},  {1, 81, 19.64f, 0.55f, 2},    {1, 111, 9.6f, 0.40f, 2},
        {1, 141, 7.2f, 0.50f, 0},    {2, 51, 19.64f, 0.35f, 1},    {2, 41, 1234.0f, 0.35f, 0},
        {2, 111, 9.6f, 0.60f, 1},    {2, 186, 12.0f, 0.60f, 0},
    };
    struct Opening {
        int zone, item;
        float width, high, fraction;
        int cpSet, type, adjacent;
    };
    // An opening area becomes a square: 0.36 m² gives 0.6 by 0.6 and 0.25 gives 0.5 by 0.5. The
    // opening between the zones is listed once from each side, with a different type.
    const Opening openings[] = {
        {1, 301, 0.6f, 0.6f, 1.0f, -1, 3, 2},
        {2, 301, 0.6f, 0.6f, 1.0f, -1, 2, 1},
        {2, 302, 0.5f, 0.5f, 0.85f, 999, 5, 0},
    };
    const std::vector<std::string> cards = Lines(deck);
    // Eight elements and three openings make eleven cards. Checked first, so that a missing card
    // at the end cannot pass unnoticed in the loop.
    ASSERT_EQ(cards.size(), std::size(elements) + std::size(openings));
    TempDir folder;
    kelvra::EngineState s(folder.path());
    // Done once before the first card, as the cards are read on top of these defaults.
    kelvra::setDeckDefaults(s);
    std::size_t e = 0, o = 0;
    for (const std::string& card : cards) {
        ASSERT_NO_THROW(ASSERT_TRUE(kelvra::readZoneCard(s, kelvra::Card(card)))) << card;
        // The zone number stands in columns 3 to 5 and the item number in columns 6 to 8.
        const int zone = std::stoi(card.substr(2, 3)), item = std::stoi(card.substr(5, 3));
        if (item < 300) {
            ASSERT_LT(e, std::size(elements));
            const Element& x = elements[e++];
            EXPECT_EQ(std::make_pair(zone, item), std::make_pair(x.zone, x.item)) << card;
            // The engine counts the elements of each zone as it reads, so right after a card the
            // count is also the index of the entry it made.
            const int n = s.bss.nel(zone);
            EXPECT_FLOAT_EQ(s.bss.elarea(n, zone), x.area) << card;
            EXPECT_FLOAT_EQ(s.bss.elabsi(n, zone), x.absorptance) << card;
            // Tested just for items 51 to 140, where the table names a neighbouring zone; the
            // other items have 0 there.
            if (item > 50 && item <= 140) {
                EXPECT_EQ(s.bss.eladjz(n, zone), x.adjacent) << card;
            }
        } else {
            ASSERT_LT(o, std::size(openings));
            const Opening& x = openings[o++];
            EXPECT_EQ(std::make_pair(zone, item), std::make_pair(x.zone, x.item)) << card;
            const auto& a = s.airflow;
            const int n = a.open1.nopen(zone);
            EXPECT_FLOAT_EQ(a.geo.owidth(zone, n), x.width) << card;
            EXPECT_FLOAT_EQ(a.geo.olow(zone, n), 0.0f) << card;
            EXPECT_FLOAT_EQ(a.geo.ohigh(zone, n), x.high) << card;
            EXPECT_FLOAT_EQ(a.open1.ofrac(zone, n), x.fraction) << card;
            EXPECT_EQ(a.outdoor.ocpset(zone, n), x.cpSet) << card;
            EXPECT_EQ(a.type.otype(zone, n), x.type) << card;
            EXPECT_EQ(a.type.oadj(zone, n), x.adjacent) << card;
        }
    }
}

TEST_F(PartitionDeck, ListsWriteReadAndWriteTheSameBytes) {
    // Cast to the shared base because the two lists are of different classes and the braces need
    // one type.
    for (TElmPartitions* list : {static_cast<TElmPartitions*>(walls), static_cast<TElmPartitions*>(floors)}) {
        const Bytes first = ObjectStream(*list, true);
        std::unique_ptr<TElmPartitions> copy;
        if (list == walls)
            copy = TElmInternalWalls::make(nullptr);
        else
            copy = TElmFloorCeilings::make(nullptr);
        MemoryStream in(first);
        copy->ReadFromStream(in, true);
        // Stops here if items were lost, before the comparison of bytes, which would not tell how
        // many.
        ASSERT_EQ(copy->GetCount(), list->GetCount());
        EXPECT_EQ(ObjectStream(*copy, true), first) << list->ClassName();
    }
}

}  // namespace
