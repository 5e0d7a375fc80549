#include "platform/desktop/system_clock.hpp"

#include <ctime>

namespace dizava {
namespace {

double Read(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace

// The boot clock runs on while the machine sleeps, so countdowns are right when it wakes.
SystemClock::SystemClock() : start_(Read(CLOCK_BOOTTIME)) {}

double SystemClock::SecondsSinceStart() const {
    return Read(CLOCK_BOOTTIME) - start_;
}

DateTime SystemClock::UtcNow() const {
    return DateTime::FromUnixMilliseconds(static_cast<int64_t>(Read(CLOCK_REALTIME) * 1000));
}

DateTime SystemClock::LocalNow() const {
    const DateTime now = UtcNow();
    const std::time_t seconds = now.UnixSeconds();
    std::tm local{};
    localtime_r(&seconds, &local);
    return now.AddSeconds(static_cast<double>(local.tm_gmtoff));
}

}  // namespace dizava
