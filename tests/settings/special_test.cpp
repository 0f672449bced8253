// The ventilation-control and ceiling-fan dialogs over the special settings.
#include <gtest/gtest.h>

#include <functional>

#include "config/configuration.h"
#include "config/globals.h"
#include "platform/dialogrunner.h"
#include "platform/errors.h"
#include "settings/specialdlgs.h"
#include "uifixture.h"

using namespace zor;

namespace {

// Runs the two special-settings dialogs against one settings object, the way the menu commands do.
// The fixture's run hands the settings to a new dialog, loads them into its controls, lets a
// queued lambda play the user, and saves back only when the result is mrOk. Since the settings
// outlive each dialog, a test can check the stored values after a run or open a second dialog to
// see them loaded again. The last test bypasses run to reach the dialogs with no settings
// attached.
class SpecialDialogTest : public zortest::UiTest {
protected:
    // As the Advanced menu's commands run them: load, show, save only after OK.
    template <class Dialog>
    int run(std::function<void(Dialog&)> answer) {
        Dialog dialog;
        // Must come before LoadConfig, which throws InternalError while the dialog has no
        // settings.
        dialog.SetConfig(&settings);
        dialog.LoadConfig();
        // The lambda refers to this call's `answer`, so it has to be consumed by the RunDialog
        // below.
        dialogs.runner.answers.push_back([&](QDialog& d) { answer(static_cast<Dialog&>(d)); });
        const int result = RunDialog(dialog);
        if (result == mrOk) dialog.SaveConfig();
        return result;
    }
    using Ventilation = TfrmSpecialVentilationControlParametersDlg;
    using CeilingFans = TfrmSpecialCeilingFanControlDlg;

    // Shared by all runs within one test. GoogleTest builds a new fixture for each test, so values
    // stored here by one test do not reach the next.
    TSpecialConfig settings{"special.ini"};
    ScopedScriptedDialogs dialogs;
};

}  // namespace

TEST_F(SpecialDialogTest, DefaultsShowThreeHoursTwoAndAHalfDegreesNoAndCoolToCooling) {
    run<Ventilation>([](Ventilation& d) {
        EXPECT_EQ(d.spinOpeningStack->Text(), "3");
        EXPECT_EQ(d.spinCoolingLeeway->Text(), "2.5");
        EXPECT_TRUE(d.rbWriteFlowFileNo->isChecked());
        EXPECT_FALSE(d.rbWriteFlowFileYes->isChecked());
        d.btnCancel->click();
    });
    run<CeilingFans>([](CeilingFans& d) {
        EXPECT_TRUE(d.rbCoolToCooling->isChecked());
        EXPECT_FALSE(d.rbCeilingFanBenefit->isChecked());
        d.btnCancel->click();
    });
}

TEST_F(SpecialDialogTest, OpeningPeriodIsRoundedHalfToEven) {
    // The two ties decide the rule: rounding half up would turn 2.5 into 3, and cutting off the
    // fraction would turn 3.5 into 3. The neighbours 2.49 and 2.51 show that only an exact half
    // goes to the even number.
    const struct {
        const char* typed;
        int stored;
    } cases[] = {{"2.5", 2}, {"3.5", 4}, {"2.49", 2}, {"2.51", 3}, {"1", 1}, {"17", 17}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case starts from 3, not from what the case before stored. A dialog that saved
        // nothing would leave 3 and fail the cases expecting 2, 4, 1 or 17.
        settings.OpeningStick = 3;
        run<Ventilation>([&](Ventilation& d) {
            d.spinOpeningStack->SetText(QString::fromLatin1(c.typed));
            d.btnOk->click();
        });
        EXPECT_EQ(settings.OpeningStick, c.stored);
    }
}

TEST_F(SpecialDialogTest, OkStoresEveryVentilationSettingAndSetsDialogResult) {
    EXPECT_EQ(run<Ventilation>([](Ventilation& d) {
                  d.spinOpeningStack->SetText("6");
                  d.spinCoolingLeeway->SetText("1.5");
                  d.rbWriteFlowFileYes->setChecked(true);
                  d.btnOk->click();
              }),
              mrOk);
    EXPECT_EQ(Program().DialogResult, mrOk);
    // Safe to read only now: run calls SaveConfig after the dialog has closed, so inside the
    // lambda the settings still hold their old values.
    EXPECT_EQ(settings.OpeningStick, 6);
    EXPECT_DOUBLE_EQ(settings.CoolingLeeway, 1.5);
    EXPECT_TRUE(settings.WriteFlowFile);

    // Loaded back, the switch shows "Yes" alone.
    run<Ventilation>([](Ventilation& d) {
        EXPECT_TRUE(d.rbWriteFlowFileYes->isChecked());
        EXPECT_FALSE(d.rbWriteFlowFileNo->isChecked());
        EXPECT_EQ(d.spinOpeningStack->Text(), "6");
        d.btnCancel->click();
    });
}

TEST_F(SpecialDialogTest, ValuesTypedOutsideTheRangesAreStoredAtTheirLimits) {
    run<Ventilation>([](Ventilation& d) {
        // Out-of-range text is neither refused nor does it keep the dialog open; OK goes through
        // and the nearest limit is stored.
        d.spinOpeningStack->SetText("25000");
        d.spinCoolingLeeway->SetText("12");
        d.btnOk->click();
    });
    EXPECT_EQ(settings.OpeningStick, 10000);
    EXPECT_DOUBLE_EQ(settings.CoolingLeeway, 10.0);
}

TEST_F(SpecialDialogTest, ArrowsStepTheOpeningPeriodByWholeHoursWithinItsRange) {
    run<Ventilation>([](Ventilation& d) {
        // Starts from the loaded default of 3, so two steps up give 5. Ten down would reach -5 and
        // stop at the lower limit of 1.
        d.spinOpeningStack->stepBy(2);
        EXPECT_EQ(d.spinOpeningStack->Text(), "5");
        d.spinOpeningStack->stepBy(-10);
        EXPECT_EQ(d.spinOpeningStack->Text(), "1");
        d.btnCancel->click();
    });
}

TEST_F(SpecialDialogTest, CeilingFanBenefitStoresAddFanDeltaTFalseAndBack) {
    // The two buttons show one flag, with the fan benefit standing for false. The second run loads
    // that false, then picks the other button to bring true back, so both directions of load and
    // save are covered.
    run<CeilingFans>([](CeilingFans& d) {
        d.rbCeilingFanBenefit->setChecked(true);
        d.btnOk->click();
    });
    EXPECT_FALSE(settings.AddFanDeltaT);
    EXPECT_EQ(Program().DialogResult, mrOk);
    run<CeilingFans>([](CeilingFans& d) {
        EXPECT_TRUE(d.rbCeilingFanBenefit->isChecked());
        EXPECT_FALSE(d.rbCoolToCooling->isChecked());
        d.rbCoolToCooling->setChecked(true);
        d.btnOk->click();
    });
    EXPECT_TRUE(settings.AddFanDeltaT);
}

TEST_F(SpecialDialogTest, CancelLeavesTheSettings) {
    EXPECT_EQ(run<Ventilation>([](Ventilation& d) {
                  // Every control is changed before Cancel. Because run skips SaveConfig then, the
                  // checks at the end also prove that editing a control does not write to the
                  // settings directly.
                  d.spinOpeningStack->SetText("9");
                  d.spinCoolingLeeway->SetText("0.5");
                  d.rbWriteFlowFileYes->setChecked(true);
                  d.btnCancel->click();
              }),
              mrCancel);
    EXPECT_EQ(Program().DialogResult, mrCancel);
    run<CeilingFans>([](CeilingFans& d) {
        d.rbCeilingFanBenefit->setChecked(true);
        d.btnCancel->click();
    });
    EXPECT_EQ(settings.OpeningStick, 3);
    EXPECT_DOUBLE_EQ(settings.CoolingLeeway, 2.5);
    EXPECT_FALSE(settings.WriteFlowFile);
    EXPECT_TRUE(settings.AddFanDeltaT);
}

TEST_F(SpecialDialogTest, LoadingOrSavingWithoutSettingsIsAnInternalError) {
    // ADD_FAILURE records the failure without throwing, so a call that raises nothing is reported
    // and the remaining calls still run. An exception of another type is not caught here and fails
    // the whole test.
    auto expectError = [](const std::function<void()>& call, const std::string& message) {
        try {
            call();
            ADD_FAILURE() << "no error for " << message;
        } catch (const InternalError& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    };
    // Built directly, since run would call SetConfig. The expected messages name the class and its
    // LoadDetail or SaveDetail, although the calls go through LoadConfig and SaveConfig.
    Ventilation ventilation;
    CeilingFans fans;
    expectError([&] { ventilation.LoadConfig(); }, "TfrmSpecialVentilationControlParametersDlg.LoadDetail error");
    expectError([&] { ventilation.SaveConfig(); }, "TfrmSpecialVentilationControlParametersDlg.SaveDetail error");
    expectError([&] { fans.LoadConfig(); }, "TfrmSpecialCeilingFanControlDlg.LoadDetail error");
    expectError([&] { fans.SaveConfig(); }, "TfrmSpecialCeilingFanControlDlg.SaveDetail error");
}
