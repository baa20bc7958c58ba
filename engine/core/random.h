#pragma once
/// The engine's seeded uniform random source. Its own generator and mappings, so a seed gives
/// the same numbers on every compiler and standard library.

#include <cstdint>

namespace engine {

class Random {
  public:
    static void InitState(uint64_t seed);
    /// Integer in [min, maxExclusive); min when the range is empty.
    static int Range(int min, int maxExclusive);
    /// Float in [min, max].
    static float Range(float min, float max);
    /// Float in [0, 1].
    static float value();
    static uint64_t NextBits();
};

}  // namespace engine
