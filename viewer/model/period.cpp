/*
 * Turns what is typed, stepped, picked or panned into a start date and a duration, and derives the
 * date texts and axis ticks from them. DisplayPeriod stores just the day, month, duration and leap
 * flag; day numbers and texts are worked out on demand. Changes of the date go through setStart,
 * apart from setLeapYear, which limits the day itself. Presets come from ReadExtremeFile through
 * ParseExtremes into a map that applyPreset looks up by climate.
 */
#include "period.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "temfile.h"

namespace plotmira {

namespace {

constexpr std::array<const char*, 12> kMonthNames = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                     "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
// Preset number (1 to 6) of each preset box item.
constexpr std::array<int, 6> kPresetOfItem = {1, 4, 2, 3, 5, 6};
constexpr std::array<int, 6> kDurationOfItem = {7, 7, 7, 7, 1, 1};

// "xxx month day": three characters, then two whole numbers separated by blanks.
std::optional<MonthDay> ParsePresetLine(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.size() <= 3) return std::nullopt;
    std::istringstream in{std::string(line.substr(3))};
    std::string a, b, rest;
    // "xxx 2 29" gives month 2, day 29; a third word after the numbers makes the line unreadable.
    if (!(in >> a >> b) || (in >> rest)) return std::nullopt;
    const auto month = ParseWholeNumber(a), day = ParseWholeNumber(b);
    // 29 February passes, as the line names no year; setStart later cuts it to 28 in a common
    // year.
    if (!month || !day || *month < 1 || *month > 12 || *day < 1 || *day > MonthLength(*month, true))
        return std::nullopt;
    return MonthDay{*month, *day};
}

}  // namespace

PeriodPresets ParseExtremes(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        if (end == std::string_view::npos) end = text.size();
        lines.push_back(text.substr(0, end));
        text.remove_prefix(std::min(text.size(), end + 1));
    }
    PeriodPresets presets;
    for (std::size_t start = 0, climate = 1; start + 7 <= lines.size() && climate <= 99; start += 7, ++climate) {
        std::array<MonthDay, 6> block{};
        bool ok = true;
        for (int i = 0; i < 6 && ok; ++i) {
            const auto p = ParsePresetLine(lines[start + 1 + i]);
            ok = p.has_value();
            if (ok) block[i] = *p;
        }
        if (ok) presets[static_cast<int>(climate)] = block;
    }
    return presets;
}

PeriodPresets ReadExtremeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return ParseExtremes(text.str());
}

// Subtracts whole months until the rest fits. In a common year day 60 leaves 29 after January and
// 1 after February, so it is 1 March; day 368 wraps to 3 January.
MonthDay DateOfDayNumber(int n, bool leapYear) {
    const int length = leapYear ? 366 : 365;
    if (n < 1) n = 1;
    if (n > length) n -= length;
    int month = 1;
    while (month < 12 && n > MonthLength(month, leapYear)) n -= MonthLength(month++, leapYear);
    return {month, n};
}

std::string DateText(int n, bool leapYear) {
    const MonthDay d = DateOfDayNumber(n, leapYear);
    std::string text = d.day < 10 ? " " : "";
    return text + std::to_string(d.day) + " " + kMonthNames[d.month - 1];
}

double RoundHalfEven(double v) {
    const double r = std::round(v);
    // An exact half is rounded on v / 2 instead: 2.5 gives round(1.25) * 2 = 2, and 3.5 gives
    // round(1.75) * 2 = 4.
    if (std::fabs(v - std::trunc(v)) == 0.5) return 2.0 * std::round(v / 2.0);
    return r;
}

std::pair<double, double> SnapLeftAxis(double minimum, double maximum) {
    const double lo = RoundHalfEven(minimum / 5) * 5, hi = RoundHalfEven(maximum / 5) * 5;
    // 13 and 14 both snap to 15, so the maximum is pushed to 20 and the axis keeps a height.
    return {lo, std::max(hi, lo + 5)};
}

void DisplayPeriod::setLeapYear(bool leap) {
    leap_ = leap;
    day_ = std::min(day_, MonthLength(month_, leap_));
}

int DisplayPeriod::startNumber() const { return DayOfYear(day_, month_, leap_); }
// May pass the end of the year: 28 December with 7 days ends on 368 in a common year, which
// DateText shows as " 3 JAN".
int DisplayPeriod::endNumber() const { return startNumber() + duration_ - 1; }
std::string DisplayPeriod::startText() const { return DateText(startNumber(), leap_); }
std::string DisplayPeriod::endText() const { return DateText(endNumber(), leap_); }

std::string DisplayPeriod::title() const {
    return "Temperature Profiles  from the start of " + startText() + " to the end of " + endText();
}

void DisplayPeriod::setStart(int day, int month) {
    // The month is limited first because the day's upper limit is looked up from it.
    month_ = std::clamp(month, 1, 12);
    day_ = std::clamp(day, 1, MonthLength(month_, leap_));
}

void DisplayPeriod::enterDay(std::string_view text) { setStart(ParseWholeNumber(text).value_or(1), month_); }

void DisplayPeriod::enterMonth(std::string_view text) { setStart(day_, ParseWholeNumber(text).value_or(1)); }

void DisplayPeriod::dayUpDown(int position) {
    int month = month_;
    if (position > MonthLength(month, leap_)) {
        position = 1;
        month = month == 12 ? 1 : month + 1;
    } else if (position < 1) {
        // The month has to change before its length is looked up: from March, position 0 gives
        // month 2 and then day 28 or 29.
        month = month == 1 ? 12 : month - 1;
        position = MonthLength(month, leap_);
    }
    setStart(position, month);
}

void DisplayPeriod::monthUpDown(int position) {
    if (position > 12) position = 1;
    if (position < 1) position = 12;
    // A day cut to a shorter month is not restored: in a common year 31 January steps to 28
    // February and then to 28 March.
    setStart(day_, position);
}

bool DisplayPeriod::enterDuration(std::string_view text) {
    const auto n = ParseWholeNumber(text);
    if (!n) return false;
    duration_ = std::clamp(*n, 1, 366);
    return true;
}

void DisplayPeriod::durationPosition(int position) { duration_ = std::clamp(position, 1, 366); }

bool DisplayPeriod::applyPreset(int item, const PeriodPresets& presets, int climate) {
    const auto it = presets.find(climate);
    if (item < 0 || item > 5 || it == presets.end()) return false;
    // Item 1, the hot week, maps to preset 4, which sits at index 3 of the block.
    const MonthDay d = it->second[kPresetOfItem[item] - 1];
    setStart(d.day, d.month);
    duration_ = kDurationOfItem[item];
    return true;
}

void DisplayPeriod::panTo(double bottomMinimum) {
    // The axis minimum is the start's day number less 1, hence the + 1 below: 31.4 rounds to 31,
    // day 32, 1 February.
    const int minimum = static_cast<int>(std::clamp(RoundHalfEven(bottomMinimum), 0.0, 1000.0));
    const MonthDay d = DateOfDayNumber(minimum + 1, leap_);
    setStart(d.day, d.month);
}

// Takes the first step that covers the period in fifteen intervals: 16 days fail 15 * 1 and take
// 2, 366 days fail 15 * 20 and take 30.
DayTicks DayAxisTicks(int durationDays) {
    if (durationDays <= 1) return {0.25, 2};
    // At most about fifteen labels, on steps a reader counts in easily.
    for (const double step : {1.0, 2.0, 5.0, 10.0, 20.0, 30.0})
        if (durationDays <= 15 * step) return {step, 0};
    return {30.0, 0};
}

std::vector<std::pair<double, std::string>> DayTickLabels(double minimum, double maximum, const DayTicks& ticks) {
    std::vector<std::pair<double, std::string>> out;
    // The negated comparison turns away a NaN interval along with zero and negative ones.
    if (!(ticks.interval > 0) || maximum < minimum) return out;
    // Counted in whole steps from day 0, so no rounding error builds up along a long axis.
    const double tolerance = ticks.interval * 1e-9;
    // With interval 2 and minimum 3, ceil(1.5) starts k at 2, so the labels run 4, 6, 8. The 1e-9
    // keeps a tick that the minimum exceeds by a rounding error.
    for (long k = static_cast<long>(std::ceil(minimum / ticks.interval - 1e-9));; ++k) {
        const double v = static_cast<double>(k) * ticks.interval;
        if (v > maximum + tolerance) break;
        char text[32];
        std::snprintf(text, sizeof text, "%.*f", ticks.decimals, v);
        out.emplace_back(v, text);
    }
    return out;
}

}  // namespace plotmira
