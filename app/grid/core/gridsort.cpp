/*
 * Turns cell texts into numbers, dates or times and compares two cells under a chosen sort style.
 * DetectSortStyle looks for a style that fits all the texts given, and CompareByStyle then
 * converts both texts of a pair, falling back to a plain text comparison when either fails. Dates
 * and times share one scale, whole days plus a fraction of a day, so they can be compared as plain
 * doubles. The comparisons return -1, 0 or 1, and the functions keep no state between calls.
 */
#include "gridsort.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

namespace zor {

namespace {

// Returns a view into the caller's text, not a copy, so that text must outlive the result. Only
// spaces and tabs are removed.
std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads an unsigned run of digits; false when there is none.
bool ReadNumber(std::string_view& s, int& value, int& digits) {
    digits = 0;
    value = 0;
    while (!s.empty() && IsDigit(s.front())) {
        // Digits after the ninth are consumed and counted but not added, which keeps the value
        // within an int: "1234567890123" gives 123456789 with 13 digits.
        if (digits < 9) value = value * 10 + (s.front() - '0');
        ++digits;
        s.remove_prefix(1);
    }
    return digits > 0;
}

// Counts days from 1 January 1970, which gives 0; earlier dates are negative.
long long DaysFromCivil(int y, int m, int d) {
    // January and February count as months of the previous year. The year then starts in March, so
    // a leap day falls at its end and does not shift the other months.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // From March on, month lengths repeat in groups of five months with 153 days, which the
    // integer division reproduces: January is month 10 and starts at day (153 * 10 + 2) / 5 = 306.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// "d/m/y" or "d/m"; two-digit years fall in 1950..2049.
bool ParseDate(std::string_view s, double& days) {
    int part[3] = {0, 0, 0}, digits[3] = {0, 0, 0};
    int count = 0;
    while (true) {
        if (!ReadNumber(s, part[count], digits[count])) return false;
        ++count;
        // Stopping at three parts keeps the index inside the arrays; anything left over is refused
        // after the loop.
        if (s.empty() || count == 3) break;
        if (s.front() != '/') return false;
        s.remove_prefix(1);
    }
    if (!s.empty() || count < 2) return false;
    // A date without a year is placed in 2000, a leap year, so "29/2" is accepted.
    int day = part[0], month = part[1], year = 2000;
    if (count == 3) {
        year = part[2];
        // The number of digits decides, not the value: "49" becomes 2049 and "50" becomes 1950,
        // while "0050" stays year 50.
        if (digits[2] <= 2) year += year < 50 ? 2000 : 1900;
    }
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be checked before it is used as an index into kDays.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
    const int maxDay = kDays[month - 1] + (month == 2 && IsLeap(year) ? 1 : 0);
    if (day > maxDay) return false;
    // Day 0 is 30 December 1899, so 1/1/1900 gives 2.
    days = static_cast<double>(DaysFromCivil(year, month, day) - DaysFromCivil(1899, 12, 30));
    return true;
}

// "h:n", "h:n:s" or "h:n:s.z", optionally followed by AM or PM.
bool ParseTime(std::string_view s, double& fraction) {
    int h = 0, n = 0, sec = 0, ms = 0, d = 0;
    if (!ReadNumber(s, h, d) || s.empty() || s.front() != ':') return false;
    s.remove_prefix(1);
    if (!ReadNumber(s, n, d)) return false;
    if (!s.empty() && s.front() == ':') {
        s.remove_prefix(1);
        if (!ReadNumber(s, sec, d)) return false;
        if (!s.empty() && s.front() == '.') {
            s.remove_prefix(1);
            // The digits are a count of milliseconds and not a decimal fraction: ".5" adds 5 ms,
            // ".500" half a second.
            if (!ReadNumber(s, ms, d) || d > 3) return false;
        }
    }
    s = Trimmed(s);
    if (!s.empty()) {
        std::string suffix(s);
        for (auto& c : suffix) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (suffix != "AM" && suffix != "PM") return false;
        // With a suffix the hour must be 1 to 12. Twelve becomes 0 before PM adds 12, so 12:30 AM
        // is 0:30 and 12:30 PM stays 12:30.
        if (h < 1 || h > 12) return false;
        if (h == 12) h = 0;
        if (suffix == "PM") h += 12;
    }
    if (h > 23 || n > 59 || sec > 59) return false;
    // The result is a fraction of a day: 6:00 PM is 18 hours, or 0.75.
    fraction = (h * 3600000.0 + n * 60000.0 + sec * 1000.0 + ms) / 86400000.0;
    return true;
}

}  // namespace

// The scan settles the notation before the conversion, since from_chars alone would also take
// "inf" and "nan" and stop quietly at trailing text. "5." and ".5" pass; "1,5" and "12 mm" do not.
bool TryTextToFloat(const std::string& text, double& value) {
    std::string_view s = Trimmed(text);
    // from_chars does not accept a leading plus sign.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    // Only plain decimal notation: digits, one full stop, an exponent.
    size_t i = 0;
    if (i < s.size() && s[i] == '-') ++i;
    size_t mantissaDigits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++mantissaDigits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) ++i, ++mantissaDigits;
    }
    if (mantissaDigits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        size_t expDigits = 0;
        while (i < s.size() && IsDigit(s[i])) ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    if (i != s.size()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // A number outside the range of a double, such as "1e999", fails here.
    return ec == std::errc() && end == s.data() + s.size() && std::isfinite(value);
}

// The text up to the first space is tried as a date, and what follows must then be a time:
// "25/12/2023 6:00 PM" gives 45285.75. If the first piece is no date, the whole text is tried as a
// time, so "6:00 PM" gives 0.75.
bool TryTextToDateTime(const std::string& text, double& value) {
    std::string_view s = Trimmed(text);
    if (s.empty()) return false;
    const auto space = s.find(' ');
    double days = 0, fraction = 0;
    if (ParseDate(s.substr(0, space), days)) {
        if (space != std::string_view::npos && !ParseTime(Trimmed(s.substr(space + 1)), fraction)) return false;
        value = days + fraction;
        return true;
    }
    if (!ParseTime(s, fraction)) return false;
    value = fraction;
    return true;
}

bool TryTextToTime(const std::string& text, double& value) {
    std::string_view s = Trimmed(text);
    return !s.empty() && ParseTime(s, value);
}

// Compares byte by byte, with case and without regard to language: "Z" comes before "a", and "10"
// before "9".
int ComparePlain(const std::string& a, const std::string& b) {
    const int c = a.compare(b);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

namespace {

// The whole text must be an integer that fits a long long; spaces are not trimmed.
bool TryTextToInteger(const std::string& s, long long& value) {
    if (s.empty()) return false;
    const char* begin = s.data();
    if (*begin == '+') ++begin;
    auto [end, ec] = std::from_chars(begin, s.data() + s.size(), value);
    return ec == std::errc() && end == s.data() + s.size() && begin != end;
}

}  // namespace

int CompareNumericExtended(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return -1;
    const size_t n = std::min(a.size(), b.size());
    std::string wa, wb;
    // Drops characters that are equal at the same position and not digits. Equal digits stay,
    // because removing them would change the number. The last shared position takes the rest of
    // both texts: "Wall 9" and "Wall 10" leave "9" and "10", which compare as 9 < 10.
    for (size_t i = 0; i < n; ++i) {
        if (i == n - 1) {
            wa += a.substr(i);
            wb += b.substr(i);
        } else if (a[i] == b[i] && !IsDigit(a[i])) {
            continue;
        } else {
            wa += a[i];
            wb += b[i];
        }
    }
    const size_t m = std::min(wa.size(), wb.size());
    for (size_t d = 1; d <= m && d <= wa.size() && d <= wb.size(); ++d) {
        const char ca = wa[wa.size() - d], cb = wb[wb.size() - d];
        if (ca == cb && !IsDigit(ca)) {
            wa.pop_back();
            wb.pop_back();
        }
    }
    if (wa == wb) return 0;
    long long ia = 0, ib = 0;
    // Equal values with different spelling, such as "7" and "07", compare as equal here.
    if (TryTextToInteger(wa, ia) && TryTextToInteger(wb, ib)) return ia < ib ? -1 : ia > ib ? 1 : 0;
    return ComparePlain(wa, wb);
}

// Conversion is decided for each pair, so a column with mixed contents compares some pairs by
// value and others as text.
int CompareByStyle(const std::string& a, const std::string& b, TSortStyle style, const TSortCompare& custom) {
    double x = 0, y = 0;
    switch (style) {
        case TSortStyle::ssNumeric:
            if (TryTextToFloat(a, x) && TryTextToFloat(b, y)) return x < y ? -1 : x > y ? 1 : 0;
            return ComparePlain(a, b);
        case TSortStyle::ssDateTime:
            if (TryTextToDateTime(a, x) && TryTextToDateTime(b, y)) return x < y ? -1 : x > y ? 1 : 0;
            return ComparePlain(a, b);
        case TSortStyle::ssTime:
            if (TryTextToTime(a, x) && TryTextToTime(b, y)) return x < y ? -1 : x > y ? 1 : 0;
            return ComparePlain(a, b);
        case TSortStyle::ssNumericExtended: return CompareNumericExtended(a, b);
        case TSortStyle::ssCustom:
            if (custom) {
                const int c = custom(a, b);
                // The callback may return any int; only its sign is used.
                return c < 0 ? -1 : c > 0 ? 1 : 0;
            }
            return ComparePlain(a, b);
        case TSortStyle::ssAutomatic:
        case TSortStyle::ssNormal: break;
    }
    // ssAutomatic is not resolved here and compares as text, like ssNormal.
    return ComparePlain(a, b);
}

// One text that does not convert, an empty one included, rules a style out for the whole set. With
// no texts at all the first test passes and the result is ssNumeric.
TSortStyle DetectSortStyle(const std::vector<const std::string*>& texts) {
    double v = 0;
    auto all = [&](bool (*convert)(const std::string&, double&)) {
        for (const auto* t : texts)
            if (!convert(*t, v)) return false;
        return true;
    };
    if (all(TryTextToFloat)) return TSortStyle::ssNumeric;
    if (all(TryTextToDateTime)) return TSortStyle::ssDateTime;
    if (all(TryTextToTime)) return TSortStyle::ssTime;
    return TSortStyle::ssNormal;
}

}  // namespace zor
