/*
 * Checks how a message number becomes the text a user sees: the entry is looked up in
 * LIB/ERRORS.TXT, its placeholders are filled, its bars become line breaks, and the user interface
 * shows the result. The fixture writes a small message file into a temporary folder and points the
 * program there, and two tests replace it with a damaged one. Where messages may be shown, a
 * recording interface keeps them and supplies the answers.
 */
#include "config/messages.h"

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "config/globals.h"
#include "tempdir.h"

using namespace zor;

class MessagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgram();
        // Has to follow the reset, which empties the folder names; the lookup finds the file
        // through them.
        InitializeFolders(dir.path());
        // Each oddity serves a test: an empty line, a tab in place of the space after a number, a
        // note behind a second tab, and 407 entered twice.
        dir.file("LIB/ERRORS.TXT",
                 "100 first\r\n\r\n407 The name is already in use.|Choose another name.\r\n"
                 "411\tReplace %s on the list?\tnote for translators\r\n412 Ten constructions already.\r\n"
                 "407 second entry is never reached\r\n413 Nothing to load.\r\n");
    }
    void TearDown() override { ResetProgram(); }
    zortest::TempDir dir;
};

TEST_F(MessagesTest, LookupTakesTheFirstEntryWithoutSeparatorOrNote) {
    ScopedRecordingUI ui;
    std::string text;
    EXPECT_TRUE(LookupErrorText(407, text));
    // The bar is still there, as the lookup leaves line breaks to a later step.
    EXPECT_EQ(text, "The name is already in use.|Choose another name.");
    EXPECT_TRUE(LookupErrorText(411, text));
    EXPECT_EQ(text, "Replace %s on the list?");
    EXPECT_TRUE(ui.ui.messages.empty());
}

TEST_F(MessagesTest, BarsBecomeLineBreaks) {
    EXPECT_EQ(BarsToLineBreaks("A|B"), "A\nB");
    EXPECT_EQ(BarsToLineBreaks("A||B|"), "A\n\nB\n");
    EXPECT_EQ(BarsToLineBreaks("plain"), "plain");
}

TEST_F(MessagesTest, MessageIsShownInTheRequestedKind) {
    ScopedRecordingUI ui;
    EXPECT_EQ(ErrorMessage(407, MsgDlgType::Warning, {""}), mrOk);
    // Queued after the first call, so this answer belongs to the confirmation; the warning has
    // only an OK button.
    ui.ui.answers.push_back(mrNo);
    EXPECT_EQ(ErrorMessage(411, MsgDlgType::Confirmation, {""}), mrNo);
    ASSERT_EQ(ui.ui.messages.size(), 2u);
    EXPECT_EQ(ui.ui.messages[0].message, "The name is already in use.\nChoose another name.");
    EXPECT_EQ(ui.ui.messages[0].type, MsgDlgType::Warning);
    EXPECT_EQ(ui.ui.messages[0].buttons, mbOK);
    // The empty argument replaces %s, which leaves the spaces on both sides of it.
    EXPECT_EQ(ui.ui.messages[1].message, "Replace  on the list?");
    EXPECT_EQ(ui.ui.messages[1].buttons, mbYesNo);
}

TEST_F(MessagesTest, MissingNumberShowsTheInternalErrorThenFails) {
    ScopedRecordingUI ui;
    try {
        ErrorMessage(999, MsgDlgType::Warning, {""});
        FAIL() << "no error";
    } catch (const ZorError& e) {
        EXPECT_STREQ(e.what(), "ErrorMessage: FinalStr is blank");
    }
    ASSERT_EQ(ui.ui.messages.size(), 1u);
    EXPECT_EQ(ui.ui.messages[0].message, "Internal Error\nMessage Number 999 not found");
    EXPECT_EQ(ui.ui.messages[0].type, MsgDlgType::Error);
}

TEST_F(MessagesTest, MissingFileOrLineWithoutNumberIsAnInputOutputError) {
    std::string text;
    dir.file("LIB/ERRORS.TXT", "407 ok\nnot a number\n412 later\n");
    EXPECT_TRUE(LookupErrorText(407, text));
    // The file is read from the top and only as far as needed: 407 is found before the bad line,
    // but 412 lies behind it.
    EXPECT_THROW(LookupErrorText(412, text), InOutError);
    std::filesystem::remove(dir.path() + "LIB/ERRORS.TXT");
    EXPECT_THROW(LookupErrorText(407, text), InOutError);
}

TEST(FormatMessage, PlaceholdersAreFilledInOrder) {
    EXPECT_EQ(FormatMessage("a %s b %s", {"1", "2"}), "a 1 b 2");
    // Indexes count from 0, so %1 takes y and %0 takes x.
    EXPECT_EQ(FormatMessage("%1:s %0:s", {"x", "y"}), "y x");
    EXPECT_EQ(FormatMessage("100%% sure", {}), "100% sure");
    EXPECT_THROW(FormatMessage("%s %s", {"only"}), ZorError);
}

// A placeholder index out of reach, also one too large for any integer, is a damaged message file
// reported with its line, never a library exception of the number conversion.
TEST_F(MessagesTest, PlaceholderIndexOutOfReachNamesTheLineOfTheMessageFile) {
    ScopedRecordingUI ui;
    // With one argument only index 0 can be filled; the second index has more digits than a 64-bit
    // integer can hold.
    for (const char* index : {"3", "99999999999999999999999999"}) {
        SCOPED_TRACE(index);
        dir.file("LIB/ERRORS.TXT", std::string("407 ok\n\n500 bad %") + index + ":s here\n");
        try {
            ErrorMessage(500, MsgDlgType::Warning, {"one"});
            FAIL() << "no error";
        } catch (const InOutError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("Invalid message file"), std::string::npos) << what;
            EXPECT_NE(what.find("ERRORS.TXT, line 3"), std::string::npos) << what;
        }
    }
    EXPECT_TRUE(ui.ui.messages.empty());
}
