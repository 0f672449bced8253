#pragma once
// Generator of the viewer's period presets, "extremes.txt" (gen_extremes.cpp).
#include <string>

namespace zorgen {

// SOURCE: the folder of the shipped climate files; OUTPUT: "extremes.txt".
void periodPresets(const std::string& source, const std::string& output);

}  // namespace zorgen
