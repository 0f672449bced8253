// The deck blocks of a zone's wall list and the shading-scheme cards of walls and openings against
// golden text, each card read back by the engine's deck reader.
#include <functional>

#include "reference/referencetables.h"

#include "deck/deck.h"
#include "deck/zones_deck.h"
#include "deckfiles.h"
#include "tempdir.h"
#include "wallfixture.h"

using namespace zor;
using namespace zortest;

namespace {

// The variation's three passes: all card-20 cards over zones and walls, then all card-21 cards,
// then all card-22 cards, each type numbered from 1.
void WriteShadingCards(TDesignVariation& dv) {
    // The loop over the passes is the outer one, so a later card type starts only when the earlier
    // one is done for every wall.
    for (auto pass : {&TElmExternalWall::WriteScratchHShading, &TElmExternalWall::WriteScratchVShading,
                      &TElmExternalWall::WriteScratchScreens}) {
        // Starts again for each card type but not for each wall, so the numbers run on from wall
        // to wall. A pass takes the counter by reference and leaves in it the last number it used.
        int counter = 0;
        for (TBunObject* z : *dv.Zones)
            for (TBunObject* wall : *static_cast<TZone*>(z)->ExternalWalls) (static_cast<TElmExternalWall*>(wall)->*pass)(counter);
    }
}

// Splits at each newline and leaves the newline out. Text after the last newline is dropped, so
// "a\nb" gives only "a", and an empty deck gives no lines at all. That lets a test compare the
// line count with the number of cards.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// Adds open in-memory decks, shading schemes and an engine to the wall fixture. A test writes
// cards, takes the text with Close and may feed it to Read; to write again after Close it must
// first call OpenMemoryDeck.
class WallCards : public Walls {
protected:
    // The base SetUp goes first because Scheme and the wall helpers work through dv and walls,
    // which are null until it has run.
    void SetUp() override {
        Walls::SetUp();
        Program().Scratch2Enabled = true;
        // The zone number is set on the deck just opened, so tests that reopen the decks to write
        // zone cards set it again.
        OpenMemoryDeck().CurrentZoneNumber = 4;
    }
    // The deck and second deck written so far.
    std::pair<std::string, std::string> Close() {
        // A braced initialiser evaluates from left to right, so the main deck is always closed
        // before the second one.
        std::pair<std::string, std::string> texts{CloseDeckFiles("scratch"), CloseDeckFiles("SCRATCH2")};
        return texts;
    }
    // A scheme with eaves projection 0.45 m and offset 0.3 m, no pergola, all factors 100 %.
    TShading* Scheme(float projection = 0.45f, float offset = 0.3f) {
        // Each call adds another scheme to the variation, so two calls give two schemes with codes
        // of their own. An element is tied to a scheme by copying its boCode into exFixedShade.
        TShading* s = dv->Shadings->AddNew();
        s->shEavesProjection = projection;
        s->shEavesOffset = offset;
        s->shPergolaProjection = 0;
        s->shPergolaOffset = 0;
        return s;
    }
    // The defaults go in before any card is read, so the cards overwrite them and not the other
    // way round. The state is given the path of the fixture's directory, which outlives it.
    std::unique_ptr<kelvra::EngineState> Engine() {
        auto s = std::make_unique<kelvra::EngineState>(dir.path());
        kelvra::setDeckDefaults(*s);
        return s;
    }
    // Every card of the text read as a project card (data type 1) or a zone card (3).
    void Read(kelvra::EngineState& s, const std::string& text) {
        for (const std::string& line : Lines(text)) {
            const kelvra::Card card(line);
            // The column headings of the blocks are comment lines to the engine and carry no
            // values.
            if (card.isComment()) continue;
            // Only the first two columns decide the reader: " 1 20" to " 1 22" are project cards,
            // while " 3  4 21" is a zone card.
            if (line.rfind(" 1", 0) == 0)
                kelvra::readProjectCard(s, card);
            else
                EXPECT_TRUE(kelvra::readZoneCard(s, card)) << line;
        }
        // The project reader's outcome is not tested in the loop, so the engine's own error count
        // is checked for the whole text here.
        EXPECT_EQ(s.bss.inputerror, 0);
    }

    TempDir dir;
};

// The window has no scheme of its own and takes the wall's, with the eaves offset measured from
// its head: 0.30 + (2.40 - 2.10) = 0.60. It gets a card and a number of its own, and HShSch2 stays
// 0.
TEST_F(WallCards, WorkedExampleOfTheHorizontalShadingCards) {
    TElmExternalWall* wall = AddWall(4, 2.4f, 0);
    wall->exFixedShade = Scheme()->boCode;
    TElmWindow* window = AddWindow(*wall, 1.2f, 1.5f, 2.1f, 1.0f);
    // The shading passes must come before the window block, because they store the numbers that
    // the window card prints.
    WriteShadingCards(*dv);
    walls->WriteScratch(ekWindows);
    const auto [deck, second] = Close();
    const std::vector<std::string> lines = Lines(deck);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], " 1 20  1  0.45  0.30  0.00  0.00  1.00  1.00  1.00  1.00  1.00  1.00  1.00  1.00  1.00  1.00  1.00  1.00");
    EXPECT_EQ(lines[1], " 1 20  2  0.45  0.60  0.00  0.00  1.00  1.00  1.00  1.00  1.00  1.00  1.00  1.00  1.00  1.00  1.00  1.00");
    EXPECT_EQ(lines[2], "C Windows");
    EXPECT_EQ(lines[4].substr(26, 6), "     2");  // the window card's HShSch1 column
    EXPECT_EQ(wall->HShSch1, 1);
    EXPECT_EQ(window->HShSch1, 2);
    EXPECT_EQ(window->HShSch2, 0);
}

// The cases of card 20 by what carries a scheme.
TEST_F(WallCards, HorizontalShadingByWhereTheSchemesAre) {
    // The last four fields are the HShSch1 of the wall, HShSch1 and HShSch2 of the window, and
    // HShSch1 of the door; 0 means no card.
    struct Case {
        const char* what;
        bool wallScheme, windowScheme;
        float pergolaProjection;
        std::vector<std::string> cards;  // values of each card after its number, without factors
        int wall, window1, window2, door;
    };
    // With a wall scheme, wall, window and door each get a card from it, and a window's own scheme
    // follows as its second number. Without one, the window's own scheme takes the first number.
    // The drop of 0.3 m from the wall top to the openings is added to the pergola offset too, 0.80
    // + 0.30 = 1.10, but without pergola projection an opening's card has 0.00 there while the
    // wall's keeps 0.80. A window's own scheme is written unshifted.
    const Case cases[] = {
        {"only the window", false, true, 0, {"  1  0.60  0.20  0.00  0.00"}, 0, 1, 0, 0},
        {"both", true, true, 0,
         {"  1  0.45  0.30  0.00  0.80", "  2  0.45  0.60  0.00  0.00", "  3  0.60  0.20  0.00  0.00",
          "  4  0.45  0.60  0.00  0.00"},
         1, 2, 3, 4},
        {"a pergola", true, false, 1.5f,
         {"  1  0.45  0.30  1.50  0.80", "  2  0.45  0.60  1.50  1.10", "  3  0.45  0.60  1.50  1.10"}, 1, 2, 0, 3},
        {"neither", false, false, 0, {}, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the walls are cleared between cases. Schemes of earlier cases stay in the
        // variation, which does no harm as elements find theirs by code.
        walls->Clear();
        OpenMemoryDeck();
        TElmExternalWall* wall = AddWall(4, 2.4f);
        TShading* scheme = Scheme();
        scheme->shPergolaProjection = c.pergolaProjection;
        scheme->shPergolaOffset = 0.8f;
        // One factor differs from the 100 % of the others, so that its place on the card can be
        // checked.
        scheme->BlockingFactors[5] = 35;
        if (c.wallScheme) wall->exFixedShade = scheme->boCode;
        TElmWindow* window = AddWindow(*wall, 1, 1, 2.1f);
        if (c.windowScheme) window->exFixedShade = Scheme(0.6f, 0.2f)->boCode;
        TElmDoor* door = AddDoor(*wall, 0.9f, 2.1f);
        door->exFixedShade = scheme->boCode;  // a door's own scheme is ignored
        int counter = 0;
        wall->WriteScratchHShading(counter);
        const std::vector<std::string> lines = Lines(Close().first);
        // Must stop the test on a mismatch, since the loop below indexes c.cards by line.
        ASSERT_EQ(lines.size(), c.cards.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].substr(0, 5), " 1 20");
            EXPECT_EQ(lines[i].substr(5, 27), c.cards[i]);
            // The card type, number and four values fill 32 columns and each factor takes 6, so
            // index 5 starts at column 62. Column 10 holds the eaves projection, which tells the
            // schemes apart: 0.60 is the window's own with all factors at 1.00, and the others
            // show 35 % as 0.35.
            EXPECT_EQ(lines[i].substr(32 + 5 * 6, 6), c.windowScheme && lines[i].substr(10, 4) == "0.60" ? "  1.00" : "  0.35");
        }
        EXPECT_EQ(counter, static_cast<int>(c.cards.size()));
        EXPECT_EQ(wall->HShSch1, c.wall);
        EXPECT_EQ(window->HShSch1, c.window1);
        EXPECT_EQ(window->HShSch2, c.window2);
        EXPECT_EQ(door->HShSch1, c.door);
    }
}

// An offset alone does not make a wing wall count. The pass must still set the numbers to 0 when
// it writes nothing, or the window would keep its 7.
TEST_F(WallCards, WingWallsWithoutProjectionWriteNoVerticalCard) {
    TElmExternalWall* wall = AddWall(4, 2.4f);
    SetWing(*wall, Left, 0, 0.5f);
    SetWing(*wall, Right, 0, 0.5f);
    TElmWindow* window = AddWindow(*wall, 1, 1);
    window->VShSch = 7;  // from an earlier deck
    int counter = 0;
    wall->WriteScratchVShading(counter);
    EXPECT_EQ(Close().first, "");
    EXPECT_EQ(counter, 0);
    EXPECT_EQ(wall->VShSch, 0);
    EXPECT_EQ(window->VShSch, 0);
}

// An opening's distance from the left wing wall is the wing offset plus wall length less opening
// offset and width. The first window gives 0 + 4 - 3.0 - 1.5 = -0.5, the second 4 - 0.5 - 1.0 =
// 2.5, and the door 4 - 3.5 - 0.9 = -0.4. Negative distances are written as they are, beside the
// message.
TEST_F(WallCards, OpeningsBeyondTheWallAreReportedOncePerOpeningAndStillWritten) {
    TElmExternalWall* wall = AddWall(4, 2.4f);
    SetWing(*wall, Left, 0.6f, 0);
    AddWindow(*wall, 1.5f, 1.2f, 2.1f, 3.0f);
    AddWindow(*wall, 1.0f, 1.2f, 2.1f, 0.5f);
    AddWindow(*wall, 1.5f, 1.2f, 2.1f, 3.0f);
    AddDoor(*wall, 0.9f, 2.1f, 3.5f);
    AddLouvre(*wall, 0.5f, 0.5f, 1.0f);
    // Starting at 10 shows that the pass counts on from the number it is given: the wall gets 11,
    // the windows 12 to 14, the door 15 and the louvre 16.
    int counter = 10;
    wall->WriteScratchVShading(counter);
    EXPECT_EQ(Close().first,
              " 1 21 11   0.6   0.0     0     0\n"
              " 1 21 12   0.6  -0.5     0     0\n"
              " 1 21 13   0.6   2.5     0     0\n"
              " 1 21 14   0.6  -0.5     0     0\n"
              " 1 21 15   0.6  -0.4     0     0\n"
              " 1 21 16   0.6   2.5     0     0\n");
    const std::string window = "Zone (Lounge): For some window in this zone, Width + Horizontal Offset exceeds its parent wall length";
    const std::string door = "Zone (Lounge): For some door in this zone, Width + Horizontal Offset exceeds its parent wall length";
    // The two windows give the same text, and both copies must stay: messages are not merged.
    EXPECT_EQ(Errors(), (std::vector<std::string>{window, window, door}));
    EXPECT_EQ(wall->VShSch, 11);
    EXPECT_EQ(wall->Doors->GetItem(0)->VShSch, 15);
}

TEST_F(WallCards, RemovedSchemeLeavesNoEarlierNumberOnAnyElement) {
    TElmExternalWall* wall = AddWall(4, 2.4f);
    TShading* scheme = Scheme();
    wall->exFixedShade = scheme->boCode;
    TElmWindow* window = AddWindow(*wall, 1, 1);
    window->exFixedShade = Scheme()->boCode;
    TElmDoor* door = AddDoor(*wall, 1, 2);
    TElmOpaqueLouvre* louvre = AddLouvre(*wall, 1, 1);
    wall->Screens->AddNew()->esHeight = 1;
    wall->Screens->GetItem(0)->esWidth = 1;
    SetWing(*wall, Right, 1, 0);
    WriteShadingCards(*dv);
    // The wall takes card 1, the window 2 for the wall's scheme and 3 for its own.
    EXPECT_EQ(window->HShSch2, 3);
    // The one screen is numbered for the wall, window, door and louvre in that order.
    EXPECT_EQ(louvre->ScSch1, 4);

    // The wall and window still hold the codes of the removed schemes, so a code that finds no
    // scheme has to count as none. The screen and the wing wall stay in place but lose their width
    // and projection, which must also leave them without cards.
    dv->Shadings->Clear();
    wall->Screens->GetItem(0)->esWidth = 0;
    wall->ewWingWallRight->wwProjection = 0;
    OpenMemoryDeck();
    WriteShadingCards(*dv);
    EXPECT_EQ(Close().first, "");
    for (TElmExternalElement* e : std::initializer_list<TElmExternalElement*>{wall, window, door, louvre})
        for (int n : {e->HShSch1, e->HShSch2, e->VShSch, e->ScSch1, e->ScSch2, e->ScSch3}) EXPECT_EQ(n, 0);
}

TEST_F(WallCards, WallListWithoutWindowsWritesTheirHeaderIntoTheDeckOnly) {
    AddWall(4, 2.4f);
    walls->WriteScratch(ekWindows);
    const auto [deck, second] = Close();
    EXPECT_EQ(deck, "C Windows\nC       Height Width  AzimHSSch1HSSch2VShSchScSch1ScSch2ScSch3 Curtn Blind\n");
    EXPECT_EQ(second, "");
    // An empty list writes nothing at all.
    OpenMemoryDeck();
    // The heading above came from a list that has a wall but no windows; without walls even the
    // headings of the four blocks are left out.
    walls->Clear();
    int sum = 0;
    walls->IterateElements(eaWriteCards, ekAll, 4, sum);
    EXPECT_EQ(Close(), std::make_pair(std::string(), std::string()));
}

// 12345.00 needs eight characters and the width column has six, so it is filled with asterisks
// instead of pushing the later columns along. The message carries the number that did not fit.
TEST_F(WallCards, NumberTooWideForItsColumnsIsRefused) {
    TElmExternalWall* wall = AddWall(12345, 2.4f);
    wall->WriteScratch();
    const auto [deck, second] = Close();
    EXPECT_EQ(deck.substr(8, 12), "  2.40******");
    ASSERT_FALSE(Deck().DataCheckMessages.empty());
    EXPECT_NE(Deck().DataCheckMessages[0].find("12345"), std::string::npos);
}

// Two walls of zone 4 with every kind of opening and shading: the four blocks of both decks and the
// three kinds of shading card, golden, and every card read back by the engine.
class TwoWalls : public WallCards {
protected:
    void SetUp() override {
        WallCards::SetUp();
        Program().gbLastCode = 100;
        a = AddWall(4, 2.4f, 0);
        a->exFixedShade = Scheme()->boCode;
        a->elOpeningArea = 0.25f;
        a->ewAdjBuilding = true;
        AddWindow(*a, 1.2f, 1.5f, 2.1f, 0.5f)->wiWindowType = wtSliding;
        AddDoor(*a, 0.9f, 2.1f, 2.2f);
        AddLouvre(*a, 0.4f, 0.6f, 3.4f);
        for (int i = 0; i < 3; ++i) {
            TExternalScreen* s = a->Screens->AddNew();
            // The empty position keeps its place: the third screen still goes to ScSch3 and ScSch2
            // stays 0, though no card number is spent on it.
            if (i == 1) continue;  // an empty position
            s->esHeight = 2.0f;
            s->esWidth = 3.0f;
            s->esDistance = 1.5f;
            s->esOffsetH = 0.5f;
            s->esOffsetV = 0.2f * static_cast<float>(i);
            // This setter counts from 1, so 40 % lands in the first factor column of the card as
            // 0.40.
            s->setBlockingFactors(1, 40);
        }
        // The colours belong to the construction, and AddWall makes one for each wall. The second
        // wall's keeps its defaults, which match no entry of the lists below, so its card prints
        // "invalid color".
        auto* colours = static_cast<TCnsExternal*>(dv->ExternalWallConstructions()->getByBoCode(a->elConstruction, false));
        colours->ecColourExternal = 1;
        colours->ecColourInternal = 0;
        Reference().ExternalColours = std::make_unique<TColourList>();
        Reference().ExternalColours->Add("Not Specified", 0);
        Reference().ExternalColours->Add("Heritage Red", 70);
        Reference().InternalColours = std::make_unique<TColourList>();
        Reference().InternalColours->Add("Off White", 30);
        b = AddWall(3, 2.4f, 90);
        SetWing(*b, Left, 0.5f, 0.2f);
        AddWindow(*b, 1.0f, 1.2f, 2.0f, 1.0f);
        // Making the objects has used up codes, so the count is set back and the codes given anew,
        // first wall first. The second deck prints them: 101 for the first wall and 108 for the
        // second.
        Program().gbLastCode = 100;
        a->RenewCodes();
        b->RenewCodes();
        OpenMemoryDeck().CurrentZoneNumber = 4;
    }
    TElmExternalWall* a = nullptr;
    TElmExternalWall* b = nullptr;
};

TEST_F(TwoWalls, ShadingCardsAreGoldenAndReadBackByTheEngine) {
    WriteShadingCards(*dv);
    const std::string deck = Close().first;
    // The last eleven factors of a card. The first is written separately because the screens have
    // 0.40 there.
    const std::string factors = "  1.00  1.00  1.00  1.00  1.00  1.00  1.00  1.00  1.00  1.00  1.00\n";
    // Eaves offsets grow by the wall height less the opening's head: 0.30 + 2.40 - 0.60 = 2.10 for
    // the louvre. A screen's horizontal offset grows by the opening's own, 0.5 + 2.2 = 2.7 for the
    // door, and its vertical offset falls by the window's sill height, 2.1 - 1.5 = 0.6, giving
    // -0.6 and 0.4 - 0.6 = -0.2.
    EXPECT_EQ(deck,
              " 1 20  1  0.45  0.30  0.00  0.00  1.00" + factors +  // the wall's scheme
              " 1 20  2  0.45  0.60  0.00  0.00  1.00" + factors +  // its window, head 2.1 m
              " 1 20  3  0.45  0.60  0.00  0.00  1.00" + factors +  // its door, 2.1 m high
              " 1 20  4  0.45  2.10  0.00  0.00  1.00" + factors +  // its louvre, 0.6 m high
              " 1 21  1   0.5   0.2     0     0\n"                     // the other wall's left wing wall
              " 1 21  2   0.5   1.2     0     0\n"                     // for its window
              " 1 22  1   2.0   3.0   1.5   0.5   0.0  0.40" + factors +  // screen 1 for the wall
              " 1 22  2   2.0   3.0   1.5   1.0  -0.6  0.40" + factors +  // window
              " 1 22  3   2.0   3.0   1.5   2.7   0.0  0.40" + factors +  // door
              " 1 22  4   2.0   3.0   1.5   3.9   0.0  0.40" + factors +  // louvre
              " 1 22  5   2.0   3.0   1.5   0.5   0.4  0.40" + factors +  // screen 3 (2 is empty)
              " 1 22  6   2.0   3.0   1.5   1.0  -0.2  0.40" + factors +
              " 1 22  7   2.0   3.0   1.5   2.7   0.4  0.40" + factors +
              " 1 22  8   2.0   3.0   1.5   3.9   0.4  0.40" + factors);

    auto s = Engine();
    Read(*s, deck);
    const auto& h = s->shad;
    // The first index is the card's number and the second the value's place on the card after that
    // number.
    EXPECT_FLOAT_EQ(h.horizontal(1, 1), 0.45f);
    EXPECT_FLOAT_EQ(h.horizontal(1, 2), 0.30f);
    EXPECT_FLOAT_EQ(h.horizontal(4, 2), 2.10f);
    EXPECT_FLOAT_EQ(h.horizontal(4, 3), 0.0f);
    EXPECT_FLOAT_EQ(h.horizontalTrans(2, 1), 0.0f);  // 1 - factor
    EXPECT_FLOAT_EQ(h.vertical(2, 1), 0.5f);
    EXPECT_FLOAT_EQ(h.vertical(2, 2), 1.2f);
    EXPECT_FLOAT_EQ(h.vertical(2, 3), 0.0f);
    EXPECT_FLOAT_EQ(h.screen(2, 1), 2.0f);
    EXPECT_FLOAT_EQ(h.screen(2, 2), 3.0f);
    EXPECT_FLOAT_EQ(h.screen(2, 3), 1.5f);
    EXPECT_FLOAT_EQ(h.screen(2, 4), 1.0f);
    EXPECT_FLOAT_EQ(h.screen(2, 5), -0.6f);
    // The engine keeps what passes through, so the factor 0.40 is held as 1 - 0.40 = 0.6.
    EXPECT_FLOAT_EQ(h.screenTrans(8, 1), 0.6f);
    EXPECT_FLOAT_EQ(h.screenTrans(8, 2), 0.0f);
}

TEST_F(TwoWalls, CardBlocksAreGoldenAndReadBackByTheEngine) {
    WriteShadingCards(*dv);
    // Starts empty decks so that only the blocks are compared. The elements keep the numbers from
    // the passes above, and the blocks print them.
    OpenMemoryDeck().CurrentZoneNumber = 4;
    int sum = 0;
    walls->IterateElements(eaWriteCards, ekAll, 4, sum);
    const auto [deck, second] = Close();
    // A wall's net area is its gross area less its openings and its opening area: 9.60 - 1.80 -
    // 1.89 - 0.24 - 0.25 = 5.42 for the first wall and 7.20 - 1.20 = 6.00 for the second.
    EXPECT_EQ(deck,
              "C Windows\n"
              "C       Height Width  AzimHSSch1HSSch2VShSchScSch1ScSch2ScSch3 Curtn Blind\n"
              " 3  4  3  1.50  1.20     0     2     0     0     2     0     6     6     0\n"
              " 3  4  3  1.20  1.00    90     0     0     2     0     0     0     6     0\n"
              "C Doors\n"
              "C       Height Width NArea  Azim  AbsE  AbsI EmissHShSchVShSchScSch1ScSch2ScSch3SHGFra\n"
              " 3  4 22  2.10  0.90  1.89     0  0.60  0.45  0.90     3     0     3     0     7\n"
              "C OpaqueLouvres\n"
              "C       Height Width NArea  Azim  AbsE  AbsI EmissHShSchVShSchScSch1ScSch2ScSch3SHGFraLouvre\n"
              " 3  4 23  0.60  0.40  0.24     0  0.60  0.45  0.90     4     0     4     0     8           1\n"
              "C Walls\n"
              "C       Height Width NArea  Azim  AbsE  AbsI EmissHShSchVShSchScSch1ScSch2ScSch3SHGFra\n"
              " 3  4 21  2.40  4.00  5.42     0  0.60  0.45  0.90     1     0     1     0     5\n"
              " 3  4 21  2.40  3.00  6.00    90  0.60  0.45  0.90     0     1     0     0     0\n");
    // Cards of openings begin with the code of their parent wall, 101 or 108, and show their
    // construction's opening only by their own code further on.
    EXPECT_EQ(second,
              "C \n"
              "C Windows\n"
              "C         WallCo                  Type   Open% WinCode WeStrip InseScn\n"
              " 3  4  3     101               Sliding       0     105      No      No\n"
              " 3  4  3     108                Awning       0     110      No      No\n"
              "C \n"
              "C Doors\n"
              "C         Wallbo   Open%  DoorCo WeStrip InseScn\n"
              " 3  4 22     101     100     106      No      No\n"
              "C \n"
              "C OpaqueLouvres\n"
              "C           Wallbo InseScn   Open%  LvCode\n"
              " 3  4 23 L     101      No      90     107\n"
              "C \n"
              "C Walls\n"
              "C         WallCo  GrosAr NetArea  OpenArOpenCntl                         ExCol                         InCol"
              " InsScrnWingWall  ExScrn\n"
              " 3  4 21     101    9.60    5.42    0.25     Yes                  Heritage Red                     Off White"
              "      No      No     Yes\n"
              " 3  4 21     108    7.20    6.00    0.00     Yes                 invalid color                 invalid color"
              "      No     Yes      No\n");
    EXPECT_TRUE(Deck().DataCheckMessages.empty());

    auto s = Engine();
    Read(*s, deck);
    const auto& h = s->shad;
    // Paths are numbered in the order of the cards, with windows counted apart: the door is 1, the
    // louvre 2 and the walls 3 and 4. The checks below index by these numbers, so a wrong count
    // ends the test.
    ASSERT_EQ(h.nwall, 4);  // door, louvre and the two walls
    ASSERT_EQ(h.nwin(4), 2);
    EXPECT_EQ(h.winHSSch1(4, 1), 2);
    EXPECT_EQ(h.winScSch3(4, 1), 6);
    EXPECT_EQ(h.winVShSch(4, 2), 2);
    EXPECT_EQ(h.nlouvre(4), 1);
    EXPECT_EQ(h.louvrePath(4, 1), 2);
    // The first wall is path 3, element 5 of the zone.
    EXPECT_FLOAT_EQ(h.wallHeight(3), 2.4f);
    EXPECT_FLOAT_EQ(h.wallWidth(3), 4.0f);
    EXPECT_FLOAT_EQ(s->bss.elarea(5, 4), 5.42f);
    EXPECT_EQ(s->bss.elcon(5, 4), 21);
    EXPECT_FLOAT_EQ(h.wallAzim(4), 90.0f);
    EXPECT_FLOAT_EQ(h.wallAbsE(3), 0.6f);
    EXPECT_FLOAT_EQ(s->bss.elabsi(5, 4), 0.45f);
    EXPECT_FLOAT_EQ(h.wallEmiss(3), 0.9f);
    EXPECT_EQ(h.wallHShSch(3), 1);
    EXPECT_EQ(h.wallScSch1(3), 1);
    EXPECT_EQ(h.wallScSch3(3), 5);
    EXPECT_EQ(h.wallVShSch(4), 1);
}

}  // namespace
