/*
 * Display names of the element kinds, in the order of TElementType.
 */
#include "config/elmdefs.h"

namespace zor {

const std::array<const char*, 5> gElementTypeNames = {"External Wall", "Internal Wall", "Floor", "Ceiling", "Roof"};

}  // namespace zor
