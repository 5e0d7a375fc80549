/*
 * Converts between a count of milliseconds since the Unix epoch and calendar fields. Both
 * directions use UTC, through timegm and gmtime_r, so the machine's time zone plays no part. Each
 * field getter converts the whole time anew through Fields.
 */
#include "base/date_time.hpp"

#include <fmt/core.h>

#include <cmath>
#include <ctime>

namespace dizava {
namespace {

std::tm Fields(DateTime time) {
    const std::time_t seconds = time.UnixSeconds();
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    return fields;
}

}  // namespace

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second) {
    // std::tm counts months from 0 and years from 1900.
    std::tm fields{.tm_sec = second,
                   .tm_min = minute,
                   .tm_hour = hour,
                   .tm_mday = day,
                   .tm_mon = month - 1,
                   .tm_year = year - 1900};
    return FromUnixSeconds(timegm(&fields));
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    DateTime time;
    time.milliseconds_ = milliseconds;
    return time;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // strptime needs a terminated string, which a view does not promise.
    const std::string terminated(text);
    std::tm fields{};
    const char* end = strptime(terminated.c_str(), "%Y-%m-%dT%H:%M:%S", &fields);
    if (!end) return std::nullopt;
    std::string_view rest = end;
    // ".250Z" leaves "Z". If nothing follows the digits, the search gives npos, the cut is limited
    // to the length, and the empty rest is refused below.
    if (rest.starts_with('.'))
        rest.remove_prefix(std::min(rest.find_first_not_of(".0123456789"), rest.size()));
    if (rest != "Z") return std::nullopt;
    return FromUnixSeconds(timegm(&fields));
}

int64_t DateTime::UnixSeconds() const {
    // Rounds down, where division alone rounds toward zero: -1500 gives -1 - 1 = -2, while -2000
    // stays -2.
    return milliseconds_ / 1000 - (milliseconds_ % 1000 < 0 ? 1 : 0);
}

int DateTime::Year() const {
    return Fields(*this).tm_year + 1900;
}

int DateTime::Month() const {
    return Fields(*this).tm_mon + 1;
}

int DateTime::Day() const {
    return Fields(*this).tm_mday;
}

int DateTime::Hour() const {
    return Fields(*this).tm_hour;
}

int DateTime::Minute() const {
    return Fields(*this).tm_min;
}

int DateTime::Second() const {
    return Fields(*this).tm_sec;
}

int DateTime::DayOfYear() const {
    return Fields(*this).tm_yday + 1;
}

Weekday DateTime::DayOfWeek() const {
    // tm_wday is 0 on Sunday, as in Weekday, whose order must stay.
    return static_cast<Weekday>(Fields(*this).tm_wday);
}

std::string DateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", Year(), Month(), Day(), Hour(), Minute(),
                       Second());
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Rounded to the nearest millisecond, so adding 0.0004 changes nothing.
    return FromUnixMilliseconds(milliseconds_ + std::llround(seconds * 1000));
}

}  // namespace dizava
