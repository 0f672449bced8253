// The five Advanced dialogs over the settings of a project.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "building/designvariation.h"
#include "building/project.h"
#include "config/globals.h"
#include "platform/dialogrunner.h"
#include "platform/errors.h"
#include "platform/userinterface.h"
#include "settings/advanceddlgs.h"
#include "uifixture.h"

using namespace zor;

namespace {

// One project lives through a whole test while every run builds a new dialog, so a value seen in a
// later run must have come through the project.
class AdvancedDialogTest : public zortest::UiTest {
protected:
    // Program() is shared with other code, so the flag is cleared here for the later checks that
    // it stays false.
    AdvancedDialogTest() : project(TProject::make(nullptr, true)) { Program().DataChanged = false; }

    // As the Advanced menu's commands run them: attach, load, show, save only after OK.
    template <class Dialog>
    int run(std::function<void(Dialog&)> answer) {
        Dialog dialog;
        dialog.AttachProject(project.get());
        dialog.LoadFromProject();
        // The answer is queued before RunDialog, which does not return until the dialog is closed.
        // Capturing by reference is sound because the answer runs inside that call. The cast
        // relies on this dialog being the next one shown, so an answer must not open another.
        dialogs.runner.answers.push_back([&](QDialog& d) { answer(static_cast<Dialog&>(d)); });
        const int result = RunDialog(dialog);
        if (result == mrOk) dialog.SaveToProject();
        return result;
    }

    std::unique_ptr<TProject> project;
    ScopedScriptedDialogs dialogs;
};

}  // namespace

// Comparing texts instead of numbers also fixes the decimals shown, such as 0.01000 for a
// convergence and 0.20 for an under-relaxation. Each answer leaves by Cancel, so nothing is
// written to the project between the dialogs.
TEST_F(AdvancedDialogTest, ANewProjectShowsItsStartingValues) {
    run<TfrmConfigAdvGroundModelParam>([](TfrmConfigAdvGroundModelParam& d) {
        EXPECT_EQ(d.spinExtWallThickness->Text(), "0.20");
        EXPECT_EQ(d.spinAvgSoilConductivity->Text(), "1.5");
        EXPECT_EQ(d.spinAvgSoilDiff->Text(), "4.6");
        d.btnCancel->click();
    });
    run<TfrmConfigAdvInitialisation>([](TfrmConfigAdvInitialisation& d) {
        EXPECT_EQ(d.spinRepeatsOfDay1->Text(), "10");
        EXPECT_EQ(d.spinStartTemp->Text(), "20.0");
        d.btnCancel->click();
    });
    run<TfrmConfigAdvNumerics>([](TfrmConfigAdvNumerics& d) {
        for (TSpinField* f : {d.spinprPIMaxIterations, d.spinprPCMaxIterations, d.spinprTCMaxIterations})
            EXPECT_EQ(f->Text(), "100");
        EXPECT_EQ(d.spinprPIConvergence->Text(), "0.01000");
        EXPECT_EQ(d.spinprPCConvergence->Text(), "0.00100");
        EXPECT_EQ(d.spinprTCConvergence->Text(), "0.10000");
        for (TSpinField* f : {d.spinprPIUnderRelaxation, d.spinprPCUnderRelaxation, d.spinprTCUnderRelaxation})
            EXPECT_EQ(f->Text(), "0.20");
        d.btnCancel->click();
    });
    run<TfrmConfigAdvShadingCalc>([](TfrmConfigAdvShadingCalc& d) {
        EXPECT_EQ(d.spinXYGridDimensions->Text(), "40");
        d.btnCancel->click();
    });
    run<TfrmConfigAdvDiagnostics>([](TfrmConfigAdvDiagnostics& d) {
        for (QComboBox* list : d.Switches()) EXPECT_EQ(list->currentIndex(), 0) << list->objectName().toStdString();
        EXPECT_EQ(d.np1->count(), 3);
        EXPECT_EQ(d.np2->count(), 2);
        d.btnCancel->click();
    });
}

// The state of the eight lists is read as a string of 1 and 0 in the order of Switches(). With np8
// at 0 the lists np1 to np4 and np6 are disabled, and np8 itself stays enabled so that it can be
// switched back.
TEST_F(AdvancedDialogTest, NpEightAtZeroDisablesTheListingSwitchesOnOpeningAndAfterEachChange) {
    const auto enabledSwitches = [](TfrmConfigAdvDiagnostics& d) {
        std::string on;
        for (QComboBox* list : d.Switches()) on += list->isEnabled() ? '1' : '0';
        return on;
    };
    run<TfrmConfigAdvDiagnostics>([&](TfrmConfigAdvDiagnostics& d) {
        EXPECT_EQ(enabledSwitches(d), "00001011");
        // np(5) and np(7) keep whatever state they have.
        d.np7->setEnabled(false);
        // Switching np8 on enables the five dependent lists but must not revive np7, which was
        // disabled by hand: 11111101.
        d.np8->setCurrentIndex(1);
        EXPECT_EQ(enabledSwitches(d), "11111101");
        d.np8->setCurrentIndex(0);
        EXPECT_EQ(enabledSwitches(d), "00001001");
        d.btnCancel->click();
    });
    // prNp counts from 0, so index 7 is np8. The new dialog must take the enabling from the loaded
    // value, without any change of the list.
    project->prNp[7] = 1;
    run<TfrmConfigAdvDiagnostics>([&](TfrmConfigAdvDiagnostics& d) {
        EXPECT_EQ(enabledSwitches(d), "11111111");
        d.btnCancel->click();
    });
}

// Every numeric field of the dialogs: the project's value shows in the field and comes back
// unchanged; a typed value is stored; a value beyond the field's limits (or none) is stored at the
// nearest limit, without a message.
TEST_F(AdvancedDialogTest, EveryNumericFieldRoundTripsAndIsKeptInsideItsLimits) {
    using Make = std::function<std::unique_ptr<TfrmConfigAdvBase>()>;
    // Factories, because each case needs a fresh dialog and the table holds four different classes
    // of them.
    const Make ground = [] { return std::make_unique<TfrmConfigAdvGroundModelParam>(); };
    const Make start = [] { return std::make_unique<TfrmConfigAdvInitialisation>(); };
    const Make numerics = [] { return std::make_unique<TfrmConfigAdvNumerics>(); };
    const Make shading = [] { return std::make_unique<TfrmConfigAdvShadingCalc>(); };
    const struct {
        Make make;
        const char *field, *property;
        double stored;     // a value the project holds, shown and written back unchanged
        const char* typed; // typed by the user, and what is stored
        double typedValue;
        const char* beyond; // beyond the limits, and the limit stored
        double limit;
    } cases[] = {
        {ground, "spinExtWallThickness", "prExternalWallThickness", 0.25, "0.35", 0.35, "5", 1},
        {ground, "spinAvgSoilConductivity", "prAvgSoilConductivity", 1.5, "2.2", 2.2, "12", 10},
        {ground, "spinAvgSoilDiff", "prAvgSoilDiffusivity", 3.5, "7.1", 7.1, "25", 20},
        {start, "spinRepeatsOfDay1", "prRepeatsOfDay1", 12, "30", 30, "", 0},
        {start, "spinStartTemp", "prStartTemp", 18.5, "-2.5", -2.5, "-15", -10},
        {numerics, "spinprPIMaxIterations", "prPIMaxIterations", 120, "15", 15, "999", 200},
        {numerics, "spinprPIConvergence", "prPIConvergence", 0.001, "0.02", 0.02, "0.5", 0.1},
        {numerics, "spinprPIUnderRelaxation", "prPIUnderRelaxation", 0.5, "0.3", 0.3, "", 0.05},
        {numerics, "spinprPCMaxIterations", "prPCMaxIterations", 50, "25", 25, "2", 5},
        {numerics, "spinprPCConvergence", "prPCConvergence", 0.0005, "0.00002", 0.00002, "0.5", 0.1},
        {numerics, "spinprPCUnderRelaxation", "prPCUnderRelaxation", 0.75, "0.4", 0.4, "3", 1},
        {numerics, "spinprTCMaxIterations", "prTCMaxIterations", 60, "35", 35, "1", 5},
        {numerics, "spinprTCConvergence", "prTCConvergence", 0.01, "0.05", 0.05, "0.5", 0.1},
        {numerics, "spinprTCUnderRelaxation", "prTCUnderRelaxation", 0.9, "0.55", 0.55, "0", 0.05},
        {shading, "spinXYGridDimensions", "prXYGridDimensions", 45, "65", 65, "500", 100},
    };
    ScopedRecordingUI recording;
    // The dialogs are never shown: load and save are called directly, and the project is read
    // through its property table, so one loop serves all the fields.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        const PropInfo* prop = project->GetClassInfo().FindProperty(c.property);
        ASSERT_NE(prop, nullptr);
        // Reads integer and floating properties alike as double, so that one table column can hold
        // both.
        const auto value = [&] {
            return prop->kind == PropKind::Float ? GetFloatProp(*project, *prop)
                                                 : static_cast<double>(GetOrdProp(*project, *prop));
        };
        const auto setValue = [&](double v) {
            if (prop->kind == PropKind::Float)
                SetFloatProp(*project, *prop, v);
            else
                SetOrdProp(*project, *prop, static_cast<std::int64_t>(v));
        };
        std::unique_ptr<TfrmConfigAdvBase> dialog = c.make();
        // The field is found by its object name, so a renamed field stops the test here instead of
        // going unchecked.
        auto* field = dialog->findChild<TSpinField*>(QString::fromLatin1(c.field));
        ASSERT_NE(field, nullptr);
        dialog->AttachProject(project.get());

        setValue(c.stored);
        dialog->LoadFromProject();
        // Overwrites the stored value with one that no case stores. Only a save that really writes
        // the field can bring the old value back.
        setValue(-1);
        dialog->SaveToProject();
        // Compared as float, since a value such as 0.35 differs between float and double.
        EXPECT_FLOAT_EQ(static_cast<float>(value()), static_cast<float>(c.stored)) << "model, field, model";

        field->SetText(QString::fromLatin1(c.typed));
        dialog->SaveToProject();
        EXPECT_FLOAT_EQ(static_cast<float>(value()), static_cast<float>(c.typedValue));

        // An empty text ends at the lower limit: 0 for the repeats of day 1, 0.05 for an
        // under-relaxation. Too small a number is raised in the same way, 2 iterations to 5. The
        // check does not tell whether the field or the save applies the limit.
        field->SetText(QString::fromLatin1(c.beyond));
        dialog->SaveToProject();
        EXPECT_FLOAT_EQ(static_cast<float>(value()), static_cast<float>(c.limit)) << "typed: " << c.beyond;
    }
    // The limits must have been applied silently, and saving alone must not flag the project as
    // changed.
    EXPECT_TRUE(recording.ui.messages.empty());
    EXPECT_FALSE(Program().DataChanged);
}

TEST_F(AdvancedDialogTest, OkWritesTheSwitchesAndMarksNothingChanged) {
    run<TfrmConfigAdvDiagnostics>([](TfrmConfigAdvDiagnostics& d) {
        // np8 goes first, as a user would have to do it: at 0 it keeps np1 and np3 disabled.
        d.np8->setCurrentIndex(1);
        d.np1->setCurrentIndex(2);
        d.np3->setCurrentIndex(1);
        d.np5->setCurrentIndex(1);
        d.btnOk->click();
    });
    // Index by index: np1 = 2, np3 = 1, np5 = 1 and np8 = 1, the untouched switches 0.
    EXPECT_EQ(project->prNp, (std::array<int, 8>{2, 0, 1, 0, 1, 0, 0, 1}));
    EXPECT_EQ(Program().DialogResult, mrOk);
    EXPECT_FALSE(Program().DataChanged);
}

// The field needs all five decimals. With four, 0.00001 would show as 0.0000 and OK could no
// longer write the same value back.
TEST_F(AdvancedDialogTest, ConvergenceShowsItsSmallestValueWhole) {
    project->prPCConvergence = 0.00001f;
    run<TfrmConfigAdvNumerics>([](TfrmConfigAdvNumerics& d) {
        EXPECT_EQ(d.spinprPCConvergence->Text(), "0.00001");
        d.btnOk->click();
    });
    EXPECT_FLOAT_EQ(project->prPCConvergence, 0.00001f);
}

// The edits are made in the fields before Cancel, so the test fails if a field writes to the
// project while it is being edited, as well as if Cancel were to report mrOk and trigger the save.
TEST_F(AdvancedDialogTest, CancelChangesNothing) {
    run<TfrmConfigAdvGroundModelParam>([](TfrmConfigAdvGroundModelParam& d) {
        d.spinExtWallThickness->SetText("0.9");
        d.btnCancel->click();
    });
    run<TfrmConfigAdvShadingCalc>([](TfrmConfigAdvShadingCalc& d) {
        d.spinXYGridDimensions->SetText("10");
        d.btnCancel->click();
    });
    run<TfrmConfigAdvDiagnostics>([](TfrmConfigAdvDiagnostics& d) {
        d.np8->setCurrentIndex(1);
        d.np2->setCurrentIndex(1);
        d.btnCancel->click();
    });
    EXPECT_EQ(Program().DialogResult, mrCancel);
    EXPECT_FLOAT_EQ(project->prExternalWallThickness, 0.2f);
    EXPECT_EQ(project->prXYGridDimensions, 40);
    // An empty initialiser gives eight zeros, the starting state of the switches.
    EXPECT_EQ(project->prNp, (std::array<int, 8>{}));
}

// A deck switch may hold a value outside its list: np2 offers two entries, and 5 is neither. The
// list then shows no selection, index -1, and the save has to leave that switch alone; writing -1
// or 0 would lose the 5.
TEST_F(AdvancedDialogTest, ASwitchValueTheListDoesNotOfferIsKept) {
    project->prNp[1] = 5;
    run<TfrmConfigAdvDiagnostics>([](TfrmConfigAdvDiagnostics& d) {
        EXPECT_EQ(d.np2->currentIndex(), -1);
        d.np3->setCurrentIndex(1);
        d.btnOk->click();
    });
    EXPECT_EQ(project->prNp[1], 5);
    // The save still writes the other switches, so the odd value does not block the whole dialog.
    EXPECT_EQ(project->prNp[2], 1);
}

TEST_F(AdvancedDialogTest, LoadingOrSavingWithoutAProjectIsAnInternalError) {
    // Works through the base class, so the class name in the message has to come from the concrete
    // dialog, for example TfrmConfigAdvNumerics.LoadDetail error.
    const auto check = [](TfrmConfigAdvBase& dialog, const std::string& className) {
        for (const bool load : {true, false}) {
            const std::string expected = className + (load ? ".LoadDetail error" : ".SaveDetail error");
            try {
                load ? dialog.LoadFromProject() : dialog.SaveToProject();
                // Reached only when nothing was thrown. It records a failure without leaving the
                // loop, so the save is tried even if the load gave no error.
                ADD_FAILURE() << "no error for " << expected;
            } catch (const InternalError& e) {
                EXPECT_EQ(std::string(e.what()), expected);
            }
        }
    };
    // Built without AttachProject, unlike the dialogs in run; the fixture's own project must not
    // be picked up by default.
    TfrmConfigAdvDiagnostics diagnostics;
    TfrmConfigAdvGroundModelParam ground;
    TfrmConfigAdvInitialisation initialisation;
    TfrmConfigAdvNumerics numerics;
    TfrmConfigAdvShadingCalc shading;
    check(diagnostics, "TfrmConfigAdvDiagnostics");
    check(ground, "TfrmConfigAdvGroundModelParam");
    check(initialisation, "TfrmConfigAdvInitialisation");
    check(numerics, "TfrmConfigAdvNumerics");
    check(shading, "TfrmConfigAdvShadingCalc");
}
