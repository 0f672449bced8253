// Outside shading: the sunlit fraction on the grid of cells and the diffuse factors, the latter
// against a numerical quadrature of the cosine-weighted sky view.
#include <gtest/gtest.h>

#include <cmath>

#include "solar_fixture.h"

using namespace kelvra;
using namespace solartest;

namespace {

constexpr double kPi = 3.14159265358979323846;

class Shading : public ::testing::Test {
 protected:
  Shading() : s("/tmp") { prepare(s); }
  float sunlit(float h, float w, int hs1, int hs2, int vs, int sc1, float gammapDeg, float omegaDeg) {
    const float gp = static_cast<float>(gammapDeg * kDeg), om = static_cast<float>(omegaDeg * kDeg);
    bool inview[3] = {sc1 > 0 && screenInView(s.shad, sc1, h, w, gp, om), false, false};
    return calcdirectshad(s, h, w, hs1, hs2, vs, sc1, 0, 0, inview, gp, om);
  }
  void horizontal(int n, float pe, float oe, float pp, float op) {
    s.shad.horizontal(n, 1) = pe;
    s.shad.horizontal(n, 2) = oe;
    s.shad.horizontal(n, 3) = pp;
    s.shad.horizontal(n, 4) = op;
  }
  void vertical(int n, float p1, float o1, float p2, float o2) {
    s.shad.vertical(n, 1) = p1;
    s.shad.vertical(n, 2) = o1;
    s.shad.vertical(n, 3) = p2;
    s.shad.vertical(n, 4) = o2;
  }
  void screen(int n, float hs, float ws, float d, float x, float y) {
    s.shad.screen(n, 1) = hs;
    s.shad.screen(n, 2) = ws;
    s.shad.screen(n, 3) = d;
    s.shad.screen(n, 4) = x;
    s.shad.screen(n, 5) = y;
  }
  EngineState s;
};

TEST_F(Shading, NoSchemesGiveFullSun) {
  EXPECT_EQ(sunlit(1.2f, 1.8f, 0, 0, 0, 0, 30.0f, 60.0f), 1.0f);
  addWindow(s, 1, 1, 1.2f, 1.8f, 0.0f);
  addWallPath(s, 2.4f, 5.0f, 90.0f, 0.5f);
  calcdiffuseshading(s);
  EXPECT_EQ(s.diffuseshad.winKs(1, 1), 1.0f);
  EXPECT_EQ(s.diffuseshad.winKh(1, 1), 1.0f);
  EXPECT_EQ(s.diffuseshad.winKv(1, 1), 1.0f);
  EXPECT_EQ(s.diffuseshad.wallKs(1), 1.0f);
  EXPECT_EQ(s.diffuseshad.wallKh(1), 1.0f);
  EXPECT_EQ(s.diffuseshad.wallKv(1), 1.0f);
}

TEST_F(Shading, EavesShadowFromTheHead) {
  horizontal(1, 2.0f, 0.3f, 0.0f, 0.0f);  // deeper than the window is high
  for (float omega : {45.0f, 60.0f, 75.0f, 85.0f}) EXPECT_EQ(sunlit(1.2f, 1.0f, 1, 0, 0, 0, 0.0f, omega), 0.0f) << omega;
  // Low sun: the shadow stays above the head.
  EXPECT_EQ(sunlit(1.2f, 1.0f, 1, 0, 0, 0, 0.0f, 8.0f), 1.0f);
  // A shadow reaching half way down: the upper 20 of 40 rows.
  horizontal(2, 0.9f, 0.0f, 0.0f, 0.0f);
  EXPECT_NEAR(sunlit(1.2f, 1.0f, 2, 0, 0, 0, 0.0f, static_cast<float>(std::atan(0.6 / 0.9) / kDeg)), 0.5f, 0.026f);
  // The second horizontal scheme of a window acts too.
  EXPECT_EQ(sunlit(1.2f, 1.0f, 0, 1, 0, 0, 0.0f, 70.0f), 0.0f);
}

TEST_F(Shading, PergolaPassesItsMonthlyTransmission) {
  horizontal(1, 0.0f, 0.0f, 3.0f, 0.0f);
  s.shad.horizontalTrans(1, 1) = 0.4f;
  s.shad.horizontalTrans(1, 2) = 1.0f;
  EXPECT_NEAR(sunlit(1.0f, 1.0f, 1, 0, 0, 0, 0.0f, 60.0f), 0.4f, 1e-6);
  s.tim.tmonth = 2;
  EXPECT_EQ(sunlit(1.0f, 1.0f, 1, 0, 0, 0, 0.0f, 60.0f), 1.0f);
  // Eaves above a deeper pergola: full shade at the top, pergola shade below.
  s.tim.tmonth = 1;
  horizontal(1, 0.5f, 0.0f, 3.0f, 0.0f);
  const float f = sunlit(1.0f, 1.0f, 1, 0, 0, 0, 0.0f, 45.0f);  // eaves shadow 0.5, pergola everything
  EXPECT_NEAR(f, 0.5f * 0.4f, 1e-5);
}

TEST_F(Shading, FinsShadeOnlyOnTheirSide) {
  vertical(1, 1.0f, 0.0f, 0.0f, 0.0f);  // first fin only
  EXPECT_EQ(sunlit(1.0f, 2.0f, 0, 0, 1, 0, 30.0f, 20.0f), 1.0f);   // sun on the far side
  EXPECT_EQ(sunlit(1.0f, 2.0f, 0, 0, 1, 0, 0.0f, 20.0f), 1.0f);    // straight on
  EXPECT_NEAR(sunlit(1.0f, 2.0f, 0, 0, 1, 0, -45.0f, 20.0f), 0.5f, 1e-6);  // shadow 1 m of 2
  vertical(2, 0.0f, 0.0f, 1.0f, 0.5f);  // second fin only, set back 0.5 m
  EXPECT_NEAR(sunlit(1.0f, 2.0f, 0, 0, 2, 0, 45.0f, 20.0f), 0.75f, 1e-6);
  EXPECT_EQ(sunlit(1.0f, 2.0f, 0, 0, 2, 0, -45.0f, 20.0f), 1.0f);
}

TEST_F(Shading, ScreensInFrontOfTheWindow) {
  screen(1, 2.0f, 3.0f, 1.0f, 1.0f, -0.5f);  // larger than the window, 1 m out
  s.shad.screenTrans(1, 1) = 0.3f;
  EXPECT_NEAR(sunlit(1.0f, 1.0f, 0, 0, 0, 1, 0.0f, 10.0f), 0.3f, 1e-6);
  // The sun above the screen's top: not in view.
  EXPECT_FALSE(screenInView(s.shad, 1, 1.0f, 1.0f, 0.0f, static_cast<float>(60 * kDeg)));
  EXPECT_EQ(sunlit(1.0f, 1.0f, 0, 0, 0, 1, 0.0f, 60.0f), 1.0f);
  // A clear screen this month changes nothing.
  s.shad.screenTrans(1, 1) = 1.0f;
  EXPECT_EQ(sunlit(1.0f, 1.0f, 0, 0, 0, 1, 0.0f, 10.0f), 1.0f);
  // A screen at distance 0 or of no height is never in view.
  screen(2, 2.0f, 3.0f, 0.0f, 1.0f, -0.5f);
  EXPECT_FALSE(screenInView(s.shad, 2, 1.0f, 1.0f, 0.0f, 0.1f));
  screen(3, 0.0f, 3.0f, 1.0f, 1.0f, -0.5f);
  EXPECT_FALSE(screenInView(s.shad, 3, 1.0f, 1.0f, 0.0f, 0.1f));
  // Half of the window behind a screen's shadow: screen covering the right half at normal sun.
  screen(4, 2.0f, 1.0f, 1.0f, -0.5f, -0.5f);  // x from 0.5 to 1.5
  s.shad.screenTrans(4, 1) = 0.0f;
  EXPECT_NEAR(sunlit(1.0f, 1.0f, 0, 0, 0, 4, 0.0f, 10.0f), 0.5f, 1e-6);
}

TEST_F(Shading, ATransmissionAboveOneStopsTheRun) {
  screen(1, 2.0f, 3.0f, 1.0f, 1.0f, -0.5f);
  s.shad.screenTrans(1, 1) = 1.5f;  // the deck reader refuses this; the routine still guards it
  EXPECT_THROW(sunlit(1.0f, 1.0f, 0, 0, 0, 1, 0.0f, 10.0f), EngineStop);
}

// --- Diffuse factors against quadrature -----------------------------------------------------------

// Sky view of a window of height h past eaves and a pergola (endless slabs), in vertical section.
double horizontalQuadrature(double h, double pe, double oe, double pp, double op, double tau) {
  const int n = 4000;
  double sum = 0;
  for (int i = 0; i < n; ++i) {
    const double y = (i + 0.5) * h / n;
    // Directions are weighted uniformly in the sine of their elevation; a direction meets a slab
    // of depth p whose edge lies hgt above the point when its sine exceeds hgt / sqrt(hgt² + p²).
    const double he = h + oe - y, hp = h + op - y;
    const double ue = pe > 0 ? he / std::hypot(he, pe) : 1.0;
    const double up = pp > 0 ? hp / std::hypot(hp, pp) : 1.0;
    sum += up >= ue ? ue : up + tau * (ue - up);
  }
  return sum / n;
}

// Plan view past two fins set beside the edges of a window of width w.
double verticalQuadrature(double w, double p1, double o1, double p2, double o2) {
  const int n = 4000;
  double sum = 0;
  for (int i = 0; i < n; ++i) {
    const double x = (i + 0.5) * w / n;
    const double d1 = x + o1, d2 = w + o2 - x;
    const double u1 = p1 > 0 ? d1 / std::hypot(d1, p1) : 1.0;
    const double u2 = p2 > 0 ? d2 / std::hypot(d2, p2) : 1.0;
    sum += 0.5 * (u1 + u2);
  }
  return sum / n;
}

TEST_F(Shading, HorizontalDiffuseFactorsMatchTheSkyView) {
  struct Case {
    float pe, oe, pp, op, tau;
  } cases[] = {
      {0.6f, 0.0f, 0.0f, 0.0f, 1.0f},  {0.6f, 0.3f, 0.0f, 0.0f, 1.0f},  {2.0f, 0.5f, 0.0f, 0.0f, 1.0f},
      {0.0f, 0.0f, 2.0f, 0.4f, 0.5f},  {0.5f, 0.0f, 2.5f, 0.6f, 0.4f},  {0.5f, 0.2f, 3.0f, 0.3f, 0.3f},
      {0.5f, 0.1f, 1.0f, 1.5f, 0.6f},  {2.0f, 0.6f, 0.5f, 0.1f, 0.2f},  {1.5f, 0.2f, 0.6f, 0.5f, 0.5f},
      {0.8f, 0.4f, 1.6f, 0.1f, 0.3f},  {0.8f, 0.3f, 0.8f, 0.3f, 0.5f},
  };
  const float h = 1.2f;
  int n = 0;
  for (const auto& c : cases) {
    ++n;
    horizontal(n, c.pe, c.oe, c.pp, c.op);
    s.shad.horizontalTrans(n, 3) = c.tau;
    const double f = horizontalDiffuseFactor(s.shad, n, h, 3);
    const double q = horizontalQuadrature(h, c.pe, c.oe, c.pp, c.op, c.tau);
    EXPECT_NEAR(f, q, 0.005 * q) << "case " << n;
  }
}

TEST_F(Shading, VerticalDiffuseFactorsMatchTheSkyView) {
  struct Case {
    float p1, o1, p2, o2;
  } cases[] = {{0.5f, 0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 0.3f}, {0.6f, 0.2f, 1.2f, 0.0f}, {3.0f, 0.0f, 3.0f, 0.0f}};
  int n = 0;
  for (const auto& c : cases) {
    ++n;
    vertical(n, c.p1, c.o1, c.p2, c.o2);
    const double k = verticalDiffuseFactor(s.shad, n, 1.5f);
    const double q = verticalQuadrature(1.5, c.p1, c.o1, c.p2, c.o2);
    EXPECT_NEAR(k, q, 0.005 * q) << "case " << n;
  }
}

// View factor from a point to a rectangle in a parallel plane at distance 1 with one corner at the
// foot of the normal and sides a and b (odd in each).
double corner(double a, double b) {
  const double ra = std::sqrt(1 + a * a), rb = std::sqrt(1 + b * b);
  return (a / ra * std::atan(b / ra) + b / rb * std::atan(a / rb)) / (2 * kPi);
}

// Fraction of the sky view (the half above the horizontal) of a window W x H that the screen
// blocks, averaged over the window.
double screenQuadrature(double w, double h, double ws, double hs, double x, double y, double d) {
  const int n = 300;
  double sum = 0;
  for (int i = 0; i < n; ++i) {
    const double py = (i + 0.5) * h / n;
    const double lo = std::max(y, py), hi = y + hs;
    if (hi <= lo) continue;
    for (int j = 0; j < n; ++j) {
      const double px = (j + 0.5) * w / n;
      const double u1 = (-x - px) / d, u2 = (ws - x - px) / d, v1 = (lo - py) / d, v2 = (hi - py) / d;
      const double f = corner(u2, v2) - corner(u1, v2) - corner(u2, v1) + corner(u1, v1);
      sum += f / 0.5;
    }
  }
  return sum / (static_cast<double>(n) * n);
}

TEST_F(Shading, ScreenSkyViewMatchesTheQuadrature) {
  struct Case {
    double w, h, ws, hs, x, y, d;
  } cases[] = {
      {1, 1, 1, 1, 0, 0, 1},           {1, 1, 1, 1, 0, 0, 3},          {1.5, 1.2, 3, 2, 0.75, -0.5, 2},
      {1, 1.2, 2, 0.5, 0.5, 0.3, 1.5}, {1, 1, 2, 1, 0.5, 1.5, 1},      {1, 1, 2, 3, 0.5, -1, 1},
      {2, 1, 1, 1, -0.5, 0, 1},        {1, 1, 1.5, 2, 0.25, 0.4, 0.7}, {1, 1, 2, 0.6, 0.5, -0.2, 1},
  };
  for (const auto& c : cases) {
    s.sky = Sky{c.w, c.h, c.ws, c.hs, c.x, c.y, c.d};
    float blocked = -1;
    skyshad(s, blocked);
    const double q = screenQuadrature(c.w, c.h, c.ws, c.hs, c.x, c.y, c.d);
    EXPECT_NEAR(blocked, q, 0.005 * q + 1e-5) << c.w << " " << c.h << " " << c.x << " " << c.y << " " << c.d;
  }
}

TEST_F(Shading, ScreenSkyViewWorkedCases) {
  float blocked = 0;
  struct Case {
    double d, expected, tol;
  } aligned[] = {{0.001, 0.998, 0.002}, {1.0, 0.20, 0.01}, {10.0, 0.003, 0.001}};
  for (const auto& c : aligned) {
    s.sky = Sky{1, 1, 1, 1, 0, 0, c.d};
    skyshad(s, blocked);
    EXPECT_NEAR(blocked, c.expected, c.tol) << c.d;
  }
  s.sky = Sky{1, 1, 1, 1, 0, -1, 1};  // top at the sill
  skyshad(s, blocked);
  EXPECT_NEAR(blocked, 0.0, 1e-7);
  s.sky = Sky{1, 1, 100, 100, 49.5, -50, 100};
  skyshad(s, blocked);
  EXPECT_NEAR(blocked, 0.24, 0.01);
}

TEST_F(Shading, MonthlyDiffuseFactorsOfWindowsAndWalls) {
  horizontal(1, 0.6f, 0.0f, 0.0f, 0.0f);
  horizontal(2, 1.2f, 0.0f, 0.0f, 0.0f);
  vertical(1, 0.5f, 0.0f, 0.0f, 0.0f);
  screen(1, 1.0f, 1.0f, 1.0f, 0.0f, 0.0f);
  s.shad.screenTrans(1, 1) = 0.5f;
  s.shad.screenTrans(1, 2) = 1.0f;
  const int i = addWindow(s, 1, 1, 1.0f, 1.0f, 0.0f);
  s.shad.winHSSch1(1, i) = 1;
  s.shad.winHSSch2(1, i) = 2;
  s.shad.winVShSch(1, i) = 1;
  s.shad.winScSch2(1, i) = 1;
  const int w = addWallPath(s, 1.0f, 1.0f, 0.0f, 0.5f);
  s.shad.wallHShSch(w) = 1;
  s.shad.wallScSch1(w) = 1;
  s.shad.wallScSch3(w) = 1;
  calcdiffuseshading(s);
  const auto& ds = s.diffuseshad;
  // The window takes the smaller of its two horizontal factors.
  EXPECT_FLOAT_EQ(ds.winKh(1, i), horizontalDiffuseFactor(s.shad, 2, 1.0f, 1));
  EXPECT_FLOAT_EQ(ds.wallKh(w), horizontalDiffuseFactor(s.shad, 1, 1.0f, 1));
  EXPECT_FLOAT_EQ(ds.winKv(1, i), verticalDiffuseFactor(s.shad, 1, 1.0f));
  EXPECT_NEAR(ds.winKs(1, i), 1 - 0.5 * 0.20, 0.005);
  EXPECT_NEAR(ds.wallKs(w), 1 - 2 * 0.5 * 0.20, 0.01);  // the same screen twice
  // In a month with a clear screen there is no reduction.
  s.tim.tmonth = 2;
  calcdiffuseshading(s);
  EXPECT_EQ(ds.winKs(1, i), 1.0f);
  // A window of no area keeps factors of 1; a wall path of no height skips its screens.
  s.tim.tmonth = 1;
  const int j = addWindow(s, 1, 1, 0.0f, 1.0f, 0.0f);
  s.shad.winScSch1(1, j) = 1;
  s.shad.wallHeight(w) = 0.0f;
  calcdiffuseshading(s);
  EXPECT_EQ(ds.winKs(1, j), 1.0f);
  EXPECT_EQ(ds.wallKs(w), 1.0f);
}

}  // namespace
