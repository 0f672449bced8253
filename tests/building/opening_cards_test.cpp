// The deck cards and second-deck lines of windows, doors and opaque louvres against golden text,
// and each golden card read back by the engine's deck reader.
#include <gtest/gtest.h>

#include "deck/deck.h"
#include "deck/zones_deck.h"
#include "deckfiles.h"
#include "openingfixture.h"
#include "tempdir.h"

using namespace zor;
using namespace zortest;

namespace {

// Engine number 3 for the window construction, 22 for the door's, 23 for the louvre's (an
// external-wall construction); the opaque ones with absorptances 60 % and 45 % and emissivity 0.9.
class OpeningCards : public Openings {
protected:
    void SetUp() override {
        Openings::SetUp();
        wall->boCode = 77;
        window = AddTo<TElmWindow>(*windows);
        door = AddTo<TElmDoor>(*doors);
        louvre = AddTo<TElmOpaqueLouvre>(*louvres);
        window->boCode = 321;
        door->boCode = 322;
        louvre->boCode = 323;
        window->wiParentWall = door->doParentWall = louvre->olParentWall = 77;

        auto* glazed = static_cast<TConstruction*>(dv->WindowConstructions()->Add(dv->WindowConstructions()->NewItem(true)));
        glazed->EngineNumber[ucExternal] = 3;
        window->elConstruction = glazed->boCode;
        window->boName = "Bay";
        window->SetelHeight(1.2f);
        window->SetelLength(1.8f);
        window->wiIndoorCovering = icHollandBlinds;
        window->wiOutdoorCovering = ocRollerShutters;
        window->wiWindowType = wtDoubleHung;
        window->wiOpenablePercent = 45;
        window->wiWeatherStripped = true;
        window->elHasInsectScreens = false;
        window->HShSch1 = 1;
        window->HShSch2 = 2;
        window->VShSch = 3;
        window->ScSch1 = 4;
        window->ScSch2 = 5;
        window->ScSch3 = 6;

        door->elConstruction = Opaque(*dv->DoorConstructions(), 22)->boCode;
        door->SetelHeight(2.1f);
        door->SetelLength(0.82f);
        door->doWeatherStripped = true;
        door->elHasInsectScreens = false;
        louvre->elConstruction = Opaque(*dv->ExternalWallConstructions(), 23)->boCode;
        louvre->SetelHeight(0.6f);
        louvre->SetelLength(0.4f);
        louvre->elHasInsectScreens = true;
        for (TElmExternalElement* e : std::initializer_list<TElmExternalElement*>{door, louvre}) {
            e->HShSch1 = 7;
            e->VShSch = 8;
            e->ScSch1 = 9;
            e->ScSch2 = 10;
            e->ScSch3 = 11;
        }
        Program().Scratch2Enabled = true;
    }
    static TCnsExternal* Opaque(TCnsExternals& list, int engineNumber) {
        auto* c = static_cast<TCnsExternal*>(list.Add(list.NewItem(true)));
        c->EngineNumber[ucExternal] = engineNumber;
        c->ecAbsorptanceExternal = 60;
        c->ecAbsorptanceInternal = 45;
        c->ecEmissivity = 0.9f;
        return c;
    }
    // Both decks as element E writes them in zone 4, and the errors of fields too wide.
    struct Written {
        std::string card, line;
        std::vector<std::string> errors;
    };
    Written Cards(TElement& e) {
        OpenMemoryDeck().CurrentZoneNumber = 4;
        e.WriteScratch();
        e.WriteScratch2();
        Written w{CloseDeckFiles("scratch"), CloseDeckFiles("SCRATCH2"), Deck().DataCheckMessages};
        return w;
    }
    // The engine's state after reading the card (without its line end) as the deck's only card.
    std::unique_ptr<kelvra::EngineState> Engine(const std::string& card) {
        auto s = std::make_unique<kelvra::EngineState>(dir.path());
        kelvra::setDeckDefaults(*s);
        EXPECT_TRUE(kelvra::readZoneCard(*s, kelvra::Card(card.substr(0, card.find('\n')))));
        return s;
    }

    TempDir dir;
    TElmWindow* window = nullptr;
    TElmDoor* door = nullptr;
    TElmOpaqueLouvre* louvre = nullptr;
};

TEST_F(OpeningCards, WindowCardAndLine) {
    const auto [card, line, errors] = Cards(*window);
    EXPECT_EQ(card, " 3  4  3  1.20  1.80   135     1     2     3     4     5     6     6     1\n");
    EXPECT_EQ(line, " 3  4  3      77 Double or Single Hung      45     321     Yes      No\n");
    EXPECT_TRUE(errors.empty());

    const auto s = Engine(card);
    const auto& h = s->shad;
    ASSERT_EQ(h.nwin(4), 1);
    EXPECT_EQ(h.winCons(4, 1), 3);
    EXPECT_FLOAT_EQ(h.winHeight(4, 1), 1.2f);
    EXPECT_FLOAT_EQ(h.winWidth(4, 1), 1.8f);
    EXPECT_FLOAT_EQ(h.winAzim(4, 1), 135.0f);
    EXPECT_EQ(h.winHSSch1(4, 1), 1);
    EXPECT_EQ(h.winHSSch2(4, 1), 2);
    EXPECT_EQ(h.winVShSch(4, 1), 3);
    EXPECT_EQ(h.winScSch1(4, 1), 4);
    EXPECT_EQ(h.winScSch2(4, 1), 5);
    EXPECT_EQ(h.winScSch3(4, 1), 6);
    EXPECT_EQ(h.winCurtn(4, 1), icHollandBlinds);
    EXPECT_EQ(h.winBlind(4, 1), ocRollerShutters);
}

TEST_F(OpeningCards, DoorCardAndLine) {
    const auto [card, line, errors] = Cards(*door);
    EXPECT_EQ(card, " 3  4 22  2.10  0.82  1.72   135  0.60  0.45  0.90     7     8     9    10    11\n");
    EXPECT_EQ(line, " 3  4 22      77     100     322     Yes      No\n");
    EXPECT_TRUE(errors.empty());

    const auto s = Engine(card);
    const auto& h = s->shad;
    ASSERT_EQ(h.nwall, 1);
    EXPECT_FLOAT_EQ(h.wallHeight(1), 2.1f);
    EXPECT_FLOAT_EQ(h.wallWidth(1), 0.82f);
    EXPECT_FLOAT_EQ(h.wallAzim(1), 135.0f);
    EXPECT_FLOAT_EQ(h.wallAbsE(1), 0.6f);
    EXPECT_FLOAT_EQ(h.wallEmiss(1), 0.9f);
    EXPECT_EQ(h.wallHShSch(1), 7);
    EXPECT_EQ(h.wallVShSch(1), 8);
    EXPECT_EQ(h.wallScSch1(1), 9);
    EXPECT_EQ(h.wallScSch2(1), 10);
    EXPECT_EQ(h.wallScSch3(1), 11);
    EXPECT_FLOAT_EQ(s->bss.elarea(1, 4), 1.72f);
    EXPECT_EQ(h.nlouvre(4), 0);
}

TEST_F(OpeningCards, LouvreCardIsTheDoorCardWithTheLouvreFlag) {
    const auto [card, line, errors] = Cards(*louvre);
    EXPECT_EQ(card,
              " 3  4 23  0.60  0.40  0.24   135  0.60  0.45  0.90     7     8     9    10    11           1\n");
    EXPECT_EQ(card.size() - 1, 92u);  // the door card's 80 columns and 12 more
    EXPECT_EQ(line, " 3  4 23 L      77     Yes      90     323\n");

    const auto s = Engine(card);
    const auto& h = s->shad;
    ASSERT_EQ(h.nwall, 1);
    EXPECT_FLOAT_EQ(h.wallHeight(1), 0.6f);
    EXPECT_FLOAT_EQ(h.wallWidth(1), 0.4f);
    EXPECT_FLOAT_EQ(h.wallAzim(1), 135.0f);
    EXPECT_EQ(h.wallHShSch(1), 7);
    EXPECT_EQ(h.wallScSch3(1), 11);
    ASSERT_EQ(h.nlouvre(4), 1);
    EXPECT_EQ(h.louvreCons(4, 1), 23);
    EXPECT_EQ(h.louvrePath(4, 1), 1);
}

TEST_F(OpeningCards, WithoutWallTheAzimuthIsMissingOnTheCard) {
    window->wiParentWall = 78;
    EXPECT_EQ(Cards(*window).card, " 3  4  3  1.20  1.80 -9999     1     2     3     4     5     6     6     1\n");
}

TEST_F(OpeningCards, ANumberTooWideForItsColumnsIsRefusedNotShifted) {
    window->ScSch1 = 1234567;
    door->SetelLength(1234.5f);
    const Written windowCards = Cards(*window);
    const Written doorCards = Cards(*door);
    EXPECT_EQ(windowCards.card, " 3  4  3  1.20  1.80   135     1     2     3******     5     6     6     1\n");
    EXPECT_EQ(windowCards.errors,
              std::vector<std::string>{"Element card Bay: the value 1234567 does not fit in 6 columns"});
    EXPECT_EQ(doorCards.card.substr(14, 6), "******");
    EXPECT_EQ(doorCards.card.size(), 81u);
    EXPECT_EQ(doorCards.errors, (std::vector<std::string>{"Element card : the value 1234.50 does not fit in 6 columns",
                                                          "Element card : the value 2592.45 does not fit in 6 columns"}));
}

}  // namespace
