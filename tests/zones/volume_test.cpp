// The zone detail's Calc Volume button and its warning dialog.
#include <QPalette>
#include <functional>

#include "building/zonevolume.h"
#include "zonedialogtest.h"
#include "zones/volumewarning.h"

using namespace zor;

namespace {

// Asks for the volume estimate of zones built from a few walls and floors, and checks the value,
// the messages and the warning dialog. A plain zone gets floor area times wall height at once.
// Differing wall heights, or neighbours shared both above and below, bring up the warning first,
// and the value is returned only on Yes. Missing walls, a missing floor or an unknown name give
// messages and an empty result, not a volume of zero.
class VolumeEstimate : public zortest::ZoneDialogTest {
protected:
    // A zone on a slab with four external walls 10 m long, 2.4 m high.
    TZone& Box(const char* name, float floorArea) {
        TZone& zone = house.Zone(name, ztLiving);
        house.Floor(zone.boCode, pzGround, floorArea);
        for (int i = 0; i < 4; ++i) house.Wall(zone, 10, 2.4f);
        return zone;
    }
    std::optional<float> Estimate(const std::string& name) { return EstimateVolumeForBox(*house.dv, name); }
    std::optional<float> EstimateAnswering(const std::string& name,
                                           std::function<void(TfrmCalculateVolumeWarning&)> answer) {
        dialogs.runner.answers.push_back(
            [answer](QDialog& d) { answer(static_cast<TfrmCalculateVolumeWarning&>(d)); });
        return Estimate(name);
    }
    // A reason that applies is set in bold and dark blue; both are required, so half a highlight
    // does not count.
    static bool Marked(const QLabel* label) {
        return label->font().bold() && label->palette().color(QPalette::WindowText) == QColor(0, 0, 128);
    }
};

}  // namespace

TEST_F(VolumeEstimate, AnOrdinaryZoneGetsItsVolumeWithoutAQuestion) {
    Box("Living", 50);
    const std::optional<float> volume = Estimate("Living");  // no dialog is scripted
    ASSERT_TRUE(volume);
    // 50 m² of floor times 2.4 m of wall height.
    EXPECT_NEAR(*volume, 120, 1e-4);
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(dialogs.runner.captions.empty());
}

TEST_F(VolumeEstimate, WallsOfTwoHeightsAreListedAndTheEstimateTakenOnYes) {
    TZone& zone = Box("Living", 50);
    zone.ExternalWalls->GetItem(3)->SetelHeight(2.7f);
    // The height is averaged by wall length: (72 + 27) / 40 = 2.475 m, which over 50 m² gives
    // 123.75 m³.
    const double expected = 50 * ((3 * 10 * 2.4 + 10 * 2.7) / 40);
    const std::optional<float> volume = EstimateAnswering("Living", [&](TfrmCalculateVolumeWarning& d) {
        EXPECT_EQ(d.windowTitle(), "Auto Volume Calculation Warning");
        EXPECT_EQ(d.lblDiffWallHeight->text(), "Zone has mulitple wall heights: 2400 mm, 2700 mm");
        EXPECT_TRUE(d.chkDiffWallHeight->isChecked());
        EXPECT_TRUE(Marked(d.lblDiffWallHeight));
        EXPECT_FALSE(d.chkZoneAbove->isChecked());
        EXPECT_FALSE(d.chkZoneBelow->isChecked());
        EXPECT_FALSE(Marked(d.lblZoneAbove));
        EXPECT_EQ(d.btnOk->text(), "&Yes");
        EXPECT_EQ(d.btnCancel->text(), "&No");
        d.btnOk->click();
    });
    ASSERT_TRUE(volume);
    EXPECT_NEAR(*volume, expected, 1e-3);

    // The same zone asked about again: No gives an empty result, so a caller can tell a refusal
    // from an estimate.
    EXPECT_FALSE(EstimateAnswering("Living", [](TfrmCalculateVolumeWarning& d) { d.btnCancel->click(); }));
}

TEST_F(VolumeEstimate, ACeilingAndAFloorEachSharedWithTwoNeighboursTickBothSharedMarks) {
    TZone& middle = house.Zone("Middle", ztLiving);
    for (int i = 0; i < 4; ++i) house.Wall(middle, 10, 2.4f);
    const int up1 = house.Zone("Up 1", ztBedroom).boCode, up2 = house.Zone("Up 2", ztBedroom).boCode;
    house.Floor(up1, middle.boCode, 25);
    house.Floor(up2, middle.boCode, 25);
    // Two above only: no question.
    house.Floor(middle.boCode, pzGround, 50);
    EXPECT_TRUE(Estimate("Middle"));
    EXPECT_TRUE(dialogs.runner.captions.empty());

    // Adds a second neighbour below, next to the ground. Now ceiling and floor are both shared,
    // which brings up the dialog with both marks ticked.
    house.Floor(middle.boCode, house.Zone("Down", ztGarage).boCode, 10);
    const std::optional<float> volume = EstimateAnswering("Middle", [](TfrmCalculateVolumeWarning& d) {
        EXPECT_TRUE(d.chkZoneAbove->isChecked());
        EXPECT_TRUE(d.chkZoneBelow->isChecked());
        EXPECT_TRUE(Marked(d.lblZoneAbove));
        EXPECT_TRUE(Marked(d.lblZoneBelow));
        EXPECT_FALSE(d.chkDiffWallHeight->isChecked());
        EXPECT_FALSE(Marked(d.lblDiffWallHeight));
        // All walls are 2.4 m high, so the label keeps its plain text without a list of heights.
        EXPECT_EQ(d.lblDiffWallHeight->text(), "Zone has mulitple wall heights");
        d.btnOk->click();
    });
    ASSERT_TRUE(volume);
    // The floor to the garage counts as well: 50 + 10 = 60 m², times 2.4 m gives 144 m³.
    EXPECT_NEAR(*volume, 60 * 2.4, 1e-3);
}

TEST_F(VolumeEstimate, TheWarningNamesTheZoneInCapitalsWithTheVolumeToTwoDecimals) {
    TZone& zone = Box("Living/Kitchen", 33.333f);
    // The mean height becomes (2.7 + 3 × 2.4) / 4 = 2.475 m, and 33.333 × 2.475 = 82.499, which
    // the text rounds to 82.50.
    zone.ExternalWalls->GetItem(0)->SetelHeight(2.7f);
    EstimateAnswering("Living/Kitchen", [](TfrmCalculateVolumeWarning& d) {
        EXPECT_EQ(d.lblWarning->text().toStdString(), VolumeWarningText(d.Volume(), "Living/Kitchen"));
        EXPECT_TRUE(d.lblWarning->text().startsWith(QString::fromUtf8("Zone volume of 82.50 m\u00b3 calculated for "
                                                                      "LIVING/KITCHEN is only for reference")))
            << d.lblWarning->text().toStdString();
        EXPECT_EQ(d.width(), 420);
        d.btnCancel->click();
    });
}

TEST_F(VolumeEstimate, ALongListOfHeightsWidensTheDialogToShowIt) {
    TfrmCalculateVolumeWarning dialog;
    dialog.SetWallHeights({"2400 mm", "2450 mm", "2500 mm", "2550 mm", "2600 mm", "2700 mm", "2800 mm", "3000 mm",
                           "3300 mm", "3600 mm"});
    // The label's right edge in the dialog's own coordinates, since the label may sit inside other
    // widgets.
    const int right = dialog.lblDiffWallHeight->mapTo(&dialog, QPoint(dialog.lblDiffWallHeight->width(), 0)).x();
    EXPECT_GT(right, 420);
    // The dialog grows to the label's end plus a margin of 30; with a short text it keeps the
    // width of 420 checked in the test above.
    EXPECT_EQ(dialog.width(), right + 30);
}

TEST_F(VolumeEstimate, AZoneWithoutWallsAndFloorGetsBothMessagesInTurnAndNoValue) {
    house.Zone("Empty", ztOther);
    EXPECT_FALSE(Estimate("Empty"));
    // The order counts: the missing walls are reported first, and the check for a floor still runs
    // after that.
    EXPECT_EQ(Messages(), (std::vector<std::string>{kVolumeNoWallsMessage, kVolumeNoFloorMessage}));
    EXPECT_EQ(recording.ui.messages[0].type, MsgDlgType::Error);
    EXPECT_EQ(recording.ui.messages[1].buttons, mbOK);
}

TEST_F(VolumeEstimate, AZoneWithWallsButNoFloorGetsNoValueOfNothing) {
    TZone& zone = house.Zone("Walls only", ztOther);
    house.Wall(zone, 10, 2.4f);
    // A floor area of nothing would multiply to 0; the result has to be empty instead, so that no
    // zero is taken for a volume.
    EXPECT_FALSE(Estimate("Walls only"));
    EXPECT_EQ(Messages(), std::vector<std::string>{kVolumeNoFloorMessage});
}

TEST_F(VolumeEstimate, ANameThatIsNoZonesGetsTheModelsMessageAndNoValue) {
    // Another zone exists, so the lookup has something to search and must not settle for it.
    Box("Living", 50);
    EXPECT_FALSE(Estimate("Lounge"));
    ASSERT_EQ(Messages().size(), 1u);
    // Only the name is looked for, as the rest of the wording belongs to the model.
    EXPECT_NE(Messages()[0].find("Lounge"), std::string::npos) << Messages()[0];
}
