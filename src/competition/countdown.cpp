/*
 * Converts server dates to the running clock and words the time left; the conversion rests on how
 * far the date lies from the server's present time.
 */
#include "competition/countdown.hpp"

#include <cmath>

#include "online/timer_controller.hpp"

namespace dizava {

DateTime ServerNow() {
    return Clocks().NakamaDate.IsKnown() ? Clocks().GetDateTimeByNakama() : Clocks().GetDateTimeByDevice();
}

double RealTimeAt(DateTime serverDate) {
    return RealTime() + (serverDate - ServerNow());
}

std::string FormatHours(double seconds) {
    const auto whole = static_cast<int64_t>(std::max(seconds, 0.0));
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

void RequestFrameForCountdown(double end) {
    // With `end` at 100 and the clock at 97.4, `shown` is 2, so the frame is due at 98, when
    // exactly two seconds are left.
    const double shown = std::floor(std::max(end - RealTime(), 0.0));
    Engine::Current().RequestFrame(Due::AtRealTime(end - shown));
}

std::string FormatDaysAndHours(double seconds) {
    constexpr double day = 86400;
    const auto days = static_cast<int>(seconds / day);
    return days < 1 ? FormatHours(seconds)
                    : fmt::format("{} gün {}", days, FormatHours(seconds - days * day));
}

}  // namespace dizava
