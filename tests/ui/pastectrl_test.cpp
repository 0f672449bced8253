/*
 * Checks the control that switches registered paste buttons off when there is nothing to paste.
 * The state psNothing disables them, both on registration and when it is set later; other states
 * leave them as they are, so enabling a button is up to its owner. The last test covers the single
 * program-wide instance.
 */
#include <QPushButton>

#include "common/pastectrl.h"
#include "uifixture.h"

using namespace zor;
using PasteCtrlTest = zortest::UiTest;

TEST_F(PasteCtrlTest, RegisteringTwiceKeepsOneAndStateNothingDisables) {
    TZorPasteCtrl ctrl;
    QPushButton paste;
    ctrl.RegisterPasteButton(&paste);
    ctrl.RegisterPasteButton(&paste);
    EXPECT_EQ(ctrl.Buttons(), std::vector<QAbstractButton*>{&paste});
    EXPECT_FALSE(paste.isEnabled());
}

TEST_F(PasteCtrlTest, OtherStatesLeaveTheButtonsAsTheyAre) {
    TZorPasteCtrl ctrl;
    QPushButton disabled, enabled;
    ctrl.RegisterPasteButton(&disabled);
    // Leaving psNothing does not enable the button that registration disabled.
    ctrl.SetState(TZorPasteCtrl::psCopied);
    EXPECT_FALSE(disabled.isEnabled());
    enabled.setEnabled(true);
    ctrl.RegisterPasteButton(&enabled);  // state 1: left alone
    EXPECT_TRUE(enabled.isEnabled());
    ctrl.SetState(TZorPasteCtrl::psPasted);
    EXPECT_TRUE(enabled.isEnabled());
    EXPECT_EQ(ctrl.State(), TZorPasteCtrl::psPasted);
    ctrl.SetState(TZorPasteCtrl::psNothing);
    EXPECT_FALSE(enabled.isEnabled());
}

TEST_F(PasteCtrlTest, UnregisteredAndDeletedButtonsAreNotTouched) {
    TZorPasteCtrl ctrl;
    QPushButton kept;
    auto* gone = new QPushButton;
    ctrl.SetState(TZorPasteCtrl::psCut);
    ctrl.RegisterPasteButton(&kept);
    ctrl.RegisterPasteButton(gone);
    // Removed while still enabled, so the later change to psNothing must not reach it.
    ctrl.UnregisterPasteButton(&kept);
    // Deleted without being unregistered: the control has to drop the pointer by itself, or
    // SetState would use a dead button.
    delete gone;
    ctrl.SetState(TZorPasteCtrl::psNothing);
    EXPECT_TRUE(kept.isEnabled());
    EXPECT_TRUE(ctrl.Buttons().empty());
}

TEST_F(PasteCtrlTest, OneProgramWidePasteControl) {
    CreatePasteCtrl();
    ASSERT_NE(PasteCtrl, nullptr);
    EXPECT_EQ(PasteCtrl->State(), TZorPasteCtrl::psNothing);
    FreePasteCtrl();
    EXPECT_EQ(PasteCtrl, nullptr);
}
