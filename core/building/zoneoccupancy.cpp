// The occupancy a zone gets for one calculation: a copy of the variation's living or bedroom
// profile, with the internal gains of the family added for the habitable zone types.
#include <algorithm>
#include <array>

#include "building/designvariation.h"
#include "building/rounding.h"
#include "building/zone.h"

namespace zor {

namespace {

using HourTable = std::array<float, 24>;  // hour h at index h - 1, W

// Fills hours From..To (1-based, inclusive) with Value.
constexpr void Fill(HourTable& table, int From, int To, float Value) {
    for (int h = From; h <= To; ++h) table[static_cast<std::size_t>(h - 1)] = Value;
}

// The gains of the adults (G1) and of the whole family (G2) over a day, in a zone of 80 m².
struct GainTables {
    HourTable G1Living{}, G1Bedroom{}, G2Living{}, G2Bedroom{};
    constexpr GainTables() {
        Fill(G1Living, 8, 9, 180);
        Fill(G1Living, 18, 22, 300);
        Fill(G1Bedroom, 20, 23, 100);
        Fill(G2Living, 8, 9, 280);
        Fill(G2Living, 10, 17, 140);
        Fill(G2Living, 18, 22, 210);
        Fill(G2Bedroom, 1, 7, 200);
        Fill(G2Bedroom, 23, 24, 200);
    }
};
constexpr GainTables kGains;

}  // namespace

void TZone::BuildOccupancy() {
    Occupancy = TOccupancy::make(this, false);
    const TDesignVariation* dv = OwningVariation();
    if (!dv) dv = CurrentDV();
    if (!dv) return;
    const bool nightTime = znType == ztBedroom || znType == ztOtherNight;
    if (TOccupancy* profile = nightTime ? dv->BedroomProfile : dv->LivingProfile) Occupancy->CopyFrom(*profile, true);

    const int n = RoundHalfEven(dv->dvFamily);
    const double p = n * 0.165 + 0.33;  // adults' share
    const double q = n / 4.0;           // family's share
    if (znType != ztLiving && znType != ztBedroom && znType != ztLivingKitchen) return;

    const double f = std::clamp(FloorArea / 80.0, 0.1, 2.0);
    const bool living = znType != ztBedroom;
    const HourTable& g1 = living ? kGains.G1Living : kGains.G1Bedroom;
    const HourTable& g2 = living ? kGains.G2Living : kGains.G2Bedroom;
    for (std::size_t i = 0; i < 24; ++i) {
        float& sensible = Occupancy->Sensible[i];
        float& latent = Occupancy->Latent[i];
        if (znType == ztLiving) {
            sensible = static_cast<float>(g1[i] * f * p + g2[i] * f * q);
            latent = static_cast<float>(g2[i] * 0.5 * f * q);
            continue;
        }
        // The bedroom and Living/Kitchen profiles hold the gains of a base occupancy (factor 1): add
        // what the family and the floor area bring beyond it.
        const double a = (f * p - 1) * g1[i];
        const double b = (f * q - 1) * g2[i];
        sensible = static_cast<float>(std::max(0.0, sensible + a + b));
        latent = static_cast<float>(std::max(0.0, latent + 0.5 * b));
    }
}

}  // namespace zor
