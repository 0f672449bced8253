#pragma once
// The building footprint and orientation the wind pressures are worked out for, with the insect
// screens and the wind shielding of the site. A design variation owns one.
#include <array>

#include "objects/bunobject.h"

namespace zor {

enum TShieldingTypes { stNone, stLight, stModerate, stHeavy, stVeryHeavy };
extern const std::array<const char*, 5> gShieldingTypeNames;  // "None" ... "Very Heavy"
extern const std::array<const char*, 2> gVentModelNames;       // "Simple", "Network"

class TVentilation : public TBunObject {
    ZOR_CLASS(TVentilation, TBunObject)
public:
    float veAzimuth = 0;          // degrees, of the footprint's first side
    float veFootprintHeight = 0;  // m, depth
    float veFootprintWidth = 0;   // m
    bool veHasInsectScreens = false;
    TShieldingTypes veShielding = stNone;

    void SetveShielding(TShieldingTypes Value) { veShielding = Value; }

    // Azimuth 0, a 2 m x 2 m footprint (the "not set" footprint), no screens, moderate shielding.
    void InitObject() override;

    // The footprint's two sides as the wind from WindDirection (degrees) sees them: First is the
    // width when the wind or its opposite comes within 45 degrees of the azimuth, else the depth.
    void FootprintSides(float WindDirection, float& First, float& Second) const;

    // The ventilation page's check: a footprint still at 2 m x 2 m is not set.
    void Check() const;
};

}  // namespace zor
