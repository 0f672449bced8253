#pragma once
// Frequency response of the ground under a slab-on-ground floor: a semi-infinite ground term plus
// an edge term from the slab's area, perimeter and wall thickness, reduced for edge insulation.
#include <complex>

#include "state.h"

namespace kelvra {

using cdouble = std::complex<double>;

// The edge-term special function.
cdouble lz(cdouble z);

// Self term g1 (negative admittance seen from the underside of the floor) and transfer term g2
// at the angular frequency omega, from the ground data of card 1 15.
void groundmodel(const Gground& ground, float omega, cdouble& g1, cdouble& g2);

}  // namespace kelvra
