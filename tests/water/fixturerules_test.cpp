// The fixture frames' rules without widgets: the source lists' order, the units of use
// frequencies, whole-number fields and the capacity choices.
#include <gtest/gtest.h>

#include "water/fixturerules.h"

using namespace zor;

namespace {

using Names = std::vector<std::string>;

// Plain functions are fed small literal inputs here, with no program state to set up or reset, so
// each test stands alone. Source names pass between a stored form such as wawsRain and a shown
// form such as Rainwater Tank, and the list functions fix their order on the way. The unit
// functions work in opposite directions: one turns a combo's text into a unit, the other finds a
// unit's position in a combo's list. Unknown names, empty lists and absent units have defined
// results, which the cases pin down beside the ordinary ones.
TEST(FixtureRules, SourceListsKeepTheFixedOrderWhateverTheOrderGiven) {
    const struct {
        Names given, ordered;
    } cases[] = {
        {{"Potable Water", "Bore Water", "Greywater"}, {"Greywater", "Bore Water", "Potable Water"}},
        {{"Potable Water", "Greywater", "Bore Water"}, {"Greywater", "Bore Water", "Potable Water"}},
        {{"Rainwater Tank", "On-site Treatment", "Greywater", "Bore Water", "Potable Water"},
         {"Greywater", "On-site Treatment", "Rainwater Tank", "Bore Water", "Potable Water"}},
        {{"Bore Water", "Bore Water"}, {"Bore Water"}},
        // A stored name that is no source stays, after the sources.
        {{"wawsMystery", "Potable Water"}, {"Potable Water", "wawsMystery"}},
        {{}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(OrderSourceNames(c.given), c.ordered);
}

TEST(FixtureRules, AssignedListShowsStoredSourcesOrPotableWaterAlone) {
    EXPECT_EQ(AssignedSourceNames({}), Names{"Potable Water"});
    // The extra parentheses keep the macro from taking the comma inside the braces as an argument
    // separator.
    EXPECT_EQ(AssignedSourceNames({"wawsRain", "wawsPotable"}), (Names{"Rainwater Tank", "Potable Water"}));
    // A stored name without a shown form passes through unchanged and does not bring in Potable
    // Water.
    EXPECT_EQ(AssignedSourceNames({"wawsGreywater", "wawsOdd"}), (Names{"Greywater", "wawsOdd"}));
    EXPECT_EQ(StoredSourceNames({"Greywater", "Bore Water", "Potable Water"}),
              (Names{"wawsGreywater", "wawsBore", "wawsPotable"}));
    // The lower-case spelling still counts as potable water, the source that must stay assigned.
    EXPECT_FALSE(SourceMayBeUnassigned("potable water"));
    EXPECT_TRUE(SourceMayBeUnassigned("Rainwater Tank"));
}

TEST(FixtureRules, UnitOfAComboWithoutSelectionKeepsTheStoredUnit) {
    EXPECT_EQ(UseUnitOfEntry("Month", true, wafuYear), wafuMonth);
    EXPECT_EQ(UseUnitOfEntry("day", true, wafuWeek), wafuDay);
    // Without a selection the text is ignored and the stored unit comes back, so an untouched
    // combo does not change the data.
    EXPECT_EQ(UseUnitOfEntry("", false, wafuYear), wafuYear);
    EXPECT_EQ(UseUnitOfEntry("", false, wafuDay), wafuDay);
    const Names dayWeekMonth{"Day", "Week", "Month"}, weekMonthYear{"Week", "Month", "Year"};
    EXPECT_EQ(UseUnitEntry(dayWeekMonth, wafuMonth), 2);
    // A unit the list does not offer gives -1, not a nearby entry. Positions belong to one list: 2
    // is Month in the first and Year in the second.
    EXPECT_EQ(UseUnitEntry(dayWeekMonth, wafuYear), -1);
    EXPECT_EQ(UseUnitEntry(weekMonthYear, wafuDay), -1);
    EXPECT_EQ(UseUnitEntry(weekMonthYear, wafuYear), 2);
}

// A half goes to the even neighbour, so 2.5 gives 2 and 32.5 gives 32, where rounding halves
// upward would give 3 and 33.
TEST(FixtureRules, WholeValuesRoundHalvesToEven) {
    const struct {
        double value;
        int whole;
    } cases[] = {{2.5, 2}, {3.5, 4}, {32.5, 32}, {32.6, 33}, {0.4, 0}, {500, 500}};
    for (const auto& c : cases) EXPECT_EQ(WholeValue(c.value), c.whole) << c.value;
}

TEST(FixtureRules, CapacityChoicesAreAtMostTheFirstThreeRows) {
    WaterTable<TWatClothesWasherRatedCapacity> table;
    for (const char* d : {"Small", "Medium", "Large", "Huge"}) {
        table.push_back(TWatClothesWasherRatedCapacity::make(nullptr, true));
        table.back()->Description = d;
    }
    EXPECT_EQ(RatedCapacityNames(table), (Names{"Small", "Medium", "Large"}));
    // With fewer than three rows the list is just shorter, with no padding.
    table.resize(2);
    EXPECT_EQ(RatedCapacityNames(table), (Names{"Small", "Medium"}));
}

}  // namespace
