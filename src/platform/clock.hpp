#pragma once

#include "base/date_time.hpp"

namespace dizava {

/// The device's clocks. Safe to read on any thread.
class Clock {
public:
    virtual ~Clock() = default;

    virtual DateTime UtcNow() const = 0;
    virtual DateTime LocalNow() const = 0;
    /// Seconds since the program started; never goes back, and runs on while the game is paused.
    virtual double SecondsSinceStart() const = 0;
};

}  // namespace dizava
