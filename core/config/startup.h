#pragma once
// The configuration sequence the rating program runs once before its main window exists.
#include <bitset>
#include <string>

#include "config/globals.h"

namespace zor {

// The program context's embodied-CO2 defaults.
EmbodiedDefaults& Embodied();
void InitEmbodiedDefaults();

// Creates ConfigLibrary from LibraryDirectory + "Library.ini" when it exists, then loads the
// reference tables of the switched-on modules.
void LoadLibraryConfiguration();

// The whole sequence: version flags, folders, program INI, special settings, library index and
// module tables, project defaults (which may move the folders), engine limits, embodied defaults. programDirectory empty: the
// running program's folder. Without "Library.ini" the program cannot work: ZorError naming it.
void InitializeConfiguration(const std::string& programDirectory = std::string());

// The locale decision of the main window: the program runs only with a full stop as decimal
// separator and a short date format that begins with the day.
bool LocaleSettingsAcceptable(const FormatSettings& settings);

}  // namespace zor
