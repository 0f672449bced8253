#pragma once
// The project defaults that new elements start from.
#include <string>

#include "config/projectdefaults.h"

namespace zor {

// A project default entered in mm (a text the user typed), in metres; 0 when it is not a number.
// Before start-up has made the defaults object, its factory value.
float DefaultMetres(std::string TConfigProjectDefaults::*Value);

}  // namespace zor
