#pragma once
// The rules of the fixture detail frames that need no widget: the order of the source lists, the
// units of use frequencies, whole-number fields and the choices offered by the capacity list.
#include <string>
#include <string_view>
#include <vector>

#include "water/water.h"
#include "water/watertables.h"

namespace zor {

// The source lists' fixed order: "Greywater", "On-site Treatment", "Rainwater Tank", "Bore Water",
// "Potable Water" (the source enumeration from last to first), each name once. A name that is no
// source (kept as stored) follows the sources in the order met.
std::vector<std::string> OrderSourceNames(const std::vector<std::string>& Names);
// The assigned list shown for an item's stored sources: each stored value name's display name in
// the stored order, a name that is no source as stored; "Potable Water" alone for none.
std::vector<std::string> AssignedSourceNames(const std::vector<std::string>& Stored);
// Potable Water cannot be unassigned (compared without regard to case).
bool SourceMayBeUnassigned(std::string_view DisplayName);
// The value names written for the assigned list, in its order ("wawsPotable" for a text that is no
// source name).
std::vector<std::string> StoredSourceNames(const std::vector<std::string>& Assigned);

// The unit written from a unit combo: the unit named by the selected entry. A combo without a
// selection (the stored unit is not offered there) keeps the stored unit, so an edit elsewhere
// never rescales the use.
TWAUseUnit UseUnitOfEntry(std::string_view SelectedText, bool HasSelection, TWAUseUnit Stored);
// The entry of Offered that names the unit (without regard to case); -1 when not offered.
int UseUnitEntry(const std::vector<std::string>& Offered, TWAUseUnit Unit);

// A field stored as a whole number: the nearest whole value, halves to the even neighbour.
int WholeValue(double Value);

// The rated-capacity choices: the Descriptions of the first three rows of the capacity table, or
// of as many as it has.
std::vector<std::string> RatedCapacityNames(const WaterTable<TWatClothesWasherRatedCapacity>& Table);

}  // namespace zor
