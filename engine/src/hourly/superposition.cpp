#include "superposition.h"

#include <cmath>
#include <limits>

namespace kelvra {

float seriesFloor(const float* t, int n) {
  float m = std::numeric_limits<float>::infinity();
  for (int k = 0; k < n; ++k) {
    const float v = std::fabs(t[k]);
    m = v < m ? v : m;
  }
  return m;
}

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
  float m = std::numeric_limits<float>::infinity();
  for (int k = 0; k < n; ++k) {
    t[k] += e * r[k];
    const float v = std::fabs(t[k]);
    m = v < m ? v : m;
  }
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
      addResponse(t, rf.R(off).data(), nk, in.q, rf.peak(off), floor, negligible);
    }
  }
}

}  // namespace kelvra
