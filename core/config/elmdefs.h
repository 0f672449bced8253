#pragma once
// The kinds of element of the element pages and their display names.
#include <array>

namespace zor {

enum TElementType { etExternalWalls, etInternalWalls, etFloors, etCeilings, etRoofs };
extern const std::array<const char*, 5> gElementTypeNames;

}  // namespace zor
