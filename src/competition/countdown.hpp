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
/// "2 gün 03:04:05", and like FormatHours on the last day.
std::string FormatDaysAndHours(double seconds);

}  // namespace dizava
