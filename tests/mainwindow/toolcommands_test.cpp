// The main window's dialog and outside-program commands: the defaults dialog around the open
// project, the Advanced and special-settings dialogs (written only on OK), rotating and mirroring
// the current variation, the Library Manager's remembered type and the compare viewer's failure.
#include <QApplication>
#include <QElapsedTimer>
#include <filesystem>
#include <fstream>

#include "building/designvariation.h"
#include "building/externalwall.h"
#include "building/project.h"
#include "building/zone.h"
#include "building/result.h"
#include "config/configuration.h"
#include "config/globals.h"
#include "config/projectdefaults.h"
#include "common/newname.h"
#include "library/librarymanager.h"
#include "main/mainwindow.h"
#include "mainfixture.h"
#include "platform/paths.h"
#include "platform/toolkit.h"
#include "settings/advanceddlgs.h"
#include "settings/projectdefaultsdlg.h"
#include "settings/rotatemirrordlgs.h"
#include "settings/specialdlgs.h"

using namespace zor;

namespace {

// Holds an open project with one variation filled with test data. The commands run their dialogs
// through dialogs.runner, so each test queues its answers before it triggers a command, in the
// order in which the dialogs will open. Checks on what a command did come after it returns.
class ToolCommands : public zortest::MainWindowTest {
protected:
    ToolCommands() {
        Configure();
        project = TProject::make(nullptr, true);
        project->FileName = Folder() + "PROJECTS/Tools house.PRO";
        dv = project->AddDesignVariation(true);
        dv->boName = "Base Design";
        dv->FillTestData();
        CurrentProject = project.get();
    }
    // The global is a plain pointer to the project this fixture owns, so it is cleared before the
    // member is destroyed.
    ~ToolCommands() override { CurrentProject = nullptr; }

    // Lists the azimuths zone by zone and wall by wall. The order is fixed, so lists taken before
    // and after a command, or from a variation and its copy, can be compared index by index.
    // Without an argument it reads the fixture's variation, even when another one has become
    // current.
    std::vector<int> wallAzimuths(const TDesignVariation* variation = nullptr) const {
        if (!variation) variation = dv;
        std::vector<int> out;
        for (int z = 0; z < variation->Zones->GetCount(); ++z) {
            const TZone* zone = variation->Zones->GetItem(z);
            for (int w = 0; w < zone->ExternalWalls->GetCount(); ++w)
                out.push_back(zone->ExternalWalls->GetItem(w)->GetexAzimuth());
        }
        return out;
    }
    // Gives the variation a result to lose, so that a test can tell whether a command keeps or
    // discards it.
    void giveResult() {
        dv->Result = TResult::make(dv, true);
        dv->Result->reHeatEnergy = 100;
    }

    std::unique_ptr<TProject> project;
    TDesignVariation* dv = nullptr;
};

TEST_F(ToolCommands, RotateTruncatesTheAngleAndTurnsEveryWall) {
    TfrmMain window;
    const std::vector<int> before = wallAzimuths();
    ASSERT_FALSE(before.empty());
    dialogs.runner.answers.push_back([](QDialog& d) {
        auto& rotate = dynamic_cast<TfrmRotateBuilding&>(d);
        rotate.spinRotate->SetText(QStringLiteral("90.7"));
        rotate.btnOk->click();
    });
    window.mnuRotateBuilding->trigger();
    const std::vector<int> after = wallAzimuths();
    ASSERT_EQ(after.size(), before.size());
    // A wall at 300 degrees must end at (300 + 90) % 360 = 30; had 90.7 been rounded to 91, it
    // would end at 31.
    for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i], (before[i] + 90) % 360);

    // Cancel turns nothing.
    dialogs.runner.answers.push_back([](QDialog& d) { dynamic_cast<TfrmRotateBuilding&>(d).btnCancel->click(); });
    window.mnuRotateBuilding->trigger();
    EXPECT_EQ(wallAzimuths(), after);
}

TEST_F(ToolCommands, MirrorChangesTheCurrentVariationWhenNotAskedForANewOne) {
    TfrmMain window;
    const std::vector<int> before = wallAzimuths();
    dialogs.runner.answers.push_back([](QDialog& d) {
        auto& mirror = dynamic_cast<TfrmMirrorBuilding2&>(d);
        mirror.spinMirrorAngle->SetText(QStringLiteral("45.9"));
        mirror.rbDVchange->setChecked(true);
        mirror.btnOk->click();
    });
    window.mnuMirrorBuilding->trigger();
    const std::vector<int> after = wallAzimuths();
    ASSERT_EQ(after.size(), before.size());
    // Mirrored about 45 degrees (45.9 truncated), as the building model mirrors a wall.
    for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i], MirrorAzimuth(before[i], 45));
    // Guards against a set of walls that mirroring leaves as it was, for which the loop above
    // would pass even if the command did nothing.
    EXPECT_NE(after, before);
    EXPECT_EQ(project->DesignVariations->GetCount(), 1);
}

TEST_F(ToolCommands, MirrorWithCreateNewMirrorsTheNewVariationAndLeavesTheOldOne) {
    TfrmMain window;
    // The new variation is made through the project page, so the databook has to exist before the
    // command runs. Mirroring the current variation in place needs none.
    window.CreateDatabook();
    const std::vector<int> before = wallAzimuths();
    // Two dialogs follow from one command, so two answers are queued: the mirror dialog's first,
    // then the name dialog's.
    dialogs.runner.answers.push_back([](QDialog& d) {
        auto& mirror = dynamic_cast<TfrmMirrorBuilding2&>(d);
        mirror.spinMirrorAngle->SetText(QStringLiteral("45"));
        mirror.rbDVnew->setChecked(true);
        mirror.btnOk->click();
    });
    // The project page's New: a copy of the base design under a name of its own.
    dialogs.runner.answers.push_back([](QDialog& d) {
        auto& name = dynamic_cast<TfrmNewNameDV&>(d);
        name.txtNewName->setText(QStringLiteral("Mirrored"));
        // Copying the base design gives the new variation the same walls, so the azimuths in
        // before are also the starting point for the mirrored values expected below.
        name.cboCopyOfNames->setCurrentIndex(name.cboCopyOfNames->findText(QStringLiteral("Base Design")));
        name.btnOk->click();
    });
    window.mnuMirrorBuilding->trigger();
    ASSERT_EQ(project->DesignVariations->GetCount(), 2);
    // The command makes the new variation current, while dv still points to the old one; this lets
    // both be checked side by side.
    TDesignVariation* added = project->Current();
    ASSERT_NE(added, dv);
    EXPECT_EQ(added->boName, "Mirrored");
    EXPECT_EQ(wallAzimuths(), before);
    std::vector<int> mirrored;
    for (int a : before) mirrored.push_back(MirrorAzimuth(a, 45));
    EXPECT_EQ(wallAzimuths(added), mirrored);
}

TEST_F(ToolCommands, MirrorWithCreateNewStopsWhenTheNewNameIsCancelled) {
    TfrmMain window;
    window.CreateDatabook();
    const std::vector<int> before = wallAzimuths();
    dialogs.runner.answers.push_back([](QDialog& d) {
        auto& mirror = dynamic_cast<TfrmMirrorBuilding2&>(d);
        mirror.spinMirrorAngle->SetText(QStringLiteral("45"));
        mirror.rbDVnew->setChecked(true);
        mirror.btnOk->click();
    });
    dialogs.runner.answers.push_back([](QDialog& d) { dynamic_cast<TfrmNewNameDV&>(d).btnCancel->click(); });
    window.mnuMirrorBuilding->trigger();
    EXPECT_TRUE(dialogs.runner.answers.empty());  // the name was asked for, and cancelled
    EXPECT_EQ(project->DesignVariations->GetCount(), 1);
    EXPECT_EQ(project->Current(), dv);
    // Cancelling the name stops the whole command. It does not fall back to mirroring the
    // variation that is already there.
    EXPECT_EQ(wallAzimuths(), before);
}

TEST_F(ToolCommands, AdvancedAndSpecialDialogsWriteOnlyOnOk) {
    TfrmMain window;
    // The reference is taken once and read after each dialog, so the test relies on OK changing
    // this object in place.
    TSpecialConfig& special = *Program().SpecialConfig;
    const int stick = special.OpeningStick;
    std::vector<std::string> captions;
    dialogs.runner.answers.push_back([&](QDialog& d) {
        auto& dialog = dynamic_cast<TfrmSpecialVentilationControlParametersDlg&>(d);
        // The same changed value is entered in both rounds, so the button alone decides whether it
        // is stored.
        dialog.spinOpeningStack->SetNumber(stick + 2);
        dialog.btnCancel->click();
    });
    window.VentilationControlParametersClick(nullptr);
    EXPECT_EQ(special.OpeningStick, stick);
    dialogs.runner.answers.push_back([&](QDialog& d) {
        auto& dialog = dynamic_cast<TfrmSpecialVentilationControlParametersDlg&>(d);
        dialog.spinOpeningStack->SetNumber(stick + 2);
        dialog.btnOk->click();
    });
    window.VentilationControlParametersClick(nullptr);
    EXPECT_EQ(special.OpeningStick, stick + 2);

    const char* advanced[] = {"Diagnostics", "Ground Model Parameters", "Initialisation", "Numerics",
                              "Shading Calculation"};
    // The array only sets how many answers are queued, one for each Advanced command. The cast to
    // the common base dialog is enough, since only its Cancel button is used. The captions are
    // checked against the list further down.
    for (size_t i = 0; i < std::size(advanced); ++i)
        dialogs.runner.answers.push_back([](QDialog& d) { dynamic_cast<TfrmZorBaseDlg&>(d).btnCancel->click(); });
    dialogs.runner.answers.push_back([](QDialog& d) { dynamic_cast<TfrmZorBaseDlg&>(d).btnCancel->click(); });
    window.mnuAdvDiagnosticsClick(nullptr);
    window.mnuAdvGroundModelParametersClick(nullptr);
    window.mnuAdvInitialisationClick(nullptr);
    window.mnuAdvNumericsClick(nullptr);
    window.mnuAdvShadingCalculationClick(nullptr);
    window.CeilingFanControlClick(nullptr);
    // The runner keeps the captions of the whole test, so the two ventilation dialogs come first
    // and the order of the calls is checked as well.
    const std::vector<std::string> expected = {"Ventilation Control Parameters",
                                               "Ventilation Control Parameters",
                                               "Diagnostics",
                                               "Ground Model Parameters",
                                               "Initialisation",
                                               "Numerics",
                                               "Shading Calculation",
                                               "Ceiling Fan Control"};
    EXPECT_EQ(dialogs.runner.captions, expected);
}

TEST_F(ToolCommands, DefaultsInRatingModeDisableTheScratchChoiceAndKeepResultsWhenNothingChanged) {
    TfrmMain window;
    window.SetCommandEnabled(QStringLiteral("mnuConfigureDefaults"), true);
    dv->dvRatingMode = rmRating;
    // Set to true on purpose: in rating mode the dialog must show the choice unticked and disabled
    // whatever the variation holds.
    dv->dvDeleteScratch = true;
    giveResult();
    // Each flag starts at the opposite of what is expected, so the checks fail if the dialog never
    // opens and the answer never runs.
    bool deleteEnabled = true, deleteTicked = true, kelvraTabShown = false;
    dialogs.runner.answers.push_back([&](QDialog& d) {
        auto& dialog = dynamic_cast<TfrmConfigProjectDefaults&>(d);
        deleteEnabled = dialog.rbDeleteScratch->isEnabled();
        deleteTicked = dialog.rbDeleteScratch->isChecked();
        kelvraTabShown = dialog.pgConfigDefaults->isTabVisible(dialog.pgConfigDefaults->indexOf(dialog.tbsConfigKelvra));
        dialog.btnOk->click();
    });
    window.mnuConfigProjectDefaultsClick(nullptr);
    EXPECT_EQ(dialogs.runner.captions, std::vector<std::string>{"Kelvra Defaults"});
    EXPECT_FALSE(deleteEnabled);
    EXPECT_FALSE(deleteTicked);
    EXPECT_TRUE(kelvraTabShown);
    // OK alone is no reason to discard results. They go only when a value they depend on differs,
    // which the second round shows by doubling the threshold.
    EXPECT_TRUE(dv->Result) << "an unchanged threshold and model keep the results";

    // A changed threshold discards them.
    const float threshold = Program().UpDownResistanceThreshold;
    dialogs.runner.answers.push_back([&](QDialog& d) {
        auto& dialog = dynamic_cast<TfrmConfigProjectDefaults&>(d);
        dialog.spinUpDownResistanceThreshold->SetValue(threshold * 2);
        dialog.btnOk->click();
    });
    window.mnuConfigProjectDefaultsClick(nullptr);
    EXPECT_FALSE(dv->Result);
    EXPECT_FLOAT_EQ(Program().UpDownResistanceThreshold, threshold * 2);
}

TEST_F(ToolCommands, DefaultsWithAProjectAreAsTallAsTheProjectSettings) {
    TfrmMain window;
    window.SetCommandEnabled(QStringLiteral("mnuConfigureDefaults"), true);
    // The starting values make the checks fail if the dialog never opens: zero is too low for both
    // heights, and 1 counts as a tab that is too short.
    int height = 0, ruleHeight = 0, emptyBelow = 0, directoryShort = 1;
    dialogs.runner.answers.push_back([&](QDialog& d) {
        auto& dialog = dynamic_cast<TfrmConfigProjectDefaults&>(d);
        // Lets the pending layout work finish first; heights read before that need not be the ones
        // the user sees. The same is done again after the tab is changed.
        QApplication::processEvents();
        height = dialog.height();
        ruleHeight = dialog.ProjectPanelsHeight();
        // The room the first tab leaves below its last panel.
        emptyBelow = dialog.tbsConfigKelvra->height() - dialog.pnlCO2Emissions->geometry().bottom();
        // The tallest tab, once chosen, gets its room back.
        dialog.pgConfigDefaults->setCurrentWidget(dialog.tbsConfigDirectory);
        QApplication::processEvents();
        // The height the tab needs less the height it has. A tab that needs 400 and has 420 gives
        // -20, so zero or less means that nothing is cut off.
        directoryShort = dialog.tbsConfigDirectory->minimumSizeHint().height() - dialog.tbsConfigDirectory->height();
        dialog.btnCancel->click();
    });
    window.mnuConfigProjectDefaultsClick(nullptr);
    EXPECT_GT(ruleHeight, 40);
    EXPECT_LT(height, 560) << "the other tabs hold the height";
    EXPECT_GE(height, ruleHeight);
    EXPECT_LT(emptyBelow, 60);
    EXPECT_LE(directoryShort, 0);
}

TEST_F(ToolCommands, DefaultsApplyTheFoldersAndSaveThemRelativeToTheProgramFolder) {
    TfrmMain window;
    const std::string output = Folder() + "OUTPUT2/";
    std::filesystem::create_directories(output);
    dialogs.runner.answers.push_back([&](QDialog& d) {
        auto& dialog = dynamic_cast<TfrmConfigProjectDefaults&>(d);
        dialog.cmbOutputDirectory->setEditText(QString::fromStdString(output));
        dialog.btnOk->click();
    });
    window.mnuConfigProjectDefaultsClick(nullptr);
    EXPECT_EQ(Program().OutputDirectory, output);
    ASSERT_TRUE(Program().ConfigProjectDefaults);
    // In memory the folder stays a full path, as the rest of the program uses it; only the stored
    // form is shortened.
    EXPECT_EQ(Program().ConfigProjectDefaults->cfOutputDirectory, output);
    // A second object reads the file back, because the one in memory cannot show what was written.
    // A folder of /tmp/x/OUTPUT2/ under the program folder /tmp/x/ must come back as OUTPUT2/.
    auto stored = TConfigProjectDefaults::make(nullptr, true);
    stored->FileName = Program().ConfigProjectDefaults->FileName;
    stored->LoadFromFile();
    EXPECT_EQ(stored->cfOutputDirectory, "OUTPUT2/");
}

TEST_F(ToolCommands, LibraryManagerOpensOnTheTypeShownLast) {
    TfrmMain window;
    std::vector<TConstructionType> opened;
    dialogs.runner.answers.push_back([&](QDialog& d) {
        auto& manager = dynamic_cast<TfrmLibraryEnhanced&>(d);
        // Taken before anything is changed, so it is the type the manager opened on. The second
        // dialog is a new one, and the type must therefore have been remembered outside the first.
        opened.push_back(manager.LibraryType());
        // The enumeration value is used as the index, so the entries of the box have to be in the
        // order of TConstructionType.
        manager.cboLibType->setCurrentIndex(static_cast<int>(ctDoor));
        // The handler is called directly so that the manager takes over the new type without a
        // user's click on the box.
        manager.cboLibTypeChange();
        manager.btnOk->click();
    });
    dialogs.runner.answers.push_back([&](QDialog& d) {
        auto& manager = dynamic_cast<TfrmLibraryEnhanced&>(d);
        opened.push_back(manager.LibraryType());
        manager.btnOk->click();
    });
    window.mnuLibraryManager->trigger();
    window.mnuLibraryManager->trigger();
    EXPECT_EQ(opened, (std::vector<TConstructionType>{ctExternalWall, ctDoor}));
}

TEST_F(ToolCommands, DefaultsWithoutAProjectHideTheProjectTab) {
    // Cleared before the window is made, so the program never sees a project here. The fixture
    // still owns it and frees it as usual.
    CurrentProject = nullptr;
    TfrmMain window;
    // Starts as true, so the check below also fails if the dialog never opens.
    bool kelvraTabShown = true;
    dialogs.runner.answers.push_back([&](QDialog& d) {
        auto& dialog = dynamic_cast<TfrmConfigProjectDefaults&>(d);
        kelvraTabShown = dialog.pgConfigDefaults->isTabVisible(dialog.pgConfigDefaults->indexOf(dialog.tbsConfigKelvra));
        dialog.btnCancel->click();
    });
    window.mnuConfigProjectDefaultsClick(nullptr);
    EXPECT_FALSE(kelvraTabShown);
}

TEST_F(ToolCommands, CompareRunsReportsAViewerThatFails) {
    const std::string viewer = Folder() + "Plotmira";
    std::filesystem::remove(viewer);
    {
        // The inner block closes the stream before the viewer is started. The script is then fully
        // written, and no open writer stops the system from executing it.
        std::ofstream script(viewer);
        script << "#!/bin/sh\nexit 1\n";
    }
    std::filesystem::permissions(viewer, std::filesystem::perms::owner_all);
    TfrmMain window;
    window.mnuCompareRunsClick(nullptr);
    // The viewer runs as a separate process, and its failure is reported only once events are
    // processed. The loop stops at the first message and gives up after 10 seconds, so a report
    // that never comes fails the test instead of hanging it.
    QElapsedTimer timer;
    timer.start();
    while (recording.ui.messages.empty() && timer.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_EQ(recording.ui.messages.size(), 1u);
    EXPECT_EQ(recording.ui.messages[0].message, "Problem running compare program");

    // A viewer that is missing says so at once, with the path where it was looked for.
    std::filesystem::remove(viewer);
    window.mnuCompareRunsClick(nullptr);
    // No events are processed this time: a missing file is noticed before any process is started,
    // so the message is there when the command returns.
    ASSERT_EQ(recording.ui.messages.size(), 2u);
    EXPECT_EQ(recording.ui.messages[1].message, "Problem running compare program\r" + viewer + " is missing!");
}

}  // namespace
