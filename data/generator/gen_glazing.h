#pragma once
// Glazing libraries, their glass data, the window-library histories, the glazing-frame libraries
// and the opaque construction libraries.
#include <string>

namespace zorgen {

void glazingLibrary(const std::string& source, const std::string& output);
void glassData(const std::string& source, const std::string& output);
void libraryHistory(const std::string& source, const std::string& output);
void libraryList(const std::string& source, const std::string& output);
void glazingFrames(const std::string& source, const std::string& output);
void constructionLibrary(const std::string& source, const std::string& output);

}  // namespace zorgen
