// Glazing cards of windows, skylights and roof windows, and the old-library refusals.
#include "glazingfixture.h"

using namespace zor;
using namespace zortest;

namespace {

// Five empty layer slots of seven columns each.
const std::string Blanks5(35, ' ');

// Make gives a construction with known values, and a test changes only what its card depends on
// before Write sends it to a freshly opened deck and returns the text.
class GlazedCards : public GlazingTest {
protected:
    std::unique_ptr<TCnsGlazed> Make(TConstructionType type, const std::string& code, int engineNumber) {
        auto g = Glazed(type, code, "Generic_1.0.0.0.0.0.WIN");
        g->boName = "Win A";
        g->boCode = 50;
        g->coAreaInUse = 2.5f;
        // This number appears on both the name card and the construction card, right-justified in
        // three columns.
        g->EngineNumber[ucExternal] = engineNumber;
        g->GlassFileNumber = 1;
        g->gcSystemUValue = 2.9f;
        g->gcSystemSHGC = 0.55f;
        return g;
    }
    std::string Write(TCnsGlazed& g, const std::string& label) {
        // The label must be set before the write, since it goes in front of the name on the 2N
        // card.
        OpenDeck().ConstructionCardLabel = label;
        g.WriteConstructionData(false);
        return Deck();
    }
};

TEST_F(GlazedCards, PlainWindowCard) {
    auto g = Make(ctWindow, "GEN-W-DC-12", 1);
    EXPECT_EQ(Write(*g, "WINDOW: "),
              " 2N  1WINDOW: Win A  Area:    2.5\n"
              "C                                             File     System FrameU FrameF FrameA\n"
              " 2  1   " + Blanks5 + "      1GEN-W-DC-12   2.50   0.20   0.50\n");
    EXPECT_TRUE(Program().DataCheckMessages.empty());
}

// With NFRCGlazing set, the first two frame figures have three decimals and the third keeps two.
// The second deck repeats the name card and carries the system values from Make, 2.9 and 0.55,
// under the same number 7.
TEST_F(GlazedCards, NfrcWindowCardAndItsSecondDeck) {
    Program().NFRCGlazing = true;
    Program().Scratch2Enabled = true;
    auto g = Make(ctWindow, "GEN-W-DC-12", 7);
    g->gcVisionFraction1 = 0.05f;
    g->coNumLayers = 1;  // a listed layer keeps its seven columns, four blank ones follow
    // Material 26 and thickness 6 print as " 26   6"; the 28 blanks after it are the four unused
    // slots.
    g->LayerMaterial(1) = 26;
    g->LayerThickness(1) = 6;
    OpenDeck().ConstructionCardLabel = "WINDOW: ";
    g->WriteConstructionData(false);
    const std::string second = Deck("SCRATCH2");
    EXPECT_EQ(Deck(), " 2N  7WINDOW: Win A  Area:    2.5\n"
                      "C                                             File     System FrameU FrameF FrameA\n"
                      " 2  7    26   6" + std::string(28, ' ') + "      1GEN-W-DC-12  2.400  0.150   0.50\n");
    EXPECT_EQ(second, " 2N  7WINDOW: Win A  Area:    2.5\n"
                      "C        SystemU SysSHGC\n"
                      " 2  7      2.900   0.550\n");
}

TEST_F(GlazedCards, SkylightCard) {
    auto g = Make(ctSkylight, "GEN-S-SC-04", 11);
    g->gcSkyShaftType = stCnsRectangularShaft;
    g->gcWinFrameUValue = 5.0f;
    // The fraction is set in percent and written as a share: 10 becomes 0.10.
    g->gcWinFrameFract = 10;
    g->GlassFileNumber = 2;
    Program().Scratch2Enabled = true;
    EXPECT_EQ(Write(*g, "SKYLIGHT: "),
              " 2N 11SKYLIGHT: Win A  Area:    2.5\n"
              "C                                             Type   File     System FrameU FrameF\n"
              " 2 11   " + Blanks5 + "      1      2GEN-S-SC-04  5.000   0.10\n");
    EXPECT_EQ(Deck("SCRATCH2"), "");  // skylights have no second-deck card
}

// The roof window card has the skylight's Type column before the file number and the window's
// three frame figures after the code.
TEST_F(GlazedCards, RoofWindowCard) {
    auto g = Make(ctRoofWindow, "GEN-R-DC-12", 16);
    g->GlassFileNumber = 3;
    EXPECT_EQ(Write(*g, "ROOF WINDOW: "),
              " 2N 16ROOF WINDOW: Win A  Area:    2.5\n"
              "C                                             Type   File              System FrameU FrameF FrameA\n"
              " 2 16   " + Blanks5 + "      3      3GEN-R-DC-12   2.50   0.20   0.50\n");
}

TEST_F(GlazedCards, EmptyCodeEndsTheCardAfterTheLayers) {
    auto g = Make(ctWindow, "", 1);
    const std::string deck = Write(*g, "WINDOW: ");
    // The line end straight after the blank layers shows that neither the file number nor the
    // frame figures were written, and the empty message list that this is not reported as an
    // error.
    EXPECT_NE(deck.find(" 2  1   " + Blanks5 + "\n"), std::string::npos);
    EXPECT_TRUE(Program().DataCheckMessages.empty());
}

// Each case is either written whole with no message, or cut after its layers with one data check
// line and one error box. For the window code ABCDEFGHI, boCode 3 is refused and 10 accepted, with
// or without NFRC for the 3. The code GEN-W-DC-12 with a frame value of 0.5 is refused only while
// NFRC is off.
TEST_F(GlazedCards, OldLibraryConstructions) {
    struct Case {
        TConstructionType type;
        std::string code;
        int boCode;
        float frameValue;  // gcVisionFraction4
        bool nfrc;
        std::string line;  // empty: the card is written whole
        std::string boxStart;
    };
    // The box texts differ on purpose: "re-select" and "reselect" show which of the two window
    // checks stopped the card, though both add the same data check line.
    const std::vector<Case> cases = {
        {ctWindow, "ABCDEFGHI", 3, 2.5f, false, "Windows from old window libraries used.",
         "You are using windows from old window libraries. Please re-select"},
        {ctWindow, "ABCDEFGHI", 10, 2.5f, false, "", ""},
        {ctWindow, "ABCDEFGHI", 3, 2.5f, true, "Windows from old window libraries used.",
         "You are using windows from old window libraries. Please re-select"},
        {ctWindow, "GEN-W-DC-12", 10, 0.5f, false, "Windows from old window libraries used.",
         "You are using windows from old window libraries. Please reselect"},
        {ctWindow, "GEN-W-DC-12", 10, 0.5f, true, "", ""},
        {ctSkylight, "ABCDEFGHI", 10, 2.5f, false, "Skylights from old skylight libraries used.",
         "You are using skylights from old skylight libraries."},
        {ctRoofWindow, "ABCDEFGHI", 2, 2.5f, false, "Roof windows from old roof window libraries used.",
         "You are using roof windows from old roof window libraries."},
        {ctRoofWindow, "GEN-R-DC-12", 10, 0.5f, false, "Windows from old roof window libraries used.",
         "You are using roof windows from old window libraries."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code + " " + std::to_string(c.boCode) + " type " + std::to_string(c.type));
        // The message list outlives one pass of the loop, so it is emptied for the count of one
        // below to hold.
        Program().DataCheckMessages.clear();
        Program().NFRCGlazing = c.nfrc;
        ScopedRecordingUI ui;
        auto g = Make(c.type, c.code, 1);
        // Make has set 50, so the case's code has to be put in afterwards.
        g->boCode = c.boCode;
        g->gcVisionFraction4 = c.frameValue;
        const std::string deck = Write(*g, "WINDOW: ");
        const std::string layers = " 2  1   " + Blanks5;
        // Takes the text from the last construction card to the end of the deck, so the name card
        // and its fixed label do not matter. If no such card was written, substr throws and the
        // test fails.
        const std::string last = deck.substr(deck.rfind(" 2  1   "));
        if (c.line.empty()) {
            // The extra one is the line end: a longer text means that fields follow the layers.
            EXPECT_GT(last.size(), layers.size() + 1);
            EXPECT_TRUE(Program().DataCheckMessages.empty());
            EXPECT_TRUE(ui.ui.messages.empty());
        } else {
            EXPECT_EQ(last, layers + "\n");
            ASSERT_EQ(Program().DataCheckMessages.size(), 1u);
            EXPECT_EQ(Program().DataCheckMessages[0], c.line);
            ASSERT_EQ(ui.ui.messages.size(), 1u);
            // An rfind from position 0 that returns 0 is a prefix test, so the rest of the box
            // text is left open.
            EXPECT_EQ(ui.ui.messages[0].message.rfind(c.boxStart, 0), 0u) << ui.ui.messages[0].message;
            EXPECT_EQ(ui.ui.messages[0].type, MsgDlgType::Error);
        }
    }
}

}  // namespace
