#pragma once
// Number and time texts of the printed reports, in the C locale whatever the user's settings.
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"

namespace zor {

// Value with at most Precision significant digits (rounded half away from zero on its shortest
// decimal text), shown with Decimals decimals. A value with more integer digits than Precision is
// shown in scientific form ("1.235E5").
std::string FormatFloatFixed(double Value, int Precision, int Decimals);

// The footer's time stamp: "Printed 3:05 pm, 16/12/2026" (hour 0 is 12 am, hour 12 is 12 pm).
std::string PrintedStamp(const DateTimeParts& Time);

// The characters (code points) of a UTF-8 text, each as its own bytes: the reports cut texts by
// characters, never inside one.
std::vector<std::string> Utf8Characters(std::string_view Text);
// Characters From up to (not including) To of such a list, joined again.
std::string JoinCharacters(const std::vector<std::string>& Characters, size_t From, size_t To);

}  // namespace zor
