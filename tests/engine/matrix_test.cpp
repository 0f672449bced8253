#include <gtest/gtest.h>

#include <random>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/matrix.h"

using namespace kelvra;

namespace {

FMatrix sample(int n) {
  FMatrix a;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) a(i, j) = static_cast<float>(1.0 / (i + j) + (i == j ? 2.0 : 0.0) + 0.1 * ((i * 7 + j * 3) % 5));
  return a;
}

void expectIdentity(const FMatrix& p, int n, double tol) {
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) EXPECT_NEAR(p(i, j), i == j ? 1.0 : 0.0, tol) << i << "," << j;
}

TEST(Matrix, InverseTimesMatrixIsIdentity) {
  for (int n : {1, 2, 5, 12}) {
    SCOPED_TRACE(n);
    FMatrix a = sample(n), inv = sample(n), p;
    float det = 0;
    int flag = -1;
    matinv(inv, n, det, flag);
    ASSERT_EQ(flag, 0);
    matmpb(a, inv, p, n, n, n);
    expectIdentity(p, n, 2e-5);
    matmpb(inv, a, p, n, n, n);
    expectIdentity(p, n, 2e-5);
  }
}

TEST(Matrix, DeterminantAndRightHandSides) {
  // Needs a row exchange: the determinant changes sign with it.
  FMatrix a(3, 3), b(3, 2);
  const float m[3][3] = {{0, 2, 1}, {1, 1, 0}, {3, 0, 1}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) a(i + 1, j + 1) = m[i][j];
  // Right-hand sides built from the solutions x1 = (1,2,3) and x2 = (-1,0,2).
  const float x[2][3] = {{1, 2, 3}, {-1, 0, 2}};
  for (int k = 0; k < 2; ++k)
    for (int i = 0; i < 3; ++i) b(i + 1, k + 1) = m[i][0] * x[k][0] + m[i][1] * x[k][1] + m[i][2] * x[k][2];
  float det = 0;
  int flag = -1;
  matinv(a, 3, b, 2, det, flag);
  ASSERT_EQ(flag, 0);
  EXPECT_NEAR(det, -5.0, 1e-5);  // 0(1-0) - 2(1-0) + 1(0-3)
  for (int k = 0; k < 2; ++k)
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(b(i + 1, k + 1), x[k][i], 1e-5);
}

TEST(Matrix, SingularMatrixIsFlagged) {
  FMatrix a = sample(4);
  for (int j = 1; j <= 4; ++j) a(3, j) = 0.0f;  // a zero row
  float det = 1;
  int flag = 0;
  matinv(a, 4, det, flag);
  EXPECT_EQ(flag, 1);
  FMatrix dependent;  // the second row is half the first
  dependent(1, 1) = 2; dependent(1, 2) = 4;
  dependent(2, 1) = 1; dependent(2, 2) = 2;
  matinv(dependent, 2, det, flag);
  EXPECT_EQ(flag, 1);
  FMatrix b;
  b(1, 1) = 1; b(2, 2) = 0;  // a zero second column
  matinv(b, 2, det, flag);
  EXPECT_EQ(flag, 1);
}

TEST(Matrix, ProductMayOverwriteItsRightFactor) {
  const int n = 6;
  FMatrix a = sample(n), b = sample(n), c;
  for (int i = 1; i <= n; ++i) b(i, 2) += static_cast<float>(i);
  matmpb(a, b, c, n, n, n);
  matmpb(a, b, b, n, n, n);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) EXPECT_EQ(b(i, j), c(i, j));
}

// (re + i im) * (inverse) must give the identity.
void expectComplexIdentity(const FMatrix& re, const FMatrix& im, const FMatrix& ire, const FMatrix& iim, int n) {
  FMatrix p1, p2, p3, p4;
  matmpb(re, ire, p1, n, n, n);
  matmpb(im, iim, p2, n, n, n);
  matmpb(re, iim, p3, n, n, n);
  matmpb(im, ire, p4, n, n, n);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      EXPECT_NEAR(p1(i, j) - p2(i, j), i == j ? 1.0 : 0.0, 1e-4);
      EXPECT_NEAR(p3(i, j) + p4(i, j), 0.0, 1e-4);
    }
}

TEST(Matrix, ComplexInverse) {
  const int n = 4;
  FMatrix re = sample(n), im;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) im(i, j) = static_cast<float>(0.3 * std::sin(i + 2.0 * j));
  FMatrix ire = re, iim = im;
  int flag = -1;
  cmtinv(n, flag, ire, iim);
  ASSERT_EQ(flag, 0);
  expectComplexIdentity(re, im, ire, iim, n);
}

TEST(Matrix, PurelyImaginaryMatrixInvertsThroughTheExchange) {
  const int n = 3;
  FMatrix re, b = sample(n);
  FMatrix ire = re, iim = b;
  int flag = -1;
  cmtinv(n, flag, ire, iim);
  ASSERT_EQ(flag, 0);
  FMatrix binv = b;
  float det;
  int f;
  matinv(binv, n, det, f);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      EXPECT_NEAR(ire(i, j), 0.0, 1e-6);
      EXPECT_NEAR(iim(i, j), -binv(i, j), 1e-5);  // (iB)^-1 = -i B^-1
    }
}

TEST(Matrix, ComplexInverseFailuresLeaveTheMatrix) {
  const int n = 2;
  FMatrix re, im;  // all zero: neither part can be inverted
  int flag = 0;
  cmtinv(n, flag, re, im);
  EXPECT_EQ(flag, 1);
  // A invertible but A + B A^-1 B singular: A = I, B = I gives C = 2I (fine); A = I, B = i-like
  // rotation [[0,1],[-1,0]] gives C = I + B B = 0.
  FMatrix a, b;
  a(1, 1) = 1; a(2, 2) = 1;
  b(1, 2) = 1; b(2, 1) = -1;
  FMatrix a0 = a, b0 = b;
  cmtinv(n, flag, a, b);
  EXPECT_EQ(flag, 2);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      EXPECT_EQ(a(i, j), a0(i, j));
      EXPECT_EQ(b(i, j), b0(i, j));
    }
}

}  // namespace

namespace {

// The dense Gauss-Jordan elimination with full pivoting as it stands in textbooks: every row and
// column updated at every step. The engine's elimination skips the zero work and must give the
// same bits.
void denseGaussJordan(FMatrix& a, int n, FMatrix& b, int m, float& det, int& flag) {
  std::vector<int> used(static_cast<std::size_t>(n) + 1, 0), rowOf(used), colOf(used);
  double determinant = 1.0;
  flag = 0;
  for (int step = 1; step <= n; ++step) {
    double big = 0.0;
    int irow = 0, icol = 0;
    for (int j = 1; j <= n; ++j) {
      if (used[static_cast<std::size_t>(j)]) continue;
      for (int k = 1; k <= n; ++k)
        if (!used[static_cast<std::size_t>(k)] && std::fabs(static_cast<double>(a(j, k))) > big) {
          big = std::fabs(static_cast<double>(a(j, k)));
          irow = j;
          icol = k;
        }
    }
    if (!(big > 1e-90)) {
      flag = 1;
      return;
    }
    used[static_cast<std::size_t>(icol)] = 1;
    if (irow != icol) {
      determinant = -determinant;
      for (int l = 1; l <= n; ++l) std::swap(a(irow, l), a(icol, l));
      for (int l = 1; l <= m; ++l) std::swap(b(irow, l), b(icol, l));
    }
    rowOf[static_cast<std::size_t>(step)] = irow;
    colOf[static_cast<std::size_t>(step)] = icol;
    const double pivot = a(icol, icol);
    determinant *= pivot;
    a(icol, icol) = 1.0f;
    for (int l = 1; l <= n; ++l) a(icol, l) = static_cast<float>(a(icol, l) / pivot);
    for (int l = 1; l <= m; ++l) b(icol, l) = static_cast<float>(b(icol, l) / pivot);
    for (int r = 1; r <= n; ++r) {
      if (r == icol) continue;
      const double factor = a(r, icol);
      a(r, icol) = 0.0f;
      for (int l = 1; l <= n; ++l) a(r, l) = static_cast<float>(static_cast<double>(a(r, l)) - a(icol, l) * factor);
      for (int l = 1; l <= m; ++l) b(r, l) = static_cast<float>(static_cast<double>(b(r, l)) - b(icol, l) * factor);
    }
  }
  for (int step = n; step >= 1; --step) {
    const int r = rowOf[static_cast<std::size_t>(step)], c = colOf[static_cast<std::size_t>(step)];
    if (r != c)
      for (int k = 1; k <= n; ++k) std::swap(a(k, r), a(k, c));
  }
  det = static_cast<float>(determinant);
}

// Systems shaped like the engine's: a ring of zones with a few cross links (the airflow network),
// a row of rooms (each joined to its neighbours only), a dense one (the immediate responses) and a
// dense one with scattered zeros and entries of a few magnitudes only (rows reached by a step with
// gaps between them, and rows whose largest entries tie), with exact ties among the entries.
enum class Shape { Ring, Row, Dense, Holes };

FMatrix system(int n, Shape shape, unsigned seed) {
  FMatrix a;
  unsigned x = seed;
  auto next = [&]() {
    x = x * 1103515245u + 12345u;
    return static_cast<double>((x >> 8) % 1000) / 1000.0;
  };
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      const bool linked = shape == Shape::Dense || (shape == Shape::Holes && (7 * i + 3 * j) % 10 >= 3) ||
                          std::abs(i - j) == 1 || (shape == Shape::Ring && (i + 2 * j) % 11 == 0);
      if (i == j || !linked) continue;
      if (shape == Shape::Holes) a(i, j) = static_cast<float>((next() < 0.5 ? 1.0 : -1.0) * (next() < 0.5 ? 1.0 : 0.5));
      else a(i, j) = static_cast<float>(next() < 0.1 ? 0.5 : next() - 0.7);
    }
    a(i, i) = static_cast<float>(shape == Shape::Holes ? -1.0 : -2.0 - next());
  }
  return a;
}

TEST(Matrix, EliminationGivesTheBitsOfTheDenseElimination) {
  for (Shape shape : {Shape::Ring, Shape::Row, Shape::Dense, Shape::Holes})
    for (int n : {2, 7, 40, 149, 150}) {
      SCOPED_TRACE(std::to_string(n) + " shape " + std::to_string(static_cast<int>(shape)));
      const FMatrix a = system(n, shape, static_cast<unsigned>(n));
      FMatrix b(limits::kMatrixDim, 2);
      for (int i = 1; i <= n; ++i) {
        b(i, 1) = static_cast<float>(i % 3) - 1.0f;
        b(i, 2) = 1.0f / static_cast<float>(i);
      }
      FMatrix refA = a, refB = b, invA = a, invB = b, solA = a, solB = b;
      float refDet = 0, invDet = 0, solDet = 0;
      int refFlag = -1, invFlag = -1, solFlag = -1;
      denseGaussJordan(refA, n, refB, 2, refDet, refFlag);
      matinv(invA, n, invB, 2, invDet, invFlag);
      matsolve(solA, n, solB, 2, solDet, solFlag);
      ASSERT_EQ(refFlag, 0);
      EXPECT_EQ(invFlag, 0);
      EXPECT_EQ(solFlag, 0);
      EXPECT_EQ(invDet, refDet);
      EXPECT_EQ(solDet, refDet);
      for (int i = 1; i <= n; ++i) {
        for (int l = 1; l <= 2; ++l) {
          EXPECT_EQ(invB(i, l), refB(i, l)) << i;
          EXPECT_EQ(solB(i, l), refB(i, l)) << i;
        }
        for (int j = 1; j <= n; ++j) ASSERT_EQ(invA(i, j), refA(i, j)) << i << "," << j;
      }
    }
}

TEST(Matrix, SolveFlagsASingularSystem) {
  FMatrix a = system(6, Shape::Ring, 3u), b(limits::kMatrixDim, 1);
  for (int j = 1; j <= 6; ++j) a(4, j) = 0.0f;
  float det = 0;
  int flag = 0;
  matsolve(a, 6, b, 1, det, flag);
  EXPECT_EQ(flag, 1);
}

std::uint32_t bitsOf(float v) { return std::bit_cast<std::uint32_t>(v); }

FMatrix rightHandSide(int n, int seed) {
  FMatrix b(limits::kMatrixDim, 1);
  for (int i = 1; i <= n; ++i) b(i, 1) = static_cast<float>((i * 7 + seed) % 13) - 6.5f;
  return b;
}

// The recorded elimination replayed on a right-hand side is matsolve, bit for bit, singular or not.
TEST(Matrix, ReplayedEliminationIsTheSolveBitForBit) {
  for (Shape shape : {Shape::Ring, Shape::Row, Shape::Dense})
    for (int n : {1, 5, 40, 150})
      for (bool singular : {false, true}) {
        SCOPED_TRACE(std::to_string(n) + " shape " + std::to_string(static_cast<int>(shape)) + (singular ? " singular" : ""));
        FMatrix a = system(n, shape, static_cast<unsigned>(n + 5));
        if (singular)
          for (int j = 1; j <= n; ++j) a(n / 2 + 1, j) = 0.0f;
        FMatrix solA = a, recA = a, solB = rightHandSide(n, 1), repB = rightHandSide(n, 1);
        float det = 0;
        int solFlag = -1, recFlag = -1;
        matsolve(solA, n, solB, 1, det, solFlag);
        Elimination e;
        e.record(recA, n, recFlag);
        EXPECT_EQ(recFlag, solFlag);
        EXPECT_EQ(e.replay(repB), solFlag);
        EXPECT_EQ(solFlag, singular ? 1 : 0);
        for (int i = 1; i <= n; ++i) ASSERT_EQ(bitsOf(repB(i, 1)), bitsOf(solB(i, 1))) << i;
      }
}

// The small systems' elimination is matsolve's, bit for bit, flag included: systems of one to four
// unknowns with zeros, ties between candidate pivots, negative zeros and singular ones.
TEST(Matrix, SmallSystemsSolveAsMatsolveBitForBit) {
  std::mt19937 rng(23);
  std::uniform_int_distribution<int> pick(0, 9);
  const float values[] = {0.0f, -0.0f, 1.0f, -1.0f, 0.5f, 2.0f, -3.25f, 1e-3f, 7.0f, 0.1f};
  int singular = 0;
  for (int round = 0; round < 4000; ++round) {
    const int n = 1 + round % kSmallSystem;
    float small[kSmallSystem][kSmallSystem] = {}, rhs[kSmallSystem] = {};
    FMatrix a(limits::kMatrixDim, limits::kMatrixDim), b(limits::kMatrixDim, 1);
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) {
        // Mostly diagonal systems such as the glazing's, with every pattern of zeros now and then.
        const bool zero = round % 3 == 0 ? pick(rng) < 4 : (i != j && std::abs(i - j) > 1);
        a(i + 1, j + 1) = small[i][j] = zero ? 0.0f : values[pick(rng)] * (round % 7 == 0 ? 1.0f : 1.0f + 0.37f * static_cast<float>(i + 2 * j));
      }
      b(i + 1, 1) = rhs[i] = values[pick(rng)] + static_cast<float>(i);
    }
    float det = 0;
    int flag = -1;
    matsolve(a, n, b, 1, det, flag);
    ASSERT_EQ(matsolveSmall(small, rhs, n), flag) << "round " << round;
    singular += flag;
    for (int i = 0; i < n; ++i) ASSERT_EQ(bitsOf(rhs[i]), bitsOf(b(i + 1, 1))) << "round " << round << " row " << i;
  }
  EXPECT_GT(singular, 0);  // the singular ones were met too
}

// The cache's solution is matsolve's, bit for bit, for a matrix met before (found by its bits), for
// one that differs in one entry by one unit in the last place, and for one it no longer records.
void expectSolve(EliminationCache& cache, const FMatrix& m, int n, int seed) {
  FMatrix solA = m, solB = rightHandSide(n, seed), cacheB = rightHandSide(n, seed);
  float det = 0;
  int flag = -1;
  matsolve(solA, n, solB, 1, det, flag);
  EXPECT_EQ(cache.solve(m, n, cacheB), flag);
  for (int i = 1; i <= n; ++i) ASSERT_EQ(bitsOf(cacheB(i, 1)), bitsOf(solB(i, 1))) << i;
}

TEST(Matrix, EliminationCacheFindsAMatrixByItsBits) {
  const int n = 30;
  const FMatrix a = system(n, Shape::Row, 11u);
  FMatrix changed = a;
  changed(7, 8) = std::nextafter(changed(7, 8), 1.0f);
  EliminationCache cache;
  cache.reserve(n);
  expectSolve(cache, a, n, 1);
  expectSolve(cache, a, n, 3);
  EXPECT_EQ(cache.hits(), 1u);
  EXPECT_EQ(cache.size(), 1u);
  expectSolve(cache, changed, n, 3);
  EXPECT_EQ(cache.hits(), 1u);
  EXPECT_EQ(cache.size(), 2u);
  FMatrix singular = a;
  for (int j = 1; j <= n; ++j) singular(5, j) = 0.0f;
  expectSolve(cache, singular, n, 2);
  expectSolve(cache, singular, n, 2);
  EXPECT_EQ(cache.hits(), 2u);
  // A cache without room for a system solves without growing.
  EliminationCache tiny;
  tiny.reserve(n, 1);
  expectSolve(tiny, a, n, 1);
  expectSolve(tiny, a, n, 4);
  EXPECT_EQ(tiny.size(), 0u);
  EXPECT_EQ(tiny.hits(), 0u);
}

// A full store starts again empty rather than growing.
TEST(Matrix, EliminationCacheStartsAgainWhenFull) {
  const int n = 6;
  EliminationCache cache;
  cache.reserve(n, 4096);  // room for a few systems of six unknowns
  FMatrix a = system(n, Shape::Dense, 9u);
  std::size_t largest = 0;
  for (int k = 0; k < 40; ++k) {
    a(2, 2) = static_cast<float>(-4 - k);
    expectSolve(cache, a, n, k);
    largest = std::max(largest, cache.size());
  }
  EXPECT_GT(largest, 1u);
  EXPECT_LT(largest, 40u);
  EXPECT_LT(cache.size(), largest + 1);
  // What it holds now is still found.
  expectSolve(cache, a, n, 2);
  EXPECT_EQ(cache.hits(), 1u);
}

// Systems that never recur stop the recording after one window of look-ups; every eighth window
// records again, and a window that finds a quarter of its matrices keeps recording.
TEST(Matrix, EliminationCacheRecordsOnlyWhileItIsFound) {
  const int n = 6;
  EliminationCache cache;
  cache.reserve(n);
  FMatrix a = system(n, Shape::Dense, 5u);
  auto fresh = [&](int k) {
    a(1, 1) = static_cast<float>(-3 - k);
    expectSolve(cache, a, n, k);
  };
  const int window = static_cast<int>(EliminationCache::kWindow);
  for (int k = 0; k < window; ++k) fresh(k);
  EXPECT_FALSE(cache.recording());
  const std::size_t held = cache.size();
  EXPECT_EQ(held, EliminationCache::kWindow);
  for (int k = 0; k < 6 * window; ++k) fresh(window + k);
  EXPECT_EQ(cache.size(), held);  // solved without being recorded
  for (int k = 0; k < window; ++k) fresh(7 * window + k);
  EXPECT_TRUE(cache.recording());  // the eighth window's turn
  // Matrices met again keep it recording.
  for (int round = 0; round < 2; ++round)
    for (int k = 0; k < window; ++k) fresh(k % 4);
  EXPECT_TRUE(cache.recording());
}

// The product skips the terms with a zero factor only while the other factor is finite: the bits
// are those of the full sum, and an infinity or NaN still reaches the entries it reaches in full.
TEST(Matrix, ProductWithZerosIsTheFullSumBitForBit) {
  const int n = 9;
  struct Case {
    const char* name;
    float aSpecial, bSpecial;
  } cases[] = {{"finite", 0.0f, 0.0f},
               {"infinite a", std::numeric_limits<float>::infinity(), 0.0f},
               {"NaN in b", 0.0f, std::numeric_limits<float>::quiet_NaN()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FMatrix a = system(n, Shape::Row, 2u), b = system(n, Shape::Ring, 9u);
    if (c.aSpecial != 0.0f) a(3, 3) = c.aSpecial;
    if (c.bSpecial != 0.0f) b(5, 2) = c.bSpecial;
    FMatrix p;
    matmpb(a, b, p, n, n, n);
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) {
        double sum = 0.0;
        for (int l = 1; l <= n; ++l) sum += static_cast<double>(a(i, l)) * static_cast<double>(b(l, j));
        ASSERT_EQ(bitsOf(p(i, j)), bitsOf(static_cast<float>(sum))) << i << "," << j;
      }
  }
}

}  // namespace

// The sparse system solves as matsolve does, bit for bit and with the same flag: systems with and
// without row exchanges (rows whose own entry is not their largest), exact ties, entries assembled
// as zero, and singular systems. Entries go in out of order, as an assembly adds them.
TEST(Matrix, SparseSystemSolvesAsTheDenseEliminationBitForBit) {
  struct Variant {
    const char* name;
    bool weakDiagonal, singular;
  } variants[] = {{"dominant", false, false}, {"exchanges", true, false}, {"singular", false, true},
                  {"singular with exchanges", true, true}};
  for (Shape shape : {Shape::Ring, Shape::Row, Shape::Dense})
    for (int n : {1, 2, 7, 40, 150})
      for (const Variant& v : variants) {
        if (shape == Shape::Dense && n > 40) continue;  // dense fill is the dense solver's work
        SCOPED_TRACE(std::to_string(n) + " shape " + std::to_string(static_cast<int>(shape)) + " " + v.name);
        FMatrix a = system(n, shape, static_cast<unsigned>(3 * n + 1));
        if (v.weakDiagonal)
          for (int i = 1; i <= n; i += 3) a(i, i) = static_cast<float>(a(i, i) * 0.05);
        if (v.singular)
          for (int j = 1; j <= n; ++j) a((2 * n) / 3 + 1, j) = 0.0f;
        FMatrix denseA = a, denseB = rightHandSide(n, 2);
        SparseSystem sys;
        sys.reset(n);
        for (int i = n; i >= 1; --i) {
          for (int j = 1; j <= n; ++j)
            if (a(i, j) != 0.0f) sys.at(i, (j * 7) % n + 1) += 0.0f;  // entries that stay zero
          for (int j = n; j >= 1; --j)
            if (a(i, j) != 0.0f) sys.at(i, j) = a(i, j);
          sys.rhs(i) = denseB(i, 1);
        }
        float det = 0;
        int flag = -1;
        matsolve(denseA, n, denseB, 1, det, flag);
        EXPECT_EQ(flag, v.singular ? 1 : 0);
        EXPECT_EQ(sys.solve(), flag);
        for (int i = 1; i <= n; ++i) ASSERT_EQ(bitsOf(sys.rhs(i)), bitsOf(denseB(i, 1))) << i;
      }
}

// A system used again is emptied by reset; an entry outside the system is refused.
TEST(Matrix, SparseSystemStartsAgainEmpty) {
  SparseSystem sys;
  sys.reset(3);
  sys.at(1, 2) = 5.0f;
  sys.rhs(3) = 1.0f;
  sys.reset(2);
  EXPECT_EQ(sys.value(1, 2), 0.0f);
  EXPECT_EQ(sys.rhs(2), 0.0f);
  EXPECT_THROW(sys.at(3, 1), std::out_of_range);
  sys.at(1, 1) = 2.0f;
  sys.at(2, 2) = 4.0f;
  sys.at(1, 2) = 1.0f;
  sys.rhs(1) = 4.0f;
  sys.rhs(2) = 8.0f;
  ASSERT_EQ(sys.solve(), 0);
  EXPECT_FLOAT_EQ(sys.rhs(1), 1.0f);
  EXPECT_FLOAT_EQ(sys.rhs(2), 2.0f);
}
