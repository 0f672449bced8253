#include "superposition.h"

#include <cmath>
#include <limits>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace kelvra {

namespace {

#ifdef __SSE2__
// The smallest magnitude of four lanes at a time (minps passes a NaN over, as the scalar rule does).
float smallestMagnitude(const float* t, int n, float* add = nullptr, float e = 0.0f, const float* r = nullptr) {
  const __m128 sign = _mm_set1_ps(-0.0f);
  __m128 m4 = _mm_set1_ps(std::numeric_limits<float>::infinity());
  const __m128 e4 = _mm_set1_ps(e);
  int k = 0;
  for (; k + 4 <= n; k += 4) {
    __m128 v = _mm_loadu_ps(t + k);
    if (add) {
      // The same single-precision product and sum as the scalar t[k] += e * r[k].
      v = _mm_add_ps(v, _mm_mul_ps(e4, _mm_loadu_ps(r + k)));
      _mm_storeu_ps(add + k, v);
    }
    m4 = _mm_min_ps(_mm_andnot_ps(sign, v), m4);
  }
  float lanes[4];
  _mm_storeu_ps(lanes, m4);
  float m = lanes[0];
  for (int i = 1; i < 4; ++i) m = lanes[i] < m ? lanes[i] : m;
  for (; k < n; ++k) {
    if (add) add[k] = t[k] + e * r[k];
    const float v = std::fabs(add ? add[k] : t[k]);
    m = v < m ? v : m;
  }
  return m;
}
#else
float smallestMagnitude(const float* t, int n, float* add = nullptr, float e = 0.0f, const float* r = nullptr) {
  float m = std::numeric_limits<float>::infinity();
  for (int k = 0; k < n; ++k) {
    if (add) add[k] = t[k] + e * r[k];
    const float v = std::fabs(add ? add[k] : t[k]);
    m = v < m ? v : m;
  }
  return m;
}
#endif

}  // namespace

float seriesFloor(const float* t, int n) { return smallestMagnitude(t, n); }

float negligibleBelow(float floor) {
  if (!(floor >= std::numeric_limits<float>::min()) || std::isinf(floor)) return 0.0f;
  // floor = f * 2^x with f in [0.5, 1): every value at least floor in magnitude lies in a binade
  // of at least 2^(x-1), whose floats are 2^(x-24) apart, and the gap below its lowest value is
  // half that. Anything smaller than half the smaller gap rounds back in either direction.
  int x = 0;
  std::frexp(floor, &x);
  return std::ldexp(1.0f, x - 26);
}

float responsePeak(const float* r, int n) {
  float m = 0.0f;
  for (int k = 0; k < n; ++k) {
    if (std::isnan(r[k])) return std::numeric_limits<float>::infinity();
    const float v = std::fabs(r[k]);
    m = v > m ? v : m;
  }
  return m;
}

void addResponse(float* t, const float* r, int n, float e, float peak, float& floor, float& negligible) {
  // Rounding is monotonic: no product e * r[k] exceeds |e| * peak in magnitude.
  if (std::fabs(e) * peak < negligible) return;
  const float m = smallestMagnitude(t, n, t, e, r);
  floor = m;
  negligible = negligibleBelow(m);
}

void superposeHeatInputs(Rf& rf, std::span<const HeatInput> inputs) {
  const int nk = rf.nk;
  for (int z = 1; z <= rf.nz; ++z) {
    float* t = rf.T(z).data();
    float floor = 0.0f, negligible = 0.0f;
    bool measured = false;
    for (const HeatInput& in : inputs) {
      if (in.q == 0.0f) continue;
      const int off = rf.heat(in.zone, z);
      if (off < 0) continue;
      if (!measured) {
        floor = seriesFloor(t, nk);
        negligible = negligibleBelow(floor);
        measured = true;
      }
      addResponse(t, rf.R(off).data(), nk, in.q, rf.peakOfHeat(in.zone, z), floor, negligible);
    }
  }
}

}  // namespace kelvra
