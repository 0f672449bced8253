#pragma once
// Rounding of areas to whole numbers: the element area sums round to the nearest whole number and
// a value exactly halfway to the even neighbour (2.5 gives 2, 3.5 gives 4, 0.5 gives 0), unlike
// RoundToInt, which rounds halves up.
namespace zor {

// RangeError ("Range check error") outside the 32-bit range or for a value that is not a number.
int RoundHalfEven(double X);

}  // namespace zor
