// The five Advanced dialogs over the settings of a project.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "building/designvariation.h"
#include "building/project.h"
#include "config/globals.h"
#include "platform/dialogrunner.h"
#include "platform/errors.h"
#include "settings/advanceddlgs.h"
#include "uifixture.h"

using namespace zor;

namespace {

class AdvancedDialogTest : public zortest::UiTest {
protected:
    AdvancedDialogTest() : project(TProject::make(nullptr, true)) { Program().DataChanged = false; }

    // As the Advanced menu's commands run them: attach, load, show, save only after OK.
    template <class Dialog>
    int run(std::function<void(Dialog&)> answer) {
        Dialog dialog;
        dialog.AttachProject(project.get());
        dialog.LoadFromProject();
        dialogs.runner.answers.push_back([&](QDialog& d) { answer(static_cast<Dialog&>(d)); });
        const int result = RunDialog(dialog);
        if (result == mrOk) dialog.SaveToProject();
        return result;
    }

    std::unique_ptr<TProject> project;
    ScopedScriptedDialogs dialogs;
};

}  // namespace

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
        d.np8->setCurrentIndex(1);
        EXPECT_EQ(enabledSwitches(d), "11111101");
        d.np8->setCurrentIndex(0);
        EXPECT_EQ(enabledSwitches(d), "00001001");
        d.btnCancel->click();
    });
    project->prNp[7] = 1;
    run<TfrmConfigAdvDiagnostics>([&](TfrmConfigAdvDiagnostics& d) {
        EXPECT_EQ(enabledSwitches(d), "11111111");
        d.btnCancel->click();
    });
}

TEST_F(AdvancedDialogTest, OkWritesEveryFieldAndMarksNothingChanged) {
    run<TfrmConfigAdvGroundModelParam>([](TfrmConfigAdvGroundModelParam& d) {
        d.spinExtWallThickness->SetText("0.35");
        d.spinAvgSoilConductivity->SetText("2.2");
        d.spinAvgSoilDiff->SetText("7.1");
        d.btnOk->click();
    });
    EXPECT_FLOAT_EQ(project->prExternalWallThickness, 0.35f);
    EXPECT_FLOAT_EQ(project->prAvgSoilConductivity, 2.2f);
    EXPECT_FLOAT_EQ(project->prAvgSoilDiffusivity, 7.1f);

    run<TfrmConfigAdvInitialisation>([](TfrmConfigAdvInitialisation& d) {
        d.spinRepeatsOfDay1->SetText("30");
        d.spinStartTemp->SetText("-2.5");
        d.btnOk->click();
    });
    EXPECT_EQ(project->prRepeatsOfDay1, 30);
    EXPECT_FLOAT_EQ(project->prStartTemp, -2.5f);

    run<TfrmConfigAdvNumerics>([](TfrmConfigAdvNumerics& d) {
        d.spinprPIMaxIterations->SetText("15");
        d.spinprPIConvergence->SetText("0.02");
        d.spinprPIUnderRelaxation->SetText("0.3");
        d.spinprPCMaxIterations->SetText("25");
        d.spinprPCConvergence->SetText("0.00002");
        d.spinprPCUnderRelaxation->SetText("0.4");
        d.spinprTCMaxIterations->SetText("35");
        d.spinprTCConvergence->SetText("0.05");
        d.spinprTCUnderRelaxation->SetText("0.55");
        d.btnOk->click();
    });
    EXPECT_EQ(project->prPIMaxIterations, 15);
    EXPECT_FLOAT_EQ(project->prPIConvergence, 0.02f);
    EXPECT_FLOAT_EQ(project->prPIUnderRelaxation, 0.3f);
    EXPECT_EQ(project->prPCMaxIterations, 25);
    EXPECT_FLOAT_EQ(project->prPCConvergence, 0.00002f);
    EXPECT_FLOAT_EQ(project->prPCUnderRelaxation, 0.4f);
    EXPECT_EQ(project->prTCMaxIterations, 35);
    EXPECT_FLOAT_EQ(project->prTCConvergence, 0.05f);
    EXPECT_FLOAT_EQ(project->prTCUnderRelaxation, 0.55f);

    run<TfrmConfigAdvShadingCalc>([](TfrmConfigAdvShadingCalc& d) {
        d.spinXYGridDimensions->SetText("65");
        d.btnOk->click();
    });
    EXPECT_EQ(project->prXYGridDimensions, 65);

    run<TfrmConfigAdvDiagnostics>([](TfrmConfigAdvDiagnostics& d) {
        d.np8->setCurrentIndex(1);
        d.np1->setCurrentIndex(2);
        d.np3->setCurrentIndex(1);
        d.np5->setCurrentIndex(1);
        d.btnOk->click();
    });
    EXPECT_EQ(project->prNp, (std::array<int, 8>{2, 0, 1, 0, 1, 0, 0, 1}));
    EXPECT_EQ(Program().DialogResult, mrOk);
    EXPECT_FALSE(Program().DataChanged);
}

TEST_F(AdvancedDialogTest, ValuesTypedBeyondTheLimitsAreStoredAtTheLimit) {
    run<TfrmConfigAdvNumerics>([](TfrmConfigAdvNumerics& d) {
        d.spinprPIMaxIterations->SetText("999");
        d.spinprPCMaxIterations->SetText("2");
        d.spinprTCConvergence->SetText("0.5");
        d.spinprPIUnderRelaxation->SetText("");
        d.btnOk->click();
    });
    EXPECT_EQ(project->prPIMaxIterations, 200);
    EXPECT_EQ(project->prPCMaxIterations, 5);
    EXPECT_FLOAT_EQ(project->prTCConvergence, 0.1f);
    EXPECT_FLOAT_EQ(project->prPIUnderRelaxation, 0.05f);
}

TEST_F(AdvancedDialogTest, ConvergenceShowsItsSmallestValueWhole) {
    project->prPCConvergence = 0.00001f;
    run<TfrmConfigAdvNumerics>([](TfrmConfigAdvNumerics& d) {
        EXPECT_EQ(d.spinprPCConvergence->Text(), "0.00001");
        d.btnOk->click();
    });
    EXPECT_FLOAT_EQ(project->prPCConvergence, 0.00001f);
}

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
    EXPECT_EQ(project->prNp, (std::array<int, 8>{}));
}

TEST_F(AdvancedDialogTest, ASwitchValueTheListDoesNotOfferIsKept) {
    project->prNp[1] = 5;
    run<TfrmConfigAdvDiagnostics>([](TfrmConfigAdvDiagnostics& d) {
        EXPECT_EQ(d.np2->currentIndex(), -1);
        d.np3->setCurrentIndex(1);
        d.btnOk->click();
    });
    EXPECT_EQ(project->prNp[1], 5);
    EXPECT_EQ(project->prNp[2], 1);
}

TEST_F(AdvancedDialogTest, LoadingOrSavingWithoutAProjectIsAnInternalError) {
    const auto check = [](TfrmConfigAdvBase& dialog, const std::string& className) {
        for (const bool load : {true, false}) {
            const std::string expected = className + (load ? ".LoadDetail error" : ".SaveDetail error");
            try {
                load ? dialog.LoadFromProject() : dialog.SaveToProject();
                ADD_FAILURE() << "no error for " << expected;
            } catch (const InternalError& e) {
                EXPECT_EQ(std::string(e.what()), expected);
            }
        }
    };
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
