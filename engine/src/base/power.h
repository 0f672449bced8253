#pragma once
// Powers with the exponents of the airflow network's flow laws (square roots and their inverse,
// and one and a half), as std::pow returns them bit for bit, at the cost of a square root.

namespace kelvra {

// std::pow(base, exponent), bit for bit. For the exponents 0.5, -0.5 and 1.5 and a positive base
// of moderate size the candidate from a square root is returned when it is provably the only
// double within the error bound of the library's pow (below 0.54 units in the last place) of the
// exact power, which is so for all but a few per cent of bases; every other case calls std::pow.
double flowPower(double base, double exponent);

}  // namespace kelvra
