/*
 * Keeps the building footprint used for wind pressures and tells which of its sides faces a given
 * wind. A new object starts with a 2 m by 2 m footprint, which doubles as the "not set" mark that
 * Check looks for.
 */
#include "building/ventilation.h"

#include <cmath>

#include "config/globals.h"

namespace zor {

const std::array<const char*, 5> gShieldingTypeNames = {"None", "Light", "Moderate", "Heavy", "Very Heavy"};
const std::array<const char*, 2> gVentModelNames = {"Simple", "Network"};

ZOR_REGISTER_CLASS(TVentilation) {
    p.Float("veAzimuth", &TVentilation::veAzimuth);
    p.Float("veFootprintHeight", &TVentilation::veFootprintHeight);
    p.Float("veFootprintWidth", &TVentilation::veFootprintWidth);
    p.Boolean("veHasInsectScreens", &TVentilation::veHasInsectScreens);
    p.Enumeration("veShielding", &TVentilation::veShielding, "TShieldingTypes",
                  {"stNone", "stLight", "stModerate", "stHeavy", "stVeryHeavy"})
        .Setter(&TVentilation::SetveShielding);
}

void TVentilation::InitObject() {
    inherited::InitObject();
    veAzimuth = 0;
    // Change these two defaults only together with the comparison in Check.
    veFootprintHeight = 2;
    veFootprintWidth = 2;
    veHasInsectScreens = false;
    veShielding = stModerate;
}

void TVentilation::FootprintSides(float WindDirection, float& First, float& Second) const {
    // The angle between the wind and the first side's normal in -180..180, whatever turns either
    // is given with (350 and -10 are one direction); a wind and its opposite count alike.
    const double offset = std::fabs(std::remainder(static_cast<double>(WindDirection) - veAzimuth, 360.0));
    // Both limits belong to the first case. With azimuth 30, wind from 200 gives 170 and puts the
    // width first; wind from 120 gives 90 and puts the depth first.
    if (offset <= 45.0 || offset >= 135.0) {
        First = veFootprintWidth;
        Second = veFootprintHeight;
    } else {
        First = veFootprintHeight;
        Second = veFootprintWidth;
    }
}

void TVentilation::Check() const {
    // Both sides must still be 2, so 2 m by 3 m passes. Exact comparison works because a float
    // holds 2 exactly.
    if (veFootprintHeight == 2.0f && veFootprintWidth == 2.0f)
        Program().DataCheckMessages.push_back("Ventilation page: Footprint dimensions not set.");
}

}  // namespace zor
