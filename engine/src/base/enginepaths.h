#pragma once
// File names from the deck mapped onto the file system. Stored names may use "\" or "/" and any
// letter case: a name is looked up component by component without regard to case, so
// "LIB\WEATHER\climat01.txt" finds "LIB/WEATHER/CLIMAT01.TXT".
#include <optional>
#include <string>
#include <string_view>

namespace kelvra {

// The name's components, split at both separators; empty and "." components dropped.
bool isAbsoluteName(std::string_view name);

// An existing file named by the deck: a relative name is taken inside the folder (which ends with
// "/"). Returns nothing when no such file exists.
std::optional<std::string> findInputFile(const std::string& folder, std::string_view name);

// Where an output file named by the deck is created. The name must lie inside the folder: a
// relative name without ".." components, or an absolute name that begins with the folder itself.
// Returns nothing for any other name. Existing folders along the way are matched without regard
// to case; the rest is kept as given.
std::optional<std::string> outputPathInside(const std::string& folder, std::string_view name);

// The program folder as an absolute path ending with "/".
std::string folderWithSlash(const std::string& folder);

}  // namespace kelvra
