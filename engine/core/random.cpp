/*
 * Draws every number from one process-wide state, without locking. Each draw advances it, so a
 * seed repeats its results only with the same order of calls.
 */
#include "engine/core/random.h"

namespace engine {
namespace {
uint64_t g_state = 0x853c49e6748fea9bULL;

// splitmix64: small, fast, well distributed, and identical everywhere.
uint64_t Next() {
    uint64_t z = (g_state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
}  // namespace

void Random::InitState(uint64_t seed) {
    g_state = seed;
}
uint64_t Random::NextBits() {
    return Next();
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened so the span cannot overflow int: Range(-2, 3) has span 5, remainders 0 to 4 and
    // results -2 to 2.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float Random::value() {
    // The top 24 bits are divided by 2^24 - 1, so both 0 and 1 can occur.
    return static_cast<float>((Next() >> 40) / static_cast<double>((1ULL << 24) - 1));
}

float Random::Range(float min, float max) {
    return min + (max - min) * value();
}

}  // namespace engine
