// The embodied change check shared by the element editors, the construction editors and the
// Embodied page: its guards, when it shows the difference and what it records.
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "config/globals.h"
#include "config/projectdefaults.h"
#include "embodied/embodied.h"
#include "embodied/embodiedchange.h"
#include "embodied/embodiedinput.h"
#include "embodied/embodiedmodule.h"
#include "embodied/embodiedtakeoff.h"
#include "houses.h"
#include "tempdir.h"

using namespace zor;

namespace {

using Source = EmbodiedChangeSource;
// A whole number that a float holds exactly, so the tests can compare it with EXPECT_EQ.
constexpr float kMissing = -9999.0f;

// A variation whose total is exactly the quantity of one "Other" input of steel valued at 1 kg a
// unit (the building is empty, so the automatic inputs add nothing).
class ChangeCheck : public zortest::HouseTest {
protected:
    // Non-rating mode is set because element and construction edits are not checked in rating
    // mode. The factor in use is set along with factor 1, so one unit of steel counts as 1 kg from
    // the start.
    ChangeCheck() {
        InstallEmbodiedModule();
        dv->AttachModules();
        dv->dvRatingMode = rmNonRating;
        TEmbodied& steel = *EmbodiedMaterialsOf(*dv)->Find("Steel");
        steel.emCO2EmissionFactor1 = 1;
        steel.emCO2FactorUsed = 1;
        auto other = MakeEmbodiedInput(eitOther, EmbodiedInputsOf(*dv), true);
        other->boName = "Other";
        static_cast<TEmbodiedInputOther&>(*other).eiotMaterial = "Steel";
        // The list takes the input over and this pointer only looks at it, so SetTotal must not be
        // called once the inputs have been cleared.
        steel_ = static_cast<TEmbodiedInputOther*>(EmbodiedInputsOf(*dv)->AddInput(std::move(other)));
    }
    void SetTotal(float kg) { steel_->eiotQuantity = kg; }
    // Stands in for the dialog: the callback stores the previous and the new total in shown
    // instead of opening a window.
    EmbodiedChangeCheck Check(Source source) {
        return CheckEmbodiedChange(dv, source, [this](float a, float b) { shown.emplace_back(a, b); });
    }

    std::vector<std::pair<float, float>> shown;

private:
    TEmbodiedInputOther* steel_ = nullptr;
};

// The recorded 5 belongs to the earlier state, so adding a variation must set it back to missing;
// otherwise the next check would compare unrelated totals.
TEST_F(ChangeCheck, ANewVariationOrProjectRecordsNoTotal) {
    Program().gLastEmbodiedTotal = 5;
    project->AddDesignVariation(true);
    EXPECT_EQ(Program().gLastEmbodiedTotal, kMissing);
}

struct Case {
    const char* what;
    Source source;
    bool rating = false, moduleOff = false, noLibrary = false, optionOff = false;
    float last;             // recorded before the edit
    float total;            // after the edit
    bool ran;
    // Empty when no dialog is expected, otherwise the previous and new totals it must be given.
    std::optional<std::pair<float, float>> dialog;
    float lastAfter;
};

TEST_F(ChangeCheck, TruthTable) {
    // Rating mode stops the two editors but not the page. With the option off the check still runs
    // silently: a recorded 50 stays although the total is 60, but a missing record becomes 60.
    // Even the step from 100.4 to 100.6 is shown.
    const Case cases[] = {
        {"an element edit in rating mode", Source::ElementEditor, true, false, false, false, 50, 60, false, {}, 50},
        {"a construction edit in rating mode", Source::ConstructionEditor, true, false, false, false, 50, 60, false, {}, 50},
        {"the page in rating mode", Source::EmbodiedPage, true, false, false, false, 50, 60, true, {{50, 60}}, 60},
        {"the module off", Source::ElementEditor, false, true, false, false, 50, 60, false, {}, 50},
        {"no library file", Source::ConstructionEditor, false, false, true, false, 50, 60, false, {}, 50},
        {"the option off", Source::ElementEditor, false, false, false, true, 50, 60, true, {}, 50},
        {"the option off, nothing recorded", Source::EmbodiedPage, false, false, false, true, kMissing, 60, true, {}, 60},
        {"the first check", Source::ElementEditor, false, false, false, false, kMissing, 60, true, {}, 60},
        {"an equal total", Source::ConstructionEditor, false, false, false, false, 60, 60, true, {}, 60},
        {"a rise under half a kilogram", Source::ElementEditor, false, false, false, false, 100.4f, 100.6f, true,
         {{100.4f, 100.6f}}, 100.6f},
        {"a decrease", Source::EmbodiedPage, false, false, false, false, 80, 20, true, {{80, 20}}, 20},
        // A recorded value that only rounds to the missing one counts as missing.
        {"a nearly missing record", Source::EmbodiedPage, false, false, false, false, -9999.3f, 20, true, {}, 20},
    };
    zortest::TempDir empty;
    const std::string library = Program().LibraryDirectory;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture lives through all rows, so dialogs of the previous row must be dropped
        // before counting.
        shown.clear();
        dv->dvRatingMode = c.rating ? rmRating : rmNonRating;
        Program().UsingEmbodied = !c.moduleOff;
        Program().LibraryDirectory = c.noLibrary ? empty.path() : library;
        Program().ConfigProjectDefaults->cfDisplayECO2Changes = !c.optionOff;
        Program().gLastEmbodiedTotal = c.last;
        SetTotal(c.total);
        const EmbodiedChangeCheck result = Check(c.source);
        // Put back before the expectations, since the ASSERT below can leave the test early.
        Program().LibraryDirectory = library;
        EXPECT_EQ(result.Ran, c.ran);
        if (c.ran) {
            EXPECT_FLOAT_EQ(result.NewTotal, c.total);
        }
        EXPECT_EQ(result.DialogShown, c.dialog.has_value());
        ASSERT_EQ(shown.size(), c.dialog ? 1u : 0u);
        if (c.dialog) {
            // Compared exactly: the dialog gets the unrounded totals.
            EXPECT_EQ(shown[0], *c.dialog);
        }
        EXPECT_EQ(Program().gLastEmbodiedTotal, c.lastAfter);
    }
}

// The same building is checked from two sources, and only the element editor's check may add the
// automatic inputs.
TEST_F(ChangeCheck, TheElementEditorsRebuildTheAutomaticInputsFirst) {
    zortest::HouseBuilder b = Builder();
    zortest::BuildBoxOnSlab(b);
    SetTotal(0);
    Program().gLastEmbodiedTotal = 0;
    EXPECT_EQ(EmbodiedInputsOf(*dv)->GetCount(), 1);
    // The total is still 0, equal to the recorded 0, so this check has no difference to show.
    Check(Source::ConstructionEditor);
    EXPECT_EQ(EmbodiedInputsOf(*dv)->GetCount(), 1);  // the total found a list and built nothing
    ASSERT_EQ(shown.size(), 0u);

    // The rebuilt inputs of the box now count, so the total rises from 0 and one dialog appears.
    const EmbodiedChangeCheck result = Check(Source::ElementEditor);
    EXPECT_GT(EmbodiedInputsOf(*dv)->GetCount(), 1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, 0);
    EXPECT_GT(result.NewTotal, 0);
    EXPECT_EQ(Program().gLastEmbodiedTotal, result.NewTotal);
    // Nothing changed since: no dialog.
    Check(Source::ElementEditor);
    EXPECT_EQ(shown.size(), 1u);
}

// Mode 2 must pick the second factor, not the 1 kg set in the fixture.
TEST_F(ChangeCheck, TheTotalIsTakenInTheFactorModeInForce) {
    zortest::HouseBuilder b = Builder();
    zortest::BuildBoxOnSlab(b);
    EmbodiedFactorModeScope mode(2);
    EmbodiedMaterialsOf(*dv)->Find("Steel")->emCO2EmissionFactor2 = 3;
    SetTotal(10);
    const float withSteel = Check(Source::EmbodiedPage).NewTotal;
    SetTotal(0);
    // Subtracting the run without steel cancels whatever the box adds and leaves 10 units x 3 kg =
    // 30.
    EXPECT_NEAR(withSteel - Check(Source::EmbodiedPage).NewTotal, 30, 1e-3);

    // An empty list gets its inputs first, and the total is still the one of the mode asked for.
    EmbodiedInputsOf(*dv)->Clear();
    const float first = CalcEmbodiedTotal(*dv);
    EXPECT_EQ(Program().gEmbodiedFactorMode, 2);
    EXPECT_GT(EmbodiedInputsOf(*dv)->GetCount(), 0);
    // The first call built the inputs and the second found them; both must value them alike.
    EXPECT_FLOAT_EQ(first, CalcEmbodiedTotal(*dv));
}

// A null variation has to end the check before the callback, also null here, could be called, and
// the recorded total stays as it was.
TEST_F(ChangeCheck, NothingWithoutAVariation) {
    Program().gLastEmbodiedTotal = 7;
    const EmbodiedChangeCheck result = CheckEmbodiedChange(nullptr, Source::EmbodiedPage, nullptr);
    EXPECT_FALSE(result.Ran);
    EXPECT_EQ(Program().gLastEmbodiedTotal, 7);
}

}  // namespace
