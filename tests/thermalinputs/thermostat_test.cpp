// The Thermostat tab through its widgets: the defaults of rating mode, Restore Defaults from the
// neutral temperature, the raising of triggers below their setpoints, Apply, Cancel and leaving.
#include <QTest>
#include <algorithm>
#include <array>

#include "building/thermostat.h"
#include "occupancy/thermostatpage.h"
#include "thermalpagetest.h"

using namespace zor;

namespace {

// Drives the thermostat page through its widgets and checks two sides after each action: what the
// twelve fields show and what the variation's thermostat holds. A test sets the climate zone and
// rating mode on the model first and calls Open() afterwards, because loading acts on both.
// Shown() and Stored() return the values in one common order, so either can be compared with
// Defaults() or with the other. The host's counter tells whether the page reported a change of
// data.
class ThermostatPageTest : public zortest::ThermalPageTest {
protected:
    // The page was given raw pointers to the host and the project of the base class, so it has to
    // go before they do.
    ~ThermostatPageTest() override { page.reset(); }

    // Host and project must be in place before load(), which reads the model and, in rating mode
    // or for a thermostat never set, also writes the defaults to it.
    void Open() {
        page = std::make_unique<TfrmThermostatMain>();
        page->setHost(&host);
        page->setProject(project.get());
        page->resize(900, 520);
        page->show();
        page->load();
    }
    TfrmThermostatContent& Content() { return *page->frmThermostatContent; }
    // Relies on Fields() listing the heating setpoints, the cooling setpoints, the NC triggers and
    // the C triggers, each as day, waking night and sleeping night. Another order there would
    // break every comparison by index.
    std::array<double, 12> Shown() {
        std::array<double, 12> values{};
        const auto fields = Content().Fields();
        for (std::size_t i = 0; i < 12; ++i) values[i] = fields[i]->Value();
        return values;
    }
    // Must keep the order of Fields(): index 6 is the daytime NC trigger here and in Shown().
    std::array<double, 12> Stored() {
        const TThermostat& t = *dv->Thermostat;
        return {t.thHeatingDaytimeUsage,          t.thHeatingNighttimeWakingUsage,
                t.thHeatingNighttimeSleepingUsage, t.thCoolingDaytimeUsage,
                t.thCoolingNighttimeWakingUsage,  t.thCoolingNighttimeSleepingUsage,
                t.thCoolingDaytimeUsageTriggerNC, t.thCoolingNighttimeWakingUsageTriggerNC,
                t.thCoolingNighttimeSleepingUsageTriggerNC, t.thCoolingDaytimeUsageTriggerC,
                t.thCoolingNighttimeWakingUsageTriggerC,    t.thCoolingNighttimeSleepingUsageTriggerC};
    }
    // The fields show one decimal, so a shown value may lie up to 0.05 from the exact one; the
    // tolerance is just above that.
    static void ExpectValues(const std::array<double, 12>& actual, const std::array<double, 12>& expected,
                             const char* what) {
        for (std::size_t i = 0; i < 12; ++i) EXPECT_NEAR(actual[i], expected[i], 0.051) << what << " #" << i;
    }
    // The setpoints of the defaults and the triggers from a neutral temperature, each raised to
    // its period's cooling setpoint.
    static std::array<double, 12> Defaults(double neutral) {
        // For a neutral temperature of 23, t is 25.5. The NC triggers become 25.5, 25.5 and 24;
        // the C triggers would be 23.5, 23.5 and 22 and are raised to 24, 24 and 22.5.
        const double t = neutral + 2.5;
        return {20, 18, 15, 24, 24, 22.5, std::max(t, 24.0), std::max(t, 24.0), std::max(t - 1.5, 22.5),
                std::max(t - 2, 24.0), std::max(t - 2, 24.0), std::max(t - 3.5, 22.5)};
    }

    std::unique_ptr<TfrmThermostatMain> page;
};

TEST_F(ThermostatPageTest, RatingModeStoresAndShowsTheDefaultsWithEveryFieldFixed) {
    project->SetprClimateZone(1);
    dv->dvRatingMode = rmRating;
    // Settings of a former non-rating run: the rating mode puts the defaults back.
    dv->Thermostat->SetDefaults(20, 2.5);
    // Differs from the default of 20, so the stored check below fails if opening the page leaves
    // the old settings alone.
    dv->Thermostat->thHeatingDaytimeUsage = 17;
    Open();
    // Read after Open(), so that the expected triggers rest on the value the variation holds once
    // the page has loaded.
    const double neutral = dv->dvNeutralTemperature;
    ASSERT_GT(neutral, 15.0) << "the neutral temperature comes from climate zone 1's living profile";
    ExpectValues(Shown(), Defaults(neutral), "shown");
    ExpectValues(Stored(), Defaults(neutral), "stored");
    for (TSpinField* field : Content().Fields()) EXPECT_FALSE(field->isEnabled()) << field->objectName().toStdString();
    EXPECT_FALSE(Content().btnApply->isEnabled());
    EXPECT_FALSE(Content().btnCancel->isEnabled());
    EXPECT_TRUE(Messages().empty());
    // The page rewrote the stored settings while loading, yet that does not count as a change made
    // by the user.
    EXPECT_EQ(host.dataChanged, 0);

    // Switching to non-rating frees the fields; the stored settings stay until edited.
    dv->dvRatingMode = rmNonRating;
    // The mode was changed on the model directly, so the page has to be told before it enables the
    // fields.
    page->ChangeOfRatingMode(nullptr);
    for (TSpinField* field : Content().Fields()) EXPECT_TRUE(field->isEnabled());
}

TEST_F(ThermostatPageTest, RestoreDefaultsTakesTheTriggersFromTheNeutralTemperature) {
    project->SetprClimateZone(1);
    dv->dvRatingMode = rmNonRating;
    Open();
    struct Case {
        float neutral;
        std::array<double, 6> triggers;
    } cases[] = {
        {24.5f, {27, 27, 25.5, 25, 25, 23.5}},
        // Below the setpoints the triggers are raised to them: 24 and 22.5 in place of 22.5 and 21.
        {22.0f, {24.5, 24.5, 23, 24, 24, 22.5}},
    };
    for (const Case& c : cases) {
        // Replaces the climate zone's value after loading; the button must read the variation's
        // current value at each click.
        dv->dvNeutralTemperature = c.neutral;
        QTest::mouseClick(Content().btnRestoreDefaults, Qt::LeftButton);
        const std::array<double, 12> shown = Shown();
        // The triggers start at index 6, behind the six setpoints.
        for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(shown[6 + i], c.triggers[i], 0.001) << c.neutral << " #" << i;
        // Only the fields changed: the thermostat waits for Apply.
        EXPECT_TRUE(Content().btnApply->isEnabled());
    }
    QTest::mouseClick(Content().btnApply, Qt::LeftButton);
    // The last case is the one applied: 22 + 2.5 = 24.5. The two clicks on Restore Defaults
    // reported no change, so the count is 1 after Apply.
    EXPECT_NEAR(dv->Thermostat->thCoolingDaytimeUsageTriggerNC, 24.5, 0.001);
    EXPECT_EQ(host.dataChanged, 1);
    EXPECT_FALSE(Content().btnApply->isEnabled());
}

TEST_F(ThermostatPageTest, WithoutAClimateZoneEveryTriggerIsItsSetpoint) {
    dv->dvRatingMode = rmNonRating;  // and a thermostat never set: the defaults are stored on opening
    Open();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Climate Zone has not been set"});
    // With no neutral temperature to start from, both groups of triggers repeat the cooling
    // setpoints 24, 24 and 22.5.
    ExpectValues(Stored(), {20, 18, 15, 24, 24, 22.5, 24, 24, 22.5, 24, 24, 22.5}, "stored");
    ExpectValues(Shown(), Stored(), "shown");
}

TEST_F(ThermostatPageTest, ATriggerTypedBelowItsSetpointIsStoredAndShownRaised) {
    project->SetprClimateZone(1);
    dv->dvRatingMode = rmNonRating;
    Open();
    // The setpoint goes up to 26 in the same edit, so the trigger of 23 must be compared with the
    // new setpoint and not with the stored 24.
    Type(Content().spnCoolTstatWakingNight, "26");
    Type(Content().spnCoolTriggerWakingNightC, "23");
    QTest::mouseClick(Content().btnApply, Qt::LeftButton);
    EXPECT_FLOAT_EQ(dv->Thermostat->thCoolingNighttimeWakingUsage, 26);
    EXPECT_FLOAT_EQ(dv->Thermostat->thCoolingNighttimeWakingUsageTriggerC, 26);
    // Apply also refreshes the field, so the user sees the raised value and not the 23 that was
    // typed.
    EXPECT_EQ(Content().spnCoolTriggerWakingNightC->Text(), "26.0");
    // A value typed beyond the range is held at its end.
    Type(Content().spnCoolTstatDay, "35");
    QTest::mouseClick(Content().btnApply, Qt::LeftButton);
    // The field's upper end is 31, so the 35 is stored and shown as 31.
    EXPECT_FLOAT_EQ(dv->Thermostat->thCoolingDaytimeUsage, 31);
    EXPECT_EQ(Content().spnCoolTstatDay->Text(), "31.0");
}

TEST_F(ThermostatPageTest, CancelBringsTheStoredSettingsBackAndLeavingStoresTheEdit) {
    project->SetprClimateZone(1);
    dv->dvRatingMode = rmNonRating;
    Open();
    EXPECT_FALSE(Content().btnApply->isEnabled());
    Type(Content().spnHeatTstatDay, "19");
    EXPECT_TRUE(Content().btnApply->isEnabled());
    EXPECT_TRUE(Content().btnCancel->isEnabled());
    QTest::mouseClick(Content().btnCancel, Qt::LeftButton);
    // The stored 20 was never touched by typing, which is why Cancel can bring it back.
    EXPECT_EQ(Content().spnHeatTstatDay->Text(), "20.0");
    EXPECT_FLOAT_EQ(dv->Thermostat->thHeatingDaytimeUsage, 20);
    EXPECT_FALSE(Content().btnApply->isEnabled());
    EXPECT_EQ(host.dataChanged, 0);

    Type(Content().spnHeatTstatDay, "19.5");
    // Leaving the page stores a pending edit without a click on Apply and reports it once; the
    // cancelled edit before it added nothing to the count.
    page->SaveOnExit();
    EXPECT_FLOAT_EQ(dv->Thermostat->thHeatingDaytimeUsage, 19.5f);
    EXPECT_EQ(host.dataChanged, 1);
}

}  // namespace
