#include "hourly/superposition.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace kelvra {

namespace {

#if defined(__x86_64__) || defined(__i386__)
// Eight lanes at a time where the processor has AVX: the same single-precision products and sums
// (never fused), the same smallest magnitude (min passes a NaN over as minps does).
bool wideAvailable() {
  static const bool available = __builtin_cpu_supports("avx2");
  return available;
}

__attribute__((target("avx2"))) float smallestMagnitudeWide(const float* t, int n, float* add, float e, const float* r) {
  const __m256 sign = _mm256_set1_ps(-0.0f);
  __m256 m8 = _mm256_set1_ps(std::numeric_limits<float>::infinity());
  const __m256 e8 = _mm256_set1_ps(e);
  int k = 0;
  for (; k + 8 <= n; k += 8) {
    __m256 v = _mm256_loadu_ps(t + k);
    if (add) {
      v = _mm256_add_ps(v, _mm256_mul_ps(e8, _mm256_loadu_ps(r + k)));
      _mm256_storeu_ps(add + k, v);
    }
    m8 = _mm256_min_ps(_mm256_andnot_ps(sign, v), m8);
  }
  float lanes[8];
  _mm256_storeu_ps(lanes, m8);
  float m = lanes[0];
  for (int i = 1; i < 8; ++i) m = lanes[i] < m ? lanes[i] : m;
  for (; k < n; ++k) {
    if (add) add[k] = t[k] + e * r[k];
    const float v = std::fabs(add ? add[k] : t[k]);
    m = v < m ? v : m;
  }
  return m;
}

__attribute__((target("avx2"))) void addScaledWide(float* t, const float* r, int n, float e) {
  const __m256 e8 = _mm256_set1_ps(e);
  int k = 0;
  for (; k + 8 <= n; k += 8)
    _mm256_storeu_ps(t + k, _mm256_add_ps(_mm256_loadu_ps(t + k), _mm256_mul_ps(e8, _mm256_loadu_ps(r + k))));
  for (; k < n; ++k) t[k] += e * r[k];
}
#else
bool wideAvailable() { return false; }
float smallestMagnitudeWide(const float*, int, float*, float, const float*) { return 0.0f; }
void addScaledWide(float*, const float*, int, float) {}
#endif

void addScaled(float* t, const float* r, int n, float e) {
  if (wideAvailable()) {
    addScaledWide(t, r, n, e);
    return;
  }
  for (int k = 0; k < n; ++k) t[k] += e * r[k];
}

#ifdef __SSE2__
// The smallest magnitude of four lanes at a time (minps passes a NaN over, as the scalar rule does).
float smallestMagnitude(const float* t, int n, float* add = nullptr, float e = 0.0f, const float* r = nullptr) {
  if (wideAvailable()) return smallestMagnitudeWide(t, n, add, e, r);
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
  // In the bits: floor's biased exponent E gives x = E - 126, and 2^(x-26) = 2^(E-152) is a
  // normal float, whose biased exponent is E - 25, from E = 26 on. It is taken once per term of
  // every series in every step, so it is read off the bits; the rare lower floors take frexp.
  const auto biased = static_cast<int>(std::bit_cast<std::uint32_t>(floor) >> 23);
  if (biased >= 26) return std::bit_cast<float>(static_cast<std::uint32_t>(biased - 25) << 23);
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

SeriesFloor measureSeries(const float* t, int n) {
  const float m = seriesFloor(t, n);
  return {m, m, negligibleBelow(m)};
}

void addResponse(float* t, const float* r, int n, float e, float peak, SeriesFloor& f, bool last) {
  // Rounding is monotonic: no product e * r[k] exceeds |e| * peak in magnitude, and no sum falls
  // below the rounded difference of the bound and that in magnitude.
  const float most = std::fabs(e) * peak;
  if (most < f.negligible) return;
  const float lowered = f.floor - most;
  if (last || lowered >= 0.0625f * f.measured) {
    addScaled(t, r, n, e);
    f.floor = lowered;
    f.negligible = negligibleBelow(lowered);
    return;
  }
  // Not a number or infinite terms land here too, and are measured.
  f = {};
  f.floor = f.measured = smallestMagnitude(t, n, t, e, r);
  f.negligible = negligibleBelow(f.floor);
}

void superposeHeatInputs(Rf& rf, std::span<const HeatInput> inputs) {
  const int nk = rf.nk;
  for (int z = 1; z <= rf.nz; ++z) {
    float* t = rf.T(z).data();
    // Nothing known yet: the first term is added and measured in one pass.
    SeriesFloor bound;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
      const HeatInput& in = inputs[i];
      if (in.q == 0.0f) continue;
      const int off = rf.heat(in.zone, z);
      if (off < 0) continue;
      addResponse(t, rf.R(off).data(), nk, in.q, rf.peakOfHeat(in.zone, z), bound, i + 1 == inputs.size());
    }
  }
}

}  // namespace kelvra
