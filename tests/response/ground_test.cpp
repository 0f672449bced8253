#include <gtest/gtest.h>

#include <cmath>

#include "response/ground.h"

using namespace kelvra;

namespace {

Gground slab(float edge) {
  Gground g;
  g.slabArea = 120.0f;
  g.perimeter = 46.0f;
  g.edgeInsulation = edge;
  return g;  // thickness, conductivity and diffusivity take their defaults
}

TEST(GroundModel, AsymptoticEdgeFunctionFromThree) {
  const cdouble at3 = lz(cdouble(3.0, 0.0));
  EXPECT_DOUBLE_EQ(at3.real(), 1.0 / 12.0);
  EXPECT_DOUBLE_EQ(at3.imag(), 0.0);
  // Just inside, the series lies close to the asymptotic form.
  const cdouble inside = lz(cdouble(2.999, 0.0));
  EXPECT_NEAR(inside.real(), 1.0 / (4.0 * 2.999), 0.01);
}

TEST(GroundModel, ZeroFrequencyIsRealAndEqual) {
  cdouble g1, g2;
  groundmodel(slab(0.0f), 0.0f, g1, g2);
  const double h = 2.0 * 120.0 / (46.0 * 0.2);
  const double pi = static_cast<double>(3.1415927f);
  const double g0 = -2.0 * 1.5 * (h * std::log(1.0 + 1.0 / h) + std::log(1.0 + h)) / (pi * 0.2 * h);
  EXPECT_NEAR(g1.real(), g0, 1e-6 * std::fabs(g0));
  EXPECT_EQ(g1, g2);
  EXPECT_EQ(g1.imag(), 0.0);
  cdouble e1, e2;
  groundmodel(slab(1.0f), 0.0f, e1, e2);
  EXPECT_NEAR(e1.real(), g0 * (1 + 5.0970974) / (1 + 5.68546057), 1e-6 * std::fabs(g0));
}

// Both terms carry the sign of the steady value and tend to it as the frequency goes to 0, bare
// and with edge insulation: a transfer term of the other sign would drive the zone against the
// outdoor temperature at every frequency but 0.
TEST(GroundModel, LowFrequenciesTendToTheSteadyValue) {
  for (float edge : {0.0f, 1.0f}) {
    cdouble s1, s2, g1, g2;
    groundmodel(slab(edge), 0.0f, s1, s2);
    groundmodel(slab(edge), 1e-9f, g1, g2);
    EXPECT_NEAR(g1.real(), s1.real(), 0.02 * std::fabs(s1.real())) << edge;
    EXPECT_NEAR(g2.real(), s2.real(), 0.02 * std::fabs(s2.real())) << edge;
    EXPECT_LT(g2.real(), 0.0) << edge;
  }
}

TEST(GroundModel, EdgeInsulationAboveFiveActsAsFive) {
  for (float w : {1e-7f, 1e-5f, 3e-3f}) {
    cdouble a1, a2, b1, b2;
    groundmodel(slab(5.0f), w, a1, a2);
    groundmodel(slab(12.0f), w, b1, b2);
    EXPECT_EQ(a1, b1) << w;
    EXPECT_EQ(a2, b2) << w;
  }
}

// At a high frequency the transfer factor sits on its class floor and the self factor at 1.
TEST(GroundModel, HighFrequencyFactorsByClass) {
  const float w = 1.0f;
  cdouble bare1, bare2;
  groundmodel(slab(0.0f), w, bare1, bare2);
  struct Case {
    float edge;
    double floor;
  } cases[] = {{0.5f, 0.582}, {1.0f, 0.526}, {5.0f, 0.47}};
  for (const auto& c : cases) {
    cdouble g1, g2;
    groundmodel(slab(c.edge), w, g1, g2);
    EXPECT_NEAR(std::abs(g2) / std::abs(bare2), c.floor, 1e-9) << c.edge;
    EXPECT_NEAR(std::abs(g1) / std::abs(bare1), 1.0, 1e-9) << c.edge;
  }
}

TEST(GroundModel, IntermediateInsulationInterpolatesBetweenCurves) {
  const float w = 1e-4f;
  cdouble a1, a2, b1, b2, m1, m2;
  groundmodel(slab(0.5f), w, a1, a2);
  groundmodel(slab(1.0f), w, b1, b2);
  groundmodel(slab(0.75f), w, m1, m2);
  EXPECT_NEAR(m1.real(), 0.5 * (a1.real() + b1.real()), 1e-9 * std::abs(a1));
}

}  // namespace
