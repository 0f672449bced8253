/*
 * Checks the dialogs that ask for a new name: what they refuse, what they filter while typing and
 * what they leave in the caller's variables. AskNewName and AskNewNameDV run the dialog through
 * the scripted runner, so the checks inside a queued answer run before the call returns and those
 * after it see the final result. Accepting and cancelling also show in the program-wide
 * DialogResult, and an accepted name sets DataChanged.
 */
#include <QClipboard>
#include <QTest>

#include "common/newname.h"
#include "config/globals.h"
#include "platform/dialogrunner.h"
#include "tempdir.h"
#include "uifixture.h"

using namespace zor;

// Works in a temporary folder with a one-line message file, so the text for number 407 comes from
// the test itself.
class NewNameTest : public zortest::UiTest {
protected:
    void SetUp() override {
        InitializeFolders(dir.path());
        // The message shown later has no leading number, a line break where the bar stands and
        // nothing in place of %s.
        dir.file("LIB/ERRORS.TXT", "407 That name is already in use.|Please enter another name.%s\r\n");
    }
    zortest::TempDir dir;
    ScopedRecordingUI ui;
    ScopedScriptedDialogs dialogs;
};

TEST_F(NewNameTest, EmptyNameIsRefusedAndTheDialogStaysOpen) {
    std::string name = "Zone 1";
    // The answer must end the dialog itself. An empty name only produces a warning, so Cancel is
    // clicked at the end.
    dialogs.runner.answers.push_back([this](QDialog& d) {
        auto& dialog = static_cast<TfrmNewName&>(d);
        EXPECT_EQ(dialog.txtNewName->text(), "Zone 1");
        dialog.txtNewName->clear();
        dialog.btnOk->click();
        EXPECT_TRUE(dialog.isVisible());
        ASSERT_EQ(ui.ui.messages.size(), 1u);
        EXPECT_EQ(ui.ui.messages[0].message, "Name is empty - please enter a unqiue name.");
        EXPECT_EQ(ui.ui.messages[0].type, MsgDlgType::Warning);
        EXPECT_EQ(ui.ui.messages[0].buttons, static_cast<MsgDlgButtons>(mbOK));
        dialog.btnCancel->click();
    });
    AskNewName(name, "Zone", {"Living"});
    // Cancelling empties the caller's name: the "Zone 1" passed in is not kept.
    EXPECT_EQ(name, "");
    EXPECT_EQ(Program().DialogResult, mrCancel);
    EXPECT_FALSE(Program().DataChanged);
    EXPECT_EQ(dialogs.runner.captions.front(), "Enter new name for Zone");
}

TEST_F(NewNameTest, NameDifferingOnlyInCaseGivesMessage407ThenANewNameIsTaken) {
    std::string name;
    dialogs.runner.answers.push_back([this](QDialog& d) {
        auto& dialog = static_cast<TfrmNewName&>(d);
        EXPECT_EQ(dialog.lbCurrentItems->count(), 2);
        // Names are compared without regard to case, so "LIVING" collides with the existing
        // "Living". The refusal must not mark the data as changed; that happens only when "Living
        // 2" is accepted.
        dialog.txtNewName->setText("LIVING");
        dialog.btnOk->click();
        EXPECT_TRUE(dialog.isVisible());
        ASSERT_EQ(ui.ui.messages.size(), 1u);
        EXPECT_EQ(ui.ui.messages[0].message, "That name is already in use.\nPlease enter another name.");
        EXPECT_EQ(ui.ui.messages[0].type, MsgDlgType::Warning);
        EXPECT_FALSE(Program().DataChanged);
        dialog.txtNewName->setText("Living 2");
        dialog.btnOk->click();
    });
    AskNewName(name, "Zone", {"Living", "Bed"});
    EXPECT_EQ(name, "Living 2");
    EXPECT_EQ(Program().DialogResult, mrOk);
    EXPECT_TRUE(Program().DataChanged);
}

TEST_F(NewNameTest, MissingMessageFileKeepsTheDialogOpenWithAnError) {
    // The duplicate "bed" is still refused without the file, but the lookup of its message fails,
    // so an error appears in place of the warning.
    std::filesystem::remove(dir.path() + "LIB/ERRORS.TXT");
    std::string name;
    dialogs.runner.answers.push_back([this](QDialog& d) {
        auto& dialog = static_cast<TfrmNewName&>(d);
        dialog.txtNewName->setText("bed");
        dialog.btnOk->click();
        EXPECT_TRUE(dialog.isVisible());
        ASSERT_FALSE(ui.ui.messages.empty());
        EXPECT_EQ(ui.ui.messages.back().type, MsgDlgType::Error);
        dialog.btnCancel->click();
    });
    AskNewName(name, "Zone", {"Bed"});
    EXPECT_EQ(name, "");
}

TEST_F(NewNameTest, VariationNameRefusesLongNamesReservedCharactersButNotPastedText) {
    TfrmNewNameDV dialog;
    dialog.show();
    QLineEdit* edit = dialog.txtNewName;
    // 23 characters is the limit. Once it is reached the filter refuses further typing and also
    // Backspace, so the length stays at 23.
    QTest::keyClicks(edit, "abcdefghijklmnopqrstuvw");
    ASSERT_EQ(edit->text().size(), 23);
    QTest::keyClick(edit, Qt::Key_X);
    EXPECT_EQ(edit->text().size(), 23);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text().size(), 23);
    QTest::keyClick(edit, Qt::Key_Home);
    // Delete still works at the limit and brings the text down to 22, after which Backspace is
    // accepted again.
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(edit->text(), "bcdefghijklmnopqrstuvw");
    QTest::keyClick(edit, Qt::Key_Backspace);  // at the start, but taken: 22 characters
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), "bcdefghijklmnopqrstuv");

    edit->clear();
    // The five characters : * ? | and the double quote are dropped one by one as they are typed,
    // and the letters between them stay.
    QTest::keyClicks(edit, "a:b*c?d|e\"f");
    EXPECT_EQ(edit->text(), "abcdef");

    QGuiApplication::clipboard()->setText("g:h/12345678901234567890");
    // Pasting passes by both the character filter and the length limit: 6 characters already there
    // plus 24 from the clipboard give 30.
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "abcdefg:h/12345678901234567890");
}

TEST_F(NewNameTest, PlainNewNameHasNoFilter) {
    TfrmNewName dialog;
    dialog.show();
    QTest::keyClicks(dialog.txtNewName, "a:b/c with more than twenty-three characters");
    EXPECT_EQ(dialog.txtNewName->text(), "a:b/c with more than twenty-three characters");
}

TEST_F(NewNameTest, VariationCopyIndexThroughTheDropDownList) {
    struct Case {
        int copyIndex;
        bool showCopyOf;
        int expected;
    };
    // The list starts with "(none)", so an incoming index is one lower than its row: -1 selects
    // row 0 and 1 selects row 2. The value handed back is the row, not the incoming index, so it
    // comes out one higher even when the list is hidden (0 gives 1).
    for (const Case c : {Case{-1, true, 0}, Case{1, true, 2}, Case{0, false, 1}}) {
        std::string name = "Option";
        int copyIndex = c.copyIndex;
        dialogs.runner.answers.push_back([c](QDialog& d) {
            auto& dialog = static_cast<TfrmNewNameDV&>(d);
            EXPECT_EQ(dialog.cboCopyOfNames->isVisible(), c.showCopyOf);
            EXPECT_EQ(dialog.lblCopyOf->isVisible(), c.showCopyOf);
            EXPECT_EQ(dialog.cboCopyOfNames->itemText(0), "(none)");
            dialog.btnOk->click();
        });
        AskNewNameDV(name, copyIndex, "Design Variation", c.showCopyOf, {"Base", "Option A"});
        EXPECT_EQ(name, "Option");
        EXPECT_EQ(copyIndex, c.expected) << "copy index " << c.copyIndex;
        EXPECT_EQ(Program().DialogResult, mrOk);
    }
}

TEST_F(NewNameTest, VariationCancelEmptiesTheNameAndTheCopyIndex) {
    std::string name = "Option";
    int copyIndex = 1;
    dialogs.runner.answers.push_back([](QDialog& d) { static_cast<TfrmNewNameDV&>(d).btnCancel->click(); });
    AskNewNameDV(name, copyIndex, "Design Variation", true, {"Base", "Option A"});
    EXPECT_EQ(name, "");
    // Cancel gives -1, which differs from the 0 returned when "(none)" is accepted.
    EXPECT_EQ(copyIndex, -1);
    EXPECT_EQ(Program().DialogResult, mrCancel);
}
