#pragma once
// Text conversions and comparisons of the grid's sort. Conversions follow the program's own formats
// (full stop as decimal separator, day-first dates with "/", times with ":"), never the user's locale.
#include <string>

#include "gridtypes.h"

namespace zor {

bool TryTextToFloat(const std::string& text, double& value);
// A date with an optional time, or a time alone; days since 30/12/1899 with the time as fraction.
bool TryTextToDateTime(const std::string& text, double& value);
bool TryTextToTime(const std::string& text, double& value);

// Character codes one by one; a prefix comes first.
int ComparePlain(const std::string& a, const std::string& b);
// Texts with numbers inside them: "Zone 9" before "Zone 10".
int CompareNumericExtended(const std::string& a, const std::string& b);
// Two texts in the given style (case already folded by the caller when asked).
int CompareByStyle(const std::string& a, const std::string& b, TSortStyle style, const TSortCompare& custom);
// The style of a column of texts: numeric, date-time, time or normal; no texts count as numeric.
TSortStyle DetectSortStyle(const std::vector<const std::string*>& texts);

}  // namespace zor
