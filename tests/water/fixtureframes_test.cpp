// The fixture detail frames of the Indoor and Outdoor tabs, driven through their widgets inside the
// item host of the Water page on the "water" fixture: what they show, what Apply stores and what
// stays untouched until then.
#include <QApplication>
#include <QListWidget>

#include "water/indoorframes.h"
#include "water/occupantframes.h"
#include "water/outdoorframes.h"
#include "waterpagefixture.h"

using namespace zor;

namespace {

// Works the fixture detail frames through their widgets and compares what they show with what the
// items store. Each test calls Open first; Show then selects an item of the wanted type, remembers
// it in item and returns its frame. Type, Pick and SelectSources change the fields, and the edits
// stay in the frame until Apply writes them or Cancel drops them. Item and RecordOf work on the
// item of the latest Show, so a test that moves to another fixture must call Show again before
// using them.
class FixtureFrameTest : public zortest::WaterPageFixture {
protected:
    // Shows the first item of the type in its tab's host and returns the frame that shows it.
    template <class Frame>
    Frame* Show(int type) {
        Tab(IsIndoorFixture(type) ? TfrmWaterContent::Indoor : TfrmWaterContent::Outdoor);
        // Cleared first, so that a failed search cannot leave the item of an earlier call in
        // place.
        item = nullptr;
        for (TBunObject* i : *System().Waters)
            if (static_cast<TWater*>(i)->waWaterType == type) {
                item = static_cast<TWater*>(i);
                break;
            }
        // These checks are EXPECT because the ASSERT macros return without a value and do not
        // compile in a function that returns a pointer.
        EXPECT_NE(item, nullptr);
        const int row = RowOf(gWaterTypeNames[static_cast<std::size_t>(type)]);
        EXPECT_GT(row, 0) << gWaterTypeNames[static_cast<std::size_t>(type)];
        c->frmWaters->SelectRow(row);
        auto* frame = dynamic_cast<Frame*>(c->frmWater->ShownFrame());
        EXPECT_NE(frame, nullptr);
        // The frame's class alone does not prove that the right item is shown, since garden and
        // lawn share TfrmWatGarden.
        EXPECT_EQ(frame->Item(), item);
        return frame;
    }
    template <class T>
    T& Item() const {
        // The cast is unchecked, so T must be the class that belongs to the type given to the last
        // Show.
        return static_cast<T&>(*item);
    }
    // The user types into a field and leaves it.
    void Type(TSpinField* spin, const QString& text) { TypeInto(spin, text, c->frmWater->btnHelp); }
    void Pick(QComboBox* combo, const QString& text) {
        ASSERT_TRUE(combo->isEnabled()) << combo->objectName().toStdString();
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
        // Qt emits activated only when the user chooses an entry, not on setCurrentIndex. Without
        // this line, handlers connected to that signal would not run.
        emit combo->activated(index);
    }
    void Apply() { Click(c->frmWater->btnApply); }
    // The Apply button is enabled while there are changes to store, so its state serves as the
    // sign of unsaved edits.
    bool Unsaved() const { return c->frmWater->btnApply->isEnabled(); }
    static std::vector<std::string> Texts(const QListWidget* list) {
        std::vector<std::string> texts;
        for (int i = 0; i < list->count(); ++i) texts.push_back(list->item(i)->text().toStdString());
        return texts;
    }
    void SelectSources(QListWidget* list, std::initializer_list<const char*> names) {
        // The old selection is dropped first, so exactly the named lines are selected. A name that
        // is missing or listed twice stops the helper.
        list->clearSelection();
        for (const char* n : names) {
            const auto found = list->findItems(QString::fromUtf8(n), Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1) << n;
            found.front()->setSelected(true);
        }
    }
    // The argument is a position in the occupant list, which is turned into the occupant's code. A
    // record is found by the pair of item code and occupant code, and the result is null when the
    // pair has none.
    TWatOccupantWater* RecordOf(int occupantIndex) const {
        const int code = System().Occupants->GetItem(occupantIndex)->boCode;
        for (int i = 0; i < System().OccupantWaters->GetCount(); ++i) {
            TWatOccupantWater* r = System().OccupantWaters->GetItem(i);
            if (r->owWaterEntityBOCode == item->boCode && r->owOccupantBOCode == code) return r;
        }
        return nullptr;
    }

    // Set by Show and not owned here; it points at an object in the system's Waters list.
    TWater* item = nullptr;
};

using Names = std::vector<std::string>;

// ---- shared behaviour ----

TEST_F(FixtureFrameTest, EveryFixtureFrameStartsWithPotableWaterAloneAndItCannotBeUnassigned) {
    Open();
    // The loop walks the type numbers from dishwasher to car wash, and IsFixture skips the numbers
    // in between that are not fixtures.
    for (int type = wawDishwasher; type <= wawCarWash; ++type) {
        if (!IsFixture(type)) continue;
        SCOPED_TRACE(gWaterTypeNames[static_cast<std::size_t>(type)]);
        auto* frame = dynamic_cast<TfrmWatFixture*>(c->frmWater->FrameOfType(type));
        ASSERT_NE(frame, nullptr);
        // The frame is fetched without being shown and put into its cleared state, so the check
        // does not depend on any item of the system.
        frame->ClearDetail();
        EXPECT_EQ(Texts(frame->lsbAssignedWaterSources), Names{"Potable Water"});
        EXPECT_FALSE(frame->btnUnAssignWaterSource->isEnabled());
    }
}

TEST_F(FixtureFrameTest, AssignedSourcesKeepTheFixedOrderAndPotableWaterStays) {
    Open();
    auto* f = Show<TfrmWatKitchenSinkTap>(wawKitchenSink);
    f->ClearDetail();
    // The offered sources are set by hand, so the test does not depend on which sources the system
    // has.
    f->SetAvailableSources({"Rainwater Tank", "Bore Water", "Greywater"});
    SelectSources(f->lsbAvailableWaterSources, {"Bore Water"});
    QTest::mouseClick(f->btnAssignWaterSource, Qt::LeftButton);
    SelectSources(f->lsbAvailableWaterSources, {"Greywater"});
    QTest::mouseClick(f->btnAssignWaterSource, Qt::LeftButton);
    // Bore Water was assigned first but Greywater is listed before it, so the position comes from
    // a fixed order and not from the order of the clicks.
    EXPECT_EQ(Texts(f->lsbAssignedWaterSources), (Names{"Greywater", "Bore Water", "Potable Water"}));
    EXPECT_TRUE(f->btnUnAssignWaterSource->isEnabled());
    SelectSources(f->lsbAvailableWaterSources, {"Rainwater Tank"});
    QTest::mouseClick(f->btnAssignWaterSource, Qt::LeftButton);
    // Both lines are selected, but only the tank moves back. Potable Water is passed over without
    // stopping the others from being unassigned.
    SelectSources(f->lsbAssignedWaterSources, {"Potable Water", "Rainwater Tank"});
    QTest::mouseClick(f->btnUnAssignWaterSource, Qt::LeftButton);
    EXPECT_EQ(Texts(f->lsbAssignedWaterSources), (Names{"Greywater", "Bore Water", "Potable Water"}));
    EXPECT_EQ(Texts(f->lsbAvailableWaterSources), Names{"Rainwater Tank"});
}

TEST_F(FixtureFrameTest, ApplyStoresTheAssignedSourcesWithPotableWaterLastAndNothingBefore) {
    Open();
    auto* f = Show<TfrmWatKitchenSinkTap>(wawKitchenSink);
    const Names stored = item->waWaterSource;
    f->SetAvailableSources({"Bore Water"});
    SelectSources(f->lsbAvailableWaterSources, {"Bore Water"});
    QTest::mouseClick(f->btnAssignWaterSource, Qt::LeftButton);
    EXPECT_TRUE(Unsaved());
    EXPECT_EQ(item->waWaterSource, stored);
    Apply();
    // The test assigns only the bore, so the tank and the mains come from the item as loaded. The
    // display name "Bore Water" is stored as "wawsBore" and goes between the two.
    EXPECT_EQ(item->waWaterSource, (Names{"wawsRain", "wawsBore", "wawsPotable"}));
}

TEST_F(FixtureFrameTest, LeakBoxSetsTenOrZeroAndAStoredRateShowsUntilToggled) {
    Open();
    auto* f = Show<TfrmWatKitchenSinkTap>(wawKitchenSink);
    EXPECT_TRUE(f->chkLeakingTap->isChecked());
    EXPECT_EQ(f->spnLeakingTapRate->Value(), 2.5);
    // The item is changed behind the frame's back, so LoadDetail is needed to make the frame read
    // it again.
    Item<TWatKitchenSinkTap>().kiLeakingTapRate = 25;
    f->LoadDetail(item);
    EXPECT_EQ(f->spnLeakingTapRate->Value(), 25);
    // The rate cannot be typed here; the box is the way to change it.
    EXPECT_FALSE(f->spnLeakingTapRate->isEnabled());
    // The box starts ticked, so the first click clears it and the rate goes from 25 to 0. The
    // second click gives 10, not the earlier 25, and the third ends at 0, which is what Apply
    // stores.
    const struct {
        bool ticked;
        double rate;
    } steps[] = {{false, 0}, {true, 10}, {false, 0}};
    for (const auto& s : steps) {
        f->chkLeakingTap->click();
        EXPECT_EQ(f->chkLeakingTap->isChecked(), s.ticked);
        EXPECT_EQ(f->spnLeakingTapRate->Value(), s.rate);
        EXPECT_EQ(f->IsControlShowing(f->spnLeakingTapRate), s.ticked);
    }
    Apply();
    EXPECT_EQ(Item<TWatKitchenSinkTap>().kiLeakingTapRate, 0.0f);
}

TEST_F(FixtureFrameTest, ZeroStarFlowEntryTakesOnlyFlowsAboveTheRatedOnes) {
    Open();
    auto* f = Show<TfrmWatKitchenSinkTap>(wawKitchenSink);
    EXPECT_FALSE(f->spnCorrespondingValue->isEnabled());
    // With a star rating chosen the flow is filled in from the rating and locked; here it is 9 for
    // the item's "3 star".
    EXPECT_EQ(f->spnCorrespondingValue->Value(), 9);
    Pick(f->cmbEfficiencyRating, QStringLiteral("0 star"));
    EXPECT_TRUE(f->spnCorrespondingValue->isEnabled());
    // The smallest flow allowed for "0 star" is the largest one that the star table rates, since
    // anything lower would have earned a star.
    EXPECT_FLOAT_EQ(static_cast<float>(f->spnCorrespondingValue->MinValue()),
                    MaxStarRatedValue(WaterTables().WaterTapStarTable));
    EXPECT_EQ(f->spnCorrespondingValue->Value(), 18);
    Type(f->spnCorrespondingValue, QStringLiteral("5"));
    EXPECT_EQ(Messages(), Names{"Use Star Rating since the flow rate entered falls within the rating system."});
    // The refused 5 stays in the field after the message; it is not pulled up to the minimum.
    // Choosing "4 star" next replaces it with 7.5.
    EXPECT_EQ(f->spnCorrespondingValue->Text(), QStringLiteral("5"));
    Pick(f->cmbEfficiencyRating, QStringLiteral("4 star"));
    EXPECT_FALSE(f->spnCorrespondingValue->isEnabled());
    EXPECT_EQ(f->spnCorrespondingValue->Value(), 7.5);
}

TEST_F(FixtureFrameTest, AFrequencyPastItsRangeComesBackWithOneBeep) {
    Open();
    auto* f = Show<TfrmWatKitchenSinkTap>(wawKitchenSink);
    const float stored = Item<TWatKitchenSinkTap>().kiFrequencyOfUse;
    // One past the limit is enough: 501 becomes 500 with a single beep. The correction happens in
    // the field, and the item keeps its old value until Apply.
    Type(f->spnFrequencyOfUse, QStringLiteral("501"));
    EXPECT_EQ(f->spnFrequencyOfUse->Value(), 500);
    EXPECT_EQ(recording.ui.beeps, 1);
    EXPECT_EQ(Item<TWatKitchenSinkTap>().kiFrequencyOfUse, stored);
    Apply();
    EXPECT_EQ(Item<TWatKitchenSinkTap>().kiFrequencyOfUse, 500.0f);
}

TEST_F(FixtureFrameTest, EnterAppliesExceptInTheFlowEntryAndTheExemptControls) {
    Open();
    auto* f = Show<TfrmWatKitchenSinkTap>(wawKitchenSink);
    Pick(f->cmbEfficiencyRating, QStringLiteral("0 star"));
    f->spnCorrespondingValue->setFocus();
    // Return in the flow entry must not apply, so the change stays unsaved and the item still
    // holds "3 star". The same key in the rinsing field below stores "0 star".
    QTest::keyClick(f->spnCorrespondingValue, Qt::Key_Return);
    EXPECT_TRUE(Unsaved());
    EXPECT_EQ(Item<TWatKitchenSinkTap>().kiEfficiencyRating, "3 star");
    f->spnFrequencyOfRinsing->setFocus();
    QTest::keyClick(f->spnFrequencyOfRinsing, Qt::Key_Return);
    EXPECT_FALSE(Unsaved());
    EXPECT_EQ(Item<TWatKitchenSinkTap>().kiEfficiencyRating, "0 star");

    auto* a = Show<TfrmWatAirConditioner>(wawAirCon);
    // Single Room enables the number of systems, which has to be enabled before it can take the
    // focus and the key.
    Pick(a->cmbAirConType, QStringLiteral("Single Room"));
    a->spnNumberOfSystems->setFocus();
    QTest::keyClick(a->spnNumberOfSystems, Qt::Key_Return);
    EXPECT_TRUE(Unsaved());
    // The number of systems is exempt from applying on Return, but the unit combo is not, so the
    // pending type is stored from here.
    a->cmbNumberOfCoolingDaysUnit->setFocus();
    QTest::keyClick(a->cmbNumberOfCoolingDaysUnit, Qt::Key_Return);
    EXPECT_FALSE(Unsaved());
    EXPECT_EQ(Item<TWatAirConditioner>().aiAirConType, waatSingle);
}

// ---- indoor frames ----

TEST_F(FixtureFrameTest, WholeNumberFieldsRoundHalvesToEven) {
    Open();
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and 32.5 gives 32. Rounding halves
    // up would give 3, 4 and 33, so the 2.5 and 32.5 rows tell the two rules apart.
    const struct {
        int type;
        const char* field;
        const char* typed;
        double stored;
    } cases[] = {{wawIndoorSpa, "spnFrequencyOfUse", "2.5", 2},
                 {wawIndoorSpa, "spnFrequencyOfUse", "3.5", 4},
                 {wawKitchenSink, "spnDurationOfRinsing", "32.5", 32},
                 {wawSwimmingPool, "spnFrequencyOfFilling", "2.5", 2},
                 {wawSwimmingPool, "spnFrequencyOfToppingUp", "3.5", 4}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.typed);
        // The base class is enough here, because the field is looked up by its object name. This
        // lets one loop serve frames of different classes.
        auto* frame = Show<TfrmWatFixture>(k.type);
        auto* spin = frame->findChild<TSpinField*>(QString::fromLatin1(k.field));
        ASSERT_NE(spin, nullptr);
        Type(spin, QString::fromLatin1(k.typed));
        Apply();
        // Item casts without a check, so the type has to be tested before the matching class is
        // named. The pool has two cases and needs the field name as well.
        const double stored = k.type == wawIndoorSpa     ? Item<TWatIndoorSpa>().inFrequencyOfUse
                              : k.type == wawKitchenSink ? Item<TWatKitchenSinkTap>().kiDurationOfRinsing
                              : std::string(k.field) == "spnFrequencyOfFilling"
                                  ? Item<TWatSwimmingPool>().swFrequencyOfFilling
                                  : Item<TWatSwimmingPool>().swFrequencyOfToppingUp;
        EXPECT_EQ(stored, k.stored);
    }
}

TEST_F(FixtureFrameTest, SpaSizeShowsItsRowsVolumeAndZeroWithoutTheRow) {
    Open();
    auto* f = Show<TfrmWatIndoorSpa>(wawIndoorSpa);
    // The combo text carries the volume in brackets, while the table row is called just "Large".
    Pick(f->cmbVolumeType, QStringLiteral("Large (350 L)"));
    EXPECT_EQ(f->spnVolumeFill->Value(), 350);
    auto& table = WaterTables().WaterSpaBathVolumeTable;
    // The row is removed while the frame is already showing, so the later picks prove that the
    // volume is looked up at each choice.
    table.erase(std::remove_if(table.begin(), table.end(), [](const auto& r) { return r->Description == "Large"; }),
                table.end());
    Pick(f->cmbVolumeType, QStringLiteral("Medium (275 L)"));
    EXPECT_EQ(f->spnVolumeFill->Value(), 275);
    // The field held 275 from the pick before, so the 0 shows that a missing row clears the volume
    // and does not leave the old one.
    Pick(f->cmbVolumeType, QStringLiteral("Large (350 L)"));
    EXPECT_EQ(f->spnVolumeFill->Value(), 0);
}

// ---- per-occupant frames ----

TEST_F(FixtureFrameTest, BathOccupantsAreEditedAsWorkingCopiesAndWrittenOnApply) {
    // The third occupant is added before Open, so the page is built with three and the last one
    // can serve as the record that is never edited.
    System().AddOccupant()->ocFullName = "Kim Sample";
    Open();
    auto* f = Show<TfrmWatBath>(wawBath);
    EXPECT_EQ(Texts(f->lsbOccupantWaters), (Names{"Alex Sample", "Sam Sample", "Kim Sample"}));
    EXPECT_EQ(f->lsbOccupantWaters->currentRow(), 0);
    // The stored frequency of the first occupant also stands for the other two in the checks
    // below, which relies on all three records starting out equal.
    const float first = static_cast<TWatOccupantBath*>(RecordOf(0))->obFillFrequency;
    EXPECT_EQ(f->spnBathFillFrequency->Value(), first);
    EXPECT_EQ(f->cmbBathFillFrequencyUnit->currentText(), QStringLiteral("Month"));
    // Showing a line reports no change.
    f->lsbOccupantWaters->setCurrentRow(1);
    EXPECT_FALSE(Unsaved());
    Type(f->spnBathFillFrequency, QStringLiteral("7"));
    Pick(f->cmbBathFillFrequencyUnit, QStringLiteral("Week"));
    // Changing the line must keep the 7 per week typed for the second occupant in a working copy,
    // because Apply is pressed only later, while the first is shown.
    f->lsbOccupantWaters->setCurrentRow(0);
    Type(f->spnBathFillFrequency, QStringLiteral("2"));
    // The stored record still has the old frequency, although the working copy has already been
    // changed.
    EXPECT_EQ(static_cast<TWatOccupantBath*>(RecordOf(1))->obFillFrequency, first);
    Apply();
    const auto* one = static_cast<TWatOccupantBath*>(RecordOf(0));
    const auto* two = static_cast<TWatOccupantBath*>(RecordOf(1));
    EXPECT_EQ(one->obFillFrequency, 2.0f);
    EXPECT_EQ(two->obFillFrequency, 7.0f);
    EXPECT_EQ(two->obFillFrequencyUnit, wafuWeek);
    // Apply leaves the occupant whose line was never edited at the old value.
    EXPECT_EQ(static_cast<TWatOccupantBath*>(RecordOf(2))->obFillFrequency, first);

    Type(f->spnBathFillFrequency, QStringLiteral("9"));
    // Cancel loads the fields again from the stored record, so the 9 is replaced by the 2 of the
    // last Apply.
    Click(c->frmWater->btnCancel);
    EXPECT_EQ(f->spnBathFillFrequency->Value(), 2);
    EXPECT_EQ(one->obFillFrequency, 2.0f);
}

TEST_F(FixtureFrameTest, ShowerWithoutOccupantRecordsShowsDefaultsAndWritesNoneOnApply) {
    Open();
    TWater* shower = nullptr;
    for (TBunObject* i : *System().Waters)
        if (static_cast<TWater*>(i)->waWaterType == wawShower) shower = static_cast<TWater*>(i);
    ASSERT_NE(shower, nullptr);
    // The records are removed before the frame is shown, so it loads a shower that has no line to
    // select.
    System().OccupantWaters->DeleteByWaterEntity(shower->boCode);
    const int records = System().OccupantWaters->GetCount();
    auto* f = Show<TfrmWatShower>(wawShower);
    EXPECT_EQ(f->lsbOccupantWaters->count(), 0);
    // With no record to read, the fields show defaults: 6 times a week for 7.1 minutes.
    EXPECT_EQ(f->spnShowerFrequency->Value(), 6);
    EXPECT_EQ(f->cmbShowerFrequencyUnit->currentText(), QStringLiteral("Week"));
    EXPECT_DOUBLE_EQ(f->spnShowerDuration->Value(), 7.1);
    Type(f->spnShowerDuration, QStringLiteral("5"));
    Apply();
    // The typed duration has no record to go to, and Apply must not create one for it.
    EXPECT_EQ(System().OccupantWaters->GetCount(), records);
}

// ---- outdoor frames ----

TEST_F(FixtureFrameTest, WaterBodyVolumeFollowsAreaAndDepthAndTopUpIsAFraction) {
    Open();
    auto* f = Show<TfrmWatWaterBody>(wawWaterFeature);
    // The field shows a percentage and the item keeps a fraction, so 20 here is stored as 0.2
    // below.
    EXPECT_EQ(f->spnNominalTopUp->Value(), 20);
    Type(f->spnArea, QStringLiteral("2.5"));
    Type(f->spnAverageDepth, QStringLiteral("1.5"));
    // The volume is worked out from the two fields: 2.5 times 1.5 gives 3.75. All three numbers
    // are exact in binary, so a plain equality check is enough.
    EXPECT_EQ(f->spnVolume->Value(), 3.75);
    Apply();
    EXPECT_EQ(Item<TWatWaterFeature>().feArea, 2.5f);
    EXPECT_FLOAT_EQ(Item<TWatWaterFeature>().feNominalTopUp, 0.2f);
    EXPECT_EQ(Item<TWatWaterFeature>().feFrequencyOfToppingUpUnit, wafuWeek);
}

TEST_F(FixtureFrameTest, CarWashMethodSwitchResetsTheCountNotInUse) {
    Open();
    auto* f = Show<TfrmWatCarWash>(wawCarWash);
    EXPECT_FALSE(f->IsControlShowing(f->spnNumberOfBucketUse));
    Type(f->spnDurationOfHoseUse, QStringLiteral("25"));
    // Switching to Bucket puts the hose duration back from 25 to 10, and switching to Hose later
    // puts the bucket count back from 6 to 3. What was typed for the method left behind is
    // therefore lost.
    Pick(f->cmbMethodOfWash, QStringLiteral("Bucket"));
    EXPECT_EQ(f->spnDurationOfHoseUse->Value(), 10);
    EXPECT_TRUE(f->IsControlShowing(f->spnNumberOfBucketUse));
    Type(f->spnNumberOfBucketUse, QStringLiteral("6"));
    Pick(f->cmbMethodOfWash, QStringLiteral("Hose"));
    EXPECT_EQ(f->spnNumberOfBucketUse->Value(), 3);
    EXPECT_TRUE(f->IsControlShowing(f->spnDurationOfHoseUse));
}

TEST_F(FixtureFrameTest, GardenAndLawnTakeTheirOwnSchedulesAndDoNotWaterDisablesTheSeasons) {
    // Adds one schedule row with the same frequency and minutes in every season. Each season
    // object is made with the row as its parent.
    auto addSchedule = [](WateringTable& table, const char* method, const char* frequency, int minutes) {
        table.push_back(TWatGardenLawnWatering::make(nullptr, false));
        table.back()->Method = method;
        for (auto& season : table.back()->Seasons) {
            season = TWatGardenLawnWateringFrequencyDuration::make(table.back().get(), false);
            season->Frequency = frequency;
            season->NumberOfBuckets_DurationInMin = minutes;
        }
    };
    // Both tables are emptied, so each holds just the one row added below and every other method
    // counts as having no schedule.
    WaterTables().WaterGardenWateringTable.clear();
    WaterTables().WaterLawnWateringTable.clear();
    // Both rows use the same method name with different values, so a frame that read the wrong
    // table would show the wrong frequency and minutes.
    addSchedule(WaterTables().WaterGardenWateringTable, "By Drip Irrigation", "Once a Day", 30);
    addSchedule(WaterTables().WaterLawnWateringTable, "By Drip Irrigation", "Once a Week", 45);
    Open();
    const struct {
        int type;
        const char* frequency;
        double minutes;
    } cases[] = {{wawGarden, "Once a Day", 30}, {wawLawn, "Once a Week", 45}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.frequency);
        auto* f = Show<TfrmWatGarden>(k.type);
        Pick(f->cmbMethodOfWatering, QStringLiteral("By Drip Irrigation"));
        for (std::size_t s = 0; s < 4; ++s) {
            EXPECT_EQ(f->cmbFrequencyOfWatering[s]->currentText(), QString::fromLatin1(k.frequency));
            EXPECT_EQ(f->spnDurationOrBucket[s]->Value(), k.minutes);
        }
        // A method without a schedule row leaves the seasons.
        Pick(f->cmbMethodOfWatering, QStringLiteral("By Hand - Bucket"));
        // The bucket method has no row, so the number stays at 30 or 45 and only its label changes
        // to "Buckets".
        EXPECT_EQ(f->spnDurationOrBucket[0]->Value(), k.minutes);
        EXPECT_EQ(f->lblWateringDurationOrBucket->text(), QStringLiteral("Buckets"));
        // This choice is handled apart from the schedule tables: it sets all four seasons to zero
        // and locks them, although no row exists for it.
        Pick(f->cmbMethodOfWatering, QStringLiteral("Do Not Water"));
        for (std::size_t s = 0; s < 4; ++s) {
            EXPECT_EQ(f->cmbFrequencyOfWatering[s]->currentText(), QStringLiteral("Do Not Water"));
            EXPECT_FALSE(f->cmbFrequencyOfWatering[s]->isEnabled());
            EXPECT_EQ(f->spnDurationOrBucket[s]->Value(), 0);
            EXPECT_FALSE(f->spnDurationOrBucket[s]->isEnabled());
        }
        // The edits are dropped before the next Show, so the lawn does not start with unsaved
        // changes of the garden.
        Click(c->frmWater->btnCancel);
    }
}

// ---- air conditioner and toilet ----

TEST_F(FixtureFrameTest, AirConditionerTypeCycleAndBleedRules) {
    Open();
    auto* f = Show<TfrmWatAirConditioner>(wawAirCon);
    EXPECT_TRUE(f->chkBleedRate->isChecked());
    EXPECT_EQ(f->spnBleedRate->Value(), 2);
    // Clearing the box lowers the consumption to 20 and hides the waste destination. Ticking it
    // again gives 25 and a bleed rate of 12, not the 2 that was loaded.
    f->chkBleedRate->click();
    EXPECT_EQ(f->spnRateOfConsumption->Value(), 20);
    EXPECT_FALSE(f->IsControlShowing(f->cmbUsedTreatment));
    f->chkBleedRate->click();
    EXPECT_EQ(f->spnBleedRate->Value(), 12);
    EXPECT_EQ(f->spnRateOfConsumption->Value(), 25);
    EXPECT_TRUE(f->IsControlShowing(f->cmbUsedTreatment));
    // A single room fixes the cycle to Evaporative and rules out bleeding, so the box is cleared
    // and locked and the waste destination hidden. In return the number of systems can be edited.
    Pick(f->cmbAirConType, QStringLiteral("Single Room"));
    EXPECT_FALSE(f->cmbAirConCycle->isEnabled());
    EXPECT_EQ(f->cmbAirConCycle->currentText(), QStringLiteral("Evaporative"));
    EXPECT_FALSE(f->chkBleedRate->isChecked());
    EXPECT_FALSE(f->chkBleedRate->isEnabled());
    EXPECT_FALSE(f->IsControlShowing(f->cmbUsedTreatment));
    EXPECT_TRUE(f->spnNumberOfSystems->isEnabled());
    Type(f->spnNumberOfSystems, QStringLiteral("3"));
    // Going back to the entire house resets the 3 systems to 1 and locks the field.
    Pick(f->cmbAirConType, QStringLiteral("Entire House"));
    EXPECT_EQ(f->spnNumberOfSystems->Value(), 1);
    EXPECT_FALSE(f->spnNumberOfSystems->isEnabled());
    // A refrigerative cycle uses no water, so the consumption drops to 0 and the bleed box is
    // locked.
    Pick(f->cmbAirConCycle, QStringLiteral("Refrigerative"));
    EXPECT_FALSE(f->chkBleedRate->isEnabled());
    EXPECT_EQ(f->spnRateOfConsumption->Value(), 0);

    Click(c->frmWater->btnCancel);
    // A stored rate of 5 must load as it is and not become the 12 that a click on the box gives.
    // Editing the cooling days and applying must not change it either.
    Item<TWatAirConditioner>().aiBleedRate = 5;
    f->LoadDetail(item);
    EXPECT_TRUE(f->chkBleedRate->isChecked());
    EXPECT_EQ(f->spnBleedRate->Value(), 5);
    Type(f->spnNumberOfCoolingDays, QStringLiteral("40"));
    Apply();
    EXPECT_EQ(Item<TWatAirConditioner>().aiBleedRate, 5.0f);
    EXPECT_EQ(Item<TWatAirConditioner>().aiNumberOfCoolingDays, 40);
}

TEST_F(FixtureFrameTest, ToiletTypeRulesSetEveryOccupantsFlushes) {
    Open();
    auto* f = Show<TfrmWatToilet>(wawToilet);
    EXPECT_EQ(f->spnCisternLeakRate->Value(), 30);
    // A single flush has no half flush, so that count becomes 0 and is hidden while the full
    // flushes go to 4. The rating is forced to "0 star" and locked.
    Pick(f->cmbToiletType, QStringLiteral("Single Flush"));
    EXPECT_EQ(f->cmbEfficiencyRating->currentText(), QStringLiteral("0 star"));
    EXPECT_FALSE(f->cmbEfficiencyRating->isEnabled());
    EXPECT_FALSE(f->IsControlShowing(f->spnToiletHalfFlushFrequency));
    EXPECT_EQ(f->spnToiletFullFlushFrequency->Value(), 4);
    EXPECT_EQ(f->spnToiletHalfFlushFrequency->Value(), 0);
    Apply();
    // Only one occupant was on show when the type changed, yet the new counts have to reach the
    // records of both.
    for (int o = 0; o < 2; ++o) {
        const auto* r = static_cast<TWatOccupantToilet*>(RecordOf(o));
        EXPECT_EQ(r->otFullFlushFrequency, 4.0f);
        EXPECT_EQ(r->otHalfFlushFrequency, 0.0f);
    }
    EXPECT_EQ(Item<TWatToilet>().toToiletType, wattSingle);
    EXPECT_EQ(Item<TWatToilet>().toEfficiencyRating, "0 star");

    // A composting toilet has no flushes, leak or waste destination to enter, so those controls
    // are hidden or disabled and the leak rate of 30 becomes 0.
    Pick(f->cmbToiletType, QStringLiteral("Composting"));
    EXPECT_FALSE(f->IsControlShowing(f->grpOccupantWaters));
    EXPECT_FALSE(f->cmbCisternLeak->isEnabled());
    EXPECT_FALSE(f->cmbUsedTreatment->isEnabled());
    EXPECT_EQ(f->spnCisternLeakRate->Value(), 0);
    // Dual flush splits the four flushes into 1 full and 3 half.
    Pick(f->cmbToiletType, QStringLiteral("Dual Flush"));
    EXPECT_TRUE(f->IsControlShowing(f->spnToiletHalfFlushFrequency));
    EXPECT_EQ(f->spnToiletFullFlushFrequency->Value(), 1);
    EXPECT_EQ(f->spnToiletHalfFlushFrequency->Value(), 3);
    // The type was only tried out, so Cancel brings back the applied single flush before the
    // record is changed directly.
    Click(c->frmWater->btnCancel);

    // A record of no full flushes loads as it is.
    static_cast<TWatOccupantToilet*>(RecordOf(0))->otFullFlushFrequency = 0;
    f->LoadDetail(item);
    EXPECT_EQ(f->spnToiletFullFlushFrequency->Value(), 0);
    // Flushes typed for one occupant are dropped when another is shown.
    Type(f->spnToiletFullFlushFrequency, QStringLiteral("8"));
    // Unlike the bath frame, this one keeps no working copy of typed flushes, so going to the
    // other line and back shows the stored 0 again.
    f->lsbOccupantWaters->setCurrentRow(1);
    f->lsbOccupantWaters->setCurrentRow(0);
    EXPECT_EQ(f->spnToiletFullFlushFrequency->Value(), 0);
}

// ---- units the combo does not offer ----

TEST_F(FixtureFrameTest, AUnitTheComboLacksIsKeptWhenAnotherFieldIsEdited) {
    Open();
    {
        auto* f = Show<TfrmWatCarWash>(wawCarWash);
        // Year is a valid stored unit that this combo does not list, so after loading it has no
        // current entry, which Qt reports as index -1.
        Item<TWatCarWash>().caFrequencyOfWashUnit = wafuYear;
        f->LoadDetail(item);
        EXPECT_EQ(f->cmbFrequencyOfWashUnit->currentIndex(), -1);
        Type(f->spnDurationOfHoseUse, QStringLiteral("12"));
        Apply();
        // An index of -1 must leave the stored unit alone; writing a unit from it would change
        // data that the user never touched.
        EXPECT_EQ(Item<TWatCarWash>().caFrequencyOfWashUnit, wafuYear);
    }
    {
        auto* f = Show<TfrmWatAirConditioner>(wawAirCon);
        // The same rule for the cooling days, where Day is the unit that the combo lacks.
        Item<TWatAirConditioner>().aiNumberOfCoolingDaysUnit = wafuDay;
        f->LoadDetail(item);
        EXPECT_EQ(f->cmbNumberOfCoolingDaysUnit->currentIndex(), -1);
        Type(f->spnNumberOfCoolingDays, QStringLiteral("20"));
        Apply();
        EXPECT_EQ(Item<TWatAirConditioner>().aiNumberOfCoolingDaysUnit, wafuDay);
    }
    {
        auto* f = Show<TfrmWatShower>(wawShower);
        // Here the unit is in the occupant's record and not in the item, so the rule also has to
        // hold on the way through the per-occupant fields.
        static_cast<TWatOccupantShower*>(RecordOf(0))->osUseFrequencyUnit = wafuYear;
        f->LoadDetail(item);
        EXPECT_EQ(f->cmbShowerFrequencyUnit->currentIndex(), -1);
        Type(f->spnShowerDuration, QStringLiteral("4"));
        Apply();
        const auto* r = static_cast<TWatOccupantShower*>(RecordOf(0));
        EXPECT_EQ(r->osUseFrequencyUnit, wafuYear);
        // The typed duration is stored although the unit was kept, so the missing entry does not
        // stop the rest of the record from being written.
        EXPECT_EQ(r->osUseDuration, 4.0f);
    }
}

}  // namespace
