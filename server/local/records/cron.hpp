#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string_view>

namespace dizava::server {

/// A schedule in UTC: minute, hour, day of the month, month and day of the week (Sunday is 0), each a list of
/// "*", "n" or "a-b" with an optional "/step". Times are Unix seconds. A bad or empty schedule is a Refusal.
class Cron {
public:
    explicit Cron(std::string_view expression);

    int64_t After(int64_t time) const { return Search(time / 60 + 1, 1); }
    int64_t AtOrBefore(int64_t time) const { return Search(time / 60, -1); }

private:
    int64_t Search(int64_t minute, int direction) const;
    bool RunsOn(int64_t day) const;

    std::array<std::bitset<60>, 5> fields_;
    /// When both kinds of day are named, either will do.
    bool eitherDay_ = false;
};

}  // namespace dizava::server
