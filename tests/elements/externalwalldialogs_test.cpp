// The external screens and wing-wall dialogs through their widgets, answered by the scripted
// dialog runner: the checks that keep a dialog open, and what they show and write of their holders.
#include <gtest/gtest.h>

#include <QTest>

#include "building/externalscreen.h"
#include "building/wingwall.h"
#include "common/blockingfactors.h"
#include "elements/externalscreensdlg.h"
#include "elements/wingwalldlg.h"
#include "platform/dialogrunner.h"
#include "uifixture.h"
#include "wallcontent.h"

using namespace zor;
using zortest::TypeInto;

namespace {

// Runs the screens and wing-wall dialogs without a wall detail around them, with holders supplied
// by hand where a test needs them. Run queues one answer and starts the dialog; the answer plays
// the user while the dialog is up, and the result comes back once it has closed. Where OK is
// refused, the answer presses Cancel, so the dialog still ends with a result that differs from OK.
// Tests with holders call the Load method before the fields are read and the Save method after
// editing, converting metres to millimetres and back.
class ExternalWallDialogsTest : public zortest::UiTest {
protected:
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& m : recording.ui.messages) texts.push_back(m.message);
        return texts;
    }
    // Runs the dialog through the runner with one scripted answer.
    template <class Dialog>
    int Run(Dialog& dialog, std::function<void(Dialog&)> answer) {
        // The callers' lambdas may capture locals by reference, because RunDialog uses the answer
        // before Run returns. The answer joins the end of the queue, so the queue must be empty
        // for this dialog to be the one that gets it.
        dialogs.runner.answers.push_back([answer](QDialog& d) { answer(static_cast<Dialog&>(d)); });
        return RunDialog(dialog);
    }

    ScopedRecordingUI recording;
    ScopedScriptedDialogs dialogs;
};

// Text to type for one screen in millimetres, height before width; a case lists three of these in
// screen order.
struct Sizes {
    QString height, width;
};

}  // namespace

// Two rules are tried: a screen has both sizes or neither, and the filled screens start at 1
// without a gap. The first two cases break the first rule, the next two the second, and the last
// two pass.
TEST_F(ExternalWallDialogsTest, ScreensMustBeWholeAndInOrderBeforeOk) {
    const std::string pair = "Please specify both Width and Height for a Screen";
    const std::string order = "Please insert Screen information in order (1 -> 2 -> 3)";
    struct Case {
        const char* what;
        std::array<Sizes, 3> screens;
        std::string message;  // empty: the dialog closes with OK
    } cases[] = {
        {"a height without a width", {{{"2000", "0"}, {"0", "0"}, {"0", "0"}}}, pair},
        {"a width without a height", {{{"1500", "900"}, {"0", "700"}, {"0", "0"}}}, pair},
        {"screens 1 and 3", {{{"1500", "900"}, {"0", "0"}, {"1200", "600"}}}, order},
        {"screen 2 alone", {{{"0", "0"}, {"1500", "900"}, {"0", "0"}}}, order},
        {"all three empty", {{{"0", "0"}, {"0", "0"}, {"0", "0"}}}, ""},
        {"screens 1 and 2", {{{"1500", "900"}, {"1200", "600"}, {"0", "0"}}}, ""},
    };
    for (const auto& c : cases) {
        // The cases share one fixture, so the messages of the case before are dropped; the exact
        // comparison below would otherwise see both.
        recording.ui.messages.clear();
        TfrmElmExternalScreensDlg dialog;
        bool stayedOpen = false;
        const int result = Run<TfrmElmExternalScreensDlg>(dialog, [&](TfrmElmExternalScreensDlg& d) {
            for (int i = 0; i < 3; ++i) {
                TypeInto(d.frmScreens[i]->spnHeight, c.screens[i].height);
                TypeInto(d.frmScreens[i]->spnWidth, c.screens[i].width);
            }
            d.btnOk->click();
            // Visibility right after the click tells the outcomes apart: an accepted OK has hidden
            // the dialog by now, a refused one leaves it up with a message recorded.
            stayedOpen = d.isVisible();
            if (stayedOpen) {
                EXPECT_EQ(d.frmScreens[0]->spnHeight->Text(), c.screens[0].height) << "the user's values stay";
                d.btnCancel->click();
            }
        });
        if (c.message.empty()) {
            EXPECT_FALSE(stayedOpen) << c.what;
            EXPECT_EQ(result, mrOk) << c.what;
            EXPECT_TRUE(Messages().empty()) << c.what;
        } else {
            EXPECT_TRUE(stayedOpen) << c.what;
            EXPECT_EQ(result, mrCancel) << c.what;
            ASSERT_EQ(Messages(), std::vector<std::string>{c.message}) << c.what;
            EXPECT_EQ(recording.ui.messages[0].buttons, MsgDlgButtons{mbCancel});
        }
        // The label picks out the one case where AllEmpty must be true, so changing its text means
        // changing it here as well. The std::string makes this compare characters; two plain char
        // pointers would compare addresses.
        EXPECT_EQ(dialog.AllEmpty, std::string(c.what) == "all three empty") << c.what;
    }
}

TEST_F(ExternalWallDialogsTest, EnterInAScreenClosesOnlyWhenTheScreensPass) {
    TfrmElmExternalScreensDlg dialog;
    bool stayedOpen = false;
    const int result = Run<TfrmElmExternalScreensDlg>(dialog, [&](TfrmElmExternalScreensDlg& d) {
        TSpinField* height = d.frmScreens[0]->spnHeight;
        TypeInto(height, QStringLiteral("2000"));
        // The first Return meets a height of 2000 with no width and is refused; the second comes
        // after the width of 1000 and closes the dialog.
        QTest::keyClick(height, Qt::Key_Return);
        stayedOpen = d.isVisible();
        TypeInto(d.frmScreens[0]->spnWidth, QStringLiteral("1000"));
        QTest::keyClick(d.frmScreens[0]->spnWidth, Qt::Key_Return);
    });
    EXPECT_TRUE(stayedOpen);
    // Exactly one message for two Returns, so the second must pass without any.
    EXPECT_EQ(Messages(), std::vector<std::string>{"Please specify both Width and Height for a Screen"});
    EXPECT_EQ(result, mrOk);
    EXPECT_FALSE(dialog.AllEmpty);
}

TEST_F(ExternalWallDialogsTest, ScreenOffsetsMayBeNegativeSizesMayNot) {
    // This dialog is never run: typing reaches its fields without the runner, so no answer is
    // queued.
    TfrmElmExternalScreensDlg dialog;
    TfrmElmExternalScreen& screen = *dialog.frmScreens[0];
    TypeInto(screen.spnHorizontalOffset, QStringLiteral("-500"));
    EXPECT_EQ(screen.spnHorizontalOffset->Text(), QStringLiteral("-500"));
    TypeInto(screen.spnHeight, QStringLiteral("-1"));
    EXPECT_EQ(screen.spnHeight->Text(), QStringLiteral("1")) << "the minus sign does not reach a height";
}

TEST_F(ExternalWallDialogsTest, ScreenFramesShowAndWriteTheirHoldersInMillimetres) {
    // The array owns the holders while the frames get bare pointers, so it is declared before the
    // dialog and outlives it.
    std::array<std::unique_ptr<TExternalScreen>, 3> holders;
    for (auto& h : holders) h = TExternalScreen::make(nullptr, true);
    holders[0]->esHeight = 1.8f;
    holders[0]->esWidth = 2.45f;
    holders[0]->esDistance = 0.6f;
    holders[0]->esOffsetH = -0.5f;
    holders[0]->esOffsetV = 0.3f;
    holders[0]->setBlockingFactors(7, 40);

    TfrmElmExternalScreensDlg dialog;
    // The frames need their holders before LoadScreens, which fills the fields from them.
    for (int i = 0; i < 3; ++i) dialog.frmScreens[i]->Screen = holders[i].get();
    dialog.LoadScreens();
    TfrmElmExternalScreen& first = *dialog.frmScreens[0];
    EXPECT_EQ(first.spnHeight->Text(), QStringLiteral("1800"));
    EXPECT_EQ(first.spnWidth->Text(), QStringLiteral("2450"));
    EXPECT_EQ(first.spnHorizontalOffset->Text(), QStringLiteral("-500"));
    EXPECT_EQ(first.frmFactors->GetFactor(7), 40);
    // Month 1 was never set on this holder, so 100 is the factor a new screen starts with.
    EXPECT_EQ(first.frmFactors->GetFactor(1), 100);
    EXPECT_EQ(dialog.frmScreens[1]->spnHeight->Text(), QStringLiteral("0"));

    const int result = Run<TfrmElmExternalScreensDlg>(dialog, [](TfrmElmExternalScreensDlg& d) {
        TypeInto(d.frmScreens[1]->spnHeight, QStringLiteral("1200"));
        TypeInto(d.frmScreens[1]->spnWidth, QStringLiteral("3000"));
        d.frmScreens[1]->frmFactors->SetFactor(1, 25);
        d.frmScreens[1]->frmFactors->btnCopyJan->click();
        // Enter in a size closes the dialog once the screens pass.
        d.frmScreens[1]->spnWidth->setFocus();
        // The key goes to the widget that really has the focus, as it would from a keyboard, and
        // not to a field named by the test.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    ASSERT_EQ(result, mrOk);
    // The test saves after mrOk as the dialog's caller. The typed 1200 becomes 1.2 m, and the 25
    // of month 1 is found in all twelve months.
    dialog.SaveScreens();
    EXPECT_FLOAT_EQ(holders[1]->esHeight, 1.2f);
    EXPECT_FLOAT_EQ(holders[1]->esWidth, 3.0f);
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(holders[1]->getBlockingFactors(m), 25) << m;
    // Screen 1 was not edited in the dialog, so its values must come through the conversion both
    // ways unchanged: -0.5 to -500 and back to -0.5.
    EXPECT_FLOAT_EQ(holders[0]->esOffsetH, -0.5f);
    EXPECT_EQ(holders[0]->getBlockingFactors(7), 40);
}

// The box depends on both projections being non-zero. With 600 and 0 it stays free, with 600 and
// 800 it is ticked and locked, and with 0 and 800 it is free again, so the user may then untick
// it.
TEST_F(ExternalWallDialogsTest, TwoProjectionsLockTheCourtyardBoxTicked) {
    TfrmElmWingWallDlg dialog;
    QCheckBox* courtyard = dialog.cbxWallInCourtyard;
    EXPECT_TRUE(courtyard->isEnabled());
    TypeInto(dialog.spnProjectionLeft, QStringLiteral("600"));
    EXPECT_TRUE(courtyard->isEnabled()) << "one projection is no courtyard";
    TypeInto(dialog.spnProjectionRight, QStringLiteral("800"));
    EXPECT_TRUE(courtyard->isChecked());
    EXPECT_FALSE(courtyard->isEnabled());
    TypeInto(dialog.spnProjectionLeft, QStringLiteral("0"));
    EXPECT_TRUE(courtyard->isEnabled());
    EXPECT_TRUE(courtyard->isChecked()) << "the tick is kept";
}

TEST_F(ExternalWallDialogsTest, EmptyWingWallFieldsAreNamedInOneMessage) {
    struct Case {
        std::vector<int> emptied;  // 0 left projection, 1 left offset, 2 right projection, 3 right offset
        std::string message;
    } cases[] = {
        {{3}, "Right Offset must contain a value\n"},
        {{0, 2}, "Left Projection must contain a value\nRight Projection must contain a value\n"},
        {{}, ""},
    };
    for (const auto& c : cases) {
        recording.ui.messages.clear();
        TfrmElmWingWallDlg dialog;
        // The order must match the numbers used in emptied: index 3 is the right offset.
        TSpinField* fields[] = {dialog.spnProjectionLeft, dialog.spnOffsetLeft, dialog.spnProjectionRight,
                                dialog.spnOffsetRight};
        bool stayedOpen = false;
        const int result = Run<TfrmElmWingWallDlg>(dialog, [&](TfrmElmWingWallDlg& d) {
            for (int i : c.emptied) {
                // Backspace over the selected text leaves the field with no text at all, which is
                // what OK objects to; a typed 0 counts as a value.
                fields[i]->setFocus();
                fields[i]->selectAll();
                QTest::keyClick(fields[i], Qt::Key_Backspace);
            }
            d.btnOk->click();
            stayedOpen = d.isVisible();
            if (stayedOpen) d.btnCancel->click();
        });
        if (c.message.empty()) {
            EXPECT_EQ(result, mrOk);
            EXPECT_TRUE(Messages().empty());
        } else {
            EXPECT_TRUE(stayedOpen);
            // One message holds a line for each empty field, in field order and each ending in a
            // line break, so two empty fields still give a vector of one.
            EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        }
    }
}

TEST_F(ExternalWallDialogsTest, WingWallHoldersShowInMillimetresAndUnsetAsZero) {
    auto left = TWingWall::make(nullptr, true);
    auto right = TWingWall::make(nullptr, true);
    left->wwProjection = 0.6f;
    left->wwOffset = 0.25f;
    // Here -999 marks a value as not set; shown as a length it would be nonsense, so the field
    // must read 0.
    right->wwProjection = -999;
    right->wwOffset = -999;
    TfrmElmWingWallDlg dialog;
    dialog.Left = left.get();
    dialog.Right = right.get();
    dialog.LoadWingWalls();
    EXPECT_EQ(dialog.spnProjectionLeft->Text(), QStringLiteral("600"));
    EXPECT_EQ(dialog.spnOffsetLeft->Text(), QStringLiteral("250"));
    EXPECT_EQ(dialog.spnProjectionRight->Text(), QStringLiteral("0"));
    TypeInto(dialog.spnProjectionRight, QStringLiteral("900"));
    dialog.SaveWingWalls();
    EXPECT_FLOAT_EQ(right->wwProjection, 0.9f);
    // Saving writes what the field holds, so the untouched right offset becomes 0.0 and does not
    // go back to -999.
    EXPECT_FLOAT_EQ(right->wwOffset, 0.0f);
    EXPECT_FLOAT_EQ(left->wwOffset, 0.25f);
}
