#include "base/matrix.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define KELVRA_WIDE_ELIMINATION 1
#endif

namespace kelvra {

void FMatrix::outOfRange(int i, int j) const {
  throw std::out_of_range("FMatrix: (" + std::to_string(i) + "," + std::to_string(j) + ") outside " +
                          std::to_string(rows_) + "x" + std::to_string(cols_));
}

namespace {

#ifdef KELVRA_WIDE_ELIMINATION
// Eight or four rows at a time, for the steps that reach most rows of a dense system. Each lane
// takes the scalar loop's own operations (float widened exactly, product and difference in double
// without fusing, one rounding back to float; magnitudes compared as floats, which the widened
// doubles equal), so the bits cannot differ. mask[r] is all ones for the rows to touch.
bool wideEliminationAvailable() {
  static const bool available = __builtin_cpu_supports("avx2");
  return available;
}

// column[r - 1] -= p * factor[r] for the masked rows r in [r0, r1].
__attribute__((target("avx2"))) void updateRowsWide(float* column, int r0, int r1, double p, const double* factor,
                                                     const std::int32_t* mask) {
  const __m256d pv = _mm256_set1_pd(p);
  int r = r0;
  for (; r + 3 <= r1; r += 4) {
    const __m128 x = _mm_loadu_ps(column + r - 1);
    const __m256d product = _mm256_mul_pd(pv, _mm256_loadu_pd(factor + r));
    const __m128 y = _mm256_cvtpd_ps(_mm256_sub_pd(_mm256_cvtps_pd(x), product));
    const __m128 m = _mm_castsi128_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(mask + r)));
    _mm_storeu_ps(column + r - 1, _mm_blendv_ps(x, y, m));
  }
  for (; r <= r1; ++r)
    if (mask[r]) column[r - 1] = static_cast<float>(static_cast<double>(column[r - 1]) - p * factor[r]);
}

// The first largest magnitude so far of the masked rows in [r0, r1], column k.
__attribute__((target("avx2"))) void scanRowsWide(const float* column, int r0, int r1, int k, const std::int32_t* mask,
                                                   float* best, std::int32_t* bestCol) {
  const __m256 sign = _mm256_set1_ps(-0.0f);
  const __m256 kv = _mm256_castsi256_ps(_mm256_set1_epi32(k));
  int r = r0;
  for (; r + 7 <= r1; r += 8) {
    const __m256 v = _mm256_andnot_ps(sign, _mm256_loadu_ps(column + r - 1));
    const __m256 b = _mm256_loadu_ps(best + r);
    const __m256 m = _mm256_castsi256_ps(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(mask + r)));
    const __m256 larger = _mm256_and_ps(_mm256_cmp_ps(v, b, _CMP_GT_OQ), m);
    _mm256_storeu_ps(best + r, _mm256_blendv_ps(b, v, larger));
    const __m256 c = _mm256_castsi256_ps(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(bestCol + r)));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(bestCol + r), _mm256_castps_si256(_mm256_blendv_ps(c, kv, larger)));
  }
  for (; r <= r1; ++r) {
    const float v = std::fabs(column[r - 1]);
    if (mask[r] && v > best[r]) {
      best[r] = v;
      bestCol[r] = k;
    }
  }
}
#else
bool wideEliminationAvailable() { return false; }
void updateRowsWide(float*, int, int, double, const double*, const std::int32_t*) {}
void scanRowsWide(const float*, int, int, int, const std::int32_t*, float*, std::int32_t*) {}
#endif

// A step is done wide when it reaches at least this many rows, packed at least half as densely
// as their span.
constexpr int kWideRows = 8;

bool wideStep(const std::vector<int>& rows) {
  if (rows.size() < static_cast<std::size_t>(kWideRows) || !wideEliminationAvailable()) return false;
  return 2 * rows.size() >= static_cast<std::size_t>(rows.back() - rows.front() + 1);
}

struct EliminationWork {
  std::vector<char> used;
  std::vector<int> rowOf, colOf, bestCol, pivotColumns;
  std::vector<double> best;
  std::vector<int> lo, hi, rows, rescanRows;
  std::vector<double> factors, wideFactor;
  std::vector<std::int32_t> wideMask, wideBestCol;
  std::vector<float> wideBest;
};

// Gauss-Jordan with full pivoting that does only the work the matrix needs: a row whose entry in
// the pivot column is zero is left alone, a row is updated only in the columns where the pivot row
// is not zero, and each row keeps its largest remaining entry so that the pivot search does not
// rescan the whole matrix. Every value it computes is computed by the same operations in the same
// order as the dense elimination (the first largest entry in row order is the pivot), so the
// results are the same bits; only the sign of a zero entry may differ, which no result depends on.
// Without `inverse` the columns already pivoted, which would only build up the inverse, are not
// computed: the right-hand sides come out the same at a fraction of the cost for sparse systems.
void gaussJordan(FMatrix& a, int n, FMatrix* b, int m, float& det, int& flag, bool inverse,
                 Elimination* record = nullptr) {
  const int nrhs = m < 0 ? -m : m;
  const std::size_t size = static_cast<std::size_t>(n) + 1;
  // The work rows live on between calls: the hourly loop solves a system of the same size many
  // times a step, and once they have met the largest size they are never allocated again.
  thread_local EliminationWork work;
  auto& [used, rowOf, colOf, bestCol, pivotColumns, best, lo, hi, rows, rescanRows, factors, wideFactor, wideMask,
         wideBestCol, wideBest] = work;
  used.assign(size, 0);
  rowOf.assign(size, 0);
  colOf.assign(size, 0);
  bestCol.assign(size, 0);
  best.assign(size, 0.0);
  // Each row's entries outside [lo, hi] are zero: the scans and updates of a row stay inside its
  // span, which for the banded systems of a row of rooms is a few columns wide.
  lo.assign(size, n + 1);
  hi.assign(size, 0);
  pivotColumns.clear();
  rows.clear();
  rescanRows.clear();
  factors.clear();
  pivotColumns.reserve(size);
  rows.reserve(size);
  rescanRows.reserve(size);
  factors.reserve(size);
  // Work rows of the wide steps: the factors, the rows to touch, and the largest magnitudes found.
  wideFactor.assign(size + 8, 0.0);
  wideMask.assign(size + 8, 0);
  wideBestCol.assign(size + 8, 0);
  wideBest.assign(size + 8, 0.0f);
  auto at = [](int j) { return static_cast<std::size_t>(j); };
  // The first scan goes down the stored columns, each row still meeting its columns in order.
  for (int k = 1; k <= n; ++k)
    for (int j = 1; j <= n; ++j) {
      const float x = a(j, k);
      if (x == 0.0f) continue;
      if (lo[at(j)] > k) lo[at(j)] = k;
      hi[at(j)] = k;
      const double v = std::fabs(static_cast<double>(x));
      if (v > best[at(j)]) {
        best[at(j)] = v;
        bestCol[at(j)] = k;
      }
    }
  double determinant = 1.0;
  flag = 0;
  for (int step = 1; step <= n; ++step) {
    double big = 0.0;
    int irow = 0, icol = 0;
    for (int j = 1; j <= n; ++j) {
      if (used[at(j)] || !(best[at(j)] > big)) continue;
      big = best[at(j)];
      irow = j;
      icol = bestCol[at(j)];
    }
    if (!(big > 1e-90)) {
      flag = 1;
      det = 0.0f;
      return;
    }
    used[at(icol)] = 1;
    if (irow != icol) {
      determinant = -determinant;
      const int from = std::min(lo[at(irow)], lo[at(icol)]), to = std::max(hi[at(irow)], hi[at(icol)]);
      for (int l = from; l <= to; ++l) std::swap(a(irow, l), a(icol, l));
      for (int l = 1; l <= nrhs; ++l) std::swap((*b)(irow, l), (*b)(icol, l));
      std::swap(best[at(irow)], best[at(icol)]);
      std::swap(bestCol[at(irow)], bestCol[at(icol)]);
      std::swap(lo[at(irow)], lo[at(icol)]);
      std::swap(hi[at(irow)], hi[at(icol)]);
    }
    rowOf[at(step)] = irow;
    colOf[at(step)] = icol;
    const double pivot = a(icol, icol);
    if (record) recordStep(*record, irow, icol, pivot);
    determinant *= pivot;
    a(icol, icol) = 1.0f;
    pivotColumns.clear();
    for (int l = lo[at(icol)]; l <= hi[at(icol)]; ++l) {
      if (!inverse && used[at(l)]) continue;
      a(icol, l) = static_cast<float>(a(icol, l) / pivot);
      if (a(icol, l) != 0.0f) pivotColumns.push_back(l);
    }
    for (int l = 1; l <= nrhs; ++l) (*b)(icol, l) = static_cast<float>((*b)(icol, l) / pivot);
    // The rows to update and their factors, then the update down the stored columns and the new
    // largest entries of the rows not yet pivoted: each entry still takes the same operation.
    rows.clear();
    factors.clear();
    for (int r = 1; r <= n; ++r) {
      if (r == icol || icol < lo[at(r)] || icol > hi[at(r)]) continue;
      const double factor = a(r, icol);
      a(r, icol) = 0.0f;
      if (factor == 0.0) continue;
      if (record) recordFactor(*record, r, factor);
      rows.push_back(r);
      factors.push_back(factor);
      if (!pivotColumns.empty()) {
        lo[at(r)] = std::min(lo[at(r)], pivotColumns.front());
        hi[at(r)] = std::max(hi[at(r)], pivotColumns.back());
      }
      for (int l = 1; l <= nrhs; ++l)
        (*b)(r, l) = static_cast<float>(static_cast<double>((*b)(r, l)) - static_cast<double>((*b)(icol, l)) * factor);
    }
    const std::size_t count = rows.size();
    if (wideStep(rows)) {
      const int r0 = rows.front(), r1 = rows.back();
      std::fill(wideMask.begin() + r0, wideMask.begin() + r1 + 1, 0);
      for (std::size_t i = 0; i < count; ++i) {
        wideMask[at(rows[i])] = -1;
        wideFactor[at(rows[i])] = factors[i];
      }
      for (int l : pivotColumns) updateRowsWide(&a(1, l), r0, r1, a(icol, l), wideFactor.data(), wideMask.data());
    } else {
      for (int l : pivotColumns) {
        const double p = a(icol, l);
        float* column = &a(1, l);  // column[r - 1] is a(r, l)
        for (std::size_t i = 0; i < count; ++i) {
          float& x = column[rows[i] - 1];
          x = static_cast<float>(static_cast<double>(x) - p * factors[i]);
        }
      }
    }
    rescanRows.clear();
    int from = n + 1, to = 0;
    for (int r : rows)
      if (!used[at(r)]) {
        rescanRows.push_back(r);
        best[at(r)] = 0.0;
        bestCol[at(r)] = 0;
        from = std::min(from, lo[at(r)]);
        to = std::max(to, hi[at(r)]);
      }
    // The first largest magnitude of each row among its columns not yet pivoted (zeros outside a
    // row's span never are).
    if (wideStep(rescanRows)) {
      const int r0 = rescanRows.front(), r1 = rescanRows.back();
      std::fill(wideMask.begin() + r0, wideMask.begin() + r1 + 1, 0);
      for (int r : rescanRows) {
        wideMask[at(r)] = -1;
        wideBest[at(r)] = 0.0f;
        wideBestCol[at(r)] = 0;
      }
      for (int k = from; k <= to; ++k)
        if (!used[at(k)]) scanRowsWide(&a(1, k), r0, r1, k, wideMask.data(), wideBest.data(), wideBestCol.data());
      for (int r : rescanRows) {
        best[at(r)] = wideBest[at(r)];
        bestCol[at(r)] = wideBestCol[at(r)];
      }
    } else {
      for (int k = from; k <= to; ++k) {
        if (used[at(k)]) continue;
        const float* column = &a(1, k);
        for (int r : rescanRows) {
          const double v = std::fabs(static_cast<double>(column[r - 1]));
          if (v > best[at(r)]) {
            best[at(r)] = v;
            bestCol[at(r)] = k;
          }
        }
      }
    }
  }
  det = static_cast<float>(determinant);
  if (!inverse) return;
  // Undo the row exchanges as column exchanges, last first.
  for (int step = n; step >= 1; --step) {
    const int r = rowOf[static_cast<std::size_t>(step)], c = colOf[static_cast<std::size_t>(step)];
    if (r != c)
      for (int k = 1; k <= n; ++k) std::swap(a(k, r), a(k, c));
  }
}

void copyBlock(const FMatrix& from, FMatrix& to, int n) {
  for (int j = 1; j <= n; ++j)
    for (int i = 1; i <= n; ++i) to(i, j) = from(i, j);
}

}  // namespace

void matinv(FMatrix& a, int n, FMatrix& b, int m, float& det, int& flag) {
  gaussJordan(a, n, m == 0 ? nullptr : &b, m, det, flag, true);
}

void matinv(FMatrix& a, int n, float& det, int& flag) { gaussJordan(a, n, nullptr, 0, det, flag, true); }

void matsolve(FMatrix& a, int n, FMatrix& b, int m, float& det, int& flag) {
  gaussJordan(a, n, m == 0 ? nullptr : &b, m, det, flag, false);
}

int matsolveSmall(float (&a)[kSmallSystem][kSmallSystem], float (&b)[kSmallSystem], int n) {
  // gaussJordan's own steps without right-hand-side-free work: the first largest entry in row
  // order among the unused columns is the pivot, a row whose entry in the pivot column is zero is
  // left alone, and a row is updated only in the columns where the pivot row is not zero.
  bool used[kSmallSystem] = {false, false, false, false};
  for (int step = 0; step < n; ++step) {
    double big = 0.0;
    int irow = 0, icol = 0;
    for (int j = 0; j < n; ++j) {
      if (used[j]) continue;
      for (int k = 0; k < n; ++k) {
        if (used[k]) continue;
        const double v = std::fabs(static_cast<double>(a[j][k]));
        if (v > big) {
          big = v;
          irow = j;
          icol = k;
        }
      }
    }
    if (!(big > 1e-90)) return 1;
    used[icol] = true;
    if (irow != icol) {
      for (int l = 0; l < n; ++l) std::swap(a[irow][l], a[icol][l]);
      std::swap(b[irow], b[icol]);
    }
    const double pivot = a[icol][icol];
    a[icol][icol] = 1.0f;
    bool pivotColumn[kSmallSystem] = {false, false, false, false};
    for (int l = 0; l < n; ++l) {
      if (used[l]) continue;
      a[icol][l] = static_cast<float>(a[icol][l] / pivot);
      pivotColumn[l] = a[icol][l] != 0.0f;
    }
    b[icol] = static_cast<float>(b[icol] / pivot);
    for (int r = 0; r < n; ++r) {
      if (r == icol) continue;
      const double factor = a[r][icol];
      a[r][icol] = 0.0f;
      if (factor == 0.0) continue;
      b[r] = static_cast<float>(static_cast<double>(b[r]) - static_cast<double>(b[icol]) * factor);
      for (int l = 0; l < n; ++l)
        if (pivotColumn[l]) a[r][l] = static_cast<float>(static_cast<double>(a[r][l]) - static_cast<double>(a[icol][l]) * factor);
    }
  }
  return 0;
}

void recordStep(Elimination& e, int irow, int icol, double pivot) {
  if (!e.steps_.empty()) e.steps_.back().last = static_cast<int>(e.rows_.size());
  const int at = static_cast<int>(e.rows_.size());
  e.steps_.push_back({irow, icol, pivot, at, at});
}

void recordFactor(Elimination& e, int row, double factor) {
  e.rows_.push_back(row);
  e.factors_.push_back(factor);
}

void Elimination::record(FMatrix& a, int n, int& flag) {
  n_ = n;
  steps_.clear();
  rows_.clear();
  factors_.clear();
  float det = 0.0f;
  gaussJordan(a, n, nullptr, 0, det, flag, false, this);
  if (!steps_.empty()) steps_.back().last = static_cast<int>(rows_.size());
  flag_ = flag;
}

void Elimination::reserve(int n) {
  const std::size_t size = static_cast<std::size_t>(std::max(n, 0));
  steps_.reserve(size);
  rows_.reserve(size * size);
  factors_.reserve(size * size);
}

namespace {

// matsolve's right-hand side operations, in its order; a singular matrix stopped before them all,
// as matsolve would. The steps' row ranges count from rows and factors.
void replaySteps(const EliminationStep* steps, std::size_t count, const int* rows, const double* factors, FMatrix& b) {
  for (std::size_t k = 0; k < count; ++k) {
    const EliminationStep& st = steps[k];
    if (st.irow != st.icol) std::swap(b(st.irow, 1), b(st.icol, 1));
    const float pivotRow = static_cast<float>(b(st.icol, 1) / st.pivot);
    b(st.icol, 1) = pivotRow;
    for (int i = st.first; i < st.last; ++i) {
      const int r = rows[i];
      b(r, 1) = static_cast<float>(static_cast<double>(b(r, 1)) - static_cast<double>(pivotRow) * factors[i]);
    }
  }
}

// FNV-1a over the bits of the leading n x n block, column by column: the look-up then compares
// the bits themselves.
std::uint64_t hashOf(const FMatrix& a, int n) {
  std::uint64_t hash = 14695981039346656037ull;
  for (int j = 1; j <= n; ++j) {
    const float* column = a.column(j);
    for (int i = 0; i < n; ++i) {
      std::uint32_t bits = 0;
      std::memcpy(&bits, column + i, sizeof bits);
      hash = (hash ^ bits) * 1099511628211ull;
    }
  }
  return hash ^ static_cast<std::uint64_t>(n);
}

bool sameBlock(const FMatrix& a, int n, const float* stored) {
  for (int j = 1; j <= n; ++j)
    if (std::memcmp(a.column(j), stored + static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(n),
                    static_cast<std::size_t>(n) * sizeof(float)) != 0)
      return false;
  return true;
}

}  // namespace

int Elimination::replay(FMatrix& b) const {
  replaySteps(steps_.data(), steps_.size(), rows_.data(), factors_.data(), b);
  return flag_;
}

namespace {

constexpr std::size_t roundUp8(std::size_t bytes) { return (bytes + 7) / 8 * 8; }

// The bytes a system takes in the store: its matrix, then its steps, rows and factors, each part
// starting on 8 bytes.
std::size_t systemBytes(int n, std::size_t steps, std::size_t rows) {
  const std::size_t nn = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
  return roundUp8(nn * sizeof(float)) + steps * sizeof(EliminationStep) + roundUp8(rows * sizeof(int)) +
         rows * sizeof(double);
}

}  // namespace

void EliminationCache::reserve(int n, std::size_t budgetBytes) {
  capacityN_ = std::max(n, 1);
  const std::size_t nn = static_cast<std::size_t>(capacityN_) * static_cast<std::size_t>(capacityN_);
  if (budgetBytes == 0)
    budgetBytes = std::clamp<std::size_t>(128 * systemBytes(capacityN_, static_cast<std::size_t>(capacityN_), nn),
                                          std::size_t{1} << 20, std::size_t{32} << 20);
  budget_ = budgetBytes;
  store_ = std::make_unique_for_overwrite<std::byte[]>(budget_);
  used_ = 0;
  maxEntries_ = std::max<std::size_t>(1, budget_ / roundUp8(nn * sizeof(float)));
  entries_.clear();
  entries_.reserve(maxEntries_);
  std::size_t slots = 1;
  while (slots < 2 * maxEntries_) slots *= 2;
  table_.assign(slots, -1);
  scratch_.reserve(capacityN_);
  work_ = FMatrix(std::max(capacityN_, limits::kMatrixDim), std::max(capacityN_, limits::kMatrixDim));
}

void EliminationCache::clear() {
  entries_.clear();
  std::fill(table_.begin(), table_.end(), -1);
  used_ = 0;
}

void EliminationCache::endWindow() {
  ++windows_;
  recording_ = 4 * windowHits_ >= windowLookups_ || windows_ % 8 == 0;
  windowHits_ = windowLookups_ = 0;
}

bool EliminationCache::store(std::uint64_t hash, const FMatrix& a, int n) {
  const Elimination& e = scratch_;
  const std::size_t steps = e.steps().size(), rows = e.rows().size();
  const std::size_t bytes = systemBytes(n, steps, rows);
  if (entries_.size() >= maxEntries_ || used_ + bytes > budget_) {
    clear();
    if (bytes > budget_) return false;
  }
  const std::size_t nn = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
  std::byte* at = store_.get() + used_;
  for (int j = 1; j <= n; ++j)
    std::memcpy(at + static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(n) * sizeof(float), a.column(j),
                static_cast<std::size_t>(n) * sizeof(float));
  at += roundUp8(nn * sizeof(float));
  std::memcpy(at, e.steps().data(), steps * sizeof(EliminationStep));
  at += steps * sizeof(EliminationStep);
  std::memcpy(at, e.rows().data(), rows * sizeof(int));
  at += roundUp8(rows * sizeof(int));
  std::memcpy(at, e.factors().data(), rows * sizeof(double));
  const std::size_t mask = table_.size() - 1;
  std::size_t slot = static_cast<std::size_t>(hash) & mask;
  while (table_[slot] >= 0) slot = (slot + 1) & mask;
  table_[slot] = static_cast<int>(entries_.size());
  entries_.push_back({hash, n, e.flag(), used_, steps, rows});
  used_ += bytes;
  return true;
}

int EliminationCache::solve(const FMatrix& a, int n, FMatrix& b) {
  if (n > capacityN_ || table_.empty()) reserve(n);
  ++lookups_;
  ++windowLookups_;
  const std::uint64_t hash = hashOf(a, n);
  const std::size_t mask = table_.size() - 1;
  for (std::size_t slot = static_cast<std::size_t>(hash) & mask; table_[slot] >= 0; slot = (slot + 1) & mask) {
    const Entry& k = entries_[static_cast<std::size_t>(table_[slot])];
    const std::byte* at = store_.get() + k.at;
    const auto* matrix = reinterpret_cast<const float*>(at);
    if (k.hash != hash || k.n != n || !sameBlock(a, n, matrix)) continue;
    ++hits_;
    ++windowHits_;
    if (windowLookups_ == kWindow) endWindow();
    at += roundUp8(static_cast<std::size_t>(n) * static_cast<std::size_t>(n) * sizeof(float));
    const auto* steps = reinterpret_cast<const EliminationStep*>(at);
    at += k.steps * sizeof(EliminationStep);
    const auto* rows = reinterpret_cast<const int*>(at);
    at += roundUp8(k.rows * sizeof(int));
    replaySteps(steps, k.steps, rows, reinterpret_cast<const double*>(at), b);
    return k.flag;
  }
  const bool record = recording_;
  if (windowLookups_ == kWindow) endWindow();
  for (int j = 1; j <= n; ++j)
    for (int i = 1; i <= n; ++i) work_(i, j) = a(i, j);
  if (record) {
    int flag = 0;
    scratch_.record(work_, n, flag);
    store(hash, a, n);
    return scratch_.replay(b);
  }
  float det = 0.0f;
  int flag = 0;
  matsolve(work_, n, b, 1, det, flag);
  return flag;
}

void SparseSystem::reserve(int n) {
  // A row can come to hold every column through fill-in, and the rows change places during a
  // solution, so each row has room for all of them.
  const std::size_t size = static_cast<std::size_t>(std::max(n, 0)) + 1;
  if (rows_.size() < size) {
    rows_.resize(size);
    colRows_.resize(size);
  }
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    rows_[i].reserve(size);
    colRows_[i].reserve(size);
  }
  b_.reserve(size);
  best_.reserve(size);
  bestCol_.reserve(size);
  used_.reserve(size);
  key_.reserve(size);
  std::size_t leaves = 1;
  while (leaves < size) leaves *= 2;
  tree_.reserve(2 * leaves);
  pivotRow_.reserve(size);
}

void SparseSystem::reset(int n) {
  n_ = n;
  const std::size_t size = static_cast<std::size_t>(n) + 1;
  if (rows_.size() < size) {
    rows_.resize(size);
    colRows_.resize(size);
  }
  for (std::size_t i = 0; i < size; ++i) {
    rows_[i].clear();
    colRows_[i].clear();
  }
  b_.assign(size, 0.0f);
}

SparseSystem::Entry* SparseSystem::find(int i, int j) {
  for (Entry& e : rows_[static_cast<std::size_t>(i)])
    if (e.col == j) return &e;
  return nullptr;
}

float& SparseSystem::at(int i, int j) {
  if (i < 1 || i > n_ || j < 1 || j > n_)
    throw std::out_of_range("SparseSystem: (" + std::to_string(i) + "," + std::to_string(j) + ") outside " +
                            std::to_string(n_));
  if (Entry* e = find(i, j)) return e->v;
  colRows_[static_cast<std::size_t>(j)].push_back(i);
  Row& row = rows_[static_cast<std::size_t>(i)];
  row.push_back({j, 0.0f});
  return row.back().v;
}

float SparseSystem::value(int i, int j) const {
  for (const Entry& e : rows_[static_cast<std::size_t>(i)])
    if (e.col == j) return e.v;
  return 0.0f;
}

// The first largest magnitude of row r among the columns not yet pivoted, as the dense scan in
// column order finds it.
void SparseSystem::rescan(int r) {
  const auto at = static_cast<std::size_t>(r);
  double best = 0.0;
  int col = 0;
  for (const Entry& e : rows_[at]) {
    if (used_[static_cast<std::size_t>(e.col)]) continue;
    const double v = std::fabs(static_cast<double>(e.v));
    if (v > best || (v == best && best > 0.0 && e.col < col)) {
      best = v;
      col = e.col;
    }
  }
  best_[at] = best;
  bestCol_[at] = col;
}

// The winner of a match: the larger key, the first row on a tie, as the dense search in row order
// with a strict comparison finds it. Pivoted rows and empty leaves have keys below every unused
// row's.
int SparseSystem::winner(int x, int y) const {
  const double kx = key_[static_cast<std::size_t>(x)], ky = key_[static_cast<std::size_t>(y)];
  return kx > ky || (kx == ky && x < y) ? x : y;
}

void SparseSystem::updateLeaf(int r) {
  const auto at = static_cast<std::size_t>(r);
  key_[at] = used_[at] ? -1.0 : best_[at];
  std::size_t node = static_cast<std::size_t>(leaves_ + r - 1);
  while (node > 1) {
    node /= 2;
    const int w = winner(tree_[2 * node], tree_[2 * node + 1]);
    // Another row still winning here wins everywhere above as before.
    if (w == tree_[node] && w != r) break;
    tree_[node] = w;
  }
}

int SparseSystem::solve() {
  const int n = n_;
  const std::size_t size = static_cast<std::size_t>(n) + 1;
  used_.assign(size, 0);
  best_.assign(size, 0.0);
  bestCol_.assign(size, 0);
  for (int r = 1; r <= n; ++r) rescan(r);
  leaves_ = 1;
  while (leaves_ < n) leaves_ *= 2;
  key_.assign(size, 0.0);
  key_[0] = -std::numeric_limits<double>::infinity();  // the empty leaves
  for (int r = 1; r <= n; ++r) key_[static_cast<std::size_t>(r)] = best_[static_cast<std::size_t>(r)];
  tree_.assign(2 * static_cast<std::size_t>(leaves_), 0);
  for (int r = 1; r <= n; ++r) tree_[static_cast<std::size_t>(leaves_ + r - 1)] = r;
  for (std::size_t node = static_cast<std::size_t>(leaves_) - 1; node >= 1; --node)
    tree_[node] = winner(tree_[2 * node], tree_[2 * node + 1]);
  for (int step = 1; step <= n; ++step) {
    const int irow = tree_[1];
    if (irow == 0 || used_[static_cast<std::size_t>(irow)] || !(best_[static_cast<std::size_t>(irow)] > 1e-90))
      return 1;
    const int icol = bestCol_[static_cast<std::size_t>(irow)];
    const auto pc = static_cast<std::size_t>(icol);
    if (irow != icol) {
      // The two rows change places; the column lists follow them, each column once.
      const auto pr = static_cast<std::size_t>(irow);
      auto relabel = [&](int col) {
        for (int& r : colRows_[static_cast<std::size_t>(col)])
          r = r == irow ? icol : r == icol ? irow : r;
      };
      for (const Entry& e : rows_[pr]) relabel(e.col);
      for (const Entry& e : rows_[pc])
        if (!find(irow, e.col)) relabel(e.col);
      std::swap(rows_[pr], rows_[pc]);
      std::swap(b_[pr], b_[pc]);
      std::swap(best_[pr], best_[pc]);
      std::swap(bestCol_[pr], bestCol_[pc]);
      updateLeaf(irow);
    }
    used_[pc] = 1;
    updateLeaf(icol);
    // The pivot row: its entry in the pivot column leaves, the rest are divided by the pivot. Every
    // entry left in it lies in a column not yet pivoted, as the dense row does in the columns it
    // computes.
    Row& pivotRow = rows_[pc];
    double pivot = 0.0;
    for (std::size_t k = 0; k < pivotRow.size(); ++k)
      if (pivotRow[k].col == icol) {
        pivot = pivotRow[k].v;
        pivotRow[k] = pivotRow.back();
        pivotRow.pop_back();
        break;
      }
    pivotRow_.clear();
    for (Entry& e : pivotRow) {
      e.v = static_cast<float>(e.v / pivot);
      if (e.v != 0.0f) pivotRow_.push_back(e);
    }
    b_[pc] = static_cast<float>(b_[pc] / pivot);
    const double bp = b_[pc];
    // Every other row with an entry in the pivot column, pivoted or not, as the dense update.
    for (int r : colRows_[pc]) {
      if (r == icol) continue;
      Row& row = rows_[static_cast<std::size_t>(r)];
      double factor = 0.0;
      bool found = false;
      for (std::size_t k = 0; k < row.size(); ++k)
        if (row[k].col == icol) {
          factor = row[k].v;
          row[k] = row.back();
          row.pop_back();
          found = true;
          break;
        }
      if (!found || factor == 0.0) continue;
      float& br = b_[static_cast<std::size_t>(r)];
      br = static_cast<float>(static_cast<double>(br) - bp * factor);
      for (const Entry& p : pivotRow_) {
        float& x = at(r, p.col);
        x = static_cast<float>(static_cast<double>(x) - static_cast<double>(p.v) * factor);
      }
      if (!used_[static_cast<std::size_t>(r)]) {
        rescan(r);
        updateLeaf(r);
      }
    }
    colRows_[pc].clear();
  }
  return 0;
}

void matmpb(const FMatrix& a, const FMatrix& b, FMatrix& c, int n, int k, int m) {
  // A product term with an exact zero factor adds a zero, which leaves a sum that started at +0
  // the same bits, provided the other factor is finite. With every entry of b finite, each sum
  // visits only the nonzero entries of a's row; with every entry of a finite, only those of b's
  // column; always in their order.
  auto allFinite = [](const FMatrix& x, int rows, int cols) {
    for (int j = 1; j <= cols; ++j)
      for (int i = 1; i <= rows; ++i)
        if (!std::isfinite(x(i, j))) return false;
    return true;
  };
  const bool finiteA = allFinite(a, n, k), finiteB = allFinite(b, k, m);
  std::vector<std::vector<int>> rowsOfA(static_cast<std::size_t>(n) + 1), colsOfB(static_cast<std::size_t>(m) + 1);
  std::size_t nonzeroA = 0, nonzeroB = 0;
  for (int i = 1; i <= n; ++i)
    for (int l = 1; l <= k; ++l)
      if (!finiteB || a(i, l) != 0.0f) {
        rowsOfA[static_cast<std::size_t>(i)].push_back(l);
        ++nonzeroA;
      }
  for (int j = 1; j <= m; ++j)
    for (int l = 1; l <= k; ++l)
      if (!finiteA || b(l, j) != 0.0f) {
        colsOfB[static_cast<std::size_t>(j)].push_back(l);
        ++nonzeroB;
      }
  const bool byColumns = finiteA && (!finiteB || nonzeroB * static_cast<std::size_t>(n) < nonzeroA * static_cast<std::size_t>(m));
  std::vector<double> column(static_cast<std::size_t>(n) + 1);
  for (int j = 1; j <= m; ++j) {
    for (int i = 1; i <= n; ++i) {
      const auto& terms = byColumns ? colsOfB[static_cast<std::size_t>(j)] : rowsOfA[static_cast<std::size_t>(i)];
      double sum = 0.0;
      for (int l : terms) sum += static_cast<double>(a(i, l)) * static_cast<double>(b(l, j));
      column[static_cast<std::size_t>(i)] = sum;
    }
    for (int i = 1; i <= n; ++i) c(i, j) = static_cast<float>(column[static_cast<std::size_t>(i)]);
  }
}

void cmtinv(int n, int& flag, FMatrix& re, FMatrix& im) {
  const int dim = std::max(n, 1);
  FMatrix a(dim, dim), bm(dim, dim), ainv(dim, dim);
  copyBlock(re, a, n);
  copyBlock(im, bm, n);
  float det = 0.0f;
  int f = 0;
  copyBlock(a, ainv, n);
  matinv(ainv, n, det, f);
  bool exchanged = false;
  if (f != 0) {
    // With M = A + iB and N = B + iA, M = i * conj(N); invert N instead and transform back.
    std::swap(a, bm);
    exchanged = true;
    copyBlock(a, ainv, n);
    matinv(ainv, n, det, f);
    if (f != 0) {
      flag = 1;
      return;
    }
  }
  // C = A + B A^-1 B
  FMatrix ainvB(dim, dim), c(dim, dim);
  matmpb(ainv, bm, ainvB, n, n, n);
  matmpb(bm, ainvB, c, n, n, n);
  for (int j = 1; j <= n; ++j)
    for (int i = 1; i <= n; ++i) c(i, j) = static_cast<float>(static_cast<double>(c(i, j)) + a(i, j));
  matinv(c, n, det, f);
  if (f != 0) {
    flag = 2;
    return;
  }
  // Inverse = C^-1 - i A^-1 B C^-1
  FMatrix imag(dim, dim);
  matmpb(ainvB, c, imag, n, n, n);
  for (int j = 1; j <= n; ++j)
    for (int i = 1; i <= n; ++i) {
      const float p = c(i, j), q = -imag(i, j);
      if (!exchanged) {
        re(i, j) = p;
        im(i, j) = q;
      } else {
        // M^-1 = -i conj(N^-1): with N^-1 = P + iQ that is -Q - iP.
        re(i, j) = -q;
        im(i, j) = -p;
      }
    }
  flag = 0;
}

}  // namespace kelvra
