#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace dizava {

/// A small generator that gives the same numbers for a seed on every machine. Not for secrets.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}

    uint64_t Next();
    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max);
    bool Chance(float probability) { return Range(0.f, 1.f) < probability; }

    /// `items` must not be empty.
    template <class Items>
    auto& Pick(Items& items) {
        return items[Range(0, static_cast<int>(std::size(items)))];
    }

    template <class Items>
    void Shuffle(Items& items) {
        for (int i = static_cast<int>(std::size(items)); i > 1; --i)
            std::swap(items[i - 1], items[Range(0, i)]);
    }

private:
    uint64_t state_;
};

}  // namespace dizava
