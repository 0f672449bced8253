#pragma once
// The kinds of window. One enumeration serves the windows of the model, the embodied-CO2 window
// look-up and the maximum-openable table.
#include <array>
#include <string_view>

namespace zor {

enum TWindowType { wtAwning, wtCasement, wtDoubleHung, wtLouvre, wtSliding, wtOther };

// Display names by value: the project defaults hold a window type as one of these texts, the
// second deck and the editors show them.
extern const std::array<const char*, 6> gWindowTypeNames;

// The value whose display name is exactly Name (case-sensitive); wtAwning when none is.
TWindowType WindowTypeByName(std::string_view Name);
// Value when it is one of the enumeration's; wtAwning otherwise.
TWindowType ValidWindowType(int Value);

}  // namespace zor
