#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "driver.h"
#include "model.h"
#include "response/response.h"
#include "response/tape52.h"

using namespace kelvra;
using cd = std::complex<double>;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Position (1-based) of an identifier in the entry list.
int column(const EngineState& s, int id) {
  for (int j = 1; j <= s.gor.nentry; ++j)
    if (s.gor.entryid[static_cast<std::size_t>(j - 1)] == id) return j;
  return 0;
}

void runCalgrc(Model& m) {
  rndriv(m.s);
  m.s.files.tape52.rewind();
  calgrc(m.s);
}

// A window of one resistance, and a wall of one resistance without films (the surface marker
// in front of it).
TEST(WallResponse, SingleResistanceAtEveryFrequency) {
  Model m;
  m.material(5, 0.0f, 0.8f, false);
  m.construction(3, {{5, 4.0f}});
  m.construction(21, {{999, 0.0f}, {5, 100.0f}});
  runCalgrc(m);
  ASSERT_EQ(m.s.runstatus, 0);
  for (int id : {103, 521}) {
    const int j = column(m.s, id);
    ASSERT_GT(j, 0);
    for (int i = 1; i <= kFrequencies; ++i) {
      EXPECT_NEAR(m.s.gor.gor(i, j).real(), -1.0 / 0.8, 1e-6) << id << " " << i;
      EXPECT_NEAR(m.s.gor.gor(i, j).imag(), 0.0, 1e-9) << id << " " << i;
      EXPECT_NEAR(m.s.gor.gor(i, j + 1).real(), -1.0 / 0.8, 1e-6) << id << " " << i;
    }
  }
  EXPECT_FLOAT_EQ(m.s.bss.uval(21), 1.0f / 0.8f);
}

// The transmission matrix of one homogeneous layer, entry face to exit face.
struct M2 {
  cd a, b, c, d;
};
M2 operator*(const M2& x, const M2& y) {
  return {x.a * y.a + x.b * y.c, x.a * y.b + x.b * y.d, x.c * y.a + x.d * y.c, x.c * y.b + x.d * y.d};
}
M2 layerMatrix(double r, double c, double w) {
  if (c == 0.0 || w == 0.0) return {1.0, r, 0.0, 1.0};
  const cd g = std::sqrt(cd(0.0, w * r * c));
  return {std::cosh(g), r * std::sinh(g) / g, g * std::sinh(g) / r, std::cosh(g)};
}

TEST(WallResponse, MultiLayerWallAgreesWithTransmissionMatrices) {
  Model m;
  m.s.bss.rfilm[0] = 0.13f;  // inside
  m.s.bss.rfilm[1] = 0.04f;  // outside of walls and roofs
  m.material(1, 1360.0f, 1.3f);   // brick, per metre
  m.material(2, 30.0f, 25.0f);    // insulation
  m.material(3, 700.0f, 4.0f);    // plasterboard
  m.construction(22, {{1, 110.0f}, {2, 50.0f}, {3, 13.0f}});
  runCalgrc(m);
  ASSERT_EQ(m.s.runstatus, 0);
  const int j = column(m.s, 522);
  const double rs[5] = {0.04, 0.110 * 1.3, 0.050 * 25.0, 0.013 * 4.0, 0.13};
  const double cs[5] = {0.0, 110 * 1.360, 50 * 0.030, 13 * 0.700, 0.0};
  for (int i = 1; i <= kFrequencies; i += 3) {
    const double w = m.s.gor.omega(i);
    M2 t{1.0, 0.0, 0.0, 1.0};
    for (int k = 0; k < 5; ++k) t = t * layerMatrix(rs[k], cs[k], w);
    const cd self = -t.a / t.b, transfer = -1.0 / t.b;
    EXPECT_LT(std::abs(m.s.gor.gor(i, j) - self), 1e-5 * std::abs(self) + 1e-9) << "frequency " << i;
    EXPECT_LT(std::abs(m.s.gor.gor(i, j + 1) - transfer), 1e-5 * std::abs(self) + 1e-12) << "frequency " << i;
  }
}

// ISO 13786 periodic transmittance of a heavy wall at the 24-hour period, in SI units.
TEST(WallResponse, HeavyWallDecrementAndLagAtOneDay) {
  const double lambda = 1.8, rhoC = 2.4e6, d = 0.30, rsi = 0.13, rse = 0.04, T = 86400.0;
  const double delta = std::sqrt(lambda * T / (kPi * rhoC)), xi = d / delta;
  const double sh = std::sinh(xi), ch = std::cosh(xi), sn = std::sin(xi), cs = std::cos(xi);
  M2 layer{cd(ch * cs, sh * sn), -delta / (2 * lambda) * cd(sh * cs + ch * sn, ch * sn - sh * cs),
           -lambda / delta * cd(sh * cs - ch * sn, sh * cs + ch * sn), cd(ch * cs, sh * sn)};
  const M2 zsi{1.0, -rsi, 0.0, 1.0}, zse{1.0, -rse, 0.0, 1.0};
  const M2 z = zse * layer * zsi;
  const cd y12 = -1.0 / z.b;
  const double u = 1.0 / (rsi + rse + d / lambda);
  const double isoDecrement = std::abs(y12) / u;
  const double isoLag = std::fmod(T / (2 * kPi) * std::arg(y12) / 3600.0 + 48.0, 24.0);

  Model m;
  m.s.bss.rfilm[0] = 0.13f;
  m.s.bss.rfilm[1] = 0.04f;
  m.material(7, 2400.0f, 1.0f / 1.8f);
  m.construction(23, {{7, 300.0f}});
  runCalgrc(m);
  ASSERT_EQ(m.s.runstatus, 0);
  // Frequency 40 is the daily one: 45298480 / 86.4 = 2^19 = sqrt2^38.
  EXPECT_NEAR(m.s.gor.omega(40), 2 * kPi / 86.4, 1e-6 * 2 * kPi / 86.4);
  const cd t0 = m.s.gor.gor(40, column(m.s, 523) + 1);
  const double decrement = std::abs(t0) / m.s.bss.uval(23);
  const double lag = std::fmod(T / (2 * kPi) * std::arg(-t0) / 3600.0 + 48.0, 24.0);
  EXPECT_NEAR(decrement, isoDecrement, 0.01 * isoDecrement);
  EXPECT_NEAR(lag, isoLag, 0.01 * isoLag);
  // A plausible heavy wall: strong damping, a lag of several hours.
  EXPECT_LT(decrement, 0.5);
  EXPECT_GT(lag, 5.0);
}

// The kernel against the closed form of one layer, in each of its three regimes and at their
// borders: self term -gamma coth(gamma) / R, transfer term -gamma / (R sinh(gamma)).
TEST(WallResponse, KernelRegimesAreContinuous) {
  for (double c : {0.005, 0.00999, 0.01001, 0.5, 39.99, 40.01, 79.0, 81.0}) {
    const float r = 1.0f, omega = 1.0f;
    const float cap = static_cast<float>(2.0 * c * c / (omega * r));
    cd self, transfer;
    gorcum(&r, &cap, 1, omega, self, transfer);
    const cd g = std::sqrt(cd(0.0, double(omega) * r * cap));
    const cd exact = -g / std::tanh(g) / double(r);
    EXPECT_LT(std::abs(self - exact), 2e-5 * std::abs(exact)) << "c = " << c;
    const cd exactT = c < 40 ? -g / (double(r) * std::sinh(g)) : cd(0.0);
    EXPECT_LT(std::abs(transfer - exactT), 2e-5 * std::abs(exact)) << "c = " << c;
  }
}

TEST(WallResponse, LumpedCapacitiesAndAllTwoHundredConstructions) {
  Model m;
  m.s.bss.rfilm[0] = m.s.bss.rfilm[1] = m.s.bss.rfilm[2] = 0.1f;
  m.material(5, 800.0f, 1.0f);
  for (int c = 1; c <= 200; ++c) m.construction(c, {{5, 50.0f}});
  runCalgrc(m);
  ASSERT_EQ(m.s.runstatus, 0) << (m.messages().empty() ? "" : m.messages().back());
  // 20 x 2 + 120 x 4 + 15 x 3 + 45 x 3 + the two lumped capacities.
  EXPECT_EQ(m.s.gor.nentry, 702);
  for (int id : {2100, 2300, 2500}) EXPECT_GT(column(m.s, id), 0) << id;
  const int lumped = column(m.s, kLumpedCapacity1);
  EXPECT_EQ(lumped, 701);
  for (int i = 1; i <= kFrequencies; ++i) {
    EXPECT_NEAR(m.s.gor.gor(i, lumped).real(), 0.0, 1e-12);
    EXPECT_NEAR(m.s.gor.gor(i, lumped).imag(), -m.s.gor.omega(i) * 1.25, 1e-9 * (1 + m.s.gor.omega(i)));
  }
  // Construction 200 gets responses like its neighbours.
  const int j200 = column(m.s, 2100), j199 = column(m.s, 2099);
  EXPECT_EQ(m.s.gor.gor(10, j200), m.s.gor.gor(10, j199));
}

TEST(WallResponse, ChainsFilmsAndUValues) {
  Model m;
  m.s.bss.rfilm[0] = 0.12f;
  m.s.bss.rfilm[1] = 0.04f;
  m.s.bss.rfilm[2] = 0.5f;
  m.material(5, 1000.0f, 1.0f);
  m.construction(3, {{5, 10.0f}});          // glazing: outside film, no inside film
  m.construction(45, {{5, 100.0f}});        // floor on the ground, 916 outside film
  m.construction(60, {{5, 100.0f}, {999, 0.0f}});  // no layer at the inside face: no inside film
  m.construction(46, {{902, 0.0f}, {5, 100.0f}});  // ground contact: no outside film
  m.material(6, 0.0f, 0.0f, false);
  m.construction(150, {{999, 0.0f}, {6, 10.0f}, {999, 0.0f}});  // no resistance at all
  struct Case {
    int c, n, p, q;
    float first, last;
  } cases[] = {{3, 2, 0, 0, 0.04f, 0.01f}, {45, 3, 2, 1, 0.5f, 0.12f}, {60, 2, 1, 1, 0.12f, 0.1f},
               {46, 3, 2, 1, 0.0f, 0.12f}, {150, 1, 0, 1, 0.0f, 0.0f}};
  for (const auto& k : cases) {
    const LayerChain ch = buildChain(m.s, k.c);
    EXPECT_EQ(ch.n, k.n) << k.c;
    EXPECT_EQ(ch.p, k.p) << k.c;
    EXPECT_EQ(ch.q, k.q) << k.c;
    EXPECT_FLOAT_EQ(ch.r.front(), k.first) << k.c;
    EXPECT_FLOAT_EQ(ch.r.back(), k.last) << k.c;
  }
  rndriv(m.s);
  EXPECT_FLOAT_EQ(m.s.bss.uval(45), 1.0f / (0.5f + 0.1f + 0.12f));
  EXPECT_FLOAT_EQ(m.s.bss.uval(150), 9999.0f);
}

TEST(WallResponse, UnknownRecordStopsThePhase) {
  Model m;
  const int none[4] = {0, 0, 0, 0};
  writeConstructionRecord(m.s.files.tape52, 3000, {1.0f}, {0.0f}, none);
  m.s.files.tape52.rewind();
  calgrc(m.s);
  EXPECT_EQ(m.s.runstatus, 1);
  ASSERT_FALSE(m.messages().empty());
  EXPECT_EQ(m.messages().back(), " GORCUM STORAGE FOULED UP:   3000");
}

TEST(WallResponse, RecordOutOfOrderIsAStorageError) {
  Model m;
  m.material(5, 800.0f, 1.0f);
  m.construction(21, {{5, 50.0f}});
  m.construction(22, {{5, 50.0f}});
  rndriv(m.s);
  std::swap(m.s.gor.entryid[0], m.s.gor.entryid[4]);
  m.s.files.tape52.rewind();
  calgrc(m.s);
  EXPECT_EQ(m.s.runstatus, 1);
  EXPECT_EQ(m.messages().back().rfind(" STORAGE ERROR,GORCUM NOS =    521    522", 0), 0u) << m.messages().back();
}

TEST(WallResponse, GroundContactNeedsTheSlab) {
  Model m;
  m.material(5, 2000.0f, 0.7f);
  m.construction(41, {{902, 0.0f}, {5, 100.0f}});
  runCalgrc(m);
  EXPECT_EQ(m.s.runstatus, 1);
  EXPECT_NE(m.messages().back().find("SLAB AREA AND PERIMETER"), std::string::npos);
}

TEST(WallResponse, GroundContactSlabResponse) {
  Model m;
  m.s.bss.rfilm[0] = 0.15f;
  m.s.gground.slabArea = 100.0f;
  m.s.gground.perimeter = 40.0f;
  m.material(5, 2000.0f, 0.7f);
  m.construction(41, {{902, 0.0f}, {5, 100.0f}});
  runCalgrc(m);
  ASSERT_EQ(m.s.runstatus, 0);
  const int j = column(m.s, 541);
  // At zero frequency the slab with the ground behaves as a conductance below the floor's own.
  const double y0 = -m.s.gor.gor(1, j).real();
  EXPECT_GT(y0, 0.0);
  EXPECT_LT(y0, 1.0 / (0.15 + 0.07));
  // ... and, the ground's self and transfer terms being equal there, all of it passes through.
  EXPECT_NEAR(m.s.gor.gor(1, j).real(), m.s.gor.gor(1, j + 1).real(), 1e-9);
  EXPECT_EQ(m.s.gor.gor(5, j + 3), cd(0.0));
  for (int i = 1; i <= kFrequencies; ++i) EXPECT_TRUE(std::isfinite(std::abs(m.s.gor.gor(i, j + 2)))) << i;
}

// A slab is ground contact when the first element of its chain is the 902 marker, also behind a
// surface marker (the generated ground construction is written so); a zero film of a deck without
// a material file is not.
TEST(WallResponse, GroundContactIsTheFirstElementOfTheChain) {
  using Layers = std::vector<std::pair<int, float>>;
  auto responses = [](const Layers& layers, bool withSlab, int& status) {
    Model m;
    if (withSlab) {
      m.s.gground.slabArea = 100.0f;
      m.s.gground.perimeter = 40.0f;
    }
    m.material(5, 2000.0f, 0.7f);
    m.construction(41, layers);
    runCalgrc(m);
    status = m.s.runstatus;
    std::vector<cd> out;
    const int j = column(m.s, 541);
    for (int i = 1; i <= kFrequencies && status == 0; ++i)
      for (int e = 0; e < 3; ++e) out.push_back(m.s.gor.gor(i, j + e));
    return out;
  };
  int status = 0;
  const std::vector<cd> slab = responses({{902, 0.0f}, {5, 100.0f}}, true, status);
  ASSERT_EQ(status, 0);
  struct Case {
    const char* what;
    Layers layers;
    bool ground;
  } cases[] = {
      {"ground first", {{902, 0.0f}, {5, 100.0f}}, true},
      {"surface marker, then ground", {{999, 0.0f}, {902, 0.0f}, {5, 100.0f}}, true},
      {"slab behind a zero film", {{5, 100.0f}}, false},
      {"surface marker, then slab", {{999, 0.0f}, {5, 100.0f}}, false},
  };
  for (const auto& k : cases) {
    Model m;
    m.construction(41, k.layers);
    EXPECT_EQ(startsOnTheGround(m.s, 41), k.ground) << k.what;
    // Without the slab area and perimeter of card 1 15 only the ground model stops the phase.
    responses(k.layers, false, status);
    EXPECT_EQ(status, k.ground ? 1 : 0) << k.what;
    const std::vector<cd> got = responses(k.layers, true, status);
    ASSERT_EQ(status, 0) << k.what;
    EXPECT_EQ(got == slab, k.ground) << k.what;
  }
}

}  // namespace
