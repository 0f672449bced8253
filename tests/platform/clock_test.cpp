/*
 * Checks that the clock can be pinned to a fixed time and released, and that date-times convert to
 * and from a day count whose fraction is the time of day.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

using namespace zor;

TEST(Clock, InjectedTimeIsReturnedUntilReset) {
    Clock::setFixed({2010, 1, 1, 0, 7, 0, 0});
    EXPECT_EQ(Clock::now().year, 2010);
    EXPECT_EQ(Clock::now().minute, 7);
    // The fixed time outlasts the test unless it is reset here.
    Clock::reset();
    EXPECT_GE(Clock::now().year, 2024);
}

TEST(Clock, StoredDateTimesCountDaysFromTheEndOf1899) {
    struct Case {
        DateTimeParts t;
        double value;
    } cases[] = {
        {{1899, 12, 30, 0, 0, 0, 0}, 0.0},
        {{1900, 1, 1, 0, 0, 0, 0}, 2.0},
        {{2000, 1, 1, 12, 0, 0, 0}, 36526.5},
        {{2010, 1, 1, 6, 0, 0, 0}, 40179.25},
        {{2024, 2, 29, 0, 0, 0, 0}, 45351.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(EncodeDateTime(c.t), c.value);
        const DateTimeParts back = DecodeDateTime(c.value);
        EXPECT_EQ(back.year, c.t.year);
        EXPECT_EQ(back.month, c.t.month);
        EXPECT_EQ(back.day, c.t.day);
        EXPECT_EQ(back.hour, c.t.hour);
    }
    // This time of day is no exact binary fraction, so the round trip must recover whole seconds
    // and milliseconds despite rounding.
    const DateTimeParts t = DecodeDateTime(EncodeDateTime({2026, 12, 17, 8, 19, 31, 250}));
    EXPECT_EQ(t.minute, 19);
    EXPECT_EQ(t.second, 31);
    EXPECT_EQ(t.millisecond, 250);
    EXPECT_TRUE(IsValidDate(2024, 2, 29));
    EXPECT_FALSE(IsValidDate(2023, 2, 29));
    EXPECT_FALSE(IsValidDate(2023, 13, 1));
}
