// The external-wall detail through its widgets: the wing walls and screens of one wall through
// their dialogs, the grey boxes of several walls, the opening rule of a roof space, the fixed
// shades the windows exclude, and Enter.
#include "building/shading.h"
#include "common/blockingfactors.h"
#include "elements/externalscreensdlg.h"
#include "elements/wingwalldlg.h"
#include "externalwalls.h"
#include "wallcontent.h"

using namespace zor;
using zortest::TypeInto;

namespace {

// Drives the wall detail, and the modal dialogs it opens, and compares what the widgets show with
// what reaches the model. A test prepares walls, selects them through the grid, queues dialog
// answers where needed, clicks, and looks at the wall before or after Apply. Answers must be
// queued before the click that opens a dialog, since the runner takes them while that click is
// handled. Length fields hold millimetres and the model metres, so 600 typed is 0.6 stored. OK in
// a dialog writes to the wall at once, while dropping emptied wing walls or screens waits for
// Apply.
class ExternalWallDetailTest : public zortest::ExternalWallsTest {
protected:
    // Living's first wall alone, selected by the user.
    TElmExternalWall* SelectFirstLivingWall() {
        Show(living);
        Click(1);
        // EXPECT and not ASSERT, because a fatal assertion needs a void function and this one
        // returns the wall.
        EXPECT_EQ(Detail().LoadedCount, 1);
        return Wall(living, 0);
    }
    // The next dialog gets these projections and OK.
    void AnswerWingWalls(const QString& left, const QString& right) {
        // The strings are captured by value because the answer runs after this helper has
        // returned. The cast inside is unchecked, so answers must be queued in the order in which
        // the dialogs open.
        dialogs.runner.answers.push_back([left, right](QDialog& d) {
            auto& dialog = static_cast<TfrmElmWingWallDlg&>(d);
            TypeInto(dialog.spnProjectionLeft, left);
            TypeInto(dialog.spnProjectionRight, right);
            dialog.btnOk->click();
        });
    }
};

}  // namespace

TEST_F(ExternalWallDetailTest, TwoWallsWithDifferentWingWallsShowGreyAndKeepThem) {
    GiveWingWalls(*Wall(living, 0), 0.6f, 0.8f, true);
    Show(living);
    Click(1);
    Click(2, Qt::ControlModifier);
    TfrmElmExternalWall& d = Detail();
    ASSERT_EQ(d.LoadedCount, 2);
    // Wall 0 has wing walls and wall 1 has none, so neither ticked nor unticked would be true of
    // both.
    EXPECT_EQ(d.chkWingWalls->checkState(), Qt::PartiallyChecked);
    EXPECT_FALSE(d.chkWingWalls->isEnabled());
    EXPECT_FALSE(d.btnWingWalls->isEnabled());
    // Neither wall has screens, yet this box is grey as well, so grey here does not depend on the
    // walls being different.
    EXPECT_EQ(d.chkExternalScreens->checkState(), Qt::PartiallyChecked);
    EXPECT_FALSE(d.chkExternalScreens->isEnabled());

    zortest::ChooseEntry(d.cmbConstruction, QString::fromLatin1(zortest::shipped::kWeatherboard));
    // Apply must write only the chosen construction to both walls. If it wrote the grey box too,
    // wall 0 would lose its wing walls or wall 1 would gain some.
    d.btnApply->click();
    for (int i : {0, 1}) EXPECT_EQ(Wall(living, i)->elConstruction, weatherboard) << i;
    EXPECT_TRUE(Wall(living, 0)->ewHasWingWalls);
    ASSERT_TRUE(Wall(living, 0)->ewWingWallLeft);
    EXPECT_FLOAT_EQ(Wall(living, 0)->ewWingWallRight->wwProjection, 0.8f);
    EXPECT_TRUE(Wall(living, 0)->ewWallInCourtyard);
    EXPECT_FALSE(Wall(living, 1)->ewHasWingWalls);
    EXPECT_FALSE(Wall(living, 1)->ewWingWallLeft);
}

TEST_F(ExternalWallDetailTest, CheckingWingWallsOpensTheDialogAndOkWritesThem) {
    TElmExternalWall* wall = SelectFirstLivingWall();
    TfrmElmExternalWall& d = Detail();
    EXPECT_FALSE(d.btnWingWalls->isEnabled());
    AnswerWingWalls("600", "800");
    // click() returns only after the scripted dialog has closed, so the wall already holds both
    // projections on the next lines, before Apply: 600 and 800 mm as 0.6 and 0.8 m.
    d.chkWingWalls->click();
    EXPECT_EQ(dialogs.runner.captions, std::vector<std::string>{"Wing Walls"});
    ASSERT_TRUE(wall->ewWingWallLeft && wall->ewWingWallRight);
    EXPECT_FLOAT_EQ(wall->ewWingWallLeft->wwProjection, 0.6f);
    EXPECT_FLOAT_EQ(wall->ewWingWallRight->wwProjection, 0.8f);
    EXPECT_TRUE(wall->ewWallInCourtyard) << "two projections make a courtyard";
    EXPECT_TRUE(d.chkWingWalls->isChecked());
    EXPECT_TRUE(d.btnWingWalls->isEnabled());
    EXPECT_TRUE(d.btnApply->isEnabled());
    // The wing walls themselves came with OK; the flag and the check cell in the list row are
    // looked at once Apply has run.
    d.btnApply->click();
    EXPECT_TRUE(wall->ewHasWingWalls);
    EXPECT_EQ(List().grdMaster()->Core().Cells(TfrmElmExternalWalls::colWingWall, 1), "true");
}

TEST_F(ExternalWallDetailTest, ZeroProjectionsUncheckTheBoxAndApplyDropsTheWingWalls) {
    GiveWingWalls(*Wall(living, 0), 0.6f, 0.8f, true);
    TElmExternalWall* wall = SelectFirstLivingWall();
    TfrmElmExternalWall& d = Detail();
    ASSERT_TRUE(d.chkWingWalls->isChecked());
    ASSERT_TRUE(d.btnWingWalls->isEnabled());
    AnswerWingWalls("0", "0");
    // Two zero projections count as having no wing walls, so OK unticks the box and disables its
    // button.
    d.btnWingWalls->click();
    EXPECT_FALSE(d.chkWingWalls->isChecked());
    EXPECT_FALSE(d.btnWingWalls->isEnabled());
    ASSERT_TRUE(wall->ewWingWallLeft) << "written at OK, dropped at Apply";
    d.btnApply->click();
    EXPECT_FALSE(wall->ewWingWallLeft);
    EXPECT_FALSE(wall->ewWingWallRight);
    EXPECT_FALSE(wall->ewWallInCourtyard);
    EXPECT_FALSE(wall->ewHasWingWalls);
}

TEST_F(ExternalWallDetailTest, CancelledWingWallDialogOfAWallWithoutThemUnchecksTheBox) {
    TElmExternalWall* wall = SelectFirstLivingWall();
    dialogs.runner.answers.push_back([](QDialog& d) { static_cast<TfrmElmWingWallDlg&>(d).btnCancel->click(); });
    // This click ticks the box and opens the dialog. After Cancel there is nothing behind the
    // tick, so it has to go again, and no wing wall may have been made.
    Detail().chkWingWalls->click();
    EXPECT_FALSE(Detail().chkWingWalls->isChecked());
    EXPECT_FALSE(wall->ewWingWallLeft);
}

TEST_F(ExternalWallDetailTest, ScreensFilledInTheDialogReachTheWallAllEmptyDeletesThemAtApply) {
    TElmExternalWall* wall = SelectFirstLivingWall();
    TfrmElmExternalWall& d = Detail();
    dialogs.runner.answers.push_back([](QDialog& dialog) {
        auto& screens = static_cast<TfrmElmExternalScreensDlg&>(dialog);
        TypeInto(screens.frmScreens[0]->spnHeight, QStringLiteral("2000"));
        TypeInto(screens.frmScreens[0]->spnWidth, QStringLiteral("3000"));
        TypeInto(screens.frmScreens[0]->spnDistance, QStringLiteral("1500"));
        screens.frmScreens[0]->frmFactors->SetFactor(1, 60);
        // Month 1 holds 60, and the copy button spreads it over the year, which is why month 12
        // reads 60 below.
        screens.frmScreens[0]->frmFactors->btnCopyJan->click();
        screens.btnOk->click();
    });
    d.chkExternalScreens->click();
    EXPECT_EQ(dialogs.runner.captions, std::vector<std::string>{"External Screens"});
    EXPECT_TRUE(d.chkExternalScreens->isChecked());
    // The wall gets three screens although only the first was filled in; an empty one is present
    // but does not act.
    ASSERT_EQ(wall->Screens->GetCount(), 3);
    EXPECT_FLOAT_EQ(wall->Screens->GetItem(0)->esHeight, 2.0f);
    EXPECT_FLOAT_EQ(wall->Screens->GetItem(0)->esDistance, 1.5f);
    EXPECT_EQ(wall->Screens->GetItem(0)->getBlockingFactors(12), 60);
    EXPECT_FALSE(wall->Screens->GetItem(1)->Acts());
    d.btnApply->click();
    EXPECT_TRUE(wall->ewAdjBuilding);
    EXPECT_EQ(wall->Screens->GetCount(), 3);

    // The same wall again: its screens show; emptied, the box unchecks and Apply deletes them.
    Click(2);
    // Selecting another wall and coming back makes the detail load again, so the tick shows what
    // Apply stored and not what the widgets still held.
    Click(1);
    ASSERT_TRUE(d.chkExternalScreens->isChecked());
    dialogs.runner.answers.push_back([](QDialog& dialog) {
        auto& screens = static_cast<TfrmElmExternalScreensDlg&>(dialog);
        EXPECT_EQ(screens.frmScreens[0]->spnWidth->Text(), QStringLiteral("3000"));
        // Month 5 was never typed in: its 60 comes from the earlier January copy, by way of the
        // wall.
        EXPECT_EQ(screens.frmScreens[0]->frmFactors->GetFactor(5), 60);
        // Only height and width are cleared, while distance and factors are left alone, so the
        // size by itself decides whether a screen is empty.
        TypeInto(screens.frmScreens[0]->spnHeight, QStringLiteral("0"));
        TypeInto(screens.frmScreens[0]->spnWidth, QStringLiteral("0"));
        screens.btnOk->click();
    });
    d.btnExternalScreens->click();
    EXPECT_FALSE(d.chkExternalScreens->isChecked());
    d.btnApply->click();
    EXPECT_EQ(wall->Screens->GetCount(), 0);
    EXPECT_FALSE(wall->ewAdjBuilding);
}

TEST_F(ExternalWallDetailTest, AWallOfTheRoofSpaceHasNoOpening) {
    // Put straight into the model, so the detail must show 0.00 in spite of a stored 1.5, and an
    // Apply made for the height clears the stored area too.
    gable->elOpeningArea = 1.5f;
    Show(roofSpace);
    Click(1);
    TfrmElmExternalWall& d = Detail();
    EXPECT_EQ(d.spnOpening->Text(), QStringLiteral("0.00"));
    EXPECT_FALSE(d.spnOpening->isEnabled());
    EXPECT_FALSE(d.rbControlled->isChecked());
    EXPECT_FALSE(d.rbPermanent->isChecked());
    TypeInto(d.spnHeight, QStringLiteral("1500"));
    d.btnApply->click();
    EXPECT_FLOAT_EQ(gable->elOpeningArea, 0.0f);
    EXPECT_FLOAT_EQ(gable->elHeight, 1.5f);

    // "<All>": the zone of the last selected wall decides.
    Show(nullptr);
    Click(1);
    EXPECT_TRUE(d.spnOpening->isEnabled()) << "Living's wall";
    // RowCount includes the header, so RowCount() - 1 is the last wall's own row.
    Click(Grid().RowCount() - 1);
    EXPECT_FALSE(d.spnOpening->isEnabled()) << "the gable, last of the list";
}

TEST_F(ExternalWallDetailTest, FixedShadeLeavesOutTheWindowsSchemeAlsoAfterCancel) {
    TShading* eaves = dv->Shadings->AddNew();
    eaves->boName = "Eaves 450";
    TShading* pergola = dv->Shadings->AddNew();
    pergola->boName = "Pergola";
    SelectFirstLivingWall();
    TfrmElmExternalWall& d = Detail();
    EXPECT_EQ(zortest::Entries(d.cmbFixedShade), (std::vector<std::string>{"None", "Eaves 450", "Pergola"}));
    d.ExcludeFixedShade("Pergola", true);  // as the windows page does for its windows' scheme
    EXPECT_EQ(zortest::Entries(d.cmbFixedShade), (std::vector<std::string>{"None", "Eaves 450"}));
    EXPECT_EQ(d.cmbFixedShade->currentText(), QStringLiteral("None"));
    TypeInto(d.spnHeight, QStringLiteral("2700"));
    // Cancel brings back the stored 2.4 m as 2400. The exclusion was passed to the detail and not
    // stored on the wall, so it has to outlast this reload.
    d.btnCancel->click();
    EXPECT_EQ(d.spnHeight->Text(), QStringLiteral("2400"));
    EXPECT_EQ(zortest::Entries(d.cmbFixedShade), (std::vector<std::string>{"None", "Eaves 450"}));
    EXPECT_EQ(d.cmbFixedShade->currentText(), QStringLiteral("None"));

    // The selected scheme excluded leaves the list without a selection.
    zortest::ChooseEntry(d.cmbFixedShade, QStringLiteral("Eaves 450"));
    d.ExcludeFixedShade("Eaves 450", false);
    // An index of -1 is Qt's state for no current entry. Falling back to None would look like a
    // choice the user never made.
    EXPECT_EQ(d.cmbFixedShade->currentIndex(), -1);
    // Exclusions add up: Pergola does not return when Eaves 450 is left out.
    EXPECT_EQ(zortest::Entries(d.cmbFixedShade), (std::vector<std::string>{"None"}));
}

TEST_F(ExternalWallDetailTest, EnterInLengthAppliesAndDropsUncheckedWingWalls) {
    GiveWingWalls(*Wall(living, 0), 0.6f, 0.8f, true);
    TElmExternalWall* wall = SelectFirstLivingWall();
    TfrmElmExternalWall& d = Detail();
    d.chkWingWalls->click();  // unchecked: no dialog
    EXPECT_TRUE(dialogs.runner.captions.empty());
    TypeInto(d.spnLength, QStringLiteral("5000"));
    // Return in the field does the work of Apply: 5000 is stored as 5.0, the unticked wing walls
    // go together with the courtyard flag, and nothing is left to apply.
    QTest::keyClick(d.spnLength, Qt::Key_Return);
    EXPECT_FLOAT_EQ(wall->elLength, 5.0f);
    EXPECT_FALSE(wall->ewWingWallLeft);
    EXPECT_FALSE(wall->ewWingWallRight);
    EXPECT_FALSE(wall->ewWallInCourtyard);
    EXPECT_FALSE(d.btnApply->isEnabled());
}

TEST_F(ExternalWallDetailTest, ALengthOutOfRangeWritesNothingNotEvenTheWingWallDrop) {
    GiveWingWalls(*Wall(living, 0), 0.6f, 0.8f, true);
    TElmExternalWall* wall = SelectFirstLivingWall();
    TfrmElmExternalWall& d = Detail();
    d.chkWingWalls->click();
    // 100000 mm is 100 m, just above the limit of 99.9.
    TypeInto(d.spnLength, QStringLiteral("100000"));
    QTest::keyClick(d.spnLength, Qt::Key_Return);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Length exceeds allowable range [0 - 99.9] metres"});
    // The range check has to come before any write. Otherwise the unticked box would already have
    // removed the wing walls by the time the length is refused.
    EXPECT_FLOAT_EQ(wall->elLength, 6.0f);
    EXPECT_TRUE(wall->ewWingWallLeft) << "a refused apply drops nothing";
    EXPECT_TRUE(wall->ewHasWingWalls);
}

TEST_F(ExternalWallDetailTest, ANewDetailStartsUnchangedWithApplyDisabled) {
    // Made directly, with no content around it and no wall loaded, so only the effects of
    // construction itself are seen.
    TfrmElmExternalWall detail;
    EXPECT_FALSE(detail.Changed());
    EXPECT_FALSE(detail.btnApply->isEnabled()) << "making the frame is no edit";
    EXPECT_EQ(detail.spnOpening->Text(), QStringLiteral("0.00"));
    EXPECT_FALSE(detail.cmbFixedShade->isEnabled());
}
