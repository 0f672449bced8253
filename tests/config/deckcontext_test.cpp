/*
 * Checks the life of the program-wide card deck: once installed it is what Deck() returns,
 * finishing it completes its files, and each way of abandoning it tried here removes them. The
 * installed deck outlives a test, so the fixture resets the program on both sides and gives every
 * test its own temporary folder. Failures are provoked with a full device, a missing folder and a
 * value too wide for its field.
 */
#include "config/deckcontext.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "config/deckfields.h"
#include "config/globals.h"
#include "platform/errors.h"
#include "tempdir.h"

using namespace zor;
using zortest::TempDir;

namespace {

class DeckContextTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProgram(); }
    void TearDown() override { ResetProgram(); }
    TempDir folder;
};

// The message of the InOutError that Run raises; empty when none.
template <typename F>
std::string InOutMessage(F&& Run) {
    try {
        Run();
    } catch (const InOutError& e) {
        return e.what();
    }
    return {};
}

TEST_F(DeckContextTest, CardsGoToTheInstalledDeckAndItsSecondDeck) {
    InstallDeck(DeckContext::ToFiles(folder.path() + "scratch", folder.path() + "SCRATCH2"));
    WriteDeckLine(Deck().Out(), "C first");
    WriteDeckLine(Deck().Out2(), "C second");
    FinishDeck();
    EXPECT_EQ(CurrentDeck(), nullptr);
    // Read back only after FinishDeck, as written cards may sit in the stream's buffer until the
    // file is closed.
    std::ifstream a(folder.path() + "scratch"), b(folder.path() + "SCRATCH2");
    std::string la, lb;
    std::getline(a, la);
    std::getline(b, lb);
    EXPECT_EQ(la, "C first");
    EXPECT_EQ(lb, "C second");

    DeckContext& memory = InstallDeck(DeckContext::InMemory(false));
    WriteDeckLine(Deck().Out(), "C in memory");
    EXPECT_EQ(memory.Text(), "C in memory\n");
    EXPECT_THROW(memory.Out2(), InternalError);  // no second deck was asked for
    memory.Close();
    EXPECT_THROW(memory.Out(), InternalError);   // nothing is written after the end
}

TEST_F(DeckContextTest, WithoutAnInstalledDeckCardWritingIsAnInternalError) {
    EXPECT_EQ(CurrentDeck(), nullptr);
    EXPECT_THROW(Deck(), InternalError);
}

TEST_F(DeckContextTest, AWriteThatFailsIsAnErrorNamingTheFile) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no always-full device";
    DeckContext& deck = InstallDeck(DeckContext::ToFiles("/dev/full"));
    // Over 120,000 characters, more than a stream usually buffers, so the device can refuse data
    // already in this loop. The error must still wait for FinishDeck, since nothing here catches
    // one.
    for (int i = 0; i < 2000; ++i) WriteDeckLine(deck.Out(), std::string(60, 'x'));
    const std::string message = InOutMessage([] { FinishDeck(); });
    EXPECT_NE(message.find("/dev/full"), std::string::npos) << message;
    EXPECT_TRUE(std::filesystem::exists("/dev/full"));  // a device is never removed
}

TEST_F(DeckContextTest, ADeckThatCannotBeCreatedNamesItsFileAndLeavesNoPartialDeck) {
    // The subfolder is never created, so the second path cannot be opened while the first one can.
    const std::string gone = folder.path() + "gone/SCRATCH2";
    const std::string message =
        InOutMessage([&] { DeckContext::ToFiles(folder.path() + "scratch", gone); });
    EXPECT_NE(message.find(gone), std::string::npos) << message;
    // The first deck had been created; it does not survive its partner's failure.
    EXPECT_FALSE(std::filesystem::exists(folder.path() + "scratch"));
}

TEST_F(DeckContextTest, AnAbandonedDeckLeavesNoFileBehind) {
    const std::string name = folder.path() + "scratch";
    struct Case {
        const char* how;
        // A plain function pointer takes no captures, so the first case gets the file name from
        // the installed deck instead of from the local name.
        void (*end)();
    };
    const Case cases[] = {
        {"left by an exception", [] {
             try {
                 // The argument is evaluated while the outer deck is still installed, so the scope
                 // writes to the same file; unwinding from the throw must then remove it.
                 ScopedDeck scope(DeckContext::ToFiles(Deck().FileName()));
                 WriteDeckLine(scope->Out(), "C the half that was written");
                 throw ZorError("a card could not be written");
             } catch (const ZorError&) {
             }
         }},
        {"abandoned", [] { AbandonDeck(); }},
        {"program reset", [] { ResetProgram(); }},
        {"replaced", [] { InstallDeck(DeckContext::InMemory()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        InstallDeck(DeckContext::ToFiles(name));
        WriteDeckLine(Deck().Out(), "C half a deck");
        c.end();
        EXPECT_FALSE(std::filesystem::exists(name));
    }
}

TEST_F(DeckContextTest, FieldsTooWideAreErrorsOfTheDeckBeingWritten) {
    DeckContext& deck = InstallDeck(DeckContext::InMemory());
    // 12345 needs five columns and gets three, so the field is filled with three asterisks and the
    // message goes to the deck's own list, not the program's.
    deck.Out() << DeckCard("Zone card 3").Int(12345, 3).Line();
    ASSERT_EQ(deck.DataCheckMessages.size(), 1u);
    EXPECT_EQ(deck.DataCheckMessages[0], "Zone card 3: the value 12345 does not fit in 3 columns");
    EXPECT_TRUE(Program().DataCheckMessages.empty());
    EXPECT_EQ(deck.Text(), "***");
}

}  // namespace
