/*
 * Builds the text of test files: YearRows generates the hourly rows, which are cut to the
 * requested hours and laid out by FormatTemFile.
 */
#include "temfixture.h"

std::string YearFile(const std::vector<std::string>& zones, bool leapYear, int hours, const std::string& weather,
                     double base) {
    auto rows = plotmira::YearRows(leapYear, static_cast<int>(zones.size()) + 1,
                                   [base](int, int h, int c) { return base + c + (h % 10) / 10.0; });
    if (hours >= 0) rows.resize(static_cast<std::size_t>(hours));
    return plotmira::FormatTemFile(-33.9, weather, zones, rows);
}
