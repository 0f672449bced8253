#pragma once
// The rules the hot-water editor applies to what it shows and refuses, kept apart from the widgets:
// the maintenance rate in the unit the user picked with that unit's maximum, the refusal to switch a
// system between shower and bath while the other kind is connected elsewhere, the flow of a WELS
// rating, and the range of the star rating coefficient.
#include <optional>
#include <string>

#include "hotwater/hotwater.h"

namespace zor {

// The maintenance rate a system stores (MJ per hour) as shown in a unit: kW, MJ/hr or MJ/day.
double MaintenanceRateShown(double storedMJperHour, THWRateUnitType unit);
// The rate shown in a unit back to MJ per hour.
double MaintenanceRateStored(double shown, THWRateUnitType unit);
// The largest rate the field takes in a unit: 2 kW, 5 MJ/hr, 100 MJ/day.
double MaintenanceRateMaximum(THWRateUnitType unit);
// "Entered value of 6 exceeded allowed range of [0 - 5]"; none while the value is within the maximum.
std::optional<std::string> MaintenanceRateRefusal(double value, THWRateUnitType unit);

// What a system connects to, as the editor's radio choice offers it.
enum class HotwaterOutlet { Showers, Bath };
// Why the choice is refused while the dwelling's systems (as last applied) still connect to the other
// kind: "Dwelling has shower(s), please unselect all shower(s) and then select bath(s)" and its
// reverse; none when the choice can stand.
std::optional<std::string> ShowerOrBathRefusal(HotwaterOutlet choice, int showerSystems, int bathSystems);

// The flow of a WELS rating (L/min).
float WELSFlowRate(THWSWELSRating rating);
// The rating of a WELS rating name, letter case ignored; none for a text that names no rating.
std::optional<THWSWELSRating> WELSRatingOfName(const std::string& name);

// The star rating coefficient the reference dialog takes: above 1, where the rating's logarithm has
// a meaning and more emissions give fewer stars.
constexpr double MinStarRatingCoefficient = 1.01;
constexpr double MaxStarRatingCoefficient = 5;

}  // namespace zor
