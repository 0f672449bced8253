// The "ECO2 Difference" dialog driven offscreen, alone and through the embodied change check.
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "building/externalwall.h"
#include "building/rounding.h"
#include "config/globals.h"
#include "config/projectdefaults.h"
#include "embodied/embodied.h"
#include "embodied/embodieddifference.h"
#include "embodied/embodiedinput.h"
#include "embodied/embodiedmodule.h"
#include "embodied/embodiedtakeoff.h"
#include "houses.h"
#include "platform/dialogrunner.h"
#include "uifixture.h"

using namespace zor;

namespace {

// The tests read the labels, arrows and check box of TfrmEmbodiedDifference, first with both
// totals set by hand and later through RunEmbodiedChangeCheck, where a scripted answer plays the
// user. A dialog made by hand gets its totals before show(), and its texts and arrow are read
// after it. The option cfDisplayECO2Changes and the record gLastEmbodiedTotal belong to the whole
// program, so a check run later sees what an earlier dialog or check left there. The last test
// depends on that: its second check compares with the total recorded by the first.
class DifferenceDialog : public zortest::HouseTest {
protected:
    // Qt widgets need a running application object, so it is asked for here, before a test body
    // builds its dialog.
    DifferenceDialog() { zortest::TestApp(); }
    TConfigProjectDefaults& defaults() { return *Program().ConfigProjectDefaults; }
};

struct Shown {
    float original, now;
    const char *originalText, *newText, *differenceText;
    bool up;
};

TEST_F(DifferenceDialog, EachValueIsRoundedOnItsOwnAndTheArrowFollowsTheSign) {
    // The difference is rounded from the raw totals, not taken from the two rounded labels. From
    // -4.5 to 12792.5 it is 12797, though the labels read -4 and 12792, which are 12796 apart.
    // From 100.4 to 100.6 it rounds to 0, yet the arrow still points up.
    const Shown cases[] = {
        {100.4f, 100.6f, "100 kg", "101 kg", "0 kg", true},
        {100.6f, 100.4f, "101 kg", "100 kg", "0 kg", false},
        {2.5f, 3.5f, "2 kg", "4 kg", "1 kg", true},   // halves to the even neighbour
        {80, 20, "80 kg", "20 kg", "-60 kg", false},
        {10, 10, "10 kg", "10 kg", "0 kg", false},    // no change points down
        {-4.5f, 12792.5f, "-4 kg", "12792 kg", "12797 kg", true},
    };
    for (const Shown& c : cases) {
        SCOPED_TRACE(std::to_string(c.original) + " to " + std::to_string(c.now));
        TfrmEmbodiedDifference dialog;
        // Before show() isVisible() is false for every child, so isHidden() is asked: it tells
        // whether the arrow itself was hidden.
        EXPECT_TRUE(dialog.imgDifferenceUp->isHidden());
        EXPECT_TRUE(dialog.imgDifferenceDown->isHidden());
        dialog.OriginalTotal = c.original;
        dialog.NewTotal = c.now;
        dialog.show();
        EXPECT_EQ(dialog.lblOriginal->text().toStdString(), c.originalText);
        EXPECT_EQ(dialog.lblNew->text().toStdString(), c.newText);
        EXPECT_EQ(dialog.lblDifference->text().toStdString(), c.differenceText);
        TZorImage* shown = c.up ? dialog.imgDifferenceUp : dialog.imgDifferenceDown;
        TZorImage* hidden = c.up ? dialog.imgDifferenceDown : dialog.imgDifferenceUp;
        EXPECT_TRUE(shown->isVisible());
        // Both arrows share one place in the form, so the height is the same whichever is shown.
        EXPECT_EQ(shown->y(), 96);
        EXPECT_TRUE(hidden->isHidden());
        dialog.close();
    }
}

TEST_F(DifferenceDialog, ItsFormAndTexts) {
    TfrmEmbodiedDifference dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("ECO2 Difference"));
    EXPECT_EQ(dialog.size(), QSize(310, 280));
    EXPECT_EQ(dialog.lblEmissions->text(), QStringLiteral("Embodied CO  -e Emissions"));
    EXPECT_EQ(dialog.lblEmissionsCO2->text(), QStringLiteral("2"));
    EXPECT_EQ(dialog.Label1->text(), QStringLiteral("Original"));
    EXPECT_EQ(dialog.Label2->text(), QStringLiteral("New"));
    EXPECT_EQ(dialog.Label3->text(), QStringLiteral("Difference:"));
    EXPECT_EQ(dialog.cbxDisplayECO2Changes->text(), QStringLiteral("Display Changes in Embodied CO2"));
    EXPECT_EQ(dialog.Label4->text(),
              QStringLiteral("To enable this display function, please reset in Configure - Kelvra Defaults... "));
    EXPECT_TRUE(dialog.Label4->wordWrap());
    dialog.show();
    EXPECT_TRUE(dialog.btnOk->isVisible());
    EXPECT_EQ(dialog.btnOk->text(), QStringLiteral("&Ok"));
    // Asked only after show(), because in a dialog not yet shown this would hold for any button.
    EXPECT_FALSE(dialog.btnCancel->isVisible());
    QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.ModalResult(), mrOk);
}

TEST_F(DifferenceDialog, TheCheckBoxWritesTheOptionAtOnce) {
    // Set before the dialog is built, because the box is compared straight after construction.
    defaults().cfDisplayECO2Changes = false;
    TfrmEmbodiedDifference dialog;
    EXPECT_FALSE(dialog.cbxDisplayECO2Changes->isChecked());
    dialog.show();
    QTest::mouseClick(dialog.cbxDisplayECO2Changes, Qt::LeftButton);
    // Ok has not been pressed: the click on the box alone changes the option.
    EXPECT_TRUE(defaults().cfDisplayECO2Changes);
    QTest::mouseClick(dialog.cbxDisplayECO2Changes, Qt::LeftButton);
    EXPECT_FALSE(defaults().cfDisplayECO2Changes);
}

TEST_F(DifferenceDialog, UntickingItStopsTheNextDialogsAlsoTheEditors) {
    InstallEmbodiedModule();
    dv->AttachModules();
    dv->dvRatingMode = rmNonRating;
    zortest::HouseBuilder b = Builder();
    zortest::BuildBoxOnSlab(b);
    ScopedScriptedDialogs dialogs;

    // The first check records the total; after an edit of the walls the page's check shows it.
    RunEmbodiedChangeCheck(dv, EmbodiedChangeSource::ElementEditor);
    const float before = Program().gLastEmbodiedTotal;
    // A longer wall takes more material, so the total rises and the up arrow is expected.
    static_cast<TElmExternalWall*>(b.ZoneNamed("Living")->ExternalWalls->GetItem(0))->SetelLength(14);
    QString original, now;
    // The texts are copied out while the dialog is open, since the test has no hold on it once the
    // check returns. The cast to a reference throws if another kind of dialog turns up.
    dialogs.runner.answers.push_back([&](QDialog& shown) {
        auto& d = dynamic_cast<TfrmEmbodiedDifference&>(shown);
        original = d.lblOriginal->text();
        now = d.lblNew->text();
        EXPECT_TRUE(d.imgDifferenceUp->isVisible());
        QTest::mouseClick(d.cbxDisplayECO2Changes, Qt::LeftButton);
        QTest::mouseClick(d.btnOk, Qt::LeftButton);
    });
    const EmbodiedChangeCheck grown = RunEmbodiedChangeCheck(dv, EmbodiedChangeSource::ElementEditor);
    // Exactly one caption means that the first check, which had no earlier total to compare,
    // opened nothing.
    ASSERT_EQ(dialogs.runner.captions, (std::vector<std::string>{"ECO2 Difference"}));
    EXPECT_GT(grown.NewTotal, before);
    EXPECT_EQ(original.toStdString(), std::to_string(RoundHalfEven(before)) + " kg");
    EXPECT_EQ(now.toStdString(), std::to_string(RoundHalfEven(grown.NewTotal)) + " kg");
    EXPECT_FALSE(defaults().cfDisplayECO2Changes);
    EXPECT_EQ(Program().gLastEmbodiedTotal, grown.NewTotal);

    // Unticked: no more dialogs, from the page or the editors, and the record stays.
    static_cast<TElmExternalWall*>(b.ZoneNamed("Living")->ExternalWalls->GetItem(0))->SetelLength(20);
    // The only scripted answer is used up, and the caption count must stay at one. Each check
    // still reports that it ran.
    for (EmbodiedChangeSource source : {EmbodiedChangeSource::ElementEditor, EmbodiedChangeSource::ConstructionEditor,
                                        EmbodiedChangeSource::EmbodiedPage})
        EXPECT_TRUE(RunEmbodiedChangeCheck(dv, source).Ran);
    EXPECT_EQ(dialogs.runner.captions.size(), 1u);
    // The wall is now 20 long, but the record still holds the total for 14: with the option off
    // the checks store nothing.
    EXPECT_EQ(Program().gLastEmbodiedTotal, grown.NewTotal);
}

}  // namespace
