#pragma once

#include <algorithm>
#include <limits>

namespace dizava {

/// When a part of the game needs its next frame, as a moment of game time or of the device's clock, whichever
/// comes first. Input and answers from other threads bring a frame earlier.
struct Due {
    static constexpr double never = std::numeric_limits<double>::infinity();

    double gameTime = never;
    double realTime = never;

    /// The very next frame.
    static constexpr Due Now() { return {.gameTime = -never}; }
    /// Only after something else has happened.
    static constexpr Due Never() { return {}; }
    static constexpr Due AtGameTime(double time) { return {.gameTime = time}; }
    static constexpr Due AtRealTime(double time) { return {.realTime = time}; }

    /// The earlier of the two.
    constexpr Due& operator|=(const Due& other) {
        gameTime = std::min(gameTime, other.gameTime);
        realTime = std::min(realTime, other.realTime);
        return *this;
    }
    constexpr bool operator==(const Due&) const = default;
};

}  // namespace dizava
