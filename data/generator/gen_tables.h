#pragma once
// Generators of the modules' reference tables and of the rainfall files (gen_tables.cpp).
#include <string>

namespace zorgen {

void referenceTable(const std::string& source, const std::string& output);
void rainfall(const std::string& source, const std::string& output);

}  // namespace zorgen
