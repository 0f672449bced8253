#pragma once
// One occupancy profile: hourly internal gains, hourly heating and cooling thermostat settings and
// the covering and ventilation controls of a zone. Profiles come from the occupancy-profile library
// (a 32-bit count, then the profiles' object streams), one living and one bedroom profile per
// climate zone; a zone gets a copy of one for a calculation.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "objects/bunobject.h"

namespace zor {

class TOccupancy : public TBunObject {
    ZOR_CLASS(TOccupancy, TBunObject)
public:
    int ocOccupCode = 0;           // climate zone
    std::string ocStateStr;        // state, "DE" for any
    float ocBlindsDrawnTemp = 0;   // outdoor covering drawing temperature, °C
    float ocBlindsDrawnSolar = 0;  // outdoor covering drawing solar level, W/m²
    float ocBlindsSC = 0;          // outdoor covering shading coefficient
    int ocCurtainClose = 0;        // indoor covering closing hour
    int ocCurtainOpen = 0;         // indoor covering opening hour
    float ocCurtainTemp = 0;       // indoor covering drawing temperature, °C
    float ocCurtainSolar = 0;      // indoor covering drawing solar level, W/m²
    float ocVentA = 0;
    float ocVentB = 0;
    float ocVentOnTemp = 0;   // °C
    float ocVentOffTemp = 0;  // °C
    float ocVentOnTime = 0;   // hour
    float ocVentOffTime = 0;  // hour
    float ocBaseAirChanges = 0;  // per hour
    int ocDeltaTFan = 0;         // ceiling-fan temperature allowance

    // Not published; hour h (1..24) at index h - 1. T1..T6 are carried from the library unchanged.
    using Triple = std::array<float, 3>;
    using Hours = std::array<float, 24>;
    Triple T1{}, T2{}, T3{}, T4{}, T5{}, T6{};
    Hours Cooling{};   // cooling thermostat settings, °C; 0 = no cooling that hour
    Hours Heating{};   // heating thermostat settings, °C; 0 = no heating that hour
    Hours Sensible{};  // sensible internal gains, W
    Hours Latent{};    // latent internal gains, W

    // Six triples and four days of hours: 114 values of 4 bytes.
    static constexpr std::size_t ArrayBytes = 4 * (6 * 3 + 4 * 24);

protected:
    // The arrays as raw 32-bit reals: T1, T2, T3, cooling, T4, T5, T6, heating, sensible, latent.
    void WriteExtras(MemoryStream& Stream, bool Deep) override;
    void ReadExtras(MemoryStream& Stream, bool Deep) override;
};

using OccupancyProfiles = std::vector<std::unique_ptr<TOccupancy>>;

// The occupancy-profile library: a 32-bit count, then the profiles' object streams, in order.
// Reading raises StreamError (naming the profile) on a damaged file and InOutError for one that
// cannot be read; the profiles get Owner.
OccupancyProfiles ReadOccupancyLibrary(const std::string& FileName, Component* Owner);
// Written through a temporary file, so a failed write keeps the previous library.
void WriteOccupancyLibrary(const std::string& FileName, const OccupancyProfiles& Profiles);

}  // namespace zor
