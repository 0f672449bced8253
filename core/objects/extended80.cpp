/*
 * Converts between double and the ten-byte extended form purely with integer arithmetic on the bit
 * patterns. Encoding widens the exponent and fraction and so loses nothing, while decoding has to
 * round 64 mantissa bits down to the 53 or fewer a double can hold. Both directions treat the
 * all-ones exponent, zero and subnormals as separate cases before or after the normal path. The
 * functions keep no state and raise no errors.
 */
#include "objects/extended80.h"

#include <bit>
#include <cstring>
#include <limits>

namespace zor {

namespace {

constexpr int kExtBias = 16383;
constexpr int kDblBias = 1023;

// m / 2^shift rounded to the nearest integer, ties to even.
std::uint64_t RoundShiftRight(std::uint64_t m, int shift) {
    if (shift <= 0) return m;
    // Beyond 64 the quotient is below one half, so it rounds to zero; at exactly 64 the tie 2^63
    // also goes to zero, the even neighbour. Both cases are settled here because shifting a 64-bit
    // value by 64 or more is undefined.
    if (shift > 64) return 0;
    if (shift == 64) return m > (std::uint64_t{1} << 63) ? 1 : 0;
    const std::uint64_t q = m >> shift;
    const std::uint64_t rem = m & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    if (rem > half || (rem == half && (q & 1))) return q + 1;
    return q;
}

double FromBits(std::uint64_t bits) { return std::bit_cast<double>(bits); }

}  // namespace

Extended80 EncodeExtended(double value) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const int exp = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t frac = bits & ((std::uint64_t{1} << 52) - 1);

    std::uint64_t mantissa = 0;
    int extExp = 0;
    if (exp == 0x7FF) {
        extExp = 0x7FFF;
        mantissa = (std::uint64_t{1} << 63) | (frac << 11);
        if (frac != 0) mantissa |= std::uint64_t{1} << 62;  // a NaN stays a quiet NaN
    } else if (exp != 0) {
        extExp = exp - kDblBias + kExtBias;
        // The 52 fraction bits move up by 11 to sit just below the explicit integer bit 63. For
        // 1.5 the exponent 1023 becomes 16383 and the mantissa 0xC000000000000000.
        mantissa = (std::uint64_t{1} << 63) | (frac << 11);
    } else if (frac != 0) {
        // Subnormal double: normalise, the extended exponent range holds it easily.
        const int lz = std::countl_zero(frac);
        mantissa = frac << lz;
        // The smallest subnormal has frac 1, so lz is 63, the mantissa becomes 2^63 and the
        // exponent -1074 + 16383 = 15309.
        extExp = (1 - kDblBias - 52) + 63 - lz + kExtBias;
    }
    Extended80 out{};
    for (int i = 0; i < 8; ++i) out[static_cast<size_t>(i)] = static_cast<std::uint8_t>(mantissa >> (8 * i));
    const unsigned top = static_cast<unsigned>(extExp) | (negative ? 0x8000u : 0u);
    out[8] = static_cast<std::uint8_t>(top & 0xFF);
    out[9] = static_cast<std::uint8_t>(top >> 8);
    return out;
}

double DecodeExtended(const std::uint8_t* bytes) {
    std::uint64_t mantissa = 0;
    for (int i = 7; i >= 0; --i) mantissa = (mantissa << 8) | bytes[i];
    const unsigned top = static_cast<unsigned>(bytes[8]) | (static_cast<unsigned>(bytes[9]) << 8);
    const bool negative = (top & 0x8000u) != 0;
    const int extExp = static_cast<int>(top & 0x7FFF);
    const std::uint64_t sign = negative ? (std::uint64_t{1} << 63) : 0;

    if (extExp == 0x7FFF) {
        const bool integerBit = (mantissa >> 63) != 0;
        const std::uint64_t fraction = mantissa & ~(std::uint64_t{1} << 63);
        if (integerBit && fraction == 0) return FromBits(sign | (std::uint64_t{0x7FF} << 52));
        // Bit 51 is forced on because the shift drops 11 fraction bits; without it a NaN whose
        // only set bits were low ones would turn into an infinity.
        return FromBits(sign | (std::uint64_t{0x7FF} << 52) | (std::uint64_t{1} << 51) | (fraction >> 11));
    }
    if (mantissa == 0) return FromBits(sign);

    // value = mantissa * 2^(e - bias - 63); denormal extended values use e = 1.
    const int e = extExp == 0 ? 1 : extExp;
    const int lz = std::countl_zero(mantissa);
    // Moving the leading one to bit 63 is paid for by taking lz off the exponent, which gives
    // unnormal and denormal input the same path as normal input.
    mantissa <<= lz;
    int unbiased = e - kExtBias - lz;  // value = 1.f * 2^unbiased with the leading bit at 63

    if (unbiased > kDblBias) return FromBits(sign | (std::uint64_t{0x7FF} << 52));
    if (unbiased >= 1 - kDblBias) {
        std::uint64_t q = RoundShiftRight(mantissa, 11);
        // Rounding 53 one-bits up carries into bit 53, so the value is halved and the exponent
        // raised, which can itself push the result to infinity.
        if (q == (std::uint64_t{1} << 53)) {
            q >>= 1;
            ++unbiased;
            if (unbiased > kDblBias) return FromBits(sign | (std::uint64_t{0x7FF} << 52));
        }
        const std::uint64_t biased = static_cast<std::uint64_t>(unbiased + kDblBias);
        return FromBits(sign | (biased << 52) | (q & ((std::uint64_t{1} << 52) - 1)));
    }
    // Subnormal double: the fraction field counts units of 2^-1074. A result that rounds up to
    // 2^52 units lands exactly on the smallest normal encoding.
    const int shift = 11 + (1 - kDblBias - unbiased);
    // Just below the normal range, at unbiased -1023, the shift is 12, one bit of precision less
    // than normal; each further power of two costs another bit.
    const std::uint64_t q = RoundShiftRight(mantissa, shift);
    return FromBits(sign | q);
}

}  // namespace zor
