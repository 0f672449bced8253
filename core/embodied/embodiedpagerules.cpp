/*
 * Works out the heading figures by running the whole embodied total under different factor modes,
 * and decides how an edit of a material's factors is marked and stored. The mode is program-wide
 * state, so each calculation runs inside a scope that sets it. The edit functions touch only the
 * material handed in, and the comparison has to precede the writes.
 */
#include "embodied/embodiedpagerules.h"

#include <cmath>

#include "building/designvariation.h"
#include "building/rounding.h"
#include "embodied/embodied.h"
#include "embodied/embodiedtakeoff.h"

namespace zor {

EmbodiedHeadingFigures CalcEmbodiedHeadingFigures(TDesignVariation& Variation) {
    EmbodiedHeadingFigures figures;
    float total1 = 0, total2 = 0;
    {
        // The braces end each mode scope before the next one begins, so the scopes do not overlap.
        EmbodiedFactorModeScope mode(0);
        figures.Total = CalcEmbodiedTotal(Variation);
    }
    {
        EmbodiedFactorModeScope mode(1);
        total1 = CalcEmbodiedTotal(Variation);
    }
    {
        EmbodiedFactorModeScope mode(2);
        total2 = CalcEmbodiedTotal(Variation);
    }
    // Mode 0 again, last, so the rows and inputs are left as the lists show them.
    EmbodiedFactorModeScope mode(0);
    figures.Total = CalcEmbodiedTotal(Variation);
    figures.TotalShown = RoundHalfEven(figures.Total);
    // The difference is taken before rounding: 10.4 less 7.6 is 2.8 and shows 3, whereas rounding
    // first would give 10 less 8, or 2.
    const float stored = total1 - total2;
    figures.StoredInTimber = RoundHalfEven(stored);
    return figures;
}

namespace {
// A factor as the editor shows it, two decimals.
float Shown(float Factor) { return static_cast<float>(std::round(static_cast<double>(Factor) * 100.0) / 100.0); }
}  // namespace

bool EmbodiedEditMarksModified(const TEmbodied& Material, const EmbodiedFactorEdit& Edit) {
    for (int number = 1; number <= 5; ++number) {
        const float reference =
            Material.HasDataFileValues ? Material.DataFileFactors[number - 1] : Material.Factor(number);
        // A file factor of 0.1234 is shown as 0.12; an edit of 0.12 narrows to the same float and
        // is no change, while 0.13 returns true at once.
        if (static_cast<float>(Edit.Factors[number - 1]) != Shown(reference)) return true;
    }
    const int recycled = Material.HasDataFileValues ? Material.DataFilePercentageRecycled : Material.emPercentageRecycled;
    return RoundHalfEven(Edit.PercentageRecycled) != recycled;
}

void StoreEmbodiedFactorEdit(TEmbodied& Material, const EmbodiedFactorEdit& Edit, double FactorUsed) {
    // Must precede the writes: a row without data file values is compared with its own factors,
    // which the next lines overwrite.
    Material.Modified = EmbodiedEditMarksModified(Material, Edit);
    float* factors[] = {&Material.emCO2EmissionFactor1, &Material.emCO2EmissionFactor2, &Material.emCO2EmissionFactor3,
                        &Material.emCO2EmissionFactor4, &Material.emCO2EmissionFactor5};
    for (int i = 0; i < 5; ++i) *factors[i] = static_cast<float>(Edit.Factors[i]);
    Material.emCO2FactorUsed = RoundHalfEven(FactorUsed);
    // Read after the five factors are stored, so the factor in use is the edited one.
    if (Material.emCO2FactorUsed >= 1 && Material.emCO2FactorUsed <= 5)
        Material.FactorInUse = Material.Factor(Material.emCO2FactorUsed);
    Material.emPercentageRecycled = RoundHalfEven(Edit.PercentageRecycled);
}

}  // namespace zor
