/*
 * Turns display names and raw integers into window types; anything unrecognised becomes wtAwning.
 */
#include "building/windowtype.h"

namespace zor {

// Order must match TWindowType, because the index is the value: "Louvre" at 3 gives wtLouvre.
const std::array<const char*, 6> gWindowTypeNames = {"Awning",  "Casement", "Double or Single Hung",
                                                     "Louvre", "Sliding",  "Other"};

TWindowType WindowTypeByName(std::string_view Name) {
    for (std::size_t i = 0; i < gWindowTypeNames.size(); ++i)
        if (Name == gWindowTypeNames[i]) return static_cast<TWindowType>(i);
    return wtAwning;
}

TWindowType ValidWindowType(int Value) {
    return Value >= wtAwning && Value <= wtOther ? static_cast<TWindowType>(Value) : wtAwning;
}

}  // namespace zor
