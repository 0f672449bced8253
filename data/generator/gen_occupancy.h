#pragma once
// Generator of the occupancy-profile library (gen_occupancy.cpp).
#include <string>

namespace zorgen {

// SOURCE: the profile table (data/occupancy/profiles.csv); OUTPUT: the library in the library
// folder, beside the WEATHER folder whose climate files give the neutral temperatures.
void occupancyProfiles(const std::string& source, const std::string& output);

}  // namespace zorgen
