#pragma once
// The engine's linear algebra: Gauss-Jordan inversion with full pivoting, the complex inverse
// built from real inverses, and the product. Matrices are single precision, 1-based, stored by
// columns with a fixed leading dimension (150 by default, the zone limit); a routine works on the
// leading n x n block. Intermediate arithmetic is double precision.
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
  std::size_t index(int i, int j) const;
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

// Replaces the complex n x n matrix re + i*im by its inverse. flag 0 on success, 1 when neither
// the real nor (after exchanging the parts) the imaginary part could be inverted, 2 when the
// second inversion failed; the matrix is left as it was on failure.
void cmtinv(int n, int& flag, FMatrix& re, FMatrix& im);

// c = a * b for a n x k and b k x m, one result column at a time, so c may be b itself.
void matmpb(const FMatrix& a, const FMatrix& b, FMatrix& c, int n, int k, int m);

}  // namespace kelvra
