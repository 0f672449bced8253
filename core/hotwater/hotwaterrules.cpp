/*
 * Converts, limits and names the values of the hot-water editor without keeping any state. Rates
 * are held in MJ per hour; the two conversions are inverses, and the maximum applies to the number
 * in the chosen unit. Refusals come back as message text, with nullopt meaning accepted.
 */
#include "hotwater/hotwaterrules.h"

#include "building/editrules.h"
#include "platform/paths.h"

namespace zor {

// One kW is 3.6 MJ per hour, so a stored 0.972 shows as 0.27 kW or 23.328 MJ a day.
double MaintenanceRateShown(double storedMJperHour, THWRateUnitType unit) {
    switch (unit) {
        case hwrutkW: return storedMJperHour / 3.6;
        case hwrutMJh: return storedMJperHour;
        case hwrutMJday: return storedMJperHour * 24;
    }
    return storedMJperHour;
}

double MaintenanceRateStored(double shown, THWRateUnitType unit) {
    switch (unit) {
        case hwrutkW: return shown * 3.6;
        case hwrutMJh: return shown;
        case hwrutMJday: return shown / 24;
    }
    return shown;
}

// Each unit has its own limit, not a conversion of one value: 2 kW equals 7.2 MJ per hour, above
// the 5 allowed in that unit.
double MaintenanceRateMaximum(THWRateUnitType unit) {
    switch (unit) {
        case hwrutkW: return 2;
        case hwrutMJh: return 5;
        case hwrutMJday: return 100;
    }
    return 100;
}

std::optional<std::string> MaintenanceRateRefusal(double value, THWRateUnitType unit) {
    const double maximum = MaintenanceRateMaximum(unit);
    if (value <= maximum) return std::nullopt;
    return "Entered value of " + ShortNumber(value) + " exceeded allowed range of [0 - " + ShortNumber(maximum) + "]";
}

// With both kinds connected, either choice is refused.
std::optional<std::string> ShowerOrBathRefusal(HotwaterOutlet choice, int showerSystems, int bathSystems) {
    if (showerSystems + bathSystems <= 0) return std::nullopt;
    if (choice == HotwaterOutlet::Bath && showerSystems > 0)
        return std::string("Dwelling has shower(s), please unselect all shower(s) and then select bath(s)");
    if (choice == HotwaterOutlet::Showers && bathSystems > 0)
        return std::string("Dwelling has bath(s), please unselect all baths and then select shower(s)");
    return std::nullopt;
}

float WELSFlowRate(THWSWELSRating rating) { return gHWWELSFlowRates.at(static_cast<std::size_t>(rating)); }

// The index r serves as flow index, name offset and enum value, so all three must keep the same
// order.
std::optional<THWSWELSRating> WELSRatingOfName(const std::string& name) {
    // The rating names follow the three pressures in the shower's name table.
    for (std::size_t r = 0; r < gHWWELSFlowRates.size(); ++r)
        if (SameText(name, gHWShowerPressureNames[3 + r])) return static_cast<THWSWELSRating>(r);
    return std::nullopt;
}

}  // namespace zor
