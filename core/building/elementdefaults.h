#pragma once
// The project defaults that new elements start from.
#include <string>

#include "config/projectdefaults.h"

namespace zor {

// The project defaults new elements start from: the program's once start-up has made them, the
// factory values before.
const TConfigProjectDefaults& ElementDefaults();

// A project default entered in mm (a text the user typed), in metres; 0 when it is not a number.
float DefaultMetres(std::string TConfigProjectDefaults::*Value);
// The same, but a text that is no number raises ConversionError (the sizes of new openings).
float DefaultMetresStrict(std::string TConfigProjectDefaults::*Value);
// Whether a project default check box text says "true" (exactly).
bool DefaultChecked(std::string TConfigProjectDefaults::*Value);

}  // namespace zor
