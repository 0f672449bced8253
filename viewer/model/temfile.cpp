/*
 * Reads an hourly temperature text into columns, and writes the same layout. ReadTemFile loads the
 * bytes and hands them to ParseTemText, which takes four heading lines in order (weather name,
 * zone count, empty line, header) and then one row a line. The zone count sets the number of
 * columns and the shortest row accepted. Rows first keep a packed date and are placed on the day
 * axis after the last one, because only then is the leap year known. FormatTemFile uses the same
 * character positions, so a change of layout has to be made on both sides.
 */
#include "temfile.h"

#include <charconv>
#include <cstdio>
#include <cmath>
#include <fstream>
#include <limits>
#include <algorithm>

#include "platform/calendar.h"

namespace plotmira {

namespace {

// An hourly year has no year number of its own: these two stand for a leap year and a common one.
constexpr int kLeapYear = 2000;
constexpr int kCommonYear = 2001;
// Holds the place of a field that did not convert, so that columns[c][r] keeps matching days[r];
// BinOf leaves it out of the counts.
constexpr double kGap = std::numeric_limits<double>::quiet_NaN();

// Characters [from, from + count) of a line, cut short where the line ends.
std::string_view Slice(std::string_view line, std::size_t from, std::size_t count) {
    if (from >= line.size()) return {};
    return line.substr(from, count);
}

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// A whole field as a temperature; NaN when the field is empty or not a number.
double ParseTemperature(std::string_view field) {
    field = TrimBlanks(field);
    if (field.empty()) return kGap;
    // from_chars does not accept a leading plus.
    if (field.front() == '+') field.remove_prefix(1);
    double v = 0;
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), v, std::chars_format::fixed);
    // from_chars also reads "inf" and "nan", hence the isfinite test. The end test refuses
    // "12.5x", and also "1e3", which the fixed format reads no further than the 1.
    if (ec != std::errc() || end != field.data() + field.size() || !std::isfinite(v)) return kGap;
    return v;
}

// Splits text into lines without their line ends; a last line without one counts too.
class Lines {
  public:
    // The lines handed out are views into this text, so it has to outlive them.
    explicit Lines(std::string_view text) : text_(text) {}
    // At the end of the text line is left untouched, so a caller that goes on regardless has to
    // clear it. "a\nb" and "a\nb\n" both give two lines.
    bool next(std::string_view& line) {
        if (pos_ >= text_.size()) return false;
        std::size_t end = text_.find('\n', pos_);
        if (end == std::string_view::npos) end = text_.size();
        line = text_.substr(pos_, end - pos_);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        pos_ = end + 1;
        return true;
    }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

int MonthLength(int month, bool leapYear) { return zor::DaysInMonth(leapYear ? kLeapYear : kCommonYear, month); }

int DayOfYear(int day, int month, bool leapYear) {
    return zor::DayOfYear(leapYear ? kLeapYear : kCommonYear, month, day);
}

std::optional<int> ParseWholeNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars would accept another minus sign here, so the next character has to be a digit.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // A number too large for int ends here, and so does a trailing blank: "12 " is refused.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return negative ? -v : v;
}

std::string NotAnIntegerMessage(std::string_view text) {
    return std::string("'").append(text).append("' is not a valid integer value");
}

int ClimateNumberOf(std::string_view weatherName) {
    // A name of six characters or fewer leaves digits empty, which leads to the exception below.
    const std::string_view digits = Slice(weatherName, 6, 2);
    const auto n = ParseWholeNumber(digits);
    if (!n) throw TemFileError(NotAnIntegerMessage(digits));
    return *n;
}

// An empty result means that acceptClimate turned the file down; the other refusals are
// exceptions, so a half-filled f is not returned.
std::optional<TemFile> ParseTemText(std::string_view text, const std::string& path, const TemReadOptions& options) {
    TemFile f;
    f.path = path;
    Lines lines(text);
    std::string_view line;

    lines.next(line);
    if (options.readClimate) {
        // The latitude, one character, then the weather file's name.
        std::size_t i = 0;
        while (i < line.size() && line[i] == ' ') ++i;
        while (i < line.size() && line[i] != ' ') ++i;
        // i has stopped at the character after the latitude, and the name starts one further on.
        f.weatherName = std::string(Slice(line, i + 1, 12));
        f.climate = ClimateNumberOf(f.weatherName);
        if (options.acceptClimate && !options.acceptClimate(f.climate)) return std::nullopt;
    }

    // Without the reset, a text of one line would have that line searched for the zone count as
    // well.
    if (!lines.next(line)) line = {};
    // The four characters are the blank after the equals sign and the three-digit count, as
    // FormatTemFile writes them.
    const std::string_view countText = Slice(line, 24, 4);
    const auto count = ParseWholeNumber(countText);
    if (!count) throw TemFileError(NotAnIntegerMessage(countText));
    const int zones = *count;

    lines.next(line);  // empty line
    if (!lines.next(line)) line = {};
    // The engine writes the count in three digits. A header too short for its count would have the
    // store sized by a number alone.
    if (zones < 0 || zones > 999 || (zones > 0 && line.size() < 23 + 16 * static_cast<std::size_t>(zones - 1) + 1))
        throw TemFileError("The file " + path + " gives " + std::to_string(zones) +
                           " zones, but its header does not name them.");
    // names has an entry for the outdoor air and fields has none: column c goes with names[c] but
    // with fields[c - 1].
    f.names.reserve(zones + 1);
    f.names.emplace_back("Outdoor");
    for (int k = 0; k < zones; ++k) {
        std::string field(Slice(line, 23 + 16 * static_cast<std::size_t>(k), 16));
        field.resize(16, ' ');
        const std::size_t first = field.find_first_not_of(' ');
        f.names.push_back(first == std::string::npos ? std::string() : field.substr(first));
        f.fields.push_back(std::move(field));
    }

    const std::size_t columns = static_cast<std::size_t>(zones) + 1;
    f.columns.resize(columns);
    // Rows are about 24 + 16 N characters long: reserve from the size of the text.
    const std::size_t expected = std::min(kMaxRows, text.size() / (23 + 16 * (columns - 1)) + 1);
    f.days.reserve(expected);
    for (auto& c : f.columns) c.reserve(expected);

    int lineNumber = 4;
    const auto refuse = [&](const std::string& what) {
        throw TemFileError("The file " + path + ", line " + std::to_string(lineNumber) + ": " + what +
                           "; it was not read.");
    };
    // A row reaches at least into the last zone's field; a shorter one has fewer columns than the
    // file declares zones.
    const std::size_t rowLength = zones > 0 ? 23 + 16 * static_cast<std::size_t>(zones - 1) + 1 : 16;
    // The checks come before the first push_back, so a skipped line adds to no column and days and
    // columns stay equally long.
    while (lines.next(line)) {
        ++lineNumber;
        const auto month = ParseWholeNumber(Slice(line, 4, 2));
        const auto day = ParseWholeNumber(Slice(line, 8, 2));
        const auto hour = ParseWholeNumber(Slice(line, 13, 2));
        // A date that does not convert is no row; one that converts must be a date of the year.
        if (!month || !day || !hour) continue;
        if (*month < 1 || *month > 12 || *day < 1 || *day > MonthLength(*month, true) || *hour < 0 || *hour > 23)
            refuse("month " + std::to_string(*month) + ", day " + std::to_string(*day) + ", hour " +
                   std::to_string(*hour) + " is no hour of a year");
        if (line.size() < rowLength)
            refuse("the row holds fewer columns than the " + std::to_string(zones) + " zones the file declares");
        // 8784 rows are accepted; one more readable row refuses the file.
        if (f.days.size() == kMaxRows)
            throw TemFileError("The file " + path + " holds more than " + std::to_string(kMaxRows) +
                               " hourly rows; it was not read.");
        // One such row makes the whole file a leap year, including the rows already read.
        if (*month == 2 && *day == 29) f.leapYear = true;
        f.days.push_back(0);  // day value set below, once the file's leap year is known
        f.columns[0].push_back(ParseTemperature(Slice(line, 15, 8)));
        for (std::size_t c = 1; c < columns; ++c)
            f.columns[c].push_back(ParseTemperature(Slice(line, 23 + 16 * (c - 1), 16)));
        // Keep the date to place the row once the whole file is known.
        f.days.back() = *month * 10000 + *day * 100 + *hour;
    }
    if (f.days.empty()) throw TemFileError("The file " + path + " holds no readable hourly row; it was not read.");
    for (double& d : f.days) {
        // 2 March, hour 5, is packed as 30205 and comes apart as day 302 % 100 = 2, month 3 and
        // hour 5. In a common year its value is 61 - 1 + 5 / 24 = 60.208; if the file has a 29
        // February it is 61.208.
        const int packed = static_cast<int>(d);
        d = DayOfYear(packed / 100 % 100, packed / 10000, f.leapYear) - 1 + (packed % 100) / 24.0;
    }
    return f;
}

std::optional<TemFile> ReadTemFile(const std::string& path, const TemReadOptions& options) {
    // Binary mode keeps the size from tellg equal to the number of bytes read; Lines strips the
    // carriage returns.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw TemFileError("Cannot open " + path);
    in.seekg(0, std::ios::end);
    // tellg gives -1 on failure, which max turns into an empty string instead of a huge size; the
    // test after read then reports the failed stream.
    std::string text(static_cast<std::size_t>(std::max<std::streamoff>(0, in.tellg())), '\0');
    in.seekg(0);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (!in) throw TemFileError("Cannot read " + path);
    return ParseTemText(text, path, options);
}

}  // namespace plotmira

namespace plotmira {

namespace {

std::string Padded(std::string s, std::size_t width, bool right) {
    if (s.size() >= width) return s;
    return right ? std::string(width - s.size(), ' ') + s : s + std::string(width - s.size(), ' ');
}

std::string Fixed1(double v, std::size_t width) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    std::string s = buf;
    // A value too wide for its field becomes asterisks, so the fields after it keep their
    // positions: -1000000 in 8 characters gives eight of them. ParseTemperature reads such a field
    // back as NaN.
    return s.size() > width ? std::string(width, '*') : Padded(s, width, true);
}

}  // namespace

std::string FormatTemFile(double latitude, const std::string& weatherName, const std::vector<std::string>& zones,
                          const std::vector<TemRow>& rows) {
    std::string out = Fixed1(latitude, 5) + " " + Padded(weatherName.substr(0, 12), 12, false) + "\n";
    char count[8];
    std::snprintf(count, sizeof count, "%3d", static_cast<int>(zones.size()));
    out += std::string(" Total number of zones = ") + count + "\n\n";
    out += " Month Day Hour Outdoor";
    // One blank and 15 characters make up the 16 that ParseTemText slices for each zone from
    // position 23 on.
    for (const auto& z : zones) out.append(" ").append(Padded(z.substr(0, 15), 15, false));
    out += "\n";
    // A row takes 15 characters for the date, 8 for the outdoor air, 16 a zone and one for the
    // line end, which makes 24 + 16 N.
    out.reserve(out.size() + rows.size() * (24 + 16 * zones.size()));
    char date[32];
    for (const TemRow& r : rows) {
        std::snprintf(date, sizeof date, "    %2d  %2d   %2d", r.month, r.day, r.hour);
        out += date;
        // The heading declares zones.size() zones, so a row needs one temperature more than that;
        // ParseTemText refuses a row with fewer.
        for (std::size_t c = 0; c < r.temperatures.size(); ++c) out += Fixed1(r.temperatures[c], c == 0 ? 8 : 16);
        out += "\n";
    }
    return out;
}

// Calls temperature hour by hour with the columns in order. The day number starts at 1 and runs on
// through the months, so 1 March is 60 in a common year and 61 in a leap year.
std::vector<TemRow> YearRows(bool leapYear, int columns, const std::function<double(int, int, int)>& temperature) {
    std::vector<TemRow> rows;
    rows.reserve(leapYear ? 8784 : 8760);
    int dayNumber = 0;
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= MonthLength(month, leapYear); ++day) {
            ++dayNumber;
            for (int hour = 0; hour < 24; ++hour) {
                TemRow r{month, day, hour, std::vector<double>(static_cast<std::size_t>(columns))};
                for (int c = 0; c < columns; ++c) r.temperatures[c] = temperature(dayNumber, hour, c);
                rows.push_back(std::move(r));
            }
        }
    return rows;
}

}  // namespace plotmira
