/*
 * These six generators share the signature of zorgen::Generator, so kinds() can hold them as plain
 * function pointers and main can call whichever one the command line names.
 */
#pragma once
// Generators of the reference tables (gen_reference.cpp).
#include <string>

namespace zorgen {

void climateZones(const std::string& source, const std::string& output);
void starBands(const std::string& source, const std::string& output);
void areaCorrection(const std::string& source, const std::string& output);
void postcodes(const std::string& source, const std::string& output);
void colours(const std::string& source, const std::string& output);
void projectDefaults(const std::string& source, const std::string& output);

}  // namespace zorgen
