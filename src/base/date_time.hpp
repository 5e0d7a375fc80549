#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dizava {

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A date and time without a zone, to the millisecond. The default is the minimum date, 1 January of year 1,
/// which stands for "not known yet".
class DateTime {
public:
    DateTime() = default;
    /// Fields beyond their range carry over, so month 13 is January of the next year.
    static DateTime From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromUnixMilliseconds(int64_t milliseconds);
    static DateTime FromUnixSeconds(int64_t seconds) { return FromUnixMilliseconds(seconds * 1000); }
    /// Reads "2026-03-05T12:00:00Z"; a fraction of a second is dropped.
    static std::optional<DateTime> Parse(std::string_view text);

    bool IsKnown() const { return *this != DateTime(); }
    int64_t UnixMilliseconds() const { return milliseconds_; }
    int64_t UnixSeconds() const;
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int DayOfYear() const;
    Weekday DayOfWeek() const;
    /// Midnight at the start of this day.
    DateTime Date() const { return From(Year(), Month(), Day()); }
    /// "2026-03-05T12:00:00Z".
    std::string ToString() const;

    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(int days) const { return AddSeconds(days * 86400.0); }
    /// The difference in seconds.
    double operator-(DateTime earlier) const {
        return static_cast<double>(milliseconds_ - earlier.milliseconds_) / 1000;
    }
    auto operator<=>(const DateTime&) const = default;

private:
    int64_t milliseconds_ = -62'135'596'800'000;
};

}  // namespace dizava
