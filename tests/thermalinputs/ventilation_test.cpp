// The Ventilation tab through its widgets: the azimuth's wrap, the dial, Apply in "Change" and
// "Set" mode, Cancel, the footprint drawing, the Rotate and Mirror results, the settings that pass
// through hidden, the debug listing and the pressure-coefficient dialog.
#include <QTest>

#include "building/externalwall.h"
#include "building/roof.h"
#include "building/ventilation.h"
#include "building/zone.h"
#include "grid/sortgrid.h"
#include "main/debugwindow.h"
#include "main/mainwindow.h"
#include "thermalpagetest.h"
#include "ventilation/compassdial.h"
#include "ventilation/footprintview.h"
#include "ventilation/pressurecoefdlg.h"
#include "ventilation/ventilationpage.h"

using namespace zor;

namespace {

// Drives the ventilation page and its pressure-coefficient dialog against a small building whose
// wall and roof azimuths are known. Edits go from the fields to the page's working copy,
// TempVentilation, and reach the variation's own ventilation on Apply or on leaving the page.
// Applying a new azimuth may also turn the walls and roofs, so many tests compare Azimuths()
// before and after. Tests that change the model directly do so before Open(), which loads it into
// the page. The rotate tests also set the global CurrentProject and clear it again at their end.
class VentilationPageTest : public zortest::ThermalPageTest {
protected:
    // Three walls at 0, 90 and 180 and a roof at 270 make any turn visible, including one across
    // north. The stored azimuth of 30 and the footprint of 12 by 6 m are the values Cancel must
    // bring back.
    VentilationPageTest() {
        zone = static_cast<TZone*>(dv->Zones->Add(dv->Zones->NewItem(true)));
        zone->boName = "Living";
        zone->znType = ztLiving;
        for (int azimuth : {0, 90, 180}) zone->ExternalWalls->AddNew()->SetexAzimuth(azimuth);
        zone->Roofs->AddNew()->SetexAzimuth(270);
        TVentilation& v = *dv->Ventilation;
        v.veAzimuth = 30;
        v.veFootprintHeight = 12;
        v.veFootprintWidth = 6;
        v.veShielding = stNone;
    }
    // The page goes first, while the host and the project it was given still exist.
    ~VentilationPageTest() override { page.reset(); }

    // May be called more than once in a test: the page is built once, while the project is set and
    // loaded each time, so changes made to the model in between are picked up.
    void Open() {
        if (!page) {
            page = std::make_unique<TfrmVentilationMain>();
            page->setHost(&host);
            page->resize(900, 520);
            page->show();
        }
        page->setProject(project.get());
        page->load();
    }
    TfrmVentilationContent& Content() { return *page->frmVentilationContent; }
    // The walls come in list order with the roof last, so the untouched building reads 0, 90, 180,
    // 270.
    std::vector<int> Azimuths() {
        std::vector<int> azimuths;
        for (int i = 0; i < zone->ExternalWalls->GetCount(); ++i)
            azimuths.push_back(zone->ExternalWalls->GetItem(i)->GetexAzimuth());
        azimuths.push_back(zone->Roofs->GetItem(0)->GetexAzimuth());
        return azimuths;
    }
    // A press on the dial's arrow picture at a point of its own.
    void PressDial(QPoint at) {
        // The point is in the arrow's own coordinates, not the page's.
        TRotateImage* arrow = Content().frmAngle->imgArrow;
        QTest::mousePress(arrow, Qt::LeftButton, {}, at);
        QTest::mouseRelease(arrow, Qt::LeftButton, {}, at);
    }

    TZone* zone;
    std::unique_ptr<TfrmVentilationMain> page;
};

TEST_F(VentilationPageTest, TheAzimuthWrapsAtBothEndsAndTheDialAndWorkingCopyFollow) {
    Open();
    TfrmVentilationContent& c = Content();
    EXPECT_EQ(c.spinveAzimuth->Text(), "30");
    EXPECT_EQ(c.frmAngle->Angle(), 30);
    EXPECT_FALSE(c.btnApply->isEnabled());
    // 360 is the same direction as 0 and is shown as 0; the dial and the working copy must agree
    // with the field.
    Type(c.spinveAzimuth, "360");
    EXPECT_EQ(c.spinveAzimuth->Text(), "0");
    EXPECT_EQ(c.frmAngle->Angle(), 0);
    EXPECT_FLOAT_EQ(c.TempVentilation->veAzimuth, 0);
    // Stepping down from 0 goes on to 359 and does not stop at the end of the range.
    c.spinveAzimuth->stepBy(-1);
    EXPECT_EQ(c.spinveAzimuth->Text(), "359");
    EXPECT_EQ(c.frmAngle->Angle(), 359);
    EXPECT_FLOAT_EQ(c.TempVentilation->veAzimuth, 359);
    c.spinveAzimuth->stepBy(1);
    EXPECT_EQ(c.spinveAzimuth->Text(), "0");
    // Only the working copy changed; the change is reported and waits for Apply.
    EXPECT_FLOAT_EQ(dv->Ventilation->veAzimuth, 30);
    EXPECT_TRUE(c.btnApply->isEnabled());
    // Type() sends a key for each digit, and each may report a change, so the exact count is left
    // open.
    EXPECT_GT(host.invalidated, 0);
}

TEST_F(VentilationPageTest, ChangeTurnsEveryWallAndRoofByTheDifferenceAndSetTurnsNone) {
    Open();
    TfrmVentilationContent& c = Content();
    // Apply with nothing changed does nothing.
    QTest::mouseClick(c.btnApply, Qt::LeftButton);
    EXPECT_EQ(Azimuths(), (std::vector<int>{0, 90, 180, 270}));

    // The page opens in "Change" mode: no radio button has been set up to here.
    Type(c.spinveAzimuth, "10");
    QTest::keyClick(c.spinveAzimuth, Qt::Key_Return);  // Enter applies
    EXPECT_FLOAT_EQ(dv->Ventilation->veAzimuth, 10);
    // From 30 to 10 is a turn of -20, so 0 wraps to 340 and 90, 180 and 270 become 70, 160 and
    // 250.
    EXPECT_EQ(Azimuths(), (std::vector<int>{340, 70, 160, 250}));
    EXPECT_FALSE(c.btnApply->isEnabled());

    // In "Set" mode the new azimuth is stored and the walls and roof keep theirs.
    c.rbSetAzimuth->setChecked(true);
    Type(c.spinveAzimuth, "55");
    QTest::mouseClick(c.btnApply, Qt::LeftButton);
    EXPECT_FLOAT_EQ(dv->Ventilation->veAzimuth, 55);
    EXPECT_EQ(Azimuths(), (std::vector<int>{340, 70, 160, 250}));
    // The difference runs from the azimuth last stored.
    c.rbChangeAzimuth->setChecked(true);
    Type(c.spinveAzimuth, "60");
    page->SaveOnExit();
    // The step is 60 - 55 = 5, so 340 becomes 345. Counting from 10, the last azimuth applied in
    // "Change" mode, would have turned everything by 50. SaveOnExit() applies just as the button
    // does.
    EXPECT_EQ(Azimuths(), (std::vector<int>{345, 75, 165, 255}));
}

TEST_F(VentilationPageTest, TheDialGivesTheBearingOfThePressAndTheFieldFollows) {
    Open();
    TfrmVentilationContent& c = Content();
    // The dial's centre is at (45, 45). Bearings start at the top and grow anticlockwise on the
    // screen: left is 90, below 180, right 270. The point (10, 10) lies 35 to the left and 35 up,
    // hence 45. The centre itself has no direction and gives 0.
    struct Case {
        QPoint at;
        int bearing;
    } cases[] = {{{10, 45}, 90}, {{45, 80}, 180}, {{80, 45}, 270}, {{45, 45}, 0}, {{10, 10}, 45}};
    for (const Case& k : cases) {
        PressDial(k.at);
        EXPECT_EQ(c.frmAngle->Angle(), k.bearing) << k.at.x() << "," << k.at.y();
        EXPECT_EQ(c.spinveAzimuth->Text().toInt(), k.bearing);
        EXPECT_FLOAT_EQ(c.TempVentilation->veAzimuth, static_cast<float>(k.bearing));
        EXPECT_DOUBLE_EQ(c.frmAngle->imgArrow->Angle(), k.bearing);
    }
    // Dragging follows the mouse while the button is down, and stops with it.
    TRotateImage* arrow = c.frmAngle->imgArrow;
    // The press alone gives 270, and the move to below the centre changes it to 180.
    QTest::mousePress(arrow, Qt::LeftButton, {}, {80, 45});
    QTest::mouseMove(arrow, {45, 80});
    EXPECT_EQ(c.frmAngle->Angle(), 180);
    QTest::mouseRelease(arrow, Qt::LeftButton, {}, {45, 80});
    // With the button down this point would give 90; after the release the dial must stay at 180.
    QTest::mouseMove(arrow, {10, 45});
    EXPECT_EQ(c.frmAngle->Angle(), 180);
    // The "N" stands outside the circle on the side the dial points to: here below it.
    EXPECT_GE(c.frmAngle->lblNorth->y(), c.frmAngle->imgCircle->geometry().bottom());
    EXPECT_TRUE(c.btnApply->isEnabled());
}

TEST_F(VentilationPageTest, TheFootprintIsDrawnToScaleWhenTheTimerFires) {
    Open();
    TfrmVentilationContent& c = Content();
    // A short interval keeps the test quick; the timer still has to fire by itself.
    c.pnlBase->timerFootprintRedraw->setInterval(20);
    Type(c.spinveFootprintLength, "6000");
    Type(c.spinveFootprintWidth, "12000");
    // Checked first, because the wait below would pass at once if typing had never started the
    // timer.
    EXPECT_TRUE(c.pnlBase->timerFootprintRedraw->isActive());
    // Runs the event loop until the timer has fired and stopped.
    QTRY_VERIFY(!c.pnlBase->timerFootprintRedraw->isActive());
    const FootprintRect r = c.pnlBase->Drawn();
    // Length gives the height and width the width, in millimetres. The longer side takes 168
    // pixels, so 12 m gives 14 pixels per metre and 6 m gives 84. The drawing is centred in a
    // square of 200: (200 - 84) / 2 = 58 from the top and (200 - 168) / 2 = 16 from the left.
    EXPECT_EQ(r.height, 84);
    EXPECT_EQ(r.width, 168);
    EXPECT_EQ(r.top, 58);
    EXPECT_EQ(r.left, 16);
    // The stored 12 x 6 m come back on Cancel, drawn with the length up the screen.
    QTest::mouseClick(c.btnCancel, Qt::LeftButton);
    EXPECT_EQ(c.spinveFootprintLength->Text(), "12000");
    EXPECT_EQ(c.spinveFootprintWidth->Text(), "6000");
    // Draws at once, so the second half need not wait for the timer.
    c.pnlBase->DrawFootprint();
    const FootprintRect back = c.pnlBase->Drawn();
    EXPECT_EQ(back.height, 168);
    EXPECT_EQ(back.width, 84);
    EXPECT_EQ(back.top, 16);
    EXPECT_EQ(back.left, 58);
}

TEST_F(VentilationPageTest, CancelRestoresTheStoredAzimuthAndFootprint) {
    Open();
    TfrmVentilationContent& c = Content();
    // Two unrelated fields are edited, to show that one Cancel resets them together with the dial
    // and the working copy.
    Type(c.spinveAzimuth, "200");
    Type(c.spinveFootprintWidth, "9000");
    QTest::mouseClick(c.btnCancel, Qt::LeftButton);
    EXPECT_EQ(c.spinveAzimuth->Text(), "30");
    EXPECT_EQ(c.spinveFootprintWidth->Text(), "6000");
    EXPECT_FLOAT_EQ(c.TempVentilation->veAzimuth, 30);
    EXPECT_EQ(c.frmAngle->Angle(), 30);
    EXPECT_FALSE(c.btnApply->isEnabled());
    // Typing an azimuth turns no wall; that is left to Apply.
    EXPECT_EQ(Azimuths(), (std::vector<int>{0, 90, 180, 270}));
}

TEST_F(VentilationPageTest, HiddenSettingsPassThroughLoadCancelAndApplyUnchanged) {
    // The cases pair shielding and screens with azimuths at both ends of the range, where a faulty
    // wrap on loading or applying would change the value.
    struct Case {
        TShieldingTypes shielding;
        bool screens;
        float azimuth;
    } cases[] = {{stNone, false, 0}, {stVeryHeavy, true, 0}, {stLight, true, 359}};
    for (const Case& k : cases) {
        TVentilation& v = *dv->Ventilation;
        // Written straight to the model; Open() must then reload the page, which from the second
        // case on already exists.
        v.veShielding = k.shielding;
        v.veHasInsectScreens = k.screens;
        v.veAzimuth = k.azimuth;
        Open();
        TfrmVentilationContent& c = Content();
        EXPECT_FALSE(c.gpbInsectScreen->isVisible());
        EXPECT_EQ(c.TempVentilation->veShielding, k.shielding);
        Type(c.spinveFootprintLength, "15000");
        QTest::mouseClick(c.btnCancel, Qt::LeftButton);
        EXPECT_EQ(c.TempVentilation->veShielding, k.shielding);
        EXPECT_FLOAT_EQ(c.TempVentilation->veAzimuth, k.azimuth);
        // Typed again because Cancel dropped the first edit, and Apply needs a pending change to
        // store.
        Type(c.spinveFootprintLength, "15000");
        QTest::mouseClick(c.btnApply, Qt::LeftButton);
        EXPECT_EQ(v.veShielding, k.shielding);
        EXPECT_EQ(v.veHasInsectScreens, k.screens);
        EXPECT_FLOAT_EQ(v.veAzimuth, k.azimuth);
        // The field holds millimetres and the model metres: 15000 becomes 15.
        EXPECT_FLOAT_EQ(v.veFootprintHeight, 15);
    }
    // Every Apply ran with the azimuth just loaded, so the difference was 0 each time, also after
    // the model went from 0 to 359 between two cases.
    EXPECT_EQ(Azimuths(), (std::vector<int>{0, 90, 180, 270}));
}

TEST_F(VentilationPageTest, RotateMarksThePageAndMirrorDoesNot) {
    // A global pointer to the fixture's project; it is cleared at the end of the test so that it
    // does not outlive the project.
    CurrentProject = project.get();
    dv->Ventilation->veAzimuth = 300;
    Open();
    TfrmVentilationContent& c = Content();
    page->rotateVentilationAzimuth(90);
    // 300 + 90 = 390, which wraps to 30. The model is changed at once, and the page still counts
    // as edited.
    EXPECT_EQ(c.spinveAzimuth->Text(), "30");
    EXPECT_FLOAT_EQ(dv->Ventilation->veAzimuth, 30);
    EXPECT_TRUE(c.btnApply->isEnabled());
    // The command then hands over the model's own object, which the page edits from then on.
    page->setVentilation(dv->Ventilation.get());
    // From here the working copy and the model are one object, so an edit in the page would reach
    // the model without Apply.
    EXPECT_EQ(c.TempVentilation, dv->Ventilation.get());
    // Leaving applies without turning the building again: the stored azimuth is the shown one.
    page->SaveOnExit();
    EXPECT_EQ(Azimuths(), (std::vector<int>{0, 90, 180, 270}));

    page->setVentilationAzimuth(-45);
    // Takes an azimuth and not a turn: -45 becomes 315, whatever was stored before. Apply stays
    // disabled.
    EXPECT_EQ(c.spinveAzimuth->Text(), "315");
    EXPECT_FLOAT_EQ(dv->Ventilation->veAzimuth, 315);
    EXPECT_FALSE(c.btnApply->isEnabled());
    CurrentProject = nullptr;
}

TEST_F(VentilationPageTest, RotateBeforeThePageEverLoadedTakesTheCurrentVariation) {
    CurrentProject = project.get();
    // Built by hand and not by Open(), so the page has neither a project nor loaded values and has
    // to find the variation through CurrentProject.
    page = std::make_unique<TfrmVentilationMain>();
    page->setHost(&host);
    page->rotateVentilationAzimuth(-60);
    // 30 - 60 = -30, which wraps to 330.
    EXPECT_FLOAT_EQ(dv->Ventilation->veAzimuth, 330);
    EXPECT_EQ(Content().spinveAzimuth->Text(), "330");
    CurrentProject = nullptr;
}

TEST_F(VentilationPageTest, DebugListsTheModelsAndTheWorkingCopy) {
    Open();
    TfrmVentilationContent& c = Content();
    Type(c.spinveAzimuth, "75");
    QStringList lines;
    // The answer is queued before the click because the dialog runs inside the click handler; it
    // reads the lines and then closes the dialog.
    dialogs.runner.answers.push_back([&lines](QDialog& d) {
        auto& debug = static_cast<TfrmDebug&>(d);
        EXPECT_EQ(debug.windowTitle(), "Debug Ventilation");
        lines = debug.Lines();
        debug.reject();
    });
    EXPECT_FALSE(c.btnDebugVent->isVisible());
    // The button is hidden, so its handler is called directly.
    c.btnDebugVentClick();
    const QStringList expected = [&] {
        QStringList l;
        for (const std::string& line : DebugVentilationLines(*c.TheVentilation, c.TempVentilation))
            l << QString::fromStdString(line);
        return l;
    }();
    EXPECT_EQ(lines, expected);
    // The 75 was typed and not applied, so it comes from the working copy; the model still holds
    // 30.
    EXPECT_TRUE(lines.join('\n').contains("75"));
}

TEST_F(VentilationPageTest, ThePressureCoefficientDialogEditsTheWallsCoefficients) {
    // Wall index 1 is shown in grid row 2, below the heading and the first wall. Its eight
    // coefficients belong to the directions from 0 to 315 in steps of 45.
    zone->ExternalWalls->GetItem(1)->WindPressureCoefficients = {0.5f, 0.25f, -0.5f, -0.75f, -0.5f, -0.25f, 0.1f, 0.2f};
    TfrmVentPressureDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), "Pressure Coefficents");
    dialog.setProject(project.get());
    dialog.Fill();
    const SortGridCore& g = dialog.grdMaster->Core();
    ASSERT_EQ(g.RowCount(), 4);  // the heading and the three walls, no spare row
    EXPECT_EQ(g.Cells(0, 0), "Zone");
    // Coefficient i stands in column 3 + i, behind zone, wall number and azimuth, so index 7 is in
    // column 10 and belongs to 7 * 45 = 315.
    EXPECT_EQ(g.Cells(10, 0), "Cp(315)");
    EXPECT_EQ(g.Cells(0, 2), "Living");
    EXPECT_EQ(g.Cells(1, 2), "2");
    EXPECT_EQ(g.Cells(2, 2), "90");
    EXPECT_EQ(g.Cells(3, 2), "0.50");
    EXPECT_EQ(g.Cells(5, 2), "-0.50");
    // The cursor starts in the first column that holds a coefficient.
    EXPECT_EQ(g.Col(), 3);

    // A cell that holds no number keeps the dialog open and stores nothing.
    dialog.grdMaster->Core().SetCells(4, 1, "0.3");
    dialog.grdMaster->Core().SetCells(6, 3, "abc");
    dialog.btnOk->click();
    EXPECT_EQ(Messages(), std::vector<std::string>{"'abc' is not a valid floating point value"});
    // The 0.3 in row 1 is valid and stands above the bad cell, yet it must not be stored while any
    // cell is refused.
    EXPECT_FLOAT_EQ(zone->ExternalWalls->GetItem(0)->WindPressureCoefficients[1], 0);
    // Only the bad cell is corrected; the 0.3 is still in the grid, so the second OK stores both.
    dialog.grdMaster->Core().SetCells(6, 3, "-1.5");
    dialog.btnOk->click();
    EXPECT_EQ(dialog.ModalResult(), mrOk);
    EXPECT_EQ(Program().DialogResult, 1);
    EXPECT_FLOAT_EQ(zone->ExternalWalls->GetItem(0)->WindPressureCoefficients[1], 0.3f);
    EXPECT_FLOAT_EQ(zone->ExternalWalls->GetItem(2)->WindPressureCoefficients[3], -1.5f);
    // A wall that was not edited keeps its coefficients through the round trip by way of text.
    EXPECT_FLOAT_EQ(zone->ExternalWalls->GetItem(1)->WindPressureCoefficients[0], 0.5f);
}

}  // namespace
