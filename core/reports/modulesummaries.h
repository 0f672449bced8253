#pragma once
// The full report's summaries of the hot-water and lighting modules: the house totals, then one
// block per hot-water system (its heater, shower, solid-fuel booster and solar part) and one block
// per lighting object of a lit zone, with every input of that system or lighting design.
#include <string>

namespace zor {

class TDesignVariation;
class THotwater;
class TfrmReportFull;

// The house's lighting: kWh a year, W, lit m², kg CO2-e a year, and the power over the lit area
// (0 without a lit area). All 0 without a variation.
struct LightingTotals {
    float AnnualEnergy = 0, Power = 0, Area = 0, CO2 = 0, PowerDensity = 0;
};
LightingTotals HouseLightingTotals(const TDesignVariation* DV);

// The house's hot water: MJ a day, GJ a year and kg CO2-e a year of its systems, read in that
// order (the daily demand is that of the systems' active month, which the annual figures walk
// through month by month). All 0 without the variation's systems.
struct HotwaterTotals {
    float DailyEnergy = 0, AnnualEnergy = 0, AnnualEmissions = 0;
};
HotwaterTotals HouseHotwaterTotals(const TDesignVariation* DV);

// The lines a system's blocks take: the heater block by heater type (heat pump 3, electric
// instantaneous 2, electric storage 4, gas instantaneous 3, the others 5), the shower block (3, or
// 1 without a shower), the solar block (4, or 1) and the booster block (2, or 1).
int HotwaterSystemLines(const THotwater& System);
// A system starts on a new page when no line is left or fewer than its blocks need.
bool HotwaterNeedsNewPage(const TfrmReportFull& Report, const THotwater& System);
// The fuel the main heater burns, by heater type: the gas source of a gas heater, the oil source
// of the oil heater, the solid fuel of the solid-fuel heater; empty for the electric heaters.
std::string HotwaterFuelSourceName(const THotwater& System);

void PrintHotwaterMainHeater(TfrmReportFull& Report, const THotwater& System);
void PrintHotwaterShower(TfrmReportFull& Report, const THotwater& System);
void PrintHotwaterSolidFuelBoost(TfrmReportFull& Report, const THotwater& System);
void PrintHotwaterSolar(TfrmReportFull& Report, const THotwater& System);

// The section writers of the full report, on the context's variation.
void PrintHotwaterSummary(TfrmReportFull& Report);
void PrintLightingSummary(TfrmReportFull& Report);

}  // namespace zor
