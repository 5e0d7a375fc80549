#pragma once

#include <mutex>

#include "platform/clock.hpp"

namespace dizava {

/// A clock that moves only when told to. Its local time is Turkey's.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(DateTime start) : start_(start) {}

    DateTime UtcNow() const override;
    DateTime LocalNow() const override;
    double SecondsSinceStart() const override;

    void Advance(double seconds);
    /// Sets the date as a player would; the seconds since the start are unaffected.
    void SetUtcNow(DateTime now);

private:
    mutable std::mutex mutex_;
    DateTime start_;
    double secondsAtStart_ = 0;
    double seconds_ = 0;
};

}  // namespace dizava
