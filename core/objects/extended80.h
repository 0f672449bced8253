#pragma once
// The 10-byte x87 extended real of the object streams, encoded and decoded in software so that the
// bytes do not depend on the compiler's long double. Little-endian: 8 bytes of mantissa with an
// explicit integer bit, then 2 bytes of sign and 15-bit exponent (bias 16383).
#include <array>
#include <cstdint>

namespace zor {

using Extended80 = std::array<std::uint8_t, 10>;

// Every double (zeros, subnormals, infinities, NaN) has an exact extended form.
Extended80 EncodeExtended(double value);

// The nearest double (ties to even); magnitudes beyond double range give infinity, tiny ones
// subnormals or zero. Unnormal encodings are taken at their numeric value; an all-ones exponent
// with any fraction bit set, or without the integer bit, reads as NaN.
double DecodeExtended(const std::uint8_t* bytes);
inline double DecodeExtended(const Extended80& bytes) { return DecodeExtended(bytes.data()); }

}  // namespace zor
