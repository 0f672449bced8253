#pragma once
// The engine's linear algebra: Gauss-Jordan inversion with full pivoting, the complex inverse
// built from real inverses, and the product. Matrices are single precision, 1-based, stored by
// columns with a fixed leading dimension (150 by default, the zone limit); a routine works on the
// leading n x n block. Intermediate arithmetic is double precision.
#include <cstdint>
#include <memory>
#include <cstddef>
#include <vector>

#include "base/enginelimits.h"

namespace kelvra {

class FMatrix {
 public:
  explicit FMatrix(int rows = limits::kMatrixDim, int cols = limits::kMatrixDim)
      : rows_(rows), cols_(cols), a_(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols), 0.0f) {}
  float& operator()(int i, int j) { return a_[index(i, j)]; }
  float operator()(int i, int j) const { return a_[index(i, j)]; }
  int rows() const { return rows_; }
  int cols() const { return cols_; }
  void fill(float v) { a_.assign(a_.size(), v); }
  // Column j's rows 1..rows() in order.
  const float* column(int j) const { return a_.data() + index(1, j); }

 private:
  std::size_t index(int i, int j) const {
#ifdef KELVRA_CHECKED_ARRAYS
    if (i < 1 || i > rows_ || j < 1 || j > cols_) outOfRange(i, j);
#endif
    return static_cast<std::size_t>(i - 1) + static_cast<std::size_t>(rows_) * static_cast<std::size_t>(j - 1);
  }
  [[noreturn]] void outOfRange(int i, int j) const;
  int rows_, cols_;
  std::vector<float> a_;
};

// Replaces the leading n x n block of a by its inverse and applies the same operations to the
// n x |m| right-hand sides in b (b is untouched when m is 0). det receives the determinant; flag
// is 0, or 1 when a is singular (no remaining pivot above 1e-90 in magnitude; a and b are then
// left partly reduced).
void matinv(FMatrix& a, int n, FMatrix& b, int m, float& det, int& flag);
// The same without right-hand sides.
void matinv(FMatrix& a, int n, float& det, int& flag);
// The right-hand sides of matinv, bit for bit, without building the inverse: b receives the
// solutions and a is left in a state of no use to the caller.
void matsolve(FMatrix& a, int n, FMatrix& b, int m, float& det, int& flag);

// One pivot of a recorded elimination: the exchange of rows irow and icol, the division by the
// pivot, and the row updates [first, last) of the recorded rows and factors.
struct EliminationStep {
  int irow, icol;
  double pivot;
  int first, last;
};

// matsolve for one right-hand side of a system of at most kSmallSystem unknowns held in plain
// arrays (a[row][column], 0-based): b receives matsolve's solution bit for bit, and the same
// flag, without the work rows of the general elimination. a is left of no use to the caller.
inline constexpr int kSmallSystem = 4;
int matsolveSmall(float (&a)[kSmallSystem][kSmallSystem], float (&b)[kSmallSystem], int n);

// The operations that matsolve applies to a right-hand side, recorded while it reduces a matrix:
// replayed on a right-hand side they give matsolve's solution bit for bit, at the cost of the
// recorded products alone. A matrix that comes back unchanged is then solved without eliminating
// it again.
class Elimination {
 public:
  // Reduces the leading n x n block of a (left of no use to the caller) and records it; flag as
  // for matsolve.
  void record(FMatrix& a, int n, int& flag);
  // Solves for the first column of b as matsolve would; the recorded flag.
  int replay(FMatrix& b) const;
  // Room for recording a system of n unknowns without allocating.
  void reserve(int n);
  int size() const { return n_; }
  int flag() const { return flag_; }
  const std::vector<EliminationStep>& steps() const { return steps_; }
  const std::vector<int>& rows() const { return rows_; }
  const std::vector<double>& factors() const { return factors_; }

 private:
  friend void recordStep(Elimination&, int, int, double);
  friend void recordFactor(Elimination&, int, double);
  int n_ = 0, flag_ = 0;
  std::vector<EliminationStep> steps_;
  std::vector<int> rows_;
  std::vector<double> factors_;
};

// Solves systems as matsolve does, bit for bit, keeping the eliminations of the matrices met so
// far, found again by their bits: a system whose matrix recurs (a building whose air exchange
// depends only on the wind speed meets the same few hundred matrices all year) is solved by
// replaying the first elimination. A ventilated house seldom meets a matrix twice, and recording
// costs more than solving, so the cache records only while recent look-ups find what it holds; it
// tries again now and then. Its store is taken once, by reserve(), and when full it starts again
// empty: the solutions allocate nothing.
class EliminationCache {
 public:
  // The store for systems of up to n unknowns: budgetBytes, or when 0 room for 128 dense
  // eliminations of n unknowns within 1 to 32 MiB. Taken once; its pages are touched only as
  // systems are stored.
  void reserve(int n, std::size_t budgetBytes = 0);
  // Solves the leading n x n block of a for the first column of b as matsolve would (b receives
  // the solution); a is unchanged. The flag as for matsolve.
  int solve(const FMatrix& a, int n, FMatrix& b);
  std::size_t size() const { return entries_.size(); }
  std::size_t lookups() const { return lookups_; }
  std::size_t hits() const { return hits_; }
  bool recording() const { return recording_; }

  // The look-ups of one window; a window records when the one before found at least a quarter
  // of its matrices, and every eighth window records in any case.
  static constexpr std::size_t kWindow = 256;

 private:
  struct Entry {
    std::uint64_t hash;
    int n, flag;
    std::size_t at, steps, rows;  // the system's place in the store, its steps and row updates
  };
  bool store(std::uint64_t hash, const FMatrix& a, int n);
  void clear();
  void endWindow();

  int capacityN_ = 0;
  std::size_t maxEntries_ = 0, budget_ = 0, used_ = 0;
  std::unique_ptr<std::byte[]> store_;  // each system's matrix, steps, rows and factors in turn
  std::vector<Entry> entries_;
  std::vector<int> table_;  // open addressing by hash: an entry's index, or -1
  Elimination scratch_;
  FMatrix work_{1, 1};
  std::size_t lookups_ = 0, hits_ = 0, windowLookups_ = 0, windowHits_ = 0, windows_ = 0;
  bool recording_ = true;
};

// A square system assembled entry by entry, for systems with few entries per row (the airflow
// network: each zone is joined to a few others). solve() gives the solution of matsolve on the
// same matrix and right-hand side bit for bit, and the same singular flag, at a cost that follows
// the entries rather than n squared: the pivots are found in a tournament over the rows, and each
// pivot reaches only the rows that hold an entry in its column.
class SparseSystem {
 public:
  // Room for systems of up to n unknowns, so that their assembly and solution allocate nothing.
  void reserve(int n);
  // Empties the system and sizes it to n unknowns; the right-hand side becomes zero.
  void reset(int n);
  int size() const { return n_; }
  // The entry (i, j), created as zero when absent.
  float& at(int i, int j);
  // The entry (i, j), zero when absent.
  float value(int i, int j) const;
  float& rhs(int i) { return b_[static_cast<std::size_t>(i)]; }
  float rhs(int i) const { return b_[static_cast<std::size_t>(i)]; }
  // Replaces the right-hand side by the solution; 0, or 1 when singular (the matrix and the
  // right-hand side are then left partly reduced). The matrix is left of no use to the caller.
  int solve();

 private:
  struct Entry {
    int col;
    float v;
  };
  using Row = std::vector<Entry>;
  Entry* find(int i, int j);
  void rescan(int r);
  int winner(int x, int y) const;
  void updateLeaf(int r);
  int n_ = 0, leaves_ = 1;
  std::vector<Row> rows_;
  std::vector<std::vector<int>> colRows_;  // the rows that hold an entry in each column
  std::vector<float> b_;
  std::vector<double> best_;                // each row's largest magnitude among unused columns
  std::vector<int> bestCol_;
  std::vector<char> used_;                  // columns (and so rows) already pivoted
  std::vector<double> key_;                 // best_ of the unused rows, below any of them for the others
  std::vector<int> tree_;                   // tournament of the rows by key_, the first row winning ties
  std::vector<Entry> pivotRow_;
};

// Replaces the complex n x n matrix re + i*im by its inverse. flag 0 on success, 1 when neither
// the real nor (after exchanging the parts) the imaginary part could be inverted, 2 when the
// second inversion failed; the matrix is left as it was on failure.
void cmtinv(int n, int& flag, FMatrix& re, FMatrix& im);

// c = a * b for a n x k and b k x m, one result column at a time, so c may be b itself.
void matmpb(const FMatrix& a, const FMatrix& b, FMatrix& c, int n, int k, int m);

}  // namespace kelvra
