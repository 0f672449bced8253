#pragma once
// The engine's linear algebra: Gauss-Jordan inversion with full pivoting, the complex inverse
// built from real inverses, and the product. Matrices are single precision, 1-based, stored by
// columns with a fixed leading dimension (150 by default, the zone limit); a routine works on the
// leading n x n block. Intermediate arithmetic is double precision.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "enginelimits.h"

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
  int size() const { return n_; }
  std::size_t bytes() const {
    return steps_.size() * sizeof(Step) + rows_.size() * sizeof(int) + factors_.size() * sizeof(double);
  }

 private:
  friend void recordStep(Elimination&, int, int, double);
  friend void recordFactor(Elimination&, int, double);
  struct Step {
    int irow, icol;
    double pivot;
    int first, last;  // [first, last) of the row updates
  };
  int n_ = 0, flag_ = 0;
  std::vector<Step> steps_;
  std::vector<int> rows_;
  std::vector<double> factors_;
};

// The eliminations of the matrices met so far, found again by their bits: a system whose matrix
// recurs (a building whose air exchange depends only on the wind speed meets the same few hundred
// matrices all year) is solved by replaying the first elimination. Bounded in memory: when full it
// starts again empty.
class EliminationCache {
 public:
  explicit EliminationCache(std::size_t budgetBytes = std::size_t{64} << 20) : budget_(budgetBytes) {}
  // The elimination of the leading n x n block of a, recorded from a copy or found; a is unchanged.
  const Elimination& of(const FMatrix& a, int n);
  std::size_t size() const { return count_; }

 private:
  struct Known {
    std::vector<float> matrix;
    Elimination elimination;
  };
  std::size_t budget_, used_ = 0, count_ = 0;
  std::unordered_map<std::uint64_t, std::vector<Known>> known_;
  FMatrix work_{1, 1};
};

// A square system assembled entry by entry, for systems with few entries per row (the airflow
// network: each zone is joined to a few others). solve() gives the solution of matsolve on the
// same matrix and right-hand side bit for bit, and the same singular flag, at a cost that follows
// the entries rather than n squared: the pivots are found in a tournament over the rows, and each
// pivot reaches only the rows that hold an entry in its column.
class SparseSystem {
 public:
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
