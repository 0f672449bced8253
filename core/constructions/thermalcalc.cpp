// The thermal calculation of an opaque construction: the resistance of every layer, the totals for
// mean, upward and downward heat flow, and for bridged layers (studs, noggings, small air gaps) the
// effective resistance and thickness that the engine is given in their place. Bridged layers are
// combined by the method of upper and lower limits; timber bridging takes the lower limit, metal
// bridging a weighted mix of both, and steel-frame fixings a further correction.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "constructions/construction.h"
#include "constructions/material.h"
#include "constructions/thermalcalc.h"
#include "config/globals.h"
#include "platform/userinterface.h"

namespace zor {

namespace {

// Each bridged layer has three sections, so the number of heat paths grows as a power of three:
// four layers give 81.
constexpr int MaxBridgedLayers = 4;

void ShowError(const std::string& text) { UI().MessageDlg("", text, MsgDlgType::Error, mbOK); }

// The library can hold an entry of this name. Looking it up succeeds, so a bridge must be tested
// for it separately from a null pointer.
bool IsNamedNone(const TMaterial* m) { return m && m->boName == "None"; }

// A material counts as metal when its conductivity (1 / mtResistanceUp) exceeds 5. A material
// without resistance has no defined conductivity and is not taken for metal.
bool IsMetal(const TMaterial* m) { return m && m->mtResistanceUp != 0 && 1.0 / m->mtResistanceUp > 5; }

// For these numbers the resistance is worked out from the size of the gap instead of being taken
// from the library values.
bool IsSmallAirGap(int number) {
    return number == MaterialNumber::SmallAirGapHorizontal || number == MaterialNumber::SmallAirGapUp ||
           number == MaterialNumber::SmallAirGapDown;
}

}  // namespace

// The result is in the order mean, up, down. Without a downward value all three are equal; the
// conversion from mm to metres applies only to materials given per metre, so 25 per metre over 90
// mm gives 2.25.
DirectionValues MaterialResistance(const TMaterial& m, double ThicknessMM) {
    double up = m.mtResistanceUp, down = m.mtResistanceUp, mean = m.mtResistanceUp;
    if (m.mtResistanceDown != 0) {
        up = m.mtResistanceUp;
        down = m.mtResistanceDown;
        // The mean is taken over the conductances, not the resistances: 0.15 up and 0.20 down give
        // 2 / (6.667 + 5) = 0.171. A zero upward value would divide by zero and gives a mean of 0.
        mean = (up != 0 && down != 0) ? 2.0 / (1.0 / up + 1.0 / down) : 0.0;
    }
    if (m.mtThickReq) {
        const double f = ThicknessMM / 1000.0;
        mean *= f;
        up *= f;
        down *= f;
    }
    return {static_cast<float>(mean), static_cast<float>(up), static_cast<float>(down)};
}

// Adds a radiative and a convective coefficient and inverts the sum. For material 919, 20 mm thick
// and 20 mm wide, hr is 2.96 and ha is 1.95, so the resistance is 1 / 4.91 = 0.204.
float SmallAirGapResistance(int Number, double ThicknessMM, double WidthMM) {
    const double d = ThicknessMM / 1000.0, b = WidthMM / 1000.0;
    // A gap without thickness has no resistance; one without width has the radiative limit of a
    // very narrow slot (the sum below tends to 1 as b shrinks).
    if (!(d > 0)) return 0.0f;
    // The factor rises from 1 for a very narrow gap to 2 for a very wide one, so hr stays between
    // 2.09 and 4.18.
    const double hr = b > 0 ? 2.09 * (1.0 + std::sqrt(1.0 + d * d / (b * b)) - d / b) : 2.09;
    const double conduction = 0.025 / d;
    double ha;
    if (Number == MaterialNumber::SmallAirGapHorizontal)
        ha = conduction > 1.25 ? conduction : 1.25;
    else if (Number == MaterialNumber::SmallAirGapUp)
        ha = conduction > 1.95 ? conduction : 1.95;
    else {
        // Downward flow has no fixed minimum; the larger of the two terms counts. At 20 mm
        // conduction wins with 1.25 against 0.67, at 100 mm convection wins with 0.33 against
        // 0.25.
        const double convection = 0.12 * std::pow(d, -0.44);
        ha = convection < conduction ? conduction : convection;
    }
    return static_cast<float>(1.0 / (ha + hr));
}

// Fills the resistances of the layers and their bridges, then TotalResistance, then the effective
// values. The steps build on each other in the order given, and the index x runs through mean, up
// and down everywhere.
void TConstruction::CalcLayerProperties() {
    TMaterials* library = MaterialLibrary();
    // An absent library and an unknown number both give nullptr, so every result has to be tested
    // before use.
    auto find = [library](int number) -> TMaterial* { return library ? library->getByMtIndex(number) : nullptr; };
    // Keeps the layer numbers passed to Layer within 1 to MaxConstructionLayers even if
    // coNumLayers is negative or too large.
    const int count = std::min(std::max(coNumLayers, 0), MaxConstructionLayers);
    if (!HasLayerObjects()) return;

    // RT sums all layers as if none were bridged; RB sums the same plain resistances for the
    // bridged layers alone.
    DirectionValues RT{0, 0, 0}, RB{0, 0, 0};
    std::vector<int> bridged;
    // Layers count from 1, so 0 means no metal bridging.
    int metalLayer = 0;

    // 1. Each layer's own resistances and those of its bridges.
    for (int i = 1; i <= count; ++i) {
        TConstructionLayer& L = *Layer(i);
        const TMaterial* M = find(L.clMaterial);
        const TMaterial* B1 = find(L.clBridgeMaterial1);
        const TMaterial* B2 = find(L.clBridgeMaterial2);
        const double f1 = L.GetBridgedFraction1(), f2 = L.GetBridgedFraction2();
        bool isBridged = false;
        if (B1 && !B2) {
            isBridged = !IsNamedNone(B1) && f1 > 0;
        } else if (!B1 && B2) {
            ShowError("Error: layer" + std::to_string(i) +
                      " has a bridge material 2 but no bridge material 1. If there is only one bridging material, "
                      "enter it as material 1");
        } else if (B1 && B2) {
            isBridged = (!IsNamedNone(B1) && f1 > 0) || (!IsNamedNone(B2) && f2 > 0);
        }
        // The message does not end the calculation. The zero-conductance and zero-resistance tests
        // further down keep such a layer from causing a division by zero.
        if (isBridged && L.Bridging1.StudDepth == 0)
            ShowError("Error: layer" + std::to_string(i) + " is bridged but has zero stud depth (u)");

        if (M) L.LayerResistance = MaterialResistance(*M, L.clThickness);
        if (B1) {
            if (IsSmallAirGap(B1->mtIndex)) {
                const float r = SmallAirGapResistance(B1->mtIndex, L.clBridgeMaterial1SmallAirGapThick,
                                                      L.clBridgeMaterial1SmallAirGapWidth);
                // One value serves all directions, because the direction of flow is already part
                // of the material number.
                L.Bridge1Resistance = {r, r, r};
            } else {
                // A bridge runs through the depth of the stud, so that depth is its thickness, not
                // the thickness of the layer.
                L.Bridge1Resistance = MaterialResistance(*B1, L.Bridging1.StudDepth);
            }
        }
        if (B2) {
            if (IsSmallAirGap(B2->mtIndex)) {
                const float r = SmallAirGapResistance(B2->mtIndex, L.clBridgeMaterial2SmallAirGapThick,
                                                      L.clBridgeMaterial2SmallAirGapWidth);
                L.Bridge2Resistance = {r, r, r};
            } else {
                L.Bridge2Resistance = MaterialResistance(*B2, L.Bridging2.StudDepth);
            }
        }
        for (int x = 0; x < 3; ++x) RT[x] += L.LayerResistance[x];

        if (isBridged) {
            bool metal = false;
            if (B1 && B2 && !IsNamedNone(B1) && !IsNamedNone(B2))
                metal = (IsMetal(B1) && f1 > 0) || (IsMetal(B2) && f2 > 0);
            else if (B1 && !B2 && !IsNamedNone(B1))
                metal = IsMetal(B1) && f1 > 0;
            // When several layers have metal bridging, the last one supplies the stud sizes for
            // step 7.
            if (metal) metalLayer = i;
            for (int x = 0; x < 3; ++x) RB[x] += L.LayerResistance[x];
            bridged.push_back(i);
        }
    }

    // 2. Surface resistances.
    const TMaterial* inside = find(MaterialNumber::SurfaceInside);
    const TMaterial* outside = find(MaterialNumber::SurfaceOutside);
    // Only the upward values are used, for all three directions; a surface material that is not
    // found counts as zero.
    const float Rs = (inside ? inside->mtResistanceUp : 0.0f) + (outside ? outside->mtResistanceUp : 0.0f);
    DirectionValues Rrest{};
    for (int x = 0; x < 3; ++x) {
        RT[x] += Rs;
        // The surface resistances are in RT but not in RB, so they belong to the unbridged rest.
        Rrest[x] = RT[x] - RB[x];
    }

    // One entry more than there are layers, so that layer numbers serve as indexes directly; entry
    // 0 is unused.
    std::vector<bool> handled(static_cast<std::size_t>(count) + 1, false);
    // With BridgingEnabled off, bridged layers count with their plain resistance and are finished
    // in step 11 like the others.
    bool withBridging = !bridged.empty() && BridgingEnabled;
    if (withBridging && bridged.size() > MaxBridgedLayers) {
        // The combination of paths covers at most four bridged layers.
        Program().DataCheckMessages.push_back(std::string(gConstructionTypeNames[ConstructionType]) +
                                              " Construction ('" + boName + "'): Has " +
                                              std::to_string(bridged.size()) +
                                              " bridged layers; at most 4 can be calculated");
        withBridging = false;
    }

    if (!withBridging) {
        TotalResistance = RT;
    } else {
        // 4.
        TotalResistance = RT;
        // 5. Lower limit: each bridged layer as a parallel combination of its materials.
        DirectionValues Rlower{};
        // A layer of 2.0 with 10 % bridging of 0.75 has conductance 0.45 + 0.133 = 0.583, thus a
        // resistance of 1.714. With 0.4 for the rest, the lower limit is 2.114.
        for (int x = 0; x < 3; ++x) {
            double S = 0;
            for (int k : bridged) {
                const TConstructionLayer& L = *Layer(k);
                const double f1 = L.GetBridgedFraction1(), f2 = L.GetBridgedFraction2();
                const double a = L.LayerResistance[x] != 0 ? (1 - f1 - f2) / L.LayerResistance[x] : 0;
                const double b = (f1 > 0 && L.Bridge1Resistance[x] != 0) ? f1 / L.Bridge1Resistance[x] : 0;
                const double c = (f2 > 0 && L.Bridge2Resistance[x] != 0) ? f2 / L.Bridge2Resistance[x] : 0;
                // A layer without any conductance adds nothing (it can only follow the stud-depth error).
                if (a + b + c != 0) S += 1.0 / (a + b + c);
            }
            Rlower[x] = static_cast<float>(Rrest[x] + S);
        }
        // 6. Upper limit: every path through one section of each bridged layer in parallel.
        struct Section {
            double fraction;
            DirectionValues R;
        };
        std::vector<std::array<Section, 3>> sections;
        for (int k : bridged) {
            const TConstructionLayer& L = *Layer(k);
            const double f1 = L.GetBridgedFraction1(), f2 = L.GetBridgedFraction2();
            std::array<Section, 3> s{Section{1 - f1 - f2, L.LayerResistance}, Section{f1, L.Bridge1Resistance},
                                     Section{f2, L.Bridge2Resistance}};
            // An absent section makes the share of its paths zero. The resistance of 1 only keeps
            // the divisor away from zero and does not affect the result.
            for (Section& sec : s)
                if (sec.fraction == 0) sec.R = {1.0f, 1.0f, 1.0f};
            sections.push_back(s);
        }
        DirectionValues Rupper{};
        const std::size_t layers = sections.size();
        std::size_t paths = 1;
        for (std::size_t i = 0; i < layers; ++i) paths *= 3;
        for (int x = 0; x < 3; ++x) {
            double U = 0;
            for (std::size_t path = 0; path < paths; ++path) {
                double F = 1, R = Rrest[x];
                // The digits of the path number in base 3 pick the sections. With two layers, path
                // 5 takes section 2 of the first and section 1 of the second.
                std::size_t code = path;
                for (std::size_t k = 0; k < layers; ++k) {
                    const Section& sec = sections[k][code % 3];
                    code /= 3;
                    F *= sec.fraction;
                    R += sec.R[x];
                }
                if (R != 0) U += F / R;
            }
            // For the example of step 5 the paths give 0.9 / 2.4 + 0.1 / 1.15 = 0.462, an upper
            // limit of 2.165. If no path conducts, the lower limit stands in.
            Rupper[x] = U != 0 ? static_cast<float>(1.0 / U) : Rlower[x];
        }
        // 7. Weighting of the two limits for metal bridging.
        DirectionValues p{0, 0, 0};
        // Without metal p stays 0, and step 8 then yields exactly the lower limit.
        if (metalLayer > 0) {
            const TConstructionLayer& L = *Layer(metalLayer);
            const double w = L.Bridging1.StudFlangeWidth;
            if (w > 0) {
                const double s = L.Bridging1.StudSpacing, d = L.Bridging1.StudDepth;
                if (s != 0) {
                    for (int x = 0; x < 3; ++x) {
                        // For a ratio of 0.9, flange width 40, spacing 600 and depth 90, p is 0.72
                        // + 0.44 - 0.1 - 0.2 - 0.036 = 0.824.
                        const double ratio = Rupper[x] != 0 ? Rlower[x] / Rupper[x] : 0;
                        p[x] = static_cast<float>(0.8 * ratio + 0.44 - 0.1 * w / 40 - 120 / s - 0.04 * d / 100);
                    }
                } else {
                    ShowError("Error: layer" + std::to_string(metalLayer) +
                              " is bridged with metal but has zero stud spacing");
                }
            }
        }
        // 8. The construction's totals and the share of the bridged layers.
        DirectionValues D{};
        for (int x = 0; x < 3; ++x) {
            const float R = static_cast<float>(static_cast<double>(p[x]) * Rupper[x] +
                                               (1.0 - p[x]) * static_cast<double>(Rlower[x]));
            TotalResistance[x] = R;
            // What the bridged layers contribute together. It is taken before step 9, so fixings
            // lower the total but not the effective values of the layers.
            D[x] = R - Rrest[x];
        }
        // 9. Fixings through a steel frame.
        const TMaterial* fixing = find(coFixingMaterial);
        // This lies inside the bridging branch, so a construction calculated without bridging gets
        // no correction for fixings.
        if ((coFrameType == 1 || coFrameType == 2) && fixing) {
            if (coFixingLayerNo < 1 || coFixingLayerNo > count) {
                Program().DataCheckMessages.push_back(std::string(gConstructionTypeNames[ConstructionType]) +
                                                      " Construction ('" + boName + "'): Fixing layer " +
                                                      std::to_string(coFixingLayerNo) + " is not one of its " +
                                                      std::to_string(count) + " layers");
            } else {
                const TConstructionLayer& FL = *Layer(coFixingLayerNo);
                const double alpha = coFrameType == 1 ? 0.8 : 1.6;
                const double lambda = fixing->mtResistanceUp != 0 ? 1.0 / fixing->mtResistanceUp : 0;
                const double t = FL.clThickness;
                const float fixingMean = MaterialResistance(*fixing, t)[hfMean];
                if (fixingMean == 0) {
                    ShowError("Error: construction" + std::to_string(coFixingMaterial) +
                              " has a fixing material with zero resistance");
                } else {
                    for (int x = 0; x < 3; ++x) {
                        double dU = 0;
                        if (RT[x] != 0 && t != 0) {
                            // The share is measured against the plain sum RT, not the bridged
                            // total, and enters squared: a layer of 1.5 in a sum of 2.0 counts
                            // with 0.5625.
                            const double ratio = FL.LayerResistance[x] / RT[x];
                            dU = alpha * lambda * coFixingNoPerSqM * coFixingCrossSectionArea * ratio * ratio /
                                 (t * 1000.0);
                        }
                        // The correction is a conductance, so it is added to the inverse: a total
                        // of 2.0 with dU 0.02 becomes 1 / 0.52 = 1.923.
                        if (TotalResistance[x] != 0)
                            TotalResistance[x] = static_cast<float>(1.0 / (1.0 / TotalResistance[x] + dU));
                    }
                }
            }
        }
        // 10. Effective values of the bridged layers.
        for (int k : bridged) {
            TConstructionLayer& L = *Layer(k);
            for (int x = 0; x < 3; ++x) {
                // Shares D out in proportion to the plain resistances. Layers of 2.0 and 0.5 with
                // D = 2.0 receive 1.6 and 0.4, so their sum is D again.
                const float eff =
                    RB[x] != 0 ? static_cast<float>(static_cast<double>(L.LayerResistance[x]) * D[x] / RB[x]) : 0.0f;
                L.EffectiveResistance[x] = eff;
                // The thickness shrinks with the resistance, which keeps the conductivity: 90 mm
                // going from 2.0 to 1.6 becomes 72 mm.
                float thick = L.LayerResistance[x] != 0
                                  ? static_cast<float>(static_cast<double>(L.clThickness) * eff / L.LayerResistance[x])
                                  : 0.0f;
                // Written as a negation so that a NaN is caught as well as zero and negative
                // values.
                if (!(thick > 0)) thick = 0.1f;
                L.EffectiveThickness[x] = thick;
            }
            handled[static_cast<std::size_t>(k)] = true;
        }
    }
    // 11. Every other layer keeps its own values.
    for (int i = 1; i <= count; ++i) {
        // If bridging was switched off or had too many layers, nothing is marked as handled and
        // the bridged layers come through here too.
        if (handled[static_cast<std::size_t>(i)]) continue;
        TConstructionLayer& L = *Layer(i);
        L.EffectiveResistance = L.LayerResistance;
        L.EffectiveThickness[hfMean] = static_cast<float>(L.clThickness);
    }
}

}  // namespace zor
