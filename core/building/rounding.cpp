/*
 * Takes the floor, steps up according to the fraction left over, and range-checks before the cast.
 */
#include "building/rounding.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/errors.h"

namespace zor {

int RoundHalfEven(double X) {
    double r = std::floor(X);
    const double diff = X - r;
    // For -2.5 the floor is -3, which is odd, so the tie steps up to -2.
    if (diff > 0.5 || (diff == 0.5 && std::fmod(r, 2.0) != 0.0)) r += 1.0;
    // Negated so that NaN, which fails both comparisons, throws too.
    if (!(r >= std::numeric_limits<std::int32_t>::min() && r <= std::numeric_limits<std::int32_t>::max()))
        throw RangeError("Range check error");
    return static_cast<int>(r);
}

}  // namespace zor
