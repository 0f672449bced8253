// The project defaults dialog over the program's one TConfigProjectDefaults.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "config/configuration.h"
#include "config/globals.h"
#include "config/projectdefaults.h"
#include "platform/helprouter.h"
#include "platform/dialogrunner.h"
#include "settings/projectdefaultsdlg.h"
#include "uifixture.h"

using namespace zor;
using Dlg = TfrmConfigProjectDefaults;
using D = TConfigProjectDefaults;

namespace {

// Ties a folder setting to the combo box that edits it. Pointers to members let one loop go
// through all folders of any defaults object and any dialog.
struct FolderRow {
    std::string D::*field;
    QComboBox* Dlg::*box;
};
// A folder with its own control needs a row here to be covered by the round trip test. The order
// is free, but filling and checking both follow it because the expected values are counted up row
// by row.
const FolderRow kFolders[] = {
    {&D::cfOutputDirectory, &Dlg::cmbOutputDirectory},
    {&D::cfProjectDirectory, &Dlg::cmbProjectDirectory},
    {&D::cfClientDetailsDirectory, &Dlg::cmbClientDetailsDirectory},
    {&D::cfSiteDetailsDirectory, &Dlg::cmbSiteDetailsDirectory},
    {&D::cfAssessorDetailsDirectory, &Dlg::cmbAssessorDetailsDirectory},
    {&D::cfTemperatureDirectory, &Dlg::cmbTemperatureDirectory},
    {&D::cfReportDirectory, &Dlg::cmbReportDirectory},
    {&D::cfLibraryDirectory, &Dlg::cmbLibraryDirectory},
    {&D::cfWindowLibDirectory, &Dlg::cmbWindowDirectory},
    {&D::cfHelpDirectory, &Dlg::cmbHelpDirectory},
    {&D::cfWeatherDirectory, &Dlg::cmbWeatherDirectory},
    {&D::cfRainfallDirectory, &Dlg::cmbRainfallDirectory},
    {&D::cfDebugDirectory, &Dlg::cmbDebugDirectory},
};

// Sizes are kept as text in the defaults, so the tests compare strings; a blank size is possible
// as well.
struct SizeRow {
    std::string D::*field;
    TSpinField* Dlg::*spin;
};
const SizeRow kSizes[] = {
    {&D::cfEavesProjectionValue, &Dlg::spnshEavesProjection},
    {&D::cfEavesOffsetValue, &Dlg::spnshEavesOffset},
    {&D::cfWindowHeadHeightValue, &Dlg::spnWindowHeadHeight},
    {&D::cfWindowHeightValue, &Dlg::spnWindowHeight},
    {&D::cfWindowWidthValue, &Dlg::spnWindowWidth},
    {&D::cfDoorHeightValue, &Dlg::spnDoorHeight},
    {&D::cfDoorWidthValue, &Dlg::spnDoorWidth},
    {&D::cfInternalWallHeightValue, &Dlg::spnInternalWallHeight},
    {&D::cfExternalWallHeightValue, &Dlg::spnExternalWallHeight},
};

// The check boxes are also stored as text, "true" or "false", and not as bool.
struct CheckRow {
    std::string D::*field;
    QCheckBox* Dlg::*box;
};
const CheckRow kChecks[] = {
    {&D::cfWindowWeatherStrippedChk, &Dlg::chkWindowWeatherStripped},
    {&D::cfWindowInsectScreensChk, &Dlg::chkWindowInsectScreens},
    {&D::cfDoorWeatherStrippedChk, &Dlg::chkDoorWeatherStripped},
    {&D::cfDoorInsectScreensChk, &Dlg::chkDoorInsectScreens},
    {&D::cfOpaqueInsectScreensChk, &Dlg::chkOpaqueInsectScreens},
    {&D::cfExternalWallInsectScreenChk, &Dlg::chkExternalWallInsectScreens},
};

// Each test gets newly made defaults, so a value stored by OK in one test does not reach the next.
// Within a test they last across several runs, which is how the tests read back what a dialog
// stored.
class ProjectDefaultsDialogTest : public zortest::UiTest {
protected:
    ProjectDefaultsDialogTest() {
        Program().ConfigProjectDefaults = D::make(nullptr, false);
        // Made before any dialog, since building one depends on the advanced user setting held
        // here.
        Program().SpecialConfig = std::make_unique<TSpecialConfig>("special.ini");
    }
    // Dereferences the object made in the constructor, so it must not be used after a test has
    // cleared that pointer.
    D& defaults() { return *Program().ConfigProjectDefaults; }

    // Shows the dialog as the defaults command does and lets `answer` drive it.
    int run(const std::function<void(Dlg&)>& answer, bool projectOpen = false) {
        Dlg dialog;
        dialog.ShowLowerFolders(true);
        dialog.ShowWindowFolder(true);
        dialog.SetProjectOpen(projectOpen);
        // Queued before RunDialog, which returns only when the dialog has ended. The answer
        // therefore has to press a button that closes it.
        dialogs.runner.answers.push_back([&](QDialog& d) { answer(static_cast<Dlg&>(d)); });
        return RunDialog(dialog);
    }

    ScopedRecordingUI ui;
    ScopedScriptedDialogs dialogs;
};

}  // namespace

TEST_F(ProjectDefaultsDialogTest, EveryControlShowsItsOwnFieldAndOkStoresItBack) {
    // The counter runs on from folders to sizes, so no two of these fields share a value:
    // "/folder1/" to "/folder13/", then 1400 to 2200. A control bound to the wrong field shows up
    // as a wrong text. The check boxes have only two values and all start as "true".
    int n = 0;
    for (const FolderRow& r : kFolders) defaults().*r.field = "/folder" + std::to_string(++n) + "/";
    for (const SizeRow& r : kSizes) defaults().*r.field = std::to_string(100 * ++n);
    for (const CheckRow& r : kChecks) defaults().*r.field = "true";
    defaults().cfWindowType = "Louvre";
    defaults().cfDisplayECO2Changes = false;
    defaults().cfCO2EmissionsByState = false;

    ASSERT_EQ(run([&](Dlg& d) {
                  for (const FolderRow& r : kFolders) {
                      SCOPED_TRACE((d.*r.box)->objectName().toStdString());
                      // The list of each combo box holds just the stored folder.
                      EXPECT_EQ((d.*r.box)->count(), 1);
                      EXPECT_EQ((d.*r.box)->currentText().toStdString(), defaults().*r.field);
                      (d.*r.box)->setEditText(QString::fromStdString(defaults().*r.field + "new/"));
                  }
                  for (const SizeRow& r : kSizes) {
                      SCOPED_TRACE((d.*r.spin)->objectName().toStdString());
                      EXPECT_EQ((d.*r.spin)->Text().toStdString(), defaults().*r.field);
                      (d.*r.spin)->SetText(QString::number(std::stoi(defaults().*r.field) + 50));
                  }
                  for (const CheckRow& r : kChecks) {
                      EXPECT_TRUE((d.*r.box)->isChecked()) << (d.*r.box)->objectName().toStdString();
                      (d.*r.box)->setChecked(false);
                  }
                  EXPECT_EQ(d.cmbWindowType->count(), 6);
                  EXPECT_EQ(d.cmbWindowType->currentText(), "Louvre");
                  // Index 5 is the last of the six types, "Other", which is the text expected in
                  // the defaults afterwards.
                  d.cmbWindowType->setCurrentIndex(5);
                  EXPECT_FALSE(d.cbxDisplayECO2Changes->isChecked());
                  EXPECT_TRUE(d.rbNationalCO2Emissions->isChecked());
                  d.cbxDisplayECO2Changes->setChecked(true);
                  // Radio buttons of one choice: ticking this one is enough to turn the stored
                  // false into true.
                  d.rbCO2EmissionsByStates->setChecked(true);
                  d.btnOk->click();
              }),
              mrOk);

    // Starts again from zero so that the same loops rebuild the numbers used for filling. The
    // first size is the 14th value: 100 * 14 + 50 = 1450, the stored 1400 plus the 50 typed in.
    n = 0;
    for (const FolderRow& r : kFolders) EXPECT_EQ(defaults().*r.field, "/folder" + std::to_string(++n) + "/new/");
    for (const SizeRow& r : kSizes) EXPECT_EQ(defaults().*r.field, std::to_string(100 * ++n + 50));
    for (const CheckRow& r : kChecks) EXPECT_EQ(defaults().*r.field, "false");
    EXPECT_EQ(defaults().cfWindowType, "Other");
    EXPECT_TRUE(defaults().cfDisplayECO2Changes);
    EXPECT_TRUE(defaults().cfCO2EmissionsByState);
}

TEST_F(ProjectDefaultsDialogTest, WindowTypesAreTheSixNamesInTheirOrder) {
    run([](Dlg& d) {
        const QStringList expected = {"Awning", "Casement", "Double or Single Hung", "Louvre", "Sliding", "Other"};
        QStringList shown;
        // Read item by item, so a change in the order fails as well as a changed name.
        for (int i = 0; i < d.cmbWindowType->count(); ++i) shown << d.cmbWindowType->itemText(i);
        EXPECT_EQ(shown, expected);
        d.btnCancel->click();
    });
}

TEST_F(ProjectDefaultsDialogTest, UnknownWindowTypeShowsNoSelectionAndIsStoredEmpty) {
    // An unknown name, a known one in the wrong case and an empty one: the look-up is exact, so
    // "louvre" does not find "Louvre".
    for (const char* stored : {"Bay window", "louvre", ""}) {
        SCOPED_TRACE(stored);
        defaults().cfWindowType = stored;
        run([](Dlg& d) {
            EXPECT_EQ(d.cmbWindowType->currentIndex(), -1);
            d.btnOk->click();
        });
        // OK stores the text of the selection, and without one that is empty; the unknown name is
        // not kept.
        EXPECT_EQ(defaults().cfWindowType, "");
    }
}

TEST_F(ProjectDefaultsDialogTest, OnlyLowerCaseTrueChecksABox) {
    // `saved` is what OK writes back. Whatever does not tick the box comes back as "false", so
    // "True" and "1" do not survive a pass through the dialog.
    const struct {
        const char* stored;
        bool checked;
        const char* saved;
    } cases[] = {{"true", true, "true"}, {"True", false, "false"}, {"TRUE", false, "false"}, {"1", false, "false"},
                 {"", false, "false"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        defaults().cfDoorInsectScreensChk = c.stored;
        run([&](Dlg& d) {
            EXPECT_EQ(d.chkDoorInsectScreens->isChecked(), c.checked);
            d.btnOk->click();
        });
        EXPECT_EQ(defaults().cfDoorInsectScreensChk, c.saved);
    }
}

TEST_F(ProjectDefaultsDialogTest, CancelLeavesTheDefaultsUntouched) {
    defaults().cfWindowType = "Casement";
    defaults().cfProjectDirectory = "/projects/";
    EXPECT_EQ(run([](Dlg& d) {
                  d.cmbProjectDirectory->setEditText("/elsewhere/");
                  // Clears the selection, which OK would store as an empty type; after Cancel
                  // "Casement" must still be there.
                  d.cmbWindowType->setCurrentIndex(-1);
                  d.spnDoorWidth->SetText("900");
                  d.chkOpaqueInsectScreens->setChecked(true);
                  d.rbNationalCO2Emissions->setChecked(true);
                  d.btnCancel->click();
              }),
              mrCancel);
    EXPECT_EQ(defaults().cfProjectDirectory, "/projects/");
    EXPECT_EQ(defaults().cfWindowType, "Casement");
    // The starting width of newly made defaults; the test sets only the two fields above, so this
    // and the next two checks rest on the values from D::make.
    EXPECT_EQ(defaults().cfDoorWidthValue, "820");
    EXPECT_EQ(defaults().cfOpaqueInsectScreensChk, "false");
    EXPECT_TRUE(defaults().cfCO2EmissionsByState);
}

TEST_F(ProjectDefaultsDialogTest, BrowsingWhileAProjectIsOpenIsRefused) {
    defaults().cfReportDirectory = "/reports/";
    // A folder is ready for the picker, so its still being there at the end shows that the picker
    // was not opened.
    ui.ui.folders.push_back("/chosen");
    run(
        [](Dlg& d) {
            d.btnReportDirectory->click();
            EXPECT_EQ(d.cmbReportDirectory->currentText(), "/reports/");
            d.btnOk->click();
        },
        true);
    ASSERT_EQ(ui.ui.messages.size(), 1u);
    EXPECT_EQ(ui.ui.messages[0].caption, "Changing custom library directory");
    EXPECT_EQ(ui.ui.messages[0].message, "Close project before proceeding...");
    EXPECT_EQ(ui.ui.messages[0].type, MsgDlgType::Information);
    EXPECT_EQ(ui.ui.messages[0].buttons, static_cast<MsgDlgButtons>(mbOK));
    EXPECT_EQ(ui.ui.folders.size(), 1u) << "the picker was opened";
    EXPECT_EQ(defaults().cfReportDirectory, "/reports/");
}

TEST_F(ProjectDefaultsDialogTest, ChosenFolderEndsWithSlashAndACancelledPickerKeepsTheText) {
    defaults().cfWeatherDirectory = "/weather/";
    defaults().cfRainfallDirectory = "/rain/";
    // Used up in order, one for each click on a browse button: the first lacks the closing slash
    // and gets it, the empty one stands for a cancelled picker, and the third already ends with a
    // slash and must not get a second.
    ui.ui.folders = {"/data/climate", "", "/data/rain/"};
    run([](Dlg& d) {
        d.btnWeatherDirectory->click();
        EXPECT_EQ(d.cmbWeatherDirectory->currentText(), "/data/climate/");
        EXPECT_TRUE(d.cmbWeatherDirectory->isEnabled());
        d.btnWeatherDirectory->click();
        EXPECT_EQ(d.cmbWeatherDirectory->currentText(), "/data/climate/");
        d.btnRainfallDirectory->click();
        EXPECT_EQ(d.cmbRainfallDirectory->currentText(), "/data/rain/");
        d.btnOk->click();
    });
    EXPECT_TRUE(ui.ui.messages.empty());
    EXPECT_EQ(defaults().cfWeatherDirectory, "/data/climate/");
    EXPECT_EQ(defaults().cfRainfallDirectory, "/data/rain/");
}

TEST_F(ProjectDefaultsDialogTest, ScratchAndVentilationPanelsFollowTheAdvancedUserSetting) {
    for (const bool advanced : {false, true}) {
        SCOPED_TRACE(advanced);
        // Set before the dialog is built, because the panels are enabled or disabled during
        // construction.
        Program().SpecialConfig->Advanced = advanced;
        Dlg d;
        EXPECT_EQ(d.pnlScratch->isEnabled(), advanced);
        // A child widget counts as disabled when its parent is, so the radio button follows its
        // panel.
        EXPECT_EQ(d.rbDeleteScratch->isEnabled(), advanced);
        EXPECT_EQ(d.pnlVentModel->isEnabled(), advanced);
        EXPECT_EQ(d.rbSimpleVentilation->isEnabled(), advanced);
        // The panels stay hidden for both settings. isHidden reports an explicit hide, so it can
        // be asked although this dialog is not shown; isVisible would be false for every widget
        // here.
        EXPECT_TRUE(d.pnlScratch->isHidden());
        EXPECT_TRUE(d.pnlVentModel->isHidden());
        EXPECT_FALSE(d.cbxEmbodied->isEnabled());
        EXPECT_TRUE(d.pnlAirGap->isEnabled());
        EXPECT_EQ(d.pgConfigDefaults->currentWidget(), d.tbsConfigShading);
    }
}

TEST_F(ProjectDefaultsDialogTest, LowerFoldersAndTheWindowFolderCanBeHidden) {
    Dlg d;
    // Both calls are made on a dialog that is not shown, and the checks ask for the explicit
    // hidden state for that reason.
    d.ShowLowerFolders(false);
    d.ShowWindowFolder(false);
    EXPECT_TRUE(d.pnlConfigDirBottom->isHidden());
    EXPECT_TRUE(d.cmbWindowDirectory->isHidden());
    EXPECT_TRUE(d.btnWindowDirectory->isHidden());
    EXPECT_TRUE(d.lblWindowDirectory->isHidden());
    // The upper folders are not touched by either call.
    EXPECT_FALSE(d.cmbProjectDirectory->isHidden());
    d.ShowLowerFolders(true);
    d.ShowWindowFolder(true);
    EXPECT_FALSE(d.pnlConfigDirBottom->isHidden());
    EXPECT_FALSE(d.cmbWindowDirectory->isHidden());
}

TEST_F(ProjectDefaultsDialogTest, HelpOpensTheTopicOfTheActiveTab) {
    RecordingHelpRouter router;
    // The router is a local object known to the program only by pointer, so it is taken out again
    // below before it goes out of scope. Nothing in between can leave the test early.
    SetHelpRouter(&router);
    Dlg d;
    for (int tab = 0; tab < 4; ++tab) {
        d.pgConfigDefaults->setCurrentIndex(tab);
        d.btnHelp->click();
    }
    SetHelpRouter(nullptr);
    ASSERT_EQ(router.requests.size(), 4u);
    for (int tab = 0; tab < 4; ++tab) {
        EXPECT_EQ(router.requests[tab].Command, HelpCommand::Context);
        // The help topics follow the tab index: the first tab asks for 151 and the fourth for 154.
        EXPECT_EQ(router.requests[tab].Context, 151 + tab);
    }
}

TEST_F(ProjectDefaultsDialogTest, SizesTypedBeyondTheirRangeAreStoredAtTheLimit) {
    run([](Dlg& d) {
        // Above the upper limit of 20000, so that limit is stored. The eaves offset below it may
        // be negative and stops at -100000.
        d.spnWindowWidth->SetText("25000");
        d.spnshEavesOffset->SetText("-200000");
        d.spnDoorHeight->SetText("");
        d.btnOk->click();
    });
    EXPECT_EQ(defaults().cfWindowWidthValue, "20000");
    EXPECT_EQ(defaults().cfEavesOffsetValue, "-100000");
    // A blank size stays blank, as typed.
    EXPECT_EQ(defaults().cfDoorHeightValue, "");
}
