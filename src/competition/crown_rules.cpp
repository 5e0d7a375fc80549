/*
 * Pure arithmetic on points and dates: the threshold functions share one search of the table, and
 * the season functions share the first Friday of a month.
 */
#include "competition/crown_rules.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "base/text.hpp"

namespace dizava {

// For 60 points the first threshold above is 100, at index 2, so the crown is 1.
int CrownIndexOf(int points) {
    return static_cast<int>(std::ranges::upper_bound(crownThresholds, points) - crownThresholds.begin()) - 1;
}

int ThresholdReached(int points) {
    const int index = CrownIndexOf(points);
    return index < 0 ? 0 : crownThresholds[index];
}

int NextThreshold(int points) {
    // The test keeps `CrownIndexOf(points) + 1` inside the table.
    return points >= maxCrownPoints ? maxCrownPoints : crownThresholds[CrownIndexOf(points) + 1];
}

DateTime FirstFridayOf(int year, int month) {
    const DateTime first = DateTime::From(year, month, 1);
    return first.AddDays((static_cast<int>(Weekday::Friday) - static_cast<int>(first.DayOfWeek()) + 7) % 7);
}

int SeasonAt(DateTime now) {
    const int month = now.Month();
    // Until its first Friday, a boundary month still belongs to the season before: early December
    // gives 4 - 1 = 3.
    const bool early = month % 3 == 0 && now < FirstFridayOf(now.Year(), month);
    return (month / 3 - (early ? 1 : 0)) % 4;
}

std::string SeasonDates(int season, DateTime now) {
    const int year = season == 0 && now.Month() != 12 ? now.Year() - 1 : now.Year();
    const int month = season == 0 ? 12 : 3 * season;
    const DateTime first = FirstFridayOf(year, month), last = FirstFridayOf(year, month + 3).AddDays(-1);
    return fmt::format("{} {} - {} {}", first.Day(), UpperMonthName(first), last.Day(), UpperMonthName(last));
}

std::string UpperMonthName(DateTime date) {
    return ToUpper(MonthName(date.Month()));
}

int TrackPosition(int points) {
    // The pieces join without a jump: both give 400 at 20 points, and 5200 at 500.
    if (points <= 20) return 20 * points;
    return points <= 500 ? 10 * points + 200 : 4 * points + 3200;
}

// The steps undo the change of scale: 5 * 20, 10 * 10 and 25 * 4 are all 100 units.
int NextDotValue(int points) {
    return points + (points < 20 ? 5 : points < 500 ? 10 : 25);
}

}  // namespace dizava
