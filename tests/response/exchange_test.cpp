#include <gtest/gtest.h>

#include <cmath>

#include "response/exchange.h"
#include "model.h"

using namespace kelvra;

namespace {

TEST(ExchangeFactors, UnitCubeKernels) {
  const double adjacent = vf(1.0, 0.0, 1.0, 0.0, 1.0, 0.0, 1.0, 0.0, 1.0);
  const double opposite = vfp(1.0, 1.0, 0.0, 1.0, 0.0, 1.0, 0.0, 1.0, 0.0, 1.0);
  EXPECT_NEAR(adjacent, 0.20004, 5e-6);
  EXPECT_NEAR(opposite, 0.19982, 5e-6);
}

TEST(ExchangeFactors, CubeWithoutWindowRowsSumToOne) {
  Model m;
  exchangefactors(m.s, 1.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.9f, 0.9f, 0.9f, 0.86f);
  const Win& w = m.s.win;
  EXPECT_NEAR(w.f[1][3], 0.19982, 5e-6);
  EXPECT_NEAR(w.f[4][5], 0.19982, 5e-6);
  EXPECT_NEAR(w.f[1][4], 0.20004, 5e-6);
  EXPECT_NEAR(w.f[7][2], 0.19982, 5e-6);
  for (int j : {1, 2, 3, 4, 5, 7}) {
    double sum = 0.0;
    for (int k = 1; k <= 7; ++k) sum += w.f[j][k];
    EXPECT_NEAR(sum, 1.0, 1e-4) << "row " << j;
  }
}

// A long, low room with a window: view factors obey reciprocity and close every row; the window
// and its own wall never see each other.
TEST(ExchangeFactors, BoxWithWindowReciprocityAndClosure) {
  Model m;
  exchangefactors(m.s, 3.0f, 7.0f, 2.4f, 2.5f, 1.5f, 0.6f, 0.4f, 0.3f, 0.86f);
  const Win& w = m.s.win;
  EXPECT_FLOAT_EQ(w.area[6], 2.5f * 1.5f);
  EXPECT_FLOAT_EQ(w.area[7], 7.0f * 2.4f - 2.5f * 1.5f);
  EXPECT_EQ(w.f[6][7], 0.0f);
  EXPECT_EQ(w.f[7][6], 0.0f);
  for (int j = 1; j <= 7; ++j) {
    double sum = 0.0;
    for (int k = 1; k <= 7; ++k) {
      sum += w.f[j][k];
      EXPECT_NEAR(w.area[j] * w.f[j][k], w.area[k] * w.f[k][j], 1e-5 * (w.area[j] + w.area[k])) << j << "," << k;
    }
    EXPECT_NEAR(sum, 1.0, 2e-4) << "row " << j;
  }
  // The window touches face 4, so it sees face 4 more than face 5.
  EXPECT_GT(w.f[6][4], w.f[6][5]);
  EXPECT_NEAR(w.f[6][1], w.f[6][3], 1e-6);  // centred along L2
  // Gebhart factors: everything emitted is absorbed somewhere in the closed box.
  for (int j = 1; j <= 7; ++j) {
    double sum = 0.0;
    for (int k = 1; k <= 7; ++k) sum += m.s.exchange.b(j, k);
    EXPECT_NEAR(sum, 1.0, 2e-4) << "row " << j;
  }
}

TEST(ExchangeFactors, BlackSurfacesGiveViewFactors) {
  Model m;
  exchangefactors(m.s, 2.0f, 5.0f, 2.7f, 1.8f, 1.2f, 1.0f, 1.0f, 1.0f, 1.0f);
  for (int j = 1; j <= 7; ++j)
    for (int k = 1; k <= 7; ++k) EXPECT_NEAR(m.s.exchange.b(j, k), m.s.win.f[j][k], 1e-6) << j << "," << k;
}

TEST(ExchangeFactors, ReflectionsAddSelfAbsorption) {
  Model m;
  exchangefactors(m.s, 4.0f, 4.0f, 2.5f, 1.0f, 1.0f, 0.3f, 0.5f, 0.5f, 0.86f);
  // A flat surface does not see itself, but reflections bring part of its emission back.
  EXPECT_EQ(m.s.win.f[5][5], 0.0f);
  EXPECT_GT(m.s.exchange.b(5, 5), 0.0f);
}

}  // namespace
