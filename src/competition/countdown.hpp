#pragma once

#include <string>

#include "base/date_time.hpp"

namespace dizava {

/// The server's time; the device's until that has been fetched.
DateTime ServerNow();

/// The moment at which the server's clock reaches a date, on the clock of RealTime().
double RealTimeAt(DateTime serverDate);

/// "51:04:05".
std::string FormatHours(double seconds);
/// Asks for the frame in which a counter of the seconds left until `end`, on the clock of RealTime(), shows
/// its next value; once it has run out, for the next frame.
void RequestFrameForCountdown(double end);
/// "2 gün 03:04:05", and like FormatHours on the last day.
std::string FormatDaysAndHours(double seconds);

}  // namespace dizava
