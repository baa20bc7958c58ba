#pragma once
/// Remote values arrive as doubles; the game's switches are 32-bit integers.

#include <cmath>
#include <cstdint>
#include <limits>

namespace services {

/// Truncates toward zero (2.9 gives 2, -2.9 gives -2). Values beyond the 32-bit range give
/// the nearest limit and NaN gives 0, where a plain cast would be undefined.
inline int32_t TruncateToInt32(double value) {
    if (std::isnan(value)) return 0;
    constexpr double kMin = std::numeric_limits<int32_t>::min();
    constexpr double kMax = std::numeric_limits<int32_t>::max();
    if (value <= kMin) return std::numeric_limits<int32_t>::min();
    if (value >= kMax) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::trunc(value));
}

}  // namespace services
