#pragma once
/// Rounding to the nearest integer with halves going to the even neighbour (2.5 -> 2,
/// 3.5 -> 4), as the score count-up shows its numbers; independent of the FPU's mode.

#include <cmath>

inline double RoundHalfEven(double value) {
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction > 0.5) return below + 1;
    if (fraction < 0.5) return below;
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}
