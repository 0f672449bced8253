#pragma once
// Arrays indexed as the engine's tables are: from a lower bound (usually 1) to an upper bound,
// inclusive. Two- and three-dimensional arrays are stored with the first index varying fastest.
// In checked builds every index is tested; an index outside the bounds is a bug of the engine
// (card values are tested where they are read), so it throws std::out_of_range.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace kelvra {

namespace detail {
[[noreturn]] inline void indexFault(const char* what, long index, long lo, long hi) {
  throw std::out_of_range(std::string(what) + ": index " + std::to_string(index) + " outside " +
                          std::to_string(lo) + ".." + std::to_string(hi));
}
}  // namespace detail

// A run of contiguous values seen 1-based: v[k] is the k-th value, k = 1..n. It keeps the first
// value's address, since forming the address one before it is undefined even unread; checked
// builds test k.
template <class T>
class OneBasedView {
 public:
  OneBasedView(T* first, int n) : first_(first), n_(n) {}
  T& operator[](int k) const {
#ifdef KELVRA_CHECKED_ARRAYS
    if (k < 1 || k > n_) detail::indexFault("OneBasedView", k, 1, n_);
#endif
    return first_[k - 1];
  }
  int size() const { return n_; }
  // The first value, for the loops that run over the whole run 0-based.
  T* data() const { return first_; }

 private:
  T* first_;
  int n_;
};

template <class T>
class Vec1 {
 public:
  Vec1() = default;
  Vec1(int lo, int hi, const T& init = T{}) { resize(lo, hi, init); }
  void resize(int lo, int hi, const T& init = T{}) {
    lo_ = lo;
    hi_ = hi;
    data_.assign(hi >= lo ? static_cast<std::size_t>(hi - lo + 1) : 0, init);
  }
  void fill(const T& v) { data_.assign(data_.size(), v); }
  T& operator()(int i) { return data_[offset(i)]; }
  const T& operator()(int i) const { return data_[offset(i)]; }
  int lo() const { return lo_; }
  int hi() const { return hi_; }
  bool contains(int i) const { return i >= lo_ && i <= hi_; }
  std::size_t size() const { return data_.size(); }
  T* data() { return data_.data(); }
  const T* data() const { return data_.data(); }

 private:
  std::size_t offset(int i) const {
#ifdef KELVRA_CHECKED_ARRAYS
    if (i < lo_ || i > hi_) detail::indexFault("Vec1", i, lo_, hi_);
#endif
    return static_cast<std::size_t>(i - lo_);
  }
  std::vector<T> data_;
  int lo_ = 1;
  int hi_ = 0;
};

template <class T>
class Vec2 {
 public:
  Vec2() = default;
  Vec2(int lo1, int hi1, int lo2, int hi2, const T& init = T{}) { resize(lo1, hi1, lo2, hi2, init); }
  void resize(int lo1, int hi1, int lo2, int hi2, const T& init = T{}) {
    lo1_ = lo1; hi1_ = hi1; lo2_ = lo2; hi2_ = hi2;
    n1_ = hi1 >= lo1 ? static_cast<std::size_t>(hi1 - lo1 + 1) : 0;
    std::size_t n2 = hi2 >= lo2 ? static_cast<std::size_t>(hi2 - lo2 + 1) : 0;
    data_.assign(n1_ * n2, init);
  }
  void fill(const T& v) { data_.assign(data_.size(), v); }
  T& operator()(int i, int j) { return data_[offset(i, j)]; }
  const T& operator()(int i, int j) const { return data_[offset(i, j)]; }
  int lo1() const { return lo1_; }
  int hi1() const { return hi1_; }
  int lo2() const { return lo2_; }
  int hi2() const { return hi2_; }
  std::size_t size() const { return data_.size(); }

 private:
  std::size_t offset(int i, int j) const {
#ifdef KELVRA_CHECKED_ARRAYS
    if (i < lo1_ || i > hi1_) detail::indexFault("Vec2 first", i, lo1_, hi1_);
    if (j < lo2_ || j > hi2_) detail::indexFault("Vec2 second", j, lo2_, hi2_);
#endif
    return static_cast<std::size_t>(i - lo1_) + n1_ * static_cast<std::size_t>(j - lo2_);
  }
  std::vector<T> data_;
  std::size_t n1_ = 0;
  int lo1_ = 1, hi1_ = 0, lo2_ = 1, hi2_ = 0;
};

template <class T>
class Vec3 {
 public:
  Vec3() = default;
  Vec3(int lo1, int hi1, int lo2, int hi2, int lo3, int hi3, const T& init = T{}) {
    resize(lo1, hi1, lo2, hi2, lo3, hi3, init);
  }
  void resize(int lo1, int hi1, int lo2, int hi2, int lo3, int hi3, const T& init = T{}) {
    lo_[0] = lo1; hi_[0] = hi1; lo_[1] = lo2; hi_[1] = hi2; lo_[2] = lo3; hi_[2] = hi3;
    for (int d = 0; d < 3; ++d)
      n_[d] = hi_[d] >= lo_[d] ? static_cast<std::size_t>(hi_[d] - lo_[d] + 1) : 0;
    data_.assign(n_[0] * n_[1] * n_[2], init);
  }
  void fill(const T& v) { data_.assign(data_.size(), v); }
  T& operator()(int i, int j, int k) { return data_[offset(i, j, k)]; }
  const T& operator()(int i, int j, int k) const { return data_[offset(i, j, k)]; }
  std::size_t size() const { return data_.size(); }

 private:
  std::size_t offset(int i, int j, int k) const {
#ifdef KELVRA_CHECKED_ARRAYS
    const int idx[3] = {i, j, k};
    for (int d = 0; d < 3; ++d)
      if (idx[d] < lo_[d] || idx[d] > hi_[d]) detail::indexFault("Vec3", idx[d], lo_[d], hi_[d]);
#endif
    return static_cast<std::size_t>(i - lo_[0]) +
           n_[0] * (static_cast<std::size_t>(j - lo_[1]) + n_[1] * static_cast<std::size_t>(k - lo_[2]));
  }
  std::vector<T> data_;
  std::size_t n_[3] = {0, 0, 0};
  int lo_[3] = {1, 1, 1};
  int hi_[3] = {0, 0, 0};
};

}  // namespace kelvra
