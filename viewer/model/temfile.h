#pragma once
// The engine's hourly temperature files (.tem) as the viewer reads them, and the store of the four
// projects it compares. Standard C++ only, so that everything here is tested without widgets.
#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace plotmira {

inline constexpr int kProjects = 4;
inline constexpr std::size_t kMaxRows = 8784;  // 366 days of 24 hours

// A file the viewer refuses; what() is the text shown to the user.
class TemFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Length of a month (1 to 12, else 0); February has 29 days in a leap year.
int MonthLength(int month, bool leapYear);
// Day number 1 to 366 of a date; 29 February counts only in a leap year's later months.
int DayOfYear(int day, int month, bool leapYear);

// Whole number as the platform's integer conversion takes it: leading blanks, an optional sign,
// digits and nothing after them. Empty when the text is not such a number.
std::optional<int> ParseWholeNumber(std::string_view text);
// The "'%s' is not a valid integer value" message.
std::string NotAnIntegerMessage(std::string_view text);

// Characters 7 and 8 of the 12-character weather file name as a whole number.
// Throws TemFileError with the integer message when they are not one.
int ClimateNumberOf(std::string_view weatherName);

// Everything the viewer keeps of one file, column 0 being the outdoor air.
struct TemFile {
    std::string path;
    std::string weatherName;           // the 12 characters of line 1
    int climate = 0;                   // 0 when the file's first line was not read
    std::vector<std::string> names;    // "Outdoor", then each zone without its leading blanks
    std::vector<std::string> fields;   // the header field of each zone as read, 16 characters
    std::vector<double> days;          // day value of each row read
    std::vector<std::vector<double>> columns;  // [column][row] in degrees C; NaN where it did not convert
    bool leapYear = false;             // the file holds a row for 29 February

    std::size_t rows() const { return days.size(); }
};

struct TemReadOptions {
    // The distribution window skips line 1 whole: no climate number, no climate check.
    bool readClimate = true;
    // Asked with the file's climate number before anything else is read; false stops the reading
    // and ReadTemFile returns nothing.
    std::function<bool(int climate)> acceptClimate;
};

// Reads a whole file. Rows whose month, day or hour do not convert (short or empty lines) are
// skipped; a temperature that does not convert is NaN. Throws TemFileError for a file that cannot
// be opened, a zone count or climate number that is not a whole number, a header too short for its
// zone count, or more than kMaxRows rows.
std::optional<TemFile> ReadTemFile(const std::string& path, const TemReadOptions& options = {});
// The same on text already in memory (path only names the file in messages).
std::optional<TemFile> ParseTemText(std::string_view text, const std::string& path,
                                    const TemReadOptions& options = {});

// The columns of the four projects. Each project holds exactly the file last read into it.
class TemperatureStore {
  public:
    const TemFile& project(int p) const { return projects_.at(p - 1); }
    bool loaded(int p) const { return !project(p).names.empty(); }
    // The climate of the file read into project 1, 0 until one is read.
    int projectClimate() const { return projects_[0].climate; }
    void replace(int p, TemFile file) { projects_.at(p - 1) = std::move(file); }

  private:
    std::vector<TemFile> projects_ = std::vector<TemFile>(kProjects);
};

}  // namespace plotmira

namespace plotmira {

// One row of a file in the engine's layout.
struct TemRow {
    int month = 1, day = 1, hour = 0;
    std::vector<double> temperatures;  // outdoor first, then each zone
};
// A whole file as the engine writes it (latitude F5.1, the weather name in 12 characters, the zone
// count, the header of 15-character names, rows of I2 dates, F8.1 outdoor and F16.1 zones): for test
// fixtures, the benchmark and the screenshots.
std::string FormatTemFile(double latitude, const std::string& weatherName, const std::vector<std::string>& zones,
                          const std::vector<TemRow>& rows);
// Rows for every hour of a year, 1 January 0:00 first, from a temperature function of
// (day number, hour, column).
std::vector<TemRow> YearRows(bool leapYear, int columns, const std::function<double(int, int, int)>& temperature);

}  // namespace plotmira
