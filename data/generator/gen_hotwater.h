/*
 * Seven independent generators each read the settings CSV at SOURCE, work out twelve months for
 * four hot-water zones and write OUTPUT in one go; a missing setting throws before anything is
 * written.
 */
#pragma once
// Generators of the hot-water module's month-and-zone tables (gen_hotwater.cpp).
#include <string>

namespace zorgen {

void hotwaterAbsorbedSolar(const std::string& source, const std::string& output);
void hotwaterColdWater(const std::string& source, const std::string& output);
void hotwaterSolidFuelSaving(const std::string& source, const std::string& output);
void hotwaterAmbient(const std::string& source, const std::string& output);
void hotwaterHeatPumpMaintenance(const std::string& source, const std::string& output);
void hotwaterHeatPumpHeating(const std::string& source, const std::string& output);
void hotwaterColdWaterMonths(const std::string& source, const std::string& output);

}  // namespace zorgen
