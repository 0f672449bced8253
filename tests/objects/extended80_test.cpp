#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "objects/extended80.h"

using zor::DecodeExtended;
using zor::EncodeExtended;
using zor::Extended80;

namespace {

Extended80 Ext(std::uint64_t mantissa, std::uint16_t signExp) {
    Extended80 e{};
    for (int i = 0; i < 8; ++i) e[static_cast<size_t>(i)] = static_cast<std::uint8_t>(mantissa >> (8 * i));
    e[8] = static_cast<std::uint8_t>(signExp & 0xFF);
    e[9] = static_cast<std::uint8_t>(signExp >> 8);
    return e;
}

}  // namespace

TEST(Extended80, KnownEncodings) {
    struct Case {
        double value;
        Extended80 bytes;
    };
    const double minSub = std::numeric_limits<double>::denorm_min();
    const Case cases[] = {
        {0.0, Ext(0, 0)},
        {-0.0, Ext(0, 0x8000)},
        {1.0, Ext(0x8000000000000000ull, 0x3FFF)},
        {2.5, {0, 0, 0, 0, 0, 0, 0, 0xA0, 0x00, 0x40}},
        {-2.5, Ext(0xA000000000000000ull, 0xC000)},
        {static_cast<double>(0.1f), Ext(0xCCCCCD0000000000ull, 0x3FFB)},
        {0.1, Ext(0xCCCCCCCCCCCCD000ull, 0x3FFB)},
        {minSub, Ext(0x8000000000000000ull, 0x3FFF - 1074)},
        {std::numeric_limits<double>::max(), Ext(0xFFFFFFFFFFFFF800ull, 0x3FFF + 1023)},
        {std::numeric_limits<double>::infinity(), Ext(0x8000000000000000ull, 0x7FFF)},
        {-std::numeric_limits<double>::infinity(), Ext(0x8000000000000000ull, 0xFFFF)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeExtended(c.value), c.bytes) << c.value;
        const double back = DecodeExtended(c.bytes);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(c.value)) << c.value;
    }
    EXPECT_TRUE(std::isnan(DecodeExtended(EncodeExtended(std::nan("")))));
}

TEST(Extended80, EveryDoubleRoundTripsExactly) {
    std::mt19937_64 rng(20240611);
    for (int i = 0; i < 200000; ++i) {
        const std::uint64_t bits = rng();
        const double v = std::bit_cast<double>(bits);
        const double back = DecodeExtended(EncodeExtended(v));
        if (std::isnan(v)) {
            EXPECT_TRUE(std::isnan(back));
            continue;
        }
        ASSERT_EQ(std::bit_cast<std::uint64_t>(back), bits);
    }
}

TEST(Extended80, DecodingRoundsToNearestEven) {
    // 1 + 2^-53 is a tie between 1 and the next double: to even gives 1.
    EXPECT_EQ(DecodeExtended(Ext(0x8000000000000400ull, 0x3FFF)), 1.0);
    // Just above the tie rounds up.
    EXPECT_EQ(DecodeExtended(Ext(0x8000000000000401ull, 0x3FFF)), std::nextafter(1.0, 2.0));
    // Tie with odd lower neighbour rounds up to even.
    EXPECT_EQ(DecodeExtended(Ext(0x8000000000000C00ull, 0x3FFF)), 1.0 + 2 * std::ldexp(1.0, -52));
    // All ones rounds up into the next power of two.
    EXPECT_EQ(DecodeExtended(Ext(0xFFFFFFFFFFFFFFFFull, 0x3FFF)), 2.0);
    // Beyond double range: infinity; far below: zero with its sign; half the smallest subnormal
    // ties to zero, a little more gives the smallest subnormal.
    EXPECT_EQ(DecodeExtended(Ext(0x8000000000000000ull, 0x3FFF + 1024)), std::numeric_limits<double>::infinity());
    EXPECT_EQ(std::bit_cast<std::uint64_t>(DecodeExtended(Ext(0x8000000000000000ull, 0x8001))), 0x8000000000000000ull);
    EXPECT_EQ(DecodeExtended(Ext(0x8000000000000000ull, 0x3FFF - 1075)), 0.0);
    EXPECT_EQ(DecodeExtended(Ext(0x8000000000000001ull, 0x3FFF - 1075)), std::numeric_limits<double>::denorm_min());
    // An unnormal (integer bit clear) is taken at its value: 0.5 * 2^1 = 1.
    EXPECT_EQ(DecodeExtended(Ext(0x4000000000000000ull, 0x3FFF + 1)), 1.0);
    // Exponent all ones without the integer bit reads as NaN.
    EXPECT_TRUE(std::isnan(DecodeExtended(Ext(0, 0x7FFF))));
}
