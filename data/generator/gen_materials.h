#pragma once
// The material library of the rating program and the engine's material file, from one table.
#include <string>

namespace zorgen {

// SOURCE: data/materials/materials.csv; OUTPUT: the library file (int32 count, TMaterial streams).
void materialLibrary(const std::string& source, const std::string& output);
// SOURCE: the same table; OUTPUT: the engine's binary material file.
void materialEngineFile(const std::string& source, const std::string& output);

}  // namespace zorgen
