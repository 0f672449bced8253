#include "water/stormwaterrules.h"

namespace zor {

HouseRoofVerdict CheckHouseRoofShares(double Tank, double Drainage, double GardenLawn) {
    HouseRoofVerdict verdict;
    if (100 - Tank - Drainage - GardenLawn < 0) return verdict;
    verdict.Passes = true;
    verdict.GardenLawnMax = 100 - Tank;
    verdict.DrainageMax = 100 - Tank - GardenLawn;
    return verdict;
}

const char* HouseRoofShareMessage(HouseRoofShare Field) {
    // The text as the user reads it: the message box shows a label's doubled ampersand as one.
    return Field == HouseRoofShare::Drainage
               ? "Exceeded maximum allowed value for percent directed to drainage runoff from house roof!"
               : "Exceeded maximum allowed value for percent directed to garden & lawn runoff from house roof!";
}

}  // namespace zor
