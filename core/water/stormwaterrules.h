#pragma once
// The rule of the Stormwater editor that needs no widget: the house roof's runoff is shared
// between the rainwater tank, the municipal drainage and the garden and lawn, and the three
// shares together may not exceed the whole roof.
namespace zor {

// Which share field the check is run for; each has its own message.
enum class HouseRoofShare { Drainage, GardenLawn };

struct HouseRoofVerdict {
    bool Passes = false;
    // The upper limits of the two editable share fields after the check. Both 0 after a failed
    // check: a field whose lower and upper limits are equal has no limit, so the user can type
    // their way back below 100 percent in either field.
    double GardenLawnMax = 0, DrainageMax = 0;
};

// Tank, drainage and garden/lawn shares of the house roof, in percent. While they fit, the garden
// and lawn may take what the tank leaves and the drainage what the tank and the garden leave.
HouseRoofVerdict CheckHouseRoofShares(double Tank, double Drainage, double GardenLawn);

// The message of a failed check for the share field concerned, as the message box shows it.
const char* HouseRoofShareMessage(HouseRoofShare Field);

}  // namespace zor
