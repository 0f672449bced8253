// Dates, the display period with its entry fields, presets and the snap after a pan.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>

#include "period.h"
#include "temfile.h"

using namespace plotmira;
namespace chr = std::chrono;

// Checks the day arithmetic under the display period, then the period's own rules for typed
// fields, up-down buttons, pans and presets, and last the axis labels. Days are numbered from 1,
// and day n fills the axis from n - 1 to n. Typed dates are corrected to valid ones, while numbers
// past the year's end are kept and wrapped only when turned into a date.
TEST(Calendar, EveryDayOfBothYearsMatchesTheCalendar) {
    static const char* months[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                   "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    // The two years merely stand for their lengths; the standard calendar supplies the expected
    // dates independently of the code under test.
    for (const bool leap : {false, true}) {
        const chr::year year{leap ? 2024 : 2023};
        const chr::sys_days first{year / chr::January / 1};
        const int length = leap ? 366 : 365;
        for (int n = 1; n <= length; ++n) {
            const chr::year_month_day date{first + chr::days{n - 1}};
            const int month = static_cast<int>(static_cast<unsigned>(date.month()));
            const int day = static_cast<int>(static_cast<unsigned>(date.day()));
            ASSERT_EQ(DayOfYear(day, month, leap), n) << leap << " " << n;
            const MonthDay md = DateOfDayNumber(n, leap);
            ASSERT_EQ(md.month, month);
            ASSERT_EQ(md.day, day);
            // A two-character day, a blank and a three-letter month take six characters, plus the
            // terminator.
            char text[8];
            std::snprintf(text, sizeof text, "%2d %s", day, months[month - 1]);
            ASSERT_EQ(DateText(n, leap), text);
            // Past the year's end the date wraps once.
            ASSERT_EQ(DateText(n + length, leap), text);
        }
        // Day 0 is taken as the first day and does not wrap back to December.
        EXPECT_EQ(DateText(0, leap), " 1 JAN");
        EXPECT_EQ(DayOfYear(29, 2, true), 60);
    }
    EXPECT_EQ(DayOfYear(1, 3, false), 60);
    EXPECT_EQ(DayOfYear(1, 3, true), 61);
}

TEST(DisplayPeriod, StartsOnTheFirstWeekOfJanuary) {
    const DisplayPeriod p;
    EXPECT_EQ(p.startText(), " 1 JAN");
    EXPECT_EQ(p.startNumber(), 1);
    EXPECT_EQ(p.endNumber(), 7);
    EXPECT_EQ(p.endText(), " 7 JAN");
    EXPECT_EQ(p.axisMinimum(), 0);
    // Seven days from day 1 end on day 7, and the axis starts at that first day's beginning, which
    // is 0.
    EXPECT_EQ(p.axisMaximum(), 7);
    EXPECT_EQ(p.title(), "Temperature Profiles  from the start of  1 JAN to the end of  7 JAN");
}

TEST(DisplayPeriod, YearEndWrapsTheEndDate) {
    DisplayPeriod p;
    p.enterMonth("12");
    p.enterDay("31");
    p.enterDuration("2");
    // 365 + 2 - 1 = 366: the end number runs on past the year, and only its text wraps.
    EXPECT_EQ(p.endNumber(), 366);
    EXPECT_EQ(p.endText(), " 1 JAN");
}

TEST(DisplayPeriod, FieldsAreCorrectedToAValidDate) {
    struct Case {
        bool leap;
        const char *day, *month;
        int wantDay, wantMonth;
    };
    // A day that is empty, zero or not a number becomes 1, as does a month that is not a number;
    // values too large drop to the last valid one.
    for (const Case& c : {Case{false, "31", "2", 28, 2}, Case{true, "31", "2", 29, 2}, Case{false, "x", "5", 1, 5},
                          Case{false, "", "5", 1, 5}, Case{false, "0", "4", 1, 4}, Case{false, "31", "13", 31, 12},
                          Case{false, "31", "abc", 31, 1}, Case{false, "31", "4", 30, 4}}) {
        DisplayPeriod p;
        // The leap year is set first because it decides whether February ends on the 28th or the
        // 29th.
        p.setLeapYear(c.leap);
        p.enterDay(c.day);
        // The day was valid in January when it was entered, so the month's entry has to cut it
        // again: 31 becomes 28 in February.
        p.enterMonth(c.month);
        EXPECT_EQ(p.startDay(), c.wantDay) << c.day << "/" << c.month;
        EXPECT_EQ(p.startMonth(), c.wantMonth) << c.day << "/" << c.month;
    }
}

TEST(DisplayPeriod, UpDownsTurnIntoTheNeighbouringMonth) {
    DisplayPeriod p;
    p.setStart(31, 1);
    // The argument is the day the button moves to, not a step. 32 lies past January's 31 days and
    // becomes 1 February; 0 goes to the last day of the month before.
    p.dayUpDown(32);
    EXPECT_EQ(p.startDay(), 1);
    EXPECT_EQ(p.startMonth(), 2);
    p.setStart(1, 1);
    p.dayUpDown(0);
    EXPECT_EQ(p.startDay(), 31);
    EXPECT_EQ(p.startMonth(), 12);
    p.setStart(28, 2);
    p.dayUpDown(29);
    EXPECT_EQ(p.startMonth(), 3);
    p.setStart(15, 12);
    // Months turn over within the same year, from 13 to 1 and from 0 to 12.
    p.monthUpDown(13);
    EXPECT_EQ(p.startMonth(), 1);
    p.monthUpDown(0);
    EXPECT_EQ(p.startMonth(), 12);
    p.setStart(31, 3);
    // The new month can be shorter, so the 31st of March becomes the 30th of April.
    p.monthUpDown(4);
    EXPECT_EQ(p.startDay(), 30);
}

TEST(DisplayPeriod, DurationIsLimitedAndLettersAreRefused) {
    DisplayPeriod p;
    EXPECT_TRUE(p.enterDuration("0"));
    EXPECT_EQ(p.duration(), 1);
    // A number out of range is still accepted and moved to the nearest limit, 1 or 366.
    EXPECT_TRUE(p.enterDuration("400"));
    EXPECT_EQ(p.duration(), 366);
    EXPECT_TRUE(p.enterDuration("30"));
    // Unlike the date fields, which turn letters into 1, a faulty duration returns false and
    // leaves the 30 entered before.
    EXPECT_FALSE(p.enterDuration("3a"));
    EXPECT_FALSE(p.enterDuration(""));
    EXPECT_EQ(p.duration(), 30);
    p.durationPosition(0);
    EXPECT_EQ(p.duration(), 1);
}

TEST(DisplayPeriod, APanStartsOnTheDayAfterTheRoundedMinimum) {
    struct Case {
        double minimum;
        int day, month;
    };
    // Halves round to the even number: 40.5 gives 40 and so day 41, 10 February, while 41.5 gives
    // 42 and so day 43, 12 February. A negative minimum is held at 1 January, and 365 leads to day
    // 366, which is 1 January again.
    for (const Case& c : {Case{40.4, 10, 2}, Case{40.5, 10, 2}, Case{41.5, 12, 2}, Case{-12.0, 1, 1}, Case{365.0, 1, 1}}) {
        DisplayPeriod p;
        p.enterDuration("7");
        p.panTo(c.minimum);
        EXPECT_EQ(p.startDay(), c.day) << c.minimum;
        EXPECT_EQ(p.startMonth(), c.month) << c.minimum;
        EXPECT_EQ(p.duration(), 7);
    }
    DisplayPeriod p;
    p.panTo(40.4);
    EXPECT_EQ(p.startNumber(), 41);
    EXPECT_EQ(p.startText(), "10 FEB");
}

TEST(DisplayPeriod, LeftAxisSnapsToFivesHalvesToEven) {
    // In steps of five, 12.5 is 2.5 and goes to 2, while 37.5 is 7.5 and goes to 8.
    EXPECT_EQ(SnapLeftAxis(12.5, 37.5), std::make_pair(10.0, 40.0));
    EXPECT_EQ(SnapLeftAxis(-3.0, 41.0), std::make_pair(-5.0, 40.0));
    // Both ends would round to 10, so the upper one is moved up to keep the axis from collapsing.
    EXPECT_EQ(SnapLeftAxis(10.0, 11.0), std::make_pair(10.0, 15.0));  // never closer than 5
}

TEST(Presets, BlocksOfSevenLinesByClimate) {
    // Each block is a climate name and six lines of number, month and day. One unreadable line in
    // the second block and the early end of the third make both drop out whole.
    const std::string text =
        "CLIMAT01.TXT\n  1  7  3\n  2  6 20\n  3  1 10\n  4  2  5\n  5  3 21\n  6  3  9\n"
        "CLIMAT02.TXT\n  1  7  3\n  2  6 20\n  3 bad\n  4  2  5\n  5  3 21\n  6  3  9\n"
        "CLIMAT03.TXT\n  1  7  3\n  2  6 20\n";
    const PeriodPresets presets = ParseExtremes(text);
    ASSERT_EQ(presets.size(), 1u);
    ASSERT_TRUE(presets.count(1));
    DisplayPeriod p;
    // The choice counts from zero, so 4 reads the fifth line, 21 March, and a day preset also sets
    // the duration to 1.
    EXPECT_TRUE(p.applyPreset(4, presets, 1));  // "Sunny day in March"
    EXPECT_EQ(p.startDay(), 21);
    EXPECT_EQ(p.startMonth(), 3);
    EXPECT_EQ(p.duration(), 1);
    // Choices do not follow the file's order throughout: choice 1 reads the fourth line, 5
    // February, for seven days.
    EXPECT_TRUE(p.applyPreset(1, presets, 1));  // "Hot week in summer": preset 4
    EXPECT_EQ(p.startMonth(), 2);
    EXPECT_EQ(p.startDay(), 5);
    EXPECT_EQ(p.duration(), 7);
    // A climate without presets returns false and leaves the period as it was.
    EXPECT_FALSE(p.applyPreset(0, presets, 2));
    EXPECT_EQ(p.startMonth(), 2);
}

TEST(Presets, ShippedFileHasEveryClimateInItsSeasons) {
    const PeriodPresets presets = ReadExtremeFile(std::string(ZOR_PROGRAM_DIR) + "/extremes.txt");
    ASSERT_EQ(presets.size(), 4u);
    for (const auto& [climate, p] : presets) {
        for (int i : {0, 1}) EXPECT_TRUE(p[i].month >= 6 && p[i].month <= 8) << climate << " " << i;
        // The summer weeks span the turn of the year, so December is tested apart from January and
        // February.
        for (int i : {2, 3}) EXPECT_TRUE(p[i].month == 12 || p[i].month <= 2) << climate << " " << i;
        for (int i : {4, 5}) EXPECT_EQ(p[i].month, 3) << climate << " " << i;
        // A week starts early enough to end inside its season.
        for (int i : {0, 1}) EXPECT_FALSE(p[i].month == 8 && p[i].day > 25) << climate << " " << i;
        // A week from 22 February ends on the 28th, just as one from 25 August ends on the 31st.
        for (int i : {2, 3}) EXPECT_FALSE(p[i].month == 2 && p[i].day > 22) << climate << " " << i;
    }
}

TEST(DayAxis, EveryPeriodGetsAFewLabelsOnWholeDays) {
    EXPECT_EQ(DayAxisTicks(1).interval, 0.25);
    EXPECT_EQ(DayAxisTicks(14).interval, 1);
    for (int duration = 1; duration <= 366; ++duration) {
        const DayTicks ticks = DayAxisTicks(duration);
        // Start anywhere in the year: the axis runs from start - 1 to start - 1 + duration.
        for (const int start : {1, 80, 300}) {
            // Late starts with long periods run past the year's end, such as 299 to 665, and the
            // labels keep counting without a wrap.
            const auto labels = DayTickLabels(start - 1, start - 1 + duration, ticks);
            EXPECT_GE(labels.size(), 2u) << duration;
            // Both ends can carry a label, so 14 days at an interval of 1 can need 15.
            EXPECT_LE(labels.size(), 16u) << duration;
            for (const auto& [value, text] : labels) {
                // Only a single day is divided, into quarters.
                if (duration > 1) EXPECT_EQ(value, std::floor(value)) << duration;
                // The text must read back as the exact value, so a quarter day needs both
                // decimals: 0.25 cannot be shortened to 0.2.
                EXPECT_EQ(std::stod(text), value) << duration << " " << text;
            }
        }
    }
}
