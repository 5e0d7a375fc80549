/*
 * Steps a 64-bit state and mixes its bits into numbers, on which both ranges draw.
 */
#include "base/random.hpp"

namespace dizava {

// SplitMix64.
uint64_t Random::Next() {
    uint64_t z = state_ += 0x9E3779B97F4A7C15;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto width = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % width));
}

float Random::Range(float min, float max) {
    // The top 24 bits fit a float exactly, so the factor stays below 1.
    return min + (max - min) * (static_cast<float>(Next() >> 40) * 0x1p-24f);
}

}  // namespace dizava
