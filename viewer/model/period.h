#pragma once
// The display period of the profile chart: a start date and a duration in days, the date texts of its
// labels and title, the period presets per climate from "extremes.txt", and the snap after a pan.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plotmira {

struct MonthDay {
    int month = 1;
    int day = 1;
};

// "extremes.txt": for each climate number, presets 1 to 6 (cold and warm week in winter, cool and
// hot week in summer, sunny and cloudy day in March).
using PeriodPresets = std::map<int, std::array<MonthDay, 6>>;
// Blocks of seven lines, block k for climate k; a block whose lines do not read, and an incomplete
// last block, give that climate no presets. Climates above 99 are not kept.
PeriodPresets ParseExtremes(std::string_view text);
// A missing file gives no presets.
PeriodPresets ReadExtremeFile(const std::string& path);

// The preset box's items in order, and the preset and duration each one takes.
inline constexpr std::array<const char*, 6> kPresetTexts = {
    "Cold week in winter", "Hot week in summer", "Warm week in winter",
    "Cool week in summer", "Sunny day in March", "Cloudy day in March"};
inline constexpr const char* kSelectPeriodText = "Select a Data Period";

// Day number as a date text: the day right-aligned in two characters, a blank, the month's three
// capitals. Day numbers below 1 count as 1; above the year's length they wrap once.
std::string DateText(int dayNumber, bool leapYear);
// The date of a day number, wrapped as DateText does.
MonthDay DateOfDayNumber(int dayNumber, bool leapYear);

// Rounds to the nearest whole number, halves to even.
double RoundHalfEven(double v);

// The period on view, with the corrections its entry fields make. Every change leaves a valid date.
class DisplayPeriod {
  public:
    int startDay() const { return day_; }
    int startMonth() const { return month_; }
    int duration() const { return duration_; }
    bool leapYear() const { return leap_; }
    // The leap year of the dates (project 1's file); the start day is kept inside its month.
    void setLeapYear(bool leap);

    int startNumber() const;               // day number of the start date
    int endNumber() const;                 // start number + duration - 1
    std::string startText() const;         // date text of the start
    std::string endText() const;           // date text of the end
    std::string title() const;             // the chart title
    double axisMinimum() const { return startNumber() - 1; }
    double axisMaximum() const { return endNumber(); }

    // Day field: not a whole number counts as 1; limited to 1 and the month's length.
    void enterDay(std::string_view text);
    // Month field: not a whole number counts as 1; limited to 1 to 12; the day then to the month.
    void enterMonth(std::string_view text);
    // Up-down positions: the day's runs 0 to its month's length + 1 and turns into the neighbouring
    // month at both ends; the month's 0 and 13 turn into 12 and 1.
    void dayUpDown(int position);
    void monthUpDown(int position);
    // Duration field: false for text that is not a whole number (the duration stays); otherwise
    // limited to 1 to 366.
    bool enterDuration(std::string_view text);
    void durationPosition(int position);
    // A preset of the preset box (item 0 to 5) for a climate; false when the climate has no presets.
    bool applyPreset(int item, const PeriodPresets& presets, int climate);
    // After a right-button pan: the period starts on the day after the bottom axis minimum, rounded
    // (halves to even) and at least 0.
    void panTo(double bottomMinimum);
    void setStart(int day, int month);

  private:
    int day_ = 1, month_ = 1, duration_ = 7;
    bool leap_ = false;
};

// The left axis after a pan: each end on a multiple of 5 (halves to even), the maximum at least the
// minimum + 5.
std::pair<double, double> SnapLeftAxis(double minimum, double maximum);

// The ticks of the "Day Number" axis: whole days at an interval that keeps a period readable (every
// day up to two weeks, wider steps beyond, every six hours for a single day), anchored at day 0 so
// that every label stands on the value it names.
struct DayTicks {
    double interval = 1;
    int decimals = 0;  // of the labels: 2 for quarter days, else 0
};
DayTicks DayAxisTicks(int durationDays);
// The tick values of [minimum, maximum] and their labels under `ticks`.
std::vector<std::pair<double, std::string>> DayTickLabels(double minimum, double maximum, const DayTicks& ticks);

}  // namespace plotmira
