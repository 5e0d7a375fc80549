/*
 * Derives the date from a base date plus the virtual seconds passed since that date was set.
 */
#include "platform/standin/virtual_clock.hpp"

namespace dizava {

DateTime VirtualClock::UtcNow() const {
    const std::lock_guard lock(mutex_);
    return start_.AddSeconds(seconds_ - secondsAtStart_);
}

DateTime VirtualClock::LocalNow() const {
    return UtcNow().AddSeconds(3 * 3600);
}

double VirtualClock::SecondsSinceStart() const {
    const std::lock_guard lock(mutex_);
    return seconds_;
}

void VirtualClock::Advance(double seconds) {
    const std::lock_guard lock(mutex_);
    seconds_ += seconds;
}

void VirtualClock::SetUtcNow(DateTime now) {
    const std::lock_guard lock(mutex_);
    start_ = now;
    // If the date is set at 50 seconds, Advance(10) moves it on by 10 while SecondsSinceStart
    // gives 60.
    secondsAtStart_ = seconds_;
}

}  // namespace dizava
