#pragma once
// Superposition of excitations on the zones' temperature series, skipping the terms that cannot
// change a single bit of a series.
//
// A zone responds to every path and to the heat input of every other zone, but the responses of
// zones a few partitions apart are many orders of magnitude below the zone's own, and added to
// temperatures of a few degrees in single precision they round away. Each series carries a lower
// bound of its magnitudes; a term whose largest possible product is below half the smallest gap
// between floats at that bound leaves every value of the series exactly as it was, so it is not
// computed. Every other term is added by the same operations in the same order as before.
#include <span>

#include "state.h"

namespace kelvra {

// The smallest magnitude among the n values of a series (infinities and NaN, which a finite term
// cannot change, are passed over).
float seriesFloor(const float* t, int n);

// The magnitude below which a single-precision product added to any value of at least `floor`
// in magnitude rounds back to that value; 0 (nothing is negligible) when `floor` is zero,
// subnormal or not a number.
float negligibleBelow(float floor);

// The largest magnitude among the values of a response (infinity when one is not a number, so
// that such a response is never skipped).
float responsePeak(const float* r, int n);

// What the skip rule knows of a series: a lower bound of its magnitudes (`floor`), the last
// bound measured exactly, and the magnitude below which a product is negligible at that bound.
struct SeriesFloor {
  float floor = 0.0f, measured = 0.0f, negligible = 0.0f;
};
// The bound of the n values of t, measured.
SeriesFloor measureSeries(const float* t, int n);

// t[k] += e * r[k] for k = 0..n-1 unless that changes nothing (|e| times `peak` below
// `f.negligible`); `f` follows the series when it changes. A term of at most p in magnitude
// lowers the bound by at most p, so the bound is lowered by that much without looking at the
// series, and measured again only once it has fallen to half the last measure: any lower bound
// keeps the rule exact, a lower one merely skips less. A caller with no further term for the
// series passes last: the series is then not measured again, since nothing would use the measure.
void addResponse(float* t, const float* r, int n, float e, float peak, SeriesFloor& f, bool last = false);

struct HeatInput {
  int zone;  // b: the zone whose air receives the heat
  float q;   // W
};

// Adds q x R(k, 450 + b, z) to T(k, z) for every zone z, k = 1..nk, and every input in turn; each
// series receives the inputs in their listed order.
void superposeHeatInputs(Rf& rf, std::span<const HeatInput> inputs);

}  // namespace kelvra
