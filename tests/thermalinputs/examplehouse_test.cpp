// The thermal-input tabs in the whole program: the shipped example house opened in the main window,
// edited on its tabs, saved, opened again and written into the engine's deck.
#include <QApplication>
#include <QTabBar>
#include <QTest>
#include <algorithm>
#include <map>
#include <sstream>

#include "building/designvariation.h"
#include "building/shading.h"
#include "building/externalwall.h"
#include "building/project.h"
#include "building/thermostat.h"
#include "building/ventilation.h"
#include "building/zone.h"
#include "databook/databook.h"
#include "main/projectcommands.h"
#include "occupancy/thermostatpage.h"
#include "common/newname.h"
#include "projectfolder.h"
#include "settings/rotatemirrordlgs.h"
#include "shading/shadingpage.h"
#include "ventilation/ventilationpage.h"

using namespace zor;

namespace {

// Drives the real main window with queued answers for its file and name dialogs, then checks the
// same edit in the page's fields, in the project objects and in the deck text. The tests start
// with Open on the example house and take a baseline where they need one. They edit through
// ShowTab and Type, and where the file matters they go through SaveAndReopen. The deck readers
// parse the "scratch" file, so Check Data has to be clicked before each reading. The project is
// global, so objects are looked up again after a reopen.
class ThermalTabsInTheProgram : public zortest::ProjectFolderTest {
protected:
    // The feedback flag belongs to the program and not to the fixture, so the destructor has to
    // turn it on again for whatever runs next.
    ThermalTabsInTheProgram() {
        Program().ProjectFeedback = false;
        Program().UsingThermostat = true;
    }
    ~ThermalTabsInTheProgram() override { Program().ProjectFeedback = true; }

    // The path is queued before the click because the open command asks for a file while the click
    // handler is running. ASSERT_NE needs a void function and ends only this helper, not the
    // calling test.
    void Open(const std::string& path) {
        files.answers.push_back(path);
        Main().mnuOpenProjectClick(Main().mnuOpenProject);
        ASSERT_NE(CurrentProject, nullptr);
    }
    // Closing in between is what makes the later checks meaningful: the values must come from the
    // file and not from objects still in memory. DataChanged must already be false, or the close
    // would start with an edit pending.
    void SaveAndReopen(const std::string& path) {
        Main().mnuSaveProjectClick(Main().mnuSaveProject);
        EXPECT_FALSE(Program().DataChanged);
        Main().mnuCloseProjectClick(Main().mnuCloseProject);
        ASSERT_EQ(CurrentProject, nullptr);
        Open(path);
    }
    // The user picks the tab of the page.
    template <class Page>
    Page& ShowTab(int page) {
        // A page constant is not a tab position, so TabIndex translates it. Changing the current
        // tab also leaves the page shown before, which applies its pending edit; the rotate test
        // depends on this.
        TfrmDatabook& book = *Main().Databook;
        book.pgcDesign->tabBar()->setCurrentIndex(book.TabIndex(page));
        EXPECT_EQ(book.ActivePage(), page);
        auto* frame = book.PageAs<Page>(page);
        // A function returning a reference cannot use ASSERT, so a missing page is reported by an
        // exception.
        if (!frame) throw std::runtime_error("no such page");
        return *frame;
    }
    // Sends key events so that the field's own input handling runs. Select-all and Backspace empty
    // the field first; otherwise "30" could be added to an old "0". No Enter is sent, so
    // committing is left to the caller.
    static void Type(TSpinField* field, const QString& text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }
    // Keyed by wall name because names survive a reopen and pointers do not. Two walls of one name
    // would share an entry, and the count would then fall below the number of deck cards.
    std::map<std::string, int> WallAzimuths() {
        std::map<std::string, int> azimuths;
        TDesignVariation& dv = *CurrentProject->Current();
        for (int z = 0; z < dv.Zones->GetCount(); ++z) {
            TZone& zone = *dv.Zones->GetItem(z);
            for (int w = 0; w < zone.ExternalWalls->GetCount(); ++w) {
                const TElmExternalWall& wall = *zone.ExternalWalls->GetItem(w);
                azimuths[wall.boName] = wall.GetexAzimuth();
            }
        }
        return azimuths;
    }
    // The azimuth column of each external wall's card in the deck of the last Check Data: the cards
    // under each zone's "C Walls" heading.
    std::vector<int> DeckWallAzimuths() {
        std::istringstream deck(zortest::ReadText(Folder() + "scratch"));
        std::vector<int> azimuths;
        std::string line;
        bool walls = false;
        int cards = 0;  // of the zone's walls so far
        while (std::getline(deck, line)) {
            // This test has to come before the one for a plain "C", which the heading would match
            // as well. The count restarts here so that each zone's section ends by itself.
            if (line.rfind("C Walls", 0) == 0) {
                walls = true;
                cards = 0;
            } else if (walls && line.rfind(" 3", 0) == 0) {
                // Six characters from offset 26, right after the first 26 columns. stoi skips
                // leading blanks, so "    90" gives 90; a card shorter than 26 characters would
                // throw.
                azimuths.push_back(std::stoi(line.substr(26, 6)));
                ++cards;
            } else if (walls && cards > 0 && line.rfind("C", 0) == 0) {
                walls = false;
            }
        }
        return azimuths;
    }
    // The eaves projections of the horizontal shading cards of the last Check Data's deck.
    std::vector<std::string> DeckEavesProjections() {
        // The projections stay as six-character text, blanks included, so the tests compare the
        // written format as well as the value: 0.9 has to appear as "  0.90".
        std::istringstream deck(zortest::ReadText(Folder() + "scratch"));
        std::vector<std::string> projections;
        std::string line;
        while (std::getline(deck, line))
            if (line.rfind(" 1 20", 0) == 0) projections.push_back(line.substr(8, 6));
        return projections;
    }
};

// Turning is taken modulo 360, so a wall at 350 must end at 20. The project is checked by wall
// name and the deck by card position, which requires the walls to be written in the same order
// both times.
TEST_F(ThermalTabsInTheProgram, AChangedAzimuthTurnsTheHouseAndIsSavedAndWrittenIntoTheDeck) {
    const std::string path = Projects() + "ExampleHouse.PRO";
    Open(path);
    const std::map<std::string, int> before = WallAzimuths();
    Main().mnuCheckDataClick(Main().mnuCheckData);
    const std::vector<int> deckBefore = DeckWallAzimuths();
    ASSERT_EQ(deckBefore.size(), before.size());

    TfrmVentilationMain& page = ShowTab<TfrmVentilationMain>(dpVentilation);
    TfrmVentilationContent& c = *page.frmVentilationContent;
    // Starting from 0 makes the typed 30 equal to the whole turn expected of each wall.
    EXPECT_EQ(c.spinveAzimuth->Text(), "0");
    ASSERT_TRUE(c.rbChangeAzimuth->isChecked());
    Type(c.spinveAzimuth, "30");
    QTest::mouseClick(c.btnApply, Qt::LeftButton);
    EXPECT_TRUE(Program().DataChanged);
    SaveAndReopen(path);

    EXPECT_FLOAT_EQ(CurrentProject->Current()->Ventilation->veAzimuth, 30);
    const std::map<std::string, int> after = WallAzimuths();
    for (const auto& [name, azimuth] : before) EXPECT_EQ(after.at(name), (azimuth + 30) % 360) << name;
    EXPECT_EQ(ShowTab<TfrmVentilationMain>(dpVentilation).frmVentilationContent->spinveAzimuth->Text(), "30");

    Main().mnuCheckDataClick(Main().mnuCheckData);
    const std::vector<int> deckAfter = DeckWallAzimuths();
    ASSERT_EQ(deckAfter.size(), deckBefore.size());
    for (std::size_t i = 0; i < deckAfter.size(); ++i) EXPECT_EQ(deckAfter[i], (deckBefore[i] + 30) % 360) << i;
}

// The typed 35 is cut to 31 when applied, and both the stored setpoint and the text shown must
// agree on it.
TEST_F(ThermalTabsInTheProgram, ACoolingSetpointTypedBeyondItsRangeIsHeldAtTheEnd) {
    const std::string path = Projects() + "ExampleHouse.PRO";
    Open(path);
    // Set before the tab is shown so that the page loads with this mode; the day setpoint has to
    // be enabled for typing.
    CurrentProject->Current()->dvRatingMode = rmNonRating;
    TfrmThermostatMain& page = ShowTab<TfrmThermostatMain>(dpThermostat);
    TfrmThermostatContent& c = *page.frmThermostatContent;
    ASSERT_TRUE(c.spnCoolTstatDay->isEnabled());
    Type(c.spnCoolTstatDay, "35");
    QTest::mouseClick(c.btnApply, Qt::LeftButton);
    EXPECT_FLOAT_EQ(CurrentProject->Current()->Thermostat->thCoolingDaytimeUsage, 31);
    EXPECT_EQ(c.spnCoolTstatDay->Text(), "31.0");
    EXPECT_TRUE(Program().DataChanged);
}

TEST_F(ThermalTabsInTheProgram, AnEavesProjectionEditedOnTheShadingTabIsSavedAndWrittenIntoTheDeck) {
    const std::string path = Projects() + "ExampleHouse.PRO";
    Open(path);
    Main().mnuCheckDataClick(Main().mnuCheckData);
    const std::vector<std::string> before = DeckEavesProjections();
    ASSERT_FALSE(before.empty());
    // With no 0.90 in the deck beforehand, each one found later must come from the edit.
    EXPECT_EQ(std::count(before.begin(), before.end(), "  0.90"), 0);

    TfrmShadingMain& page = ShowTab<TfrmShadingMain>(dpShading);
    QComboBox& names = *page.frmShadingHeading->cboShadingName;
    names.setCurrentIndex(names.findText("Eaves 600"));
    // QComboBox emits activated only for a user's choice, so after setCurrentIndex the signal is
    // sent by hand to make the page take the scheme.
    emit names.activated(names.currentIndex());
    TfrmShadingContent& c = *page.frmShadingContent;
    EXPECT_EQ(c.spnshEavesProjection->Text(), "600");
    // The field is in millimetres and the scheme in metres: 900 is stored as 0.9 and written as "
    // 0.90".
    Type(c.spnshEavesProjection, "900");
    QTest::mouseClick(c.btnApply, Qt::LeftButton);
    EXPECT_TRUE(Program().DataChanged);

    // A new scheme may not take a name already there, whatever its letter case.
    dialogs.runner.answers.push_back([](QDialog& d) {
        auto& dialog = static_cast<TfrmNewName&>(d);
        dialog.txtNewName->setText("EAVES 450");
        dialog.btnOk->click();
        EXPECT_EQ(dialog.ModalResult(), mrNone) << "refused: the dialog stays open";
        // The refused dialog is still running modally, so it must be cancelled for the click on
        // New to return.
        dialog.btnCancel->click();
    });
    QTest::mouseClick(c.btnNew, Qt::LeftButton);
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_EQ(CurrentProject->Current()->Shadings->GetCount(), 2);

    SaveAndReopen(path);
    const TShading* scheme = CurrentProject->Current()->Shadings->getByBoName("Eaves 600", true);
    ASSERT_NE(scheme, nullptr);
    EXPECT_FLOAT_EQ(scheme->shEavesProjection, 0.9f);
    TfrmShadingMain& reopened = ShowTab<TfrmShadingMain>(dpShading);
    EXPECT_EQ(reopened.frmShadingHeading->cboShadingName->currentText(), "Eaves 600");
    EXPECT_EQ(reopened.frmShadingContent->spnshEavesProjection->Text(), "900");

    Main().mnuCheckDataClick(Main().mnuCheckData);
    const std::vector<std::string> after = DeckEavesProjections();
    ASSERT_EQ(after.size(), before.size());
    // The edit changes the one scheme, and all cards that had 0.60 must follow it: as many 0.90 as
    // there were 0.60, and none of the old left.
    EXPECT_EQ(std::count(after.begin(), after.end(), "  0.90"), std::count(before.begin(), before.end(), "  0.60"));
    EXPECT_EQ(std::count(after.begin(), after.end(), "  0.60"), 0);
}

TEST_F(ThermalTabsInTheProgram, RotateAndMirrorCommandsReachTheVentilationTab) {
    const std::string path = Projects() + "ExampleHouse.PRO";
    Open(path);
    const std::map<std::string, int> before = WallAzimuths();
    TfrmVentilationMain& page = ShowTab<TfrmVentilationMain>(dpVentilation);
    TfrmVentilationContent& c = *page.frmVentilationContent;
    dialogs.runner.answers.push_back([](QDialog& d) {
        auto& dialog = static_cast<TfrmRotateBuilding&>(d);
        dialog.spinRotate->SetValue(90);
        dialog.btnOk->click();
    });
    Main().mnuRotateBuildingClick(Main().mnuRotateBuilding);
    // The page was open during the command, so its field must be refreshed from the project
    // without a reload.
    EXPECT_EQ(c.spinveAzimuth->Text(), "90");
    EXPECT_FLOAT_EQ(CurrentProject->Current()->Ventilation->veAzimuth, 90);
    EXPECT_TRUE(c.btnApply->isEnabled());
    // The command turned the walls; leaving the tab applies the page without turning them again.
    ShowTab<TfrmThermostatMain>(dpThermostat);
    // A wall that began at 0 must stand at 90 here; 180 would mean that applying the page had
    // turned it a second time.
    const std::map<std::string, int> turned = WallAzimuths();
    for (const auto& [name, azimuth] : before) EXPECT_EQ(turned.at(name), (azimuth + 90) % 360) << name;

    ShowTab<TfrmVentilationMain>(dpVentilation);
    dialogs.runner.answers.push_back([](QDialog& d) {
        auto& dialog = static_cast<TfrmMirrorBuilding2&>(d);
        dialog.spinMirrorAngle->SetValue(0);
        dialog.rbDVchange->setChecked(true);
        dialog.btnOk->click();
    });
    Main().mnuMirrorBuildingClick(Main().mnuMirrorBuilding);
    // The expected angle is read from the project, so the test checks that page and project agree
    // and does not fix the mirrored value itself. Unlike after the rotation, nothing may be left
    // to apply.
    const float mirrored = CurrentProject->Current()->Ventilation->veAzimuth;
    EXPECT_EQ(c.spinveAzimuth->Text().toInt(), static_cast<int>(mirrored));
    EXPECT_FALSE(c.btnApply->isEnabled());
}

}  // namespace
