/*
 * Turns a cron text into one set of permitted numbers per field, then searches minutes counted
 * from the Unix epoch. Search goes day by day, asks RunsOn about the date, and only then tries
 * that day's hours and minutes.
 */
#include "local/records/cron.hpp"

#include "base/date_time.hpp"
#include "base/text.hpp"
#include "local/calls/refusal.hpp"

namespace dizava::server {
namespace {

enum Field { Minute, Hour, Day, Month, DayOfWeek };
constexpr std::pair<int, int> fieldRanges[] = {{0, 59}, {0, 23}, {1, 31}, {1, 12}, {0, 6}};
constexpr int64_t minutesPerDay = 24 * 60;
constexpr const char* invalid = "expects a valid cron string";

std::bitset<60> ParseField(const std::string& text, int lowest, int highest) {
    std::bitset<60> values;
    for (const std::string& item : Split(text, ',')) {
        const auto stepped = Split(item, '/');
        const auto ends = Split(stepped.front(), '-');
        const bool all = stepped.front() == "*";
        const int step = stepped.size() > 1 ? ParseInt(stepped[1]).value_or(0) : 1;
        const int first = all ? lowest : ParseInt(ends.front()).value_or(-1);
        const int last = all ? highest : ParseInt(ends.back()).value_or(-1);
        Require(lowest <= first && first <= last && last <= highest && step > 0 && step <= highest, invalid);
        for (int value = first; value <= last; value += step) values.set(value);
    }
    return values;
}

}  // namespace

Cron::Cron(std::string_view expression) {
    const auto texts = Split(expression, ' ', EmptyPieces::Drop);
    Require(texts.size() == fields_.size(), invalid);
    for (size_t i = 0; i < texts.size(); ++i)
        fields_[i] = ParseField(texts[i], fieldRanges[i].first, fieldRanges[i].second);
    // A day field counts as named unless its text is exactly "*", so "0 0 13 * 5" runs on every
    // 13th and every Friday.
    eitherDay_ = texts[Day] != "*" && texts[DayOfWeek] != "*";
}

int64_t Cron::Search(int64_t minute, int direction) const {
    // Eight years reach the next 29 February from anywhere.
    for (int days = 0; days < 8 * 366 && minute >= 0; ++days) {
        const int64_t day = minute / minutesPerDay;
        if (RunsOn(day)) {
            for (int64_t at = minute % minutesPerDay; at >= 0 && at < minutesPerDay; at += direction)
                if (fields_[Hour][at / 60] && fields_[Minute][at % 60])
                    return (day * minutesPerDay + at) * 60;
        }
        // Leaves for the next day's first minute or the previous day's last: from minute 1500, in
        // day 1, to 2880 or 1439.
        minute = direction > 0 ? (day + 1) * minutesPerDay : day * minutesPerDay - 1;
    }
    // Reached for a date that never comes, as in "0 0 31 2 *", or on passing the epoch backwards.
    throw Refusal(Code::InvalidArgument, invalid);
}

bool Cron::RunsOn(int64_t day) const {
    const DateTime date = DateTime::FromUnixSeconds(day * minutesPerDay * 60);
    const bool byDate = fields_[Day][date.Day()];
    const bool byWeekday = fields_[DayOfWeek][static_cast<size_t>(date.DayOfWeek())];
    return fields_[Month][date.Month()] && (eitherDay_ ? byDate || byWeekday : byDate && byWeekday);
}

}  // namespace dizava::server
