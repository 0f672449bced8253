#pragma once
// The rules of the Embodied page that need no widget: the two figures of its heading and the
// modified mark an edit of a material's emission factors leaves.
#include <array>

namespace zor {

class TDesignVariation;
class TEmbodied;

// Where the page remembers the rows last selected (TDesignVariation::EmbodiedListRows): its
// emission-factor list, its summary list, then one input list per input kind.
inline constexpr int kEmbodiedFactorListRow = 0;
inline constexpr int kEmbodiedSummaryListRow = 1;
inline constexpr int EmbodiedInputListRow(int Kind) { return 2 + Kind; }

struct EmbodiedHeadingFigures {
    float Total = 0;         // kg CO2-e with each material's chosen factor, unrounded
    int TotalShown = 0;      // Total in whole kilograms, a half to the even neighbour
    int StoredInTimber = 0;  // total with every first factor less with every second, rounded alike
};

// The totals in factor mode 0, then 1 and 2, then 0 again (four whole calculations), so that every
// material total and every input's value is left as mode 0 gives it; the mode is 0 afterwards, also
// on an exception.
EmbodiedHeadingFigures CalcEmbodiedHeadingFigures(TDesignVariation& Variation);

// The factors and recycled share the emission-factor editor holds for a material.
struct EmbodiedFactorEdit {
    std::array<double, 5> Factors{};
    double PercentageRecycled = 0;
};

// Whether the edit makes the material modified: a factor or the recycled share (as a whole number)
// differs from the data file's. The file's factors are compared as the editor shows them (two
// decimals), so a value shown and left alone is no change. A row that no data file gave is compared
// with its own values. The factor used takes no part: choosing another factor is no edit of the
// data.
bool EmbodiedEditMarksModified(const TEmbodied& Material, const EmbodiedFactorEdit& Edit);

// Stores the edit: the modified mark first (as above), the five factors, the factor used (the
// factor in use follows a number 1 to 5; any other leaves it), the recycled share.
void StoreEmbodiedFactorEdit(TEmbodied& Material, const EmbodiedFactorEdit& Edit, double FactorUsed);

}  // namespace zor
