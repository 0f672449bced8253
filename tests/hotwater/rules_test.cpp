// The hot-water editor's rules without widgets: the maintenance rate by unit with its maxima and
// message, the shower-or-bath refusal and the WELS flow of a rating.
#include <gtest/gtest.h>

#include "hotwater/hotwaterrules.h"

using namespace zor;

// Each case runs both ways through one pair of numbers: 1 kW is stored as 3.6 MJ/h, and 24 MJ a
// day as 1 MJ/h. The maximum is in the unit shown, not in the stored one.
TEST(MaintenanceRate, ConvertsBetweenTheStoredMJPerHourAndEachUnit) {
    const struct {
        THWRateUnitType unit;
        double shown, stored, maximum;
    } cases[] = {{hwrutkW, 1, 3.6, 2}, {hwrutMJh, 4.5, 4.5, 5}, {hwrutMJday, 24, 1, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(gHWRateUnitNames[c.unit]);
        EXPECT_DOUBLE_EQ(MaintenanceRateStored(c.shown, c.unit), c.stored);
        EXPECT_DOUBLE_EQ(MaintenanceRateShown(c.stored, c.unit), c.shown);
        EXPECT_EQ(MaintenanceRateMaximum(c.unit), c.maximum);
        EXPECT_FALSE(MaintenanceRateRefusal(c.maximum, c.unit)) << "the maximum itself is allowed";
    }
}

// An accepted value gives an empty optional, which value_or turns into "", so a refusal that fails
// to come shows up as a text mismatch. The number prints without trailing zeros: 6, 2.25, 100.5.
TEST(MaintenanceRate, AValueAboveTheUnitsMaximumNamesValueAndRange) {
    EXPECT_EQ(MaintenanceRateRefusal(6, hwrutMJh).value_or(""), "Entered value of 6 exceeded allowed range of [0 - 5]");
    EXPECT_EQ(MaintenanceRateRefusal(2.25, hwrutkW).value_or(""),
              "Entered value of 2.25 exceeded allowed range of [0 - 2]");
    EXPECT_EQ(MaintenanceRateRefusal(100.5, hwrutMJday).value_or(""),
              "Entered value of 100.5 exceeded allowed range of [0 - 100]");
    // The same number passes in a unit whose maximum is larger.
    EXPECT_FALSE(MaintenanceRateRefusal(6, hwrutMJday));
}

// Only the count of the other kind decides. With one of each connected both choices are refused,
// each with its own message, and with none connected both are allowed.
TEST(ShowerOrBath, TheOtherKindStillConnectedRefusesTheChoice) {
    const std::string toBath = "Dwelling has shower(s), please unselect all shower(s) and then select bath(s)";
    const std::string toShowers = "Dwelling has bath(s), please unselect all baths and then select shower(s)";
    const struct {
        HotwaterOutlet choice;
        int showers, baths;
        std::string message;
    } cases[] = {
        {HotwaterOutlet::Bath, 1, 0, toBath},        {HotwaterOutlet::Showers, 0, 2, toShowers},
        {HotwaterOutlet::Bath, 0, 1, ""},            {HotwaterOutlet::Showers, 2, 0, ""},
        {HotwaterOutlet::Bath, 0, 0, ""},            {HotwaterOutlet::Showers, 0, 0, ""},
        {HotwaterOutlet::Bath, 1, 1, toBath},        {HotwaterOutlet::Showers, 1, 1, toShowers},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.showers) + " showers, " + std::to_string(c.baths) + " baths");
        EXPECT_EQ(ShowerOrBathRefusal(c.choice, c.showers, c.baths).value_or(""), c.message);
    }
}

TEST(WELSRating, EachRatingNameGivesItsTableFlow) {
    // Index r is the rating's enum value, and its name stands three places further on in
    // gHWShowerPressureNames, after the plain pressures. The last two ratings share 6.0.
    const float flows[] = {17.0f, 16.0f, 12.0f, 9.0f, 7.5f, 6.0f, 6.0f};
    for (int r = 0; r < 7; ++r) {
        const std::string name = gHWShowerPressureNames[3 + r];
        SCOPED_TRACE(name);
        ASSERT_EQ(WELSRatingOfName(name), static_cast<THWSWELSRating>(r));
        EXPECT_FLOAT_EQ(WELSFlowRate(static_cast<THWSWELSRating>(r)), flows[r]);
    }
    // The whole label has to match, including its case and the flow range in brackets.
    EXPECT_EQ(WELSRatingOfName("3 STAR (7.5-9.0)"), hws3Star);
    EXPECT_FALSE(WELSRatingOfName("Medium")) << "a pressure is no rating";
    EXPECT_FALSE(WELSRatingOfName("3 Star"));
}
