// The Stormwater tab, the water-source frames of the Watersource tab and the potable read-out on
// its Calculations tab, driven through their widgets on the "water" fixture: the house-roof check,
// what Apply stores, the read-outs, the tank's charts and the pie.
#include <QApplication>
#include <QChartView>
#include <QLineSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QValueAxis>
#include <algorithm>

#include "reports/waterreport.h"
#include "water/potableframe.h"
#include "water/sourceframes.h"
#include "water/stormwaterframe.h"
#include "waterpagefixture.h"

using namespace zor;

namespace {

// Works the water page the way a user does and compares what the frames show with what the water
// system holds. Each test arranges the items first, since the frames load them on Open(), then
// goes to a tab or list row, types or clicks where it needs to, and reads widgets and items back.
// The helpers look items up at the moment of the call, so they stay usable after a test has
// deleted or added one; a pointer taken earlier from Tank() does not.
class SourceFrameTest : public zortest::WaterPageFixture {
protected:
    // leaveTo is the widget the focus goes to after typing. The tests pass a Help button, which
    // stores nothing, so a typed value stays pending until Apply, Cancel or a change of tab.
    void Type(TSpinField* spin, const QString& text, QWidget* leaveTo) { TypeInto(spin, text, leaveTo); }
    // Selects the tab on every call, so it also serves to come back to it; a frame pointer from an
    // earlier call stays in use afterwards.
    TfrmWatStormwater* Storm() {
        Tab(TfrmWaterContent::Stormwater);
        return c->frmWatStormwater;
    }
    TWatStormwater& StormItem() const { return *System().Stormwater(); }
    // Null once the tank has been removed, because the cast of a null pointer gives null. Tests
    // that add a tank assert on this before they read its fields.
    TWatRainwaterTank* Tank() const { return dynamic_cast<TWatRainwaterTank*>(System().FindWaterByType(wawRainwaterTank)); }
    // Shows the system's item of the type on the Watersource tab and returns the frame that shows it.
    template <class Frame>
    Frame* Show(int type) {
        Tab(TfrmWaterContent::Watersource);
        // The row is found by the type's display name, so the name table has to be in the order of
        // the type values.
        const int row = RowOf(gWaterTypeNames[static_cast<std::size_t>(type)]);
        // EXPECT rather than ASSERT, since a failing ASSERT returns without a value and this
        // function has to return one. The callers therefore assert on the result, which is null
        // when the shown frame is of another class.
        EXPECT_GT(row, 0) << gWaterTypeNames[static_cast<std::size_t>(type)];
        c->frmWaters->SelectRow(row);
        auto* frame = dynamic_cast<Frame*>(c->frmWater->ShownFrame());
        EXPECT_NE(frame, nullptr);
        return frame;
    }
    // Asks for the type again after each deletion, so several items of one type all go, and a type
    // the system lacks is no error.
    void Remove(int type) {
        while (TWater* item = System().FindWaterByType(type)) DeleteWaterItem(System(), item->boCode);
    }
    // Walks the type values from wawDishwasher to wawCarWash, so it relies on the fixtures lying
    // between those two; IsFixture passes over values in that range that are not fixtures.
    void RemoveFixtures() {
        for (int type = wawDishwasher; type <= wawCarWash; ++type)
            if (IsFixture(type)) Remove(type);
        // The sources' figures depend on the demand of the fixtures just deleted, so they are
        // flagged to be worked out again.
        System().SetSourcesRecalculate();
    }
    // Gives std::string so that the texts compare directly with the formatted figures and print
    // readably when a comparison fails.
    static std::vector<std::string> Texts(std::initializer_list<QLineEdit*> edits) {
        std::vector<std::string> texts;
        for (QLineEdit* e : edits) texts.push_back(e->text().toStdString());
        return texts;
    }
    // The order is summer, autumn, winter, spring and the daily figure, first for demand and then
    // for consumption. Expected lists have to follow it. The texts are read whether or not their
    // panel is the one showing.
    static std::vector<std::string> Readouts(TfrmWatSource* f) {
        return Texts({f->edtDemandSummer, f->edtDemandAutumn, f->edtDemandWinter, f->edtDemandSpring, f->edtDemand,
                      f->edtConsumptionSummer, f->edtConsumptionAutumn, f->edtConsumptionWinter,
                      f->edtConsumptionSpring, f->edtConsumption});
    }
};

using Texts10 = std::vector<std::string>;
// One text for each of the ten fields Readouts returns; a field added there needs one more here.
const Texts10 kZeros(10, "0.00");
// The two messages differ only in the runoff they name, so comparing the whole text also tells
// which field's check raised it.
const std::string kDrainageMessage =
    "Exceeded maximum allowed value for percent directed to drainage runoff from house roof!";
const std::string kGardenMessage =
    "Exceeded maximum allowed value for percent directed to garden & lawn runoff from house roof!";

// ---- the Stormwater tab ----

TEST_F(SourceFrameTest, StormwaterSharesWithinTheRoofApplyAndSharesBeyondItAreRefused) {
    // The tank's share cannot be edited on this tab, so it is set on the item before the frame
    // loads. It leaves 75 percent of the roof for drainage and garden together.
    Tank()->raPercentDirectToTankHouseRoof = 25;
    Open();
    TfrmWatStormwater* f = Storm();
    EXPECT_EQ(f->spnPercentDirectToTankHouseRoof->Text(), QStringLiteral("25"));
    // Both steps stay within the roof: with the stored garden share of 10 the total is 25 + 50 +
    // 10 = 85, and the garden's 25 then brings it to exactly 100, which still passes.
    Type(f->spnPercentDirectToDrainageHouseRoof, QStringLiteral("50"), f->btnHelp);
    Type(f->spnPercentDirectToGardenLawnHouseRoof, QStringLiteral("25"), f->btnHelp);
    // The streamed text is evaluated only when the check fails, that is when there is a first
    // message, so front() is not called on an empty list.
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    // The two limits are worked out differently. The garden's is what the tank leaves, 100 - 25 =
    // 75, while the drainage's also takes off the garden share, 100 - 25 - 25 = 50.
    EXPECT_EQ(f->spnPercentDirectToGardenLawnHouseRoof->MaxValue(), 75);
    EXPECT_EQ(f->spnPercentDirectToDrainageHouseRoof->MaxValue(), 50);
    Click(f->btnApply);
    EXPECT_EQ(StormItem().stPercentDirectToDrainageHouseRoof, 50);
    EXPECT_EQ(StormItem().stPercentDirectToGardenLawnHouseRoof, 25);
    EXPECT_TRUE(Program().DataChanged);
    EXPECT_FALSE(f->btnApply->isEnabled());

    // Now 25 + 60 + 25 = 110. The message comes on leaving the field, before Apply is clicked.
    Type(f->spnPercentDirectToDrainageHouseRoof, QStringLiteral("60"), f->btnHelp);
    EXPECT_EQ(Messages(), std::vector<std::string>{kDrainageMessage});
    // A minimum and maximum of 0 together stand for no limit, which is how the 60 can stay in a
    // field whose limit was 50 a moment ago.
    for (TSpinField* share : {f->spnPercentDirectToDrainageHouseRoof, f->spnPercentDirectToGardenLawnHouseRoof}) {
        EXPECT_EQ(share->MinValue(), 0);
        EXPECT_EQ(share->MaxValue(), 0) << "no upper limit after a message";
    }
    EXPECT_EQ(f->spnPercentDirectToDrainageHouseRoof->Text(), QStringLiteral("60")) << "kept as typed";
    // Messages pile up in the recording, so it is emptied before a step whose own messages are to
    // be compared.
    recording.ui.messages.clear();
    Click(f->btnApply);
    // Apply runs the check again by itself, so a refused total cannot be stored by ignoring the
    // first message. The button stays enabled because the edit is still pending.
    EXPECT_EQ(Messages(), std::vector<std::string>{kDrainageMessage});
    EXPECT_EQ(StormItem().stPercentDirectToDrainageHouseRoof, 50) << "nothing saved";
    EXPECT_TRUE(f->btnApply->isEnabled());

    // The garden field has its own message; a total back within the roof applies again.
    recording.ui.messages.clear();
    // Still too much, 25 + 60 + 20 = 105, but the garden field was the one left, so its message
    // comes although the drainage share is what was raised.
    Type(f->spnPercentDirectToGardenLawnHouseRoof, QStringLiteral("20"), f->btnHelp);
    EXPECT_EQ(Messages(), std::vector<std::string>{kGardenMessage});
    recording.ui.messages.clear();
    // 25 + 55 + 20 is exactly 100 again, and the drainage limit becomes 100 - 25 - 20 = 55.
    Type(f->spnPercentDirectToDrainageHouseRoof, QStringLiteral("55"), f->btnHelp);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_EQ(f->spnPercentDirectToDrainageHouseRoof->MaxValue(), 55) << "both limits set again";
    Click(f->btnApply);
    EXPECT_EQ(StormItem().stPercentDirectToDrainageHouseRoof, 55);
    // The 20 was typed while the total was still refused; it was kept in its field and is stored
    // by this one Apply.
    EXPECT_EQ(StormItem().stPercentDirectToGardenLawnHouseRoof, 20);
}

// The tank's fields on this tab come from the tank item, so without one they have to fall back to
// zero, while the stormwater item's own areas are shown as stored. Shares are shown as whole
// numbers, volumes with two decimals and areas with one.
TEST_F(SourceFrameTest, StormwaterWithoutATankShowsNoTankShareFirstFlushOrOverflow) {
    Remove(wawRainwaterTank);
    Open();
    TfrmWatStormwater* f = Storm();
    EXPECT_EQ(f->spnPercentDirectToTankHouseRoof->Text(), QStringLiteral("0"));
    EXPECT_EQ(f->spnPercentDirectToTankShedRoof->Text(), QStringLiteral("0"));
    EXPECT_EQ(f->edtVolumeFirstflush->text(), QStringLiteral("0.00"));
    EXPECT_EQ(f->edtOverflowRainwaterTank->text(), QStringLiteral("0.00"));
    EXPECT_EQ(f->spnAreaConcrete->Text(), QStringLiteral("45.0"));
    EXPECT_FALSE(f->spnPercentDirectToTankHouseRoof->isEnabled()) << "the tank's share is the tank frame's";
}

TEST_F(SourceFrameTest, StoredSharesBeyondTheRoofShowTheMessageWhenTheTabOpens) {
    // Drainage 20 and garden 10 were stored beside a tank share of 70; the tank has since taken 80.
    Tank()->raPercentDirectToTankHouseRoof = 80;
    Open();
    // Leaves out whatever Open() itself may have shown, so that only the messages of the tab's
    // loading count.
    recording.ui.messages.clear();
    TfrmWatStormwater* f = Storm();
    // 80 + 20 + 10 = 110 percent. Loading gives one message, the drainage one, and not a second
    // for the garden field.
    EXPECT_EQ(Messages(), std::vector<std::string>{kDrainageMessage});
    EXPECT_EQ(f->spnPercentDirectToDrainageHouseRoof->MaxValue(), 0);
    EXPECT_FALSE(Program().DataChanged) << "opening changes nothing";
}

// Covers the ways out of a pending edit other than the Apply button: Enter and leaving the tab
// store it, Cancel drops it. The runoff has to be the figure of the item as it stands after
// storing, not of what is being typed.
TEST_F(SourceFrameTest, EnterInAnAreaAppliesAndTheRunoffFollowsWhatWasWritten) {
    Open();
    TfrmWatStormwater* f = Storm();
    const QString before = f->edtStormwaterRunoffPerDay->text();
    EXPECT_EQ(before.toStdString(), FloatToStrDec2(StormItem().GetwaWaterUse()));
    // A widget only receives the keyboard focus while its window is the active one, so the window
    // is activated before setFocus.
    QApplication::setActiveWindow(window.get());
    f->spnAreaConcrete->setFocus();
    // Emptied first, or the typed digits would join the text already in the field.
    f->spnAreaConcrete->SetText(QString());
    QTest::keyClicks(f->spnAreaConcrete, QStringLiteral("140"));
    // The keystrokes alone enable Apply; the field has not been left yet.
    EXPECT_TRUE(f->btnApply->isEnabled());
    QTest::keyClick(f->spnAreaConcrete, Qt::Key_Return);
    EXPECT_FLOAT_EQ(StormItem().stAreaConcrete, 140);
    EXPECT_FALSE(f->btnApply->isEnabled());
    EXPECT_EQ(f->edtStormwaterRunoffPerDay->text().toStdString(), FloatToStrDec2(StormItem().GetwaWaterUse()));
    // The comparison with the item would also hold if neither had changed, so this makes sure the
    // larger concrete area, 140 instead of 45, did change the runoff.
    EXPECT_NE(f->edtStormwaterRunoffPerDay->text(), before);

    // Leaving the tab applies a pending edit; Cancel brings back what is stored.
    Type(f->spnAreaBrick, QStringLiteral("20"), f->btnHelp);
    Tab(TfrmWaterContent::Occupants);
    EXPECT_FLOAT_EQ(StormItem().stAreaBrick, 20);
    Storm();
    // The 99 only ever reaches the field. Cancel reloads the stored 8, and the item is checked as
    // well to show that nothing was written on the way.
    Type(f->spnAreaGravel, QStringLiteral("99"), f->btnHelp);
    Click(f->btnCancel);
    EXPECT_EQ(f->spnAreaGravel->Text(), QStringLiteral("8.0"));
    EXPECT_FLOAT_EQ(StormItem().stAreaGravel, 8);
}

// ---- the source frames ----

TEST_F(SourceFrameTest, WithoutFixturesEveryReadoutIsZeroWhileTheRainfallIsCharted) {
    // Removed before Open() so that the frames load a system whose sources have nothing to supply.
    RemoveFixtures();
    Open();
    auto* tank = Show<TfrmWatRainwaterTank>(wawRainwaterTank);
    ASSERT_NE(tank, nullptr);
    EXPECT_EQ(Readouts(tank), kZeros);
    // With an empty series the comparison of the counts below would hold as 0 against 0 and prove
    // nothing.
    ASSERT_FALSE(RainfallSeries().empty());
    // Rainfall does not depend on demand, so its chart keeps one point a day although the
    // read-outs are all zero.
    EXPECT_EQ(tank->Series(TfrmWatRainwaterTank::Rainfall)->count(), static_cast<int>(RainfallSeries().size()));
    auto* bore = Show<TfrmWatWaterBore>(wawBore);
    ASSERT_NE(bore, nullptr);
    EXPECT_EQ(Readouts(bore), kZeros);
    auto* grey = Show<TfrmWatGreywaterDiversion>(wawGreywaterDiversion);
    ASSERT_NE(grey, nullptr);
    EXPECT_EQ(Readouts(grey), kZeros);
    EXPECT_EQ(grey->edtVolumeDivertedToGreywater->text(), QStringLiteral("0.00"));
    auto* treatment = Show<TfrmOnsiteTreatmentSystem>(wawOnsiteTreatmentSystem);
    ASSERT_NE(treatment, nullptr);
    EXPECT_EQ(Readouts(treatment), kZeros);
    EXPECT_EQ(treatment->edtInflow->text(), QStringLiteral("0.00"));
}

TEST_F(SourceFrameTest, ReadoutsShowEachSourcesSeasonalDemandAndConsumption) {
    Open();
    auto* bore = Show<TfrmWatWaterBore>(wawBore);
    ASSERT_NE(bore, nullptr);
    auto& item = static_cast<TWatWaterBore&>(*System().FindWaterByType(wawBore));
    // Filled by the item's own getters, so the test checks that each figure lands in the right
    // field and not how the balance arrives at it.
    Seasons demand{}, use{};
    item.GetSeasonalDemand(demand);
    item.GetSeasonalWaterUse(use);
    // The list is in the order of Readouts. The parentheses around it are needed because the
    // commas inside the braces would otherwise be taken as separating the macro's arguments.
    EXPECT_EQ(Readouts(bore), (Texts10{FloatToStrDec2(demand[0]), FloatToStrDec2(demand[1]), FloatToStrDec2(demand[2]),
                                       FloatToStrDec2(demand[3]), FloatToStrDec2(item.GetbrDailyDemand()),
                                       FloatToStrDec2(use[0]), FloatToStrDec2(use[1]), FloatToStrDec2(use[2]),
                                       FloatToStrDec2(use[3]), FloatToStrDec2(item.GetwaWaterUse())}));
    // Rules out a match of zeros with zeros, which a balance that never ran would also give.
    EXPECT_NE(Readouts(bore), kZeros);
    EXPECT_EQ(bore->spnWaterUse->Text(), QStringLiteral("1500"));
    EXPECT_EQ(bore->cmbWaterUseUnit->currentText(), QStringLiteral("Week"));
    EXPECT_EQ(bore->pnlDemand->title(), QStringLiteral("Demand of bore water"));
    auto* grey = Show<TfrmWatGreywaterDiversion>(wawGreywaterDiversion);
    ASSERT_NE(grey, nullptr);
    EXPECT_EQ(grey->edtVolumeDivertedToGreywater->text().toStdString(),
              FloatToStrDec2(static_cast<TWatGreywaterDiversion*>(System().FindWaterByType(wawGreywaterDiversion))->GetgrInflow()));
}

// A value above its limit is replaced by the limit when the field is left, with a beep and not a
// message. The beeps are counted over the whole test, so the third entry, which is within its
// limit, has to leave the count at 2.
TEST_F(SourceFrameTest, CapacityAndFirstFlushBeyondTheirLimitsComeBackWithABeep) {
    Open();
    auto* f = Show<TfrmWatRainwaterTank>(wawRainwaterTank);
    ASSERT_NE(f, nullptr);
    Type(f->spnCapacity, QStringLiteral("60000"), c->frmWater->btnHelp);
    EXPECT_EQ(f->spnCapacity->Text(), QStringLiteral("50000"));
    EXPECT_EQ(recording.ui.beeps, 1);
    Type(f->spnFirstFlush, QStringLiteral("5001.5"), c->frmWater->btnHelp);
    EXPECT_EQ(f->spnFirstFlush->Text(), QStringLiteral("5000"));
    EXPECT_EQ(recording.ui.beeps, 2);
    Type(f->spnFirstFlush, QStringLiteral("12.5"), c->frmWater->btnHelp);
    EXPECT_EQ(recording.ui.beeps, 2) << "a value within the limit keeps its decimals";
    Click(c->frmWater->btnApply);
    // The corrected 50000 is what gets stored, not the 60000 that was typed.
    EXPECT_FLOAT_EQ(Tank()->raCapacity, 50000);
    EXPECT_FLOAT_EQ(Tank()->raFirstFlushVolume, 12.5f);
    EXPECT_EQ(f->spnCapacity->toolTip(), QStringLiteral("Maximum tank capacity is 50000 Litres"));
}

// A new source is applied without touching its fields, so what the item holds afterwards can only
// be the defaults. The old items are deleted first; otherwise the look-up by type could find one
// of them instead of the new one.
TEST_F(SourceFrameTest, NewSourcesSaveTheDefaultsTheirFramesShow) {
    Remove(wawGreywaterDiversion);
    Remove(wawRainwaterTank);
    Open();
    Tab(TfrmWaterContent::Watersource);
    Click(c->frmWaters->btnNew);
    Choose("Greywater Diversion");
    auto* grey = dynamic_cast<TfrmWatGreywaterDiversion*>(c->frmWater->ShownFrame());
    ASSERT_NE(grey, nullptr);
    EXPECT_EQ(grey->spnDiurnalUsePatternCoefficient->Text(), QStringLiteral("0.7"));
    // The field cannot be edited, yet its value has to be saved with the rest.
    EXPECT_FALSE(grey->spnDiurnalUsePatternCoefficient->isEnabled());
    Click(c->frmWater->btnApply);
    auto* diversion = dynamic_cast<TWatGreywaterDiversion*>(System().FindWaterByType(wawGreywaterDiversion));
    ASSERT_NE(diversion, nullptr);
    EXPECT_FLOAT_EQ(diversion->grDiurnalUsePatternCoefficient, 0.7f);

    // The new tank takes its house roof area from the project and not from a fixed default, so the
    // expected figure is read from there too.
    const float roof = project->Current()->TotalRoofArea();
    Click(c->frmWaters->btnNew);
    Choose("Rainwater Tank");
    auto* tank = dynamic_cast<TfrmWatRainwaterTank*>(c->frmWater->ShownFrame());
    ASSERT_NE(tank, nullptr);
    EXPECT_EQ(tank->spnAreaHouseRoof->Value(), roof);
    Click(c->frmWater->btnApply);
    ASSERT_NE(Tank(), nullptr);
    EXPECT_FLOAT_EQ(Tank()->HouseRoofArea, roof);
    EXPECT_FLOAT_EQ(Tank()->raCapacity, 3500);
    EXPECT_FLOAT_EQ(Tank()->raFirstFlushVolume, 50);
    EXPECT_EQ(Tank()->raFirstFlushVolumeUnit, wafuDay);
    EXPECT_EQ(Tank()->raPercentDirectToTankHouseRoof, 25);
}

// The same check for the treatment system: the existing one goes first, then a new one is applied
// untouched.
TEST_F(SourceFrameTest, NewTreatmentSystemSavesItsDefaults) {
    Remove(wawOnsiteTreatmentSystem);
    Open();
    Tab(TfrmWaterContent::Watersource);
    Click(c->frmWaters->btnNew);
    Choose("On-site Treatment System");
    Click(c->frmWater->btnApply);
    auto* t = dynamic_cast<TWatOnsiteTreatmentSystem*>(System().FindWaterByType(wawOnsiteTreatmentSystem));
    ASSERT_NE(t, nullptr);
    EXPECT_FLOAT_EQ(t->trCapacity, 1000);
    EXPECT_TRUE(t->trHas24HrEmptyCycle);
    EXPECT_FLOAT_EQ(t->trDiurnalUsePatternCoefficient, 0.9f);
}

// Both panels are filled when the tank loads, and the two radio buttons only choose which one
// shows. The test sets the tank's recalculation flag after loading and looks for it at the end:
// any balance started by a click would have cleared it.
TEST_F(SourceFrameTest, DemandAndConsumptionSwapThePanelsWithoutABalance) {
    Open();
    auto* f = Show<TfrmWatRainwaterTank>(wawRainwaterTank);
    ASSERT_NE(f, nullptr);
    // isVisibleTo asks whether the panel would show if the frame did, so the answer does not
    // depend on the window being on screen.
    EXPECT_TRUE(f->pnlDemand->isVisibleTo(f));
    EXPECT_FALSE(f->pnlConsumption->isVisibleTo(f));
    const Texts10 shown = Readouts(f);
    Tank()->SetRecalculate(true);  // a balance run now would clear the flag
    QTest::mouseClick(f->rbConsumption, Qt::LeftButton);
    EXPECT_FALSE(f->pnlDemand->isVisibleTo(f));
    EXPECT_TRUE(f->pnlConsumption->isVisibleTo(f));
    QTest::mouseClick(f->rbDemand, Qt::LeftButton);
    EXPECT_TRUE(f->pnlDemand->isVisibleTo(f));
    EXPECT_FALSE(f->pnlConsumption->isVisibleTo(f));
    EXPECT_TRUE(Tank()->Recalculate()) << "no balance ran";
    EXPECT_EQ(Readouts(f), shown);
}

// Every chart is compared point by point with the daily series it is drawn from, then its axis,
// title and tab. The series come straight from the tank, so the frame and the test look at the
// same balance.
TEST_F(SourceFrameTest, EachChartHoldsItsSeriesUnderAnAxisOfATenthMoreThanItsLargestValue) {
    Open();
    auto* f = Show<TfrmWatRainwaterTank>(wawRainwaterTank);
    ASSERT_NE(f, nullptr);
    const TWatRainwaterTank* tank = Tank();
    // The values are held as pointers into the rainfall series and the tank, so nothing in the
    // loop may alter either of them.
    const struct {
        TfrmWatRainwaterTank::Chart chart;
        const std::vector<float>* values;
        const char* tab;
        const char* title;
    } charts[] = {
        {TfrmWatRainwaterTank::Rainfall, &RainfallSeries(), "Rainfall", "Daily Rainfall (mm)"},
        {TfrmWatRainwaterTank::FirstFlush, &tank->DailySeries(TWatRainwaterTank::FirstFlush), "First Flush",
         "First Flush (L/day)"},
        {TfrmWatRainwaterTank::Inflow, &tank->DailySeries(TWatRainwaterTank::Inflow), "Inflow", "Inflow (L/day)"},
        {TfrmWatRainwaterTank::Demand, &tank->DailySeries(TWatRainwaterTank::Demand), "Demand", "Demand (L/day)"},
        {TfrmWatRainwaterTank::Consumption, &tank->DailySeries(TWatRainwaterTank::Consumption), "Consumption",
         "Consumption (L/day)"},
        {TfrmWatRainwaterTank::VolumeStored, &tank->DailySeries(TWatRainwaterTank::Stored), "Volume Stored",
         "Volume Stored (L/day)"},
        {TfrmWatRainwaterTank::Overflow, &tank->DailySeries(TWatRainwaterTank::Overflow), "Overflow",
         "Overflow (L/day)"},
    };
    for (const auto& ch : charts) {
        SCOPED_TRACE(ch.title);
        const std::vector<float>& values = *ch.values;
        // The tank keeps one value for each day of rainfall; a shorter or longer series would put
        // the days of the charts out of step.
        ASSERT_EQ(values.size(), RainfallSeries().size());
        QLineSeries* series = f->Series(ch.chart);
        ASSERT_EQ(series->count(), static_cast<int>(values.size()));
        const QList<QPointF> points = series->points();
        // The days count from 1, so the first value stands at x = 1. ASSERT stops at the first
        // wrong point instead of reporting one failure for every day of the series.
        for (std::size_t i = 0; i < values.size(); ++i) {
            ASSERT_EQ(points[static_cast<qsizetype>(i)].x(), double(i + 1));
            ASSERT_EQ(points[static_cast<qsizetype>(i)].y(), double(values[i]));
        }
        const float largest = *std::max_element(values.begin(), values.end());
        // A largest value of 50 gives an axis up to 55, and an all-zero series one up to 1, so
        // that the axis keeps some height. The tolerance grows with the value, since the product
        // may be worked out in float.
        EXPECT_NEAR(f->ValueAxis(ch.chart)->max(), largest > 0 ? 1.1 * largest : 1.0, 1e-6 * (1 + largest));
        EXPECT_EQ(f->ValueAxis(ch.chart)->titleText().toStdString(), ch.title);
        // A chart's enum value is also the index of its tab, so the two orders have to be changed
        // together.
        EXPECT_EQ(f->PageControl1->tabText(static_cast<int>(ch.chart)).toStdString(), ch.tab);
    }
    EXPECT_EQ(f->ValueAxis(TfrmWatRainwaterTank::Demand)->min(), 0);
    const auto& demand = tank->DailySeries(TWatRainwaterTank::Demand);
    // Makes sure at least the demand chart went through the case of a largest value above zero.
    EXPECT_GT(*std::max_element(demand.begin(), demand.end()), 0) << "the fixture's tank serves fixtures";
}

// Deleting the last fixture flags the tank; its charts then show the balance without fixtures, as
// its read-outs do, not the demand of the fixtures that are gone. The frame reloads the tank here
// through Cancel, which reaches the frame before anything else has asked the tank for a figure.
TEST_F(SourceFrameTest, ChartsFollowTheBalanceAfterTheLastFixtureIsDeleted) {
    Open();
    auto* f = Show<TfrmWatRainwaterTank>(wawRainwaterTank);
    ASSERT_NE(f, nullptr);
    // points() returns its own list, so this one keeps the old demand after the chart has been
    // drawn again.
    const QList<QPointF> before = f->Series(TfrmWatRainwaterTank::Demand)->points();
    ASSERT_TRUE(std::any_of(before.begin(), before.end(), [](const QPointF& p) { return p.y() > 0; }));
    RemoveFixtures();  // as the list's Delete does, the sources flagged
    // The edit gives Cancel something to undo. The 4000 itself is not wanted.
    Type(f->spnCapacity, QStringLiteral("4000"), c->frmWater->btnHelp);
    Click(c->frmWater->btnCancel);
    // The read-outs below are taken through f, so the frame on show has to be the very one that
    // was loaded before.
    ASSERT_EQ(c->frmWater->ShownFrame(), f);
    EXPECT_EQ(Readouts(f), kZeros);
    for (auto chart : {TfrmWatRainwaterTank::Demand, TfrmWatRainwaterTank::Consumption}) {
        const QList<QPointF> points = f->Series(chart)->points();
        // The days stay on the chart with zeros; the points are not dropped.
        EXPECT_EQ(points.size(), before.size());
        EXPECT_TRUE(std::all_of(points.begin(), points.end(), [](const QPointF& p) { return p.y() == 0; }));
        EXPECT_EQ(f->ValueAxis(chart)->max(), 1) << "an all-zero series is drawn on 0 to 1";
    }
    EXPECT_EQ(f->Series(TfrmWatRainwaterTank::Rainfall)->count(), static_cast<int>(RainfallSeries().size()));
}

// ---- the potable read-out ----

TEST_F(SourceFrameTest, PotableWaterAloneIsOneBlueSliceOfTheWhole) {
    // With the other sources gone, potable water has to meet the whole demand, which leaves the
    // pie one slice.
    for (int type : {wawRainwaterTank, wawBore, wawGreywaterDiversion, wawOnsiteTreatmentSystem}) Remove(type);
    Open();
    Tab(TfrmWaterContent::Watersource);
    c->frmWaters->SelectRow(RowOf("Potable Water"));
    auto* f = dynamic_cast<TfrmWatPotablewater*>(c->frmWater->ShownFrame());
    ASSERT_NE(f, nullptr);
    // Potable water opens on the Calculations tab.
    EXPECT_TRUE(c->frmWater->pgControl->currentWidget() == c->frmWater->tsCalculations);
    ASSERT_EQ(f->Series1->count(), 1);
    QPieSlice* slice = f->Series1->slices().front();
    EXPECT_EQ(slice->label(), QStringLiteral("Potable water 100 %"));
    EXPECT_EQ(slice->color(), QColor(0, 0, 255));
    // Qt gives a slice's percentage as a fraction of the pie, so the whole is 1.0 here although
    // the label says 100.
    EXPECT_DOUBLE_EQ(slice->percentage(), 1.0);
    for (auto row : {TfrmWatPotablewater::Greywater, TfrmWatPotablewater::TreatedWater, TfrmWatPotablewater::Rainwater,
                     TfrmWatPotablewater::BoreWater})
        for (QLineEdit* e : f->Table[row]) EXPECT_EQ(e->text(), QStringLiteral("0.00"));
}

TEST_F(SourceFrameTest, PotableTableAndYearlyFieldsShowTheSystemsFiguresAndIdleSourcesHaveNoSlice) {
    // The bore stays in the system but delivers nothing, which is a different case from a deleted
    // source: it keeps its row in the table and must have no slice. The field is set directly, so
    // the sources have to be flagged by hand afterwards.
    static_cast<TWatWaterBore&>(*System().FindWaterByType(wawBore)).brWaterPump = 0;
    System().SetSourcesRecalculate();
    Open();
    Tab(TfrmWaterContent::Watersource);
    c->frmWaters->SelectRow(RowOf("Potable Water"));
    auto* f = dynamic_cast<TfrmWatPotablewater*>(c->frmWater->ShownFrame());
    ASSERT_NE(f, nullptr);
    const TWaterSystem& s = System();
    // Gives the system's own figures for a table row. The demand row is the one left to the
    // default branch.
    const auto seasonal = [&s](int row) {
        Seasons v{};
        switch (row) {
            case TfrmWatPotablewater::Greywater: s.GetwsGreywaterUse(v); break;
            case TfrmWatPotablewater::TreatedWater: s.GetwsTreatedwaterUse(v); break;
            case TfrmWatPotablewater::Rainwater: s.GetwsRainwaterUse(v); break;
            case TfrmWatPotablewater::BoreWater: s.GetwsBorewaterUse(v); break;
            case TfrmWatPotablewater::PotableWater: s.GetwsPotablewaterUse(v); break;
            default: s.GetwsWaterDemand(v); break;
        }
        return v;
    };
    std::vector<std::string> slices;
    // Has names for the five supply rows only and is indexed by the row number, so the demand row
    // must be dealt with before it is used, as the branches below do.
    const char* names[] = {"Greywater", "Treated water", "Rainwater", "Bore water", "Potable water"};
    for (int r = 0; r < TfrmWatPotablewater::RowCount; ++r) {
        SCOPED_TRACE(r);
        const Seasons v = seasonal(r);
        // The last column is the plain mean of the four seasons, not a figure of its own. Casting
        // the first term makes the whole sum run in double, so no float rounding shows in the
        // second decimal.
        const double mean = (double(v[0]) + v[1] + v[2] + v[3]) / 4;
        const auto& row = f->Table[static_cast<std::size_t>(r)];
        EXPECT_EQ(Texts({row[0], row[1], row[2], row[3], row[4]}),
                  (std::vector<std::string>{FloatToStrDec2(v[0]), FloatToStrDec2(v[1]), FloatToStrDec2(v[2]),
                                            FloatToStrDec2(v[3]), FloatToStrDec2(mean)}));
        if (r == TfrmWatPotablewater::Demand)
            EXPECT_EQ(f->edtDailyConsumption->text().toStdString(), FloatToStrDec2(mean));
        else if (v[0] + v[1] + v[2] + v[3] > 0)
            slices.push_back(names[r]);
    }
    for (QLineEdit* e : f->Table[TfrmWatPotablewater::BoreWater]) EXPECT_EQ(e->text(), QStringLiteral("0.00"));
    std::vector<std::string> drawn;
    // A label ends in a number and a percent sign, both set off by spaces. Taking the parts from
    // the first to the third from the end drops those two: "Treated water 12 %" gives "Treated
    // water".
    for (QPieSlice* slice : f->Series1->slices()) drawn.push_back(slice->label().section(QLatin1Char(' '), 0, -3).toStdString());
    EXPECT_EQ(drawn, slices) << "the sources with use, in the pie's order";
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "Bore water"), 0);
    // The comparison above would also hold for two empty lists.
    EXPECT_GE(drawn.size(), 3u);

    const auto& potable = static_cast<const TWatPotablewater&>(*s.FindWaterByType(wawPotable));
    Seasons perSeason{};
    potable.GetAnnualSeasonalDemand(perSeason);
    // Four seasons and then the year, shown without decimals.
    EXPECT_EQ(Texts({f->PerYear[0], f->PerYear[1], f->PerYear[2], f->PerYear[3], f->PerYear[4]}),
              (std::vector<std::string>{FloatToStrDec0(perSeason[0]), FloatToStrDec0(perSeason[1]),
                                        FloatToStrDec0(perSeason[2]), FloatToStrDec0(perSeason[3]),
                                        FloatToStrDec0(potable.GetpoAnnualDemand())}));
    EXPECT_NE(f->PerYear[4]->text(), QStringLiteral("0"));
}

}  // namespace

namespace {

// The example project in non-rating mode with water: stormwater areas and shares and a new tank
// are in the project file written afterwards, and the full report's stormwater table shows them.
TEST_F(SourceFrameTest, TheExampleHouseKeepsStormwaterAndANewTankThroughSaveAndOpen) {
    const std::string file = Folder() + "PROJECTS/ExampleHouse.PRO";
    // The fixture's own project is replaced and goes away here, so the global pointer has to
    // follow before Open() builds the page from it.
    project = OpenProjectFile(file);
    CurrentProject = project.get();
    Open();
    ASSERT_NE(project->Current()->WaterSystem, nullptr);
    // A tank already in the file would make the later checks for a new one meaningless.
    ASSERT_FALSE(System().HasWaterType(wawRainwaterTank));
    TfrmWatStormwater* f = Storm();
    const QString runoff = f->edtStormwaterRunoffPerDay->text();
    Type(f->spnAreaConcrete, QStringLiteral("40"), f->btnHelp);
    // Without a tank nothing of the roof is taken yet, so half of it fits easily and no message
    // may appear.
    Type(f->spnPercentDirectToDrainageHouseRoof, QStringLiteral("50"), f->btnHelp);
    Click(f->btnApply);
    EXPECT_TRUE(Messages().empty()) << Messages().front();

    Tab(TfrmWaterContent::Watersource);
    Click(c->frmWaters->btnNew);
    Choose("Rainwater Tank");
    auto* tank = dynamic_cast<TfrmWatRainwaterTank*>(c->frmWater->ShownFrame());
    ASSERT_NE(tank, nullptr);
    // Differs from the default of 3500, so finding 5000 in the file shows that the typed value was
    // saved.
    Type(tank->spnCapacity, QStringLiteral("5000"), c->frmWater->btnHelp);
    Click(c->frmWater->btnApply);
    ASSERT_NE(Tank(), nullptr);
    // Coming back to the tab shows the system with its new tank; the frame is still the one f
    // points to.
    Storm();
    EXPECT_NE(f->edtStormwaterRunoffPerDay->text(), runoff) << "the tank's share now runs off through it";
    EXPECT_EQ(f->edtStormwaterRunoffPerDay->text().toStdString(), FloatToStrDec2(StormItem().GetwaWaterUse()));
    book->SaveOnExit();
    SaveProjectFile(*project, file);

    // Read into a second project, so the checks below see what is in the file and not what is
    // still in memory.
    const std::unique_ptr<TProject> reopened = OpenProjectFile(file);
    auto& system = static_cast<TWaterSystem&>(*reopened->Current()->WaterSystem);
    ASSERT_NE(system.Stormwater(), nullptr);
    EXPECT_FLOAT_EQ(system.Stormwater()->stAreaConcrete, 40);
    EXPECT_EQ(system.Stormwater()->stPercentDirectToDrainageHouseRoof, 50);
    auto* kept = dynamic_cast<TWatRainwaterTank*>(system.FindWaterByType(wawRainwaterTank));
    ASSERT_NE(kept, nullptr);
    EXPECT_FLOAT_EQ(kept->raCapacity, 5000);
    std::vector<std::string> cells;
    // Label and value are joined into one text and the table is flattened, so the search does not
    // depend on which row or column a figure stands in.
    for (const WaterRow& row : WaterItemTable(system, *system.Stormwater()))
        for (const WaterCell& cell : row.Cells) cells.push_back(cell.Label + cell.Value);
    EXPECT_NE(std::find(cells.begin(), cells.end(), "Concrete: 40.0 m²"), cells.end());
    EXPECT_NE(std::find(cells.begin(), cells.end(), "Stormwater drainage: 50.0 %"), cells.end());
}

}  // namespace

namespace {

// A climate zone whose rainfall file is missing: the page says which file when it loads, and the
// frames show no figures of the balances that cannot run rather than ending the program.
TEST_F(SourceFrameTest, WithoutTheRainfallFileTheFramesShowZerosAndThePageNamesTheFile) {
    std::filesystem::remove(Program().RainfallDirectory + "RAINFL01.DAT");
    // The series is shared by the whole program and may already be filled, so removing the file
    // alone would leave the earlier rainfall in use.
    RainfallSeries().clear();
    Open();
    ASSERT_FALSE(Messages().empty());
    EXPECT_NE(Messages().front().find("RAINFL01.DAT"), std::string::npos) << Messages().front();
    TfrmWatStormwater* storm = Storm();
    EXPECT_EQ(storm->edtStormwaterRunoffPerDay->text(), QStringLiteral("0.00"));
    EXPECT_EQ(storm->edtOverflowRainwaterTank->text(), QStringLiteral("0.00"));
    auto* tank = Show<TfrmWatRainwaterTank>(wawRainwaterTank);
    ASSERT_NE(tank, nullptr);
    EXPECT_EQ(Readouts(tank), kZeros);
    // Without rainfall there are no days, so the chart is empty and not a line of zeros.
    EXPECT_EQ(tank->Series(TfrmWatRainwaterTank::Rainfall)->count(), 0);
    // The list beside the frame shows a figure for the tank as well and has to cope with the
    // missing balance in the same way.
    EXPECT_EQ(c->frmWaters->Cell(2, RowOf("Rainwater Tank")), "0.00");
    c->frmWaters->SelectRow(RowOf("Potable Water"));
    auto* potable = dynamic_cast<TfrmWatPotablewater*>(c->frmWater->ShownFrame());
    ASSERT_NE(potable, nullptr);
    EXPECT_EQ(potable->edtDailyConsumption->text(), QStringLiteral("0.00"));
}

}  // namespace
