// The zone detail's type rules: every zone type in both rating modes, and the window-area mark of
// the zone list.
#include <gtest/gtest.h>

#include "building/zonetyperules.h"

using namespace zor;

namespace {

using C = Conditioning;
using I = InfiltrationClass;

// Two tables drive the checks of what a zone's type permits or demands. kRows pairs each of nine
// types with both rating modes and holds the expected value of every rule field compared; the
// second table holds the red mark and the hint for zones whose window area fails. The members of
// Row are filled by position, so their order must stay in step with the braces in kRows.
struct Row {
    TZoneTypes type;
    TRatingModeTypes mode;
    bool reflective, heights;
    Conditioning heatedCooled;
    bool fans, simpleRoof, calcVolume;
    InfiltrationClass infiltration;
};

// Just three types depend on the mode: living, bedroom and living/kitchen go from LockedOn when
// rating to Free otherwise. The roof space alone has its heights disabled and a simple roof, and
// it shares the missing volume calculation with ztNone, whose conditioning stays AsLeft.
const Row kRows[] = {
    {ztLiving, rmRating, false, true, C::LockedOn, true, false, true, I::Other},
    {ztBedroom, rmRating, false, true, C::LockedOn, true, false, true, I::Other},
    {ztLivingKitchen, rmRating, false, true, C::LockedOn, true, false, true, I::Other},
    {ztOther, rmRating, false, true, C::Free, true, false, true, I::Other},
    {ztOtherNight, rmRating, false, true, C::Free, true, false, true, I::Other},
    {ztGarage, rmRating, false, true, C::Free, true, false, true, I::Other},
    {ztRoofspace, rmRating, true, false, C::LockedOff, false, true, false, I::RoofSpace},
    {ztSubfloor, rmRating, true, true, C::LockedOff, false, false, true, I::SubFloor},
    {ztNone, rmRating, false, true, C::AsLeft, false, false, false, I::Other},
    {ztLiving, rmNonRating, false, true, C::Free, true, false, true, I::Other},
    {ztBedroom, rmNonRating, false, true, C::Free, true, false, true, I::Other},
    {ztLivingKitchen, rmNonRating, false, true, C::Free, true, false, true, I::Other},
    {ztOther, rmNonRating, false, true, C::Free, true, false, true, I::Other},
    {ztOtherNight, rmNonRating, false, true, C::Free, true, false, true, I::Other},
    {ztGarage, rmNonRating, false, true, C::Free, true, false, true, I::Other},
    {ztRoofspace, rmNonRating, true, false, C::LockedOff, false, true, false, I::RoofSpace},
    {ztSubfloor, rmNonRating, true, true, C::LockedOff, false, false, true, I::SubFloor},
    {ztNone, rmNonRating, false, true, C::AsLeft, false, false, false, I::Other},
};

}  // namespace

TEST(ZoneTypeRules, EachTypeInBothModes) {
    for (const Row& row : kRows) {
        // The type serves as an index into gZoneTypeNames, so the names must stay in enum order
        // for a failure to be reported under the right type.
        SCOPED_TRACE(std::string(gZoneTypeNames[row.type]) + (row.mode == rmRating ? " rating" : " non-rating"));
        const ZoneTypeRule rule = ZoneTypeRules(row.type, row.mode);
        EXPECT_EQ(rule.ReflectiveFree, row.reflective);
        EXPECT_EQ(rule.HeightsEnabled, row.heights);
        EXPECT_EQ(rule.HeatedCooled, row.heatedCooled);
        EXPECT_EQ(rule.CeilingFans, row.fans);
        EXPECT_EQ(rule.SimpleRoof, row.simpleRoof);
        EXPECT_EQ(rule.CalcVolume, row.calcVolume);
        EXPECT_EQ(rule.Infiltration, row.infiltration);
    }
}

TEST(ZoneTypeRules, WindowMarkIsRedOnlyForHabitableOrUntypedZonesThatFail) {
    // The mark and the hint are separate answers: an untyped zone is marked red but gets no hint,
    // while the three habitable types get both.
    const struct {
        TZoneTypes type;
        bool red, hint;
    } failing[] = {{ztLiving, true, true},       {ztBedroom, true, true},    {ztLivingKitchen, true, true},
                   {ztNone, true, false},        {ztOther, false, false},    {ztOtherNight, false, false},
                   {ztGarage, false, false},     {ztRoofspace, false, false}, {ztSubfloor, false, false}};
    for (const auto& f : failing) {
        SCOPED_TRACE(static_cast<int>(f.type));
        EXPECT_EQ(WindowMarkIsRed(f.type, false), f.red);
        EXPECT_EQ(WindowHintApplies(f.type, false), f.hint);
        // With true, meaning the window area passes, both answers must be false for the same type,
        // so neither may depend on the type alone.
        EXPECT_FALSE(WindowMarkIsRed(f.type, true));
        EXPECT_FALSE(WindowHintApplies(f.type, true));
    }
}
