#pragma once
// Float to integer conversion as the game's numbers expect it: to the nearest integer, a half to the
// even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), in the current rounding mode, which we never change.
//
// A value outside the int range saturates at its bound and NaN gives 0, so a conversion is always
// defined (a plain cast of such a value is undefined behaviour).
//
// Integer division and remainder need no helper: C++'s / and % already truncate towards zero and
// keep the dividend's sign in the remainder (-7 / 2 == -3, -7 % 2 == -1).

#include <cmath>
#include <limits>

namespace engine {

namespace detail {
template <class F>
int SaturatedInt(F rounded) {
    if (std::isnan(rounded)) return 0;
    // Both bounds are exact in float and double: -2^31 and 2^31.
    constexpr F kLow = static_cast<F>(std::numeric_limits<int>::min());
    constexpr F kHigh = -kLow;
    if (rounded < kLow) return std::numeric_limits<int>::min();
    if (rounded >= kHigh) return std::numeric_limits<int>::max();
    return static_cast<int>(rounded);
}
}  // namespace detail

inline int RoundToInt(float value) { return detail::SaturatedInt(std::nearbyint(value)); }
inline int RoundToInt(double value) { return detail::SaturatedInt(std::nearbyint(value)); }

}  // namespace engine
